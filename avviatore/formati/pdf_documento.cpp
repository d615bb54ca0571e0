/*
 * Opens a PDF held in memory and gives back its pages, each with its decoded content and its
 * resources. Opening reads the cross-reference sections into a map from object number to place, or
 * scans the bytes for objects where that fails, and then derives the decryption key from an empty
 * password. After that objects are read on demand: a reference is resolved through a cache, from
 * its offset or from inside an object stream. A stream's data is cut out, decrypted and passed
 * through its filters. Reading an object is also what records where its stream's data begins, so a
 * dictionary has to be resolved before its stream is asked for.
 */
#include "pdf_documento.h"

#include "cifre.h"
#include "limiti.h"

#include <algorithm>
#include <cstring>

#define ZLIB_CONST
#include <zlib.h>

namespace {

// All a document's streams decode to, together: past it, a file is no
// class list's, and no more is decoded.
constexpr std::size_t DECODIFICATI_MASSIMI = 4 * limiti::FILE_MASSIMO;
// How deep a page tree goes, and a chain of references: a document's go a
// few deep.
constexpr std::size_t CATENA_MASSIMA = 32;
// The objects of one object stream.
constexpr std::size_t OGGETTI_DI_UN_FLUSSO = 1U << 16;
// The bytes that pad a password, as the standard security handler takes it.
constexpr std::string_view RIEMPIMENTO{
    "\x28\xBF\x4E\x5E\x4E\x75\x8A\x41\x64\x00\x4E\x56\xFF\xFA\x01\x08"
    "\x2E\x2E\x00\xB6\xD0\x68\x3E\x80\x2F\x0C\xA9\xFE\x64\x53\x69\x7A",
    32};

// The lowest byte comes first and anything above `quanti` bytes is dropped: 0x0102 in three bytes
// gives 02 01 00. The key derivations hash numbers in this order.
std::string bytePiccoli(std::uint64_t valore, std::size_t quanti) {
    std::string byte;
    for (std::size_t k = 0; k < quanti; ++k) {
        byte += static_cast<char>((valore >> (8 * k)) & 0xFF);
    }
    return byte;
}

// Raw or zlib-wrapped deflate data inflated, up to `massimo` bytes; as much
// as inflated, where the data is cut short or damaged at its end.
std::optional<std::string> inflato(std::string_view dati, std::size_t massimo) {
    // Zeroed, the structure's allocator fields are null, which makes zlib use its own allocator.
    z_stream flusso{};
    if (inflateInit(&flusso) != Z_OK) {
        return std::nullopt;
    }
    flusso.next_in = reinterpret_cast<const Bytef*>(dati.data());
    flusso.avail_in = static_cast<uInt>(dati.size());
    std::string uscita;
    int stato = Z_OK;
    while (stato == Z_OK) {
        const std::size_t scritti = uscita.size();
        // The output grows by a block of 64 KiB, and after the call is cut back to what was really
        // written: with 1000 bytes of the block left over, 64536 of it stay.
        uscita.resize(scritti + (std::size_t{64} << 10));
        flusso.next_out = reinterpret_cast<Bytef*>(uscita.data() + scritti);
        flusso.avail_out = static_cast<uInt>(std::size_t{64} << 10);
        stato = inflate(&flusso, Z_NO_FLUSH);
        uscita.resize(scritti + (std::size_t{64} << 10) - flusso.avail_out);
        // Checked after each block, so a small input that inflates enormously is given up at most
        // 64 KiB past the limit. The stream has to be ended on this way out too, or its state
        // leaks.
        if (uscita.size() > massimo) {
            inflateEnd(&flusso);
            return std::nullopt;
        }
        // The input is used up and the block was not filled, so zlib holds nothing back: the data
        // is cut short and what came out is kept. With a full block the loop goes round again,
        // since output may still be pending.
        if (stato == Z_OK && flusso.avail_in == 0 && flusso.avail_out != 0) {
            break;
        }
    }
    inflateEnd(&flusso);
    // No output is a valid result only where the stream came to its proper end; otherwise it
    // counts as a failure.
    if (uscita.empty() && stato != Z_STREAM_END) {
        return std::nullopt;
    }
    return uscita;
}

// The rows of a PNG predictor undone: each row begins with its filter's
// byte, its samples `colonne` × `colori` × `bit` bits.
std::optional<std::string> senzaPredittore(const std::string& dati, const OggettoPdf& parametri) {
    // A key that is absent or holds no integer takes the default, so the parameters may leave out
    // whatever they like.
    const auto numero = [&parametri](std::string_view chiave, std::int64_t predefinito) {
        const OggettoPdf* v = parametri.valore(chiave);
        return v != nullptr && v->intero() ? *v->intero() : predefinito;
    };
    const std::int64_t predittore = numero("Predictor", 1);
    // 1 means no predictor, and the data passes unchanged; the others below 10 are not undone here
    // and fail. From 10 up the exact value does not matter, because each row names its own filter.
    if (predittore < 10) {
        return predittore == 1 ? std::optional<std::string>(dati) : std::nullopt;
    }
    // The ranges keep the sizes below from being zero or overflowing: at most 2^20 columns of 32
    // colours of 16 bits make 2^29 bits a row.
    const std::int64_t colori = std::clamp<std::int64_t>(numero("Colors", 1), 1, 32);
    const std::int64_t bit = std::clamp<std::int64_t>(numero("BitsPerComponent", 8), 1, 16);
    const std::int64_t colonne = std::clamp<std::int64_t>(numero("Columns", 1), 1, 1 << 20);
    // How far back the same sample of the pixel to the left lies, in whole bytes: 3 for three
    // colours of 8 bits, and 1 where a pixel is smaller than a byte.
    const auto passo = static_cast<std::size_t>(std::max<std::int64_t>(1, colori * bit / 8));
    // Rounded up to a whole byte: 10 columns of one colour at 1 bit make 17 / 8, that is 2 bytes.
    const auto riga = static_cast<std::size_t>((colonne * colori * bit + 7) / 8);
    std::string uscita;
    // The first row has none above it and is computed against zeros.
    std::string prima(riga, '\0');
    // A row takes one byte more than its samples, for the filter: with 5 columns of one byte, rows
    // start at 0, 6, 12. A last row that is incomplete is dropped.
    for (std::size_t k = 0; k + riga + 1 <= dati.size(); k += riga + 1) {
        const int filtro = static_cast<unsigned char>(dati[k]);
        std::string questa = dati.substr(k + 1, riga);
        for (std::size_t i = 0; i < riga; ++i) {
            // The byte to the left is read from the row being rebuilt, so it is already decoded,
            // which is why the row has to be undone in place and from left to right. For the first
            // pixel the left and upper left neighbours count as 0.
            const int a = i >= passo ? static_cast<unsigned char>(questa[i - passo]) : 0;
            const int b = static_cast<unsigned char>(prima[i]);
            const int c = i >= passo ? static_cast<unsigned char>(prima[i - passo]) : 0;
            int aggiunto = 0;
            switch (filtro) {
            case 1:
                aggiunto = a;
                break;
            case 2:
                aggiunto = b;
                break;
            case 3:
                aggiunto = (a + b) / 2;
                break;
            case 4: {
                // The Paeth filter takes the neighbour nearest to left + above - upper left, ties
                // going to left, then above. With a = 10, b = 20, c = 12, p is 18, the distances
                // are 8, 2 and 6, and b is added.
                const int p = a + b - c;
                const int pa = std::abs(p - a);
                const int pb = std::abs(p - b);
                const int pc = std::abs(p - c);
                aggiunto = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
                break;
            }
            default:
                break;
            }
            // The sum wraps at 256, as the encoder's difference did: 250 + 10 gives 4.
            questa[i] =
                static_cast<char>((static_cast<unsigned char>(questa[i]) + aggiunto) & 0xFF);
        }
        uscita += questa;
        prima = std::move(questa);
    }
    return uscita;
}

// Two digits make a byte, blanks are skipped and '>' ends the data; any other character fails the
// whole stream. A last digit on its own counts as followed by 0: "4A7>" gives 4A 70.
std::optional<std::string> daEsadecimale(std::string_view dati) {
    std::string uscita;
    int mezzo = -1;
    for (const char c : dati) {
        if (c == '>') {
            break;
        }
        const int cifra = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
        if (cifra < 0) {
            if (spazioPdf(c)) {
                continue;
            }
            return std::nullopt;
        }
        if (mezzo < 0) {
            mezzo = cifra;
        } else {
            uscita += static_cast<char>(mezzo * 16 + cifra);
            mezzo = -1;
        }
    }
    if (mezzo >= 0) {
        uscita += static_cast<char>(mezzo * 16);
    }
    return uscita;
}

// Five digits in base 85, from '!' as 0 to 'u' as 84, make four bytes, the highest first. The
// group is kept in 64 bits because five digits can exceed 32; the bits above are dropped when the
// bytes are taken out.
std::optional<std::string> daAscii85(std::string_view dati) {
    std::string uscita;
    std::uint64_t gruppo = 0;
    int quanti = 0;
    for (std::size_t k = 0; k < dati.size(); ++k) {
        const char c = dati[k];
        if (c == '~') {
            break;
        }
        if (spazioPdf(c)) {
            continue;
        }
        // 'z' stands for four zero bytes, but only between groups; inside one it falls through to
        // the range check and fails.
        if (c == 'z' && quanti == 0) {
            uscita.append(4, '\0');
            continue;
        }
        if (c < '!' || c > 'u') {
            return std::nullopt;
        }
        gruppo = gruppo * 85 + static_cast<std::uint64_t>(c - '!');
        if (++quanti == 5) {
            for (int i = 3; i >= 0; --i) {
                uscita += static_cast<char>((gruppo >> (8 * i)) & 0xFF);
            }
            gruppo = 0;
            quanti = 0;
        }
    }
    // A last group of n digits gives n - 1 bytes, after filling it up with the highest digit so
    // that the cut rounds correctly. "5l" is 20 and 75, filled to 1090685999, whose top byte is
    // 65, 'A'. A single digit left over gives nothing.
    if (quanti > 1) {
        for (int i = quanti; i < 5; ++i) {
            gruppo = gruppo * 85 + 84;
        }
        for (int i = 3; i > 4 - quanti; --i) {
            uscita += static_cast<char>((gruppo >> (8 * i)) & 0xFF);
        }
    }
    return uscita;
}

// A length byte below 128 is followed by that many bytes plus one to copy; above 128 the next byte
// is repeated 257 minus the length times; 128 ends the data. So 2 copies three bytes, and 254
// repeats one byte three times.
std::optional<std::string> daRunLength(std::string_view dati, std::size_t massimo) {
    std::string uscita;
    for (std::size_t k = 0; k < dati.size();) {
        const int lunghezza = static_cast<unsigned char>(dati[k++]);
        if (lunghezza == 128) {
            break;
        }
        if (lunghezza < 128) {
            // Where the data ends inside a run, only what is left is copied, so `k` never passes
            // the end.
            const std::size_t n =
                std::min(static_cast<std::size_t>(lunghezza) + 1, dati.size() - k);
            uscita.append(dati.substr(k, n));
            k += n;
        } else if (k < dati.size()) {
            uscita.append(static_cast<std::size_t>(257 - lunghezza), dati[k++]);
        }
        if (uscita.size() > massimo) {
            return std::nullopt;
        }
    }
    return uscita;
}

// The filters of a stream, each with its parameters, in the order they
// are applied.
std::vector<std::pair<std::string, OggettoPdf>> filtriDi(const OggettoPdf& filtro,
                                                         const OggettoPdf& parametri) {
    // A single name takes the parameters whole, while an array of names is matched with an array
    // of parameters by position, a place without any getting an empty object. A filter that is
    // neither gives an empty list, and the data then passes undecoded.
    std::vector<std::pair<std::string, OggettoPdf>> filtri;
    if (filtro.e(OggettoPdf::Tipo::nome)) {
        filtri.emplace_back(filtro.testo, parametri);
    } else if (filtro.e(OggettoPdf::Tipo::array)) {
        for (std::size_t k = 0; k < filtro.elementi.size(); ++k) {
            const bool conParametri =
                parametri.e(OggettoPdf::Tipo::array) && k < parametri.elementi.size();
            filtri.emplace_back(filtro.elementi[k].testo,
                                conParametri ? parametri.elementi[k] : OggettoPdf{});
        }
    }
    return filtri;
}

} // namespace

// Fails where the file is too large, has no "%PDF-" in its first 1024 bytes, yields no object at
// all, or needs a password. The key is sought last, because that needs the trailer and the objects
// it refers to.
Risultato<std::unique_ptr<DocumentoPdf>, ProblemaDelLibro>
DocumentoPdf::apri(std::string_view byte) {
    if (byte.size() > limiti::FILE_MASSIMO) {
        return ProblemaDelLibro::troppoGrande;
    }
    if (byte.substr(0, 1024).find("%PDF-") == std::string_view::npos) {
        return ProblemaDelLibro::danneggiato;
    }
    std::unique_ptr<DocumentoPdf> documento(new DocumentoPdf(byte));
    const bool letti = documento->leggiRiferimenti() && documento->coda_.valore("Root") != nullptr;
    // A table that parses can still point to the wrong places, so the root is resolved as a test.
    // Should it not come out as a dictionary, the file is scanned instead.
    if (!letti || !documento->valore(documento->coda_, "Root").e(OggettoPdf::Tipo::dizionario)) {
        // The test may have cached objects and streams read through the failed table. All of it
        // goes before the scan, or the old results would be served in place of the ones found.
        documento->letti_.clear();
        documento->flussi_.clear();
        documento->datiDeiFlussi_.clear();
        documento->indiciDeiFlussi_.clear();
        documento->posti_.clear();
        documento->coda_ = {};
        documento->cercaOggetti();
    }
    if (documento->posti_.empty()) {
        return ProblemaDelLibro::danneggiato;
    }
    const Risultato<bool, ProblemaDelLibro> cifrato = documento->cifratura();
    if (!cifrato) {
        return cifrato.perche();
    }
    return documento;
}

// The last "startxref" counts, and only where it begins in the file's last 2048 bytes. The number
// after its nine letters is the offset of the newest section. False here sends apri to the scan.
bool DocumentoPdf::leggiRiferimenti() {
    const std::size_t inizio = byte_.size() > 2048 ? byte_.size() - 2048 : 0;
    const std::size_t dove = byte_.rfind("startxref");
    if (dove == std::string_view::npos || dove < inizio) {
        return false;
    }
    LettorePdf lettore(byte_, dove + 9);
    const ElementoPdf offset = lettore.prossimo(false);
    const std::optional<std::int64_t> posto =
        offset.tipo == ElementoPdf::Tipo::oggetto ? offset.oggetto.intero() : std::nullopt;
    return posto && *posto >= 0 && sezioneDi(static_cast<std::size_t>(*posto));
}

// Reads one section and then, by recursion, those it points to, the newest first. Both kinds of
// section fill posti_ without replacing a number already there, so an object's newest place wins.
// One section that cannot be read fails the whole chain.
bool DocumentoPdf::sezioneDi(std::size_t offset) {
    // A chain of sections that comes back to one it has read loops.
    if (offset >= byte_.size() || sezioniLette_.count(offset) != 0 ||
        sezioniLette_.size() > CATENA_MASSIMA) {
        return false;
    }
    sezioniLette_.insert(offset);
    LettorePdf lettore(byte_, offset);
    const ElementoPdf primo = lettore.prossimo(false);
    OggettoPdf coda;
    if (primo.tipo == ElementoPdf::Tipo::operatore && primo.parola == "xref") {
        if (!tabellaClassica(lettore)) {
            return false;
        }
        const ElementoPdf dizionario = lettore.prossimo();
        if (dizionario.tipo != ElementoPdf::Tipo::oggetto ||
            !dizionario.oggetto.e(OggettoPdf::Tipo::dizionario)) {
            return false;
        }
        coda = dizionario.oggetto;
    } else {
        // A cross-reference stream, an object of its own.
        const std::optional<std::int64_t> numero =
            primo.tipo == ElementoPdf::Tipo::oggetto ? primo.oggetto.intero() : std::nullopt;
        // Not "xref", so the section has to be an object such as "12 0 obj << ... >> stream", and
        // its parts are read strictly in that order.
        const ElementoPdf generazione = lettore.prossimo(false);
        const ElementoPdf obj = lettore.prossimo(false);
        const ElementoPdf dizionario = lettore.prossimo();
        const ElementoPdf stream = lettore.prossimo();
        if (!numero || generazione.tipo != ElementoPdf::Tipo::oggetto ||
            !generazione.oggetto.intero() || obj.parola != "obj" ||
            dizionario.tipo != ElementoPdf::Tipo::oggetto || stream.parola != "stream") {
            return false;
        }
        // The two tests in a row pass over CR LF, LF alone or CR alone, and at most one line end,
        // since a further one belongs to the data.
        std::size_t dati = lettore.posizione();
        if (dati < byte_.size() && byte_[dati] == '\r') {
            ++dati;
        }
        if (dati < byte_.size() && byte_[dati] == '\n') {
            ++dati;
        }
        if (!flussoDeiRiferimenti(static_cast<std::uint32_t>(*numero), dizionario.oggetto, dati)) {
            return false;
        }
        coda = dizionario.oggetto;
    }
    // The newest section's keys stand; those of the sections before it
    // fill what it leaves out.
    for (std::size_t k = 0; k < coda.chiavi.size(); ++k) {
        // Keys and values are two parallel lists, so each key goes in together with its value. If
        // the newest trailer has Root 5 0 R and an older one Root 1 0 R, the first stays.
        if (coda_.valore(coda.chiavi[k]) == nullptr) {
            coda_.tipo = OggettoPdf::Tipo::dizionario;
            coda_.chiavi.push_back(coda.chiavi[k]);
            coda_.elementi.push_back(coda.elementi[k]);
        }
    }
    // A hybrid file's stream of the objects its table leaves out, and the
    // sections before this one.
    const std::initializer_list<const char*> chiavi = {"XRefStm", "Prev"};
    // The order of the keys matters: the hybrid stream belongs to this same section and has to
    // fill posti_ before the older sections do. A key that is absent, or not an offset, is passed
    // over.
    return std::none_of(chiavi.begin(), chiavi.end(), [&](const char* chiave) {
        const OggettoPdf* altra = coda.valore(chiave);
        return altra != nullptr && altra->intero() && *altra->intero() >= 0 &&
               !sezioneDi(static_cast<std::size_t>(*altra->intero()));
    });
}

// Reads subsections, each a first number and a count followed by its entries, until the word
// "trailer". The reader is then left just after that word, where sezioneDi goes on to read the
// dictionary.
bool DocumentoPdf::tabellaClassica(LettorePdf& lettore) {
    for (;;) {
        const std::size_t prima = lettore.posizione();
        const ElementoPdf inizio = lettore.prossimo(false);
        if (inizio.tipo == ElementoPdf::Tipo::operatore && inizio.parola == "trailer") {
            return true;
        }
        const ElementoPdf quanti = lettore.prossimo(false);
        // Negative where it is not a number, which no section's is.
        const std::int64_t da =
            inizio.tipo == ElementoPdf::Tipo::oggetto ? inizio.oggetto.intero().value_or(-1) : -1;
        const std::int64_t n =
            quanti.tipo == ElementoPdf::Tipo::oggetto ? quanti.oggetto.intero().value_or(-1) : -1;
        // The count is held to one entry for every 18 bytes of the file, so 1800 bytes allow 100
        // and an absurd count cannot keep the loop going. A reader that has not moved is at the
        // end of the data, and would otherwise turn here for ever.
        if (da < 0 || n < 0 || n > static_cast<std::int64_t>(byte_.size() / 18) ||
            lettore.posizione() == prima) {
            return false;
        }
        for (std::int64_t k = 0; k < n; ++k) {
            const ElementoPdf posto = lettore.prossimo(false);
            // The generation is read only to get past it; oggettoAlPosto takes it from the object
            // itself.
            lettore.prossimo(false);
            const ElementoPdf tipo = lettore.prossimo(false);
            const std::optional<std::int64_t> offset =
                posto.tipo == ElementoPdf::Tipo::oggetto ? posto.oggetto.intero() : std::nullopt;
            if (!offset || (tipo.parola != "n" && tipo.parola != "f")) {
                return false;
            }
            // The entries are numbered onwards from the subsection's first number: after "3 2"
            // they are objects 3 and 4.
            const auto numero = static_cast<std::uint32_t>(da + k);
            if (tipo.parola == "n" && posti_.count(numero) == 0) {
                posti_[numero] = {static_cast<std::size_t>(*offset), 0, 0, false};
            }
        }
    }
}

// The decoded data is a run of rows of equal length, each of three big-endian fields whose widths
// W gives. With W [1 2 1] a row takes 4 bytes, and 01 01 F4 00 reads as kind 1, offset 500,
// generation 0.
bool DocumentoPdf::flussoDeiRiferimenti(std::uint32_t numero, const OggettoPdf& dizionario,
                                        std::size_t inizio) {
    // Its own data is never encrypted.
    const std::optional<std::string> dati = decodificato(dizionario, inizio, numero, 0, false);
    const OggettoPdf* larghezze = dizionario.valore("W");
    if (!dati || larghezze == nullptr || larghezze->elementi.size() != 3) {
        return false;
    }
    std::size_t w[3] = {};
    for (std::size_t k = 0; k < 3; ++k) {
        const std::optional<std::int64_t> n = larghezze->elementi[k].intero();
        // A field wider than 8 bytes would not fit the 64 bits it is gathered in.
        if (!n || *n < 0 || *n > 8) {
            return false;
        }
        w[k] = static_cast<std::size_t>(*n);
    }
    const std::size_t voce = w[0] + w[1] + w[2];
    // Rows of no length would never move through the data, leaving the loop below bounded only by
    // a count the file chooses.
    if (voce == 0) {
        return false;
    }
    std::vector<std::pair<std::int64_t, std::int64_t>> sezioni;
    // Index lists pairs of a first number and a count: [0 1 5 2] covers objects 0, 5 and 6.
    // Without it the rows run from object 0 up to Size, and an odd number left at the end is
    // ignored.
    if (const OggettoPdf* indice = dizionario.valore("Index"); indice != nullptr) {
        for (std::size_t k = 0; k + 1 < indice->elementi.size(); k += 2) {
            sezioni.emplace_back(indice->elementi[k].intero().value_or(0),
                                 indice->elementi[k + 1].intero().value_or(0));
        }
    } else {
        const OggettoPdf* dimensione = dizionario.valore("Size");
        sezioni.emplace_back(0, dimensione != nullptr ? dimensione->intero().value_or(0) : 0);
    }
    const auto campo = [&](std::size_t k, std::size_t larghezza) {
        std::uint64_t valore = 0;
        for (std::size_t i = 0; i < larghezza; ++i) {
            valore = (valore << 8) | static_cast<unsigned char>((*dati)[k + i]);
        }
        return valore;
    };
    // Not reset between sections, whose rows follow one another without a gap.
    std::size_t k = 0;
    for (const auto& [da, quanti] : sezioni) {
        // The counts come from the file, so the data's length is what really bounds the loop. A
        // row that is skipped still moves `k` on.
        for (std::int64_t i = 0; i < quanti && k + voce <= dati->size(); ++i, k += voce) {
            // A missing first field means an object in use at an offset.
            const std::uint64_t tipo = w[0] == 0 ? 1 : campo(k, w[0]);
            const std::uint64_t secondo = campo(k + w[0], w[1]);
            const std::uint64_t terzo = campo(k + w[0] + w[1], w[2]);
            const auto oggetto = static_cast<std::uint32_t>(da + i);
            if (posti_.count(oggetto) != 0 || (tipo != 1 && tipo != 2)) {
                continue;
            }
            // For kind 2 the second field is the number of the object stream and the third the
            // index in it: 2, 12, 3 is the fourth object of stream 12. For kind 1 the second field
            // is the offset, and the third is not used when the object is read.
            posti_[oggetto] = {static_cast<std::size_t>(secondo),
                               static_cast<std::uint32_t>(tipo == 2 ? secondo : 0),
                               static_cast<std::uint32_t>(terzo), tipo == 2};
        }
    }
    return true;
}

void DocumentoPdf::cercaOggetti() {
    // "12 0 obj" wherever it stands, the last of a number the one that
    // holds; the trailer, the last one's, or the catalog's number.
    for (std::size_t k = byte_.find("obj"); k != std::string_view::npos;
         k = byte_.find("obj", k + 3)) {
        // From each "obj" it walks backwards over blanks, the generation, blanks and the number.
        // The "obj" of "endobj" has a letter before it, so no digits are found and it is passed
        // over.
        std::size_t i = k;
        while (i > 0 && spazioPdf(byte_[i - 1])) {
            --i;
        }
        std::size_t cifre = i;
        while (cifre > 0 && byte_[cifre - 1] >= '0' && byte_[cifre - 1] <= '9') {
            --cifre;
        }
        if (cifre == i) {
            continue;
        }
        std::size_t j = cifre;
        while (j > 0 && spazioPdf(byte_[j - 1])) {
            --j;
        }
        std::size_t numero = j;
        while (numero > 0 && byte_[numero - 1] >= '0' && byte_[numero - 1] <= '9') {
            --numero;
        }
        // Nine digits at most, so that the number fits 32 bits and the conversion cannot throw.
        if (numero == j || j - numero > 9) {
            continue;
        }
        const auto oggetto =
            static_cast<std::uint32_t>(std::stoul(std::string(byte_.substr(numero, j - numero))));
        // Here a later find replaces an earlier one, unlike in the tables, since updates are
        // appended to a file's end. The offset is that of the number's first digit, where
        // oggettoAlPosto starts reading.
        posti_[oggetto] = {numero, 0, 0, false};
    }
    for (std::size_t k = byte_.rfind("trailer"); k != std::string_view::npos;) {
        LettorePdf lettore(byte_, k + 7);
        const ElementoPdf coda = lettore.prossimo();
        if (coda.tipo == ElementoPdf::Tipo::oggetto && coda.oggetto.valore("Root") != nullptr) {
            coda_ = coda.oggetto;
            return;
        }
        break;
    }
    // Without a usable trailer the objects themselves are tried. One with a Root key, as a
    // cross-reference stream has, serves whole as the trailer and ends the search. A catalog only
    // yields a trailer made up of a Root reference, so the search goes on in case a fuller one
    // turns up.
    for (const auto& [numero, posto] : posti_) {
        const std::optional<OggettoPdf> oggetto = oggettoAlPosto(posto.offset, numero);
        if (oggetto && (oggetto->valore("Root") != nullptr)) {
            coda_ = *oggetto;
            return;
        }
        if (oggetto && oggetto->valore("Type") != nullptr &&
            oggetto->valore("Type")->nome("Catalog")) {
            coda_.tipo = OggettoPdf::Tipo::dizionario;
            coda_.chiavi = {"Root"};
            OggettoPdf radice;
            radice.tipo = OggettoPdf::Tipo::riferimento;
            radice.numero = numero;
            coda_.elementi = {radice};
        }
    }
}

// False means the document is not encrypted and true that the key was found; both let apri go on.
// Only the empty password is tried, so a document that asks its reader for one fails, as does a
// handler other than the standard one.
Risultato<bool, ProblemaDelLibro> DocumentoPdf::cifratura() {
    const OggettoPdf& cifra = valore(coda_, "Encrypt");
    if (!cifra.e(OggettoPdf::Tipo::dizionario)) {
        return false;
    }
    const auto numero = [&cifra](std::string_view chiave, std::int64_t predefinito) {
        const OggettoPdf* v = cifra.valore(chiave);
        return v != nullptr && v->intero() ? *v->intero() : predefinito;
    };
    const auto stringa = [&cifra](std::string_view chiave) {
        const OggettoPdf* v = cifra.valore(chiave);
        return v != nullptr && v->e(OggettoPdf::Tipo::stringa) ? v->testo : std::string();
    };
    const OggettoPdf* filtro = cifra.valore("Filter");
    if (filtro == nullptr || !filtro->nome("Standard")) {
        return ProblemaDelLibro::cifrato;
    }
    const std::int64_t v = numero("V", 0);
    const std::int64_t r = numero("R", 0);
    const std::string o = stringa("O");
    const std::string u = stringa("U");
    // The permissions are usually written as a negative number, and the key needs their 32 bits:
    // -44 becomes FFFFFFD4, hashed as D4 FF FF FF.
    const auto p = static_cast<std::uint32_t>(numero("P", 0));
    const OggettoPdf* identita = coda_.valore("ID");
    const std::string id =
        identita != nullptr && !identita->elementi.empty() ? identita->elementi[0].testo : "";
    const OggettoPdf* metadati = cifra.valore("EncryptMetadata");
    const bool cifraMetadati = metadati == nullptr || metadati->numero != 0;
    // Version 4's filters: RC4 or AES-128, each for strings, streams or none.
    if (v >= 4) {
        const OggettoPdf* filtri = cifra.valore("CF");
        // Follows a name to its definition: StmF names an entry of CF, and that entry's CFM names
        // the method. With no such key, or no CF, the answer is "Identity", which leaves the data
        // as it is.
        const auto metodo = [&](std::string_view chiave) -> std::string {
            const OggettoPdf* nome = cifra.valore(chiave);
            if (nome == nullptr || nome->nome("Identity") || filtri == nullptr) {
                return "Identity";
            }
            const OggettoPdf* definito = filtri->valore(nome->testo);
            const OggettoPdf* cfm = definito != nullptr ? definito->valore("CFM") : nullptr;
            return cfm != nullptr ? cfm->testo : "None";
        };
        const std::string flussi = metodo("StmF");
        const std::string stringhe = metodo("StrF");
        flussiCifrati_ = flussi != "Identity" && flussi != "None";
        stringheCifrate_ = stringhe != "Identity" && stringhe != "None";
        aes_ = flussi == "AESV2" || stringhe == "AESV2" || flussi == "AESV3" || stringhe == "AESV3";
    }
    if (r >= 5) {
        // AES-256: the key the user's entry holds, decrypted with the hash
        // of an empty password and its salt.
        const std::string ue = stringa("UE");
        // The user's entry is 32 bytes of hash, 8 of salt for checking the password and 8 of salt
        // for the key, which makes 48.
        if (u.size() < 48 || ue.size() < 32) {
            return ProblemaDelLibro::cifrato;
        }
        // The password is empty, so the salt alone is hashed. Revision 5 stops at that first hash.
        const auto impronta = [r](std::string_view sale) {
            std::string k = sha256(sale);
            if (r == 5) {
                return k;
            }
            // ISO 32000-2's hash: rounds of AES on the password, the key
            // and the salt, each hashed by the SHA-2 its bytes choose.
            for (std::size_t giro = 0;; ++giro) {
                std::string k1;
                // With an empty password the block to repeat is just the hash so far. Its 32, 48
                // or 64 bytes taken 64 times are a multiple of 16, so AES needs no padding.
                for (int i = 0; i < 64; ++i) {
                    k1 += k;
                }
                const std::optional<std::string> e = aesCbcCifra(
                    std::string_view(k).substr(0, 16), std::string_view(k).substr(16, 16), k1);
                if (!e) {
                    return std::string();
                }
                // The first 16 bytes, read as one large number, are needed modulo 3. Since 256
                // leaves 1 when divided by 3, the sum of the bytes has the same remainder.
                unsigned somma = 0;
                for (std::size_t i = 0; i < 16; ++i) {
                    somma += static_cast<unsigned char>((*e)[i]);
                }
                k = somma % 3 == 0 ? sha256(*e) : somma % 3 == 1 ? sha384(*e) : sha512(*e);
                // At least 64 rounds run, and then the last byte decides: after the 64th, 32 or
                // less ends it, after the 65th, 33 or less. The bound grows each round and so is
                // met in the end. The first test also keeps the subtraction from going below zero.
                if (giro >= 63 && static_cast<unsigned char>(e->back()) <= giro - 31) {
                    break;
                }
            }
            return k.substr(0, 32);
        };
        // Checks the password against the first salt; a failed AES round gives an empty hash,
        // which cannot match. Only then is the second salt used to unlock the key in UE.
        if (impronta(std::string_view(u).substr(32, 8)) != u.substr(0, 32)) {
            return ProblemaDelLibro::cifrato;
        }
        const std::optional<std::string> chiave =
            aesCbc(impronta(std::string_view(u).substr(40, 8)), std::string(16, '\0'),
                   ue.substr(0, 32), false);
        if (!chiave) {
            return ProblemaDelLibro::cifrato;
        }
        chiave_ = *chiave;
        aes_ = true;
        aes256_ = true;
        return true;
    }
    if (r < 2 || o.size() < 32 || u.size() < 32) {
        return ProblemaDelLibro::cifrato;
    }
    // Length is in bits: 128 gives 16 bytes, and values outside 40 to 128 are brought within.
    // Revision 2 has 5 bytes whatever it says.
    const std::size_t lunghezza =
        r == 2
            ? 5
            : static_cast<std::size_t>(std::clamp<std::int64_t>(numero("Length", 40), 40, 128) / 8);
    // The order of the parts is fixed by the standard, and one byte out of place gives another
    // key. The padding stands alone because it is what an empty password is filled up with. The
    // four FF bytes go in only from revision 4, where the metadata is left unencrypted.
    std::string chiave = md5(std::string(RIEMPIMENTO) + o.substr(0, 32) + bytePiccoli(p, 4) + id +
                             (r >= 4 && !cifraMetadati ? std::string(4, '\xFF') : std::string()));
    if (r >= 3) {
        // Fifty more rounds, each hashing only as many bytes as the key will have.
        for (int k = 0; k < 50; ++k) {
            chiave = md5(chiave.substr(0, lunghezza));
        }
    }
    chiave.resize(lunghezza);
    // The user's entry as an empty password makes it: else the document
    // asks for one.
    std::string prova;
    if (r == 2) {
        prova = rc4(chiave, RIEMPIMENTO);
    } else {
        // From revision 3 the entry is a hash of the padding and the file's identifier, encrypted
        // 20 times: once with the key, then with each of its bytes xored with 1 to 19. For i = 3 a
        // byte 5A becomes 59.
        prova = rc4(chiave, md5(std::string(RIEMPIMENTO) + id));
        for (int i = 1; i <= 19; ++i) {
            std::string chiaveI = chiave;
            std::transform(chiaveI.begin(), chiaveI.end(), chiaveI.begin(),
                           [i](char c) { return static_cast<char>(c ^ i); });
            prova = rc4(chiaveI, prova);
        }
    }
    // From revision 3 only the first 16 bytes of the entry are computed; the rest is arbitrary
    // filling, and comparing it would refuse valid documents.
    const std::size_t confrontati = r == 2 ? 32 : 16;
    if (prova.substr(0, confrontati) != u.substr(0, confrontati)) {
        return ProblemaDelLibro::cifrato;
    }
    // Set only once the password is proved. Until then decifrato gives its data back unchanged.
    chiave_ = chiave;
    return true;
}

// Without a key, or where this kind of data is not encrypted, the data comes back as it is.
// Otherwise RC4 or AES is applied with a key made for the object, so the number and generation
// have to be those of the object that holds the data.
std::string DocumentoPdf::decifrato(std::string dati, std::uint32_t numero,
                                    std::uint32_t generazione, bool stringa) const {
    if (!chiave_ || (stringa ? !stringheCifrate_ : !flussiCifrati_)) {
        return dati;
    }
    std::string chiave = *chiave_;
    if (!aes256_) {
        // Each object's key is the document's, hashed with the low 3 bytes of its number and 2 of
        // its generation, and 5 bytes longer up to 16: a 5-byte key gives 10, a 16-byte one stays
        // at 16. AES-256 uses the document's key directly.
        chiave = md5(chiave + bytePiccoli(numero, 3) + bytePiccoli(generazione, 2) +
                     (aes_ ? "sAlT" : ""));
        chiave.resize(std::min<std::size_t>(chiave_->size() + 5, 16));
    }
    if (!aes_) {
        return rc4(chiave, dati);
    }
    // AES data begins with a 16-byte initialisation vector and, as it is always padded, has at
    // least one block after it. Anything shorter holds no text.
    if (dati.size() < 32) {
        return {};
    }
    return aesCbc(chiave, dati.substr(0, 16), std::string_view(dati).substr(16), true)
        .value_or(std::string());
}

// Goes down through arrays and dictionary values alike, since both are kept in `elementi`. Nested
// strings use the numbers of the outermost object. It must run once per object, as a second pass
// would garble the text.
void DocumentoPdf::decifraStringhe(OggettoPdf& oggetto, std::uint32_t numero,
                                   std::uint32_t generazione) const {
    if (oggetto.e(OggettoPdf::Tipo::stringa)) {
        oggetto.testo = decifrato(std::move(oggetto.testo), numero, generazione, true);
    }
    for (OggettoPdf& elemento : oggetto.elementi) {
        decifraStringhe(elemento, numero, generazione);
    }
}

// What is not a reference comes back as the argument itself and lives as long as that does. What
// is read stays in the cache, and an object that cannot be read gives the shared null one.
// Failures are not cached, so a later call tries again.
const OggettoPdf& DocumentoPdf::risolto(const OggettoPdf& oggetto) {
    if (!oggetto.e(OggettoPdf::Tipo::riferimento)) {
        return oggetto;
    }
    const auto numero = static_cast<std::uint32_t>(oggetto.numero);
    if (const auto letto = letti_.find(numero); letto != letti_.end()) {
        return *letto->second;
    }
    // An object that leads back to itself while it is read is none.
    if (inLettura_.count(numero) != 0 || inLettura_.size() > CATENA_MASSIMA) {
        return nullo_;
    }
    // The number is marked for the whole read, because reading an object in an object stream
    // resolves that stream, which comes back here. A stream listed as lying inside itself is
    // caught by the mark.
    inLettura_.insert(numero);
    std::optional<OggettoPdf> letto = leggiOggetto(numero);
    inLettura_.erase(numero);
    if (!letto) {
        return nullo_;
    }
    // Kept behind a pointer so that its address holds while the cache grows; callers keep these
    // references across further reads.
    auto posto = std::make_unique<OggettoPdf>(std::move(*letto));
    const OggettoPdf& tenuto = *posto;
    letti_[numero] = std::move(posto);
    return tenuto;
}

// Resolves the dictionary as well as the value found. A missing key gives the null object rather
// than a null pointer, so calls can be chained without tests in between.
const OggettoPdf& DocumentoPdf::valore(const OggettoPdf& dizionario, std::string_view chiave) {
    const OggettoPdf* v = risolto(dizionario).valore(chiave);
    return v == nullptr ? nullo_ : risolto(*v);
}

std::optional<OggettoPdf> DocumentoPdf::leggiOggetto(std::uint32_t numero) {
    const auto posto = posti_.find(numero);
    if (posto == posti_.end()) {
        return std::nullopt;
    }
    if (posto->second.compresso) {
        return dalFlussoDiOggetti(posto->second.inFlusso, posto->second.indice, numero);
    }
    return oggettoAlPosto(posto->second.offset, numero);
}

// The number written at the offset must be the one asked for, so a wrong entry in the table gives
// nothing rather than another object. Besides returning the object, it notes in flussi_ where a
// stream's data starts.
std::optional<OggettoPdf> DocumentoPdf::oggettoAlPosto(std::size_t offset, std::uint32_t numero) {
    LettorePdf lettore(byte_, offset);
    const ElementoPdf n = lettore.prossimo(false);
    const ElementoPdf generazione = lettore.prossimo(false);
    const ElementoPdf obj = lettore.prossimo(false);
    if (n.tipo != ElementoPdf::Tipo::oggetto || n.oggetto.intero() != numero ||
        obj.parola != "obj") {
        return std::nullopt;
    }
    const ElementoPdf corpo = lettore.prossimo();
    if (corpo.tipo != ElementoPdf::Tipo::oggetto) {
        return std::nullopt;
    }
    OggettoPdf oggetto = corpo.oggetto;
    const auto gen = static_cast<std::uint32_t>(generazione.oggetto.intero().value_or(0));
    const OggettoPdf* cifra = coda_.valore("Encrypt");
    // The encryption dictionary's own strings are what the key is derived from and are stored in
    // clear, so decrypting them would spoil them.
    const bool delCifrario = cifra != nullptr && cifra->e(OggettoPdf::Tipo::riferimento) &&
                             static_cast<std::uint32_t>(cifra->numero) == numero;
    if (!delCifrario) {
        decifraStringhe(oggetto, numero, gen);
    }
    const ElementoPdf dopo = lettore.prossimo();
    if (dopo.tipo == ElementoPdf::Tipo::operatore && dopo.parola == "stream" &&
        oggetto.e(OggettoPdf::Tipo::dizionario)) {
        // The data begins after the line end that follows the keyword.
        std::size_t dati = lettore.posizione();
        if (dati < byte_.size() && byte_[dati] == '\r') {
            ++dati;
        }
        if (dati < byte_.size() && byte_[dati] == '\n') {
            ++dati;
        }
        // Only the start is noted. The length may be a reference to another object, and is left
        // for datiGrezzi to resolve when the data is wanted.
        flussi_[numero] = {dati, gen};
    }
    return oggetto;
}

std::optional<OggettoPdf>
DocumentoPdf::dalFlussoDiOggetti(std::uint32_t flusso, std::uint32_t indice, std::uint32_t numero) {
    // The stream's objects, each at its offset after the pairs of numbers
    // that name them, decoded once.
    if (datiDeiFlussi_.count(flusso) == 0) {
        // A reference is made up for the stream's number, so that it goes through the same cache
        // and the same decryption as any other.
        OggettoPdf riferimento;
        riferimento.tipo = OggettoPdf::Tipo::riferimento;
        riferimento.numero = flusso;
        const OggettoPdf& dizionario = risolto(riferimento);
        // The parameter has the same name as the method and hides it, hence the explicit `this`.
        std::optional<std::string> dati = this->flusso(riferimento);
        const OggettoPdf* n = dizionario.valore("N");
        const OggettoPdf* primo = dizionario.valore("First");
        if (!dati || n == nullptr || primo == nullptr || !n->intero() || !primo->intero() ||
            *primo->intero() < 0 || *n->intero() < 0 ||
            *n->intero() > static_cast<std::int64_t>(OGGETTI_DI_UN_FLUSSO)) {
            return std::nullopt;
        }
        LettorePdf lettore(*dati);
        std::vector<std::pair<std::uint32_t, std::size_t>> indici;
        for (std::int64_t k = 0; k < *n->intero(); ++k) {
            const ElementoPdf oggetto = lettore.prossimo(false);
            const ElementoPdf offset = lettore.prossimo(false);
            // A header that breaks off keeps the pairs read so far, and the objects they name can
            // still be found.
            if (!oggetto.oggetto.intero() || !offset.oggetto.intero() ||
                *offset.oggetto.intero() < 0) {
                break;
            }
            // Offsets count from First, where the objects begin: with First 20, the pair "7 15"
            // puts object 7 at byte 35.
            indici.emplace_back(
                static_cast<std::uint32_t>(*oggetto.oggetto.intero()),
                static_cast<std::size_t>(*primo->intero() + *offset.oggetto.intero()));
        }
        indiciDeiFlussi_[flusso] = std::move(indici);
        datiDeiFlussi_[flusso] = std::move(*dati);
    }
    const std::vector<std::pair<std::uint32_t, std::size_t>>& indici = indiciDeiFlussi_[flusso];
    // The index comes from the cross-references and the number from the stream's own header; where
    // the two disagree the object counts as missing.
    if (indice >= indici.size() || indici[indice].first != numero) {
        return std::nullopt;
    }
    // Strings found here are not decrypted again, since the stream that holds them was decrypted
    // whole.
    LettorePdf lettore(datiDeiFlussi_[flusso], indici[indice].second);
    const ElementoPdf oggetto = lettore.prossimo();
    if (oggetto.tipo != ElementoPdf::Tipo::oggetto) {
        return std::nullopt;
    }
    return oggetto.oggetto;
}

std::optional<std::string> DocumentoPdf::datiGrezzi(const OggettoPdf& dizionario,
                                                    std::size_t inizio) {
    if (inizio > byte_.size()) {
        return std::nullopt;
    }
    // As long as it says, where "endstream" follows; else up to that word.
    const OggettoPdf& lunghezza = valore(dizionario, "Length");
    // The length is compared with what is left after `inizio` instead of being added to it first,
    // so a huge value cannot overflow.
    if (const std::optional<std::int64_t> n = lunghezza.intero();
        n && *n >= 0 && static_cast<std::size_t>(*n) <= byte_.size() - inizio) {
        LettorePdf dopo(byte_, inizio + static_cast<std::size_t>(*n));
        dopo.saltaSpazi();
        if (byte_.substr(dopo.posizione(), 9) == "endstream") {
            return std::string(byte_.substr(inizio, static_cast<std::size_t>(*n)));
        }
    }
    std::size_t fine = byte_.find("endstream", inizio);
    if (fine == std::string_view::npos) {
        return std::nullopt;
    }
    // The line end before the word is not part of the data. LF goes first and then CR, so "abc" CR
    // LF "endstream" gives "abc".
    if (fine > inizio && byte_[fine - 1] == '\n') {
        --fine;
    }
    if (fine > inizio && byte_[fine - 1] == '\r') {
        --fine;
    }
    return std::string(byte_.substr(inizio, fine - inizio));
}

// Takes the reference and not the dictionary, because the data's start is filed under the object's
// number. It has to be resolved before flussi_ is searched, as that read is what fills it. Nothing
// is cached, so each call decodes again and adds to the total.
std::optional<std::string> DocumentoPdf::flusso(const OggettoPdf& riferimento) {
    if (!riferimento.e(OggettoPdf::Tipo::riferimento)) {
        return std::nullopt;
    }
    const auto numero = static_cast<std::uint32_t>(riferimento.numero);
    const OggettoPdf& dizionario = risolto(riferimento);
    const auto dove = flussi_.find(numero);
    if (dove == flussi_.end() || !dizionario.e(OggettoPdf::Tipo::dizionario)) {
        return std::nullopt;
    }
    const OggettoPdf* tipo = dizionario.valore("Type");
    const bool riferimenti = tipo != nullptr && tipo->nome("XRef");
    return decodificato(dizionario, dove->second.inizio, numero, dove->second.generazione,
                        !riferimenti);
}

std::optional<std::string> DocumentoPdf::decodificato(const OggettoPdf& dizionario,
                                                      std::size_t inizio, std::uint32_t numero,
                                                      std::uint32_t generazione, bool cifrato) {
    // The running total is tested on entry, so the stream that crosses the limit is still returned
    // and the next one is refused.
    if (decodificati_ > DECODIFICATI_MASSIMI) {
        return std::nullopt;
    }
    std::optional<std::string> dati = datiGrezzi(dizionario, inizio);
    if (!dati) {
        return std::nullopt;
    }
    if (cifrato) {
        *dati = decifrato(std::move(*dati), numero, generazione, false);
    }
    const OggettoPdf filtro = valore(dizionario, "Filter");
    OggettoPdf parametri = valore(dizionario, "DecodeParms");
    // Decryption comes first and then the filters in the order listed: [ASCII85Decode FlateDecode]
    // is turned from text to bytes, then inflated. One that fails or outgrows the limit ends the
    // chain with nothing.
    for (const auto& [nome, suoi] : filtriDi(filtro, parametri)) {
        // An entry in an array of parameters may itself be a reference.
        const OggettoPdf& parametriDelFiltro = risolto(suoi);
        const std::size_t massimo = limiti::FILE_MASSIMO;
        if (nome == "FlateDecode" || nome == "Fl") {
            dati = inflato(*dati, massimo);
            if (dati && parametriDelFiltro.e(OggettoPdf::Tipo::dizionario)) {
                dati = senzaPredittore(*dati, parametriDelFiltro);
            }
        } else if (nome == "ASCIIHexDecode" || nome == "AHx") {
            dati = daEsadecimale(*dati);
        } else if (nome == "ASCII85Decode" || nome == "A85") {
            dati = daAscii85(*dati);
        } else if (nome == "RunLengthDecode" || nome == "RL") {
            dati = daRunLength(*dati, massimo);
        } else if (nome != "Crypt") {
            // An image's filters, which hold no text, and those not read.
            return std::nullopt;
        }
        if (!dati || dati->size() > massimo) {
            return std::nullopt;
        }
    }
    decodificati_ += dati->size();
    return dati;
}

// A missing root or page tree gives an empty list. The tree's top is passed on unresolved, because
// raccogliPagine needs its number. The nodes visited stay marked afterwards, so the pages are
// gathered by the first call and a second one finds none.
std::vector<PaginaPdf> DocumentoPdf::pagine() {
    std::vector<PaginaPdf> pagine;
    const OggettoPdf& catalogo = valore(coda_, "Root");
    const OggettoPdf* radice = catalogo.valore("Pages");
    if (radice != nullptr) {
        raccogliPagine(*radice, {}, 0, pagine);
    }
    return pagine;
}

// The resources are passed by value: what one node sets reaches the nodes below it and not its
// siblings. The bounds on depth and number of pages cut the walk short but keep the pages already
// gathered.
void DocumentoPdf::raccogliPagine(const OggettoPdf& nodo, OggettoPdf risorse,
                                  std::size_t profondita, std::vector<PaginaPdf>& pagine) {
    // Each node once, however the tree's references lead back.
    if (!nodo.e(OggettoPdf::Tipo::riferimento) || profondita > CATENA_MASSIMA ||
        pagine.size() >= limiti::PAGINE_DI_UN_PDF ||
        !nodiVisti_.insert(static_cast<std::uint32_t>(nodo.numero)).second) {
        return;
    }
    const OggettoPdf& dizionario = risolto(nodo);
    // What a page does not say, it inherits from the nodes above it.
    if (const OggettoPdf& proprie = valore(dizionario, "Resources");
        proprie.e(OggettoPdf::Tipo::dizionario)) {
        risorse = proprie;
    }
    const OggettoPdf& figli = valore(dizionario, "Kids");
    // Having an array of Kids is what makes a node an inner one; its Type is not consulted.
    // Whatever has none is taken as a page.
    if (figli.e(OggettoPdf::Tipo::array)) {
        for (const OggettoPdf& figlio : figli.elementi) {
            raccogliPagine(figlio, risorse, profondita + 1, pagine);
        }
        return;
    }
    PaginaPdf pagina;
    pagina.risorse = std::move(risorse);
    const OggettoPdf* contenuti = dizionario.valore("Contents");
    std::vector<OggettoPdf> flussi;
    // Contents may be a reference to an array, an array in place, or a single stream. A reference
    // has to be resolved to tell the first case from the last, but for a single stream the
    // reference itself is kept, as flusso needs it.
    if (contenuti != nullptr && contenuti->e(OggettoPdf::Tipo::riferimento) &&
        risolto(*contenuti).e(OggettoPdf::Tipo::array)) {
        flussi = risolto(*contenuti).elementi;
    } else if (contenuti != nullptr && contenuti->e(OggettoPdf::Tipo::array)) {
        flussi = contenuti->elementi;
    } else if (contenuti != nullptr) {
        flussi = {*contenuti};
    }
    // A page's streams are one content, as if joined.
    for (const OggettoPdf& parte : flussi) {
        if (const std::optional<std::string> dati = flusso(parte)) {
            // The line end keeps apart what the streams split: "12" followed by "0 Td" would
            // otherwise read as "120 Td". A stream that cannot be decoded is left out and the rest
            // of the page stays.
            pagina.contenuto += *dati + "\n";
        }
    }
    // A page with no readable content is added too, so the pages after it keep their positions.
    pagine.push_back(std::move(pagina));
}

/*
 * Reads a ZIP archive held in memory in two steps. apri looks for the directory's end from the
 * back of the bytes, then walks the directory and copies each entry into membri_; leggi later
 * finds one entry by name, follows it to its local header and gives back the part's bytes. Local
 * headers and data are looked at only by leggi, so an archive that opens may still hold parts that
 * do not read. Every number goes through numero, which gives nothing past the end, and is used
 * without a test only where a length check has come first.
 */
#include "zip.h"

#include "byte.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>

#define ZLIB_CONST
#include <zlib.h>

namespace {

// The signatures as little-endian numbers: 0x06054b50 is the bytes 50 4B 05 06, "PK" and then 5
// and 6.
constexpr std::uint32_t FINE_DELLA_CARTELLA = 0x06054b50;
constexpr std::uint32_t MEMBRO_DELLA_CARTELLA = 0x02014b50;
constexpr std::uint32_t INTESTAZIONE_LOCALE = 0x04034b50;
// The lengths of the fixed fields alone; names, extra fields and comments come after them and are
// added where needed.
constexpr std::size_t LUNGHEZZA_FINE = 22;
constexpr std::size_t LUNGHEZZA_MEMBRO = 46;
constexpr std::size_t LUNGHEZZA_LOCALE = 30;
// Bit 0 of a part's flags: encrypted.
constexpr std::uint16_t CIFRATA = 1;
// The two methods leggi knows: bytes kept as they are, and deflate.
constexpr std::uint16_t MEMORIZZATA = 0;
constexpr std::uint16_t COMPRESSA = 8;
// How much is inflated at each step: what memory a part takes past its own.
constexpr std::size_t BLOCCO = std::size_t{64} << 10;

// A little-endian number of `n` bytes at `k`; nothing past the end.
std::optional<std::uint32_t> numero(std::string_view byte, std::size_t k, std::size_t n) {
    const std::optional<std::uint64_t> valore = numeroInByte(byte, k, n);
    // The callers ask for 2 or 4 bytes, so the cast to 32 bits loses nothing.
    return valore ? std::optional<std::uint32_t>(static_cast<std::uint32_t>(*valore))
                  : std::nullopt;
}

std::uint32_t crc(std::string_view byte) {
    return static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(byte.data()), static_cast<uInt>(byte.size())));
}

// Frees what zlib allocated for the stream, but not the z_stream itself, which lives on the stack
// of inflata.
struct ChiudiInflate {
    void operator()(z_stream* flusso) const {
        inflateEnd(flusso);
    }
};

// Raw deflate data inflated, up to `massimo` bytes.
Risultato<std::string, ProblemaDelLibro> inflata(std::string_view dati, std::size_t massimo) {
    z_stream flusso{};
    // Negative window bits mean raw deflate, with no zlib header or checksum, as ZIP keeps it.
    if (inflateInit2(&flusso, -MAX_WBITS) != Z_OK) {
        return ProblemaDelLibro::danneggiato;
    }
    // Made only once the stream is set up; from here each return ends it.
    const std::unique_ptr<z_stream, ChiudiInflate> chiuso(&flusso);
    flusso.next_in = reinterpret_cast<const Bytef*>(dati.data());
    flusso.avail_in = static_cast<uInt>(dati.size());
    std::string byte;
    for (;;) {
        const std::size_t scritti = byte.size();
        byte.resize(scritti + BLOCCO);
        // Set anew at each step, since the resize may have moved the string's bytes.
        flusso.next_out = reinterpret_cast<Bytef*>(byte.data() + scritti);
        flusso.avail_out = static_cast<uInt>(BLOCCO);
        const int stato = inflate(&flusso, Z_NO_FLUSH);
        // Cuts off what inflate left unwritten, so that byte holds real output only.
        byte.resize(scritti + BLOCCO - flusso.avail_out);
        // Tested after each block, so the string grows at most BLOCCO past the bound: with 8 MiB
        // it stops by 8 MiB and 64 KiB. Exactly massimo bytes still pass.
        if (byte.size() > massimo) {
            return ProblemaDelLibro::troppoGrande;
        }
        if (stato == Z_STREAM_END) {
            return byte;
        }
        // Data that ends before its stream does, or is no deflate.
        if (stato != Z_OK || (flusso.avail_in == 0 && flusso.avail_out != 0)) {
            // Input used up with room left in the block means that the stream was cut short. With
            // the block full there may be more to come, or only the stream's end to be seen, so
            // the loop goes on.
            return ProblemaDelLibro::danneggiato;
        }
    }
}

} // namespace

Risultato<ArchivioZip, ProblemaDelLibro> ArchivioZip::apri(std::string_view byte) {
    constexpr ProblemaDelLibro nessunoZip = ProblemaDelLibro::danneggiato;
    if (byte.size() < LUNGHEZZA_FINE) {
        return nessunoZip;
    }
    // The end of the central directory, after which only its comment, of
    // at most 65535 bytes, comes: the last whose comment fits and whose
    // directory ends where it begins, so that what its comment holds is
    // never taken for it.
    std::optional<std::size_t> fine;
    const std::size_t primo = byte.size() - LUNGHEZZA_FINE;
    const std::size_t ultimo = primo > 0xFFFF ? primo - 0xFFFF : 0;
    // Goes from primo down to ultimo, both included, and stops rightly at 0 although k is
    // unsigned. For 122 bytes primo is 100 and ultimo 0.
    for (std::size_t k = primo + 1; k-- > ultimo;) {
        // As k is at most primo, 22 bytes follow it and the fields read here are all there. Offset
        // and size are added in 64 bits, so that two large values cannot wrap round to k.
        if (numero(byte, k, 4) == FINE_DELLA_CARTELLA &&
            k + LUNGHEZZA_FINE + *numero(byte, k + 20, 2) <= byte.size() &&
            std::uint64_t{*numero(byte, k + 16, 4)} + *numero(byte, k + 12, 4) == k) {
            fine = k;
            break;
        }
    }
    if (!fine) {
        return nessunoZip;
    }
    const std::uint32_t disco = *numero(byte, *fine + 4, 2);
    const std::uint32_t discoDellaCartella = *numero(byte, *fine + 6, 2);
    const std::uint32_t quiVoci = *numero(byte, *fine + 8, 2);
    const std::uint32_t voci = *numero(byte, *fine + 10, 2);
    const std::uint32_t dimensione = *numero(byte, *fine + 12, 4);
    const std::uint32_t inizio = *numero(byte, *fine + 16, 4);
    // One disk, and no ZIP64, which no workbook of a class needs.
    if (disco != 0 || discoDellaCartella != 0 || quiVoci != voci || voci == 0xFFFF ||
        inizio == 0xFFFFFFFF || inizio > *fine || dimensione > *fine - inizio) {
        return nessunoZip;
    }
    ArchivioZip archivio(byte);
    // Entries are read within this view, so none can run on into the record of the directory's
    // end.
    const std::string_view cartella = byte.substr(inizio, dimensione);
    std::size_t k = 0;
    for (std::uint32_t n = 0; n < voci; ++n) {
        // k never passes the end of cartella, so the subtraction cannot wrap. Once 46 bytes are
        // known to be there, the fixed fields below, the last at 42 to 45, can be read without a
        // test.
        if (numero(cartella, k, 4) != MEMBRO_DELLA_CARTELLA ||
            cartella.size() - k < LUNGHEZZA_MEMBRO) {
            return nessunoZip;
        }
        Membro membro;
        membro.flag = static_cast<std::uint16_t>(*numero(cartella, k + 8, 2));
        membro.metodo = static_cast<std::uint16_t>(*numero(cartella, k + 10, 2));
        membro.crc = *numero(cartella, k + 16, 4);
        membro.compressa = *numero(cartella, k + 20, 4);
        membro.originale = *numero(cartella, k + 24, 4);
        const std::size_t nome = *numero(cartella, k + 28, 2);
        const std::size_t extra = *numero(cartella, k + 30, 2);
        const std::size_t commento = *numero(cartella, k + 32, 2);
        membro.intestazione = *numero(cartella, k + 42, 4);
        const std::size_t lunghezza = LUNGHEZZA_MEMBRO + nome + extra + commento;
        // Checked before the name is taken and k moves on, which keeps k within the directory for
        // the next turn.
        if (cartella.size() - k < lunghezza) {
            return nessunoZip;
        }
        membro.nome = std::string(cartella.substr(k + LUNGHEZZA_MEMBRO, nome));
        archivio.membri_.push_back(std::move(membro));
        k += lunghezza;
    }
    return archivio;
}

std::vector<std::string> ArchivioZip::nomi() const {
    std::vector<std::string> nomi(membri_.size());
    std::transform(membri_.begin(), membri_.end(), nomi.begin(),
                   [](const Membro& membro) { return membro.nome; });
    return nomi;
}

Risultato<std::string, ProblemaDelLibro> ArchivioZip::leggi(std::string_view nome,
                                                            std::size_t massimo) const {
    // If two entries have the same name, the first in the directory is read.
    const auto membro = std::find_if(membri_.begin(), membri_.end(), [&](const Membro& candidata) {
        return candidata.nome == nome;
    });
    if (membro == membri_.end()) {
        return ProblemaDelLibro::assente;
    }
    if ((membro->flag & CIFRATA) != 0) {
        return ProblemaDelLibro::cifrato;
    }
    // What it says it holds, past the bound, is not even inflated.
    if (membro->originale > massimo) {
        return ProblemaDelLibro::troppoGrande;
    }
    // The local header, which may differ from the directory in what it
    // adds, before the data.
    const std::size_t locale = membro->intestazione;
    // The header's offset was stored unchecked by apri; one past the end gives nothing here and is
    // refused below.
    const std::optional<std::uint32_t> nomeLocale = numero(byte_, locale + 26, 2);
    const std::optional<std::uint32_t> extraLocale = numero(byte_, locale + 28, 2);
    if (numero(byte_, locale, 4) != INTESTAZIONE_LOCALE || !nomeLocale || !extraLocale) {
        return ProblemaDelLibro::danneggiato;
    }
    const std::size_t dati = locale + LUNGHEZZA_LOCALE + *nomeLocale + *extraLocale;
    // The first test keeps the subtraction in the second from wrapping.
    if (dati > byte_.size() || byte_.size() - dati < membro->compressa) {
        return ProblemaDelLibro::danneggiato;
    }
    const std::string_view compressi = byte_.substr(dati, membro->compressa);
    // Stays so for a method that is neither of the two, or a stored part whose two sizes differ.
    Risultato<std::string, ProblemaDelLibro> parte = ProblemaDelLibro::danneggiato;
    if (membro->metodo == MEMORIZZATA && membro->compressa == membro->originale) {
        parte = std::string(compressi);
    } else if (membro->metodo == COMPRESSA) {
        // Bounded by massimo and not by the size declared: a part that says 16 bytes and inflates
        // past the bound is troppoGrande, one that ends within it is danneggiato below.
        parte = inflata(compressi, massimo);
    }
    // A problem from inflata passes through untouched. The size is compared first, so what reaches
    // crc has a length that fits the 32 bits declared for it.
    if (parte && (parte->size() != membro->originale || crc(*parte) != membro->crc)) {
        return ProblemaDelLibro::danneggiato;
    }
    return parte;
}

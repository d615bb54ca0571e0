/*
 * Builds, in memory, the bytes of ZIP archives and of compound files (the OLE container of older
 * Office documents), for tests to feed to readers. Both builders write their fields through
 * `numero` and lay out the content first, since their tables need its sizes and positions. Two
 * smaller helpers load a sample from the test data folder and supply a large, highly compressible
 * text.
 */
#include "zip_di_prova.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <numeric>
#include <stdexcept>

#define ZLIB_CONST
#include <zlib.h>

namespace {

// Writes the low byte first, as both formats want: 20 in two bytes is 14 00 in hexadecimal. Bytes
// above `lunghezza` are dropped, and `lunghezza` must not pass 4, the width of `valore`.
void numero(std::string& byte, std::uint32_t valore, int lunghezza) {
    for (int k = 0; k < lunghezza; ++k) {
        byte += static_cast<char>((valore >> (8 * k)) & 0xFF);
    }
}

std::string deflata(const std::string& byte) {
    z_stream flusso{};
    // The negative window size asks zlib for raw deflate data, with no zlib header or checksum,
    // which is what a ZIP entry holds.
    if (deflateInit2(&flusso, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        throw std::runtime_error("deflateInit2");
    }
    // `deflateBound` gives room for the worst case, so a single call with Z_FINISH can complete
    // the stream.
    std::string compressi(deflateBound(&flusso, static_cast<uLong>(byte.size())), '\0');
    flusso.next_in = reinterpret_cast<const Bytef*>(byte.data());
    flusso.avail_in = static_cast<uInt>(byte.size());
    flusso.next_out = reinterpret_cast<Bytef*>(compressi.data());
    flusso.avail_out = static_cast<uInt>(compressi.size());
    const int esito = deflate(&flusso, Z_FINISH);
    // Cuts the buffer to what was written. `deflateEnd` comes before the check so that zlib's
    // memory is freed even when this throws.
    compressi.resize(flusso.total_out);
    deflateEnd(&flusso);
    if (esito != Z_STREAM_END) {
        throw std::runtime_error("deflate");
    }
    return compressi;
}

} // namespace

std::string zipDi(const std::vector<ParteDiProva>& parti) {
    std::string archivio;
    std::string cartella;
    for (const ParteDiProva& parte : parti) {
        const std::string dati = parte.compressa ? deflata(parte.byte) : parte.byte;
        // The checksum is of the plain bytes, even where the part is stored compressed.
        const auto crc =
            static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(parte.byte.data()),
                                             static_cast<uInt>(parte.byte.size())));
        const auto metodo = static_cast<std::uint32_t>(parte.compressa ? 8 : 0);
        // Taken before the part is appended: it is the offset of its local header, which the
        // central directory must repeat.
        const auto posizione = static_cast<std::uint32_t>(archivio.size());
        // The run of fields that the local header and the central directory entry share, from the
        // version needed to the length of the extra field. Building it once keeps the two in
        // agreement.
        std::string comune;
        numero(comune, 20, 2);
        numero(comune, 0, 2);
        numero(comune, metodo, 2);
        numero(comune, 0, 4);
        numero(comune, crc, 4);
        numero(comune, static_cast<std::uint32_t>(dati.size()), 4);
        numero(comune, static_cast<std::uint32_t>(parte.byte.size()), 4);
        numero(comune, static_cast<std::uint32_t>(parte.nome.size()), 2);
        numero(comune, 0, 2);
        numero(archivio, 0x04034b50, 4);
        archivio.append(comune).append(parte.nome).append(dati);
        numero(cartella, 0x02014b50, 4);
        // The central entry has one field more before the shared ones, the version that made it.
        numero(cartella, 20, 2);
        cartella += comune;
        numero(cartella, 0, 2);
        numero(cartella, 0, 2);
        numero(cartella, 0, 2);
        numero(cartella, 0, 4);
        numero(cartella, posizione, 4);
        cartella += parte.nome;
    }
    // The end record gives where the directory starts, so this is read before the directory is
    // appended.
    const auto inizio = static_cast<std::uint32_t>(archivio.size());
    archivio += cartella;
    numero(archivio, 0x06054b50, 4);
    numero(archivio, 0, 2);
    numero(archivio, 0, 2);
    // Entries on this disk, then in all: the same for an archive in one piece. Both fields are 16
    // bits wide, so `parti` must stay below 65536.
    numero(archivio, static_cast<std::uint32_t>(parti.size()), 2);
    numero(archivio, static_cast<std::uint32_t>(parti.size()), 2);
    numero(archivio, static_cast<std::uint32_t>(cartella.size()), 4);
    numero(archivio, inizio, 4);
    numero(archivio, 0, 2);
    return archivio;
}

std::string datoDiProva(const std::string& nome) {
    std::ifstream file(std::string(SORTEGGIO_DATI) + "/" + nome, std::ios::binary);
    if (!file) {
        // Throws, so that a missing sample fails the test instead of passing as an empty file.
        throw std::runtime_error("no tests/dati/" + nome);
    }
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string compostoDi(const std::vector<FlussoDiProva>& flussi) {
    constexpr std::size_t SETTORE = 512;
    constexpr std::size_t MINI = 64;
    constexpr std::uint32_t FINE = 0xFFFFFFFE;
    constexpr std::uint32_t LIBERO = 0xFFFFFFFF;
    constexpr std::uint32_t DELLA_FAT = 0xFFFFFFFD;
    const auto settori = [](std::size_t byte, std::size_t lato) {
        // Rounds up: 513 bytes take two sectors of 512, and none take zero.
        return (byte + lato - 1) / lato;
    };
    // The mini stream, of the small streams, and its table.
    std::string mini;
    std::vector<std::uint32_t> miniFat;
    std::vector<std::uint32_t> inizi;
    for (const FlussoDiProva& flusso : flussi) {
        if (flusso.byte.size() >= 4096) {
            // A placeholder that keeps `inizi` in step with `flussi`; a large stream's start comes
            // from `primi` instead.
            inizi.push_back(0);
            continue;
        }
        const auto primo = static_cast<std::uint32_t>(miniFat.size());
        inizi.push_back(flusso.byte.empty() ? FINE : primo);
        const std::size_t quanti = settori(flusso.byte.size(), MINI);
        for (std::size_t k = 0; k < quanti; ++k) {
            // Each entry names the next sector: 130 bytes take three mini sectors, and if the
            // first is 0 the entries are 1, 2 and FINE.
            miniFat.push_back(k + 1 == quanti ? FINE : primo + static_cast<std::uint32_t>(k) + 1);
        }
        std::string dati = flusso.byte;
        dati.resize(quanti * MINI, '\0');
        mini += dati;
    }
    // The file's sectors, after the FAT's: the directory, the mini table, the
    // mini stream, the large streams.
    std::vector<std::string> catene;
    // Blank for now, but already at its final size, on which the place of everything after it
    // depends.
    std::string cartella((flussi.size() + 1) * 128, '\0');
    cartella.resize(settori(cartella.size(), SETTORE) * SETTORE, '\0');
    catene.push_back(cartella);
    std::string tabella;
    for (const std::uint32_t s : miniFat) {
        numero(tabella, s, 4);
    }
    catene.push_back(tabella);
    catene.push_back(mini);
    // Small streams leave an empty string, so stream k is always at `catene[3 + k]`.
    std::transform(flussi.begin(), flussi.end(), std::back_inserter(catene),
                   [](const FlussoDiProva& flusso) {
                       return flusso.byte.size() >= 4096 ? flusso.byte : std::string();
                   });
    const std::size_t dati = std::accumulate(catene.begin(), catene.end(), std::size_t{0},
                                             [&](std::size_t finora, const std::string& c) {
                                                 return finora + settori(c.size(), SETTORE);
                                             });
    // The FAT must also cover its own sectors. With 127 sectors of data, one FAT sector of 128
    // entries is too few; (127 + 1 + 1) * 4 is 516 bytes, so it takes two.
    const std::size_t dellaFat = settori((dati + settori(dati * 4, SETTORE) + 1) * 4, SETTORE);
    std::vector<std::uint32_t> fat(dellaFat, DELLA_FAT);
    std::vector<std::uint32_t> primi;
    for (const std::string& catena : catene) {
        // The FAT's sectors come first, so the length of `fat` so far is the number of the next
        // free sector.
        const auto primo = static_cast<std::uint32_t>(fat.size());
        const std::size_t quanti = settori(catena.size(), SETTORE);
        primi.push_back(quanti == 0 ? FINE : primo);
        for (std::size_t k = 0; k < quanti; ++k) {
            fat.push_back(k + 1 == quanti ? FINE : primo + static_cast<std::uint32_t>(k) + 1);
        }
    }
    fat.resize(dellaFat * SETTORE / 4, LIBERO);
    // The directory: the root, which holds the mini stream, then each stream,
    // the next its right sibling.
    const auto voce = [&cartella](std::size_t k, const std::wstring& nome, char tipo,
                                  std::uint32_t destro, std::uint32_t figlio, std::uint32_t inizio,
                                  std::size_t dimensione) {
        std::string v;
        for (const wchar_t c : nome) {
            numero(v, static_cast<std::uint32_t>(c), 2);
        }
        v.resize(64, '\0');
        // The length is in bytes and counts the closing null: Root Entry gives 22. The field holds
        // 64 bytes, so a name can have at most 31 units.
        numero(v, static_cast<std::uint32_t>((nome.size() + 1) * 2), 2);
        v += tipo;
        v += '\1';
        numero(v, LIBERO, 4);
        numero(v, destro, 4);
        numero(v, figlio, 4);
        // Skips the class identifier, state bits and times, left at zero; the 12 bytes that follow
        // complete the entry's 128.
        v.resize(116, '\0');
        numero(v, inizio, 4);
        numero(v, static_cast<std::uint32_t>(dimensione), 4);
        numero(v, 0, 4);
        cartella.replace(k * 128, 128, v);
    };
    voce(0, L"Root Entry", 5, LIBERO, flussi.empty() ? LIBERO : 1, mini.empty() ? FINE : primi[2],
         mini.size());
    for (std::size_t k = 0; k < flussi.size(); ++k) {
        const bool grande = flussi[k].byte.size() >= 4096;
        voce(k + 1, flussi[k].nome, 2,
             k + 1 < flussi.size() ? static_cast<std::uint32_t>(k + 2) : LIBERO, LIBERO,
             grande ? primi[3 + k] : inizi[k], flussi[k].byte.size());
    }
    // Puts the filled directory in place of the blank one. Its size is the same, so the FAT built
    // above still holds.
    catene[0] = cartella;
    std::string file = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
    file.resize(24, '\0');
    numero(file, 0x3E, 2);
    numero(file, 3, 2);
    numero(file, 0xFFFE, 2);
    // Sector sizes as powers of two: 9 for SETTORE, 512, and 6 for MINI, 64.
    numero(file, 9, 2);
    numero(file, 6, 2);
    file.resize(44, '\0');
    numero(file, static_cast<std::uint32_t>(dellaFat), 4);
    numero(file, primi[0], 4);
    numero(file, 0, 4);
    // The size from which a stream has sectors of its own; it must match the 4096 tested above.
    numero(file, 4096, 4);
    numero(file, miniFat.empty() ? FINE : primi[1], 4);
    numero(file, static_cast<std::uint32_t>(settori(tabella.size(), SETTORE)), 4);
    numero(file, FINE, 4);
    numero(file, 0, 4);
    // The header lists the FAT's sectors in 109 slots and no further list is written, so the FAT
    // must fit in them. They bring the header to 512 bytes, one whole sector.
    for (std::size_t k = 0; k < 109; ++k) {
        numero(file, k < dellaFat ? static_cast<std::uint32_t>(k) : LIBERO, 4);
    }
    for (const std::uint32_t s : fat) {
        numero(file, s, 4);
    }
    // Taken by value to be padded, and in the order in which `primi` was numbered.
    for (std::string catena : catene) {
        catena.resize(settori(catena.size(), SETTORE) * SETTORE, '\0');
        file += catena;
    }
    return file;
}

const std::string& spaziDellaBomba() {
    // 64 MiB of spaces, built at the first call and shared by later ones.
    static const std::string spazi(64U << 20, ' ');
    return spazi;
}

#include "zip_di_prova.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>

#define ZLIB_CONST
#include <zlib.h>

namespace {

void numero(std::string& byte, std::uint32_t valore, int lunghezza) {
    for (int k = 0; k < lunghezza; ++k) {
        byte += static_cast<char>((valore >> (8 * k)) & 0xFF);
    }
}

std::string deflata(const std::string& byte) {
    z_stream flusso{};
    if (deflateInit2(&flusso, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        throw std::runtime_error("deflateInit2");
    }
    std::string compressi(deflateBound(&flusso, static_cast<uLong>(byte.size())), '\0');
    flusso.next_in = reinterpret_cast<const Bytef*>(byte.data());
    flusso.avail_in = static_cast<uInt>(byte.size());
    flusso.next_out = reinterpret_cast<Bytef*>(compressi.data());
    flusso.avail_out = static_cast<uInt>(compressi.size());
    const int esito = deflate(&flusso, Z_FINISH);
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
        const auto crc =
            static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(parte.byte.data()),
                                             static_cast<uInt>(parte.byte.size())));
        const auto metodo = static_cast<std::uint32_t>(parte.compressa ? 8 : 0);
        const auto posizione = static_cast<std::uint32_t>(archivio.size());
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
        numero(cartella, 20, 2);
        cartella += comune;
        numero(cartella, 0, 2);
        numero(cartella, 0, 2);
        numero(cartella, 0, 2);
        numero(cartella, 0, 4);
        numero(cartella, posizione, 4);
        cartella += parte.nome;
    }
    const auto inizio = static_cast<std::uint32_t>(archivio.size());
    archivio += cartella;
    numero(archivio, 0x06054b50, 4);
    numero(archivio, 0, 2);
    numero(archivio, 0, 2);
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
        throw std::runtime_error("no tests/dati/" + nome);
    }
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

const std::string& spaziDellaBomba() {
    static const std::string spazi(64U << 20, ' ');
    return spazi;
}

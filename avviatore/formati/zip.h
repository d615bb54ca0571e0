#ifndef AVVIATORE_ZIP_H
#define AVVIATORE_ZIP_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The parts of a ZIP archive, as workbooks of Excel (.xlsx) and LibreOffice
// (.ods) are made: read from the central directory at its end, every offset
// and size checked against the bytes there are, each part inflated only up
// to a bound and checked against its CRC. No part of the archive is trusted
// to be what it says until it is checked.
class ArchivioZip {
  public:
    // What reading a part came to.
    enum class Come {
        letta,
        assente,      // no part of that name
        troppoGrande, // it inflates past the bound
        cifrata,      // encrypted, as a workbook with a password
        danneggiata,  // a size, an offset, the data or the CRC does not hold
    };
    struct Parte {
        Come come = Come::assente;
        std::string byte;
    };

    // The archive of `byte`, which must outlive it; nothing where they are no
    // ZIP whose directory reads whole.
    static std::optional<ArchivioZip> apri(std::string_view byte);

    // The names of its parts, as the directory lists them.
    std::vector<std::string> nomi() const;
    // The part named `nome`, inflated, if it holds no more than `massimo`
    // bytes.
    Parte leggi(std::string_view nome, std::size_t massimo) const;

  private:
    struct Membro {
        std::string nome;
        std::uint16_t flag = 0;
        std::uint16_t metodo = 0;
        std::uint32_t crc = 0;
        std::uint32_t compressa = 0;
        std::uint32_t originale = 0;
        std::uint32_t intestazione = 0;
    };
    explicit ArchivioZip(std::string_view byte) : byte_(byte) {}

    std::string_view byte_;
    std::vector<Membro> membri_;
};

#endif

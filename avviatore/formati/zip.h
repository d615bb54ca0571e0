#ifndef AVVIATORE_ZIP_H
#define AVVIATORE_ZIP_H

#include "risultato.h"
#include "tabelle.h"

#include <cstddef>
#include <cstdint>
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
    // The archive of `byte`, which must outlive it; danneggiato where they
    // are no ZIP whose directory reads whole.
    static Risultato<ArchivioZip, ProblemaDelLibro> apri(std::string_view byte);

    // The names of its parts, as the directory lists them.
    std::vector<std::string> nomi() const;
    // The part named `nome`, inflated, if it holds no more than `massimo`
    // bytes: else assente, troppoGrande, cifrato (as a workbook with a
    // password) or danneggiato (a size, an offset, the data or the CRC
    // that does not hold).
    Risultato<std::string, ProblemaDelLibro> leggi(std::string_view nome,
                                                   std::size_t massimo) const;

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

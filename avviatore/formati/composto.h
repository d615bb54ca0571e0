#ifndef AVVIATORE_FORMATI_COMPOSTO_H
#define AVVIATORE_FORMATI_COMPOSTO_H

#include "risultato.h"
#include "tabelle.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A compound file, as Office 97-2003 keeps a workbook (.xls) or a document
// (.doc): a file system of its own, in sectors, whose streams are found by
// their chains in its allocation tables. Every sector number, chain and
// size is checked against the bytes there are; a chain that loops or runs
// past them is a damaged file, never followed on.
class FileComposto {
  public:
    // The compound file of `byte`, which must outlive it; danneggiato where
    // its header, tables or directory do not read.
    static Risultato<FileComposto, ProblemaDelLibro> apri(std::string_view byte);

    // The names of the streams at its root.
    std::vector<std::wstring> nomi() const;
    // The root's stream `nome`, whole, if it holds no more than `massimo`
    // bytes: else assente, troppoGrande or danneggiato.
    Risultato<std::string, ProblemaDelLibro> leggi(std::wstring_view nome,
                                                   std::size_t massimo) const;

  private:
    struct Voce {
        std::wstring nome;
        std::uint32_t inizio = 0;
        std::uint64_t dimensione = 0;
    };
    explicit FileComposto(std::string_view byte) : byte_(byte) {}
    // The bytes of the chain from `inizio`, of `dimensione` bytes or, with
    // none, to its end, in the file's sectors or, for a small stream, in
    // its mini stream.
    Risultato<std::string, ProblemaDelLibro>
    catena(std::uint32_t inizio, std::optional<std::uint64_t> dimensione, bool piccola) const;

    std::string_view byte_;
    std::size_t settore_ = 512;
    std::vector<std::uint32_t> fat_;
    std::vector<std::uint32_t> miniFat_;
    std::string miniFlusso_;
    std::uint32_t soglia_ = 4096;
    std::vector<Voce> voci_;
};

#endif

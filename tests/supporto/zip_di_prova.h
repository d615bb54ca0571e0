#ifndef SORTEGGIO_TESTS_ZIP_DI_PROVA_H
#define SORTEGGIO_TESTS_ZIP_DI_PROVA_H

#include <string>
#include <vector>

// Archives made by the tests, as a workbook's are, and the files they keep
// in tests/dati.

struct ParteDiProva {
    std::string nome;
    std::string byte;
    // Deflated, as an office suite stores its parts; else stored.
    bool compressa = true;
};

// A ZIP archive of `parti`, in their order, with its central directory.
std::string zipDi(const std::vector<ParteDiProva>& parti);

// A compound file of `flussi` at its root, as Office 97-2003 makes one: 512
// bytes a sector, the streams under 4096 bytes in its mini stream, each
// stream named, in their order, the first of them a byte's name.
struct FlussoDiProva {
    std::wstring nome;
    std::string byte;
};
std::string compostoDi(const std::vector<FlussoDiProva>& flussi);

// The bytes of a file of tests/dati.
std::string datoDiProva(const std::string& nome);

// 64 MiB of blanks, which deflate into a few dozen KiB: a part no class list
// is, as the console cases' 400 MiB are. Made by the first case that needs
// it, once.
const std::string& spaziDellaBomba();

#endif

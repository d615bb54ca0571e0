// Runs the whole launcher, against a made-up system, on a class file of
// arbitrary bytes and name, and checks what the class may see: the screen
// holds no character that drives a terminal or shows nothing, whatever the
// file held and whatever it was called.
#include "avvia.h"
#include "finta.h"
#include "unicode.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// The kinds of class file, by name: a list, a sheet, a register's page
// (one named as registers name theirs), a workbook.
const wchar_t* const ESTENSIONI[] = {L".txt", L".csv", L".html", L".xls", L".fods", L".xlsx"};
constexpr std::size_t TIPI = sizeof ESTENSIONI / sizeof ESTENSIONI[0];

// A file name of the system's, from any text: no separator, no NUL.
std::wstring nomeDi(std::string_view byte) {
    std::wstring nome;
    for (const wchar_t c : daUtf8Esatto(byte)) {
        if (c != L'\\' && c != L'/' && c != L':' && c != 0) {
            nome += c;
        }
    }
    return nome;
}

} // namespace

// The first byte chooses the system (its lowest bit) and the kind of file
// (the rest, by its remainder); then the file's name, up to a 0x01 byte,
// and its bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    if (n == 0) {
        return 0;
    }
    const Sistema sistema = (dati[0] & 1) != 0 ? Sistema::windows : Sistema::posix;
    const wchar_t* const estensione = ESTENSIONI[(dati[0] >> 1) % TIPI];
    std::string_view resto(reinterpret_cast<const char*>(dati) + 1, n - 1);
    const std::size_t fineDelNome = std::min(resto.find('\x01'), resto.size());
    const std::wstring cartella =
        sistema == Sistema::windows ? L"C:\\Scuola\\Classi\\" : L"/home/maria/Classi/";
    const std::wstring file = cartella + nomeDi(resto.substr(0, fineDelNome)) + estensione;
    resto.remove_prefix(std::min(fineDelNome + 1, resto.size()));

    Finta finta(sistema,
                sistema == Sistema::windows ? L"C:\\Scuola\\sorteggio" : L"/home/maria/sorteggio");
    finta.aggiungiFile(file, std::string(resto));
    // Nobody absent, a class or a sheet chosen, some taking part; two draws
    // and one of the round, as many as there are words to draw from.
    finta.righe = {L"", L"1", L"", L"2-3", L""};
    for (int k = 0; k < 3; ++k) {
        finta.estrae({1, 1});
    }
    finta.tasti = {{{Tasto::Tipo::carattere, L'n'}},
                   {{Tasto::Tipo::carattere, L'r'}},
                   {{Tasto::Tipo::esc, L'\0'}}};
    avvia(finta, sistema, {file});
    if (finta.primoInvisibile() != std::wstring::npos) {
        std::abort();
    }
    return 0;
}

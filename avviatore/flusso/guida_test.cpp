// The guide's examples are what the launcher shows: each screen the README
// gives is that of a run of the class it names, the teacher typing what it
// shows typed, so that a change to the screen cannot leave the guide behind.
#include "avvia.h"
#include "corsa.h"
#include "unicode.h"
#include "zip_di_prova.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace {

// Each line without the blanks at its end.
std::wstring senzaSpaziInFondo(const std::wstring& testo) {
    std::wstring fatto;
    std::size_t inizio = 0;
    while (inizio < testo.size()) {
        const std::size_t fine = std::min(testo.find(L'\n', inizio), testo.size());
        const std::wstring riga = testo.substr(inizio, fine - inizio);
        fatto += riga.substr(0, riga.find_last_not_of(L' ') + 1);
        if (fine < testo.size()) {
            fatto += L'\n';
        }
        inizio = fine + 1;
    }
    return fatto;
}

// The README's code block that begins with the line `prima`, the first
// after the heading `sezione`, as the release's copies give it, with this
// version; nothing where there is none.
std::wstring esempio(const std::wstring& prima, const std::wstring& sezione) {
    std::ifstream file(SORTEGGIO_GUIDA, std::ios::binary);
    const std::string byte{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const std::wstring guida = conQuestaVersione(daUtf8Esatto(byte));
    const std::size_t inizio = guida.find(L"```\n" + prima + L"\n", guida.find(sezione));
    if (inizio == std::wstring::npos) {
        return {};
    }
    const std::size_t testo = inizio + 4;
    return guida.substr(testo, guida.find(L"\n```\n", testo) + 1 - testo);
}

// The example that begins with `prima`, in the section `sezione`, is the
// screen from that line on, up to where the window is cleared.
void comeNellaGuida(const std::wstring& schermo, const std::wstring& prima,
                    const std::wstring& sezione = L"") {
    const std::wstring visto = senzaSpaziInFondo(schermo);
    const std::size_t inizio = visto.find(prima + L"\n");
    ASSERT_NE(inizio, std::wstring::npos) << visto;
    const std::size_t fine = visto.find(SCHERMO_PULITO, inizio);
    const std::wstring finestra =
        visto.substr(inizio, fine == std::wstring::npos ? fine : fine - inizio);
    const std::wstring atteso = esempio(prima, sezione);
    ASSERT_FALSE(atteso.empty()) << "no example in the guide that begins with this line";
    EXPECT_EQ(finestra.substr(0, atteso.size()), atteso);
}

TEST(Guida, UnaClasseDiExcelSuWindows) {
    Finta finta(Sistema::windows, QUI_WINDOWS);
    const std::wstring file = DOCUMENTI_CLASSI + L"\\3B.xlsx";
    finta.aggiungiFile(file, datoDiProva("guida/3B.xlsx"));
    finta.righe = {L"5 12-13", L"1-12"};
    // Colombo and Esposito, the third and the fifth of those who take part.
    finta.estrae({3, 5});
    finta.tasti.push_back(ESC);
    EXPECT_EQ(avvia(finta, Sistema::windows, {file}), 0);
    comeNellaGuida(finta.schermo, L"Elenco: 3B.xlsx, foglio «3B»");
    comeNellaGuida(finta.schermo, L"Estratti:");
}

TEST(Guida, IlMenuSuWindows) {
    const std::wstring qui =
        conQuestaVersione(L"C:\\Users\\Maria\\Desktop\\sorteggio-<versione>-windows");
    Finta finta(Sistema::windows, qui);
    finta.elenca(qui + L"\\Classi", {L"3B.xlsx", L"4A.txt"});
    finta.aggiungiFile(qui + L"\\Classi\\3B.xlsx", datoDiProva("guida/3B.xlsx"));
    finta.righe = {L"1"};
    EXPECT_NE(avvia(finta, Sistema::windows, {}), 0);
    comeNellaGuida(finta.schermo, L"Classi nella cartella " + qui + L"\\Classi:");
}

TEST(Guida, UnaClasseEsportataSuLinux) {
    Finta finta(Sistema::posix, QUI_LINUX);
    const std::wstring file = DOCUMENTI_LINUX + L"/3B.csv";
    // As LibreOffice exports a sheet: its own separator, no mark, LF.
    finta.aggiungiFile(file, "Cognome,Nome\nDe Luca,Giulia\nForlì,Nicolò\nRossi,Mario\n");
    finta.righe = {L"3"};
    finta.estrae({2, 1});
    finta.tasti.push_back(ESC);
    EXPECT_EQ(avvia(finta, Sistema::posix, {file}), 0);
    comeNellaGuida(finta.schermo, L"Elenco: 3B.csv");
    comeNellaGuida(finta.schermo, L"Estratti:", L"### Su Linux");
}

TEST(Guida, PiuClassiInUnFile) {
    Finta finta(Sistema::windows, QUI_WINDOWS);
    const std::wstring file = DOCUMENTI_CLASSI + L"\\classi.xlsx";
    finta.aggiungiFile(file, datoDiProva("classi/tre_classi.xlsx"));
    EXPECT_NE(avvia(finta, Sistema::windows, {file}), 0);
    comeNellaGuida(finta.schermo, L"Nel file «classi.xlsx» ci sono 3 classi:");
}

} // namespace

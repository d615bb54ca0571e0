// The pupils drawn in block letters, for the whole class to read: in a
// window large enough, as the teacher last chose (G), kept from one
// opening to the next; the plain lines always below them.
#include "avvia.h"
#include "casi.h"
#include "corsa.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

const std::wstring VISTA = STATO_WINDOWS + L"\\vista";
const std::wstring BLOCCO = L"\u2588";
const std::wstring INGRANDITE = L"Ingrandite la finestra per vedere i nomi in grande.\n";

// What the screen shows after its last "Estratti", less the keys.
std::wstring ultimaEstrazione(const std::wstring& schermo) {
    const std::wstring dopo = schermo.substr(schermo.rfind(L"Estratti"));
    return dopo.substr(0, dopo.find(TASTI));
}

// What a run showed, and the choice it kept.
struct Visto {
    std::wstring schermo;
    std::optional<std::string> vista;
};

// A draw of the places `posti` from a class of two, one of a name of 30
// characters, in a window of `colonne` by `righe`, the teacher pressing
// `tasti`.
Visto estrazione(std::size_t colonne, std::size_t righe, std::vector<std::size_t> posti,
                 std::vector<Finta::Pressione> tasti,
                 const std::function<void(Finta&)>& prima = {}) {
    Finta finta(Sistema::windows, QUI_WINDOWS);
    finta.larghezza = colonne;
    finta.altezza = righe;
    finta.aggiungiFile(FILE_3B, elenco({"Mastrandrea Dell'Acqua Gian Paolo", "De Luca Giulia"}));
    finta.righe = {L""};
    finta.estrae(std::move(posti));
    finta.tasti.assign(tasti.begin(), tasti.end());
    if (prima) {
        prima(finta);
    }
    EXPECT_EQ(avvia(finta, Sistema::windows, {FILE_3B}), 0);
    return {finta.schermo, finta.scritto(VISTA)};
}
Visto estrazione(std::size_t colonne, std::size_t righe, std::vector<Finta::Pressione> tasti,
                 const std::function<void(Finta&)>& prima = {}) {
    return estrazione(colonne, righe, {1, 2}, std::move(tasti), prima);
}

TEST(NomiGrandi, NellaFinestraDiWindows) {
    // A new window, 120 by 30: both names, the one of 30 characters in two
    // lines, and the plain lines below them.
    const Visto finta = estrazione(120, 30, {ESC});
    confrontaLoSchermo(finta.schermo, "NomiGrandi/nella_finestra_di_windows");
    EXPECT_FALSE(finta.vista);
    // The long name drawn twice: four lines of letters, the window's
    // height to the last row.
    const Visto dueVolte = estrazione(120, 30, {1, 1}, {ESC});
    EXPECT_NE(dueVolte.schermo.find(BLOCCO), std::wstring::npos) << dueVolte.schermo;
    EXPECT_EQ(estrazione(120, 29, {1, 1}, {ESC}).schermo.find(BLOCCO), std::wstring::npos);
}

TEST(NomiGrandi, GLiCambiaELaSceltaResta) {
    // G shows the last draw again, small; the choice is kept, and the next
    // opening keeps to it; G again shows them large.
    const Visto piccoli = estrazione(120, 30, {carattere(L'g'), ESC});
    const std::wstring schermo = piccoli.schermo;
    EXPECT_NE(schermo.find(BLOCCO), std::wstring::npos);
    EXPECT_EQ(ultimaEstrazione(schermo), L"Estratti:\n  1  Mastrandrea Dell'Acqua Gian Paolo\n"
                                         L"  2  De Luca Giulia\n\n");
    ASSERT_TRUE(piccoli.vista);
    const Visto dopo = estrazione(120, 30, {carattere(L'g'), ESC},
                                  [&](Finta& f) { f.aggiungiFile(VISTA, *piccoli.vista); });
    const std::wstring primaEstrazione = dopo.schermo.substr(0, dopo.schermo.find(TASTI));
    EXPECT_EQ(primaEstrazione.find(BLOCCO), std::wstring::npos) << dopo.schermo;
    EXPECT_NE(ultimaEstrazione(dopo.schermo).find(BLOCCO), std::wstring::npos) << dopo.schermo;
    // The keys of the draw's first second do nothing, G as any other.
    const Visto subito =
        estrazione(120, 30, {carattere(L'g', std::chrono::milliseconds{200}), ESC});
    EXPECT_FALSE(subito.vista);
}

TEST(NomiGrandi, SoloDoveEntrano) {
    // Below 80 by 20, or where the names need more rows than the window has:
    // plain lines, and how to see them large.
    for (const auto& [colonne, righe] :
         std::vector<std::pair<std::size_t, std::size_t>>{{79, 40}, {120, 19}, {120, 22}}) {
        const Visto finta = estrazione(colonne, righe, {ESC});
        EXPECT_EQ(finta.schermo.find(BLOCCO), std::wstring::npos) << colonne << "x" << righe;
        EXPECT_NE(finta.schermo.find(INGRANDITE), std::wstring::npos) << colonne << "x" << righe;
    }
    // As small as it fits: two lines of the long name, one of the other,
    // and five rows more.
    EXPECT_NE(estrazione(120, 23, {ESC}).schermo.find(BLOCCO), std::wstring::npos);
    // Output that is no window: as it always was, with nothing to enlarge.
    const Visto file = estrazione(0, 0, {ESC});
    EXPECT_EQ(file.schermo.find(BLOCCO), std::wstring::npos);
    EXPECT_EQ(file.schermo.find(INGRANDITE), std::wstring::npos);
}

// A choice that cannot be kept is said once; the names are shown as chosen.
TEST(NomiGrandi, SceltaNonTenuta) {
    const Visto finta = estrazione(120, 30, {carattere(L'g'), carattere(L'g'), ESC}, [](Finta& f) {
        f.nonScrivibile(VISTA, Guasto{Guasto::Tipo::accessoNegato, {}, 0});
    });
    const std::wstring detto = L"Non riesco a tenere questa scelta per la prossima volta";
    EXPECT_NE(finta.schermo.find(detto), std::wstring::npos) << finta.schermo;
    EXPECT_EQ(finta.schermo.find(detto), finta.schermo.rfind(detto));
    EXPECT_NE(ultimaEstrazione(finta.schermo).find(BLOCCO), std::wstring::npos);
}

} // namespace

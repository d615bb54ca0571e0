// Sentences whose layout the whole runs do not show.
#include "testi.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Ten classes and more: the names stay in one column.
TEST(Classi, IlMenuAllineaINumeri) {
    std::vector<std::wstring> classi;
    // Ten is the smallest number of classes that needs two digits, so both widths occur in one
    // menu.
    for (int k = 1; k <= 10; ++k) {
        classi.push_back(std::to_wstring(k) + L"A.txt");
    }
    const std::wstring menu = testi::menu(classi, L"C:\\Scuola\\Classi");
    // The fragment runs across the change from one digit to two and on to the closing 0, which has
    // to be padded like the others. The leading newline ties the match to the start of a line.
    EXPECT_NE(menu.find(L"\n   9  9A.txt\n  10  10A.txt\n   0  scrivo gli alunni a mano\n"),
              std::wstring::npos)
        << menu;
    // rfind with position 0 can match only at the start, so this checks how the menu begins.
    EXPECT_EQ(menu.rfind(L"Classi nella cartella C:\\Scuola\\Classi:\n   1  1A.txt\n", 0), 0U);
}

// The width is the second argument: 2 pads the number 2 to match 12, while 1 adds no padding. Two
// equal entries must give two lines, not be merged.
TEST(Estrazione, RigheConIlNumeroAllineato) {
    EXPECT_EQ(testi::estratti({{L"De Luca Giulia", 2, 0}, {L"Alunno 12", 12, 0}}, 2),
              L"   2  De Luca Giulia\n  12  Alunno 12\n");
    EXPECT_EQ(testi::estratti({{L"Rossi", 1, 0}, {L"Rossi", 1, 0}}, 1),
              L"  1  Rossi\n  1  Rossi\n");
}

// The portable archive's folder in the commands to type, quoted as the
// shell takes it.
TEST(Aiuto, IlPercorsoDellArchivioPerLaShell) {
    struct Caso {
        std::wstring accanto, comando, pagina;
    };
    // No folder gives the bare command, and a plain path stays unquoted. The last path has spaces
    // and an apostrophe: it goes in single quotes, and the apostrophe becomes '\'' (close, escaped
    // quote, reopen), with the backslash doubled for C++.
    for (const Caso& caso : std::vector<Caso>{
             {L"", L"avvia-sorteggio", L"avvia-sorteggio"},
             {L".", L"./avvia-sorteggio", L"./avvia-sorteggio.1"},
             {L"/srv/sorteggio-1.4.0", L"/srv/sorteggio-1.4.0/avvia-sorteggio",
              L"/srv/sorteggio-1.4.0/avvia-sorteggio.1"},
             {L"/home/maria/l'estrazione 3ª", L"'/home/maria/l'\\''estrazione 3ª/avvia-sorteggio'",
              L"'/home/maria/l'\\''estrazione 3ª/avvia-sorteggio.1'"}}) {
        const std::wstring aiuto = testi::aiuto(Sistema::posix, L"Classi", caso.accanto);
        EXPECT_EQ(aiuto.rfind(L"Uso: " + caso.comando + L" [FILE]\n", 0), 0U) << aiuto;
        EXPECT_NE(aiuto.find(L"\n  " + caso.comando + L" --version "), std::wstring::npos) << aiuto;
        const std::wstring guida = L"\nLa guida: man " + caso.pagina + L"\n";
        // Compares the tail, so the guide must be the very last line of the help.
        EXPECT_EQ(aiuto.substr(aiuto.size() - guida.size()), guida) << aiuto;
    }
}

// A number as it is read: "l'11", "l'8", "il 12".
TEST(Numeri, ConLArticolo) {
    // 18, 100 and 1100 show that a leading 1 is not enough for "l'", while 81 and 801 show that a
    // leading 8 is.
    for (const auto& [numero, detto] :
         std::vector<std::pair<std::size_t, std::wstring>>{{1, L"l'1"},
                                                           {8, L"l'8"},
                                                           {11, L"l'11"},
                                                           {12, L"il 12"},
                                                           {18, L"il 18"},
                                                           {81, L"l'81"},
                                                           {100, L"il 100"},
                                                           {801, L"l'801"},
                                                           {1100, L"il 1100"}}) {
        Elenco elenco;
        // With nullopt the pupil has no register number, which selects the shorter of the two
        // sentences.
        elenco.rinumerati.push_back({L"Verdi Ugo", 4, numero, std::nullopt, L""});
        EXPECT_EQ(testi::lasciatoFuori(elenco),
                  L"Verdi\u00A0Ugo, alla riga 4, non ha un numero di registro: qui ha " + detto +
                      L".\n");
    }
    EXPECT_EQ(testi::partecipano({4}), L"Partecipa il numero 4.\n");
    EXPECT_EQ(testi::partecipano({4, 5}), L"Partecipano i numeri 4, 5.\n");
}

// The lines left out, by their lines, and quoted only where each may be.
TEST(Righe, LasciateFuori) {
    using Tipo = Esclusa::Tipo;
    Elenco elenco;
    elenco.escluse = {{Tipo::titolo, 1, L"Classe 2A"},     {Tipo::titolo, 2, std::nullopt},
                      {Tipo::servizio, 30, L"Totale: 24"}, {Tipo::nonAlunno, 31, std::nullopt},
                      {Tipo::ritirato, 7, std::nullopt},   {Tipo::aCapo, 9, std::nullopt}};
    EXPECT_EQ(testi::lasciatoFuori(elenco),
              L"Le righe 1 e 2, sopra gli alunni, sono titoli: restano fuori.\n"
              L"Le righe 30 e 31 non sono alunni: restano fuori.\n"
              L"La riga 7 segna un alunno ritirato o trasferito: resta fuori.\n"
              L"La riga 9 continua il nome della riga sopra, a cui è unita.\n");
    // Without the records that lack text, each group has one quotable line and the quoted form
    // appears.
    elenco.escluse = {{Tipo::titolo, 1, L"Classe 2A"}, {Tipo::servizio, 30, L"Totale: 24"}};
    EXPECT_EQ(testi::lasciatoFuori(elenco),
              L"La riga «Classe 2A», sopra gli alunni, è un titolo: resta fuori.\n"
              L"La riga «Totale: 24» non è un alunno: resta fuori.\n");
}

} // namespace

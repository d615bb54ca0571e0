// Which parts of a file are its classes, as a person reading it would tell.
#include "candidate.h"
#include "unicode.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The parts `testi`, a sheet each, as a workbook of them gives them.
std::vector<Candidata> fogli(const std::vector<std::wstring>& testi) {
    std::vector<Candidata> candidate;
    for (std::size_t k = 0; k < testi.size(); ++k) {
        Candidata candidata;
        candidata.elenco = elencoDi(testi[k]);
        candidata.parte = {Parte::Tipo::foglio, L"Foglio" + std::to_wstring(k + 1), k + 1};
        candidate.push_back(std::move(candidata));
    }
    return candidate;
}

// The names of the sheets that are classes, in their order.
std::vector<std::wstring> classiDi(const std::vector<std::wstring>& testi) {
    const std::vector<Candidata> classi = classiTra(fogli(testi));
    std::vector<std::wstring> nomi(classi.size());
    std::transform(classi.begin(), classi.end(), nomi.begin(),
                   [](const Candidata& classe) { return classe.parte.nome; });
    return nomi;
}

const std::wstring SEI =
    L"Rossi Mario\nBianchi Anna\nVerdi Ugo\nNeri Ida\nGialli Eva\nConti Sara\n";

TEST(Candidate, LeClassiTraIFogli) {
    // A one-line numbered legend reads as no class beside one of six.
    EXPECT_EQ(classiDi({L"1 Assente Giustificato\n", SEI}),
              (std::vector<std::wstring>{L"Foglio2"}));
    // Pupils under a name heading are a class, however few, beside a list
    // that only may be one.
    EXPECT_EQ(classiDi({L"Cognome;Nome\nRossi;Mario\nBianchi;Anna\nVerdi;Ugo\n",
                        SEI + L"Ferri Luca\nGalli Pia\nMori Ada\nSala Teo\n"}),
              (std::vector<std::wstring>{L"Foglio1"}));
    // Where none is sure, a part a third as large as the largest is none.
    EXPECT_EQ(classiDi({SEI + L"Ferri Luca\nGalli Pia\nMori Ada\n", L"Sala Teo\nRiva Lia\n"}),
              (std::vector<std::wstring>{L"Foglio1"}));
    // The class and its copy: one class.
    const std::wstring classe = L"Cognome;Nome\nRossi;Mario\nBianchi;Anna\nVerdi;Ugo\n";
    EXPECT_EQ(classiDi({classe, classe}), (std::vector<std::wstring>{L"Foglio1"}));
    // A sheet of some of the class's pupils, in capitals, is about it.
    EXPECT_EQ(classiDi({classe, L"Cognome;Nome;Interrogazione\nROSSI;MARIO;sì\nVERDI;UGO;no\n"}),
              (std::vector<std::wstring>{L"Foglio1"}));
}

// The blocks of a text: one class where its numbers go on under a title
// of its own, or where only a page's header heads the next block.
TEST(Candidate, IBlocchiDiUnTesto) {
    const std::vector<Candidata> continua = candidateDelTesto(
        L"Classe 3B, prima pagina\n1 Rossi Mario\n2 Bianchi Anna\n\nClasse 3B, seconda pagina\n"
        L"3 Verdi Ugo\n4 Neri Ida\n");
    ASSERT_EQ(continua.size(), 1U);
    EXPECT_EQ(continua.front().elenco.alunni.size(), 4U);
    const std::vector<Candidata> pagine = candidateDelTesto(
        L"Pagina 1 di 2\nRossi Mario\nBianchi Anna\n\nPagina 2 di 2\nVerdi Ugo\nNeri Ida\n");
    ASSERT_EQ(pagine.size(), 1U);
    EXPECT_EQ(pagine.front().elenco.alunni.size(), 4U);
}

} // namespace

// The classes a person finds in the class files that registers, office
// programs and colleagues make (tests/dati/classi, made by its `genera`):
// each file read whole, against FILE.atteso, written from the pupils the
// file was made of.
#include "casi.h"
#include "lettura.h"
#include "unicode.h"
#include "zip_di_prova.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

// What FILE.atteso says of a file.
struct Atteso {
    struct Classe {
        std::string tipo;
        std::wstring nome;
        std::vector<std::wstring> alunni; // "NUMBER NAME"
    };
    std::vector<Classe> classi;
    std::vector<std::wstring> fuori; // "LINE WHY"
    std::string rifiutato;
};

std::vector<std::string> campi(const std::string& riga) {
    std::vector<std::string> risultato;
    std::istringstream testo(riga);
    for (std::string campo; std::getline(testo, campo, '\t');) {
        risultato.push_back(campo);
    }
    if (!riga.empty() && riga.back() == '\t') {
        risultato.emplace_back();
    }
    return risultato;
}

Atteso attesoDi(const std::string& file) {
    Atteso atteso;
    std::istringstream testo(datoDiProva("classi/" + file + ".atteso"));
    for (std::string riga; std::getline(testo, riga);) {
        const std::vector<std::string> c = campi(riga);
        if (c.at(0) == "rifiutato") {
            atteso.rifiutato = c.at(1);
        } else if (c.at(0) == "classe") {
            atteso.classi.push_back({c.at(1), daUtf8Esatto(c.at(2)), {}});
        } else if (c.at(0) == "fuori") {
            atteso.fuori.push_back(daUtf8Esatto(c.at(1) + " " + c.at(2)));
        } else {
            atteso.classi.back().alunni.push_back(daUtf8Esatto(c.at(0) + " " + c.at(1)));
        }
    }
    return atteso;
}

std::string tipoDi(Parte::Tipo tipo) {
    switch (tipo) {
    case Parte::Tipo::foglio:
        return "foglio";
    case Parte::Tipo::tabella:
        return "tabella";
    case Parte::Tipo::blocco:
        return "blocco";
    case Parte::Tipo::tutto:
        break;
    }
    return "tutto";
}

std::wstring perche(Esclusa::Tipo tipo) {
    switch (tipo) {
    case Esclusa::Tipo::titolo:
        return L"titolo";
    case Esclusa::Tipo::intestazione:
        return L"intestazione";
    case Esclusa::Tipo::servizio:
        return L"servizio";
    case Esclusa::Tipo::ritirato:
        return L"ritirato";
    case Esclusa::Tipo::aCapo:
        return L"aCapo";
    case Esclusa::Tipo::nonAlunno:
        break;
    }
    return L"nonAlunno";
}

class FileDiClasse : public ::testing::TestWithParam<std::string> {};

TEST_P(FileDiClasse, LaClasseCheSiIntende) {
    const std::string& file = GetParam();
    const Atteso atteso = attesoDi(file);
    const Lettura lettura =
        letturaDelFile(daUtf8Esatto(file), datoDiProva("classi/" + file),
                       [](std::string_view byte) { return daWindows1252(byte); });
    if (!atteso.rifiutato.empty()) {
        ASSERT_TRUE(lettura.problema);
        EXPECT_EQ(lettura.problema->tipo, ProblemaDiLettura::Tipo::storico);
        EXPECT_EQ(atteso.rifiutato, "storico");
        return;
    }
    ASSERT_FALSE(lettura.problema) << static_cast<int>(lettura.problema->tipo);
    ASSERT_EQ(lettura.classi.size(), atteso.classi.size());
    for (std::size_t k = 0; k < atteso.classi.size(); ++k) {
        const Candidata& classe = lettura.classi[k];
        EXPECT_EQ(tipoDi(classe.parte.tipo), atteso.classi[k].tipo);
        EXPECT_EQ(classe.parte.nome, atteso.classi[k].nome);
        std::vector<std::wstring> alunni(classe.elenco.alunni.size());
        std::transform(classe.elenco.alunni.begin(), classe.elenco.alunni.end(), alunni.begin(),
                       [](const Alunno& alunno) {
                           return std::to_wstring(alunno.numero) + L" " + alunno.nome;
                       });
        EXPECT_EQ(alunni, atteso.classi[k].alunni);
    }
    if (!atteso.fuori.empty()) {
        std::vector<std::wstring> fuori;
        for (const Esclusa& esclusa : lettura.classi.front().elenco.escluse) {
            const std::wstring riga = std::to_wstring(esclusa.riga) + L" " + perche(esclusa.tipo);
            if (std::find(atteso.fuori.begin(), atteso.fuori.end(), riga) != atteso.fuori.end()) {
                fuori.push_back(riga);
            }
        }
        EXPECT_EQ(fuori, atteso.fuori);
    }
}

// Names a case after its file, as GoogleTest takes names.
struct NomeDelFile {
    std::string operator()(const ::testing::TestParamInfo<std::string>& dati) const {
        std::string nome = dati.param;
        std::replace(nome.begin(), nome.end(), '.', '_');
        return nome;
    }
};

INSTANTIATE_TEST_SUITE_P(Registri, FileDiClasse,
                         ::testing::Values("pdf_con_intestazioni.txt", "pdf_una_cella_per_riga.txt",
                                           "pdf_nomi_a_capo.txt", "pdf_intestazione_ripetuta.txt",
                                           "registro_con_menu.html",
                                           "registro_titolo_in_tabella.html",
                                           "intestazione_su_due_righe.html",
                                           "scuola_nella_prima_colonna.csv", "storico.csv"),
                         NomeDelFile());

INSTANTIATE_TEST_SUITE_P(CartelleDiLavoro, FileDiClasse,
                         ::testing::Values("intestazione_su_due_righe.xlsx", "legenda_prima.xlsx",
                                           "tre_classi.xlsx", "registro_dei_voti.ods",
                                           "media_della_classe.xlsx",
                                           "scuola_nella_prima_colonna.ods", "ritirati.xlsx"),
                         NomeDelFile());

} // namespace

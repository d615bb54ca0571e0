// The classes a person finds in the class files that registers, office
// programs and colleagues make (tests/dati/classi, made by its `genera`):
// each file read whole, against FILE.atteso, written from the pupils the
// file was made of.
#include "casi.h"
#include "lettura.h"
#include "nomi_della_classe.h"
#include "unicode.h"
#include "zip_di_prova.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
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

std::wstring nomeDellEsclusa(Esclusa::Tipo tipo) {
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

// Why a file is refused, as FILE.atteso writes it: the kind of the
// problem, and the workbook's or the document's where it has one
// ("illeggibile cifrato"), or what its names are ("nonEUnaClasse orario").
std::string rifiutoScritto(const ProblemaDiLettura& problema) {
    const auto nome = [](const auto& valore) {
        const std::string scritto = ::testing::PrintToString(valore);
        return scritto.substr(scritto.rfind(':') + 1);
    };
    const std::string tipo = nome(problema.tipo);
    if (problema.tipo == ProblemaDiLettura::Tipo::nonEUnaClasse) {
        return tipo + " " + nome(problema.natura);
    }
    return problema.libro == ProblemaDelLibro::nessuno ? tipo : tipo + " " + nome(problema.libro);
}

class FileDiClasse : public ::testing::TestWithParam<std::string> {};

TEST_P(FileDiClasse, LaClasseCheSiIntende) {
    const std::string& file = GetParam();
    const Atteso atteso = attesoDi(file);
    const Lettura lettura =
        letturaDelFile(daUtf8Esatto(file), datoDiProva("classi/" + file),
                       [](std::string_view byte) { return daWindows1252(byte); });
    if (!atteso.rifiutato.empty()) {
        ASSERT_FALSE(lettura) << file << " is read, not refused";
        EXPECT_EQ(rifiutoScritto(lettura.perche()), atteso.rifiutato);
        return;
    }
    ASSERT_EQ(rifiutoDi(lettura), "read");
    ASSERT_EQ(lettura->size(), atteso.classi.size());
    for (std::size_t k = 0; k < atteso.classi.size(); ++k) {
        const Candidata& classe = (*lettura)[k];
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
        for (const Esclusa& esclusa : lettura->front().elenco.escluse) {
            const std::wstring riga =
                std::to_wstring(esclusa.riga) + L" " + nomeDellEsclusa(esclusa.tipo);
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

// The files of tests/dati/classi, as the build found them there, and those
// of them that are what a file is expected to hold.
std::vector<std::string> nellaCartella() {
    std::vector<std::string> nomi;
    std::istringstream elenco(SORTEGGIO_FILE_DI_CLASSE);
    for (std::string nome; std::getline(elenco, nome, '/');) {
        nomi.push_back(nome);
    }
    return nomi;
}

bool attesoDiUnFile(const std::string& nome) {
    const std::string fine = ".atteso";
    return nome.size() > fine.size() &&
           nome.compare(nome.size() - fine.size(), fine.size(), fine) == 0;
}

std::vector<std::string> fileDiClasse() {
    const std::vector<std::string> nomi = nellaCartella();
    std::vector<std::string> file;
    std::copy_if(nomi.begin(), nomi.end(), std::back_inserter(file),
                 [](const std::string& nome) { return !attesoDiUnFile(nome); });
    return file;
}

// A file without what a person finds in it, or that without its file, is
// a case that would silently never run.
TEST(FileDiClasse, OgnunoConIlSuoAtteso) {
    const std::vector<std::string> nomi = nellaCartella();
    const auto inCartella = [&nomi](const std::string& nome) {
        return std::find(nomi.begin(), nomi.end(), nome) != nomi.end();
    };
    for (const std::string& nome : nomi) {
        if (attesoDiUnFile(nome)) {
            EXPECT_TRUE(inCartella(nome.substr(0, nome.size() - 7)))
                << "tests/dati/classi/" << nome << " has no file beside it";
        } else {
            EXPECT_TRUE(inCartella(nome + ".atteso"))
                << "tests/dati/classi/" << nome << " has no .atteso";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Classi, FileDiClasse, ::testing::ValuesIn(fileDiClasse()), NomeDelFile());

} // namespace

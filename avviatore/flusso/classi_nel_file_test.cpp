// Files whose class is among much else, as registers, office programs and
// colleagues make them (tests/dati/classi): what the teacher sees of what
// was left out; and a file of more than one class, which the teacher
// chooses from.
#include "casi.h"
#include "corsa.h"
#include "dialogo.h"
#include "zip_di_prova.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

const std::vector<std::size_t> PRIMI_DIECI = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

// The file `nome` of tests/dati/classi, dropped on the launcher as
// C:\Classi\NAME, the teacher answering `righe`.
std::function<void(Finta&)> conIlFile(const std::string& nome,
                                      const std::vector<std::wstring>& righe) {
    return [nome, righe](Finta& f) {
        f.aggiungiFile(L"C:\\Classi\\" + std::wstring(nome.begin(), nome.end()),
                       datoDiProva("classi/" + nome));
        f.righe.assign(righe.begin(), righe.end());
        f.estrae({3, 9});
        f.tasti.push_back(ESC);
    };
}

INSTANTIATE_TEST_SUITE_P(
    ClassiNelFile, Avvio,
    ::testing::Values(
        // A sheet a class: the teacher chooses one, a number at a time.
        windows("un_foglio_per_classe", {L"C:\\Classi\\tre_classi.xlsx"},
                conIlFile("tre_classi.xlsx", {L"4", L"0", L"2", L"", L"1-10"}), 0,
                {ingressoDi(PRIMI_DIECI)}),
        // Lines copied from a register's PDF: each page's header, heading
        // and footer, and the signature, left out by their lines.
        windows("copiato_dal_pdf", {L"C:\\Classi\\pdf_con_intestazioni.txt"},
                conIlFile("pdf_con_intestazioni.txt", {L"", L"1-10"}), 0,
                {ingressoDi(PRIMI_DIECI)}),
        windows("nomi_a_capo", {L"C:\\Classi\\pdf_nomi_a_capo.txt"},
                conIlFile("pdf_nomi_a_capo.txt", {L"", L"1-10"}), 0, {ingressoDi(PRIMI_DIECI)}),
        windows("una_cella_per_riga", {L"C:\\Classi\\pdf_una_cella_per_riga.txt"},
                conIlFile("pdf_una_cella_per_riga.txt", {L"", L"1-10"}), 0,
                {ingressoDi(PRIMI_DIECI)}),
        // Withdrawn and moved, said by their lines, not by their names.
        windows("ritirati", {L"C:\\Classi\\ritirati.xlsx"},
                conIlFile("ritirati.xlsx", {L"", L"1-4 6-9 11 12"}), 0,
                {ingressoDi({1, 2, 3, 4, 6, 7, 8, 9, 11, 12})}),
        // The pupils' tax codes, birth dates and phones, after a column of
        // the school, never shown.
        windows("scuola_nella_prima_colonna", {L"C:\\Classi\\scuola_nella_prima_colonna.csv"},
                conIlFile("scuola_nella_prima_colonna.csv", {L"", L"1-10"}), 0,
                {ingressoDi(PRIMI_DIECI)}),
        windows("media_della_classe", {L"C:\\Classi\\media_della_classe.xlsx"},
                conIlFile("media_della_classe.xlsx", {L"", L"1-10"}), 0, {ingressoDi(PRIMI_DIECI)}),
        rifiutato("il_proprio_storico", L"C:\\Classi\\Estrazioni\\3B.csv",
                  datoDiProva("classi/storico.csv")),
        // Names that are no class's: a timetable, a form's answers, a guide.
        rifiutato("un_orario", L"C:\\Classi\\orario.xlsx", datoDiProva("classi/orario.xlsx")),
        rifiutato("un_modulo", L"C:\\Classi\\risposte.csv",
                  datoDiProva("classi/risposte_del_modulo.csv")),
        rifiutato("la_guida", L"C:\\Classi\\LEGGIMI.txt", datoDiProva("classi/la_guida.txt")),
        // Given with <, nobody is there to choose.
        linux(
            "tre_classi_dall_ingresso", {},
            [](Finta& f) { f.rediretto = datoDiProva("classi/tre_classi.xlsx"); },
            ERRORE_DELL_AVVIATORE)),
    NomeDelCaso());

} // namespace

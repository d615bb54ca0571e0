/*
 * Builds what the teacher reads during a draw: the class, the questions on who is absent and who
 * takes part, the state of the round, the trouble with the record and the drawn pupils, small or
 * in block letters. The functions return text and hold no state, so the caller decides the order
 * and does the asking. Lists of register numbers pass through intervalli, and refusals by the
 * system through motivo. Where a count changes the grammar, the singular and the plural are both
 * written here. Only estrattiInGrande can decline to give a text for lack of room, and
 * rispostaSbagliata gives none when it finds no mistake.
 */
#include "frasi.h"
#include "impaginazione.h"
#include "lettere.h"
#include "normale.h"
#include "risposte.h"
#include "testi.h"
#include "unicode.h"

#include <algorithm>

namespace testi {

using namespace frasi;

std::wstring nessunAlunno() {
    return L"\nNell'elenco non c'è nessun alunno: nessuno da estrarre.\n";
}

// Pads the numbers to a common width, so that the names start in the same place within a column,
// then hands the entries to inColonne to fit the window.
std::wstring classe(const std::vector<Alunno>& alunni, std::size_t colonne) {
    const std::size_t larghezza = cifreDeiNumeri(alunni);
    std::vector<std::wstring> voci(alunni.size());
    std::transform(alunni.begin(), alunni.end(), voci.begin(), [&](const Alunno& alunno) {
        return numerato(alunno.numero, larghezza) + alunno.nome;
    });
    const std::wstring quanti =
        alunni.size() == 1 ? L"un alunno" : std::to_wstring(alunni.size()) + L" alunni";
    std::wstring testo = L"\nLa classe ha " + quanti + L":\n" + inColonne(voci, colonne);
    // Pupils with the same name can be told apart only by number, so each such group gets a line
    // of its own under the columns. A group must hold at least one pupil, as its name is taken
    // from the first.
    for (const std::vector<Alunno>& gruppo : omonimi(alunni)) {
        std::vector<std::wstring> numeri(gruppo.size());
        std::transform(gruppo.begin(), gruppo.end(), numeri.begin(),
                       [](const Alunno& alunno) { return std::to_wstring(alunno.numero); });
        testo += L"Hanno lo stesso nome, " + senzaACapo(gruppo.front().nome) + L", i numeri " +
                 uniti(numeri) + L".\n";
    }
    return testo + L"\n";
}

std::wstring domandaAssenti() {
    return L"Chi è assente? Scrivete i numeri (come 3 7 12-14), o solo Invio se nessuno.\n"
           L"Assenti: ";
}

std::wstring ancoraAssenti() {
    return L"Assenti: ";
}

// Needs at least one number: intervalli gives an empty text for none, and the sentence would name
// nobody.
std::wstring assenti(const std::vector<std::size_t>& numeri) {
    return (numeri.size() == 1 ? L"È assente il numero " : L"Sono assenti i numeri ") +
           intervalli(numeri) + L".\n";
}

std::wstring tuttiAssenti() {
    return L"Sono tutti assenti: nessuno da estrarre.\n";
}

// MAX is already text, so it is joined in without a conversion, and the limit in the question, in
// the sample range and in the random choice stays the same.
std::wstring domandaChiPartecipa(std::size_t presenti) {
    return L"\nCi sono " + std::to_wstring(presenti) + L" presenti, ma il programma estrae tra " +
           MAX + L" al massimo: scrivete i numeri di chi partecipa (come 1-" + MAX +
           L"), o solo Invio perché il caso ne scelga " + MAX + L".\nChi partecipa? ";
}

std::wstring ancoraChiPartecipa() {
    return L"Chi partecipa? ";
}

std::wstring partecipano(const std::vector<std::size_t>& numeri) {
    return (numeri.size() == 1 ? L"Partecipa il numero " : L"Partecipano i numeri ") +
           intervalli(numeri) + L".\n";
}

// Reports one mistake at a time, the word before the number: "3 Bianchi" is answered with
// «Bianchi». An answer that names nobody is no mistake here, since a bare Invio is a valid reply
// to the questions; whoever needs at least one number must check for it.
std::optional<std::wstring> rispostaSbagliata(const Risposta& risposta) {
    if (risposta.nonNumero) {
        return tra(*risposta.nonNumero) +
               L" non è un numero: scrivete i numeri degli alunni, come 3 7 12-14.\n";
    }
    // Tests whether a number is present, not its value, so a typed 0 is reported too.
    if (risposta.fuori) {
        return L"Nell'elenco non c'è il numero " + std::to_wstring(*risposta.fuori) + L".\n";
    }
    return std::nullopt;
}

std::wstring troppiScelti(std::size_t scelti) {
    return L"Ne avete scelti " + std::to_wstring(scelti) + L": al massimo " + MAX + L".\n";
}

std::wstring partecipanoACaso(const std::vector<std::size_t>& numeri) {
    return L"Scelti a caso, partecipano i numeri " + intervalli(numeri) + L".\n";
}

std::wstring nessunCaso() {
    return L"Il sistema non dà numeri a caso con cui sceglierli: scrivete voi i numeri di chi "
           L"partecipa.\n";
}

std::wstring nessunoScelto() {
    return L"Scrivete i numeri di almeno un alunno presente.\n";
}

std::wstring estrazione() {
    return L"\nEstratti:\n";
}

// Written in the plural only; for a single pupil left, restaSolo is the title to use.
std::wstring giro(std::size_t rimasti) {
    return L"\nEstratti tra chi non è ancora uscito (" + std::to_wstring(rimasti) + L" alunni):\n";
}

std::wstring restaSolo() {
    return L"\nResta solo chi non è ancora uscito:\n";
}

// The absent passed in are those not yet drawn. With none the round has truly covered everyone;
// otherwise the text says that only those present were drawn, and names who is still owed a turn.
std::wstring giroDaCapo(const std::vector<std::size_t>& assenti) {
    if (assenti.empty()) {
        return L"\nSono usciti tutti: si ricomincia da capo.\n";
    }
    return L"\nSono usciti tutti i presenti: si ricomincia da capo. " +
           std::wstring(assenti.size() == 1
                            ? L"L'assente che non è ancora uscito, il numero "
                            : L"Gli assenti che non sono ancora usciti, i numeri ") +
           intervalli(assenti) + (assenti.size() == 1 ? L", resta" : L", restano") +
           L" nel giro per un altro giorno.\n";
}

std::wstring nonAncoraUsciti(const std::vector<Alunno>& alunni, std::size_t colonne) {
    // The width comes from the pupils left, not from the whole class, so once only numbers below
    // 10 remain they take a single digit.
    const std::size_t larghezza = cifreDeiNumeri(alunni);
    std::vector<std::wstring> voci(alunni.size());
    std::transform(alunni.begin(), alunni.end(), voci.begin(), [&](const Alunno& alunno) {
        return numerato(alunno.numero, larghezza) + alunno.nome;
    });
    return L"\nNon sono ancora usciti " + std::to_wstring(alunni.size()) + L" alunni:\n" +
           inColonne(voci, colonne);
}

std::wstring domandaChiPartecipaAlGiro(std::size_t rimasti) {
    return L"Il programma estrae tra " + MAX +
           L" al massimo: scrivete i numeri di chi partecipa "
           L"tra questi " +
           std::to_wstring(rimasti) + L", o solo Invio perché il caso ne scelga " + MAX +
           L".\nChi partecipa? ";
}

// The notice of a changed list goes first because it explains the count that follows. With 1, 2, 3
// and 7 drawn out of 24 the sentence ends "4 alunni su 24: 1-3, 7."
std::wstring giroInCorso(const std::vector<std::size_t>& usciti, std::size_t alunni,
                         bool cambiato) {
    std::wstring testo = cambiato ? L"L'elenco della classe è cambiato dall'ultima volta: nel "
                                    L"giro restano gli alunni già usciti che ci sono ancora.\n"
                                  : L"";
    testo += usciti.size() == 1 ? L"Nel giro di questa classe è già uscito un alunno su "
                                : L"Nel giro di questa classe sono già usciti " +
                                      std::to_wstring(usciti.size()) + L" alunni su ";
    return testo + std::to_wstring(alunni) + L": " + intervalli(usciti) + L".\n";
}

std::wstring domandaGiro() {
    return L"Invio continua il giro, N ne comincia uno nuovo: ";
}

std::wstring ancoraGiro() {
    return L"Premete N per un giro nuovo, o Invio per continuare: ";
}

std::wstring giroNuovo() {
    return L"Si comincia un giro nuovo.\n";
}

// Joins two independent facts: whether the file could be moved aside, and whether any drawn pupils
// were read from it. The path is read only in the branch where it is present.
std::wstring giroRovinato(const std::optional<std::wstring>& messoDaParte, std::size_t usciti) {
    std::wstring testo = L"Il file del giro di questa classe è rovinato";
    testo += messoDaParte ? L": l'ho messo da parte, così com'è, in " + *messoDaParte + L"."
                          : L", e non riesco a metterlo da parte: lo lascio com'è, e oggi il "
                            L"giro non si tiene.";
    testo += usciti == 0 ? L" Ne comincia uno nuovo.\n"
                         : L" Il giro va avanti con gli alunni usciti che vi si leggono.\n";
    return testo;
}

std::wstring giroPiuNuovo(Sistema sistema) {
    return L"Il giro di questa classe è tenuto da una versione più nuova di " + avviatore(sistema) +
           L": lo lascio com'è, e le estrazioni di oggi non vi entrano.\n";
}

std::wstring attesaDelGiro() {
    return L"Un'altra finestra sta usando il giro di questa classe: aspetto che finisca.\n";
}

std::wstring giroOccupato() {
    return L"L'altra finestra non lascia il giro di questa classe: questa estrazione non vi "
           L"entra, ma è scritta tra le estrazioni.\n";
}

std::wstring giroNonSalvato(const Guasto& guasto) {
    return L"Non riesco a tenere il giro di questa classe per la prossima volta: " +
           motivo(guasto) + L".\n";
}

std::wstring storicoNonScritto(const std::wstring& file, const Guasto& guasto) {
    return L"Non riesco a scrivere le estrazioni in " + inUnaRiga(file) + L": " + motivo(guasto) +
           L". Le tengo da parte, e riprovo a ogni estrazione.\n";
}

std::wstring storicoDiNuovoScritto(const std::wstring& file) {
    return L"Ora le estrazioni sono scritte in " + inUnaRiga(file) +
           L", anche quelle tenute da parte.\n";
}

std::wstring storicoRipreso(const std::wstring& file) {
    return L"Ho scritto in " + inUnaRiga(file) +
           L" le estrazioni tenute da parte dall'ultima volta, che non si erano potute scrivere.\n";
}

// The one flag una keeps the verb, the pronoun and the article in agreement across the sentence.
// It expects at least one row, as 0 would be worded as a plural.
std::wstring storicoInAttesa(const std::wstring& file, std::size_t righe) {
    const bool una = righe == 1;
    return (una ? L"\nL'ultima estrazione non è scritta in "
                : L"\nLe ultime " + std::to_wstring(righe) + L" estrazioni non sono scritte in ") +
           inUnaRiga(file) + (una ? L": la tengo" : L": le tengo") +
           L" da parte con il giro della classe, e " + (una ? L"la" : L"le") +
           L" scrivo la prossima volta che aprite questa classe, se si potrà.\n";
}

// Last chance to see these draws, so the rows are printed in full instead of being counted as
// storicoInAttesa does.
std::wstring storicoPerso(const std::wstring& file, const std::vector<std::string>& righe) {
    std::wstring testo = L"\nNon sono riuscito né a scrivere in " + inUnaRiga(file) +
                         L" né a tenere da parte queste estrazioni, che chiudendo si perdono: "
                         L"annotatele.\n";
    for (const std::string& riga : righe) {
        // The record's row as the teacher reads it: its fields between
        // blanks, but the draw's identity, its last.
        const std::string senzaFine = riga.substr(0, riga.find('\r'));
        // Drops what follows the last semicolon: "a;b;c\r\n" is shown as "a b". Where a row has no
        // carriage return or no semicolon, the search gives npos and substr keeps everything.
        // Cutting before decoding cannot split a character, because in UTF-8 a semicolon byte is
        // never part of a longer sequence.
        std::wstring testoDellaRiga = daUtf8Esatto(senzaFine.substr(0, senzaFine.rfind(';')));
        std::replace(testoDellaRiga.begin(), testoDellaRiga.end(), L';', L' ');
        testo += L"  " + testoDellaRiga + L"\n";
    }
    return testo;
}

// The width comes from the caller instead of being measured here, so draws shown one after another
// can line up even when their numbers differ in length.
std::wstring estratti(const std::vector<Alunno>& estratti, std::size_t larghezza) {
    std::wstring righe;
    for (const Alunno& alunno : estratti) {
        righe += numerato(alunno.numero, larghezza) + alunno.nome + L"\n";
    }
    return righe;
}

std::wstring dueVolte() {
    return L"Lo stesso alunno è stato estratto due volte.\n";
}

// Ends without a line end, unlike most sentences here, so the cursor stays on the line of the
// keys.
std::wstring tasti() {
    return L"\nN estrae di nuovo, R estrae tra chi non è ancora uscito, G nomi grandi o piccoli, "
           L"Esc chiude.";
}

// Works in two passes: the first enlarges each pupil and measures the result, the second writes
// it. Nothing is written until the whole is known to fit, so the caller gets either every pupil or
// nothing.
std::optional<std::wstring> estrattiInGrande(const std::vector<Alunno>& estratti,
                                             std::size_t colonne, std::size_t righe) {
    // A blank row between pupils, which sets them apart where the window
    // holds it, and must where the marks of the next would touch the one
    // above; all of them centred together, their numbers in one column.
    std::vector<std::vector<std::wstring>> alunni;
    // The widest row of all, the rows the letters themselves take, and the separating rows that
    // cannot be given up.
    std::size_t larga = 0;
    std::size_t usate = 0;
    std::size_t necessarie = 0;
    for (const Alunno& alunno : estratti) {
        std::optional<std::vector<std::wstring>> grande =
            inGrande(std::to_wstring(alunno.numero), inNfc(alunno.nome), colonne);
        // One pupil who does not fit in the columns gives up the whole view, since showing only
        // some of those drawn would mislead.
        if (!grande) {
            return std::nullopt;
        }
        for (const std::wstring& riga : *grande) {
            larga = std::max(larga, riga.size());
        }
        usate += grande->size();
        // Must run before the push_back and the move: alunni is still empty for the first pupil,
        // who has nobody above, and grande can still be read. A top row that is not empty has
        // marks in it, which need a blank row over them.
        necessarie += !alunni.empty() && !grande->front().empty() ? 1U : 0U;
        alunni.push_back(std::move(*grande));
    }
    // Two pupils of 7 rows each need 15 rows to be spaced. With 14 they are not, and they fit only
    // if the second has an empty top row.
    const bool spaziati = usate + alunni.size() - 1 <= righe;
    if (usate + (spaziati ? alunni.size() - 1 : necessarie) > righe) {
        return std::nullopt;
    }
    // The min keeps the unsigned subtraction from wrapping if a row were wider than the window.
    // With 80 columns and a widest row of 61 the margin is 9, the same for everyone, so the
    // numbers stay in one column.
    const std::wstring margine((colonne - std::min(larga, colonne)) / 2, L' ');
    std::wstring testo;
    for (std::size_t k = 0; k < alunni.size(); ++k) {
        // Has to match the count in necessarie: an extra row added here but not counted there
        // would push the text past righe.
        if (k > 0 && (spaziati || !alunni[k].front().empty())) {
            testo += L"\n";
        }
        for (const std::wstring& riga : alunni[k]) {
            // Empty rows get no margin, so they carry no trailing blanks.
            testo += (riga.empty() ? L"" : margine + riga) + L"\n";
        }
    }
    return testo;
}

std::wstring ingrandite() {
    return L"Ingrandite la finestra per vedere i nomi in grande.\n";
}

std::wstring vistaNonTenuta(const Guasto& guasto) {
    return L"Non riesco a tenere questa scelta per la prossima volta: " + motivo(guasto) + L".\n";
}

} // namespace testi

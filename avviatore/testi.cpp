#include "testi.h"

#include "regole.h"
#include "testo.h"

#include <cstdio>

namespace testi {

namespace {

// How a file reaches the launcher: dropped on it, or named after it.
std::wstring comeDareIlFile(Sistema sistema) {
    return sistema == Sistema::windows ? L"Trascinate sopra Avvia sorteggio il file"
                                       : L"Date ad avvia-sorteggio il file";
}

// How a list is saved from the spreadsheet that the system's teachers use.
std::wstring comeSalvare(Sistema sistema) {
    if (sistema == Sistema::windows) {
        return L"Da Excel, un elenco si salva così: \"File\", \"Salva con nome\", e come tipo "
               L"\"CSV UTF-8 (delimitato da virgole)\".\nTrascinate poi sopra Avvia sorteggio il "
               L"file .csv.";
    }
    return L"Da LibreOffice Calc, un elenco si salva così: \"File\", \"Salva con nome\", e come "
           L"tipo \"Testo CSV\".\nDate poi ad avvia-sorteggio il file .csv.";
}

std::wstring esadecimale(std::uint32_t codice) {
    wchar_t testo[16];
    std::swprintf(testo, sizeof testo / sizeof testo[0], L"0x%08lX",
                  static_cast<unsigned long>(codice));
    return testo;
}

const std::wstring MAX = std::to_wstring(regole::MAX);

} // namespace

std::wstring programma(Sistema sistema) {
    return sistema == Sistema::windows ? L"sorteggio.exe" : L"sorteggio";
}

std::wstring tra(const std::wstring& nome) {
    return L"\u00AB" + nome + L"\u00BB";
}

std::wstring motivo(const Guasto& guasto) {
    switch (guasto.tipo) {
    case Guasto::Tipo::nonEsiste:
        return L"non esiste (forse è stato spostato o rinominato)";
    case Guasto::Tipo::cartellaNonEsiste:
        return L"la sua cartella non esiste";
    case Guasto::Tipo::accessoNegato:
        return L"accesso negato";
    case Guasto::Tipo::inUso:
        return L"è aperto in un altro programma, che non lo lascia leggere: chiudetelo e riprovate";
    case Guasto::Tipo::cartella:
        return L"è una cartella";
    case Guasto::Tipo::nonEseguibile:
        return L"non è un programma che il sistema sappia avviare";
    case Guasto::Tipo::incompleto:
        return L"si è potuto leggere solo in parte: riprovate";
    case Guasto::Tipo::altro:
        break;
    }
    return guasto.sistema;
}

std::wstring chiudi() {
    return L"\nPremete un tasto per chiudere la finestra.";
}

std::wstring mancaIlProgramma(Sistema sistema) {
    if (sistema == Sistema::windows) {
        return L"Manca sorteggio.exe, che fa l'estrazione, nella cartella «programma» accanto ad "
               L"Avvia sorteggio.\n"
               L"Se avete aperto lo zip con un doppio clic, estraetelo prima: clic destro sul file "
               L"zip, \"Estrai tutto...\", \"Estrai\"; poi, nella cartella estratta, aprite di "
               L"nuovo Avvia sorteggio.";
    }
    return L"Manca sorteggio, che fa l'estrazione, nella cartella di avvia-sorteggio.\n"
           L"Estraete di nuovo l'archivio, o installate di nuovo il pacchetto.";
}

std::wstring troppoInProfondita() {
    return L"\nWindows non riesce ad avviare sorteggio.exe da una cartella così in profondità.\n"
           L"Spostate la cartella di Avvia sorteggio più in alto, per esempio sul Desktop, e "
           L"riprovate.";
}

std::wstring troppiFile(std::size_t quanti, Sistema sistema) {
    if (sistema == Sistema::windows) {
        return L"Avete trascinato " + std::to_wstring(quanti) +
               L" file sopra Avvia sorteggio: trascinatene uno solo, quello della classe.";
    }
    return L"Avete dato " + std::to_wstring(quanti) +
           L" file ad avvia-sorteggio: datene uno solo, quello della classe.";
}

std::wstring unaCartella(const std::wstring& nome, Sistema sistema) {
    return tra(nome) + L" è una cartella. " + comeDareIlFile(sistema) +
           L" di una classe (.txt o .csv).";
}

std::wstring nonSiApre(const std::wstring& nome, const Guasto& guasto) {
    return L"Il file " + tra(nome) + L" non si può aprire: " + motivo(guasto) + L".";
}

std::wstring troppoGrande(const std::wstring& nome) {
    return L"Il file " + tra(nome) + L" è troppo grande per essere l'elenco di una classe.";
}

std::wstring nonEUnElenco(const std::wstring& nome, Formato formato, Sistema sistema) {
    std::wstring testo = L"Il file " + tra(nome);
    switch (formato) {
    case Formato::zip:
        testo += L" non è un elenco ma un documento di Excel, di Word o di LibreOffice (.xlsx, "
                 L".docx, .ods).";
        break;
    case Formato::ole:
        testo += L" non è un elenco ma un documento di Excel o di Word (.xls, .doc).";
        break;
    case Formato::pdf:
        testo += L" non è un elenco ma un PDF.";
        break;
    case Formato::binario:
    case Formato::testo:
        testo += L" non è un elenco: non contiene testo.";
        break;
    }
    return testo + L"\n" + comeSalvare(sistema);
}

std::wstring elenco(const std::wstring& nome) {
    return L"Elenco: " + nome + L"\n";
}

std::wstring intestazione(const std::wstring& riga) {
    return L"La prima riga, " + tra(riga) + L", è l'intestazione delle colonne: non è un alunno.\n";
}

std::wstring quanti(std::size_t alunni) {
    if (alunni > static_cast<std::size_t>(regole::MAX)) {
        return L"Attenzione: l'elenco ha " + std::to_wstring(alunni) +
               L" alunni, ma il programma ne legge al massimo " + MAX +
               L": l'estrazione è tra i primi " + MAX + L".\n";
    }
    if (alunni == 1) {
        return L"Nell'elenco c'è un alunno.\n";
    }
    if (alunni > 1) {
        return L"Nell'elenco ci sono " + std::to_wstring(alunni) + L" alunni.\n";
    }
    return L"";
}

std::wstring cartellaCreata(const std::wstring& cartella) {
    return L"Per i file delle classi ho creato la cartella " + cartella + L".\n\n";
}

std::wstring senzaDocumenti(const Guasto& guasto) {
    return L"Non trovo la vostra cartella Documenti, dove tenere i file delle classi: " +
           motivo(guasto) + L".\n\n";
}

std::wstring cartellaImpossibile(const std::wstring& cartella, const Guasto& guasto) {
    return L"Non riesco a creare la cartella " + cartella + L" per i file delle classi: " +
           motivo(guasto) + L".\n\n";
}

std::wstring cartellaVuota(const std::wstring& cartella) {
    return L"Per scegliere una classe da un menu, mettete i file delle classi (.txt o .csv) nella "
           L"cartella " +
           cartella + L".\n\n";
}

std::wstring menu(const std::vector<std::wstring>& classi, const std::wstring& cartella) {
    const std::size_t larghezza = cifre(classi.size());
    std::wstring testo = L"Classi nella cartella " + cartella + L":\n";
    for (std::size_t k = 0; k < classi.size(); ++k) {
        testo += numerato(k + 1, larghezza) + classi[k] + L"\n";
    }
    return testo + numerato(0, larghezza) +
           L"scrivo gli alunni a mano\n\nQuale classe? Scrivete il numero e premete Invio: ";
}

std::wstring sceltaSbagliata(std::size_t classi) {
    return L"Scrivete un numero da 0 a " + std::to_wstring(classi) + L" e premete Invio: ";
}

std::wstring comeScrivere() {
    return L"Scrivete gli alunni uno per riga, come volete vederli estratti (per esempio De Luca "
           L"Giulia), e Invio dopo ciascuno.\n" +
           largo(regole::FINE_ELENCO) + L" finisce l'elenco, che tiene al massimo " + MAX +
           L" alunni.\n";
}

std::wstring elencoPieno() {
    return L"L'elenco è pieno: " + MAX + L" alunni, quanti il programma ne legge.\n";
}

std::wstring nessunAlunno() {
    return L"\nNell'elenco non c'è nessun alunno: nessuno da estrarre.\n";
}

std::wstring estratti(const std::vector<std::wstring>& alunni,
                      const std::vector<std::size_t>& numeri) {
    const std::size_t larghezza = cifre(alunni.size());
    std::wstring righe = L"\nEstratti:\n";
    for (const std::size_t numero : numeri) {
        righe += numerato(numero, larghezza) + alunni.at(numero - 1) + L"\n";
    }
    return righe;
}

std::wstring ancora() {
    return L"\nPremete N per estrarre di nuovo, un altro tasto per chiudere la finestra.";
}

std::wstring nonParte(const Guasto& guasto, Sistema sistema) {
    return L"\nNon riesco ad avviare " + programma(sistema) + L": " + motivo(guasto) + L".";
}

std::wstring anomalo(const Esecuzione& esecuzione, Sistema sistema) {
    const std::wstring codice = esecuzione.segnale != 0
                                    ? L"segnale " + std::to_wstring(esecuzione.segnale)
                                    : L"codice " + esadecimale(esecuzione.stato);
    return L"\n" + programma(sistema) + L" si è fermato in modo anomalo (" + codice +
           L"): nessuno è stato estratto.";
}

} // namespace testi

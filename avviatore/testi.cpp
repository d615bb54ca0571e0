#include "testi.h"

#include "regole.h"
#include "testo.h"

#include <algorithm>
#include <cstdio>

namespace testi {

namespace {

const std::wstring MAX = std::to_wstring(regole::MAX);

std::wstring avviatore(Sistema sistema) {
    return sistema == Sistema::windows ? L"Avvia sorteggio" : L"avvia-sorteggio";
}

// How a file reaches the launcher: dropped on it, or named after it.
std::wstring comeDareIlFile(Sistema sistema) {
    return sistema == Sistema::windows ? L"Trascinate sopra Avvia sorteggio il file"
                                       : L"Date ad avvia-sorteggio il file";
}

// A file as the sentences about it begin: "Il file «3B.txt»", or, for
// standard input, the file given with <.
std::wstring ilFile(const std::wstring& nome) {
    return nome.empty() ? L"Il file dato con <" : L"Il file " + tra(nome);
}

// What mends a program that is missing or broken.
std::wstring rimedio(Sistema sistema) {
    return sistema == Sistema::windows
               ? L"estraete di nuovo lo zip, o, se il programma è installato, chiedete al tecnico "
                 L"di installarlo di nuovo"
               : L"estraete di nuovo l'archivio, o installate di nuovo il pacchetto";
}

// Names one after the other: "Cognome", "Cognome e Nome", "A, B e C".
std::wstring uniti(const std::vector<std::wstring>& nomi) {
    std::wstring testo;
    for (std::size_t k = 0; k < nomi.size(); ++k) {
        testo += (k == 0 ? L"" : k + 1 == nomi.size() ? L" e " : L", ") + nomi[k];
    }
    return testo;
}

std::vector<std::wstring> citati(const std::vector<std::wstring>& nomi) {
    std::vector<std::wstring> testi(nomi.size());
    std::transform(nomi.begin(), nomi.end(), testi.begin(), tra);
    return testi;
}

std::wstring esadecimale(std::uint32_t codice) {
    wchar_t testo[16];
    std::swprintf(testo, sizeof testo / sizeof testo[0], L"0x%08lX",
                  static_cast<unsigned long>(codice));
    return testo;
}

// The program that saves a kind of workbook, as the advice names it.
std::wstring programmaDi(Formato formato) {
    return formato == Formato::calc || formato == Formato::calcPiatto ? L"LibreOffice Calc"
                                                                      : L"Excel";
}

// The whole advice for a file of a kind that is no list: how to save a
// list from the program that made it.
std::wstring comeSalvare(Formato formato, Sistema sistema) {
    std::wstring consiglio;
    switch (formato) {
    case Formato::excelVecchio:
        consiglio = L"Da Excel, salvatelo così: \"File\", \"Salva con nome\", e come tipo "
                    L"\"Cartella di lavoro di Excel (*.xlsx)\"; da LibreOffice Calc, come "
                    L"\"Foglio elettronico ODF (.ods)\".\n";
        break;
    case Formato::protetto:
        consiglio = L"Apritelo con il programma che l'ha creato, togliete la password e salvatelo "
                    L"di nuovo.\n";
        break;
    case Formato::finto:
        consiglio = L"Forse è danneggiato, o è un file di un altro tipo a cui è stato cambiato "
                    L"nome: salvatelo di nuovo dal programma che l'ha creato.\n";
        break;
    case Formato::excel:
    case Formato::calc:
    case Formato::calcPiatto:
        consiglio = L"Apritelo con " + programmaDi(formato) + L" e salvatelo di nuovo.\n";
        break;
    case Formato::word:
        consiglio = L"Salvatelo come testo: da Word con \"File\", \"Salva con nome\" e come tipo "
                    L"\"Testo normale\"; da WordPad come \"Documento di testo\"; da LibreOffice "
                    L"Writer come \"Testo\".\n";
        break;
    case Formato::pagina:
        consiglio = L"Dal registro elettronico, esportate l'elenco della classe come foglio di "
                    L"Excel o come CSV.\n";
        break;
    case Formato::pdf:
        consiglio =
            L"Copiate i nomi in un file di testo, un alunno per riga, o esportate dal "
            L"registro elettronico l'elenco della classe come foglio di Excel o come CSV.\n";
        break;
    case Formato::ufficio:
    case Formato::binario:
    case Formato::testo:
        consiglio = sistema == Sistema::windows
                        ? L"Un elenco è un file di testo del Blocco note, o una cartella di "
                          L"lavoro di Excel o di LibreOffice (.xlsx, .ods).\n"
                        : L"Un elenco è un file di testo, come lo salva un editor di testo, o un "
                          L"foglio di LibreOffice Calc o di Excel (.ods, .xlsx).\n";
        break;
    }
    return consiglio + comeDareIlFile(sistema) + L" salvato.";
}

// The same advice, in the few words of a line of the menu.
std::wstring inBreve(const std::wstring& nome) {
    switch (formatoDelNome(nome).value_or(Formato::binario)) {
    case Formato::excelVecchio:
        return L"da Excel, salvatelo come \"Cartella di lavoro di Excel\" (.xlsx)";
    case Formato::word:
        return L"salvatelo come testo (\"Testo normale\")";
    case Formato::pagina:
        return L"esportate dal registro l'elenco come foglio di Excel";
    case Formato::pdf:
        return L"copiate i nomi in un file di testo";
    case Formato::excel:
    case Formato::calc:
    case Formato::calcPiatto:
    case Formato::protetto:
    case Formato::finto:
    case Formato::ufficio:
    case Formato::binario:
    case Formato::testo:
        break;
    }
    return L"non è un elenco (.txt, .csv, .xlsx, .ods)";
}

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
        return L"è aperto in un altro programma, che non lo lascia usare: chiudetelo e riprovate";
    case Guasto::Tipo::cartella:
        return L"è una cartella";
    case Guasto::Tipo::nonRegolare:
        return L"non è un file, ma un dispositivo o il canale di un altro programma";
    case Guasto::Tipo::nonEseguibile:
        return L"non è un programma che il sistema sappia avviare";
    case Guasto::Tipo::incompleto:
        return L"si è potuto leggere solo in parte: riprovate";
    case Guasto::Tipo::senzaCasa:
        return L"la variabile HOME non dice quale sia la vostra cartella personale";
    case Guasto::Tipo::altro:
        break;
    }
    // The system's words end in a period or a line end, and may name the
    // file as "%1", which they cannot fill in.
    std::wstring parole = guasto.sistema;
    for (std::size_t k = parole.find(L'%'); k != std::wstring::npos; k = parole.find(L'%', k)) {
        if (k + 1 < parole.size() && cifra(parole[k + 1]) && parole[k + 1] != L'0') {
            parole.replace(k, 2, L"il file");
        } else {
            ++k;
        }
    }
    parole.erase(std::min(parole.find_last_not_of(L" .\r\n") + 1, parole.size()));
    return guasto.codice == 0 ? parole
                              : parole + L" (errore " + std::to_wstring(guasto.codice) + L")";
}

std::wstring chiudi() {
    return L"\nPremete un tasto per chiudere la finestra.";
}

std::wstring aiuto(Sistema sistema, const std::wstring& classi) {
    const std::wstring comando =
        sistema == Sistema::windows ? L"\"Avvia sorteggio.exe\"" : L"avvia-sorteggio";
    std::wstring testo =
        L"Uso: " + comando +
        L" [FILE]\n\nEstrae a sorte due alunni di una classe: dal FILE della "
        L"classe (.txt, .csv, .xlsx o .ods), o, senza FILE, da una delle classi della cartella " +
        (classi.empty() ? L"Classi" : classi) + L", o tra gli alunni scritti a mano.\n\n  " +
        comando + L" 3B.csv\n  " + comando +
        L" \"Classe 3B.csv\"   (un nome con uno spazio va tra virgolette)\n";
    if (sistema == Sistema::windows) {
        return testo + L"  " + comando +
               L" /?   questo aiuto\n\nLa guida è LEGGIMI.txt, accanto ad Avvia sorteggio.\n";
    }
    return testo + L"  " + comando + L" --help      questo aiuto\n  " + comando +
           L" --version   la versione\n\nLa guida: man avvia-sorteggio.\n";
}

std::wstring versione(Sistema sistema) {
    return avviatore(sistema) + L" " + largo(SORTEGGIO_VERSIONE) + L"\n";
}

std::wstring traVirgolette(const std::wstring& nome, std::size_t parole, Sistema sistema) {
    const std::wstring comando =
        sistema == Sistema::windows ? L"\"Avvia sorteggio.exe\"" : L"avvia-sorteggio";
    return L"Avete dato " + std::to_wstring(parole) + L" parole ad " + avviatore(sistema) +
           L", ma il file " + tra(nome) +
           L" è uno solo: un nome con uno spazio va tra virgolette, così:\n  " + comando + L" \"" +
           nome + L"\"\n";
}

std::wstring opzioneIgnota(const std::wstring& opzione, Sistema sistema) {
    return avviatore(sistema) + L" non conosce l'opzione " + tra(opzione) + L": " +
           avviatore(sistema) + L" --help dice come si usa.\n";
}

std::wstring ingressoFinito() {
    return L"L'input è finito: nessuna estrazione.\n";
}

std::wstring rigaTroppoLunga() {
    return L"Questa riga è troppo lunga per una risposta.\n";
}

std::wstring mancaIlProgramma(Sistema sistema) {
    if (sistema == Sistema::windows) {
        return L"Manca sorteggio.exe, che fa l'estrazione, nella cartella «programma» accanto ad "
               L"Avvia sorteggio.\n"
               L"Se avete aperto lo zip con un doppio clic, estraetelo prima: clic destro sul file "
               L"zip, \"Estrai tutto...\", \"Estrai\"; poi, nella cartella estratta, aprite di "
               L"nuovo Avvia sorteggio.\n";
    }
    return L"Manca sorteggio, che fa l'estrazione, nella cartella di avvia-sorteggio: " +
           rimedio(sistema) + L".\n";
}

std::wstring troppoInProfondita() {
    return L"Windows non riesce ad avviare sorteggio.exe da una cartella così in profondità.\n"
           L"Spostate la cartella di Avvia sorteggio più in alto, per esempio sul Desktop, e "
           L"riprovate.\n";
}

std::wstring troppiFile(std::size_t quanti, Sistema sistema) {
    if (sistema == Sistema::windows) {
        return L"Avete trascinato " + std::to_wstring(quanti) +
               L" file sopra Avvia sorteggio: trascinatene uno solo, quello della classe.\n";
    }
    return L"Avete dato " + std::to_wstring(quanti) +
           L" file ad avvia-sorteggio: datene uno solo, quello della classe.\n";
}

std::wstring unaCartella(const std::wstring& nome, Sistema sistema) {
    return tra(nome) + L" è una cartella. " + comeDareIlFile(sistema) +
           L" di una classe (.txt, .csv, .xlsx o .ods).\n";
}

std::wstring nonSiApre(const std::wstring& nome, const Guasto& guasto) {
    return ilFile(nome) + L" non si può aprire: " + motivo(guasto) + L".\n";
}

std::wstring troppoGrande(const std::wstring& nome) {
    return ilFile(nome) + L" è troppo grande per essere l'elenco di una classe.\n";
}

std::wstring nonEUnElenco(const std::wstring& nome, Formato formato, Sistema sistema) {
    std::wstring testo = ilFile(nome);
    switch (formato) {
    case Formato::excel:
    case Formato::calc:
    case Formato::calcPiatto:
        testo += L" è una cartella di lavoro che non si riesce a leggere.";
        break;
    case Formato::excelVecchio:
        testo += L" è una cartella di lavoro di un vecchio formato di Excel, che qui non si legge.";
        break;
    case Formato::protetto:
        testo += L" è protetto da una password, e qui non si legge.";
        break;
    case Formato::finto:
        testo += L" ha il nome di una cartella di lavoro, ma non lo è.";
        break;
    case Formato::word:
        testo += L" è un documento, non un elenco.";
        break;
    case Formato::ufficio:
        testo += L" è un documento di Office o di LibreOffice, non un elenco.";
        break;
    case Formato::pdf:
        testo += L" è un PDF, non un elenco.";
        break;
    case Formato::pagina:
        testo += L" è una pagina web, come la salva il browser o il registro elettronico, senza "
                 L"nessuna tabella di alunni.";
        break;
    case Formato::binario:
    case Formato::testo:
        testo += L" non è un elenco: non è un file di testo.";
        break;
    }
    return testo + L"\n" + comeSalvare(formato, sistema) + L"\n";
}

std::wstring cartellaIlleggibile(const std::wstring& nome, Formato formato,
                                 CartellaDiLavoro::Problema problema, Sistema sistema) {
    switch (problema) {
    case CartellaDiLavoro::Problema::cifrata:
        return nonEUnElenco(nome, Formato::protetto, sistema);
    case CartellaDiLavoro::Problema::troppoGrande:
        return ilFile(nome) + L", aperto, è troppo grande per essere l'elenco di una classe.\n";
    case CartellaDiLavoro::Problema::troppeRighe:
        return ilFile(nome) + L" non sembra l'elenco di una classe: ha " +
               (formato == Formato::pagina ? L"una tabella" : L"un foglio") + L" di più di " +
               std::to_wstring(RIGHE_MASSIME_DI_UN_FOGLIO) + L" righe.\n";
    case CartellaDiLavoro::Problema::senzaFogli:
        if (formato == Formato::pagina) {
            return nonEUnElenco(nome, formato, sistema);
        }
        return ilFile(nome) + L" è una cartella di lavoro senza nessun foglio.\n" +
               comeSalvare(formato, sistema) + L"\n";
    case CartellaDiLavoro::Problema::danneggiata:
    case CartellaDiLavoro::Problema::nessuno:
        break;
    }
    return ilFile(nome) + L" è danneggiato: non se ne riescono a leggere i fogli.\n" +
           comeSalvare(formato, sistema) + L"\n";
}

std::wstring troppiAlunni(const std::wstring& nome, std::size_t alunni) {
    return ilFile(nome) + L" non sembra l'elenco di una classe: ha " + std::to_wstring(alunni) +
           L" righe di testo. Un elenco ha un alunno per riga.\n";
}

std::wstring rigaLunga(const std::wstring& nome, std::size_t riga, std::size_t caratteri) {
    return ilFile(nome) + L" non sembra l'elenco di una classe: la riga " + std::to_wstring(riga) +
           L" è lunga " + std::to_wstring(caratteri) +
           L" caratteri. Un elenco ha un alunno per riga.\n";
}

std::wstring elenco(const std::wstring& nome, const std::wstring& foglio) {
    return L"Elenco: " + nome + (foglio.empty() ? L"" : L", foglio " + tra(foglio)) + L"\n";
}

std::wstring lasciatoFuori(const Elenco& elenco) {
    std::wstring testo;
    if (elenco.titoli.size() == 1) {
        testo += L"La riga " + tra(elenco.titoli.front()) +
                 L", sopra l'intestazione, è un titolo: resta fuori.\n";
    } else if (!elenco.titoli.empty()) {
        testo += L"Le righe sopra l'intestazione sono titoli e restano fuori: " +
                 uniti(citati(elenco.titoli)) + L".\n";
    }
    const Intestazione& intestazione = elenco.intestazione;
    if (!intestazione.riga.empty()) {
        testo += L"L'intestazione delle colonne, " + tra(intestazione.riga) + L", non è un alunno.";
        if (!intestazione.numero.empty() || !intestazione.escluse.empty()) {
            testo += (intestazione.nomi.size() == 1 ? L" Di ogni alunno si mostra "
                                                    : L" Di ogni alunno si mostrano ") +
                     uniti(intestazione.nomi);
            if (!intestazione.numero.empty()) {
                testo += L", con il numero di registro della colonna " + tra(intestazione.numero);
            }
            if (!intestazione.escluse.empty()) {
                testo += L"; " + uniti(citati(intestazione.escluse)) +
                         (intestazione.escluse.size() == 1 ? L" resta fuori" : L" restano fuori");
            }
            testo += L".";
        }
        testo += L"\n";
    }
    if (elenco.numerazione == Numerazione::inizioRiga) {
        testo += L"Il numero all'inizio di ogni riga è il numero di registro.\n";
    }
    if (elenco.tagliati) {
        testo += intestazione.riga.empty()
                     ? L"Di ogni riga si mostrano solo il cognome e il nome: il resto, come "
                       L"numeri, date e codici fiscali, resta fuori.\n"
                     : L"Quello che nelle colonne dei nomi non è un nome, come numeri e date, "
                       L"resta fuori.\n";
    }
    if (elenco.piedi.size() == 1) {
        testo += L"La riga " + tra(elenco.piedi.front()) + L" non è un alunno: resta fuori.\n";
    } else if (!elenco.piedi.empty()) {
        testo += L"Queste righe non sono alunni e restano fuori: " + uniti(citati(elenco.piedi)) +
                 L".\n";
    }
    for (const Rinumerato& rinumerato : elenco.rinumerati) {
        testo += rinumerato.nome + L", alla riga " + std::to_wstring(rinumerato.riga);
        if (rinumerato.ripetuto) {
            testo += L", ha il numero di registro " + std::to_wstring(*rinumerato.ripetuto) +
                     L" come " + rinumerato.di;
        } else {
            testo += L", non ha un numero di registro";
        }
        testo += L": qui ha il " + std::to_wstring(rinumerato.numero) + L".\n";
    }
    return testo;
}

std::wstring troppiSenzaDomande(std::size_t alunni, Sistema sistema) {
    return L"La classe ha " + std::to_wstring(alunni) + L" alunni, ma il programma estrae tra " +
           MAX + L" al massimo, e qui nessuno può scegliere chi partecipa. " +
           comeDareIlFile(sistema) + L" della classe, che chiede chi partecipa.\n";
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

std::wstring altriFile(const std::vector<std::wstring>& nomi) {
    if (nomi.empty()) {
        return L"";
    }
    std::wstring testo = L"Questi file della cartella non sono elenchi:\n";
    for (const std::wstring& nome : nomi) {
        testo += L"  " + nome + L": " + inBreve(nome) + L"\n";
    }
    return testo + L"\n";
}

std::wstring nessunElenco(const std::wstring& cartella) {
    return L"Per scegliere una classe da un menu, mettete i file delle classi (.txt, .csv, .xlsx o "
           L".ods) "
           L"nella cartella " +
           cartella + L".\n\n";
}

std::wstring menu(const std::vector<std::wstring>& classi, const std::wstring& cartella) {
    const std::size_t larghezza = cifre(classi.size());
    std::wstring testo = L"Classi nella cartella " + cartella + L":\n";
    for (std::size_t k = 0; k < classi.size(); ++k) {
        testo += numerato(k + 1, larghezza) + classi[k] + L"\n";
    }
    return testo + numerato(0, larghezza) + L"scrivo gli alunni a mano\n\n";
}

std::wstring domandaClasse() {
    return L"Quale classe? Scrivete il numero e premete Invio: ";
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

std::wstring nomeLungo(std::size_t caratteri) {
    return L"Questo nome è lungo " + std::to_wstring(caratteri) +
           L" caratteri: non sembra un alunno. Scrivetelo di nuovo.\n";
}

std::wstring elencoPieno() {
    return L"L'elenco è pieno: " + MAX + L" alunni, quanti il programma ne legge.\n";
}

std::wstring nonEntrati(const std::vector<std::wstring>& nomi) {
    if (nomi.empty()) {
        return L"";
    }
    return (nomi.size() == 1 ? L"Non è entrato: " : L"Non sono entrati: ") + uniti(nomi) + L".\n";
}

std::wstring nessunAlunno() {
    return L"\nNell'elenco non c'è nessun alunno: nessuno da estrarre.\n";
}

std::wstring classe(const std::vector<Alunno>& alunni, std::size_t colonne) {
    const std::size_t larghezza = cifreDeiNumeri(alunni);
    std::vector<std::wstring> voci(alunni.size());
    std::transform(alunni.begin(), alunni.end(), voci.begin(), [&](const Alunno& alunno) {
        return numerato(alunno.numero, larghezza) + alunno.nome;
    });
    const std::wstring quanti =
        alunni.size() == 1 ? L"un alunno" : std::to_wstring(alunni.size()) + L" alunni";
    std::wstring testo = L"\nLa classe ha " + quanti + L":\n" + inColonne(voci, colonne);
    for (const std::vector<Alunno>& gruppo : omonimi(alunni)) {
        std::vector<std::wstring> numeri(gruppo.size());
        std::transform(gruppo.begin(), gruppo.end(), numeri.begin(),
                       [](const Alunno& alunno) { return std::to_wstring(alunno.numero); });
        testo += L"Hanno lo stesso nome, " + gruppo.front().nome + L", i numeri " + uniti(numeri) +
                 L".\n";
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

std::wstring assenti(const std::vector<std::size_t>& numeri) {
    return (numeri.size() == 1 ? L"È assente il numero " : L"Sono assenti i numeri ") +
           intervalli(numeri) + L".\n";
}

std::wstring tuttiAssenti() {
    return L"Sono tutti assenti: nessuno da estrarre.\n";
}

std::wstring domandaChiPartecipa(std::size_t presenti) {
    return L"\nCi sono " + std::to_wstring(presenti) + L" presenti, ma il programma estrae tra " +
           MAX + L" al massimo: scegliete voi chi partecipa, con i numeri di " + MAX +
           L" alunni al massimo (come 1-" + MAX + L").\nChi partecipa? ";
}

std::wstring ancoraChiPartecipa() {
    return L"Chi partecipa? ";
}

std::wstring partecipano(const std::vector<std::size_t>& numeri) {
    return L"Partecipano i numeri " + intervalli(numeri) + L".\n";
}

std::optional<std::wstring> rispostaSbagliata(const Risposta& risposta) {
    if (risposta.nonNumero) {
        return tra(*risposta.nonNumero) +
               L" non è un numero: scrivete i numeri degli alunni, come 3 7 12-14.\n";
    }
    if (risposta.fuori) {
        return L"Nell'elenco non c'è il numero " + std::to_wstring(*risposta.fuori) + L".\n";
    }
    return std::nullopt;
}

std::wstring troppiScelti(std::size_t scelti) {
    return L"Ne avete scelti " + std::to_wstring(scelti) + L": al massimo " + MAX + L".\n";
}

std::wstring nessunoScelto() {
    return L"Scrivete i numeri di almeno un alunno presente.\n";
}

std::wstring estrazione() {
    return L"\nEstratti:\n";
}

std::wstring giro(std::size_t rimasti) {
    return L"\nEstratti tra chi non è ancora uscito (" + std::to_wstring(rimasti) + L" alunni):\n";
}

std::wstring restaSolo() {
    return L"\nResta solo chi non è ancora uscito:\n";
}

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
    const std::size_t larghezza = cifreDeiNumeri(alunni);
    std::vector<std::wstring> voci(alunni.size());
    std::transform(alunni.begin(), alunni.end(), voci.begin(), [&](const Alunno& alunno) {
        return numerato(alunno.numero, larghezza) + alunno.nome;
    });
    return L"\nNon sono ancora usciti " + std::to_wstring(alunni.size()) + L" alunni:\n" +
           inColonne(voci, colonne);
}

std::wstring domandaChiPartecipaAlGiro(std::size_t rimasti) {
    return L"Il programma estrae tra " + MAX + L" al massimo: scegliete chi partecipa tra questi " +
           std::to_wstring(rimasti) + L", con i numeri di " + MAX +
           L" alunni al massimo.\nChi partecipa? ";
}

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
    return L"Scrivete N per un giro nuovo, o solo Invio per continuare: ";
}

std::wstring giroNuovo() {
    return L"Si comincia un giro nuovo.\n";
}

std::wstring giroIlleggibile() {
    return L"Non riesco a leggere il giro di questa classe dall'ultima volta: ne comincia uno "
           L"nuovo.\n";
}

std::wstring giroNonSalvato(const Guasto& guasto) {
    return L"Non riesco a tenere il giro di questa classe per la prossima volta: " +
           motivo(guasto) + L".\n";
}

std::wstring storicoNonScritto(const std::wstring& file, const Guasto& guasto) {
    return L"Non riesco a scrivere le estrazioni in " + file + L": " + motivo(guasto) +
           L". Le tengo da parte, e riprovo alla prossima.\n";
}

std::wstring storicoDiNuovoScritto(const std::wstring& file) {
    return L"Ora le estrazioni sono scritte in " + file + L", anche quelle tenute da parte.\n";
}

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

std::wstring tasti() {
    return L"\nN estrae di nuovo, R estrae tra chi non è ancora uscito, Esc chiude.";
}

std::wstring nonParte(const Guasto& guasto, Sistema sistema) {
    if (guasto.tipo == Guasto::Tipo::nonEseguibile) {
        return L"\n" + programma(sistema) + L" è guasto: " + rimedio(sistema) + L".\n";
    }
    return L"\nNon riesco ad avviare " + programma(sistema) + L": " + motivo(guasto) + L".\n";
}

std::wstring nonRisponde(const Guasto& guasto, Sistema sistema) {
    return L"\nNon riesco a leggere l'estrazione di " + programma(sistema) + L": " +
           motivo(guasto) + L".\n";
}

std::wstring interrotto(Sistema sistema) {
    return L"\n" + programma(sistema) + L" è stato interrotto: nessuno è stato estratto.\n";
}

std::wstring crollato(std::uint32_t codice, Sistema sistema) {
    const std::wstring come = sistema == Sistema::windows ? L"codice " + esadecimale(codice)
                                                          : L"segnale " + std::to_wstring(codice);
    return L"\n" + programma(sistema) + L" si è fermato in modo anomalo (" + come +
           L"): nessuno è stato estratto.\n";
}

std::wstring statoInatteso(std::uint32_t stato, Sistema sistema) {
    return L"\n" + programma(sistema) + L" si è fermato con il codice " + std::to_wstring(stato) +
           L", che non usa: nessuno è stato estratto.\n";
}

std::wstring uscitaInattesa(Sistema sistema) {
    return L"\n" + programma(sistema) +
           L" ha scritto qualcosa che non è un'estrazione: nessuno è stato estratto.\nForse non è "
           L"quello di questa versione di " +
           avviatore(sistema) + L": " + rimedio(sistema) + L".\n";
}

} // namespace testi

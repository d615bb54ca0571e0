/*
 * Builds the Italian sentences the user reads about files of class lists: why a file could not be
 * read, what was left out of a list, and the menus and prompts for choosing a class. Each function
 * returns its text and prints nothing, so the caller decides where it goes. letturaFallita routes
 * a reading problem to one of the local helpers, which pair a sentence on what the file is with
 * advice from comeSalvare. lasciatoFuori does the same for a list that was read, sorting the
 * excluded records into groups before it words them. Line ends belong to the text: full messages
 * carry theirs, while fragments such as parte() and the prompts for an answer have none.
 */
#include "frasi.h"
#include "impaginazione.h"
#include "limiti.h"
#include "regole.h"
#include "risposte.h"
#include "testi.h"
#include "testo.h"

namespace testi {

using namespace frasi;

namespace {

// The program that saves a kind of workbook, as the advice names it.
std::wstring programmaDi(Formato formato) {
    // Excel is the answer for whatever is not ods or fods. comeSalvare, the one caller, asks only
    // for workbook kinds, so here that means xlsx, xls and xml2003.
    return formato == Formato::ods || formato == Formato::fods ? L"LibreOffice Calc" : L"Excel";
}

// The whole advice for a file of a kind that is no list: how to save a
// list from the program that made it.
std::wstring comeSalvare(Formato formato, Sistema sistema) {
    std::wstring consiglio;
    // With no default, a compiler that warns on unhandled enumerators can point here when a
    // Formato is added. A value that matched no case would leave `consiglio` empty, and only the
    // closing clause would be shown.
    switch (formato) {
    case Formato::xlsb:
        consiglio = L"Da Excel, salvatelo così: \"File\", \"Salva con nome\", e come tipo "
                    L"\"Cartella di lavoro di Excel (*.xlsx)\"; da LibreOffice Calc, come "
                    L"\"Foglio elettronico ODF (.ods)\".\n";
        break;
    // Reached through illeggibile, which swaps the file's real kind for `protetto` when a workbook
    // or document is encrypted. That is why the advice says "the program that made it" and names
    // none.
    case Formato::protetto:
        consiglio = L"Apritelo con il programma che l'ha creato, togliete la password e salvatelo "
                    L"di nuovo.\n";
        break;
    case Formato::finto:
        consiglio = L"Forse è danneggiato, o è un file di un altro tipo a cui è stato cambiato "
                    L"nome: salvatelo di nuovo dal programma che l'ha creato.\n";
        break;
    case Formato::xlsx:
    case Formato::xls:
    case Formato::xml2003:
    case Formato::ods:
    case Formato::fods:
        consiglio = L"Apritelo con " + programmaDi(formato) + L" e salvatelo di nuovo.\n";
        break;
    case Formato::docx:
    case Formato::doc:
    case Formato::odt:
    case Formato::rtf:
        consiglio =
            L"Scrivete nel documento l'elenco della classe, in una tabella con una riga per "
            L"alunno o un alunno per riga, o copiatene i nomi in un file di testo.\n";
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
    // These kinds give no hint of the program to save from, so the advice says what a list is
    // instead. The system picks the wording: Blocco note and .xlsx first on Windows, a text editor
    // and .ods first elsewhere.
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
    // The closing clause is common to all kinds and has no line end: nonEUnElenco and illeggibile
    // add it. A newline put here would leave a blank line in their messages.
    return consiglio + comeDareIlFile(sistema) + L" salvato.";
}

// The same advice, in the few words of a line of the menu.
std::wstring inBreve(const std::wstring& nome) {
    // Goes by the name alone, without opening the file. A name that gives no kind counts as
    // `binario`, which ends in the general sentence after the switch.
    switch (formatoDelNome(nome).value_or(Formato::binario)) {
    case Formato::xlsb:
        return L"da Excel, salvatelo come \"Cartella di lavoro di Excel\" (.xlsx)";
    case Formato::pagina:
        return L"esportate dal registro l'elenco come foglio di Excel";
    // Kinds with no short advice of their own. They are spelled out rather than left to a default,
    // so that a new kind has to be placed deliberately.
    case Formato::docx:
    case Formato::doc:
    case Formato::odt:
    case Formato::rtf:
    case Formato::pdf:
    case Formato::xlsx:
    case Formato::xls:
    case Formato::xml2003:
    case Formato::ods:
    case Formato::fods:
    case Formato::protetto:
    case Formato::finto:
    case Formato::ufficio:
    case Formato::binario:
    case Formato::testo:
        break;
    }
    return L"non è un elenco " + formati();
}

// Joins two parts chosen by the same `formato`: first what the file is, then how to get a list out
// of it. The two switches must agree, so a kind added here needs its advice in comeSalvare too.
std::wstring nonEUnElenco(const std::wstring& nome, Formato formato, Sistema sistema) {
    std::wstring testo = ilFile(nome);
    switch (formato) {
    case Formato::xlsx:
    case Formato::xls:
    case Formato::xml2003:
    case Formato::ods:
    case Formato::fods:
        testo += L" è una cartella di lavoro che non si riesce a leggere.";
        break;
    case Formato::xlsb:
        testo += L" è una cartella di lavoro binaria di Excel, che qui non si legge.";
        break;
    case Formato::protetto:
        testo += L" è protetto da una password, e qui non si legge.";
        break;
    case Formato::finto:
        testo += L" ha il nome di una cartella di lavoro, ma non lo è.";
        break;
    case Formato::docx:
    case Formato::doc:
    case Formato::odt:
    case Formato::rtf:
        testo += L" è un documento senza un elenco di alunni.";
        break;
    case Formato::ufficio:
        testo += L" è un documento di Office o di LibreOffice, non un elenco.";
        break;
    case Formato::pdf:
        testo += L" è un PDF senza un elenco di alunni.";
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

// What a file whose kind is `formato` holds a class in, as a reader of it
// would name it.
std::wstring cheCosaTiene(Formato formato) {
    // PDF is tested first, so it gets its own words whatever documento() answers for it. Each
    // result has to fit after "non se ne riesce a leggere" in illeggibile.
    if (formato == Formato::pdf) {
        return L"nessuna pagina";
    }
    return documento(formato) ? L"il testo" : L"nessun foglio";
}

// Words a failure met while opening the file's contents. `problema` picks the sentence, while
// `formato` tunes its nouns and the advice; where no case returns, the file is called damaged.
std::wstring illeggibile(const std::wstring& nome, Formato formato, ProblemaDelLibro problema,
                         Sistema sistema) {
    switch (problema) {
    case ProblemaDelLibro::cifrato:
        // An encrypted PDF keeps its own kind, so the advice is to copy the names or export the
        // list again. Passed on as `protetto`, it would get the advice to remove the password and
        // save.
        if (formato == Formato::pdf) {
            return ilFile(nome) +
                   L" è un PDF che chiede una password per aprirsi, e qui non si "
                   L"legge.\n" +
                   comeSalvare(formato, sistema) + L"\n";
        }
        // The real kind is dropped on purpose: with `protetto`, both the sentence and the advice
        // speak of the password.
        return nonEUnElenco(nome, Formato::protetto, sistema);
    // "Aperto" sets this apart from the similar sentence in fileNonLetto: here the size is that of
    // the contents once opened, there that of the file itself.
    case ProblemaDelLibro::troppoGrande:
        return ilFile(nome) + L", aperto, è troppo grande per essere l'elenco di una classe.\n";
    case ProblemaDelLibro::troppeRighe:
        // A web page has tables where a workbook has sheets. The number comes from the limit's own
        // constant, so the sentence follows if the limit changes.
        return ilFile(nome) + L" non sembra l'elenco di una classe: ha " +
               (formato == Formato::pagina ? L"una tabella" : L"un foglio") + L" di più di " +
               std::to_wstring(limiti::RIGHE_DI_UN_FOGLIO) + L" righe.\n";
    case ProblemaDelLibro::senzaFogli:
        // For a page, nonEUnElenco already says that it has no table of pupils, whereas the
        // sentence below would call it a workbook.
        if (formato == Formato::pagina) {
            return nonEUnElenco(nome, formato, sistema);
        }
        return ilFile(nome) + L" è una cartella di lavoro senza nessun foglio.\n" +
               comeSalvare(formato, sistema) + L"\n";
    // The sentence says PDF without looking at `formato`, but the advice still depends on it: the
    // two match only when this problem comes with Formato::pdf.
    case ProblemaDelLibro::senzaTesto:
        return ilFile(nome) +
               L" è un PDF senza testo: le sue pagine sono immagini, come quelle di una "
               L"scansione.\n" +
               comeSalvare(formato, sistema) + L"\n";
    // These share the closing sentence. For an xlsx it reads "non se ne riesce a leggere nessun
    // foglio", for a PDF "nessuna pagina".
    case ProblemaDelLibro::danneggiato:
    case ProblemaDelLibro::assente:
    case ProblemaDelLibro::nessuno:
        break;
    }
    return ilFile(nome) + L" è danneggiato: non se ne riesce a leggere " + cheCosaTiene(formato) +
           L".\n" + comeSalvare(formato, sistema) + L"\n";
}

std::wstring troppiAlunni(const std::wstring& nome, std::size_t alunni) {
    return ilFile(nome) + L" non sembra l'elenco di una classe: ha " + std::to_wstring(alunni) +
           L" alunni, e nessuna classe ne ha tanti.\n";
}

std::wstring rigaLunga(const std::wstring& nome, std::size_t riga, std::size_t caratteri) {
    return ilFile(nome) + L" non sembra l'elenco di una classe: la riga " + std::to_wstring(riga) +
           L" è lunga " + std::to_wstring(caratteri) +
           L" caratteri. Un elenco ha un alunno per riga.\n";
}

// A file of names that are no class's, by what they are.
std::wstring altraCosa(const std::wstring& nome, Natura natura, Sistema sistema) {
    std::wstring testo = ilFile(nome);
    switch (natura) {
    // Returns at once because its advice is different: the right file exists already, one folder
    // up. The other kinds only add a sentence and go on to the shared advice to open or write a
    // list.
    case Natura::storico:
        return testo + L" è il registro delle estrazioni che " + avviatore(sistema) +
               L" tiene per una classe, non l'elenco dei suoi alunni. Aprite il file della "
               L"classe, che sta nella cartella sopra Estrazioni.\n";
    case Natura::orario:
        testo += L" sembra l'orario delle lezioni, non l'elenco di una classe.";
        break;
    case Natura::modulo:
        testo += L" sembra l'insieme delle risposte a un modulo, non l'elenco di una classe.";
        break;
    case Natura::prosa:
        testo += L" è un testo da leggere, come una lettera o una guida, non l'elenco di una "
                 L"classe.";
        break;
    // Neither value gets a description of its own, only the plain statement that the file does not
    // look like a class list.
    case Natura::voti:
    case Natura::classe:
        testo += L" non sembra l'elenco di una classe.";
        break;
    }
    return testo +
           L"\nAprite il file con l'elenco della classe, o copiatene i nomi in un file di "
           L"testo, un alunno per riga.\n" +
           comeDareIlFile(sistema) + L" salvato.\n";
}

// The lines numbered `numeri`, as a sentence begins with them: "La riga 7",
// "Le righe 1-4, 9 e 12".
std::wstring leRighe(const std::vector<std::size_t>& numeri) {
    std::wstring quali = intervalli(numeri);
    // Only the last separator becomes "e": "1-4, 9, 12" turns into "1-4, 9 e 12". A lone number or
    // range such as "1-4" has no separator and stays as it is. The 2 is the length of the ", "
    // being replaced.
    const std::size_t ultima = quali.rfind(L", ");
    if (ultima != std::wstring::npos) {
        quali.replace(ultima, 2, L" e ");
    }
    // Counts the lines, not the pieces of text: "1-4" is one piece but four lines, hence "Le righe
    // 1-4". Callers check that there is at least one line, since an empty list would still begin a
    // sentence.
    const bool una = numeri.size() == 1;
    return (una ? L"La riga " : L"Le righe ") + quali;
}

// The records left out of one kind: quoted, where each may be and they are
// few, else by their lines.
struct Gruppo {
    // Gets an entry for every record, while `testi` gets one only for records that carry text. The
    // two have the same length exactly when `citabili` is still true.
    std::vector<std::size_t> righe;
    std::vector<std::wstring> testi;
    // Turns false at the first record without text and never goes back, so a group is quoted whole
    // or not at all. An empty group stays true, which is why lasciatoFuori always checks the count
    // along with citati().
    bool citabili = true;

    void aggiungi(const Esclusa& esclusa) {
        righe.push_back(esclusa.riga);
        citabili = citabili && esclusa.testo;
        if (esclusa.testo) {
            testi.push_back(*esclusa.testo);
        }
    }
    bool citati() const {
        // Five quotable records are still quoted; a sixth turns the whole group to line numbers.
        return citabili && testi.size() <= RIGHE_CITATE;
    }
    // At most this many records are quoted together.
    static constexpr std::size_t RIGHE_CITATE = 5;
};

// The article before a number, as it is read: "l'11", "l'8", "il 12".
std::wstring articoloE(std::size_t numero) {
    const std::wstring scritto = std::to_wstring(numero);
    // The vowel is that of the spoken number. Whatever begins with the digit 8 is read "otto..."
    // or "ottanta...", 1 is "uno", 11 is "undici" and 11000 to 11999 begin with "undicimila". So
    // 81 gives "l'81", but 18 ("diciotto") gives "il 18" and 1100 ("millecento") "il 1100".
    const bool vocale = scritto.front() == L'8' || numero == 1 || numero == 11 ||
                        (numero >= 11000 && numero < 12000);
    return (vocale ? L"l'" : L"il ") + scritto;
}

// What the heading says of the columns, and of the numbers.
std::wstring delleColonne(const Elenco& elenco) {
    // Up to three independent lines: the heading, the register number at the start of each line,
    // and what was cut from the names. If none applies the result is empty, and lasciatoFuori can
    // append it without a check.
    std::wstring testo;
    const Intestazione& intestazione = elenco.intestazione;
    if (!intestazione.riga.empty()) {
        testo += L"L'intestazione delle colonne, " + tra(intestazione.riga) + L", non è un alunno.";
        // Which columns are shown is told only when there is something to tell them apart from: a
        // number column or columns left out. Otherwise the line ends after "non è un alunno."
        if (!intestazione.numero.empty() || !intestazione.escluse.empty()) {
            testo += (intestazione.nomi.size() == 1 ? L" Di ogni alunno si mostra "
                                                    : L" Di ogni alunno si mostrano ") +
                     uniti(intestazione.nomi);
            if (!intestazione.numero.empty()) {
                testo += L", con il numero di registro della colonna " + tra(intestazione.numero);
            }
            // These are the headings of the columns left out, not the records of `elenco.escluse`.
            // citati() is likewise the function over a list of texts, not the member of Gruppo.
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
    // Without a heading the cut concerns the whole line, so the text says that only surname and
    // name are shown. With one, whole columns were dealt with above, and this covers just what was
    // removed inside the name columns.
    if (elenco.tagliati) {
        testo += intestazione.riga.empty()
                     ? L"Di ogni riga si mostrano solo il cognome e il nome: il resto, come "
                       L"numeri, date e codici fiscali, resta fuori.\n"
                     : L"Quello che nelle colonne dei nomi non è un nome, come numeri e date, "
                       L"resta fuori.\n";
    }
    return testo;
}

} // namespace

std::wstring fileNonLetto(const std::wstring& nome, const Guasto& guasto) {
    // Size is the one failure worded here as a judgement on the file; for the others motivo()
    // supplies the reason after the colon.
    if (guasto.tipo == Guasto::Tipo::troppoGrande) {
        return ilFile(nome) + L" è troppo grande per essere l'elenco di una classe.\n";
    }
    return ilFile(nome) + L" non si può aprire: " + motivo(guasto) + L".\n";
}

std::wstring letturaFallita(const std::wstring& nome, const ProblemaDiLettura& problema,
                            Sistema sistema) {
    // nonEUnElenco leaves the switch for the final return, which also gives a value outside the
    // cases a message. `quanti` changes meaning with the type: pupils for troppiAlunni, characters
    // for rigaLunga.
    switch (problema.tipo) {
    case ProblemaDiLettura::Tipo::nonEUnElenco:
        break;
    case ProblemaDiLettura::Tipo::illeggibile:
        return illeggibile(nome, problema.formato, problema.libro, sistema);
    case ProblemaDiLettura::Tipo::troppiAlunni:
        return troppiAlunni(nome, problema.quanti);
    case ProblemaDiLettura::Tipo::rigaLunga:
        return rigaLunga(nome, problema.riga, problema.quanti);
    case ProblemaDiLettura::Tipo::nonEUnaClasse:
        return altraCosa(nome, problema.natura, sistema);
    }
    return nonEUnElenco(nome, problema.formato, sistema);
}

// Inside the body `parte` is the parameter and hides the function. A sheet is known by its name
// alone; a table or block has its number, then its name if it has one, as in "tabella 2, «2A»".
std::wstring parte(const Parte& parte) {
    const std::wstring ordine = std::to_wstring(parte.ordine);
    switch (parte.tipo) {
    case Parte::Tipo::foglio:
        return L"foglio " + tra(parte.nome);
    case Parte::Tipo::tabella:
        return L"tabella " + ordine + (parte.nome.empty() ? L"" : L", " + tra(parte.nome));
    case Parte::Tipo::blocco:
        return L"parte " + ordine + (parte.nome.empty() ? L"" : L", " + tra(parte.nome));
    case Parte::Tipo::tutto:
        break;
    }
    // The whole file needs no label. nomeDellElenco tests for `tutto` itself, or the file name
    // would end in a stray comma.
    return L"";
}

std::wstring nomeDellElenco(const std::wstring& nome, const Parte& suaParte) {
    return suaParte.tipo == Parte::Tipo::tutto ? nome : nome + L", " + parte(suaParte);
}

std::wstring elenco(const std::wstring& nome, const Parte& suaParte) {
    return L"Elenco: " + inUnaRiga(nomeDellElenco(nome, suaParte)) + L"\n";
}

std::wstring classiNelFile(const std::wstring& nome, const std::vector<Candidata>& classi) {
    // The width comes from the highest number to be printed, so with 12 classes the numbers 1 to 9
    // are padded to two places and the names line up.
    const std::size_t larghezza = cifre(classi.size());
    std::wstring testo =
        L"Nel file " + tra(nome) + L" ci sono " + std::to_wstring(classi.size()) + L" classi:\n";
    for (std::size_t k = 0; k < classi.size(); ++k) {
        const std::size_t alunni = classi[k].elenco.alunni.size();
        // Numbers start from 1 for the reader, so the number typed is one more than the index in
        // `classi`.
        testo += numerato(k + 1, larghezza) + parte(classi[k].parte) + L": " +
                 (alunni == 1 ? L"un alunno" : std::to_wstring(alunni) + L" alunni") + L"\n";
    }
    return testo + L"\n";
}

// The counterpart of classiNelFile for a run that cannot ask: instead of listing the classes it
// tells how to start one that can.
std::wstring classiSenzaDomande(std::size_t classi, Sistema sistema) {
    return L"Nel file ci sono " + std::to_wstring(classi) +
           L" classi, e qui nessuno può scegliere quale. " + comeDareIlFile(sistema) +
           L", che chiede quale.\n";
}

// Gathers the records by kind, then writes in a fixed order: titles, columns, repeated headings,
// other lines, withdrawn pupils, continued names, renumbered pupils. Kinds with nothing to report
// add nothing, so a list read whole gives an empty string.
std::wstring lasciatoFuori(const Elenco& elenco) {
    using Tipo = Esclusa::Tipo;
    Gruppo titoli;
    Gruppo intestazioni;
    Gruppo altre;
    Gruppo ritirati;
    Gruppo continuati;
    for (const Esclusa& esclusa : elenco.escluse) {
        switch (esclusa.tipo) {
        case Tipo::titolo:
            titoli.aggiungi(esclusa);
            break;
        case Tipo::intestazione:
            intestazioni.aggiungi(esclusa);
            break;
        // One group for both kinds, since the reader is told the same of them. They share the
        // limit for quoting, and one record without text puts them all down by line.
        case Tipo::servizio:
        case Tipo::nonAlunno:
            altre.aggiungi(esclusa);
            break;
        case Tipo::ritirato:
            ritirati.aggiungi(esclusa);
            break;
        case Tipo::aCapo:
            continuati.aggiungi(esclusa);
            break;
        }
    }
    const bool conIntestazione = !elenco.intestazione.riga.empty();
    // Titles are placed by what follows them: the heading if the list has one, otherwise the
    // pupils.
    const std::wstring sopra = conIntestazione ? L"sopra l'intestazione" : L"sopra gli alunni";
    std::wstring testo;
    const std::size_t quantiTitoli = titoli.righe.size();
    // Three forms, used again for `altre` below: one record quoted, several quoted, or line
    // numbers only. The last still needs a singular, because a single record without text ends up
    // there.
    if (quantiTitoli == 1 && titoli.citati()) {
        testo += L"La riga " + tra(titoli.testi.front()) + L", " + sopra +
                 L", è un titolo: resta fuori.\n";
    } else if (quantiTitoli > 1 && titoli.citati()) {
        testo += L"Le righe " + sopra + L" sono titoli e restano fuori: " +
                 uniti(citati(titoli.testi)) + L".\n";
    } else if (quantiTitoli > 0) {
        testo += leRighe(titoli.righe) + L", " + sopra +
                 (quantiTitoli == 1 ? L", è un titolo: resta fuori.\n"
                                    : L", sono titoli: restano fuori.\n");
    }
    testo += delleColonne(elenco);
    // Told by line number even when the text is known. If a main heading was found these lines
    // repeat it; if not, they are themselves the headings, and the verb changes.
    if (!intestazioni.righe.empty()) {
        const bool una = intestazioni.righe.size() == 1;
        testo += leRighe(intestazioni.righe) +
                 (conIntestazione ? (una ? L" ripete l'intestazione: resta fuori.\n"
                                         : L" ripetono l'intestazione: restano fuori.\n")
                                  : (una ? L" intesta le colonne: resta fuori.\n"
                                         : L" intestano le colonne: restano fuori.\n"));
    }
    const std::size_t quanteAltre = altre.righe.size();
    if (quanteAltre == 1 && altre.citati()) {
        testo += L"La riga " + tra(altre.testi.front()) + L" non è un alunno: resta fuori.\n";
    } else if (quanteAltre > 1 && altre.citati()) {
        testo +=
            L"Queste righe non sono alunni e restano fuori: " + uniti(citati(altre.testi)) + L".\n";
    } else if (quanteAltre > 0) {
        testo += leRighe(altre.righe) + (quanteAltre == 1 ? L" non è un alunno: resta fuori.\n"
                                                          : L" non sono alunni: restano fuori.\n");
    }
    if (!ritirati.righe.empty()) {
        testo += leRighe(ritirati.righe) +
                 (ritirati.righe.size() == 1
                      ? L" segna un alunno ritirato o trasferito: resta fuori.\n"
                      : L" segnano alunni ritirati o trasferiti: restano fuori.\n");
    }
    // These lines are not lost: their text was joined to the name above, so the sentence says
    // "unita" and not "resta fuori".
    if (!continuati.righe.empty()) {
        testo +=
            leRighe(continuati.righe) +
            (continuati.righe.size() == 1 ? L" continua il nome della riga sopra, a cui è unita.\n"
                                          : L" continuano i nomi delle righe sopra, a cui sono "
                                            L"unite.\n");
    }
    // One line for each pupil whose number here is not the register's. `ripetuto` holds the number
    // already taken by the pupil named in `di`; when it is empty the pupil had no number. Both end
    // with the number given here, as in "qui ha il 12."
    for (const Rinumerato& rinumerato : elenco.rinumerati) {
        testo += senzaACapo(rinumerato.nome) + L", alla riga " + std::to_wstring(rinumerato.riga);
        if (rinumerato.ripetuto) {
            testo += L", ha il numero di registro " + std::to_wstring(*rinumerato.ripetuto) +
                     L" come " + rinumerato.di;
        } else {
            testo += L", non ha un numero di registro";
        }
        testo += L": qui ha " + articoloE(rinumerato.numero) + L".\n";
    }
    return testo;
}

std::wstring troppiSenzaDomande(std::size_t alunni, Sistema sistema) {
    return L"La classe ha " + std::to_wstring(alunni) + L" alunni, ma il programma estrae tra " +
           MAX + L" al massimo, e qui nessuno può scegliere chi partecipa. " +
           comeDareIlFile(sistema) + L" della classe, che chiede chi partecipa.\n";
}

// This and the next two messages end with a blank line, so that whatever is printed after them
// starts a new paragraph.
std::wstring cartellaCreata(const std::wstring& cartella) {
    return L"Per i file delle classi ho creato la cartella " + inUnaRiga(cartella) + L".\n\n";
}

std::wstring senzaDocumenti(const Guasto& guasto) {
    return L"Non trovo la vostra cartella Documenti, dove tenere i file delle classi: " +
           motivo(guasto) + L".\n\n";
}

std::wstring cartellaImpossibile(const std::wstring& cartella, const Guasto& guasto) {
    return L"Non riesco a creare la cartella " + inUnaRiga(cartella) +
           L" per i file delle classi: " + motivo(guasto) + L".\n\n";
}

std::wstring altriFile(const std::vector<std::wstring>& nomi) {
    // Without names there is no heading either, so the caller can print the result
    // unconditionally.
    if (nomi.empty()) {
        return L"";
    }
    std::wstring testo = L"Questi file della cartella non sono elenchi:\n";
    for (const std::wstring& nome : nomi) {
        testo += L"  " + inUnaRiga(nome) + L": " + inBreve(nome) + L"\n";
    }
    return testo + L"\n";
}

std::wstring nessunElenco(const std::wstring& cartella) {
    return L"Per scegliere una classe da un menu, mettete i file delle classi " + formati() +
           L" nella cartella " + inUnaRiga(cartella) + L".\n\n";
}

// Classes are numbered from 1, which leaves 0 free for typing the pupils by hand. That choice is
// printed last, padded to the same width.
std::wstring menu(const std::vector<std::wstring>& classi, const std::wstring& cartella) {
    const std::size_t larghezza = cifre(classi.size());
    std::wstring testo = L"Classi nella cartella " + inUnaRiga(cartella) + L":\n";
    for (std::size_t k = 0; k < classi.size(); ++k) {
        testo += numerato(k + 1, larghezza) + inUnaRiga(classi[k]) + L"\n";
    }
    return testo + numerato(0, larghezza) + L"scrivo gli alunni a mano\n\n";
}

// No line end, so that the answer is typed right after the question; sceltaSbagliata does the
// same.
std::wstring domandaClasse() {
    return L"Quale classe? Scrivete il numero e premete Invio: ";
}

// Both ends are valid answers. The lower one is a parameter because menu() also offers 0, while
// classiNelFile starts from 1.
std::wstring sceltaSbagliata(std::size_t prima, std::size_t ultima) {
    return L"Scrivete un numero da " + std::to_wstring(prima) + L" a " + std::to_wstring(ultima) +
           L" e premete Invio: ";
}

// The end mark and the maximum come from the constants, so the instructions follow the rule if it
// changes. senzaACapo keeps the example name from being split between two lines.
std::wstring comeScrivere() {
    return L"Scrivete gli alunni uno per riga, come volete vederli estratti (per esempio " +
           senzaACapo(L"De Luca Giulia") + L"), e Invio dopo ciascuno.\n" +
           largo(regole::FINE_ELENCO) + L" finisce l'elenco, che tiene al massimo " + MAX +
           L" alunni.\n";
}

std::wstring nomeLungo(std::size_t caratteri) {
    return L"Questo nome è lungo " + std::to_wstring(caratteri) +
           L" caratteri: non sembra un alunno. Scrivetelo di nuovo.\n";
}

std::wstring elencoPieno() {
    // MAX must stay a std::wstring: the sum starts from a literal, and two literals cannot be
    // added.
    return L"L'elenco è pieno: " + MAX + L" alunni, quanti il programma ne legge.\n";
}

std::wstring nonEntrati(const std::vector<std::wstring>& nomi) {
    // An empty result when every name fitted, so there is nothing to print and no sentence without
    // names.
    if (nomi.empty()) {
        return L"";
    }
    return (nomi.size() == 1 ? L"Non è entrato: " : L"Non sono entrati: ") + uniti(nomi) + L".\n";
}

} // namespace testi

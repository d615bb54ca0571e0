/*
 * Scans a page once, tag by tag, without building a tree, and keeps a stack of open tables whose
 * innermost one receives the rows, cells and text. Each closed table becomes a sheet, kept with
 * the order it began in, and a final sort restores that order. Missing end tags are allowed for:
 * opening a cell closes the one before, a row closes its cell, and a table closes its row. Text is
 * gathered raw and its entities are decoded only when its cell closes.
 */
#include "pagina.h"

#include "limiti.h"
#include "raccolta.h"
#include "riferimenti.h"
#include "testo.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <utility>

namespace {

// The characters of the entities a web page of a register may name:
// HTML's own, and the accented letters of names.
std::optional<wchar_t> entita(std::wstring_view nome) {
    static const std::map<std::wstring_view, wchar_t> nomi = {
        {L"nbsp", 0xA0},     {L"amp", L'&'},     {L"lt", L'<'},      {L"gt", L'>'},
        {L"quot", L'"'},     {L"apos", L'\''},   {L"agrave", 0xE0},  {L"aacute", 0xE1},
        {L"acirc", 0xE2},    {L"atilde", 0xE3},  {L"auml", 0xE4},    {L"aring", 0xE5},
        {L"ccedil", 0xE7},   {L"egrave", 0xE8},  {L"eacute", 0xE9},  {L"ecirc", 0xEA},
        {L"euml", 0xEB},     {L"igrave", 0xEC},  {L"iacute", 0xED},  {L"icirc", 0xEE},
        {L"iuml", 0xEF},     {L"ntilde", 0xF1},  {L"ograve", 0xF2},  {L"oacute", 0xF3},
        {L"ocirc", 0xF4},    {L"otilde", 0xF5},  {L"ouml", 0xF6},    {L"oslash", 0xF8},
        {L"ugrave", 0xF9},   {L"uacute", 0xFA},  {L"ucirc", 0xFB},   {L"uuml", 0xFC},
        {L"szlig", 0xDF},    {L"Agrave", 0xC0},  {L"Aacute", 0xC1},  {L"Auml", 0xC4},
        {L"Ccedil", 0xC7},   {L"Egrave", 0xC8},  {L"Eacute", 0xC9},  {L"Igrave", 0xCC},
        {L"Iacute", 0xCD},   {L"Ntilde", 0xD1},  {L"Ograve", 0xD2},  {L"Oacute", 0xD3},
        {L"Ouml", 0xD6},     {L"Ugrave", 0xD9},  {L"Uacute", 0xDA},  {L"Uuml", 0xDC},
        {L"laquo", 0xAB},    {L"raquo", 0xBB},   {L"lsquo", 0x2018}, {L"rsquo", 0x2019},
        {L"ldquo", 0x201C},  {L"rdquo", 0x201D}, {L"ndash", 0x2013}, {L"mdash", 0x2014},
        {L"hellip", 0x2026}, {L"euro", 0x20AC},  {L"deg", 0xB0},     {L"middot", 0xB7}};
    const auto trovata = nomi.find(nome);
    if (trovata != nomi.end()) {
        return trovata->second;
    }
    // Names not in the table are tried as character references.
    const std::optional<char32_t> c = carattereDelRiferimento(nome, true);
    // A character of the page's text, which one wchar_t holds.
    if (!c || *c == 0 || *c > 0xFFFF || (*c >= 0xD800 && *c <= 0xDFFF)) {
        return std::nullopt;
    }
    return static_cast<wchar_t>(*c);
}

// Text of a page with its entities decoded; one it does not know stays as
// it is written.
std::wstring senzaEntita(std::wstring_view testo) {
    std::wstring risultato;
    for (std::size_t k = 0; k < testo.size(); ++k) {
        if (testo[k] == L'&') {
            const std::size_t fine = testo.find(L';', k + 1);
            // The bound keeps a lone '&' from pairing with a distant ';': a name may have 9
            // characters at most.
            if (fine != std::wstring_view::npos && fine - k <= 10) {
                if (const std::optional<wchar_t> c = entita(testo.substr(k + 1, fine - k - 1))) {
                    risultato += *c;
                    // Goes on past the ';', so decoded text is not decoded again: &amp;lt; gives
                    // &lt; and not '<'.
                    k = fine;
                    continue;
                }
            }
        }
        risultato += testo[k];
    }
    return risultato;
}

// A table of the page being read, as its cells are met. A cell spanning
// columns leaves the next ones of its row empty; one spanning rows, its
// column of the rows below, whose cells go on past it.
struct TabellaAperta {
    std::size_t ordine = 0;
    Raccolta raccolta;
    std::size_t riga = 0;
    std::size_t colonna = 0;
    std::size_t colonne = 1;
    std::size_t righe = 1;
    std::wstring cella;
    bool inRiga = false;
    bool inCella = false;
    // For each column a cell of this row or above spans, the rows from
    // this one that it spans yet.
    std::map<std::size_t, std::size_t> occupate;

    void apriCella(std::size_t suColonne, std::size_t suRighe) {
        // Closes a cell left open first, while colonne and righe still hold its own spans.
        chiudiCella();
        inRiga = true;
        inCella = true;
        colonne = suColonne;
        righe = suRighe;
        // Steps over columns held by cells spanning down from rows above.
        while (occupate.count(colonna) != 0) {
            ++colonna;
        }
    }
    void chiudiCella() {
        // Makes a second call harmless, as when a cell's end tag is followed by its row's.
        if (inCella) {
            raccolta.cella(colonna, senzaEntita(cella));
            for (std::size_t k = colonna;
                 righe > 1 && k < colonna + colonne && k < limiti::COLONNE_DI_UN_FOGLIO; ++k) {
                // The count includes the present row, which chiudiRiga takes off: a rowspan of 2
                // is stored as 2, is 1 for the next row, and is erased after it.
                occupate[k] = righe;
            }
            // A cell at column 1 with a colspan of 3 puts the next at column 4.
            colonna += colonne;
            cella.clear();
            inCella = false;
        }
    }
    void chiudiRiga() {
        chiudiCella();
        // A row is counted once, though both its end tag and the next row's start come here.
        if (inRiga) {
            raccolta.finisciRiga(++riga);
            for (auto k = occupate.begin(); k != occupate.end();) {
                k = --k->second == 0 ? occupate.erase(k) : std::next(k);
            }
        }
        inRiga = false;
        colonna = 0;
    }
};

// The value of the attribute `nome` in a tag's text, in lower case.
std::wstring attributoDelTag(std::wstring_view tag, std::wstring_view nome) {
    std::wstring minuscolo(tag);
    std::transform(minuscolo.begin(), minuscolo.end(), minuscolo.begin(), minuscola);
    const std::size_t k = minuscolo.find(nome);
    if (k == std::wstring::npos) {
        return L"";
    }
    std::size_t i = minuscolo.find_first_not_of(L" \t\r\n", k + nome.size());
    if (i == std::wstring::npos || minuscolo[i] != L'=') {
        return L"";
    }
    // Blanks and quotes before the value are skipped, so colspan = "2" gives 2.
    i = minuscolo.find_first_not_of(L" \t\r\n\"'", i + 1);
    const std::size_t fine = std::min(minuscolo.find_first_of(L" \t\r\n\"'>", i), minuscolo.size());
    return i == std::wstring::npos ? L"" : minuscolo.substr(i, fine - i);
}

} // namespace

LibroLetto tabelleDellaPagina(std::wstring_view pagina) {
    Libro libro;
    std::vector<TabellaAperta> aperte;
    std::vector<std::pair<std::size_t, Foglio>> chiuse;
    std::size_t ordine = 0;
    const auto chiudiTabella = [&] {
        // Finishes a last row and cell left open before the sheet is taken.
        aperte.back().chiudiRiga();
        // Tables past those a page of classes holds are not kept.
        if (chiuse.size() < limiti::FOGLI_DI_UN_LIBRO) {
            chiuse.emplace_back(aperte.back().ordine, aperte.back().raccolta.foglio(L""));
        }
        aperte.pop_back();
    };
    std::size_t k = 0;
    while (k < pagina.size()) {
        if (pagina[k] != L'<') {
            const std::size_t fine = std::min(pagina.find(L'<', k), pagina.size());
            // Text outside a cell is dropped; inside, it goes to the innermost table alone.
            if (!aperte.empty() && aperte.back().inCella) {
                aperte.back().cella.append(pagina.substr(k, fine - k));
            }
            k = fine;
            continue;
        }
        if (pagina.substr(k, 4) == L"<!--") {
            // A comment that is never closed runs to the page's end.
            k = std::min(pagina.find(L"-->", k + 4), pagina.size() - 3) + 3;
            continue;
        }
        // A tag, to its end past any quoted '>'.
        std::size_t fine = k + 1;
        wchar_t virgolette = 0;
        while (fine < pagina.size() && (pagina[fine] != L'>' || virgolette != 0)) {
            if (pagina[fine] == L'"' || pagina[fine] == L'\'') {
                // Only the quote that opened a value closes it, so an apostrophe between double
                // quotes changes nothing.
                virgolette = virgolette == 0              ? pagina[fine]
                             : virgolette == pagina[fine] ? 0
                                                          : virgolette;
            }
            ++fine;
        }
        const std::wstring_view tag = pagina.substr(k + 1, fine - k - 1);
        k = std::min(fine + 1, pagina.size());
        const bool chiusura = !tag.empty() && tag.front() == L'/';
        std::wstring nome;
        // The name ends at the first character that is no letter or digit; a doctype's is empty
        // and matches no branch below.
        for (std::size_t i = chiusura ? 1 : 0; i < tag.size() && (lettera(tag[i]) || cifra(tag[i]));
             ++i) {
            nome += minuscola(tag[i]);
        }
        if (!chiusura && (nome == L"script" || nome == L"style")) {
            // Jumps to the next "</", so a '<' before it, as in a<b, opens no tag; the loop then
            // reads that end tag as usual.
            const std::size_t chiusa = pagina.find(L"</", k);
            k = chiusa == std::wstring_view::npos ? pagina.size() : chiusa;
            continue;
        }
        if (nome == L"table" && !chiusura) {
            aperte.emplace_back();
            aperte.back().ordine = ordine++;
        } else if (aperte.empty()) {
            continue;
        } else if (nome == L"table") {
            chiudiTabella();
        } else if (nome == L"tr") {
            // Either tag of a row closes the one before, so a missing end tag loses nothing.
            aperte.back().chiudiRiga();
            aperte.back().inRiga = !chiusura;
        } else if ((nome == L"td" || nome == L"th") && chiusura) {
            aperte.back().chiudiCella();
        } else if (nome == L"td" || nome == L"th") {
            const auto estensione = [&tag](std::wstring_view attributo, std::size_t massimo) {
                // A missing or unreadable span counts as 1, and a huge one is cut to the bound,
                // which also limits the loop over spanned columns.
                return std::clamp<std::size_t>(intero(attributoDelTag(tag, attributo)).value_or(1),
                                               1, massimo);
            };
            aperte.back().apriCella(estensione(L"colspan", limiti::COLONNE_DI_UN_FOGLIO),
                                    estensione(L"rowspan", limiti::RIGHE_DI_UN_FOGLIO));
        } else if (aperte.back().inCella &&
                   (nome == L"br" || nome == L"p" || nome == L"div" || nome == L"li")) {
            // Keeps the words on either side of a break apart.
            aperte.back().cella += L' ';
        }
    }
    // Tables still open where the page stops are kept as well.
    while (!aperte.empty()) {
        chiudiTabella();
    }
    // A nested table closes before the one around it: with the outer as 0 and the inner as 1, they
    // arrive as 1, 0.
    std::sort(chiuse.begin(), chiuse.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::transform(chiuse.begin(), chiuse.end(), std::back_inserter(libro.fogli),
                   [](auto& chiusa) { return std::move(chiusa.second); });
    if (libro.fogli.empty()) {
        return ProblemaDelLibro::senzaFogli;
    }
    return libro;
}

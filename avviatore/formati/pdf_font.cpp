/*
 * Turns the bytes of a PDF's shown strings into glyphs, each with its text, its width as a
 * fraction of the font's size and whether it is a word space. The constructor does all the reading
 * of the document: it fills the tables of characters, widths, code lengths and Unicode texts from
 * the font's dictionary and its CMaps. glifi then works from those tables alone and changes
 * nothing. A simple font has tables of 256 entries, built from its encoding and then its widths,
 * in that order; a composite font keeps its widths in a map by code. Where a ToUnicode CMap maps a
 * code, its text is taken before the encoding's.
 */
#include "pdf_font.h"

#include "unicode.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <numeric>

namespace {

// A glyph's name, as the Adobe Glyph List names it, its character, and its
// width in the standard fonts a PDF may use without saying their widths:
// Helvetica's (Arial's) and Times's, in thousandths of the font's size.
struct NomeDiGlifo {
    // The table's sort key, compared byte by byte: capitals come before small letters, so "Z"
    // stands before "a". A new entry must go in its sorted place, or glifoDi's binary search may
    // miss it and others.
    const char* nome;
    // One UTF-16 unit, so the table holds no character above 0xFFFF; a ligature has its single
    // character, as "fi" has 0xFB01.
    char16_t carattere;
    // A width of 0, as figuredash has, counts as no width: larghezzeSemplici then falls back to
    // the font's MissingWidth or to 0.5.
    short elvetica;
    short times;
};

// clang-format off
constexpr NomeDiGlifo GLIFI[] = {
    {"A", 0x0041, 667, 722}, {"AE", 0x00C6, 1000, 889}, {"Aacute", 0x00C1, 667, 722},
    {"Abreve", 0x0102, 667, 722}, {"Acircumflex", 0x00C2, 667, 722},
    {"Adieresis", 0x00C4, 667, 722}, {"Agrave", 0x00C0, 667, 722}, {"Amacron", 0x0100, 667, 722},
    {"Aogonek", 0x0104, 667, 722}, {"Aring", 0x00C5, 667, 722}, {"Atilde", 0x00C3, 667, 722},
    {"B", 0x0042, 667, 667}, {"C", 0x0043, 722, 667}, {"Cacute", 0x0106, 722, 667},
    {"Ccaron", 0x010C, 722, 667}, {"Ccedilla", 0x00C7, 722, 667},
    {"Ccircumflex", 0x0108, 722, 667}, {"Cdotaccent", 0x010A, 722, 667}, {"D", 0x0044, 722, 722},
    {"Dcaron", 0x010E, 722, 722}, {"Dcroat", 0x0110, 722, 722}, {"E", 0x0045, 667, 611},
    {"Eacute", 0x00C9, 667, 611}, {"Ebreve", 0x0114, 667, 611}, {"Ecaron", 0x011A, 667, 611},
    {"Ecircumflex", 0x00CA, 667, 611}, {"Edieresis", 0x00CB, 667, 611},
    {"Edotaccent", 0x0116, 667, 611}, {"Egrave", 0x00C8, 667, 611}, {"Emacron", 0x0112, 667, 611},
    {"Eng", 0x014A, 723, 722}, {"Eogonek", 0x0118, 667, 611}, {"Eth", 0x00D0, 722, 722},
    {"Euro", 0x20AC, 556, 500}, {"F", 0x0046, 611, 556}, {"G", 0x0047, 778, 722},
    {"Gbreve", 0x011E, 778, 722}, {"Gcircumflex", 0x011C, 778, 722},
    {"Gcommaaccent", 0x0122, 778, 722}, {"Gdotaccent", 0x0120, 778, 722}, {"H", 0x0048, 722, 722},
    {"Hbar", 0x0126, 722, 722}, {"Hcircumflex", 0x0124, 722, 722}, {"I", 0x0049, 278, 333},
    {"IJ", 0x0132, 735, 727}, {"Iacute", 0x00CD, 278, 333}, {"Ibreve", 0x012C, 278, 333},
    {"Icircumflex", 0x00CE, 278, 333}, {"Idieresis", 0x00CF, 278, 333},
    {"Idotaccent", 0x0130, 278, 333}, {"Igrave", 0x00CC, 278, 333}, {"Imacron", 0x012A, 278, 333},
    {"Iogonek", 0x012E, 278, 333}, {"Itilde", 0x0128, 278, 333}, {"J", 0x004A, 500, 389},
    {"Jcircumflex", 0x0134, 500, 389}, {"K", 0x004B, 667, 722}, {"Kcommaaccent", 0x0136, 667, 722},
    {"L", 0x004C, 556, 611}, {"Lacute", 0x0139, 556, 611}, {"Lcaron", 0x013D, 556, 611},
    {"Lcommaaccent", 0x013B, 556, 611}, {"Ldot", 0x013F, 556, 611}, {"Lslash", 0x0141, 556, 611},
    {"M", 0x004D, 833, 889}, {"N", 0x004E, 722, 722}, {"Nacute", 0x0143, 722, 722},
    {"Ncaron", 0x0147, 722, 722}, {"Ncommaaccent", 0x0145, 722, 722}, {"Ntilde", 0x00D1, 722, 722},
    {"O", 0x004F, 778, 722}, {"OE", 0x0152, 1000, 889}, {"Oacute", 0x00D3, 778, 722},
    {"Obreve", 0x014E, 778, 722}, {"Ocircumflex", 0x00D4, 778, 722},
    {"Odieresis", 0x00D6, 778, 722}, {"Ograve", 0x00D2, 778, 722},
    {"Ohungarumlaut", 0x0150, 778, 722}, {"Omacron", 0x014C, 778, 722},
    {"Oslash", 0x00D8, 778, 722}, {"Otilde", 0x00D5, 778, 722}, {"P", 0x0050, 667, 556},
    {"Q", 0x0051, 778, 722}, {"R", 0x0052, 722, 667}, {"Racute", 0x0154, 722, 667},
    {"Rcaron", 0x0158, 722, 667}, {"Rcommaaccent", 0x0156, 722, 667}, {"S", 0x0053, 667, 556},
    {"Sacute", 0x015A, 667, 556}, {"Scaron", 0x0160, 667, 556}, {"Scedilla", 0x015E, 667, 556},
    {"Scircumflex", 0x015C, 667, 556}, {"Scommaaccent", 0x0218, 667, 556}, {"T", 0x0054, 611, 611},
    {"Tbar", 0x0166, 611, 611}, {"Tcaron", 0x0164, 611, 611}, {"Tcommaaccent", 0x0162, 611, 611},
    {"Thorn", 0x00DE, 667, 556}, {"U", 0x0055, 722, 722}, {"Uacute", 0x00DA, 722, 722},
    {"Ubreve", 0x016C, 722, 722}, {"Ucircumflex", 0x00DB, 722, 722},
    {"Udieresis", 0x00DC, 722, 722}, {"Ugrave", 0x00D9, 722, 722},
    {"Uhungarumlaut", 0x0170, 722, 722}, {"Umacron", 0x016A, 722, 722},
    {"Uogonek", 0x0172, 722, 722}, {"Uring", 0x016E, 722, 722}, {"Utilde", 0x0168, 722, 722},
    {"V", 0x0056, 667, 722}, {"W", 0x0057, 944, 944}, {"Wcircumflex", 0x0174, 944, 944},
    {"X", 0x0058, 667, 722}, {"Y", 0x0059, 667, 722}, {"Yacute", 0x00DD, 667, 722},
    {"Ycircumflex", 0x0176, 667, 722}, {"Ydieresis", 0x0178, 667, 722}, {"Z", 0x005A, 611, 611},
    {"Zacute", 0x0179, 611, 611}, {"Zcaron", 0x017D, 611, 611}, {"Zdotaccent", 0x017B, 611, 611},
    {"a", 0x0061, 556, 444}, {"aacute", 0x00E1, 556, 444}, {"abreve", 0x0103, 556, 444},
    {"acircumflex", 0x00E2, 556, 444}, {"acute", 0x00B4, 333, 333},
    {"adieresis", 0x00E4, 556, 444}, {"ae", 0x00E6, 889, 667}, {"afii00208", 0x2015, 1000, 1000},
    {"agrave", 0x00E0, 556, 444}, {"amacron", 0x0101, 556, 444}, {"ampersand", 0x0026, 667, 778},
    {"aogonek", 0x0105, 556, 444}, {"aring", 0x00E5, 556, 444}, {"asciicircum", 0x005E, 469, 469},
    {"asciitilde", 0x007E, 584, 541}, {"asterisk", 0x002A, 389, 500}, {"at", 0x0040, 1015, 921},
    {"atilde", 0x00E3, 556, 444}, {"b", 0x0062, 556, 500}, {"backslash", 0x005C, 278, 278},
    {"bar", 0x007C, 260, 200}, {"braceleft", 0x007B, 334, 480}, {"braceright", 0x007D, 334, 480},
    {"bracketleft", 0x005B, 278, 333}, {"bracketright", 0x005D, 278, 333},
    {"breve", 0x02D8, 333, 333}, {"brokenbar", 0x00A6, 260, 200}, {"bullet", 0x2022, 350, 350},
    {"c", 0x0063, 500, 444}, {"cacute", 0x0107, 500, 444}, {"caron", 0x02C7, 333, 333},
    {"ccaron", 0x010D, 500, 444}, {"ccedilla", 0x00E7, 500, 444},
    {"ccircumflex", 0x0109, 500, 444}, {"cdotaccent", 0x010B, 500, 444},
    {"cedilla", 0x00B8, 333, 333}, {"cent", 0x00A2, 556, 500}, {"circumflex", 0x02C6, 333, 333},
    {"colon", 0x003A, 278, 278}, {"comma", 0x002C, 278, 250}, {"copyright", 0x00A9, 737, 760},
    {"currency", 0x00A4, 556, 500}, {"d", 0x0064, 556, 500}, {"dagger", 0x2020, 556, 500},
    {"daggerdbl", 0x2021, 556, 500}, {"dcaron", 0x010F, 643, 608}, {"dcroat", 0x0111, 556, 500},
    {"degree", 0x00B0, 400, 400}, {"dieresis", 0x00A8, 333, 333}, {"divide", 0x00F7, 584, 564},
    {"dollar", 0x0024, 556, 500}, {"dotaccent", 0x02D9, 333, 333}, {"dotlessi", 0x0131, 278, 278},
    {"e", 0x0065, 556, 444}, {"eacute", 0x00E9, 556, 444}, {"ebreve", 0x0115, 556, 444},
    {"ecaron", 0x011B, 556, 444}, {"ecircumflex", 0x00EA, 556, 444},
    {"edieresis", 0x00EB, 556, 444}, {"edotaccent", 0x0117, 556, 444},
    {"egrave", 0x00E8, 556, 444}, {"eight", 0x0038, 556, 500}, {"ellipsis", 0x2026, 1000, 1000},
    {"emacron", 0x0113, 556, 444}, {"emdash", 0x2014, 1000, 1000}, {"endash", 0x2013, 556, 500},
    {"eng", 0x014B, 556, 500}, {"eogonek", 0x0119, 556, 444}, {"equal", 0x003D, 584, 564},
    {"eth", 0x00F0, 556, 500}, {"exclam", 0x0021, 278, 333}, {"exclamdown", 0x00A1, 333, 333},
    {"f", 0x0066, 278, 333}, {"fi", 0xFB01, 500, 556}, {"figuredash", 0x2012, 0, 0},
    {"five", 0x0035, 556, 500}, {"fl", 0xFB02, 500, 556}, {"florin", 0x0192, 556, 500},
    {"four", 0x0034, 556, 500}, {"fraction", 0x2044, 278, 167}, {"g", 0x0067, 556, 500},
    {"gbreve", 0x011F, 556, 500}, {"gcircumflex", 0x011D, 556, 500},
    {"gcommaaccent", 0x0123, 556, 500}, {"gdotaccent", 0x0121, 556, 500},
    {"germandbls", 0x00DF, 611, 500}, {"grave", 0x0060, 333, 333}, {"greater", 0x003E, 584, 564},
    {"guillemotleft", 0x00AB, 556, 500}, {"guillemotright", 0x00BB, 556, 500},
    {"guilsinglleft", 0x2039, 333, 333}, {"guilsinglright", 0x203A, 333, 333},
    {"h", 0x0068, 556, 500}, {"hbar", 0x0127, 556, 500}, {"hcircumflex", 0x0125, 556, 500},
    {"hungarumlaut", 0x02DD, 333, 333}, {"hyphen", 0x002D, 333, 333}, {"i", 0x0069, 222, 278},
    {"iacute", 0x00ED, 278, 278}, {"ibreve", 0x012D, 278, 278}, {"icircumflex", 0x00EE, 278, 278},
    {"idieresis", 0x00EF, 278, 278}, {"igrave", 0x00EC, 278, 278}, {"ij", 0x0133, 444, 552},
    {"imacron", 0x012B, 278, 278}, {"iogonek", 0x012F, 222, 278}, {"itilde", 0x0129, 278, 278},
    {"j", 0x006A, 222, 278}, {"jcircumflex", 0x0135, 222, 278}, {"k", 0x006B, 500, 500},
    {"kcommaaccent", 0x0137, 500, 500}, {"kgreenlandic", 0x0138, 500, 500},
    {"l", 0x006C, 222, 278}, {"lacute", 0x013A, 222, 278}, {"lcaron", 0x013E, 299, 378},
    {"lcommaaccent", 0x013C, 222, 278}, {"ldot", 0x0140, 334, 344}, {"less", 0x003C, 584, 564},
    {"logicalnot", 0x00AC, 584, 564}, {"longs", 0x017F, 222, 278}, {"lslash", 0x0142, 222, 278},
    {"m", 0x006D, 833, 778}, {"macron", 0x00AF, 333, 333}, {"minus", 0x2212, 584, 564},
    {"mu", 0x00B5, 556, 500}, {"multiply", 0x00D7, 584, 564}, {"n", 0x006E, 556, 500},
    {"nacute", 0x0144, 556, 500}, {"napostrophe", 0x0149, 604, 604}, {"nbhyphen", 0x2011, 0, 0},
    {"nbspace", 0x00A0, 0, 0}, {"ncaron", 0x0148, 556, 500}, {"ncommaaccent", 0x0146, 556, 500},
    {"nine", 0x0039, 556, 500}, {"ntilde", 0x00F1, 556, 500}, {"numbersign", 0x0023, 556, 500},
    {"o", 0x006F, 556, 500}, {"oacute", 0x00F3, 556, 500}, {"obreve", 0x014F, 556, 500},
    {"ocircumflex", 0x00F4, 556, 500}, {"odieresis", 0x00F6, 556, 500}, {"oe", 0x0153, 944, 722},
    {"ogonek", 0x02DB, 333, 333}, {"ograve", 0x00F2, 556, 500},
    {"ohungarumlaut", 0x0151, 556, 500}, {"omacron", 0x014D, 556, 500}, {"one", 0x0031, 556, 500},
    {"onehalf", 0x00BD, 834, 750}, {"onequarter", 0x00BC, 834, 750},
    {"onesuperior", 0x00B9, 333, 300}, {"ordfeminine", 0x00AA, 370, 276},
    {"ordmasculine", 0x00BA, 365, 310}, {"oslash", 0x00F8, 611, 500}, {"otilde", 0x00F5, 556, 500},
    {"p", 0x0070, 556, 500}, {"paragraph", 0x00B6, 537, 453}, {"parenleft", 0x0028, 333, 333},
    {"parenright", 0x0029, 333, 333}, {"percent", 0x0025, 889, 833}, {"period", 0x002E, 278, 250},
    {"periodcentered", 0x00B7, 278, 250}, {"perthousand", 0x2030, 1000, 1000},
    {"plus", 0x002B, 584, 564}, {"plusminus", 0x00B1, 584, 564}, {"q", 0x0071, 556, 500},
    {"question", 0x003F, 556, 444}, {"questiondown", 0x00BF, 611, 444},
    {"quotedbl", 0x0022, 355, 408}, {"quotedblbase", 0x201E, 333, 444},
    {"quotedblleft", 0x201C, 333, 444}, {"quotedblright", 0x201D, 333, 444},
    {"quoteleft", 0x2018, 222, 333}, {"quotereversed", 0x201B, 222, 333},
    {"quoteright", 0x2019, 222, 333}, {"quotesinglbase", 0x201A, 222, 333},
    {"quotesingle", 0x0027, 191, 180}, {"r", 0x0072, 333, 333}, {"racute", 0x0155, 333, 333},
    {"rcaron", 0x0159, 333, 333}, {"rcommaaccent", 0x0157, 333, 333},
    {"registered", 0x00AE, 737, 760}, {"ring", 0x02DA, 333, 333}, {"s", 0x0073, 500, 389},
    {"sacute", 0x015B, 500, 389}, {"scaron", 0x0161, 500, 389}, {"scedilla", 0x015F, 500, 389},
    {"scircumflex", 0x015D, 500, 389}, {"scommaaccent", 0x0219, 500, 389},
    {"section", 0x00A7, 556, 500}, {"semicolon", 0x003B, 278, 278}, {"seven", 0x0037, 556, 500},
    {"sfthyphen", 0x00AD, 0, 0}, {"six", 0x0036, 556, 500}, {"slash", 0x002F, 278, 278},
    {"softhyphen", 0x00AD, 0, 0}, {"space", 0x0020, 278, 250}, {"sterling", 0x00A3, 556, 500},
    {"t", 0x0074, 278, 278}, {"tbar", 0x0167, 278, 278}, {"tcaron", 0x0165, 317, 389},
    {"tcommaaccent", 0x0163, 278, 278}, {"thorn", 0x00FE, 556, 500}, {"three", 0x0033, 556, 500},
    {"threequarters", 0x00BE, 834, 750}, {"threesuperior", 0x00B3, 333, 300},
    {"tilde", 0x02DC, 333, 333}, {"trademark", 0x2122, 1000, 980}, {"two", 0x0032, 556, 500},
    {"twosuperior", 0x00B2, 333, 300}, {"u", 0x0075, 556, 500}, {"uacute", 0x00FA, 556, 500},
    {"ubreve", 0x016D, 556, 500}, {"ucircumflex", 0x00FB, 556, 500},
    {"udieresis", 0x00FC, 556, 500}, {"ugrave", 0x00F9, 556, 500},
    {"uhungarumlaut", 0x0171, 556, 500}, {"umacron", 0x016B, 556, 500},
    {"underscore", 0x005F, 556, 500}, {"uni00A0", 0x00A0, 278, 250}, {"uni021A", 0x021A, 611, 611},
    {"uni021B", 0x021B, 278, 278}, {"uogonek", 0x0173, 556, 500}, {"uring", 0x016F, 556, 500},
    {"utilde", 0x0169, 556, 500}, {"v", 0x0076, 500, 500}, {"w", 0x0077, 722, 722},
    {"wcircumflex", 0x0175, 722, 722}, {"x", 0x0078, 500, 500}, {"y", 0x0079, 500, 500},
    {"yacute", 0x00FD, 500, 500}, {"ycircumflex", 0x0177, 500, 500},
    {"ydieresis", 0x00FF, 500, 500}, {"yen", 0x00A5, 556, 500}, {"z", 0x007A, 500, 444},
    {"zacute", 0x017A, 500, 444}, {"zcaron", 0x017E, 500, 444}, {"zdotaccent", 0x017C, 500, 444},
    {"zero", 0x0030, 556, 500},
};
// clang-format on

const NomeDiGlifo* glifoDi(std::string_view nome) {
    // The comparison is of text, not of pointers, as one side is a string_view. lower_bound gives
    // the first name not less than the one sought, which may be another name or the end, so both
    // are checked before the entry is returned.
    const auto* const trovato =
        std::lower_bound(std::begin(GLIFI), std::end(GLIFI), nome,
                         [](const NomeDiGlifo& g, std::string_view n) { return g.nome < n; });
    return trovato != std::end(GLIFI) && trovato->nome == nome ? trovato : nullptr;
}

// StandardEncoding from 0xA0, where it is no Latin-1's: below, ASCII but for
// its quotes.
constexpr char16_t STANDARD[96] = {
    0x0000, 0x00A1, 0x00A2, 0x00A3, 0x2044, 0x00A5, 0x0192, 0x00A7, 0x00A4, 0x0027, 0x201C, 0x00AB,
    0x2039, 0x203A, 0xFB01, 0xFB02, 0x0000, 0x2013, 0x2020, 0x2021, 0x00B7, 0x0000, 0x00B6, 0x2022,
    0x201A, 0x201E, 0x201D, 0x00BB, 0x2026, 0x2030, 0x0000, 0x00BF, 0x0000, 0x0060, 0x00B4, 0x02C6,
    0x02DC, 0x00AF, 0x02D8, 0x02D9, 0x00A8, 0x0000, 0x02DA, 0x00B8, 0x0000, 0x02DD, 0x02DB, 0x02C7,
    0x2014, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000,
    0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x00C6, 0x0000, 0x00AA, 0x0000, 0x0000, 0x0000, 0x0000,
    0x0141, 0x00D8, 0x0152, 0x00BA, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x00E6, 0x0000, 0x0000,
    0x0000, 0x0131, 0x0000, 0x0000, 0x0142, 0x00F8, 0x0153, 0x00DF, 0x0000, 0x0000, 0x0000, 0x0000};

// The character a glyph's name stands for: the list's, or one it spells,
// "uni00E0", "u1F600"; nothing for a name of no character.
std::optional<std::wstring> carattereDelNome(std::string_view nome) {
    // What follows the first dot marks a variant of the glyph: "a.sc" is looked up as "a".
    // ".notdef" becomes an empty name, which matches nothing below and gives no character.
    nome = nome.substr(0, nome.find('.'));
    if (const NomeDiGlifo* glifo = glifoDi(nome)) {
        return std::wstring(1, static_cast<wchar_t>(glifo->carattere));
    }
    // "uni" takes exactly four digits, "u" from four to six. At most six hexadecimal digits are
    // thus read, so the number stays within 24 bits and cannot overflow. The list is tried first,
    // so that names such as "uring" are not read as digits.
    const bool uni = nome.substr(0, 3) == "uni" && nome.size() == 7;
    const bool u = nome.size() >= 5 && nome.size() <= 7 && nome[0] == 'u' && !uni;
    if (!uni && !u) {
        return std::nullopt;
    }
    char32_t c = 0;
    for (const char d : nome.substr(uni ? 3 : 1)) {
        // Only capital hexadecimal digits count, so "u00e0" gives nothing, and a word that merely
        // begins with u, such as "union", ends here at its first letter that is no digit.
        const int v = d >= '0' && d <= '9' ? d - '0' : d >= 'A' && d <= 'F' ? d - 'A' + 10 : -1;
        if (v < 0) {
            return std::nullopt;
        }
        c = c * 16 + static_cast<char32_t>(v);
    }
    // Past 0x10FFFF there is no character, and the surrogates from 0xD800 to 0xDFFF are halves of
    // a UTF-16 pair, which UTF-8 cannot hold alone.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        return std::nullopt;
    }
    // The character goes through UTF-8 rather than a plain cast because one such as 0x1F600 does
    // not fit a wchar_t of 16 bits.
    std::string utf8;
    aggiungiInUtf8(utf8, c);
    return daUtf8Esatto(utf8);
}

// The text of UTF-16BE bytes, as a CMap maps a code to them.
std::wstring daUtf16Grande(std::string_view byte) {
    // The byte order mark put in front declares the bytes big-endian, since a CMap's strings carry
    // no mark of their own. Bytes that do not decode give an empty text.
    std::string utf16 = "\xFE\xFF";
    utf16 += byte;
    return testoUnicode(utf16).value_or(L"");
}

// The number of a code's bytes, the first being the highest: 0x01 0x02 gives 258. No more than
// four bytes are taken, as many as the result holds, and no bytes give 0. The length is lost, 0x20
// and 0x00 0x20 both giving 32, so callers to whom it matters keep it apart.
std::uint32_t numeroDi(std::string_view byte) {
    const std::string_view cifre = byte.substr(0, 4);
    // Each char is made unsigned before it is joined: where char is signed, 0xE9 would otherwise
    // widen to 0xFFFFFFE9 and overwrite the bytes already gathered.
    return std::accumulate(
        cifre.begin(), cifre.end(), std::uint32_t{0},
        [](std::uint32_t n, char c) { return (n << 8) | static_cast<unsigned char>(c); });
}

} // namespace

// Builds the tables glifi reads, by one of two ways according to the Subtype. Keys that are absent
// or of another type are no error: each falls back to a default, so a poor dictionary still gives
// a font that yields glyphs.
FontPdf::FontPdf(DocumentoPdf& documento, const OggettoPdf& dizionario) {
    const OggettoPdf& font = documento.risolto(dizionario);
    const OggettoPdf& sottotipo = documento.valore(font, "Subtype");
    composto_ = sottotipo.nome("Type0");
    const std::string base = documento.valore(font, "BaseFont").testo;
    if (composto_) {
        const OggettoPdf& discendenti = documento.valore(font, "DescendantFonts");
        // The descendant font, which holds a composite font's widths, is the array's first
        // element. With no element the value itself stands in for it, and the defaults below apply
        // where its keys are not found.
        const OggettoPdf& discendente =
            discendenti.elementi.empty() ? discendenti : documento.risolto(discendenti.elementi[0]);
        // PDF widths are in thousandths of the font's size and are kept here as fractions of it:
        // the default of 1000 becomes 1.0, one full size.
        larghezzaPredefinita_ =
            static_cast<double>(documento.valore(discendente, "DW").intero().value_or(1000)) /
            1000.0;
        larghezzeDelCid(documento, documento.valore(discendente, "W"));
        // The dictionary's own value is taken, not the resolved one, because flusso needs the
        // reference to find the stream. An Encoding given directly as a name, such as Identity-H,
        // has no stream to read, and glifi then takes two bytes for a code unless ToUnicode states
        // code ranges.
        const OggettoPdf* codifica = font.valore("Encoding");
        if (codifica != nullptr && codifica->e(OggettoPdf::Tipo::riferimento)) {
            if (const std::optional<std::string> cmap = documento.flusso(*codifica)) {
                // Only the code ranges are wanted from this CMap. They are stored before those of
                // ToUnicode, and glifi takes the first range that fits, so the encoding's have
                // precedence.
                leggiCMap(*cmap, false);
            }
        }
    } else {
        // The encoding must come first: larghezzeSemplici looks up standard widths by the names
        // and characters that this call stores.
        codificaSemplice(documento, font, base);
        larghezzeSemplici(documento, font, base);
    }
    const OggettoPdf* unicode = font.valore("ToUnicode");
    if (unicode != nullptr) {
        if (const std::optional<std::string> cmap = documento.flusso(*unicode)) {
            leggiCMap(*cmap, true);
        }
    }
}

// Fills the 256 characters from a base encoding, then overwrites single codes with those of the
// Differences array. A name is stored only for codes that Differences sets.
void FontPdf::codificaSemplice(DocumentoPdf& documento, const OggettoPdf& font,
                               const std::string& base) {
    const OggettoPdf& codifica = documento.valore(font, "Encoding");
    // Encoding is either a name or a dictionary that may hold one as BaseEncoding. Where neither
    // gives a known name, the loop falls through to StandardEncoding, or to Windows-1252 for the
    // fonts matched next.
    const OggettoPdf& nome = codifica.e(OggettoPdf::Tipo::dizionario)
                                 ? documento.valore(codifica, "BaseEncoding")
                                 : codifica;
    // The name is searched for anywhere in BaseFont, since an embedded subset puts a tag before
    // it, as in "ABCDEF+Symbol".
    const bool simboli =
        base.find("Symbol") != std::string::npos || base.find("Dingbats") != std::string::npos;
    for (std::size_t c = 0; c < 256; ++c) {
        const std::string byte(1, static_cast<char>(c));
        if (nome.nome("MacRomanEncoding")) {
            caratteri_[c] = daMacRoman(byte);
        } else if (nome.nome("WinAnsiEncoding") || simboli) {
            caratteri_[c] = daWindows1252(byte);
        } else if (c >= 0xA0) {
            // StandardEncoding, which a font's own encoding is taken for.
            caratteri_[c] = STANDARD[c - 0xA0] != 0
                                ? std::wstring(1, static_cast<wchar_t>(STANDARD[c - 0xA0]))
                                : std::wstring();
        } else {
            // StandardEncoding has curly quotes at these two codes where ASCII has straight ones.
            // Other codes below 0xA0 read as in Windows-1252, which agrees with ASCII up to 0x7E.
            caratteri_[c] = c == 0x27 ? L"\u2019" : c == 0x60 ? L"\u2018" : daWindows1252(byte);
        }
        // An empty name tells larghezzeSemplici to look for the width by the character instead.
        nomi_[c].clear();
    }
    // The differences from it: a code, then the names of the glyphs from it.
    const OggettoPdf& differenze = documento.valore(codifica, "Differences");
    // A number sets the code and each name then takes the next one: "65 /A /eacute 200 /fi" gives
    // A to 65, é to 66 and the fi ligature to 200.
    std::size_t codice = 0;
    for (const OggettoPdf& elemento : differenze.elementi) {
        if (const std::optional<std::int64_t> n = elemento.intero()) {
            // Clamping comes before the cast, which would turn a negative number into a huge one.
            // 256 serves as a place past the end: names there are passed over until another number
            // brings the code back into range.
            codice = static_cast<std::size_t>(std::clamp<std::int64_t>(*n, 0, 256));
        } else if (elemento.e(OggettoPdf::Tipo::nome) && codice < 256) {
            // The full name is kept even where no character is known for it; the text is then
            // empty rather than left as the base encoding's.
            nomi_[codice] = elemento.testo;
            caratteri_[codice] = carattereDelNome(elemento.testo).value_or(L"");
            ++codice;
        }
    }
}

// Gives each of the 256 codes a width above zero, from the first source that has one: the Widths
// array, the standard fonts' table if that array is empty, MissingWidth, and at last half the
// font's size.
void FontPdf::larghezzeSemplici(DocumentoPdf& documento, const OggettoPdf& font,
                                const std::string& base) {
    const std::int64_t primo = documento.valore(font, "FirstChar").intero().value_or(0);
    const OggettoPdf& larghezze = documento.valore(font, "Widths");
    const OggettoPdf& descrittore = documento.valore(font, "FontDescriptor");
    const double mancante =
        static_cast<double>(documento.valore(descrittore, "MissingWidth").intero().value_or(0)) /
        1000.0;
    const bool times = base.find("Times") != std::string::npos;
    const bool corriere = base.find("Courier") != std::string::npos;
    for (std::size_t c = 0; c < 256; ++c) {
        // Widths begins at FirstChar: with FirstChar 32, code 65 is element 33. The index is
        // signed so that codes before FirstChar come out negative and are refused by the test
        // below.
        const auto k = static_cast<std::int64_t>(c) - primo;
        double larghezza = 0;
        if (k >= 0 && static_cast<std::size_t>(k) < larghezze.elementi.size()) {
            larghezza =
                documento.risolto(larghezze.elementi[static_cast<std::size_t>(k)]).numero / 1000;
        }
        // A font with its own Widths never uses the table, even for a code outside the array,
        // which goes on to MissingWidth or 0.5.
        if (larghezza <= 0 && larghezze.elementi.empty()) {
            // A standard font's, by its glyph's name or its character's.
            const NomeDiGlifo* glifo = !nomi_[c].empty() ? glifoDi(nomi_[c]) : nullptr;
            // A variant name such as "a.sc" is not in the table, but its character "a" is. Only a
            // text of a single unit can match, as the table has one unit for each entry.
            if (glifo == nullptr && caratteri_[c].size() == 1) {
                // The table is sorted by name, not by character, so this search runs through it
                // and stops at the first entry with the character.
                const auto* const stesso =
                    std::find_if(std::begin(GLIFI), std::end(GLIFI), [&](const NomeDiGlifo& g) {
                        return static_cast<wchar_t>(g.carattere) == caratteri_[c][0];
                    });
                glifo = stesso != std::end(GLIFI) ? stesso : nullptr;
            }
            // Courier's glyphs share one width, 600 thousandths, so no glyph is needed. A font
            // named neither Courier nor Times takes Helvetica's widths: "A" is 0.667 there and
            // 0.722 in Times.
            larghezza = corriere           ? 0.6
                        : glifo != nullptr ? (times ? glifo->times : glifo->elvetica) / 1000.0
                                           : 0;
        }
        larghezze_[c] = larghezza > 0 ? larghezza : mancante > 0 ? mancante : 0.5;
    }
}

// Reads a composite font's W array, which mixes two forms. "1 [500 600] 10 12 250" gives 0.5 to 1
// and 0.6 to 2, then 0.25 to 10, 11 and 12. A code given twice keeps the later width while the map
// has room.
void FontPdf::larghezzeDelCid(DocumentoPdf& documento, const OggettoPdf& w) {
    // "c [w1 w2 ...]" from c on, or "c1 c2 w" for each of c1 to c2.
    const std::vector<OggettoPdf>& e = w.elementi;
    for (std::size_t k = 0; k + 1 < e.size();) {
        const std::optional<std::int64_t> primo = e[k].intero();
        const OggettoPdf& secondo = documento.risolto(e[k + 1]);
        if (!primo || *primo < 0) {
            // The entries have no separators, so after one that does not read there is no telling
            // where the next begins. Reading stops, and the widths already stored remain.
            break;
        }
        if (secondo.e(OggettoPdf::Tipo::array)) {
            for (std::size_t i = 0; i < secondo.elementi.size() && larghezzeCid_.size() < 65536;
                 ++i) {
                larghezzeCid_[static_cast<std::uint32_t>(*primo + static_cast<std::int64_t>(i))] =
                    secondo.elementi[i].numero / 1000;
            }
            k += 2;
        } else if (k + 2 < e.size() && secondo.intero()) {
            // The end of the range is cut, and the map held to 65536 entries, so that a range of
            // billions in a damaged file costs neither the time nor the memory.
            const std::int64_t ultimo = std::min(*secondo.intero(), *primo + 65536);
            for (std::int64_t c = *primo; c <= ultimo && larghezzeCid_.size() < 65536; ++c) {
                larghezzeCid_[static_cast<std::uint32_t>(c)] = e[k + 2].numero / 1000;
            }
            k += 3;
        } else {
            break;
        }
    }
}

// Gathers the operands between a "begin" word and an "end" word, then stores them by the kind of
// section. Code ranges are stored from any CMap, the mappings to text only where `unicode` is set.
void FontPdf::leggiCMap(const std::string& cmap, bool unicode) {
    LettorePdf lettore(cmap);
    std::vector<OggettoPdf> operandi;
    std::string sezione;
    for (ElementoPdf e = lettore.prossimo(false); e.tipo != ElementoPdf::Tipo::fine;
         e = lettore.prossimo(false)) {
        if (e.tipo == ElementoPdf::Tipo::errore) {
            continue;
        }
        if (e.tipo == ElementoPdf::Tipo::oggetto) {
            // Objects outside a section are dropped, among them the count that stands before each
            // "begin" word; the section's own end shows how many there are.
            if (!sezione.empty()) {
                operandi.push_back(std::move(e.oggetto));
            }
            continue;
        }
        if (e.parola == "begincodespacerange" || e.parola == "beginbfchar" ||
            e.parola == "beginbfrange" || e.parola == "begincidrange") {
            sezione = e.parola;
            operandi.clear();
            continue;
        }
        // Any word starting with "end" closes the open section, whichever it names. Other words
        // within a section are ignored, and so is an "end" with none open, such as "endcmap".
        if (e.parola.substr(0, 3) != "end" || sezione.empty()) {
            continue;
        }
        if (sezione == "begincodespacerange") {
            for (std::size_t k = 0; k + 1 < operandi.size(); k += 2) {
                const std::string& basso = operandi[k].testo;
                // The low bound's length is the length of the range's codes, and is stored since
                // numeroDi drops it: 0x8140 to 0x9FFC is kept as 2, 0x8140, 0x9FFC. An empty bound
                // is refused because a length of 0 would keep glifi from advancing.
                if (!basso.empty() && basso.size() <= 4 && spazi_.size() < 64) {
                    spazi_.push_back(
                        {basso.size(), numeroDi(basso), numeroDi(operandi[k + 1].testo)});
                }
            }
        } else if (unicode && sezione == "beginbfchar") {
            // Operands go in pairs, a code and its text, which may be several characters: 0x01
            // with 0x0066 0x006C maps code 1 to "fl". A last operand without its pair is left out.
            for (std::size_t k = 0; k + 1 < operandi.size() && unicode_.size() < 65536; k += 2) {
                unicode_[numeroDi(operandi[k].testo)] = daUtf16Grande(operandi[k + 1].testo);
            }
        } else if (unicode && sezione == "beginbfrange") {
            for (std::size_t k = 0; k + 2 < operandi.size(); k += 3) {
                const std::uint32_t basso = numeroDi(operandi[k].testo);
                // A range such as 0x00000000 to 0xFFFFFFFF is cut to its first 65536 codes.
                const std::uint32_t alto = std::min(numeroDi(operandi[k + 1].testo), basso + 65535);
                const OggettoPdf& verso = operandi[k + 2];
                for (std::uint32_t c = basso; c <= alto && unicode_.size() < 65536; ++c) {
                    if (verso.e(OggettoPdf::Tipo::array)) {
                        // An array gives each code its own text, the first element to the low
                        // bound. Codes past the array's end stay unmapped, so glifi treats them as
                        // it does codes no CMap names.
                        if (c - basso < verso.elementi.size()) {
                            unicode_[c] = daUtf16Grande(verso.elementi[c - basso].testo);
                        }
                        continue;
                    }
                    // The destination's last byte counts on with the code.
                    std::string destinazione = verso.testo;
                    if (!destinazione.empty()) {
                        // With a range from 0x20 and the destination 0x00FE, code 0x22 gives 0xFE
                        // + 2 = 0x100: the last byte becomes 0x00 and the 1 carries into the byte
                        // before it, for 0x0100. The carry goes no further than that byte, and a
                        // destination of one byte just wraps.
                        const std::uint32_t ultimo =
                            static_cast<unsigned char>(destinazione.back()) + (c - basso);
                        destinazione.back() = static_cast<char>(ultimo & 0xFF);
                        if (ultimo > 0xFF && destinazione.size() >= 2) {
                            destinazione[destinazione.size() - 2] = static_cast<char>(
                                static_cast<unsigned char>(destinazione[destinazione.size() - 2]) +
                                (ultimo >> 8));
                        }
                    }
                    unicode_[c] = daUtf16Grande(destinazione);
                }
            }
        }
        sezione.clear();
        operandi.clear();
    }
}

// Splits the bytes into codes and gives one glyph for each, in order. A code with no known text
// still gives its glyph, with an empty text, so that its width counts in the line.
std::vector<GlifoPdf> FontPdf::glifi(std::string_view byte) const {
    std::vector<GlifoPdf> glifi;
    for (std::size_t k = 0; k < byte.size();) {
        // The code's length: the codespace's range it falls in; two bytes
        // for a composite font that says none, one for a simple font.
        std::size_t lunghezza = composto_ ? 2 : 1;
        for (const Spazio& spazio : spazi_) {
            // A range longer than the bytes that remain cannot match and is not tried. The first
            // range that holds the code wins, not the longest, so the order in which the CMaps
            // gave them matters.
            if (spazio.lunghezza <= byte.size() - k) {
                const std::uint32_t codice = numeroDi(byte.substr(k, spazio.lunghezza));
                if (codice >= spazio.basso && codice <= spazio.alto) {
                    lunghezza = spazio.lunghezza;
                    break;
                }
            }
        }
        // A string may end within a code, as three bytes do in a font of two-byte codes; the last
        // code is then the one byte left. The length is never 0 here, so each round advances and
        // the loop ends.
        lunghezza = std::min(lunghezza, byte.size() - k);
        const std::uint32_t codice = numeroDi(byte.substr(k, lunghezza));
        k += lunghezza;
        GlifoPdf glifo;
        if (const auto mappato = unicode_.find(codice); mappato != unicode_.end()) {
            glifo.testo = mappato->second;
        } else if (!composto_ && codice < 256) {
            glifo.testo = caratteri_[codice];
        }
        if (composto_) {
            const auto larghezza = larghezzeCid_.find(codice);
            glifo.larghezza =
                larghezza != larghezzeCid_.end() ? larghezza->second : larghezzaPredefinita_;
        } else {
            // A simple font's code can pass 255 where a code range made it longer than a byte; the
            // table has no entry for it, so it takes half the font's size.
            glifo.larghezza = codice < 256 ? larghezze_[codice] : 0.5;
        }
        // PDF's word spacing applies to code 32 only when it is a single byte, so the two-byte
        // code 0x00 0x20 is not marked though its number is also 32.
        glifo.spazio = lunghezza == 1 && codice == 32;
        glifi.push_back(std::move(glifo));
    }
    return glifi;
}

#include "formato.h"

#include "composto.h"
#include "testo.h"
#include "unicode.h"
#include "zip.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

bool iniziaCon(std::string_view byte, std::string_view marca) {
    return byte.substr(0, marca.size()) == marca;
}

bool contiene(std::string_view byte, std::string_view parte) {
    return byte.find(parte) != std::string_view::npos;
}

// A name's extension, in lower case; empty where it has none.
std::wstring estensioneDi(std::wstring_view nome) {
    const std::size_t punto = nome.rfind(L'.');
    if (punto == std::wstring_view::npos) {
        return {};
    }
    std::wstring estensione(nome.substr(punto + 1));
    std::transform(estensione.begin(), estensione.end(), estensione.begin(), minuscola);
    return estensione;
}

// The kind of workbook or document an archive is, by the parts its
// directory names: OpenDocument says it in its part "mimetype", Office
// Open XML keeps a workbook under xl/ and a document under word/; any
// other OpenDocument is a document of no list. Nothing for an archive
// that names no kind.
std::optional<Formato> formatoDellArchivio(const ArchivioZip& archivio) {
    const std::vector<std::string> nomi = archivio.nomi();
    const auto ha = [&nomi](std::string_view nome) {
        return std::find(nomi.begin(), nomi.end(), nome) != nomi.end();
    };
    if (const Risultato<std::string, ProblemaDelLibro> tipo = archivio.leggi("mimetype", 256)) {
        if (*tipo == "application/vnd.oasis.opendocument.spreadsheet") {
            return Formato::ods;
        }
        if (*tipo == "application/vnd.oasis.opendocument.text") {
            return Formato::odt;
        }
        return Formato::ufficio;
    }
    if (ha("xl/workbook.bin")) {
        return Formato::xlsb;
    }
    if (ha("xl/workbook.xml")) {
        return Formato::xlsx;
    }
    if (ha("word/document.xml")) {
        return Formato::docx;
    }
    return std::nullopt;
}

// The kind of document a compound file is, by the streams at its root:
// Office keeps a document with a password in one of its own, a workbook in
// "Workbook" (Excel 95's "Book"), a document in "WordDocument".
std::optional<Formato> formatoDelComposto(const FileComposto& composto) {
    const std::vector<std::wstring> nomi = composto.nomi();
    const auto ha = [&nomi](std::wstring_view nome) {
        return std::find(nomi.begin(), nomi.end(), nome) != nomi.end();
    };
    if (ha(L"EncryptedPackage")) {
        return Formato::protetto;
    }
    if (ha(L"WordDocument")) {
        return Formato::doc;
    }
    if (ha(L"Workbook") || ha(L"Book")) {
        return Formato::xls;
    }
    return std::nullopt;
}

} // namespace

Formato formatoDi(std::string_view byte, std::wstring_view nome) {
    const std::optional<Formato> dalNome = formatoDelNome(nome);
    const auto tra = [&](Formato formato) {
        return dalNome && *dalNome != Formato::testo ? *dalNome : formato;
    };
    if (iniziaCon(byte, "PK\x03\x04") || iniziaCon(byte, "PK\x05\x06")) {
        const Risultato<ArchivioZip, ProblemaDelLibro> archivio = ArchivioZip::apri(byte);
        const std::optional<Formato> dallArchivio =
            archivio ? formatoDellArchivio(*archivio) : std::nullopt;
        return dallArchivio ? *dallArchivio : tra(Formato::ufficio);
    }
    if (const Risultato<FileComposto, ProblemaDelLibro> composto = FileComposto::apri(byte)) {
        return formatoDelComposto(*composto).value_or(tra(Formato::ufficio));
    }
    if (iniziaCon(byte, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1")) {
        return tra(Formato::ufficio);
    }
    if (iniziaCon(byte, "%PDF-")) {
        return Formato::pdf;
    }
    if (iniziaCon(byte, "{\\rtf")) {
        return Formato::rtf;
    }
    // Markup, which no class list begins with: a web page, Excel's XML, or
    // a spreadsheet of LibreOffice's in one file.
    std::string_view inizio = byte.substr(iniziaCon(byte, MARCA_UTF8) ? MARCA_UTF8.size() : 0);
    inizio.remove_prefix(std::min(inizio.find_first_not_of(" \t\r\n"), inizio.size()));
    if (iniziaCon(inizio, "<")) {
        if (contiene(byte, "urn:schemas-microsoft-com:office:spreadsheet")) {
            return Formato::xml2003;
        }
        return contiene(byte.substr(0, 4096), "opendocument.spreadsheet") ? Formato::fods
                                                                          : Formato::pagina;
    }
    // NUL, which no text holds but one saved as UTF-16, and the padding
    // that some programs leave at a file's end.
    const std::string_view senzaCoda = byte.substr(0, byte.find_last_not_of('\0') + 1);
    if (senzaCoda.find('\0') != std::string_view::npos && !testoUtf16(byte)) {
        return dalNome == Formato::xlsx || dalNome == Formato::ods ? Formato::finto
                                                                   : Formato::binario;
    }
    return Formato::testo;
}

std::optional<Formato> formatoDelNome(std::wstring_view nome) {
    const std::wstring estensione = estensioneDi(nome);
    const auto una = [&](std::initializer_list<std::wstring_view> estensioni) {
        return std::find(estensioni.begin(), estensioni.end(), estensione) != estensioni.end();
    };
    if (una({L"txt", L"csv", L"tsv"})) {
        return Formato::testo;
    }
    if (una({L"xlsx", L"xlsm", L"xltx"})) {
        return Formato::xlsx;
    }
    if (una({L"xlsb"})) {
        return Formato::xlsb;
    }
    if (una({L"xls", L"xlt"})) {
        return Formato::xls;
    }
    if (una({L"ods", L"ots"})) {
        return Formato::ods;
    }
    if (una({L"fods"})) {
        return Formato::fods;
    }
    if (una({L"docx", L"docm"})) {
        return Formato::docx;
    }
    if (una({L"doc", L"wps"})) {
        return Formato::doc;
    }
    if (una({L"odt"})) {
        return Formato::odt;
    }
    if (una({L"rtf"})) {
        return Formato::rtf;
    }
    if (una({L"pdf"})) {
        return Formato::pdf;
    }
    if (una({L"htm", L"html", L"mht", L"mhtml", L"xml"})) {
        return Formato::pagina;
    }
    return std::nullopt;
}

bool documento(Formato formato) {
    return formato == Formato::pagina || formato == Formato::docx || formato == Formato::doc ||
           formato == Formato::odt || formato == Formato::rtf || formato == Formato::pdf;
}

const std::initializer_list<std::wstring_view> ESTENSIONI_DI_CLASSE = {
    L"txt", L"csv", L"xlsx", L"xls", L"ods", L"docx", L"doc", L"odt", L"rtf", L"pdf", L"html"};

bool nomeDiClasse(std::wstring_view nome) {
    const std::optional<Formato> formato = formatoDelNome(nome);
    return formato && *formato != Formato::xlsb;
}

// The files of the Classi folder that are class lists.
#include "classi.h"

#include <gtest/gtest.h>

namespace {

// Text, workbooks, documents and registers' pages, by their names, in the
// order given.
TEST(Classi, TestiCartelleDiLavoroDocumentiEPagineNellOrdineDato) {
    const std::vector<std::wstring> nomi = {
        L"3B.txt",           L"leggimi.md", L"10A.csv", L"2C.TXT",  L"a.Csv",
        L"note.txt.bak",     L"txt",        L"4D.tx",   L".csv",    L"Èlite.txt",
        L"4A - Foglio1.tsv", L"5A.XLSX",    L"5B.ods",  L"5C.xls",  L"5D.html",
        L"5E.fods",          L"5F.xlsm",    L"5G.htm",  L"5H.xlsb", L"5I.docx",
        L"5L.pdf",           L"5M.xlsx.bak"};
    const std::vector<std::wstring> attesi = {
        L"3B.txt",           L"10A.csv", L"2C.TXT",  L"a.Csv",  L".csv",    L"Èlite.txt",
        L"4A - Foglio1.tsv", L"5A.XLSX", L"5B.ods",  L"5C.xls", L"5D.html", L"5E.fods",
        L"5F.xlsm",          L"5G.htm",  L"5I.docx", L"5L.pdf"};
    EXPECT_EQ(fileDiClasse(nomi), attesi);
    EXPECT_EQ(altriFile(nomi), (std::vector<std::wstring>{L"leggimi.md", L"note.txt.bak", L"txt",
                                                          L"4D.tx", L"5H.xlsb", L"5M.xlsx.bak"}));
}

} // namespace

/*
 * Splits file names by one test, nomeDiClasse, used as it is and negated, so that each name lands
 * in one list, repeats included.
 */
#include "classi.h"

#include "formato.h"

#include <algorithm>
#include <iterator>

std::vector<std::wstring> fileDiClasse(const std::vector<std::wstring>& nomi) {
    std::vector<std::wstring> classi;
    std::copy_if(nomi.begin(), nomi.end(), std::back_inserter(classi),
                 [](const std::wstring& nome) { return nomeDiClasse(nome); });
    return classi;
}

std::vector<std::wstring> altriFile(const std::vector<std::wstring>& nomi) {
    std::vector<std::wstring> altri;
    // A condition added to this filter alone would put some names in both lists or in neither.
    std::copy_if(nomi.begin(), nomi.end(), std::back_inserter(altri),
                 [](const std::wstring& nome) { return !nomeDiClasse(nome); });
    return altri;
}

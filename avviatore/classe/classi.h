#ifndef AVVIATORE_CLASSE_CLASSI_H
#define AVVIATORE_CLASSE_CLASSI_H

#include <string>
#include <vector>

// The class list files among the names of a folder's files: text,
// workbooks and registers' web pages, by their names, in the order given.
std::vector<std::wstring> fileDiClasse(const std::vector<std::wstring>& nomi);

// The others, which the teacher may have put there for a class list: a
// workbook, a document, a page saved from the register.
std::vector<std::wstring> altriFile(const std::vector<std::wstring>& nomi);

#endif

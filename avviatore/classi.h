#ifndef AVVIATORE_CLASSI_H
#define AVVIATORE_CLASSI_H

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// The class list files among the names of a folder's files: text,
// workbooks and registers' web pages, by their names, in the order given.
std::vector<std::wstring> fileDiClasse(const std::vector<std::wstring>& nomi);

// The others, which the teacher may have put there for a class list: a
// workbook, a document, a page saved from the register.
std::vector<std::wstring> altriFile(const std::vector<std::wstring>& nomi);

// The number typed at the menu, from 0 to `quante`; nothing when the line
// holds anything else.
std::optional<std::size_t> scelta(const std::wstring& riga, std::size_t quante);

#endif

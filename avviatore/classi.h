#ifndef AVVIATORE_CLASSI_H
#define AVVIATORE_CLASSI_H

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// The class list files among the names of the files in the folder Classi,
// in the order the menu shows them: the names that end in .txt or .csv, in
// any case, sorted as Explorer sorts them (letters whatever their case, runs
// of digits by their value, so that "2B" comes before "10A").
std::vector<std::wstring> fileDiClasse(std::vector<std::wstring> nomi);

// True when the name `a` comes before `b` in that order.
bool primaNelMenu(const std::wstring& a, const std::wstring& b);

// What the menu shows: the class files numbered from 1, then 0 for typing
// the list by hand, then the question.
std::wstring menu(const std::vector<std::wstring>& classi);

// The number typed at the menu, from 0 to `quante`; nothing when the line
// holds anything else.
std::optional<std::size_t> scelta(const std::wstring& riga, std::size_t quante);

#endif

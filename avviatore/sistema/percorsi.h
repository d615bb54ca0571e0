#ifndef AVVIATORE_SISTEMA_PERCORSI_H
#define AVVIATORE_SISTEMA_PERCORSI_H

#include "tipi.h"

#include <cstddef>
#include <string>

// The longest path from which Windows starts a program (MAX_PATH, its
// terminating NUL included), whatever form the path takes.
constexpr std::size_t MAX_PATH_WINDOWS = 260;

// A full path in the form that the Win32 file functions take at any length,
// beyond the 260 characters of MAX_PATH: \\?\C:\... or \\?\UNC\server\....
// A path already in that form, or one that is not full, stays as it is.
std::wstring percorsoEsteso(std::wstring completo);

// The same path in the plain form, as long as Windows counts it against
// MAX_PATH where a call takes no other: C:\... or \\server\....
std::wstring percorsoSemplice(const std::wstring& esteso);

// A full path as the system's file calls take it: on Windows the extended
// form, elsewhere the path itself.
std::wstring percorsoDelSistema(const std::wstring& completo, Sistema sistema);

// The last part of a path: the file's own name. Windows takes '/' as well
// as '\' between the parts; Linux only '/'.
std::wstring nomeDelFile(const std::wstring& percorso, Sistema sistema);

// The folder that holds a file: the path less its last part.
std::wstring cartellaDi(const std::wstring& percorso, Sistema sistema);

// The path of `nome` in `cartella`.
std::wstring unisci(const std::wstring& cartella, const std::wstring& nome, Sistema sistema);

// The path of `nome` in `cartella`, as the system's file calls take it.
std::wstring unisciPerIlSistema(const std::wstring& cartella, const std::wstring& nome,
                                Sistema sistema);

#endif

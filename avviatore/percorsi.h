#ifndef AVVIATORE_PERCORSI_H
#define AVVIATORE_PERCORSI_H

#include <string>

// A full path in the form that the Win32 file functions take at any length,
// beyond the 260 characters of MAX_PATH: \\?\C:\... or \\?\UNC\server\....
// A path already in that form, or one that is not full, stays as it is.
std::wstring percorsoEsteso(std::wstring completo);

// The same path in the plain form, as long as Windows counts it against
// MAX_PATH where a call takes no other: C:\... or \\server\....
std::wstring percorsoSemplice(const std::wstring& esteso);

// The last part of a path: the file's own name.
std::wstring nomeDelFile(const std::wstring& percorso);

// The folder that holds a file: the path less its last part.
std::wstring cartellaDi(const std::wstring& percorso);

#endif

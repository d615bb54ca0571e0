// avvia-sorteggio, the teacher's front end to sorteggio, in a terminal:
// started from the desktop, from "Apri con" on a class file, or typed with
// the file after it.
#include "avvia.h"
#include "posix.h"
#include "unicode.h"

#include <clocale>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    // The system's own words for a failure, in the teacher's language.
    std::setlocale(LC_ALL, "");
    Posix posix(argc > 0 ? argv[0] : "avvia-sorteggio");
    std::vector<std::wstring> file;
    for (int k = 1; k < argc; ++k) {
        file.push_back(daUtf8Esatto(argv[k]));
    }
    return avvia(posix, Sistema::posix, file);
}

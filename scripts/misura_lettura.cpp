// Reads each class file named on the command line once, as the launcher
// does, and prints how many pupils it found: scripts/bench counts the
// instructions of the reading alone (letturaDelFile) under callgrind.
#include "lettura.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

int main(int argc, char** argv) {
    for (int k = 1; k < argc; ++k) {
        std::ifstream file(argv[k], std::ios::binary);
        const std::string byte{std::istreambuf_iterator<char>(file), {}};
        const std::string nome = argv[k];
        const Lettura lettura = letturaDelFile(
            std::wstring(nome.begin(), nome.end()), byte,
            [](std::string_view testo) { return std::wstring(testo.begin(), testo.end()); });
        std::size_t alunni = 0;
        if (lettura) {
            for (const Candidata& classe : *lettura) {
                alunni += classe.elenco.alunni.size();
            }
        }
        std::cout << nome << ": " << alunni << " alunni\n";
    }
    return 0;
}

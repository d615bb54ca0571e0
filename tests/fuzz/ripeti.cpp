// Runs a fuzz target once on each file of the folders it is given, as
// libFuzzer runs its corpus, for the builds that have no libFuzzer: the
// seeds, and the inputs fuzzing once found faults with, stay tested there.
//   ripeti FOLDER...
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n);

int main(int argc, char** argv) {
    std::size_t letti = 0;
    for (int k = 1; k < argc; ++k) {
        for (const auto& voce : std::filesystem::directory_iterator(argv[k])) {
            std::ifstream file(voce.path(), std::ios::binary);
            if (!file) {
                std::cerr << "ripeti: " << voce.path() << " cannot be read\n";
                return 1;
            }
            const std::vector<char> byte{std::istreambuf_iterator<char>(file), {}};
            // A target that finds a fault aborts, as under libFuzzer.
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(byte.data()), byte.size());
            ++letti;
        }
    }
    std::cout << "ripeti: " << letti << " inputs, no fault\n";
    return letti > 0 ? 0 : 1;
}

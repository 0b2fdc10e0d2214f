// Writes generated farm documents into a folder, to look at them with the tools:
//   genereer_boerderijen ombrisk|zuz|navigator EERSTE_ZAAD AANTAL MAP [--zonder-extra] [--buiten]
// Each farm is MAP/<family>_<seed>.xml, with the history documents it names beside it.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "farm_generator.h"

// Turns the command line into a family, a range of seeds and options, then generates and writes
// one farm per seed. An unknown family or option ends with exit code 2 before the folder is made,
// so a mistyped call leaves nothing behind.
int main(int argc, char** argv) {
    using namespace tolvane::test;
    if (argc < 5) {
        std::cerr << "Gebruik: genereer_boerderijen ombrisk|zuz|navigator EERSTE_ZAAD AANTAL MAP [--zonder-extra] [--buiten]\n";
        return 2;
    }
    const std::string soort = argv[1];
    TFamilie familie;
    if (soort == "ombrisk") familie = TFamilie::ombrisk;
    else if (soort == "zuz") familie = TFamilie::zuz;
    else if (soort == "navigator") familie = TFamilie::navigator;
    else {
        std::cerr << "Onbekende familie: " << soort << "\n";
        return 2;
    }
    const std::uint64_t eerste = std::strtoull(argv[2], nullptr, 10);
    const long aantal = std::strtol(argv[3], nullptr, 10);
    const std::filesystem::path map = argv[4];
    // Historie keeps its default of -1, so the seed decides on the history years.
    TBoerderijOpties opties;
    for (int i = 5; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--zonder-extra") opties.ZonderExtra = true;
        else if (a == "--buiten") opties.BuitenVensterbereik = true;
        else {
            std::cerr << "Onbekende optie: " << a << "\n";
            return 2;
        }
    }
    std::filesystem::create_directories(map);
    // Seeds are consecutive: first seed 17 with count 3 gives 17, 18 and 19. A count of zero or
    // less writes no farm.
    for (long i = 0; i < aantal; ++i) {
        const TGegenereerdeBoerderij b = GenereerBoerderij(eerste + static_cast<std::uint64_t>(i), familie, opties);
        // Binary mode keeps the generated bytes unchanged, without newline translation; the
        // temporary stream closes the file at the end of the statement.
        std::ofstream(map / (b.Naam + ".xml"), std::ios::binary) << b.Tekst;
        for (const TBoerderijBestand& h : b.Historie) std::ofstream(map / h.Naam, std::ios::binary) << h.Tekst;
        std::cout << b.Naam << ": " << b.Paden << "\n";
    }
    return 0;
}

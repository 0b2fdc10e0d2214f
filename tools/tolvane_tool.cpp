// Command-line tool for inspecting and checking the system's data from a shell.

#include <cstdio>
#include <cstring>
#include <string>

#include "model/numbers.h"
#include "model/paths.h"

namespace {

int Info() {
    std::printf("Tolvane %s\n", "2026.05");
    std::printf("Programmamap: %s\n", tolvane::ProgrammaMap().c_str());
    std::printf("Decimaalteken: '%c'\n", tolvane::Decimaalteken());
    std::printf("Opdrachten:\n");
    std::printf("  info                 deze tekst\n");
    std::printf("  getal TEKST...       leest teksten als getal (beide decimaaltekens)\n");
    return 0;
}

int Getal(int argc, char** argv) {
    for (int i = 0; i < argc; ++i) {
        float v = tolvane::TekstNaarGetal(argv[i]);
        std::printf("%s\t%s\n", argv[i], tolvane::FormatFloat("0.####", v).c_str());
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string opdracht = argc > 1 ? argv[1] : "info";
    if (opdracht == "info" || opdracht == "--help" || opdracht == "-h") return Info();
    if (opdracht == "getal") return Getal(argc - 2, argv + 2);
    std::fprintf(stderr, "Onbekende opdracht: %s\n", opdracht.c_str());
    return 2;
}

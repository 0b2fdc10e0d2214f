// Command-line tool for inspecting and checking the system's data from a shell.

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "model/error.h"
#include "model/native_file.h"
#include "model/native_file_norms.h"
#include "model/numbers.h"
#include "model/paths.h"
#include "norms/norm_store.h"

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

// tvn BESTAND [--navigator] [--schrijf UIT]: lists the plans of a native input file, read
// against the norms file (beside the program, or the one TOLVANE_NORMEN names) and completed,
// as "name=value" lines and, when asked, writes them back in the newest layout.
int Tvn(int argc, char** argv) {
    auto gebruik = [] {
        std::fprintf(stderr, "Gebruik: tvn BESTAND [--navigator] [--schrijf UIT]\n");
        return 2;
    };
    std::string bestand, uit;
    bool navigator = false;
    for (int i = 0; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--navigator")
            navigator = true;
        else if (a == "--schrijf" && i + 1 < argc)
            uit = argv[++i];
        else if (bestand.empty() && a.rfind("--", 0) != 0)
            bestand = a;
        else
            return gebruik();
    }
    if (bestand.empty()) return gebruik();
    try {
        auto normen = std::make_unique<tolvane::TNormen>();
        normen->VulNormen();
        tolvane::TPlanLijst plannen;
        tolvane::LeesInvoerBestand(bestand, plannen, *normen,
                                   navigator ? tolvane::qf_navigator : tolvane::qf_standaard, tolvane::prog_qf);
        for (std::size_t p = 0; p < plannen.size(); ++p) {
            std::printf("# plan %zu\n", p + 1);
            for (const std::string& regel : tolvane::PlanRegels(plannen[p]->Invoer)) std::printf("%s\n", regel.c_str());
        }
        if (!uit.empty()) tolvane::SchrijfInvoerBestand(uit, plannen);
        return plannen.empty() ? 1 : 0;
    } catch (const tolvane::EFout& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string opdracht = argc > 1 ? argv[1] : "info";
    if (opdracht == "info" || opdracht == "--help" || opdracht == "-h") return Info();
    if (opdracht == "getal") return Getal(argc - 2, argv + 2);
    if (opdracht == "tvn") return Tvn(argc - 2, argv + 2);
    std::fprintf(stderr, "Onbekende opdracht: %s\n", opdracht.c_str());
    return 2;
}

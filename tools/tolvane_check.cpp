// tolvane-check: reads input files (XML documents or native ".tvn" files), completes every
// plan against the norms file, converts it into calculation input, checks it and prints the
// verdict, the findings and the main derived quantities; with --tvn MAP it also saves every
// plan as a native input file in MAP, named after the plan. Exit code 0 when every plan of
// every file can be calculated, 1 when one cannot, 2 on wrong use.

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "input/convert.h"
#include "model/encoding.h"
#include "model/error.h"
#include "input/input_checks.h"
#include "model/native_file.h"
#include "input/native_file_norms.h"
#include "model/paths.h"
#include "model/numbers.h"
#include "model/process_state.h"
#include "model/report_choice.h"
#include "norms/norm_store.h"
#include "xml/import.h"

using namespace tolvane;

namespace {

bool EindigtOp(const std::string& naam, const char* ext) {
    std::string n = KleineLetters(naam);
    std::size_t l = std::strlen(ext);
    return n.size() >= l && n.compare(n.size() - l, l, ext) == 0;
}

void Regel(const char* naam, extended waarde, const char* patroon = "0.0") {
    std::printf("  %-22s %s\n", naam, FormatFloat(patroon, waarde).c_str());
}

void DrukAfgeleid(const TRekenInvoer& ri) {
    std::printf("  %-22s %s\n", "TypeZUZ", ri.TypeZUZ.c_str());
    std::printf("  %-22s %s\n", "Postcode", ri.Postcode.c_str());
    Regel("nKoe", ri.nKoe);
    Regel("nPink", ri.nPink);
    Regel("nKalf", ri.nKalf);
    Regel("GVE totaal", ri.AantalGVE("TOT"));
    Regel("kg melk", ri.KgMelkTotaal(), "0");
    Regel("kg melk per koe", ri.KgMelkPerKoe(), "0");
    Regel("meetmelk per koe", ri.MeetmelkPerKoe(), "0");
    Regel("vet %", ri.PcVet(), "0.00");
    Regel("eiwit %", ri.PcEiwit(), "0.00");
    Regel("ha natuur", ri.OppNatuur(), "0.00");
    Regel("ha grasland", ri.OppGraspr(), "0.00");
    Regel("ha mais", ri.OppMais(), "0.00");
    Regel("ha akkerbouw", ri.OppAkker(), "0.00");
    Regel("ha bedrijf", ri.OppBedrijf(), "0.00");
    Regel("weidedagen koeien", ri.DgnWeidegangMk(), "0");
    Regel("graskuil aanleg kg ds", ri.VoorraadAanlegGk.KgDs, "0");
    Regel("snijmais aanleg kg ds", ri.VoorraadAanlegSm.KgDs, "0");
    Regel("krachtvoer aanleg kg", ri.VoorraadAanlegKv.Hoev, "0");
}

// Completes, converts and checks one plan; true when it can be calculated.
bool ControleerPlan(const TPlan& plan, TNormen& normen, bool metAfgeleid) {
    std::printf("# %s (%d)\n", plan.PlanNaam.c_str(), plan.Invoer.Jaartal);
    auto ri = std::make_unique<TRekenInvoer>();
    try {
        VulRekenObject(plan.Invoer, *ri, normen);
    } catch (const EFout& e) {
        std::printf("ONGELDIG\n%s\n", e.what());
        return false;
    }
    std::string bevindingen;
    try {
        bevindingen = BevindingenInvoer(plan.Invoer, *ri, normen);
    } catch (const EFout& e) {
        std::printf("ONGELDIG\n%s\n", e.what());
        return false;
    }
    const bool goed = bevindingen.empty();
    std::printf("%s\n", goed ? "GOED" : "ONGELDIG");
    if (!goed) std::printf("%s\n", OordeelInvoer(plan.Invoer.Jaartal, bevindingen, false).c_str());
    if (metAfgeleid) DrukAfgeleid(*ri);
    return goed;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> bestanden;
    std::string tvnMap;
    bool afgeleid = true;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--kort") == 0)
            afgeleid = false;
        else if (std::strcmp(argv[i], "--tvn") == 0 && i + 1 < argc)
            tvnMap = argv[++i];
        else
            bestanden.push_back(argv[i]);
    }
    if (bestanden.empty()) {
        std::fprintf(stderr, "Gebruik: tolvane-check [--kort] [--tvn MAP] BESTAND...\n");
        return 2;
    }
    if (!tvnMap.empty()) {
        std::error_code fout;
        std::filesystem::create_directories(tvnMap, fout);
    }
    ZetModus(modus_bibliotheek);  // messages are collected and printed, never shown
    std::unique_ptr<TNormen> normen;
    try {
        normen = std::make_unique<TNormen>();
        normen->VulNormen();
    } catch (const EFout& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    bool allesGoed = true;
    for (const std::string& bestand : bestanden) {
        std::printf("== %s\n", bestand.c_str());
        TPlanLijst plannen;
        TMeldingen meldingen;
        try {
            if (EindigtOp(bestand, ".tvn")) {
                LeesInvoerBestand(bestand, plannen, *normen, vum_extern, prog_vum);
            } else {
                xml::Document doc;
                doc.LaadBestand(bestand);
                TRapportage rapportage;
                UitlezenXML(true, plannen, doc, normen.get(), &rapportage, &meldingen);
            }
        } catch (const std::exception& e) {
            std::printf("%s\n", e.what());
            allesGoed = false;
            continue;
        }
        for (const std::string& m : meldingen) std::printf("melding: %s\n", m.c_str());
        if (plannen.empty()) {
            std::printf("geen plannen gelezen\n");
            allesGoed = false;
        }
        for (auto& plan : plannen) {
            allesGoed = ControleerPlan(*plan, *normen, afgeleid) && allesGoed;
            if (tvnMap.empty()) continue;
            try {
                // The plan's name comes from the document: only its plain file name is used.
                const std::string uit = BestandInMap(tvnMap, plan->PlanNaam + ".tvn");
                TPlanLijst een;
                een.push_back(std::move(plan));
                SchrijfInvoerBestand(uit, een);
                std::printf("bewaard: %s\n", uit.c_str());
            } catch (const EFout& e) {
                std::printf("niet bewaard: %s\n", e.what());
                allesGoed = false;
            }
        }
    }
    return allesGoed ? 0 : 1;
}

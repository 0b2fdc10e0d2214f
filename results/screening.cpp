#include "results/screening.h"

#include <array>
#include <exception>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "model/encoding.h"
#include "model/error.h"
#include "model/numbers.h"
#include "results/dump.h"

namespace tolvane {

namespace {

bool IsCheck(std::string_view eenheid) { return KleineLetters(eenheid) == "check"; }

std::string WaardePatroon(std::int32_t nDec) {
    switch (nDec) {
        case 3: return "0.###";
        case 2: return "0.##";
        case 1: return "0.#";
        default: return "0";
    }
}

// Appends a finding when the value lies outside the limits that are given; a value on a limit
// is inside.
void VoegScreeningToe(TScreeningLijst& lijst, const RecScreening& rij, single waarde) {
    const single laag = GetalUitTekst(rij.LLim);
    const single hoog = GetalUitTekst(rij.HLim);
    const bool teLaag = !rij.LLim.empty() && waarde < laag;
    const bool teHoog = !rij.HLim.empty() && waarde > hoog;
    if (!teLaag && !teHoog) return;
    TScreening s;
    s.FScreen_oms = rij.Crit;
    s.FScreen_eenh = rij.Unity;
    s.FScreen_min = rij.LLim;
    s.FScreen_max = rij.HLim;
    s.FScreen_val = FormatFloat(WaardePatroon(rij.NDec), waarde);
    s.FScreen_res = IsCheck(rij.Unity) ? "Afwezig" : teLaag ? "Laag" : "Hoog";
    lijst.push_back(std::move(s));
}

// The rows' names in lower case, each row's slot (the first row of its name) and the list of
// the names, made once per thread for as long as the norms name the same rows: a run screens
// every farm-year against the same norms.
struct TScreeningNamen {
    std::array<std::string, 150> Bron;  // the names as the norms give them
    std::array<std::string, 150> Klein;
    std::array<std::size_t, 150> Slot{};
    std::unordered_map<std::string_view, std::size_t> SlotVan;  // the keys point into Klein
    TLijstNamen Gezocht;
};

const TScreeningNamen& ScreeningNamen(const ArrScreening& rijen) {
    thread_local std::unique_ptr<TScreeningNamen> bewaard;
    bool zelfde = bewaard != nullptr;
    for (int i = 1; zelfde && i <= 150; ++i) zelfde = bewaard->Bron[static_cast<std::size_t>(i - 1)] == rijen[i].VarName;
    if (zelfde) return *bewaard;
    auto n = std::make_unique<TScreeningNamen>();
    n->SlotVan.reserve(150);
    for (std::size_t i = 0; i < 150; ++i) {
        n->Bron[i] = rijen[static_cast<int>(i) + 1].VarName;
        n->Klein[i] = KleineLetters(n->Bron[i]);
        n->Slot[i] = n->SlotVan.try_emplace(n->Klein[i], i).first->second;
        n->Gezocht.Voeg(n->Klein[i]);
    }
    bewaard = std::move(n);
    return *bewaard;
}

}  // namespace

TScreeningLijst ScreenWaarden(const ArrScreening& rijen, const std::vector<std::string>& waarden,
                              TMeldingen* meldingen) {
    // The rows' names first, so that the list's entries are only looked up, never kept: the
    // first entry of a name counts.
    struct TGezocht {
        std::string_view Waarde;
        bool Gevonden = false;
    };
    const TScreeningNamen& namen = ScreeningNamen(rijen);
    std::array<TGezocht, 150> gezocht{};
    for (const std::string& regel : waarden) {
        const auto is = regel.find('=');
        if (is == std::string::npos) continue;
        const auto g = namen.SlotVan.find(std::string_view(regel).substr(0, is));
        if (g == namen.SlotVan.end() || gezocht[g->second].Gevonden) continue;
        gezocht[g->second] = {std::string_view(regel).substr(is + 1), true};
    }
    TScreeningLijst lijst;
    for (int i = 1; i <= 150; ++i) {
        const RecScreening& rij = rijen[i];
        if (rij.VarName.empty()) continue;
        if (!rij.Remarks.empty() && rij.Remarks != "VEM2022") continue;
        const TGezocht& g = gezocht[namen.Slot[static_cast<std::size_t>(i - 1)]];
        if (!g.Gevonden) {
            MeldingMetLijst(meldingen, "Error - onbekende screeningsvariabele: " + rij.VarName, mtError, mbOK);
            continue;
        }
        if (g.Waarde.empty()) continue;
        VoegScreeningToe(lijst, rij, PercentageNaarGetal(g.Waarde));
    }
    return lijst;
}

bool VulScreening(TScreeningLijst& lijst, const TSchermInvoer& scherm, const TRekenInvoer& invoer,
                  TRekenUitvoer& uitvoer, const TNormen& normen, const TScreeningBron& bron, TMeldingen* meldingen) {
    // Cleared on every call: findings of an earlier farm never stand beside a count of 0.
    lijst.clear();
    uitvoer.UitslagScreening = 0;
    if (scherm.HistorieNr != 0 || !scherm.ScreeningAan || invoer.isMestCheck || !invoer.jnRekenKringloop) return false;
    try {
        TScreeningLijst nieuw = ScreenWaarden(normen.Normen_Screening(), bron(), meldingen);
        lijst = std::move(nieuw);
    } catch (const std::exception& e) {
        lijst.clear();
        MeldingMetLijst(meldingen, std::string("Error - screening mislukt: ") + FoutOorzaak(e), mtError, mbOK);
        return false;
    }
    uitvoer.UitslagScreening = static_cast<std::int32_t>(lijst.size());
    return true;
}

bool VulScreening(TScreeningLijst& lijst, const TSchermInvoer& scherm, const TRekenInvoer& invoer,
                  TRekenUitvoer& uitvoer, const TNormen& normen, const std::string& versie, TMeldingen* meldingen,
                  TDumpTeksten* teksten, TDumpVariant variant) {
    const TScreeningBron uitDump = [&] {
        // Only the entries of the rows' names: the first of each name is all the screening reads.
        std::vector<std::string> waarden;
        TDumpInstelling instelling;
        instelling.Variant = variant;
        instelling.Teksten = teksten;
        instelling.LijstNamen = &ScreeningNamen(normen.Normen_Screening()).Gezocht;
        SchrijfDumpfile("", nullptr, nullptr, nullptr, &waarden, versie, scherm, invoer, uitvoer, meldingen,
                        instelling);
        return waarden;
    };
    return VulScreening(lijst, scherm, invoer, uitvoer, normen, uitDump, meldingen);
}

}  // namespace tolvane

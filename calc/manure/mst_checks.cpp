// The checks of the manure that goes on the land: the contents of every stream as applied, and
// the application on maize, arable and nature land cut back to what is available.

#include <algorithm>
#include <cmath>
#include <string>

#include "calc/driver/driver.h"
#include "calc/manure/mst_internal.h"
#include "calc/manure/mst_streams.h"
#include "calc/excretion/zuz.h"
#include "input/calc_input.h"
#include "model/calc_output.h"
#include "model/error.h"
#include "model/messages.h"

namespace tolvane {

namespace {

using E = extended;

// The texts of a cut in one language: first and second line, then the heading of each stream.
struct TKortingTekst {
    const char* Land;
    const char* Regel1;
    const char* Regel2;
    const char* Kop[11];
};

constexpr TKortingTekst kKorting[] = {
    {"NL",
     "De opgegeven toegediende hoeveelheid is niet beschikbaar.",
     "De hoeveelheden op bouwland en/of natuurgrasland zijn gekort met ",
     {"DRIJFMEST VAN GRAASDIEREN:", "VASTE MEST VAN GRAASDIEREN:", "DRIJFMEST VAN STALDIEREN:",
      "VASTE MEST VAN STALDIEREN:", "COMPOST:", "GESCHEIDEN MEST - DUNNE FRACTIE:",
      "GESCHEIDEN MEST - DIKKE FRACTIE:", "SPUIWATER, STRIPWATER:", "MINERALENCONCENTRAAT:", "DIGESTAAT:",
      "OVERIG:"}},
    {"EU",
     "The specified applied amount of manure is not available.",
     "The amounts on arable land and low-production grassland are reduced with ",
     {"SLURRY MANURE OF RUMINANTS:", "SOLID MANURE OF RUMINANTS:", "SLURRY OF NON-RUMINANTS:",
      "SOLID MANURE OF NON-RUMINANTS:", "COMPOST:", "SEPARATED SLURRY, THIN FRACTION:",
      "SEPARATED SLURRY, THICK FRACTION:", "SCRUBBER EFFLUENT, STRIP WATER:", "MINERAL CONCENTRATE:", "DIGESTATE:",
      "OTHER"}},
    {"NW",
     "Oppgitt spredd mengde er ifølge beregninger ikke på lager.",
     "Mengder gitt på åkerareal og grasareal med restriksjoner er redusert med ",
     {"BLAUT HUSDYRGJØDSEL FRA ANDRE DRØVTYGGER:", "FAST HUSDYRGJØDSEL FRA ANDRE DRØVTYGGER:",
      "BLAUT HUSDYRGJØDSEL FRA GRIS/HØNS/KYLLING", "FAST HUSDYRGJØDSEL FRA GRIS/HØNS/KYLLING:", "KOMPOST:",
      "SEPARERT GJØDSEL, TYNNE DELEN:", "SEPARERT GJØDSEL, TYKKE DELEN:", "TØMME VANNET FRA LUFTVASKEREN:",
      "MINERALKONSENTRAT:", "RESTPRODUKT BIOGASSANNLAGET:", "ANDRE:"}},
};

}  // namespace

void TReken_MST::ControleerToedGehalte(const char* label, RecMestGehalte& gehalte, const RecMestToed& hoev) {
    gehalte = {};
    if (!(std::fabs(hoev.Ton) >= 0.1f)) return;
    // The stream's own figures, not rounded to hundredths first: the land gets its tonnes at this
    // content, and on a small rich stream a rounded tonnage leaves kilograms out of the cycle.
    const E ton = hoev.Ton, n = hoev.kgN;
    gehalte.ghOS = static_cast<single>(VeiligDelen(E{hoev.kgOS}, ton));
    gehalte.ghN = static_cast<single>(VeiligDelen(n, ton));
    gehalte.ghP2O5 = static_cast<single>(VeiligDelen(E{hoev.kgP2O5}, ton));
    gehalte.pcTAN = static_cast<single>(std::max(E{0}, std::min(E{100}, VeiligDelen(E{hoev.kgTAN}, n) * 100)));
    // The run's texts keep the separator the run started with.
    const auto getal = [&](E w) {
        std::string t = FormatFloat("0.00", w);
        MetDecimaalteken(t, Ctx().Decimaalteken);
        return t;
    };
    std::string melding;
    if (gehalte.ghN < -0.01f || gehalte.ghN > 1000)
        melding += "\n" + std::string(label) + ": N-gehalte = " + getal(gehalte.ghN) + " kg/ton";
    if (gehalte.ghP2O5 < -0.01f || gehalte.ghP2O5 > 1000)
        melding += "\n" + std::string(label) + ": P2O5-gehalte = " + getal(gehalte.ghP2O5) + " kg/ton";
    if (!melding.empty() && Reken().ZUZ().TypeVoerverbruik() == "ZUZ")
        throw EFout("Onrealistisch gehalte in toegediende mest: pas eerst de invoer aan" + melding);
}

void TReken_MST::ControleerToediening() {
    TRekenInvoer& in = Invoer();
    TRekenUitvoer& uit = Uitvoer();
    // Every pass cuts from the rates the run was given: the output shows the last pass's cuts.
    const TKortingTekst* taal = nullptr;
    for (const TKortingTekst& t : kKorting)
        if (in.LandCode == t.Land) taal = &t;
    for (const TMestStroom& s : MestStromen()) uit.*s.Korting = 0;
    const E mais = in.OppMais(), akker = in.OppAkker(), natuur = in.OppNatuur();
    Arr<single, 1, 11> factor;
    for (int k = 1; k <= 11; ++k) factor[k] = 1;
    for (int k = 1; k <= 11; ++k) {
        const TMestStroom& s = MestStromen()[static_cast<std::size_t>(k - 1)];
        float &m = in.*s.MaisHa, &a = in.*s.AkkerHa, &n = in.*s.NatuurHa;
        const E gepland = mais * m + akker * a + natuur * n;
        const E beschikbaar = (v_.*s.Toed).Ton;
        // Nothing planned is nothing to cut, however little is available.
        if (!(gepland > 0) || !(Round(beschikbaar) < Round(gepland))) continue;
        // Less than nothing available cuts to nothing, never below.
        const E f = std::max(E{0}, VeiligDelen(beschikbaar, gepland));
        factor[k] = static_cast<single>(f);
        m = static_cast<single>(m * f), a = static_cast<single>(a * f), n = static_cast<single>(n * f);
        const E korting = (1 - f) * 100;
        uit.*s.Korting = static_cast<single>(korting);
        if (!taal) continue;
        std::string pct = FormatFloat("0.0", korting);
        MetDecimaalteken(pct, Ctx().Decimaalteken);
        // The user hears of a cut once a run: the main pass repeats the measured-feed pass's
        // cut only when it cuts by another share.
        std::string tekst = std::string(taal->Kop[k - 1]) + "\n" + taal->Regel1 + "\n" + taal->Regel2 + pct + "%";
        if (std::find(gemeldeKortingen_.begin(), gemeldeKortingen_.end(), tekst) != gemeldeKortingen_.end()) continue;
        MeldingMetLijst(&Ctx().Meldingen, tekst, mtInformation, mbOK, 0);
        gemeldeKortingen_.push_back(std::move(tekst));
    }
    // The arable application per crop follows its stream's arable rate.
    for (int k = 1; k <= 11; ++k) {
        if (factor[k] == 1) continue;
        for (int c = 1; c <= 15; ++c) in.OmToedAkker[c][k] = static_cast<single>(E{in.OmToedAkker[c][k]} * factor[k]);
        in.OmToedAkkerVang[k] = static_cast<single>(E{in.OmToedAkkerVang[k]} * factor[k]);
        in.OmToedAkkerVolg[k] = static_cast<single>(E{in.OmToedAkkerVolg[k]} * factor[k]);
    }
}

}  // namespace tolvane

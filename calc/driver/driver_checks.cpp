// The last step of a full-cycle run: the cycles and their key figures, then the checks that
// refuse results that cannot be right (a negative ration, more fresh grass bought than eaten and
// sold, cycles that do not close), then the C/N ratios of the feed.

#include <cmath>
#include <string>

#include "calc/driver/driver_internal.h"
#include "calc/excretion/zuz.h"
#include "input/calc_input.h"
#include "model/error.h"
#include "model/numbers.h"

namespace tolvane {

namespace {

// A closing cycle leaves no residual as it is written (to the hundredth, kg per hectare): a
// term that enters one side only shows at once.
constexpr single kMaxRestKringloop = 0.005f;

// A residual as its text gives it, under either separator; a text that is no number is
// undecided and can never pass as closing.
single RestUitTekst(const std::string& tekst) {
    extended w = 0;
    if (LeesGetal(tekst, ',', w) || LeesGetal(tekst, '.', w)) return static_cast<single>(w);
    return std::nanf("");
}

}  // namespace

void TReken::KringloopBalansen() {
    const TRekenInvoer& in = Ctx().Invoer;
    Kringlopen();
    Opbrengsten();
    ProductieVerhoudingen();
    if (in.Release == vum_plus) MestKengetallen();
    Controles();
    CNVerhoudingen();
    if (in.Release == qf_navigator) VulNavigator();
}

void TReken::Controles() {
    TRekenContext& ctx = Ctx();
    const TRekenInvoer& in = ctx.Invoer;
    ControleerRantsoen(ctx.Uitvoer);
    const TZUZVelden& z = ZUZ().Velden();
    TVersGras vg;
    vg.Aanvoer = in.Aanvoer_Vg;
    vg.Afvoer = in.Afvoer_Vg();
    vg.FactorH = z.Factor_ZUZopnH_Versgras, vg.FactorN = z.Factor_ZUZopnN_Versgras;
    vg.FactorP = z.Factor_ZUZopnP_Versgras, vg.FactorV = z.Factor_ZUZopnV_Versgras;
    vg.OpnameH = z.HOpnameVg, vg.OpnameN = z.NOpnameVg, vg.OpnameP = z.POpnameVg, vg.OpnameV = z.VOpnameVg;
    ControleerVersGras(vg);
    // An internal run is a study of the figures, not a farm's account: its cycles need not close.
    if (!in.jnRekenIntern) ControleerKringlopen(ctx.Uitvoer);
}

void TReken::ControleerRantsoen(const TRekenUitvoer& uit) {
    static constexpr const char* kCategorie[] = {"totaal",
                                                 "vers gras",
                                                 "gras producten",
                                                 "snijmais producten",
                                                 "overig ruwvoer",
                                                 "natte bijproducten",
                                                 "krachtvoeders en mineralen",
                                                 "melkproducten"};
    struct TWaarde {
        ars07 TRekenUitvoer::*Veld;
        const char* Achtervoegsel;
    };
    static constexpr TWaarde kWaarden[] = {{&TRekenUitvoer::Voeding_Vem, " : VEM-gehalte"},
                                           {&TRekenUitvoer::Voeding_Re, " : RE-gehalte"},
                                           {&TRekenUitvoer::Voeding_N, " : N-gehalte"},
                                           {&TRekenUitvoer::Voeding_P, " : P-gehalte"}};
    std::string lijst;
    for (int i = 0; i <= 7; ++i)
        for (const TWaarde& w : kWaarden)
            // A small negative value written as "-0" is negative too.
            if ((uit.*w.Veld)[i].find('-') != std::string::npos)
                lijst += std::string("- ") + kCategorie[i] + w.Achtervoegsel + "\n";
    if (!lijst.empty())
        throw EFout("Voederwaarde rantsoen is negatief:\n" + lijst +
                    "\nMet de opgegeven voervoorraden kan niet gerekend worden: pas eerst de invoer aan.");
}

void TReken::ControleerVersGras(const TVersGras& vg) {
    const extended aan = vg.Aanvoer.Hoev, af = vg.Afvoer.Hoev;
    // Quantities that cannot be told go through the check, which they cannot pass.
    if (aan + af <= 0) return;
    const extended ratios[] = {
        VeiligDelen(aan * vg.FactorH, af * vg.FactorH + vg.OpnameH),
        VeiligDelen(aan * vg.FactorN * vg.Aanvoer.N, af * vg.FactorN * vg.Afvoer.N + extended{vg.OpnameN} * 1000),
        VeiligDelen(aan * vg.FactorP * vg.Aanvoer.P, af * vg.FactorP * vg.Afvoer.P + extended{vg.OpnameP} * 1000),
        VeiligDelen(aan * vg.FactorV * vg.Aanvoer.VEM, af * vg.FactorV * vg.Afvoer.VEM + extended{vg.OpnameV} * 1000),
    };
    // The largest ratio; one that cannot be told makes the whole undecided.
    single m = 0;
    for (extended r : ratios) {
        const single s = static_cast<single>(r);
        if (std::isnan(s) || std::isnan(m))
            m = std::nanf("");
        else if (s > m)
            m = s;
    }
    if (m <= 1) return;
    std::string advies;
    if (aan > 0)
        advies += "- verlaag de aanvoer van vers gras naar: " + FormatFloat("0", std::trunc(aan / m)) + " kg ds\n";
    if (af > 0)
        advies += "- verlaag de afvoer van vers gras naar: " + FormatFloat("0", std::trunc(af / m)) + " kg ds\n";
    throw EFout(
        "De aanvoer van vers gras is groter dan de opname plus afvoer van vers gras.\n"
        "De set kan daardoor niet verder doorgerekend worden: pas eerst de invoer aan.\n\nMogelijke oplossing:\n" +
        advies);
}

void TReken::ControleerKringlopen(const TRekenUitvoer& uit) {
    struct TRest {
        const ars2 TRekenUitvoer::*Veld;
        int Element;
        const char* Melding;
    };
    static constexpr TRest kResten[] = {
        {&TRekenUitvoer::KringBedCheck, 1, "De N-kringloop bedrijf is niet sluitend: pas eerst de invoer aan."},
        {&TRekenUitvoer::KringBedCheck, 2, "De P-kringloop bedrijf is niet sluitend: pas eerst de invoer aan."},
        {&TRekenUitvoer::KringBodCheck, 1, "De N-kringloop bodem is niet sluitend: pas eerst de invoer aan."},
        {&TRekenUitvoer::KringBodCheck, 2, "De P-kringloop bodem is niet sluitend: pas eerst de invoer aan."},
    };
    for (const TRest& r : kResten)
        // Written so that an undecided residual fails: only a known one within the bound passes.
        if (!(std::fabs(RestUitTekst((uit.*r.Veld)[r.Element])) <= kMaxRestKringloop)) throw EFout(r.Melding);
}

}  // namespace tolvane

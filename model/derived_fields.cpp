/*
 * Recomputes the input fields that follow from other input, so that the calculation does not run
 * on stored values that contradict their source. LeidVeldenAf overwrites them in the caller's
 * record and returns a list of the stored values that differed; AfgeleidMelding turns that list
 * into one message. The energy balances are also refreshed there, but without reporting
 * differences. The record is changed even when the list comes back empty.
 */
#include "model/derived_fields.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "model/numbers.h"
#include "model/screen_input.h"

namespace tolvane {

namespace {

using E = extended;

// The member pointer selects which area of each crop is added. Summing in extended and rounding
// once keeps float errors from piling up; without crops the sum is 0.
float SomGewassen(const TAkkerbouw& a, float RecAkkerbouwGewas::*veld) {
    E s = 0;
    for (const RecAkkerbouwGewas& g : a.Gewassen) s += g.*veld;
    return static_cast<float>(s);
}

float Som5(float a, float b, float c, float d, float e) {
    return static_cast<float>(static_cast<E>(a) + b + c + d + e);
}

// Areas and shares are compared as the sheets show them, to a hundredth.
bool Verschilt(float opgeslagen, float afgeleid) {
    // A stored 0 counts as not filled in and is never reported, though the caller still replaces
    // it. Otherwise 12.341 and 12.344 are equal, both rounding to 1234, while 12.34 and 12.35
    // differ.
    return opgeslagen != 0 && Round(static_cast<E>(opgeslagen) * 100) != Round(static_cast<E>(afgeleid) * 100);
}

}  // namespace

TVolgteeltAkker VolgteeltAkkerbouw(const TAkkerbouw& a) {
    return {SomGewassen(a, &RecAkkerbouwGewas::Opp_Gras), SomGewassen(a, &RecAkkerbouwGewas::Opp_Mais),
            SomGewassen(a, &RecAkkerbouwGewas::Opp_AkkV)};
}

float OppWisselteelt(float opp, float oppContinu) { return static_cast<float>(static_cast<E>(opp) - oppContinu); }

float PcBouwfaseVan(float pcGrasfase) { return static_cast<float>(100 - static_cast<E>(pcGrasfase)); }

// Farm use is own production kept, plus Totaal, less Overig, and never below 0. With 5000
// produced, 2000 returned, Totaal 10000 and Overig 1000 it is 3000 + 10000 - 1000 = 12000.
void EnergieSaldi(TSchermInvoer& r) {
    auto saldo = [](RecEneRegis& e, E eigen) {
        e.Bedrijf = static_cast<float>(std::max<E>(eigen + e.Totaal - e.Overig, 0));
    };
    RecEneVerbruikRegis& v = r.EneVerbruikRegis;
    // Own electricity and gas used on the farm: produced less what went back to the grid.
    saldo(v.Elek, std::max<E>(static_cast<E>(r.EneProdEleBedr) - r.EneProdEleTerug, 0));
    saldo(v.Gas, std::max<E>(static_cast<E>(r.EneProdGasBedr) - r.EneProdGasTerug, 0));
    // These carriers have no own production, so only Totaal less Overig counts.
    for (RecEneRegis* e : {&v.Prop, &v.Olie, &v.Dies, &v.LwLtr, &v.LwEur}) saldo(*e, 0);
}

std::vector<TAfgeleidVerschil> LeidVeldenAf(TSchermInvoer& r) {
    std::vector<TAfgeleidVerschil> verschillen;
    // Compares before it writes, as the old value is lost afterwards. The write happens even
    // without a reported difference, so a deviation below a hundredth is corrected silently.
    auto zet = [&](float& veld, float waarde, const char* pad, const std::string& omschrijving, const std::string& bron,
                   const char* eenheid) {
        if (Verschilt(veld, waarde)) verschillen.push_back({pad, omschrijving, bron, eenheid, veld, waarde});
        veld = waarde;
    };
    const TVolgteeltAkker volg = VolgteeltAkkerbouw(r.Akkerbouw);
    zet(r.VolgGewas.Grasland.Opp.TeeltAkker, volg.Grasland, "VolgGewas.Grasland.Opp.TeeltAkker",
        "Volgteelt akkerbouwgewassen op grasland", "de akkerbouwgewassen na gras", "ha");
    zet(r.VolgGewas.Maisland.Opp.TeeltAkker, volg.Maisland, "VolgGewas.Maisland.Opp.TeeltAkker",
        "Volgteelt akkerbouwgewassen op snijmaisland", "de akkerbouwgewassen na mais", "ha");
    zet(r.VolgGewas.Akkerland.Opp.TeeltAkker, volg.Akkerland, "VolgGewas.Akkerland.Opp.TeeltAkker",
        "Volgteelt akkerbouwgewassen op akkerbouwland", "de akkerbouwgewassen als volgteelt", "ha");
    // A farm that produces electricity or upgraded gas uses that carrier: its own production is
    // part of the carrier's supply, which the sheet shows as present.
    for (auto [productie, aanwezig, pad, naam] :
         {std::tuple{r.EneProdEleAanw, &r.jnEneAanw_Elek, "jnEneAanw_Elek", "Elektriciteit aanwezig"},
          std::tuple{r.EneProdGasAanw, &r.jnEneAanw_Gas, "jnEneAanw_Gas", "Aardgas/biogas aanwezig"}}) {
        // Only switches the flag on: a carrier marked present stays present without any
        // production.
        if (!productie || *aanwezig) continue;
        verschillen.push_back({pad, naam, "de eigen productie", "", 0, 1, true});
        *aanwezig = true;
    }
    // Own straw sold or in end stock needs own straw: without any the sheet empties the row.
    bool eigenStro = false;
    // One crop with a nonzero entry at index 5 of either array is enough to keep both straw
    // fields.
    for (const RecAkkerbouwGewas& g : r.Akkerbouw.Gewassen) eigenStro = eigenStro || g.HpHoev[5] != 0 || g.BpHoev[5] != 0;
    if (!eigenStro)
        for (auto [tekst, pad, naam] :
             {std::tuple{&r.StrooiIntern_Afv, "StrooiIntern_Afv", "Strooisel uit eigen akkerbouw / afvoer"},
              std::tuple{&r.StrooiIntern_Ev, "StrooiIntern_Ev", "Strooisel uit eigen akkerbouw / eindvoorraad"}}) {
            const float opgeslagen = TekstNaarGetal(*tekst);
            if (opgeslagen != 0)
                verschillen.push_back({pad, naam, "de eigen akkerbouw, die geen stro levert", "kg", opgeslagen, 0});
            // Cleared whatever it held, so a text that reads as 0 is emptied too, without being
            // reported.
            tekst->clear();
        }
    // A young-stock farm's housing counts as HA2_100 whatever its stalls hold, which separates
    // nothing where the manure falls.
    if (r.TypeBedrijfNr == 2)
        for (int i = r.Stallen.Laag; i <= r.Stallen.Hoog; ++i) {
            RecStal& stal = r.Stallen[i];
            if (!stal.PrimApart) continue;
            // The flag is cleared in every stall, but reported only where animals are entered.
            if (stal.nKoe + stal.nPink + stal.nKalf > 0)
                verschillen.push_back({"Stallen[" + std::to_string(i) + "].PrimApart",
                                       "Primair scheiden in stal " + stal.StalCod,
                                       "het jongveebedrijf, waarvan elke stal als HA2_100 telt", "", 1, 0, true});
            stal.PrimApart = false;
        }
    EnergieSaldi(r);
    // The remaining fields are derived only when Perc_Vruchtw is set. The energy balances stand
    // before this exit because they apply to every farm.
    if (!r.Perc_Vruchtw) return verschillen;
    struct TTeelt {
        // A reference into the caller's record, so writing through the const table below still
        // changes r.
        RecTeeltWijze& teelt;
        float opp;
        const char *wissel, *fase, *naam;
    };
    const TTeelt teelten[] = {
        {r.Teeltw_Graspr, Som5(r.OppGrasprH, r.OppGrasprR, r.OppGrasprN, r.OppGrasprL, r.OppGrasprA),
         "Teeltw_Graspr.OppWissel", "Teeltw_Graspr.PcBouwfase", "productiegrasland"},
        {r.Teeltw_Mais, Som5(r.OppMaisH, r.OppMaisR, r.OppMaisN, r.OppMaisL, r.OppMaisA), "Teeltw_Mais.OppWissel",
         "Teeltw_Mais.PcBouwfase", "snijmais"},
        {r.Teeltw_Akker, Som5(r.OppAkkerH, r.OppAkkerR, r.OppAkkerN, r.OppAkkerL, r.OppAkkerA), "Teeltw_Akker.OppWissel",
         "Teeltw_Akker.PcBouwfase", "akkerbouw"},
    };
    for (const TTeelt& t : teelten) {
        const std::string naam = t.naam;
        // With 30 ha in total and 18 ha in continuous cultivation this gives 12 ha; a grass phase
        // of 60 % gives an arable phase of 40 %.
        zet(t.teelt.OppWissel, OppWisselteelt(t.opp, t.teelt.OppContinu), t.wissel,
            "Oppervlakte wisselteelt " + naam, "de oppervlakte " + naam + " min die in continuteelt", "ha");
        zet(t.teelt.PcBouwfase, PcBouwfaseVan(t.teelt.PcGrasfase), t.fase, "Bouwlandfase " + naam,
            "100 min de graslandfase", "%");
    }
    return verschillen;
}

// Returns an empty text for an empty list, so there is no heading without lines. Yes/no fields
// print as "ja" or "nee" without a unit; numbers get two decimals, the precision at which
// Verschilt compares.
std::string AfgeleidMelding(const std::string& kop, const std::vector<TAfgeleidVerschil>& verschillen) {
    if (verschillen.empty()) return {};
    std::string t = kop + (kop.empty() ? "" : ": ") +
                    "deze invoer volgt uit andere invoer en wijkt daarvan af; er wordt gerekend met de afgeleide waarde:";
    for (const TAfgeleidVerschil& v : verschillen)
        t += "\n- " + v.Omschrijving + ": opgegeven " +
             (v.JaNee ? std::string(v.Opgeslagen != 0 ? "ja" : "nee") : FormatFloat("0.00", v.Opgeslagen) + " " + v.Eenheid) +
             ", volgens " + v.Bron + " " +
             (v.JaNee ? std::string(v.Afgeleid != 0 ? "ja" : "nee") : FormatFloat("0.00", v.Afgeleid) + " " + v.Eenheid);
    return t;
}

}  // namespace tolvane

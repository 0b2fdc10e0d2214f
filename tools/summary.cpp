// The short account of a calculated farm that `reken --samenvatting` prints, one block per
// subject; full-cycle blocks only for full-cycle runs.

#include "tools/summary.h"

#include <cstdio>
#include <string>

#include "calc/phosphate/bep.h"
#include "calc/driver/driver.h"
#include "input/calc_input.h"
#include "model/calc_output.h"
#include "model/numbers.h"
#include "model/phosphate.h"

namespace tolvane::tool {

// Prints a calculated farm-year to standard output as fixed-width lines. Samenvatting begins with
// the excretion block and stops there unless the input flag jnRekenKringloop is set; otherwise the
// six full-cycle blocks follow. Each block gets the same input, output and driver as const
// references and hands nothing to the next, so the call order is simply the order on paper. Many
// figures are output texts printed as they stand, while phosphate and crop figures also come as
// numbers from the driver and are rounded here. Kopcijfers is a separate, shorter account that
// needs no driver.
void Samenvatting(const TRekenInvoer& in, const TRekenUitvoer& uit, const TReken& reken) {
    SamenvattingUitscheiding(in, uit, reken);
    if (!in.jnRekenKringloop) return;
    SamenvattingFosfaatAmmoniak(in, uit, reken);
    SamenvattingBodem(in, uit, reken);
    SamenvattingMest(in, uit, reken);
    SamenvattingBroeikas(in, uit, reken);
    SamenvattingBalansen(in, uit, reken);
    SamenvattingPortret(in, uit, reken);
}

// Works from the output texts and the full-cycle flag alone, without a driver. Index 1 fills the
// first column and index 2 the second: N and P2O5 for excretion, but the yearly total and the
// amount per hectare for ammonia.
void Kopcijfers(const TRekenInvoer& in, const TRekenUitvoer& uit) {
    // An empty text becomes "-", so the columns stay readable. The lambda returns a temporary
    // string; its c_str() stays valid until the printf that uses it has finished, so don't store
    // that pointer.
    const auto of = [](const std::string& t) { return t.empty() ? std::string("-") : t; };
    std::printf("  %-44s %10s %10s\n", "uitscheiding bedrijf (kg N, kg P2O5)", of(uit.ExcretieSpec_Bedrijf[1]).c_str(),
                of(uit.ExcretieSpec_Bedrijf[2]).c_str());
    std::printf("  %-44s %10s %10s\n", "ammoniak (kg NH3, kg NH3 per ha)", of(uit.EmissieNH3_TotaalInc[1]).c_str(),
                of(uit.EmissieNH3_TotaalInc[2]).c_str());
    // Excretion and ammonia are printed for each run; the rows below are for full-cycle runs, the
    // same split that Samenvatting makes.
    if (!in.jnRekenKringloop) return;
    std::printf("  %-44s %10s %10s\n", "bodemoverschot (kg N, kg P2O5 per ha)", of(uit.OverschotBedrijf_Ha[1][1]).c_str(),
                of(uit.OverschotBedrijf_Ha[1][2]).c_str());
    std::printf("  %-44s %10s %10s\n", "sluitverschil bedrijfskringloop (N, P2O5)", of(uit.KringBedCheck[1]).c_str(),
                of(uit.KringBedCheck[2]).c_str());
    std::printf("  %-44s %10s %10s\n", "sluitverschil bodemkringloop (N, P2O5)", of(uit.KringBodCheck[1]).c_str(),
                of(uit.KringBodCheck[2]).c_str());
    // Row 6 is the total that SamenvattingPortret lists in kg per tonne of corrected milk. The
    // number holds for g per kg as well: 1100 kg per 1000 kg is 1100 g per kg.
    std::printf("  %-44s %10s\n", "broeikasgassen (g CO2-eq per kg meetmelk)", of(uit.ScoreBkgMelk[6][1]).c_str());
}

// The excretion of a calculated farm at a glance: N and P2O5 per group and per animal, the
// farm-specific figure against the fixed one, and the advantage.
void SamenvattingUitscheiding(const TRekenInvoer& in, const TRekenUitvoer& uit, const TReken&) {

    // Prints the texts unchanged: unlike in Kopcijfers, an empty one leaves a blank column. The
    // widths are minimums, so a label over 34 characters is not cut but shifts its figures to the
    // right.
    const auto regel = [](const char* wat, const std::string& n, const std::string& p) {
        std::printf("  %-34s %10s %10s\n", wat, n.c_str(), p.c_str());
    };
    // Turns the output text back into a number and divides it by the herd size: "12000" with 100
    // animals gives "120". Without animals it returns "-" and does not divide. The result inherits
    // whatever rounding the text already had.
    const auto perDier = [](const std::string& tekst, float aantal) {
        return aantal > 0 ? FormatFloat("0", TekstNaarGetal(tekst) / aantal) : std::string("-");
    };
    std::printf("  %-34s %10s %10s\n", "uitscheiding (kg per jaar)", "N", "P2O5");
    regel("melkvee bedrijfsspecifiek", uit.ExcretieSpec_Melkvee[1], uit.ExcretieSpec_Melkvee[2]);
    regel("melkvee forfaitair", uit.ExcretieForf_Melkvee[1], uit.ExcretieForf_Melkvee[2]);
    regel("overige graasdieren bedrijfsspecifiek", uit.ExcretieSpec_OvGraas[1], uit.ExcretieSpec_OvGraas[2]);
    regel("bedrijf bedrijfsspecifiek", uit.ExcretieSpec_Bedrijf[1], uit.ExcretieSpec_Bedrijf[2]);
    regel("bedrijf forfaitair", uit.ExcretieForf_Bedrijf[1], uit.ExcretieForf_Bedrijf[2]);
    // The advantage is an output field of its own; it is not subtracted here from the two farm
    // rows above.
    regel("voordeel", uit.ExcretieVoor_Bedrijf[1], uit.ExcretieVoor_Bedrijf[2]);
    regel("bruto koeien", uit.ExcretieBrutoMlk_Mk[1], uit.ExcretieBrutoMlk_Mk[2]);
    regel("bruto pinken", uit.ExcretieBrutoMlk_Pi[1], uit.ExcretieBrutoMlk_Pi[2]);
    regel("bruto kalveren", uit.ExcretieBrutoMlk_Ka[1], uit.ExcretieBrutoMlk_Ka[2]);
    // The per-animal rows divide the gross totals above by the animal counts of the input, so
    // input and output must belong to the same run.
    regel("bruto per koe", perDier(uit.ExcretieBrutoMlk_Mk[1], in.nKoe), perDier(uit.ExcretieBrutoMlk_Mk[2], in.nKoe));
    regel("bruto per pink", perDier(uit.ExcretieBrutoMlk_Pi[1], in.nPink),
          perDier(uit.ExcretieBrutoMlk_Pi[2], in.nPink));
    regel("bruto per kalf", perDier(uit.ExcretieBrutoMlk_Ka[1], in.nKalf),
          perDier(uit.ExcretieBrutoMlk_Ka[2], in.nKalf));
    regel("per ton melk", uit.Excretie_Melk[1], uit.Excretie_Melk[2]);
    std::printf("  %-34s %10s\n", "melk per ha (kg)", uit.MelkPerHa.c_str());
    std::printf("  %-34s %10s\n", "meetmelk per koe (kg)", uit.MeetmelkPerKoe.c_str());
}

// Phosphate balance and crop production, and ammonia by source; full-cycle runs only.
void SamenvattingFosfaatAmmoniak(const TRekenInvoer& in, const TRekenUitvoer& uit, const TReken& reken) {
    // These fields are read from the driver as it stands now, next to texts from the output. The
    // driver must therefore still hold the year that uit describes, or the block mixes two years.
    const TReken_BEP& bep = reken.BEP();
    const TBEPVelden& v = bep.Velden();
    std::printf("  %-34s %10s\n", "fosfaat (kg P per jaar)", "P");
    std::printf("  %-34s %10s\n", "aanvoer bijproducten, krachtvoer", uit.PaanNtKvMp.c_str());
    std::printf("  %-34s %10s\n", "aanvoer gras, graskuil, mais", uit.PaanVgGkSm.c_str());
    std::printf("  %-34s %10s\n", "afvoer melk, dieren, voer", uit.Pafvoer.c_str());
    std::printf("  %-34s %10s\n", "eigen teelt", FormatFloat("0", v.PnormEigen).c_str());
    std::printf("  %-34s %10s %10s\n", "afgeleide norm (kg P2O5/ha)", "gras", "mais");
    // The label is empty because the line above, with the norm's name and unit, serves as its
    // heading.
    std::printf("  %-34s %10s %10s\n", "", FormatFloat("0", bep.GetBepAfgeleideNormGras()).c_str(),
                FormatFloat("0", bep.GetBepAfgeleideNormMais()).c_str());
    std::printf("  %-34s %10s %10s %10s\n", "gewasopbrengst (kg ds, kg P)", "netto", "bruto", "P netto");
    // Element 0 holds kg dry matter and element 2 kg P; gross P is not shown.
    const auto teelt = [](const char* wat, const arr03& netto, const arr03& bruto) {
        std::printf("  %-34s %10s %10s %10s\n", wat, FormatFloat("0", netto[0]).c_str(),
                    FormatFloat("0", bruto[0]).c_str(), FormatFloat("0", netto[2]).c_str());
    };
    teelt("vers gras", v.TeeltGewas_Vg_Netto, v.TeeltGewas_Vg_Bruto);
    teelt("graskuil", v.TeeltGewas_Gk_Netto, v.TeeltGewas_Gk_Bruto);
    teelt("snijmais", v.TeeltGewas_Sm_Netto, v.TeeltGewas_Sm_Bruto);
    teelt("akkerbouw", v.TeeltGewas_Ov_Netto, v.TeeltGewas_Ov_Bruto);
    // A land use without area gets "-" instead of a division by zero; 90000 kg on 10 ha gives
    // "9000".
    const auto perHa = [](float w, float opp) { return opp > 0 ? FormatFloat("0", w / opp) : std::string("-"); };
    std::printf("  %-34s %10s %10s %10s\n", "per ha grond (kg ds, kg P2O5)", "netto", "bruto", "P2O5");
    // The crop rows above stay in P, but this table is headed P2O5, so the P is multiplied by
    // kP2O5_P before it is divided by the area.
    const auto grond = [&](const char* wat, const arr03& netto, const arr03& bruto, float opp) {
        std::printf("  %-34s %10s %10s %10s\n", wat, perHa(netto[0], opp).c_str(), perHa(bruto[0], opp).c_str(),
                    perHa(static_cast<float>(netto[2] * kP2O5_P), opp).c_str());
    };
    grond("grasland", v.TeeltGrond_Gr_Netto, v.TeeltGrond_Gr_Bruto, in.OppGras());
    grond("maisland", v.TeeltGrond_Sm_Netto, v.TeeltGrond_Sm_Bruto, in.OppMais());
    // Ammonia by source: a year, per tonne of milk, per hectare.
    std::printf("  %-34s %10s %10s %10s\n", "ammoniak (kg NH3)", "per jaar", "per ton", "per ha");
    // The texts are stored as year, per hectare, per tonne, but printed as year, per tonne, per
    // hectare. Hence the order 1, 3, 2; change it together with the heading.
    const auto nh3 = [](const char* wat, const ars5& r) {
        std::printf("  %-34s %10s %10s %10s\n", wat, r[1].c_str(), r[3].c_str(), r[2].c_str());
    };
    nh3("stal en opslag", uit.EmissieNH3_Stal);
    nh3("beweiden", uit.EmissieNH3_Beweid);
    nh3("mest op grasland", uit.EmissieNH3_OmGras);
    nh3("mest op bouwland", uit.EmissieNH3_OmBouw);
    nh3("kunstmest op grasland", uit.EmissieNH3_KmGras);
    nh3("kunstmest op bouwland", uit.EmissieNH3_KmBouw);
    nh3("gewas", uit.EmissieNH3_Gewas);
    // The total is read from the output, not added up from the rows above; Kopcijfers prints the
    // same field.
    nh3("totaal", uit.EmissieNH3_TotaalInc);
}

}  // namespace tolvane::tool

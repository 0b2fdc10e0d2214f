// The columns of dump table 3: geese damage, feed sold and bought, measured yields and the
// confrontation of the full-cycle calculation with the measurements.

#include <string>

#include "input/calc_input.h"
#include "results/dump.h"
#include "results/dump_columns.h"

namespace tolvane {

namespace {

using V = TDumpVoorwaarde;

// Adds the geese damage and feed sale columns. Some lambdas read a field directly; the two vraat
// columns call a method of the input, so their value is calculated at the moment of reading.
void GanzenEnVerkoop(TKolomBouwer& b) {
    b.R("ganzen_natuur_opp", P("0.00"), [](const TRekenInvoer& r) { return r.Ganzen_Natuur.Opp; });
    b.R("ganzen_natuur_vraat", P("0"), [](const TRekenInvoer& r) { return r.GanzenSchadeHa_Natuur(); });
    b.R("ganzen_graspr_opp", P("0.00"), [](const TRekenInvoer& r) { return r.Ganzen_Graspr.Opp; });
    b.R("ganzen_graspr_vraat", P("0"), [](const TRekenInvoer& r) { return r.GanzenSchadeHa_Graspr(); });
    b.R("aan_vg_hoev", P("0"), [](const TRekenInvoer& r) { return r.Aanvoer_Vg.Hoev; });
    b.R("afv_vgn_hoev", P("0"), [](const TRekenInvoer& r) { return r.Afvoer_Vgn.Hoev; });
    b.R("afv_vgp_hoev", P("0"), [](const TRekenInvoer& r) { return r.Afvoer_Vgp.Hoev; });
    b.U("afv_vg_n", "Voeding_N[1]", Tekst())
        .U("afv_vg_p", "Voeding_P[1]", Tekst())
        .U("afv_vg_vem2", "Voeding_Vem[1]", Tekst());

    // Pointers to the four sale arrays of the input. They share the type ArrVerkoop4, so one loop
    // can serve them all.
    static constexpr std::pair<const char*, ArrVerkoop4 TRekenInvoer::*> groepen[] = {
        {"afv_gkn", &TRekenInvoer::Afvoer_Gkn},
        {"afv_gkp", &TRekenInvoer::Afvoer_Gkp},
        {"afv_sm", &TRekenInvoer::Afvoer_Sm},
        {"afv_ov", &TRekenInvoer::Afvoer_Ov}};
    // Sales are numbered from 1 to 4 in both the column name and the array index. Three groups
    // give four columns per sale and afv_ov gives three, together 3 x 16 + 12 = 60.
    for (const auto& [prefix, reeks] : groepen)
        for (int i = 1; i <= 4; ++i) {
            // An ordinary variable for the lambdas to capture by value; they are called after this
            // loop has ended.
            const auto a = reeks;
            const std::string naam = prefix + std::to_string(i);
            // The parentheses are needed: [] binds tighter than .*, so without them the index
            // would apply to the pointer instead of the array. For the first group and i = 1 the
            // column is afv_gkn1_hoev.
            b.R(naam + "_hoev", P("0"), [a, i](const TRekenInvoer& r) { return (r.*a)[i].Hoev; });
            b.R(naam + "_n", PNietNul("0.00"), [a, i](const TRekenInvoer& r) { return (r.*a)[i].N; });
            b.R(naam + "_p", PNietNul("0.00"), [a, i](const TRekenInvoer& r) { return (r.*a)[i].P; });
            // Compares which member is meant, not its contents. The choice is made while the
            // columns are built, so afv_ov has no _vem2 column at all, whatever the input holds.
            if (a != &TRekenInvoer::Afvoer_Ov)
                b.R(naam + "_vem2", PNietNul("0"), [a, i](const TRekenInvoer& r) { return (r.*a)[i].VEM; });
        }
}

// One record of a purchase or sale family and feed group.
template <class TRec>
void Familie(TKolomBouwer& b, const std::string& naam, TRec TRekenInvoer::*rec) {
    // The record type follows from the pointer passed in, so purchase and stock records share this
    // code as long as both have Hoev, VEM, RE and P. The pointer is captured by value because the
    // lambda outlives the call.
    b.R(naam + "_hoev", P("0"), [rec](const TRekenInvoer& r) { return (r.*rec).Hoev; });
    b.R(naam + "_vem2", PNietNul("0.0"), [rec](const TRekenInvoer& r) { return (r.*rec).VEM; });
    b.R(naam + "_re", PNietNul("0.0"), [rec](const TRekenInvoer& r) { return (r.*rec).RE; });
    b.R(naam + "_p", PNietNul("0.00"), [rec](const TRekenInvoer& r) { return (r.*rec).P; });
}

// Adds 100 columns: five families of five feed groups with four columns each. Purchases have the
// moments begin, aanleg and eind, sales only begin and aanleg.
void AankoopEnVerkoop(TKolomBouwer& b) {
    using A = RecAankoopTotaal TRekenInvoer::*;
    using Vk = RecVoorraadTotaal TRekenInvoer::*;
    // The position in this list ties a name to the record at the same position in the five lists
    // below. A new group therefore needs an entry in each of them, and a higher limit in the
    // loops.
    static constexpr const char* groepen[] = {"gk", "sm", "ov", "kv", "mp"};
    // The third entry is the Nt record, while its column name says ov. The other four use the same
    // letters in both.
    static constexpr A aankoopBegin[] = {&TRekenInvoer::AankoopBeginGk, &TRekenInvoer::AankoopBeginSm,
                                         &TRekenInvoer::AankoopBeginNt, &TRekenInvoer::AankoopBeginKv,
                                         &TRekenInvoer::AankoopBeginMp};
    // Sales need a separate pointer type because their records are RecVoorraadTotaal instead of
    // RecAankoopTotaal; the order of the groups is the same.
    static constexpr Vk verkoopBegin[] = {&TRekenInvoer::VerkoopBeginGk, &TRekenInvoer::VerkoopBeginSm,
                                          &TRekenInvoer::VerkoopBeginNt, &TRekenInvoer::VerkoopBeginKv,
                                          &TRekenInvoer::VerkoopBeginMp};
    static constexpr A aankoopAanleg[] = {&TRekenInvoer::AankoopAanlegGk, &TRekenInvoer::AankoopAanlegSm,
                                          &TRekenInvoer::AankoopAanlegNt, &TRekenInvoer::AankoopAanlegKv,
                                          &TRekenInvoer::AankoopAanlegMp};
    static constexpr Vk verkoopAanleg[] = {&TRekenInvoer::VerkoopAanlegGk, &TRekenInvoer::VerkoopAanlegSm,
                                           &TRekenInvoer::VerkoopAanlegNt, &TRekenInvoer::VerkoopAanlegKv,
                                           &TRekenInvoer::VerkoopAanlegMp};
    static constexpr A aankoopEind[] = {&TRekenInvoer::AankoopEindGk, &TRekenInvoer::AankoopEindSm,
                                        &TRekenInvoer::AankoopEindNt, &TRekenInvoer::AankoopEindKv,
                                        &TRekenInvoer::AankoopEindMp};
    // These are plain arrays, so g counts from 0, unlike the sale numbers above. With g = 2 the
    // names start with aankoop_begin_ov and the values come from AankoopBeginNt.
    for (int g = 0; g < 5; ++g) Familie(b, std::string("aankoop_begin_") + groepen[g], aankoopBegin[g]);
    for (int g = 0; g < 5; ++g) Familie(b, std::string("verkoop_begin_") + groepen[g], verkoopBegin[g]);
    for (int g = 0; g < 5; ++g) Familie(b, std::string("aankoop_aanleg_") + groepen[g], aankoopAanleg[g]);
    for (int g = 0; g < 5; ++g) Familie(b, std::string("verkoop_aanleg_") + groepen[g], verkoopAanleg[g]);
    for (int g = 0; g < 5; ++g) Familie(b, std::string("aankoop_eind_") + groepen[g], aankoopEind[g]);
}

// Adds the yield columns and then the comparison columns, which depend on VumPlus.
void OpbrengstEnConfrontatie(TKolomBouwer& b) {
    b.U("bep_fac_gras", "Verhouding_VrdBep_Gr", PNietNul("0.00"))
        .U("bep_fac_mais", "Verhouding_VrdBep_Sm", PNietNul("0.00"))
        .U("opbrgras_met_bruto", "Confrontatie.Metingen.ProdGras[1]", Tekst())
        .U("opbrgras_met_netto", "Confrontatie.Metingen.ProdGras[2]", Tekst())
        .U("opbrmais_met_bruto", "Confrontatie.Metingen.ProdMais[1]", Tekst())
        .U("opbrmais_met_netto", "Confrontatie.Metingen.ProdMais[2]", Tekst());
    // The vum columns read Confrontatie.Kringloop and the met columns the same member names under
    // Confrontatie.Metingen, so the two sets can be laid side by side. The four kpi columns fall
    // under this condition too.
    b.Als(V::VumPlus)
        .U("confront_vum_voervg", "Confrontatie.Kringloop.ProdVg[1]", Tekst())
        .U("confront_vum_voergk", "Confrontatie.Kringloop.ProdGk[1]", Tekst())
        .U("confront_vum_voersm", "Confrontatie.Kringloop.ProdSm[1]", Tekst())
        .U("confront_met_voervg", "Confrontatie.Metingen.ProdVg[1]", Tekst())
        .U("confront_met_voergk", "Confrontatie.Metingen.ProdGk[1]", Tekst())
        .U("confront_met_voersm", "Confrontatie.Metingen.ProdSm[1]", Tekst())
        .U("kpi_naanvmest_frkmaan", "KPI_NaanvMest_frKmAan", P("0.000"))
        .U("kpi_naanvmest_fromaan", "KPI_NaanvMest_frOmAan", P("0.000"))
        .U("kpi_ntoedmest_frkmaan", "KPI_NtoedMest_frKmAan", P("0.000"))
        .U("kpi_ntoedmest_fromaan", "KPI_NtoedMest_frOmAan", P("0.000"));
    // Ends the VumPlus block, so a column added after this call is not bound to it.
    b.Als(V::Altijd);
}

}  // namespace

// One builder passes through the three functions, and Klaar hands over the result once they have
// added their columns. Only the last one changes the condition, and it restores Altijd.
TDumpKolommen DumpKolommenTabel3() {
    TKolomBouwer b;
    GanzenEnVerkoop(b);
    AankoopEnVerkoop(b);
    OpbrengstEnConfrontatie(b);
    return b.Klaar();
}

}  // namespace tolvane

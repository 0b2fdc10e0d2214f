// The columns of dump table 2: housing, manure flows, manure and fertiliser per land use,
// application methods, ammonia and nitrogen flows, emission measures and navigator figures.

#include <string>

#include "input/calc_input.h"
#include "model/encoding.h"
#include "results/dump.h"
#include "results/dump_columns.h"

namespace tolvane {

namespace {

using V = TDumpVoorwaarde;

// The eleven manure kinds of the flows: name part, field stem and the tons per hectare of
// maize, other arable land and nature grassland.
struct TMestSoort {
    // Front part of the column names. The loops add a suffix straight after it without a
    // separator, so dmgraas becomes dmgraasafv_ton in the flow columns and dmgraasmais_ton in the
    // per-hectare columns.
    const char* Naam;
    // Front part of a field path that is built as text, so the compiler cannot check its spelling.
    // It may differ from the name part: the columns that start with spuiwat read the RenuWat
    // fields.
    const char* Stam;
    // Pointers to members, not values: they say which float to take once a TRekenInvoer is at
    // hand. All three have the same type, so two swapped entries in a row would still compile and
    // put tons under the wrong land use.
    float TRekenInvoer::*Mais;
    float TRekenInvoer::*Akker;
    float TRekenInvoer::*Natuur;
};
// Both loops over the manure kinds below walk this table, so one added row yields six flow columns
// and three per-hectare columns. The three pointers must stay in the order Mais, Akker, Natuur.
constexpr TMestSoort kMestSoorten[] = {
    {"dmgraas", "DmGraas", &TRekenInvoer::DmGraasMaisHa, &TRekenInvoer::DmGraasAkkerHa, &TRekenInvoer::DmGraasNatuurHa},
    {"vmgraas", "VmGraas", &TRekenInvoer::VmGraasMaisHa, &TRekenInvoer::VmGraasAkkerHa, &TRekenInvoer::VmGraasNatuurHa},
    {"dmstal", "DmStal", &TRekenInvoer::DmStalMaisHa, &TRekenInvoer::DmStalAkkerHa, &TRekenInvoer::DmStalNatuurHa},
    {"vmstal", "VmStal", &TRekenInvoer::VmStalMaisHa, &TRekenInvoer::VmStalAkkerHa, &TRekenInvoer::VmStalNatuurHa},
    {"compost", "Compost", &TRekenInvoer::CompostMaisHa, &TRekenInvoer::CompostAkkerHa, &TRekenInvoer::CompostNatuurHa},
    {"fracdun", "FracDun", &TRekenInvoer::FracDunMaisHa, &TRekenInvoer::FracDunAkkerHa, &TRekenInvoer::FracDunNatuurHa},
    {"fracdik", "FracDik", &TRekenInvoer::FracDikMaisHa, &TRekenInvoer::FracDikAkkerHa, &TRekenInvoer::FracDikNatuurHa},
    {"spuiwat", "RenuWat", &TRekenInvoer::RenuWatMaisHa, &TRekenInvoer::RenuWatAkkerHa, &TRekenInvoer::RenuWatNatuurHa},
    {"minconc", "MinConc", &TRekenInvoer::MinConcMaisHa, &TRekenInvoer::MinConcAkkerHa, &TRekenInvoer::MinConcNatuurHa},
    {"digest", "Digest", &TRekenInvoer::DigestMaisHa, &TRekenInvoer::DigestAkkerHa, &TRekenInvoer::DigestNatuurHa},
    {"overig", "Overig", &TRekenInvoer::OverigMaisHa, &TRekenInvoer::OverigAkkerHa, &TRekenInvoer::OverigNatuurHa},
};

// Adds the stall and manure columns to the builder. It never calls Als itself, so its own columns
// fall under the condition the builder has on entry.
void StallenEnMest(TKolomBouwer& b) {
    // Stall numbers count from 1, like the bracketed indexes in the field names further on.
    for (int i = 1; i <= 4; ++i) StalKolommen(b, i);
    b.U("rednh3_drijfmk", "EmissieNH3_redDrijfMk", Tekst())
        .U("rednh3_drijfpi", "EmissieNH3_redDrijfPi", Tekst())
        .U("rednh3_drijfka", "EmissieNH3_redDrijfKa", Tekst());

    // Gives 11 kinds x 2 directions x 3 quantities = 66 columns. Only the first pair spells out
    // std::pair; that fixes the element type of the list, so that the second can be written with
    // bare braces.
    for (const TMestSoort& m : kMestSoorten)
        for (const auto& [richting, deel] : {std::pair{"afv", "Afv"}, {"aan", "Aan"}}) {
            // For the first row and direction this gives dmgraasafv and DmGraasAfv, so the columns
            // below become dmgraasafv_ton, _n and _p2o5, reading DmGraasAfv.Ton, .kgN and .kgP2O5.
            const std::string naam = std::string(m.Naam) + richting, veld = std::string(m.Stam) + deel;
            b.S(naam + "_ton", veld + ".Ton", P("0"))
                .S(naam + "_n", veld + ".kgN", P("0"))
                .S(naam + "_p2o5", veld + ".kgP2O5", P("0"));
        }
    // A second pass over the same table, so the 33 per-hectare columns are added after the whole
    // set of flow columns instead of between them. The Akker member appears under the column name
    // part ovbouw.
    for (const TMestSoort& m : kMestSoorten)
        for (const auto& [land, veld] : {std::pair{"mais", m.Mais}, {"ovbouw", m.Akker}, {"natuur", m.Natuur}}) {
            // A plain copy that the lambda can capture by value. The lambda runs later, when there
            // is an input to read, and by then the loop variables are gone.
            const auto v = veld;
            b.R(std::string(m.Naam) + land + "_ton", P("0.0"), [v](const TRekenInvoer& r) { return r.*v; });
        }

    // Name part and matching enum value. The name part goes in front of the land use, so namm with
    // mais gives nammmais.
    static constexpr std::pair<const char*, TkmSoort> stoffen[] = {{"namm", km_namm}, {"nnit", km_nnit},
                                                                   {"nure", km_nure}, {"fosf", km_fosf},
                                                                   {"lime", km_lime}, {"dolo", km_dolo}};
    // This list has gras as well, which the per-hectare manure columns above leave out, so the two
    // sets of land uses are not interchangeable.
    static constexpr std::pair<const char*, TgrondCat> gronden[] = {
        {"mais", grond_tm}, {"ovbouw", grond_ta}, {"gras", grond_gp}, {"natuur", grond_gn}};
    // The substance is the outer loop: four land uses of one substance stand together before the
    // next begins, 6 x 4 = 24 columns.
    for (const auto& [stof, soort] : stoffen)
        for (const auto& [land, grond] : gronden) {
            // Both enum values are copied for the capture, so that a column keeps its own
            // combination after the loops have moved on.
            const TkmSoort s = soort;
            const TgrondCat g = grond;
            b.R(std::string(stof) + land, P("0"), [g, s](const TRekenInvoer& r) { return r.Km.Toediening(g, 0, s); });
        }

    // Column name part and name of the indexed field. The ending of the field name also decides
    // the number of columns, so renaming a field can change the layout.
    static constexpr std::pair<const char*, const char*> methoden[] = {{"pcmethdm_gras", "PcMethodeDmGras"},
                                                                       {"pcmethdm_bouw", "PcMethodeDmBouw"},
                                                                       {"pcmethmc_gras", "PcMethodeMcGras"},
                                                                       {"pcmethmc_bouw", "PcMethodeMcBouw"}};
    for (const auto& [naam, veld] : methoden) {
        // Fields ending in Gras get six methods, the others five: PcMethodeDmGras runs from [1] to
        // [6], PcMethodeDmBouw from [1] to [5]. Over the four rows that makes 22 columns.
        const int aantal = std::string_view(veld).ends_with("Gras") ? 6 : 5;
        for (int k = 1; k <= aantal; ++k)
            b.S(naam + std::to_string(k), std::string(veld) + "[" + std::to_string(k) + "]", PNietNul("0"));
    }
    // Written out because these column names end in a word instead of the index, which leaves the
    // link between word and index to these lines alone.
    b.S("pcmethkor_zonder", "PcMethodeUreKor[1]", PNietNul("0"))
        .S("pcmethkor_remmer", "PcMethodeUreKor[2]", PNietNul("0"))
        .S("pcmethvlb_zonder", "PcMethodeUreVlb[1]", PNietNul("0"))
        .S("pcmethvlb_remmer", "PcMethodeUreVlb[2]", PNietNul("0"))
        .S("pcmethvlb_inject", "PcMethodeUreVlb[3]", PNietNul("0"));
}

// Adds the emission and nitrogen columns. Most fields are given as text; the farm total of TAN
// excretion is calculated. The function changes the condition of the builder halfway and sets it
// back to Altijd.
void AmmoniakEnStikstof(TKolomBouwer& b) {
    b.U("em_nh3_bedrijf", "EmissieNH3_TotaalInc[1]", Tekst())
        .U("em_nh3_stalint", "EmissieNH3_StalInt[1]", Tekst())
        .U("em_nh3_graas", "EmissieNH3_TotaalExc[1]", Tekst())
        .U("em_nh3_stal", "EmissieNH3_StalGraas[1]", Tekst());
    // The condition stays in force for the calls that follow, so it covers just the two columns
    // that split the stall emission into mlk and ovg.
    b.Als(V::VumPlusOfIntern)
        .U("em_nh3_stalmlk", "EmissieNH3_StalMlk[1]", Tekst())
        .U("em_nh3_stalovg", "EmissieNH3_StalOvg[1]", Tekst());
    // Without this return to Altijd the remaining columns would stay tied to the condition above.
    // The last three read other positions of the array that em_nh3_bedrijf takes at [1]: [2] for
    // hagrond, [3] for tonmelk and [4] for gve.
    b.Als(V::Altijd)
        .U("em_nh3_bemest", "EmissieNH3_Mest[1]", Tekst())
        .U("em_nh3_ombouw", "EmissieNH3_OmBouw[1]", Tekst())
        .U("em_nh3_omgras", "EmissieNH3_OmGras[1]", Tekst())
        .U("em_nh3_kmbouw", "EmissieNH3_KmBouw[1]", Tekst())
        .U("em_nh3_kmgras", "EmissieNH3_KmGras[1]", Tekst())
        .U("em_nh3_beweid", "EmissieNH3_Beweid[1]", Tekst())
        .U("em_nh3_gewrest", "EmissieNH3_Gewas[1]", Tekst())
        .U("em_nh3_vrloogst", "EmissieNH3_VrlOogst[1]", Tekst())
        .U("em_nh3_vrlscheur", "EmissieNH3_VrlScheur[1]", Tekst())
        .U("em_nh3_hagrond", "EmissieNH3_TotaalInc[2]", Tekst())
        .U("em_nh3_tonmelk", "EmissieNH3_TotaalInc[3]", Tekst())
        .U("em_nh3_gve", "EmissieNH3_TotaalInc[4]", Tekst());
    b.U("em_nov_stalmlk", "EmissieNOV_StalMelkvee", P("0"))
        .U("em_nov_stalovg", "EmissieNOV_StalOvGraas", P("0"))
        .U("em_n2o_stalint", "EmissieN2O_StalIntensief", P("0"));

    b.U("n_opname_mlk", "N_Opname_Melkvee", PNietNul("0"))
        .U("n_opname_ovg", "N_Opname_OvGraas", PNietNul("0"))
        .U("n_excretie_mlk", "N_Excretie_Melkvee", PNietNul("0"))
        .U("n_excretie_ovg", "N_Excretie_OvGraas", PNietNul("0"))
        .U("pctan_excr_mlk", "PcTan_Excretie_Melkvee", PNietNul("0"))
        .U("pctan_excr_ovg", "PcTan_Excretie_OvGraas", PNietNul("0"))
        .U("pcuren_mlk_stal", "PcUren_Melkvee_Stal", P("0"))
        .U("pcuren_mlk_wei", "PcUren_Melkvee_Weid", P("0"))
        .U("pcuren_ovg_stal", "PcUren_OvGraas_Stal", P("0"))
        .U("pcuren_ovg_wei", "PcUren_OvGraas_Weid", P("0"))
        .U("pctan_mest_dm", "PcTAN_UitrijdenDm", P("0"))
        .U("pctan_mest_vm", "PcTAN_UitrijdenVm", P("0"))
        .U("tan_excr_stal", "TAN_Excretie_Stal", P("0"))
        .U("tan_excr_wei", "TAN_Excretie_Wei", P("0"));
    // No single field holds this figure, so it is worked out from the output record when the
    // column is read. The second member of TDumpWaarde stays empty.
    b.F("tan_excr_bedr", P("0"), [](const TDumpBron& d) { return TDumpWaarde{TanExcretieBedrijf(d.Uitvoer), {}}; });
    b.U("tan_prod_bedr", "ProductieTAN_Bedrijf[1]", Tekst());
    // The land name is used twice: through KleineLetters in the column name and unchanged in the
    // field name. Its capitals must therefore match the fields, as in OmToed_Natuur_N and
    // OmToed_Natuur_TAN.
    for (const char* land : {"Natuur", "Graspr", "Mais", "Akker"}) {
        const std::string naam = "omtoed_" + KleineLetters(land);
        b.U(naam + "_n", std::string("OmToed_") + land + "_N", P("0"))
            .U(naam + "_tan", std::string("OmToed_") + land + "_TAN", P("0"));
    }
}

// Adds two conditional blocks, first the measures and then the navigator figures, and ends by
// restoring Altijd.
void MaatregelenEnNavigator(TKolomBouwer& b) {
    b.Als(V::Maatregelen);
    // Helper for one yes/no column. It holds the builder by reference, which is fine as it is used
    // only within this function, but the inner lambda outlives the call and so takes k by value.
    auto stal = [&b](const char* naam, int k) {
        b.R(naam, JaNeeFmt(), [k](const TRekenInvoer& r) -> extended { return r.MaatregelStal[k]; });
    };
    // The indexes run from 1 to 8, but a month column follows measure 3 and another follows
    // measure 4, so the calls are written out instead of looped.
    stal("maatstal_schuifrobot", 1);
    stal("maatstal_schuifbeter", 2);
    stal("maatstal_spoelen", 3);
    b.R("maatstal_spoel_mnd", P("0"), [](const TRekenInvoer& r) { return r.Stal_MndSpoel; });
    stal("maatstal_verdunnen", 4);
    b.R("maatstal_verdun_mnd", P("0"), [](const TRekenInvoer& r) { return r.Stal_MndVerdun; });
    stal("maatstal_nietdicht", 5);
    stal("maatstal_fracdikbox", 6);
    stal("maatstal_kalkbox", 7);
    stal("maatstal_bepventil", 8);
    // Follows the position in the name list, from 1 to 5. A name inserted halfway would shift the
    // index of the names after it.
    int k = 1;
    for (const char* naam : {"maattoed_verdunslp", "maattoed_gunstigvz", "maattoed_gunstigv", "maattoed_onnetzb50",
                             "maattoed_onnetzb100"}) {
        // k is captured by value before the increment, so the first column keeps 1 and the last 5.
        // A reference would point to a local that no longer exists when the column is read.
        b.R(naam, JaNeeFmt(), [k](const TRekenInvoer& r) -> extended { return r.MaatregelToed[k]; });
        ++k;
    }

    b.Als(V::Navigator);
    // Column suffix and member name; the loop puts the fixed prefixes before them, so nh3_ha
    // becomes nav_hfd_nh3_ha and reads Navigator_Hfd.Ammoniak_Ha.
    static constexpr std::pair<const char*, const char*> hoofd[] = {
        {"mafz_kg1", "Mestafzet_Kg1"}, {"mafz_kg2", "Mestafzet_Kg2"}, {"nh3_ha", "Ammoniak_Ha"},
        {"nh3_gve", "Ammoniak_GVE"},   {"co2b_tot", "CO2_Bedr_Tot"},  {"co2b_ch4", "CO2_Bedr_CH4"},
        {"co2m_tot", "CO2_Melk_Tot"},  {"co2m_ch4", "CO2_Melk_CH4"},  {"fosf_recht", "Fosfaat_Recht"},
        {"fosf_prod", "Fosfaat_Prod"}};
    for (const auto& [naam, veld] : hoofd)
        b.U(std::string("nav_hfd_") + naam, std::string("Navigator_Hfd.") + veld, P("0"));
    // Column suffix, member name and number format, used by position. A row with fewer than three
    // strings would still compile and leave a null pointer where the loop expects text.
    static constexpr const char* sub[][3] = {
        {"rantsoen1", "Rantsoen_RE", "0.0"},   {"rantsoen2", "Rantsoen_P", "0.00"},
        {"voerbenut1", "VoerBenut_N", "0.0"},  {"voerbenut2", "VoerBenut_P", "0.0"},
        {"zuzvoor1", "ZUZ_Voordeel1", "0.0"},  {"zuzvoor2", "ZUZ_Voordeel2", "0.0"},
        {"jvper10mk", "JvPer10Mk", "0.00"},    {"urenweiden", "UrenWeiden", "0"},
        {"aandeelsm", "AandeelMais", "0.0"},   {"voermelkeff", "VoerMelkEff", "0.00"},
        {"nafvoerkoe", "AfvoerKoeien", "0.0"}, {"melkprodkoe", "MelkProdKoe", "0"},
        {"naanwkoe", "Melkvee_nKoe", "0.0"},   {"naanwpink", "Melkvee_nPink", "0.0"},
        {"naanwkalf", "Melkvee_nKalf", "0.0"}, {"tan_prod", "TAN_Productie", "0"},
        {"ch4_pens", "CH4_Pensferm", "0"}};
    for (const auto& s : sub) b.U(std::string("nav_sub_") + s[0], std::string("Navigator_Sub.") + s[1], P(s[2]));
    // Leaves the builder unconditional again, so columns added after this function would not
    // silently depend on Navigator.
    b.Als(V::Altijd);
}

}  // namespace

// The three functions share one builder and thus its current condition. Those that change it set
// it back to Altijd before they return, which keeps one block from affecting the next.
TDumpKolommen DumpKolommenTabel2() {
    TKolomBouwer b;
    StallenEnMest(b);
    AmmoniakEnStikstof(b);
    MaatregelenEnNavigator(b);
    return b.Klaar();
}

}  // namespace tolvane

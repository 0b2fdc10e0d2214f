// The columns of dump table 5: reference group, herd flows, fertiliser, milking parlours and
// energy; farm portrait, manure application, ration and key figures; sustainability
// indicators and greenhouse gases; feed additives, energy use and soil carbon.

#include <initializer_list>
#include <string>

#include "input/calc_input.h"
#include "model/encoding.h"
#include "norms/side_branch_codes.h"
#include "results/dump.h"
#include "results/dump_columns.h"

namespace tolvane {

namespace {

using V = TDumpVoorwaarde;
using Namen = std::initializer_list<const char*>;

// Text columns over rows 1.. of a two-dimensional output table, at index 1 of the second
// dimension ("Veld[i][1]"); a null name skips its row.
void Rijen2(TKolomBouwer& b, const char* veld, Namen namen) {
    // Counts list positions, null names included, so the place of a name in the list is its row
    // number in the table.
    int i = 1;
    for (const char* naam : namen) {
        if (naam) b.U(naam, std::string(veld) + "[" + std::to_string(i) + "][1]", Tekst());
        // Kept outside the if so that a skipped row still counts: after two names and three nulls,
        // the sixth entry reads row 6.
        ++i;
    }
}
// The same over a one-dimensional output table from index `eerste` on.
void Rijen1(TKolomBouwer& b, const char* veld, Namen namen, int eerste = 1) {
    // Null names are not skipped here, unlike in Rijen2, so a list must be free of gaps. To begin
    // further down the table, pass `eerste`: with 3, the first name reads "[3]".
    int i = eerste;
    for (const char* naam : namen) b.U(naam, std::string(veld) + "[" + std::to_string(i++) + "]", Tekst());
}

// Takes the reference group from the output, and herd and fertiliser figures from the calculation
// input. The other grazers are read from the screen input by their position in OvGraasCodes,
// counted from 1: 6 internal, 17 bought and 17 sold make 40 columns. The two milking parlours
// close the group.
void KuddeKunstmestMelkstallen(TKolomBouwer& b) {
    b.U("ref_groepcode", "Normen_GroepCode", Tekst())
        .U("ref_grondsoort", "Normen_Grondsoort", Tekst())
        .U("ref_intensiteit", "Normen_Intensiteit", Tekst());
    b.R("nkoe_ak", P("0"), [](const TRekenInvoer& r) { return r.nKoeAan; });
    b.R("npink_ak", P("0"), [](const TRekenInvoer& r) { return r.nPinkAan; });
    b.R("nkalf_ak", P("0"), [](const TRekenInvoer& r) { return r.nKalfAan; });
    b.R("nnuka_ak", P("0"), [](const TRekenInvoer& r) { return r.nNukaAan; });
    // Sales are obtained by calling a function, whereas purchases above and deaths below are plain
    // fields, hence the parentheses.
    b.R("nkoe_vk", P("0"), [](const TRekenInvoer& r) { return r.nKoeAfv(); });
    b.R("npink_vk", P("0"), [](const TRekenInvoer& r) { return r.nPinkAfv(); });
    b.R("nkalf_vk", P("0"), [](const TRekenInvoer& r) { return r.nKalfAfv(); });
    b.R("nnuka_vk", P("0"), [](const TRekenInvoer& r) { return r.nNukaAfv(); });
    b.R("nkoe_vk_dood", P("0"), [](const TRekenInvoer& r) { return r.nKoeAfvDood; });
    b.R("npink_vk_dood", P("0"), [](const TRekenInvoer& r) { return r.nPinkAfvDood; });
    b.R("nkalf_vk_dood", P("0"), [](const TRekenInvoer& r) { return r.nKalfAfvDood; });
    b.R("nnuka_vk_dood", P("0"), [](const TRekenInvoer& r) { return r.nNukaAfvDood; });
    // Ages exist for three of the four animal groups; "nuka" has a head count but no age column.
    b.R("lftkoe_ak", PNietNul("0"), [](const TRekenInvoer& r) { return r.LftKoeAan; });
    b.R("lftpink_ak", PNietNul("0"), [](const TRekenInvoer& r) { return r.LftPinkAan; });
    b.R("lftkalf_ak", PNietNul("0"), [](const TRekenInvoer& r) { return r.LftKalfAan; });
    b.R("lftkoe_vk", PNietNul("0"), [](const TRekenInvoer& r) { return r.LftKoeAfv; });
    b.R("lftpink_vk", PNietNul("0"), [](const TRekenInvoer& r) { return r.LftPinkAfv; });
    b.R("lftkalf_vk", PNietNul("0"), [](const TRekenInvoer& r) { return r.LftKalfAfv; });

    // Other grazers by the fixed code list: intern for the six cattle codes only.
    for (const auto& [suffix, veld, laatste] :
         {std::tuple{"_int", ".nIntern", 6}, {"_ak", ".nAankoop", 17}, {"_vk", ".nVerkoop", 17}})
        for (int k = 1; k <= laatste; ++k)
            b.S(KleineLetters(OvGraasCodes[k]) + suffix, "OvGraas[" + std::to_string(k) + "]" + veld, P("0"));

    using TTotaal = const RecKmTotaal& (TRekenInvoer_Km::*)() const;
    // The product weight is written for supply and disposal but not for the stocks, so it stays
    // outside the loop over the four totals.
    b.R("kmaan_kg", P("0"), [](const TRekenInvoer& r) { return r.Km.Aanvoer().kgProd; });
    b.R("kmafv_kg", P("0"), [](const TRekenInvoer& r) { return r.Km.Afvoer().kgProd; });
    // These name parts are glued behind the prefix of a total, so the one list serves supply,
    // disposal and both stocks.
    static constexpr std::pair<const char*, float RecKmTotaal::*> stoffen[] = {
        {"namm", &RecKmTotaal::kgNamm}, {"nnit", &RecKmTotaal::kgNnit}, {"nure", &RecKmTotaal::kgNure},
        {"fosf", &RecKmTotaal::kgFosf}, {"kali", &RecKmTotaal::kgKali}, {"lime", &RecKmTotaal::kgLime},
        {"dolo", &RecKmTotaal::kgDolo}};
    // Four totals times seven substances make 28 columns. "kmvoor_eind_" with "kali", for
    // instance, reads kgKali from VrdEind().
    for (const auto& [totaalNaam, totaal] : {std::pair<const char*, TTotaal>{"kmaan_", &TRekenInvoer_Km::Aanvoer},
                                             {"kmafv_", &TRekenInvoer_Km::Afvoer},
                                             {"kmvoor_begin_", &TRekenInvoer_Km::VrdBegin},
                                             {"kmvoor_eind_", &TRekenInvoer_Km::VrdEind}})
        for (const auto& [stof, veld] : stoffen) {
            // Plain copies of the loop's bindings, captured by value because the lambda is used
            // after the loop has ended.
            const TTotaal t = totaal;
            const auto v = veld;
            // The parentheses around r.Km.*t are required, since a call binds tighter than .*. The
            // function returns a total, from which .*v then picks the substance.
            b.R(std::string(totaalNaam) + stof, P("0"), [t, v](const TRekenInvoer& r) { return (r.Km.*t)().*v; });
        }
    b.R("kmtoed_pcvlb_nure", P("0"), [](const TRekenInvoer& r) { return r.Km.NurePcVlb(); });

    // The columns of a parlour are defined once in MelkstalKolommen and added to this same
    // builder, first for number 1 and then for number 2.
    MelkstalKolommen(b, 1);
    MelkstalKolommen(b, 2);
}

// Writes the energy data as entered, before any calculated consumption: which carriers are
// present, own production and its origin, which carriers are registered, the registered amounts
// and the green shares. The calculated use appears at the end of the table, in Bodemkoolstof.
void Energie(TKolomBouwer& b) {
    using TJa = bool TRekenInvoer::*;
    b.R("capmestopslag", P("0"), [](const TRekenInvoer& r) { return r.CapMestopslag; });
    // The five carriers stand in the same order as in `regis` below, so the presence and
    // registration columns can be read side by side.
    static constexpr std::pair<const char*, TJa> aanwezig[] = {{"eneaanw_elek", &TRekenInvoer::jnEneAanw_Elek},
                                                               {"eneaanw_gas", &TRekenInvoer::jnEneAanw_Gas},
                                                               {"eneaanw_prop", &TRekenInvoer::jnEneAanw_Prop},
                                                               {"eneaanw_olie", &TRekenInvoer::jnEneAanw_Olie},
                                                               {"eneaanw_dies", &TRekenInvoer::jnEneAanw_Dies}};
    static constexpr std::pair<const char*, TJa> regis[] = {{"enespec_elek", &TRekenInvoer::jnEneRegis_Elek},
                                                            {"enespec_gas", &TRekenInvoer::jnEneRegis_Gas},
                                                            {"enespec_prop", &TRekenInvoer::jnEneRegis_Prop},
                                                            {"enespec_olie", &TRekenInvoer::jnEneRegis_Olie},
                                                            {"enespec_dies", &TRekenInvoer::jnEneRegis_Dies}};
    // Shared by both flag lists. Capturing b by reference is fine because this helper is called
    // within the function alone, while the inner lambda outlives it and therefore holds its own
    // copy of the pointer.
    auto ja = [&b](const std::pair<const char*, TJa>& p) {
        const TJa v = p.second;
        // The return type converts the flag to 1 or 0, as the column expects a number.
        b.R(p.first, JaNeeFmt(), [v](const TRekenInvoer& r) -> extended { return r.*v; });
    };
    // The two flag lists are run separately because the production columns stand between them.
    for (const auto& p : aanwezig) ja(p);
    b.R("elek_prod_kwh", P("0"), [](const TRekenInvoer& r) { return r.EneProdEleBedr; });
    b.R("elek_terug_kwh", P("0"), [](const TRekenInvoer& r) { return r.EneProdEleTerug; });
    // The origin array is read from element 1, so "elek_prod_pczon" takes element 1 and
    // "elek_prod_pcove" element 4.
    int k = 1;
    for (const char* naam : {"elek_prod_pczon", "elek_prod_pcwin", "elek_prod_pcbio", "elek_prod_pcove"}) {
        // Capturing k by value fixes the index for this column; by reference, it would refer to a
        // variable that is later raised and then gone.
        b.R(naam, PNietNul("0"), [k](const TRekenInvoer& r) { return r.EneProdEleHerk[k]; });
        ++k;
    }
    b.R("gas_prod_m3", P("0"), [](const TRekenInvoer& r) { return r.EneProdGasBedr; });
    b.R("gas_terug_m3", P("0"), [](const TRekenInvoer& r) { return r.EneProdGasTerug; });
    for (const auto& p : regis) ja(p);
    // Six amounts against five registration flags: "enespec_lw_ltr" has no flag of its own in
    // `regis`.
    static constexpr std::pair<const char*, RecEneRegis RecEneVerbruikRegis::*> verbruik[] = {
        {"enespec_elek_kwh", &RecEneVerbruikRegis::Elek}, {"enespec_gas_m3", &RecEneVerbruikRegis::Gas},
        {"enespec_prop_ltr", &RecEneVerbruikRegis::Prop}, {"enespec_olie_ltr", &RecEneVerbruikRegis::Olie},
        {"enespec_dies_ltr", &RecEneVerbruikRegis::Dies}, {"enespec_lw_ltr", &RecEneVerbruikRegis::LwLtr}};
    for (const auto& [naam, veld] : verbruik) {
        const auto v = veld;
        // Two steps: the pointer selects the record of one carrier, and Bedrijf is read from that.
        // The parentheses make the selection happen first.
        b.R(naam, P("0"), [v](const TRekenInvoer& r) { return (r.EneVerbruikRegis.*v).Bedrijf; });
    }
    b.R("ene_elek_pcgroen", PNietNul("0"), [](const TRekenInvoer& r) { return r.EneGroen_PcElek; });
    b.R("ene_gas_pcbio", PNietNul("0"), [](const TRekenInvoer& r) { return r.EneGroen_PcGas; });
    b.R("ene_dies_pchvo", PNietNul("0"), [](const TRekenInvoer& r) { return r.EneGroen_PcDies; });
}

// Combines the farm portrait, read by row number from output tables, with the manure application
// per land use, where totals are worked out while dumping, and two nitrogen figures per hectare.
void PortretEnBemesting(TKolomBouwer& b) {
    b.U("strverbruik_kg", "StrVerbruik_Totaal.kg", P("0"))
        .U("strverbruik_n", "StrVerbruik_Totaal.kgN", P("0"))
        .U("strverbruik_p", "StrVerbruik_Totaal.kgP", P("0"));
    // The leading null holds the place of row 1. "opp_totaal" is therefore row 2 and "grond_bouw"
    // row 9; dropping the null would shift every name by one row.
    Rijen2(b, "PortretGewassen",
           {nullptr, "opp_totaal", "opp_prgras", "opp_natuur", "opp_mais", "opp_overig", "pc_klaver", "grond_gras",
            "grond_bouw"});
    // Rows 4 and 5 are passed over, so "gve_melkvee" reads row 6 and "gve_intensief" row 8.
    Rijen2(b, "PortretVeestapel",
           {"nkoeien", "npinken", "nkalveren", nullptr, nullptr, "gve_melkvee", "gve_ovgraas", "gve_intensief"});
    // These two head counts come from functions on the calculation input instead of from
    // PortretVeestapel.
    b.R("noverig", P("0"), [](const TRekenInvoer& r) { return r.nOvGraasTot(); });
    b.R("nintensief", P("0"), [](const TRekenInvoer& r) { return r.nIntensiefTot(); });
    Rijen2(b, "PortretMelkprod",
           {"melk_bedr", "melk_ha", "melk_koe", "melk_vet", "melk_eiwit", "melk_fosfor", "melk_ureum"});
    Rijen2(b, "PortretBeweiding", {"weidmk_dgn", "weidmk_urn", "weidpi_dgn", "weidka_dgn"});
    // The three nulls put "mestopslag_mnd" on row 6.
    Rijen2(b, "PortretGebouwen", {"stalsysdrijf", "stalemreddrijf", nullptr, nullptr, nullptr, "mestopslag_mnd"});
    Rijen2(b, "Ammoniak_DmToed", {"maw_gras", "maw_bouw"});

    // Manure application per land use; "tmst" totals rows 2..4, also where "wmst" is not written.
    using TOpp = float (TRekenInvoer::*)() const;
    // Veld and Bemesting denote the same output table twice: as text for cells that are copied,
    // and as a pointer for the totals that are computed. Changing one without the other would make
    // total and parts disagree.
    struct TGebruik {
        const char* Naam;
        const char* Veld;
        ars4_02 TRekenUitvoer::*Bemesting;
        // The area that belongs to this land use, handed to the total along with the table.
        TOpp Opp;
        // Decides whether row 4 gets columns of its own; true for natuur and graspr.
        bool MetWm;
    };
    static constexpr TGebruik gebruiken[] = {
        {"natuur", "BemestingNatuur", &TRekenUitvoer::BemestingNatuur, &TRekenInvoer::OppNatuur, true},
        {"graspr", "BemestingGraspr", &TRekenUitvoer::BemestingGraspr, &TRekenInvoer::OppGraspr, true},
        {"mais", "BemestingMais", &TRekenUitvoer::BemestingMais, &TRekenInvoer::OppMais, false},
        {"akker", "BemestingAkker", &TRekenUitvoer::BemestingAkker, &TRekenInvoer::OppAkker, false}};
    // Indexed with n - 1, so index 1 of the table belongs to "_kgn" and index 2 to "_kgp2o5".
    static const char* const stoffen[] = {"_kgn", "_kgp2o5"};
    // A land use with MetWm gets 1 + 2 + 6 = 9 columns and one without gets 7, which makes 32 for
    // the four.
    for (const TGebruik& g : gebruiken) {
        const std::string l = g.Naam, veld = g.Veld;
        // Column 0 of row 2 holds the amount, where columns 1 and 2 of the same row hold the
        // nutrients.
        b.U(l + "_dmst_m3", veld + "[2][0]", Tekst());
        for (int n = 1; n <= 2; ++n) {
            const auto bem = g.Bemesting;
            const TOpp opp = g.Opp;
            // This column delivers text, so the numeric part is a plain 0 and TotaalMestTekst
            // makes the content from the table, the nutrient and the area. The pointers and n are
            // captured by value because the call comes after the loops.
            b.F(l + "_tmst" + stoffen[n - 1], Tekst(), [bem, opp, n](const TDumpBron& d) {
                return TDumpWaarde{0, TotaalMestTekst(d.Uitvoer.*bem, n, (d.Invoer.*opp)())};
            });
        }
        // The number is the row in the table: for maize, "_kmst" with n = 2 becomes
        // "mais_kmst_kgp2o5" on "BemestingMais[3][2]".
        for (const auto& [mest, rij] : {std::pair{"_dmst", 2}, {"_kmst", 3}, {"_wmst", 4}}) {
            // Skips the row 4 columns for maize and arable land. "maw"-style names are unaffected,
            // and the total above is registered before this test, so it is written for them too.
            if (rij == 4 && !g.MetWm) continue;
            for (int n = 1; n <= 2; ++n)
                b.U(l + mest + stoffen[n - 1], veld + "[" + std::to_string(rij) + "][" + std::to_string(n) + "]",
                    Tekst());
        }
    }
    // Element 1 of the manure flow divided by the farm area: 10000 kg on 50 ha gives 200.0. The
    // fertiliser column below is formed the same way.
    b.F("dierlmest_kgn", P("0.0"), [](const TDumpBron& d) {
        return TDumpWaarde{VeiligDelen(d.Uitvoer.Meststromen.DrmPlaats[1], d.Invoer.OppBedrijf()), {}};
    });
    b.F("kunstmest_kgn", P("0.0"), [](const TDumpBron& d) {
        return TDumpWaarde{VeiligDelen(d.Uitvoer.Meststromen.MstKume[1], d.Invoer.OppBedrijf()), {}};
    });
}

// Nearly everything here depends on list order: a name's position is its row in the output table.
// Add a name at the end, or put a null where a row is to be skipped in a Rijen2 list; inserting
// one in the middle relabels all rows after it.
void RantsoenEnKengetallen(TKolomBouwer& b) {
    Rijen2(b, "VoerMelkEff", {"voereff_melk", "voereff_fpcm"});
    Rijen2(b, "RantsoenKenmerk",
           {"rantsoen_re", "rantsoen_p", "rantsoen_vem2", "rantsoen_rekvem2", "rantsoen_pkvem2", "rantsoen_ch4",
            "rantsoen_ch4i"});
    Rijen2(b, "RantsoenSamenstDs",
           {"rantsoen_pcvg", "rantsoen_pcgk", "rantsoen_pcsm", "rantsoen_pcrv", "rantsoen_pcbp", "rantsoen_pckvmp"});
    // Uses the same order of feeds as RantsoenSamenstDs, so row 3 is "sm" in both tables.
    Rijen2(b, "RantsoenSamenstRe",
           {"rantsoen_pcre_vg", "rantsoen_pcre_gk", "rantsoen_pcre_sm", "rantsoen_pcre_rv", "rantsoen_pcre_bp",
            "rantsoen_pcre_kvmp"});
    Rijen2(b, "RantsoenEigenEiw",
           {"rantsoen_eiweig_vg", "rantsoen_eiweig_gk", "rantsoen_eiweig_sm", "rantsoen_eiweig_rv",
            "rantsoen_eiweig_bp", "rantsoen_eiweig_kv"});
    // These tables have one dimension, so they go through Rijen1: "pceigen_p" reads
    // "Voedervoorziening[2]".
    Rijen1(b, "Voedervoorziening", {"pceigen_n", "pceigen_p", "pceigen_vem2"});
    Rijen1(b, "Voeraankoop", {"akvoer_n", "akvoer_p"});
    Rijen1(b, "EiwitEigen_Teelt", {"eiwiteig_tlt_vg", "eiwiteig_tlt_gk", "eiwiteig_tlt_sm", "eiwiteig_tlt_ov"});
    Rijen1(b, "EiwitEigen_Verbr",
           {"eiwiteig_vbr_vg", "eiwiteig_vbr_gk", "eiwiteig_vbr_sm", "eiwiteig_vbr_ov", "eiwiteig_vbr_kv",
            "eiwiteig_vbr_mp"});
    Rijen1(b, "Bedrijf_EiwTeelt", {"eiwiteig_pcteelt", "eiwiteig_teelt", "eiwiteig_verbr"});

    Rijen2(b, "ScoreOverHa", {"verl_bedbal1_ha", "verl_bedbal2_ha", "verl_bodbal1_ha", "verl_bodbal2_ha"});
    Rijen2(b, "ScoreOverMelk", {"verl_bedbal1_mlk", "verl_bedbal2_mlk", "verl_bodbal1_mlk", "verl_bodbal2_mlk"});
    // The eight losses stand in the same order as in ScoreVerlMelk below, once per hectare and
    // once per amount of milk. A change to one list normally belongs in the other as well.
    Rijen2(b, "ScoreVerlHa",
           {"verl_nh3stal_ha", "verl_nh3weid_ha", "verl_nh3bem_ha", "verl_nh3veld_ha", "verl_n2ostal_ha",
            "verl_n2obod_ha", "verl_novstal_ha", "verl_novcons_ha"});
    Rijen2(b, "ScoreVerlMelk",
           {"verl_nh3stal_mlk", "verl_nh3weid_mlk", "verl_nh3bem_mlk", "verl_nh3veld_mlk", "verl_n2ostal_mlk",
            "verl_n2obod_mlk", "verl_novstal_mlk", "verl_novcons_mlk"});
    // "Graspr" and "Gras" are separate tables and both are written. Arable land is left out of
    // this loop because it has columns for two of the five rows.
    for (const char* land : {"Natuur", "Graspr", "Gras", "Mais"}) {
        const std::string l = KleineLetters(land);
        // Starts at 1 again for each land use, so "opb_gras_kvem2" reads "ScoreOpbGras[3][1]".
        int i = 1;
        for (const char* post : {"_bruto", "_ds", "_kvem2", "_n", "_p2o5"})
            b.U("opb_" + l + post, std::string("ScoreOpb") + land + "[" + std::to_string(i++) + "][1]", Tekst());
    }
    // The three nulls keep nitrogen on row 4 and phosphate on row 5, the rows they also have for
    // the other land uses.
    Rijen2(b, "ScoreOpbAkker", {nullptr, nullptr, nullptr, "opb_akker_n", "opb_akker_p2o5"});
    Rijen2(b, "ScoreBenutN", {"benut_n_bed", "benut_n_vee", "benut_n_mst", "benut_n_bod", "benut_n_gew"});
    Rijen2(b, "ScoreBenutP", {"benut_p_bed", "benut_p_vee", "benut_p_mst", "benut_p_bod", "benut_p_gew"});
    Rijen2(b, "ScoreExcretie", {"excretie_mk_n", "excretie_mk_p2o5"});
    Rijen2(b, "ScoreZuz",
           {"voordeel_zuz1", "voordeel_zuz2", "excretie1_mlk", "excretie2_mlk", "melkprod_stik", "melkprod_fosf"});
    Rijen2(b, "ScoreAmmoniak", {"emnh3_tot_bdr", "emnh3_tot_mlk", "emnh3_stl_gve", "emnh3_ove_ha"});
    // The order of emissions is the same as in ScoreBkgGve, which gives them per "gve" instead of
    // per "fpcm".
    Rijen2(b, "ScoreBkgMelk",
           {"emch4_on_fpcm", "emn2o_on_fpcm", "emove_on_fpcm", "emco2_on_fpcm", "emco2_off_fpcm", "emco2_tot_fpcm"});
    Rijen2(b, "ScoreBkgGve",
           {"emch4_on_gve", "emn2o_on_gve", "emove_on_gve", "emco2_on_gve", "emco2_off_gve", "emco2_tot_gve"});
    Rijen2(b, "ScoreBkgNIR", {"emch4_nir_landb", "emn2o_nir_landb", "emco2_nir_landb"});
    Rijen2(b, "ScoreOrgStof", {"osontw_bodem"});
    // Single output values without an index, hence written directly and not through the row
    // helpers.
    b.U("allocmelkvee_gras", "AllocMelkvee_Gras", Tekst())
        .U("allocmelkvee_mais", "AllocMelkvee_Mais", Tekst())
        .U("allocmelkvee_akker", "AllocMelkvee_Akker", Tekst());
}

// Writes the same 37 indicators twice, for "Melkvee" and for "Bedrijf", from tables that differ in
// their prefix alone. With the flag in front this comes to 75 columns.
void Duurzaamheid(TKolomBouwer& b) {
    // This flag exists for the "Melkvee" set and has no counterpart for "Bedrijf", so it stands
    // outside the loop.
    b.U("dzhm_isberekend", "DzhMelkvee_Berekend", JaNeeFmt());
    for (const char* deel : {"Melkvee", "Bedrijf"}) {
        // The first letter selects the column prefix: "Melkvee" gives "dzhm_" with tables
        // "DzhMelkvee_", "Bedrijf" gives "dzh_" with "DzhBedrijf_".
        const std::string p = deel[0] == 'M' ? "dzhm_" : "dzh_", v = std::string("Dzh") + deel + "_";
        // Builds a column from prefix, group and item, with the position in the list as row:
        // "dzhm_" + "nh3_" + "stalgve" reads "DzhMelkvee_Ammoniak[2][1]". Capturing by reference
        // is enough, as it is called within the same pass of the loop.
        auto rij = [&](const char* veld, const char* groep, Namen namen) {
            int i = 1;
            for (const char* naam : namen)
                b.U(p + groep + naam, v + veld + "[" + std::to_string(i++) + "][1]", Tekst());
        };
        rij("OvrBodem", "nbodem_", {"over", "aankm", "aanom", "aanov", "afv"});
        rij("Ammoniak", "nh3_", {"bedrgve", "stalgve", "bedrha", "landha"});
        rij("EiwRants", "eiwit_", {"pcrants", "rants", "verbr"});
        rij("BlijGras", "blijgras_", {"aand", "oppb", "oppt"});
        // Shared by KlimaatE and KlimaatI, which keeps their rows aligned. It must be static: an
        // initializer_list merely refers to its array, and a constexpr one needs that array to
        // have static storage.
        static constexpr Namen klimaat = {"melkvee",  "allocmelk", "melkprod", "pensferm",
                                          "mestopsl", "voerprod",  "energie",  "aanvoer"};
        rij("KlimaatE", "co2_", klimaat);
        rij("KlimaatI", "co2i_", klimaat);
        rij("Energie", "ene_", {"elek", "gas", "dies", "prop", "olie", "prod"});
    }
}

// Writes the greenhouse gas record: production and allocation, sources for j = 1 and 2, a
// breakdown per process, and some split columns that depend on the edition. Conditions are
// switched several times, so check the last call to Als before inserting a column.
void Broeikasgassen(TKolomBouwer& b) {
    const std::string bkg = "Broeikasgassen.";
    b.U("bkg_ene_fpcm", bkg + "EneCMelk", P("0"))
        .U("bkg_ene_vlees", bkg + "EneVlees", P("0"))
        .U("bkg_prod_fpcm", bkg + "ProdCMelk", P("0"));
    // Meat production is counted from 0 here, unlike most rows in this table: "bkg_prod_vlees" is
    // element 0 and "bkg_prod_vleesnu" element 4.
    int i = 0;
    for (const char* naam :
         {"bkg_prod_vlees", "bkg_prod_vleesmk", "bkg_prod_vleespi", "bkg_prod_vleeska", "bkg_prod_vleesnu"})
        b.U(naam, bkg + "ProdVlees[" + std::to_string(i++) + "]", P("0"));
    b.U("bkg_alloc_fpcm", bkg + "AllocCMelk", P("0.00")).U("bkg_alloc_vlees", bkg + "AllocVlees", P("0.00"));

    // Per source, for j = 1 and 2; the edition columns of each j inside the loop.
    struct TBron {
        const char* Naam;
        // Name of the array within Broeikasgassen, which need not match the column name: the
        // "bkg_voer" sources read from "Veld".
        const char* Tabel;
        // First index of the array, counted from 1.
        int Rij;
    };
    // The names lack their last character, as the loop adds j: "bkg_pens_gk" becomes
    // "bkg_pens_gk1" and "bkg_pens_gk2".
    static constexpr TBron bronnen[] = {
        {"bkg_pens_vg", "Pens", 1},      {"bkg_pens_gk", "Pens", 2},      {"bkg_pens_sm", "Pens", 3},
        {"bkg_pens_ovbp", "Pens", 4},    {"bkg_pens_kvmp", "Pens", 5},    {"bkg_pens_ovg", "Pens", 6},
        {"bkg_stop_meth", "Stop", 1},    {"bkg_stop_lach", "Stop", 2},    {"bkg_voer_meth", "Veld", 1},
        {"bkg_voer_lach", "Veld", 2},    {"bkg_voer_kool", "Veld", 3},    {"bkg_ene_elek", "Energie", 1},
        {"bkg_ene_gas", "Energie", 2},   {"bkg_ene_dies", "Energie", 3},  {"bkg_ene_ovfos", "Energie", 4},
        {"bkg_ene_prod", "Energie", 5},  {"bkg_ene_mest", "Energie", 6},  {"bkg_aanv_ene", "Aanvoer", 1},
        {"bkg_aanv_gr", "Aanvoer", 2},   {"bkg_aanv_sm", "Aanvoer", 3},   {"bkg_aanv_ovbp", "Aanvoer", 4},
        {"bkg_aanv_kvmp", "Aanvoer", 5}, {"bkg_aanv_mest", "Aanvoer", 6}, {"bkg_aanv_ove", "Aanvoer", 7}};
    // j is the middle index of the arrays and the end of the column name. One pass writes 24
    // sources, 5 process totals and 5 overall totals, so the two passes make 68 columns.
    for (int j = 1; j <= 2; ++j) {
        const std::string nj = std::to_string(j);
        // Puts together a path with three indexes; for j = 2, "Stop", row 1 and part 0 it gives
        // "Broeikasgassen.Stop[1][2][0]".
        auto cel = [&](const char* tabel, int rij, int deel) {
            return bkg + tabel + "[" + std::to_string(rij) + "][" + nj + "][" + std::to_string(deel) + "]";
        };
        for (const TBron& r : bronnen) b.U(r.Naam + nj, cel(r.Tabel, r.Rij, 0), Tekst());
        // Affects the five process totals that follow, not the sources above.
        b.Als(V::VumPlusOfIntern);
        // Rows 1 to 5 of Totaal follow the order pens, stop, voer, ene, aanv; row 6 is used for
        // the overall totals below.
        int rij = 1;
        for (const char* naam : {"bkg_pens", "bkg_stop", "bkg_voer", "bkg_ene", "bkg_aanv"})
            b.U(naam + nj, cel("Totaal", rij++, 0), Tekst());
        // Has to be reset inside the loop. Otherwise the overall totals, and the sources in the
        // pass for j = 2, would fall under the edition condition.
        b.Als(V::Altijd);
        // Here the row stays at 6 and the last index moves from 0 to 4: "bkg_totaal_f" with j = 1
        // reads "Totaal[6][1][2]".
        int deel = 0;
        for (const char* naam : {"bkg_totaal", "bkg_totaal_b", "bkg_totaal_f", "bkg_totaal_l", "bkg_totaal_v"})
            b.U(naam + nj, cel("Totaal", 6, deel++), Tekst());
    }

    // The number format is derived from the column name by looking for an underscore from position
    // 4, just after "co2_". "co2_stal" has none and gets "0"; "co2_stal_ch4_m" has one at position
    // 8 and gets "0.0". New names must therefore keep the "co2_" start, with a further underscore
    // for parts.
    static constexpr const char* perProces[][2] = {{"co2_pens", "CO2_Pens"},
                                                   {"co2_pens_mk", "CO2_Pens_Mk"},
                                                   {"co2_pens_jv", "CO2_Pens_Jv"},
                                                   {"co2_pens_red", "CO2_Pens_Red"},
                                                   {"co2_stal", "CO2_Stal"},
                                                   {"co2_stal_ch4_m", "CO2_Stal_CH4_M"},
                                                   {"co2_stal_n2o_d", "CO2_Stal_N2O_D"},
                                                   {"co2_stal_n2o_i", "CO2_Stal_N2O_I"},
                                                   {"co2_voer", "CO2_Veld"},
                                                   {"co2_voer_ch4_wm", "CO2_Veld_CH4_Wm"},
                                                   {"co2_voer_n2o_lea", "CO2_Veld_N2O_Lea"},
                                                   {"co2_voer_n2o_vol", "CO2_Veld_N2O_Vol"},
                                                   {"co2_voer_n2o_wm", "CO2_Veld_N2O_Wm"},
                                                   {"co2_voer_n2o_km", "CO2_Veld_N2O_Km"},
                                                   {"co2_voer_n2o_om", "CO2_Veld_N2O_Om"},
                                                   {"co2_voer_n2o_red", "CO2_Veld_N2O_Rd"},
                                                   {"co2_voer_n2o_gr", "CO2_Veld_N2O_Gr"},
                                                   {"co2_voer_n2o_ve", "CO2_Veld_N2O_Ve"},
                                                   {"co2_voer_ch4_ve", "CO2_Veld_CH4_Ve"},
                                                   {"co2_voer_co2_ve", "CO2_Veld_CO2_Ve"},
                                                   {"co2_voer_co2_kal", "CO2_Veld_CO2_Kal"},
                                                   {"co2_voer_co2_ure", "CO2_Veld_CO2_Ure"},
                                                   {"co2_ene", "CO2_Ene"},
                                                   {"co2_ene_elek", "CO2_Ene_Elek"},
                                                   {"co2_ene_dies", "CO2_Ene_Dies"},
                                                   {"co2_ene_ngas", "CO2_Ene_NGas"},
                                                   {"co2_ene_prop", "CO2_Ene_Prop"},
                                                   {"co2_ene_olie", "CO2_Ene_Olie"},
                                                   {"co2_ene_prod", "CO2_Ene_Prod"},
                                                   {"co2_ene_mest", "CO2_Ene_Mest"},
                                                   {"co2_aanv", "CO2_Aan"},
                                                   {"co2_aanv_mech", "CO2_Aan_Mech"},
                                                   {"co2_aanv_bewerk", "CO2_Aan_Bewerk"},
                                                   {"co2_aanv_gras", "CO2_Aan_Gras"},
                                                   {"co2_aanv_mais", "CO2_Aan_Mais"},
                                                   {"co2_aanv_ovbp", "CO2_Aan_RvBp"},
                                                   {"co2_aanv_kvmp", "CO2_Aan_KvMp"},
                                                   {"co2_aanv_mest", "CO2_Aan_Mest"},
                                                   {"co2_aanv_vee", "CO2_Aan_Vee"},
                                                   {"co2_aanv_water", "CO2_Aan_Water"},
                                                   {"co2_aanv_stroo", "CO2_Aan_Stro"},
                                                   {"co2_aanv_gwbm", "CO2_Aan_Gwbm"},
                                                   {"co2_aanv_afdek", "CO2_Aan_Afdek"}};
    // The totals of each process have no decimals, their parts one.
    for (const auto& p : perProces)
        b.U(p[0], bkg + p[1], P(std::string_view(p[0]).find('_', 4) == std::string_view::npos ? "0" : "0.0"));
    // Covers the six columns chained to it and remains in force until the next call to Als.
    b.Als(V::VumPlusOfIntern)
        .U("co2_voer_gras", bkg + "CO2i_Veld_Gras", P("0.0"))
        .U("co2_voer_mais", bkg + "CO2i_Veld_Mais", P("0.0"))
        .U("co2_voer_akker", bkg + "CO2i_Veld_Akker", P("0.0"))
        .U("co2e_voer_gras", bkg + "CO2e_Veld_Gras", P("0.0"))
        .U("co2e_voer_mais", bkg + "CO2e_Veld_Mais", P("0.0"))
        .U("co2e_voer_akker", bkg + "CO2e_Veld_Akker", P("0.0"));
    // Replaces the previous condition for these four columns; it does not add to it.
    b.Als(V::VumIntern)
        .U("co2v_aanv_gras", bkg + "CO2v_Aan_Gras", P("0.0"))
        .U("co2v_aanv_mais", bkg + "CO2v_Aan_Mais", P("0.0"))
        .U("co2v_aanv_ovbp", bkg + "CO2v_Aan_RvBp", P("0.0"))
        .U("co2v_aanv_kvmp", bkg + "CO2v_Aan_KvMp", P("0.0"));
    // The peat total is written unconditionally, while its three numbered companions below depend
    // on the edition.
    b.Als(V::Altijd).U("co2_add_veen", bkg + "CO2_Add_Veen", P("0.0"));
    b.Als(V::VumPlusOfIntern)
        .U("co2_add_veen1", bkg + "CO2_Add_Veen1", P("0.0"))
        .U("co2_add_veen2", bkg + "CO2_Add_Veen2", P("0.0"))
        .U("co2_add_veen3", bkg + "CO2_Add_Veen3", P("0.0"));
    // Leaves the builder unconditional for Bodemkoolstof, which registers its first columns
    // without setting a condition.
    b.Als(V::Altijd);
}

// Registers the feed additives, the calculated energy use and its efficiency, the soil data
// entered on screen and the soil-carbon results. Several column names come from parallel arrays,
// where name and value belong together by position.
void Bodemkoolstof(TKolomBouwer& b) {
    // Alternating the two tables puts the additives side by side per item. Row 1 is the use, row 2
    // the dose, row 3 the methane reduction and row 4 the CO2 reduction.
    Rijen1(b, "Voeding_Sil", {"verbruik_no3"});
    Rijen1(b, "Voeding_Bov", {"verbruik_3nop"});
    // The last argument is the starting row, so this single name reads "Voeding_Sil[2]".
    Rijen1(b, "Voeding_Sil", {"dosering_no3"}, 2);
    Rijen1(b, "Voeding_Bov", {"dosering_3nop"}, 2);
    Rijen1(b, "Voeding_Sil", {"ch4reduc_no3"}, 3);
    Rijen1(b, "Voeding_Bov", {"ch4reduc_3nop"}, 3);
    Rijen1(b, "Voeding_Sil", {"co2reduc_no3"}, 4);
    Rijen1(b, "Voeding_Bov", {"co2reduc_3nop"}, 4);
    b.U("verbr_elek_kwh", "EneVerbruikReken.Elek_kwh", P("0"))
        .U("verbr_ngas_m3", "EneVerbruikReken.Gas_m3", P("0"))
        .U("verbr_prop_ltr", "EneVerbruikReken.Prop_ltr", P("0"))
        .U("verbr_olie_ltr", "EneVerbruikReken.Olie_ltr", P("0"))
        .U("verbr_dies_ltr", "EneVerbruikReken.Dies_ltr", P("0"));
    // Use per 1000 kg of milk: with 45000 kWh and 900000 kg the divisor is 900 and the result
    // 50.00. The gas column below uses the same divisor.
    b.F("eff_elek_kwh", P("0.00"), [](const TDumpBron& d) {
        return TDumpWaarde{VeiligDelen(d.Uitvoer.EneVerbruikReken.Elek_kwh, d.Invoer.KgMelkTotaal() / 1000.0L), {}};
    });
    b.F("eff_ngas_m3", P("0.00"), [](const TDumpBron& d) {
        return TDumpWaarde{VeiligDelen(d.Uitvoer.EneVerbruikReken.Gas_m3, d.Invoer.KgMelkTotaal() / 1000.0L), {}};
    });

    // Builds names and paths in parallel: "iorgan_graspr_kust" reads "Organ_Graspr.pcKust" from
    // the screen input.
    for (const char* x : {"Natuur", "Graspr", "Mais", "Akker"}) {
        const std::string naam = "iorgan_" + KleineLetters(x), rec = std::string("Organ_") + x + ".";
        b.S(naam + "_moer", rec + "cfMoerig", PNietNul("0.00"))
            .S(naam + "_kust", rec + "pcKust", PNietNul("0"))
            .S(naam + "_regio", rec + "pcRegio", PNietNul("0"));
    }
    // The mineral soils are divided differently from the organic ones above: five records, with
    // grass and "Bouw" each split into "Con" and "Wis". Twelve fields per record give 60 columns.
    for (const char* x : {"Natuur", "GrasCon", "GrasWis", "BouwCon", "BouwWis"}) {
        const std::string naam = "iminer_" + KleineLetters(x), rec = std::string("Miner_") + x + ".";
        // Holds name suffix, field and number format. Contents get two decimals and percentages
        // none; "iminer_grascon_reg_lut" reads "Miner_GrasCon.Regio_Lutum".
        static constexpr const char* velden[][3] = {
            {"_reg_os", "Regio_OS", "0.00"},     {"_reg_soc", "Regio_SOC", "0.00"}, {"_reg_lut", "Regio_Lutum", "0.00"},
            {"_reg_cn", "Regio_CN", "0.00"},     {"_mon_os", "Monst_OS", "0.00"},   {"_mon_soc", "Monst_SOC", "0.00"},
            {"_mon_lut", "Monst_Lutum", "0.00"}, {"_mon_cn", "Monst_CN", "0.00"},   {"_pcmon_os", "pcMonst_OS", "0"},
            {"_pcmon_lut", "pcMonst_LUT", "0"},  {"_pcmon_cn", "pcMonst_CN", "0"},  {"_pchandm", "pcHandm", "0"}};
        for (const auto& v : velden) b.S(naam + v[0], rec + v[1], PNietNul(v[2]));
    }

    // The order equals the second index of the carbon tables: "gras" is 1 and "bedr" 4. The code
    // reads entry l - 1 for index l.
    static constexpr const char* landen[] = {"gras", "mais", "akker", "bedr"};
    // Row of each soil-carbon table: name suffix, table, row.
    static constexpr std::tuple<const char*, const char*, int> miner[] = {
        {"_opp", "BEC_Miner_Areaal", 1},  {"_regio", "BEC_Miner_Areaal", 2}, {"_monst", "BEC_Miner_Areaal", 3},
        {"_hand", "BEC_Miner_Areaal", 4}, {"_os", "BEC_Miner_Bodem", 1},     {"_soc", "BEC_Miner_Bodem", 2},
        {"_lut", "BEC_Miner_Bodem", 3},   {"_cn", "BEC_Miner_Bodem", 4},     {"_vrd", "BEC_Miner_Bodem", 5},
        {"_aan", "BEC_Miner_AanAfv", 1},  {"_gws", "BEC_Miner_AanAfv", 2},   {"_mst", "BEC_Miner_AanAfv", 3},
        {"_min", "BEC_Miner_AanAfv", 4},  {"_bal", "BEC_Miner_Balans", 1},   {"_emi", "BEC_Miner_Balans", 2}};
    // Uses the same triple form as `miner`, so one helper can handle both lists.
    static constexpr std::tuple<const char*, const char*, int> organ[] = {{"_opp", "BEC_Organ_Areaal", 1},
                                                                          {"_type", "BEC_Organ_Areaal", 2},
                                                                          {"_bron", "BEC_Organ_Areaal", 3},
                                                                          {"_afb", "BEC_Organ_Afbraak", 1},
                                                                          {"_emi", "BEC_Organ_Afbraak", 2}};
    // The span accepts lists of different length: 15 rows for mineral and 5 for organic soil,
    // which makes 60 and 20 columns over four land uses. "cminer_" with "mais" and "_soc" reads
    // "BEC_Miner_Bodem[2][2]", row first and land use second.
    auto lus = [&b](const char* prefix, std::span<const std::tuple<const char*, const char*, int>> rijen) {
        for (int l = 1; l <= 4; ++l)
            for (const auto& [suffix, tabel, rij] : rijen)
                b.U(std::string(prefix) + landen[l - 1] + suffix,
                    std::string(tabel) + "[" + std::to_string(rij) + "][" + std::to_string(l) + "]", Tekst());
    };
    lus("cminer_", miner);
    lus("corgan_", organ);

    // The first string of entry i names the column for kustVeld[i]. Both arrays have 14 entries
    // and must be extended together at the same position.
    static constexpr const char* kust[][2] = {
        {"gron_dom", "grond_dom"},  {"gron_dek", "grond_dek"}, {"prof_dom", "profiel_dom"}, {"prof_dek", "profiel_dek"},
        {"arch_dom", "arche_dom"},  {"arch_dek", "arche_dek"}, {"sloot", "slootafs"},       {"maaiveld", "maaiveld"},
        {"zompeil", "zompeil"},     {"winpeil", "winpeil"},    {"maatreg", "maatreg"},      {"onddrain", "drainondw"},
        {"drukdrain", "draindruk"}, {"emi_co2", "co2"}};
    using TKust = std::string RecHydroKust::*;
    // Typed pointers to the string fields, in the order of the names above; a swap would still
    // compile but put values under the wrong heading.
    static constexpr TKust kustVeld[] = {
        &RecHydroKust::grond_dom, &RecHydroKust::grond_dek, &RecHydroKust::profiel_dom, &RecHydroKust::profiel_dek,
        &RecHydroKust::arche_dom, &RecHydroKust::arche_dek, &RecHydroKust::slootafs,    &RecHydroKust::maaiveld,
        &RecHydroKust::zompeil,   &RecHydroKust::winpeil,   &RecHydroKust::maatreg,     &RecHydroKust::drainondw,
        &RecHydroKust::draindruk, &RecHydroKust::co2};
    for (std::size_t i = 0; i < std::size(kust); ++i) {
        const TKust v = kustVeld[i];
        // The field is already text, so it is passed on as such and the numeric part is a plain 0.
        b.F(std::string("corgan_kust_") + kust[i][0], Tekst(), [v](const TDumpBron& d) {
            return TDumpWaarde{0, d.Invoer.Organ_Hydro.Kust.*v};
        });
    }
    using THoog = std::string RecHydroHoog::*;
    // Name and field sit together in one pair here, so the order of the entries cannot mismatch
    // them.
    static constexpr std::pair<const char*, THoog> hoog[] = {{"gron_dom", &RecHydroHoog::grond_dom},
                                                             {"gron_dek", &RecHydroHoog::grond_dek},
                                                             {"ontw_dom", &RecHydroHoog::ontwat_dom},
                                                             {"ontw_dek", &RecHydroHoog::ontwat_dek},
                                                             {"emi_co2", &RecHydroHoog::co2}};
    for (const auto& [naam, veld] : hoog) {
        // A copy of the binding, so that the lambda holds its own pointer after the loop.
        const THoog v = veld;
        b.F(std::string("corgan_hoog_") + naam, Tekst(), [v](const TDumpBron& d) {
            return TDumpWaarde{0, d.Invoer.Organ_Hydro.Hoog.*v};
        });
    }

    // Rows 2 and 3 of the summary table, with the land use as second index: "cgrond_akker_emi"
    // reads "BEC_Koolstof_Sam[3][3]".
    for (int l = 1; l <= 4; ++l) {
        const std::string lu = landen[l - 1], k = std::to_string(l);
        b.U("cgrond_" + lu + "_eos", "BEC_Koolstof_Sam[2][" + k + "]", Tekst())
            .U("cgrond_" + lu + "_emi", "BEC_Koolstof_Sam[3][" + k + "]", Tekst());
    }
    // The second index starts at 0 in this table, unlike in the carbon tables above. Row 2
    // supplies three columns, from indexes 0, 1 and 2.
    b.U("cgrond_fpcm_emi", "BEC_Koolstof_Melk[1][0]", Tekst())
        .U("cgrond_melk_emi", "BEC_Koolstof_Melk[2][0]", Tekst())
        .U("cgrond_melk_emi_lu", "BEC_Koolstof_Melk[2][1]", Tekst())
        .U("cgrond_melk_emi_vox", "BEC_Koolstof_Melk[2][2]", Tekst());
    // Applies to the groundwater column alone, as the next line restores the normal state.
    b.Als(V::VumIntern).U("no3_grondwater", "ScoreGrondwater[1][1]", Tekst());
    b.Als(V::Altijd);
}

}  // namespace

// Passes one builder through seven groups and returns the result. Broeikasgassen and Bodemkoolstof
// change the condition and both restore Altijd before they return, so the groups do not influence
// one another.
TDumpKolommen DumpKolommenTabel5() {
    TKolomBouwer b;
    KuddeKunstmestMelkstallen(b);
    Energie(b);
    PortretEnBemesting(b);
    RantsoenEnKengetallen(b);
    Duurzaamheid(b);
    Broeikasgassen(b);
    Bodemkoolstof(b);
    return b.Klaar();
}

}  // namespace tolvane

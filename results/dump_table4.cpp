// The columns of dump table 4: soil, land use and soil balances, manure treatment, stocks,
// flows, production and contents.

#include <iterator>
#include <string>
#include <tuple>

#include "input/calc_input.h"
#include "model/encoding.h"
#include "model/screen_input.h"
#include "results/dump.h"
#include "results/dump_columns.h"

namespace tolvane {

namespace {

using V = TDumpVoorwaarde;

// Position matters: the loops read entry k - 1 next to index k of the PcBodem fields, so a
// reordered or inserted name would label the wrong soil. With k = 3 the name part is "pczand1" and
// the field index [3].
const char* const kBodems[] = {"pcveen", "pcklei", "pczand1", "pczand2", "pczand3", "pcloss"};

// The manure kinds of stocks and flows (name part, field stem); the contents add wmgraas first.
const char* const kMestSoortenTabel4[][2] = {{"dmgraas", "DmGraas"}, {"vmgraas", "VmGraas"}, {"dmstal", "DmStal"},
                                       {"vmstal", "VmStal"},   {"compost", "Compost"}, {"fracdun", "FracDun"},
                                       {"fracdik", "FracDik"}, {"spuiwat", "RenuWat"}, {"minconc", "MinConc"},
                                       {"digest", "Digest"},   {"overig", "Overig"}};

// Registers the shares of the six soils, first per land use by field path and then for the whole
// farm through GetPcBodemBedr, followed by the areas for catch crops, following crops, clover,
// grassland and crop rotation. Nothing is computed here: the lambdas run later, when a
// TRekenInvoer is passed to them.
void BodemEnGrondgebruik(TKolomBouwer& b) {
    // Two parts share one literal: character 0 goes into the column name and the text from
    // position 2 into the field path. "g|Graspr" with k = 1 gives "bodemg_pcveen" on
    // "PcBodemGraspr[1]", so the letter and the separator must each stay one character long.
    for (const char* gebruik : {"n|Natuur", "g|Graspr", "m|Mais", "a|Akker"})
        for (int k = 1; k <= 6; ++k)
            b.S(std::string("bodem") + gebruik[0] + "_" + kBodems[k - 1],
                std::string("PcBodem") + (gebruik + 2) + "[" + std::to_string(k) + "]", P("0"));
    // k is captured by value, because the lambda is called after the loop variable has gone.
    for (int k = 1; k <= 6; ++k)
        b.R(std::string("bodem_") + kBodems[k - 1], P("0"),
            [k](const TRekenInvoer& r) { return r.GetPcBodemBedr(static_cast<std::uint8_t>(k)); });

    // The cast makes the addition run in extended instead of in the type of the two fields.
    b.R("oppvang_mais", P("0.00"), [](const TRekenInvoer& r) {
        return static_cast<extended>(r.Volggewas.Maisland.Opp.VangNiet) + r.Volggewas.Maisland.Opp.VangWel;
    });
    b.R("oppvang_akker", P("0.00"), [](const TRekenInvoer& r) {
        return static_cast<extended>(r.Volggewas.Akkerland.Opp.VangNiet) + r.Volggewas.Akkerland.Opp.VangWel;
    });
    b.R("oppvolg_gras_mais", P("0.00"), [](const TRekenInvoer& r) { return r.Volggewas.Grasland.Opp.TeeltMais; });
    b.R("oppvolg_gras_akker", P("0.00"), [](const TRekenInvoer& r) { return r.Volggewas.Grasland.Opp.TeeltAkker; });
    b.R("oppvolg_mais_gras", P("0.00"), [](const TRekenInvoer& r) { return r.Volggewas.Maisland.Opp.TeeltGras; });
    b.R("oppvolg_mais_akker", P("0.00"), [](const TRekenInvoer& r) { return r.Volggewas.Maisland.Opp.TeeltAkker; });
    b.R("oppvolg_akker_gras", P("0.00"), [](const TRekenInvoer& r) { return r.Volggewas.Akkerland.Opp.TeeltGras; });
    b.R("oppvolg_akker_mais", P("0.00"), [](const TRekenInvoer& r) { return r.Volggewas.Akkerland.Opp.TeeltMais; });
    b.R("oppvolg_akker_akker", P("0.00"), [](const TRekenInvoer& r) { return r.Volggewas.Akkerland.Opp.TeeltAkker; });
    b.R("oppklaver", P("0.00"), [](const TRekenInvoer& r) { return r.OppKlaver; });
    b.R("pcklaver", P("0"), [](const TRekenInvoer& r) { return r.PcKlaver; });
    b.R("oppblijgras", P("0.00"), [](const TRekenInvoer& r) { return r.OppBlijGras; });
    b.R("opp332en335", P("0.00"), [](const TRekenInvoer& r) { return r.OppRvoNatuur; });
    // A fraction of the farm area, not a percentage: 30 ha out of 40 ha gives 0.75.
    b.R("fracblijgras", P("0.00"), [](const TRekenInvoer& r) { return VeiligDelen(r.OppBlijGras, r.OppBedrijf()); });
    b.R("oppzaai_gg", P("0.00"), [](const TRekenInvoer& r) { return r.OppZaaiGras; });

    using TWissel = bool (TRekenInvoer::*)() const;
    // Pointers to members let one loop write the same six columns for grass, maize and arable
    // land, instead of three copies that could drift apart.
    struct TTeelt {
        const char* Wissel;
        TWissel Ja;
        RecTeeltWijze TRekenInvoer::*Wijze;
        char Letter;
        const char* Naam;
    };
    // The values are filled in by position, so they must keep the declaration order of TTeelt.
    static constexpr TTeelt teelten[] = {
        {"jnwissel_graspr", &TRekenInvoer::jnWissel_Graspr, &TRekenInvoer::Teeltw_Graspr, 'g', "wisgras"},
        {"jnwissel_mais", &TRekenInvoer::jnWissel_Mais, &TRekenInvoer::Teeltw_Mais, 'm', "wismais"},
        {"jnwissel_akker", &TRekenInvoer::jnWissel_Akker, &TRekenInvoer::Teeltw_Akker, 'a', "wisakker"}};
    for (const TTeelt& t : teelten) {
        // The lambdas capture this copy of the pointer to member and apply it to whichever input
        // they are given later.
        const auto ja = t.Ja;
        const auto w = t.Wijze;
        // Made a string because adding a bare char to a literal would shift the pointer instead of
        // appending the letter.
        const std::string l(1, t.Letter);
        // The explicit return type turns the bool into the number 1 or 0 for the yes/no format.
        b.R(t.Wissel, JaNeeFmt(), [ja](const TRekenInvoer& r) -> extended { return (r.*ja)(); });
        b.R("oppcontinu_" + l, P("0.00"), [w](const TRekenInvoer& r) { return (r.*w).OppContinu; });
        b.R("oppwissel_" + l, P("0.00"), [w](const TRekenInvoer& r) { return (r.*w).OppWissel; });
        b.R("oppwissel_" + l + "1", P("0.00"), [w](const TRekenInvoer& r) { return (r.*w).OppWissel1; });
        b.R(std::string(t.Naam) + "_pcgras", P("0.00"), [w](const TRekenInvoer& r) { return (r.*w).PcGrasfase; });
        b.R(std::string(t.Naam) + "_pcbouw", P("0.00"), [w](const TRekenInvoer& r) { return (r.*w).PcBouwfase; });
    }
    b.R("oppoudnatuur", P("0.00"), [](const TRekenInvoer& r) { return r.OppNatuur(); });
    b.R("oppoudgraspr", P("0.00"), [](const TRekenInvoer& r) { return r.OppOudGraspr(); });
    b.R("opptijdgraspr", P("0.00"), [](const TRekenInvoer& r) { return r.OppTijdGraspr(); });
    b.R("oppjr1graspr", P("0.00"), [](const TRekenInvoer& r) { return r.OppJr1Graspr(); });
    b.R("jnwisselbouw", JaNeeFmt(), [](const TRekenInvoer& r) -> extended { return r.jnWissel_ZonPercTool(); });
    b.R("jnwisselbouwc", JaNeeFmt(), [](const TRekenInvoer& r) -> extended { return r.jnWisselC_ZonPercTool(); });
}

// Crosses four land uses, two nutrients and eleven items. Nitrogen (n = 1) has all eleven, n = 2
// loses the five marked AlleenN, so a land use gets 11 + 6 = 17 columns and the four together 68.
// Five farm-level columns follow.
void Bodembalansen(TKolomBouwer& b) {
    // Item, row of Aanvoer<Land> (0: the disposal, -1: the surplus, -2, -3: ammonia loss 1
    // and 5), and whether nitrogen alone has it.
    struct TPost {
        const char* Naam;
        int Rij;
        bool AlleenN;
    };
    // A new supply item needs just its positive row number here. A new code of zero or below also
    // needs its own case in the switch, or the default branch would build a path with that code as
    // index.
    static constexpr TPost posten[] = {{"aantot", 1, false}, {"aanom", 2, false},  {"aankm", 3, false},
                                       {"aanwm", 4, false},  {"aanvlb", 5, true},  {"aandep", 6, true},
                                       {"aanmin", 7, true},  {"afvtot", 0, false}, {"overschot", -1, false},
                                       {"bemnh3", -2, true}, {"gwrnh3", -3, true}};
    for (const char* land : {"Natuur", "Graspr", "Mais", "Akker"})
        for (int n = 1; n <= 2; ++n)
            for (const TPost& p : posten) {
                // Leaves out, for example, "bodbal2_mais_aandep", while "bodbal1_mais_aandep" is
                // written.
                if (p.AlleenN && n == 2) continue;
                // For n = 1, Graspr and "aankm" the name becomes "bodbal1_graspr_aankm" and the
                // path "AanvoerGraspr[3][1]".
                const std::string naam = "bodbal" + std::to_string(n) + "_" + KleineLetters(land) + "_" + p.Naam;
                const std::string nr = "[" + std::to_string(n) + "]";
                std::string pad;
                switch (p.Rij) {
                    case 0:
                        pad = std::string("Afvoer") + land + "[1]" + nr;
                        break;
                    case -1:
                        pad = std::string("Overschot") + land + nr;
                        break;
                    case -2:
                        // The ammonia table is addressed without the nutrient index. That fits
                        // because both ammonia items are marked AlleenN and so come here with n =
                        // 1 alone.
                        pad = std::string("VerliesNH3") + land + "[1]";
                        break;
                    case -3:
                        pad = std::string("VerliesNH3") + land + "[5]";
                        break;
                    default:
                        pad = std::string("Aanvoer") + land + "[" + std::to_string(p.Rij) + "]" + nr;
                }
                b.U(naam, pad, Tekst());
            }
    // In this table the item is the first index and the nutrient the second. Four items are
    // written for nitrogen and just the first for n = 2.
    b.U("bodbal1_bedr_overtot", "OverschotBedrijf_Ha[1][1]", Tekst())
        .U("bodbal1_bedr_overvrd", "OverschotBedrijf_Ha[2][1]", Tekst())
        .U("bodbal1_bedr_overn2o", "OverschotBedrijf_Ha[3][1]", Tekst())
        .U("bodbal1_bedr_overrst", "OverschotBedrijf_Ha[4][1]", Tekst())
        .U("bodbal2_bedr_overtot", "OverschotBedrijf_Ha[1][2]", Tekst());
}

// Mixes three sources: paths into the screen input (S), paths into the output (U) and lambdas (F)
// for values that must first be derived. The condition set near the end is put back before
// returning.
void Mest(TKolomBouwer& b) {
    // The yes/no is derived from the tonnage: 0 tons gives 0, any positive amount gives 1. The
    // second part of TDumpWaarde, the text, stays empty for numeric columns.
    b.F("vergisten_bedrijf", JaNeeFmt(), [](const TDumpBron& d) {
        return TDumpWaarde{d.Scherm.MestVergisting_Bed.Hoev_Ton > 0 ? 1.0L : 0.0L, {}};
    });
    b.F("vergisten_extern", JaNeeFmt(), [](const TDumpBron& d) {
        return TDumpWaarde{d.Scherm.MestVergisting_Ext.Hoev_Ton > 0 ? 1.0L : 0.0L, {}};
    });
    b.S("scheiden_dmgraas", "ScheidenDmGraas.jnScheiden", JaNeeFmt())
        .S("scheiden_dmstal", "ScheidenDmStal.jnScheiden", JaNeeFmt())
        .S("scheiden_digest", "ScheidenDigest.jnScheiden", JaNeeFmt())
        .S("strippen_mest", "jnMestStrippen", JaNeeFmt());

    // Just the first pair names its type and the braced one takes it over, so the first must stay
    // explicit. Eleven kinds, two moments and three values make 66 columns.
    for (const auto& m : kMestSoortenTabel4)
        for (const auto& [stand, veld] : {std::pair{"vrdbegin", "Vrd_Begin"}, {"vrdeind", "Vrd_Eind"}}) {
            // Column name and field stem can differ: "spuiwatvrdbegin_ton" reads
            // "RenuWatVrd_Begin.ton".
            const std::string naam = std::string(m[0]) + stand, pad = std::string(m[1]) + veld;
            b.S(naam + "_ton", pad + ".ton", P("0"))
                .S(naam + "_gh1", pad + ".ghN", PNietNul("0.00"))
                .S(naam + "_gh2", pad + ".ghP2O5", PNietNul("0.00"));
        }

    // Contents per ton from the kilograms and tons entered.
    using M = RecMestA TSchermInvoer::*;
    // Row k must describe the same manure kind as row k of kMestSoortenTabel4, since the loop
    // below uses one index for both. Within a row, disposal comes first and supply second,
    // matching a = 0 and a = 1.
    static constexpr M stromen[][2] = {{&TSchermInvoer::DmGraasAfv, &TSchermInvoer::DmGraasAan},
                                       {&TSchermInvoer::VmGraasAfv, &TSchermInvoer::VmGraasAan},
                                       {&TSchermInvoer::DmStalAfv, &TSchermInvoer::DmStalAan},
                                       {&TSchermInvoer::VmStalAfv, &TSchermInvoer::VmStalAan},
                                       {&TSchermInvoer::CompostAfv, &TSchermInvoer::CompostAan},
                                       {&TSchermInvoer::FracDunAfv, &TSchermInvoer::FracDunAan},
                                       {&TSchermInvoer::FracDikAfv, &TSchermInvoer::FracDikAan},
                                       {&TSchermInvoer::RenuWatAfv, &TSchermInvoer::RenuWatAan},
                                       {&TSchermInvoer::MinConcAfv, &TSchermInvoer::MinConcAan},
                                       {&TSchermInvoer::DigestAfv, &TSchermInvoer::DigestAan},
                                       {&TSchermInvoer::OverigAfv, &TSchermInvoer::OverigAan}};
    for (std::size_t k = 0; k < std::size(kMestSoortenTabel4); ++k)
        for (int a = 0; a < 2; ++a) {
            // Copied so that the two lambdas keep their own pointer after the loop has moved on.
            const M m = stromen[k][a];
            const std::string naam = std::string(kMestSoortenTabel4[k][0]) + (a == 0 ? "afv" : "aan");
            b.S(naam + "_ton", std::string(kMestSoortenTabel4[k][1]) + (a == 0 ? "Afv" : "Aan") + ".Ton", P("0"));
            // Kilograms divided by tons: 1200 kg N in 300 tons gives 4.00.
            b.F(naam + "_gh1", PNietNul("0.00"), [m](const TDumpBron& d) {
                return TDumpWaarde{VeiligDelen((d.Scherm.*m).kgN, (d.Scherm.*m).Ton), {}};
            });
            b.F(naam + "_gh2", PNietNul("0.00"), [m](const TDumpBron& d) {
                return TDumpWaarde{VeiligDelen((d.Scherm.*m).kgP2O5, (d.Scherm.*m).Ton), {}};
            });
        }

    // The number i serves twice, as the TomSoort value in the lambda and as the index in the field
    // path, so both address the same manure kind.
    for (const auto& [soort, i, os] : {std::tuple{"wm", 0, "Mestprod_WmGraas_OS"},
                                       {"dm", 1, "Mestprod_DmGraas_OS"},
                                       {"vm", 2, "Mestprod_VmGraas_OS"}}) {
        const auto s = static_cast<TomSoort>(i);
        // Element 0 is multiplied by 1000 before printing, so a stored 250 becomes 250000.
        // Elements 1 and 2 below are printed as they are held.
        b.F(std::string(soort) + "_productie_kg", P("0"), [s](const TDumpBron& d) {
            return TDumpWaarde{static_cast<extended>(d.Uitvoer.CheckMest.Mest[s].Productie[0]) * 1000, {}};
        });
        const std::string pad = "CheckMest.Mest[" + std::to_string(i) + "].Productie";
        b.U(std::string(soort) + "_productie_kgn", pad + "[1]", P("0"))
            .U(std::string(soort) + "_productie_kgp2", pad + "[2]", P("0"))
            .U(std::string(soort) + "_productie_kgos", os, P("0"));
    }

    // The first three values come from the Gehalte record, but vhOSN has a separate ToedOSN_
    // field. The loop below follows the same pattern.
    b.U("wmgraas_ghN", "GehalteWmGraas.ghN", PNietNul("0.00"))
        .U("wmgraas_ghP2O5", "GehalteWmGraas.ghP2O5", PNietNul("0.00"))
        .U("wmgraas_pcTAN", "GehalteWmGraas.pcTAN", PNietNul("0.0"))
        .U("wmgraas_vhOSN", "ToedOSN_WmGraas", PNietNul("0.00"));
    for (const auto& m : kMestSoortenTabel4) {
        const std::string naam(m[0]), gehalte = std::string("Gehalte") + m[1];
        b.U(naam + "_ghN", gehalte + ".ghN", PNietNul("0.00"))
            .U(naam + "_ghP2O5", gehalte + ".ghP2O5", PNietNul("0.00"))
            .U(naam + "_pcTAN", gehalte + ".pcTAN", PNietNul("0.0"))
            .U(naam + "_vhOSN", std::string("ToedOSN_") + m[1], PNietNul("0.00"));
    }

    // The condition applies to the columns registered after it, until the next call to Als.
    b.Als(V::VumIntern)
        .U("nover_gras_berek", "NOverGrasBerek", Tekst())
        .U("nover_bouw_berek", "NOverBouwBerek", Tekst())
        .U("nitraat_gras", "NitraatGras", Tekst())
        .U("nitraat_bouw", "NitraatBouw", Tekst());
    // Without this reset, columns added after this point would inherit the internal-only
    // condition.
    b.Als(V::Altijd);
}

}  // namespace

// One builder passes through the three groups, and Klaar() returns what they registered. The first
// two groups set no condition and Mest restores Altijd, so a group added between them starts
// unconditionally.
TDumpKolommen DumpKolommenTabel4() {
    TKolomBouwer b;
    BodemEnGrondgebruik(b);
    Bodembalansen(b);
    Mest(b);
    return b.Klaar();
}

}  // namespace tolvane

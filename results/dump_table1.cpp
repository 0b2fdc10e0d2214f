// The columns of dump table 1: the farm-year's identity, herd, milk, feed stocks, excretion,
// ration, land, grazing and parameters. Runs of like columns are expanded from small tables of
// name parts and sources.

#include <array>
#include <string>

#include "model/calc_output_fields.h"
#include "model/code_tables.h"
#include "model/encoding.h"
#include "model/error.h"
#include "model/screen_input_fields.h"
#include "norms/norm_store.h"
#include "norms/side_branch_codes.h"
#include "results/dump.h"
#include "results/dump_columns.h"

namespace tolvane {

namespace {

using V = TDumpVoorwaarde;

// Looked up by a code that starts at 1: TypeBedrijfNr 1 gives the first text, 2 the second, and
// any other code an empty column.
const char* const kTypeBedrijf[] = {"Melkveebedrijf", "Jongvee-opfokbedrijf"};
const std::span<const char* const> kRas = RasNamen;

// The feed groups of the stock totals: name part and the three totals of the calculation input.
struct TVoerGroep {
    // Serves twice: as part of the column names and as the word looked for in TGrootheid.Groepen.
    // The three totals are pointers to members, so one row of the table can be read from whatever
    // farm-year is handed in later.
    const char* Naam;
    RecVoorraadTotaal TRekenInvoer::*Begin;
    RecVoorraadTotaal TRekenInvoer::*Aanleg;
    RecVoorraadTotaal TRekenInvoer::*Eind;
};
// The order is part of the contract. It sets the order of the stock columns, the ratio loops take
// only the first four rows and so count on "mp" being last, and TGehalte.Groepnr refers to rows 0
// and 1 by position. The group called "ov" reads the totals whose names end in Nt.
constexpr TVoerGroep kGroepen[] = {
    {"gk", &TRekenInvoer::VoorraadBeginGk, &TRekenInvoer::VoorraadAanlegGk, &TRekenInvoer::VoorraadEindGk},
    {"sm", &TRekenInvoer::VoorraadBeginSm, &TRekenInvoer::VoorraadAanlegSm, &TRekenInvoer::VoorraadEindSm},
    {"ov", &TRekenInvoer::VoorraadBeginNt, &TRekenInvoer::VoorraadAanlegNt, &TRekenInvoer::VoorraadEindNt},
    {"kv", &TRekenInvoer::VoorraadBeginKv, &TRekenInvoer::VoorraadAanlegKv, &TRekenInvoer::VoorraadEindKv},
    {"mp", &TRekenInvoer::VoorraadBeginMp, &TRekenInvoer::VoorraadAanlegMp, &TRekenInvoer::VoorraadEindMp},
};

// Calls on the builder append in writing order, and a condition set by Als holds until the next
// one. This function starts on the builder's default, Altijd, and returns to it after the internal
// columns, which KuddeEnMelk and Voorraden then depend on.
void Identiteit(TKolomBouwer& b) {
    b.F("versie", Tekst(), [](const TDumpBron& d) { return TDumpWaarde{0, d.Versie}; });
    // Gives "nvt" when the screening is off, otherwise its count. That count is set after the
    // screening itself has read the dump, so the mark at the end keeps this text from being reused
    // from the earlier pass.
    b.F("screening", Tekst(), [](const TDumpBron& d) {
        return TDumpWaarde{0, d.Scherm.ScreeningAan ? IntNaarTekst(d.Uitvoer.UitslagScreening) : "nvt"};
    }).LeestScreening();
    b.Als(V::Intern).S("evalnr", "EvaluatieNum", Geheel()).S("evaltxt", "EvaluatieTxt", Tekst());
    // When the condition holds but there are no factor sets, the column is still written, with an
    // empty text, so the number of columns does not depend on the factor-set dialog.
    b.Als(V::FactorId).F("factorid", Tekst(), [](const TDumpBron& d) {
        return TDumpWaarde{0, d.Instelling.HeeftFactorSets ? d.Instelling.ActieveFactorenSetID : ""};
    });
    b.Als(V::Altijd).S("kvk_nummer", "KvkNummer", Tekst()).S("brs_nummer", "BrsNummer", Tekst());
    // Joins the numbers with a dash and skips empty ones after the first: "111", "", "333", ""
    // gives "111-333". The array is read from index 1 to 4.
    b.F("ubn_nummer", Tekst(), [](const TDumpBron& d) {
        std::string s = d.Scherm.UbnNummer[1];
        for (int i = 2; i <= 4; ++i)
            if (!d.Scherm.UbnNummer[i].empty()) s += "-" + d.Scherm.UbnNummer[i];
        return TDumpWaarde{0, s};
    });
    // These show what was entered on the screen, apart from provincie and weerzone, which are read
    // from the output record.
    b.S("omschr", "Omschrijving", Tekst())
        .S("veehouder", "Veehouder", Tekst())
        .S("straat", "Adres", Tekst())
        .S("postcode", "Postcode", Tekst())
        .S("plaats", "Woonplaats", Tekst())
        .U("provincie", "Provincie", Tekst())
        .U("weerzone", "Weerzone", Tekst())
        .S("jaartal", "Jaartal", Geheel())
        .S("typebedr", "TypeBedrijfNr", Opzoek(kTypeBedrijf))
        .S("biobedrijf", "BioBedrijf", JaNeeFmt())
        .S("perc_fosfaat", "Perc_Fosfaat", JaNeeFmt())
        .S("perc_koolstof", "Perc_Koolstof", JaNeeFmt())
        .S("perc_vruchtw", "Perc_Vruchtw", JaNeeFmt())
        .S("ras", "VeerasNr", Opzoek(kRas))
        .S("nkoe", "nKoe", P("0.0"))
        .S("nkalf", "nKalf", P("0.0"))
        .S("npink", "nPink", P("0.0"));
}

// The functions ask the calculation input for its totals and averages each time a text is made, so
// nothing is worked out while the table is built. Rounding is left to the column's pattern, and
// the functions hand over the full value.
void KuddeEnMelk(TKolomBouwer& b) {
    b.R("pcdrijfmk", P("0"), [](const TRekenInvoer& r) { return r.PcDrijfMk; });
    b.R("pcdrijfka", P("0"), [](const TRekenInvoer& r) { return r.PcDrijfKa; });
    b.R("pcdrijfpi", P("0"), [](const TRekenInvoer& r) { return r.PcDrijfPi; });
    b.R("melk_lever", P("0"), [](const TRekenInvoer& r) { return r.Melk_LevFabriek.KgMelk; });
    b.R("melk_zelfz", P("0"), [](const TRekenInvoer& r) { return r.Melk_ZelfZuivel.KgMelk; });
    b.R("melk_voer", P("0"), [](const TRekenInvoer& r) { return r.Melk_Voeren.KgMelk; });
    b.R("melk_overig", P("0"), [](const TRekenInvoer& r) { return r.Melk_Overig.KgMelk; });
    b.R("melkprod", P("0"), [](const TRekenInvoer& r) { return r.KgMelkTotaal(); });
    b.R("melkpkoe", P("0"), [](const TRekenInvoer& r) { return r.KgMelkPerKoe(); });
    b.R("fpcmpkoe", P("0"), [](const TRekenInvoer& r) { return r.MeetmelkPerKoe(); });
    b.R("vet", P("0.00"), [](const TRekenInvoer& r) { return r.PcVet(); });
    b.R("eiwit", P("0.00"), [](const TRekenInvoer& r) { return r.PcEiwit(); });
    b.R("fosfor", P("0"), [](const TRekenInvoer& r) { return r.GhFosfor(); });
    b.R("ureum", P("0"), [](const TRekenInvoer& r) { return r.GhUreum(); });
    // Uses F instead of R because the norm depends on the year of the screen input as well as on
    // milk per cow and urea of the calculation input. Normen raises when the farm-year has no norm
    // store, so this column and the next cannot be made without one.
    b.F("Nnorm_drijf", P("0.0"), [](const TDumpBron& d) {
        return TDumpWaarde{Normen(d).Zoek_Excretie_Drijf_N(d.Scherm.Jaartal, d.Invoer.KgMelkPerKoe(), d.Invoer.GhUreum()), {}};
    });
    b.F("Nnorm_vast", P("0.0"), [](const TDumpBron& d) {
        return TDumpWaarde{Normen(d).Zoek_Excretie_Vast_N(d.Scherm.Jaartal, d.Invoer.KgMelkPerKoe(), d.Invoer.GhUreum()), {}};
    });
    b.R("oppgras", P("0.00"), [](const TRekenInvoer& r) { return r.OppGras(); });
    b.R("oppmais", P("0.00"), [](const TRekenInvoer& r) { return r.OppMais(); });
    b.R("oppoverig", P("0.00"), [](const TRekenInvoer& r) { return r.OppAkker(); });
    // Fallow area is taken from the screen input, unlike the three areas before it, which the
    // calculation input works out.
    b.S("oppbraak", "Akkerbouw.OppBraak", P("0.00"));
    // One column for each of the 17 kinds, counted from 1. The code that names the column and the
    // animals it shows share the index k, so OvGraasCodes and OvGraas must keep the same order.
    for (int k = 1; k <= 17; ++k)
        b.S(KleineLetters(OvGraasCodes[k]), "OvGraas[" + std::to_string(k) + "].nDieren", P("0.0"));
}

// Expands moment, group and quantity into names such as bv_gk_hoev. Groups gk, sm and ov have six
// quantities each, kv and mp five, so one moment gives 28 columns and the three moments 84; the
// five basis columns follow.
void Voorraden(TKolomBouwer& b) {
    struct TGrootheid {
        const char* Naam;
        float RecVoorraadTotaal::*Veld;
        const char* Patroon;
        // Searched as plain text. As the names are two letters long with a space between them, a
        // two-letter search can match only a whole name; a longer or shorter group name would need
        // another test.
        const char* Groepen;  // the groups that have it
    };
    static constexpr TGrootheid grootheden[] = {
        {"hoev", &RecVoorraadTotaal::Hoev, "0", "gk sm ov kv mp"}, {"vem2", &RecVoorraadTotaal::VEM, "0", "gk sm ov kv mp"},
        {"re", &RecVoorraadTotaal::RE, "0", "gk sm ov kv mp"},     {"n", &RecVoorraadTotaal::N, "0.00", "gk sm ov kv mp"},
        {"p", &RecVoorraadTotaal::P, "0.00", "gk sm ov kv mp"},    {"ras", &RecVoorraadTotaal::RAS, "0", "gk sm"},
        {"vre", &RecVoorraadTotaal::VRE, "0", "ov"},
    };
    struct TStand {
        const char* Naam;
        // Points to a member of TVoerGroep that is itself a pointer to a member of TRekenInvoer.
        // Applied to a group it gives that group's total for this moment, and applied to a
        // farm-year that gives the record.
        RecVoorraadTotaal TRekenInvoer::*TVoerGroep::*Totaal;
    };
    static constexpr TStand standen[] = {{"bv", &TVoerGroep::Begin}, {"aanleg", &TVoerGroep::Aanleg}, {"ev", &TVoerGroep::Eind}};
    for (const TStand& s : standen)
        for (const TVoerGroep& g : kGroepen)
            for (const TGrootheid& q : grootheden) {
                // A quantity the group lacks gets no column at all, not an empty one: there is no
                // bv_kv_ras, for example.
                if (std::string_view(q.Groepen).find(g.Naam) == std::string_view::npos) continue;
                // Both steps are resolved to simple member pointers here and captured by value,
                // because the column function runs long after the loop variables are gone.
                const auto totaal = g.*s.Totaal;
                const auto veld = q.Veld;
                b.R(std::string(s.Naam) + "_" + g.Naam + "_" + q.Naam, P(q.Patroon),
                    [totaal, veld](const TRekenInvoer& r) { return (r.*totaal).*veld; });
            }
    // The basis stock is a single record without moments, so it stays outside the loops. Its
    // patterns match those of the same quantities above: whole numbers, with two decimals for n
    // and p.
    b.R("basis_gk_vem2", P("0"), [](const TRekenInvoer& r) { return r.VoorraadBasisGkp.VEM; });
    b.R("basis_gk_re", P("0"), [](const TRekenInvoer& r) { return r.VoorraadBasisGkp.RE; });
    b.R("basis_gk_n", P("0.00"), [](const TRekenInvoer& r) { return r.VoorraadBasisGkp.N; });
    b.R("basis_gk_p", P("0.00"), [](const TRekenInvoer& r) { return r.VoorraadBasisGkp.P; });
    b.R("basis_gk_ras", P("0"), [](const TRekenInvoer& r) { return r.VoorraadBasisGkp.RAS; });
}

void ExcretieEnRantsoen(TKolomBouwer& b) {
    // These four columns depend on the release, so the condition is put back to Altijd directly
    // after them. Without that, everything up to the grazing columns would disappear from the
    // other releases.
    b.Als(V::VumPlusOfIntern).NP("excr_forfmlk", "ExcretieForf_Melkvee", "1", "2").NP("excr_forfovg", "ExcretieForf_Ovgraas", "1", "2");
    b.Als(V::Altijd)
        .NP("excr_spec", "ExcretieSpec_Bedrijf", "1", "2")
        .NP("excr_forf", "ExcretieForf_Bedrijf", "1", "2")
        .NP("excr_voordeel", "ExcretieVoor_Bedrijf", "1", "2")
        .NP("gebrnorm", "GebruiksNorm", "1", "2")
        .NP("mestafz_spec", "MestafzetSpec_Min", "1", "2")
        .NP("mestafz_forf", "MestafzetForf_Min", "1", "2")
        .NP("mestafz_voordeel", "MestafzetVoor_Min", "1", "2")
        .NP("efficientie", "Efficientie_Voer", "_N", "_P")
        .U("melkperha", "MelkPerHa", Tekst())
        .U("jvper10mk", "JvPer10Mk", Tekst())
        .U("bpperbedrijf", "BpPerBedrijf", Tekst())
        .U("kvperbedrijf", "KvPerBedrijfE", Tekst())
        .U("kvbpperbedrijf", "KvPerBedrijfI", Tekst());
    // Intake is divided by the number of animals through VeiligDelen because a herd can have no
    // animals of a group, and a value that is not finite would make KolomWaarde raise instead of
    // giving a text.
    b.F("vgpermk", P("0"), [](const TDumpBron& d) {
        return TDumpWaarde{VeiligDelen(d.Uitvoer.Voeding_Opname_Vg[1], d.Invoer.nKoe), {}};
    });
    b.F("dspermk", P("0"), [](const TDumpBron& d) {
        return TDumpWaarde{VeiligDelen(d.Uitvoer.Voeding_Opname_Tot[1], d.Invoer.nKoe), {}};
    });
    // Elements 1, 2 and 3 of the intake arrays belong to cows, young stock and calves, which is
    // why element 2 goes with nPink and element 3 with nKalf.
    b.F("dsperpi", P("0"), [](const TDumpBron& d) {
        return TDumpWaarde{VeiligDelen(d.Uitvoer.Voeding_Opname_Tot[2], d.Invoer.nPink), {}};
    });
    b.F("dsperka", P("0"), [](const TDumpBron& d) {
        return TDumpWaarde{VeiligDelen(d.Uitvoer.Voeding_Opname_Tot[3], d.Invoer.nKalf), {}};
    });
    // Mind the near-equal names: excretie1_melk and excretie2_melk read Excretie_Melk, while
    // melk_excretie1 and melk_excretie2 read Melk_Excretie, a different member of the output.
    b.U("rvper100kgmelk", "RvPer100MelkI", Tekst())
        .U("kvper100kgmelk", "KvPer100MelkE", Tekst())
        .U("kvbpper100kgmelk", "KvPer100MelkI", Tekst())
        .U("excretie1_melk", "Excretie_Melk[1]", Tekst())
        .U("excretie2_melk", "Excretie_Melk[2]", Tekst())
        .NP("melk_excretie", "Melk_Excretie", "1", "2")
        .NP("pcvoordeelspec", "VoordeelSpec", "1", "2")
        .NP("melkprodmax", "MaxMelkprod", "1", "2");

    // The position in this list is the index in each output array named below, so names cannot be
    // moved or inserted freely: sm is position 3, which makes sm_geh_re read Voeding_Re[3].
    static const char* const componenten[] = {"rants", "gr", "gk", "sm", "rv", "bp", "kv", "mp"};
    static const char* const rantsoen[][2] = {
        {"_verbruik", "Voeding_OpnameHoev"}, {"_aandeel", "Voeding_OpnamePerc"}, {"_geh_ds", "Voeding_Ds"},
        {"_geh_re", "Voeding_Re"},           {"_geh_n", "Voeding_N"},            {"_geh_p", "Voeding_P"},
        {"_re_kvem2", "Voeding_REperKVEM"},  {"_p_kvem2", "Voeding_PperKVEM"},   {"_geh_vem2", "Voeding_Vem"},
        {"_geh_vre", "Voeding_VRE"},         {"_geh_ch4_0", "Voeding_CH4_0"},    {"_geh_ch4_40", "Voeding_CH4_40"},
        {"_geh_ch4_80", "Voeding_CH4_80"},   {"_geh_ch4", "Voeding_CH4"},
    };
    // Writes one quantity for all eight components before it goes on to the next, which makes 14
    // times 8, or 112 columns.
    for (const auto& run : rantsoen)
        for (int i = 0; i < 8; ++i)
            b.U(std::string(componenten[i]) + run[0], std::string(run[1]) + "[" + std::to_string(i) + "]", Tekst());

    // Stock ratios of the four feed groups (milk products have none).
    using TFn = extended (*)(const RecVoorraadTotaal&);
    struct TVerhouding {
        const char* Naam;
        // Chooses the closing stock when true and the opening stock when false.
        bool Eind;
        TFn Fn;
        const char* Patroon;
    };
    // The two functions that return Hoev state their result type because the member is a float,
    // and a function returning float would not fit TFn. The others return what VeiligDelen gives:
    // a VEM of 900 over an RE of 150 is a ratio of 6, shown with one decimal.
    static constexpr TVerhouding verhoudingen[] = {
        {"_bv_hoev", false, [](const RecVoorraadTotaal& v) -> extended { return v.Hoev; }, "0"},
        {"_bv_vem2_re", false, [](const RecVoorraadTotaal& v) { return VeiligDelen(v.VEM, v.RE); }, "0.0"},
        {"_bv_vem2_p", false, [](const RecVoorraadTotaal& v) { return VeiligDelen(v.VEM, v.P); }, "0"},
        {"_ev_hoev", true, [](const RecVoorraadTotaal& v) -> extended { return v.Hoev; }, "0"},
        {"_ev_vem2_re", true, [](const RecVoorraadTotaal& v) { return VeiligDelen(v.VEM, v.RE); }, "0.0"},
        {"_ev_vem2_p", true, [](const RecVoorraadTotaal& v) { return VeiligDelen(v.VEM, v.P); }, "0"},
    };
    // Stops at four groups, which leaves out "mp", and so makes 24 columns. The group comes first
    // in these names: gk_bv_hoev shows the same stock as bv_gk_hoev from Voorraden, under a second
    // name.
    for (const TVerhouding& h : verhoudingen)
        for (int g = 0; g < 4; ++g) {
            const auto totaal = h.Eind ? kGroepen[g].Eind : kGroepen[g].Begin;
            const TFn fn = h.Fn;
            b.R(std::string(kGroepen[g].Naam) + h.Naam, P(h.Patroon),
                [totaal, fn](const TRekenInvoer& r) { return fn(r.*totaal); });
        }
    // Closing minus opening stock, widened before the subtraction. From 100 to 130 gives "+30",
    // from 120 to 95 gives "-25", and an unchanged stock gives "0" without a sign.
    for (int g = 0; g < 4; ++g) {
        const auto begin = kGroepen[g].Begin, eind = kGroepen[g].Eind;
        b.R(std::string(kGroepen[g].Naam) + "_mut_hoev", TekenFmt(), [begin, eind](const TRekenInvoer& r) {
            return static_cast<extended>((r.*eind).Hoev) - (r.*begin).Hoev;
        });
    }
}

// The first loops cross four land uses with five soil letters into 20 columns; "natuur" with "h"
// makes oppnatuur_h from OppNatuurH. Each combination must exist as a member of the screen input,
// since a path that is not found stops the whole table from being built.
void LandEnBeweiding(TKolomBouwer& b) {
    static const char* const gebruik[][2] = {{"natuur", "Natuur"}, {"graspr", "Graspr"}, {"mais", "Mais"}, {"akker", "Akker"}};
    static const char* const bodem[][2] = {{"h", "H"}, {"r", "R"}, {"n", "N"}, {"l", "L"}, {"a", "A"}};
    for (const auto& u : gebruik)
        for (const auto& s : bodem)
            b.S(std::string("opp") + u[0] + "_" + s[0], std::string("Opp") + u[1] + s[1], P("0.00"));

    // Young stock: calves and young stock, restricted and unrestricted.
    static const char* const jongvee[][2] = {{"kab", "WeidKa_B"}, {"kao", "WeidKa_O"}, {"pib", "WeidPi_B"}, {"pio", "WeidPi_O"}};
    // This block and the NietZuzJv block exclude each other, so a row holds the grazing columns of
    // just one of them. Here 3 quantities for 4 groups give 12 columns, such as dgnweidkab from
    // WeidKa_B.Dgn.
    b.Als(V::ZuzJv);
    for (const auto& [grootheid, patroon] : {std::pair{"Dgn", "0"}, {"Uur", "0.0"}, {"Vgn", "0.0"}})
        for (const auto& s : jongvee)
            b.S(KleineLetters(grootheid) + "weid" + s[0], std::string(s[1]) + "." + grootheid, P(patroon));

    // Dairy farms: the cows' systems, then the unrestricted grazing of young stock and calves.
    static const char* const melkvee[][2] = {{"weidb", "WeidMk_B"},   {"weido", "WeidMk_O"},   {"combib", "CombiMk_B"},
                                             {"combio", "CombiMk_O"}, {"zstvb", "ZstvMk_B"},   {"zstvo", "ZstvMk_O"},
                                             {"weidpi", "WeidPi_O"},  {"weidka", "WeidKa_O"}};
    b.Als(V::NietZuzJv);
    for (const auto& s : melkvee) b.S(std::string("dgn") + s[0], std::string(s[1]) + ".Dgn", P("0"));
    // Hours are written only for the first four systems, the weid and combi rows, so those must
    // stay at the head of melkvee. Days and periods cover all eight rows, which brings the block
    // to 20 columns.
    for (int i = 0; i < 4; ++i) b.S(std::string("uur") + melkvee[i][0], std::string(melkvee[i][1]) + ".Uur", P("0.0"));
    for (const auto& s : melkvee) b.S(std::string("vgn") + s[0], std::string(s[1]) + ".Vgn", P("0"));

    // Besides serving the columns here, this return to Altijd carries over into ExcretieDetail and
    // the first lines of Parameters, neither of which sets a condition of its own first.
    b.Als(V::Altijd).S("vgnweidovg", "WeidOvg_Vgn", P("0"));
    b.R("gebrruimtedm", P("0"), [](const TRekenInvoer& r) { return r.GebrRuimte_Dm1; });
    b.R("gebrruimtet1", P("0"), [](const TRekenInvoer& r) { return r.GebrRuimte_Tot1; });
    b.R("gebrruimtet2", P("0"), [](const TRekenInvoer& r) { return r.GebrRuimte_Tot2; });
}

void ExcretieDetail(TKolomBouwer& b) {
    b.NP("excretie_mlk", "ExcretieSpec_Melkvee", "_N", "_P")
        .NP("excretie_ovg", "ExcretieSpec_OvGraas", "_N", "_P")
        .NP("vastleg_mlk", "VastleggingMlk_Min", "_N", "_P")
        .NP("vastleg_ovg", "VastleggingOvg_Min", "_N", "_P");
    for (const auto& [n, i] : {std::pair{"_N", 1}, {"_P", 2}})
        for (const char* dier : {"melk", "mk", "jv"}) {
            // Builds the member name by putting the first letter in capitals: "melk" gives
            // VastleggingMelk and "jv" gives VastleggingJv. The index then picks nitrogen (1) or
            // phosphate (2).
            std::string veld = std::string("Vastlegging") + static_cast<char>(std::toupper(dier[0])) + (dier + 1);
            b.U(std::string("vastleg_") + dier + n, veld + "[" + std::to_string(i) + "]", P("0"));
        }
    b.NP("excrbr_mlk", "ExcretieBrutoMlk_Min", "_N", "_P").NP("excrbr_ovg", "ExcretieBrutoOvg_Min", "_N", "_P");

    // Gross excretion per animal group.
    for (const auto& [n, i] : {std::pair{"_N", 1}, {"_P2O5", 2}})
        for (const auto& [dier, veld] : {std::pair{"mk", "Mk"}, {"pi", "Pi"}, {"ka", "Ka"}})
            b.U(std::string("excrbr_") + dier + n, std::string("ExcretieBrutoMlk_") + veld + "[" + std::to_string(i) + "]", Tekst());
    static const char* const mest[][2] = {{"dm", "Dm"}, {"vm", "Vm"}, {"wm", "Wm"}, {"ovg", "Ovg"}};
    // For "ovg" this makes a second column named excrbr_ovg_N, after the one read from
    // ExcretieBrutoOvg_Min. They have different sources. In a new dump element the later one sets
    // the element of the first again, as described at TDumpTabel.EersteVanNaam.
    for (const auto& m : mest) b.U(std::string("excrbr_") + m[0] + "_N", std::string("ExcretieZuzBruto_") + m[1] + "[1]", Tekst());
    for (const auto& m : mest) b.U(std::string("excrzuz_") + m[0] + "_N", std::string("ExcretieZuzNetto_") + m[1] + "[1]", Tekst());
    for (const auto& m : mest)
        b.U(std::string("excrzuz_") + m[0] + "_P2O5", std::string("ExcretieZuzNetto_") + m[1] + "[2]", Tekst());

    // Intake while grazing.
    static const char* const comp[] = {"rants", "gr", "gk", "sm", "ov", "kv", "mp"};
    // The index is the position in comp, whose order is not that of the ration components: "ov"
    // stands here at 4, where the ration has "rv" and "bp" at 4 and 5, so "kv" is 5 here and 6
    // there. Four quantities of seven components give 28 columns.
    for (const auto& [suffix, veld] : {std::pair{"_opngraas_ds", "OvGraas_Opname_Ds"}, {"_opngraas_n", "OvGraas_Opname_N"},
                                       {"_opngraas_p", "OvGraas_Opname_P"}, {"_opngraas_vem2", "OvGraas_Opname_Vem"}})
        for (int i = 0; i < 7; ++i) b.U(std::string(comp[i]) + suffix, std::string(veld) + "[" + std::to_string(i) + "]", Tekst());

    b.U("zuz_fac_ds", "Verhouding_VrdZuz_Ds", P("0.00"))
        .U("zuz_fac_vem2", "Verhouding_VrdZuz_Vem", P("0.00"))
        .U("zuz_fac_n", "Verhouding_VrdZuz_N", P("0.00"))
        .U("zuz_fac_p", "Verhouding_VrdZuz_P", P("0.00"))
        .U("zuz_fac_rv", "Verhouding_VrdZuz_Rv", P("0.00"))
        .U("behvem2_mk", "BehVem_Mk", P("0"))
        .U("behvem2_pi", "BehVem_Pi", P("0"))
        .U("behvem2_ka", "BehVem_Ka", P("0"));

    // Dry-matter intake per animal group and feed.
    static const char* const voer[][2] = {{"tot", "Tot"}, {"vg", "Vg"}, {"gk", "Gk"}, {"sm", "Sm"},
                                          {"rv", "Rv"},   {"bp", "Bp"}, {"kv", "Kv"}, {"mp", "Mp"}};
    // All eight feeds of one animal group come before the next group. The numbers 1 to 3 are the
    // same element positions as in the intake per animal: opn_gk_pi reads Voeding_Opname_Gk[2].
    for (const auto& [dier, i] : {std::pair{"mk", 1}, {"pi", 2}, {"ka", 3}})
        for (const auto& v : voer)
            b.U(std::string("opn_") + v[0] + "_" + dier, std::string("Voeding_Opname_") + v[1] + "[" + std::to_string(i) + "]", P("0"));
}

// Runs through three conditions: the first five shares are always written, the next 14 columns
// need release vum_plus or vum_intern, and the remainder needs vum_intern. A column added here
// takes the condition of the place where it is put.
void Parameters(TKolomBouwer& b) {
    b.R("aandeel_ovgsrt_akgk", P("0.##"), [](const TRekenInvoer& r) { return r.AandeelOvgSrtGkAk; });
    b.R("aandeel_ovgsrt_aksm", P("0.##"), [](const TRekenInvoer& r) { return r.AandeelOvgSrtSmAk; });
    b.R("aandeel_ovgsrt_aknt", P("0.##"), [](const TRekenInvoer& r) { return r.AandeelOvgSrtNtAk; });
    b.R("aandeel_ovgsrt_akkv", P("0.##"), [](const TRekenInvoer& r) { return r.AandeelOvgSrtKvAk; });
    b.R("aandeel_ovgsrt_akmp", P("0.##"), [](const TRekenInvoer& r) { return r.AandeelOvgSrtMpAk; });

    b.Als(V::VumPlusOfIntern);
    b.R("aandeel_overig_gk", P("0.##"), [](const TRekenInvoer& r) { return r.AandeelOverigGk; });
    b.R("aandeel_overig_sm", P("0.##"), [](const TRekenInvoer& r) { return r.AandeelOverigSm; });
    b.R("aandeel_overig_nt", P("0.##"), [](const TRekenInvoer& r) { return r.AandeelOverigNt; });
    b.R("aandeel_overig_kv", P("0.##"), [](const TRekenInvoer& r) { return r.AandeelOverigKv; });
    b.R("aandeel_overig_mp", P("0.##"), [](const TRekenInvoer& r) { return r.AandeelOverigMp; });
    struct TGehalte {
        const char* Groep;
        const char* Stof;
        float RecVoorraadTotaal::*Veld;
        // A fixed row number, so a change in the order of kGroepen would put another group's
        // figures under these names without any error.
        int Groepnr;  // in kGroepen
    };
    static constexpr TGehalte gehalten[] = {{"gk", "ndf", &RecVoorraadTotaal::NDF, 0},
                                            {"sm", "ndf", &RecVoorraadTotaal::NDF, 1},
                                            {"sm", "zet", &RecVoorraadTotaal::ZET, 1}};
    // Gives nine columns, such as gk_al_geh_ndf. The moment of laying in is shortened to "al"
    // here, while Voorraden calls it "aanleg".
    for (const TGehalte& g : gehalten)
        for (const auto& [stand, totaal] : {std::pair{"bv", &TVoerGroep::Begin}, {"al", &TVoerGroep::Aanleg}, {"ev", &TVoerGroep::Eind}}) {
            const auto t = kGroepen[g.Groepnr].*totaal;
            const auto veld = g.Veld;
            b.R(std::string(g.Groep) + "_" + stand + "_geh_" + g.Stof, P("0"),
                [t, veld](const TRekenInvoer& r) { return (r.*t).*veld; });
        }

    b.Als(V::VumIntern);
    // R can pass on only a number, so a flag is converted to one before the JaNee format turns it
    // into a word.
    b.R("vg_param_adj", JaNeeFmt(), [](const TRekenInvoer& r) { return r.Param_Gras.jnOpg; });
    b.R("vg_param_vemgat", JaNeeFmt(), [](const TRekenInvoer& r) { return r.Param_Gras.VEMgat; });
    // The values that go with a flag are written whatever the flag says; a reader of the dump has
    // to look at vg_param_adj to know whether the adjustment was on.
    b.R("vg_param_opnmk", P("0"), [](const TRekenInvoer& r) { return r.Param_Gras.OpnMk; });
    b.R("vg_param_vem", P("0"), [](const TRekenInvoer& r) { return r.Param_Gras.GehVEM; });
    b.R("vg_param_re", P("0"), [](const TRekenInvoer& r) { return r.Param_Gras.GehRE; });
    b.R("vg_param_p", P("0.00"), [](const TRekenInvoer& r) { return r.Param_Gras.GehP; });
    b.R("vg_param_ch4", P("0.00"), [](const TRekenInvoer& r) { return r.Param_Gras.GehCH4; });
    b.R("opnvg_adj", JaNeeFmt(), [](const TRekenInvoer& r) { return r.Param_OpnVg.jnOpg; });
    b.R("huiskavel_pc", P("0"), [](const TRekenInvoer& r) { return r.Param_OpnVg.PcHuis; });
    b.R("gewicht_adj", JaNeeFmt(), [](const TRekenInvoer& r) { return r.Param_Gewicht.jnOpg; });
    b.R("gewicht_fac", P("0.000"), [](const TRekenInvoer& r) { return r.Param_Gewicht.Factor; });
    b.R("behvem_adj", JaNeeFmt(), [](const TRekenInvoer& r) { return r.Param_VemBeh.jnOpg; });
    b.R("behvem_fac", P("0.00"), [](const TRekenInvoer& r) { return r.Param_VemBeh.Factor; });
    b.R("behvem_vemgat", JaNeeFmt(), [](const TRekenInvoer& r) { return r.Param_VemBeh.VEMgat; });
    b.R("pensselectie", JaNeeFmt(), [](const TRekenInvoer& r) { return r.Param_Pens.jnSelectie; });
    b.R("penscorrectie", P("0.00"), [](const TRekenInvoer& r) { return r.Param_Pens.Correctie; });
    b.R("affakkel_jn", JaNeeFmt(), [](const TRekenInvoer& r) { return r.Param_MethOxi.jnOxidatie; });
    b.R("affakkel_pc", P("0.0"), [](const TRekenInvoer& r) { return r.Param_MethOxi.PcOxidatie; });
}

}  // namespace

// The order of these calls is the order of the columns in the table file. Adding, moving or
// renaming a column changes the names row, and an existing file with the old names row then keeps
// new rows out. The order also matters for the conditions, which pass from one function to the
// next.
TDumpKolommen DumpKolommenTabel1() {
    TKolomBouwer b;
    Identiteit(b);
    KuddeEnMelk(b);
    Voorraden(b);
    ExcretieEnRantsoen(b);
    LandEnBeweiding(b);
    ExcretieDetail(b);
    Parameters(b);
    // Moves the columns out, so the builder has nothing left to add to after this.
    return b.Klaar();
}

}  // namespace tolvane

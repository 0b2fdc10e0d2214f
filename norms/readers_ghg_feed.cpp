// Readers of the greenhouse-gas norms, the energy of field operations, the screening limits,
// the feeds and their plausible bounds.

#include <string>

#include "model/encoding.h"
#include "model/numbers.h"
#include "norms/norms_readers.h"
#include "norms/reader_support.h"

namespace tolvane {

using namespace lezers;

namespace {

// --- greenhouse-gas constants -------------------------------------------------------------

using ConstVeld = float* (*)(TNormen_GHG&);

// One accepted combination of category and two codes, with the place its value goes. The place is
// a function returning an address, not a member pointer, because some targets are array elements
// such as GbmGras_KgAs[1], which a member pointer cannot name.
struct ConstRegel {
    std::string_view cat, cod1, cod2;
    ConstVeld veld;  // nullptr: accepted and not kept
};

// The lambda captures nothing, so it converts to the plain function pointer ConstVeld; `expr` must
// therefore reach its field through `g` alone.
#define VELD(expr) [](TNormen_GHG& g) -> float* { return &(expr); }
// VulNormenGHG compares all three texts exactly, so "-" is an ordinary code that the database row
// must hold too, not a wildcard. A row with nullptr still matters: without it, that constant would
// be refused as unknown and loading would stop.
const ConstRegel ConstRegels[] = {
    {"GWP", "CH4", "BIO", VELD(g.Gwp_CH4bio)},
    {"GWP", "CH4", "FOS", VELD(g.Gwp_CH4fos)},
    {"GWP", "N2O", "-", VELD(g.Gwp_N2O)},
    {"GWP", "CO2", "-", VELD(g.Gwp_CO2)},
    {"AANVOER", "NEMA", "GRAS", VELD(g.GbmGras_KgAs[1])},
    {"AANVOER", "HERB", "GRAS", VELD(g.GbmGras_KgAs[2])},
    {"AANVOER", "FUNG", "GRAS", VELD(g.GbmGras_KgAs[3])},
    {"AANVOER", "OVAS", "GRAS", VELD(g.GbmGras_KgAs[4])},
    {"AANVOER", "NEMA", "BOUW", VELD(g.GbmBouw_KgAs[1])},
    {"AANVOER", "HERB", "BOUW", VELD(g.GbmBouw_KgAs[2])},
    {"AANVOER", "FUNG", "BOUW", VELD(g.GbmBouw_KgAs[3])},
    {"AANVOER", "OVAS", "BOUW", VELD(g.GbmBouw_KgAs[4])},
    {"AANVOER", "PLASTIC", "GRAS", VELD(g.AfdGras_Kg)},
    {"AANVOER", "PLASTIC", "MAIS", VELD(g.AfdMais_Kg)},
    {"TRANSPORT", "AFSTAND", "RV", VELD(g.Afstand_Rv)},
    {"TRANSPORT", "AFSTAND", "NT", VELD(g.Afstand_Nt)},
    {"TRANSPORT", "AFSTAND", "KV", VELD(g.Afstand_Kv)},
    {"TRANSPORT", "AFSTAND", "MP", VELD(g.Afstand_Mp)},
    {"TRANSPORT", "AFSTAND", "DROG", VELD(g.Afstand_Drog)},
    {"TRANSPORT", "AFSTAND", "GVK", VELD(g.Afstand_Gvk)},
    {"TRANSPORT", "AFSTAND", "KM", VELD(g.Afstand_Km)},
    {"TRANSPORT", "AFSTAND", "OM", VELD(g.Afstand_Om)},
    {"TRANSPORT", "AFSTAND", "STR", VELD(g.Afstand_Str)},
    {"TRANSPORT", "AFSTAND", "VEE", VELD(g.Afstand_Vee)},
    {"TRANSPORT", "AFSTAND", "GBM", VELD(g.Afstand_Gbm)},
    {"TRANSPORT", "AFSTAND", "AFDEK", VELD(g.Afstand_Afd)},
    {"TRANSPORT", "AFSTAND", "DIES", VELD(g.Afstand_Dies)},
    {"TRANSPORT", "AFSTAND", "GAS", VELD(g.Afstand_Gas)},
    {"TRANSPORT", "AFSTAND", "PROP", VELD(g.Afstand_Prop)},
    {"TRANSPORT", "AFSTAND", "OLIE", VELD(g.Afstand_Olie)},
    {"ENERGIE", "VERBRUIK", "WATER", VELD(g.Water_M3)},
    {"ENERGIE", "VERBRUIK", "DIESEIG", nullptr},
    {"ENERGIE", "VERBRUIK", "DIESLW", nullptr},
    {"ENERGIE", "VERBRUIK", "OLIE", nullptr},
    {"ENERGIE", "VERBRUIK", "PROP", nullptr},
    {"ENERGIE", "INHOUD", "BGAS", nullptr},
    {"ENERGIE", "INHOUD", "DIES_HVO", VELD(g.DiesHvo_MJpKg)},
    {"ENERGIE", "INHOUD", "DIES_REG", VELD(g.DiesReg_MJpKg)},
    {"ENERGIE", "INHOUD", "GAS", VELD(g.Gas_MJpM3)},
    {"ENERGIE", "INHOUD", "KERO", VELD(g.Kero_MJpKg)},
    {"ENERGIE", "INHOUD", "OLIE", VELD(g.Olie_MJpKg)},
    {"ENERGIE", "INHOUD", "PROP", VELD(g.Prop_MJpKg)},
    {"ENERGIE", "INHOUD", "ELEK", VELD(g.Elek_MJpKwh)},
    {"ENERGIE", "INHOUD", "LW", VELD(g.Lw_EurToLtr)},
    {"ENERGIE", "DICHTHEID", "DIES_HVO", VELD(g.Kg_pLtrDiesHvo)},
    {"ENERGIE", "DICHTHEID", "DIES_REG", VELD(g.Kg_pLtrDiesReg)},
    {"ENERGIE", "DICHTHEID", "GAS", VELD(g.Kg_pM3Gas)},
    {"ENERGIE", "DICHTHEID", "PROP", VELD(g.Kg_pLtrProp)},
    {"ENERGIE", "DICHTHEID", "OLIE", VELD(g.Kg_pLtrOlie)},
};
#undef VELD

// The failure of a constant that its category does not list, by category.
const std::string_view ConstCategorieen[][2] = {
    {"GWP", "Onbekende GHG_GWP code: "},
    {"AANVOER", "Onbekende GHG_AANVOER code: "},
    {"TRANSPORT", "Onbekende GHG_TRANSPORT code: "},
    {"ENERGIE", "Onbekende GHG_ENERGIE code: "},
};

// These columns go into the machine record itself and the next table's into its nested EneAmo.
// LeesKolommen passes the record on as an untyped pointer, so pairing a column table with another
// record type would compile and yet write to the wrong fields.
constexpr TVeldRij MechKolommen[] = {
    TOLVANE_KOLOM("MechCod", RecMechEne, MechCod), TOLVANE_KOLOM("SpecCod", RecMechEne, SpecCod),
};
constexpr TVeldRij EneAmoKolommen[] = {
    TOLVANE_KOLOM("DirDies", RecEneAmo, DirDies), TOLVANE_KOLOM("DirElek", RecEneAmo, DirElek),
    TOLVANE_KOLOM("IndElek", RecEneAmo, IndElek), TOLVANE_KOLOM("IndNGas", RecEneAmo, IndNGas),
    TOLVANE_KOLOM("IndKero", RecEneAmo, IndKero), TOLVANE_KOLOM("IndCoal", RecEneAmo, IndCoal),
};

// --- feeds --------------------------------------------------------------------------------

struct VoerCategorie {
    // The texts match the database columns voer_cat and subgroep; `groep` selects the list the
    // feed is stored in.
    std::string_view cat;
    TvoerCat groep;
    std::string_view subgroepen[3];
};
// A category with fewer than three sub-groups is padded with "", which the search skips, so an
// empty sub-group in the database is never accepted. The same table drives the clearing of the
// lists, so a new category needs its row here for both.
const VoerCategorie VoerCategorieen[] = {
    {"VG", voer_vg, {"OB", "ZV", ""}}, {"GK", voer_gk, {"KU", "HO", "AD"}}, {"SM", voer_sm, {"KU", "VP", "AD"}},
    {"NT", voer_nt, {"RV", "BP", "AD"}}, {"KV", voer_kv, {"MV", "EX", "EV"}}, {"MP", voer_mp, {"KM", "DR", "NT"}},
};

constexpr TVeldRij VoerKopKolommen[] = {
    TOLVANE_KOLOM("voer_nr", TVoer, Voer_Nr), TOLVANE_KOLOM("voer_cod", TVoer, Voer_Cod),
    TOLVANE_KOLOM("naam", TVoer, Naam),
};
// Processing steps; only concentrates have them.
constexpr TVeldRij VoerBewerkingKolommen[] = {
    TOLVANE_KOLOM("drogen", TVoer, Bew_Drogen), TOLVANE_KOLOM("malen", TVoer, Bew_Malen),
    TOLVANE_KOLOM("ontsluit", TVoer, Bew_Ontsl), TOLVANE_KOLOM("pellen", TVoer, Bew_Pellen),
    TOLVANE_KOLOM("pletten", TVoer, Bew_Pletten), TOLVANE_KOLOM("toasten", TVoer, Bew_Toasten),
    TOLVANE_KOLOM("zeven", TVoer, Bew_Zeven),
};
// These are read for feeds of every category, unlike the processing steps. The methane columns are
// not listed because they go into elements of the CH4 array, which VulNormenVoeders fills one by
// one.
constexpr TVeldRij VoerGehalteKolommen[] = {
    TOLVANE_KOLOM("akkernr", TVoer, AkkerNr), TOLVANE_KOLOM("akkerbp", TVoer, AkkerBP), TOLVANE_KOLOM("ds", TVoer, DS),
    TOLVANE_KOLOM("ras", TVoer, RAS), TOLVANE_KOLOM("vcre", TVoer, VCRE), TOLVANE_KOLOM("vcos", TVoer, VCOS),
};
constexpr TVeldRij VoerFootprintKolommen[] = {
    TOLVANE_KOLOM("cfp_bio", TVoer, CFP_bio), TOLVANE_KOLOM("cfp_fos", TVoer, CFP_fos),
    TOLVANE_KOLOM("cfp_luc", TVoer, CFP_luc), TOLVANE_KOLOM("cfp_vox", TVoer, CFP_vox),
    TOLVANE_KOLOM("vox_VK", TVoer, vox_VK), TOLVANE_KOLOM("vox_VH", TVoer, vox_VH),
    TOLVANE_KOLOM("vox_MK", TVoer, vox_MK), TOLVANE_KOLOM("vox_MH", TVoer, vox_MH),
    TOLVANE_KOLOM("cfp_tra_inb", TVoer, CFP_tra_inb), TOLVANE_KOLOM("cfp_tra_out", TVoer, CFP_tra_out),
    TOLVANE_KOLOM("cfp_verwerk", TVoer, CFP_verwerk), TOLVANE_KOLOM("spec_cfp", TVoer, Spec_CFP),
    TOLVANE_KOLOM("spec_ch4", TVoer, Spec_CH4),
};

constexpr TVeldRij VoerCodExKolommen[] = {
    TOLVANE_KOLOM("voercodex", TVoerCodEx, VoerCodEx), TOLVANE_KOLOM("voercod", TVoerCodEx, VoerCod),
    TOLVANE_KOLOM("voernaam", TVoerCodEx, VoerNaam), TOLVANE_KOLOM("versietvn", TVoerCodEx, VersieTvn),
    TOLVANE_KOLOM("versiexml", TVoerCodEx, VersieXml),
};

// --- feed bounds --------------------------------------------------------------------------

// How a bound is stored: 2 decimals, a whole number, or as read.
enum class Afronding { twee, geheel, geen };

// Every target is a plain float field, so a member pointer is enough to reach it in whichever
// record is being filled.
struct Grens {
    std::string_view kolom;
    float RecMinMax::*veld;
};
// The order carries meaning, because LeesGrenzen takes a number of rows from the top. The first
// two are phosphorus and get their own rounding; the first eight are the ones a feed-specific row
// may set; NDF and ZET come last so that they can be cut off. Inserting or moving a row changes
// all three.
const Grens Grenzen[] = {
    {"p_min", &RecMinMax::P_min},     {"p_max", &RecMinMax::P_max},     {"re_min", &RecMinMax::RE_min},
    {"re_max", &RecMinMax::RE_max},   {"vem2_min", &RecMinMax::VEM_min}, {"vem2_max", &RecMinMax::VEM_max},
    {"ras_min", &RecMinMax::RAS_min}, {"ras_max", &RecMinMax::RAS_max}, {"ndf_min", &RecMinMax::NDF_min},
    {"ndf_max", &RecMinMax::NDF_max}, {"zet_min", &RecMinMax::ZET_min}, {"zet_max", &RecMinMax::ZET_max},
};

// The first `aantal` bounds of the row into the record, each when set. Phosphorus always gets
// 2 decimals (ties to even on the value times 100); the others are rounded as asked.
void LeesGrenzen(const TNormenQuery& q, RecMinMax& r, int aantal, Afronding overige) {
    for (int i = 0; i < aantal; ++i) {
        auto v = q.Veld(Grenzen[i].kolom);
        // An empty cell leaves the field as the caller passed it: the default in a fresh record,
        // or the earlier bound when a feed's own record is passed.
        if (v.IsNull()) continue;
        double w = v.AlsDouble();
        // Indexes 0 and 1 are P_min and P_max. Whole-number rounding would destroy such small
        // contents: 3.456 must become 3.46, not 3.
        Afronding a = i < 2 ? Afronding::twee : overige;
        // For the other bounds `geheel` turns 912.6 into 913, while `geen` only narrows the value
        // to float.
        r.*(Grenzen[i].veld) = a == Afronding::twee     ? RondAf(w, 2)
                               : a == Afronding::geheel ? static_cast<float>(Round(w))
                                                        : static_cast<float>(w);
    }
}

}  // namespace

// --- greenhouse gas -----------------------------------------------------------------------

void TdmdNormen::VulNormenGHG(TNormen_GHG& aNormen_GHG, ArrMechEne& aNormen_MechEne) {
    // Loads three tables one after the other, each under its own Bewaakt with a text naming the
    // table, so that a failure can be traced to its source. Coefficients are appended to the lists
    // as they come, so the lists must arrive empty for a fresh load.
    Bewaakt<EFout>("DbNormen: Problemen met lezen van normen-database: GHG_COEF - ", [&] {
        TNormenQuery q(db_, "Select * FROM GHG_COEF ORDER BY cat");
        while (q.Volgende()) {
            TNorm_GHG n;
            n.Cat = q["cat"].AlsTekst();
            n.Cod1 = q["cod1"].AlsTekst();
            n.Cod2 = q["cod2"].AlsTekst();
            // A null list has two meanings that the next test separates: BEW is a known category
            // that is read and dropped, anything else is an error.
            std::vector<TNorm_GHG>* lijst = n.Cat == "AAN"    ? &aNormen_GHG.LstAan
                                            : n.Cat == "ENE"  ? &aNormen_GHG.LstEne
                                            : n.Cat == "TOED" ? &aNormen_GHG.LstToed
                                            : n.Cat == "TRA"  ? &aNormen_GHG.LstTra
                                                              : nullptr;
            if (!lijst && n.Cat != "BEW") throw EFout("Onbekende GHG-categorie: " + n.Cat);
            // Getal reads NULL as 0, so a part that is not filled in adds nothing to the total
            // instead of failing.
            float bio = Getal(q, "EFCO2_bio"), fos = Getal(q, "EFCO2_fos");
            float luc = Getal(q, "EFCO2_luc"), vox = Getal(q, "EFCO2_vox");
            // Slot 0 holds the total and slots 1 to 4 its parts, in the order bio, fos, luc, vox.
            // Adding in extended precision rounds the total once; adding floats could round at
            // each step. Parts of 1.5, 2, 0.25 and 0.25 give 4.
            n.EF_CO2[0] = static_cast<float>(static_cast<extended>(bio) + fos + luc + vox);
            n.EF_CO2[1] = bio;
            n.EF_CO2[2] = fos;
            n.EF_CO2[3] = luc;
            n.EF_CO2[4] = vox;
            n.EF_Basis = q["EFBASIS"].AlsTekst();
            if (lijst) lijst->push_back(std::move(n));  // a BEW row is kept nowhere
        }
    });
    Bewaakt<EFout>("DbNormen: Problemen met lezen van normen-database: GHG_CONST - ", [&] {
        TNormenQuery q(db_, "Select * FROM GHG_CONST ORDER BY cat");
        while (q.Volgende()) {
            std::string cat = q["cat"].AlsTekst(), cod1 = q["cod1"].AlsTekst(), cod2 = q["cod2"].AlsTekst();
            float waarde = Getal(q, "HOEV");
            const ConstRegel* regel = nullptr;
            // The first match wins, so a combination should stand only once in ConstRegels. A row
            // TRANSPORT, AFSTAND, RV puts its HOEV into Afstand_Rv.
            for (const auto& r : ConstRegels)
                if (cat == r.cat && cod1 == r.cod1 && cod2 == r.cod2) {
                    regel = &r;
                    break;
                }
            if (regel) {
                // A matched rule without a field still reaches the `continue`, so its value is
                // dropped without an error.
                if (regel->veld) *regel->veld(aNormen_GHG) = waarde;
                continue;
            }
            // Only unmatched rows get here. A known category fails with its own text and both
            // codes, as in "Onbekende GHG_GWP code: XX,-"; an unknown category falls through to
            // the general error below.
            for (const auto& c : ConstCategorieen)
                if (cat == c[0]) throw EFout(std::string(c[1]) + cod1 + "," + cod2);
            throw EFout("Onbekende GHG categorie " + cat);
        }
    });
    Bewaakt<EFout>("DbNormen: Problemen met lezen van normen-database: GHG_MECH - ", [&] {
        TNormenQuery q(db_, "Select * From GHG_Mech");
        int k = 0;
        while (q.Volgende()) {
            // The counter is raised before use, so records fill from slot 1, and the test comes
            // before the write, so no slot past Hoog is touched. The query asks for no order, so a
            // slot number says nothing about the machine; MechCod and SpecCod in the record do.
            if (++k > ArrMechEne::Hoog) throw EFout("DbNormen: Teveel regels in tabel GHG_Mech");
            LeesKolommen(q, aNormen_MechEne[k], MechKolommen);
            LeesKolommen(q, aNormen_MechEne[k].EneAmo, EneAmoKolommen);
        }
    });
}

// --- screening ----------------------------------------------------------------------------

void TdmdNormen::VulNormenScreening(ArrScreening& aNormen_Screening) {
    // Every slot is reset first, because the fields below are set only when their column is not
    // NULL and an id may be absent from the table. Without this, values of an earlier load would
    // remain.
    aNormen_Screening.Vul({});
    Bewaakt<EFout>("DbNormen: Problemen met lezen van normen-database: Screening - ", [&] {
        TNormenQuery q(db_, "Select * FROM Screening ORDER BY id");
        while (q.Volgende()) {
            std::int32_t i = q["id"].AlsInteger();
            // The id is used directly as the array index, so it is tested before the slot is
            // taken.
            if (!ArrScreening::InBereik(i)) throw EFout("Array voor screeningswaarden te klein");
            std::int32_t n = q["ndec"].AlsInteger();
            // The pattern follows the row's own number of decimals: 2 gives "0.##". NULL reads as
            // 0 and, like any number outside 1 to 3, gives a whole number.
            const char* patroon = n == 3 ? "0.###" : n == 2 ? "0.##" : n == 1 ? "0.#" : "0";
            auto& r = aNormen_Screening[i];
            AlsGezet(q["crit"], r.Crit);
            AlsGezet(q["varname"], r.VarName);
            AlsGezet(q["unity"], r.Unity);
            // Both limits are kept as formatted text. A NULL limit leaves the reset value in
            // place, so a missing limit stays distinct from a limit of 0, which does get
            // formatted.
            for (auto [kolom, doel] : {std::pair{"llim", &r.LLim}, std::pair{"hlim", &r.HLim}}) {
                auto v = q[kolom];
                if (!v.IsNull()) *doel = FormatFloat(patroon, static_cast<float>(v.AlsDouble()));
            }
            AlsGezet(q["ndec"], r.NDec);
            AlsGezet(q["remarks"], r.Remarks);
        }
    });
}

// --- feeds --------------------------------------------------------------------------------

void TdmdNormen::VulNormenVoeders(TNormen_Voer& aNormen_Voer) {
    Bewaakt<EFout>("DbNormen: Problemen met lezen van normen-database: voeders - ", [&] {
        // Feeds are appended below and each number is checked against its position, so a second
        // load into filled lists would fail at its first feed.
        for (const auto& c : VoerCategorieen) aNormen_Voer.Lijst(c.groep).clear();
        {
            // The order by voer_id decides the position of each feed in its list, and the number
            // check at the end of the loop relies on it.
            TNormenQuery q(db_, "Select * FROM Voer ORDER BY voer_id");
            while (q.Volgende()) {
                std::string cat = q["voer_cat"].AlsTekst(), sub = q["subgroep"].AlsTekst();
                const VoerCategorie* categorie = nullptr;
                // Category and sub-group must fit together: "AD" occurs under GK, SM and NT, so it
                // says nothing alone, while KV with "RV" matches no row and is refused.
                for (const auto& c : VoerCategorieen)
                    if (cat == c.cat)
                        for (auto s : c.subgroepen)
                            if (!s.empty() && sub == s) categorie = &c;
                if (!categorie) throw EFout("Onbekende combi voercat en subgroep: " + cat + "-" + sub);
                // A new record for each row, so a NULL column keeps the default and not the value
                // of the previous feed.
                TVoer v;
                v.SubGroep = sub;
                LeesKolommen(q, v, VoerKopKolommen);
                v.Naam = Trim(v.Naam);
                // For other categories these columns are not read at all and the fields keep their
                // defaults.
                if (categorie->groep == voer_kv) LeesKolommen(q, v, VoerBewerkingKolommen);
                LeesKolommen(q, v, VoerGehalteKolommen);
                // CH4 is filled from index 1, in rising order of the number in the column name.
                AlsGezet(q["ch4_0"], v.CH4[1]);
                AlsGezet(q["ch4_40"], v.CH4[2]);
                AlsGezet(q["ch4_80"], v.CH4[3]);
                LeesKolommen(q, v, VoerFootprintKolommen);
                // Origin and source belong to this row alone: NULL is an unknown code.
                std::string herkomst = q["herkomst"].AlsTekst();
                if (herkomst == "src_proc")
                    v.Herkomst = src_proc;
                else if (herkomst == "src_crop")
                    v.Herkomst = src_crop;
                else
                    throw EFout("Onbekende code voor herkomst: " + herkomst);
                std::string bron = q["cfp_bron"].AlsTekst();
                if (bron == "NEV")
                    v.CFP_bron = bron_nev;
                else if (bron == "KEB")
                    v.CFP_bron = bron_keb;
                else if (bron == "FP")
                    v.CFP_bron = bron_fp;
                else if (bron == "VUM")
                    v.CFP_bron = bron_vum;
                else
                    throw EFout("Onbekende bron voor co2-waarden: " + bron);
                auto& lijst = aNormen_Voer.Lijst(categorie->groep);
                lijst.push_back(std::move(v));
                const TVoer& nieuw = lijst.back();
                // Within its list a feed's number must equal its position counted from 1: the
                // third KV feed must carry Voer_Nr 3. A gap, a duplicate or a wrong order stops
                // the load. The test reads the stored element because `v` has been moved from.
                if (nieuw.Voer_Nr != static_cast<std::int32_t>(lijst.size()))
                    throw EFout("Volgorde in voerlijst onjuist voor " + cat + "-" + nieuw.Naam + " : " +
                                std::to_string(nieuw.Voer_Nr));
            }
        }
        // The block above has ended, so the feed query is gone before this one opens. The links
        // are stored in the order of VersieTvn.
        TNormenQuery q(db_, "Select * FROM VoerCodEx ORDER BY VersieTvn");
        while (q.Volgende()) {
            TVoerCodEx c;
            LeesKolommen(q, c, VoerCodExKolommen);
            aNormen_Voer.LstCodEx.push_back(std::move(c));
        }
    });
}

// Works on feeds already in the lists, so it must run after VulNormenVoeders, and again whenever
// that reloads them, since clearing the lists discards the bounds too. General rows go first and
// set whole records; specific rows then refine single feeds. Reversed, the general rows would wipe
// out the specific bounds.
void TdmdNormen::VulNormenVoedersMinMax(TNormen_Voer& aNormen_Voer) {
    Bewaakt<EFout>("DbNormen: Problemen met lezen van normen-database: min_max voeders - ", [&] {
        {
            TNormenQuery q(db_, "Select * FROM VoerMinMax WHERE (minmax_cat = \"ALG\")");
            while (q.Volgende()) {
                std::string cat = q["voer_cat"].AlsTekst(), cod = q["voer_cod"].AlsTekst();
                // Which feeds a general row covers: every feed of a list, only those of one
                // sub-group, or all but those of one sub-group.
                enum Keuze { alle, alleen, behalve };
                struct Dekking {
                    std::string_view cat;
                    TvoerCat groep;
                    Keuze keuze;
                    std::string_view sub;
                };
                // GK_HO and GK_KU split the GK list completely: a feed of sub-group AD gets the
                // bounds of GK_KU, as that row takes everything but HO. Fresh grass (VG) has no
                // row, so a general row for it is refused.
                static constexpr Dekking dekkingen[] = {
                    {"GK_HO", voer_gk, alleen, "HO"}, {"GK_KU", voer_gk, behalve, "HO"},
                    {"SM", voer_sm, alle, ""},        {"NT_RV", voer_nt, alleen, "RV"},
                    {"NT_BP", voer_nt, alleen, "BP"}, {"NT_AD", voer_nt, alleen, "AD"},
                    {"KV", voer_kv, alle, ""},        {"MP", voer_mp, alle, ""},
                };
                const Dekking* d = nullptr;
                for (const auto& x : dekkingen)
                    if (cat == x.cat) d = &x;
                // A general row must carry the code VRD; both a wrong category and a wrong code
                // end in the same error.
                if (!d || cod != "VRD") throw EFout("Onbekende combi voercat en voercod: " + cat + "-" + cod);
                // The record starts fresh for each row and is assigned whole, so a bound left
                // empty here becomes the default of RecMinMax in every feed covered.
                RecMinMax r;
                LeesGrenzen(q, r, 12, Afronding::geheel);
                // The two comparisons must agree. For `alleen` the sub-group has to match; for
                // `behalve` it has to differ: a GK feed with AD against "HO" gives false and
                // false, which are equal, so it takes the bounds.
                for (auto& v : aNormen_Voer.Lijst(d->groep))
                    if (d->keuze == alle || (v.SubGroep == d->sub) == (d->keuze == alleen)) v.MinMax = r;
            }
        }
        // The second pass reads rows meant for one feed each and changes the bounds that feed
        // received above.
        TNormenQuery q(db_, "Select * FROM VoerMinMax WHERE (minmax_cat = \"SPEC\")");
        while (q.Volgende()) {
            std::string cat = q["voer_cat"].AlsTekst(), cod = q["voer_cod"].AlsTekst();
            // Only these four categories may have specific rows; voer_nul marks the rest, VG and
            // SM included, which are refused just below.
            TvoerCat groep = cat == "GK"   ? voer_gk
                             : cat == "NT" ? voer_nt
                             : cat == "KV" ? voer_kv
                             : cat == "MP" ? voer_mp
                                           : voer_nul;
            if (groep == voer_nul) throw EFout("Onbekende combi voercat en voercod: " + cat + "-" + cod);
            // A code that matches no feed leaves the row without effect.
            std::int32_t nr = aNormen_Voer.VindVoerNr_Code(groep, cod);
            if (nr <= 0) continue;
            // The pointer leads to the stored feed, so LeesGrenzen changes its bounds in place and
            // keeps those it does not read.
            TVoer* v = aNormen_Voer.GetVoerByNr(groep, nr);
            if (!v) throw EFout("Voer niet gevonden in voerlijst: " + cat + "-" + cod);
            // Only the bounds this row gives replace the feed's own; NDF and starch are not in it.
            // An empty cell keeps the general bound rather than 0: the plausibility signals of the
            // feed lots would take an upper bound of 0 as "every content too high".
            LeesGrenzen(q, v->MinMax, 8, Afronding::geen);
        }
    });
}

}  // namespace tolvane

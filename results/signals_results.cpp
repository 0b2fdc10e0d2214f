// Result rules: what the calculation had to adjust (category 1), then key figures of a
// completed output against their plausible ranges (2..9). Fixed rules are rows of
// TResultaatRegel walked by one loop; category 1 walks its table of manure kinds.
#include <cmath>
#include <vector>

#include "results/signals.h"

namespace tolvane {

namespace {

// --- category 1: manure shortages --------------------------------------------------------------

// One manure kind with the output fields its rules read and its code per series (empty: the
// kind has no rule of that series).
struct TMestSoortSignaal {
    // Used as the subject of each signal raised for this kind, so the text here is what tells two
    // kinds with the same tens number apart.
    std::string_view Naam;
    std::int32_t Tien;
    // Points at an array of which elements 0 to 2 are read. The negative rule tests each element
    // separately, while the zero rule compares element 0 with the other two.
    ari02 TRekenUitvoer::*Beschikbaar;
    // A reduction in percent, handed over with bounds -100 and 0.1, so 0 lies within the range and
    // 5 lies above it.
    float TRekenUitvoer::*Korting;
    bool TRekenUitvoer::*Aangepast;  // null: no raised begin stock
    // The four codes follow the four loops of TekortenMest: raised stock, negative, zero, reduced
    // application. Only CodeAangepast is ever empty in the table, and always together with a null
    // Aangepast, which keeps the empty code from being used.
    std::string_view CodeAangepast, CodeNegatief, CodeNul, CodeKorting;
    std::string_view ExtraKorting;  // a second reduction rule on the same field, under this kind
};

// In the order of the rules; tens 7 is shared by two kinds, as the numbers have always been.
using U = TRekenUitvoer;
// The rows are positional, so a new kind must give its fields in the order of the struct. The
// order of the rows is also the order in which the kinds are offered within each series.
// Spuiwater,stripwater is the one row with an ExtraKorting, so its reduction is offered twice:
// under its own name and under "Spuiwater".
const TMestSoortSignaal kMestSoortenSignaal[] = {
    {"Drijfmest graasdieren", 0, &U::BeschikbaarDmGraas, &U::ToedDmGraasKorting,
     &U::VrdDmGraasAangepast, "AANP_VRD_DMGRAAS", "TEK_VRD_DMGRAAS", "NUL_VRD_DMGRAAS", "TEK_TOED_DMGRAAS", ""},
    {"Vaste mest graasdieren", 1, &U::BeschikbaarVmGraas, &U::ToedVmGraasKorting,
     &U::VrdVmGraasAangepast, "AANP_VRD_VMGRAAS", "TEK_VRD_VMGRAAS", "NUL_VRD_VMGRAAS", "TEK_TOED_VMGRAAS", ""},
    {"Drijfmest staldieren", 2, &U::BeschikbaarDmStal, &U::ToedDmStalKorting,
     &U::VrdDmStalAangepast, "AANP_VRD_DMSTAL", "TEK_VRD_DMSTAL", "NUL_VRD_DMSTAL", "TEK_TOED_DMSTAL", ""},
    {"Vaste mest staldieren", 3, &U::BeschikbaarVmStal, &U::ToedVmStalKorting,
     &U::VrdVmStalAangepast, "AANP_VRD_VMSTAL", "TEK_VRD_VMSTAL", "NUL_VRD_VMSTAL", "TEK_TOED_VMSTAL", ""},
    {"Compost,champost", 4, &U::BeschikbaarCompost, &U::ToedCompostKorting, nullptr, "",
     "TEK_VRD_COMPOST", "NUL_VRD_COMPOST", "TEK_TOED_COMPOST", ""},
    {"Dunne fractie", 5, &U::BeschikbaarFracDun, &U::ToedFracDunKorting,
     &U::VrdFracDunAangepast, "AANP_VRD_FRACDUN", "TEK_VRD_FRACDUN", "NUL_VRD_FRACDUN", "TEK_TOED_FRACDUN", ""},
    {"Dikke fractie", 6, &U::BeschikbaarFracDik, &U::ToedFracDikKorting,
     &U::VrdFracDikAangepast, "AANP_VRD_FRACDIK", "TEK_VRD_FRACDIK", "NUL_VRD_FRACDIK", "TEK_TOED_FRACDIK", ""},
    {"Spuiwater,stripwater", 7, &U::BeschikbaarRenuWat, &U::toedRenuWatKorting, nullptr, "",
     "TEK_VRD_SPUIWAT", "NUL_VRD_SPUIWAT", "TEK_TOED_SPUIWAT", "Spuiwater"},
    {"Mineralenconcentraat", 7, &U::BeschikbaarMinConc, &U::ToedMinConcKorting, nullptr, "",
     "TEK_VRD_MINCONC", "NUL_VRD_MINCONC", "TEK_TOED_MINCONC", ""},
    {"Digestaat", 8, &U::BeschikbaarDigest, &U::ToedDigestKorting, nullptr, "",
     "TEK_VRD_DIGEST", "NUL_VRD_DIGEST", "TEK_TOED_DIGEST", ""},
    {"Overig", 9, &U::BeschikbaarOverig, &U::ToedOverigKorting, nullptr, "", "TEK_VRD_OVERIG",
     "NUL_VRD_OVERIG", "TEK_TOED_OVERIG", ""},
};

// Separation of slurry, grazing then housed animals.
struct TScheiding {
    // Invoer and Check must name the same animal group. The first supplies the tons the user wants
    // to separate, the second the maximum that the calculation found.
    RecScheiden TRekenInvoer::*Invoer;
    TCheckScheiden TRekenUitvoer::*Check;
    std::int32_t Tien;
    std::string_view Code, Onderwerp;
};
// Adding a row here is enough to have another separation checked, because the loop in TekortenMest
// reaches both records through the member pointers.
const TScheiding kScheidingen[] = {
    {&TRekenInvoer::ScheidenDmGraas, &TRekenUitvoer::CheckScheidenDmGraas, 1, "TEK_SCHEIDGRAAS_TON",
     "Mestscheiden graasdieren"},
    {&TRekenInvoer::ScheidenDmStal, &TRekenUitvoer::CheckScheidenDmStal, 2, "TEK_SCHEIDSTAL_TON",
     "Mestscheiden staldieren"},
};

// Each series has its own loop over the kinds instead of one loop doing all series per kind.
// Signals therefore come grouped by sub number (1 raised stock, 2 negative, 3 zero, 4 reduced
// application, 5 separation), and merging the loops would change that order.
void TekortenMest(const TSignaalBron& b) {
    // Either of the two calculations is enough to run these rules; with both switched off nothing
    // in the output is read.
    if (!b.Invoer.jnRekenKringloop && !b.Invoer.jnRekenMarvic) return;
    const TRekenUitvoer& u = b.Uitvoer;
    // Fills in what the ranged rules of this category share: the list, the 'R' kind, the category
    // and the messages. The advice is passed as a short key and looked up in one place. The raised
    // stock rule does not use it, as that rule rests on a flag and has no range.
    const auto r = [&](single w, single onder, single boven, std::int32_t sub, std::int32_t tien, std::int32_t een,
                       std::string_view code, std::string_view onderwerp, std::string_view soort,
                       std::string_view kengetal, std::string_view formaat, std::string_view advies) {
        VoegSignaalToeRegel(b.Lijst, 'R', w, onder, boven, b.Categorie, sub, tien, een, code, onderwerp, soort,
                            kengetal, formaat, SignaalAdvies(advies), b.Meldingen);
    };
    // The null test must come before the dereference, because kinds without a raised begin stock
    // carry a null member pointer. Value 1 with bounds 0 and 0 is a fixed filling here; the flag
    // alone decides.
    for (const TMestSoortSignaal& s : kMestSoortenSignaal)
        if (s.Aangepast && u.*s.Aangepast)
            VoegSignaalToe(b.Lijst, "NVT", 'R', 1, 0, 0, b.Categorie, 1, s.Tien, 0, s.CodeAangepast,
                           "Gerekend met verhoogde beginvoorraad", s.Naam, "Ton mest", "0.00", SignaalAdvies("D1"),
                           b.Meldingen);
    // One kind can give up to three signals, with the element number as last digit and its own
    // label. The test on < 0 means that the value passed is below the lower bound 0; for example
    // -12.5 against the range 0 to 1.
    for (const TMestSoortSignaal& s : kMestSoortenSignaal)
        for (std::int32_t e = 0; e <= 2; ++e)
            if ((u.*s.Beschikbaar)[e] < 0)
                r(single((u.*s.Beschikbaar)[e]), 0, 1, 2, s.Tien, e, s.CodeNegatief,
                  "Beschikbare mest voor toediening is negatief", s.Naam, SignMestLabel[e], "0.00", "D2");
    for (const TMestSoortSignaal& s : kMestSoortenSignaal) {
        const ari02& m = u.*s.Beschikbaar;
        // Only a kind that has something in element 1 or 2 but nothing in element 0 counts, so a
        // kind that is not used at all (0, 0, 0) stays silent. The value passed is then 0, which
        // lies below the lower bound of 0.1. A negative element 0 belongs to the loop before this
        // one.
        if (m[0] == 0 && (m[1] > 0 || m[2] > 0))
            r(single(m[0]), 0.1F, 1, 3, s.Tien, 0, s.CodeNul, "Beschikbare mest voor toediening is nul", s.Naam,
              "Kg N", "0.00", "D3");
    }
    for (const TMestSoortSignaal& s : kMestSoortenSignaal) {
        // There is no test here: the percentage goes along with its bounds for every kind, unlike
        // the loops above, which select first.
        r(u.*s.Korting, -100, 0.1F, 4, s.Tien, 0, s.CodeKorting, "Gerekend met verlaagde toediening", s.Naam,
          "Korting %", "0.0", "D4");
        // Repeats the rule with the same value, code and numbers; only the subject differs.
        if (!s.ExtraKorting.empty())
            r(u.*s.Korting, -100, 0.1F, 4, s.Tien, 0, s.CodeKorting, "Gerekend met verlaagde toediening",
              s.ExtraKorting, "Korting %", "0.0", "D4");
    }
    for (const TScheiding& s : kScheidingen) {
        const RecScheiden& in = b.Invoer.*s.Invoer;
        // Without separation the tons and the maximum have no meaning, so the division below is
        // not reached.
        if (!in.jnScheiden) continue;
        // The percentage by which the wanted tons exceed the maximum. With 1200 tons wanted and a
        // maximum of 1000 this is 120 - 100 = 20, above the bound of 0.1. With 900 tons it is -10,
        // which the lower bound of -1000 leaves within the range. The product is widened to
        // extended first and narrowed to single only at the end.
        const single w = single(VeiligDelen(100 * extended(in.HoevInTon), (u.*s.Check).MaxHoevIn) - 100);
        r(w, -1000, 0.1F, 5, s.Tien, 0, s.Code, s.Onderwerp, "Gerekend met verlaagde hoeveelheid", "Korting %", "0.0",
          "D5");
    }
}

// --- categories 2 to 9: one row per rule -------------------------------------------------------

using TWaarde = single (*)(const TSignaalBron&);
using TVoorwaarde = bool (*)(const TSignaalBron&);

// A rule is plain data plus two function pointers. Lambdas in the tables must therefore capture
// nothing, and everything a rule needs has to come from the TSignaalBron it is given.
struct TResultaatRegel {
    std::int32_t Sub, Tien, Een;
    std::string_view Code, Onderwerp, Soort, Kengetal, Formaat;
    // Values between these bounds give no signal. A rule that matters on one side only gets a
    // far-off number on the other, such as 10000000 for the stock months or -99999 for the use
    // norms.
    single Onder, Boven;
    TWaarde Waarde;
    // Runs before Waarde, so it may guard a division or a figure that has meaning only for some
    // farms.
    TVoorwaarde Voorwaarde;  // null: always
    std::string_view Advies;
};

// A subject of exactly this text is followed by the ration word ("melkvee" or "jongvee").
constexpr std::string_view kVoeropname = "Voeropname ";

// Walks the rows in table order, so the order of a table is the order of its signals. For each row
// it goes through condition, value, range test and only then the subject text.
void LoopResultaatRegels(const std::vector<TResultaatRegel>& regels, const TSignaalBron& b) {
    for (const TResultaatRegel& r : regels) {
        // Skipping here keeps Waarde from being called at all. MetOpname and MetAfvoer rely on
        // this to keep zero quantities out of the divisors.
        if (r.Voorwaarde && !r.Voorwaarde(b)) continue;
        const single waarde = r.Waarde(b);
        // Rows within their range stop here, before any text is built.
        if (!SignaalBuiten(waarde, r.Onder, r.Boven)) continue;
        // The comparison is on the whole text, trailing space included. "Voeropname " with ration
        // word "jongvee" becomes "Voeropname jongvee", while fixed subjects such as "Voeropname
        // koeien" do not match and are kept as they are.
        const std::string onderwerp = r.Onderwerp == kVoeropname
                                          ? std::string(kVoeropname) + std::string(b.RantsoenWoord)
                                          : std::string(r.Onderwerp);
        VoegSignaalToeRegel(b.Lijst, 'R', waarde, r.Onder, r.Boven, b.Categorie, r.Sub, r.Tien, r.Een, r.Code,
                            onderwerp, r.Soort, r.Kengetal, r.Formaat, SignaalAdvies(r.Advies), b.Meldingen);
    }
}

// Many output figures are held as text, so the rules judge the number as it was written out, with
// whatever rounding that text already has.
single Getal(const std::string& tekst) { return TekstNaarGetal(tekst); }

bool Kringloop(const TSignaalBron& b) { return b.Invoer.jnRekenKringloop; }
// The stricter gate: the control version must be on as well. Whenever this holds, Kringloop holds
// too.
bool ControleKringloop(const TSignaalBron& b) { return b.Scherm.IsVersieControle && b.Invoer.jnRekenKringloop; }
bool Melkvee(const TSignaalBron& b) { return b.Invoer.TypeZUZ == "MK"; }
// The area test keeps farms without grass from being judged on a grass yield. The conditions for
// natural and production grassland build on this one and add their own area.
bool Gras(const TSignaalBron& b) { return b.Invoer.jnRekenKringloop && b.Invoer.OppGras() > 0; }
bool Mais(const TSignaalBron& b) { return b.Invoer.jnRekenKringloop && b.Invoer.OppMais() > 0; }

// Months of the begin stock (less its sale) at the year's intake of the group.
template <RecVoorraadTotaal TRekenInvoer::*Begin, RecVoorraadTotaal TRekenInvoer::*Verkoop, int Kolom>
single MaandenVoorraad(const TSignaalBron& b) {
    // The yearly intake is divided by 12 to get a monthly use. A begin stock of 300 less a sale of
    // 50, at an intake of 600 a year, gives 250 / 50 = 5 months, above the lower bound of 3.
    const extended opname = Getal(b.Uitvoer.Voeding_OpnameHoev[Kolom]);
    return single(VeiligDelen(extended((b.Invoer.*Begin).Hoev) - (b.Invoer.*Verkoop).Hoev, opname / 12));
}
// Kolom must be the same number as in the MaandenVoorraad of the same row; otherwise the condition
// would guard a different intake than the one divided by.
template <int Kolom>
bool MetOpname(const TSignaalBron& b) {
    return Getal(b.Uitvoer.Voeding_OpnameHoev[Kolom]) > 0;
}

// Placed above the use norm per hectare, to the nearest integer.
template <arr2 TMeststromen::*Veld, int Min>
single BovenNormHa(const TSignaalBron& b) {
    // Rounding comes after the division, so small excesses per hectare fall away: 260 kg over on
    // 100 ha is 2.6 and becomes 3, above the bound of 1, while 40 kg becomes 0. Placing less than
    // the norm gives a negative value, for which the lower bound of -99999 leaves room.
    return single(Round(VeiligDelen((b.Uitvoer.Meststromen.*Veld)[Min], b.Invoer.OppBedrijf())));
}

// The tables are static locals, built once on the first call, whichever category is asked for. The
// returned reference therefore stays valid for the rest of the program and callers need not copy
// it.
const std::vector<TResultaatRegel>& Regels(std::int32_t categorie) {
    // Each subject has a row for N and one for P with a range of its own. All four need the
    // control version.
    static const std::vector<TResultaatRegel> benuttingen = {
        {1, 1, 1, "BENUT_BODEM1", "Bodem", "Efficientie bodem", "N", "0.0", 38, 92,
         [](const TSignaalBron& b) { return Getal(b.Uitvoer.ScoreBenutN[4][1]); }, ControleKringloop, "D6"},
        {1, 1, 2, "BENUT_BODEM2", "Bodem", "Efficientie bodem", "P", "0.0", 36, 167,
         [](const TSignaalBron& b) { return Getal(b.Uitvoer.ScoreBenutP[4][1]); }, ControleKringloop, "D6"},
        {1, 2, 1, "BENUT_RANTS1", "Rantsoen", "Efficientie voeding", "N", "0.0", 20, 30,
         [](const TSignaalBron& b) { return Getal(b.Uitvoer.Efficientie_Voer[1]); }, ControleKringloop, "D7"},
        {1, 2, 2, "BENUT_RANTS2", "Rantsoen", "Efficientie voeding", "P", "0.0", 29, 44,
         [](const TSignaalBron& b) { return Getal(b.Uitvoer.Efficientie_Voer[2]); }, ControleKringloop, "D7"},
    };
    // Only a stock for less than 3 months is meant to be reported; the upper bound is out of reach
    // in practice.
    static const std::vector<TResultaatRegel> voorraad = {
        {1, 1, 1, "VRD_MNDGK", "Beginvoorraad ruwvoer", "Opname graskuil", "# maanden", "0.0", 3, 10000000,
         MaandenVoorraad<&TRekenInvoer::VoorraadBeginGk, &TRekenInvoer::VerkoopBeginGk, 2>, MetOpname<2>, "D8"},
        {1, 2, 1, "VRD_MNDSM", "Beginvoorraad ruwvoer", "Opname snijmais", "# maanden", "0.0", 3, 10000000,
         MaandenVoorraad<&TRekenInvoer::VoorraadBeginSm, &TRekenInvoer::VerkoopBeginSm, 3>, MetOpname<3>, "D8"},
    };
    // The rows without a condition hold for every ration type and take their subject from the
    // ration word. The last two are about cows only, so they have a fixed subject and the Melkvee
    // condition. The NO3 row reads element 3 where the rows above it read element 0.
    static const std::vector<TResultaatRegel> rantsoen = {
        {1, 1, 1, "RANTS_VEM", kVoeropname, "Rantsoen totaal", "VEM2022-gehalte", "0", 905, 1055,
         [](const TSignaalBron& b) { return Getal(b.Uitvoer.Voeding_Vem[0]); }, nullptr, "D9"},
        {1, 1, 2, "RANTS_RE", kVoeropname, "Rantsoen totaal", "RE-gehalte", "0", 134, 199,
         [](const TSignaalBron& b) { return Getal(b.Uitvoer.Voeding_Re[0]); }, nullptr, "D9"},
        {1, 1, 3, "RANTS_P", kVoeropname, "Rantsoen totaal", "P-gehalte", "0.00", 2.67F, 4.29F,
         [](const TSignaalBron& b) { return Getal(b.Uitvoer.Voeding_P[0]); }, nullptr, "D9"},
        {1, 1, 4, "RANTS_SILV", "Voeropname koeien", "Rantsoen koeien", "NO3-gehalte", "0.0", 0, 20,
         [](const TSignaalBron& b) { return Getal(b.Uitvoer.Voeding_Sil[3]); }, Melkvee, "D9"},
        {1, 2, 1, "RANTS_KV100", "Voeropname melkvee", "Krachtvoer per 100 kg melk", "Kg", "0.0", 10, 45,
         [](const TSignaalBron& b) { return Getal(b.Uitvoer.KvPer100MelkE); }, Melkvee, "D10"},
    };
    // These ratios are already numbers in the output, so Getal is not needed. The ranges are not
    // symmetrical around 1: 0.95 to 1.1, and a wider 0.9 to 1.2 for RV.
    static const std::vector<TResultaatRegel> zuz = {
        {1, 1, 0, "ZUZ_FAC_DS", kVoeropname, "Voorraad-meting/ZUZ", "Verhouding DS", "0.00", 0.95F, 1.1F,
         [](const TSignaalBron& b) { return b.Uitvoer.Verhouding_VrdZuz_Ds; }, nullptr, "D11"},
        {1, 1, 1, "ZUZ_FAC_VEM2", kVoeropname, "Voorraad-meting/ZUZ", "Verhouding VEM2022", "0.00", 0.95F, 1.1F,
         [](const TSignaalBron& b) { return b.Uitvoer.Verhouding_VrdZuz_Vem; }, nullptr, "D11"},
        {1, 1, 2, "ZUZ_FAC_N", kVoeropname, "Voorraad-meting/ZUZ", "Verhouding N", "0.00", 0.95F, 1.1F,
         [](const TSignaalBron& b) { return b.Uitvoer.Verhouding_VrdZuz_N; }, nullptr, "D11"},
        {1, 1, 3, "ZUZ_FAC_P", kVoeropname, "Voorraad-meting/ZUZ", "Verhouding P", "0.00", 0.95F, 1.1F,
         [](const TSignaalBron& b) { return b.Uitvoer.Verhouding_VrdZuz_P; }, nullptr, "D11"},
        {1, 2, 0, "ZUZ_FAC_RV", kVoeropname, "Voorraad-meting/ZUZ", "Verhouding RV", "0.00", 0.9F, 1.2F,
         [](const TSignaalBron& b) { return b.Uitvoer.Verhouding_VrdZuz_Rv; }, nullptr, "D12"},
    };
    // Two sorts of rule stand side by side: ratios that may differ 0.2 from 1 in either direction,
    // and yields in kg of dry matter per ha that are read from text. Each condition tests the area
    // of the crop that its row is about.
    static const std::vector<TResultaatRegel> bep = {
        {1, 0, 1, "BEP_GRAS_FAC", "Opbrengst grasland totaal", "Voorraad-meting/BEP-berekend", "Verhouding DS", "0.00",
         0.8F, 1.2F, [](const TSignaalBron& b) { return b.Uitvoer.Verhouding_VrdBep_Gr; }, Gras, "D13"},
        {1, 1, 1, "BEP_GRASBH_FAC", "Opbrengst natuurgrasland", "Voorraad-meting/BEP-berekend", "Verhouding DS",
         "0.00", 0.8F, 1.2F, [](const TSignaalBron& b) { return b.Uitvoer.Verhouding_VrdBep_Grn; },
         [](const TSignaalBron& b) { return Gras(b) && b.Invoer.OppNatuur() > 0; }, "D14"},
        {1, 2, 1, "BEP_GRASPR_FAC", "Opbrengst productiegrasland", "Voorraad-meting/BEP-berekend", "Verhouding DS",
         "0.00", 0.8F, 1.2F, [](const TSignaalBron& b) { return b.Uitvoer.Verhouding_VrdBep_Grp; },
         [](const TSignaalBron& b) { return Gras(b) && b.Invoer.OppGraspr() > 0; }, "D13"},
        {1, 2, 2, "BEP_GRASPR_OPB", "Opbrengst productiegrasland", "Netto DS-opbrengst berekend", "Kg ds per ha", "0",
         7000, 17000, [](const TSignaalBron& b) { return Getal(b.Uitvoer.ScoreOpbGraspr[2][1]); },
         [](const TSignaalBron& b) { return Gras(b) && b.Invoer.OppGraspr() > 0; }, "D15"},
        {2, 0, 1, "BEP_MAIS_FAC", "Opbrengst snijmais", "Voorraad-meting/BEP-berekend", "Verhouding DS", "0.00", 0.8F,
         1.2F, [](const TSignaalBron& b) { return b.Uitvoer.Verhouding_VrdBep_Sm; }, Mais, "D13"},
        {2, 0, 2, "BEP_MAIS_OPB", "Opbrengst snijmais", "Netto DS-opbrengst berekend", "Kg ds per ha", "0", 10000,
         22000, [](const TSignaalBron& b) { return Getal(b.Uitvoer.ScoreOpbMais[2][1]); }, Mais, "D15"},
    };
    static const std::vector<TResultaatRegel> mestbeleid = {
        {1, 1, 1, "MSTBEL_DIER1", "Gebruiksnorm dierlijke mest", "Geplaatst boven norm per ha", "Kg N", "0.00", -99999,
         1, BovenNormHa<&TMeststromen::DrmBoven, 1>, ControleKringloop, "D16"},
        {1, 1, 2, "MSTBEL_DIER2", "Gebruiksnorm dierlijke mest", "Geplaatst boven norm per ha", "Kg P2O5", "0.00",
         -99999, 1, BovenNormHa<&TMeststromen::DrmBoven, 2>, ControleKringloop, "D16"},
        {2, 1, 1, "MSTBEL_MEST1", "Gebruiksnorm meststoffen", "Geplaatst boven norm per ha", "Kg N", "0.00", -99999, 1,
         BovenNormHa<&TMeststromen::MstOver, 1>, ControleKringloop, "D17"},
        {2, 1, 2, "MSTBEL_MEST2", "Gebruiksnorm meststoffen", "Geplaatst boven norm per ha", "Kg P2O5", "0.00", -99999,
         1, BovenNormHa<&TMeststromen::MstOver, 2>, ControleKringloop, "D17"},
    };
    switch (categorie) {
        case 2: return benuttingen;
        case 3: return voorraad;
        case 4: return rantsoen;
        case 5: return zuz;
        case 6: return bep;
        case 7: return mestbeleid;
        // A category without a table gets an empty list, so the loop simply does nothing and
        // callers need no check of their own.
        default: {
            static const std::vector<TResultaatRegel> geen;
            return geen;
        }
    }
}

// --- category 8: manure flows -------------------------------------------------------------------

// Element e (1 N, 2 P2O5) of a flow per ton of it (element 0).
extended PerTon(const arr02& a, int e) { return VeiligDelen(a[e], a[0]); }

template <arr02 TMeststromen::*A, arr02 TMeststromen::*B, int E>
single VerschilPerTon(const TSignaalBron& b) {
    const TMeststromen& m = b.Uitvoer.Meststromen;
    return single(std::fabs(PerTon(m.*A, E) - PerTon(m.*B, E)));
}

// Production (excretion with bedding and feed remains) against the begin stock, per ton.
template <int E>
single ProductieTovBegin(const TSignaalBron& b) {
    const TMeststromen& m = b.Uitvoer.Meststromen;
    // The kilograms and the tons are added up before dividing, which weighs each part by its
    // tonnage. An excretion of 900 tons with 3600 kg N plus 100 tons with 600 kg gives 4200 / 1000
    // = 4.2 kg per ton; averaging the contents 4 and 6 would give 5.
    const extended productie =
        VeiligDelen(extended(m.OmExcretie[E]) + m.OmStroVorest[E], extended(m.OmExcretie[0]) + m.OmStroVorest[0]);
    return single(std::fabs(productie - PerTon(m.OmBeginVrd, E)));
}

// Positive when more left the farm than the begin stock and the excretion together could supply:
// 1200 - 200 - 900 = 100. The rows put the upper bound at 0 and a very low lower bound, so only
// that side counts.
template <int E>
single AfvoerBovenProductie(const TSignaalBron& b) {
    const TMeststromen& m = b.Uitvoer.Meststromen;
    return single(extended(m.OmAfvoer[E]) - m.OmBeginVrd[E] - m.OmExcretie[E]);
}

// The content of the begin stock is a division by these tons, so without a begin stock there is
// nothing to compare.
bool MetBeginVoorraad(const TSignaalBron& b) { return b.Uitvoer.Meststromen.OmBeginVrd[0] > 0; }
// Same guard for the removal: its tons are the divisor in the rows that compare against it.
bool MetAfvoer(const TSignaalBron& b) { return b.Uitvoer.Meststromen.OmAfvoer[0] > 0; }

// The slurry left after separation against the slurry that went in, per ton.
template <RecScheiden TRekenInvoer::*S, RecMestGehalte TRekenUitvoer::*G, bool Fosfaat>
single RestTovIngaand(const TSignaalBron& b) {
    const RecScheiden& s = b.Invoer.*S;
    const RecMestGehalte& g = b.Uitvoer.*G;
    // Fosfaat is fixed at compile time and must agree with the code and unit of the row: true
    // takes the P2O5 contents, false the N contents. A rest of 3 kg per ton from an input of 4
    // gives 0.75, within the 0.5 to 2 of the rows.
    return single(Fosfaat ? VeiligDelen(g.ghP2O5, s.DmInGh2) : VeiligDelen(g.ghN, s.DmInGh1));
}
bool IngaandGraas(const TSignaalBron& b) {
    const TRekenInvoer& in = b.Invoer;
    // The ingoing contents are compared only if both separation fields are set and slurry of this
    // kind is actually applied on at least one of the four land uses. The sum is widened before
    // adding.
    return in.ScheidenDmGraas.MethodeDik && in.ScheidenDmGraas.DmInOpg &&
           extended(in.DmGraasNatuurHa) + in.DmGraasGrasprHa + in.DmGraasMaisHa + in.DmGraasAkkerHa > 0;
}
bool IngaandStal(const TSignaalBron& b) {
    const TRekenInvoer& in = b.Invoer;
    return in.ScheidenDmStal.MethodeDik && in.ScheidenDmStal.DmInOpg &&
           extended(in.DmStalNatuurHa) + in.DmStalGrasprHa + in.DmStalMaisHa + in.DmStalAkkerHa > 0;
}

// The first member pointer picks the animal group, the second the figure within its Rendement. The
// value is used as stored, so the bounds of 10 and 90 are in the same unit as the field.
template <TCheckScheiden TRekenUitvoer::*C, float RecCheckScheiden::*V>
single Rendement(const TSignaalBron& b) {
    return (b.Uitvoer.*C).Rendement.*V;
}
bool ScheidenGraas(const TSignaalBron& b) { return b.Invoer.ScheidenDmGraas.jnScheiden; }
bool ScheidenStal(const TSignaalBron& b) { return b.Invoer.ScheidenDmStal.jnScheiden; }

// The end stocks of cattle manure against the production of cattle manure (the first three
// kinds of the manure check), element 0 tons, 1 N, 2 P2O5.
template <int E>
single EindvoorraadTovProductie(const TSignaalBron& b) {
    const TSchermInvoer& s = b.Scherm;
    extended eind = 0;
    // Tons can be added directly, but for N and P2O5 each stock has to be multiplied by its own
    // content first: 500 tons at 4 kg N per ton adds 2000. The list holds addresses, so no record
    // is copied.
    for (const RecMestVrd* v : {&s.DmGraasVrd_Eind, &s.VmGraasVrd_Eind, &s.FracDunVrd_Eind, &s.FracDikVrd_Eind,
                                &s.RenuWatVrd_Eind, &s.DigestVrd_Eind})
        eind += E == 0 ? extended(v->ton) : extended(v->ton) * (E == 1 ? v->ghN : v->ghP2O5);
    const auto& mest = b.Uitvoer.CheckMest.Mest;
    extended productie = 0;
    // Starts at Laag because the array has its own lower index, which need not be 0. The three
    // kinds are found by position, so reordering the manure check would change what is summed
    // here.
    for (std::int32_t k = mest.Laag; k < mest.Laag + 3; ++k) productie += mest[k].Productie[E];
    // A share of the yearly production: an end stock of 600 against a production of 1500 gives
    // 0.4, within the range of 0.25 to 1.
    return single(VeiligDelen(eind, productie));
}

const std::vector<TResultaatRegel>& RegelsMestControle() {
    using M = TMeststromen;
    // Rows with a null condition still depend on ControleKringloop, which SignalenResultaat tests
    // before it uses this table. In the rows with sub 3 the upper bound is the accepted difference
    // in kg per ton, 0.5 for N and 0.3 for P2O5.
    static const std::vector<TResultaatRegel> r = {
        {2, 1, 0, "MST_AFVOER0", "Mestafvoer", "Hoeveelheid boven productie+voorraad", "Ton mest", "0", -9999999, 0,
         AfvoerBovenProductie<0>, nullptr, "D18"},
        {2, 1, 1, "MST_AFVOER1", "Mestafvoer", "Hoeveelheid boven productie+voorraad", "Kg N", "0", -9999999, 0,
         AfvoerBovenProductie<1>, nullptr, "D18"},
        {2, 1, 2, "MST_AFVOER2", "Mestafvoer", "Hoeveelheid boven productie+voorraad", "Kg P2O5", "0", -9999999, 0,
         AfvoerBovenProductie<2>, nullptr, "D18"},
        {3, 1, 1, "MST_PROD-BV1", "Gehalten in mest", "Verschil tussen productie en beginvoorraad", "Kg N per ton",
         "0.00", 0, 0.5F, ProductieTovBegin<1>, MetBeginVoorraad, "D19"},
        {3, 1, 2, "MST_PROD-BV2", "Gehalten in mest", "Verschil tussen productie en beginvoorraad", "Kg P2O5 per ton",
         "0.00", 0, 0.3F, ProductieTovBegin<2>, MetBeginVoorraad, "D19"},
        {3, 2, 1, "MST_TOED-AFV1", "Gehalten in mest", "Verschil tussen toediening en mestafvoer", "Kg N per ton",
         "0.00", 0, 0.5F, VerschilPerTon<&M::OmToediening, &M::OmAfvoer, 1>, MetAfvoer, "D19"},
        {3, 2, 2, "MST_TOED-AFV2", "Gehalten in mest", "Verschil tussen toediening en mestafvoer", "Kg P2O5 per ton",
         "0.00", 0, 0.3F, VerschilPerTon<&M::OmToediening, &M::OmAfvoer, 2>, MetAfvoer, "D19"},
        {3, 3, 1, "MST_EV-AFV1", "Gehalten in mest", "Verschil tussen eindvoorraad en mestafvoer", "Kg N per ton",
         "0.00", 0, 0.5F, VerschilPerTon<&M::OmEindVrd, &M::OmAfvoer, 1>, MetAfvoer, "D20"},
        {3, 3, 2, "MST_EV-AFV2", "Gehalten in mest", "Verschil tussen eindvoorraad en mestafvoer", "Kg P2O5 per ton",
         "0.00", 0, 0.3F, VerschilPerTon<&M::OmEindVrd, &M::OmAfvoer, 2>, MetAfvoer, "D20"},
        {3, 4, 1, "MST_EV-TOED1", "Gehalten in mest", "Verschil tussen eindvoorraad en toediening", "Kg N per ton",
         "0.00", 0, 0.5F, VerschilPerTon<&M::OmEindVrd, &M::OmToediening, 1>, MetBeginVoorraad, "D20"},
        {3, 4, 2, "MST_EV-TOED2", "Gehalten in mest", "Verschil tussen eindvoorraad en toediening",
         "Kg P2O5 per ton", "0.00", 0, 0.3F, VerschilPerTon<&M::OmEindVrd, &M::OmToediening, 2>, MetBeginVoorraad,
         "D20"},
    };
    return r;
}

const std::vector<TResultaatRegel>& RegelsMeststromen() {
    using I = TRekenInvoer;
    using R = RecCheckScheiden;
    // This table runs for every Kringloop calculation, also outside the control version. The
    // REND_SCHEID codes occur twice, for grazing and for housed animals; the tens number and the
    // subject keep those signals apart, so the code alone does not identify a rule.
    static const std::vector<TResultaatRegel> r = {
        {4, 1, 1, "DMG_TOED-IN1", "Scheiden dm graas", "Resterende/ingaande drijfmest", "Kg N per ton", "0.00", 0.5F, 2,
         RestTovIngaand<&I::ScheidenDmGraas, &U::GehalteDmGraas, false>, IngaandGraas, "D21"},
        {4, 1, 2, "DMG_TOED-IN2", "Scheiden dm graas", "Resterende/ingaande drijfmest", "Kg P2O5 per ton", "0.00", 0.5F,
         2, RestTovIngaand<&I::ScheidenDmGraas, &U::GehalteDmGraas, true>, IngaandGraas, "D21"},
        {4, 2, 1, "DMS_TOED-IN1", "Scheiden dm stal", "Resterende/ingaande drijfmest", "Kg N per ton", "0.00", 0.5F, 2,
         RestTovIngaand<&I::ScheidenDmStal, &U::GehalteDmStal, false>, IngaandStal, "D21"},
        {4, 2, 2, "DMS_TOED-IN2", "Scheiden dm stal", "Resterende/ingaande drijfmest", "Kg P2O5 per ton", "0.00", 0.5F,
         2, RestTovIngaand<&I::ScheidenDmStal, &U::GehalteDmStal, true>, IngaandStal, "D21"},
        {5, 1, 1, "REND_SCHEID_VOL", "Mestscheiden graasdieren", "Rendement", "Volume", "0.0", 10, 90,
         Rendement<&U::CheckScheidenDmGraas, &R::Volume>, ScheidenGraas, "D22"},
        {5, 1, 2, "REND_SCHEID_DS", "Mestscheiden graasdieren", "Rendement", "Droge stof", "0.0", 10, 90,
         Rendement<&U::CheckScheidenDmGraas, &R::Drogestof>, ScheidenGraas, "D22"},
        {5, 1, 3, "REND_SCHEID_N", "Mestscheiden graasdieren", "Rendement", "Stikstof", "0.0", 10, 90,
         Rendement<&U::CheckScheidenDmGraas, &R::Stikstof>, ScheidenGraas, "D22"},
        {5, 1, 4, "REND_SCHEID_P", "Mestscheiden graasdieren", "Rendement", "Fosfaat", "0.0", 10, 90,
         Rendement<&U::CheckScheidenDmGraas, &R::Fosfaat>, ScheidenGraas, "D22"},
        {5, 2, 1, "REND_SCHEID_VOL", "Mestscheiden staldieren", "Rendement", "Volume", "0.0", 10, 90,
         Rendement<&U::CheckScheidenDmStal, &R::Volume>, ScheidenStal, "D22"},
        {5, 2, 2, "REND_SCHEID_DS", "Mestscheiden staldieren", "Rendement", "Droge stof", "0.0", 10, 90,
         Rendement<&U::CheckScheidenDmStal, &R::Drogestof>, ScheidenStal, "D22"},
        {5, 2, 3, "REND_SCHEID_N", "Mestscheiden staldieren", "Rendement", "Stikstof", "0.0", 10, 90,
         Rendement<&U::CheckScheidenDmStal, &R::Stikstof>, ScheidenStal, "D22"},
        {5, 2, 4, "REND_SCHEID_P", "Mestscheiden staldieren", "Rendement", "Fosfaat", "0.0", 10, 90,
         Rendement<&U::CheckScheidenDmStal, &R::Fosfaat>, ScheidenStal, "D22"},
        // The nitrogen kept as stripping product beyond what the stripping could make of the thin fraction.
        {5, 3, 1, "RENURE_STRIP", "Mest strippen", "Onvoldoende TAN in dunne mest", "kg N", "0", 0, 0,
         [](const TSignaalBron& b) {
             // The difference of the two figures is what the stripping could make. With 100 and
             // 550 that is 450, so keeping 500 kg leaves 50 unexplained.
             const extended t28 = Getal(b.Uitvoer.Meststrippen[5][4]), t29 = Getal(b.Uitvoer.Meststrippen[5][5]);
             // Both bounds of this row are 0, which leaves no margin. Rounding to whole kilograms
             // is what keeps small fractions from counting as a deviation.
             return single(Round(extended(b.Scherm.MestStrippen.Renure_kgN) - (t29 - t28)));
         },
         [](const TSignaalBron& b) { return b.Invoer.jnMestStrippen; }, "D23"},
        {6, 1, 1, "MST_VRD_TON", "Eindvoorraad mest", "Voorraad tov productie rundveemest", "Volume", "0.00", 0.25F, 1,
         EindvoorraadTovProductie<0>, nullptr, "D24"},
        {6, 1, 2, "MST_VRD_N", "Eindvoorraad mest", "Voorraad tov productie rundveemest", "Stikstof", "0.00", 0.25F, 1,
         EindvoorraadTovProductie<1>, nullptr, "D24"},
        {6, 1, 3, "MST_VRD_P2O5", "Eindvoorraad mest", "Voorraad tov productie rundveemest", "Fosfaat", "0.00", 0.25F,
         1, EindvoorraadTovProductie<2>, nullptr, "D24"},
    };
    return r;
}

// --- category 9: unexplained balance residuals, also of the earlier years ------------------------

struct TBalansRegel {
    std::int32_t Tien, Een;
    // Code is stored without its prefix: Diversen puts "ACT_" before it for the current year. For
    // earlier years it builds the code from the year's position and Min, and this field is not
    // used.
    std::string_view Code, Onderwerp, Soort, Kengetal;
    // A pointer to member instead of a value, so the same row can be read from the current output
    // and from that of each earlier year.
    ars2 TRekenUitvoer::*Check;
    // The element of the check array, 1 for N and 2 for P2O5. It is also the closing digit of the
    // codes for earlier years.
    std::int32_t Min;
};
const TBalansRegel kBalansen[] = {
    {1, 1, "BALBED1", "Bedrijfsbalans", "Onverklaard overschot in balans", "Kg N per ha", &U::KringBedCheck, 1},
    {1, 2, "BALBED2", "Bedrijfsbalans", "Onverklaard overschot in balans", "Kg P2O5 per ha", &U::KringBedCheck, 2},
    {2, 1, "BALBOD1", "Bodembalans", "Overschot BEN en bodemoverschot", "Kg N per ha", &U::KringBodCheck, 1},
    {2, 2, "BALBOD2", "Bodembalans", "Overschot bodembalans en mineralenbalans bodem", "Kg P2O5 per ha",
     &U::KringBodCheck, 2},
};

void Diversen(const TSignaalBron& b, std::span<const THistorieJaar> historie) {
    if (!b.Invoer.jnRekenKringloop) return;
    // The residual should be about zero; 0.05 to either side is the margin. The current year has
    // sub number 1, which the earlier years must leave free.
    for (const TBalansRegel& r : kBalansen)
        VoegSignaalToeRegel(b.Lijst, 'R', Getal((b.Uitvoer.*r.Check)[r.Min]), -0.05F, 0.05F, b.Categorie, 1, r.Tien,
                            r.Een, "ACT_" + std::string(r.Code), r.Onderwerp, r.Soort, r.Kengetal, "0.00",
                            SignaalAdvies("D25"), b.Meldingen);
    // Placed after the current year, so this setting drops only the earlier years.
    if (b.Instelling.ZonderHistorieBalans) return;
    for (std::size_t i = 0; i < historie.size(); ++i) {
        const THistorieJaar& jaar = historie[i];
        // A year needs both its input, for the year in the subject, and its output, for the
        // residuals. A year lacking either is passed over without ending the loop.
        if (!jaar.Invoer || !jaar.Uitvoer) continue;
        // Counts positions in the history, including years that are skipped. If the first year is
        // missing, the second still gets "HIS2" and sub number 3, so a code always points to the
        // same place in the history.
        const std::int32_t h = std::int32_t(i) + 1;
        const std::string jaartal = std::to_string(jaar.Invoer->Jaartal);
        for (const TBalansRegel& r : kBalansen)
            // The soil rows of an earlier year carry the codes of its farm rows; their number and
            // subject tell them apart.
            VoegSignaalToeRegel(b.Lijst, 'R', Getal((jaar.Uitvoer->*r.Check)[r.Min]), -0.05F, 0.05F, b.Categorie,
                                1 + h, r.Tien, r.Een, "HIS" + std::to_string(h) + "_BALBED" + std::to_string(r.Min),
                                jaartal + ": " + std::string(r.Onderwerp), r.Soort, r.Kengetal, "0.00",
                                SignaalAdvies("D26"), b.Meldingen);
    }
}

}  // namespace

// The category in bron decides which rules run, so a caller that wants them all has to call this
// once per category. The history is used by category 9 only.
void SignalenResultaat(const TSignaalBron& bron, std::span<const THistorieJaar> historie) {
    switch (bron.Categorie) {
        case 1: TekortenMest(bron); break;
        case 8:
            // The control rows come first and have the lower sub numbers (2 and 3); the rows after
            // them start at 4. The two gates are separate, so a Kringloop calculation outside the
            // control version still gets the second table.
            if (ControleKringloop(bron)) LoopResultaatRegels(RegelsMestControle(), bron);
            if (Kringloop(bron)) LoopResultaatRegels(RegelsMeststromen(), bron);
            break;
        case 9: Diversen(bron, historie); break;
        // Covers 2 to 7 through their tables; any other number ends up with the empty list and
        // adds nothing.
        default: LoopResultaatRegels(Regels(bron.Categorie), bron); break;
    }
}

}  // namespace tolvane

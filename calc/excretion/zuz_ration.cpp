// The dairy ration by feed group and as a whole (intake, shares, contents, methane factors),
// the other grazers' ration, the stock-to-intake ratios, and the module's ration results.

#include <array>
#include <string>

#include "calc/excretion/zuz_internal.h"
#include "model/error.h"
#include "model/numbers.h"
#include "model/phosphate.h"
#include "norms/parameters.h"

namespace tolvane {

namespace {

// Dry matter of the other grazers' standard concentrate, g per kg product.
constexpr single kDsStdKvGraasRantsoen = 876;

// The feed groups of the whole ration, in the order they are summed.
// As texts once, so that the loops over them build none.
const std::string kRantsoen[] = {"VG", "GK", "SM", "NT", "MP", "KV"};

// Tests the first letter alone, so any code starting with T counts as the whole ration. The check
// for an empty code comes first because a string_view may not be indexed when it is empty.
bool IsTotaal(std::string_view voer) { return !voer.empty() && voer[0] == 'T'; }
// Concentrates and milk products are fed by the kilogram of product.
bool IsProduct(std::string_view voer) { return !voer.empty() && (voer[0] == 'K' || voer[0] == 'M'); }

// --- results written as text -----------------------------------------------------------------

constexpr TVeldRij kVoederwaarde[] = {
    TOLVANE_UITVOER(Voer_Voederwaarde, "0"), TOLVANE_UITVOER(Voer_Voederwaarde, "0"),
    TOLVANE_UITVOER(Voer_Voederwaarde, "0.0"), TOLVANE_UITVOER(Voer_Voederwaarde, "0.00")};
// Runs parallel to kVoederwaarde: the kind at place i is written with the format at place i, so
// VEM and RE go out whole, N with one decimal and P with two. Reorder both arrays together.
constexpr const char* kVoederwaardeSoort[] = {"VEM", "RE", "N", "P"};

constexpr TVeldRij kRvPer100MelkE = TOLVANE_UITVOER(RvPer100MelkE, "0");
constexpr TVeldRij kRvPer100MelkI = TOLVANE_UITVOER(RvPer100MelkI, "0");
constexpr TVeldRij kBpPerBedrijf = TOLVANE_UITVOER(BpPerBedrijf, "0");
constexpr TVeldRij kKvPerBedrijfE = TOLVANE_UITVOER(KvPerBedrijfE, "0");
constexpr TVeldRij kKvPerBedrijfI = TOLVANE_UITVOER(KvPerBedrijfI, "0");
constexpr TVeldRij kKvPer100MelkE = TOLVANE_UITVOER(KvPer100MelkE, "0");
constexpr TVeldRij kKvPer100MelkI = TOLVANE_UITVOER(KvPer100MelkI, "0");
// Concentrates counted back from dry matter to product.
constexpr extended kDsKrachtvoer = 0.88L;

// The dairy ration, columns 0..7.
constexpr const char* kRantsoenKolom[] = {"TOT", "VG", "GK", "SM", "NT_RV", "NT_BP", "KV", "MP"};
// These six take the column number as their index, 0 to 7 in the order of kRantsoenKolom. The
// first two are written for each column, the others for a column whose intake does not round to
// zero.
constexpr TVeldRij kOpnameHoev = TOLVANE_UITVOER(Voeding_OpnameHoev, "0");
constexpr TVeldRij kOpnamePerc = TOLVANE_UITVOER(Voeding_OpnamePerc, "0.0");
constexpr TVeldRij kRePerc = TOLVANE_UITVOER(Voeding_RePerc, "0.0");
constexpr TVeldRij kREperKVEM = TOLVANE_UITVOER(Voeding_REperKVEM, "0");
constexpr TVeldRij kPperKVEM = TOLVANE_UITVOER(Voeding_PperKVEM, "0.0");
constexpr TVeldRij kCH4 = TOLVANE_UITVOER(Voeding_CH4, "0.00");

// Contents of a column; those marked per product go to per kg dry matter for concentrates and
// milk products.
struct GehalteRij {
    // Where the figure goes and with what format.
    TVeldRij Rij;
    // A member pointer, so that one loop can work out all rows; each getter named here must
    // therefore keep the same signature.
    float (TReken_ZUZ::*Gehalte)(const std::string&) const;
    // True multiplies the content by 1000 / dry matter content for KV and MP. With 880 g dry
    // matter per kg product, 940 VEM per kg product becomes 1068 VEM per kg dry matter.
    bool PerDs;
};
// Dry matter itself is the one row not marked: it is the divisor of the conversion, and converting
// it would give 1000 for KV and MP whatever the feed.
constexpr GehalteRij kGehalten[] = {
    {TOLVANE_UITVOER(Voeding_Ds, "0"), &TReken_ZUZ::Voeding_Gehalte_DS, false},
    {TOLVANE_UITVOER(Voeding_Vem, "0"), &TReken_ZUZ::Voeding_Gehalte_VEM, true},
    {TOLVANE_UITVOER(Voeding_Re, "0"), &TReken_ZUZ::Voeding_Gehalte_RE, true},
    {TOLVANE_UITVOER(Voeding_N, "0.00"), &TReken_ZUZ::Voeding_Gehalte_N, true},
    {TOLVANE_UITVOER(Voeding_P, "0.00"), &TReken_ZUZ::Voeding_Gehalte_P, true},
    {TOLVANE_UITVOER(Voeding_VRE, "0"), &TReken_ZUZ::Voeding_Gehalte_VRE, true},
};
// The methane factors at 0, 40 and 80 % maize, written in the full-cycle calculation only.
constexpr GehalteRij kMethaan[] = {
    {TOLVANE_UITVOER(Voeding_CH4_0, "0.00"), &TReken_ZUZ::Voeding_Gehalte_CH4a, true},
    {TOLVANE_UITVOER(Voeding_CH4_40, "0.00"), &TReken_ZUZ::Voeding_Gehalte_CH4b, true},
    {TOLVANE_UITVOER(Voeding_CH4_80, "0.00"), &TReken_ZUZ::Voeding_Gehalte_CH4c, true},
};

// The other grazers' ration, columns 0..6, from their yearly intake; contents per kg dry matter.
constexpr const char* kOvgKolom[] = {"TOT", "VG", "GK", "SM", "NT", "KV", "MP"};
// The dry matter intake and its share are written for each of the seven columns; the contents and
// ratios need an intake that does not round to zero, since they are divided by it.
constexpr TVeldRij kOvgOpnameHoev = TOLVANE_UITVOER(VoedingOvg_OpnameHoev, "0");
constexpr TVeldRij kOvgOpnamePerc = TOLVANE_UITVOER(VoedingOvg_OpnamePerc, "0.0");
constexpr TVeldRij kOvgDs = TOLVANE_UITVOER(VoedingOvg_Ds, "0");
constexpr TVeldRij kOvgREperKVEM = TOLVANE_UITVOER(VoedingOvg_REperKVEM, "0");
constexpr TVeldRij kOvgPperKVEM = TOLVANE_UITVOER(VoedingOvg_PperKVEM, "0.0");
struct OvgGehalteRij {
    TVeldRij Rij;
    // The kind as VoeropnameOvGraas_Jaar knows it; it must be among the kinds that getter accepts
    // for the other grazers, or the call throws.
    const char* Soort;
};
constexpr OvgGehalteRij kOvgGehalten[] = {
    {TOLVANE_UITVOER(VoedingOvg_Vem, "0"), "VEM"},
    {TOLVANE_UITVOER(VoedingOvg_Re, "0"), "RE"},
    {TOLVANE_UITVOER(VoedingOvg_N, "0.00"), "N"},
    {TOLVANE_UITVOER(VoedingOvg_P, "0.00"), "P"},
};
// Holds the same yearly dry matter as kOvgOpnameHoev, with one decimal instead of none.
constexpr TVeldRij kOvgOpnameDs = TOLVANE_UITVOER(OvGraas_Opname_Ds, "0.0");
constexpr OvgGehalteRij kOvgOpname[] = {
    {TOLVANE_UITVOER(OvGraas_Opname_N, "0"), "N"},
    {TOLVANE_UITVOER(OvGraas_Opname_P, "0"), "P"},
    {TOLVANE_UITVOER(OvGraas_Opname_Vem, "0"), "VEM"},
};

// --- results written as numbers --------------------------------------------------------------

struct VerhoudingRij {
    TVeldRij Rij;
    // Verhouding_VrdZuz looks at the first letter alone, so the kinds in this table must keep
    // different first letters.
    const char* Soort;
};
constexpr VerhoudingRij kVerhoudingen[] = {
    {TOLVANE_UITVOER(Verhouding_VrdZuz_Ds), "DS"}, {TOLVANE_UITVOER(Verhouding_VrdZuz_Vem), "VEM"},
    {TOLVANE_UITVOER(Verhouding_VrdZuz_N), "N"},   {TOLVANE_UITVOER(Verhouding_VrdZuz_P), "P"},
    {TOLVANE_UITVOER(Verhouding_VrdZuz_Rv), "RV"},
};
// The three retention rows are indexed 1 for nitrogen and 2 for phosphorus; kVastleggingJv takes
// heifers and calves (PI and KA) together.
constexpr TVeldRij kVastleggingMelk = TOLVANE_UITVOER(VastleggingMelk);
constexpr TVeldRij kVastleggingMk = TOLVANE_UITVOER(VastleggingMk);
constexpr TVeldRij kVastleggingJv = TOLVANE_UITVOER(VastleggingJv);
constexpr TVeldRij kAandeelNatuur_Vg = TOLVANE_UITVOER(AandeelNatuur_Vg);
// From here on the rows are indexed 1 to 3 by dairy group, in the order MK, PI, KA, and hold dry
// matter.
constexpr TVeldRij kOpname_Vg_PerDier = TOLVANE_UITVOER(Opname_Vg_PerDier);
constexpr TVeldRij kOpname_Vg = TOLVANE_UITVOER(Voeding_Opname_Vg);
constexpr TVeldRij kOpname_Gk = TOLVANE_UITVOER(Voeding_Opname_Gk);
constexpr TVeldRij kOpname_Sm = TOLVANE_UITVOER(Voeding_Opname_Sm);
constexpr TVeldRij kOpname_Rv = TOLVANE_UITVOER(Voeding_Opname_Rv);
constexpr TVeldRij kOpname_Bp = TOLVANE_UITVOER(Voeding_Opname_Bp);
constexpr TVeldRij kOpname_Kv = TOLVANE_UITVOER(Voeding_Opname_Kv);
constexpr TVeldRij kOpname_Mp = TOLVANE_UITVOER(Voeding_Opname_Mp);
constexpr TVeldRij kOpname_Tot = TOLVANE_UITVOER(Voeding_Opname_Tot);

}  // namespace

// --- intake ----------------------------------------------------------------------------------

float TReken_ZUZ::Voeding_Opname_DsBij(int v, std::string_view voer) const {
    // Kept under the place of the feed code; where there is no place, Onthoud works the figure out
    // again at each call.
    return Onthoud(OpnameDsPlek(v), [&]() -> float {
        if (IsTotaal(voer)) {
            extended som = 0;
            // Calls the getter again for each single group, so those figures are kept as well.
            // None of the codes in kRantsoen starts with T, which ends the recursion. NT stands
            // there as one group; adding NT_RV or NT_BP to the list would count that feed twice.
            for (const std::string& g : kRantsoen) som += Voeding_Opname_Ds(g);
            return static_cast<single>(som);
        }
        if (IsProduct(voer)) {
            const char* groep = voer[0] == 'K' ? "KV" : "MP";
            // The intake of these groups is in kg product and the content in g per kg, so 10000 kg
            // concentrate at 880 g dry matter per kg gives 8800 kg dry matter.
            return static_cast<single>(extended{GehalteVoer(groep, "DS")} / 1000 * OpnameMelkvee(voer));
        }
        // The other groups' intake already is dry matter and needs no conversion.
        return OpnameMelkvee(voer);
    });
}

float TReken_ZUZ::GehalteRantsoen(std::string_view voer, std::string_view soort) const {
    // A single group gives its own content: per kg product for concentrates and milk products, per
    // kg dry matter for the rest.
    if (!IsTotaal(voer)) return GehalteVoer_NaCor(voer, soort);
    // Every code beginning with "T" is the whole ration; only "TOT" itself is kept.
    return Onthoud(voer == "TOT" ? RantsoenTotPlek(soort) : nullptr, [&]() -> float {
        extended som = 0;
        // Intake and content of a group share the same unit, product or dry matter, so their
        // product is an amount that can be added up over the groups. Converting just one of the
        // two would spoil the sum.
        for (const std::string& g : kRantsoen) som += extended{OpnameMelkvee(g)} * GehalteRantsoen(g, soort);
        // The amount is spread over dry matter. With 6000 kg grass silage at 900 VEM and 2000 kg
        // concentrate at 940 VEM per kg product and 880 g dry matter, it is 7280000 / (6000 +
        // 1760) = 938 VEM per kg dry matter.
        return static_cast<single>(VeiligDelen(som, Voeding_Opname_Ds("TOT")));
    });
}

float TReken_ZUZ::Voeding_Opname_PercDS(const std::string& voer) const {
    // Both sides are dry matter, so product-fed groups compare directly with roughage.
    return static_cast<single>(VeiligDelen(Voeding_Opname_Ds(voer), Voeding_Opname_Ds("TOT")) * 100);
}

float TReken_ZUZ::Voeding_Opname_PercRE(const std::string& voer) const {
    // Voeding_Opname_Ds gives dry matter while the protein content of KV and MP is per kg product;
    // this factor brings them together. For 8800 kg dry matter at 880 g per kg, 160 g protein
    // counts as 160 * 8800 * 1000 / 880 = 1600000 g, the same as 160 g over 10000 kg product.
    const extended a = IsProduct(voer) ? VeiligDelen(1000, Voeding_Gehalte_DS(voer)) : 1;
    const extended deel = extended{Voeding_Gehalte_RE(voer)} * Voeding_Opname_Ds(voer) * a;
    // The content of the whole ration is per kg dry matter already, so no factor is needed here.
    const extended totaal = extended{Voeding_Gehalte_RE("TOT")} * Voeding_Opname_Ds("TOT");
    return static_cast<single>(VeiligDelen(deel, totaal) * 100);
}

// --- contents --------------------------------------------------------------------------------

float TReken_ZUZ::Voeding_Gehalte_DS(const std::string& voer) const {
    // Also ends the recursion, as the sum below asks for single groups.
    if (!IsTotaal(voer)) return GehalteVoer(voer, "DS");
    // Tonnes of product fed: concentrates and milk products are counted as product.
    extended ton = 0;
    // Kilograms of dry matter divided by grams per kilogram come out as tonnes of product: 45000
    // kg at 450 g per kg is 100 tonnes.
    for (const char* g : {"VG", "GK", "SM", "NT"}) ton += VeiligDelen(OpnameMelkvee(g), Voeding_Gehalte_DS(g));
    ton += extended{OpnameMelkvee("KV")} / 1000 + extended{OpnameMelkvee("MP")} / 1000;
    // Kilograms of dry matter per tonne of product equal grams per kilogram, the unit in which the
    // single groups are given.
    return static_cast<single>(VeiligDelen(Voeding_Opname_Ds("TOT"), ton));
}

// This getter and the seven after it each fix one kind and pass the code on to GehalteRantsoen.
// They exist as members of one signature because the result tables and Verhouding_VrdZuz call them
// through member pointers.
float TReken_ZUZ::Voeding_Gehalte_VEM(const std::string& voer) const { return GehalteRantsoen(voer, "VEM"); }
float TReken_ZUZ::Voeding_Gehalte_RE(const std::string& voer) const { return GehalteRantsoen(voer, "RE"); }
float TReken_ZUZ::Voeding_Gehalte_N(const std::string& voer) const { return GehalteRantsoen(voer, "N"); }
float TReken_ZUZ::Voeding_Gehalte_VRE(const std::string& voer) const { return GehalteRantsoen(voer, "VRE"); }
float TReken_ZUZ::Voeding_Gehalte_P(const std::string& voer) const { return GehalteRantsoen(voer, "P"); }
float TReken_ZUZ::Voeding_Gehalte_CH4a(const std::string& voer) const { return GehalteRantsoen(voer, "CH4a"); }
float TReken_ZUZ::Voeding_Gehalte_CH4b(const std::string& voer) const { return GehalteRantsoen(voer, "CH4b"); }
float TReken_ZUZ::Voeding_Gehalte_CH4c(const std::string& voer) const { return GehalteRantsoen(voer, "CH4c"); }

float TReken_ZUZ::Voeding_Verh_RE_KVEM(const std::string& voer) const {
    // Both contents have the same base, so the ratio is the same per kg product and per kg dry
    // matter and needs no conversion for KV and MP. 160 g protein at 940 VEM gives 170 g per kVEM.
    return static_cast<single>(VeiligDelen(Voeding_Gehalte_RE(voer), extended{Voeding_Gehalte_VEM(voer)} / 1000));
}

float TReken_ZUZ::Voeding_Verh_P_KVEM(const std::string& voer) const {
    return static_cast<single>(VeiligDelen(Voeding_Gehalte_P(voer), extended{Voeding_Gehalte_VEM(voer)} / 1000));
}

float TReken_ZUZ::VoedingOvg_Gehalte_DS(const std::string& voer) const {
    // Concentrate takes the fixed 876 g here, not the farm's own content, because the yearly dry
    // matter of these animals is worked out with 0.876 per kg product. The two constants must
    // change together, or the total below no longer fits its tonnes.
    if (!IsTotaal(voer)) return voer == "KV" ? kDsStdKvGraasRantsoen : GehalteVoer(voer, "DS");
    extended ton = 0;
    for (const char* g : {"VG", "GK", "SM", "NT"}) ton += VeiligDelen(OpnameOvGraas(g), VoedingOvg_Gehalte_DS(g));
    ton += extended{OpnameOvGraas("KV")} / 1000 + extended{OpnameOvGraas("MP")} / 1000;
    // The dry matter comes from the yearly intake getter and the tonnes from the intake per feed
    // group, both summed over the categories that have animals.
    return static_cast<single>(VeiligDelen(VoeropnameOvGraas_Jaar("TOT", "DS"), ton));
}

float TReken_ZUZ::VoederwaardeRantsoen(const std::string& soort) const {
    extended som = 0;
    // The same weighting as the whole ration in GehalteRantsoen, KV and MP by product with a
    // content per product.
    for (const std::string& g : kRantsoen) som += extended{OpnameMelkvee(g)} * GehalteVoer_NaCor(g, soort);
    // Dry matter is added up here in extended precision instead of through Voeding_Opname_Ds,
    // which rounds to single per group and again for the total; the last digits can therefore
    // differ from GehalteRantsoen.
    const extended ds = extended{OpnameMelkvee("VG")} + OpnameMelkvee("GK") + OpnameMelkvee("SM") +
                        OpnameMelkvee("NT") + extended{OpnameMelkvee("KV")} * GehalteVoer("KV", "DS") / 1000 +
                        extended{OpnameMelkvee("MP")} * GehalteVoer("MP", "DS") / 1000;
    return static_cast<single>(VeiligDelen(som, ds));
}

// --- stock-to-intake ratios ------------------------------------------------------------------

float TReken_ZUZ::Verhouding_VrdZuz(const std::string& soort) const {
    // Throws and does not return, so code after a call to it can count on a known kind.
    const auto onbekend = [&] { throw EFout("Reken_ZUZ - Verhouding_VrdZuz: Onbekende soort: " + soort); };
    if (soort.empty()) onbekend();
    const TRekenInvoer& in = Invoer();
    const extended rv = RestFr_Voeren("RV"), nt = RestFr_Voeren("NT"), kv = RestFr_Voeren("KV");
    // The stocks are gross; each use below multiplies them by the fraction left after feeding
    // losses, so that they compare with what was eaten.
    const auto U = [&](const char* voer, const char* k) { return extended{VoorraadMelkvee(voer, k)}; };

    if (soort[0] == 'R') {
        // A given requirement without its gap option leaves nothing to compare.
        if (in.Param_VemBeh.jnOpg && !in.Param_VemBeh.VEMgat) return 1;
        // The requirement is in kVEM and the stocks are in VEM.
        const extended q = extended{kVemBehoefteRest()} * 1000;
        const extended s = rv * U("GK", "VEM") + rv * U("SM", "VEM");
        // Fresh grass counts as supply as long as its intake is not given. When it is given, the
        // requirement is split over the silages alone, as in KuilDeel, so the silages alone are
        // compared with it. The condition is the opposite of GrasGegeven and must follow it.
        if (!in.Param_Gras.jnOpg || in.Param_Gras.VEMgat)
            return static_cast<single>(VeiligDelen(VemVersgrasMelkvee() + s, q));
        return static_cast<single>(VeiligDelen(s, q));
    }

    extended s, t, v;
    if (soort[0] == 'D') {
        // Here all terms must be dry matter: KV and MP stocks are in kg product and go through
        // their dry matter content, the others are dry matter already.
        s = rv * U("GK", "HOEV") + rv * U("SM", "HOEV") + nt * U("NT", "HOEV") +
            extended{GehalteVoer("KV", "DS")} / 1000 * kv * U("KV", "HOEV") +
            extended{GehalteVoer("MP", "DS")} / 1000 * kv * U("MP", "HOEV");
        t = Voeding_Opname_Ds("TOT");
        v = Voeding_Opname_Ds("VG");
    } else {
        const char* k = nullptr;
        // Chosen together with k, so that the stock and the intake are measured in the same kind.
        float (TReken_ZUZ::*gehalte)(const std::string&) const = nullptr;
        switch (soort[0]) {
            case 'N': k = "N", gehalte = &TReken_ZUZ::Voeding_Gehalte_N; break;
            case 'P': k = "P", gehalte = &TReken_ZUZ::Voeding_Gehalte_P; break;
            case 'V': k = "VEM", gehalte = &TReken_ZUZ::Voeding_Gehalte_VEM; break;
            // Does not come back, so k and gehalte are set whenever the sums below are reached.
            default: onbekend();
        }
        // Milk products lose as concentrates do.
        s = rv * U("GK", k) + rv * U("SM", k) + nt * U("NT", k) + kv * U("KV", k) + kv * U("MP", k);
        // The total content is per kg dry matter, hence times the dry matter of the whole ration.
        // The same holds for fresh grass, which is not a product group.
        t = extended{Voeding_Opname_Ds("TOT")} * (this->*gehalte)("TOT");
        v = extended{Voeding_Opname_Ds("VG")} * (this->*gehalte)("VG");
    }
    // Fresh grass has no part in the stocks added up above, so it is taken out of the intake too.
    // A net stock of 600 t against 900 t eaten, of which 250 t fresh grass, gives 600 / 650 =
    // 0.92; below 1 the stocks fall short of the intake.
    return static_cast<single>(VeiligDelen(s, t - v));
}

float TReken_ZUZ::InterpoleerCH4(std::int32_t pcMais, float ch4a, float ch4b, float ch4c) {
    static constexpr std::array<std::int32_t, 3> kPcMais = {0, 40, 80};
    // The table works in whole numbers, so the factors go in as hundredths and the result is
    // divided by 100 again; 20.156 enters as 2016. Digits beyond the second decimal are lost here.
    const std::array<std::int32_t, 3> y = {static_cast<std::int32_t>(Round(extended{ch4a} * 100)),
                                           static_cast<std::int32_t>(Round(extended{ch4b} * 100)),
                                           static_cast<std::int32_t>(Round(extended{ch4c} * 100))};
    return static_cast<single>(InterpoleerTabel(kPcMais, y, pcMais) / 100.0L);
}

// --- results ---------------------------------------------------------------------------------

void TReken_ZUZ::VulVoederwaardeUitvoer(TPublicatie& p) {
    // The arrays count from 0, the places in the results from 1.
    for (int i = 0; i < 4; ++i) p.Zet(kVoederwaarde[i], {i + 1}, VoederwaardeRantsoen(kVoederwaardeSoort[i]));
}

void TReken_ZUZ::VulRuwvoerUitvoer(TPublicatie& p) {
    const auto ds = [&](const char* voer) { return extended{Voeding_Opname_Ds(voer)}; };
    // Milk in units of 100 kg: with 800000 kg milk and 600000 kg dry matter of roughage, the
    // figure is 600000 / 8000 = 75 kg per 100 kg milk.
    const extended m100 = extended{Invoer().KgMelkTotaal()} / 100;
    const extended ruwvoer = ds("VG") + ds("GK") + ds("SM");
    // In kg product, unlike the figures from ds, so it is written without conversion.
    const extended kv = OpnameMelkvee("KV");
    p.Zet(kRvPer100MelkE, VeiligDelen(ruwvoer, m100));
    p.Zet(kRvPer100MelkI, VeiligDelen(ruwvoer + ds("NT_RV"), m100));
    p.Zet(kBpPerBedrijf, ds("NT_BP"));
    p.Zet(kKvPerBedrijfE, kv);
    // Both parts are added as dry matter and counted back at one fixed content: 88000 kg from KV
    // and 8800 kg from NT_BP give 110000 kg product. A farm whose concentrate has another dry
    // matter content gets a slightly different figure than its own product weight.
    p.Zet(kKvPerBedrijfI, (ds("KV") + ds("NT_BP")) / kDsKrachtvoer);
    p.Zet(kKvPer100MelkE, VeiligDelen(kv, m100));
    p.Zet(kKvPer100MelkI, VeiligDelen(ds("NT_BP") + ds("KV"), m100) / kDsKrachtvoer);
}

void TReken_ZUZ::VulRantsoenUitvoer(TPublicatie& p) {
    const TRekenInvoer& in = Invoer();
    for (int r = 0; r <= 7; ++r) {
        const std::string voer = kRantsoenKolom[r];
        const extended ruwvoer = extended{OpnameMelkvee("VG")} + OpnameMelkvee("GK") + OpnameMelkvee("SM");
        // Maize as a whole percentage of the roughage dry matter, the unit of the interpolation
        // table: 3000 kg out of 12000 kg is 25. It belongs to the whole ration and is the same for
        // each column.
        const auto pcMais = static_cast<std::int32_t>(Round(VeiligDelen(100 * extended{OpnameMelkvee("SM")}, ruwvoer)));
        // Contents per kg product become contents per kg dry matter.
        const extended c = voer == "KV" || voer == "MP" ? VeiligDelen(1000, Voeding_Gehalte_DS(voer)) : 1;
        const single ds = Voeding_Opname_Ds(voer);
        p.Zet(kOpnameHoev, {r}, ds);
        p.Zet(kOpnamePerc, {r}, Voeding_Opname_PercDS(voer));
        // A column that rounds to zero kilograms gets its intake and share but no contents.
        if (!(Round(ds) > 0)) continue;
        for (const GehalteRij& g : kGehalten) p.Zet(g.Rij, {r}, (this->*g.Gehalte)(voer) * (g.PerDs ? c : 1));
        // Voeding_Opname_PercRE does its own conversion from product to dry matter, so c must not
        // be applied again; the two ratios after it need none.
        p.Zet(kRePerc, {r}, Voeding_Opname_PercRE(voer));
        p.Zet(kREperKVEM, {r}, Voeding_Verh_RE_KVEM(voer));
        p.Zet(kPperKVEM, {r}, Voeding_Verh_P_KVEM(voer));
        if (!in.jnRekenKringloop) continue;
        std::array<single, 3> ch4{};
        for (int i = 0; i < 3; ++i) {
            // Rounded to single once, so that the interpolation below starts from the very figures
            // that are written, already per kg dry matter.
            ch4[i] = static_cast<single>((this->*kMethaan[i].Gehalte)(voer) * c);
            p.Zet(kMethaan[i].Rij, {r}, ch4[i]);
        }
        p.Zet(kCH4, {r}, InterpoleerCH4(pcMais, ch4[0], ch4[1], ch4[2]));
    }

    // Leaves the method, so anything written for the dairy ration has to come before this point.
    if (!(in.nOvGraasTot() > 0)) return;
    const extended t = VoeropnameOvGraas_Jaar("TOT", "DS");
    for (int r = 0; r <= 6; ++r) {
        const std::string voer = kOvgKolom[r];
        const extended j = VoeropnameOvGraas_Jaar(voer, "DS");
        p.Zet(kOvgOpnameHoev, {r}, j);
        p.Zet(kOvgOpnamePerc, {r}, VeiligDelen(100 * j, t));
        // Guards the plain division by j below, which does not go through VeiligDelen.
        if (Round(j) > 0) {
            p.Zet(kOvgDs, {r}, VoedingOvg_Gehalte_DS(voer));
            // The yearly amounts are in kg or kVEM, hence the 1000: 9000 kVEM over 10000 kg dry
            // matter gives 900 VEM per kg.
            for (const OvgGehalteRij& g : kOvgGehalten)
                p.Zet(g.Rij, {r}, 1000 * extended{VoeropnameOvGraas_Jaar(voer, g.Soort)} / j);
            const extended vem = VoeropnameOvGraas_Jaar(voer, "VEM");
            // Kilograms times 1000 over kVEM is grams per kVEM: 1500 kg protein over 9000 kVEM
            // gives 167.
            p.Zet(kOvgREperKVEM, {r}, VeiligDelen(1000 * extended{VoeropnameOvGraas_Jaar(voer, "RE")}, vem));
            p.Zet(kOvgPperKVEM, {r}, VeiligDelen(1000 * extended{VoeropnameOvGraas_Jaar(voer, "P")}, vem));
        }
        // Outside the guard, so the amounts are written for empty columns as well.
        p.Zet(kOvgOpnameDs, {r}, j);
        for (const OvgGehalteRij& g : kOvgOpname) p.Zet(g.Rij, {r}, VoeropnameOvGraas_Jaar(voer, g.Soort));
    }
}

void TReken_ZUZ::VulGetallenUitvoer(TPublicatie& p) {
    const TRekenInvoer& in = Invoer();
    for (const VerhoudingRij& v : kVerhoudingen) p.ZetGetal(v.Rij, {}, Verhouding_VrdZuz(v.Soort));

    // Index 1 nitrogen, 2 phosphorus.
    const auto vast = [&](const char* groep, int i) {
        // Retention is asked for as P2O5 and divided back to phosphorus, because the result is
        // phosphorus.
        return i == 1 ? extended{VastleggingMelkveeGroep(groep, min_N)}
                      : extended{VastleggingMelkveeGroep(groep, min_P2O5)} / kP2O5_P;
    };
    for (int i = 1; i <= 2; ++i) {
        p.ZetGetal(kVastleggingMelk, {i}, vast("MELK", i));
        p.ZetGetal(kVastleggingMk, {i}, vast("MK", i));
        p.ZetGetal(kVastleggingJv, {i}, vast("PI", i) + vast("KA", i));
    }
    // Taken from the module's field as it stands, so the pass that fills it must have run before.
    p.ZetGetal(kAandeelNatuur_Vg, {}, v_.AandeelNatuur_Vg_Hoev);

    // Same order as groepen; the loop pairs the animal number and the code by place.
    const float dieren[] = {in.nKoe, in.nPink, in.nKalf};
    const char* groepen[] = {"MK", "PI", "KA"};
    const extended rv = GetAandeelRv_Nt(), bp = GetAandeelBp_Nt();
    for (int g = 1; g <= 3; ++g) {
        const char* groep = groepen[g - 1];
        // Dry matter for each feed, concentrates and milk products included. It comes from the
        // groups' intake records, which must be filled before this method is called.
        const auto opname = [&](const char* voer) { return extended{VoeropnameMelkveeGroep(groep, voer, "DS")}; };
        const extended vg = opname("VG"), gk = opname("GK"), sm = opname("SM"), nt = opname("NT");
        const extended kv = opname("KV"), mp = opname("MP");
        p.ZetGetal(kOpname_Vg_PerDier, {g}, VeiligDelen(vg, dieren[g - 1]));
        p.ZetGetal(kOpname_Vg, {g}, vg);
        p.ZetGetal(kOpname_Gk, {g}, gk);
        p.ZetGetal(kOpname_Sm, {g}, sm);
        // The NT intake is kept as one figure per group; the two shares divide it over roughage
        // and by-products, the same shares for each group.
        p.ZetGetal(kOpname_Rv, {g}, nt * rv);
        p.ZetGetal(kOpname_Bp, {g}, nt * bp);
        p.ZetGetal(kOpname_Kv, {g}, kv);
        p.ZetGetal(kOpname_Mp, {g}, mp);
        // Adds the two NT parts as written rather than nt itself, so the total matches the sum of
        // the separate figures.
        p.ZetGetal(kOpname_Tot, {g}, vg + gk + sm + nt * rv + nt * bp + kv + mp);
    }
}

}  // namespace tolvane

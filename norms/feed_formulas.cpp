/*
 * Computes digestible crude protein, organic matter digestibility, methane and carbon footprint
 * for feeds of the norm store passed in. The public functions that take a feed number look it up
 * by category first; an unknown number is reported and gives 0, or a footprint of zeros. The
 * store's standard feed numbers then decide whether a fitted formula or the value stored with the
 * feed applies. Arithmetic runs in extended precision and is narrowed to float when a result is
 * stored or returned. Footprints are built in a fixed order: clear, fill parts 1 to 4, add
 * transport and extras, and sum into element 0 last.
 */
#include "norms/feed_formulas.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "model/code_tables.h"
#include "model/messages.h"
#include "model/numbers.h"
#include "norms/norm_store.h"
#include "norms/parameters.h"

namespace tolvane {

namespace {

using X = extended;

// Feed numbers are bytes in the formulas: anything above 255 is never a feed.
constexpr std::int32_t kHoogsteVoerNr = 255;

// The message names the calling routine and the rejected number, as in "VRE_Vg, onbekende index:
// 0", and goes through the message list of the same store.
void OnbekendeIndex(const TNormen& normen, const char* routine, std::int32_t nr) {
    MeldingMetLijst(normen.MeldLijst(), std::string(routine) + ", onbekende index: " + std::to_string(nr), mtError,
                    mbOK, 0);
}

// The standard feed numbers of the store handed in, never those of another store.
const TVoerNummers& Nummers(const TNormen& normen) { return normen.Normen_Voer().Nummers; }

// The test for at least 1 must come before the cast, because a negative number cast to size_t
// would become huge. In a list of 300 feeds, number 255 is still accepted and 256 is not.
bool GeldigNr(std::int32_t nr, std::size_t aantal) {
    return nr >= 1 && nr <= kHoogsteVoerNr && static_cast<std::size_t>(nr) <= aantal;
}

// The feed of a number within the store's list of the group; nullptr after the message.
const TVoer* Voer(const TNormen& normen, TvoerCat cat, std::int32_t nr, const char* routine) {
    const auto& lijst = normen.Normen_Voer().Lijst(cat);
    // Feed numbers count from 1 and the list from 0, so number 1 is element 0. The pointer is
    // borrowed from the store; callers only read through it and must test it for nullptr.
    if (GeldigNr(nr, lijst.size())) return &lijst[static_cast<std::size_t>(nr - 1)];
    OnbekendeIndex(normen, routine, nr);
    return nullptr;
}

// Besides selecting a formula, this check guards the indexing of CH4 and of the constants in
// CH4_Sm, so it has to come before either is read.
bool GeldigeKlasse(std::int32_t klasse) { return klasse >= 1 && klasse <= 3; }

// A class outside 1..3 yields 0 without a message, unlike an unknown feed number.
float Ch4VanKlasse(const TVoer& v, std::int32_t klasse) { return GeldigeKlasse(klasse) ? v.CH4[klasse] : 0.0f; }

// First at most the upper bound, then at least the lower bound.
X Begrens(X waarde, X laag, X hoog) { return std::max(std::min(waarde, hoog), laag); }

// The linear protein formulas have a negative intercept and would drop below zero for poor feeds:
// in VRE_Vg an RE of 30 gives 28.89 - 38.3 = -9.41, which becomes 0.
X NietNegatief(X waarde) { return waarde < 0 ? 0 : waarde; }

// RE x f with f limited to 0..1.
float ReMaalFractie(X RE, X f) { return static_cast<float>(RE * Begrens(f, 0, 1)); }

// Dry matter as a fraction of the product.
X DsFractie(float DS) { return static_cast<X>(DS) / 1000; }

const TNormen_GHG& Ghg(const TNormen& normen) { return normen.Normen_GHG(); }

// Footprint of transport per tonne over the given distance, parts 1..4.
Arr<X, 1, 4> Transport(const TNormen& normen, float afstand) {
    const TNorm_GHG& rij = Ghg(normen).GetNormGHG_Tra("EURO5", "");
    Arr<X, 1, 4> t{};
    // Factor per 1000 times distance: a factor of 80 over a distance of 100 gives 8. The cast
    // keeps the whole product in extended precision.
    for (int i = 1; i <= 4; ++i) t[i] = static_cast<X>(rij.EF_CO2[i]) / 1000 * afstand;
    return t;
}

// Run before the feed lookup, so that an unknown feed or a call with neither flag set leaves zeros
// and not the caller's previous values.
void Nul(TVoerCO2& co2) { co2 = TVoerCO2{}; }

// Sums the parts after they were rounded to float, so element 0 agrees with what is stored. It
// must follow the last change to any part, since nothing else updates element 0.
void Totaal(TVoerCO2& co2) {
    co2[0] = static_cast<float>(static_cast<X>(co2[1]) + co2[2] + co2[3] + co2[4]);
}

// Overwrites parts 1 to 4 and leaves element 0 alone; anything that adds to a part has to run
// afterwards.
void VulDelen(TVoerCO2& co2, X bio, X fos, X luc, X vox) {
    co2[1] = static_cast<float>(bio);
    co2[2] = static_cast<float>(fos);
    co2[3] = static_cast<float>(luc);
    co2[4] = static_cast<float>(vox);
}

// Peat oxidation weighted by the four soil shares, which are used as passed, without scaling or
// normalising. Shares of 0.25 and 0.75 on values of 100 and 200 give 175.
X VeenOxidatie(const TVoer& v, float pcVK, float pcVH, float pcMK, float pcMH) {
    return static_cast<X>(pcVK) * v.vox_VK + static_cast<X>(pcVH) * v.vox_VH + static_cast<X>(pcMK) * v.vox_MK +
           static_cast<X>(pcMH) * v.vox_MH;
}

// Transport of bought roughage, per kg dry matter; nothing without dry matter.
void RuwvoerTransport(const TNormen& normen, float DS, TVoerCO2& co2) {
    // Guards the division below. With DS 400 the fraction is 0.4, so a transport part of 2 per
    // product adds 5 per unit of dry matter.
    if (DsFractie(DS) == 0) return;
    auto t = Transport(normen, Ghg(normen).Afstand_Rv);
    for (int i = 1; i <= 4; ++i) co2[i] = static_cast<float>(co2[i] + t[i] / DsFractie(DS));
}

// Piecewise-linear curve of crude protein through three points, constant outside them.
X Kromme(X RE, X x1, X y1, X x2, X y2, X x3, X y3) {
    // The points must satisfy x1 < x2 < x3, or a division by zero or a wrong segment follows. For
    // the points (143, 29.2) and (222, 22.9), an RE of 182.5 lies halfway and gives 26.05.
    if (RE <= x1) return y1;
    if (RE <= x2) return y1 + (RE - x1) * (y2 - y1) / (x2 - x1);
    if (RE <= x3) return y2 + (RE - x2) * (y3 - y2) / (x3 - x2);
    return y3;
}

}  // namespace

// --- digestible crude protein --------------------------------------------------------------

float RE_VgP(float nPerVem) { return static_cast<float>(static_cast<X>(Vg_Vem("VGP")) * 6.25L * nPerVem); }

float VRE_Vg(const TNormen& normen, std::int32_t nr, float RE) {
    // The lookup only validates the number; the formula is the same for every feed in this group.
    // An RE of 200 gives 192.6 - 38.3 = 154.3.
    if (!Voer(normen, voer_vg, nr, "VRE_Vg")) return 0;
    return static_cast<float>(NietNegatief(0.963L * RE - 38.3L));
}

float VRE_Gk(const TNormen& normen, std::int32_t nr, float RE, float /*RAS*/) {
    const TVoer* v = Voer(normen, voer_gk, nr, "VRE_Gk");
    if (!v) return 0;
    // The order of these tests decides which formula wins if a feed answers to more than one kind.
    // Feeds of none of the three kinds fall through to the same line as hay.
    if (v->IsGedroogd()) return static_cast<float>(NietNegatief(0.878L * RE - 38.4L));
    if (v->IsHooi()) return static_cast<float>(NietNegatief(0.931L * RE - 43.2L));
    if (v->IsGrassa()) return v->VCRE;  // a coefficient as stored, not applied to RE
    return static_cast<float>(NietNegatief(0.931L * RE - 43.2L));
}

float VRE_Sm(const TNormen& normen, std::int32_t nr, float RE, float RAS) {
    if (!Voer(normen, voer_sm, nr, "VRE_Sm")) return 0;
    // RE 80 with RAS 40 gives 77.52 + 1.6 - 40 = 39.12.
    return static_cast<float>(NietNegatief(0.969L * RE + 0.04L * RAS - 40));
}

float VRE_Nt(const TNormen& normen, std::int32_t nr, float RE) {
    const TVoer* v = Voer(normen, voer_nt, nr, "VRE_Nt");
    if (!v) return 0;
    const auto& vn = Nummers(normen);
    // For these two feeds the digestible share rises with RE towards a ceiling of 88.6%: at RE 100
    // it is about 0.566, giving about 56.7. Other feeds use their stored coefficient.
    if (nr == vn.VoerNr_BP_meng || nr == vn.VoerNr_BP_overig)
        return ReMaalFractie(RE, (1 - std::exp(-0.0102L * RE)) * 88.6L / 100);
    return static_cast<float>(static_cast<X>(RE) * v->VCRE);
}

float VRE_Kv(const TNormen& normen, std::int32_t nr, float DS, float RE) {
    const TVoer* v = Voer(normen, voer_kv, nr, "VRE_Kv");
    if (!v) return 0;
    const auto& vn = Nummers(normen);
    const X re = RE;
    if (nr == vn.VoerNr_Mengvoer) return ReMaalFractie(re, (1 - std::exp(-0.012L * re)) * 88.7L / 100);
    if (nr == vn.VoerNr_EV_coprod) return ReMaalFractie(re, (1 - std::exp(-0.01201L * re)) * 89.2L / 100);
    // The quadratic yields a percentage: at RE 400 it is 47.2 + 55.29 - 14.98 = 87.51%, so about
    // 350 is digestible.
    if (nr == vn.VoerNr_EV_schroot) return ReMaalFractie(re, (0.118L * re + 55.29L - 9.362e-5L * re * re) / 100);
    if (v->IsGrasmeel()) {
        // The line for dried grass applies per kg dry matter, so RE is converted first and the
        // outcome is used as a share of the product's RE. RE 153 at DS 900 gives g = 170, a share
        // of 0.652 and a result of about 99.8.
        const X g = VeiligDelen(re, DsFractie(DS));
        return ReMaalFractie(re, VeiligDelen(0.878L * g - 38.4L, g));
    }
    return static_cast<float>(re * v->VCRE);
}

float VRE_Mp(const TNormen& normen, std::int32_t nr, float RE) {
    const TVoer* v = Voer(normen, voer_mp, nr, "VRE_Mp");
    return v ? static_cast<float>(static_cast<X>(v->VCRE) * RE) : 0.0f;
}

float VCOS_Kv(const TNormen& normen, std::int32_t nr, float DS, float VEM, float P) {
    const TVoer* v = Voer(normen, voer_kv, nr, "VCOS_Kv");
    if (!v) return 0;
    // Only compound feed is calculated; other concentrates return the stored coefficient without
    // the limits applied below.
    if (nr != Nummers(normen).VoerNr_Mengvoer) return v->VCOS;
    const X ds = DsFractie(DS);
    // VEM is put on a dry matter basis for the conversion and multiplied by ds again in the
    // formula, which works per product.
    const X vem = ConverteerVemTerug(static_cast<float>(VeiligDelen(VEM, ds)));
    const X p = P;
    // A percentage, divided by 100 before it is limited to 0.75..0.9. With ds * vem = 900 and P =
    // 5 it is 44.01 + 44.3 - 10.93 + 2.92 = 80.3, so 0.803.
    const X y = (ds * vem) * 0.0489L + 44.3L - 2.186L * p + 0.1167L * p * p;
    return static_cast<float>(Begrens(y / 100, 0.75L, 0.9L));
}

// --- methane --------------------------------------------------------------------------------

float CH4_Gk_Ex(const TNormen& normen, std::int32_t nr, std::int32_t klasse, float VEM, float RE, float RAS) {
    const TVoer* v = Voer(normen, voer_gk, nr, "CH4_Gk_Ex");
    if (!v) return 0;
    if (nr != Nummers(normen).VoerNr_Gk) return Ch4VanKlasse(*v, klasse);
    // Inputs are limited before the formula and the outcome after it. At VEM 1012, RE 265 and RAS
    // 337, class 1 gives 9.99, which the inner bound raises to 12.663 and the final one to 15.
    const X vem = Begrens(ConverteerVemTerug(VEM), 579, 1012);
    const X re = Begrens(RE, 71, 265);
    const X ras = Begrens(RAS, 48, 337);
    X y = 0;
    if (klasse == 1 || klasse == 2)
        y = Begrens(36.87L - 0.01425L * vem - 0.002L * re - 0.0354L * ras, 12.663L, 27.687L);
    else if (klasse == 3)
        y = Begrens(38.37L - 0.01425L * vem - 0.002L * re - 0.0354L * ras, 14.013L, 29.337L);
    return static_cast<float>(Begrens(y, 15, 29));
}

float CH4_Sm_Ex(const TNormen& normen, std::int32_t nr, std::int32_t klasse, float VEM) {
    if (!Voer(normen, voer_sm, nr, "CH4_Sm_Ex")) return 0;
    // The classes share one slope and differ in intercept and bounds. A converted value of 950
    // gives 20.219, 19.319 and 18.019 for classes 1 to 3.
    const X vem = Begrens(ConverteerVemTerug(VEM), 807, 1063);
    switch (klasse) {
        case 1: return static_cast<float>(Begrens(67.51L - 0.04978L * vem, 12.213L, 29.513L));
        case 2: return static_cast<float>(Begrens(66.61L - 0.04978L * vem, 11.403L, 28.523L));
        case 3: return static_cast<float>(Begrens(65.31L - 0.04978L * vem, 10.233L, 27.093L));
        default: return 0;
    }
}

float CH4_Kv_Ex(const TNormen& normen, std::int32_t nr, std::int32_t klasse, float DS, float RE) {
    const TVoer* v = Voer(normen, voer_kv, nr, "CH4_Kv");
    // The number is looked up first, so an unknown feed is reported even when the class is invalid
    // too. The class check protects the CH4 index on the next line.
    if (!v || !GeldigeKlasse(klasse)) return 0;
    X m = v->CH4[klasse];
    if (nr == Nummers(normen).VoerNr_Mengvoer) {
        // RE is limited as a product value and only then converted to dry matter. RE 180 at DS 900
        // gives e = 200 and, for class 1, m = 26.75 - 8.28 + 2.44 = 20.91; the return line turns
        // that into 18.82 per product.
        const X e = VeiligDelen(Begrens(RE, 100, 350), DsFractie(DS));
        if (klasse == 1) m = 26.75L - 0.0414L * e + 0.000061L * e * e;
        else if (klasse == 2) m = 26.35L - 0.0407L * e + 0.000059L * e * e;
        else m = 27.36L - 0.0433L * e + 0.000067L * e * e;
    }
    return static_cast<float>(static_cast<X>(DS) * m / 1000);
}

float CH4_Vg(const TNormen& normen, std::int32_t nr, std::int32_t klasse) {
    const TVoer* v = Voer(normen, voer_vg, nr, "CH4_Vg");
    return v ? Ch4VanKlasse(*v, klasse) : 0.0f;
}

float CH4_Nt(const TNormen& normen, std::int32_t nr, std::int32_t klasse) {
    const TVoer* v = Voer(normen, voer_nt, nr, "CH4_Nt");
    return v ? Ch4VanKlasse(*v, klasse) : 0.0f;
}

float CH4_Gk(const TNormen& normen, std::int32_t nr, std::int32_t klasse, float NDF) {
    const TVoer* v = Voer(normen, voer_gk, nr, "CH4_Gk");
    if (!v) return 0;
    if (nr != Nummers(normen).VoerNr_Gk) return Ch4VanKlasse(*v, klasse);
    float mn = 0, mx = 0;
    // The NDF limits come from the shared input ranges, so changing those also changes the methane
    // calculated here.
    GetMinMax_Voer(voer_gk, vw_NDF, mn, mx, normen.MeldLijst());
    // An NDF of 465 is the neutral point, where c is 0. If the range allows 500, c is 1.05, giving
    // 20.55 for classes 1 and 2 and 22.05 for class 3.
    const X c = (Begrens(NDF, mn, mx) - 465) * 0.03L;
    X y = 0;
    if (klasse == 1 || klasse == 2) y = 19.5L + c;
    else if (klasse == 3) y = 21 + c;
    return static_cast<float>(Begrens(y, 15, 29));
}

float CH4_Sm(const TNormen& normen, std::int32_t nr, std::int32_t klasse, float NDF, float ZET) {
    if (!Voer(normen, voer_sm, nr, "CH4_Sm") || !GeldigeKlasse(klasse)) return 0;
    float ndfMin = 0, ndfMax = 0, zetMin = 0, zetMax = 0;
    GetMinMax_Voer(voer_sm, vw_NDF, ndfMin, ndfMax, normen.MeldLijst());
    GetMinMax_Voer(voer_sm, vw_ZET, zetMin, zetMax, normen.MeldLijst());
    const X n = Begrens(NDF, ndfMin, ndfMax), z = Begrens(ZET, zetMin, zetMax);
    static constexpr X k[] = {18.4L, 17.5L, 16.2L};
    const X kk = k[klasse - 1];
    // Two estimates, one rising with NDF and one falling with ZET, are averaged; at NDF 374 and
    // ZET 385 both equal the class constant. Within the ranges, class 2 with NDF 394 and ZET 365
    // gives 19.16 and 18.48, so 18.82.
    const X a = (n - 374) * 0.083L + kk;
    const X b = kk - (z - 385) * 0.049L;
    return static_cast<float>((a + b) / 2);
}

float CH4_Kv(const TNormen& normen, std::int32_t nr, std::int32_t klasse, float DS) {
    const TVoer* v = Voer(normen, voer_kv, nr, "CH4_Kv");
    // The stored value is per kg dry matter and the result per kg product: 20 at DS 900 gives 18.
    return v ? static_cast<float>(static_cast<X>(DS) * Ch4VanKlasse(*v, klasse) / 1000) : 0.0f;
}

float CH4_Mp(const TNormen& normen, std::int32_t nr, std::int32_t klasse, float DS) {
    const TVoer* v = Voer(normen, voer_mp, nr, "CH4_Mp");
    return v ? static_cast<float>(static_cast<X>(DS) * Ch4VanKlasse(*v, klasse) / 1000) : 0.0f;
}

// --- footprint ------------------------------------------------------------------------------

void CO2_Vg(const TNormen& normen, std::int32_t nr, bool aankoop, bool overig, float DS, float pcVeenKust,
            float pcVeenHoog, float pcMoerKust, float pcMoerHoog, TVoerCO2& co2) {
    Nul(co2);
    const TVoer* v = Voer(normen, voer_vg, nr, "CO2_Vg");
    // Either flag brings in the feed's own footprint, but only a purchase adds transport. With
    // neither flag the result stays zero.
    if (v && (aankoop || overig)) {
        VulDelen(co2, v->CFP_bio, v->CFP_fos, v->CFP_luc,
                 VeenOxidatie(*v, pcVeenKust, pcVeenHoog, pcMoerKust, pcMoerHoog));
        if (aankoop) RuwvoerTransport(normen, DS, co2);
    }
    Totaal(co2);
}

void CO2_Gk(const TNormen& normen, std::int32_t nr, bool aankoop, bool overig, float DS, float pcVeenKust,
            float pcVeenHoog, float pcMoerKust, float pcMoerHoog, TVoerCO2& co2) {
    Nul(co2);
    const TVoer* v = Voer(normen, voer_gk, nr, "CO2_Gk");
    if (v && (aankoop || overig)) {
        const auto& vn = Nummers(normen);
        // Grass grown on the farm's own peat: its peat oxidation follows the farm's soils.
        const bool eigenGras = nr == vn.VoerNr_Graskuil || nr == vn.VoerNr_Grashooi || nr == vn.VoerNr_Grasvezel;
        // Other products in this group take the peat figure stored with the feed, and the four
        // soil shares are then ignored.
        VulDelen(co2, v->CFP_bio, v->CFP_fos, v->CFP_luc,
                 eigenGras ? VeenOxidatie(*v, pcVeenKust, pcVeenHoog, pcMoerKust, pcMoerHoog)
                           : static_cast<X>(v->CFP_vox));
        if (aankoop) RuwvoerTransport(normen, DS, co2);
    }
    Totaal(co2);
}

void CO2_Sm(const TNormen& normen, std::int32_t nr, bool aankoop, bool overig, float DS, TVoerCO2& co2) {
    Nul(co2);
    const TVoer* v = Voer(normen, voer_sm, nr, "CO2_Sm");
    if (v && (aankoop || overig)) {
        VulDelen(co2, v->CFP_bio, v->CFP_fos, v->CFP_luc, v->CFP_vox);
        if (aankoop) RuwvoerTransport(normen, DS, co2);
    }
    Totaal(co2);
}

void CO2_Nt(const TNormen& normen, std::int32_t nr, bool aankoop, bool overig, float DS, TVoerCO2& co2) {
    Nul(co2);
    const TVoer* v = Voer(normen, voer_nt, nr, "CO2_Nt");
    if (v && (aankoop || overig)) {
        const X ds = DsFractie(DS);
        // This footprint is per kg dry matter. Inbound transport is stored per product, so it is
        // divided by ds before it joins the fossil part.
        VulDelen(co2, v->CFP_bio, static_cast<X>(v->CFP_fos) + VeiligDelen(v->CFP_tra_inb, ds), v->CFP_luc,
                 v->CFP_vox);
        if (aankoop) {
            auto t = Transport(normen, Ghg(normen).Afstand_Nt);
            // Parts that are still negative after adding transport are raised to 0; this happens
            // only for purchased feed.
            for (int i = 1; i <= 4; ++i) co2[i] = static_cast<float>(NietNegatief(co2[i] + VeiligDelen(t[i], ds)));
        }
    }
    Totaal(co2);
}

void CO2_Mp(const TNormen& normen, std::int32_t nr, bool aankoop, bool overig, float DS, TVoerCO2& co2) {
    Nul(co2);
    const TVoer* v = Voer(normen, voer_mp, nr, "CO2_Mp");
    if (v && (aankoop || overig)) {
        const X ds = DsFractie(DS);
        // Unlike the CO2_Nt result, this one is per kg product: the stored parts are scaled by ds,
        // while inbound transport and processing are added as they are. A fossil value of 1000 at
        // DS 950 with 20 and 100 for those two gives 1070.
        VulDelen(co2, ds * v->CFP_bio, ds * v->CFP_fos + v->CFP_tra_inb + v->CFP_verwerk, ds * v->CFP_luc,
                 ds * v->CFP_vox);
        if (aankoop) {
            auto t = Transport(normen, Ghg(normen).Afstand_Mp);
            for (int i = 1; i <= 4; ++i) co2[i] = static_cast<float>(NietNegatief(co2[i] + t[i]));
        }
    }
    Totaal(co2);
}

void CO2_Kv(const TNormen& normen, std::int32_t nr, bool aankoop, bool overig, float DS, float RE, float dosis1,
            float dosis2, TVoerCO2& co2) {
    Nul(co2);
    const TVoer* v = Voer(normen, voer_kv, nr, "CO2_Kv");
    if (v && (aankoop || overig)) {
        const auto& ghg = Ghg(normen);
        if (nr == Nummers(normen).VoerNr_Mengvoer) {
            // Compound feed: the parts follow its crude protein; processing (13) and transport
            // (56) are part of the fossil figure.
            const X re = RE;
            // This branch uses neither DS nor the feed's stored footprint, and purchase or other
            // use makes no difference to it.
            co2[1] = RondAf(Kromme(re, 143, 29.2L, 222, 22.9L, 278, 9.1L), 1);
            co2[2] = RondAf(Kromme(re, 143, 422.1L, 222, 472.8L, 278, 580.3L), 1);
            co2[3] = RondAf(Kromme(re, 143, 92.1L, 222, 292.7L, 278, 411.1L), 1);
            co2[4] = RondAf(Kromme(re, 143, 63, 222, 59.5L, 278, 44.1L), 1);
            // Added after rounding, on top of the curve value: at an RE of 143 or less the fossil
            // part is 422.1 + 69 = 491.1.
            co2[2] = static_cast<float>(static_cast<X>(co2[2]) + 13 + 56);
        } else {
            const X ds = DsFractie(DS);
            VulDelen(co2, ds * v->CFP_bio, ds * v->CFP_fos + v->CFP_tra_inb, ds * v->CFP_luc, ds * v->CFP_vox);
            const TNorm_GHG& malen = ghg.GetNormGHG_Ene("KV", "MALEN");
            Arr<X, 1, 4> t{};
            // Grinding is charged whether or not the feed was bought; t stays zero for feed that
            // was not, so one loop serves both cases.
            if (aankoop) t = Transport(normen, ghg.Afstand_Kv);
            for (int i = 1; i <= 4; ++i)
                co2[i] = static_cast<float>(NietNegatief(co2[i] + static_cast<X>(malen.EF_CO2[i]) + t[i]));
        }
        // Additives are added after either branch and after negative parts were raised to 0. A
        // dose of 500 with a factor of 40 adds 20; a dose of 0 or less adds nothing.
        if (dosis1 > 0) {
            const TNorm_GHG& a = ghg.GetNormGHG_Aan("KV", "SILVAIR");
            for (int i = 1; i <= 4; ++i)
                co2[i] = static_cast<float>(co2[i] + static_cast<X>(dosis1) / 1000 * a.EF_CO2[i]);
        }
        if (dosis2 > 0) {
            const TNorm_GHG& a = ghg.GetNormGHG_Aan("KV", "BOVAER10");
            for (int i = 1; i <= 4; ++i)
                co2[i] = static_cast<float>(co2[i] + static_cast<X>(dosis2) / 1000 * a.EF_CO2[i] * 10);
        }
    }
    Totaal(co2);
}

// Splits the total footprint given for a batch into a fossil and a land-use text. Each early
// return leaves the batch's existing texts untouched, so the four fields are written together or
// not at all.
void BerekenCFP_KvPartij(const TNormen& normen, RecVoorraadPartij& partij) {
    if (partij.Omschr.empty() || partij.CO2ex.empty()) return;
    const TNormen_Voer& voer = normen.Normen_Voer();
    if (!voer.IsVoer_SpecCFP(partij.Voercod)) return;
    const X t = TekstNaarGetal(partij.CO2ex);
    // Written as a negation so that a NaN is turned away as well as zero and negative totals.
    if (!(t > 0)) return;
    X s = 0;  // land-use share of the footprint
    // The extra test for a positive number keeps a batch with number 0 out of this branch even if
    // the store's compound feed number is 0 as well.
    if (partij.SoortNr == Nummers(normen).VoerNr_Mengvoer && partij.SoortNr > 0) {
        const X r = TekstNaarGetal(partij.RE);
        // Total and land use follow RE along the same breakpoints and join up at each of them: at
        // 272 the third segment reaches 1504.8 + 50 * 12.736 = 2141.6. At RE 222 the share is
        // 928.6 / 1504.8 = 0.617, so a total of 1000 splits into 617.1 land use and 382.9 fossil.
        const X totaal = r <= 141   ? 822.3L
                         : r <= 222 ? 822.3L + (r - 141) * (1504.8L - 822.3L) / 81
                         : r <= 272 ? 1504.8L + (r - 222) * 12.736L
                                    : 2141.6L;
        const X luc = r <= 141   ? 255.9L
                      : r <= 222 ? 255.9L + (r - 141) * (928.6L - 255.9L) / 81
                      : r <= 272 ? 928.6L + (r - 222) * 10.848L
                                 : 1471.0L;
        s = luc / totaal;
    } else {
        const auto& lijst = voer.LstKv;
        // A number that is no concentrate of this store gives no share to split by.
        if (!GeldigNr(partij.SoortNr, lijst.size())) return;
        const TVoer& v = lijst[static_cast<std::size_t>(partij.SoortNr - 1)];
        // Stored parts of 20, 500, 300 and 30 give a land-use share of 300 / 850, about 0.353.
        s = VeiligDelen(v.CFP_luc, static_cast<X>(v.CFP_bio) + v.CFP_fos + v.CFP_luc + v.CFP_vox);
    }
    // Biogenic and peat parts are set to zero because the whole total is divided between the other
    // two. Those are rounded separately, so their sum can differ slightly from the total given.
    partij.CO2b = "0";
    partij.CO2f = FormatFloat("0.0", t * (1 - s));
    partij.CO2l = FormatFloat("0.0", t * s);
    partij.CO2v = "0";
}

}  // namespace tolvane

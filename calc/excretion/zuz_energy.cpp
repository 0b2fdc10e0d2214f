#include "calc/excretion/zuz_internal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>

#include "model/error.h"
#include "model/process_state.h"
#include "norms/parameters.h"

namespace tolvane {

namespace {

// VEM per animal per day in each month of age (heifers 13..28, calves 1..12) or of pregnancy.
constexpr std::int32_t kPinkBasis[] = {6230, 6538, 6814, 7047, 7237, 7373, 7448, 7457,
                                       7398, 7265, 7061, 6787, 6611, 6169, 6178, 6186};
constexpr std::int32_t kPinkWeide[] = {614, 644, 671, 695, 716, 741, 769, 800,
                                       825, 838, 846, 869, 923, 1027, 1027, 1027};
constexpr std::int32_t kPinkDracht[] = {58, 81, 134, 218, 359, 591, 973, 1654, 2724};
constexpr std::int32_t kKalfBasis[] = {1586, 2084, 2565, 2991, 3350, 3621, 4021, 4416, 4804, 5182, 5544, 5897};
constexpr std::int32_t kKalfWeide[] = {152, 193, 246, 294, 339, 383, 424, 461, 494, 524, 554, 584};

// Metabolic weight factor of breed types 1..3.
constexpr single kMetabGewicht[] = {1.0f, 0.843f, 0.675f};

// Fixed requirements of young stock on a dairy farm.
constexpr extended kPinkBasisMK = 2563000, kPinkWeideMK = 799.68L, kPinkDrachtMK = 187460;
constexpr extended kKalfBasisMK = 1333000, kKalfWeideMK = 352.92L;

constexpr extended kMaand = 365.0L / 12;

bool InBibliotheek() { return Verwerkingsmodus() == modus_bibliotheek; }

// Rounded to a whole number (ties to even) within the integer range of the tables.
std::int32_t RondEnergie(extended w) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(Round(w), std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// A monthly table as cumulative points: X days since the table's age 0 (or since conception),
// Y the VEM taken in since the table's start, and the last cumulative value unrounded.
struct TCumulatief {
    std::array<std::int32_t, 17> X{}, Y{};
    std::size_t n = 0;  // points after the start
    single Eind = 0;

    TCumulatief(std::span<const std::int32_t> T, std::int32_t start) : n(T.size()) {
        single cum = 0;
        X[0] = RondEnergie(start * kMaand);
        for (std::size_t k = 1; k <= n; ++k) {
            cum = static_cast<single>(cum + T[k - 1] * kMaand);
            X[k] = RondEnergie((start + static_cast<extended>(k)) * kMaand);
            Y[k] = RondEnergie(cum);
        }
        Eind = cum;
    }
    // Clamped to the first and last point.
    std::int32_t Zoek(std::int32_t x) const {
        if (x <= X[0]) return Y[0];
        if (x < X[n]) return InterpoleerTabel(std::span(X.data(), n + 1), std::span(Y.data(), n + 1), x);
        return Y[n];
    }
    std::int32_t ZoekMaand(single lft) const { return Zoek(RondEnergie(lft * kMaand)); }
};

enum TTabel { tab_pink_basis, tab_pink_weide, tab_dracht, tab_kalf_basis, tab_kalf_weide };

const TCumulatief& Tabel(TTabel tabel) {
    static const TCumulatief kTabellen[] = {{kPinkBasis, 12}, {kPinkWeide, 12}, {kPinkDracht, 0}, {kKalfBasis, 0},
                                            {kKalfWeide, 0}};
    return kTabellen[tabel];
}

single NietNegatief(extended w) { return w < 0 ? 0 : static_cast<single>(w); }

// A weight of the standard breed scaled to the herd's breed and the plan's weight parameter.
single Gewicht(const TReken_ZUZ& zuz, extended kg) {
    return static_cast<single>(kg * FactorGewicht_Type(zuz.RasType()) * zuz.FactorParamGewicht());
}

}  // namespace

// --- weights ---------------------------------------------------------------------------------

std::int32_t TReken_ZUZ::RasType() const {
    const std::string& code = Invoer().VeerasCode;
    const char c = code.empty() ? '\0' : code[0];
    return c == 'G' || c == 'M' || c == 'K' ? Invoer().IndexType() : 0;
}

float TReken_ZUZ::FactorParamGewicht() const {
    const RecParam_Gewicht& p = Invoer().Param_Gewicht;
    if (!p.jnOpg) return 1.0f;
    // A factor of 0 or below makes weights of 0 or less and the 0.75 power undefined.
    if (!(p.Factor > 0))
        throw EFout("Reken_ZUZ - Param_Gewicht.Factor moet groter dan 0 zijn: " + FormatGetal(p.Factor));
    return p.Factor;
}

float TReken_ZUZ::FactorMetabGewicht() const {
    const std::int32_t ras = RasType();
    if (ras < 1 || ras > 3) return 1.0f;
    if (InBibliotheek() || (!Invoer().Param_Gewicht.jnOpg && ActiefEvaluatieNr() < 1)) return kMetabGewicht[ras - 1];
    const extended x = extended{FactorGewicht_Type(ras)} * FactorParamGewicht();
    return static_cast<single>(std::pow(x, 0.75L));
}

float TReken_ZUZ::GewichtVolwassen() const { return Gewicht(*this, 675); }
float TReken_ZUZ::GewichtAfkalven() const { return Gewicht(*this, 572); }
float TReken_ZUZ::GewichtJaarling() const { return Gewicht(*this, 330); }
float TReken_ZUZ::GewichtGeboorte() const { return Gewicht(*this, 44); }

// --- cows ------------------------------------------------------------------------------------

float TReken_ZUZ::kVemMelk() const {
    return static_cast<single>(extended{Invoer().FPCM_pLacDag()} * 390 * DagenLactatie() / 1000);
}

float TReken_ZUZ::kVemOnderhoudLac() const {
    return static_cast<single>(std::pow(extended{GewichtVolwassen()}, 0.75L) * 618.2L * DagenLactatie() * 33 / 391 /
                               1000);
}

float TReken_ZUZ::kVemToeslagLac1() const { return static_cast<single>(FactorMetabGewicht() * 69.0768L); }
float TReken_ZUZ::kVemToeslagLac2() const { return static_cast<single>(FactorMetabGewicht() * 116.77342L); }

float TReken_ZUZ::kVemOnderhoudDrg() const {
    return static_cast<single>(std::pow(extended{GewichtVolwassen()}, 0.75L) * 614 * DagenDroogstand() * 31.5L / 391 /
                               1000);
}

float TReken_ZUZ::kVemToeslagDrg() const { return static_cast<single>(FactorMetabGewicht() * 95.7168L); }

float TReken_ZUZ::kVemBeweiding() const {
    const TRekenInvoer& in = Invoer();
    const extended l = DagenLactatie(), d = DagenDroogstand();
    const extended g = l / (l + d), h = d / (l + d);
    const extended dagen = g * 0.419L * in.WeidMk_B.Dgn + g * 0.56L * in.WeidMk_O.Dgn + g * 0.419L * in.CombiMk_B.Dgn +
                           g * 0.419L * in.CombiMk_O.Dgn + h * 0.56L * in.WeidDk_O.Dgn;
    return static_cast<single>(FactorMetabGewicht() * dagen);
}

float TReken_ZUZ::kVemBehoefteKoeLac() const {
    const TRekenInvoer& in = Invoer();
    if (!(in.nKoe > 0)) return 0;
    const extended lactatie = extended{kVemMelk()} + kVemOnderhoudLac() + kVemToeslagLac1() + kVemToeslagLac2();
    return static_cast<single>(lactatie * in.JaarFactorMonitor() +
                               extended{FactorVemBehoefteB()} * kVemBeweiding() * 1.02L / 1.055L);
}

float TReken_ZUZ::kVemBehoefteKoeDrg() const {
    if (!(Invoer().nKoe > 0)) return 0;
    return static_cast<single>(extended{kVemOnderhoudDrg()} + kVemToeslagDrg());
}

// --- young stock -----------------------------------------------------------------------------

float TReken_ZUZ::JaargemiddeldePink(bool weide, float lftAan, float lftAfv) {
    const TCumulatief& t = Tabel(weide ? tab_pink_weide : tab_pink_basis);
    const extended a = lftAan <= 12 ? 0 : t.ZoekMaand(lftAan);
    const extended b = t.ZoekMaand(lftAfv);
    return NietNegatief(VeiligDelen(b - a, (extended{lftAfv} - std::max(lftAan, 12.0f)) / 12));
}

float TReken_ZUZ::JaargemiddeldeKalf(bool weide, float lftAan, float lftAfv) {
    const TCumulatief& t = Tabel(weide ? tab_kalf_weide : tab_kalf_basis);
    const extended a = t.ZoekMaand(lftAan);
    const extended b = lftAfv < 12 ? static_cast<extended>(t.ZoekMaand(lftAfv)) : extended{t.Eind};
    return NietNegatief(VeiligDelen(b - a, (std::min(extended{lftAfv}, 12.0L) - lftAan) / 12));
}

float TReken_ZUZ::DrachtCumulatief(std::int32_t dagen) { return static_cast<single>(Tabel(tab_dracht).Zoek(dagen)); }

float TReken_ZUZ::AantalDagenPiDracht() const {
    const TRekenInvoer& in = Invoer();
    extended maanden = 9;
    if (in.TypeZUZ == "JV") {
        if (in.LftJvAfv <= 15) {
            maanden = 0;
        } else {
            const extended afkalven = std::max(extended{in.LftJvAfv} + 1, 24.0L);
            maanden = std::clamp(in.LftJvAfv - (afkalven - 9), 0.0L, 9.0L);
        }
    }
    return static_cast<single>(maanden * 365 / 12);
}

float TReken_ZUZ::VemBehoeftePinkBasis() const {
    const TRekenInvoer& in = Invoer();
    extended vem = 0;
    if (in.TypeZUZ == "MK") vem = kPinkBasisMK;
    else if (in.TypeZUZ == "JV" && in.LftJvAfv > 12) vem = JaargemiddeldePink(false, in.LftJvAan, in.LftJvAfv);
    return static_cast<single>(vem * FactorMetabGewicht() * in.JaarFactorMonitor() * FactorVemBehoefteA());
}

float TReken_ZUZ::VemBehoeftePinkWeide() const {
    const TRekenInvoer& in = Invoer();
    extended vem = 0;
    if (in.TypeZUZ == "MK") vem = in.WeidPi_Dgn() * kPinkWeideMK;
    else if (in.TypeZUZ == "JV" && in.LftJvAfv > 12)
        vem = in.WeidPi_Dgn() * extended{JaargemiddeldePink(true, in.LftJvAan, in.LftJvAfv)} / 365;
    return static_cast<single>(vem * FactorMetabGewicht() * FactorVemBehoefteB());
}

float TReken_ZUZ::VemBehoeftePinkDracht() const {
    const TRekenInvoer& in = Invoer();
    extended vem = 0;
    if (in.TypeZUZ == "MK") {
        vem = kPinkDrachtMK;
    } else if (in.TypeZUZ == "JV" && in.LftJvAfv > 12) {
        // A pregnancy of four months or less adds nothing worth counting.
        const std::int32_t n = RondEnergie(AantalDagenPiDracht());
        if (n > 120) vem = NietNegatief(extended{DrachtCumulatief(n)} * 0.91L);
    }
    return static_cast<single>(vem * FactorMetabGewicht() * in.JaarFactorMonitor() * FactorVemBehoefteB());
}

float TReken_ZUZ::VemBehoefteKalfBasis() const {
    const TRekenInvoer& in = Invoer();
    extended vem = 0;
    if (in.TypeZUZ == "MK") vem = kKalfBasisMK;
    else if (in.TypeZUZ == "JV" && in.LftJvAan < 12) vem = JaargemiddeldeKalf(false, in.LftJvAan, in.LftJvAfv);
    return static_cast<single>(vem * FactorMetabGewicht() * in.JaarFactorMonitor() * FactorVemBehoefteA());
}

float TReken_ZUZ::VemBehoefteKalfWeide() const {
    const TRekenInvoer& in = Invoer();
    extended vem = 0;
    if (in.TypeZUZ == "MK") vem = in.WeidKa_Dgn() * kKalfWeideMK;
    else if (in.TypeZUZ == "JV" && in.LftJvAan < 12)
        vem = in.WeidKa_Dgn() * extended{JaargemiddeldeKalf(true, in.LftJvAan, in.LftJvAfv)} / 365;
    return static_cast<single>(vem * FactorMetabGewicht() * FactorVemBehoefteB());
}

float TReken_ZUZ::VemBehoeftePinkBasisDag() const { return static_cast<single>(VemBehoeftePinkBasis() / 365.0L); }
float TReken_ZUZ::VemBehoeftePinkDrachtDag() const { return static_cast<single>(VemBehoeftePinkDracht() / 365.0L); }
float TReken_ZUZ::VemBehoefteKalfBasisDag() const { return static_cast<single>(VemBehoefteKalfBasis() / 365.0L); }
float TReken_ZUZ::VemBehoeftePinkWeideDag() const {
    return static_cast<single>(VeiligDelen(VemBehoeftePinkWeide(), Invoer().WeidPi_Dgn()));
}
float TReken_ZUZ::VemBehoefteKalfWeideDag() const {
    return static_cast<single>(VeiligDelen(VemBehoefteKalfWeide(), Invoer().WeidKa_Dgn()));
}

float TReken_ZUZ::kVemBehoeftePink() const {
    return static_cast<single>((extended{VemBehoeftePinkBasis()} + VemBehoeftePinkWeide() + VemBehoeftePinkDracht()) /
                               1000);
}

float TReken_ZUZ::kVemBehoefteKalf() const {
    return static_cast<single>((extended{VemBehoefteKalfBasis()} + VemBehoefteKalfWeide()) / 1000);
}

// --- herd ------------------------------------------------------------------------------------

float TReken_ZUZ::kVemBehoefteMelkvee() const {
    const TRekenInvoer& in = Invoer();
    const auto pc = [&](std::int32_t soort) { return extended{VemBehoefte_Pc(in.Param_VemBeh, soort)} / 100; };
    const extended koe = extended{kVemBehoefteKoeLac()} * pc(1) + extended{kVemBehoefteKoeDrg()} * pc(2);
    return static_cast<single>(in.nKoe * koe + in.nPink * extended{kVemBehoeftePink()} * pc(3) +
                               in.nKalf * extended{kVemBehoefteKalf()} * pc(4));
}

float TReken_ZUZ::kVemBehoefteRest() const {
    // Kept as the roughage intake that reads it is: it reads nothing that intake does not.
    return Onthoud(EnkelePlek(&TZUZGeheugen::TTabel::kVemBehoefteRest), [&]() -> float {
        const TRekenInvoer& in = Invoer();
        // The plan's own requirement without its gap leaves nothing to derive.
        if (in.Param_VemBeh.jnOpg && !in.Param_VemBeh.VEMgat) return 0;
        // The dairy cattle's part of the net use, in kVEM after feeding losses.
        const extended nt = extended{VoorraadMelkvee("NT", "VEM")} / 1000 * RestFr_Voeren("NT");
        const extended kv = extended{VoorraadMelkvee("KV", "VEM")} / 1000 * RestFr_Voeren("KV");
        const extended mp = extended{VoorraadMelkvee("MP", "VEM")} / 1000 * RestFr_Voeren("KV");
        extended rest = kVemBehoefteMelkvee();
        // With the plan's own grass intake the grazed grass is known and taken off too.
        if (in.Param_Gras.jnOpg && !in.Param_Gras.VEMgat)
            rest -= (extended{VemVersgras_Mk()} * Formule_OpnameDsGras_Mlk(sys_totaal) +
                     extended{VemVersgras_Drg()} * Formule_OpnameDsGras_Drg(sys_totaal) +
                     extended{VemVersgras_Pi()} * Formule_OpnameDsGras_Pi(sys_totaal) +
                     extended{VemVersgras_Ka()} * Formule_OpnameDsGras_Ka(sys_totaal)) /
                    1000;
        return NietNegatief(rest - nt - kv - mp);
    });
}

}  // namespace tolvane

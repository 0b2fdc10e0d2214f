// Key figures of the dairy ration and of the farm's feed supply: feed efficiency, the ration's
// contents and composition, the protein the farm grew itself, self-sufficiency in feed.

#include <algorithm>

#include "calc/greenhouse/bec.h"
#include "calc/phosphate/bep.h"
#include "calc/driver/driver_internal.h"
#include "calc/excretion/zuz.h"
#include "model/code_tables.h"
#include "model/numbers.h"
#include "norms/parameters.h"

namespace tolvane {

namespace {

// The five stock records of a feed group and the fractions of bought protein in them.
struct TVoorraadGroep {
    // Pointers to members, so that EiwitGroep can treat seven feed groups with one piece of code.
    // They hold no data; the input object is supplied at each use.
    RecVoorraadTotaal TRekenInvoer::*Begin, TRekenInvoer::*VerkoopBegin, TRekenInvoer::*Aanleg,
        TRekenInvoer::*VerkoopAanleg, TRekenInvoer::*Eind;
    // The fractions are methods of the input, called only when the year needs them.
    float (TRekenInvoer::*FracBegin)() const;
    float (TRekenInvoer::*FracAanleg)() const;
    float (TRekenInvoer::*FracEind)() const;
};

// Pastes the group's suffix onto eight member names. The order must follow the struct's fields,
// because several of them have the same type and a swap would compile without complaint.
#define TOLVANE_GROEP(x)                                                                                     \
    TVoorraadGroep {                                                                                          \
        &TRekenInvoer::VoorraadBegin##x, &TRekenInvoer::VerkoopBegin##x, &TRekenInvoer::VoorraadAanleg##x,    \
            &TRekenInvoer::VerkoopAanleg##x, &TRekenInvoer::VoorraadEind##x, &TRekenInvoer::FracAkEiwit_Begin##x, \
            &TRekenInvoer::FracAkEiwit_Aanleg##x, &TRekenInvoer::FracAkEiwit_Eind##x                           \
    }
// Indexed as EiwitGroep's groups 2..8.
const TVoorraadGroep kRantsoenGroepen[] = {TOLVANE_GROEP(Gk), TOLVANE_GROEP(Sm), TOLVANE_GROEP(NtRv), TOLVANE_GROEP(NtBp),
                                   TOLVANE_GROEP(Nt), TOLVANE_GROEP(Kv), TOLVANE_GROEP(Mp)};
#undef TOLVANE_GROEP

// From 2021 on each stock counts with the bought fraction of its own moment; before, all five
// with the fraction of what was laid in.
constexpr std::int32_t kEersteJaarEigenFracties = 2021;

// Amount of N in a stock, its quantity times its content, without any conversion of units.
extended Kg(const RecVoorraadTotaal& r) { return extended{r.Hoev} * r.N; }

// Milk fed to calves as N (g): protein percent of the milk over 6.38.
extended MelkVoerenN(const TRekenInvoer& in) { return extended{in.Melk_Voeren.KgMelk} * in.Melk_Voeren.PcEiwit * 10 / 6.38L; }

// A share of the ration rounded as the tables show it.
float Heel(extended w) { return static_cast<float>(Round(w)); }

// Passing 1 as the number of animals treats the farm's total milk as that of one animal, which
// gives the corrected milk of the whole farm.
extended FPCM(const TRekenInvoer& in) { return FPCMPerDier(1, in.KgMelkTotaal(), in.PcVet(), in.PcEiwit()); }

// Rows 1 to 5 of both composition tables. The order must match the kVelden lists there, or the
// farm would be set beside the wrong reference feed.
const char* const kSamenstCodes[] = {"VG", "GK", "SM", "NT_RV", "NT_BP"};

}  // namespace

// Gives the N used from one feed group and the part of it that was bought. Group 1 is fresh grass,
// groups 2 to 8 are stocks; for another group both stay 0. The results overwrite what the caller
// passed in.
void TReken::EiwitGroep(int aGroep, extended& aGebruikt, extended& aGekocht) {
    const TRekenInvoer& in = Ctx().Invoer;
    aGebruikt = aGekocht = 0;
    if (aGroep == 1) {
        aGebruikt = ZUZ().VoeropnameMelkvee_Jaar("VG", "N");
        // The division by 1000 occurs only in this group, so its amounts should not be added to
        // those of the stock groups without checking units.
        aGekocht = extended{in.Aanvoer_Vg.Hoev} / 1000 * in.Aanvoer_Vg.N;
        return;
    }
    if (aGroep < 2 || aGroep > 8) return;
    const TVoorraadGroep& g = kRantsoenGroepen[aGroep - 2];
    const extended begin = Kg(in.*g.Begin), verkBegin = Kg(in.*g.VerkoopBegin), aanleg = Kg(in.*g.Aanleg),
                   verkAanleg = Kg(in.*g.VerkoopAanleg), eind = Kg(in.*g.Eind);
    // Before 2021 this fraction also serves the opening and closing stock, so the bought part is
    // then simply the stock use times this fraction.
    const extended fAanleg = (in.*g.FracAanleg)();
    const bool eigen = in.Jaartal >= kEersteJaarEigenFracties;
    const extended fBegin = eigen ? (in.*g.FracBegin)() : fAanleg;
    const extended fEind = eigen ? (in.*g.FracEind)() : fAanleg;
    // Stock balance: opening 100 less 10 sold, plus 500 laid in less 50 sold, less 140 left, gives
    // 400 used.
    aGebruikt = begin - verkBegin + aanleg - verkAanleg - eind;
    // The same balance with each term weighted. With fractions 0.2, 0.1 and 0.1 the example above
    // gives 18 + 45 - 14 = 49 bought, which GetRantsoenEigenEiw turns into 88 percent home-grown.
    aGekocht = (begin - verkBegin) * fBegin + (aanleg - verkAanleg) * fAanleg - eind * fEind;
    // Milk fed is home-grown protein of the milk products.
    if (aGroep == 8) aGebruikt += MelkVoerenN(in);
}

float TReken::GetVoerMelkEff(char aBedrijf, int aIndex) {
    if (aBedrijf == 'R') {
        if (aIndex == 1) return RefR("voereff_melk");
        if (aIndex == 2) return RefR("voereff_fpcm");
        return 0;
    }
    if (aBedrijf != 'B') return 0;
    const TRekenInvoer& in = Ctx().Invoer;
    const TReken_ZUZ& z = ZUZ();
    const extended ds = z.Voeding_Opname_Ds("TOT");
    // VEM per kg times kg dry matter, over 1000 for kVEM: 960 on 800000 kg gives 768000.
    const extended kvem = extended{z.Voeding_Gehalte_VEM("TOT")} * ds / 1000;
    switch (aIndex) {
        case 1: return static_cast<float>(VeiligDelen(in.KgMelkTotaal(), ds));
        case 2: return static_cast<float>(VeiligDelen(FPCM(in), ds));
        case 3: return static_cast<float>(VeiligDelen(FPCM(in), kvem));
        // The inverse of row 3, in VEM per kg corrected milk: 1.2 kg per kVEM corresponds to about
        // 833.
        case 4: return static_cast<float>(VeiligDelen(kvem * 1000, FPCM(in)));
        default: return 0;
    }
}

float TReken::GetRantsoenKenmerk(char aBedrijf, int aIndex) {
    static const char* const kVelden[] = {"rantsoen_re",     "rantsoen_p",   "rantsoen_vem2", "rantsoen_rekvem2",
                                          "rantsoen_pkvem2", "rantsoen_ch4", "rantsoen_ch4i"};
    if (aIndex < 1 || aIndex > 7) return 0;
    if (aBedrijf == 'R') return RefR(kVelden[aIndex - 1]);
    if (aBedrijf != 'B') return 0;
    const TReken_ZUZ& z = ZUZ();
    switch (aIndex) {
        case 1: return z.Voeding_Gehalte_RE("TOT");
        case 2: return z.Voeding_Gehalte_P("TOT");
        case 3: return z.Voeding_Gehalte_VEM("TOT");
        case 4: return z.Voeding_Verh_RE_KVEM("TOT");
        case 5: return z.Voeding_Verh_P_KVEM("TOT");
        // Rows 6 and 7 leave the switch here and share the methane calculation below.
        default: break;
    }
    const extended ds = z.VoeropnameMelkvee_Jaar("TOT", "DS");
    extended ch4 = BEC().CH4_Pens(ch4pens_melkvee);
    // Row 7 differs from row 6 only by this term.
    if (aIndex == 7) ch4 += BEC().CH4_Pens(ch4pens_reductie);
    // Methane per kg dry matter, scaled by 1000: 15000 on 750000 kg gives 20.
    return static_cast<float>(VeiligDelen(ch4 * 1000, ds));
}

namespace {

// Rows 1..5 rounded, row 6 the rest to 100, so that a column adds up to exactly 100.
template <class Rij>
float Samenstelling(int aIndex, Rij rij) {
    // The callback is only ever asked for rows 1 to 5, so callers may index five-entry lists with
    // it.
    if (aIndex >= 1 && aIndex <= 5) return Heel(rij(aIndex));
    if (aIndex != 6) return 0;
    extended som = 0;
    // The sum takes the rounded rows, so row 6 absorbs their rounding. Rows of 40.4, 30.4, 20.4, 0
    // and 0 count as 90 and leave 10, not 8.8.
    for (int i = 1; i <= 5; ++i) som += Heel(rij(i));
    return static_cast<float>(100 - som);
}

}  // namespace

float TReken::GetRantsoenSamenstDs(char aBedrijf, int aIndex) {
    static const char* const kVelden[] = {"rantsoen_pcds_vg", "rantsoen_pcds_gk", "rantsoen_pcds_sm",
                                          "rantsoen_pcds_rv", "rantsoen_pcds_bp"};
    if (aBedrijf == 'R') return Samenstelling(aIndex, [&](int i) { return RefR(kVelden[i - 1]); });
    if (aBedrijf != 'B') return 0;
    // Row 6 asks the five rows again.
    return Samenstelling(aIndex, [&](int i) {
        // The first index keeps dry matter shares apart from the protein shares in
        // GetRantsoenSamenstRe, which use the same row numbers.
        return Bewaar(geheugen_->bewaard_.Samenstelling[0][i - 1], [&] { return ZUZ().Voeding_Opname_PercDS(kSamenstCodes[i - 1]); });
    });
}

float TReken::GetRantsoenSamenstRe(char aBedrijf, int aIndex) {
    static const char* const kVelden[] = {"rantsoen_pcre_vg", "rantsoen_pcre_gk", "rantsoen_pcre_sm",
                                          "rantsoen_pcre_rv", "rantsoen_pcre_bp"};
    if (aBedrijf == 'R') return Samenstelling(aIndex, [&](int i) { return RefR(kVelden[i - 1]); });
    if (aBedrijf != 'B') return 0;
    return Samenstelling(aIndex, [&](int i) {
        return Bewaar(geheugen_->bewaard_.Samenstelling[1][i - 1], [&] { return ZUZ().Voeding_Opname_PercRE(kSamenstCodes[i - 1]); });
    });
}

// Percentage of the protein used that was not bought, in whole numbers. The reference column is
// only rounded; the farm column is worked out from EiwitGroep.
float TReken::GetRantsoenEigenEiw(char aBedrijf, int aIndex) {
    static const char* const kVelden[] = {"rantsoen_eiweig_vg", "rantsoen_eiweig_gk", "rantsoen_eiweig_sm",
                                          "rantsoen_eiweig_rv", "rantsoen_eiweig_bp", "rantsoen_eiweig_kv"};
    if (aIndex < 1 || aIndex > 6) return 0;
    if (aBedrijf == 'R') return Heel(RefR(kVelden[aIndex - 1]));
    if (aBedrijf != 'B') return 0;
    // Rows 1..5 are groups 1..5; row 6 is concentrates with milk products.
    extended u = 0, a = 0;
    if (aIndex <= 5) {
        EiwitGroep(aIndex, u, a);
    } else {
        // EiwitGroep overwrites its outputs, so the second group needs variables of its own.
        extended u2 = 0, a2 = 0;
        EiwitGroep(7, u, a);
        EiwitGroep(8, u2, a2);
        // The amounts are added before the division. If 900 of 900 was bought in one group and 0
        // of 100 in the other, the row gives 10 percent, where averaging the two percentages would
        // give 50.
        u += u2, a += a2;
    }
    // A stock balance can come out at 0 or below, and a share of it would have no meaning.
    if (!(u > 0)) return 0;
    // Because each stock has its own fraction, the bought part can fall outside 0 to the amount
    // used; the clamp keeps the row within 0 to 100.
    return Heel((1 - std::clamp<extended>(a / u, 0, 1)) * 100);
}

namespace {

// Intake of a feed group by dairy cattle and other grazers together, in a content.
extended Opname(const TReken_ZUZ& z, const char* voer, const char* soort) {
    return extended{z.VoeropnameMelkvee_Jaar(voer, soort)} + z.VoeropnameOvGraas_Jaar(voer, soort);
}

}  // namespace

// Home-grown feed as a percentage of the feed needed, in N, P or VEM for rows 1 to 3.
float TReken::GetVoedervoorziening(int aIndex) {
    static const char* const kSoort[] = {"N", "P", "VEM"};
    if (aIndex < 1 || aIndex > 3) return 0;
    const TBEPVelden& v = BEP().Velden();
    const TReken_ZUZ& z = ZUZ();
    const char* soort = kSoort[aIndex - 1];
    // The row number also indexes the crop arrays, so their order from 1 must be that of kSoort.
    const extended eigen = extended{v.TeeltGewas_Vg_Rants[aIndex]} + v.TeeltGewas_Gk_Rants[aIndex] +
                           v.TeeltGewas_Sm_Rants[aIndex] + BEP().AkkerbouwOogstVeevoer(soort, "RANTSOEN", 0);
    // Fractions left after feeding losses. Dividing intake by them gives what had to be supplied:
    // 95 eaten at 0.95 needs 100.
    const extended rv = RestFr_Voeren("RV"), nt = RestFr_Voeren("NT"), kv = RestFr_Voeren("KV");
    // Fresh grass counts without losses, and milk products share the fraction of concentrates, as
    // in GetEiwitEigen_Verbr.
    const extended nodig = Opname(z, "VG", soort) + (Opname(z, "GK", soort) + Opname(z, "SM", soort)) / rv +
                           Opname(z, "NT", soort) / nt + Opname(z, "KV", soort) / kv + Opname(z, "MP", soort) / kv;
    // Only the lower side is limited; a farm that grows more than it needs comes out above 100.
    return static_cast<float>(std::max<extended>(VeiligDelen(eigen, nodig) * 100, 0));
}

// Bought N (row 1) or P (row 2) per kg of milk produced.
float TReken::GetVoeraankoop(int aIndex) {
    if (aIndex != 1 && aIndex != 2) return 0;
    const TRekenInvoer& in = Ctx().Invoer;
    const TZUZVelden& z = ZUZ().Velden();
    const bool n = aIndex == 1;
    const auto geh = [n](const auto& r) { return extended{r.Hoev} * (n ? r.N : r.P); };
    // Bought fresh grass and roughage are weighted with the farm's own intake factor; the last
    // three purchases in the sum count in full.
    const extended vg = n ? z.Factor_ZUZopnN_Versgras : z.Factor_ZUZopnP_Versgras;
    const extended rv = n ? z.Factor_ZUZopnN_Ruwvoer : z.Factor_ZUZopnP_Ruwvoer;
    const extended som = geh(in.Aanvoer_Vg) * vg + geh(in.AankoopAanlegGk) * rv + geh(in.AankoopAanlegSm) * rv +
                         geh(in.AankoopAanlegNt) + geh(in.AankoopAanlegKv) + geh(in.AankoopAanlegMp);
    return static_cast<float>(VeiligDelen(som, in.KgMelkTotaal()));
}

float TReken::GetEiwitEigen_Teelt(int aIndex) {
    const TBEPVelden& v = BEP().Velden();
    switch (aIndex) {
        case 0: {
            extended som = 0;
            // Row 0 calls the method again for its own rows, so the total always follows them;
            // rows 1 to 4 do not call back.
            for (int i = 1; i <= 4; ++i) som += GetEiwitEigen_Teelt(i);
            return static_cast<float>(som);
        }
        // Element 1 is the N value, the same order as in GetVoedervoorziening.
        case 1: return v.TeeltGewas_Vg_Rants[1];
        case 2: return v.TeeltGewas_Gk_Rants[1];
        case 3: return v.TeeltGewas_Sm_Rants[1];
        case 4: return BEP().AkkerbouwOogstVeevoer("N", "RANTSOEN", 0);
        default: return 0;
    }
}

float TReken::GetEiwitEigen_Verbr(int aIndex) {
    // Intake plus feeding losses of each group.
    static const struct {
        const char* voer;
        const char* verlies;
    } kRijen[] = {{"GK", "RV"}, {"SM", "RV"}, {"NT", "NT"}, {"KV", "KV"}, {"MP", "KV"}};
    const TReken_ZUZ& z = ZUZ();
    if (aIndex == 0) {
        extended som = 0;
        // As in GetEiwitEigen_Teelt, the total is the sum of the method's own rows.
        for (int i = 1; i <= 6; ++i) som += GetEiwitEigen_Verbr(i);
        return static_cast<float>(som);
    }
    if (aIndex == 1) return static_cast<float>(Opname(z, "VG", "N"));
    if (aIndex < 2 || aIndex > 6) return 0;
    // Row 1, fresh grass, has no losses and no entry in the table, so row 2 is its first.
    const auto& r = kRijen[aIndex - 2];
    return static_cast<float>(Opname(z, r.voer, "N") / RestFr_Voeren(r.verlies));
}

float TReken::GetBedrijf_EiwTeelt(int aIndex) {
    // Both totals are in N. With 12000 grown, 20000 used and 50 ha, the rows give 60 percent, 240
    // per ha and 400 per ha.
    const extended eigen = GetEiwitEigen_Teelt(0), verbruik = GetEiwitEigen_Verbr(0);
    const extended opp = Ctx().Invoer.OppBedrijf();
    switch (aIndex) {
        case 1: return static_cast<float>(VeiligDelen(eigen, verbruik) * 100);
        case 2: return static_cast<float>(VeiligDelen(eigen, opp));
        case 3: return static_cast<float>(VeiligDelen(verbruik, opp));
        default: return 0;
    }
}

}  // namespace tolvane

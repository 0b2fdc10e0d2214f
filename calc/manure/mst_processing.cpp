// The processing steps of the manure flows, in the order the flow calculation runs them:
// primary separation in dairy housing, digestion with co-substrate, mechanical separation of
// slurry and digestate, and stripping of ammonia into acid strip water. Each step reads the
// working records the steps before it left and writes its own parts, the module's fields and
// its table of the report.

#include <algorithm>
#include <array>
#include <iterator>
#include <string>

#include "calc/ammonia/bea.h"
#include "calc/driver/driver.h"
#include "calc/manure/mst_internal.h"
#include "calc/driver/publish.h"
#include "calc/excretion/zuz.h"
#include "input/calc_input.h"
#include "model/code_tables.h"
#include "model/error.h"
#include "model/numbers.h"
#include "model/phosphate.h"

namespace tolvane {

namespace {

using E = extended;

RecMestToed Maal(const RecMestToed& r, E f) {
    const auto m = [&](single x) { return static_cast<single>(E{x} * f); };
    return {m(r.Ton), m(r.kgN), m(r.kgP2O5), m(r.kgTAN), m(r.kgOS), m(r.kgDS)};
}

RecMestToed Plus(const RecMestToed& a, const RecMestToed& b) {
    const auto p = [](single x, single y) { return static_cast<single>(E{x} + y); };
    return {p(a.Ton, b.Ton),     p(a.kgN, b.kgN),   p(a.kgP2O5, b.kgP2O5),
            p(a.kgTAN, b.kgTAN), p(a.kgOS, b.kgOS), p(a.kgDS, b.kgDS)};
}

// Tonnes, N, P2O5, TAN and OS of b taken from a; a keeps its DS.
RecMestToed MinZonderDS(const RecMestToed& a, const RecMestToed& b) {
    const auto m = [](single x, single y) { return static_cast<single>(E{x} - y); };
    return {m(a.Ton, b.Ton), m(a.kgN, b.kgN), m(a.kgP2O5, b.kgP2O5), m(a.kgTAN, b.kgTAN), m(a.kgOS, b.kgOS), a.kgDS};
}

E PcTAN(const RecMestToed& r) { return VeiligDelen(r.kgTAN, r.kgN) * 100; }

// --- primary separation ------------------------------------------------------------------------

// A housing counts in the first class whose text its stall code holds (case-sensitive).
struct TPrimKlasse {
    const char* tekst;
    E urineDrijf;  // urine share that stays in the slurry part
    E mestDun;     // faeces share that goes to the thin part
};
constexpr TPrimKlasse kPrimKlassen[] = {{"HA1_35", 0.65L, 0}, {"HA1_36", 0.11L, 0.12L}, {"HA1_38", 0.11L, 0.12L}};

// Urine or faeces of the housing slurry of dairy cattle; E for the working precision.
struct TDeel {
    E ton = 0, n = 0, p = 0, tan = 0, os = 0, ds = 0;
};

void Voeg(RecMestToed& doel, const TDeel& d, E f) {
    const auto plus = [&](single& x, E y) { x = static_cast<single>(E{x} + y * f); };
    plus(doel.Ton, d.ton), plus(doel.kgN, d.n), plus(doel.kgP2O5, d.p), plus(doel.kgTAN, d.tan);
    plus(doel.kgOS, d.os), plus(doel.kgDS, d.ds);
}

// --- mechanical separation ---------------------------------------------------------------------

// Each kind of slurry a separator takes, with where its input, material, results and check are.
struct TScheidSoort {
    const char* naam;  // as the messages name the kind
    E pcNH3Dun;        // NH3 of the thin fraction, % of N in
    const RecScheiden TRekenInvoer::*invoer;
    const RecMestToed TMestWerk::*mest;  // the working slurry it takes its part of
    RecMestToed TMSTVelden::*gescheid;
    RecEmissieN TMSTVelden::*emDun;
    RecEmissieN TMSTVelden::*emDik;
    TCheckScheiden TRekenUitvoer::*check;
    const single TMSTVelden::*ds;  // DS per tonne
    // OS per N of the slurry in; none: the OS per tonne of the housed livestock's slurry available.
    const single TMSTVelden::*osN;
    // Organic matter lost in storage by the thin and the thick fraction; none loses nothing.
    const single TMSTVelden::*verlOSDun;
    const single TMSTVelden::*verlOSDik;
    bool zonderVerliesMetHA;  // with housing HA35, HA36 or HA38 its fractions lose no N
    bool gehalteOpgegeven;    // takes the N and P2O5 contents as entered with the thick fraction
};
constexpr TScheidSoort kScheidSoorten[] = {
    {"Mestscheiden drijfmest graasdieren", 2.1L, &TRekenInvoer::ScheidenDmGraas, &TMestWerk::DmGraas,
     &TMSTVelden::FGescheidDmGraas, &TMSTVelden::FEmissieFracDun_DmGraas, &TMSTVelden::FEmissieFracDik_DmGraas,
     &TRekenUitvoer::CheckScheidenDmGraas, &TMSTVelden::FDsGehalteDmGraas, &TMSTVelden::FOSN_DmGraas_Scheiden,
     &TMSTVelden::FVerlOS_FracDun_NaOpslag, &TMSTVelden::FVerlOS_FracDik_NaOpslag, true, true},
    {"Mestscheiden drijfmest staldieren", 2.8L, &TRekenInvoer::ScheidenDmStal, &TMestWerk::DmStal,
     &TMSTVelden::FGescheidDmStal, &TMSTVelden::FEmissieFracDun_DmStal, &TMSTVelden::FEmissieFracDik_DmStal,
     &TRekenUitvoer::CheckScheidenDmStal, &TMSTVelden::FDsGehalteDmStal, nullptr, nullptr, nullptr, false, true},
    {"Mestscheiden digestaat", 2.1L, &TRekenInvoer::ScheidenDigest, &TMestWerk::Digestaat,
     &TMSTVelden::FGescheidDigest, &TMSTVelden::FEmissieFracDun_Digest, &TMSTVelden::FEmissieFracDik_Digest,
     &TRekenUitvoer::CheckScheidenDigest, &TMSTVelden::FDsGehalteDigest, &TMSTVelden::FOSN_Digest_NaVergist,
     &TMSTVelden::FVerlOS_DigDun_NaOpslag, &TMSTVelden::FVerlOS_DigDik_NaOpslag, false, false},
};
constexpr E kPcN2ODik = 0.3L, kPcNOxDik = 0.3L, kPcN2Dik = 0.5L;

// Quantity of a fraction from its composition per tonne of material in.
RecMestToed Fractie(const RecMestSamenstelling& f, E q) {
    return {static_cast<single>(q * (E{f.kgDS} + f.kgWater) / 1000),
            static_cast<single>(q * f.kgN),
            static_cast<single>(q * f.kgP2O5),
            static_cast<single>(q * f.kgTAN),
            static_cast<single>(q * f.kgOS),
            static_cast<single>(q * f.kgDS)};
}

// --- the report tables ---------------------------------------------------------------------------

struct TTabelRijen {
    TVeldRij r0, r00, pc;  // "0", "0.00", "0" followed by "%"
};
#define TOLVANE_TABEL(lid) \
    TTabelRijen { TOLVANE_UITVOER(lid, "0"), TOLVANE_UITVOER(lid, "0.00"), TOLVANE_UITVOER(lid, "0'%'") }
constexpr TTabelRijen kVergisten = TOLVANE_TABEL(Mestvergisten);
constexpr TTabelRijen kScheiden = TOLVANE_TABEL(Mestscheiden);
constexpr TTabelRijen kStrippen = TOLVANE_TABEL(Meststrippen);
#undef TOLVANE_TABEL

}  // namespace

// ---------------------------------------------------------------------------------------------
// Primary separation

void TReken_MST::Uitvoeren_PrimairScheiden(TMestWerk& w) {
    v_.FPrimScheidenDm = {};
    w.PrimDrijf = {}, w.PrimDun = {};
    w.PrimDrijf_pcTAN = 0, w.PrimDun_pcTAN = 0;
    const TRekenInvoer& in = Invoer();
    if (!in.jnPrimairScheiden()) return;

    // 1. The weight of each class: the housing slurry of the animals in its housing.
    const TZUZVelden& z = Reken().ZUZ().Velden();
    const std::array<E, 4> dier{0, E{w.MestDier[1]} * z.pcUren_Stal_Melkvee[1] / 100 * in.PcDrijfMk / 100,
                                E{w.MestDier[2]} * z.pcUren_Stal_Melkvee[2] / 100 * in.PcDrijfPi / 100,
                                E{w.MestDier[3]} * z.pcUren_Stal_Melkvee[3] / 100 * in.PcDrijfKa / 100};
    std::array<E, std::size(kPrimKlassen)> gewicht{};
    E totaal = 0;
    for (const RecStal& s : in.Stallen) {
        const E g = E{s.nKoe} * dier[1] + E{s.nPink} * dier[2] + E{s.nKalf} * dier[3];
        totaal += g;
        if (!s.PrimApart) continue;
        for (std::size_t k = 0; k < std::size(kPrimKlassen); ++k)
            if (s.StalCod.find(kPrimKlassen[k].tekst) != std::string::npos) {
                gewicht[k] += g;
                break;
            }
    }

    // 2. The housing slurry of dairy cattle as urine and faeces.
    const TReken_BEA& bea = Reken().BEA();
    const std::array<E, 4> pcDrijf{0, in.PcDrijfMk, in.PcDrijfPi, in.PcDrijfKa};
    E urineN = 0;
    for (int g = 1; g <= 3; ++g) urineN += E{bea.Excretie_MelkveeGroep(g, "TAN", 'S')} * pcDrijf[g] / 100;
    const E frDrijf = z.frExcretieDrijf_Melkvee[0];
    TDeel urine, mest;
    urine.ton = w.DmStalMelkvee_UrineTon, mest.ton = E{w.DmStalMelkvee_Ton} - w.DmStalMelkvee_UrineTon;
    urine.n = urineN, mest.n = frDrijf * w.BrutoMelkvee_N - urineN;
    urine.tan = urineN, mest.tan = E{bea.TAN_ProductieDm_Melkvee()} - urineN;
    urine.p = 0, mest.p = frDrijf * w.BrutoMelkvee_P2O5;
    urine.os = urineN * 15 / 7, mest.os = E{w.OSDmMelkvee} - urine.os;
    urine.ds = E{w.DmStalMelkvee_UrineTon} * 40, mest.ds = E{w.DSDmStalMelkvee} - urine.ds;

    // 3. Per class: its part of urine and faeces after the housing emissions, over the two parts.
    const E nov = w.EmissieDmMelkvee_Nov, nh3 = w.EmissieDmMelkvee_NH3, sto = w.EmissieDmMelkvee_Mopex;
    E rest = 1;  // the class shares never pass 1 together
    for (std::size_t k = 0; k < std::size(kPrimKlassen); ++k) {
        const E zk = std::min(VeiligDelen(gewicht[k], totaal), rest);
        if (!(zk > 0)) continue;
        rest -= zk;
        const TPrimKlasse& kl = kPrimKlassen[k];
        const E a1 = VeiligDelen(zk * urine.n, zk * urine.n + zk * mest.n);
        const E a2 = VeiligDelen(zk * urine.tan, zk * urine.tan + zk * mest.tan);
        const E eu = 2.4L / 5.83L * a1 * zk * nov + a2 * zk * nh3 + a1 * zk * sto;
        const E mestNov = 3.43L / 5.83L * zk * nov;  // this part of the other N gases leaves the faeces only
        const E ef = 2.4L / 5.83L * (1 - a1) * zk * nov + (1 - a2) * zk * nh3 + (1 - a1) * zk * sto + mestNov;
        TDeel u{zk * urine.ton, zk * urine.n - eu, zk * urine.p, zk * urine.n - eu, zk * urine.os, zk * urine.ds};
        TDeel m{zk * mest.ton, zk * mest.n - ef, zk * mest.p, zk * mest.tan - (ef - mestNov),
                zk * mest.os,  zk * mest.ds};
        Voeg(w.PrimDrijf, u, kl.urineDrijf), Voeg(w.PrimDrijf, m, 1 - kl.mestDun);
        Voeg(w.PrimDun, u, 1 - kl.urineDrijf), Voeg(w.PrimDun, m, kl.mestDun);
    }
    v_.FPrimScheidenDm = Plus(w.PrimDrijf, w.PrimDun);
    w.PrimDun_pcTAN = static_cast<single>(PcTAN(w.PrimDun));
    w.PrimDrijf_pcTAN = static_cast<single>(PcTAN(w.PrimDrijf));
}

void TReken_MST::PrimairScheidenOpEigenTAN(TMestWerk& w, single pcTanEigen, single tanEigen) {
    RecMestToed& s = v_.FPrimScheidenDm;
    if (!(s.kgTAN > 0)) return;
    // The parts hold their TAN as excreted, the slurry they leave holds it as it is spread: the
    // separated N carries at most the slurry's own TAN share, shared over the parts as urine and
    // faeces carry it, so separating never takes more TAN than the slurry held.
    const E doel = std::max<E>(0, std::min(E{s.kgN} * pcTanEigen / 100, E{tanEigen}));
    const E f = std::min<E>(1, VeiligDelen(doel, s.kgTAN));
    w.PrimDrijf.kgTAN = static_cast<single>(E{w.PrimDrijf.kgTAN} * f);
    w.PrimDun.kgTAN = static_cast<single>(E{w.PrimDun.kgTAN} * f);
    s.kgTAN = static_cast<single>(E{w.PrimDrijf.kgTAN} + w.PrimDun.kgTAN);
    w.PrimDun_pcTAN = static_cast<single>(PcTAN(w.PrimDun));
    w.PrimDrijf_pcTAN = static_cast<single>(PcTAN(w.PrimDrijf));
}

// ---------------------------------------------------------------------------------------------
// Digestion

void TReken_MST::Uitvoeren_MestVergisten(TMestWerk& w) {
    v_.FVergistDmGraas = {}, v_.FVergistDmStal = {};
    v_.FEmissieDigest_DmGraas = {}, v_.FEmissieDigest_DmStal = {};
    v_.FOSN_Digest_NaVergist = 0, v_.FDsGehalteDigest = 0;
    w.Digestaat = {};
    const TRekenInvoer& in = Invoer();
    if (!in.jnMestVergisting || !(in.MestVergisting_Bed.Hoev_Ton > 0)) return;

    // 1. Only slurry of grazing livestock goes in, at most what there is.
    const RecMestToed& dm = w.DmGraas;
    const E ton = std::max<E>(0, std::min<E>(in.MestVergisting_Bed.Hoev_Ton, dm.Ton));
    RecMestToed& g = v_.FVergistDmGraas;
    g.Ton = static_cast<single>(ton);
    g.kgN = static_cast<single>(VeiligDelen(E{dm.kgN} * ton, dm.Ton));
    g.kgP2O5 = static_cast<single>(VeiligDelen(E{dm.kgP2O5} * ton, dm.Ton));
    g.kgTAN = static_cast<single>(VeiligDelen(E{dm.kgTAN} * ton, dm.Ton));
    g.kgOS = static_cast<single>(E{g.kgN} * v_.FOSN_DmGraas_Vergisten);
    const RecMestToed& h = v_.FVergistDmStal;

    // 2. Ammonia lost in digestion; digestate that is separated loses it there instead.
    v_.FEmissieDigest_DmGraas.kgN_NH3 =
        static_cast<single>(E{g.kgN} * 0.8L / 100 * (1 - E{in.ScheidenDigest.HoevInPerc} / 100));
    v_.FEmissieDigest_DmStal.kgN_NH3 = static_cast<single>(E{h.kgN} * 1.62L / 100);
    const E verlies = E{v_.FEmissieDigest_DmGraas.kgN_NH3} + v_.FEmissieDigest_DmStal.kgN_NH3;

    // 3. The digestate with the co-substrate; a quarter of the organic N becomes TAN.
    const RecSubstr s = in.VerbruikSubstraat();
    const E osIn = E{s.Ton} * 360 + g.kgOS + h.kgOS;
    RecMestToed& d = w.Digestaat;
    d.Ton = static_cast<single>(E{g.Ton} + h.Ton + s.Ton);
    const E n = E{g.kgN} + h.kgN + s.kgN;
    d.kgP2O5 = static_cast<single>(E{s.kgP} * kP2O5_P + g.kgP2O5 + h.kgP2O5);
    const E tan =
        0.25L * std::max<E>(0, E{g.kgN} - g.kgTAN) + g.kgTAN + h.kgTAN + 0.25L * std::max<E>(0, E{h.kgN} - h.kgTAN);
    d.kgN = static_cast<single>(std::max<E>(0, n - verlies));
    d.kgTAN = static_cast<single>(std::max<E>(0, tan - verlies));
    const E os = std::max<E>(0, osIn - osIn * v_.FVerlOS_Bewerk_Vergisten);
    v_.FOSN_Digest_NaVergist = static_cast<single>(VeiligDelen(os, d.kgN));
    d.kgOS = static_cast<single>(std::max<E>(0, os - osIn * v_.FVerlOS_Digest_NaOpslag));
    w.Digestaat_pcTAN = static_cast<single>(PcTAN(d));
    v_.FDsGehalteDigest = static_cast<single>(
        VeiligDelen(E{s.Ton} * 400 + E{g.Ton} * v_.FDsGehalteDmGraas + E{h.Ton} * v_.FDsGehalteDmStal, d.Ton));

    // 4. The table: what went in, the co-substrate, the digestate and the N lost.
    TPublicatie p(Ctx());
    const auto kolom = [&](int k, const RecMestToed& r) {
        p.Zet(kVergisten.r0, {1, k}, r.Ton);
        p.Zet(kVergisten.r0, {2, k}, r.kgN);
        p.Zet(kVergisten.r00, {3, k}, VeiligDelen(r.kgN, r.Ton));
        p.Zet(kVergisten.r00, {4, k}, VeiligDelen(r.kgP2O5, r.Ton));
        p.Zet(kVergisten.pc, {5, k}, PcTAN(r));
    };
    if (g.Ton > 0) kolom(1, g);
    if (h.Ton > 0) kolom(2, h);
    if (s.Ton > 0) {
        p.Zet(kVergisten.r0, {1, 3}, s.Ton);
        p.Zet(kVergisten.r0, {2, 3}, s.kgN);
        p.Zet(kVergisten.r00, {3, 3}, VeiligDelen(s.kgN, s.Ton));
        p.Zet(kVergisten.r00, {4, 3}, VeiligDelen(s.kgP, s.Ton) * kP2O5_P);
        p.ZetTekst(kVergisten.pc, {5, 3}, "0%");
    }
    kolom(5, d);
    p.Zet(kVergisten.r0, {2, 6}, verlies);
}

// ---------------------------------------------------------------------------------------------
// Mechanical separation

void TReken_MST::Uitvoeren_MestScheiden(TMestWerk& w) {
    TMSTVelden& v = v_;
    v.FGescheidDmGraas = {}, v.FGescheidDmStal = {}, v.FGescheidDigest = {};
    v.FEmissieFracDun_DmGraas = {}, v.FEmissieFracDik_DmGraas = {}, v.FEmissieFracDun_DmStal = {};
    v.FEmissieFracDik_DmStal = {}, v.FEmissieFracDun_Digest = {}, v.FEmissieFracDik_Digest = {};
    w.FracDunTot = {}, w.FracDunDm = {}, w.FracDunDig = {}, w.FracDikTot = {};
    w.FracDun_DsTon = 0, w.FracDik_DsTon = 0;

    const TRekenInvoer& in = Invoer();
    TRekenUitvoer& uit = Uitvoer();
    // With housing HA35, HA36 or HA38 up to 2024 the slurry of grazing livestock takes the thick
    // N content as entered and its fractions lose no N.
    const bool ha = in.jnStal_HA35_HA36_HA38();

    struct TKolom {
        bool gescheiden = false;
        RecMestToed dun, dik;
        E ds = 0, n = 0, p = 0, pcTAN = 0, nEmissie = 0;
        std::string melding;
    };
    std::array<TKolom, 3> kol;

    for (std::size_t i = 0; i < std::size(kScheidSoorten); ++i) {
        const TScheidSoort& s = kScheidSoorten[i];
        const RecScheiden& rec = in.*s.invoer;
        if (!rec.jnScheiden) continue;
        const RecMestToed& a = w.*s.mest;
        RecMestToed& gescheid = v.*s.gescheid;
        RecEmissieN& emDun = v.*s.emDun;
        RecEmissieN& emDik = v.*s.emDik;
        TCheckScheiden& check = uit.*s.check;
        const bool zonderVerlies = s.zonderVerliesMetHA && ha;
        TKolom& k = kol[i];
        k.gescheiden = true;

        // 1. The quantity in; a requested tonnage above what there is scales the thick tonnes.
        check.MaxHoevIn = a.Ton;
        E q = 0, schaal = 1;
        if (rec.MethodeVol) {
            q = std::min<E>(rec.HoevInTon, a.Ton);
            schaal = VeiligDelen(q, rec.HoevInTon);
        } else {
            q = E{rec.HoevInPerc} / 100 * a.Ton;
        }

        // 2. The material in, per tonne.
        const E ds = v.*s.ds;
        const bool opgegeven = s.gehalteOpgegeven && rec.MethodeDik && rec.DmInOpg;
        const E n = opgegeven ? E{rec.DmInGh1} : VeiligDelen(a.kgN, a.Ton);
        const E p = opgegeven ? E{rec.DmInGh2} : VeiligDelen(a.kgP2O5, a.Ton);
        const E t = VeiligDelen(a.kgTAN, a.kgN);
        const E os = s.osN ? n * v.*s.osN : VeiligDelen(v.FAanwDmStal.kgOS, v.FAanwDmStal.Ton);
        RecMestSamenstelling mest;
        mest.kgDS = static_cast<float>(ds), mest.kgOS = static_cast<float>(os);
        mest.kgWater = static_cast<float>(1000 - ds), mest.kgN = static_cast<float>(n);
        mest.kgTAN = static_cast<float>(n * t), mest.kgNorg = static_cast<float>(n - n * t);
        mest.kgP2O5 = static_cast<float>(p);
        k.ds = ds, k.n = n, k.p = p, k.pcTAN = t * 100;

        // 3. The split, by the thick fraction entered or by an efficiency.
        RecMestSamenstelling dun, dik;
        if (rec.MethodeDik) {
            const E dikTon = schaal * rec.DikTon;
            const E nDik =
                zonderVerlies
                    ? E{rec.DikGh1}
                    : VeiligDelen(dikTon * rec.DikGh1 + q * n * (kPcN2ODik + kPcNOxDik + kPcN2Dik) / 100, dikTon);
            const E c = std::min<E>(VeiligDelen(dikTon, q), 1);
            BerekenScheidingFractie(om_fracdun, mest, dun, static_cast<float>(c), static_cast<float>(nDik), rec.DikGh2);
            BerekenScheidingFractie(om_fracdik, mest, dik, static_cast<float>(c), static_cast<float>(nDik), rec.DikGh2);
        } else {
            BerekenScheidingFractieNorm(om_fracdun, mest, dun, rec.Rendement, rec.DikGh0);
            BerekenScheidingFractieNorm(om_fracdik, mest, dik, rec.Rendement, rec.DikGh0);
        }

        // 4. The fractions and what went in.
        k.dun = Fractie(dun, q), k.dik = Fractie(dik, q);
        gescheid = Plus(k.dun, k.dik);
        gescheid.kgDS = 0;

        // 5. Losses: ammonia of the thin fraction, N2O, NOx and N2 of the thick fraction, organic
        // matter of both in storage.
        const E nIn = gescheid.kgN;
        emDun.kgN_NH3 = static_cast<single>(zonderVerlies ? 0 : nIn * s.pcNH3Dun / 100);
        emDik.kgN_N2O = static_cast<single>(zonderVerlies ? 0 : nIn * kPcN2ODik / 100);
        emDik.kgN_NOx = static_cast<single>(zonderVerlies ? 0 : nIn * kPcNOxDik / 100);
        emDik.kgN_N2 = static_cast<single>(zonderVerlies ? 0 : nIn * kPcN2Dik / 100);
        const E verlDun = E{emDun.kgN_NH3} + emDun.kgN_N2O + emDun.kgN_NOx + emDun.kgN_N2;
        const E verlDik = E{emDik.kgN_NH3} + emDik.kgN_N2O + emDik.kgN_NOx + emDik.kgN_N2;
        const E nDun = k.dun.kgN, nDik = k.dik.kgN;
        k.dun.kgN = static_cast<single>(std::max<E>(0, nDun - verlDun));
        k.dun.kgTAN = static_cast<single>(std::max<E>(0, E{k.dun.kgTAN} - verlDun));
        k.dik.kgN = static_cast<single>(std::max<E>(0, nDik - verlDik));
        k.dik.kgTAN = static_cast<single>(std::max<E>(0, E{k.dik.kgTAN} - verlDik));
        const E osDun = s.verlOSDun ? E{v.*s.verlOSDun} : E{0};
        const E osDik = s.verlOSDik ? E{v.*s.verlOSDik} : E{0};
        k.dun.kgOS = static_cast<single>(std::max<E>(0, E{k.dun.kgOS} - E{gescheid.kgOS} * osDun));
        k.dik.kgOS = static_cast<single>(std::max<E>(0, E{k.dik.kgOS} - E{gescheid.kgOS} * osDik));

        // 6. The check record.
        const auto cs = [](E vol, E drogestof, E stikstof, E fosfaat) {
            return RecCheckScheiden{static_cast<float>(vol), static_cast<float>(drogestof),
                                    static_cast<float>(stikstof), static_cast<float>(fosfaat)};
        };
        check.Ingaand = cs(q, q * ds / 1000, q * n, q * p);
        check.FracDun = cs(k.dun.Ton, E{k.dun.kgDS} / 1000, nDun - verlDun, k.dun.kgP2O5);
        check.FracDik = cs(k.dik.Ton, E{k.dik.kgDS} / 1000, nDik - verlDik, k.dik.kgP2O5);
        const auto rnd = [](float dikW, float inW) { return static_cast<float>(VeiligDelen(dikW, inW) * 100); };
        check.Rendement = {
            rnd(check.FracDik.Volume, check.Ingaand.Volume), rnd(check.FracDik.Drogestof, check.Ingaand.Drogestof),
            rnd(check.FracDik.Stikstof, check.Ingaand.Stikstof), rnd(check.FracDik.Fosfaat, check.Ingaand.Fosfaat)};
        check.Nemissie =
            static_cast<float>(E{check.Ingaand.Stikstof} - check.FracDun.Stikstof - check.FracDik.Stikstof);
        k.nEmissie = check.Nemissie;

        // 7. Efficiencies outside 0..100 % are impossible; every one is named.
        if (!in.isMestCheck) {
            const struct {
                const char* wat;
                float waarde;
            } rendementen[] = {{"volume", check.Rendement.Volume},
                               {"droge stof", check.Rendement.Drogestof},
                               {"stikstof", check.Rendement.Stikstof},
                               {"fosfaat", check.Rendement.Fosfaat}};
            for (const auto& r : rendementen)
                if (!(r.waarde > 0 && r.waarde < 100))
                    k.melding += std::string(s.naam) + " - onmogelijk scheidingsrendement voor " +
                                 r.wat + ": " + FormatFloat("0", r.waarde) + "%" + "\n";
        }
    }
    if (!kol[0].gescheiden && !kol[1].gescheiden && !kol[2].gescheiden) return;

    // 8. The totals of the thin and thick fractions.
    for (const TKolom& k : kol) {
        if (!k.gescheiden) continue;
        w.FracDunTot = Plus(w.FracDunTot, k.dun);
        w.FracDikTot = Plus(w.FracDikTot, k.dik);
    }
    w.FracDunDm = Plus(kol[0].dun, kol[1].dun);
    w.FracDunDig = kol[2].dun;
    w.FracDun_pcTAN = static_cast<single>(PcTAN(w.FracDunTot));
    w.FracDik_pcTAN = static_cast<single>(PcTAN(w.FracDikTot));
    w.FracDun_DsTon = static_cast<single>(VeiligDelen(w.FracDunTot.kgDS, w.FracDunTot.Ton));
    w.FracDik_DsTon = static_cast<single>(VeiligDelen(w.FracDikTot.kgDS, w.FracDikTot.Ton));

    // 9. Impossible efficiencies stop the calculation.
    const std::string melding = kol[0].melding + kol[1].melding + kol[2].melding;
    if (!melding.empty()) throw EFout(melding + "\n" + "Error in mestscheiding, pas de invoer van mestscheiden aan.");

    // 10. The table: what went into each separator, the thin and the thick fraction.
    TPublicatie p(Ctx());
    const auto kolom = [&](int c, E ton, E n, E ds, E nTon, E pTon, E pcTAN) {
        p.Zet(kScheiden.r0, {1, c}, ton);
        p.Zet(kScheiden.r0, {2, c}, n);
        p.Zet(kScheiden.r0, {3, c}, ds);
        p.Zet(kScheiden.r00, {4, c}, nTon);
        p.Zet(kScheiden.r00, {5, c}, pTon);
        p.Zet(kScheiden.pc, {6, c}, pcTAN);
    };
    const RecMestToed* gescheid[] = {&v.FGescheidDmGraas, &v.FGescheidDmStal, &v.FGescheidDigest};
    E nEmissie = 0;
    for (int i = 0; i < 3; ++i) {
        const TKolom& k = kol[i];
        if (!k.gescheiden) continue;
        kolom(i + 1, gescheid[i]->Ton, gescheid[i]->kgN, k.ds, k.n, k.p, k.pcTAN);
        nEmissie += k.nEmissie;
    }
    const auto fractie = [&](int c, const RecMestToed& r, E ds) {
        kolom(c, r.Ton, r.kgN, ds, VeiligDelen(r.kgN, r.Ton), VeiligDelen(r.kgP2O5, r.Ton), PcTAN(r));
    };
    fractie(4, w.FracDunTot, w.FracDun_DsTon);
    fractie(5, w.FracDikTot, w.FracDik_DsTon);
    p.Zet(kScheiden.r0, {2, 6}, nEmissie);
}

// ---------------------------------------------------------------------------------------------
// Stripping

void TReken_MST::Uitvoeren_MestStrippen(TMestWerk& w) {
    TMSTVelden& v = v_;
    v.FGestriptDmGraas = {}, v.FGestriptDigest = {}, v.FGestriptDun = {};
    v.FGestriptDun_Dig = {}, v.FGestriptDun_Dm = {}, v.FGestriptDun_Prim = {};
    v.FProductieStripwat = {}, v.FEmissieStrippen_Mest = {};
    v.FZuurStripwater_kgN = 0, v.FEfficiencyStrippen = 0;
    w.Stripwater = {};
    w.GestriptDmGraas_N = 0, w.GestriptDun_N = 0, w.GestriptDigest_N = 0;
    const TRekenInvoer& in = Invoer();
    if (!in.jnMestStrippen) return;

    // 1. The acid decides the tonnes of strip water per kg N and whether it adds N itself.
    const std::string zuur = in.CodeStripZuur();
    if (zuur != "ZWAV" && zuur != "SALP")
        throw EFout("Reken_Mst.Uitvoeren_MestStrippen - Onbekende soort zuur: " + zuur);
    const bool salpeter = zuur == "SALP";
    const E tonPerKg = salpeter ? 10 : 20;

    // 2.-3. The capacity and the efficiency over the TAN of all candidates.
    E capaciteit = E{in.MestStrippen.Renure_kgN} / 0.95L;
    const RecMestToed digestNietGescheiden = MinZonderDS(w.Digestaat, v.FGescheidDigest);
    struct TKandidaat {
        const RecMestToed& mest;
        RecMestToed& deel;
        E gestript = 0;
    };
    TKandidaat kandidaten[] = {{w.FracDunDig, v.FGestriptDun_Dig},
                               {digestNietGescheiden, v.FGestriptDigest},
                               {w.PrimDun, v.FGestriptDun_Prim},
                               {w.FracDunDm, v.FGestriptDun_Dm},
                               {w.DmGraas, v.FGestriptDmGraas}};
    E tan = 0;
    for (const TKandidaat& k : kandidaten) tan += k.mest.kgTAN;
    const E q = std::max<E>(VeiligDelen(capaciteit, 0.68L * tan), 1);
    v.FEfficiencyStrippen = static_cast<single>(std::min<E>(0.68L * q, 0.86L));

    // 4.-5. The candidates in order, until the capacity is used up.
    E stripTon = 0, stripN = 0, zuurN = 0, nh3 = 0;
    for (TKandidaat& k : kandidaten) {
        const E strippbaar = E{k.mest.kgTAN} * v.FEfficiencyStrippen;
        if (!(strippbaar > 0 && capaciteit > 0)) continue;
        const E gestript = std::min(strippbaar, capaciteit);
        capaciteit -= gestript;
        k.deel = Maal(k.mest, gestript / strippbaar);
        k.deel.kgDS = 0;
        k.gestript = gestript;
        const E x = 0.05L * gestript, y = gestript - x, z = salpeter ? y : 0;
        stripTon += (y + z) * tonPerKg / 1000, stripN += y + z, zuurN += z, nh3 += x;
    }
    v.FProductieStripwat.Ton = static_cast<single>(stripTon);
    v.FProductieStripwat.kgN = static_cast<single>(stripN);
    v.FProductieStripwat.kgTAN = static_cast<single>(stripN);
    w.Stripwater = v.FProductieStripwat;
    v.FZuurStripwater_kgN = static_cast<single>(zuurN);
    v.FEmissieStrippen_Mest.kgN_NH3 = static_cast<single>(nh3);
    const E dunN = kandidaten[0].gestript + kandidaten[2].gestript + kandidaten[3].gestript;
    w.GestriptDun_N = static_cast<single>(dunN);
    w.GestriptDigest_N = static_cast<single>(kandidaten[1].gestript);
    w.GestriptDmGraas_N = static_cast<single>(kandidaten[4].gestript);
    v.FGestriptDun = Plus(Plus(v.FGestriptDun_Dig, v.FGestriptDun_Prim), v.FGestriptDun_Dm);

    // 6. The table: per stream before and after, the acid and the strip water.
    TPublicatie p(Ctx());
    const auto kolom = [&](int c, const RecMestToed& geheel, const RecMestToed& deel, E gestript) {
        const E nNa = E{geheel.kgN} - gestript, tanNa = E{geheel.kgTAN} - gestript;
        p.Zet(kStrippen.r0, {1, c}, deel.Ton);
        p.Zet(kStrippen.r00, {2, c}, VeiligDelen(geheel.kgN, geheel.Ton));
        p.Zet(kStrippen.pc, {3, c}, PcTAN(geheel));
        p.Zet(kStrippen.r0, {4, c}, deel.kgTAN);
        p.Zet(kStrippen.r0, {5, c}, gestript);
        p.Zet(kStrippen.r00, {6, c}, VeiligDelen(nNa, geheel.Ton));
        p.Zet(kStrippen.pc, {7, c}, VeiligDelen(tanNa, nNa) * 100);
    };
    if (v.FGestriptDmGraas.Ton > 0) kolom(1, w.DmGraas, v.FGestriptDmGraas, w.GestriptDmGraas_N);
    if (v.FGestriptDun.Ton > 0) kolom(2, Plus(w.PrimDun, w.FracDunTot), v.FGestriptDun, dunN);
    if (v.FGestriptDigest.Ton > 0) kolom(3, digestNietGescheiden, v.FGestriptDigest, w.GestriptDigest_N);
    if (stripTon > 0) {
        p.Zet(kStrippen.r0, {1, 4}, stripTon);
        if (salpeter) {
            p.Zet(kStrippen.r0, {5, 4}, zuurN);
            p.Zet(kStrippen.r0, {6, 4}, VeiligDelen(zuurN, stripTon));
            p.ZetTekst(kStrippen.pc, {7, 4}, "100%");
        }
        p.Zet(kStrippen.r0, {1, 5}, stripTon);
        p.Zet(kStrippen.r0, {5, 5}, stripN);
        p.Zet(kStrippen.r0, {6, 5}, VeiligDelen(stripN, stripTon));
        p.ZetTekst(kStrippen.pc, {7, 5}, "100%");
        p.Zet(kStrippen.r0, {5, 6}, nh3);
    }
}

}  // namespace tolvane

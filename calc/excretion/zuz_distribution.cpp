// The farm's feed handed out over the other grazers (by their norm requirement, from the
// stocks and the grassland) and over the dairy groups (by their requirement scaled to the
// ration, calves first, then heifers, the rest to the cows).

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "calc/driver/publish.h"
#include "calc/excretion/zuz_internal.h"
#include "model/error.h"
#include "norms/parameters.h"

namespace tolvane {

namespace {

constexpr TVeldRij kBehVem_Mk = TOLVANE_UITVOER(BehVem_Mk);
constexpr TVeldRij kBehVem_Pi = TOLVANE_UITVOER(BehVem_Pi);
constexpr TVeldRij kBehVem_Ka = TOLVANE_UITVOER(BehVem_Ka);

// --- other grazers ---------------------------------------------------------------------------

// Feed groups of a requirement, and the sources it is met from.
enum Groep { g_vg, g_gk, g_sm, g_nt, g_kv, g_mp };
enum Bron { b_gras, b_gk, b_sm, b_nt, b_kv, b_mp };
constexpr int kAantalGroepen = 6;

using kVemNorm = float (*)(const TNormen&, std::int32_t, bool);
struct GraasNorm {
    kVemNorm Norm;
    const char* Verlies;  // loss fraction of the group; none for fresh grass
    arr1nOvgraas TZUZVelden::*Act;
};
constexpr GraasNorm kGraasNormen[kAantalGroepen] = {
    {Kvem_Vg_OvGraas, nullptr, &TZUZVelden::OvGraaskVemVg_Act},
    {Kvem_Gk_OvGraas, "RV", &TZUZVelden::OvGraaskVemGk_Act},
    {Kvem_Sm_OvGraas, "RV", &TZUZVelden::OvGraaskVemSm_Act},
    {Kvem_Nt_OvGraas, "NT", &TZUZVelden::OvGraaskVemNt_Act},
    {Kvem_Kv_OvGraas, "KV", &TZUZVelden::OvGraaskVemKv_Act},
    {Kvem_Mp_OvGraas, "KV", &TZUZVelden::OvGraaskVemMp_Act},  // milk products lose as concentrates do
};

struct Pass {
    Groep Behoefte;
    std::array<Bron, 6> Bronnen;
    const char* Naam;
};
constexpr Pass kPassen[] = {
    {g_vg, {b_gras, b_gk, b_sm, b_nt, b_kv, b_mp}, "vers gras"},
    {g_mp, {b_mp, b_kv, b_nt, b_sm, b_gk, b_gras}, "melkpoeder"},
    {g_kv, {b_kv, b_nt, b_sm, b_gk, b_gras, b_mp}, "krachtvoer"},
    {g_nt, {b_nt, b_sm, b_gk, b_gras, b_kv, b_mp}, "overige ruwvoer en bijproducten"},
    {g_sm, {b_sm, b_nt, b_gk, b_gras, b_kv, b_mp}, "snijmais"},
    {g_gk, {b_gk, b_nt, b_sm, b_gras, b_kv, b_mp}, "graskuil"},
};

// The requirements and the intake they are set against are sums of single-precision figures:
// their rounding grows with the herd, so they agree to a share of the total (a millionth, a few
// kVEM on the largest farms), never closer than the whole kVEM a small farm is held to.
constexpr extended kAandeelAfronding = 1e-6L;
extended Marge(extended absoluut, extended totaal) { return std::max(absoluut, kAandeelAfronding * std::fabs(totaal)); }

// The standard concentrate of other grazers: crude protein and phosphorus per VEM.
constexpr extended kStdKv_RE_VEM = 170.0L / 922, kStdKv_P_VEM = 4.2L / 922;
constexpr extended kMaxAandeelKv = 0.99L;

// --- dairy cattle ----------------------------------------------------------------------------

enum Voer { x_vg, x_gk, x_sm, x_nt, x_kv, x_mp };
constexpr int kVoeren = 6;
constexpr const char* kVoerCode[kVoeren] = {"VG", "GK", "SM", "NT", "KV", "MP"};
constexpr const char* kNaamNegatief[kVoeren] = {"vers gras",      "graskuil",   "snijmais",
                                                "overig ruwvoer", "krachtvoer", "melkpoeder"};
constexpr const char* kNaamVerdeling[kVoeren] = {"vers gras",   "graskuil",   "snijmais",
                                                 "overig voer", "krachtvoer", "melkpoeder"};
using Reeks = std::array<extended, kVoeren>;

[[noreturn]] void FoutMelkvee(const std::string& tekst) { throw EFout("Reken_ZUZ - VerdeelVoer_Melkvee: " + tekst); }

// Hands a portion to the group being served from the listed feed groups in order; what the
// list cannot cover raises the named shortage.
void GeefPortie(extended w, std::initializer_list<Voer> lijst, Reeks& rest, Reeks& a, const char* tekort) {
    for (Voer x : lijst) {
        if (!(w > 0)) break;
        const extended u = std::min(w, rest[x]);
        a[x] += u;
        rest[x] -= u;
        w -= u;
    }
    if (w > 0) FoutMelkvee(tekort);
}

extended Som(const Reeks& r) {
    extended s = 0;
    for (extended v : r) s += v;
    return s;
}

}  // namespace

void TReken_ZUZ::VerdeelVoer_OvGraas() {
    const TRekenInvoer& in = Invoer();
    const TNormen& normen = Normen();
    const extended f = in.JaarFactorMonitor();
    const bool bio = in.BioBedrijf;

    // Norm kVEM per animal per group, including the feeding losses but of fresh grass; the
    // loss fraction of each group looked up once.
    std::array<single, kAantalGroepen> rest{};
    for (int g = 0; g < kAantalGroepen; ++g)
        if (kGraasNormen[g].Verlies) rest[g] = RestFr_Voeren(kGraasNormen[g].Verlies);
    Arr<std::array<extended, kAantalGroepen>, 1, 17> norm;
    for (int i = 1; i <= 17; ++i)
        for (int g = 0; g < kAantalGroepen; ++g) {
            const GraasNorm& n = kGraasNormen[g];
            extended w = f * n.Norm(normen, i, bio);
            if (n.Verlies) w /= rest[g];
            norm[i][g] = w;
            (v_.*(n.Act))[i] = static_cast<single>(w);
        }
    if (!(in.nOvGraasTot() > 0)) return;

    // Requirements in VEM of the categories fed from the farm.
    Arr<std::array<extended, kAantalGroepen>, 1, 17> r{};
    std::array<extended, kAantalGroepen> R{};
    Arr<extended, 1, 17> T{};
    for (int i = 1; i <= 17; ++i) {
        const RecOvGraas& dier = in.OvGraas[i];
        if (dier.jnEigenVoer) continue;
        for (int g = 0; g < kAantalGroepen; ++g) {
            r[i][g] = norm[i][g] * 1000 * dier.nDieren;
            R[g] += r[i][g];
            T[i] += r[i][g];
        }
    }

    // What the stocks hold; a negative net use is an empty stock. Of the concentrates the
    // grazers get the part their standard concentrate's protein and phosphorus allow, never all.
    std::array<extended, kAantalGroepen> S{};
    const char* const kStock[] = {"GK", "SM", "NT", "KV", "MP"};
    for (int b = b_gk; b <= b_mp; ++b) S[b] = std::max<extended>(Voorraad(kStock[b - 1], "VEM"), 0);
    const extended vem = GehalteVoer("KV", "VEM");
    const extended q = std::min(VeiligDelen(VeiligDelen(GehalteVoer("KV", "RE"), vem), kStdKv_RE_VEM),
                                VeiligDelen(VeiligDelen(GehalteVoer("KV", "P"), vem), kStdKv_P_VEM));
    S[b_kv] *= std::clamp<extended>(q, 0, kMaxAandeelKv);

    const bool gras = in.OppGras() > 0;
    Arr<std::array<extended, kAantalGroepen>, 1, 17> a{};
    for (const Pass& pass : kPassen) {
        extended w = R[pass.Behoefte];
        const auto geef = [&](Bron bron, extended u) {
            for (int i = 1; i <= 17; ++i) a[i][bron] += u * VeiligDelen(r[i][pass.Behoefte], R[pass.Behoefte]);
            w -= u;
        };
        for (Bron bron : pass.Bronnen) {
            if (!(w > 0)) break;
            if (bron == b_gras) {
                if (gras) geef(bron, w);
                continue;
            }
            const extended u = std::min(w, S[bron]);
            S[bron] -= u;
            geef(bron, u);
        }
        if (w > 0)
            throw EFout(std::string("Reken_ZUZ - VerdeelVoer_OvGraas: Tekort aan voer voor overige graasdieren: ") +
                        pass.Naam);
    }

    for (int i = 1; i <= 17; ++i) {
        extended som = 0;
        for (int b = 0; b < kAantalGroepen; ++b) som += a[i][b];
        if (Round(T[i] / 10) != Round(som / 10))
            throw EFout("Reken_ZUZ - VerdeelVoer_OvGraas: Fout bij overhevelen vem-opname overige graasdieren");
    }

    // Per animal in kVEM; the fresh grass is what came from the grassland.
    constexpr Bron kBronVan[kAantalGroepen] = {b_gras, b_gk, b_sm, b_nt, b_kv, b_mp};
    for (int i = 1; i <= 17; ++i) {
        const RecOvGraas& dier = in.OvGraas[i];
        if (dier.jnEigenVoer) continue;
        for (int g = 0; g < kAantalGroepen; ++g)
            (v_.*(kGraasNormen[g].Act))[i] = static_cast<single>(VeiligDelen(a[i][kBronVan[g]] / 1000, dier.nDieren));
    }
}

void TReken_ZUZ::VerdeelVoer_Melkvee() {
    const TRekenInvoer& in = Invoer();
    v_.Opname_Mk = v_.Opname_Pi = v_.Opname_Ka = RecOpname{};
    geheugen_->WisOpname();  // the intake getters read these records

    // kVEM per kg, intake (kg dry matter or product) and energy of each feed group.
    Reeks c{}, d{}, E{};
    for (int x = 0; x < kVoeren; ++x) {
        const Voer v = static_cast<Voer>(x);
        c[x] = extended{Voeding_Gehalte_VEM(kVoerCode[x])} / 1000;
        d[x] = Voeding_Opname_Ds(kVoerCode[x]);
        if (v == x_kv || v == x_mp) d[x] = VeiligDelen(d[x], extended{GehalteVoer(kVoerCode[x], "DS")} / 1000);
        E[x] = d[x] * c[x];
        if (Round(E[x]) < 0) FoutMelkvee(std::string("Opname kVEM uit ") + kNaamNegatief[x] + " is negatief");
    }

    // The requirements scaled so that together they are what the herd ate.
    const extended k = VeiligDelen(extended{Voeding_Opname_Ds("TOT")} * Voeding_Gehalte_VEM("TOT") / 1000,
                                   kVemBehoefteMelkvee());
    const auto pc = [&](std::int32_t soort) { return extended{VemBehoefte_Pc(in.Param_VemBeh, soort)} / 100; };
    const extended bMk = (extended{kVemBehoefteKoeLac()} * in.nKoe * pc(1)) * k +
                         (extended{kVemBehoefteKoeDrg()} * in.nKoe * pc(2)) * k;
    const extended bPi = (extended{kVemBehoeftePink()} * in.nPink * pc(3)) * k;
    const extended bKa = (extended{kVemBehoefteKalf()} * in.nKalf * pc(4)) * k;
    TPublicatie p(Ctx());
    p.ZetGetal(kBehVem_Mk, {}, bMk);
    p.ZetGetal(kBehVem_Pi, {}, bPi);
    p.ZetGetal(kBehVem_Ka, {}, bKa);

    // The young stock's fresh grass: their share of the grazed grass by the intake formulas.
    const extended gMk = extended{VemVersgras_Mk()} * Formule_OpnameDsGras_Mlk(sys_totaal) +
                         extended{VemVersgras_Drg()} * Formule_OpnameDsGras_Drg(sys_totaal);
    const extended gPiF = extended{VemVersgras_Pi()} * Formule_OpnameDsGras_Pi(sys_totaal);
    const extended gKaF = extended{VemVersgras_Ka()} * Formule_OpnameDsGras_Ka(sys_totaal);
    const extended gPi = std::min(bPi, VeiligDelen(E[x_vg] * gPiF, gMk + gPiF + gKaF));
    const extended gKa = std::min(bKa, VeiligDelen(E[x_vg] * gKaF, gMk + gPiF + gKaF));

    if (std::fabs(bMk + bPi + bKa - Som(E)) > Marge(10, Som(E)))
        FoutMelkvee("Behoefte minus opname is ongelijk aan 0");

    // Concentrate and roughage portions of the young stock.
    const extended weidKa = in.WeidKa_Dgn(), weidPi = in.WeidPi_Dgn();
    const extended cKa = bKa - E[x_mp] - gKa;
    const extended pKa =
        std::max<extended>(std::min((bKa / 365) * weidKa * 0.1L + (bKa / 365) * (365 - weidKa) * 0.25L, cKa), 0);
    const extended qKa = std::max<extended>(cKa - pKa, 0);
    const extended pPi = std::min(0.05L * (bPi / 365) * (365 - weidPi), bPi - gPi);
    const extended qPi = std::max<extended>(bPi - gPi - pPi, 0);

    const auto vulOpname = [&](const Reeks& a) {
        RecOpname o;
        o.Vg_Kgds = static_cast<double>(VeiligDelen(a[x_vg], c[x_vg]));
        o.Gk_Kgds = static_cast<double>(VeiligDelen(a[x_gk], c[x_gk]));
        o.Sm_Kgds = static_cast<double>(VeiligDelen(a[x_sm], c[x_sm]));
        o.Nt_Kgds = static_cast<double>(VeiligDelen(a[x_nt], c[x_nt]));
        o.Kv_Kg = static_cast<double>(VeiligDelen(a[x_kv], c[x_kv]));
        o.Mp_Kg = static_cast<double>(VeiligDelen(a[x_mp], c[x_mp]));
        o.Tot_Kgds = o.Vg_Kgds + o.Gk_Kgds + o.Sm_Kgds + o.Nt_Kgds + o.Kv_Kg * GehalteVoer("KV", "DS") / 1000 +
                     o.Mp_Kg * GehalteVoer("MP", "DS") / 1000;
        return o;
    };
    const auto controle = [&](extended b, const Reeks& a, const char* groep) {
        if (std::llabs(Round(b - Som(a))) > Marge(1, b))
            FoutMelkvee(std::string("Fout bij verdeling over jaar bij ") + groep);
    };
    const auto alles = [](Reeks& rest, Reeks& a) {
        a = rest;
        rest = Reeks{};
    };

    Reeks rest = E;
    Reeks a{};
    if (in.nPink == 0 && in.nKoe == 0) {
        alles(rest, a);
    } else {
        a[x_vg] = gKa;
        rest[x_vg] -= gKa;
        a[x_mp] = std::min(rest[x_mp], bKa - gKa);
        rest[x_mp] -= a[x_mp];
        GeefPortie(pKa, {x_kv, x_nt, x_sm, x_gk, x_vg}, rest, a, "Tekort aan voer voor kalveren bij verdelen krachtvoer");
        GeefPortie(0.25L * qKa, {x_sm, x_gk, x_nt, x_kv, x_vg}, rest, a,
                   "Tekort aan voer voor kalveren bij verdelen snijmais");
        GeefPortie(0.75L * qKa, {x_gk, x_sm, x_nt, x_kv, x_vg}, rest, a,
                   "Tekort aan voer voor kalveren bij verdelen graskuil");
    }
    controle(bKa, a, "kalveren");
    v_.Opname_Ka = vulOpname(a);
    geheugen_->WisOpname();

    a = Reeks{};
    if (in.nKoe == 0) {
        alles(rest, a);
    } else {
        a[x_vg] = gPi;
        rest[x_vg] -= gPi;
        a[x_mp] = std::min(rest[x_mp], pPi);
        rest[x_mp] -= a[x_mp];
        GeefPortie(pPi - a[x_mp], {x_kv, x_nt, x_sm, x_gk, x_vg}, rest, a,
                   "Tekort aan voer voor pinken bij verdelen krachtvoer");
        GeefPortie(0.1L * qPi, {x_sm, x_gk, x_nt, x_kv, x_vg}, rest, a,
                   "Tekort aan voer voor pinken bij verdelen snijmais");
        GeefPortie(0.9L * qPi, {x_gk, x_sm, x_nt, x_kv, x_vg}, rest, a,
                   "Tekort aan voer voor pinken bij verdelen graskuil");
    }
    controle(bPi, a, "pinken");
    v_.Opname_Pi = vulOpname(a);
    geheugen_->WisOpname();

    alles(rest, a);
    controle(bMk, a, "koeien");
    v_.Opname_Mk = vulOpname(a);
    geheugen_->WisOpname();
    for (int x = 0; x < kVoeren; ++x)
        if (Round(rest[x]) != 0) FoutMelkvee(std::string("Fout in verdeling ") + kNaamVerdeling[x]);

    // The three records together give back the ration, within 10 kg or 0.1 %.
    const RecOpname* groepen[] = {&v_.Opname_Mk, &v_.Opname_Pi, &v_.Opname_Ka};
    double RecOpname::*const veld[kVoeren] = {&RecOpname::Vg_Kgds, &RecOpname::Gk_Kgds, &RecOpname::Sm_Kgds,
                                              &RecOpname::Nt_Kgds, &RecOpname::Kv_Kg,   &RecOpname::Mp_Kg};
    for (int x = 0; x < kVoeren; ++x) {
        extended som = 0;
        for (const RecOpname* o : groepen) som += o->*veld[x];
        const extended verschil = std::fabs(som - d[x]);
        if (verschil > 10 && VeiligDelen(verschil, d[x]) > 0.001L)
            FoutMelkvee(std::string("Fout in verdeling ") + kNaamVerdeling[x] + " over diergroepen");
    }
}

}  // namespace tolvane

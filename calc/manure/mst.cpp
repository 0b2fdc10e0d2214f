/*
 * Manages the manure module's state between calculations and turns its results into the
 * manure-check figures of the balance. Setting a context empties the working fields in v_ and
 * switches the store of kept figures off; UitkomstenVast can switch it on again, always starting
 * it empty. BerekenModule computes the scrubber nitrogen first and the manure streams after it.
 * VulRekenUitvoer then reads v_, the input and the stream totals already in the output, so it has
 * to run last, and its numbered steps build on each other's stored results.
 */
#include "calc/manure/mst_internal.h"

#include "calc/driver/driver.h"
#include "calc/excretion/zuz.h"
#include "input/calc_input.h"
#include "model/phosphate.h"

namespace tolvane {

TReken_MST::TReken_MST(TReken& reken)
    : TRekenModule(reken, "Reken_MST"), geheugen_(std::make_unique<TMSTGeheugen>()) {}

// Defaulted here because deleting through the unique_ptr needs the complete TMSTGeheugen.
TReken_MST::~TReken_MST() = default;

void TReken_MST::SetRekenObject(TRekenContext& ctx) {
    TRekenModule::SetRekenObject(ctx);
    v_ = TMSTVelden{};
    ammoniakDmStalMelkvee_ = 0;
    gemeldeKortingen_.clear();
    ContextGewisseld();
}

void TReken_MST::ContextGewisseld() { UitkomstenVast(false); }

// Both conditions must hold before figures are kept. The wipe runs when switching on as well as
// off, so nothing kept under earlier conditions can be served later.
void TReken_MST::UitkomstenVast(bool vast) {
    geheugen_->Aan = vast && Bewaart(bw_bemesting);
    geheugen_->Wis();
}

// Raising the generation outdates everything kept at once, without touching the entries; only a
// wrap to 0 costs a full reset.
void TMSTGeheugen::Wis() {
    if (++Gen != 0) return;
    // After a full round of generations an old figure could pass for a new one.
    const bool aan = Aan;
    *this = TMSTGeheugen{};
    // The reset above also overwrote the switch, so its saved value is put back.
    Aan = aan;
}

void TReken_MST::BerekenModule() {
    BerekenSpuiwaterN();
    if (Invoer().jnRekenKringloop || Invoer().jnRekenMarvic) BerekenMeststromen();
}

float TReken_MST::DriverBemestingKmBruto(const char* aHNPx) const {
    return Reken().Bemesting(aHNPx, bem_km, "BRUTO");
}

// The manure-check figures of the manure balance: animal manure against its standard, the
// effective nitrogen and phosphate of all fertilisers and the room left under the standards.
void TReken_MST::VulRekenUitvoer() {
    const TRekenInvoer& in = Invoer();
    if (!in.jnRekenKringloop || in.isMestCheck) return;
    TMeststromen& m = Uitvoer().Meststromen;
    const TReken_ZUZ& zuz = Reken().ZUZ();
    constexpr int N = 1, P = 2;
    // Narrows to single on storing; later steps that read m work with the rounded figure.
    const auto zet = [](arr2& a, int k, extended w) { a[k] = static_cast<single>(w); };
    const auto zet02 = [](arr02& a, int k, extended w) { a[k] = static_cast<single>(w); };
    const auto nut = [](const RecMestA& r, int k) { return extended{k == N ? r.kgN : r.kgP2O5}; };

    // 1.-5. Animal manure placed on the farm against the standard for animal manure.
    zet(m.DrmExcretie, N, extended{zuz.Excretie_Bedrijf_Zuz(min_N)} + Reken().NettoExcretieInt('N'));
    // The internal excretion is in P and is converted to P2O5 before it joins a figure already in
    // P2O5.
    zet(m.DrmExcretie, P, extended{Reken().NettoExcretieInt('P')} * kP2O5_P + zuz.Excretie_Bedrijf_Zuz(min_P2O5));
    for (int k = N; k <= P; ++k) {
        // Opening less closing stock, both without compost: 500 with 100 compost falling to 300
        // with 50 gives 400 - 250 = 150, so a shrinking stock counts as manure placed.
        zet02(m.DrmVrdMut, k,
              extended{m.OmBeginVrd[k]} - nut(in.CompostVrd_Begin, k) - (extended{m.OmEindVrd[k]} - nut(in.CompostVrd_Eind, k)));
        zet02(m.DrmAanAfv, k,
              extended{m.OmAanvoer[k]} - nut(in.CompostAan, k) - (extended{m.OmAfvoer[k]} - nut(in.CompostAfv, k)));
        zet02(m.DrmAanvoer, k, extended{m.OmAanvoer[k]} - nut(in.CompostAan, k));
        zet(m.DrmPlaats, k, extended{m.DrmExcretie[k]} + m.DrmVrdMut[k] + m.DrmAanAfv[k]);
    }
    zet(m.DrmRuimte, N, zuz.GebruiksNormDiermest(min_N));
    zet(m.DrmRuimte, P, zuz.GebruiksNormDiermest(min_P2O5));
    for (int k = N; k <= P; ++k) zet(m.DrmBoven, k, extended{m.DrmPlaats[k]} - m.DrmRuimte[k]);

    // 6. Share of the farm on soil classes 3 to 6.
    extended g = 0;
    // Area-weighted: 40 ha grass with 50% in these classes and 10 ha maize with 100% on a 50 ha
    // farm give (20 + 10) / 50 = 0.6.
    for (std::uint8_t c = 3; c <= 6; ++c)
        g += extended{in.GetPcBodemGras(c)} / 100 * in.OppGras() + extended{in.OppMais()} * in.PcBodemMais[c] / 100 +
             extended{in.OppAkker()} * in.PcBodemAkker[c] / 100;
    g = VeiligDelen(g, in.OppBedrijf());

    // 7. Effectiveness coefficients, percent.
    const TMSTVelden& v = v_;
    const extended w = 60 - 15 * (in.jnWeidenMk() ? 1 : 0);
    zet(m.WkcEigen, N, w), zet(m.WkcEigen, P, 100);
    const extended a = extended{in.DmGraasAan.kgN} + in.VmGraasAan.kgN;
    // A mean weighted by nitrogen: 300 kg at 60 and 100 kg at 40 give 55. With no nitrogen the 60
    // is only shown, since step 8 multiplies it by 0.
    zet(m.WkcGraasAan, N,
        a > 0 ? VeiligDelen(in.DmGraasAan.kgN, a) * 60 + VeiligDelen(in.VmGraasAan.kgN, a) * 40 : extended{60});
    zet(m.WkcGraasAan, P, 100);
    const RecMestToed* overig[] = {&v.toedDmStal, &v.toedVmStal, &v.toedFracDun, &v.toedFracDik, &v.toedDigest,
                                   &v.toedOverig};
    extended o = 0, oP = 0;
    for (const RecMestToed* r : overig) o += r->kgN, oP += r->kgP2O5;
    // Also weighted by nitrogen. For toedDmStal the share g moves the coefficient from 60 to 80,
    // so g = 0.6 gives 72; for toedFracDik the part brought in counts at 40 and the remainder at
    // the farm's own w.
    zet(m.WkcOverig, N,
        VeiligDelen(w * (extended{v.toedFracDik.kgN} - in.FracDikAan.kgN) + extended{v.toedDmStal.kgN} * 60 * (1 - g) +
                        g * v.toedDmStal.kgN * 80 + extended{v.toedVmStal.kgN} * 55 + extended{v.toedFracDun.kgN} * 80 +
                        extended{in.FracDikAan.kgN} * 40 + extended{v.toedDigest.kgN} * 60 +
                        extended{v.toedOverig.kgN} * 60,
                    o));
    zet(m.WkcOverig, P, 100);
    zet(m.WkcCompost, N, 10), zet(m.WkcCompost, P, 50);

    // 8. Effective nutrients, never below zero.
    const extended r = extended{m.DrmPlaats[N]} - a - o;
    // Compost is added separately because DrmPlaats leaves it out.
    const extended werkzN = r * m.WkcEigen[N] / 100 + a * m.WkcGraasAan[N] / 100 + o * m.WkcOverig[N] / 100 +
                            extended{v.toedCompost.kgN} * 10 / 100;
    // The remainder r turns negative when a and o together exceed the manure placed, which can
    // pull the sum below zero.
    zet(m.MstWerkz, N, werkzN < 0 ? 0 : werkzN);
    const extended aP = extended{in.DmGraasAan.kgP2O5} + in.VmGraasAan.kgP2O5;
    const extended rP = extended{m.DrmPlaats[P]} - aP - oP;
    const extended werkzP = rP * m.WkcEigen[P] / 100 + aP * m.WkcGraasAan[P] / 100 + oP * 100 / 100 +
                            extended{v.toedCompost.kgP2O5} * 50 / 100;
    zet(m.MstWerkz, P, werkzP < 0 ? 0 : werkzP);

    // 9. Mineral fertiliser with scrubber water and mineral concentrate.
    const auto voorraad = [&](int k) {
        // Use over the year: opening 10, closing 4, bought 20 and sold 6 give 20.
        return nut(in.RenuWatVrd_Begin, k) - nut(in.RenuWatVrd_Eind, k) + nut(in.RenuWatAan, k) -
               nut(in.RenuWatAfv, k) + nut(in.MinConcVrd_Begin, k) - nut(in.MinConcVrd_Eind, k) +
               nut(in.MinConcAan, k) - nut(in.MinConcAfv, k);
    };
    zet(m.MstKume, N,
        extended{DriverBemestingKmBruto("N")} + v.FSpuiwaterDmStalN + v.FSpuiwaterDmGraasN + voorraad(N));
    zet(m.MstKume, P, extended{DriverBemestingKmBruto("P2O5")} + voorraad(P));

    // 10. Room and surplus under the standards.
    zet(m.MstRuim, N, zuz.GebruiksNormMeststoffen(min_N));
    // Phosphate has one limit for all fertilisers, the one stored in step 4.
    zet(m.MstRuim, P, m.DrmRuimte[P]);
    // Positive is a surplus, negative the room left.
    for (int k = N; k <= P; ++k) zet(m.MstOver, k, extended{m.MstWerkz[k]} + m.MstKume[k] - m.MstRuim[k]);
}

}  // namespace tolvane

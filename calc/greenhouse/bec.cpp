#include "calc/greenhouse/bec_internal.h"

#include <cmath>
#include <string>
#include <utility>

#include "calc/driver/driver.h"
#include "calc/driver/publish.h"
#include "calc/manure/mst.h"
#include "model/error.h"
#include "norms/norm_store.h"

namespace tolvane {

namespace {

// Organic matter per nitrogen of a manure whose contents the manure flows worked out. A ratio
// that is not a number counts as above its cap and below its floor, so it ends on the cap (on
// the floor without a cap, plafond 0).
single OSPerN(const RecMestGehalte& g, single ondergrens, single plafond = 0) {
    single r = static_cast<single>(VeiligDelen(g.ghOS, g.ghN));
    if (plafond > 0 && !(r <= plafond)) r = plafond;
    if (!(r >= ondergrens)) r = ondergrens;
    return r;
}

}  // namespace

TReken_BEC::TReken_BEC(TReken& reken)
    : TRekenModule(reken, "Reken_BEC"), FKoolstof(std::make_unique<TKoolstof>()),
      FMethaanOxidatie(std::make_unique<TMethaanOxidatie>()),
      FGeheugen(std::make_unique<TGeheugen>()) {}

TReken_BEC::~TReken_BEC() = default;

void TReken_BEC::SetRekenObject(TRekenContext& ctx) {
    TRekenModule::SetRekenObject(ctx);
    v_ = TBECVelden{};
    FGeheugen->FKmProductie.reset();
    FUitkomstenVast = false;
    MemoLeeg();
}

void TReken_BEC::ContextGewisseld() {
    FGeheugen->FKmProductie.reset();
    FUitkomstenVast = false;
    MemoLeeg();
}

void TReken_BEC::UitkomstenVast(bool vast) {
    FUitkomstenVast = vast && Bewaart(bw_co2_vast);
    MemoLeeg();
}

const TNorm_GHG& TReken_BEC::NormGHG(const std::vector<TNorm_GHG>& aLijst, const char* aCod1,
                                      const char* aCod2) const {
    const bool bewaren = Bewaart(bw_ghg_rijen);
    const TNormen& normen = Normen();
    TGeheugen& g = *FGeheugen;
    if (bewaren && (g.FNormGHGNormen != &normen || g.FNormGHGVulling != normen.VullingNr())) {
        // Another store or fill: its lists may hold other rows in other places.
        NormGHGLeeg();
        g.FNormGHGNormen = &normen;
        g.FNormGHGVulling = normen.VullingNr();
    }
    if (bewaren && !g.FNormGHGMemo.empty())
        for (std::size_t i = NormGHGPlek(&aLijst, aCod1, aCod2, g.FNormGHGMemo.size());;
             i = (i + 1) & (g.FNormGHGMemo.size() - 1)) {
            const TNormGHGPlek& p = g.FNormGHGMemo[i];
            if (!p.rij) break;
            if (p.lijst == &aLijst && p.cod1 == aCod1 && p.cod2 == aCod2 && p.rij < aLijst.size())
                return aLijst[p.rij];
        }
    const TNorm_GHG& r = TNormen_GHG::ZoekNormGHG(aLijst, aCod1, aCod2, normen.Normen_GHG().Meldingen);
    if (aLijst.empty() || &r == &aLijst.front())
        ++g.FNormGHGMist;
    else if (bewaren)
        NormGHGZet(&aLijst, aCod1, aCod2, static_cast<std::uint32_t>(&r - aLijst.data()));
    return r;
}

void TReken_BEC::NormGHGZet(const void* lijst, const char* cod1, const char* cod2, std::uint32_t rij) const {
    if (2 * (FGeheugen->FNormGHGAantal + 1) > FGeheugen->FNormGHGMemo.size()) {
        std::vector<TNormGHGPlek> oud(FGeheugen->FNormGHGMemo.empty() ? 64 : 2 * FGeheugen->FNormGHGMemo.size());
        oud.swap(FGeheugen->FNormGHGMemo);
        FGeheugen->FNormGHGAantal = 0;
        for (const TNormGHGPlek& p : oud)
            if (p.rij) NormGHGZet(p.lijst, p.cod1, p.cod2, p.rij);
    }
    std::size_t i = NormGHGPlek(lijst, cod1, cod2, FGeheugen->FNormGHGMemo.size());
    while (FGeheugen->FNormGHGMemo[i].rij) i = (i + 1) & (FGeheugen->FNormGHGMemo.size() - 1);
    FGeheugen->FNormGHGMemo[i] = {lijst, cod1, cod2, rij};
    ++FGeheugen->FNormGHGAantal;
}

void TReken_BEC::BerekenModule() {
    // Organic matter per nitrogen of the applied manures: the farm's own grazing manures and
    // separation fractions from their worked-out contents, the others from the norms.
    const TMSTVelden& m = Reken().MST().Velden();
    const TNormen& n = Normen();
    v_.FToediening_WmGraas_OSN = OSPerN(m.FGehalteWmGraas, 5);
    v_.FToediening_DmGraas_OSN = OSPerN(m.FGehalteDmGraas, 5);
    v_.FToediening_VmGraas_OSN = OSPerN(m.FGehalteVmGraas, 10);
    v_.FToediening_FracDun_OSN = OSPerN(m.FGehalteFracDun, 1, 20);
    v_.FToediening_FracDik_OSN = OSPerN(m.FGehalteFracDik, 10, 50);
    v_.FToediening_DmStal_OSN = n.Norm_Mest(om_dmstal, val_OSN);
    v_.FToediening_VmStal_OSN = n.Norm_Mest(om_vmstal, val_OSN);
    v_.FToediening_Compost_OSN = n.Norm_Mest(om_compost, val_OSN);
    v_.FToediening_RenuWat_OSN = n.Norm_Mest(om_renuwat, val_OSN);
    v_.FToediening_Minconc_OSN = n.Norm_Mest(om_minconc, val_OSN);
    v_.FToediening_Digest_OSN = n.Norm_Mest(om_digest, val_OSN);
    v_.FToediening_Overig_OSN = n.Norm_Mest(om_overig, val_OSN);

    // The soil-carbon results start from nothing in every run, also when they are not computed.
    v_.FResC_Miner_Gras = v_.FResC_Miner_Mais = v_.FResC_Miner_Akker = RecC_Miner{};
    v_.FResC_Organ_Gras = v_.FResC_Organ_Mais = v_.FResC_Organ_Akker = RecC_Organ{};
    v_.FResC_Miner_VrdMutN_ConM = v_.FResC_Miner_VrdMutN_ConA = v_.FResC_Miner_VrdMutN_WisG =
        v_.FResC_Miner_VrdMutN_WisM = v_.FResC_Miner_VrdMutN_WisA = 0;

    BerekenKoolstof();
    BerekenMethaanOxidatie();
}

void TReken_BEC::VulRekenUitvoer() { SchrijfResultaten(); }

void TReken_BEC::MemoLeeg() const {
    MemoLeegStand();
    FGeheugen->FMemoOpzij.Leeg();
    FGeheugen->FCO2MemoVast.Leeg();
}

void TReken_BEC::MemoLeegStand() const { FGeheugen->FMemo.Leeg(); }

void TReken_BEC::TStandMemo::Leeg() {
    co2.Leeg();
    soort.Leeg();
    ext.Leeg();
    for (auto& w : veldwerk)
        for (auto& a : w) a.reset();
    grasWerk.reset();
    pens.reset();
    for (auto& w : mestAankoop) w.reset();
    allocLandGezet = 0;
    standGezet = false;
}

void TReken_BEC::MemoWissel() const {
    std::swap(FGeheugen->FMemo, FGeheugen->FMemoOpzij);
    // While the results stand the figures taken back must be those of the shares as they are now.
    if (FUitkomstenVast && !(FGeheugen->FMemo.standGezet && FGeheugen->FMemo.stand.Zelfde(Invoer()))) {
        MemoLeegStand();
        FGeheugen->FMemo.stand.Neem(Invoer());
        FGeheugen->FMemo.standGezet = true;
    }
}

void TReken_BEC::MemoKiesStand() const {
    const TRekenInvoer& in = Invoer();
    if (FGeheugen->FMemo.standGezet && FGeheugen->FMemo.stand.Zelfde(in)) return;
    if (FGeheugen->FMemoOpzij.standGezet && FGeheugen->FMemoOpzij.stand.Zelfde(in)) {
        MemoWissel();
        return;
    }
    MemoLeegStand();
    FGeheugen->FMemo.stand.Neem(in);
    FGeheugen->FMemo.standGezet = true;
}

float TReken_BEC::AllocLand(char aLand, int aGroep) const {
    const auto reken = [&] {
        TReken& r = Reken();
        switch (aLand) {
            case 'G': return r.AllocMelkveeGrasland();
            case 'M': return r.AllocMelkveeMaisland();
            case 'A': return r.AllocMelkveeAkkerland();
            default: return r.AllocMelkveeAkkerGroep(aGroep);
        }
    };
    // Kept by place: G, M, A, then the arable groups 1..15.
    const int i = aLand == 'G'   ? 0
                  : aLand == 'M' ? 1
                  : aLand == 'A' ? 2
                  : aGroep >= 1 && aGroep <= 15 ? 2 + aGroep
                                                : -1;
    if (FGeheugen->FCO2MemoDiepte == 0 || i < 0) return reken();
    if (FGeheugen->FMemo.allocLandGezet >> i & 1u) return FGeheugen->FMemo.allocLand[i];
    const float w = reken();
    FGeheugen->FMemo.allocLand[i] = w;
    FGeheugen->FMemo.allocLandGezet |= 1u << i;
    return w;
}

TReken_BEC::TCO2Onthouden::TCO2Onthouden(const TReken_BEC& bec) : bec_(bec), aan_(bec.Bewaart(bw_co2)) {
    if (!aan_) return;
    if (bec_.FUitkomstenVast)
        bec_.MemoKiesStand();
    else
        bec_.MemoLeeg();
    ++bec_.FGeheugen->FCO2MemoDiepte;
}

TReken_BEC::TCO2Onthouden::~TCO2Onthouden() {
    if (!aan_) return;
    if (!bec_.FUitkomstenVast) bec_.MemoLeeg();
    --bec_.FGeheugen->FCO2MemoDiepte;
}

single TReken_BEC::Eindig(const char* routine, const char* grootheid, extended waarde) {
    const single w = static_cast<single>(waarde);
    // Named as every result that is not finite, so the driver adds the step and the table of
    // guarded results the input behind it.
    if (!std::isfinite(w)) GeenEindigeUitkomst(std::string(routine) + "." + grootheid, waarde);
    return w;
}

}  // namespace tolvane

#pragma once
// The nitrogen soil balance module: supply and removal of nitrogen per hectare of a land use
// and rotation, the soil surplus, its leaching and the nitrate in the upper groundwater. It
// keeps no results: every figure is computed when asked, from the input and the siblings, and
// kept only while the run's module results stand.

#include <cstdint>
#include <memory>

#include "calc/driver/module.h"
#include "model/enums.h"

namespace tolvane {

// The module keeps nothing between the questions it answers.
struct TBENVelden {
    bool operator==(const TBENVelden&) const = default;
};

// What the module keeps for speed (calc/nitrogen/ben_internal.h).
struct TBENGeheugen;

class TReken_BEN : public TRekenModule {
public:
    explicit TReken_BEN(TReken& reken);
    ~TReken_BEN() override;

    void SetRekenObject(TRekenContext& ctx) override;
    void BerekenModule() override;
    void VulRekenUitvoer() override;

    const TBENVelden& Velden() const { return v_; }

    // Land 'G' grassland, 'M' maize, 'A' arable, 'B' maize and arable, 'T' all; rotation 'C'
    // continuous, 'W' rotation, 'T' both. kg N per ha of the land asked for.
    float Aanvoer(char aGrond, char aTeeltw, Taanvoer aAan) const;
    float Afvoer(char aGrond, char aTeeltw, Tafvoer aAfv) const;
    float OverschotBodem(char aGrond, char aTeeltw) const;
    float OverschotBasis(char aGrond) const { return OverschotBodem(aGrond, 'T'); }
    float VoorraadMutatie(char aGrond) const;
    float Uitspoeling_N(char aGrond) const;
    // mg N, respectively mg NO3, per litre of the upper groundwater.
    float Concentratie_N(char aGrond) const;
    float Concentratie_NO3(char aGrond) const;
    float Vanggewassen_pHa() const;
    // Nitrogen in the residues of arable crop 1..15 (0: all), kg N: 'B' above ground, 'O' below,
    // 'T' total.
    float NGewasrest_Akker(int aAkkNr, char aGwrst) const;

    // --- nitrous oxide and nitrogen oxides of soil and housing (ben_n2o.cpp)
    // Soil: land 'G', 'M', 'A' or 'T' (all three); any other land gives 0. Totals over the land
    // asked for: N2O in kg N2O, NOx in kg N.
    float N2O_Bodem_Gewas(char aGrond, Tn2obod aN2Oem) const;
    float N2O_Bodem(Tn2obod aN2Oem) const { return N2O_Bodem_Gewas('T', aN2Oem); }
    float NOX_Bodem_Gewas(char aGrond, Tnoxbod aNOXem) const;
    float NOX_Bodem(Tnoxbod aNOXem) const { return NOX_Bodem_Gewas('T', aNOXem); }
    // Housing, storage and processing: N2O in kg N2O; NOx and N2 in kg N, never negative.
    float N2O_Stal(Tn2omop aN2Oem) const;
    float NOXN2_Stal(Tnoxmop aNOXem) const;
    // N2O-N as a fraction of the N applied on land 'G', 'M' or 'A' as mineral fertiliser
    // (bem_km), organic manure (bem_om) or grazing manure (bem_wm, grassland only), by the
    // peat share and the share of surface spreading; 0 for anything else.
    float EmissiefactorN2O(char aGrond, Tbemesten aMest) const;
    // kg N per ha: ploughed grassland in continuous grassland, and the change of the soil's
    // nitrogen stock of the other land and rotation pairs (the carbon module's).
    float GrasScheurenCon_pHa() const;
    float VrdMutatieMaisCon_pHa() const;
    float VrdMutatieAkkerCon_pHa() const;
    float VrdMutatieGrasWis_pHa() const;
    float VrdMutatieMaisWis_pHa() const;
    float VrdMutatieAkkerWis_pHa() const;

protected:
    void ContextGewisseld() override;
    void UitkomstenVast(bool vast) override;

private:
    // The kept figure at the place `plek` gives in a table (nullptr: a question not kept), or the
    // one worked out (and kept while the results stand).
    template <class P, class F>
    float Onthoud(const P& plek, const F& bereken) const;
    // The getters themselves, without keeping.
    float AanvoerVers(char aGrond, char aTeeltw, Taanvoer aAan) const;
    float AfvoerVers(char aGrond, char aTeeltw, Tafvoer aAfv) const;
    float OverschotBodemVers(char aGrond, char aTeeltw) const;
    // Ammonia of arable crops' field losses and residues on a land use, kg N: where the crops
    // grew, follow crops on grassland and maize land included; catch crops on arable land.
    extended AkkerbouwVerliesNH3_N(char aGrond) const;
    float Uitspoeling_NVers(char aGrond) const;
    float N2O_Bodem_GewasVers(char aGrond, Tn2obod aN2Oem) const;
    float NOX_Bodem_GewasVers(char aGrond, Tnoxbod aNOXem) const;
    float N2O_StalVers(Tn2omop aN2Oem) const;
    float NOXN2_StalVers(Tnoxmop aNOXem) const;

    float Norm_Neerslagoverschot(char aGrond, int cat) const;
    float Norm_UitspoelingFractie(char aGrond, int cat) const;
    float Neerslagoverschot(char aGrond) const;
    float VangMais_pHa() const;
    float VangAkker_pHa() const;
    float PcBodem(char aGrond, int cat) const;
    // The farm balance's clover nitrogen per hectare of farm area.
    float BalansKlaverN() const;
    // The carbon module's mineral-soil balance of a land use (t C per ha) and the soil's C/N ratio.
    float BecBalansMiner(char aGrond) const;
    float BecBodParam4(char aGrond) const;

    TBENVelden v_;
    std::unique_ptr<TBENGeheugen> geheugen_;  // never part of the fields record
};

}  // namespace tolvane

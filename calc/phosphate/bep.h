#pragma once
// The phosphate and crop-production module: the phosphate flows of the feed balance and from
// them the phosphorus the farm grew itself, the derived phosphate norms of grassland and maize
// land, and the farm's own crop production per feed group and per land, by quantity kind and
// basis. The driver and the sibling modules read its fields and accessors.

#include <cstdint>
#include <string>
#include <string_view>
#include <memory>

#include "calc/driver/module.h"
#include "model/records.h"

namespace tolvane {

// The module's intermediate results of one pass; reset at the start of every run. Index of
// the arrays: 0 kg dry matter, 1 kg N, 2 kg P, 3 thousands of VEM (arr3 without quantity).
struct TBEPVelden {
    float PnormEigen = 0;  // own-grown phosphorus, kg P
    arr03 TeeltGewas_Vg_Rants, TeeltGewas_Gk_Rants, TeeltGewas_Sm_Rants, TeeltGewas_Ov_Rants;
    arr03 TeeltGewas_Vgn_Netto, TeeltGewas_Vgp_Netto, TeeltGewas_Vg_Netto, TeeltGewas_Gkn_Netto,
        TeeltGewas_Gkp_Netto, TeeltGewas_Gk_Netto, TeeltGewas_Sm_Netto, TeeltGewas_Ov_Netto;
    arr03 TeeltGewas_Vgn_Bruto, TeeltGewas_Vgp_Bruto, TeeltGewas_Vg_Bruto, TeeltGewas_Gkn_Bruto,
        TeeltGewas_Gkp_Bruto, TeeltGewas_Gk_Bruto, TeeltGewas_Sm_Bruto, TeeltGewas_Ov_Bruto;
    arr3 TeeltGewas_Vg_Verlw, TeeltGewas_Gk_Verlm, TeeltGewas_Sm_Verlm, TeeltGewas_Ov_Verlm;
    arr03 TeeltGrond_Grn_Netto, TeeltGrond_Grp_Netto, TeeltGrond_Gr_Netto, TeeltGrond_Sm_Netto;
    arr3 TeeltGrond_Ov_Netto;
    arr03 TeeltGrond_Grn_Bruto, TeeltGrond_Grp_Bruto, TeeltGrond_Gr_Bruto, TeeltGrond_Sm_Bruto;
    arr3 TeeltGrond_Ov_Bruto;
    bool operator==(const TBEPVelden&) const = default;
};

// What the module keeps for speed (calc/phosphate/bep_internal.h).
struct TBEPGeheugen;

class TReken_BEP : public TRekenModule {
public:
    explicit TReken_BEP(TReken& reken);
    ~TReken_BEP() override;

    // Stores the run, resets the fields and fixes the contents of bought and sold fresh grass
    // in the input (bought 34.08 g N, 4.4 g P, 943 VEM per kg dry matter; sold nature grass at
    // the farm's nature grass, sold production grass at summer-barn grass of 943 VEM).
    void SetRekenObject(TRekenContext& ctx) override;
    // Nothing outside full-cycle and Marvic runs; a Marvic run without the full cycle fills
    // the N entries only.
    void BerekenModule() override;
    void VulRekenUitvoer() override;

    const TBEPVelden& Velden() const { return v_; }

    // --- phosphate feed balance, kg P (bep.cpp)
    // By the first letter: "G" grass products and "S" maize bought into stock, "K", "M", "N"
    // the herd's intake of that feed, "V" bought fresh grass.
    float BEPaanvoerVoer(std::string_view aVoer) const;
    float BEPaanNtKvMp() const;
    float BEPaanVgGkSm() const;
    // Stock change of grass products and maize, less what was sold out of the opening stock.
    float BEPvrdmutGkSm() const;
    // Removal in sold roughage and fresh grass and by geese.
    float BEPafvoerVoer() const;
    // Derived phosphate norms, kg P2O5 per ha, from the own-grown phosphorus of the last pass;
    // never below 0.
    float GetBepAfgeleideNormGras() const;
    float GetBepAfgeleideNormMais() const;

    // --- crop production by feed group and by land (bep_crops.cpp)
    // Kind "HOEV", "N", "P", "VEM" and basis "RANTSOEN", "NETTO", "BRUTO" or a loss ("VERLW",
    // "VERLM") by their first letter; feed group "VG", "VGN", "VGP", "GK", "GKN", "GKP", "SM",
    // "OV" and land "GRN", "GRP", "GR", "SM", "OV" in full. TeeltGewas works from the input and
    // the excretion module; TeeltGrond reads the arrays of the last pass, with or without the
    // follow crops grown on the other lands.
    float TeeltGewas(std::string_view aHNPV, std::string_view aVGSO, std::string_view aRNBV) const;
    float TeeltGrond(std::string_view aHNPV, std::string_view aGSO, std::string_view aNBV, bool incVolgt) const;

    // --- follow crops and arable harvest (bep_follow.cpp)
    // Basis "BRUTO", "NETTO" or "RANTSOEN" by the first letter, tested before anything else.
    float VolgMais_OogstGras(std::string_view aHNPV, std::string_view aRNB) const;
    float VolgAkker_OogstGras(std::string_view aHNPV, std::string_view aRNB) const;
    float VolgGras_OogstMais(std::string_view aHNPV, std::string_view aRNB) const;
    float VolgAkker_OogstMais(std::string_view aHNPV, std::string_view aRNB) const;
    float VolgGras_OogstAkker(std::string_view aHNPV, std::string_view aRNB) const;
    float VolgMais_OogstAkker(std::string_view aHNPV, std::string_view aRNB) const;
    // Arable crop 1..15, or 0 for all fifteen; any other number raises naming the routine.
    float AkkerbouwOogstVeevoer(std::string_view aHNPV, std::string_view aRNB, int aAkkNr) const;
    float AkkerbouwOogstAfvoer(std::string_view aHNPV, std::string_view aRNB, int aAkkNr) const;
    float AkkerbouwOogstOverig(std::string_view aHNPV, std::string_view aRNB, int aAkkNr) const;

private:
    float BEPnormEigen() const;
    float BEPteeltGras(bool incVolgt) const;
    float BEPteeltMais(bool incVolgt) const;
    // Fresh grass of the farm's nature grass, of its production grass and of both.
    float GrasEigen(std::string_view groep, std::string_view aHNPV, std::string_view aRNBV) const;
    // The parts of the own fresh grass of a kind before its basis: intake, barn feeding, sales
    // and geese, as GrasEigen adds them.
    struct TGrasDelen {
        extended Opn = 0, Stal = 0, Verk = 0, Gans = 0;
    };
    TGrasDelen GrasDelen(bool natuur, int k) const;
    float RuwvoerEigen(std::string_view groep, std::string_view aHNPV, std::string_view aRNBV) const;
    // Fresh grass eaten by geese on nature land ('N' is natuur) and on production grassland,
    // and their phosphate left on the grass, as the driver gives them.
    float GanzenOpname(bool natuur, char aHNPV) const;
    float GanzenOpnameVg(char aHNPV) const { return GanzenOpname(true, aHNPV) + GanzenOpname(false, aHNPV); }
    float GanzenExcretieGras(char aNP) const;
    // The follow-crop accessors two by two: grass on maize or arable land, maize on grassland
    // or arable land, arable crops on grassland or maize land.
    float VolgGras(std::string_view aHNPV, std::string_view aRNB, bool opMais) const;
    float VolgMais(std::string_view aHNPV, std::string_view aRNB, bool opGras) const;
    float VolgAkker(std::string_view aHNPV, std::string_view aRNB, bool opGras) const;
    enum class TBestemming { Veevoer, Afvoer, Overig };
    float AkkerbouwOogst(TBestemming bestemming, std::string_view aHNPV, std::string_view aRNB, int aAkkNr) const;
    // The production of one kind in the arrays, then its land entries.
    void VulTeelt(int k, const char* soort);
    // The six follow-crop harvests of a kind and basis, named land then crop as the accessors.
    struct TVolgOogsten {
        float GrasMais, GrasAkker, MaisGras, AkkerGras, MaisAkker, AkkerMais;
    };
    TVolgOogsten VolgOogsten(std::string_view aHNPV, std::string_view basis) const;
    // TeeltGrond of kind k and a checked land and basis, from the follow crops of that basis.
    float TeeltGrondUit(int k, std::string_view aGSO, bool netto, bool incVolgt, const TVolgOogsten& o) const;
    float TeeltGrondBerekend(std::string_view aHNPV, std::string_view aGSO, std::string_view aNBV,
                             bool incVolgt) const;
    // The kept figure at a place, or the one worked out and kept there under the feed module's
    // number (none while it is 0).
    template <class F>
    float Onthoud(TBewaardGetal<std::uint64_t>& plek, std::uint64_t stempel, const F& bereken) const {
        if (stempel == 0) return bereken();
        if (plek.Nr == stempel) return plek.W;
        const float w = bereken();
        if (ZuzStempel() == stempel) plek = {w, stempel};
        return w;
    }
    std::uint64_t ZuzStempel() const;

    void ContextGewisseld() override;

    TBEPVelden v_;
    std::unique_ptr<TBEPGeheugen> geheugen_;  // never part of the fields record
    bool bezig_ = false;             // the module's pass is filling its arrays
};

}  // namespace tolvane

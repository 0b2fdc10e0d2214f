#pragma once
// Greenhouse-gas norms: coefficient rows of bought goods, energy carriers, applied products and
// transport, and the constants of the footprint.

#include <string>
#include <string_view>
#include <vector>

#include "model/messages.h"
#include "model/records.h"

namespace tolvane {

// One coefficient row. EF_CO2 holds total, biogenic, fossil, land-use change, peat oxidation.
struct TNorm_GHG {
    std::string Cat, Cod1, Cod2;
    arr04 EF_CO2;
    std::string EF_Basis;  // unit the factors refer to
    bool operator==(const TNorm_GHG&) const = default;
};

struct TNormen_GHG {
    // Each list starts with one empty row at position 0, which a pair that is not found yields.
    std::vector<TNorm_GHG> LstAan{TNorm_GHG{}}, LstEne{TNorm_GHG{}}, LstToed{TNorm_GHG{}}, LstTra{TNorm_GHG{}};

    float Gwp_CH4bio = 0, Gwp_CH4fos = 0, Gwp_N2O = 0, Gwp_CO2 = 0;
    arr4 GbmGras_KgAs, GbmBouw_KgAs;  // crop protection: nematicides, herbicides, fungicides, other
    float AfdGras_Kg = 0, AfdMais_Kg = 0;
    float Water_M3 = 0;
    float DiesReg_MJpKg = 0, DiesHvo_MJpKg = 0, Gas_MJpM3 = 0, Kero_MJpKg = 0, Olie_MJpKg = 0, Prop_MJpKg = 0,
          Elek_MJpKwh = 0;
    float Kg_pLtrDiesHvo = 0, Kg_pLtrDiesReg = 0, Kg_pM3Gas = 0, Kg_pLtrProp = 0, Kg_pLtrOlie = 0;
    float Lw_EurToLtr = 0;
    float Afstand_Drog = 0, Afstand_Gvk = 0, Afstand_Rv = 0, Afstand_Nt = 0, Afstand_Kv = 0, Afstand_Mp = 0,
          Afstand_Km = 0, Afstand_Om = 0, Afstand_Str = 0, Afstand_Vee = 0, Afstand_Gbm = 0, Afstand_Afd = 0,
          Afstand_Dies = 0, Afstand_Gas = 0, Afstand_Prop = 0, Afstand_Olie = 0;

    // Crop protection by index 1..4; another index raises the array's index error.
    void SetGbmGras_KgAs(int aIndex, float aVal) { GbmGras_KgAs[aIndex] = aVal; }
    void SetGbmBouw_KgAs(int aIndex, float aVal) { GbmBouw_KgAs[aIndex] = aVal; }

    // Where the lookups below send their messages: the owner's list. The norm store points it
    // at its own list whenever it (re)creates these norms; a table made elsewhere sets it itself.
    TMeldingen* Meldingen = nullptr;

    // The first row of the list whose codes equal the two codes exactly, an empty code counting
    // as "-". A pair that is not found gives the empty row at position 0 after the message
    // "Item niet gevonden in list TList: cod1=<cod1> , cod2=<cod2>" to `aMeldingen`.
    static const TNorm_GHG& ZoekNormGHG(const std::vector<TNorm_GHG>& aLijst, std::string_view aCod1,
                                        std::string_view aCod2, TMeldingen* aMeldingen);
    const TNorm_GHG& GetNormGHG_Aan(std::string_view aCod1, std::string_view aCod2) const {
        return ZoekNormGHG(LstAan, aCod1, aCod2, Meldingen);
    }
    const TNorm_GHG& GetNormGHG_Ene(std::string_view aCod1, std::string_view aCod2) const {
        return ZoekNormGHG(LstEne, aCod1, aCod2, Meldingen);
    }
    const TNorm_GHG& GetNormGHG_Toed(std::string_view aCod1, std::string_view aCod2) const {
        return ZoekNormGHG(LstToed, aCod1, aCod2, Meldingen);
    }
    const TNorm_GHG& GetNormGHG_Tra(std::string_view aCod1, std::string_view aCod2) const {
        return ZoekNormGHG(LstTra, aCod1, aCod2, Meldingen);
    }
};

}  // namespace tolvane

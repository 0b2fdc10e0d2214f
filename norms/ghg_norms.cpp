#include "norms/ghg_norms.h"

#include "model/messages.h"

namespace tolvane {

const TNorm_GHG& TNormen_GHG::ZoekNormGHG(const std::vector<TNorm_GHG>& aLijst, std::string_view aCod1,
                                          std::string_view aCod2, TMeldingen* aMeldingen) {
    std::string_view cod1 = aCod1.empty() ? "-" : aCod1;
    std::string_view cod2 = aCod2.empty() ? "-" : aCod2;
    for (std::size_t i = 1; i < aLijst.size(); ++i)
        if (aLijst[i].Cod1 == cod1 && aLijst[i].Cod2 == cod2) return aLijst[i];
    MeldingMetLijst(aMeldingen,
                    "Item niet gevonden in list TList: cod1=" + std::string(cod1) + " , cod2=" + std::string(cod2),
                    mtError, mbOK, 0);
    // Position 0 is the empty row; a list that lost it still yields an empty row.
    static const TNorm_GHG leeg{};
    return aLijst.empty() ? leeg : aLijst.front();
}

}  // namespace tolvane

/*
 * Scales stored totals and text values by 1000 into the units the figures are shown in.
 */
#include "results/result_figures.h"

namespace tolvane {

// Product goes from kg to tonnes, so PerKg's kg over tonnes comes out as g per kg.
TBkgPerProduct TBkgPerProduct::Van(const RecBkg& b, bool melkvee) {
    TBkgPerProduct p;
    p.allocatie = melkvee ? b.AllocCMelk : b.AllocVlees;
    p.product = (melkvee ? b.ProdCMelk : b.ProdVlees[0]) / 1000.0L;
    return p;
}

TVoorraadDichtheid VoorraadDichtheid(const RecVoorraadTotaal& v) {
    const extended kvem = v.VEM / 1000.0L;
    return {VeiligDelen(v.RE, kvem), VeiligDelen(v.P, kvem)};
}

// 160 g at 450 g dry matter gives 160 * 450 / 1000 = 72.
extended GehaltePerKgProduct(std::string_view gehaltePerKgDs, std::string_view ds) {
    return static_cast<extended>(TekstNaarGetal(gehaltePerKgDs)) * TekstNaarGetal(ds) / 1000;
}

// Rounded once, after adding: 1.4 and 1.4 give "3".
std::string GeproduceerdGras(const TConfrontatie& c) {
    return FormatFloat("0", static_cast<extended>(TekstNaarGetal(c.ProductieVg)) + TekstNaarGetal(c.ProductieGk));
}

}  // namespace tolvane

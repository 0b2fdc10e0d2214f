#pragma once
// Figures the report's pages and the window's result pages both derive from the output and the
// input, made in one place so the two never differ: the greenhouse-gas emission per kg of product
// and its share, a feed stock's protein and phosphorus per 1000 feed units, and a content per kg
// of product, and the roughage the confrontation of calculated and measured yields finds grown.

#include <string>
#include <string_view>

#include "model/numbers.h"
#include "model/output_records.h"
#include "model/records.h"

namespace tolvane {

// The livestock branch's emission allocated to its product (milk on a dairy farm, live weight
// otherwise) and expressed per kg of that product.
struct TBkgPerProduct {
    extended allocatie = 0;  // the branch's allocation factor to the product
    extended product = 0;    // the product in tonnes
    static TBkgPerProduct Van(const RecBkg& b, bool melkvee);
    // An emission of the branch (kg CO2-eq) in g CO2-eq per kg of product.
    extended PerKg(extended emissie) const { return VeiligDelen(emissie * allocatie, product); }
    // Its share (%) of a total of the branch, both allocated alike.
    extended Aandeel(extended emissie, extended totaal) const {
        return VeiligDelen(emissie * allocatie, totaal * allocatie) * 100;
    }
};

// A stock's protein (g) and phosphorus (g) per 1000 feed units.
struct TVoorraadDichtheid {
    extended rePerKvem = 0, pPerKvem = 0;
};
TVoorraadDichtheid VoorraadDichtheid(const RecVoorraadTotaal& v);

// A content per kg of dry matter as a content per kg of product with `ds` g dry matter per kg.
extended GehaltePerKgProduct(std::string_view gehaltePerKgDs, std::string_view ds);

// The grass grown by the measured side of the confrontation: the fresh grass and the grass silage
// produced (texts of the output, an empty one counting 0) summed, with pattern "0".
std::string GeproduceerdGras(const TConfrontatie& c);

}  // namespace tolvane

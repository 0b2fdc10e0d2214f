#pragma once
// Inside the table of the numbers of a plan (model/field_ranges.h): how its rows are written.
// Only model/field_ranges.cpp and model/field_ranges_rows.cpp include it.

#include <string>
#include <vector>

#include "model/field_ranges.h"

namespace tolvane::bereik {

// One row being written, with what it adds to the plain range.
class TRij {
public:
    explicit TRij(TVeldBereik& r) : r_(r) {}
    // Read only when `term` holds: a field ("jnOvGraas", "OvGraas[3].nDieren"), "!field",
    // "field=N", "field>=N", "field<N", or "a|b|c" for any of several fields.
    TRij& Als(std::string term) {
        r_.als.push_back(std::move(term));
        return *this;
    }
    TRij& Kring() {
        r_.kringloop = true;
        return *this;
    }
    TRij& Begrens() {
        r_.buiten = TBuitenBereik::begrenzen;
        return *this;
    }
    TRij& Geheel() {
        r_.geheel = true;
        return *this;
    }
    TRij& Nooit() {
        r_.nooit = true;
        return *this;
    }
    TRij& Ook(std::string element) {
        r_.ook = std::move(element);
        return *this;
    }

private:
    TVeldBereik& r_;
};

class TBouw {
public:
    // A number the window types in spin edit `control`: the range is the edit's.
    TRij Spin(std::string veld, std::string element, std::string control, std::string woorden, double min, double max,
              int decimalen) {
        TVeldBereik& r = rijen.emplace_back();
        r.veld = std::move(veld), r.element = std::move(element), r.control = std::move(control);
        r.woorden = std::move(woorden), r.min = min, r.max = max, r.decimalen = decimalen;
        return TRij(r);
    }
    // A number the window has no spin edit for: a range a farm can have.
    TRij Getal(std::string veld, std::string element, std::string woorden, double min, double max, int decimalen) {
        return Spin(std::move(veld), std::move(element), {}, std::move(woorden), min, max, decimalen);
    }

    std::vector<TVeldBereik> rijen;
};

// Writes every row into `b`, in the order of the document's sections.
void VulRijen(TBouw& b);

}  // namespace tolvane::bereik

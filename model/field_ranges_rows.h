#pragma once
// Inside the table of the numbers of a plan (model/field_ranges.h): how its rows are written.
// Only model/field_ranges.cpp and model/field_ranges_rows.cpp include it.

#include <string_view>
#include <vector>

#include "model/field_ranges.h"

namespace tolvane::bereik {

// One row being written, with what it adds to the plain range. The members take views and are
// defined out of line (model/field_ranges.cpp): the table is a thousand calls in one function,
// and a std::string made at each call's site for each argument makes that one function cost
// minutes to compile with the sanitizers, and as long again optimised.
class TRij {
public:
    explicit TRij(TVeldBereik& r) : r_(r) {}
    // Read only when `term` holds: a field ("jnOvGraas", "OvGraas[3].nDieren"), "!field",
    // "field=N", "field>=N", "field<N", or "a|b|c" for any of several fields.
    TRij& Als(std::string_view term);
    TRij& Kring();
    TRij& Begrens();
    TRij& Geheel();
    TRij& Nooit();
    TRij& Ook(std::string_view element);
    TRij& PerHa(double max);

private:
    TVeldBereik& r_;
};

class TBouw {
public:
    // A number the window types in spin edit `control`: the range is the edit's.
    TRij Spin(std::string_view veld, std::string_view element, std::string_view control, std::string_view woorden,
              double min, double max, int decimalen);
    // A number the window has no spin edit for: a range a farm can have.
    TRij Getal(std::string_view veld, std::string_view element, std::string_view woorden, double min, double max,
               int decimalen);

    std::vector<TVeldBereik> rijen;
};

// Writes every row into `b`, in the order of the document's sections.
void VulRijen(TBouw& b);

}  // namespace tolvane::bereik

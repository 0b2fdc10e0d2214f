#pragma once
// The two earlier years of a farm that a current-year calculation and its report compare
// against. Each year is calculated on request on the caller's driver, one after another, from
// a copy of the screen input it is given; nothing of one year is carried into the next.

#include <cstdint>
#include <memory>
#include <string>

#include "input/calc_input.h"
#include "model/calc_output.h"
#include "model/messages.h"
#include "model/screen_input.h"
#include "norms/norm_store.h"

namespace tolvane {

class TReken;

class THistorie {
public:
    THistorie();
    ~THistorie();
    THistorie(const THistorie&) = delete;
    THistorie& operator=(const THistorie&) = delete;

    TSchermInvoer FSchermInvoer1{}, FSchermInvoer2{};
    std::unique_ptr<TRekenInvoer> FRekenInvoer1, FRekenInvoer2;
    std::unique_ptr<TRekenUitvoer> FRekenUitvoer1, FRekenUitvoer2;

    // Resets year 1 or 2; any other year does nothing.
    void InitHistorie(std::int32_t aJaar);
    // Calculates history year 1 or 2 from a copy of the screen input; false when the year is not
    // a history year, its input is not a valid full-cycle file, the input checks refuse it (as
    // they would the current year) or its calculation fails. A refusal, with the checks'
    // findings, or a failed calculation adds its message, naming `bron` (the document or file the year came
    // from; the input's Bestand_Naam when empty), to `meldingen` when given; a failed conversion
    // raises. The conversion leaves the year's own regional records in the store.
    bool BerekenHistorie(std::int32_t aJaar, const TSchermInvoer& aSchermInvoer, TReken& aRekenObject,
                         TNormen& aNormen, TMeldingen* meldingen = nullptr, const std::string& bron = {});
    // The same with a screen input the caller has no more use for: moved into the year's record
    // (left as it was when the year is not calculated).
    bool BerekenHistorie(std::int32_t aJaar, TSchermInvoer&& aSchermInvoer, TReken& aRekenObject, TNormen& aNormen,
                         TMeldingen* meldingen = nullptr, const std::string& bron = {});

    bool jnHistorie1() const { return FRekenUitvoer1->UitvoerCompleet; }
    bool jnHistorie2() const { return FRekenUitvoer2->UitvoerCompleet; }

private:
    // Year 1 or 2 from its screen input, which is in place.
    bool BerekenJaar(std::int32_t aJaar, TReken& aRekenObject, TNormen& aNormen, TMeldingen* meldingen,
                     const std::string& bron);
};

}  // namespace tolvane

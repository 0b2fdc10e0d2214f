#pragma once
// The navigator edition's pair of sets: the actual year up to a day number and its year
// prognosis. Both are calculated on the caller's driver, one after the other; the prognosis
// set's signals are evaluated and the indicators of both calculations are copied into both
// screen inputs.

#include <memory>
#include <string>

#include "input/calc_input.h"
#include "model/calc_output.h"
#include "model/messages.h"
#include "model/screen_input.h"
#include "norms/norm_store.h"
#include "results/signals.h"

namespace tolvane {

class TReken;

class TNavigator {
public:
    TNavigator();
    ~TNavigator();
    TNavigator(const TNavigator&) = delete;
    TNavigator& operator=(const TNavigator&) = delete;

    TSchermInvoer FSchermInvoerAct{}, FSchermInvoerProg{};
    std::unique_ptr<TRekenInvoer> FRekenInvoerAct, FRekenInvoerProg;
    std::unique_ptr<TRekenUitvoer> FRekenUitvoerAct, FRekenUitvoerProg;

    // Resets the actual set ("A...") or the prognosis set ("P...").
    void InitNavigator(const std::string& aActProg);
    // Take a screen input over as the actual or the prognosis set; its targets and day-by-day
    // indicators go to both sets.
    void SetSchermInvoerAct(const TSchermInvoer& aSchermInvoer);
    void SetSchermInvoerProg(const TSchermInvoer& aSchermInvoer);
    // Calculates both sets and evaluates the prognosis set's signals into the two lists; true
    // when both outputs are complete and the indicators were copied. Raises on invalid sets and
    // failed calculations, naming the set. Each set is converted right before its calculation, with
    // its own regional records loaded into the store.
    bool BerekenNavigator(TReken& aRekenObject, TNormen& aNormen, TMeldingen& aListMsg,
                          TSignaleringen& invoerSignalen, TSignaleringen& resultaatSignalen,
                          const TSignaalInstelling& instelling = {});
    // The prognosis' main indicators with the actual set's day number, and the actual set's
    // sub-indicators, into both screen inputs.
    void SetNavigatorRes(const RecNavigator_Hfd& aNavigator_Hfd, const RecNavigator_Sub& aNavigator_Sub);
};

}  // namespace tolvane

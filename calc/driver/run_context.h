#pragma once
// What one calculation works on, handed by the driver to every module: the input (modules may
// edit it, and every later reader sees the edit), the output, the norm store, the run's message
// list and the decimal separator the run's texts are written with. Nothing else a calculation
// uses is shared.

#include <string>
#include <vector>

#include "input/calc_input.h"
#include "model/calc_output.h"
#include "model/messages.h"
#include "model/numbers.h"
#include "norms/norm_store.h"

namespace tolvane {

// A number a module published into the output, before it became text; tests compare these.
struct TGepubliceerd {
    std::string Veld;  // "MelkPerHa", "ExcretieForf_Melkvee[1]", "ExcretieForf_Dier[2][1]"
    extended Waarde = 0;
};

struct TRekenContext {
    TRekenInvoer& Invoer;
    TRekenUitvoer& Uitvoer;
    const TNormen& Normen;
    TMeldingen& Meldingen;  // the caller's list, or the driver's own when the caller gave none
    char Decimaalteken;     // the process's separator when the run started
    std::vector<TGepubliceerd>* Gepubliceerd = nullptr;  // when set, every published number
};

}  // namespace tolvane

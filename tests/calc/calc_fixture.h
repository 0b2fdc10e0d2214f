#pragma once
// A driver, a calculation input with the shipped norms and a fresh output, for the tests of the
// calculation core.

#include <gtest/gtest.h>

#include <memory>

#include "calc/driver.h"
#include "input/calc_input.h"
#include "model/calc_output.h"
#include "model/process_state.h"
#include "shipped_norms.h"

namespace tolvane::test {

class RekenTest : public ::testing::Test {
protected:
    RekenTest() {
        in->NulStellingRekenInvoer();
        in->ObjNorm = &GeleverdeNormen();
        in->LandCode = "NL";
        in->TypeZUZ = "MK";
        in->Jaartal = 2025;
    }
    void Bereken() { reken.BerekenUitvoer(*in, *uit, GeleverdeNormen()); }

    TReken reken;
    std::unique_ptr<TRekenInvoer> in = std::make_unique<TRekenInvoer>();
    std::unique_ptr<TRekenUitvoer> uit = std::make_unique<TRekenUitvoer>();
};

// Run mode 3 while it lives: messages go only to the lists.
struct InBibliotheek {
    InBibliotheek() { ZetModus(modus_bibliotheek); }
    ~InBibliotheek() { ZetModus(modus_interactief); }
};

}  // namespace tolvane::test

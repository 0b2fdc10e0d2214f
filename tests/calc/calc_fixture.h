#pragma once
// A driver, a calculation input with the shipped norms and a fresh output, for the tests of the
// calculation core.

#include <gtest/gtest.h>

#include <memory>

#include "calc/driver/driver.h"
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
        in->VeerasCode = "G";
        in->Jaartal = 2025;
        // The small farms of these tests do not keep every flow of a real one (nothing of their
        // feed is bought, for one): they run as internal runs, which skip the cycle closure
        // checks. Those checks are held by tests of their own and by the example farms.
        in->jnRekenIntern = true;
    }
    void Bereken() { reken.BerekenUitvoer(*in, *uit, GeleverdeNormen()); }
    // A year's grass silage, maize silage and concentrates for some `koeien` cows with their
    // young stock. A herd that eats nothing excretes less than its milk and growth fix, which
    // the split of its excretion over the groups refuses.
    void Voer(float koeien = 100) {
        const float deel = koeien / 50;
        const auto partij = [](float hoev, float vem, float re, float p, float kgds) {
            RecVoorraadTotaal r;
            r.Hoev = hoev, r.VEM = vem, r.RE = re, r.N = re / 6.25f, r.P = p, r.VRE = re * 0.7f;
            r.KgDs = kgds, r.KgPr = kgds > 0 ? hoev : 0;
            return r;
        };
        in->VoorraadAanlegGk = partij(300000 * deel, 850, 160, 4, 0);
        in->VoorraadAanlegSm = partij(200000 * deel, 950, 70, 2, 0);
        in->VoorraadAanlegKv = partij(100000 * deel, 1000, 180, 4.5f, 88000 * deel);
    }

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

// The input checks hold a document's quantities to the window's spin edits: each row of their
// table names the spin edit the window binds to that very field, and reads that field.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "input/input_checks_bounds.h"
#include "model/field_limits.h"
#include "model/screen_input.h"
#include "sheets/window/screen_binding.h"

namespace tolvane {
namespace {

TEST(VensterGrenzen, ElkBegrensdVeldIsHetVeldVanZijnSpinEdit) {
    ASSERT_FALSE(VensterVelden().empty());
    float waarde = 17.25f;
    for (const TVensterVeld& v : VensterVelden()) {
        SCOPED_TRACE(v.pad);
        EXPECT_NE(VeldGrenzenVan(v.control), nullptr) << v.control << " has no limits";
        bool gebonden = false;
        for (const TBinding& b : SchermBindingen()) gebonden = gebonden || (b.veld == v.pad && b.control == v.control);
        EXPECT_TRUE(gebonden) << "the window binds " << v.control << " to another field";
        // The row's reader reads the field at the row's path: a value planted there comes back.
        const TSchermVeldPlek plek = ZoekSchermVeld(v.pad);
        ASSERT_EQ(plek.soort, TVeldSoort::Single);
        auto si = std::make_unique<TSchermInvoer>();
        waarde += 1;
        std::memcpy(reinterpret_cast<unsigned char*>(si.get()) + plek.plek, &waarde, sizeof waarde);
        EXPECT_EQ(v.waarde(*si), waarde);
    }
}

}  // namespace
}  // namespace tolvane

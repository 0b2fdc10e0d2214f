// The table of ranges and the window are one: every spin edit the table names is the window's
// spin edit of that very field, with the table's range and the window's words for it, and every
// spin edit of the window with a range is a row of the table, so a range cannot hold in the
// window and be missing at the main job's checks.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "model/field_ranges.h"
#include "sheets/commands/window_assembly.h"
#include "sheets/window/captions.h"
#include "sheets/window/main_window.h"
#include "sheets/window/screen_binding.h"

namespace tolvane {
namespace {

TEST(VensterGrenzen, ElkeSpinEditVanDeTabelIsDieVanHetVenster) {
    const auto v = MaakHoofdvenster();
    std::multimap<std::string, std::string> gebonden;  // control -> field
    for (const TBinding& b : SchermBindingen())
        if (!b.veld.empty()) gebonden.emplace(b.control, b.veld);
    // The side branches' spin edits found by their tag: the other grazers (column * 100 +
    // category), the arable crops (column * 100 + crop) and the intensive categories.
    std::map<std::string, std::string> opTag;
    const char* ovg[] = {"", "nDieren", "nIntern", "nAankoop", "nVerkoop", "PcDrijf"};
    for (int k = 1; k <= 17; ++k)
        for (int kol = 1; kol <= 5; ++kol)
            if (const TControl* c = v->GetSpeGraas(100 * kol + k))
                opTag[c->naam] = "OvGraas[" + std::to_string(k) + "]." + ovg[kol];
    int rijen = 0;
    for (const TVeldBereik& r : VeldBereiken()) {
        if (r.control.empty()) continue;
        ++rijen;
        SCOPED_TRACE(r.veld + " " + r.control);
        const TControl* c = v->Model().Zoek(r.control);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->soort, TSoortControl::spin);
        EXPECT_EQ(NaamInMelding(v->Model(), *c), r.woorden + " (" + r.control + ")");
        EXPECT_EQ(c->min, r.min);
        // The window sets the year's maximum from the clock at start.
        if (r.control != "SpeJaartal") {
            EXPECT_EQ(c->max, r.max);
        }
        EXPECT_EQ(c->decimalen, r.decimalen);
        const auto [van, tot] = gebonden.equal_range(r.control);
        if (van != tot) {
            bool zelfde = false;
            for (auto it = van; it != tot; ++it) zelfde = zelfde || it->second == r.veld;
            EXPECT_TRUE(zelfde) << "the window binds " << r.control << " to " << van->second;
        } else if (const auto t = opTag.find(r.control); t != opTag.end()) {
            EXPECT_EQ(t->second, r.veld);
        }
    }
    EXPECT_GT(rijen, 700);
    // Every spin edit of the window that has a range is a row of the table.
    for (const TControl& c : v->Model().Alle()) {
        if (c.soort == TSoortControl::spin && (c.min != 0 || c.max != 0)) {
            EXPECT_NE(BereikVanControl(c.naam), nullptr) << c.naam << " has a range of its own";
        }
    }
}

}  // namespace
}  // namespace tolvane

// Controls that only the sheet rules use: the total lines under the feed-stock grids, the
// clear, copy and explanation buttons beside them, the herd and housing columns the layouts
// place, the area totals and the excretion totals of the other grazing animals. They join the
// window's inventory after its own rows; a name the inventory already holds is not repeated.
#include <deque>
#include <string>
#include <unordered_set>
#include <vector>

#include "sheets/window/inventory.h"

namespace tolvane {

// These four are declared by hand instead of through a header, so a changed signature, such as
// that of TakkenInventaris in inventory_branches.cpp, must be repeated here.
std::vector<TControlRij> ToelichtingInventaris();
std::vector<TControlRij> TakkenInventaris();
std::vector<TControlRij> BladRegelsInventaris();
std::vector<TControlRij> MestInventaris();

namespace {

using enum TSoortControl;

// Total-line labels: tag 10 x group + quantity; groups 1..5, then 6 and 7 for the nature and
// production parts of the laid-in grass silage (shown only where those are told apart).
void TotaalLabels(std::deque<std::string>& namen, std::vector<TControlRij>& rijen) {
    // The arrays run in parallel: b picks the name part and its tab together, while the positions
    // of g and q also form the tag. Inserting a group or quantity halfway would therefore renumber
    // the labels after it.
    const char* bladen[] = {"Begin", "Aanleg", "Eind"};
    const char* tabs[] = {"TabSheet2", "TabSheet3", "TabSheet4"};
    const char* groepen[] = {"Gk", "Sm", "Nt", "Kv", "Mp", "Gkn", "Gkp"};
    const char* grootheden[] = {"Hoev", "Ds", "Vem", "Re", "N", "P"};
    for (int b = 0; b < 3; ++b) {
        for (int g = 0; g < 7; ++g) {
            // The split groups Gkn and Gkp exist for the laid-in stock alone, which gives 126
            // labels there (7 groups, 3 lines, 6 quantities) against 90 for the begin stock.
            if (g >= 5 && b != 1) continue;
            for (const char* lijn : {"", "Ak", "Vk"}) {
                // The end stock has no "Vk" line, leaving 5 x 2 x 6 = 60 labels. The text is
                // wrapped in std::string because comparing two char pointers would compare
                // addresses.
                if (b == 2 && std::string(lijn) == "Vk") continue;
                for (int q = 0; q < 6; ++q) {
                    std::string naam = std::string("Lbl") + bladen[b] + lijn + groepen[g] + grootheden[q];
                    // Three labels of the design are spelled otherwise.
                    if (naam == "LblBeginKvHoev") naam = "LblBeginKVHoev";
                    // The odd capitals must be kept: InventarisMetRegels compares names exactly,
                    // so a tidied spelling would no longer match a row that uses the design's name
                    // and would join the list as a second control.
                    if (naam == "LblBeginGkDs") naam = "LblbeginGkDs";
                    if (naam == "LblBeginMpDs") naam = "LblbeginMpDs";
                    namen.push_back(naam);
                    // The row holds a bare pointer into the stored name. A deque leaves its
                    // elements in place when it grows at the end; a vector would move them and
                    // leave earlier rows pointing at freed text. For Sm and Vem, g = 1 and q = 2
                    // give tag 23, which the plain, Ak and Vk labels on one tab share.
                    rijen.push_back({namen.back().c_str(), label, tabs[b], 10 * (g + 1) + q + 1, 0, 0,
                                     "0", ""});
                }
            }
        }
    }
}

// Makes 45 buttons, three for each of the fifteen grids. The three beside one grid share parent
// and tag (the group 1 to 5), so the name's prefix is what tells clear, copy and explanation
// apart.
void Knoppen(std::deque<std::string>& namen, std::vector<TControlRij>& rijen) {
    const char* bladen[] = {"Begin", "Aanleg", "Eind"};
    const char* tabs[] = {"TabSheet2", "TabSheet3", "TabSheet4"};
    const char* groepen[] = {"Gk", "Sm", "Nt", "Kv", "Mp"};
    for (int b = 0; b < 3; ++b)
        for (int g = 0; g < 5; ++g)
            for (const char* soort : {"Btn", "BtnCopy", "BtnToel"}) {
                namen.push_back(std::string(soort) + bladen[b] + groepen[g]);
                const std::string s = soort;
                rijen.push_back({namen.back().c_str(), knop, tabs[b], g + 1, 0, 0,
                                 s == "Btn" ? "Leegmaken" : s == "BtnCopy" ? "Kopiëren" : "?", ""});
            }
}

// These names are literals, so unlike the generated ones they need no place in the deque.
constexpr TControlRij vast[] = {
    {"BtnBemestOm", knop, "TabSheet9", 0, 0, 0, "Toedeling aan gewassen ...", ""},
    {"BtnBemestKm", knop, "TabSheet10", 0, 0, 0, "Toedeling aan gewassen ...", ""},
    {"PnlKoe", paneel, "GrpDieren", 0, 0, 0, "Koeien", ""},
    {"PnlPink", paneel, "GrpDieren", 0, 0, 0, "Pinken", ""},
    {"PnlKalf", paneel, "GrpDieren", 0, 0, 0, "Kalveren", ""},
    {"PnlNuka", paneel, "GrpDieren", 0, 0, 0, "Nuka's", ""},
    {"SttnAanwezig", label, "GrpDieren", 0, 0, 0, "Gemiddeld aanwezig", ""},
    {"SttnAanvoer", label, "GrpDieren", 0, 0, 0, "Aanvoer", ""},
    {"SttnAfvLev", label, "GrpDieren", 0, 0, 0, "Afvoer levend", ""},
    {"SttnAfvDood", label, "GrpDieren", 0, 0, 0, "Afvoer dood", ""},
    {"SttLftAanvoer", label, "GrpDieren", 0, 0, 0, "Leeftijd aanvoer (mnd)", ""},
    {"SttLftAfvoer", label, "GrpDieren", 0, 0, 0, "Leeftijd afvoer (mnd)", ""},
    {"SttLftJvAan", label, "GrpDieren", 0, 0, 0, "Leeftijd jongvee bij aanvoer (mnd)", ""},
    {"SttLftJvAfv", label, "GrpDieren", 0, 0, 0, "Leeftijd jongvee bij afvoer (mnd)", ""},
    {"SttPink1", label, "GrpDieren", 0, 0, 0, "Pinken", ""},
    {"SttKalf1", label, "GrpDieren", 0, 0, 0, "Kalveren", ""},
    {"SttRas", label, "GrpDieren", 0, 0, 0, "Ras melkvee", ""},
    {"PnlStalMk", paneel, "TabSheet1", 0, 0, 0, "Mestsysteem koeien", ""},
    {"PnlStalPi", paneel, "TabSheet1", 0, 0, 0, "Mestsysteem pinken", ""},
    {"PnlStalKa", paneel, "TabSheet1", 0, 0, 0, "Mestsysteem kalveren", ""},
    {"PnlStalPrim", paneel, "TabSheet1", 0, 0, 0, "Primair scheiden", ""},
    {"SttPcDrijf", label, "TabSheet1", 0, 0, 0, "Aandeel drijfmest (%)", ""},
    {"SttPcVast", label, "TabSheet1", 0, 0, 0, "Aandeel vaste mest (%)", ""},
    {"PnlVgnWeidOvg", paneel, "GrpBeweiding", 0, 0, 0, "Natuurgras overige graasdieren", ""},
    {"LblOppTotaal", label, "GrpGrond", 0, 0, 0, "", ""},
    {"LblOppBedrT", label, "GrpGrond", 0, 0, 0, "", ""},
    {"LblPcGras", label, "GrpGrond", 0, 0, 0, "", ""},
    {"LblExcrOvGraas1", label, "TabGraasdier", 0, 0, 0, "0", ""},
    {"LblExcrOvGraas2", label, "TabGraasdier", 0, 0, 0, "0", ""},
    {"PnlOrganisch", paneel, "TabSheet6", 0, 0, 0, "Organische gronden", ""},
    {"PnlMineraal", paneel, "TabSheet6", 0, 0, 0, "Minerale gronden", ""},
    {"PnlTeeltKoto0", paneel, "TabSheet6", 0, 0, 0, "", ""},
    {"PnlPens", paneel, "GrpParamVUM", 0, 0, 0, "", ""},
};

}  // namespace

// The first call builds the list and fixes it; later calls return that same list whatever rows
// they pass. The returned span points into a static vector that is not changed after it is filled,
// so it stays valid.
std::span<const TControlRij> InventarisMetRegels(std::span<const TControlRij> eigen) {
    static std::deque<std::string> namen;
    static std::vector<TControlRij> alle;
    if (!alle.empty()) return alle;
    std::vector<TControlRij> extra;
    TotaalLabels(namen, extra);
    Knoppen(namen, extra);
    extra.insert(extra.end(), std::begin(vast), std::end(vast));
    // The order of these blocks decides which row wins when two lists use one name: the earlier
    // one is kept, with its parent, tag and text.
    for (const TControlRij& r : ToelichtingInventaris()) extra.push_back(r);
    for (const TControlRij& r : TakkenInventaris()) extra.push_back(r);
    for (const TControlRij& r : BladRegelsInventaris()) extra.push_back(r);
    for (const TControlRij& r : MestInventaris()) extra.push_back(r);
    std::unordered_set<std::string> bekend;
    for (const TControlRij& r : eigen) bekend.insert(r.naam);
    // The window's own rows are taken over unfiltered and in their order; the check on names
    // applies to the additions.
    alle.assign(eigen.begin(), eigen.end());
    for (TControlRij r : extra) {
        // The insert both tests and records the name, so a duplicate between two of the added
        // lists is dropped just as one of the window's own rows is.
        if (!bekend.insert(r.naam).second) continue;
        alle.push_back(r);
    }
    return alle;
}

}  // namespace tolvane

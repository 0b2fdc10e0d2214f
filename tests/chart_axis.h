#pragma once
// What a reader sees of a chart's left axis once it is drawn on a recording canvas: its value
// labels (the numbers that end on the leftmost right edge of the chart's numbers, the bottom
// axis' labels being centred on their ticks), and what would spoil it.

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "model/numbers.h"
#include "model/screen_input.h"
#include "report/chart.h"
#include "report/recording_canvas.h"

namespace tolvane::test {

struct TAsLabel {
    int Y = 0, Hoogte = 0;  // twips
    double Waarde = 0;
};

// The left axis' labels of the chart drawn alone at 10 twips a design pixel, top to bottom.
inline std::vector<TAsLabel> LinkerAsLabels(const TGrafiek& g) {
    TOpnameCanvas c;
    c.BeginDocument("grafiek");
    TekenGrafiek(c, g, 0, 0, g.Breedte * 10, g.Hoogte * 10);
    c.EindDocument();
    std::map<int, std::vector<TAsLabel>> perRand;
    std::istringstream regels(c.Opname());
    for (std::string r; std::getline(regels, r);) {
        if (!r.starts_with("tekst ")) continue;
        std::istringstream in(r.substr(6));
        int x = 0, y = 0, breedte = 0, grootte = 0;
        std::string font;
        in >> x >> y >> breedte >> font >> grootte;
        const auto naam = r.find('"', r.find('"') + 1), begin = r.find('"', naam + 1);
        const std::string tekst = r.substr(begin + 1, r.size() - begin - 2);
        if (tekst.empty() || tekst.find_first_not_of("-0123456789.,") != std::string::npos) continue;
        perRand[x + breedte].push_back({y, grootte * 20, TekstNaarGetal(tekst)});
    }
    if (perRand.empty()) return {};
    auto labels = perRand.begin()->second;
    std::sort(labels.begin(), labels.end(), [](const TAsLabel& a, const TAsLabel& b) { return a.Y < b.Y; });
    return labels;
}

// What spoils the axis: more than `kMax` labels, a label over the next, a top label below the
// highest value the chart draws or a bottom one above the lowest.
inline std::vector<std::string> AsFouten(const TGrafiek& g, std::size_t kMax = 12) {
    std::vector<std::string> fouten;
    double laagste = 1e300, hoogste = -1e300;
    for (const TGrafiekReeks& r : g.Reeksen)
        for (const TGrafiekPunt& p : r.Punten) {
            laagste = std::min(laagste, p.Y);
            hoogste = std::max(hoogste, p.Y);
        }
    const auto labels = LinkerAsLabels(g);
    if (labels.size() < 2 || labels.size() > kMax)
        fouten.push_back(std::to_string(labels.size()) + " labels op de as");
    for (std::size_t i = 1; i < labels.size(); ++i)
        if ((labels[i].Y - labels[i - 1].Y) * 6 < labels[i].Hoogte * 5)
            fouten.push_back("label " + FormatFloat("0.###", labels[i].Waarde) + " over " +
                             FormatFloat("0.###", labels[i - 1].Waarde));
    if (!labels.empty() && labels.front().Waarde < hoogste)
        fouten.push_back("bovenste label " + FormatFloat("0.###", labels.front().Waarde) + " onder " +
                         FormatFloat("0.###", hoogste));
    if (!labels.empty() && labels.back().Waarde > laagste)
        fouten.push_back("onderste label " + FormatFloat("0.###", labels.back().Waarde) + " boven " +
                         FormatFloat("0.###", laagste));
    return fouten;
}

// Sub meters with a value on the design's axis, one step off it, twenty times off and negative:
// the actual set's first row (day 90) and its result row (day 181) hold it.
struct TAsGeval {
    int Frame, Tag;
    float RecNavigator_Sub::*Veld;
    float Waarde;
};
inline constexpr TAsGeval kAsGevallen[] = {
    {3, 13, &RecNavigator_Sub::VoerMelkEff, 1.02F},  {3, 13, &RecNavigator_Sub::VoerMelkEff, 1.55F},
    {3, 13, &RecNavigator_Sub::VoerMelkEff, 20.4F},  {3, 13, &RecNavigator_Sub::VoerMelkEff, 104},
    {3, 13, &RecNavigator_Sub::VoerMelkEff, 8.52F},  {3, 13, &RecNavigator_Sub::VoerMelkEff, -0.5F},
    {1, 21, &RecNavigator_Sub::Rantsoen_P, 3.5F},    {1, 21, &RecNavigator_Sub::Rantsoen_P, 5.4F},
    {1, 21, &RecNavigator_Sub::Rantsoen_P, 16.93F},  {1, 21, &RecNavigator_Sub::Rantsoen_P, 70},
    {1, 21, &RecNavigator_Sub::Rantsoen_P, -3.5F},   {1, 11, &RecNavigator_Sub::Rantsoen_RE, 215},
    {1, 11, &RecNavigator_Sub::Rantsoen_RE, 3100},   {1, 11, &RecNavigator_Sub::Rantsoen_RE, -155},
    {1, 13, &RecNavigator_Sub::ZUZ_Voordeel1, -41},  {2, 12, &RecNavigator_Sub::JvPer10Mk, 25.5F},
};

inline void ZetAsGeval(TSchermInvoer& act, const TAsGeval& g) {
    act.Navigator_Sub[1].Dagnummer = 90;
    act.Navigator_Sub[1].*g.Veld = g.Waarde;
    act.NavigatorRes_Sub.Dagnummer = 181;
    act.NavigatorRes_Sub.*g.Veld = g.Waarde;
}

}  // namespace tolvane::test

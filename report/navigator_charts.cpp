// The navigator's charts from the two screen inputs. Rows 1-24 are the stored navigator rows,
// row 25 the result row of the last calculation; a stored row without a day (0 or less) is
// not drawn, though its value counts for the scale (except on the phosphate frame's lines).

#include "report/navigator_charts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "model/error.h"
#include "model/numbers.h"

namespace tolvane {

namespace {

constexpr TKleur kAqua = 0xFFFF00;

using H = RecNavigator_Hfd;
using S = RecNavigator_Sub;

// Row index is the frame minus one, and both entries of a row carry tags 1 and 2. A null last
// field gives a chart one series of bars and one target line; a set one makes Hoofdmeter add a
// second series and a second target from the same field.
constexpr TNavigatorHoofdmeter kHoofd[4][2] = {
    {{1, "Mestafzet, stikstof (kg)", &H::Mestafzet_Kg1, nullptr},
     {2, "Mestafzet, fosfaat (kg)", &H::Mestafzet_Kg2, nullptr}},
    {{1, "Emissie ammoniak per hectare (kg NH3/ha)", &H::Ammoniak_Ha, nullptr},
     {2, "Emissie ammoniak per GVE, (kg NH3/GVE)", &H::Ammoniak_GVE, nullptr}},
    {{1, "Emissie broeikasgassen bedrijf (g CO2-eq/kg FPCM)", &H::CO2_Bedr_Tot, &H::CO2_Bedr_CH4},
     {2, "Emissie broeikasgassen melk (g CO2-eq/kg FPCM)", &H::CO2_Melk_Tot, &H::CO2_Melk_CH4}},
    {{1, "Fosfaatrechten (kg P2O5)", &H::Fosfaat_Recht, nullptr},
     {2, "Fosfaatproductie (kg P2O5)", &H::Fosfaat_Prod, nullptr}},
};

// The three numbers after the title are the axis minimum, maximum and step, and the one after the
// field is the reference. The first row thus gives an axis from 100 to 200 in steps of 25 with a
// line at 155.
const TNavigatorSubmeter kSub1[] = {
    {11, "RE-gehalte rantsoen (g/kg ds)", 100, 200, 25, "0", &S::Rantsoen_RE, 155, true, false},
    {12, "N-efficientie veestapel (%)", 15, 35, 5, "0", &S::VoerBenut_N, 27, true, false},
    {13, "ZUZ-voordeel stikstof (%)", -30, 30, 10, "0", &S::ZUZ_Voordeel1, 0, true, false},
    {21, "P-gehalte rantsoen (g/kg ds)", 2, 5, 0.5, "0.0", &S::Rantsoen_P, 3.5, true, false},
    {22, "P-efficientie veestapel (%)", 20, 40, 5, "0", &S::VoerBenut_P, 32, true, false},
    {23, "ZUZ-voordeel fosfaat (%)", -25, 30, 10, "0", &S::ZUZ_Voordeel2, 0, true, false},
};
// A row whose last flag is true takes its axis from SchaalTelling, so the range and step given
// here for the number of cows do not reach the chart; only its format does.
const TNavigatorSubmeter kSub2[] = {
    {11, "RE-gehalte rantsoen (g/kg ds)", 100, 200, 25, "0", &S::Rantsoen_RE, 155, true, false},
    {12, "Jongvee per 10 melkkoeien (stuks)", 0, 15, 3, "0.0", &S::JvPer10Mk, 5.5, true, false},
    {13, "Weidegang melkkoeien (uren)", 0, 4000, 500, "0", &S::UrenWeiden, 1200, false, false},
    {14, "Aantal koeien (#)", 0, 3000, 100, "0", &S::Melkvee_nKoe, std::nullopt, true, true},
};
const TNavigatorSubmeter kSub3[] = {
    {11, "Jongvee per 10 melkkoeien (stuks)", 0, 15, 3, "0.0", &S::JvPer10Mk, 5.5, true, false},
    {12, "Aandeel snijmais in rantsoen (%)", 0, 100, 20, "0", &S::AandeelMais, 15, true, false},
    {13, "Voerefficientie melk (kg/kg ds)", 0.6, 1.4, 0.2, "0.0", &S::VoerMelkEff, 1.02, true, false},
    {14, "Afvoer melkkoeien (%)", 0, 100, 20, "0", &S::AfvoerKoeien, 25, false, false},
};
// Milk yield per cow has no reference but is no count chart either, so it keeps its axis of 5000
// to 15000, widened where needed by SchaalSubmeter.
const TNavigatorSubmeter kSub4[] = {
    {11, "Jongvee per 10 melkkoeien (stuks)", 0, 15, 3, "0.0", &S::JvPer10Mk, 5.5, true, false},
    {12, "Afvoer melkkoeien (%)", 0, 100, 20, "0", &S::AfvoerKoeien, 25, false, false},
    {13, "Melkproductie per koe (kg)", 5000, 15000, 3000, "0", &S::MelkProdKoe, std::nullopt, true, false},
    {21, "Aantal koeien (stuks)", 0, 3000, 100, "0", &S::Melkvee_nKoe, std::nullopt, true, true},
    {22, "Aantal pinken (stuks)", 0, 3000, 100, "0", &S::Melkvee_nPink, std::nullopt, true, true},
    {23, "Aantal kalveren (stuks)", 0, 3000, 100, "0", &S::Melkvee_nKalf, std::nullopt, true, true},
};
// Spans, because the tables differ in length. The order must stay that of kHoofd and kTags, since
// all three are indexed by the frame minus one.
const std::span<const TNavigatorSubmeter> kSub[4] = {kSub1, kSub2, kSub3, kSub4};

// These lists repeat the tags of the meter tables. A chart added to or removed from a table needs
// the same change here, or the list names a chart for which NavigatorGrafiek raises an error.
constexpr int kTags1[] = {1, 2, 11, 12, 13, 21, 22, 23};
constexpr int kTags2[] = {1, 2, 11, 12, 13, 14};
// Frames 1 and 4 have two groups of three sub charts, frames 2 and 3 one group of four, hence the
// shared lists.
const std::span<const int> kTags[4] = {kTags1, kTags2, kTags2, kTags1};

using navigator::Basis;
using navigator::HfdRij;
using navigator::Sorteer;
using navigator::SubRij;

void ZetAs(TGrafiekAs& as, double min, double max, double stap) {
    as.Min = min;
    as.Max = max;
    as.Stap = stap;
}

// Bars and targets all raise the one `maximum`, so the axis can only be scaled after the last
// series has been added.
TGrafiek Hoofdmeter(int frame, const TNavigatorHoofdmeter& m, const TSchermInvoer& act, const TSchermInvoer& prog,
                    int maxDagen) {
    TGrafiek g = Basis(m.Titel, true, maxDagen);
    double maximum = 0;
    g.Reeksen.push_back(navigator::Staven(act, prog, m.Staaf, "Jaarprognose", clBlauw, 7, maximum));
    // The narrower bars come from the same rows and days as the first series, so both stand at the
    // same places on the day axis.
    if (m.Methaan) g.Reeksen.push_back(navigator::Staven(act, prog, m.Methaan, "ww: methaan", kAqua, 4, maximum));
    // Target lines over the whole year; the phosphate rights chart has none.
    auto doel = [&](float RecNavigator_Hfd::*veld, const char* titel, TKleur kleur) {
        TGrafiekReeks r;
        r.Titel = titel;
        r.Kleur = kleur;
        r.Dikte = 3;
        const double y = prog.NavigatorDoel.*veld;
        // The value is the same on each pass, so the loop only decides whether the target counts
        // at all: in frames 1 to 3 it does, in frame 4 as soon as one row, the result row
        // included, has a day.
        for (int rij = 1; rij <= 25; ++rij)
            if (frame != 4 || HfdRij(prog, rij).Dagnummer >= 1) maximum = std::max(maximum, y);
        // The phosphate rights series is still added with its title, but without points; its
        // target has already counted for the scale above.
        if (!(frame == 4 && m.Tag == 1)) r.Punten = {{0, y, {}}, {static_cast<double>(maxDagen), y, {}}};
        g.Reeksen.push_back(std::move(r));
    };
    if (m.Methaan) {
        doel(m.Staaf, "Streefw CO2", clRood);
        doel(m.Methaan, "Streefw CH4", clGroen);
    } else {
        doel(m.Staaf, "Streefwaarde", clRood);
    }
    SchaalHoofdmeter(g.Links, maximum);
    return g;
}

// Draws from the actual set alone. The line is added to the chart before the axis is scaled and
// the reference after it, an order the scaling below relies on.
TGrafiek Submeter(int frame, const TNavigatorSubmeter& m, const TSchermInvoer& act, int maxDagen) {
    TGrafiek g = Basis(m.Titel, false, maxDagen);
    ZetAs(g.Links, m.Min, m.Max, m.Stap);
    g.Links.Formaat = m.Formaat;
    // The phosphate frame counts only the rows with a day and follows its smallest count; the
    // others count every row from 0.
    double minimum = frame == 4 ? 1e8 : 0, maximum = 0;
    // Tells SchaalTelling whether any row counted; without one, the 1e8 start value of frame 4
    // would pass for a real minimum.
    bool geteld = false;
    auto tel = [&](int rij, double y) {
        if (frame == 4 && SubRij(act, rij).Dagnummer < 1) return;
        minimum = std::min(minimum, y);
        maximum = std::max(maximum, y);
        geteld = true;
    };
    TGrafiekReeks actueel;
    actueel.Titel = "Actueel";
    actueel.Kleur = clGroen;
    actueel.Dikte = 3;
    // Slot numbers equal row numbers, with slot 0 for the starting point. All rows are read before
    // any point is made, because slot 0 may need the values of rows 1 and 25.
    std::array<double, 26> y{};
    for (int rij = 1; rij <= 25; ++rij) {
        y[static_cast<std::size_t>(rij)] = SubRij(act, rij).*(m.Veld);
        tel(rij, y[static_cast<std::size_t>(rij)]);
    }
    // Row 0 at day 0: the first row's value (the result row's when that is 0), or 0.
    y[0] = m.Eerste ? (y[1] == 0 ? y[25] : y[1]) : 0;
    actueel.Punten.push_back({0, y[0], {}});
    for (int rij = 1; rij <= 25; ++rij) {
        const int dag = SubRij(act, rij).Dagnummer;
        // The result row is drawn even without a day; with day 0 it lands on the left edge, after
        // the starting point.
        if (rij < 25 && dag < 1) continue;
        actueel.Punten.push_back({static_cast<double>(dag), y[static_cast<std::size_t>(rij)], {}});
    }
    // The line joins its points in list order, so without sorting it would run back wherever a
    // row, or the result row at the end, has an earlier day than the one before.
    Sorteer(actueel);
    g.Reeksen.push_back(std::move(actueel));
    TGrafiekReeks referentie;
    referentie.Kleur = clRood;
    referentie.Dikte = 3;
    if (m.Referentie) {
        referentie.Titel = "Streefw";
        const double v = *m.Referentie;
        if (frame != 4) {
            minimum = std::min(minimum, v);
            maximum = std::max(maximum, v);
        }
        referentie.Punten = {{0, v, {}}, {static_cast<double>(maxDagen), v, {}}};
    } else {
        // An unused series shows in no legend.
        referentie.InLegenda = false;
    }
    if (m.Telling) {
        SchaalTelling(g.Links, minimum, maximum, geteld);
    } else {
        // The design's axis, widened to what the chart draws: a value off the axis (a ration's
        // RE of 215 g/kg, 25.5 young stock per 10 cows) is drawn where it lies, not clipped to a
        // bare line at the edge.
        double laagste = g.Links.Min, hoogste = g.Links.Max;
        // The last series in the chart is still the actual line here, because the reference is
        // only added after the scaling. Adding it sooner would leave the actual values out of the
        // range.
        for (const TGrafiekReeks* r : {&g.Reeksen.back(), &referentie})
            for (const TGrafiekPunt& p : r->Punten)
                if (std::isfinite(p.Y)) {
                    laagste = std::min(laagste, p.Y);
                    hoogste = std::max(hoogste, p.Y);
                }
        SchaalSubmeter(g.Links, laagste, hoogste);
    }
    g.Reeksen.push_back(std::move(referentie));
    return g;
}

}  // namespace

namespace navigator {

// Rows 1 to 24 index the stored array without a shift, and `r` is not checked. The result refers
// into `s`, so it may not outlive that set.
const RecNavigator_Hfd& HfdRij(const TSchermInvoer& s, int r) { return r == 25 ? s.NavigatorRes_Hfd : s.Navigator_Hfd[r]; }
const RecNavigator_Sub& SubRij(const TSchermInvoer& s, int r) { return r == 25 ? s.NavigatorRes_Sub : s.Navigator_Sub[r]; }

TGrafiek Basis(const char* titel, bool hoofd, int laatsteDag) {
    TGrafiek g;
    g.Titel = titel;
    g.TitelGrootte = hoofd ? 12 : 10;
    g.Onder.Titel = "Kalenderdag";
    g.Onder.TitelGrootte = 9;
    ZetAs(g.Onder, 0.1, laatsteDag, hoofd ? 30 : 60);
    // The size the report paints them at.
    g.Breedte = hoofd ? 750 : 600;
    g.Hoogte = hoofd ? 400 : 220;
    return g;
}

void Sorteer(TGrafiekReeks& r) {
    std::stable_sort(r.Punten.begin(), r.Punten.end(),
                     [](const TGrafiekPunt& a, const TGrafiekPunt& b) { return a.X < b.X; });
}

// `maximum` is raised, never reset, so that successive calls for one chart end up on a common
// scale. The caller sets its starting value.
TGrafiekReeks Staven(const TSchermInvoer& act, const TSchermInvoer& prog, float RecNavigator_Hfd::*veld,
                     const char* titel, TKleur kleur, double procent, double& maximum) {
    TGrafiekReeks r;
    r.Soort = TReeksSoort::Staaf;
    r.Titel = titel;
    r.Kleur = kleur;
    r.StaafProcent = procent;
    for (int rij = 1; rij <= 25; ++rij) {
        const RecNavigator_Hfd& h = HfdRij(prog, rij);
        const double y = h.*veld;
        maximum = std::max(maximum, y);
        if (rij < 25 && h.Dagnummer < 1) continue;
        // The days come from the prognosis set, but the date on the label is worked out in the
        // actual set's year.
        r.Punten.push_back({static_cast<double>(h.Dagnummer), y, DagnummerNaarDatum(act.Jaartal, h.Dagnummer)});
    }
    Sorteer(r);
    return r;
}

}  // namespace navigator

// Also serves as the range check for the functions below, which call it before they index a table
// with the frame minus one.
std::span<const int> NavigatorTags(int frame) {
    if (frame < 1 || frame > 4) throw EFout("Navigator: geen frame " + IntNaarTekst(frame));
    return kTags[frame - 1];
}

std::span<const TNavigatorHoofdmeter> NavigatorHoofdmeters(int frame) {
    NavigatorTags(frame);
    return kHoofd[frame - 1];
}

std::span<const TNavigatorSubmeter> NavigatorSubmeters(int frame) {
    NavigatorTags(frame);
    return kSub[frame - 1];
}

void SchaalHoofdmeter(TGrafiekAs& as, double maximum) {
    // The margin is 2 percent, rounded to a whole number: 4200 gives 4284. A maximum of 0 gives 0
    // and so the smallest axis, 0 to 5 in steps of 1.
    const auto m = static_cast<double>(Round(static_cast<extended>(maximum) * (maximum > 0 ? 1.02L : 0.98L)));
    as.Min = 0;
    for (int k = 1; k <= 6; ++k)
        for (int j = 1; j <= 18; ++j) {
            // For 4284 the tens stop at 90 and the hundreds at 900, and the thousands reach 4500
            // at j = 9, with a step of 900. Each new power starts below the end of the previous
            // one, but those values have already failed, so the first hit is still the smallest.
            const double v = std::pow(10.0, k) * j * 0.5;
            if (v >= m) {
                as.Max = v;
                as.Stap = v / 5;
                return;
            }
        }
    // Past every candidate the value itself, still in five steps.
    as.Max = m;
    as.Stap = m / 5;
}

void SchaalSubmeter(TGrafiekAs& as, double laagste, double hoogste) {
    // Without a positive step or with an endless range the divisions below have no meaning, so the
    // axis stays as it was.
    if (!(as.Stap > 0) || !std::isfinite(laagste) || !std::isfinite(hoogste)) return;
    if (laagste >= as.Min && hoogste <= as.Max) return;
    const auto labels = [&](double stap) {
        // Counts the labels from the multiple at or below the lowest value to the one at or above
        // the highest. The 1e-9 absorbs rounding: 0.6 / 0.2 comes out just under 3 and would
        // otherwise cost an extra label.
        return std::ceil(hoogste / stap - 1e-9) - std::floor(laagste / stap + 1e-9) + 1;
    };
    if (labels(as.Stap) <= kMaxAsLabels) {
        // The design's own step, the axis widened only on the side that needs it.
        if (laagste < as.Min) as.Min = std::floor(laagste / as.Stap) * as.Stap;
        // With 215 on the axis of 100 to 200 in steps of 25 there are 6 labels, so the step stays
        // and the top becomes 225.
        if (hoogste > as.Max) as.Max = std::ceil(hoogste / as.Stap) * as.Stap;
        return;
    }
    // A round step of the range: 1, 2 or 5 times a power of ten, 25 and 250 ... too where the
    // labels have no decimal to show a half of it. Both ends become labels, the top one at or
    // above the highest value.
    for (int macht = static_cast<int>(std::floor(std::log10(as.Stap))); macht <= 40; ++macht) {
        const double tien = std::pow(10.0, macht);
        for (double f : {1.0, 2.0, 2.5, 5.0}) {
            const double stap = f * tien;
            // Steps are tried in rising order, so the first that fits is the finest. For 100 to
            // 900 with a design step of 25, the step 50 would give 17 labels and 100 gives 9, so
            // the axis runs from 100 to 900 by 100.
            if (stap <= as.Stap || (f == 2.5 && macht < 1) || labels(stap) > kMaxAsLabels) continue;
            as.Stap = stap;
            as.Min = std::floor(laagste / stap + 1e-9) * stap;
            as.Max = std::ceil(hoogste / stap - 1e-9) * stap;
            return;
        }
    }
}

void SchaalTelling(TGrafiekAs& as, double minimum, double maximum, bool geteld) {
    double lo = 0;
    // Rounding to tens can move a bound inward by at most 5, so the extra 10 keeps the values
    // clear of the edge. Counts of 87 to 142 give an axis from 80 to 150.
    if (geteld && minimum > 0) lo = static_cast<double>(Round(static_cast<extended>(minimum) / 10) * 10 - 10);
    const double hi = geteld && maximum > 0 ? static_cast<double>(Round(static_cast<extended>(maximum) / 10) * 10 + 10)
                                           : lo + 20;
    as.Min = lo;
    as.Max = hi;
    const double breedte = hi - lo;
    // The step grows with the width to limit the labels: 80 to 150 is 70 wide and gets steps of
    // 10, while 0 to 3010 gets steps of 500.
    as.Stap = breedte <= 50 ? 5 : breedte <= 100 ? 10 : breedte <= 500 ? 50 : breedte <= 1000 ? 100 : 500;
}

TGrafiek NavigatorGrafiek(int frame, int tag, const TSchermInvoer& act, const TSchermInvoer& prog) {
    NavigatorTags(frame);
    // The day axis runs four days past the end of the actual set's year, to 369 or 370; target and
    // reference lines end there too.
    const int maxDagen = (IsSchrikkeljaar(act.Jaartal) ? 366 : 365) + 4;
    for (const TNavigatorHoofdmeter& m : kHoofd[frame - 1])
        if (m.Tag == tag) return Hoofdmeter(frame, m, act, prog, maxDagen);
    for (const TNavigatorSubmeter& m : kSub[frame - 1])
        if (m.Tag == tag) return Submeter(frame, m, act, maxDagen);
    throw EFout("Navigator: frame " + IntNaarTekst(frame) + " heeft geen grafiek " + IntNaarTekst(tag));
}

}  // namespace tolvane

// The four result forms' charts. All charts plot against the calendar day: the main charts
// the year prognosis per navigator moment as bars with the target as a line, the sub charts
// the actual value per moment as a line with a fixed reference. A chart reads 25 rows: the 24
// stored navigator rows and the result row of the last calculation.

#include "libraries/fenrow/navigator_forms.h"

#include <algorithm>
#include <span>

#include "model/error.h"
#include "model/numbers.h"
#include "report/navigator_charts.h"

namespace tolvane::fenrow {

namespace {

constexpr TKleur kAqua = 0xFFFF00;
constexpr int kLaatsteDag = 365;  // the bottom axis and the lines end here, also in a leap year

using navigator::HfdRij;
using navigator::Sorteer;
using navigator::SubRij;

// The bottom axis of the forms ends at day 365 whatever the year.
TGrafiek Basis(const char* titel, bool hoofd) { return navigator::Basis(titel, hoofd, kLaatsteDag); }

TGrafiekReeks Lijn(const char* titel, TKleur kleur) {
    TGrafiekReeks r;
    r.Soort = TReeksSoort::Lijn;
    r.Titel = titel;
    r.Kleur = kleur;
    r.Dikte = 3;
    return r;
}

TGrafiek Hoofdmeter(int frame, const TNavigatorHoofdmeter& m, const TSchermInvoer& act, const TSchermInvoer& prog) {
    TGrafiek g = Basis(m.Titel, true);
    double maximum = 0;
    g.Reeksen.push_back(navigator::Staven(act, prog, m.Staaf, "Jaarprognose", clBlauw, 7, maximum));
    if (m.Methaan) g.Reeksen.push_back(navigator::Staven(act, prog, m.Methaan, "ww: methaan", kAqua, 4, maximum));
    TGrafiekReeks doel = Lijn("Streefwaarde", clRood);
    const double y = prog.NavigatorDoel.*(m.Staaf);
    for (int rij = 1; rij <= 25; ++rij)
        if (frame != 4 || HfdRij(prog, rij).Dagnummer >= 1) maximum = std::max(maximum, y);
    doel.Punten = {{0, y, {}}, {kLaatsteDag, y, {}}};
    g.Reeksen.push_back(std::move(doel));
    SchaalHoofdgrafiek(g.Links, maximum);
    return g;
}

TGrafiek Submeter(int frame, const TNavigatorSubmeter& m, const TSchermInvoer& act) {
    TGrafiek g = Basis(m.Titel, false);
    g.Links.Min = m.Min;
    g.Links.Max = m.Max;
    g.Links.Stap = m.Stap;
    g.Links.Formaat = m.Formaat;
    double maximum = 0;
    TGrafiekReeks actueel = Lijn("Actueel", clGroen);
    double y[26] = {};
    for (int rij = 1; rij <= 25; ++rij) {
        y[rij] = SubRij(act, rij).*(m.Veld);
        if (frame != 4 || SubRij(act, rij).Dagnummer >= 1) maximum = std::max(maximum, y[rij]);
    }
    const double y0 = !m.Eerste ? 0 : y[1] == 0 ? y[25] : y[1];
    actueel.Punten.push_back({0, y0, {}});
    for (int rij = 1; rij <= 25; ++rij) {
        const int dag = SubRij(act, rij).Dagnummer;
        if (rij < 25 && dag < 1) continue;
        actueel.Punten.push_back({static_cast<double>(dag), y[rij], {}});
    }
    Sorteer(actueel);
    g.Reeksen.push_back(std::move(actueel));
    TGrafiekReeks referentie = Lijn("Streefw", clRood);
    if (m.Referentie) {
        const double v = *m.Referentie;
        if (frame != 4) maximum = std::max(maximum, v);
        referentie.Punten = {{0, v, {}}, {kLaatsteDag, v, {}}};
    } else {
        // An empty series shows in no legend.
        referentie.InLegenda = false;
    }
    g.Reeksen.push_back(std::move(referentie));
    if (m.Telling) SchaalTelgrafiek(g.Links, maximum);
    return g;
}

}  // namespace

std::span<const int> FormulierTags(int frame) {
    if (frame < 1 || frame > 4) throw EFout("Navigator: geen formulier " + IntNaarTekst(frame));
    return NavigatorTags(frame);
}

void SchaalHoofdgrafiek(TGrafiekAs& as, double maximum) {
    const auto m = maximum > 0 ? static_cast<double>(Round(static_cast<extended>(maximum) * 1.02L)) : 0.0;
    as.Min = 0;
    for (int k = 1; k <= 6; ++k) {
        double macht = 1;
        for (int i = 0; i < k; ++i) macht *= 10;
        for (int j = 1; j <= 18; ++j) {
            const double c = macht * j / 2;
            if (c >= m) {
                as.Max = c;
                as.Stap = c / 5;
                return;
            }
        }
    }
    // Beyond the candidates: the value itself, in five steps.
    as.Max = m;
    as.Stap = m / 5;
}

void SchaalTelgrafiek(TGrafiekAs& as, double maximum) {
    const double hi = maximum > 0 ? 10.0 * static_cast<double>(Round(static_cast<extended>(maximum) / 10)) + 10 : 20;
    as.Min = 0;
    as.Max = hi;
    as.Stap = hi <= 50 ? 5 : hi <= 100 ? 10 : hi <= 500 ? 50 : hi <= 1000 ? 100 : 500;
}

TGrafiek FormulierGrafiek(int frame, int tag, const TSchermInvoer& act, const TSchermInvoer& prog) {
    FormulierTags(frame);
    for (const TNavigatorHoofdmeter& m : NavigatorHoofdmeters(frame))
        if (m.Tag == tag) return Hoofdmeter(frame, m, act, prog);
    for (const TNavigatorSubmeter& m : NavigatorSubmeters(frame))
        if (m.Tag == tag) return Submeter(frame, m, act);
    throw EFout("Navigator: formulier " + IntNaarTekst(frame) + " heeft geen grafiek " + IntNaarTekst(tag));
}

TNavigatorFormulier::TNavigatorFormulier(int frame) : FFrame(frame) { FormulierTags(frame); }

void TNavigatorFormulier::SchrijfResultaat(const TSchermInvoer& aSchermInvoerAct,
                                           const TSchermInvoer& aSchermInvoerProg) {
    FGrafieken.clear();
    for (int tag : FormulierTags(FFrame)) FGrafieken[tag] = FormulierGrafiek(FFrame, tag, aSchermInvoerAct, aSchermInvoerProg);
}

const TGrafiek* TNavigatorFormulier::Grafiek(int tag) const {
    const auto it = FGrafieken.find(tag);
    return it == FGrafieken.end() ? nullptr : &it->second;
}

}  // namespace tolvane::fenrow

// The navigator report's pages 2 to 11: the charts of the four result frames, one sheet of
// charts a page. The pages carry no numbers of their own.

#include "report/navigator_charts.h"
#include "report/report.h"

namespace tolvane {

namespace {

struct TNavigatorPagina {
    int Frame;
    const char* Titel;
    const char* SubTitel;
    int Tags[3];
};

constexpr TNavigatorPagina kPaginas[] = {
    {1, "Resultaten navigator: Mestafzet", "Hoofdmeters", {1, 2, 0}},
    {1, "Resultaten navigator: Mestafzet", "Submeters N", {11, 12, 13}},
    {1, "Resultaten navigator: Mestafzet", "Submeters P", {21, 22, 23}},
    {2, "Resultaten navigator: Ammoniak", "Hoofdmeters", {1, 2, 0}},
    {2, "Resultaten navigator: Ammoniak", "Submeters", {11, 12, 13}},
    {3, "Resultaten navigator: Broeikasgassen", "Hoofdmeters", {1, 2, 0}},
    {3, "Resultaten navigator: Broeikasgassen", "Submeters", {11, 12, 13}},
    {4, "Resultaten navigator: Fosfaatbakje", "Hoofdmeters", {1, 2, 0}},
    {4, "Resultaten navigator: Fosfaatbakje", "Submeters productie", {11, 12, 13}},
    {4, "Resultaten navigator: Fosfaatbakje", "Submeters veestapel", {21, 22, 23}},
};

}  // namespace

std::int32_t TRapportPagina::PrintGrafiek(std::int32_t& rij, const TGrafiek& grafiek) {
    const extended half = Round(static_cast<extended>(right - left) / 2);
    const auto y0 = Round(static_cast<extended>(rij) * RijHoogte);
    const extended schaal = VeiligDelen(2 * half, grafiek.Breedte);
    const auto h = std::max<std::int64_t>(Round(grafiek.Hoogte * schaal * 0.95L), 0);
    TekenGrafiek(Canvas, grafiek, left + static_cast<int>(Round(half - grafiek.Breedte * 0.5L * schaal)),
                 top + static_cast<int>(y0), left + static_cast<int>(Round(grafiek.Breedte * 0.5L * schaal + half)),
                 top + static_cast<int>(Round(static_cast<extended>(y0 + h))));
    rij += static_cast<std::int32_t>(Round(static_cast<extended>(h) / RijHoogte));
    return rij;
}

void TRapportPagina::TekenNavigator() {
    const TNavigatorPagina& p = kPaginas[Pagina - 2];
    // The header and the title band.
    PrintKop();
    ZetFont(10);
    Canvas.Brush.Stijl = TStijl::Leeg;
    regel = 5;
    PrintBalk(1, titelkleur, static_cast<single>(regel));
    ZetStijl(10, true);
    PrintTekst(0, p.Titel, 0, regel);
    // The charts come from the navigator rows of the two sets, the main meters from the
    // prognosis set (the report's own) and the sub meters from the actual set.
    regel += 2;
    PrintBalk(1, subkleur, static_cast<single>(regel));
    PrintTekst(0, p.SubTitel, 0, regel);
    ZetStijl(10, false);
    regel += 2;
    const TSchermInvoer& act = G.SchermInvoerAct ? *G.SchermInvoerAct : Scherm;
    for (int tag : p.Tags) {
        if (tag == 0) continue;
        const TGrafiek* formulier = G.NavigatorFormulieren ? G.NavigatorFormulieren(p.Frame, tag) : nullptr;
        PrintGrafiek(regel, formulier ? *formulier : NavigatorGrafiek(p.Frame, tag, act, Scherm));
        ++regel;
    }
    PrintVoet(Pagina);
}

}  // namespace tolvane

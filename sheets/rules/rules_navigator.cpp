// The navigator sheet: the dated rows of the main and sub indicators, their cell editors and date
// range, emptying, deleting chosen rows from both grids, and filling both from a native file of
// the same year up to the monitoring date.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "model/messages.h"
#include "model/numbers.h"
#include "sheets/rules/nav_delete_dialog.h"
#include "sheets/rules/sheet_handlers.h"
#include "sheets/window/main_window.h"
#include "sheets/window/screen_binding.h"

namespace tolvane {

namespace {

constexpr int navigatorRijen = 24;

// "dd-mm-yyyy" of day `dag` of year `jaar`.
std::string KorteDatum(int dag, int jaar) {
    using namespace std::chrono;
    const year_month_day d{sys_days{year{jaar} / January / 1} + days{dag - 1}};
    char tekst[16];
    std::snprintf(tekst, sizeof tekst, "%02u-%02u-%04d", static_cast<unsigned>(d.day()), static_cast<unsigned>(d.month()),
                  static_cast<int>(d.year()));
    return tekst;
}

// The date cell of a row read from a file: the short date without "-" and the plan year.
std::string DatumZonderJaar(int dag, int jaar) {
    std::string t = KorteDatum(dag, jaar);
    const std::string staart = "-" + std::to_string(jaar);
    if (const auto p = t.find(staart); p != std::string::npos) t.erase(p, staart.size());
    return t;
}

int PlanJaar(TControlModel& m) {
    const TControl* c = m.Zoek("SpeJaartal");
    return c ? static_cast<int>(Round(TekstNaarGetal(c->tekst))) : 0;
}

// Writes the entries later than the last one written and not after day `tot` into rows 1..24;
// true when an entry found row 24 already taken.
template <class Rec, class Schrijf>
bool VulRijen(const Rec* items, int aantal, int tot, Schrijf schrijf) {
    int rij = 0, laatste = 0;
    bool overschreven = false;
    for (int i = 0; i < aantal; ++i) {
        const Rec& e = items[i];
        if (e.Dagnummer <= laatste || e.Dagnummer > tot) continue;
        if (rij == navigatorRijen) overschreven = true;
        rij = std::min(rij + 1, navigatorRijen);
        laatste = e.Dagnummer;
        schrijf(rij, e);
    }
    return overschreven;
}

}  // namespace

TEditorSoort TSheetRegels::GrdNavigatordGetEditorType(const TControl& grid, int kolom) {
    if (grid.naam == "GrdNavigator_Hfd") return kolom == 0 ? TEditorSoort::datum : TEditorSoort::positiefGeheel;
    return kolom == 5 || kolom == 6 ? TEditorSoort::getal : TEditorSoort::positiefGetal;
}

std::pair<std::string, std::string> TSheetRegels::GrdNavigatorGetEditorProp() {
    const int jaar = PlanJaar(m_);
    return {KorteDatum(1, jaar), "31-12-" + KorteDatum(1, jaar).substr(6)};
}

void TSheetRegels::GrdNavigator_HfdDatePickerCloseUp(int rij, int kolom, const std::string& datum) {
    TControl* sub = Z("GrdNavigator_Sub");
    if (kolom != 0 || !sub || rij < 1 || rij >= sub->rijen) return;
    m_.ZetCel(*sub, 0, rij, datum);
}

void TSheetRegels::BtnNavigatorInitClick() {
    v_.InitStringGrid(Z("GrdNavigator_Hfd"));
    v_.InitStringGrid(Z("GrdNavigator_Sub"));
}

void TSheetRegels::BtnNavigatorDelClick() {
    TControl* hfd = Z("GrdNavigator_Hfd");
    TControl* sub = Z("GrdNavigator_Sub");
    if (!hfd || !sub) return;
    std::vector<std::string> items;
    for (int r = 1; r <= navigatorRijen; ++r) items.push_back(r < hfd->rijen ? m_.Cel(*hfd, 0, r).tekst : std::string());
    TFrmNavDelete& dialoog = FrmNavDelete();
    dialoog.ZetRegels(items);
    if (!dialoog.Toon()) return;
    std::vector<bool> gekozen = dialoog.Aangevinkt;
    gekozen.resize(items.size(), false);
    TControlModel::TBundel bundel(m_);
    // Rows are matched by number, not by date: the kept rows move up in both grids alike.
    for (TControl* g : {hfd, sub}) {
        std::vector<std::vector<std::string>> blijft;
        for (int r = 1; r <= navigatorRijen && r < g->rijen; ++r) {
            if (gekozen[static_cast<std::size_t>(r - 1)]) continue;
            std::vector<std::string> rij;
            for (int k = 0; k < g->kolommen; ++k) rij.push_back(m_.Cel(*g, k, r).tekst);
            blijft.push_back(std::move(rij));
        }
        for (int r = 1; r <= navigatorRijen && r < g->rijen; ++r)
            for (int k = 0; k < g->kolommen; ++k) {
                const auto i = static_cast<std::size_t>(r - 1);
                m_.ZetCel(*g, k, r, i < blijft.size() ? blijft[i][static_cast<std::size_t>(k)] : std::string());
            }
    }
}

void TSheetRegels::BtnNavigatorLeesClick() {
    if (!KiesNavigatorBestand || !LeesNavigatorBestand) return;
    const std::optional<std::string> bestand = KiesNavigatorBestand();
    if (!bestand) return;
    TSchermInvoer invoer;
    try {
        invoer = LeesNavigatorBestand(*bestand);
    } catch (const std::exception& e) {
        // The grids stay as they were.
        ToonFout(e.what());
        return;
    }
    if (!invoer.IsBestValidTvn || !invoer.IsBestNavigator) {
        ToonMelding("Het ingelezen bestand is geen geldig Navigator-bestand", mtError, mbOK);
        return;
    }
    const int jaar = PlanJaar(m_);
    if (invoer.Jaartal != jaar) {
        ToonMelding("Het ingelezen bestand is niet uit het actuele jaar", mtError, mbOK);
        return;
    }
    TControl* hfd = Z("GrdNavigator_Hfd");
    TControl* sub = Z("GrdNavigator_Sub");
    if (!hfd || !sub) return;
    TControlModel::TBundel bundel(m_);
    const TControl* datum = Z("EdtDatum");
    const int tot = datum ? DagVanJaar(datum->tekst, jaar) : 0;

    std::vector<RecNavigator_Hfd> h;
    for (int i = 1; i <= navigatorRijen; ++i) h.push_back(invoer.Navigator_Hfd[i]);
    h.push_back(invoer.NavigatorRes_Hfd);
    v_.InitStringGrid(hfd);
    bool vol = VulRijen(h.data(), static_cast<int>(h.size()), tot, [&](int rij, const RecNavigator_Hfd& e) {
        if (rij >= hfd->rijen) return;
        m_.ZetCel(*hfd, 0, rij, DatumZonderJaar(e.Dagnummer, jaar));
        const float w[] = {e.Mestafzet_Kg1, e.Mestafzet_Kg2, e.Ammoniak_Ha, e.Ammoniak_GVE, e.CO2_Bedr_Tot,
                           e.CO2_Bedr_CH4,  e.CO2_Melk_Tot,  e.CO2_Melk_CH4, e.Fosfaat_Recht, e.Fosfaat_Prod};
        for (int k = 0; k < 10; ++k) m_.ZetCel(*hfd, k + 1, rij, FormatFloat("0", w[k]));
    });

    std::vector<RecNavigator_Sub> s;
    for (int i = 1; i <= navigatorRijen; ++i) s.push_back(invoer.Navigator_Sub[i]);
    s.push_back(invoer.NavigatorRes_Sub);
    v_.InitStringGrid(sub);
    vol = VulRijen(s.data(), static_cast<int>(s.size()), tot, [&](int rij, const RecNavigator_Sub& e) {
              if (rij >= sub->rijen) return;
              m_.ZetCel(*sub, 0, rij, DatumZonderJaar(e.Dagnummer, jaar));
              const float w[] = {e.Rantsoen_RE, e.Rantsoen_P,  e.VoerBenut_N,  e.VoerBenut_P,  e.ZUZ_Voordeel1,
                                 e.ZUZ_Voordeel2, e.JvPer10Mk, e.UrenWeiden,   e.AandeelMais,  e.VoerMelkEff,
                                 e.AfvoerKoeien, e.MelkProdKoe, e.Melkvee_nKoe, e.Melkvee_nPink, e.Melkvee_nKalf};
              static const char* const patroon[] = {"0",   "0.##", "0.#", "0.#", "0.#", "0.#", "0.#", "0",
                                                    "0",   "0.##", "0",   "0",   "0",   "0",   "0"};
              for (int k = 0; k < 15; ++k) m_.ZetCel(*sub, k + 1, rij, FormatFloat(patroon[k], w[k]));
          }) || vol;
    // The grids hold 24 rows: a later entry takes the last row's place, and the user is told so.
    if (vol)
        ToonMelding("Het bestand bevat meer dan 24 navigator-waarden tot de datum van opgave; regel 24 toont de laatste",
                    mtWarning, mbOK);
}

}  // namespace tolvane

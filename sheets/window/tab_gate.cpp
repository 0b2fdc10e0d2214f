// The gate between the sheets and the result pages: a sheet is left only when complete, a jump
// forward stops at the first incomplete sheet, a result page is reached only with complete input
// and after a calculation. Also the window's current calculation and its clearing.
#include <algorithm>
#include <string>

#include "model/messages.h"
#include "model/process_state.h"
#include "sheets/window/main_window.h"

namespace tolvane {

namespace {

constexpr TKleur kleur_geldig = 0xC0DCC0;   // money green: complete
constexpr TKleur kleur_resultaat = 0xA6CAF0;  // sky blue: a result page

}  // namespace

void THoofdvenster::KleurTabsheet(int tabIndex) {
    TControl& tabs = C("TabTolvane");
    // A negative index counts as a result page.
    const bool invoer = tabIndex >= 0 && tabIndex <= 13;
    if (tabIndex >= 0 && tabIndex < static_cast<int>(tabs.kinderen.size())) {
        TControl& tab = model_.Op(tabs.kinderen[static_cast<std::size_t>(tabIndex)]);
        model_.ZetKleur(tab, invoer ? (FSheetOk[static_cast<std::size_t>(tabIndex)] ? kleur_geldig : kleur_fout) : kleur_resultaat);
    }
    if (tabIndex == 5) {
        const std::pair<const char*, bool> paginas[] = {
            {"TabGraasdier", FSheetOvgOk}, {"TabIntensief", FSheetIntOk}, {"TabAkkerbouw", FSheetAkkOk}};
        for (auto [naam, ok] : paginas) {
            TControl& p = C(naam);
            if (p.zichtbaar) model_.ZetKleur(p, ok ? kleur_geldig : kleur_fout);
        }
    }
}

bool THoofdvenster::isInvoerOk() const {
    const TControl& tabs = model_.Control("TabTolvane");
    for (int i = 0; i <= 13; ++i)
        if (model_.Op(tabs.kinderen[static_cast<std::size_t>(i)]).zichtbaar && !FSheetOk[static_cast<std::size_t>(i)])
            return false;
    const std::pair<const char*, bool> paginas[] = {
        {"TabGraasdier", FSheetOvgOk}, {"TabIntensief", FSheetIntOk}, {"TabAkkerbouw", FSheetAkkOk}};
    for (auto [naam, ok] : paginas)
        if (model_.Control(naam).zichtbaar && !ok) return false;
    return true;
}

bool THoofdvenster::TabTolvaneChanging() {
    TControl& tabs = C("TabTolvane");
    const int i = tabs.index;
    tabs.tag = i;
    if (i > 13 || i < 0) return true;
    ControleerSheet(i, true);
    return FSheetOk[static_cast<std::size_t>(i)];
}

bool THoofdvenster::PagNeventakkenChanging() {
    const TControl& pag = C("PagNeventakken");
    switch (pag.index) {
        case 0: ControleerSheet(51, true); return FSheetOvgOk;
        case 1: ControleerSheet(52, true); return FSheetIntOk;
        case 2: ControleerSheet(53, true); return FSheetAkkOk;
        default: return true;
    }
}

bool THoofdvenster::KiesTab(int nieuw) {
    if (!TabTolvaneChanging()) return false;
    model_.ZetIndex(C("TabTolvane"), nieuw);
    TabTolvaneChange(TAfzender::paginas, C("TabTolvane").tag);
    return true;
}

void THoofdvenster::TabTolvaneChange(TAfzender afzender, int vorige) {
    TControl& tabs = C("TabTolvane");
    const int prev = afzender == TAfzender::ander ? 0 : vorige;
    const int nieuw = tabs.index;
    auto zichtbaar = [&](int tab) { return model_.Op(tabs.kinderen[static_cast<std::size_t>(tab)]).zichtbaar; };

    if (nieuw >= 0 && nieuw <= 13) {
        if (afzender == TAfzender::paginas) {
            if (prev >= 2 && prev <= 4)
                for (int groep = 1; groep <= 5; ++groep) InklappenStringGrid(VrdVoer(prev - 1, groep));
            if (prev < nieuw) {
                if (nieuw == prev + 1) {
                    ControleerSheet(nieuw, false);
                } else {
                    // The sheets jumped over count as they stand; the first incomplete one stops the jump.
                    int doel = nieuw;
                    for (int i = nieuw; i >= prev + 1; --i)
                        if (zichtbaar(i) && !FSheetOk[static_cast<std::size_t>(i)]) doel = i;
                    model_.ZetIndex(tabs, doel);
                    if (doel == nieuw) ControleerSheet(nieuw, false);
                }
            }
            if (nieuw == 9 && regels_) regels_->OmToedChange();
            if (nieuw == 10 && regels_) regels_->KmToedChange();
        }
        if (Reken) {
            Reken->SchermNaarInvoer();
            Reken->VulRekenObject();
            Reken->UitvoerenSignalering();
        }
    } else if (nieuw >= 14) {
        if (!isInvoerOk()) {
            int doel = 5;
            for (int i = 13; i >= 0; --i)
                if (zichtbaar(i) && !FSheetOk[static_cast<std::size_t>(i)]) doel = i;
            model_.ZetIndex(tabs, doel);
            ToonMelding("Vul eerst alle tabbladen goed in", mtError, mbOK);
        } else {
            bool ok = true;
            if (!(prev >= 14 && prev <= 32)) {
                ok = false;
                try {
                    ok = BerekenResultaat();
                } catch (const std::exception& e) {
                    ToonMelding(e.what(), mtWarning, mbOK);
                }
            }
            if (ok)
                SchrijfResultaat(nieuw);
            else
                model_.ZetIndex(tabs, prev);
        }
    }
    KleurTabsheet(tabs.index);
    if (TControl* evaluatie = model_.Zoek("CbxEvaluatie")) model_.ZetIngeschakeld(*evaluatie, tabs.index < 14);
}

void THoofdvenster::BtnSheetOkClick(int sheet) {
    ControleerSheet(sheet, true);
    if (!FSheetOk[static_cast<std::size_t>(sheet)]) return;
    TControl& tabs = C("TabTolvane");
    const int aantal = static_cast<int>(tabs.kinderen.size());
    for (int i = 1; i <= 14; ++i) {
        const int t = sheet + i;
        if (t < aantal && model_.Op(tabs.kinderen[static_cast<std::size_t>(t)]).zichtbaar) {
            model_.ZetIndex(tabs, std::min(aantal - 1, t));
            break;
        }
    }
    TabTolvaneChange(TAfzender::knop, sheet);
}

bool THoofdvenster::BerekenResultaat() {
    if (Reken && Reken->AutomaatHeeftBerekend()) return true;
    if (regels_) regels_->VulBemestingen(bem_om), regels_->VulBemestingen(bem_km);
    if (Reken) Reken->NulStelling();
    if (!isInvoerOk() && !(Reken && Reken->AutomaatHeeftPlannen())) return false;
    TControl& tabs = C("TabTolvane");
    model_.ZetIngeschakeld(tabs, false);
    struct THerstel {
        TControlModel& m;
        TControl& t;
        ~THerstel() { m.ZetIngeschakeld(t, true); }
    } herstel{model_, tabs};
    if (Release() == qf_navigator && NavigatorBereken) {
        // Both sets, each with its own calculation; a failure keeps the last verdict.
        try {
            FIsValidSet = NavigatorBereken();
        } catch (const std::exception& e) {
            ToonMelding(e.what(), mtError, mbOK);
        }
        if (Reken) Reken->UitvoerenSignalering();
    } else if (Reken) {
        Reken->SchermNaarInvoer();
        FIsValidSet = Reken->Bereken();
        if (Programma() == prog_vum && C("ChkScreenen").vink == TVinkStand::aan) Reken->UitvoerenScreening();
        Reken->UitvoerenSignalering();
    } else {
        FIsValidSet = false;
    }
    return FIsValidSet;
}

void THoofdvenster::SchrijfResultaat(int pagina) {
    const bool navigator = Release() == qf_navigator;
    if (navigator && pagina != 22 && (pagina < 29 || pagina > 32)) return;
    if (!navigator && pagina > 28) return;
    if (Programma() == prog_zuz && pagina != 14 && pagina != 22) return;
    if (pagina < 14) {
        ToonMelding("SchrijfResultaat: Onbekende TabPage", mtError, mbOK);
        return;
    }
    // The phosphate-norm page has no frame.
    if (pagina == 24) return;
    if (Reken) Reken->SchrijfPagina(pagina);
}

namespace {

bool IsBeginInvoer(const TControl& c) {
    switch (c.soort) {
        case TSoortControl::spin:
        case TSoortControl::edit:
        case TSoortControl::vink:
        case TSoortControl::radio:
        case TSoortControl::radiogroep:
        case TSoortControl::keuze:
        case TSoortControl::datum:
        case TSoortControl::label: return true;
        default: return false;
    }
}

}  // namespace

void THoofdvenster::BewaarBeginInvoer() {
    // The tool bar's choices (the evaluation a batch runs) and which navigator set is shown are
    // the session's, not the farm's.
    auto indexVan = [this](const char* naam) {
        const TControl* c = model_.Zoek(naam);
        return c ? model_.Index(*c) : -2;
    };
    const int balk = indexVan("PnlSpeedbar"), navigatorSet = indexVan("PnlNavTonen");
    beginInvoer_.clear();
    for (const TControl& c : model_.Alle()) {
        if (!IsBeginInvoer(c) || c.ouder == balk || c.ouder == navigatorSet || c.naam == "CbxEvaluatie") continue;
        beginInvoer_.push_back({model_.Index(c), c.tekst, c.hint, c.vink, c.index, c.zichtbaar, c.ingeschakeld, c.min, c.max});
    }
}

void THoofdvenster::HerstelBeginInvoer() {
    for (const TBeginInvoer& b : beginInvoer_) {
        TControl& c = model_.Op(b.control);
        model_.ZetZichtbaar(c, b.zichtbaar);
        model_.ZetIngeschakeld(c, b.ingeschakeld);
        model_.ZetGrenzen(c, b.min, b.max);
        model_.ZetHint(c, b.hint);
        if (c.soort == TSoortControl::keuze || c.soort == TSoortControl::radiogroep) {
            if (b.index < static_cast<int>(c.items.size())) model_.ZetIndex(c, b.index);
        } else {
            model_.ZetTekst(c, b.tekst);
        }
        // The cleared window holds no plan's value behind its texts.
        c.gehouden.reset();
        model_.ZetVink(c, b.vink);
    }
}

void THoofdvenster::AllesLeegMaken() {
    TControlModel::TBundel bundel(model_);
    FFamilie = xml_nn;
    const TModusInvoer modus = FModusInvoer;
    FModusInvoer = invoer_systeem;
    try {
        HerstelBeginInvoer();
        // Another farm's history years are never this one's.
        LeegHistorieInvoer(1);
        LeegHistorieInvoer(2);
        FSheetOk.fill(false);
        FSheetOvgOk = FSheetIntOk = FSheetAkkOk = false;
        for (int i = 1; i <= 13; ++i) KleurTabsheet(i);
        if (Verwerkingsmodus() != 2)
            if (TControl* e = model_.Zoek("CbxEvaluatie"); e && !e->items.empty()) model_.ZetIndex(*e, 0);
        InitStringGrid(model_.Zoek("GrdStallen"));
        for (int vrd = 1; vrd <= 3; ++vrd)
            for (int groep = 1; groep <= 5; ++groep) InitStringGrid(VrdVoer(vrd, groep));
        for (const char* n : {"GrdKunstmest", "GrdStrooisel", "GrdNavigator_Hfd", "GrdNavigator_Sub"})
            InitStringGrid(model_.Zoek(n));
        // The fertilisation dialog's tables: organic manure in rows 3 to 13, fertiliser batches in
        // rows 3 to 42, the land uses in columns 3 to 25.
        for (auto [naam, rijen] : {std::pair{"GrdOm", 14}, std::pair{"GrdKm", 43}}) {
            TControl& g = C(naam);
            model_.ZetRooster(g, std::max(g.rijen, rijen), std::max(g.kolommen, 26));
            for (int r = 1; r < g.rijen; ++r)
                for (int k = 1; k < g.kolommen; ++k) model_.ZetCel(g, k, r, "");
        }
        InitLabels_Boxen();
        // The end-stock captions name the end date the cleared window holds (the navigator's).
        EdtDatumChange();
        // No figure of the plan that stood here is left on a result page, nor its record read
        // back from the window: the signals are not evaluated on a farm no longer shown.
        FSchermInvoer.reset();
        if (Reken) Reken->LeegPaginas();
        if (Reken) Reken->ResetSignalering();
        LeegMakenOvGraas();
        LeegMakenIntensief();
        LeegMakenAkkerbouw();
        SetColorSpeDisable();
        model_.ZetZichtbaar(C("TabGraasdier"), true);
        model_.ZetZichtbaar(C("TabIntensief"), Programma() == prog_vum);
        model_.ZetZichtbaar(C("TabAkkerbouw"), Programma() != prog_zuz);
        if (Reken) Reken->NulStelling();
        if (beginInvoer_.empty()) BewaarBeginInvoer();
    } catch (...) {
        FModusInvoer = modus;
        throw;
    }
    FModusInvoer = modus;
    AllesHerberekenen_en_Controleren();
    if (Reken) Reken->UitvoerenSignalering();
}

void THoofdvenster::AllesHerberekenen_en_Controleren() {
    if (FModusInvoer != invoer_gebruiker) return;
    // The derived fields come with the sheet rules; what stands is validated here.
    const int modus = Verwerkingsmodus();
    if (modus == modus_batchstart) return;
    // The rules and the fourteen checks touch the same grids: each grid is shown once, at the end.
    TControlModel::TBundel bundel(model_);
    if (regels_) regels_->AllesHerberekenen();
    for (int i = 0; i <= 13; ++i) ControleerSheet(i, modus != 0);
}

}  // namespace tolvane

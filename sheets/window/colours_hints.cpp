// Input colours by enabled state, hints that show a control's choices or limits, the side-branch
// pages' empty state and the arable page's area totals.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "model/derived_fields.h"
#include "model/numbers.h"
#include "model/process_state.h"
#include "sheets/window/main_window.h"

namespace tolvane {

void THoofdvenster::SetColorSpeDisable() {
    // A batch from the command line shows nothing.
    if (Verwerkingsmodus() == modus_batchstart) return;
    if (kleurenUitgesteld_) {
        kleurenTeZetten_ = true;
        return;
    }
    if (!kleurControlsGezocht_) {
        const int speedbar = model_.Index(C("PnlSpeedbar"));
        for (std::size_t i = 0; i < model_.Aantal(); ++i) {
            const TControl& c = model_.Op(static_cast<int>(i));
            if (c.soort == TSoortControl::spin || (c.soort == TSoortControl::edit && c.ouder != speedbar))
                kleurControls_.push_back(static_cast<int>(i));
        }
        kleurControlsGezocht_ = true;
    }
    for (const int i : kleurControls_) {
        TControl& c = model_.Op(i);
        if (c.soort == TSoortControl::spin) {
            if (c.ingeschakeld) {
                if (c.kleur != kleur_fout) model_.ZetKleur(c, kleur_venster);
            } else {
                model_.ZetKleur(c, kleur_berekend);
            }
        } else {
            if (c.ingeschakeld) {
                if (c.kleur != kleur_fout) model_.ZetKleur(c, kleur_venster);
            } else {
                model_.ZetKleur(c, c.tekst.empty() || c.tekst == "-" ? kleur_uit : kleur_berekend);
            }
        }
    }
}

void THoofdvenster::SetHintControl(TControlModel& model, TControl& c) {
    if (c.soort == TSoortControl::keuze) {
        std::string hint;
        for (std::size_t i = 0; i < c.items.size(); ++i) hint += (i ? " - " : "") + c.items[i];
        model.ZetHint(c, hint);
    } else if (c.soort == TSoortControl::spin) {
        // The area rules set the limits of dozens of spin edits on every change and every
        // loading, mostly to what they were: the text of recent limits is kept.
        struct THint {
            int decimalen = -1;
            double min = 0, max = 0;
            std::string tekst;
        };
        thread_local std::array<THint, 64> recent;
        const int decimalen = std::clamp(c.decimalen, 0, 2);
        const std::size_t plek =
            (std::hash<double>{}(c.min) * 31 + std::hash<double>{}(c.max) * 7 + static_cast<std::size_t>(decimalen)) % recent.size();
        THint& h = recent[plek];
        if (h.tekst.empty() || h.decimalen != decimalen || !(h.min == c.min) || !(h.max == c.max) ||
            std::signbit(h.min) != std::signbit(c.min) || std::signbit(h.max) != std::signbit(c.max)) {
            const char* patroon = decimalen == 0 ? "0" : decimalen == 1 ? "0.0" : "0.00";
            h = {decimalen, c.min, c.max, "Minimum: " + FormatFloat(patroon, c.min) + "  -  " + "Maximum: " + FormatFloat(patroon, c.max)};
        }
        if (c.hint != h.tekst) model.ZetHint(c, h.tekst);
    }
}

void THoofdvenster::LeegMakenOvGraas() {
    for (const char* n : {"LblExcrOvGraas1", "LblExcrOvGraas2"})
        if (TControl* c = model_.Zoek(n)) model_.ZetTekst(*c, "0");
    for (int cat = 1; cat <= 17; ++cat) {
        if (TControl* chk = GetChkGraas(cat)) {
            model_.ZetVink(*chk, TVinkStand::uit);
            model_.RoepHandler(chk->naam);
        }
        for (int kol = 1; kol <= 4; ++kol)
            if (TControl* s = GetSpeGraas(100 * kol + cat)) model_.ZetSpinWaarde(*s, 0);
        // Slurry for the animals that are housed on it, solid manure for the others.
        if (TControl* s = GetSpeGraas(500 + cat)) model_.ZetSpinWaarde(*s, cat <= 6 || cat >= 16 ? 100 : 0);
        if (TControl* r = GetRbtGraas(100 + cat)) model_.KiesRadio(*r);
    }
}

void THoofdvenster::LeegMakenIntensief() {
    for (const char* n : {"LblIntensiefDierTot", "LblIntensiefDierDrijf", "LblIntensiefDierVast"})
        if (TControl* c = model_.Zoek(n)) model_.ZetTekst(*c, "0");
    for (const char* n : {"SpeIntensiefStalBal1", "SpeIntensiefStalBal2", "SpeIntensiefStalBal0"})
        model_.ZetSpinWaarde(C(n), 0);
    for (const char* n : {"EdtIntensiefDmStal0", "EdtIntensiefDmStal1", "EdtIntensiefDmStal2", "EdtIntensiefVmStal0",
                          "EdtIntensiefVmStal1", "EdtIntensiefVmStal2", "EdtIntensiefStalBalGeh1",
                          "EdtIntensiefStalBalGeh2", "EdtIntensiefDmStalGeh1", "EdtIntensiefDmStalGeh2",
                          "EdtIntensiefVmStalGeh1", "EdtIntensiefVmStalGeh2"})
        if (TControl* c = model_.Zoek(n)) model_.ZetTekst(*c, "");
    // Every amount back to 0 as well, so a plan loaded after another does not keep its animals.
    for (int cat = 1; cat <= 7; ++cat) {
        if (TControl* chk = GetChkIntensief(cat)) {
            model_.ZetVink(*chk, TVinkStand::uit);
            model_.RoepHandler(chk->naam);
        }
        if (TControl* s = GetSpeIntensiefAanw(cat)) model_.ZetSpinWaarde(*s, 0);
        if (TControl* s = GetSpeIntensiefHuis(cat)) model_.ZetSpinWaarde(*s, 0);
        if (TControl* c = GetCbxIntensiefHuis(cat); c && !c->items.empty()) model_.ZetIndex(*c, -1);
    }
}

bool THoofdvenster::AkkerbouwAlLeeg() {
    auto verborgen = [](const TControl* c) { return !c || !c->zichtbaar; };
    for (int gewas = 1; gewas <= 16; ++gewas) {
        if (const TControl* chk = GetChkAkker(gewas); chk && chk->vink != TVinkStand::uit) return false;
        for (int kol = 1; kol <= 4; ++kol) {
            const TControl* s = GetSpeAkkerOpp(100 * kol + gewas);
            if (!verborgen(s) || (s && !model_.SpinHoudt(*s, 0))) return false;
        }
        if (!verborgen(GetLblAkkerOpp(gewas))) return false;
        if (gewas == 16) continue;
        // The main product's row, and the by-product's of a crop that has one: what a crop's
        // handler hides and empties.
        if (!verborgen(GetEdtAkkerOHP(100 + gewas)) || !verborgen(GetLblAkkerOHP(gewas))) return false;
        for (int kol = 2; kol <= 5; ++kol)
            if (!verborgen(GetSpeAkkerOHP(100 * kol + gewas))) return false;
        if (!(AkkerNorm && AkkerNorm(gewas).metBP)) continue;
        if (!verborgen(GetEdtAkkerOBP(100 + gewas)) || !verborgen(GetLblAkkerOBP(gewas))) return false;
        for (int kol = 2; kol <= 5; ++kol)
            if (!verborgen(GetSpeAkkerOBP(100 * kol + gewas))) return false;
    }
    return true;
}

void THoofdvenster::LeegMakenAkkerbouw() {
    // Phosphate to phosphorus.
    constexpr double p2o5NaarP = 0.4366812227;
    // A page with no crop ticked, every crop's row hidden and no area in it (the feed rules clear
    // it again on every recalculation) gets its totals and check once, after the last crop: its
    // crops' handlers change only hidden values, which neither reads, so each of their sixteen
    // runs would make the same.
    struct TUitstel {
        bool& vlag;
        ~TUitstel() { vlag = false; }
    };
    const bool eenmaal = FAkkerTotalenEenmaal && FModusInvoer == invoer_gebruiker && AkkerbouwAlLeeg();
    akkerTotalenUitgesteld_ = eenmaal;
    const TUitstel uitstel{akkerTotalenUitgesteld_};
    for (int gewas = 1; gewas <= 16; ++gewas) {
        if (TControl* chk = GetChkAkker(gewas)) {
            model_.ZetVink(*chk, TVinkStand::uit);
            model_.RoepHandler(chk->naam);
        }
        for (int kol = 1; kol <= 4; ++kol)
            if (TControl* s = GetSpeAkkerOpp(100 * kol + gewas)) model_.ZetSpinWaarde(*s, 0);
        if (gewas > 15) continue;
        for (int kol = 2; kol <= 3; ++kol) {
            if (TControl* s = GetSpeAkkerOHP(100 * kol + gewas)) model_.ZetSpinWaarde(*s, 0);
            if (TControl* s = GetSpeAkkerOBP(100 * kol + gewas)) model_.ZetSpinWaarde(*s, 0);
        }
        // Other crops have no norm contents of their own.
        TAkkerNorm norm = gewas < 15 && AkkerNorm ? AkkerNorm(gewas) : TAkkerNorm{};
        auto zet = [this](TControl* c, double waarde) {
            if (c) model_.ZetSpinWaarde(*c, waarde);
        };
        zet(GetSpeAkkerOHP(400 + gewas), norm.hpN);
        zet(GetSpeAkkerOHP(500 + gewas), norm.hpP2O5 * p2o5NaarP);
        if (norm.metBP || gewas == 15) {
            zet(GetSpeAkkerOBP(400 + gewas), norm.bpN);
            zet(GetSpeAkkerOBP(500 + gewas), norm.bpP2O5 * p2o5NaarP);
        }
    }
    akkerTotalenUitgesteld_ = false;
    if (eenmaal) {
        TotaalAkkerOpp(0);
        ControleerSheet(5, false);
    }
}

void THoofdvenster::TotaalAkkerOpp(int tag) {
    auto waarde = [](TControl* c) { return c ? TControlModel::Getal(*c) : 0.0; };
    if (tag > 0) {
        if (TControl* lbl = GetLblAkkerOpp(tag)) {
            double som = 0;
            for (int kol = 1; kol <= 4; ++kol) som += waarde(GetSpeAkkerOpp(100 * kol + tag));
            model_.ZetTekst(*lbl, FormatFloat("0.00", som));
        }
    }
    if (akkerTotalenUitgesteld_) return;
    const double oppAkker = TekstNaarGetal(C("LblOppAkker").tekst);
    double h = 0;
    TAkkerbouw akkerbouw;
    for (int gewas = 1; gewas <= 15; ++gewas) {
        h += waarde(GetSpeAkkerOpp(100 + gewas));
        RecAkkerbouwGewas& c = akkerbouw.Gewassen[gewas];
        c.Opp_AkkV = static_cast<float>(waarde(GetSpeAkkerOpp(200 + gewas)));
        c.Opp_Mais = static_cast<float>(waarde(GetSpeAkkerOpp(300 + gewas)));
        c.Opp_Gras = static_cast<float>(waarde(GetSpeAkkerOpp(400 + gewas)));
    }
    // The follow crops as every door derives them from the crops.
    const TVolgteeltAkker volg = VolgteeltAkkerbouw(akkerbouw);
    const double v = volg.Akkerland, m = volg.Maisland, g = volg.Grasland;
    auto toon = [this](const char* naam, double w) {
        if (TControl* c = model_.Zoek(naam)) model_.ZetTekst(*c, FormatFloat("0.00", w));
    };
    toon("LblOppAkker_AkkH", h);
    toon("LblOppAkker_AkkV", v);
    toon("LblOppAkker_Mais", m);
    toon("LblOppAkker_Gras", g);
    toon("LblOppAkker_Teelt", h + v + m + g);
    if (regels_) regels_->SpeOppVangVoorNa();
    toon("EdtOppAkker_VolgA", v);
    const double over = oppAkker - h - TControlModel::Getal(C("SpeAkkerOppBraak"));
    TControl& edt = C("EdtOppAkkerOver");
    model_.ZetTekst(edt, FormatFloat("0.00", over));
    model_.ZetKleur(edt, Round(over * 100) != 0 ? kleur_fout : kleur_berekend);
}

}  // namespace tolvane

// The pages of the other grazing animals and of intensive livestock: what a category shows when
// switched on, the animal totals and the net manure production of the intensive branch from its
// housing norms, scaled to the housing balance the user enters.
#include <string>

#include "model/numbers.h"
#include "sheets/rules/sheet_handlers.h"
#include "sheets/window/main_window.h"

namespace tolvane {

namespace {

// A control that is not there counts as 0, so callers can read a category's fields without a null
// check.
double VeeWaarde(const TControl* c) { return c ? TControlModel::Getal(*c) : 0.0; }

}  // namespace

// A category outside 1..17 changes no field, yet the excretion refresh in user mode and the check
// of sheet 5 still run.
void TSheetRegels::ChkGraasClick(int c) {
    if (c >= 1 && c <= 17) {
        TControlModel::TBundel bundel(m_);
        const TControl* chk = v_.GetChkGraas(c);
        const bool aan = chk && chk->vink == TVinkStand::aan, K = v_.FjnOptieKring;
        // A plan being loaded brings its own numbers; only the user's switch starts from the defaults.
        const bool gebruiker = v_.FModusInvoer == invoer_gebruiker;
        // The panel and the fields of the 200, 300 and 400 series exclude each other: the panel
        // shows with K off, those fields with K on.
        if (TControl* p = v_.GetPnlGraas(c)) m_.ZetZichtbaar(*p, aan && !K);
        // The hundreds of a tag pick the series and the remainder the category, so 304 is series
        // 300 of category 4. Visibility follows in every mode; the value is written only in user
        // mode, on switching off as well, so a hidden field keeps no old number.
        auto spin = [&](int tag, bool toon, double waarde) {
            if (TControl* s = v_.GetSpeGraas(tag)) {
                m_.ZetZichtbaar(*s, toon);
                if (gebruiker) m_.ZetSpinWaarde(*s, waarde);
            }
        };
        spin(100 + c, aan, 0);
        spin(200 + c, aan && K && v_.OvGraasVanMelkvee && v_.OvGraasVanMelkvee(c), 0);
        spin(300 + c, aan && K, 0);
        spin(400 + c, aan && K, 0);
        // Cattle and buffalo are kept on slurry, the small grazers on solid manure.
        spin(500 + c, aan, c <= 6 || c >= 16 ? 100 : 0);
        for (int kol = 1; kol <= 4; ++kol)
            if (TControl* l = v_.GetLblGraas(100 * kol + c)) m_.ZetZichtbaar(*l, aan);
    }
    if (v_.FModusInvoer == invoer_gebruiker) VulExcretieGraasdieren();
    v_.ControleerSheet(5, false);
}

void TSheetRegels::ChkIntensiefClick(int c) {
    TControl* chk = v_.GetChkIntensief(c);
    if (chk) {
        TControlModel::TBundel bundel(m_);
        const bool aan = chk->vink == TVinkStand::aan;
        // A plan being loaded brings its own animals and housing; the user's switch the defaults.
        const bool gebruiker = v_.FModusInvoer == invoer_gebruiker;
        if (TControl* s = v_.GetSpeIntensiefAanw(c)) {
            m_.ZetZichtbaar(*s, aan);
            if (gebruiker) m_.ZetSpinWaarde(*s, 0), SpeIntensiefAanwChange();
        }
        if (TControl* s = v_.GetSpeIntensiefHuis(c)) {
            m_.ZetZichtbaar(*s, aan);
            // Poultry is kept on solid manure.
            if (gebruiker) m_.ZetSpinWaarde(*s, c == 5 || c == 6 ? 0 : 100), SpeIntensiefDrijfChange();
        }
        if (TControl* l = v_.GetLblIntensiefHuis(c)) {
            m_.ZetZichtbaar(*l, aan);
            // The text comes back from CbxIntensiefHuisChange below, once a housing is chosen.
            if (gebruiker) m_.ZetTekst(*l, "");
        }
        if (TControl* cbx = v_.GetCbxIntensiefHuis(c)) {
            m_.ZetZichtbaar(*cbx, aan);
            // The list is filled only while empty; later clicks keep the items already there.
            if (gebruiker && cbx->items.empty() && v_.IntensiefStallen) {
                std::vector<std::string> items;
                for (const auto& [code, naam] : v_.IntensiefStallen(c)) items.push_back(naam);
                m_.ZetItems(*cbx, std::move(items));
            }
            if (gebruiker) {
                const RecNormenIntensief* norm = IntensiefNorm ? IntensiefNorm(c) : nullptr;
                const int n = norm ? norm->nStallen : static_cast<int>(cbx->items.size());
                // The default is the last housing of the norm: with 5 housings and 5 items index
                // 4. If the list is shorter than the norm, nothing is selected (-1).
                m_.ZetIndex(*cbx, n - 1 < static_cast<int>(cbx->items.size()) ? n - 1 : -1);
                CbxIntensiefHuisChange(c);
            }
        }
        if (TControl* b = v_.GetBtnIntensiefHuis(c)) m_.ZetZichtbaar(*b, aan);
    }
    v_.ControleerSheet(5, false);
}

// Splits each category's animals by its slurry percentage: 200 animals at 60 % give 120 on slurry
// and 80 on solid manure. The three totals are rounded separately for display, so the two parts
// need not add up exactly to the total shown.
void TSheetRegels::SpeIntensiefAanwChange() {
    double D = 0, V = 0;
    for (int c = 1; c <= 7; ++c) {
        const TControl* a = v_.GetSpeIntensiefAanw(c);
        const TControl* h = v_.GetSpeIntensiefHuis(c);
        if (!a || !h) continue;
        const double n = VeeWaarde(a), s = VeeWaarde(h);
        D += n * s / 100;
        V += (1 - s / 100) * n;
    }
    Tekst("LblIntensiefDierTot", FormatFloat("0", D + V));
    Tekst("LblIntensiefDierDrijf", FormatFloat("0", D));
    Tekst("LblIntensiefDierVast", FormatFloat("0", V));
    // Must follow the labels above, because the production reads the animal total back from
    // LblIntensiefDierTot.
    VulIntensiefMestproductie(true);
    v_.ControleerSheet(5, false);
}

void TSheetRegels::SpeIntensiefDrijfChange() {
    VulIntensiefMestproductie(true);
    SpeIntensiefAanwChange();
    v_.ControleerSheet(5, false);
}

void TSheetRegels::CbxIntensiefHuisChange(int c) {
    const TControl* cbx = v_.GetCbxIntensiefHuis(c);
    const RecNormenIntensief* norm = IntensiefNorm ? IntensiefNorm(c) : nullptr;
    if (cbx && cbx->index >= 0 && c >= 1 && c <= 7)
        if (TControl* l = v_.GetLblIntensiefHuis(c)) {
            // The list index counts from 0 and the norm's housings from 1, so index 0 is
            // Stallen[1]. Without a matching norm the label is emptied; with no selection it stays
            // as it is.
            const int h = cbx->index + 1;
            m_.ZetTekst(*l, norm && h <= norm->nStallen && h <= 45 ? norm->Stallen[h].Stal_Omschr : std::string());
        }
    VulIntensiefMestproductie(true);
    // A housing with an air scrubber gives scrubber water.
    UpdateChkRenuWat(v_.FModusInvoer == invoer_gebruiker);
    v_.ControleerSheet(5, false);
}

void TSheetRegels::SpeIntensiefStalBalChange() {
    // Passing true here would overwrite the balance the user has just entered with the computed
    // one.
    VulIntensiefMestproductie(false);
    v_.ControleerSheet(5, false);
}

// Works in two directions. With incMestbalans the norm production fills the balance; without it
// the balance stays and the production is scaled to match it.
void TSheetRegels::VulIntensiefMestproductie(bool incMestbalans) {
    TControlModel::TBundel bundel(m_);
    // The balance of a plan being loaded is the plan's; the production is scaled to it.
    if (v_.FModusInvoer != invoer_gebruiker) incMestbalans = false;
    // The order is fixed: the first six names take the amounts and the last six the contents, both
    // by position in the arrays further down.
    static const char* const resultaten[] = {
        "EdtIntensiefDmStal0",     "EdtIntensiefDmStal1",     "EdtIntensiefDmStal2",    "EdtIntensiefVmStal0",
        "EdtIntensiefVmStal1",     "EdtIntensiefVmStal2",     "EdtIntensiefStalBalGeh1", "EdtIntensiefStalBalGeh2",
        "EdtIntensiefDmStalGeh1", "EdtIntensiefDmStalGeh2", "EdtIntensiefVmStalGeh1", "EdtIntensiefVmStalGeh2"};
    static const char* const balans[] = {"SpeIntensiefStalBal0", "SpeIntensiefStalBal1", "SpeIntensiefStalBal2"};
    const double T = Getal("LblIntensiefDierTot");
    if (T <= 0) {
        if (incMestbalans)
            for (const char* b : balans)
                if (TControl* s = Z(b)) m_.ZetSpinWaarde(*s, 0);
        for (const char* r : resultaten) Tekst(r, "");
    } else {
        double DmT = 0, DmN = 0, DmP = 0, VmT = 0, VmN = 0, VmP = 0;
        for (int c = 1; c <= 7; ++c) {
            const TControl* a = v_.GetSpeIntensiefAanw(c);
            const TControl* d = v_.GetSpeIntensiefHuis(c);
            const TControl* cbx = v_.GetCbxIntensiefHuis(c);
            const RecNormenIntensief* norm = IntensiefNorm ? IntensiefNorm(c) : nullptr;
            if (!a || !d || !cbx || !norm) continue;
            const double n = VeeWaarde(a), s = VeeWaarde(d) / 100;
            const int h = cbx->index + 1;
            // A category without a valid housing or without animals adds nothing. The check must
            // come before Stallen is indexed.
            if (h < 1 || h > norm->nStallen || h > 45 || !(n > 0)) continue;
            const RecStalIntensief& stal = norm->Stallen[h];
            // Kilograms per animal become tonnes: 100 animals at 60 % slurry and 1500 kg each give
            // 100 * 0.6 * 1500 / 1000 = 90. The nutrients are these tonnes times the housing's
            // contents.
            const double td = n * s * stal.Dm_Hoev_Kg / 1000, tv = n * (1 - s) * stal.Vm_Hoev_Kg / 1000;
            DmT += td, DmN += td * stal.Dm_Geh_N, DmP += td * stal.Dm_Geh_P2O5;
            VmT += tv, VmN += tv * stal.Vm_Geh_N, VmP += tv * stal.Vm_Geh_P2O5;
        }
        double B0, B1, B2, fT = 1, fN = 1, fP = 1;
        if (incMestbalans) {
            B0 = DmT + VmT, B1 = 0, B2 = 0;
        } else {
            B0 = Getal(balans[0]), B1 = Getal(balans[1]), B2 = Getal(balans[2]);
            // Tonnage, N and P2O5 each get their own factor, shared by slurry and solid manure so
            // that their proportion holds. With 90 and 10 tonnes computed and 120 entered, fT is
            // 1.2 and they become 108 and 12.
            fT = VeiligDelen(B0, DmT + VmT), fN = VeiligDelen(B1, DmN + VmN), fP = VeiligDelen(B2, DmP + VmP);
        }
        DmT *= fT, VmT *= fT, DmN *= fN, VmN *= fN, DmP *= fP, VmP *= fP;
        if (incMestbalans) {
            // The balance starts from the production just computed; its nutrients are the user's.
            const double b[] = {B0, B1, B2};
            // The fields get rounded values while the results below use the unrounded ones; a
            // later call without incMestbalans scales to the rounded balance.
            for (int i = 0; i < 3; ++i)
                if (TControl* s = Z(balans[i])) m_.ZetSpinWaarde(*s, static_cast<double>(Round(b[i])));
        }
        const double waarden[] = {DmT, DmN, DmP, VmT, VmN, VmP};
        for (int i = 0; i < 6; ++i) Tekst(resultaten[i], FormatFloat("0", waarden[i]));
        // Taken after scaling, so the contents follow the balance: nutrients left equal over 1.2
        // times the tonnage turn a content of 4 into 3.33. The first two divide the balance's own
        // nutrients by all manure and are 0 when the balance has just been reset.
        const extended gehalten[] = {VeiligDelen(B1, DmT + VmT), VeiligDelen(B2, DmT + VmT), VeiligDelen(DmN, DmT),
                                   VeiligDelen(DmP, DmT),      VeiligDelen(VmN, VmT),      VeiligDelen(VmP, VmT)};
        for (int i = 0; i < 6; ++i) Tekst(resultaten[6 + i], FormatFloat("0.00", gehalten[i]));
    }
    // Without animals there is no production to scale, so the balance fields are locked.
    for (const char* b : balans) Aan(b, T > 0);
    v_.SetColorSpeDisable();
}

}  // namespace tolvane

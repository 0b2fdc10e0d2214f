// The arable page of the side branches: crops switched on, their areas, yields and harvest
// destinations, and what the farm's own crops give the other sheets (feed laid in, removed
// feed and the straw used as bedding).
#include <array>
#include <functional>
#include <string>

#include "model/messages.h"
#include "model/numbers.h"
#include "norms/parameters.h"
#include "sheets/rules/sheet_handlers.h"
#include "sheets/window/main_window.h"

namespace tolvane {

namespace {

// A control that was not found counts as 0, so lookups can be passed in without a check of their
// own.
double Waarde(const TControl* c) { return c ? TControlModel::Getal(*c) : 0.0; }

// A box that is missing, or in a state other than aan, counts as not ticked.
bool Aangevinkt(const TControl* c) { return c && c->vink == TVinkStand::aan; }

}  // namespace

// --- Switching, areas and yields -----------------------------------------------------------------

namespace {

// Called through std::invoke: g++ 12 under the vptr check leaves the object of a call through a
// member pointer unset when that object is a member of a polymorphic class, as the rules are.
struct TKant {
    // The getters of one side, main product or by-product. The edit is asked for 100 + c (tonnes
    // used as feed), the spins for 200 + c (tonnes removed), 300 + c (tonnes of bedding), 400 + c
    // and 500 + c (N and P content), the label for plain c (yield per hectare).
    TControl* (THoofdvenster::*edt)(int);
    TControl* (THoofdvenster::*spe)(int);
    TControl* (THoofdvenster::*lbl)(int);
};
constexpr TKant hoofd{&THoofdvenster::GetEdtAkkerOHP, &THoofdvenster::GetSpeAkkerOHP, &THoofdvenster::GetLblAkkerOHP};
constexpr TKant bij{&THoofdvenster::GetEdtAkkerOBP, &THoofdvenster::GetSpeAkkerOBP, &THoofdvenster::GetLblAkkerOBP};
// Only 'B' gives the by-product; another letter falls back to the main product.
const TKant& Kant(char aHB) { return aHB == 'B' ? bij : hoofd; }

}  // namespace

// Shows or hides the fields of crop c after its box. In user mode the areas go back to 0 on
// switching on as well as off, while the tonnes are emptied only on switching off. While a plan is
// loaded only the visibility changes here.
void TSheetRegels::ChkAkkerbouwClick(int c) {
    if (c >= 1 && c <= 16) {
        TControlModel::TBundel bundel(m_);
        const bool aan = Aangevinkt(v_.GetChkAkker(c));
        // A plan being loaded brings its own amounts; only the user's switch starts from nothing.
        const bool gebruiker = v_.FModusInvoer == invoer_gebruiker;
        for (int kol = 1; kol <= 4; ++kol)
            if (TControl* s = v_.GetSpeAkkerOpp(100 * kol + c)) {
                m_.ZetZichtbaar(*s, aan);
                if (gebruiker) m_.ZetSpinWaarde(*s, 0);
            }
        if (TControl* l = v_.GetLblAkkerOpp(c)) {
            m_.ZetZichtbaar(*l, aan);
            if (gebruiker) m_.ZetTekst(*l, FormatFloat("0.00", 0));
        }
        // Runs after the four area spins were set to 0, so that the total is taken over the new
        // state.
        if (gebruiker) v_.TotaalAkkerOpp(c);
        auto kant = [&](char hb) {
            const TKant& k = Kant(hb);
            if (TControl* e = std::invoke(k.edt, v_, 100 + c)) {
                m_.ZetZichtbaar(*e, aan);
                if (!aan && gebruiker) m_.ZetTekst(*e, "");
            }
            for (int kol : {2, 3})
                if (TControl* s = std::invoke(k.spe, v_, 100 * kol + c)) {
                    m_.ZetZichtbaar(*s, aan);
                    if (!aan && gebruiker) m_.ZetSpinWaarde(*s, 0);
                }
            if (TControl* l = std::invoke(k.lbl, v_, c)) {
                // Emptied on switching on too: the area has just become 0, so an earlier yield per
                // hectare no longer holds.
                if (gebruiker) m_.ZetTekst(*l, "");
                m_.ZetZichtbaar(*l, aan);
            }
            // Comes last because it decides from the area label and the removed tonnes, which the
            // lines above may have reset.
            SetZichtbaarAkkerGehalten(c, hb);
        };
        // Crop 16 has areas but no harvest fields. The by-product side is touched only for a crop
        // whose norm has one.
        if (c != 16) kant('H');
        if (c < 16 && AkkerbouwNorm && AkkerbouwNorm(c) && AkkerbouwNorm(c)->Gewas_MetBP) kant('B');
    }
    // A caller that switches many crops can have the totals postponed; the check of sheet 5 is
    // then skipped here.
    if (!v_.AkkerTotalenUitgesteld()) v_.ControleerSheet(5, false);
}

// The tag is 100 * column + crop, so 203 is column 2 of crop 3. TotaalAkkerOpp goes before the
// yields, because these divide by the crop's area label.
void TSheetRegels::SpeAkkerOppChange(int tag) {
    const int c = tag % 100;
    v_.TotaalAkkerOpp(c);
    if (c >= 1 && c <= 15) {
        VulOpbrengstAkkerbouw(c, 'H');
        if (AkkerbouwNorm && AkkerbouwNorm(c) && AkkerbouwNorm(c)->Gewas_MetBP) VulOpbrengstAkkerbouw(c, 'B');
    }
    v_.ControleerSheet(5, false);
}

// The hundreds of the tag give the destination and the rest the crop: 207 is the removed product
// of crop 7. Each destination counts in the yield; removal also feeds the removed-feed fields, and
// bedding the straw grid.
void TSheetRegels::SpeAkkerOogstBestemChange(int tag, char aHB) {
    const int k = tag / 100, c = tag - 100 * k;
    VulOpbrengstAkkerbouw(c, aHB);
    if (k == 2) {
        // The contents matter only for removed product, so their spins appear or go as this amount
        // passes 0.
        SetZichtbaarAkkerGehalten(c, aHB);
        VulAfvoerVoer(2, 3, true);
        v_.ControleerSheet(5, false);
    } else if (k == 3) {
        VulStrooiselAkkerbouw();
    }
}

// The N and P contents do not enter the yield, so only the removed feed and the check are redone.
void TSheetRegels::AkkerAfvGehChange() {
    VulAfvoerVoer(2, 3, true);
    v_.ControleerSheet(5, false);
}

// Yield in kg per hectare from the tonnes of the three destinations together. With 20 t feed, 10 t
// removed and 5 t bedding on 5 ha the label becomes 35 * 1000 / 5 = 7000. Without an area, or for
// a by-product the crop does not have, the tonnes stay 0.
void TSheetRegels::VulOpbrengstAkkerbouw(int c, char aHB) {
    if (c < 1 || c > 15) return;
    const TKant& k = Kant(aHB);
    const double A = Waarde(v_.GetLblAkkerOpp(c));
    const bool metBP = AkkerbouwNorm && AkkerbouwNorm(c) && AkkerbouwNorm(c)->Gewas_MetBP;
    double H = 0;
    if (A > 0 && (aHB == 'H' || (aHB == 'B' && metBP)))
        H = Waarde(std::invoke(k.edt, v_, 100 + c)) + Waarde(std::invoke(k.spe, v_, 200 + c)) +
            Waarde(std::invoke(k.spe, v_, 300 + c));
    if (TControl* l = std::invoke(k.lbl, v_, c)) m_.ZetTekst(*l, FormatFloat("0", VeiligDelen(H * 1000, A)));
}

void TSheetRegels::SetZichtbaarAkkerGehalten(int c, char aHB) {
    const TKant& k = Kant(aHB);
    // Contents are asked for only when the crop has both an area and removed product.
    const bool toon = Waarde(v_.GetLblAkkerOpp(c)) > 0 && Waarde(std::invoke(k.spe, v_, 200 + c)) > 0;
    for (int kol : {4, 5})
        if (TControl* s = std::invoke(k.spe, v_, 100 * kol + c)) m_.ZetZichtbaar(*s, toon);
}

// --- Totals over the crops -------------------------------------------------------------------------

namespace {

// Sums over crops 1..15 with an area (and, for the by-product, a by-product); 0 without arable
// crops at all.
template <class F>
float OverGewassen(THoofdvenster& v, TSheetRegels& r, char aHB, F per) {
    if (Waarde(v.Model().Zoek("LblOppAkker_Teelt")) <= 0) return 0;
    double som = 0;
    for (int c = 1; c <= 15; ++c) {
        if (!(Waarde(v.GetLblAkkerOpp(c)) > 0)) continue;
        // The norm may be null and is passed on like that; for the main product the crop still
        // counts, and per has to deal with the missing norm.
        const RecNormenAkkerbouw* norm = r.AkkerbouwNorm ? r.AkkerbouwNorm(c) : nullptr;
        if (aHB == 'B' && !(norm && norm->Gewas_MetBP)) continue;
        som += per(c, norm);
    }
    return static_cast<float>(som);
}

// 'H' gives kg of product. 'N' and 'P' give content times kg of product, a weighted sum that the
// caller divides by the 'H' result: 10 t at 20 and 30 t at 24 give 920000 / 40000 = 23.
float AfvoerKg(THoofdvenster& v, TSheetRegels& r, char aHB, char aHNP, const char* melding) {
    const TKant& k = Kant(aHB);
    return OverGewassen(v, r, aHB, [&](int c, const RecNormenAkkerbouw*) -> double {
        const double ton = Waarde(std::invoke(k.spe, v, 200 + c));
        if (ton <= 0) return 0;
        switch (aHNP) {
            case 'H': return ton * 1000;
            case 'N': return ton * Waarde(std::invoke(k.spe, v, 400 + c)) * 1000;
            case 'P': return ton * Waarde(std::invoke(k.spe, v, 500 + c)) * 1000;
            // Stands inside the loop over the crops, so the message comes for each crop with
            // removed product and that crop adds 0.
            default: ToonMelding(melding + std::string(1, aHNP), mtWarning, mbOK); return 0;
        }
    });
}

float StrooiselKg(THoofdvenster& v, TSheetRegels& r, char aHB, char aHDNP) {
    const TKant& k = Kant(aHB);
    return OverGewassen(v, r, aHB, [&](int c, const RecNormenAkkerbouw* n) -> double {
        const bool hp = aHB == 'H';
        // f is the part per 1000 kg of product. The start value 1000 makes 'H' the product itself;
        // 5 t of straw with 6 for N gives 5000 * 6 / 1000 = 30 kg.
        double f = 1000;
        // Without a norm the dry matter, N and P of a crop count as 0, although its product still
        // counts under 'H'.
        if (aHDNP == 'D') f = n ? (hp ? n->Oogst_HP_Ds : n->Oogst_BP_Ds) : 0;
        if (aHDNP == 'N') f = n ? (hp ? n->Oogst_HP_N : n->Oogst_BP_N) : 0;
        // The norm holds P2O5 and the sum wants P: 2.29 of P2O5 is 1.00 of P.
        if (aHDNP == 'P') f = n ? (hp ? n->Oogst_HP_P2O5 : n->Oogst_BP_P2O5) * 100.0 / 229 : 0;
        return Waarde(std::invoke(k.spe, v, 300 + c)) * 1000 * f / 1000;
    });
}

}  // namespace

float TSheetRegels::TotaalAkkOogstHP_AfvoerKg(char aHNP) {
    return AfvoerKg(v_, *this, 'H', aHNP, "TotaalAkkOogstHP_AfvoerKg: Onbekende HNP bij: ");
}
float TSheetRegels::TotaalAkkOogstBP_AfvoerKg(char aHNP) {
    return AfvoerKg(v_, *this, 'B', aHNP, "TotaalAkkOogstBP_AfvoerKg: Onbekende HNP: ");
}
float TSheetRegels::TotaalAkkOogstHP_StrooiselKg(char aHDNP) { return StrooiselKg(v_, *this, 'H', aHDNP); }
float TSheetRegels::TotaalAkkOogstBP_StrooiselKg(char aHDNP) { return StrooiselKg(v_, *this, 'B', aHDNP); }
float TSheetRegels::TotaalAkkOogstHP_VeevoerKg() {
    return OverGewassen(v_, *this, 'H', [&](int c, auto) { return Waarde(v_.GetEdtAkkerOHP(100 + c)) * 1000; });
}
float TSheetRegels::TotaalAkkOogstBP_VeevoerKg() {
    return OverGewassen(v_, *this, 'B', [&](int c, auto) { return Waarde(v_.GetEdtAkkerOBP(100 + c)) * 1000; });
}
float TSheetRegels::TotaalAkkOogstHP_TotaalKg() {
    // Goes back from the shown yield, which is rounded to whole kg, so the total can differ a
    // little from the tonnes entered: 10 t on 3 ha shows 3333 and gives 9999 kg.
    return OverGewassen(v_, *this, 'H', [&](int c, auto) { return Waarde(v_.GetLblAkkerOpp(c)) * Waarde(v_.GetLblAkkerOHP(c)); });
}
float TSheetRegels::TotaalAkkOogstBP_TotaalKg() {
    return OverGewassen(v_, *this, 'B', [&](int c, auto) { return Waarde(v_.GetLblAkkerOpp(c)) * Waarde(v_.GetLblAkkerOBP(c)); });
}

// --- Feed laid in from own crops ---------------------------------------------------------------------

void TSheetRegels::VulVeevoerAkkerbouw(bool jnToedelen) {
    // Turns the home-grown feed laid in (stock 2, groups 3 and 4) into harvested kg per crop,
    // switches the crops to match and writes the tonnes into their feed fields. Only for user
    // input, so the amounts of a plan being loaded stay as they are.
    if (v_.FModusInvoer != invoer_gebruiker) return;
    TControlModel::TBundel bundel(m_);
    std::array<double, 16> HP{}, BP{};
    const double restDs = RestFr_ConsDS("OV");
    for (int groep : {3, 4}) {
        TControl& g = *v_.VrdVoer(2, groep);
        const auto gi = static_cast<std::size_t>(groep);
        for (int r = 1; r < g.rijen && r <= 75; ++r) {
            const auto ri = static_cast<std::size_t>(r);
            const double Q = TekstNaarGetal(m_.Cel(g, 6, r).tekst), D = TekstNaarGetal(m_.Cel(g, 8, r).tekst);
            if (!(Q > 0)) continue;
            const int nr = v_.FVoerProdNr[2][gi][ri];
            // A row without a product number is taken as entered, with no correction for
            // conservation loss or dry matter.
            double X = Q;
            if (nr > 0) {
                // A wet product without its dry-matter content cannot be taken back to the product
                // harvested; the grid's check marks the row.
                if (groep == 3 && !(D > 0)) continue;
                // Back from laid in to harvested: first the conservation loss, then for group 3
                // from dry matter to product. With a remainder of 0.9 and 500 g dry matter per kg,
                // 900 kg becomes 900 / 0.9 / 0.5 = 2000 kg; in group 4 it becomes 1000 kg.
                X = groep == 3 ? Q / restDs / (D / 1000) : Q / restDs;
            }
            // Bought feed does not come from the farm's own crops.
            if (!(X > 0) || v_.FVoerAankoop[2][gi][ri]) continue;
            // Rows without a product number, or with jnToedelen off, go to crop 15 under the
            // number for other roughage. Otherwise VoerAkker names the crop, and a result outside
            // 1..15 leaves the row out.
            int gewas = 15, voer = VoerNrOverigRuwvoer ? VoerNrOverigRuwvoer() : 0;
            if (nr > 0 && jnToedelen) {
                voer = nr;
                gewas = VoerAkker ? VoerAkker(groep, nr).first : 0;
            }
            if (gewas < 1 || gewas > 15) continue;
            // Only in group 3 can feed be a by-product, as the straw side of a crop; the second
            // half of what VoerAkker returns decides it.
            const bool isBP = groep == 3 && voer > 0 && VoerAkker && VoerAkker(3, voer).second;
            (isBP ? BP : HP)[static_cast<std::size_t>(gewas)] += X;
        }
    }
    bool vergrendeld = false, eenAan = false;
    for (int c = 1; c <= 15; ++c) {
        TControl* chk = v_.GetChkAkker(c);
        TControl* lbl = v_.GetLblAkkerOpp(c);
        if (!chk || !lbl) continue;
        const auto ci = static_cast<std::size_t>(c);
        const bool levert = HP[ci] > 0 || BP[ci] > 0;
        // A crop with an area stays on even when it gives no feed.
        const bool moet = levert || Waarde(lbl) > 0;
        if (Aangevinkt(chk) != moet) {
            m_.ZetVink(*chk, moet ? TVinkStand::aan : TVinkStand::uit);
            // Must come before the tonnes are written below: switching a crop off in user mode
            // empties its amounts in ChkAkkerbouwClick.
            m_.RoepHandler(chk->naam);
        }
        // A crop that gives feed cannot be switched off.
        m_.ZetIngeschakeld(*chk, !levert);
        vergrendeld = vergrendeld || levert;
        // Written for 0 as well, so that the amount of a row since removed does not linger. The
        // field is in tonnes, the sum in kg.
        if (TControl* e = v_.GetEdtAkkerOHP(100 + c)) m_.ZetTekst(*e, FormatFloat("0.00", HP[ci] / 1000));
        VulOpbrengstAkkerbouw(c, 'H');
        if (AkkerbouwNorm && AkkerbouwNorm(c) && AkkerbouwNorm(c)->Gewas_MetBP) {
            if (TControl* e = v_.GetEdtAkkerOBP(100 + c)) m_.ZetTekst(*e, FormatFloat("0.00", BP[ci] / 1000));
            VulOpbrengstAkkerbouw(c, 'B');
        }
    }
    // A second pass, because crop 16 gives no feed but can still be ticked or disabled, and both
    // count for the choice below.
    for (int c = 1; c <= 16; ++c) {
        const TControl* chk = v_.GetChkAkker(c);
        eenAan = eenAan || Aangevinkt(chk);
        vergrendeld = vergrendeld || (chk && !chk->ingeschakeld);
    }
    const bool tak = Getal("LblOppAkker") > 0 || eenAan;
    TControl* ja = Z("RbtAkkerbouwJa");
    TControl* nee = Z("RbtAkkerbouwNee");
    if (ja && nee) {
        TControl& gekozen = tak ? *ja : *nee;
        if (gekozen.vink != TVinkStand::aan) m_.KiesRadio(gekozen);
        // Called even when the choice was already right, so that what hangs on it follows the new
        // crops.
        m_.RoepHandler(gekozen);
        // While a crop is locked on, the yes/no choice is locked too; otherwise "no" could switch
        // off a branch that supplies feed.
        m_.ZetIngeschakeld(*ja, !vergrendeld);
        m_.ZetIngeschakeld(*nee, !vergrendeld);
    }
    v_.ControleerSheet(5, false);
}

// --- Removed feed ----------------------------------------------------------------------------------

float TSheetRegels::GetDsGehalte_Afvoer(int aVrd, TvoerCat aVoer) {
    // Mean dry matter of the removed feed in g per kg, weighted by the removed kg: 100 kg at 880
    // and 300 kg at 900 give 358 / 400 * 1000 = 895. Without removal or without dry matter it is
    // 1000, which leaves amounts unchanged in VulAfvoerVoer.
    int groep = 0;
    if ((aVrd == 1 || aVrd == 2) && aVoer == voer_kv) groep = 4;
    if ((aVrd == 1 || aVrd == 2) && aVoer == voer_mp) groep = 5;
    if (groep == 0) {
        ToonFout("Onbekende combi van voorraad en voersoort");
        return 1000;
    }
    const TControl& g = *v_.VrdVoer(aVrd, groep);
    const int rijen = groep == 4 ? 60 : 15;
    double kg = 0, ds = 0;
    for (int r = 1; r <= rijen && r < g.rijen; ++r) {
        // Only rows with a chosen product count.
        if (v_.FVoerProdNr[static_cast<std::size_t>(aVrd)][static_cast<std::size_t>(groep)][static_cast<std::size_t>(r)] <= 0) continue;
        const double afvoer = TekstNaarGetal(m_.Cel(g, 7, r).tekst);
        if (!(afvoer > 0)) continue;
        kg += afvoer;
        ds += afvoer * TekstNaarGetal(m_.Cel(g, 8, r).tekst) / 1000;
    }
    return kg > 0 && ds > 0 ? static_cast<float>(ds / kg * 1000) : 1000;
}

// Fills the removed-feed fields from the labels of begin stock (aVrd 1) or laid-in stock (aVrd 2).
// aVoer 1 and 2 are copied as text; from 3 up the remaining groups are mixed into one line. jnAkk
// adds the lines of the arable crops, which exist for stock 2 only.
void TSheetRegels::VulAfvoerVoer(int aVrd, int aVoer, bool jnAkk) {
    if (v_.FModusInvoer != invoer_gebruiker || (aVrd != 1 && aVrd != 2)) return;
    TControlModel::TBundel bundel(m_);
    const std::string blad = aVrd == 1 ? "Begin" : "Aanleg";
    auto kopieer = [&](const std::string& van, const std::string& naar) {
        for (const char* q : {"Hoev", "Vem", "N", "P"}) {
            // A missing label empties the target instead of leaving its old text.
            const TControl* l = Z("Lbl" + blad + "Vk" + van + q);
            Tekst("EdtAfvoer" + naar + q, l ? l->tekst : std::string());
        }
    };
    if (aVoer == 1) {
        if (aVrd == 1) kopieer("Gk", "Gk1");
        else kopieer("Gkn", "Gkn2"), kopieer("Gkp", "Gkp2");
        return;
    }
    if (aVoer == 2) {
        kopieer("Sm", aVrd == 1 ? "Sm1" : "Sm2");
        return;
    }
    if (aVoer < 3) return;
    // Other feed in kg dry matter: concentrates and milk products by their removed dry matter.
    const double dKv = GetDsGehalte_Afvoer(aVrd, voer_kv), dMp = GetDsGehalte_Afvoer(aVrd, voer_mp);
    double Q = 0, vem = 0, n = 0, p = 0;
    // Nt gets 1000, so its fraction is 1 and its amounts go in unchanged.
    for (const auto& [groepNaam, d] : {std::pair{"Nt", 1000.0}, std::pair{"Kv", dKv}, std::pair{"Mp", dMp}}) {
        const std::string groep = groepNaam;
        auto lbl = [&](const char* q) { return Getal("Lbl" + blad + "Vk" + groep + q); };
        const double fr = d / 1000;
        const double q = lbl("Hoev") * fr;
        Q += q;
        // The contents are per kg of product and are divided by the fraction to weigh them per kg
        // dry matter: 200 kg with fraction 0.9 and 900 Vem gives 180 kg at 1000 Vem.
        vem += q * VeiligDelen(lbl("Vem"), fr);
        n += q * VeiligDelen(lbl("N"), fr);
        p += q * VeiligDelen(lbl("P"), fr);
    }
    const std::string ov = aVrd == 1 ? "EdtAfvoerOv1" : "EdtAfvoerOv2";
    Tekst(ov + "Hoev", FormatFloat("0", Q));
    Tekst(ov + "Vem", FormatFloat("0", VeiligDelen(vem, Q)));
    Tekst(ov + "N", FormatFloat("0.00", VeiligDelen(n, Q)));
    Tekst(ov + "P", FormatFloat("0.00", VeiligDelen(p, Q)));
    if (aVrd != 2 || !jnAkk) return;
    auto akker = [&](const char* nr, float H, float N, float P) {
        // The label shows tonnes and the edit kg. N and P are copied from the label's text, so
        // both show the same rounded content.
        const std::string l = std::string("LblAfvoerOv") + nr, e = std::string("EdtAfvoerOv") + nr;
        Tekst(l + "Hoev", FormatFloat("0.00", H / 1000));
        Tekst(l + "N", FormatFloat("0.00", VeiligDelen(N, H)));
        Tekst(l + "P", FormatFloat("0.00", VeiligDelen(P, H)));
        Tekst(e + "Hoev", FormatFloat("0", H));
        for (const char* q : {"N", "P"}) Tekst(e + q, Z(l + q) ? Z(l + q)->tekst : std::string());
    };
    akker("3", TotaalAkkOogstHP_AfvoerKg('H'), TotaalAkkOogstHP_AfvoerKg('N'), TotaalAkkOogstHP_AfvoerKg('P'));
    akker("4", TotaalAkkOogstBP_AfvoerKg('H'), TotaalAkkOogstBP_AfvoerKg('N'), TotaalAkkOogstBP_AfvoerKg('P'));
}

// --- Straw as bedding --------------------------------------------------------------------------------

void TSheetRegels::VulStrooiselAkkerbouw() {
    TControl* g = Z("GrdStrooisel");
    // Row 1 and columns up to 8 are used below, so a smaller grid is left alone.
    if (!g || g->rijen < 2 || g->kolommen < 9) return;
    TControlModel::TBundel bundel(m_);
    // Fills row 1 of the bedding grid with the straw of main products and by-products together, in
    // kg.
    double K = TotaalAkkOogstHP_StrooiselKg('H') + TotaalAkkOogstBP_StrooiselKg('H');
    double N = TotaalAkkOogstHP_StrooiselKg('N') + TotaalAkkOogstBP_StrooiselKg('N');
    const double P = TotaalAkkOogstHP_StrooiselKg('P') + TotaalAkkOogstBP_StrooiselKg('P');
    // Only an empty kind is filled in; a kind already there stays.
    if (m_.Cel(*g, 2, 1).tekst.empty()) {
        TCel& soort = m_.Cel(*g, 2, 1);
        soort.index = 0;
        m_.ZetCel(*g, 2, 1, "Stro");
    }
    m_.ZetCel(*g, 5, 1, "");
    if (K != 0) {
        // Product and N shrink by the conservation loss, P does not. The P content therefore
        // rises: 1 kg P in 1000 kg straw with a remainder of 0.9 is 1000 / 900 = 1.11 g per kg.
        K *= RestFr_ConsDS("OV");
        N *= RestFr_ConsN("OV");
        m_.ZetCel(*g, 3, 1, FormatFloat("0", K));
        m_.ZetCel(*g, 7, 1, FormatFloat("0.00", N * 1000 / K));
        m_.ZetCel(*g, 8, 1, FormatFloat("0.00", P * 1000 / K));
        m_.ZetCelKleur(*g, 6, 1, kleur_venster);
    } else {
        // Without own straw the amounts and contents of an earlier calculation must not stay
        // behind.
        for (int k = 3; k <= 8; ++k) m_.ZetCel(*g, k, 1, "");
        m_.ZetCelKleur(*g, 6, 1, kleur_berekend);
    }
}

}  // namespace tolvane

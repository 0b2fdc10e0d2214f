// The rules' registration by control name, their small helpers, the recomputation after a load
// and the norm store's answers.
#include "sheets/sheet_handlers.h"

#include <sstream>

#include "model/numbers.h"
#include "norms/norm_store.h"
#include "sheets/fertilisation_dialog.h"
#include "sheets/main_window.h"

namespace tolvane {

namespace {

// Splits a space-separated list of control names and calls doe for each in turn. The lists below
// are written as adjoining string literals, which the language joins without a separator, so a
// piece followed by another has to end in a space. Without it two names would fuse into one for
// which zet finds no control.
template <class F>
void PerNaam(const char* namen, F doe) {
    std::istringstream in(namen);
    for (std::string n; in >> n;) doe(n);
}

}  // namespace

// The handlers Koppel registers capture this, so the object has to stay at its address for as long
// as the model can call them. The references are set first because Koppel looks its controls up in
// m_.
TSheetRegels::TSheetRegels(THoofdvenster& venster) : v_(venster), m_(venster.Model()) { Koppel(); }

TControl* TSheetRegels::Z(std::string_view naam) { return m_.Zoek(naam); }

double TSheetRegels::Getal(std::string_view naam) {
    const TControl* c = m_.Zoek(naam);
    // A name without a control counts as 0, so a rule can read a control that is absent without
    // testing for it first.
    return c ? static_cast<double>(TekstNaarGetal(c->tekst)) : 0.0;
}

void TSheetRegels::Zichtbaar(std::string_view naam, bool aan) {
    if (TControl* c = m_.Zoek(naam)) m_.ZetZichtbaar(*c, aan);
}

void TSheetRegels::Aan(std::string_view naam, bool aan) {
    if (TControl* c = m_.Zoek(naam)) m_.ZetIngeschakeld(*c, aan);
}

void TSheetRegels::Tekst(std::string_view naam, const std::string& tekst) {
    if (TControl* c = m_.Zoek(naam)) m_.ZetTekst(*c, tekst);
}

// The maximum and its hint; with ookWaarde the value is lowered to it when the text is not empty.
void TSheetRegels::Begrens(std::string_view naam, double max, bool ookWaarde) {
    TControl* c = m_.Zoek(naam);
    if (!c) return;
    // The lower bound is kept and the upper one replaced before the text is touched. With max 100
    // and ookWaarde set, a text of "120" becomes 100 in the control's own number of decimals,
    // while "80" and an empty text stay.
    m_.ZetGrenzen(*c, c->min, max);
    if (ookWaarde && !c->tekst.empty() && TekstNaarGetal(c->tekst) > max) m_.ZetTekst(*c, SpinTekst(max, c->decimalen));
    THoofdvenster::SetHintControl(m_, *c);
}

void TSheetRegels::Koppel() {
    auto zet = [this](const std::string& naam, TControlModel::THandler h) {
        // A name the model does not hold is passed over, so a list here may name a control that
        // does not exist without stopping the registration.
        if (m_.Zoek(naam)) m_.ZetHandler(naam, std::move(h));
    };
    zet("CbxRas", [this] { CbxRasChange(); });
    PerNaam("SpeMelk1 SpeMelk2 SpeMelk3 SpeMelk4 SpeVet1 SpeVet2 SpeEiwit1 SpeEiwit2 SpeFosfor1 SpeFosfor2 SpeUreum1 "
            "SpeUreum2 SpeDoelNavig1 SpeDoelNavig2 SpeDoelNavig3 SpeDoelNavig4 SpeDoelNavig5 SpeDoelNavig6 "
            "SpeDoelNavig7 SpeDoelNavig8",
            [&](const std::string& n) { zet(n, [this, n] { SpeMelkChange(n); }); });
    PerNaam("SpenKoeAan SpenPinkAan SpenKalfAan SpenNukaAan SpenKoeLev SpenPinkLev SpenKalfLev SpenNukaLev SpenKoeDood "
            "SpenPinkDood SpenKalfDood SpenNukaDood SpeLftKoeAan SpeLftPinkAan SpeLftKalfAan SpeLftKoeAfv SpeLftPinkAfv "
            "SpeLftKalfAfv",
            [&](const std::string& n) { zet(n, [this] { SpenAanAfvDierChange(); }); });
    zet("SpenKoe", [this] { SpenKoeChange(); });
    zet("SpenPink", [this] { SpenPinkChange(); });
    zet("SpenKalf", [this] { SpenKalfChange(); });
    for (const char* n : {"SpeLftJvAan", "SpeLftJvAfv"}) zet(n, [this] { v_.ControleerSheet(1, false); });
    for (const char* land : {"Natuur", "Graspr", "Mais", "Akker"})
        for (const char* klasse : {"H", "R", "N", "L", "A"}) {
            const std::string l = land;
            // The land is captured by value, since the loop's string is gone by the time the
            // handler runs. Natuur and Graspr end in the grassland rule, Mais and Akker in the
            // arable one.
            zet("SpeOpp" + l + klasse, [this, l] { l == "Natuur" || l == "Graspr" ? SpeOppGrasChange() : SpeOppBouwChange(); });
        }
    PerNaam("SpeDgnWeidBMk SpeDgnWeidOMk SpeDgnCombiBMk SpeDgnCombiOMk SpeDgnZstvBMk SpeDgnZstvOMk SpeDgnWeidBPi "
            "SpeDgnWeidOPi SpeDgnWeidBKa SpeDgnWeidOKa",
            [&](const std::string& n) {
                zet(n, [this] {
                    SetLayoutBeweiding();
                    v_.ControleerSheet(1, false);
                });
            });
    zet("EdtPostcode", [this] { EdtPostcodeChange(); });
    PerNaam("EdtNaam EdtAdres EdtWoonplaats EdtOmschrijving EdtKvkNum EdtBrsNum EdtUbnNum1 EdtUbnNum2 EdtUbnNum3 "
            "EdtUbnNum4 EdtGemachtigde1 EdtGemachtigde2 EdtGevolmachtigde1 EdtGevolmachtigde2",
            [&](const std::string& n) { zet(n, [this] { v_.ControleerSheet(0, false); }); });
    zet("ChkBioBedrijf", [this] { ChkBioBedrijfClick(); });
    zet("ChkPerc_Koolstof", [this] { ChkPerc_KoolstofClick(); });
    zet("ChkPerc_Fosfaat", [this] { ChkPerc_KoolstofClick(); });
    zet("ChkPerc_Vruchtw", [this] { ChkPerc_VruchtwClick(); });
    zet("ChkPilot_Pensferm", [this] { ChkPilot_PensfermClick(); });
    zet("ChkScreenen", [this] { ChkScreenenClick(); });
    for (const char* blad : {"Begin", "Aanleg", "Eind"})
        for (const char* groep : {"Gk", "Sm", "Nt", "Kv", "Mp"}) {
            const std::string b = blad, g = groep;
            // The handler keeps the button's name and looks the control up when it runs, so it
            // holds no pointer into the model.
            zet("Btn" + b + g, [this, n = "Btn" + b + g] { BtnDeleteVoorraadClick(m_.Control(n)); });
            zet("BtnCopy" + b + g, [this, n = "BtnCopy" + b + g] { BtnCopyVoorraadClick(m_.Control(n)); });
            zet("BtnToel" + b + g, [this, n = "BtnToel" + b + g] { ToelVoorraadClick(m_.Control(n)); });
        }
    // The other grazing animals' numbers and slurry shares change their excretion preview.
    for (int cat = 1; cat <= 17; ++cat)
        for (int kol : {1, 5})
            if (TControl* s = m_.ZoekOpTag("PnlGraasdieren", 100 * kol + cat, TSoortControl::spin))
                zet(s->naam, [this] { VulExcretieGraasdieren(); });
    for (const std::string& n : ToelichtingControls()) zet(n, [this, n] { Toelichting(n); });
    // Milk and excretion preview, side branches, housing, storage, manure and grazing.
    KoppelMestEnWeide();
    // The fertilisation dialog; on OK the window takes over its figures per land use.
    struct TBemestKnop {
        const char* knop;
        Tbemesten soort;
        int blad;
    };
    for (const TBemestKnop& k : {TBemestKnop{"BtnBemestOm", bem_om, 9}, TBemestKnop{"BtnBemestKm", bem_km, 10}})
        zet(k.knop, [this, soort = k.soort, blad = k.blad] {
            // Toon has to come first. Without an OK, or with no Reken set, the figures are not
            // taken over, yet the colours and the sheet's check still follow.
            if (v_.FrmBemesten().Toon(soort) && v_.Reken) v_.Reken->VulBemestingen();
            v_.SetColorSpeDisable();
            v_.ControleerSheet(blad, false);
        });
}

void TSheetRegels::AllesHerberekenen() {
    VulTotalenAlleVoer();
    VulExcretieGraasdieren();
    HerberekenMestEnWeide();
}

// --- The norm store's answers --------------------------------------------------------------------

void KoppelMestNormen(TSheetRegels& r, TNormen& normen);

// Fills the function members of the window and its rules with lambdas that question the norm
// store. They hold normen by reference, so the store has to outlive both. KoppelMestNormen adds
// the manure side at the end.
void KoppelRegelNormen(THoofdvenster& venster, TNormen& normen) {
    static constexpr TvoerCat groepen[] = {voer_gk, voer_sm, voer_nt, voer_kv, voer_mp};
    // Group numbers count from 1, the array from 0: group 3 gives groepen[2], voer_nt. A number
    // outside 1 to 5 gives voer_nul, which the lookup below answers with a null pointer.
    auto groep = [](int g) { return g >= 1 && g <= 5 ? groepen[g - 1] : voer_nul; };
    auto voer = [&normen, groep](int g, int nr) -> const TVoer* {
        if (nr <= 0 || groep(g) == voer_nul) return nullptr;
        try {
            return normen.Normen_Voer().GetVoerByNr(groep(g), nr);
        } catch (const std::exception&) {
            // A feed the store throws on is treated like number 0: the callers turn the null
            // pointer into an empty text or false.
            return nullptr;
        }
    };
    venster.VoerNaam = [voer](int g, int nr) {
        const TVoer* v = voer(g, nr);
        return v ? v->Naam : std::string();
    };
    venster.VoerCode = [voer](int g, int nr) {
        const TVoer* v = voer(g, nr);
        return v ? v->Voer_Cod : std::string();
    };
    venster.IsVoer_SpecCH4 = [&normen](const std::string& c) { return normen.Normen_Voer().IsVoer_SpecCH4(c); };
    venster.IsVoer_SpecCFP = [&normen](const std::string& c) { return normen.Normen_Voer().IsVoer_SpecCFP(c); };
    venster.IsVoer_SpecAdd = [&normen](const std::string& c) { return normen.Normen_Voer().IsVoer_SpecAdd(c); };
    TSheetRegels& r = venster.Regels();
    r.AantalVoeders = [&normen](int g) {
        if (g < 1 || g > 5) return 0;
        return static_cast<int>(normen.Normen_Voer().Lijst(groepen[g - 1]).size());
    };
    r.VoerIsTeelt = [voer](int g, int nr) {
        const TVoer* v = voer(g, nr);
        return v && v->Herkomst == src_crop;
    };
    r.LaadRegioNormen = [&normen](std::int32_t pc4, const std::string& pc6, TRegioBodem& bodem) {
        try {
            normen.VulNormenPC4_Div("NL", pc4);
            normen.VulNormenPC4_Bod("NL", pc4);
            normen.VulNormenPC6_Bod("NL", pc6);
            normen.VulNormenPC4_Met("NL", pc4);
        } catch (const std::exception&) {
            // A postcode the tables do not hold leaves the soil fields as they are.
            return false;
        }
        // Both assignments wait until the four loads have succeeded, so a failure halfway cannot
        // leave bodem with one half renewed.
        bodem.pc6 = normen.NormenPC6_Bod();
        bodem.pc4 = normen.NormenPC4_Bod();
        return true;
    };
    r.OvGraasNorm = [&normen](int cat) -> const RecNormenOvGraas* {
        // cat indexes the norm table directly, without the minus one of the feed groups; outside 1
        // to 17 the answer is a null pointer.
        return cat >= 1 && cat <= 17 ? &normen.Normen_OvGraas()[cat] : nullptr;
    };
    KoppelMestNormen(r, normen);
}

}  // namespace tolvane

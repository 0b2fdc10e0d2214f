// The rules' registration by control name, their small helpers, the recomputation after a load
// and the norm store's answers.
#include "sheets/rules/sheet_handlers.h"

#include <sstream>

#include "input/native_file_norms.h"
#include "model/error.h"
#include "model/messages.h"
#include "model/numbers.h"
#include "norms/norm_store.h"
#include "sheets/rules/fertilisation_dialog.h"
#include "sheets/rules/nav_delete_dialog.h"
#include "sheets/window/main_window.h"

namespace tolvane {

namespace {

// Joins the window's controls to the rules, and the rules to the norm store. Making a TSheetRegels
// runs Koppel, which gives controls a handler that calls one of the class's methods, has the
// window check a sheet, or does both. KoppelRegelNormen can only finish once the window holds its
// rules; it fills the function members through which window and rules ask for feeds, regional
// soils and norms. LayoutsVanEditie and AllesHerberekenen run whole series of layouts and
// recomputations in a fixed order. The closures keep references or the this pointer, so window,
// model, rules and norm store must stay alive as long as a handler can run.
template <class F>
void PerHandlerNaam(const char* namen, F doe) {
    // Names are split on white space. The lists in Koppel are adjacent string literals that the
    // compiler joins, so each piece but the last must end in a space: without it "SpeUreum1" and
    // "SpeUreum2" would become one name that is no control.
    std::istringstream in(namen);
    // The callback runs at once, on a string the next read overwrites. A handler that needs the
    // name later has to capture a copy, as [this, n] does.
    for (std::string n; in >> n;) doe(n);
}

}  // namespace

// The window must already have its model and controls, since Koppel looks them up here. The
// handlers it registers capture this, so the object must stay at its address and outlive them.
TSheetRegels::TSheetRegels(THoofdvenster& venster) : v_(venster), m_(venster.Model()) {
    Koppel();
    bemesten_ = std::make_unique<TFrmBemesten>(venster);
    navDelete_ = std::make_unique<TFrmNavDelete>();
}

// Defined here, where the dialog headers are included: the unique_ptr members need the complete
// dialog types to delete them.
TSheetRegels::~TSheetRegels() = default;

// Gives the window's rules as their concrete class. The static_cast is not checked at run time, so
// it relies on the window holding a TSheetRegels and no other IVensterRegels; a window without
// rules raises EFout instead of yielding a null reference.
TSheetRegels& Regels(THoofdvenster& venster) {
    IVensterRegels* regels = venster.VensterRegels();
    if (!regels) throw EFout("Het venster is gemaakt zonder zijn bladregels");
    return static_cast<TSheetRegels&>(*regels);
}

// Runs the edition's layouts one after another. The milking parlour share comes last and follows
// the tick of ChkStal2: only the state aan shows it, any other state counts as off.
void TSheetRegels::LayoutsVanEditie() {
    SetAanAfvoerLftJv();
    SetLayoutVeestapel();
    SetLayoutStallen();
    SetLayoutBeweiding();
    SpeOppGrasChange();
    SpeOppBouwChange();
    ParametersVanEditie();
    ZichtbaarAandeelMelkstal(m_.Control("ChkStal2").vink == TVinkStand::aan);
}

// The lenient lookup: unlike the helpers below it can give a null pointer, so its result is tested
// before use, as in AandeelGroep.
TControl* TSheetRegels::Z(std::string_view naam) { return m_.Zoek(naam); }

// The rules name their controls; a name that is no control is a fault of the rule, not a
// control to skip, so these look up through Control(), which raises on it.
// A plan's value as the control holds it, not as its text rounds it.
double TSheetRegels::Getal(std::string_view naam) { return TControlModel::Getal(m_.Control(naam)); }

void TSheetRegels::Zichtbaar(std::string_view naam, bool aan) { m_.ZetZichtbaar(m_.Control(naam), aan); }

void TSheetRegels::Aan(std::string_view naam, bool aan) { m_.ZetIngeschakeld(m_.Control(naam), aan); }

void TSheetRegels::Tekst(std::string_view naam, const std::string& tekst) { m_.ZetTekst(m_.Control(naam), tekst); }

// The maximum and its hint; with ookWaarde the value is lowered to it when the text is not empty.
void TSheetRegels::Begrens(std::string_view naam, double max, bool ookWaarde) {
    // An unknown name raises here, before any limit or text has changed.
    TControl& c = m_.Control(naam);
    // Only the maximum moves; the control's present minimum is passed back unchanged.
    m_.ZetGrenzen(c, c.min, max);
    // The value is only ever lowered. With max 40 a text of 55 becomes 40, written with the
    // control's own number of decimals, while 40 or 12 stays as typed and an empty text stays
    // empty rather than turning into a number.
    if (ookWaarde && !c.tekst.empty() && TekstNaarGetal(c.tekst) > max) m_.ZetTekst(c, SpinTekst(max, c.decimalen));
    // Comes after the new limits are set, so that the hint is made from the control with its new
    // maximum.
    THoofdvenster::SetHintControl(m_, c);
}

// Binds every handler by control name. The closures are stored and run long after this method has
// returned, so they capture this and copies of loop variables, never references to locals; the [&]
// lambdas are the exception, as PerHandlerNaam calls them straight away and they only do the
// registering.
void TSheetRegels::Koppel() {
    // Every name here is a control of the window: one that is not fails the window's making.
    auto zet = [this](const std::string& naam, TControlModel::THandler h) { m_.ZetHandler(naam, std::move(h)); };
    zet("CbxRas", [this] { CbxRasChange(); });
    // These spins share one method, which gets the name of the changed spin to tell them apart.
    PerHandlerNaam("SpeMelk1 SpeMelk2 SpeMelk3 SpeMelk4 SpeVet1 SpeVet2 SpeEiwit1 SpeEiwit2 SpeFosfor1 SpeFosfor2 SpeUreum1 "
            "SpeUreum2 SpeDoelNavig1 SpeDoelNavig2 SpeDoelNavig3 SpeDoelNavig4 SpeDoelNavig5 SpeDoelNavig6 "
            "SpeDoelNavig7 SpeDoelNavig8",
            [&](const std::string& n) { zet(n, [this, n] { SpeMelkChange(n); }); });
    // The numbers and weights of bought, sold and dead animals share one method without a name, so
    // it cannot tell which of them changed.
    PerHandlerNaam("SpenKoeAan SpenPinkAan SpenKalfAan SpenNukaAan SpenKoeLev SpenPinkLev SpenKalfLev SpenNukaLev SpenKoeDood "
            "SpenPinkDood SpenKalfDood SpenNukaDood SpeLftKoeAan SpeLftPinkAan SpeLftKalfAan SpeLftKoeAfv SpeLftPinkAfv "
            "SpeLftKalfAfv",
            [&](const std::string& n) { zet(n, [this] { SpenAanAfvDierChange(); }); });
    zet("SpenKoe", [this] { SpenKoeChange(); });
    zet("SpenPink", [this] { SpenPinkChange(); });
    zet("SpenKalf", [this] { SpenKalfChange(); });
    for (const char* n : {"SpeLftJvAan", "SpeLftJvAfv"}) zet(n, [this] { v_.ControleerSheet(1, false); });
    for (const char* land : {"Natuur", "Graspr", "Mais", "Akker"})
        for (const char* klasse : {"H", "R", "N", "L", "A"}) {
            // A copy as std::string, because the comparison in the handler must be on content;
            // comparing two const char pointers would compare addresses.
            const std::string l = land;
            // The land use picks the method when the handler runs: Natuur and Graspr go to the
            // grass rule, Mais and Akker to the arable one. The class letter plays no part beyond
            // forming the name, so SpeOppMaisH and SpeOppMaisA do the same.
            zet("SpeOpp" + l + klasse, [this, l] { l == "Natuur" || l == "Graspr" ? SpeOppGrasChange() : SpeOppBouwChange(); });
        }
    PerHandlerNaam("SpeDgnWeidBMk SpeDgnWeidOMk SpeDgnCombiBMk SpeDgnCombiOMk SpeDgnZstvBMk SpeDgnZstvOMk SpeDgnWeidBPi "
            "SpeDgnWeidOPi SpeDgnWeidBKa SpeDgnWeidOKa",
            [&](const std::string& n) {
                // The inner closure does not need the name; n serves only to register it.
                zet(n, [this] {
                    SetLayoutBeweiding();
                    v_.ControleerSheet(1, false);
                });
            });
    zet("EdtPostcode", [this] { EdtPostcodeChange(); });
    PerHandlerNaam("EdtNaam EdtAdres EdtWoonplaats EdtOmschrijving EdtKvkNum EdtBrsNum EdtUbnNum1 EdtUbnNum2 EdtUbnNum3 "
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
            // The handler keeps the name and looks the control up at each click, so it holds no
            // pointer into the model.
            zet("Btn" + b + g, [this, n = "Btn" + b + g] { BtnDeleteVoorraadClick(m_.Control(n)); });
            zet("BtnCopy" + b + g, [this, n = "BtnCopy" + b + g] { BtnCopyVoorraadClick(m_.Control(n)); });
            zet("BtnToel" + b + g, [this, n = "BtnToel" + b + g] { ToelVoorraadClick(m_.Control(n)); });
        }
    // The other grazing animals' numbers and slurry shares change their excretion preview.
    for (int cat = 1; cat <= 17; ++cat)
        for (int kol : {1, 5})
            if (TControl* s = m_.ZoekOpTag("PnlGraasdieren", 100 * kol + cat, TSoortControl::spin))
                zet(s->naam, [this] { VulExcretieGraasdieren(); });
    // The list of explanation buttons comes from ToelichtingControls(); a control added there is
    // bound here without further change, provided the window has it.
    for (const std::string& n : ToelichtingControls()) zet(n, [this, n] { Toelichting(n); });
    zet("BtnStallen", [this] { ToelStalClick(); });
    zet("BtnToelPNorm", [this] { ToelPNormClick(); });
    // Housing explanations 1 to 6 have numbered names; the seventh hangs on SpeedButton15, bound
    // below with the number 7.
    for (int t = 1; t <= 6; ++t) zet("SttToelStalIntensief" + std::to_string(t), [this, t] { ToelStalIntensiefClick(t); });
    zet("SpeedButton15", [this] { ToelStalIntensiefClick(7); });
    // Milk and excretion preview, side branches, housing, storage, manure and grazing.
    KoppelMestEnWeide();
    // The share groups of the bedding, electricity and soil sheets keep their 100 % here too.
    AandeelGroep = [this](const std::string& spin) {
        // A name that is no control is passed over silently here, unlike in the registrations,
        // where it fails.
        if (TControl* lid = Z(spin)) ControleerAandeel(*lid);
    };
    // Side branches, manure kinds, processing, navigator and fertilisation per land use.
    for (int c = 1; c <= 16; ++c) {
        // Looked up by number, not by name: a crop without a tick box gives null and simply gets
        // no handler.
        if (TControl* chk = v_.GetChkAkker(c)) zet(chk->naam, [this, c] { ChkAkkerbouwClick(c); });
        // A spin's tag is 100 times its column plus the crop number, so column 3 of crop 12 has
        // tag 312. The handler gets that tag and can take it apart again: 312 / 100 is 3 and 312 %
        // 100 is 12. This holds as long as the crop numbers stay below 100.
        for (int kol = 1; kol <= 4; ++kol)
            if (TControl* s = m_.ZoekOpTag("PnlAkkerbouwBasis", 100 * kol + c, TSoortControl::spin))
                zet(s->naam, [this, t = 100 * kol + c] { SpeAkkerOppChange(t); });
    }
    for (int c = 1; c <= 15; ++c)
        for (char hb : {'H', 'B'}) {
            // The letter both chooses the panel and goes along to the handlers, because the two
            // panels use the same tags: 307 exists per panel, not once for the window.
            const char* paneel = hb == 'H' ? "PnlAkkerHP" : "PnlAkkerBP";
            // Column 1 is looked up as an edit and the further columns as spins; the control kind
            // is part of the search.
            if (TControl* e = m_.ZoekOpTag(paneel, 100 + c, TSoortControl::edit))
                zet(e->naam, [this, c, hb] { VulOpbrengstAkkerbouw(c, hb); });
            for (int kol = 2; kol <= 5; ++kol)
                if (TControl* s = m_.ZoekOpTag(paneel, 100 * kol + c, TSoortControl::spin)) {
                    // Columns 2 and 3 pass their tag and panel letter on to the destination rule.
                    // Columns 4 and 5 share one rule that is given neither.
                    if (kol <= 3) zet(s->naam, [this, t = 100 * kol + c, hb] { SpeAkkerOogstBestemChange(t, hb); });
                    else zet(s->naam, [this] { AkkerAfvGehChange(); });
                }
        }
    for (int c = 1; c <= 17; ++c) {
        // The tick box has the bare category number as its tag, 1 to 17, which cannot clash with
        // the spins' tags from 101 upwards.
        if (TControl* chk = m_.ZoekOpTag("PnlGraasdieren", c, TSoortControl::vink)) zet(chk->naam, [this, c] { ChkGraasClick(c); });
        for (int kol = 1; kol <= 5; ++kol)
            if (TControl* s = m_.ZoekOpTag("PnlGraasdieren", 100 * kol + c, TSoortControl::spin))
                zet(s->naam, [this] {
                    // The preview is refreshed first, the check of sheet 5 follows.
                    VulExcretieGraasdieren();
                    v_.ControleerSheet(5, false);
                });
    }
    // The window's own getters find these controls by category. Each result is tested, so a
    // category may lack one of the four controls without stopping the rest.
    for (int c = 1; c <= 7; ++c) {
        if (TControl* chk = v_.GetChkIntensief(c)) zet(chk->naam, [this, c] { ChkIntensiefClick(c); });
        if (TControl* s = v_.GetSpeIntensiefAanw(c)) zet(s->naam, [this] { SpeIntensiefAanwChange(); });
        if (TControl* s = v_.GetSpeIntensiefHuis(c)) zet(s->naam, [this] { SpeIntensiefDrijfChange(); });
        // The housing choice passes its category on; the two spins above it call rules that take
        // none.
        if (TControl* cbx = v_.GetCbxIntensiefHuis(c)) zet(cbx->naam, [this, c] { CbxIntensiefHuisChange(c); });
    }
    PerHandlerNaam("SpeIntensiefStalBal0 SpeIntensiefStalBal1 SpeIntensiefStalBal2",
            [&](const std::string& n) { zet(n, [this] { SpeIntensiefStalBalChange(); }); });
    // Only the first entry spells out std::pair. The loop deduces its element type from that one
    // and the other braces convert to it, so the first entry has to keep its explicit type.
    for (const auto& paar : {std::pair{"ChkDmStal", om_dmstal}, {"ChkVmStal", om_vmstal}, {"ChkCompost", om_compost},
                             {"ChkFracDun", om_fracdun}, {"ChkFracDik", om_fracdik}, {"ChkRenuWat", om_renuwat},
                             {"ChkMinConc", om_minconc}, {"ChkDigest", om_digest}, {"ChkOverig", om_overig}})
        zet(paar.first, [this, soort = paar.second] { ChkOmSoortClick(soort); });
    // Eleven kinds with four stock fields each; the name is put together twice, once to register
    // and once as the handler's own copy, for example SpeDigestVrdEind2.
    for (const char* s : {"DmGraas", "VmGraas", "DmStal", "VmStal", "Compost", "FracDun", "FracDik", "RenuWat", "MinConc",
                          "Digest", "Overig"})
        for (const char* veld : {"VrdBegin1", "VrdBegin2", "VrdEind1", "VrdEind2"})
            zet(std::string("Spe") + s + veld, [this, n = std::string("Spe") + s + veld] { SpeOmVrdGehChange(n); });
    // Both radio buttons of a pair call the same method without an argument, so it has to read the
    // choice from the controls. The pairs for separating and stripping below work alike.
    zet("RbtVergistenJa", [this] { RbtVergistenClick(); });
    zet("RbtVergistenNee", [this] { RbtVergistenClick(); });
    zet("ChkVergistenBedrijf", [this] { ChkVergistenClick(1); });
    zet("ChkVergistenExtern", [this] { ChkVergistenClick(2); });
    PerHandlerNaam("SpeVergistBedrijf_Hoev SpeVergistExtern_Hoev SpeSubstraat_VrdB0 SpeSubstraat_VrdB1 SpeSubstraat_VrdB2 "
            "SpeSubstraat_VrdE0 SpeSubstraat_VrdE1 SpeSubstraat_VrdE2 SpeSubstraat_Aan0 SpeSubstraat_Aan1 SpeSubstraat_Aan2 "
            "SpeSubstraat_Afv0 SpeSubstraat_Afv1 SpeSubstraat_Afv2",
            [&](const std::string& n) { zet(n, [this] { VergistenChange(); }); });
    zet("RbtScheidenJa", [this] { RbtScheidenClick(); });
    zet("RbtScheidenNee", [this] { RbtScheidenClick(); });
    for (int stroom = 1; stroom <= 3; ++stroom) {
        // The stream number that the handlers receive stands for this name: 1 for DmGraas, 2 for
        // DmStal, 3 for Digest. Another order here would send clicks to the wrong stream.
        const std::string s = stroom == 1 ? "DmGraas" : stroom == 2 ? "DmStal" : "Digest";
        zet("ChkScheiden" + s, [this, stroom] { ChkScheidenClick(stroom); });
        for (const char* m : {"Dik", "Rnd"}) zet("RbtInvoerMeth" + s + m, [this, stroom] { RbtInvoerMethodeClick(stroom); });
        for (const char* h : {"Ton", "Perc"}) zet("RbtInvoerHoev" + s + h, [this, stroom] { RbtInvoerHoevClick(stroom); });
        // Only the two slurries have the contents Gh1 and Gh2.
        for (const char* veld : {"Ton", "Perc", "Gh1", "Gh2", "RndDs", "Dik0", "Dik1", "Dik2", "DikDs"})
            if (stroom != 3 || veld[0] != 'G') zet("SpeScheiden" + s + veld, [this] { v_.ControleerSheet(8, false); });
    }
    zet("ChkDmGraasOpg", [this] { ChkDmOpgClick(); });
    zet("ChkDmStalOpg", [this] { ChkDmOpgClick(); });
    // The button runs the handler registered under the menu item's name, so both give the same
    // result. The lookup happens at the click, so that handler need not exist yet while Koppel
    // runs.
    zet("BtnCheckScheiden", [this] { m_.RoepHandler("MitCheckScheiden"); });
    zet("BtnCheckMest", [this] { m_.RoepHandler("MitCheckMest"); });
    zet("RbtStrippenJa", [this] { RbtStrippenClick(); });
    zet("RbtStrippenNee", [this] { RbtStrippenClick(); });
    zet("SpeStrippenHoev", [this] { v_.ControleerSheet(8, false); });
    zet("CbxStrippenMeth", [this] { CbxStrippenMethChange(); });
    zet("BtnNavigatorInit", [this] { BtnNavigatorInitClick(); });
    zet("BtnNavigatorDel", [this] { BtnNavigatorDelClick(); });
    zet("BtnNavigatorLees_Hfd", [this] { BtnNavigatorLeesClick(); });
    zet("BtnBemestOm", [this] { BtnBemestClick(bem_om); });
    zet("BtnBemestKm", [this] { BtnBemestClick(bem_km); });
    // Fertiliser and bedding batches, energy, milking parlours, harvest, soil and measures.
    PerHandlerNaam("SpeStrooiS1 SpeStrooiS2 SpeStrooiS3 SpeStrooiZ1 SpeStrooiZ2 SpeStrooiZ3 SpeStrooiK1 SpeStrooiK2 SpeStrooiK3 "
            "SpeStrooiO1 SpeStrooiO2 SpeStrooiO3",
            [&](const std::string& n) { zet(n, [this, n] { SpeStrooiselChange(n); }); });
    for (const char* n : {"CbxEnergieBron1", "CbxEnergieBron2"}) zet(n, [this] { CbxEnergieBronChange(); });
    // The carrier's short name builds the control names and is also the argument by which the two
    // handlers know their carrier; it is copied to a string that the closures own.
    for (const char* d : {"Elek", "Gas", "Prop", "Olie", "Dies"}) {
        const std::string drager = d;
        zet("ChkEne" + drager, [this, drager] { ChkEneClick(drager); });
        for (const char* radio : {"Norm", "Spec"}) zet("RbtEne" + drager + radio, [this, drager] { RbtEneClick(drager); });
    }
    for (const char* n : {"RbtLoonwerkLx", "RbtLoonwerkEx"}) zet(n, [this] { RbtLoonwerkClick(); });
    PerHandlerNaam("SpeEneElekT SpeEneElekO SpeEneGasT SpeEneGasO SpeEnePropT SpeEnePropO SpeEneOlieT SpeEneOlieO SpeEneDiesT "
            "SpeEneDiesO SpeEneLwLtrT SpeEneLwLtrO SpeEneElecGroen SpeEneGasBio SpeEneDiesHVO SpeEneEleTerug SpeEneGasTerug",
            [&](const std::string& n) { zet(n, [this] { EnergieChange(); }); });
    for (const char* n : {"RbtEleProdNee", "RbtEleProdJa"}) zet(n, [this] { RbtEleProdClick(); });
    for (const char* n : {"RbtGasProdNee", "RbtGasProdJa"}) zet(n, [this] { RbtGasProdClick(); });
    // One method serves both kinds of production; the flag is false for electricity and true for
    // gas.
    zet("SpeEneEleProd", [this] { SpeEneProdChange(false); });
    zet("SpeEneGasProd", [this] { SpeEneProdChange(true); });
    PerHandlerNaam("SpeEleHerkomst1 SpeEleHerkomst2 SpeEleHerkomst3 SpeEleHerkomst4",
            [&](const std::string& n) { zet(n, [this, n] { SpeElecHerkomstChange(n); }); });
    zet("ChkStal2", [this] { ChkStalClick(); });
    for (int type : {1, 2}) {
        const std::string t = std::to_string(type);
        zet("SpePcMelkstal" + t, [this, type] { SpePcMelkstalChange(type); });
        zet("CbxMelksysteem" + t, [this, type] { CbxMelksysteemChange(type); });
        // The parlour number is appended to the name, giving SpenMelkstellen1 up to
        // SpenAmsSystemen2; these four only ask for a check of sheet 11.
        for (const char* n : {"SpenMelkstellen", "SpenAmsSystemen"}) zet(n + t, [this] { v_.ControleerSheet(11, false); });
    }
    PerHandlerNaam("BtnToelMelkSys BtnToelMelkStel BtnToelMelkAMS BtnToelDimRuim BtnToelReinWater",
            [&](const std::string& n) { zet(n, [this, n] { ToelichtingMelkstal(n); }); });
    PerHandlerNaam("EdtAfvoerGk1Hoev EdtAfvoerSm1Hoev EdtAfvoerOv1Hoev EdtAfvoerGkn2Hoev SpeAfvoerGkn3Hoev SpeAfvoerGkn4Hoev "
            "EdtAfvoerGkp2Hoev SpeAfvoerGkp3Hoev SpeAfvoerGkp4Hoev EdtAfvoerSm2Hoev SpeAfvoerSm3Hoev SpeAfvoerSm4Hoev "
            "EdtAfvoerOv2Hoev EdtAfvoerOv3Hoev EdtAfvoerOv4Hoev SpeAanvoerVgHoev SpeAfvoerVgnHoev SpeAfvoerVgpHoev",
            [&](const std::string& n) { zet(n, [this] { AfvoerHoevChange(); }); });
    // The harvested and sold streams are edits, the further grass and maize cuts spin edits; the
    // other products of rows 3 and 4 have no feed value.
    for (const char* rij : {"Gk1", "Sm1", "Ov1", "Gkn2", "Gkp2", "Sm2", "Ov2", "Ov3", "Ov4"})
        for (const char* deel : {"N", "P", "Vem"})
            if (std::string_view(deel) != "Vem" || (std::string_view(rij) != "Ov3" && std::string_view(rij) != "Ov4"))
                zet(std::string("EdtAfvoer") + rij + deel, [this] { v_.ControleerSheet(7, false); });
    // All six rows have the Vem field, so nothing is skipped here.
    for (const char* rij : {"Gkn3", "Gkn4", "Gkp3", "Gkp4", "Sm3", "Sm4"})
        for (const char* deel : {"N", "P", "Vem"})
            zet(std::string("SpeAfvoer") + rij + deel, [this] { v_.ControleerSheet(7, false); });
    // The handler is told the crop but not which of its two radio buttons was clicked.
    for (const char* gewas : {"Gras", "Mais", "Akker"})
        for (const char* radio : {"Norm", "Opg"})
            zet(std::string("RbtInvoerOogst") + gewas + radio, [this, g = std::string(gewas)] { RbtInvoerOogstClick(g); });
    for (const char* stam : {"Mais_VolgG", "Akker_VolgG", "Gras_VolgM", "Akker_VolgM", "Gras_VolgA", "Mais_VolgA"}) {
        // The quantity fields, ending in _H, have a rule of their own; the content fields _N, _P
        // and _V only have sheet 7 checked.
        zet(std::string("Spe") + stam + "_H", [this] { VolgHoevChange(); });
        for (const char* deel : {"_N", "_P", "_V"}) zet(std::string("Spe") + stam + deel, [this] { v_.ControleerSheet(7, false); });
    }
    zet("SpeOppKlaver", [this] { SpeOppKlaverChange(); });
    for (const char* l : {"N", "G", "M", "A"}) {
        for (int i = 1; i <= 6; ++i) {
            // Four letters times six numbers, SpeBodemN1 up to SpeBodemA6; the handler receives
            // the full name and has to derive letter and number from it.
            const std::string n = std::string("SpeBodem") + l + std::to_string(i);
            zet(n, [this, n] { SpeBodemChange(n); });
        }
        zet(std::string("EdtFrMoer") + l, [this] {
            // The areas are brought up to date before sheet 6 is checked, so that the check does
            // not work with the previous division.
            UpdateOppOrganMiner();
            v_.ControleerSheet(6, false);
        });
    }
    PerHandlerNaam("EdtMinerNatMon1 EdtMinerGConMon1 EdtMinerGWisMon1 EdtMinerBConMon1 EdtMinerBWisMon1",
            [&](const std::string& n) { zet(n, [this] { SetZichtbaarMinerMonsters(); }); });
    for (const char* n : {"SpeOppBlijGras", "SpeOppRvoNatuur"}) zet(n, [this] { SpeGrasContinuChange(); });
    for (const char* n : {"SpeOppZaaiGras", "SpePcKlaver"}) zet(n, [this] { v_.ControleerSheet(6, false); });
    PerHandlerNaam("SpeOppGrasprCon SpeOppMaisCon SpeOppAkkerCon SpeOppGrasprWis1 SpeOppMaisWis1 SpeOppAkkerWis1 SpeOppContinuB "
            "SpeOppWisselB1",
            [&](const std::string& n) { zet(n, [this] { SpeVruchtwisselChange(); }); });
    for (const char* n : {"SpeGraspr_Grasfase", "SpeMais_Grasfase", "SpeAkker_Grasfase"}) zet(n, [this] { SpeGrasfaseChange(); });
    PerHandlerNaam("EdtOppGrasprWis EdtOppMaisWis EdtOppAkkerWis EdtOppNatuurCon EdtOppNatuurWis EdtGraspr_Bouwfase EdtMais_Bouwfase "
            "EdtAkker_Bouwfase EdtOppContinuG EdtOppWisselG EdtOppContinuB EdtOppWisselB",
            [&](const std::string& n) { zet(n, [this] { EdtOppTeeltChange(); }); });
    PerHandlerNaam("SpeOppMais_Vang0 SpeOppMais_Vang1 SpeOppAkker_Vang0 SpeOppAkker_Vang1 SpeOppMais_VolgG SpeOppAkker_VolgG "
            "SpeOppGras_VolgM SpeOppAkker_VolgM EdtOppAkkerOver EdtOppAkker_VolgA",
            [&](const std::string& n) { zet(n, [this] { SpeOppVangVoorNa(); }); });
    // Numbers 5 and 8 get no handler here. Registering a name that is no control would stop the
    // window's making, so the bounds and exceptions of this loop must keep in step with the form.
    for (int i = 1; i <= 8; ++i)
        if (i != 5 && i != 8) zet("ChkMaatStal" + std::to_string(i), [this] { SetMaatregelen(); });
    // SetMaatregelen takes no argument, so every tick of a measure works out the whole set again.
    for (int i = 1; i <= 5; ++i) zet("ChkMaatToed" + std::to_string(i), [this] { SetMaatregelen(); });
    for (const char* n : {"SpeMndSpoel", "SpeMndVerdun"}) zet(n, [this] { SpeMndSpoelChange(); });
}

// Recomputes feed, animals, arable products, side branches and the remaining sheets in one pass.
// The later steps, HerberekenBladen and HerberekenMestEnWeide, come after the feed and animal
// totals, so keep the order when a step is added.
void TSheetRegels::AllesHerberekenen() {
    VulTotalenAlleVoer();
    VulExcretieGraasdieren();
    VulVeevoerAkkerbouw(true);
    for (int groep = 1; groep <= 5; ++groep) VulAfvoerVoer(1, groep, false);
    // The last argument differs from the line above: in this second series it is false for groups
    // 1 and 2 and true for groups 3, 4 and 5.
    for (int groep = 1; groep <= 5; ++groep) VulAfvoerVoer(2, groep, groep >= 3);
    VulStrooiselAkkerbouw();
    VulIntensiefMestproductie(false);
    ToonZijtakken();
    HerberekenBladen();
    HerberekenMestEnWeide();
}

// --- The norm store's answers --------------------------------------------------------------------

void KoppelMestNormen(TSheetRegels& r, TNormen& normen);

// Fills the function members of window and rules with closures on the norm store. They hold
// normen, and one also venster, by reference, so both must outlive every call. The window's own
// members are set first; after that Regels raises EFout if the window has no rules yet.
void KoppelRegelNormen(THoofdvenster& venster, TNormen& normen) {
    // Group numbers on the sheets count from 1, this table from 0: group 3 is groepen[2], voer_nt.
    // The array is static, so the closures can use it after this function has returned without
    // capturing it.
    static constexpr TvoerCat groepen[] = {voer_gk, voer_sm, voer_nt, voer_kv, voer_mp};
    // A number outside 1 to 5 becomes voer_nul, which the lookup below treats as no feed.
    auto groep = [](int g) { return g >= 1 && g <= 5 ? groepen[g - 1] : voer_nul; };
    // The one lookup behind name, code, crop and arable questions. It gives null for a number of 0
    // or less, for an unknown group and for a feed the store raises on, so callers need a single
    // test and no exception handling. It is copied into each closure; the copies refer to the same
    // store.
    auto voer = [&normen, groep](int g, int nr) -> const TVoer* {
        if (nr <= 0 || groep(g) == voer_nul) return nullptr;
        try {
            return normen.Normen_Voer().GetVoerByNr(groep(g), nr);
        } catch (const std::exception&) {
            // Only standard exceptions count as "no such feed"; anything else passes on to the
            // caller.
            return nullptr;
        }
    };
    // No feed gives an empty name, and likewise an empty code below, not an error.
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
    TSheetRegels& r = Regels(venster);
    // The range is tested before indexing, since groepen has no entry for 0 or 6.
    r.AantalVoeders = [&normen](int g) {
        if (g < 1 || g > 5) return 0;
        return static_cast<int>(normen.Normen_Voer().Lijst(groepen[g - 1]).size());
    };
    // A missing feed is not a crop feed: the null test comes before Herkomst is read.
    r.VoerIsTeelt = [voer](int g, int nr) {
        const TVoer* v = voer(g, nr);
        return v && v->Herkomst == src_crop;
    };
    // Loads the regional norms for a postcode into the store and then hands the soil part to the
    // caller. The result tells whether bodem was filled.
    r.LaadRegioNormen = [&normen](std::int32_t pc4, const std::string& pc6, TRegioBodem& bodem) {
        try {
            normen.VulNormenPC4_Div("NL", pc4);
            normen.VulNormenPC4_Bod("NL", pc4);
            normen.VulNormenPC6_Bod("NL", pc6);
            normen.VulNormenPC4_Met("NL", pc4);
        } catch (const std::exception& e) {
            // A postcode the tables do not hold leaves the soil fields as they are, and says so:
            // the plan cannot be calculated with regional norms it does not have.
            ToonMelding(e.what(), mtError, mbOK);
            return false;
        }
        // Reached only when all four loads have succeeded. Copying earlier would leave bodem half
        // changed when a later table lacks the postcode.
        bodem.pc6 = normen.NormenPC6_Bod();
        bodem.pc4 = normen.NormenPC4_Bod();
        return true;
    };
    r.OvGraasNorm = [&normen](int cat) -> const RecNormenOvGraas* {
        // The category is used as the index itself, without subtracting 1 as for the feed groups,
        // so 17 reads element 17. The range test comes first, and the result points into the
        // store: it is not a copy and the caller does not own it.
        return cat >= 1 && cat <= 17 ? &normen.Normen_OvGraas()[cat] : nullptr;
    };
    r.AkkerbouwNorm = [&normen](int gewas) -> const RecNormenAkkerbouw* {
        return gewas >= 1 && gewas <= 15 ? &normen.Normen_Akkerbouw()[gewas] : nullptr;
    };
    r.IntensiefNorm = [&normen](int cat) -> const RecNormenIntensief* {
        return cat >= 1 && cat <= 7 ? &normen.Normen_Intensief()[cat] : nullptr;
    };
    r.MelkveeStallen = [&normen] { return &normen.Normen_Stallen(); };
    // Gives the arable crop number and the AkkerBP mark together; the pair of 0 and false stands
    // for a feed that is not found. The cast makes the first member an int in both branches.
    r.VoerAkker = [voer](int g, int nr) {
        const TVoer* v = voer(g, nr);
        return v ? std::pair{static_cast<int>(v->AkkerNr), v->AkkerBP} : std::pair{0, false};
    };
    r.VoerNrOverigRuwvoer = [&normen] { return static_cast<int>(normen.Normen_Voer().Nummers.VoerNr_RV_overig); };
    // Reads a file with the same norms, release and programme as the window. Reading errors are
    // not caught here and reach the caller.
    r.LeesNavigatorBestand = [&normen, &venster](const std::string& bestand) {
        TPlanLijst plannen;
        LeesInvoerBestand(bestand, plannen, normen, venster.Release(), venster.Programma());
        TSchermInvoer invoer;
        // Starts from initialised input, so a file without plans still gives a defined result.
        InitSchermInvoer(invoer);
        // Only the first plan counts, however many the file holds. Its input is copied out,
        // because plannen is gone when the function returns.
        if (!plannen.empty()) invoer = plannen.front()->Invoer;
        return invoer;
    };
    r.KunstmestSoorten = [&normen] {
        std::vector<std::pair<std::string, int>> soorten;
        // Entries with an empty code are left out. A position in the result is therefore not an
        // index into Km: if the second of three entries is empty, the third ends up at position 1.
        for (const RecKunstMest& km : normen.Normen_Mest().Km)
            if (!km.Km_Code.empty()) soorten.emplace_back(km.Naam, km.Vorm);
        return soorten;
    };
    r.StalSchuifEnWasser = [&normen](const std::string& code) {
        const RecStalMelkvee s = normen.StalCodeToStalMlkv(code);
        // The order matters to the caller, as a pair has no field names: first the manure scraper,
        // then the air scrubber.
        return std::pair{s.Stal_Mestschuif, s.Stal_Luchtwasser};
    };
    KoppelMestNormen(r, normen);
}

}  // namespace tolvane

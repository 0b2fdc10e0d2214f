// The window's edition switches: what each program, edition, farm type and option shows, and the
// captions of the sheets.
#include "sheets/window/main_window.h"

#include <string>
#include <utility>

#include "input/edition_scope.h"
#include "model/error.h"
#include "sheets/window/window_rules.h"

namespace tolvane {

// The change goes through the model's setter, so the observer is told and the view follows without
// further calls here.
void THoofdvenster::ZetZichtbaar(std::string_view naam, bool zichtbaar) { model_.ZetZichtbaar(C(naam), zichtbaar); }

// Switches a yes/no panel and its two radio buttons as one. The part of the panel's name after the
// known prefix is carried over to the buttons: "PnlKoelen2" leaves "2", which gives
// "RbtVoorkoelenNee2" and "RbtVoorkoelenJa2". A name with none of the three prefixes raises EFout.
void THoofdvenster::ZetZichtbaarJaNee(std::string_view paneel, bool zichtbaar) {
    // Panel prefix and button prefix differ in wording, so the pairing has to be listed. No panel
    // prefix here begins another, so the order of the pairs does not matter.
    static constexpr std::pair<std::string_view, std::string_view> knoppen[] = {
        {"PnlLeidingRuim", "RbtLeidingRuim"}, {"PnlWarmtewin", "RbtWarmteTerug"}, {"PnlKoelen", "RbtVoorkoelen"}};
    ZetZichtbaar(paneel, zichtbaar);
    for (const auto& [pnl, rbt] : knoppen)
        if (paneel.starts_with(pnl)) {
            const std::string_view type = paneel.substr(pnl.size());
            for (const char* antwoord : {"Nee", "Ja"}) ZetZichtbaar(std::string(rbt) + antwoord + std::string(type), zichtbaar);
            return;
        }
    throw EFout("Geen ja/nee-paneel van een melkstal: " + std::string(paneel));
}

// Keeps the two flags equal, so a control hidden this way is disabled as well and one that is
// shown can be used.
void THoofdvenster::ZetZichtbaarEnAan(std::string_view naam, bool aan) {
    model_.ZetZichtbaar(C(naam), aan);
    model_.ZetIngeschakeld(C(naam), aan);
}

// Applies what follows from program and release alone; the cycles option is not read here. Several
// of these controls are set again by CbxModuleChange under a narrower condition, so the call that
// runs last decides: under prog_vum MitConfrontatie is shown here, and CbxModuleChange hides it
// when the option is off.
void THoofdvenster::SetEditieStart() {
    const TProgramma P = Programma();
    const TRelease R = Release();
    auto in = [&](std::initializer_list<TRelease> lijst) {
        for (TRelease r : lijst)
            if (r == R) return true;
        return false;
    };
    ZetZichtbaar("MitControleBestand", in({zuz_intern, zuz_controle}));
    ZetZichtbaar("BtnControle", R == zuz_controle);
    if (R == zuz_controle) {
        model_.ZetBijschrift(C("BtnControle"), "NVWA");
        model_.ZetHint(C("BtnControle"), "NVWA-bestand maken tbv controle ZUZ");
    }
    const bool signalen = P == prog_zuz || P == prog_vum || P == prog_qf;
    ZetZichtbaar("BtnSignalering", signalen);
    ZetZichtbaar("MitSignaleringen", signalen);
    ZetZichtbaarEnAan("SttScreenen", P == prog_vum && R == vum_intern);
    ZetZichtbaarEnAan("ChkScreenen", P == prog_vum && R == vum_intern);
    // These four are hidden here and again in CbxModuleChange; neither method shows them.
    for (const char* n : {"SttScreening", "ImgScreenRed", "ImgScreenGre", "BtnScreening"}) ZetZichtbaar(n, false);
    ZetZichtbaar("MitVersieControle",
                 in({zuz_melkvee, zuz_jongvee, vum_extern, vum_plus, vum_veenweid, qf_standaard, qf_navigator}));
    ZetZichtbaar("MitBedrijfslogo", in({zuz_melkvee, vum_extern}));
    // Two programs get the XML items in all their releases; otherwise only qf_navigator does, so
    // qf_standaard has none of the four.
    const bool xml = P == prog_zuz || P == prog_vum || R == qf_navigator;
    for (const char* n : {"MitInlezenXML", "MitOpslaanOutXML", "BtnInlezenXML", "BtnUitvoerXML"}) ZetZichtbaar(n, xml);
    ZetZichtbaar("MitOpslaanInpXML", P == prog_vum);
    ZetZichtbaar("MitMonteCarlo", R == vum_intern);
    for (const char* n : {"MitCheckScheiden", "MitConfrontatie", "MitMeststromen"}) ZetZichtbaar(n, P == prog_vum);
    model_.ZetBijschrift(C("MitMeststromen"), R == vum_controle ? "Controle meststromen" : "Analyse meststromen");
    ZetZichtbaar("MitCheckMest", P == prog_vum || R == qf_navigator);
    ZetZichtbaar("MitAutomat", P == prog_vum || P == prog_qf || R == zuz_intern);
    ZetZichtbaar("MitHandreikingZUZ", true);
    ZetZichtbaar("MitAfdrukkennaarPDFbestand", true);
    for (const char* n : {"MitRapportVUM", "MitCfpVoeders", "MitOverzichtFAQ", "BtnAchtergrondInformatie", "BtnOverzichtFAQ"})
        ZetZichtbaar(n, P == prog_vum);
    ZetZichtbaar("CbxEvaluatie", in({zuz_intern, vum_intern}));

    // The items, the chosen index and whether the user may choose come as one result from the
    // edition. CbxModuleChange recognises the option by the text of this box, so rewording an item
    // can switch the cycles off.
    TModuleKeuze keuze = ModuleKeuze(editie_);
    model_.ZetItems(C("CbxModule"), keuze.items, keuze.index);
    model_.ZetIngeschakeld(C("CbxModule"), keuze.ingeschakeld);
    model_.ZetBijschrift(C("MitWebsite"), editie_.websiteTitel);

    // The texts of the general tab.
    const std::string eerste =
        "De tool is opgebouwd uit diverse tabbladen. De invoertabbladen moeten zo nauwkeurig mogelijk worden "
        "ingevuld. De blauwe tabbladen bevatten de resultaten van de berekeningen.\n";
    if (P == prog_vum)
        model_.ZetTekst(C("LblAlgemeen1"),
                        eerste + "Het tabblad \"Resultaat ZUZ\" geeft een overzicht van de Bedrijfsspecifieke excretie "
                                 "en het tabblad \"Rantsoen\" geeft informatie over de berekende voeropname van de "
                                 "veestapel.");
    else
        model_.ZetTekst(C("LblAlgemeen1"),
                        eerste + "Het laatste tabblad \"Analyse\" geeft informatie over de bedrijfsvoering en biedt de "
                                 "mogelijkheid om te leren van het resultaat.");
    // Visibility goes by release but the text below by program. Where neither branch applies, the
    // label keeps the text it already had.
    ZetZichtbaar("LblAlgemeen2", !in({zuz_controle, zuz_melkvee, zuz_jongvee}));
    if (P == prog_vum)
        model_.ZetTekst(C("LblAlgemeen2"),
                        "Naast de ZUZ kunnen ook de kringlopen in beeld gebracht worden. Indien hieronder bij \"Optie "
                        "berekening\" als antwoord \"ZUZ + Kringlopen\" gekozen wordt verschijnen extra tabbladen:\n"
                        "- Invoer       : Bodem&&Gewas, Oogst overig, Mestbewerken, Organische mest, Kunstmest, "
                        "Huisvesting&&Energie. \n"
                        "- Resultaten : Bedrijfsportret, DZH melkvee, DZH bedrijf, Kengetallen, ZUZ&&BEP, Benuttingen, "
                        "Ammoniak, Rantsoen, Voeding, Fosfaatnorm, Bodem N en P, Bodemkoolstof, Broeikasgassen, "
                        "Kringlopen.");
    else if (P == prog_qf)
        model_.ZetTekst(C("LblAlgemeen2"),
                        "Let op: \nDit instrument werkt alleen correct wanneer de invoer bestaat uit gegevens die "
                        "werkelijk op uw bedrijf zijn gerealiseerd. Het is een instrument om ACHTERAF vast te stellen "
                        "wat de ammoniakemissie op uw bedrijf is geweest. Het instrument is niet geschikt om VOORAF in "
                        "te schatten wat uw ammoniakemissie zal worden. Indien het instrument toch gebruikt wordt om "
                        "een toekomstige situatie door te rekenen, dan geeft dat ONBETROUWBARE resultaten.");
}

// Gives all 33 tabs their captions. It reads FjnOptieKring as it stands at the call; when the
// option changes later, SetNamenSheetsKring renews the captions that depend on it.
void THoofdvenster::SetNamenSheets() {
    const TProgramma P = Programma();
    const TRelease R = Release();
    const bool K = FjnOptieKring;
    // The position in this array is the number of the tab, so an entry inserted or removed renames
    // every tab after it. A doubled ampersand shows as one, where a single one would mark a
    // shortcut key. Tabs 27 and 31 carry the same caption, but CbxModuleChange shows 27 for
    // prog_vum with the cycles and 31 for qf_navigator.
    const char* namen[33] = {
        "Algemeen", "Bedrijf", R == qf_navigator ? "Voorraad op 1 jan" : "Voorraad begin", "Voorraad aanleg",
        R == qf_navigator ? "Voorraad op 31 dec" : "Voorraad eind", "Neventakken", "Bodem && Gewas", "Oogst overig",
        "Mestbewerken", "Organische mest", "Kunstmest", "Huisvesting && Energie",
        P == prog_qf ? "Marvic-BEA" : "Extra invoer", "Navigator", "Resultaat ZUZ", "Bedrijfsportret", "DZH melkvee",
        "DZH bedrijf", "Kengetallen", "Excretie", "Benuttingen",
        R == qf_standaard ? "Resultaat" : (K ? " Ammoniak " : "Resultaat BEA"), K ? "Rantsoen" : "Analyse", "Voeding",
        K ? "Fosfaatnorm" : "Resultaat BEP", "Bodem N en P", "Bodemkoolstof", "Broeikasgassen", "Kringlopen",
        "Mestafzet", "Ammoniak", "Broeikasgassen", "Fosfaatbakje"};
    for (int i = 0; i < 33; ++i) model_.ZetBijschrift(C("TabSheet" + std::to_string(i)), namen[i]);
}

// Renews the captions of tabs 21, 22 and 24 after the option has changed. For other programs and
// releases it returns at once, and the captions from SetNamenSheets stay.
void THoofdvenster::SetNamenSheetsKring() {
    if (Programma() != prog_vum && Release() != qf_navigator) return;
    const bool K = FjnOptieKring;
    model_.ZetBijschrift(C("TabSheet21"), K ? "Ammoniak" : "Resultaat BEA");
    model_.ZetBijschrift(C("TabSheet22"), K ? "Rantsoen" : "Analyse");
    model_.ZetBijschrift(C("TabSheet24"), K ? "Fosfaatnorm" : "Resultaat BEP");
    // Overwrites the caption tab 22 was given just above: for the navigator it tells forecast from
    // realisation, whatever the option. A change of FIsJaarprognose shows only after another call.
    if (Release() == qf_navigator)
        model_.ZetBijschrift(C("TabSheet22"), FIsJaarprognose ? "Rantsoen prognose" : "Rantsoen realisatie");
}

// Brings the whole window in line with the chosen option. The option is worked out first because
// the captions, grids, tabs and groups after it depend on it. Farm type and forecast flag are read
// too, so a change of either needs this method to run again; CbxTypeBedrijfChange ends with it for
// that reason.
void THoofdvenster::CbxModuleChange() {
    const TProgramma P = Programma();
    const TRelease R = Release();
    TControl& tabs = C("TabTolvane");
    // Back to the first page before tabs are hidden further down, so that the page on display is
    // not one that disappears. TabSheet0 itself is not switched in this method.
    model_.ZetIndex(tabs, 0);

    // The cycles option: "KRING" in the upper-cased text of the option box.
    std::string tekst = C("CbxModule").tekst;
    // Works on a copy, so the box keeps its own spelling. Only a to z are raised, which is enough
    // for the word sought.
    for (char& c : tekst)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    // "ZUZ + Kringlopen" becomes "ZUZ + KRINGLOPEN" and switches the option on; a text without the
    // word, an empty one included, switches it off.
    FjnOptieKring = tekst.find("KRING") != std::string::npos;
    const bool K = FjnOptieKring;
    // Must come after the assignment above, as it reads FjnOptieKring and not the text of the box.
    SetNamenSheetsKring();
    // The grids show the columns of the option.
    for (const char* n : {"GrdKunstmest", "GrdStrooisel", "GrdNavigator_Hfd", "GrdNavigator_Sub"}) SetOmvangStringGrid(&C(n));
    // Both numbers count from 1, which makes 3 x 5 = 15 grids.
    for (int v = 1; v <= 3; ++v)
        for (int g = 1; g <= 5; ++g) SetOmvangStringGrid(VrdVoer(v, g));

    for (const char* n : {"SttScreening", "ImgScreenRed", "ImgScreenGre", "BtnScreening"}) ZetZichtbaar(n, false);
    // Stricter than in SetEditieStart: besides the internal release, the cycles must be on.
    const bool screenen = P == prog_vum && R == vum_intern && K;
    ZetZichtbaarEnAan("SttScreenen", screenen);
    ZetZichtbaarEnAan("ChkScreenen", screenen);
    // Runs the screening on every pass through this method while the box is ticked, so also after
    // a change of farm type. Without a Reken object nothing is run.
    if (screenen && C("ChkScreenen").vink == TVinkStand::aan && Reken) Reken->UitvoerenScreening();

    // Side branches.
    ZetZichtbaar("TabIntensief", K);
    ZetZichtbaar("TabAkkerbouw", K || P == prog_qf);
    // Only the cycle program reads an intensive branch back: elsewhere the question is not
    // offered, as without the cycles.
    const bool intensief = K && P == prog_vum;
    // The panel and both buttons are disabled rather than hidden, so the answer remains readable.
    model_.ZetIngeschakeld(C("PnlIntensiefJN"), intensief);
    model_.ZetIngeschakeld(C("RbtIntensiefJa"), intensief);
    model_.ZetIngeschakeld(C("RbtIntensiefNee"), intensief);
    // An earlier Yes is given up here, and switching the cycles on again does not bring it back.
    // The handler of the No button is called explicitly so that whatever depends on the answer
    // follows it.
    if (!intensief) {
        model_.KiesRadio(C("RbtIntensiefNee"));
        model_.RoepHandler("RbtIntensiefNee");
    }
    for (const char* n : {"PnlAkkerbouwBasis", "PnlAkkerbouwOogst", "PnlAkkerbouwToel"}) ZetZichtbaar(n, K || P == prog_qf);
    // The same reset for the arable branch, but prog_qf keeps its answer without the cycles, since
    // it shows the arable panels regardless.
    if (!K && P != prog_qf) {
        model_.KiesRadio(C("RbtAkkerbouwNee"));
        model_.RoepHandler("RbtAkkerbouwNee");
    }
    model_.ZetIndex(C("PagNeventakken"), 0);

    // Input tabs.
    auto tab = [&](int i, bool zichtbaar) { ZetZichtbaar("TabSheet" + std::to_string(i), zichtbaar); };
    for (int i = 1; i <= 5; ++i) tab(i, true);
    // Under prog_vum the option decides; under prog_qf the release does, and the option plays no
    // part.
    const bool bodem = (P == prog_vum && K) || (P == prog_qf && R == qf_navigator);
    tab(6, bodem);
    tab(7, bodem);
    tab(11, bodem);
    // Wider than the condition above: qf_standaard gets tabs 8, 9 and 10 but not 6, 7 and 11.
    const bool mest = P == prog_qf || (P == prog_vum && K);
    tab(8, mest);
    tab(9, mest);
    tab(10, mest);
    // Depends on the release only, so switching the option leaves this tab as it was.
    tab(12, (P == prog_qf && (R == qf_standaard || R == qf_navigator)) ||
                (P == prog_vum && (R == vum_intern || R == vum_pilot || R == vum_veenweid)));
    tab(13, P == prog_qf && R == qf_navigator);

    // Result tabs: all hidden, then those of the edition and option.
    for (int i = 14; i <= 32; ++i) tab(i, false);
    // Under prog_vum this result tab gives way to the detailed ones as soon as the cycles are on.
    tab(14, P == prog_zuz || (P == prog_vum && !K));
    tab(22, P == prog_zuz || P == prog_vum || P == prog_qf);
    // For prog_zuz the result tabs end with 14 and 22; the rest stay hidden from the loop above.
    if (P != prog_zuz) {
        for (int i : {15, 16, 17, 18, 19, 20, 23, 25, 26, 27, 28}) tab(i, P == prog_vum && K);
        // In qf_standaard this is the tab captioned "Resultaat".
        tab(21, (P == prog_vum && K) || R == qf_standaard);
        tab(24, false);
        for (int i = 29; i <= 32; ++i) tab(i, R == qf_navigator);
    }

    // Menus and company fields.
    for (const char* n : {"MitCheckScheiden", "MitConfrontatie", "MitMeststromen", "MitStudiegroep", "BtnStudiegroep"})
        ZetZichtbaar(n, P == prog_vum && K);
    ZetZichtbaar("MitCheckMest", (P == prog_vum && K) || R == qf_navigator);
    ZetZichtbaar("CbxNormen", false);
    for (const char* n : {"LblMachtiging", "SttGemachtigde1", "SttGemachtigde2", "EdtGemachtigde1", "EdtGemachtigde2",
                          "SttGevolmachtigde1", "SttGevolmachtigde2", "EdtGevolmachtigde1", "EdtGevolmachtigde2"})
        ZetZichtbaar(n, P == prog_vum);
    for (const char* n : {"PnlHistorie", "BtnToelHistorie", "SttHistorie0", "SttHistorie1", "SttHistorie2",
                          "BtnHistorie1", "BtnHistorie2", "LblHistorie1", "LblHistorie2"})
        ZetZichtbaar(n, P == prog_vum && K);
    for (const char* n : {"LblPilot", "SttPilot", "ChkPilot_Pensferm"}) ZetZichtbaar(n, R == vum_pilot);

    // Navigator controls.
    for (const char* n : {"SttNavInvoer", "LblNavigator", "BtnToelNavigator", "PnlNavTonen", "BtnActToProg"})
        ZetZichtbaar(n, R == qf_navigator);
    // The panel's caption says it already: its label would say it twice.
    ZetZichtbaar("SttNavTonen", false);
    // The date fields belong to the realisation only, so a forecast hides them even in the
    // navigator.
    for (const char* n : {"EdtDatum", "SttDatum", "SttOmVrdEind"}) ZetZichtbaar(n, R == qf_navigator && !FIsJaarprognose);

    // Sheet groups that follow the option.
    ZetZichtbaar("SttGebrNormTot1", K);
    ZetZichtbaar("SpeGebrNormTot1", K);
    for (const char* n : {"SttOxidatieMopex", "SpeOxidatieMopex", "BtnOxidatieMopex"}) ZetZichtbaar(n, false);
    // Zoek gives null for a name the model does not hold, so these controls are switched only
    // where they exist.
    for (const char* n : {"SttnMelkstellen", "SpenMelkstellen1", "SpenMelkstellen2", "BtnToelMelkStel"})
        if (model_.Zoek(n)) ZetZichtbaar(n, K);
    ZetZichtbaar("GrpMelk", FTypeZUZ == "MK");
    for (const char* n : {"GrpBodem", "GrpTeeltwijze", "GrpVolgGewas", "GrpKlaver", "SpeOppKlaver", "SpePcKlaver",
                          "SttVoorNa0", "SttVoorNa1", "SttVoorNa2", "SttVoorNa3"})
        ZetZichtbaar(n, K);
    for (const char* n : {"GrpAfvoerVrd", "GrpAfvoerVoer", "GrpAfvoerAkker", "GrpVoorNaOogst", "SttAfvN1", "SttAfvN2",
                          "SttAfvV1", "SttAfvV2"})
        ZetZichtbaar(n, K);
    for (const char* n : {"GrpVergisten", "GrpScheiden", "GrpStrippen", "GrpOrgMest", "GrpKunstmest", "SttCapMest",
                          "SpeCapMestopslag"})
        ZetZichtbaar(n, K || P == prog_qf);
    // Hidden in one case only: a young-stock farm without the cycles.
    ZetZichtbaar("GrpHuisvesting", K || FTypeZUZ == "MK");
    for (const char* n : {"GrpStrooisel", "GrdStrooisel", "GrpEnergie"}) ZetZichtbaar(n, K);
    ZetZichtbaar("GrpParamVUM", R == vum_intern || R == vum_pilot || R == vum_veenweid);
    ZetZichtbaar("GrpMinerVeen", R == vum_intern || R == vum_veenweid);
    ZetZichtbaar("GrpBodemHydro", R == vum_intern);
    // Both conditions must hold: a dairy farm, and a release for which MaatregelenInEditie says
    // yes.
    const bool maatregel = FTypeZUZ == "MK" && MaatregelenInEditie(R);
    ZetZichtbaar("GrpMaatregStal", maatregel);
    ZetZichtbaar("GrpMaatregToed", maatregel);
    // The herd, housing and grazing blocks of the farm type and option.
    if (regels_) regels_->LayoutsVanEditie();
}

// Takes over the farm type and resets the fields tied to it. Index 1 is young stock; any other
// index, -1 for no choice included, counts as dairy. FTypeZUZ must be set before the closing call,
// which shows or hides groups by it.
void THoofdvenster::CbxTypeBedrijfChange() {
    const bool jongvee = C("CbxTypeBedrijf").index == 1;
    FTypeZUZ = jongvee ? "JV" : "MK";
    model_.ZetBijschrift(C("GrpDieren"), jongvee ? "Jongvee" : "Melkvee");
    TControl& stallen = C("GrdStallen");
    // StalNaam may be unset; the cell then shows the bare code, such as "HA1_100".
    auto naam = [&](const std::string& code) { return StalNaam ? StalNaam(code) : code; };
    if (!jongvee) {
        // Column 1, row 1 is overwritten on every call, so a housing entered there earlier is
        // replaced by the default of the farm type.
        model_.ZetCel(stallen, 1, 1, naam("HA1_100"));
    } else {
        // The cow and milk numbers are lost for good: going back to dairy does not restore them.
        // ZetSpinWaarde applies the limits, so a spin with a minimum above 0 would end at that
        // minimum.
        for (const char* n : {"SpenKoe", "SpeMelk1", "SpeMelk2", "SpeMelk3", "SpeMelk4"}) model_.ZetSpinWaarde(C(n), 0);
        model_.ZetCel(stallen, 1, 1, naam("HA2_100"));
    }
    // Both farm types start again from 0 and 24, replacing what the user had entered. ZetTekst
    // stores the text as given, without bringing it within limits.
    model_.ZetTekst(C("SpeLftJvAan"), "0");
    model_.ZetTekst(C("SpeLftJvAfv"), "24");
    const bool mk = !jongvee;
    // A young-stock farm milks no cows: no milk, and no parlours on the housing sheet.
    for (const char* n : {"GrpMelk", "SttWarmtewin", "SttKoelen", "PnlMelkstallen"}) ZetZichtbaar(n, mk);
    for (const char* n : {"PnlWarmtewin1", "PnlKoelen1"}) ZetZichtbaarJaNee(n, mk);
    // The second parlour needs a dairy farm and a full tick; the grey state counts as no.
    const bool tweede = mk && C("ChkStal2").vink == TVinkStand::aan;
    ZetZichtbaarJaNee("PnlWarmtewin2", tweede);
    ZetZichtbaarJaNee("PnlKoelen2", tweede);
    // Comes last so that it sees the new farm type. It sets GrpMelk once more, by the same test
    // and with the same result.
    CbxModuleChange();
}

}  // namespace tolvane

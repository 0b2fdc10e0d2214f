/*
 * Builds the main window's control model and carries it through start-up and closing. Construction
 * sizes the grids, fills the fixed lists and registers change handlers by control name; the
 * sheets' rules arrive later through ZetRegels. FormCreate then reads the command line and
 * settings, brings the window to its start state and opens a file, runs a batch or shows the start
 * screen, and a false result tells the caller to end the program. FormClose writes back the recent
 * files that FormCreate loaded. The last part looks up side-branch controls by numeric tags that
 * are checked first.
 */
#include "sheets/window/main_window.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "model/code_tables.h"
#include "model/error.h"
#include "model/messages.h"
#include "model/process_state.h"
#include "model/version.h"
#include "sheets/program/settings.h"
#include "sheets/window/inventory.h"

namespace tolvane {

namespace {

constexpr const char* vensterVoerGroepen[] = {"Gk", "Sm", "Nt", "Kv", "Mp"};
// Parallel to the groups above: 41 means batches 1 to 40 below header row 0, and 16 means 15
// batches.
constexpr int voerRijen[] = {41, 26, 61, 61, 16};  // batches and the header row
constexpr const char* vensterVoorraden[] = {"Begin", "Aanleg", "Eind"};

// The evaluation numbers of a sensitivity run, item k being number k; numbers no parameter
// reads are listed as such, so that an item's index stays its number.
std::vector<std::string> EvaluatieKeuzes() {
    std::vector<std::string> items;
    for (std::int32_t k = 0; k < kAantalEvaluaties; ++k) {
        std::string nummer = std::to_string(k);
        // Padding to four characters lines up the equals signs: 7 becomes "7   = " and 12 becomes
        // "12  = ".
        nummer.resize(4, ' ');
        items.push_back(nummer + "= " + EvaluatieTekst(k) + "\t");
    }
    return items;
}

}  // namespace

THoofdvenster::THoofdvenster(TEditie editie) : editie_(editie), model_(InventarisHoofdvenster()) {
    // Must be set before VasteLijsten runs, as that picks the start choice of the farm-type box
    // from it.
    FTypeZUZ = editie_.typeZUZ;
    Caption = editie_.venstertitel;
    OntwerpGrenzen();
    InitRoosters();
    VasteLijsten();
    // The handlers of the window's own switches; the sheets add theirs the same way.
    model_.ZetHandler("CbxModule", [this] { CbxModuleChange(); });
    for (const char* n : {"SpeEneEleProd", "SpeEneEleTerug", "SpeEneGasProd", "SpeEneGasTerug", "SpeEneElekT", "SpeEneElekO",
                          "SpeEneGasT", "SpeEneGasO", "SpeEnePropT", "SpeEnePropO", "SpeEneOlieT", "SpeEneOlieO", "SpeEneDiesT",
                          "SpeEneDiesO", "SpeEneLwLtrT", "SpeEneLwLtrO"})
        model_.ZetHandler(n, [this] { EnergieChange(); });
    model_.ZetHandler("ChkOxidatie", [this] { ChkOxidatieClick(); });
    model_.ZetHandler("CbxTypeBedrijf", [this] { CbxTypeBedrijfChange(); });
    // The navigator's end stock of fertiliser is the stock on its date.
    model_.ZetHandler("EdtDatum", [this] {
        // The date's own captions follow first, then the rules. The pointer is looked at when the
        // event comes, not when the handler is registered, so rules given after construction are
        // used and a window without them still works.
        EdtDatumChange();
        if (regels_) regels_->UpdateMelkprod();
    });
    model_.ZetHandler("SpeJaartal", [this] { SpeJaartalChange(); });
    // An arable area changes its crop's total and the page's.
    for (int kol = 1; kol <= 4; ++kol)
        for (int gewas = 1; gewas <= 16; ++gewas)
            if (TControl* s = model_.ZoekOpTag("PnlAkkerbouwBasis", 100 * kol + gewas, TSoortControl::spin))
                model_.ZetHandler(s->naam, [this, gewas] { TotaalAkkerOpp(gewas); });
}

THoofdvenster::~THoofdvenster() = default;

void THoofdvenster::ZetRegels(std::unique_ptr<IVensterRegels> regels) {
    // The test precedes the move, so a refused second call leaves the present rules in place.
    if (regels_) throw EFout("Het venster heeft zijn bladregels al");
    regels_ = std::move(regels);
}

void THoofdvenster::InitRoosters() {
    for (int v = 0; v < 3; ++v) {
        for (int g = 0; g < 5; ++g) {
            TControl& grid = C(std::string("Grd") + vensterVoorraden[v] + vensterVoerGroepen[g]);
            grid.tag = g + 1;
            // The size must be set before the cells: the loops below take their limits from the
            // grid itself. For Gk that gives "Partij 1" to "Partij 40", with ticks in columns 1
            // and 2 and numbers in 3 to 24.
            model_.ZetRooster(grid, voerRijen[g], 25);
            for (int r = 1; r < grid.rijen; ++r) {
                model_.ZetCel(grid, 0, r, "Partij " + std::to_string(r));
                for (int k : {1, 2}) model_.ZetCelSoort(grid, k, r, TCelSoort::vink);
                for (int k = 3; k < grid.kolommen; ++k) model_.ZetCelSoort(grid, k, r, TCelSoort::getal);
            }
            // The collapse button's face is a bare "-": its hint says what it does.
            if (TControl* knop = model_.Zoek(std::string("BtnInklappen") + vensterVoorraden[v] + vensterVoerGroepen[g]))
                model_.ZetHint(*knop, "Inklappen");
        }
    }
    TControl& stallen = C("GrdStallen");
    model_.ZetRooster(stallen, 9, 6);
    for (int r = 1; r < 9; ++r) {
        model_.ZetCelSoort(stallen, 1, r, TCelSoort::keuze);
        for (int k = 2; k <= 4; ++k) model_.ZetCelSoort(stallen, k, r, TCelSoort::getal);
        model_.ZetCelSoort(stallen, 5, r, TCelSoort::radio);
    }
    model_.ZetRooster(C("GrdKunstmest"), 41, 15);
    model_.ZetRooster(C("GrdStrooisel"), 12, 9);
    model_.ZetRooster(C("GrdNavigator_Hfd"), 25, 11);
    model_.ZetRooster(C("GrdNavigator_Sub"), 25, 16);
    // Makes every cell below and right of the headings a number first. The loops that follow then
    // override single columns of the fertiliser and litter grids, so they must stay after this
    // one.
    for (const char* n : {"GrdKunstmest", "GrdStrooisel", "GrdNavigator_Hfd", "GrdNavigator_Sub"}) {
        TControl& g = C(n);
        for (int r = 1; r < g.rijen; ++r)
            for (int k = 1; k < g.kolommen; ++k) model_.ZetCelSoort(g, k, r, TCelSoort::getal);
    }
    // Description and kind are texts, the product form a choice of two.
    for (int r = 1; r < 41; ++r) {
        TControl& km = C("GrdKunstmest");
        model_.ZetCelSoort(km, 1, r, TCelSoort::tekst);
        model_.ZetCelSoort(km, 2, r, TCelSoort::keuze);
        // A reference to the cell in the model, so the assignments below change the grid itself.
        // Index 0 preselects the first of the two forms.
        TCel& vorm = model_.Cel(km, 3, r);
        vorm.soort = TCelSoort::radio;
        vorm.items = {" kor  ", " vlb"};
        vorm.index = 0;
    }
    for (int r = 1; r < 12; ++r) {
        TControl& st = C("GrdStrooisel");
        model_.ZetCelSoort(st, 1, r, TCelSoort::tekst);
        model_.ZetCelSoort(st, 2, r, TCelSoort::keuze);
    }
    // Column 3 of the header row becomes a text cell too; the loops above started at row 1 and
    // left it alone.
    for (int v = 0; v < 3; ++v)
        for (int g = 0; g < 5; ++g) model_.ZetCelSoort(C(std::string("Grd") + vensterVoorraden[v] + vensterVoerGroepen[g]), 3, 0, TCelSoort::tekst);
    for (const char* n : {"GrdKunstmest", "GrdStrooisel", "GrdNavigator_Hfd", "GrdNavigator_Sub"}) SetOmvangStringGrid(&C(n));
    // VrdVoer counts stocks and groups from 1, unlike the name arrays, which are indexed from 0.
    for (int v = 1; v <= 3; ++v)
        for (int g = 1; g <= 5; ++g) SetOmvangStringGrid(VrdVoer(v, g));
    // The housing grid: the system's name is the widest column.
    model_.ZetVorm(stallen, {20, 300, 70, 70, 70, 150}, 31, 18, 700, 31 + 8 * 19);
    const char* stalKoppen[] = {"", "Stalsysteem", "Koeien", "Pinken", "Kalveren", "Primair scheiden"};
    for (int k = 1; k < 6; ++k) model_.ZetCel(stallen, k, 0, stalKoppen[k]);
    // The fertilisation dialog's two grids: crop groups by manure kind and by batch.
    model_.ZetRooster(C("GrdOm"), 12, 17);
    model_.ZetRooster(C("GrdKm"), 41, 17);
}

// Runs in the constructor and again from BeginToestand, so a choice made in between goes back to
// its start value in the lists that name one here. Type "JV" starts the farm-type box at item 1,
// any other type at item 0.
void THoofdvenster::VasteLijsten() {
    model_.ZetItems(C("CbxTypeBedrijf"), {"Melkveebedrijf", "Jongvee-opfokbedrijf"}, FTypeZUZ == "JV" ? 1 : 0);
    model_.ZetItems(C("CbxRas"), {RasNamen.begin(), RasNamen.end()}, 0);
    for (const char* n : {"CbxEnergieBron1", "CbxEnergieBron2"})
        model_.ZetItems(C(n), {EnergieBronNamen.begin(), EnergieBronNamen.end()});
    for (const char* n : {"CbxMelksysteem1", "CbxMelksysteem2"})
        model_.ZetItems(C(n), {MelkSysteemNamen.begin(), MelkSysteemNamen.end()});
    for (const char* n : {"CbxMelkMalen1", "CbxMelkMalen2"}) model_.ZetItems(C(n), {"2x daags", "3x daags"});
    for (const char* n : {"CbxReiniging1", "CbxReiniging2"}) model_.ZetItems(C(n), {"Circulatie", "Hitte"});
    for (const char* n : {"CbxReinAfvoer1", "CbxReinAfvoer2"}) model_.ZetItems(C(n), {"Riool", "Mestput"});
    model_.ZetItems(C("CbxStrippenMeth"), {"Zwavelzuur", "Salpeterzuur"});
    model_.ZetItems(C("CbxOxidatieSoort"), {"Affakkelen", "Bodemfilter"});
    model_.ZetItems(C("CbxEvaluatie"), EvaluatieKeuzes(), 0);
}

void THoofdvenster::BeginToestand() {
    SetEditieStart();
    SetNamenSheets();
    // Hides all 32 sheets first; the layout call at the end of this method then works from a state
    // in which none is showing.
    for (int i = 1; i <= 32; ++i) model_.ZetZichtbaar(C("TabSheet" + std::to_string(i)), false);
    // Refilled before CbxTypeBedrijfChange, so the farm-type box holds its start choice when that
    // handler runs.
    VasteLijsten();
    // The form's heads over the manure kinds' columns and the milk group: the tables name their rows
    // and groups themselves.
    for (const char* n : {"SttOmEind", "SttOmAanv", "SttOmAfv", "SttOmToed", "SttFracDun1", "SttFracDun2", "SttFracDik1",
                          "SttFracDik2", "SttRenuWat1", "SttRenuWat2", "SttMinConc1", "SttMinConc2", "SttDigest1", "SttOverig1",
                          "SttMelkprod"})
        model_.ZetZichtbaar(C(n), false);
    // The farm type's layout, which applies the calculation option's.
    CbxTypeBedrijfChange();
}

bool THoofdvenster::FormCreate(const std::vector<std::string>& argumenten, const std::string& programmaBestand,
                               IStartDiensten& diensten) {
    // Command line (the run mode is set before anything could show a message).
    opdracht_ = BeslisOpdrachtregel(argumenten);
    ZetModus(opdracht_.modus);
    // The run mode is settled before the try because the catch below reads it to choose between
    // standard error and a message.
    try {
        Caption = editie_.venstertitel;
        FIsClosing = false;

        TProgrammaIni ini = LeesProgrammaIni(programmaBestand);
        // FormClose takes an empty data path as a sign that the settings were never read. A start
        // that fails before these lines therefore writes nothing on closing.
        FIniFile_ProgramFile = ini.pad;
        FIniFile_ProgramData = ini.dataIni;

        // "2026.05" gives 202605.
        const std::string versie = TOLVANE_VERSIE;
        // Takes characters 0 to 3 and 5 to 6, skipping the dot. A version text too short for this,
        // or without leading digits, throws and becomes a failed start.
        FVersie6 = std::stoi(versie.substr(0, 4) + versie.substr(5, 2));

        FModusInvoer = invoer_gebruiker;
        FModusControle = controle_aan;
        model_.ZetIndex(C("TabTolvane"), 0);
        model_.ZetIndex(C("PagNeventakken"), 0);
        diensten.VulNormen();
        BeginToestand();
        AllesLeegMaken();
        FjnCreateHelp = true;

        // The program's work folder is the first choice; an existing folder from the data ini
        // replaces it below. If neither exists the path stays empty.
        FBeginDir = IsMap(ini.workDataDir) ? ini.workDataDir : std::string();
        TDataIni data = LeesDataIni(FIniFile_ProgramData);
        // Oldest first, as each goes on top: files gone since are dropped and the list keeps five.
        BestandHistorie.clear();
        for (auto b = data.bestandHistorie.rbegin(); b != data.bestandHistorie.rend(); ++b) NieuwItem(BestandHistorie, *b);
        FLogoBedrijf.clear();
        if (IsBestand(data.logoBedrijf)) FLogoBedrijf = data.logoBedrijf;
        if (IsMap(data.beginDir)) FBeginDir = data.beginDir;
        if (argumenten.empty()) FDisclaimTonen = data.produktOndersteuning;

        if (!argumenten.empty()) {
            switch (opdracht_.actie) {
                // A file to open goes on to the font step and returns true, without version check
                // or start screen. A batch has done its work when the call returns, so it gives
                // false, as an unusable option does after its message.
                case TStartActie::openen: diensten.OpstartenMetFile(opdracht_.bestand); break;
                case TStartActie::batch:
                    diensten.UitvoerenAutomat(opdracht_.bestand);
                    FjnCreateHelp = false;
                    return false;
                default:
                    ToonFout(opdracht_.fout);
                    FjnCreateHelp = false;
                    return false;
            }
        } else {
            // The check runs only if the edition, run mode and setting allow it; false from it
            // means the user chose to leave for a newer version.
            if (jnUitvoerenVersieControle(data.versieControle) && !UitvoerenVersieControle(diensten, false)) return false;
            // Set before the screen appears, so it is also true when the user refuses the start
            // screen.
            StartschermGetoond = true;
            if (!diensten.ToonStartscherm()) {
                FjnCreateHelp = false;
                return false;
            }
        }
        diensten.ZetLettertype();
        LettertypeGezet = true;
        return true;
    } catch (const std::exception& e) {
        // A command-line batch has no log open yet: its failed start goes to standard error.
        if (Verwerkingsmodus() == modus_batchstart && !IsLogbestandOpen())
            std::fprintf(stderr, "%s\n", e.what());
        else
            ToonFout(e.what());
        FjnCreateHelp = false;
        return false;
    }
}

bool THoofdvenster::jnUitvoerenVersieControle(bool versieControleIni) const {
    switch (Release()) {
        case zuz_intern: case zuz_controle: case vum_intern: case vum_controle: case vum_pilot: return false;
        default: break;
    }
    return Verwerkingsmodus() == 0 && versieControleIni;
}

bool THoofdvenster::UitvoerenVersieControle(IStartDiensten& diensten, bool jnGoedTonen) {
    // True means carry on: there is nothing to fetch, or the user did not press OK. Only OK yields
    // false, which ends the start.
    if (!diensten.ControleerVersie(jnGoedTonen)) return true;
    if (ToonMelding("Bij het installeren van een nieuwe versie\nmoet het programma eerst afgesloten worden.\n\n"
                    "Wilt u het het programma nu afsluiten?",
                    mtConfirmation, mbOKCancel) != mrOk)
        return true;
    FjnCreateHelp = false;
    return false;
}

void NieuwItem(std::vector<std::string>& historie, const std::string& bestand) {
    if (Verwerkingsmodus() == modus_batch || Verwerkingsmodus() == modus_batchstart) return;
    std::error_code fout;
    // The error_code form makes an unreadable path count as no file instead of throwing, so a
    // vanished drive can't break the start or the closing.
    if (bestand.empty() || !std::filesystem::is_regular_file(bestand, fout)) return;
    // Normalising makes "map/../plan.xml" and "plan.xml" in the same folder one entry. Letter case
    // is kept and compared, so two spellings remain two entries.
    const std::string pad = std::filesystem::absolute(bestand).lexically_normal().string();
    // Removing before inserting moves a known file up instead of doubling it: A, B, C with C
    // opened again becomes C, A, B. A sixth entry then falls off the end.
    std::erase(historie, pad);
    historie.insert(historie.begin(), pad);
    if (historie.size() > 5) historie.resize(5);
}

void THoofdvenster::FormClose(const std::string& huidigBestand) {
    FIsClosing = true;
    model_.ZetIndex(C("TabTolvane"), 0);
    // In a command-line batch NieuwItem adds nothing, so the list in memory is empty; returning
    // here keeps it from overwriting the user's stored list.
    if (Verwerkingsmodus() == modus_batchstart || FIniFile_ProgramData.empty()) return;
    NieuwItem(BestandHistorie, huidigBestand);
    SchrijfBestandHistorie(FIniFile_ProgramData, BestandHistorie);
    SchrijfBedrijfIni(FIniFile_ProgramData, C("EdtNaam").tekst, C("EdtAdres").tekst, C("EdtPostcode").tekst,
                      C("EdtWoonplaats").tekst);
}

// --- Side-branch controls by tag -----------------------------------------------------------------

TControl* THoofdvenster::PerTag(const char* melding, TSoortControl soort, const char* ouder, int tag, bool geldig,
                                int eigenTag) {
    // The message shows the tag the caller passed, while the search below uses eigenTag, which can
    // differ from it.
    if (!geldig) {
        ToonMelding(std::string(melding) + std::to_string(tag), mtError, mbOK);
        return nullptr;
    }
    return model_.ZoekOpTag(ouder, eigenTag, soort);
}

namespace {

bool Enkel(int tag, int n) { return tag >= 1 && tag <= n; }
bool Dubbel(int tag, int kolomVan, int kolomTot, int n) {
    if (tag < 0) return false;
    // A tag is 100 times the column plus the row: 305 is column 3, row 5. With 17 rows, 300 (row
    // 0) and 118 (row 18) are both refused.
    int c = tag / 100, r = tag - 100 * c;
    return c >= kolomVan && c <= kolomTot && r >= 1 && r <= n;
}

}  // namespace

using enum TSoortControl;

// One line per accessor: its message, the kind and parent of its controls, the valid tags.
TControl* THoofdvenster::GetChkGraas(int t) { return PerTag("GetChkGraas: onbekende index: ", vink, "PnlGraasdieren", t, Enkel(t, 17), t); }
TControl* THoofdvenster::GetPnlGraas(int t) { return PerTag("GetPnlGraas: onbekende index: ", paneel, "PnlGraasdieren", t, Enkel(t, 17), t); }
TControl* THoofdvenster::GetLblGraas(int t) { return PerTag("GetLblGraas: onbekende index: ", label, "PnlGraasdieren", t, Dubbel(t, 1, 4, 17), t); }
TControl* THoofdvenster::GetSpeGraas(int t) { return PerTag("GetSpeGraas: onbekende index: ", spin, "PnlGraasdieren", t, Dubbel(t, 1, 5, 17), t); }
TControl* THoofdvenster::GetRbtGraas(int t) {
    // The radio buttons lie on the category's own panel.
    if (!Dubbel(t, 1, 2, 17)) return PerTag("GetRbtGraas: onbekende index: ", radio, "", t, false, t);
    // The last two digits name the panel and the full tag finds the button: 203 looks for tag 203
    // on "PnlGraas3". PerTag is used above for its message alone, hence the empty parent.
    return model_.ZoekOpTag("PnlGraas" + std::to_string(t % 100), t, radio);
}
TControl* THoofdvenster::GetChkIntensief(int t) { return PerTag("GetChkIntensief: onbekende index: ", vink, "PnlIntensief", t, Enkel(t, 7), t); }
TControl* THoofdvenster::GetSpeIntensiefAanw(int t) { return PerTag("GetSpeIntensiefAanw: onbekende index: ", spin, "PnlIntensief", t, Enkel(t, 7), t); }
// The one accessor whose controls carry another tag than the caller gives: category 3 is stored as
// 30. The check and message still use 3.
TControl* THoofdvenster::GetSpeIntensiefHuis(int t) { return PerTag("GetSpeIntensiefHuis: onbekende index: ", spin, "PnlIntensiefDetail", t, Enkel(t, 7), 10 * t); }
TControl* THoofdvenster::GetCbxIntensiefHuis(int t) { return PerTag("GetCbxIntensiefuis: onbekende index: ", keuze, "PnlIntensiefDetail", t, Enkel(t, 7), t); }
TControl* THoofdvenster::GetBtnIntensiefHuis(int t) { return PerTag("GetBtnIntensiefuis: onbekende index: ", knop, "PnlIntensiefDetail", t, Enkel(t, 7), t); }
TControl* THoofdvenster::GetLblIntensiefHuis(int t) { return PerTag("GetLblIntensiefuis: onbekende index: ", label, "PnlIntensiefDetail", t, Enkel(t, 7), t); }
TControl* THoofdvenster::GetChkAkker(int t) { return PerTag("GetChkAkker: onbekende index: ", vink, "PnlAkkerbouwBasis", t, Enkel(t, 16), t); }
TControl* THoofdvenster::GetSpeAkkerOpp(int t) { return PerTag("GetSpeAkkerOpp: onbekende index: ", spin, "PnlAkkerbouwBasis", t, Dubbel(t, 1, 4, 16), t); }
TControl* THoofdvenster::GetLblAkkerOpp(int t) { return PerTag("GetLblAkkerOpp: onbekende index: ", label, "PnlAkkerbouwBasis", t, Enkel(t, 16), t); }
// Edit and spin boxes share one numbering on the HP and BP panels: column 1 (101 to 115) is an
// edit box, columns 2 to 5 (201 to 515) are spin boxes. These panels stop at crop 15, whereas the
// area controls above go to 16.
TControl* THoofdvenster::GetEdtAkkerOHP(int t) { return PerTag("GetEdtAkkerOHP: onbekende index: ", edit, "PnlAkkerHP", t, Dubbel(t, 1, 1, 15), t); }
TControl* THoofdvenster::GetEdtAkkerOBP(int t) { return PerTag("GetEdtAkkerOBP: onbekende index: ", edit, "PnlAkkerBP", t, Dubbel(t, 1, 1, 15), t); }
TControl* THoofdvenster::GetSpeAkkerOHP(int t) { return PerTag("GetSpeAkkerOHP: onbekende index: ", spin, "PnlAkkerHP", t, Dubbel(t, 2, 5, 15), t); }
TControl* THoofdvenster::GetSpeAkkerOBP(int t) { return PerTag("GetSpeAkkerOBP: onbekende index: ", spin, "PnlAkkerBP", t, Dubbel(t, 2, 5, 15), t); }
TControl* THoofdvenster::GetLblAkkerOHP(int t) { return PerTag("GetLblAkkerOHP: onbekende index: ", label, "PnlAkkerHP", t, Enkel(t, 15), t); }
TControl* THoofdvenster::GetLblAkkerOBP(int t) { return PerTag("GetLblAkkerOBP: onbekende index: ", label, "PnlAkkerBP", t, Enkel(t, 15), t); }

TLopendeVerwerking::~TLopendeVerwerking() {
    venster_.FStopVerwerking = nullptr;
    std::error_code fout;
    if (venster_.FBestandNaam.empty() || !std::filesystem::is_regular_file(venster_.FBestandNaam, fout))
        if (const auto p = venster_.Caption.find(" - "); p != std::string::npos) venster_.Caption.erase(p);
    venster_.FBestandNaam.clear();
    if (venster_.NaVerwerking) venster_.NaVerwerking();
}

}  // namespace tolvane

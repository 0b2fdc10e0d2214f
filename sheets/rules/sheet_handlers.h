#pragma once
// The change rules of the input sheets: feed-stock totals and batch editing, herd and milk,
// areas, soil, postcode and grazing, the layouts by farm type and option, the option boxes, the
// explanation buttons, copying and clearing stocks and the excretion preview of the other
// grazing animals. Each rule is a plain function over the window's control model; the window
// registers them by control name, so a keystroke in the Qt view, a test and a batch go through
// the same code. What the rules ask of the norm store comes through the hooks below.

#include <cstdint>
#include <memory>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/enums.h"
#include "model/screen_input.h"
#include "norms/norm_records.h"
#include "sheets/rules/help_windows.h"
#include "sheets/window/controls.h"
#include "sheets/window/window_rules.h"

namespace tolvane {

class THoofdvenster;
class TFrmBemesten;
class TFrmNavDelete;

// The editor a cell of a feed-stock grid gets.
enum class TEditorSoort : std::uint8_t { normaal, vink, keuzelijst, positiefGeheel, positiefGetal, getal, datum };

// The regional soil records of a postcode, as the norm store reads them.
struct TRegioBodem {
    RecNormenPC6_Bod pc6;
    RecNormenPC4_Bod pc4;
};

class TSheetRegels final : public IVensterRegels {
public:
    explicit TSheetRegels(THoofdvenster& venster);
    ~TSheetRegels() override;
    TSheetRegels(const TSheetRegels&) = delete;
    TSheetRegels& operator=(const TSheetRegels&) = delete;

    // The norm store's answers; without a store no feed is a crop product, a group has no feeds,
    // no regional values load and the other grazing animals excrete nothing.
    std::function<int(int groep)> AantalVoeders;
    std::function<bool(int groep, int nr)> VoerIsTeelt;
    // Loads the regional tables of land "NL" for the postcode; false when nothing could be read.
    std::function<bool(std::int32_t pc4, const std::string& pc6, TRegioBodem& bodem)> LaadRegioNormen;
    std::function<const RecNormenOvGraas*(int categorie)> OvGraasNorm;
    // Screens the current calculation output again (the screening box ticked).
    std::function<void()> UitvoerenScreening;

    // --- Feed-stock totals and batch editing ---------------------------------------------------
    void VulTotalenGrid_Voer(TControl& grid);
    void VulTotalenAlleVoer();
    bool GrdVrdVoerCanEditCell(const TControl& grid, int rij, int kolom) const;
    bool GrdVrdVoerCanClickCell(const TControl& grid, int rij, int kolom) const { return GrdVrdVoerCanEditCell(grid, rij, kolom); }
    bool GrdVrdVoerSelectCell(const TControl& grid, int kolom, int rij) const;
    static TEditorSoort GrdVrdVoerGetEditorType(int kolom);
    // The names of the feed-kind list and the rows it drops down.
    std::vector<std::string> GrdVrdVoerGetEditorProp(const TControl& grid, int kolom, int& rijenUitgeklapt) const;
    void GrdVrdVoerComboChange(TControl& grid, int kolom, int rij, int itemIndex, const std::string& tekst);
    void GrdVrdVoerCheckBoxChange(TControl& grid, int kolom, int rij, bool stand);
    void GrdVrdVoerEditChange(TControl& grid, int kolom, int rij, const std::string& waarde);
    void GrdVrdVoerClipboardAfterPasteCell(TControl& grid, int kolom, int rij, const std::string& waarde);
    void GrdVrdVoerSetEditText(TControl& grid, int kolom, int rij, const std::string& waarde);
    std::string GrdVrdVoerGridHint(const TControl& grid, int rij, int kolom) const;
    void GrdVrdvoerExit(TControl& grid);

    // A cell of a grid changed by the user (typed, ticked or pasted): the grid's own handlers.
    void CelGewijzigd(TControl& grid, int kolom, int rij, bool geplakt = false);

    // --- Stock copy and delete -----------------------------------------------------------------
    void BtnDeleteVoorraadClick(const TControl& knop);
    void BtnCopyVoorraadClick(const TControl& knop);
    void ToelVoorraadClick(const TControl& knop);
    // The help window's text of the last explanation of a stock: sheet word and group code.
    std::string HelpVoorraad;

    // --- Explanation windows ---------------------------------------------------------------------
    // Shows an explanation window (the view answers; without it nothing is shown). The dairy
    // housing table comes from the norm store; without one the list is empty.
    std::function<void(const THelpVenster&)> ToonHelpVenster;
    std::function<const ArrNormenStallen*()> MelkveeStallen;
    void ToelStalClick();
    void ToelStalIntensiefClick(int tag);  // the category 1..7
    void ToelPNormClick();

    // --- Herd and milk -------------------------------------------------------------------------
    void CbxRasChange();
    void SpeMelkChange(const std::string& afzender);
    void SpenAanAfvDierChange();
    void SpenKoeChange();
    void SpenPinkChange();
    void SpenKalfChange();
    void SetAanAfvoerLftJv();

    // --- Areas, soil, postcode and grazing -------------------------------------------------------
    void SpeOppGrasChange();
    void SpeOppBouwChange() override;
    void UpdateOppTotaal() override;
    void GrpGrondExit();
    void EdtPostcodeChange();

    // --- Side branches, manure kinds and processing, navigator, fertilisation per land use ------
    // The norm store's answers for these pages; without a store no crop has norms, no intensive
    // category has housing, no feed belongs to a crop and no navigator file can be read.
    std::function<const RecNormenAkkerbouw*(int gewas)> AkkerbouwNorm;      // crop 1..15
    std::function<const RecNormenIntensief*(int categorie)> IntensiefNorm;  // category 1..7
    // The arable crop (0 none) of feed nr of group 3 or 4 and whether it is the crop's by-product.
    std::function<std::pair<int, bool>(int groep, int nr)> VoerAkker;
    std::function<int()> VoerNrOverigRuwvoer;  // "Overig ruwvoer" in group 3
    // The navigator file chosen in the open dialog (nothing when cancelled) and its first plan read
    // (raises when the file cannot be read); rows to delete are asked through the window's row
    // dialog.
    std::function<std::optional<std::string>()> KiesNavigatorBestand;
    std::function<TSchermInvoer(const std::string& bestand)> LeesNavigatorBestand;

    // Arable page: crops, yields, harvest destinations and what own crops give other sheets.
    void ChkAkkerbouwClick(int gewas);
    void SpeAkkerOppChange(int tag);
    void SpeAkkerOogstBestemChange(int tag, char aHB);
    void AkkerAfvGehChange();
    void VulOpbrengstAkkerbouw(int aGewasNr, char aHB);
    void SetZichtbaarAkkerGehalten(int aGewasNr, char aHB);
    float TotaalAkkOogstHP_AfvoerKg(char aHNP);
    float TotaalAkkOogstBP_AfvoerKg(char aHNP);
    float TotaalAkkOogstHP_StrooiselKg(char aHDNP);
    float TotaalAkkOogstBP_StrooiselKg(char aHDNP);
    float TotaalAkkOogstHP_VeevoerKg();
    float TotaalAkkOogstBP_VeevoerKg();
    float TotaalAkkOogstHP_TotaalKg();
    float TotaalAkkOogstBP_TotaalKg();
    void VulVeevoerAkkerbouw(bool jnToedelen);
    float GetDsGehalte_Afvoer(int aVrd, TvoerCat aVoer);
    void VulAfvoerVoer(int aVrd, int aVoer, bool jnAkk);
    void VulStrooiselAkkerbouw();
    // Other grazing animals and intensive livestock.
    void ChkGraasClick(int categorie);
    void ChkIntensiefClick(int categorie);
    void SpeIntensiefAanwChange();
    void SpeIntensiefDrijfChange();
    void CbxIntensiefHuisChange(int categorie);
    void SpeIntensiefStalBalChange();
    void VulIntensiefMestproductie(bool incMestbalans);
    // Organic manure kinds present, stock contents and the methods of mineral concentrate.
    void ChkOmSoortClick(TomSoort soort);
    void ToonOmSoort(TomSoort soort);  // the kind's column shown while it is present
    bool MinConc_Aanwezig() const;
    void SetToedMethMinConc();
    void SpeOmVrdGehChange(const std::string& afzender);
    // Manure processing: digestion, separation per stream (1 grazing slurry, 2 housed slurry,
    // 3 digestate) and stripping.
    void RbtVergistenClick();
    void ChkVergistenClick(int tag);
    void VergistenChange();
    void RbtScheidenClick();
    void ChkScheidenClick(int stroom);
    void RbtInvoerMethodeClick(int stroom);
    void RbtInvoerHoevClick(int stroom);
    void ChkDmOpgClick();
    void RbtStrippenClick();
    void CbxStrippenMethChange();
    // What the manure kinds and the processing answers show, from the answers as they stand.
    void ToonZijtakken();
    // Navigator sheet.
    static TEditorSoort GrdNavigatordGetEditorType(const TControl& grid, int kolom);
    // The first and last date the date cells offer: the plan year.
    std::pair<std::string, std::string> GrdNavigatorGetEditorProp();
    void GrdNavigator_HfdDatePickerCloseUp(int rij, int kolom, const std::string& datum);
    static bool GrdNavigator_SubCanEditCell(int rij, int kolom) { return rij >= 0 && kolom > 0; }
    void BtnNavigatorInitClick();
    void BtnNavigatorDelClick();
    void BtnNavigatorLeesClick();
    // The dialog's totals per land use into the read-only edits of the manure or fertiliser sheet.
    void VulBemestingen(Tbemesten aBem) override;
    void BtnBemestClick(Tbemesten aBem);

    // --- Layouts and options -------------------------------------------------------------------
    void SetLayoutVeestapel();
    void SetLayoutStallen();
    void SetLayoutBeweiding();
    void ChkBioBedrijfClick();
    void ChkPerc_KoolstofClick();
    void ChkPerc_VruchtwClick();
    void ChkPilot_PensfermClick();
    void ChkScreenenClick();

    // --- Fertiliser and bedding batches, energy, milking parlours, harvest, soil and measures ---
    // The norm store's fertiliser kinds with a code, in its order: name and form (0 either,
    // 1 granular only, 2 liquid only).
    std::function<std::vector<std::pair<std::string, int>>()> KunstmestSoorten;
    // Whether a dairy housing code has a manure scraper (first) and an air scrubber (second); an
    // unknown code answers for the store's default housing.
    std::function<std::pair<bool, bool>(const std::string& code)> StalSchuifEnWasser;
    // The share-group rule for the spin edit named: its group keeps its total at 100 %.
    std::function<void(const std::string& spin)> AandeelGroep;
    // A cell of the fertiliser or bedding grid changed by the user: typed, chosen, clicked or pasted.
    void PartijCelGewijzigd(TControl& grid, int kolom, int rij, bool geplakt);
    // Fertiliser grid.
    void VulTotalenGrid_Kunstmest(TControl& grid);
    static TEditorSoort GrdKunstmestGetEditorType(int kolom);
    std::vector<std::string> GrdKunstmestGetEditorProp(int kolom, int& rijenUitgeklapt) const;
    void GrdKunstmestComboChange(TControl& grid, int kolom, int rij, const std::string& tekst);
    bool GrdKunstmestCanClickCell(const TControl& grid, int rij, int kolom) const;
    bool GrdKunstmestSelectCell(const TControl& grid, int kolom, int rij) const;
    static std::string GrdKunstmestGridHint(int rij, int kolom);
    void GrdKunstmestExit(TControl& grid);
    // Bedding grid.
    void VulTotalenGrid_Strooisel(TControl& grid);
    static bool GrdStrooiselCanEditCell(const TControl& grid, int rij, int kolom);
    static bool GrdStrooiselSelectCell(const TControl& grid, int kolom, int rij) { return GrdStrooiselCanEditCell(grid, rij, kolom); }
    static TEditorSoort GrdStrooiselGetEditorType(const TControl& grid, int kolom, int rij);
    static std::vector<std::string> GrdStrooiselGetEditorProp(int kolom, int& rijenUitgeklapt);
    void GrdStrooiselComboChange(TControl& grid, int kolom, int rij, const std::string& tekst);
    static std::string GrdStrooiselGridHint(int rij, int kolom);
    void GrdStrooiselExit(TControl& grid);
    void SpeStrooiselChange(const std::string& afzender);
    // Energy.
    void CbxEnergieBronChange();
    void ZichtbaarAandeelMelkstal(bool tweede);
    void ToonRegistratie(const std::string& drager, bool toon);
    void ChkEneClick(const std::string& drager);
    void RbtEneClick(const std::string& drager);
    void RbtLoonwerkClick();
    void EnergieChange();
    void RbtEleProdClick();
    void RbtGasProdClick();
    void SpeEneProdChange(bool gas);
    void SpeElecHerkomstChange(const std::string& afzender);
    // Milking parlours.
    void ChkStalClick();
    void SpePcMelkstalChange(int type);
    void CbxMelksysteemChange(int type);
    void VulMelkstalStandaard(int type);
    // What the parlour inputs show for the types and systems chosen, without their defaults: after
    // a plan was loaded and its option laid out.
    void ZichtbaarMelksysteem(int type);
    void ZichtbaarMelkstallen();
    // The parlours' explanation buttons, shown through ToonMelding; false for another control.
    bool ToelichtingMelkstal(const std::string& knop);
    // Feed removal and follow-crop harvests.
    void AfvoerHoevChange();
    // kleuren false leaves greying the disabled spin edits to the caller.
    void RbtInvoerOogstClick(const std::string& gewas, bool kleuren = true);
    void VolgHoevChange();
    void SpeOppKlaverChange();
    // Soil and crop rotation.
    void SpeBodemChange(const std::string& afzender);
    // The soil fields of one land use (letter N, G, M or A) show only when it has an area.
    void ZichtbaarBodemLand(const std::string& letter);
    void UpdateOppOrganMiner();
    // Whether any land use has peat (an area and a share of peat soil).
    bool HeeftVeen();
    void SetZichtbaarBodem();
    void SetZichtbaarMinerMonsters();
    void SpeGrasContinuChange();
    void SpeVruchtwisselChange();
    void SpeGrasfaseChange();
    void EdtOppTeeltChange();
    void SpeOppVangVoorNa() override;
    // Housing and application measures.
    void SetMaatregelen();
    void SpeMndSpoelChange();
    // Every total and derived field of these sheets, after a plan was loaded.
    void HerberekenBladen();

    // --- Explanations and the excretion preview -------------------------------------------------
    // The explanation of a button or static text, shown through ToonMelding; false for a control
    // without one.
    bool Toelichting(const std::string& knop);
    void VulExcretieGraasdieren();

    // --- Milk and excretion preview, side branches, housing, manure and grazing ----------------
    // The standard excretion of the herd by the norms of a year: a cow by milk per cow and
    // urea, young stock by category (2 heifers, 3 calves). Without a store: 0.
    struct TExcretieNorm {
        float drijfN = 0, vastN = 0, p2o5 = 0;
    };
    std::function<TExcretieNorm(int jaar, float melkPerKoe, float ureum)> ExcretieKoe;
    std::function<TExcretieNorm(int jaar, int dier)> ExcretieJongvee;
    // The display names of the dairy housing list, entries 1 to n.
    std::function<std::vector<std::string>(int n)> StalNamen;
    // An air scrubber: of a dairy housing code; of the housing at a position (1-based) of
    // intensive category 1..7.
    std::function<bool(const std::string& code)> StalLuchtwasser;
    std::function<bool(int categorie, int positie)> IntensiefLuchtwasser;
    // The manure norms: a kind's standard content, a separated fraction's content.
    std::function<float(TomSoort soort, TMestVal waarde)> MestNorm;
    std::function<float(TomSoort fractie, Tmineraal mineraal, float rndDs, float dikDs)> ScheidenNorm;

    void UpdateMelkprod() override;
    void UpdateForfaits();
    // The side branches' yes/no; afzender is the button clicked ("" when a rule calls).
    void RbtGraasdierClick(const std::string& afzender);
    void RbtIntensiefClick(const std::string& afzender);
    void RbtAkkerbouwClick(const std::string& afzender);
    // The housing grid.
    static TEditorSoort GrdStallenGetEditorType(int kolom);
    std::vector<std::string> GrdStallenGetEditorProp(int kolom, int rij);
    void GrdStallenComboChange(int kolom, int rij, int itemIndex, const std::string& tekst);
    bool GrdStallenCanClickCell(int kolom, int rij);
    void GrdStallenCelGewijzigd(int kolom, int rij);
    bool IsDunneFractieApart();
    // aanzetten false: only the locks, the boxes keep their ticks (after a plan was loaded).
    void UpdateChkRenuWat(bool aanzetten = true);
    void UpdateChkFracDun(bool aanzetten = true);
    void UpdateChkFracDik(bool aanzetten = true);
    // Share groups of whole percentages that keep a total of 100.
    void ControleerAandeel(TControl& lid);
    int TotaalAandeel() const { return aandeelTotaal_; }
    void SpeMethodeOmChange(TControl& lid);
    void SpeMethKmChange(TControl& lid);
    // Slurry share, storage and methane oxidation.
    void SpePcDrijfChange();
    void SpeCapMestopslagChange();
    // Geese damage.
    void SpeGanzenOppChange();
    void SpeGanzenVraatChange();
    // The extra-input sheet's options.
    void ParameterOptie(const std::string& afzender);
    // Every option as the edition and its switch stand.
    void ParametersVanEditie();
    // Organic manure: supply and removal of kind 1..11 (TomSoort), stocks, the additive.
    void SpeOmAanAfvChange(int soort);
    void SpeOmVrdHoevChange();
    void SpeVizuraChange();
    void VulNormGehaltenVoorraad(int soort);
    // Every kind's quantities 0 and its stocks' standard contents, as a new window has them.
    void BeginToestandMest() override;
    // The application per land use, the first land use with an area taking the rest.
    void OmToedChange() override;
    void KmToedChange() override;
    // Reset buttons.
    void BtnInitAanAfvMestClick();
    void BtnInitKunstmestClick();
    void BtnInitStrooiselClick() override;
    // The registration of the rules above, when the window is made; their recomputation after a
    // load or a clear.
    void KoppelMestEnWeide();
    void KoppelStallenEnMest();
    void KoppelMest();
    void HerberekenMestEnWeide();

    // Everything that follows the controls, after a plan was loaded or the window emptied.
    void AllesHerberekenen() override;
    // The blocks of the farm type and option: the young stock's ages, herd, housing and grazing
    // layouts, then the grassland and arable areas.
    void LayoutsVanEditie() override;

    // The fertilisation dialog and the navigator's row-deletion dialog, made with the rules.
    TFrmBemesten& FrmBemesten() { return *bemesten_; }
    TFrmNavDelete& FrmNavDelete() { return *navDelete_; }

private:
    void Koppel();
    TControl* Z(std::string_view naam);
    double Getal(std::string_view naam);
    void Zichtbaar(std::string_view naam, bool aan);
    void Aan(std::string_view naam, bool aan);
    void Tekst(std::string_view naam, const std::string& tekst);
    void Begrens(std::string_view naam, double max, bool ookWaarde);
    int Groep(const TControl& grid) const { return grid.tag; }

    THoofdvenster& v_;
    TControlModel& m_;
    int aandeelTotaal_ = 0;
    std::unique_ptr<TFrmBemesten> bemesten_;
    std::unique_ptr<TFrmNavDelete> navDelete_;
};

// The rules of a window assembled with them (sheets/commands/window_assembly.h); a window without
// its rules is an error.
TSheetRegels& Regels(THoofdvenster& venster);

// The buttons and static texts that show an explanation.
std::vector<std::string> ToelichtingControls();

// The hooks of the rules (and the feed answers they share with the window) answered by this
// norm store, which must outlive them; KoppelNormen connects these and the rest of the window.
class TNormen;
void KoppelRegelNormen(THoofdvenster& venster, TNormen& normen);

}  // namespace tolvane

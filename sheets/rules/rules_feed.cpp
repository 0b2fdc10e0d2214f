// The feed-stock sheets: the total lines under each batch grid, the batch grids' editing rules
// (editors, what may be edited, selected or clicked, the feed-kind list, the check boxes, the
// nature share, the coupled protein and nitrogen, hints) and clearing and copying a stock.
#include <algorithm>
#include <string>

#include "model/messages.h"
#include "model/numbers.h"
#include "sheets/rules/fertilisation_dialog.h"
#include "sheets/rules/sheet_handlers.h"
#include "sheets/window/main_window.h"

namespace tolvane {

namespace {

// Keeps the grids of three stocks and five feed groups in step with arrays on the main window,
// which hold each batch's feed number, purchase flag, neighbour flag and nature share by stock,
// group and row. A changed cell enters at CelGewijzigd, which sorts it into a box click, a paste
// or typing. Each path updates the arrays first and then calls VulTotalenGrid_Voer, because the
// totals read purchase and nature share from the arrays and not from the cells. Stock 1, 2 and 3
// sit on sheets 2, 3 and 4, hence the vrd + 1 in the input checks. Index 0 of the tables stands
// for no stock or no group.
constexpr const char* bladWoorden[] = {"", "Begin", "Aanleg", "Eind"};
constexpr const char* groepCodes[] = {"", "Gk", "Sm", "Nt", "Kv", "Mp"};
// Number of batch rows BtnCopyVoorraadClick carries over for each group; group 1 copies rows 1 to
// 40.
constexpr int voerPartijen[] = {0, 40, 25, 60, 60, 15};

// The stock a button of the stock sheets belongs to: its parent's page.
int VoorraadVanOuder(const TControlModel& m, const TControl& c) {
    // Gives 0 for a control without a parent or on another page. Some callers treat 0 as an error,
    // others fall back to stock 2.
    if (c.ouder < 0) return 0;
    const std::string& o = m.Op(c.ouder).naam;
    return o == "TabSheet2" ? 1 : o == "TabSheet3" ? 2 : o == "TabSheet4" ? 3 : 0;
}

// Builds the name under which a total's label is looked up: stock 2, line "Ak", group "Gkn" and
// "Hoev" give "LblAanlegAkGknHoev". Three labels are spelled with different capitals, so their
// names are mapped by hand.
std::string TotaalLabel(int vrd, const char* lijn, const std::string& groep, const char* grootheid) {
    std::string naam = std::string("Lbl") + bladWoorden[vrd] + lijn + groep + grootheid;
    if (naam == "LblBeginKvHoev") return "LblBeginKVHoev";
    if (naam == "LblBeginGkDs") return "LblbeginGkDs";
    if (naam == "LblBeginMpDs") return "LblbeginMpDs";
    return naam;
}

}  // namespace

// --- Totals --------------------------------------------------------------------------------------

void TSheetRegels::VulTotalenGrid_Voer(TControl& grid) {
    // Nothing is totalled in another input mode, so whoever fills grids in such a mode has to call
    // for the totals afterwards.
    if (v_.FModusInvoer != invoer_gebruiker) return;
    const int vrd = v_.VoorraadVan(grid), groep = Groep(grid);
    if (vrd == 0 || groep < 1 || groep > 5) return;
    const bool aanlegGk = vrd == 2 && groep == 1;
    // Groups 1 to 3 hold their amounts in dry matter, groups 4 and 5 in product. This decides
    // below which of the two is derived from the other.
    const bool perDs = groep <= 3;
    auto getal = [&](int kolom, int rij) { return TekstNaarGetal(m_.Cel(grid, kolom, rij).tekst); };
    const char* lijnen[] = {"", "Ak", "Vk"};
    const char* grootheden[] = {"Hoev", "Ds", "Vem", "Re", "N", "P"};
    // Laid-in stock of group 1 is summed three times: as a whole, for the nature grassland share
    // ("n") and for the remainder ("p").
    for (int pas = 1; pas <= (aanlegGk ? 3 : 1); ++pas) {
        const std::string groepCode = std::string(groepCodes[groep]) + (pas == 2 ? "n" : pas == 3 ? "p" : "");
        // The lines are the whole stock, the purchased part (Ak) and the removed part (Vk). The
        // end stock has no removed line, so it stops after two.
        for (int lijn = 0; lijn < (vrd == 3 ? 2 : 3); ++lijn) {
            const int hoevKolom = lijn == 2 ? 7 : 6;
            // S is indexed by grid column, so its 13 places let columns 9 to 12 be used without an
            // offset.
            single A = 0, D = 0, F = 0, S[13] = {};
            for (int r = 1; r < grid.rijen && r <= 75; ++r) {
                const auto rr = static_cast<std::size_t>(r);
                single w = 1;
                if (lijn == 1) {
                    // The purchased line counts a batch fully or not at all. Group 5 counts as
                    // purchased whatever its flag says.
                    w = v_.FVoerAankoop[static_cast<std::size_t>(vrd)][static_cast<std::size_t>(groep)][rr] || groep == 5 ? 1 : 0;
                } else if (pas > 1) {
                    const single natuur = static_cast<single>(v_.FPercNatuur[2][rr]) / 100;
                    // A nature share of 30 gives a weight of 0.3 in pass 2 and 0.7 in pass 3, so
                    // the two parts add up to the whole.
                    w = pas == 2 ? natuur : 1 - natuur;
                }
                for (int c = 6; c <= 12; ++c) {
                    // An empty cell adds nothing to its own column's sum. For columns 9 to 12 the
                    // batch's amount still counts in the divisor A, so a blank content weighs in
                    // the average as zero.
                    if (m_.Cel(grid, c, r).tekst.empty()) continue;
                    const single a = getal(hoevKolom, r) * w;
                    if (!(a > 0)) continue;
                    single ds, product;
                    if (perDs) {
                        ds = a;
                        // Column 8 is dry matter per 1000 parts of product: 400 of dry matter at
                        // 400 makes 1000 of product.
                        product = static_cast<single>(VeiligDelen(a, getal(8, r) / 1000));
                    } else {
                        product = a;
                        // The reverse for groups 4 and 5: 1000 of product at 400 holds 400 of dry
                        // matter.
                        ds = getal(8, r) * a / 1000;
                    }
                    if (c == hoevKolom) A += a;
                    // D and F grow only where column 8 is filled, so batches without a dry matter
                    // content stay out of that average.
                    if (c == 8) D += ds, F += product;
                    if (c >= 9) S[c] += a * getal(c, r);
                }
            }
            // The order must match grootheden. Contents are averages weighted by amount: 1000 at
            // 900 and 3000 at 940 give 3,720,000 / 4000 = 930. Dry matter is divided by product
            // instead, since that is what its content refers to.
            const single waarden[] = {A, static_cast<single>(VeiligDelen(D, F) * 1000), static_cast<single>(VeiligDelen(S[9], A)),
                                      static_cast<single>(VeiligDelen(S[10], A)), static_cast<single>(VeiligDelen(S[11], A)),
                                      static_cast<single>(VeiligDelen(S[12], A))};
            for (int q = 0; q < 6; ++q)
                Tekst(TotaalLabel(vrd, lijnen[lijn], groepCode, grootheden[q]), FormatFloat(q >= 4 ? "0.00" : "0", waarden[q]));
        }
    }
    // Feed removed, and feed laid in from own arable crops, follow the totals.
    if (vrd <= 2) VulAfvoerVoer(vrd, groep, false);
    if (vrd == 2 && (groep == 3 || groep == 4)) VulVeevoerAkkerbouw(true);
}

void TSheetRegels::VulTotalenAlleVoer() {
    for (int vrd = 1; vrd <= 3; ++vrd)
        for (int groep = 1; groep <= 5; ++groep) VulTotalenGrid_Voer(*v_.VrdVoer(vrd, groep));
}

// --- Editing -------------------------------------------------------------------------------------

bool TSheetRegels::GrdVrdVoerCanEditCell(const TControl& grid, int rij, int kolom) const {
    // Row comes before column here, while GrdVrdVoerSelectCell takes column before row. Both are
    // plain ints, so the compiler won't notice a swap.
    if (rij <= 0 || kolom <= 0 || rij >= grid.rijen) return false;
    const int vrd = v_.VoorraadVan(grid), groep = grid.tag;
    if (vrd == 0 || groep < 1 || groep > 5) return false;
    // The product array is read up to row 75; a row beyond that is treated as having no feed kind.
    const int nr = rij <= 75 ? v_.FVoerProdNr[static_cast<std::size_t>(vrd)][static_cast<std::size_t>(groep)][static_cast<std::size_t>(rij)] : 0;
    // A batch without a feed kind is no crop product: it can only have been bought.
    const bool teelt = nr > 0 && VoerIsTeelt && VoerIsTeelt(groep, nr);
    const bool gkNtKv = groep == 1 || groep == 3 || groep == 4;
    bool kan = true;
    // This sets the widest range per group. The tests after it overrule it for single columns, so
    // their order matters.
    switch (groep) {
        case 1: kan = kolom <= 20; break;
        case 2: kan = kolom <= 15; break;
        case 3: kan = kolom <= 24 && kolom != 16 && kolom != 17; break;
        case 4: kan = kolom <= 24; break;
        default: kan = kolom <= 12; break;
    }
    // A nature share makes sense only for laid-in feed of group 1 on a farm that has both
    // production and nature grassland. With one of the two areas at zero there is nothing to
    // divide.
    if (kolom == 5) {
        auto& m = const_cast<TControlModel&>(m_);
        kan = grid.naam == "GrdAanlegGk" && TekstNaarGetal(m.Control("LblOppGraspr").tekst) > 0 &&
              TekstNaarGetal(m.Control("LblOppNatuur").tekst) > 0;
    }
    // The purchase box is free for group 2 and locked for group 5. For the other groups it opens
    // only for a crop product.
    if (kolom == 1) kan = groep == 5 ? false : groep == 2 ? true : teelt;
    // The second box depends on the first: without a purchase tick it stays locked.
    if (kolom == 2) kan = groep != 5 && m_.Cel(grid, 1, rij).vink == TVinkStand::aan && (!gkNtKv || teelt);
    if (kolom >= 16 && kolom <= 24 && groep != 2 && groep != 5) {
        const std::string code = nr > 0 && v_.VoerCode ? v_.VoerCode(groep, nr) : std::string();
        // An empty code or a list that isn't connected counts as not listed, which locks the
        // column.
        auto in = [&](const std::function<bool(const std::string&)>& lijst) { return !code.empty() && lijst && lijst(code); };
        if (kolom >= 18 && kolom <= 20) kan = in(v_.IsVoer_SpecCH4);
        if (kolom >= 21 && kolom <= 24 && groep != 1) kan = in(v_.IsVoer_SpecCFP);
        if ((kolom == 16 || kolom == 17) && groep == 4) kan = in(v_.IsVoer_SpecAdd);
    }
    return kan;
}

// Columns 1 and 2 hold boxes that are clicked, so they can't be selected. Any other cell must be
// in the group's column set and also pass GrdVrdVoerCanEditCell.
bool TSheetRegels::GrdVrdVoerSelectCell(const TControl& grid, int kolom, int rij) const {
    if (rij <= 0 || kolom <= 0 || kolom == 1 || kolom == 2) return false;
    const int groep = grid.tag;
    auto tussen = [&](int a, int b) { return kolom >= a && kolom <= b; };
    bool kies = kolom == 3 || kolom == 4 || tussen(6, 12);
    switch (groep) {
        // Column 5 is selectable in the laid-in stock alone, and GrdVrdVoerCanEditCell still has
        // to agree.
        case 1: kies = kies || tussen(13, 14) || tussen(18, 20) || (kolom == 5 && v_.VoorraadVan(grid) == 2); break;
        case 2: kies = kies || tussen(13, 15); break;
        case 3: kies = kies || tussen(18, 24); break;
        case 4: kies = kies || tussen(16, 24); break;
        case 5: break;
        default: return false;
    }
    return kies && GrdVrdVoerCanEditCell(grid, rij, kolom);
}

TEditorSoort TSheetRegels::GrdVrdVoerGetEditorType(int kolom) {
    if (kolom == 1 || kolom == 2) return TEditorSoort::vink;
    if (kolom == 4) return TEditorSoort::keuzelijst;
    if (kolom == 11 || kolom == 12 || kolom == 16 || kolom == 17) return TEditorSoort::positiefGetal;
    if (kolom >= 18 && kolom <= 20) return TEditorSoort::getal;
    // The wide range comes last: columns 11, 12 and 16 to 20 lie inside it and must have been
    // given their own editors before this line.
    if (kolom == 5 || (kolom >= 6 && kolom <= 24)) return TEditorSoort::positiefGeheel;
    return TEditorSoort::normaal;
}

std::vector<std::string> TSheetRegels::GrdVrdVoerGetEditorProp(const TControl& grid, int kolom, int& rijenUitgeklapt) const {
    std::vector<std::string> namen;
    rijenUitgeklapt = 0;
    if (kolom != 4) return namen;
    const int n = AantalVoeders ? AantalVoeders(grid.tag) : 0;
    // The list starts at feed number 1, so position 0 is number 1. GrdVrdVoerComboChange relies on
    // this, and a missing name becomes an empty entry so that later positions don't shift.
    for (int nr = 1; nr <= n; ++nr) namen.push_back(v_.VoerNaam ? v_.VoerNaam(grid.tag, nr) : std::string());
    rijenUitgeklapt = std::min(n, 20);
    return namen;
}

void TSheetRegels::GrdVrdVoerComboChange(TControl& grid, int kolom, int rij, int itemIndex, const std::string& tekst) {
    const int vrd = v_.VoorraadVan(grid), groep = grid.tag;
    if (vrd == 0 || groep < 1 || groep > 5 || rij < 1 || rij >= grid.rijen || rij > 75) return;
    m_.ZetCel(grid, kolom, rij, tekst);
    const int n = itemIndex + 1;
    const int aantal = AantalVoeders ? AantalVoeders(groep) : 0;
    int& nr = v_.FVoerProdNr[static_cast<std::size_t>(vrd)][static_cast<std::size_t>(groep)][static_cast<std::size_t>(rij)];
    // No selection (index -1) gives n = 0 and falls back to the group's standard feed, or to 0
    // when no standard is connected. A number past the end of the list does the same.
    nr = n >= 1 && n <= aantal ? n : (v_.StandaardVoerNr ? v_.StandaardVoerNr(groep) : 0);
    const bool gkNtKv = groep == 1 || groep == 3 || groep == 4;
    // For groups 1, 3 and 4 a feed that isn't grown can only be bought, so the purchase box is
    // forced on and the neighbour box off. GrdVrdVoerCanEditCell locks both boxes for the same
    // feeds.
    if (gkNtKv && !(nr > 0 && VoerIsTeelt && VoerIsTeelt(groep, nr))) {
        m_.Cel(grid, 1, rij).vink = TVinkStand::aan;
        m_.Cel(grid, 2, rij).vink = TVinkStand::uit;
    }
    if (m_.Cel(grid, 1, rij).vink != TVinkStand::aan) m_.Cel(grid, 2, rij).vink = TVinkStand::uit;
    // The flags follow the boxes, so what is saved is what the grid shows.
    v_.LeesVoerAankoop(vrd, groep, rij);
    v_.LeesBuurtVoer(vrd, groep, rij);
    m_.ZetCelSoort(grid, 1, rij, TCelSoort::vink);
    // Comes after the new feed number is stored, as the row's special columns depend on the feed
    // kind.
    if (gkNtKv) v_.VulSpecKenmerken(&grid, rij);
    v_.ControleerInvoerGrid(vrd + 1, grid, false);
}

void TSheetRegels::GrdVrdVoerCheckBoxChange(TControl& grid, int kolom, int rij, bool stand) {
    // A grid whose parent is none of the three stock pages is taken as laid-in stock.
    const int vrd = VoorraadVanOuder(m_, grid) == 0 ? 2 : VoorraadVanOuder(m_, grid), groep = grid.tag;
    if (groep < 1 || groep > 5 || rij < 1 || rij >= grid.rijen || rij > 75) return;
    const auto s = static_cast<std::size_t>(vrd), g = static_cast<std::size_t>(groep), r = static_cast<std::size_t>(rij);
    if (kolom == 1) {
        m_.Cel(grid, 1, rij).vink = stand ? TVinkStand::aan : TVinkStand::uit;
        v_.FVoerAankoop[s][g][r] = stand;
        // Either change of the purchase box clears the neighbour flag, so the user has to tick it
        // again.
        v_.FBuurtVoer[s][g][r] = false;
        m_.Cel(grid, 2, rij).vink = TVinkStand::uit;
        m_.ZetCelSoort(grid, 2, rij, TCelSoort::vink);
        if (groep == 1 || groep == 3 || groep == 4) v_.VulSpecKenmerken(&grid, rij);
        // The purchased line reads the flag set above, so this call must follow it. Column 2 needs
        // no such call, since no total uses the neighbour flag.
        VulTotalenGrid_Voer(grid);
    } else if (kolom == 2) {
        m_.Cel(grid, 2, rij).vink = stand ? TVinkStand::aan : TVinkStand::uit;
        m_.ZetCelSoort(grid, 2, rij, TCelSoort::vink);
        v_.FBuurtVoer[s][g][r] = stand;
    }
}

void TSheetRegels::GrdVrdVoerEditChange(TControl& grid, int kolom, int rij, const std::string& waarde) {
    if (grid.naam != "GrdAanlegGk" || kolom != 5 || rij < 1 || rij > 75) return;
    // The share is kept as a whole percentage: 33.4 is stored as 33. The first index is fixed at 2
    // because only the laid-in stock has this column.
    v_.FPercNatuur[2][static_cast<std::size_t>(rij)] = static_cast<int>(Round(TekstNaarGetal(waarde)));
}

void TSheetRegels::GrdVrdVoerClipboardAfterPasteCell(TControl& grid, int kolom, int rij, const std::string& waarde) {
    const int vrd = VoorraadVanOuder(m_, grid) == 0 ? 2 : VoorraadVanOuder(m_, grid), groep = grid.tag;
    if (groep >= 1 && groep <= 5 && rij >= 1 && rij <= 75) {
        // A paste can overwrite the boxes without a click, so both flags are read back from the
        // grid before the totals use them.
        v_.LeesVoerAankoop(vrd, groep, rij);
        v_.LeesBuurtVoer(vrd, groep, rij);
        if (grid.naam == "GrdAanlegGk" && kolom == 5)
            v_.FPercNatuur[2][static_cast<std::size_t>(rij)] = static_cast<int>(Round(TekstNaarGetal(waarde)));
    }
    VulTotalenGrid_Voer(grid);
}

void TSheetRegels::GrdVrdVoerSetEditText(TControl& grid, int kolom, int rij, const std::string& waarde) {
    const int vrd = v_.VoorraadVan(grid), groep = grid.tag;
    if (rij < 1 || rij >= grid.rijen || kolom < 0 || kolom >= grid.kolommen) return;
    m_.ZetCel(grid, kolom, rij, waarde);
    // Protein (column 10) and nitrogen (column 11) are two forms of one value; typing either
    // rewrites the other.
    if (kolom == 10 || kolom == 11) {
        const int ander = kolom == 10 ? 11 : 10;
        if (!waarde.empty()) {
            // Protein is nitrogen times 6.25, or 6.38 for group 5. A protein of 160 gives 25.60
            // nitrogen in groups 1 to 4, and 319 gives 50.00 in group 5.
            const single f = groep == 5 ? 6.38f : 6.25f;
            const single x = TekstNaarGetal(m_.Cel(grid, kolom, rij).tekst);
            if (kolom == 10) m_.ZetCel(grid, 11, rij, FormatFloat("0.00", static_cast<single>(x / f)));
            else m_.ZetCel(grid, 10, rij, FormatFloat("0", static_cast<single>(x * f)));
        } else {
            // Clearing one of the pair clears the other, so no stale value is left beside an empty
            // cell.
            m_.ZetCel(grid, ander, rij, "");
        }
        if (groep == 1 || groep == 3 || groep == 4) v_.VulSpecKenmerken(&grid, rij);
    }
    VulTotalenGrid_Voer(grid);
    // An unknown stock has no sheet to check.
    if (vrd > 0) v_.ControleerInvoerGrid(vrd + 1, grid, false);
}

std::string TSheetRegels::GrdVrdVoerGridHint(const TControl& grid, int rij, int kolom) const {
    (void)rij;
    // The boxes in columns 1 and 2 get no hint.
    if (kolom < 3 || kolom > 24) return "";
    const int vrd = v_.VoorraadVan(grid), groep = grid.tag;
    switch (kolom) {
        case 3: return "Omschrijving";
        case 4: return "Soort voer";
        case 5: return "Aandeel voer afkomstig van natuurgrasland\nminimum: 0 - maximum: 100";
        case 6:
            if (vrd == 1) return "Hoeveelheid voer aanwezig in beginvoorraad";
            if (vrd == 2) return "Hoeveelheid voer aangelegd (eigen teelt of aanvoer)";
            if (vrd == 3) return "Hoeveelheid voer aanwezig in eindvoorraad";
            // Column 6 of an unknown stock, and column 7 of the end stock, leave the switch and
            // get the plain range below.
            break;
        case 7:
            if (vrd == 1) return "Hoeveelheid voer afgevoerd van bedrijf uit de beginvoorrraad";
            if (vrd == 2) return "Hoeveelheid voer afgevoerd van bedrijf uit de aangelegde voorrraad";
            break;
        default: break;
    }
    float mn = 0, mx = 0;
    THoofdvenster::VulMinMax(groep, kolom, mn, mx);
    auto bereik = [&](const char* patroon) {
        return "minimum: " + FormatFloat(patroon, mn) + " - " + "maximum: " + FormatFloat(patroon, mx);
    };
    // These cases put a note above the range and fix its pattern; protein is shown in whole
    // numbers. Other columns and groups end at the bare range.
    if (kolom == 10 && groep == 1) return "Let op: ruw eiwit gehalte is inclusief NH3-fractie\n" + bereik("0");
    if (kolom == 11 && groep == 1) return "Let op: N-gehalte is inclusief NH3-fractie\n" + bereik("0.##");
    if (kolom == 16 && groep == 4) return "NO3 is de werkzame stof in Silvair\n" + bereik("0.##");
    if (kolom == 17 && groep == 4) return "3NOP is de werkzame stof in Bovaer\n" + bereik("0.##");
    return bereik("0.##");
}

void TSheetRegels::GrdVrdvoerExit(TControl& grid) {
    // Unlike the box and paste handlers, this one doesn't fall back to stock 2: an unknown page is
    // reported and nothing is checked.
    const int vrd = VoorraadVanOuder(m_, grid);
    if (vrd == 0) {
        ToonFout("GrdVrdvoerExit: Onbekende sheet");
        return;
    }
    v_.ControleerInvoerGrid(vrd + 1, grid, true);
}

void TSheetRegels::CelGewijzigd(TControl& grid, int kolom, int rij, bool geplakt) {
    // Grids of other sheets leave through the branches up here, before the stock rules. Those
    // rules would drop them, because they belong to no stock.
    if (grid.naam == "GrdKunstmest" || grid.naam == "GrdStrooisel") {
        PartijCelGewijzigd(grid, kolom, rij, geplakt);
        return;
    }
    if (grid.naam == "GrdStallen") {
        GrdStallenCelGewijzigd(kolom, rij);
        return;
    }
    if (grid.naam == "GrdOm" || grid.naam == "GrdKm") {
        FrmBemesten().GrdBemSetEditText(grid, kolom, rij);
        return;
    }
    if (v_.VoorraadVan(grid) == 0 || rij < 1 || rij >= grid.rijen || kolom < 1 || kolom >= grid.kolommen) return;
    TCel& cel = m_.Cel(grid, kolom, rij);
    if (cel.soort == TCelSoort::vink) {
        // The box has already been flipped when this runs, so stand is the new state and a refusal
        // has to turn it back.
        const bool stand = cel.vink == TVinkStand::aan;
        // A box the rules lock keeps its state.
        if (!GrdVrdVoerCanClickCell(grid, rij, kolom)) {
            cel.vink = stand ? TVinkStand::uit : TVinkStand::aan;
            m_.ZetCelSoort(grid, kolom, rij, TCelSoort::vink);
            return;
        }
        GrdVrdVoerCheckBoxChange(grid, kolom, rij, stand);
        return;
    }
    // Takes a copy, because cel refers to the live cell that GrdVrdVoerSetEditText writes to.
    const std::string waarde = cel.tekst;
    // A pasted cell skips GrdVrdVoerSetEditText, so protein and nitrogen are not derived from each
    // other here.
    if (geplakt) {
        GrdVrdVoerClipboardAfterPasteCell(grid, kolom, rij, waarde);
        return;
    }
    // Stores the nature share first; the totals made by the next call read it from the array.
    GrdVrdVoerEditChange(grid, kolom, rij, waarde);
    GrdVrdVoerSetEditText(grid, kolom, rij, waarde);
}

// --- Clearing and copying a stock ----------------------------------------------------------------

void TSheetRegels::BtnDeleteVoorraadClick(const TControl& knop) {
    // The page gives the stock and the button's tag gives the group; together they pick the grid
    // to clear.
    const int vrd = VoorraadVanOuder(m_, knop);
    if (vrd < 1 || knop.tag < 1 || knop.tag > 5) {
        ToonMelding("Onbekende button :" + knop.naam, mtError, mbOK);
        return;
    }
    TControl& grid = *v_.VrdVoer(vrd, knop.tag);
    v_.InitStringGrid(&grid);
    // Run after clearing, so the labels under the grid follow the emptied rows.
    VulTotalenGrid_Voer(grid);
}

void TSheetRegels::BtnCopyVoorraadClick(const TControl& knop) {
    const int vrd = VoorraadVanOuder(m_, knop), groep = knop.tag;
    if (vrd < 1 || groep < 1 || groep > 5) {
        ToonMelding("Onbekende button :" + knop.naam, mtError, mbOK);
        return;
    }
    // Each stock copies from the one before it, in a circle: begin takes end (3), laid in takes
    // begin (1), end takes laid in (2).
    const int bron = vrd == 1 ? 3 : vrd - 1;
    TControl& van = *v_.VrdVoer(bron, groep);
    TControl& naar = *v_.VrdVoer(vrd, groep);
    TControlModel::TBundel bundel(m_);
    v_.KopieerGrid(&van, &naar);
    const auto s = static_cast<std::size_t>(bron), t = static_cast<std::size_t>(vrd), g = static_cast<std::size_t>(groep);
    for (int par = 1; par <= voerPartijen[groep]; ++par) {
        const auto p = static_cast<std::size_t>(par);
        // The feed number and both flags live outside the grid, so they are copied beside the
        // cells. Without them the copied rows would keep the target's old feed kinds and purchase
        // marks.
        v_.FVoerProdNr[t][g][p] = v_.FVoerProdNr[s][g][p];
        v_.FVoerAankoop[t][g][p] = v_.FVoerAankoop[s][g][p];
        v_.FBuurtVoer[t][g][p] = v_.FBuurtVoer[s][g][p];
        // The boxes show the flags they now stand for, or reading them back would undo the copy.
        m_.Cel(naar, 1, par).vink = v_.FVoerAankoop[t][g][p] ? TVinkStand::aan : TVinkStand::uit;
        m_.Cel(naar, 2, par).vink = v_.FBuurtVoer[t][g][p] ? TVinkStand::aan : TVinkStand::uit;
    }
    m_.ZetCelSoort(naar, 1, 1, TCelSoort::vink);
    // Must follow the loop, as the purchased line is built from the flags copied there.
    VulTotalenGrid_Voer(naar);
}

void TSheetRegels::ToelVoorraadClick(const TControl& knop) {
    const int vrd = VoorraadVanOuder(m_, knop);
    if (vrd < 1 || knop.tag < 1 || knop.tag > 5) {
        ToonMelding("Onbekende button :" + knop.naam, mtError, mbOK);
        return;
    }
    const char* bladen[] = {"", "BEGIN", "AANLEG", "EIND"};
    const char* codes[] = {"", "GK", "SM", "NT", "KV", "MP"};
    // Set even when no help window is connected, so the chosen subject, such as "AANLEG GK", is
    // known either way.
    HelpVoorraad = std::string(bladen[vrd]) + " " + codes[knop.tag];
    if (!ToonHelpVenster) return;
    TFrmHelpVoorraad help = TFrmHelpVoorraad::Van(v_);
    help.VulMemoTekst(bladen[vrd], codes[knop.tag]);
    ToonHelpVenster(help.Venster());
}

}  // namespace tolvane

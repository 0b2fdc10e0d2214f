// The input grids' shape (columns, widths, headers, rows, colours), their start state, collapsing
// and compacting the feed-stock grids, and the arrays that follow each feed batch row.
#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <vector>

#include "model/code_tables.h"
#include "model/numbers.h"
#include "sheets/window/main_window.h"

namespace tolvane {

namespace {

// Both lists hold parts of control names and their order counts: VrdVoer joins them as "Grd" +
// stock + group, and the group's place from 1 to 5 is also the tag its grid carries.
constexpr const char* voerGroepen[] = {"Gk", "Sm", "Nt", "Kv", "Mp"};
constexpr const char* voorraden[] = {"Begin", "Aanleg", "Eind"};
constexpr int kopHoogte = 31, rijHoogte = 18;
// The batches a feed group's grid holds.
constexpr int partijen[] = {40, 25, 60, 60, 15};

// Three batches under the header: what a collapsed grid shows.
constexpr int IngeklaptHoogte() { return kopHoogte + 3 * (rijHoogte + 1) - 1; }

bool IsVink(const TCel& c) { return c.soort == TCelSoort::vink; }

}  // namespace

// Finds the grid of a stock (1 to 3) and feed group (1 to 5), nullptr outside those ranges, so
// callers that test the result also have their array indexes checked. Stock 2 with group 1 is slot
// 5 * 1 + 1 - 1 = 5, the grid "GrdAanlegGk".
TControl* THoofdvenster::VrdVoer(int voorraad, int groep) {
    if (voorraad < 1 || voorraad > 3 || groep < 1 || groep > 5) return nullptr;
    // The fifteen searches by name run once, at the first call. The flag is set whatever they
    // gave, so the controls must be in the model by then and stay where they are.
    if (!vrdVoerGezocht_) {
        for (int v = 1; v <= 3; ++v)
            for (int g = 1; g <= 5; ++g)
                vrdVoer_[static_cast<std::size_t>(5 * (v - 1) + g - 1)] =
                    model_.Zoek(std::string("Grd") + voorraden[v - 1] + voerGroepen[g - 1]);
        vrdVoerGezocht_ = true;
    }
    return vrdVoer_[static_cast<std::size_t>(5 * (voorraad - 1) + groep - 1)];
}

// The pages of the three stock sheets hold the feed-stock grids, as the design's scroll boxes do.
int THoofdvenster::VoorraadVan(const TControl& grid) const {
    // 0 means no feed-stock grid. Callers use it as a test, and otherwise as the first index of
    // the per-batch arrays.
    if (grid.soort != TSoortControl::rooster || grid.ouder < 0) return 0;
    const std::string& ouder = model_.Alle()[static_cast<std::size_t>(grid.ouder)].naam;
    if (ouder == "TabSheet2") return 1;
    if (ouder == "TabSheet3") return 2;
    if (ouder == "TabSheet4") return 3;
    return 0;
}

// Picks the shape by the grid's name: fertiliser, bedding and the two navigator grids each return
// from their own branch, and what is left is laid out as a feed-stock grid if its page is one of
// the three stock sheets. It can be repeated at will: batch texts stay, save in the columns a feed
// group does not use.
void THoofdvenster::SetOmvangStringGrid(TControl* grid) {
    TControlModel::TBundel bundel(model_);
    if (!grid || grid->naam == "GrdStallen") return;
    TControl& g = *grid;
    const bool kring = FjnOptieKring;
    auto kop = [&](int k, std::string tekst) { model_.ZetCel(g, k, 0, std::move(tekst)); };
    auto som = [](const std::vector<int>& b) {
        int s = 0;
        for (int w : b) s += w;
        return s;
    };

    if (g.naam == "GrdKunstmest") {
        // A header and 40 numbered rows. Without the kring option the grid stops at column 11, so
        // the last three captions (K2O, CaCO3 and MgCO3) are not used.
        model_.ZetRooster(g, 41, kring ? 15 : 12);
        std::vector<int> b(static_cast<std::size_t>(g.kolommen), 66);
        b[0] = 20, b[1] = 160, b[2] = 140, b[3] = 80;
        for (int k = 4; k <= 7; ++k) b[static_cast<std::size_t>(k)] = 55;
        // The grid is 20 wider than its columns: twelve columns give 400 + 220 + 264 + 20 = 904. A
        // height already set is kept, and 300 serves only for a grid that has none.
        model_.ZetVorm(g, b, kopHoogte, rijHoogte, som(b) + 20, g.hoogte ? g.hoogte : 300);
        const char* koppen[] = {"", "Omschrijving", "Soort kunstmest", "Productvorm\nkor=korrel\nvlb=vloeibaar",
                                "Aanvoer\ntotaal\n(kg)", "Afvoer\ntotaal\n(kg)", "Voorraad\nbegin\n(kg)",
                                "Voorraad\neind\n(kg)", "Stikstof\nN-NH4\n(%)", "Stikstof\nN-NO3\n(%)",
                                "Stikstof\nN-Ureum\n(%)", "Fosfaat\nP2O5\n(%)", "Kali\nK2O\n(%)", "Kalk\nCaCO3\n(%)",
                                "Kalk\nMgCO3\n(%)"};
        for (int k = 1; k < g.kolommen; ++k) kop(k, koppen[k]);
        if (Release() == qf_navigator) {
            // The navigator's end stock is the stock on its date: "dd-MM-yyyy".
            const std::string& datum = C("EdtDatum").tekst;
            // Both stay 0 when the text is too short or from_chars finds no digits. The caption
            // then leaves the day out, and KorteMaandNaam is called with 0. "15-06-2024" gives day
            // 15 and month 6.
            int dag = 0, maand = 0;
            if (datum.size() >= 5) {
                std::from_chars(datum.data(), datum.data() + 2, dag);
                std::from_chars(datum.data() + 3, datum.data() + 5, maand);
            }
            kop(7, "Voorraad\n" + (dag > 0 ? std::to_string(dag) : std::string()) + " " + KorteMaandNaam(maand) + "\n(kg)");
        }
        for (int r = 1; r <= 40; ++r) model_.ZetCel(g, 0, r, std::to_string(r));
        return;
    }
    if (g.naam == "GrdStrooisel") {
        model_.ZetRooster(g, 12, 9);
        model_.ZetVorm(g, {18, 140, 64, 54, 54, 54, 54, 40, 40}, kopHoogte, rijHoogte, 538, 145);
        const char* koppen[] = {"", "Omschrijving", "Soort\n(keuze)", "Aanvoer\n(kg)", "Afvoer\n(kg)",
                                "Vrd begin\n(kg)", "Vrd eind\n(kg)", "N-geh\n(g/kg)", "P-geh\n(g/kg)"};
        for (int k = 1; k < 9; ++k) kop(k, koppen[k]);
        model_.ZetCel(g, 0, 1, "");
        // Row 1 has no number, being the fixed row that InitStringGrid names "Levering akkerbouw".
        // The numbering starts a row later, so row 11 is number 10.
        for (int r = 2; r <= 11; ++r) model_.ZetCel(g, 0, r, std::to_string(r - 1));
        return;
    }
    if (g.naam == "GrdNavigator_Hfd" || g.naam == "GrdNavigator_Sub") {
        const bool hfd = g.naam == "GrdNavigator_Hfd";
        // The column counts must equal the lengths of the two caption tables below, 11 and 16,
        // because the caption loop runs over the columns without checking the tables.
        model_.ZetRooster(g, 25, hfd ? 11 : 16);
        std::vector<int> b(static_cast<std::size_t>(g.kolommen), 69);
        b[0] = 82;
        model_.ZetVorm(g, b, kopHoogte, rijHoogte, 82 + 69 * (g.kolommen - 1) + 22, g.hoogte ? g.hoogte : 300);
        static const char* hfdKop[] = {"Datum\nmonitoring\n(dd-mm-jjjj)", "Afzet mest\nstikstof\n(kg N)",
                                       "Afzet mest\nfosfaat\n(kg P2O5)", "Ammoniak\nper ha\n(kg NH3)",
                                       "Ammoniak\nper GVE\n(kg NH3)", "CO2 bedr\nper kg FPCM\n(g CO2-eq)",
                                       "CH4 bedr\nper kg FPCM\n(g CO2-eq)", "CO2 melk\nper kg FPCM\n(g CO2-eq)",
                                       "CH4 melk\nper kg FPCM\n(g CO2-eq)", "Fosfaat\nrechten\n(kg P2O5)",
                                       "Fosfaat\nproductie\n(kg P2O5)"};
        static const char* subKop[] = {"Datum\nmonitoring\n(dd-mm-jjjj)", "Rantsoen\ngehalte RE\n(g/kg ds)",
                                       "Rantsoen\ngehalte P\n(g/kg ds)", "Benutting\nvoer N\n(%)",
                                       "Benutting\nvoer P\n(%)", "ZUZ excretie\nvoordeel N\n(%)",
                                       "ZUZ excretie\nvoordeel P\n(%)", "Jongvee\nper 10 koeien\n(stuks)",
                                       "Weidegang\nweideperiode\n(uren)", "Snijmais\naandeel\n(%)",
                                       "Efficientie\nmelk / voer\n(kg/kg ds)", "Vervanging\nafvoer koeien\n(%)",
                                       "Melkproductie\nper koe\n(kg)", "Melkvee\n# koeien\n(stuks)",
                                       "Melkvee\n# pinken\n(stuks)", "Melkvee\n# kalveren\n(stuks)"};
        for (int k = 0; k < g.kolommen; ++k) kop(k, hfd ? hfdKop[k] : subKop[k]);
        return;
    }

    const int vrd = VoorraadVan(g);
    if (vrd == 0) return;
    const int tag = g.tag;
    // A finer screen needs a little more room beside the columns.
    const int extra = static_cast<int>(Round((FPixelsPerInch - 96) / 24.0 * 4)) + 2;
    // All 25 columns exist in every feed-stock grid, and one that does not apply gets width 0. A
    // column number therefore means the same value for each stock, group and option, which the
    // readers and the compaction rely on.
    const int inGebruik = kring ? 25 : 14;
    std::vector<int> b(25, 0);
    const bool plus = Release() == vum_plus;
    // The first four widths add up to 250 in either release. Only vum_plus gives column 2, the
    // tick read by LeesBuurtVoer, a width.
    const int begin[] = {plus ? 50 : 55, plus ? 20 : 25, plus ? 20 : 0, plus ? 160 : 170};
    for (int k = 0; k < 4; ++k) b[static_cast<std::size_t>(k)] = begin[k];
    const bool aanlegGk = g.naam == "GrdAanlegGk";
    // The grid with the nature share takes the 40 for column 5 from column 4, so the two together
    // stay 208 wide.
    b[4] = aanlegGk ? 168 : 208;
    b[5] = aanlegGk ? 40 : 0;
    for (int k = 6; k <= 15; ++k) b[static_cast<std::size_t>(k)] = 50;
    for (int k = 16; k < inGebruik; ++k) b[static_cast<std::size_t>(k)] = 50;
    for (int k = inGebruik; k < 25; ++k) b[static_cast<std::size_t>(k)] = 0;
    // The end stock shows no removal, so its column 7 is closed.
    b[7] = vrd == 3 ? 0 : b[6];
    // From here the feed group decides. Column 13 (RAS) shows for groups 1 and 2, and with kring
    // column 14 (NDF) for the same two and column 15 (starch) for group 2 alone.
    b[13] = (tag == 1 || tag == 2) ? b[9] : 0;
    b[14] = ((tag == 1 || tag == 2) && kring) ? b[9] : 0;
    b[15] = (tag == 2 && kring) ? b[9] : 0;
    if (!(tag == 4 && kring)) b[16] = b[17] = 0;
    // Kept apart because the next loop overwrites b[18] while the one after it still needs the
    // width: 50 with kring, 0 without.
    const int w18 = b[18];
    for (int k = 18; k <= 20; ++k) b[static_cast<std::size_t>(k)] = ((tag == 1 || tag == 3 || tag == 4) && kring) ? w18 : 0;
    for (int k = 21; k <= 24; ++k) b[static_cast<std::size_t>(k)] = ((tag == 3 || tag == 4) && kring) ? w18 : 0;
    // One row more than the group's batches, for the header: tag 1 gives 41 rows. A tag outside 1
    // to 5 leaves the row count as it is.
    const int rijen = tag >= 1 && tag <= 5 ? partijen[tag - 1] + 1 : g.rijen;
    model_.ZetRooster(g, rijen, 25);
    // At 96 pixels per inch extra is 2, at 120 it is 6. A begin-stock grid of group 5 without
    // kring is then 250 + 208 + 7 * 50 + 20 = 828 wide at 96.
    int breedte = extra + 18;
    for (int w : b) breedte += w;
    // An unfolded grid keeps its height, and a lower one is raised to the collapsed height of 87,
    // so reshaping does not fold a grid the user has open.
    model_.ZetVorm(g, b, kopHoogte, rijHoogte, breedte, g.hoogte > IngeklaptHoogte() ? g.hoogte : IngeklaptHoogte());

    // Called several times on every clearing and loading: only a cell whose text or colour
    // differs is set, the captions made once.
    auto zetKop = [&](int k, const std::string& tekst) {
        if (model_.Cel(g, k, 0).tekst != tekst) model_.ZetCel(g, k, 0, tekst);
    };
    // Columns 1 and 2 hold the ticks and get no caption of their own, so column 0 carries the text
    // for both.
    zetKop(0, b[2] > 0 ? "Aangevoerd\n| Buurtvoer" : b[1] > 0 ? "Aanvoer" : "");
    // Groups 1 to 3 are entered per kg of dry matter, groups 4 and 5 per kg of product. This picks
    // the units in the captions, as in "RE\n(g/kg ds)" against "RE\n(g/kg)".
    const bool perDs = tag <= 3;
    // The captions of columns 3 to 24 by stock (the laid-in stock or another) and by unit.
    static const std::array<std::array<std::array<std::string, 25>, 2>, 2> koppen = [] {
        std::array<std::array<std::array<std::string, 25>, 2>, 2> k{};
        const char* waarden[] = {"RE", "N", "P", "RAS", "NDF", "Zetmeel", "NO3", "3NOP", "CH4_0", "CH4_40", "CH4_80",
                                 "CO2_bio", "CO2_fos", "CO2_luc", "CO2_ve"};
        for (int aanleg = 0; aanleg <= 1; ++aanleg)
            for (int ds = 0; ds <= 1; ++ds) {
                auto& t = k[static_cast<std::size_t>(aanleg)][static_cast<std::size_t>(ds)];
                const std::string eenheid = ds ? " ds)" : ")";
                const std::string per = ds ? "/kg ds)" : "/kg)";
                t[3] = "Omschrijving";
                t[4] = "Voersoort";
                t[6] = std::string(aanleg ? "Aanleg" : "Voorraad") + "\n(kg" + eenheid;
                t[7] = "Afvoer\n(kg" + eenheid;
                t[8] = "DS\n(g/kg)";
                t[9] = "VEM2022\n(" + per;
                // NO3 and 3NOP are values of concentrates and milk products only.
                for (std::size_t c = 10; c <= 24; ++c)
                    t[c] = (c == 16 || c == 17) && ds ? std::string() : std::string(waarden[c - 10]) + "\n(g" + per;
            }
        return k;
    }();
    static const std::string natuurKop = "Natuur\n(%)", geenKop;
    const auto& teksten = koppen[vrd == 2 ? 1 : 0][perDs ? 1 : 0];
    // Column 5 is empty in the table, as its caption depends on the group and not on stock or
    // unit.
    for (int k = 3; k <= 24; ++k) zetKop(k, k == 5 ? (tag == 1 ? natuurKop : geenKop) : teksten[static_cast<std::size_t>(k)]);
    static const std::vector<std::string> partijNamen = [] {
        std::vector<std::string> namen(101);
        for (std::size_t r = 1; r < namen.size(); ++r) namen[r] = "Partij " + std::to_string(r);
        return namen;
    }();
    // Columns the feed group does not use hold nothing.
    const int vanaf[] = {15, 16, 13, 13, 13}, tot[] = {24, 24, 17, 15, 24};
    const bool groep = tag >= 1 && tag <= 5;
    // For group 4 this empties columns 13 to 15. An unknown group gets the range 1 to 0, so the
    // loop below does not run.
    const int leegVan = groep ? vanaf[tag - 1] : 1, leegTot = groep ? tot[tag - 1] : 0;
    for (int r = 1; r < g.rijen; ++r) {
        const std::size_t ri = static_cast<std::size_t>(r);
        if (ri >= partijNamen.size()) {
            model_.ZetCel(g, 0, r, "Partij " + std::to_string(r));
        } else if (model_.Cel(g, 0, r).tekst != partijNamen[ri]) {
            model_.ZetCel(g, 0, r, partijNamen[ri]);
        }
        // Cells lie row after row, so one pointer serves the whole row. It is taken after
        // ZetRooster has set 25 columns, which keeps the indexes up to 24 within the row.
        const TCel* rij = &g.cellen[ri * static_cast<std::size_t>(g.kolommen)];
        for (int k = leegVan; k <= leegTot; ++k)
            if (!rij[k].tekst.empty()) model_.ZetCel(g, k, r, "");
        for (int k = 1; k < 25; ++k) {
            const TKleur kleur = k >= 16 ? kleur_uit : kleur_venster;
            if (rij[k].kleur != kleur) model_.ZetCelKleur(g, k, r, kleur);
        }
    }
}

// Empties a grid and gives it its start state. The order matters: the cells are emptied first, so
// that collapsing finds no filled batch and puts every per-batch array back to its defaults. The
// grid's own start values follow, and the shape comes last.
void THoofdvenster::InitStringGrid(TControl* grid) {
    TControlModel::TBundel bundel(model_);
    if (!grid) return;
    TControl& g = *grid;
    // The compaction reads columns 3 to 7 and the fertiliser branch writes columns 2 and 3, all
    // before the real shape is set, so these columns must exist by now.
    if (g.kolommen < 10) model_.ZetRooster(g, g.rijen, 10);
    const bool navigator = g.naam == "GrdNavigator_Hfd" || g.naam == "GrdNavigator_Sub";
    model_.ZetCel(g, 0, 0, "");
    for (int r = 1; r < g.rijen; ++r) {
        // Column 0 holds the entered date in the navigator grids and row labels elsewhere, so only
        // there is it emptied.
        for (int k = navigator ? 0 : 1; k < g.kolommen; ++k) {
            TCel& cel = model_.Cel(g, k, r);
            // A tick is kept apart from the cell's text, so emptying the text would leave it on.
            if (IsVink(cel)) cel.vink = TVinkStand::uit;
            if (!cel.tekst.empty()) model_.ZetCel(g, k, r, "");
        }
    }
    InklappenStringGrid(grid);
    if (g.naam == "GrdStallen") {
        auto naam = [this](const char* code) { return StalNaam ? StalNaam(code) : std::string(code); };
        model_.ZetCel(g, 1, 1, naam("HA1_100"));
        if (g.rijen > 2) model_.ZetCel(g, 1, 2, naam("HA2_100"));
        for (int r = 1; r < g.rijen; ++r) SetStal_PrimScheiden(r);
    } else if (g.naam == "GrdKunstmest") {
        // With no name lookup set, the code itself is shown, as for the stall names above.
        const std::string overig = KunstmestNaam ? KunstmestNaam("KM_OVERIG") : "KM_OVERIG";
        for (int r = 1; r < g.rijen; ++r) {
            model_.ZetCel(g, 2, r, overig);
            TCel& vorm = model_.Cel(g, 3, r);
            vorm.soort = TCelSoort::radio;
            vorm.items = {" kor  ", " vlb"};
            // Index 0 makes "kor" the start choice in each row.
            vorm.index = 0;
        }
    } else if (g.naam == "GrdStrooisel") {
        model_.ZetCel(g, 1, 1, "Levering akkerbouw");
        if (regels_) regels_->BtnInitStrooiselClick();
    }
    SetOmvangStringGrid(grid);
}

void THoofdvenster::InklappenStringGrid(TControl* grid) {
    if (grid && VoorraadVan(*grid) > 0) BtnInklappen(grid);
}

// Copies texts only, for the rows and columns both grids have. The ticks, the nature share in
// column 5 and the per-batch arrays are left alone, so the target's arrays do not follow the
// copied feed kinds by themselves.
void THoofdvenster::KopieerGrid(TControl* van, TControl* naar) {
    if (!van || !naar) return;
    for (int r = 1; r < van->rijen && r < naar->rijen; ++r)
        for (int k = 3; k < van->kolommen && k < naar->kolommen; ++k)
            if (k != 5) model_.ZetCel(*naar, k, r, model_.Cel(*van, k, r).tekst);
}

// Compacts before growing. The height follows from the row count: 41 rows give 17 * 41 + 3 = 700.
void THoofdvenster::BtnUitklappen(TControl* grid) {
    if (!grid || VoorraadVan(*grid) == 0) return;
    OpschuivenVoerGrid(*grid);
    model_.ZetHoogte(*grid, 17 * grid->rijen + 3);
}

void THoofdvenster::BtnInklappen(TControl* grid) {
    if (!grid || VoorraadVan(*grid) == 0) return;
    // Compacting comes first because the collapsed height, 31 + 3 * 19 - 1 = 87, shows three
    // batches only, and a filled batch further down would drop out of sight.
    OpschuivenVoerGrid(*grid);
    model_.ZetHoogte(*grid, IngeklaptHoogte());
}

// Filled batches move up without gaps, keeping their order; every per-batch array moves with its
// row, and freed rows take the defaults of their group. In place: a row moves only to a row at or
// above it, which has been read already; every clearing of the window compacts every stock grid.
void THoofdvenster::OpschuivenVoerGrid(TControl& grid) {
    TControlModel::TBundel bundel(model_);
    const int r = grid.tag, s = VoorraadVan(grid);
    if (r < 1 || r > 5 || s == 0) return;
    const int standaard = StandaardVoerNr ? StandaardVoerNr(r) : 0;
    // The per-batch arrays are used up to index 75, the same limit as in LeesVoerHerkomst and
    // VulSpecKenmerken.
    const int laatste = std::min(grid.rijen - 1, 75);
    const bool natuur = r == 1 && s == 2;
    auto rij = [](int m) { return static_cast<std::size_t>(m); };
    // Writes one row's values to the arrays and to the cells that show them, so the two stay in
    // step. The nature share exists only for group 1 of the laid-in stock, and the purchase and
    // neighbour flags are stored for groups 1 to 4.
    auto zet = [&](int m, int voerNr, bool aankoop, bool buurt, int pcNatuur, const std::string& naam) {
        if (natuur) {
            FPercNatuur[2][rij(m)] = pcNatuur;
            model_.ZetCel(grid, 5, m, std::to_string(pcNatuur));
        }
        FVoerProdNr[s][r][rij(m)] = voerNr;
        if (VoerNaam) model_.ZetCel(grid, 4, m, naam);
        if (r <= 4) FVoerAankoop[s][r][rij(m)] = aankoop, FBuurtVoer[s][r][rij(m)] = buurt;
    };
    int k = 0;
    for (int m = 1; m <= laatste; ++m) {
        // A batch counts as filled when it has a description, a stock or a removal above 0. A row
        // with only a feed kind or contents such as DS is dropped. With rows 1, 4 and 6 filled,
        // these become rows 1, 2 and 3, and the rows from 4 on are reset.
        const bool houden = !model_.Cel(grid, 3, m).tekst.empty() || TekstNaarGetal(model_.Cel(grid, 6, m).tekst) > 0 ||
                            TekstNaarGetal(model_.Cel(grid, 7, m).tekst) > 0;
        if (!houden) continue;
        ++k;
        const int pcNatuur = natuur ? FPercNatuur[2][rij(m)] : 0;
        const int voerNr = FVoerProdNr[s][r][rij(m)];
        const bool aankoop = r <= 4 ? FVoerAankoop[s][r][rij(m)] : r >= 3;
        const bool buurt = r <= 4 && FBuurtVoer[s][r][rij(m)];
        for (int c = 1; c < grid.kolommen && c < 25; ++c) {
            const TCel& van = model_.Cel(grid, c, m);
            const TVinkStand vink = van.vink;
            // Tick and text are copied out before the target is written, since source and target
            // are the same cell while no gap has been met. Texts are cut to 50 characters.
            std::string tekst = van.tekst.substr(0, 50);
            TCel& naar = model_.Cel(grid, c, k);
            if (IsVink(naar)) naar.vink = vink;
            model_.ZetCel(grid, c, k, std::move(tekst));
        }
        // Comes after the cells have moved, so column 4 is written anew from the stored kind
        // number. A name typed there lasts only if LeesVoerSoort stored its number before the
        // compaction.
        zet(k, voerNr, aankoop, buurt, pcNatuur, VoerNaam ? VoerNaam(r, voerNr) : std::string());
    }
    const std::string standaardNaam = VoerNaam ? VoerNaam(r, standaard) : std::string();
    for (int m = k + 1; m <= laatste; ++m) {
        for (int c = 1; c < grid.kolommen && c < 25; ++c) {
            TCel& cel = model_.Cel(grid, c, m);
            if (IsVink(cel)) cel.vink = TVinkStand::uit;
            if (!cel.tekst.empty()) model_.ZetCel(grid, c, m, std::string());
        }
        // Freed rows get the group's standard kind and a nature share of 0. They count as
        // purchased for groups 3 and 4 and as not purchased for groups 1 and 2.
        zet(m, standaard, r >= 3, false, 0, standaardNaam);
    }
}

// --- Feed-batch readers --------------------------------------------------------------------------

void THoofdvenster::LeesVoerHerkomst(int vrd, int voer, int par) {
    // Only group 1 of the laid-in stock has a nature share. Any other call leaves the array
    // untouched.
    if (vrd != 2 || voer != 1 || par < 1 || par > 75) return;
    TControl* g = VrdVoer(vrd, voer);
    if (!g || par >= g->rijen) return;
    // A share with decimals or letters is no share.
    const std::string& t = model_.Cel(*g, 5, par).tekst;
    int waarde = 0;
    // At most nine digits pass, which keeps std::stoi within the range of an int. "40" gives 40,
    // while "12,5", "-3" and an empty cell give 0.
    if (!t.empty() && t.size() < 10 && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
        waarde = std::stoi(t);
    FPercNatuur[2][static_cast<std::size_t>(par)] = waarde;
}

// The way back from zet in the compaction: there the number gives the name, here the name in
// column 4 gives the number.
void THoofdvenster::LeesVoerSoort(int vrd, int voer, int par) {
    TControl* g = VrdVoer(vrd, voer);
    if (!g || par < 1 || par >= g->rijen) return;
    // A kind that is no name of the group's list is no kind known (0).
    FVoerProdNr[vrd][voer][static_cast<std::size_t>(par)] = VoerNrVanNaam ? VoerNrVanNaam(voer, model_.Cel(*g, 4, par).tekst) : 0;
}

// Stores the tick of column 1. The compaction moves the stored flag and does not look at the tick
// for it, so a changed tick must be read here first.
void THoofdvenster::LeesVoerAankoop(int vrd, int voer, int par) {
    TControl* g = VrdVoer(vrd, voer);
    if (!g || par < 1 || par >= g->rijen) return;
    FVoerAankoop[vrd][voer][static_cast<std::size_t>(par)] = model_.Cel(*g, 1, par).vink == TVinkStand::aan;
}

void THoofdvenster::LeesBuurtVoer(int vrd, int voer, int par) {
    TControl* g = VrdVoer(vrd, voer);
    if (!g || par < 1 || par >= g->rijen) return;
    FBuurtVoer[vrd][voer][static_cast<std::size_t>(par)] = model_.Cel(*g, 2, par).vink == TVinkStand::aan;
}

// For a single row. A caller that goes through many rows can pass one TSpecKolommen along to the
// other overload and save repeated lookups.
void THoofdvenster::VulSpecKenmerken(TControl* grid, int par) {
    TSpecKolommen nieuw;
    VulSpecKenmerken(grid, par, nieuw);
}

// Empties the special columns that the batch's feed kind has no values for. It goes by the number
// in FVoerProdNr and not by the name in the cell, so LeesVoerSoort has to run first after a change
// of kind.
void THoofdvenster::VulSpecKenmerken(TControl* grid, int par, TSpecKolommen& laatste) {
    if (!grid || par <= 0 || par >= grid->rijen) return;
    const int vrd = VoorraadVan(*grid), groep = grid->tag;
    if (vrd == 0 || groep < 1 || groep > 5 || par > 75) return;
    const int nr = FVoerProdNr[vrd][groep][static_cast<std::size_t>(par)];
    const int lijst = groep == 1 ? 1 : groep == 3 ? 3 : 4;
    // Looks the kind up only when it differs from the previous row's, so a run of equal batches
    // costs one lookup. A lookup that is not set counts as no, and its columns are emptied.
    if (laatste.lijst != lijst || laatste.nr != nr) {
        const std::string code = VoerCode ? VoerCode(lijst, nr) : std::string();
        laatste = {lijst, nr, IsVoer_SpecCH4 && IsVoer_SpecCH4(code), IsVoer_SpecCFP && IsVoer_SpecCFP(code),
                   IsVoer_SpecAdd && IsVoer_SpecAdd(code)};
    }
    auto leeg = [&](int van, int tot) {
        for (int k = van; k <= tot && k < grid->kolommen; ++k)
            if (!model_.Cel(*grid, k, par).tekst.empty()) model_.ZetCel(*grid, k, par, "");
    };
    if (!laatste.ch4) leeg(18, 20);
    if (!laatste.cfp) leeg(21, 24);
    if (!laatste.add) leeg(16, 17);
}

// Gives the limits for a grid column: 0 to 100 for the nature share, the feed tables' limits for
// columns 8 to 24, and 0 to 1000 for the rest. A grid number outside 1 to 5 is looked up as
// voer_nul.
void THoofdvenster::VulMinMax(int gridNr, int kolom, float& min, float& max) {
    min = 0, max = 0;
    static const TvoerCat cats[] = {voer_gk, voer_sm, voer_nt, voer_kv, voer_mp};
    const TvoerCat cat = gridNr >= 1 && gridNr <= 5 ? cats[gridNr - 1] : voer_nul;
    static const TVoerVal waarden[] = {vw_DS, vw_VEM, vw_RE, vw_N, vw_P, vw_RAS, vw_NDF, vw_ZET, vw_SIL, vw_BOV,
                                       vw_CH4, vw_CH4, vw_CH4, vw_CO2b, vw_CO2f, vw_CO2l, vw_CO2v};
    if (kolom == 5) {
        max = 100;
    } else if (kolom >= 8 && kolom <= 24) {
        // The table starts at column 8, so column 10 takes entry 2, vw_RE, in line with the
        // caption RE. Its 17 entries must keep the order of the captions.
        GetMinMax_Voer(cat, waarden[kolom - 8], min, max, nullptr);
    } else {
        max = 1000;
    }
}

}  // namespace tolvane

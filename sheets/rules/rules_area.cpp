// The land of sheet 1 and what follows it (grazing days, natural shares, arable crop areas,
// application fields, soil and rotation fields, clover and goose damage, laid-in feed bought or
// grown), the postcode with its regional soil values, the option boxes of sheet 0 and the
// excretion preview of the other grazing animals.
#include <string>

#include "model/code_tables.h"
#include "model/encoding.h"
#include "model/messages.h"
#include "model/numbers.h"
#include "sheets/rules/sheet_handlers.h"
#include "sheets/window/main_window.h"

namespace tolvane {

namespace {

// Area of one kind of land, added over its five spins, whose names end in H, R, N, L and A.
double Som(TSheetRegels&, TControlModel& m, const char* land) {
    double som = 0;
    for (const char* klasse : {"H", "R", "N", "L", "A"})
        som += TControlModel::Getal(m.Control(std::string("SpeOpp") + land + klasse));
    return som;
}

}  // namespace

// Follows a change in natural (N) or production (P) grassland: totals, the fields that need such
// land, limits, and last the checks. Fields lose their value when their land is gone, so that
// hidden or disabled fields do not keep counting.
void TSheetRegels::SpeOppGrasChange() {
    TControlModel::TBundel bundel(m_);
    const double N = Som(*this, m_, "Natuur"), P = Som(*this, m_, "Graspr"), G = N + P;
    // The labels are written before UpdateOppTotaal, which reads the areas back from them.
    Tekst("LblOppNatuur", FormatFloat("0.00", N));
    Tekst("LblOppGraspr", FormatFloat("0.00", P));
    UpdateOppTotaal();
    for (const char* n : {"SpeDgnWeidBMk", "SpeDgnWeidOMk", "SpeDgnCombiBMk", "SpeDgnCombiOMk", "SpeDgnZstvBMk",
                          "SpeDgnZstvOMk", "SpeDgnWeidBKa", "SpeDgnWeidOKa", "SpeDgnWeidBPi", "SpeDgnWeidOPi"}) {
        // Grazing days need grass of either kind; when both are gone they go to 0 as well.
        Aan(n, N > 0 || P > 0);
        if (G == 0) Tekst(n, "0");
    }
    // Column 4 of the arable page (tags 401..415) depends on production grassland and is limited
    // to its area. Columns 1 to 3 are set in SpeOppBouwChange.
    for (int gewas = 1; gewas <= 15; ++gewas) {
        TControl* s = m_.ZoekOpTag("PnlAkkerbouwBasis", 400 + gewas, TSoortControl::spin);
        if (!s) continue;
        if (P <= 0) m_.ZetTekst(*s, SpinTekst(0, s->decimalen));
        m_.ZetIngeschakeld(*s, P > 0);
        Begrens(s->naam, P, false);
    }
    // Without natural grassland the natural share (column 5) of the laid-in grass is 0. Each row
    // is read again after the change, so that the stored origin follows the cell.
    if (N <= 0) {
        TControl& grid = *v_.VrdVoer(2, 1);
        for (int par = 1; par <= 40 && par < grid.rijen; ++par) {
            m_.ZetCel(grid, 5, par, "0");
            v_.LeesVoerHerkomst(2, 1, par);
        }
        for (const char* n : {"SpeAfvoerVgnHoev", "SpeAfvoerGkn3Hoev", "SpeAfvoerGkn4Hoev"}) Tekst(n, "0");
    }
    SetLayoutBeweiding();
    for (const char* n : {"EdtDmGraasNatuurTonHa", "EdtVmGraasNatuurTonHa", "EdtFracDunNatuurTonHa", "EdtFracDikNatuurTonHa"})
        Zichtbaar(n, P > 0);
    for (int i = 1; i <= 6; ++i) {
        Zichtbaar("SpeBodemN" + std::to_string(i), N > 0);
        Zichtbaar("SpeBodemG" + std::to_string(i), P > 0);
    }
    // Called after the loop, when the visibility of all six fields is settled.
    m_.RoepHandler("SpeBodemN6");
    m_.RoepHandler("SpeBodemG6");
    for (const char* n : {"SpeAfvoerVgnHoev", "SpeAfvoerGkn3Hoev", "SpeAfvoerGkn4Hoev"}) Aan(n, N > 0);
    // Application fields on natural land are emptied, not set to 0, so they show as not filled in.
    if (N <= 0)
        for (const char* n : {"EdtDmGraasNatuurTonHa", "EdtVmGraasNatuurTonHa", "EdtDmStalNatuurTonHa", "EdtVmStalNatuurTonHa",
                              "EdtCompostNatuurTonHa", "EdtFracDunNatuurTonHa", "EdtFracDikNatuurTonHa", "EdtRenuWatNatuurTonHa",
                              "EdtMinConcNatuurTonHa", "EdtDigestNatuurTonHa", "EdtOverigNatuurTonHa", "EdtKmKgNatuur",
                              "EdtNammNatuur", "EdtNnitNatuur", "EdtNureNatuur", "EdtFosfNatuur", "EdtKaliNatuur",
                              "EdtLimeNatuur", "EdtDoloNatuur"})
            Tekst(n, "");
    if (P <= 0)
        for (const char* n : {"EdtCompostGrasTonHa", "EdtMinConcGrasTonHa", "EdtOverigGrasTonHa", "EdtKmKgGras", "EdtNammGras",
                              "EdtNnitGras", "EdtNureGras", "EdtFosfGras", "EdtKaliGras", "EdtLimeGras", "EdtDoloGras"})
            Tekst(n, "");
    // These two come after the emptying, so that they see the fields as they now stand.
    OmToedChange();
    KmToedChange();
    v_.ControleerSheet(9, false);
    v_.ControleerSheet(10, false);
    // Permanent grassland is capped even when empty.
    if (TControl* c = Z("SpeOppBlijGras")) {
        // The lower limit stays and the upper one becomes the total grass area; a larger entry is
        // cut back, so 12 with 10 ha of grass becomes 10.
        m_.ZetGrenzen(*c, c->min, G);
        if (TekstNaarGetal(c->tekst) > G) m_.ZetTekst(*c, SpinTekst(G, c->decimalen));
        THoofdvenster::SetHintControl(m_, *c);
    }
    Begrens("SpeOppRvoNatuur", G, false);
    // Reads SpeOppBlijGras after it was cut back above, so the order matters: with no grass left
    // this field is disabled too.
    Aan("SpeOppZaaiGras", Getal("SpeOppBlijGras") > 0);
    Begrens("SpeOppZaaiGras", G, true);
    Begrens("SpeOppGrasprCon", P, false);
    m_.RoepHandler("SpeOppGrasprCon");
    Zichtbaar("SpeGanzenVraat_Natuur", N > 0);
    Aan("SpeOppKlaver", G > 0);
    // Clover can lie on either kind of grass, so its limit is the sum G, while the goose fields
    // below each follow their own kind.
    Begrens("SpeOppKlaver", G, true);
    Aan("SpePcKlaver", G > 0);
    if (G == 0) Tekst("SpePcKlaver", SpinTekst(0, Z("SpePcKlaver") ? Z("SpePcKlaver")->decimalen : 0));
    Zichtbaar("SpeGanzenOpp_Natuur", N > 0), Aan("SpeGanzenOpp_Natuur", N > 0), Begrens("SpeGanzenOpp_Natuur", N, true);
    Zichtbaar("SpeGanzenOpp_Graspr", P > 0), Aan("SpeGanzenOpp_Graspr", P > 0), Begrens("SpeGanzenOpp_Graspr", P, true);
    // After the enabling and disabling above, since the colours depend on it.
    v_.SetColorSpeDisable();
    v_.ControleerSheet(1, false);
}

// The counterpart of SpeOppGrasChange for maize (M) and arable land (A): totals, crop areas,
// application fields, soil fields and limits follow the two sums.
void TSheetRegels::SpeOppBouwChange() {
    TControlModel::TBundel bundel(m_);
    const double M = Som(*this, m_, "Mais"), A = Som(*this, m_, "Akker");
    Tekst("LblOppMais", FormatFloat("0.00", M));
    Tekst("LblOppAkker", FormatFloat("0.00", A));
    // Sets one crop area, tag 100 * kol + gewas. grens decides whether the field is open, and
    // empties it to 0 if not; limiet is the highest value. They differ where a crop may take more
    // than the land itself.
    auto gewasOpp = [&](int kol, int gewas, double grens, double limiet) {
        TControl* s = m_.ZoekOpTag("PnlAkkerbouwBasis", 100 * kol + gewas, TSoortControl::spin);
        if (!s) return;
        if (grens <= 0) m_.ZetTekst(*s, SpinTekst(0, s->decimalen));
        m_.ZetIngeschakeld(*s, grens > 0);
        Begrens(s->naam, limiet, false);
    };
    for (int gewas = 1; gewas <= 15; ++gewas) {
        gewasOpp(1, gewas, A, A);
        // Vegetables and other crops may follow twice a year.
        gewasOpp(2, gewas, A, gewas >= 13 ? 2 * A : A);
        // With 10 ha arable land, crop 12 can have 10 ha in column 2 and crop 13 can have 20.
        // Column 3 follows the maize area instead.
        gewasOpp(3, gewas, M, M);
    }
    // Crop 16 takes part in column 1 only.
    gewasOpp(1, 16, A, A);
    // Needs the two labels written above, as it reads the areas from there.
    UpdateOppTotaal();
    // Maize fields are emptied here and the arable ones below, each on its own area: losing one
    // kind of land leaves the entries of the other.
    if (M <= 0) {
        for (const char* n : {"EdtDmGraasMaisTonHa", "EdtVmGraasMaisTonHa", "EdtDmStalMaisTonHa", "EdtVmStalMaisTonHa",
                              "EdtCompostMaisTonHa", "EdtFracDunMaisTonHa", "EdtFracDikMaisTonHa", "EdtRenuWatMaisTonHa",
                              "EdtMinConcMaisTonha", "EdtDigestMaisTonHa", "EdtOverigMaisTonHa", "EdtKmKgMais", "EdtNammMais",
                              "EdtNnitMais", "EdtNureMais", "EdtFosfMais", "EdtKaliMais"})
            Tekst(n, "");
        for (const char* n : {"SpeAfvoerSm3Hoev", "SpeAfvoerSm4Hoev"}) Tekst(n, "0");
    }
    if (A <= 0)
        for (const char* n : {"EdtDmGraasAkkerTonHa", "EdtVmGraasAkkerTonHa", "EdtDmStalAkkerTonHa", "EdtVmStalAkkerTonHa",
                              "EdtCompostAkkerTonHa", "EdtFracDunAkkerTonHa", "EdtFracDikAkkerTonHa", "EdtRenuWatAkkerTonHa",
                              "EdtMinConcAkkerTonHa", "EdtDigestAkkerTonHa", "EdtOverigAkkerTonHa", "EdtKmKgAkker", "EdtNammAkker",
                              "EdtNnitAkker", "EdtNureAkker", "EdtFosfAkker", "EdtKaliAkker"})
            Tekst(n, "");
    OmToedChange();
    KmToedChange();
    // Mineral concentrate is present when its box is ticked.
    const TControl* mc = Z("ChkMinConc");
    const bool minConc = mc && mc->vink == TVinkStand::aan;
    // The method fields serve maize and arable land together, so one of the two is enough to open
    // them.
    for (int i = 1; i <= 5; ++i) Aan("SpeMethDmBouw" + std::to_string(i), M > 0 || A > 0);
    for (int i = 1; i <= 4; ++i) Aan("SpeMethMcBouw" + std::to_string(i), (M > 0 || A > 0) && minConc);
    // The fifth concentrate field stays closed, whatever the land or the box says.
    Aan("SpeMethMcBouw5", false);
    for (int i = 1; i <= 6; ++i) {
        Zichtbaar("SpeBodemM" + std::to_string(i), M > 0);
        Zichtbaar("SpeBodemA" + std::to_string(i), A > 0);
    }
    m_.RoepHandler("SpeBodemM6");
    m_.RoepHandler("SpeBodemA6");
    for (const char* n : {"SpeAfvoerSm3Hoev", "SpeAfvoerSm4Hoev"}) Aan(n, M > 0);
    Begrens("SpeOppContinuB", M + A, true);
    // Only what SpeOppContinuB leaves over: with 6 ha maize, 4 ha arable and 7 ha continuous the
    // limit is 3. That field is therefore limited first and read afterwards.
    Begrens("SpeOppWisselB1", M + A - Getal("SpeOppContinuB"), true);
    Aan("SpeOppContinuB", M + A > 0);
    Aan("SpeOppWisselB1", M + A > 0);
    Begrens("SpeOppMaisCon", M, false);
    Begrens("SpeOppAkkerCon", A, false);
    // Comes after both limits, so that the handler meets values that fit the new areas.
    m_.RoepHandler("SpeOppMaisCon");
    v_.SetColorSpeDisable();
    v_.ControleerSheet(1, false);
}

// Works from the four area labels, not the spins, so callers must write these first. With N 2, P
// 28, M 6 and A 4 it shows 40.00 ha, of which 30.00 ha grassland, 75.0 %.
void TSheetRegels::UpdateOppTotaal() {
    const double N = Getal("LblOppNatuur"), P = Getal("LblOppGraspr"), M = Getal("LblOppMais"), A = Getal("LblOppAkker");
    const double G = N + P, T = A + M + G;
    const double aandeel = VeiligDelen(G, T);
    Tekst("LblOppTotaal", ": " + FormatFloat("0.00", T) + " ha");
    Tekst("LblOppBedrT", FormatFloat("0.00", T) + " ha");
    Tekst("LblPcGras", "waarvan " + FormatFloat("0.00", G) + " ha grasland (= " + FormatFloat("0.0", aandeel * 100) + " %)");
}

// Settles, on leaving the land group, which laid-in feed can be home-grown. Feed for which the
// farm has no land is marked as bought, and the arable choice follows the arable area.
void TSheetRegels::GrpGrondExit() {
    TControlModel::TBundel bundel(m_);
    const double N = Getal("LblOppNatuur"), P = Getal("LblOppGraspr"), M = Getal("LblOppMais"), A = Getal("LblOppAkker");
    // Land counts with its second crops: grass sown after maize or arable crops also gives own
    // grass, so P can be 0 while gras is not.
    const double gras = P + Getal("SpeOppMais_VolgG") + Getal("SpeOppAkker_VolgG");
    const double mais = M + Getal("SpeOppGras_VolgM") + Getal("SpeOppAkker_VolgM");
    const double akker = A + Getal("EdtOppGras_VolgA") + Getal("EdtOppMais_VolgA");
    // Ticks column 1 (bought) on every row of a grid and reads the rows back, so that the stored
    // flags agree with the ticks. For group 5 the tick in column 2 goes off as well.
    auto gekocht = [&](int vrd, int groep, bool lezen) {
        TControl& g = *v_.VrdVoer(vrd, groep);
        for (int par = 1; par < g.rijen; ++par) {
            m_.Cel(g, 1, par).vink = TVinkStand::aan;
            if (groep == 5) m_.Cel(g, 2, par).vink = TVinkStand::uit;
            if (lezen || groep == 5) v_.LeesVoerAankoop(vrd, groep, par), v_.LeesBuurtVoer(vrd, groep, par);
        }
        m_.ZetCelSoort(g, 1, 1, TCelSoort::vink);
    };
    // True when there is natural grassland and no other grass: the laid-in grass can then only be
    // natural, so its share becomes 100.
    if (N + gras > 0 && gras == 0) {
        TControl& g = *v_.VrdVoer(2, 1);
        for (int par = 1; par <= 40 && par < g.rijen; ++par) {
            m_.ZetCel(g, 5, par, "100");
            v_.LeesVoerHerkomst(2, 1, par);
        }
    }
    // Group 1 depends on grass, group 2 on maize, groups 3 and 4 on arable land.
    if (gras <= 0 && N <= 0) gekocht(2, 1, true);
    if (mais <= 0) gekocht(2, 2, true);
    if (akker <= 0) gekocht(2, 3, true), gekocht(2, 4, true);
    // Group 5 is bought in all three stocks, whatever land there is.
    for (int vrd = 1; vrd <= 3; ++vrd) gekocht(vrd, 5, true);
    if (akker > 0) {
        for (int groep : {3, 4}) {
            TControl& g = *v_.VrdVoer(2, groep);
            for (int par = 1; par < g.rijen && par <= 60; ++par) {
                const int nr = v_.FVoerProdNr[2][static_cast<std::size_t>(groep)][static_cast<std::size_t>(par)];
                // With arable land a product that can be grown keeps the ticks the user gave it.
                // Other rows, including those without a product, become bought and lose their tick
                // in column 2.
                if (nr > 0 && VoerIsTeelt && VoerIsTeelt(groep, nr)) continue;
                m_.Cel(g, 1, par).vink = TVinkStand::aan;
                m_.Cel(g, 2, par).vink = TVinkStand::uit;
                v_.LeesVoerAankoop(2, groep, par);
                v_.LeesBuurtVoer(2, groep, par);
            }
            m_.ZetCelSoort(g, 1, 1, TCelSoort::vink);
        }
        if (TControl* ja = Z("RbtAkkerbouwJa")) m_.KiesRadio(*ja);
    }
    // Also called without arable land, when the choice itself was left as it stood.
    m_.RoepHandler("RbtAkkerbouwJa");
}

// Fills the regional soil values for the postcode. Nothing is filled in for an invalid postcode,
// when no regional values are loaded, or while ChkPerc_Koolstof is ticked; the check of sheet 0
// runs in each of these cases.
void TSheetRegels::EdtPostcodeChange() {
    TControlModel::TBundel bundel(m_);
    // "1234 ab" becomes "1234AB", with 1234 as its number. The number is taken before the postcode
    // is checked, but used only after that.
    const std::string pc = HoofdLetters(VerwijderSpaties(m_.Control("EdtPostcode").tekst));
    const std::int32_t pc4 = GeheelGetalUitTekst(pc.substr(0, 4));
    const TProgramma prog = v_.Programma();
    TRegioBodem bodem;
    // Also while a plan is loaded: its soil sheet then writes its own sources and shares over
    // these, and its mineral-soil values only where it holds one, so an empty one is the
    // postcode's.
    if ((prog == prog_vum || prog == prog_qf) && !pc.empty() && IsGeldigePostcode(pc) && LaadRegioNormen &&
        LaadRegioNormen(pc4, pc, bodem) && m_.Control("ChkPerc_Koolstof").vink != TVinkStand::aan) {
        const RecNormenPC6_Bod& b = bodem.pc6;
        const single lutum = b.BodemLutum;
        // The C/N ratio depends on the clay content: 16 up to and including 10, and 10 above it.
        const single cn = lutum <= 10 ? 16 : 10;
        for (const char* land : {"N", "G", "M", "A"}) {
            const std::string l = land;
            Tekst("EdtFrMoer" + l, FormatFloat("0.00", b.CorfacMoer));
            Tekst("EdtOrgan" + l + "_Some", FormatFloat("0", b.OrganKust.aandeel));
            Tekst("EdtOrgan" + l + "_Kuik", FormatFloat("0", b.OrganHoog.aandeel));
        }
        for (const char* land : {"Natuur", "Graspr", "Mais", "Akker"}) {
            // The regional source gets the full share and the other 0, so the two together stay
            // 100.
            Tekst(std::string("EdtOrgan") + land + "Reg", "100");
            Tekst(std::string("EdtOrgan") + land + "Prc", "0");
        }
        struct TCat {
            const char *soc, *os, *lut, *cn, *bron;
            bool gras;
        };
        // The names are written out because their endings are not spelled alike (Lut and LUT).
        // bron is the part used to build the share fields; gras chooses between the two carbon
        // values.
        const TCat cats[] = {{"SpeMinerRegNatSOC", "SpeMinerRegNatOS", "SpeMinerRegNatLut", "SpeMinerRegNatCN", "Nat", true},
                             {"SpeMinerRegGconSOC", "SpeMinerRegGconOS", "SpeMinerRegGconLUT", "SpeMinerRegGconCN", "GCon", true},
                             {"SpeMinerRegGWisSOC", "SpeMinerRegGWisOS", "SpeMinerRegGWisLUT", "SpeMinerRegGWisCN", "GWis", true},
                             {"SpeMinerRegBConSOC", "SpeMinerRegBConOS", "SpeMinerRegBConLUT", "SpeMinerRegBConCN", "BCon", false},
                             {"SpeMinerRegBWisSOC", "SpeMinerRegBWisOS", "SpeMinerRegBWisLUT", "SpeMinerRegBWisCN", "BWis", false}};
        for (const TCat& c : cats) {
            // Carbon comes from the four-digit area and differs for grass and arable land; the
            // clay content comes from the full postcode and is the same for the five categories.
            const single soc = c.gras ? bodem.pc4.BodemSOC_G : bodem.pc4.BodemSOC_B;
            auto spin = [&](const char* naam, double w) {
                if (TControl* s = Z(naam)) m_.ZetTekst(*s, SpinTekst(w, s->decimalen));
            };
            spin(c.soc, soc);
            // Organic matter from carbon, taken as 54 % carbon: 2.7 becomes 5.0.
            spin(c.os, soc * (1 / 0.54));
            spin(c.lut, lutum);
            spin(c.cn, cn);
            const std::string bron = c.bron;
            for (int i = 1; i <= 3; ++i) {
                Tekst("EdtMiner" + bron + "Reg" + std::to_string(i), "100");
                Tekst("EdtMiner" + bron + "Mon" + std::to_string(i), "0");
            }
            Tekst("EdtMiner" + bron + "Hand", "0");
        }
        const char* hydro[] = {"EdtOrganK_grond_dom", "EdtOrganK_grond_dek", "EdtOrganK_profiel_dom", "EdtOrganK_profiel_dek",
                               "EdtOrganK_arche_dom", "EdtOrganK_arche_dek", "EdtOrganK_slootafs", "EdtOrganK_maaiveld",
                               "EdtOrganK_zompeil", "EdtOrganK_winpeil", "EdtOrganK_maatreg", "EdtOrganK_drainondw",
                               "EdtOrganK_draindruk", "EdtOrganK_co2", "EdtOrganH_grond_dom", "EdtOrganH_grond_dek",
                               "EdtOrganH_ontwat_dom", "EdtOrganH_ontwat_dek", "EdtOrganH_co2"};
        // Emptied first, because the blocks below write only for a soil that occurs here.
        // Otherwise values of the previous postcode would remain.
        for (const char* n : hydro) Tekst(n, "");
        const RecNormen_Kust& k = b.OrganKust;
        // Without a share of this soil its fields stay empty; the same goes for the second soil
        // type below.
        if (k.aandeel > 0) {
            Tekst("EdtOrganK_grond_dom", k.grond_dom);
            Tekst("EdtOrganK_profiel_dom", k.profi_dom);
            Tekst("EdtOrganK_arche_dom", k.arche_dom);
            Tekst("EdtOrganK_grond_dek", FormatFloat("0", k.grond_dek));
            Tekst("EdtOrganK_profiel_dek", FormatFloat("0", k.profi_dek));
            Tekst("EdtOrganK_arche_dek", FormatFloat("0", k.arche_dek));
            Tekst("EdtOrganK_co2", FormatFloat("0", k.co2));
            Tekst("EdtOrganK_slootafs", FormatFloat("0.00", k.slootafst));
            Tekst("EdtOrganK_maaiveld", FormatFloat("0.00", k.maaiveld));
            Tekst("EdtOrganK_zompeil", FormatFloat("0.00", k.zompeil));
            Tekst("EdtOrganK_winpeil", FormatFloat("0.00", k.winpeil));
            Tekst("EdtOrganK_maatreg", FormatFloat("0.00", k.maatregel));
            Tekst("EdtOrganK_drainondw", FormatFloat("0.00", k.drainondw));
            Tekst("EdtOrganK_draindruk", FormatFloat("0.00", k.draindruk));
        }
        const RecNormen_Hoog& h = b.OrganHoog;
        if (h.aandeel > 0) {
            Tekst("EdtOrganH_grond_dom", h.grond_dom);
            Tekst("EdtOrganH_ontwat_dom", h.ontw_dom);
            Tekst("EdtOrganH_grond_dek", FormatFloat("0", h.grond_dek));
            Tekst("EdtOrganH_ontwat_dek", FormatFloat("0", h.ontw_dek));
            Tekst("EdtOrganH_co2", FormatFloat("0", h.co2));
        }
    }
    v_.ControleerSheet(0, false);
}

// --- Option boxes --------------------------------------------------------------------------------

void TSheetRegels::ChkBioBedrijfClick() { UpdateForfaits(); }

// With the box ticked nothing changes here. Unticking brings back the regional values, which
// EdtPostcodeChange fills in only while the box is off.
void TSheetRegels::ChkPerc_KoolstofClick() {
    if (m_.Control("ChkPerc_Koolstof").vink == TVinkStand::aan) return;
    EdtPostcodeChange();
    // The organic-soil and mineral-soil values are the regional ones; only the pilot edits them.
    const bool pilot = v_.Release() == vum_pilot;
    for (std::size_t i = 0; i < m_.Aantal(); ++i) {
        TControl& c = m_.Op(static_cast<int>(i));
        // rfind with position 0 tests whether the name begins with the prefix.
        if (c.soort == TSoortControl::spin && (c.naam.rfind("SpeMinerReg", 0) == 0 || c.naam.rfind("SpeMinerMon", 0) == 0))
            m_.ZetIngeschakeld(c, pilot);
    }
    // Takes the direct children of the two panels; spins nested deeper are not reached here.
    for (const char* paneel : {"PnlOrganisch", "PnlMineraal"})
        if (TControl* p = Z(paneel))
            for (int k : p->kinderen)
                if (m_.Op(k).soort == TSoortControl::spin) m_.ZetIngeschakeld(m_.Op(k), pilot);
}

void TSheetRegels::ChkPerc_VruchtwClick() {
    // The two panels exclude each other: exactly one is made visible.
    const bool perceel = m_.Control("ChkPerc_Vruchtw").vink == TVinkStand::aan;
    Zichtbaar("PnlTeeltKoto1", perceel);
    Zichtbaar("PnlTeeltKoto0", !perceel);
}

void TSheetRegels::ChkPilot_PensfermClick() {
    // The internal release shows these parts whatever the box says.
    const bool toon = v_.Release() == vum_intern || m_.Control("ChkPilot_Pensferm").vink == TVinkStand::aan;
    Zichtbaar("SttPens", toon);
    Zichtbaar("PnlPens", toon);
}

void TSheetRegels::ChkScreenenClick() {
    if (m_.Control("ChkScreenen").vink == TVinkStand::aan) {
        // The screening is a callback that may not be set; ticking the box then does nothing here.
        if (UitvoerenScreening) UitvoerenScreening();
        return;
    }
    // Unticking only hides the outcome of the screening; nothing is calculated again.
    for (const char* n : {"ImgScreenRed", "ImgScreenGre", "SttScreening", "BtnScreening"}) Zichtbaar(n, false);
}

// --- Excretion preview of the other grazing animals ---------------------------------------------

void TSheetRegels::VulExcretieGraasdieren() {
    // Calculates the excretion per animal and per row for the 17 kinds of animals, and the two
    // totals. Calculation and display are separate loops, with index 0 of the arrays unused.
    TControlModel::TBundel bundel(m_);
    const bool bio = m_.Control("ChkBioBedrijf").vink == TVinkStand::aan;
    single somN = 0, somP = 0;
    single normN[18] = {}, normP[18] = {}, totN[18] = {}, totP[18] = {};
    auto waarde = [&](int tag) {
        TControl* s = m_.ZoekOpTag("PnlGraasdieren", tag, TSoortControl::spin);
        // A missing field counts as 0, so its row adds nothing.
        return s ? TekstNaarGetal(s->tekst) : 0.0f;
    };
    for (int r = 1; r <= 17; ++r) {
        const RecNormenOvGraas* n = OvGraasNorm ? OvGraasNorm(r) : nullptr;
        // From a percentage to the share of dm; the rest counts as vm.
        const single s = waarde(500 + r) / 100;
        if (n) {
            const RecNormenOvgForf& dm = bio ? n->BioDm_Forf : n->GbDm_Forf;
            const RecNormenOvgForf& vm = bio ? n->BioVm_Forf : n->GbVm_Forf;
            // Weighted mean of the two norms: a share of 0.75 with 10 for dm and 12 for vm gives
            // 7.5 + 3 = 10.5, and 20 animals then give 210. Without a norm the row stays 0.
            normN[r] = s * dm.Excr1_Netto + (1 - s) * vm.Excr1_Netto;
            normP[r] = s * dm.Excr2_Netto + (1 - s) * vm.Excr2_Netto;
        }
        const single dieren = waarde(100 + r);
        totN[r] = dieren * normN[r];
        totP[r] = dieren * normP[r];
        // Adds the unrounded values, so the total can differ slightly from the sum of the rows as
        // shown.
        somN += totN[r];
        somP += totP[r];
    }
    for (int r = 1; r <= 17; ++r) {
        auto zet = [&](int tag, const char* patroon, single w) {
            // The labels reuse tags that the spins also have, such as 101; the kind of control
            // keeps input and output apart.
            if (TControl* l = m_.ZoekOpTag("PnlGraasdieren", tag, TSoortControl::label)) m_.ZetTekst(*l, FormatFloat(patroon, w));
        };
        zet(100 + r, "0.0", normN[r]);
        zet(200 + r, "0.0", normP[r]);
        zet(300 + r, "0", totN[r]);
        zet(400 + r, "0", totP[r]);
    }
    Tekst("LblExcrOvGraas1", FormatFloat("0", somN));
    Tekst("LblExcrOvGraas2", FormatFloat("0", somP));
}

}  // namespace tolvane

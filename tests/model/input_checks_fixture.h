/*
 * Builds a farm-year that the input checks accept, so that a test can spoil one thing and read
 * which finding follows. Before each test the fixture fills the screen input `si` with a dairy
 * farm; a test may extend it to the full cycle and then change fields. Bevindingen derives the
 * calculation input `ri` from `si`, lets the test adjust `ri`, and gives both to the checks.
 * Changes to `si` must therefore come before that call, and changes to `ri` go in through its
 * argument.
 */
#pragma once
// A farm-year for the input checks: a screen input that passes every check, and the
// calculation input taken from it the way the conversion takes the fields the checks read.

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <string>

#include "model/calc_input.h"
#include "model/input_checks.h"
#include "model/messages.h"
#include "model/numbers.h"
#include "model/process_state.h"
#include "model/screen_input.h"
#include "shipped_norms.h"

namespace tolvane::test {

// Stands in for the conversion of the screen input: the header, the herd, milk, stalls, areas,
// grazing, land, soil, fertiliser, parlour and energy fields, taken over as the conversion takes
// them. Fields that the conversion computes (bedding totals, manure per hectare) are set by the
// tests themselves.
inline void ZoalsConversie(const TSchermInvoer& si, TRekenInvoer& ri, const TNormen& normen) {
    // The reset comes first because several blocks below are conditional: a field they skip must
    // hold its reset value and not that of an earlier conversion.
    ri.NulStellingRekenInvoer();
    // A borrowed pointer: `normen` has to outlive `ri`.
    ri.ObjNorm = &normen;
    ri.Programma = si.Programma;
    ri.Release = si.Release;
    ri.IsJaarPrognose = si.IsJaarPrognose;
    ri.Jaartal = si.Jaartal;
    ri.jnRekenKringloop = si.IsBestKringloop;
    ri.jnRekenMarvic = si.Release == qf_standaard || si.Release == qf_navigator;
    ri.jnRekenIntern = ri.jnRekenKringloop && si.IsVersieIntern;
    ri.LandCode = "NL";
    // Type 2 alone gives JV; any other number is treated as MK.
    ri.TypeZUZ = si.TypeBedrijfNr == 2 ? "JV" : "MK";
    ri.Postcode = si.Postcode;
    // "1234ab" becomes "1234AB". The cast to unsigned char is needed because std::toupper is
    // undefined for negative values.
    for (char& c : ri.Postcode) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // The day number counts just for a navigator release that is not a year prognosis. Otherwise
    // it is 365, for the leap year 2024 too.
    ri.Dagnummer = si.Release == qf_navigator && !si.IsJaarPrognose ? si.Dagnummer : 365;

    ri.nKoe = si.nKoe, ri.nPink = si.nPink, ri.nKalf = si.nKalf;
    const bool jv = ri.TypeZUZ == "JV";
    ri.LftJvAan = jv ? si.LftJvAan : 0;
    // Outside JV the ages are fixed at 0 and 24, whatever the screen input holds.
    ri.LftJvAfv = jv ? si.LftJvAfv : 24;
    // For JV the milk fields are passed over and keep their reset values.
    if (!jv) {
        ri.Melk_LevFabriek = si.Melk_LevFabriek, ri.Melk_ZelfZuivel = si.Melk_ZelfZuivel;
        ri.Melk_Voeren = si.Melk_Voeren, ri.Melk_Overig = si.Melk_Overig;
    }
    ri.Stallen = si.Stallen;
    ri.PcDrijfMk = si.PcDrijfMk, ri.PcDrijfPi = si.PcDrijfPi, ri.PcDrijfKa = si.PcDrijfKa;

    ri.OppNatuurH = si.OppNatuurH, ri.OppNatuurR = si.OppNatuurR, ri.OppNatuurN = si.OppNatuurN;
    ri.OppNatuurL = si.OppNatuurL, ri.OppNatuurA = si.OppNatuurA;
    ri.OppGrasprH = si.OppGrasprH, ri.OppGrasprR = si.OppGrasprR, ri.OppGrasprN = si.OppGrasprN;
    ri.OppGrasprL = si.OppGrasprL, ri.OppGrasprA = si.OppGrasprA;
    ri.OppMaisH = si.OppMaisH, ri.OppMaisR = si.OppMaisR, ri.OppMaisN = si.OppMaisN;
    ri.OppMaisL = si.OppMaisL, ri.OppMaisA = si.OppMaisA;
    ri.OppAkkerH = si.OppAkkerH, ri.OppAkkerR = si.OppAkkerR, ri.OppAkkerN = si.OppAkkerN;
    ri.OppAkkerL = si.OppAkkerL, ri.OppAkkerA = si.OppAkkerA;
    ri.PcBodemNatuur = si.PcBodemNatuur, ri.PcBodemGraspr = si.PcBodemGraspr;
    ri.PcBodemMais = si.PcBodemMais, ri.PcBodemAkker = si.PcBodemAkker;
    ri.Organ_Natuur = si.Organ_Natuur, ri.Organ_Graspr = si.Organ_Graspr;
    ri.Organ_Mais = si.Organ_Mais, ri.Organ_Akker = si.Organ_Akker, ri.Organ_Hydro = si.Organ_Hydro;
    ri.Miner_Natuur = si.Miner_Natuur, ri.Miner_GrasCon = si.Miner_GrasCon, ri.Miner_GrasWis = si.Miner_GrasWis;
    ri.Miner_BouwCon = si.Miner_BouwCon, ri.Miner_BouwWis = si.Miner_BouwWis;

    // Grazing is taken over with grassland, or with more than 1000 in Aanvoer_Vg.Hoev; exactly
    // 1000 is not enough. The question about grassland is put to `ri`, so the areas must have been
    // copied before this point.
    if (ri.OppGras() > 0 || si.Aanvoer_Vg.Hoev > 1000) {
        ri.WeidMk_B = si.WeidMk_B, ri.WeidMk_O = si.WeidMk_O, ri.ZstvMk_B = si.ZstvMk_B, ri.ZstvMk_O = si.ZstvMk_O;
        ri.CombiMk_B = si.CombiMk_B, ri.CombiMk_O = si.CombiMk_O, ri.WeidPi_B = si.WeidPi_B;
        ri.WeidPi_O = si.WeidPi_O, ri.WeidKa_B = si.WeidKa_B, ri.WeidKa_O = si.WeidKa_O;
        ri.WeidOvg_Vgn = si.WeidOvg_Vgn;
    }
    ri.OvGraas = si.OvGraas;
    ri.Akkerbouw = si.Akkerbouw;
    ri.Volggewas = si.VolgGewas;
    ri.Ganzen_Natuur = si.Ganzen_Natuur, ri.Ganzen_Graspr = si.Ganzen_Graspr;
    ri.OppBlijGras = si.OppBlijGras, ri.OppRvoNatuur = si.OppRvoNatuur;
    ri.Teeltw_Graspr = si.Teeltw_Graspr, ri.Teeltw_Mais = si.Teeltw_Mais, ri.Teeltw_Akker = si.Teeltw_Akker;
    ri.OppKlaver = si.OppKlaver;
    ri.GebrRuimte_Dm1 = si.GebrRuimte_Dm1, ri.GebrRuimte_Tot1 = si.GebrRuimte_Tot1;
    ri.GebrRuimte_Tot2 = si.GebrRuimte_Tot2;
    // Without a positive tonnage the whole record stays at its reset value, its other fields
    // included.
    if (si.DmGraasAfv.Ton > 0) ri.DmGraasAfv = si.DmGraasAfv;
    ri.MestVergisting_Bed = si.MestVergisting_Bed, ri.MestVergisting_Ext = si.MestVergisting_Ext;
    if (ri.jnRekenKringloop || ri.jnRekenMarvic) ri.Km.Init(si);

    ri.Melkstallen = si.Melkstallen;
    // Must follow the copy of Melkstallen, which would otherwise overwrite these two values.
    if (jv) ri.Melkstallen[1].PcAandeel = 100, ri.Melkstallen[1].EnergieBronNr = 1;
    ri.EneProdEleAanw = si.EneProdEleAanw, ri.EneProdEleBedr = si.EneProdEleBedr;
    ri.EneProdEleTerug = si.EneProdEleTerug, ri.EneProdEleHerk = si.EneProdEleHerk;
    ri.EneProdGasAanw = si.EneProdGasAanw, ri.EneProdGasBedr = si.EneProdGasBedr;
    ri.EneProdGasTerug = si.EneProdGasTerug;
    ri.jnEneAanw_Elek = si.jnEneAanw_Elek, ri.jnEneAanw_Gas = si.jnEneAanw_Gas;
    ri.jnEneAanw_Prop = si.jnEneAanw_Prop, ri.jnEneAanw_Olie = si.jnEneAanw_Olie;
    ri.jnEneRegis_Elek = si.jnEneRegis_Elek, ri.jnEneRegis_Gas = si.jnEneRegis_Gas;
    ri.jnEneRegis_Prop = si.jnEneRegis_Prop, ri.jnEneRegis_Olie = si.jnEneRegis_Olie;
    ri.EneVerbruikRegis = si.EneVerbruikRegis;
}

class InvoerControle : public ::testing::Test {
protected:
    void SetUp() override {
        // The decimal sign is shared by the whole process: it is saved before the fixture sets its
        // own, and TearDown puts it back for tests that follow.
        oudTeken = Decimaalteken();
        ZetDecimaalteken('.');
        Melkveebedrijf();
    }
    void TearDown() override {
        // Undoes what a test may have set for messages, so that mode, window and collected list
        // don't leak into the next test.
        ZetModus(modus_interactief);
        ZetMeldingVenster(nullptr);
        GeefMeldingenlijstVrij();
        ZetDecimaalteken(oudTeken);
    }

    // A dairy farm of 2024 on 40 ha of grassland that passes every check outside the full cycle.
    void Melkveebedrijf() {
        // Starts from the initial state, so calling this again discards whatever a test had
        // changed in `si`.
        InitSchermInvoer(si);
        si.Jaartal = 2024;
        si.TypeBedrijfNr = 1;
        si.Veehouder = "J. de Vries";
        si.Adres = "Dorpsstraat 1";
        si.Woonplaats = "Ergens";
        si.Postcode = "1234ab";
        si.nKoe = 100, si.nPink = 30, si.nKalf = 30;
        si.Melk_LevFabriek = RecMelk{900000, 4.4f, 3.5f, 1.0f, 20};
        si.Melk_Voeren = RecMelk{5000, 4.4f, 3.5f, 1.0f, 20};
        si.Melk_Overig = RecMelk{1000, 4.4f, 3.5f, 1.0f, 20};
        // The stall repeats the herd's 100, 30 and 30. Changing a number of animals in one place
        // makes the two disagree.
        si.Stallen[1] = RecStal{"HA1_100", "", 100, 30, 30, false};
        si.PcDrijfMk = 100;
        si.OppGrasprA = 40;
        si.PcBodemGraspr[4] = 100;
        // Over the 40 ha above these come to 170, 225 and 90 per hectare; a test that changes the
        // area shifts those ratios.
        si.GebrRuimte_Dm1 = 6800, si.GebrRuimte_Tot1 = 9000, si.GebrRuimte_Tot2 = 3600;
    }

    // The same farm in the full-cycle edition, with 5 ha of fodder beet on arable land, grazing
    // animals' manure in stock, mineral soils with complete data sources, one milking parlour.
    void Kringloopbedrijf() {
        // Adds to the farm from Melkveebedrijf without initialising, so that one must have run
        // first, as it has after SetUp.
        si.IsBestKringloop = true;
        si.IsVersieKring = true;
        // The 5 ha stands in three places, here and twice in the crop record, and has to be
        // changed in all three to stay consistent.
        si.OppAkkerA = 5;
        si.PcBodemAkker[4] = 100;
        si.Akkerbouw.Gewassen[4].Opp_AkkH = 5;
        si.Akkerbouw.Gewassen[4].Opp_Akker = 5;
        const RecBodemMiner bron{3.5f, 2.0f, 5.0f, 12.0f, 0, 0, 0, 0, 100, 100, 100, 0, 0, 0, 0};
        // One record serves all five soil uses, so a test can spoil a single one and leave the
        // other four complete.
        si.Miner_Natuur = si.Miner_GrasCon = si.Miner_GrasWis = si.Miner_BouwCon = si.Miner_BouwWis = bron;
        si.DmGraasVrd_Begin = RecMestVrd{800, 4.2f, 1.5f};
        si.DmGraasVrd_Eind = RecMestVrd{900, 4.1f, 1.5f};
        si.PcMethodeDmGras[2] = 100;
        si.Melkstallen[1].jnAanwezig = true;
        si.Melkstallen[1].PcAandeel = 100;
        si.Melkstallen[1].nMelkstellen = 16;
        si.Melkstallen[1].EnergieBronNr = 1;
        si.jnEneAanw_Elek = true;
    }

    // The findings after the conversion; `daarna` changes the calculation input first.
    std::string Bevindingen(const std::function<void(TRekenInvoer&)>& daarna = {}) {
        Omzetten();
        if (daarna) daarna(ri);
        return BevindingenInvoer(si, ri, GeleverdeNormen());
    }
    void Omzetten() { ZoalsConversie(si, ri, GeleverdeNormen()); }

    // The pointers are declared before the references bound to them, because members are
    // initialised in order of declaration.
    std::unique_ptr<TSchermInvoer> siPtr = std::make_unique<TSchermInvoer>();
    TSchermInvoer& si = *siPtr;
    std::unique_ptr<TRekenInvoer> riPtr = std::make_unique<TRekenInvoer>();
    TRekenInvoer& ri = *riPtr;
    char oudTeken = '.';
};

}  // namespace tolvane::test

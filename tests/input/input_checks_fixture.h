#pragma once
// A farm-year for the input checks: a screen input that passes every check, and the
// calculation input the conversion makes of it.

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <string>

#include "input/calc_input.h"
#include "input/convert.h"
#include "input/input_checks.h"
#include "model/messages.h"
#include "model/numbers.h"
#include "model/process_state.h"
#include "model/screen_input.h"
#include "shipped_norms.h"

namespace tolvane::test {

class InvoerControle : public ::testing::Test {
protected:
    void SetUp() override {
        oudTeken = Decimaalteken();
        ZetDecimaalteken('.');
        Melkveebedrijf();
    }
    void TearDown() override {
        ZetModus(modus_interactief);
        ZetMeldingVenster(nullptr);
        GeefMeldingenlijstVrij();
        ZetDecimaalteken(oudTeken);
    }

    // A dairy farm of 2024 on 40 ha of grassland that passes every check outside the full cycle.
    void Melkveebedrijf() {
        InitSchermInvoer(si);
        si.Jaartal = 2024;
        si.TypeBedrijfNr = 1;
        si.VeerasNr = 1;
        si.Veehouder = "J. de Vries";
        si.Adres = "Dorpsstraat 1";
        si.Woonplaats = "Ergens";
        si.Postcode = "1234ab";
        si.nKoe = 100, si.nPink = 30, si.nKalf = 30;
        si.Melk_LevFabriek = RecMelk{900000, 4.4f, 3.5f, 95, 20};
        si.Melk_Voeren = RecMelk{5000, 4.4f, 3.5f, 95, 20};
        si.Melk_Overig = RecMelk{1000, 4.4f, 3.5f, 95, 20};
        si.Stallen[1] = RecStal{"HA1_100", "", 100, 30, 30, false};
        si.PcDrijfMk = 100;
        si.OppGrasprA = 40;
        si.PcBodemGraspr[4] = 100;
        si.GebrRuimte_Dm1 = 6800, si.GebrRuimte_Tot1 = 9000, si.GebrRuimte_Tot2 = 3600;
    }

    // The same farm in the full-cycle edition, with 5 ha of fodder beet on arable land, grazing
    // animals' manure in stock, mineral soils with complete data sources, one milking parlour.
    void Kringloopbedrijf() {
        si.IsBestKringloop = true;
        si.IsVersieKring = true;
        si.OppAkkerA = 5;
        si.PcBodemAkker[4] = 100;
        si.Akkerbouw.Gewassen[4].Opp_AkkH = 5;
        si.Akkerbouw.Gewassen[4].Opp_Akker = 5;
        const RecBodemMiner bron{3.5f, 2.0f, 5.0f, 12.0f, 0, 0, 0, 0, 100, 100, 100, 0, 0, 0, 0};
        si.Miner_Natuur = si.Miner_GrasCon = si.Miner_GrasWis = si.Miner_BouwCon = si.Miner_BouwWis = bron;
        si.DmGraasVrd_Begin = RecMestVrd{800, 4.2f, 1.5f};
        si.DmGraasVrd_Eind = RecMestVrd{900, 4.1f, 1.5f};
        si.PcMethodeDmGras[2] = 100;
        si.Melkstallen[1].jnAanwezig = true;
        si.Melkstallen[1].PcAandeel = 100;
        si.Melkstallen[1].MelkSysteemNr = 2;  // a herringbone parlour, milked twice a day
        si.Melkstallen[1].nMelkstellen = 16;
        si.Melkstallen[1].nMelkmalenNr = 1;
        si.Melkstallen[1].ReinAfvoerNr = 1;
        si.Melkstallen[1].EnergieBronNr = 1;
        si.jnEneAanw_Elek = true;
    }

    // The findings after the conversion; `daarna` changes the calculation input first.
    std::string Bevindingen(const std::function<void(TRekenInvoer&)>& daarna = {}) {
        Omzetten();
        if (daarna) daarna(ri);
        return BevindingenInvoer(si, ri, GeleverdeNormen());
    }
    void Omzetten() { VulRekenObject(si, *riPtr, ConversieNormen()); }
    // The conversion loads each plan's regional records into its store: one of these tests' own.
    static TNormen& ConversieNormen() {
        static const std::unique_ptr<TNormen> normen = NieuweGeleverdeNormen();
        return *normen;
    }

    std::unique_ptr<TSchermInvoer> siPtr = std::make_unique<TSchermInvoer>();
    TSchermInvoer& si = *siPtr;
    std::unique_ptr<TRekenInvoer> riPtr = std::make_unique<TRekenInvoer>();
    TRekenInvoer& ri = *riPtr;
    char oudTeken = '.';
};

}  // namespace tolvane::test

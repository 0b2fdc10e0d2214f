// The sheets' design limits and the state of an empty farm-year: what clearing the window writes.
#include <chrono>
#include <algorithm>
#include <string>
#include <string_view>

#include "model/error.h"
#include "model/numbers.h"
#include "model/process_state.h"
#include "sheets/window/main_window.h"

namespace tolvane {

namespace {

// Spin edits by name (separated by blanks) with their minimum, maximum and decimals.
struct TGrens {
    const char* namen;
    double min, max;
    int decimalen;
};

constexpr TGrens grenzen[] = {
    {"SpeJaartal", 2015, 2026, 0},
    {"SpenKoe SpenPink SpenKalf", 0, 5000, 1},
    {"SpenKoeAan SpenKoeLev SpenKoeDood SpenPinkAan SpenPinkLev SpenPinkDood SpenKalfAan SpenKalfLev SpenKalfDood "
     "SpenNukaAan SpenNukaLev SpenNukaDood",
     0, 5000, 0},
    {"SpeLftKoeAan SpeLftKoeAfv", 24, 500, 1},
    {"SpeLftPinkAan", 12, 30, 1},
    {"SpeLftPinkAfv", 12, 50, 1},
    {"SpeLftKalfAan SpeLftKalfAfv", 0.5, 12, 1},
    {"SpeLftJvAan", 0, 20, 1},
    {"SpeLftJvAfv", 4, 28, 1},
    {"SpeMelk1 SpeMelk2 SpeMelk3 SpeMelk4", 0, 15000000, 0},
    {"SpeVet1", 2, 8, 2},
    {"SpeVet2", 0, 8, 2},
    {"SpeEiwit1", 2, 6, 2},
    {"SpeEiwit2", 0, 6, 2},
    {"SpeFosfor1 SpeFosfor2", 75, 125, 0},
    {"SpeUreum1", 10, 80, 0},
    {"SpeUreum2", 0, 80, 0},
    {"SpeDrijfMk SpeDrijfPi SpeDrijfKa", 0, 100, 0},
    {"SpeDgnWeidBMk SpeDgnWeidOMk SpeDgnCombiBMk SpeDgnCombiOMk SpeDgnZstvBMk SpeDgnZstvOMk SpeDgnWeidBPi "
     "SpeDgnWeidOPi SpeDgnWeidBKa SpeDgnWeidOKa",
     0, 365, 0},
    {"SpeUurWeidBMk", 2, 10, 1},
    {"SpeUurWeidOMk", 10, 20, 1},
    {"SpeUurCombiBMk SpeUurCombiOMk", 2, 10, 1},
    {"SpeUurWeidBPi SpeUurWeidBKa", 1, 23, 1},
    {"SpeUurWeidOPi SpeUurWeidOKa", 24, 24, 1},
    {"SpeVgnWeidBMk SpeVgnWeidOMk SpeVgnCombiBMk SpeVgnCombiOMk SpeVgnZstvBMk SpeVgnZstvOMk SpeVgnWeidBPi "
     "SpeVgnWeidOPi SpeVgnWeidBKa SpeVgnWeidOKa SpeVgnWeidOvg",
     0, 100, 0},
    {"SpeOppNatuurH SpeOppNatuurR SpeOppNatuurN SpeOppNatuurL SpeOppNatuurA SpeOppGrasprH SpeOppGrasprR "
     "SpeOppGrasprN SpeOppGrasprL SpeOppGrasprA SpeOppMaisH SpeOppMaisR SpeOppMaisN SpeOppMaisL SpeOppMaisA "
     "SpeOppAkkerH SpeOppAkkerR SpeOppAkkerN SpeOppAkkerL SpeOppAkkerA",
     0, 1000, 2},
    {"SpeGebrNormDm1 SpeGebrNormTot1 SpeGebrNormTot2 SpeFosfRecht", 0, 1000000, 0},
    {"SpeIntensiefStalBal0 SpeIntensiefStalBal1 SpeIntensiefStalBal2", 0, 1000000, 0},
    {"SpeBodemN1 SpeBodemN2 SpeBodemN3 SpeBodemN4 SpeBodemN5 SpeBodemN6 SpeBodemG1 SpeBodemG2 SpeBodemG3 "
     "SpeBodemG4 SpeBodemG5 SpeBodemG6 SpeBodemM1 SpeBodemM2 SpeBodemM3 SpeBodemM4 SpeBodemM5 SpeBodemM6 "
     "SpeBodemA1 SpeBodemA2 SpeBodemA3 SpeBodemA4 SpeBodemA5 SpeBodemA6 SpeGraspr_Grasfase SpeMais_Grasfase "
     "SpeAkker_Grasfase",
     0, 100, 0},
    {"SpeOppBlijGras SpeOppRvoNatuur SpeOppZaaiGras SpeOppContinuB SpeOppWisselB1 SpeOppGrasprCon SpeOppMaisCon "
     "SpeOppAkkerCon SpeOppGrasprWis1 SpeOppMaisWis1 SpeOppAkkerWis1 SpeOppAkker_Vang0 SpeOppAkker_Vang1 "
     "SpeOppMais_Vang0 SpeOppMais_Vang1 SpeOppAkker_VolgG SpeOppAkker_VolgM SpeOppMais_VolgG SpeOppGras_VolgM",
     0, 1000, 2},
    {"SpeOppKlaver SpeGanzenOpp_Natuur SpeGanzenOpp_Graspr", 0, 1000, 2},
    {"SpePcKlaver", 0, 50, 1},
    {"SpeGanzenVraat_Natuur SpeGanzenVraat_Graspr", 0, 1000000, 0},
    {"SpeMinerRegNatOS SpeMinerRegNatSOC SpeMinerRegNatLut SpeMinerRegGconOS SpeMinerRegGconSOC SpeMinerRegGconLUT "
     "SpeMinerRegGWisOS SpeMinerRegGWisSOC SpeMinerRegGWisLUT SpeMinerRegBConOS SpeMinerRegBConSOC "
     "SpeMinerRegBConLUT SpeMinerRegBWisOS SpeMinerRegBWisSOC SpeMinerRegBWisLUT SpeMinerMonNatOS SpeMinerMonNatSOC "
     "SpeMinerMonNatLut SpeMinerMonGconOS SpeMinerMonGconSOC SpeMinerMonGconLUT SpeMinerMonGWisOS SpeMinerMonGWisSOC "
     "SpeMinerMonGWisLUT SpeMinerMonBConOS SpeMinerMonBConSOC SpeMinerMonBConLUT SpeMinerMonBWisOS "
     "SpeMinerMonBWisSOC SpeMinerMonBWisLUT",
     0, 100, 2},
    {"SpeMinerRegNatCN SpeMinerRegGconCN SpeMinerRegGWisCN SpeMinerRegBConCN SpeMinerRegBWisCN SpeMinerMonNatCN "
     "SpeMinerMonGconCN SpeMinerMonGWisCN SpeMinerMonBConCN SpeMinerMonBWisCN",
     0, 100, 1},
    {"SpeAanvoerVgHoev SpeAfvoerVgnHoev SpeAfvoerVgpHoev SpeAfvoerGkn3Hoev SpeAfvoerGkn4Hoev SpeAfvoerGkp3Hoev "
     "SpeAfvoerGkp4Hoev SpeAfvoerSm3Hoev SpeAfvoerSm4Hoev SpeAkker_VolgG_H SpeAkker_VolgM_H SpeGras_VolgA_H "
     "SpeGras_VolgM_H SpeMais_VolgA_H SpeMais_VolgG_H",
     0, 1000000, 0},
    {"SpeAfvoerGkn3Vem SpeAfvoerGkn4Vem SpeAfvoerGkp3Vem SpeAfvoerGkp4Vem SpeAfvoerSm3Vem SpeAfvoerSm4Vem "
     "SpeAkker_VolgG_V SpeAkker_VolgM_V SpeGras_VolgA_V SpeGras_VolgM_V SpeMais_VolgA_V SpeMais_VolgG_V",
     0, 1500, 0},
    {"SpeAfvoerGkn3N SpeAfvoerGkn4N SpeAfvoerGkp3N SpeAfvoerGkp4N SpeAkker_VolgG_N SpeAkker_VolgM_N SpeGras_VolgA_N "
     "SpeGras_VolgM_N SpeMais_VolgA_N SpeMais_VolgG_N",
     0, 500, 2},
    {"SpeAfvoerSm3N SpeAfvoerSm4N", 0, 100, 2},
    {"SpeAfvoerGkn3P SpeAfvoerGkn4P SpeAfvoerGkp3P SpeAfvoerGkp4P SpeAfvoerSm3P SpeAfvoerSm4P SpeAkker_VolgG_P "
     "SpeAkker_VolgM_P SpeGras_VolgA_P SpeGras_VolgM_P SpeMais_VolgA_P SpeMais_VolgG_P",
     0, 100, 2},
    {"SpeVergistBedrijf_Hoev SpeVergistExtern_Hoev SpeSubstraat_Aan0 SpeSubstraat_Aan1 SpeSubstraat_Aan2 "
     "SpeSubstraat_Afv0 SpeSubstraat_Afv1 SpeSubstraat_Afv2 SpeSubstraat_VrdB0 SpeSubstraat_VrdB1 "
     "SpeSubstraat_VrdB2 SpeSubstraat_VrdE0 SpeSubstraat_VrdE1 SpeSubstraat_VrdE2",
     0, 1000000, 0},
    {"SpeScheidenDmGraasTon SpeScheidenDmStalTon SpeScheidenDigestTon SpeScheidenDmGraasDik0 SpeScheidenDmStalDik0 "
     "SpeScheidenDigestDik0 SpeStrippenHoev",
     0, 100000, 0},
    {"SpeScheidenDmGraasPerc SpeScheidenDmStalPerc SpeScheidenDigestPerc", 0, 100, 0},
    {"SpeScheidenDmGraasRndDs SpeScheidenDmStalRndDs SpeScheidenDigestRndDs", 0, 90, 0},
    {"SpeScheidenDmGraasDikDs SpeScheidenDmStalDikDs SpeScheidenDigestDikDs", 50, 700, 0},
    {"SpeScheidenDmGraasDik1 SpeScheidenDmStalDik1 SpeScheidenDigestDik1", 0.1, 100, 2},
    {"SpeScheidenDmGraasDik2 SpeScheidenDmStalDik2 SpeScheidenDigestDik2", 0.1, 31, 2},
    {"SpeScheidenDmGraasGh1 SpeScheidenDmStalGh1", 0, 20, 2},
    {"SpeScheidenDmGraasGh2 SpeScheidenDmStalGh2", 0.01, 10, 2},
    {"SpeDigestTAN SpeOverigTAN SpeMethDmGras1 SpeMethDmGras2 SpeMethDmGras3 SpeMethDmGras4 SpeMethDmGras5 "
     "SpeMethDmGras6 SpeMethMcGras1 SpeMethMcGras2 SpeMethMcGras3 SpeMethMcGras4 SpeMethMcGras5 SpeMethMcGras6 "
     "SpeMethDmBouw1 SpeMethDmBouw2 SpeMethDmBouw3 SpeMethDmBouw4 SpeMethDmBouw5 SpeMethMcBouw1 SpeMethMcBouw2 "
     "SpeMethMcBouw3 SpeMethMcBouw4 SpeMethMcBouw5",
     0, 100, 0},
    {"SpeVizuraBegin SpeVizuraAanv SpeVizuraEind", 0, 10000, 0},
    // The manure stocks' N and P2O5 contents by kind (kg per ton), up to the design's maxima; from
    // 0, since a kind without a stock has no contents and loading it must not raise them.
    {"SpeDmGraasVrdBegin1 SpeDmGraasVrdEind1 SpeDmStalVrdBegin1 SpeDmStalVrdEind1", 0, 20, 2},
    {"SpeVmGraasVrdBegin1 SpeVmGraasVrdEind1 SpeVmStalVrdBegin1 SpeVmStalVrdEind1", 0, 50, 2},
    {"SpeCompostVrdBegin1 SpeCompostVrdEind1", 0, 20, 2},
    {"SpeFracDunVrdBegin1 SpeFracDunVrdEind1 SpeFracDikVrdBegin1 SpeFracDikVrdEind1", 0, 100, 2},
    {"SpeDigestVrdBegin1 SpeDigestVrdEind1 SpeMinConcVrdBegin1 SpeMinConcVrdEind1 SpeOverigVrdBegin1 "
     "SpeOverigVrdEind1 SpeRenuWatVrdBegin1 SpeRenuWatVrdEind1",
     0, 100, 2},
    {"SpeDmGraasVrdBegin2 SpeDmGraasVrdEind2", 0, 10, 2},
    {"SpeDmStalVrdBegin2 SpeDmStalVrdEind2", 0, 20, 2},
    {"SpeVmGraasVrdBegin2 SpeVmGraasVrdEind2 SpeVmStalVrdBegin2 SpeVmStalVrdEind2", 0, 50, 2},
    {"SpeCompostVrdBegin2 SpeCompostVrdEind2", 0, 20, 2},
    {"SpeFracDunVrdBegin2 SpeFracDunVrdEind2", 0, 50, 2},
    {"SpeFracDikVrdBegin2 SpeFracDikVrdEind2", 0, 50, 2},
    {"SpeDigestVrdBegin2 SpeDigestVrdEind2 SpeMinConcVrdBegin2 SpeMinConcVrdEind2 SpeOverigVrdBegin2 "
     "SpeOverigVrdEind2 SpeRenuWatVrdBegin2 SpeRenuWatVrdEind2",
     0, 50, 2},
    {"SpeMethKmKor1 SpeMethKmKor2 SpeMethKmVlb1 SpeMethKmVlb2 SpeMethKmVlb3", 0, 100, 0},
    {"SpeStrooiS1 SpeStrooiS2 SpeStrooiS3 SpeStrooiZ1 SpeStrooiZ2 SpeStrooiZ3 SpeStrooiK1 SpeStrooiK2 SpeStrooiK3 "
     "SpeStrooiO1 SpeStrooiO2 SpeStrooiO3 SpePcMelkstal1 SpePcMelkstal2 SpeEleHerkomst1 SpeEleHerkomst2 "
     "SpeEleHerkomst3 SpeEleHerkomst4 SpeEneElecGroen SpeEneGasBio SpeEneDiesHVO SpenMelkstellen1 SpenMelkstellen2",
     0, 100, 0},
    {"SpenAmsSystemen1 SpenAmsSystemen2", 0, 10, 0},
    {"SpeEneDiesO SpeEneDiesT SpeEneElekO SpeEneGasO SpeEneGasT SpeEneOlieO SpeEneOlieT SpeEnePropO SpeEnePropT", 0,
     1000000, 0},
    {"SpeEneElekT SpeEneEleProd SpeEneEleTerug SpeEneGasProd SpeEneGasTerug", 0, 99000000, 0},
    {"SpeEneLwLtrO SpeEneLwLtrT", 0, 6000000, 0},
    {"SpeCapMestopslag SpeOxidatieMopex", 0, 100000, 0},
    {"SpeParamGrasOpn", 0, 10000, 0},
    {"SpeParamGrasVem", 0, 1500, 0},
    {"SpeParamGrasRe", 0, 1000, 0},
    {"SpeParamGrasP", 0, 100, 2},
    {"SpeParamGrasCH4", 0, 50, 2},
    {"SpeHuiskavel SpeOxidatieCH4", 0, 100, 0},
    {"SpeCorrectieCH4", 0, 10, 2},
    {"SpeVemFactor", 0.75, 1.25, 2},
    {"SpeGewFactor", 0.5, 1.5, 3},
    {"SpeMinerVeen", 100, 500, 0},
    {"SpeMndSpoel SpeMndVerdun", 0, 12, 0},
    {"SpeDoelNavig1 SpeDoelNavig2", 0, 1000000, 0},
    {"SpeDoelNavig3", 40, 80, 0},
    {"SpeDoelNavig4", 10, 40, 0},
    {"SpeDoelNavig5", 800, 2200, 0},
    {"SpeDoelNavig6", 400, 1400, 0},
    {"SpeDoelNavig7", 600, 1800, 0},
    {"SpeDoelNavig8", 360, 1080, 0},
};

// Each name of a list separated by white space. Without a stream: clearing the window walks
// dozens of these lists for every plan loaded.
template <class F>
void PerNaam(const char* namen, F doe) {
    const std::string_view lijst(namen), wit(" \t\n\v\f\r");
    std::string n;
    for (std::size_t begin = lijst.find_first_not_of(wit); begin != std::string_view::npos;) {
        const std::size_t eind = std::min(lijst.find_first_of(wit, begin), lijst.size());
        n.assign(lijst.substr(begin, eind - begin));
        doe(n);
        begin = lijst.find_first_not_of(wit, eind);
    }
}

// Values of spin edits (set through their limits), texts and captions of one step of the start
// state, by name.
struct TWaarde {
    const char* namen;
    const char* tekst;  // a spin edit's value, or the text of an edit or label; "" empties
};

}  // namespace

void THoofdvenster::OntwerpGrenzen() {
    for (const TGrens& g : grenzen) {
        PerNaam(g.namen, [&](const std::string& n) {
            TControl& c = model_.Control(n, TSoortControl::spin);
            c.min = g.min, c.max = g.max, c.decimalen = g.decimalen;
        });
    }
    // The side-branch spin edits by their column.
    for (int cat = 1; cat <= 17; ++cat) {
        for (int kol = 1; kol <= 5; ++kol) {
            if (TControl* c = model_.ZoekOpTag("PnlGraasdieren", 100 * kol + cat, TSoortControl::spin))
                c->min = 0, c->max = kol == 5 ? 100 : 10000, c->decimalen = kol == 1 ? 1 : 0;
        }
    }
    for (int gewas = 1; gewas <= 16; ++gewas)
        for (int kol = 1; kol <= 4; ++kol)
            if (TControl* c = model_.ZoekOpTag("PnlAkkerbouwBasis", 100 * kol + gewas, TSoortControl::spin))
                c->min = 0, c->max = 500, c->decimalen = 2;
    for (const char* paneel : {"PnlAkkerHP", "PnlAkkerBP"})
        for (int gewas = 1; gewas <= 15; ++gewas)
            for (int kol = 4; kol <= 5; ++kol)
                if (TControl* c = model_.ZoekOpTag(paneel, 100 * kol + gewas, TSoortControl::spin))
                    c->min = 0, c->max = 100, c->decimalen = 2;
    // The manure kinds' quantities (ton) and supplied or removed N and P2O5 (kg).
    for (const char* soort : {"DmGraas", "VmGraas", "DmStal", "VmStal", "Compost", "FracDun", "FracDik", "RenuWat",
                              "MinConc", "Digest", "Overig"}) {
        for (const char* q : {"Aan0", "Afv0", "VrdBegin0", "VrdEind0", "Aan1", "Aan2", "Afv1", "Afv2"}) {
            TControl& c = model_.Control(std::string("Spe") + soort + q, TSoortControl::spin);
            c.min = 0, c.max = std::string_view(q).ends_with('0') ? 100000 : 1000000, c.decimalen = 0;
        }
    }
    C("SpeFosfor1").tekst = C("SpeFosfor2").tekst = "100";
    C("SpeHuiskavel").tekst = "100";
    // The design's values, which the start state leaves alone or sets again.
    C("SpeGewFactor").tekst = SpinTekst(1, 3);
    C("SpeVemFactor").tekst = SpinTekst(1, 2);
    for (const char* n : {"SpeMethKmKor1", "SpeMethKmVlb1"}) C(n).tekst = "100";
    for (const char* n : {"SpeDigestTAN", "SpeOverigTAN"}) C(n).tekst = "50";
    const char* doelen[] = {"60", "25", "1500", "900", "1200", "720"};
    for (int i = 3; i <= 8; ++i) C("SpeDoelNavig" + std::to_string(i)).tekst = doelen[i - 3];
}

void THoofdvenster::InitLabels_Boxen() {
    TControlModel::TBundel bundel(model_);
    auto spin = [this](const char* namen, double waarde) {
        PerNaam(namen, [&](const std::string& n) { model_.ZetSpinWaarde(C(n), waarde); });
    };
    auto tekst = [this](const char* namen, const char* t) {
        PerNaam(namen, [&](const std::string& n) { model_.ZetTekst(C(n), t); });
    };
    auto vink = [this](const char* namen, bool aan) {
        PerNaam(namen, [&](const std::string& n) {
            model_.ZetVink(C(n), aan ? TVinkStand::aan : TVinkStand::uit);
            model_.RoepHandler(n);
        });
    };
    auto radio = [this](const char* namen) {
        PerNaam(namen, [&](const std::string& n) {
            model_.KiesRadio(C(n));
            model_.RoepHandler(n);
        });
    };
    auto keuze = [this](const char* naam, const char* item) {
        TControl& c = C(naam);
        for (std::size_t i = 0; i < c.items.size(); ++i)
            if (c.items[i] == item) model_.ZetIndex(c, static_cast<int>(i));
        model_.RoepHandler(naam);
    };
    const TProgramma prog = Programma();
    const TRelease rel = Release();
    const bool intern = rel == zuz_intern || rel == vum_intern;

    // Screening and the edition's controls of sheet 0.
    for (const char* n : {"SttScreening", "ImgScreenGre", "ImgScreenRed", "BtnScreening"})
        if (TControl* c = model_.Zoek(n)) model_.ZetZichtbaar(*c, false);
    model_.ZetIngeschakeld(C("CbxTypeBedrijf"), prog == prog_vum);
    for (const char* n : {"ChkPerc_Koolstof", "ChkPerc_Vruchtw"})
        if (TControl* c = model_.Zoek(n)) model_.ZetZichtbaar(*c, prog == prog_vum);
    for (const char* n : {"LblPilot", "SttPilot", "ChkPilot_Pensferm"})
        if (TControl* c = model_.Zoek(n)) model_.ZetZichtbaar(*c, rel == vum_pilot);
    model_.ZetIndex(C("CbxTypeBedrijf"), rel == zuz_jongvee ? 1 : 0);

    // The calculation year: a year past the last the norms know reads as that last year.
    TControl& jaartal = C("SpeJaartal");
    const int jaar = static_cast<int>(Vandaag().year());
    const std::chrono::year_month_day vandaag = Vandaag();
    char datum[16];
    std::snprintf(datum, sizeof datum, "%02u-%02u-%04d", static_cast<unsigned>(vandaag.day()),
                  static_cast<unsigned>(vandaag.month()), jaar);
    if (rel == qf_navigator) {
        model_.ZetGrenzen(jaartal, jaartal.min, jaar);
        model_.ZetSpinWaarde(jaartal, jaar);
        if (jaar >= 2015) model_.ZetTekst(C("EdtDatum"), datum);
    } else {
        model_.ZetGrenzen(jaartal, jaartal.min, 2026);
        if (jaar >= 2017 && jaar <= 2026) {
            model_.ZetSpinWaarde(jaartal, jaar);
            model_.ZetTekst(C("EdtDatum"), datum);
        } else {
            model_.ZetSpinWaarde(jaartal, 2026);
        }
    }
    SetHintControl(model_, jaartal);
    model_.RoepHandler("SpeJaartal");

    // Identity.
    tekst("EdtNaam EdtAdres EdtPostcode EdtWoonplaats EdtOmschrijving EdtKvkNum EdtBrsNum EdtUbnNum1 EdtUbnNum2 "
          "EdtUbnNum3 EdtUbnNum4 EdtGemachtigde1 EdtGemachtigde2 EdtGevolmachtigde1 EdtGevolmachtigde2 LblHistorie1 "
          "LblHistorie2",
          "");
    vink("ChkScreenen", prog == prog_vum && rel == vum_intern);
    vink("ChkBioBedrijf ChkPerc_Koolstof ChkPerc_Vruchtw", false);

    // Totals under the feed-stock grids; the grass silage of nature and productive grassland
    // only in the internal editions.
    for (const char* blad : {"TabSheet2", "TabSheet3", "TabSheet4"}) {
        for (int k : C(blad).kinderen) {
            TControl& l = model_.Op(k);
            if (l.soort != TSoortControl::label || l.tag <= 0) continue;
            model_.ZetTekst(l, "0");
            if (l.tag / 10 >= 6) model_.ZetZichtbaar(l, intern);
        }
    }
    for (int k : C("PnlGraasdieren").kinderen)
        if (model_.Op(k).soort == TSoortControl::label && model_.Op(k).tag > 0) model_.ZetTekst(model_.Op(k), "0");

    // Feed-stock batches: the group's default feed, bought for the feeds a farm does not grow.
    for (int par = 1; par <= 40; ++par) {
        model_.ZetCel(*VrdVoer(2, 1), 5, par, "0");
        LeesVoerHerkomst(2, 1, par);
    }
    for (int vrd = 1; vrd <= 3; ++vrd) {
        for (int groep = 1; groep <= 5; ++groep) {
            TControl& g = *VrdVoer(vrd, groep);
            const std::string naam = StandaardVoerNr && VoerNaam ? VoerNaam(groep, StandaardVoerNr(groep)) : "";
            TSpecKolommen spec;
            for (int par = 1; par < g.rijen; ++par) {
                model_.ZetCel(g, 4, par, naam);
                LeesVoerSoort(vrd, groep, par);
                model_.Cel(g, 1, par).vink = groep >= 3 ? TVinkStand::aan : TVinkStand::uit;
                LeesVoerAankoop(vrd, groep, par);
                if (groep == 1 || groep == 3 || groep == 4) VulSpecKenmerken(&g, par, spec);
                model_.Cel(g, 2, par).vink = TVinkStand::uit;
                LeesBuurtVoer(vrd, groep, par);
            }
            SetOmvangStringGrid(&g);
        }
    }
    // The maize and arable areas' totals and the arable crops' limits follow the areas.
    if (regels_) regels_->SpeOppBouwChange();

    // Herd and milk.
    tekst("SpenKoe SpenPink SpenKalf SpenKoeAan SpenPinkAan SpenKalfAan SpenNukaAan SpenKoeLev SpenPinkLev SpenKalfLev "
          "SpenNukaLev SpenKoeDood SpenPinkDood SpenKalfDood SpenNukaDood",
          "");
    spin("SpeLftKoeAan", 30), spin("SpeLftPinkAan", 18), spin("SpeLftKalfAan", 6), spin("SpeLftKoeAfv", 60);
    spin("SpeLftPinkAfv", 18), spin("SpeLftKalfAfv", 6), spin("SpeLftJvAan", 0), spin("SpeLftJvAfv", 24);
    spin("SpeMelk1", 0), spin("SpeVet1", 4.4), spin("SpeEiwit1", 3.3), spin("SpeFosfor1", 97), spin("SpeUreum1", 20);
    spin("SpeMelk2 SpeVet2 SpeEiwit2 SpeFosfor2 SpeUreum2 SpeMelk3 SpeMelk4", 0);
    spin("SpeDrijfMk SpeDrijfPi SpeDrijfKa", 100);

    // Grazing: the hours of dairy cows set to 0 take their minimum.
    spin("SpeDgnWeidBMk SpeDgnWeidOMk SpeDgnCombiBMk SpeDgnCombiOMk SpeDgnZstvBMk SpeDgnZstvOMk SpeDgnWeidBPi "
         "SpeDgnWeidOPi SpeDgnWeidBKa SpeDgnWeidOKa SpeUurWeidBMk SpeUurWeidOMk SpeUurCombiBMk SpeUurCombiOMk",
         0);
    spin("SpeUurWeidBKa SpeUurWeidBPi", 10);
    spin("SpeUurWeidOKa SpeUurWeidOPi", 24);
    spin("SpeVgnWeidBMk SpeVgnWeidOMk SpeVgnCombiBMk SpeVgnCombiOMk SpeVgnZstvBMk SpeVgnZstvOMk SpeVgnWeidBPi "
         "SpeVgnWeidOPi SpeVgnWeidBKa SpeVgnWeidOKa SpeVgnWeidOvg SpeGebrNormDm1 SpeGebrNormTot1 SpeGebrNormTot2",
         0);
    tekst("LblMelkKoe LblVetKoe LblEiwitKoe LblFosforKoe LblUreumKoe LblExcrMk1 LblExcrMk2 LblExcrPi1 LblExcrPi2 LblExcrKa1 "
          "LblExcrKa2 LblOppNatuur LblOppGraspr LblOppMais LblOppAkker",
          "");
    tekst("SpeOppNatuurH SpeOppNatuurR SpeOppNatuurN SpeOppNatuurL SpeOppNatuurA SpeOppGrasprH SpeOppGrasprR "
          "SpeOppGrasprN SpeOppGrasprL SpeOppGrasprA SpeOppMaisH SpeOppMaisR SpeOppMaisN SpeOppMaisL SpeOppMaisA "
          "SpeOppAkkerH SpeOppAkkerR SpeOppAkkerN SpeOppAkkerL SpeOppAkkerA",
          "");
    CbxTypeBedrijfChange();
    CbxModuleChange();
    tekst("EdtOppAkkerOver EdtOppGras_Volg EdtOppMais_Volg EdtOppAkker_Volg EdtGanzenOpp_Gras EdtGanzenVraat_Gras", "");

    // Manure processing.
    radio("RbtVergistenNee RbtScheidenNee");
    for (const char* stroom : {"DmGraas", "DmStal", "Digest"}) {
        const std::string s = stroom;
        vink(("ChkScheiden" + s).c_str(), false);
        radio(("RbtInvoerMeth" + s + "Dik").c_str());
        spin(("SpeScheiden" + s + "Ton SpeScheiden" + s + "Dik0").c_str(), 0);
        spin(("SpeScheiden" + s + "Perc").c_str(), 100);
        spin(("SpeScheiden" + s + "RndDs").c_str(), 60);
        spin(("SpeScheiden" + s + "DikDs").c_str(), 250);
        // The thick fraction's contents for that dry matter, and the slurry's own, from the norms.
        const auto rndDs = static_cast<float>(model_.SpinWaarde(C("SpeScheiden" + s + "RndDs")));
        const auto dikDs = static_cast<float>(model_.SpinWaarde(C("SpeScheiden" + s + "DikDs")));
        for (const Tmineraal min : {min_N, min_P2O5})
            model_.ZetSpinWaarde(C("SpeScheiden" + s + (min == min_N ? "Dik1" : "Dik2")),
                                 ScheidenNorm ? RondAf(ScheidenNorm(om_fracdik, min, rndDs, dikDs), 1) : 0);
        if (s != "Digest") {
            const TomSoort slurry = s == "DmGraas" ? om_dmgraas : om_dmstal;
            model_.ZetSpinWaarde(C("SpeScheiden" + s + "Gh1"), MestNorm ? MestNorm(slurry, val_N) : 0);
            model_.ZetSpinWaarde(C("SpeScheiden" + s + "Gh2"), MestNorm ? MestNorm(slurry, val_P2O5) : 0);
        }
    }
    radio("RbtInvoerHoevDmGraasPerc RbtInvoerHoevDmStalPerc RbtInvoerHoevDigestPerc");
    vink("ChkDmGraasOpg ChkDmStalOpg", false);
    radio("RbtStrippenNee");
    spin("SpeStrippenHoev", 0);
    model_.ZetIndex(C("CbxStrippenMeth"), -1);
    model_.RoepHandler("CbxStrippenMeth");

    // Organic manure: every quantity 0, the first application methods whole.
    vink("ChkDmStal ChkVmStal ChkCompost ChkFracDun ChkFracDik ChkRenuWat ChkMinConc ChkDigest ChkOverig", false);
    for (int soort = 1; soort <= 11; ++soort) VulNormGehaltenVoorraad(soort);
    spin("SpeMethDmGras1 SpeMethDmBouw1 SpeMethMcGras1 SpeMethMcBouw1", 100);
    // The ammonium shares of digestate and other manure keep what the user or the last plan left.
    if (regels_) regels_->BeginToestandMest();
    tekst("EdtVizuraVerbr", "");
    spin("SpeVizuraBegin SpeVizuraAanv SpeVizuraEind", 0);

    // Mineral fertiliser per land use.
    for (const char* q : {"EdtKmKg", "EdtNamm", "EdtNnit", "EdtNure", "EdtFosf", "EdtKali", "EdtLime", "EdtDolo"})
        for (const char* land : {"Gras", "Mais", "Akker", "Natuur"})
            if (TControl* c = model_.Zoek(std::string(q) + land)) model_.ZetTekst(*c, "");
    spin("SpeMethKmKor2 SpeMethKmVlb2", 100);
    // Shown until the fertiliser totals decide, so that a plan's urea methods are loaded.
    for (const char* n : {"SpeMethKmKor1", "SpeMethKmKor2", "SpeMethKmVlb1", "SpeMethKmVlb2", "SpeMethKmVlb3"})
        model_.ZetZichtbaar(C(n), true);

    // Clover, areas and purchased fresh grass.
    tekst("SpeOppKlaver", "0");
    spin("SpePcKlaver", 0);
    spin("SpeOppNatuurH SpeOppNatuurR SpeOppNatuurN SpeOppNatuurL SpeOppNatuurA SpeOppMaisH SpeOppMaisR SpeOppMaisN "
         "SpeOppMaisL SpeOppMaisA SpeOppAkkerH SpeOppAkkerR SpeOppAkkerN SpeOppAkkerL SpeOppAkkerA",
         0);
    for (auto [n, t] : {std::pair{"SttAanvoerVgN", FormatFloat("0.00", 34.08)}, std::pair{"SttAanvoerVgP", FormatFloat("0.00", 4.4)},
                        std::pair{"SttAanvoerVgV", FormatFloat("0", 943)}})
        if (TControl* c = model_.Zoek(n)) model_.ZetTekst(*c, t);
    tekst("SpeAanvoerVgHoev SpeAfvoerVgnHoev SpeAfvoerVgpHoev", "0");

    // Harvest and disposal.
    for (const char* stroom : {"Gk1", "Gkn2", "Gkp2", "Sm1", "Sm2"})
        for (const char* q : {"Hoev", "Vem", "N", "P"})
            if (TControl* c = model_.Zoek(std::string("EdtAfvoer") + stroom + q)) model_.ZetTekst(*c, "0");
    for (int ov = 1; ov <= 4; ++ov)
        for (const char* q : {"Hoev", "N", "P", "Vem"})
            if (TControl* c = model_.Zoek("EdtAfvoerOv" + std::to_string(ov) + q)) model_.ZetTekst(*c, "0");
    for (const char* stroom : {"Gkn3", "Gkn4", "Gkp3", "Gkp4", "Sm3", "Sm4"})
        for (const char* q : {"Hoev", "Vem", "N", "P"}) spin((std::string("SpeAfvoer") + stroom + q).c_str(), 0);
    for (const char* n : {"LblAfvoerOv3Hoev", "LblAfvoerOv3N", "LblAfvoerOv3P", "LblAfvoerOv4Hoev", "LblAfvoerOv4N", "LblAfvoerOv4P"})
        if (TControl* c = model_.Zoek(n)) model_.ZetTekst(*c, "0");
    for (const char* n : {"LblMais_VolgG_Opp", "LblMais_VolgA_Opp", "LblAkker_VolgG_Opp", "LblAkker_VolgM_Opp"})
        if (TControl* c = model_.Zoek(n)) model_.ZetTekst(*c, "0.00");
    radio("RbtInvoerOogstGrasNorm RbtInvoerOogstMaisNorm RbtInvoerOogstAkkerNorm");
    spin("SpeGanzenOpp_Natuur SpeGanzenOpp_Graspr", 0);

    // Soil composition.
    for (const char* land : {"N", "G", "M", "A"}) {
        for (int i = 1; i <= 6; ++i) spin(("SpeBodem" + std::string(land) + std::to_string(i)).c_str(), i == 4 ? 100 : 0);
        tekst(("EdtFrMoer" + std::string(land)).c_str(), "");
        tekst(("EdtOrgan" + std::string(land) + "_Some").c_str(), "100");
        tekst(("EdtOrgan" + std::string(land) + "_Kuik").c_str(), "0");
    }
    tekst("SpeMinerMonNatLut SpeMinerMonNatCN SpeMinerMonGconLUT SpeMinerMonGconCN SpeMinerMonGWisLUT "
          "SpeMinerMonGWisCN SpeMinerMonBConLUT SpeMinerMonBConCN SpeMinerMonBWisLUT SpeMinerMonBWisCN",
          "");
    // The other mineral-soil figures too: a plan is loaded into them only where it holds a value,
    // so the plan before it must not lend it its own.
    tekst("SpeMinerRegNatOS SpeMinerRegNatSOC SpeMinerRegNatLut SpeMinerRegNatCN SpeMinerRegGconOS SpeMinerRegGconSOC "
          "SpeMinerRegGconLUT SpeMinerRegGconCN SpeMinerRegGWisOS SpeMinerRegGWisSOC SpeMinerRegGWisLUT SpeMinerRegGWisCN "
          "SpeMinerRegBConOS SpeMinerRegBConSOC SpeMinerRegBConLUT SpeMinerRegBConCN SpeMinerRegBWisOS SpeMinerRegBWisSOC "
          "SpeMinerRegBWisLUT SpeMinerRegBWisCN SpeMinerMonNatOS SpeMinerMonNatSOC SpeMinerMonGconOS SpeMinerMonGconSOC "
          "SpeMinerMonGWisOS SpeMinerMonGWisSOC SpeMinerMonBConOS SpeMinerMonBConSOC SpeMinerMonBWisOS SpeMinerMonBWisSOC",
          "");
    spin("SpeOppBlijGras SpeOppRvoNatuur SpeOppZaaiGras SpeOppContinuB SpeOppWisselB1", 0);
    if (TControl* c = model_.Zoek("LblOppTotaal")) model_.ZetTekst(*c, ": " + FormatFloat("0.00", 0) + " ha");
    if (TControl* c = model_.Zoek("LblPcBlijGras")) model_.ZetTekst(*c, ": 0 %");
    model_.ZetIngeschakeld(C("SpeOppContinuB"), false);
    model_.ZetIngeschakeld(C("SpeOppWisselB1"), false);
    tekst("EdtOppWisselB2 EdtOppWisselG EdtOppWisselB EdtOppContinuG EdtOppContinuB EdtOppNatuurCon EdtOppNatuurWis "
          "EdtOppGrasprWis EdtOppMaisWis EdtOppAkkerWis",
          "");
    spin("SpeOppGrasprCon SpeOppMaisCon SpeOppAkkerCon SpeOppGrasprWis1 SpeOppMaisWis1 SpeOppAkkerWis1 "
         "SpeGraspr_Grasfase SpeMais_Grasfase SpeAkker_Grasfase SpeOppKlaver SpePcKlaver",
         0);

    // Fertiliser totals.
    for (const char* soort : {"Aan", "Afv", "Bv", "Ev", "Toed"})
        for (const char* q : {"Hoev", "Namm", "Nnit", "Nure", "Fosf", "Kali"})
            if (TControl* c = model_.Zoek(std::string("LblKm") + soort + q)) model_.ZetTekst(*c, "0");
    for (const char* q : {"Hoev", "Namm", "Nnit", "Nure", "Fosf", "Kali"})
        if (TControl* c = model_.Zoek(std::string("LblKmVlb") + q)) model_.ZetTekst(*c, "0 %");

    // Bedding, milking, storage.
    spin("SpeStrooiS1 SpeStrooiZ1 SpeStrooiK1 SpeStrooiO1", 100);
    spin("SpeStrooiS2 SpeStrooiZ2 SpeStrooiK2 SpeStrooiO2 SpeStrooiS3 SpeStrooiZ3 SpeStrooiK3 SpeStrooiO3", 0);
    for (int stal = 1; stal <= 2; ++stal) {
        const std::string s = std::to_string(stal);
        vink(("ChkStal" + s).c_str(), stal == 1);
        spin(("SpePcMelkstal" + s).c_str(), stal == 1 ? 100 : 0);
        keuze(("CbxMelksysteem" + s).c_str(), "Doorloop");
        spin(("SpenMelkstellen" + s).c_str(), 16);
        keuze(("CbxMelkMalen" + s).c_str(), "2x daags");
        radio(("RbtLeidingRuimJa" + s).c_str());
        spin(("SpenAmsSystemen" + s).c_str(), 1);
        keuze(("CbxReiniging" + s).c_str(), "Circulatie");
        keuze(("CbxReinAfvoer" + s).c_str(), "Riool");
    }
    tekst("SpeCapMestopslag", "0");

    // Methane oxidation: shown only where it is still being tried.
    for (const char* n : {"SttOxidatieMopex", "ChkOxidatie"})
        if (TControl* c = model_.Zoek(n)) model_.ZetZichtbaar(*c, rel == vum_intern);
    for (const char* n : {"CbxOxidatieSoort", "BtnOxidatieMopex"})
        if (TControl* c = model_.Zoek(n)) model_.ZetZichtbaar(*c, false);
    vink("ChkOxidatie", false);
    model_.ZetIndex(C("CbxOxidatieSoort"), -1);
    tekst("SpeOxidatieMopex", "0");

    // Energy.
    vink("ChkEneElek ChkEneGas ChkEneProp ChkEneOlie ChkEneDies", false);
    keuze("CbxEnergieBron1", "Elektriciteit");
    keuze("CbxEnergieBron2", "Elektriciteit");
    radio("RbtWarmteTerugNee1 RbtVoorkoelenNee1 RbtWarmteTerugNee2 RbtVoorkoelenNee2 RbtEleProdNee RbtGasProdNee");
    radio("RbtEneElekNorm RbtEneGasNorm RbtEnePropNorm RbtEneOlieNorm RbtEneDiesNorm");
    spin("SpeEneElecGroen SpeEneGasBio SpeEneDiesHVO", 0);
    // Own production holds numbers too: an edition that hides the sheet loads none into them.
    spin("SpeEneEleProd SpeEneEleTerug SpeEleHerkomst1 SpeEleHerkomst2 SpeEleHerkomst3 SpeEneGasProd SpeEneGasTerug", 0);
    spin("SpeEleHerkomst4", 100);

    // Extra input.
    radio("RbtParamGrasNee");
    spin("SpeParamGrasOpn", 0);
    vink("ChkParamGrasVEMgat", true);
    spin("SpeParamGrasVem", 943), spin("SpeParamGrasRe", 213), spin("SpeParamGrasP", 4.4), spin("SpeParamGrasCH4", 17.7);
    radio("RbtOpnVgNee");
    spin("SpeHuiskavel", 100);
    radio("RbtVemBehNee");
    spin("SpeVemFactor", 1);
    vink("ChkRekenVEMgat", true);
    radio("RbtGewichtNee");
    spin("SpeGewFactor", 0);
    radio("RbtPensNee");
    spin("SpeCorrectieCH4", 0);
    radio("RbtOxidatieNee");
    spin("SpeOxidatieCH4", 0);
    radio("RbtMinerNee");
    spin("SpeMinerVeen", 235);
    tekst("EdtOrganK_grond_dom EdtOrganK_grond_dek EdtOrganK_profiel_dom EdtOrganK_profiel_dek EdtOrganK_arche_dom "
          "EdtOrganK_arche_dek EdtOrganK_slootafs EdtOrganK_maaiveld EdtOrganK_zompeil EdtOrganK_winpeil "
          "EdtOrganK_maatreg EdtOrganK_drainondw EdtOrganK_draindruk EdtOrganK_co2 EdtOrganH_grond_dom "
          "EdtOrganH_grond_dek EdtOrganH_ontwat_dom EdtOrganH_ontwat_dek EdtOrganH_co2",
          "");
    spin("SpeMndSpoel SpeMndVerdun", 12);
    for (const char* n : {"SpeMndSpoel", "SpeMndVerdun", "SttMndSpoel", "SttMndVerdun"})
        if (TControl* c = model_.Zoek(n)) model_.ZetZichtbaar(*c, false);
    for (int i = 1; i <= 8; ++i)
        if (TControl* c = model_.Zoek("ChkMaatStal" + std::to_string(i))) model_.ZetVink(*c, TVinkStand::uit);
    for (int i = 1; i <= 5; ++i)
        if (TControl* c = model_.Zoek("ChkMaatToed" + std::to_string(i))) model_.ZetVink(*c, TVinkStand::uit);
}

}  // namespace tolvane

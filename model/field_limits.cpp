/*
 * Holds the limits of the numeric input fields in one constant table and finds the row of a field
 * by its name. A row covers a group of fields that share the same limits, with their names in one
 * text separated by blanks. VeldGrenzen hands out the whole table for callers that walk it;
 * VeldGrenzenVan splits the name lists as it searches and points to the row that holds the name.
 * Both give access to the table itself, not to a copy, and neither applies the limits to a value.
 */
#include "model/field_limits.h"

#include <algorithm>

namespace tolvane {

namespace {

// Each row holds the field names, the lowest and highest value and the number of decimals: SpeVet1
// runs from 2 to 8 with two decimals. Names that continue on a next line are string literals which
// the compiler joins as they stand, so a line that is followed by another must end with a blank;
// without it the last name and the next would fuse into one word and neither would be found. Equal
// bounds, as the 24 to 24 of SpeUurWeidOPi, leave one value. Fields that differ only in decimals,
// like SpenKoe and SpenKoeAan, need separate rows.
constexpr TVeldGrenzen kGrenzen[] = {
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
    // The manure kinds' quantities (ton), and the N and P2O5 they supply or remove (kg).
    {"SpeDmGraasAan0 SpeDmGraasAfv0 SpeDmGraasVrdBegin0 SpeDmGraasVrdEind0 SpeVmGraasAan0 SpeVmGraasAfv0 "
     "SpeVmGraasVrdBegin0 SpeVmGraasVrdEind0 SpeDmStalAan0 SpeDmStalAfv0 SpeDmStalVrdBegin0 "
     "SpeDmStalVrdEind0 SpeVmStalAan0 SpeVmStalAfv0 SpeVmStalVrdBegin0 SpeVmStalVrdEind0 SpeCompostAan0 "
     "SpeCompostAfv0 SpeCompostVrdBegin0 SpeCompostVrdEind0 SpeFracDunAan0 SpeFracDunAfv0 "
     "SpeFracDunVrdBegin0 SpeFracDunVrdEind0 SpeFracDikAan0 SpeFracDikAfv0 SpeFracDikVrdBegin0 "
     "SpeFracDikVrdEind0 SpeRenuWatAan0 SpeRenuWatAfv0 SpeRenuWatVrdBegin0 SpeRenuWatVrdEind0 "
     "SpeMinConcAan0 SpeMinConcAfv0 SpeMinConcVrdBegin0 SpeMinConcVrdEind0 SpeDigestAan0 SpeDigestAfv0 "
     "SpeDigestVrdBegin0 SpeDigestVrdEind0 SpeOverigAan0 SpeOverigAfv0 SpeOverigVrdBegin0 "
     "SpeOverigVrdEind0",
     0, 100000, 0},
    {"SpeDmGraasAan1 SpeDmGraasAan2 SpeDmGraasAfv1 SpeDmGraasAfv2 SpeVmGraasAan1 SpeVmGraasAan2 "
     "SpeVmGraasAfv1 SpeVmGraasAfv2 SpeDmStalAan1 SpeDmStalAan2 SpeDmStalAfv1 SpeDmStalAfv2 SpeVmStalAan1 "
     "SpeVmStalAan2 SpeVmStalAfv1 SpeVmStalAfv2 SpeCompostAan1 SpeCompostAan2 SpeCompostAfv1 "
     "SpeCompostAfv2 SpeFracDunAan1 SpeFracDunAan2 SpeFracDunAfv1 SpeFracDunAfv2 SpeFracDikAan1 "
     "SpeFracDikAan2 SpeFracDikAfv1 SpeFracDikAfv2 SpeRenuWatAan1 SpeRenuWatAan2 SpeRenuWatAfv1 "
     "SpeRenuWatAfv2 SpeMinConcAan1 SpeMinConcAan2 SpeMinConcAfv1 SpeMinConcAfv2 SpeDigestAan1 "
     "SpeDigestAan2 SpeDigestAfv1 SpeDigestAfv2 SpeOverigAan1 SpeOverigAan2 SpeOverigAfv1 SpeOverigAfv2",
     0, 1000000, 0},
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
    // The ammonia targets keep the decimal a document gives them (39.5 kg NH3/ha).
    {"SpeDoelNavig3", 40, 80, 1},
    {"SpeDoelNavig4", 10, 40, 1},
    {"SpeDoelNavig5", 800, 2200, 0},
    {"SpeDoelNavig6", 400, 1400, 0},
    {"SpeDoelNavig7", 600, 1800, 0},
    {"SpeDoelNavig8", 360, 1080, 0},
};

}  // namespace

// A view of the table in its own order, without a copy; the table is constant and lives as long as
// the program, so the view may be kept. An element stands for a row and not for a field: a caller
// that wants single fields has to split `namen` at the blanks.
std::span<const TVeldGrenzen> VeldGrenzen() { return kGrenzen; }

// Goes through the rows from the top and through the words of each row, and returns the first row
// that holds the name, so a name listed twice would get the limits of the upper row. The pointer
// leads into the constant table: it stays valid and must not be freed. Searching SpenPink compares
// SpenKoe at 0..7 first, then finds SpenPink at 8..16 and returns the row 0 to 5000 with one
// decimal. Nothing is remembered between calls, so each search starts again.
const TVeldGrenzen* VeldGrenzenVan(std::string_view naam) {
    // The characters that separate names; a name holding one of these is not found, since the
    // words compared contain none.
    const std::string_view wit(" \t\n\v\f\r");
    for (const TVeldGrenzen& g : kGrenzen) {
        const std::string_view lijst(g.namen);
        // `begin` is the first character of a word, or npos when the list has no more words, which
        // also covers an empty list. The step to the next word stands at the end of the body,
        // because it needs `eind`.
        for (std::size_t begin = lijst.find_first_not_of(wit); begin != std::string_view::npos;) {
            // The last word of a list has no blank behind it, so the search gives npos and the
            // minimum brings that back to the length of the list. For "SpeVet1" alone `eind`
            // becomes 7, the word is 0..7, and the next search from 7 finds nothing and ends the
            // loop.
            const std::size_t eind = std::min(lijst.find_first_of(wit, begin), lijst.size());
            // Whole words are compared, so SpenKoe does not match SpenKoeAan, which has a row of
            // its own. Capitals count too: the table has SpeMinerRegNatLut but SpeMinerRegGconLUT,
            // and a name must be asked for in the spelling used here.
            if (lijst.substr(begin, eind - begin) == naam) return &g;
            // Starts at the blank behind the word and skips however many there are, so extra
            // blanks between names do no harm.
            begin = lijst.find_first_not_of(wit, eind);
        }
    }
    // A name without a row, an empty one included, has no limits here; callers must test for null
    // before they read the row.
    return nullptr;
}

}  // namespace tolvane

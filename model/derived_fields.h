#pragma once
// Fields of a plan that follow from other fields of the same plan: the window shows them as its
// sheets work them out, and a plan read elsewhere has them as its file held them (a document holds
// none of them, a native file what the window wrote). Every door derives them here, from their
// sources, before a plan is checked or converted, so one plan gives one answer wherever it is read.
//
// The fields: the areas of arable crops grown as follow crops on grassland, on maize land and on
// arable land (VolgGewas.*.Opp.TeeltAkker, the sums of the crops' Opp_Gras, Opp_Mais and
// Opp_AkkV), and, with parcel rotation data (Perc_Vruchtw), each land use's rotation area
// (Teeltw_*.OppWissel: its area less its continuous part) and arable phase (Teeltw_*.PcBouwfase:
// 100 less its grass phase); the presence of electricity and gas where the farm produces them
// (jnEneAanw_Elek, jnEneAanw_Gas), and the farm's own use of each registered carrier
// (EneVerbruikRegis.*.Bedrijf, EnergieSaldi); and own straw sold and in end stock
// (StrooiIntern_Afv, StrooiIntern_Ev), which are empty on a farm whose crops give no straw; and
// primary separation in the stalls (Stallen[*].PrimApart), which a young-stock farm, housed as
// HA2_100, never has.

#include <string>
#include <vector>

#include "model/records.h"

namespace tolvane {

struct TSchermInvoer;

// A stored value that its sources contradict.
struct TAfgeleidVerschil {
    std::string Veld;          // the field's path in the plan
    std::string Omschrijving;  // what it is, as the user knows it
    std::string Bron;          // where it is derived from
    std::string Eenheid;       // "ha" or "%"; empty for a yes/no
    float Opgeslagen = 0, Afgeleid = 0;
    bool JaNee = false;  // the values are a yes/no (0 or 1)
};

// The areas of the arable crops grown after grass, after maize and as second crop on arable land.
struct TVolgteeltAkker {
    float Grasland = 0, Maisland = 0, Akkerland = 0;
};
TVolgteeltAkker VolgteeltAkkerbouw(const TAkkerbouw& akkerbouw);

// A land use's rotation area: its area less the part grown continuously.
float OppWisselteelt(float opp, float oppContinu);
// The arable phase of a rotation, in %, from its grass phase.
float PcBouwfaseVan(float pcGrasfase);

// The farm's own use of each energy carrier (`Bedrijf`): what it produced less what went back
// to the grid (electricity and gas), plus the registered supply less the other branches' use;
// never below 0. No file holds it.
void EnergieSaldi(TSchermInvoer& plan);

// Sets every derived field of the plan from its sources. Returns the fields whose stored value
// the derivation changed by a hundredth or more; a stored 0 is a value the plan did not hold (a
// document has no element for these fields), and is derived without a word.
std::vector<TAfgeleidVerschil> LeidVeldenAf(TSchermInvoer& plan);

// One message for the changed fields of a plan, headed by `kop` ("Bedrijf 2025"): each field with
// its stored and its derived value, named as the user knows it; empty when there are none.
std::string AfgeleidMelding(const std::string& kop, const std::vector<TAfgeleidVerschil>& verschillen);

}  // namespace tolvane

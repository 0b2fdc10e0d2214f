#pragma once
// Every field of a plan's screen input as one table of rows (model/field_table.h), one per
// record type, in declaration order: the listing below, the conversion where it copies like
// fields, and the checks that every member is listed walk the same rows.
//
// The listing gives every field as a name and a text, for checking readers and writers from the
// command line and for telling which fields of two records differ. Names follow the record
// ("Melk_LevFabriek.KgMelk", "VrdBeginGk[3].CH4[2]"); numbers appear in their shortest exact
// form with the process's decimal separator, flags as true or false, enumerations by member name.

#include <string>
#include <string_view>
#include <vector>

#include "model/field_table.h"
#include "model/screen_input.h"

namespace tolvane {

// The record types of a plan that have a table.
#define TOLVANE_PLAN_RECORDS(X) \
    X(RecMelk) X(RecStal) X(RecSysteem) X(RecGanzen) X(RecOvGraas) X(RecMestA) X(RecIntensief) X(TIntensief) \
    X(RecAkkerbouwGewas) X(TAkkerbouw) X(RecVolgAreaal) X(RecVolgOogst) X(RecVolgGrasland) X(RecVolgMaisland) \
    X(RecVolgAkkerland) X(TVolgGewas) X(RecTeeltWijze) X(RecBodemOrgan) X(RecHydroKust) X(RecHydroHoog) \
    X(RecHydroOrgan) X(RecBodemMiner) X(RecSubstr) X(RecSubstraat) X(RecMestVergisting) X(RecScheiden) \
    X(RecStrippen) X(RecMestVrd) X(RecVerkoop) X(RecStrooiBest) X(RecMelkstal) X(RecEneRegis) \
    X(RecEneVerbruikRegis) X(RecNavigator_Hfd) X(RecNavigator_Sub) X(RecVoorraadPartij) X(RecKunstmestPartij) \
    X(RecStrooiselPartij) X(RecParam_Gras) X(RecParam_OpnVg) X(RecParam_Gewicht) X(RecParam_VemBeh) \
    X(RecParam_Veen) X(RecParam_Pens) X(RecParam_MethOxi) X(RecFactorenReken) X(TSchermInvoer) X(TPlan)

#define TOLVANE_VELDTABEL(R) \
    template <>            \
    const TVeldTabel& VeldTabel<R>();
TOLVANE_PLAN_RECORDS(TOLVANE_VELDTABEL)
#undef TOLVANE_VELDTABEL

// A row of the screen input by its member name; nullptr when there is none.
const TVeldRij* SchermInvoerVeld(std::string_view naam);

struct TVeld {
    std::string Naam, Waarde;
    bool operator==(const TVeld&) const = default;
};
using TVeldLijst = std::vector<TVeld>;

// The text of a single, integer, flag, text or enumeration as the listing shows it.
std::string VeldTekst(const TVeldRij& rij, const void* adres);

TVeldLijst VeldenVan(const TSchermInvoer& invoer);
// The plan's own fields (PlanNaam, DmpNaam, PdfMaken, FactorenSetID, FactorenReken.*), then
// those of its screen input prefixed "Invoer.".
TVeldLijst VeldenVan(const TPlan& plan);

// The fields whose texts differ, with the text of a and of b.
struct TVeldVerschil {
    std::string Naam, WaardeA, WaardeB;
    bool operator==(const TVeldVerschil&) const = default;
};
std::vector<TVeldVerschil> VerschillendeVelden(const TSchermInvoer& a, const TSchermInvoer& b);

}  // namespace tolvane

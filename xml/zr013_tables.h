#pragma once
// Element tables of the schema-13 input document that the reader and the writer share, so the
// two can never disagree on which element holds which field.

#include <string>

#include "model/screen_input.h"

namespace tolvane::zr013 {

using S = TSchermInvoer;

// The four land uses with their fields for the phosphate classes high .. poor.
struct GrondRegel {
    const char* Tag;
    float S::*Klasse[5];
};
inline constexpr GrondRegel kGrond[] = {
    {"opp_natuur", {&S::OppNatuurH, &S::OppNatuurR, &S::OppNatuurN, &S::OppNatuurL, &S::OppNatuurA}},
    {"opp_prgras", {&S::OppGrasprH, &S::OppGrasprR, &S::OppGrasprN, &S::OppGrasprL, &S::OppGrasprA}},
    {"opp_mais", {&S::OppMaisH, &S::OppMaisR, &S::OppMaisN, &S::OppMaisL, &S::OppMaisA}},
    {"opp_akker", {&S::OppAkkerH, &S::OppAkkerR, &S::OppAkkerN, &S::OppAkkerL, &S::OppAkkerA}},
};
inline constexpr const char* kKlasseTags[5] = {"hoog", "ruim", "neutraal", "laag", "arm"};

// The texts of the hydrology of a coastal organic soil.
struct HydroKustRegel {
    const char* Tag;
    std::string RecHydroKust::*Veld;
};
inline constexpr HydroKustRegel kHydroKust[] = {
    {"grond_dom", &RecHydroKust::grond_dom},     {"grond_dek", &RecHydroKust::grond_dek},
    {"profiel_dom", &RecHydroKust::profiel_dom}, {"profiel_dek", &RecHydroKust::profiel_dek},
    {"arche_dom", &RecHydroKust::arche_dom},     {"arche_dek", &RecHydroKust::arche_dek},
    {"slootafst", &RecHydroKust::slootafs},      {"maaiveld", &RecHydroKust::maaiveld},
    {"zomerpeil", &RecHydroKust::zompeil},       {"winterpeil", &RecHydroKust::winpeil},
    {"maatregel", &RecHydroKust::maatreg},       {"drainondw", &RecHydroKust::drainondw},
    {"draindruk", &RecHydroKust::draindruk},     {"co2", &RecHydroKust::co2},
};

// Where each bedding kind goes, by element.
struct StrooiselGebruik {
    const char* Tag;
    RecStrooiBest S::*Veld;
};
inline constexpr StrooiselGebruik kStrooiselGebruik[] = {{"GebruikStro", &S::StrooiBest_Stro},
                                                         {"GebruikZaagsel", &S::StrooiBest_Zaag},
                                                         {"GebruikKalk", &S::StrooiBest_Kalk},
                                                         {"GebruikOverig", &S::StrooiBest_Over}};

// The eleven manure kinds in document order (kind number k at index k - 1).
struct MestSoort {
    const char* Tag;
    bool S::*Aanwezig;  // none for the two kinds of the grazing livestock
    RecMestA S::*Aan;
    RecMestA S::*Afv;
    RecMestVrd S::*Begin;
    RecMestVrd S::*Eind;
};
inline constexpr MestSoort kMest[11] = {
    {"DmGraas", nullptr, &S::DmGraasAan, &S::DmGraasAfv, &S::DmGraasVrd_Begin, &S::DmGraasVrd_Eind},
    {"VmGraas", nullptr, &S::VmGraasAan, &S::VmGraasAfv, &S::VmGraasVrd_Begin, &S::VmGraasVrd_Eind},
    {"DmStal", &S::jnDmStal, &S::DmStalAan, &S::DmStalAfv, &S::DmStalVrd_Begin, &S::DmStalVrd_Eind},
    {"VmStal", &S::jnVmStal, &S::VmStalAan, &S::VmStalAfv, &S::VmStalVrd_Begin, &S::VmStalVrd_Eind},
    {"Compost", &S::jnCompost, &S::CompostAan, &S::CompostAfv, &S::CompostVrd_Begin, &S::CompostVrd_Eind},
    {"FracDun", &S::jnFracDun, &S::FracDunAan, &S::FracDunAfv, &S::FracDunVrd_Begin, &S::FracDunVrd_Eind},
    {"FracDik", &S::jnFracDik, &S::FracDikAan, &S::FracDikAfv, &S::FracDikVrd_Begin, &S::FracDikVrd_Eind},
    {"SpuiWat", &S::jnRenuWat, &S::RenuWatAan, &S::RenuWatAfv, &S::RenuWatVrd_Begin, &S::RenuWatVrd_Eind},
    {"MinConc", &S::jnMinConc, &S::MinConcAan, &S::MinConcAfv, &S::MinConcVrd_Begin, &S::MinConcVrd_Eind},
    {"Digest", &S::jnDigest, &S::DigestAan, &S::DigestAfv, &S::DigestVrd_Begin, &S::DigestVrd_Eind},
    {"Overig", &S::jnOverig, &S::OverigAan, &S::OverigAfv, &S::OverigVrd_Begin, &S::OverigVrd_Eind},
};
inline bool IsAanwezig(const S& inv, const MestSoort& m) { return !m.Aanwezig || inv.*m.Aanwezig; }

// The soil-class shares of each land use, elements <Voorvoegsel>1 .. <Voorvoegsel>6.
struct BodemRegel {
    const char* Voorvoegsel;
    arr6 S::*Veld;
};
inline constexpr BodemRegel kBodem[] = {{"bodem_natuur", &S::PcBodemNatuur},
                                        {"bodem_graspr", &S::PcBodemGraspr},
                                        {"bodem_mais", &S::PcBodemMais},
                                        {"bodem_akker", &S::PcBodemAkker}};

// The energy carriers: present, registered, and the registered use, by element.
struct Drager {
    const char* Tag;
    bool S::*Aanwezig;
    bool S::*Registratie;
    RecEneRegis RecEneVerbruikRegis::*Regis;
};
inline constexpr Drager kDragers[] = {
    {"Elektriciteit", &S::jnEneAanw_Elek, &S::jnEneRegis_Elek, &RecEneVerbruikRegis::Elek},
    {"Aardgas", &S::jnEneAanw_Gas, &S::jnEneRegis_Gas, &RecEneVerbruikRegis::Gas},
    {"Propaan", &S::jnEneAanw_Prop, &S::jnEneRegis_Prop, &RecEneVerbruikRegis::Prop},
    {"Stookolie", &S::jnEneAanw_Olie, &S::jnEneRegis_Olie, &RecEneVerbruikRegis::Olie},
    {"Diesel", &S::jnEneAanw_Dies, &S::jnEneRegis_Dies, &RecEneVerbruikRegis::Dies},
};

// The fodder sold off each grassland and maize (ensiled and fresh), written only where that land
// has an area; `Opp` is that land in the reader's or the writer's area totals.
template <class TOpp>
struct AfvoerRegel {
    const char* Kuil;
    const char* Vers;
    ArrVerkoop4 S::*Veld;
    single TOpp::*Opp;
};
template <class TOpp>
inline constexpr AfvoerRegel<TOpp> kAfvoer[3] = {
    {"afv_gkn_nbkuil", "afv_gkn_nbvers", &S::Afvoer_Gkn, &TOpp::Natuur},
    {"afv_gkp_nbkuil", "afv_gkp_nbvers", &S::Afvoer_Gkp, &TOpp::Graspr},
    {"afv_sm_nbkuil", "afv_sm_nbvers", &S::Afvoer_Sm, &TOpp::Mais},
};

}  // namespace tolvane::zr013

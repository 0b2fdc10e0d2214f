#pragma once
// Element tables of the schema-13 input document that the reader and the writer share, so the
// two can never disagree on which element holds which field. Where the two directions differ
// (the reader rounds, holds to bounds or asks a condition; the writer writes as typed), the
// difference is a column of the row.

#include <cstdint>
#include <span>
#include <string>
#include <type_traits>

#include "model/enums.h"
#include "model/field_table.h"
#include "model/screen_input.h"
#include "xml/binding.h"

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

// The fifteen arable crops in the order of section AKKERBOUW (crop k at index k - 1); the
// application columns of ORGMEST and KUNSTMEST carry the same tags.
inline constexpr const char* kGewasTags[15] = {
    "gpsgranen", "luzerne",  "klaver",     "bieten",    "ccmmks",    "granengr",  "granenkl", "graszaad",
    "peulvruchten", "aardappelen", "pootgoed", "uienbollen", "groentbla", "groentove", "ovegewas"};

// The catch- and follow-crop columns of an application element, each with the area that lets
// it in; the crops' columns follow kGewasTags.
struct ToedVolgKolom {
    const char* Tag;
    single (*Opp)(const TVolgGewas&);
};
inline constexpr ToedVolgKolom kToedVolg[5] = {
    {"mais_vang", [](const TVolgGewas& v) -> single { return v.Maisland.Opp.VangNiet + v.Maisland.Opp.VangWel; }},
    {"akker_vang", [](const TVolgGewas& v) -> single { return v.Akkerland.Opp.VangNiet + v.Akkerland.Opp.VangWel; }},
    {"gras_volg", [](const TVolgGewas& v) -> single { return v.Grasland.Opp.TeeltMais + v.Grasland.Opp.TeeltAkker; }},
    {"mais_volg", [](const TVolgGewas& v) -> single { return v.Maisland.Opp.TeeltGras + v.Maisland.Opp.TeeltAkker; }},
    {"akker_volg", [](const TVolgGewas& v) -> single { return v.Akkerland.Opp.TeeltGras + v.Akkerland.Opp.TeeltMais; }},
};

// How the reader takes a number: as written or rounded to 0, 1 or 2 decimals.
enum class Omzet : std::uint8_t { Ongerond, Afgerond0, Afgerond1, Afgerond2 };

// --- BEDRIJF ---------------------------------------------------------------------------------

// One number of the herd: animal group, element, field, whether only a dairy farm has it, and
// the limits the reader holds it to (none when Lo > Hi).
struct VeeRegel {
    const char* Groep;
    const char* Tag;
    float S::*Veld;
    bool AlleenMelkvee;
    bool Begrensd = false;  // an age the reader holds to its range (model/field_ranges.h) where the version does
};
inline constexpr VeeRegel kVee[] = {
    {"koe", "aanwezig", &S::nKoe, true},
    {"koe", "aanvoer_n", &S::nKoeAan, true},
    {"koe", "afvoer_nlev", &S::nKoeAfvLev, true},
    {"koe", "afvoer_ndood", &S::nKoeAfvDood, true},
    {"koe", "aanvoer_lft", &S::LftKoeAan, true, true},
    {"koe", "afvoer_lft", &S::LftKoeAfv, true, true},
    {"nuka", "aanvoer_n", &S::nNukaAan, true},
    {"nuka", "afvoer_nlev", &S::nNukaAfvLev, true},
    {"nuka", "afvoer_ndood", &S::nNukaAfvDood, true},
    {"pink", "aanwezig", &S::nPink, false},
    {"pink", "aanvoer_n", &S::nPinkAan, false},
    {"pink", "afvoer_nlev", &S::nPinkAfvLev, false},
    {"pink", "afvoer_ndood", &S::nPinkAfvDood, false},
    {"pink", "aanvoer_lft", &S::LftPinkAan, false, true},
    {"pink", "afvoer_lft", &S::LftPinkAfv, false, true},
    {"kalf", "aanwezig", &S::nKalf, false},
    {"kalf", "aanvoer_n", &S::nKalfAan, false},
    {"kalf", "afvoer_nlev", &S::nKalfAfvLev, false},
    {"kalf", "afvoer_ndood", &S::nKalfAfvDood, false},
    {"kalf", "aanvoer_lft", &S::LftKalfAan, false, true},
    {"kalf", "afvoer_lft", &S::LftKalfAfv, false, true},
};

// The grazing and housing systems; the reader takes the hours of the systems that have them,
// where the version does held to their range (model/field_ranges.h).
struct SysteemRegel {
    const char* Tag;
    RecSysteem S::*Veld;
    bool Uren;
    bool AlleenMelkvee;
};
inline constexpr SysteemRegel kSystemen[] = {
    {"weidmk_b", &S::WeidMk_B, true, true},   {"weidmk_o", &S::WeidMk_O, true, true},
    {"zstvmk_b", &S::ZstvMk_B, false, true},  {"zstvmk_o", &S::ZstvMk_O, false, true},
    {"combimk_b", &S::CombiMk_B, true, true}, {"combimk_o", &S::CombiMk_O, true, true},
    {"weidpi_o", &S::WeidPi_O, false, false}, {"weidka_o", &S::WeidKa_O, false, false},
};

// --- VRDBEGIN, VRDAANLEG, VRDEIND ----------------------------------------------------------------

// Kinds of lot (a mask) and the three sections (a mask).
enum : std::uint8_t { Gk = 1, Sm = 2, Nt = 4, Kv = 8, Mp = 16, Alle = 31, RuwKv = Gk | Sm | Nt | Kv };
enum : std::uint8_t { Begin = 1, Aanleg = 2, Eind = 4, Overal = 7 };

// When the reader takes an element of a lot.
enum class Vw : std::uint8_t {
    Altijd,
    Kring,      // the plan's IsVersieKring
    KringAdd,   // ... and the feed code has an additive
    KringCH4,   // ... and the feed code has its own methane values
    KringCFP,   // ... and the feed code has its own footprint
    // As KringCFP; a concentrate lot of the start or end stock moreover only when its co2ex is
    // empty or "0".
    KringCFPZonderCO2ex,
    Schema1050,       // the document's schema number is 1050
    Vem2022,          // the version carries vem2022
    NatuurPositief,   // the plan's nature area is positive
};
// How the reader takes it; the writer writes texts as typed, flags as flags, the nature share
// as a whole number, and nothing for the rows the reader alone has (WaarAankoop, Geschreven).
enum class Om : std::uint8_t { Tekst, F0, F1, F2, Boolean, WaarAankoop, PcNatuur };

using P = RecVoorraadPartij;
struct VoerRegel {
    const char* Tag;
    std::uint8_t Soorten, Delen;
    Vw Voorwaarde;
    Om Omzetting;
    // The text field; it only picks the member, so the writer may call it on a lot it reads.
    std::string& (*Tekst)(P&) = nullptr;
    bool P::*Vlag = nullptr;  // Boolean fields
    bool Geschreven = true;   // false: the writer leaves it out (an old value of earlier versions)
};

#define TOLVANE_VOERTEKST(veld) [](P& p) -> std::string& { return p.veld; }
// In document order.
inline const VoerRegel kVoerRegels[] = {
    {"omschr", Alle, Overal, Vw::Altijd, Om::Tekst, TOLVANE_VOERTEKST(Omschr)},
    {"voercod", Alle, Overal, Vw::Altijd, Om::Tekst, TOLVANE_VOERTEKST(Voercod)},
    {"aankoop", RuwKv, Overal, Vw::Altijd, Om::Boolean, nullptr, &P::Aankoop},
    {nullptr, Mp, Overal, Vw::Altijd, Om::WaarAankoop},  // milk powder is always bought
    {"buurt", RuwKv, Overal, Vw::Schema1050, Om::Boolean, nullptr, &P::Buurt},
    {"hoev", Alle, Overal, Vw::Altijd, Om::F0, TOLVANE_VOERTEKST(Hoev)},
    {"verkoop", Alle, Begin | Aanleg, Vw::Altijd, Om::F0, TOLVANE_VOERTEKST(Verk)},
    {"ds", Alle, Overal, Vw::Altijd, Om::F0, TOLVANE_VOERTEKST(DS)},
    {"vem", Alle, Overal, Vw::Altijd, Om::F0, TOLVANE_VOERTEKST(VEMex), nullptr, false},
    {"vem2022", Alle, Overal, Vw::Vem2022, Om::F0, TOLVANE_VOERTEKST(VEM)},
    {"re", Alle, Overal, Vw::Altijd, Om::F0, TOLVANE_VOERTEKST(RE)},
    {"p", Alle, Overal, Vw::Altijd, Om::F2, TOLVANE_VOERTEKST(P)},
    {"ras", Gk | Sm, Overal, Vw::Altijd, Om::F0, TOLVANE_VOERTEKST(RAS)},
    {"ndf", Gk | Sm, Overal, Vw::Kring, Om::F0, TOLVANE_VOERTEKST(NDF)},
    {"zet", Sm, Overal, Vw::Kring, Om::F0, TOLVANE_VOERTEKST(ZET)},
    {"sil", Kv, Overal, Vw::KringAdd, Om::F1, TOLVANE_VOERTEKST(SIL)},
    {"bov", Kv, Overal, Vw::KringAdd, Om::F2, TOLVANE_VOERTEKST(BOV)},
    {"ch4_0", Gk | Nt | Kv, Overal, Vw::KringCH4, Om::F2, TOLVANE_VOERTEKST(CH4[1])},
    {"ch4_40", Gk | Nt | Kv, Overal, Vw::KringCH4, Om::F2, TOLVANE_VOERTEKST(CH4[2])},
    {"ch4_80", Gk | Nt | Kv, Overal, Vw::KringCH4, Om::F2, TOLVANE_VOERTEKST(CH4[3])},
    {"co2b", Nt | Kv, Overal, Vw::KringCFPZonderCO2ex, Om::F0, TOLVANE_VOERTEKST(CO2b)},
    {"co2f", Nt | Kv, Overal, Vw::KringCFPZonderCO2ex, Om::F0, TOLVANE_VOERTEKST(CO2f)},
    {"co2v", Nt | Kv, Overal, Vw::KringCFPZonderCO2ex, Om::F0, TOLVANE_VOERTEKST(CO2v)},
    {"co2l", Nt | Kv, Overal, Vw::KringCFPZonderCO2ex, Om::F0, TOLVANE_VOERTEKST(CO2l)},
    {"co2ex", Kv, Begin | Eind, Vw::KringCFP, Om::F0, TOLVANE_VOERTEKST(CO2ex)},
    {"pcnatuur", Gk, Aanleg, Vw::NatuurPositief, Om::PcNatuur},
};
#undef TOLVANE_VOERTEKST

// The five kinds of lot: element, mask, feed group and crude protein per nitrogen.
struct VoerSoort {
    const char* Tag;
    std::uint8_t Masker;
    TvoerCat Groep;
    extended EiwitFactor;
};
inline constexpr VoerSoort kVoerSoorten[] = {
    {"Graskuil", Gk, voer_gk, 6.25L}, {"Snijmais", Sm, voer_sm, 6.25L}, {"Overigrvbp", Nt, voer_nt, 6.25L},
    {"Krachtvoer", Kv, voer_kv, 6.25L}, {"Melkpoeder", Mp, voer_mp, 6.38L},
};

// The lots of one kind (kVoerSoorten order) in one of the three sections (0 the opening stock,
// 1 the new lots, 2 the closing stock), as a span over the plan's fixed array.
template <class I>  // TSchermInvoer, const or not
auto VoerLijst(I& inv, int deel, int soort) {
    using E = std::conditional_t<std::is_const_v<I>, const P, P>;
    auto s = [](auto& arr) { return std::span<E>(arr.begin(), arr.end()); };
    const std::span<E> l[3][5] = {
        {s(inv.VrdBeginGk), s(inv.VrdBeginSm), s(inv.VrdBeginNt), s(inv.VrdBeginKv), s(inv.VrdBeginMp)},
        {s(inv.VrdAanlegGk), s(inv.VrdAanlegSm), s(inv.VrdAanlegNt), s(inv.VrdAanlegKv), s(inv.VrdAanlegMp)},
        {s(inv.VrdEindGk), s(inv.VrdEindSm), s(inv.VrdEindNt), s(inv.VrdEindKv), s(inv.VrdEindMp)},
    };
    return l[deel][soort];
}

// The element of one of the three sections under PLAN, and its mask.
template <class Plan>
xml::Element VoerSectie(const Plan& plan, int deel) {
    return deel == 0 ? xml::Element(plan.VRDBEGIN()) : deel == 1 ? xml::Element(plan.VRDAANLEG()) : xml::Element(plan.VRDEIND());
}
inline std::uint8_t VoerDeelMasker(int deel) { return deel == 0 ? Begin : deel == 1 ? Aanleg : Eind; }

// --- BODEMGEWAS ----------------------------------------------------------------------------------

// The crop-rotation values of each land use, with the reader's rounding.
struct TeeltRegel {
    const char* Tag;
    RecTeeltWijze S::*Teelt;
    float RecTeeltWijze::*Veld;
    Omzet Omzetting;
};
inline constexpr TeeltRegel kTeeltwijze[] = {
    {"graspr_oppcon", &S::Teeltw_Graspr, &RecTeeltWijze::OppContinu, Omzet::Afgerond2},
    {"graspr_oppwis1", &S::Teeltw_Graspr, &RecTeeltWijze::OppWissel1, Omzet::Afgerond2},
    {"graspr_pcgras", &S::Teeltw_Graspr, &RecTeeltWijze::PcGrasfase, Omzet::Afgerond0},
    {"mais_oppcon", &S::Teeltw_Mais, &RecTeeltWijze::OppContinu, Omzet::Afgerond2},
    {"mais_oppwis1", &S::Teeltw_Mais, &RecTeeltWijze::OppWissel1, Omzet::Afgerond2},
    {"mais_pcgras", &S::Teeltw_Mais, &RecTeeltWijze::PcGrasfase, Omzet::Afgerond1},
    {"akker_oppcon", &S::Teeltw_Akker, &RecTeeltWijze::OppContinu, Omzet::Afgerond2},
    {"akker_oppwis1", &S::Teeltw_Akker, &RecTeeltWijze::OppWissel1, Omzet::Afgerond2},
    {"akker_pcgras", &S::Teeltw_Akker, &RecTeeltWijze::PcGrasfase, Omzet::Afgerond1},
};

// Catch and follow crops: element, land use of the follow-crop record, field of its areas.
enum class VolgLand : std::uint8_t { Gras, Mais, Akker };
template <class V>  // TVolgGewas, const or not
auto& OppVan(V& v, VolgLand land) {
    return land == VolgLand::Gras ? v.Grasland.Opp : land == VolgLand::Mais ? v.Maisland.Opp : v.Akkerland.Opp;
}
struct VolgRegel {
    const char* Tag;
    VolgLand Land;
    float RecVolgAreaal::*Veld;
};
inline constexpr VolgRegel kVangVolg[] = {
    {"vang_mais_gbniet", VolgLand::Mais, &RecVolgAreaal::VangNiet},
    {"vang_mais_gbwel", VolgLand::Mais, &RecVolgAreaal::VangWel},
    {"vang_akker_gbniet", VolgLand::Akker, &RecVolgAreaal::VangNiet},
    {"vang_akker_gbwel", VolgLand::Akker, &RecVolgAreaal::VangWel},
    {"volg_gras_maisteelt", VolgLand::Gras, &RecVolgAreaal::TeeltMais},
    {"volg_mais_grasteelt", VolgLand::Mais, &RecVolgAreaal::TeeltGras},
    {"volg_akker_grasteelt", VolgLand::Akker, &RecVolgAreaal::TeeltGras},
    {"volg_akker_maisteelt", VolgLand::Akker, &RecVolgAreaal::TeeltMais},
};

// An organic soil's shares; the pattern is the reader's rounding, the writer writes as typed.
inline constexpr TVeldRij kBodemOrgan[] = {
    TOLVANE_KOLOM("cfmoerig", RecBodemOrgan, cfMoerig, "0.00"),
    TOLVANE_KOLOM("pckust", RecBodemOrgan, pcKust, "0"),
    TOLVANE_KOLOM("pcperceel", RecBodemOrgan, pcPerceel, "0"),
};

// A mineral soil's values; the pattern is the reader's rounding, the writer writes as typed.
inline constexpr TVeldRij kBodemMiner[] = {
    TOLVANE_KOLOM("regio_os", RecBodemMiner, Regio_OS, "0.00"),
    TOLVANE_KOLOM("regio_soc", RecBodemMiner, Regio_SOC, "0.00"),
    TOLVANE_KOLOM("regio_lutum", RecBodemMiner, Regio_Lutum, "0.00"),
    TOLVANE_KOLOM("regio_cn", RecBodemMiner, Regio_CN, "0.0"),
    TOLVANE_KOLOM("monst_os", RecBodemMiner, Monst_OS, "0.00"),
    TOLVANE_KOLOM("monst_soc", RecBodemMiner, Monst_SOC, "0.00"),
    TOLVANE_KOLOM("monst_lutum", RecBodemMiner, Monst_Lutum, "0.00"),
    TOLVANE_KOLOM("monst_cn", RecBodemMiner, Monst_CN, "0.0"),
    TOLVANE_KOLOM("pcdek_os", RecBodemMiner, pcMonst_OS, "0"),
    TOLVANE_KOLOM("pcdek_lutum", RecBodemMiner, pcMonst_LUT, "0"),
    TOLVANE_KOLOM("pcdek_cn", RecBodemMiner, pcMonst_CN, "0"),
    TOLVANE_KOLOM("pchandm", RecBodemMiner, pcHandm, "0"),
};

// --- OOGSTOVERIG ---------------------------------------------------------------------------------

// Feed sold and follow-crop harvests. The first row, the old energy value gehv (VEMex), only
// the reader takes; versions before 13 have no gehv2 (the last row), and the completion then
// fills VEM from VEMex.
inline constexpr TVeldRij kAfvoerVoer[] = {
    TOLVANE_KOLOM("gehv", RecVerkoop, VEMex), TOLVANE_KOLOM("hoev", RecVerkoop, Hoev),
    TOLVANE_KOLOM("gehn", RecVerkoop, N),     TOLVANE_KOLOM("gehp", RecVerkoop, P),
    TOLVANE_KOLOM("gehv2", RecVerkoop, VEM),
};
inline constexpr TVeldRij kOogstVoer[] = {
    TOLVANE_KOLOM("gehv", RecVolgOogst, VEMex), TOLVANE_KOLOM("hoev", RecVolgOogst, Hoev),
    TOLVANE_KOLOM("gehn", RecVolgOogst, N),     TOLVANE_KOLOM("gehp", RecVolgOogst, P),
    TOLVANE_KOLOM("gehv2", RecVolgOogst, VEM),
};

}  // namespace tolvane::zr013

// The Ombrisk document's sustainability indicators: whether the dairy branch was calculated,
// 37 indicators of the dairy branch and the same 37 of the whole farm from seven result tables
// (one table of rows), and the four peat figures.

#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "calc/driver/publish.h"
#include "model/numbers.h"
#include "results/output_writer.h"

namespace tolvane {

namespace {

// A year's value and reference as they stand in the output, not copied.
struct TPaar {
    std::string_view Waarde, Referentie;
};

// An indicator's five texts; a new element gets them appended without a look among those before.
void SchrijfIndicator(const xml::Element& element, bool nieuw, const TPaar& jaar0, const TPaar& jaar1,
                      const TPaar& jaar2, std::string_view patroon) {
    const auto zet = [&](const char* tag, std::string_view tekst) {
        if (nieuw)
            element.ZetNieuweTekst(tag, tekst);
        else
            element.ZetTekst(tag, tekst);
    };
    zet("bed_waarde0", jaar0.Waarde);
    zet("gem_waarde", ZrGemiddelde(patroon, jaar0.Waarde, jaar1.Waarde, jaar2.Waarde));
    zet("ref_waarde", jaar0.Referentie);
    zet("bed_waarde1", jaar1.Waarde);
    zet("bed_waarde2", jaar2.Waarde);
}

}  // namespace

void ZrSchrijfIndicator(const xml::Element& element, const TWaardePaar& jaar0, const TWaardePaar& jaar1,
                        const TWaardePaar& jaar2, std::string_view patroon) {
    SchrijfIndicator(element, false, {jaar0.Waarde, jaar0.Referentie}, {jaar1.Waarde, jaar1.Referentie},
                     {jaar2.Waarde, jaar2.Referentie}, patroon);
}

void ZrSchrijfIndicatorJaNee(const xml::Element& element, bool jaar0, bool jaar1, bool jaar2) {
    element.ZetTekst("bed_waarde0", JaNee(jaar0));
    element.ZetTekst("gem_waarde", JaNee(jaar0 || jaar1 || jaar2));
    element.ZetTekst("ref_waarde", "Ja");
    element.ZetTekst("bed_waarde1", JaNee(jaar1));
    element.ZetTekst("bed_waarde2", JaNee(jaar2));
}

namespace {

enum class TDzh : std::uint8_t { OvrBodem, Ammoniak, EiwRants, BlijGras, KlimaatE, KlimaatI, Energie };

// Row `rij` of a table of the dairy branch or of the whole farm.
const ars2& DzhRij(const TRekenUitvoer& u, bool melkvee, TDzh tabel, std::int32_t rij) {
    switch (tabel) {
        case TDzh::OvrBodem: return (melkvee ? u.DzhMelkvee_OvrBodem : u.DzhBedrijf_OvrBodem)[rij];
        case TDzh::Ammoniak: return (melkvee ? u.DzhMelkvee_Ammoniak : u.DzhBedrijf_Ammoniak)[rij];
        case TDzh::EiwRants: return (melkvee ? u.DzhMelkvee_EiwRants : u.DzhBedrijf_EiwRants)[rij];
        case TDzh::BlijGras: return (melkvee ? u.DzhMelkvee_BlijGras : u.DzhBedrijf_BlijGras)[rij];
        case TDzh::KlimaatE: return (melkvee ? u.DzhMelkvee_KlimaatE : u.DzhBedrijf_KlimaatE)[rij];
        case TDzh::KlimaatI: return (melkvee ? u.DzhMelkvee_KlimaatI : u.DzhBedrijf_KlimaatI)[rij];
        case TDzh::Energie: break;
    }
    return (melkvee ? u.DzhMelkvee_Energie : u.DzhBedrijf_Energie)[rij];
}

struct TIndicator {
    const char* Naam;
    TDzh Tabel;
    std::int32_t Rij;
    const char* Patroon;
};

constexpr TIndicator kIndicatoren[] = {
    {"NBodem_Over", TDzh::OvrBodem, 1, "0"},     {"NBodem_AanKm", TDzh::OvrBodem, 2, "0"},
    {"NBodem_AanOm", TDzh::OvrBodem, 3, "0"},    {"NBodem_AanOv", TDzh::OvrBodem, 4, "0"},
    {"NBodem_Afv", TDzh::OvrBodem, 5, "0"},      {"NH3_BedrGve", TDzh::Ammoniak, 1, "0"},
    {"NH3_StalGve", TDzh::Ammoniak, 2, "0"},     {"NH3_BedrHa", TDzh::Ammoniak, 3, "0"},
    {"NH3_LandHa", TDzh::Ammoniak, 4, "0"},      {"Eiwit_PcEigen", TDzh::EiwRants, 1, "0"},
    {"Eiwit_Eigen", TDzh::EiwRants, 2, "0"},     {"Eiwit_Verbr", TDzh::EiwRants, 3, "0"},
    {"BlijGras_Aand", TDzh::BlijGras, 1, "0"},   {"BlijGras_Oppb", TDzh::BlijGras, 2, "0.00"},
    {"BlijGras_Oppt", TDzh::BlijGras, 3, "0.00"}, {"CO2_Melkvee", TDzh::KlimaatE, 1, "0"},
    {"CO2_AllocMelk", TDzh::KlimaatE, 2, "0.00"}, {"CO2_Melkprod", TDzh::KlimaatE, 3, "0"},
    {"CO2_PensFerm", TDzh::KlimaatE, 4, "0"},    {"CO2_MestOpsl", TDzh::KlimaatE, 5, "0"},
    {"CO2_Voerprod", TDzh::KlimaatE, 6, "0"},    {"CO2_Energie", TDzh::KlimaatE, 7, "0"},
    {"CO2_Aanvoer", TDzh::KlimaatE, 8, "0"},     {"CO2i_Melkvee", TDzh::KlimaatI, 1, "0"},
    {"CO2i_AllocMelk", TDzh::KlimaatI, 2, "0.00"}, {"CO2i_Melkprod", TDzh::KlimaatI, 3, "0"},
    {"CO2i_PensFerm", TDzh::KlimaatI, 4, "0"},   {"CO2i_MestOpsl", TDzh::KlimaatI, 5, "0"},
    {"CO2i_Voerprod", TDzh::KlimaatI, 6, "0"},   {"CO2i_Energie", TDzh::KlimaatI, 7, "0"},
    {"CO2i_Aanvoer", TDzh::KlimaatI, 8, "0"},    {"ENE_Elek", TDzh::Energie, 1, "0"},
    {"ENE_Gas", TDzh::Energie, 2, "0"},          {"ENE_Dies", TDzh::Energie, 3, "0"},
    {"ENE_Prop", TDzh::Energie, 4, "0"},         {"ENE_Olie", TDzh::Energie, 5, "0"},
    {"ENE_Prod", TDzh::Energie, 6, "0"},
};
static_assert(std::size(kIndicatoren) == 37);

TPaar Paar(const ars2& rij) { return {rij[1], rij[2]}; }

// The peat figures of the greenhouse-gas record.
constexpr float RecBkg::* kVeen[] = {&RecBkg::CO2_Add_Veen, &RecBkg::CO2_Add_Veen1, &RecBkg::CO2_Add_Veen2,
                                     &RecBkg::CO2_Add_Veen3};
constexpr const char* kVeenNamen[] = {"CO2_AddVeen", "CO2_AddVeen1", "CO2_AddVeen2", "CO2_AddVeen3"};

}  // namespace

void ZrSchrijfDuurzaamheid(const xml::Element& plan, const TZrJaren& jaren) {
    const xml::Element dzh(plan.Kind("DUURZAAMHEID"));
    // A new block (every document's) gets its indicators appended in order, each with its texts,
    // without a look among the seventy-odd before; one that holds some has each found by its tag.
    const bool nieuw = dzh.ZonderKinderen();
    const auto indicator = [&](const char* tag) { return xml::Element(nieuw ? dzh.NieuwKind(tag) : dzh.Kind(tag)); };
    const TRekenUitvoer& u0 = *jaren.Uitvoer[0];
    const TRekenUitvoer& u1 = *jaren.Uitvoer[1];
    const TRekenUitvoer& u2 = *jaren.Uitvoer[2];
    ZrSchrijfIndicatorJaNee(indicator("mIsBerekend"), u0.DzhMelkvee_Berekend, u1.DzhMelkvee_Berekend,
                            u2.DzhMelkvee_Berekend);
    for (const bool melkvee : {true, false})
        for (const TIndicator& ind : kIndicatoren) {
            const std::string naam = melkvee ? std::string("m") + ind.Naam : std::string(ind.Naam);
            SchrijfIndicator(indicator(naam.c_str()), nieuw, Paar(DzhRij(u0, melkvee, ind.Tabel, ind.Rij)),
                             Paar(DzhRij(u1, melkvee, ind.Tabel, ind.Rij)),
                             Paar(DzhRij(u2, melkvee, ind.Tabel, ind.Rij)), ind.Patroon);
        }
    // A history year counts for the peat figures only when it completed.
    for (std::size_t v = 0; v < std::size(kVeen); ++v) {
        std::string jaar[3];
        for (int j = 0; j < 3; ++j)
            if (j == 0 || jaren.Uitvoer[j]->UitvoerCompleet)
                jaar[j] = EindigeTekst(kVeenNamen[v], "0.0", jaren.Uitvoer[j]->Broeikasgassen.*kVeen[v]);
        SchrijfIndicator(indicator(kVeenNamen[v]), nieuw, {jaar[0], {}}, {jaar[1], {}}, {jaar[2], {}}, "0.0");
    }
}

}  // namespace tolvane

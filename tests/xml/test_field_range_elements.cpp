// Every number a reader takes, in every version and family, has its row in the table of ranges
// (model/field_ranges.h), and a row's element is the element that carries its field: a plan with a
// value of its own in every row's field, written as a document, has each value in the row's
// element.

#include <fnmatch.h>
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <cmath>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "model/field_ranges.h"
#include "model/numbers.h"
#include "model/process_state.h"
#include "model/report_choice.h"
#include "norms/norm_store.h"
#include "shipped_norms.h"
#include "xml/binding.h"
#include "xml/import.h"
#include "xml/write_zr013.h"

namespace tolvane {
namespace {

// An element's path with the numbers of its list items left out: "KUNSTMEST/Km[]/Aanvoer".
std::string ZonderNummers(const std::string& pad) { return std::regex_replace(pad, std::regex(R"(\[\d+\])"), "[]"); }

// The elements of a description that hold a text or a whole number, as paths from the root with
// "[]" behind a repeated element; a plan's elements without the leading "PLAN[]/".
void Bladeren(const xml::DocumentInfo& d, const xml::TypeInfo& t, const std::string& pad, std::set<std::string>& uit) {
    for (const xml::ElementInfo& e : t.Elementen) {
        std::string p = pad.empty() ? e.Tag : pad + "/" + e.Tag;
        if (e.Type) {
            const xml::TypeInfo* kind = d.Zoek(e.Type);
            if (e.SoortElement == xml::Soort::Herhaald) p += "[]";
            if (kind && kind->Vorm == xml::TypeVorm::Elementen) Bladeren(d, *kind, p, uit);
            continue;
        }
        if (e.SoortElement == xml::Soort::Tekst || e.SoortElement == xml::Soort::Integer)
            uit.insert(p.starts_with("PLAN[]/") ? p.substr(7) : p);
    }
}

// The elements that hold no number of the plan, or that no reader takes, each with why.
struct TGeenGetal {
    const char* element;  // a pattern
    const char* reden;
};
const TGeenGetal kGeenGetal[] = {
    {"*ALG/*", "the document's own settings: schema number, report choice, dump name"},
    {"ALGEMEEN/plannaam", "a text"},
    {"ALGEMEEN/landcode", "a text"},
    {"ALGEMEEN/omschrijving", "a text"},
    {"ALGEMEEN/kvk_nummer", "a text"},
    {"ALGEMEEN/brs_nummer", "a text"},
    {"ALGEMEEN/ubn_nummer?", "a text"},
    {"ALGEMEEN/veehouder", "a text"},
    {"ALGEMEEN/adres", "a text"},
    {"ALGEMEEN/postcode", "a text"},
    {"ALGEMEEN/plaats", "a text"},
    {"ALGEMEEN/gemachtigde?", "a text"},
    {"ALGEMEEN/gevolmachtigde?", "a text"},
    {"ALGEMEEN/historie?", "the name of a history file"},
    {"BEDRIJF/Mest/Stal[]/stalcod", "a housing code"},
    {"INTENSIEF/*/stalcod", "a housing code"},
    {"VRD*/*[]/omschr", "a text"},
    {"VRD*/*[]/voercod", "a feed code"},
    {"KUNSTMEST/Km[]/Soort/*", "a text and a fertiliser code"},
    {"HUISVESTING/Strooisel/Voorraad[]/omschrijving", "a text"},
    {"BODEMGEWAS/OrganKust/grond_d??", "a soil code"},
    {"BODEMGEWAS/OrganKust/profiel_d??", "a profile code"},
    {"BODEMGEWAS/OrganKust/arche_d??", "a code"},
    {"BODEMGEWAS/OrganKust/maatregel", "a code"},
    {"BODEMGEWAS/OrganHoog/grond_d??", "a soil code"},
    {"BODEMGEWAS/OrganHoog/ontwat_d??", "a code"},
    {"BODEMGEWAS/BodemMiner/*/pchandm?", "no version reads them"},
    {"BODEMGEWAS/BodemOrgan/pcoverlap_*", "no version reads them"},
    {"EXTRA/VeestapelSpec/*", "no version reads the herd parameters of EXTRA"},
    {"MESTBEWERK/Meststrippen????*/*", "schema 12 and 11 read no stripping"},
    {"MESTBEWERK/MestscheidenDigest/drijfin_geh*", "digestate is separated by a share, never with contents put in"},
    {"MESTBEWERK/MestVergist/extern/substraat/*/*", "only the farm's own digester takes co-substrate"},
    {"ORGMEST/[CDFMSV]*/AandeelTan", "only digestate and other manure take a share of mineral nitrogen"},
    {"BEDRIJF/Melk/*/[gp]*", "milk used on the farm counts by its quantity alone"},
    {"BEDRIJF/Systeem/zstvmk_?/uren", "cows fed in the stall in summer graze no hours"},
    {"BEDRIJF/Veestapel/nuka/a*", "calves count by their numbers in and out alone"},
    {"KUNSTMEST/MethodeUreKor/pcmeth_inject", "granular urea is not injected"},
    {"VRDEIND/*[]/verkoop", "the closing stock sells nothing"},
    {"VRD[BE]*/Graskuil[]/pcnatuur", "only new grass silage comes from nature grassland"},
    {"VRDAANLEG/Krachtvoer[]/co2ex", "the old footprint is read on stocks only"},
    {"VRD*/Graskuil[]/ch4_*", "no grass silage feed has a methane factor of its own: the run takes the norms'"},
};

bool GeenGetal(const std::string& element) {
    for (const TGeenGetal& g : kGeenGetal)
        if (fnmatch(g.element, element.c_str(), 0) == 0) return true;
    return false;
}

TEST(BereikElementen, ElkGetalVanElkeVersieHeeftEenBereik) {
    std::set<std::string> bekend;
    for (const TVeldBereik& r : VeldBereiken())
        for (const std::string* e : {&r.element, &r.ook})
            if (!e->empty()) bekend.insert(ZonderNummers(*e));
    for (const std::string& e : VoerElementen()) bekend.insert(e);
    std::set<std::string> gezien;
    int getallen = 0;
    for (const xml::DocumentInfo* d : xml::AlleBeschrijvingen()) {
        if (d->Uitvoer) continue;
        std::set<std::string> bladeren;
        Bladeren(*d, *d->Zoek(d->Wortel), "", bladeren);
        int hier = 0;
        for (const std::string& b : bladeren) {
            gezien.insert(b);
            hier += bekend.count(b) ? 1 : 0;
            if (bekend.count(b)) {
                ++getallen;
                continue;
            }
            EXPECT_TRUE(GeenGetal(b)) << d->Naam << ": " << b << " has no range";
        }
        // Each family's numbers are found under the paths the table names.
        EXPECT_GT(hier, 150) << d->Naam;
    }
    EXPECT_GT(getallen, 1000);
    // No exception stands for nothing, and no row names an element no version has.
    for (const TGeenGetal& g : kGeenGetal) {
        bool gebruikt = false;
        for (const std::string& b : gezien) gebruikt = gebruikt || fnmatch(g.element, b.c_str(), 0) == 0;
        EXPECT_TRUE(gebruikt) << g.element;
    }
    for (const std::string& e : bekend) EXPECT_TRUE(gezien.count(e)) << e << " is in no description";
}

// --- the element of a row is the element of its field -------------------------------------------

TNormen& Normen() {
    static const std::unique_ptr<TNormen> normen = test::NieuweGeleverdeNormen();
    return *normen;
}

// A value of its own for row k inside the row's range, at the row's decimals.
double EigenWaarde(const TVeldBereik& r, int k) {
    const double deel = std::fmod(k * 0.6180339887, 1.0) * 0.96 + 0.02;
    const double w = r.min + (r.max - r.min) * deel;
    return r.geheel || r.vorm == TGetalVorm::geheel ? std::round(w) : static_cast<double>(RondAf(w, r.decimalen));
}

// The text of an element by its path under `ouder` ("BEDRIJF/Mest/Stal[2]/nkoe"); null when the
// document has none there.
pugi::xml_node Zoek(pugi::xml_node ouder, const std::string& pad) {
    std::size_t begin = 0;
    pugi::xml_node n = ouder;
    while (n && begin < pad.size()) {
        const std::size_t eind = std::min(pad.find('/', begin), pad.size());
        std::string deel = pad.substr(begin, eind - begin);
        int nr = 1;
        if (const std::size_t h = deel.find('['); h != std::string::npos) {
            nr = std::stoi(deel.substr(h + 1));
            deel.resize(h);
        }
        pugi::xml_node k = n.child(deel.c_str());
        for (int i = 1; k && i < nr; ++i) k = k.next_sibling(deel.c_str());
        n = k;
        begin = eind + 1;
    }
    return n;
}

TEST(BereikElementen, HetElementVanEenRijDraagtZijnVeld) {
    xml::Document d;
    d.LaadBestand(std::string(TOLVANE_CALC_FIXTURES) + "/wide_farm.xml");
    TPlanLijst plannen;
    TRapportage rapportage;
    TMeldingen meldingen;
    ZetModus(modus_bibliotheek);
    UitlezenXML(true, plannen, d, &Normen(), &rapportage, &meldingen);
    ASSERT_EQ(plannen.size(), 1u);
    TSchermInvoer& inv = plannen[0]->Invoer;
    // Every lot written: a lot without a description or code is left out of the document.
    for (int p = 1; p <= 40; ++p) inv.Kunstmesten[p].Omschr = "Kunstmest " + std::to_string(p);
    for (int p = 1; p <= 10; ++p) inv.Strooisels[p].Omschr = "Strooisel " + std::to_string(p);
    for (int s = 1; s <= 8; ++s) inv.Stallen[s].StalCod = "HA1_1";
    int k = 0;
    for (const TVeldBereik& r : VeldBereiken()) r.Zet(inv, EigenWaarde(r, ++k));
    xml::Document uit;
    ASSERT_TRUE(MaakXML_ZR013("Boer", &meldingen, inv, &Normen(), uit));
    ZetModus(modus_interactief);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(uit.Tekst().c_str()));
    const pugi::xml_node plan = doc.document_element().child("PLAN");
    int vergeleken = 0;
    k = 0;
    for (const TVeldBereik& r : VeldBereiken()) {
        const double w = EigenWaarde(r, ++k);
        if (r.element.empty() || r.element.starts_with("NAVIGATOR/")) continue;
        const pugi::xml_node e = Zoek(plan, r.element);
        if (!e) continue;  // the writer leaves out what this plan does not read
        extended gelezen = 0;
        const std::string tekst = e.child_value();
        ASSERT_TRUE(LeesGetal(tekst, '.', gelezen) || LeesGetal(tekst, ',', gelezen)) << r.element << " " << tekst;
        EXPECT_NEAR(static_cast<double>(gelezen), w, std::max(1e-3, std::fabs(w) * 1e-6)) << r.veld << " in " << r.element;
        ++vergeleken;
    }
    EXPECT_GT(vergeleken, 1500);
}

}  // namespace
}  // namespace tolvane

// The manure-check block that the Ombrisk and navigator documents share: twelve flows of three
// nutrients and sixteen figures, then the separations switched on in the input. Tables of tags
// walked by one loop; the element order is the order of the tables.

#include <cmath>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

#include "calc/driver/publish.h"
#include "model/numbers.h"
#include "results/output_writer.h"

namespace tolvane {

namespace {

// The flows in element order, the manure kinds om_wmgraas .. om_overig.
constexpr const char* kStromen[] = {"wmgraas", "dmgraas", "vmgraas", "dmstal",  "vmstal", "compost",
                                    "fracdun", "fracdik", "spuiwat", "minconc", "digest", "overig"};
static_assert(std::size(kStromen) == static_cast<std::size_t>(om_overig - om_wmgraas + 1));
// Volume, nitrogen and phosphate are the indices 0, 1, 2 of a flow's triples.
constexpr const char* kNutrienten[] = {"Volume", "Stikstof", "Fosfaat"};

struct TMestVeld {
    const char* Tag;
    arr02 RecCheckMest::* Veld;
};
// The closing stock first and the opening stock fifth, as the document has them.
constexpr TMestVeld kMestVelden[] = {
    {"vrdeind", &RecCheckMest::VrdEind},         {"productie", &RecCheckMest::Productie},
    {"aanvoer", &RecCheckMest::Aanvoer},         {"afvoer", &RecCheckMest::Afvoer},
    {"vrdbegin", &RecCheckMest::VrdBegin},       {"bewerk_ing1", &RecCheckMest::BewerkIng1},
    {"bewerk_uit1", &RecCheckMest::BewerkUit1},  {"bewerk_ing2", &RecCheckMest::BewerkIng2},
    {"bewerk_uit2", &RecCheckMest::BewerkUit2},  {"bewerk_ing3", &RecCheckMest::BewerkIng3},
    {"bewerk_uit3", &RecCheckMest::BewerkUit3},  {"beschikbaar", &RecCheckMest::Beschikbaar},
    {"toedmais", &RecCheckMest::ToedMais},       {"toedakker", &RecCheckMest::ToedAkker},
    {"toedbeheer", &RecCheckMest::ToedNatuur},   {"toedgraspr", &RecCheckMest::ToedGrasPr},
};
static_assert(std::size(kMestVelden) == 16);

struct TUitvoerScheiding {
    const char* Tag;
    RecScheiden TRekenInvoer::* Invoer;
    TCheckScheiden TRekenUitvoer::* Check;
};
constexpr TUitvoerScheiding kUitvoerScheidingen[] = {
    {"MestscheidenGraas", &TRekenInvoer::ScheidenDmGraas, &TRekenUitvoer::CheckScheidenDmGraas},
    {"MestscheidenStal", &TRekenInvoer::ScheidenDmStal, &TRekenUitvoer::CheckScheidenDmStal},
    {"MestscheidenDigest", &TRekenInvoer::ScheidenDigest, &TRekenUitvoer::CheckScheidenDigest},
};

struct TScheidGrootheid {
    const char* Tag;
    float RecCheckScheiden::* Veld;
};
constexpr TScheidGrootheid kScheidGrootheden[] = {{"Volume", &RecCheckScheiden::Volume},
                                                  {"Drogestof", &RecCheckScheiden::Drogestof},
                                                  {"Stikstof", &RecCheckScheiden::Stikstof},
                                                  {"Fosfaat", &RecCheckScheiden::Fosfaat}};

}  // namespace

void SchrijfMestcheck(const xml::Element& mestcheck, const TRekenInvoer& invoer, const TRekenUitvoer& uitvoer,
                      bool metDigestaat) {
    const xml::Element stromen(mestcheck.Kind("Meststromen"));
    const TCheckMest& check = uitvoer.CheckMest;
    for (std::size_t s = 0; s < std::size(kStromen); ++s) {
        const RecCheckMest& mest = check.Mest[static_cast<TomSoort>(om_wmgraas + s)];
        const xml::Element stroom(stromen.Kind(kStromen[s]));
        for (int z = 0; z < 3; ++z) {
            const xml::Element nutrient(stroom.Kind(kNutrienten[z]));
            // A new element (as in every document the writers fill) gets its sixteen figures
            // appended in order, without a look among those before; one that holds some has each
            // set by its tag.
            const bool nieuw = nutrient.ZonderKinderen();
            for (const TMestVeld& v : kMestVelden) {
                const extended w = (mest.*v.Veld)[z];
                // Nearly every figure is formatted in place, without a text of its own; the
                // field's name is made only for the failure that names it.
                char buf[kSnelOpmaakRuimte];
                char* const eind = buf + sizeof buf;
                const char* const snel = std::isfinite(w) ? FormatFloatSnel("0", w, eind, Decimaalteken()) : nullptr;
                std::string tekst;
                if (!snel)
                    tekst = std::isfinite(w)
                                ? EindigeTekst({}, "0", w)
                                : EindigeTekst(std::string(kStromen[s]) + "." + kNutrienten[z] + "." + v.Tag, "0", w);
                const std::string_view t = snel ? std::string_view(snel, static_cast<std::size_t>(eind - snel)) : tekst;
                if (nieuw)
                    nutrient.ZetNieuweTekst(v.Tag, t);
                else
                    nutrient.ZetTekst(v.Tag, t);
            }
        }
        // In the document they follow the first flow; setting them again after every other
        // flow would only write the same texts once more.
        if (s == 0)
            for (const char* nverl : {"nverl1", "nverl2", "nverl3"})
                stromen.ZetTekst(nverl, EindigeTekst(nverl, "0", check.Nverl[nverl[5] - '0'], true));
    }
    for (const TUitvoerScheiding& sch : kUitvoerScheidingen) {
        if (!metDigestaat && sch.Invoer == &TRekenInvoer::ScheidenDigest) continue;
        if (!(invoer.*sch.Invoer).jnScheiden) continue;
        const TCheckScheiden& c = uitvoer.*sch.Check;
        const xml::Element groep(mestcheck.Kind(sch.Tag));
        for (const TScheidGrootheid& g : kScheidGrootheden) {
            const xml::Element rij(groep.Kind(g.Tag));
            auto tekst = [&](const char* tag, extended w) {
                return EindigeTekst(std::string(sch.Tag) + "." + g.Tag + "." + tag, "0.00", w);
            };
            rij.ZetTekst("ingaand", tekst("ingaand", c.Ingaand.*g.Veld));
            rij.ZetTekst("fracdun", tekst("fracdun", c.FracDun.*g.Veld));
            rij.ZetTekst("fracdik", tekst("fracdik", c.FracDik.*g.Veld));
            if (g.Veld == &RecCheckScheiden::Stikstof) rij.ZetTekst("emissie", tekst("emissie", c.Nemissie));
            rij.ZetTekst("rendement", tekst("rendement", c.Rendement.*g.Veld) + "% ");
        }
    }
}

}  // namespace tolvane

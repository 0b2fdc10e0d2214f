// Keeping figures for speed changes no result: every example and a set of small variations run
// on one driver that keeps (in one sequence, so what it keeps across runs is read by the next
// farm) and each on a fresh driver that keeps nothing, and every output field, every published
// number, every module's fields, the input as the run leaves it and the messages are the same
// to the bit. A row per kind of run and farm that reaches a way of keeping another row does not.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "calc/ammonia/bea.h"
#include "calc/greenhouse/bec.h"
#include "calc/nitrogen/ben.h"
#include "calc/phosphate/bep.h"
#include "calc/driver/driver.h"
#include "calc/driver/history.h"
#include "calc/driver/keeping.h"
#include "calc/manure/mst.h"
#include "calc/driver/publish.h"
#include "calc/excretion/zuz.h"
#include "calc_examples.h"
#include "calc_fixture.h"
#include "input/convert.h"
#include "model/calc_output_fields.h"
#include "model/process_state.h"
#include "norms/norms_builder.h"
#include "shipped_norms.h"
#include "test_support.h"

using namespace tolvane;

namespace {

// The shipped norms with one feed content (dry matter of grazed grass), one greenhouse-gas
// factor (the warming potential of biogenic methane), one field operation's diesel (spreading
// fertiliser) and one carrier's emission factor (electricity of machines) changed: a store of
// another fill whose answers differ, for the ways of keeping that live across runs.
std::unique_ptr<TNormen> AndereNormen() {
    const std::filesystem::path map =
        std::filesystem::temp_directory_path() / ("tolvane_bewaren_" + std::to_string(::getpid()));
    std::filesystem::create_directories(map);
    const auto wijzig = [&](const char* bestand, const std::string& oud, const std::string& nieuw) {
        std::ifstream f(std::filesystem::path(TOLVANE_NORMEN_DATA) / bestand);
        std::stringstream s;
        s << f.rdbuf();
        std::string t = s.str();
        const auto pos = t.find(oud);
        if (pos == std::string::npos) throw EFout(std::string("regel niet gevonden in ") + bestand + ": " + oud);
        t.replace(pos, oud.size(), nieuw);
        std::ofstream(map / bestand) << t;
    };
    wijzig("Voer.csv", "10,VG,OB,1,VG_weiden,Weiden,,,,,,,,0,0,170,", "10,VG,OB,1,VG_weiden,Weiden,,,,,,,,0,0,178,");
    wijzig("GHG_CONST.csv", "GWP,CH4,BIO,27\r", "GWP,CH4,BIO,28\r");
    wijzig("GHG_Mech.csv", "Act,MestKume,1.2,0,4.8,7.2,0,3.6", "Act,MestKume,1.3,0,4.8,7.2,0,3.6");
    wijzig("GHG_COEF.csv", "ENE,MECH,ELEK,0,110,", "ENE,MECH,ELEK,0,115,");
    TNormenBouw bouw;
    bouw.Schema = TOLVANE_NORMEN_SCHEMA;
    bouw.CsvMappen = {TOLVANE_NORMEN_DATA, map.string()};
    bouw.Doel = (map / "normen.db").string();
    BouwNormenDb(bouw);
    auto normen = std::make_unique<TNormen>(bouw.Doel);
    normen->VulNormen();
    std::filesystem::remove_all(map);
    return normen;
}

// What a run leaves: the output, the input as the run left it, the published numbers, the
// modules' fields, the messages and the failure.
struct TRun {
    std::unique_ptr<TRekenInvoer> In;
    std::unique_ptr<TRekenUitvoer> Uit;
    std::vector<TGepubliceerd> Gepubliceerd;
    TZUZVelden Zuz;
    TMSTVelden Mst;
    TBEPVelden Bep;
    TBEAVelden Bea;
    TBENVelden Ben;
    TBECVelden Bec;
    TMeldingen Meldingen;
    std::string Fout;
};

// One row: a farm-year, how it is calculated and with which norm store.
struct TGeval {
    std::string Naam;
    std::function<std::unique_ptr<TRekenInvoer>(TNormen&)> Invoer;  // converted with that store
    TNormen* Normen;
    enum { gewoon, tweemaal, historie } Soort = gewoon;
    const TSchermInvoer* Scherm = nullptr;  // the plan of a history year
};

TRun Bereken(TReken& reken, const TGeval& g) {
    TRun r;
    std::vector<TGepubliceerd> gepubliceerd;
    reken.ZetGepubliceerd(&gepubliceerd);
    try {
        if (g.Soort == TGeval::historie) {
            THistorie h;
            TMeldingen meldingen;
            if (!h.BerekenHistorie(1, *g.Scherm, reken, *g.Normen, &meldingen))
                throw EFout("historiejaar niet berekend");
            r.In = std::move(h.FRekenInvoer1);
            r.Uit = std::move(h.FRekenUitvoer1);
            r.Meldingen = meldingen;
        } else {
            r.In = g.Invoer(*g.Normen);
            r.Uit = std::make_unique<TRekenUitvoer>();
            for (int i = g.Soort == TGeval::tweemaal ? 2 : 1; i > 0; --i) {
                gepubliceerd.clear();
                reken.BerekenUitvoer(*r.In, *r.Uit, *g.Normen, &r.Meldingen);
            }
        }
    } catch (const std::exception& e) {
        r.Fout = e.what();
    }
    reken.ZetGepubliceerd(nullptr);
    r.Gepubliceerd = std::move(gepubliceerd);
    r.Zuz = reken.ZUZ().Velden();
    r.Mst = reken.MST().Velden();
    r.Bep = reken.BEP().Velden();
    r.Bea = reken.BEA().Velden();
    r.Ben = reken.BEN().Velden();
    r.Bec = reken.BEC().Velden();
    return r;
}

// Two numbers the same to the bit (the 80-bit format's bytes past its ten carry nothing).
bool ZelfdeBits(extended a, extended b) { return std::memcmp(&a, &b, 10) == 0; }

void VergelijkRuns(const TRun& met, const TRun& zonder) {
    EXPECT_EQ(met.Fout, zonder.Fout);
    ASSERT_TRUE(met.Uit && zonder.Uit);
    // The fields that differ, by name, rather than two listings of thousands.
    const TVeldLijst a = VeldenVan(*met.Uit), b = VeldenVan(*zonder.Uit);
    ASSERT_EQ(a.size(), b.size());
    std::string verschil;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!(a[i] == b[i])) verschil += a[i].Naam + "=" + a[i].Waarde + " / " + b[i].Waarde + "\n";
    EXPECT_EQ(verschil, "");
    EXPECT_TRUE(*met.In == *zonder.In) << "de invoer na de berekening";
    EXPECT_EQ(met.Meldingen, zonder.Meldingen);
    ASSERT_EQ(met.Gepubliceerd.size(), zonder.Gepubliceerd.size());
    for (std::size_t i = 0; i < met.Gepubliceerd.size(); ++i) {
        EXPECT_EQ(met.Gepubliceerd[i].Veld, zonder.Gepubliceerd[i].Veld);
        EXPECT_TRUE(ZelfdeBits(met.Gepubliceerd[i].Waarde, zonder.Gepubliceerd[i].Waarde))
            << met.Gepubliceerd[i].Veld;
    }
    EXPECT_TRUE(met.Zuz == zonder.Zuz) << "ZUZ";
    EXPECT_TRUE(met.Mst == zonder.Mst) << "MST";
    EXPECT_TRUE(met.Bep == zonder.Bep) << "BEP";
    EXPECT_TRUE(met.Bea == zonder.Bea) << "BEA";
    EXPECT_TRUE(met.Ben == zonder.Ben) << "BEN";
    EXPECT_TRUE(met.Bec == zonder.Bec) << "BEC";
}

// A small farm of the fixture's kind: an internal run without land, with a year's feed.
std::unique_ptr<TRekenInvoer> KleinBedrijf(const TNormen& normen, const std::function<void(TRekenInvoer&)>& pas) {
    auto in = std::make_unique<TRekenInvoer>();
    in->NulStellingRekenInvoer();
    in->ObjNorm = &normen;
    in->LandCode = "NL";
    in->TypeZUZ = "MK";
    in->VeerasCode = "G";
    in->Jaartal = 2025;
    in->jnRekenIntern = true;
    const auto partij = [](float hoev, float vem, float re, float p, float kgds) {
        RecVoorraadTotaal r;
        r.Hoev = hoev, r.VEM = vem, r.RE = re, r.N = re / 6.25f, r.P = p, r.VRE = re * 0.7f;
        r.KgDs = kgds, r.KgPr = kgds > 0 ? hoev : 0;
        return r;
    };
    in->VoorraadAanlegGk = partij(600000, 850, 160, 4, 0);
    in->VoorraadAanlegSm = partij(400000, 950, 70, 2, 0);
    in->VoorraadAanlegKv = partij(200000, 1000, 180, 4.5f, 176000);
    in->nKoe = 100, in->nPink = 35, in->nKalf = 30;
    in->Melk_LevFabriek.KgMelk = 900000;
    pas(*in);
    return in;
}

TEST(Bewaren, UitgeschakeldVerandertGeenUitkomstTotOpDeBit) {
    test::VasteKlok klok;
    test::InBibliotheek bibliotheek;
    const std::vector<test::TBerekendVoorbeeld>& vbn = test::BerekendeVoorbeelden();
    ASSERT_EQ(vbn.size(), test::kVoorbeeldenMetKringloop);
    for (const test::TBerekendVoorbeeld& vb : vbn) ASSERT_EQ(vb.Fout, "") << vb.Naam;
    const std::unique_ptr<TNormen> ander = AndereNormen();
    std::unique_ptr<TNormen> geleverd = test::NieuweGeleverdeNormen();
    // Without regional records: the small farms have no postcode.
    std::unique_ptr<TNormen> zonderRegio = test::NieuweGeleverdeNormen();

    std::vector<TGeval> gevallen;
    for (const test::TBerekendVoorbeeld& vb : vbn) {
        const TSchermInvoer* scherm = vb.Scherm.get();
        const auto omgezet = [scherm](const std::function<void(TRekenInvoer&)>& pas) {
            return [scherm, pas](TNormen& normen) {
                auto in = std::make_unique<TRekenInvoer>();
                VulRekenObject(*scherm, *in, normen);
                pas(*in);
                return in;
            };
        };
        const auto niets = [](TRekenInvoer&) {};
        // As given: the measured-feed pass and the main pass of a full-cycle run.
        gevallen.push_back({vb.Naam, omgezet(niets), vb.Normen.get()});
        // The same land, soils and grass intake with another ration and another herd, right
        // after it: what is kept by the state of those alone must not pass from one to the other.
        // Internal runs, as the cycle no longer closes with more feed bought.
        gevallen.push_back({vb.Naam + " meer krachtvoer", omgezet([](TRekenInvoer& in) {
                                in.jnRekenIntern = true;
                                RecVoorraadTotaal& kv = in.VoorraadAanlegKv;
                                kv.Hoev *= 1.1f, kv.KgDs *= 1.1f, kv.KgPr *= 1.1f;
                            }),
                            vb.Normen.get()});
        gevallen.push_back({vb.Naam + " meer dieren", omgezet([](TRekenInvoer& in) {
                                in.jnRekenIntern = true;
                                in.nKoe *= 1.1f, in.nPink *= 1.1f, in.nKalf *= 1.1f;
                            }),
                            vb.Normen.get()});
        gevallen.push_back({vb.Naam + " met andere normen", omgezet(niets), ander.get()});
        gevallen.push_back({vb.Naam + " historiejaar", nullptr, vb.Normen.get(), TGeval::historie, scherm});
        gevallen.push_back({vb.Naam + " mestcheck", omgezet([](TRekenInvoer& in) { in.isMestCheck = true; }),
                            vb.Normen.get()});
        gevallen.push_back({vb.Naam + " Marvic", omgezet([](TRekenInvoer& in) { in.jnRekenMarvic = true; }),
                            vb.Normen.get()});
        // Once more on the input as the first run left it.
        gevallen.push_back({vb.Naam + " tweemaal", omgezet(niets), vb.Normen.get(), TGeval::tweemaal});
    }
    gevallen.push_back({vbn[0].Naam + " weer met de geleverde normen",
                        [&](TNormen& normen) {
                            auto in = std::make_unique<TRekenInvoer>();
                            VulRekenObject(*vbn[0].Scherm, *in, normen);
                            return in;
                        },
                        geleverd.get()});
    const auto klein = [&](const char* naam, std::function<void(TRekenInvoer&)> pas) {
        gevallen.push_back({naam, [pas](TNormen& normen) { return KleinBedrijf(normen, pas); }, zonderRegio.get()});
    };
    klein("klein melkveebedrijf", [](TRekenInvoer&) {});
    klein("klein jongveebedrijf", [](TRekenInvoer& in) {
        in.TypeZUZ = "JV", in.nKoe = 0, in.Melk_LevFabriek.KgMelk = 0;
        in.nPink = 150, in.nKalf = 90, in.LftJvAan = 1, in.LftJvAfv = 24;
    });
    klein("klein melkveebedrijf na de normjaren", [](TRekenInvoer& in) { in.Jaartal = 2027; });
    klein("klein melkveebedrijf Jersey", [](TRekenInvoer& in) {
        in.VeerasCode = "J";
        in.VoorraadAanlegKv.Hoev *= 0.8f, in.VoorraadAanlegKv.KgDs *= 0.8f, in.VoorraadAanlegKv.KgPr *= 0.8f;
    });
    klein("klein melkveebedrijf zonder jongvee", [](TRekenInvoer& in) { in.nPink = 0, in.nKalf = 0; });

    TReken gedeeld;  // keeps, for every row in turn
    ASSERT_TRUE(gedeeld.Bewaren() == TBewaren::Alles());
    std::size_t vergeleken = 0, compleet = 0;
    for (const TGeval& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        const TRun met = Bereken(gedeeld, g);
        TReken zonder;
        zonder.ZetBewaren(TBewaren::Niets());
        const TRun los = Bereken(zonder, g);
        VergelijkRuns(met, los);
        ++vergeleken;
        // A manure check stops after the main pass, never complete.
        if (met.Fout.empty() && (met.Uit->UitvoerCompleet || met.In->isMestCheck)) ++compleet;
    }
    EXPECT_GE(vergeleken, 20u);
    // A row that fails compares only its message: nearly all must run through.
    EXPECT_GE(compleet, vergeleken - 1);
}

// The other store gives other figures, so the rows on it show a kept figure that ignores the store.
TEST(Bewaren, AndereNormenGevenAndereUitkomsten) {
    test::VasteKlok klok;
    test::InBibliotheek bibliotheek;
    const test::TBerekendVoorbeeld& vb = test::BerekendeVoorbeelden().front();
    ASSERT_EQ(vb.Fout, "");
    const std::unique_ptr<TNormen> ander = AndereNormen();
    auto in = std::make_unique<TRekenInvoer>();
    auto uit = std::make_unique<TRekenUitvoer>();
    VulRekenObject(*vb.Scherm, *in, *ander);
    TReken reken;
    reken.BerekenUitvoer(*in, *uit, *ander);
    ASSERT_TRUE(uit->UitvoerCompleet);
    EXPECT_NE(uit->Broeikasgassen.CO2_Pens, vb.Uit->Broeikasgassen.CO2_Pens);
    EXPECT_NE(uit->EneVerbruikNorm.Dies_ltr, vb.Uit->EneVerbruikNorm.Dies_ltr) << "diesel van het veldwerk";
    EXPECT_NE(VeldenVan(*uit), VeldenVan(*vb.Uit));
}

}  // namespace

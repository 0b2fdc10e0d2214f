// One plan at every door: a document read by the main job and the same document loaded into the
// window, read back and calculated hold the same plan and give the same figures. The fixtures take
// the paths the examples leave at zero: arable crops after grass and maize with manure on them,
// values finer than the controls show, two parlours of different systems, the window's own checks
// and what a document holds that no door uses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "calc/driver/driver.h"
#include "farm_generator.h"
#include "input/calc_input.h"
#include "input/edition_scope.h"
#include "model/calc_output.h"
#include "model/calc_output_fields.h"
#include "model/numbers.h"
#include "model/report_choice.h"
#include "model/screen_input_fields.h"
#include "run/farm_year_run.h"
#include "sheets/commands/file_commands.h"
#include "sheets/commands/norm_services.h"
#include "sheets/commands/window_assembly.h"
#include "sheets/program/editions.h"
#include "sheets/window/main_window.h"
#include "sheets_support.h"
#include "shipped_norms.h"
#include "xml/document.h"
#include "xml/import.h"

namespace tolvane {
namespace {

TNormen& PlanNormen() {
    static const std::unique_ptr<TNormen> normen = test::NieuweGeleverdeNormen();
    return *normen;
}

std::string Voorbeeld(const char* naam) { return test::Lees(std::string(TOLVANE_EXAMPLES) + "/" + naam); }

std::string Vervang(std::string tekst, const std::string& van, const std::string& naar) {
    const std::size_t p = tekst.find(van);
    EXPECT_NE(p, std::string::npos) << van;
    if (p != std::string::npos) tekst.replace(p, van.size(), naar);
    return tekst;
}

// A document's first plan as a reader gives it, with what the reader said.
std::unique_ptr<TSchermInvoer> LeesPlan(const std::string& tekst, std::vector<std::string>* meldingen = nullptr) {
    TPlanLijst plannen;
    TRapportage rapportage;
    TMeldingen lijst;
    xml::Document doc;
    doc.LaadTekst(tekst);
    {
        test::TOnthoudMeldingen getoond;
        UitlezenXML(true, plannen, doc, &PlanNormen(), &rapportage, &lijst);
        if (meldingen) *meldingen = getoond.meldingen;
    }
    EXPECT_FALSE(plannen.empty());
    if (plannen.empty()) return std::make_unique<TSchermInvoer>();
    // As the main job takes a plan of its file: a ZUZ document's plan in the ZUZ program.
    ZetProgramma(plannen[0]->Invoer, ProgrammaVanFamilie(plannen[0]->Invoer.XML_Type));
    return std::make_unique<TSchermInvoer>(plannen[0]->Invoer);
}

// A door's run of a plan: the year and what the run said.
struct TDeur {
    TBedrijfsjaar jaar;
    TMeldingen meldingen;
    std::vector<TMsgDlgType> soorten;
    std::string Meldingen() const {
        std::string t;
        for (const std::string& m : meldingen) t += m + "\n";
        return t;
    }
};

// The main job: the plan as read, run as `editie`, with what the run told.
std::unique_ptr<TDeur> Hoofdprogramma(const TSchermInvoer& plan, const char* editie) {
    auto d = std::make_unique<TDeur>();
    test::TOnthoudMeldingen getoond;
    TRunInstelling instelling;
    instelling.Editie = *EditieUitNaam(editie);
    instelling.Historie = false;
    instelling.Kop = "Bedrijf";
    TReken reken;
    RekenBedrijfsjaar(std::make_unique<TSchermInvoer>(plan), {}, reken, PlanNormen(), instelling, d->jaar);
    d->meldingen = getoond.meldingen;
    d->soorten = getoond.soorten;
    return d;
}

std::unique_ptr<THoofdvenster> LeegVenster(const char* editie) {
    auto v = MaakHoofdvenster(*EditieUitTekst(editie));
    KoppelNormen(*v, PlanNormen());
    v->BeginToestand();
    v->AllesLeegMaken();
    return v;
}

// The window of `editie` as a file opens in it: the plan loaded, read back and run as the
// window's edition. What the loading told is kept.
struct TVensterDeur {
    std::unique_ptr<THoofdvenster> venster;
    std::unique_ptr<TSchermInvoer> terug;
    std::unique_ptr<TDeur> deur;
    std::vector<std::string> laden;
};
TVensterDeur Venster(const TSchermInvoer& plan, const char* editie) {
    TVensterDeur d;
    {
        test::TOnthoudMeldingen meldingen;
        d.venster = LeegVenster(editie);
        d.venster->InvoerNaarScherm(plan);
        d.laden = meldingen.meldingen;
        d.terug = d.venster->SchermNaarInvoer();
    }
    d.deur = Hoofdprogramma(*d.terug, editie);
    return d;
}

// Every output field of the two doors, the first differences named.
void VerwachtGelijkeUitvoer(const TDeur& venster, const TDeur& hoofd, const std::string& wat) {
    ASSERT_TRUE(hoofd.jaar.Compleet) << wat << "\n" << hoofd.Meldingen();
    ASSERT_TRUE(venster.jaar.Compleet) << wat << "\n" << venster.Meldingen();
    const TVeldLijst a = VeldenVan(*venster.jaar.Uitvoer), b = VeldenVan(*hoofd.jaar.Uitvoer);
    ASSERT_EQ(a.size(), b.size());
    int verschillen = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!(a[i] == b[i]) && b[i].Naam != "RekenDatumTijd" && ++verschillen <= 8)
            ADD_FAILURE() << wat << ": " << b[i].Naam << ": venster " << a[i].Waarde << ", hoofdprogramma " << b[i].Waarde;
    EXPECT_EQ(verschillen, 0) << wat;
}

float OppMais(const TSchermInvoer& r) { return r.OppMaisH + r.OppMaisR + r.OppMaisN + r.OppMaisL + r.OppMaisA; }
float OppAkker(const TSchermInvoer& r) { return r.OppAkkerH + r.OppAkkerR + r.OppAkkerN + r.OppAkkerL + r.OppAkkerA; }

struct TGeenDialogen : IBestandDialogen {
    std::optional<std::string> Opslaan(const std::string&) override { return std::nullopt; }
    std::optional<std::string> Openen() override { return std::nullopt; }
    std::optional<std::string> OpenenHistorie() override { return std::nullopt; }
};

// --- Fields the sheets derive, derived at every door -------------------------------------------

// The clay farm with cereals grown after grass and after maize, and slurry on those follow crops:
// the reader leaves their areas to the sheets (the document has no element for them).
std::unique_ptr<TSchermInvoer> KleiMetVolgteelt() {
    auto r = LeesPlan(Voorbeeld("kleihoeve_melkvee_klei_zonder_beweiden.xml"));
    RecAkkerbouwGewas& granen = r->Akkerbouw.Gewassen[6];
    granen.Opp_Gras = 3.2f, granen.Opp_Mais = 2.5f;
    r->Akkerbouw.Gewassen[4].Opp_Mais = 1.25f;  // beets after maize
    r->OmToedMaisVolg[om_dmgraas] = 18;
    r->OmToedGrasVolg[om_dmgraas] = 12;
    r->OmToedAkkerVolg[om_dmgraas] = 9;
    return r;
}

TEST(EenPlanAfgeleid, VolgteeltVanAkkerbouwgewassenIsBijElkeDeurDezelfde) {
    const auto plan = KleiMetVolgteelt();
    ASSERT_EQ(plan->VolgGewas.Maisland.Opp.TeeltAkker, 0);
    const auto hoofd = Hoofdprogramma(*plan, "vum_intern");
    const TSchermInvoer& gerekend = *hoofd->jaar.Scherm;
    EXPECT_FLOAT_EQ(gerekend.VolgGewas.Maisland.Opp.TeeltAkker, 3.75f);
    EXPECT_FLOAT_EQ(gerekend.VolgGewas.Grasland.Opp.TeeltAkker, 3.2f);
    // A plan that held no such field is derived without a word.
    EXPECT_EQ(hoofd->Meldingen().find("volgt uit andere invoer"), std::string::npos) << hoofd->Meldingen();
    // The slurry on the maize land's follow crops counts over the crops' 3.75 ha.
    const float mais = OppMais(*plan);
    const RecVolgAreaal& m = plan->VolgGewas.Maisland.Opp;
    const double verwacht = (static_cast<double>(plan->OmToedMais[om_dmgraas]) * mais +
                             static_cast<double>(plan->OmToedMaisVang[om_dmgraas]) * (m.VangNiet + m.VangWel) +
                             18.0 * (m.TeeltGras + 3.75)) / mais;
    EXPECT_NEAR(hoofd->jaar.Invoer->DmGraasMaisHa, verwacht, 1e-3);

    const TVensterDeur venster = Venster(*plan, "vum_intern");
    EXPECT_FLOAT_EQ(venster.terug->VolgGewas.Maisland.Opp.TeeltAkker, 3.75f);
    EXPECT_FLOAT_EQ(venster.terug->VolgGewas.Akkerland.Opp.TeeltAkker, gerekend.VolgGewas.Akkerland.Opp.TeeltAkker);
    VerwachtGelijkeUitvoer(*venster.deur, *hoofd, "volgteelt");
}

TEST(EenPlanAfgeleid, OpgeslagenWaardeDieZijnBronnenTegensprekenWordtAfgeleidEnGemeld) {
    // A native file the window wrote before the crops changed, with rotation per land use.
    auto plan = KleiMetVolgteelt();
    plan->XML_Type = xml_nn;
    plan->Perc_Vruchtw = true;
    const float graspr = plan->OppGrasprH + plan->OppGrasprR + plan->OppGrasprN + plan->OppGrasprL + plan->OppGrasprA;
    plan->Teeltw_Graspr.OppContinu = graspr - 6.4f, plan->Teeltw_Graspr.OppWissel1 = 1.6f;
    plan->Teeltw_Graspr.PcGrasfase = 62.5f;
    plan->Teeltw_Mais.OppContinu = OppMais(*plan), plan->Teeltw_Akker.OppContinu = OppAkker(*plan);
    struct TGeval {
        const char* veld;
        float* opgeslagen;
        float waarde;
        const char* melding;  // empty: no word
    };
    const TGeval gevallen[] = {
        {"follow crops on maize land", &plan->VolgGewas.Maisland.Opp.TeeltAkker, 1.0f,
         "- Volgteelt akkerbouwgewassen op snijmaisland: opgegeven 1.00 ha, volgens de "
         "akkerbouwgewassen na mais 3.75 ha"},
        {"rotation grassland", &plan->Teeltw_Graspr.OppWissel, 4.0f,
         "- Oppervlakte wisselteelt productiegrasland: opgegeven 4.00 ha, volgens de oppervlakte "
         "productiegrasland min die in continuteelt 6.40 ha"},
        {"arable phase", &plan->Teeltw_Graspr.PcBouwfase, 30.0f,
         "- Bouwlandfase productiegrasland: opgegeven 30.00 %, volgens 100 min de graslandfase "
         "37.50 %"},
        {"follow crops on grassland as derived", &plan->VolgGewas.Grasland.Opp.TeeltAkker, 3.2f, ""},
        {"arable phase within a hundredth", &plan->Teeltw_Graspr.PcBouwfase, 37.504f, ""},
    };
    for (const TGeval& g : gevallen) {
        SCOPED_TRACE(g.veld);
        const float was = *g.opgeslagen;
        *g.opgeslagen = g.waarde;
        const auto hoofd = Hoofdprogramma(*plan, "vum_intern");
        // The window opening the file says the same once.
        std::vector<std::string> geopend;
        {
            test::TOnthoudMeldingen meldingen;
            auto v = LeegVenster("vum_intern");
            TGeenDialogen dialogen;
            TBestandCommandos commandos(*v, PlanNormen(), dialogen);
            commandos.BestandNaarScherm(*plan);
            geopend = meldingen.meldingen;
        }
        *g.opgeslagen = was;
        const TSchermInvoer& gerekend = *hoofd->jaar.Scherm;
        EXPECT_FLOAT_EQ(gerekend.VolgGewas.Maisland.Opp.TeeltAkker, 3.75f);
        EXPECT_NEAR(gerekend.Teeltw_Graspr.OppWissel, 6.4f, 1e-4);
        EXPECT_FLOAT_EQ(gerekend.Teeltw_Graspr.PcBouwfase, 37.5f);
        const std::string meldingen = hoofd->Meldingen();
        const auto venster = std::find_if(geopend.begin(), geopend.end(),
                                          [](const std::string& m) { return m.find("volgt uit andere invoer") != std::string::npos; });
        if (*g.melding) {
            EXPECT_NE(meldingen.find("Bedrijf: deze invoer volgt uit andere invoer en wijkt daarvan af; er wordt gerekend met de "
                                     "afgeleide waarde:\n" + std::string(g.melding) + "\n"),
                      std::string::npos)
                << meldingen;
            ASSERT_NE(venster, geopend.end());
            EXPECT_NE(venster->find(g.melding), std::string::npos) << *venster;
        } else {
            EXPECT_EQ(meldingen.find("volgt uit andere invoer"), std::string::npos) << meldingen;
            EXPECT_EQ(venster, geopend.end()) << *venster;
        }
    }
}

// Own straw sold or kept in stock by a farm whose crops give no straw: the sheet empties the row,
// and every door does, the main job saying what the document held. Its straw use is then that of
// the same farm without the row, never less than the straw it bought.
TEST(EenPlanAfgeleid, EigenStroZonderStrogewassenIsLeeg) {
    auto plan = LeesPlan(Voorbeeld("zandhoeve_melkvee_zand_beweiden.xml"));
    for (const RecAkkerbouwGewas& g : plan->Akkerbouw.Gewassen) {
        ASSERT_EQ(g.HpHoev[5], 0);
        ASSERT_EQ(g.BpHoev[5], 0);
    }
    const auto zonder = Hoofdprogramma(*plan, "vum_intern");
    plan->StrooiIntern_Ev = "10000";
    plan->StrooiIntern_Afv = "1500";
    const auto hoofd = Hoofdprogramma(*plan, "vum_intern");
    EXPECT_EQ(hoofd->jaar.Scherm->StrooiIntern_Ev, "");
    EXPECT_EQ(hoofd->jaar.Scherm->StrooiIntern_Afv, "");
    EXPECT_EQ(hoofd->jaar.Invoer->Strooisel_Stro.Verbruik, zonder->jaar.Invoer->Strooisel_Stro.Verbruik);
    EXPECT_GE(hoofd->jaar.Invoer->Strooisel_Stro.Verbruik.kg, 0);
    const std::string meldingen = hoofd->Meldingen();
    for (const char* regel :
         {"- Strooisel uit eigen akkerbouw / afvoer: opgegeven 1500.00 kg, volgens de eigen "
          "akkerbouw, die geen stro levert 0.00 kg\n",
          "- Strooisel uit eigen akkerbouw / eindvoorraad: opgegeven 10000.00 kg, volgens de eigen "
          "akkerbouw, die geen stro levert 0.00 kg\n"})
        EXPECT_NE(meldingen.find(regel), std::string::npos) << meldingen;
    VerwachtGelijkeUitvoer(*zonder, *hoofd, "eigen stro");
    const TVensterDeur venster = Venster(*plan, "vum_intern");
    VerwachtGelijkeUitvoer(*venster.deur, *hoofd, "eigen stro, venster");
}

// A young-stock farm whose document houses its animals in HA1_38 with primary separation: its
// housing counts as HA2_100, which separates nothing, and the main job says so; the farm
// calculates as it does in its own housing.
TEST(EenPlanAfgeleid, JongveeStalScheidtNietPrimair) {
    auto plan = LeesPlan(Voorbeeld("veenhoeve_jongvee_veen_schapen.xml"));
    ASSERT_EQ(plan->TypeBedrijfNr, 2);
    const auto zelf = Hoofdprogramma(*plan, "vum_intern");
    plan->Stallen[1].StalCod = "HA1_38";
    plan->Stallen[1].PrimApart = true;
    const auto hoofd = Hoofdprogramma(*plan, "vum_intern");
    EXPECT_FALSE(hoofd->jaar.Scherm->Stallen[1].PrimApart);
    EXPECT_NE(hoofd->Meldingen().find("- Primair scheiden in stal HA1_38: opgegeven ja, volgens "
                                      "het jongveebedrijf, waarvan elke stal als HA2_100 telt nee\n"),
              std::string::npos)
        << hoofd->Meldingen();
    EXPECT_FALSE(hoofd->jaar.Invoer->jnPrimairScheiden());
    VerwachtGelijkeUitvoer(*zelf, *hoofd, "jongvee in HA1_38");
}

// A farm that makes upgraded biogas and buys no natural gas: the sheet shows gas present (its own
// gas is the carrier's supply), and its own gas use is what it made less what went to the grid,
// registered or not. Both doors give that, the main job saying what it changed.
TEST(EenPlanAfgeleid, EigenBiogasZonderAardgasIsGasAanwezigMetHetEigenVerbruik) {
    struct TGeval {
        const char* wat;
        bool geregistreerd;
        float totaal, overig, bedrijf;
    };
    const TGeval gevallen[] = {
        {"gas by the norm", false, 0, 0, 74300},
        {"gas registered, with a supply and other branches", true, 5200, 800, 78700},
    };
    // A generated farm with its own digester that makes the gas.
    const test::TGegenereerdeBoerderij boerderij = test::GenereerBoerderij(55, test::TFamilie::ombrisk);
    ASSERT_NE(boerderij.Paden.find(" biogas-zonder-aardgas "), std::string::npos) << boerderij.Paden;
    for (const TGeval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        auto plan = LeesPlan(boerderij.Tekst);
        ASSERT_TRUE(plan->EneProdGasAanw);
        ASSERT_FALSE(plan->jnEneAanw_Gas);
        plan->EneProdGasBedr = 96000, plan->EneProdGasTerug = 21700;
        plan->jnEneRegis_Gas = g.geregistreerd;
        plan->EneVerbruikRegis.Gas = {g.totaal, g.overig, 0};
        const auto hoofd = Hoofdprogramma(*plan, "vum_intern");
        EXPECT_TRUE(hoofd->jaar.Invoer->jnEneAanw_Gas);
        EXPECT_FLOAT_EQ(hoofd->jaar.Invoer->EneVerbruikRegis.Gas.Bedrijf, g.bedrijf);
        EXPECT_NE(hoofd->Meldingen().find("- Aardgas/biogas aanwezig: opgegeven nee, volgens de eigen "
                                          "productie ja\n"),
                  std::string::npos)
            << hoofd->Meldingen();
        // A notice, shown as one: the run goes on with the derived value.
        for (std::size_t i = 0; i < hoofd->meldingen.size(); ++i)
            if (hoofd->meldingen[i].find("volgt uit andere invoer") != std::string::npos) {
                EXPECT_EQ(hoofd->soorten.at(i), mtInformation) << hoofd->meldingen[i];
            }
        const TVensterDeur venster = Venster(*plan, "vum_intern");
        EXPECT_TRUE(venster.deur->jaar.Invoer->jnEneAanw_Gas);
        EXPECT_EQ(venster.deur->jaar.Invoer->jnEneRegis_Gas, g.geregistreerd);
        EXPECT_FLOAT_EQ(venster.deur->jaar.Invoer->EneVerbruikRegis.Gas.Bedrijf, g.bedrijf);
        VerwachtGelijkeUitvoer(*venster.deur, *hoofd, g.wat);
    }
}

// --- A control holds a plan's value as written -------------------------------------------------

TEST(EenPlanGehouden, ControlHoudtDeWaardeEnToontHaarAfgerond) {
    auto v = LeegVenster("vum_intern");
    TControlModel& m = v->Model();
    TControl& c = m.Control("SpeLftKalfAan");
    ASSERT_EQ(c.decimalen, 1);
    m.ZetGehouden(c, "0.8", 0.75);
    EXPECT_EQ(c.tekst, "0.8");
    EXPECT_EQ(m.SpinWaarde(c), 0.75);
    // The same text or the held value set again keeps it; the sheets' own other value lets it go.
    m.ZetTekst(c, "0.8");
    m.ZetSpinWaarde(c, 0.75);
    EXPECT_EQ(TControlModel::Getal(c), 0.75);
    m.ZetSpinWaarde(c, 2);
    EXPECT_EQ(m.SpinWaarde(c), 2);
    // Leaving the field as it shows (focus moving on) keeps the plan's value; what the user types
    // is the user's, rounded as the control shows it.
    m.ZetGehouden(c, "0.8", 0.75);
    ASSERT_TRUE(m.ZetSpinInvoer(c, "0.8"));
    EXPECT_EQ(m.SpinWaarde(c), 0.75);
    ASSERT_TRUE(m.ZetSpinInvoer(c, "1.26"));
    EXPECT_EQ(c.tekst, "1.3");
    EXPECT_EQ(m.SpinWaarde(c), 1.3);
    // A cleared window holds nothing of the plan before.
    m.ZetGehouden(c, "0.8", 0.75);
    v->AllesLeegMaken();
    EXPECT_FALSE(c.gehouden.has_value());
}

// Values finer than their controls show, drawn from a seed: ages in months with two decimals,
// shares with one, contents one decimal past the control's.
class TFijneWaarden {
public:
    explicit TFijneWaarden(unsigned zaad) : rnd_(zaad) {}
    float Getal(double van, double tot, int decimalen) {
        const double f = decimalen == 1 ? 10 : decimalen == 2 ? 100 : 1000;
        const auto a = static_cast<long long>(van * f), b = static_cast<long long>(tot * f);
        long long w = std::uniform_int_distribution<long long>(a, b)(rnd_);
        // Off the control's grid, so that showing it rounds it.
        if (w % 10 == 0) w += w + 5 <= b ? 5 : -5;
        return static_cast<float>(static_cast<double>(w) / f);
    }
    int Geheel(int van, int tot) { return std::uniform_int_distribution<int>(van, tot)(rnd_); }

private:
    std::mt19937 rnd_;
};

// The seeds a run takes: a fixed few, or those of TOLVANE_ZADEN ("7,8,9").
std::vector<unsigned> Zaden() {
    std::vector<unsigned> zaden = {11, 23, 47};
    if (const char* z = std::getenv("TOLVANE_ZADEN"); z && *z) {
        zaden.clear();
        std::stringstream s(z);
        for (std::string deel; std::getline(s, deel, ',');) zaden.push_back(static_cast<unsigned>(std::stoul(deel)));
    }
    return zaden;
}

struct TFijnGeval {
    const char* editie;
    const char* voorbeeld;
    void (*plant)(TSchermInvoer&, TFijneWaarden&);
    // The fields planted, read back as planted.
    std::vector<std::string> velden;
};

void PlantMelkvee(TSchermInvoer& r, TFijneWaarden& w) {
    r.nKoeAan = 6, r.nPinkAan = 4, r.nKalfAan = 9;
    r.nKoeAfvLev = 21, r.nPinkAfvLev = 3, r.nKalfAfvLev = 40;
    r.LftKoeAan = w.Getal(26, 40, 2), r.LftKoeAfv = w.Getal(48, 80, 2);
    r.LftPinkAan = w.Getal(13, 20, 2), r.LftPinkAfv = w.Getal(20, 26, 2);
    r.LftKalfAan = w.Getal(0.5, 2, 2), r.LftKalfAfv = w.Getal(0.5, 11, 2);
    r.PcDrijfPi = w.Getal(40, 90, 1), r.PcDrijfKa = w.Getal(10, 60, 1);
    r.Melk_LevFabriek.PcVet = w.Getal(4, 4.8, 3), r.Melk_LevFabriek.PcEiwit = w.Getal(3.3, 3.8, 3);
    // Rotation per land use with a grass phase the sheet shows in whole percents.
    r.Perc_Vruchtw = true;
    const float graspr = r.OppGrasprH + r.OppGrasprR + r.OppGrasprN + r.OppGrasprL + r.OppGrasprA;
    r.Teeltw_Graspr.OppContinu = graspr - 6, r.Teeltw_Graspr.OppWissel1 = 2;
    r.Teeltw_Graspr.PcGrasfase = w.Getal(50, 80, 1);
    r.Teeltw_Mais.OppContinu = OppMais(r) - 3, r.Teeltw_Mais.OppWissel1 = 1;
    r.Teeltw_Mais.PcGrasfase = w.Getal(20, 50, 1);
    r.Teeltw_Akker.OppContinu = OppAkker(r);
    // A share of the slurry application methods split at a half percent.
    const float zode = w.Getal(20, 70, 1);
    for (int i = 1; i <= 6; ++i) r.PcMethodeDmGras[i] = 0;
    r.PcMethodeDmGras[1] = zode, r.PcMethodeDmGras[5] = 100 - zode;
    // Grid cells: a batch of grass silage laid in to a tenth of a kilogram of dry matter with a
    // dry matter content to a tenth, and slurry and fertiliser rates on maize land to a thousandth
    // and a tenth, where the tables show two decimals and none.
    RecVoorraadPartij& kuil = r.VrdAanlegGk[1];
    kuil.Hoev = FormatFloat("0.0", w.Getal(200000, 400000, 1));
    kuil.DS = FormatFloat("0.0", w.Getal(380, 520, 1));
    r.OmToedMais[om_dmgraas] = w.Getal(20, 40, 3);
    r.KmToedMais[1] = w.Getal(100, 300, 1);
}

void PlantJongvee(TSchermInvoer& r, TFijneWaarden& w) {
    r.LftJvAan = w.Getal(0.5, 3, 2), r.LftJvAfv = w.Getal(20, 26, 2);
    r.PcDrijfPi = w.Getal(40, 90, 1), r.PcDrijfKa = w.Getal(10, 60, 1);
}

void PlantMelkstallen(TSchermInvoer& r, TFijneWaarden& w) {
    // A walk-through parlour for most cows and a robot for the rest.
    const int robot = w.Geheel(20, 45);
    RecMelkstal &a = r.Melkstallen[1], &b = r.Melkstallen[2];
    a = RecMelkstal{}, b = RecMelkstal{};
    a.jnAanwezig = b.jnAanwezig = true;
    a.PcAandeel = 100 - robot, b.PcAandeel = robot;
    a.MelkSysteemNr = 2, b.MelkSysteemNr = 3 + w.Geheel(0, 1);
    r.PcDrijfMk = w.Getal(95, 100, 1);
    r.PcDrijfPi = w.Getal(40, 90, 1), r.PcDrijfKa = w.Getal(10, 60, 1);
}

void PlantGrupstal(TSchermInvoer& r, TFijneWaarden& w) {
    // A tie-stall, whose form asks nothing of its pipelines, beside a walk-through parlour with
    // wide ones: each keeps the plan's answer.
    const int grup = w.Geheel(15, 40);
    RecMelkstal &a = r.Melkstallen[1], &b = r.Melkstallen[2];
    b = a;
    a.jnAanwezig = b.jnAanwezig = true;
    a.PcAandeel = grup, b.PcAandeel = 100 - grup;
    a.MelkSysteemNr = 1, b.MelkSysteemNr = 2;
    a.nMelkstellen = w.Geheel(2, 6), b.nMelkstellen = 2 * w.Geheel(4, 10);
    a.nMelkmalenNr = b.nMelkmalenNr = 1;
    a.RuimeLeiding = false, b.RuimeLeiding = true;
}

TEST(EenPlanGehouden, FijneWaardenKomenAlsGeschrevenTerugEnGevenDezelfdeCijfers) {
    const TFijnGeval gevallen[] = {
        {"vum_intern", "kleihoeve_melkvee_klei_zonder_beweiden.xml", PlantMelkvee,
         {"LftKoeAan", "LftKoeAfv", "LftPinkAan", "LftPinkAfv", "LftKalfAan", "LftKalfAfv", "PcDrijfPi", "PcDrijfKa",
          "Melk_LevFabriek.PcVet", "Melk_LevFabriek.PcEiwit", "Teeltw_Graspr.PcGrasfase", "Teeltw_Mais.PcGrasfase",
          "Teeltw_Graspr.PcBouwfase", "PcMethodeDmGras[1]", "PcMethodeDmGras[5]", "VrdAanlegGk[1].Hoev",
          "VrdAanlegGk[1].DS", "OmToedMais[1]", "KmToedMais[1]"}},
        {"vum_intern", "veenhoeve_jongvee_veen_schapen.xml", PlantJongvee, {"LftJvAan", "LftJvAfv", "PcDrijfPi", "PcDrijfKa"}},
        {"zuz_intern", "zuz/zandhoeve_melkvee_zuz013.xml", PlantMelkstallen,
         {"Melkstallen[1].PcAandeel", "Melkstallen[1].MelkSysteemNr", "Melkstallen[2].jnAanwezig", "Melkstallen[2].PcAandeel",
          "Melkstallen[2].MelkSysteemNr", "PcDrijfMk", "PcDrijfPi", "PcDrijfKa"}},
        {"vum_intern", "kleihoeve_melkvee_klei_zonder_beweiden.xml", PlantGrupstal,
         {"Melkstallen[1].MelkSysteemNr", "Melkstallen[1].nMelkstellen", "Melkstallen[1].RuimeLeiding",
          "Melkstallen[2].RuimeLeiding"}},
    };
    for (const TFijnGeval& g : gevallen) {
        const auto basis = LeesPlan(Voorbeeld(g.voorbeeld));
        for (const unsigned zaad : Zaden()) {
            const std::string wat = std::string(g.editie) + " zaad " + std::to_string(zaad);
            SCOPED_TRACE(wat);
            TFijneWaarden w(zaad);
            TSchermInvoer plan = *basis;
            g.plant(plan, w);
            const auto hoofd = Hoofdprogramma(plan, g.editie);
            const TVensterDeur venster = Venster(plan, g.editie);
            for (const std::string& m : venster.laden) ADD_FAILURE() << "loading: " << m;
            std::map<std::string, std::string> gepland, terug;
            for (const TVeld& v : VeldenVan(*hoofd->jaar.Scherm)) gepland[v.Naam] = v.Waarde;
            for (const TVeld& v : VeldenVan(*venster.terug)) terug[v.Naam] = v.Waarde;
            for (const std::string& veld : g.velden) EXPECT_EQ(terug.at(veld), gepland.at(veld)) << veld;
            VerwachtGelijkeUitvoer(*venster.deur, *hoofd, wat);
        }
    }
}


// A peat farm's hydrology in the navigator edition, whose sheets do not show it: read back as the
// plan holds it, neither replaced by the postcode's nor written with the window's two decimals.
TEST(EenPlanGehouden, HydrologieVanEenVeenbedrijfBlijftInDeNavigatorZoalsGeschreven) {
    struct TGeval {
        std::uint64_t zaad;
        const char* pad;
    };
    // The farm's own ditch distance, summer level and emission; the postcode's own texts.
    const TGeval gevallen[] = {{4, " eigen-hydrologie "}, {3, " 2811AB "}};
    for (const TGeval& g : gevallen) {
        SCOPED_TRACE(g.pad);
        const test::TGegenereerdeBoerderij boerderij = test::GenereerBoerderij(g.zaad, test::TFamilie::navigator);
        ASSERT_NE((" " + boerderij.Paden + " ").find(g.pad), std::string::npos) << boerderij.Paden;
        const auto plan = LeesPlan(boerderij.Tekst);
        ASSERT_FALSE(plan->Organ_Hydro.Kust.slootafs.empty());
        const TVensterDeur venster = Venster(*plan, "qf_navigator");
        for (const std::string& m : venster.laden) ADD_FAILURE() << "loading: " << m;
        std::map<std::string, std::string> terug;
        for (const TVeld& v : VeldenVan(*venster.terug)) terug[v.Naam] = v.Waarde;
        int velden = 0;
        for (const TVeld& v : VeldenVan(*plan)) {
            if (v.Naam.rfind("Organ_Hydro.", 0) != 0) continue;
            EXPECT_EQ(terug.at(v.Naam), v.Waarde) << v.Naam;
            ++velden;
        }
        EXPECT_EQ(velden, 19);
    }
}

// --- A check the window makes, every door makes -------------------------------------------------

struct TControleGeval {
    const char* wat;
    const char* editie;
    const char* voorbeeld;
    void (*maak)(TSchermInvoer&);
    const char* bevinding;  // what the run's checks say
    int blad;               // the sheet the window refuses
    const char* control;    // the field it marks, if it marks one
    const char* hint = "";  // and the limit it names there
};

float OppGras(const TSchermInvoer& r) {
    return r.OppNatuurH + r.OppNatuurR + r.OppNatuurN + r.OppNatuurL + r.OppNatuurA + r.OppGrasprH + r.OppGrasprR +
           r.OppGrasprN + r.OppGrasprL + r.OppGrasprA;
}

TEST(EenPlanControle, WatHetVensterWeigertWeigertElkeDeur) {
    const TControleGeval gevallen[] = {
        {"permanent grass and registered nature beyond the grass", "vum_intern", "veenhoeve_jongvee_veen_schapen.xml",
         [](TSchermInvoer& r) {
             // 6 ha of its nature registered, and permanent grass of all but 2 ha of the grass.
             r.OppRvoNatuur = 6;
             r.OppBlijGras = OppGras(r) - 2;
         },
         "Oppervlakte gras continuteelt (blijvend grasland + code 332+335+338): 72.40 ha, toegestaan 0.00 tot 68.40 ha "
         "(natuurgrasland + productiegrasland).",
         6, "EdtOppContinuG", "Minimum: 0.00  -  Maximum: 68.40"},
        {"continuous arable land and first-year rotation beyond the arable land", "vum_intern",
         "kleihoeve_melkvee_klei_zonder_beweiden.xml",
         [](TSchermInvoer& r) {
             r.OppBlijGras = OppGras(r) - 5;
             r.OppContinuB = OppMais(r) + OppAkker(r) - 1, r.OppWisselB1 = 3;
         },
         "Oppervlakte wisselbouw > 1 jaar (snijmais + akkerbouw - continuteelt - 1e jaars wisselbouw): -2.00 ha, "
         "toegestaan 0.00 tot 55.00 ha.",
         6, "EdtOppWisselB2", "Minimum: 0.00  -  Maximum: 55.00"},
        {"grass silage sold without its contents", "vum_intern", "kleihoeve_melkvee_klei_zonder_beweiden.xml",
         [](TSchermInvoer& r) { r.Afvoer_Gkp[3] = RecVerkoop{5000, 0, 0, 0, 4.1f, 0, 0}; },
         "Afvoer graskuil, productie 3: Vem-gehalte is niet ingevuld of heeft geen geldige waarde\n"
         "Afvoer graskuil, productie 3: N-gehalte is niet ingevuld of heeft geen geldige waarde\n",
         7, "SpeAfvoerGkp3Vem"},
        {"separation without its efficiency", "vum_intern", "kleihoeve_melkvee_klei_zonder_beweiden.xml",
         [](TSchermInvoer& r) {
             r.ScheidenDmGraas = RecScheiden{};
             r.ScheidenDmGraas.jnScheiden = true, r.ScheidenDmGraas.HoevInPerc = 40, r.ScheidenDmGraas.DikGh0 = 25;
             r.jnFracDun = r.jnFracDik = true;
         },
         "Mestscheiding graasdieren drijfmest: Scheidingsrendement droge stof is niet ingevuld of heeft geen geldige waarde",
         8, "SpeScheidenDmGraasRndDs"},
        {"registered propane used beyond the farm's", "vum_intern", "kleihoeve_melkvee_klei_zonder_beweiden.xml",
         [](TSchermInvoer& r) {
             r.jnEneAanw_Prop = r.jnEneRegis_Prop = true;
             r.EneVerbruikRegis.Prop.Totaal = 1200, r.EneVerbruikRegis.Prop.Overig = 1500;
         },
         "Energieverbruik: propaan is negatief (totaal 1200 min overig 1500).", 11, "EdtEnePropB"},
        {"concentrate laid in without a description", "vum_intern", "kleihoeve_melkvee_klei_zonder_beweiden.xml",
         [](TSchermInvoer& r) {
             // A copy of the farm's first concentrate batch in the first free row, its name lost.
             int vrij = 1;
             while (!r.VrdAanlegKv[vrij].Omschr.empty()) ++vrij;
             r.VrdAanlegKv[vrij] = r.VrdAanlegKv[1];
             r.VrdAanlegKv[vrij].Omschr.clear();
             r.VrdAanlegKv[vrij].Hoev = "1500";
         },
         "Aanleg krachtvoeders en mineralen: Omschrijving is niet ingevuld voor partij ", 3, nullptr},
        {"a ZUZ control year's end stock without grass silage or maize", "zuz_controle", "zuz/zandhoeve_melkvee_zuz013.xml",
         [](TSchermInvoer& r) {
             for (auto& p : r.VrdEindGk) p = RecVoorraadPartij{};
             for (auto& p : r.VrdEindSm) p = RecVoorraadPartij{};
         },
         "Voorraad eind: Er moet een voorraad aan graskuil+mais aanwezig zijn", 4, nullptr},
    };
    for (const TControleGeval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        auto plan = LeesPlan(Voorbeeld(g.voorbeeld));
        const auto goed = Hoofdprogramma(*plan, g.editie);
        ASSERT_TRUE(goed->jaar.Goedgekeurd) << goed->Meldingen();
        g.maak(*plan);
        const auto hoofd = Hoofdprogramma(*plan, g.editie);
        EXPECT_FALSE(hoofd->jaar.Goedgekeurd);
        EXPECT_NE(hoofd->Meldingen().find(g.bevinding), std::string::npos) << hoofd->Meldingen();
        const TVensterDeur venster = Venster(*plan, g.editie);
        EXPECT_FALSE(venster.deur->jaar.Goedgekeurd);
        EXPECT_FALSE(venster.venster->isInvoerOk());
        EXPECT_FALSE(venster.venster->FSheetOk[static_cast<std::size_t>(g.blad)]);
        if (g.control) {
            EXPECT_EQ(venster.venster->C(g.control).kleur, kleur_fout) << g.control;
            if (*g.hint) {
                EXPECT_EQ(venster.venster->C(g.control).hint, g.hint);
            }
        }
    }
}

// --- What a document holds and no door uses is told --------------------------------------------

TEST(EenPlanOngebruikt, JongveebedrijfNoemtOpslagEnOxidatieDieHetNietGebruikt) {
    const std::string t = Vervang(Voorbeeld("veenhoeve_jongvee_veen_schapen.xml"), "<HUISVESTING>\n      <Strooisel>",
                                  "<HUISVESTING>\n      <Mestopslag>\n        <capmestopslag>1850</capmestopslag>\n"
                                  "        <methoxi_aanwezig>true</methoxi_aanwezig>\n        <methoxi_soortnr>2</methoxi_soortnr>\n"
                                  "        <methoxi_capopslag>700</methoxi_capopslag>\n      </Mestopslag>\n      <Strooisel>");
    std::vector<std::string> meldingen;
    const auto plan = LeesPlan(t, &meldingen);
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_NE(meldingen[0].find("HUISVESTING: een jongveebedrijf rekent zonder melkstallen en mestopslag; niet gebruikt: "
                                "capmestopslag 1850, methaanoxidatie (methoxi_soortnr 2, methoxi_capopslag 700)."),
              std::string::npos)
        << meldingen[0];
    EXPECT_EQ(plan->CapMestopslag, 0);
    EXPECT_FALSE(plan->MethOxi_Aanwezig);
    const auto hoofd = Hoofdprogramma(*plan, "vum_intern");
    const TVensterDeur venster = Venster(*plan, "vum_intern");
    EXPECT_EQ(venster.terug->CapMestopslag, 0);
    EXPECT_FALSE(venster.terug->MethOxi_Aanwezig);
    VerwachtGelijkeUitvoer(*venster.deur, *hoofd, "jongvee met opslag");
}

TEST(EenPlanOngebruikt, OptieEenRekentZonderScreeningBijElkeDeur) {
    std::string t = Vervang(Voorbeeld("kleihoeve_melkvee_klei_zonder_beweiden.xml"), "<optienr>2</optienr>", "<optienr>1</optienr>");
    t = Vervang(t, "<perctool_koolstof>false</perctool_koolstof>", "<perctool_koolstof>true</perctool_koolstof>");
    std::vector<std::string> meldingen;
    const auto plan = LeesPlan(t, &meldingen);
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_NE(meldingen[0].find("ALGEMEEN: optienr 1 rekent zonder kringloop; niet gebruikt: perctool_koolstof, screening_aan."),
              std::string::npos)
        << meldingen[0];
    const auto hoofd = Hoofdprogramma(*plan, "vum_intern");
    const TVensterDeur venster = Venster(*plan, "vum_intern");
    EXPECT_FALSE(hoofd->jaar.Scherm->ScreeningAan);
    EXPECT_FALSE(venster.terug->ScreeningAan);
    VerwachtGelijkeUitvoer(*venster.deur, *hoofd, "optie 1");
}

}  // namespace
}  // namespace tolvane

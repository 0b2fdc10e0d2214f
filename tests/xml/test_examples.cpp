// The example farm documents: each reads through the import routine without a message, holds
// the farm it describes, and is consistent in the ways the input checks ask (shares that add
// up to 100, stalls that hold the herd, filled identity and usage norms).

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numeric>
#include <string>
#include <string_view>

#include "model/numbers.h"
#include "model/process_state.h"
#include "model/report_choice.h"
#include "input/convert.h"
#include "input/input_checks.h"
#include "input/native_file_norms.h"
#include "model/screen_input_fields.h"
#include "norms/norm_store.h"
#include "xml/import.h"
#include "shipped_norms.h"

using namespace tolvane;

namespace {

struct Voorbeeld {
    TPlanLijst Plannen;
    TRapportage Rapportage;
    TMeldingen Meldingen;
};

// Completion after reading fills the regional values, so the examples have a store of their own.
TNormen& VoorbeeldNormen() {
    static const std::unique_ptr<TNormen> normen = test::NieuweGeleverdeNormen();
    return *normen;
}

// Read against the shipped norms file, with the completion after reading.
Voorbeeld Lees(const std::string& naam) {
    TNormen* normen = &VoorbeeldNormen();
    Voorbeeld v;
    ZetModus(modus_bibliotheek);  // messages only go to the list
    xml::Document d;
    d.LaadBestand(std::string(TOLVANE_EXAMPLES) + "/" + naam);
    UitlezenXML(true, v.Plannen, d, normen, &v.Rapportage, &v.Meldingen);
    ZetModus(modus_interactief);
    return v;
}

const char* const kVoorbeeldBestanden[] = {"zandhoeve_melkvee_zand_beweiden.xml", "kleihoeve_melkvee_klei_zonder_beweiden.xml",
                                    "veenhoeve_jongvee_veen_schapen.xml"};

template <class A>
float Som(const A& a) {
    return std::accumulate(a.begin(), a.end(), 0.0f);
}

// A value no reader can take, of every kind (a Boolean, an Integer, a number, a date: the year, or
// a navigator day), in an example of every schema and family: the plan is refused with a message
// naming the element and quoting its text, in Dutch.
TEST(Voorbeelden, OnleesbareWaardeNoemtElementEnTekstInElkSchema) {
    struct Soort {
        const char* Wat;
        const char *Na, *Van, *Naar;  // the first `Van` after `Na` made `Naar`
        const char* Element;
    };
    const Soort soorten[] = {
        {"Boolean", "<OVGRAASDIER>", "<aanwezig>false</aanwezig>", "<aanwezig>nan</aanwezig>", "OVGRAASDIER/aanwezig"},
        {"Integer", "<Veestapel", "<rasnr>1</rasnr>", "<rasnr>twee</rasnr>", "Veestapel/rasnr"},
        {"getal", "<Graskuil>", "<hoev>", "<hoev>drie", "Graskuil/hoev"},
        {"datum", "<ALGEMEEN>", "<jaartal>2025</jaartal>", "<jaartal>1-1-2025</jaartal>", "ALGEMEEN/jaartal"},
        {"dagnummer", "<NavigatorWaarden>", "<Dagnummer>", "<Dagnummer>12-03-", "NavigatorWaarden/Dagnummer"},
    };
    for (const char* naam : {"zandhoeve_melkvee_zand_beweiden.xml", "older/zandhoeve_melkvee_zand_beweiden_zr012.xml",
                             "older/zandhoeve_melkvee_zand_beweiden_zr011.xml", "zuz/zandhoeve_melkvee_zuz013.xml",
                             "zuz/kleihoeve_melkvee_zuz012.xml", "navigator/zandhoeve_navigator.xml",
                             "navigator/zandhoeve_navigator_qf012.xml"}) {
        std::ifstream in(std::string(TOLVANE_EXAMPLES) + "/" + naam, std::ios::binary);
        const std::string bron((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (const Soort& g : soorten) {
            const std::size_t na = bron.find(g.Na), van = na == std::string::npos ? na : bron.find(g.Van, na);
            if (std::string_view(g.Wat) == "dagnummer" && na == std::string::npos) continue;  // navigator only
            SCOPED_TRACE(std::string(naam) + ": " + g.Wat);
            ASSERT_NE(van, std::string::npos);
            std::string tekst = bron;
            tekst.replace(van, std::strlen(g.Van), g.Naar);
            const std::size_t begin = van + tekst.substr(van).find('>') + 1;
            const std::string waarde = tekst.substr(begin, tekst.find('<', begin) - begin);
            TPlanLijst plannen;
            TMeldingen meldingen;
            ZetModus(modus_bibliotheek);  // messages only go to the list
            xml::Document d;
            d.LaadTekst(tekst);
            std::string alle;
            try {
                UitlezenXML(true, plannen, d, &VoorbeeldNormen(), nullptr, &meldingen);
            } catch (const std::exception& e) {  // no plan read
                alle = e.what() + std::string("\n");
            }
            ZetModus(modus_interactief);
            EXPECT_TRUE(plannen.empty());  // the plan refused (a navigator set with its partner)
            for (const std::string& m : meldingen) alle += m + "\n";
            EXPECT_NE(alle.find("Element \"" + std::string(g.Element) + "\" bevat geen "), std::string::npos) << alle;
            EXPECT_NE(alle.find(": \"" + waarde + "\""), std::string::npos) << waarde << "\n" << alle;
            EXPECT_EQ(alle.find("Could not convert"), std::string::npos) << alle;
        }
    }
}

TEST(Voorbeelden, ZijnAllemaalAanwezig) {
    std::size_t n = 0;
    for (const auto& e : std::filesystem::directory_iterator(TOLVANE_EXAMPLES))
        if (e.path().extension() == ".xml") ++n;
    EXPECT_EQ(n, std::size(kVoorbeeldBestanden));
}

TEST(Voorbeelden, ZijnSamenhangend) {
    for (const char* naam : kVoorbeeldBestanden) {
        SCOPED_TRACE(naam);
        Voorbeeld v = Lees(naam);
        EXPECT_TRUE(v.Meldingen.empty());
        ASSERT_EQ(v.Plannen.size(), 1u);
        const TSchermInvoer& s = v.Plannen[0]->Invoer;
        EXPECT_EQ(s.OptieNr, 2);
        EXPECT_EQ(s.Jaartal, 2025);
        // Every batch with a feed code found its feed in the norms.
        for (const auto* lijst : {&s.VrdBeginGk, &s.VrdAanlegGk, &s.VrdEindGk})
            for (const RecVoorraadPartij& p : *lijst)
                if (!p.Voercod.empty()) {
                    EXPECT_GT(p.SoortNr, 0) << p.Voercod;
                }
        for (const auto* lijst : {&s.VrdBeginKv, &s.VrdAanlegKv, &s.VrdEindKv, &s.VrdBeginNt, &s.VrdAanlegNt,
                                  &s.VrdEindNt})
            for (const RecVoorraadPartij& p : *lijst)
                if (!p.Voercod.empty()) {
                    EXPECT_GT(p.SoortNr, 0) << p.Voercod;
                }
        for (const auto* lijst : {&s.VrdBeginSm, &s.VrdAanlegSm, &s.VrdEindSm})
            for (const RecVoorraadPartij& p : *lijst)
                if (!p.Voercod.empty()) {
                    EXPECT_GT(p.SoortNr, 0) << p.Voercod;
                }
        for (const std::string* t : {&s.Veehouder, &s.Adres, &s.Woonplaats, &s.Postcode, &s.KvkNummer, &s.BrsNummer,
                                     &s.UbnNummer[1]})
            EXPECT_FALSE(t->empty());
        EXPECT_GT(s.GebrRuimte_Dm1, 0);
        EXPECT_GT(s.GebrRuimte_Tot1, 0);
        EXPECT_GT(s.GebrRuimte_Tot2, 0);

        // The stalls hold the whole herd.
        float koe = 0, pink = 0, kalf = 0;
        for (const RecStal& st : s.Stallen) koe += st.nKoe, pink += st.nPink, kalf += st.nKalf;
        EXPECT_EQ(koe, s.nKoe);
        EXPECT_EQ(pink, s.nPink);
        EXPECT_EQ(kalf, s.nKalf);

        // Soil classes of every land use with area, and the sources of mineral-soil data.
        const float natuur = s.OppNatuurH + s.OppNatuurR + s.OppNatuurN + s.OppNatuurL + s.OppNatuurA;
        const float graspr = s.OppGrasprH + s.OppGrasprR + s.OppGrasprN + s.OppGrasprL + s.OppGrasprA;
        const float mais = s.OppMaisH + s.OppMaisR + s.OppMaisN + s.OppMaisL + s.OppMaisA;
        const float akker = s.OppAkkerH + s.OppAkkerR + s.OppAkkerN + s.OppAkkerL + s.OppAkkerA;
        if (natuur > 0) {
            EXPECT_EQ(Som(s.PcBodemNatuur), 100);
        }
        if (graspr > 0) {
            EXPECT_EQ(Som(s.PcBodemGraspr), 100);
        }
        if (mais > 0) {
            EXPECT_EQ(Som(s.PcBodemMais), 100);
        }
        if (akker > 0) {
            EXPECT_EQ(Som(s.PcBodemAkker), 100);
        }
        for (const RecBodemMiner* m : {&s.Miner_GrasCon, &s.Miner_GrasWis}) {
            EXPECT_EQ(m->pcRegio_OS + m->pcMonst_OS, 100);
            EXPECT_EQ(m->pcRegio_LUT + m->pcMonst_LUT, 100);
            EXPECT_EQ(m->pcRegio_CN + m->pcMonst_CN, 100);
            EXPECT_GT(m->Regio_SOC, 0);
        }
        float opp = 0;
        for (const RecAkkerbouwGewas& g : s.Akkerbouw.Gewassen) opp += g.Opp_AkkH;
        EXPECT_FLOAT_EQ(opp + s.Akkerbouw.OppBraak, akker);
        // The contents of removed arable products are P, near the crop's norm in P; a content
        // entered as P2O5 stands 2.29 times as high.
        for (int k = 1; k <= 15; ++k) {
            const RecAkkerbouwGewas& g = s.Akkerbouw.Gewassen[k];
            const RecNormenAkkerbouw& n = VoorbeeldNormen().Normen_Akkerbouw()[k];
            const struct {
                float Afvoer, GehP, NormP2O5;
            } kProducten[] = {{g.HpHoev[4], g.HpGehAfP, n.Oogst_HP_P2O5}, {g.BpHoev[4], g.BpGehAfP, n.Oogst_BP_P2O5}};
            for (const auto& p : kProducten)
                if (p.Afvoer > 0) {
                    EXPECT_GT(p.GehP, 0.6f * p.NormP2O5 / 2.29f) << "gewas " << k;
                    EXPECT_LT(p.GehP, 1.6f * p.NormP2O5 / 2.29f) << "gewas " << k;
                }
        }

        // Shares that add up to 100.
        EXPECT_EQ(Som(s.PcMethodeDmGras), 100);
        if (s.OmToedMais[1] > 0 || Som(s.OmToedAkker[4]) > 0) {
            EXPECT_EQ(Som(s.PcMethodeDmBouw), 100);
        }
        for (const RecStrooiBest* b : {&s.StrooiBest_Stro, &s.StrooiBest_Zaag, &s.StrooiBest_Kalk, &s.StrooiBest_Over})
            EXPECT_EQ(b->Melkvee + b->OvGraas + b->Intensief, 100);
        if (s.EneProdEleAanw) {
            EXPECT_EQ(Som(s.EneProdEleHerk), 100);
        }
        if (s.TypeBedrijfNr == 1) {
            EXPECT_EQ(s.Melkstallen[1].PcAandeel + s.Melkstallen[2].PcAandeel, 100);
            EXPECT_GE(s.Melk_Voeren.KgMelk, 1);
            EXPECT_GE(s.Melk_Overig.KgMelk, 1);
        }
        EXPECT_GE(s.DmGraasVrd_Begin.ton + s.VmGraasVrd_Begin.ton, 1);
        EXPECT_GE(s.DmGraasVrd_Eind.ton + s.VmGraasVrd_Eind.ton, 1);
    }
}

TEST(Voorbeelden, HoudenHunBedrijf) {
    Voorbeeld zand = Lees(kVoorbeeldBestanden[0]);
    ASSERT_EQ(zand.Plannen.size(), 1u);
    const TSchermInvoer& z = zand.Plannen[0]->Invoer;
    EXPECT_EQ(zand.Plannen[0]->PlanNaam, "Zandhoeve 2025");
    EXPECT_EQ(z.nKoe, 95);
    EXPECT_EQ(z.WeidMk_B, (RecSysteem{160, 8, 0}));
    EXPECT_EQ(z.VrdAanlegGk[4].Voercod, "GK_natuur");
    EXPECT_EQ(z.VrdAanlegGk[4].PcNatuur, 100);
    EXPECT_EQ(z.Kunstmesten[1].KmCode, "KM_KAS27");
    EXPECT_EQ(z.KmToedMais[1], 1800);
    EXPECT_EQ(zand.Rapportage.RapportKeuzeNr(), 2);

    // Written with decimal commas; read the same under either separator of the process.
    for (char teken : {',', '.'}) {
        ZetDecimaalteken(teken);
        Voorbeeld klei = Lees(kVoorbeeldBestanden[1]);
        ASSERT_EQ(klei.Plannen.size(), 1u);
        const TSchermInvoer& k = klei.Plannen[0]->Invoer;
        EXPECT_EQ(k.nKoe, 212);
        EXPECT_EQ(k.Melk_LevFabriek.PcVet, 4.45f);
        EXPECT_EQ(k.OppGrasprH, 18.4f);
        EXPECT_EQ(k.ZstvMk_B.Dgn, 120);
        EXPECT_EQ(k.WeidMk_B.Dgn, 0);
        EXPECT_TRUE(k.jnAkkerbouw);
        EXPECT_EQ(k.Akkerbouw.Gewassen[6].HpHoev[4], 132);
        EXPECT_EQ(k.Melkstallen[1].nAmsSystemen, 4);
        EXPECT_TRUE(k.MethOxi_Aanwezig);
        EXPECT_EQ(k.MethOxi_SoortNr, 1);
        EXPECT_EQ(k.MethOxi_Opslag, 850);
        EXPECT_EQ(k.VrdBeginGk[1].P, FormatFloat("0.00", 4));
        EXPECT_EQ(klei.Rapportage.RapportKeuzeNr(), 0);
        EXPECT_TRUE(klei.Rapportage.RapportBed[2]);
        EXPECT_FALSE(klei.Rapportage.RapportBed[3]);
    }
    ZetDecimaaltekenUitOmgeving();

    Voorbeeld veen = Lees(kVoorbeeldBestanden[2]);
    ASSERT_EQ(veen.Plannen.size(), 1u);
    const TSchermInvoer& v = veen.Plannen[0]->Invoer;
    EXPECT_EQ(v.TypeBedrijfNr, 2);
    EXPECT_EQ(v.nKoe, 0);
    EXPECT_EQ(v.LftJvAan, 0.5f);
    EXPECT_EQ(v.LftJvAfv, 23);
    EXPECT_TRUE(v.jnOvGraas);
    EXPECT_EQ(v.OvGraas[7].nDieren, 42);
    EXPECT_EQ(v.StrooiBest_Stro, (RecStrooiBest{75, 25, 0}));
    EXPECT_EQ(v.Organ_Graspr.pcKust, 100);
    EXPECT_EQ(v.Organ_Hydro.Kust.co2, "24000");
    EXPECT_EQ(v.PcBodemGraspr[1], 70);
    EXPECT_EQ(v.Melkstallen[1], RecMelkstal{});
    EXPECT_TRUE(veen.Rapportage.AlleRapporten());
}

// Every example converts into calculation input and passes every input check, and survives
// being saved as a native file and read back.
TEST(Voorbeelden, RekenbaarEnBewaarbaar) {
    // A folder of this process's own: test programs of several builds may run at once.
    const auto map = std::filesystem::temp_directory_path() /
                     ("tolvane_voorbeelden_" + std::to_string(::getpid()));
    std::filesystem::create_directories(map);
    for (const char* naam : kVoorbeeldBestanden) {
        SCOPED_TRACE(naam);
        Voorbeeld v = Lees(naam);
        ASSERT_EQ(v.Plannen.size(), 1u);
        const TSchermInvoer& s = v.Plannen[0]->Invoer;
        auto ri = std::make_unique<TRekenInvoer>();
        ASSERT_NO_THROW(VulRekenObject(s, *ri, VoorbeeldNormen()));
        EXPECT_EQ(BevindingenInvoer(s, *ri, VoorbeeldNormen()), "");

        const std::string bestand = (map / (std::string(naam) + ".tvn")).string();
        SchrijfInvoerBestand(bestand, v.Plannen);
        TPlanLijst terug;
        TMeldingen meldingen;
        ZetModus(modus_bibliotheek);
        LeesInvoerBestand(bestand, terug, VoorbeeldNormen(), s.Release, s.Programma, &meldingen);
        ZetModus(modus_interactief);
        EXPECT_EQ(meldingen, TMeldingen{});
        ASSERT_EQ(terug.size(), 1u);
        // Fields the native file does not store, or stores as the header of the running program;
        // numbers in batch texts come back with the process's decimal separator.
        const std::vector<std::string> nietBewaard = {"XML_Type", "XML_Schema", "Bestand_Versie", "Bestand_Naam",
                                                      "LandCode", "IsVersieKring"};
        for (const TVeldVerschil& d : VerschillendeVelden(s, terug[0]->Invoer)) {
            bool verwacht = TekstNaarGetal(d.WaardeA) == TekstNaarGetal(d.WaardeB) && TekstNaarGetal(d.WaardeA) != 0;
            for (const std::string& n : nietBewaard) verwacht = verwacht || d.Naam == n;
            for (const char* deel : {".OS", ".VEMex", ".VCRE", ".VCOS", ".CO2ex"})
                verwacht = verwacht || d.Naam.find(deel) != std::string::npos;
            EXPECT_TRUE(verwacht) << d.Naam << ": " << d.WaardeA << " / " << d.WaardeB;
        }
    }
    std::filesystem::remove_all(map);
}

}  // namespace

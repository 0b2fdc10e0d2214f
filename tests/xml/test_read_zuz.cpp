// The ZUZ documents of schema 12 and 13, read by the Ombrisk reader with their profiles: the
// frame (plans, header, labels, the plan named by its number in a failure), the version
// differences and what the library build reads more. Small documents built here; the norm
// answers are those of the shipped norms where a step asks for them.

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <string>

#include "model/process_state.h"
#include "model/report_choice.h"
#include "norms/norm_store.h"
#include "xml/import.h"
#include "xml/read_zuz.h"
#include "shipped_norms.h"

using namespace tolvane;

namespace {

pugi::xml_node ZuzPad(pugi::xml_node n, std::initializer_list<const char*> pad) {
    for (const char* tag : pad) {
        pugi::xml_node k = n.child(tag);
        if (!k) k = n.append_child(tag);
        n = k;
    }
    return n;
}

void Zet(pugi::xml_node n, std::initializer_list<const char*> pad, const char* waarde) {
    ZuzPad(n, pad).text().set(waarde);
}

// A ZUZ document of `versie` (12 or 13) with `aantal` plans "Boer 1", "Boer 2", ..., each with
// only the elements that must be filled.
struct ZuzDocument {
    xml::Document Doc;
    explicit ZuzDocument(int versie, int aantal = 1) {
        const std::string wortel = versie == 13 ? "ZUZ013_Input" : "ZUZ012_Input";
        Doc.LaadTekst("<" + wortel + "><ZUZALG><schema>" + std::to_string(versie * 100) +
                      "</schema><dmpnaam>zuzdump</dmpnaam><pdfmaken>true</pdfmaken></ZUZALG></" + wortel + ">");
        for (int i = 1; i <= aantal; ++i) {
            pugi::xml_node p = Wortel().append_child("PLAN");
            Zet(p, {"ALGEMEEN", "plannaam"}, ("Boer " + std::to_string(i)).c_str());
            Zet(p, {"ALGEMEEN", "jaartal"}, "2025");
            Zet(p, {"ALGEMEEN", "biobedrijf"}, "false");
            Zet(p, {"BEDRIJF", "Veestapel", "rasnr"}, "1");
            Zet(p, {"OVGRAASDIER", "aanwezig"}, "false");
        }
    }
    pugi::xml_node Wortel() { return Doc.Pugi().document_element(); }
    pugi::xml_node Plan(int i = 0) {
        pugi::xml_node p = Wortel().child("PLAN");
        for (; i > 0; --i) p = p.next_sibling("PLAN");
        return p;
    }
};

TNormen& ZuzNormen() {
    static const std::unique_ptr<TNormen> normen = test::NieuweGeleverdeNormen();
    return *normen;
}

struct ZuzGelezen {
    TPlanLijst Plannen;
    TMeldingen Meldingen;
    std::string Fout;
    const TSchermInvoer& Invoer(std::size_t i = 0) const { return Plannen.at(i)->Invoer; }
};

// Through the import routine against the shipped norms, as the desktop (or, with `bibliotheek`,
// a calculation library) reads.
ZuzGelezen Lees(ZuzDocument& d, bool alle = true, bool bibliotheek = false) {
    ZuzGelezen g;
    ZetModus(bibliotheek ? modus_bibliotheek : modus_interactief);
    TRapportage rapportage;
    try {
        UitlezenXML(alle, g.Plannen, d.Doc, &ZuzNormen(), &rapportage, &g.Meldingen);
    } catch (const std::exception& e) {
        g.Fout = e.what();
    }
    ZetModus(modus_interactief);
    return g;
}

const char* const kKop = "Het uitlezen van de XML is mislukt.\nUitlezen XML: Probleem bij bedrijf ";

TEST(ZuzLezer, PlannenEnKopVanBeideVersies) {
    for (int versie : {12, 13}) {
        SCOPED_TRACE(versie);
        ZuzDocument d(versie, 3);
        Zet(d.Plan(1), {"ALGEMEEN", "postcode"}, "5491AA");
        Zet(d.Plan(1), {"ALGEMEEN", "ubn_nummer2"}, "123");
        const ZuzGelezen alle = Lees(d);
        ASSERT_EQ(alle.Fout, "");
        ASSERT_EQ(alle.Plannen.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(alle.Plannen[i]->PlanNaam, "Boer " + std::to_string(i + 1));
        const TSchermInvoer& inv = alle.Invoer(1);
        EXPECT_EQ(inv.XML_Type, xml_zuz);
        EXPECT_EQ(inv.XML_Schema, versie * 100);
        EXPECT_EQ(inv.OptieNr, 1);
        EXPECT_EQ(inv.TypeBedrijfNr, 1);
        EXPECT_EQ(inv.LandCode, "NL");
        EXPECT_EQ(inv.Postcode, "5491AA");
        EXPECT_EQ(inv.UbnNummer[2], "123");
        EXPECT_EQ(inv.Programma, prog_ontw);  // the caller's edition decides
        EXPECT_TRUE(inv.IsBestValidTvn);
        EXPECT_FALSE(inv.IsBestKringloop || inv.IsVersieKring || inv.IsMestCheck);
        // The desktop reads neither the dump name nor the PDF choice.
        EXPECT_EQ(alle.Plannen[0]->DmpNaam, "");
        EXPECT_FALSE(alle.Plannen[0]->PdfMaken);

        const ZuzGelezen eerste = Lees(d, false);
        ASSERT_EQ(eerste.Plannen.size(), 1u);
        EXPECT_EQ(eerste.Plannen[0]->PlanNaam, "Boer 1");
    }
}

TEST(ZuzLezer, ZonderPlan) {
    ZuzDocument d(13, 0);
    const ZuzGelezen alle = Lees(d);
    EXPECT_EQ(alle.Fout, "");
    EXPECT_TRUE(alle.Plannen.empty());
    // Only the first plan asked for: there is none, and none is read.
    const ZuzGelezen eerste = Lees(d, false);
    EXPECT_EQ(eerste.Fout, "");
    EXPECT_TRUE(eerste.Plannen.empty());
}

// Every failure names the step by its label and the plan by its number, also once its name is
// read; the plans before it stay, the failing one and those after it are not handed back.
TEST(ZuzLezer, MeldingenPerStap) {
    struct Geval {
        const char* Naam;
        void (*Zet)(pugi::xml_node plan);
        const char* Verwacht;  // after "Bedrijf 2: \n"
    };
    static const Geval kGevallen[] = {
        {"lege jaartal", [](pugi::xml_node p) { Zet(p, {"ALGEMEEN", "jaartal"}, ""); },
         "Fout in Bedrijf: Element \"ALGEMEEN/jaartal\" bevat geen geheel getal: \"\""},
        {"lege rasnr", [](pugi::xml_node p) { Zet(p, {"BEDRIJF", "Veestapel", "rasnr"}, ""); },
         "Fout in Bedrijf: Element \"Veestapel/rasnr\" bevat geen geheel getal: \"\""},
        {"uren geen getal",
         [](pugi::xml_node p) {
             Zet(p, {"BEDRIJF", "Systeem", "weidmk_b", "dagen"}, "100");
             Zet(p, {"BEDRIJF", "Systeem", "weidmk_b", "uren"}, "veel");
         },
         "Fout in Bedrijf: Fout in LeesSysteem: "},
        {"lege aankoop aan het begin",
         [](pugi::xml_node p) { ZuzPad(p, {"VRDBEGIN"}).append_child("Krachtvoer").append_child("aankoop"); },
         "Fout in VRDBEGIN: Element \"Krachtvoer/aankoop\" bevat geen ja/nee-waarde (true of false): \"\""},
        {"lege aankoop aangelegd",
         [](pugi::xml_node p) { ZuzPad(p, {"VRDAANLEG"}).append_child("Graskuil").append_child("aankoop"); },
         "Fout in VRDAANLEG: Element \"Graskuil/aankoop\" bevat geen ja/nee-waarde (true of false): \"\""},
        {"lege aankoop aan het eind",
         [](pugi::xml_node p) { ZuzPad(p, {"VRDEIND"}).append_child("Snijmais").append_child("aankoop"); },
         "Fout in Voorraad eind: Element \"Snijmais/aankoop\" bevat geen ja/nee-waarde (true of false): \"\""},
        {"onbekende voercode",
         [](pugi::xml_node p) {
             pugi::xml_node kv = ZuzPad(p, {"VRDAANLEG"}).append_child("Krachtvoer");
             Zet(kv, {"voercod"}, "GEEN_VOER");
             Zet(kv, {"aankoop"}, "true");
         },
         "Fout in Voorraden voernummering: ZoekVoerNr_Code: Onbekende voercode voor voer_kv: GEEN_VOER"},
        {"geen OVGRAASDIER", [](pugi::xml_node p) { p.remove_child("OVGRAASDIER"); },
         "Fout in Overige graasdieren: Element \"OVGRAASDIER/aanwezig\" bevat geen ja/nee-waarde (true of false): \"\""},
        {"dieren zonder eigenvoer",
         [](pugi::xml_node p) {
             Zet(p, {"OVGRAASDIER", "aanwezig"}, "true");
             Zet(p, {"OVGRAASDIER", "schaap550", "gemaanw"}, "20");
         },
         "Fout in Overige graasdieren: Fout in LeesOvGraas: Element \"schaap550/eigenvoer\" bevat geen ja/nee-waarde (true of false): \"\""},
        {"derde melkstal",
         [](pugi::xml_node p) {
             for (int i = 0; i < 3; ++i) Zet(ZuzPad(p, {"HUISVESTING"}).append_child("Melkstallen"), {"jnaanwezig"}, "false");
         },
         "Fout in HUISVESTING: Melkstallen: 3 melkstallen opgegeven, er kunnen er hoogstens 2 worden ingelezen"},
    };
    for (const Geval& g : kGevallen) {
        SCOPED_TRACE(g.Naam);
        ZuzDocument d(13, 3);
        g.Zet(d.Plan(1));
        const ZuzGelezen l = Lees(d);
        EXPECT_EQ(l.Fout.rfind(std::string(kKop) + "Bedrijf 2: \n" + g.Verwacht, 0), 0u) << l.Fout;
        ASSERT_EQ(l.Plannen.size(), 1u);
        EXPECT_EQ(l.Plannen[0]->PlanNaam, "Boer 1");
    }
}

// Both schemas hold the hours of the four systems with hours to their bounds; a system without
// days reads no hours at all.
TEST(ZuzLezer, UrenPerVersie) {
    struct Geval {
        const char* Systeem;
        const char* Dagen;
        const char* Uren;
        float Uur13, Uur12;
    };
    static const Geval kGevallen[] = {
        {"weidmk_b", "150", "12", 10, 10}, {"weidmk_b", "150", "1", 2, 2},   {"weidmk_b", "150", "", 2, 2},
        {"weidmk_b", "150", "6.5", 6.5f, 6.5f}, {"weidmk_b", "150", "25", 10, 10}, {"weidmk_o", "150", "8", 10, 10},
        {"weidmk_o", "150", "24", 20, 20},  {"combimk_o", "150", "25", 10, 10}, {"zstvmk_b", "100", "8", 0, 0},
        {"weidmk_o", "0", "24", 0, 0},
    };
    for (const Geval& g : kGevallen) {
        for (int versie : {13, 12}) {
            SCOPED_TRACE(std::string(g.Systeem) + " uren " + g.Uren + ", schema " + std::to_string(versie));
            ZuzDocument d(versie);
            Zet(d.Plan(), {"BEDRIJF", "Systeem", g.Systeem, "dagen"}, g.Dagen);
            Zet(d.Plan(), {"BEDRIJF", "Systeem", g.Systeem, "uren"}, g.Uren);
            const ZuzGelezen l = Lees(d);
            ASSERT_EQ(l.Fout, "");
            const TSchermInvoer& inv = l.Invoer();
            const RecSysteem& s = std::string(g.Systeem) == "weidmk_b"    ? inv.WeidMk_B
                                  : std::string(g.Systeem) == "weidmk_o"  ? inv.WeidMk_O
                                  : std::string(g.Systeem) == "combimk_o" ? inv.CombiMk_O
                                                                          : inv.ZstvMk_B;
            EXPECT_FLOAT_EQ(s.Uur, versie == 13 ? g.Uur13 : g.Uur12);
        }
    }
}

// What only schema 13 carries (vem2022, the milking parlours) is passed over in a schema-12
// document; what no ZUZ plan has (the grazing percentage of other grazers) is never read.
TEST(ZuzLezer, VerschillenTussenDeVersies) {
    for (int versie : {12, 13}) {
        SCOPED_TRACE(versie);
        ZuzDocument d(versie);
        pugi::xml_node p = d.Plan();
        Zet(p, {"BEDRIJF", "Grond", "opp_natuur", "hoog"}, "4");
        pugi::xml_node gk = ZuzPad(p, {"VRDAANLEG"}).append_child("Graskuil");
        Zet(gk, {"omschr"}, " Kuil 1 ");
        Zet(gk, {"vem"}, "900");
        Zet(gk, {"vem2022"}, "880");
        Zet(gk, {"re"}, "150");
        Zet(gk, {"pcnatuur"}, "12.5");
        Zet(gk, {"aankoop"}, "false");
        // A lot with a feed and a quantity: schema 12 gets its VEM from VEMex in the completion.
        pugi::xml_node kv = ZuzPad(p, {"VRDAANLEG"}).append_child("Krachtvoer");
        Zet(kv, {"hoev"}, "12.5");
        Zet(kv, {"ds"}, "890");
        Zet(kv, {"vem"}, "1010");
        Zet(kv, {"vem2022"}, "1000");
        Zet(kv, {"voercod"}, "MV_STAND");
        Zet(kv, {"aankoop"}, "true");
        pugi::xml_node mp = ZuzPad(p, {"VRDBEGIN"}).append_child("Melkpoeder");
        Zet(mp, {"re"}, "250");
        pugi::xml_node ms = ZuzPad(p, {"HUISVESTING"}).append_child("Melkstallen");
        Zet(ms, {"jnaanwezig"}, "true");
        Zet(ms, {"pcaandeel"}, "80");
        Zet(ms, {"melksysteemnr"}, "3");
        Zet(p, {"OVGRAASDIER", "vgn_weid"}, "40");
        const ZuzGelezen l = Lees(d);
        ASSERT_EQ(l.Fout, "");
        const TSchermInvoer& inv = l.Invoer();
        const RecVoorraadPartij& kuil = inv.VrdAanlegGk[1];
        EXPECT_EQ(kuil.Omschr, " Kuil 1 ");
        EXPECT_EQ(kuil.VEMex, "900");
        EXPECT_EQ(kuil.VEM, versie == 13 ? "880" : "");
        EXPECT_EQ(kuil.PcNatuur, 12);  // ties to even
        EXPECT_EQ(kuil.N, "24.00");
        EXPECT_EQ(inv.VrdBeginMp[1].N, "39.18");
        const RecVoorraadPartij& brok = inv.VrdAanlegKv[1];
        EXPECT_GT(brok.SoortNr, 0);
        EXPECT_EQ(brok.Hoev, "12");  // ties to even
        EXPECT_EQ(brok.VEM, versie == 13 ? "1000" : "1005");
        EXPECT_TRUE(inv.VrdBeginMp[1].Aankoop);  // milk powder is always bought
        EXPECT_EQ(inv.Melkstallen[1].jnAanwezig, versie == 13);
        EXPECT_EQ(inv.Melkstallen[1].PcAandeel, versie == 13 ? 80 : 0);
        EXPECT_EQ(inv.Melkstallen[1].MelkSysteemNr, versie == 13 ? 3 : 0);
        EXPECT_FLOAT_EQ(inv.WeidOvg_Vgn, 0.f);
    }
}

// A root of the other version is refused by name before any plan (the other version's binding
// once failed on it with an internal text), as is a schema outside both ranges.
TEST(ZuzLezer, WortelEnSchemanummer) {
    ZuzDocument d(13);
    d.Wortel().child("ZUZALG").child("schema").text().set("1250");
    const ZuzGelezen verkeerd = Lees(d);
    EXPECT_EQ(verkeerd.Fout,
              "Het uitlezen van de XML is mislukt.\nBoer 1: het schemanummer 1250 hoort niet bij de wortel "
              "<ZUZ013_Input>, die schemanummers 1300-1399 neemt; pas het schemanummer of de wortel aan.");
    EXPECT_TRUE(verkeerd.Plannen.empty());

    d.Wortel().child("ZUZALG").child("schema").text().set("1400");
    const ZuzGelezen onbekend = Lees(d, true, true);  // the message in the list only
    EXPECT_EQ(onbekend.Fout, "");
    EXPECT_TRUE(onbekend.Plannen.empty());
    EXPECT_EQ(onbekend.Meldingen, TMeldingen{"Boer 1: Onbekend ZUZ-schemanummer: 1400\nAlleen xml-bestanden met een "
                                             "ZUZ-schemanummer van 1200-1399 kunnen worden ingelezen."});
}

// Inside a library: exactly one plan, with the dump name and PDF choice of the header, which
// must then hold a PDF choice.
TEST(ZuzLezer, Bibliotheek) {
    ZuzDocument d(12, 2);
    const ZuzGelezen l = Lees(d, true, true);
    ASSERT_EQ(l.Fout, "");
    ASSERT_EQ(l.Plannen.size(), 1u);
    EXPECT_EQ(l.Plannen[0]->DmpNaam, "zuzdump");
    EXPECT_TRUE(l.Plannen[0]->PdfMaken);

    d.Wortel().child("ZUZALG").remove_child("pdfmaken");
    EXPECT_EQ(Lees(d).Fout, "");  // the desktop does not ask
    const ZuzGelezen zonder = Lees(d, true, true);
    EXPECT_EQ(zonder.Fout, std::string(kKop) + "Bedrijf 1: \nFout in Bedrijf: Element \"ZUZALG/pdfmaken\" bevat geen ja/nee-waarde (true of false): \"\"");
}

// The examples: each version checks against its XSD (CTest) and reads here to a farm of
// cows, stalls and feed.
TEST(ZuzLezer, Voorbeelden) {
    for (const char* naam : {"zandhoeve_melkvee_zuz013.xml", "kleihoeve_melkvee_zuz012.xml"}) {
        SCOPED_TRACE(naam);
        ZuzDocument d(13, 0);
        d.Doc.LaadBestand(std::string(TOLVANE_EXAMPLES) + "/zuz/" + naam);
        const ZuzGelezen l = Lees(d);
        ASSERT_EQ(l.Fout, "");
        ASSERT_EQ(l.Plannen.size(), 1u);
        const TSchermInvoer& inv = l.Invoer();
        EXPECT_GT(inv.nKoe, 50.f);
        EXPECT_GT(inv.Melk_LevFabriek.KgMelk, 0.f);
        EXPECT_FALSE(inv.Stallen[1].StalCod.empty());
        EXPECT_GT(inv.VrdAanlegKv[1].SoortNr, 0);
    }
}

}  // namespace

// The earlier Ombrisk versions, schema 12 and schema 11, read by the one reader with their
// profile. A schema-13 document is turned back into the earlier version by that version's
// element lists (ZrNaarVersie); the same farm must then read to the same plan, apart from
// what the earlier version does not carry. A table shows each switch of the profiles on one
// small document.

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/numbers.h"
#include "model/process_state.h"
#include "model/report_choice.h"
#include "model/screen_input_fields.h"
#include "norms/norm_store.h"
#include "xml/import.h"
#include "xml/read_zr013.h"
#include "zr013_reading.h"
#include "xml/zr_versions.h"
#include "shipped_norms.h"

using namespace tolvane;
using test::ZrNaarVersie;

namespace {

struct VersieGelezen {
    TPlanLijst Plannen;
    TRapportage Rapportage;
    TMeldingen Meldingen;
    std::string Fout;
};

TNormen& VersieNormen() {
    static const std::unique_ptr<TNormen> normen = test::NieuweGeleverdeNormen();
    return *normen;
}

// Through the import routine, against the shipped norms, with the completion after reading.
VersieGelezen LeesTekst(const std::string& tekst) {
    VersieGelezen g;
    ZetModus(modus_bibliotheek);
    xml::Document d;
    d.LaadTekst(tekst);
    try {
        UitlezenXML(true, g.Plannen, d, &VersieNormen(), &g.Rapportage, &g.Meldingen);
    } catch (const std::exception& e) {
        g.Fout = e.what();
    }
    ZetModus(modus_interactief);
    return g;
}

std::string Bestand(const std::string& pad) {
    xml::Document d;
    d.LaadBestand(pad);
    return d.Tekst();
}

// Whether a field of the plan may differ from the schema-13 reading: what the earlier version
// does not carry, or carries in another form.
bool NietGedragen(const std::string& veld, int versie) {
    static const char* const kAlle[] = {
        "XML_Schema",       // the document's own schema number
        "ScreeningAan",     // no element before schema 13
        "EneGroen_PcDies",  // no element before schema 13
        "MethOxi_",         // no storage oxidation before schema 13
        "jnMestStrippen", "MestStrippen.", "jnRenuWat",  // stripping is not read before 13
    };
    for (const char* v : kAlle)
        if (veld.starts_with(v)) return true;
    // No vem2022 and no gehv2: VEM of the feed lots, the feed sold and the follow-crop harvests
    // comes from VEMex through the completion.
    if (veld.ends_with(".VEM") && (veld.starts_with("Vrd") || veld.starts_with("Afvoer_") || veld.starts_with("VolgGewas.")))
        return true;
    if (versie == 11) {
        static const char* const kElf[] = {
            "Kunstmesten[",          // KmCode: no fertiliser code, "KM_NB"
            "Stallen[",              // PrimApart: no primary separation per stall
            "Param_Pens.Correctie",  // from the reduction in percent
        };
        for (const char* v : kElf)
            if (veld.starts_with(v) && (veld.ends_with(".KmCode") || veld.ends_with(".PrimApart") || veld == v))
                return true;
        if (veld.starts_with("PcBodem") && veld.ends_with("[6]")) return true;  // five soil classes
        // Other roughage lots have no special values.
        if (veld.find("Nt[") != std::string::npos && (veld.find(".CH4") != std::string::npos ||
                                                      veld.find(".CO2") != std::string::npos))
            return true;
    }
    return false;
}

const char* const kVersieVoorbeelden[] = {"zandhoeve_melkvee_zand_beweiden.xml", "kleihoeve_melkvee_klei_zonder_beweiden.xml",
                                    "veenhoeve_jongvee_veen_schapen.xml"};

// The same farm in schema 12 and 11 reads to the same plan, field by field, but for the fields
// the version does not carry.
TEST(ZrVersies, VoorbeeldenLezenAlsSchema13) {
    for (const char* naam : kVersieVoorbeelden) {
        const std::string tekst13 = Bestand(std::string(TOLVANE_EXAMPLES) + "/" + naam);
        const VersieGelezen dertien = LeesTekst(tekst13);
        ASSERT_EQ(dertien.Fout, "") << naam;
        for (int versie : {12, 11}) {
            SCOPED_TRACE(std::string(naam) + " als schema " + std::to_string(versie));
            const VersieGelezen oud = LeesTekst(ZrNaarVersie(tekst13, versie));
            ASSERT_EQ(oud.Fout, "");
            ASSERT_EQ(oud.Plannen.size(), dertien.Plannen.size());
            EXPECT_EQ(oud.Plannen[0]->Invoer.XML_Schema, versie * 100);
            for (std::size_t p = 0; p < dertien.Plannen.size(); ++p) {
                EXPECT_EQ(oud.Plannen[p]->PlanNaam, dertien.Plannen[p]->PlanNaam);
                for (const TVeldVerschil& v : VerschillendeVelden(dertien.Plannen[p]->Invoer, oud.Plannen[p]->Invoer)) {
                    EXPECT_TRUE(NietGedragen(v.Naam, versie))
                        << v.Naam << ": schema 13 " << v.WaardeA << ", schema " << versie << " " << v.WaardeB;
                }
            }
        }
    }
}

// The arable areas: the completion splits the one area over main and second crop, and the crop
// totals stay those of the schema-13 reading.
TEST(ZrVersies, AkkerOppervlakGesplitstDoorAanvulling) {
    for (const char* naam : kVersieVoorbeelden) {
        const std::string tekst13 = Bestand(std::string(TOLVANE_EXAMPLES) + "/" + naam);
        const VersieGelezen dertien = LeesTekst(tekst13);
        const VersieGelezen twaalf = LeesTekst(ZrNaarVersie(tekst13, 12));
        ASSERT_EQ(twaalf.Fout, "") << naam;
        for (int k = 1; k <= 15; ++k) {
            const RecAkkerbouwGewas& a = dertien.Plannen[0]->Invoer.Akkerbouw.Gewassen[k];
            const RecAkkerbouwGewas& b = twaalf.Plannen[0]->Invoer.Akkerbouw.Gewassen[k];
            EXPECT_FLOAT_EQ(b.Opp_AkkH + b.Opp_AkkV, a.Opp_AkkH + a.Opp_AkkV) << naam << " gewas " << k;
            EXPECT_FLOAT_EQ(b.Opp_Totaal, a.Opp_Totaal) << naam << " gewas " << k;
        }
        EXPECT_EQ(twaalf.Plannen[0]->Invoer.jnAkkerbouw, dertien.Plannen[0]->Invoer.jnAkkerbouw) << naam;
    }
}

// --- the switches, one small document each -------------------------------------------------------

// Reads a test document with the reader of its version and the test norm answers; the failure's
// message, or "" when it read.
std::string LeesVersie(test::Lezing& l, int versie) {
    using Lezer = void (*)(bool, TPlanLijst&, xml::Document&, TRapportage*, TMeldingen*, TNormen*,
                           const TZR013Opties&);
    const Lezer lezer = versie == 13   ? static_cast<Lezer>(&LeesXML_ZR013)
                        : versie == 12 ? static_cast<Lezer>(&LeesXML_ZR012)
                                       : static_cast<Lezer>(&LeesXML_ZR011);
    try {
        lezer(true, l.Plannen, l.Doc, &l.Rapportage, &l.Meldingen, nullptr, l.Opties);
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

// A minimal schema-13 plan with one change, read as schema 13, 12 and 11 without norms.
struct ZrVersieGeval {
    const char* Naam;
    // Makes the change in the schema-13 document (before it is turned into the earlier version).
    void (*Zet)(pugi::xml_node plan);
    // Checks the plan read, by version.
    void (*Toets)(const TSchermInvoer& inv, int versie);
};

pugi::xml_node VersiePad(pugi::xml_node n, std::initializer_list<const char*> pad) {
    for (const char* tag : pad) {
        pugi::xml_node k = n.child(tag);
        if (!k) k = n.append_child(tag);
        n = k;
    }
    return n;
}

void VersieZetTekst(pugi::xml_node n, std::initializer_list<const char*> pad, const char* waarde) {
    VersiePad(n, pad).text().set(waarde);
}

const ZrVersieGeval kZrVersieGevallen[] = {
    {"uren buiten de grenzen: begrensd in elk schema",
     [](pugi::xml_node p) {
         VersieZetTekst(p, {"BEDRIJF", "Systeem", "weidmk_b", "dagen"}, "120");
         VersieZetTekst(p, {"BEDRIJF", "Systeem", "weidmk_b", "uren"}, "25");
     },
     [](const TSchermInvoer& inv, int) { EXPECT_FLOAT_EQ(inv.WeidMk_B.Uur, 10.f); }},
    {"primapart: 13 naar de stal, 12 bij optie 2, 11 nooit",
     [](pugi::xml_node p) {
         pugi::xml_node stal = VersiePad(p, {"BEDRIJF", "Mest"}).append_child("Stal");
         VersieZetTekst(stal, {"stalcod"}, "XX");
         VersieZetTekst(stal, {"primapart"}, "true");
     },
     [](const TSchermInvoer& inv, int versie) { EXPECT_EQ(inv.Stallen[1].PrimApart, versie == 12); }},
    {"kunstmestcode: KM_NB in 11",
     [](pugi::xml_node p) {
         pugi::xml_node km = VersiePad(p, {"KUNSTMEST"}).append_child("Km");
         VersieZetTekst(km, {"Soort", "omschr"}, "KAS");
         VersieZetTekst(km, {"Soort", "kmcod"}, "KM_KAS");
         VersieZetTekst(km, {"Soort", "vormvlb"}, "false");
     },
     [](const TSchermInvoer& inv, int versie) { EXPECT_EQ(inv.Kunstmesten[1].KmCode, versie == 11 ? "KM_NB" : "KM_KAS"); }},
    {"pensfermentatie: Correctie = 1 - pcverlaging/100 in 11",
     [](pugi::xml_node p) { VersieZetTekst(p, {"EXTRA", "PensfermSpec", "correctie"}, "0.8"); },
     [](const TSchermInvoer& inv, int) { EXPECT_NEAR(inv.Param_Pens.Correctie, 0.8f, 1e-6); }},
    {"vijf grondsoorten in 11",
     [](pugi::xml_node p) {
         VersieZetTekst(p, {"BODEMGEWAS", "Grondsoort", "bodem_graspr5"}, "40");
         VersieZetTekst(p, {"BODEMGEWAS", "Grondsoort", "bodem_graspr6"}, "60");
     },
     [](const TSchermInvoer& inv, int versie) {
         EXPECT_FLOAT_EQ(inv.PcBodemGraspr[5], 40.f);
         EXPECT_FLOAT_EQ(inv.PcBodemGraspr[6], versie == 11 ? 0.f : 60.f);
     }},
    {"akkerbouw: twee oppervlakken in 13, een opp_akker in 12 en 11",
     [](pugi::xml_node p) {
         VersieZetTekst(p, {"AKKERBOUW", "aanwezig"}, "true");
         VersieZetTekst(p, {"AKKERBOUW", "bieten", "opp_akkh"}, "3");
         VersieZetTekst(p, {"AKKERBOUW", "bieten", "opp_akkv"}, "1");
     },
     [](const TSchermInvoer& inv, int versie) {
         const RecAkkerbouwGewas& g = inv.Akkerbouw.Gewassen[4];
         EXPECT_FLOAT_EQ(g.Opp_AkkH, versie == 13 ? 3.f : 0.f);
         EXPECT_FLOAT_EQ(g.Opp_AkkV, versie == 13 ? 1.f : 0.f);
         EXPECT_FLOAT_EQ(g.Opp_Akker, versie == 13 ? 0.f : 4.f);  // split later by the completion
     }},
    {"strippen: alleen 13 leest het",
     [](pugi::xml_node p) {
         VersieZetTekst(p, {"MESTBEWERK", "Meststrippen", "jnstrippen"}, "true");
         VersieZetTekst(p, {"MESTBEWERK", "Meststrippen", "gebrzuurnr"}, "1");
     },
     [](const TSchermInvoer& inv, int versie) { EXPECT_EQ(inv.jnMestStrippen, versie == 13); }},
    {"vem2022 alleen in 13",
     [](pugi::xml_node p) {
         pugi::xml_node gk = VersiePad(p, {"VRDBEGIN"}).append_child("Graskuil");
         VersieZetTekst(gk, {"vem"}, "900");
         VersieZetTekst(gk, {"vem2022"}, "880");
         VersieZetTekst(gk, {"aankoop"}, "false");
     },
     [](const TSchermInvoer& inv, int versie) {
         EXPECT_EQ(inv.VrdBeginGk[1].VEMex, "900");
         EXPECT_EQ(inv.VrdBeginGk[1].VEM, versie == 13 ? "880" : "");
     }},
    {"oxidatie (13) of affakkelen (12, 11) van de opslag",
     [](pugi::xml_node p) { VersieZetTekst(p, {"EXTRA", "OxidatieSpec", "pcoxidatie"}, "25"); },
     [](const TSchermInvoer& inv, int) { EXPECT_FLOAT_EQ(inv.Param_MethOxi.PcOxidatie, 25.f); }},
    {"methaan- en footprintwaarden: graskuil alleen in 13, overig ruwvoer in 13 en 12",
     [](pugi::xml_node p) {
         pugi::xml_node gk = VersiePad(p, {"VRDBEGIN"}).append_child("Graskuil");
         VersieZetTekst(gk, {"voercod"}, "GK_CH4");
         VersieZetTekst(gk, {"aankoop"}, "false");
         VersieZetTekst(gk, {"ch4_0"}, "20");
         pugi::xml_node nt = VersiePad(p, {"VRDBEGIN"}).append_child("Overigrvbp");
         VersieZetTekst(nt, {"voercod"}, "BP_CFP_CH4");
         VersieZetTekst(nt, {"aankoop"}, "false");
         VersieZetTekst(nt, {"ch4_0"}, "15");
         VersieZetTekst(nt, {"co2b"}, "300");
     },
     [](const TSchermInvoer& inv, int versie) {
         EXPECT_EQ(inv.VrdBeginGk[1].CH4[1], versie == 13 ? "20.00" : "");
         EXPECT_EQ(inv.VrdBeginNt[1].CH4[1], versie == 11 ? "" : "15.00");
         EXPECT_EQ(inv.VrdBeginNt[1].CO2b, versie == 11 ? "" : "300");
     }},
    {"natuurterrein: opp_nietlandb in 13, opp_332en335 in 12 en 11",
     [](pugi::xml_node p) { VersieZetTekst(p, {"BODEMGEWAS", "Bouwplan", "opp_nietlandb"}, "3"); },
     [](const TSchermInvoer& inv, int) { EXPECT_FLOAT_EQ(inv.OppRvoNatuur, 3.f); }},
    {"verkocht voer: gehv2 alleen in 13",
     [](pugi::xml_node p) {
         VersieZetTekst(p, {"BEDRIJF", "Grond", "opp_prgras", "hoog"}, "10");
         pugi::xml_node kuil = VersiePad(p, {"OOGSTOVERIG", "AfvoerVoer", "afv_gkp_nbkuil"});
         VersieZetTekst(kuil, {"hoev"}, "5");
         VersieZetTekst(kuil, {"gehv"}, "900");
         VersieZetTekst(kuil, {"gehv2"}, "880");
     },
     [](const TSchermInvoer& inv, int versie) {
         EXPECT_FLOAT_EQ(inv.Afvoer_Gkp[3].VEMex, 900.f);
         EXPECT_FLOAT_EQ(inv.Afvoer_Gkp[3].VEM, versie == 13 ? 880.f : 0.f);
     }},
    {"screening, HVO-diesel en methaanoxidatie alleen in 13",
     [](pugi::xml_node p) {
         VersieZetTekst(p, {"ALGEMEEN", "screening_aan"}, "true");
         VersieZetTekst(p, {"ENERGIE", "EneGroen", "pcdies"}, "30");
         VersieZetTekst(p, {"HUISVESTING", "Mestopslag", "methoxi_aanwezig"}, "true");
         VersieZetTekst(p, {"HUISVESTING", "Mestopslag", "methoxi_soortnr"}, "1");
     },
     [](const TSchermInvoer& inv, int versie) {
         EXPECT_EQ(inv.ScreeningAan, versie == 13);
         EXPECT_FLOAT_EQ(inv.EneGroen_PcDies, versie == 13 ? 30.f : 0.f);
         EXPECT_EQ(inv.MethOxi_Aanwezig, versie == 13);
     }},
    {"huisvesting bij optie 1 alleen in 13",
     [](pugi::xml_node p) {
         VersieZetTekst(p, {"ALGEMEEN", "optienr"}, "1");
         pugi::xml_node ms = VersiePad(p, {"HUISVESTING"}).append_child("Melkstallen");
         VersieZetTekst(ms, {"jnaanwezig"}, "true");
         VersieZetTekst(ms, {"pcaandeel"}, "100");
         VersieZetTekst(ms, {"melksysteemnr"}, "2");
     },
     [](const TSchermInvoer& inv, int versie) { EXPECT_EQ(inv.Melkstallen[1].jnAanwezig, versie == 13); }},
};

TEST(ZrVersies, SchakelaarsVanHetProfiel) {
    for (const ZrVersieGeval& g : kZrVersieGevallen) {
        xml::Document d;
        d.LaadTekst(test::MinimaalDocument());
        g.Zet(d.Pugi().document_element().child("PLAN"));
        const std::string tekst13 = d.Tekst();
        for (int versie : {13, 12, 11}) {
            SCOPED_TRACE(std::string(g.Naam) + ", schema " + std::to_string(versie));
            test::Lezing l(versie == 13 ? tekst13 : ZrNaarVersie(tekst13, versie));
            ASSERT_EQ(LeesVersie(l, versie), "");
            ASSERT_EQ(l.Plannen.size(), 1u);
            g.Toets(l.Invoer(), versie);
        }
    }
}

// The import routine hands each schema range to its version, and a root of another version fails.
TEST(ZrVersies, ImportKiestDeVersie) {
    const std::string tekst13 = test::MinimaalDocument();
    for (int versie : {12, 11}) {
        const VersieGelezen g = LeesTekst(ZrNaarVersie(tekst13, versie));
        ASSERT_EQ(g.Fout, "") << versie;
        ASSERT_EQ(g.Plannen.size(), 1u);
        EXPECT_EQ(g.Plannen[0]->Invoer.XML_Schema, versie * 100);
        EXPECT_EQ(g.Plannen[0]->PlanNaam, "Boer 1");
    }
    // A schema-12 number under a schema-13 root: the version's binding refuses the root.
    std::string verkeerd = tekst13;
    verkeerd.replace(verkeerd.find("1300"), 4, "1250");
    EXPECT_NE(LeesTekst(verkeerd).Fout, "");
}

// Faults the reader mends in every version: a third parlour and a grazing percentage that is no
// number fail their section, naming what is wrong.
TEST(ZrVersies, FoutenPerVersie) {
    struct Fout {
        void (*Zet)(pugi::xml_node plan);
        const char* Verwacht;
    };
    static const Fout kFouten[] = {
        {[](pugi::xml_node p) {
             for (int i = 0; i < 3; ++i) {
                 pugi::xml_node ms = VersiePad(p, {"HUISVESTING"}).append_child("Melkstallen");
                 VersieZetTekst(ms, {"jnaanwezig"}, "false");
             }
         },
         "Fout in HUISVESTING: Melkstallen: 3 melkstallen opgegeven"},
        {[](pugi::xml_node p) {
             VersieZetTekst(p, {"BEDRIJF", "Grond", "opp_natuur", "hoog"}, "2");
             pugi::xml_node gk = VersiePad(p, {"VRDAANLEG"}).append_child("Graskuil");
             VersieZetTekst(gk, {"aankoop"}, "false");
             VersieZetTekst(gk, {"pcnatuur"}, "NaN");
         },
         "Fout in VRDAANLEG: "},
    };
    for (const Fout& f : kFouten) {
        xml::Document d;
        d.LaadTekst(test::MinimaalDocument());
        f.Zet(d.Pugi().document_element().child("PLAN"));
        const std::string tekst13 = d.Tekst();
        for (int versie : {13, 12, 11}) {
            test::Lezing l(versie == 13 ? tekst13 : ZrNaarVersie(tekst13, versie));
            const std::string fout = LeesVersie(l, versie);
            EXPECT_NE(fout.find(f.Verwacht), std::string::npos) << versie << ": " << fout;
            EXPECT_TRUE(l.Plannen.empty()) << versie;
        }
    }
}

// Where the versions report differently: the header under its own label in 13 and with BEDRIJF
// in 12 and 11, the option number under ALGEMEEN in 13 and bare in 12 and 11.
TEST(ZrVersies, MeldingenPerVersie) {
    struct Melding {
        const char* Naam;
        void (*Zet)(pugi::xml_node plan);
        const char* Fout13;
        const char* FoutOuder;  // 12 and 11
    };
    static const Melding kMeldingen[] = {
        {"lege jaartal", [](pugi::xml_node p) { VersieZetTekst(p, {"ALGEMEEN", "jaartal"}, ""); },
         "Uitlezen XML: Probleem bij bedrijf Boer 1: \nFout in ALGEMEEN: Element \"ALGEMEEN/jaartal\" bevat geen geheel getal: \"\"",
         "Uitlezen XML: Probleem bij bedrijf Boer 1: \nFout in BEDRIJF: Element \"ALGEMEEN/jaartal\" bevat geen geheel getal: \"\""},
        {"lege optienr", [](pugi::xml_node p) { VersieZetTekst(p, {"ALGEMEEN", "optienr"}, ""); },
         "Uitlezen XML: Probleem bij bedrijf Bedrijf 1: \nFout in ALGEMEEN: Element \"ALGEMEEN/optienr\" bevat geen geheel getal: \"\"",
         "Uitlezen XML: Probleem bij bedrijf Bedrijf 1: \nElement \"ALGEMEEN/optienr\" bevat geen geheel getal: \"\""},
        {"lege rasnr", [](pugi::xml_node p) { VersieZetTekst(p, {"BEDRIJF", "Veestapel", "rasnr"}, ""); },
         "Uitlezen XML: Probleem bij bedrijf Boer 1: \nFout in BEDRIJF: Element \"Veestapel/rasnr\" bevat geen geheel getal: \"\"",
         "Uitlezen XML: Probleem bij bedrijf Boer 1: \nFout in BEDRIJF: Element \"Veestapel/rasnr\" bevat geen geheel getal: \"\""},
    };
    for (const Melding& g : kMeldingen) {
        xml::Document d;
        d.LaadTekst(test::MinimaalDocument());
        g.Zet(d.Pugi().document_element().child("PLAN"));
        const std::string tekst13 = d.Tekst();
        for (int versie : {13, 12, 11}) {
            SCOPED_TRACE(std::string(g.Naam) + ", schema " + std::to_string(versie));
            test::Lezing l(versie == 13 ? tekst13 : ZrNaarVersie(tekst13, versie));
            const std::string fout = LeesVersie(l, versie);
            EXPECT_EQ(fout.rfind(versie == 13 ? g.Fout13 : g.FoutOuder, 0), 0u) << fout;
        }
    }
}

// Schema 11's reduction of the rumen methane in percent: beyond 100 % it is held at 100 (factor 0)
// naming its own element, a negative one is said to raise the methane; within, nothing is said.
TEST(ZrVersies, PensverlagingVanSchema11NoemtZijnElement) {
    xml::Document d;
    d.LaadTekst(test::MinimaalDocument());
    VersieZetTekst(d.Pugi().document_element().child("PLAN"), {"EXTRA", "PensfermSpec", "jnspec"}, "true");
    const std::string tekst11 = ZrNaarVersie(d.Tekst(), 11);
    const std::string kop = "Uitlezen XML: Waarschuwing bij bedrijf Boer 1: \nVerlaging CH4-pens agv selectie (%) "
                            "(EXTRA/PensfermSpec/pcverlaging): waarde ";
    const struct {
        const char* pc;
        float correctie;
        std::string melding;
    } gevallen[] = {{"20", 0.8f, ""}, {"150", 0, kop + "150 aangepast naar maximum 100"},
                    {"-4", 1.04f, kop + "-4 is een verhoging; gelezen als correctiefactor 1.04"}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.pc);
        xml::Document oud;
        oud.LaadTekst(tekst11);
        VersieZetTekst(oud.Pugi().document_element().child("PLAN"), {"EXTRA", "PensfermSpec", "pcverlaging"}, g.pc);
        test::Lezing l(oud.Tekst());
        ZetModus(modus_bibliotheek);  // messages only go to the list
        EXPECT_EQ(LeesVersie(l, 11), "");
        ZetModus(modus_interactief);
        ASSERT_EQ(l.Plannen.size(), 1u);
        EXPECT_NEAR(l.Invoer().Param_Pens.Correctie, g.correctie, 1e-6);
        EXPECT_EQ(l.Meldingen, g.melding.empty() ? TMeldingen{} : TMeldingen{g.melding});
    }
}

// EXTRA block by block in every version: each value bad in turn (a flag that is no Boolean, a
// number that is no number) is told with its element and the value used, and the other blocks
// are read as given; a section without blocks, or without EXTRA, reads nothing and says nothing.
TEST(ZrVersies, ExtraBlokVoorBlok) {
    xml::Document d;
    d.LaadTekst(test::MinimaalDocument());
    const pugi::xml_node p = d.Pugi().document_element().child("PLAN");
    for (const char* blok : {"GewichtSpec", "PensfermSpec", "OxidatieSpec"}) VersieZetTekst(p, {"EXTRA", blok, "jnspec"}, "true");
    VersieZetTekst(p, {"EXTRA", "GewichtSpec", "factor"}, "1.1");
    VersieZetTekst(p, {"EXTRA", "PensfermSpec", "correctie"}, "0.8");
    VersieZetTekst(p, {"EXTRA", "OxidatieSpec", "pcoxidatie"}, "25");
    const std::string tekst13 = d.Tekst();
    // What the plan holds of the three blocks.
    struct Extra {
        bool Gewicht, Pens, Oxidatie;
        float Factor, Correctie, PcOxidatie;
    };
    const auto gelezen = [](const TSchermInvoer& inv) {
        return Extra{inv.Param_Gewicht.jnOpg,  inv.Param_Pens.jnSelectie, inv.Param_MethOxi.jnOxidatie,
                     inv.Param_Gewicht.Factor, inv.Param_Pens.Correctie,  inv.Param_MethOxi.PcOxidatie};
    };
    const auto lees = [](int versie, const std::string& tekst, const std::function<void(pugi::xml_node)>& zet) {
        xml::Document oud;
        oud.LaadTekst(versie == 13 ? tekst : ZrNaarVersie(tekst, versie));
        zet(oud.Pugi().document_element().child("PLAN"));
        auto l = std::make_unique<test::Lezing>(oud.Tekst());
        ZetModus(modus_bibliotheek);  // messages only go to the list
        EXPECT_EQ(LeesVersie(*l, versie), "");
        ZetModus(modus_interactief);
        EXPECT_EQ(l->Plannen.size(), 1u);
        return l;
    };
    const Extra nieuw = gelezen(*MaakSchermInvoer());  // a plan whose EXTRA gives nothing
    const std::string kop = "Uitlezen XML: Waarschuwing bij bedrijf Boer 1: \nFout in EXTRA: Element \"";
    for (int versie : {13, 12, 11}) {
        const std::string pens = versie == 11 ? "pcverlaging" : "correctie";
        const std::string oxiBlok = versie == 13 ? "OxidatieSpec" : "AffakkelSpec";
        const std::string oxi = versie == 13 ? "pcoxidatie" : "pcaffakkelen";
        struct ExtraGeval {
            std::string Blok, Element, Tekst;
            const char* Reden;   // between the element and the text
            const char* Waarde;  // the value used
            Extra Verwacht;
        };
        const char* const geenJaNee = "bevat geen ja/nee-waarde (true of false): ";
        const char* const geenGetal = "bevat geen getal: ";
        const ExtraGeval gevallen[] = {
            {"GewichtSpec", "jnspec", "yes", geenJaNee, "false", {false, true, true, 1.1f, 0.8f, 25}},
            {"PensfermSpec", "jnspec", "ja", geenJaNee, "false", {true, false, true, 1.1f, 0.8f, 25}},
            {oxiBlok, "jnspec", "nan", geenJaNee, "false", {true, true, false, 1.1f, 0.8f, 25}},
            {"GewichtSpec", "factor", "abc", geenGetal, "1", {true, true, true, 1, 0.8f, 25}},
            {"PensfermSpec", pens, "abc", geenGetal, versie == 11 ? "0" : "1", {true, true, true, 1.1f, 1, 25}},
            {oxiBlok, oxi, "abc", geenGetal, "0", {true, true, true, 1.1f, 0.8f, 0}},
        };
        for (const ExtraGeval& g : gevallen) {
            const std::string element = g.Blok + "/" + g.Element;
            SCOPED_TRACE(element + " \"" + g.Tekst + "\", schema " + std::to_string(versie));
            const auto l = lees(versie, tekst13, [&](pugi::xml_node plan) {
                // Schema 11 gives the reduction in percent: 20 % is the factor 0.8.
                if (versie == 11) VersieZetTekst(plan, {"EXTRA", "PensfermSpec", "pcverlaging"}, "20");
                VersieZetTekst(plan, {"EXTRA", g.Blok.c_str(), g.Element.c_str()}, g.Tekst.c_str());
            });
            if (l->Plannen.empty()) continue;
            const Extra e = gelezen(l->Invoer());
            EXPECT_EQ(e.Gewicht, g.Verwacht.Gewicht);
            EXPECT_EQ(e.Pens, g.Verwacht.Pens);
            EXPECT_EQ(e.Oxidatie, g.Verwacht.Oxidatie);
            EXPECT_NEAR(e.Factor, g.Verwacht.Factor, 1e-6);
            EXPECT_NEAR(e.Correctie, g.Verwacht.Correctie, 1e-6);
            EXPECT_FLOAT_EQ(e.PcOxidatie, g.Verwacht.PcOxidatie);
            EXPECT_EQ(l->Meldingen, TMeldingen{kop + element + "\" " + g.Reden + "\"" + g.Tekst + "\"; gelezen als " +
                                               g.Waarde});
        }
        // Nothing given: an empty section, no section; an empty flag leaves its block alone out.
        struct Leeg {
            const char* Wat;
            std::function<void(pugi::xml_node)> Zet;
            bool RestGelezen;
        };
        const Leeg leeg[] = {
            {"<EXTRA/>", [](pugi::xml_node plan) { plan.remove_child("EXTRA"); plan.append_child("EXTRA"); }, false},
            {"geen EXTRA", [](pugi::xml_node plan) { plan.remove_child("EXTRA"); }, false},
            {"lege jnspec", [](pugi::xml_node plan) { VersieZetTekst(plan, {"EXTRA", "GewichtSpec", "jnspec"}, ""); }, true},
        };
        for (const Leeg& g : leeg) {
            SCOPED_TRACE(std::string(g.Wat) + ", schema " + std::to_string(versie));
            const auto l = lees(versie, tekst13, g.Zet);
            if (l->Plannen.empty()) continue;
            EXPECT_EQ(l->Meldingen, TMeldingen{});
            const Extra e = gelezen(l->Invoer());
            EXPECT_EQ(e.Gewicht, nieuw.Gewicht);
            EXPECT_EQ(e.Factor, nieuw.Factor);
            EXPECT_EQ(e.Pens, g.RestGelezen ? true : nieuw.Pens);
            EXPECT_EQ(e.Oxidatie, g.RestGelezen ? true : nieuw.Oxidatie);
            EXPECT_FLOAT_EQ(e.PcOxidatie, g.RestGelezen ? 25.f : nieuw.PcOxidatie);
        }
    }
}

// Schema 11 carries the follow-crop harvests of maize and arable land but never reads them:
// without their flags the plan still reads, and with the flags set nothing of them is taken.
TEST(ZrVersies, ElfLeestGeenVolgoogstVanMaisEnAkker) {
    for (const bool weg : {true, false}) {
        SCOPED_TRACE(weg ? "zonder de vlaggen" : "met de vlaggen aan");
        xml::Document d;
        d.LaadTekst(ZrNaarVersie(test::MinimaalDocument(), 11));
        pugi::xml_node oogst = d.Pugi().document_element().child("PLAN").child("OOGSTOVERIG").child("OogstVolggewas");
        for (const char* vlag : {"jnopgevenmais", "jnopgevenakker"}) {
            if (weg)
                oogst.remove_child(vlag);
            else
                oogst.child(vlag).text().set("true");
        }
        test::Lezing l(d.Tekst());
        ASSERT_EQ(LeesVersie(l, 11), "");
        ASSERT_EQ(l.Plannen.size(), 1u);
        EXPECT_FALSE(l.Invoer().VolgGewas.OogstMaisOpgeven);
        EXPECT_FALSE(l.Invoer().VolgGewas.OogstAkkerOpgeven);
    }
}

// Inside the library the dump name comes from the header in 13 and 11; 12 does not read it.
TEST(ZrVersies, DumpnaamInDeBibliotheek) {
    xml::Document d;
    d.LaadTekst(test::MinimaalDocument());
    VersieZetTekst(d.Pugi().document_element(), {"ZRALG", "dmpnaam"}, "bedrijven");
    const std::string tekst13 = d.Tekst();
    for (int versie : {13, 12, 11}) {
        test::Lezing l(versie == 13 ? tekst13 : ZrNaarVersie(tekst13, versie));
        l.Opties.Bibliotheek = true;
        ASSERT_EQ(LeesVersie(l, versie), "") << versie;
        ASSERT_EQ(l.Plannen.size(), 1u);
        EXPECT_EQ(l.Plannen[0]->DmpNaam, versie == 12 ? "" : "bedrijven") << versie;
    }
}

}  // namespace

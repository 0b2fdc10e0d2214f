// The generated bindings of the output documents: elements stand where the writer first
// touches them, lists add behind everything, text lists and open elements, the element trees
// of the three documents, texts that always read back, and the written form of a document.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "xml/document.h"
#include "xml/output_tree.h"
#include "xml/qf_output.h"
#include "xml/zr_output.h"
#include "xml/zuz_output.h"

using namespace tolvane;
using namespace tolvane::xml;

namespace {

// The document without declaration and indentation: the order of its elements at a glance.
std::string Kaal(const Document& d) {
    std::string t = d.Tekst(false);
    const std::string decl = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    EXPECT_EQ(t.rfind(decl, 0), 0u) << t;
    return t.substr(decl.size());
}

std::string FoutBinding(const std::function<void()>& f) {
    try {
        f();
    } catch (const EXmlFout& e) {
        return e.what();
    }
    return "(geen fout)";
}

struct BindingGeval {
    const char* naam;
    std::function<std::string(Document&)> doe;  // gives the document or a value read back
    std::string verwacht;
};

TEST(OutputBinding, ElementenStaanWaarZeEersteKeerGeraaktWorden) {
    using namespace zrout;
    const BindingGeval gevallen[] = {
        {"een nieuw document heeft alleen de wortel",
         [](Document& d) { zrout::GetZR_Output(d); return Kaal(d); }, "<ZR_Output/>"},
        {"van twee items is item Count-1 het tweede",
         [](Document& d) {
             auto plannen = zrout::GetZR_Output(d).PLAN();
             plannen.Add().ALGEMEEN().Set_plannaam("eerste");
             plannen.Add().ALGEMEEN().Set_plannaam("tweede");
             return plannen[plannen.Count() - 1].ALGEMEEN().plannaam() + "|" + Kaal(d);
         },
         "tweede|<ZR_Output><PLAN><ALGEMEEN><plannaam>eerste</plannaam></ALGEMEEN></PLAN>"
         "<PLAN><ALGEMEEN><plannaam>tweede</plannaam></ALGEMEEN></PLAN></ZR_Output>"},
        {"blad A, een item, dan B; A opnieuw verandert op zijn plaats",
         [](Document& d) {
             auto wortel = zrout::GetZR_Output(d);
             wortel.Set_ResultVal(1);
             wortel.PLAN().Add();
             wortel.LOGGEN().Add("regel");
             wortel.Set_ResultVal(2);
             return Kaal(d);
         },
         "<ZR_Output><ResultVal>2</ResultVal><PLAN/><LOGGEN><Log>regel</Log></LOGGEN></ZR_Output>"},
        {"volgorde van schrijven, niet die van het schema",
         [](Document& d) {
             auto w = zrout::GetZR_Output(d).PLAN().Add().DUURZAAMHEID().CO2_AddVeen3();
             w.Set_bed_waarde2("2");
             w.Set_bed_waarde0("0");
             return Kaal(d);
         },
         "<ZR_Output><PLAN><DUURZAAMHEID><CO2_AddVeen3><bed_waarde2>2</bed_waarde2><bed_waarde0>0</bed_waarde0>"
         "</CO2_AddVeen3></DUURZAAMHEID></PLAN></ZR_Output>"},
        {"een lege tekst leest terug als lege tekst",
         [](Document& d) {
             auto alg = zrout::GetZR_Output(d).PLAN().Add().ALGEMEEN();
             alg.Set_versie("");
             Document terug;
             terug.LaadTekst(d.Tekst());
             return "[" + GetZR_Output(terug).PLAN()[0].ALGEMEEN().versie() + "]";
         },
         "[]"},
        {"-5 staat er als \"-5\" en leest terug",
         [](Document& d) {
             auto sgn = zrout::GetZR_Output(d).PLAN().Add().SIGNALERINGEN().SgnRes().Add();
             sgn.Set_itemnr(-5);
             return std::to_string(sgn.itemnr()) + "|" + sgn.LeesTekst("itemnr");
         },
         "-5|-5"},
        {"een leeg integer-blad lezen faalt",
         [](Document& d) { return FoutBinding([&] { zrout::GetZR_Output(d).ResultVal(); }); },
         "Element \"ZR_Output/ResultVal\" bevat geen geheel getal: \"\""},
        {"een kindwaarde tweemaal geschreven geeft een kind",
         [](Document& d) {
             auto dmp = zrout::GetZR_Output(d).PLAN().Add().DUMPFILES_JAAR0().Dmp1();
             dmp.ZetKindWaarde("a", "1");
             dmp.ZetKindWaarde("b", "2");
             dmp.ZetKindWaarde("a", "3");
             return dmp.KindWaarde("a") + "|" + Kaal(d);
         },
         "3|<ZR_Output><PLAN><DUMPFILES_JAAR0><Dmp1><a>3</a><b>2</b></Dmp1></DUMPFILES_JAAR0></PLAN></ZR_Output>"},
        {"een ongeschreven blad lezen voegt het toe",
         [](Document& d) {
             auto alg = zrout::GetZR_Output(d).PLAN().Add().ALGEMEEN();
             const std::string gelezen = "[" + alg.plannaam() + "]";
             return gelezen + Kaal(d);
         },
         "[]<ZR_Output><PLAN><ALGEMEEN><plannaam></plannaam></ALGEMEEN></PLAN></ZR_Output>"},
    };
    for (const BindingGeval& g : gevallen) {
        Document d;
        EXPECT_EQ(g.doe(d), g.verwacht) << g.naam;
        // The same with the plans in a light tree, as while a document is handed over in pieces.
        Document delen;
        const DocumentStroom stroom(delen, "PLAN", [](std::string_view) {});
        EXPECT_EQ(g.doe(delen), g.verwacht) << g.naam << " (in delen)";
    }
}

TEST(OutputBinding, VolgordeOverAanroepenHeen) {
    {
        // A plan, then ResultVal 99 for a plan that did not complete, then that plan.
        Document d;
        auto wortel = zrout::GetZR_Output(d);
        wortel.PLAN().Add();
        wortel.Set_ResultVal(99);
        wortel.PLAN().Add();
        EXPECT_EQ(Kaal(d), "<ZR_Output><PLAN/><ResultVal>99</ResultVal><PLAN/></ZR_Output>");
        EXPECT_EQ(wortel.PLAN().Count(), 2);
    }
    {
        // A library call after its writer: ResultVal behind the plan, then the log.
        Document d;
        auto wortel = zuzout::GetZUZ_Output(d);
        wortel.PLAN().Add();
        wortel.Set_ResultVal(0);
        wortel.LOGGEN().Add("start");
        wortel.LOGGEN().Add("klaar");
        EXPECT_EQ(Kaal(d), "<ZUZ_Output><PLAN/><ResultVal>0</ResultVal>"
                           "<LOGGEN><Log>start</Log><Log>klaar</Log></LOGGEN></ZUZ_Output>");
    }
}

TEST(OutputBinding, TekstLijst) {
    Document d;
    auto berichten = qfout::GetQF_Output(d).MESSAGES();
    berichten.Add("b");
    berichten.Insert(0, "a");
    berichten.Add("c");
    ASSERT_EQ(berichten.Count(), 3);
    EXPECT_EQ(berichten.Items(0) + berichten.Items(1) + berichten.Items(2), "abc");
    EXPECT_EQ(FoutBinding([&] { berichten.Items(3); }), "List index out of bounds (3)");
    berichten.Delete(1);
    EXPECT_EQ(Kaal(d), "<QF_Output><MESSAGES><Message>a</Message><Message>c</Message></MESSAGES></QF_Output>");
    berichten.Clear();
    EXPECT_EQ(berichten.Count(), 0);
}

// What a text holds, looked at several bytes at a time, is what its bytes one by one say: a byte
// to escape, a control character, a tab or line end, a byte beyond ASCII, at every place of a
// text of every length up to a few words, and in texts drawn from a seeded generator.
TEST(OutputBinding, TekstSoortZietElkeByte) {
    const auto eenVoorEen = [](std::string_view t) {
        unsigned soort = 0;
        bool hoog = false;
        for (const char c : t) {
            soort |= kTekstSoort[static_cast<unsigned char>(c)];
            hoog = hoog || static_cast<unsigned char>(c) >= 0x80;
        }
        return soort | (hoog ? kTekstHoog : 0);
    };
    const std::string bijzonder = std::string("&<>\x01\x1F\t\n\r\x7F\x80\xC3\xFF") + '\0';
    for (std::size_t n = 0; n <= 26; ++n) {
        const std::string gewoon(n, 'a');
        EXPECT_EQ(TekstSoort(gewoon), 0u) << n;
        for (std::size_t plek = 0; plek < n; ++plek)
            for (const char c : bijzonder) {
                std::string t = gewoon;
                t[plek] = c;
                EXPECT_EQ(TekstSoort(t), eenVoorEen(t)) << "lengte " << n << ", byte " << static_cast<int>(c) << " op "
                                                       << plek;
            }
    }
    std::mt19937 gen(20261228);
    const std::string letters = "0123456789.-E ;" + bijzonder;
    for (int i = 0; i < 2000; ++i) {
        std::string t(gen() % 40, ' ');
        for (char& c : t) c = gen() % 8 == 0 ? letters[gen() % letters.size()] : static_cast<char>('0' + gen() % 10);
        EXPECT_EQ(TekstSoort(t), eenVoorEen(t)) << t;
    }
}

// Whatever a text holds (a message quoting a value as given), the document written is one XML
// reads: control characters become blanks, bytes that are no UTF-8 of a character XML allows
// become U+FFFD; valid characters stay, in the node tree and in a streamed plan's light tree.
TEST(OutputBinding, TekstenLezenAltijdTerug) {
    const std::string vervangen = "\xEF\xBF\xBD";
    struct TekstGeval {
        const char* wat;
        std::string tekst, terug;
    };
    const TekstGeval gevallen[] = {
        {"control characters", "\x01&<\xC3\xAB x\x1Fy\tz", " &<\xC3\xAB x y\tz"},
        {"beyond U+10FFFF", "16\xF4\x90\x80\x80" "1660", "16" + vervangen + vervangen + vervangen + vervangen + "1660"},
        {"U+FFFE and U+FFFF", "a\xEF\xBF\xBE" "b\xEF\xBF\xBF", "a" + vervangen + "b" + vervangen},
        {"a surrogate", "\xED\xA0\x80!", vervangen + vervangen + vervangen + "!"},
        {"overlong and cut off", "\xC0\xAF \xE2\x82", vervangen + vervangen + " " + vervangen + vervangen},
        {"Windows-1252 byte", "caf\xE9", "caf" + vervangen},
        {"allowed beyond ASCII", "\xE2\x82\xAC \xEF\xBF\xBD \xEF\xB7\x90 \xF0\x9F\x90\x84",
         "\xE2\x82\xAC \xEF\xBF\xBD \xEF\xB7\x90 \xF0\x9F\x90\x84"},
    };
    for (const bool licht : {false, true}) {
        Document d;
        std::string tekst;
        std::optional<DocumentStroom> stroom;
        if (licht) stroom.emplace(d, "PLAN", [&](std::string_view t) { tekst += t; });
        auto plan = zuzout::GetZUZ_Output(d).PLAN().Add();
        for (std::size_t i = 0; i < std::size(gevallen); ++i) {
            if (i == 0) plan.ALGEMEEN().Set_plannaam(gevallen[i].tekst);
            plan.MESSAGES().Add(gevallen[i].tekst);
            plan.DUMPFILES().Dmp1().ZetKindWaarde("kolom" + std::to_string(i), gevallen[i].tekst);
        }
        if (stroom) stroom->Sluit();
        Document terug;
        ASSERT_EQ(FoutBinding([&] { terug.LaadTekst(licht ? tekst : d.Tekst()); }), "(geen fout)") << licht;
        auto p = zuzout::GetZUZ_Output(terug).PLAN()[0];
        EXPECT_EQ(p.ALGEMEEN().plannaam(), gevallen[0].terug);
        for (std::size_t i = 0; i < std::size(gevallen); ++i) {
            SCOPED_TRACE(std::string(gevallen[i].wat) + (licht ? " (licht)" : ""));
            EXPECT_EQ(p.MESSAGES().Items(static_cast<int>(i)), gevallen[i].terug);
            EXPECT_EQ(p.DUMPFILES().Dmp1().KindWaarde(("kolom" + std::to_string(i)).c_str()), gevallen[i].terug);
        }
    }
}

TEST(OutputBinding, OngeldigeElementnaam) {
    Document d;
    auto dmp = zuzout::GetZUZ_Output(d).PLAN().Add().DUMPFILES().Dmp2();
    for (const char* naam : {"", "1a", "a b", "a<b", "-a"})
        EXPECT_EQ(FoutBinding([&] { dmp.ZetKindWaarde(naam, "1"); }), "Ongeldige elementnaam: \"" + std::string(naam) + "\"");
    for (const char* naam : {"a", "_a.b-1", "Veen\xC3\xABn"}) EXPECT_EQ(FoutBinding([&] { dmp.ZetKindWaarde(naam, "1"); }), "(geen fout)");
    EXPECT_EQ(Kaal(d), "<ZUZ_Output><PLAN><DUMPFILES><Dmp2><a>1</a><_a.b-1>1</_a.b-1><Veen\xC3\xABn>1</Veen\xC3\xABn>"
                       "</Dmp2></DUMPFILES></PLAN></ZUZ_Output>");
}

TEST(OutputBinding, WortelVanEenAnderDocument) {
    Document d;
    zuzout::GetZUZ_Output(d);
    EXPECT_EQ(FoutBinding([&] { zrout::GetZR_Output(d); }), "Interface not supported");
}

// --- element trees ------------------------------------------------------------------

struct Aantal {
    const DocumentInfo& info;
    const char* type;
    std::size_t aantal;
};

TEST(OutputBinding, AantallenElementenPerType) {
    const DocumentInfo& zr = zrout::Beschrijving();
    const DocumentInfo& zuz = zuzout::Beschrijving();
    const DocumentInfo& qf = qfout::Beschrijving();
    const Aantal gevallen[] = {
        {zr, "ZR_Output", 3},     {zr, "PLAN", 12},        {zr, "ALGEMEEN", 6},          {zr, "MESTCHECK", 4},
        {zr, "Meststromen", 15},  {zr, "Meststroom", 3},   {zr, "MeststroomDetail", 16}, {zr, "Mestscheiden", 4},
        {zr, "MestscheidenDetail", 5}, {zr, "DUURZAAMHEID", 79}, {zr, "DUURZAAMHEIDDetail", 5},
        {zr, "PORTRET", 5},       {zr, "PORTRETDetail", 6}, {zr, "KENGETALLEN", 11},     {zr, "KENGETALLENDetail", 7},
        {zr, "VOEDING", 5},       {zr, "VOEDINGDetail", 7}, {zr, "Sgn", 10},             {zr, "Screen", 7},
        {zr, "DUMPFILES", 6},     {zuz, "ZUZ_Output", 3},  {zuz, "PLAN", 4},            {zuz, "ALGEMEEN", 6},
        {zuz, "Sgn", 10},         {qf, "QF_Output", 6},    {qf, "PLAN", 5},             {qf, "MESTCHECK", 3},
        {qf, "NAVIGATOR", 4},     {qf, "Hoofdmeter", 10},  {qf, "Submeter", 17},        {qf, "Meststromen", 15},
    };
    for (const Aantal& g : gevallen) {
        const TypeInfo* t = g.info.Zoek(g.type);
        ASSERT_NE(t, nullptr) << g.info.Wortel << " " << g.type;
        EXPECT_EQ(t->Elementen.size(), g.aantal) << g.info.Wortel << " " << g.type;
    }
    const TypeInfo* duurzaam = zr.Zoek("DUURZAAMHEID");
    EXPECT_STREQ(duurzaam->Elementen.front().Tag, "mIsBerekend");
    EXPECT_STREQ(duurzaam->Elementen.back().Tag, "CO2_AddVeen3");
    EXPECT_STREQ(zr.Zoek("MESTCHECK")->Elementen.back().Tag, "MestscheidenDigest");
    for (const ElementInfo& e : qf.Zoek("MESTCHECK")->Elementen) EXPECT_STRNE(e.Tag, "MestscheidenDigest");
    // A block that ZUZ does not use is not generated for it; the roots are order-free.
    EXPECT_EQ(zuz.Zoek("Meststromen"), nullptr);
    EXPECT_EQ(zuz.Kop, nullptr);
    for (const DocumentInfo* info : {&zr, &zuz, &qf}) {
        EXPECT_TRUE(info->Uitvoer);
        EXPECT_TRUE(info->Zoek(info->Wortel)->Ordeloos) << info->Wortel;
        EXPECT_FALSE(info->Zoek("PLAN")->Ordeloos) << info->Wortel;
        EXPECT_EQ(info->Zoek("MESSAGES")->Vorm, TypeVorm::Teksten);
        EXPECT_STREQ(info->Zoek("LOGGEN")->Item, "Log");
    }
}

TEST(OutputBinding, ElementBoom) {
    ASSERT_EQ(ZoekBeschrijving("zuz_output"), &zuzout::Beschrijving());
    ASSERT_EQ(ZoekBeschrijving("QF_Output"), &qfout::Beschrijving());
    EXPECT_EQ(ZoekBeschrijving("ZUZ"), nullptr);
    const std::string boom = ElementBoom(zuzout::Beschrijving());
    EXPECT_EQ(boom.substr(0, boom.find("\n    DUMPFILES")),
              "ZUZ_Output (volgorde vrij)\n"
              "  ResultVal : integer\n"
              "  PLAN : PLAN[]\n"
              "    ALGEMEEN : ALGEMEEN\n"
              "      versie : tekst\n"
              "      plannaam : tekst\n"
              "      ref_groepnaam : tekst\n"
              "      ref_groepomschr : tekst\n"
              "      ref_grondsoort : tekst\n"
              "      ref_intensiteit : tekst");
    EXPECT_NE(boom.find("      Dmp2 : Dmp (open)\n"), std::string::npos) << boom;
    EXPECT_NE(boom.find("      SgnRes : Sgn[] (als boven)\n"), std::string::npos) << boom;
    EXPECT_NE(boom.find("    MESSAGES : MESSAGES (teksten Message)\n  LOGGEN : LOGGEN (teksten Log)\n"),
              std::string::npos)
        << boom;
}

// --- written documents --------------------------------------------------------------
// Each family's small document, written through the binding in the writers' order, is the
// fixture that the XSD checks (in CTest): so the written form and the schema order agree.

std::string LeesFixture(const char* naam) {
    std::ifstream f(std::filesystem::path(TOLVANE_XML_FIXTURES) / naam, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The nine texts of a signal row, each `tekst`.
template <class TSgn>
void VulSignaalRij(const TSgn& rij, const char* tekst) {
    for (auto zet : {&TSgn::Set_sign_num, &TSgn::Set_sign_cod, &TSgn::Set_categorie, &TSgn::Set_onderwerp,
                     &TSgn::Set_soort, &TSgn::Set_kengetal, &TSgn::Set_waarde, &TSgn::Set_kenmerk, &TSgn::Set_actie})
        (rij.*zet)(tekst);
}

void VulSignalen(zrout::TXMLSIGNALERINGENType sig) {
    auto inv = sig.SgnInv().Add();
    inv.Set_itemnr(1);
    VulSignaalRij(inv, "x");
    sig.SgnRes().Add().Set_sign_num("7");
}

TEST(OutputBinding, KleinOmbriskDocument) {
    using namespace zrout;
    Document d;
    auto plan = zrout::GetZR_Output(d).PLAN().Add();
    auto stromen = plan.MESTCHECK().Meststromen();
    stromen.wmgraas().Volume().Set_vrdeind("1");
    stromen.wmgraas().Volume().Set_vrdbegin("2");
    stromen.wmgraas().Volume().Set_toedgraspr("3");
    stromen.Set_nverl1("");
    stromen.Set_nverl2("4");
    stromen.Set_nverl3("");
    stromen.overig().Fosfaat().Set_productie("5");
    auto stikstof = plan.MESTCHECK().MestscheidenDigest().Stikstof();
    stikstof.Set_ingaand("1.00");
    stikstof.Set_emissie("0.50");
    stikstof.Set_rendement("50.00% ");
    auto alg = plan.ALGEMEEN();
    alg.Set_versie("Tolvane 1.0");
    alg.Set_plannaam("Plan \xC3\xA9\xC3\xA9n");
    auto gewas = plan.PORTRET().Gewassen().Add();
    gewas.Set_itemnr(1);
    gewas.Set_omschr("Grond en gewassen - Areaal gewassen totaal (ha)");
    gewas.Set_bed_waarde0("40");
    gewas.Set_ref_waarde("45");
    auto indicator = plan.DUURZAAMHEID().mIsBerekend();
    for (auto zet : {&TXMLDUURZAAMHEIDDetailType::Set_bed_waarde0, &TXMLDUURZAAMHEIDDetailType::Set_gem_waarde,
                      &TXMLDUURZAAMHEIDDetailType::Set_ref_waarde, &TXMLDUURZAAMHEIDDetailType::Set_bed_waarde1,
                      &TXMLDUURZAAMHEIDDetailType::Set_bed_waarde2})
        (indicator.*zet)("Ja");
    plan.DUURZAAMHEID().CO2_AddVeen3().Set_bed_waarde0("1.5");
    auto over = plan.KENGETALLEN().OverBedrijf().Add();
    over.Set_itemnr(1);
    over.Set_ref_waarde("100");
    over.Set_gem_waarde("90");
    plan.KENGETALLEN().BkgEmissieNIR().Add().Set_itemnr(1);
    plan.VOEDING().VoerMelkEff().Add().Set_gem_waarde("1.20");
    plan.DUMPFILES_JAAR0().Dmp1().ZetKindWaarde("PlanNaam", "Plan");
    plan.DUMPFILES_JAAR1().Dmp2().ZetKindWaarde("Jaar", "2023");
    VulSignalen(plan.SIGNALERINGEN());
    auto scr = plan.SCREENING().ScreenRes().Add();
    scr.Set_itemnr(1);
    scr.Set_result("goed");
    plan.MESSAGES().Add("Berekening gereed");
    auto wortel = zrout::GetZR_Output(d);
    wortel.Set_ResultVal(0);
    wortel.LOGGEN().Add("klaar");
    EXPECT_EQ(d.Tekst(), LeesFixture("zr_output_klein.xml"));
}

TEST(OutputBinding, KleinZuzDocument) {
    using namespace zuzout;
    Document d;
    auto wortel = GetZUZ_Output(d);
    wortel.Set_ResultVal(99);
    auto plan = wortel.PLAN().Add();
    plan.ALGEMEEN().Set_versie("Tolvane 1.0");
    plan.ALGEMEEN().Set_plannaam("Plan");
    plan.DUMPFILES().Dmp1().ZetKindWaarde("PlanNaam", "Plan");
    plan.DUMPFILES().Dmp2().ZetKindWaarde("NEx", "");
    auto sgn = plan.SIGNALERINGEN().SgnInv().Add();
    sgn.Set_itemnr(1);
    VulSignaalRij(sgn, "Controleer");
    VulSignaalRij(plan.SIGNALERINGEN().SgnRes().Add(), "3");  // a ZUZ result row has no number
    plan.MESSAGES().Add("Regel 1");
    plan.MESSAGES().Add("");
    EXPECT_EQ(d.Tekst(), LeesFixture("zuz_output_klein.xml"));
}

TEST(OutputBinding, KleinNavigatorDocument) {
    using namespace qfout;
    Document d;
    auto wortel = GetQF_Output(d);
    for (bool prognose : {false, true}) {
        auto plan = wortel.PLAN().Add();
        plan.Set_versie("Tolvane 1.0");
        plan.Set_plannaam("Plan");
        plan.Set_isprognose(prognose);
        if (prognose) {
            plan.DUMPFILES().Dmp1().ZetKindWaarde("PlanNaam", "Plan");
            continue;
        }
        auto stromen = plan.MESTCHECK().Meststromen();
        stromen.wmgraas().Stikstof().Set_vrdeind("10");
        stromen.Set_nverl1("1");
        stromen.dmgraas().Stikstof().Set_vrdeind("20");
        plan.MESTCHECK().MestscheidenStal().Volume().Set_fracdik("3.00");
    }
    auto nav = wortel.NAVIGATOR();
    nav.Set_Jaartal(2024);
    nav.Set_Dagnummer(365);
    nav.Hoofdmeters().Set_mestafzet_n("12");
    nav.Hoofdmeters().Set_fosfaat_prod("8");
    nav.Submeters().Set_rantsoen_re("160");
    nav.Submeters().Set_ch4_pensferm("120");
    auto sgn = wortel.SIGNALERINGEN().SgnRes().Add();
    sgn.Set_itemnr(1);
    wortel.MESSAGES().Add("Navigator");
    wortel.Set_ResultVal(0);
    wortel.LOGGEN().Add("klaar");
    EXPECT_EQ(d.Tekst(), LeesFixture("qf_output_klein.xml"));
}

}  // namespace

// Children set through the index of an open writer give the document OpenElement gives: a name
// set twice is one child, a name present before (also after a namespace prefix) is replaced in
// its place, and a name that is no XML name fails alike.
TEST(OutputBinding, OpenSchrijverGeeftHetzelfdeDocument) {
    struct Zet {
        const char* Naam;
        const char* Waarde;
    };
    const std::vector<Zet> zetten = {{"b", "1"}, {"a", "2"}, {"b", "3\x01"}, {"x", ""}, {"a", "4"}, {"c", "5"}};
    auto vul = [&](bool index, bool inDelen = false) {
        Document d;
        std::optional<DocumentStroom> stroom;
        if (inDelen) stroom.emplace(d, "PLAN", [](std::string_view) {});
        auto dmp = zrout::GetZR_Output(d).PLAN().Add().DUMPFILES_JAAR0().Dmp1();
        dmp.ZetKindWaarde("a", "oud");
        // An element of the document with a prefix, and one holding children of its own.
        Element(dmp.Kind("p:c")).Text();
        Element(Element(dmp.Kind("x")).Kind("binnen")).Text();
        if (index) {
            OpenSchrijver schrijver(dmp.Knoop());
            EXPECT_FALSE(schrijver.WasLeeg());
            for (const Zet& z : zetten) schrijver.ZetKindWaarde(z.Naam, z.Waarde);
        } else {
            for (const Zet& z : zetten) dmp.ZetKindWaarde(z.Naam, z.Waarde);
        }
        return Kaal(d);
    };
    EXPECT_EQ(vul(true), vul(false));
    EXPECT_EQ(vul(true, true), vul(false));
    EXPECT_EQ(vul(false, true), vul(false));
    EXPECT_EQ(vul(true), "<ZR_Output><PLAN><DUMPFILES_JAAR0><Dmp1><a>4</a><p:c>5</p:c><x></x><b>3 </b></Dmp1>"
                         "</DUMPFILES_JAAR0></PLAN></ZR_Output>");

    Document d;
    const RuweKnoop dmp = zrout::GetZR_Output(d).PLAN().Add().DUMPFILES_JAAR0().Dmp1().Knoop();
    OpenSchrijver schrijver(dmp);
    EXPECT_TRUE(schrijver.WasLeeg());
    EXPECT_EQ(FoutBinding([&] { schrijver.ZetKindWaarde("1a", "1"); }), "Ongeldige elementnaam: \"1a\"");
    schrijver.VoegKindToe("naaminv", "N");
    schrijver.ZetKindWaarde("k", "1");
    schrijver.ZetKindWaarde("k", "2");
    EXPECT_EQ(Kaal(d), "<ZR_Output><PLAN><DUMPFILES_JAAR0><Dmp1><naaminv>N</naaminv><k>2</k></Dmp1>"
                       "</DUMPFILES_JAAR0></PLAN></ZR_Output>");
}

// A text set on an element that holds elements replaces them; a lookup under a live child index
// afterwards finds no removed child.
TEST(OutputBinding, TekstVervangtKinderenOnderIndex) {
    Document d;
    auto alg = zrout::GetZR_Output(d).PLAN().Add().ALGEMEEN();
    KindIndex index;
    Element(Element(alg.Kind("versie")).Kind("oud")).Text();
    alg.Set_versie("v1");
    alg.Set_versie("v2");
    EXPECT_EQ(alg.versie(), "v2");
    // The removed child is asked for again: a new one follows the text.
    Element(alg.Kind("versie")).ZetTekst("oud", "");
    EXPECT_EQ(Kaal(d), "<ZR_Output><PLAN><ALGEMEEN><versie>v2<oud></oud></versie></ALGEMEEN></PLAN></ZR_Output>");
}

// A document handed over in pieces while it is filled is, byte for byte, the document written
// whole: with ResultVal before, between or behind the plans, with pieces of one or more plans,
// and with nothing handed over before the end.
TEST(OutputBinding, DocumentInDelenIsHetHeleDocument) {
    struct Stap {
        bool ResultVal;  // set before this plan
        bool Schrijf;    // hand over after this plan
    };
    const std::vector<std::vector<Stap>> gevallen = {
        {{false, true}},
        {{false, true}, {false, true}, {false, true}},
        {{true, true}, {false, true}},
        {{false, true}, {true, true}, {true, false}, {false, true}},
        {{false, false}, {false, false}},
        {{true, false}},
        {},
    };
    for (std::size_t g = 0; g < gevallen.size(); ++g) {
        auto vul = [&](Document& d, DocumentStroom* stroom) {
            int nr = 0;
            const auto wortel = zrout::GetZR_Output(d);
            for (const Stap& s : gevallen[g]) {
                if (s.ResultVal) wortel.Set_ResultVal(99);
                auto plan = wortel.PLAN().Add();
                plan.ALGEMEEN().Set_plannaam("Plan " + std::to_string(++nr) + " <&>\x02");
                auto dmp = plan.DUMPFILES_JAAR0().Dmp1();
                for (int k = 0; k < 3; ++k) dmp.ZetKindWaarde("k" + std::to_string(k), std::to_string(k * nr));
                // Appended with their texts, clean or not, and a new element's text by its tag.
                OpenSchrijver schrijver(plan.DUMPFILES_JAAR0().Dmp2().Knoop());
                schrijver.VoegKindToe("schoon", "12.5");
                schrijver.VoegKindToe("vuil", "a<b&\x03>");
                schrijver.VoegKindToe("leeg", "");
                plan.ZetTekst("stuur", "x\x01y>");
                plan.ZetInteger("geheel", -12);
                plan.MESSAGES().Add("");
                // Every byte in a text, a text before an element, an empty element, a list
                // changed in its middle.
                std::string bytes;
                for (int c = 1; c < 256; ++c) bytes += static_cast<char>(c);
                plan.MESSAGES().Add(bytes);
                plan.ZetTekst("gemengd", "t<");
                Element(Element(plan.Kind("gemengd")).Kind("b")).ZetTekst("c", "1");
                Element(plan.Kind("leeg")).Kind("x");
                Element diep(plan.Kind("diep"));
                for (int k = 0; k < 20; ++k) diep = Element(diep.Kind("d"));
                diep.ZetTekst("e", "&");
                const auto meldingen = plan.MESSAGES();
                meldingen.Insert(1, "ingevoegd");
                meldingen.Delete(0);
                meldingen.Add("laatste");
                meldingen.Remove(meldingen.Nodes(1));
                if (stroom && s.Schrijf) stroom->Schrijf();
            }
        };
        Document heel;
        vul(heel, nullptr);
        Document delen;
        std::string tekst;
        DocumentStroom stroom(delen, "PLAN", [&](std::string_view t) { tekst += t; });
        vul(delen, &stroom);
        stroom.Sluit();
        EXPECT_EQ(tekst, heel.Tekst()) << "geval " << g;
    }
}

// A library hands its document over only at the end, after its code and log lines went into the
// root behind the plan (and a code set before the plan changed): still byte for byte the
// document written whole.
TEST(OutputBinding, DocumentAlleenAanHetEindeMetWortelNaderhand) {
    for (const bool codeVooraf : {false, true}) {
        auto vul = [&](Document& d) {
            const auto wortel = zrout::GetZR_Output(d);
            if (codeVooraf) wortel.Set_ResultVal(5);
            auto plan = wortel.PLAN().Add();
            plan.ALGEMEEN().Set_plannaam("Zandhoeve <1>");
            OpenSchrijver(plan.DUMPFILES_JAAR0().Dmp1().Knoop()).VoegKindToe("nkoe", "95");
            plan.MESSAGES().Add("melding & meer");
            wortel.Set_ResultVal(24);
            const auto log = wortel.LOGGEN();
            for (const char* regel : {"XML-uitvoer maken t1: 28-12-2026 10:00:00", "Totale rekentijd: 0.01 sec"})
                log.Add(regel);
        };
        Document heel;
        vul(heel);
        Document delen;
        std::string tekst;
        DocumentStroom stroom(delen, "PLAN", [&](std::string_view t) { tekst += t; });
        vul(delen);
        stroom.Sluit();
        EXPECT_EQ(tekst, heel.Tekst()) << (codeVooraf ? "code vooraf" : "code achteraf");
        EXPECT_NE(tekst.find("<LOGGEN>"), std::string::npos);
    }
}

// The pictures with the cycle figures, and the cover page as recorded drawing calls.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "model/error.h"
#include "model/process_state.h"
#include "report/pictures.h"
#include "layout_check.h"
#include "report_fixture.h"

using namespace tolvane;
using namespace tolvane::test;

namespace {

// --- pictures and cycle figures -------------------------------------------------------------

// One recorded text: position, width, background and text.
struct TOmslagTekst {
    int X = 0, Y = 0, Breedte = 0;
    std::string Achter, Tekst;
};
std::vector<TOmslagTekst> OmslagTeksten(const std::string& opname) {
    std::vector<TOmslagTekst> uit;
    for (const std::string& r : Regels(opname, "tekst ")) {
        TOmslagTekst t;
        std::istringstream in(r.substr(6));
        in >> t.X >> t.Y >> t.Breedte;
        const auto achter = r.find(" achter ");
        if (achter != std::string::npos) t.Achter = r.substr(achter + 8, 6);
        const auto font = r.find('"', r.find('"') + 1);
        const auto begin = r.find('"', font + 1);
        t.Tekst = r.substr(begin + 1, r.size() - begin - 2);
        uit.push_back(t);
    }
    return uit;
}

const TOmslagTekst* Zoek(const std::vector<TOmslagTekst>& teksten, std::string_view tekst) {
    for (const TOmslagTekst& t : teksten)
        if (t.Tekst == tekst) return &t;
    return nullptr;
}

// The figure is drawn where the page puts it, at a picture's scale (15 twips a pixel) and the
// page's (11): each value centred 5 pixels left of its place and one pixel up.
TEST(RapportFiguren, ValuesCentredOnTheirFlowBoxesInTheFlowsColour) {
    TRapportPlan plan = TRapportPlan::Kring();
    TRekenUitvoer& u = *plan.Uitvoer;
    u.KringMinerAanVee = {"101", "9101"};
    u.KringMinerAfvNH3 = {"38", "9038"};
    u.KringMinerGewBod = {"12", "9012"};
    u.KringMinerVeeBod = {"7", "9007"};
    u.KringMinerAfvMst = {"1234", "9234"};
    const struct {
        int figuur;
        const char* tekst;
        int x, y;
        const char* achter;
    } gevallen[] = {
        {1, "101", 150, 102, "00FFFF"}, {1, "38", 683, 408, "FF4500"},  {1, "12", 414, 224, "008080"},
        {1, "7", 506, 224, "008080"},   {1, "1234", 734, 288, "EE7AE9"}, {2, "9101", 150, 98, "00FFFF"},
        {2, "9234", 734, 288, "EE7AE9"},
    };
    const struct {
        int schaal, links, boven, punten;
    } schalen[] = {{15, 0, 0, 9}, {11, 1333, 2800, 7}};
    for (const auto& s : schalen)
        for (int figuur : {1, 2}) {
            SCOPED_TRACE("schaal " + std::to_string(s.schaal) + ", figuur " + std::to_string(figuur));
            TOpnameCanvas c;
            c.Font.Grootte = 23;
            TekenKringFiguur(c, figuur, KringFiguurWaarden(figuur, u), s.links, s.boven, s.schaal);
            EXPECT_EQ(c.Font.Grootte, 23);  // the page's font as it was
            const auto teksten = OmslagTeksten(c.Opname());
            // Values, the star and the footnote are the texts on a background of their own.
            EXPECT_EQ(std::count_if(teksten.begin(), teksten.end(), [](const TOmslagTekst& t) { return !t.Achter.empty(); }),
                      figuur == 1 ? 17 : 14);
            for (const auto& g : gevallen) {
                if (g.figuur != figuur) continue;
                const TOmslagTekst* t = Zoek(teksten, g.tekst);
                ASSERT_NE(t, nullptr) << g.tekst;
                EXPECT_EQ(t->X, s.links + (g.x - 5) * s.schaal - static_cast<int>(Round(t->Breedte / 2.0))) << g.tekst;
                EXPECT_EQ(t->Y, s.boven + (g.y - 1) * s.schaal) << g.tekst;
                EXPECT_EQ(t->Achter, g.achter) << g.tekst;
                EXPECT_NE(Regels(c.Opname(), "tekst ")[static_cast<std::size_t>(t - teksten.data())].find(
                              "\"Tahoma\" " + std::to_string(s.punten) + " "),
                          std::string::npos);
            }
            // The phosphate figure has no gaseous losses.
            EXPECT_EQ(Zoek(teksten, figuur == 1 ? "9038" : "38"), nullptr);
            EXPECT_EQ(Zoek(teksten, "Gasvormige verliezen") != nullptr, figuur == 1);
            const TOmslagTekst* ster = Zoek(teksten, "*");
            ASSERT_NE(ster, nullptr);
            EXPECT_EQ(ster->X, s.links + 474 * s.schaal);
            EXPECT_EQ(ster->Achter, "C0DCC0");
            const TOmslagTekst& voet = teksten.back();
            EXPECT_EQ(voet.Tekst.substr(0, 33), "* Deze post bevat voederverliezen");
            EXPECT_EQ(voet.Y, s.boven + (470 - 18) * s.schaal);
            // Everything stays inside the figure; the footnote fits its width.
            for (const TOmslagTekst& t : teksten) {
                EXPECT_GE(t.X, s.links) << t.Tekst;
                EXPECT_LE(t.X + t.Breedte, s.links + 840 * s.schaal) << t.Tekst;
                EXPECT_LT(t.Y, s.boven + 470 * s.schaal) << t.Tekst;
            }
            // The background first, as wide and high as the figure.
            EXPECT_EQ(Regels(c.Opname(), "rechthoek ").front(),
                      "rechthoek " + std::to_string(s.links) + " " + std::to_string(s.boven) + " " +
                          std::to_string(s.links + 840 * s.schaal) + " " + std::to_string(s.boven + 470 * s.schaal) +
                          " kwast F0F0F0 pen leeg");
        }
}

TEST(RapportFiguren, PaintedOnlyWhenTheChoicePrintsTheCycles) {
    TRapportPlan plan = TRapportPlan::Kring();
    plan.Uitvoer->KringMinerAanVee = {"101", "55"};
    const TBeeld merk{1, 1, {0xFF123456}};
    struct {
        const char* naam;
        int keuze;
        bool alle, sectie24, geschilderd;
    } const gevallen[] = {
        {"short_report_without_section_24_leaves_them", 1, false, false, false},
        {"free_choice_with_section_24", 0, false, true, true},
        {"every_report_whatever_the_flags", 0, true, false, true},
        {"complete_report", 2, false, false, true},
    };
    for (const auto& g : gevallen) {
        TRapportage r;
        r.SetRapportKeuzeNr(g.keuze);
        r.SetAlleRapporten(g.alle);
        if (g.sectie24) r.RapportBed[4] = true;
        TObjRapport rapport;
        rapport.FImageFigVum1 = merk;
        TMeldingen meldingen;
        rapport.InitFiguren(r, *plan.Uitvoer, &meldingen);
        EXPECT_TRUE(meldingen.empty()) << g.naam;
        if (!g.geschilderd) {
            EXPECT_EQ(rapport.FImageFigVum1.Pixels, merk.Pixels) << g.naam;
            EXPECT_TRUE(rapport.FFiguurWaarden[0].empty()) << g.naam;
            continue;
        }
        EXPECT_EQ(rapport.FFiguurWaarden[0], KringFiguurWaarden(1, *plan.Uitvoer)) << g.naam;
        EXPECT_EQ(rapport.FFiguurWaarden[1].front(), "55") << g.naam;
        // The pictures of the figures: one pixel of the figure a pixel, drawn on the figure's grey.
        for (const TBeeld* b : {&rapport.FImageFigVum1, &rapport.FImageFigVum2}) {
            ASSERT_EQ(b->Breedte, 840) << g.naam;
            ASSERT_EQ(b->Hoogte, 470) << g.naam;
            EXPECT_EQ(b->Pixels[5 * 840 + 5], 0xFFF0F0F0u) << g.naam;
        }
    }
}

// The figures are drawn, not read: a missing picture folder costs the logos only.
TEST(RapportFiguren, AMissingPictureIsToldAndLeftEmpty) {
    TRapportPlan plan = TRapportPlan::Kring();
    TObjRapport rapport;
    rapport.FBeeldenMap = "/bestaat/niet/";
    TMeldingen meldingen;
    rapport.InitLogosExe(prog_vum, vum_extern, &meldingen);
    TRapportage keuze;
    keuze.SetRapportKeuzeNr(rapport_compleet);
    rapport.InitFiguren(keuze, *plan.Uitvoer, &meldingen);
    ASSERT_EQ(meldingen.size(), 5U);
    EXPECT_NE(meldingen[0].find("/bestaat/niet/ImgVUM.png"), std::string::npos) << meldingen[0];
    EXPECT_TRUE(rapport.FImageKring.Leeg());
    EXPECT_FALSE(rapport.FImageFigVum1.Leeg());
    // The cover is drawn all the same.
    TOpnameCanvas c;
    plan.Keuze = keuze;
    plan.Rapport = rapport;
    plan.Rapport.PrintRapport(plan.Gegevens(), c, 1);
    EXPECT_TRUE(Regels(c.Opname(), "beeld ").empty());
    EXPECT_FALSE(Regels(c.Opname(), "tekst ").empty());
}

// One report object serves plan after plan: each gets its own values on a clean figure.
TEST(RapportFiguren, OneReportObjectPaintsEachPlansOwnValues) {
    TRapportPlan plan = TRapportPlan::Kring();
    TRapportage keuze;
    keuze.SetRapportKeuzeNr(rapport_compleet);
    TRekenUitvoer ander = *plan.Uitvoer;
    ander.KringMinerAanVee[1] = "98765";
    TObjRapport gedeeld, vers;
    TMeldingen meldingen;
    gedeeld.InitFiguren(keuze, *plan.Uitvoer, &meldingen);
    const TBeeld eerste = gedeeld.FImageFigVum1;
    gedeeld.InitFiguren(keuze, ander, &meldingen);
    vers.InitFiguren(keuze, ander, &meldingen);
    EXPECT_TRUE(meldingen.empty());
    EXPECT_NE(gedeeld.FImageFigVum1.Pixels, eerste.Pixels);
    EXPECT_EQ(gedeeld.FImageFigVum1.Pixels, vers.FImageFigVum1.Pixels);
    EXPECT_EQ(gedeeld.FImageFigVum2.Pixels, vers.FImageFigVum2.Pixels);
}

TEST(RapportFiguren, LogosByProgramAndRelease) {
    const struct {
        TProgramma prog;
        TRelease release;
        bool kring, vosk, jv, veen, marv;
    } gevallen[] = {
        {prog_vum, vum_extern, true, true, true, false, false},
        {prog_vum, vum_veenweid, true, true, true, true, false},
        {prog_zuz, zuz_jongvee, false, false, true, false, false},
        {prog_zuz, zuz_melkvee, false, true, false, false, false},
        {prog_qf, qf_navigator, false, false, false, false, true},
        {prog_ontw, rel_ontw, false, false, false, false, false},
    };
    for (const auto& g : gevallen) {
        TObjRapport r;
        TMeldingen meldingen;
        r.InitLogosExe(g.prog, g.release, &meldingen);
        EXPECT_TRUE(meldingen.empty());
        EXPECT_EQ(!r.FImageKring.Leeg(), g.kring) << NaamVan(g.release);
        EXPECT_EQ(!r.FImageVosk.Leeg(), g.vosk) << NaamVan(g.release);
        EXPECT_EQ(!r.FImageJv.Leeg(), g.jv) << NaamVan(g.release);
        EXPECT_EQ(!r.FImageVeen.Leeg(), g.veen) << NaamVan(g.release);
        EXPECT_EQ(!r.FImageMarv.Leeg(), g.marv) << NaamVan(g.release);
        EXPECT_TRUE(r.FImageBedrijf.Leeg());
    }
}

// A library loads the logos of its own set, the maker's logo with them; none is the desktop's
// company logo, and no picture is missing.
TEST(RapportFiguren, LogosOfEachLibrary) {
    const struct {
        const char* bibliotheek;
        TProgramma prog;
        bool kring, zuivel, vosk, jv, pelmik, eu, marv;
    } gevallen[] = {
        {"Drelmo", prog_vum, true, true, true, false, false, false, false},
        {"Saltek", prog_zuz, false, false, true, true, true, true, false},
        {"Fenrow", prog_qf, false, false, false, false, false, false, true},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.bibliotheek);
        TObjRapport r;
        TMeldingen meldingen;
        r.InitLogosBibliotheek(g.prog, &meldingen);
        EXPECT_TRUE(meldingen.empty()) << meldingen.front();
        EXPECT_FALSE(r.FImageBedrijf.Leeg());
        EXPECT_EQ(!r.FImageKring.Leeg(), g.kring);
        EXPECT_EQ(!r.FImageZuivel.Leeg(), g.zuivel);
        EXPECT_EQ(!r.FImageVosk.Leeg(), g.vosk);
        EXPECT_EQ(!r.FImageJv.Leeg(), g.jv);
        EXPECT_EQ(!r.FImagePelmik.Leeg(), g.pelmik);
        EXPECT_EQ(!r.FImageEU.Leeg(), g.eu);
        EXPECT_EQ(!r.FImageMarv.Leeg(), g.marv);
        EXPECT_TRUE(r.FImageVeen.Leeg());
    }
}

// No logo is cut at its right or bottom edge: the last column and the last row of every picture
// are the white it is drawn on ("ZUZ melkvee" lost its last letter).
TEST(RapportFiguren, NoLogoIsCutAtItsEdge) {
    for (const char* naam : {"ImgVUM.png", "ImgVosk.png", "ImgJv.png", "ImgPelmik.png", "ImgEU.png", "ImgVeen.png",
                             "ImgQF.png", "ImgKeb.png", "ImgZuivel.png"}) {
        const TBeeld b = LeesBeeld(BeeldenMap() + naam);
        ASSERT_FALSE(b.Leeg()) << naam;
        auto wit = [&](int x, int y) { return (b.Pixels[static_cast<std::size_t>(y) * b.Breedte + x] & 0xFFFFFF) == 0xFFFFFF; };
        int inkt = 0;
        for (int y = 0; y < b.Hoogte; ++y) inkt += !wit(b.Breedte - 1, y);
        for (int x = 0; x < b.Breedte; ++x) inkt += !wit(x, b.Hoogte - 1);
        EXPECT_EQ(inkt, 0) << naam;
    }
}

// --- the cover ----------------------------------------------------------------------------------

TRapportPlan Voorblad() {
    TRapportPlan p = TRapportPlan::Kring();
    p.Scherm->Jaartal = 2025;
    p.Scherm->TypeBedrijfNr = 1;
    p.Scherm->KvkNummer = "12345678";
    p.Scherm->UbnNummer = {"123", "", "456", ""};
    p.Scherm->Veehouder = "Boer, J. de";
    p.Scherm->Postcode = "8011AB";
    p.Scherm->Woonplaats = "Zwolle";
    return p;
}

std::string TekenOmslag(TRapportPlan& p, int pagina = 1) {
    TOpnameCanvas c;
    p.Rapport.PrintRapport(p.Gegevens(), c, pagina);
    return c.Opname();
}

// The recorded text line at (x, y), or "" when there is none.
std::string TekstOp(const std::string& opname, int x, int y) {
    for (const TOmslagTekst& t : OmslagTeksten(opname))
        if (t.X == x && t.Y == y) return t.Tekst;
    return "";
}

constexpr int kLinks = 774, kBoven = 1440;
constexpr int Kol(double k) { return kLinks + static_cast<int>(k * 333 + 0.5); }
constexpr int Rij(double r) { return kBoven + static_cast<int>(r * 280 + 0.5); }

TEST(RapportVoorblad, IdentityRowsFromRow29) {
    TRapportPlan p = Voorblad();
    const std::string o = TekenOmslag(p);
    EXPECT_EQ(TekstOp(o, Kol(0), Rij(29)), "Jaaropgave");
    EXPECT_EQ(TekstOp(o, Kol(9), Rij(29)), "2025");
    EXPECT_EQ(TekstOp(o, Kol(9), Rij(31)), "Melkveebedrijf");
    EXPECT_EQ(TekstOp(o, Kol(0), Rij(34)), "UBN-nummer(s)");
    EXPECT_EQ(TekstOp(o, Kol(9), Rij(34)), "123 - 456");
    EXPECT_EQ(TekstOp(o, Kol(9), Rij(35)), "Nee");
    EXPECT_EQ(TekstOp(o, Kol(9), Rij(37)), "Boer. J. de");
    EXPECT_EQ(TekstOp(o, Kol(9), Rij(39)), "8011AB  ZWOLLE");
    EXPECT_EQ(TekstOp(o, Kol(0), Rij(41)), "");  // no authorised agents
    // The title, bold 40 pt, centred at column 15.5 on row 4; no header, the footer of page 1.
    bool titel = false;
    for (const std::string& r : Regels(o, "tekst "))
        if (r.find("\"Uitslag Ombrisk\"") != std::string::npos) {
            titel = r.find(" \"Arial\" 40 v ") != std::string::npos;
            const TOmslagTekst t = OmslagTeksten(r + "\n").front();
            EXPECT_EQ(t.Y, Rij(4));
            EXPECT_EQ(t.X, Kol(15.5) - t.Breedte / 2);
        }
    EXPECT_TRUE(titel);
    EXPECT_EQ(o.find("Invoerset"), std::string::npos);
    EXPECT_NE(o.find("\"berekend op 17-12-2026 09:30\""), std::string::npos);
}

TEST(RapportVoorblad, QualityBoxTellsSignalsWithTheirPage) {
    struct {
        const char* naam;
        int signalen;
        bool annex;
        std::string rij465, rij475;
    } const gevallen[] = {
        {"no_signals", 0, true, "AFWEZIG", ""},
        {"45_signals_annex_on_page_7", 45, true, "AANWEZIG",
         "Zie pagina 7 in rapport voor de details (45 signaleringswaarden)"},
        {"without_the_annex_no_page_0", 45, false, "AANWEZIG", "(45 signaleringswaarden)"},
    };
    for (const auto& g : gevallen) {
        TRapportPlan p = Voorblad();
        p.KiesSecties({11, 12, 13});
        if (g.annex) p.KiesSecties({72});
        p.Signalen.resize(static_cast<std::size_t>(g.signalen));
        const std::string o = TekenOmslag(p);
        EXPECT_EQ(TekstOp(o, Kol(0.15), Rij(45)), "Kwaliteit inputwaarden en uitkomsten") << g.naam;
        EXPECT_EQ(TekstOp(o, Kol(9), Rij(46.5)), g.rij465) << g.naam;
        EXPECT_EQ(TekstOp(o, Kol(9), Rij(47.5)), g.rij475) << g.naam;
        EXPECT_EQ(o.find("screeningsprotocol"), std::string::npos) << g.naam;
        EXPECT_EQ(o.find("Zie pagina 0"), std::string::npos) << g.naam;
    }
}

TEST(RapportVoorblad, ScreeningOfTheInternalEdition) {
    TRapportPlan p = Voorblad();
    p.Invoer->Release = vum_intern;
    std::string o = TekenOmslag(p);
    EXPECT_EQ(TekstOp(o, Kol(0.15), Rij(49)), "Uitslag screeningsprotocol");
    EXPECT_EQ(TekstOp(o, Kol(9), Rij(49)), "Niet uitgevoerd");
    EXPECT_NE(o.find("\"Ombrisk Intern\""), std::string::npos);

    p.Scherm->ScreeningAan = true;
    p.Screening.resize(3);
    p.Keuze.SetRapportKeuzeNr(rapport_verkort);
    o = TekenOmslag(p);
    EXPECT_EQ(TekstOp(o, Kol(9), Rij(49)), "NEGATIEF");
    EXPECT_NE(o.find(" 10 v FF0000 \"NEGATIEF\""), std::string::npos);
    // Cover, contents, 11, 12 (two pages), 13, 21, 31, 51, 71, 72, then the screening.
    EXPECT_EQ(TekstOp(o, Kol(9), Rij(50)), "Zie pagina " + std::to_string(12) +
                                                 " in rapport voor de details (3 onrealistische waarden)");
}

// What a reader meets on the cover: identity texts of any length stay inside the frame, the
// screening's verdict stands under its label, an agent without a second name has no dangling
// dash, and the navigator's cover names the excretion.
TEST(RapportVoorblad, LongTextsLabelsAndAgentsAsAReaderMeetsThem) {
    TRapportPlan p = Voorblad();
    std::string lang;
    while (lang.size() < 400) lang += "Maatschap Van den Hoogenband-Oosterwijk ";
    p.Scherm->Veehouder = lang;
    p.Scherm->Omschrijving = lang;
    p.Scherm->Adres = lang;
    p.Scherm->Gemachtigde1 = lang;
    p.Scherm->Gevolmachtigde1 = "Adviesbureau Kleistreek";
    p.Scherm->ScreeningAan = true;
    std::string o = TekenOmslag(p);
    EXPECT_EQ(OpmaakFouten(o), std::vector<std::string>{});
    EXPECT_TRUE(TekstOp(o, Kol(9), Rij(30)).ends_with("..")) << TekstOp(o, Kol(9), Rij(30));
    EXPECT_EQ(TekstOp(o, Kol(9), Rij(43)), "ADVIESBUREAU KLEISTREEK");
    EXPECT_EQ(TekstOp(o, Kol(0.15), Rij(49)), "Uitslag screeningsprotocol");
    EXPECT_EQ(TekstOp(o, Kol(9), Rij(49)), "POSITIEF");
    // The page header of a later page shortens the farmer's name too.
    EXPECT_EQ(OpmaakFouten(TekenOmslag(p, 2)), std::vector<std::string>{});

    TRapportPlan nav = TRapportPlan::Zuz();
    nav.Invoer->Programma = prog_qf;
    nav.Invoer->Release = qf_navigator;
    nav.Invoer->jnRekenMarvic = true;
    nav.Invoer->jnRekenKringloop = true;
    o = TekenOmslag(nav);
    EXPECT_NE(o.find("\"Marvic Navigator\""), std::string::npos);
    EXPECT_NE(o.find("\"Bedrijfsspecifieke excretie melkvee\""), std::string::npos);
}

// The navigator's cover: its subtitle under the 40 pt title, clear of it and of the logo, and
// the logo's ink (not its picture, whose right part is blank) centred on the page.
TEST(RapportVoorblad, NavigatorSubtitleUnderItsTitleAndLogoInkCentred) {
    TRapportPlan nav = TRapportPlan::Zuz();
    nav.Invoer->Programma = prog_qf;
    nav.Invoer->Release = qf_navigator;
    nav.Invoer->jnRekenMarvic = true;
    nav.Invoer->jnRekenKringloop = true;
    TMeldingen meldingen;
    nav.Rapport.InitLogosExe(prog_qf, qf_navigator, &meldingen);
    const std::string o = TekenOmslag(nav);
    EXPECT_EQ(OpmaakFouten(o), std::vector<std::string>{});
    const auto t = PaginaTeksten(o);
    const TPaginaTekst* titel = ZoekTekst(t, "Marvic Navigator");
    const TPaginaTekst* onder = ZoekTekst(t, "Bedrijfsspecifieke excretie melkvee");
    ASSERT_TRUE(titel && onder);
    EXPECT_GE(onder->Y, titel->Y + titel->Grootte * 20);
    const auto beelden = Regels(o, "beeld ");
    ASSERT_EQ(beelden.size(), 1U);
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::istringstream(beelden[0].substr(6)) >> x1 >> y1 >> x2 >> y2;
    EXPECT_GE(y1, onder->Y + onder->Grootte * 20);
    // The ink's columns: the pixels that are not white.
    const TBeeld& b = nav.Rapport.FImageMarv;
    int van = b.Breedte, tot = 0;
    for (int y = 0; y < b.Hoogte; ++y)
        for (int x = 0; x < b.Breedte; ++x)
            if ((b.Pixels[static_cast<std::size_t>(y) * b.Breedte + x] & 0xFFFFFF) != 0xFFFFFF) {
                van = std::min(van, x);
                tot = std::max(tot, x + 1);
            }
    ASSERT_LT(van, tot);
    const double schaal = static_cast<double>(x2 - x1) / b.Breedte;
    const double inktMidden = x1 + schaal * (van + tot) / 2;
    EXPECT_NEAR(inktMidden, (kLinks + 11132) / 2.0, 2 * schaal) << van << ".." << tot << " of " << b.Breedte;
}

TEST(RapportVoorblad, ExcretionReportsTitleLogoAndCredits) {
    TRapportPlan p = TRapportPlan::Zuz();
    p.Scherm->Jaartal = 2025;
    p.Rapport.InitLogosExe(prog_zuz, zuz_melkvee, nullptr);
    std::string o = TekenOmslag(p);
    EXPECT_NE(o.find("\"Uitslag Tolvane\""), std::string::npos);
    EXPECT_EQ(TekstOp(o, Kol(9), Rij(33)), "2025");
    EXPECT_NE(o.find("\"Bedrijfsspecifieke excretie melkvee\""), std::string::npos);
    EXPECT_EQ(Regels(o, "beeld ").size(), 1U);  // the dairy logo only
    EXPECT_EQ(o.find("Kwaliteit inputwaarden"), std::string::npos);
    int credits = 0;
    for (const std::string& r : Regels(o, "tekst "))
        if (r.find(" \"Arial\" 8 ") != std::string::npos) ++credits;
    EXPECT_EQ(credits, 4);
    EXPECT_NE(o.find("\"www.tolvane.nl/zuz-melkvee\""), std::string::npos);

    TRapportPlan jv = TRapportPlan::Zuz();
    jv.Invoer->TypeZUZ = "JV";
    jv.Rapport.InitLogosExe(prog_zuz, zuz_jongvee, nullptr);
    o = TekenOmslag(jv);
    EXPECT_NE(o.find("\"ZUZ jongvee\""), std::string::npos);
    EXPECT_EQ(Regels(o, "beeld ").size(), 3U);  // fund, project and centre logo
    credits = 0;
    for (const std::string& r : Regels(o, "tekst "))
        if (r.find(" \"Arial\" 8 ") != std::string::npos) ++credits;
    EXPECT_EQ(credits, 2);
}

// The young-stock cover's identity stands above the fund's lines at its foot: from row 33 as
// always, higher when a description and both agents make it fifteen rows.
TEST(RapportVoorblad, YoungStockIdentityAboveTheFundsLines) {
    TRapportPlan jv = TRapportPlan::Zuz();
    jv.Scherm->Jaartal = 2025;
    jv.Invoer->TypeZUZ = "JV";
    jv.Rapport.InitLogosExe(prog_zuz, zuz_jongvee, nullptr);
    std::string o = TekenOmslag(jv);
    EXPECT_EQ(TekstOp(o, Kol(9), Rij(33)), "2025");
    jv.Scherm->Omschrijving = "Opfokbedrijf bij Lichtenvoorde";
    jv.Scherm->Gemachtigde1 = "Adviesbureau Lichtenvoorde";
    jv.Scherm->Gevolmachtigde1 = "Accountantskantoor Achterhoek";
    o = TekenOmslag(jv);
    EXPECT_NE(o.find("\"Dit project wordt mede gefinancierd door het\""), std::string::npos);
    EXPECT_NE(o.find("\"ACCOUNTANTSKANTOOR ACHTERHOEK\""), std::string::npos);
    EXPECT_EQ(OpmaakFouten(o), std::vector<std::string>{});
}

// Inside a library the cover has no young-stock logos: Saltek's young-stock report shows its
// centre logo alone, and Drelmo's carries the maker's logo top right with the dairy sector's
// top left.
TEST(RapportVoorblad, LibraryCovers) {
    ZetModus(modus_bibliotheek);
    TRapportPlan jv = TRapportPlan::Zuz();
    jv.Invoer->TypeZUZ = "JV";
    jv.Rapport.InitLogosBibliotheek(prog_zuz, nullptr);
    std::string o = TekenOmslag(jv);
    const std::vector<std::string> zuz = Regels(o, "beeld ");
    TRapportPlan p = Voorblad();
    p.Rapport.InitLogosBibliotheek(prog_vum, nullptr);
    TRapportGegevens g = p.Gegevens();
    g.LogoBedrijf = &p.Rapport.FImageBedrijf;
    TOpnameCanvas c;
    c.BeginDocument("Voorblad");
    p.Rapport.PrintRapport(g, c, 1);
    c.EindDocument();
    ZetModus(modus_interactief);
    ASSERT_EQ(zuz.size(), 1U) << o;
    EXPECT_NE(o.find("\"Bedrijfsspecifieke excretie jongvee\""), std::string::npos);
    const std::vector<std::string> vum = Regels(c.Opname(), "beeld ");
    EXPECT_EQ(vum.size(), 3U) << c.Opname();  // maker, dairy sector, centre
}

}  // namespace

namespace {

// A listing kept in tests/report/: compared whole; TOLVANE_BIJWERKEN=1 writes it anew.
void VergelijkLijst(const std::string& naam, const std::string& opname) {
    const std::string pad = std::string(TOLVANE_RAPPORT_LIJSTEN) + "/" + naam;
    if (std::getenv("TOLVANE_BIJWERKEN")) std::ofstream(pad, std::ios::binary) << opname;
    std::ifstream in(pad, std::ios::binary);
    ASSERT_TRUE(in) << pad;
    const std::string bewaard{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(opname, bewaard) << pad;
}

// The cover of a complete report with every identity line, looked at once as a PNG, and the
// nitrogen figure's values: every call where it lands.
TEST(RapportVoorblad, ListingsOfTheCoverAndTheNitrogenFigure) {
    TRapportPlan p = Voorblad();
    p.Scherm->Omschrijving = "Melkveebedrijf op zand";
    p.Scherm->BrsNummer = "208345671";
    p.Scherm->Adres = "Zandkant 14";
    p.Scherm->Gemachtigde1 = "Adviesbureau de Akker";
    p.Scherm->Gemachtigde2 = "Ede";
    p.Keuze.SetRapportKeuzeNr(rapport_compleet);
    p.Signalen.resize(45);
    p.Rapport.InitLogosExe(prog_vum, vum_extern, nullptr);
    TOpnameCanvas c;
    c.BeginDocument("Voorblad");
    p.Rapport.PrintRapport(p.Gegevens(), c, 1);
    c.EindDocument();
    VergelijkLijst("cover_page.txt", c.Opname());

    TRekenUitvoer& u = *p.Uitvoer;
    u.KringMinerAanVee = {"98", "20"};
    u.KringMinerAanGew = {"-5", "0"};
    u.KringMinerAanBod = {"100", "31"};
    u.KringMinerAfvBod = {"2", "0"};
    u.KringMinerAfvNOV = {"17", ""};
    u.KringMinerAfvN2O = {"3", ""};
    u.KringMinerAfvNH3 = {"35", ""};
    u.KringMinerAfvVee = {"84", "33"};
    u.KringMinerAfvMst = {"50", "18"};
    u.KringMinerGewVee = {"264", "96"};
    u.KringMinerVeeMst = {"263", "83"};
    u.KringMinerMstBod = {"166", "65"};
    u.KringMinerBodGew = {"291", "99"};
    u.KringMinerVeeBod = {"11+1", "4+0"};
    u.KringMinerGewBod = {"20", "6"};
    TOpnameCanvas f;
    TekenKringFiguur(f, 1, KringFiguurWaarden(1, u), 0, 0, 15);
    VergelijkLijst("cycle_figure1.txt", f.Opname());
}

}  // namespace

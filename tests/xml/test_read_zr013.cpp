// The schema-13 reader's frame: how many plans, the flags of a new plan, the header and the
// report choice, the order of the steps, and what a failing plan leaves behind.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/error.h"
#include "model/paths.h"
#include "model/process_state.h"
#include "xml/import.h"
#include "zr013_reading.h"

using namespace tolvane;
using namespace tolvane::test;

namespace {

// The text with its n-th (from 1) occurrence of `oud` replaced.
std::string Vervang(std::string tekst, const std::string& oud, const std::string& nieuw, int n = 1) {
    // The search starts at npos, meaning no hit yet, so the first round looks from position 0 and
    // each later round one past the previous hit. When the text is not found, ADD_FAILURE only
    // records that and does not return; the replace at npos then throws std::out_of_range, which
    // ends the test.
    std::size_t p = std::string::npos;
    for (int i = 0; i < n; ++i) p = tekst.find(oud, p == std::string::npos ? 0 : p + 1);
    if (p == std::string::npos) ADD_FAILURE() << oud;
    return tekst.replace(p, oud.size(), nieuw);
}

// The conversion error of an empty Integer element, which names it.
std::string NullInteger(const std::string& element) {
    // The tests that delete an Integer element expect this same text, so a missing element and an
    // empty one give the same error.
    return "Element \"" + element + "\" bevat geen geheel getal: \"\"";
}
// The same of a Boolean element that holds `tekst`.
std::string OnleesbaarBoolean(const std::string& element, const std::string& tekst = "") {
    return "Element \"" + element + "\" bevat geen ja/nee-waarde (true of false): \"" + tekst + "\"";
}

// Lees returns the error text, with "" for success, so each case checks the outcome first and then
// the names. Comparing whole vectors checks the number of plans and their order at once.
TEST(Zr013Lezer, AantalPlannen) {
    struct Geval {
        int inDocument;
        bool alle;
        std::vector<std::string> namen;
    };
    // Without `alle` the reader stops after three plans: five give three, two give two. With it
    // all five are read. A document without plans gives an empty list and no error.
    const Geval gevallen[] = {
        {5, false, {"Boer 1", "Boer 2", "Boer 3"}},
        {5, true, {"Boer 1", "Boer 2", "Boer 3", "Boer 4", "Boer 5"}},
        {2, false, {"Boer 1", "Boer 2"}},
        {0, true, {}},
    };
    for (const auto& g : gevallen) {
        Lezing l(MinimaalDocument(g.inDocument));
        EXPECT_EQ(l.Lees(g.alle), "") << g.inDocument;
        std::vector<std::string> namen;
        for (const auto& p : l.Plannen) namen.push_back(p->PlanNaam);
        EXPECT_EQ(namen, g.namen) << g.inDocument << g.alle;
    }
}

// Each plan takes some 600 KB: a document with more plans to read than the limit is refused
// before any plan is made; read three at a time, it is no danger.
TEST(Zr013Lezer, TeveelPlannenWordtGeweigerd) {
    Lezing l(MinimaalDocument(3));
    // The loop includes kMaxPlannen itself: 3 plans plus 998 rounds (3 up to and including 1000)
    // makes 1001, one above the limit.
    for (int i = 3; i <= kMaxPlannen; ++i) l.Wortel().PLAN().Add();
    bool gemaakt = false;
    // This step runs at the end of a plan, so a flag that is still false shows that no plan was
    // completed before the refusal.
    l.Opties.Stappen.AanvullenNaLezen = [&](TSchermInvoer&, TNormen*) { gemaakt = true; };
    EXPECT_EQ(l.Lees(true), "Het document bevat 1001 plannen; er kunnen er hoogstens 1000 worden ingelezen");
    EXPECT_TRUE(l.Plannen.empty());
    EXPECT_FALSE(gemaakt);
    // The same document is read again after the refusal. The first three plans are the complete
    // ones; the empty ones added behind them are not reached, so they cause no conversion error.
    EXPECT_EQ(l.Lees(false), "");
    EXPECT_EQ(l.Plannen.size(), 3u);
}

// A library reads the year and the two history years a document may hold: three plans at most.
TEST(Zr013Lezer, BibliotheekLeestHoogstensDriePlannen) {
    Lezing l(MinimaalDocument(3));
    l.Wortel().PLAN().Add();
    l.Opties.Bibliotheek = true;
    l.Wortel().ZRALG().Set_dmpnaam("dump 1");
    // Set to true on purpose: the false expected below can then only come from skipping the
    // section, not from the document.
    l.Plan().EXTRA().GewichtSpec().Set_jnspec(true);
    EXPECT_EQ(l.Lees(false), "");
    ASSERT_EQ(l.Plannen.size(), 3u);
    EXPECT_EQ(l.Plannen[0]->DmpNaam, "dump 1");
    EXPECT_FALSE(l.Invoer().Param_Gewicht.jnOpg);  // section EXTRA is not read

    Lezing leeg(MinimaalDocument(0));
    leeg.Opties.Bibliotheek = true;
    EXPECT_EQ(leeg.Lees(), "");
    EXPECT_TRUE(leeg.Plannen.empty());
}

// The option number in the document and the edition of the program together decide the option of
// the plan, and the ring and best flags follow that resulting number rather than the one in the
// document.
TEST(Zr013Lezer, OptieNummerEnVlaggenVanEenNieuwPlan) {
    struct Geval {
        int optienr;
        TProgramma editie;
        int verwacht;
    };
    // In edition prog_vum an option of 1 stays 1, while 0 and 2 both give 2. Edition prog_zuz
    // gives 1 whatever the document says, as {2, prog_zuz, 1} shows.
    const Geval gevallen[] = {{0, prog_vum, 2}, {1, prog_vum, 1}, {2, prog_vum, 2}, {2, prog_zuz, 1}, {0, prog_zuz, 1}};
    for (const auto& g : gevallen) {
        Lezing l;
        l.Plan().ALGEMEEN().Set_optienr(g.optienr);
        l.Opties.Editie = g.editie;
        ASSERT_EQ(l.Lees(), "") << g.optienr;
        const TSchermInvoer& inv = l.Invoer();
        EXPECT_EQ(inv.OptieNr, g.verwacht) << g.optienr;
        EXPECT_EQ(inv.IsVersieKring, g.verwacht == 2);
        EXPECT_EQ(inv.IsBestKringloop, g.verwacht == 2);
        EXPECT_TRUE(inv.IsBestValidTvn);
        // This holds for the prog_zuz cases too: the edition steers the option number but is not
        // copied into the plan.
        EXPECT_EQ(inv.Programma, prog_vum);
        EXPECT_EQ(inv.Release, vum_extern);
        EXPECT_EQ(inv.XML_Type, xml_zr);
        EXPECT_EQ(inv.XML_Schema, 1300);
    }
    // The pilot release is read only for option 2.
    for (int optie : {1, 2}) {
        Lezing l;
        l.Wortel().ZRALG().Set_release_pilot(true);
        l.Plan().ALGEMEEN().Set_optienr(optie);
        ASSERT_EQ(l.Lees(), "");
        EXPECT_EQ(l.Invoer().Release, optie == 2 ? vum_pilot : vum_extern);
        EXPECT_EQ(l.Invoer().IsVersiePilot, optie == 2);
    }
}

// Calls UitlezenXML directly instead of through Lezing, to check what a caller gets: an EFout
// whose text starts with a general line, and a plan list that still holds what was read before the
// failure.
TEST(Zr013Lezer, OntbrekendOptienrInPlanTweeViaHetImporteren) {
    xml::Document d;
    d.LaadTekst(Vervang(MinimaalDocument(3), "<optienr>2</optienr>", "", 2));
    TPlanLijst plannen;
    TRapportage rapportage;
    TMeldingen meldingen;
    try {
        UitlezenXML(true, plannen, d, nullptr, &rapportage, &meldingen);
        FAIL();
    } catch (const EFout& e) {
        // The plan is called "Bedrijf 2", its position in the document, because the option number
        // is read before the plan name; a failure there has no name to show yet.
        EXPECT_EQ(std::string(e.what()), "Het uitlezen van de XML is mislukt.\nUitlezen XML: Probleem bij bedrijf "
                                         "Bedrijf 2: \nFout in ALGEMEEN: " + NullInteger("ALGEMEEN/optienr"));
    }
    // The list is declared outside the try block, so it can be inspected after the exception: plan
    // 1 was added before plan 2 failed.
    ASSERT_EQ(plannen.size(), 1u);
    EXPECT_EQ(plannen[0]->PlanNaam, "Boer 1");
}

// A plan that fails is left out, with its message; the plans before it stay, those after it
// are not read, and the shared report choice is as it was before the failing plan.
TEST(Zr013Lezer, EenMisluktPlanWordtNietTeruggegeven) {
    std::string tekst = MinimaalDocument(3);
    // Plan 1 becomes a history plan, which leaves the report choice alone. Any change to the
    // choice must then come from plan 2.
    tekst = Vervang(tekst, "<historie_nr>0</historie_nr>", "<historie_nr>1</historie_nr>", 1);
    // The second occurrence belongs to plan 2. ORGMEST is read after the header, so the report
    // choice has already been written when this empty Boolean stops the plan.
    tekst = Vervang(tekst, "<DmStal><Aanwezig>false</Aanwezig></DmStal>", "<DmStal/>", 2);
    Lezing l(tekst);
    // Reading "all reports" would give choice 1, so starting from 2 makes a write that was not
    // undone visible in the comparison at the end.
    l.Rapportage.SetRapportKeuzeNr(2);
    const TRapportage vooraf = l.Rapportage;
    std::vector<std::string> voltooid;
    l.Opties.Stappen.AanvullenNaLezen = [&](TSchermInvoer& inv, TNormen*) { voltooid.push_back(inv.Veehouder); };
    l.Plan(0).ALGEMEEN().Set_veehouder("een");
    l.Plan(1).ALGEMEEN().Set_veehouder("twee");
    EXPECT_EQ(l.Lees(), "Uitlezen XML: Probleem bij bedrijf Boer 2: \nFout in ORGMEST: " + OnleesbaarBoolean("DmStal/Aanwezig"));
    ASSERT_EQ(l.Plannen.size(), 1u);
    EXPECT_EQ(l.Plannen[0]->PlanNaam, "Boer 1");
    // Plan 2 stopped before its last step and plan 3 never reached its own, so only the first name
    // is recorded.
    EXPECT_EQ(voltooid, std::vector<std::string>{"een"});
    // Plan 2 wrote "all reports" into the choice before it failed; that is undone.
    EXPECT_EQ(l.Rapportage, vooraf);
}

// The name in the message shows how far the reader got: the position in the document until the
// plan name is read, the name itself from then on.
TEST(Zr013Lezer, PlannaamInDeMelding) {
    struct Geval {
        const char* wat;
        std::string tekst;
        std::string melding;
    };
    // The schema and the report choice fail before the name is read and give "Bedrijf 1"; the year
    // fails after it and gives "Boer 1". A name that was read but is empty stays empty and does
    // not fall back to the position. The year case puts text in front of the existing 2025, hence
    // "twintig2025". The report choice adds its own label inside that of ALGEMEEN.
    const Geval gevallen[] = {
        {"empty plan name", Vervang(Vervang(MinimaalDocument(), "Boer 1", ""), "<rasnr>1</rasnr>", ""),
         "Uitlezen XML: Probleem bij bedrijf : \nFout in BEDRIJF: " + NullInteger("Veestapel/rasnr")},
        // The header fails under its own label.
        {"failure before the plan name is read", Vervang(MinimaalDocument(), "<schema>1300</schema>", ""),
         "Uitlezen XML: Probleem bij bedrijf Bedrijf 1: \nFout in ALGEMEEN: " + NullInteger("ZRALG/schema")},
        {"year no number", Vervang(MinimaalDocument(), "<jaartal>", "<jaartal>twintig"),
         "Uitlezen XML: Probleem bij bedrijf Boer 1: \nFout in ALGEMEEN: Element \"ALGEMEEN/jaartal\" bevat geen geheel "
         "getal: \"twintig2025\""},
        {"report choice", Vervang(MinimaalDocument(), "<allerapporten>true", "<allerapporten>ja"),
         "Uitlezen XML: Probleem bij bedrijf Bedrijf 1: \nFout in ALGEMEEN: Fout in LeesRapport: " +
             OnleesbaarBoolean("Rapport/allerapporten", "ja")},
    };
    for (const auto& g : gevallen) {
        Lezing l(g.tekst);
        EXPECT_EQ(l.Lees(), g.melding) << g.wat;
        EXPECT_TRUE(l.Plannen.empty()) << g.wat;
    }
}

// Each step records a value that the reader changes along the way, so the list proves both the
// order of the steps and what has been done between them.
TEST(Zr013Lezer, StappenVanHetDatamodelInVolgorde) {
    Lezing l;
    zr::TXMLKrachtvoerType kv = l.Plan().VRDAANLEG().Krachtvoer().Add();
    kv.Set_voercod("mv_stand");
    kv.Set_aankoop(true);
    l.Plan().EXTRA().GewichtSpec().Set_factor("1.1");
    std::vector<std::string> stappen;
    TZR013Stappen& s = l.Opties.Stappen;
    s.ConverteerVoercodes = [&](TSchermInvoer& inv, TNormen*) {
        // The feed has no number yet at this point. The next step sees number 2 for the same
        // entry, so the numbering runs between the two. Entry 1 is the first feed; these arrays
        // count from 1.
        stappen.push_back("ConverteerVoercodes " + std::to_string(inv.VrdAanlegKv[1].SoortNr));
        inv.VrdAanlegKv[1].Voercod = "KV_CFP";  // the numbering sees the converted code
    };
    s.AanvullenVoerpartijen = [&](TSchermInvoer& inv, TNormen*) {
        stappen.push_back("AanvullenVoerpartijen " + std::to_string(inv.VrdAanlegKv[1].SoortNr));
    };
    s.AanvullenNaLezen = [&](TSchermInvoer& inv, TNormen*) {
        // The factor comes from section EXTRA, so seeing 1.1 here shows that the section is read
        // before this last step.
        stappen.push_back("AanvullenNaLezen " + FormatGetal(inv.Param_Gewicht.Factor));
    };
    ASSERT_EQ(l.Lees(), "");
    EXPECT_EQ(stappen, (std::vector<std::string>{"ConverteerVoercodes " + std::to_string(OngenummerdeSoort()),
                                                 "AanvullenVoerpartijen 2",
                                                 "AanvullenNaLezen " + FormatGetal(1.1f)}));

    // A failure inside a step of the data model carries no section label.
    Lezing f;
    f.Opties.Stappen.AanvullenNaLezen = [](TSchermInvoer&, TNormen*) { throw EFout("kapot"); };
    EXPECT_EQ(f.Lees(), "Uitlezen XML: Probleem bij bedrijf Boer 1: \nkapot");
    EXPECT_TRUE(f.Plannen.empty());
}

TEST(Zr013Lezer, OptieEenLeestAlleenBedrijfVoorradenOverigeGraasdierenEnHuisvesting) {
    // Sections such as ORGMEST and EXTRA are absent, and the read still succeeds because option 1
    // does not ask for them. The values for aanvoer_n, INTENSIEF and historie1 are there to show
    // that they are ignored.
    const std::string tekst =
        "<ZR013_Input><ZRALG><schema>1301</schema><Rapport><allerapporten>true</allerapporten></Rapport>"
        "<optie_mestcheck>true</optie_mestcheck></ZRALG><PLAN><ALGEMEEN><plannaam>Klein</plannaam>"
        "<optienr>1</optienr><typebedrijfnr>1</typebedrijfnr><jaartal>2024</jaartal><biobedrijf>true</biobedrijf>"
        "<historie_nr>0</historie_nr><historie1>vorig.xml</historie1></ALGEMEEN>"
        "<BEDRIJF><Veestapel><koe><aanwezig>50</aanwezig><aanvoer_n>3</aanvoer_n></koe><rasnr>2</rasnr></Veestapel>"
        "</BEDRIJF><OVGRAASDIER><aanwezig>false</aanwezig></OVGRAASDIER>"
        "<INTENSIEF><aanwezig>true</aanwezig><stalbalans_ton>9</stalbalans_ton></INTENSIEF></PLAN></ZR013_Input>";
    Lezing l(tekst);
    ASSERT_EQ(l.Lees(), "");
    const TSchermInvoer& inv = l.Invoer();
    EXPECT_EQ(inv.nKoe, 50);
    // The document says 3, but for option 1 this value is not taken over and keeps its 0, although
    // nKoe from the same element is read.
    EXPECT_EQ(inv.nKoeAan, 0);
    EXPECT_EQ(inv.VeerasNr, 2);
    EXPECT_TRUE(inv.IsMestCheck);
    EXPECT_TRUE(inv.BioBedrijf);
    EXPECT_FALSE(inv.jnIntensief);
    EXPECT_EQ(inv.FileHistorie1, "");
    EXPECT_EQ(inv.XML_Schema, 1301);
}

// An error in EXTRA does not cost the plan: the unreadable Boolean counts as false, the rest is
// kept, and the message goes to the list as a warning.
TEST(Zr013Lezer, FoutInExtraWordtEenWaarschuwing) {
    ZetModus(modus_bibliotheek);  // messages only go to the list
    Lezing l;
    // The mode set above is global and separate from this option. The option must be false, since
    // a library read skips EXTRA and would give no warning.
    l.Opties.Bibliotheek = false;
    l.Plan().EXTRA().GewichtSpec().Set_factor("1,25");
    // ZetTekst writes raw text, which the typed setter for a Boolean cannot do.
    l.Plan().EXTRA().PensfermSpec().ZetTekst("jnspec", "misschien");
    bool voltooid = false;
    l.Opties.Stappen.AanvullenNaLezen = [&](TSchermInvoer&, TNormen*) { voltooid = true; };
    EXPECT_EQ(l.Lees(), "");
    // The mode is shared by all tests in the process. It is put back before the first ASSERT,
    // because a failing ASSERT leaves the function and would carry the library mode into later
    // tests.
    ZetModus(modus_interactief);
    ASSERT_EQ(l.Plannen.size(), 1u);
    EXPECT_TRUE(voltooid);
    // The decimal comma is accepted, and 1.25 is exact in a float, so an equality check is enough.
    EXPECT_EQ(l.Invoer().Param_Gewicht.Factor, 1.25f);
    EXPECT_FALSE(l.Invoer().Param_Pens.jnSelectie);
    EXPECT_EQ(l.Meldingen, TMeldingen{"Uitlezen XML: Waarschuwing bij bedrijf Boer 1: \nFout in EXTRA: " +
                                      OnleesbaarBoolean("PensfermSpec/jnspec", "misschien") + "; gelezen als false"});

    // Without any special parameter the section reads as given, and no warning is made.
    Lezing goed;
    goed.Plan().EXTRA().GewichtSpec().Set_factor("1,1");
    goed.Plan().EXTRA().VeestapelSpec().Set_jnspec(true);
    goed.Plan().EXTRA().VeestapelSpec().Set_ngebka_mk("12");
    goed.Plan().EXTRA().OxidatieSpec().Set_jnspec(true);
    goed.Plan().EXTRA().OxidatieSpec().Set_pcoxidatie("35");
    ASSERT_EQ(goed.Lees(), "");
    // The factor is read even though its switch is not set: jnOpg stays false while Factor becomes
    // 1.1.
    EXPECT_FALSE(goed.Invoer().Param_Gewicht.jnOpg);
    EXPECT_EQ(goed.Invoer().Param_Gewicht.Factor, 1.1f);
    EXPECT_TRUE(goed.Invoer().Param_MethOxi.jnOxidatie);
    EXPECT_EQ(goed.Invoer().Param_MethOxi.PcOxidatie, 35);
    EXPECT_TRUE(goed.Meldingen.empty());
}

TEST(Zr013Lezer, RapportKeuze) {
    struct Geval {
        int rapportnr;
        int keuze;
    };
    // Numbers 3 and 5 become choice 2, and 6 and -2 become 1, while -1, 0 and 2 stay as they are.
    for (const Geval g : {Geval{3, 2}, Geval{5, 2}, Geval{-1, -1}, Geval{6, 1}, Geval{-2, 1}, Geval{2, 2}, Geval{0, 0}}) {
        Lezing l;
        zr::TXMLRapportType r = l.Wortel().ZRALG().Rapport();
        r.Set_allerapporten(false);
        r.Set_rapportnr(g.rapportnr);
        // With number 0 the separate report flags make the choice, so each of them gets a value
        // here. The other numbers are read without any flag in the document.
        if (g.rapportnr == 0) {
            const char* vlaggen[] = {"bas1", "bas2", "bas3", "bas4", "bas5", "bed1", "bed2", "bed3",
                                     "bed4", "bed5", "vee1", "vee2", "vee3", "mst1", "mst2", "mst3",
                                     "bod1", "bod2", "bod3", "voe1", "voe2", "voe3"};
            // The names are turned into std::string because comparing two const char pointers
            // would compare addresses, not text.
            for (const char* v : vlaggen) r.ZetBoolean(v, std::string(v) == "bed4" || std::string(v) == "voe3");
        }
        ASSERT_EQ(l.Lees(), "") << g.rapportnr;
        EXPECT_EQ(l.Rapportage.RapportKeuzeNr(), g.keuze) << g.rapportnr;
        // Choice 1 alone does not mean all reports: 6 and -2 end at 1 too, yet this stays false.
        // Further down, allerapporten gives 1 together with true.
        EXPECT_FALSE(l.Rapportage.AlleRapporten());
        if (g.rapportnr == 0) {
            // The digit in the element name is the index, counted from 1: bed4 fills
            // RapportBed[4].
            EXPECT_TRUE(l.Rapportage.RapportBed[4]);
            EXPECT_TRUE(l.Rapportage.RapportVoe[3]);
            EXPECT_FALSE(l.Rapportage.RapportBas[1]);
        }
    }
    // All reports need no number; a history plan needs no report choice and leaves it alone.
    Lezing alle;
    ASSERT_EQ(alle.Lees(), "");
    EXPECT_EQ(alle.Rapportage.RapportKeuzeNr(), 1);
    EXPECT_TRUE(alle.Rapportage.AlleRapporten());

    // Takes the whole Rapport element out along with optie_mestcheck, so the read can only succeed
    // if a history plan asks for neither. The text must match the minimal document exactly, or
    // Vervang reports a failure.
    Lezing historie(Vervang(Vervang(MinimaalDocument(), "<historie_nr>0", "<historie_nr>2"),
                            "<Rapport><allerapporten>true</allerapporten></Rapport><optie_mestcheck>false"
                            "</optie_mestcheck>",
                            ""));
    historie.Rapportage.SetRapportKeuzeNr(2);
    ASSERT_EQ(historie.Lees(), "");
    EXPECT_EQ(historie.Rapportage.RapportKeuzeNr(), 2);
    EXPECT_EQ(historie.Invoer().HistorieNr, 2);
}

// Header texts are copied with their spaces and commas intact, and numbered elements such as
// ubn_nummer3 land at the index of the same number.
TEST(Zr013Lezer, KopVanHetPlan) {
    Lezing l;
    zr::TXMLALGEMEENType a = l.Plan().ALGEMEEN();
    a.Set_landcode("BE");
    a.Set_plannaam("  Hoeve  ");
    a.Set_omschrijving(" proef 1,2 ");
    a.Set_ubn_nummer3("U3");
    a.Set_perctool_vruchtw(true);
    a.Set_screening_aan(true);
    a.Set_historie1("2024.xml");
    a.Set_gevolmachtigde2("G2");
    l.Wortel().ZRALG().Set_optie_mestcheck(true);
    l.Wortel().ZRALG().Set_dmpnaam("dump");
    ASSERT_EQ(l.Lees(), "");
    const TSchermInvoer& inv = l.Invoer();
    EXPECT_EQ(l.Plannen[0]->PlanNaam, "  Hoeve  ");
    EXPECT_EQ(l.Plannen[0]->DmpNaam, "");  // only the library takes the dump name
    // The document says BE, yet the plan gets NL.
    EXPECT_EQ(inv.LandCode, "NL");
    EXPECT_EQ(inv.Omschrijving, " proef 1,2 ");
    EXPECT_EQ(inv.UbnNummer[3], "U3");
    EXPECT_EQ(inv.KvkNummer, "");
    EXPECT_TRUE(inv.Perc_Vruchtw);
    EXPECT_TRUE(inv.ScreeningAan);
    EXPECT_TRUE(inv.IsMestCheck);
    EXPECT_EQ(inv.FileHistorie1, "2024.xml");
    EXPECT_EQ(inv.Gevolmachtigde2, "G2");
    EXPECT_EQ(inv.Jaartal, 2025);
}

// Names taken from a document are kept as they stand; a file made of one gets only its plain
// name in the folder where the caller puts it.
TEST(Zr013Lezer, NamenUitHetDocumentZijnGeenPaden) {
    Lezing l;
    // The library option is needed here because the dump name is not taken over without it.
    l.Opties.Bibliotheek = true;
    l.Wortel().ZRALG().Set_dmpnaam("..\\..\\dump");
    l.Plan().ALGEMEEN().Set_plannaam("../../etc/passwd");
    l.Plan().ALGEMEEN().Set_historie1("/tmp/a/../b/2024.xml");
    l.Plan().ALGEMEEN().Set_historie2("..");
    ASSERT_EQ(l.Lees(), "");
    const TPlan& p = *l.Plannen[0];
    EXPECT_EQ(p.PlanNaam, "../../etc/passwd");
    EXPECT_EQ(p.DmpNaam, "..\\..\\dump");
    EXPECT_EQ(p.Invoer.FileHistorie1, "/tmp/a/../b/2024.xml");

    // BestandInMap keeps what follows the last slash or backslash. A folder that already ends in a
    // slash gets no second one, and a drive prefix such as "C:" is dropped; with an empty folder
    // the plain name is returned without a separator.
    EXPECT_EQ(BestandInMap("/data/uit", p.PlanNaam), "/data/uit/passwd");
    EXPECT_EQ(BestandInMap("/data/uit/", p.DmpNaam), "/data/uit/dump");
    EXPECT_EQ(BestandInMap("invoer", p.Invoer.FileHistorie1), "invoer/2024.xml");
    EXPECT_EQ(BestandInMap("", "C:vorig.xml"), "vorig.xml");
    // These names leave no usable file name: "..", ".", an empty text and a path that ends in a
    // slash. They must be refused rather than joined to the folder.
    for (const std::string& slecht : {p.Invoer.FileHistorie2, std::string(""), std::string("map/"), std::string(".")}) {
        try {
            BestandInMap("/data", slecht);
            ADD_FAILURE() << slecht;
        } catch (const EFout& e) {
            // The message quotes the name as it was given, so "map/" appears in full and not as
            // the empty rest after the slash.
            EXPECT_EQ(std::string(e.what()), "Ongeldige bestandsnaam: \"" + slecht + "\"");
        }
    }
}

}  // namespace

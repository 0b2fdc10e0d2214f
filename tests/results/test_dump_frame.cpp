// The frame of the dump writer on small stub tables: targets, table conditions, the merge into
// the table files with the clash question, the document and list targets and the formatters.

#include <gtest/gtest.h>

#include <sys/fsuid.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include <array>

#include "dump_fixture.h"
#include "model/encoding.h"
#include "model/safe_write.h"
#include "results/dump_columns.h"
#include "test_support.h"
#include "model/screen_input_fields.h"
#include "xml/document.h"
#include "xml/zr_output.h"

namespace tolvane::test {
namespace {

// Runs the dump writer on small column sets, so that expected rows can be written out in full.
// Schrijf hands the fixture's screen, input and output to SchrijfDumpTabellen, and the arguments
// decide the target: a file name, one of three document nodes or a list. Questions and messages
// arrive at the fixture's window, which a test reads and clears between writes. Writes within a
// test often build on the rows of earlier ones, so their order matters. The closing tests check
// formatters, file names and field paths without the fixture.
const char* const kKleuren[] = {"rood", "groen"};

// The tables keep a pointer to these columns, so the set is static and outlives each array that
// StubTabellen returns. It mixes plain, computed, looked-up, signed and conditional columns,
// because each takes its own way to a text.
const TDumpKolommen& StubKolommen() {
    static const TDumpKolommen k = [] {
        TKolomBouwer b;
        // Als holds for the columns after it until the next Als: evalnr appears only in an
        // internal version, and Altijd brings the second omschr back for everyone.
        b.S("omschr", "Omschrijving", Tekst())
            .S("nkoe", "nKoe", P("0.0"))
            .F("Nnorm_drijf", P("0.0"), [](const TDumpBron&) { return TDumpWaarde{12.34L, {}}; })
            .S("kleur", "VeerasNr", Opzoek(kKleuren))
            .R("verschil", TekenFmt(), [](const TRekenInvoer& r) { return r.nKoe - 10; })
            .Als(TDumpVoorwaarde::Intern)
            .S("evalnr", "EvaluatieNum", Geheel())
            .Als(TDumpVoorwaarde::Altijd)
            .S("omschr", "Veehouder", Tekst());  // a name written twice
        return b.Klaar();
    }();
    return k;
}

// Table numbers start at 1 and return as the last digit of the file extension, so index 0 belongs
// to ".dmp1". All six share one column set, which makes their rows alike.
std::array<TDumpTabel, 6> StubTabellen() {
    std::array<TDumpTabel, 6> t;
    for (int i = 0; i < 6; ++i) t[static_cast<std::size_t>(i)] = {i + 1, &StubKolommen()};
    return t;
}

class DumpFrame : public DumpMap {
protected:
    TMeldingen meldingen;
    TDumpInstelling instelling;
    // An empty dumpNaam means no table files, and a null node or list means that target is not
    // wanted. Screen, input, output and settings are read at the moment of the call, so a test
    // changes them between calls.
    void Schrijf(const std::string& dumpNaam, xml::RuweKnoop zuz = nullptr, xml::RuweKnoop vum = nullptr,
                 xml::RuweKnoop qf = nullptr, std::vector<std::string>* lijst = nullptr) {
        const auto tabellen = StubTabellen();
        SchrijfDumpTabellen(tabellen, dumpNaam, zuz, vum, qf, lijst, "Tolvane 1.0", *scherm, *invoer, *uitvoer,
                            &meldingen, instelling);
    }
    // The base name of the file, in capitals, becomes the row's key in naaminv; the description
    // fills the first omschr column, so rows can be told apart.
    void Boer(const char* bestand, const char* omschr) {
        scherm->Bestand_Naam = bestand;
        scherm->Omschrijving = omschr;
    }
};

TEST_F(DumpFrame, NewTableThenAppendedRow) {
    Boer("C:\\boeren\\Farm1.tvn", "a@b|c");
    scherm->nKoe = 12.25f;
    scherm->VeerasNr = 2;
    scherm->Veehouder = "Jan\r\nJansen";
    Schrijf(DumpNaam());
    // The values traced: 12.25 rounds to 12.3, code 2 picks the second colour since codes count
    // from 1, and an input nKoe of 0 gives 0 - 10 = -10. CR and LF each become a blank. In the
    // text file the repeated omschr keeps both its columns.
    EXPECT_EQ(LeesBestand(Tabel(1)),
              "naaminv@omschr@nkoe@Nnorm_drijf@kleur@verschil@omschr@\r\n"
              "FARM1@a-b-c@12.3@12.3@groen@-10@Jan  Jansen@\r\n");
    EXPECT_FALSE(std::filesystem::exists(Tabel(2)));

    // Another farm-year: appended; a code outside the lookup writes an empty value.
    Boer("/data/Tweede boer.v2.tvn", "\xC3\xA9\xC3\xA9n");  // "één" in UTF-8
    scherm->VeerasNr = 3;
    // 10.4 - 10 = 0.4, which is written as "+0": rounded to nothing, but still signed.
    invoer->nKoe = 10.4f;
    Schrijf(DumpNaam());
    const auto regels = Regels(Tabel(1));
    ASSERT_EQ(regels.size(), 3u);
    // The two UTF-8 bytes of each accented letter have become the single byte E9. Only the last
    // extension is dropped from the name, so ".v2" stays.
    EXPECT_EQ(regels[2], "TWEEDE BOER.V2@\xE9\xE9n@12.3@12.3@@+0@Jan  Jansen@");
    // The empty colour still writes its separator; without it the later values would shift one
    // column to the left.
    EXPECT_EQ(Velden(regels[0]).size(), Velden(regels[2]).size());
    EXPECT_TRUE(venster.vragen.empty());
}

TEST_F(DumpFrame, OtherNamesRowIsRefusedAndFileKept) {
    Schrijf(DumpNaam());
    const std::string voor = LeesBestand(Tabel(1));
    scherm->IsVersieIntern = true;  // adds evalnr
    // Another farm name rules out the clash question, so the one message found below is about the
    // names row.
    scherm->Bestand_Naam = "Ander.tvn";
    Schrijf(DumpNaam());
    EXPECT_EQ(LeesBestand(Tabel(1)), voor);
    EXPECT_EQ(venster.Teksten(), std::vector<std::string>{"Error: dumpfile format niet gelijk"});
}

TEST_F(DumpFrame, NamesRowComparedWithCase) {
    Schrijf(DumpNaam());
    std::string t = LeesBestand(Tabel(1));
    t.replace(t.find("nkoe"), 4, "nKoe");
    // The temporary stream closes at the end of this statement, so the changed file is complete
    // before the next write reads it.
    std::ofstream(Tabel(1), std::ios::binary) << t;
    scherm->Bestand_Naam = "Ander.tvn";
    Schrijf(DumpNaam());
    EXPECT_EQ(LeesBestand(Tabel(1)), t);
    EXPECT_EQ(venster.Teksten(), std::vector<std::string>{"Error: dumpfile format niet gelijk"});
}

// The file's first line is the names row only when the row stands whole before its line end
// (LF, CR LF, a CR at the end of the file, or the end itself); a longer first line, or a CR
// followed by anything else, is another names row.
TEST_F(DumpFrame, NamesRowEndsWhereItsLineEnds) {
    Schrijf(DumpNaam());
    const std::string heel = LeesBestand(Tabel(1));
    const std::string namen = heel.substr(0, heel.find("\r\n"));
    const std::string rij = heel.substr(namen.size() + 2);
    struct Geval {
        std::string Bestand;
        bool Gelijk;
    };
    // The names row itself ends in the separator "@". The last case lacks just that character and
    // so already counts as another row.
    const Geval gevallen[] = {
        {namen + "\r\n" + rij, true}, {namen + "\n" + rij, true},        {namen, true},
        {namen + "\r", true},         {namen + "x\r\n" + rij, false}, {namen + "\rx\r\n", false},
        {namen.substr(0, namen.size() - 1), false},
    };
    for (const Geval& g : gevallen) {
        // Each case starts from its own file contents, so a row added for an earlier case cannot
        // influence it.
        std::ofstream(Tabel(1), std::ios::binary | std::ios::trunc) << g.Bestand;
        venster.vragen.clear();
        scherm->Bestand_Naam = "Ander.tvn";
        Schrijf(DumpNaam());
        const std::string na = LeesBestand(Tabel(1));
        // An accepted file has grown by the new row, while a refused one keeps its length and
        // leaves a message in the window. On failure the text from three characters before the end
        // of the names is shown, as that is where the cases differ.
        EXPECT_EQ(na.size() > g.Bestand.size(), g.Gelijk) << g.Bestand.substr(namen.size() - 3);
        EXPECT_EQ(venster.vragen.empty(), g.Gelijk) << g.Bestand.substr(namen.size() - 3);
    }
}

TEST_F(DumpFrame, ClashQuestion) {
    struct Geval {
        const char* naam;
        std::uint16_t antwoord;
        bool batch;
        TDumpVariant variant;
        bool gevraagd, toegevoegd;
    };
    // Only an explicit no or a closed question keeps the row out; no answer at all adds it. The
    // batch and library cases carry mrNo on purpose: the row is added all the same, which shows
    // that the answer was never asked for.
    const Geval gevallen[] = {
        {"ja", mrYes, false, TDumpVariant::Programma, true, true},
        {"nee", mrNo, false, TDumpVariant::Programma, true, false},
        {"gesloten", mrCancel, false, TDumpVariant::Programma, true, false},
        {"geen antwoord (log)", mrNone, false, TDumpVariant::Programma, true, true},
        {"batch", mrNo, true, TDumpVariant::Programma, false, true},
        {"bibliotheek", mrNo, false, TDumpVariant::Drelmo, false, true},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // Without the file of the previous case gone, its Farm1 rows would already raise the
        // question at the first write.
        std::filesystem::remove(Tabel(1));
        instelling = {};
        venster.vragen.clear();
        Boer("/x/Farm1.tvn", "eerste");
        Schrijf(DumpNaam());
        Boer("/x/Farm2.tvn", "tweede");
        Schrijf(DumpNaam());
        // A second row of the same farm, added by a batch: the question is still asked once.
        instelling.BatchActief = true;
        Boer("/x/Farm1.tvn", "batch");
        Schrijf(DumpNaam());
        Boer("/x/Farm1.tvn", "nogmaals");
        instelling.BatchActief = g.batch;
        instelling.Variant = g.variant;
        // Set only for the last write, as the three before it raise no question: two have new
        // names and the third runs as a batch.
        venster.antwoord = g.antwoord;
        Schrijf(DumpNaam());
        if (g.gevraagd) {
            // With mrNone the window receives a second entry besides the question; only the
            // question's text is checked.
            ASSERT_EQ(venster.vragen.size(), g.antwoord == mrNone ? 2u : 1u);
            EXPECT_EQ(venster.vragen[0].Tekst,
                      "Dumpfile: Bedrijven.dmp1 bevat al een bestand met de naam: FARM1\n"
                      "Wilt u dit bestand toch (nogmaals) exporteren naar dumpfile?");
            EXPECT_EQ(venster.vragen[0].Soort, mtConfirmation);
            EXPECT_EQ(venster.vragen[0].Knoppen, mbYesNo);
        } else {
            EXPECT_TRUE(venster.vragen.empty());
        }
        // The names row and three earlier rows make four lines; an added row makes five.
        EXPECT_EQ(Regels(Tabel(1)).size(), g.toegevoegd ? 5u : 4u);
    }
}

TEST_F(DumpFrame, ClashScanFindsNameAsWritten) {
    // "@" in the name is written as "-", and the scan looks for what was written; a row whose
    // name only begins like it is no clash.
    Boer("/x/a@b.tvn", "eerste");
    Schrijf(DumpNaam());
    Boer("/x/A-BC.tvn", "ander");
    Schrijf(DumpNaam());
    EXPECT_TRUE(venster.vragen.empty());
    Boer("/x/a@b.tvn", "nogmaals");
    venster.antwoord = mrNo;
    Schrijf(DumpNaam());
    ASSERT_EQ(venster.vragen.size(), 1u);
    // The question names the farm as written in the file, and the line end after it shows that the
    // name stops there.
    EXPECT_NE(venster.vragen[0].Tekst.find("de naam: A-B\n"), std::string::npos);
    EXPECT_EQ(Regels(Tabel(1)).size(), 3u);
}

TEST_F(DumpFrame, FileWithoutLastLineEndGetsOneFirst) {
    Schrijf(DumpNaam());
    std::string t = LeesBestand(Tabel(1));
    // Takes off the closing CR LF, as an editor might leave the file.
    t.resize(t.size() - 2);
    std::ofstream(Tabel(1), std::ios::binary) << t;
    Boer("/x/Farm2.tvn", "x");
    Schrijf(DumpNaam());
    const std::string na = LeesBestand(Tabel(1));
    // The old bytes must be unchanged and followed by the line end they lacked; otherwise the new
    // row would run on from the last one.
    EXPECT_EQ(na.substr(0, t.size() + 2), t + "\r\n");
    EXPECT_EQ(Regels(Tabel(1)).size(), 3u);
}

TEST_F(DumpFrame, FailedAppendIsCutBack) {
    Schrijf(DumpNaam());
    const std::string voor = LeesBestand(Tabel(1));
    // A file size limit a few bytes past the end makes the write stop halfway.
    rlimit oud{};
    ::getrlimit(RLIMIT_FSIZE, &oud);
    // By default this signal ends the process when a write passes the size limit. Ignored, it lets
    // the write fail with an error that the writer can handle.
    const auto signaal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit krap = oud;
    // Five bytes of room let the append begin but not finish, so there is a partial row to remove.
    // Only the soft limit is lowered, which is why the old one can be put back afterwards.
    krap.rlim_cur = voor.size() + 5;
    ::setrlimit(RLIMIT_FSIZE, &krap);
    Boer("/x/Farm2.tvn", "tweede");
    const std::string fout = Fout([&] { Schrijf(DumpNaam()); });
    ::setrlimit(RLIMIT_FSIZE, &oud);
    std::signal(SIGXFSZ, signaal);
    // Searching from position 0 only makes this a test on the beginning of the message; the
    // system's own reason after the colon is left open.
    EXPECT_EQ(fout.rfind("Kan bestand \"" + Tabel(1) + "\" niet schrijven: ", 0), 0u) << fout;
    EXPECT_EQ(LeesBestand(Tabel(1)), voor);
}

TEST_F(DumpFrame, NewTableNeverReplacesOneCreatedMeanwhile) {
    const std::string naam = (map / "x.dmp1").string();
    EXPECT_TRUE(SchrijfVeiligNieuw(naam, "eerste\r\n"));
    // The second call reports that the name is taken by returning false, not by throwing.
    EXPECT_FALSE(SchrijfVeiligNieuw(naam, "tweede\r\n"));
    EXPECT_EQ(LeesBestand(naam), "eerste\r\n");
    // Counts the entries in the folder: the table file alone, so the refused write left no
    // temporary file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(map), std::filesystem::directory_iterator()), 1);
}

TEST_F(DumpFrame, FolderInPlaceOfTableFile) {
    std::filesystem::create_directory(Tabel(1));
    const std::string fout = Fout([&] { Schrijf(DumpNaam()); });
    EXPECT_NE(fout.find("\"" + Tabel(1) + "\""), std::string::npos) << fout;
    EXPECT_TRUE(std::filesystem::is_directory(Tabel(1)));
    // The folder made by the test is the only entry, so the failed write left nothing beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(map), std::filesystem::directory_iterator()), 1);
}

// Root opens every file whatever its mode; for the length of one step this thread uses the
// file rights of an ordinary user, which also drops root's file capabilities, so a mode counts.
class TAlsGewoneGebruiker {
public:
    TAlsGewoneGebruiker() {
        // This changes only the id used for file access, and only for the calling thread. An
        // ordinary user needs no change, since file modes already apply to him.
        if (::geteuid() == 0) ::setfsuid(65534);
    }
    ~TAlsGewoneGebruiker() {
        // The effective id is still 0 here, because setfsuid leaves it alone; so the destructor
        // takes the same branch as the constructor.
        if (::geteuid() == 0) ::setfsuid(0);
    }
    // A copy would give root's file rights back as soon as it was destroyed, while the first
    // object was still in use.
    TAlsGewoneGebruiker(const TAlsGewoneGebruiker&) = delete;
    TAlsGewoneGebruiker& operator=(const TAlsGewoneGebruiker&) = delete;
};

TEST_F(DumpFrame, UnreadableTableFileIsNamedAndKept) {
    Schrijf(DumpNaam());
    const std::string voor = LeesBestand(Tabel(1));
    ::chmod(Tabel(1).c_str(), 0);
    const std::string fout = Fout([&] {
        // Lives only inside the lambda, so the rights are back, also after an exception, before
        // the mode is restored and the file is read.
        const TAlsGewoneGebruiker gewoon;
        Schrijf(DumpNaam());
    });
    ::chmod(Tabel(1).c_str(), 0644);
    EXPECT_NE(fout.find(Tabel(1)), std::string::npos) << fout;
    EXPECT_EQ(LeesBestand(Tabel(1)), voor);
}

TEST_F(DumpFrame, TablesWrittenByCalculation) {
    struct Geval {
        bool marvic, kringloop;
        int tabellen;
    };
    // Table 1 is written in each case, the Marvic calculation adds table 2, and the full-cycle
    // calculation gives all six.
    for (const Geval g : {Geval{false, false, 1}, Geval{true, false, 2}, Geval{false, true, 6}}) {
        // Emptying the folder keeps tables of the previous case from being counted in this one.
        std::filesystem::remove_all(map);
        std::filesystem::create_directories(map);
        invoer->jnRekenMarvic = g.marvic;
        invoer->jnRekenKringloop = g.kringloop;
        Schrijf(DumpNaam());
        for (int i = 1; i <= 6; ++i) EXPECT_EQ(std::filesystem::exists(Tabel(i)), i <= g.tabellen) << i;
    }
}

TEST_F(DumpFrame, DocumentTarget) {
    xml::Document doc;
    const xml::RuweKnoop plan = doc.MaakWortel("PLAN");
    instelling.Programma = prog_vum;
    scherm->HistorieNr = 1;
    Boer("/x/Farm1.tvn", "a@b|c");
    scherm->Veehouder = "Piet";
    Schrijf("", nullptr, plan);
    // One pass, no file; a name written twice leaves one element with the later value.
    EXPECT_TRUE(std::filesystem::is_empty(map));
    // The number in the tag follows HistorieNr, set to 1 above.
    const xml::Element dmp(xml::Element(xml::Element(plan).Kind("DUMPFILES_JAAR1")).Kind("Dmp1"));
    EXPECT_EQ(dmp.LeesTekst("naaminv"), "FARM1");
    EXPECT_EQ(dmp.LeesTekst("omschr"), "Piet");
    EXPECT_EQ(dmp.LeesTekst("Nnorm_drijf"), "12.3");

    // With a text target too, the document gets the value as written to the file.
    scherm->Veehouder = "a@b|c";
    Schrijf(DumpNaam(), nullptr, plan);
    // The element fetched before this second write still serves: its value is set again in place
    // instead of a new Dmp1 being put beside it.
    EXPECT_EQ(dmp.LeesTekst("omschr"), "a-b-c");
    EXPECT_TRUE(std::filesystem::exists(Tabel(1)));
    EXPECT_TRUE(meldingen.empty());
    EXPECT_TRUE(venster.vragen.empty());
}

TEST_F(DumpFrame, DocumentFamilyMessagesOncePerTable) {
    invoer->jnRekenKringloop = true;
    {
        xml::Document doc;
        const xml::RuweKnoop plan = doc.MaakWortel("PLAN");
        instelling.Programma = prog_zuz;
        Schrijf("", plan);
        // This family takes tables 1 and 2 only. Tables 3 to 6 have several columns each, yet give
        // one message per table.
        EXPECT_EQ(venster.Teksten(), (std::vector<std::string>{"Error Proc. WRITEDMP: onbekende dmpnr: 3",
                                                               "Error Proc. WRITEDMP: onbekende dmpnr: 4",
                                                               "Error Proc. WRITEDMP: onbekende dmpnr: 5",
                                                               "Error Proc. WRITEDMP: onbekende dmpnr: 6"}));
        const xml::Element files(xml::Element(plan).Kind("DUMPFILES"));
        EXPECT_EQ(xml::Element(files.Kind("Dmp2")).LeesTekst("naaminv"), "FARM1");
    }
    venster.vragen.clear();
    // Back to table 1 alone, so that an unknown year number can give no more than one message.
    invoer->jnRekenKringloop = false;
    xml::Document doc;
    const xml::RuweKnoop plan = doc.MaakWortel("PLAN");
    instelling.Programma = prog_vum;
    scherm->HistorieNr = 3;
    Schrijf("", nullptr, plan);
    EXPECT_EQ(venster.Teksten(), std::vector<std::string>{"Error Proc. WRITEDMP: onbekende DUMPFILE: 3"});
    // The refused year leaves the plan without an empty DUMPFILES element.
    EXPECT_EQ(doc.Tekst(false).find("DUMPFILES"), std::string::npos);
}

TEST_F(DumpFrame, DocumentBranchOfEachBuild) {
    struct Geval {
        const char* naam;
        TDumpVariant variant;
        TProgramma programma;
        bool kringloop;
        int optie;
        const char* verwacht;  // the family that gets Dmp1, "" for none
    };
    // For the programme itself the family follows from Programma. The other variants go their own
    // way: Drelmo writes only with the full cycle or option 1, Saltek only without the full cycle,
    // and Fenrow not even with both set.
    const Geval gevallen[] = {
        {"ZUZ", TDumpVariant::Programma, prog_zuz, false, 0, "zuz"},
        {"Marvic", TDumpVariant::Programma, prog_qf, false, 0, "qf"},
        {"ontwikkeling", TDumpVariant::Programma, prog_ontw, false, 0, ""},
        {"Drelmo zonder kringloop", TDumpVariant::Drelmo, prog_zuz, false, 0, ""},
        {"Drelmo kringloop", TDumpVariant::Drelmo, prog_zuz, true, 0, "vum"},
        {"Drelmo optie 1", TDumpVariant::Drelmo, prog_zuz, false, 1, "vum"},
        {"Saltek", TDumpVariant::Saltek, prog_vum, false, 0, "zuz"},
        {"Saltek kringloop", TDumpVariant::Saltek, prog_vum, true, 0, ""},
        {"Fenrow", TDumpVariant::Fenrow, prog_vum, true, 1, ""},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        xml::Document zuz, vum, qf;
        instelling.Variant = g.variant;
        instelling.Programma = g.programma;
        scherm->IsBestKringloop = g.kringloop;
        scherm->OptieNr = g.optie;
        // All three nodes are offered each time, so the choice lies with the writer and not with
        // which argument is null.
        Schrijf("", zuz.MaakWortel("PLAN"), vum.MaakWortel("PLAN"), qf.MaakWortel("PLAN"));
        const std::string v = g.verwacht;
        EXPECT_EQ(zuz.Tekst(false).find("<Dmp1>") != std::string::npos, v == "zuz");
        // Without layout the tags touch, so container and table can be sought as one text. Only
        // this family carries the year in its container's tag, here 0.
        EXPECT_EQ(vum.Tekst(false).find("<DUMPFILES_JAAR0><Dmp1>") != std::string::npos, v == "vum");
        EXPECT_EQ(qf.Tekst(false).find("<DUMPFILES><Dmp1>") != std::string::npos, v == "qf");
    }
}

TEST_F(DumpFrame, ListTarget) {
    // An entry already present has to stay in front: the writer adds to the list and does not
    // clear it.
    std::vector<std::string> lijst{"bestaand=1"};
    Boer("/x/Farm1.tvn", "Hoog@Laag");
    Schrijf("", nullptr, nullptr, nullptr, &lijst);
    // Names go into the list in lower case, so Nnorm_drijf becomes nnorm_drijf. A repeated name
    // gives two entries here, unlike in a document.
    EXPECT_EQ(lijst, (std::vector<std::string>{"bestaand=1", "naaminv=FARM1", "omschr=Hoog-Laag", "nkoe=0.0",
                                               "nnorm_drijf=12.3", "kleur=", "verschil=-10", "omschr="}));

    // A full-cycle run lists all six tables, each followed by the nine check entries.
    invoer->jnRekenKringloop = true;
    invoer->nKoe = 4;
    // One cow of four gives the 25.000 expected for vervperc below.
    invoer->nKoeAfvLev = 1;
    lijst.clear();
    Schrijf("", nullptr, nullptr, nullptr, &lijst);
    // Seven entries come from the columns, counting naaminv and both omschr but not the internal
    // evalnr; with nine checks that makes 16 per table and 96 in all.
    ASSERT_EQ(lijst.size(), 6u * (7 + 9));
    EXPECT_EQ(std::vector<std::string>(lijst.begin() + 7, lijst.begin() + 16),
              (std::vector<std::string>{"verh_vet_eiwit=0.000", "vervperc=25.000", "kalvercheck=0.00",
                                        "omvrdbegin_ton=0", "omvrdeind_ton=0", "pceigen_n_check=1",
                                        "pceigen_p_check=1", "pceigen_vem_check=1", "nvastleg_ovg_mlk=0.00"}));

    // A text or document target leaves the list alone.
    lijst.clear();
    Schrijf(DumpNaam(), nullptr, nullptr, nullptr, &lijst);
    EXPECT_TRUE(lijst.empty());
}

// The texts made for the screening's list are the document's: made once per farm-year, the
// screening's count made anew, and never taken for another farm-year or under other settings.
TEST_F(DumpFrame, TextsMadeOnceForListAndDocument) {
    // LeestScreening marks the column whose value depends on the screening's result. Its text
    // cannot be kept from before the screening, while the other two can.
    static const TDumpKolommen kolommen = [] {
        TKolomBouwer b;
        b.S("omschr", "Omschrijving", Tekst())
            .F("screening", Tekst(),
               [](const TDumpBron& d) { return TDumpWaarde{0, std::to_string(d.Uitvoer.UitslagScreening)}; })
            .LeestScreening()
            .S("nkoe", "nKoe", P("0.0"));
        return b.Klaar();
    }();
    const std::array<TDumpTabel, 1> tabellen{{{1, &kolommen}}};
    auto document = [&](const TSchermInvoer& s, const TDumpInstelling& inst) {
        xml::Document doc;
        SchrijfDumpTabellen(tabellen, "", nullptr, doc.MaakWortel("PLAN"), nullptr, nullptr, "Tolvane 1.0", s, *invoer,
                            *uitvoer, &meldingen, inst);
        return doc.Tekst(false);
    };
    Boer("/x/Farm1.tvn", "eerst");
    instelling.Programma = prog_vum;
    TDumpTeksten teksten;
    const TLijstNamen namen{"nkoe", "screening"};
    TDumpInstelling lijstInstelling = instelling;
    lijstInstelling.Teksten = &teksten;
    // Limits what enters the list, not what is kept: omschr is absent from the list below, yet the
    // texts count as complete. The entries follow the order of the columns, not that of these
    // names.
    lijstInstelling.LijstNamen = &namen;
    std::vector<std::string> lijst;
    SchrijfDumpTabellen(tabellen, "", nullptr, nullptr, nullptr, &lijst, "Tolvane 1.0", *scherm, *invoer, *uitvoer,
                        &meldingen, lijstInstelling);
    EXPECT_EQ(lijst, (std::vector<std::string>{"screening=0", "nkoe=0.0"}));
    ASSERT_TRUE(teksten.Compleet);

    // The screening sets its count; the document is the one written without the kept texts.
    uitvoer->UitslagScreening = 2;
    // Same settings as the reference document apart from the kept texts, so a difference between
    // the two can only come from their use.
    TDumpInstelling metTeksten = instelling;
    metTeksten.Teksten = &teksten;
    const std::string zonder = document(*scherm, instelling);
    // Guards the comparison that follows: the reference must really hold the new count, 2 instead
    // of the 0 listed earlier.
    EXPECT_NE(zonder.find("<omschr>eerst</omschr><screening>2</screening>"), std::string::npos) << zonder;
    EXPECT_EQ(document(*scherm, metTeksten), zonder);

    // Another farm-year, or other settings, make their own texts.
    TSchermInvoer ander = *scherm;
    ander.Omschrijving = "ander";
    // The kept texts still say "eerst", so finding "ander" proves they were passed over for this
    // farm-year.
    EXPECT_NE(document(ander, metTeksten).find("<omschr>ander</omschr>"), std::string::npos);
    metTeksten.HeeftFactorSets = true;
    // Changed together with the setting, because otherwise reused and newly made texts would look
    // the same.
    scherm->Omschrijving = "later";
    EXPECT_NE(document(*scherm, metTeksten).find("<omschr>later</omschr>"), std::string::npos);
}

// The document written from texts kept for it, in writing order into a light tree (the main job's
// way), holds what the general writer makes of each value: separators and line ends replaced,
// what printing escapes escaped, what XML cannot hold replaced, a repeated name set again.
TEST_F(DumpFrame, KeptTextsInLightTreeAsWritten) {
    static const TDumpKolommen herhaald = [] {
        TKolomBouwer b;
        b.S("omschr", "Omschrijving", Tekst()).S("nkoe", "nKoe", P("0.0")).S("omschr", "Veehouder", Tekst());
        return b.Klaar();
    }();
    static const TDumpKolommen uniek = [] {
        TKolomBouwer b;
        b.S("veehouder", "Veehouder", Tekst()).S("omschr", "Omschrijving", Tekst());
        return b.Klaar();
    }();
    // Each table also carries what was worked out about its names: whether they are unique and,
    // for repeated ones, which column comes first. The two tables cover both situations.
    const std::array<TDumpTabel, 2> tabellen{{{1, &herhaald, NamenUniek(herhaald), EerstenVanNamen(herhaald)},
                                              {2, &uniek, NamenUniek(uniek), EerstenVanNamen(uniek)}}};
    ASSERT_FALSE(tabellen[0].EersteVanNaam.empty());
    ASSERT_TRUE(tabellen[1].NamenUniek);
    instelling.Programma = prog_vum;
    // Makes the writer go on to table 2, whose names are unique.
    invoer->jnRekenMarvic = true;
    // The plan of a document the main job streams, written with or without the kept texts.
    auto document = [&](const TDumpInstelling& inst) {
        xml::Document doc;
        std::string tekst;
        {
            // The stream hands over its text in pieces, which are joined here. The inner block
            // closes it before the joined text is returned.
            xml::DocumentStroom stroom(doc, "PLAN", [&](std::string_view t) { tekst += t; });
            const xml::RuweKnoop plan = xml::zrout::GetZR_Output(doc).PLAN().Add().Knoop();
            SchrijfDumpTabellen(tabellen, "", nullptr, plan, nullptr, nullptr, "Tolvane 1.0", *scherm, *invoer,
                                *uitvoer, &meldingen, inst);
            stroom.Sluit();
        }
        return tekst;
    };
    // CR and LF become a blank each while a tab stays. The byte FF is not valid UTF-8 and turns
    // into the replacement character EF BF BD; control character 01 becomes a blank.
    const struct {
        const char* omschrijving;
        const char* veehouder;
        const char* verwacht;  // the document's text of the second table's omschr
    } gevallen[] = {
        {"eerst", "Piet", "<omschr>eerst</omschr>"},
        {"a@b|c", "Piet", "<omschr>a-b-c</omschr>"},
        {"regel\r\neinde\tjuist", "Piet", "<omschr>regel  einde\tjuist</omschr>"},
        {"x & <y>", "Piet", "<omschr>x &amp; &lt;y&gt;</omschr>"},
        {"Zeeuwse kl\xC3\xABi", "Piet", "<omschr>Zeeuwse kl\xC3\xABi</omschr>"},
        {"fout\xFF", "Piet", "<omschr>fout\xEF\xBF\xBD</omschr>"},
        {"stuur\x01teken", "Jan & Piet", "<omschr>stuur teken</omschr>"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.omschrijving);
        scherm->Omschrijving = g.omschrijving;
        scherm->Veehouder = g.veehouder;
        TDumpTeksten teksten;
        TDumpInstelling lijstInstelling = instelling;
        lijstInstelling.Teksten = &teksten;
        std::vector<std::string> lijst;
        // This run is here for the texts it keeps on the way; the list itself is not looked at.
        SchrijfDumpTabellen(tabellen, "", nullptr, nullptr, nullptr, &lijst, "Tolvane 1.0", *scherm, *invoer, *uitvoer,
                            &meldingen, lijstInstelling);
        ASSERT_TRUE(teksten.Compleet);
        TDumpInstelling metTeksten = instelling;
        // The list run fills Teksten, whereas the document run receives the finished texts through
        // GemaakteTeksten.
        metTeksten.GemaakteTeksten = &teksten;
        // The reference is made by the general writer without kept texts, so the check below
        // compares two separate ways to the same document.
        const std::string zonder = document(instelling);
        EXPECT_EQ(document(metTeksten), zonder);
        EXPECT_NE(zonder.find(g.verwacht), std::string::npos) << zonder;
        // The repeated name holds the later column's value, once.
        const std::string dmp1 = zonder.substr(zonder.find("<Dmp1>"), zonder.find("</Dmp1>") - zonder.find("<Dmp1>"));
        // First and last occurrence being the same place means there is one element; the next
        // check makes sure it is there at all.
        EXPECT_EQ(dmp1.find("<omschr>"), dmp1.rfind("<omschr>")) << dmp1;
        EXPECT_NE(dmp1.find(std::string("<omschr>") + (std::string_view(g.veehouder).find('&') == std::string_view::npos
                                                            ? g.veehouder
                                                            : "Jan &amp; Piet")),
                  std::string::npos)
            << dmp1;
    }
}

TEST(DumpFormat, TekenGetal) {
    // The sign is that of the unrounded value: -0.4 gives "-0", and only a true zero goes without
    // a sign.
    const std::pair<long double, const char*> gevallen[] = {{0, "0"}, {-0.4L, "-0"}, {12.6L, "+13"}, {2.6L, "+3"},
                                                            {-20, "-20"}};
    for (const auto& [getal, tekst] : gevallen) EXPECT_EQ(FormatTekenGetal(getal), tekst) << (double)getal;
}

TEST(DumpFormat, NamesOfFiles) {
    EXPECT_EQ(NaamInvoer("C:\\data\\boer.tvn"), "BOER");
    // The dot in the folder name does not count, and of the two in the file name only the last
    // starts the extension.
    EXPECT_EQ(NaamInvoer("/a/b.c/Kees.v2.tvn"), "KEES.V2");
    EXPECT_EQ(NaamInvoer("zonder"), "ZONDER");
    // Capitals are made per letter and not per byte: C3 A9 becomes C3 89.
    EXPECT_EQ(NaamInvoer("map/\xC3\xA9\xC3\xA9n.tvn"), "\xC3\x89\xC3\x89N");
    EXPECT_EQ(DumpTabelBestand("/m/Bedrijven.xml", 1), "/m/Bedrijven.dmp1");
    // A name without an extension gets one added; the dot in the folder must not be taken for its
    // start.
    EXPECT_EQ(DumpTabelBestand("/m.d/Bedrijven", 6), "/m.d/Bedrijven.dmp6");
}

TEST(DumpFormat, PathsOfColumns) {
    EXPECT_EQ(ZoekVeldPad(VeldTabel<TSchermInvoer>(), "WeidKa_B.Dgn").Rij->Soort, TVeldSoort::Single);
    const auto s = std::make_unique<TSchermInvoer>();
    // Plek is the distance in bytes from the start of the structure, so the expected value is
    // taken from the addresses within a real object.
    EXPECT_EQ(ZoekVeldPad(VeldTabel<TSchermInvoer>(), "OvGraas[17].nDieren").Plek,
              static_cast<std::size_t>(reinterpret_cast<const char*>(&s->OvGraas[17].nDieren) -
                                       reinterpret_cast<const char*>(s.get())));
    // Among the refused paths are an index past the last element, a structure without a member and
    // a member of a plain number. The message repeats the whole path, so the faulty column can be
    // found.
    for (const char* pad : {"Bestaatniet", "OvGraas[18].nDieren", "WeidKa_B", "UbnNummer", "nKoe.x"})
        EXPECT_EQ(Fout([&] { ZoekVeldPad(VeldTabel<TSchermInvoer>(), pad); }),
                  std::string("Dumpkolom: onbekend veld \"") + pad + "\"");
}

}  // namespace
}  // namespace tolvane::test

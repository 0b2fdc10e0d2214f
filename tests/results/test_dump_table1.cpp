// Dump table 1 over the editions and flags that change its columns, its kept names rows and
// the values whose rules are more than a member read.

#include <gtest/gtest.h>

#include <map>

#include "dump_fixture.h"
#include "model/encoding.h"
#include "shipped_norms.h"
#include "xml/document.h"

namespace tolvane::test {
namespace {

// Runs the dump writer on a small set of inputs and checks table 1 as text: number of columns,
// spelling and order of the names, and formatted values. A test sets members of scherm, invoer and
// uitvoer, then calls Rijen, which writes the file anew and reads it back; Waarden pairs its two
// rows into a map. The last test leaves the file out and has the same values written to an XML
// document and to a list of name=value lines.
class DumpTabel1 : public DumpMap {
protected:
    TMeldingen meldingen;
    TDumpInstelling instelling;
    void SetUp() override {
        DumpMap::SetUp();
        invoer->ObjNorm = &GeleverdeNormen();
        scherm->Jaartal = 2025;
    }
    // The names row and the values row of a fresh table 1.
    std::pair<std::string, std::string> Rijen() {
        // Any earlier table goes first, so the two lines read below can only come from this call.
        // Tests call this repeatedly with changed settings.
        std::filesystem::remove(Tabel(1));
        SchrijfDumpfile(DumpNaam(), nullptr, nullptr, nullptr, nullptr, "Tolvane 1.0", *scherm, *invoer, *uitvoer,
                        &meldingen, instelling);
        const auto regels = Regels(Tabel(1));
        EXPECT_EQ(regels.size(), 2u);
        return {regels.at(0), regels.at(1)};
    }
    std::map<std::string, std::string> Waarden() {
        const auto [namen, waarden] = Rijen();
        std::map<std::string, std::string> m;
        const auto n = Velden(namen), w = Velden(waarden);
        // Names and values are paired by position, so both rows must be equally long, which
        // ColumnsPerEdition checks. emplace leaves an existing key alone, so for excrbr_ovg_N the
        // map holds the first column.
        for (std::size_t i = 0; i < n.size(); ++i) m.emplace(n[i], w[i]);  // the first of a repeated name
        return m;
    }
};

TEST_F(DumpTabel1, ColumnsPerEdition) {
    struct Geval {
        const char* naam;
        TRelease release;
        bool zuzJv, intern;
        TDumpVariant variant;
        std::size_t kolommen;
    };
    // The effects add up: jongvee takes 8 columns from the 470 and intern adds 3, so vum_intern
    // with both flags has 506 + 3 - 8 = 501. The Drelmo variant has one intern column fewer than
    // Programma.
    const Geval gevallen[] = {
        {"basis", vum_extern, false, false, TDumpVariant::Programma, 470},
        {"jongvee", vum_extern, true, false, TDumpVariant::Programma, 462},
        {"intern", vum_extern, false, true, TDumpVariant::Programma, 473},
        {"intern in een bibliotheek", vum_extern, false, true, TDumpVariant::Drelmo, 472},
        {"vum_plus", vum_plus, false, false, TDumpVariant::Programma, 488},
        {"vum_intern", vum_intern, false, false, TDumpVariant::Programma, 506},
        {"vum_intern, intern, jongvee", vum_intern, true, true, TDumpVariant::Programma, 501},
        {"zuz_melkvee", zuz_melkvee, false, false, TDumpVariant::Programma, 470},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // Each pass sets all four settings, because the objects live on between cases and a flag
        // left from the previous one would change the count.
        invoer->Release = g.release;
        scherm->IsVersieZuzJv = g.zuzJv;
        scherm->IsVersieIntern = g.intern;
        instelling.Variant = g.variant;
        const auto [namen, waarden] = Rijen();
        const auto n = Velden(namen);
        EXPECT_EQ(n.size(), g.kolommen);
        EXPECT_EQ(Velden(waarden).size(), g.kolommen);
        // Only excrbr_ovg_N stands twice.
        std::map<std::string, int> aantal;
        for (const auto& naam : n) ++aantal[naam];
        for (const auto& [naam, keer] : aantal) EXPECT_EQ(keer, naam == "excrbr_ovg_N" ? 2 : 1) << naam;
    }
    EXPECT_TRUE(venster.vragen.empty());
}

TEST_F(DumpTabel1, NamesRowsAsKept) {
    struct Geval {
        const char* bestand;
        TRelease release;
        bool intern;
    };
    for (const Geval g : {Geval{"dmp1_base.names", vum_extern, false}, Geval{"dmp1_vum_intern.names", vum_intern, true}}) {
        SCOPED_TRACE(g.bestand);
        invoer->Release = g.release;
        scherm->IsVersieIntern = g.intern;
        Rijen();
        const std::string bytes = LeesBestand(Tabel(1));
        // The names row is compared with its CRLF included. Without a CRLF, npos + 2 wraps round
        // to 1 and a single byte is left to compare.
        const std::string namen = bytes.substr(0, bytes.find("\r\n") + 2);
        const std::string kept = LeesBestand(std::string(TOLVANE_GOLDEN) + "/" + g.bestand);
        if (namen != kept) {
            // The new row beside the test program, to compare and to keep after an intended change.
            std::ofstream(std::string(g.bestand) + ".nieuw", std::ios::binary) << namen;
            ADD_FAILURE() << "names row differs from " << g.bestand << "; the new one is " << g.bestand << ".nieuw";
        }
    }
}

TEST_F(DumpTabel1, ValuesWithRules) {
    scherm->UbnNummer[1] = "";
    // Number 3 is left unset. The first number is written as it is and each later one that is
    // filled gets a dash in front, so an empty first gives "-22-44" and number 1 alone gives "11".
    scherm->UbnNummer[2] = "22";
    scherm->UbnNummer[4] = "44";
    scherm->TypeBedrijfNr = 2;
    scherm->VeerasNr = 7;  // outside the breed list
    scherm->OvGraas[17].nDieren = 3.25f;
    invoer->VoorraadBeginGk.Hoev = 100;
    invoer->VoorraadEindGk.Hoev = 80;
    invoer->VoorraadBeginSm.Hoev = 10;
    invoer->VoorraadEindSm.Hoev = 10;
    invoer->VoorraadEindNt.Hoev = 5.4f;
    invoer->VoorraadEindGk.VEM = 900;
    invoer->VoorraadEindGk.RE = 160;
    invoer->nKoe = 0;
    uitvoer->Voeding_Opname_Vg[1] = 5000;
    uitvoer->ExcretieBrutoOvg_Min[1] = "111";
    uitvoer->ExcretieZuzBruto_Ovg[1] = "222";
    scherm->WeidKa_B.Vgn = 1.25f;
    scherm->WeidMk_B.Vgn = 1.25f;

    auto w = Waarden();
    EXPECT_EQ(w["screening"], "nvt");
    EXPECT_EQ(w["ubn_nummer"], "-22-44");
    EXPECT_EQ(w["typebedr"], "Jongvee-opfokbedrijf");
    EXPECT_EQ(w["ras"], "");
    EXPECT_EQ(w["buffel992"], "3.3");
    EXPECT_EQ(w["rund104"], "0.0");
    // A change in stock is end minus begin with an explicit plus sign: 80 - 100 gives "-20", 10 -
    // 10 gives a bare "0", and 5.4 over nothing gives "+5".
    EXPECT_EQ(w["gk_mut_hoev"], "-20");
    EXPECT_EQ(w["sm_mut_hoev"], "0");
    EXPECT_EQ(w["ov_mut_hoev"], "+5");
    // VEM divided by RE: 900 / 160 = 5.625, written with one decimal. A zero divisor gives "0", as
    // the next two checks show.
    EXPECT_EQ(w["gk_ev_vem2_re"], "5.6");
    EXPECT_EQ(w["gk_ev_vem2_p"], "0");  // no P content
    EXPECT_EQ(w["vgpermk"], "0");       // no cows
    EXPECT_EQ(w["excrbr_ovg_N"], "111");
    // Both grazing values are 1.25, but this column has no decimals. The column vgnweidkab, which
    // replaces it under IsVersieZuzJv below, has one and gives "1.3".
    EXPECT_EQ(w["vgnweidb"], "1");
    // count tests for the column itself; operator[] would add the missing name with an empty text.
    EXPECT_EQ(w.count("evalnr"), 0u);
    EXPECT_EQ(w.count("excr_forfmlk1"), 0u);
    EXPECT_EQ(w.count("dgnweidkab"), 0u);
    // The expected text comes from the same norms object the dump uses, so a changed norm does not
    // break this check.
    EXPECT_EQ(w["Nnorm_drijf"], FormatFloat("0.0", GeleverdeNormen().Zoek_Excretie_Drijf_N(2025, 0, 0)));

    // Without the excr_forf columns excr_spec1 follows basis_gk_ras directly.
    const auto namen = Velden(Rijen().first);
    const auto p = std::find(namen.begin(), namen.end(), "basis_gk_ras");
    ASSERT_NE(p, namen.end());
    EXPECT_EQ(*(p + 1), "excr_spec1");

    scherm->ScreeningAan = true;
    scherm->IsVersieZuzJv = true;
    scherm->UbnNummer[2] = scherm->UbnNummer[4] = "";
    scherm->UbnNummer[1] = "11";
    w = Waarden();
    EXPECT_EQ(w["screening"], "0");
    EXPECT_EQ(w["ubn_nummer"], "11");
    EXPECT_EQ(w["vgnweidkab"], "1.3");
    EXPECT_EQ(w.count("vgnweidb"), 0u);
    EXPECT_EQ(w.count("dgnweidpi"), 0u);
}

TEST_F(DumpTabel1, RepeatedNameInDocumentAndList) {
    uitvoer->ExcretieBrutoOvg_Min[1] = "111";
    uitvoer->ExcretieZuzBruto_Ovg[1] = "222";
    xml::Document doc;
    const xml::RuweKnoop plan = doc.MaakWortel("PLAN");
    instelling.Programma = prog_zuz;
    SchrijfDumpfile("", plan, nullptr, nullptr, nullptr, "v", *scherm, *invoer, *uitvoer, &meldingen, instelling);
    const xml::Element dmp(xml::Element(xml::Element(plan).Kind("DUMPFILES")).Kind("Dmp1"));
    EXPECT_EQ(dmp.LeesTekst("excrbr_ovg_N"), "222");
    // The element holding 222 is also the last one opened under this name, so the second column
    // replaced the text instead of adding an element.
    EXPECT_EQ(doc.Tekst(false).find("<excrbr_ovg_N>222</excrbr_ovg_N>"), doc.Tekst(false).rfind("<excrbr_ovg_N>"));

    std::vector<std::string> lijst;
    SchrijfDumpfile("", nullptr, nullptr, nullptr, &lijst, "v", *scherm, *invoer, *uitvoer, &meldingen, instelling);
    std::vector<std::string> ovg;
    for (const auto& r : lijst)
        if (r.starts_with("excrbr_ovg_n=")) ovg.push_back(r);
    // The list, unlike the document, keeps both columns in writing order. Its names are in lower
    // case.
    EXPECT_EQ(ovg, (std::vector<std::string>{"excrbr_ovg_n=111", "excrbr_ovg_n=222"}));
    EXPECT_NE(std::find(lijst.begin(), lijst.end(),
                        "nnorm_drijf=" + FormatFloat("0.0", GeleverdeNormen().Zoek_Excretie_Drijf_N(2025, 0, 0))),
              lijst.end());
}

}  // namespace
}  // namespace tolvane::test

// The import routine: family and version recognition, dispatch to the reader of the range,
// the messages of unknown families and versions, and the wrapping of a reader's failure.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/error.h"
#include "model/numbers.h"
#include "model/process_state.h"
#include "xml/import.h"
#include "xml/zr013_input.h"

using namespace tolvane;

namespace {

xml::Document LaadImport(const std::string& tekst) {
    xml::Document d;
    d.LaadTekst(tekst);
    return d;
}

TEST(Import, HerkenningVanFamilieSchemaEnPlannaam) {
    struct Geval {
        const char* wat;
        std::string tekst;
        TXmlHerkenning verwacht;
    };
    const Geval gevallen[] = {
        {"Ombrisk",
         "<ZR013_Input><ZRALG><schema>1300</schema></ZRALG><PLAN><ALGEMEEN><plannaam> Boer A\t</plannaam>"
         "</ALGEMEEN></PLAN><PLAN><ALGEMEEN><plannaam>B</plannaam></ALGEMEEN></PLAN></ZR013_Input>",
         {xml_zr, 1300, "Boer A", ""}},
        {"ZUZ", "<ZUZ013_Input><ZUZALG><schema>1301</schema></ZUZALG></ZUZ013_Input>", {xml_zuz, 1301, "", ""}},
        {"ZRALG and QFALG", "<R><ZRALG><schema>1300</schema></ZRALG><QFALG/></R>", {xml_qf, 1300, "", ""}},
        {"ZUZALG and ZRALG", "<R><ZRALG><schema>1200</schema></ZRALG><ZUZALG/></R>", {xml_zr, 1200, "", ""}},
        {"header in lower case", "<R><zralg><schema>1250</schema></zralg></R>", {xml_zr, 1250, "", ""}},
        {"header with attribute", "<R><ZRALG a=\"1\"><schema>1300</schema></ZRALG></R>", {xml_nn, 1300, "", "", "ZRALG", "a", "1"}},
        {"header with prefix", "<R><p:ZRALG><schema>1300</schema></p:ZRALG></R>", {xml_nn, 1300, "", ""}},
        {"Schema with capital", "<R><ZRALG><Schema>1300</Schema></ZRALG></R>", {xml_zr, 0, "", ""}},
        {"schema with a letter", "<R><ZRALG><schema>13a0</schema></ZRALG></R>", {xml_zr, 0, "", ""}},
        {"empty schema", "<R><ZRALG><schema/></ZRALG></R>", {xml_zr, 0, "", ""}},
        {"first schema counts", "<R><ZRALG><schema> 1100 </schema><schema>1300</schema></ZRALG></R>",
         {xml_zr, 1100, "", ""}},
        {"plan name unescaped", "<R><ZRALG/><plannaam>A &amp; B</plannaam></R>", {xml_zr, 0, "A & B", ""}},
        {"no header", "<R><schema>1300</schema></R>", {xml_nn, 1300, "", ""}},
        // A root that names a family and holds its header decides it; a header of another family is
        // named, as written.
        {"navigator header in a farm document",
         "<ZR013_Input><ZRALG><schema>1300</schema></ZRALG><PLAN><qfalg/></PLAN></ZR013_Input>",
         {xml_zr, 1300, "", "qfalg"}},
        {"farm header in a ZUZ document", "<ZUZ013_Input><ZUZALG><schema>1300</schema></ZUZALG><ZRALG/></ZUZ013_Input>",
         {xml_zuz, 1300, "", "ZRALG"}},
        {"farm header in a navigator document",
         "<QF013_Input><QFALG><schema>1300</schema></QFALG><ZRALG/></QF013_Input>", {xml_qf, 1300, "", "ZRALG"}},
        // Without its own header the root decides nothing: a farm root with a ZUZ header is a ZUZ
        // document, for the caller to say it is one.
        {"farm root with a ZUZ header", "<ZR013_Input><ZUZALG><schema>1300</schema></ZUZALG></ZR013_Input>",
         {xml_zuz, 1300, "", ""}},
    };
    for (const auto& g : gevallen) {
        xml::Document d = LaadImport(g.tekst);
        EXPECT_EQ(HerkenXML(d), g.verwacht) << g.wat;
    }
}

// Test readers: each notes its name; the last one fails after appending a plan.
std::vector<std::string> gGelezen;
std::string gDocumentTekst;  // the document as the last reader saw it

void Lees(const char* naam, const TLeesOpdracht& o) {
    gGelezen.push_back(naam);
    gDocumentTekst = o.Doc.Tekst(false);
    auto p = std::make_unique<TPlan>();
    p->PlanNaam = naam;
    o.Plans.push_back(std::move(p));
}

constexpr TXmlLezerRegel kTestLezers[] = {
    {xml_zuz, 1200, 1399, [](const TLeesOpdracht& o) { Lees("ZUZ", o); }},
    {xml_zr, 1100, 1199, [](const TLeesOpdracht& o) { Lees("ZR011", o); }},
    {xml_zr, 1200, 1299, [](const TLeesOpdracht& o) { Lees("ZR012", o); }},
    {xml_zr, 1300, 1399, [](const TLeesOpdracht& o) { Lees("ZR013", o); }},
    {xml_qf, 1300, 1399,
     [](const TLeesOpdracht& o) {
         Lees("QF013", o);
         throw EFout("Uitlezen XML: Probleem bij bedrijf X: \nFout in VRDEIND: kapot");
     }},
    {xml_qf, 1200, 1299,
     [](const TLeesOpdracht& o) {
         gGelezen.push_back("QF012");
         xml::zr013::GetZR013_Input(o.Doc);  // a root of another version fails in the binding
     }},
};

class ImportTest : public ::testing::Test {
protected:
    void SetUp() override {
        gGelezen.clear();
        ZetModus(modus_bibliotheek);  // messages only go to the list
    }
    void TearDown() override { ZetModus(modus_interactief); }

    // The reader called (or "-") and the messages, for one document.
    std::pair<std::string, TMeldingen> Lees(const std::string& tekst,
                                            std::optional<TxmlType> alleen = std::nullopt) {
        xml::Document d = LaadImport(tekst);
        TPlanLijst plannen;
        TMeldingen meldingen;
        UitlezenXMLMet(kTestLezers, true, plannen, d, nullptr, nullptr, &meldingen, alleen);
        EXPECT_EQ(plannen.size(), gGelezen.size());
        std::string lezer = gGelezen.empty() ? "-" : gGelezen.back();
        gGelezen.clear();
        return {lezer, meldingen};
    }
};

std::string Doc(const char* kop, const char* schema, const char* plannaam = "Boer A") {
    return std::string("<R><") + kop + "><schema>" + schema + "</schema></" + kop + "><PLAN><ALGEMEEN><plannaam>" +
           plannaam + "</plannaam></ALGEMEEN></PLAN></R>";
}

const std::string kZrSlot = "\nAlleen xml-bestanden met een ZR-schemanummer van 1100-1399 kunnen worden ingelezen.";

TEST_F(ImportTest, DoorgaveAanDeLezerVanFamilieEnVersie) {
    struct Geval {
        std::string tekst;
        const char* lezer;
        std::vector<std::string> meldingen;
    };
    const Geval gevallen[] = {
        {Doc("ZRALG", "1300"), "ZR013", {}},
        {Doc("ZRALG", "1399"), "ZR013", {}},
        {Doc("ZRALG", "1299"), "ZR012", {}},
        {Doc("ZRALG", "1100"), "ZR011", {}},
        {Doc("ZUZALG", "1250"), "ZUZ", {}},
        {Doc("zralg", "1300"), "ZR013", {}},
        {Doc("ZRALG", "1400"), "-", {"Boer A: Onbekend ZR-schemanummer: 1400" + kZrSlot}},
        {Doc("ZRALG", "1099"), "-", {"Boer A: Onbekend ZR-schemanummer: 1099" + kZrSlot}},
        {Doc("ZRALG", "13a0"), "-", {"Boer A: Onbekend ZR-schemanummer: 0" + kZrSlot}},
        {"<R><ZRALG><Schema>1300</Schema></ZRALG></R>", "-", {": Onbekend ZR-schemanummer: 0" + kZrSlot}},
        {Doc("ZUZALG", "1100"), "-",
         {"Boer A: Onbekend ZUZ-schemanummer: 1100\n"
          "Alleen xml-bestanden met een ZUZ-schemanummer van 1200-1399 kunnen worden ingelezen."}},
        {Doc("QFALG", "1400", ""), "-",
         {": Onbekend QF-schemanummer: 1400\n"
          "Alleen xml-bestanden met een QF-schemanummer van 1200-1399 kunnen worden ingelezen."}},
        {Doc("ALG", "1300"), "-", {"Onbekend XML-type: xml_nn"}},
        // An earlier family's header in a document of a root of its own is passed over, and said.
        {"<ZR013_Input><ZRALG><schema>1300</schema></ZRALG><ZUZALG/></ZR013_Input>", "ZR013",
         {"Het element <ZUZALG> is de kop van een ZUZ-document en hoort niet in dit Ombrisk-document "
          "(<ZR013_Input>); het is niet gelezen."}},
    };
    for (const auto& g : gevallen) {
        auto [lezer, meldingen] = Lees(g.tekst);
        EXPECT_EQ(lezer, g.lezer) << g.tekst;
        EXPECT_EQ(meldingen, g.meldingen) << g.tekst;
    }
}

// The reader gets the document as it was loaded, in every run mode and under either decimal
// separator: descriptions and codes keep their points and commas.
TEST_F(ImportTest, DocumentTekstBlijftOngewijzigd) {
    const std::string tekst =
        "<?xml version=\"1.0\"?><R><ZRALG><schema>1300</schema></ZRALG><PLAN><ALGEMEEN><plannaam>A</plannaam>"
        "</ALGEMEEN><BEDRIJF><x>2.5</x></BEDRIJF></PLAN><PLAN><ALGEMEEN><omschrijving>Kuil 1.2, snede 3,4"
        "</omschrijving></ALGEMEEN><BEDRIJF><x>2,5</x></BEDRIJF></PLAN></R>";
    for (std::uint8_t modus : {modus_interactief, modus_batchstart, modus_batch, modus_bibliotheek}) {
        for (char teken : {',', '.'}) {
            ZetModus(modus);
            ZetDecimaalteken(teken);
            gDocumentTekst.clear();
            EXPECT_EQ(Lees(tekst).first, "ZR013");
            EXPECT_EQ(gDocumentTekst, tekst) << int(modus) << teken;
        }
    }
    ZetDecimaaltekenUitOmgeving();
}

TEST_F(ImportTest, BibliotheekLeestAlleenDeEigenFamilie) {
    // Another known family: no plan and no message; the own family and an unknown one as usual.
    EXPECT_EQ(Lees(Doc("ZRALG", "1300"), xml_zuz), std::make_pair(std::string("-"), TMeldingen{}));
    EXPECT_EQ(Lees(Doc("ZRALG", "1300"), xml_zr).first, "ZR013");
    EXPECT_EQ(Lees(Doc("ZRALG", "1400"), xml_zr).second,
              TMeldingen{"Boer A: Onbekend ZR-schemanummer: 1400" + kZrSlot});
    EXPECT_EQ(Lees(Doc("ALG", "1300"), xml_zr).second, TMeldingen{"Onbekend XML-type: xml_nn"});
    // A farm document with a stray navigator header stays a farm document: the navigator
    // library passes it over.
    EXPECT_EQ(Lees("<ZR013_Input><ZRALG><schema>1300</schema></ZRALG><QFALG/></ZR013_Input>", xml_qf),
              std::make_pair(std::string("-"), TMeldingen{}));
}

TEST_F(ImportTest, FoutVanDeLezerKomtIngepaktAan) {
    struct Geval {
        std::string tekst;
        std::string melding;
        std::size_t plannen;  // appended before the failure, kept in the caller's list
    };
    const Geval gevallen[] = {
        {Doc("QFALG", "1300"),
         "Het uitlezen van de XML is mislukt.\nUitlezen XML: Probleem bij bedrijf X: \nFout in VRDEIND: kapot", 1},
        {Doc("QFALG", "1200"), "Het uitlezen van de XML is mislukt.\nInterface not supported", 0},
        // A navigator header inside a farm document: refused by name, before any reader runs.
        {"<ZR013_Input><ZRALG><schema>1300</schema></ZRALG><PLAN><QFALG><schema>1300</schema></QFALG></PLAN>"
         "</ZR013_Input>",
         "Het uitlezen van de XML is mislukt.\nHet element <QFALG> is de kop van een Marvic-document en hoort niet "
         "in dit Ombrisk-document (<ZR013_Input>); verwijder het uit het bestand.",
         0},
        // A root of one version with the schema number of another: refused by name, not handed to
        // the other version's binding.
        {"<ZR013_Input><ZRALG><schema>1250</schema></ZRALG><PLAN><ALGEMEEN><plannaam>Boer A</plannaam></ALGEMEEN>"
         "</PLAN></ZR013_Input>",
         "Het uitlezen van de XML is mislukt.\nBoer A: het schemanummer 1250 hoort niet bij de wortel <ZR013_Input>, "
         "die schemanummers 1300-1399 neemt; pas het schemanummer of de wortel aan.",
         0},
    };
    for (const auto& g : gevallen) {
        xml::Document d = LaadImport(g.tekst);
        TPlanLijst plannen;
        TMeldingen meldingen;
        try {
            UitlezenXMLMet(kTestLezers, true, plannen, d, nullptr, nullptr, &meldingen);
            ADD_FAILURE() << g.tekst;
        } catch (const EFout& e) {
            EXPECT_EQ(e.what(), g.melding);
        }
        EXPECT_EQ(plannen.size(), g.plannen);
        EXPECT_TRUE(meldingen.empty());
    }
}

TEST_F(ImportTest, DispatchtabelDektDeVersies) {
    struct Bereik {
        TxmlType familie;
        std::int32_t van, tot;
    };
    const Bereik verwacht[] = {{xml_zuz, 1200, 1299}, {xml_zuz, 1300, 1399}, {xml_zr, 1100, 1199},
                               {xml_zr, 1200, 1299},  {xml_zr, 1300, 1399},  {xml_qf, 1200, 1299},
                               {xml_qf, 1300, 1399}};
    auto tabel = XmlLezers();
    ASSERT_EQ(tabel.size(), std::size(verwacht));
    for (std::size_t i = 0; i < tabel.size(); ++i) {
        EXPECT_EQ(tabel[i].Familie, verwacht[i].familie) << i;
        EXPECT_EQ(tabel[i].Van, verwacht[i].van) << i;
        EXPECT_EQ(tabel[i].Tot, verwacht[i].tot) << i;
    }
    // A row without reader (not built yet) is reported like an unknown version.
    const TXmlLezerRegel zonderLezer[] = {{xml_zr, 1300, 1399, nullptr}};
    xml::Document d = LaadImport(Doc("ZRALG", "1300"));
    TPlanLijst plannen;
    TMeldingen meldingen;
    UitlezenXMLMet(zonderLezer, true, plannen, d, nullptr, nullptr, &meldingen);
    EXPECT_EQ(meldingen, TMeldingen{"Boer A: Onbekend ZR-schemanummer: 1300" + kZrSlot});
    EXPECT_TRUE(plannen.empty());
}

}  // namespace

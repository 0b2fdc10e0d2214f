#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "model/error.h"
#include "model/numbers.h"
#include "sheets/commands/window_assembly.h"
#include "sheets/window/inventory.h"
#include "sheets/window/main_window.h"
#include "sheets_support.h"
#include "test_support.h"

namespace tolvane {
namespace {

namespace fs = std::filesystem;

// The texts of the sources under `map` (every folder below it) as they name controls: each run of
// adjacent string literals made wholly of names that look like the window's (a kind's prefix, then
// a capital or digit: "SpeOppBouw", "SpeMelk1 SpeMelk2"), with the file it stands in. A literal
// joined to something with "+" is part of a name made at run time, and is left to the lookup that
// takes it. A literal handed straight to a lookup by name (the call's first argument) is marked:
// it must be a whole name.
struct TGenoemd {
    std::string naam, bestand;
    bool opgezocht;
};
std::vector<TGenoemd> GenoemdeNamen(const fs::path& map, const std::set<std::string>& soorten) {
    auto soortVan = [](std::string_view naam) {
        std::size_t i = 1;
        while (i < naam.size() && std::islower(static_cast<unsigned char>(naam[i]))) ++i;
        return i < naam.size() && i > 1 ? std::string(naam.substr(0, i)) : std::string();
    };
    auto isNaam = [&](std::string_view w) {
        const std::string soort = soortVan(w);
        if (soort.empty() || !soorten.count(soort)) return false;
        return std::all_of(w.begin(), w.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
    };
    // The calls that look a control up by the name they are given.
    static const std::set<std::string> opzoekers = {"C", "Z", "Control", "Zoek", "Getal", "Zichtbaar", "Aan", "Tekst",
                                                    "Begrens", "RoepHandler", "ZetHandler", "zet", "PerNaam", "Gekozen"};
    std::vector<TGenoemd> namen;
    std::vector<fs::path> bestanden;
    for (const auto& e : fs::recursive_directory_iterator(map))
        if (e.is_regular_file() && (e.path().extension() == ".cpp" || e.path().extension() == ".h"))
            bestanden.push_back(e.path());
    std::sort(bestanden.begin(), bestanden.end());
    for (const fs::path& pad : bestanden) {
        std::ifstream f(pad, std::ios::binary);
        const std::string t((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        // What stands before position i, blanks skipped: its last two characters.
        auto ervoorTekst = [&](std::size_t i) {
            while (i > 0 && std::isspace(static_cast<unsigned char>(t[i - 1]))) --i;
            return t.substr(i >= 2 ? i - 2 : 0, i >= 2 ? 2 : i);
        };
        // The function whose argument list opens just before position i ("" when none does),
        // and whether the literal is its first argument or stands after the model ("m_, ").
        auto aanroep = [&](std::size_t i) {
            while (i > 0 && std::isspace(static_cast<unsigned char>(t[i - 1]))) --i;
            if (i > 0 && t[i - 1] == ',') {  // Gekozen(m_, "Chk...")
                std::size_t j = i - 1;
                while (j > 0 && (std::isalnum(static_cast<unsigned char>(t[j - 1])) || t[j - 1] == '_')) --j;
                const std::string model = t.substr(j, i - 1 - j);
                if (model != "m_" && model != "m") return std::string();
                i = j;
            }
            if (i == 0 || t[i - 1] != '(') return std::string();
            std::size_t e = i - 1;
            while (e > 0 && std::isspace(static_cast<unsigned char>(t[e - 1]))) --e;
            std::size_t b = e;
            while (b > 0 && (std::isalnum(static_cast<unsigned char>(t[b - 1])) || t[b - 1] == '_')) --b;
            return t.substr(b, e - b);
        };
        std::size_t i = 0;
        while (i < t.size()) {
            if (t.compare(i, 2, "//") == 0) {
                i = t.find('\n', i);
                if (i == std::string::npos) break;
                continue;
            }
            if (t.compare(i, 2, "/*") == 0) {
                i = t.find("*/", i);
                if (i == std::string::npos) break;
                i += 2;
                continue;
            }
            if (t[i] == '\'') {  // a character: '"' is no string
                for (++i; i < t.size() && t[i] != '\''; ++i)
                    if (t[i] == '\\') ++i;
                ++i;
                continue;
            }
            if (t[i] != '"') {
                ++i;
                continue;
            }
            // Adjacent literals are one text, as the compiler joins them.
            const std::string ervoor = ervoorTekst(i);
            const bool opgezocht = opzoekers.count(aanroep(i)) > 0;
            std::string tekst;
            std::size_t j = i;
            while (j < t.size() && t[j] == '"') {
                for (++j; j < t.size() && t[j] != '"'; ++j) {
                    if (t[j] == '\\') ++j;
                    tekst += t[j];
                }
                ++j;
                std::size_t k = j;
                while (k < t.size() && std::isspace(static_cast<unsigned char>(t[k]))) ++k;
                if (k < t.size() && t[k] == '"') j = k;
            }
            std::size_t k = j;
            while (k < t.size() && std::isspace(static_cast<unsigned char>(t[k]))) ++k;
            const char erna = k < t.size() ? t[k] : '\0';
            i = j;
            // Joined to a part made at run time, or compared with a name: no lookup of its own.
            if (ervoor.ends_with('+') || erna == '+' || ervoor == "==") continue;
            std::istringstream woorden(tekst);
            std::vector<std::string> lijst;
            for (std::string w; woorden >> w;) lijst.push_back(w);
            if (lijst.empty() || !std::all_of(lijst.begin(), lijst.end(), isNaam)) continue;
            for (const std::string& w : lijst) namen.push_back({w, fs::relative(pad, map).string(), opgezocht});
        }
    }
    return namen;
}

// Every control that a rule, a command or the start state names by its literal name exists in
// the model, so none of those lookups can miss at run time; the list is collected from the
// sources, so a name added tomorrow is checked too.
TEST(Inventaris, ElkeGenoemdeControlBestaat) {
    const auto vGemaakt = MaakHoofdvenster();
    THoofdvenster& v = *vGemaakt;
    std::set<std::string> soorten;
    for (const TControl& c : v.Model().Alle()) {
        std::size_t i = 1;
        while (i < c.naam.size() && std::islower(static_cast<unsigned char>(c.naam[i]))) ++i;
        if (i > 1 && i < c.naam.size()) soorten.insert(c.naam.substr(0, i));
    }
    const fs::path map = fs::path(TOLVANE_EXAMPLES).parent_path() / "sheets";
    auto namen = GenoemdeNamen(map, soorten);
    // The inventory defines the names; the result frames, the analysis and check dialogs and the
    // help pictures have controls of their own.
    std::erase_if(namen, [](const TGenoemd& n) {
        const std::string bestand = fs::path(n.bestand).filename().string();
        for (const char* eigen : {"inventory", "result_frame", "confrontation_dialog", "manure_flow_dialog",
                                  "check_dialogs", "help_texts"})
            if (bestand.starts_with(eigen)) return true;
        return false;
    });
    // A literal that only begins names ("SpeMeth", "RbtLeidingRuimJa") is a stem the code completes;
    // handed to a lookup as it stands it is a name that misses ("SpeOppWisselB" for SpeOppWisselB1).
    std::set<std::string> alle;
    for (const TControl& c : v.Model().Alle()) alle.insert(c.naam);
    // A radio group is looked up by its name too.
    std::set<std::string> groepen;
    for (const TControl& c : v.Model().Alle())
        if (!c.groep.empty()) groepen.insert(c.groep);
    auto isStam = [&](const std::string& naam) {
        const auto volgende = alle.upper_bound(naam);
        return volgende != alle.end() && volgende->starts_with(naam);
    };
    std::set<std::string> ontbrekend;
    std::size_t opgezocht = 0;
    for (const auto& [naam, bestand, opzoeken] : namen) {
        opgezocht += opzoeken;
        if (!v.Model().Zoek(naam) && !(isStam(naam) && !opzoeken) && !groepen.count(naam))
            ontbrekend.insert(bestand + ": " + naam);
    }
    EXPECT_GT(opgezocht, 500u);
    EXPECT_GT(namen.size(), 1500u);
    for (const std::string& n : ontbrekend) ADD_FAILURE() << "geen control: " << n;
    for (int i = 0; i <= 32; ++i) EXPECT_EQ(v.C("TabSheet" + std::to_string(i)).ouder, v.Model().Index(v.C("TabTolvane")));
}

// A lookup of a name that is no control fails loudly, whether it sets, calls or finds.
TEST(Inventaris, OnbekendeNaamIsEenFout) {
    const auto vGemaakt = MaakHoofdvenster();
    THoofdvenster& v = *vGemaakt;
    EXPECT_EQ(test::Fout([&] { v.Model().RoepHandler("SpeOppBouw"); }), "Onbekende control: SpeOppBouw");
    EXPECT_EQ(test::Fout([&] { v.Model().ZetHandler("SpeOppBouw", [] {}); }), "Onbekende control: SpeOppBouw");
    // A control without a handler of its own is no fault: nothing runs.
    EXPECT_NO_THROW(v.Model().RoepHandler("LblOppMais"));
}

TEST(Inventaris, ZijtakkenPerTag) {
    test::TOnthoudMeldingen meldingen;
    const auto vGemaakt = MaakHoofdvenster();
    THoofdvenster& v = *vGemaakt;
    struct Geval {
        TControl* gevonden;
        const char* naam;  // nullptr: nothing
    };
    const Geval gevallen[] = {
        {v.GetSpeGraas(517), "SpeGraas517"},
        {v.GetSpeGraas(518), nullptr},
        {v.GetSpeGraas(600), nullptr},
        {v.GetLblGraas(101), "LblGraas101"},
        {v.GetRbtGraas(203), "RbtGraas203"},
        {v.GetPnlGraas(3), "PnlGraas3"},
        {v.GetSpeIntensiefHuis(3), "SpeIntensiefHuis30"},
        {v.GetSpeIntensiefHuis(30), nullptr},
        {v.GetSpeIntensiefAanw(7), "SpeIntensiefAanw7"},
        {v.GetEdtAkkerOHP(101), "EdtAkkerOHP101"},
        {v.GetEdtAkkerOHP(1), nullptr},
        {v.GetEdtAkkerOHP(201), nullptr},
        {v.GetSpeAkkerOHP(101), nullptr},
        {v.GetSpeAkkerOHP(515), "SpeAkkerOHP515"},
        {v.GetLblAkkerOpp(16), nullptr},
        {v.GetSpeAkkerOpp(116), "SpeAkkerOppBraak"},
        {v.GetSpeAkkerOpp(216), nullptr},
        {v.GetChkAkker(16), "ChkAkkerBraak"},
        {v.GetChkGraas(-1), nullptr},
    };
    for (const Geval& g : gevallen) {
        if (g.naam)
            EXPECT_TRUE(g.gevonden && g.gevonden->naam == g.naam) << g.naam;
        else
            EXPECT_EQ(g.gevonden, nullptr);
    }
    // Only the tags outside the valid ranges are reported; a valid tag without control is silent.
    EXPECT_EQ(meldingen.meldingen,
              (std::vector<std::string>{"GetSpeGraas: onbekende index: 518", "GetSpeGraas: onbekende index: 600",
                                        "GetSpeIntensiefHuis: onbekende index: 30", "GetEdtAkkerOHP: onbekende index: 1",
                                        "GetEdtAkkerOHP: onbekende index: 201", "GetSpeAkkerOHP: onbekende index: 101",
                                        "GetChkGraas: onbekende index: -1"}));
    // The side branches hold their ~540 controls by tag.
    int perTag = 0;
    for (const char* paneel : {"PnlGraasdieren", "PnlIntensief", "PnlIntensiefDetail", "PnlAkkerbouwBasis", "PnlAkkerHP", "PnlAkkerBP"})
        for (int k : v.C(paneel).kinderen) perTag += v.Model().Op(k).tag > 0;
    for (int r = 1; r <= 17; ++r) perTag += static_cast<int>(v.C("PnlGraas" + std::to_string(r)).kinderen.size());
    EXPECT_EQ(perTag, 535);
}

// Controls found by parent, tag and kind: the first of the inventory wins, a tag or kind of
// another parent is not found, a parent declared after its children still finds them.
TEST(Controls, ZoekOpTagVindtDeEersteVanDeOuder) {
    using enum TSoortControl;
    const TControlRij rijen[] = {
        {"SpeA", spin, "PnlB", 3, 0, 0, "", ""},  // child of a parent declared later
        {"PnlA", paneel, "", 0, 0, 0, "", ""},
        {"SpeA3", spin, "PnlA", 3, 0, 0, "", ""},
        {"LblA3", label, "PnlA", 3, 0, 0, "", ""},
        {"SpeA3b", spin, "PnlA", 3, 0, 0, "", ""},
        {"SpeA7", spin, "PnlA", 7, 0, 0, "", ""},
        {"PnlB", paneel, "", 0, 0, 0, "", ""},
        {"SpeB300", spin, "PnlB", 300, 0, 0, "", ""},
    };
    TControlModel m(rijen);
    struct Geval {
        const char* ouder;
        int tag;
        TSoortControl soort;
        const char* naam;  // nullptr: nothing
    } const gevallen[] = {
        {"PnlA", 3, spin, "SpeA3"},   {"PnlA", 3, label, "LblA3"},   {"PnlA", 7, spin, "SpeA7"},
        {"PnlA", 300, spin, nullptr}, {"PnlB", 3, spin, "SpeA"},     {"PnlB", 300, spin, "SpeB300"},
        {"PnlB", 7, spin, nullptr},   {"PnlA", 3, vink, nullptr},    {"PnlC", 3, spin, nullptr},
        {"SpeA3", 3, spin, nullptr},
    };
    for (const Geval& g : gevallen) {
        const TControl* c = m.ZoekOpTag(g.ouder, g.tag, g.soort);
        EXPECT_EQ(c ? c->naam : "-", g.naam ? g.naam : "-") << g.ouder << " " << g.tag;
    }
}

TEST(Controls, SpinEditLeegEnBegrensd) {
    ZetDecimaalteken('.');
    const auto vGemaakt = MaakHoofdvenster();
    THoofdvenster& v = *vGemaakt;
    TControlModel& m = v.Model();
    TControl& pc = m.Control("SpeDrijfMk", TSoortControl::spin);
    m.ZetGrenzen(pc, 0, 100);
    m.ZetTekst(pc, "");
    EXPECT_EQ(pc.tekst, "");  // empty text is allowed
    EXPECT_EQ(m.SpinWaarde(pc), 0);
    m.ZetSpinWaarde(pc, 250);
    EXPECT_EQ(pc.tekst, "100");
    m.ZetSpinWaarde(pc, -5);  // a minimum of 0 is no limit
    EXPECT_EQ(pc.tekst, "-5");
    m.ZetGrenzen(pc, 10, 0);
    m.ZetSpinWaarde(pc, 3);
    EXPECT_EQ(pc.tekst, "10");
    m.ZetTekst(pc, "abc");
    EXPECT_EQ(m.SpinWaarde(pc), 10);  // unreadable text reads as the minimum
    pc.decimalen = 2;
    m.ZetSpinWaarde(pc, 12.345);
    EXPECT_EQ(pc.tekst, "12.35");
    m.ZetZichtbaar(pc, false);
    EXPECT_EQ(m.SpinWaardeZichtbaar(pc), 0);

    EXPECT_THROW(m.Control("SpeDrijfMk", TSoortControl::edit), EFout);
    EXPECT_THROW(m.Control("SpeBestaatNiet"), EFout);
}

// What a user types into a spin edit: only a number in the program's separator, brought within
// the limits when the edit ends; anything else is refused and marks the field.
TEST(Controls, SpinEditNeemtAlleenGetallenBinnenZijnGrenzen) {
    ZetDecimaalteken(',');
    const auto vGemaakt = MaakHoofdvenster();
    THoofdvenster& v = *vGemaakt;
    TControlModel& m = v.Model();
    TControl& s = m.Control("SpeDrijfMk", TSoortControl::spin);
    struct Geval {
        double min, max;
        int decimalen;
        const char* tekst;
        TSpinInvoer oordeel;
        const char* na;  // the text kept when the edit ends; nullptr: refused
        const char* voorbij = nullptr;  // past a limit for good: the limit taken at once
    };
    using enum TSpinInvoer;
    const Geval gevallen[] = {
        {0, 100, 0, "85", geldig, "85"},
        {0, 100, 0, "", begonnen, ""},
        {0, 100, 0, "abc", geweigerd, nullptr},
        {0, 100, 0, "8a", geweigerd, nullptr},
        {0, 100, 0, " 85", geweigerd, nullptr},
        {0, 100, 0, "8,5", geweigerd, nullptr},       // a whole-number spin has no separator
        {0, 100, 0, "-5", geweigerd, nullptr},        // no negative value within 0..100
        {0, 100, 0, "250", begonnen, "100", "100"},   // above the maximum: no more digits bring it back
        {0, 0, 0, "-5", geldig, "-5"},                // no limits at all
        {10, 0, 0, "5", begonnen, "10"},              // only a minimum
        {10, 0, 0, "5000", geldig, "5000"},
        {0, 100, 2, "12,345", geldig, "12,35"},
        {0, 100, 2, "12,", begonnen, "12,00"},
        {0, 100, 2, "12.5", geweigerd, nullptr},      // the other separator
        {0, 100, 2, "1,2,3", geweigerd, nullptr},
        {-40, 40, 1, "-", begonnen, ""},
        {-40, 40, 1, "-12,5", geldig, "-12,5"},
        {-40, 40, 1, "-45", begonnen, "-40,0", "-40,0"},  // below a negative minimum likewise
        {-40, 40, 1, "40,5", begonnen, "40,0", "40,0"},
        {-40, 40, 1, "4", geldig, "4,0"},
        {0, 100, 0, "1e2", geweigerd, nullptr},
    };
    for (const Geval& g : gevallen) {
        m.ZetGrenzen(s, g.min, g.max);
        s.decimalen = g.decimalen;
        EXPECT_EQ(BeoordeelSpinInvoer(s, g.tekst), g.oordeel) << g.tekst;
        const std::optional<std::string> na = SpinTekstNaInvoer(s, g.tekst);
        EXPECT_EQ(na.value_or("-"), g.na ? g.na : "-") << g.tekst;
        EXPECT_EQ(SpinTekstVoorbijGrens(s, g.tekst).value_or("-"), g.voorbij ? g.voorbij : "-") << g.tekst;
    }

    // A refused edit keeps the value and the mark of refused input; a good one clears the mark.
    // One the limits replace when it ends is marked and told.
    test::TOnthoudMeldingen meldingen;
    m.ZetGrenzen(s, 0, 100);
    s.decimalen = 0;
    m.ZetTekst(s, "85");
    m.WeigerSpinInvoer(s);
    EXPECT_FALSE(m.ZetSpinInvoer(s, "abc"));
    EXPECT_EQ(s.tekst, "85");
    EXPECT_EQ(s.kleur, kleur_fout);
    EXPECT_TRUE(m.ZetSpinInvoer(s, "90"));
    EXPECT_EQ(s.tekst, "90");
    EXPECT_EQ(s.kleur, kleur_venster);
    EXPECT_TRUE(m.ZetSpinInvoer(s, "120"));
    EXPECT_EQ(s.tekst, "100");
    EXPECT_EQ(s.kleur, kleur_fout);
    m.ZetGrenzen(s, 20, 100);
    EXPECT_TRUE(m.ZetSpinInvoer(s, "5"));
    EXPECT_EQ(s.tekst, "20");
    EXPECT_EQ(s.kleur, kleur_fout);
    EXPECT_EQ(meldingen.meldingen,
              (std::vector<std::string>{"Mest / Koeien / Aandeel drijfmest (%) (SpeDrijfMk): waarde 120 aangepast naar maximum 100",
                                        "Mest / Koeien / Aandeel drijfmest (%) (SpeDrijfMk): waarde 5 aangepast naar minimum 20"}));
    meldingen.meldingen.clear();
    m.ZetGrenzen(s, 0, 100);
    m.ZetTekst(s, "85");
    m.ZetKleur(s, kleur_venster);
    // Typed past the maximum: the maximum at once, marked, and told by the field's words.
    EXPECT_FALSE(m.BegrensSpinInvoer(s, "95"));
    EXPECT_EQ(s.kleur, kleur_venster);
    EXPECT_TRUE(m.BegrensSpinInvoer(s, "340"));
    EXPECT_EQ(s.tekst, "100");
    EXPECT_EQ(s.kleur, kleur_fout);
    EXPECT_EQ(meldingen.meldingen,
              std::vector<std::string>{"Mest / Koeien / Aandeel drijfmest (%) (SpeDrijfMk): waarde 340 aangepast naar maximum 100"});
    ZetDecimaalteken('.');
}

TEST(Controls, KeuzeRadioVinkEnRooster) {
    const auto vGemaakt = MaakHoofdvenster();
    THoofdvenster& v = *vGemaakt;
    TControlModel& m = v.Model();
    std::vector<std::string> gemeld;
    m.ZetWaarnemer([&](const TControl& c, TWijziging) { gemeld.push_back(c.naam); });

    TControl& ras = v.C("CbxRas");
    m.ZetIndex(ras, 2);
    EXPECT_EQ(ras.tekst, "Jersey");
    EXPECT_THROW(m.ZetIndex(ras, 3), EFout);

    m.KiesRadio(v.C("RbtGraasJa"));
    m.KiesRadio(v.C("RbtGraasNee"));
    EXPECT_EQ(v.C("RbtGraasJa").vink, TVinkStand::uit);
    EXPECT_EQ(v.C("RbtGraasNee").vink, TVinkStand::aan);

    TControl& bio = v.C("ChkBioBedrijf");
    m.ZetVink(bio, TVinkStand::grijs);
    EXPECT_EQ(bio.vink, TVinkStand::uit);  // grey only where the box allows it
    bio.grijsToegestaan = true;
    m.ZetVink(bio, TVinkStand::grijs);
    EXPECT_EQ(bio.vink, TVinkStand::grijs);

    TControl& gk = v.C("GrdBeginGk");
    EXPECT_EQ(gk.rijen, 41);
    EXPECT_EQ(m.Cel(gk, 1, 1).soort, TCelSoort::vink);
    EXPECT_EQ(m.Cel(gk, 3, 40).soort, TCelSoort::getal);
    EXPECT_EQ(m.Cel(gk, 0, 40).tekst, "Partij 40");
    EXPECT_THROW(m.Cel(gk, 0, 41), EFout);
    EXPECT_EQ(v.C("GrdBeginMp").rijen, 16);

    EXPECT_EQ(gemeld, (std::vector<std::string>{"CbxRas", "RbtGraasJa", "RbtGraasJa", "RbtGraasNee", "ChkBioBedrijf"}));
}

}  // namespace
}  // namespace tolvane

#include <gtest/gtest.h>

#include <cstring>

#include <map>
#include <set>
#include <string>

#include "sheets/commands/window_assembly.h"
#include "sheets/window/captions.h"
#include "sheets/window/inventory.h"
#include "sheets/window/main_window.h"

namespace tolvane {
namespace {

TEST(Opschriften, WatOpEenNaamLijkt) {
    struct TGeval {
        const char* tekst;
        bool naam;
    };
    const TGeval gevallen[] = {
        {"ProduktOndersteuning", true},  // two words run together
        {"InlezenXML", true},
        {"BtnDump", true},               // a kind prefix before a capital
        {"SpeBodemA6", true},
        {"Perc_Koolstof", true},         // words joined by an underscore
        {"Historie0", true},             // a word joined to a digit
        {"Gemachtigde1", true},
        {"Vers gras: gehalte CH4 (g/kg ds)", false},  // formulas and units are words
        {"Opslagcapaciteit met methaanoxidatie (m3)", false},
        {"Elektriciteit (kWh)", false},
        {"KvK-nummer", false},
        {"Bijschrift met P2O5 en 2x daags", false},
        {"Graskuil, natuur 3", false},
    };
    for (const TGeval& g : gevallen) EXPECT_EQ(LijktOpNaam(g.tekst), g.naam) << g.tekst;
}

// Every control a user can see, in every edition and module and with every side branch open,
// shows words: an input, a check box, a radio button, a button, a grid, a group, a menu item or
// a static text has a caption, and no caption is a control's name or shaped like one.
TEST(Opschriften, ElkZichtbaarControlHeeftEenNederlandsOpschrift) {
    std::set<std::string> namen;
    for (const TControlRij& r : InventarisHoofdvenster()) namen.insert(r.naam);
    std::set<std::string> fouten;
    for (const TEditie& e : Edities()) {
        const auto vGemaakt = MaakHoofdvenster(e);
        THoofdvenster& v = *vGemaakt;
        v.StalNaam = [](const std::string& code) { return "Stal " + code; };
        v.BeginToestand();
        TControlModel& m = v.Model();
        const int modules = static_cast<int>(v.C("CbxModule").items.size());
        for (int module = 0; module < modules; ++module) {
            m.ZetIndex(v.C("CbxModule"), module);
            v.CbxModuleChange();
            for (const char* ja : {"RbtGraasJa", "RbtIntensiefJa", "RbtAkkerbouwJa"})
                if (TControl* c = m.Zoek(ja); c && c->ingeschakeld) m.KiesRadio(*c), m.RoepHandler(ja);
            for (const TControl& c : m.Alle()) {
                if (!m.Getoond(c)) continue;
                const bool statisch = c.soort == TSoortControl::label && c.naam.rfind("Stt", 0) == 0;
                // A panel in a table's cell is named by its column's head.
                const bool invoer = c.soort != TSoortControl::label && c.soort != TSoortControl::paginas &&
                                    !(c.soort == TSoortControl::paneel && (c.kinderen.empty() || PlaatsInTabel(c).kolom > 0));
                const std::string tekst = statisch && !c.tekst.empty() ? c.tekst : Opschrift(c);
                const std::string waar = std::string(NaamVan(e.release)) + " " + v.C("CbxModule").tekst + ": " + c.naam;
                if ((invoer || statisch) && tekst.empty()) fouten.insert(waar + " zonder opschrift");
                if (!tekst.empty() && (LijktOpNaam(tekst) || namen.count(tekst))) fouten.insert(waar + " \"" + tekst + "\"");
                if (c.soort == TSoortControl::radio && !c.groep.empty() && VraagVanGroep(c.groep).empty())
                    fouten.insert(waar + " zonder vraag bij de groep " + c.groep);
            }
        }
    }
    std::string lijst;
    for (const std::string& f : fouten) lijst += f + "\n";
    EXPECT_TRUE(fouten.empty()) << fouten.size() << " controls:\n" << lijst;
}

// The manure kinds' flows and stocks stand in the organic-manure sheet's tables, a kind a row with
// its tons and kilograms in one row; every kind written one way.
TEST(Opschriften, MestsoortenInHunTabel) {
    std::map<std::string, std::pair<std::string, std::string>> plaats;  // control: block, row
    for (const TIndelingsBlok& b : IndelingsBlokken())
        for (const TIndelingsBlok::TRij& r : b.rijen)
            for (const char* cel : r.cellen)
                if (*cel) plaats[cel] = {std::string(b.blad) + " " + b.titel, r.kop};
    const std::pair<const char*, const char*> soorten[] = {
        {"DmGraas", "Drijfmest graasdieren"}, {"VmGraas", "Vaste mest graasdieren"}, {"DmStal", "Drijfmest staldieren"},
        {"VmStal", "Vaste mest staldieren"},  {"Compost", "Compost, champost"},       {"FracDun", "Gescheiden fractie dun"},
        {"FracDik", "Gescheiden fractie dik"}, {"RenuWat", "Spuiwater, stripwater"},  {"MinConc", "Mineralenconcentraat"},
        {"Digest", "Digestaat"},              {"Overig", "Overig"}};
    for (const auto& [soort, kop] : soorten)
        for (const char* deel : {"Aan", "Afv", "VrdBegin", "VrdEind"})
            for (const char* i : {"0", "1", "2"}) {
                const std::string n = std::string("Spe") + soort + deel + i;
                const std::string blok = std::string(deel).starts_with("Vrd") ? "TabSheet9 Voorraad mest" : "TabSheet9 Aanvoer en afvoer mest";
                EXPECT_EQ(plaats[n], (std::pair<std::string, std::string>{blok, kop})) << n;
            }
    // What the fertilisation dialog spreads per land use, a kind a row, a land use a column.
    std::map<std::string, std::string> kolom;  // control: its column's head
    for (const TIndelingsBlok& b : IndelingsBlokken())
        for (const TIndelingsBlok::TRij& r : b.rijen)
            for (std::size_t j = 0; j < r.cellen.size(); ++j)
                if (*r.cellen[j]) kolom[r.cellen[j]] = b.kolommen[j];
    const std::pair<const char*, const char*> landen[] = {
        {"Gras", "Productiegrasland"}, {"Natuur", "Natuurgrasland"}, {"Mais", "Snijmaisland"}, {"Akker", "Akkerbouw"}};
    int gevonden = 0;
    for (const TControlRij& r : InventarisHoofdvenster()) {
        const std::string n = r.naam;
        if (!n.starts_with("Edt") || (!n.ends_with("TonHa") && !n.ends_with("Tonha"))) continue;
        ++gevonden;
        const auto soort = std::find_if(std::begin(soorten), std::end(soorten), [&](const auto& s) { return n.find(s.first) == 3; });
        ASSERT_NE(soort, std::end(soorten)) << n;
        const std::string rest = n.substr(3 + std::strlen(soort->first));
        const auto land = std::find_if(std::begin(landen), std::end(landen), [&](const auto& l) { return rest.starts_with(l.first); });
        ASSERT_NE(land, std::end(landen)) << n;
        EXPECT_EQ(plaats[n], (std::pair<std::string, std::string>{"TabSheet9 Toediening organische mest (ton/ha)", soort->second})) << n;
        EXPECT_EQ(kolom[n], land->second) << n;
    }
    EXPECT_EQ(gevonden, 36);
    for (const TControlRij& r : InventarisHoofdvenster()) EXPECT_EQ(std::string(r.bijschrift).find("Vastemest"), std::string::npos) << r.naam;
}

}  // namespace
}  // namespace tolvane

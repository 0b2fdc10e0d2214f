#pragma once
// The hostile documents the doors are held to, made from the examples: values no farm can have,
// a number every door takes to its bound, a header of another family, names without bound, a
// character no text may hold, nesting and a repeated element. The doors' tests run them with what
// each door must say; the whole-path fuzzer starts from them.

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace tolvane::test {

// `tekst` with the first `van` after the first `na` made `naar`; empty when either is not there.
inline std::string DeurVariant(const std::string& tekst, const std::string& na, const std::string& van,
                               const std::string& naar) {
    const std::size_t begin = tekst.find(na);
    const std::size_t p = begin == std::string::npos ? begin : tekst.find(van, begin);
    if (p == std::string::npos) return {};
    std::string uit = tekst;
    uit.replace(p, van.size(), naar);
    return uit;
}

enum class TDeurSoort {
    Waarde,  // refused by the checker and the main job, naming the field
    Kop,     // refused at every door that reads, naming the element or the root
    Naam,    // a name, structure or number the checker bounds or refuses, with `Code`
    Teken,   // not well-formed: refused at load by every door naming line and column (code 10 in
             // the libraries)
};

struct TDeurDocument {
    std::string Naam;     // what the case is
    std::string Bestand;  // the file name it is written as
    std::string Tekst;    // empty when the example no longer has what the case changes
    TDeurSoort Soort;
    int Code;             // the checker's exit code
    std::string Melding;  // what the door says
};

inline std::string LeesVoorbeeld(const std::string& voorbeelden, const char* pad) {
    std::ifstream in(voorbeelden + "/" + pad, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A family's example farm ("zr", "zuz" or "qf": Ombrisk, ZUZ, navigator) with a character XML
// forbids, as a reference or raw, inside a number (a laid-in concentrate lot's quantity, where
// a parser that decoded &#0; read "16&#0;8000" as 16) and inside a text (the plan name): what the
// door says is the place and the reason, "is geen geldige XML op regel <r>, kolom <k>: ...".
inline std::vector<TDeurDocument> TekenDocumenten(const std::string& voorbeelden, const std::string& familie) {
    const std::string bron = LeesVoorbeeld(voorbeelden, familie == "zr"    ? "zandhoeve_melkvee_zand_beweiden.xml"
                                                        : familie == "zuz" ? "zuz/zandhoeve_melkvee_zuz013.xml"
                                                                           : "navigator/zandhoeve_navigator.xml");
    const std::string noemt = "\" noemt een teken dat in XML niet mag staan";
    const struct {
        const char* Naam;
        std::string Teken, Reden;
    } tekens[] = {
        {"&#0;", "&#0;", "de tekenverwijzing \"&#0;" + noemt},
        {"&#1;", "&#1;", "de tekenverwijzing \"&#1;" + noemt},
        {"&#xFFFE;", "&#xFFFE;", "de tekenverwijzing \"&#xFFFE;" + noemt},
        {"&#xFFFF;", "&#xFFFF;", "de tekenverwijzing \"&#xFFFF;" + noemt},
        {"&#xD800;", "&#xD800;", "de tekenverwijzing \"&#xD800;" + noemt},
        {"&#x110000;", "&#x110000;", "de tekenverwijzing \"&#x110000;" + noemt},
        {"U+FFFE", "\xEF\xBF\xBE", "het teken U+FFFE mag in XML niet staan"},
        {"0x01", "\x01", "het stuurteken U+0001 mag in XML niet staan"},
    };
    std::vector<TDeurDocument> d;
    for (const auto& t : tekens) {
        for (const bool getal : {true, false}) {
            const std::size_t begin = getal ? bron.find("<Krachtvoer>", bron.find("<VRDAANLEG>")) : 0;
            const std::size_t plek = bron.find(getal ? "<hoev>" : "<plannaam>", begin) + (getal ? 8 : 14);
            std::string tekst = bron;
            tekst.insert(plek, t.Teken);
            const std::size_t regelBegin = bron.rfind('\n', plek - 1) + 1;
            const std::string melding = "is geen geldige XML op regel " +
                                        std::to_string(std::count(bron.begin(), bron.begin() + plek, '\n') + 1) +
                                        ", kolom " + std::to_string(plek - regelBegin + 1) + ": " + t.Reden;
            d.push_back({std::string(t.Naam) + (getal ? " in een getal" : " in een naam") + " (" + familie + ")",
                         "teken_" + familie + "_" + std::to_string(d.size() + 1) + ".xml", std::move(tekst),
                         TDeurSoort::Teken, 1, melding});
        }
    }
    return d;
}

// Every document of the table, from the examples in `voorbeelden`.
inline std::vector<TDeurDocument> DeurDocumenten(const std::string& voorbeelden) {
    const auto lees = [&](const char* pad) { return LeesVoorbeeld(voorbeelden, pad); };
    const std::string zand = lees("zandhoeve_melkvee_zand_beweiden.xml");
    const std::string zand12 = lees("older/zandhoeve_melkvee_zand_beweiden_zr012.xml");
    const std::string zuz = lees("zuz/zandhoeve_melkvee_zuz013.xml");
    std::vector<TDeurDocument> d;
    int nr = 0;
    const auto waarde = [&](const char* naam, const std::string& bron, const char* na, const char* van,
                            const char* naar, const char* veld) {
        d.push_back({naam, "waarde" + std::to_string(++nr) + ".xml", DeurVariant(bron, na, van, naar),
                     TDeurSoort::Waarde, 1, veld});
    };
    waarde("elektriciteit 1e20", zand, "<EneProductie>", "<elek_prod>62000</elek_prod>", "<elek_prod>1e20</elek_prod>",
           "Eigen energieproductie / Elektriciteit (kWh) / Jaarproductie (ENERGIE/EneProductie/elek_prod): waarde 1.0E+20 "
           "buiten 0 - 99000000");
    waarde("voerafvoer -1e20", zand, "<afv_gkn_nbkuil>", "<hoev>0</hoev>", "<hoev>-1e20</hoev>",
           "Natuurgrasland: niet-zuz, geconserveerd / Hoeveelheid (kg) (OOGSTOVERIG/AfvoerVoer/afv_gkn_nbkuil/hoev): waarde "
           "-1.0E+20 buiten 0 - 1000000");
    waarde("pcnatuur -1", zand, "<VRDAANLEG>", "<pcnatuur>0</pcnatuur>", "<pcnatuur>-1</pcnatuur>",
           "Aanleg graslandproducten partij 1 (Kuil 2025 1e snede) / aandeel natuurgrasland (%) (VRDAANLEG/Graskuil/pcnatuur): "
           "waarde -1 buiten 0 - 100");
    waarde("vanggewas -1", zand, "<VangVolggewas>", "<vang_mais_gbniet>12</vang_mais_gbniet>",
           "<vang_mais_gbniet>-1</vang_mais_gbniet>",
           "Vanggewas: niet-vlinderbloemigen (ha) / Snijmais (BODEMGEWAS/VangVolggewas/vang_mais_gbniet): waarde -1.00 "
           "buiten 0.00 - 1000.00");
    waarde("rasnr 4", zand, "<Veestapel", "<rasnr>1</rasnr>", "<rasnr>4</rasnr>",
           "Ras en diercategorieën / Ras (BEDRIJF/Veestapel/rasnr): waarde 4 buiten 1 - 3");
    waarde("nmelkmalennr 12", zand, "<Melkstallen>", "<nmelkmalennr>2</nmelkmalennr>", "<nmelkmalennr>12</nmelkmalennr>",
           "Melkstallen / Aantal keren melken per dag / Melkstaltype 1 (HUISVESTING/Melkstallen[1]/nmelkmalennr): waarde 12 "
           "buiten 1 - 2");
    waarde("robot, reinsysteemnr -1", zand, "<Melkstallen>",
           "<melksysteemnr>2</melksysteemnr>\n        <namssystemen>0</namssystemen>\n        <reinsysteemnr>0</reinsysteemnr>",
           "<melksysteemnr>3</melksysteemnr>\n        <namssystemen>2</namssystemen>\n        <reinsysteemnr>-1</reinsysteemnr>",
           "Melkstallen / Reinigingssysteem / Melkstaltype 1 (HUISVESTING/Melkstallen[1]/reinsysteemnr): waarde -1 buiten 1 - "
           "2");
    waarde("mestgehalte 3.4e38", zand, "<DmGraas>", "<gehn>4.2</gehn>", "<gehn>3.4e38</gehn>",
           "Voorraad mest / Drijfmest graasdieren / Beginvoorraad N (kg/ton) (ORGMEST/DmGraas/VrdBegin/gehn): waarde "
           "3.4E+38 buiten 0.50 - 20.00");
    waarde("mestafvoer 1e9 ton", zand, "<DmGraas>", "<tonmest>650</tonmest>", "<tonmest>1e9</tonmest>",
           "Aanvoer en afvoer mest / Drijfmest graasdieren / Afvoer (ton) (ORGMEST/DmGraas/Afvoer/tonmest): waarde 1.0E+09 "
           "buiten 0.0 - 100000.0");
    waarde("mestafvoer -5 kg N", zand, "<DmGraas>", "<kgn>2730</kgn>", "<kgn>-5</kgn>",
           "Aanvoer en afvoer mest / Drijfmest graasdieren / Afvoer stikstof (kg N) (ORGMEST/DmGraas/Afvoer/kgn): waarde -5 "
           "buiten 0 - 1000000");
    waarde("kunstmestaanvoer 1e20", zand, "<KUNSTMEST>", "<Aanvoer>16000</Aanvoer>", "<Aanvoer>1e20</Aanvoer>",
           "Kunstmest partij 1 / aanvoer (kg) (KUNSTMEST/Km[1]/Aanvoer): waarde 1.0E+20 buiten 0 - 100000000");
    waarde("stalcod 0000", zand, "<Mest>", "<stalcod>HA1_1</stalcod>", "<stalcod>0000</stalcod>",
           "Stal 1: stalcode \"0000\" staat niet in de lijst van stallen.");
    waarde("melkpoeder verkocht boven de voorraad", zand, "<VRDAANLEG>", "<verkoop>0</verkoop>\n        <ds>960</ds>",
           "<verkoop>2000</verkoop>\n        <ds>960</ds>",
           "Verbruik melkpoeder (voorraad begin + aanleg - verkoop - voorraad eind) is negatief: -980 kg.");

    d.push_back({"een navigatorkop in een bedrijfsdocument", "kop.xml",
                 DeurVariant(zand, "<BEDRIJF>", "<BEDRIJF>", "<BEDRIJF><QFALG><schema>1300</schema></QFALG>"),
                 TDeurSoort::Kop, 1,
                 "Het element <QFALG> is de kop van een Marvic-document en hoort niet in dit Ombrisk-document "
                 "(<ZR013_Input>)"});
    d.push_back({"een navigatorkop in een ZUZ-document", "zuzkop.xml",
                 DeurVariant(zuz, "<ZUZALG>", "</ZUZALG>", "</ZUZALG><QFALG/>"), TDeurSoort::Kop, 1,
                 "Het element <QFALG> is de kop van een Marvic-document en hoort niet in dit ZUZ-document "
                 "(<ZUZ013_Input>)"});
    d.push_back({"een wortel van de ene versie met het schemanummer van de andere", "versie.xml",
                 DeurVariant(zuz, "<ZUZALG>", "<schema>1300</schema>", "<schema>1200</schema>"), TDeurSoort::Kop, 1,
                 "het schemanummer 1200 hoort niet bij de wortel <ZUZ013_Input>, die schemanummers 1300-1399 neemt"});

    // A number the window takes to its bound on load every door takes there, saying so.
    d.push_back({"gewichtsfactor -1", "gewicht.xml",
                 DeurVariant(zand, "<GewichtSpec>", "<jnspec>false</jnspec>\n        <factor>0</factor>",
                             "<jnspec>true</jnspec>\n        <factor>-1</factor>"),
                 TDeurSoort::Naam, 0, "Factor gewicht (EXTRA/GewichtSpec/factor): waarde -1.000 aangepast naar minimum 0.500"});
    d.push_back({"schema 12, weide-uren -8", "uren12.xml", DeurVariant(zand12, "<weidmk_b>", "<uren>8</uren>", "<uren>-8</uren>"),
                 TDeurSoort::Naam, 0,
                 "Beweiding / Koeien: weiden beperkt / Uren per dag (BEDRIJF/Systeem/weidmk_b/uren): waarde -8.0 aangepast "
                 "naar minimum 2.0"});
    const std::string lang = "Zandhoeve " + std::string(200, 'x');
    std::string diep;
    for (int i = 0; i < 1000; ++i) diep += "<koe>";
    for (int i = 0; i < 1000; ++i) diep += "</koe>";
    const std::size_t koe = zand.find("<koe>");
    d.push_back({"een plannaam van 210 tekens", "lang.xml",
                 DeurVariant(zand, "<ALGEMEEN>", "<plannaam>Zandhoeve 2025</plannaam>", "<plannaam>" + lang + "</plannaam>"),
                 TDeurSoort::Naam, 0, "Plannaam is langer dan 50 tekens en afgekort tot \"" + lang.substr(0, 50) + "\""});
    d.push_back({"een non-teken in de naam van de veehouder", "teken.xml",
                 DeurVariant(zand, "<ALGEMEEN>", "<veehouder>", "<veehouder>Jan \xEF\xB7\x90 "), TDeurSoort::Naam, 0,
                 "Veehouder bevat een teken dat in geen tekst mag staan; het is vervangen door \xEF\xBF\xBD"});
    d.push_back({"een partij kunstmest met een omschrijving van 210 tekens", "km.xml",
                 DeurVariant(zand, "<KUNSTMEST>", "<omschr>KAS 27%</omschr>", "<omschr>" + lang + "</omschr>"),
                 TDeurSoort::Naam, 0,
                 "Kunstmest partij 1: omschrijving is langer dan 100 tekens en afgekort tot \"" + lang.substr(0, 100) +
                     "\""});
    d.push_back({"een aangelegde partij melkpoeder met een omschrijving van 210 tekens", "mp.xml",
                 DeurVariant(zand, "<VRDAANLEG>", "<omschr>Kunstmelk kalveren</omschr>", "<omschr>" + lang + "</omschr>"),
                 TDeurSoort::Naam, 0, "Aanleg melkproducten partij 1: omschrijving is langer dan 100 tekens"});
    d.push_back({"duizend geneste elementen", "diep.xml", DeurVariant(zand, "<ALGEMEEN>", "</ALGEMEEN>", "</ALGEMEEN>" + diep),
                 TDeurSoort::Naam, 1, "is dieper genest dan 100 niveaus (bij <koe>)"});
    d.push_back({"een tweede <koe> in de veestapel", "dubbel.xml",
                 koe == std::string::npos
                     ? std::string()
                     : DeurVariant(zand, "<Veestapel", "</koe>", "</koe>" + zand.substr(koe, zand.find("</koe>") - koe + 6)),
                 TDeurSoort::Naam, 1, "Het element <koe> staat meer dan eens in <Veestapel>, waar het één keer hoort"});
    for (const char* familie : {"zr", "zuz", "qf"})
        for (TDeurDocument& t : TekenDocumenten(voorbeelden, familie)) d.push_back(std::move(t));
    return d;
}

}  // namespace tolvane::test

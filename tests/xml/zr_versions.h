#pragma once
// A schema-13 Ombrisk document turned back into schema 12 or 11 by the element lists of that
// version, so that tests can read one farm through every version.

#include <pugixml.hpp>

#include <cstring>
#include <string>
#include <vector>

#include "model/numbers.h"
#include "xml/document.h"

namespace tolvane::test {

namespace zrversies {

inline void Hernoem(pugi::xml_node n, const char* naam) { n.set_name(naam); }

inline std::string Tekst(pugi::xml_node n) { return n.child_value(); }

}  // namespace zrversies

// Every element below `wortel`, in document order, gathered before a converter removes any, so
// that a removal does not disturb the walk.
inline std::vector<pugi::xml_node> AlleElementen(pugi::xml_node wortel) {
    std::vector<pugi::xml_node> alle;
    struct Verzamel : pugi::xml_tree_walker {
        std::vector<pugi::xml_node>& Alle;
        explicit Verzamel(std::vector<pugi::xml_node>& a) : Alle(a) {}
        bool for_each(pugi::xml_node& n) override {
            if (n.type() == pugi::node_element) Alle.push_back(n);
            return true;
        }
    } verzamel(alle);
    wortel.traverse(verzamel);
    return alle;
}

// Turns a schema-13 document into one of schema `versie` (12 or 11) by the element lists of
// that version: elements it does not have go, elements it names otherwise are renamed, and the
// two areas on arable land of a crop become its one area.
inline std::string ZrNaarVersie(const std::string& tekst13, int versie) {
    using namespace zrversies;
    xml::Document d;
    d.LaadTekst(tekst13);
    pugi::xml_document& doc = d.Pugi();
    pugi::xml_node wortel = doc.document_element();
    Hernoem(wortel, versie == 12 ? "ZR012_Input" : "ZR011_Input");
    wortel.child("ZRALG").child("schema").text().set(versie == 12 ? "1200" : "1100");

    const std::vector<pugi::xml_node> alle = AlleElementen(wortel);
    // Removed after the walk: a removed node is freed, and the walk still holds its successors.
    std::vector<pugi::xml_node> weg;
    auto Weg = [&](pugi::xml_node n) { weg.push_back(n); };
    for (pugi::xml_node n : alle) {
        const std::string naam = n.name();
        const std::string ouder = n.parent().name();
        if (naam == "vem2022" || naam == "gehv2" || naam == "screening_aan" || naam == "pcdies" ||
            naam.rfind("methoxi_", 0) == 0 || (ouder == "Graskuil" && naam.rfind("ch4_", 0) == 0)) {
            Weg(n);
        } else if (naam == "opp_nietlandb") {
            Hernoem(n, "opp_332en335");
        } else if (naam == "Meststrippen") {
            // Three blocks of another shape, none of them read.
            Hernoem(n, "MeststrippenGraas");
            for (pugi::xml_node k : n.children())
                if (std::strcmp(k.name(), "jnstrippen") != 0) Weg(k);
        } else if (naam == "OxidatieSpec") {
            Hernoem(n, "AffakkelSpec");
            if (pugi::xml_node p = n.child("pcoxidatie")) Hernoem(p, "pcaffakkelen");
        } else if (naam == "opp_akkh") {
            pugi::xml_node akkv = n.parent().child("opp_akkv");
            const double som = TekstNaarGetal(Tekst(n)) + TekstNaarGetal(Tekst(akkv));
            Hernoem(n, "opp_akker");
            n.text().set(FormatFloat("0.####", som).c_str());
            if (akkv) Weg(akkv);
        } else if (versie == 11) {
            if (naam == "primapart" || naam == "kmcod" ||
                (ouder == "Overigrvbp" && (naam.rfind("ch4_", 0) == 0 || naam.rfind("co2", 0) == 0)) ||
                (naam.rfind("bodem_", 0) == 0 && naam.back() == '6')) {
                Weg(n);
            } else if (naam == "correctie" && ouder == "PensfermSpec") {
                Hernoem(n, "pcverlaging");
                const double c = TekstNaarGetal(Tekst(n));
                n.text().set(FormatFloat("0.####", (1 - c) * 100).c_str());
            }
        }
    }
    for (pugi::xml_node n : weg) n.parent().remove_child(n);
    return d.Tekst();
}

}  // namespace tolvane::test

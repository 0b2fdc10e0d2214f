#pragma once
// What the tests of the output writers share: the calculated example farms as complete years,
// a small year whose fields a test sets itself, the library run mode (messages go to the list
// handed over) with "," as decimal separator, and reading a written document back by path.

#include <gtest/gtest.h>

#include <memory>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "calc_examples.h"
#include "calc/driver/history.h"
#include "model/numbers.h"
#include "model/process_state.h"
#include "results/output_writer.h"
#include "xml/document.h"

namespace tolvane::test {

// Library mode and "," for the time of a test.
struct UitvoerOmgeving {
    char oudTeken = Decimaalteken();
    UitvoerOmgeving() {
        BerekendeVoorbeelden();  // calculated first: reading them sets the run mode back
        ZetModus(modus_bibliotheek);
        ZetDecimaalteken(',');
    }
    ~UitvoerOmgeving() {
        ZetModus(modus_interactief);
        ZetDecimaalteken(oudTeken);
    }
};

// A calculated example: full-cycle, dairy ("MK") or young stock ("JV").
inline const TBerekendVoorbeeld& Voorbeeld(const char* typeZuz) {
    for (const TBerekendVoorbeeld& vb : BerekendeVoorbeelden())
        if (vb.Fout.empty() && vb.In->jnRekenKringloop && vb.In->TypeZUZ == typeZuz) return vb;
    throw std::runtime_error(std::string("geen kringloopvoorbeeld ") + typeZuz);
}

// One year of a test: copies of an example, changed at will.
struct Jaar {
    std::unique_ptr<TSchermInvoer> Scherm;
    std::unique_ptr<TRekenInvoer> In;
    std::unique_ptr<TRekenUitvoer> Uit;
    explicit Jaar(const TBerekendVoorbeeld& vb)
        : Scherm(std::make_unique<TSchermInvoer>(*vb.Scherm)),
          In(std::make_unique<TRekenInvoer>(*vb.In)),
          Uit(std::make_unique<TRekenUitvoer>(*vb.Uit)) {}
    // A year whose calculation did not run: reset output, input as converted.
    static Jaar Leeg(const TBerekendVoorbeeld& vb) {
        Jaar j(vb);
        j.Uit = std::make_unique<TRekenUitvoer>();
        return j;
    }
};

inline TSignalering Signaal(const std::string& nr) {
    TSignalering s;
    s.Sign_num = nr;
    s.Sign_cod = "R1_" + nr;
    s.Categorie = "cat";
    s.Onderwerp = "ond";
    s.Soort = "srt";
    s.Kengetal = "kg";
    s.Waarde = "1,5";
    s.Kenmerk = "HOOG";
    s.Actie = "actie";
    return s;
}

inline TScreening Bevinding(const std::string& oms) { return {oms, "kg", "1", "2", "3", "Hoog"}; }

// The document read back from its text, so the tests see what a file would hold.
struct Gelezen {
    pugi::xml_document doc;
    explicit Gelezen(const xml::Document& d) { doc.load_string(d.Tekst().c_str()); }
    // The element at a path of tags ("PLAN/MESTCHECK"), "[n]" picking the n-th (from 0) of a
    // name; a null node when there is none.
    pugi::xml_node Knoop(const std::string& pad) const {
        pugi::xml_node n = doc.document_element();
        std::size_t begin = 0;
        while (n && begin < pad.size()) {
            std::size_t eind = pad.find('/', begin);
            if (eind == std::string::npos) eind = pad.size();
            std::string deel = pad.substr(begin, eind - begin);
            int index = 0;
            if (const auto haak = deel.find('['); haak != std::string::npos) {
                index = std::stoi(deel.substr(haak + 1));
                deel.resize(haak);
            }
            pugi::xml_node kind = n.child(deel.c_str());
            for (int i = 0; i < index && kind; ++i) kind = kind.next_sibling(deel.c_str());
            n = kind;
            begin = eind + 1;
        }
        return n;
    }
    bool Heeft(const std::string& pad) const { return static_cast<bool>(Knoop(pad)); }
    std::string Tekst(const std::string& pad) const {
        const pugi::xml_node n = Knoop(pad);
        if (!n) return "(ontbreekt)";
        return n.text().get();
    }
    // The names of the children, in document order.
    std::vector<std::string> Kinderen(const std::string& pad = "") const {
        std::vector<std::string> namen;
        for (pugi::xml_node k : pad.empty() ? doc.document_element() : Knoop(pad)) namen.push_back(k.name());
        return namen;
    }
    int Aantal(const std::string& pad, const char* naam) const {
        int n = 0;
        for (pugi::xml_node k : pad.empty() ? doc.document_element() : Knoop(pad))
            if (std::string(k.name()) == naam) ++n;
        return n;
    }
};

using Namen = std::vector<std::string>;

}  // namespace tolvane::test

// The special parameters of section EXTRA as far as the footprint: the same farm in schema 13,
// 12 and 11 with the rumen correction and the storage oxidation set. A correction that cannot be
// read reduces nothing and keeps the oxidation, with a message naming the element and the value
// used: in every version each such text gives the footprint of a correction of 1 (the versions'
// footprints differ by what else they carry).

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <pugixml.hpp>
#include <string>

#include "calc/driver/driver.h"
#include "input/calc_input.h"
#include "input/convert.h"
#include "input/input_checks.h"
#include "model/calc_output.h"
#include "model/process_state.h"
#include "model/report_choice.h"
#include "norms/norm_store.h"
#include "xml/document.h"
#include "xml/read_zr013.h"
#include "xml/zr_versions.h"

using namespace tolvane;

namespace {

namespace fs = std::filesystem;

// The same farm in every version, turned back from schema 13 by each version's element lists.
struct TExtraVersie {
    int Nr;
    const char* Oxidatie;  // block and element of the storage methane's oxidation
    const char* OxidatieTag;
};
const TExtraVersie kExtraVersies[] = {
    {13, "OxidatieSpec", "pcoxidatie"},
    {12, "AffakkelSpec", "pcaffakkelen"},
    {11, "AffakkelSpec", "pcaffakkelen"},
};

std::string ExtraDocument(int versie) {
    static const std::string dertien = [] {
        xml::Document d;
        d.LaadBestand((fs::path(TOLVANE_EXAMPLES) / "zandhoeve_melkvee_zand_beweiden.xml").string());
        return d.Tekst();
    }();
    return versie == 13 ? dertien : test::ZrNaarVersie(dertien, versie);
}

struct TExtraUitkomst {
    std::string Fout;
    TMeldingen Meldingen;
    float Correctie = 0, PcOxidatie = 0;
    std::string Pens, Voetafdruk;  // rumen methane, footprint with allocation
};

void ZetExtra(pugi::xml_node ouder, const char* blok, const char* tag, const char* waarde) {
    pugi::xml_node n = ouder.child(blok).child(tag);
    ASSERT_TRUE(n) << blok << "/" << tag;
    n.text().set(waarde);
}

// The example of version `v` with both parameters set, the rumen correction as the text
// `correctie` (schema 11: the reduction in percent), read outside a library and calculated.
TExtraUitkomst RekenExtra(const TExtraVersie& v, const char* correctie, TNormen& normen) {
    TExtraUitkomst u;
    xml::Document doc;
    doc.LaadTekst(ExtraDocument(v.Nr));
    const pugi::xml_node extra = doc.Pugi().document_element().child("PLAN").child("EXTRA");
    ZetExtra(extra, "PensfermSpec", "jnspec", "true");
    ZetExtra(extra, "PensfermSpec", v.Nr == 11 ? "pcverlaging" : "correctie", correctie);
    ZetExtra(extra, v.Oxidatie, "jnspec", "true");
    ZetExtra(extra, v.Oxidatie, v.OxidatieTag, "40");

    TZR013Opties opties = StandaardZR013Opties();
    opties.Bibliotheek = false;  // the main job's reading, which takes EXTRA
    TPlanLijst plannen;
    TRapportage rapportage;
    using TExtraLezer = void (*)(bool, TPlanLijst&, xml::Document&, TRapportage*, TMeldingen*, TNormen*,
                            const TZR013Opties&);
    const TExtraLezer lezer = v.Nr == 13   ? static_cast<TExtraLezer>(&LeesXML_ZR013)
                         : v.Nr == 12 ? static_cast<TExtraLezer>(&LeesXML_ZR012)
                                      : static_cast<TExtraLezer>(&LeesXML_ZR011);
    ZetModus(modus_bibliotheek);  // messages only go to the list
    try {
        lezer(true, plannen, doc, &rapportage, &u.Meldingen, &normen, opties);
        if (plannen.size() != 1) throw EFout("plannen: " + std::to_string(plannen.size()));
        const TSchermInvoer& scherm = plannen[0]->Invoer;
        u.Correctie = scherm.Param_Pens.Correctie;
        u.PcOxidatie = scherm.Param_MethOxi.PcOxidatie;
        auto invoer = std::make_unique<TRekenInvoer>();
        auto uitvoer = std::make_unique<TRekenUitvoer>();
        VulRekenObject(scherm, *invoer, normen);
        const std::string bevindingen = BevindingenInvoer(scherm, *invoer, normen);
        if (!bevindingen.empty()) throw EFout(bevindingen);
        TReken reken;
        reken.BerekenUitvoer(*invoer, *uitvoer, normen);
        u.Pens = FormatFloat("0.000", uitvoer->Broeikasgassen.CO2_Pens);
        u.Voetafdruk = uitvoer->Broeikasgassen.Totaal[7][2][0];
    } catch (const std::exception& e) {
        u.Fout = e.what();
    }
    ZetModus(modus_interactief);
    return u;
}

bool BevatMelding(const TMeldingen& m, const std::string& deel) {
    for (const std::string& r : m)
        if (r.find(deel) != std::string::npos) return true;
    return false;
}

TEST(ExtraParameters, EenVoetafdrukPerWaardeInElkeVersie) {
    TNormen normen;
    normen.VulNormen();
    // Reference: the correction given as "no reduction", and as a real reduction.
    TExtraUitkomst zonder[3], met[3];
    for (int i = 0; i < 3; ++i) {
        zonder[i] = RekenExtra(kExtraVersies[i], kExtraVersies[i].Nr == 11 ? "0" : "1", normen);
        met[i] = RekenExtra(kExtraVersies[i], kExtraVersies[i].Nr == 11 ? "15" : "0.85", normen);
        ASSERT_EQ(zonder[i].Fout, "") << kExtraVersies[i].Nr;
        ASSERT_EQ(met[i].Fout, "") << kExtraVersies[i].Nr;
        EXPECT_TRUE(zonder[i].Meldingen.empty()) << zonder[i].Meldingen.front();
        // The same reduction in every version's own terms.
        EXPECT_FLOAT_EQ(met[i].Correctie, 0.85f);
        EXPECT_NE(met[i].Pens, zonder[i].Pens);
        ASSERT_NE(met[i].Voetafdruk, zonder[i].Voetafdruk);
    }

    struct TExtraGeval {
        const char* Naam;
        const char* Tekst;
        const char* Reden;  // in the message, after the element's name
    };
    const TExtraGeval gevallen[] = {
        {"geen getal", "abc", "bevat geen getal: \"abc\""},
        {"leeg", "", "is leeg"},
        {"buiten het bereik", "1e400", "bevat een getal buiten het bereik: \"1e400\""},
    };
    for (const TExtraGeval& g : gevallen) {
        for (int i = 0; i < 3; ++i) {
            const TExtraVersie& v = kExtraVersies[i];
            SCOPED_TRACE(std::string(g.Naam) + ", schema " + std::to_string(v.Nr));
            const TExtraUitkomst u = RekenExtra(v, g.Tekst, normen);
            ASSERT_EQ(u.Fout, "");
            // Nothing reduced, the oxidation after it still read.
            EXPECT_FLOAT_EQ(u.Correctie, 1.f);
            EXPECT_FLOAT_EQ(u.PcOxidatie, 40.f);
            EXPECT_EQ(u.Pens, zonder[i].Pens);
            EXPECT_EQ(u.Voetafdruk, zonder[i].Voetafdruk);
            const std::string element = std::string("PensfermSpec/") + (v.Nr == 11 ? "pcverlaging" : "correctie");
            EXPECT_TRUE(BevatMelding(u.Meldingen, "Fout in EXTRA: Element \"" + element + "\" " + g.Reden + "; gelezen als " +
                                               (v.Nr == 11 ? "0" : "1")))
                << (u.Meldingen.empty() ? std::string("geen melding") : u.Meldingen.front());
        }
    }
}

}  // namespace

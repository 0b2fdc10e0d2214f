// Every input the window offers (shown on an input sheet and enabled) reaches the plan it reads
// back: a value the user types and the window then drops without a word is a question the
// edition or the farm does not count, and such a question is not offered. Swept over editions and
// farm types: a value planted in one input at a time, the window read back, and the plan compared
// with the one read back before.
//
// CI runs the editions and farms where such inputs were found; TOLVANE_ALLE_EDITIES=1 runs every
// edition with every farm.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "model/numbers.h"
#include "model/report_choice.h"
#include "sheets/commands/norm_services.h"
#include "sheets/commands/window_assembly.h"
#include "sheets/program/editions.h"
#include "sheets/window/captions.h"
#include "sheets/window/main_window.h"
#include "sheets/window/screen_binding.h"
#include "sheets_support.h"
#include "shipped_norms.h"
#include "xml/import.h"

namespace tolvane {
namespace {

TNormen& TelNormen() {
    static const std::unique_ptr<TNormen> normen = test::NieuweGeleverdeNormen();
    return *normen;
}

// A farm as the sweep loads it: an example's first plan, changed.
struct TBoerderij {
    const char* naam;
    const char* voorbeeld;
    std::function<void(TSchermInvoer&)> wijzig;
};

const TBoerderij kBoerderijen[] = {
    // Production grassland only: no nature grassland, maize or arable land.
    {"alleen grasland", "zandhoeve_melkvee_zand_beweiden.xml",
     [](TSchermInvoer& s) {
         for (float* o : {&s.OppNatuurH, &s.OppNatuurR, &s.OppNatuurN, &s.OppNatuurL, &s.OppNatuurA, &s.OppMaisH, &s.OppMaisR,
                          &s.OppMaisN, &s.OppMaisL, &s.OppMaisA, &s.OppAkkerH, &s.OppAkkerR, &s.OppAkkerN, &s.OppAkkerL,
                          &s.OppAkkerA})
             *o = 0;
     }},
    {"melkvee op klei", "kleihoeve_melkvee_klei_zonder_beweiden.xml", {}},
    {"jongvee op veen", "veenhoeve_jongvee_veen_schapen.xml", {}},
};

// The page an input lies on, when it is one of the input sheets (0 to 13) or a side branch's.
const TControl* InvoerBlad(const TControlModel& m, const TControl& c) {
    for (int o = c.ouder; o >= 0; o = m.Op(o).ouder) {
        const TControl& p = m.Op(o);
        if (p.soort != TSoortControl::tabblad) continue;
        if (p.naam == "TabGraasdier" || p.naam == "TabIntensief" || p.naam == "TabAkkerbouw") return &p;
        if (p.naam.rfind("TabSheet", 0) == 0 && p.tag <= 13) return &p;
        return nullptr;
    }
    return nullptr;
}

bool GetoondOpBlad(const TControlModel& m, const TControl& c) {
    const TControl* blad = InvoerBlad(m, c);
    if (!blad || !m.OpBladGetoond(c)) return false;
    for (const TControl* p = blad; p; p = p->ouder >= 0 ? &m.Op(p->ouder) : nullptr)
        if (!p->zichtbaar) return false;
    return true;
}

// Plants another value in an input, as the user would type or choose it, and gives the undoing of
// it; nothing for an input that has no other value to take.
std::function<void()> Plant(THoofdvenster& v, TControl& c) {
    TControlModel& m = v.Model();
    switch (c.soort) {
        case TSoortControl::spin: {
            const double nu = m.SpinWaarde(c), stap = c.decimalen > 0 ? 1.25 : 3;
            double nieuw = nu + stap;
            if (c.max != 0 && nieuw > c.max) nieuw = nu - stap;
            if (c.min != 0 && nieuw < c.min) nieuw = (c.min + (c.max != 0 ? c.max : c.min + 10)) / 2;
            const std::string oud = c.tekst, tekst = SpinTekst(nieuw, c.decimalen);
            if (tekst == oud) return {};
            m.ZetTekst(c, tekst);
            return [&m, &c, oud] { m.ZetTekst(c, oud); };
        }
        case TSoortControl::edit: {
            const std::string oud = c.tekst;
            m.ZetTekst(c, oud.find_first_not_of("0123456789.,-") == std::string::npos
                              ? FormatFloat("0.##", TekstNaarGetal(oud) + 3)
                              : oud + "x");
            return [&m, &c, oud] { m.ZetTekst(c, oud); };
        }
        case TSoortControl::vink: {
            const TVinkStand oud = c.vink;
            m.ZetVink(c, oud == TVinkStand::aan ? TVinkStand::uit : TVinkStand::aan);
            return [&m, &c, oud] { m.ZetVink(c, oud); };
        }
        case TSoortControl::radio: {
            if (c.vink == TVinkStand::aan || c.groep.empty()) return {};
            TControl* was = nullptr;
            for (const TControl& ander : m.Alle())
                if (ander.groep == c.groep && ander.ouder == c.ouder && ander.vink == TVinkStand::aan)
                    was = &m.Control(ander.naam);
            m.KiesRadio(c);
            return [&m, &c, was] {
                if (was)
                    m.KiesRadio(*was);
                else
                    m.ZetVink(c, TVinkStand::uit);
            };
        }
        case TSoortControl::keuze: {
            if (c.items.size() < 2) return {};
            const int oud = c.index;
            m.ZetIndex(c, (oud + 1) % static_cast<int>(c.items.size()));
            return [&m, &c, oud] { m.ZetIndex(c, oud); };
        }
        default: return {};
    }
}

// The controls the binding table reads whatever the window holds: their value always reaches
// the plan, so the sweep need not read the window back for them.
const std::set<std::string>& AltijdGelezen() {
    static const std::set<std::string> namen = [] {
        std::set<std::string> n;
        for (const TBinding& b : SchermBindingen())
            if (!b.lezen && b.lees != TLees::geen && !b.veld.empty()) n.insert(b.control);
        return n;
    }();
    return namen;
}

// Switches that open inputs rather than hold a value of the plan: a category's or a crop's tick
// (its row's figures count), the separation's "ja" (its streams' ticks count), the navigator's
// choice of the set shown and the pilot's tick that shows rumen fermentation.
bool IsSchakelaar(const std::string& naam) {
    for (const char* begin : {"ChkGraas", "ChkIntensief", "ChkAkker"})
        if (naam.rfind(begin, 0) == 0) return true;
    return naam == "RbtScheidenJa" || naam == "RbtNavAct" || naam == "RbtNavProg" || naam == "ChkPilot_Pensferm";
}

// The inputs of the window in its present state whose planted value the read-back leaves out.
std::vector<std::string> NietTeruggelezen(THoofdvenster& v, const std::string& waar) {
    TControlModel& m = v.Model();
    const std::unique_ptr<TSchermInvoer> voor = v.SchermNaarInvoer();
    // The read-back itself changes nothing: a plan read back twice is the same plan.
    EXPECT_TRUE(*v.SchermNaarInvoer() == *voor) << waar;
    std::vector<std::string> weg;
    for (std::size_t i = 0; i < m.Aantal(); ++i) {
        TControl& c = m.Op(static_cast<int>(i));
        if (!c.ingeschakeld || !GetoondOpBlad(m, c) || AltijdGelezen().count(c.naam) || IsSchakelaar(c.naam)) continue;
        const std::function<void()> terug = Plant(v, c);
        if (!terug) continue;
        if (*v.SchermNaarInvoer() == *voor) weg.push_back(c.naam + " (" + Opschrift(c) + ")");
        terug();
    }
    return weg;
}

struct TTelGeval {
    std::string editie;
    const char* boerderij;
};

void Veeg(const TTelGeval& g) {
    const TBoerderij* boer = nullptr;
    for (const TBoerderij& b : kBoerderijen)
        if (std::string(b.naam) == g.boerderij) boer = &b;
    ASSERT_TRUE(boer) << g.boerderij;
    const std::string waar = g.editie + ", " + boer->naam;
    SCOPED_TRACE(waar);
    test::TOnthoudMeldingen meldingen;
    const auto gemaakt = MaakHoofdvenster(*EditieUitTekst(g.editie));
    THoofdvenster& v = *gemaakt;
    KoppelNormen(v, TelNormen());
    v.BeginToestand();
    v.FModusInvoer = invoer_gebruiker;
    v.FModusControle = controle_aan;
    TPlanLijst plannen;
    TRapportage rapportage;
    TMeldingen gelezen;
    xml::Document doc;
    doc.LaadBestand(std::string(TOLVANE_EXAMPLES) + "/" + boer->voorbeeld);
    UitlezenXML(true, plannen, doc, &TelNormen(), &rapportage, &gelezen);
    ASSERT_FALSE(plannen.empty());
    if (boer->wijzig) boer->wijzig(plannen[0]->Invoer);
    v.InvoerNaarScherm(plannen[0]->Invoer);
    // The side branches open, as a user opens them to fill them in.
    TControlModel& m = v.Model();
    for (const char* ja : {"RbtGraasJa", "RbtIntensiefJa", "RbtAkkerbouwJa"})
        if (TControl* c = m.Zoek(ja); c && c->ingeschakeld && c->zichtbaar && c->vink != TVinkStand::aan)
            m.KiesRadio(*c), m.RoepHandler(ja);
    for (const std::string& n : NietTeruggelezen(v, waar)) ADD_FAILURE() << waar << ": " << n << " niet in het plan";
}

// Where inputs were taken and dropped: the peat and pilot editions' parameters, the manure
// table's columns of land uses a farm has not (and the other edits that show what the sheets
// derive), the registered energy of a carrier the farm has not, a crop's by-product row where it
// has none, the young-stock edition and the navigator's intensive branch.
const TTelGeval kGevallen[] = {
    {"vum_veenweid", "melkvee op klei"}, {"vum_extern", "alleen grasland"}, {"vum_pilot", "melkvee op klei"},
    {"vum_intern", "jongvee op veen"},   {"zuz_jongvee", "melkvee op klei"}, {"qf_navigator", "jongvee op veen"},
};

TEST(GeteldeInvoer, ElkeAangebodenInvoerKomtInHetPlan) {
    if (std::getenv("TOLVANE_ALLE_EDITIES")) {
        for (const TEditie& e : Edities())
            for (const TBoerderij& b : kBoerderijen) Veeg({std::string(NaamVan(e.release)), b.naam});
        return;
    }
    for (const TTelGeval& g : kGevallen) Veeg(g);
}

}  // namespace
}  // namespace tolvane

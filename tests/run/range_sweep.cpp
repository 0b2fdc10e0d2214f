/*
 * Plants values outside a number's range in a fixture input document, one at a time, and classes
 * how reading, checking and running take each. GetallenVan walks the document along its XML
 * description and notes where the text of each number stands; VeegWaarden gives the values to
 * plant; TVeger::Probeer puts one in a copy of the text and judges the outcome. The TVeger
 * constructor first takes the fixture through the same steps and keeps its plans, messages and
 * figures as the baseline. The steps share one log, read on after each, so that a message counts
 * for the step that wrote it.
 */
#include "range_sweep.h"

#include <pugixml.hpp>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string_view>

#include "calc/driver/driver.h"
#include "input/calc_input.h"
#include "input/convert.h"
#include "input/edition_scope.h"
#include "input/input_checks.h"
#include "model/derived_fields.h"
#include "model/numbers.h"
#include "model/process_state.h"
#include "model/report_choice.h"
#include "model/screen_input_fields.h"
#include "norms/norm_store.h"
#include "results/dump.h"
#include "run/farm_year_run.h"
#include "xml/binding.h"
#include "xml/document.h"
#include "xml/import.h"

namespace tolvane::test {

namespace {

// Walks the children of knoop beside their description t and adds each number found to uit. The
// path grows in pad, and plan carries the number of the plan the walk is in, 0 outside a plan.
void Bladeren(const xml::DocumentInfo& d, const xml::TypeInfo& t, pugi::xml_node knoop, const std::string& pad,
              int plan, std::vector<TVeegGetal>& uit) {
    for (pugi::xml_node k = knoop.first_child(); k; k = k.next_sibling()) {
        if (k.type() != pugi::node_element) continue;
        const xml::ElementInfo* e = nullptr;
        for (const xml::ElementInfo& i : t.Elementen)
            if (std::string_view(i.Tag) == k.name()) e = &i;
        // A tag the description does not know is passed over with all that is under it.
        if (!e) continue;
        std::string p = pad.empty() ? k.name() : pad + "/" + k.name();
        int hier = plan;
        if (e->SoortElement == xml::Soort::Herhaald) {
            int nr = 1;
            // The index counts from 1 and only over siblings of the same tag: the third "x"
            // becomes "x[3]", whatever other elements stand between.
            for (pugi::xml_node v = k.previous_sibling(k.name()); v; v = v.previous_sibling(k.name())) ++nr;
            if (pad.empty() && std::string_view(k.name()) == "PLAN") {
                hier = nr;
                p.clear();  // the table names a plan's elements from its sections
            } else {
                p += "[" + std::to_string(nr) + "]";
            }
        }
        if (e->Type) {
            const xml::TypeInfo* kind = d.Zoek(e->Type);
            // Only types made of elements are entered, and not the one whose path is the
            // document's Kop, so no number under it is swept.
            if (kind && kind->Vorm == xml::TypeVorm::Elementen && (d.Kop == nullptr || p != d.Kop))
                Bladeren(d, *kind, k, p, hier, uit);
            continue;
        }
        if (e->SoortElement != xml::Soort::Tekst && e->SoortElement != xml::Soort::Integer) continue;
        const pugi::xml_node tekst = k.first_child();
        // An empty element has no text node to give a place in the document, so it is left out, as
        // is text that does not read as a number with a point.
        if (tekst.type() != pugi::node_pcdata) continue;
        extended w = 0;
        if (!LeesGetal(tekst.value(), '.', w)) continue;
        // The offset and length are those of the text in the parsed buffer, so Probeer can replace
        // exactly these characters. They hold only for the very document that was parsed.
        uit.push_back({p, hier, static_cast<std::size_t>(tekst.offset_debug()), std::string_view(tekst.value()).size(),
                       tekst.value(), knoop.child_value("omschr")});
    }
}

// An empty part counts as not found. std::string::find gives 0 for it, so without this test a
// number without window words or lot description would seem named by every message.
bool Bevat(const std::string& tekst, std::string_view deel) { return !deel.empty() && tekst.find(deel) != std::string::npos; }

// Whether a message names the number: by its element, its element without the numbers of its
// list items, the element's own tag as a reader names it, or the window's words; a number of a
// lot also by the lot's description, as the checks of a lot's quantities name it ("Voorraad mag
// niet negatief zijn: Kuil 2025").
bool Noemt(const std::string& tekst, const TVeegGetal& g, const TVeegBereik& b) {
    // For "a/b[2]/c" the forms below are: zonder "a/b/c", tag "<c>", kort "b/c" between quotes,
    // ouderTag "b" and eigen "c".
    static const std::regex nummers(R"(\[\d+\])");
    const std::string zonder = std::regex_replace(g.element, nummers, "");
    const std::size_t laatste = zonder.rfind('/');
    // Without a slash laatste is npos, and npos + 1 wraps to 0, so the tag is then the whole path.
    const std::string tag = "<" + zonder.substr(laatste + 1) + ">";
    // The readers name an element by its parent and itself: Element "oogst/hpgehafp".
    const std::size_t ouder = laatste == std::string::npos ? laatste : zonder.rfind('/', laatste - 1);
    const std::string kort = "\"" + zonder.substr(ouder == std::string::npos ? 0 : ouder + 1) + "\"";
    // Or by its parent's tag and its own: "Mestopslag: Onbekende methoxi_soortnr".
    const std::string eigen = zonder.substr(laatste + 1);
    const std::string ouderTag = ouder == std::string::npos ? std::string() : zonder.substr(ouder + 1, laatste - ouder - 1);
    // The parent's tag and the own tag must both occur, since either alone is too common a word to
    // point at this number.
    const bool beide = !ouderTag.empty() && Bevat(tekst, ouderTag + ":") && Bevat(tekst, " " + eigen);
    return Bevat(tekst, g.element) || Bevat(tekst, zonder) || Bevat(tekst, tag) || Bevat(tekst, kort) || beide ||
           Bevat(tekst, b.woorden) || Bevat(tekst, g.partij.empty() ? "" : ": " + g.partij);
}

// Every message ends in a line break, so the result is empty only for an empty list; Controle
// relies on that to see a refusal without a message.
std::string Samen(const TMeldingen& m) {
    std::string s;
    for (const std::string& r : m) s += r + "\n";
    return s;
}

// An output document's figures, without its messages (which tell what was read).
std::string Cijfers(const std::string& document) {
    // The match is lazy, so that with several message blocks the figures between them stay. [\s\S]
    // is used because a dot does not match a line break in this regex grammar.
    static const std::regex meldingen(R"(\s*<MESSAGES>[\s\S]*?</MESSAGES>)");
    return std::regex_replace(document, meldingen, "");
}

// Splits at line breaks without copying: the views point into t, which must outlive them. The loop
// runs up to and including t.size(), so "a\n" gives "a" and an empty line, and an empty text gives
// one empty line.
std::vector<std::string_view> Regels(std::string_view t) {
    std::vector<std::string_view> r;
    for (std::size_t b = 0, e; b <= t.size(); b = e + 1) {
        e = std::min(t.find('\n', b), t.size());
        r.push_back(t.substr(b, e - b));
    }
    return r;
}

// Whether two output documents differ only where the second repeats the value planted in its
// input: the output document shows some inputs as given, also those the run does not read (the
// contents of a stock of 0 tonnes).
bool AlleenHerhaald(std::string_view basis, std::string_view variant, const std::string& waarde) {
    const std::vector<std::string_view> a = Regels(basis), b = Regels(variant);
    // Lines are compared by position, so a line more or less already means that the documents
    // differ in more than a repeated value.
    if (a.size() != b.size()) return false;
    extended geplant = 0;
    const bool getal = LeesGetal(waarde, '.', geplant);
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] == b[i]) continue;
        const std::size_t begin = b[i].find('>'), eind = b[i].find("</");
        if (begin == std::string_view::npos || eind == std::string_view::npos || eind < begin) return false;
        const std::string_view tekst = b[i].substr(begin + 1, eind - begin - 1);
        extended w = 0;
        if (tekst == waarde) continue;
        // A repeated number may be rounded: it may be off by 1 percent of the planted value, and
        // by 0.01 when that value is smaller than 1. For a planted 110 anything from 108.9 to
        // 111.1 passes, for 0.2 from 0.19 to 0.21.
        if (!getal || !LeesGetal(tekst, '.', w) || std::fabs(static_cast<double>(w - geplant)) > 0.01 * std::max(1.0, std::fabs(static_cast<double>(geplant))))
            return false;
    }
    return true;
}

// Looks for the words between > and <, so only an element whose whole text is such a word counts,
// not a name or message that contains the letters.
bool HeeftOneindigGetal(std::string_view tekst) {
    for (std::string_view t : {">NAN<", ">INF<", ">-INF<", ">nan<", ">inf<", ">-inf<"})
        if (tekst.find(t) != std::string_view::npos) return true;
    return false;
}

}  // namespace

// Gives an empty list for text that is not XML and for a root element without a description. The
// walk starts with an empty path and plan 0.
std::vector<TVeegGetal> GetallenVan(const std::string& document) {
    pugi::xml_document doc;
    if (!doc.load_buffer(document.data(), document.size())) return {};
    const pugi::xml_node wortel = doc.document_element();
    const xml::DocumentInfo* d = xml::ZoekBeschrijving(wortel.name());
    if (!d) return {};
    std::vector<TVeegGetal> uit;
    Bladeren(*d, *d->Zoek(d->Wortel), wortel, "", 0, uit);
    return uit;
}

// The switch has no default, so a compiler that checks enum switches can point out a new outcome
// without a text here.
const char* Naam(TVeegUitkomst u) {
    switch (u) {
        case TVeegUitkomst::geweigerd: return "geweigerd met naam";
        case TVeegUitkomst::begrensd: return "begrensd met melding";
        case TVeegUitkomst::nietGelezen: return "niet gelezen";
        case TVeegUitkomst::ongebruikt: return "gelezen, zonder gevolg";
        case TVeegUitkomst::zonderNaam: return "geweigerd zonder naam";
        case TVeegUitkomst::runAnders: return "controle weigert, run anders";
        case TVeegUitkomst::runWeigert: return "GOED, run weigert";
        case TVeegUitkomst::absurd: return "compleet met andere cijfers, zonder melding";
    }
    return "";
}

// The step outside the window is a tenth of its width but at least 1: a window of 0 to 100 gives
// -10 and 110, one of 0 to 5 gives -1 and 6. A number far too large and a text that is no number
// follow, and for a bound with nulVerhoogd also 0 and an empty text.
std::vector<std::string> VeegWaarden(const TVeegBereik& b) {
    const double stap = std::max(1.0, (b.max - b.min) * 0.1);
    const std::string patroon = "0.######";
    std::vector<std::string> w = {FormatFloat(patroon, b.min - stap), FormatFloat(patroon, b.max + stap), "1e300", "abc"};
    if (b.nulVerhoogd) w.insert(w.end(), {"0", ""});
    return w;
}

// --- one variant read, checked and run ------------------------------------------------------------

struct TVeger::TDeel {
    std::string document;
    TNormen& normen;
    TReken reken;
    TxmlType familie = xml_nn;
    std::vector<std::unique_ptr<TSchermInvoer>> plannen;  // the fixture's, as read
    std::string cijfers;                                   // the fixture's output
    TMeldingen gelezen;                                    // what reading the fixture said
    std::string fout;

    // The main job's log, where every message of the run mode goes: read on from where the last
    // step left it.
    std::string log;
    // The count of bytes already read from the log, where the next NieuwInLog starts.
    std::size_t logGelezen = 0;

    // The process number in the name keeps test processes that run side by side out of each
    // other's log.
    TDeel(std::string d, TNormen& n) : document(std::move(d)), normen(n) {
        log = (std::filesystem::temp_directory_path() / ("tolvane-veeg-" + std::to_string(::getpid()) + ".log")).string();
        OpenLogbestand(log);
    }
    // The log is closed before it is removed, and the error_code form is used because a destructor
    // must not throw.
    ~TDeel() {
        SluitLogbestand();
        std::error_code weg;
        std::filesystem::remove(log, weg);
    }
    // What the log got since the last call, as messages.
    void NieuwInLog(TMeldingen& m) {
        // Opened in binary mode so that logGelezen, a count of bytes read, is also the position to
        // seek to. A carriage return is therefore taken off by hand below.
        std::ifstream in(log, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(logGelezen));
        const std::string nieuw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        logGelezen += nieuw.size();
        std::size_t b = 0;
        for (std::size_t e; b < nieuw.size(); b = e + 1) {
            e = std::min(nieuw.find('\n', b), nieuw.size());
            std::string r = nieuw.substr(b, e - b);
            if (!r.empty() && r.back() == '\r') r.pop_back();
            if (!r.empty()) m.push_back(std::move(r));
        }
    }

    struct TGelezen {
        TPlanLijst plannen;
        TMeldingen meldingen;
        std::string fout;  // the reader's refusal
    };
    // Reads one document into plans. An exception becomes fout instead of leaving the function, so
    // a refusal is an outcome like the others.
    TGelezen Lees(const std::string& tekst) {
        TGelezen g;
        try {
            xml::Document doc;
            doc.LaadAangereikt(tekst);
            // Set by the first document read, the fixture, and kept for each variant. Controle and
            // Reken derive the program from it, so Lees has to come first.
            if (familie == xml_nn) familie = FamilieVanDocument(doc);
            TRapportage keuze;
            UitlezenXML(true, g.plannen, doc, &normen, &keuze, &g.meldingen);
        } catch (const std::exception& e) {
            g.fout = e.what();
        }
        // Also done after a refusal, or what the reader logged would be counted for the next step.
        NieuwInLog(g.meldingen);
        return g;
    }

    // What the checker said of the plans it passed (a value it raised), since the last Controle.
    std::string verteld;
    // The checker's verdict on every plan: empty when each passes, else what it said.
    std::string Controle(const TPlanLijst& p) {
        // Each plan is judged on a copy of its input, so that Reken afterwards still gets the
        // plans as they were read. An exception leaves goed false and counts as a refusal with its
        // text as the message.
        std::string gezegd;
        verteld.clear();
        for (const auto& plan : p) {
            TMeldingen m;
            bool goed = false;
            try {
                // As the checker checks it: made the family's full edition and judged as the run.
                auto ri = std::make_unique<TRekenInvoer>();
                auto scherm = std::make_unique<TSchermInvoer>(plan->Invoer);
                goed = KeurPlanAlsRun(*scherm, VolleEditie(ProgrammaVanFamilie(familie)), plan->PlanNaam, *ri, reken,
                                      normen, &m);
            } catch (const std::exception& e) {
                m.push_back(e.what());
            }
            NieuwInLog(m);
            // A refusal without a message gets a text of its own, because an empty result means
            // that every plan passed.
            if (!goed) gezegd += Samen(m).empty() ? "(geweigerd zonder melding)\n" : Samen(m);
            else verteld += Samen(m);
        }
        return gezegd;
    }

    struct TGerekend {
        bool compleet = false;
        TMeldingen meldingen;
        std::string cijfers;
    };
    // Runs the plans as read and gathers messages and, when metCijfers is set, the figures. For
    // prog_qf all plans go into one run; otherwise each plan with HistorieNr 0 is run by itself
    // and one incomplete year makes the whole incomplete.
    TGerekend Reken(const TPlanLijst& p, bool metCijfers) {
        TGerekend uit;
        TRunInstelling instelling;
        instelling.Meldingen = &uit.meldingen;
        std::vector<TDumpRij> rijen;
        TDumpInstelling dump;
        dump.BewaardeRijen = &rijen;
        const TProgramma programma = ProgrammaVanFamilie(familie);
        try {
            if (programma == prog_qf) {
                TNavigatorRun nav;
                uit.compleet = RekenNavigatorRun(p, reken, normen, instelling, nav);
                xml::Document d;
                // The fixed texts "veeg" are the same for fixture and variant, so they cannot make
                // two output documents differ.
                if (uit.compleet && metCijfers &&
                    VulNavigatorDocument(nav, "veeg", "veeg", "veeg", &uit.meldingen, d, dump))
                    uit.cijfers = Cijfers(d.Tekst());
                // This branch returns from within the try and so misses the call at the end; the
                // log has to be read here.
                NieuwInLog(uit.meldingen);
                return uit;
            }
            // A history source that gives an empty year for any number: the plans are run without
            // earlier years.
            const THistorieBron geen = [](int) { return THistorieBronJaar{}; };
            uit.compleet = true;
            for (const auto& plan : p) {
                if (plan->Invoer.HistorieNr != 0) continue;
                auto scherm = std::make_unique<TSchermInvoer>(plan->Invoer);
                ZetProgramma(*scherm, programma);
                TBedrijfsjaar jaar;
                RekenBedrijfsjaar(std::move(scherm), geen, reken, normen, instelling, jaar);
                uit.compleet = uit.compleet && jaar.Compleet;
                xml::Document d;
                if (jaar.Compleet && metCijfers &&
                    VulUitvoerDocument(jaar, 0, plan->PlanNaam, "veeg", "veeg", &uit.meldingen, d, dump))
                    uit.cijfers += Cijfers(d.Tekst());
            }
        } catch (const std::exception& e) {
            uit.compleet = false;
            uit.meldingen.push_back(e.what());
        }
        NieuwInLog(uit.meldingen);
        return uit;
    }
};

// The fixture must be read, pass the check and run completely with finite figures. At the first
// step that fails Fout tells why and the baseline stays unfilled, so Probeer means something only
// when Fout is empty.
TVeger::TVeger(std::string document, TNormen& normen) : d_(std::make_unique<TDeel>(std::move(document), normen)) {
    TDeel::TGelezen g = d_->Lees(d_->document);
    if (!g.fout.empty() || g.plannen.empty()) {
        d_->fout = "niet gelezen: " + g.fout;
        return;
    }
    if (const std::string c = d_->Controle(g.plannen); !c.empty()) {
        d_->fout = "geweigerd: " + c;
        return;
    }
    const TDeel::TGerekend r = d_->Reken(g.plannen, true);
    if (!r.compleet || r.cijfers.empty() || HeeftOneindigGetal(r.cijfers)) {
        d_->fout = "niet compleet: " + Samen(r.meldingen);
        return;
    }
    d_->cijfers = r.cijfers;
    d_->gelezen = g.meldingen;
    for (const auto& p : g.plannen) d_->plannen.push_back(std::make_unique<TSchermInvoer>(p->Invoer));
}

// Defined here, where TDeel is complete, because the unique_ptr has to be able to delete it.
TVeger::~TVeger() = default;

const std::string& TVeger::Fout() const { return d_->fout; }

// Takes a whole document through the three steps and reports each without a verdict. The run is
// done even when the check refuses, so that the two can be compared; only a refusal at reading
// stops it.
TVeger::TDeuren TVeger::Deuren(const std::string& document, bool metCijfers) {
    TDeuren uit;
    TDeel::TGelezen g = d_->Lees(document);
    uit.lezen = g.fout;
    if (!g.fout.empty()) return uit;
    uit.controle = d_->Controle(g.plannen);
    uit.verteld = d_->verteld;
    const TDeel::TGerekend r = d_->Reken(g.plannen, metCijfers);
    uit.compleet = r.compleet;
    uit.run = Samen(r.meldingen);
    uit.cijfers = r.cijfers;
    return uit;
}

// Goes through the steps in order and returns at the first that settles the outcome: reading,
// check, a message about a raised or lowered value, changed fields, and last the figures.
TVeegResultaat TVeger::Probeer(const TVeegGetal& getal, const std::string& waarde, const TVeegBereik& bereik) {
    std::string tekst = d_->document;
    // Replaced in a fresh copy each time, so the offsets of the other numbers stay right even when
    // the new text is longer or shorter.
    tekst.replace(getal.begin, getal.lengte, waarde);
    TDeel::TGelezen g = d_->Lees(tekst);
    const auto noemt = [&](const std::string& t) { return Noemt(t, getal, bereik); };
    // What reading said of this variant that it did not say of the fixture.
    std::string gelezen = g.fout.empty() ? std::string() : g.fout + "\n";
    // A message the fixture gives too says nothing about the planted value and is dropped, even if
    // it happens to name the number.
    for (const std::string& m : g.meldingen)
        if (std::find(d_->gelezen.begin(), d_->gelezen.end(), m) == d_->gelezen.end()) gelezen += m + "\n";
    // Refused at reading: the reader names the number.
    if (!g.fout.empty() || g.plannen.size() != d_->plannen.size()) {
        if (!noemt(gelezen)) return {TVeegUitkomst::zonderNaam, gelezen.empty() ? "(geen plan gelezen)" : gelezen};
        return {TVeegUitkomst::geweigerd, gelezen};
    }
    const std::string controle = d_->Controle(g.plannen);
    if (!controle.empty()) {
        const std::string alles = gelezen + controle;
        if (!noemt(alles)) return {TVeegUitkomst::zonderNaam, controle};
        // The run gets the same plans although the check refused them: it must refuse as well, and
        // repeat the line that names the number. If no single line of the check names it, only the
        // refusal itself is compared.
        const TDeel::TGerekend r = d_->Reken(g.plannen, false);
        const std::string run = Samen(r.meldingen);
        // The line of the check that names the number, word for word in the run's messages.
        std::string regel;
        for (std::size_t b = 0, e; regel.empty() && b < controle.size(); b = e + 1) {
            e = std::min(controle.find('\n', b), controle.size());
            if (noemt(controle.substr(b, e - b))) regel = controle.substr(b, e - b);
        }
        if (r.compleet || (!regel.empty() && run.find(regel) == std::string::npos))
            return {TVeegUitkomst::runAnders, "controle: " + controle + "run: " + (r.compleet ? "compleet" : run)};
        return {TVeegUitkomst::geweigerd, alles};
    }
    if (noemt(gelezen) || noemt(d_->verteld)) {
        // Taken to its bound, saying so: the run completes with figures that are numbers. One the
        // check raised, the run raises saying so too.
        const std::string verteld = d_->verteld;
        const TDeel::TGerekend r = d_->Reken(g.plannen, true);
        if (!r.compleet) return {TVeegUitkomst::runWeigert, gelezen + Samen(r.meldingen)};
        // When reading named the number that is enough. When only the check did, the run has to
        // name it too.
        if (!noemt(gelezen) && !noemt(Samen(r.meldingen)))
            return {TVeegUitkomst::runAnders, "controle: " + verteld + "run: zonder melding"};
        if (HeeftOneindigGetal(r.cijfers)) return {TVeegUitkomst::absurd, "een cijfer is geen getal: " + gelezen};
        return {TVeegUitkomst::begrensd, gelezen.empty() ? verteld : gelezen};
    }
    // Nobody named the number, so the input fields tell whether it arrived. The number of plans
    // was compared above, so both lists can be walked with one index.
    std::vector<TVeldVerschil> verschil;
    for (std::size_t i = 0; i < g.plannen.size(); ++i)
        for (TVeldVerschil& v : VerschillendeVelden(*d_->plannen[i], g.plannen[i]->Invoer)) verschil.push_back(std::move(v));
    // With no field changed the run would get the fixture's input again, so it is not done.
    if (verschil.empty()) return {TVeegUitkomst::nietGelezen, {}};
    const std::string velden = verschil.front().Naam + " " + verschil.front().WaardeA + " -> " + verschil.front().WaardeB;
    const TDeel::TGerekend r = d_->Reken(g.plannen, true);
    if (!r.compleet) return {TVeegUitkomst::runWeigert, velden + ": " + Samen(r.meldingen)};
    // Other figures without a message are the worst outcome, unless the output only repeats the
    // planted value. Equal figures mean that the field was filled but had no effect.
    if (r.cijfers != d_->cijfers && !AlleenHerhaald(d_->cijfers, r.cijfers, waarde))
        return {TVeegUitkomst::absurd, velden};
    return {TVeegUitkomst::ongebruikt, velden};
}

}  // namespace tolvane::test

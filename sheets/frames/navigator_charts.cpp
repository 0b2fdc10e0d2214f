// The navigator chart pages: the report's chart builder per tag, grouped on the frames' sheets.

#include "sheets/frames/navigator_charts.h"

#include "calc/driver/driver.h"
#include "model/error.h"
#include "model/messages.h"
#include "model/numbers.h"
#include "norms/norm_store.h"
#include "report/cairo_canvas.h"
#include "report/navigator_charts.h"
#include "results/navigator.h"
#include "results/signals.h"
#include "sheets/frames/result_run.h"

namespace tolvane {

namespace {

// Builds the four navigator chart pages as plain data and renders a single chart to an image. A
// page starts from a fixed table of sheets, each chart tag is sorted onto its sheet by number, and
// the report's chart builder then fills the map of charts the sheets refer to by tag. The empty
// and the written page share that layout and differ only in the charts they put in. A document's
// two sets are calculated together first, and the source for the result page is taken from that
// calculation.
constexpr int kTwipsPerPixel = 15;  // at 96 dpi

struct TFrameOntwerp {
    const char* naam;
    // Captions fill from the front, since the loop that makes the sheets stops at the first null.
    const char* bladen[3];  // the sheets' captions; null: the frame has no such sheet
    // An index into the sheets, so it must point at a caption that is not null.
    int startBlad;
};

// Frame 2 opens on its sub meters, the others on the main meters.
constexpr TFrameOntwerp kFrames[4] = {
    {"TFraNavigator1", {"Hoofdmeters", "Submeters N", "Submeters P"}, 0},
    {"TFraNavigator2", {"Hoofdmeters", "Submeters", nullptr}, 1},
    {"TFraNavigator3", {"Hoofdmeters", "Submeters", nullptr}, 0},
    {"TFraNavigator4", {"Hoofdmeters", "Submeters productie", "Submeters veestapel"}, 0},
};
// Indexed alongside the captions: sheet i takes name i, whichever frame it is in.
constexpr const char* kBladNamen[3] = {"SheetMarvHfd", "SheetMarvSub1", "SheetMarvSub2"};

// The sheet of a chart: main charts (1, 2) on the first, 11.. on the second, 21.. on the third.
std::size_t BladVan(int tag) { return tag < 10 ? 0 : tag < 20 ? 1 : 2; }

// The page's layout without charts. Page 30, for instance, becomes frame 2, reads kFrames[1] and
// opens on sheet 1. The page check has to come first because the table is indexed without a bounds
// check.
TNavigatorFrame Ontwerp(int pagina) {
    if (!IsNavigatorPagina(pagina)) throw EFout("Navigator: geen grafiekpagina " + IntNaarTekst(pagina));
    TNavigatorFrame f;
    f.pagina = pagina;
    f.frame = pagina - 28;
    const TFrameOntwerp& o = kFrames[f.frame - 1];
    f.naam = o.naam;
    f.startBlad = o.startBlad;
    for (std::size_t i = 0; i < 3 && o.bladen[i]; ++i) f.bladen.push_back({kBladNamen[i], o.bladen[i], {}});
    // at() throws when a tag belongs to a sheet the frame lacks, such as tag 21 in a frame with
    // two sheets.
    for (int tag : NavigatorTags(f.frame)) f.bladen.at(BladVan(tag)).tags.push_back(tag);
    return f;
}

std::string Getal(double waarde) { return FormatFloat("0.###", waarde); }

}  // namespace

const TGrafiek& TNavigatorFrame::Grafiek(int tag) const {
    const auto it = grafieken.find(tag);
    if (it == grafieken.end()) throw EFout(naam + " heeft geen grafiek " + IntNaarTekst(tag));
    return it->second;
}

bool IsNavigatorPagina(int pagina) { return pagina >= 29 && pagina <= 32; }

TNavigatorFrame LegeNavigatorFrame(int pagina) {
    TNavigatorFrame f = Ontwerp(pagina);
    // The charts of an empty pair, stripped of their points, over the 365 days the window
    // prepares them for.
    const auto leeg = std::make_unique<TSchermInvoer>();
    // 2001 is not a leap year, in step with the 365 days set as the axis end below.
    leeg->Jaartal = 2001;
    for (int tag : NavigatorTags(f.frame)) {
        TGrafiek g = NavigatorGrafiek(f.frame, tag, *leeg, *leeg);
        // Only the points go; the series stay, so their titles and legend entries are there before
        // any calculation.
        for (TGrafiekReeks& r : g.Reeksen) r.Punten.clear();
        g.Onder.Max = 365;
        f.grafieken.emplace(tag, std::move(g));
    }
    return f;
}

TNavigatorFrame SchrijfNavigatorFrame(int pagina, const TSchermInvoer& act, const TSchermInvoer& prog) {
    TNavigatorFrame f = Ontwerp(pagina);
    for (int tag : NavigatorTags(f.frame)) f.grafieken.emplace(tag, NavigatorGrafiek(f.frame, tag, act, prog));
    return f;
}

// Charts are looked up through Grafiek, so a page whose sheets list a tag without a chart throws
// instead of leaving it out.
std::string NavigatorFrameTekst(const TNavigatorFrame& f) {
    std::string uit = "pagina " + IntNaarTekst(f.pagina) + " (" + f.naam + ")\n";
    for (const TNavigatorBlad& b : f.bladen) {
        uit += "[" + b.bijschrift + "]\n";
        for (int tag : b.tags) {
            const TGrafiek& g = f.Grafiek(tag);
            uit += "grafiek " + IntNaarTekst(tag) + ": " + g.Titel + " (" + IntNaarTekst(g.Breedte) + " x " +
                   IntNaarTekst(g.Hoogte) + ")\n";
            uit += "  links " + Getal(g.Links.Min) + " .. " + Getal(g.Links.Max) + " stap " + Getal(g.Links.Stap) +
                   ", onder " + Getal(g.Onder.Min) + " .. " + Getal(g.Onder.Max) + " stap " + Getal(g.Onder.Stap) +
                   "\n";
            for (const TGrafiekReeks& r : g.Reeksen) {
                // A series without points is still printed when it stands in the legend, which is
                // how the empty page shows its series.
                if (!r.InLegenda && r.Punten.empty()) continue;
                uit += "  " + std::string(r.Soort == TReeksSoort::Staaf ? "staven" : "lijn") + " \"" + r.Titel + "\":";
                for (const TGrafiekPunt& p : r.Punten) {
                    uit += " " + Getal(p.X) + "=" + Getal(p.Y);
                    if (!p.Label.empty()) uit += "(" + p.Label + ")";
                }
                uit += "\n";
            }
        }
    }
    return uit;
}

// Tags 1 and 2 give rows 0 and 1 of one column. Sub charts go by their last digit, 1 to 4: tag 12
// has n = 1 and lands in row 0, column 1; tag 23 has n = 2 and lands in row 1, column 0.
TGrafiekPlek NavigatorPlek(int tag) {
    if (tag < 10) return {tag - 1, 0};
    const int n = tag % 10 - 1;  // 0..3 within its sheet
    return {n / 2, n % 2};
}

TBeeld NavigatorBeeld(const TGrafiek& grafiek) {
    TBeeld beeld;
    // The chart is drawn in twips: 750 x 400 pixels become 11250 x 6000. The scale handed to the
    // canvas, 1440 / 15 = 96 dots per inch, brings that back to the design size in pixels.
    const int b = grafiek.Breedte * kTwipsPerPixel, h = grafiek.Hoogte * kTwipsPerPixel;
    auto canvas = TCairoCanvas::Beeld(beeld, b, h, 1440.0 / kTwipsPerPixel);
    canvas->BeginDocument(grafiek.Titel);
    TekenGrafiek(*canvas, grafiek, 0, 0, b, h);
    canvas->EindDocument();
    return beeld;
}

// The source holds references into the navigator's own output and input, so the navigator must
// outlive it and must have been calculated before, as the pointers are dereferenced unchecked. No
// history is set, which leaves the earlier years empty.
TFrameBron NavigatorSetBron(const TNavigator& nav, bool prognose) {
    TFrameBron b{prognose ? *nav.FRekenUitvoerProg : *nav.FRekenUitvoerAct,
                 prognose ? *nav.FRekenInvoerProg : *nav.FRekenInvoerAct};
    b.jaar = (prognose ? nav.FSchermInvoerProg : nav.FSchermInvoerAct).Jaartal;
    b.programma = prog_qf;
    b.release = qf_navigator;
    return b;
}

std::unique_ptr<TNavigator> BerekenNavigatorDocument(const std::string& bestand, TNormen& normen) {
    const TPlanLijst plannen = LeesDocumentPlannen(bestand, normen, qf_navigator, prog_qf);
    const TPlan* act = nullptr;
    const TPlan* prog = nullptr;
    // If a document holds several plans of one kind, the last one counts. The pointers are
    // borrowed from the list, which has to stay alive while they are used.
    for (const auto& p : plannen) (p->Invoer.IsJaarPrognose ? prog : act) = p.get();
    // With both sets missing, the message names the actual one.
    if (!act || !prog)
        throw EFout(bestand + ": " + (act ? "de prognose set ontbreekt" : "de actuele set ontbreekt"));
    auto nav = std::make_unique<TNavigator>();
    nav->SetSchermInvoerAct(act->Invoer);
    nav->SetSchermInvoerProg(prog->Invoer);
    TReken reken;
    TMeldingen meldingen;
    TSignaleringen inv, res;
    bool compleet = false;
    // A failure inside the calculation is thrown again with the document's name in front, so a
    // caller handling several files can tell which one failed.
    try {
        compleet = nav->BerekenNavigator(reken, normen, meldingen, inv, res);
    } catch (const std::exception& e) {
        throw EFout(bestand + ": " + e.what());
    }
    // The calculation can also end without an exception and still be incomplete; its messages then
    // go into the error, one per line.
    if (!compleet) {
        std::string waarom = bestand + ": de navigatorsets zijn niet compleet doorgerekend";
        for (const std::string& m : meldingen) waarom += "\n" + m;
        throw EFout(waarom);
    }
    return nav;
}

}  // namespace tolvane

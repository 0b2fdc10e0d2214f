/*
 * Turns farm documents in XML into recorded report drawings. Each document is read, changed by a
 * function where a harder case is wanted, calculated, and drawn on a canvas whose recording is
 * kept as text under the report's name. KringOfZuz does this for a farm-year and Navigator for a
 * prognosis with its actual set; both read through LeesDocument and draw through Teken. The three
 * public functions build their list on the first call and return the same list afterwards. They
 * set the decimal sign first, and turn a document's exception into an entry with the error text,
 * so the remaining documents are still drawn.
 */
#include "example_reports.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include "calc/driver/driver.h"
#include "calc/driver/history.h"
#include "input/convert.h"
#include "input/input_checks.h"
#include "model/numbers.h"
#include "model/process_state.h"
#include "norms/norm_store.h"
#include "report/cairo_canvas.h"
#include "report/recording_canvas.h"
#include "report/report.h"
#include "results/navigator.h"
#include "results/screening.h"
#include "results/signals.h"
#include "xml/import.h"

namespace tolvane::test {

namespace fs = std::filesystem;

namespace {

// Reads all plans of one document and passes on its norms and report choice through the arguments.
// The result holds at least one plan, since an empty list throws, so callers may use `plannen[0]`
// without a test.
TPlanLijst LeesDocument(const fs::path& pad, TNormen& normen, TRapportage& keuze) {
    TPlanLijst plannen;
    TMeldingen meldingen;
    xml::Document doc;
    doc.LaadBestand(pad.string());
    ZetModus(modus_bibliotheek);
    // The mode is set outside this function's own data and would outlast it. It therefore goes
    // back to interactive on both ways out, and the exception is passed on unchanged.
    try {
        UitlezenXML(true, plannen, doc, &normen, &keuze, &meldingen);
    } catch (...) {
        ZetModus(modus_interactief);
        throw;
    }
    ZetModus(modus_interactief);
    if (plannen.empty()) throw EFout("geen plan gelezen");
    // Gives each plan a file name beside the document: plan P read from /a/b.xml becomes /a/P.tvn.
    // The name is just text here; no file is written.
    for (auto& plan : plannen) plan->Invoer.Bestand_Naam = (pad.parent_path() / (plan->PlanNaam + ".tvn")).string();
    return plannen;
}

// Completes `g` and draws the whole report, returning the recording. `ListMsg` is pointed at a
// list local to this call, so `g` is fit for drawing only while the call runs; a next call sets
// the pointer again.
std::string Teken(TRapportGegevens& g, const TRapportage& keuze, const std::string& titel) {
    TObjRapport rapport;
    const TRekenInvoer& invoer = *g.RekenInvoer;
    TMeldingen meldingen;
    if (invoer.isVum_Kringlopen()) rapport.InitFiguren(keuze, *g.RekenUitvoer, &meldingen);
    g.Rapportage = &keuze;
    g.ListMsg = &meldingen;
    g.ProgOmschr = "versie " + std::string(NaamVan(invoer.Release));
    // A fixed text, so the recording does not change with the version of the program.
    g.VersieNr = "2026.05";
    g.nPagVoer0 = TRapportage::AantalPaginasVoer(invoer.RapportVoerLijsten(), 0);
    TOpnameCanvas canvas;
    // The last page number comes from `g`, so the fields above, the number of feed pages among
    // them, are filled before it is asked for.
    TekenRapport(rapport, g, canvas, titel, 1, AantalRapportPaginas(g));
    // TOLVANE_RAPPORT_PDF=MAP writes each report as a PDF too, to look at as a reader would.
    if (const char* map = std::getenv("TOLVANE_RAPPORT_PDF"); map && *map) {
        std::string bestand;
        // Whatever is not a letter or digit becomes an underscore: "a/b.xml (x)" gives
        // "a_b_xml__x_". The cast is needed because `isalnum` is undefined for a negative char,
        // which bytes outside ASCII can be.
        for (char c : titel) bestand += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        auto pdf = TCairoCanvas::Pdf((fs::path(map) / (bestand + ".pdf")).string(), A4Breedte, A4Hoogte, "test");
        TekenRapport(rapport, g, *pdf, titel, 1, AantalRapportPaginas(g));
    }
    return canvas.Opname();
}

using TAanpassing = std::function<void(TSchermInvoer&)>;

// A farm-year calculated as the main job does, with its signals and screening, drawn once per
// report type (ZUZ: its one report); `aanpassing` makes it a farm unlike the example. With
// `historie` its two earlier years are held with it as a document holds them: the same farm
// under the year before and the one before that, each with less milk, calculated and printed
// beside it.
void KringOfZuz(const fs::path& pad, bool zuz, std::vector<TVoorbeeldRapport>& uit,
                const TAanpassing& aanpassing = {}, const std::string& soort = {},
                std::initializer_list<std::int32_t> typen = {rapport_verkort, rapport_compleet},
                bool historie = false) {
    // Reading a document gets a pointer to the norms and may alter them, so each call loads its
    // own set and nothing carries over to the next document.
    TNormen normen;
    normen.VulNormen();
    TRapportage gelezen;
    TPlanLijst plannen = LeesDocument(pad, normen, gelezen);
    // A reference to the first plan, not a copy: the changes below are made in `plannen`, which
    // must therefore outlive `g`. Further plans in the document are not used.
    TSchermInvoer& scherm = plannen[0]->Invoer;
    // The change comes before VulRekenObject, so the checks, the calculation and the history years
    // all work with the changed farm.
    if (aanpassing) aanpassing(scherm);
    if (zuz) {
        scherm.Programma = prog_zuz;
        // Company type 2 is calculated as young stock; other types count as dairy.
        scherm.Release = scherm.TypeBedrijfNr == 2 ? zuz_jongvee : zuz_melkvee;
        scherm.IsBestKringloop = false;
    }
    auto invoer = std::make_unique<TRekenInvoer>();
    auto uitvoer = std::make_unique<TRekenUitvoer>();
    VulRekenObject(scherm, *invoer, normen);
    // The checks need the filled calculation input, so they come after VulRekenObject. Findings
    // are thrown as the error text, which means that a changed farm must still be acceptable
    // input.
    const std::string bevindingen = BevindingenInvoer(scherm, *invoer, normen);
    if (!bevindingen.empty()) throw EFout(bevindingen);
    TReken reken;
    TMeldingen meldingen;
    reken.BerekenUitvoer(*invoer, *uitvoer, normen, &meldingen);
    TSignaleringen signInv, signRes;
    // Both calls come after the calculation because they are given its output. They fill the two
    // signal lists that go into the report.
    CheckSignaleringen(sign_inv, signInv, signRes, scherm, *invoer, *uitvoer, normen, nullptr, &meldingen);
    CheckSignaleringen(sign_res, signInv, signRes, scherm, *invoer, *uitvoer, normen, nullptr, &meldingen);
    TScreeningLijst screening;
    VulScreening(screening, scherm, *invoer, *uitvoer, normen, "Tolvane", &meldingen);
    // Declared outside the loop and the branch below, because `g` keeps a pointer to it until the
    // drawing is done.
    THistorie jaren;
    // Without `historie` the loop does not run at all, and the farm's file names for history years
    // stay as they were.
    for (int jaar = 1; historie && jaar <= 2; ++jaar) {
        // Each year starts from a fresh copy of the farm itself, not from the year before it. A
        // farm of 2025 gives 2024 as number 1 and 2023 as number 2.
        TSchermInvoer h = scherm;
        h.Jaartal -= jaar;
        h.HistorieNr = jaar;
        h.Bestand_Naam = (fs::path(scherm.Bestand_Naam).parent_path() /
                          (plannen[0]->PlanNaam + " historie " + std::to_string(jaar) + ".tvn"))
                             .string();
        // Year 1 has nine tenths of the farm's milk and year 2 eight tenths: 1,000,000 kg becomes
        // 900,000 and then 800,000.
        for (RecMelk* m : {&h.Melk_LevFabriek, &h.Melk_ZelfZuivel, &h.Melk_Voeren, &h.Melk_Overig})
            m->KgMelk = m->KgMelk * (10 - jaar) / 10;
        // `reken` is used again here, which is possible because the results of the main year are
        // already in `uitvoer`.
        if (!jaren.BerekenHistorie(jaar, h, reken, normen, &meldingen)) throw EFout("historiejaar niet berekend");
        (jaar == 1 ? scherm.FileHistorie1 : scherm.FileHistorie2) = h.Bestand_Naam;
    }
    // `g` holds mostly pointers to objects of this function, so all drawing has to happen before
    // it returns.
    TRapportGegevens g;
    g.SchermInvoer = &scherm;
    g.RekenInvoer = invoer.get();
    g.RekenUitvoer = uitvoer.get();
    g.Normen = &normen;
    g.SignInv = signInv;
    g.SignRes = signRes;
    g.Screen = screening;
    if (historie) {
        g.Historie = &jaren;
        g.HistorieGegeven[0] = g.HistorieGegeven[1] = true;
    }
    const std::string naam = pad.parent_path().filename().string() + "/" + pad.filename().string() + soort;
    if (!invoer->isVum_Kringlopen()) {
        uit.push_back({naam, Teken(g, gelezen, naam), {}});
        return;
    }
    for (const std::int32_t type : typen) {
        // The free choice is the document's own sections, when it has them.
        if (type == rapport_vrij && gelezen.RapportKeuzeNr() != rapport_vrij) continue;
        // A new copy for each type, so that the choice set for one report does not reach the next.
        TRapportage keuze = gelezen;
        if (type != rapport_vrij) keuze.SetRapportKeuzeNr(type);
        const std::string rapportNaam = naam + " (" + std::string(RapportKeuzeTeksten[type]) + ")";
        uit.push_back({rapportNaam, Teken(g, keuze, rapportNaam), {}});
    }
}

// The navigator's report: its prognosis set with the actual set beside it.
void Navigator(const fs::path& pad, std::vector<TVoorbeeldRapport>& uit) {
    TNormen normen;
    normen.VulNormen();
    TRapportage keuze;
    TPlanLijst plannen = LeesDocument(pad, normen, keuze);
    TNavigator nav;
    // The prognosis flag decides which side a plan goes to, so the order of the two in the
    // document does not matter.
    for (const auto& plan : plannen)
        plan->Invoer.IsJaarPrognose ? nav.SetSchermInvoerProg(plan->Invoer) : nav.SetSchermInvoerAct(plan->Invoer);
    TReken reken;
    TMeldingen meldingen;
    TSignaleringen signInv, signRes;
    // A false result is made an exception, so that a document lacking a usable set ends as an
    // error entry and not as a half-filled report.
    if (!nav.BerekenNavigator(reken, normen, meldingen, signInv, signRes)) throw EFout("niet compleet");
    TRapportGegevens g;
    // The prognosis takes the ordinary places in `g`, and the actual set the ones ending in Act.
    // All six point into `nav`, which has to live until Teken is done.
    g.SchermInvoer = &nav.FSchermInvoerProg;
    g.RekenInvoer = nav.FRekenInvoerProg.get();
    g.RekenUitvoer = nav.FRekenUitvoerProg.get();
    g.SchermInvoerAct = &nav.FSchermInvoerAct;
    g.RekenInvoerAct = nav.FRekenInvoerAct.get();
    g.RekenUitvoerAct = nav.FRekenUitvoerAct.get();
    g.Normen = &normen;
    g.SignInv = signInv;
    g.SignRes = signRes;
    const std::string naam = "navigator/" + pad.filename().string();
    uit.push_back({naam, Teken(g, keuze, naam), {}});
}

// Two forms for the two ways amounts are stored: numbers return the product, texts are changed in
// place. An empty text stays empty instead of turning into a zero, and "2.5" becomes "12.5", with
// at most three decimals kept.
float Maal5(float w) { return w * 5; }
void Maal5(std::string& tekst) {
    if (!tekst.empty()) tekst = FormatFloat("0.###", TekstNaarGetal(tekst) * 5);
}

// The herd, its milk, housing, feed and manure `k` times over on the same land, with `strooisel`
// times the bedding: a farm far more intensive than the example.
void Intensiever(TSchermInvoer& s, float k, float strooisel) {
    // Same treatment of empty texts as in Maal5, but with the factor as an argument, since bedding
    // and feed grow by different amounts.
    const auto maalMet = [](std::string& tekst, float f) {
        if (!tekst.empty()) tekst = FormatFloat("0.###", TekstNaarGetal(tekst) * f);
    };
    const auto maal = [&](std::string& tekst) { maalMet(tekst, k); };
    // Bedding takes `strooisel` alone and is not multiplied by `k` as well: with 10 and 200 a lot
    // grows 200 times, not 2000.
    for (RecStrooiselPartij& p : s.Strooisels)
        for (std::string* t : {&p.Aanvoer, &p.VrdBegin, &p.VrdEind}) maalMet(*t, strooisel);
    for (float* w : {&s.nKoe, &s.nPink, &s.nKalf, &s.nKoeAan, &s.nPinkAan, &s.nKalfAan, &s.nNukaAan, &s.nKoeAfvLev,
                     &s.nPinkAfvLev, &s.nKalfAfvLev, &s.nNukaAfvLev, &s.nKoeAfvDood, &s.nPinkAfvDood,
                     &s.nKalfAfvDood, &s.nNukaAfvDood, &s.CapMestopslag})
        *w *= k;
    for (RecMelk* m : {&s.Melk_LevFabriek, &s.Melk_ZelfZuivel, &s.Melk_Voeren, &s.Melk_Overig}) m->KgMelk *= k;
    // The animals per housing unit are multiplied like the herd totals above, so that the two keep
    // agreeing. The units are numbered from 1.
    for (int i = 1; i <= 8; ++i)
        for (float* w : {&s.Stallen[i].nKoe, &s.Stallen[i].nPink, &s.Stallen[i].nKalf}) *w *= k;
    // Only manure leaving the farm is raised; manure brought in stays as it was, unlike in
    // VijfKeer.
    for (RecMestA* m : {&s.DmGraasAfv, &s.DmStalAfv, &s.VmGraasAfv, &s.VmStalAfv})
        for (float* w : {&m->Ton, &m->kgN, &m->kgP2O5}) *w *= k;
    // Opening and closing stock grow by the same factor, so the change in stock over the year does
    // too.
    for (RecMestVrd* m : {&s.DmGraasVrd_Begin, &s.DmGraasVrd_Eind, &s.VmGraasVrd_Begin, &s.VmGraasVrd_Eind,
                          &s.DmStalVrd_Begin, &s.DmStalVrd_Eind, &s.VmStalVrd_Begin, &s.VmStalVrd_Eind})
        m->ton *= k;
    // The feed bought in for them; what the land grows stays.
    const auto partijen = [&](auto& lijst) {
        for (auto& p : lijst) maal(p.Hoev);
    };
    for (auto* l : {&s.VrdBeginKv, &s.VrdAanlegKv, &s.VrdEindKv}) partijen(*l);
    for (auto* l : {&s.VrdBeginMp, &s.VrdAanlegMp, &s.VrdEindMp}) partijen(*l);
    for (auto* l : {&s.VrdBeginNt, &s.VrdAanlegNt, &s.VrdEindNt}) partijen(*l);
}

// Every amount of the farm five times over: the herd, its milk, the areas, the feed, manure and
// fertiliser; contents and shares stay as they are.
void VijfKeer(TSchermInvoer& s) {
    // Herd and land are raised alike here, so the animals per hectare stay as they were, where
    // Intensiever leaves the land alone. A new field that holds an amount has to be added to these
    // lists, or the farm no longer fits together.
    for (float* w : {&s.nKoe, &s.nPink, &s.nKalf, &s.nKoeAan, &s.nPinkAan, &s.nKalfAan, &s.nNukaAan, &s.nKoeAfvLev,
                     &s.nPinkAfvLev, &s.nKalfAfvLev, &s.nNukaAfvLev, &s.nKoeAfvDood, &s.nPinkAfvDood,
                     &s.nKalfAfvDood, &s.nNukaAfvDood, &s.OppNatuurH, &s.OppNatuurR, &s.OppNatuurN, &s.OppNatuurL,
                     &s.OppNatuurA, &s.OppGrasprH, &s.OppGrasprR, &s.OppGrasprN, &s.OppGrasprL, &s.OppGrasprA,
                     &s.OppMaisH, &s.OppMaisR, &s.OppMaisN, &s.OppMaisL, &s.OppMaisA, &s.OppAkkerH, &s.OppAkkerR,
                     &s.OppAkkerN, &s.OppAkkerL, &s.OppAkkerA, &s.OppBlijGras, &s.OppRvoNatuur, &s.OppZaaiGras,
                     &s.OppContinuB, &s.OppWisselB1, &s.OppKlaver, &s.Akkerbouw.OppBraak, &s.CapMestopslag})
        *w = Maal5(*w);
    for (RecMelk* m : {&s.Melk_LevFabriek, &s.Melk_ZelfZuivel, &s.Melk_Voeren, &s.Melk_Overig}) m->KgMelk *= 5;
    for (int i = 1; i <= 8; ++i)
        for (float* w : {&s.Stallen[i].nKoe, &s.Stallen[i].nPink, &s.Stallen[i].nKalf}) *w = Maal5(*w);
    for (RecTeeltWijze* t : {&s.Teeltw_Graspr, &s.Teeltw_Mais, &s.Teeltw_Akker})
        for (float* w : {&t->OppContinu, &t->OppWissel, &t->OppWissel1}) *w = Maal5(*w);
    // The parts of a crop's area and its total are multiplied together, so a total that matched
    // its parts still does.
    for (int k = 1; k <= 15; ++k) {
        RecAkkerbouwGewas& g = s.Akkerbouw.Gewassen[k];
        for (float* w : {&g.Opp_AkkH, &g.Opp_AkkV, &g.Opp_Akker, &g.Opp_Mais, &g.Opp_Gras, &g.Opp_Totaal})
            *w = Maal5(*w);
    }
    for (RecMestA* m : {&s.DmGraasAfv, &s.DmGraasAan, &s.VmGraasAfv, &s.VmGraasAan, &s.DmStalAfv, &s.DmStalAan,
                        &s.VmStalAfv, &s.VmStalAan, &s.CompostAfv, &s.CompostAan, &s.FracDunAfv, &s.FracDunAan,
                        &s.FracDikAfv, &s.FracDikAan, &s.RenuWatAfv, &s.RenuWatAan, &s.MinConcAfv, &s.MinConcAan,
                        &s.DigestAfv, &s.DigestAan, &s.OverigAfv, &s.OverigAan})
        for (float* w : {&m->Ton, &m->kgN, &m->kgP2O5}) *w = Maal5(*w);
    for (RecMestVrd* m : {&s.DmGraasVrd_Begin, &s.DmGraasVrd_Eind, &s.VmGraasVrd_Begin, &s.VmGraasVrd_Eind,
                          &s.DmStalVrd_Begin, &s.DmStalVrd_Eind, &s.VmStalVrd_Begin, &s.VmStalVrd_Eind})
        m->ton *= 5;
    auto partijen = [](auto& lijst) {
        for (auto& p : lijst) {
            // Quantities of feed are texts, so these calls pick the form of Maal5 that changes its
            // argument and skips empty fields.
            Maal5(p.Hoev);
            Maal5(p.Verk);
        }
    };
    for (auto* l : {&s.VrdBeginGk, &s.VrdAanlegGk, &s.VrdEindGk}) partijen(*l);
    for (auto* l : {&s.VrdBeginSm, &s.VrdAanlegSm, &s.VrdEindSm}) partijen(*l);
    for (auto* l : {&s.VrdBeginNt, &s.VrdAanlegNt, &s.VrdEindNt}) partijen(*l);
    for (auto* l : {&s.VrdBeginKv, &s.VrdAanlegKv, &s.VrdEindKv}) partijen(*l);
    for (auto* l : {&s.VrdBeginMp, &s.VrdAanlegMp, &s.VrdEindMp}) partijen(*l);
    for (RecKunstmestPartij& k : s.Kunstmesten)
        for (std::string* t : {&k.Aanvoer, &k.Afvoer, &k.VrdBegin, &k.VrdEind}) Maal5(*t);
}

// Every arable crop group grown, on areas of its own that add up to the farm's arable land.
void ElkGewas(TSchermInvoer& s) {
    // The arable areas are added up in double, so that the subtractions below lose little before
    // the result goes back to float.
    const double akker = s.OppAkkerH + s.OppAkkerR + s.OppAkkerN + s.OppAkkerL + s.OppAkkerA;
    // Fallow land is set to zero because the fifteen crops are going to take up the whole area.
    s.Akkerbouw.OppBraak = 0;
    double rest = akker;
    for (int k = 1; k <= 15; ++k) {
        // With 60 ha of arable land, crop 1 gets 60 * 1 / 120 = 0.5 ha and crop 14 gets 7 ha. The
        // first fourteen take 52.5 ha together, which leaves 7.5 ha for crop 15.
        RecAkkerbouwGewas& g = s.Akkerbouw.Gewassen[k];
        // Shares 1..15 of 120; the last crop takes what rounding left.
        const double opp = k < 15 ? std::round(akker * k / 120 * 100) / 100 : rest;
        rest -= opp;
        g.Opp_AkkH = g.Opp_Akker = g.Opp_Totaal = static_cast<float>(opp);
    }
}

// Twenty concentrate lots laid in, each its own copy of the farm's first with its own name.
void TwintigPartijen(TSchermInvoer& s) {
    // Stays without a description if no lot is found, and that is what the test after the loop
    // looks for. It is a copy because the loop further on may overwrite the slot it came from.
    RecVoorraadPartij eerste;
    for (const RecVoorraadPartij& p : s.VrdAanlegKv)
        if (!p.Omschr.empty()) {
            eerste = p;
            break;
        }
    if (eerste.Omschr.empty()) throw EFout("geen krachtvoer om te vermenigvuldigen");
    const float hoev = TekstNaarGetal(eerste.Hoev);
    // Fills slots 1 to 20 and replaces whatever lots were there.
    for (int i = 1; i <= 20; ++i) {
        RecVoorraadPartij p = eerste;
        p.Omschr = "Krachtvoer partij " + std::to_string(i) + " eiwitrijk brok";
        // The amounts vary in a cycle of three, by 1.1, 1.2 and 1.0 times a twentieth: 200 gives
        // 11, 12, 10, 11 and so on. Together the lots come to about a tenth more than the first
        // lot held.
        p.Hoev = FormatFloat("0.#", hoev / 20 * (1 + i % 3 * 0.1));
        s.VrdAanlegKv[i] = p;
    }
}

// A plan name of 121 characters, in the plan's file name as the report shows it.
const std::string kLangePlanNaam =
    "Melkveebedrijf Hoekstra en Hoekstra-de Vries, locatie Noorderweg, "
    "plan met alle akkerbouwgewassen en twintig voerpartijen";

// Takes the .xml files directly in the folder. Subfolders are not entered, so the examples in zuz
// and navigator do not turn up among the ordinary ones.
std::vector<fs::path> Documenten(const fs::path& map) {
    std::vector<fs::path> paden;
    for (const auto& e : fs::directory_iterator(map))
        if (e.path().extension() == ".xml") paden.push_back(e.path());
    // The order of a directory iterator is not specified; sorting gives the reports the same order
    // on each machine.
    std::sort(paden.begin(), paden.end());
    return paden;
}

}  // namespace

// The hard cases for the layout. The list is built once, on the first call, and the reference
// stays valid until the program ends.
const std::vector<TVoorbeeldRapport>& ZwareRapporten() {
    static const std::vector<TVoorbeeldRapport> rapporten = [] {
        ZetDecimaalteken('.');
        std::vector<TVoorbeeldRapport> uit;
        const fs::path voorbeelden(TOLVANE_EXAMPLES);
        // Draws one changed example as a complete report. On failure the entry has an empty
        // recording and the message in its third field, under a name that still carries the case
        // in brackets.
        auto elk = [&](const fs::path& pad, const TAanpassing& a, const std::string& soort) {
            try {
                KringOfZuz(pad, false, uit, a, soort, {rapport_compleet});
            } catch (const std::exception& e) {
                uit.push_back({pad.filename().string() + soort, {}, e.what()});
            }
        };
        // The long name can be set here because the change runs after LeesDocument has given the
        // plan its ordinary file name.
        elk(voorbeelden / "kleihoeve_melkvee_klei_zonder_beweiden.xml",
            [](TSchermInvoer& s) {
                ElkGewas(s);
                TwintigPartijen(s);
                s.Bestand_Naam = (fs::path(s.Bestand_Naam).parent_path() / (kLangePlanNaam + ".tvn")).string();
            },
            " [alle gewassen, 20 partijen, lange naam]");
        elk(voorbeelden / "kleihoeve_melkvee_klei_zonder_beweiden.xml", VijfKeer, " [vijf keer]");
        // Two history years named: the notice's lines for both on the contents page.
        elk(voorbeelden / "kleihoeve_melkvee_klei_zonder_beweiden.xml",
            [](TSchermInvoer& s) {
                // Just the two names are filled in; `historie` stays false, so no earlier year is
                // calculated.
                s.FileHistorie1 = "Kleihoeve " + std::to_string(s.Jaartal - 1) + ".tvn";
                s.FileHistorie2 = "Kleihoeve " + std::to_string(s.Jaartal - 2) + ".tvn";
            },
            " [twee historiejaren]");
        elk(voorbeelden / "veenhoeve_jongvee_veen_schapen.xml",
            [](TSchermInvoer& s) { s.Organ_Hydro.Kust.grond_dom = "Waardveengrond met moerige kleilaag"; },
            " [lange grondsoort]");
        // Two history years held with their values, each on five soils of two-digit shares on
        // grass and on arable land: the portrait's shares of three years side by side.
        try {
            // Called directly because `elk` has no way to ask for history years, hence the catch
            // of its own.
            KringOfZuz(voorbeelden / "kleihoeve_melkvee_klei_zonder_beweiden.xml", false, uit,
                       [](TSchermInvoer& s) {
                           // Position 0 is left at zero and the five shares add up to 100, both
                           // here (22 + 19 + 24 + 18 + 17) and for maize and arable land. The
                           // history years are copied after this change and so have the same
                           // shares.
                           for (auto* b : {&s.PcBodemNatuur, &s.PcBodemGraspr}) *b = {0, 22, 19, 24, 18, 17};
                           for (auto* b : {&s.PcBodemMais, &s.PcBodemAkker}) *b = {0, 21, 18, 23, 20, 18};
                       },
                       " [historiejaren met waarden, vijf grondsoorten]", {rapport_compleet}, true);
        } catch (const std::exception& e) {
            uit.push_back({"kleihoeve [historiejaren met waarden, vijf grondsoorten]", {}, e.what()});
        }
        // Ten times the herd on the same land, on 200 times the bedding: the cycle figure's
        // feed losses and bedding ("48+122") in six characters.
        elk(voorbeelden / "zandhoeve_melkvee_zand_beweiden.xml", [](TSchermInvoer& s) { Intensiever(s, 10, 200); },
            " [tien keer de veestapel]");
        // A young-stock farm with two history years held with their values: its footprint per
        // livestock unit beside its years.
        try {
            // The empty braces pass no change: this farm is calculated as its document gives it.
            KringOfZuz(voorbeelden / "veenhoeve_jongvee_veen_schapen.xml", false, uit, {}, " [historiejaren met waarden]",
                       {rapport_compleet}, true);
        } catch (const std::exception& e) {
            uit.push_back({"veenhoeve [historiejaren met waarden]", {}, e.what()});
        }
        return uit;
    }();
    return rapporten;
}

// Draws each fixture document unchanged, as a complete report.
const std::vector<TVoorbeeldRapport>& FixtureRapporten() {
    static const std::vector<TVoorbeeldRapport> rapporten = [] {
        ZetDecimaalteken('.');
        std::vector<TVoorbeeldRapport> uit;
        // The try block is the body of the loop, so a failure ends one document and the loop goes
        // on. An error in listing the folder itself is not caught here and leaves the function.
        for (const fs::path& pad : Documenten(TOLVANE_RAPPORT_FIXTURES)) try {
                KringOfZuz(pad, false, uit, {}, {}, {rapport_compleet});
            } catch (const std::exception& e) {
                uit.push_back({pad.filename().string(), {}, e.what()});
            }
        return uit;
    }();
    return rapporten;
}

const std::vector<TVoorbeeldRapport>& VoorbeeldRapporten() {
    static const std::vector<TVoorbeeldRapport> rapporten = [] {
        ZetDecimaalteken('.');
        std::vector<TVoorbeeldRapport> uit;
        const fs::path voorbeelden(TOLVANE_EXAMPLES);
        auto elk = [&](const fs::path& map, auto teken) {
            // Reports already drawn from a document are kept when a later type fails; the error
            // entry is then added behind them.
            for (const fs::path& pad : Documenten(map)) try {
                    teken(pad);
                } catch (const std::exception& e) {
                    uit.push_back({pad.filename().string(), {}, e.what()});
                }
        };
        // A cycle document gives two reports, or three when it has its own choice of sections,
        // because KringOfZuz passes over the free choice otherwise.
        elk(voorbeelden, [&](const fs::path& p) {
            KringOfZuz(p, false, uit, {}, {}, {rapport_vrij, rapport_verkort, rapport_compleet});
        });
        // The same road with `zuz` set, which replaces the program and release named in the
        // document before the calculation.
        elk(voorbeelden / "zuz", [&](const fs::path& p) { KringOfZuz(p, true, uit); });
        elk(voorbeelden / "navigator", [&](const fs::path& p) { Navigator(p, uit); });
        return uit;
    }();
    return rapporten;
}

}  // namespace tolvane::test

#include "libraries/fenrow/run_component.h"

#include <cstdio>
#include <exception>
#include <utility>

#include "calc/driver/driver.h"
#include "input/calc_input.h"
#include "libraries/run_support.h"
#include "model/calc_output.h"
#include "model/error.h"
#include "model/numbers.h"
#include "model/paths.h"
#include "model/process_state.h"
#include "norms/norm_store.h"
#include "report/cairo_canvas.h"
#include "run/farm_year_run.h"
#include "report/report.h"
#include "results/dump.h"
#include "results/output_writer.h"
#include "xml/import.h"
#include "xml/qf_output.h"

namespace tolvane::fenrow {

// The run objects' shared texts and names.
using namespace aanroep;

namespace {

// The rows of the codes that name Fenrow's family and calculation.
constexpr TFoutRegel kFoutcodes[] = {
    {fout_ander_programma, "Invoer-XML is geen Marvic-document: "},
    {fout_rekenen, "Fout bij doorrekenen VUM: "},
};

// The report of the library: the cover and the ten chart pages.
constexpr std::int32_t kRapportPaginas = 11;

}  // namespace

TRunComponent::TRunComponent() : FRekenBedrijf(std::make_unique<TReken>()) {}

TRunComponent::~TRunComponent() = default;

void TRunComponent::LaadXmlInvoer() {
    if (FFoutCode != fout_geen) return;
    FisXmlGemaakt = false;
    FRun.Nav.InitNavigator("ACT");
    FRun.Nav.InitNavigator("PROG");
    const TKlok::time_point begin = TKlok::now();
    if (!FXmlInvoerString.empty()) XMLDocInput.LaadAangereikt(FXmlInvoerString);
    DuurRegel("XML-invoer laden: ", begin);
}

void TRunComponent::Lees() {
    // A document of another family would be passed over without a word, and the caller would
    // get an empty success.
    const TXmlHerkenning h = HerkenXML(XMLDocInput);
    if (h.Familie != xml_qf && h.Familie != xml_nn) {
        Mislukt(fout_ander_programma, "Het invoerdocument is een " + FamilieNaam(h.Familie) +
                                          "-document; Fenrow rekent alleen Marvic-navigatordocumenten door.");
        return;
    }
    const bool gelezen = Stap("XML-invoer uitlezen: ", fout_uitlezen, [&] {
        UitlezenXML(true, FPlanlist, XMLDocInput, FObjNormen.get(), &FRapportage, &FListMsg, xml_qf);
    });
    if (gelezen && FPlanlist.empty()) {
        // The import said why it read nothing (no family, a schema no reader takes).
        if (FListMsg.empty()) FoutMetLijst(&FListMsg, "Er is geen plan gelezen uit de invoer-XML.");
        FFoutCode = fout_geen_plan;
    }
    // The last plan of each kind is the one calculated.
    for (const auto& plan : FPlanlist) (plan->Invoer.IsJaarPrognose ? FPlanProg : FPlanAct) = plan.get();
    if (FFoutCode == fout_geen && !FPlanlist.empty() && (!FPlanAct || !FPlanProg))
        // The pair is calculated together or not at all: the prognosis leans on the actual year.
        Mislukt(fout_uitlezen, FPlanAct ? "XML bevat geen plan met prognose gegevens"
                                        : "XML bevat geen plan met actuele gegevens");
}

void TRunComponent::RekenSets() {
    const std::string versie = VersieNummer(FVersieDll);
    for (const auto& plan : FPlanlist) {
        TSchermInvoer& scherm = plan->Invoer;
        scherm.EvaluatieNum = 0;
        scherm.Bestand_Naam = PlanBestandsnaam(plan->PlanNaam);
        scherm.Bestand_Versie = VersieAlsGetal(versie);
        scherm.SheetKlaar = 10;
    }
    // The one run, each set on its own: one that fails leaves the other calculated.
    std::string oordeel;
    TRunInstelling instelling = BibliotheekInstelling(prog_qf, oordeel);
    instelling.SetsApart = true;
    instelling.Kop = FPlanlist.front()->PlanNaam;
    TKlok::time_point begin{};
    instelling.Klok = [&](TRunStap stap, int set, bool klaar) {
        if (!klaar)
            begin = TKlok::now();
        else
            DuurRegel(stap == TRunStap::signalen ? "Signaleringen vullen: "
                      : set == 1                 ? "Bedrijf prognose doorrekenen: "
                                                 : "Bedrijf actueel doorrekenen: ",
                      begin);
    };
    RekenNavigatorRun(FPlanlist, *FRekenBedrijf, *FObjNormen, instelling, FRun);
    // A check that raised is no verdict: the call fails, naming the plan.
    for (std::size_t i = 0; i < FPlanlist.size(); ++i) {
        const TNavigatorSet& set = FPlanlist[i]->Invoer.IsJaarPrognose ? FRun.Prog : FRun.Act;
        if (set.MisluktBij == TRunStap::controle && set.Fout)
            throw EFout("Fout bij verwerken plannr: " + IntNaarTekst(static_cast<std::int32_t>(i + 1)) + "\n" +
                        OorzaakVan(set.Fout));
    }
    const auto code = [](const TNavigatorSet& set) {
        if (set.MisluktBij == TRunStap::rekenen) return set.Fout ? fout_rekenen : fout_niet_compleet;
        return fout_controle;
    };
    FProgBerekend = FRun.Prog.Berekend;
    // Both sets failing is the calculation's code. One that fails leaves the navigator without
    // its pair: a caller must not take that for success, so it gives the code of its cause
    // (25 its conversion or check, 30 its calculation, 35 incomplete), its reason before it.
    if (!FRun.Act.Berekend && !FRun.Prog.Berekend)
        Mislukt(fout_rekenen, "Beide navigatorsets konden niet worden doorgerekend.");
    else if (!FRun.Act.Berekend || !FRun.Prog.Berekend)
        Mislukt(code(!FRun.Act.Berekend ? FRun.Act : FRun.Prog),
                std::string(!FRun.Act.Berekend ? "De actuele set" : "De prognoseset") +
                    " kon niet worden doorgerekend; de navigator heeft geen uitkomsten.");
    FSetsCompleet = FRun.Compleet;
    if (FRun.SignalenMislukt) Gemeld(fout_signaleringen, FListMsg.empty() ? std::string() : FListMsg.back());
}

void TRunComponent::MaakPdfRapport() {
    const TNavigator& nav = FRun.Nav;
    TObjRapport rapport;
    // A picture that cannot be read is told in the run's messages; the report is drawn without it.
    rapport.InitLogosBibliotheek(prog_qf, &FListMsg);
    TRapportGegevens g;
    g.IsPDF = true;
    g.Rapportage = &FRapportage;
    g.ProgOmschr = "versie nav-dll";
    g.VersieNr = VersieNummer(FVersieDll);
    g.VersieDatum = FVersieDll;
    g.SchermInvoer = &nav.FSchermInvoerProg;
    g.RekenInvoer = nav.FRekenInvoerProg.get();
    g.RekenUitvoer = nav.FRekenUitvoerProg.get();
    g.SchermInvoerAct = &nav.FSchermInvoerAct;
    g.RekenInvoerAct = nav.FRekenInvoerAct.get();
    g.RekenUitvoerAct = nav.FRekenUitvoerAct.get();
    g.Normen = FObjNormen.get();
    g.ListMsg = &FListMsg;
    g.SignInv = FRun.SignInv;
    g.SignRes = FRun.SignRes;
    g.NavigatorFormulieren = [this](int frame, int tag) { return Formulier(frame).Grafiek(tag); };
    TekenApart([&] {
        auto canvas = TCairoCanvas::Pdf(FPdfRapport, A4Breedte, A4Hoogte, FVersieDll);
        // Written whole when the document ends: a failing page leaves no file.
        TekenRapport(rapport, g, *canvas, "Rapport Marvic Navigator", 1, kRapportPaginas);
    });
}

void TRunComponent::GetUitvoerQf(const std::string& aFilePath, const std::string& aXml_Inp, std::string& aXml_Out,
                                 const std::string& aVersieDll, std::int32_t& aFoutCode) {
    const TKlok::time_point start = TKlok::now();
    BeginRoep(aVersieDll, aXml_Out);
    FXmlInvoerString = aXml_Inp;
    FListMsg.clear();
    RoepAf("Fenrow.GetUitvoerVum", kFoutcodes, aFoutCode, [&] {
        GetimedeStap("Lezen normen database", fout_normen, [&] {
            FObjNormen = std::make_unique<TNormen>();
            FObjNormen->VulNormen();
        });
        if (FFoutCode == fout_geen) Stap("Initialisatie plan uitvoeren: ", fout_initialisatie, [&] { LaadXmlInvoer(); });
        if (FFoutCode == fout_geen) Lees();
        if (!FPlanlist.empty()) {
            if (FFoutCode == fout_geen) RekenSets();
            const TNavigator& nav = FRun.Nav;
            try {
                // Forms and report only for a calculated pair that is no manure check; the run
                // evaluated the prognosis set's signals.
                if (FProgBerekend && !nav.FSchermInvoerProg.IsMestCheck) {
                    if (FSetsCompleet && FFoutCode == fout_geen)
                        Stap("Grafieken tekenen: ", fout_figuren, [&] {
                            for (TNavigatorFormulier& f : FFormulieren)
                                f.SchrijfResultaat(nav.FSchermInvoerAct, nav.FSchermInvoerProg);
                        });
                    if (FSetsCompleet && FFoutCode == fout_geen &&
                        Stap("PDF-rapport maken: ", fout_pdf, [&] {
                            FPdfRapport = InMapPlan(aFilePath, FPlanlist.front()->PlanNaam, ".pdf");
                            MaakPdfRapport();
                        }))
                        LoggenDll("PDF-rapport in: " + FPdfRapport);
                    else if (FFoutCode == fout_pdf)
                        FPdfRapport.clear();
                }
                Stap("XML-uitvoer maken: ", fout_uitvoer, [&] {
                    // The store's own lookup messages belong to this run too.
                    for (const std::string& m : FObjNormen->Meldingen()) FoutMetLijst(&FListMsg, m);
                    FObjNormen->WisMeldingen();
                    const TPlan& eerste = *FPlanlist.front();
                    const std::string dump =
                        eerste.DmpNaam.empty() ? std::string() : InMap(aFilePath, eerste.DmpNaam, "");
                    TDumpInstelling instelling;
                    instelling.Variant = TDumpVariant::Fenrow;
                    instelling.Programma = prog_qf;
                    const xml::KindIndex index;
                    const bool gevuld = VulNavigatorDocument(FRun, eerste.PlanNaam, dump, FVersieDll, &FListMsg,
                                                             XMLDocOutput, instelling, &FMeldingenInDocument);
                    // The writer counted the messages it put in; those after them go into the log.
                    if (!gevuld)
                        throw EFout(FListMsg.empty() ? std::string("Vullen XML mislukt") : FListMsg.back());
                });
                if (FFoutCode != fout_uitvoer) LoggenDll("XML-uitvoer in: string-variabele aXml_Out");
                DuurRegel("Totale rekentijd: ", start);
            } catch (const std::exception& e) {
                throw EFout("Fout bij verwerken plannr: " +
                            IntNaarTekst(static_cast<std::int32_t>(FPlanlist.size() + 1)) + "\n" + Oorzaak(e));
            }
        }
        MaakXmlUitvoer([](xml::Document& d) { return xml::qfout::GetQF_Output(d); });
        aXml_Out = FXmlUitvoerString;
    });
}

}  // namespace tolvane::fenrow

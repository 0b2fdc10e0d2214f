#include "libraries/saltek/run_component.h"

#include <cstdio>
#include <exception>
#include <utility>

#include "calc/driver/driver.h"
#include "calc/driver/history.h"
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
#include "xml/zuz_output.h"

namespace tolvane::saltek {

// The run objects' shared texts and names.
using namespace aanroep;

namespace {

// The rows of the codes that name Saltek's family and calculation.
constexpr TFoutRegel kFoutcodes[] = {
    {fout_ander_programma, "Invoer-XML is geen ZUZ-document: "},
    {fout_rekenen, "Fout bij doorrekenen ZUZ: "},
};

}  // namespace

TRunComponent::TRunComponent()
    : FRekenBedrijf(std::make_unique<TReken>()), FHistorie(std::make_unique<THistorie>()) {}

TRunComponent::~TRunComponent() = default;

void TRunComponent::LaadXmlInvoer() {
    if (FFoutCode != fout_geen) return;
    FisXmlGemaakt = false;
    FJaar.Invoer->NulStellingRekenInvoer();
    FJaar.Uitvoer->NulStellingRekenUitvoer();
    const TKlok::time_point begin = TKlok::now();
    if (!FXmlInputString.empty()) XMLDocInput.LaadAangereikt(FXmlInputString);
    DuurRegel("XML-invoer laden: ", begin);
}

void TRunComponent::Lees() {
    // A document of another family would be passed over without a word, and the caller would
    // get an empty success.
    const TXmlHerkenning h = HerkenXML(XMLDocInput);
    if (h.Familie != xml_zuz && h.Familie != xml_nn) {
        Mislukt(fout_ander_programma, "Het invoerdocument is een " + FamilieNaam(h.Familie) +
                                          "-document; Saltek rekent alleen ZUZ-documenten door.");
        return;
    }
    const bool gelezen = Stap("XML-invoer uitlezen: ", fout_uitlezen, [&] {
        UitlezenXML(true, FPlanlist, XMLDocInput, FObjNormen.get(), &FRapportage, &FListMsg, xml_zuz);
    });
    if (gelezen && !FPlanlist.empty()) MeldVerderePlannen(&FListMsg, XMLDocInput, "Het invoerdocument", "Saltek");
    // The import said why it read nothing (no family, a schema no reader takes, no PLAN).
    if (gelezen && FPlanlist.empty()) {
        if (FListMsg.empty()) FoutMetLijst(&FListMsg, "Er is geen plan gelezen uit de invoer-XML.");
        FFoutCode = fout_geen_plan;
    }
}

void TRunComponent::Reken(const std::string& aFilePath) {
    if (FPlanlist.empty()) return;
    const TPlan& plan = *FPlanlist.front();
    const bool overgenomen = FFoutCode == fout_geen;  // the plan goes into the working copy
    if (overgenomen) {
        FoutMetLijst(&FListMsg, "BEDRIJF " + IntNaarTekst(plan.Invoer.Jaartal));
        // The plan goes into the run whole and the year frees it with its own: its screen input
        // is run where it stands instead of copied. What is read of the plan below (its name,
        // dump name and report choice) stays where it is while FJaar holds it.
        TSchermBezit scherm = SchermVanPlan(std::move(FPlanlist.front()));
        scherm->Bestand_Naam = ZonderExtensie(AlleenBestandsnaam(plan.PlanNaam));
        scherm->Bestand_Versie = VersieAlsGetal(VersieNummer(FVersieDll));
        scherm->EvaluatieNum = 0;
        scherm->SheetKlaar = 10;
        scherm->Programma = prog_zuz;
        // The one farm-year run, as the family's full edition like every door without one; the
        // signals whatever the verdict, so a plan that failed its check is told what it shows.
        std::string oordeel;
        TRunInstelling instelling = BibliotheekInstelling(prog_zuz, oordeel);
        instelling.Kop = plan.PlanNaam;
        instelling.Aangepast = plan.Aangepast;
        TKlok::time_point begin{};
        instelling.Klok = [&](TRunStap stap, int, bool klaar) {
            if (!klaar)
                begin = TKlok::now();
            else
                DuurRegel(stap == TRunStap::rekenen ? "Bedrijf doorrekenen: " : "Signaleringen vullen: ", begin);
        };
        RekenBedrijfsjaar(std::move(scherm), {}, *FRekenBedrijf, *FObjNormen, instelling, FJaar);
        CodeVanJaar(FJaar, oordeel, "De berekening is niet compleet.");
        if (FJaar.SignalenMislukt) Gemeld(fout_signaleringen, FListMsg.empty() ? std::string() : FListMsg.back());
    } else {
        // The empty working copy is still written as this family's plan.
        FJaar.Scherm->Programma = prog_zuz;
    }

    if (FJaar.Uitvoer->UitvoerCompleet && plan.PdfMaken && FFoutCode == fout_geen) {
        if (Stap("PDF-rapport maken: ", fout_pdf, [&] {
                FPdfRapport = InMap(aFilePath, plan.PlanNaam, ".pdf");
                MaakPdfRapport();
            }))
            LoggenDll("PDF-rapport in: " + FPdfRapport);
    }

    Stap("XML-uitvoer maken: ", fout_uitvoer, [&] {
        // The store's own lookup messages belong to this run too.
        for (const std::string& m : FObjNormen->Meldingen()) FoutMetLijst(&FListMsg, m);
        FObjNormen->WisMeldingen();
        const std::string dump = plan.DmpNaam.empty() ? std::string() : InMap(aFilePath, plan.DmpNaam, "");
        TDumpInstelling instelling;
        instelling.Variant = TDumpVariant::Saltek;
        instelling.Programma = prog_zuz;
        std::vector<std::string> andereKolommen;
        instelling.AndereKolommen = &andereKolommen;
        FPlanGeschreven = true;
        // The dump columns are set by name under a few elements: each is found through an index
        // of its parent's children, not by walking them all.
        const xml::KindIndex index;
        const bool gevuld =
            VulUitvoerDocument(FJaar, 0, plan.PlanNaam, dump, FVersieDll, &FListMsg, XMLDocOutput, instelling,
                               &FMeldingenInDocument);
        // The writer counted the messages it put in; those after them go into the log.
        if (!gevuld)
            // The writer reported its failure in the messages already.
            throw EFout(FListMsg.empty() ? std::string("Vullen XML mislukt") : FListMsg.back());
        WeigerAndereKolommen(andereKolommen);
    });
    if (FFoutCode != fout_uitvoer) LoggenDll("XML-uitvoer in: string-variabele aXml_Out");
}

void TRunComponent::MaakPdfRapport() {
    TObjRapport rapport;
    // A picture that cannot be read is told in the run's messages; the report is drawn without it.
    rapport.InitLogosBibliotheek(prog_zuz, &FListMsg);
    TRapportGegevens g;
    g.IsPDF = true;
    g.Rapportage = &FRapportage;
    g.ProgOmschr = "versie zuz-dll";
    g.VersieNr = VersieNummer(FVersieDll);
    g.VersieDatum = FVersieDll;
    g.SchermInvoer = FJaar.Scherm.get();
    g.RekenInvoer = FJaar.Invoer.get();
    g.RekenUitvoer = FJaar.Uitvoer.get();
    g.Normen = FObjNormen.get();
    g.Historie = FHistorie.get();
    g.ListMsg = &FListMsg;
    g.NietMeegerekend = FJaar.NietMeegerekend;
    g.Aangepast = FJaar.Aangepast;
    g.SignInv = FJaar.SignInv;
    g.SignRes = FJaar.SignRes;
    g.nPagVoer0 = TRapportage::AantalPaginasVoer(FJaar.Invoer->RapportVoerLijsten(), 0);
    TekenApart([&] {
        auto canvas = TCairoCanvas::Pdf(FPdfRapport, A4Breedte, A4Hoogte, FVersieDll);
        // Written whole when the document ends: a failing page leaves no file.
        TekenRapport(rapport, g, *canvas, "Rapport Tolvane", 1, AantalRapportPaginas(g));
    });
}

void TRunComponent::GetUitvoerZuz(const std::string& aFilePath, const std::string& aXml_Input, std::string& aXml_Out,
                                  const std::string& aVersieDll, std::int32_t& aFoutCode) {
    const TKlok::time_point start = TKlok::now();
    BeginRoep(aVersieDll, aXml_Out);
    FXmlInputString = aXml_Input;
    FListMsg.clear();
    RoepAf("Saltek.GetUitvoerZuz", kFoutcodes, aFoutCode, [&] {
        GetimedeStap("Lezen normen database", fout_normen, [&] {
            FObjNormen = std::make_unique<TNormen>();
            FObjNormen->VulNormen();
        });
        if (FFoutCode == fout_geen) Stap("Initialisatie plan uitvoeren: ", fout_initialisatie, [&] { LaadXmlInvoer(); });
        if (FFoutCode == fout_geen) Lees();
        try {
            Reken(aFilePath);
            if (FPlanGeschreven) DuurRegel("Totale rekentijd: ", start);
        } catch (const std::exception& e) {
            // The run holds one plan at most.
            throw EFout(std::string("Fout bij verwerken plannr: 1\n") + Oorzaak(e));
        }
        MaakXmlUitvoer([](xml::Document& d) { return xml::zuzout::GetZUZ_Output(d); });
        aXml_Out = FXmlUitvoerString;
    });
}

}  // namespace tolvane::saltek

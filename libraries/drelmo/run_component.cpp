#include "libraries/drelmo/run_component.h"

#include <cstdio>
#include <exception>
#include <span>
#include <utility>
#include <vector>

#include "calc/driver/driver.h"
#include "calc/driver/history.h"
#include "calc/driver/history_source.h"
#include "input/calc_input.h"
#include "input/convert.h"
#include "input/edition_scope.h"
#include "input/input_checks.h"
#include "libraries/run_support.h"
#include "model/calc_output.h"
#include "model/error.h"
#include "model/numbers.h"
#include "model/paths.h"
#include "model/process_state.h"
#include "norms/norm_store.h"
#include "report/pictures.h"
#include "report/report.h"
#include "results/dump.h"
#include "results/output_writer.h"
#include "xml/import.h"
#include "xml/zr_output.h"

namespace tolvane::drelmo {

// The run objects' shared texts and names.
using namespace aanroep;

namespace {

// The rows of the codes that name Drelmo's family and calculation.
constexpr TFoutRegel kFoutcodes[] = {
    {fout_ander_programma, "Invoer-XML is geen Ombrisk-document: "},
    {fout_geen_actueel_jaar, "Geen plan van het actuele jaar: "},
    {fout_rekenen, "Fout bij doorrekenen VUM: "},
    {fout_historie, "Historiedocument niet bruikbaar: "},
};

// The driver is kept between calls, as the main job keeps one across plans: making it and what
// its first run fills cost about a tenth of a farm-year per call. Every call holds the process
// lock (libraries/library_entry.h), so one driver serves them all; never destroyed, like the
// process's other caches. Each call makes it forget the calls before (TReken::VergeetInvoer).
TReken& BewaardeReken() {
    static TReken* const reken = new TReken();
    return *reken;
}

}  // namespace

TRunComponent::TRunComponent() : FRekenBedrijf(BewaardeReken()), FObjRapport(std::make_unique<TObjRapport>()) {
    FRekenBedrijf.VergeetInvoer();
}

TRunComponent::~TRunComponent() = default;

void TRunComponent::LaadXmlInvoer() {
    if (FFoutCode != fout_geen) return;
    FisXmlGemaakt = false;
    FJaar.Invoer->NulStellingRekenInvoer();
    FJaar.Uitvoer->NulStellingRekenUitvoer();
    const TTijdstip begin = Tijdstip();
    if (!FXmlInputString.empty()) XMLDocInput.LaadAangereikt(FXmlInputString);
    // A history document that cannot be loaded leaves its year out; the input is the farm.
    for (const int nr : {1, 2}) {
        const std::string_view tekst = nr == 1 ? FXmlHist1String : FXmlHist2String;
        xml::Document& doc = nr == 1 ? XMLDocHist1 : XMLDocHist2;
        if (tekst.empty()) continue;
        try {
            doc.LaadAangereikt(tekst);
        } catch (const std::exception& e) {
            doc = xml::Document();
            WeigerHistorieDocument(nr, e.what());
        }
    }
    TijdRegels("XML-invoer laden", begin);
}

void TRunComponent::WeigerHistorieDocument(int nr, const std::string& reden) {
    const std::string fout = "Bestand historiedocument aXml_Hist" + IntNaarTekst(nr) +
                             "\nDit historie-bestand is niet te lezen: " + reden;
    FoutMetLijst(&FListMsg, fout);
    if (FHistorieFout.empty()) FHistorieFout = fout;
}

void TRunComponent::NeemGehoudenJaren(const xml::Document& doc, std::size_t vanaf) {
    const bool historieGegeven = XMLDocHist1.Wortel() || XMLDocHist2.Wortel() || !FXmlHist1String.empty() ||
                                 !FXmlHist2String.empty();
    const std::int32_t rekenjaar = FPlanlist.front()->Invoer.Jaartal;
    bool jaar[2] = {false, false};
    std::size_t weg = 0;
    for (std::size_t i = vanaf; i < FPlanlist.size();) {
        const std::int32_t terug = rekenjaar - FPlanlist[i]->Invoer.Jaartal;
        // Up to three plans, each year once: the year and its two history years.
        const bool neem = !historieGegeven && (terug == 1 || terug == 2) && !jaar[terug - 1];
        if (neem) {
            jaar[terug - 1] = true;
            ++i;
        } else {
            FPlanlist.erase(FPlanlist.begin() + static_cast<std::ptrdiff_t>(i));
            ++weg;
        }
    }
    if (weg == 0) return;
    const int n = doc.Wortel() ? xml::LijstBasis(doc.Wortel(), "PLAN").Count() : 0;
    FoutMetLijst(&FListMsg, "Het invoerdocument bevat " + std::to_string(n) + " plannen; Drelmo rekent " +
                                (historieGegeven ? std::string("alleen het eerste door (de historiejaren komen uit de "
                                                               "historiedocumenten)")
                                                 : "het eerste door met de historiejaren een en twee jaar ervoor") +
                                "; " + std::to_string(weg) + (weg == 1 ? " plan wordt" : " plannen worden") +
                                " niet gelezen.");
}

void TRunComponent::Lees() {
    // A document of another family would be passed over without a word, and the caller would
    // get an empty success.
    const TXmlHerkenning h = HerkenXML(XMLDocInput);
    if (h.Familie != xml_zr && h.Familie != xml_nn) {
        Mislukt(fout_ander_programma, "Het invoerdocument is een " + FamilieNaam(h.Familie) +
                                          "-document; Drelmo rekent alleen Ombrisk-documenten door.");
        return;
    }
    std::size_t uitInvoer = 0;
    const bool gelezen = GetimedeStap("XML-invoer uitlezen", fout_uitlezen, [&] {
        for (xml::Document* doc : {&XMLDocInput, &XMLDocHist1, &XMLDocHist2}) {
            const std::size_t voor = FPlanlist.size();
            // The input document was recognised above: its reading does not walk it again.
            const auto lees = [&] {
                UitlezenXML(true, FPlanlist, *doc, FObjNormen.get(), &FRapportage, &FListMsg, xml_zr,
                            doc == &XMLDocInput ? &h : nullptr);
            };
            const int nr = doc == &XMLDocHist1 ? 1 : 2;
            if (doc->Wortel() && doc == &XMLDocInput) {
                lees();
                // The input document's further plans: its held history years, or none.
                if (FPlanlist.size() > voor + 1) NeemGehoudenJaren(*doc, voor + 1);
                uitInvoer = FPlanlist.size();
                continue;
            }
            if (!doc->Wortel()) continue;
            // A history document that cannot be read is left out by name; the farm is calculated.
            try {
                lees();
            } catch (const std::exception& e) {
                FPlanlist.erase(FPlanlist.begin() + static_cast<std::ptrdiff_t>(voor), FPlanlist.end());
                WeigerHistorieDocument(nr, e.what());
                continue;
            }
            // Of a history document only its first plan, as ever.
            if (FPlanlist.size() > voor + 1)
                FPlanlist.erase(FPlanlist.begin() + static_cast<std::ptrdiff_t>(voor + 1), FPlanlist.end());
            if (FPlanlist.size() > voor)
                MeldVerderePlannen(&FListMsg, *doc, "Het historiedocument aXml_Hist" + IntNaarTekst(nr), "Drelmo");
            if (uitInvoer > 0) NeemHistorieDocument(nr, *doc, voor);
        }
    });
    if (!gelezen) return;
    if (FPlanlist.empty())
        Mislukt(fout_geen_plan, "Er is geen plan gelezen uit de invoer-XML.");
    else if (uitInvoer == 0)
        // The first plan would be a history document's year, calculated as if it were this one.
        Mislukt(fout_geen_actueel_jaar, "Het invoerdocument gaf geen plan; alleen de historiedocumenten gaven er.");
}

void TRunComponent::NeemHistorieDocument(int nr, const xml::Document& doc, std::size_t vanaf) {
    // The farm is the input document's: a history document only ever adds a year before it, and
    // one that cannot is refused by name and fails the call once the farm is calculated.
    const std::string naam = "historiedocument aXml_Hist" + IntNaarTekst(nr);
    const std::int32_t rekenjaar = FPlanlist.front()->Invoer.Jaartal;
    std::string fout;
    if (FPlanlist.size() == vanaf) {
        const TXmlHerkenning h = HerkenXML(doc);
        fout = h.Familie != xml_zr && h.Familie != xml_nn
                   ? "Bestand " + naam + "\nDit historie-bestand is een " + FamilieNaam(h.Familie) +
                         "-document; alleen een Ombrisk-document kan een historiejaar zijn"
                   : "Bestand " + naam + "\nDit historie-bestand bevat geen plan";
    } else {
        for (std::size_t i = vanaf; i < FPlanlist.size(); ++i) {
            const TPlan* plan = FPlanlist[i].get();
            // Either history year may come in either document; any other year is none.
            const std::int32_t terug = rekenjaar - plan->Invoer.Jaartal;
            try {
                HistoriePlanVanJaar(std::span<const TPlan* const>(&plan, 1), rekenjaar,
                                    terug == 1 || terug == 2 ? terug : nr, naam + " (" + plan->PlanNaam + ")");
                // Of the year asked but of another farm: no year of this one.
                if (fout.empty()) fout = AnderBedrijf(plan->Invoer, FPlanlist.front()->Invoer, naam + " (" + plan->PlanNaam + ")");
            } catch (const std::exception& e) {
                fout = FoutOorzaak(e);
            }
        }
    }
    if (fout.empty()) return;
    FPlanlist.erase(FPlanlist.begin() + static_cast<std::ptrdiff_t>(vanaf), FPlanlist.end());
    FoutMetLijst(&FListMsg, fout);
    if (FHistorieFout.empty()) FHistorieFout = fout;
}

void TRunComponent::RekenPlannen(const std::string& aFilePath) {
    if (FPlanlist.empty() || FFoutCode == fout_geen_actueel_jaar) return;
    // Roles: the years before the first plan's year; the last plan of a year takes the role.
    const std::int32_t jaar0 = FPlanlist.front()->Invoer.Jaartal;
    const TPlan* actueel = nullptr;
    bool metHistorie = false;
    for (const auto& plan : FPlanlist) {
        plan->Invoer.HistorieNr = jaar0 - plan->Invoer.Jaartal;
        if (plan->Invoer.HistorieNr == 0) actueel = plan.get();
        if (plan->Invoer.HistorieNr == 1 || plan->Invoer.HistorieNr == 2) metHistorie = true;
    }
    if (!actueel) return;

    // A history year is the last plan of its year; the one run calculates it after a complete
    // full-cycle year, as the same edition.
    const auto historie = [this](int jaar) {
        THistorieBronJaar bron;
        const TPlan* gevonden = nullptr;
        // The current year's entry is empty once its plan went into the run.
        for (const auto& plan : FPlanlist)
            if (plan && plan->Invoer.HistorieNr == jaar) gevonden = plan.get();
        if (!gevonden) return bron;
        bron.Scherm = std::make_unique<TSchermInvoer>(gevonden->Invoer);
        // Its dump rows are keyed by its own plan name, as the current year's are.
        bron.Scherm->Bestand_Naam = PlanBestandsnaam(gevonden->PlanNaam);
        bron.PlanNaam = gevonden->PlanNaam;
        bron.Scherm->EvaluatieNum = 0;
        return bron;
    };
    bool overgenomen = false;  // the current year's plan went into the run
    for (auto& plan : FPlanlist) {
        if (FFoutCode != fout_geen) continue;
        plan->Invoer.EvaluatieNum = 0;
        if (plan->Invoer.HistorieNr != 0) continue;
        FoutMetLijst(&FListMsg, "BEDRIJF " + IntNaarTekst(plan->Invoer.Jaartal));
        // The plan goes into the run whole and the year frees it with its own: its screen input
        // is run where it stands (a move of its texts and the freeing of what it left cost a
        // twentieth of a farm-year). Its name and dump name stay readable through `actueel`
        // while FJaar holds it; the list keeps an empty entry.
        const TPlan& eigen = *plan;
        TSchermBezit scherm = SchermVanPlan(std::move(plan));
        overgenomen = true;
        scherm->Bestand_Naam = PlanBestandsnaam(eigen.PlanNaam);
        scherm->Bestand_Versie = VersieAlsGetal(VersieNummer(FVersieDll));
        scherm->EvaluatieNum = 0;
        scherm->SheetKlaar = 10;
        // A history year given names the farm-year it belongs to; one that cannot be used is
        // "hist1" or "hist2" after the run.
        for (int jaar = 1; jaar <= 2; ++jaar)
            for (const auto& h : FPlanlist)
                if (metHistorie && h && h->Invoer.HistorieNr == jaar)
                    (jaar == 1 ? scherm->FileHistorie1 : scherm->FileHistorie2) = scherm->Bestand_Naam;
        // The one farm-year run, as the family's full edition like every door without one; the
        // signals whatever the verdict, so a year that failed its check is told what it shows.
        std::string oordeel;
        TRunInstelling instelling = BibliotheekInstelling(prog_vum, oordeel);
        instelling.Kop = eigen.PlanNaam;
        instelling.Aangepast = eigen.Aangepast;
        instelling.DumpVariant = TDumpVariant::Drelmo;  // the output document's writer
        TTijdstip begin{};
        instelling.Klok = [&](TRunStap stap, int jaar, bool klaar) {
            if (!klaar) {
                begin = Tijdstip();
                return;
            }
            TijdRegels(stap == TRunStap::signalen ? std::string("Signaleringen vullen")
                       : jaar == 0              ? std::string("Bedrijf doorrekenen")
                                                : "Historie" + IntNaarTekst(jaar) + " doorrekenen",
                       begin);
        };
        RekenBedrijfsjaar(std::move(scherm), metHistorie ? THistorieBron(historie) : THistorieBron(), FRekenBedrijf,
                          *FObjNormen, instelling, FJaar);
        TSchermInvoer& gerekend = *FJaar.Scherm;
        if (metHistorie) {
            const THistorie* jaren = FJaar.Jaren();
            if (!gerekend.FileHistorie1.empty() && !(jaren && jaren->jnHistorie1())) gerekend.FileHistorie1 = "hist1";
            if (!gerekend.FileHistorie2.empty() && !(jaren && jaren->jnHistorie2())) gerekend.FileHistorie2 = "hist2";
        }
        CodeVanJaar(FJaar, oordeel, "De berekening is niet compleet.");
        if (FJaar.SignalenMislukt)
            Gemeld(fout_signaleringen, FListMsg.empty() ? std::string() : FListMsg.back());
        else if (FJaar.ScreeningMislukt)
            // The screening reported its failure in the messages already.
            Mislukt(fout_signaleringen, "Error - screening mislukt");
    }

    // The cycle figures and the reports of a complete year that is no manure check.
    if (overgenomen && !FJaar.Scherm->IsMestCheck && FJaar.Uitvoer->UitvoerCompleet) {
        if (FFoutCode == fout_geen && FJaar.Invoer->jnRekenKringloop)
            GetimedeStap("Grafieken tekenen", fout_figuren, [&] {
                // Drawn where the font library cannot take the caller with it; the report draws
                // the figures from their values, which stay here.
                TekenApart([&] { FObjRapport->InitFiguren(FRapportage, *FJaar.Uitvoer, &FListMsg); });
                if (TObjRapport::FiguurGevraagd(FRapportage))
                    for (const int figuur : {1, 2})
                        FObjRapport->FFiguurWaarden[figuur - 1] = KringFiguurWaarden(figuur, *FJaar.Uitvoer);
            });
        if (FFoutCode == fout_geen && FRapportage.RapportKeuzeNr() >= 0) MaakRapporten(aFilePath, actueel->PlanNaam);
    }

    GetimedeStap("XML-uitvoer maken", fout_uitvoer, [&] {
        // The store's own lookup messages belong to this run too.
        for (const std::string& m : FObjNormen->Meldingen()) FoutMetLijst(&FListMsg, m);
        FObjNormen->WisMeldingen();
        // A dump file lies inside aFilePath, whatever folder the document names.
        std::string dump;
        if (!actueel->DmpNaam.empty())
            dump = aFilePath.empty() ? BestandInMap(".", actueel->DmpNaam) : BestandInMap(aFilePath, actueel->DmpNaam);
        TDumpInstelling instelling;
        instelling.Variant = TDumpVariant::Drelmo;
        instelling.Programma = prog_vum;
        std::vector<std::string> andereKolommen;
        instelling.AndereKolommen = &andereKolommen;
        FPlanGeschreven = true;
        // Thousands of dump columns are set by name under a few elements: each is found through
        // an index of its parent's children, not by walking them all.
        const xml::KindIndex index;
        if (!FJaar.Scherm) FJaar.Scherm = std::make_unique<TSchermInvoer>();
        OpenUitvoerStroom();
        const bool gevuld = VulUitvoerDocument(FJaar, 0, actueel->PlanNaam, dump, FVersieDll, &FListMsg,
                                               XMLDocOutput, instelling, &FMeldingenInDocument);
        // The writer counted the messages it put in; those after them go into the log.
        if (!gevuld)
            // The writer reported its failure in the messages already.
            throw EFout(FListMsg.empty() ? std::string("Vullen XML mislukt") : FListMsg.back());
        WeigerAndereKolommen(andereKolommen);
        LoggenDll("XML-uitvoer in: string-variabele aXml_Out");
    });
}

void TRunComponent::MaakRapporten(const std::string& aFilePath, const std::string& planNaam) {
    // All reports: the short overview and the complete report. Otherwise the document's own
    // choice, whose sections a free choice keeps (setting its number again would clear them).
    std::vector<std::int32_t> nummers{FRapportage.RapportKeuzeNr()};
    if (FRapportage.AlleRapporten()) nummers = {rapport_verkort, rapport_compleet};
    // The plan's file name, as every door makes it (a "/" in it chooses no folder), inside aFilePath.
    std::string naam = PlanBestandsnaam(planNaam);
    if (naam.empty()) naam = "rapport";
    const TTijdstip begin = Tijdstip();
    // A logo that cannot be read is a message; the report is drawn without it.
    FObjRapport->InitLogosBibliotheek(prog_vum, &FListMsg);
    for (const std::int32_t k : nummers) {
        try {
            if (FRapportage.AlleRapporten()) FRapportage.SetRapportKeuzeNr(k);
            FPdfRapport = BestandInMap(aFilePath.empty() ? std::string(".") : aFilePath,
                                       naam + "_rap" + IntNaarTekst(k) + ".pdf");
            TekenApart([this] { MaakPdfRapport(); });
        } catch (const std::exception& e) {
            // The numbers after a failed one are not written.
            Mislukt(fout_pdf, FoutOorzaak(e));
            return;
        }
        LoggenDll("PDF-rapport in: " + FPdfRapport);
    }
    TijdRegels("PDF-rapport maken", begin);
}

void TRunComponent::MaakPdfRapport() {
    const std::int32_t keuze = FRapportage.RapportKeuzeNr();
    if (keuze < 0 || keuze > 5) return;
    TRapportGegevens g;
    g.IsPDF = true;
    g.Rapportage = &FRapportage;
    g.ProgOmschr = "versie vum-dll";
    g.VersieNr = VersieNummer(FVersieDll);
    // "5 november 2026" of "Drelmo 2026.05 - 5 november 2026".
    const auto streep = FVersieDll.find('-');
    if (streep != std::string::npos) {
        g.VersieDatum = FVersieDll.substr(streep + 1);
        g.VersieDatum.erase(0, g.VersieDatum.find_first_not_of(' '));
        g.VersieDatum.erase(g.VersieDatum.find_last_not_of(' ') + 1);
    }
    g.SchermInvoer = FJaar.Scherm.get();
    g.RekenInvoer = FJaar.Invoer.get();
    g.RekenUitvoer = FJaar.Uitvoer.get();
    g.Normen = FObjNormen.get();
    g.Historie = FJaar.Jaren();
    g.LogoBedrijf = &FObjRapport->FImageBedrijf;  // the maker's logo in the company logo's place
    g.ListMsg = &FListMsg;
    g.NietMeegerekend = FJaar.NietMeegerekend;
    g.Aangepast = FJaar.Aangepast;
    g.SignInv = FJaar.SignInv;
    g.SignRes = FJaar.SignRes;
    g.Screen = FJaar.Screening;
    g.nPagVoer0 = TRapportage::AantalPaginasVoer(FJaar.Invoer->RapportVoerLijsten(), 0);
    SchrijfRapportPdf(*FObjRapport, g, FPdfRapport, "Rapport Ombrisk", FVersieDll);
}

std::int32_t TRunComponent::GetUitvoerVum(const std::string& aFilePath, std::string_view aXml_Input,
                                          std::string_view aXml_Hist1, std::string_view aXml_Hist2,
                                          std::string& aXml_Out, const std::string& aVersieDll,
                                          std::int32_t& aFoutCode) {
    BeginRoep(aVersieDll, aXml_Out);
    // The caller's texts, which outlive the call: read where they are.
    FXmlInputString = aXml_Input;
    FXmlHist1String = aXml_Hist1;
    FXmlHist2String = aXml_Hist2;
    RoepAf("Drelmo.GetUitvoerVum", kFoutcodes, aFoutCode, [&] {
        if (FXmlInputString.empty()) {
            FFoutCode = fout_leeg;
            throw EFout("De XML-invoerstring is leeg.");
        }
        const TTijdstip start = Tijdstip();
        FListMsg.clear();
        GetimedeStap("Lezen normen database", fout_normen, [&] {
            FObjNormen = std::make_unique<TNormen>();
            FObjNormen->VulNormen();
        });
        if (FFoutCode == fout_geen)
            GetimedeStap("Initialisatie plan uitvoeren", fout_initialisatie, [&] { LaadXmlInvoer(); });
        if (FFoutCode == fout_geen) Lees();
        RekenPlannen(aFilePath);
        if (FFoutCode == fout_geen && !FHistorieFout.empty()) {
            FFoutCode = fout_historie;
            FFoutTekst = FHistorieFout;
        }
        if (FPlanGeschreven) {
            const double sec = std::chrono::duration<double>(Tijdstip().Monotoon - start.Monotoon).count();
            LoggenDll("Totale rekentijd berekening: " + FormatFloat("0.00", sec) + " sec");
        }
        MaakXmlUitvoer([](xml::Document& d) { return xml::zrout::GetZR_Output(d); });
        aXml_Out = std::move(FXmlUitvoerString);  // the run object's last use of it
        // A run that made its document still raises for its failed step.
        if (FFoutCode != fout_geen) throw EFout(FFoutTekst);
    });
    return 0;
}

}  // namespace tolvane::drelmo

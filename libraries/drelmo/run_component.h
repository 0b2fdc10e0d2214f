#pragma once
// The run object of one library call: everything the call needs (norm store, the four XML
// documents, the plans, the year's screen input, calculation input and output, the history
// years, signal and screening lists, the run log and the messages), created for one call and
// freed after it. GetUitvoerVum runs the call: every step timed and logged, a failing step
// records its code and message and the run goes on as far as it sensibly can, and the output
// document carries the code, the log and the messages.

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "model/messages.h"
#include "model/report_choice.h"
#include "model/screen_input.h"
#include "results/screening.h"
#include "results/signals.h"
#include "xml/document.h"

namespace tolvane {

class TNormen;
class TReken;
class THistorie;
class TObjRapport;
class TRekenInvoer;
class TRekenUitvoer;

namespace drelmo {

// The run's codes, 0 when no step failed; the row texts open the error text of a run that gave
// no output document.
enum TFoutcode : std::int32_t {
    fout_geen = 0,
    fout_onbekend = 99,
    fout_leeg = 1,
    fout_normen = 5,
    fout_initialisatie = 10,
    fout_uitlezen = 20,
    fout_ander_programma = 21,  // the input document is of another family
    fout_geen_plan = 22,        // no plan was read
    fout_geen_actueel_jaar = 23,  // no plan of the current year
    fout_controle = 25,
    fout_rekenen = 30,
    fout_niet_compleet = 35,  // the calculation ended without completing
    fout_figuren = 40,
    fout_pdf = 45,
    fout_signaleringen = 50,
    fout_uitvoer = 60,
};
// The text of a code's row; empty for 0 and codes without a row.
std::string_view FoutcodeTekst(std::int32_t code);

class TRunComponent {
public:
    TRunComponent();
    ~TRunComponent();
    TRunComponent(const TRunComponent&) = delete;
    TRunComponent& operator=(const TRunComponent&) = delete;

    // One call. aXml_Out receives the output document whenever one was made; a failed step
    // then raises after it is set, a run that made none raises without it. The raised text is
    // "Error in procedure Drelmo.GetUitvoerVum: " LF, with a code LF "Foutcode <code>: " and
    // the code's text, then the cause. aFoutCode is the run's code on every exit.
    std::int32_t GetUitvoerVum(const std::string& aFilePath, const std::string& aXml_Input,
                               const std::string& aXml_Hist1, const std::string& aXml_Hist2, std::string& aXml_Out,
                               const std::string& aVersieDll, std::int32_t& aFoutCode);

    std::int32_t FoutCode() const { return FFoutCode; }
    const TMeldingen& Log() const { return FListLog; }
    const TMeldingen& Meldingen() const { return FListMsg; }

    void LoggenDll(const std::string& Msg) { FListLog.push_back(Msg); }

private:
    struct TTijdstip {
        std::chrono::local_seconds Wand;                // stamps t1 and t2
        std::chrono::steady_clock::time_point Monotoon;  // the duration
    };
    static TTijdstip Tijdstip();
    // The three timing lines of a step that ended now.
    void TijdRegels(std::string_view stap, const TTijdstip& begin);
    // Runs a step: its timing lines when it succeeds, its code and message when it raises.
    template <class F>
    bool Stap(std::string_view naam, std::int32_t code, F werk);
    void Mislukt(std::int32_t code, const std::string& tekst);

    void LaadXmlInvoer();
    void Lees();
    void RekenPlannen(const std::string& aFilePath);
    // The reports of the current year, one PDF per report number, inside aFilePath.
    void MaakRapporten(const std::string& aFilePath, const std::string& planNaam);
    // Every page of the report of the choice's current number into FPdfRapport.
    void MaakPdfRapport();
    void MaakXmlUitvoer();

    TMeldingen FListLog;
    TMeldingen FListMsg;
    TSignaleringen FListObjSignInv;
    TSignaleringen FListObjSignRes;
    TScreeningLijst FListObjScreen;
    TPlanLijst FPlanlist;
    std::string FXmlInputString, FXmlHist1String, FXmlHist2String, FXmlUitvoerString;
    TRapportage FRapportage;
    std::unique_ptr<TReken> FRekenBedrijf;
    std::unique_ptr<TSchermInvoer> FSchermInvoer;
    std::unique_ptr<TRekenInvoer> FRekenInvoer;
    std::unique_ptr<TRekenUitvoer> FRekenUitvoer;
    std::unique_ptr<TNormen> FObjNormen;
    std::unique_ptr<THistorie> FHistorie;
    std::unique_ptr<TObjRapport> FObjRapport;
    std::string FPdfRapport;
    xml::Document XMLDocInput, XMLDocHist1, XMLDocHist2, XMLDocOutput;
    bool FisXmlGemaakt = false;
    bool FPlanGeschreven = false;  // the output writer ran
    std::size_t FMeldingenInDocument = 0;  // the leading messages the output writer put in the document
    std::string FVersieDll;
    std::int32_t FFoutCode = fout_geen;
    std::string FFoutTekst;  // the message of the last failing step
};

}  // namespace drelmo
}  // namespace tolvane

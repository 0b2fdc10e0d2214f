#pragma once
// The run object of one Saltek call: everything the call needs (norm store, the two XML
// documents, the plan, the working copy of its screen input, calculation input and output, the
// signal lists, the report, the run log and the messages), created for one call and freed
// after it. GetUitvoerZuz runs the call: every step timed and logged, a failing step records
// its code and message and the run goes on as far as it sensibly can, and the output document
// carries the code, the log and the messages.

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "model/messages.h"
#include "model/report_choice.h"
#include "model/screen_input.h"
#include "results/signals.h"
#include "xml/document.h"

namespace tolvane {

class TNormen;
class TReken;
class THistorie;
class TRekenInvoer;
class TRekenUitvoer;

namespace saltek {

// The run's codes, 0 when no step failed.
enum TFoutcode : std::int32_t {
    fout_geen = 0,
    fout_onbekend = 99,
    fout_leeg = 1,
    fout_normen = 5,
    fout_initialisatie = 10,
    fout_uitlezen = 20,
    fout_ander_programma = 21,  // the input document is of another family
    fout_geen_plan = 22,        // no plan was read (no PLAN, or a ZUZ schema no reader takes)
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

    // One call. aXml_Out receives the output document; a run that cannot make one raises
    // "Error in procedure Saltek.GetUitvoerZuz: " LF, with a code LF "Foutcode <code>: " and
    // the code's text, then the cause. aFoutCode is the run's code on every exit.
    void GetUitvoerZuz(const std::string& aFilePath, const std::string& aXml_Input, std::string& aXml_Out,
                       const std::string& aVersieDll, std::int32_t& aFoutCode);

    std::int32_t FoutCode() const { return FFoutCode; }
    const TMeldingen& Log() const { return FListLog; }
    const TMeldingen& Meldingen() const { return FListMsg; }
    // The report file of the run; empty when none was asked for.
    const std::string& PdfRapport() const { return FPdfRapport; }

    void LoggenDll(const std::string& Msg) { FListLog.push_back(Msg); }

private:
    using TKlok = std::chrono::steady_clock;
    // The duration line of a step that began at `begin`: "<label><seconds> sec".
    void DuurRegel(std::string_view label, TKlok::time_point begin);
    // Runs a step: its duration line when it succeeds, its code and message when it raises.
    template <class F>
    bool Stap(std::string_view label, std::int32_t code, F werk);
    void Mislukt(std::int32_t code, const std::string& tekst);

    void LaadXmlInvoer();
    void Lees();
    void Reken(const std::string& aFilePath);
    void MaakPdfRapport();
    void MaakXmlUitvoer();

    TMeldingen FListLog;
    TMeldingen FListMsg;
    TSignaleringen FListObjSignInv;
    TSignaleringen FListObjSignRes;
    TPlanLijst FPlanlist;
    std::string FXmlInputString, FXmlUitvoerString;
    std::string FPdfRapport;
    TRapportage FRapportage;
    std::unique_ptr<TReken> FRekenBedrijf;
    std::unique_ptr<TSchermInvoer> FSchermInvoer;
    std::unique_ptr<TRekenInvoer> FRekenInvoer;
    std::unique_ptr<TRekenUitvoer> FRekenUitvoer;
    std::unique_ptr<TNormen> FObjNormen;
    std::unique_ptr<THistorie> FHistorie;
    xml::Document XMLDocInput, XMLDocOutput;
    bool FisXmlGemaakt = false;
    bool FPlanGeschreven = false;  // the output writer ran
    std::size_t FMeldingenInDocument = 0;  // the leading messages the output writer put in the document
    std::string FVersieDll;
    std::int32_t FFoutCode = fout_geen;
};

}  // namespace saltek
}  // namespace tolvane

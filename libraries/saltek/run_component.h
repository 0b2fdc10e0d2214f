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

#include "libraries/run_support.h"
#include "model/messages.h"
#include "model/report_choice.h"
#include "model/screen_input.h"
#include "run/farm_year_run.h"
#include "xml/document.h"

namespace tolvane {

class TNormen;
class TReken;
class THistorie;
class TRekenInvoer;
class TRekenUitvoer;

namespace saltek {

class TRunComponent : public aanroep::TRunKader {
public:
    TRunComponent();
    ~TRunComponent();

    // One call. aXml_Out receives the output document; a run that cannot make one raises
    // "Error in procedure Saltek.GetUitvoerZuz: " LF, with a code LF "Foutcode <code>: " and
    // the code's text, then the cause. aFoutCode is the run's code on every exit.
    void GetUitvoerZuz(const std::string& aFilePath, const std::string& aXml_Input, std::string& aXml_Out,
                       const std::string& aVersieDll, std::int32_t& aFoutCode);

    // The report file of the run; empty when none was asked for.
    const std::string& PdfRapport() const { return FPdfRapport; }

private:
    void LaadXmlInvoer();
    void Lees();
    void Reken(const std::string& aFilePath);
    void MaakPdfRapport();

    TPlanLijst FPlanlist;
    std::string FXmlInputString;
    std::string FPdfRapport;
    TRapportage FRapportage;
    std::unique_ptr<TReken> FRekenBedrijf;
    // The farm-year as the one run calculated it: the working copy of the plan, its input and
    // output and signals.
    TBedrijfsjaar FJaar;
    std::unique_ptr<TNormen> FObjNormen;
    std::unique_ptr<THistorie> FHistorie;
    bool FPlanGeschreven = false;  // the output writer ran
};

}  // namespace saltek
}  // namespace tolvane

#pragma once
// The run object of one Fenrow call: everything the call needs (norm store, the two XML
// documents, the plans, the navigator's actual and prognosis sets, the signal lists, the four
// result forms, the report choice, the run log and the messages), created for one call and
// freed after it. GetUitvoerQf runs the call: every step timed and logged, a failing step
// records its code and message and the run goes on as far as it sensibly can, and the output
// document carries the code, the log and the messages.

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "libraries/fenrow/navigator_forms.h"
#include "libraries/run_support.h"
#include "model/messages.h"
#include "model/report_choice.h"
#include "run/farm_year_run.h"
#include "xml/document.h"

namespace tolvane {

class TNormen;
class TReken;

namespace fenrow {

class TRunComponent : public aanroep::TRunKader {
public:
    TRunComponent();
    ~TRunComponent();

    // One call. aXml_Out receives the output document; a run that cannot make one raises
    // "Error in procedure Fenrow.GetUitvoerVum: " LF (the name as callers know it), with a
    // code LF "Foutcode <code>: " and the code's text, then the cause. aFoutCode is the run's code on every exit.
    void GetUitvoerQf(const std::string& aFilePath, const std::string& aXml_Inp, std::string& aXml_Out,
                      const std::string& aVersieDll, std::int32_t& aFoutCode);

    // The report file of the run; empty when none was written.
    const std::string& PdfRapport() const { return FPdfRapport; }
    const TNavigatorFormulier& Formulier(int frame) const { return FFormulieren.at(static_cast<std::size_t>(frame - 1)); }

private:
    void LaadXmlInvoer();
    void Lees();
    void RekenSets();
    void MaakPdfRapport();

    TPlanLijst FPlanlist;
    std::string FXmlInvoerString;
    std::string FPdfRapport;
    TRapportage FRapportage;
    std::unique_ptr<TReken> FRekenBedrijf;
    std::unique_ptr<TNormen> FObjNormen;
    // The actual and the prognosis set as the one run calculated them, with the signals.
    TNavigatorRun FRun;
    std::array<TNavigatorFormulier, 4> FFormulieren{TNavigatorFormulier(1), TNavigatorFormulier(2),
                                                    TNavigatorFormulier(3), TNavigatorFormulier(4)};
    const TPlan* FPlanAct = nullptr;
    const TPlan* FPlanProg = nullptr;
    bool FSetsCompleet = false;  // both sets calculated to their end
    bool FProgBerekend = false;  // the prognosis set was calculated (its signals can be evaluated)
};

}  // namespace fenrow
}  // namespace tolvane

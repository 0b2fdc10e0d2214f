#pragma once
// The run object of one library call: everything the call needs (norm store, the four XML
// documents, the plans, the year's screen input, calculation input and output, the history
// years, signal and screening lists, the run log and the messages), created for one call and
// freed after it; only the calculation driver is the library's, kept between calls. GetUitvoerVum runs the call: every step timed and logged, a failing step
// records its code and message and the run goes on as far as it sensibly can, and the output
// document carries the code, the log and the messages.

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
class TObjRapport;
class TRekenInvoer;
class TRekenUitvoer;

namespace drelmo {

class TRunComponent : public aanroep::TRunKader {
public:
    TRunComponent();
    ~TRunComponent();

    // One call. aXml_Out receives the output document whenever one was made; a failed step
    // then raises after it is set, a run that made none raises without it. The raised text is
    // "Error in procedure Drelmo.GetUitvoerVum: " LF, with a code LF "Foutcode <code>: " and
    // the code's text, then the cause. aFoutCode is the run's code on every exit.
    std::int32_t GetUitvoerVum(const std::string& aFilePath, std::string_view aXml_Input,
                               std::string_view aXml_Hist1, std::string_view aXml_Hist2, std::string& aXml_Out,
                               const std::string& aVersieDll, std::int32_t& aFoutCode);

private:
    void LaadXmlInvoer();
    void Lees();
    void RekenPlannen(const std::string& aFilePath);
    // The plans history document `nr` gave, from `vanaf` on: dropped, with the reason in the
    // messages and kept for the call's code, unless they are a year before the input's.
    void NeemHistorieDocument(int nr, const xml::Document& doc, std::size_t vanaf);
    // History document `nr` could not be loaded or read: left out with `reden`, named, and kept
    // for the call's code; the farm is calculated without it.
    void WeigerHistorieDocument(int nr, const std::string& reden);
    // The plans after the input document's first, from `vanaf` on: its history years when no
    // history document was handed over (up to two, each a year or two before the first plan's),
    // else dropped as the documents' years are the call's.
    void NeemGehoudenJaren(const xml::Document& doc, std::size_t vanaf);
    // The reports of the current year, one PDF per report number, inside aFilePath.
    void MaakRapporten(const std::string& aFilePath, const std::string& planNaam);
    // Every page of the report of the choice's current number into FPdfRapport.
    void MaakPdfRapport();

    // The plans read; the current year's entry is empty once its plan went into the run (FJaar
    // holds it then).
    TPlanLijst FPlanlist;
    std::string_view FXmlInputString, FXmlHist1String, FXmlHist2String;  // the caller's, for the call
    TRapportage FRapportage;
    // The library's kept driver (made only under the process lock), emptied of earlier calls.
    TReken& FRekenBedrijf;
    // The year as the one run calculated it: the plan, its input and output, history years,
    // signals and screening. Its screen input is the plan's, given by the run (an empty one only
    // for the document of a call whose plan never went into the run).
    TBedrijfsjaar FJaar{nullptr};
    std::unique_ptr<TNormen> FObjNormen;
    std::unique_ptr<TObjRapport> FObjRapport;
    std::string FPdfRapport;
    xml::Document XMLDocHist1, XMLDocHist2;
    bool FPlanGeschreven = false;  // the output writer ran
    std::string FHistorieFout;     // the first history document refused
};

}  // namespace drelmo
}  // namespace tolvane

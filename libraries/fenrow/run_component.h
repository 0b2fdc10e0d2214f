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
#include "model/messages.h"
#include "model/report_choice.h"
#include "results/navigator.h"
#include "results/signals.h"
#include "xml/document.h"

namespace tolvane {

class TNormen;
class TReken;

namespace fenrow {

// The run's codes, 0 when no step failed.
enum TFoutcode : std::int32_t {
    fout_geen = 0,
    fout_onbekend = 99,
    fout_leeg = 1,
    fout_normen = 5,
    fout_initialisatie = 10,
    fout_uitlezen = 20,         // also: a plan of only one kind of the pair
    fout_ander_programma = 21,  // the input document is of another family
    fout_geen_plan = 22,        // no plan was read
    fout_controle = 25,
    fout_rekenen = 30,  // a navigator set could not be calculated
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
    // "Error in procedure Fenrow.GetUitvoerVum: " LF (the name as callers know it), with a
    // code LF "Foutcode <code>: " and the code's text, then the cause. aFoutCode is the run's code on every exit.
    void GetUitvoerQf(const std::string& aFilePath, const std::string& aXml_Inp, std::string& aXml_Out,
                      const std::string& aVersieDll, std::int32_t& aFoutCode);

    std::int32_t FoutCode() const { return FFoutCode; }
    const TMeldingen& Log() const { return FListLog; }
    const TMeldingen& Meldingen() const { return FListMsg; }
    // The report file of the run; empty when none was written.
    const std::string& PdfRapport() const { return FPdfRapport; }
    const TNavigatorFormulier& Formulier(int frame) const { return FFormulieren.at(static_cast<std::size_t>(frame - 1)); }

    void LoggenDll(const std::string& Msg) { FListLog.push_back(Msg); }

private:
    using TKlok = std::chrono::steady_clock;
    void DuurRegel(std::string_view label, TKlok::time_point begin);
    template <class F>
    bool Stap(std::string_view label, std::int32_t code, F werk);
    void Mislukt(std::int32_t code, const std::string& tekst);

    void LaadXmlInvoer();
    void Lees();
    void RekenSets();
    void MaakPdfRapport();
    void MaakXmlUitvoer();

    TMeldingen FListMsg;
    TMeldingen FListLog;
    TSignaleringen FListObjSignInv;
    TSignaleringen FListObjSignRes;
    TPlanLijst FPlanlist;
    std::string FXmlInvoerString, FXmlUitvoerString;
    std::string FPdfRapport;
    TRapportage FRapportage;
    std::unique_ptr<TReken> FRekenBedrijf;
    std::unique_ptr<TNormen> FObjNormen;
    std::unique_ptr<TNavigator> FNavigator;
    xml::Document XMLDocInput, XMLDocOutput;
    std::array<TNavigatorFormulier, 4> FFormulieren{TNavigatorFormulier(1), TNavigatorFormulier(2),
                                                    TNavigatorFormulier(3), TNavigatorFormulier(4)};
    const TPlan* FPlanAct = nullptr;
    const TPlan* FPlanProg = nullptr;
    bool FSetsCompleet = false;  // both sets calculated to their end
    bool FProgBerekend = false;  // the prognosis set was calculated (its signals can be evaluated)
    bool FisXmlGemaakt = false;
    std::size_t FMeldingenInDocument = 0;  // the leading messages the output writer put in the document
    std::string FVersieDll;
    std::int32_t FFoutCode = fout_geen;
};

}  // namespace fenrow
}  // namespace tolvane

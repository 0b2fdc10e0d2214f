/*
 * Turns farm documents into finished calculations that tests can share. Documents from disk and
 * edited copies in memory take the same path: import, a check that there is one plan, conversion
 * to calculation input, input checks, then the driver. An exception on that path ends up as text
 * in the result, so callers test Fout before they use the figures. The unedited farms are cached
 * in function-local statics, while a variant is calculated anew on each call.
 */
#include "calc_examples.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "input/convert.h"
#include "input/input_checks.h"
#include "model/process_state.h"
#include "model/report_choice.h"
#include "xml/import.h"

namespace tolvane::test {

namespace {

// The result objects are made before the try block, so a run that fails here still has non-null
// pointers, filled as far as it got.
TBerekendVoorbeeld Bereken(const std::string& naam, const std::function<void(xml::Document&)>& laad) {
    TBerekendVoorbeeld v;
    v.Naam = naam;
    v.Normen = std::make_unique<TNormen>();
    v.Scherm = std::make_unique<TSchermInvoer>();
    v.In = std::make_unique<TRekenInvoer>();
    v.Uit = std::make_unique<TRekenUitvoer>();
    v.Reken = std::make_unique<TReken>();
    try {
        v.Normen->VulNormen();
        // The plans die with this block, which is why the plan's input is copied into Scherm.
        TPlanLijst plannen;
        TRapportage rapportage;
        TMeldingen meldingen;
        xml::Document doc;
        laad(doc);
        ZetModus(modus_bibliotheek);
        UitlezenXML(true, plannen, doc, v.Normen.get(), &rapportage, &meldingen);
        ZetModus(modus_interactief);
        if (plannen.size() != 1) throw EFout("verwacht één plan, gelezen: " + std::to_string(plannen.size()));
        *v.Scherm = plannen[0]->Invoer;
        VulRekenObject(plannen[0]->Invoer, *v.In, *v.Normen);
        const std::string bevindingen = BevindingenInvoer(plannen[0]->Invoer, *v.In, *v.Normen);
        if (!bevindingen.empty()) throw EFout(bevindingen);
        v.Reken->BerekenUitvoer(*v.In, *v.Uit, *v.Normen);
    } catch (const std::exception& e) {
        // An exception from the import skips the reset above; without this one, library mode would
        // leak into later tests.
        ZetModus(modus_interactief);
        v.Fout = e.what();
    }
    return v;
}

TBerekendVoorbeeld Bereken(const std::filesystem::path& pad) {
    return Bereken(pad.filename().string(), [&](xml::Document& doc) { doc.LaadBestand(pad.string()); });
}

}  // namespace

// A failed edit returns before any calculation, with Naam and Fout set and the pointers null.
TBerekendVoorbeeld BerekenVariant(const std::filesystem::path& document, const std::vector<TVervanging>& vervangingen) {
    std::string tekst;
    std::string fout;
    try {
        std::ifstream bestand(document, std::ios::binary);
        if (!bestand) throw EFout("niet te lezen: " + document.string());
        std::ostringstream inhoud;
        inhoud << bestand.rdbuf();
        tekst = inhoud.str();
        // Replacements run in order, each searching the text the previous ones left.
        for (const TVervanging& v : vervangingen) {
            const std::size_t plek = tekst.find(v.Oud);
            // A text that is not there would leave the farm as it was and the test without its path.
            if (plek == std::string::npos) throw EFout("niet gevonden in " + document.string() + ": " + v.Oud);
            // Searching from plek + 1 also catches overlapping repeats: "aa" in "aaa" is found at
            // 0 and again at 1, and refused.
            if (tekst.find(v.Oud, plek + 1) != std::string::npos)
                throw EFout("meer dan eens in " + document.string() + ": " + v.Oud);
            tekst.replace(plek, v.Oud.size(), v.Nieuw);
        }
    } catch (const std::exception& e) {
        fout = e.what();
    }
    if (!fout.empty()) {
        TBerekendVoorbeeld v;
        v.Naam = document.filename().string();
        v.Fout = fout;
        return v;
    }
    return Bereken(document.filename().string(), [&](xml::Document& doc) { doc.LaadTekst(tekst); });
}

const std::vector<TBerekendVoorbeeld>& BerekendeVoorbeelden() {
    static const std::vector<TBerekendVoorbeeld> voorbeelden = [] {
        std::vector<std::filesystem::path> paden;
        for (const auto& e : std::filesystem::directory_iterator(TOLVANE_EXAMPLES))
            if (e.path().extension() == ".xml") paden.push_back(e.path());
        // Directory iteration has no specified order.
        std::sort(paden.begin(), paden.end());
        std::vector<TBerekendVoorbeeld> v;
        for (const auto& p : paden) v.push_back(Bereken(p));
        return v;
    }();
    return voorbeelden;
}

const TBerekendVoorbeeld& BreedBedrijf() {
    static const TBerekendVoorbeeld breed = Bereken(std::filesystem::path(TOLVANE_CALC_FIXTURES) / "wide_farm.xml");
    return breed;
}

}  // namespace tolvane::test

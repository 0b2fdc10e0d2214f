#include "calc_examples.h"

#include <algorithm>
#include <filesystem>

#include "input/convert.h"
#include "input/input_checks.h"
#include "model/process_state.h"
#include "model/report_choice.h"
#include "xml/import.h"

namespace tolvane::test {

namespace {

TBerekendVoorbeeld Bereken(const std::filesystem::path& pad) {
    TBerekendVoorbeeld v;
    v.Naam = pad.filename().string();
    v.Normen = std::make_unique<TNormen>();
    v.Scherm = std::make_unique<TSchermInvoer>();
    v.In = std::make_unique<TRekenInvoer>();
    v.Uit = std::make_unique<TRekenUitvoer>();
    v.Reken = std::make_unique<TReken>();
    try {
        v.Normen->VulNormen();
        TPlanLijst plannen;
        TRapportage rapportage;
        TMeldingen meldingen;
        xml::Document doc;
        doc.LaadBestand(pad.string());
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
        ZetModus(modus_interactief);
        v.Fout = e.what();
    }
    return v;
}

}  // namespace

const std::vector<TBerekendVoorbeeld>& BerekendeVoorbeelden() {
    static const std::vector<TBerekendVoorbeeld> voorbeelden = [] {
        std::vector<std::filesystem::path> paden;
        for (const auto& e : std::filesystem::directory_iterator(TOLVANE_EXAMPLES))
            if (e.path().extension() == ".xml") paden.push_back(e.path());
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

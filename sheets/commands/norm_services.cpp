#include "sheets/commands/norm_services.h"

#include <algorithm>
#include <array>
#include <map>
#include <unordered_map>

#include "calc/driver/driver.h"
#include "input/calc_input.h"
#include "input/convert.h"
#include "input/input_checks.h"
#include "input/post_read.h"
#include "model/calc_output.h"
#include "model/messages.h"
#include "model/process_state.h"
#include "run/farm_year_run.h"
#include "norms/norm_store.h"
#include "sheets/rules/sheet_handlers.h"

namespace tolvane {

void KoppelNormen(THoofdvenster& v, TNormen& normen) {
    KoppelRegelNormen(v, normen);
    TNormen* n = &normen;
    v.StalNaam = [n](const std::string& code) { return n->StalCodeToStalNaam(code); };
    v.StalNaamToStalCode = [](const std::string& naam) { return TNormen::StalNaamToStalCode(naam); };
    v.StalPrimScheid = [n](const std::string& code) { return !code.empty() && n->StalCodeToStalMlkv(code).Stal_PrimScheid; };
    // The fertilisers by code and by name; a code or name the norms do not know stays as it is,
    // so a plan's unknown fertiliser keeps its code through the window.
    auto codes = std::make_shared<std::map<std::string, std::string>>();
    auto namen = std::make_shared<std::map<std::string, std::string>>();
    for (const RecKunstMest& km : normen.Normen_Mest().Km)
        if (!km.Km_Code.empty()) (*codes)[km.Km_Code] = km.Naam, (*namen)[km.Naam] = km.Km_Code;
    v.KunstmestNaam = [codes](const std::string& code) {
        const auto it = codes->find(code);
        return it == codes->end() ? std::string() : it->second;
    };
    v.KunstmestNaamToCode = [namen](const std::string& naam) {
        if (naam.empty()) return std::string("KM_OVERIG");
        const auto it = namen->find(naam);
        return it == namen->end() ? naam : it->second;
    };
    static constexpr TvoerCat groepen[] = {voer_gk, voer_sm, voer_nt, voer_kv, voer_mp};
    auto groep = [](int g) { return g >= 1 && g <= 5 ? groepen[g - 1] : voer_nul; };
    // The first feed of a group's list is the one a new batch starts with.
    v.StandaardVoerNr = [](int) { return 1; };
    v.VoerNaam = [n, groep](int g, int nr) {
        const TVoer* voer = nr > 0 && groep(g) != voer_nul ? n->Normen_Voer().GetVoerByNr(groep(g), nr) : nullptr;
        return voer ? voer->Naam : std::string();
    };
    // Every batch row of every stock grid asks for its kind by name on each transfer, and the
    // norms' search compares whole lists; each name is looked up once per filling of the norms.
    auto voerNrs = std::make_shared<std::array<std::unordered_map<std::string, int>, 5>>();
    v.VoerNrVanNaam = [n, groep, voerNrs](int g, const std::string& naam) {
        // A name not in the group's list is no kind known.
        if (naam.empty() || groep(g) == voer_nul) return 0;
        auto& bekend = (*voerNrs)[static_cast<std::size_t>(g - 1)];
        if (const auto it = bekend.find(naam); it != bekend.end()) return it->second;
        int nr = 0;
        try {
            const TVoer* voer = n->Normen_Voer().GetVoerByNaam(groep(g), naam);
            nr = voer ? voer->Voer_Nr : 0;
        } catch (const std::exception&) {
            nr = 0;
        }
        bekend.emplace(naam, nr);
        return nr;
    };
    v.VoerCode = [n, groep](int g, int nr) {
        const TVoer* voer = nr > 0 && groep(g) != voer_nul ? n->Normen_Voer().GetVoerByNr(groep(g), nr) : nullptr;
        return voer ? voer->Voer_Cod : std::string();
    };
    v.IsVoer_SpecCH4 = [n](const std::string& c) { return n->Normen_Voer().IsVoer_SpecCH4(c); };
    v.IsVoer_SpecCFP = [n](const std::string& c) { return n->Normen_Voer().IsVoer_SpecCFP(c); };
    v.IsVoer_SpecAdd = [n](const std::string& c) { return n->Normen_Voer().IsVoer_SpecAdd(c); };
    v.AkkerNorm = [n](int gewas) {
        const RecNormenAkkerbouw& a = n->Normen_Akkerbouw()[gewas];
        return TAkkerNorm{a.Gewas_Omschr, a.Gewas_MetBP, a.Oogst_HP_N, a.Oogst_HP_P2O5, a.Oogst_BP_N, a.Oogst_BP_P2O5};
    };
    v.OvGraasVanMelkvee = [n](int k) { return n->Normen_OvGraas()[k].DierAan_MV; };
    v.IntensiefStallen = [n](int k) {
        std::vector<std::pair<std::string, std::string>> lijst;
        const RecNormenIntensief& cat = n->Normen_Intensief()[k];
        for (int i = 1; i <= cat.nStallen && i <= 45; ++i) lijst.emplace_back(cat.Stallen[i].Stal_Code, cat.Stallen[i].Stal_Omschr);
        return lijst;
    };
    v.MestNorm = [n](TomSoort soort, TMestVal waarde) { return n->Norm_Mest(soort, waarde); };
    v.ScheidenNorm = [n](TomSoort soort, Tmineraal min, float rndDs, float dikDs) {
        return n->Mest_ScheidenNorm(soort, min, rndDs, dikDs);
    };
    v.FosfaatExcretie = [n](const TSchermInvoer& r) {
        const float melk = r.Melk_LevFabriek.KgMelk + r.Melk_ZelfZuivel.KgMelk + r.Melk_Voeren.KgMelk + r.Melk_Overig.KgMelk;
        return BerekenFosfaatExcretie(*n, r.Jaartal, r.Dagnummer, r.nKoe, r.nPink, r.nKalf, melk);
    };
}

THistorieBron HistorieVanVenster(const THoofdvenster& venster) {
    return [&venster](int jaar) {
        THistorieBronJaar uit;
        if (jaar != 1 && jaar != 2) return uit;
        const THoofdvenster::THistorieInvoer& h = venster.FHistorieInvoer[static_cast<std::size_t>(jaar - 1)];
        uit.Herkomst = h.Herkomst;
        uit.Geweigerd = h.Geweigerd;
        uit.PlanNaam = h.PlanNaam;
        if (h.Scherm) uit.Scherm = std::make_unique<TSchermInvoer>(*h.Scherm);
        return uit;
    };
}

TRekenDiensten::TRekenDiensten(THoofdvenster& venster, TNormen& normen)
    : venster_(venster), normen_(normen), jaar_(std::make_unique<TBedrijfsjaar>()), reken_(std::make_unique<TReken>()) {}

TRekenDiensten::~TRekenDiensten() = default;

const TRekenInvoer& TRekenDiensten::Invoer() const { return *jaar_->Invoer; }
const TRekenUitvoer& TRekenDiensten::Uitvoer() const { return *jaar_->Uitvoer; }

void TRekenDiensten::SchermNaarInvoer() { venster_.SchermNaarInvoer(false); }

std::string PlanKop(const THoofdvenster& venster, int jaartal) {
    return venster.FPlanNaam.empty() ? "Bedrijf " + std::to_string(jaartal) : venster.FPlanNaam;
}

TRunInstelling RunInstellingVanVenster(const THoofdvenster& venster, TMeldingen& meldingen) {
    TRunInstelling instelling;
    instelling.Editie = venster.Release();
    if (const TControl* e = venster.Model().Zoek("CbxEvaluatie")) instelling.Evaluatie = std::max(0, e->index);
    // Headed with the plan's name as the main job heads it; a plan of no file by its year.
    instelling.Kop = venster.FSchermInvoer ? PlanKop(venster, venster.FSchermInvoer->Jaartal) : venster.FPlanNaam;
    instelling.Afgekeurd = [](const TSchermInvoer&, const std::string& bevindingen) {
        ToonMelding(bevindingen, mtWarning, mbOK);
    };
    instelling.Meldingen = &meldingen;
    instelling.Aangepast = venster.FAangepast;
    // A batch logs its years under their headings, as the main job does; the window shows none.
    instelling.Koppen = Verwerkingsmodus() != modus_interactief;
    return instelling;
}

void TRekenDiensten::VulRekenObject() {
    if (!venster_.FSchermInvoer) return;
    // The plan as it stands converted, and its signals on what the last calculation left.
    TMeldingen meldingen;
    TRunInstelling instelling = RunInstellingVanVenster(venster_, meldingen);
    instelling.Rekenen = false;
    RekenBedrijfsjaar(std::make_unique<TSchermInvoer>(*venster_.FSchermInvoer), {}, *reken_, normen_, instelling,
                      *jaar_);
    gerekend_ = true;
    // A plan that cannot be converted stops the sheet change, as it always has.
    if (jaar_->Fout) std::rethrow_exception(jaar_->Fout);
}

void TRekenDiensten::LeegPaginas() {
    gerekend_ = false;
    invoerGoed_ = false;
}

void TRekenDiensten::NulStelling() { jaar_->Uitvoer->NulStellingRekenUitvoer(); }

bool TRekenDiensten::Bereken() {
    invoerGoed_ = false;
    if (!venster_.FSchermInvoer) return false;
    // The window's plan and the history years it holds through the one farm-year run, as its
    // edition: conversion, checks, calculation, history years, signals and the screening the
    // plan asks for, as every door runs it.
    TMeldingen meldingen;
    const TRunInstelling instelling = RunInstellingVanVenster(venster_, meldingen);
    RekenBedrijfsjaar(std::make_unique<TSchermInvoer>(*venster_.FSchermInvoer), HistorieVanVenster(venster_), *reken_,
                      normen_, instelling, *jaar_);
    gerekend_ = true;
    invoerGoed_ = jaar_->Goedgekeurd;
    for (const std::string& m : meldingen) ToonMelding(m, mtWarning, mbOK);
    return jaar_->Uitvoer->UitvoerCompleet;
}

}  // namespace tolvane

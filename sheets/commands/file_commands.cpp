#include "sheets/commands/file_commands.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "calc/driver/driver.h"
#include "calc/driver/history.h"
#include "input/edition_scope.h"
#include "input/calc_input.h"
#include "input/convert.h"
#include "input/input_checks.h"
#include "input/native_file_norms.h"
#include "model/derived_fields.h"
#include "model/calc_output.h"
#include "model/encoding.h"
#include "model/error.h"
#include "model/native_file.h"
#include "model/paths.h"
#include "model/process_state.h"
#include "model/report_choice.h"
#include "model/safe_write.h"
#include "model/screen_input_fields.h"
#include "norms/norm_store.h"
#include "results/navigator.h"
#include "results/output_writer.h"
#include "results/signals.h"
#include "run/farm_year_run.h"
#include "sheets/commands/norm_services.h"
#include "sheets/program/editions.h"
#include "xml/import.h"
#include "xml/write_zr013.h"

namespace tolvane {

namespace fs = std::filesystem;

namespace {

const std::string kProgrammaTekst = std::string("Tolvane ") + TOLVANE_VERSIE;


std::string Vervang(const std::string& naam) {
    std::string uit;
    for (char c : naam) {
        if (c == '/' || c == '-' || c == '\\' || c == '|' || c == '@')
            uit += '_';
        else if (c != '.' && c != ',' && c != '\'')
            uit += c;
    }
    return uit;
}

// The member of `rij` at `doel` takes the value at `nu` wherever that differs from the one at
// `basis` (all three the member's address in a record of one type).
void NeemRijOver(const TVeldRij& rij, void* doel, const void* basis, const void* nu) {
    switch (rij.Soort) {
        case TVeldSoort::Record: {
            const TVeldTabel& sub = rij.Sub();
            if (sub.Gelijk && sub.Gelijk(basis, nu)) return;
            for (const TVeldRij& r : sub.Rijen)
                NeemRijOver(r, static_cast<unsigned char*>(doel) + r.Plek,
                            static_cast<const unsigned char*>(basis) + r.Plek,
                            static_cast<const unsigned char*>(nu) + r.Plek);
            return;
        }
        case TVeldSoort::Reeks:
            for (int i = rij.Laag; i <= rij.Hoog; ++i)
                NeemRijOver(*rij.Element, ElementVan(doel, rij, i), ElementVan(basis, rij, i), ElementVan(nu, rij, i));
            return;
        case TVeldSoort::Tekst:
            if (*static_cast<const std::string*>(basis) != *static_cast<const std::string*>(nu))
                KopieerWaarde(rij, nu, doel);
            return;
        default:
            if (std::memcmp(basis, nu, rij.Grootte) != 0) KopieerWaarde(rij, nu, doel);
    }
}

// What the window changed of a plan since loading it (`gelezen` its reading then, `nu` now),
// into the plan `doel` as it was loaded: every field on its own.
void NeemGewijzigdeVeldenOver(TSchermInvoer& doel, const TSchermInvoer& gelezen, const TSchermInvoer& nu) {
    for (const TVeldRij& r : VeldTabel<TSchermInvoer>().Rijen)
        NeemRijOver(r, reinterpret_cast<unsigned char*>(&doel) + r.Plek,
                    reinterpret_cast<const unsigned char*>(&gelezen) + r.Plek,
                    reinterpret_cast<const unsigned char*>(&nu) + r.Plek);
}

std::string MetStaart(const std::string& bestand, const std::string& staart) {
    fs::path p(bestand);
    p.replace_extension();
    return p.string() + staart;
}

}  // namespace

std::optional<std::string> StandaardBestandNaam(const THoofdvenster& venster, bool opslaanAls) {
    const TControlModel& m = venster.Model();
    const std::string& naam = m.Control("EdtNaam").tekst;
    const std::string& kvk = m.Control("EdtKvkNum").tekst;
    const std::string& omschrijving = m.Control("EdtOmschrijving").tekst;
    if (naam.empty() && kvk.empty() && !(opslaanAls && !omschrijving.empty())) return std::nullopt;
    const std::string& jaar = m.Control("SpeJaartal").tekst;
    std::string voorstel;
    if (!naam.empty())
        voorstel = naam + "_" + jaar;
    else if (!kvk.empty())
        voorstel = kvk + "_" + jaar;
    // The farm's plan is named so once saved: its file name is made as every door makes it.
    return PlanBestandsnaam(voorstel) + ".tvn";
}

std::string SchoneBestandNaam(const std::string& naam) { return Vervang(naam); }

TBestandCommandos::TBestandCommandos(THoofdvenster& venster, TNormen& normen, IBestandDialogen& dialogen)
    : venster_(venster), normen_(normen), dialogen_(dialogen), reken_(std::make_unique<TReken>()),
      historie_(std::make_unique<THistorie>()), navigator_(std::make_unique<TNavigatorRun>()) {
    if (venster_.FVersie6 == 0) venster_.FVersie6 = VersieProgramma;
    TControlModel& m = venster_.Model();
    // The speed bar's file buttons, as the file menu's new, open and save.
    const std::pair<const char*, const char*> knoppen[] = {{"BtnNieuw", "Nieuw invoer-bestand (leeg)"},
                                                           {"BtnOpenen", "Openen invoer-bestand"},
                                                           {"BtnOpslaan", "Opslaan invoer-bestand"}};
    for (auto [naam, hint] : knoppen)
        if (TControl* c = m.Zoek(naam)) m.ZetHint(*c, hint);
    if (m.Zoek("BtnNieuw")) m.ZetHandler("BtnNieuw", [this] { MitNieuwClick(); });
    if (m.Zoek("BtnOpenen")) m.ZetHandler("BtnOpenen", [this] { MitOpenenClick(); });
    if (m.Zoek("BtnOpslaan")) m.ZetHandler("BtnOpslaan", [this] { MitOpslaanClick(); });
    for (const char* n : {"BtnInlezenXML", "MitInlezenXML"}) m.ZetHandler(n, [this] { BtnInlezenXMLClick(); });
    for (const char* n : {"BtnUitvoerXML", "MitOpslaanOutXML"}) m.ZetHandler(n, [this] { BtnUitvoerXMLClick(); });
    m.ZetHandler("MitOpslaanInpXML", [this] { MitOpslaanInpXMLClick(); });
    m.ZetHandler("BtnHistorie1", [this] { BtnHistorieClick(1); });
    m.ZetHandler("BtnHistorie2", [this] { BtnHistorieClick(2); });
    venster_.LeesHistorieJaar = [this](const std::string& naam, int jaar) { LeesGenoemdHistorieJaar(naam, jaar); };
    // A year change drops the history years with their labels.
    m.ZetHandler("SpeJaartal", [this] {
        venster_.SpeJaartalChange();
        if (venster_.Model().SpinWaarde(venster_.C("SpeJaartal")) > 2000) historie_->InitHistorie(1), historie_->InitHistorie(2);
    });
    for (const char* n : {"RbtNavAct", "RbtNavProg"}) m.ZetHandler(n, [this] { RbtNavigatorClick(); });
    m.ZetHandler("BtnActToProg", [this] { BtnActToProgClick(); });
    m.ZetHandler("BtnToelNavigator", [this] { ToelNavigatorClick(); });
    // The window starts with a new input: in the navigator edition its actual set shown, and
    // its calculation is that of both sets.
    if (venster_.Release() == qf_navigator) {
        InitNavigator();
        venster_.NavigatorBereken = [this] {
            SchermNaarSet();
            return BerekenNavigator();
        };
    }
}

TNavigator& TBestandCommandos::Navigator() { return navigator_->Nav; }
const TNavigator& TBestandCommandos::Navigator() const { return navigator_->Nav; }

const THistorie& TBestandCommandos::Historie() const {
    if (const auto* d = dynamic_cast<const TRekenDiensten*>(venster_.Reken)) {
        static const THistorie geen;
        const THistorie* jaren = d->Jaar().Jaren();
        return jaren ? *jaren : geen;
    }
    return *historie_;
}

TBestandCommandos::~TBestandCommandos() {
    venster_.NavigatorBereken = nullptr;
    for (const char* naam : {"BtnNieuw", "BtnOpenen", "BtnOpslaan"})
        if (venster_.Model().Zoek(naam)) venster_.Model().ZetHandler(naam, nullptr);
    venster_.LeesHistorieJaar = nullptr;
}

void TBestandCommandos::ZetTitelBestand(const std::string& bestand) {
    std::string& titel = venster_.Caption;
    if (const auto p = titel.find(" - "); p != std::string::npos) titel.erase(p);
    if (!bestand.empty()) titel += " - " + KleineLettersAscii(fs::path(bestand).filename().string());
}

bool TBestandCommandos::MagVervangen() {
    if (Verwerkingsmodus() != modus_interactief || venster_.FIsOpgeslagen) return true;
    // A new input nothing was typed into since has nothing to lose.
    if (nieuw_ && venster_.FBestandNaam.empty() && *venster_.SchermNaarInvoer() == *nieuw_) return true;
    return VraagOpslaan();
}

void TBestandCommandos::MitNieuwClick() {
    if (MagVervangen()) NieuwBestand();
}

void TBestandCommandos::NieuwBestand() {
    venster_.AllesLeegMaken();
    if (venster_.Release() == qf_navigator) InitNavigator();
    venster_.Model().ZetIndex(venster_.C("TabTolvane"), 0);
    venster_.Model().ZetIndex(venster_.C("PagNeventakken"), 0);
    NieuwItem(venster_.BestandHistorie, venster_.FBestandNaam);
    venster_.FBestandNaam.clear();
    venster_.FPlanNaam.clear();
    venster_.FAangepast.clear();
    venster_.FNietInEditie.clear();
    ZetTitelBestand("");
    historie_->InitHistorie(1);
    historie_->InitHistorie(2);
    venster_.FIsOpgeslagen = false;
    venster_.FIsValidSet = false;
    nieuw_ = venster_.SchermNaarInvoer();
    geladen_.reset();
    geladenGelezen_.reset();
    voorstel_.clear();
}

namespace {

// The year the window's farm is over, and the year of this version of the program.
struct TJaren {
    int Opgave, Versie;
};
TJaren JarenVan(THoofdvenster& venster) {
    return {JaarUitTekst(venster.C("SpeJaartal").tekst), static_cast<int>(std::lround(venster.FVersie6 / 100.0))};
}

}  // namespace

bool TBestandCommandos::JaartalOpslaanbaar(bool opslaanAls) const {
    const TJaren jaren = JarenVan(venster_);
    if (jaren.Opgave >= jaren.Versie || Verwerkingsmodus() == modus_batch) return true;
    if (opslaanAls) {
        switch (venster_.Release()) {
            case zuz_intern: case vum_intern: case vum_plus: case vum_pilot: case qf_standaard: case qf_navigator:
                return true;
            default: break;
        }
    }
    return false;
}

bool TBestandCommandos::JaartalGoed(bool opslaanAls) {
    if (JaartalOpslaanbaar(opslaanAls)) return true;
    const TJaren jaren = JarenVan(venster_);
    ToonMelding("Bestand kan niet worden opgeslagen in deze versie van het programma:\nJaartal van deze versie = " +
                    std::to_string(jaren.Versie) + "\n" + "Jaartal van de opgave  = " + std::to_string(jaren.Opgave) +
                    "\n" + "\n" +
                    "De opgave over een bepaald jaar moet worden ingediend met de versie van dat jaar." + "\n" +
                    "Download en/of open het programma behorende bij het jaartal van opgave.",
                mtInformation, mbOK);
    return false;
}

bool TBestandCommandos::Opslaan(bool opslaanAls) {
    if (!JaartalGoed(opslaanAls)) return false;
    try {
        if (!opslaanAls && !venster_.FBestandNaam.empty()) {
            SchrijfTvnInvoer(venster_.FBestandNaam);
            return true;
        }
        // The dialog proposes a name; cancelling it leaves the current name as it was.
        // It opens in the current file's folder, else in the start folder.
        // A document's farm that was not saved yet is proposed under its plan's name beside it;
        // any farm with a plan under its plan's file name, a typed one under its farmer's.
        const bool document = venster_.FBestandNaam.empty() && !voorstel_.empty();
        const std::string plan = PlanBestandsnaam(venster_.FPlanNaam);
        std::string voorstel = document        ? voorstel_
                               : !plan.empty() ? plan + ".tvn"
                                               : StandaardBestandNaam(venster_, opslaanAls).value_or(venster_.FBestandNaam);
        const fs::path map = !venster_.FBestandNaam.empty() ? fs::path(venster_.FBestandNaam).parent_path()
                             : document                     ? fs::path(voorstel_).parent_path()
                                                            : fs::path(venster_.FBeginDir);
        if (!voorstel.empty() && !map.empty()) voorstel = (map / fs::path(voorstel).filename()).string();
        const std::optional<std::string> gekozen = dialogen_.Opslaan(voorstel);
        if (!gekozen) return false;
        const std::string vorige = venster_.FBestandNaam;
        SchrijfTvnInvoer(*gekozen);
        // Saved under a name of the user's own, the plan is that file's, as opening it names it.
        if (fs::path(*gekozen) != fs::path(vorige) || venster_.FPlanNaam.empty())
            venster_.FPlanNaam = PlanNaamVanBestand(fs::path(*gekozen).stem().string());
        return true;
    } catch (const std::exception& e) {
        ToonFout(e.what());
        return false;
    }
}

bool TBestandCommandos::MitOpslaanClick() { return Opslaan(false); }
bool TBestandCommandos::MitOpslaanalsClick() { return Opslaan(true); }

void TBestandCommandos::SchrijfTvnInvoer(const std::string& bestand) {
    TPlanLijst plannen;
    if (venster_.Release() == qf_navigator) {
        // Both sets, the one shown as the window now holds it (not as it was when last switched).
        SchermNaarSet();
        for (const TSchermInvoer* set : {&navigator_->Nav.FSchermInvoerAct, &navigator_->Nav.FSchermInvoerProg}) {
            TPlan& plan = NieuwPlan(plannen);
            plan.PlanNaam = bestand;
            plan.Invoer = *set;
            plan.Invoer.IsJaarPrognose = set == &navigator_->Nav.FSchermInvoerProg;
            plan.Invoer.Bestand_Naam = bestand;
            plan.Invoer.Bestand_Versie = venster_.FVersie6;
            plan.Invoer.EvaluatieNum = 0;
            plan.Invoer.SheetKlaar = 14;
        }
    } else {
        // Read into the window's own record, which the plan then copies: one copy of a plan
        // instead of a copy for the window and a move into the plan.
        venster_.SchermNaarInvoer(false);
        TPlan& plan = NieuwPlan(plannen);
        plan.PlanNaam = bestand;
        plan.Invoer = *venster_.FSchermInvoer;
        // A plan loaded from a file or document is saved as it holds it, with what was changed in
        // the window since: what this edition's sheets do not take of it stays in the file, on
        // every save, and only the calculation leaves it out.
        if (geladen_ && geladenGelezen_) {
            plan.Invoer = *geladen_;
            NeemGewijzigdeVeldenOver(plan.Invoer, *geladenGelezen_, *venster_.FSchermInvoer);
            plan.Invoer.Programma = venster_.FSchermInvoer->Programma;
            ZetEditieVlaggen(plan.Invoer, venster_.Release());
        }
        plan.Invoer.Bestand_Naam = bestand;
        // The history years go with the file: each named where the main job looks for it, by
        // its plain name beside it, never by a file another farm or year of this save took.
        genomen_[KleineLettersAscii(bestand)] = bestand + "|0";
        if (venster_.Programma() == prog_vum)
            for (int jaar = 1; jaar <= 2; ++jaar) {
                std::string& genoemd = jaar == 1 ? plan.Invoer.FileHistorie1 : plan.Invoer.FileHistorie2;
                if (const std::optional<std::string> naam = BewaarHistorieJaar(bestand, jaar))
                    genoemd = *naam;
                else
                    genoemd = genoemd.empty() ? "" : fs::path(genoemd).filename().string();
            }
        bewaard_ = bestand;
        bewaardeHistorie_[0] = plan.Invoer.FileHistorie1;
        bewaardeHistorie_[1] = plan.Invoer.FileHistorie2;
    }
    // The user's own file: one the user may not write is refused, and a link stays a link.
    SchrijfInvoerBestand(bestand, plannen, TDoelNaam::Bewaren);
    // The name and caption follow the file once it stands on disk.
    venster_.FBestandNaam = bestand;
    ZetTitelBestand(bestand);
    venster_.FIsOpgeslagen = true;
    voorstel_.clear();
}

std::optional<std::string> TBestandCommandos::BewaarHistorieJaar(const std::string& bestand, int jaar) {
    const THoofdvenster::THistorieInvoer& h = venster_.FHistorieInvoer[static_cast<std::size_t>(jaar - 1)];
    const std::string bron = venster_.C(jaar == 1 ? "LblHistorie1" : "LblHistorie2").tekst;
    if (!h.Scherm || bron.empty()) return std::nullopt;
    const fs::path map = fs::path(bestand).parent_path();
    const std::string eigenaar = bestand + "|" + std::to_string(jaar);
    // A year read from a file beside this one (a native file, or the document that holds it) is
    // found there by its plain name, when the code page of the file's field holds that name.
    std::error_code fout;
    const fs::path bronMap = fs::path(bron).parent_path();
    const std::string bronNaam = fs::path(bron).filename().string();
    const bool naast = bronMap == map || (fs::exists(bronMap, fout) && fs::exists(map, fout) && fs::equivalent(bronMap, map, fout));
    if (naast && Cp1252NaarUtf8(Utf8NaarCp1252(bronNaam)) == bronNaam) return bronNaam;
    // Any other (a year the document held, a file elsewhere) is written beside it as a native
    // file named after its plan, and named so: the file read again gives the same years.
    std::string stam = PlanBestandsnaam(h.PlanNaam);
    if (stam.empty()) stam = PlanBestandsnaam(PlanNaamVanBestand(fs::path(bestand).stem().string())) + "_historie" + std::to_string(jaar);
    const std::string pad = NeemNaam(map, stam, eigenaar, h.Scherm->Jaartal);
    TPlanLijst plannen;
    TPlan& plan = NieuwPlan(plannen);
    plan.PlanNaam = pad;
    plan.Invoer = *h.Scherm;
    plan.Invoer.Bestand_Naam = pad;
    plan.Invoer.HistorieNr = 0;
    plan.Invoer.FileHistorie1.clear();
    plan.Invoer.FileHistorie2.clear();
    SchrijfInvoerBestand(pad, plannen, TDoelNaam::Bewaren);
    return fs::path(pad).filename().string();
}

std::string TBestandCommandos::NeemNaam(const fs::path& map, const std::string& stam, const std::string& eigenaar,
                                        int jaartal) {
    // A stem that ends in the year already takes a counter at once.
    const std::string jaar = jaartal != 0 && !stam.ends_with(std::to_string(jaartal)) ? "_" + std::to_string(jaartal) : "";
    const int eerste = jaar.empty() ? 1 : 2;  // the first name with a counter
    for (int n = 0;; ++n) {
        const std::string kandidaat = n == 0               ? stam
                                      : n < eerste         ? stam + jaar
                                                           : stam + jaar + "_" + std::to_string(n - eerste + 2);
        const std::string pad = (map / (kandidaat + ".tvn")).string();
        const std::string sleutel = KleineLettersAscii(pad);
        const auto genomen = genomen_.find(sleutel);
        if (genomen != genomen_.end() && genomen->second != eigenaar) continue;
        std::error_code fout;
        // A file no farm of this window wrote is the user's: replaced only when the user says so.
        if (genomen == genomen_.end() && Verwerkingsmodus() == modus_interactief && fs::exists(pad, fout) &&
            ToonMelding("Bestand " + pad + " bestaat al.\nOverschrijven?", mtConfirmation, mbYesNo) != mrYes)
            continue;
        genomen_[sleutel] = eigenaar;
        return pad;
    }
}

void TBestandCommandos::MitOpenenClick() {
    if (!MagVervangen()) return;
    const std::optional<std::string> bestand = dialogen_.Openen();
    if (!bestand) return;
    try {
        LeesTvnInvoer(*bestand);
    } catch (const std::exception& e) {
        ToonFout(e.what());
    }
}

void TBestandCommandos::LeesTvnInvoer(const std::string& bestand) {
    // A file of a family the edition does not calculate, or a navigator's file whose sets it
    // cannot calculate, leaves the window as it is: refused as the document it was made of, before
    // it is read as this edition reads it (a navigator edition would miss a one-plan file's second set).
    if (const std::string weigering =
            EditieWeigering(FamilieVanTvn(bestand, normen_), venster_.Programma(), venster_.Release());
        !weigering.empty()) {
        ToonMelding("Bestand " + bestand + " is niet ingelezen: " + weigering, mtError, mbOK);
        return;
    }
    TPlanLijst plannen;
    LeesInvoerBestand(bestand, plannen, normen_, venster_.Release(), venster_.Programma());
    if (plannen.empty()) return;
    if (venster_.Release() == qf_navigator) {
        const TPlan* act = nullptr;
        const TPlan* prog = nullptr;
        for (const auto& p : plannen) (p->Invoer.IsJaarPrognose ? prog : act) = p.get();
        venster_.FPlanNaam = (act ? act : prog ? prog : plannen.front().get())->PlanNaam;
        venster_.FAangepast.clear();
        NavigatorNaarScherm(act, prog);
        return;
    }
    // A native file's plan is named after the file, as the main job names it.
    venster_.FPlanNaam = plannen.front()->PlanNaam;
    venster_.FAangepast = plannen.front()->Aangepast;
    BestandNaarScherm(plannen.front()->Invoer);
    venster_.FIsOpgeslagen = true;
    voorstel_.clear();
}

void TBestandCommandos::NavigatorNaarScherm(const TPlan* act, const TPlan* prog) {
    InitNavigator();
    if (!act) FoutMetLijst(Meldingenlijst(), "NAVIGATOR - actuele set ontbreekt");
    if (!prog) FoutMetLijst(Meldingenlijst(), "NAVIGATOR - prognose set ontbreekt");
    if (act && prog) {
        navigator_->Nav.SetSchermInvoerAct(act->Invoer);
        navigator_->Nav.SetSchermInvoerProg(prog->Invoer);
        BerekenNavigator();
        ToonNavigator(best_tvn, 'P');
        ToonNavigator(best_tvn, 'A');
    }
    venster_.FIsJaarprognose = venster_.C("RbtNavProg").vink == TVinkStand::aan;
}

void TBestandCommandos::BestandNaarScherm(const TSchermInvoer& invoer) {
    // A load that fails halfway saves what the window holds, never the plan loaded before.
    geladen_.reset();
    geladenGelezen_.reset();
    try {
        NieuwItem(venster_.BestandHistorie, venster_.FBestandNaam);
        venster_.FBestandNaam = invoer.Bestand_Naam;
        ZetTitelBestand(venster_.FBestandNaam);
        TControl& tabs = venster_.C("TabTolvane");
        const int vorige = tabs.index;
        venster_.InvoerNaarScherm(invoer);
        // What this edition's sheets do not take of the plan is said once, as every door says it.
        venster_.FNietInEditie = NietInEditie(invoer, venster_.Release());
        const std::string weg = EditieMelding(PlanKop(venster_, invoer.Jaartal), venster_.FNietInEditie, venster_.Release());
        if (!weg.empty()) ToonMelding(weg, mtInformation, mbOK);
        // A stored field its sources contradict is shown derived, and said so, as the run says it.
        auto afgeleid = std::make_unique<TSchermInvoer>(invoer);
        const std::string anders = AfgeleidMelding(PlanKop(venster_, invoer.Jaartal), LeidVeldenAf(*afgeleid));
        if (!anders.empty()) ToonMelding(anders, mtInformation, mbOK);
        for (int i = 0; i < invoer.SheetKlaar && i <= 13; ++i) venster_.ControleerSheet(i, false);
        const TSchermInvoer* gelezenVoor = venster_.FSchermInvoer.get();
        venster_.TabTolvaneChange(THoofdvenster::TAfzender::ander, -1);
        for (int i = 0; i <= 13; ++i) {
            if (!venster_.FSheetOk[static_cast<std::size_t>(i)] || i > invoer.SheetKlaar) {
                venster_.Model().ZetIndex(tabs, std::min(i, std::max(vorige, 0)));
                break;
            }
        }
        geladen_ = std::make_unique<TSchermInvoer>(invoer);
        // The window's reading of it: the one the tab change just made (a new record), else its own.
        geladenGelezen_ = venster_.FSchermInvoer && venster_.FSchermInvoer.get() != gelezenVoor
                              ? std::make_unique<TSchermInvoer>(*venster_.FSchermInvoer)
                              : venster_.SchermNaarInvoer();
    } catch (const std::exception& e) {
        // Loading never fails outwards; what went wrong is told, not swallowed.
        ToonFout(e.what());
    }
}

void TBestandCommandos::FhmBestandHistorieClick(std::size_t nr) {
    std::vector<std::string>& lijst = venster_.BestandHistorie;
    if (nr >= lijst.size()) return;
    if (!MagVervangen()) return;
    const std::string bestand = lijst[nr];
    lijst.erase(lijst.begin() + static_cast<std::ptrdiff_t>(nr));
    if (!fs::exists(bestand)) {
        ToonMelding("Bestand " + bestand + " bestaat niet meer en is uit de lijst met recente bestanden gehaald.",
                    mtInformation, mbOK);
        return;
    }
    try {
        LeesTvnInvoer(bestand);
    } catch (const std::exception& e) {
        ToonFout(e.what());
    }
}

bool TBestandCommandos::VraagOpslaan() {
    if (!venster_.FIsOpgeslagen) {
        // A year this version does not save into its file is not offered to it: Yes asks for a
        // file as "Opslaan als" does, which the editions that may save such a year then write.
        const bool inBestand = JaartalOpslaanbaar(false);
        const std::string naam = inBestand ? venster_.FBestandNaam : std::string();
        switch (ToonMelding("Bestand " + (naam.empty() ? "" : naam + " ") + "opslaan ?", mtConfirmation, mbYesNoCancel)) {
            case mrYes:
                if (inBestand)
                    MitOpslaanClick();
                else
                    MitOpslaanalsClick();
                break;
            case mrNo: venster_.FIsOpgeslagen = true; break;
            default: break;
        }
    }
    return venster_.FIsOpgeslagen;
}

// --- Input documents ----------------------------------------------------------------------------

void TBestandCommandos::OpslaanNaXml(const std::string& naam) {
    // A saved farm of that name is never replaced unasked, the window's own file no more than
    // another: it may hold edits the document does not. Declined, the farm read stays in the
    // window without a file, so that saving asks for a name instead of replacing it after all.
    // Not written (declined, or a year this version may not save), the window names no file;
    // saving proposes this one.
    const auto zonderBestand = [&] {
        venster_.FBestandNaam.clear();
        ZetTitelBestand("");
        venster_.FIsOpgeslagen = false;
        voorstel_ = naam;
    };
    if (fs::exists(naam) &&
        ToonMelding("Bestand " + naam + " bestaat al.\nOverschrijven?", mtConfirmation, mbYesNo) != mrYes) {
        zonderBestand();
        return;
    }
    venster_.FBestandNaam = naam;
    if (!MitOpslaanClick()) zonderBestand();
}

void TBestandCommandos::LeesXmlInvoer(const std::string& bestand, bool opslaan) {
    xml::Document doc;
    doc.LaadBestand(bestand);
    // A document of a family the edition does not calculate would load as the wrong plan: it is
    // refused once, and the window keeps its input and history years.
    if (const std::string w = EditieWeigering(FamilieVanDocument(doc), venster_.Programma(), venster_.Release());
        !w.empty()) {
        ToonMelding("Bestand " + bestand + " is niet ingelezen: " + w, mtError, mbOK);
        return;
    }
    bool h1 = false, h2 = false;
    // A year the document holds that was refused or failed stays named (see below).
    bool genoemd[2] = {false, false};
    struct TAfsluiten {
        TBestandCommandos& c;
        bool& h1;
        bool& h2;
        const bool (&genoemd)[2];
        ~TAfsluiten() {
            for (int n = 1; n <= 2; ++n) {
                if (n == 1 ? h1 : h2) continue;
                c.historie_->InitHistorie(n);
                c.venster_.LeegHistorieInvoer(n);
                if (!genoemd[n - 1]) c.venster_.Model().ZetTekst(c.venster_.C(n == 1 ? "LblHistorie1" : "LblHistorie2"), "");
            }
        }
    } afsluiten{*this, h1, h2, genoemd};

    TPlanLijst plannen;
    TRapportage rapportage;
    UitlezenXML(false, plannen, doc, &normen_, &rapportage, Meldingenlijst());
    // The window holds one ZUZ plan: the others of the document are named, not dropped unseen.
    if (FamilieVanDocument(doc) == xml_zuz && !plannen.empty())
        if (const std::string m = VerderePlannenMelding(doc, "Bestand " + bestand, "het programma"); !m.empty())
            FoutMetLijst(Meldingenlijst(), m + " De batch (Verwerken multi-invoerbestand) rekent elk plan door.");
    const fs::path map = fs::path(bestand).parent_path();
    auto naamVan = [&](const TPlan& p) {
        const std::string schoon = PlanBestandsnaam(p.PlanNaam);
        return schoon.empty() ? MetStaart(bestand, ".tvn") : (map / (schoon + ".tvn")).string();
    };
    auto zetKop = [&](TPlan& p, const std::string& naam) {
        p.Invoer.Bestand_Naam = naam;
        p.Invoer.Bestand_Versie = venster_.FVersie6;
        p.Invoer.EvaluatieNum = 0;
        p.Invoer.SheetKlaar = 14;
    };

    if (venster_.Release() == qf_navigator) {
        InitNavigator();
        TPlan* act = nullptr;
        TPlan* prog = nullptr;
        for (auto& p : plannen) (p->Invoer.IsJaarPrognose ? prog : act) = p.get();
        if (!act) FoutMetLijst(Meldingenlijst(), "NAVIGATOR - actuele set ontbreekt");
        if (!prog) FoutMetLijst(Meldingenlijst(), "NAVIGATOR - prognose set ontbreekt");
        if (act && prog) {
            std::string laatste;
            for (auto& p : plannen) zetKop(*p, laatste = naamVan(*p));
            venster_.FPlanNaam = act->PlanNaam;
            venster_.FAangepast.clear();
            navigator_->Nav.SetSchermInvoerAct(act->Invoer);
            navigator_->Nav.SetSchermInvoerProg(prog->Invoer);
            BerekenNavigator();
            ToonNavigator(best_xml, 'A');
            if (opslaan) OpslaanNaXml(laatste);
        }
    } else {
        TPlan* actueel = nullptr;
        for (const auto& p : plannen)
            if (p->Invoer.HistorieNr == 0 && !p->Invoer.IsMestCheck) actueel = p.get();
        if (actueel) {
            const int jaar = actueel->Invoer.Jaartal;
            h1 = h2 = true;
            const std::string naam = naamVan(*actueel);
            zetKop(*actueel, naam);
            venster_.FPlanNaam = actueel->PlanNaam;
            venster_.FAangepast = actueel->Aangepast;
            BestandNaarScherm(actueel->Invoer);
            // The years the document holds, after the loading (which clears the window's years)
            // and before the window's calculation, which runs them with the plan: each judged as
            // the one run calculates it (as the window's edition) and held as it made it.
            // An edition without history years says so once, and holds none.
            const bool metJaren = EditieRekentHistorie(venster_.Release());
            if (!metJaren && std::any_of(plannen.begin(), plannen.end(), [](const auto& p) {
                    return !p->Invoer.IsMestCheck && (p->Invoer.HistorieNr == 1 || p->Invoer.HistorieNr == 2);
                }))
                FoutMetLijst(Meldingenlijst(), GeenHistorieInEditie(actueel->PlanNaam, venster_.Release()));
            for (auto& p : plannen) {
                if (p->Invoer.IsMestCheck || !metJaren) continue;
                const int nr = p->Invoer.HistorieNr;
                if (nr != 1 && nr != 2) continue;
                zetKop(*p, naamVan(*p));
                bool& hn = nr == 1 ? h1 : h2;
                const std::string jaartal = std::to_string(p->Invoer.Jaartal);
                if (p->Invoer.Jaartal + nr != jaar) {
                    hn = false;
                    FoutMetLijst(Meldingenlijst(), (nr == 1 ? "HISTORIE 1 - Onjuist jaartal: " : "HISTORIE2 - Onjuist jaartal: ") + jaartal);
                    continue;
                }
                const std::string herkomst = bestand + ", plan " + p->PlanNaam;
                auto jaarInvoer = std::make_unique<TSchermInvoer>(p->Invoer);
                try {
                    TMeldingen meldingen;
                    const TRunInstelling instelling = RunInstellingVanVenster(venster_, meldingen);
                    // Checked as the current year is: the run tells its refusal ("HISTORIE <jaar> …
                    // Met deze invoer kan niet (meer) gerekend worden", with the findings) or failure.
                    hn = RekenHistorieJaar(nr, *jaarInvoer, herkomst, *reken_, normen_, instelling, *historie_, false,
                                           p->PlanNaam);
                } catch (const std::exception& e) {
                    hn = false;
                    FoutMetLijst(Meldingenlijst(), "HISTORIE " + jaartal + "\n\n" + e.what());
                }
                // A year refused or failed is not held, but stays named, as the main job names it:
                // the report lists it as not calculated, and the button takes it away.
                venster_.Model().ZetTekst(venster_.C(nr == 1 ? "LblHistorie1" : "LblHistorie2"), bestand);
                venster_.Model().ZetBijschrift(venster_.C(nr == 1 ? "BtnHistorie1" : "BtnHistorie2"), "Verwijder");
                genoemd[nr - 1] = true;
                if (!hn) continue;
                THoofdvenster::THistorieInvoer& h = venster_.FHistorieInvoer[static_cast<std::size_t>(nr - 1)];
                h = {};
                h.Scherm = std::move(jaarInvoer);
                h.Herkomst = herkomst;
                h.PlanNaam = p->PlanNaam;
                h.UitDocument = true;
            }
            // A sheet the edition hides does not hold the calculation back.
            if (venster_.isInvoerOk())
                venster_.BerekenResultaat();
            else
                ToonMelding("\nBestand: " + naam + "\n" +
                                "Dit bestand kan niet worden doorgerekend, de invoer bevat ongeldige waarden." + "\n" +
                                "Controleer de invoer op juistheid en consistentie.",
                            mtError, mbOK);
            if (opslaan) OpslaanNaXml(naam);
        }
    }
    SchermNaarSet();
    if (venster_.Reken) venster_.Reken->UitvoerenSignalering();
}

void TBestandCommandos::BtnInlezenXMLClick() {
    if (!MagVervangen()) return;
    const std::optional<std::string> bestand = dialogen_.OpenenXml();
    if (!bestand) return;
    try {
        LeesXmlInvoer(*bestand);
    } catch (const std::exception& e) {
        ToonFout(e.what());
    }
}

void TBestandCommandos::BtnUitvoerXMLClick() {
    if (venster_.FBestandNaam.empty()) {
        ToonMelding("Bestand moet eerst opgeslagen worden!", mtError, mbOK);
        return;
    }
    const std::string bestand = MetStaart(venster_.FBestandNaam, "_out.xml");
    venster_.BerekenResultaat();
    XmlOpslaanOut(bestand, "");
}

void TBestandCommandos::MitOpslaanInpXMLClick() {
    if (venster_.FBestandNaam.empty()) {
        ToonMelding("Bestand moet eerst opgeslagen worden!", mtError, mbOK);
        return;
    }
    XmlOpslaanInp(MetStaart(venster_.FBestandNaam, "_inp.xml"));
}

void TBestandCommandos::XmlOpslaanOut(const std::string& xmlBestand, const std::string& dmpBestand) {
    try {
        // The document and its rows carry the plan's own name, as the main job's do; the file's
        // name only for a plan that has none.
        const std::string planNaam = UitvoerPlanNaam(venster_.FPlanNaam, venster_.FBestandNaam);
        TDumpInstelling dump;
        dump.Sleutel = DumpSleutel(planNaam, venster_.FBestandNaam);
        xml::Document doc;
        try {
            if (venster_.Release() == qf_navigator) {
                // Both sets, each with its own calculation, and the prognosis' signals.
                SchermNaarSet();
                BerekenNavigator();
                VulNavigatorDocument(*navigator_, planNaam, dmpBestand, kProgrammaTekst, Meldingenlijst(), doc, dump);
            } else {
                // What the window's last run returned; a window without a calculation service runs
                // its plan once here, through the same run.
                const TBedrijfsjaar* jaar = nullptr;
                std::unique_ptr<TBedrijfsjaar> eigen;
                if (const auto* d = dynamic_cast<const TRekenDiensten*>(venster_.Reken); d && d->Gerekend()) {
                    jaar = &d->Jaar();
                } else {
                    eigen = std::make_unique<TBedrijfsjaar>();
                    TMeldingen meldingen;
                    RekenBedrijfsjaar(venster_.SchermNaarInvoer(), HistorieVanVenster(venster_), *reken_, normen_,
                                      RunInstellingVanVenster(venster_, meldingen), *eigen);
                    jaar = eigen.get();
                }
                switch (venster_.Programma()) {
                    case prog_zuz:
                    case prog_vum:
                        VulUitvoerDocument(*jaar, 0, planNaam, dmpBestand, kProgrammaTekst, Meldingenlijst(), doc, dump);
                        break;
                    case prog_qf:
                        MaakXML_QFout(planNaam, dmpBestand, kProgrammaTekst, Meldingenlijst(), *jaar->Scherm, *jaar->Invoer,
                                      *jaar->Uitvoer, *jaar->Scherm, *jaar->Invoer, *jaar->Uitvoer, jaar->SignInv,
                                      jaar->SignRes, doc, dump);
                        break;
                    default: return;
                }
            }
        } catch (const std::exception& e) {
            throw EFout(std::string("Fout bij vullen output-XML: ") + e.what());
        }
        SchrijfVeilig(xmlBestand, doc.Tekst());
        ToonMelding("XML-bestand is aangemaakt met de naam " + xmlBestand, mtInformation, mbOK);
    } catch (const std::exception& e) {
        ToonFout(std::string("Uitvoer naar XML: ") + e.what());
    }
}

void TBestandCommandos::XmlOpslaanInp(const std::string& xmlBestand) {
    try {
        // The plan's own name, as the output document's; the file's only for a plan without one.
        const std::string planNaam = UitvoerPlanNaam(venster_.FPlanNaam, venster_.FBestandNaam);
        std::string tekst;
        try {
            std::unique_ptr<TSchermInvoer> scherm = venster_.SchermNaarInvoer();
            // Beside the saved file, the history years are named as that file names them: by the
            // plain names of the files they were saved as there.
            const bool naast = fs::path(xmlBestand).parent_path() == fs::path(venster_.FBestandNaam).parent_path();
            for (int j = 0; j < 2; ++j) {
                std::string& genoemd = j == 0 ? scherm->FileHistorie1 : scherm->FileHistorie2;
                if (naast && bewaard_ == venster_.FBestandNaam)
                    genoemd = bewaardeHistorie_[j];
                else if (!genoemd.empty())
                    genoemd = fs::path(genoemd).filename().string();
            }
            if (!InvoerXmlTekst(planNaam, Meldingenlijst(), *scherm, &normen_, tekst))
                throw EFout("het document is niet volledig gevuld");
        } catch (const std::exception& e) {
            throw EFout(std::string("Fout bij vullen input-XML: ") + e.what());
        }
        SchrijfVeilig(xmlBestand, tekst);
        ToonMelding("XML-bestand is aangemaakt met de naam " + xmlBestand, mtInformation, mbOK);
    } catch (const std::exception& e) {
        ToonFout(std::string("Uitvoer naar XML: ") + e.what());
    }
}

// --- The command line -------------------------------------------------------------------------

void TBestandCommandos::OpstartenMetFile(const TOpdrachtregel& opdracht) {
    if (opdracht.optie != "-i") {
        ToonFout("Ongeldige optie voor deze aanroep: " + opdracht.optie);
        return;
    }
    if (!fs::exists(opdracht.bestand)) {
        ToonFout("File niet gevonden: " + opdracht.bestand);
        return;
    }
    const std::string extensie = fs::path(opdracht.bestand).extension().string();
    try {
        if (extensie == ".tvn")
            LeesTvnInvoer(opdracht.bestand);
        else if (extensie == ".xml")
            LeesXmlInvoer(opdracht.bestand);
        else
            ToonFout("Ongeldige filetype voor deze aanroep: " + extensie);
    } catch (const std::exception& e) {
        ToonFout(e.what());
    }
}

int UitvoerenAutomat(const std::vector<std::string>& bestanden, const std::function<bool(const std::string&)>& batch) {
    // No dialog in a command-line run: messages go to the file's log and to standard error.
    const bool eigenLijst = Meldingenlijst() == nullptr;
    if (eigenLijst) MaakMeldingenlijst();
    std::size_t getoond = Meldingenlijst()->size();
    auto toonNieuwe = [&getoond] {
        const TMeldingen& lijst = *Meldingenlijst();
        for (; getoond < lijst.size(); ++getoond) std::fprintf(stderr, "%s\n", lijst[getoond].c_str());
    };
    auto eenBestand = [&](const std::string& bestand) {
        bool goed = false;
        try {
            OpenLogbestand(MetStaart(bestand, ".log"));
            try {
                goed = batch(bestand);
            } catch (const std::exception& e) {
                ToonFout(e.what());
            }
            SluitLogbestand();
        } catch (const std::exception& e) {
            if (IsLogbestandOpen()) SluitLogbestand();
            Meldingenlijst()->push_back(e.what());
        }
        toonNieuwe();
        return goed;
    };
    bool goed = true;
    for (const std::string& bestand : bestanden) {
        const fs::path pad(bestand);
        const std::string naam = KleineLettersAscii(pad.filename().string());
        if (naam == "*.xml" || naam == "*.tvn") {
            // A folder pattern: every file of that extension, each a one-file run with its own log.
            const fs::path map = pad.parent_path().empty() ? fs::path(".") : pad.parent_path();
            if (!fs::is_directory(map)) {
                std::fprintf(stderr, "Map niet gevonden: %s\n", map.string().c_str());
                goed = false;
                continue;
            }
            std::vector<std::string> gevonden;
            for (const auto& e : fs::directory_iterator(map))
                if (e.is_regular_file() && KleineLettersAscii(e.path().extension().string()) == naam.substr(1))
                    gevonden.push_back(e.path().string());
            std::sort(gevonden.begin(), gevonden.end());
            for (const std::string& b : gevonden) goed = eenBestand(b) && goed;
            continue;
        }
        const std::string extensie = KleineLettersAscii(pad.extension().string());
        if (extensie != ".xml" && extensie != ".tvn") {
            std::fprintf(stderr, "Ongeldige extensie voor invoerfile: %s\n", bestand.c_str());
            goed = false;
            continue;
        }
        goed = eenBestand(bestand) && goed;
    }
    if (eigenLijst) GeefMeldingenlijstVrij();
    return goed ? 0 : 1;
}

}  // namespace tolvane

#include "run/farm_year_run.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <span>
#include <utility>

#include "calc/driver/driver.h"
#include "calc/driver/history_source.h"
#include "input/convert.h"
#include "input/edition_scope.h"
#include "input/input_checks.h"
#include "input/native_file_norms.h"
#include "model/code_tables.h"
#include "model/derived_fields.h"
#include "model/encoding.h"
#include "model/error.h"
#include "model/field_ranges.h"
#include "model/numbers.h"
#include "model/paths.h"
#include "model/process_state.h"
#include "model/version.h"
#include "norms/norm_store.h"
#include "results/output_writer.h"
#include "xml/document.h"

namespace fs = std::filesystem;

namespace tolvane {

namespace {

void RunMeld(TMeldingen* lijst, const std::string& tekst) { MeldingMetLijst(lijst, tekst); }

// The lines of what reading a plan changed (TPlan::Aangepast), each headed with `kop`.
std::vector<std::string> AangepastRegels(const std::string& tekst, const std::string& kop) {
    std::vector<std::string> regels;
    for (std::size_t begin = 0; begin < tekst.size();) {
        const std::size_t eind = std::min(tekst.find('\n', begin), tekst.size());
        regels.push_back(kop + tekst.substr(begin, eind - begin));
        begin = eind + 1;
    }
    return regels;
}

// What deriving the fields and raising the feed contents of 0 changed, as the run tells it (LeidAf).
void MeldAfgeleid(const std::vector<TAfgeleidVerschil>& afgeleid, const std::vector<std::string>& voerNullen,
                  const std::string& kop, TMeldingen* lijst, std::vector<std::string>* aangepast) {
    const std::string melding = AfgeleidMelding(kop, afgeleid);
    // A notice: the run goes on with the derived value.
    if (!melding.empty()) MeldingMetLijst(lijst, melding, mtInformation);
    for (const std::string& m : voerNullen) {
        RunMeld(lijst, m);
        if (aangepast) aangepast->push_back(m);
    }
}

// The fields that follow from others, from their sources; a stored one they contradict is told.
// A feed content of 0 is raised to its column's minimum as the window's grid raises it, and told;
// a value it changes is the report's too (`aangepast`), as what reading changed is.
void LeidAf(TSchermInvoer& scherm, const std::string& kop, TMeldingen* lijst,
            std::vector<std::string>* aangepast = nullptr) {
    const std::vector<TAfgeleidVerschil> afgeleid = LeidVeldenAf(scherm);
    MeldAfgeleid(afgeleid, VerhoogVoerNullen(scherm), kop, lijst, aangepast);
}

// The evaluation a run asks for, on the plan it runs.
void ZetEvaluatie(TSchermInvoer& scherm, const TRunInstelling& instelling) {
    scherm.EvaluatieNum = instelling.Evaluatie;
    scherm.EvaluatieTxt = EvaluatieTekst(instelling.Evaluatie);
}

// What preparing a plan as its edition changed, for the door to tell as it tells it.
struct TVoorbereid {
    std::vector<std::string> NietMeegerekend;  // what the edition leaves out
    std::vector<TAfgeleidVerschil> Afgeleid;   // the derived fields its sources contradicted
    std::vector<std::string> VoerNullen;       // the feed contents of 0 raised
};

// The one preparation of a plan for its calculation, the run's, a history year's and the
// checker's: made edition `editie`'s where that edition is of `programma` (release and flags, as
// the edition's window sets them on every plan it reads back), less what the edition leaves out,
// its derived fields derived and a feed content of 0 raised to its column's minimum. Tells nothing.
TVoorbereid BereidVoor(TSchermInvoer& scherm, TRelease editie, TProgramma programma) {
    if (ProgrammaVanEditie(editie) == programma) ZetEditieVlaggen(scherm, editie);
    TVoorbereid v;
    v.NietMeegerekend = PasEditieToe(scherm, editie);
    v.Afgeleid = LeidVeldenAf(scherm);
    v.VoerNullen = VerhoogVoerNullen(scherm);
    return v;
}

}  // namespace

void TSchermVrijgave::operator()(TSchermInvoer* scherm) noexcept {
    if (Plan)
        Plan.reset();
    else
        delete scherm;
}

TSchermBezit SchermVanPlan(std::unique_ptr<TPlan> plan) {
    TSchermInvoer* scherm = &plan->Invoer;
    TSchermVrijgave vrijgave;
    vrijgave.Plan = std::move(plan);
    return TSchermBezit(scherm, std::move(vrijgave));
}

TBedrijfsjaar::TBedrijfsjaar()
    : Scherm(std::make_unique<TSchermInvoer>()),
      Invoer(std::make_unique<TRekenInvoer>()),
      Uitvoer(std::make_unique<TRekenUitvoer>()) {}
TBedrijfsjaar::TBedrijfsjaar(std::nullptr_t)
    : Invoer(std::make_unique<TRekenInvoer>()), Uitvoer(std::make_unique<TRekenUitvoer>()) {}
TBedrijfsjaar::~TBedrijfsjaar() = default;

const THistorie* TBedrijfsjaar::Jaren() const {
    return Historie && (HistorieBerekend[0] || HistorieBerekend[1]) ? Historie.get() : nullptr;
}

namespace {

// A failing history year's message names the plan it belongs to, then the file it came from.
std::string PlanKop(const TRunInstelling& instelling) {
    return instelling.Kop.empty() ? std::string() : instelling.Kop + ": ";
}

}  // namespace

std::vector<std::string> BereidPlanVoor(TSchermInvoer& scherm, TRelease editie, TMeldingen* lijst) {
    TVoorbereid v = BereidVoor(scherm, editie, ProgrammaVanEditie(scherm.Release));
    for (const std::string& m : v.VoerNullen) RunMeld(lijst, m);
    return std::move(v.NietMeegerekend);
}

bool KeurPlanAlsRun(TSchermInvoer& scherm, TRelease editie, const std::string& kop, TRekenInvoer& invoer, TReken& reken,
                    TNormen& normen, TMeldingen* lijst) {
    if (const std::vector<std::string> weg = BereidPlanVoor(scherm, editie, lijst); !weg.empty())
        RunMeld(lijst, EditieMelding(kop, weg, editie));
    VulRekenObject(scherm, invoer, normen);
    if (!ControleerInvoer(scherm, invoer, normen, lijst)) return false;
    // The calculation's own tests (an intake after the distribution, the manure available, a
    // separation's efficiency) only the calculation makes: the plan is calculated as the run does.
    auto uitvoer = std::make_unique<TRekenUitvoer>();
    TMeldingen meldingen;
    bool compleet = false;
    try {
        reken.BerekenUitvoer(invoer, *uitvoer, normen, &meldingen);
        compleet = uitvoer->UitvoerCompleet || scherm.IsMestCheck;
    } catch (const std::exception& e) {
        meldingen.push_back(FoutOorzaak(e));
    }
    for (const std::string& m : meldingen) RunMeld(lijst, m);
    return compleet;
}

bool EditieRekentHistorie(TRelease editie) { return ProgrammaVanEditie(editie) != prog_zuz; }

std::string GeenHistorieInEditie(const std::string& kop, TRelease editie) {
    return kop + (kop.empty() ? "" : ": ") + "de historiejaren worden in de editie " + NaamVan(editie) +
           " niet doorgerekend";
}

bool RekenHistorieJaar(int jaar, TSchermInvoer& scherm, const std::string& herkomst, TReken& reken, TNormen& normen,
                       const TRunInstelling& instelling, THistorie& historie, bool afgeven, const std::string& planNaam) {
    TMeldingen* const lijst = instelling.Meldingen;
    const TRelease editie = instelling.Editie.value_or(VolleEditie(prog_vum));
    if (!EditieRekentHistorie(editie)) {
        RunMeld(lijst, GeenHistorieInEditie(instelling.Kop, editie));
        return false;
    }
    ZetEvaluatie(scherm, instelling);
    const TVoorbereid v = BereidVoor(scherm, editie, prog_vum);
    // Headed as the current year's messages are: by the year's own plan.
    const std::string kop = planNaam.find_first_not_of(' ') != std::string::npos ? planNaam : "Historie" + IntNaarTekst(jaar);
    if (!v.NietMeegerekend.empty()) RunMeld(lijst, EditieMelding(kop, v.NietMeegerekend, editie));
    MeldAfgeleid(v.Afgeleid, v.VoerNullen, kop, lijst, nullptr);
    if (instelling.Koppen) RunMeld(lijst, "BEDRIJF " + IntNaarTekst(scherm.Jaartal));
    TMeldingen meldingen;
    // A screen input is hundreds of kilobytes of texts: one the caller gives up is moved in.
    const bool gelukt = afgeven ? historie.BerekenHistorie(jaar, std::move(scherm), reken, normen, &meldingen, herkomst)
                                : historie.BerekenHistorie(jaar, scherm, reken, normen, &meldingen, herkomst);
    // Headed with the plan the year belongs to, as every door tells a history year's failure.
    for (const std::string& m : meldingen) RunMeld(lijst, PlanKop(instelling) + m);
    if (!gelukt && meldingen.empty())
        RunMeld(lijst, PlanKop(instelling) + "Historie" + IntNaarTekst(jaar) + " - " + herkomst +
                           ": geen geldig kringloopbestand; dit historiejaar is niet doorgerekend");
    return gelukt;
}

void RekenBedrijfsjaar(TSchermBezit invoerScherm, const THistorieBron& bron, TReken& reken,
                       TNormen& normen, const TRunInstelling& instelling, TBedrijfsjaar& uit) {
    TMeldingen* const lijst = instelling.Meldingen;
    uit.Scherm = std::move(invoerScherm);
    TSchermInvoer& scherm = *uit.Scherm;
    const TProgramma programma = scherm.Programma == prog_zuz ? prog_zuz : prog_vum;
    uit.Omgezet = uit.Goedgekeurd = false;
    uit.SignInv.clear();
    uit.SignRes.clear();
    if (instelling.Rekenen) {
        uit.Compleet = uit.HistorieMislukt = false;
        uit.HistorieBerekend[0] = uit.HistorieBerekend[1] = false;
        uit.HistorieGegeven[0] = uit.HistorieGegeven[1] = false;
        uit.HistorieNaam[0].clear();
        uit.HistorieNaam[1].clear();
        // A year run again on the same records never keeps the verdict, nor a history year, of
        // the one before.
        if (uit.Uitvoer->UitvoerCompleet) uit.Uitvoer->NulStellingRekenUitvoer();
        if (uit.Historie) uit.Historie->InitHistorie(1), uit.Historie->InitHistorie(2);
        uit.Screening.clear();
        uit.Gescreend = false;
        uit.DumpTeksten = TDumpTeksten{};
    }
    // 1. The edition: what it leaves out goes, and is said once for the plan.
    ZetEvaluatie(scherm, instelling);
    uit.Editie = instelling.Editie.value_or(VolleEditie(programma));
    TVoorbereid voorbereid = BereidVoor(scherm, uit.Editie, programma);
    uit.NietMeegerekend = std::move(voorbereid.NietMeegerekend);
    uit.Aangepast = AangepastRegels(instelling.Aangepast, "");
    // Between the sheets the fields are derived without a word: the calculation tells it.
    if (instelling.Rekenen) {
        if (!uit.NietMeegerekend.empty())
            RunMeld(lijst, EditieMelding(instelling.Kop, uit.NietMeegerekend, uit.Editie));
        MeldAfgeleid(voorbereid.Afgeleid, voorbereid.VoerNullen, instelling.Kop, lijst, &uit.Aangepast);
    }
    // 2-4. Conversion, checks, calculation; the step that fails is kept for the doors' codes.
    uit.MisluktBij = TRunStap::geen;
    uit.Fout = nullptr;
    uit.SignalenMislukt = uit.ScreeningMislukt = false;
    const auto klok = [&](TRunStap stap, int jaar, bool klaar) {
        if (instelling.Klok) instelling.Klok(stap, jaar, klaar);
    };
    if (!instelling.Rekenen) {
        // Only converted: the signals of the plan as it stands, on what the last run left. A
        // conversion that fails is kept in Fout for the door to tell.
        try {
            VulRekenObject(scherm, *uit.Invoer, normen);
            uit.Omgezet = true;
        } catch (const std::exception&) {
            uit.MisluktBij = TRunStap::omzetten;
            uit.Fout = std::current_exception();
        }
        if (!uit.Omgezet || scherm.IsMestCheck || !instelling.Signalen) return;
        TMeldingen meldingen;
        try {
            for (const std::int32_t type : {sign_inv, sign_res})
                CheckSignaleringen(type, uit.SignInv, uit.SignRes, scherm, *uit.Invoer, *uit.Uitvoer, normen,
                                   uit.Jaren(), &meldingen, instelling.SignaalInstelling);
        } catch (const std::exception& e) {
            uit.SignalenMislukt = true;
            meldingen.push_back(FoutOorzaak(e));
        }
        for (const std::string& m : meldingen) RunMeld(lijst, m);
        return;
    }
    TRunStap stap = TRunStap::omzetten;
    try {
        VulRekenObject(scherm, *uit.Invoer, normen);
        uit.Omgezet = true;
        stap = TRunStap::controle;
        if (instelling.Afgekeurd) {
            const std::string bevindingen = BevindingenInvoer(scherm, *uit.Invoer, normen);
            uit.Goedgekeurd = bevindingen.empty();
            if (!uit.Goedgekeurd) instelling.Afgekeurd(scherm, bevindingen);
        } else {
            uit.Goedgekeurd = ControleerInvoer(scherm, *uit.Invoer, normen, lijst);
        }
        if (!uit.Goedgekeurd) uit.MisluktBij = TRunStap::controle;
        if (uit.Goedgekeurd) {
            stap = TRunStap::rekenen;
            TMeldingen meldingen;
            klok(stap, 0, false);
            try {
                reken.BerekenUitvoer(*uit.Invoer, *uit.Uitvoer, normen, &meldingen);
            } catch (...) {
                for (const std::string& m : meldingen) RunMeld(lijst, m);
                throw;
            }
            for (const std::string& m : meldingen) RunMeld(lijst, m);
            klok(stap, 0, true);
            if (!uit.Uitvoer->UitvoerCompleet && !scherm.IsMestCheck) uit.MisluktBij = TRunStap::rekenen;
            // A manure check stops after the manure calculation by design; the verdict says why
            // (a library's code 0 says it to its caller).
            if (!uit.Uitvoer->UitvoerCompleet && scherm.IsMestCheck && Verwerkingsmodus() != modus_bibliotheek)
                RunMeld(lijst, "Mestcheck: alleen de mestberekening is doorgerekend, niet de hele kringloop; daarom "
                               "niet compleet");
        }
    } catch (const std::exception& e) {
        uit.MisluktBij = stap;
        uit.Fout = std::current_exception();
        RunMeld(lijst, FoutOorzaak(e));
    }
    uit.Compleet = uit.Uitvoer->UitvoerCompleet;
    // 5. The history years of a complete full-cycle Ombrisk year, as the same edition.
    const bool metHistorie = instelling.Historie && programma == prog_vum && uit.Compleet &&
                             uit.Invoer->jnRekenKringloop && bron;
    const std::string planKop = PlanKop(instelling);
    if (!metHistorie && instelling.Historie && bron && !EditieRekentHistorie(uit.Editie)) {
        bool heeft = false;
        for (int jaar = 1; jaar <= 2 && !heeft; ++jaar) {
            try {
                const THistorieBronJaar b = bron(jaar);
                heeft = b.Scherm || !b.Geweigerd.empty();
            } catch (const std::exception&) {
                heeft = true;
            }
        }
        if (heeft) RunMeld(lijst, GeenHistorieInEditie(instelling.Kop, uit.Editie));
    }
    for (int jaar = 1; metHistorie && jaar <= 2; ++jaar) {
        std::string herkomst;
        try {
            THistorieBronJaar bronJaar = bron(jaar);
            herkomst = bronJaar.Herkomst;
            uit.HistorieNaam[jaar - 1] = bronJaar.PlanNaam;
            uit.HistorieGegeven[jaar - 1] = bronJaar.Scherm || !bronJaar.Geweigerd.empty();
            if (!bronJaar.Geweigerd.empty()) {
                RunMeld(lijst, planKop + "Historie" + IntNaarTekst(jaar) + " - " + bronJaar.Geweigerd);
                uit.HistorieMislukt = true;
                continue;
            }
            std::unique_ptr<TSchermInvoer> h = std::move(bronJaar.Scherm);
            if (!h) continue;
            if (const std::string ander = AnderBedrijf(*h, scherm, herkomst.empty() ? bronJaar.PlanNaam : herkomst);
                !ander.empty()) {
                RunMeld(lijst, planKop + "Historie" + IntNaarTekst(jaar) + " - " + ander);
                uit.HistorieMislukt = true;
                continue;
            }
            if (!uit.Historie) uit.Historie = std::make_unique<THistorie>();
            // A year held in the document counts as one named as a file: its checks against last
            // year's end stock and the report's notice follow from the name.
            std::string& genoemd = jaar == 1 ? scherm.FileHistorie1 : scherm.FileHistorie2;
            if (genoemd.empty()) genoemd = h->Bestand_Naam;
            klok(TRunStap::rekenen, jaar, false);
            // The year's screen input is the run's own: moved into the history, not copied.
            const bool gelukt = RekenHistorieJaar(jaar, *h, herkomst, reken, normen, instelling, *uit.Historie, true,
                                                  bronJaar.PlanNaam);
            if (gelukt) klok(TRunStap::rekenen, jaar, true);
            uit.HistorieBerekend[jaar - 1] = true;
            if (!gelukt) uit.HistorieMislukt = true;
        } catch (const std::exception& e) {
            if (!uit.Historie) uit.Historie = std::make_unique<THistorie>();
            uit.Historie->InitHistorie(jaar);
            uit.HistorieMislukt = true;
            uit.HistorieGegeven[jaar - 1] = true;
            RunMeld(lijst, planKop + "Historie" + IntNaarTekst(jaar) + " - " + (herkomst.empty() ? "" : herkomst + ": ") +
                               e.what());
        }
    }
    // 6-7. Signals of a converted year (of every year with `SignalenAltijd`), screening of a
    // complete Ombrisk year with the dump texts.
    if ((!uit.Omgezet && !instelling.SignalenAltijd) || scherm.IsMestCheck) return;
    klok(TRunStap::signalen, 0, false);
    try {
        TMeldingen meldingen;
        if (instelling.Signalen)
            for (const std::int32_t type : {sign_inv, sign_res})
                CheckSignaleringen(type, uit.SignInv, uit.SignRes, scherm, *uit.Invoer, *uit.Uitvoer, normen,
                                   uit.Jaren(), &meldingen, instelling.SignaalInstelling);
        for (const std::string& m : meldingen) RunMeld(lijst, m);
        if (instelling.Screening && uit.Compleet && programma == prog_vum) {
            // False also for a year that asks for none: only one that asks can have failed.
            const bool gevraagd = scherm.HistorieNr == 0 && scherm.ScreeningAan && !uit.Invoer->isMestCheck &&
                                  uit.Invoer->jnRekenKringloop;
            const std::string versie =
                instelling.Versie.empty() ? std::string("Tolvane ") + TOLVANE_VERSIE : instelling.Versie;
            const bool gescreend =
                VulScreening(uit.Screening, scherm, *uit.Invoer, *uit.Uitvoer, normen, versie, lijst, &uit.DumpTeksten,
                             instelling.DumpVariant);
            uit.ScreeningMislukt = gevraagd && !gescreend;
            uit.Gescreend = gescreend;
        }
    } catch (const std::exception& e) {
        uit.SignalenMislukt = true;
        RunMeld(lijst, FoutOorzaak(e));
    }
    if (!uit.SignalenMislukt && !uit.ScreeningMislukt) klok(TRunStap::signalen, 0, true);
}

std::string DumpSleutel(const std::string& planNaam, const std::string& bestand) {
    return HoofdLetters(UitvoerPlanNaam(planNaam, bestand));
}

std::string UitvoerPlanNaam(const std::string& planNaam, const std::string& bestand) {
    if (planNaam.find_first_not_of(" \t\r\n") != std::string::npos) return planNaam;
    const auto map = bestand.find_last_of("/\\");
    std::string naam = map == std::string::npos ? bestand : bestand.substr(map + 1);
    if (const auto punt = naam.rfind('.'); punt != std::string::npos) naam.resize(punt);
    return naam;
}

void VulHistorieSleutels(const TBedrijfsjaar& jaar, TDumpInstelling& dump) {
    const THistorie* jaren = jaar.Jaren();
    if (!jaren) return;
    std::array<std::string, 2> eigen;
    for (std::size_t j = 0; j < 2; ++j)
        eigen[j] = DumpSleutel(jaar.HistorieNaam[j], (j == 0 ? jaren->FSchermInvoer1 : jaren->FSchermInvoer2).Bestand_Naam);
    for (std::size_t j = 0; j < 2; ++j) {
        if (!dump.HistorieSleutels[j].empty()) continue;
        // Years that share a name (or lost their year to the reader's cut of a long name) would
        // be one row of the farm thrice: the year's own year tells them apart.
        const bool gedeeld = eigen[j] == dump.Sleutel || eigen[j] == eigen[1 - j];
        const std::int32_t jaartal = (j == 0 ? jaren->FSchermInvoer1 : jaren->FSchermInvoer2).Jaartal;
        dump.HistorieSleutels[j] = gedeeld ? eigen[j] + " " + IntNaarTekst(jaartal) : eigen[j];
    }
}

std::string SignaalKop(const std::string& bestand, std::size_t nr) {
    return nr < 2 ? bestand : bestand + " (plan " + IntNaarTekst(static_cast<long long>(nr)) + ")";
}

std::string TRunSleutels::Uniek(const std::string& sleutel, const std::string& achtervoegsel, const char* wie,
                                TMeldingen* meldingen) {
    std::string uit = sleutel + achtervoegsel;
    for (int n = 2; gegeven_.contains(uit); ++n) uit = sleutel + achtervoegsel + "_" + IntNaarTekst(n);
    gegeven_.insert(uit);
    if (uit != sleutel)
        RunMeld(meldingen, "De sleutel \"" + sleutel + "\" is in deze run al gebruikt; " + wie +
                               " heet in de dumptabellen \"" + uit + "\"");
    return uit;
}

void TRunSleutels::Geef(const TBedrijfsjaar* jaar, TDumpInstelling& dump, TMeldingen* meldingen) {
    if (jaar) VulHistorieSleutels(*jaar, dump);
    const std::string eigen = dump.Sleutel;
    dump.Sleutel = Uniek(eigen, "", "dit bedrijf", meldingen);
    const THistorie* jaren = jaar ? jaar->Jaren() : nullptr;
    if (!jaren) return;
    // The farm's counter, so that its years stay recognisable as its own.
    const std::string teller = dump.Sleutel.substr(eigen.size());
    for (std::size_t j = 0; j < 2; ++j) {
        if (!(j == 0 ? jaren->jnHistorie1() : jaren->jnHistorie2()) || dump.HistorieSleutels[j].empty()) continue;
        dump.HistorieSleutels[j] = Uniek(dump.HistorieSleutels[j], teller, "dit historiejaar", meldingen);
    }
}

void SchrijfDumpJaren(const std::string& dumpNaam, const TBedrijfsjaar& jaar, const std::string& versie,
                      TMeldingen* meldingen, TDumpInstelling dump) {
    VulHistorieSleutels(jaar, dump);
    SchrijfDumpfile(dumpNaam, nullptr, nullptr, nullptr, nullptr, versie, *jaar.Scherm, *jaar.Invoer, *jaar.Uitvoer,
                    meldingen, dump);
    const THistorie* jaren = jaar.Jaren();
    if (!jaren) return;
    for (std::size_t j = 0; j < 2; ++j) {
        if (!(j == 0 ? jaren->jnHistorie1() : jaren->jnHistorie2())) continue;
        TDumpInstelling dumpJaar = dump;
        dumpJaar.Sleutel = dump.HistorieSleutels[j];
        SchrijfDumpfile(dumpNaam, nullptr, nullptr, nullptr, nullptr, versie,
                        j == 0 ? jaren->FSchermInvoer1 : jaren->FSchermInvoer2,
                        j == 0 ? *jaren->FRekenInvoer1 : *jaren->FRekenInvoer2,
                        j == 0 ? *jaren->FRekenUitvoer1 : *jaren->FRekenUitvoer2, meldingen, dumpJaar);
    }
}

bool VulUitvoerDocument(const TBedrijfsjaar& jaar, std::int32_t planNr, const std::string& planNaam,
                        const std::string& dumpNaam, const std::string& versie, TMeldingen* meldingen,
                        xml::Document& doc, TDumpInstelling dump, std::size_t* geschreven) {
    const std::string naam = UitvoerPlanNaam(planNaam, jaar.Scherm->Bestand_Naam);
    if (dump.Sleutel.empty()) dump.Sleutel = HoofdLetters(naam);
    VulHistorieSleutels(jaar, dump);
    if (jaar.Scherm->Programma == prog_zuz)
        return MaakXML_ZUZout(planNr, naam, dumpNaam, versie, meldingen, *jaar.Scherm, *jaar.Invoer,
                              *jaar.Uitvoer, jaar.SignInv, jaar.SignRes, doc, dump, geschreven);
    // The dump's texts, made for the screening, are those of the document's dump blocks.
    if (!dump.Teksten && !dump.GemaakteTeksten) dump.GemaakteTeksten = &jaar.DumpTeksten;
    return MaakXML_ZRout(planNr, naam, dumpNaam, versie, meldingen, *jaar.Scherm, *jaar.Invoer, *jaar.Uitvoer,
                         jaar.Jaren(), jaar.SignInv, jaar.SignRes, jaar.Screening, doc, dump, geschreven);
}

namespace {

// The sets of a navigator document each on its own, in document order: heading, conversion,
// check and calculation of each, the pair's results when both completed, and the prognosis set's
// signals whenever it was calculated.
bool RekenSetsApart(const TPlanLijst& plannen, TReken& reken, TNormen& normen, const TRunInstelling& instelling,
                    TNavigatorRun& uit) {
    TMeldingen* const lijst = instelling.Meldingen;
    TNavigator& nav = uit.Nav;
    uit.Compleet = uit.SignalenMislukt = false;
    uit.Act = TNavigatorSet{};
    uit.Prog = TNavigatorSet{};
    uit.SignInv.clear();
    uit.SignRes.clear();
    bool goed[2] = {true, true};  // a set that failed stays off for a later plan of its kind
    for (const auto& plan : plannen) {
        const bool prognose = plan->Invoer.IsJaarPrognose;
        TNavigatorSet& set = prognose ? uit.Prog : uit.Act;
        RunMeld(lijst, prognose ? "BEDRIJF prognose" : "BEDRIJF actueel");
        nav.InitNavigator(prognose ? "PROG" : "ACT");
        if (prognose)
            nav.SetSchermInvoerProg(plan->Invoer);
        else
            nav.SetSchermInvoerAct(plan->Invoer);
        LeidAf(prognose ? nav.FSchermInvoerProg : nav.FSchermInvoerAct, prognose ? "prognose set" : "actuele set", lijst);
        const TSchermInvoer& scherm = prognose ? nav.FSchermInvoerProg : nav.FSchermInvoerAct;
        TRekenInvoer& invoer = prognose ? *nav.FRekenInvoerProg : *nav.FRekenInvoerAct;
        TRekenUitvoer& uitvoer = prognose ? *nav.FRekenUitvoerProg : *nav.FRekenUitvoerAct;
        bool& ok = goed[prognose ? 1 : 0];
        if (!ok) continue;
        TRunStap stap = TRunStap::omzetten;
        try {
            VulRekenObject(scherm, invoer, normen);
            stap = TRunStap::controle;
            bool goedgekeurd = true;
            if (instelling.Afgekeurd) {
                const std::string bevindingen = BevindingenInvoer(scherm, invoer, normen);
                goedgekeurd = bevindingen.empty();
                if (!goedgekeurd) instelling.Afgekeurd(scherm, bevindingen);
            } else {
                goedgekeurd = ControleerInvoer(scherm, invoer, normen, lijst);
            }
            if (!goedgekeurd) {
                ok = false;
                set.MisluktBij = TRunStap::controle;
            } else {
                stap = TRunStap::rekenen;
                if (instelling.Klok) instelling.Klok(stap, prognose ? 1 : 0, false);
                TMeldingen meldingen;
                try {
                    reken.BerekenUitvoer(invoer, uitvoer, normen, &meldingen);
                } catch (...) {
                    for (const std::string& m : meldingen) RunMeld(lijst, m);
                    throw;
                }
                for (const std::string& m : meldingen) RunMeld(lijst, m);
                if (instelling.Klok) instelling.Klok(stap, prognose ? 1 : 0, true);
                if (!uitvoer.UitvoerCompleet && !scherm.IsMestCheck) {
                    ok = false;
                    set.MisluktBij = TRunStap::rekenen;
                    RunMeld(lijst, std::string("De berekening van de ") + (prognose ? "prognose" : "actuele") +
                                       " set is niet compleet.");
                }
            }
        } catch (const std::exception& e) {
            ok = false;
            set.MisluktBij = stap;
            set.Fout = std::current_exception();
            RunMeld(lijst, FoutOorzaak(e));
        }
        // A set that could not be filled or was refused starts again from its defaults, keeping
        // its screen input for the output document; one whose calculation raised keeps what it left.
        if (!ok && stap != TRunStap::rekenen) {
            invoer.NulStellingRekenInvoer();
            uitvoer.NulStellingRekenUitvoer();
        }
        set.Berekend = ok;
    }
    uit.Compleet = uit.Act.Berekend && uit.Prog.Berekend && nav.FRekenUitvoerAct->UitvoerCompleet &&
                   nav.FRekenUitvoerProg->UitvoerCompleet;
    if (uit.Compleet) nav.SetNavigatorRes(nav.FRekenUitvoerProg->Navigator_Hfd, nav.FRekenUitvoerAct->Navigator_Sub);
    if (uit.Prog.Berekend && !nav.FSchermInvoerProg.IsMestCheck && instelling.Signalen) {
        if (instelling.Klok) instelling.Klok(TRunStap::signalen, 0, false);
        TMeldingen meldingen;
        try {
            for (const std::int32_t type : {sign_inv, sign_res})
                CheckSignaleringen(type, uit.SignInv, uit.SignRes, nav.FSchermInvoerProg, *nav.FRekenInvoerProg,
                                   *nav.FRekenUitvoerProg, normen, nullptr, &meldingen, instelling.SignaalInstelling);
        } catch (const std::exception& e) {
            uit.SignalenMislukt = true;
            meldingen.push_back(FoutOorzaak(e));
        }
        for (const std::string& m : meldingen) RunMeld(lijst, m);
        if (!uit.SignalenMislukt && instelling.Klok) instelling.Klok(TRunStap::signalen, 0, true);
    }
    return uit.Compleet;
}

}  // namespace

bool RekenNavigatorRun(const TPlanLijst& plannen, TReken& reken, TNormen& normen, const TRunInstelling& instelling,
                       TNavigatorRun& uit) {
    uit.Editie = instelling.Editie.value_or(VolleEditie(prog_qf));
    uit.Aangepast.clear();
    for (const bool prognose : {false, true}) {
        const TPlan* set = nullptr;
        for (const auto& plan : plannen)
            if (plan->Invoer.IsJaarPrognose == prognose) set = plan.get();
        if (set) {
            const std::vector<std::string> regels =
                AangepastRegels(set->Aangepast, prognose ? "prognose set: " : "actuele set: ");
            uit.Aangepast.insert(uit.Aangepast.end(), regels.begin(), regels.end());
        }
    }
    if (instelling.SetsApart) return RekenSetsApart(plannen, reken, normen, instelling, uit);
    const TPlan* act = nullptr;
    const TPlan* prog = nullptr;
    for (const auto& plan : plannen) (plan->Invoer.IsJaarPrognose ? prog : act) = plan.get();
    uit.Compleet = false;
    try {
        if (act) uit.Nav.SetSchermInvoerAct(act->Invoer);
        if (prog) uit.Nav.SetSchermInvoerProg(prog->Invoer);
        // An edition asked for leaves out of each set what it does not take, said once per set.
        if (instelling.Editie)
            for (const auto& [set, naam] : {std::pair{&uit.Nav.FSchermInvoerAct, "actuele set"},
                                            std::pair{&uit.Nav.FSchermInvoerProg, "prognose set"}}) {
                const std::vector<std::string> weg = PasEditieToe(*set, *instelling.Editie);
                if (!weg.empty())
                    RunMeld(instelling.Meldingen,
                            EditieMelding(instelling.Kop + (instelling.Kop.empty() ? "" : ", ") + naam, weg,
                                          *instelling.Editie));
            }
        for (const auto& [set, naam] : {std::pair{&uit.Nav.FSchermInvoerAct, "actuele set"},
                                        std::pair{&uit.Nav.FSchermInvoerProg, "prognose set"}})
            LeidAf(*set, instelling.Kop + (instelling.Kop.empty() ? "" : ", ") + naam, instelling.Meldingen);
        TMeldingen eigen;
        TMeldingen& lijst = instelling.Meldingen ? *instelling.Meldingen : eigen;
        uit.Compleet = uit.Nav.BerekenNavigator(reken, normen, lijst, uit.SignInv, uit.SignRes,
                                                instelling.SignaalInstelling);
    } catch (const std::exception& e) {
        RunMeld(instelling.Meldingen, e.what());
    }
    return uit.Compleet;
}

bool VulNavigatorDocument(const TNavigatorRun& run, const std::string& planNaam, const std::string& dumpNaam,
                          const std::string& versie, TMeldingen* meldingen, xml::Document& doc, TDumpInstelling dump,
                          std::size_t* geschreven) {
    const TNavigator& nav = run.Nav;
    const std::string naam = UitvoerPlanNaam(planNaam, nav.FSchermInvoerProg.Bestand_Naam);
    if (dump.Sleutel.empty()) dump.Sleutel = HoofdLetters(naam);
    return MaakXML_QFout(naam, dumpNaam, versie, meldingen, nav.FSchermInvoerAct, *nav.FRekenInvoerAct,
                         *nav.FRekenUitvoerAct, nav.FSchermInvoerProg, *nav.FRekenInvoerProg, *nav.FRekenUitvoerProg,
                         run.SignInv, run.SignRes, doc, dump, geschreven);
}

namespace {

// `editie` is the edition the run calculated as: the report is that edition's, and says so.
TRapportGegevens RapportVan(TObjRapport& rapport, const TRapportage& keuze, const TSchermInvoer& scherm,
                            const TRekenInvoer& invoer, const TRekenUitvoer& uitvoer, const TNormen& normen,
                            const THistorie* historie, const TSignaleringen& signInv, const TSignaleringen& signRes,
                            const TScreeningLijst& screening, const std::string& versieNr, TMeldingen* meldingen,
                            TRelease editie) {
    if (ProgrammaVanEditie(editie) != invoer.Programma) editie = invoer.Release;
    rapport.InitLogosExe(invoer.Programma, editie, meldingen);
    if (invoer.isVum_Kringlopen()) {
        // The figures of either report the choice may ask for.
        TRapportage figuren = keuze;
        if (keuze.AlleRapporten()) figuren.SetRapportKeuzeNr(rapport_compleet);
        rapport.InitFiguren(figuren, uitvoer, meldingen);
    }
    TRapportGegevens g;
    g.IsPDF = true;
    g.ProgOmschr = "versie " + std::string(NaamVan(editie));
    g.Editie = editie;
    g.VersieNr = versieNr;
    g.SchermInvoer = &scherm;
    g.RekenInvoer = &invoer;
    g.RekenUitvoer = &uitvoer;
    g.Normen = &normen;
    g.Historie = historie;
    g.ListMsg = meldingen;
    g.SignInv = signInv;
    g.SignRes = signRes;
    g.Screen = screening;
    g.nPagVoer0 = TRapportage::AantalPaginasVoer(invoer.RapportVoerLijsten(), 0);
    return g;
}

}  // namespace

TRapportGegevens RapportGegevens(TObjRapport& rapport, const TRapportage& keuze, const TBedrijfsjaar& jaar,
                                 const TNormen& normen, const std::string& versieNr, TMeldingen* meldingen) {
    TRapportGegevens g = RapportVan(rapport, keuze, *jaar.Scherm, *jaar.Invoer, *jaar.Uitvoer, normen, jaar.Jaren(),
                                    jaar.SignInv, jaar.SignRes, jaar.Screening, versieNr, meldingen, jaar.Editie);
    g.HistorieGegeven[0] = jaar.HistorieGegeven[0];
    g.HistorieGegeven[1] = jaar.HistorieGegeven[1];
    g.NietMeegerekend = jaar.NietMeegerekend;
    g.Aangepast = jaar.Aangepast;
    return g;
}

TRapportGegevens NavigatorRapportGegevens(TObjRapport& rapport, const TRapportage& keuze, const TNavigatorRun& run,
                                          const TNormen& normen, const std::string& versieNr, TMeldingen* meldingen) {
    static const TScreeningLijst geenScreening;
    const TNavigator& nav = run.Nav;
    TRapportGegevens g = RapportVan(rapport, keuze, nav.FSchermInvoerProg, *nav.FRekenInvoerProg,
                                    *nav.FRekenUitvoerProg, normen, nullptr, run.SignInv, run.SignRes, geenScreening,
                                    versieNr, meldingen, run.Editie);
    g.SchermInvoerAct = &nav.FSchermInvoerAct;
    g.RekenInvoerAct = nav.FRekenInvoerAct.get();
    g.RekenUitvoerAct = nav.FRekenUitvoerAct.get();
    g.Aangepast = run.Aangepast;
    return g;
}

// --- Input files ------------------------------------------------------------------------------

namespace {

bool IsTvn(const std::string& bestand) { return KleineLettersAscii(bestand).ends_with(".tvn"); }

}  // namespace

TxmlType FamilieVanTvn(const std::string& bestand, TNormen& normen) {
    try {
        TOpgehoudenMeldingen stil;  // the reading proper says again what this look met
        TPlanLijst plannen;
        LeesInvoerBestand(bestand, plannen, normen, qf_standaard, prog_qf);
        return plannen.empty() ? xml_nn : FamilieVan(plannen.front()->Invoer);
    } catch (const std::exception&) {
        // The reading proper tells what is wrong.
        return xml_nn;
    }
}

std::string FamilieWeigering(TxmlType familie, TProgramma programma, TRelease editie) {
    return "het is een " + FamilieNaam(familie) + "-document en de editie " + NaamVan(editie) + " (" +
           NaamVan(programma) + ") rekent geen " + FamilieNaam(familie) + "-documenten";
}

std::string NavigatorWeigering(TRelease editie) {
    if (editie != qf_standaard) return {};
    return "het is een navigatorbestand (een actuele set tot een datum en een prognose) en de editie qf_standaard "
           "rekent een heel jaar; de editie qf_navigator rekent beide sets";
}

TProgramma ProgrammaVanBestand(const std::string& bestand, std::optional<TProgramma> gevraagd, TNormen& normen,
                               std::optional<TRelease> editie) {
    // A native file is judged by the family it keeps, as its document is.
    const TxmlType familie = IsTvn(bestand) ? FamilieVanTvn(bestand, normen) : FamilieVanBestand(bestand);
    if (editie && familie == xml_qf && !NavigatorWeigering(*editie).empty()) throw EFout(NavigatorWeigering(*editie));
    if (editie && gevraagd && *gevraagd == ProgrammaVanEditie(*editie) && familie != xml_nn &&
        !ProgrammaNeemtFamilie(*gevraagd, familie))
        throw EFout(FamilieWeigering(familie, *gevraagd, *editie));
    return KiesProgramma(familie, gevraagd);
}

std::string BestandNaam(const std::string& bestand, const std::string& planNaam) {
    const std::string map = fs::path(bestand).parent_path().string();
    return (map.empty() ? "" : map + "/") + PlanBestandsnaam(planNaam) + ".tvn";
}

TPlanLijst LeesPlannen(const std::string& bestand, TNormen& normen, TProgramma programma, TMeldingen* lijst,
                       TRapportage* keuze) {
    TPlanLijst plannen;
    if (IsTvn(bestand)) {
        const TRelease release = programma == prog_qf ? qf_navigator : programma == prog_zuz ? zuz_melkvee : vum_extern;
        LeesInvoerBestand(bestand, plannen, normen, release, programma);
        if (keuze) keuze->SetRapportKeuzeNr(rapport_compleet);
        return plannen;
    }
    TRapportage rapportage;
    TMeldingen meldingen;
    xml::Document doc;
    doc.LaadBestand(bestand);
    UitlezenXML(true, plannen, doc, &normen, &rapportage, &meldingen);
    if (keuze) *keuze = rapportage;
    for (const std::string& m : meldingen) RunMeld(lijst, m);
    for (const auto& plan : plannen) plan->Invoer.Bestand_Naam = BestandNaam(bestand, plan->PlanNaam);
    return plannen;
}

TInvoerPlannen::TInvoerPlannen(const std::string& bestand, TNormen& normen, TProgramma programma,
                               TMeldingen* meldingen)
    : bestand_(bestand), programma_(programma), meldingen_(meldingen) {
    if (programma != prog_qf && !IsTvn(bestand)) {
        // Whatever this way does not read is read whole, which tells what is wrong.
        std::error_code fout;
        const std::uintmax_t grootte = fs::file_size(bestand, fout);
        std::ifstream f(bestand, std::ios::binary);
        if (!fout && f && grootte <= xml::kMaxDocumentGrootte) {
            std::string bytes(static_cast<std::size_t>(grootte), '\0');
            if (f.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
                if (auto tekst = xml::AlsUtf8Tekst(std::move(bytes))) {
                    auto stroom = std::make_unique<TPlanStroom>();
                    if (stroom->Open(std::move(*tekst), &normen, kBewaardePlannen)) {
                        stroom_ = std::move(stroom);
                        return;
                    }
                }
        }
    }
    lijst_ = LeesPlannen(bestand, normen, programma, meldingen, &keuze_);
}

std::unique_ptr<TPlan> TInvoerPlannen::Neem(std::size_t i) {
    std::unique_ptr<TPlan> plan = stroom_ ? stroom_->Neem(i) : std::move(lijst_[i]);
    if (stroom_) plan->Invoer.Bestand_Naam = BestandNaam(bestand_, plan->PlanNaam);
    ZetProgramma(plan->Invoer, programma_);
    return plan;
}

const TPlan* TInvoerPlannen::HistoriePlan(std::int32_t jaar) const {
    if (stroom_) return stroom_->HistoriePlan(jaar);
    for (const auto& plan : lijst_)
        if (plan && plan->Invoer.HistorieNr == jaar) return plan.get();
    return nullptr;
}

std::string HistorieBestandNaast(const std::string& naam, const std::string& bestand) {
    if (naam.empty()) return {};
    // A name from a document never becomes a path of its own.
    const std::size_t schuin = naam.find_last_of("/\\");
    const std::string kaal = naam.substr(schuin == std::string::npos ? 0 : schuin + 1);
    if (kaal.empty() || kaal == "." || kaal == "..") return (fs::path(bestand).parent_path() / "").string();
    return (fs::path(bestand).parent_path() / kaal).string();
}

THistorieBronJaar HistorieUitBestand(const std::string& naam, const std::string& bestand, std::int32_t jaartal,
                                 TNormen& normen, TProgramma programma, TMeldingen* meldingen) {
    THistorieBronJaar uit;
    if (naam.empty()) return uit;
    const fs::path pad = HistorieBestandNaast(naam, bestand);
    uit.Herkomst = pad.string();
    if (pad.filename().empty() || !fs::is_regular_file(pad)) {
        uit.Geweigerd = "Bestand " + naam + "\nDit historie-bestand staat niet naast " + bestand;
        return uit;
    }
    TPlanLijst plannen;
    try {
        plannen = LeesPlannen(pad.string(), normen, programma, meldingen);
    } catch (const std::exception& e) {
        uit.Geweigerd = pad.string() + ": het historiebestand is niet te lezen: " + e.what();
        return uit;
    }
    try {
        // The plan of the year asked for, wherever it stands in the file: a saved plan holds its
        // own year first and its history years after it.
        const TPlan& plan = HistoriePlanVanJaar(plannen, jaartal + 1, 1, pad.string());
        uit.Scherm = std::make_unique<TSchermInvoer>(plan.Invoer);
        uit.PlanNaam = plan.PlanNaam;
    } catch (const std::exception& e) {
        uit.Geweigerd = e.what();
    }
    return uit;
}

THistorieBron TInvoerPlannen::HistorieVan(const TSchermInvoer& scherm, TNormen& normen) const {
    const std::string naam1 = scherm.FileHistorie1, naam2 = scherm.FileHistorie2;
    const std::int32_t jaartal = scherm.Jaartal;
    return [this, &normen, naam1, naam2, jaartal](int jaar) -> THistorieBronJaar {
        THistorieBronJaar uit;
        if (const TPlan* plan = HistoriePlan(jaar)) {
            uit.Herkomst = bestand_ + ", plan " + plan->PlanNaam;
            // The document says which year it holds; a plan of another year is not that year.
            try {
                HistoriePlanVanJaar(std::span<const TPlan* const>(&plan, 1), jaartal, jaar, uit.Herkomst);
            } catch (const std::exception& e) {
                uit.Geweigerd = e.what();
                return uit;
            }
            uit.Scherm = std::make_unique<TSchermInvoer>(plan->Invoer);
            uit.Scherm->Bestand_Naam = BestandNaam(bestand_, plan->PlanNaam);
            uit.PlanNaam = plan->PlanNaam;
            return uit;
        }
        return HistorieUitBestand(jaar == 1 ? naam1 : naam2, bestand_, jaartal - jaar, normen, programma_, meldingen_);
    };
}

}  // namespace tolvane

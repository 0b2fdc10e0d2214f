#pragma once
// What the three libraries' run objects share besides the calculation: the run frame (codes,
// log, messages, timed steps, the call's error text), the texts of their log lines, their
// version numbers and the names of the files they write.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/enums.h"
#include "model/error.h"
#include "model/messages.h"
#include "model/numbers.h"
#include "model/paths.h"
#include "libraries/dispatch_support.h"
#include "model/process_state.h"
#include "model/screen_input.h"
#include "report/report.h"
#include "run/farm_year_run.h"
#include "xml/document.h"
#include "input/input_checks.h"
#include "results/signals.h"

namespace tolvane::aanroep {

// "dd-mm-yyyy hh:mm:ss"
inline std::string DatumTijd(std::chrono::local_seconds t) {
    using namespace std::chrono;
    const auto dag = floor<days>(t);
    const year_month_day d{dag};
    const hh_mm_ss<seconds> u{t - dag};
    const int jaar = static_cast<int>(d.year());
    char buf[32];
    if (jaar < 0 || jaar > 9999 || !d.ok()) {
        std::snprintf(buf, sizeof buf, "%02u-%02u-%04d %02d:%02d:%02d", static_cast<unsigned>(d.day()),
                      static_cast<unsigned>(d.month()), jaar, static_cast<int>(u.hours().count()),
                      static_cast<int>(u.minutes().count()), static_cast<int>(u.seconds().count()));
        return buf;
    }
    // Every step writes two of these: the digits by hand, as the format above gives them.
    const auto twee = [](char* p, int n) {
        p[0] = static_cast<char>('0' + n / 10);
        p[1] = static_cast<char>('0' + n % 10);
    };
    twee(buf, static_cast<int>(static_cast<unsigned>(d.day())));
    buf[2] = '-';
    twee(buf + 3, static_cast<int>(static_cast<unsigned>(d.month())));
    buf[5] = '-';
    twee(buf + 6, jaar / 100);
    twee(buf + 8, jaar % 100);
    buf[10] = ' ';
    twee(buf + 11, static_cast<int>(u.hours().count()));
    buf[13] = ':';
    twee(buf + 14, static_cast<int>(u.minutes().count()));
    buf[16] = ':';
    twee(buf + 17, static_cast<int>(u.seconds().count()));
    return std::string(buf, 19);
}

// "2026.05" of "Drelmo 2026.05": the seven characters after the library name and a blank.
inline std::string VersieNummer(const std::string& versieDll) {
    const auto blank = versieDll.find(' ');
    return blank == std::string::npos ? std::string() : versieDll.substr(blank + 1, 7);
}

// 202605 of "2026.05".
inline std::int32_t VersieAlsGetal(const std::string& nummer) {
    std::int32_t n = 0;
    for (char c : nummer)
        if (c >= '0' && c <= '9') n = n * 10 + (c - '0');
    return n;
}

inline std::string ZonderExtensie(std::string naam) {
    const auto punt = naam.rfind('.');
    if (punt != std::string::npos && punt > 0) naam.erase(punt);
    return naam;
}

// A file of the run named after the document (a dump name): its plain, visible name inside the
// caller's folder.
inline std::string InMap(const std::string& map, const std::string& naam, std::string_view extensie) {
    TBestandsnamen namen;
    return BestandInMap(map.empty() ? "." : map, namen.Geef(naam, extensie));
}
// A farm's file of the run, named after its plan as every door names it (PlanBestandsnaam),
// inside the caller's folder.
inline std::string InMapPlan(const std::string& map, const std::string& planNaam, std::string_view extensie) {
    TBestandsnamen namen;
    return BestandInMap(map.empty() ? "." : map, namen.GeefPlan(planNaam, extensie));
}

// A dump table that kept the run's row out, because its names row differs (a table of another
// release, or another library's table under the same dump name), fails the output step (code 60):
// the caller would otherwise take the row for written. Nothing to say for none.
inline void WeigerAndereKolommen(const std::vector<std::string>& tabellen) {
    if (tabellen.empty()) return;
    std::string namen;
    for (const std::string& t : tabellen) namen += (namen.empty() ? "" : ", ") + t;
    throw EFout((tabellen.size() == 1 ? "De dumptabel " + namen + " heeft" : "De dumptabellen " + namen + " hebben") +
                " andere kolommen dan deze berekening schrijft; de regel van deze berekening staat er niet in.");
}

// A library reads only the first PLAN of a document (the navigator library its two sets): a
// document holding more is told, so its other plans are not passed over without a word.
inline void MeldVerderePlannen(TMeldingen* meldingen, const xml::Document& doc, const std::string& document,
                               std::string_view bibliotheek) {
    if (const std::string m = VerderePlannenMelding(doc, document, bibliotheek); !m.empty()) FoutMetLijst(meldingen, m);
}

// The lines of the output document's log: the run's log, then the messages the document does
// not carry itself, those after its first `inDocument` (every one when no plan was written, else
// those that came after the writer, its own failure among them), so that the reason of every
// code reaches the caller.
inline TMeldingen LogRegels(const TMeldingen& log, const TMeldingen& meldingen, std::size_t inDocument) {
    TMeldingen regels = log;
    if (inDocument < meldingen.size())
        regels.insert(regels.end(), meldingen.begin() + static_cast<std::ptrdiff_t>(inDocument), meldingen.end());
    return regels;
}

// The text a failed run raises: "Error in procedure <procedure>: " LF, then LF "Foutcode
// <code>: " with the code's row when it has one (`rij`, empty for none and for the unknown
// failure), then the cause, which is all a caller without a document gets to read.
// Draws a report in a child process of the caller's: the font library short of memory may end
// its process by a fault, which must not be the caller's (a call ends with its code and text).
// The child is the library's own: its faults remove its temporary file without a word, and its
// threads take memory as the tools' do.
template <class F>
void TekenApart(F&& teken) {
    const std::optional<bool> getekend = InEigenProces([&] {
        RuimTijdelijkeBestandenOpBijOnderbreking();
        ZetAfbreekMelding({});
        BeperkGeheugenVanDraden();
        teken();
        return true;
    });
    if (!getekend) throw EFout(kRapportAfgebroken);
}

inline std::string RunFoutTekst(std::string_view procedure, std::int32_t code, std::string_view rij,
                                const std::string& oorzaak) {
    std::string tekst = "Error in procedure " + std::string(procedure) + ": \n";
    if (!rij.empty()) tekst += "\nFoutcode " + IntNaarTekst(code) + ": " + std::string(rij);
    return tekst + oorzaak;
}

// The run's codes, 0 when no step failed; each library sets those of its own steps.
enum TFoutcode : std::int32_t {
    fout_geen = 0,
    fout_onbekend = 99,
    fout_leeg = 1,
    fout_normen = 5,
    fout_initialisatie = 10,
    fout_uitlezen = 20,           // Fenrow also: a plan of only one kind of the pair
    fout_ander_programma = 21,    // the input document is of another family
    fout_geen_plan = 22,          // no plan was read (Saltek: no PLAN, or a ZUZ schema no reader takes)
    fout_geen_actueel_jaar = 23,  // Drelmo: no plan of the current year
    fout_historie = 24,           // Drelmo: a history document that is no year before the input's
    fout_controle = 25,
    fout_rekenen = 30,            // Fenrow: a navigator set could not be calculated
    fout_niet_compleet = 35,      // the calculation ended without completing
    fout_figuren = 40,
    fout_pdf = 45,
    fout_signaleringen = 50,
    fout_uitvoer = 60,
};

// A code's row: the text that opens the error text of a run that gave no output document.
struct TFoutRegel {
    std::int32_t Code;
    std::string_view Tekst;
};
// The rows every library shares; each adds those that name its family and calculation.
inline constexpr TFoutRegel kGedeeldeFoutcodes[] = {
    {fout_onbekend, "Onbekende fout: "},
    {fout_leeg, "De XML-invoerstring is leeg: "},
    {fout_normen, "Fout bij lezen normen-database: "},
    {fout_initialisatie, "Fout bij initialisaties plan: "},
    {fout_uitlezen, "Fout bij uitlezen invoer-XML: "},
    {fout_geen_plan, "Geen plan in de invoer-XML: "},
    {fout_controle, "Fout bij controleren invoer: "},
    {fout_niet_compleet, "Berekening niet compleet: "},
    {fout_figuren, "Fout bij maken van figuren: "},
    {fout_pdf, "Fout bij maken van het PDF-rapport: "},
    {fout_signaleringen, "Fout bij signaleringen: "},
    {fout_uitvoer, "Fout bij vullen uitvoer-XML: "},
};
// The text of a code's row, the library's own rows first; empty for 0 and codes without a row.
inline std::string_view FoutcodeTekst(std::span<const TFoutRegel> eigen, std::int32_t code) {
    for (std::span<const TFoutRegel> rijen : {eigen, std::span<const TFoutRegel>(kGedeeldeFoutcodes)})
        for (const TFoutRegel& r : rijen)
            if (r.Code == code) return r.Tekst;
    return {};
}

// The frame of a library's run object, created for one call and freed after it: the run's log
// and messages, its code and the message of its last failing step, the input and output
// documents. Every step is timed and logged; a failing step records its code and message and the
// run goes on as far as it sensibly can.
class TRunKader {
public:
    TRunKader() = default;
    TRunKader(const TRunKader&) = delete;
    TRunKader& operator=(const TRunKader&) = delete;

    std::int32_t FoutCode() const { return FFoutCode; }
    const std::string& FoutTekst() const { return FFoutTekst; }
    const TMeldingen& Log() const { return FListLog; }
    const TMeldingen& Meldingen() const { return FListMsg; }

    void LoggenDll(const std::string& Msg) { FListLog.push_back(Msg); }

protected:
    using TKlok = std::chrono::steady_clock;
    struct TTijdstip {
        std::chrono::local_seconds Wand;  // stamps t1 and t2
        TKlok::time_point Monotoon;       // the duration
    };
    static TTijdstip Tijdstip() { return {Nu(), TKlok::now()}; }

    // The duration line of a step that began at `begin`: "<label><seconds> sec".
    void DuurRegel(std::string_view label, TKlok::time_point begin) {
        const double sec = std::chrono::duration<double>(TKlok::now() - begin).count();
        LoggenDll(std::string(label) + FormatFloat("0.00", sec) + " sec");
    }
    // The three lines of a step that ended now: "<stap> t1: ", "<stap> t2: " with the wall
    // times, "<stap> tt: " with its duration.
    void TijdRegels(std::string_view stap, const TTijdstip& begin) {
        const TTijdstip eind = Tijdstip();
        const double sec = std::chrono::duration<double>(eind.Monotoon - begin.Monotoon).count();
        const auto regel = [&](std::string_view soort, const std::string& waarde, std::string_view na) {
            std::string r;
            r.reserve(stap.size() + soort.size() + waarde.size() + na.size());
            FListLog.push_back(std::move(r.append(stap).append(soort).append(waarde).append(na)));
        };
        regel(" t1: ", DatumTijd(begin.Wand), {});
        regel(" t2: ", DatumTijd(eind.Wand), {});
        regel(" tt: ", FormatFloat("0.00", sec), " sec");
    }

    void Mislukt(std::int32_t code, const std::string& tekst) {
        FFoutCode = code;
        FFoutTekst = tekst;
        FoutMetLijst(&FListMsg, tekst);
    }

    // A step whose message the one run has put in the messages already: its code and text.
    void Gemeld(std::int32_t code, const std::string& tekst) {
        FFoutCode = code;
        FFoutTekst = tekst;
    }
    // What a step of the one run raised, as a caller reads it.
    static std::string OorzaakVan(const std::exception_ptr& fout) {
        try {
            if (fout) std::rethrow_exception(fout);
        } catch (const std::exception& e) {
            return Oorzaak(e);
        } catch (...) {
            return "onbekende fout";
        }
        return {};
    }
    // The code of a farm-year (or a navigator set) the one run calculated, from the step that
    // kept it from completing, whose message the run gave: 25 its conversion or a check that said
    // no (`oordeel` the verdict), 30 a calculation that raised, 35 one that ended incomplete. A
    // check that raised raises on, to the call's plan guard. Returns false when a step failed.
    bool CodeVanJaar(const TBedrijfsjaar& jaar, const std::string& oordeel, std::string_view onvolledig) {
        switch (jaar.MisluktBij) {
            case TRunStap::geen:
            case TRunStap::signalen:
                return true;
            case TRunStap::omzetten:
                Gemeld(fout_controle, OorzaakVan(jaar.Fout));
                break;
            case TRunStap::controle:
                if (jaar.Fout) std::rethrow_exception(jaar.Fout);
                Gemeld(fout_controle, oordeel);
                break;
            case TRunStap::rekenen:
                if (jaar.Fout)
                    Gemeld(fout_rekenen, OorzaakVan(jaar.Fout));
                else
                    Mislukt(fout_niet_compleet, std::string(onvolledig));
                break;
        }
        return false;
    }
    // The settings of a library's run of the one farm-year run: the family's full edition (a
    // library has no edition to choose), the library's signal rules, the signals also of a year
    // that failed, the messages in the call's list, the check's verdict told as the library
    // tells it (kept in `oordeel`), the library's version in the dump texts.
    TRunInstelling BibliotheekInstelling(TProgramma programma, std::string& oordeel) {
        TRunInstelling instelling;
        instelling.SignaalInstelling = SignaalInstellingBibliotheek(programma);
        instelling.SignalenAltijd = true;
        instelling.Meldingen = &FListMsg;
        instelling.Versie = FVersieDll;
        instelling.Afgekeurd = [this, &oordeel](const TSchermInvoer& scherm, const std::string& bevindingen) {
            oordeel = OordeelInvoer(scherm.Jaartal, bevindingen, true);
            FoutMetLijst(&FListMsg, oordeel);
        };
        return instelling;
    }

    // Runs a step: its duration line (none for an empty label) when it succeeds, its code and
    // message when it raises.
    template <class F>
    bool Stap(std::string_view label, std::int32_t code, F werk) {
        const TKlok::time_point begin = TKlok::now();
        if (!Probeer(code, werk)) return false;
        if (!label.empty()) DuurRegel(label, begin);
        return true;
    }
    // The same with the step's three time lines.
    template <class F>
    bool GetimedeStap(std::string_view stap, std::int32_t code, F werk) {
        const TTijdstip begin = Tijdstip();
        if (!Probeer(code, werk)) return false;
        TijdRegels(stap, begin);
        return true;
    }

    // The start of a call: no code yet, no output.
    void BeginRoep(const std::string& aVersieDll, std::string& aXml_Out) {
        FVersieDll = aVersieDll;
        FFoutCode = fout_geen;
        aXml_Out.clear();
        FXmlUitvoerString.clear();
    }
    // The end of a call's `werk`: aFoutCode is the run's code on every exit. A failure raised
    // out of `werk` raises "Error in procedure <procedure>: " LF, with a code LF "Foutcode
    // <code>: " and its row (`rijen`, the library's own), then the cause.
    template <class F>
    void RoepAf(std::string_view procedure, std::span<const TFoutRegel> rijen, std::int32_t& aFoutCode, F werk) {
        bool mislukt = true;
        std::string oorzaak;
        try {
            werk();
            mislukt = false;
        } catch (const std::exception& e) {
            oorzaak = Oorzaak(e);
        } catch (...) {
            oorzaak = "onbekende fout";
        }
        aFoutCode = FFoutCode;
        if (!mislukt) return;
        const std::string_view rij = FFoutCode == fout_onbekend ? std::string_view() : FoutcodeTekst(rijen, FFoutCode);
        throw EFout(RunFoutTekst(procedure, FFoutCode, rij, oorzaak));
    }

    // The output document's PLAN written in a light tree while it is filled, printed once when
    // the document is made (xml::DocumentStroom), as the main job writes it: built in the node
    // tree and printed by it, it cost twice the main job's path. Before the plan is filled.
    void OpenUitvoerStroom() {
        FUitvoerStroom = std::make_unique<xml::DocumentStroom>(XMLDocOutput, "PLAN", [this](std::string_view stuk) {
            // One piece is nearly the whole text: room for the root's code and log after it, so
            // the text is not copied again by the small pieces that follow.
            if (FXmlUitvoerString.size() + stuk.size() > FXmlUitvoerString.capacity())
                FXmlUitvoerString.reserve(FXmlUitvoerString.size() + stuk.size() + FUitvoerRest);
            FXmlUitvoerString.append(stuk);
        });
    }

    // The output document's code and log lines (LogRegels), made once; `wortelVan` gives the
    // document's root.
    template <class F>
    void MaakXmlUitvoer(F wortelVan) {
        if (FisXmlGemaakt) return;
        const auto wortel = wortelVan(XMLDocOutput);
        wortel.Set_ResultVal(FFoutCode);
        const TMeldingen regels = LogRegels(FListLog, FListMsg, FMeldingenInDocument);
        if (!regels.empty()) {
            const auto log = wortel.LOGGEN();
            for (const std::string& regel : regels) log.Add(regel);
        }
        if (FUitvoerStroom) {
            // Nothing was handed over before: the pieces are the whole document's text.
            FXmlUitvoerString.clear();
            FUitvoerRest = 1024;
            for (const std::string& regel : regels) FUitvoerRest += regel.size() + 32;
            FUitvoerStroom->Sluit();
            FUitvoerStroom.reset();
        } else {
            FXmlUitvoerString = XMLDocOutput.Tekst();
        }
        FisXmlGemaakt = true;
    }

    TMeldingen FListLog;
    TMeldingen FListMsg;
    xml::Document XMLDocInput, XMLDocOutput;
    // Ends before the document it writes (declared after it).
    std::unique_ptr<xml::DocumentStroom> FUitvoerStroom;
    std::string FXmlUitvoerString;
    std::size_t FUitvoerRest = 0;  // what the output's text takes after its first piece, about
    bool FisXmlGemaakt = false;
    std::size_t FMeldingenInDocument = 0;  // the leading messages the output writer put in the document
    std::string FVersieDll;
    std::int32_t FFoutCode = fout_geen;
    std::string FFoutTekst;  // the message of the last failing step

private:
    template <class F>
    bool Probeer(std::int32_t code, F& werk) {
        try {
            werk();
        } catch (const std::exception& e) {
            Mislukt(code, Oorzaak(e));
            return false;
        }
        return true;
    }
};

}  // namespace tolvane::aanroep

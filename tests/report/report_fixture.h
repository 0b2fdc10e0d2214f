/*
 * Builds a plan in memory and hands it to the report code, then picks lines out of what was drawn.
 * A test starts from one of the two factories, changes the public fields, chooses sections and
 * asks for Gegevens, whose result points back into the plan. The plan must therefore outlive that
 * result and stay where it is while it is used.
 */
#pragma once
// A plan as the report reads it, made by hand: screen input, calculation input and output,
// section choice, signals and screening findings.

#include <memory>
#include <string>
#include <vector>

#include "input/calc_input.h"
#include "model/calc_output.h"
#include "report/recording_canvas.h"
#include "report/report.h"

namespace tolvane::test {

struct TRapportPlan {
    // Held on the heap, so these three keep their address when a plan is moved; Keuze and
    // Meldingen lie in the plan itself and do not.
    std::unique_ptr<TSchermInvoer> Scherm = std::make_unique<TSchermInvoer>();
    std::unique_ptr<TRekenInvoer> Invoer = std::make_unique<TRekenInvoer>();
    std::unique_ptr<TRekenUitvoer> Uitvoer = std::make_unique<TRekenUitvoer>();
    TRapportage Keuze;
    std::vector<TSignalering> Signalen;
    std::vector<TScreening> Screening;
    TMeldingen Meldingen;
    TObjRapport Rapport;

    // A full cycle calculation of the cycle assessment with the given sections chosen.
    static TRapportPlan Kring() {
        // Chooses no section itself: the caller adds them with KiesSecties.
        TRapportPlan p;
        p.Invoer->Programma = prog_vum;
        p.Invoer->Release = vum_extern;
        p.Invoer->jnRekenKringloop = true;
        p.Scherm->IsVersieKring = true;
        p.Scherm->Veehouder = "J. de Boer";
        p.Scherm->Bestand_Naam = "/boerderij/plannen/deboer.tvn";
        p.Uitvoer->RekenDatumTijd = "17-12-2026 09:30";
        return p;
    }
    // The dairy excretion report.
    static TRapportPlan Zuz() {
        TRapportPlan p;
        p.Invoer->Programma = prog_zuz;
        p.Invoer->Release = zuz_melkvee;
        p.Invoer->TypeZUZ = "MK";
        p.Scherm->Veehouder = "J. de Boer";
        p.Uitvoer->RekenDatumTijd = "17-12-2026 09:30";
        return p;
    }

    // The tens digit picks the group, the units digit the place in it: 72 sets RapportBas[5], the
    // same flag as 15. Any code from 80 to 89 turns screening on, and other tens set nothing.
    // Calls add up, since no flag is cleared.
    void KiesSecties(std::initializer_list<int> codes) {
        for (int c : codes) {
            const int nr = c % 10;
            switch (c / 10) {
                case 1: Keuze.RapportBas[nr] = true; break;
                case 2: Keuze.RapportBed[nr] = true; break;
                case 3: Keuze.RapportVee[nr] = true; break;
                case 4: Keuze.RapportMst[nr] = true; break;
                case 5: Keuze.RapportBod[nr] = true; break;
                case 6: Keuze.RapportVoe[nr] = true; break;
                case 7: Keuze.RapportBas[nr + 3] = true; break;
                case 8: Scherm->ScreeningAan = true; break;
            }
        }
    }

    TRapportGegevens Gegevens() const {
        TRapportGegevens g;
        g.Rapportage = &Keuze;
        g.ProgOmschr = "versie vum_extern";
        g.VersieNr = "2026.05";
        g.SchermInvoer = Scherm.get();
        g.RekenInvoer = Invoer.get();
        g.RekenUitvoer = Uitvoer.get();
        // ListMsg takes a non-const pointer, while this method is const.
        g.ListMsg = const_cast<TMeldingen*>(&Meldingen);
        g.SignInv = Signalen;
        g.Screen = Screening;
        return g;
    }
};

// The lines of a recording that begin with `soort`.
inline std::vector<std::string> Regels(const std::string& opname, std::string_view soort) {
    std::vector<std::string> uit;
    std::size_t begin = 0;
    while (begin < opname.size()) {
        std::size_t eind = opname.find('\n', begin);
        // A last line without a newline still counts.
        if (eind == std::string::npos) eind = opname.size();
        std::string regel = opname.substr(begin, eind - begin);
        if (regel.starts_with(soort)) uit.push_back(regel);
        begin = eind + 1;
    }
    return uit;
}

}  // namespace tolvane::test

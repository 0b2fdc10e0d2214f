#pragma once
// What the three output writers share: the signal, screening and message rows, and the one
// handler around a writer. The rows are written through the typed views of each family, which
// carry the same names, so one template serves all three.

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "calc/driver/publish.h"
#include "model/error.h"
#include "model/messages.h"
#include "model/process_state.h"
#include "results/screening.h"
#include "results/signals.h"
#include "xml/binding.h"

namespace tolvane::uitvoer {

// One signal row; the ZUZ result rows go without row number.
template <class TSgn>
void SchrijfSignaalRij(const TSgn& rij, const TSignalering& s, std::int32_t itemnr, bool metItemnr = true) {
    // A value that is no finite number fails the document, as every number of it would.
    ControleerEindigeTekst("signalering", s.Sign_cod, s.Waarde);
    if (metItemnr) rij.Set_itemnr(itemnr);
    rij.Set_sign_num(s.Sign_num);
    rij.Set_sign_cod(s.Sign_cod);
    rij.Set_categorie(s.Categorie);
    rij.Set_onderwerp(s.Onderwerp);
    rij.Set_soort(s.Soort);
    rij.Set_kengetal(s.Kengetal);
    rij.Set_waarde(s.Waarde);
    rij.Set_kenmerk(s.Kenmerk);
    rij.Set_actie(s.Actie);
}

// Both signal lists under SIGNALERINGEN, which is touched only when there is a row. `geefSgn`
// gives the SIGNALERINGEN element of the parent.
template <class FSignaleringen>
void SchrijfSignalen(FSignaleringen geefSgn, const TSignaleringen& invoer, const TSignaleringen& resultaat,
                     bool resultaatMetItemnr = true) {
    // Every value first: a list that cannot be written whole leaves no rows behind.
    for (const TSignaleringen* lijst : {&invoer, &resultaat})
        for (const TSignalering& s : *lijst) ControleerEindigeTekst("signalering", s.Sign_cod, s.Waarde);
    // A new row stands behind everything its parent holds: the row just added, found without
    // counting the rows before it.
    for (std::size_t i = 0; i < invoer.size(); ++i)
        SchrijfSignaalRij(geefSgn().SgnInv().Add(), invoer[i], static_cast<std::int32_t>(i + 1));
    for (std::size_t i = 0; i < resultaat.size(); ++i)
        SchrijfSignaalRij(geefSgn().SgnRes().Add(), resultaat[i], static_cast<std::int32_t>(i + 1),
                          resultaatMetItemnr);
}

template <class FScreening>
void SchrijfScreening(FScreening geefScreening, const TScreeningLijst& lijst) {
    for (const TScreening& s : lijst) ControleerEindigeTekst("screening", s.FScreen_oms, s.FScreen_val);
    for (std::size_t i = 0; i < lijst.size(); ++i) {
        const auto rij = geefScreening().ScreenRes().Add();
        const TScreening& s = lijst[i];
        ControleerEindigeTekst("screening", s.FScreen_oms, s.FScreen_val);
        rij.Set_itemnr(static_cast<std::int32_t>(i + 1));
        rij.Set_omschr(s.FScreen_oms);
        rij.Set_eenheid(s.FScreen_eenh);
        rij.Set_minimum(s.FScreen_min);
        rij.Set_maximum(s.FScreen_max);
        rij.Set_waarde(s.FScreen_val);
        rij.Set_result(s.FScreen_res);
    }
}

// A year heading of a library run ("BEDRIJF " and four digits): twelve characters.
inline bool IsJaarKop(const std::string& regel) { return regel.size() == 12 && regel.rfind("BEDRIJF", 0) == 0; }

// Every line of the message list as a Message; with `kopFilter` a heading is left out when the
// next line is a heading too or when it is the last line. `geschreven` counts the leading lines
// the document carries (a heading left out counts), so the caller can log the rest.
template <class FMessages>
void SchrijfMeldingen(FMessages geefMessages, const TMeldingen* lijst, bool kopFilter, std::size_t* geschreven) {
    if (!lijst) return;
    for (std::size_t i = 0; i < lijst->size(); ++i) {
        const std::string& regel = (*lijst)[i];
        if (!(kopFilter && IsJaarKop(regel) && (i + 1 == lijst->size() || IsJaarKop((*lijst)[i + 1]))))
            geefMessages().Add(regel);
        if (geschreven) *geschreven = i + 1;
    }
}

// Runs `werk` under the writers' handler: true when it ran to its end.
template <class FWerk>
bool VulOnderHandler(const std::string& planNaam, TMeldingen* meldingen, FWerk werk) {
    try {
        // A writer looks every element up by name among its siblings: through an index per
        // parent while it writes, made once per parent.
        const xml::KindIndex index;
        werk();
        return true;
    } catch (const std::exception& e) {
        MeldingMetLijst(meldingen, "Vullen XML: Probleem bij bedrijf " + planNaam + ": \n" + FoutOorzaak(e));
    }
    return false;
}

}  // namespace tolvane::uitvoer

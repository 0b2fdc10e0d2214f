/*
 * Sends each message to the innermost living holder if there is one, and otherwise to the log, the
 * installed window or standard error, as the run mode decides. Two global pointers carry the
 * window and the top of a chain of holders. The variants with a list look at the mode first and,
 * in library mode, append the text themselves, past any holder.
 */
#include "model/messages.h"

#include <cstdio>

#include "model/process_state.h"

namespace tolvane {

namespace {
IMeldingVenster* gVenster = nullptr;
TOpgehoudenMeldingen* gOpgehouden = nullptr;
}

TOpgehoudenMeldingen::TOpgehoudenMeldingen() : vorige_(gOpgehouden) { gOpgehouden = this; }

// A holder destroyed without Toon drops what it held. Holders must end in the reverse order of
// their making, since the top goes back to vorige_.
TOpgehoudenMeldingen::~TOpgehoudenMeldingen() {
    if (houdt_) gOpgehouden = vorige_;
}

void TOpgehoudenMeldingen::Toon() {
    if (houdt_) {
        // Unhooked before the loop, or the messages would be held here again; with an outer holder
        // they land in that one.
        gOpgehouden = vorige_;
        houdt_ = false;
    }
    std::vector<Melding> meldingen = std::move(meldingen_);
    meldingen_.clear();
    for (const Melding& m : meldingen) {
        if (m.Fout)
            ToonFout(m.Tekst);
        else
            ToonMelding(m.Tekst, m.Soort, m.Knoppen, m.HelpContext);
    }
}

void ZetMeldingVenster(IMeldingVenster* venster) { gVenster = venster; }

std::uint16_t ToonMelding(const std::string& tekst, TMsgDlgType soort, TMsgDlgButtons knoppen,
                          std::int32_t helpContext) {
    if (gOpgehouden) {
        gOpgehouden->meldingen_.push_back({false, tekst, soort, knoppen, helpContext});
        return mrNone;
    }
    std::uint16_t resultaat = mrNone;
    // The list gets the text in addition to the log line or dialog, in whatever mode the run is.
    if (TMeldingen* lijst = Meldingenlijst()) lijst->push_back(tekst);
    std::uint8_t modus = Verwerkingsmodus();
    if (modus == modus_batchstart || modus == modus_batch) {
        SchrijfLogregel(tekst);
    } else if (gVenster) {
        resultaat = gVenster->ToonDialoog(tekst, soort, knoppen, helpContext);
    } else {
        std::fprintf(stderr, "%s\n", tekst.c_str());
    }
    if (gVenster) gVenster->VerwerkBerichten();
    return resultaat;
}

void ToonFout(const std::string& tekst) {
    if (gOpgehouden) {
        gOpgehouden->meldingen_.push_back({true, tekst, mtError, mbOK, 0});
        return;
    }
    if (TMeldingen* lijst = Meldingenlijst()) lijst->push_back(tekst);
    std::uint8_t modus = Verwerkingsmodus();
    if (modus == modus_batchstart || modus == modus_batch)
        SchrijfLogregel(tekst);
    else if (gVenster)
        gVenster->ToonBericht(tekst);
    else
        std::fprintf(stderr, "%s\n", tekst.c_str());
}

std::uint16_t MeldingMetLijst(TMeldingen* lijst, const std::string& tekst, TMsgDlgType soort,
                              TMsgDlgButtons knoppen, std::int32_t helpContext) {
    if (Verwerkingsmodus() == modus_bibliotheek) {
        if (lijst) lijst->push_back(tekst);
        return mrNone;
    }
    return ToonMelding(tekst, soort, knoppen, helpContext);
}

void FoutMetLijst(TMeldingen* lijst, const std::string& tekst) {
    if (Verwerkingsmodus() == modus_bibliotheek) {
        if (lijst) lijst->push_back(tekst);
        return;
    }
    ToonFout(tekst);
}

}  // namespace tolvane

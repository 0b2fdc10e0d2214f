#pragma once
// The process-wide state, kept in one place: run mode, message list, log file, evaluation
// number, active factor set and the feed numbers of the last filled norm store. Library entry points hold ProcesSlot() for the whole call,
// so callers on several threads never see each other's state.

#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

#include "model/messages.h"
#include "model/records.h"

namespace tolvane {

// 0 interactive, 1 started for a batch from the command line, 2 batch or factor-set run
// processing, 3 inside a calculation library.
enum : std::uint8_t { modus_interactief = 0, modus_batchstart = 1, modus_batch = 2, modus_bibliotheek = 3 };

std::uint8_t Verwerkingsmodus();

// The message list exists while its owner (the main window) holds it.
TMeldingen* Meldingenlijst();
void MaakMeldingenlijst();
void GeefMeldingenlijstVrij();

// The log file of a batch run: opened as a new file, closed when the run ends.
void OpenLogbestand(const std::string& pad);
void SluitLogbestand();
bool IsLogbestandOpen();
// Writes LF, the text and CR LF; raises EInOutFout when the write fails.
void SchrijfLogregel(const std::string& tekst);

// Evaluation number of sensitivity runs; 0 is the base run.
std::int32_t ActiefEvaluatieNr();
void ZetActiefEvaluatieNr(std::int32_t nr);

// Active factor set of a factor-set run; an empty identifier means none is active.
const std::string& ActieveFactorenSetID();
const RecFactorenReken& ActieveFactorenReken();
void ZetActieveFactorenSet(const std::string& id, const RecFactorenReken& factoren);

// Feed counts per group and the numbers of the standard feeds, as the last filling of a norm
// store found them (TNormen_Voer::InitVoeders); all 0 before the first filling. The feed
// formulas, the conversion and the calculation modules read them.
struct TVoerNummers {
    std::int32_t nVoerVg = 0, nVoerGk = 0, nVoerSm = 0, nVoerNt = 0, nVoerKv = 0, nVoerMp = 0;
    std::int32_t VoerNr_Vg = 0, VoerNr_Gk = 0, VoerNr_Sm = 0, VoerNr_Nt = 0, VoerNr_Kv = 0, VoerNr_Mp = 0;
    std::int32_t VoerNr_BP_meng = 0;
    std::int32_t VoerNr_EV_graan = 0, VoerNr_EV_peulvr = 0, VoerNr_EV_zaad = 0, VoerNr_EV_coprod = 0,
                 VoerNr_EV_schroot = 0;
    std::int32_t VoerNr_GK_overig = 0, VoerNr_SM_overig = 0, VoerNr_RV_overig = 0, VoerNr_BP_overig = 0,
                 VoerNr_EV_overig = 0, VoerNr_EX_overig = 0, VoerNr_MP_overig = 0;
    std::int32_t VoerNr_Weiden = 0, VoerNr_Zomerstal = 0, VoerNr_Mengvoer = 0, VoerNr_Premix = 0,
                 VoerNr_Graskuil = 0, VoerNr_Grashooi = 0, VoerNr_Grasvezel = 0, VoerNr_Snijmais = 0;
    bool operator==(const TVoerNummers&) const = default;
};
const TVoerNummers& VoerNummers();
void ZetVoerNummers(const TVoerNummers& nummers);

// The clock of the process: the local date and time now. Tests install a fixed clock; an
// empty clock restores the system's.
using TKlok = std::function<std::chrono::local_seconds()>;
std::chrono::local_seconds Nu();
std::chrono::year_month_day Vandaag();
void ZetKlok(TKlok klok);

// The one lock of the library entry points.
std::mutex& ProcesSlot();

}  // namespace tolvane

#include "model/process_state.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <algorithm>
#include <memory>

#include "model/error.h"
#include "model/safe_write.h"

namespace tolvane {

namespace {

struct ProcesStatus {
    std::uint8_t modus = modus_interactief;
    std::unique_ptr<TMeldingen> meldingen;
    std::FILE* log = nullptr;
    std::int32_t evaluatieNr = 0;
    std::string factorenSetID;
    RecFactorenReken factorenReken;
    RecFactorenInvoer factorenInvoer;
    TKalenderKlok klok;
};

ProcesStatus& Status() {
    static ProcesStatus s;
    return s;
}

}  // namespace

namespace {

// A list the signal handler can walk while the program changes it: nodes are only ever added
// (a forgotten one is reused), each name written before its node is marked in use.
struct TTijdelijkKnoop {
    std::atomic<int> stand{0};  // 0 free, 1 being written, 2 in use
    char* pad = nullptr;
    std::size_t ruimte = 0;
    TTijdelijkKnoop* volgende = nullptr;
};
std::atomic<TTijdelijkKnoop*> tijdelijkeKop{nullptr};

extern "C" void RuimOpEnStop(int signaal) {
    for (TTijdelijkKnoop* k = tijdelijkeKop.load(); k; k = k->volgende)
        if (k->stand.load() == 2) ::unlink(k->pad);
    ::signal(signaal, SIG_DFL);
    ::raise(signaal);
}

}  // namespace

void KenTijdelijkBestand(const std::string& pad) {
    TTijdelijkKnoop* k = tijdelijkeKop.load();
    for (; k; k = k->volgende) {
        int vrij = 0;
        if (k->ruimte > pad.size() && k->stand.compare_exchange_strong(vrij, 1)) break;
    }
    if (!k) {
        k = new TTijdelijkKnoop;
        k->stand.store(1);
        k->ruimte = std::max<std::size_t>(pad.size() + 1, 128);
        k->pad = new char[k->ruimte];
        k->volgende = tijdelijkeKop.load();
        while (!tijdelijkeKop.compare_exchange_weak(k->volgende, k)) {
        }
    }
    std::memcpy(k->pad, pad.c_str(), pad.size() + 1);
    k->stand.store(2);
}

void VergeetTijdelijkBestand(const std::string& pad) {
    for (TTijdelijkKnoop* k = tijdelijkeKop.load(); k; k = k->volgende)
        if (k->stand.load() == 2 && pad == k->pad) {
            k->stand.store(0);
            return;
        }
}

void RuimTijdelijkeBestandenOpBijOnderbreking() {
    struct sigaction actie{};
    actie.sa_handler = RuimOpEnStop;
    sigemptyset(&actie.sa_mask);
    for (const int s : {SIGINT, SIGTERM, SIGHUP}) ::sigaction(s, &actie, nullptr);
}

std::uint8_t Verwerkingsmodus() { return Status().modus; }
void ZetModus(std::uint8_t modus) { Status().modus = modus; }

TMeldingen* Meldingenlijst() { return Status().meldingen.get(); }
void MaakMeldingenlijst() { Status().meldingen = std::make_unique<TMeldingen>(); }
void GeefMeldingenlijstVrij() { Status().meldingen.reset(); }

void OpenLogbestand(const std::string& pad) {
    SluitLogbestand();
    // Never through a link planted at the log's name: it would truncate whatever it points to.
    const int fd = OpenZonderKoppeling(pad, O_WRONLY | O_CREAT | O_TRUNC, "aanmaken");
    std::FILE* f = ::fdopen(fd, "wb");
    if (!f) {
        const int fout = errno;
        ::close(fd);
        throw EInOutFout("Logbestand " + pad + " kan niet worden aangemaakt: " + std::strerror(fout));
    }
    Status().log = f;
}

void SluitLogbestand() {
    if (Status().log) {
        std::fclose(Status().log);
        Status().log = nullptr;
    }
}

bool IsLogbestandOpen() { return Status().log != nullptr; }

void SchrijfLogregel(const std::string& tekst) {
    std::FILE* f = Status().log;
    if (!f) throw EInOutFout("Schrijven naar logbestand mislukt: het logbestand is niet geopend");
    std::string regel = "\n" + tekst + "\r\n";
    if (std::fwrite(regel.data(), 1, regel.size(), f) != regel.size() || std::fflush(f) != 0)
        throw EInOutFout(std::string("Schrijven naar logbestand mislukt: ") + std::strerror(errno));
}

std::int32_t ActiefEvaluatieNr() { return Status().evaluatieNr; }
void ZetActiefEvaluatieNr(std::int32_t nr) { Status().evaluatieNr = nr; }

const std::string& ActieveFactorenSetID() { return Status().factorenSetID; }
const RecFactorenReken& ActieveFactorenReken() { return Status().factorenReken; }
const RecFactorenInvoer& ActieveFactorenInvoer() { return Status().factorenInvoer; }
void ZetActieveFactorenSet(const std::string& id, const RecFactorenReken& factoren) {
    ZetActieveFactorenSet(id, RecFactorenInvoer{}, factoren);
}
void ZetActieveFactorenSet(const std::string& id, const RecFactorenInvoer& invoer, const RecFactorenReken& factoren) {
    Status().factorenSetID = id;
    Status().factorenInvoer = invoer;
    Status().factorenReken = factoren;
}

namespace {
std::chrono::local_seconds SysteemNu() {
    using namespace std::chrono;
    std::time_t t = system_clock::to_time_t(system_clock::now());
    std::tm tm{};
    localtime_r(&t, &tm);
    local_days dag{year{tm.tm_year + 1900} / month{static_cast<unsigned>(tm.tm_mon + 1)} /
                   day{static_cast<unsigned>(tm.tm_mday)}};
    return dag + hours{tm.tm_hour} + minutes{tm.tm_min} + seconds{tm.tm_sec};
}
}  // namespace

std::chrono::local_seconds Nu() { return Status().klok ? Status().klok() : SysteemNu(); }
std::chrono::year_month_day Vandaag() {
    return std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(Nu())};
}
void ZetKlok(TKalenderKlok klok) { Status().klok = std::move(klok); }

std::mutex& ProcesSlot() {
    static std::mutex m;
    return m;
}

}  // namespace tolvane

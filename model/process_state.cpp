#include "model/process_state.h"

#include <fcntl.h>
#include <malloc.h>
#include <pthread.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <algorithm>
#include <iterator>
#include <memory>
#include <new>
#include <optional>
#include <string>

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

void RuimTijdelijkeOp() {
    for (TTijdelijkKnoop* k = tijdelijkeKop.load(); k; k = k->volgende)
        if (k->stand.load() == 2) ::unlink(k->pad);
}

// The child drawing a report for this process (InEigenProces), 0 when none: a run stopped or
// crashing stops it first, so that no temporary of the child's stays behind it.
std::atomic<pid_t> werkKind{0};

void StopWerkKind() {
    const pid_t kind = werkKind.exchange(0);
    if (kind <= 0) return;
    // Its own handler removes its temporaries before it goes.
    ::kill(kind, SIGTERM);
    while (::waitpid(kind, nullptr, 0) < 0 && errno == EINTR) {
    }
}

extern "C" void RuimOpEnStop(int signaal) {
    StopWerkKind();
    RuimTijdelijkeOp();
    ::signal(signaal, SIG_DFL);
    ::raise(signaal);
}

// The sentence a fault in the middle of some work is told with, written by the handler as it
// stands: no allocation, no lock. Replaced only between pieces of work.
char afbreekTekst[1024];
std::atomic<std::size_t> afbreekLengte{0};
// The log's descriptor for the handler, which cannot use the stream.
std::atomic<int> logFd{-1};
// In a child of InEigenProces, the pipe to its parent: the handler marks there that it told the
// fault, so that the parent tells one the child could not (a fault the handler itself cannot
// run through, as a stack that may not grow under an address-space limit).
std::atomic<int> kindPijpFd{-1};

constexpr int kFouten[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGTRAP};
struct sigaction vorigeActies[std::size(kFouten)];

void SchrijfAlles(int fd, const char* tekst, std::size_t n) {
    while (n > 0) {
        const ssize_t k = ::write(fd, tekst, n);
        if (k < 0 && errno == EINTR) continue;
        if (k <= 0) return;
        tekst += k;
        n -= static_cast<std::size_t>(k);
    }
}

// The sentence of the work a fault stopped, on the terminal and in the log.
void VertelAfbreken() {
    if (const std::size_t n = afbreekLengte.load(); n > 0) {
        SchrijfAlles(2, "\n", 1);
        SchrijfAlles(2, afbreekTekst, n);
        SchrijfAlles(2, "\n", 1);
        if (const int log = logFd.load(); log >= 0) {
            SchrijfAlles(log, "\n", 1);
            SchrijfAlles(log, afbreekTekst, n);
            SchrijfAlles(log, "\r\n", 2);
        }
    }
}

// A fault (a crash inside a library, an abort): the temporary files go and the work it stopped is
// told; then the signal takes its course as it would have, through the handler that was there
// before (the address checker's report, or the system's end of the process).
extern "C" void RuimOpNaFout(int signaal, siginfo_t* info, void*) {
    const int fout = errno;
    StopWerkKind();
    RuimTijdelijkeOp();
    VertelAfbreken();
    if (const int pijp = kindPijpFd.load(); pijp >= 0) SchrijfAlles(pijp, "T", 1);
    for (std::size_t i = 0; i < std::size(kFouten); ++i)
        if (kFouten[i] == signaal) ::sigaction(signaal, &vorigeActies[i], nullptr);
    errno = fout;
    // A fault of an instruction happens again on return, now to the handler before; a signal
    // the process sent itself (abort, a breakpoint) is sent again.
    const bool instructie = signaal == SIGSEGV || signaal == SIGBUS || signaal == SIGILL || signaal == SIGFPE;
    if (!instructie || !info || info->si_code <= 0) ::raise(signaal);
}

// Holds back the stop signals (SIGINT, SIGTERM, SIGHUP) for the calling thread while it lives.
class TStopSignalenOpgehouden {
public:
    TStopSignalenOpgehouden() {
        sigset_t stop;
        sigemptyset(&stop);
        for (const int s : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stop, s);
        ::pthread_sigmask(SIG_BLOCK, &stop, &vorige_);
    }
    ~TStopSignalenOpgehouden() { ::pthread_sigmask(SIG_SETMASK, &vorige_, nullptr); }
    TStopSignalenOpgehouden(const TStopSignalenOpgehouden&) = delete;
    TStopSignalenOpgehouden& operator=(const TStopSignalenOpgehouden&) = delete;

private:
    sigset_t vorige_;
};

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
    struct sigaction fout{};
    fout.sa_sigaction = RuimOpNaFout;
    fout.sa_flags = SA_SIGINFO;
    sigemptyset(&fout.sa_mask);
    for (std::size_t i = 0; i < std::size(kFouten); ++i) ::sigaction(kFouten[i], &fout, &vorigeActies[i]);
}

void ZetAfbreekMelding(std::string_view tekst) {
    afbreekLengte.store(0);
    const std::size_t n = std::min(tekst.size(), sizeof afbreekTekst);
    if (n > 0) std::memcpy(afbreekTekst, tekst.data(), n);
    afbreekLengte.store(n);
}

TAfbreekMelding::TAfbreekMelding(std::string_view tekst)
    : vorige_(afbreekTekst, afbreekLengte.load()) {
    ZetAfbreekMelding(tekst);
}
TAfbreekMelding::~TAfbreekMelding() { ZetAfbreekMelding(vorige_); }

std::optional<bool> InEigenProces(const std::function<bool()>& werk) {
    int pijp[2];
    if (::pipe2(pijp, O_CLOEXEC) != 0) throw std::bad_alloc();
    std::fflush(nullptr);
    const pid_t ouder = ::getpid();
    // A stop between the fork and knowing the child would leave the child drawing on, and its
    // temporaries behind the stopped run: both sides hold the signal back until then.
    std::optional<TStopSignalenOpgehouden> opgehouden(std::in_place);
    const pid_t kind = ::fork();
    if (kind < 0) {
        opgehouden.reset();
        ::close(pijp[0]);
        ::close(pijp[1]);
        throw std::bad_alloc();
    }
    if (kind == 0) {
        werkKind.store(0);
        // A parent that is killed outright cannot stop it: the child then stops by itself.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != ouder) ::_exit(1);
        opgehouden.reset();
        ::close(pijp[0]);
        kindPijpFd.store(pijp[1]);
        // What went wrong, back to the parent: 'G' memory, 'F' and a text.
        int code = 1;
        try {
            code = werk() ? 0 : 1;
        } catch (const std::bad_alloc&) {
            SchrijfAlles(pijp[1], "G", 1);
            code = 1;
        } catch (const std::exception& e) {
            SchrijfAlles(pijp[1], "F", 1);
            SchrijfAlles(pijp[1], e.what(), std::strlen(e.what()));
            code = 1;
        } catch (...) {
            SchrijfAlles(pijp[1], "Fonbekende fout", 15);
            code = 1;
        }
        std::fflush(nullptr);
        ::_exit(code);
    }
    werkKind.store(kind);
    opgehouden.reset();
    ::close(pijp[1]);
    std::string fout;
    char blok[512];
    for (;;) {
        const ssize_t n = ::read(pijp[0], blok, sizeof blok);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        fout.append(blok, static_cast<std::size_t>(n));
    }
    ::close(pijp[0]);
    int status = 0;
    while (::waitpid(kind, &status, 0) < 0 && errno == EINTR) {
    }
    werkKind.store(0);
    if (!WIFEXITED(status)) {
        // Told by the child's handler ('T'), or here when it could not run.
        if (fout.empty() || fout[0] != 'T') VertelAfbreken();
        return std::nullopt;
    }
    if (fout.empty()) return WEXITSTATUS(status) == 0;
    if (fout[0] == 'G') throw std::bad_alloc();
    throw EFout(fout.substr(1));
}

void BeperkGeheugenVanDraden() {
    // Every thread's allocations from the one heap: a heap of its own reserves 64 MB of address
    // space per thread (the font library starts a thread per font it matches).
    ::mallopt(M_ARENA_MAX, 1);
    // A thread's stack of 1 MB instead of the stack limit's (8 MB by default); the threads the
    // libraries start (matching a font, loading the font configuration) need a small part of it.
    pthread_attr_t standaard;
    if (::pthread_getattr_default_np(&standaard) != 0) return;
    std::size_t stapel = 0;
    ::pthread_attr_getstacksize(&standaard, &stapel);
    constexpr std::size_t kStapel = 1024 * 1024;
    if (stapel == 0 || stapel > kStapel) {
        ::pthread_attr_setstacksize(&standaard, kStapel);
        ::pthread_setattr_default_np(&standaard);
    }
    ::pthread_attr_destroy(&standaard);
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
    logFd.store(fd);
}

void SluitLogbestand() {
    if (Status().log) {
        logFd.store(-1);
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

/*
 * Finds programs on PATH, starts them as child processes and opens addresses through xdg-open.
 * Website runs the opener with StartProgrammaEnWacht, which goes through Start and ZoekProgramma;
 * a program that is not found raises EFout, which Website turns into a message and 0.
 * StartProgramma takes the same route when it waits, and otherwise uses two forks so that the
 * caller has no long-running child to collect.
 */
#include "sheets/program/browser.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>

#include "model/encoding.h"
#include "model/error.h"
#include "model/messages.h"
#include "model/safe_write.h"

extern char** environ;

namespace tolvane {

namespace {

bool IsUitvoerbaar(const std::string& pad) { return access(pad.c_str(), X_OK) == 0; }

// The program's path: as given when it holds a "/", else the first match on PATH.
std::string ZoekProgramma(const std::string& programma) {
    if (programma.empty()) return {};
    if (programma.find('/') != std::string::npos) return IsUitvoerbaar(programma) ? programma : std::string();
    const char* path = std::getenv("PATH");
    std::string_view rest = path ? path : "/usr/local/bin:/usr/bin:/bin";
    while (true) {
        std::size_t dp = rest.find(':');
        std::string map(rest.substr(0, dp));
        // An empty entry on PATH means the current folder, as in the middle of "/usr/bin::/bin".
        if (map.empty()) map = ".";
        std::string kandidaat = map + "/" + programma;
        if (IsUitvoerbaar(kandidaat)) return kandidaat;
        // No colon left means this was the last entry; substr had already taken all that remained.
        if (dp == std::string_view::npos) return {};
        rest.remove_prefix(dp + 1);
    }
}

// Starts the program; the process id, or raises EFout.
pid_t Start(const std::string& programma, const std::vector<std::string>& argumenten, const std::string& map) {
    std::string pad = ZoekProgramma(programma);
    if (pad.empty()) throw EFout("Programma niet gevonden: " + programma);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(programma.c_str()));
    // The pointers refer to the caller's strings, which must live until the spawn has been made.
    // The first entry is the name as given, not the path found, and the list must end with a null
    // pointer.
    for (const std::string& a : argumenten) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t acties;
    posix_spawn_file_actions_init(&acties);
    if (!map.empty()) posix_spawn_file_actions_addchdir_np(&acties, map.c_str());
    pid_t pid = 0;
    // posix_spawn returns the error number itself and need not set errno, so the message is made
    // from fout.
    int fout = posix_spawn(&pid, pad.c_str(), &acties, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&acties);
    if (fout != 0) throw EFout("Kan programma " + programma + " niet starten: " + Systeemfout(fout));
    return pid;
}

}  // namespace

std::string StandaardBrowser() { return ZoekProgramma("xdg-open"); }

int Website(const std::string& adres) {
    try {
        // Without a colon, npos + 1 wraps to 0 and the scheme is empty, so the address is refused.
        // That also keeps out a text such as "-x", which the opener could read as an option.
        const std::string schema = KleineLettersAscii(adres.substr(0, adres.find(':') + 1));
        if (schema != "https:" && schema != "file:")
            throw EFout("alleen https- en file-adressen worden geopend");
        std::string browser = StandaardBrowser();
        if (browser.empty()) throw EFout("geen programma xdg-open gevonden");
        // The opener hands the address on and ends; waiting for it keeps no child behind.
        return StartProgrammaEnWacht(browser, {adres}, "") == 0 ? 1 : 0;
    } catch (const std::exception& e) {
        ToonMelding("Fout in procedure Website: " + adres + "\n" + e.what(), mtError, mbOK);
        return 0;
    }
}

int StartProgrammaEnWacht(const std::string& programma, const std::vector<std::string>& argumenten,
                          const std::string& map) {
    pid_t pid = Start(programma, argumenten, map);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        // EINTR only means that a signal broke off the wait while the child still exists, so the
        // wait is repeated.
        if (errno != EINTR) return -1;
    }
    // A program ended by a signal has no exit code and gives -1. One that cannot be found or
    // spawned never gets here, because Start raises EFout.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool StartProgramma(const std::string& programma, const std::vector<std::string>& argumenten,
                    const std::string& map, bool wachten) {
    if (wachten) {
        pid_t pid = Start(programma, argumenten, map);
        int status = 0;
        while (waitpid(pid, &status, 0) < 0) {
            if (errno != EINTR) return false;
        }
        return WIFEXITED(status);
    }
    // Not waited for: a child that keeps running would be reaped by nobody, so the program is
    // started from a short-lived intermediate child and left to the system. Everything the
    // children need is made before the fork.
    std::string pad = ZoekProgramma(programma);
    // Tested before the fork, because only the calling process can still raise an error to its
    // caller.
    if (pad.empty()) throw EFout("Programma niet gevonden: " + programma);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(programma.c_str()));
    for (const std::string& a : argumenten) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t tussen = fork();
    if (tussen < 0) throw EFout("Kan programma " + programma + " niet starten: " + Systeemfout(errno));
    if (tussen == 0) {
        // The intermediate child ends at once, so the system adopts the inner one and collects it
        // later. Between fork and execv only chdir and _exit are called: in a process with several
        // threads, allocating memory here could hang on a lock held by another thread.
        if (fork() == 0) {
            if (!map.empty() && chdir(map.c_str()) != 0) _exit(127);
            execv(pad.c_str(), argv.data());
            // _exit skips the exit handlers and the flushing of buffers, which are copies of the
            // parent's.
            _exit(127);
        }
        _exit(0);
    }
    int status = 0;
    while (waitpid(tussen, &status, 0) < 0) {
        if (errno != EINTR) return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace tolvane

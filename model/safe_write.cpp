#include "model/safe_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "model/error.h"

namespace tolvane {

namespace {

[[noreturn]] void SchrijfFout(const std::string& naam, int fout) {
    throw EInOutFout("Kan bestand \"" + naam + "\" niet schrijven: " + Systeemfout(fout));
}

}  // namespace

std::string Systeemfout(int fout) { return std::strerror(fout); }

namespace {

// The folders whose renames wait for the last TMappenLaterVastleggen of this thread.
thread_local int uitgesteld = 0;
thread_local std::vector<std::string> teVastleggen;

void LegMapVast(const std::string& map) {
    const int mapFd = ::open(map.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (mapFd >= 0) {
        ::fsync(mapFd);
        ::close(mapFd);
    }
}

// Writes under a temporary name in the target's folder, flushes it to disk and renames it
// over the target: the previous file stays whole until the new one is complete. With `nieuw`
// an existing target is kept and false returned.
bool Schrijf(const std::string& naam, std::span<const std::uint8_t> bytes, bool nieuw) {
    namespace fs = std::filesystem;
    static std::atomic<unsigned> teller{0};
    const fs::path doel(naam);
    const fs::path map = doel.has_parent_path() ? doel.parent_path() : fs::path(".");
    std::string tijdelijk;
    int fd = -1;
    for (int poging = 0; poging < 100 && fd < 0; ++poging) {
        tijdelijk = (map / (".tvn~" + std::to_string(::getpid()) + "_" + std::to_string(teller++))).string();
        fd = ::open(tijdelijk.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) SchrijfFout(naam, errno);

    int fout = 0;
    struct stat oud{};
    if (::stat(naam.c_str(), &oud) == 0 && S_ISREG(oud.st_mode)) ::fchmod(fd, oud.st_mode & 07777);
    std::size_t klaar = 0;
    while (klaar < bytes.size() && fout == 0) {
        const ssize_t n = ::write(fd, bytes.data() + klaar, bytes.size() - klaar);
        if (n < 0 && errno != EINTR)
            fout = errno;
        else if (n > 0)
            klaar += static_cast<std::size_t>(n);
    }
    if (fout == 0 && ::fsync(fd) != 0) fout = errno;
    if (::close(fd) != 0 && fout == 0) fout = errno;
    if (fout == 0 && nieuw) {
        if (::renameat2(AT_FDCWD, tijdelijk.c_str(), AT_FDCWD, naam.c_str(), RENAME_NOREPLACE) == 0) {
            tijdelijk.clear();
        } else if (errno == EEXIST) {
            ::unlink(tijdelijk.c_str());
            return false;
        } else if (errno != EINVAL && errno != ENOSYS) {
            fout = errno;
        }
        // A file system without the exclusive rename gets the plain one below.
    }
    if (fout == 0 && !tijdelijk.empty() && ::rename(tijdelijk.c_str(), naam.c_str()) != 0) fout = errno;
    if (fout != 0) {
        ::unlink(tijdelijk.c_str());
        SchrijfFout(naam, fout);
    }
    // The rename itself reaches the disk with the folder.
    if (uitgesteld > 0) {
        if (std::find(teVastleggen.begin(), teVastleggen.end(), map.string()) == teVastleggen.end())
            teVastleggen.push_back(map.string());
    } else {
        LegMapVast(map.string());
    }
    return true;
}

}  // namespace

TMappenLaterVastleggen::TMappenLaterVastleggen() { ++uitgesteld; }

TMappenLaterVastleggen::~TMappenLaterVastleggen() {
    if (--uitgesteld > 0) return;
    std::vector<std::string> mappen;
    mappen.swap(teVastleggen);
    for (const std::string& map : mappen) LegMapVast(map);
}

void SchrijfVeilig(const std::string& naam, std::span<const std::uint8_t> bytes) { Schrijf(naam, bytes, false); }

void SchrijfVeilig(const std::string& naam, std::string_view bytes) {
    Schrijf(naam, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), false);
}

bool SchrijfVeiligNieuw(const std::string& naam, std::string_view bytes) {
    return Schrijf(naam, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), true);
}

}  // namespace tolvane

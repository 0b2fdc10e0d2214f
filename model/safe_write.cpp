#include "model/safe_write.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <random>
#include <cerrno>
#include <cctype>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "model/error.h"
#include "model/process_state.h"

namespace tolvane {

namespace {

[[noreturn]] void SchrijfFout(const std::string& naam, int fout) {
    throw EInOutFout("Kan bestand \"" + naam + "\" niet schrijven: " + Systeemfout(fout));
}

}  // namespace

std::string Systeemfout(int fout) {
    // The errors a user meets with files, in the user's language; others as the system words them.
    switch (fout) {
        case ENOENT: return "het bestand of de map bestaat niet";
        case EISDIR: return "dat is een map, geen bestand";
        case ENOTDIR: return "een deel van het pad is geen map";
        case EACCES:
        case EPERM: return "u hebt daar geen toegang toe";
        case EROFS: return "het bestandssysteem is alleen-lezen";
        case ENOSPC:
        case EDQUOT: return "de schijf is vol";
        case ENAMETOOLONG: return "de naam is te lang";
        case ELOOP: return "te veel symbolische koppelingen na elkaar";
        case EEXIST: return "er staat al een bestand met die naam";
        case EFBIG: return "het bestand wordt groter dan het systeem toestaat";
        case ENOMEM: return std::string(kGeheugenOp);
        default: return std::strerror(fout);
    }
}

namespace {

// Writes all bytes to `fd`, on to the disk, and closes it: 0, or the first error's errno (the
// file is closed either way).
int SchrijfEnSluit(int fd, const void* data, std::size_t grootte) {
    const auto* bytes = static_cast<const char*>(data);
    int fout = 0;
    for (std::size_t klaar = 0; klaar < grootte && fout == 0;) {
        const ssize_t n = ::write(fd, bytes + klaar, grootte - klaar);
        if (n < 0 && errno != EINTR)
            fout = errno;
        else if (n > 0)
            klaar += static_cast<std::size_t>(n);
    }
    if (fout == 0 && ::fsync(fd) != 0) fout = errno;
    if (::close(fd) != 0 && fout == 0) fout = errno;
    return fout;
}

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

// The file a link at `naam` finally points to (`naam` itself when it is no link).
std::string DoelVanKoppeling(const std::string& naam) {
    namespace fs = std::filesystem;
    fs::path pad(naam);
    for (int stap = 0; stap < 40; ++stap) {
        struct stat st{};
        if (::lstat(pad.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return pad.string();
        std::error_code fout;
        const fs::path doel = fs::read_symlink(pad, fout);
        if (fout) SchrijfFout(naam, fout.value());
        pad = doel.is_absolute() ? doel : pad.parent_path() / doel;
    }
    SchrijfFout(naam, ELOOP);
}

// A user's file that stands there and may not be written by the user is refused. A file no one
// may write (no write bit at all) counts as read-only for root too, who could write it anyway.
void WeigerAlleenLezen(const std::string& naam, const std::string& pad) {
    struct stat st{};
    if (::stat(pad.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
    if ((st.st_mode & 0222) == 0 || ::faccessat(AT_FDCWD, pad.c_str(), W_OK, AT_EACCESS) != 0)
        throw EInOutFout("Kan bestand \"" + naam + "\" niet schrijven: het bestand is alleen-lezen of u mag het " +
                         "niet wijzigen");
}

// Writes under a temporary name in the target's folder, flushes it to disk and renames it
// over the target: the previous file stays whole until the new one is complete. With `nieuw`
// an existing target is kept and false returned.
bool Schrijf(const std::string& opgegeven, std::span<const std::uint8_t> bytes, bool nieuw, TDoelNaam keuze) {
    namespace fs = std::filesystem;
    // The user's link stays: the file it points to is the one replaced, in its own folder.
    const std::string naam = keuze == TDoelNaam::Bewaren ? DoelVanKoppeling(opgegeven) : opgegeven;
    if (keuze == TDoelNaam::Bewaren) WeigerAlleenLezen(opgegeven, naam);
    const fs::path doel(naam);
    const fs::path map = doel.has_parent_path() ? doel.parent_path() : fs::path(".");
    std::string tijdelijk;
    const int fd = MaakTijdelijkBestand(naam, tijdelijk);

    // The new file keeps the rights of the file it replaces (not those of a link's target).
    struct stat oud{};
    if (::lstat(naam.c_str(), &oud) == 0 && S_ISREG(oud.st_mode)) ::fchmod(fd, oud.st_mode & 07777);
    int fout = SchrijfEnSluit(fd, bytes.data(), bytes.size());
    if (fout == 0 && nieuw) {
        if (::renameat2(AT_FDCWD, tijdelijk.c_str(), AT_FDCWD, naam.c_str(), RENAME_NOREPLACE) == 0) {
            VergeetTijdelijkBestand(tijdelijk);
            tijdelijk.clear();
        } else if (errno == EEXIST) {
            ::unlink(tijdelijk.c_str());
            VergeetTijdelijkBestand(tijdelijk);
            return false;
        } else if (errno != EINVAL && errno != ENOSYS) {
            fout = errno;
        }
        // A file system without the exclusive rename gets the plain one below.
    }
    if (fout == 0 && !tijdelijk.empty() && ::rename(tijdelijk.c_str(), naam.c_str()) != 0) fout = errno;
    if (fout != 0) ::unlink(tijdelijk.c_str());
    if (!tijdelijk.empty()) VergeetTijdelijkBestand(tijdelijk);
    if (fout != 0) SchrijfFout(opgegeven, fout);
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

void SchrijfVeilig(const std::string& naam, std::span<const std::uint8_t> bytes, TDoelNaam doel) {
    Schrijf(naam, bytes, false, doel);
}

void SchrijfVeilig(const std::string& naam, std::string_view bytes, TDoelNaam doel) {
    Schrijf(naam, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), false, doel);
}

bool SchrijfVeiligNieuw(const std::string& naam, std::string_view bytes) {
    return Schrijf(naam, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), true,
                   TDoelNaam::Vervangen);
}

int MaakTijdelijkBestand(const std::string& doelNaam, std::string& naam) {
    const std::filesystem::path doel(doelNaam);
    const std::filesystem::path map = doel.has_parent_path() ? doel.parent_path() : std::filesystem::path(".");
    // Short enough for any file system whatever the target's name (cut on a character). The mark
    // tells a temporary of ours from a user's hidden file, the process's number a later run
    // whether the writer still lives (VanGestoptProces).
    const std::string bestand = doel.filename().string();
    std::size_t n = std::min<std::size_t>(bestand.size(), 64);
    while (n > 0 && n < bestand.size() && (static_cast<unsigned char>(bestand[n]) & 0xC0) == 0x80) --n;
    const std::string voorvoegsel =
        "." + bestand.substr(0, n) + std::string(kTijdelijkMerk) + std::to_string(::getpid()) + ".";
    static const char kTekens[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local std::mt19937_64 toeval{std::random_device{}() ^ static_cast<std::uint64_t>(::getpid())};
    int fout = EEXIST;
    for (int poging = 0; poging < 100 && fout == EEXIST; ++poging) {
        std::string achter(8, ' ');
        for (char& c : achter) c = kTekens[toeval() % (sizeof kTekens - 1)];
        naam = (map / (voorvoegsel + achter)).string();
        // Known before it is made: a stop the moment after would otherwise leave it behind, on
        // whichever thread the signal lands. The name is this process's own, so removing it
        // before it exists harms nothing.
        KenTijdelijkBestand(naam);
        const int fd = ::open(naam.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) return fd;
        fout = errno;
        VergeetTijdelijkBestand(naam);
    }
    SchrijfFout(doelNaam, fout);
}

std::string SchrijfTijdelijk(const std::string& doelNaam, std::string_view bytes) {
    std::string naam;
    const int fd = MaakTijdelijkBestand(doelNaam, naam);
    const int fout = SchrijfEnSluit(fd, bytes.data(), bytes.size());
    if (fout != 0) {
        ::unlink(naam.c_str());
        VergeetTijdelijkBestand(naam);
        SchrijfFout(doelNaam, fout);
    }
    return naam;
}

void MaakUitvoerMap(const std::string& map) {
    namespace fs = std::filesystem;
    std::error_code fout;
    const fs::file_status status = fs::status(map, fout);
    if (fs::exists(status) && !fs::is_directory(status))
        throw EInOutFout("Uitvoermap \"" + map + "\" kan niet worden gemaakt: er staat een bestand met die naam");
    fs::create_directories(map, fout);
    if (fout == std::errc::not_a_directory)
        throw EInOutFout("Uitvoermap \"" + map + "\" kan niet worden gemaakt: een deel van het pad is een bestand");
    if (fout) throw EInOutFout("Uitvoermap \"" + map + "\" kan niet worden gemaakt: " + Systeemfout(fout.value()));
}

namespace {

// Replaces the file `naam` by a copy of its own (an empty one when it is truncated anyway), so
// that writing it leaves its other names as they were.
void MaakEigenKopie(const std::string& naam, bool leeg, const char* wat) {
    const auto fout = [&](int f) {
        throw EInOutFout("Kan bestand \"" + naam + "\" niet " + wat +
                         ": het heeft meer dan één naam (een harde koppeling) en kan niet apart worden gezet: " +
                         Systeemfout(f));
    };
    std::string tijdelijk;
    const int uit = MaakTijdelijkBestand(naam, tijdelijk);
    int f = 0;
    struct stat st{};
    const int in = ::open(naam.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (in < 0 || ::fstat(in, &st) != 0) f = errno;
    if (f == 0) ::fchmod(uit, st.st_mode & 07777);
    char buf[65536];
    while (f == 0 && !leeg) {
        const ssize_t n = ::read(in, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) f = errno;
        if (n <= 0) break;
        for (ssize_t klaar = 0; f == 0 && klaar < n;) {
            const ssize_t m = ::write(uit, buf + klaar, static_cast<std::size_t>(n - klaar));
            if (m < 0 && errno != EINTR) f = errno;
            if (m > 0) klaar += m;
        }
    }
    if (in >= 0) ::close(in);
    if (f == 0 && ::fsync(uit) != 0) f = errno;
    if (::close(uit) != 0 && f == 0) f = errno;
    if (f == 0 && ::rename(tijdelijk.c_str(), naam.c_str()) != 0) f = errno;
    if (f != 0) ::unlink(tijdelijk.c_str());
    VergeetTijdelijkBestand(tijdelijk);
    if (f != 0) fout(f);
}

}  // namespace

int OpenZonderKoppeling(const std::string& naam, int vlaggen, const char* wat) {
    // Not blocking on a pipe planted at the name; the descriptor blocks again once it is known
    // to be a plain file.
    // Truncated only once it is known to be a file of this name alone.
    const int fd = ::open(naam.c_str(), (vlaggen & ~O_TRUNC) | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    const int fout = errno;
    struct stat st{};
    if (fd < 0) {
        if (fout == ELOOP && ::lstat(naam.c_str(), &st) == 0 && S_ISLNK(st.st_mode))
            throw EInOutFout("Kan bestand \"" + naam + "\" niet " + wat +
                             ": het is een symbolische koppeling, die niet wordt gevolgd");
        throw EInOutFout("Kan bestand \"" + naam + "\" niet " + wat + ": " + Systeemfout(fout));
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw EInOutFout("Kan bestand \"" + naam + "\" niet " + wat + ": het is geen gewoon bestand");
    }
    // A file with another name (a backup made with hard links) would be written under that name
    // too: it gets a copy of its own first, which replaces it at this name only.
    if ((vlaggen & (O_WRONLY | O_RDWR)) && st.st_nlink > 1) {
        ::close(fd);
        MaakEigenKopie(naam, (vlaggen & O_TRUNC) != 0, wat);
        return OpenZonderKoppeling(naam, vlaggen & ~O_CREAT, wat);
    }
    if ((vlaggen & O_TRUNC) && ::ftruncate(fd, 0) != 0) {
        const int f = errno;
        ::close(fd);
        throw EInOutFout("Kan bestand \"" + naam + "\" niet " + wat + ": " + Systeemfout(f));
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

bool VanGestoptProces(std::string_view naam) {
    // ".<name>" kTijdelijkMerk "<process number>.<eight letters or digits>", nothing else: a
    // user's ".aantekeningen~2024" or ".rapport.pdf~77777.backup01" is no temporary of ours.
    const std::size_t merk = naam.rfind(kTijdelijkMerk);
    if (naam.size() < 3 || naam[0] != '.' || merk == std::string_view::npos || merk < 2) return false;
    const std::string_view rest = naam.substr(merk + kTijdelijkMerk.size());
    const std::size_t punt = rest.find('.');
    if (punt == std::string_view::npos) return false;
    const std::string_view nummer = rest.substr(0, punt), toeval = rest.substr(punt + 1);
    if (toeval.size() != 8 ||
        !std::all_of(toeval.begin(), toeval.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }))
        return false;
    if (nummer.empty() || nummer.size() > 9 ||
        !std::all_of(nummer.begin(), nummer.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    const pid_t proces = static_cast<pid_t>(std::stol(std::string(nummer)));
    if (proces <= 0 || proces == ::getpid()) return false;
    // EPERM: the process lives, under another user.
    return ::kill(proces, 0) != 0 && errno == ESRCH;
}

}  // namespace tolvane

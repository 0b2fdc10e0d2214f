#include "tools/door_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "model/error.h"
#include "model/safe_write.h"

namespace tolvane::tool {

namespace fs = std::filesystem;

namespace {

// The name with its folder resolved but not its last component, so that a link there is the
// name itself.
fs::path NaamMetMap(const fs::path& naam) {
    std::error_code fout;
    const fs::path map = fs::weakly_canonical(naam.has_parent_path() ? naam.parent_path() : fs::path("."), fout);
    return (fout ? fs::absolute(naam.has_parent_path() ? naam.parent_path() : fs::path("."), fout) : map) /
           naam.filename();
}

}  // namespace

std::string GeenGewoonBestand(const std::string& invoer) {
    struct stat st{};
    if (::stat(invoer.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return {};
    const char* wat = S_ISDIR(st.st_mode) ? "een map" : S_ISFIFO(st.st_mode) ? "een pijp (fifo)" : "een apparaat of socket";
    return invoer + ": dit invoerbestand is geen gewoon bestand maar " + wat + "; het wordt niet gelezen.";
}

std::string GeenGewoneBestanden(const std::vector<std::string>& invoer) {
    for (const std::string& b : invoer)
        if (std::string fout = GeenGewoonBestand(b); !fout.empty()) return fout;
    return {};
}

bool RaaktInvoer(const std::string& invoer, const std::string& uitvoer) {
    if (NaamMetMap(invoer) == NaamMetMap(uitvoer)) return true;
    // Through links or hard links: the same file on the same device.
    struct stat in{}, uit{};
    return ::stat(invoer.c_str(), &in) == 0 && ::stat(uitvoer.c_str(), &uit) == 0 && in.st_dev == uit.st_dev &&
           in.st_ino == uit.st_ino;
}

std::string InvoerAlsUitvoer(const std::vector<std::string>& invoer, const std::vector<std::string>& uitvoer,
                             std::string_view raad) {
    for (const std::string& in : invoer)
        for (const std::string& uit : uitvoer)
            if (RaaktInvoer(in, uit))
                return in + ": dit invoerbestand zou worden overschreven door \"" + uit + "\", dat deze run schrijft; " +
                       std::string(raad) + ". Er is niets geschreven.";
    return {};
}

TMapSlot::TMapSlot(const std::string& map) {
    fd_ = ::open(map.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) throw EInOutFout("Uitvoermap \"" + map + "\" kan niet worden geopend: " + Systeemfout(errno));
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        const int fout = errno;
        ::close(fd_);
        if (fout == EWOULDBLOCK)
            throw EInOutFout("Uitvoermap \"" + map + "\" is in gebruik door een andere run (van tolvane-reken of tolvane-tool "
                             "signalen); deze run schrijft er niets in");
        throw EInOutFout("Uitvoermap \"" + map + "\" kan niet worden vergrendeld: " + Systeemfout(fout));
    }
}

TMapSlot::~TMapSlot() { ::close(fd_); }

int RuimAchtergelatenOp(const std::string& map) {
    int weg = 0;
    std::error_code fout;
    for (fs::directory_iterator it(map, fout), eind; !fout && it != eind; it.increment(fout)) {
        const std::string naam = it->path().filename().string();
        if (!VanGestoptProces(naam)) continue;
        struct stat st{};
        // Only plain files: a link or folder of that shape is not ours.
        if (::lstat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (::unlink(it->path().c_str()) == 0) ++weg;
    }
    return weg;
}

}  // namespace tolvane::tool

#include "model/paths.h"

#include "model/error.h"

#include <climits>
#include <cstdlib>
#include <dlfcn.h>
#include <string.h>
#include <unistd.h>

namespace tolvane {

std::string ProgrammaMap() {
    std::string pad;
    Dl_info info{};
    // Inside a shared library this names the library itself, else the program.
    if (dladdr(reinterpret_cast<void*>(&ProgrammaMap), &info) && info.dli_fname &&
        std::string_view(info.dli_fname).find(".so") != std::string_view::npos) {
        char buf[PATH_MAX];
        if (realpath(info.dli_fname, buf)) pad = buf;
    }
    if (pad.empty()) {
        char buf[PATH_MAX];
        ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
        if (n > 0) pad.assign(buf, static_cast<std::size_t>(n));
    }
    auto p = pad.rfind('/');
    return p == std::string::npos ? std::string("./") : pad.substr(0, p + 1);
}

std::string ProgrammaBestand(std::string_view relatieveNaam) { return ProgrammaMap() + std::string(relatieveNaam); }

std::string AlleenBestandsnaam(std::string_view naam) {
    auto p = naam.find_last_of("/\\");
    std::string s(p == std::string_view::npos ? naam : naam.substr(p + 1));
    if (s == "." || s == "..") s.clear();
    // A drive prefix such as "C:" is no part of a plain name either.
    auto d = s.find(':');
    if (d != std::string::npos) s = s.substr(d + 1);
    return s;
}

std::string BestandInMap(std::string_view map, std::string_view naamUitDocument) {
    const std::string naam = AlleenBestandsnaam(naamUitDocument);
    if (naam.empty() || naam == "." || naam == "..")
        throw EFout("Ongeldige bestandsnaam: \"" + std::string(naamUitDocument) + "\"");
    std::string pad(map);
    if (!pad.empty() && pad.back() != '/') pad += '/';
    return pad + naam;
}

}  // namespace tolvane

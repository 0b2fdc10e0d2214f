// One call of the library on an input document, as a caller makes it, for the memory test:
//   roep_onder_grens INVOER UITMAP UITVOER [GRENS]
// With GRENS (bytes) the first call runs under that address-space limit, which is then lifted,
// and the library is called once more in the same process: the caller's process survives a
// failed call and its next call has to give the farm's figures. The last call's output document
// goes to UITVOER; a failed call's text to standard error. Exit 0 when the last call succeeded.

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "libraries/drelmo/drelmo.h"

namespace {

bool Roep(const std::string& map, const std::string& invoer, std::string& uit) {
    char* tekst = nullptr;
    std::int32_t resultaat = 0;
    const std::int32_t s = DrelmoGetUitvoerVum(0, map.c_str(), invoer.c_str(), "", "", &tekst, &resultaat);
    uit = tekst ? tekst : "";
    DrelmoVrijgeven(tekst);
    if (s != DRELMO_GOED || resultaat != 0) std::fprintf(stderr, "%d %d: %s\n", s, resultaat, DrelmoLaatsteFout());
    return s == DRELMO_GOED && resultaat == 0;
}

bool ZetGrens(rlim_t grens) {
    rlimit r{};
    if (::getrlimit(RLIMIT_AS, &r) != 0) return false;
    r.rlim_cur = grens;
    return ::setrlimit(RLIMIT_AS, &r) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "Gebruik: roep_onder_grens INVOER UITMAP UITVOER [GRENS]\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    const std::string invoer = s.str();
    std::string uit;
    if (argc == 5) {
        if (!ZetGrens(std::strtoull(argv[4], nullptr, 10))) return 2;
        const bool eerste = Roep(argv[2], invoer, uit);
        std::printf("eerste aanroep: %s\n", eerste ? "goed" : "mislukt");
        if (!ZetGrens(RLIM_INFINITY)) return 2;
    }
    const bool gelukt = Roep(argv[2], invoer, uit);
    std::ofstream(argv[3], std::ios::binary) << uit;
    return gelukt ? 0 : 1;
}

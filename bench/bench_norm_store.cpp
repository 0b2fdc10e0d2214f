// Every library call creates and fills its own norm store before it reads its input, so the
// fill is part of every call. Prints the time of the process's first fill, which reads the
// normen.db beside the program (or the file the first argument names), and the median time of
// creating and filling a store after it, which takes over the first one's fill, and of that
// fill alone.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "norms/norm_store.h"

namespace {

double Mediaan(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    std::size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    using clock = std::chrono::steady_clock;
    std::string pad = argc > 1 ? argv[1] : tolvane::StandaardNormenPad();
    const int rondes = argc > 2 ? std::max(1, std::atoi(argv[2])) : 200;
    try {
        std::vector<double> geheel, vullen;
        std::size_t controle = 0;
        double eerste = 0;
        for (int r = 0; r <= rondes; ++r) {
            auto t0 = clock::now();
            tolvane::TNormen normen(pad);
            auto t1 = clock::now();
            normen.VulNormen();
            auto t2 = clock::now();
            controle += normen.Normen_Voer().LstKv.size();
            if (r == 0) {
                eerste = std::chrono::duration<double, std::milli>(t2 - t0).count();
                continue;
            }
            geheel.push_back(std::chrono::duration<double, std::milli>(t2 - t0).count());
            vullen.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
        }
        std::printf("Normen-database: %s, %d keer gevuld (controle %zu)\n", pad.c_str(), rondes + 1, controle);
        std::printf("Eerste keer aanmaken en vullen: %.3f ms\n", eerste);
        std::printf("Daarna aanmaken en vullen van de normen: mediaan %.3f ms (min %.3f, max %.3f)\n", Mediaan(geheel),
                    *std::min_element(geheel.begin(), geheel.end()), *std::max_element(geheel.begin(), geheel.end()));
        std::printf("Alleen VulNormen: mediaan %.3f ms\n", Mediaan(vullen));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}

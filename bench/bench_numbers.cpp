// Reading and formatting numbers happens for every field of every plan and result;
// this prints how many of each the machine does per second.

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "model/numbers.h"

int main() {
    using clock = std::chrono::steady_clock;
    std::vector<std::string> teksten;
    for (int i = 0; i < 1000; ++i) teksten.push_back(std::to_string(i) + "," + std::to_string(i % 97));
    const int rondes = 1000;
    const double n = 1000.0 * rondes;

    auto t0 = clock::now();
    double som = 0;
    for (int r = 0; r < rondes; ++r)
        for (const auto& t : teksten) som += tolvane::TekstNaarGetal(t);
    double lees = std::chrono::duration<double>(clock::now() - t0).count();
    std::printf("TekstNaarGetal: %.0f per second (checksum %.1f)\n", n / lees, som);

    for (const char* patroon : {"0", "0.0", "0.00"}) {
        auto t1 = clock::now();
        std::size_t lengte = 0;
        for (int r = 0; r < rondes; ++r)
            for (int i = 0; i < 1000; ++i) lengte += tolvane::FormatFloat(patroon, i * 1.37L).size();
        double fmt = std::chrono::duration<double>(clock::now() - t1).count();
        std::printf("FormatFloat %s: %.0f per second (checksum %zu)\n", patroon, n / fmt, lengte);
    }
    return 0;
}

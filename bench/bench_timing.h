#pragma once
// The median time of repeated rounds of some work, the figure every benchmark prints: the
// median keeps one slow round of a busy machine out of it.

#include <algorithm>
#include <chrono>
#include <ratio>
#include <vector>

namespace tolvane::bench {

// The median over `rondes` rounds of `werk`, in the unit `Eenheid` (std::milli, std::micro);
// `voor` runs before each round, outside the time.
template <class Eenheid, class Werk, class Voor>
double MediaanTijd(int rondes, Werk&& werk, Voor&& voor) {
    using klok = std::chrono::steady_clock;
    std::vector<double> tijden;
    for (int r = 0; r < rondes; ++r) {
        voor();
        const auto t0 = klok::now();
        werk();
        tijden.push_back(std::chrono::duration<double, Eenheid>(klok::now() - t0).count());
    }
    std::sort(tijden.begin(), tijden.end());
    return tijden[tijden.size() / 2];
}

template <class Eenheid, class Werk>
double MediaanTijd(int rondes, Werk&& werk) {
    return MediaanTijd<Eenheid>(rondes, werk, [] {});
}

}  // namespace tolvane::bench

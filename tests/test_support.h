#pragma once
// Small helpers shared by the test programs.

#include <chrono>
#include <functional>
#include <string>

#include "model/error.h"
#include "model/process_state.h"

namespace tolvane::test {

// The message of the system's failure that `werk` raises, or "(geen fout)" when it raises none.
inline std::string Fout(const std::function<void()>& werk) {
    try {
        werk();
    } catch (const EFout& e) {
        return e.what();
    }
    return "(geen fout)";
}

// The process clock fixed at 7 March 2026 09:05:03 while it lives: a run stamps its date and
// time into the output, so two runs compare equal only on a fixed clock.
struct VasteKlok {
    VasteKlok() {
        using namespace std::chrono;
        ZetKlok([] { return local_days{year{2026} / March / 7} + hours{9} + minutes{5} + seconds{3}; });
    }
    ~VasteKlok() { ZetKlok({}); }
    VasteKlok(const VasteKlok&) = delete;
    VasteKlok& operator=(const VasteKlok&) = delete;
};

}  // namespace tolvane::test

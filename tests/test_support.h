#pragma once
// Small helpers shared by the test programs.

#include <functional>
#include <string>

#include "model/error.h"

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

}  // namespace tolvane::test

#pragma once
// The norm store filled from the shipped normen.db beside the test program: one store that the
// tests of a program share read-only, and stores of their own for tests that change the
// regional values of a store.

#include <memory>

#include "norms/norm_store.h"

namespace tolvane::test {

inline std::unique_ptr<TNormen> NieuweGeleverdeNormen() {
    auto n = std::make_unique<TNormen>();
    n->VulNormen();
    return n;
}

// Filled at first use.
inline const TNormen& GeleverdeNormen() {
    static const std::unique_ptr<TNormen> normen = NieuweGeleverdeNormen();
    return *normen;
}

}  // namespace tolvane::test

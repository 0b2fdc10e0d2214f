#pragma once
// The norm store filled once from the shipped normen.db beside the test program, shared by the
// tests of the calculation input.

#include <memory>

#include "norms/norm_store.h"

namespace tolvane::test {

inline const TNormen& GeleverdeNormen() {
    static const std::unique_ptr<TNormen> normen = [] {
        auto n = std::make_unique<TNormen>();
        n->VulNormen();
        return n;
    }();
    return *normen;
}

}  // namespace tolvane::test

// The output document's own element tree when memory runs out: an allocation that fails leaves
// the tree as it was, so a caller that keeps the tree (a library between calls) can use it
// again, and once memory is back it prints what a tree that never failed prints.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "xml/output_tree.h"

namespace {

// Allocations of at least this many bytes fail while it is set: the tree's blocks (64 KB) and
// long texts, not the test's own small strings.
std::atomic<std::size_t> gFaalVanaf{~std::size_t{0}};

struct TGeenGrootGeheugen {
    TGeenGrootGeheugen() { gFaalVanaf = 32 * 1024; }
    ~TGeenGrootGeheugen() { gFaalVanaf = ~std::size_t{0}; }
};

}  // namespace

// The replacement pair is malloc's: the compiler, seeing only the standard operators' names,
// takes free() here for a mismatch.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t n) {
    if (n >= gFaalVanaf.load(std::memory_order_relaxed)) throw std::bad_alloc();
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
// The tree's blocks are arrays: the address checker's runtime replaces the array forms itself,
// so they do not reach the single form above as the standard library's do.
void* operator new[](std::size_t n) { return ::operator new(n); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

namespace {

using tolvane::xml::LichteBoom;
using tolvane::xml::LichteKnoop;

// The i-th child's text: short ones fill the blocks, every 40th is longer than a block's
// quarter, which takes memory of its own.
std::string KindTekst(int i) {
    if (i % 40 == 39) return std::string(20000, static_cast<char>('a' + i % 26));
    return "perceel " + std::to_string(i * 37 % 1000) + ",5";
}

// Children from..to-1 under the root, as the writers add them.
void VoegKinderenToe(LichteBoom& boom, int van, int tot) {
    for (int i = van; i < tot; ++i) boom.VoegToe(boom.Wortel(), i % 2 ? "Perceel" : "Opbrengst", KindTekst(i), true);
}

std::string BoomTekst(int kinderen) {
    LichteBoom boom;
    boom.MaakWortel("Bedrijf");
    VoegKinderenToe(boom, 0, kinderen);
    return std::string(boom.Schrijf(1));
}

TEST(LichteBoomZonderGeheugen, NaEenMislukteToewijzingBlijftDeBoomBruikbaar) {
    constexpr int kKinderen = 6000;
    const std::string verwacht = BoomTekst(kKinderen);
    LichteBoom boom;
    boom.MaakWortel("Bedrijf");
    VoegKinderenToe(boom, 0, 100);
    int gedaan = 100;
    {
        const TGeenGrootGeheugen geenGeheugen;
        // Until the block in use is full, then every next try fails cleanly, again and again.
        try {
            for (; gedaan < kKinderen; ++gedaan) VoegKinderenToe(boom, gedaan, gedaan + 1);
        } catch (const std::bad_alloc&) {
        }
        ASSERT_LT(gedaan, 1000) << "geen toewijzing is mislukt";
        for (int poging = 0; poging < 3; ++poging)
            EXPECT_THROW(VoegKinderenToe(boom, gedaan, gedaan + 1), std::bad_alloc);
    }
    // Memory is back: the same tree goes on where it failed.
    VoegKinderenToe(boom, gedaan, kKinderen);
    EXPECT_TRUE(boom.Schrijf(1) == verwacht);

    // And as a tree that is filled anew, a call later: first short of memory, then not.
    boom.MaakWortel("Bedrijf");
    {
        const TGeenGrootGeheugen geenGeheugen;
        EXPECT_THROW(VoegKinderenToe(boom, 0, kKinderen + 2000), std::bad_alloc);
    }
    boom.MaakWortel("Bedrijf");
    VoegKinderenToe(boom, 0, kKinderen);
    EXPECT_TRUE(boom.Schrijf(1) == verwacht);
}

TEST(LichteBoomZonderGeheugen, EenMisluktAfdrukkenLaatDeBoomHeel) {
    const std::string verwacht = BoomTekst(300);
    LichteBoom boom;
    boom.MaakWortel("Bedrijf");
    VoegKinderenToe(boom, 0, 300);
    {
        const TGeenGrootGeheugen geenGeheugen;
        EXPECT_THROW(boom.Schrijf(1), std::bad_alloc);
    }
    EXPECT_TRUE(boom.Schrijf(1) == verwacht);
}

}  // namespace

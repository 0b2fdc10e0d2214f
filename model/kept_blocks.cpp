/*
 * Serves blocks of one size from a mutex-guarded stack of at most four freed ones, the last freed
 * going out first, and leaves other sizes, an empty stack and a full one to the global operator
 * new and delete.
 */
#include "model/kept_blocks.h"

#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define TOLVANE_VERGIFTIG(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define TOLVANE_ONTGIFTIG(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define TOLVANE_VERGIFTIG(p, n) ((void)(p), (void)(n))
#define TOLVANE_ONTGIFTIG(p, n) ((void)(p), (void)(n))
#endif

namespace tolvane {

void* TBewaardeBlokken::Neem(std::size_t n) {
    if (n == grootte_) {
        std::lock_guard<std::mutex> slot(slot_);
        if (aantal_ > 0) {
            void* p = blokken_[--aantal_];
            TOLVANE_ONTGIFTIG(p, n);
            return p;
        }
    }
    // The lock is already released here, so a slow allocation holds up no other thread.
    return ::operator new(n);
}

void TBewaardeBlokken::Geef(void* p, std::size_t n) noexcept {
    if (!p) return;
    if (n == grootte_) {
        std::lock_guard<std::mutex> slot(slot_);
        if (aantal_ < kMaximum) {
            // A kept block is out of bounds for the address checker until it is taken again.
            TOLVANE_VERGIFTIG(p, n);
            blokken_[aantal_++] = p;
            return;
        }
    }
    ::operator delete(p);
}

}  // namespace tolvane

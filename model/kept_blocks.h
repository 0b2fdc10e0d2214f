#pragma once
// A few freed blocks of one large record type, kept for the next object of that type. The
// screen input, the calculation input and the calculation output take about half a megabyte
// each: the C library handed such a block back to the system when it was freed and every new
// object faulted its pages in again, once per plan read and per calculation.

#include <cstddef>
#include <mutex>

namespace tolvane {

class TBewaardeBlokken {
public:
    explicit constexpr TBewaardeBlokken(std::size_t grootte) : grootte_(grootte) {}

    // A block of n bytes: a kept one when n is the size this keeps, else a new one.
    void* Neem(std::size_t n);
    // Keeps the block when it has the size and there is room; frees it otherwise.
    void Geef(void* p, std::size_t n) noexcept;

private:
    static constexpr int kMaximum = 4;  // a batch of plans freed at once keeps no more
    const std::size_t grootte_;
    std::mutex slot_;
    void* blokken_[kMaximum]{};
    int aantal_ = 0;
};

}  // namespace tolvane

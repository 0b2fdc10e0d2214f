#pragma once
// Array with the declared bounds of the data model (1..22, 0..4, ...). Every index is
// checked: an index outside the bounds raises EFout instead of touching other memory.

#include <cstddef>
#include <string>

namespace tolvane {

[[noreturn]] void GooiIndexFout(long long index, long long lo, long long hi);

template <typename T, int Lo, int Hi>
struct Arr {
    static_assert(Hi >= Lo, "empty array");
    static constexpr int Laag = Lo;
    static constexpr int Hoog = Hi;
    static constexpr std::size_t Aantal = static_cast<std::size_t>(Hi - Lo + 1);

    T v[Aantal]{};

    T& operator[](long long i) {
        if (i < Lo || i > Hi) GooiIndexFout(i, Lo, Hi);
        return v[i - Lo];
    }
    const T& operator[](long long i) const {
        if (i < Lo || i > Hi) GooiIndexFout(i, Lo, Hi);
        return v[i - Lo];
    }
    static constexpr bool InBereik(long long i) { return i >= Lo && i <= Hi; }
    static constexpr std::size_t size() { return Aantal; }

    T* begin() { return v; }
    T* end() { return v + Aantal; }
    const T* begin() const { return v; }
    const T* end() const { return v + Aantal; }
    T* data() { return v; }
    const T* data() const { return v; }

    void Vul(const T& waarde) {
        for (auto& x : v) x = waarde;
    }

    bool operator==(const Arr&) const = default;
};

}  // namespace tolvane

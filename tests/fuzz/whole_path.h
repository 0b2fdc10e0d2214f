#pragma once
// The whole path of one document's text without files (whole_path.cpp), and the fuzzer's entry.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tolvane::fuzz {

struct TUitkomst {
    std::size_t Gelezen = 0;   // plans read
    std::size_t Compleet = 0;  // farm-years (a navigator document: its pair) calculated completely
    bool Oneindig = false;     // a complete run wrote a number that is not finite
};
TUitkomst HeelPad(std::string_view tekst);

}  // namespace tolvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

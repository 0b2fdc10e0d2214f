#pragma once
// The tagged values of the native input file: integers in the smallest of three widths,
// numbers as 80-bit extended values, Booleans as a tag, texts as fixed blocks of a length
// byte, the characters in Windows-1252 and zero filler, and raw blocks without a tag.
// All multi-byte numbers are little-endian. The 80-bit values are built and taken apart
// bit by bit, so nothing depends on the layout of long double on this machine.

#include <array>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/error.h"

namespace tolvane {

enum : std::uint8_t {
    tag_int8 = 0x02,
    tag_int16 = 0x03,
    tag_int32 = 0x04,
    tag_extended = 0x05,
    tag_false = 0x08,
    tag_true = 0x09,
    tag_int64 = 0x13,
    tag_double = 0x15,
};

// A file whose bytes cannot be what the writer produced (a text length beyond its block,
// a number beyond the range of its field). The message names what and at which byte.
// Text: "Beschadigd bestand: <reason> bij <field> (byte <position>)".
class EBeschadigdBestand : public EFout {
public:
    EBeschadigdBestand(std::string reden, std::uint64_t positie, std::string veld = {});
    // The same failure, naming the field the value was meant for.
    EBeschadigdBestand MetVeld(std::string veld) const { return EBeschadigdBestand(reden, positie, std::move(veld)); }
    std::string reden;
    std::uint64_t positie;
};

// --- 80-bit extended values -------------------------------------------------------------
using TExtended80 = std::array<std::uint8_t, 10>;

// Exact: every single and every 64-bit integer has an 80-bit value of the same worth.
TExtended80 Extended80UitSingle(float waarde);
TExtended80 Extended80UitGeheel(std::int64_t waarde);
// Rounded to the nearest single (ties to even); false when the value lies beyond the range
// of a single or the bytes are no valid number. Infinities and NaNs carry over.
bool Extended80NaarSingle(const TExtended80& bytes, float& uit);
// Rounded to the nearest integer (ties to even); false beyond the 64-bit range, for an
// infinity, a NaN or bytes that are no valid number.
bool Extended80NaarGeheel(const TExtended80& bytes, std::int64_t& uit);

// --- raw little-endian fields of memory images ------------------------------------------
void ZetGeheelLE(std::uint8_t* p, std::int32_t waarde);
void ZetSingleLE(std::uint8_t* p, float waarde);
std::int32_t GeheelLE(const std::uint8_t* p);
float SingleLE(const std::uint8_t* p);

// --- text blocks ------------------------------------------------------------------------
// The block of a text of at most n characters: n + 1 bytes.
void ZetTekstBlok(std::uint8_t* blok, std::string_view utf8, std::size_t n);
// The text of a block; `positie` (the block's first byte in the file) only names the place
// in the message when the length byte exceeds n.
std::string TekstUitBlok(const std::uint8_t* blok, std::size_t n, std::uint64_t positie);

// A table of text blocks of n characters, `kolommen` by `rijen`, stored column by column
// (all rows of column 1, then all rows of column 2, ...). Indices count from 1.
class TTekstTabel {
public:
    TTekstTabel(int kolommen, int rijen, std::size_t n);
    // A table in bytes it does not own, of at least Grootte bytes, all 0: one written straight
    // into a file's contents.
    TTekstTabel(int kolommen, int rijen, std::size_t n, std::span<std::uint8_t> plek);
    static std::size_t Grootte(int kolommen, int rijen, std::size_t n);
    void Zet(int kolom, int rij, std::string_view utf8);
    std::string Haal(int kolom, int rij) const;
    // A table of its own only.
    std::vector<std::uint8_t>& Bytes() { return bytes_; }
    std::uint64_t begin = 0;  // position of the table in the file, for messages

private:
    std::size_t Plek(int kolom, int rij) const;
    std::uint8_t* Data() { return buiten_ ? buiten_ : bytes_.data(); }
    const std::uint8_t* Data() const { return buiten_ ? buiten_ : bytes_.data(); }
    int kolommen_, rijen_;
    std::size_t n_;
    std::vector<std::uint8_t> bytes_;
    std::uint8_t* buiten_ = nullptr;
};

// --- writer -----------------------------------------------------------------------------
class TWaardeSchrijver {
public:
    explicit TWaardeSchrijver(std::vector<std::uint8_t>& uit) : uit_(uit) {}
    void Geheel(std::int32_t waarde);
    void Getal(float waarde);
    void GetalGeheel(std::int64_t waarde);  // an integer field written as a number, exactly
    void Boolean(bool waarde);
    // The first n characters in Windows-1252 (characters it cannot hold become "?").
    void Tekst(std::string_view utf8, std::size_t n);
    void Blok(std::span<const std::uint8_t> bytes);
    // n bytes of 0 added, to be filled in place before anything else is written.
    std::span<std::uint8_t> NieuwBlok(std::size_t n);
    std::uint64_t Positie() const { return uit_.size(); }

private:
    std::vector<std::uint8_t>& uit_;
};

// --- reader -----------------------------------------------------------------------------
// Raises EBeschadigdBestand for a tag that does not fit the kind asked for ("waarde van een
// verkeerde soort (Invalid property value)", at the tag's byte), when the data ends early ("het bestand houdt op", at the byte where it
// ended), for a number that is a NaN or an infinity ("geen eindig getal") and for values that
// cannot fit their field.
class TWaardeLezer {
public:
    explicit TWaardeLezer(std::istream& in) : in_(in) {}
    std::int32_t Geheel();
    // A finite number: tag 0x05 (80-bit), 0x15 (64-bit double) or any integer tag.
    float Getal();
    // A number rounded to the nearest whole number (ties to even) that must fit 32 bits.
    std::int32_t GetalGeheel();
    bool Boolean();
    std::string Tekst(std::size_t n);
    void Blok(std::span<std::uint8_t> bytes);
    std::uint64_t Positie() const { return positie_; }

private:
    void Lees(void* doel, std::size_t n);
    std::uint8_t Tag();
    // Reads the tag and payload of a number; returns the position of its tag.
    std::uint64_t GetalBytes(std::uint8_t& tag, std::uint8_t* payload);
    std::istream& in_;
    std::uint64_t positie_ = 0;
};

}  // namespace tolvane

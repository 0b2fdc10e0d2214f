#pragma once
// Texts are UTF-8 inside the system. Files that the original wrote in the system's
// single-byte code page use Windows-1252 here.

#include <cstddef>
#include <string>
#include <string_view>

namespace tolvane {

std::u32string NaarCodepunten(std::string_view utf8);  // invalid bytes become U+FFFD
std::string NaarUtf8(std::u32string_view codepunten);
std::size_t AantalTekens(std::string_view utf8);

// At most maxTekens characters of the text in Windows-1252; characters it cannot hold become "?".
std::string Utf8NaarCp1252(std::string_view utf8, std::size_t maxTekens = std::string::npos);
std::string Cp1252NaarUtf8(std::string_view cp1252);

// Two meanings of case, chosen per caller by what it compares.
//
// Latin-1: upper and lower case of ASCII and Latin-1 letters in UTF-8 text ("É" and "é" are one);
// other characters stay as they are. For texts of the user and names with accents.
std::string HoofdLetters(std::string_view utf8);
std::string KleineLetters(std::string_view utf8);
bool GelijkZonderHoofdletters(std::string_view a, std::string_view b);

// ASCII: only 'A'..'Z' become 'a'..'z'; every other byte stays as it is, whatever code page or
// invalid UTF-8 the text holds. For the system's own names and codes: options, keys, URLs,
// element, table and control names, file names and extensions as the file system gives them.
// The two comparisons are inline, so the call-by-name layer, which links nothing of the
// system, compares class and method names with them too.
constexpr char KleineAsciiLetter(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
constexpr bool GelijkZonderAsciiHoofdletters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (KleineAsciiLetter(a[i]) != KleineAsciiLetter(b[i])) return false;
    return true;
}
std::string KleineLettersAscii(std::string_view tekst);
// A hash that agrees with GelijkZonderAsciiHoofdletters (FNV-1a over the lower-cased bytes).
std::size_t HashZonderAsciiHoofdletters(std::string_view tekst);

// Removes every character up to and including the blank at both ends.
std::string Trim(std::string_view tekst);

}  // namespace tolvane

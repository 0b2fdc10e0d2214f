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

// Upper and lower case of ASCII and Latin-1 letters; other characters stay as they are.
std::string HoofdLetters(std::string_view utf8);
std::string KleineLetters(std::string_view utf8);
bool GelijkZonderHoofdletters(std::string_view a, std::string_view b);

// Removes every character up to and including the blank at both ends.
std::string Trim(std::string_view tekst);

}  // namespace tolvane

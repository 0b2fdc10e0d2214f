#pragma once
// Our own small reader and writer of profile (ini) files: "[section]" lines and "key=value"
// lines. Section and key names compare without regard to ASCII case; the first section of a
// name counts. A value is the text after the first "=", without the blanks around it, byte for
// byte (no transcoding). Writing changes only the line of that key (or adds it at the end of
// its section, or adds the section at the end); every other byte of the file stays as it was,
// and the file is replaced whole through a temporary file. Each call opens the file by path:
// nothing is cached.

#include <optional>
#include <string>
#include <string_view>

namespace tolvane {

// The value of a key, or nothing when the file, the section or the key is missing.
std::optional<std::string> IniLees(const std::string& pad, std::string_view sectie, std::string_view sleutel);
std::string IniLeesTekst(const std::string& pad, std::string_view sectie, std::string_view sleutel,
                         std::string_view standaard);
// A whole decimal integer with an optional sign; anything else gives the default.
int IniLeesGetal(const std::string& pad, std::string_view sectie, std::string_view sleutel, int standaard);
// Read as an integer: any value other than 0 is true.
bool IniLeesVlag(const std::string& pad, std::string_view sectie, std::string_view sleutel, bool standaard);

// Raises EInOutFout when the file cannot be written.
void IniSchrijfTekst(const std::string& pad, std::string_view sectie, std::string_view sleutel,
                     std::string_view waarde);
void IniSchrijfGetal(const std::string& pad, std::string_view sectie, std::string_view sleutel, int waarde);
void IniSchrijfVlag(const std::string& pad, std::string_view sectie, std::string_view sleutel, bool waarde);

// The same rules on a file's text, for the writers and the tests.
std::optional<std::string> IniZoekIn(std::string_view tekst, std::string_view sectie, std::string_view sleutel);
std::string IniZetIn(std::string_view tekst, std::string_view sectie, std::string_view sleutel,
                     std::string_view waarde);

}  // namespace tolvane

#pragma once
// What the three test programs share without a window: which library class a program drives,
// its window's controls as a table, and one calculation call through the call-by-name layer
// (libraries/call_by_name.h) with the output document written beside the input. Nothing of the
// calculation is linked here: the library is found by its class name, as an outside caller
// finds it.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "libraries/call_by_name.h"

namespace tolvane::testprog {

// What a control of a window shows or does.
enum class TRol { tekst, versie, pad, uitvoer, foutcode, tijd, kies, reken };

// One control: name, role, slot (0 input, 1 and 2 the history documents), place and caption.
struct TControl {
    std::string_view Naam;
    TRol Rol;
    int Slot;
    int X, Y, Breedte, Hoogte;
    std::string_view Tekst;
};

struct TProgramma {
    std::string_view Naam;      // the program file: "quillet"
    std::string_view Klasse;    // the class by name: "Drelmo.VumData"
    std::string_view Dll;       // the library as its captions name it: "Drelmo.dll"
    std::string_view Methode;   // the calculation method: "GetUitvoerVum"
    bool Historie;              // two history documents go with the input
    bool LeesBijKeuze;          // texts are read when a file is chosen, not at every calculation
    std::string_view FoutKop;   // put before the message of a failed calculation
    int Breedte, Hoogte;        // the window's client area
    std::span<const TControl> Controls;
};

const TProgramma& Quillet();
const TProgramma& Ravensk();
const TProgramma& Ostrun();

// The output document's name: the file name's ".xml" (any letter case) replaced by "_out.xml",
// or "_out.xml" appended when the name does not end in ".xml". Raises when that would name the
// input itself.
// With `map` the document lies in that folder instead of beside the input.
std::string UitvoerNaam(const std::string& invoer, const std::string& map = "");
// The folder of a file, ending in "/": the library writes its own files (PDF, dumps) there.
std::string MapVan(const std::string& bestand);
// The whole file as it lies on disk; raises naming the file.
std::string LeesBestand(const std::string& pad);
// The same for history document `nr` (1 or 2): an empty file is no document, refused by name as
// the main job refuses it ("Historie1 - <pad>: ..."); handed over it would read as no history.
std::string LeesHistorieBestand(int nr, const std::string& pad);
// Raises when the text is not one well-formed XML document, then writes it byte for byte
// through a temporary file in the same folder that takes the name once it is whole.
void SchrijfDocument(const std::string& pad, const std::string& tekst);
// Seconds with two decimals and the user's decimal separator ("1,23" under nl_NL).
std::string Seconden(double seconden);

// The outcome of one calculation call.
struct TAanroepUitkomst {
    std::int32_t Foutcode = 0;
    double Seconden = 0;
    std::string Uitvoer;  // the output document's text; empty when the library gave none
};

// One object of the program's class for the life of the window (or the run), serving every call.
class TBibliotheekAanroep {
public:
    explicit TBibliotheekAanroep(const TProgramma& programma) : programma_(programma) {}

    // Creates the object; raises "Kan <dll> niet laden" with the reason on the next line.
    void Maak();
    bool Gemaakt() const { return static_cast<bool>(object_); }
    // "GetVersieDll"; raises "Kan Versienummer niet uitlezen" with the reason.
    std::string Versie();
    // One calculation of the input at `invoerPad` with the texts of its slots (history slots only
    // where the program has them); raises with the library's text when the call fails.
    // The library writes its own files (PDF, dumps) in `uitMap`, else beside the input.
    TAanroepUitkomst Bereken(const std::string& invoerPad, const std::array<std::string, 3>& teksten,
                             const std::string& uitMap = "");

private:
    const TProgramma& programma_;
    aanroep::TObject object_;
    std::string reden_;  // why Maak failed, told again at a call without an object
};

}  // namespace tolvane::testprog

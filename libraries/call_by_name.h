#pragma once
// Creating a class of a calculation library by its name and calling its methods by name, as
// late-bound callers of the libraries do: Maak("Drelmo.VumData") finds the class's
// registration, loads its library and returns an object; Roep(object, "GetUitvoerVUM",
// arguments) calls a method (any letter case) with typed arguments and gives a status, the
// result and an error text. By-reference arguments come back in the caller's vector.
//
// A class is registered by a small file <class>.klasse in the registration folder: a line
// "bibliotheek=<file>", a relative file taken from the registration's own folder. The folder is
// the setting TOLVANE_KLASSEN (an environment variable) when set, else
// <folder of this layer>/../share/tolvane/klassen, where the install puts it: the folder of the
// installed libtolvane_aanroep.so, or of the program that links the layer in (the build's own
// programs). A loaded library stays loaded for the life of the process.
//
// C++17 or later (std::variant, std::string_view): with pkg-config tolvane-aanroep for the
// flags, e.g. c++ -std=c++17 roep.cpp $(pkg-config --cflags --libs tolvane-aanroep).

#if defined(__cplusplus) && __cplusplus < 201703L
#error "call_by_name.h needs C++17 or later (-std=c++17)"
#endif

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tolvane::aanroep {

inline constexpr const char* KlassenInstelling = "TOLVANE_KLASSEN";

using TWaarde = std::variant<std::monostate, std::int32_t, std::string>;

struct TUitslag {
    std::int32_t Status = 0;  // tolvane_goed, tolvane_fout, ... (libraries/dispatch.h)
    TWaarde Resultaat;
    std::string Fout;
};

struct TBibliotheek;

class TObject {
public:
    TObject() = default;
    TObject(std::shared_ptr<const TBibliotheek> bibliotheek, void* object);
    ~TObject();
    TObject(TObject&&) noexcept;
    TObject& operator=(TObject&&) noexcept;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;

    explicit operator bool() const { return object_ != nullptr; }
    const TBibliotheek& Bibliotheek() const { return *bibliotheek_; }
    void* Ruw() const { return object_; }

private:
    std::shared_ptr<const TBibliotheek> bibliotheek_;
    void* object_ = nullptr;
};

// The registration folder in force (see above).
std::string KlassenMap();
// The library file a class is registered with; raises std::runtime_error
// "Klasse niet geregistreerd: <class>" or naming the registration file that is wrong.
std::string GeregistreerdeBibliotheek(std::string_view klasse);

// Raises std::runtime_error when the class is not registered, its library cannot be loaded or
// does not hold the class.
TObject Maak(std::string_view klasse);

// Never raises for what the library reports: a failure is a status with its text.
TUitslag Roep(TObject& object, std::string_view methode, std::vector<TWaarde>& argumenten);

}  // namespace tolvane::aanroep

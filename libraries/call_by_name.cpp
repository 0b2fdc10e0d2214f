/*
 * Turns a class name into a live object of a dynamically loaded library and carries calls to it by
 * method name. Maak looks up the class's registration file, takes the library path from it, loads
 * that library or reuses the loaded one, and wraps the new object in a TObject. Roep then
 * translates the caller's variants into the plain C values of the entry, calls, and copies the
 * answers back. The table of loaded libraries is the one state shared between callers, and a mutex
 * guards it.
 */
#include "libraries/call_by_name.h"

#include <dlfcn.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <stdexcept>
#include <unistd.h>

#include "libraries/dispatch.h"
#include "libraries/dispatch_support.h"

namespace tolvane::aanroep {

// One loaded library with its four entry functions. Laad shares it out only when all four were
// found, so users call them without a null check.
struct TBibliotheek {
    std::string Pad;
    void* Handle = nullptr;
    TolvaneMaakFunctie Maak = nullptr;
    TolvaneRoepFunctie Roep = nullptr;
    TolvaneVrijObjectFunctie VrijObject = nullptr;
    TolvaneVrijTekstFunctie VrijTekst = nullptr;
};

namespace {

// The folder of what holds this code: the installed shared layer, else the program that links
// it in.
std::string EigenMap() {
    Dl_info info{};
    std::string pad;
    // For code linked into a program, dladdr names the program, possibly by a relative path; only
    // a name containing ".so" is taken here, and the rest goes to /proc/self/exe.
    if (dladdr(reinterpret_cast<void*>(&EigenMap), &info) && info.dli_fname &&
        std::string_view(info.dli_fname).find(".so") != std::string_view::npos) {
        char buf[PATH_MAX];
        if (realpath(info.dli_fname, buf)) pad = buf;
    }
    if (pad.empty()) {
        char buf[PATH_MAX];
        const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
        // readlink writes no terminating zero, so the length it returned bounds the text.
        if (n > 0) pad.assign(buf, static_cast<std::size_t>(n));
    }
    const auto p = pad.rfind('/');
    return p == std::string::npos ? std::string(".") : pad.substr(0, p);
}

std::string Bijgesneden(std::string s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    const auto e = s.find_last_not_of(" \t\r\n");
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// Loaded libraries by file, kept for the life of the process: objects and texts of a library
// may outlive any one caller's handle.
std::shared_ptr<const TBibliotheek> Laad(const std::string& pad) {
    static std::mutex slot;
    static auto* geladen = new std::map<std::string, std::shared_ptr<const TBibliotheek>>;
    // Held during loading as well, so two threads asking for the same file cannot both load it.
    const std::lock_guard<std::mutex> lock(slot);
    if (auto it = geladen->find(pad); it != geladen->end()) return it->second;
    auto b = std::make_shared<TBibliotheek>();
    b->Pad = pad;
    // RTLD_NOW makes an unresolved symbol fail here instead of halfway through a call. RTLD_LOCAL
    // keeps libraries apart that export the same entry names.
    b->Handle = dlopen(pad.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!b->Handle) {
        const char* e = dlerror();
        throw std::runtime_error("Bibliotheek kan niet geladen worden: " + pad + ": " + (e ? e : ""));
    }
    b->Maak = reinterpret_cast<TolvaneMaakFunctie>(dlsym(b->Handle, TOLVANE_MAAK_NAAM));
    b->Roep = reinterpret_cast<TolvaneRoepFunctie>(dlsym(b->Handle, TOLVANE_ROEP_NAAM));
    b->VrijObject = reinterpret_cast<TolvaneVrijObjectFunctie>(dlsym(b->Handle, TOLVANE_VRIJ_OBJECT_NAAM));
    b->VrijTekst = reinterpret_cast<TolvaneVrijTekstFunctie>(dlsym(b->Handle, TOLVANE_VRIJ_TEKST_NAAM));
    if (!b->Maak || !b->Roep || !b->VrijObject || !b->VrijTekst)
        throw std::runtime_error("Bibliotheek zonder aanroep op naam: " + pad);
    (*geladen)[pad] = b;
    return b;
}

// The name becomes part of a file name, so path separators and a leading dot are refused:
// "Drelmo.VumData" passes, "../x" does not. The cast keeps UTF-8 bytes of 0x80 and up from
// counting as negative, thus as control characters.
bool GeldigeKlassenaam(std::string_view klasse) {
    if (klasse.empty() || klasse.front() == '.') return false;
    for (char c : klasse)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20) return false;
    return true;
}

}  // namespace

TObject::TObject(std::shared_ptr<const TBibliotheek> bibliotheek, void* object)
    : bibliotheek_(std::move(bibliotheek)), object_(object) {}
TObject::~TObject() {
    if (object_) bibliotheek_->VrijObject(object_);
}
// The source gives up its pointer, so the object is freed once.
TObject::TObject(TObject&& o) noexcept : bibliotheek_(std::move(o.bibliotheek_)), object_(o.object_) {
    o.object_ = nullptr;
}
TObject& TObject::operator=(TObject&& o) noexcept {
    if (this != &o) {
        // The old object must go back through its own library's function, hence before
        // bibliotheek_ is replaced.
        if (object_) bibliotheek_->VrijObject(object_);
        bibliotheek_ = std::move(o.bibliotheek_);
        object_ = o.object_;
        o.object_ = nullptr;
    }
    return *this;
}

std::string KlassenMap() {
    if (const char* m = std::getenv(KlassenInstelling); m && *m) return m;
    return EigenMap() + "/../share/tolvane/klassen";
}

std::string GeregistreerdeBibliotheek(std::string_view klasse) {
    if (!GeldigeKlassenaam(klasse)) throw std::runtime_error("Ongeldige klassenaam: \"" + std::string(klasse) + "\"");
    const std::string map = KlassenMap();
    // Class names are found in any letter case: late-bound callers spell them as they please.
    std::string bestand = map + "/" + std::string(klasse) + ".klasse";
    // With the error code, a folder that cannot be opened gives an empty listing; the name as
    // spelled is then tried and the error below reports its path.
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(map, ec)) {
        const std::string naam = e.path().filename().string();
        if (GelijkZonderAsciiHoofdletters(naam, std::string(klasse) + ".klasse")) {
            bestand = e.path().string();
            break;
        }
    }
    std::ifstream in(bestand);
    if (!in) throw std::runtime_error("Klasse niet geregistreerd: " + std::string(klasse) + " (geen " + bestand + ")");
    std::string regel;
    while (std::getline(in, regel)) {
        regel = Bijgesneden(regel);
        if (regel.rfind("bibliotheek=", 0) != 0) continue;
        // "bibliotheek=" is 12 characters long. In folder /k, "bibliotheek= ../lib/a.so" gives
        // "../lib/a.so" and returns "/k/../lib/a.so"; an empty value ends the search and raises
        // the error below.
        std::string pad = Bijgesneden(regel.substr(12));
        if (pad.empty()) break;
        return pad.front() == '/' ? pad : map + "/" + pad;
    }
    throw std::runtime_error("Registratie zonder bibliotheek: " + bestand);
}

TObject Maak(std::string_view klasse) {
    auto b = Laad(GeregistreerdeBibliotheek(klasse));
    void* object = b->Maak(std::string(klasse).c_str());
    if (!object) throw std::runtime_error("Klasse " + std::string(klasse) + " niet gevonden in " + b->Pad);
    return TObject(std::move(b), object);
}

TUitslag Roep(TObject& object, std::string_view methode, std::vector<TWaarde>& argumenten) {
    TUitslag uitslag;
    // An empty or moved-from TObject may have no library, so this test must precede Bibliotheek().
    if (!object) {
        uitslag.Status = tolvane_fout;
        uitslag.Fout = "Geen object";
        return uitslag;
    }
    const TBibliotheek& b = object.Bibliotheek();
    // The texts in `in` point into the caller's strings, so argumenten may not change until the
    // call has returned. The slots of `uit` start zeroed, which is tolvane_leeg.
    std::vector<TolvaneWaarde> in(argumenten.size()), uit(argumenten.size());
    for (std::size_t i = 0; i < argumenten.size(); ++i) {
        if (const auto* g = std::get_if<std::int32_t>(&argumenten[i])) in[i] = {tolvane_geheel, *g, nullptr};
        else if (const auto* t = std::get_if<std::string>(&argumenten[i])) in[i] = {tolvane_tekst, 0, t->c_str()};
        else in[i] = {tolvane_leeg, 0, nullptr};
    }
    TolvaneWaarde resultaat{tolvane_leeg, 0, nullptr};
    char* fout = nullptr;
    uitslag.Status = b.Roep(object.Ruw(), std::string(methode).c_str(), in.data(),
                            static_cast<std::int32_t>(in.size()), uit.data(), &resultaat, &fout);
    // Every text the library handed out is copied and given back to it.
    auto neem = [&](TolvaneWaarde& w) -> TWaarde {
        TWaarde v;
        if (w.Soort == tolvane_geheel) v = w.Geheel;
        else if (w.Soort == tolvane_tekst) v = std::string(w.Tekst ? w.Tekst : "");
        // Freed by the library that allocated it, since its allocator may differ from the
        // caller's.
        if (w.Tekst) b.VrijTekst(const_cast<char*>(w.Tekst));
        return v;
    };
    // A slot left empty means the argument was not written back, and the caller's value stays.
    for (std::size_t i = 0; i < uit.size(); ++i)
        if (uit[i].Soort != tolvane_leeg) argumenten[i] = neem(uit[i]);
    uitslag.Resultaat = neem(resultaat);
    if (fout) {
        uitslag.Fout = fout;
        b.VrijTekst(fout);
    }
    return uitslag;
}

}  // namespace tolvane::aanroep

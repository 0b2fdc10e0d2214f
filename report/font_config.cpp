#include "report/font_config.h"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <mutex>
#include <new>
#include <vector>

#include "model/encoding.h"

namespace tolvane {

namespace {

struct TStrSetVrij {
    void operator()(FcStrSet* s) const { FcStrSetDestroy(s); }
};
struct TStrLijstVrij {
    void operator()(FcStrList* l) const { FcStrListDone(l); }
};
struct TFontSetVrij {
    void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};
struct TConfigVrij {
    void operator()(FcConfig* c) const { FcConfigDestroy(c); }
};
using TStrSet = std::unique_ptr<FcStrSet, TStrSetVrij>;
using TStrLijst = std::unique_ptr<FcStrList, TStrLijstVrij>;
using TFontSet = std::unique_ptr<FcFontSet, TFontSetVrij>;

template <class T>
T* Nodig(T* p) {
    if (!p) throw std::bad_alloc();
    return p;
}

std::vector<std::string> Lijst(FcStrList* bron) {
    const TStrLijst lijst(Nodig(bron));
    std::vector<std::string> uit;
    while (const FcChar8* s = FcStrListNext(lijst.get())) uit.emplace_back(reinterpret_cast<const char*>(s));
    return uit;
}

void VoegToe(FcFontSet* doel, FcPattern* font) {
    FcPatternReference(font);
    if (!FcFontSetAdd(doel, font)) {
        FcPatternDestroy(font);
        throw std::bad_alloc();
    }
}

// The fonts of a folder and its subfolders into `doel`: from the folder's cache where it has a
// valid one, else from its files (a scan that writes nothing), or only from its files.
void LeesMap(FcConfig* config, FcFontSet* doel, const std::string& map, bool uitCache, int diepte) {
    const auto* naam = reinterpret_cast<const FcChar8*>(map.c_str());
    const TStrSet submappen(Nodig(FcStrSetCreate()));
    FcCache* cache = uitCache ? FcDirCacheLoad(naam, config, nullptr) : nullptr;
    if (cache) {
        const TFontSet fonts(FcCacheCopySet(cache));
        bool heel = fonts != nullptr;
        for (int i = 0; heel && i < fonts->nfont; ++i) VoegToe(doel, fonts->fonts[i]);
        for (int i = 0; heel && i < FcCacheNumSubdir(cache); ++i)
            heel = FcStrSetAdd(submappen.get(), FcCacheSubdir(cache, i));
        FcDirCacheUnload(cache);
        if (!heel) throw std::bad_alloc();
    } else {
        // A valid cache that could not be read: memory ran out (reading it maps the file).
        if (uitCache && FcDirCacheValid(naam)) throw std::bad_alloc();
        const TFontSet fonts(Nodig(FcFontSetCreate()));
        // False also for a folder that cannot be read: it has no fonts for us.
        if (!FcDirScan(fonts.get(), submappen.get(), nullptr, nullptr, naam, FcTrue)) return;
        for (int i = 0; i < fonts->nfont; ++i) VoegToe(doel, fonts->fonts[i]);
    }
    // Folders that link to each other end here.
    if (diepte >= 32) return;
    for (const std::string& sub : Lijst(FcStrListCreate(submappen.get()))) LeesMap(config, doel, sub, uitCache, diepte + 1);
}

std::mutex gSlot;
FcConfig* gConfig = nullptr;               // the configuration in use, once complete
std::vector<std::string> gMappen;          // its font folders

}  // namespace

void ZetLettertypenKlaar() {
    std::lock_guard lock(gSlot);
    if (gConfig) return;
    std::unique_ptr<FcConfig, TConfigVrij> config(Nodig(FcConfigCreate()));
    // The system's configuration (or FONTCONFIG_FILE's), without its font folders: a
    // configuration that has them builds its fonts through the caches it may write.
    if (!FcConfigParseAndLoad(config.get(), nullptr, FcTrue)) throw std::bad_alloc();
    std::vector<std::string> mappen = Lijst(FcConfigGetFontDirs(config.get()));
    if (!FcConfigParseAndLoadFromMemory(config.get(), reinterpret_cast<const FcChar8*>("<fontconfig><reset-dirs/></fontconfig>"),
                                        FcTrue))
        throw std::bad_alloc();
    FcConfigSetRescanInterval(config.get(), 0);
    // Current before anything else asks: fontconfig's own start would load the full system
    // configuration (and its scans below would, without one).
    if (!FcConfigSetCurrent(config.get())) throw std::bad_alloc();
    FcFontSet* fonts = Nodig(FcConfigGetFonts(config.get(), FcSetSystem));
    for (const std::string& map : mappen) LeesMap(config.get(), fonts, map, true, 0);
    gConfig = config.release();
    gMappen = std::move(mappen);
}

bool FamilieOpSchijf(const std::string& familie) {
    ZetLettertypenKlaar();
    const std::lock_guard lock(gSlot);
    const TFontSet fonts(Nodig(FcFontSetCreate()));
    for (const std::string& map : gMappen) LeesMap(gConfig, fonts.get(), map, false, 0);
    const std::string gezocht = KleineLetters(familie);
    for (int i = 0; i < fonts->nfont; ++i) {
        FcChar8* naam = nullptr;
        for (int j = 0; FcPatternGetString(fonts->fonts[i], FC_FAMILY, j, &naam) == FcResultMatch; ++j)
            if (KleineLetters(reinterpret_cast<const char*>(naam)) == gezocht) return true;
    }
    return false;
}

}  // namespace tolvane

#include "norms/feed_norms.h"

#include "model/encoding.h"
#include "model/error.h"

namespace tolvane {

namespace {

template <typename V>
auto* LijstVan(V& v, TvoerCat cat) {
    switch (cat) {
        case voer_vg: return &v.LstVg;
        case voer_gk: return &v.LstGk;
        case voer_sm: return &v.LstSm;
        case voer_nt: return &v.LstNt;
        case voer_kv: return &v.LstKv;
        case voer_mp: return &v.LstMp;
        default: return static_cast<decltype(&v.LstVg)>(nullptr);
    }
}

}  // namespace

std::vector<TVoer>& TNormen_Voer::Lijst(TvoerCat cat) {
    auto* l = LijstVan(*this, cat);
    if (!l) throw EFout("GetVoerByNr: Onbekende voersoort: " + NaamVan(cat));
    return *l;
}

const std::vector<TVoer>& TNormen_Voer::Lijst(TvoerCat cat) const {
    auto* l = LijstVan(*this, cat);
    if (!l) throw EFout("GetVoerByNr: Onbekende voersoort: " + NaamVan(cat));
    return *l;
}

TVoer* TNormen_Voer::GetVoerByNr(TvoerCat cat, std::int32_t nr) {
    auto& l = Lijst(cat);
    if (nr > static_cast<std::int64_t>(l.size())) return nullptr;
    if (nr < 1) throw EFout("List index out of bounds (" + std::to_string(nr - 1) + ")");
    return &l[static_cast<std::size_t>(nr - 1)];
}

std::int32_t TNormen_Voer::VindVoerNr_Code(TvoerCat cat, std::string_view code) const {
    if (code.empty()) return 0;
    auto* l = LijstVan(*this, cat);
    if (!l) return -1;
    for (std::size_t i = 0; i < l->size(); ++i)
        if (GelijkZonderHoofdletters((*l)[i].Voer_Cod, code)) return static_cast<std::int32_t>(i + 1);
    return -1;
}

}  // namespace tolvane

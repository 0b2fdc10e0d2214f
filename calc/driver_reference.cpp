// The farm's reference group: like farms by organic status, dominant soil and milk per hectare,
// whose figures the norm store holds under the group's code.

#include <cstdint>

#include "calc/driver.h"
#include "calc/publish.h"
#include "calc/zuz.h"
#include "model/numbers.h"
#include "norms/norm_store.h"

namespace tolvane {

namespace {

constexpr const char* kGroepStam = "QMR2325";
// Upper bounds (exclusive) of milk classes 1..6 in kg milk per ha; class 7 has none.
constexpr float kMelkGrenzen[] = {10000, 12500, 15000, 17500, 20000, 22500};

constexpr TVeldRij kGroepCode = TOLVANE_UITVOER(Normen_GroepCode);
constexpr TVeldRij kGroepNaam = TOLVANE_UITVOER(Normen_GroepNaam);
constexpr TVeldRij kGroepOmschr = TOLVANE_UITVOER(Normen_GroepOmschr);
constexpr TVeldRij kGrondsoort = TOLVANE_UITVOER(Normen_Grondsoort);
constexpr TVeldRij kIntensiteit = TOLVANE_UITVOER(Normen_Intensiteit);

}  // namespace

std::string TReken::ReferentieGrondsoort(float aVeen, float aKlei, float aZandNat, float aZandDroog,
                                         float aOppBedrijf) {
    std::string code = "ZD";
    float opp = aZandDroog;
    // Only a strictly larger area takes over, so ties keep the earlier soil.
    const struct {
        const char* code;
        float opp;
    } kandidaten[] = {{"ZN", aZandNat}, {"KL", aKlei}, {"VE", aVeen}};
    for (const auto& k : kandidaten)
        if (k.opp > opp) code = k.code, opp = k.opp;
    // Written so that an undecided comparison (NaN) gives "OV" too.
    if (!(VeiligDelen(opp, aOppBedrijf) >= 0.75L)) code = "OV";
    return code;
}

int TReken::ReferentieMelkklasse(float aMelkHa) {
    int klasse = 7;
    for (int i = 6; i >= 1; --i)
        if (aMelkHa < kMelkGrenzen[i - 1]) klasse = i;
    return klasse;
}

std::string TReken::BepaalNormen_Code() {
    const TRekenInvoer& in = Ctx().Invoer;
    if (in.BioBedrijf) return std::string(kGroepStam) + "BIO";
    const extended gras = in.OppGras(), bouw = in.OppBouw();
    const auto opp = [&](std::uint8_t cat) {
        return static_cast<float>(in.GetPcBodemGras(cat) / 100.0L * gras + in.GetPcBodemBouw(cat) / 100.0L * bouw);
    };
    const float zandDroog = static_cast<float>(extended{opp(4)} + opp(5) + opp(6));
    return kGroepStam + ReferentieGrondsoort(opp(1), opp(2), opp(3), zandDroog, in.OppBedrijf()) +
           IntNaarTekst(ReferentieMelkklasse(ZUZ().MelkproductieHa()));
}

void TReken::Referentiegroep() {
    TRekenContext& ctx = Ctx();
    const TRekenInvoer& in = ctx.Invoer;
    referentie_ = in.jnRekenKringloop && !in.isHistorie && !in.isMestCheck;
    if (!referentie_) return;
    normenCode_ = BepaalNormen_Code();
    TPublicatie p(ctx);
    p.ZetTekst(kGroepCode, {}, normenCode_);
    p.ZetTekst(kGroepNaam, {}, "Referentie");
    p.ZetTekst(kGroepOmschr, {}, ctx.Normen.GetNormS(normenCode_, "groep_omschr"));
    p.ZetTekst(kGrondsoort, {}, ctx.Normen.GetNormS(normenCode_, "ref_grond"));
    p.ZetTekst(kIntensiteit, {}, ctx.Normen.GetNormS(normenCode_, "ref_intensiteit"));
}

float TReken::RefR(const char* aVeld) {
    if (bewaarDiepte_ == 0) return Ctx().Normen.GetNormR(normenCode_, aVeld);
    // The tables ask some fields for several rows: each is looked up by its name once.
    auto& tabel = bewaard_.Ref;
    static_assert(TBewaard::kRefPlekken == 512, "nine bits of the hash");
    std::size_t i = static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(aVeld) * 0x9E3779B97F4A7C15ull) >> 55);
    for (;; i = (i + 1) % tabel.size()) {
        TBewaard::TRefWaarde& plek = tabel[i];
        if (plek.Veld == aVeld) return plek.Waarde;
        if (plek.Veld) continue;
        const float w = Ctx().Normen.GetNormR(normenCode_, aVeld);
        if (bewaard_.RefAantal < TBewaard::kRefMax) {
            plek = {aVeld, w};
            ++bewaard_.RefAantal;
        }
        return w;
    }
}

std::string TReken::RefS(const char* aVeld) { return Ctx().Normen.GetNormS(normenCode_, aVeld); }

}  // namespace tolvane

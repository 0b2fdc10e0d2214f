// The farm's reference group: like farms by organic status, dominant soil and milk per hectare,
// whose figures the norm store holds under the group's code.

#include <cstdint>

#include "calc/driver/driver_internal.h"
#include "calc/driver/publish.h"
#include "calc/excretion/zuz.h"
#include "model/numbers.h"
#include "norms/norm_store.h"

namespace tolvane {

namespace {

// Start of each group code. A soil code and milk class follow, or "BIO": a clay farm at 15500 kg
// per ha becomes "QMR2325KL4".
constexpr const char* kGroepStam = "QMR2325";
// Upper bounds (exclusive) of milk classes 1..6 in kg milk per ha; class 7 has none.
constexpr float kMelkGrenzen[] = {10000, 12500, 15000, 17500, 20000, 22500};

constexpr TVeldRij kGroepCode = TOLVANE_UITVOER(Normen_GroepCode);
constexpr TVeldRij kGroepNaam = TOLVANE_UITVOER(Normen_GroepNaam);
constexpr TVeldRij kGroepOmschr = TOLVANE_UITVOER(Normen_GroepOmschr);
constexpr TVeldRij kGrondsoort = TOLVANE_UITVOER(Normen_Grondsoort);
constexpr TVeldRij kIntensiteit = TOLVANE_UITVOER(Normen_Intensiteit);

}  // namespace

// Picks the soil with the largest area, provided it covers at least three quarters of the farm. On
// 50 ha, 40 ha of clay gives "KL", but 35 ha is 70 percent and gives "OV".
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
    // Going down, the lowest class whose bound still exceeds the figure is the one that remains.
    // Exactly 12500 is not below its bound and so falls in class 3.
    for (int i = 6; i >= 1; --i)
        if (aMelkHa < kMelkGrenzen[i - 1]) klasse = i;
    return klasse;
}

std::string TReken::BepaalNormen_Code() {
    const TRekenInvoer& in = Ctx().Invoer;
    // Organic farms form one group, whatever their soil or milk yield.
    if (in.BioBedrijf) return std::string(kGroepStam) + "BIO";
    const extended gras = in.OppGras(), bouw = in.OppBouw();
    const auto opp = [&](std::uint8_t cat) {
        // Soil shares are percentages of grassland and arable land separately: 50 percent of 40 ha
        // and 80 percent of 10 ha make 28 ha.
        return static_cast<float>(in.GetPcBodemGras(cat) / 100.0L * gras + in.GetPcBodemBouw(cat) / 100.0L * bouw);
    };
    // Categories 4 to 6 count together as dry sand, so they can win jointly where none would
    // alone.
    const float zandDroog = static_cast<float>(extended{opp(4)} + opp(5) + opp(6));
    return kGroepStam + ReferentieGrondsoort(opp(1), opp(2), opp(3), zandDroog, in.OppBedrijf()) +
           IntNaarTekst(ReferentieMelkklasse(ZUZ().MelkproductieHa()));
}

// Sets the group code that RefR and RefS read with, so it has to run before them.
void TReken::Referentiegroep() {
    TRekenContext& ctx = Ctx();
    const TRekenInvoer& in = ctx.Invoer;
    referentie_ = in.jnRekenKringloop && !in.isHistorie && !in.isMestCheck;
    // When no group applies, the earlier code and the output fields stay as they were.
    if (!referentie_) return;
    normenCode_ = BepaalNormen_Code();
    // RefGetal's quick check compares only fill and separator, not the group code. Without this
    // reset it would go on returning the former group's values.
    geheugen_->refTabel_ = nullptr;  // the kept reference values of another group
    TPublicatie p(ctx);
    p.ZetTekst(kGroepCode, {}, normenCode_);
    p.ZetTekst(kGroepNaam, {}, "Referentie");
    p.ZetTekst(kGroepOmschr, {}, ctx.Normen.GetNormS(normenCode_, "groep_omschr"));
    p.ZetTekst(kGrondsoort, {}, ctx.Normen.GetNormS(normenCode_, "ref_grond"));
    p.ZetTekst(kIntensiteit, {}, ctx.Normen.GetNormS(normenCode_, "ref_intensiteit"));
}

float TReken::RefR(const char* aVeld) { return RefGetal(aVeld, 0); }

TReken::TRefTabel& TReken::RefTabel(std::uint64_t aVulling, char aTeken) {
    // Another group, fill or separator: a table of the same three, or the oldest made anew.
    for (const auto& t : geheugen_->refTabellen_)
        if (t && t->Aantal > 0 && t->Vulling == aVulling && t->Teken == aTeken && t->Code == normenCode_)
            return *(geheugen_->refTabel_ = t.get());
    // The tables are replaced in turn. A reused one is emptied, since old entries would otherwise
    // answer for the new group.
    auto& t = geheugen_->refTabellen_[geheugen_->refVolgende_];
    geheugen_->refVolgende_ = (geheugen_->refVolgende_ + 1) % geheugen_->refTabellen_.size();
    if (t)
        t->Plek.fill({});
    else
        t = std::make_unique<TRefTabel>();
    t->Aantal = 0;
    t->Vulling = aVulling;
    t->Teken = aTeken;
    t->Code = normenCode_;
    return *(geheugen_->refTabel_ = t.get());
}

// Looks up a figure of the current group and keeps it. The key is the address of aVeld, not its
// text, so callers must pass strings that stay in place and unchanged, such as literals. The name
// function runs only when the value is not yet kept.
float TReken::RefGetal(const char* aVeld, int aKolom, std::string (*aNaam)(const char*, int)) {
    const TNormen& normen = Ctx().Normen;
    if (!bewaren_.Aan(bw_referentie))
        return aNaam ? normen.GetNormR(normenCode_, aNaam(aVeld, aKolom)) : normen.GetNormR(normenCode_, aVeld);
    const std::uint64_t vulling = normen.VullingNr();
    const char teken = Decimaalteken();
    TRefTabel& tabel =
        geheugen_->refTabel_ && geheugen_->refTabel_->Vulling == vulling && geheugen_->refTabel_->Teken == teken ? *geheugen_->refTabel_ : RefTabel(vulling, teken);
    static_assert(TRefTabel::kPlekken == 512, "nine bits of the hash");
    // The shift by 55 leaves the top nine bits of the product, a slot from 0 to 511.
    std::size_t i = static_cast<std::size_t>(
        ((reinterpret_cast<std::uintptr_t>(aVeld) + static_cast<std::uintptr_t>(aKolom)) * 0x9E3779B97F4A7C15ull) >> 55);
    // Tries the next slot until it meets the key or an empty one. This ends only if a slot stays
    // empty, so kRefMax must remain below the table size.
    for (;; i = (i + 1) % tabel.Plek.size()) {
        TRefTabel::TWaarde& plek = tabel.Plek[i];
        if (plek.Veld == aVeld && plek.Kolom == aKolom) return plek.Waarde;
        if (plek.Veld) continue;
        const float w = aNaam ? normen.GetNormR(normenCode_, aNaam(aVeld, aKolom)) : normen.GetNormR(normenCode_, aVeld);
        // A full table still gives the right value; it is just read from the norms each time.
        if (tabel.Aantal < TRefTabel::kRefMax) {
            plek = {aVeld, aKolom, w};
            ++tabel.Aantal;
        }
        return w;
    }
}

std::string TReken::RefS(const char* aVeld) { return Ctx().Normen.GetNormS(normenCode_, aVeld); }

}  // namespace tolvane

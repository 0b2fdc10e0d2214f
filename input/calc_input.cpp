// The calculation input: life cycle, reset, sales records and the derived quantities of
// herd, milk, grazing, purchased feed, housing, manure processing and energy. The land
// quantities are in calc_input_areas.cpp.

#include "input/calc_input.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <type_traits>

#include "model/code_tables.h"
#include "model/error.h"
#include "model/kept_blocks.h"
#include "model/numbers.h"
#include "model/process_state.h"
#include "norms/norm_store.h"
#include "norms/parameters.h"

namespace tolvane {

namespace {

using E = extended;

// Above 1, or not a number, gives 1; below 0 gives 0.
E Klem01(E x) {
    // The test is negated on purpose. Every comparison with NaN is false, so NaN takes this
    // branch; written as x > 1 it would slip through and be returned by the next line.
    if (!(x <= 1)) return 1;
    return x < 0 ? 0 : x;
}

// A number of days capped at the day reached in the year; a value that is not a number
// gives that day too.
float Afgetopt(E dagen, std::int32_t dagnummer) {
    // Same negated form as in Klem01, so NaN also ends at dagnummer. There is no lower bound: a
    // negative number of days passes through unchanged.
    if (!(dagen <= dagnummer)) dagen = dagnummer;
    return static_cast<float>(dagen);
}

// The fed-product values of an arable crop (from HpVoerN on), which the reset keeps.
struct TVoerWaarden {
    // The order of the members matters, because LeesVoerWaarden fills them by position. All eight
    // are floats, so a swapped pair would compile without a message.
    float HpVoerN, HpVoerP, HpVoerVEM, Reserve5, BpVoerN, BpVoerP, BpVoerVEM, Reserve6;
};
TVoerWaarden LeesVoerWaarden(const RecAkkerbouwGewas& g) {
    return {g.HpVoerN, g.HpVoerP, g.HpVoerVEM, g.Reserve5, g.BpVoerN, g.BpVoerP, g.BpVoerVEM, g.Reserve6};
}
// Counterpart of LeesVoerWaarden. A value that is read there but not written here would be lost in
// the reset, since the crop record it came from is rebuilt in between.
void ZetVoerWaarden(RecAkkerbouwGewas& g, const TVoerWaarden& w) {
    g.HpVoerN = w.HpVoerN;
    g.HpVoerP = w.HpVoerP;
    g.HpVoerVEM = w.HpVoerVEM;
    g.Reserve5 = w.Reserve5;
    g.BpVoerN = w.BpVoerN;
    g.BpVoerP = w.BpVoerP;
    g.BpVoerVEM = w.BpVoerVEM;
    g.Reserve6 = w.Reserve6;
}

// Milk content of the milk delivered and processed on the farm, weighted by quantity.
float MelkGehalte(const TRekenInvoer& ri, float RecMelk::*veld) {
    // With 900,000 kg at 4.4 and 100,000 kg at 4.0 the result is 4,360,000 / 1,000,000 = 4.36.
    // Milk that is fed or has another use carries no weight here, although KgMelkTotaal does count
    // it.
    const RecMelk& f = ri.Melk_LevFabriek;
    const RecMelk& z = ri.Melk_ZelfZuivel;
    return static_cast<float>(VeiligDelen(static_cast<E>(f.KgMelk) * (f.*veld) + static_cast<E>(z.KgMelk) * (z.*veld),
                                          static_cast<E>(f.KgMelk) + z.KgMelk));
}

// The six members of a sales record that a stock total gives.
void KopieerVerkoop(RecVerkoop& doel, const RecVoorraadTotaal& bron) {
    doel.Hoev = bron.Hoev;
    doel.KgDs = bron.KgDs;
    doel.KgPr = bron.KgPr;
    doel.N = bron.N;
    doel.P = bron.P;
    doel.VEM = bron.VEM;
}

// Wet feeds, concentrates and milk products sold together; concentrates and milk products
// count in dry matter.
void VerkoopOverig(RecVerkoop& doel, const RecVoorraadTotaal& nt, const RecVoorraadTotaal& kv,
                   const RecVoorraadTotaal& mp) {
    // DS is per thousand: 10,000 of concentrates with DS 900 counts as 9,000, while the wet feeds
    // go in as they are. This must be set before the contents below, which divide by it.
    doel.Hoev = static_cast<float>(static_cast<E>(kv.Hoev) * kv.DS / 1000 + nt.Hoev + static_cast<E>(mp.Hoev) * mp.DS / 1000);
    doel.KgDs = static_cast<float>(static_cast<E>(nt.KgDs) + kv.KgDs + mp.KgDs);
    doel.KgPr = static_cast<float>(static_cast<E>(nt.KgPr) + kv.KgPr + mp.KgPr);
    // Each content is weighted by the quantity as stocked but divided by the mixed quantity in
    // doel.Hoev. Concentrates alone, 10,000 with N 30 and DS 900, give 300,000 / 9,000 = 33.3, so
    // that Hoev times N still returns the full 300,000.
    auto gewogen = [&](float RecVoorraadTotaal::*veld) {
        return static_cast<float>(VeiligDelen(static_cast<E>(nt.Hoev) * (nt.*veld) + static_cast<E>(kv.Hoev) * (kv.*veld) +
                                                  static_cast<E>(mp.Hoev) * (mp.*veld),
                                              doel.Hoev));
    };
    doel.N = gewogen(&RecVoorraadTotaal::N);
    doel.P = gewogen(&RecVoorraadTotaal::P);
    doel.VEM = gewogen(&RecVoorraadTotaal::VEM);
}

// Arable products sold: main products (hoofdproduct) or by-products of crops that have one.
void VerkoopAkkerbouw(const TRekenInvoer& ri, RecVerkoop& doel, bool hoofdproduct) {
    E q = 0, d = 0, n = 0, p = 0;
    // Without arable area the norms are not needed, so a missing link raises no error, and the
    // record is still overwritten, with zero quantities.
    if (ri.OppAkkerGewas() > 0) {
        const TNormen* normen = ri.ObjNorm;
        if (!normen) throw EFout("RekenInvoer.HerberekenAfvoerVoer: geen normen gekoppeld");
        for (int c = 1; c <= 15; ++c) {
            const RecAkkerbouwGewas& g = ri.Akkerbouw.Gewassen[c];
            const RecNormenAkkerbouw& norm = normen->Normen_Akkerbouw()[c];
            // The norm decides whether a crop has a by-product; a by-product quantity entered for
            // a crop without one is ignored.
            if (!hoofdproduct && !norm.Gewas_MetBP) continue;
            // Position 4 of the quantities holds what was sold. It is the weight for the dry
            // matter and for both contents.
            const E verkocht = hoofdproduct ? g.HpHoev[4] : g.BpHoev[4];
            q += verkocht;
            d += verkocht * (hoofdproduct ? norm.Oogst_HP_Ds : norm.Oogst_BP_Ds) / 1000;
            n += verkocht * (hoofdproduct ? g.HpGehAfN : g.BpGehAfN);
            p += verkocht * (hoofdproduct ? g.HpGehAfP : g.BpGehAfP);
        }
        // All four sums go up by the same factor, so the contents n / q and p / q do not change;
        // only the quantities do. A sale of 50 with a dry matter of 850 becomes a Hoev of 50,000
        // and a KgDs of 42,500.
        q *= 1000;
        d *= 1000;
        n *= 1000;
        p *= 1000;
    }
    doel.Hoev = static_cast<float>(q);
    doel.KgPr = static_cast<float>(q);
    doel.KgDs = static_cast<float>(d);
    doel.N = static_cast<float>(VeiligDelen(n, q));
    doel.P = static_cast<float>(VeiligDelen(p, q));
}

// Conservation losses of a harvested silage sold: quantity by the dry-matter fraction that
// remains, contents by what remains of them over the new quantity.
void CorrigeerConservering(RecVerkoop& r, std::string_view gewas) {
    // The old quantity is kept because r.Hoev is overwritten first and the contents need both.
    // With 1,000 at N 25, a dry-matter rest of 0.9 and an N rest of 0.95, Hoev becomes 900 and N
    // 23,750 / 900 = 26.4: the content rises although nitrogen was lost. KgDs and KgPr stay as
    // they were.
    const E h = r.Hoev;
    r.Hoev = static_cast<float>(h * RestFr_ConsDS(gewas));
    r.N = static_cast<float>(VeiligDelen(h * r.N * RestFr_ConsN(gewas), r.Hoev));
    r.P = static_cast<float>(VeiligDelen(h * r.P * RestFr_ConsP(gewas), r.Hoev));
    r.VEM = static_cast<float>(VeiligDelen(h * r.VEM * RestFr_ConsVEM(gewas), r.Hoev));
}

// --- purchased protein and own energy per feed group ---------------------------------------

enum TMoment { moment_begin, moment_aanleg, moment_eind };
// Selects the closing steps in FracAkEiwit: soort_mp skips the correction for neighbouring farms,
// soort_gk gets an extra factor on top of it, and soort_gewoon has the neighbour correction alone.
enum TGroepSoort { soort_gewoon, soort_gk, soort_mp };

using VoorraadVeld = RecVoorraadTotaal TRekenInvoer::*;
using AankoopVeld = RecAankoopTotaal TRekenInvoer::*;

// Stock, sales and purchase of a feed group at begin and harvest, and stock and purchase at
// the end (no sales there).
struct TVoerGroep {
    // Pointers to members rather than values, so one constant table serves every TRekenInvoer
    // object. In the names v is stock, s is sales and a is purchase; the order has to match the
    // initialiser in TOLVANE_VOERGROEP.
    VoorraadVeld vBegin, sBegin;
    AankoopVeld aBegin;
    VoorraadVeld vAanleg, sAanleg;
    AankoopVeld aAanleg;
    VoorraadVeld vEind;
    AankoopVeld aEind;
    TGroepSoort soort;
};

// Pastes the group suffix onto eight member names, so a new group needs all eight fields in
// TRekenInvoer under exactly these names; a missing one stops the compilation.
#define TOLVANE_VOERGROEP(X, soort)                                                                            \
    TVoerGroep {                                                                                               \
        &TRekenInvoer::VoorraadBegin##X, &TRekenInvoer::VerkoopBegin##X, &TRekenInvoer::AankoopBegin##X,        \
            &TRekenInvoer::VoorraadAanleg##X, &TRekenInvoer::VerkoopAanleg##X, &TRekenInvoer::AankoopAanleg##X, \
            &TRekenInvoer::VoorraadEind##X, &TRekenInvoer::AankoopEind##X, soort                                \
    }
// These values are the indexes into kVoerGroepen. The rows there must stand in the same order, or
// a group would silently be calculated from the stocks of another.
enum TGroepNr { groep_gk, groep_sm, groep_nt, groep_ntrv, groep_ntbp, groep_kv, groep_mp };
const TVoerGroep kVoerGroepen[] = {
    TOLVANE_VOERGROEP(Gk, soort_gk),       TOLVANE_VOERGROEP(Sm, soort_gewoon),   TOLVANE_VOERGROEP(Nt, soort_gewoon),
    TOLVANE_VOERGROEP(NtRv, soort_gewoon), TOLVANE_VOERGROEP(NtBp, soort_gewoon), TOLVANE_VOERGROEP(Kv, soort_gewoon),
    TOLVANE_VOERGROEP(Mp, soort_mp),
};
#undef TOLVANE_VOERGROEP

// Share of the protein in a feed group's stock that was purchased. The moment chooses the records
// and the basic fraction f; the kind of group then decides which corrections are applied to it.
float FracAkEiwit(const TRekenInvoer& ri, TGroepNr nr, TMoment moment) {
    const TVoerGroep& g = kVoerGroepen[nr];
    E f;
    const RecAankoopTotaal* a;
    if (moment == moment_eind) {
        // Without clamping: the purchased share of the end stock can exceed it.
        a = &(ri.*g.aEind);
        const RecVoorraadTotaal& v = ri.*g.vEind;
        // Purchased protein over the protein in the end stock, with nothing taken off for sales or
        // for Hoev_Vk. A purchase of 100 with RE 160 against an end stock of 80 with RE 160 gives
        // 1.25, and that value is passed on.
        f = VeiligDelen(static_cast<E>(a->Hoev) * a->RE, static_cast<E>(v.Hoev) * v.RE);
    } else {
        const bool begin = moment == moment_begin;
        a = &(ri.*(begin ? g.aBegin : g.aAanleg));
        const RecVoorraadTotaal& v = ri.*(begin ? g.vBegin : g.vAanleg);
        const RecVoorraadTotaal& s = ri.*(begin ? g.sBegin : g.sAanleg);
        // Purchase less Hoev_Vk, over stock less sales, all as protein. A purchase of 100 with
        // Hoev_Vk 20 and RE 150 gives 12,000; a stock of 400 and sales of 100, both with RE 160,
        // leave 48,000; the fraction is 0.25. Sales above the stock make the divisor negative,
        // which the clamp turns into a share within 0 to 1.
        f = Klem01(VeiligDelen((static_cast<E>(a->Hoev) - a->Hoev_Vk) * a->RE,
                               static_cast<E>(v.Hoev) * v.RE - static_cast<E>(s.Hoev) * s.RE));
    }
    if (g.soort == soort_mp) return static_cast<float>(f);
    // The part of the purchased protein that came from neighbouring farms does not count.
    const E buurt = VeiligDelen(a->BuurtRE, static_cast<E>(a->Hoev) * a->RE);
    // The neighbour share is taken over the whole purchase, Hoev_Vk included. If BuurtRE is 3,000
    // of 15,000 purchased, buurt is 0.2 and a fraction of 0.25 drops to 0.20.
    E r = (1 - buurt) * f;
    // Grass silage loses a further part, the product of the two shares: 0.4 and 0.5 leave a factor
    // of 0.8.
    if (g.soort == soort_gk) r *= 1 - static_cast<E>(ri.AandeelAanRE_Gvk) * ri.AandeelEigen_Gvk;
    return static_cast<float>(r);
}

// One minus the purchased share of the energy, at harvest only. It has the form of the clamped
// branch of FracAkEiwit but with VEM, and without the corrections for neighbours or grass silage.
// The clamp keeps the result within 0 to 1, and a NaN share counts as fully purchased, giving 0.
float FracEigenVem(const TRekenInvoer& ri, TGroepNr nr) {
    const TVoerGroep& g = kVoerGroepen[nr];
    const RecAankoopTotaal& a = ri.*g.aAanleg;
    const RecVoorraadTotaal& v = ri.*g.vAanleg;
    const RecVoorraadTotaal& s = ri.*g.sAanleg;
    const E c = Klem01(VeiligDelen((static_cast<E>(a.Hoev) - a.Hoev_Vk) * a.VEM,
                                   static_cast<E>(v.Hoev) * v.VEM - static_cast<E>(s.Hoev) * s.VEM));
    return static_cast<float>(1 - c);
}

bool BevatTekst(std::string_view tekst, std::string_view deel) { return tekst.find(deel) != std::string_view::npos; }

}  // namespace

// --- life cycle -----------------------------------------------------------------------------

TRekenInvoer::TRekenInvoer() noexcept = default;
TRekenInvoer::TRekenInvoer(const TRekenInvoer&) = default;
TRekenInvoer& TRekenInvoer::operator=(const TRekenInvoer&) = default;
TRekenInvoer::~TRekenInvoer() = default;
// Compares member by member, floats included. A NaN in a float member therefore makes an object
// unequal even to its own copy.
bool TRekenInvoer::operator==(const TRekenInvoer&) const = default;

namespace {
// constinit forces the pool to be set up at compile time, so it exists before any static object
// elsewhere can allocate a TRekenInvoer. The pool is made for blocks of exactly this class's size.
constinit TBewaardeBlokken gInvoerBlokken(sizeof(TRekenInvoer));
}  // namespace

// Memory for single objects made with new comes from the pool, and the matching delete must give
// it back there. The reset below does not pass through these two, as it reuses the memory it
// already has.
void* TRekenInvoer::operator new(std::size_t n) { return gInvoerBlokken.Neem(n); }
void TRekenInvoer::operator delete(void* p, std::size_t n) noexcept { gInvoerBlokken.Geef(p, n); }

// Puts the object back to its defaults except for a few parts that are carried over in locals: Km,
// LftJvAan, LftJvAfv, the fed-product values of the crops, the substrate of the external digester
// and the room of the report lists. All other members, ObjNorm among them, return to their
// default, so a new field that must survive needs a save above the rebuild and a restore below it.
void TRekenInvoer::NulStellingRekenInvoer() {
    // Moving instead of copying is fine here: the emptied member is destroyed below in any case.
    TRekenInvoer_Km km = std::move(Km);
    const float lftJvAan = LftJvAan, lftJvAfv = LftJvAfv;
    Arr<TVoerWaarden, 1, 15> voer{};
    for (int c = 1; c <= 15; ++c) voer[c] = LeesVoerWaarden(Akkerbouw.Gewassen[c]);
    const RecSubstraat substraatExt = MestVergisting_Ext.Substraat;
    // The report lists are emptied but keep their room, so the next farm-year's batches need no
    // new memory.
    VrdGk.Wis(), VrdSm.Wis(), VrdRv.Wis(), VrdBp.Wis(), VrdKv.Wis(), VrdMp.Wis();
    ArrRapPartijGk gk = std::move(VrdGk);
    ArrRapPartijSm sm = std::move(VrdSm);
    ArrRapPartijNt rv = std::move(VrdRv), bp = std::move(VrdBp);
    ArrRapPartijKv kv = std::move(VrdKv);
    ArrRapPartijMp mp = std::move(VrdMp);

    // A new object in the same place clears every field, batch and sub-record in one go; assigning
    // a kept empty object read and wrote the report batches text by text.
    static_assert(std::is_nothrow_default_constructible_v<TRekenInvoer>);
    // From here until construct_at returns there is no living object, so nothing in between may
    // throw or touch a member; the assertion above guards the constructor. The address stays the
    // same, so pointers to the object remain usable. The rebuild makes a plain TRekenInvoer, which
    // would be wrong for an object of a derived class.
    std::destroy_at(this);
    std::construct_at(this);
    // The bedding types do not start at their member defaults: the full 100 goes to the first
    // destination. This has to follow the rebuild, which would otherwise wipe it.
    for (RecStrSoort* s : {&Strooisel_Stro, &Strooisel_Zaag, &Strooisel_Kalk, &Strooisel_Over})
        s->Bestemming = RecStrooiBest{100, 0, 0};

    Km = std::move(km);
    LftJvAan = lftJvAan;
    LftJvAfv = lftJvAfv;
    for (int c = 1; c <= 15; ++c) ZetVoerWaarden(Akkerbouw.Gewassen[c], voer[c]);
    MestVergisting_Ext.Substraat = substraatExt;
    VrdGk = std::move(gk), VrdSm = std::move(sm), VrdRv = std::move(rv), VrdBp = std::move(bp);
    VrdKv = std::move(kv), VrdMp = std::move(mp);
}

// Turns a missing link to the norms into an error that names the calling function, given in
// plaats. Callers that can do without norms in some cases test those cases first.
const TNormen& TRekenInvoer::Normen(std::string_view plaats) const {
    if (!ObjNorm) throw EFout(std::string(plaats) + ": geen normen gekoppeld");
    return *ObjNorm;
}

// The fixed order is grass silage, Sm, Rv, Bp, Kv, Mp on positions 1 to 6. The spans own nothing:
// they point into this object's lists and must not be used after a list has changed or after
// NulStellingRekenInvoer.
Arr<std::span<const RecVoorraadPartijRap>, 1, 6> TRekenInvoer::RapportVoerLijsten() const {
    return {{VrdGk.Gebruikt(), VrdSm.Gebruikt(), VrdRv.Gebruikt(), VrdBp.Gebruikt(), VrdKv.Gebruikt(), VrdMp.Gebruikt()}};
}

// --- sales records --------------------------------------------------------------------------

void TRekenInvoer::HerberekenAfvoerVoer() {
    // Position 1 takes the sales from the begin stock, position 2 those from the harvest stock. At
    // begin there is one total for grass silage, which goes to Afvoer_Gkp; Afvoer_Gkn[1] is not
    // touched here.
    KopieerVerkoop(Afvoer_Gkp[1], VerkoopBeginGk);
    KopieerVerkoop(Afvoer_Gkn[2], VerkoopAanlegGkn);
    KopieerVerkoop(Afvoer_Gkp[2], VerkoopAanlegGkp);
    KopieerVerkoop(Afvoer_Sm[1], VerkoopBeginSm);
    KopieerVerkoop(Afvoer_Sm[2], VerkoopAanlegSm);
    VerkoopOverig(Afvoer_Ov[1], VerkoopBeginNt, VerkoopBeginKv, VerkoopBeginMp);
    VerkoopOverig(Afvoer_Ov[2], VerkoopAanlegNt, VerkoopAanlegKv, VerkoopAanlegMp);
    // Positions 3 and 4 are the main products and by-products of the arable crops. This call can
    // throw when no norms are linked, and by then the records above have already been renewed.
    VerkoopAkkerbouw(*this, Afvoer_Ov[3], true);
    VerkoopAkkerbouw(*this, Afvoer_Ov[4], false);
}

void TRekenInvoer::CorrigeerAfvoerGeoogstGkSm() {
    // Works in place on the records at position 4, so it must run once, after they are filled. A
    // second call would take the conservation losses off again.
    CorrigeerConservering(Afvoer_Gkn[4], "GK");
    CorrigeerConservering(Afvoer_Gkp[4], "GK");
    CorrigeerConservering(Afvoer_Sm[4], "SM");
}

// --- run and year ---------------------------------------------------------------------------

bool TRekenInvoer::isVum_Kringlopen() const { return Programma == prog_vum && jnRekenKringloop; }

std::int32_t TRekenInvoer::Postcode4() const {
    // Spaces go first, so "67 08 AB" gives 6708. A shorter code is read as far as it goes ("67"
    // gives 67), and one non-digit among the first four characters makes the whole result 0.
    const std::string pc = VerwijderSpaties(Postcode).substr(0, 4);
    if (pc.empty()) return 0;
    std::int32_t n = 0;
    for (char c : pc) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
    }
    return n;
}

float TRekenInvoer::JaarFactorMonitor() const {
    if (!IsNavigator() || IsJaarPrognose) return 1;
    // Day 73 gives 0.2, and the cap keeps day 366 of a leap year at 1. std::min needs two
    // arguments of the same type, so the L suffix ties this to extended being long double.
    return static_cast<float>(std::min(static_cast<E>(Dagnummer) / 365, 1.0L));
}

float TRekenInvoer::TotaalDagen() const { return IsNavigator() ? static_cast<float>(Dagnummer) : 365.0f; }

float TRekenInvoer::ZomerDagen() const {
    if (!IsNavigator()) return 182.5f;
    // The summer half starts after a quarter of the year, 91.25 days, and lasts 182.5. Day 60
    // gives 0, day 200 gives 108.75, and from day 274 on the full 182.5 is reached.
    return static_cast<float>(std::clamp(static_cast<E>(Dagnummer) - 91.25L, 0.0L, 182.5L));
}

float TRekenInvoer::WinterDagen() const {
    // Whatever is not summer: day 200 leaves 91.25 days, and a whole year 182.5. Defined as the
    // remainder, so that both seasons together cover TotaalDagen.
    return static_cast<float>(std::max(static_cast<E>(TotaalDagen()) - ZomerDagen(), 0.0L));
}

// --- herd -----------------------------------------------------------------------------------

float TRekenInvoer::nKoeAfv() const { return static_cast<float>(static_cast<E>(nKoeAfvLev) + nKoeAfvDood); }
float TRekenInvoer::nPinkAfv() const { return static_cast<float>(static_cast<E>(nPinkAfvLev) + nPinkAfvDood); }
float TRekenInvoer::nKalfAfv() const { return static_cast<float>(static_cast<E>(nKalfAfvLev) + nKalfAfvDood); }
float TRekenInvoer::nNukaAfv() const { return static_cast<float>(static_cast<E>(nNukaAfvLev) + nNukaAfvDood); }

float TRekenInvoer::pcVervang() const { return static_cast<float>(VeiligDelen(nKoeAfv(), nKoe) * 100); }

float TRekenInvoer::nNukaGeb_Norm() const {
    // Cows moved internally to the grazing and suckler cows count as leaving the herd.
    const E r = VeiligDelen(static_cast<E>(nKoeAfv()) + OvGraas[2].nIntern, nKoe);
    // With 100 cows of which 30 leave, r is 0.3, the bracket 1.18767 and the result about 105.2;
    // the 5 percent added below makes it about 110.5. The value is rounded to float before that
    // last step, so merging the two lines can change the final digits.
    const float geboren = static_cast<float>((r * 0.7258L + 0.96993L) * nKoe * 0.8859223300970874L);
    return static_cast<float>(geboren * 1.05L);
}

std::int32_t TRekenInvoer::IndexType() const {
    if (VeerasCode.empty()) throw EFout("RekenInvoer.IndexType: geen veerascode");
    // Only the first letter counts, and only as a capital; the rest of the code is ignored. The
    // number returned is the position of the type: G is 1, M is 2, K is 3.
    switch (VeerasCode[0]) {
        case 'G': return 1;
        case 'M': return 2;
        case 'K': return 3;
        default: throw EFout("Onbekend type: " + VeerasCode);
    }
}

float TRekenInvoer::nOvGraasTot() const {
    E s = 0;
    for (const RecOvGraas& o : OvGraas) s += o.nDieren;
    return static_cast<float>(s);
}

float TRekenInvoer::nIntensiefTot() const {
    E s = 0;
    for (const RecIntensief& c : Intensief.Categorie) s += c.nDieren;
    return static_cast<float>(s);
}

// The group totals call this method again: TOT adds MLK, OVG and INT, and MLK adds MK, PI and KA.
// Cows count as 1 each and need no norms; each other single group throws when none are linked,
// even if it has no animals.
float TRekenInvoer::AantalGVE(std::string_view aGroep) const {
    static constexpr std::string_view plaats = "RekenInvoer.AantalGVE";
    // Young stock and other grazers count by their phosphate norm against a cow's 41.3 kg.
    if (aGroep == "TOT") return static_cast<float>(static_cast<E>(AantalGVE("MLK")) + AantalGVE("OVG") + AantalGVE("INT"));
    if (aGroep == "MLK") return static_cast<float>(static_cast<E>(AantalGVE("MK")) + AantalGVE("PI") + AantalGVE("KA"));
    if (aGroep == "MK") return nKoe;
    if (aGroep == "PI" || aGroep == "KA") {
        const bool pink = aGroep == "PI";
        // Row 2 of the table is for heifers (PI), row 3 for calves (KA). With 30 heifers and a
        // norm of 20.65 the result is 30 * 20.65 / 41.3 = 15.
        const float norm = Normen(plaats).ExcretieTabel(Jaartal).JvMest_P2O5[pink ? 2 : 3];
        return static_cast<float>(static_cast<E>(pink ? nPink : nKalf) * norm / 41.3L);
    }
    if (aGroep == "OVG") {
        const ArrNormenOvGraas& normen = Normen(plaats).Normen_OvGraas();
        E s = 0;
        // Uses the phosphate norm for slurry from GbDm_Forf whatever the value of BioBedrijf or
        // the animals' slurry share, so these do not alter the number of units.
        for (int c = 1; c <= 17; ++c) s += static_cast<E>(OvGraas[c].nDieren) * normen[c].GbDm_Forf.Excr2_Netto / 41.3L;
        return static_cast<float>(s);
    }
    if (aGroep == "INT") {
        const ArrNormenIntensief& normen = Normen(plaats).Normen_Intensief();
        E s = 0;
        // Intensive livestock has its own units per animal in the norms, so the 41.3 does not come
        // in here.
        for (int c = 1; c <= 7; ++c) s += static_cast<E>(Intensief.Categorie[c].nDieren) * normen[c].Gve_Dier;
        return static_cast<float>(s);
    }
    GooiOnbekende(plaats, "groep", aGroep);
}

float TRekenInvoer::ExcretieForfaitMlk(std::int32_t aDier, Tmineraal aMin) const {
    static constexpr std::string_view plaats = "RekenInvoer.ExcretieForfaitMlk";
    // Slurry and solid manure weighted by the slurry percentage: norms of 100 and 90 with 80
    // percent slurry give 80 + 18 = 98.
    auto gewogen = [](E drijf, E vast, E pcDrijf) {
        return static_cast<float>(drijf * pcDrijf * 0.01L + vast * (1 - pcDrijf * 0.01L));
    };
    if (aDier == 1) {
        // Stops before the norms and the milk per cow are asked for, so a farm without dairy cows
        // gets 0 even when no norms are linked.
        if (nKoe <= 0) return 0;
        if (aMin == min_N) {
            const TNormen& n = Normen(plaats);
            const float melk = KgMelkPerKoe(), ureum = GhUreum();
            return gewogen(n.Zoek_Excretie_Drijf_N(Jaartal, melk, ureum), n.Zoek_Excretie_Vast_N(Jaartal, melk, ureum),
                           PcDrijfMk);
        }
        if (aMin == min_P2O5) return Normen(plaats).Zoek_Excretie_P2O5(Jaartal, KgMelkPerKoe());
        return 0;
    }
    if (aDier == 2 || aDier == 3) {
        if ((aDier == 2 ? nPink : nKalf) <= 0) return 0;
        if (aMin == min_P2O5) return Normen(plaats).Zoek_ExcretieJv_P2O5(Jaartal, aDier);
        if (aMin != min_N) return 0;
        // An organic farm takes a fixed nitrogen value for young stock, without norms and without
        // weighting by manure type: element 1 for aDier 2, element 2 for aDier 3. The cows above
        // and the phosphate have no such branch.
        if (BioBedrijf) return ForfaitNBio[aDier - 1];
        const TNormen& n = Normen(plaats);
        return gewogen(n.Zoek_ExcretieJv_Drijf_N(Jaartal, aDier), n.Zoek_ExcretieJv_Vast_N(Jaartal, aDier),
                       aDier == 2 ? PcDrijfPi : PcDrijfKa);
    }
    return 0;
}

float TRekenInvoer::ExcretieForfaitOvg(std::int32_t aDier, Tmineraal aMin) const {
    ControleerIndex("RekenInvoer.ExcretieForfaitOvg", "diersoort", aDier, 1, 17);
    // Here missing norms give 0, whereas ExcretieForfaitMlk throws. An animal number outside 1 to
    // 17 still throws, because the index is checked first.
    if (!ObjNorm) return 0;
    const RecNormenOvGraas& norm = ObjNorm->Normen_OvGraas()[aDier];
    const RecNormenOvgForf& drijf = BioBedrijf ? norm.BioDm_Forf : norm.GbDm_Forf;
    const RecNormenOvgForf& vast = BioBedrijf ? norm.BioVm_Forf : norm.GbVm_Forf;
    // The percentage of slurry divides the result between the two norm sets chosen above.
    // Excr1_Netto is used for nitrogen and Excr2_Netto for phosphate.
    const E p = OvGraas[aDier].PcDrijf;
    if (aMin == min_N) return static_cast<float>((1 - p * 0.01L) * vast.Excr1_Netto + p * 0.01L * drijf.Excr1_Netto);
    if (aMin == min_P2O5) return static_cast<float>((1 - p * 0.01L) * vast.Excr2_Netto + p * 0.01L * drijf.Excr2_Netto);
    return 0;
}

// --- milk -----------------------------------------------------------------------------------

float TRekenInvoer::KgMelkTotaal() const {
    return static_cast<float>(static_cast<E>(Melk_LevFabriek.KgMelk) + Melk_ZelfZuivel.KgMelk + Melk_Voeren.KgMelk +
                              Melk_Overig.KgMelk);
}

float TRekenInvoer::TonMelkTotaal() const { return static_cast<float>(static_cast<E>(KgMelkTotaal()) / 1000); }

namespace {
// Per cow, and for the navigator's part of the year scaled up to a whole year.
float PerKoe(const TRekenInvoer& ri, float totaal, bool navigator) {
    // For example, 180,000 kg from 100 cows by day 73 is 1,800 per cow so far, and 1,800 / 0.2 =
    // 9,000 over a whole year. The cap at 1 prevents scaling down on day 366.
    E r = VeiligDelen(totaal, ri.nKoe);
    if (navigator) r = VeiligDelen(r, std::min(static_cast<E>(ri.Dagnummer) / 365, 1.0L));
    return static_cast<float>(r);
}
}  // namespace

float TRekenInvoer::KgMelkPerKoe() const { return PerKoe(*this, KgMelkTotaal(), IsNavigator()); }
float TRekenInvoer::PcVet() const { return MelkGehalte(*this, &RecMelk::PcVet); }
float TRekenInvoer::PcEiwit() const { return MelkGehalte(*this, &RecMelk::PcEiwit); }
float TRekenInvoer::GhFosfor() const { return MelkGehalte(*this, &RecMelk::GhFosfor); }
float TRekenInvoer::GhUreum() const { return MelkGehalte(*this, &RecMelk::GhUreum); }

float TRekenInvoer::MeetmelkTotaal() const {
    // The contents come from delivered and farm-processed milk alone but are applied to all milk,
    // so fed and other milk is taken to have the same composition.
    return static_cast<float>(static_cast<E>(KgMelkTotaal()) * MeetmelkFactor(PcVet(), PcEiwit()));
}

float TRekenInvoer::MeetmelkPerKoe() const { return PerKoe(*this, MeetmelkTotaal(), IsNavigator()); }
float TRekenInvoer::FPCM_pLacDag() const { return static_cast<float>(VeiligDelen(MeetmelkPerKoe(), DagenLactatie())); }
float TRekenInvoer::Melk_pLacDag() const { return static_cast<float>(VeiligDelen(KgMelkPerKoe(), DagenLactatie())); }

// --- grazing --------------------------------------------------------------------------------

float TRekenInvoer::WeidMk_Dgn() const {
    // A day in a combined system counts half as grazing and half as summer feeding in ZstvMk_Dgn.
    // With 60 grazing, 20 summer feeding and 40 combined days the two give 80 and 40, together
    // 120, so each combined day is counted once in DgnWeideSeizMk.
    return Afgetopt(static_cast<E>(WeidMk_B.Dgn) + WeidMk_O.Dgn + 0.5L * CombiMk_B.Dgn + 0.5L * CombiMk_O.Dgn, Dagnummer);
}

float TRekenInvoer::ZstvMk_Dgn() const {
    return Afgetopt(static_cast<E>(ZstvMk_B.Dgn) + ZstvMk_O.Dgn + 0.5L * CombiMk_B.Dgn + 0.5L * CombiMk_O.Dgn, Dagnummer);
}

float TRekenInvoer::WeidDk_Dgn() const { return WeidDk_O.Dgn; }
float TRekenInvoer::WeidPi_Dgn() const { return static_cast<float>(static_cast<E>(WeidPi_O.Dgn) + WeidPi_B.Dgn); }
float TRekenInvoer::WeidKa_Dgn() const { return static_cast<float>(static_cast<E>(WeidKa_O.Dgn) + WeidKa_B.Dgn); }
float TRekenInvoer::DgnWeideSeizMk() const { return static_cast<float>(static_cast<E>(WeidMk_Dgn()) + ZstvMk_Dgn()); }
float TRekenInvoer::DgnStalSeizMk() const { return static_cast<float>(365 - static_cast<E>(DgnWeideSeizMk())); }

float TRekenInvoer::DgnWeidegangMk() const {
    // Counts the days on which the cows go outside at all, so combined days weigh fully: 60
    // grazing and 40 combined days give 100 here against 80 in WeidMk_Dgn.
    return Afgetopt(static_cast<E>(WeidMk_B.Dgn) + WeidMk_O.Dgn + CombiMk_B.Dgn + CombiMk_O.Dgn, Dagnummer);
}

float TRekenInvoer::UrenWeidegangMk() const {
    E s = 0;
    // Hours per day times days, over the systems with grazing only. The summer-feeding systems are
    // left out, and unlike the days the sum is not capped by Dagnummer.
    for (const RecSysteem* sys : {&WeidMk_B, &WeidMk_O, &CombiMk_B, &CombiMk_O}) s += static_cast<E>(sys->Dgn) * sys->Uur;
    return static_cast<float>(s);
}

bool TRekenInvoer::jnWeideSeizMk() const { return static_cast<E>(WeidMk_Dgn()) + ZstvMk_Dgn() > 0; }
bool TRekenInvoer::jnWeideSeizPi() const { return WeidPi_Dgn() > 0; }
bool TRekenInvoer::jnWeideSeizKa() const { return WeidKa_Dgn() > 0; }
bool TRekenInvoer::jnWeideSeizoen() const { return jnWeideSeizMk() || jnWeideSeizPi() || jnWeideSeizKa(); }
// Combined days add to both day counts, so a farm with nothing but a combined system gets true
// here and in jnWeidenMk.
bool TRekenInvoer::jnZomStalVoeren() const { return ZstvMk_Dgn() > 0; }
bool TRekenInvoer::jnWeidenMk() const { return WeidMk_Dgn() > 0; }

namespace {
// VEM of fresh grass of which vgn percent comes from nature grassland.
float VersGrasVem(const RecParam_Gras& param, float vgn) {
    // If a value is supplied (jnOpg), both sides of the mix are equal and vgn has no effect.
    // Otherwise, with 25 percent nature grass at, say, 800 VEM and the rest at 960, the result is
    // 200 + 720 = 920.
    const E vemN = param.jnOpg ? param.GehVEM : Vg_Vem("VGN");
    const E vemP = param.jnOpg ? param.GehVEM : Vg_Vem("VGP");
    return static_cast<float>(vemN * vgn / 100 + vemP * (1 - static_cast<E>(vgn) / 100));
}

// The noreturn mark lets the switches below end in this call without a return value in their
// default branch.
[[noreturn]] void OnbekendSysteem(std::string_view functie, Tsysteem sys) {
    throw EFout("Reken_Invoer - " + std::string(functie) + ": Onbekend systeem: " + NaamVan(sys));
}
}  // namespace

// Each system has its own share of nature grass, so the same farm can have a different VEM per
// system. A system that is not for dairy cows is an error, not a 0.
float TRekenInvoer::Vg_Vem_Mlk(Tsysteem aSys) const {
    switch (aSys) {
        case sys_weidmk_b: return VersGrasVem(Param_Gras, WeidMk_B.Vgn);
        case sys_weidmk_o: return VersGrasVem(Param_Gras, WeidMk_O.Vgn);
        case sys_zstvmk_b: return VersGrasVem(Param_Gras, ZstvMk_B.Vgn);
        case sys_zstvmk_o: return VersGrasVem(Param_Gras, ZstvMk_O.Vgn);
        case sys_combimk_b: return VersGrasVem(Param_Gras, CombiMk_B.Vgn);
        case sys_combimk_o: return VersGrasVem(Param_Gras, CombiMk_O.Vgn);
        default: OnbekendSysteem("Vg_Vem_Mlk", aSys);
    }
}

// Dry cows graze one system only.
float TRekenInvoer::Vg_Vem_Drg(Tsysteem) const { return VersGrasVem(Param_Gras, WeidDk_O.Vgn); }

float TRekenInvoer::Vg_Vem_Pi(Tsysteem aSys) const {
    switch (aSys) {
        case sys_weidpi_b: return VersGrasVem(Param_Gras, WeidPi_B.Vgn);
        case sys_weidpi_o: return VersGrasVem(Param_Gras, WeidPi_O.Vgn);
        default: OnbekendSysteem("Vg_Vem_Pi", aSys);
    }
}

float TRekenInvoer::Vg_Vem_Ka(Tsysteem aSys) const {
    switch (aSys) {
        case sys_weidka_b: return VersGrasVem(Param_Gras, WeidKa_B.Vgn);
        case sys_weidka_o: return VersGrasVem(Param_Gras, WeidKa_O.Vgn);
        default: OnbekendSysteem("Vg_Vem_Ka", aSys);
    }
}

float TRekenInvoer::Vg_Vem_Ovg() const {
    // A supplied value is returned exactly as entered, without passing through the weighting.
    if (Param_Gras.jnOpg) return Param_Gras.GehVEM;
    return VersGrasVem(Param_Gras, WeidOvg_Vgn);
}

// --- feed sales -----------------------------------------------------------------------------

RecVerkoop TRekenInvoer::GetVerkoop_VersGras() const {
    const RecVerkoop& n = Afvoer_Vgn;
    const RecVerkoop& p = Afvoer_Vgp;
    RecVerkoop r;
    // The total comes first, since the lambda below divides by it. KgDs and KgPr are not filled
    // here, in contrast to GetAfvoer_Gk.
    r.Hoev = static_cast<float>(static_cast<E>(n.Hoev) + p.Hoev);
    auto gewogen = [&](float RecVerkoop::*veld) {
        return static_cast<float>(
            VeiligDelen(static_cast<E>(n.Hoev) * (n.*veld) + static_cast<E>(p.Hoev) * (p.*veld), r.Hoev));
    };
    r.N = gewogen(&RecVerkoop::N);
    r.P = gewogen(&RecVerkoop::P);
    r.VEM = gewogen(&RecVerkoop::VEM);
    return r;
}

RecVerkoop TRekenInvoer::GetAfvoer_Gk(std::uint8_t cat) const {
    ControleerIndex("RekenInvoer.GetAfvoer_Gk", "positie", cat, 1, 4);
    const RecVerkoop& n = Afvoer_Gkn[cat];
    const RecVerkoop& p = Afvoer_Gkp[cat];
    RecVerkoop r;
    r.Hoev = static_cast<float>(static_cast<E>(n.Hoev) + p.Hoev);
    r.KgDs = static_cast<float>(static_cast<E>(n.KgDs) + p.KgDs);
    r.KgPr = static_cast<float>(static_cast<E>(n.KgPr) + p.KgPr);
    // Contents weighted by quantity: 100 with N 20 and 300 with N 28 give 10,400 / 400 = 26. The
    // division uses r.Hoev after rounding to float, so it must be filled before the lambda is
    // called.
    auto gewogen = [&](float RecVerkoop::*veld) {
        return static_cast<float>(
            VeiligDelen(static_cast<E>(n.Hoev) * (n.*veld) + static_cast<E>(p.Hoev) * (p.*veld), r.Hoev));
    };
    r.N = gewogen(&RecVerkoop::N);
    r.P = gewogen(&RecVerkoop::P);
    r.VEM = gewogen(&RecVerkoop::VEM);
    return r;
}

// --- purchased protein and own energy -------------------------------------------------------

float TRekenInvoer::FracAkEiwit_BeginGk() const { return FracAkEiwit(*this, groep_gk, moment_begin); }
// These methods differ only in the group and the moment they hand to FracAkEiwit. A change to the
// calculation belongs there and then holds for all groups.
float TRekenInvoer::FracAkEiwit_BeginSm() const { return FracAkEiwit(*this, groep_sm, moment_begin); }
float TRekenInvoer::FracAkEiwit_BeginNt() const { return FracAkEiwit(*this, groep_nt, moment_begin); }
float TRekenInvoer::FracAkEiwit_BeginNtRv() const { return FracAkEiwit(*this, groep_ntrv, moment_begin); }
float TRekenInvoer::FracAkEiwit_BeginNtBp() const { return FracAkEiwit(*this, groep_ntbp, moment_begin); }
float TRekenInvoer::FracAkEiwit_BeginKv() const { return FracAkEiwit(*this, groep_kv, moment_begin); }
float TRekenInvoer::FracAkEiwit_BeginMp() const { return FracAkEiwit(*this, groep_mp, moment_begin); }
float TRekenInvoer::FracAkEiwit_AanlegGk() const { return FracAkEiwit(*this, groep_gk, moment_aanleg); }
float TRekenInvoer::FracAkEiwit_AanlegSm() const { return FracAkEiwit(*this, groep_sm, moment_aanleg); }
float TRekenInvoer::FracAkEiwit_AanlegNt() const { return FracAkEiwit(*this, groep_nt, moment_aanleg); }
float TRekenInvoer::FracAkEiwit_AanlegNtRv() const { return FracAkEiwit(*this, groep_ntrv, moment_aanleg); }
float TRekenInvoer::FracAkEiwit_AanlegNtBp() const { return FracAkEiwit(*this, groep_ntbp, moment_aanleg); }
float TRekenInvoer::FracAkEiwit_AanlegKv() const { return FracAkEiwit(*this, groep_kv, moment_aanleg); }
float TRekenInvoer::FracAkEiwit_AanlegMp() const { return FracAkEiwit(*this, groep_mp, moment_aanleg); }
// The end fractions are not limited to 1, unlike those at begin and harvest, so a caller must not
// treat one minus the result as a share of its own.
float TRekenInvoer::FracAkEiwit_EindGk() const { return FracAkEiwit(*this, groep_gk, moment_eind); }
float TRekenInvoer::FracAkEiwit_EindSm() const { return FracAkEiwit(*this, groep_sm, moment_eind); }
float TRekenInvoer::FracAkEiwit_EindNt() const { return FracAkEiwit(*this, groep_nt, moment_eind); }
float TRekenInvoer::FracAkEiwit_EindNtRv() const { return FracAkEiwit(*this, groep_ntrv, moment_eind); }
float TRekenInvoer::FracAkEiwit_EindNtBp() const { return FracAkEiwit(*this, groep_ntbp, moment_eind); }
float TRekenInvoer::FracAkEiwit_EindKv() const { return FracAkEiwit(*this, groep_kv, moment_eind); }
float TRekenInvoer::FracAkEiwit_EindMp() const { return FracAkEiwit(*this, groep_mp, moment_eind); }
float TRekenInvoer::FracEigenVEM_AanlegSm() const { return FracEigenVem(*this, groep_sm); }
float TRekenInvoer::FracEigenVEM_AanlegNt() const { return FracEigenVem(*this, groep_nt); }
float TRekenInvoer::FracEigenVEM_AanlegKv() const { return FracEigenVem(*this, groep_kv); }

// --- housing and manure processing ----------------------------------------------------------

bool TRekenInvoer::jnPrimScheidStal(std::int32_t aNr) const {
    static constexpr std::string_view plaats = "RekenInvoer.jnPrimScheidStal";
    ControleerIndex(plaats, "stal", aNr, 1, 8);
    const RecStal& s = Stallen[aNr];
    // A barn without cattle is false whatever its code, and this is settled before the norms are
    // needed.
    if (!(static_cast<E>(s.nKoe) + s.nPink + s.nKalf > 0)) return false;
    // A code the norms do not hold reads as an empty one (the same row, without the lookup's
    // message): the input check names it.
    const TNormen& normen = Normen(plaats);
    return normen.StalCodeToStalMlkv(normen.KentStalMelkvee(s.StalCod) ? s.StalCod : std::string()).Stal_PrimScheid;
}

// Stops at the first barn that qualifies. Norms are asked for only when an occupied barn is met,
// so a farm with empty barns gets false without them.
bool TRekenInvoer::jnPrimairScheiden() const {
    for (int nr = 1; nr <= 8; ++nr)
        if (jnPrimScheidStal(nr)) return true;
    return false;
}

bool TRekenInvoer::jnStal_HA35_HA36_HA38() const {
    // From 2025 on the answer is false for any barn. Up to and including 2024 it takes one barn
    // with cows and a matching code; a barn with only young stock does not count.
    if (Jaartal > 2024) return false;
    for (const RecStal& s : Stallen)
        if (s.nKoe > 0 && (BevatTekst(s.StalCod, "HA1_35") || BevatTekst(s.StalCod, "HA1_36") ||
                           BevatTekst(s.StalCod, "HA1_38")))
            return true;
    return false;
}

namespace {
// Whether a milking parlour in use has a system whose code contains `deel`.
bool MelkstalMet(const ArrMelkstallen& stallen, std::int32_t aNr, std::string_view deel, std::string_view plaats) {
    ControleerIndex(plaats, "melkstal", aNr, 1, 2);
    const RecMelkstal& m = stallen[aNr];
    // A share below 1 percent means the parlour is not in use. The range test has to come before
    // the lookup in the table of system codes.
    if (m.PcAandeel < 1 || !MelkSysteemCodes.InBereik(m.MelkSysteemNr)) return false;
    return BevatTekst(MelkSysteemCodes[m.MelkSysteemNr], deel);
}
}  // namespace

bool TRekenInvoer::jnGrupstal(std::int32_t aNr) const {
    return MelkstalMet(Melkstallen, aNr, "GRUP", "RekenInvoer.jnGrupstal");
}

bool TRekenInvoer::jnAMS(std::int32_t aNr) const { return MelkstalMet(Melkstallen, aNr, "AMS", "RekenInvoer.jnAMS"); }

bool TRekenInvoer::jnDoorloop(std::int32_t aNr) const {
    ControleerIndex("RekenInvoer.jnDoorloop", "melkstal", aNr, 1, 2);
    // A walk-through parlour is what remains: in use, and neither a tie stall nor an AMS. A
    // parlour in use with a system number outside the table therefore counts as one too.
    return Melkstallen[aNr].PcAandeel >= 1 && !jnGrupstal(aNr) && !jnAMS(aNr);
}

float TRekenInvoer::pcAMS() const {
    E s = 0;
    for (int nr = 1; nr <= 2; ++nr)
        if (Melkstallen[nr].PcAandeel > 0 && jnAMS(nr)) s += Melkstallen[nr].PcAandeel;
    return static_cast<float>(s);
}

std::string TRekenInvoer::CodeStripZuur() const {
    if (!jnMestStrippen) return {};
    // The acid number is checked only when stripping is switched on, so a leftover number does no
    // harm when it is off; the code is then empty.
    ControleerIndex("RekenInvoer.CodeStripZuur", "zuur", MestStrippen.GebrZuurNr, 0, 2);
    return std::string(ZuurCodes[MestStrippen.GebrZuurNr]);
}

RecSubstr TRekenInvoer::VerbruikSubstraat() const {
    const RecSubstraat& s = MestVergisting_Bed.Substraat;
    // Supply less removal plus the drop in stock: 100 - 10 + 20 - 30 = 80. Tonnes, nitrogen and
    // phosphorus are each held at 0 or above separately, so one of them can be 0 while the others
    // are not.
    auto verbruik = [&](float RecSubstr::*veld) {
        return static_cast<float>(std::max(
            static_cast<E>(s.Aanvoer.*veld) - (s.Afvoer.*veld) + (s.Vrd_Begin.*veld) - (s.Vrd_Eind.*veld), 0.0L));
    };
    return RecSubstr{verbruik(&RecSubstr::Ton), verbruik(&RecSubstr::kgN), verbruik(&RecSubstr::kgP)};
}

// --- energy ---------------------------------------------------------------------------------

float TRekenInvoer::FracProdEle_Bedrijf() const {
    // The part of the electricity produced that is not returned: 10,000 produced and 4,000
    // returned gives 0.6. The result is not clamped, so a return above the production makes it
    // negative.
    return static_cast<float>(VeiligDelen(static_cast<E>(EneProdEleBedr) - EneProdEleTerug, EneProdEleBedr));
}

float TRekenInvoer::FracProdGas_Bedrijf() const {
    return static_cast<float>(VeiligDelen(static_cast<E>(EneProdGasBedr) - EneProdGasTerug, EneProdGasBedr));
}

float TRekenInvoer::ProductieBioEle_MJ() const {
    // Only the share of the production from source 3 counts as bio-electricity.
    const float mj = Normen("RekenInvoer.ProductieBioEle_MJ").Normen_GHG().Elek_MJpKwh;
    // The share is a percentage, hence the division by 100. With a norm of 3.6, 100,000 produced
    // and 25 percent from source 3 give 90,000 MJ.
    return static_cast<float>(static_cast<E>(EneProdEleBedr) * mj * EneProdEleHerk[3] / 100);
}

float TRekenInvoer::ProductieBioGas_MJ() const {
    const float mj = Normen("RekenInvoer.ProductieBioGas_MJ").Normen_GHG().Gas_MJpM3;
    // All gas produced counts as biogas; there is no split by source as there is for electricity.
    return static_cast<float>(static_cast<E>(EneProdGasBedr) * mj);
}

float TRekenInvoer::ProductieBioEne_MJ() const {
    return static_cast<float>(static_cast<E>(ProductieBioEle_MJ()) + ProductieBioGas_MJ());
}

float TRekenInvoer::FracProdBioEle_MJ() const {
    // Both parts are first expressed in MJ, which is what makes electricity and gas comparable.
    // This share and the one for gas add up to 1, apart from rounding, whenever there is any
    // production.
    return static_cast<float>(VeiligDelen(ProductieBioEle_MJ(), ProductieBioEne_MJ()));
}

float TRekenInvoer::FracProdBioGas_MJ() const {
    return static_cast<float>(VeiligDelen(ProductieBioGas_MJ(), ProductieBioEne_MJ()));
}

// --- the driver's service -------------------------------------------------------------------

void ZetEvaluatieVoorBerekening(const TRekenInvoer& invoer) {
    // Setting 0 first clears the number left by an earlier calculation, so a run that is not
    // internal does not go on under it.
    ZetActiefEvaluatieNr(0);
    if (invoer.jnRekenIntern) ZetActiefEvaluatieNr(invoer.EvaluatieNum);
}

}  // namespace tolvane

// The manure flows of a farm-year: what each of the twelve streams produces, what is bought,
// sold and kept in stock, what processing takes out of one stream and puts into another, what
// is left for application with the correction of small stock shortages, and the manure-check
// rows of every stream. The closing steps (shortage, checks, spreading, totals) follow in
// mst_spreading.cpp and mst_checks.cpp.

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "calc/ammonia/bea.h"
#include "calc/greenhouse/bec.h"
#include "calc/driver/driver.h"
#include "calc/manure/mst_internal.h"
#include "calc/manure/mst_streams.h"
#include "calc/driver/publish.h"
#include "calc/excretion/zuz.h"
#include "input/calc_input.h"
#include "model/calc_output.h"
#include "model/error.h"
#include "model/phosphate.h"
#include "norms/norm_store.h"

namespace tolvane {

namespace {

using E = extended;

// Draws up the manure balance of a farm-year in numbered steps, which BerekenMeststromen runs in a
// fixed order. The early steps fill the own supply in TMestEigen; MestBeschikbaar adds trade and
// stock and hands the slurries to TMestWerk, from which the processing steps take their intake.
// StroomStand then makes one stream's balance out of both records, v_ and the input, reaching the
// stream's fields through the table kStromen. The steps also write to the input: opening stocks
// may be raised and application rates are put back or cut, which is why the given rates are saved
// on the first pass.
#define TOLVANE_MESTSTROOM(om, stam, label, korting)                                                                \
    TMestStroom {                                                                                                 \
        om, label, &TRekenInvoer::stam##Aan, &TRekenInvoer::stam##Afv, &TRekenInvoer::stam##Vrd_Begin,             \
            &TRekenInvoer::stam##Vrd_Eind, &TRekenInvoer::stam##MaisHa, &TRekenInvoer::stam##AkkerHa,             \
            &TRekenInvoer::stam##NatuurHa, &TRekenInvoer::stam##GrasprHa, &TMSTVelden::toed##stam,                \
            &TMSTVelden::FGehalte##stam, &TMSTVelden::FToedTon##stam, &TRekenUitvoer::Beschikbaar##stam,          \
            &TRekenUitvoer::korting                                                                               \
    }

// The macro builds the member pointers from one name stem, so a stream's input, module and output
// fields must share that stem; the name of the cut is passed separately because its spelling
// varies. The order of the rows matters: row i - 1 is manure kind i in the saved rates and stocks,
// in the cutting of rates and in the fertilisation per hectare.
const std::array<TMestStroom, 11> kStromen = {
    TOLVANE_MESTSTROOM(om_dmgraas, DmGraas, "drijfmest graasdieren", ToedDmGraasKorting),
    TOLVANE_MESTSTROOM(om_vmgraas, VmGraas, "vaste mest graasdieren", ToedVmGraasKorting),
    TOLVANE_MESTSTROOM(om_dmstal, DmStal, "drijfmest staldieren", ToedDmStalKorting),
    TOLVANE_MESTSTROOM(om_vmstal, VmStal, "vaste mest staldieren", ToedVmStalKorting),
    TOLVANE_MESTSTROOM(om_compost, Compost, "compost,champost", ToedCompostKorting),
    TOLVANE_MESTSTROOM(om_fracdun, FracDun, "dunne fractie", ToedFracDunKorting),
    TOLVANE_MESTSTROOM(om_fracdik, FracDik, "dikke fractie", ToedFracDikKorting),
    TOLVANE_MESTSTROOM(om_renuwat, RenuWat, "spuiwater,stripwater", toedRenuWatKorting),
    TOLVANE_MESTSTROOM(om_minconc, MinConc, "mineralenconcentraat", ToedMinConcKorting),
    TOLVANE_MESTSTROOM(om_digest, Digest, "digestaat", ToedDigestKorting),
    TOLVANE_MESTSTROOM(om_overig, Overig, "overige mest", ToedOverigKorting),
};

#undef TOLVANE_MESTSTROOM

// Adds all six quantities in extended precision and rounds to single once per field, so a chain of
// additions rounds after each link.
RecMestToed operator+(const RecMestToed& a, const RecMestToed& b) {
    return {static_cast<single>(E{a.Ton} + b.Ton),     static_cast<single>(E{a.kgN} + b.kgN),
            static_cast<single>(E{a.kgP2O5} + b.kgP2O5), static_cast<single>(E{a.kgTAN} + b.kgTAN),
            static_cast<single>(E{a.kgOS} + b.kgOS),     static_cast<single>(E{a.kgDS} + b.kgDS)};
}

// There is no floor at zero. A stream from which more is taken than it holds goes negative, and
// that negative figure is what the stock correction and the shortage check work on.
RecMestToed operator-(const RecMestToed& a, const RecMestToed& b) {
    return {static_cast<single>(E{a.Ton} - b.Ton),     static_cast<single>(E{a.kgN} - b.kgN),
            static_cast<single>(E{a.kgP2O5} - b.kgP2O5), static_cast<single>(E{a.kgTAN} - b.kgTAN),
            static_cast<single>(E{a.kgOS} - b.kgOS),     static_cast<single>(E{a.kgDS} - b.kgDS)};
}

// Tonnes, N and P2O5 only; the digestion, separation and stripping records carry no DS.
RecMestToed ZonderDS(RecMestToed r) {
    // Only the dry matter is cleared; TAN and organic matter stay in the record and are subtracted
    // with the rest. The dry matter of a working slurry therefore keeps its value when digestion
    // and separation take their intake out.
    r.kgDS = 0;
    return r;
}

// Fills a manure-check cell group in the order tonnes, N, P2O5, the same order as the Beschikbaar
// figures of the output.
void Zet(arr02& a, E ton, E n, E p2o5) {
    a[0] = static_cast<single>(ton), a[1] = static_cast<single>(n), a[2] = static_cast<single>(p2o5);
}
void Zet(arr02& a, const RecMestToed& r) { Zet(a, r.Ton, r.kgN, r.kgP2O5); }
void Zet(arr02& a, const RecMestA& r) { Zet(a, r.Ton, r.kgN, r.kgP2O5); }

// Manure of one animal in a year, tonnes, and its urine part.
struct TMestDier {
    E M = 0, U = 0;
};

// A cow: hourly rates in the housing season, on the two grazing systems and with summer stall
// feeding, from the milk (6,000 to 10,000 kg) and the share of grass in the silage w.
TMestDier MestproductieDier_Mk(const TRekenInvoer& in, E sg, E w, E melk) {
    // Milk is counted in thousands of kg and held between 6 and 10: a yield of 5,200 kg is treated
    // as 6 and one of 8,500 kg as 8.5. The formulas below are thus not used outside that range.
    const E m = std::max(E{6}, std::min(E{10}, melk / 1000));
    // Hourly rates for the housing season, the two grazing systems and summer stall feeding, in
    // that order. With m = 8 and w = 0.5 the first gives about 2.614 an hour, which is 62.7 for a
    // full housing day.
    const E C = 0.05479L * m + 1.14155L + 0.01142L * m * m + 0.71689L * w - 0.0137L * m * w;
    const E D = 0.35619L * m + 0.53306L - 0.00436L * m * m + 0.2003L * w;
    const E Eb = 0.15996L * m + 1.44305L + 0.00578L * m * m + 0.06812L * w;
    const E F = 2.57205L - 0.27339L * m + 0.02911L * m * m + 0.08626L * w + 0.01783L * m * w;
    // The urine rates are the manure rates above times a fraction that again depends on milk and
    // w. For the housing season at m = 8 and w = 0.5 the fraction is about 0.447.
    const E Cu = C * (0.04056L * m + 0.17374L - 0.0019L * m * m + 0.2663L * w - 0.01567L * m * w);
    const E Du = D * (0.02521L * m + 0.29196L - 0.00118L * m * m + 0.2111L * w - 0.01283L * m * w);
    const E Eu = Eb * (0.00155L * m + 0.44385L - 0.00032L * m * m + 0.06307L * w + 0.00247L * m * w);
    const E Fu = F * (0.01969L * m + 0.35187L - 0.00104L * m * m + 0.18788L * w - 0.01101L * m * w);
    const E S = in.DgnStalSeizMk(), Z = in.ZstvMk_Dgn(), O = in.WeidMk_O.Dgn, B = in.WeidMk_B.Dgn;
    const E dO = in.CombiMk_O.Dgn, hO = in.CombiMk_O.Uur, dB = in.CombiMk_B.Dgn, hB = in.CombiMk_B.Uur;
    // Full days count 24 hours at their own rate. A day of combined feeding is split: its grazing
    // hours count at the rate of that grazing system and the rest of the 24 at the rate of summer
    // stall feeding. 100 such days of 8 hours give 800 hours at the one rate and 1,600 at the
    // other.
    const auto jaar = [&](E c, E d, E e, E f) {
        return 24 * S * c + 24 * O * d + 24 * B * e + 24 * Z * f + dO * hO * d + dB * hB * e + dO * (24 - hO) * f +
               dB * (24 - hB) * f;
    };
    return {sg * jaar(C, D, Eb, F) / 1000, jaar(Cu, Du, Eu, Fu) / 1000};
}

// Young stock: hourly rate c and urine fraction b in the housing, fixed ones on grazing days.
TMestDier MestproductieDier_Jv(E sg, E c, E b, E weiden, E grazing, E urineWeiden) {
    // The year is split into grazing days and the remaining 365 - weiden days, both at 24 hours.
    // With c = 1.2, 150 grazing days at 0.719 and sg taken as 1 this gives 6,192 + 2,588.4, or
    // about 8.78 tonnes. The urine part uses fraction b in the housing and its own fixed fraction
    // at pasture.
    return {(24 * c * (365 - weiden) + 24 * grazing * weiden) / 1000 * sg,
            (24 * c * b * (365 - weiden) + 24 * grazing * urineWeiden * weiden) / 1000};
}

// The bedding that joins the manure of grazing and of housed livestock, asked of the driver
// once per figure: the manure flows need some twice or three times, and the driver works each
// out anew at every question while the pass runs.
class TStrooisel {
public:
    enum TSoort { zaag, kalk, stro, over };
    enum TPlaats { graas, stal };

    explicit TStrooisel(TReken& reken) {
        // The words the driver understands, in the order of the enums above and of the quantity
        // index of w_. The loops fill the table by number and the readers use the enum values, so
        // both orders must change together.
        static const std::string kHoeveel[] = {"KG", "N", "P2O5"};
        static const std::string kSoort[] = {"ZAAG", "KALK", "STRO", "OVER"};
        static const std::string kPlaats[] = {"GRAAS", "STAL"};
        for (int p = 0; p < 2; ++p)
            for (int s = 0; s < 4; ++s)
                for (int q = 0; q < 3; ++q) w_[p][s][q] = reken.StrooiselVerbruik(kHoeveel[q], kSoort[s], kPlaats[p]);
    }
    E Kg(TSoort s, TPlaats p) const { return w_[p][s][0]; }
    // Two kinds together: tonnes, N and P2O5.
    RecMestToed Samen(TSoort a, TSoort b, TPlaats p) const {
        const auto som = [&](int q) { return E{w_[p][a][q]} + w_[p][b][q]; };
        // The driver's kilograms become tonnes here. TAN, organic matter and dry matter stay 0;
        // MestToevoegingen fills in the last two afterwards.
        return RecMestToed{static_cast<single>(som(0) / 1000), static_cast<single>(som(1)),
                           static_cast<single>(som(2)), 0, 0, 0};
    }

private:
    float w_[2][4][3];  // by group, kind and quantity: kg, N, P2O5
};

// The Gk part of the silage dry matter eaten, between 0 and 1: 6 kg against 2 kg of Sm gives 0.75.
// It feeds the manure formulas of cow, heifer and calf.
E AandeelGraskuil(const RecOpname& o) { return VeiligDelen(o.Gk_Kgds, E{o.Gk_Kgds} + o.Sm_Kgds); }

// Balance of one stream: own supply after processing, plus purchase, minus sale, plus opening
// stock, minus closing stock, minus the N stripped from it. It changes nothing it is given, so the
// stock correction can call it again after each raise of the opening stock and get the new
// balance.
TStroomStand StroomStand(TomSoort om, const TRekenInvoer& in, const TNormen& nrm, const TMSTVelden& v,
                         const TMestWerk& w, const TMestEigen& e) {
    const TMestStroom& s = MestStroom(om);
    const RecMestA &aan = in.*s.Aan, &afv = in.*s.Afv, &vb = in.*s.VrdBegin, &ve = in.*s.VrdEind;
    // Net effect of trade and stock on one quantity. Buying 100, selling 40, opening with 30 and
    // closing with 50 adds 100 - 40 + 30 - 50 = 40.
    const auto delta = [&](float RecMestA::*q) { return E{aan.*q} - afv.*q + vb.*q - ve.*q; };
    // Selling 400 kg N, opening with 100 and closing with 250 gives 550. The figure turns negative
    // when the opening stock exceeds sale and closing stock together; the TAN and organic matter
    // that hang on it are then added instead of taken off.
    const E uitN = E{afv.kgN} - vb.kgN + ve.kgN;  // what leaves the own manure, kg N
    const auto norm = [&](TMestVal val) { return E{nrm.Norm_Mest(om, val)}; };
    TStroomStand st;
    E gestript = 0;
    switch (om) {
        case om_dmgraas:
            // The slurry that went into primary separation leaves in full and its slurry part
            // comes back; the thin part goes to the thin-fraction stream below. What was digested
            // or mechanically separated is gone from this stream as well.
            st.Eigen = e.DmGraas - v.FPrimScheidenDm + w.PrimDrijf - ZonderDS(v.FGescheidDmGraas) -
                       ZonderDS(v.FVergistDmGraas);
            gestript = w.GestriptDmGraas_N;
            break;
        case om_vmgraas: st.Eigen = e.VmGraas; break;
        case om_dmstal: st.Eigen = e.DmStal - ZonderDS(v.FGescheidDmStal) - ZonderDS(v.FVergistDmStal); break;
        case om_vmstal: st.Eigen = e.VmStal; break;
        case om_fracdun:
            st.Eigen = w.PrimDun + w.FracDunTot;
            gestript = w.GestriptDun_N;
            break;
        case om_fracdik: st.Eigen = w.FracDikTot; break;
        case om_renuwat: st.Eigen = w.Stripwater + w.Spuiwater; break;
        case om_digest:
            st.Eigen = w.Digestaat - ZonderDS(v.FGescheidDigest);
            gestript = w.GestriptDigest_N;
            break;
        default: break;  // compost, mineral concentrate, other manure: nothing of the farm's own
    }
    // The own quantity against which a shortage is judged small. For slurry of housed livestock it
    // is the supply before digestion and separation; the other streams use what is left after
    // them.
    st.Toets = om == om_dmstal ? e.DmStal : st.Eigen;
    RecMestToed& t = st.Toed;
    t.Ton = static_cast<single>(st.Eigen.Ton + delta(&RecMestA::Ton));
    // Stripping takes nitrogen only, so tonnes and P2O5 have no such term.
    t.kgN = static_cast<single>(st.Eigen.kgN + delta(&RecMestA::kgN) - gestript);
    t.kgP2O5 = static_cast<single>(st.Eigen.kgP2O5 + delta(&RecMestA::kgP2O5));
    const E aanTAN = norm(val_TAN) * aan.kgN / 100;
    // OS of stock and sale at the own manure's OS per N, else at the norm.
    const auto osGeschat = [&](E eigenOS, E r) {
        // With a norm of 10 kg per kg N, 100 kg N bought, 5,000 kg of own organic matter at 8 per
        // kg N and 200 kg N leaving, this gives 1,000 + 5,000 - 1,600 = 4,400 kg. Without own
        // organic matter there is no ratio to use, and the norm takes its place.
        return norm(val_OSN) * aan.kgN + eigenOS - (eigenOS > 0 ? r : norm(val_OSN)) * uitN;
    };
    E tan = 0, os = 0;
    switch (om) {
        case om_dmgraas:
            // The stripped nitrogen is taken wholly from the TAN. Sale and stock count at the
            // share after primary separation from the working records, not at the one in
            // TMestEigen.
            tan = aanTAN + (E{st.Eigen.kgTAN} - gestript) - E{w.PcTAN_DmGraas} * uitN / 100;
            // The organic matter follows the N that is finally left, at a ratio MestBeschikbaar
            // fixed beforehand with the storage loss already in it. Taking the loss off here again
            // would count it twice.
            os = E{t.kgN} * v.FOSN_DmGraas_Toed;
            break;
        case om_vmgraas:
            tan = aanTAN + st.Eigen.kgTAN - E{e.PcTAN_VmGraas} * uitN / 100;
            os = E{t.kgN} * v.FOSN_VmGraas_Toed;
            break;
        case om_dmstal:
            tan = aanTAN + st.Eigen.kgTAN - E{e.PcTAN_DmStal} * uitN / 100;
            os = norm(val_OSN) * t.kgN;
            break;
        case om_vmstal:
            tan = aanTAN + st.Eigen.kgTAN - E{e.PcTAN_VmStal} * uitN / 100;
            os = norm(val_OSN) * t.kgN;
            break;
        case om_fracdun:
            // The thin parts of primary and of mechanical separation carry their own TAN
            // percentages. Sale and stock of the mixed stream count at the percentage of the
            // mechanical thin fraction.
            tan = aanTAN + (E{w.PrimDun.kgN} * w.PrimDun_pcTAN / 100 + E{w.FracDunTot.kgN} * w.FracDun_pcTAN / 100 -
                            gestript) -
                  E{w.FracDun_pcTAN} * uitN / 100;
            os = osGeschat(st.Eigen.kgOS, VeiligDelen(st.Eigen.kgOS, st.Eigen.kgN));
            break;
        case om_fracdik:
            tan = aanTAN + E{w.FracDikTot.kgN} * w.FracDik_pcTAN / 100 - E{w.FracDik_pcTAN} * uitN / 100;
            os = osGeschat(st.Eigen.kgOS, VeiligDelen(st.Eigen.kgOS, st.Eigen.kgN));
            break;
        // Nitrogen in scrubber and strip water counts entirely as TAN, and the stream has no
        // organic matter: os stays 0.
        case om_renuwat: tan = t.kgN; break;
        case om_minconc:
            tan = norm(val_TAN) * delta(&RecMestA::kgN) / 100;
            os = norm(val_OSN) * t.kgN;
            break;
        case om_digest: {
            tan = E{aan.kgN} * in.DigestPcTAN / 100 + (E{st.Eigen.kgTAN} - gestript) -
                  E{w.Digestaat_pcTAN} * uitN / 100;
            // Sale and stock of digestate count at the ratio found after digestion when the farm
            // made digestate with organic matter in it, and at the norm otherwise.
            const E r = w.Digestaat.kgOS > 0 ? E{v.FOSN_Digest_NaVergist} : norm(val_OSN);
            os = norm(val_OSN) * aan.kgN + st.Eigen.kgOS - r * uitN;
            break;
        }
        case om_overig:
            tan = E{t.kgN} * in.OverigPcTAN / 100;
            os = norm(val_OSN) * t.kgN;
            break;
        default:  // compost
            tan = norm(val_TAN) * t.kgN / 100;
            os = norm(val_OSN) * t.kgN;
            break;
    }
    t.kgTAN = static_cast<single>(tan);
    t.kgOS = static_cast<single>(os);
    return st;
}

// The stream's flag in the output when its opening stock may be raised.
bool* AangepastVlag(TomSoort om, TRekenUitvoer& uit) {
    // The caller writes through this pointer without a test, so a stream that is to be corrected
    // in MestToedienbaar needs its case here. The streams that end in nullptr are run there with
    // correction off.
    switch (om) {
        case om_dmgraas: return &uit.VrdDmGraasAangepast;
        case om_vmgraas: return &uit.VrdVmGraasAangepast;
        case om_fracdun: return &uit.VrdFracDunAangepast;
        case om_fracdik: return &uit.VrdFracDikAangepast;
        case om_dmstal: return &uit.VrdDmStalAangepast;
        case om_vmstal: return &uit.VrdVmStalAangepast;
        default: return nullptr;
    }
}

}  // namespace

const std::array<TMestStroom, 11>& MestStromen() { return kStromen; }

// Grazing manure has no row in the stream table and is answered apart. The range check relies on
// om_dmgraas to om_overig being consecutive in the enum.
const RecMestGehalte& TReken_MST::Gehalte(TomSoort aOm) const {
    if (aOm == om_wmgraas) return v_.FGehalteWmGraas;
    if (aOm < om_dmgraas || aOm > om_overig) throw EFout("Reken_MST - Gehalte: Onbekende soort mest: " + NaamVan(aOm));
    return v_.*MestStroom(aOm).Gehalte;
}

TMestInvoerStand MestInvoerStand(const TRekenInvoer& in) {
    TMestInvoerStand s;
    for (int i = 1; i <= 11; ++i) {
        const TMestStroom& m = kStromen[static_cast<std::size_t>(i - 1)];
        s.VrdBegin[i] = in.*m.VrdBegin;
        // Kind i takes the places 4i - 3 to 4i: for i = 2 these are 5 maize, 6 arable, 7 nature
        // and 8 grassland. ZetMestToediening and both readers in the fertilisation code count on
        // this layout.
        s.ToedHa[4 * i - 3] = in.*m.MaisHa, s.ToedHa[4 * i - 2] = in.*m.AkkerHa;
        s.ToedHa[4 * i - 1] = in.*m.NatuurHa, s.ToedHa[4 * i] = in.*m.GrasprHa;
    }
    s.OmToedAkker = in.OmToedAkker, s.OmToedAkkerVang = in.OmToedAkkerVang, s.OmToedAkkerVolg = in.OmToedAkkerVolg;
    return s;
}

namespace {

// The rates and the arable shares only, not the stocks.
void ZetMestToediening(TRekenInvoer& in, const TMestInvoerStand& s) {
    for (int i = 1; i <= 11; ++i) {
        const TMestStroom& m = kStromen[static_cast<std::size_t>(i - 1)];
        in.*m.MaisHa = s.ToedHa[4 * i - 3], in.*m.AkkerHa = s.ToedHa[4 * i - 2];
        in.*m.NatuurHa = s.ToedHa[4 * i - 1], in.*m.GrasprHa = s.ToedHa[4 * i];
    }
    in.OmToedAkker = s.OmToedAkker, in.OmToedAkkerVang = s.OmToedAkkerVang, in.OmToedAkkerVolg = s.OmToedAkkerVolg;
}

}  // namespace

// Counterpart of MestInvoerStand: puts back the opening stocks as well as the rates, which undoes
// both kinds of change the flows make to the input.
void ZetMestInvoer(TRekenInvoer& in, const TMestInvoerStand& s) {
    for (int i = 1; i <= 11; ++i) in.*kStromen[static_cast<std::size_t>(i - 1)].VrdBegin = s.VrdBegin[i];
    ZetMestToediening(in, s);
}

// Both records start fresh, so nothing in them survives from an earlier pass. The order is
// binding: the additions join a production that step 6 has set, the valuation divides by the
// supply including those additions, and processing works on the slurries that MestBeschikbaar
// copies into w.
void TReken_MST::BerekenMeststromen() {
    TMestWerk w{};
    TMestEigen e;
    MeststromenBegin(w);
    MestGraasdierenTon(w, e);
    MestGraasdierenNutrienten(w, e);
    MestStaldieren(e);
    MestProductieGraasdieren(w, e);
    MestToevoegingen(w, e);
    MestEigenWaardering(e);
    MestBeschikbaar(w, e);
    MestBewerken(w, e);
    MestToedienbaar(w, e);
    MeststromenAfsluiten(e);
}

// 1. Reset, the rates the run was given, and the organic-matter losses.
void TReken_MST::MeststromenBegin(TMestWerk& w) {
    TRekenInvoer& in = Invoer();
    const TNormen& nrm = Normen();
    TMSTVelden& v = v_;
    // StroomStand subtracts several of these records from the streams, so amounts left over from
    // an earlier pass would be taken out a second time.
    for (RecMestToed* r : {&v.FPrimScheidenDm, &v.FVergistDmGraas, &v.FVergistDmStal, &v.FGescheidDmGraas,
                           &v.FGescheidDmStal, &v.FGescheidDigest, &v.FGestriptDigest, &v.FGestriptDmGraas,
                           &v.FGestriptDun, &v.FGestriptDun_Dig, &v.FGestriptDun_Dm, &v.FGestriptDun_Prim})
        *r = {};
    for (RecEmissieN* r : {&v.FEmissieFracDun_DmGraas, &v.FEmissieFracDik_DmGraas, &v.FEmissieFracDun_DmStal,
                           &v.FEmissieFracDik_DmStal, &v.FEmissieFracDun_Digest, &v.FEmissieFracDik_Digest,
                           &v.FEmissieDigest_DmGraas, &v.FEmissieDigest_DmStal, &v.FEmissieStrippen_Mest})
        *r = {};
    v.FZuurStripwater_kgN = 0;
    // The first pass saves the rates; later ones put them back, so a cut or spread rate from the
    // pass before is not taken as the planned one. Opening stocks are left alone here: a raise
    // made in an earlier pass stays in the input.
    if (v.GegevenBewaard) {
        ZetMestToediening(in, v.Gegeven);
    } else {
        v.Gegeven = MestInvoerStand(in);
        v.GegevenBewaard = true;
    }
    // Starting shares at the norm, so the balance has a TAN share for traded or stored amounts of
    // these streams when the farm makes none itself.
    w.Digestaat_pcTAN = nrm.Norm_Mest(om_digest, val_TAN);
    w.FracDun_pcTAN = nrm.Norm_Mest(om_fracdun, val_TAN);
    w.FracDik_pcTAN = nrm.Norm_Mest(om_fracdik, val_TAN);
    // The loss fractions are used as 1 - loss: of 1,000 kg organic matter in grazing slurry
    // 849.652 kg remain. The fraction for slurry on its way to separation is exactly half of that
    // for slurry applied as it is.
    v.FVerlOS_VmGraas = 0.017688f;
    v.FVerlOS_DmGraas = 0.150348f;
    v.FVerlOS_DmGraas_Scheiden = 0.075174f;
    v.FVerlOS_DmGraas_Vergisten = 0.026532f;
    v.FVerlOS_Bewerk_Vergisten = 0.33902f;
    v.FVerlOS_FracDun_NaOpslag = 0.0517374f;
    v.FVerlOS_FracDik_NaOpslag = 0.0234366f;
    v.FVerlOS_Digest_NaOpslag = 0.02211f;
    v.FVerlOS_DigDun_NaOpslag = 0.0152559f;
    v.FVerlOS_DigDik_NaOpslag = 0.0068541f;
    // Methane of grazing manure back to the organic matter it came from.
    v.FVerlOS_WmGraas = static_cast<single>(E{Reken().BEC().CH4_Weid(ch4weid_totaal)} * 0.75L / 0.25L * 2);
}

// 2. Manure of one cow, heifer and calf in a year; 3. tonnes of manure of grazing livestock:
// slurry and solid manure of dairy cattle and of the other grazers, and what of it falls in the
// housing.
void TReken_MST::MestGraasdierenTon(TMestWerk& w, TMestEigen& e) {
    const TRekenInvoer& in = Invoer();
    const TNormen& nrm = Normen();
    const TReken_ZUZ& zuz = Reken().ZUZ();
    const TZUZVelden& z = zuz.Velden();
    TMestEigen::TProductie& p = e.Productie;

    const E sg = nrm.Norm_Mest(om_dmgraas, val_SG);
    // Cow, heifer and calf in this order; the arrays of numbers, slurry percentages and
    // solid-per-slurry ratios below are read with the same index. For young stock the housing rate
    // and urine fraction rise with the grass share, while the pasture figures are fixed.
    const TMestDier dier[] = {
        MestproductieDier_Mk(in, sg, AandeelGraskuil(z.Opname_Mk), in.KgMelkPerKoe()),
        MestproductieDier_Jv(sg, 0.594L * AandeelGraskuil(z.Opname_Pi) + 0.993L,
                             0.19L * AandeelGraskuil(z.Opname_Pi) + 0.371L, in.WeidPi_Dgn(), 1.587L, 0.556L),
        MestproductieDier_Jv(sg, 0.205L * AandeelGraskuil(z.Opname_Ka) + 0.514L,
                             0.151L * AandeelGraskuil(z.Opname_Ka) + 0.427L, in.WeidKa_Dgn(), 0.719L, 0.581L),
    };
    for (int g = 1; g <= 3; ++g) {
        w.MestDier[g] = static_cast<single>(dier[g - 1].M);
        w.UrineDier[g] = static_cast<single>(dier[g - 1].U);
    }

    p.Jf = in.JaarFactorMonitor();
    const E jf = p.Jf;
    const E aantal[] = {in.nKoe, in.nPink, in.nKalf};
    const E pcDrijf[] = {in.PcDrijfMk, in.PcDrijfPi, in.PcDrijfKa};
    const E melk = in.KgMelkPerKoe();
    // The animal formulas give tonnes as slurry. For animals on solid manure that amount is
    // converted with the ratio of solid to slurry tonnes in the norms.
    const E vastPerDrijf[] = {
        VeiligDelen(nrm.Zoek_ExcretieMk_Vast_Ton(in.Jaartal, static_cast<float>(melk)),
                    nrm.Zoek_ExcretieMk_Drijf_Ton(in.Jaartal, static_cast<float>(melk))),
        VeiligDelen(nrm.Zoek_ExcretieJv_Vast_Ton(in.Jaartal, 2), nrm.Zoek_ExcretieJv_Drijf_Ton(in.Jaartal, 2)),
        VeiligDelen(nrm.Zoek_ExcretieJv_Vast_Ton(in.Jaartal, 3), nrm.Zoek_ExcretieJv_Drijf_Ton(in.Jaartal, 3)),
    };
    E dmMk = 0, vmMk = 0, urineMk = 0;
    for (int g = 0; g < 3; ++g) {
        dmMk += aantal[g] * dier[g].M * pcDrijf[g] / 100;
        // Ten animals of 30 tonnes with 80% slurry and a ratio of 0.5 give 240 tonnes of slurry
        // and 10 * 30 * 0.2 * 0.5 = 30 tonnes of solid manure.
        vmMk += aantal[g] * dier[g].M * (1 - pcDrijf[g] / 100) * vastPerDrijf[g];
        urineMk += aantal[g] * dier[g].U * pcDrijf[g] / 100;
    }
    E dmOvg = 0, vmOvg = 0;
    for (int g = 1; g <= 17; ++g) {
        // For the other grazers the tonnes follow from the phosphate: what the group excretes
        // divided by the content the norm gives its manure. 150 kg P2O5 at 1.5 kg per tonne, all
        // as slurry, makes 100 tonnes.
        const E p2o5 = zuz.ExcretieZUZ_OvGraas_Grp(g, min_P2O5);
        const E pc = in.OvGraas[g].PcDrijf;
        dmOvg += VeiligDelen(p2o5, nrm.Normen_OvGraas()[g].Dm.Mest_Fosf) * pc / 100;
        vmOvg += VeiligDelen(p2o5, nrm.Normen_OvGraas()[g].Vm.Mest_Fosf) * (1 - pc / 100);
    }
    // The year factor goes over the four totals here and over the urine tonnes further down, once
    // each. These totals still include what falls at pasture; the housing shares are applied by
    // the steps that use them.
    dmMk *= jf, vmMk *= jf, dmOvg *= jf, vmOvg *= jf;
    p.DmMk = dmMk, p.VmMk = vmMk, p.DmOvg = dmOvg, p.VmOvg = vmOvg;
    p.Hm = E{z.pcUren_Stal_Melkvee[0]} / 100, p.Ho = E{z.pcUren_Stal_OvGraas[0]} / 100;
    w.DmStalMelkvee_Ton = static_cast<single>(p.Hm * dmMk);
    w.DmStalMelkvee_UrineTon = static_cast<single>(jf * urineMk * p.Hm);
}

// 4. Nutrients in the housing manure of grazing livestock, less the housing and storage losses.
void TReken_MST::MestGraasdierenNutrienten(TMestWerk& w, TMestEigen& e) {
    TReken& reken = Reken();
    const TReken_BEA& bea = reken.BEA();
    TMestEigen::TProductie& p = e.Productie;
    const E brN = reken.BrutoExcretieMlk('N'), wmN = reken.WeidemestMlk('N');
    // The driver gives phosphorus as P while the flows count in P2O5, so the phosphate figures are
    // converted on entry.
    const E brP = E{reken.BrutoExcretieMlk('P')} * kP2O5_P, wmP = E{reken.WeidemestMlk('P')} * kP2O5_P;
    const E brNo = reken.BrutoExcretieOvg('N'), wmNo = reken.WeidemestOvg('N');
    const E brPo = E{reken.BrutoExcretieOvg('P')} * kP2O5_P, wmPo = E{reken.WeidemestOvg('P')} * kP2O5_P;
    p.WmN = wmN, p.WmP = wmP, p.WmNo = wmNo, p.WmPo = wmPo;
    // The housing and storage losses of both kinds of manure, asked once: the ammonia module
    // works each out anew, and nothing it reads changes while the flows run.
    const single mopexMkDrijf = bea.EmissieN_Mopex_Melkvee(emgasN_tot, dv_drijf);
    // Loss of nitrogen in the housing plus the one the Mopex call returns, kept apart per kind of
    // manure because each is taken off its own stream below.
    const E verliesMkDrijf = E{bea.EmissieN_Stal_Melkvee(emgasN_tot, dv_drijf, emi_mest)} + mopexMkDrijf;
    const E verliesMkVast =
        E{bea.EmissieN_Stal_Melkvee(emgasN_tot, dv_vast, emi_mest)} + bea.EmissieN_Mopex_Melkvee(emgasN_tot, dv_vast);
    const E verliesOvgDrijf =
        E{bea.EmissieN_Stal_OvGraas(emgasN_tot, dv_drijf)} + bea.EmissieN_Mopex_OvGraas(emgasN_tot, dv_drijf);
    const E verliesOvgVast =
        E{bea.EmissieN_Stal_OvGraas(emgasN_tot, dv_vast)} + bea.EmissieN_Mopex_OvGraas(emgasN_tot, dv_vast);
    p.VerliesStal = verliesMkDrijf + verliesMkVast + verliesOvgDrijf + verliesOvgVast;
    const E dvMk[] = {VerdelingMestExcretieMelkveeDV(dv_drijf), VerdelingMestExcretieMelkveeDV(dv_vast)};
    const E dvOvg[] = {VerdelingMestExcretieOvGraasDV(dv_drijf), VerdelingMestExcretieOvGraasDV(dv_vast)};
    // The housing share of the excretion is gross minus pasture. With 10,000 kg N gross, 2,000 at
    // pasture, 0.9 into slurry and 800 lost, 0.9 * 8,000 - 800 = 6,400 kg remains. The other
    // grazers are added in the same way.
    p.DmN = dvMk[0] * (brN - wmN) - verliesMkDrijf + dvOvg[0] * (brNo - wmNo) - verliesOvgDrijf;
    p.VmN = dvMk[1] * (brN - wmN) - verliesMkVast + dvOvg[1] * (brNo - wmNo) - verliesOvgVast;
    // No loss is taken off the phosphate: the losses above are nitrogen gases.
    p.DmP = dvMk[0] * (brP - wmP) + dvOvg[0] * (brPo - wmPo);
    p.VmP = dvMk[1] * (brP - wmP) + dvOvg[1] * (brPo - wmPo);
    w.BrutoMelkvee_N = static_cast<single>(brN);
    w.BrutoMelkvee_P2O5 = static_cast<single>(brP);
    w.EmissieDmMelkvee_NH3 = ammoniakDmStalMelkvee_;
    w.EmissieDmMelkvee_Nov = bea.EmissieN_Stal_Melkvee(emgasN_nov, dv_drijf, emi_mest);
    w.EmissieDmMelkvee_Mopex = mopexMkDrijf;
}

// 5. Housed livestock: DS of their slurry and the TAN share of both kinds of their manure.
void TReken_MST::MestStaldieren(TMestEigen& e) {
    const TRekenInvoer& in = Invoer();
    const TNormen& nrm = Normen();
    E dsTeller = 0, dsNoemer = 0, tanDm = 0, nDm = 0, tanVm = 0, nVm = 0;
    for (int c = 1; c <= 7; ++c) {
        const RecIntensief& cat = in.Intensief.Categorie[c];
        // A category without animals or without a housing code contributes nothing, and the norms
        // are not asked for an empty code.
        if (!(cat.nDieren > 0) || cat.StalCod.empty()) continue;
        const RecNormenIntensief& norm = nrm.Normen_Intensief()[c];
        const RecStalIntensief stal = nrm.StalCodeToStalInt(c, cat.StalCod);
        const E dm = E{cat.nDieren} * cat.PcDrijf / 100 * stal.Dm_Hoev_Kg;
        const E vm = E{cat.nDieren} * (1 - E{cat.PcDrijf} / 100) * stal.Vm_Hoev_Kg;
        // Dry matter is weighted by the mass of slurry, TAN by the nitrogen in it. Of 200 kg N at
        // 60% and 100 kg N at 30%, the TAN share is 15,000 / 300 = 50%.
        dsTeller += dm * norm.MestDm_Ds, dsNoemer += dm;
        tanDm += dm * stal.Dm_Geh_N * norm.Mest_PcTAN, nDm += dm * stal.Dm_Geh_N;
        tanVm += vm * stal.Vm_Geh_N * norm.Mest_PcTAN, nVm += vm * stal.Vm_Geh_N;
    }
    // Without slurry from housed livestock there is no mean to take, and 107 kg per tonne stands
    // in, the figure MestBeschikbaar also uses for traded slurry.
    v_.FDsGehalteDmIntensief = static_cast<single>(dsNoemer > 0 ? dsTeller / dsNoemer : 107.0L);
    e.Productie.PcTanDmStal = VeiligDelen(tanDm, nDm), e.Productie.PcTanVmStal = VeiligDelen(tanVm, nVm);
}

// 6. Production of grazing livestock: at pasture, solid manure and slurry in the housing.
void TReken_MST::MestProductieGraasdieren(TMestWerk& w, const TMestEigen& e) {
    const TReken_BEA& bea = Reken().BEA();
    const TReken_BEC& bec = Reken().BEC();
    const TMestEigen::TProductie& p = e.Productie;
    TMSTVelden& v = v_;
    const E hm = p.Hm, ho = p.Ho;
    RecMestToed& wm = v.FProductieWmGraas;
    // The pasture part is the complement of the housing share, over slurry and solid tonnes
    // together. With a housing share of 0.8, 1,000 tonnes of slurry and 100 of solid manure leave
    // 220 tonnes at pasture.
    wm.Ton = static_cast<single>((1 - hm) * (p.DmMk + p.VmMk) + (1 - ho) * (p.DmOvg + p.VmOvg));
    wm.kgN = static_cast<single>(p.WmN + p.WmNo);
    wm.kgTAN = static_cast<single>(E{bea.Excretie_pcTAN_Melkvee()} * p.WmN / 100 +
                                   E{bea.Excretie_pcTAN_OvGraas()} * p.WmNo / 100);
    wm.kgP2O5 = static_cast<single>(p.WmP + p.WmPo);
    wm.kgOS = static_cast<single>(E{bec.OS_Mest_Melkvee(dvw_weid)} + bec.OS_Mest_Ovgraas(dvw_weid) -
                                  v.FVerlOS_WmGraas);
    wm.kgDS = 0;
    // TAN is left at 0 here and for the slurry below; MestEigenWaardering sets it on the own
    // supply, once the milk that runs into the slurry is known.
    v.FProductieVmGraas = {static_cast<single>(hm * p.VmMk + ho * p.VmOvg), static_cast<single>(p.VmN),
                           static_cast<single>(p.VmP), 0,
                           static_cast<single>(E{bec.OS_Mest_Melkvee(dvw_vast)} + bec.OS_Mest_Ovgraas(dvw_vast)), 0};
    RecMestToed& dm = v.FProductieDmGraas;
    w.OSDmMelkvee = bec.OS_Mest_Melkvee(dvw_drijf);
    dm = {static_cast<single>(hm * p.DmMk + ho * p.DmOvg), static_cast<single>(p.DmN), static_cast<single>(p.DmP), 0,
          static_cast<single>(E{w.OSDmMelkvee} + bec.OS_Mest_Ovgraas(dvw_drijf)), 0};
    // The dry matter of fresh slurry is set at 95 kg per tonne, before water, milk and bedding
    // dilute or thicken it.
    dm.kgDS = static_cast<single>(E{dm.Ton} * 95);
    w.DSDmStalMelkvee = static_cast<single>(E{w.DmStalMelkvee_Ton} * 95);
}

// 7. What joins the manure in the housings: rinse water, milk, bedding, feed losses; the own
// supply of the four streams.
void TReken_MST::MestToevoegingen(const TMestWerk& w, TMestEigen& e) {
    const TRekenInvoer& in = Invoer();
    TRekenUitvoer& uit = Uitvoer();
    TReken& reken = Reken();
    const TReken_ZUZ& zuz = reken.ZUZ();
    const TReken_BEC& bec = reken.BEC();
    TMestEigen::TProductie& p = e.Productie;
    TMSTVelden& v = v_;
    const E jf = p.Jf;
    const RecMestToed& dm = v.FProductieDmGraas;
    using S = TStrooisel;
    const TStrooisel strooisel(reken);
    RecMestToed spoel;
    // Litres per day become tonnes per year, limited to half of the dairy housing slurry, so
    // MestGraasdierenTon must have run. 2,000 litres a day at a year factor of 1 is 730 tonnes;
    // beside 1,200 tonnes of slurry only 600 are counted.
    spoel.Ton = static_cast<single>(std::min(jf * HoevWarmWater() * 365 / 1000, 0.5L * w.DmStalMelkvee_Ton));
    const E melkN = E{zuz.VolleMelk_NaarPut("N")} / 1000;
    // The nitrogen of this milk is entered as TAN in full, hence melkN in both places.
    const RecMestToed melkPut{static_cast<single>(E{zuz.VolleMelk_NaarPut("KGPR")} / 1000),
                              static_cast<single>(melkN),
                              static_cast<single>(E{zuz.VolleMelk_NaarPut("P")} / 1000 * kP2O5_P),
                              static_cast<single>(melkN),
                              static_cast<single>(E{bec.OS_Vorest_Melkvee(dvw_drijf)} +
                                                  bec.OS_Vorest_Ovgraas(dvw_drijf)),
                              zuz.VolleMelk_NaarPut("KGDS")};
    // Kept apart because MestEigenWaardering overwrites the TAN of the summed slurry and has to
    // add the milk's part again.
    p.MelkPutTAN = melkPut.kgTAN;
    RecMestToed zaagGraas = strooisel.Samen(S::zaag, S::kalk, S::graas);
    zaagGraas.kgOS = static_cast<single>(E{bec.OS_Strooi_Melkvee(dvw_drijf)} + bec.OS_Strooi_Ovgraas(dvw_drijf));
    // The factor is 1 / 0.9: organic matter is taken as 90% of the dry matter, so 900 kg of it
    // stands for 1,000 kg dry matter. The same holds for the feed losses and the straw below.
    zaagGraas.kgDS = static_cast<single>(E{zaagGraas.kgOS} * 1.1111111L);
    RecMestToed voerverlies{static_cast<single>(E{reken.VoerverliesMest('H')} / 1000), reken.VoerverliesMest('N'),
                            static_cast<single>(E{reken.VoerverliesMest('P')} * kP2O5_P), 0,
                            static_cast<single>(E{bec.OS_Vorest_Melkvee(dvw_vast)} + bec.OS_Vorest_Ovgraas(dvw_vast)),
                            0};
    voerverlies.kgDS = static_cast<single>(E{voerverlies.kgOS} * 1.1111111L);
    RecMestToed stroGraas = strooisel.Samen(S::stro, S::over, S::graas);
    stroGraas.kgOS = static_cast<single>(E{bec.OS_Strooi_Melkvee(dvw_vast)} + bec.OS_Strooi_Ovgraas(dvw_vast));
    stroGraas.kgDS = static_cast<single>(E{stroGraas.kgOS} * 1.1111111L);
    const E zaagKg = strooisel.Kg(S::zaag, S::stal), kalkKg = strooisel.Kg(S::kalk, S::stal);
    const E stroKg = strooisel.Kg(S::stro, S::stal), overKg = strooisel.Kg(S::over, S::stal);
    RecMestToed zaagStal = strooisel.Samen(S::zaag, S::kalk, S::stal);
    // For housed livestock the organic matter starts from the product weight: 1,000 kg holds 900
    // kg dry matter, of which 810 kg is organic.
    zaagStal.kgOS = static_cast<single>(zaagKg * 0.9L * 0.9L);  // lime adds none
    zaagStal.kgDS = static_cast<single>((zaagKg + kalkKg) * 0.9L);
    // Kept because MestBeschikbaar builds the dry matter of this slurry up again and does not read
    // it from the own supply.
    p.ZaagStalDS = zaagStal.kgDS;
    RecMestToed stroStal = strooisel.Samen(S::stro, S::over, S::stal);
    stroStal.kgOS = static_cast<single>((stroKg + overKg) * 0.9L * 0.9L);
    stroStal.kgDS = static_cast<single>((stroKg + overKg) * 0.9L);

    // Water, milk, sawdust and lime go into the slurry; feed losses and straw go into the solid
    // manure. The production records in v stay without these additions, and the valuation needs
    // them that way, as its TAN is figured on the nitrogen of the excretion.
    e.DmGraas = dm + spoel + melkPut + zaagGraas;
    e.VmGraas = v.FProductieVmGraas + voerverlies + stroGraas;
    // The manure of housed livestock comes ready from the input and carries tonnes, N and P2O5
    // only; its TAN is filled in by the next step.
    const auto invoer = [](const RecMestA& r) { return RecMestToed{r.Ton, r.kgN, r.kgP2O5, 0, 0, 0}; };
    e.DmStal = invoer(in.Intensief.DmStal) + zaagStal;
    e.VmStal = invoer(in.Intensief.VmStal) + stroStal;
    e.Toevoegingen = spoel + melkPut + zaagGraas + voerverlies + stroGraas + zaagStal + stroStal;
    e.TonGraasdieren = static_cast<single>(p.DmMk + p.VmMk + p.DmOvg + p.VmOvg);
    e.EmissieStalGraas_N = static_cast<single>(p.VerliesStal);
    v.FDmGraasNaarOpslag_Ton = e.DmGraas.Ton;
    uit.Mestprod_WmGraas_OS = v.FProductieWmGraas.kgOS;
    uit.Mestprod_DmGraas_OS = e.DmGraas.kgOS;
    uit.Mestprod_VmGraas_OS = e.VmGraas.kgOS;
}

// 8. The own manure's TAN share, OS per N and DS per tonne, at which sale and stock count.
void TReken_MST::MestEigenWaardering(TMestEigen& e) {
    const TRekenInvoer& in = Invoer();
    const TNormen& nrm = Normen();
    const TReken_BEA& bea = Reken().BEA();
    const TMSTVelden& v = v_;
    const RecMestToed& dm = v.FProductieDmGraas;
    // Falls back on the norm when the stream has no TAN of its own, so that trade and stock can
    // still be valued.
    const auto pcTAN = [](E tan, E n, E norm) {
        return static_cast<single>(tan > 0 ? VeiligDelen(tan, n) * 100 : norm);
    };
    // The TAN comes from the nitrogen before additions plus the milk, but its share is taken over
    // the nitrogen including them, so bedding lowers the share. 6,000 kg N at 50% is 3,000 kg TAN;
    // with 250 kg N from bedding the share becomes 3,000 / 6,250 = 48%.
    const E tanDmGraas = E{dm.kgN} * bea.PcTAN_UitrijdenEigenDm() / 100 + e.Productie.MelkPutTAN;
    const E tanVmGraas = E{v.FProductieVmGraas.kgN} * bea.PcTAN_UitrijdenEigenVm() / 100;
    const E tanDmStal = E{in.Intensief.DmStal.kgN} * e.Productie.PcTanDmStal / 100;
    const E tanVmStal = E{in.Intensief.VmStal.kgN} * e.Productie.PcTanVmStal / 100;
    e.DmGraas.kgTAN = static_cast<single>(tanDmGraas);
    e.VmGraas.kgTAN = static_cast<single>(tanVmGraas);
    e.DmStal.kgTAN = static_cast<single>(tanDmStal);
    e.VmStal.kgTAN = static_cast<single>(tanVmStal);
    e.PcTAN_DmGraas = pcTAN(tanDmGraas, e.DmGraas.kgN, nrm.Norm_Mest(om_dmgraas, val_TAN));
    e.PcTAN_VmGraas = pcTAN(tanVmGraas, e.VmGraas.kgN, nrm.Norm_Mest(om_vmgraas, val_TAN));
    e.PcTAN_DmStal = pcTAN(tanDmStal, e.DmStal.kgN, nrm.Norm_Mest(om_dmstal, val_TAN));
    e.PcTAN_VmStal = pcTAN(tanVmStal, e.VmStal.kgN, nrm.Norm_Mest(om_vmstal, val_TAN));
    e.OSN_DmGraas = static_cast<single>(dm.kgOS > 0 ? VeiligDelen(e.DmGraas.kgOS, e.DmGraas.kgN)
                                                    : E{nrm.Norm_Mest(om_dmgraas, val_OSN)});
    e.OSN_VmGraas = static_cast<single>(v.FProductieVmGraas.kgOS > 0 ? VeiligDelen(e.VmGraas.kgOS, e.VmGraas.kgN)
                                                                      : E{nrm.Norm_Mest(om_vmgraas, val_OSN)});
    // Dry matter per tonne after the additions, used for changes in stock. Without own slurry it
    // is the same 95 kg that production starts from.
    e.DsTon_DmGraas = static_cast<single>(dm.kgDS > 0 ? VeiligDelen(e.DmGraas.kgDS, e.DmGraas.Ton) : 95.0L);
}

// 9. Available before processing: the own supply with trade and stock.
void TReken_MST::MestBeschikbaar(TMestWerk& w, const TMestEigen& e) {
    const TRekenInvoer& in = Invoer();
    const TNormen& nrm = Normen();
    TMSTVelden& v = v_;
    // Adds trade and stock to the own supply. Bought manure brings TAN at the norm; what is sold
    // or moves through stock counts at the share of the own manure given by the caller.
    const auto aanwezig = [&](TomSoort om, const RecMestToed& o, single pcTanEigen) {
        const TMestStroom& s = MestStroom(om);
        const RecMestA &aan = in.*s.Aan, &afv = in.*s.Afv, &vb = in.*s.VrdBegin, &ve = in.*s.VrdEind;
        RecMestToed r = o;
        r.Ton = static_cast<single>(E{o.Ton} + aan.Ton - afv.Ton + vb.Ton - ve.Ton);
        r.kgN = static_cast<single>(E{o.kgN} + aan.kgN - afv.kgN + vb.kgN - ve.kgN);
        r.kgP2O5 = static_cast<single>(E{o.kgP2O5} + aan.kgP2O5 - afv.kgP2O5 + vb.kgP2O5 - ve.kgP2O5);
        const E uitN = E{afv.kgN} - vb.kgN + ve.kgN;
        r.kgTAN = static_cast<single>(E{nrm.Norm_Mest(om, val_TAN)} * aan.kgN / 100 + o.kgTAN -
                                      E{pcTanEigen} * uitN / 100);
        return r;
    };
    const auto osGraas = [&](TomSoort om, const RecMestToed& o, single osn) {
        const TMestStroom& s = MestStroom(om);
        const E uitN = E{(in.*s.Afv).kgN} - (in.*s.VrdBegin).kgN + (in.*s.VrdEind).kgN;
        return static_cast<single>(E{nrm.Norm_Mest(om, val_OSN)} * (in.*s.Aan).kgN + o.kgOS - E{osn} * uitN);
    };
    v.FAanwDmGraas = aanwezig(om_dmgraas, e.DmGraas, e.PcTAN_DmGraas);
    v.FAanwDmGraas.kgOS = osGraas(om_dmgraas, e.DmGraas, e.OSN_DmGraas);
    // Dry matter of traded slurry counts at a fixed 95 kg per tonne, while the change in stock
    // counts at the own slurry's figure, which includes water and bedding.
    v.FAanwDmGraas.kgDS =
        static_cast<single>(E{e.DmGraas.kgDS} + 95 * (E{in.DmGraasAan.Ton} - in.DmGraasAfv.Ton) +
                            E{e.DsTon_DmGraas} * (E{in.DmGraasVrd_Begin.Ton} - in.DmGraasVrd_Eind.Ton));
    v.FAanwVmGraas = aanwezig(om_vmgraas, e.VmGraas, e.PcTAN_VmGraas);
    v.FAanwVmGraas.kgOS = osGraas(om_vmgraas, e.VmGraas, e.OSN_VmGraas);
    v.FAanwVmGraas.kgDS = 0;
    v.FAanwDmStal = aanwezig(om_dmstal, e.DmStal, e.PcTAN_DmStal);
    v.FAanwDmStal.kgOS = static_cast<single>(E{nrm.Norm_Mest(om_dmstal, val_OSN)} * v.FAanwDmStal.kgN);
    // Same rule as for grazing slurry with other figures: 107 kg per tonne for trade and the
    // computed mean for the change in stock. The dry matter of the bedding is added separately.
    v.FAanwDmStal.kgDS = static_cast<single>(
        E{in.Intensief.DmStal.Ton} * v.FDsGehalteDmIntensief + e.Productie.ZaagStalDS +
        107 * (E{in.DmStalAan.Ton} - in.DmStalAfv.Ton) +
        E{v.FDsGehalteDmIntensief} * (E{in.DmStalVrd_Begin.Ton} - in.DmStalVrd_Eind.Ton));
    v.FDsGehalteDmStal = static_cast<single>(VeiligDelen(v.FAanwDmStal.kgDS, v.FAanwDmStal.Ton));
    v.FAanwVmStal = aanwezig(om_vmstal, e.VmStal, e.PcTAN_VmStal);
    v.FAanwVmStal.kgOS = static_cast<single>(E{nrm.Norm_Mest(om_vmstal, val_OSN)} * v.FAanwVmStal.kgN);
    v.FAanwVmStal.kgDS = 0;
    // Organic matter per kg N once the storage loss is off. For slurry, 50,000 kg organic matter
    // with 6,000 kg N gives 50,000 * 0.849652 / 6,000, about 7.08. It is fixed before processing,
    // so taking out part of the slurry later does not shift the ratio used for the rest.
    v.FOSN_VmGraas_Toed =
        static_cast<single>(VeiligDelen(E{v.FAanwVmGraas.kgOS} * (1 - E{v.FVerlOS_VmGraas}), v.FAanwVmGraas.kgN));
    v.FOSN_DmGraas_Toed =
        static_cast<single>(VeiligDelen(E{v.FAanwDmGraas.kgOS} * (1 - E{v.FVerlOS_DmGraas}), v.FAanwDmGraas.kgN));
    // Processing works on these copies; the FAanw records keep the state from before it.
    w.DmGraas = v.FAanwDmGraas;
    w.DmStal = v.FAanwDmStal;
}

// 10. Processing, in this order; each step takes its input out of the working slurries.
void TReken_MST::MestBewerken(TMestWerk& w, const TMestEigen& e) {
    TMSTVelden& v = v_;
    Uitvoeren_PrimairScheiden(w);
    PrimairScheidenOpEigenTAN(w, e.PcTAN_DmGraas, e.DmGraas.kgTAN);
    // All slurry sent to primary separation is taken out and its slurry part put back. The thin
    // part stays in w.PrimDun and enters the balance as thin fraction.
    w.DmGraas = w.DmGraas - v.FPrimScheidenDm + w.PrimDrijf;
    // Primary separation draws the urine off in the housing: what the farm sells and keeps in
    // stock is the slurry part, at its TAN share, not at the share of the slurry before.
    const RecMestToed eigen = e.DmGraas - v.FPrimScheidenDm + w.PrimDrijf;
    // Without primary separation, or with no nitrogen left, the share stays as it was valued. A
    // negative TAN counts as zero, so the share does not fall below 0.
    w.PcTAN_DmGraas = v.FPrimScheidenDm.kgN != 0 && eigen.kgN > 0
                          ? static_cast<single>(VeiligDelen(std::max<E>(0, eigen.kgTAN), eigen.kgN) * 100)
                          : e.PcTAN_DmGraas;
    const TRekenInvoer& in = Invoer();
    const E uitN = E{in.DmGraasAfv.kgN} - in.DmGraasVrd_Begin.kgN + in.DmGraasVrd_Eind.kgN;
    // MestBeschikbaar took sale and stock off at the old TAN share; this exchanges it for the new
    // one. With 500 kg N leaving and a share falling from 50% to 40%, 50 kg TAN returns to the
    // slurry.
    w.DmGraas.kgTAN = static_cast<single>(E{w.DmGraas.kgTAN} + (E{e.PcTAN_DmGraas} - w.PcTAN_DmGraas) * uitN / 100);
    v.FDsGehalteDmGraas = static_cast<single>(VeiligDelen(w.DmGraas.kgDS, w.DmGraas.Ton));
    // The ratios for slurry going to separation and to digestion differ in the loss taken off.
    // Both are based on the slurry after primary separation and before digestion takes its part.
    v.FOSN_DmGraas_Scheiden = static_cast<single>(
        VeiligDelen(E{w.DmGraas.kgOS} * (1 - E{v.FVerlOS_DmGraas_Scheiden}), w.DmGraas.kgN));
    v.FOSN_DmGraas_Vergisten = static_cast<single>(
        VeiligDelen(E{w.DmGraas.kgOS} * (1 - E{v.FVerlOS_DmGraas_Vergisten}), w.DmGraas.kgN));
    // The intake of a step is subtracted before the next one runs, so the same tonne cannot be
    // processed twice. Digestion comes before separation because the digestate may itself be
    // separated.
    Uitvoeren_MestVergisten(w);
    w.DmGraas = w.DmGraas - ZonderDS(v.FVergistDmGraas);
    w.DmStal = w.DmStal - ZonderDS(v.FVergistDmStal);
    Uitvoeren_MestScheiden(w);
    w.DmGraas = w.DmGraas - ZonderDS(v.FGescheidDmGraas);
    w.DmStal = w.DmStal - ZonderDS(v.FGescheidDmStal);
    Uitvoeren_MestStrippen(w);
    // Stripping removes ammonia: N and TAN drop by the same number of kilograms, and the tonnes
    // stay.
    w.DmGraas.kgN = static_cast<single>(E{w.DmGraas.kgN} - w.GestriptDmGraas_N);
    w.DmGraas.kgTAN = static_cast<single>(E{w.DmGraas.kgTAN} - w.GestriptDmGraas_N);
}

// Raises the opening stock step by step until the stream is no longer short, and returns the
// number of raises, at most kMaxVoorraadStappen. The vb passed in must be the stock that stand()
// reads, otherwise the new balance would not show the raise. On return st holds the balance after
// the last raise.
int VulBeginvoorraadAan(RecMestA& vb, TStroomStand& st, bool historie, extended drempel, bool eigenTonNodig,
                        const std::function<TStroomStand()>& stand) {
    int verhoogd = 0;
    for (; verhoogd < kMaxVoorraadStappen; ++verhoogd) {
        const RecMestToed &t = st.Toed, &o = st.Toets;
        // The shortage is measured against the own quantity: at a threshold of 0.02, 15 tonnes
        // short on 1,000 is small and 30 is not. Tonnes, N and P2O5 must all pass. In a history
        // year the test does not hold the raise back.
        const bool klein = VeiligDelen(t.Ton, o.Ton) > -drempel && VeiligDelen(t.kgN, o.kgN) > -drempel &&
                           VeiligDelen(t.kgP2O5, o.kgP2O5) > -drempel && (!eigenTonNodig || o.Ton > 0);
        if (!historie && !klein) break;
        // Whole units decide: a shortage of 0.8 kg truncates to zero and counts as none. The loop
        // also goes on when tonnes are zero while N or P2O5 remains, since nutrients without
        // tonnes cannot be spread.
        const E ton = std::trunc(E{t.Ton}), n = std::trunc(E{t.kgN}), p = std::trunc(E{t.kgP2O5});
        if ((ton == 0 && n == 0 && p == 0) || (ton > 0 && n >= 0 && p >= 0)) break;
        // The raise keeps the composition of the opening stock: its tonnes, N and P2O5 grow in the
        // same proportion.
        const E rN = VeiligDelen(vb.kgN, vb.Ton), rP = VeiligDelen(vb.kgP2O5, vb.Ton);
        // One shortage is cured at a time, tonnes before N before P2O5; the next round looks
        // again. 12 tonnes short adds 12 tonnes; 40 kg N short at 4 kg per tonne adds 10 tonnes.
        // If nothing is negative, but nutrients are left without tonnes, 5 tonnes are added.
        const E erbij = t.Ton < 0     ? std::fabs(E{t.Ton})
                        : t.kgN < 0    ? std::fabs(VeiligDelen(t.kgN, rN))
                        : t.kgP2O5 < 0 ? std::fabs(VeiligDelen(t.kgP2O5, rP))
                                       : 5.0L;
        vb.Ton = static_cast<single>(E{vb.Ton} + erbij);
        vb.kgN = static_cast<single>(E{vb.kgN} + erbij * rN);
        vb.kgP2O5 = static_cast<single>(E{vb.kgP2O5} + erbij * rP);
        st = stand();
    }
    return verhoogd;
}

// 11.-12. Available for application, stream by stream, with the manure-check row of each.
void TReken_MST::MestToedienbaar(TMestWerk& w, const TMestEigen& e) {
    TRekenInvoer& in = Invoer();
    TRekenUitvoer& uit = Uitvoer();
    const TNormen& nrm = Normen();
    TMSTVelden& v = v_;
    TCheckMest& check = uit.CheckMest;
    const auto vulRij = [&](TomSoort om, const TStroomStand& st) {
        const TMestStroom& s = MestStroom(om);
        RecCheckMest& rij = check.Mest[om];
        Zet(rij.Aanvoer, in.*s.Aan);
        Zet(rij.Afvoer, in.*s.Afv);
        Zet(rij.VrdBegin, in.*s.VrdBegin);
        Zet(rij.VrdEind, in.*s.VrdEind);
        Zet(rij.Beschikbaar, st.Toed);
        // What leaves the stripper is the intake minus the stripped nitrogen, with tonnes and P2O5
        // unchanged.
        const auto naStrippen = [](const RecMestToed& r, single n) { return RecMestToed{r.Ton, r.kgN - n, r.kgP2O5}; };
        switch (om) {
            case om_dmgraas:
                // The row shows the production after primary separation, while the thin part
                // appears as production in the row of the thin fraction.
                Zet(rij.Productie, e.DmGraas - v.FPrimScheidenDm + w.PrimDrijf);
                Zet(rij.BewerkIng1, v.FVergistDmGraas);
                Zet(rij.BewerkIng2, v.FGescheidDmGraas);
                Zet(rij.BewerkIng3, v.FGestriptDmGraas);
                Zet(rij.BewerkUit3, naStrippen(v.FGestriptDmGraas, w.GestriptDmGraas_N));
                break;
            case om_vmgraas: Zet(rij.Productie, e.VmGraas); break;
            case om_dmstal:
                Zet(rij.Productie, e.DmStal);
                Zet(rij.BewerkIng1, v.FVergistDmStal);
                Zet(rij.BewerkIng2, v.FGescheidDmStal);
                break;
            case om_vmstal: Zet(rij.Productie, e.VmStal); break;
            case om_fracdun:
                Zet(rij.Productie, w.PrimDun);
                Zet(rij.BewerkUit2, w.FracDunTot);
                Zet(rij.BewerkIng3, v.FGestriptDun);
                Zet(rij.BewerkUit3, naStrippen(v.FGestriptDun, w.GestriptDun_N));
                break;
            case om_fracdik: Zet(rij.BewerkUit2, w.FracDikTot); break;
            case om_renuwat: {
                Zet(rij.Productie, w.Spuiwater);
                const RecMestA& aan = in.RenuWatAan;
                // Strip water and the nitrogen of its acid are entered as supply and again as
                // intake of the stripping, so the two cancel in the row and the strip water counts
                // once, as output. This replaces the supply set at the top.
                Zet(rij.Aanvoer, E{aan.Ton} + w.Stripwater.Ton, E{aan.kgN} + v.FZuurStripwater_kgN, aan.kgP2O5);
                Zet(rij.BewerkIng3, w.Stripwater.Ton, v.FZuurStripwater_kgN, 0);
                Zet(rij.BewerkUit3, w.Stripwater);
                break;
            }
            case om_digest:
                Zet(rij.BewerkUit1, w.Digestaat);
                Zet(rij.BewerkIng2, v.FGescheidDigest);
                Zet(rij.BewerkIng3, v.FGestriptDigest);
                Zet(rij.BewerkUit3, naStrippen(v.FGestriptDigest, w.GestriptDigest_N));
                break;
            default: break;
        }
    };
    // A stream: its quantity, its opening stock raised while the shortage is small enough
    // (`drempel`, share of the own part) and a raise is allowed, then its results.
    const auto stroom = [&](TomSoort om, bool corrigeer, E drempel, bool eigenTonNodig) {
        const TMestStroom& s = MestStroom(om);
        TStroomStand st = StroomStand(om, in, nrm, v, w, e);
        // A manure check leaves the given stocks as they are. Otherwise the raise goes straight
        // into the input, the lambda reads it back from there, and the output flag is set once at
        // least one raise was made.
        if (corrigeer && !in.isMestCheck &&
            VulBeginvoorraadAan(in.*s.VrdBegin, st, in.isHistorie, drempel, eigenTonNodig,
                                [&] { return StroomStand(om, in, nrm, v, w, e); }) > 0)
            *AangepastVlag(om, uit) = true;
        v.*s.Toed = st.Toed;
        ari02& b = uit.*s.Beschikbaar;
        // These rounded figures, not the exact ones, decide below whether the grazing group has a
        // shortage.
        b[0] = static_cast<std::int32_t>(Round(st.Toed.Ton));
        b[1] = static_cast<std::int32_t>(Round(st.Toed.kgN));
        b[2] = static_cast<std::int32_t>(Round(st.Toed.kgP2O5));
        vulRij(om, st);
    };

    // Grazing manure goes on the land as it falls.
    Zet(check.Mest[om_wmgraas].Productie, v.FProductieWmGraas);
    Zet(check.Mest[om_wmgraas].Beschikbaar, v.FProductieWmGraas);

    // The grazing group: once as it stands, a second time with correction when a shortage in
    // one stream can be made up from the group as a whole (always in a history year).
    constexpr TomSoort kGraas[] = {om_dmgraas, om_vmgraas, om_fracdun, om_fracdik};
    // All four must be balanced before one is corrected, because the test below needs the total of
    // the group.
    for (TomSoort om : kGraas) stroom(om, false, 0, false);
    bool probleem = false;
    E somTon = 0, somN = 0, somP = 0;
    for (TomSoort om : kGraas) {
        const ari02& b = uit.*MestStroom(om).Beschikbaar;
        // A problem is a negative rounded figure, or at least 1 kg of N or P2O5 with no tonnes to
        // carry it.
        probleem = probleem || b[0] < 0 || b[1] < 0 || b[2] < 0 || (b[0] == 0 && (b[1] >= 1 || b[2] >= 1));
        const RecMestToed& t = v.*MestStroom(om).Toed;
        somTon += t.Ton, somN += t.kgN, somP += t.kgP2O5;
    }
    // Outside a history year a shortage is corrected only if the group as a whole has tonnes, N
    // and P2O5 left; otherwise it stays for the shortage check. The two fractions must also have
    // tonnes of the farm's own, as a shortage cannot be measured against nothing.
    if (in.isHistorie || (probleem && somTon > 0 && somN > 0 && somP > 0))
        for (TomSoort om : kGraas) stroom(om, true, 0.02L, om == om_fracdun || om == om_fracdik);
    // Housed livestock needs no test on a group: each stream is corrected by itself, up to 1% of
    // its own supply.
    stroom(om_dmstal, true, 0.01L, true);
    stroom(om_vmstal, true, 0.01L, true);
    stroom(om_compost, false, 0, false);
    // Must come before the balance of om_renuwat, which reads the scrubber water from w.
    Uitvoeren_Luchtwassen(w);
    for (TomSoort om : {om_renuwat, om_minconc, om_digest, om_overig}) stroom(om, false, 0, false);

    // Nitrogen lost in digestion, separation and stripping.
    check.Nverl[1] = static_cast<single>(E{v.FEmissieDigest_DmGraas.kgN_NH3} + v.FEmissieDigest_DmStal.kgN_NH3);
    check.Nverl[2] = static_cast<single>(E{uit.CheckScheidenDmGraas.Nemissie} + uit.CheckScheidenDmStal.Nemissie +
                                         uit.CheckScheidenDigest.Nemissie);
    check.Nverl[3] = v.FEmissieStrippen_Mest.kgN_NH3;
}

// 13. The closing steps: shortage, checks of the applied manure, spreading, totals.
void TReken_MST::MeststromenAfsluiten(const TMestEigen& e) {
    const TRekenInvoer& in = Invoer();
    TRekenUitvoer& uit = Uitvoer();
    TMSTVelden& v = v_;
    // The shortage check comes first, so a shortage it stops on does not reach the contents and
    // the spreading.
    MeldMestTekort();
    if (!in.isMestCheck) {
        for (TomSoort om : {om_wmgraas, om_dmgraas, om_vmgraas, om_dmstal, om_vmstal, om_compost, om_fracdun,
                            om_fracdik, om_renuwat, om_minconc, om_digest, om_overig}) {
            // Grazing manure has no stream row and no trade or stock, so its content is taken from
            // the production itself.
            if (om == om_wmgraas)
                ControleerToedGehalte("weidemest graasdieren", v.FGehalteWmGraas, v.FProductieWmGraas);
            else
                ControleerToedGehalte(MestStroom(om).Label, v.*MestStroom(om).Gehalte, v.*MestStroom(om).Toed);
        }
        // The cut changes the rates in the input, and the spreading below builds on them, so it
        // has to come between the contents and the spreading. In a manure check the block is
        // skipped and the spreading runs on the rates as given.
        ControleerToediening();
        uit.GehalteWmGraas = v.FGehalteWmGraas;
        for (const TMestStroom& s : kStromen) {
            RecMestGehalte TRekenUitvoer::*doel[] = {
                &TRekenUitvoer::GehalteDmGraas, &TRekenUitvoer::GehalteVmGraas, &TRekenUitvoer::GehalteDmStal,
                &TRekenUitvoer::GehalteVmStal,  &TRekenUitvoer::GehalteCompost, &TRekenUitvoer::GehalteFracDun,
                &TRekenUitvoer::GehalteFracDik, &TRekenUitvoer::GehalteRenuWat, &TRekenUitvoer::GehalteMinConc,
                &TRekenUitvoer::GehalteDigest,  &TRekenUitvoer::GehalteOverig};
            // The list is indexed with the stream kind minus one, so it must follow the order of
            // the enum.
            uit.*doel[static_cast<std::size_t>(s.Soort) - 1] = v.*s.Gehalte;
        }
    }
    VerdeelMestOverGrondgebruik();
    if (!in.isMestCheck && in.jnRekenKringloop) VulMeststromenTotalen(e);
}

// Scrubber water: the nitrogen the air scrubbers of both housings catch, at 45 kg N per tonne.
void TReken_MST::Uitvoeren_Luchtwassen(TMestWerk& w) {
    constexpr TVeldRij kLuchtwassen = TOLVANE_UITVOER(Luchtwassen, "0");
    constexpr TVeldRij kLuchtwassen1 = TOLVANE_UITVOER(Luchtwassen, "0.0");
    TMSTVelden& v = v_;
    const E n = E{v.FSpuiwaterDmGraasN} + v.FSpuiwaterDmStalN;
    // 900 kg N makes 20 tonnes. TAN is left at 0 here, because the balance of this stream sets TAN
    // equal to its nitrogen.
    v.FProductieSpuiwat = {static_cast<single>(n / 45), static_cast<single>(n), 0, 0, 0, 0};
    w.Spuiwater = v.FProductieSpuiwat;
    TPublicatie p(Ctx());
    const auto kolom = [&](int k, E stikstof) {
        p.ZetTekst(kLuchtwassen, {1, k}, "-");
        p.Zet(kLuchtwassen, {2, k}, stikstof);
        p.ZetTekst(kLuchtwassen, {3, k}, "1000");
        p.ZetTekst(kLuchtwassen, {4, k}, "100%");
    };
    // A housing without caught nitrogen gets no column, and the totals appear only when there is
    // scrubber water.
    if (v.FSpuiwaterDmGraasN > 0) kolom(1, v.FSpuiwaterDmGraasN);
    if (v.FSpuiwaterDmStalN > 0) kolom(2, v.FSpuiwaterDmStalN);
    const RecMestToed& s = v.FProductieSpuiwat;
    if (s.Ton > 0) {
        p.Zet(kLuchtwassen, {1, 4}, s.Ton);
        for (int r = 2; r <= 4; ++r) p.ZetTekst(kLuchtwassen, {r, 4}, "");
        p.Zet(kLuchtwassen, {1, 5}, s.Ton);
        p.Zet(kLuchtwassen, {2, 5}, s.kgN);
        p.Zet(kLuchtwassen1, {3, 5}, VeiligDelen(s.kgN, s.Ton));
        p.ZetTekst(kLuchtwassen, {4, 5}, "100%");
    }
}

}  // namespace tolvane

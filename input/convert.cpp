/*
 * Turns the input as entered on screen into the input of the calculation. Tables of field rows
 * handle the fields whose name and type agree on both sides; functions per subject add defaults,
 * conditions and derived values. VulRekenObject loads the regional norms and then runs these steps
 * in one fixed sequence on the same calculation object. The order matters, because later steps
 * read what earlier ones wrote there: the farm type, the calculation flags, the areas and the
 * milking parlours. One step needs no screen input and splits a manure balance over two manure
 * kinds in proportion to the norms.
 */
#include "input/convert.h"

#include <array>
#include <type_traits>

#include "model/code_tables.h"
#include "input/convert_feed.h"
#include "input/convert_land.h"
#include "input/post_read.h"
#include "model/encoding.h"
#include "model/error.h"
#include "model/field_ranges.h"
#include "model/field_table.h"
#include "model/numbers.h"
#include "model/process_state.h"
#include "model/screen_input_fields.h"
#include "norms/norm_store.h"

namespace tolvane {

namespace {

constexpr float kGrasAankoopDrempel = 1000;  // fresh grass bought above this counts as grazing

// A row of the calculation input that takes its value from the screen field of the same name,
// which must be of type S: GELIJK for a field of one type on both sides (taken over as it is),
// VAN for a screen field of another type.
template <class S, class Scherm>
constexpr TVeldRij Met(TVeldRij rij) {
    // The copying further down works on raw addresses, so a type difference would go unnoticed at
    // run time; this stops the build instead.
    static_assert(std::is_same_v<S, Scherm>, "the screen field of this name has another type");
    return rij;
}
#define GELIJK(lid) Met<decltype(TRekenInvoer::lid), decltype(TSchermInvoer::lid)>(TOLVANE_VELD(TRekenInvoer, lid))
// Checks only the screen side against S. The type of the calculation field is not compared, so
// code that walks a VAN table has to name both types itself, as Mestbewerking does.
#define VAN(S, lid) Met<S, decltype(TSchermInvoer::lid)>(TOLVANE_VELD(TRekenInvoer, lid))

// The screen fields of the rows of a table, looked up by name once.
template <const auto& Rijen>
const auto& SchermRijen() {
    // A function-local static in a template: each table gets its own array, filled on first use.
    // If a lookup throws, the array does not count as initialised and the next call tries again.
    static const auto rijen = [] {
        std::array<const TVeldRij*, std::size(Rijen)> r{};
        for (std::size_t i = 0; i < r.size(); ++i) {
            // The match is by name at run time, although the macros already proved at compile time
            // that the field exists. It fails only when the screen's own field table lacks the
            // name.
            r[i] = SchermInvoerVeld(Rijen[i].Naam);
            if (!r[i]) throw EFout(std::string("VulRekenObject: geen schermveld ") + Rijen[i].Naam);
        }
        return r;
    }();
    return rijen;
}

// The screen field of row i of a table.
template <class T, const auto& Rijen>
const T& Scherm(const TSchermInvoer& si, std::size_t i) {
    // The index is not checked here, so callers keep i below the size of the same table.
    return Lid<T>(&si, *SchermRijen<Rijen>()[i]);
}

// Takes the fields of the rows (from row `vanaf` on) over from the screen fields of the same names.
template <const auto& Rijen>
void Overnemen(const TSchermInvoer& si, TRekenInvoer& ri, std::size_t vanaf = 0) {
    // Source and target are passed as bare addresses, with the calculation's row describing the
    // value. That suits GELIJK tables only; a VAN table has different types on both sides and must
    // be converted field by field.
    for (std::size_t i = vanaf; i < std::size(Rijen); ++i)
        KopieerWaarde(Rijen[i], &Scherm<unsigned char, Rijen>(si, i), &Lid<unsigned char>(&ri, Rijen[i]));
}

constexpr TVeldRij kKop[] = {
    GELIJK(Programma),    GELIJK(Release),       GELIJK(IsJaarPrognose), GELIJK(EvaluatieNum), GELIJK(BioBedrijf),
    GELIJK(Perc_Fosfaat), GELIJK(Perc_Koolstof), GELIJK(Perc_Vruchtw),   GELIJK(Jaartal),
};
constexpr TVeldRij kVeestapel[] = {
    GELIJK(nKoe),        GELIJK(nPink),        GELIJK(nKalf),        GELIJK(nKoeAan),      GELIJK(nPinkAan),
    GELIJK(nKalfAan),    GELIJK(nNukaAan),     GELIJK(nKoeAfvLev),   GELIJK(nPinkAfvLev),  GELIJK(nKalfAfvLev),
    GELIJK(nNukaAfvLev), GELIJK(nKoeAfvDood),  GELIJK(nPinkAfvDood), GELIJK(nKalfAfvDood), GELIJK(nNukaAfvDood),
};
constexpr TVeldRij kDrijfmestEnOppervlakten[] = {
    GELIJK(PcDrijfMk),  GELIJK(PcDrijfPi),  GELIJK(PcDrijfKa),  GELIJK(OppNatuurH), GELIJK(OppNatuurR),
    GELIJK(OppNatuurN), GELIJK(OppNatuurL), GELIJK(OppNatuurA), GELIJK(OppGrasprH), GELIJK(OppGrasprR),
    GELIJK(OppGrasprN), GELIJK(OppGrasprL), GELIJK(OppGrasprA), GELIJK(OppMaisH),   GELIJK(OppMaisR),
    GELIJK(OppMaisN),   GELIJK(OppMaisL),   GELIJK(OppMaisA),   GELIJK(OppAkkerH),  GELIJK(OppAkkerR),
    GELIJK(OppAkkerN),  GELIJK(OppAkkerL),  GELIJK(OppAkkerA),
};
// The grazing systems of a dairy farm; young-stock editions take only the last four.
constexpr TVeldRij kSystemen[] = {
    GELIJK(WeidMk_B), GELIJK(WeidMk_O), GELIJK(ZstvMk_B), GELIJK(ZstvMk_O), GELIJK(CombiMk_O),
    GELIJK(CombiMk_B), GELIJK(WeidPi_B), GELIJK(WeidPi_O), GELIJK(WeidKa_B), GELIJK(WeidKa_O),
};
constexpr TVeldRij kMestbewerking[] = {
    GELIJK(jnMestVergisting), GELIJK(MestVergisting_Bed), GELIJK(MestVergisting_Ext), GELIJK(ScheidenDmGraas),
    GELIJK(ScheidenDmStal),   GELIJK(ScheidenDigest),     GELIJK(jnMestStrippen),     GELIJK(DigestPcTAN),
    GELIJK(OverigPcTAN),      GELIJK(VizuraVrdBegin),     GELIJK(VizuraAanvoer),      GELIJK(VizuraVrdEind),
};
// The manure flows of the eleven kinds, taken over when tonnes are given.
constexpr TVeldRij kMestStromen[] = {
    GELIJK(DmGraasAfv), GELIJK(DmGraasAan), GELIJK(VmGraasAfv), GELIJK(VmGraasAan), GELIJK(DmStalAfv),
    GELIJK(DmStalAan),  GELIJK(VmStalAfv),  GELIJK(VmStalAan),  GELIJK(CompostAfv), GELIJK(CompostAan),
    GELIJK(FracDunAfv), GELIJK(FracDunAan), GELIJK(FracDikAfv), GELIJK(FracDikAan), GELIJK(RenuWatAfv),
    GELIJK(RenuWatAan), GELIJK(MinConcAfv), GELIJK(MinConcAan), GELIJK(DigestAfv),  GELIJK(DigestAan),
    GELIJK(OverigAfv),  GELIJK(OverigAan),
};
// The manure stocks: tonnes and contents per tonne on the screen, amounts in the calculation.
constexpr TVeldRij kMestVoorraden[] = {
    VAN(RecMestVrd, DmGraasVrd_Begin), VAN(RecMestVrd, DmGraasVrd_Eind), VAN(RecMestVrd, VmGraasVrd_Begin),
    VAN(RecMestVrd, VmGraasVrd_Eind),  VAN(RecMestVrd, DmStalVrd_Begin), VAN(RecMestVrd, DmStalVrd_Eind),
    VAN(RecMestVrd, VmStalVrd_Begin),  VAN(RecMestVrd, VmStalVrd_Eind),  VAN(RecMestVrd, CompostVrd_Begin),
    VAN(RecMestVrd, CompostVrd_Eind),  VAN(RecMestVrd, FracDunVrd_Begin), VAN(RecMestVrd, FracDunVrd_Eind),
    VAN(RecMestVrd, FracDikVrd_Begin), VAN(RecMestVrd, FracDikVrd_Eind), VAN(RecMestVrd, RenuWatVrd_Begin),
    VAN(RecMestVrd, RenuWatVrd_Eind),  VAN(RecMestVrd, MinConcVrd_Begin), VAN(RecMestVrd, MinConcVrd_Eind),
    VAN(RecMestVrd, DigestVrd_Begin),  VAN(RecMestVrd, DigestVrd_Eind),  VAN(RecMestVrd, OverigVrd_Begin),
    VAN(RecMestVrd, OverigVrd_Eind),
};
constexpr TVeldRij kToedieningAkkerEnMethoden[] = {
    GELIJK(OmToedAkker),     GELIJK(OmToedAkkerVang), GELIJK(OmToedAkkerVolg), GELIJK(PcMethodeDmGras),
    GELIJK(PcMethodeDmBouw), GELIJK(PcMethodeMcGras), GELIJK(PcMethodeMcBouw),
};
constexpr TVeldRij kGebruiksruimteEnVerkoop[] = {
    GELIJK(GebrRuimte_Dm1), GELIJK(GebrRuimte_Tot1), GELIJK(GebrRuimte_Tot2), GELIJK(PcMethodeUreKor),
    GELIJK(PcMethodeUreVlb), GELIJK(Aanvoer_Vg),     GELIJK(Afvoer_Vgn),      GELIJK(Afvoer_Vgp),
    GELIJK(Afvoer_Gkn),     GELIJK(Afvoer_Gkp),      GELIJK(Afvoer_Sm),       GELIJK(Afvoer_Ov),
};
constexpr TVeldRij kMelkstallenEnOpslag[] = {GELIJK(Melkstallen), GELIJK(CapMestopslag), GELIJK(MethOxi_Aanwezig)};
// EneVerbruikRegis goes over as a whole; in library mode Energie then rewrites its electricity
// part.
constexpr TVeldRij kEnergie[] = {
    GELIJK(EneProdEleAanw),   GELIJK(EneProdEleBedr),  GELIJK(EneProdEleTerug), GELIJK(EneProdEleHerk),
    GELIJK(EneProdGasAanw),   GELIJK(EneProdGasBedr),  GELIJK(EneProdGasTerug), GELIJK(jnEneAanw_Elek),
    GELIJK(jnEneAanw_Gas),    GELIJK(jnEneAanw_Prop),  GELIJK(jnEneAanw_Olie),  GELIJK(jnEneAanw_Dies),
    GELIJK(jnEneRegis_Elek),  GELIJK(jnEneRegis_Gas),  GELIJK(jnEneRegis_Prop), GELIJK(jnEneRegis_Olie),
    GELIJK(jnEneRegis_Dies),  GELIJK(EneVerbruikRegis), GELIJK(EneGroen_PcElek), GELIJK(EneGroen_PcGas),
    GELIJK(EneGroen_PcDies),
};
constexpr TVeldRij kStalmaatregelen[] = {
    GELIJK(Stal_MndSpoel), GELIJK(Stal_MndVerdun), GELIJK(MaatregelStal), GELIJK(MaatregelToed),
};

#undef GELIJK
#undef VAN

// Has to run before the other subjects: TypeZUZ and the jnReken flags set here decide which
// branches they take.
void Kop(const TSchermInvoer& si, TRekenInvoer& ri) {
    Overnemen<kKop>(si, ri);
    ri.jnRekenKringloop = si.IsBestKringloop;
    ri.jnRekenMarvic = si.Release == qf_standaard || si.Release == qf_navigator;
    // Depends on the line setting jnRekenKringloop above; an internal edition without that
    // calculation stays false.
    ri.jnRekenIntern = ri.jnRekenKringloop && si.IsVersieIntern;
    ri.isMestCheck = si.IsMestCheck;
    ri.isHistorie = si.HistorieNr > 0;
    ri.LandCode = "NL";
    ri.NormenCode = "ONBEKEND";
    // The kind of farm chooses the conversion's tables: one that is none is refused before them, in
    // the words of the checks.
    if (const std::string m = BuitenBereikVanVeld("TypeBedrijfNr", si.TypeBedrijfNr); !m.empty()) throw EFout(m);
    // Guards the table's own bounds just before the lookup, separately from the range declared for
    // the field.
    ControleerIndex("VulRekenObject", "bedrijfstype", si.TypeBedrijfNr, BedrijfsTypeCodes.Laag, BedrijfsTypeCodes.Hoog);
    ri.TypeZUZ = std::string(BedrijfsTypeCodes[si.TypeBedrijfNr]);
    ri.Postcode = HoofdLetters(si.Postcode);
    // Only a navigator run that is no year forecast uses the day entered; every other run covers
    // day 365.
    ri.Dagnummer = (si.Release == qf_navigator && !si.IsJaarPrognose) ? si.Dagnummer : 365;
}

void Veestapel(const TSchermInvoer& si, TRekenInvoer& ri) {
    Overnemen<kVeestapel>(si, ri);

    // These values stand when the matching count is zero. With nKoeAan 0 the calculation keeps 30
    // whatever the screen holds; with nKoeAan 2 it takes the screen's LftKoeAan. The counts tested
    // are those in ri, so the table copy above must come first.
    ri.LftKoeAan = 30;
    ri.LftPinkAan = 18;
    ri.LftKalfAan = 6;
    ri.LftKoeAfv = 60;
    ri.LftPinkAfv = 18;
    ri.LftKalfAfv = 6;
    if (ri.nKoeAan > 0) ri.LftKoeAan = si.LftKoeAan;
    if (ri.nPinkAan > 0) ri.LftPinkAan = si.LftPinkAan;
    if (ri.nKalfAan > 0) ri.LftKalfAan = si.LftKalfAan;
    if (ri.nKoeAfv() > 0) ri.LftKoeAfv = si.LftKoeAfv;
    if (ri.nPinkAfv() > 0) ri.LftPinkAfv = si.LftPinkAfv;
    if (ri.nKalfAfv() > 0) ri.LftKalfAfv = si.LftKalfAfv;
    if (ri.TypeZUZ == "JV") {
        ri.LftJvAan = si.LftJvAan;
        ri.LftJvAfv = si.LftJvAfv;
    } else {
        ri.LftJvAan = 0;
        ri.LftJvAfv = 24;
    }
    // A number outside the breeds is the input checks' finding, in the user's words.
    if (RasNamen.InBereik(si.VeerasNr))
        ri.VeerasCode = ConversieRasNr_Code(si.VeerasNr, ri.ObjNorm->MeldLijst());  // the store is set first
}

void Melk(const TSchermInvoer& si, TRekenInvoer& ri) {
    // For another farm type the milk fields keep what the reset gave them, even if the screen
    // holds milk figures.
    if (ri.TypeZUZ != "MK") return;
    ri.Melk_LevFabriek = si.Melk_LevFabriek;
    ri.Melk_ZelfZuivel = si.Melk_ZelfZuivel;
    ri.Melk_Voeren = si.Melk_Voeren;
    ri.Melk_Overig = si.Melk_Overig;
    // Milk fed or used otherwise has the contents of the milk delivered.
    for (RecMelk* m : {&ri.Melk_Voeren, &ri.Melk_Overig}) {
        // Replaces the contents that came along with the two copies above. The figures are asked
        // of ri, so the delivered milk must already have been taken over.
        m->PcVet = ri.PcVet();
        m->PcEiwit = ri.PcEiwit();
        m->GhFosfor = ri.GhFosfor();
        m->GhUreum = ri.GhUreum();
    }
}

void Stallen(const TSchermInvoer& si, TRekenInvoer& ri, const TNormen& normen) {
    // Housing rows without animals are dropped and the rest close up. Screen rows with 0, 40, 0
    // and 12 animals end up as the first two rows here, so a row number in ri need not match the
    // one on the screen.
    int volgende = ri.Stallen.Laag;
    for (const RecStal& stal : si.Stallen)
        if (stal.nKoe + stal.nPink + stal.nKalf > 0) ri.Stallen[volgende++] = stal;
    // Runs over all rows, including those left unfilled, so each one gets a name. For JV the code
    // entered is replaced; for other farms an empty code only borrows the name of HA1_100 and
    // StalCod itself stays empty.
    for (RecStal& stal : ri.Stallen) {
        if (ri.TypeZUZ == "JV") stal.StalCod = "HA2_100";
        // A code the norms do not hold reads as an empty one here; the input check names it.
        const std::string& code = stal.StalCod.empty() ? std::string("HA1_100") : stal.StalCod;
        stal.StalNaam = normen.StalCodeToStalNaam(normen.KentStalMelkvee(code) ? code : std::string());
    }
    // The areas must be in ri before Beweiding, which decides on them.
    Overnemen<kDrijfmestEnOppervlakten>(si, ri);
}

void Beweiding(const TSchermInvoer& si, TRekenInvoer& ri) {
    // Without grassland, purchases of exactly 1000 are not enough; the amount has to exceed the
    // threshold. When neither condition holds, all grazing fields keep their reset values.
    if (!(ri.OppGras() > 0 || si.Aanvoer_Vg.Hoev > kGrasAankoopDrempel)) return;
    const bool alleenJongvee = si.IsVersieZuzJv || (ri.TypeZUZ == "JV" && !ri.jnRekenKringloop);
    // The table has ten rows, so young stock starts at row 6, WeidPi_B, and the six rows before it
    // are not copied. Adding or moving rows in kSystemen changes what this offset selects.
    Overnemen<kSystemen>(si, ri, alleenJongvee ? std::size(kSystemen) - 4 : 0);
    // The hours entered are overridden as soon as there are days; without days the copied hours
    // stay.
    if (ri.WeidPi_O.Dgn > 0) ri.WeidPi_O.Uur = 24;
    if (ri.WeidKa_O.Dgn > 0) ri.WeidKa_O.Uur = 24;
    ri.WeidOvg_Vgn = si.WeidOvg_Vgn;
    // Applies only when the grassland is all nature area: one piece of OppGraspr is enough to keep
    // the percentages entered. All ten systems are set, including those skipped for young stock.
    if (ri.OppNatuur() > 0 && ri.OppGraspr() == 0) {
        for (const TVeldRij& s : kSystemen) Lid<RecSysteem>(&ri, s).Vgn = 100;
        ri.WeidOvg_Vgn = 100;
    }
}

void Mestbewerking(const TSchermInvoer& si, TRekenInvoer& ri) {
    Overnemen<kMestbewerking>(si, ri);
    // Kept out of the table because it is conditional: details entered while the flag is off do
    // not reach the calculation.
    if (ri.jnMestStrippen) ri.MestStrippen = si.MestStrippen;
    for (std::size_t i = 0; i < std::size(kMestStromen); ++i) {
        const RecMestA& stroom = Scherm<RecMestA, kMestStromen>(si, i);
        // A flow is taken over whole or not at all. Nitrogen or phosphate entered without tonnes
        // is therefore left out.
        if (stroom.Ton > 0) Lid<RecMestA>(&ri, kMestStromen[i]) = stroom;
    }
    for (std::size_t i = 0; i < std::size(kMestVoorraden); ++i) {
        const RecMestVrd& v = Scherm<RecMestVrd, kMestVoorraden>(si, i);
        RecMestA& a = Lid<RecMestA>(&ri, kMestVoorraden[i]);
        // Contents per tonne become totals: 50 tonnes with ghN 4 and ghP2O5 1.5 give kgN 200 and
        // kgP2O5 75. Unlike the flows, a stock of zero is written too, as zeros.
        a.Ton = v.ton;
        a.kgN = v.ton * v.ghN;
        a.kgP2O5 = v.ton * v.ghP2O5;
    }
}

void Melkstallen(const TSchermInvoer& si, TRekenInvoer& ri) {
    Overnemen<kMelkstallenEnOpslag>(si, ri);
    if (ri.TypeZUZ == "JV") {
        // Gives a JV farm a first parlour with the full share and energy source 1, which Energie
        // reads in library mode as electricity being present.
        ri.Melkstallen[1].PcAandeel = 100;
        ri.Melkstallen[1].EnergieBronNr = 1;
    }
    if (ri.MethOxi_Aanwezig) {
        // The number is checked and used only when the treatment is present, so an unset number
        // does no harm on other farms.
        ControleerIndex("VulRekenObject", "methaanbehandeling", si.MethOxi_SoortNr, MethOxiCodes.Laag, MethOxiCodes.Hoog);
        ri.MethOxi_SoortCod = std::string(MethOxiCodes[si.MethOxi_SoortNr]);
        ri.MethOxi_Opslag = si.MethOxi_Opslag;
    }
}

void Energie(const TSchermInvoer& si, TRekenInvoer& ri) {
    Overnemen<kEnergie>(si, ri);
    // In the other modes the flags and figures stay exactly as copied from the screen.
    if (Verwerkingsmodus() != modus_bibliotheek) return;
    // Callers of the libraries deliver no energy flags of their own: a parlour's energy source
    // marks its carrier as present, and the electricity figures are kept within bounds.
    for (const RecMelkstal& m : ri.Melkstallen) {
        if (!(m.PcAandeel > 0)) continue;
        switch (m.EnergieBronNr) {
            case 1: ri.jnEneAanw_Elek = true; break;
            case 2: ri.jnEneAanw_Gas = true; break;
            case 3: ri.jnEneAanw_Prop = true; break;
            case 4: ri.jnEneAanw_Olie = true; break;
            default: break;
        }
    }
    RecEneRegis& elek = ri.EneVerbruikRegis.Elek;
    auto begrens = [](float w, float hoog) { return w < 0 ? 0.0f : (w > hoog ? hoog : w); };
    elek.Totaal = begrens(si.EneVerbruikRegis.Elek.Totaal, 99000000);
    elek.Overig = begrens(si.EneVerbruikRegis.Elek.Overig, 1000000);
    // Own use is production minus what is returned, never below zero. With 5000 produced, 2000
    // returned, a total of 30000 and 4000 for other use, eigen is 3000 and Bedrijf becomes 3000 +
    // 30000 - 4000 = 29000. A negative outcome is stored as 0.
    float eigen = ri.EneProdEleBedr - ri.EneProdEleTerug;
    if (eigen < 0) eigen = 0;
    float bedrijf = eigen + elek.Totaal - elek.Overig;
    elek.Bedrijf = bedrijf < 0 ? 0 : bedrijf;
}

void Parameters(const TSchermInvoer& si, TRekenInvoer& ri) {
    Overnemen<kStalmaatregelen>(si, ri);
    // Each parameter group replaces the one in ri only when its own switch is on. The switch
    // differs per group: jnOpg, jnSelectie or jnOxidatie.
    if (si.Param_Gras.jnOpg) ri.Param_Gras = si.Param_Gras;
    if (si.Param_OpnVg.jnOpg) ri.Param_OpnVg = si.Param_OpnVg;
    if (si.Param_Gewicht.jnOpg) ri.Param_Gewicht = si.Param_Gewicht;
    if (si.Param_VemBeh.jnOpg) ri.Param_VemBeh = si.Param_VemBeh;
    if (si.Param_Veen.jnOpg) ri.Param_Veen = si.Param_Veen;
    if (si.Param_Pens.jnSelectie) ri.Param_Pens = si.Param_Pens;
    if (si.Param_MethOxi.jnOxidatie) ri.Param_MethOxi = si.Param_MethOxi;
}

void Vullen(const TSchermInvoer& si, TRekenInvoer& ri, const TNormen& normen) {
    // Many steps skip fields under some condition and count on the reset values; without this,
    // figures of an earlier conversion would remain in those fields.
    ri.NulStellingRekenInvoer();                                    // 1
    // Keeps the address of the store, not a copy, so normen has to outlive the use of ri.
    // Veestapel already goes through this pointer.
    ri.ObjNorm = &normen;
    Kop(si, ri);                                                   // 2
    Veestapel(si, ri);                                              // 3-5
    Melk(si, ri);                                                   // 6
    Stallen(si, ri, normen);                                        // 7-8
    VulBodemAandelen(si, ri);                                       // 9
    Beweiding(si, ri);                                              // 10
    ri.FosfaatRechten = si.FosfaatRechten;                          // 11
    VulAkkerbouw(si, ri, normen);                                   // 12
    if (ri.jnRekenKringloop) {                                      // 13
        VulGraslandEnVruchtwisseling(si, ri);
        VulBodemOrganMiner(si, ri, normen);
    }
    VulVoergegevensAlleenLezen(si, ri, normen);                     // 14
    ri.OvGraas = si.OvGraas;                                        // 15
    ri.Intensief = si.Intensief;                                    // 16
    // Works on ri alone, so the copy of si.Intensief must directly precede it; a later copy would
    // wipe out the split.
    VulIntensief(ri, normen);
    VulVolggewassen(si, ri);                                        // 17
    Mestbewerking(si, ri);                                          // 18-20
    VulMestToedieningHa(si, ri);                                    // 21
    Overnemen<kToedieningAkkerEnMethoden>(si, ri);                 // 22-23
    if (ri.jnRekenKringloop || ri.jnRekenMarvic) ri.Km.Init(si);   // 24
    Overnemen<kGebruiksruimteEnVerkoop>(si, ri);                    // 25-26
    VulStrooisel(si, ri, normen);                                   // 27
    Melkstallen(si, ri);                                            // 28-29
    Energie(si, ri);                                                // 30
    Parameters(si, ri);                                             // 31-32
    ri.HerberekenAfvoerVoer();                                      // 33
    ri.CorrigeerAfvoerGeoogstGkSm();
}

}  // namespace

// The steps write straight into rekenInvoer, so a conversion broken off by an exception leaves it
// partly filled. normen is not const because the regional records are loaded into it; the
// conversion itself only reads it.
void VulRekenObject(const TSchermInvoer& schermInvoer, TRekenInvoer& rekenInvoer, TNormen& normen) {
    // The screen input stays as typed: the feed step works on copies of the batches it completes.
    Bewaakt("Vullen van rekenobject is mislukt.\n", [&] {
        // A document's plans are all read before the first is converted, and reading loads each
        // plan's regional records over the one before: the plan converted now gets its own back,
        // for this conversion and the calculation that follows it.
        VulRegioNormen(schermInvoer, normen);
        Vullen(schermInvoer, rekenInvoer, normen);
    });
}

void VulIntensief(TRekenInvoer& ri, const TNormen& normen) {
    TIntensief& in = ri.Intensief;
    // Both nitrogen and phosphate must be above zero. Otherwise the balance, DmStal and VmStal
    // stay as they came in.
    if (!(in.StalBalans.kgN > 0) || !(in.StalBalans.kgP2O5 > 0)) return;
    // First adds up what the norms predict for both manure kinds, then scales those sums to the
    // balance given.
    float dmTon = 0, dmN = 0, dmP = 0, vmTon = 0, vmN = 0, vmP = 0;
    for (int c = in.Categorie.Laag; c <= in.Categorie.Hoog; ++c) {
        const RecIntensief& cat = in.Categorie[c];
        if (!(cat.nDieren > 0)) continue;
        const RecNormenIntensief& norm = normen.Normen_Intensief()[c];
        const std::int32_t s = normen.StalNrIntensief(c, cat.StalCod);
        // A category whose housing code leads to no valid norm row adds nothing, and its share of
        // the balance falls to the other categories.
        if (s < 1 || s > norm.nStallen || !norm.Stallen.InBereik(s)) continue;
        const RecStalIntensief& stal = norm.Stallen[s];
        const float p = cat.PcDrijf / 100;
        // The norms are in kg per animal, hence the division by 1000. With 100 animals, PcDrijf
        // 75, Dm_Hoev_Kg 1200 and Vm_Hoev_Kg 1000, td is 0.75 * 100 * 1200 / 1000 = 90 tonnes and
        // tv is 0.25 * 100 * 1000 / 1000 = 25 tonnes.
        const float td = p * cat.nDieren * stal.Dm_Hoev_Kg / 1000;
        const float tv = (1 - p) * cat.nDieren * stal.Vm_Hoev_Kg / 1000;
        dmTon += td;
        dmN += td * stal.Dm_Geh_N;
        dmP += td * stal.Dm_Geh_P2O5;
        vmTon += tv;
        vmN += tv * stal.Vm_Geh_N;
        vmP += tv * stal.Vm_Geh_P2O5;
    }
    // Tonnes may be missing from the balance; factor 1 then keeps the tonnes according to the
    // norms.
    const float ft = in.StalBalans.Ton > 0 ? static_cast<float>(VeiligDelen(in.StalBalans.Ton, dmTon + vmTon)) : 1;
    // Each quantity has its own factor, so the contents per tonne can shift from the norm. With
    // dmN 360, vmN 140 and 600 kg in the balance, the factor is 1.2 and the split becomes 432 and
    // 168, together 600 again.
    const float fn = static_cast<float>(VeiligDelen(in.StalBalans.kgN, dmN + vmN));
    const float fp = static_cast<float>(VeiligDelen(in.StalBalans.kgP2O5, dmP + vmP));
    in.DmStal = RecMestA{dmTon * ft, dmN * fn, dmP * fp};
    in.VmStal = RecMestA{vmTon * ft, vmN * fn, vmP * fp};
    // Fills in the total when none was given: in the example of 90 and 25 tonnes it becomes 115.
    in.StalBalans.Ton = in.DmStal.Ton + in.VmStal.Ton;
}

}  // namespace tolvane

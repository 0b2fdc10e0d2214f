// The table of the flat fields of the screen input and their controls, in loading order. Rows
// that repeat a pattern (the manure kinds, soil blocks, energy carriers) are made by loops over
// their names; everything else is written out.
#include "sheets/window/screen_binding.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "input/edition_scope.h"
#include "model/error.h"
#include "model/numbers.h"
#include "model/screen_input_fields.h"
#include "sheets/window/main_window.h"

namespace tolvane {

namespace {

// Not a number counts as above 0, as the loading tests it.
bool Boven0(float x) { return std::isnan(x) || x > 0; }

// The conditions from here on share one signature, window first and record second, so that their
// plain names can stand in a row of the table. One that does not need the window or the record
// leaves that parameter unnamed. They are put together by calling one another with the same two
// arguments, so a change to a basic one reaches the rows of every condition built on it.
bool Vum(const THoofdvenster& v, const TSchermInvoer&) { return v.Programma() == prog_vum; }
bool VumQf(const THoofdvenster& v, const TSchermInvoer&) {
    return v.Programma() == prog_vum || v.Programma() == prog_qf;
}
// Both the program and the release must match. Rows use this form as their loading condition,
// while the matching reading condition is mostly the looser IsVumInternRel, which asks the release
// alone.
bool VumIntern(const THoofdvenster& v, const TSchermInvoer&) { return v.Programma() == prog_vum && v.Release() == vum_intern; }
bool VumInternVeen(const THoofdvenster& v, const TSchermInvoer&) {
    return v.Programma() == prog_vum && (v.Release() == vum_intern || v.Release() == vum_veenweid);
}
// The reading side's counterpart of VumInternVeen: the same two releases without the test of the
// program. The rows of Param_Gras and Param_Veen pair the two, the stricter one for loading and
// this one for reading.
bool IsVumInternVeen(const THoofdvenster& v, const TSchermInvoer&) {
    return v.Release() == vum_intern || v.Release() == vum_veenweid;
}
bool IsVumInternRel(const THoofdvenster& v, const TSchermInvoer&) { return v.Release() == vum_intern; }
bool Navigator(const THoofdvenster& v, const TSchermInvoer&) { return v.Release() == qf_navigator; }
bool NietZuz(const THoofdvenster& v, const TSchermInvoer&) { return v.Programma() != prog_zuz; }
// The herd's purchases and departures belong to prog_vum in whatever release, but to prog_qf only
// in the navigator release. Unlike Navigator, which looks at the release alone, this one ties that
// release to its program.
bool Kudde(const THoofdvenster& v, const TSchermInvoer&) {
    return v.Programma() == prog_vum || (v.Programma() == prog_qf && v.Release() == qf_navigator);
}

// The young-stock rearing farm: no cows and no milk delivered, or the farm type says so.
bool Jongvee(const THoofdvenster& v, const TSchermInvoer& r) {
    // Three separate grounds, of which one is enough. With nKoe 0 and KgMelk 1 the farm counts as
    // young stock, since up to 1 kg still passes as no milk; with nKoe 0 and KgMelk 500 it does
    // not, unless the farm type is 2 or the release is zuz_jongvee. Those last two hold even when
    // the plan has cows.
    return (r.nKoe == 0 && r.Melk_LevFabriek.KgMelk <= 1) || r.TypeBedrijfNr == 2 || v.Release() == zuz_jongvee;
}
// The exact opposite of Jongvee, so a row carries one or the other and no farm falls between them.
// The dairy rows for cows, milk and grazing hang on it, directly or through another condition.
bool NietJongvee(const THoofdvenster& v, const TSchermInvoer& r) { return !Jongvee(v, r); }
// The editions whose window shows the housing and spreading measures, to a dairy farm.
bool Maatregelen(const THoofdvenster& v, const TSchermInvoer& r) { return MaatregelenInEditie(v.Release()) && NietJongvee(v, r); }

// Reads the number from a control's text, thus from the window and not from the record. A
// condition built on it gives the answer of the moment at which it is called: the areas have to be
// in the window before the rows that ask for them. A name that finds no control gives 0, which the
// tests below take as no area.
double Label(const THoofdvenster& v, const char* naam) {
    const TControl* c = v.Model().Zoek(naam);
    return c ? TekstNaarGetal(c->tekst) : 0;
}
// A control that is not found counts as disabled, so that a row depending on it is skipped and no
// null pointer is followed.
bool Ingeschakeld(const THoofdvenster& v, const char* naam) {
    const TControl* c = v.Model().Zoek(naam);
    return c && c->ingeschakeld;
}
// The four area conditions look at the total shown in a label, not at the record's own area fields
// as Beweiding does. The comparison is strict: a total of 0 switches off the rows for that land
// use.
bool NatuurOpp(const THoofdvenster& v, const TSchermInvoer&) { return Label(v, "LblOppNatuur") > 0; }
bool MaisOpp(const THoofdvenster& v, const TSchermInvoer&) { return Label(v, "LblOppMais") > 0; }
bool AkkerOpp(const THoofdvenster& v, const TSchermInvoer&) { return Label(v, "LblOppAkker") > 0; }
bool GrasOpp(const THoofdvenster& v, const TSchermInvoer&) { return Label(v, "LblOppGraspr") > 0; }

// Grazing is loaded only for a farm with grassland or nature, or much fresh grass bought.
bool Beweiding(const THoofdvenster&, const TSchermInvoer& r) {
    // The ten nature and grassland parts are added up first and tested once. Because Boven0 takes
    // not a number as above 0, a single unreadable area makes the sum not a number and the grazing
    // rows still load.
    const float som = r.OppNatuurH + r.OppNatuurR + r.OppNatuurN + r.OppNatuurL + r.OppNatuurA + r.OppGrasprH +
                      r.OppGrasprR + r.OppGrasprN + r.OppGrasprL + r.OppGrasprA;
    // The purchase limit is strict: without grassland or nature, 1000 of fresh grass leaves the
    // grazing rows out and 1001 loads them.
    return Boven0(som) || r.Aanvoer_Vg.Hoev > 1000;
}
bool BeweidingMk(const THoofdvenster& v, const TSchermInvoer& r) { return NietJongvee(v, r) && Beweiding(v, r); }
bool BeweidingVum(const THoofdvenster& v, const TSchermInvoer& r) { return Vum(v, r) && Beweiding(v, r); }
// Together with BeweidingVum this splits Beweiding in two by program. For one window at most one
// of them is true, which lets two rows with the same control stand in the table, one for either
// half.
bool BeweidingNietVum(const THoofdvenster& v, const TSchermInvoer& r) { return !Vum(v, r) && Beweiding(v, r); }
// The share of grazing on nature only means something when there is a choice, so both a nature
// area and a grassland area must show in the window, on top of the general grazing test.
bool NatuurGras(const THoofdvenster& v, const TSchermInvoer& r) {
    return Beweiding(v, r) && NatuurOpp(v, r) && GrasOpp(v, r);
}
bool NatuurGrasMk(const THoofdvenster& v, const TSchermInvoer& r) { return NatuurGras(v, r) && NietJongvee(v, r); }

// The limited grazing of young stock counted as unlimited days.
float GevouwenKa(const TSchermInvoer& r) {
    // The product of days and hours is rounded before it is divided, and the quotient keeps its
    // fraction. With 41 limited days of 6.3 hours and 30 unlimited days: 258.3 becomes 258,
    // divided by 24 gives 10.75, and the result is 40.75 days. Rounding after the division instead
    // would give 41.
    return static_cast<float>(Round(static_cast<extended>(r.WeidKa_B.Dgn) * r.WeidKa_B.Uur) / 24.0 + r.WeidKa_O.Dgn);
}
// The same fold as GevouwenKa, for the WeidPi fields. It is a second function because a row holds
// a plain function of the record, which cannot be told which of the two groups to take; a change
// to the calculation has to be made in both.
float GevouwenPi(const TSchermInvoer& r) {
    return static_cast<float>(Round(static_cast<extended>(r.WeidPi_B.Dgn) * r.WeidPi_B.Uur) / 24.0 + r.WeidPi_O.Dgn);
}

// MetVruchtw and ZonderVruchtw exclude each other and cover both answers of Perc_Vruchtw within
// the two programs, so a plan loads either the fields by rotation or the simpler OppContinuB and
// OppWisselB1.
bool MetVruchtw(const THoofdvenster& v, const TSchermInvoer& r) { return VumQf(v, r) && r.Perc_Vruchtw; }
bool ZonderVruchtw(const THoofdvenster& v, const TSchermInvoer& r) { return VumQf(v, r) && !r.Perc_Vruchtw; }
// The reading side of the same choice, without the test of the program: which set of fields is
// read depends on the record's Perc_Vruchtw alone, also in a program that does not load them.
bool LeesMetVruchtw(const THoofdvenster&, const TSchermInvoer& r) { return r.Perc_Vruchtw; }
bool LeesZonderVruchtw(const THoofdvenster&, const TSchermInvoer& r) { return !r.Perc_Vruchtw; }

// Whether the milking parlours of sheet 11 are loaded, by the record's option (loading) or the
// window's (reading).
bool Blad11(const THoofdvenster& v, const TSchermInvoer& r) {
    // In prog_vum the sheet belongs to option 2 only, in prog_qf to whatever option the record
    // has. KorteMelkstal asks option 1 of prog_vum or prog_zuz, so the two conditions cannot both
    // hold. That matters because the rows of the short and the full form partly write to the same
    // controls.
    return (v.Programma() == prog_vum && r.OptieNr == 2) || v.Programma() == prog_qf;
}
bool KorteMelkstal(const THoofdvenster& v, const TSchermInvoer& r) {
    // The farm type is tested here for both programs, whereas Blad11 leaves it out and the full
    // form's rows add it where they need it.
    return (v.Programma() == prog_zuz || (v.Programma() == prog_vum && r.OptieNr == 1)) && r.TypeBedrijfNr == 1;
}

}  // namespace

// Gives the one table that both loading and reading go by. It is built at the first call and kept
// for the life of the program, so callers may hold the reference and pointers into it. The order
// of the rows is part of the contract: a condition may look at what an earlier row has put in the
// window or the record, so a row must not be moved ahead of the one it depends on.
const std::vector<TBinding>& SchermBindingen() {
    // The rows' short names, for this table only: in a unity build the file's neighbours share its
    // namespace.
    using V = TBindVoorwaarde;
    using enum TZet;
    // The lambda is called on the spot, which fills the table completely before the static is set.
    // The language runs this initialisation once, also when two threads arrive together;
    // afterwards the table is const and is only read.
    static const std::vector<TBinding> tabel = [] {
        std::vector<TBinding> t;
        // Room set aside beforehand to avoid moving the rows while the table grows. It is no
        // limit: more rows than this are still added properly.
        t.reserve(900);
        // The usual row: one field, one control, a way to set it and a way to read it. The first
        // condition is for loading and the second for reading; leaving out the second means the
        // field is read without a condition, as the rows of the derived sales rely on. Rows that
        // need a computed value or the trailing flag are pushed by hand.
        auto rij = [&t](std::string veld, std::string control, TZet zet, TLees lees, V laden = nullptr,
                        V lezen = nullptr, bool event = true) {
            t.push_back(TBinding{std::move(veld), std::move(control), zet, lees, laden, lezen, event, "", nullptr});
        };
        // A yes/no field spread over two buttons. The yes button takes the place of the row's
        // control and is the one read with chk; the no button goes into the row's second name.
        // Swapping the two names at a call would turn the plan's answer round.
        auto radio = [&t](std::string veld, std::string ja, std::string nee, V laden = nullptr, V lezen = nullptr,
                          bool event = true) {
            t.push_back(TBinding{std::move(veld), std::move(ja), TZet::radio, TLees::chk, laden, lezen, event,
                                 std::move(nee), nullptr});
        };
        using L = TLees;

        // --- sheet 0
        rij("Jaartal", "SpeJaartal", spin0, L::spinAlle);
        rij("Omschrijving", "EdtOmschrijving", tekstZ, L::tekst);
        rij("KvkNummer", "EdtKvkNum", tekstZ, L::tekst);
        rij("BrsNummer", "EdtBrsNum", tekstZ, L::tekst);
        // The field's index counts from 1 and is the same number that ends the control's name, so
        // UbnNummer[3] goes with EdtUbnNum3.
        for (int i = 1; i <= 4; ++i)
            rij("UbnNummer[" + std::to_string(i) + "]", "EdtUbnNum" + std::to_string(i), tekstZ, L::tekst);
        rij("BioBedrijf", "ChkBioBedrijf", vink, L::chk);
        // Screening belongs to the cycle option: a plan without it asks none, as the reader reads it.
        rij("ScreeningAan", "ChkScreenen", vink, L::chk, VumIntern, [](const THoofdvenster& v, const TSchermInvoer&) { return v.FjnOptieKring; });
        rij("Perc_Fosfaat", "ChkPerc_Fosfaat", vink, L::chk);
        rij("Perc_Koolstof", "ChkPerc_Koolstof", vink, L::chk);
        // This row stands well ahead of the land use rows whose conditions ask the record for
        // Perc_Vruchtw, such as LeesMetVruchtw. Keep it there, so that on reading the choice is in
        // the record before those rows are reached.
        rij("Perc_Vruchtw", "ChkPerc_Vruchtw", vink, L::chk);
        // The other programs hide both: their controls hold the plan's choice all the same, so
        // that reading the window back gives it as written.
        for (auto [veld, c] : {std::pair{"Perc_Koolstof", "ChkPerc_Koolstof"}, {"Perc_Vruchtw", "ChkPerc_Vruchtw"}})
            t.push_back(TBinding{veld, c, TZet::vink, L::geen,
                                 [](const THoofdvenster& v, const TSchermInvoer&) { return v.Programma() != prog_vum; },
                                 nullptr, false, "", nullptr, true});
        rij("Veehouder", "EdtNaam", tekstZ, L::tekst);
        rij("Adres", "EdtAdres", tekstZ, L::tekst);
        rij("Postcode", "EdtPostcode", tekstZ, L::tekst);
        rij("Woonplaats", "EdtWoonplaats", tekstZ, L::tekst);
        for (const char* n : {"Gemachtigde1", "Gemachtigde2", "Gevolmachtigde1", "Gevolmachtigde2"})
            rij(n, std::string("Edt") + n, tekstZ, L::tekst);

        // --- sheet 1: herd
        rij("nKoe", "SpenKoe", spin1, L::spin, NietJongvee);
        // These two have no condition, unlike nKoe: a young-stock farm has them too.
        rij("nPink", "SpenPink", spin1, L::spin);
        rij("nKalf", "SpenKalf", spin1, L::spin);
        for (const char* d : {"Koe", "Pink", "Kalf", "Nuka"}) rij(std::string("n") + d + "Aan", std::string("Spen") + d + "Aan", spin1, L::spin, Kudde);
        // The field and control names do not run quite parallel: the field has Afv before Lev and
        // Dood, the control does not. nKoeAfvLev goes with SpenKoeLev, and in the next row
        // nKoeAfvDood goes with SpenKoeDood.
        for (const char* d : {"Koe", "Pink", "Kalf", "Nuka"}) rij(std::string("n") + d + "AfvLev", std::string("Spen") + d + "Lev", spin1, L::spin, Kudde);
        for (const char* d : {"Koe", "Pink", "Kalf", "Nuka"}) rij(std::string("n") + d + "AfvDood", std::string("Spen") + d + "Dood", spin1, L::spin, Kudde);
        // The age of purchased animals loads only when the plan has purchased some; with nKoeAan 0
        // the control stays as it was. The test is on the record, so it does not depend on the row
        // of the number itself having been handled.
        rij("LftKoeAan", "SpeLftKoeAan", spin1, L::spin, [](const THoofdvenster& v, const TSchermInvoer& r) { return Kudde(v, r) && Boven0(r.nKoeAan); });
        rij("LftPinkAan", "SpeLftPinkAan", spin1, L::spin, [](const THoofdvenster& v, const TSchermInvoer& r) { return Kudde(v, r) && Boven0(r.nPinkAan); });
        rij("LftKalfAan", "SpeLftKalfAan", spin1, L::spin, [](const THoofdvenster& v, const TSchermInvoer& r) { return Kudde(v, r) && Boven0(r.nKalfAan); });
        // One age serves both ways of leaving, so the two numbers are added before the test: 0
        // delivered and 2 dead still loads the age, 0 and 0 does not.
        rij("LftKoeAfv", "SpeLftKoeAfv", spin1, L::spin, [](const THoofdvenster& v, const TSchermInvoer& r) { return Kudde(v, r) && Boven0(r.nKoeAfvLev + r.nKoeAfvDood); });
        rij("LftPinkAfv", "SpeLftPinkAfv", spin1, L::spin, [](const THoofdvenster& v, const TSchermInvoer& r) { return Kudde(v, r) && Boven0(r.nPinkAfvLev + r.nPinkAfvDood); });
        rij("LftKalfAfv", "SpeLftKalfAfv", spin1, L::spin, [](const THoofdvenster& v, const TSchermInvoer& r) { return Kudde(v, r) && Boven0(r.nKalfAfvLev + r.nKalfAfvDood); });
        rij("VeerasNr", "CbxRas", keuze, L::idx1);
        rij("LftJvAan", "SpeLftJvAan", spin1, L::spin);
        rij("LftJvAfv", "SpeLftJvAfv", spin1, L::spin);
        rij("PcDrijfMk", "SpeDrijfMk", spin0, L::spin);
        rij("PcDrijfPi", "SpeDrijfPi", spin0, L::spin);
        rij("PcDrijfKa", "SpeDrijfKa", spin0, L::spin);

        // --- sheet 1: milk
        rij("Melk_LevFabriek.KgMelk", "SpeMelk1", spin0, L::spin, NietJongvee);
        // Contents say nothing without milk, so a plan with 0 kg delivered leaves the fat,
        // protein, phosphorus and urea controls as they stand. Only loading is held back: the rows
        // read these controls in whatever state they are.
        V lev = [](const THoofdvenster& v, const TSchermInvoer& r) { return NietJongvee(v, r) && Boven0(r.Melk_LevFabriek.KgMelk); };
        rij("Melk_LevFabriek.PcVet", "SpeVet1", spin2, L::spin, lev);
        rij("Melk_LevFabriek.PcEiwit", "SpeEiwit1", spin2, L::spin, lev);
        rij("Melk_LevFabriek.GhFosfor", "SpeFosfor1", spin0, L::spin, lev);
        rij("Melk_LevFabriek.GhUreum", "SpeUreum1", spin0, L::spin, lev);
        rij("Melk_ZelfZuivel.KgMelk", "SpeMelk2", spin0, L::spin, NietJongvee);
        // The same rule for the farm's own dairy processing, tested on its own quantity. A plan
        // may thus load the contents of one destination and skip those of the other. Melk_Voeren
        // and Melk_Overig have a quantity only, so they need no such test.
        V zelf = [](const THoofdvenster& v, const TSchermInvoer& r) { return NietJongvee(v, r) && Boven0(r.Melk_ZelfZuivel.KgMelk); };
        rij("Melk_ZelfZuivel.PcVet", "SpeVet2", spin2, L::spin, zelf);
        rij("Melk_ZelfZuivel.PcEiwit", "SpeEiwit2", spin2, L::spin, zelf);
        rij("Melk_ZelfZuivel.GhFosfor", "SpeFosfor2", spin0, L::spin, zelf);
        rij("Melk_ZelfZuivel.GhUreum", "SpeUreum2", spin0, L::spin, zelf);
        rij("Melk_Voeren.KgMelk", "SpeMelk3", spin0, L::spin, NietJongvee);
        rij("Melk_Overig.KgMelk", "SpeMelk4", spin0, L::spin, NietJongvee);

        // --- sheet 1: areas, land use by land use
        for (const char* land : {"Natuur", "Graspr", "Mais", "Akker"})
            for (const char* deel : {"H", "R", "N", "L", "A"})
                rij(std::string("Opp") + land + deel, std::string("SpeOpp") + land + deel, spin2, L::spin);

        // --- sheet 1: grazing (after the areas, which decide whether it is loaded)
        const char* mk[][3] = {{"WeidMk_B", "DgnWeidBMk", "UurWeidBMk"}, {"WeidMk_O", "DgnWeidOMk", "UurWeidOMk"},
                               {"CombiMk_B", "DgnCombiBMk", "UurCombiBMk"}, {"CombiMk_O", "DgnCombiOMk", "UurCombiOMk"},
                               {"ZstvMk_B", "DgnZstvBMk", ""}, {"ZstvMk_O", "DgnZstvOMk", ""}};
        // The days of all six grazing forms load under one condition. The hours are written out
        // below instead of in this loop, for two reasons: the two ZstvMk forms have none, and each
        // of the other four tests its own days.
        for (auto& s : mk) rij(std::string(s[0]) + ".Dgn", std::string("Spe") + s[1], spin0, L::spin, BeweidingMk);
        // The hours wait for their own days: with WeidMk_B.Dgn 0 the plan's hours are not put in
        // the control. These conditions cannot be made in a loop, as a plain function cannot carry
        // along which field to test.
        rij("WeidMk_B.Uur", "SpeUurWeidBMk", spin1, L::spin, [](const THoofdvenster& v, const TSchermInvoer& r) { return BeweidingMk(v, r) && Boven0(r.WeidMk_B.Dgn); });
        rij("WeidMk_O.Uur", "SpeUurWeidOMk", spin1, L::spin, [](const THoofdvenster& v, const TSchermInvoer& r) { return BeweidingMk(v, r) && Boven0(r.WeidMk_O.Dgn); });
        rij("CombiMk_B.Uur", "SpeUurCombiBMk", spin1, L::spin, [](const THoofdvenster& v, const TSchermInvoer& r) { return BeweidingMk(v, r) && Boven0(r.CombiMk_B.Dgn); });
        rij("CombiMk_O.Uur", "SpeUurCombiOMk", spin1, L::spin, [](const THoofdvenster& v, const TSchermInvoer& r) { return BeweidingMk(v, r) && Boven0(r.CombiMk_O.Dgn); });
        // In the cycle program the limited grazing of young stock goes into its unlimited days;
        // the rows of the fold only load.
        t.push_back(TBinding{"WeidKa_O.Dgn", "SpeDgnWeidOKa", spin0, L::geen, BeweidingVum, nullptr, true, "", GevouwenKa});
        // This control occurs in two loading rows, here with the folded days and below with the
        // plan's own. BeweidingVum and BeweidingNietVum cannot hold together, so only one of them
        // writes. Reading goes through the later row alone, so in prog_vum it is the folded total
        // that comes back in WeidPi_O.Dgn.
        t.push_back(TBinding{"WeidPi_O.Dgn", "SpeDgnWeidOPi", spin0, L::geen, BeweidingVum, nullptr, true, "", GevouwenPi});
        rij("WeidKa_O.Dgn", "SpeDgnWeidOKa", spin0, L::spin, BeweidingNietVum);
        rij("WeidPi_O.Dgn", "SpeDgnWeidOPi", spin0, L::spin, BeweidingNietVum);
        // The limited days and hours are loaded only outside prog_vum. Loading them there as well
        // would count the same grazing twice, since the fold has already added it to the unlimited
        // days.
        rij("WeidKa_B.Dgn", "SpeDgnWeidBKa", spin0, L::spin, BeweidingNietVum);
        rij("WeidPi_B.Dgn", "SpeDgnWeidBPi", spin0, L::spin, BeweidingNietVum);
        rij("WeidKa_B.Uur", "SpeUurWeidBKa", spin1, L::spin, [](const THoofdvenster& v, const TSchermInvoer& r) { return BeweidingNietVum(v, r) && Boven0(r.WeidKa_B.Dgn); });
        rij("WeidPi_B.Uur", "SpeUurWeidBPi", spin1, L::spin, [](const THoofdvenster& v, const TSchermInvoer& r) { return BeweidingNietVum(v, r) && Boven0(r.WeidPi_B.Dgn); });
        // Unlimited grazing of young stock is shown only where its days are: the plan's hours are
        // held all the same, so that reading the window back gives them as written.
        for (auto [veld, c] : {std::pair{"WeidPi_O.Uur", "SpeUurWeidOPi"}, {"WeidKa_O.Uur", "SpeUurWeidOKa"}})
            t.push_back(TBinding{veld, c, TZet::spin1, L::spinAlle, nullptr, nullptr, false, "", nullptr, true});
        // The share on nature for the dairy herd's six grazing forms. Next to the nature and
        // grassland areas the condition asks for a farm that is not young stock; the young stock's
        // own shares, in the loop below, go without that last test.
        for (auto [veld, c] : {std::pair{"WeidMk_B", "SpeVgnWeidBMk"}, {"WeidMk_O", "SpeVgnWeidOMk"}, {"ZstvMk_B", "SpeVgnZstvBMk"},
                               {"ZstvMk_O", "SpeVgnZstvOMk"}, {"CombiMk_B", "SpeVgnCombiBMk"}, {"CombiMk_O", "SpeVgnCombiOMk"}})
            rij(std::string(veld) + ".Vgn", c, spin0, L::spin, NatuurGrasMk, nullptr, false);
        for (auto [veld, c] : {std::pair{"WeidPi_B", "SpeVgnWeidBPi"}, {"WeidPi_O", "SpeVgnWeidOPi"}, {"WeidKa_B", "SpeVgnWeidBKa"},
                               {"WeidKa_O", "SpeVgnWeidOKa"}})
            rij(std::string(veld) + ".Vgn", c, spin0, L::spin, NatuurGras, nullptr, false);
        rij("WeidOvg_Vgn", "SpeVgnWeidOvg", spin0, L::spin, NatuurGras, nullptr, false);

        // --- sheet 1: manure usage space and phosphate rights
        rij("GebrRuimte_Dm1", "SpeGebrNormDm1", spin0, L::spin, [](const THoofdvenster&, const TSchermInvoer& r) { return Boven0(r.GebrRuimte_Dm1); }, nullptr, false);
        // Unlike the rows before and after it, this one is also closed to prog_zuz. What the three
        // have in common is that a stored 0 is not loaded, so the control keeps the value it had.
        rij("GebrRuimte_Tot1", "SpeGebrNormTot1", spin0, L::spin, [](const THoofdvenster& v, const TSchermInvoer& r) { return NietZuz(v, r) && Boven0(r.GebrRuimte_Tot1); }, nullptr, false);
        rij("GebrRuimte_Tot2", "SpeGebrNormTot2", spin0, L::spin, [](const THoofdvenster&, const TSchermInvoer& r) { return Boven0(r.GebrRuimte_Tot2); }, nullptr, false);
        // --- the milking parlours in their short form, after the herd and before the feed
        V kort1 = [](const THoofdvenster& v, const TSchermInvoer& r) { return KorteMelkstal(v, r) && r.Melkstallen[1].jnAanwezig; };
        // Built on the record's own mark that the second parlour is there. Without it none of the
        // second parlour's short rows load, its check box included.
        V kort2 = [](const THoofdvenster& v, const TSchermInvoer& r) { return KorteMelkstal(v, r) && r.Melkstallen[2].jnAanwezig; };
        // The short form's rows only load, hence the geen for reading. The same fields come back
        // through the rows of the full form further on, which name the same controls and have no
        // reading condition. Giving these rows a reader as well would read the fields twice.
        t.push_back(TBinding{"Melkstallen[1].PcAandeel", "SpePcMelkstal1", spin0, L::geen, kort1, nullptr, true, "", nullptr});
        t.push_back(TBinding{"Melkstallen[1].MelkSysteemNr", "CbxMelksysteem1", keuze, L::geen, kort1, nullptr, true, "", nullptr});
        t.push_back(TBinding{"Melkstallen[2].jnAanwezig", "ChkStal2", vink, L::geen, kort2, nullptr, true, "", nullptr});
        t.push_back(TBinding{"Melkstallen[2].PcAandeel", "SpePcMelkstal2", spin0, L::geen, kort2, nullptr, true, "", nullptr});
        // What the short form does not show of a parlour the plan has stays in the full form's
        // controls, which the reading reads: the second parlour's system too.
        for (int p = 1; p <= 2; ++p) {
            // Both the field and the control carry the parlour's number, in the field as an index
            // and in the control as the last character.
            const std::string m = "Melkstallen[" + std::to_string(p) + "].", n = std::to_string(p);
            const V kort = p == 1 ? kort1 : kort2;
            // Adds the parlour's number to the control and, for a yes/no pair, to the no button
            // too. For p = 2 RuimeLeiding becomes Melkstallen[2].RuimeLeiding with
            // RbtLeidingRuimJa2 and RbtLeidingRuimNee2. A row without a no button must keep that
            // name empty, which is why the number is not simply added to it.
            auto verborgen = [&](const std::string& veld, const std::string& control, TZet zet, const std::string& nee = "") {
                t.push_back(TBinding{m + veld, control + n, zet, L::geen, kort, nullptr, false, nee.empty() ? "" : nee + n, nullptr, true});
            };
            // Only for the second parlour: the first one's system already has a visible row in the
            // short form, under kort1.
            if (p == 2) verborgen("MelkSysteemNr", "CbxMelksysteem", keuze);
            verborgen("nMelkstellen", "SpenMelkstellen", spin0);
            verborgen("nMelkmalenNr", "CbxMelkMalen", keuze);
            verborgen("RuimeLeiding", "RbtLeidingRuimJa", TZet::radio, "RbtLeidingRuimNee");
            verborgen("nAmsSystemen", "SpenAmsSystemen", spin0);
            verborgen("ReinSysteemNr", "CbxReiniging", keuze);
            verborgen("ReinAfvoerNr", "CbxReinAfvoer", keuze);
            verborgen("EnergieBronNr", "CbxEnergieBron", keuze);
            verborgen("WarmeTerug", "RbtWarmteTerugJa", TZet::radio, "RbtWarmteTerugNee");
            verborgen("VoorKoeler", "RbtVoorkoelenJa", TZet::radio, "RbtVoorkoelenNee");
        }
        rij("FosfaatRechten", "SpeFosfRecht", spin0, L::spin, Navigator, nullptr, false);

        // --- sheet 5: the yes/no of the side branches and their page-wide fields
        radio("jnOvGraas", "RbtGraasJa", "RbtGraasNee");
        radio("jnIntensief", "RbtIntensiefJa", "RbtIntensiefNee", Vum, Vum);
        // The number at the end of the control tells the quantity: 0 for tons, 1 for N and 2 for
        // P2O5. The tons load only when above 0, but are read in prog_vum whatever they are, just
        // as the other two.
        rij("Intensief.StalBalans.kgN", "SpeIntensiefStalBal1", spin0, L::num, Vum, Vum);
        rij("Intensief.StalBalans.kgP2O5", "SpeIntensiefStalBal2", spin0, L::num, Vum, Vum);
        rij("Intensief.StalBalans.Ton", "SpeIntensiefStalBal0", spin0, L::num, [](const THoofdvenster& v, const TSchermInvoer& r) { return Vum(v, r) && Boven0(r.Intensief.StalBalans.Ton); }, Vum);
        for (const char* mest : {"DmStal", "VmStal"}) {
            // The position in this list becomes the number in the control's name, so the order
            // must stay tons, N, P2O5. VulNormGehaltenVoorraad relies on the same numbering: it
            // divides control 1 and control 2 by control 0 to get contents per ton. The rows have
            // no setter and are only read back.
            const char* delen[] = {"Ton", "kgN", "kgP2O5"};
            for (int i = 0; i < 3; ++i)
                rij(std::string("Intensief.") + mest + "." + delen[i], std::string("EdtIntensief") + mest + std::to_string(i), geen, L::num, nullptr, Vum);
        }
        radio("jnAkkerbouw", "RbtAkkerbouwJa", "RbtAkkerbouwNee", VumQf);
        rij("Akkerbouw.OppBraak", "SpeAkkerOppBraak", spin2, L::num, [](const THoofdvenster& v, const TSchermInvoer& r) { return VumQf(v, r) && Boven0(r.Akkerbouw.OppBraak); });

        // --- sheet 6: land use, rotation, follow crops, clover, geese, soil
        rij("OppBlijGras", "SpeOppBlijGras", spin2, L::spin, VumQf);
        rij("OppRvoNatuur", "SpeOppRvoNatuur", spin2, L::spin, VumQf);
        rij("OppZaaiGras", "SpeOppZaaiGras", spin2, L::spin, VumQf);
        // The three land uses follow one pattern, so the loop needs only the record and the part
        // of the control's name. OppWissel has no setter: it is read from its edit and not loaded.
        // Both directions depend on Perc_Vruchtw; without it this whole group is passed over and
        // the two rows after the loop take its place.
        for (auto [rec, land] : {std::pair{"Teeltw_Graspr", "Graspr"}, {"Teeltw_Mais", "Mais"}, {"Teeltw_Akker", "Akker"}}) {
            const std::string r = rec, l = land;
            rij(r + ".OppContinu", "SpeOpp" + l + "Con", spin2, L::spin, MetVruchtw, LeesMetVruchtw);
            rij(r + ".OppWissel1", "SpeOpp" + l + "Wis1", spin2, L::num, MetVruchtw, LeesMetVruchtw);
            rij(r + ".PcGrasfase", "Spe" + l + "_Grasfase", spin0, L::spin, MetVruchtw, LeesMetVruchtw);
            rij(r + ".OppWissel", "EdtOpp" + l + "Wis", geen, L::num, nullptr, LeesMetVruchtw);
        }
        // The alternative to the loop above, for a plan without Perc_Vruchtw. It has one
        // continuous and one rotation area instead of a set for each land use.
        rij("OppContinuB", "SpeOppContinuB", spin2, L::spin, ZonderVruchtw, LeesZonderVruchtw);
        rij("OppWisselB1", "SpeOppWisselB1", spin2, L::spin, ZonderVruchtw, LeesZonderVruchtw);
        rij("VolgGewas.Maisland.Opp.VangNiet", "SpeOppMais_Vang0", spin2, L::spin, VumQf);
        rij("VolgGewas.Maisland.Opp.VangWel", "SpeOppMais_Vang1", spin2, L::spin, VumQf);
        rij("VolgGewas.Akkerland.Opp.VangNiet", "SpeOppAkker_Vang0", spin2, L::spin, VumQf);
        rij("VolgGewas.Akkerland.Opp.VangWel", "SpeOppAkker_Vang1", spin2, L::spin, VumQf);
        rij("VolgGewas.Grasland.Opp.TeeltMais", "SpeOppGras_VolgM", spin2, L::spin, VumQf);
        rij("VolgGewas.Maisland.Opp.TeeltGras", "SpeOppMais_VolgG", spin2, L::spin, VumQf);
        rij("VolgGewas.Akkerland.Opp.TeeltGras", "SpeOppAkker_VolgG", spin2, L::spin, VumQf);
        rij("VolgGewas.Akkerland.Opp.TeeltMais", "SpeOppAkker_VolgM", spin2, L::spin, VumQf);
        // The areas followed by arable crops are only read: their rows have no setter, while the
        // other follow crop areas of this block load from the plan.
        rij("VolgGewas.Grasland.Opp.TeeltAkker", "EdtOppGras_VolgA", geen, L::num);
        rij("VolgGewas.Maisland.Opp.TeeltAkker", "EdtOppMais_VolgA", geen, L::num);
        rij("VolgGewas.Akkerland.Opp.TeeltAkker", "EdtOppAkker_VolgA", geen, L::num);
        rij("OppKlaver", "SpeOppKlaver", spin2, L::spin, VumQf);
        rij("PcKlaver", "SpePcKlaver", spin1, L::spin, VumQf, nullptr, false);
        // These four combine the program with the area label in the window. They are used for
        // loading here and for the sales further on, so the areas of sheet 1 have to be loaded
        // before them.
        V natuur = [](const THoofdvenster& v, const TSchermInvoer& r) { return VumQf(v, r) && NatuurOpp(v, r); };
        V gras = [](const THoofdvenster& v, const TSchermInvoer& r) { return VumQf(v, r) && GrasOpp(v, r); };
        V mais = [](const THoofdvenster& v, const TSchermInvoer& r) { return VumQf(v, r) && MaisOpp(v, r); };
        V akker = [](const THoofdvenster& v, const TSchermInvoer& r) { return VumQf(v, r) && AkkerOpp(v, r); };
        rij("Ganzen_Natuur.Opp", "SpeGanzenOpp_Natuur", spin2, L::spin, natuur);
        rij("Ganzen_Natuur.Schade", "SpeGanzenVraat_Natuur", spin0, L::spin, natuur, nullptr, false);
        rij("Ganzen_Graspr.Opp", "SpeGanzenOpp_Graspr", spin2, L::spin, gras);
        rij("Ganzen_Graspr.Schade", "SpeGanzenVraat_Graspr", spin0, L::spin, gras, nullptr, false);
        // Grassland's soil shares load on the program alone, while those of nature, maize and
        // arable land also wait for an area of their own. The six soil numbers end both the
        // field's index and the control's name: PcBodemMais[4] goes with SpeBodemM4.
        for (auto [veld, letter, voorwaarde] : {std::tuple{"PcBodemNatuur", "N", natuur}, {"PcBodemGraspr", "G", V(VumQf)},
                                                 {"PcBodemMais", "M", mais}, {"PcBodemAkker", "A", akker}})
            for (int i = 1; i <= 6; ++i)
                rij(std::string(veld) + "[" + std::to_string(i) + "]", std::string("SpeBodem") + letter + std::to_string(i), spin0, L::spin, voorwaarde, nullptr, false);
        // Both a letter and a full name are needed because the controls are not named alike:
        // cfMoerig, pcKust and pcHoog use the letter, as in EdtOrganG_Some, whereas pcRegio and
        // pcPerceel use the word, as in EdtOrganGrasprReg.
        for (auto [rec, l, lang] : {std::tuple{"Organ_Natuur", "N", "Natuur"}, {"Organ_Graspr", "G", "Graspr"},
                                    {"Organ_Mais", "M", "Mais"}, {"Organ_Akker", "A", "Akker"}}) {
            const std::string r = rec;
            rij(r + ".cfMoerig", std::string("EdtFrMoer") + l, getal2, L::num, VumQf);
            rij(r + ".pcKust", std::string("EdtOrgan") + l + "_Some", getal0, L::num, VumQf, nullptr, false);
            rij(r + ".pcHoog", std::string("EdtOrgan") + l + "_Kuik", getal0, L::num, VumQf, nullptr, false);
            rij(r + ".pcRegio", std::string("EdtOrgan") + lang + "Reg", getal0, L::num, VumQf, nullptr, false);
            rij(r + ".pcPerceel", std::string("EdtOrgan") + lang + "Prc", getal0, L::num, VumQf, nullptr, false);
        }
        // The parts of the names are given separately for the edits and the spin edits because
        // they differ in capitals: Miner_GrasCon has EdtMinerGConReg1 but SpeMinerRegGconOS. The
        // last part differs likewise, Lut for nature and LUT for the rest. Making them uniform
        // here would yield names other than those used now.
        for (auto [rec, edt, spe, lut] : {std::tuple{"Miner_Natuur", "Nat", "Nat", "Lut"}, {"Miner_GrasCon", "GCon", "Gcon", "LUT"},
                                          {"Miner_GrasWis", "GWis", "GWis", "LUT"}, {"Miner_BouwCon", "BCon", "BCon", "LUT"},
                                          {"Miner_BouwWis", "BWis", "BWis", "LUT"}}) {
            const std::string r = rec, e = std::string("EdtMiner") + edt, s = spe;
            rij(r + ".pcRegio_OS", e + "Reg1", getal0, L::num, VumQf, nullptr, false);
            rij(r + ".pcRegio_LUT", e + "Reg2", getal0, L::num, VumQf, nullptr, false);
            rij(r + ".pcRegio_CN", e + "Reg3", getal0, L::num, VumQf, nullptr, false);
            rij(r + ".pcMonst_OS", e + "Mon1", getal0, L::num, VumQf);
            rij(r + ".pcMonst_LUT", e + "Mon2", getal0, L::num, VumQf, nullptr, false);
            rij(r + ".pcMonst_CN", e + "Mon3", getal0, L::num, VumQf, nullptr, false);
            rij(r + ".pcHandm", e + "Hand", getal0, L::num, VumQf, nullptr, false);
            rij(r + ".Regio_OS", "SpeMinerReg" + s + "OS", spinPos2, L::spinAlle, VumQf, nullptr, false);
            rij(r + ".Regio_SOC", "SpeMinerReg" + s + "SOC", spinPos2, L::spinAlle, VumQf, nullptr, false);
            rij(r + ".Regio_Lutum", "SpeMinerReg" + s + lut, spinPos2, L::spinAlle, VumQf, nullptr, false);
            rij(r + ".Regio_CN", "SpeMinerReg" + s + "CN", spinPos1, L::spinAlle, VumQf, nullptr, false);
            rij(r + ".Monst_OS", "SpeMinerMon" + s + "OS", spinPos2, L::spinAlle, VumQf, nullptr, false);
            rij(r + ".Monst_SOC", "SpeMinerMon" + s + "SOC", spinPos2, L::spinAlle, VumQf, nullptr, false);
            rij(r + ".Monst_Lutum", "SpeMinerMon" + s + lut, spinPos, L::spinAlle, VumQf, nullptr, false);
            rij(r + ".Monst_CN", "SpeMinerMon" + s + "CN", spinPos, L::spinAlle, VumQf, nullptr, false);
        }

        // --- sheet 7: sale and purchase of roughage, harvests of follow crops
        rij("Afvoer_Vgn.Hoev", "SpeAfvoerVgnHoev", spin0, L::num, VumQf);
        rij("Afvoer_Vgp.Hoev", "SpeAfvoerVgpHoev", spin0, L::num, VumQf);
        // A sale has four rows, with the same conditions for all of them. Loading and reading are
        // passed separately because the callers differ: some read only with a nature area, some
        // read without a condition, and the derived sales must not load at all.
        auto verkoop = [&](const std::string& veld, const std::string& c, V laden, V lezen) {
            rij(veld + ".Hoev", c + "Hoev", spin0, L::num, laden, lezen);
            rij(veld + ".N", c + "N", spin2, L::num, laden, lezen);
            rij(veld + ".P", c + "P", spin2, L::num, laden, lezen);
            rij(veld + ".VEM", c + "Vem", spin0, L::num, laden, lezen);
        };
        // Loading asks for the program and a nature area, reading for the nature area alone.
        // Without nature the window's sales of nature grass are thus not taken over into the
        // record.
        verkoop("Afvoer_Gkn[3]", "SpeAfvoerGkn3", natuur, NatuurOpp);
        verkoop("Afvoer_Gkn[4]", "SpeAfvoerGkn4", natuur, NatuurOpp);
        rij("Aanvoer_Vg.Hoev", "SpeAanvoerVgHoev", spin0, L::num, VumQf);
        // The contents of purchased fresh grass have no setter: only the quantity loads, and the
        // contents are read from what the window shows.
        rij("Aanvoer_Vg.N", "SttAanvoerVgN", geen, L::num);
        rij("Aanvoer_Vg.P", "SttAanvoerVgP", geen, L::num);
        rij("Aanvoer_Vg.VEM", "SttAanvoerVgV", geen, L::num);
        verkoop("Afvoer_Gkp[3]", "SpeAfvoerGkp3", VumQf, nullptr);
        verkoop("Afvoer_Gkp[4]", "SpeAfvoerGkp4", VumQf, nullptr);
        verkoop("Afvoer_Sm[3]", "SpeAfvoerSm3", VumQf, nullptr);
        verkoop("Afvoer_Sm[4]", "SpeAfvoerSm4", VumQf, nullptr);
        // Sales the sheet derives from the stocks: read, never loaded.
        verkoop("Afvoer_Gkp[1]", "EdtAfvoerGk1", [](const THoofdvenster&, const TSchermInvoer&) { return false; }, nullptr);
        // The condition that always says no is needed here because verkoop gives its rows a
        // setter. Passing nullptr instead would leave them without a condition, and the plan's
        // figures would be written over those of the sheet.
        verkoop("Afvoer_Gkp[2]", "EdtAfvoerGkp2", [](const THoofdvenster&, const TSchermInvoer&) { return false; }, nullptr);
        verkoop("Afvoer_Gkn[2]", "EdtAfvoerGkn2", [](const THoofdvenster&, const TSchermInvoer&) { return false; }, NatuurOpp);
        verkoop("Afvoer_Sm[1]", "EdtAfvoerSm1", [](const THoofdvenster&, const TSchermInvoer&) { return false; }, nullptr);
        verkoop("Afvoer_Sm[2]", "EdtAfvoerSm2", [](const THoofdvenster&, const TSchermInvoer&) { return false; }, nullptr);
        // Four further sales that are only read. The first two have a VEM row, the last two do
        // not, so their VEM field is left untouched by this table.
        for (int ov = 1; ov <= 4; ++ov) {
            const std::string veld = "Afvoer_Ov[" + std::to_string(ov) + "]", c = "EdtAfvoerOv" + std::to_string(ov);
            rij(veld + ".Hoev", c + "Hoev", geen, L::num);
            rij(veld + ".N", c + "N", geen, L::num);
            rij(veld + ".P", c + "P", geen, L::num);
            if (ov <= 2) rij(veld + ".VEM", c + "Vem", geen, L::num);
        }
        // One condition serves both directions, unlike in verkoop. While it is false the harvest
        // is neither put in the window nor read from it, so figures standing in the controls do
        // not reach the record.
        auto oogst = [&](const std::string& veld, const std::string& c, V voorwaarde) {
            rij(veld + ".Hoev", c + "_H", spin0, L::spin, voorwaarde, voorwaarde);
            rij(veld + ".N", c + "_N", spin2, L::spin, voorwaarde, voorwaarde);
            rij(veld + ".P", c + "_P", spin2, L::spin, voorwaarde, voorwaarde);
            rij(veld + ".VEM", c + "_V", spin0, L::spin, voorwaarde, voorwaarde);
        };
        // The choice has its row before the harvests that depend on it, and the conditions oGras,
        // oMais and oAkker look at the record's flag. On reading, that flag must have been taken
        // from its button before the harvest rows are judged.
        rij("VolgGewas.OogstGrasOpgeven", "RbtInvoerOogstGrasOpg", radioAan, L::chk, VumQf);
        V oGras = [](const THoofdvenster& v, const TSchermInvoer& r) { return VumQf(v, r) && r.VolgGewas.OogstGrasOpgeven; };
        oogst("VolgGewas.Maisland.OogstGras", "SpeMais_VolgG", oGras);
        oogst("VolgGewas.Akkerland.OogstGras", "SpeAkker_VolgG", oGras);
        rij("VolgGewas.OogstMaisOpgeven", "RbtInvoerOogstMaisOpg", radioAan, L::chk, VumQf);
        V oMais = [](const THoofdvenster& v, const TSchermInvoer& r) { return VumQf(v, r) && r.VolgGewas.OogstMaisOpgeven; };
        oogst("VolgGewas.Grasland.OogstMais", "SpeGras_VolgM", oMais);
        oogst("VolgGewas.Akkerland.OogstMais", "SpeAkker_VolgM", oMais);
        rij("VolgGewas.OogstAkkerOpgeven", "RbtInvoerOogstAkkerOpg", radioAan, L::chk, VumQf);
        V oAkker = [](const THoofdvenster& v, const TSchermInvoer& r) { return VumQf(v, r) && r.VolgGewas.OogstAkkerOpgeven; };
        oogst("VolgGewas.Grasland.OogstAkker", "SpeGras_VolgA", oAkker);
        oogst("VolgGewas.Maisland.OogstAkker", "SpeMais_VolgA", oAkker);

        // --- sheet 8: digestion, separation, stripping
        radio("jnMestVergisting", "RbtVergistenJa", "RbtVergistenNee", VumQf);
        // This box has no field of its own, so its name is empty and its state is derived: 1 when
        // the plan's tons are above 0, otherwise 0. It is not read back either, as the tons in the
        // next row say the same. Tons that are not a number tick the box too.
        t.push_back(TBinding{"", "ChkVergistenBedrijf", vink, L::geen, VumQf, nullptr, true, "",
                             [](const TSchermInvoer& r) { return Boven0(r.MestVergisting_Bed.Hoev_Ton) ? 1.0f : 0.0f; }});
        rij("MestVergisting_Bed.Hoev_Ton", "SpeVergistBedrijf_Hoev", spin0, L::num, VumQf);
        t.push_back(TBinding{"", "ChkVergistenExtern", vink, L::geen, VumQf, nullptr, true, "",
                             [](const TSchermInvoer& r) { return Boven0(r.MestVergisting_Ext.Hoev_Ton) ? 1.0f : 0.0f; }});
        rij("MestVergisting_Ext.Hoev_Ton", "SpeVergistExtern_Hoev", spin0, L::num, VumQf);
        // The parts of the names are paired by hand, since the controls use shorter ones than the
        // fields: Substraat.Vrd_Begin.kgP goes with SpeSubstraat_VrdB2. The last digit is the
        // place in the list of tons, N and P.
        for (auto [deel, c] : {std::pair{"Vrd_Begin", "VrdB"}, {"Vrd_Eind", "VrdE"}, {"Aanvoer", "Aan"}, {"Afvoer", "Afv"}}) {
            const char* q[] = {"Ton", "kgN", "kgP"};
            for (int i = 0; i < 3; ++i)
                rij(std::string("MestVergisting_Bed.Substraat.") + deel + "." + q[i], std::string("SpeSubstraat_") + c + std::to_string(i), spin0, L::num, VumQf);
        }
        // The general yes has no field of its own: it is on as soon as one of the three streams is
        // separated. It is set ahead of the streams' own rows and is not read back; what the
        // record keeps are the three separate flags.
        t.push_back(TBinding{"", "RbtScheidenJa", radioAan, L::geen, VumQf, nullptr, true, "", [](const TSchermInvoer& r) {
                                 return r.ScheidenDmGraas.jnScheiden || r.ScheidenDmStal.jnScheiden || r.ScheidenDigest.jnScheiden ? 1.0f : 0.0f;
                             }});
        // What differs between the streams: the record's name, the part of it in the controls'
        // names, and the condition under which the stream's own check box loads at all.
        struct TStroom {
            const char* rec;
            const char* naam;
            V basis;
        };
        const TStroom stromen[] = {
            {"ScheidenDmGraas", "DmGraas", VumQf},
            {"ScheidenDmStal", "DmStal", [](const THoofdvenster& v, const TSchermInvoer& r) { return VumQf(v, r) && r.jnIntensief; }},
            {"ScheidenDigest", "Digest", [](const THoofdvenster& v, const TSchermInvoer& r) { return VumQf(v, r) && r.jnMestVergisting; }}};
        // The index s picks the stream in stromen and also in the lists of conditions below, so
        // these must all keep the order DmGraas, DmStal, Digest. A new stream needs an entry in
        // each list, and a decision on the two branches that test s < 2.
        for (int s = 0; s < 3; ++s) {
            const std::string r = std::string(stromen[s].rec) + ".", n = stromen[s].naam, spe = "SpeScheiden" + n;
            // Each condition names its stream by index: the conditions are plain functions.
            static const V aan[] = {
                [](const THoofdvenster& v, const TSchermInvoer& x) { return VumQf(v, x) && x.ScheidenDmGraas.jnScheiden; },
                [](const THoofdvenster& v, const TSchermInvoer& x) { return VumQf(v, x) && x.jnIntensief && x.ScheidenDmStal.jnScheiden; },
                [](const THoofdvenster& v, const TSchermInvoer& x) { return VumQf(v, x) && x.jnMestVergisting && x.ScheidenDigest.jnScheiden; }};
            // These conditions call those of aan. They can do so without capturing anything
            // because aan is static; with an ordinary local array they would need a capture and
            // could no longer be plain functions.
            static const V dik[] = {
                [](const THoofdvenster& v, const TSchermInvoer& x) { return aan[0](v, x) && x.ScheidenDmGraas.MethodeDik; },
                [](const THoofdvenster& v, const TSchermInvoer& x) { return aan[1](v, x) && x.ScheidenDmStal.MethodeDik; },
                [](const THoofdvenster& v, const TSchermInvoer& x) { return aan[2](v, x) && x.ScheidenDigest.MethodeDik; }};
            // The opposite of dik under the same base condition. For a stream that is separated,
            // exactly one of the two sets of controls therefore loads: the thick fraction's tons
            // and contents, or the yield and the dry matter.
            static const V rnd[] = {
                [](const THoofdvenster& v, const TSchermInvoer& x) { return aan[0](v, x) && !x.ScheidenDmGraas.MethodeDik; },
                [](const THoofdvenster& v, const TSchermInvoer& x) { return aan[1](v, x) && !x.ScheidenDmStal.MethodeDik; },
                [](const THoofdvenster& v, const TSchermInvoer& x) { return aan[2](v, x) && !x.ScheidenDigest.MethodeDik; }};
            // Only two entries, for the two slurries. The digestate has no row for contents of its
            // own, so opg may be indexed only inside the branch for s < 2.
            static const V opg[] = {
                [](const THoofdvenster& v, const TSchermInvoer& x) { return dik[0](v, x) && x.ScheidenDmGraas.DmInOpg; },
                [](const THoofdvenster& v, const TSchermInvoer& x) { return dik[1](v, x) && x.ScheidenDmStal.DmInOpg; }};
            // The box that switches the stream on loads under the wider base condition, not under
            // aan, which already asks for the flag itself. Under aan a plan without separation
            // could not clear the box.
            rij(r + "jnScheiden", "ChkScheiden" + n, vink, L::chk, stromen[s].basis, VumQf);
            radio(r + "MethodeDik", "RbtInvoerMeth" + n + "Dik", "RbtInvoerMeth" + n + "Rnd", aan[s]);
            if (s < 2) {
                radio(r + "MethodeVol", "RbtInvoerHoev" + n + "Ton", "RbtInvoerHoev" + n + "Perc", aan[s]);
                rij(r + "DmInOpg", "Chk" + n + "Opg", vink, L::chk, dik[s]);
                rij(r + "DmInGh1", spe + "Gh1", spin2, L::spin, opg[s], nullptr, false);
                rij(r + "DmInGh2", spe + "Gh2", spin2, L::spin, opg[s], nullptr, false);
            } else {
                // The digestate's quantity is always a share.
                t.push_back(TBinding{"", "RbtInvoerHoev" + n + "Perc", radioAan, L::geen, aan[s], nullptr, true, "",
                                     [](const TSchermInvoer&) { return 1.0f; }});
                // For the digestate the button for tons is not set, but it is read all the same,
                // so MethodeVol still gets its value from the window.
                rij(r + "MethodeVol", "RbtInvoerHoev" + n + "Ton", geen, L::chk);
            }
            // The plan's two ways of describing the fractions. With MethodeDik the tons and both
            // contents of the thick fraction load; without it the yield and DikGh0 do. The last
            // two controls of the DmGraas stream are also what VulNormGehaltenVoorraad uses to
            // work out the norm contents of both fractions.
            rij(r + "DikTon", spe + "Dik0", spin0, L::spin, dik[s], nullptr, false);
            rij(r + "DikGh1", spe + "Dik1", spin2, L::spin, dik[s], nullptr, false);
            rij(r + "DikGh2", spe + "Dik2", spin2, L::spin, dik[s], nullptr, false);
            rij(r + "Rendement", spe + "RndDs", spin0, L::spin, rnd[s], nullptr, false);
            rij(r + "DikGh0", spe + "DikDs", spin0, L::spin, rnd[s], nullptr, false);
            // The digestate's tons are only read, whereas the two slurries load theirs. The
            // percentage in the row below loads for all three.
            if (s < 2) rij(r + "HoevInTon", spe + "Ton", spin0, L::spin, aan[s], nullptr, false);
            else rij(r + "HoevInTon", spe + "Ton", geen, L::spin);
            rij(r + "HoevInPerc", spe + "Perc", spin0, L::spin, aan[s], nullptr, false);
        }
        radio("jnMestStrippen", "RbtStrippenJa", "RbtStrippenNee", VumQf, VumQf);
        // Loading asks for both the program and the flag; the two rows below read on the flag
        // alone. The flag's own row comes first, so it is settled before they are reached.
        V strip = [](const THoofdvenster& v, const TSchermInvoer& r) { return VumQf(v, r) && r.jnMestStrippen; };
        rij("MestStrippen.Renure_kgN", "SpeStrippenHoev", spin0, L::spin, strip, [](const THoofdvenster&, const TSchermInvoer& r) { return r.jnMestStrippen; });
        rij("MestStrippen.GebrZuurNr", "CbxStrippenMeth", keuze, L::idx1, strip, [](const THoofdvenster&, const TSchermInvoer& r) { return r.jnMestStrippen; });

        // --- sheet 9: manure kinds, their stocks and flows
        const char* soorten[] = {"DmGraas", "VmGraas", "DmStal", "VmStal", "Compost", "FracDun", "FracDik", "RenuWat", "MinConc", "Digest", "Overig"};
        // Begins at the third kind: DmGraas and VmGraas have no check box and no flag that could
        // switch them off, which is also why soortAan starts with two empty entries.
        for (int k = 2; k < 11; ++k) rij(std::string("jn") + soorten[k], std::string("Chk") + soorten[k], vink, L::chk, VumQf);
        // By kind: whether its stocks load, and whether the kind is read at all.
        static const V soortAan[] = {
            nullptr, nullptr,
            [](const THoofdvenster&, const TSchermInvoer& r) { return r.jnDmStal; },
            [](const THoofdvenster&, const TSchermInvoer& r) { return r.jnVmStal; },
            [](const THoofdvenster&, const TSchermInvoer& r) { return r.jnCompost; },
            [](const THoofdvenster&, const TSchermInvoer& r) { return r.jnFracDun; },
            [](const THoofdvenster&, const TSchermInvoer& r) { return r.jnFracDik; },
            [](const THoofdvenster&, const TSchermInvoer& r) { return r.jnRenuWat; },
            [](const THoofdvenster&, const TSchermInvoer& r) { return r.jnMinConc; },
            [](const THoofdvenster&, const TSchermInvoer& r) { return r.jnDigest; },
            [](const THoofdvenster&, const TSchermInvoer& r) { return r.jnOverig; }};
        // Must keep the order of soorten and soortAan, for the loops below use one index for all
        // three. Loading adds the test of the program to the kind's flag; the first two kinds have
        // the program as their only condition.
        static const V soortLaden[] = {
            VumQf, VumQf,
            [](const THoofdvenster& v, const TSchermInvoer& r) { return VumQf(v, r) && r.jnDmStal; },
            [](const THoofdvenster& v, const TSchermInvoer& r) { return VumQf(v, r) && r.jnVmStal; },
            [](const THoofdvenster& v, const TSchermInvoer& r) { return VumQf(v, r) && r.jnCompost; },
            [](const THoofdvenster& v, const TSchermInvoer& r) { return VumQf(v, r) && r.jnFracDun; },
            [](const THoofdvenster& v, const TSchermInvoer& r) { return VumQf(v, r) && r.jnFracDik; },
            [](const THoofdvenster& v, const TSchermInvoer& r) { return VumQf(v, r) && r.jnRenuWat; },
            [](const THoofdvenster& v, const TSchermInvoer& r) { return VumQf(v, r) && r.jnMinConc; },
            [](const THoofdvenster& v, const TSchermInvoer& r) { return VumQf(v, r) && r.jnDigest; },
            [](const THoofdvenster& v, const TSchermInvoer& r) { return VumQf(v, r) && r.jnOverig; }};
        // The index counts from 0 here, while VulNormGehaltenVoorraad numbers the kinds from 1:
        // Digest is 9 in this loop and 10 there. The stocks of a kind the plan does not have are
        // skipped, so the norm contents written when the window was cleared remain in its
        // controls.
        for (int k = 0; k < 11; ++k) {
            const std::string s = soorten[k], spe = "Spe" + s;
            // Only these two kinds have a TAN share. It loads only when above 0, so a plan that
            // holds 0 leaves the norm value that VulNormGehaltenVoorraad has set.
            if (s == "Digest" || s == "Overig")
                rij(s + "PcTAN", spe + "TAN", spin0, L::spin,
                    k == 9 ? V([](const THoofdvenster& v, const TSchermInvoer& r) { return VumQf(v, r) && r.jnDigest && Boven0(r.DigestPcTAN); })
                           : V([](const THoofdvenster& v, const TSchermInvoer& r) { return VumQf(v, r) && r.jnOverig && Boven0(r.OverigPcTAN); }),
                    soortAan[k]);
            rij(s + "Vrd_Begin.ton", spe + "VrdBegin0", spin0, L::spin, soortLaden[k], soortAan[k]);
            rij(s + "Vrd_Eind.ton", spe + "VrdEind0", spin0, L::spin, soortLaden[k], soortAan[k]);
            // The contents go to the same controls that VulNormGehaltenVoorraad fills, 1 for N and
            // 2 for P2O5. For a kind the plan has, its own contents replace the norm here, a
            // stored 0 included, as these rows have no test on the value.
            rij(s + "Vrd_Begin.ghN", spe + "VrdBegin1", spin2, L::spin, soortLaden[k], soortAan[k]);
            rij(s + "Vrd_Begin.ghP2O5", spe + "VrdBegin2", spin2, L::spin, soortLaden[k], soortAan[k]);
            rij(s + "Vrd_Eind.ghN", spe + "VrdEind1", spin2, L::spin, soortLaden[k], soortAan[k]);
            rij(s + "Vrd_Eind.ghP2O5", spe + "VrdEind2", spin2, L::spin, soortLaden[k], soortAan[k]);
        }
        // The flows follow in a loop of their own, so that the stocks of the eleven kinds are all
        // handled before the first supply or removal. Their loading asks for the program only, not
        // for the kind's flag; reading does ask for the flag.
        for (int k = 0; k < 11; ++k) {
            const std::string s = soorten[k], spe = "Spe" + s;
            const char* q[] = {"Ton", "kgN", "kgP2O5"};
            for (int i = 0; i < 3; ++i) rij(s + "Aan." + q[i], spe + "Aan" + std::to_string(i), spin0, L::spin, VumQf, soortAan[k]);
            for (int i = 0; i < 3; ++i) rij(s + "Afv." + q[i], spe + "Afv" + std::to_string(i), spin0, L::spin, VumQf, soortAan[k]);
        }
        // The grassland lists have six methods and the arable ones five. The bounds must match the
        // record's arrays: ZoekSchermVeld refuses a path whose index lies outside them.
        for (int i = 1; i <= 6; ++i) rij("PcMethodeDmGras[" + std::to_string(i) + "]", "SpeMethDmGras" + std::to_string(i), spin0, L::spin, VumQf);
        for (int i = 1; i <= 5; ++i) rij("PcMethodeDmBouw[" + std::to_string(i) + "]", "SpeMethDmBouw" + std::to_string(i), spin0, L::spin, VumQf);
        for (int i = 1; i <= 6; ++i) rij("PcMethodeMcGras[" + std::to_string(i) + "]", "SpeMethMcGras" + std::to_string(i), spin0, L::spin, VumQf);
        for (int i = 1; i <= 5; ++i) rij("PcMethodeMcBouw[" + std::to_string(i) + "]", "SpeMethMcBouw" + std::to_string(i), spin0, L::spin, VumQf);
        rij("VizuraVrdBegin", "SpeVizuraBegin", spin0, L::spin, VumQf);
        rij("VizuraAanvoer", "SpeVizuraAanv", spin0, L::spin, VumQf);
        rij("VizuraVrdEind", "SpeVizuraEind", spin0, L::spin, VumQf);

        // --- sheet 10: application methods of fertiliser (its batches and table are grids)
        // The urea methods hide without urea fertiliser but keep what the plan gave them, so that
        // the plan's shares are written back as it holds them.
        rij("PcMethodeUreKor[1]", "SpeMethKmKor1", spin0, L::spinAlle, VumQf);
        rij("PcMethodeUreKor[2]", "SpeMethKmKor2", spin0, L::spinAlle, VumQf);
        for (int i = 1; i <= 3; ++i) rij("PcMethodeUreVlb[" + std::to_string(i) + "]", "SpeMethKmVlb" + std::to_string(i), spin0, L::spinAlle, VumQf);

        // --- milking parlours: the full form of sheet 11
        static const V lang[] = {
            [](const THoofdvenster& v, const TSchermInvoer& r) { return Blad11(v, r) && r.TypeBedrijfNr == 1 && r.Melkstallen[1].jnAanwezig; },
            [](const THoofdvenster& v, const TSchermInvoer& r) { return Blad11(v, r) && r.TypeBedrijfNr == 1 && r.Melkstallen[2].jnAanwezig; }};
        // Differs from lang only in leaving out the farm type. The energy source, heat recovery
        // and precooler of a parlour that is present thus load for other farm types as well, while
        // the rest of the full form is kept for type 1.
        static const V energie[] = {
            [](const THoofdvenster& v, const TSchermInvoer& r) { return Blad11(v, r) && r.Melkstallen[1].jnAanwezig; },
            [](const THoofdvenster& v, const TSchermInvoer& r) { return Blad11(v, r) && r.Melkstallen[2].jnAanwezig; }};
        // A parlour the plan does not have is cleared by the loading (below), so the first one's
        // box follows the plan as the second's does.
        rij("Melkstallen[1].jnAanwezig", "ChkStal1", vink, L::chk);
        for (int p = 1; p <= 2; ++p) {
            const std::string m = "Melkstallen[" + std::to_string(p) + "].", n = std::to_string(p);
            // The second box shares its control with the short form's row. Their loading
            // conditions exclude each other through the program and the option, and this row is
            // the one that reads it.
            if (p == 2) rij(m + "jnAanwezig", "ChkStal2", vink, L::chk, lang[1]);
            // No reading condition on this and the following rows: a parlour is read whether or
            // not it is present and whichever form loaded it. This is what lets the short form do
            // with rows that only load.
            rij(m + "PcAandeel", "SpePcMelkstal" + n, spin0, L::spin, lang[p - 1]);
            rij(m + "MelkSysteemNr", "CbxMelksysteem" + n, keuze, L::idx1, lang[p - 1]);
            rij(m + "nMelkstellen", "SpenMelkstellen" + n, spin0, L::num, lang[p - 1]);
            rij(m + "nMelkmalenNr", "CbxMelkMalen" + n, keuze, L::idx1, lang[p - 1], nullptr, false);
            // Hidden for a tie-stall, which asks no pipeline question: the plan's answer is held all the same.
            t.push_back(TBinding{m + "RuimeLeiding", "RbtLeidingRuimJa" + n, TZet::radio, L::chk, lang[p - 1], nullptr, false,
                                 "RbtLeidingRuimNee" + n, nullptr, true});
            rij(m + "nAmsSystemen", "SpenAmsSystemen" + n, spin0, L::num, lang[p - 1], nullptr, false);
            rij(m + "ReinSysteemNr", "CbxReiniging" + n, keuze, L::idx1, lang[p - 1], nullptr, false);
            rij(m + "ReinAfvoerNr", "CbxReinAfvoer" + n, keuze, L::idx1, lang[p - 1], nullptr, false);
        }
        // Storage and its methane oxidation for every farm type: a young-stock farm's sheet shows them too.
        rij("CapMestopslag", "SpeCapMestopslag", spin0, L::spin, Blad11);
        rij("MethOxi_Aanwezig", "ChkOxidatie", vink, L::chk, Blad11);
        // Again a pair: oxi for loading includes the sheet's own condition, oxiLees for reading
        // looks only at the flag. The kind and the storage share stay out of the record while the
        // box is off.
        V oxi = [](const THoofdvenster& v, const TSchermInvoer& r) { return Blad11(v, r) && r.MethOxi_Aanwezig; };
        V oxiLees = [](const THoofdvenster&, const TSchermInvoer& r) { return r.MethOxi_Aanwezig; };
        rij("MethOxi_SoortNr", "CbxOxidatieSoort", keuze, L::idx1, oxi, oxiLees);
        rij("MethOxi_Opslag", "SpeOxidatieMopex", spin0, L::spin, oxi, oxiLees);
        // Four kinds of bedding by three groups of animals. The control's name holds the letter of
        // the kind and the number of the group, so StrooiBest_Zaag.OvGraas goes with SpeStrooiZ2.
        for (auto [rec, l] : {std::pair{"StrooiBest_Stro", "S"}, {"StrooiBest_Zaag", "Z"}, {"StrooiBest_Kalk", "K"}, {"StrooiBest_Over", "O"}}) {
            rij(std::string(rec) + ".Melkvee", std::string("SpeStrooi") + l + "1", spin0, L::spin, Blad11, nullptr, false);
            rij(std::string(rec) + ".OvGraas", std::string("SpeStrooi") + l + "2", spin0, L::spin, Blad11, nullptr, false);
            rij(std::string(rec) + ".Intensief", std::string("SpeStrooi") + l + "3", spin0, L::spin, Blad11);
        }
        for (int p = 1; p <= 2; ++p) {
            const std::string m = "Melkstallen[" + std::to_string(p) + "].", n = std::to_string(p);
            // A plan without an energy source, stored as 0, loads as choice 1; a stored 3 stays 3.
            // The parlour's number is written out in both functions because a plain function
            // cannot carry p along. The plus sign turns both lambdas into function pointers,
            // without which the two sides of the choice would have different types.
            t.push_back(TBinding{m + "EnergieBronNr", "CbxEnergieBron" + n, keuze, L::idx1, energie[p - 1], nullptr, true, "",
                                 p == 1 ? +[](const TSchermInvoer& r) { return static_cast<float>(std::max(1, r.Melkstallen[1].EnergieBronNr)); }
                                        : +[](const TSchermInvoer& r) { return static_cast<float>(std::max(1, r.Melkstallen[2].EnergieBronNr)); }});
            radio(m + "WarmeTerug", "RbtWarmteTerugJa" + n, "RbtWarmteTerugNee" + n, energie[p - 1], nullptr, false);
            radio(m + "VoorKoeler", "RbtVoorkoelenJa" + n, "RbtVoorkoelenNee" + n, energie[p - 1], nullptr, false);
        }
        // The own production's figures stand in the panel its "ja" opens: loaded and read only
        // while it is open, so that a farm without production keeps their start state.
        V eleAan = [](const THoofdvenster&, const TSchermInvoer& r) { return r.EneProdEleAanw; };
        V gasAan = [](const THoofdvenster&, const TSchermInvoer& r) { return r.EneProdGasAanw; };
        // The loading forms add Blad11 to the flag, the reading forms above do not. The yes/no row
        // of each production precedes its figures, so that the panel is chosen before anything is
        // put in it.
        V eleLaden = [](const THoofdvenster& v, const TSchermInvoer& r) { return Blad11(v, r) && r.EneProdEleAanw; };
        V gasLaden = [](const THoofdvenster& v, const TSchermInvoer& r) { return Blad11(v, r) && r.EneProdGasAanw; };
        radio("EneProdEleAanw", "RbtEleProdJa", "RbtEleProdNee", Blad11);
        rij("EneProdEleBedr", "SpeEneEleProd", spin0, L::spin, eleLaden, eleAan);
        rij("EneProdEleTerug", "SpeEneEleTerug", spin0, L::spin, eleLaden, eleAan);
        for (int i = 1; i <= 4; ++i) rij("EneProdEleHerk[" + std::to_string(i) + "]", "SpeEleHerkomst" + std::to_string(i), spin0, L::spin, eleLaden, eleAan);
        radio("EneProdGasAanw", "RbtGasProdJa", "RbtGasProdNee", Blad11);
        rij("EneProdGasBedr", "SpeEneGasProd", spin0, L::spin, gasLaden, gasAan);
        rij("EneProdGasTerug", "SpeEneGasTerug", spin0, L::spin, gasLaden, gasAan);
        // The order of these five is shared by aanwezig, regis and beide, which are indexed by the
        // same number. Further on index 4 is used directly for Dies, so a carrier put in before it
        // would shift those rows to the wrong one.
        const char* dragers[] = {"Elek", "Gas", "Prop", "Olie", "Dies"};
        // A carrier box the parlour heating or the own production has ticked and closed keeps
        // that tick: the plan's own flag is set only into a box the user could change.
        static const V aanwezig[] = {
            [](const THoofdvenster& v, const TSchermInvoer& r) { return Blad11(v, r) && Ingeschakeld(v, "ChkEneElek"); },
            [](const THoofdvenster& v, const TSchermInvoer& r) { return Blad11(v, r) && Ingeschakeld(v, "ChkEneGas"); },
            [](const THoofdvenster& v, const TSchermInvoer& r) { return Blad11(v, r) && Ingeschakeld(v, "ChkEneProp"); },
            [](const THoofdvenster& v, const TSchermInvoer& r) { return Blad11(v, r) && Ingeschakeld(v, "ChkEneOlie"); },
            [](const THoofdvenster& v, const TSchermInvoer& r) { return Blad11(v, r) && Ingeschakeld(v, "ChkEneDies"); }};
        for (int i = 0; i < 5; ++i)
            rij(std::string("jnEneAanw_") + dragers[i], std::string("ChkEne") + dragers[i], vink, L::chk, aanwezig[i]);
        // The yes button is here the one ending in Spec and the no button the one ending in Norm:
        // the flag is true when the farm's own registered use is given.
        for (const char* d : dragers) radio(std::string("jnEneRegis_") + d, std::string("RbtEne") + d + "Spec", std::string("RbtEne") + d + "Norm", Blad11);
        // Loading looks only at whether the use is registered, not at the carrier's presence. With
        // registration on and presence off the figures still go into the window, but beide then
        // keeps them from being read back.
        static const V regis[] = {
            [](const THoofdvenster& v, const TSchermInvoer& r) { return Blad11(v, r) && r.jnEneRegis_Elek; },
            [](const THoofdvenster& v, const TSchermInvoer& r) { return Blad11(v, r) && r.jnEneRegis_Gas; },
            [](const THoofdvenster& v, const TSchermInvoer& r) { return Blad11(v, r) && r.jnEneRegis_Prop; },
            [](const THoofdvenster& v, const TSchermInvoer& r) { return Blad11(v, r) && r.jnEneRegis_Olie; },
            [](const THoofdvenster& v, const TSchermInvoer& r) { return Blad11(v, r) && r.jnEneRegis_Dies; }};
        // Reading needs both flags of the carrier, and both have their rows before the figures. It
        // does not test the sheet or the program.
        static const V beide[] = {
            [](const THoofdvenster&, const TSchermInvoer& r) { return r.jnEneAanw_Elek && r.jnEneRegis_Elek; },
            [](const THoofdvenster&, const TSchermInvoer& r) { return r.jnEneAanw_Gas && r.jnEneRegis_Gas; },
            [](const THoofdvenster&, const TSchermInvoer& r) { return r.jnEneAanw_Prop && r.jnEneRegis_Prop; },
            [](const THoofdvenster&, const TSchermInvoer& r) { return r.jnEneAanw_Olie && r.jnEneRegis_Olie; },
            [](const THoofdvenster&, const TSchermInvoer& r) { return r.jnEneAanw_Dies && r.jnEneRegis_Dies; }};
        for (int i = 0; i < 5; ++i) {
            const std::string d = dragers[i], e = "EneVerbruikRegis." + d + ".";
            rij(e + "Totaal", "SpeEne" + d + "T", spin0, L::num, regis[i], beide[i]);
            rij(e + "Overig", "SpeEne" + d + "O", spin0, L::num, regis[i], beide[i]);
            // The farm's share has no setter and is only read, while the total and the remainder
            // load from the plan.
            rij(e + "Bedrijf", "EdtEne" + d + "B", geen, L::num, nullptr, beide[i]);
        }
        // Has no field: whenever the diesel use is registered the button is switched on, whatever
        // else the plan holds, ahead of the LwLtr figures below. Those follow the conditions of
        // Dies, index 4, as they have no flags of their own.
        t.push_back(TBinding{"", "RbtLoonwerkLx", radioAan, L::geen, regis[4], nullptr, true, "", [](const TSchermInvoer&) { return 1.0f; }});
        rij("EneVerbruikRegis.LwLtr.Totaal", "SpeEneLwLtrT", spin0, L::num, regis[4], beide[4]);
        rij("EneVerbruikRegis.LwLtr.Overig", "SpeEneLwLtrO", spin0, L::num, regis[4], beide[4]);
        rij("EneVerbruikRegis.LwLtr.Bedrijf", "EdtEneLwLtrB", geen, L::num, nullptr, beide[4]);
        rij("EneGroen_PcElek", "SpeEneElecGroen", spin0, L::spin, Blad11);
        rij("EneGroen_PcGas", "SpeEneGasBio", spin0, L::spin, Blad11);
        rij("EneGroen_PcDies", "SpeEneDiesHVO", spin0, L::spin, Blad11);

        // --- sheet 12: parameters by edition, peat hydrology, measures
        V grasOpg = [](const THoofdvenster& v, const TSchermInvoer& r) { return IsVumInternVeen(v, r) && r.Param_Gras.jnOpg; };
        // The loading condition: program, release and the plan's choice to give its own values.
        // grasOpg above is the same without the program and serves for reading.
        V grasLaad = [](const THoofdvenster& v, const TSchermInvoer& r) { return VumInternVeen(v, r) && r.Param_Gras.jnOpg; };
        radio("Param_Gras.jnOpg", "RbtParamGrasJa", "RbtParamGrasNee", VumInternVeen, IsVumInternVeen);
        rij("Param_Gras.VEMgat", "ChkParamGrasVEMgat", vink, L::chk, grasLaad, grasOpg, false);
        rij("Param_Gras.OpnMk", "SpeParamGrasOpn", spin0, L::spin, grasLaad, grasOpg, false);
        rij("Param_Gras.GehVEM", "SpeParamGrasVem", spin0, L::spin, grasLaad, grasOpg, false);
        rij("Param_Gras.GehRE", "SpeParamGrasRe", spin0, L::spin, grasLaad, grasOpg, false);
        rij("Param_Gras.GehP", "SpeParamGrasP", spin2, L::spin, grasLaad, grasOpg, false);
        rij("Param_Gras.GehCH4", "SpeParamGrasCH4", spin2, L::spin, grasLaad, grasOpg, false);
        // One parameter of the internal release: the yes/no field with its two buttons, and the
        // single value that counts only when the answer is yes. The two conditions at the end
        // belong to that value; the yes/no row itself takes the general ones in the loop.
        struct TParam {
            const char* schakel;
            const char* ja;
            const char* nee;
            const char* veld;
            const char* control;
            TZet zet;
            V laden, lezen;
        };
        // Each entry names its own switch twice, once as the path in the first column and once
        // inside its two conditions. The three must be changed together, because the compiler
        // cannot see that the path and the conditions belong to one another.
        const TParam params[] = {
            {"Param_OpnVg.jnOpg", "RbtOpnVgJa", "RbtOpnVgNee", "Param_OpnVg.PcHuis", "SpeHuiskavel", spin0,
             [](const THoofdvenster& v, const TSchermInvoer& r) { return VumIntern(v, r) && r.Param_OpnVg.jnOpg; },
             [](const THoofdvenster& v, const TSchermInvoer& r) { return IsVumInternRel(v, r) && r.Param_OpnVg.jnOpg; }},
            {"Param_Gewicht.jnOpg", "RbtGewichtJa", "RbtGewichtNee", "Param_Gewicht.Factor", "SpeGewFactor", spin3,
             [](const THoofdvenster& v, const TSchermInvoer& r) { return VumIntern(v, r) && r.Param_Gewicht.jnOpg; },
             [](const THoofdvenster& v, const TSchermInvoer& r) { return IsVumInternRel(v, r) && r.Param_Gewicht.jnOpg; }},
            {"Param_VemBeh.jnOpg", "RbtVemBehJa", "RbtVemBehNee", "Param_VemBeh.Factor", "SpeVemFactor", spin2,
             [](const THoofdvenster& v, const TSchermInvoer& r) { return VumIntern(v, r) && r.Param_VemBeh.jnOpg; },
             [](const THoofdvenster& v, const TSchermInvoer& r) { return IsVumInternRel(v, r) && r.Param_VemBeh.jnOpg; }},
            {"Param_Pens.jnSelectie", "RbtPensJa", "RbtPensNee", "Param_Pens.Correctie", "SpeCorrectieCH4", spin2,
             [](const THoofdvenster& v, const TSchermInvoer& r) { return VumIntern(v, r) && r.Param_Pens.jnSelectie; },
             [](const THoofdvenster& v, const TSchermInvoer& r) { return IsVumInternRel(v, r) && r.Param_Pens.jnSelectie; }},
            {"Param_MethOxi.jnOxidatie", "RbtOxidatieJa", "RbtOxidatieNee", "Param_MethOxi.PcOxidatie", "SpeOxidatieCH4", spin0,
             [](const THoofdvenster& v, const TSchermInvoer& r) { return VumIntern(v, r) && r.Param_MethOxi.jnOxidatie; },
             [](const THoofdvenster& v, const TSchermInvoer& r) { return IsVumInternRel(v, r) && r.Param_MethOxi.jnOxidatie; }}};
        // For each parameter the switch goes into the table first and the value after it. The
        // value's conditions look at the switch in the record, so this order has it filled in
        // before the value is read.
        for (const TParam& p : params) {
            radio(p.schakel, p.ja, p.nee, VumIntern, IsVumInternRel);
            rij(p.veld, p.control, p.zet, L::spin, p.laden, p.lezen, false);
            // This one parameter has a second field, which follows the same conditions. The
            // comparison goes through string_view because comparing the two char pointers would
            // compare addresses and not the text.
            if (std::string_view(p.control) == "SpeVemFactor")
                rij("Param_VemBeh.VEMgat", "ChkRekenVEMgat", vink, L::chk, p.laden, p.lezen, false);
        }
        // The peat parameter is open to two releases, the internal one and vum_veenweid, whereas
        // the parameters in the loop above belong to the internal one only.
        radio("Param_Veen.jnOpg", "RbtMinerJa", "RbtMinerNee", VumInternVeen, IsVumInternVeen);
        rij("Param_Veen.Nveenmin", "SpeMinerVeen", spin0, L::spin,
            [](const THoofdvenster& v, const TSchermInvoer& r) { return VumInternVeen(v, r) && r.Param_Veen.jnOpg; },
            [](const THoofdvenster& v, const TSchermInvoer& r) { return IsVumInternVeen(v, r) && r.Param_Veen.jnOpg; }, false);
        // The same word ends the field's path and the control's name, so co2 gives
        // Organ_Hydro.Kust.co2 and EdtOrganK_co2. Loading is for prog_vum, but there is no reading
        // condition: prog_qf reads through these rows too.
        for (const char* n : {"grond_dom", "grond_dek", "profiel_dom", "profiel_dek", "arche_dom", "arche_dek", "slootafs",
                              "maaiveld", "zompeil", "winpeil", "maatreg", "drainondw", "draindruk", "co2"})
            rij(std::string("Organ_Hydro.Kust.") + n, std::string("EdtOrganK_") + n, tekstZ, L::tekst, Vum, nullptr, false);
        for (const char* n : {"grond_dom", "grond_dek", "ontwat_dom", "ontwat_dek", "co2"})
            rij(std::string("Organ_Hydro.Hoog.") + n, std::string("EdtOrganH_") + n, tekstZ, L::tekst, Vum, nullptr, false);
        // The navigator's sheets show no hydrology but read it back: the plan's texts are held as
        // written, not the postcode's.
        V qf = [](const THoofdvenster& v, const TSchermInvoer&) { return v.Programma() == prog_qf; };
        // The same fields and controls as in the prog_vum rows, now with the setter tekst instead
        // of tekstZ. A program is one or the other, so only one of the two rows loads; this one
        // does not read, as the earlier row already does.
        for (const char* n : {"grond_dom", "grond_dek", "profiel_dom", "profiel_dek", "arche_dom", "arche_dek", "slootafs",
                              "maaiveld", "zompeil", "winpeil", "maatreg", "drainondw", "draindruk", "co2"})
            rij(std::string("Organ_Hydro.Kust.") + n, std::string("EdtOrganK_") + n, tekst, L::geen, qf, nullptr, false);
        for (const char* n : {"grond_dom", "grond_dek", "ontwat_dom", "ontwat_dek", "co2"})
            rij(std::string("Organ_Hydro.Hoog.") + n, std::string("EdtOrganH_") + n, tekst, L::geen, qf, nullptr, false);
        // The measures load wherever their groups show (a dairy farm in the internal and both
        // Marvic editions): a plan saved with measures there reopens with them.
        for (int i = 1; i <= 8; ++i) {
            // A local function pointer, so that one measure can be given a stricter condition
            // without a second loop.
            V laden = Maatregelen;
            // The sixth measure also needs at least one of the three streams to be separated. A
            // plan that has it ticked but separates nothing opens without that tick.
            if (i == 6)
                laden = [](const THoofdvenster& v, const TSchermInvoer& r) {
                    return Maatregelen(v, r) && (r.ScheidenDmGraas.jnScheiden || r.ScheidenDmStal.jnScheiden || r.ScheidenDigest.jnScheiden);
                };
            // The last argument is false for the second measure alone; the other seven keep the
            // event that rows have by default.
            rij("MaatregelStal[" + std::to_string(i) + "]", "ChkMaatStal" + std::to_string(i), vink, L::chk, laden, nullptr, i != 2);
        }
        rij("Stal_MndSpoel", "SpeMndSpoel", spin0, L::spin, Maatregelen);
        rij("Stal_MndVerdun", "SpeMndVerdun", spin0, L::spin, Maatregelen);
        for (int i = 1; i <= 5; ++i) rij("MaatregelToed[" + std::to_string(i) + "]", "ChkMaatToed" + std::to_string(i), vink, L::chk, Maatregelen);

        // --- sheet 13: the navigator's targets (its monitoring rows are grids)
        const char* doelen[] = {"Mestafzet_Kg1", "Mestafzet_Kg2", "Ammoniak_Ha", "Ammoniak_GVE", "CO2_Bedr_Tot", "CO2_Bedr_CH4", "CO2_Melk_Tot", "CO2_Melk_CH4"};
        // The two ammonia targets, numbers 2 and 3 in the list, use a different setter from the
        // rest. Control numbers count from 1, so Ammoniak_Ha goes with SpeDoelNavig3.
        for (int i = 0; i < 8; ++i)
            rij(std::string("NavigatorDoel.") + doelen[i], "SpeDoelNavig" + std::to_string(i + 1), i == 2 || i == 3 ? spin1 : spin0, L::spin,
                [](const THoofdvenster& v, const TSchermInvoer& r) { return Navigator(v, r) && r.Bestand_Versie >= 201902; }, Navigator, false);
        return t;
    }();
    // Returns the static itself and no copy, so later calls cost nothing beyond the check that it
    // has been built.
    return tabel;
}

// Translates a path from the table into a position within TSchermInvoer and the kind of field
// found there, by walking down the field tables and adding up offsets. For
// Melkstallen[2].PcAandeel with a lower bound of 1 that is the offset of Melkstallen, plus one
// element's size, plus the offset of PcAandeel within the element. A path that does not fit the
// record throws EFout, so a typing error in a row does not pass unnoticed once it is looked up
// here.
TSchermVeldPlek ZoekSchermVeld(const std::string& pad) {
    const TVeldTabel* tabel = &VeldTabel<TSchermInvoer>();
    std::size_t plek = 0, i = 0;
    // Only makes the error, with the full path in front of the reason; the throw stands at the
    // place of use, so the compiler sees that the code does not go on after it.
    auto fout = [&pad](const std::string& waarom) { return EFout("Veld " + pad + ": " + waarom); };
    for (;;) {
        // A name runs up to the next dot or bracket. Without one it runs to the end of the path,
        // and the npos that results then also marks that nothing follows.
        const std::size_t eind = pad.find_first_of(".[", i);
        const std::string naam = pad.substr(i, eind == std::string::npos ? std::string::npos : eind - i);
        const TVeldRij* rij = nullptr;
        for (const TVeldRij& r : tabel->Rijen)
            if (naam == r.Naam) rij = &r;
        // Also catches an empty name, as after a dot at the end of the path or between two dots,
        // provided the table has no nameless row.
        if (!rij) throw fout("onbekend lid " + naam);
        // The offset in a row counts from the start of the record it belongs to, so adding them
        // level by level gives the position from the start of the whole input.
        plek += rij->Plek;
        i = eind;
        // A loop and not a single test, so that an array of arrays works as well: after the first
        // index rij is the element, which must itself be an array to accept a second one.
        while (i != std::string::npos && pad[i] == '[') {
            const std::size_t sluit = pad.find(']', i);
            if (sluit == std::string::npos || rij->Soort != TVeldSoort::Reeks) throw fout("geen reeks");
            // atoi stops at the closing bracket by itself. Text without a number gives 0, which is
            // then judged by the bounds like a written 0.
            const int index = std::atoi(pad.c_str() + i + 1);
            if (index < rij->Laag || index > rij->Hoog) throw fout("index buiten de grenzen");
            // The bounds have been checked just before, so the difference is not negative and the
            // conversion to an unsigned type cannot turn it into a huge offset. An array whose
            // lower bound is 1 has its element 1 at distance 0.
            plek += static_cast<std::size_t>(index - rij->Laag) * rij->Element->Grootte;
            rij = rij->Element;
            // Goes on after the bracket, or marks the end if it was the last character. For
            // UbnNummer[3], 12 characters long, the bracket is at place 11 and 12 is not below 12,
            // so the path is finished.
            i = sluit + 1 < pad.size() ? sluit + 1 : std::string::npos;
        }
        // The path may end at a whole array or record too; the kind returned tells the caller
        // which it is.
        if (i == std::string::npos) return {plek, rij->Soort};
        // What follows a name or an index here must be a dot, and only a record has members to
        // step into. Loose text after a bracket therefore ends in the same error as a dot after a
        // plain number.
        if (pad[i] != '.' || rij->Soort != TVeldSoort::Record) throw fout("geen record");
        tabel = &rij->Sub();
        ++i;
    }
}

// Turns a text of day and month into the number of the day in the given year, counting from 1; 0
// means that the text is no date in that year. The year decides: 1-3 is day 61 in 2024 and day 60
// in 2023, and 29-2 gives 60 in 2024 but 0 in 2023.
int DagVanJaar(const std::string& tekst, int jaar) {
    int dag = 0, maand = 0;
    // Both numbers must be there, otherwise the result is 0. What comes after the second number is
    // ignored: 15-4-2020 is read as 15 April and placed in the year that was passed in, not in
    // 2020.
    if (std::sscanf(tekst.c_str(), "%d-%d", &dag, &maand) != 2) return 0;
    using namespace std::chrono;
    const year_month_day d{year{jaar}, month{static_cast<unsigned>(maand)}, day{static_cast<unsigned>(dag)}};
    // The range tests look at the numbers as read, not at d, because month and day hold only a
    // small value and a number far out of range might come out as a valid one. What passes is then
    // judged by ok() for the length of the month, which refuses 31-4. This must come before the
    // conversion to days below.
    if (maand < 1 || maand > 12 || dag < 1 || dag > 31 || !d.ok()) return 0;
    // The difference from 1 January is 0 for that day itself, hence the 1 added. It keeps 0 free
    // for a text that is no date.
    return static_cast<int>((sys_days{d} - sys_days{year{jaar} / January / 1}).count()) + 1;
}

}  // namespace tolvane

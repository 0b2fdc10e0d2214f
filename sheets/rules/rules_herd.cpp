// The herd and milk fields of sheet 1 and the layouts of its herd, housing and grazing blocks by
// farm type, option and edition. The design's pixel positions are the Qt view's business; here
// the blocks get what they show: rows, columns, captions, enabled states, limits and values.
#include <algorithm>
#include <cmath>
#include <string>

#include "model/numbers.h"
#include "sheets/rules/sheet_handlers.h"
#include "sheets/window/main_window.h"

namespace tolvane {

// --- Herd and milk -------------------------------------------------------------------------------

void TSheetRegels::CbxRasChange() { v_.ControleerSheet(1, false); }

// afzender is the name of the field that changed. Only a field ending in 1 is copied: SpeVet1 goes
// into SpeVet2, while a change of SpeVet2 itself matches nothing and stays as typed.
void TSheetRegels::SpeMelkChange(const std::string& afzender) {
    // The own-processing contents follow the delivered ones until the user overrides them.
    for (const char* inhoud : {"SpeVet", "SpeEiwit", "SpeFosfor", "SpeUreum"})
        if (afzender == std::string(inhoud) + "1") Tekst(std::string(inhoud) + "2", m_.Control(afzender).tekst);
    // Without milk in SpeMelk2 its four contents are locked, but nothing here clears their texts.
    const bool eigen = Getal("SpeMelk2") > 0;
    for (const char* n : {"SpeVet2", "SpeEiwit2", "SpeFosfor2", "SpeUreum2"}) Aan(n, eigen);
    UpdateMelkprod();
}

// For JV with the kring option the separate ages of pinken and kalveren become one average for
// arrival and one for departure. After that, whatever the farm type, the age fields are opened or
// locked and sheet 1 is checked.
void TSheetRegels::SpenAanAfvDierChange() {
    TControlModel::TBundel bundel(m_);
    if (v_.FTypeZUZ == "JV" && v_.FjnOptieKring) {
        const single pinkAan = static_cast<single>(Getal("SpenPinkAan")), kalfAan = static_cast<single>(Getal("SpenKalfAan"));
        // Mean age weighted by numbers: 10 pinken of age 14 and 30 kalveren of age 2 give (140 +
        // 60) / 40 = 5.0.
        single aan = static_cast<single>(VeiligDelen(Getal("SpeLftPinkAan") * pinkAan + Getal("SpeLftKalfAan") * kalfAan,
                                                     kalfAan + pinkAan));
        // The negated test is also true for NaN, which a plain aan > 20 would let through, so NaN
        // ends at 20 as well.
        if (!(aan <= 20)) aan = 20;
        if (aan < 0) aan = 0;
        Tekst("SpeLftJvAan", FormatFloat("0.0", aan));
        const single pinkLev = static_cast<single>(Getal("SpenPinkLev")), kalfLev = static_cast<single>(Getal("SpenKalfLev"));
        const single pinkDood = static_cast<single>(Getal("SpenPinkDood")), kalfDood = static_cast<single>(Getal("SpenKalfDood"));
        const double lftPink = Getal("SpeLftPinkAfv"), lftKalf = Getal("SpeLftKalfAfv");
        // Live and dead departures weigh alike at their group's age. With ages 20 and 6, 4 pinken
        // and 5 kalveren alive and 1 dead pink give (80 + 30 + 20 + 0) / 10 = 13.0.
        single afv = static_cast<single>(VeiligDelen(lftPink * pinkLev + lftKalf * kalfLev + lftPink * pinkDood + lftKalf * kalfDood,
                                                     pinkLev + kalfLev + pinkDood + kalfDood));
        // Bounds 4 and 28: 30 becomes 28 and 2 becomes 4. SetAanAfvoerLftJv gives the field the
        // same maximum for JV, so keep the two in step.
        if (!(afv <= 28)) afv = 28;
        if (afv < 4) afv = 4;
        Tekst("SpeLftJvAfv", FormatFloat("0.0", afv));
    }
    // An arrival age needs arrivals; a departure age needs living and dead departures to exceed 0
    // together, so a single dead animal is enough.
    for (const char* dier : {"Koe", "Pink", "Kalf"}) {
        const std::string d = dier;
        Aan("SpeLft" + d + "Aan", Getal("Spen" + d + "Aan") > 0);
        Aan("SpeLft" + d + "Afv", Getal("Spen" + d + "Lev") + Getal("Spen" + d + "Dood") > 0);
    }
    v_.SetColorSpeDisable();
    v_.ControleerSheet(1, false);
}

namespace {

// A group's average number goes whole into the first housing system.
void NaarEersteStal(TControlModel& m, int kolom, const std::string& tekst) {
    // Row 0 is the header, so clearing starts at row 1. A spread over several rows is lost when
    // the average changes: 60 and 40 in rows 1 and 2 become 110.0 and empty once the average is
    // 110.
    TControl& stallen = m.Control("GrdStallen");
    TControlModel::TBundel bundel(m);
    for (int r = 1; r < stallen.rijen; ++r) m.ZetCel(stallen, kolom, r, "");
    m.ZetCel(stallen, kolom, 1, FormatFloat("0.0", TekstNaarGetal(tekst)));
}

}  // namespace

// Cows are column 2 of the grid, which is filled before UpdateMelkprod runs. Unlike the two
// young-stock handlers, this one does not call the check of sheet 1 itself.
void TSheetRegels::SpenKoeChange() {
    NaarEersteStal(m_, 2, m_.Control("SpenKoe").tekst);
    UpdateMelkprod();
}

// Pinken are column 3. Age limits and forfaits are updated before the check, so that sheet 1 is
// checked after they follow the new number.
void TSheetRegels::SpenPinkChange() {
    NaarEersteStal(m_, 3, m_.Control("SpenPink").tekst);
    SetAanAfvoerLftJv();
    UpdateForfaits();
    v_.ControleerSheet(1, false);
}

void TSheetRegels::SpenKalfChange() {
    NaarEersteStal(m_, 4, m_.Control("SpenKalf").tekst);
    SetAanAfvoerLftJv();
    UpdateForfaits();
    v_.ControleerSheet(1, false);
}

// Only the departure maximum depends on the farm type: 28 for JV, 26 otherwise. The arrival age
// keeps its maximum and gets 0 as minimum. The hints are set after the limits.
void TSheetRegels::SetAanAfvoerLftJv() {
    TControl& aan = m_.Control("SpeLftJvAan");
    TControl& afv = m_.Control("SpeLftJvAfv");
    m_.ZetGrenzen(aan, 0, aan.max);
    m_.ZetGrenzen(afv, afv.min, v_.FTypeZUZ == "JV" ? 28 : 26);
    THoofdvenster::SetHintControl(m_, aan);
    THoofdvenster::SetHintControl(m_, afv);
}

// --- Layouts -------------------------------------------------------------------------------------

void TSheetRegels::SetLayoutVeestapel() {
    TControlModel::TBundel bundel(m_);
    const bool mk = v_.FTypeZUZ == "MK", kring = v_.FjnOptieKring;
    Zichtbaar("PnlKoe", mk);
    // The young calves' explanation goes with their row.
    for (const char* n : {"PnlNuka", "BtnToelNuka"}) Zichtbaar(n, mk && kring);
    for (const char* n : {"SttnAanvoer", "SttnAfvLev", "SttnAfvDood", "SttLftAanvoer", "SttLftAfvoer", "SpeLftPinkAan",
                          "SpeLftPinkAfv", "SpeLftKalfAan", "SpeLftKalfAfv"})
        Zichtbaar(n, kring);
    // Here the movement fields of cows and young calves follow kring alone. The next block sets
    // them again with the farm type added, so it must stay behind this loop: for JV with kring,
    // SpenKoeAan is switched on here and off there.
    for (const char* dier : {"Koe", "Pink", "Kalf", "Nuka"})
        for (const char* beweging : {"Aan", "Lev", "Dood"}) Zichtbaar(std::string("Spen") + dier + beweging, kring);
    // The cows' own movement rows go with their column, the young calves' with their panel: the
    // herd table shows them outside it.
    for (const char* n : {"SpenKoeAan", "SpenKoeLev", "SpenKoeDood", "SpeLftKoeAan", "SpeLftKoeAfv", "SpenNukaAan", "SpenNukaLev",
                          "SpenNukaDood"})
        Zichtbaar(n, kring && mk);
    Zichtbaar("SpenKoe", mk);
    // Milk per cow and the cows' excretion are a dairy farm's; a young-stock farm is not checked on them.
    for (const char* n : {"LblMelkKoe", "LblVetKoe", "LblEiwitKoe", "LblFosforKoe", "LblUreumKoe", "LblExcrMk1", "LblExcrMk2"})
        Zichtbaar(n, mk);
    // The combined ages show without MK, with or without kring, but SpenAanAfvDierChange computes
    // them only for JV with kring; in other cases it leaves them as entered.
    for (const char* n : {"SttLftJvAan", "SttLftJvAfv", "SpeLftJvAan", "SpeLftJvAfv"}) Zichtbaar(n, !mk);
    v_.SetColorSpeDisable();
    if (TControl* c = Z("SttPink1")) m_.ZetTekst(*c, "Pinken");
    if (TControl* c = Z("SttKalf1")) m_.ZetTekst(*c, "Kalveren");
    if (TControl* c = Z("SttRas")) m_.ZetTekst(*c, mk ? "Ras melkvee" : "Ras jongvee");
    // This also checks sheet 1, so the layout needs no check of its own.
    SpenAanAfvDierChange();
}

void TSheetRegels::SetLayoutStallen() {
    TControlModel::TBundel bundel(m_);
    const bool mk = v_.FTypeZUZ == "MK", kring = v_.FjnOptieKring;
    Zichtbaar("PnlStalMk", mk);
    Zichtbaar("PnlStalPrim", kring);
    for (const char* n : {"SpeDrijfMk", "EdtVastMk"}) Zichtbaar(n, mk);
    TControl& g = m_.Control("GrdStallen");
    // A young-stock farm has one housing system: a header and that one row, so that nothing is
    // read from rows it does not show. Rows made again take the first row's cell kinds.
    if (const int rijen = mk ? 9 : 2; g.rijen != rijen && g.rijen > 1) {
        // The old count marks where new rows begin. Going from 2 to 9 rows, rows 2 to 8 copy the
        // kinds of row 1; going from 9 to 2 the loop does nothing.
        const int voor = g.rijen;
        m_.ZetRooster(g, rijen, g.kolommen);
        for (int r = voor; r < rijen; ++r)
            for (int k = 0; k < g.kolommen; ++k) m_.ZetCelSoort(g, k, r, m_.Cel(g, k, 1).soort);
    }
    const int breedte = (mk ? 485 : 405) + (kring ? 93 : 0);
    const int kop = g.kopHoogte > 0 ? g.kopHoogte : 31, rij = g.rijHoogte > 0 ? g.rijHoogte : 18;
    // Width 0 hides column 2 without cows and column 5 without kring. The height is the header
    // plus the data rows, each with 1 extra: with the fallback sizes 31 + 8 * 19 = 183 for MK and
    // 31 + 19 = 50 otherwise.
    m_.ZetVorm(g, {23, 195, mk ? 80 : 0, 80, 80, kring ? 98 : 0}, kop, rij, breedte, kop + (mk ? 8 : 1) * (rij + 1));
    // Without MK the cow column is hidden, so its cells are emptied; cow numbers entered earlier
    // would otherwise remain there unseen.
    for (int r = 1; r < g.rijen && r <= 8; ++r) {
        m_.ZetCel(g, 0, r, std::to_string(r));
        if (!mk) m_.ZetCel(g, 2, r, "");
    }
    m_.RoepHandler("ChkScheidenDmGraas");
}

// The days entered decide which fields show and can be edited; then come the captions and last the
// shares of nature grassland. Those shares are written anew on each call, replacing what was
// typed.
void TSheetRegels::SetLayoutBeweiding() {
    TControlModel::TBundel bundel(m_);
    const bool mk = v_.FTypeZUZ == "MK";
    const bool jongveeIndeling = v_.Release() == zuz_jongvee || (v_.FTypeZUZ == "JV" && !v_.FjnOptieKring);
    const double N = Getal("LblOppNatuur"), P = Getal("LblOppGraspr"), G = N + P;
    const bool natuur = N > 0, productie = P > 0;
    // This array and the next two run in step: index i is the same grazing system in each.
    const char* koeDagen[] = {"SpeDgnWeidBMk", "SpeDgnWeidOMk", "SpeDgnZstvBMk", "SpeDgnZstvOMk", "SpeDgnCombiBMk", "SpeDgnCombiOMk"};
    const char* koeUren[] = {"SpeUurWeidBMk", "SpeUurWeidOMk", "", "", "SpeUurCombiBMk", "SpeUurCombiOMk"};
    const char* koeAandeel[] = {"SpeVgnWeidBMk", "SpeVgnWeidOMk", "SpeVgnZstvBMk", "SpeVgnZstvOMk", "SpeVgnCombiBMk", "SpeVgnCombiOMk"};
    bool koeienWeiden = false;
    for (const char* d : koeDagen) koeienWeiden = koeienWeiden || Getal(d) > 0;
    const bool pinkenWeiden = Getal("SpeDgnWeidBPi") > 0 || Getal("SpeDgnWeidOPi") > 0;
    const bool kalverenWeiden = Getal("SpeDgnWeidBKa") > 0 || Getal("SpeDgnWeidOKa") > 0;

    for (int i = 0; i < 6; ++i) {
        const bool dagen = Getal(koeDagen[i]) > 0;
        Zichtbaar(koeDagen[i], mk);
        if (*koeUren[i]) Zichtbaar(koeUren[i], mk && dagen), Aan(koeUren[i], dagen);
        Zichtbaar(koeAandeel[i], mk && dagen);
        // With one kind of grassland the share is fixed further down, so it can be edited only
        // when both exist.
        Aan(koeAandeel[i], natuur && productie && koeienWeiden && dagen);
    }
    // beperkt marks a row that shows only in the young-stock layout and whose hours can be edited;
    // weidt tells whether the group has days in either of its systems, not just in this row.
    struct TJongvee {
        const char *dagen, *uren, *aandeel;
        bool beperkt, weidt;
    };
    const TJongvee jongvee[] = {{"SpeDgnWeidOKa", "SpeUurWeidOKa", "SpeVgnWeidOKa", false, kalverenWeiden},
                                {"SpeDgnWeidOPi", "SpeUurWeidOPi", "SpeVgnWeidOPi", false, pinkenWeiden},
                                {"SpeDgnWeidBKa", "SpeUurWeidBKa", "SpeVgnWeidBKa", true, kalverenWeiden},
                                {"SpeDgnWeidBPi", "SpeUurWeidBPi", "SpeVgnWeidBPi", true, pinkenWeiden}};
    for (const TJongvee& j : jongvee) {
        const bool dagen = Getal(j.dagen) > 0;
        const bool rij = !j.beperkt || jongveeIndeling;
        if (j.beperkt) Zichtbaar(j.dagen, jongveeIndeling);
        Zichtbaar(j.uren, rij && dagen);
        Zichtbaar(j.aandeel, rij && dagen);
        Aan(j.uren, j.beperkt && dagen);
        Aan(j.aandeel, natuur && productie && j.weidt && dagen);
    }

    auto bijschrift = [&](int nr, const char* tekst) { Tekst("SttSysteem" + std::to_string(nr), tekst); };
    bijschrift(7, "Pinken: weiden onbeperkt");
    bijschrift(8, "Kalveren: weiden onbeperkt");
    if (jongveeIndeling) {
        const char* teksten[] = {"Jongvee > 1 jaar: beperkt", "Jongvee > 1 jaar: onbeperkt", "Jongvee < 1 jaar: beperkt",
                                 "Jongvee < 1 jaar: onbeperkt"};
        for (int i = 1; i <= 4; ++i) bijschrift(i, teksten[i - 1]), Zichtbaar("SttSysteem" + std::to_string(i), true);
        for (int i = 5; i <= 8; ++i) Zichtbaar("SttSysteem" + std::to_string(i), false);
    } else {
        const char* teksten[] = {"Koeien: weiden beperkt", "Koeien: weiden onbeperkt", "Koeien: zomerstalvoeren beperkt",
                                 "Koeien: zomerstalvoeren onbeperkt", "Koeien: combi weiden/zstv beperkt",
                                 "Koeien: combi weiden/zstv onbeperkt"};
        // JV gets here only with kring and a release other than zuz_jongvee; the cow captions are
        // then filled but hidden.
        for (int i = 1; i <= 6; ++i) bijschrift(i, teksten[i - 1]), Zichtbaar("SttSysteem" + std::to_string(i), v_.FTypeZUZ != "JV");
    }
    Zichtbaar("PnlVgnWeidOvg", natuur);
    // The other grazers' share counts only where there are other grazers, and can differ from the
    // land's only with both kinds of grassland.
    const TControl* ovGraas = Z("RbtGraasJa");
    Aan("SpeVgnWeidOvg", natuur && productie && ovGraas && ovGraas->vink == TVinkStand::aan);

    const double aandeel = VeiligDelen(N, G) * 100;
    auto zetAandeel = [&](const char* naam, double waarde) {
        if (TControl* c = Z(naam)) m_.ZetTekst(*c, SpinTekst(waarde, c->decimalen));
    };
    // Cows start at 0 and may go up to the land's own share: 10 nature of 40 in total gives a
    // maximum of 25. Without days the maximum is 0. Writing 0 first keeps an older, higher share
    // from standing above the new limit.
    for (const char* n : koeAandeel) {
        zetAandeel(n, 0);
        if (TControl* c = Z(n)) m_.ZetGrenzen(*c, c->min, koeienWeiden ? aandeel : 0);
    }
    for (const char* n : {"SpeVgnWeidBPi", "SpeVgnWeidOPi"}) zetAandeel(n, pinkenWeiden ? aandeel : 0);
    for (const char* n : {"SpeVgnWeidBKa", "SpeVgnWeidOKa"}) zetAandeel(n, kalverenWeiden ? aandeel : 0);
    zetAandeel("SpeVgnWeidOvg", aandeel);
    const char* alle[] = {"SpeVgnWeidBMk", "SpeVgnWeidOMk", "SpeVgnZstvBMk", "SpeVgnZstvOMk", "SpeVgnCombiBMk", "SpeVgnCombiOMk",
                          "SpeVgnWeidBPi", "SpeVgnWeidOPi", "SpeVgnWeidBKa", "SpeVgnWeidOKa", "SpeVgnWeidOvg"};
    // Must come after the shares above, which it overrides. Without nature grassland, so also
    // without grassland at all, each share is 0; with nature alone each is 100, including those of
    // the cows just set to 0.
    if (!natuur)
        for (const char* n : alle) Tekst(n, "0");
    else if (!productie)
        for (const char* n : alle) Tekst(n, "100");
    for (const char* n : koeAandeel)
        if (TControl* c = Z(n)) THoofdvenster::SetHintControl(m_, *c);
    v_.SetColorSpeDisable();
}

}  // namespace tolvane

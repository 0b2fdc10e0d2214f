// The soil-and-crop sheet and the other-harvest sheet: soil classes with the organic and mineral
// area of each land use, the panels of organic and mineral soil, permanent grassland, crop
// rotation, catch and follow crops, clover, the contents of removed feed and the standard or
// entered yields of follow crops.
#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "model/derived_fields.h"
#include "model/numbers.h"
#include "sheets/rules/sheet_handlers.h"
#include "sheets/window/inventory.h"
#include "sheets/window/main_window.h"

namespace tolvane {

namespace {

// The land uses: letter, word, area label; tag = position + 1.
struct TLand {
    // Used where controls are named by letter, as in EdtOppOrganN or SpeBodemN1.
    const char* letter;
    // Used where controls are named by word, as in EdtOrganNatuurReg.
    const char* woord;
    const char* label;
};
// The order is fixed: the rules below take index 0 as nature, 1 as grassland, 2 as maize and 3 as
// arable land, so moving a row would mix up their areas.
constexpr TLand bodemLanden[] = {{"N", "Natuur", "LblOppNatuur"}, {"G", "Graspr", "LblOppGraspr"}, {"M", "Mais", "LblOppMais"}, {"A", "Akker", "LblOppAkker"}};

// The five columns of the mineral-soil panel, as the controls spell them.
struct TKolom {
    const char* edt;   // EdtMiner<edt>Reg1
    const char* spin;  // SpeMinerReg<spin>OS
    // The fourth ending differs in case: SpeMinerRegNatLut against SpeMinerRegBConLUT.
    const char* lut;
};
// The order must match the flags in SetZichtbaarBodem and the areas in SetZichtbaarMinerMonsters,
// which are paired with these columns by position.
constexpr TKolom kolommen[] = {{"Nat", "Nat", "Lut"}, {"GCon", "Gcon", "LUT"}, {"GWis", "GWis", "LUT"}, {"BCon", "BCon", "LUT"}, {"BWis", "BWis", "LUT"}};

// Follow-crop products: the radio word, the land categories it grows on and its standard yield
// (kg ds per ha), N and P (g/kg ds) and VEM.
struct TVolgProduct {
    const char* woord;
    char letter;
    // These words name the preceding crop in the control names. Grassland is "Gras" here, not the
    // "Graspr" of bodemLanden.
    const char* op[2];
    // In the order of the name endings _H, _N, _P and _V, with which RbtInvoerOogstClick pairs
    // them by index.
    double standaard[4];
};
constexpr TVolgProduct volgProducten[] = {{"Gras", 'G', {"Mais", "Akker"}, {2500, 25.6, 4.0, 880}},
                                          {"Mais", 'M', {"Gras", "Akker"}, {15000, 11.2, 2.0, 965}},
                                          {"Akker", 'A', {"Gras", "Mais"}, {5000, 25.6, 4.0, 880}}};

// VolgNaam("Mais", 'G') gives "Mais_VolgG", grass following maize. Callers put Spe or Lbl before
// it and the field's ending after it.
std::string VolgNaam(const char* land, char product) { return std::string(land) + "_Volg" + product; }

// A control that is not found counts as not chosen.
bool Gekozen(const TControlModel& m, std::string_view naam) {
    const TControl* c = m.Zoek(naam);
    return c && c->vink == TVinkStand::aan;
}

}  // namespace

// --- Feed removal, follow-crop harvests, clover --------------------------------------------------

void TSheetRegels::AfvoerHoevChange() {
    TControlModel::TBundel bundel(m_);
    const bool kring = v_.FjnOptieKring;
    struct TAfvoer {
        const char* rij;
        bool spin;
        int soort;  // 0 grassland and maize (P once entered), 1 other feed, 2 arable products (no VEM)
    };
    // The second value picks the prefix of the names: true for SpeAfvoer, false for EdtAfvoer. A
    // wrong value would address controls under another name.
    static constexpr TAfvoer rijen[] = {{"Gk1", false, 0},  {"Sm1", false, 0},  {"Gkn2", false, 0}, {"Gkn3", true, 0},
                                        {"Gkn4", true, 0},  {"Gkp2", false, 0}, {"Gkp3", true, 0},  {"Gkp4", true, 0},
                                        {"Sm2", false, 0},  {"Sm3", true, 0},   {"Sm4", true, 0},   {"Ov1", false, 1},
                                        {"Ov2", false, 1},  {"Ov3", false, 2},  {"Ov4", false, 2}};
    for (const TAfvoer& r : rijen) {
        const std::string stam = std::string(r.spin ? "SpeAfvoer" : "EdtAfvoer") + r.rij;
        // Without the nutrient cycle an amount of 12 in EdtAfvoerGk1Hoev shows only its P field;
        // with the cycle N and Vem join it. The Ov rows show no contents at all without the cycle.
        const bool ingevuld = Getal(stam + "Hoev") > 0, vol = ingevuld && kring;
        Zichtbaar(stam + "P", r.soort == 0 ? ingevuld : vol);
        Zichtbaar(stam + "N", vol);
        if (r.soort != 2) Zichtbaar(stam + "Vem", vol);
    }
    v_.ControleerSheet(7, false);
}

// The crop is one of the words in volgProducten; another word changes no yields. With kleuren
// false the caller recolours the fields itself, as SpeOppVangVoorNa does at its end.
void TSheetRegels::RbtInvoerOogstClick(const std::string& gewas, bool kleuren) {
    TControlModel::TBundel bundel(m_);
    for (const TVolgProduct& p : volgProducten) {
        if (gewas != p.woord) continue;
        const bool opgeven = Gekozen(m_, std::string("RbtInvoerOogst") + p.woord + "Opg");
        for (const char* land : p.op) {
            const std::string stam = "Spe" + VolgNaam(land, p.letter);
            // Going back to the standard overwrites whatever was entered, in hidden fields too.
            // For maize, both SpeGras_VolgM and SpeAkker_VolgM get 15000, 11.2, 2.0 and 965.
            if (!opgeven) {
                const char* delen[] = {"_H", "_N", "_P", "_V"};
                for (int i = 0; i < 4; ++i)
                    if (TControl* c = Z(stam + delen[i])) m_.ZetSpinWaarde(*c, p.standaard[i]);
            }
            // The area comes from the label that SpeOppVangVoorNa fills, so a combination that is
            // not grown stays hidden even when yields are entered by hand.
            const bool toon = opgeven && Getal("Lbl" + VolgNaam(land, p.letter) + "_Opp") > 0;
            for (const char* deel : {"_H", "_N", "_P", "_V"}) Zichtbaar(stam + deel, toon);
        }
    }
    if (kleuren) v_.SetColorSpeDisable();
}

void TSheetRegels::VolgHoevChange() {
    TControlModel::TBundel bundel(m_);
    for (const TVolgProduct& p : volgProducten) {
        const bool opgeven = Gekozen(m_, std::string("RbtInvoerOogst") + p.woord + "Opg");
        for (const char* land : p.op) {
            const std::string stam = "Spe" + VolgNaam(land, p.letter);
            const TControl* h = Z(stam + "_H");
            // The contents show only beside a visible yield above 0. The visibility of the _H
            // field is read here, so it must be set first; SpeOppVangVoorNa does that before it
            // calls this.
            const bool toon = opgeven && h && h->zichtbaar && TekstNaarGetal(h->tekst) > 0;
            for (const char* deel : {"_N", "_P", "_V"}) Zichtbaar(stam + deel, toon);
        }
    }
    v_.ControleerSheet(7, false);
}

void TSheetRegels::SpeOppKlaverChange() {
    const TControl* c = Z("SpeOppKlaver");
    // An empty text, as while a number is being retyped, leaves the percentage field as it is. An
    // entered 0 disables and hides it.
    if (c && !c->tekst.empty()) {
        const bool klaver = TekstNaarGetal(c->tekst) > 0;
        Aan("SpePcKlaver", klaver);
        Zichtbaar("SpePcKlaver", klaver);
    }
    v_.ControleerSheet(6, false);
    v_.SetColorSpeDisable();
}

// --- Soil classes, organic and mineral soil ----------------------------------------------------

void TSheetRegels::SpeBodemChange(const std::string& afzender) {
    const TControl* c = Z(afzender);
    // The sender is named SpeBodem, a land letter and a class number, ten characters in all. The
    // length test guards the reading of position 8, which is G in SpeBodemG1.
    if (!c || c->tekst.empty() || afzender.size() < 10) return;
    // The hook may be unset. It runs first because the steps after it read the soil shares.
    if (AandeelGroep) AandeelGroep(afzender);
    ZichtbaarBodemLand(std::string(1, afzender[8]));
    UpdateOppOrganMiner();
    v_.ControleerSheet(6, false);
}

// Takes the letter of one land use and sets only that one's fields; a letter not in the table
// changes nothing.
void TSheetRegels::ZichtbaarBodemLand(const std::string& l) {
    for (const TLand& land : bodemLanden) {
        if (l != land.letter) continue;
        const double opp = Getal(land.label), veen = Getal("SpeBodem" + l + "1");
        // The EdtFrMoer fraction applies to the part that is not class 1. At 100 percent nothing
        // is left for it, so the field goes.
        Zichtbaar("EdtFrMoer" + l, opp > 0 && veen < 100);
        for (const char* n : {"EdtOppOrgan", "EdtOppMiner"}) Zichtbaar(n + l, opp > 0);
        // This is provisional within SpeBodemChange: UpdateOppOrganMiner follows, and through
        // SetZichtbaarBodem these two fields stay only where the organic area is above 0.
        Zichtbaar("EdtOrgan" + l + "_Some", opp > 0);
        Zichtbaar("EdtOrgan" + l + "_Kuik", opp > 0);
    }
}

// A share of class 1 entered for a land use without area does not count.
bool TSheetRegels::HeeftVeen() {
    for (const TLand& land : bodemLanden)
        if (Getal(land.label) > 0 && Getal(std::string("SpeBodem") + land.letter + "1") > 0) return true;
    return false;
}

void TSheetRegels::UpdateOppOrganMiner() {
    TControlModel::TBundel bundel(m_);
    for (const TLand& land : bodemLanden) {
        const std::string l = land.letter;
        const single opp = static_cast<single>(Getal(land.label));
        // The class 1 share is a percentage and becomes a fraction here; the EdtFrMoer value is
        // used as a fraction already.
        const double veen = Getal("SpeBodem" + l + "1") / 100, moerig = Getal("EdtFrMoer" + l);
        // The second fraction works on what the first leaves. With 20 percent, 0.25 and 10 ha: 0.2
        // + 0.8 * 0.25 = 0.4, so 4.00 ha is organic and 6.00 ha mineral.
        const single organisch = static_cast<single>((veen + (1 - veen) * moerig) * opp);
        Tekst("EdtOppOrgan" + l, FormatFloat("0.00", organisch));
        Tekst("EdtOppMiner" + l, FormatFloat("0.00", opp - organisch));
    }
    // Must come after the loop, since it reads the organic and mineral areas back from the edits
    // just written.
    SetZichtbaarBodem();
    // The peat's own mineralisation counts only on peat.
    ParameterOptie("RbtMinerNee");
}

namespace {

// The mineral area of each column of the mineral-soil panel (Nat, GCon, GWis, BCon, BWis share
// the rotation area Wis), from the mineral fraction f of each land use.
struct TMineraal {
    // Per land use, in the order of bodemLanden: the mineral fraction, the mineral area and the
    // organic area in hectares.
    double f[4]{}, m[4]{}, organisch[4]{};
    // Continuous grassland, continuous arable cropping and the rotation area, added up over the
    // land uses.
    double gcon = 0, bcon = 0, wis = 0;
};

}  // namespace

void TSheetRegels::SetZichtbaarBodem() {
    TControlModel::TBundel bundel(m_);
    // Every area change asks this again: the names are put together and found once a process.
    // A name not in the inventory (-1) is looked up as ever, so that it fails as it did.
    static const auto opp = [] {
        // For each land use the indices of the organic edit, the mineral edit and the area label,
        // in that order; the readings below rely on it.
        std::array<std::array<int, 3>, 4> p{};
        for (std::size_t i = 0; i < 4; ++i)
            p[i] = {IndexInInventaris(std::string("EdtOppOrgan") + bodemLanden[i].letter),
                    IndexInInventaris(std::string("EdtOppMiner") + bodemLanden[i].letter), IndexInInventaris(bodemLanden[i].label)};
        return p;
    }();
    TMineraal x;
    for (int i = 0; i < 4; ++i) {
        const auto& p = opp[static_cast<std::size_t>(i)];
        x.organisch[i] = p[0] >= 0 ? TControlModel::Getal(m_.Op(p[0])) : Getal(std::string("EdtOppOrgan") + bodemLanden[i].letter);
        x.m[i] = p[1] >= 0 ? TControlModel::Getal(m_.Op(p[1])) : Getal(std::string("EdtOppMiner") + bodemLanden[i].letter);
        // The area of a land use can be 0, which is why the division goes through VeiligDelen.
        x.f[i] = VeiligDelen(x.m[i], p[2] >= 0 ? TControlModel::Getal(m_.Op(p[2])) : Getal(bodemLanden[i].label));
    }
    const double fG = x.f[1], fM = x.f[2], fA = x.f[3];
    // With this box ticked, continuous and rotation areas are entered per land use, so each is
    // weighed with its own mineral fraction. Otherwise they come from the totals for the whole
    // farm.
    if (Gekozen(m_, "ChkPerc_Vruchtw")) {
        x.gcon = Getal("SpeOppGrasprCon") * fG;
        x.bcon = Getal("SpeOppMaisCon") * fM + Getal("SpeOppAkkerCon") * fA;
        x.wis = Getal("EdtOppGrasprWis") * fG + Getal("EdtOppMaisWis") * fM + Getal("EdtOppAkkerWis") * fA;
    } else {
        // The permanent total includes nature, which has its own column, so it is taken off first.
        // With 12 ha permanent, 4 ha nature and a fraction of 0.75, 6 ha remains. More nature than
        // permanent grass gives 0.
        x.gcon = std::max(0.0, (Getal("EdtOppContinuG") - Getal(bodemLanden[0].label)) * fG);
        x.bcon = Getal("EdtOppContinuB") * fA;
        x.wis = Getal("EdtOppWisselB") + Getal("EdtOppWisselG");
    }
    // In the order of kolommen. Both rotation columns share one area, so each also needs mineral
    // soil under its own crops: with 8 ha of rotation, no mineral grassland and some mineral
    // maize, only BWis shows.
    const bool vlag[5] = {x.m[0] > 0, x.gcon > 0, x.wis > 0 && fG > 0, x.bcon > 0, x.wis > 0 && fM + fA > 0};
    static const auto namen = [] {
        std::array<std::vector<std::string>, 4> organisch;
        std::array<std::vector<std::string>, 5> mineraal;
        for (int i = 0; i < 4; ++i) {
            for (const char* deel : {"Reg", "Prc"}) organisch[i].push_back(std::string("EdtOrgan") + bodemLanden[i].woord + deel);
            // These two endings follow the land letter, while Reg and Prc above follow the word:
            // EdtOrganN_Some beside EdtOrganNatuurReg.
            for (const char* deel : {"_Some", "_Kuik"}) organisch[i].push_back(std::string("EdtOrgan") + bodemLanden[i].letter + deel);
        }
        for (int k = 0; k < 5; ++k) {
            const TKolom& kol = kolommen[k];
            for (const char* e : {"OS", "SOC", "CN"}) mineraal[k].push_back(std::string("SpeMinerReg") + kol.spin + e);
            mineraal[k].push_back(std::string("SpeMinerReg") + kol.spin + kol.lut);
            for (int i = 1; i <= 3; ++i) {
                mineraal[k].push_back(std::string("EdtMiner") + kol.edt + "Reg" + std::to_string(i));
                mineraal[k].push_back(std::string("EdtMiner") + kol.edt + "Mon" + std::to_string(i));
            }
            mineraal[k].push_back(std::string("EdtMiner") + kol.edt + "Hand");
        }
        return std::pair{organisch, mineraal};
    }();
    // Their indices, beside them.
    static const auto indices = [] {
        // Keeps the grouping and order of the names, so that the index at a position belongs to
        // the name at the same position. It is built from namen and must stay below it.
        auto alle = [](const auto& groepen) {
            std::vector<std::vector<int>> v;
            for (const auto& groep : groepen) {
                v.emplace_back();
                for (const std::string& n : groep) v.back().push_back(IndexInInventaris(n));
            }
            return v;
        };
        return std::pair{alle(namen.first), alle(namen.second)};
    }();
    // A known index skips the search by name; an index of -1 falls back to the name.
    auto zichtbaar = [this](const std::vector<std::string>& groep, const std::vector<int>& index, bool aan) {
        for (std::size_t j = 0; j < groep.size(); ++j)
            if (index[j] >= 0) m_.ZetZichtbaar(m_.Op(index[j]), aan);
            else Zichtbaar(groep[j], aan);
    };
    // The four organic groups follow the organic area of their land use and the five mineral
    // groups the flags, both paired by position. A land use with both kinds of soil can show
    // fields in both panels.
    for (std::size_t i = 0; i < 4; ++i) zichtbaar(namen.first[i], indices.first[i], x.organisch[i] > 0);
    for (std::size_t k = 0; k < 5; ++k) zichtbaar(namen.second[k], indices.second[k], vlag[k]);
}

void TSheetRegels::SetZichtbaarMinerMonsters() {
    TControlModel::TBundel bundel(m_);
    double f[4]{}, m[4]{};
    for (int i = 0; i < 4; ++i) {
        m[i] = Getal(std::string("EdtOppMiner") + bodemLanden[i].letter);
        f[i] = VeiligDelen(m[i], Getal(bodemLanden[i].label));
    }
    double gcon = 0, bcon = 0, wis = 0;
    if (Gekozen(m_, "ChkPerc_Vruchtw")) {
        gcon = Getal("SpeOppGrasprCon") * f[1];
        bcon = Getal("SpeOppMaisCon") * f[2] + Getal("SpeOppAkkerCon") * f[3];
        wis = Getal("EdtOppGrasprWis") * f[1] + Getal("EdtOppMaisWis") * f[2] + Getal("EdtOppAkkerWis") * f[3];
    } else {
        gcon = Getal("EdtOppContinuG") * f[1];
        bcon = Getal("EdtOppContinuB") * (f[2] + f[3]);
        wis = Getal("EdtOppWisselG") * f[1] + Getal("EdtOppWisselB") * (f[2] + f[3]);
    }
    // Samples count only with the parcel's own soil carbon data.
    const bool perceel = Gekozen(m_, "ChkPerc_Koolstof");
    // In the order of kolommen; the rotation area stands twice because grass and arable crops
    // share it.
    const double gebied[5] = {m[0], gcon, wis, bcon, wis};
    for (int k = 0; k < 5; ++k) {
        const TKolom& kol = kolommen[k];
        // A column shows its sample fields only when the parcel data are used, its first Mon edit
        // holds a value above 0 and the column has mineral area. Failing one of the three hides
        // them.
        const bool vlag = perceel && Getal(std::string("EdtMiner") + kol.edt + "Mon1") > 0 && gebied[k] > 0;
        // The fourth ending comes from the table because its case differs between columns.
        for (const char* e : {"OS", "SOC", "CN", kol.lut}) Zichtbaar(std::string("SpeMinerMon") + kol.spin + e, vlag);
        Zichtbaar(std::string("EdtMiner") + kol.edt + "Hand", vlag);
    }
}

// --- Permanent grassland and rotation -----------------------------------------------------------

void TSheetRegels::SpeGrasContinuChange() {
    TControlModel::TBundel bundel(m_);
    const double N = Getal("LblOppNatuur"), G = Getal("LblOppGraspr"), M = Getal("LblOppMais"), A = Getal("LblOppAkker");
    const double gras = N + G, bouw = M + A;
    const double B = Getal("SpeOppBlijGras"), R = Getal("SpeOppRvoNatuur");
    // Registered nature is left out of the total. With 15 ha permanent grass, 40 ha grassland, 12
    // ha of maize and arable and 2 ha registered, 15 / 50 gives ": 30 %".
    Tekst("LblPcBlijGras", ": " + FormatFloat("0", VeiligDelen(B, gras + bouw - R) * 100) + " %");
    Aan("SpeOppZaaiGras", B > 0);
    Begrens("SpeOppZaaiGras", gras, true);
    // All grassland permanent or registered nature: no rotation of arable land with grass.
    const bool allesBlijvend = Round(gras * 100) == Round((B + R) * 100);
    if (allesBlijvend) {
        // All maize and arable land becomes continuous and its rotation 0. SpeVruchtwisselChange,
        // called below, then finds no rotation left over, so these values must be set before that
        // call.
        if (TControl* c = Z("SpeOppContinuB")) m_.ZetSpinWaarde(*c, bouw);
        if (TControl* c = Z("SpeOppWisselB1")) m_.ZetSpinWaarde(*c, 0);
    }
    // With everything permanent the two values follow from the areas, so the fields are locked
    // against typing.
    Aan("SpeOppContinuB", !allesBlijvend);
    Aan("SpeOppWisselB1", !allesBlijvend);
    // Nature is taken out of the permanent area, as this field is for grassland proper: 10
    // permanent, 3 registered and 4 nature give 9. The lower bound keeps a larger nature area from
    // giving a negative value.
    if (TControl* c = Z("SpeOppGrasprCon")) m_.ZetSpinWaarde(*c, std::max(0.0, B + R - N));
    v_.SetColorSpeDisable();
    SpeVruchtwisselChange();
    v_.ControleerSheet(6, false);
}

void TSheetRegels::SpeVruchtwisselChange() {
    TControlModel::TBundel bundel(m_);
    const double N = Getal("LblOppNatuur"), G = Getal("LblOppGraspr"), M = Getal("LblOppMais"), A = Getal("LblOppAkker");
    const double gras = N + G, bouw = M + A;
    // Remembers whether a derived text really changed, so that the follow-crop rules run only when
    // there is something new for them.
    bool afgeleid = false;
    auto toon = [&](const char* naam, double w) {
        if (TControl* c = Z(naam)) {
            const std::string t = FormatFloat("0.00", w);
            // Compared as shown, with two decimals: a difference that does not alter the text is
            // no change.
            afgeleid |= c->tekst != t;
            m_.ZetTekst(*c, t);
        }
    };
    if (Gekozen(m_, "ChkPerc_Vruchtw")) {
        Zichtbaar("EdtOppNatuurCon", N > 0);
        Zichtbaar("EdtOppNatuurWis", N > 0);
        toon("EdtOppNatuurCon", N);
        // Nature counts as continuous in full, so its rotation area comes out at 0.
        toon("EdtOppNatuurWis", N - Getal("EdtOppNatuurCon"));
        const std::pair<const char*, double> gebruik[] = {{"Graspr", G}, {"Mais", M}, {"Akker", A}};
        for (auto [woord, opp] : gebruik) {
            const std::string w = woord;
            Zichtbaar("SpeOpp" + w + "Con", opp > 0);
            Zichtbaar("EdtOpp" + w + "Wis", opp > 0);
            // Written for all three land uses before the next loop, which reads these edits back
            // to bound and show the phase fields.
            toon(("EdtOpp" + w + "Wis").c_str(), OppWisselteelt(static_cast<float>(opp), static_cast<float>(Getal("SpeOpp" + w + "Con"))));
        }
        for (auto [woord, opp] : gebruik) {
            const std::string w = woord;
            const double wissel = Getal("EdtOpp" + w + "Wis");
            // The grass and crop phases mean something only on land in rotation, so without it
            // they are hidden.
            for (const std::string& n : {"SpeOpp" + w + "Wis1", "Spe" + w + "_Grasfase", "Edt" + w + "_Bouwfase"}) Zichtbaar(n, wissel > 0);
            Begrens("SpeOpp" + w + "Wis1", wissel, false);
        }
    } else {
        const double B = Getal("SpeOppBlijGras"), R = Getal("SpeOppRvoNatuur");
        const double C = Getal("SpeOppContinuB"), W1 = Getal("SpeOppWisselB1");
        // The second rotation part is what the other two leave. With 20 ha, of which 8 continuous
        // and 5 in the first part, it is 7 and the rotation 12.
        const double W2 = bouw - C - W1, W = W1 + W2;
        toon("EdtOppContinuG", B + R);
        // Permanent and registered area above the total grassland gives 0 here, not a negative
        // rotation.
        toon("EdtOppWisselG", std::max(0.0, gras - B - R));
        toon("EdtOppWisselB2", W2);
        // Splits the rotation over maize and arable by area: 12 ha over 15 and 5 ha gives 9 + 3.
        // The sum is the whole rotation again, while land without maize or arable needs the
        // guarded division.
        toon("EdtOppWisselB", VeiligDelen(W * M, bouw) + VeiligDelen(W * A, bouw));
        toon("EdtOppContinuB", bouw - W);
    }
    if (afgeleid) EdtOppTeeltChange();
    // Runs even when no derived text changed, because it also reads the continuous areas the user
    // enters, which the flag does not follow.
    SetZichtbaarBodem();
    v_.ControleerSheet(6, false);
}

void TSheetRegels::SpeGrasfaseChange() {
    bool afgeleid = false;
    for (const char* w : {"Graspr", "Mais", "Akker"}) {
        TControl* e = Z(std::string("Edt") + w + "_Bouwfase");
        if (!e) continue;
        const std::string t = FormatFloat("0", PcBouwfaseVan(static_cast<float>(Getal(std::string("Spe") + w + "_Grasfase"))));
        // One changed text among the three is enough to run the follow-crop rules, and they run
        // once after the loop, not per land use.
        afgeleid |= e->tekst != t;
        m_.ZetTekst(*e, t);
    }
    if (afgeleid) EdtOppTeeltChange();
    v_.ControleerSheet(6, false);
}

void TSheetRegels::EdtOppTeeltChange() {
    TControlModel::TBundel bundel(m_);
    const double G = Getal("LblOppGraspr"), M = Getal("LblOppMais"), A = Getal("LblOppAkker");
    // Without grassland this field is greyed and set to 0 but stays in view, unlike the maize and
    // arable fields below, which are hidden.
    Aan("SpeOppGras_VolgM", G > 0);
    if (G > 0)
        Begrens("SpeOppGras_VolgM", G, false);
    else if (TControl* c = Z("SpeOppGras_VolgM"))
        m_.ZetSpinWaarde(*c, 0);
    // For one land use: without area the spin edits are hidden and set to 0, so no old area enters
    // the sums of SpeOppVangVoorNa. The edits are only hidden, since that rule rewrites their
    // contents itself.
    auto grond = [&](double opp, std::initializer_list<const char*> spins, std::initializer_list<const char*> edits) {
        for (const char* n : spins) {
            Zichtbaar(n, opp > 0);
            if (opp > 0)
                Begrens(n, opp, false);
            else if (TControl* c = Z(n))
                m_.ZetSpinWaarde(*c, 0);
        }
        for (const char* n : edits) Zichtbaar(n, opp > 0);
    };
    grond(M, {"SpeOppMais_Vang0", "SpeOppMais_Vang1", "SpeOppMais_VolgG"}, {"EdtOppMais_VolgA", "EdtOppMais_Volg"});
    grond(A, {"SpeOppAkker_Vang0", "SpeOppAkker_Vang1", "SpeOppAkker_VolgG", "SpeOppAkker_VolgM"}, {"EdtOppAkker_VolgA", "EdtOppAkker_Volg"});
    // The follow-crop rule greys the disabled spin edits at its end.
    SpeOppVangVoorNa();
}

void TSheetRegels::SpeOppVangVoorNa() {
    TControlModel::TBundel bundel(m_);
    // Arable crops after grass and after maize are not entered here but copied from the arable
    // labels. The sums below read these edits, so the copies come first.
    if (const TControl* l = Z("LblOppAkker_Gras")) Tekst("EdtOppGras_VolgA", l->tekst);
    if (const TControl* l = Z("LblOppAkker_Mais")) Tekst("EdtOppMais_VolgA", l->tekst);
    auto f = [](double w) { return FormatFloat("0.00", w); };
    Tekst("EdtOppGras_Volg", f(Getal("SpeOppGras_VolgM") + Getal("EdtOppGras_VolgA")));
    Tekst("EdtOppMais_Volg", f(Getal("SpeOppMais_VolgG") + Getal("EdtOppMais_VolgA")));
    // Totals the follow crops per preceding land use: 2 ha of grass, 1.5 ha of maize and 0.5 ha of
    // arable after arable land show as 4.00.
    Tekst("EdtOppAkker_Volg", f(Getal("SpeOppAkker_VolgG") + Getal("SpeOppAkker_VolgM") + Getal("EdtOppAkker_VolgA")));
    const std::pair<const char*, const char*> labels[] = {
        {"LblMais_VolgG_Opp", "SpeOppMais_VolgG"}, {"LblAkker_VolgG_Opp", "SpeOppAkker_VolgG"}, {"LblGras_VolgM_Opp", "SpeOppGras_VolgM"},
        {"LblAkker_VolgM_Opp", "SpeOppAkker_VolgM"}, {"LblGras_VolgA_Opp", "EdtOppGras_VolgA"}, {"LblMais_VolgA_Opp", "EdtOppMais_VolgA"}};
    // Must be filled before the next loop and before RbtInvoerOogstClick, which both read the area
    // of a combination from its label.
    for (auto [label, bron] : labels) Tekst(label, f(Getal(bron)));
    for (const TVolgProduct& p : volgProducten) {
        const bool opgeven = Gekozen(m_, std::string("RbtInvoerOogst") + p.woord + "Opg");
        // Only the yield field is set here. N, P and VEM are left to VolgHoevChange, which looks
        // at the visibility given here.
        for (const char* land : p.op) Zichtbaar("Spe" + VolgNaam(land, p.letter) + "_H", Getal("Lbl" + VolgNaam(land, p.letter) + "_Opp") > 0 && opgeven);
    }
    const double N = Getal("LblOppNatuur"), G = Getal("LblOppGraspr"), M = Getal("LblOppMais"), A = Getal("LblOppAkker");
    // Entered yields for maize and arable follow crops can be chosen only in these two releases;
    // those for grass in every release.
    const bool uitgebreid = v_.Release() == vum_intern || v_.Release() == vum_plus;
    struct TKeuze {
        const char* woord;
        double totaal, grond;
        bool extra;
    };
    // Per product: the area on which it follows another crop, the farm's area of the product's own
    // land use, and whether the release offers the choice. Grass counts nature as its own land.
    const TKeuze keuzes[] = {{"Gras", Getal("SpeOppMais_VolgG") + Getal("SpeOppAkker_VolgG"), N + G, true},
                             {"Mais", Getal("SpeOppGras_VolgM") + Getal("SpeOppAkker_VolgM"), M, uitgebreid},
                             {"Akker", Getal("EdtOppGras_VolgA") + Getal("EdtOppMais_VolgA"), A, uitgebreid}};
    for (const TKeuze& k : keuzes) {
        const std::string w = k.woord;
        const bool aan = k.grond > 0 && k.totaal > 0 && k.extra;
        Aan("RbtInvoerOogst" + w + "Norm", aan);
        Aan("RbtInvoerOogst" + w + "Opg", aan);
        // Without follow crops, or without the ground they follow on, the standard yields hold.
        // A radio already chosen raises no click.
        TControl* norm = Z("RbtInvoerOogst" + w + "Norm");
        // The release plays no part in this reset: where only the release closes the choice, it is
        // greyed but stays as it was.
        if ((k.grond == 0 || k.totaal == 0) && norm && norm->vink != TVinkStand::aan) {
            m_.KiesRadio(*norm);
            // Called directly so that the standard yields are written and the fields hidden.
            // Recolouring is left to the end of this method.
            RbtInvoerOogstClick(w, false);
        }
    }
    // Comes last among the display rules, because it builds on the yields and visibilities that
    // the loops above have settled.
    VolgHoevChange();
    v_.SetColorSpeDisable();
    v_.ControleerSheet(6, false);
}

}  // namespace tolvane

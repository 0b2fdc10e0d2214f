// The sheets' design limits and the state of an empty farm-year: what clearing the window writes.
#include <chrono>
#include <algorithm>
#include <string>
#include <string_view>

#include "model/error.h"
#include "model/field_ranges.h"
#include "model/numbers.h"
#include "model/process_state.h"
#include "sheets/window/main_window.h"

namespace tolvane {

namespace {

// Each name of a list separated by white space. Without a stream: clearing the window walks
// dozens of these lists for every plan loaded.
template <class F>
void PerNaam(const char* namen, F doe) {
    // The text is walked in place and no list of names is built. For "A  B" the first round gives
    // begin 0 and eind 1, so "A"; the second gives begin 3 and eind 4, so "B"; the search from 4
    // then finds nothing and the loop ends. An empty or all-blank list makes no call at all.
    const std::string_view lijst(namen), wit(" \t\n\v\f\r");
    // One string serves every name, so its storage is reused between rounds. The callback gets a
    // reference whose text is overwritten for the next name, so it must not keep it.
    std::string n;
    for (std::size_t begin = lijst.find_first_not_of(wit); begin != std::string_view::npos;) {
        // The last name has no white space behind it: the search then gives npos, which the
        // minimum turns into the length of the list.
        const std::size_t eind = std::min(lijst.find_first_of(wit, begin), lijst.size());
        n.assign(lijst.substr(begin, eind - begin));
        doe(n);
        begin = lijst.find_first_not_of(wit, eind);
    }
}

// Values of spin edits (set through their limits), texts and captions of one step of the start
// state, by name.
struct TWaarde {
    const char* namen;
    const char* tekst;  // a spin edit's value, or the text of an edit or label; "" empties
};

}  // namespace

// Limits come first, then the lock on derived edits, then the design's texts. All of it is
// assigned straight to the controls' fields, so unlike the start state below no handler runs here
// and no value passes through the limits just set.
void THoofdvenster::OntwerpGrenzen() {
    // Every spin edit that shows a number of the plan takes its range from the one table.
    for (const TVeldBereik& r : VeldBereiken()) {
        // A row of the table may carry a range without naming a control; there is no spin edit to
        // look up for it.
        if (r.control.empty()) continue;
        TControl& c = model_.Control(r.control, TSoortControl::spin);
        c.min = r.min, c.max = r.max, c.decimalen = r.decimalen;
    }
    // The edits of the input sheets show what the sheets derive (totals, rests, areas, what the
    // fertilisation dialog fills in): the read-back takes none of them, so none takes typing. The
    // farm's identity on the first sheet and the peat hydrology are typed.
    for (std::size_t i = 0; i < model_.Aantal(); ++i) {
        TControl& c = model_.Op(static_cast<int>(i));
        if (c.soort != TSoortControl::edit) continue;
        bool getypt = false, opBlad = false;
        // Climbs the parents until one of them decides or the chain ends at a negative index. The
        // nearest decisive parent wins: an edit within GrpBodemHydro is settled as typed before
        // its sheet is reached. TabSheet0 sets getypt first, which keeps opBlad false for it even
        // though it may be a sheet itself.
        for (int o = c.ouder; o >= 0 && !getypt && !opBlad; o = model_.Op(o).ouder) {
            const TControl& p = model_.Op(o);
            getypt = p.naam == "TabSheet0" || p.naam == "GrpBodemHydro";
            opBlad = p.soort == TSoortControl::tabblad && !getypt;
        }
        // Only switches off. An edit outside the sheets, or one that is typed, keeps the state its
        // design gave it.
        if (opBlad) c.ingeschakeld = false;
    }
    C("SpeFosfor1").tekst = C("SpeFosfor2").tekst = "100";
    C("SpeHuiskavel").tekst = "100";
    // The design's values, which the start state leaves alone or sets again.
    C("SpeGewFactor").tekst = SpinTekst(1, 3);
    C("SpeVemFactor").tekst = SpinTekst(1, 2);
    for (const char* n : {"SpeMethKmKor1", "SpeMethKmVlb1"}) C(n).tekst = "100";
    for (const char* n : {"SpeDigestTAN", "SpeOverigTAN"}) C(n).tekst = "50";
    const char* doelen[] = {"60", "25", "1500", "900", "1200", "720"};
    // The control numbers start at 3 and the table at 0: SpeDoelNavig3 gets "60" and SpeDoelNavig8
    // gets "720". The loop's bounds and the six entries have to change together.
    for (int i = 3; i <= 8; ++i) C("SpeDoelNavig" + std::to_string(i)).tekst = doelen[i - 3];
}

// AllesLeegMaken calls this in system input mode, after it has put back the saved start state and
// reset the grids. The state reached at the end of the first clearing is what BewaarBeginInvoer
// saves, so a value set here also reaches later clearings through that copy. The order matters in
// several places, because handlers and reading steps run between the assignments and work on what
// stands at that moment.
void THoofdvenster::InitLabels_Boxen() {
    TControlModel::TBundel bundel(model_);
    auto spin = [this](const char* namen, double waarde) {
        PerNaam(namen, [&](const std::string& n) { model_.ZetSpinWaarde(C(n), waarde); });
    };
    auto tekst = [this](const char* namen, const char* t) {
        PerNaam(namen, [&](const std::string& n) { model_.ZetTekst(C(n), t); });
    };
    // The mark is set before the handler is called, so the handler finds the new state. It is
    // called even when the mark did not change, which brings the fields that depend on it back in
    // line on every clearing.
    auto vink = [this](const char* namen, bool aan) {
        PerNaam(namen, [&](const std::string& n) {
            model_.ZetVink(C(n), aan ? TVinkStand::aan : TVinkStand::uit);
            model_.RoepHandler(n);
        });
    };
    // Chooses the buttons one by one in the order of the list, each followed by its own handler,
    // so a later button's handler already sees the earlier choices.
    auto radio = [this](const char* namen) {
        PerNaam(namen, [&](const std::string& n) {
            model_.KiesRadio(C(n));
            model_.RoepHandler(n);
        });
    };
    // Chooses by the item's text, so the order of the items in the design does not matter but
    // their spelling does. Without an exact match the index stays as it was and the handler still
    // runs; with equal items the last one is chosen.
    auto keuze = [this](const char* naam, const char* item) {
        TControl& c = C(naam);
        for (std::size_t i = 0; i < c.items.size(); ++i)
            if (c.items[i] == item) model_.ZetIndex(c, static_cast<int>(i));
        model_.RoepHandler(naam);
    };
    const TProgramma prog = Programma();
    const TRelease rel = Release();
    const bool intern = rel == zuz_intern || rel == vum_intern;

    // Screening and the edition's controls of sheet 0.
    for (const char* n : {"SttScreening", "ImgScreenGre", "ImgScreenRed", "BtnScreening"})
        if (TControl* c = model_.Zoek(n)) model_.ZetZichtbaar(*c, false);
    model_.ZetIngeschakeld(C("CbxTypeBedrijf"), prog == prog_vum);
    // Controls looked up with Zoek may be absent from the window and are then passed over; those
    // reached through C are used without such a test.
    for (const char* n : {"ChkPerc_Koolstof", "ChkPerc_Vruchtw"})
        if (TControl* c = model_.Zoek(n)) model_.ZetZichtbaar(*c, prog == prog_vum);
    for (const char* n : {"LblPilot", "SttPilot", "ChkPilot_Pensferm"})
        if (TControl* c = model_.Zoek(n)) model_.ZetZichtbaar(*c, rel == vum_pilot);
    // Only the index is set here. The change that belongs to it, CbxTypeBedrijfChange, is called
    // further down, once the herd, grazing and area fields have their start values.
    model_.ZetIndex(C("CbxTypeBedrijf"), rel == zuz_jongvee ? 1 : 0);

    // The calculation year: a year past the last the norms know reads as that last year.
    TControl& jaartal = C("SpeJaartal");
    const int jaar = static_cast<int>(Vandaag().year());
    const std::chrono::year_month_day vandaag = Vandaag();
    char datum[16];
    // 5 March 2024 becomes 05-03-2024: ten characters and the terminator, which fit the sixteen of
    // the buffer.
    std::snprintf(datum, sizeof datum, "%02u-%02u-%04d", static_cast<unsigned>(vandaag.day()),
                  static_cast<unsigned>(vandaag.month()), jaar);
    if (rel == qf_navigator) {
        // The limit is raised before the value is set, because a spin edit's value is set through
        // its limits: the other way round, an older maximum could hold the year back.
        model_.ZetGrenzen(jaartal, jaartal.min, jaar);
        model_.ZetSpinWaarde(jaartal, jaar);
        if (jaar >= 2015) model_.ZetTekst(C("EdtDatum"), datum);
    } else {
        model_.ZetGrenzen(jaartal, jaartal.min, 2026);
        // In 2024 the year becomes 2024 and the date today's. In 2030, or any year outside 2017 to
        // 2026, the year becomes 2026 and the date is left as it stands, since today would not
        // fall in that year. The upper limit above and the fallback below use the same last year
        // and have to move with this test.
        if (jaar >= 2017 && jaar <= 2026) {
            model_.ZetSpinWaarde(jaartal, jaar);
            model_.ZetTekst(C("EdtDatum"), datum);
        } else {
            model_.ZetSpinWaarde(jaartal, 2026);
        }
    }
    SetHintControl(model_, jaartal);
    // Called once limits, value and date are all in place, so that what depends on the year is
    // derived from the final one.
    model_.RoepHandler("SpeJaartal");

    // Identity.
    tekst("EdtNaam EdtAdres EdtPostcode EdtWoonplaats EdtOmschrijving EdtKvkNum EdtBrsNum EdtUbnNum1 EdtUbnNum2 "
          "EdtUbnNum3 EdtUbnNum4 EdtGemachtigde1 EdtGemachtigde2 EdtGevolmachtigde1 EdtGevolmachtigde2 LblHistorie1 "
          "LblHistorie2",
          "");
    // BerekenResultaat reads this mark to decide whether the screening runs after a calculation.
    vink("ChkScreenen", prog == prog_vum && rel == vum_intern);
    vink("ChkBioBedrijf ChkPerc_Koolstof ChkPerc_Vruchtw", false);

    // Totals under the feed-stock grids; the grass silage of nature and productive grassland
    // only in the internal editions.
    for (const char* blad : {"TabSheet2", "TabSheet3", "TabSheet4"}) {
        for (int k : C(blad).kinderen) {
            TControl& l = model_.Op(k);
            // A positive tag marks a total; captions and other controls on the sheet are skipped.
            // Only direct children of the sheet are visited.
            if (l.soort != TSoortControl::label || l.tag <= 0) continue;
            model_.ZetTekst(l, "0");
            // The tens of the tag decide: 59 / 10 gives 5 and leaves the label's visibility alone,
            // 60 / 10 gives 6 and ties it to the internal editions.
            if (l.tag / 10 >= 6) model_.ZetZichtbaar(l, intern);
        }
    }
    for (int k : C("PnlGraasdieren").kinderen)
        if (model_.Op(k).soort == TSoortControl::label && model_.Op(k).tag > 0) model_.ZetTekst(model_.Op(k), "0");

    // Feed-stock batches: the group's default feed, bought for the feeds a farm does not grow.
    for (int par = 1; par <= 40; ++par) {
        // Only the first group of the second stock gets this cell, and for a fixed forty rows.
        // Each cell is written before LeesVoerHerkomst is called for its row.
        model_.ZetCel(*VrdVoer(2, 1), 5, par, "0");
        LeesVoerHerkomst(2, 1, par);
    }
    for (int vrd = 1; vrd <= 3; ++vrd) {
        for (int groep = 1; groep <= 5; ++groep) {
            TControl& g = *VrdVoer(vrd, groep);
            // Both the default number and its name come from functions that may not be set.
            // Without either of them the name is empty, and the rows below are still filled and
            // read.
            const std::string naam = StandaardVoerNr && VoerNaam ? VoerNaam(groep, StandaardVoerNr(groep)) : "";
            // One object is handed on for all rows of a grid; the next grid starts with a fresh
            // one.
            TSpecKolommen spec;
            for (int par = 1; par < g.rijen; ++par) {
                // Within a row each cell is written before the step that follows on it: the feed
                // name in column 4 before LeesVoerSoort, the mark in column 1 before
                // LeesVoerAankoop, the mark in column 2 before LeesBuurtVoer. Moving a reading
                // step up would make it work on the previous plan's cell.
                model_.ZetCel(g, 4, par, naam);
                LeesVoerSoort(vrd, groep, par);
                // Groups 3, 4 and 5 start as bought, groups 1 and 2 as not bought. The mark is put
                // straight into the cell, so the call below is what makes it count.
                model_.Cel(g, 1, par).vink = groep >= 3 ? TVinkStand::aan : TVinkStand::uit;
                LeesVoerAankoop(vrd, groep, par);
                if (groep == 1 || groep == 3 || groep == 4) VulSpecKenmerken(&g, par, spec);
                model_.Cel(g, 2, par).vink = TVinkStand::uit;
                LeesBuurtVoer(vrd, groep, par);
            }
            SetOmvangStringGrid(&g);
        }
    }
    // The maize and arable areas' totals and the arable crops' limits follow the areas.
    if (regels_) regels_->SpeOppBouwChange();

    // Herd and milk.
    tekst("SpenKoe SpenPink SpenKalf SpenKoeAan SpenPinkAan SpenKalfAan SpenNukaAan SpenKoeLev SpenPinkLev SpenKalfLev "
          "SpenNukaLev SpenKoeDood SpenPinkDood SpenKalfDood SpenNukaDood",
          "");
    spin("SpeLftKoeAan", 30), spin("SpeLftPinkAan", 18), spin("SpeLftKalfAan", 6), spin("SpeLftKoeAfv", 60);
    spin("SpeLftPinkAfv", 18), spin("SpeLftKalfAfv", 6), spin("SpeLftJvAan", 0), spin("SpeLftJvAfv", 24);
    spin("SpeMelk1", 0), spin("SpeVet1", 4.4), spin("SpeEiwit1", 3.3), spin("SpeFosfor1", 97), spin("SpeUreum1", 20);
    spin("SpeMelk2 SpeVet2 SpeEiwit2 SpeFosfor2 SpeUreum2 SpeMelk3 SpeMelk4", 0);
    spin("SpeDrijfMk SpeDrijfPi SpeDrijfKa", 100);

    // Grazing: the hours of dairy cows set to 0 take their minimum.
    spin("SpeDgnWeidBMk SpeDgnWeidOMk SpeDgnCombiBMk SpeDgnCombiOMk SpeDgnZstvBMk SpeDgnZstvOMk SpeDgnWeidBPi "
         "SpeDgnWeidOPi SpeDgnWeidBKa SpeDgnWeidOKa SpeUurWeidBMk SpeUurWeidOMk SpeUurCombiBMk SpeUurCombiOMk",
         0);
    spin("SpeUurWeidBKa SpeUurWeidBPi", 10);
    spin("SpeUurWeidOKa SpeUurWeidOPi", 24);
    spin("SpeVgnWeidBMk SpeVgnWeidOMk SpeVgnCombiBMk SpeVgnCombiOMk SpeVgnZstvBMk SpeVgnZstvOMk SpeVgnWeidBPi "
         "SpeVgnWeidOPi SpeVgnWeidBKa SpeVgnWeidOKa SpeVgnWeidOvg SpeGebrNormDm1 SpeGebrNormTot1 SpeGebrNormTot2",
         0);
    tekst("LblMelkKoe LblVetKoe LblEiwitKoe LblFosforKoe LblUreumKoe LblExcrMk1 LblExcrMk2 LblExcrPi1 LblExcrPi2 LblExcrKa1 "
          "LblExcrKa2 LblOppNatuur LblOppGraspr LblOppMais LblOppAkker",
          "");
    // These spin edits are emptied as text, which is not the same state as holding 0. The farm
    // type and module changes below run on empty areas. Afterwards nature, maize and arable land
    // are set to 0, while the five SpeOppGraspr fields are not set again in this function.
    tekst("SpeOppNatuurH SpeOppNatuurR SpeOppNatuurN SpeOppNatuurL SpeOppNatuurA SpeOppGrasprH SpeOppGrasprR "
          "SpeOppGrasprN SpeOppGrasprL SpeOppGrasprA SpeOppMaisH SpeOppMaisR SpeOppMaisN SpeOppMaisL SpeOppMaisA "
          "SpeOppAkkerH SpeOppAkkerR SpeOppAkkerN SpeOppAkkerL SpeOppAkkerA",
          "");
    CbxTypeBedrijfChange();
    CbxModuleChange();
    tekst("EdtOppAkkerOver EdtOppGras_Volg EdtOppMais_Volg EdtOppAkker_Volg EdtGanzenOpp_Gras EdtGanzenVraat_Gras", "");

    // Manure processing.
    radio("RbtVergistenNee RbtScheidenNee");
    for (const char* stroom : {"DmGraas", "DmStal", "Digest"}) {
        const std::string s = stroom;
        vink(("ChkScheiden" + s).c_str(), false);
        radio(("RbtInvoerMeth" + s + "Dik").c_str());
        // For DmStal the list reads "SpeScheidenDmStalTon SpeScheidenDmStalDik0". The joined
        // string is a temporary that lives until the end of the statement, and PerNaam is done
        // with it by then.
        spin(("SpeScheiden" + s + "Ton SpeScheiden" + s + "Dik0").c_str(), 0);
        spin(("SpeScheiden" + s + "Perc").c_str(), 100);
        spin(("SpeScheiden" + s + "RndDs").c_str(), 60);
        spin(("SpeScheiden" + s + "DikDs").c_str(), 250);
        // The thick fraction's contents for that dry matter, and the slurry's own, from the norms.
        const auto rndDs = static_cast<float>(model_.SpinWaarde(C("SpeScheiden" + s + "RndDs")));
        // Both dry matter figures are read back from the controls rather than repeated as 60 and
        // 250. The norm is thus asked for what the controls really hold after their limits, and
        // the contents agree with the figures on the sheet.
        const auto dikDs = static_cast<float>(model_.SpinWaarde(C("SpeScheiden" + s + "DikDs")));
        for (const Tmineraal min : {min_N, min_P2O5})
            model_.ZetSpinWaarde(C("SpeScheiden" + s + (min == min_N ? "Dik1" : "Dik2")),
                                 ScheidenNorm ? RondAf(ScheidenNorm(om_fracdik, min, rndDs, dikDs), 1) : 0);
        // Only the two slurries have contents of their own taken from the norms here; digestate is
        // left out. Without a norm function the contents become 0.
        if (s != "Digest") {
            const TomSoort slurry = s == "DmGraas" ? om_dmgraas : om_dmstal;
            model_.ZetSpinWaarde(C("SpeScheiden" + s + "Gh1"), MestNorm ? MestNorm(slurry, val_N) : 0);
            model_.ZetSpinWaarde(C("SpeScheiden" + s + "Gh2"), MestNorm ? MestNorm(slurry, val_P2O5) : 0);
        }
    }
    radio("RbtInvoerHoevDmGraasPerc RbtInvoerHoevDmStalPerc RbtInvoerHoevDigestPerc");
    vink("ChkDmGraasOpg ChkDmStalOpg", false);
    radio("RbtStrippenNee");
    spin("SpeStrippenHoev", 0);
    // An index of -1 means that no method is chosen. There is no item text to look for, so this
    // does by hand what keuze does: set the index, then call the handler.
    model_.ZetIndex(C("CbxStrippenMeth"), -1);
    model_.RoepHandler("CbxStrippenMeth");

    // Organic manure: every quantity 0, the first application methods whole.
    vink("ChkDmStal ChkVmStal ChkCompost ChkFracDun ChkFracDik ChkRenuWat ChkMinConc ChkDigest ChkOverig", false);
    for (int soort = 1; soort <= 11; ++soort) VulNormGehaltenVoorraad(soort);
    spin("SpeMethDmGras1 SpeMethDmBouw1 SpeMethMcGras1 SpeMethMcBouw1", 100);
    // The ammonium shares of digestate and other manure keep what the user or the last plan left.
    if (regels_) regels_->BeginToestandMest();
    tekst("EdtVizuraVerbr", "");
    spin("SpeVizuraBegin SpeVizuraAanv SpeVizuraEind", 0);

    // Mineral fertiliser per land use.
    for (const char* q : {"EdtKmKg", "EdtNamm", "EdtNnit", "EdtNure", "EdtFosf", "EdtKali", "EdtLime", "EdtDolo"})
        for (const char* land : {"Gras", "Mais", "Akker", "Natuur"})
            if (TControl* c = model_.Zoek(std::string(q) + land)) model_.ZetTekst(*c, "");
    // Only the second methods are set here. SpeMethKmKor1 and SpeMethKmVlb1 got their 100 from
    // OntwerpGrenzen.
    spin("SpeMethKmKor2 SpeMethKmVlb2", 100);
    // Shown until the fertiliser totals decide, so that a plan's urea methods are loaded.
    for (const char* n : {"SpeMethKmKor1", "SpeMethKmKor2", "SpeMethKmVlb1", "SpeMethKmVlb2", "SpeMethKmVlb3"})
        model_.ZetZichtbaar(C(n), true);

    // Clover, areas and purchased fresh grass.
    tekst("SpeOppKlaver", "0");
    spin("SpePcKlaver", 0);
    spin("SpeOppNatuurH SpeOppNatuurR SpeOppNatuurN SpeOppNatuurL SpeOppNatuurA SpeOppMaisH SpeOppMaisR SpeOppMaisN "
         "SpeOppMaisL SpeOppMaisA SpeOppAkkerH SpeOppAkkerR SpeOppAkkerN SpeOppAkkerL SpeOppAkkerA",
         0);
    // The number of decimals is part of the text: 4.4 is written with two decimals and 943 with
    // none. The figures 943 and 4.4 return further down as the start values of SpeParamGrasVem and
    // SpeParamGrasP.
    for (auto [n, t] : {std::pair{"SttAanvoerVgN", FormatFloat("0.00", 34.08)}, std::pair{"SttAanvoerVgP", FormatFloat("0.00", 4.4)},
                        std::pair{"SttAanvoerVgV", FormatFloat("0", 943)}})
        if (TControl* c = model_.Zoek(n)) model_.ZetTekst(*c, t);
    tekst("SpeAanvoerVgHoev SpeAfvoerVgnHoev SpeAfvoerVgpHoev", "0");

    // Harvest and disposal.
    for (const char* stroom : {"Gk1", "Gkn2", "Gkp2", "Sm1", "Sm2"})
        for (const char* q : {"Hoev", "Vem", "N", "P"})
            if (TControl* c = model_.Zoek(std::string("EdtAfvoer") + stroom + q)) model_.ZetTekst(*c, "0");
    for (int ov = 1; ov <= 4; ++ov)
        for (const char* q : {"Hoev", "N", "P", "Vem"})
            if (TControl* c = model_.Zoek("EdtAfvoerOv" + std::to_string(ov) + q)) model_.ZetTekst(*c, "0");
    // The third and fourth streams are spin edits, so their 0 goes through the limits instead of
    // being written as text. They are not tested for presence, unlike the edits above.
    for (const char* stroom : {"Gkn3", "Gkn4", "Gkp3", "Gkp4", "Sm3", "Sm4"})
        for (const char* q : {"Hoev", "Vem", "N", "P"}) spin((std::string("SpeAfvoer") + stroom + q).c_str(), 0);
    for (const char* n : {"LblAfvoerOv3Hoev", "LblAfvoerOv3N", "LblAfvoerOv3P", "LblAfvoerOv4Hoev", "LblAfvoerOv4N", "LblAfvoerOv4P"})
        if (TControl* c = model_.Zoek(n)) model_.ZetTekst(*c, "0");
    for (const char* n : {"LblMais_VolgG_Opp", "LblMais_VolgA_Opp", "LblAkker_VolgG_Opp", "LblAkker_VolgM_Opp"})
        if (TControl* c = model_.Zoek(n)) model_.ZetTekst(*c, "0.00");
    radio("RbtInvoerOogstGrasNorm RbtInvoerOogstMaisNorm RbtInvoerOogstAkkerNorm");
    spin("SpeGanzenOpp_Natuur SpeGanzenOpp_Graspr", 0);

    // Soil composition.
    for (const char* land : {"N", "G", "M", "A"}) {
        // The fourth of the six figures gets 100 and the others 0, so the six of each land use add
        // up to 100: SpeBodemM4 holds 100, SpeBodemM1 holds 0.
        for (int i = 1; i <= 6; ++i) spin(("SpeBodem" + std::string(land) + std::to_string(i)).c_str(), i == 4 ? 100 : 0);
        tekst(("EdtFrMoer" + std::string(land)).c_str(), "");
        tekst(("EdtOrgan" + std::string(land) + "_Some").c_str(), "100");
        tekst(("EdtOrgan" + std::string(land) + "_Kuik").c_str(), "0");
    }
    tekst("SpeMinerMonNatLut SpeMinerMonNatCN SpeMinerMonGconLUT SpeMinerMonGconCN SpeMinerMonGWisLUT "
          "SpeMinerMonGWisCN SpeMinerMonBConLUT SpeMinerMonBConCN SpeMinerMonBWisLUT SpeMinerMonBWisCN",
          "");
    // The other mineral-soil figures too: a plan is loaded into them only where it holds a value,
    // so the plan before it must not lend it its own.
    tekst("SpeMinerRegNatOS SpeMinerRegNatSOC SpeMinerRegNatLut SpeMinerRegNatCN SpeMinerRegGconOS SpeMinerRegGconSOC "
          "SpeMinerRegGconLUT SpeMinerRegGconCN SpeMinerRegGWisOS SpeMinerRegGWisSOC SpeMinerRegGWisLUT SpeMinerRegGWisCN "
          "SpeMinerRegBConOS SpeMinerRegBConSOC SpeMinerRegBConLUT SpeMinerRegBConCN SpeMinerRegBWisOS SpeMinerRegBWisSOC "
          "SpeMinerRegBWisLUT SpeMinerRegBWisCN SpeMinerMonNatOS SpeMinerMonNatSOC SpeMinerMonGconOS SpeMinerMonGconSOC "
          "SpeMinerMonGWisOS SpeMinerMonGWisSOC SpeMinerMonBConOS SpeMinerMonBConSOC SpeMinerMonBWisOS SpeMinerMonBWisSOC",
          "");
    spin("SpeOppBlijGras SpeOppRvoNatuur SpeOppZaaiGras SpeOppContinuB SpeOppWisselB1", 0);
    if (TControl* c = model_.Zoek("LblOppTotaal")) model_.ZetTekst(*c, ": " + FormatFloat("0.00", 0) + " ha");
    if (TControl* c = model_.Zoek("LblPcBlijGras")) model_.ZetTekst(*c, ": 0 %");
    model_.ZetIngeschakeld(C("SpeOppContinuB"), false);
    model_.ZetIngeschakeld(C("SpeOppWisselB1"), false);
    tekst("EdtOppWisselB2 EdtOppWisselG EdtOppWisselB EdtOppContinuG EdtOppContinuB EdtOppNatuurCon EdtOppNatuurWis "
          "EdtOppGrasprWis EdtOppMaisWis EdtOppAkkerWis",
          "");
    spin("SpeOppGrasprCon SpeOppMaisCon SpeOppAkkerCon SpeOppGrasprWis1 SpeOppMaisWis1 SpeOppAkkerWis1 "
         "SpeGraspr_Grasfase SpeMais_Grasfase SpeAkker_Grasfase SpeOppKlaver SpePcKlaver",
         0);

    // Fertiliser totals.
    for (const char* soort : {"Aan", "Afv", "Bv", "Ev", "Toed"})
        for (const char* q : {"Hoev", "Namm", "Nnit", "Nure", "Fosf", "Kali"})
            if (TControl* c = model_.Zoek(std::string("LblKm") + soort + q)) model_.ZetTekst(*c, "0");
    for (const char* q : {"Hoev", "Namm", "Nnit", "Nure", "Fosf", "Kali"})
        if (TControl* c = model_.Zoek(std::string("LblKmVlb") + q)) model_.ZetTekst(*c, "0 %");

    // Bedding, milking, storage.
    spin("SpeStrooiS1 SpeStrooiZ1 SpeStrooiK1 SpeStrooiO1", 100);
    spin("SpeStrooiS2 SpeStrooiZ2 SpeStrooiK2 SpeStrooiO2 SpeStrooiS3 SpeStrooiZ3 SpeStrooiK3 SpeStrooiO3", 0);
    // Only the first stall is switched on and it takes the full 100 percent. The second gets the
    // same equipment, so that it already holds a complete choice when it is ticked. The handler of
    // the tick runs before the other fields are filled, which leaves the values below as the last
    // word.
    for (int stal = 1; stal <= 2; ++stal) {
        const std::string s = std::to_string(stal);
        vink(("ChkStal" + s).c_str(), stal == 1);
        spin(("SpePcMelkstal" + s).c_str(), stal == 1 ? 100 : 0);
        keuze(("CbxMelksysteem" + s).c_str(), "Doorloop");
        spin(("SpenMelkstellen" + s).c_str(), 16);
        keuze(("CbxMelkMalen" + s).c_str(), "2x daags");
        radio(("RbtLeidingRuimJa" + s).c_str());
        spin(("SpenAmsSystemen" + s).c_str(), 1);
        keuze(("CbxReiniging" + s).c_str(), "Circulatie");
        keuze(("CbxReinAfvoer" + s).c_str(), "Riool");
    }
    tekst("SpeCapMestopslag", "0");

    // Methane oxidation: shown only where it is still being tried.
    for (const char* n : {"SttOxidatieMopex", "ChkOxidatie"})
        if (TControl* c = model_.Zoek(n)) model_.ZetZichtbaar(*c, rel == vum_intern);
    for (const char* n : {"CbxOxidatieSoort", "BtnOxidatieMopex"})
        if (TControl* c = model_.Zoek(n)) model_.ZetZichtbaar(*c, false);
    // Ticked off only after the visibility of the controls around it is set, because this call
    // also runs the box's handler.
    vink("ChkOxidatie", false);
    model_.ZetIndex(C("CbxOxidatieSoort"), -1);
    tekst("SpeOxidatieMopex", "0");

    // Energy.
    vink("ChkEneElek ChkEneGas ChkEneProp ChkEneOlie ChkEneDies", false);
    keuze("CbxEnergieBron1", "Elektriciteit");
    keuze("CbxEnergieBron2", "Elektriciteit");
    radio("RbtWarmteTerugNee1 RbtVoorkoelenNee1 RbtWarmteTerugNee2 RbtVoorkoelenNee2 RbtEleProdNee RbtGasProdNee");
    radio("RbtEneElekNorm RbtEneGasNorm RbtEnePropNorm RbtEneOlieNorm RbtEneDiesNorm");
    spin("SpeEneElecGroen SpeEneGasBio SpeEneDiesHVO", 0);
    // Own production holds numbers too: an edition that hides the sheet loads none into them.
    spin("SpeEneEleProd SpeEneEleTerug SpeEleHerkomst1 SpeEleHerkomst2 SpeEleHerkomst3 SpeEneGasProd SpeEneGasTerug", 0);
    // With the first three sources at 0, this one brings the four together to 100.
    spin("SpeEleHerkomst4", 100);

    // Extra input.
    radio("RbtParamGrasNee");
    // In this block each choice of "Nee" comes before the figures that go with it. Its handler has
    // then already run, and whatever it did to those fields, the start value is written last.
    spin("SpeParamGrasOpn", 0);
    vink("ChkParamGrasVEMgat", true);
    spin("SpeParamGrasVem", 943), spin("SpeParamGrasRe", 213), spin("SpeParamGrasP", 4.4), spin("SpeParamGrasCH4", 17.7);
    radio("RbtOpnVgNee");
    spin("SpeHuiskavel", 100);
    radio("RbtVemBehNee");
    spin("SpeVemFactor", 1);
    vink("ChkRekenVEMgat", true);
    radio("RbtGewichtNee");
    // OntwerpGrenzen wrote 1 here; clearing asks for 0 instead. As with the grazing hours, a
    // minimum above 0 would take the place of that 0.
    spin("SpeGewFactor", 0);
    radio("RbtPensNee");
    spin("SpeCorrectieCH4", 0);
    radio("RbtOxidatieNee");
    spin("SpeOxidatieCH4", 0);
    radio("RbtMinerNee");
    spin("SpeMinerVeen", 235);
    tekst("EdtOrganK_grond_dom EdtOrganK_grond_dek EdtOrganK_profiel_dom EdtOrganK_profiel_dek EdtOrganK_arche_dom "
          "EdtOrganK_arche_dek EdtOrganK_slootafs EdtOrganK_maaiveld EdtOrganK_zompeil EdtOrganK_winpeil "
          "EdtOrganK_maatreg EdtOrganK_drainondw EdtOrganK_draindruk EdtOrganK_co2 EdtOrganH_grond_dom "
          "EdtOrganH_grond_dek EdtOrganH_ontwat_dom EdtOrganH_ontwat_dek EdtOrganH_co2",
          "");
    // Both keep the value 12 although they are hidden just below: hiding a control does not empty
    // it.
    spin("SpeMndSpoel SpeMndVerdun", 12);
    for (const char* n : {"SpeMndSpoel", "SpeMndVerdun", "SttMndSpoel", "SttMndVerdun"})
        if (TControl* c = model_.Zoek(n)) model_.ZetZichtbaar(*c, false);
    // These marks are cleared without calling a handler, unlike those set through vink, and
    // numbers without a control are skipped.
    for (int i = 1; i <= 8; ++i)
        if (TControl* c = model_.Zoek("ChkMaatStal" + std::to_string(i))) model_.ZetVink(*c, TVinkStand::uit);
    for (int i = 1; i <= 5; ++i)
        if (TControl* c = model_.Zoek("ChkMaatToed" + std::to_string(i))) model_.ZetVink(*c, TVinkStand::uit);
}

}  // namespace tolvane

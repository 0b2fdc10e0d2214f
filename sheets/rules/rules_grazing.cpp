// Sheet 1's milk production per cow and the standard excretion of the herd, the yes/no of the
// side branches, grazing hours and use norms, geese damage on sheet 6 and the parameter options
// of the extra-input sheet.
#include <chrono>
#include <cstdio>
#include <string>

#include "model/numbers.h"
#include "sheets/rules/sheet_handlers.h"
#include "sheets/window/main_window.h"

namespace tolvane {

TControlModel::THandler AlsMelding(TControlModel::THandler h);

namespace {

bool WeideAangevinkt(const TControl* c) { return c && c->vink == TVinkStand::aan; }

// The day of the year of a date "dd-mm-yyyy"; 0 when the text is no date.
int DagVanHetJaar(const std::string& datum) {
    unsigned d = 0, m = 0;
    int j = 0;
    if (std::sscanf(datum.c_str(), "%u-%u-%d", &d, &m, &j) != 3) return 0;
    using namespace std::chrono;
    const year_month_day dag{year{j}, month{m}, day{d}};
    if (!dag.ok()) return 0;
    return static_cast<int>((sys_days{dag} - sys_days{year{j} / January / 1}).count()) + 1;
}

}  // namespace

// --- Milk production per cow and the standard excretion ------------------------------------------

void TSheetRegels::UpdateMelkprod() {
    TControlModel::TBundel bundel(m_);
    const double A = Getal("SpeMelk1"), B = Getal("SpeMelk2"), C = Getal("SpeMelk3"), D = Getal("SpeMelk4");
    const double T = A + B + C + D, M = A + B;
    if (T > 0) {
        double F = 1;
        // The actual navigator set holds the milk up to its date: extended to a whole year.
        if (v_.Release() == qf_navigator && !v_.FIsJaarprognose) {
            const TControl* datum = Z("EdtDatum");
            if (datum) F = std::min(1.0, DagVanHetJaar(datum->tekst) / 365.0);
        }
        auto gewogen = [&](const char* inhoud) {
            const std::string i = inhoud;
            return static_cast<double>(VeiligDelen(A * Getal(i + "1") + B * Getal(i + "2"), M));
        };
        Tekst("LblMelkKoe", FormatFloat("0", VeiligDelen(VeiligDelen(T, Getal("SpenKoe")), F)));
        Tekst("LblVetKoe", FormatFloat("0.00", gewogen("SpeVet")));
        Tekst("LblEiwitKoe", FormatFloat("0.00", gewogen("SpeEiwit")));
        Tekst("LblFosforKoe", FormatFloat("0", gewogen("SpeFosfor")));
        Tekst("LblUreumKoe", FormatFloat("0", gewogen("SpeUreum")));
    }
    UpdateForfaits();
    v_.ControleerSheet(1, false);
}

void TSheetRegels::UpdateForfaits() {
    TControlModel::TBundel bundel(m_);
    const int J = static_cast<int>(Round(Getal("SpeJaartal")));
    const float K = static_cast<float>(Getal("LblMelkKoe"));
    const bool bio = WeideAangevinkt(Z("ChkBioBedrijf"));
    auto tekst = [this](const char* naam) {
        const TControl* c = Z(naam);
        return c ? c->tekst : std::string();
    };
    for (const char* n : {"LblExcrMk1", "LblExcrMk2", "LblExcrPi1", "LblExcrPi2", "LblExcrKa1", "LblExcrKa2"}) Tekst(n, "");
    // A weighted norm of slurry and solid manure by the share on slurry.
    auto gewogen = [](float aandeel, const TExcretieNorm& n) {
        const float s = aandeel / 100;
        return s * n.drijfN + (1 - s) * n.vastN;
    };
    if (!tekst("LblUreumKoe").empty() && !tekst("SpeDrijfMk").empty()) {
        const TExcretieNorm n = ExcretieKoe ? ExcretieKoe(J, K, static_cast<float>(Getal("LblUreumKoe"))) : TExcretieNorm{};
        Tekst("LblExcrMk1", FormatFloat("0.0", gewogen(static_cast<float>(Getal("SpeDrijfMk")), n)));
        Tekst("LblExcrMk2", FormatFloat("0.0", n.p2o5));
    }
    struct TJongvee {
        const char *aantal, *drijf, *lblN, *lblP;
        int dier;
        float bioN;  // an organic farm's fixed nitrogen, whatever the year
    };
    for (const TJongvee& j : {TJongvee{"SpenPink", "SpeDrijfPi", "LblExcrPi1", "LblExcrPi2", 2, 66.0f},
                              TJongvee{"SpenKalf", "SpeDrijfKa", "LblExcrKa1", "LblExcrKa2", 3, 32.3f}}) {
        if (tekst(j.aantal).empty() || tekst(j.drijf).empty()) continue;
        const TExcretieNorm n = ExcretieJongvee ? ExcretieJongvee(J, j.dier) : TExcretieNorm{};
        Tekst(j.lblN, FormatFloat("0.0", bio ? j.bioN : gewogen(static_cast<float>(Getal(j.drijf)), n)));
        Tekst(j.lblP, FormatFloat("0.0", n.p2o5));
    }
    VulExcretieGraasdieren();
}

// --- Side branches -------------------------------------------------------------------------------

void TSheetRegels::RbtGraasdierClick(const std::string& afzender) {
    TControlModel::TBundel bundel(m_);
    if (afzender == "RbtGraasNee") v_.LeegMakenOvGraas();
    const bool ja = WeideAangevinkt(Z("RbtGraasJa")), nee = WeideAangevinkt(Z("RbtGraasNee"));
    Zichtbaar("PnlGraasdieren", ja);
    // Their share of nature grassland counts only with them (as the grazing sheet's layout holds).
    Aan("SpeVgnWeidOvg", ja && Getal("LblOppNatuur") > 0 && Getal("LblOppGraspr") > 0);
    for (const char* n : {"SpeStrooiS2", "SpeStrooiZ2", "SpeStrooiK2", "SpeStrooiO2"}) {
        Aan(n, ja);
        if (nee)
            if (TControl* c = Z(n)) m_.ZetSpinWaarde(*c, 0);
    }
    v_.SetColorSpeDisable();
    v_.ControleerSheet(5, false);
}

void TSheetRegels::RbtIntensiefClick(const std::string& afzender) {
    TControlModel::TBundel bundel(m_);
    if (afzender == "RbtIntensiefNee") v_.LeegMakenIntensief();
    const bool ja = WeideAangevinkt(Z("RbtIntensiefJa")), nee = WeideAangevinkt(Z("RbtIntensiefNee"));
    Zichtbaar("PnlIntensief", ja && (v_.FjnOptieKring || v_.Programma() == prog_qf));
    Zichtbaar("PnlIntensiefDetail", ja && (v_.FjnOptieKring || v_.Programma() == prog_qf));
    // What the branch forces on the manure sheets waits while a plan is being put on the window:
    // the plan's own answers follow.
    if (v_.FModusInvoer == invoer_gebruiker) {
        // Intensive livestock always has housed-animal slurry and solid manure. Without it the
        // boxes are the user's again, ticks kept: a farm may take in such manure from elsewhere.
        for (const char* n : {"ChkDmStal", "ChkVmStal"}) {
            TControl* c = Z(n);
            if (!c) continue;
            m_.ZetIngeschakeld(*c, nee || !ja);
            if (ja && c->vink != TVinkStand::aan) {
                m_.ZetVink(*c, TVinkStand::aan);
                m_.RoepHandler(n);
            }
        }
        if (TControl* c = Z("ChkScheidenDmStal")) {
            m_.ZetIngeschakeld(*c, ja);
            if (!ja && c->vink != TVinkStand::uit) {
                m_.ZetVink(*c, TVinkStand::uit);
                m_.RoepHandler(c->naam);
            }
        }
    }
    for (const char* n : {"SpeStrooiS3", "SpeStrooiZ3", "SpeStrooiK3", "SpeStrooiO3"}) {
        Aan(n, ja);
        if (nee)
            if (TControl* c = Z(n)) m_.ZetSpinWaarde(*c, 0);
    }
    v_.SetColorSpeDisable();
    v_.ControleerSheet(5, false);
}

void TSheetRegels::RbtAkkerbouwClick(const std::string& afzender) {
    TControlModel::TBundel bundel(m_);
    if (afzender == "RbtAkkerbouwNee") v_.LeegMakenAkkerbouw();
    const bool ja = WeideAangevinkt(Z("RbtAkkerbouwJa"));
    for (const char* n : {"PnlAkkerbouwBasis", "PnlAkkerbouwOogst", "PnlAkkerbouwToel"}) Zichtbaar(n, ja);
    v_.TotaalAkkerOpp(0);
    v_.ControleerSheet(5, false);
}

// --- Geese damage --------------------------------------------------------------------------------

void TSheetRegels::SpeGanzenOppChange() {
    TControlModel::TBundel bundel(m_);
    double oppTotaal = 0;
    for (const char* land : {"Natuur", "Graspr"}) {
        const std::string l = land;
        const double opp = Getal("SpeGanzenOpp_" + l);
        oppTotaal += static_cast<single>(opp);
        TControl* vraat = Z("SpeGanzenVraat_" + l);
        if (!vraat) continue;
        m_.ZetIngeschakeld(*vraat, opp > 0);
        if (opp == 0) m_.ZetSpinWaarde(*vraat, 0);
        // At most 20 tonnes of dry matter a hectare.
        m_.ZetGrenzen(*vraat, vraat->min, static_cast<double>(Round(opp * 20000)));
        if (vraat->max > 0 && TekstNaarGetal(vraat->tekst) > vraat->max) m_.ZetSpinWaarde(*vraat, vraat->max);
        THoofdvenster::SetHintControl(m_, *vraat);
    }
    Tekst("EdtGanzenOpp_Gras", FormatFloat("0.00", oppTotaal));
    // The previews follow the damage, which the area may just have lowered.
    SpeGanzenVraatChange();
}

void TSheetRegels::SpeGanzenVraatChange() {
    TControlModel::TBundel bundel(m_);
    const single natuur = static_cast<single>(Getal("SpeGanzenVraat_Natuur")), graspr = static_cast<single>(Getal("SpeGanzenVraat_Graspr"));
    Tekst("EdtGanzenVraat_Gras", FormatFloat("0", natuur + graspr));
    Tekst("LblGanzenVraat_Natuur", FormatFloat("0", VeiligDelen(natuur, Getal("SpeGanzenOpp_Natuur"))));
    Tekst("LblGanzenVraat_Graspr", FormatFloat("0", VeiligDelen(graspr, Getal("SpeGanzenOpp_Graspr"))));
    Tekst("LblGanzenVraat_Gras", FormatFloat("0", VeiligDelen(Getal("EdtGanzenVraat_Gras"), Getal("EdtGanzenOpp_Gras"))));
    v_.SetColorSpeDisable();
    v_.ControleerSheet(6, false);
}

// --- Parameter options of the extra-input sheet ----------------------------------------------------

namespace {

// An option: its radio pair, its panel and the inputs it shows.
struct TOptie {
    const char *nee, *ja, *paneel;
    std::initializer_list<const char*> invoer;
};

const TOptie opties[] = {
    {"RbtParamGrasNee", "RbtParamGrasJa", "PnlParamGras",
     {"SpeParamGrasOpn", "SpeParamGrasVem", "SpeParamGrasRe", "SpeParamGrasP", "SpeParamGrasCH4", "ChkParamGrasVEMgat"}},
    {"RbtGewichtNee", "RbtGewichtJa", "PnlGewicht", {"SpeGewFactor"}},
    {"RbtVemBehNee", "RbtVemBehJa", "PnlVemBeh", {"SpeVemFactor", "ChkRekenVEMgat"}},
    {"RbtOpnVgNee", "RbtOpnVgJa", "PnlOpnVg", {"SttHuiskavel", "SpeHuiskavel"}},
    {"RbtPensNee", "RbtPensJa", "", {"SpeCorrectieCH4"}},
    {"RbtOxidatieNee", "RbtOxidatieJa", "PnlOxidatie", {"SpeOxidatieCH4"}},
    {"RbtMinerNee", "RbtMinerJa", "", {"SttMinerVeen", "SpeMinerVeen"}},
};

}  // namespace

void TSheetRegels::ParameterOptie(const std::string& afzender) {
    const TRelease R = v_.Release();
    const bool intern = R == vum_intern, veen = R == vum_veenweid;
    for (const TOptie& o : opties) {
        if (afzender != o.nee && afzender != o.ja) continue;
        // What the edition's calculation counts is offered: the fresh-grass and peat parameters
        // in the internal and the peat edition, the others in the internal one. The pilot edition
        // shows rumen fermentation where the breeding value is ticked, but does not count it:
        // the row says so and takes nothing.
        const std::string_view ja0 = o.ja;
        const bool pens = ja0 == "RbtPensJa";
        const bool telt = ja0 == "RbtParamGrasJa" || ja0 == "RbtMinerJa" ? intern || veen : intern;
        const bool toon = pens ? intern || (R == vum_pilot && WeideAangevinkt(Z("ChkPilot_Pensferm"))) : telt;
        // Only a row shown and not counted takes no input; the hidden ones keep their state.
        const bool aan = telt || !toon;
        for (const char* n : {o.nee, o.ja}) {
            Zichtbaar(n, toon);
            Aan(n, aan);
        }
        const bool ja = toon && WeideAangevinkt(Z(o.ja));
        // Peat mineralisation switched on starts from its standard value; a tick that stays
        // where it was changes nothing.
        const TControl* mineralisatie = Z("SpeMinerVeen");
        const bool wasUit = mineralisatie && !mineralisatie->zichtbaar;
        if (*o.paneel) Zichtbaar(o.paneel, ja);
        // The peat's own mineralisation counts only on a farm with peat: shown elsewhere, it takes
        // nothing (hidden, it keeps its state).
        const bool opVeen = ja0 != "RbtMinerJa" || !ja || HeeftVeen();
        for (const char* n : o.invoer) {
            Zichtbaar(n, ja);
            Aan(n, aan && opVeen);
        }
        if (pens) {
            Zichtbaar("PnlPens", toon);
            Zichtbaar("SttPens", toon && !telt);
            Tekst("SttPens", toon && !telt ? "Pensfermentatie wordt in deze editie niet meegerekend" : "");
        }
        if (afzender == "RbtMinerJa" && ja && wasUit)
            if (TControl* c = Z("SpeMinerVeen")) m_.ZetSpinWaarde(*c, 235);
    }
}

void TSheetRegels::ParametersVanEditie() {
    for (const TOptie& o : opties) ParameterOptie(o.nee);
    // The design's heads of the options: the questions name their rows.
    for (const char* n : {"SttParamGras", "SttWeidAMS", "SttVemBeh", "SttGewicht", "SttAffak"}) Zichtbaar(n, false);
}

// --- Registration ----------------------------------------------------------------------------------

void TSheetRegels::KoppelMestEnWeide() {
    auto zet = [this](const std::string& naam, TControlModel::THandler h) {
        m_.ZetHandler(naam, AlsMelding(std::move(h)));
    };
    zet("SpeJaartal", [this] { UpdateForfaits(); });
    for (const char* n : {"RbtGraasNee", "RbtGraasJa"}) zet(n, [this, n] { RbtGraasdierClick(n); });
    for (const char* n : {"RbtIntensiefNee", "RbtIntensiefJa"}) zet(n, [this, n] { RbtIntensiefClick(n); });
    for (const char* n : {"RbtAkkerbouwNee", "RbtAkkerbouwJa"}) zet(n, [this, n] { RbtAkkerbouwClick(n); });
    for (const char* n : {"SpeUurWeidBMk", "SpeUurWeidOMk", "SpeUurCombiBMk", "SpeUurCombiOMk", "SpeUurWeidBPi", "SpeUurWeidOPi",
                          "SpeUurWeidBKa", "SpeUurWeidOKa", "SpeGebrNormTot1", "SpeGebrNormTot2", "SpeGebrNormDm1"})
        zet(n, [this] { v_.ControleerSheet(1, false); });
    for (const char* n : {"SpeGanzenOpp_Natuur", "SpeGanzenOpp_Graspr"}) zet(n, [this] { SpeGanzenOppChange(); });
    for (const char* n : {"SpeGanzenVraat_Natuur", "SpeGanzenVraat_Graspr"}) zet(n, [this] { SpeGanzenVraatChange(); });
    for (const TOptie& o : opties)
        for (const char* n : {o.nee, o.ja}) zet(n, [this, n] { ParameterOptie(n); });
    KoppelStallenEnMest();
}

}  // namespace tolvane

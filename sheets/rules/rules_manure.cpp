// The share groups that keep 100 %, the organic-manure panels of sheet 9 (supply, removal,
// stocks with their standard contents, the additive), the application per land use with the
// rest rule, the reset buttons of manure, fertiliser and bedding, and the norm answers and
// controls these rules need.
#include <algorithm>
#include <array>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_set>

#include "model/messages.h"
#include "model/numbers.h"
#include "norms/norm_store.h"
#include "sheets/rules/fertilisation_dialog.h"
#include "sheets/rules/sheet_handlers.h"
#include "sheets/window/main_window.h"

namespace tolvane {

namespace {

// --- Share groups -------------------------------------------------------------------------------

struct TAandeelGroep {
    const char* prefix;
    int leden;    // members 1..leden
    int familie;  // the size of the arrays of the family the group belongs to
    const char* melding;
};

constexpr TAandeelGroep aandeelGroepen[] = {
    {"SpeMethDmGras", 6, 6, "Totaal aandeel <> 100 %"},
    {"SpeMethDmBouw", 5, 6, "Totaal aandeel <> 100 %"},
    {"SpeMethMcGras", 6, 6, "Totaal aandeel <> 100 %"},
    // The fifth arable field of mineral concentrate belongs to no group.
    {"SpeMethMcBouw", 4, 6, "Totaal aandeel <> 100 %"},
    {"SpeMethKmKor", 2, 3, "Totaal aandeel <> 100 %"},
    {"SpeMethKmVlb", 3, 3, "Totaal aandeel <> 100 %"},
    {"SpeEleHerkomst", 4, 4, "Totaal aandeel herkomst <> 100 %"},
    {"SpeStrooiS", 3, 3, "Totaal aandeel strooisel <> 100 %"},
    {"SpeStrooiZ", 3, 3, "Totaal aandeel strooisel <> 100 %"},
    {"SpeStrooiK", 3, 3, "Totaal aandeel strooisel <> 100 %"},
    {"SpeStrooiO", 3, 3, "Totaal aandeel strooisel <> 100 %"},
    {"SpeBodemN", 6, 6, "Totaal aandeel bodem <> 100 %"},
    {"SpeBodemG", 6, 6, "Totaal aandeel bodem <> 100 %"},
    {"SpeBodemM", 6, 6, "Totaal aandeel bodem <> 100 %"},
    {"SpeBodemA", 6, 6, "Totaal aandeel bodem <> 100 %"},
};

// --- Organic manure -------------------------------------------------------------------------------

// The kinds by their TomSoort number 1..11: the name part of their fields, the standard norm's
// kind, and the bounds of their stock contents (kg N and kg P2O5 per ton).
struct TMestSoort {
    const char* naam;
    TomSoort soort;
};

constexpr TMestSoort mestSoorten[12] = {
    {"", om_wmgraas},
    {"DmGraas", om_dmgraas},
    {"VmGraas", om_vmgraas},
    {"DmStal", om_dmstal},
    {"VmStal", om_vmstal},
    {"Compost", om_compost},
    {"FracDun", om_fracdun},
    {"FracDik", om_fracdik},
    {"RenuWat", om_renuwat},
    {"MinConc", om_minconc},
    {"Digest", om_digest},
    {"Overig", om_overig},
};

std::string Veld(int soort, const char* deel) { return std::string("Spe") + mestSoorten[soort].naam + deel; }

constexpr const char* landen[] = {"Gras", "Natuur", "Mais", "Akker"};

// The application field of a kind on a land use; mineral concentrate's maize field is spelled so.
std::string MaakToedVeld(int soort, std::string_view land) {
    if (soort == 9 && land == "Mais") return "EdtMinConcMaisTonha";
    return std::string("Edt") + mestSoorten[soort].naam + std::string(land) + "TonHa";
}

// The same, put together once for the land uses of `landen`: every area and amount change asks
// for them.
const std::string& ToedVeld(int soort, std::string_view land) {
    static const auto namen = [] {
        std::array<std::array<std::string, 4>, std::size(mestSoorten)> n;
        for (std::size_t s = 0; s < n.size(); ++s)
            for (std::size_t l = 0; l < 4; ++l) n[s][l] = MaakToedVeld(static_cast<int>(s), landen[l]);
        return n;
    }();
    for (std::size_t l = 0; l < 4; ++l)
        if (land == landen[l] && soort >= 0 && static_cast<std::size_t>(soort) < namen.size())
            return namen[static_cast<std::size_t>(soort)][l];
    thread_local std::string ander;
    ander = MaakToedVeld(soort, land);
    return ander;
}

// The rest rule: what the first land use with an area (production grassland, nature grassland,
// silage maize, arable land) takes of the amount T, given what the later ones received. Returns
// that land use's index, -1 without any area.
int RestLand(const double opp[4], double T, const double ontvangen[4], double& rest) {
    rest = T;
    double voor = 0;
    for (int i = 0; i < 4; ++i) {
        if (i > 0 && voor > 0) rest -= ontvangen[i];
        voor += opp[i];
    }
    for (int i = 0; i < 4; ++i)
        if (opp[i] > 0) return i;
    return -1;
}

struct TKmGrootheid {
    const char *totaal, *veld;
};
constexpr TKmGrootheid kmToedGrootheden[] = {{"LblKmToedHoev", "EdtKmKg"}, {"LblKmToedNamm", "EdtNamm"}, {"LblKmToedNnit", "EdtNnit"},
                                         {"LblKmToedNure", "EdtNure"}, {"LblKmToedFosf", "EdtFosf"}, {"LblKmToedKali", "EdtKali"},
                                         {"LblKmToedLime", "EdtLime"}, {"LblKmToedDolo", "EdtDolo"}};

// Default rows 2.. of the bedding grid: description, kind, N and P content (g/kg, "" none).
struct TStrooiRij {
    const char *omschrijving, *soort, *n, *p;
};
constexpr TStrooiRij strooiRijen[] = {
    {"Tarwestro", "Stro", "6.4", "1.0"},   {"Gerstestro", "Stro", "6.7", "0.7"}, {"Roggestro", "Stro", "3.9", "0.8"},
    {"Zaagsel/strooisel", "Zaagsel", "0.1", "0.1"}, {"Kalk", "Kalk", "", ""}, {"Riet", "Overig", "", ""},
    {"...", "Overig", "", ""},              {"...", "Overig", "", ""},            {"...", "Overig", "", ""},
};

}  // namespace

// --- Share groups ---------------------------------------------------------------------------------

void TSheetRegels::ControleerAandeel(TControl& lid) {
    // A plan put on the window keeps its shares as stored: the rule is the user's.
    if (v_.FModusInvoer != invoer_gebruiker) return;
    const TAandeelGroep* groep = nullptr;
    for (const TAandeelGroep& g : aandeelGroepen)
        if (lid.naam.rfind(g.prefix, 0) == 0) {
            groep = &g;
            break;
        }
    if (!groep) return;
    const std::string prefix = groep->prefix;
    const int n = groep->leden;
    int k = lid.naam.size() == prefix.size() + 1 ? lid.naam.back() - '0' : 0;
    if (lid.tag >= 1 && lid.tag <= n && prefix.rfind("SpeBodem", 0) != 0) k = lid.tag;
    if (k < 1 || k > n) return;
    TControl* leden[7] = {};
    int oud[7] = {}, nieuw[7] = {};
    // A member the user cannot change takes no part: no difference flows into it.
    bool beweegt[7] = {};
    for (int i = 1; i <= n; ++i) {
        leden[i] = Z(prefix + std::to_string(i));
        if (!leden[i]) continue;
        oud[i] = nieuw[i] = static_cast<int>(Round(TekstNaarGetal(leden[i]->tekst)));
        beweegt[i] = leden[i]->ingeschakeld || i == k;
    }
    auto som = [&] {
        int s = 0;
        for (int i = 1; i <= n; ++i) s += nieuw[i];
        return s;
    };
    const int totaal = som();
    aandeelTotaal_ = totaal;
    if (totaal == 100) return;
    // The members after the changed one give way first, in their order, then those before it,
    // the changed one last.
    std::vector<int> volgorde;
    for (int i = k + 1; i <= n; ++i) volgorde.push_back(i);
    for (int i = 1; i <= k; ++i) volgorde.push_back(i);
    int verschil = totaal > 100 ? totaal - 100 : 100 - totaal;
    for (int i : volgorde) {
        if (verschil <= 0 || !beweegt[i]) continue;
        if (totaal > 100) {
            nieuw[i] = std::max(0, nieuw[i] - verschil);
            verschil = som() - 100;
        } else {
            nieuw[i] = std::min(100, nieuw[i] + verschil);
            verschil = 100 - som();
        }
    }
    aandeelTotaal_ = som();
    for (int i : volgorde) {
        if (!leden[i] || nieuw[i] == oud[i]) continue;
        const std::string was = leden[i]->tekst;
        m_.ZetSpinWaarde(*leden[i], nieuw[i]);
        if (leden[i]->tekst != was) m_.RoepHandler(leden[i]->naam);
    }
    int nu = 0;
    for (int i = 1; i <= n; ++i)
        if (leden[i]) nu += static_cast<int>(Round(TekstNaarGetal(leden[i]->tekst)));
    if (nu != 100) ToonMelding(groep->melding, mtError, mbOK);
}

void TSheetRegels::SpeMethodeOmChange(TControl& lid) {
    if (!lid.tekst.empty()) ControleerAandeel(lid);
    // Sod injection decides which application measures can be chosen.
    if (v_.FModusInvoer == invoer_gebruiker) SetMaatregelen();
    v_.ControleerSheet(9, false);
}

void TSheetRegels::SpeMethKmChange(TControl& lid) {
    if (!lid.tekst.empty()) ControleerAandeel(lid);
    v_.ControleerSheet(10, false);
}

// --- Organic manure supply, removal and stocks -------------------------------------------------------

void TSheetRegels::SpeOmAanAfvChange(int soort) {
    if (soort < 1 || soort > 11) return;
    TControlModel::TBundel bundel(m_);
    // The grazing-animal and the housed-animal manures share a handler each.
    const int eerste = soort <= 2 ? 1 : soort <= 4 ? 3 : soort, laatste = soort <= 2 ? 2 : soort <= 4 ? 4 : soort;
    for (int s = eerste; s <= laatste; ++s)
        for (const char* kant : {"Aan", "Afv"}) {
            const TControl* hoev = Z(Veld(s, kant) + "0");
            for (const char* i : {"1", "2"}) {
                TControl* c = Z(Veld(s, kant) + i);
                if (!c) continue;
                m_.ZetIngeschakeld(*c, false);
                // A cleared quantity is not yet a quantity: its totals wait.
                if (!hoev || hoev->tekst.empty()) continue;
                const double q = TekstNaarGetal(hoev->tekst);
                m_.ZetIngeschakeld(*c, q > 0);
                m_.ZetZichtbaar(*c, q > 0);
                if (q == 0) m_.ZetSpinWaarde(*c, 0);
            }
        }
    if (soort > 2) OmToedChange();
    v_.SetColorSpeDisable();
    v_.ControleerSheet(9, false);
}

void TSheetRegels::SpeOmVrdHoevChange() {
    TControlModel::TBundel bundel(m_);
    for (int s = 1; s <= 11; ++s)
        for (const char* vrd : {"VrdBegin", "VrdEind"}) {
            const bool voorraad = Getal(Veld(s, vrd) + "0") > 0;
            for (const char* i : {"1", "2"}) Zichtbaar(Veld(s, vrd) + i, voorraad);
        }
    OmToedChange();
    v_.ControleerSheet(9, false);
}

void TSheetRegels::SpeVizuraChange() {
    const single verbruik = static_cast<single>(Getal("SpeVizuraBegin")) + static_cast<single>(Getal("SpeVizuraAanv")) -
                            static_cast<single>(Getal("SpeVizuraEind"));
    Tekst("EdtVizuraVerbr", FormatFloat("0", verbruik));
    OmToedChange();
    v_.ControleerSheet(9, false);
}

// The window's start-state filling: one place for the norm contents of a manure kind.
void TSheetRegels::VulNormGehaltenVoorraad(int soort) { v_.VulNormGehaltenVoorraad(soort); }

void TSheetRegels::BeginToestandMest() {
    TControlModel::TBundel bundel(m_);
    for (int s = 1; s <= 11; ++s) {
        for (const char* deel : {"Aan0", "Aan1", "Aan2", "Afv0", "Afv1", "Afv2", "VrdBegin0", "VrdEind0"})
            if (TControl* c = Z(Veld(s, deel))) m_.ZetSpinWaarde(*c, 0);
        VulNormGehaltenVoorraad(s);
    }
    // The first application method whole, the others none.
    for (const char* groep : {"SpeMethDmGras", "SpeMethDmBouw", "SpeMethMcGras", "SpeMethMcBouw"})
        for (int i = 2; i <= 6; ++i)
            if (TControl* c = Z(groep + std::to_string(i))) m_.ZetSpinWaarde(*c, 0);
}

// --- Application per land use ---------------------------------------------------------------------------

void TSheetRegels::OmToedChange() {
    if (v_.Programma() != prog_vum && v_.Programma() != prog_qf) return;
    TControlModel::TBundel bundel(m_);
    const double opp[4] = {Getal("LblOppGraspr"), Getal("LblOppNatuur"), Getal("LblOppMais"), Getal("LblOppAkker")};
    for (int soort : {5, 9, 11}) {
        const double T = Getal(Veld(soort, "Aan0")) + Getal(Veld(soort, "VrdBegin0")) - Getal(Veld(soort, "Afv0")) -
                         Getal(Veld(soort, "VrdEind0"));
        double ontvangen[4] = {};
        for (int i = 1; i < 4; ++i) ontvangen[i] = Getal(ToedVeld(soort, landen[i])) * opp[i];
        double rest = 0;
        const int land = RestLand(opp, T, ontvangen, rest);
        if (land >= 0) Tekst(ToedVeld(soort, landen[land]), FormatFloat("0.#", rest / opp[land]));
    }
    const double G = opp[0], N = opp[1], M = opp[2], A = opp[3];
    // A land use the farm has not receives nothing: its column goes, for every kind.
    for (int soort = 1; soort <= 11; ++soort) {
        const bool rust = soort == 1 || soort == 2 || (soort >= 6 && soort <= 10);
        Zichtbaar(ToedVeld(soort, "Natuur"), N > 0 && (!rust || G > 0));
        Zichtbaar(ToedVeld(soort, "Mais"), M > 0 && (!rust || G + N > 0));
        Zichtbaar(ToedVeld(soort, "Akker"), A > 0 && (!rust || G + N + M > 0));
        if (soort == 5 || soort == 9 || soort == 11) Zichtbaar(ToedVeld(soort, "Gras"), G > 0);
    }
    // The dialog divides over crops; with arable land only there is nothing to divide.
    Zichtbaar("BtnBemestOm", G + N + M > 0);
    Zichtbaar("SttBemestOm", G + N + M > 0);
    v_.ControleerSheet(9, false);
}

void TSheetRegels::KmToedChange() {
    TControlModel::TBundel bundel(m_);
    if (v_.Programma() == prog_vum || v_.Programma() == prog_qf) {
        const double opp[4] = {Getal("LblOppGraspr"), Getal("LblOppNatuur"), Getal("LblOppMais"), Getal("LblOppAkker")};
        for (const TKmGrootheid& q : kmToedGrootheden) {
            double ontvangen[4] = {};
            for (int i = 1; i < 4; ++i) ontvangen[i] = Getal(std::string(q.veld) + landen[i]);
            double rest = 0;
            const int land = RestLand(opp, Getal(q.totaal), ontvangen, rest);
            if (land >= 0) Tekst(std::string(q.veld) + landen[land], FormatFloat("0", rest));
        }
        // A land use the farm has not receives nothing: its column goes.
        for (const TKmGrootheid& q : kmToedGrootheden)
            for (int i = 0; i < 4; ++i)
                if (TControl* c = Z(std::string(q.veld) + landen[i])) m_.ZetZichtbaar(*c, opp[i] > 0);
        const bool dialoog = opp[0] + opp[1] + opp[2] > 0;
        Zichtbaar("BtnBemestKm", dialoog);
        Zichtbaar("SttBemestKm", dialoog);
    }
    v_.SetColorSpeDisable();
    v_.ControleerSheet(10, false);
}

// --- Reset buttons -----------------------------------------------------------------------------------

void TSheetRegels::BtnInitAanAfvMestClick() {
    TControlModel::TBundel bundel(m_);
    // The fields of the kinds' panels; the group's own fields (methods, ammonium shares, the
    // additive) stay.
    std::unordered_set<std::string> spins, edits;
    for (int s = 1; s <= 11; ++s) {
        for (const char* deel : {"Aan", "Afv", "VrdBegin", "VrdEind"})
            for (const char* i : {"0", "1", "2"}) spins.insert(Veld(s, deel) + i);
        for (const char* land : landen) edits.insert(ToedVeld(s, land));
    }
    for (std::size_t i = 0; i < m_.Aantal(); ++i) {
        TControl& c = m_.Op(static_cast<int>(i));
        if (c.soort == TSoortControl::spin && c.ingeschakeld && spins.count(c.naam)) {
            m_.ZetSpinWaarde(c, 0);
            m_.RoepHandler(c);
        } else if (c.soort == TSoortControl::edit && edits.count(c.naam)) {
            m_.ZetTekst(c, FormatFloat("0.0", 0));
        }
    }
}

void TSheetRegels::BtnInitKunstmestClick() {
    v_.InitStringGrid(Z("GrdKunstmest"));
    VulTotalenGrid_Kunstmest(m_.Control("GrdKunstmest"));
    FrmBemesten().OpenBemesting(bem_km);
    VulBemestingen(bem_km);
}

void TSheetRegels::BtnInitStrooiselClick() {
    TControl* g = Z("GrdStrooisel");
    if (!g) return;
    TControlModel::TBundel bundel(m_);
    for (int r = 2; r < g->rijen; ++r)
        for (int k = 1; k < g->kolommen; ++k) m_.ZetCel(*g, k, r, "");
    // The contents in the user's notation.
    auto getal = [](const char* t) {
        std::string s = t;
        std::replace(s.begin(), s.end(), '.', Decimaalteken());
        return s;
    };
    int r = 2;
    for (const TStrooiRij& rij : strooiRijen) {
        if (r >= g->rijen) break;
        m_.ZetCel(*g, 1, r, rij.omschrijving);
        m_.ZetCel(*g, 2, r, rij.soort);
        if (g->kolommen > 8) {
            m_.ZetCel(*g, 7, r, getal(rij.n));
            m_.ZetCel(*g, 8, r, getal(rij.p));
        }
        ++r;
    }
    VulTotalenGrid_Strooisel(*g);
}

// --- After a load or a clear ------------------------------------------------------------------------------

void TSheetRegels::HerberekenMestEnWeide() {
    TControlModel::TBundel bundel(m_);
    UpdateMelkprod();
    for (const char* dier : {"Mk", "Pi", "Ka"}) Tekst(std::string("EdtVast") + dier, FormatFloat("0", 100 - Getal(std::string("SpeDrijf") + dier)));
    const bool drijfmest = Getal("SpeDrijfMk") + Getal("SpeDrijfPi") + Getal("SpeDrijfKa") > 0;
    Aan("SpeCapMestopslag", drijfmest);
    Aan("ChkOxidatie", drijfmest && Getal("SpeCapMestopslag") >= 100 && Getal("SpeDrijfMk") > 10);
    RbtGraasdierClick("");
    RbtIntensiefClick("");
    RbtAkkerbouwClick("");
    // The plan's manure kinds stay as loaded; only what housing and processing lock is locked.
    UpdateChkRenuWat(false);
    UpdateChkFracDun(false);
    UpdateChkFracDik(false);
    for (int s : {1, 3, 5, 6, 7, 8, 9, 10, 11}) SpeOmAanAfvChange(s);
    SpeOmVrdHoevChange();
    SpeVizuraChange();
    // Geese: the locks, limits and previews, the loaded damage as it is.
    double oppGras = 0;
    for (const char* land : {"Natuur", "Graspr"}) {
        const std::string l = land;
        const double opp = Getal("SpeGanzenOpp_" + l);
        oppGras += static_cast<single>(opp);
        Aan("SpeGanzenVraat_" + l, opp > 0);
        if (TControl* c = Z("SpeGanzenVraat_" + l)) {
            m_.ZetGrenzen(*c, c->min, static_cast<double>(Round(opp * 20000)));
            THoofdvenster::SetHintControl(m_, *c);
        }
    }
    Tekst("EdtGanzenOpp_Gras", FormatFloat("0.00", oppGras));
    SpeGanzenVraatChange();
    for (const TControl* ja : {Z("RbtParamGrasJa"), Z("RbtGewichtJa"), Z("RbtVemBehJa"), Z("RbtOpnVgJa"), Z("RbtPensJa"),
                               Z("RbtOxidatieJa"), Z("RbtMinerJa")})
        if (ja) {
            // Shown as the option stands, without the standard value a click writes.
            const std::string naam = ja->naam == "RbtMinerJa" ? "RbtMinerNee" : ja->naam;
            ParameterOptie(naam);
        }
    OmToedChange();
    KmToedChange();
}

// --- Registration -------------------------------------------------------------------------------------

// A rule's failure is told as a message; it never leaves the keystroke that raised it.
TControlModel::THandler AlsMelding(TControlModel::THandler h) {
    return [h = std::move(h)] {
        try {
            h();
        } catch (const std::exception& e) {
            ToonFout(e.what());
        }
    };
}

void TSheetRegels::KoppelMest() {
    auto zet = [this](const std::string& naam, TControlModel::THandler h) {
        m_.ZetHandler(naam, AlsMelding(std::move(h)));
    };
    for (const TAandeelGroep& g : aandeelGroepen) {
        const std::string p = g.prefix;
        if (p.rfind("SpeMeth", 0) != 0) continue;  // the other sheets' groups come with their own handlers
        const int laatste = p == "SpeMethMcBouw" || p == "SpeMethDmBouw" ? 5 : g.leden;
        for (int i = 1; i <= laatste; ++i) {
            const std::string n = p + std::to_string(i);
            if (p.rfind("SpeMethKm", 0) == 0) zet(n, [this, n] { SpeMethKmChange(m_.Control(n)); });
            else zet(n, [this, n] { SpeMethodeOmChange(m_.Control(n)); });
        }
    }
    for (int s = 1; s <= 11; ++s) {
        for (const char* kant : {"Aan", "Afv"}) {
            zet(Veld(s, kant) + "0", [this, s] { SpeOmAanAfvChange(s); });
            for (const char* i : {"1", "2"}) zet(Veld(s, kant) + i, [this] { v_.ControleerSheet(9, false); });
        }
        for (const char* vrd : {"VrdBegin", "VrdEind"}) zet(Veld(s, vrd) + "0", [this] { SpeOmVrdHoevChange(); });
        // Only compost, mineral concentrate and other manure have a grassland field: the others
        // go to grassland with what the fertilisation leaves.
        for (const char* land : landen)
            if (std::string_view(land) != "Gras" || s == 5 || s == 9 || s == 11)
                zet(ToedVeld(s, land), [this] { OmToedChange(); });
    }
    for (const char* n : {"SpeDigestTAN", "SpeOverigTAN"}) zet(n, [this] { v_.ControleerSheet(9, false); });
    for (const char* n : {"SpeVizuraBegin", "SpeVizuraAanv", "SpeVizuraEind"}) zet(n, [this] { SpeVizuraChange(); });
    zet("EdtVizuraVerbr", [this] { OmToedChange(); });
    for (const TKmGrootheid& q : kmToedGrootheden)
        for (const char* land : landen) zet(std::string(q.veld) + land, [this] { KmToedChange(); });
    zet("BtnInitAanAfvMest", [this] { BtnInitAanAfvMestClick(); });
    zet("BtnInitKunstmest", [this] { BtnInitKunstmestClick(); });
    zet("BtnInitStrooisel", [this] { BtnInitStrooiselClick(); });
    for (auto [knop, hint] : {std::pair{"BtnInitAanAfvMest", "Initialiseren aanvoer en afvoer organische mest"},
                              std::pair{"BtnInitKunstmest", "Initialiseren aanvoer en voorraden kunstmest"},
                              std::pair{"BtnInitStrooisel", "Initialiseren aanvoer en voorraden strooisel"}})
        if (TControl* c = Z(knop)) m_.ZetHint(*c, hint);
}

// The controls these rules use that the window's inventory lacks. The bounds of the stock
// contents are the table of ranges' (model/field_ranges.h).
std::vector<TControlRij> MestInventaris() {
    static std::deque<std::string> namen;
    std::vector<TControlRij> rijen;
    using enum TSoortControl;
    auto voeg = [&](std::string naam, TSoortControl soort, const char* ouder, const char* bijschrift) {
        namen.push_back(std::move(naam));
        rijen.push_back({namen.back().c_str(), soort, ouder, 0, 0, 0, bijschrift, ""});
    };
    voeg("LblFosforKoe", label, "TabSheet1", "");
    for (const char* n : {"LblGanzenVraat_Natuur", "LblGanzenVraat_Graspr", "LblGanzenVraat_Gras"}) voeg(n, label, "TabSheet6", "0");
    voeg("BtnInitAanAfvMest", knop, "TabSheet9", "Initialiseren");
    voeg("BtnInitKunstmest", knop, "TabSheet10", "Initialiseren");
    voeg("BtnInitStrooisel", knop, "TabSheet11", "Initialiseren");
    voeg("SttBemestOm", label, "TabSheet9", "invullen");
    voeg("SttBemestKm", label, "TabSheet10", "invullen");
    voeg("SttMinerVeen", label, "GrpMinerVeen", "N-mineralisatie veengrond (kg N/ha)");
    for (int s : {1, 2, 6, 7})
        for (const char* land : {"Natuur", "Mais", "Akker"}) voeg(ToedVeld(s, land), edit, "TabSheet9", "");
    for (const char* q : {"EdtNamm", "EdtNnit", "EdtNure", "EdtFosf"}) voeg(std::string(q) + "Gras", edit, "TabSheet10", "");
    return rijen;
}


// --- The norm store's answers ------------------------------------------------------------------------

void KoppelMestNormen(TSheetRegels& r, TNormen& normen) {
    // A lookup the norms cannot answer gives 0: a preview, never a failure of the rule.
    r.ExcretieKoe = [&normen](int jaar, float melk, float ureum) {
        TSheetRegels::TExcretieNorm n;
        try {
            n.drijfN = normen.Zoek_Excretie_Drijf_N(jaar, melk, ureum);
            n.vastN = normen.Zoek_Excretie_Vast_N(jaar, melk, ureum);
            n.p2o5 = normen.Zoek_Excretie_P2O5(jaar, melk);
        } catch (const std::exception&) {
        }
        return n;
    };
    r.ExcretieJongvee = [&normen](int jaar, int dier) {
        TSheetRegels::TExcretieNorm n;
        try {
            n.drijfN = normen.Zoek_ExcretieJv_Drijf_N(jaar, dier);
            n.vastN = normen.Zoek_ExcretieJv_Vast_N(jaar, dier);
            n.p2o5 = normen.Zoek_ExcretieJv_P2O5(jaar, dier);
        } catch (const std::exception&) {
        }
        return n;
    };
    r.StalNamen = [&normen](int n) {
        std::vector<std::string> namen;
        for (int i = 1; i <= n && i < static_cast<int>(normen.Normen_Stallen().size()); ++i)
            if (!normen.Normen_Stallen()[i].Stal_Code.empty())
                namen.push_back(normen.StalCodeToStalNaam(normen.Normen_Stallen()[i].Stal_Code));
        return namen;
    };
    r.StalLuchtwasser = [&normen](const std::string& code) {
        try {
            return !code.empty() && normen.StalCodeToStalMlkv(code).Stal_Luchtwasser;
        } catch (const std::exception&) {
            return false;
        }
    };
    r.IntensiefLuchtwasser = [&normen](int cat, int positie) {
        if (cat < 1 || cat > 7) return false;
        const RecNormenIntensief& c = normen.Normen_Intensief()[cat];
        if (positie < 1 || positie > c.nStallen || positie > 45) return false;
        return c.Stallen[positie].Stal_Luchtwasser;
    };
    r.MestNorm = [&normen](TomSoort soort, TMestVal w) {
        try {
            return normen.Norm_Mest(soort, w);
        } catch (const std::exception&) {
            return 0.0f;
        }
    };
    r.ScheidenNorm = [&normen](TomSoort fractie, Tmineraal mineraal, float rnd, float dik) {
        try {
            return normen.Mest_ScheidenNorm(fractie, mineraal, rnd, dik);
        } catch (const std::exception&) {
            return 0.0f;
        }
    };
}

}  // namespace tolvane

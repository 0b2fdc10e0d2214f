// The fertilisation dialog: its two tables, opening for one kind, the cell and table checks,
// closing with OK or Cancel, and its computed parts (rest column, totals, per-hectare rows and
// the figures per land use).
#include "sheets/rules/fertilisation_dialog.h"

#include <algorithm>

#include "model/messages.h"
#include "model/numbers.h"
#include "sheets/window/main_window.h"

namespace tolvane {

namespace {

constexpr TKleur kleurRest = kleur_info;          // the rest column
constexpr TKleur kleurGrijs = 0xC0C0C0;           // cannot be selected
constexpr TKleur kleurOngeldig = 0xFF7777;
constexpr TKleur kleurVast = 0xE3E3E3;            // fixed cells (3D light)
constexpr TKleur kleurScheiding = 0xA0A0A0;       // separator rows, as the grid lines
constexpr TKleur kleurTotaal = 0xE6E6FA;

const char* const koppen[] = {
    "Akkerbouw\nGPS-granen", "Akkerbouw\nluzerne", "Akkerbouw\nrode klaver", "Akkerbouw\nbieten",
    "Akkerbouw\nCCM, MKS", "Akkerbouw\ngranen\n", "Akkerbouw\nzaadgewassen\n", "Akkerbouw\ngraszaad",
    "Akkerbouw\npeulvruchten", "Akkerbouw\naardappelen", "Akkerbouw\npootgoed", "Akkerbouw\nuien, bollen",
    "Akkerbouw\ngroenten\nblad", "Akkerbouw\ngroenten\nniet-blad", "Akkerbouw\ngewassen\noverig",
    "Akkerbouw\nniet-geoogste\nvanggewassen", "Akkerbouw\ngeoogste\nvolggewassen", "Snijmais\n\n",
    "Snijmais\nniet-geoogste\nvanggewassen", "Snijmais\ngeoogste\nvolggewassen", "Grasland\ngeoogste\nvolggewassen",
    "Grasland\nnatuur", "Grasland\nproductie"};

// Organic manure kinds 3..11 with the check box that switches them on and their row name.
struct TMestRij {
    int soort;
    const char* vink;
    const char* naam;
};
constexpr TMestRij mestRijen[] = {{3, "ChkDmStal", "Staldieren - drijfmest"},    {4, "ChkVmStal", "Staldieren - vaste mest"},
                                  {5, "ChkCompost", "Compost, champost"},         {6, "ChkFracDun", "Gescheiden - dunne fractie"},
                                  {7, "ChkFracDik", "Gescheiden - dikke fractie"}, {8, "ChkRenuWat", "Spuiwater, stripwater"},
                                  {9, "ChkMinConc", "Mineralenconcentraat"},      {10, "ChkDigest", "Digestaat"},
                                  {11, "ChkOverig", "Overige organische mest"}};

}  // namespace

TFrmBemesten::TFrmBemesten(THoofdvenster& venster)
    : v_(venster), m_(venster.Model()), om_(&venster.C("GrdOm")), km_(&venster.C("GrdKm")) {
    FormCreate();
}

void TFrmBemesten::MaakGrid(TControl& g, int rijen) {
    m_.ZetRooster(g, rijen, 26);
    std::vector<int> b(26, 80);
    b[0] = 28, b[1] = 200, b[2] = 50;
    m_.ZetVorm(g, b, 46, 20, 0, 0);
    m_.ZetCel(g, 1, 1, "GEWASAREAAL");
    m_.ZetCel(g, 2, 1, "(ha)");
    for (int k = 3; k <= 25; ++k) m_.ZetCel(g, k, 0, koppen[k - 3]);
}

void TFrmBemesten::FormCreate() {
    FGrdOmOk = FGrdKmOk = true;
    TControlModel::TBundel bundel(m_);
    MaakGrid(*om_, 16);
    for (int k = 1; k <= 11; ++k) m_.ZetCel(*om_, 0, k + 2, std::to_string(k)), m_.ZetCel(*om_, 2, k + 2, "(ton/ha)");
    m_.ZetCel(*om_, 1, 15, "ORG. MEST TOTAAL");
    m_.ZetCel(*om_, 2, 15, "(ton/ha)");
    MaakGrid(*km_, 49);
    for (int n = 1; n <= 40; ++n) m_.ZetCel(*km_, 0, n + 2, std::to_string(n)), m_.ZetCel(*km_, 2, n + 2, "(kg)");
    m_.ZetCel(*km_, 1, 44, "KUNSTMEST TOTAAL");
    m_.ZetCel(*km_, 2, 44, "(kg)");
    const char* perHa[] = {"STIKSTOF PER HECTARE", "FOSFAAT PER HECTARE", "KALI PER HECTARE"};
    for (int i = 0; i < 3; ++i) m_.ZetCel(*km_, 1, 46 + i, perHa[i]), m_.ZetCel(*km_, 2, 46 + i, "(kg/ha)");
    InitStringGrids();
}

void TFrmBemesten::InitStringGrids() {
    LeegmakenGrid(*om_);
    LeegmakenGrid(*km_);
}

void TFrmBemesten::LeegmakenGrid(TControl& g) {
    TControlModel::TBundel bundel(m_);
    for (int r = 3; r < g.rijen; ++r)
        for (int k = 3; k <= 25; ++k) m_.ZetCel(g, k, r, "");
}

void TFrmBemesten::InitOmBemesting(TomSoort aMest) {
    const int k = static_cast<int>(aMest);
    if (aMest >= om_dmgraas && aMest <= om_overig)
        for (int c = 3; c <= 25; ++c) m_.ZetCel(*om_, c, k + 2, "");
    VulTotalenGrid(*om_);
}

double TFrmBemesten::Opp(const TControl& g, int kolom) const { return TekstNaarGetal(m_.Cel(g, kolom, 1).tekst); }

void TFrmBemesten::OpenBemesting(Tbemesten aBem) {
    TControlModel::TBundel bundel(m_);
    FGrdOmOk = FGrdKmOk = true;
    // The maize column is the rest column last of all, also without maize.
    const double graspr = TekstNaarGetal(v_.C("LblOppGraspr").tekst), natuur = TekstNaarGetal(v_.C("LblOppNatuur").tekst);
    FColBemRest = graspr > 0 ? 25 : natuur > 0 ? 24 : 20;
    FBemType = aBem;
    ToelToedZichtbaar = aBem == bem_om;
    TControl& g = aBem == bem_om ? *om_ : *km_;
    for (int k : {20, 24, 25}) m_.ZetCel(g, k, 0, koppen[k - 3]);
    m_.ZetCel(g, FColBemRest, 0, std::string(koppen[FColBemRest - 3]) + "\n(rest)");

    // The areas of the crop groups.
    auto spin = [&](const char* naam) {
        const TControl* c = m_.Zoek(naam);
        return c ? static_cast<double>(TekstNaarGetal(c->tekst)) : 0.0;
    };
    auto akker = [&](int tag) {
        const TControl* c = m_.ZoekOpTag("PnlAkkerbouwBasis", tag, TSoortControl::spin);
        return c ? static_cast<double>(TekstNaarGetal(c->tekst)) : 0.0;
    };
    for (int n = 1; n <= 15; ++n) m_.ZetCel(g, n + 2, 1, FormatFloat("0.00", akker(100 + n) + akker(200 + n)));
    m_.ZetCel(g, 18, 1, FormatFloat("0.00", spin("SpeOppAkker_Vang0") + spin("SpeOppAkker_Vang1")));
    m_.ZetCel(g, 19, 1, FormatFloat("0.00", spin("SpeOppAkker_VolgG") + spin("SpeOppAkker_VolgM")));
    m_.ZetCel(g, 20, 1, v_.C("LblOppMais").tekst);
    m_.ZetCel(g, 21, 1, FormatFloat("0.00", spin("SpeOppMais_Vang0") + spin("SpeOppMais_Vang1")));
    m_.ZetCel(g, 22, 1, FormatFloat("0.00", spin("SpeOppMais_VolgG") + spin("EdtOppMais_VolgA")));
    m_.ZetCel(g, 23, 1, FormatFloat("0.00", spin("SpeOppGras_VolgM") + spin("EdtOppGras_VolgA")));
    m_.ZetCel(g, 24, 1, v_.C("LblOppNatuur").tekst);
    m_.ZetCel(g, 25, 1, v_.C("LblOppGraspr").tekst);
    std::vector<int> breedtes = g.breedtes;
    for (int k = 3; k <= 25; ++k) breedtes[static_cast<std::size_t>(k)] = Opp(g, k) > 0 ? 80 : 0;

    std::vector<int> hoogtes(static_cast<std::size_t>(g.rijen), 20);
    hoogtes[0] = 46;
    auto rijZichtbaar = [&](int r, float beschikbaar) {
        double som = 0;
        for (int c = 3; c <= 25; ++c) som += TekstNaarGetal(m_.Cel(g, c, r).tekst);
        hoogtes[static_cast<std::size_t>(r)] = !m_.Cel(g, 1, r).tekst.empty() && (beschikbaar > 0 || som != 0) ? 21 : 0;
    };
    if (aBem == bem_om) {
        FnMest = 11;
        LblTabel = "  Toediening organische meststoffen aan gewassen";
        for (int r = 3; r <= 13; ++r) m_.ZetCel(g, 1, r, "");
        m_.ZetCel(g, 1, 3, "Graasdieren - drijfmest");
        m_.ZetCel(g, 1, 4, "Graasdieren - vaste mest");
        for (const TMestRij& rij : mestRijen) {
            const TControl* vink = m_.Zoek(rij.vink);
            if (vink && vink->vink == TVinkStand::aan) m_.ZetCel(g, 1, rij.soort + 2, rij.naam);
        }
        for (int c = 3; c <= 25; ++c)
            for (int r = 3; r <= 15; ++r) FToedOm[static_cast<std::size_t>(c - 3)][static_cast<std::size_t>(r - 3)] = m_.Cel(g, c, r).tekst;
        for (int k = 1; k <= 11; ++k) rijZichtbaar(k + 2, BeschikbaarOm(k));
    } else {
        FnMest = 40;
        LblTabel = "  Toediening kunstmest meststoffen aan gewassen";
        const TControl& km = v_.C("GrdKunstmest");
        for (int n = 1; n <= 40; ++n)
            m_.ZetCel(g, 1, n + 2, BeschikbaarKm(n) > 0 && n < km.rijen ? m_.Cel(km, 1, n).tekst : std::string());
        for (int c = 3; c <= 25; ++c)
            for (int r = 3; r <= 48; ++r) FToedKm[static_cast<std::size_t>(c - 3)][static_cast<std::size_t>(r - 3)] = m_.Cel(g, c, r).tekst;
        for (int n = 1; n <= 40; ++n) rijZichtbaar(n + 2, BeschikbaarKm(n));
    }

    // Cells of crop groups without area, and of unnamed rows, hold nothing.
    for (int c = 3; c <= 25; ++c)
        for (int r = 3; r <= FnMest + 2; ++r)
            if (Opp(g, c) == 0 || m_.Cel(g, 1, r).tekst.empty()) m_.ZetCel(g, c, r, "");

    for (int r = 0; r < g.rijen; ++r) {
        for (int c = 0; c < g.kolommen; ++c) {
            TKleur kleur = m_.Cel(g, c, r).kleur;
            if (r >= 3 && r <= FnMest + 2 && c >= 3) {
                if (c == FColBemRest) kleur = kleurRest;
                else if (!GrdBemSelectCell(g, c, r)) kleur = kleurGrijs;
                else kleur = ControleerCell(g, c, r) ? kleur_venster : kleurOngeldig;
            } else if (r == 1 && c >= 3) {
                kleur = kleurVast;
            } else if (r == 2 || r == FnMest + 3) {
                kleur = kleurScheiding;
            } else if (r >= FnMest + 4) {
                kleur = kleurTotaal;
            }
            m_.ZetCelKleur(g, c, r, kleur);
        }
    }
    int hoogte = 0, breedte = 0;
    for (int h : hoogtes) hoogte += h;
    for (int b : breedtes) breedte += b;
    FGrdHeight = std::min(hoogte + 20, 1150);
    FGrdWidth = std::min(breedte + 20, 1000);
    m_.ZetVorm(g, breedtes, 46, 20, FGrdWidth, FGrdHeight);
    VulTotalenGrid(g);
}

bool TFrmBemesten::Toon(Tbemesten aBem) {
    OpenBemesting(aBem);
    return ToonModaal && ToonModaal(*this);
}

bool TFrmBemesten::GrdBemSelectCell(const TControl& g, int kolom, int rij) const {
    return kolom >= 3 && kolom <= 25 && kolom != FColBemRest && rij >= 3 && rij <= FnMest + 2 && rij < g.rijen &&
           Opp(g, kolom) > 0 && !m_.Cel(g, 1, rij).tekst.empty();
}

bool TFrmBemesten::ControleerCell(TControl& g, int kolom, int rij) {
    const std::string& t = m_.Cel(g, kolom, rij).tekst;
    if (t.empty() || t == "0" || t == "*") return true;
    extended w = -999;
    const bool gelezen = LeesGetalVolledig(t, Decimaalteken(), w);
    const bool geldig = gelezen && w >= 0;
    if (kolom != FColBemRest) m_.ZetCelKleur(g, kolom, rij, geldig ? kleur_venster : kleurOngeldig);
    return geldig;
}

void TFrmBemesten::ControleerGrid(TControl& g) {
    bool ok = true;
    for (int r = 3; r <= FnMest + 2 && r < g.rijen; ++r)
        for (int c = 3; c <= 25; ++c) ok = ControleerCell(g, c, r) && ok;
    (&g == om_ ? FGrdOmOk : FGrdKmOk) = ok;
}

void TFrmBemesten::GrdBemSetEditText(TControl& g, int, int) {
    VulTotalenGrid(g);
    ControleerGrid(g);
}

void TFrmBemesten::GrdBemExit(TControl&) {}

bool TFrmBemesten::FormCloseQuery() {
    if (FGrdOmOk && FGrdKmOk) return true;
    ToonMelding("De tabel bevat nog 1 of meerdere ongeldige waarden.\nPas deze ongeldige waarden aan alvorens te sluiten.",
                mtError, mbOK);
    return false;
}

void TFrmBemesten::FormClose() {
    TControl& g = Getoond();
    const int laatste = FBemType == bem_om ? 15 : 48;
    for (int c = 3; c <= 25; ++c)
        for (int r = 3; r <= laatste; ++r) {
            const auto ci = static_cast<std::size_t>(c - 3), ri = static_cast<std::size_t>(r - 3);
            if (FBemType == bem_om) FToedOm[ci][ri] = m_.Cel(g, c, r).tekst;
            else FToedKm[ci][ri] = m_.Cel(g, c, r).tekst;
        }
}

bool TFrmBemesten::BtnBemestenOkClick() {
    if (!FormCloseQuery()) return false;
    FormClose();
    return true;
}

void TFrmBemesten::BtnBemestenCancelClick() {
    TControlModel::TBundel bundel(m_);
    TControl& g = Getoond();
    const int laatste = FBemType == bem_om ? 15 : 48;
    for (int c = 3; c <= 25; ++c)
        for (int r = 3; r <= laatste; ++r) {
            const auto ci = static_cast<std::size_t>(c - 3), ri = static_cast<std::size_t>(r - 3);
            m_.ZetCel(g, c, r, FBemType == bem_om ? FToedOm[ci][ri] : FToedKm[ci][ri]);
        }
    ControleerGrid(g);
    FGrdOmOk = FGrdKmOk = true;
    FormClose();
}

void TFrmBemesten::BtnInitOmClick() {
    LeegmakenGrid(*om_);
    VulTotalenGrid(*om_);
}

void TFrmBemesten::BtnInitKmClick() {
    LeegmakenGrid(*km_);
    VulTotalenGrid(*km_);
}

void TFrmBemesten::BtnToelMestClick() {
    ToonMelding(FBemType == bem_om ? "Let op: Hoeveelheden per hectare gewasareaal invoeren, dus NIET als totaal."
                                   : "Let op: Hoeveelheden als totaal op gewasareaal invoeren, dus NIET per hectare.",
                mtInformation, mbOK);
}

void TFrmBemesten::BtnToelToedDmGraasClick() {
    ToonMelding(
        "NB: De toediening van deze mestsoort op deze grondcategorie wordt berekend.\n\nHet programma verdeelt de grond van "
        "het bedrijf op basis van de geteelde gewassen in snijmaïsland,\noverig bouwland, productiegrasland en natuurgrasland. "
        "Voor het berekenen van de juiste resultaten\nper gewasgroep moet de hoeveelheid toegediende mest én de mestsoort per "
        "gewasgroep bekend zijn.\nObv de opgegeven begin- en eindvoorraad van zowel vaste mest als drijfmest, én de berekende "
        "mestproductie\nvan de veestapel incl. stroosiel en voederverliezen (onderverdeeld naar drijfmest, vaste mest en "
        "weidemest),\nberekent het programma hoeveel organische mest er op het bedrijf in totaal is toegediend aan de "
        "gewassen.\nDe opgegeven hoeveelheid mest op bouwland en natuurgrasland wordt hierop in mindering gebracht.\nDe "
        "resterende hoeveelheid wordt toegerekend aan het productiegrasland.\nIndien geen productiegrasland aanwezig is wordt "
        "deze toegerekend aan natuurgrasland.\nIndien ook geen natuurgrasland aanwezig is wordt deze toegerekend aan snijmais.",
        mtInformation, mbOK);
}

// --- Totals and land-use figures -----------------------------------------------------------------

float TFrmBemesten::BeschikbaarOm(int k) {
    auto spin = [&](const std::string& naam) {
        const TControl* c = m_.Zoek(naam);
        return c ? static_cast<single>(m_.SpinWaardeZichtbaar(*c)) : 0.0f;
    };
    auto balans = [&](const std::string& s) {
        return spin("Spe" + s + "VrdBegin0") - spin("Spe" + s + "VrdEind0") + spin("Spe" + s + "Aan0") - spin("Spe" + s + "Afv0");
    };
    auto getal = [&](const char* naam) {
        const TControl* c = m_.Zoek(naam);
        return c ? TekstNaarGetal(c->tekst) : 0.0f;
    };
    switch (k) {
        case 3: return getal("EdtIntensiefDmStal0") + balans("DmStal");
        case 4: return getal("EdtIntensiefVmStal0") + balans("VmStal");
        case 5: return balans("Compost");
        case 9: return balans("MinConc");
        case 11: return balans("Overig");
        default: return 0.001f;
    }
}

float TFrmBemesten::BeschikbaarKm(int n) {
    const TControl& km = v_.C("GrdKunstmest");
    if (n < 1 || n >= km.rijen) return 0;
    auto w = [&](int kol) { return kol < km.kolommen ? TekstNaarGetal(m_.Cel(km, kol, n).tekst) : 0.0f; };
    return w(4) - w(5) + w(6) - w(7);
}

void TFrmBemesten::VulTotalenGrid(TControl& g) {
    if (v_.FModusInvoer == invoer_systeem || FColBemRest <= 0) return;
    TControlModel::TBundel bundel(m_);
    auto cel = [&](int c, int r) { return TekstNaarGetal(m_.Cel(g, c, r).tekst); };
    const single restOpp = static_cast<single>(Opp(g, FColBemRest));
    const bool om = &g == om_;
    if (om) {
        for (int k = 1; k <= 11; ++k) {
            if (k == 1 || k == 2 || k == 6 || k == 7 || k == 8 || k == 10) {
                m_.ZetCel(g, FColBemRest, k + 2, "*");
                continue;
            }
            single toegediend = 0;
            for (int c = 3; c <= 25; ++c)
                if (c != FColBemRest) toegediend += cel(c, k + 2) * static_cast<single>(Opp(g, c));
            m_.ZetCel(g, FColBemRest, k + 2, FormatFloat("0.#", VeiligDelen(BeschikbaarOm(k) - toegediend, restOpp)));
        }
    } else {
        for (int n = 1; n <= 40; ++n) {
            single toegediend = 0;
            for (int c = 3; c <= 25; ++c)
                if (c != FColBemRest) toegediend += cel(c, n + 2);
            m_.ZetCel(g, FColBemRest, n + 2, FormatFloat("0", BeschikbaarKm(n) - toegediend));
        }
    }
    const TControl& km = v_.C("GrdKunstmest");
    auto pc = [&](int kol, int n) { return kol < km.kolommen && n < km.rijen ? TekstNaarGetal(m_.Cel(km, kol, n).tekst) : 0.0f; };
    for (int c = 3; c <= 25; ++c) {
        const single opp = static_cast<single>(Opp(g, c));
        if (!(opp > 0)) {
            if (om) m_.ZetCel(g, c, 15, "");
            else
                for (int r : {44, 46, 47, 48}) m_.ZetCel(g, c, r, "");
            continue;
        }
        if (om) {
            if (c == FColBemRest) {
                m_.ZetCel(g, c, 15, "*");
            } else {
                single som = 0;
                for (int r = 3; r <= 13; ++r) som += cel(c, r);
                m_.ZetCel(g, c, 15, FormatFloat("0.0", som));
            }
            continue;
        }
        single kg = 0, N = 0, P2O5 = 0, K2O = 0;
        for (int n = 1; n <= 40; ++n) {
            const single w = cel(c, n + 2);
            if (!(w > 0)) continue;
            kg += w;
            N += w * (pc(8, n) + pc(9, n) + pc(10, n)) / 100;
            P2O5 += w * pc(11, n) / 100;
            K2O += w * pc(12, n) / 100;
        }
        m_.ZetCel(g, c, 44, FormatFloat("0", kg));
        m_.ZetCel(g, c, 46, FormatFloat("0", VeiligDelen(N, opp)));
        m_.ZetCel(g, c, 47, FormatFloat("0", VeiligDelen(P2O5, opp)));
        m_.ZetCel(g, c, 48, FormatFloat("0", VeiligDelen(K2O, opp)));
    }
    ControleerGrid(g);
}

std::string TFrmBemesten::GetBemestingText(Tbemesten aBem, char aGrond, int aMestNr) {
    TControl& g = aBem == bem_om ? *om_ : *km_;
    const int r = aMestNr + 2;
    if ((aBem != bem_om && aBem != bem_km) || r < 3 || r >= g.rijen) return "";
    auto cel = [&](int c) { return static_cast<double>(TekstNaarGetal(m_.Cel(g, c, r).tekst)); };
    auto label = [&](const char* naam) { return static_cast<double>(TekstNaarGetal(v_.C(naam).tekst)); };
    auto som = [&](int van, int tot, bool gewogen) {
        double s = 0;
        for (int c = van; c <= tot; ++c) s += gewogen ? Opp(g, c) * cel(c) : cel(c);
        return s;
    };
    if (aGrond == 'N') return m_.Cel(g, 24, r).tekst;
    if (aBem == bem_om) {
        switch (aGrond) {
            case 'A': return FormatFloat("0.0", VeiligDelen(som(3, 19, true), label("LblOppAkker")));
            case 'G': return FormatFloat("0.0", VeiligDelen(Opp(g, 25) * cel(25) + Opp(g, 23) * cel(23), label("LblOppGraspr")));
            case 'M': return FormatFloat("0.0", VeiligDelen(som(20, 22, true), label("LblOppMais")));
            default: return "";
        }
    }
    switch (aGrond) {
        case 'A': return FormatFloat("0", som(3, 19, false));
        case 'G': return FormatFloat("0", cel(25) + cel(23));
        case 'M': return FormatFloat("0", som(20, 22, false));
        default: return "";
    }
}

float TFrmBemesten::GetBemesting(Tbemesten aBem, char aGrond, int aMestNr) {
    extended w = 0;
    return LeesGetalVolledig(GetBemestingText(aBem, aGrond, aMestNr), Decimaalteken(), w) ? static_cast<float>(w) : 0.0f;
}

float TFrmBemesten::GetBemestingAkker(Tbemesten aBem, int aGewasNr, int aMestNr) {
    if (aBem != bem_om && aBem != bem_km) return 0;
    TControl& g = aBem == bem_om ? *om_ : *km_;
    const int c = aGewasNr + 2, r = aMestNr + 2;
    if (c < 0 || c >= g.kolommen || r < 0 || r >= g.rijen) return 0;
    extended w = 0;
    return LeesGetalVolledig(m_.Cel(g, c, r).tekst, Decimaalteken(), w) ? static_cast<float>(w) : 0.0f;
}

}  // namespace tolvane

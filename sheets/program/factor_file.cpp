/*
 * Reads sets of factors from a tab-separated file, makes one of them the active set of the process
 * and scales screen input with the input factors. LeesFactorenBestand fills the list in which
 * SetFactorenSetID looks up an id; the active set itself is kept by ZetActieveFactorenSet.
 * MC_AdjustSchermInvoer uses the factors passed to it, not the active set, and changes the input
 * in place, so a second call on the same input scales it again.
 */
#include "sheets/program/factor_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "model/error.h"
#include "model/messages.h"
#include "model/numbers.h"
#include "model/process_state.h"

namespace tolvane {

namespace {

// A number with either separator, never by the host's locale.
bool LeesFactor(std::string_view tekst, extended& waarde) {
    return LeesGetal(tekst, '.', waarde) || LeesGetal(tekst, ',', waarde);
}

// A factor field: its number, 1.0 when it is not one ("0" for an empty field reads 0).
float Factor(const std::string& tekst) {
    extended v = 0;
    return LeesFactor(tekst, v) ? static_cast<float>(v) : 1.0f;
}

}  // namespace

std::array<std::string, kFactorVelden> SplitsFactorenRegel(std::string_view regel, std::size_t aantal) {
    std::array<std::string, kFactorVelden> velden;
    // Empty and absent fields both keep this "0": "a", tab, tab, "2" gives "a", "0", "2" and then
    // zeros.
    velden.fill("0");
    // Keeps the index within the array; columns beyond the limit are dropped.
    aantal = std::min(aantal, kFactorVelden);
    std::size_t i = 0;
    while (i < aantal && !regel.empty()) {
        const std::size_t tab = regel.find('\t');
        const std::string_view stuk = regel.substr(0, tab);
        if (!stuk.empty()) velden[i] = std::string(stuk);
        ++i;
        if (tab == std::string_view::npos) break;
        regel.remove_prefix(tab + 1);
    }
    return velden;
}

bool LeesFactorenBestand(const std::string& bestand, TFactorLijst& lijst) {
    // A missing file gives false, while one that exists but cannot be opened raises EInOutFout. In
    // both cases lijst keeps its contents, because it is cleared only after the opening.
    if (!std::filesystem::is_regular_file(bestand)) return false;
    std::ifstream in(bestand, std::ios::binary);
    if (!in) throw EInOutFout("Factorenbestand " + bestand + " kan niet worden gelezen: " + std::strerror(errno));
    lijst.clear();
    std::string regel;
    std::getline(in, regel);  // the header
    // Counts lines of the file with the header as 1, so the number in the warning is the one an
    // editor shows.
    int nr = 1;
    while (std::getline(in, regel)) {
        ++nr;
        // The file is opened as binary, so the CR of a CR LF line end is still there and would
        // stick to the last field.
        if (!regel.empty() && regel.back() == '\r') regel.pop_back();
        const auto v = SplitsFactorenRegel(regel);
        bool geldig = true;
        for (std::size_t i = 0; i < 20 && geldig; ++i) {
            extended w = 0;
            // Only a field that reads as a number below 0 drops the line, and without a message.
            // Text that is no number passes here and becomes 1.0 in Factor.
            if (LeesFactor(v[i], w) && w < 0) geldig = false;
        }
        if (!geldig) continue;
        TMonteCarlo set;
        set.FactorenSetID = v[0];
        // The order is that of the columns: entry 0 is filled from v[1] and the last of the 22
        // from v[22], which is why the next factors start at v[23]. An entry added or moved shifts
        // the meaning of the columns after it.
        float* invoer[] = {&set.FactorenInvoer.Aanl_Gk_Hoev,    &set.FactorenInvoer.Aanl_Gk_Vem,
                           &set.FactorenInvoer.Aanl_Gk_N,       &set.FactorenInvoer.Aanl_Gk_P,
                           &set.FactorenInvoer.Aanl_Sm_Hoev,    &set.FactorenInvoer.Aanl_Sm_Vem,
                           &set.FactorenInvoer.Aanl_Sm_N,       &set.FactorenInvoer.Aanl_Sm_P,
                           &set.FactorenInvoer.Begin_Gk_Hoev,   &set.FactorenInvoer.Eind_Gk_Hoev,
                           &set.FactorenInvoer.Begin_Sm_Hoev,   &set.FactorenInvoer.Eind_Sm_Hoev,
                           &set.FactorenInvoer.Aanl_OvDrg_Hoev, &set.FactorenInvoer.Aanl_OvDrg_Vem,
                           &set.FactorenInvoer.Aanl_OvDrg_N,    &set.FactorenInvoer.Aanl_OvDrg_P,
                           &set.FactorenInvoer.Aanl_OvNat_Hoev, &set.FactorenInvoer.Aanl_OvNat_Vem,
                           &set.FactorenInvoer.Aanl_OvNat_N,    &set.FactorenInvoer.Aanl_OvNat_P,
                           &set.FactorenInvoer.Aank_Sm_Hoev,    &set.FactorenInvoer.Uren_Beweid};
        for (std::size_t i = 0; i < std::size(invoer); ++i) *invoer[i] = Factor(v[i + 1]);
        RecFactorenReken& r = set.FactorenReken;
        r.Grasopname = Factor(v[23]);
        r.Gras_Vem = Factor(v[24]);
        // An empty field, and a line that stops before this column, also arrive as 0. The test
        // must precede the divisions below.
        if (r.Gras_Vem == 0) {
            // Grass N and P are given per unit of grass energy: without it the line means nothing.
            ToonMelding("Factorenbestand " + bestand + ", regel " + std::to_string(nr) + " (set " + set.FactorenSetID +
                            "): de factor Gras_Vem is 0; deze regel is overgeslagen",
                        mtWarning, mbOK);
            continue;
        }
        // With 1.2 in the file and a Gras_Vem of 1.5, Gras_N becomes 0.8.
        r.Gras_N = Factor(v[25]) / r.Gras_Vem;
        r.Gras_P = Factor(v[26]) / r.Gras_Vem;
        r.GewichtKoe = Factor(v[27]);
        r.VemDekking = Factor(v[28]);
        r.VerliesVerv = Factor(v[29]);
        r.VerliesCons = Factor(v[30]);
        lijst.push_back(std::move(set));
    }
    return true;
}

bool SetFactorenSetID(const TFactorLijst& lijst, const std::string& id) {
    // Cleared first, so an unknown id leaves no set active rather than the previous one. An empty
    // id asks for just that and counts as success.
    ZetActieveFactorenSet("", RecFactorenInvoer{}, RecFactorenReken{});
    if (id.empty()) return true;
    bool gevonden = false;
    for (const TMonteCarlo& set : lijst) {
        if (set.FactorenSetID != id) continue;
        // The loop runs on after a match, so of several sets with the same id the last one stays
        // active.
        ZetActieveFactorenSet(set.FactorenSetID, set.FactorenInvoer, set.FactorenReken);
        gevonden = true;
    }
    return gevonden;
}

// Clears the set in the same way as SetFactorenSetID, so when an exception destroys this object no
// set stays active either.
TActieveFactorenSet::~TActieveFactorenSet() { ZetActieveFactorenSet("", RecFactorenInvoer{}, RecFactorenReken{}); }

namespace {

void Schaal(std::string& veld, float factor, const char* patroon) {
    // The result is stored as text, rounded by the pattern: "101" times 1.25 is 126.25 and becomes
    // "126" with "0". Later steps start from the rounded value.
    veld = FormatFloat(patroon, static_cast<extended>(TekstNaarGetal(veld)) * factor);
}

// Quantity, VEM, RE, N and P of one batch, in that order; the quantity is tested before it is
// scaled.
void SchaalPartij(RecVoorraadPartij& p, float hoev, float vem, float n, float fosfor) {
    // A batch without a quantity is left wholly unchanged. Testing after the scaling would go
    // wrong with a factor 0, which makes the quantity "0" while the other fields still have to be
    // scaled.
    if (TekstNaarGetal(p.Hoev) <= 0) return;
    Schaal(p.Hoev, hoev, "0");
    Schaal(p.VEM, vem, "0");
    // RE takes the factor of N, so the two keep their ratio apart from rounding.
    Schaal(p.RE, n, "0");
    Schaal(p.N, n, "0.00");
    Schaal(p.P, fosfor, "0.00");
}

// Changes the quantity only; the contents of these batches stay as entered.
template <class A>
void SchaalHoeveelheid(A& partijen, float factor) {
    for (RecVoorraadPartij& p : partijen)
        if (TekstNaarGetal(p.Hoev) > 0) Schaal(p.Hoev, factor, "0");
}

}  // namespace

void MC_AdjustSchermInvoer(TSchermInvoer& s, const RecFactorenInvoer& f) {
    for (RecVoorraadPartij& p : s.VrdAanlegGk) SchaalPartij(p, f.Aanl_Gk_Hoev, f.Aanl_Gk_Vem, f.Aanl_Gk_N, f.Aanl_Gk_P);
    for (RecVoorraadPartij& p : s.VrdAanlegSm)
        SchaalPartij(p, p.Aankoop ? f.Aank_Sm_Hoev : f.Aanl_Sm_Hoev, f.Aanl_Sm_Vem, f.Aanl_Sm_N, f.Aanl_Sm_P);
    SchaalHoeveelheid(s.VrdBeginGk, f.Begin_Gk_Hoev);
    SchaalHoeveelheid(s.VrdEindGk, f.Eind_Gk_Hoev);
    SchaalHoeveelheid(s.VrdBeginSm, f.Begin_Sm_Hoev);
    SchaalHoeveelheid(s.VrdEindSm, f.Eind_Sm_Hoev);
    for (RecVoorraadPartij& p : s.VrdAanlegNt) {
        // The unscaled dry matter decides: dry by-products above 700 g/kg, wet ones up to it.
        if (TekstNaarGetal(p.DS) > 700)
            SchaalPartij(p, f.Aanl_OvDrg_Hoev, f.Aanl_OvDrg_Vem, f.Aanl_OvDrg_N, f.Aanl_OvDrg_P);
        else
            SchaalPartij(p, f.Aanl_OvNat_Hoev, f.Aanl_OvNat_Vem, f.Aanl_OvNat_N, f.Aanl_OvNat_P);
    }
    // The list holds pointers because a list of the systems themselves would hold copies, and the
    // scaled hours would be lost. A factor of 0.5 turns 8 into 4.
    for (RecSysteem* w : {&s.WeidMk_B, &s.WeidMk_O, &s.CombiMk_B, &s.CombiMk_O}) w->Uur *= f.Uren_Beweid;
}

}  // namespace tolvane

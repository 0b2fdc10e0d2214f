#pragma once
// A window of an edition cleared to an empty farm-year and taking the user's input, its rules
// answered by a norm store of its own (the shipped norms file unless a test names another).

#include <cstddef>
#include <memory>
#include <string>

#include "norms/norm_store.h"
#include "sheets/commands/norm_services.h"
#include "sheets/commands/window_assembly.h"
#include "sheets/rules/sheet_handlers.h"
#include "sheets/window/main_window.h"
#include "shipped_norms.h"

namespace tolvane::test {

struct TRegelVenster {
    explicit TRegelVenster(const char* editie = "vum_extern", const std::string& normenPad = "")
        : normen(normenPad.empty() ? NieuweGeleverdeNormen() : std::make_unique<TNormen>(normenPad)), vGemaakt(MaakHoofdvenster(*EditieUitTekst(editie))), v(*vGemaakt) {
        if (!normenPad.empty()) normen->VulNormen();
        v.StalNaam = [](const std::string& code) { return "Stal " + code; };
        v.StandaardVoerNr = [](int) { return 1; };
        KoppelNormen(v, *normen);
        v.BeginToestand();
        v.FModusInvoer = invoer_gebruiker;
        v.FModusControle = controle_aan;
        v.AllesLeegMaken();
    }
    TControlModel& m() { return v.Model(); }
    TSheetRegels& r() { return Regels(v); }
    const std::string& T(const char* naam) { return v.C(naam).tekst; }
    // Typed by the user: the text, then the control's handler.
    void Typ(const std::string& naam, const std::string& tekst) {
        m().ZetTekst(v.C(naam), tekst);
        m().RoepHandler(naam);
    }
    void Vink(const std::string& naam, bool aan) {
        m().ZetVink(v.C(naam), aan ? TVinkStand::aan : TVinkStand::uit);
        m().RoepHandler(naam);
    }
    // A batch cell typed in a feed-stock grid.
    void Cel(TControl& grid, int kolom, int rij, const std::string& tekst) {
        m().ZetCel(grid, kolom, rij, tekst);
        r().CelGewijzigd(grid, kolom, rij);
    }
    std::unique_ptr<TNormen> normen;
    std::unique_ptr<THoofdvenster> vGemaakt;
    THoofdvenster& v;
};

// What the user does in the window, and what a test reads back of a control.
inline void Kies(TRegelVenster& w, const char* naam, const char* item) {
    TControl& c = w.v.C(naam);
    for (std::size_t i = 0; i < c.items.size(); ++i)
        if (c.items[i] == item) w.m().ZetIndex(c, static_cast<int>(i));
    w.m().RoepHandler(naam);
}
inline void Radio(TRegelVenster& w, const char* naam) {
    w.m().KiesRadio(w.v.C(naam));
    w.m().RoepHandler(naam);
}
inline bool Aan(TRegelVenster& w, const std::string& n) { return w.v.C(n).vink == TVinkStand::aan; }
inline bool Zichtbaar(TRegelVenster& w, const std::string& n) { return w.v.C(n).zichtbaar; }

}  // namespace tolvane::test

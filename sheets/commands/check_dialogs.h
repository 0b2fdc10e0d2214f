#pragma once
// The manure-check and separation-check dialogs without a display: the grids' texts written from
// a calculation made in check mode, and the colour of every cell (derived, input, implausible,
// invalid), so the Qt dialogs only paint what these models hold.

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/calc_output.h"
#include "sheets/commands/exports.h"
#include "sheets/window/controls.h"

namespace tolvane {

class THoofdvenster;

inline constexpr TKleur kleur_hemelsblauw = 0xA6CAF0, kleur_zilver = 0xC0C0C0, kleur_vast = 0xF0F0F0,
                        kleur_lichtrood = 0xFF7777, kleur_invoer = 0xC0DCC0, kleur_signaal = 0xFFFF00;

// The areas of the window's area labels (ha) that decide the application columns.
struct TMestOppervlakten {
    single akker = 0, mais = 0, natuur = 0, graspr = 0;
};
TMestOppervlakten MestOppervlakten(const THoofdvenster& venster);

// The flow of every manure category through the farm: 49 rows (two heading rows, then a block
// of amount, nitrogen and phosphate per category with a spacer between blocks) by 24 columns.
class TFrmCheckMest {
public:
    static constexpr const char* Caption = "Check meststromen";
    static constexpr const char* Titel = "Meststroom per mestcategorie";
    static constexpr const char* Legenda = "= berekend";
    static constexpr int Rijen = 49, Kolommen = 24, VasteKolommen = 3, VasteRijen = 2, Marge = 8;
    static const std::array<int, Kolommen> KolomBreedtes;
    static const std::array<const char*, 12> Categorieen;
    static const std::array<const char*, 7> Voetnoten;
    static int RijHoogte(int rij);
    // The first grid row of category 0..11.
    static int EersteRij(int categorie) { return 2 + 4 * categorie; }
    static int GridBreedte();
    static int GridHoogte();
    static int Breedte() { return GridBreedte() + 2 * Marge + 32; }

    TFrmCheckMest();
    // Every value cell and the three loss edits empty.
    void Leeg();
    void VulMeststromen(const TRekenUitvoer& uitvoer, const TMestOppervlakten& opp);

    // A category has flow when a value of its stock, production, supply, removal, processing or
    // available fields, rounded to whole units, is not 0.
    static bool MestsoortAanwezig(const TRekenUitvoer& uitvoer, int nr);
    // An amount (ton) with its nitrogen and phosphate (kg) agree: none negative, and no nutrient
    // without an amount.
    static bool ControleerMest(single ton, single n, single p);

    const std::string& Cel(int kolom, int rij) const { return tekst_[Index(kolom, rij)]; }
    bool Vast(int kolom, int rij) const { return kolom < VasteKolommen || rij < VasteRijen; }
    // Judged on the calculation's own amounts, not on the rounded texts: 0.4 ton with 3 kg
    // nitrogen shows "0" and "3" and agrees.
    bool Consistent(int kolom, int rij) const;
    bool Berekend(int kolom, int rij) const;
    TKleur CelKleur(int kolom, int rij) const;

    std::array<std::string, 3> EdtVerl;
    std::array<TKleur, 3> EdtVerlKleur{kleur_venster, kleur_venster, kleur_venster};

private:
    static std::size_t Index(int kolom, int rij) { return static_cast<std::size_t>(rij * Kolommen + kolom); }
    void ZetKop(int kolom, const char* boven, const char* onder);
    std::vector<std::string> tekst_;
    std::vector<single> waarde_;
};

// What the window's manure-processing sheet says of a separated stream: thick fraction or
// efficiency entered, and for the two slurries whether the contents were given.
struct TScheidenMethode {
    bool dik = false, rendement = false, gehalten = false;
};
// The three streams' methods from the window's radio buttons and boxes.
std::array<TScheidenMethode, 3> ScheidenMethoden(const THoofdvenster& venster);

// The mass balance of mechanical separation of up to three streams, one 10 x 7 grid each.
class TFrmCheckScheiden {
public:
    static constexpr const char* Caption = "Check mechanisch mestscheiden";
    static constexpr const char* Legenda = "= invoer";
    // What the dialog says when no stream is separated.
    static constexpr const char* GeenScheiding =
        "Op dit bedrijf wordt geen mest mechanisch gescheiden: er is geen mestscheiding om te controleren.";
    static constexpr int Rijen = 10, Kolommen = 7, RijHoogte = 16, Marge = 8;
    static constexpr std::array<int, Kolommen> KolomBreedtes = {90, 60, 110, 110, 110, 110, 110};
    struct TStroom {
        TStroom(const char* p, const char* t, const char* g) : panel(p), titel(t), grid(g) {}
        const char* panel;
        const char* titel;
        const char* grid;
        bool zichtbaar = false;
        TScheidenMethode methode;
        std::vector<std::string> cellen = std::vector<std::string>(Rijen * Kolommen);
        const std::string& Cel(int kolom, int rij) const {
            return cellen[static_cast<std::size_t>(rij * Kolommen + kolom)];
        }
    };
    static int GridBreedte();
    static int GridHoogte() { return Rijen * RijHoogte + Rijen + 4; }
    static int Breedte() { return 2 * Marge + 8 + GridBreedte(); }

    TFrmCheckScheiden();
    void Leeg();
    void VulMestscheiden(const TRekenUitvoer& uitvoer, bool jnDmGraas, bool jnDmStal, bool jnDigest,
                         const std::array<TScheidenMethode, 3>& methoden = {});
    // 52 plus 220 per shown stream.
    int Hoogte() const;

    // An efficiency of kind 1..4 (amount, dry matter, nitrogen, phosphate) as shown ("45 %").
    static bool SignalerenRend(int aSoort, std::string_view sRend);
    static bool IsOngeldigRend(int aSoort, std::string_view sRend);
    static bool IsOngeldigMest(std::string_view sDm, std::string_view sDun, std::string_view sDik);

    bool Invoer(int stroom, int kolom, int rij) const;
    TKleur CelKleur(int stroom, int kolom, int rij) const;

    std::array<TStroom, 3> Stromen;
};

// The two check dialogs as the window's menu items fill them: the areas and the separation
// choices are read from the window when the calculation arrives. `Toon` shows the dialog.
class TCheckMestDialoog : public IAnalyseDialoog {
public:
    explicit TCheckMestDialoog(const THoofdvenster& venster) : venster_(venster) {}
    void SchrijfResultaat(const TRekenUitvoer& uitvoer, const TRekenInvoer& invoer) override;
    void Toon() override {
        if (BijToon) BijToon();
    }
    TFrmCheckMest Model;
    std::function<void()> BijToon;

private:
    const THoofdvenster& venster_;
};

class TCheckScheidenDialoog : public IAnalyseDialoog {
public:
    explicit TCheckScheidenDialoog(const THoofdvenster& venster) : venster_(venster) {}
    void SchrijfResultaat(const TRekenUitvoer& uitvoer, const TRekenInvoer& invoer) override;
    void Toon() override {
        if (BijToon) BijToon();
    }
    TFrmCheckScheiden Model;
    std::function<void()> BijToon;

private:
    const THoofdvenster& venster_;
};

}  // namespace tolvane

// Validation of the input sheets and grids: every rule colours its control valid or invalid,
// sets the sheet's complete flag and, when reporting, tells the user what is wrong. The field
// rules are the table of sheets/window/sheet_rules_table.cpp; the steps of more than one field follow.
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/code_tables.h"
#include "model/encoding.h"
#include "model/messages.h"
#include "model/numbers.h"
#include "sheets/window/inventory.h"
#include "sheets/window/main_window.h"
#include "sheets/window/screen_binding.h"
#include "sheets/window/sheet_rules.h"

namespace tolvane {

namespace {

constexpr TKleur kleur_vaste_cel = 0xF0F0F0;  // fixed cells of a grid
// Both endings begin with a space because they are appended directly to a control's label.
const std::string nietIngevuld = " is niet ingevuld of heeft geen geldige waarde";
const std::string geenGeldige = " heeft geen geldige waarde";

// Returns a double, so the scaling and rounding in the checks below is done in double whatever
// type TekstNaarGetal yields.
double Waarde(const std::string& tekst) { return TekstNaarGetal(tekst); }

// Whether anything but spaces is filled in: the checks ask it of every field, without a copy.
bool IetsIngevuld(std::string_view tekst) { return tekst.find_first_not_of(' ') != std::string_view::npos; }

// A field rule with the index of its control in the window's model (-1: not in the inventory,
// looked up by name so that it fails as it always did).
struct TRegelPlek {
    // Points into the table returned by VeldRegels(), so that table has to stay in place as long
    // as the cached lists of RegelsVanBlad.
    const TVeldRegel* regel;
    int index;
};

// The field rules of each sheet, in their order: a sheet's check walks only its own, without a
// lookup by name per rule.
const std::vector<TRegelPlek>& RegelsVanBlad(int blad) {
    // Built once, on the first call, and kept for the rest of the run. A rule added to the table
    // later would not be seen.
    static const std::vector<std::vector<TRegelPlek>> perBlad = [] {
        std::vector<std::vector<TRegelPlek>> p;
        for (const TVeldRegel& r : VeldRegels()) {
            if (r.sheet < 0) continue;
            // The outer list grows to the highest sheet number met: a rule for sheet 13 makes 14
            // entries, and a sheet without rules keeps an empty list.
            if (static_cast<std::size_t>(r.sheet) >= p.size()) p.resize(static_cast<std::size_t>(r.sheet) + 1);
            // The name of a stap rule is that of a step in ControleerSheet and not of a control,
            // so it is not looked up in the inventory.
            p[static_cast<std::size_t>(r.sheet)].push_back({&r, r.soort == TRegelSoort::stap ? -1 : IndexInInventaris(r.naam)});
        }
        return p;
    }();
    static const std::vector<TRegelPlek> geen;
    // A sheet number outside the table gets the shared empty list, so callers can loop over the
    // result without a test.
    return blad >= 0 && static_cast<std::size_t>(blad) < perBlad.size() ? perBlad[static_cast<std::size_t>(blad)] : geen;
}

bool IsDatum(const std::string& t) {
    // dd-MM-yyyy, a day of that month.
    if (t.size() != 10 || t[2] != '-' || t[5] != '-') return false;
    // The shape is tested first, so the fixed offsets below stay inside the ten characters. The
    // calendar then decides: 29-02-2024 passes, 29-02-2023 has the right shape but is refused by
    // ok().
    int d = 0, m = 0, j = 0;
    if (std::from_chars(t.data(), t.data() + 2, d).ec != std::errc() ||
        std::from_chars(t.data() + 3, t.data() + 5, m).ec != std::errc() ||
        std::from_chars(t.data() + 6, t.data() + 10, j).ec != std::errc())
        return false;
    return std::chrono::year_month_day(std::chrono::year(j), std::chrono::month(static_cast<unsigned>(m)),
                                       std::chrono::day(static_cast<unsigned>(d)))
        .ok();
}

// Gives the text between the brackets of the interval messages, for instance 0..100 for the bounds
// 0 and 100.
std::string Interval(float min, float max) { return FormatFloat("0.##", min) + ".." + FormatFloat("0.##", max); }

}  // namespace

// One run of ControleerSheet: its flag and mode, and the checks that share them.
class TSheetControle {
public:
    // Keeps a reference to the window's model, so the object must not outlive the window;
    // ControleerSheet makes one on the stack per run.
    TSheetControle(THoofdvenster& v, bool melding) : m_(v.Model()), melding_(melding) {}
    // Starts true and is lowered by Fout. Several steps of ControleerSheet also read it or assign
    // it directly, so the order of the rules on a sheet matters.
    bool isOk = true;

    // The common end of every failed check. The flag and the red colour are set in silent mode
    // too; only the message depends on melding_. Pass a null control when a failure belongs to no
    // single field.
    void Fout(TControl* c, const std::string& tekst) {
        isOk = false;
        if (c) m_.ZetKleur(*c, kleur_fout);
        if (melding_) ToonMelding(tekst, mtError, mbOK);
    }

    // The label, in one or two parts, and the common ending: put together only for a failure.
    void NietIngevuld(TControl* c, std::string_view label, std::string_view labelAchter = {}) {
        std::string tekst;
        tekst.reserve(label.size() + labelAchter.size() + nietIngevuld.size());
        Fout(c, tekst.append(label).append(labelAchter).append(nietIngevuld));
    }

    // Both bounds are inclusive. With laag 0 an index of -1, nothing chosen, fails. A hidden list
    // passes and gets its normal colour back, so no old red mark is left on it when it is shown
    // again.
    void Keuze(TControl& c, std::string_view label, int laag, int hoog, std::string_view labelAchter = {}) {
        if (!c.zichtbaar || (c.index >= laag && c.index <= hoog)) {
            m_.ZetKleur(c, kleur_venster);
            return;
        }
        NietIngevuld(&c, label, labelAchter);
    }

    void SpinBereik(TControl& c, std::string_view label) {
        // A disabled or hidden field is not judged, but its colour is still reset, which removes
        // the mark of an earlier failure.
        if (!(c.ingeschakeld && c.zichtbaar)) {
            m_.ZetKleur(c, c.ingeschakeld ? kleur_venster : kleur_berekend);
            return;
        }
        // Value and limits are compared as whole numbers of the smallest step the field shows, so
        // binary fractions cannot reject a value equal to its limit. With one decimal f is 10: 0.5
        // becomes 5 and a range of 0.5 to 10 becomes 5 to 100.
        const double f = std::pow(10.0, std::max(c.decimalen, 0));
        const std::int64_t w = Round(Waarde(c.tekst) * f);
        // Blank text is refused separately; otherwise it would be judged by whatever number it
        // converts to, which may lie inside the range.
        if (IetsIngevuld(c.tekst) && w >= Round(c.min * f) && w <= Round(c.max * f)) {
            m_.ZetKleur(c, kleur_venster);
            return;
        }
        NietIngevuld(&c, label);
    }

    // The label comes in two parts, joined only when the check fails: most checks pass, and a
    // load checks every crop's contents.
    void SpinGevuld(TControl& c, std::string_view label, std::string_view labelAchter = {}) {
        // ouder is an index in the model, negative for a control without a parent. Only the direct
        // parent is looked at, and a field on a hidden parent is skipped without touching its
        // colour.
        const bool ouderZichtbaar = c.ouder < 0 || m_.Op(c.ouder).zichtbaar;
        if (!c.zichtbaar || !ouderZichtbaar) return;
        // The normal colour comes first because NietIngevuld may turn it red below. An enabled
        // field standing at its minimum counts as not filled in: with minimum 0, a 0 fails when
        // enabled and passes when disabled. Blank text fails in both cases.
        m_.ZetKleur(c, c.ingeschakeld ? kleur_venster : kleur_berekend);
        // An unreadable text reads as the minimum, so it fails.
        if (IetsIngevuld(c.tekst) && !(m_.SpinWaarde(c) == c.min && c.ingeschakeld)) return;
        NietIngevuld(&c, label, labelAchter);
    }

    void Nummer(TControl& c, std::string_view label, bool verplicht, int minLengte, int maxLengte) {
        if (!c.zichtbaar) return;
        // Spaces are taken out before both the parse and the length count, so "12 34" is judged as
        // the four characters 1234.
        const std::string t = VerwijderSpaties(c.tekst);
        std::int32_t n = 0;
        // The parse must use up the whole text and fit in 32 bits: 12a4 stops early and 3000000000
        // is out of range, so both fail. The value -1 is refused as well.
        const bool getal = !t.empty() && std::from_chars(t.data(), t.data() + t.size(), n).ptr == t.data() + t.size() &&
                           std::from_chars(t.data(), t.data() + t.size(), n).ec == std::errc() && n != -1;
        const int lengte = static_cast<int>(t.size());
        // An empty text passes only for an optional number. The length limits apply to text that
        // is filled in, and both ends are inclusive.
        if ((t.empty() && !verplicht) || (getal && lengte >= minLengte && lengte <= maxLengte)) {
            m_.ZetKleur(c, kleur_venster);
            return;
        }
        Fout(&c, std::string(label) + (t.empty() ? " is niet ingevuld" : geenGeldige));
    }

    void Tekst(TControl& c, std::string_view label) {
        if (!c.zichtbaar || !c.tekst.empty()) {
            if (c.zichtbaar) m_.ZetKleur(c, kleur_venster);
            return;
        }
        NietIngevuld(&c, label);
    }

    void Postcode(TControl& c, std::string_view label) {
        // The text is lowered before the test, so capitals and small letters are judged alike. The
        // stored text is not changed.
        if (!c.zichtbaar || IsGeldigePostcode(KleineLettersAscii(c.tekst))) {
            if (c.zichtbaar) m_.ZetKleur(c, kleur_venster);
            return;
        }
        Fout(&c, std::string(label) + (c.tekst.empty() ? " is niet ingevuld" : geenGeldige));
    }

    void Datum(TControl& c, std::string_view label) {
        if (!c.zichtbaar || IsDatum(c.tekst)) {
            if (c.zichtbaar) m_.ZetKleur(c, kleur_venster);
            return;
        }
        NietIngevuld(&c, label);
    }

    void EditKleur(TControl& c) {
        // Empty is tested first, so an empty field gets kleur_uit whether it is enabled or not.
        m_.ZetKleur(c, c.tekst.empty() ? kleur_uit : c.ingeschakeld ? kleur_venster : kleur_berekend);
    }

    // A field held to a range names it, as a spin edit's hint does: a field marked red tells
    // its limit.
    void GrensHint(TControl& c, double onder, double boven) {
        m_.ZetHint(c, "Minimum: " + FormatFloat("0.00", onder) + "  -  Maximum: " + FormatFloat("0.00", boven));
    }

    // Mind the parameter order: the upper limit comes before the lower one, while GrensHint takes
    // them the other way round.
    void EditBereik(TControl& c, std::string_view label, double boven, double onder) {
        if (!c.zichtbaar) return;
        EditKleur(c);
        GrensHint(c, onder, boven);
        // Compared in hundredths, so a difference that disappears in rounding is accepted: 10.004
        // against an upper limit of 10 gives 1000 on both sides and passes, 10.01 gives 1001 and
        // fails.
        const std::int64_t w = Round(Waarde(c.tekst) * 100);
        if (w >= Round(onder * 100) && w <= Round(boven * 100)) return;
        Fout(&c, std::string(label) + geenGeldige);
    }

    void EditNietNegatief(TControl& c, std::string_view label) {
        if (!c.zichtbaar) return;
        EditKleur(c);
        // Judged after rounding to hundredths: -0.004 becomes 0 and passes, -0.01 becomes -1 and
        // fails.
        if (Round(Waarde(c.tekst) * 100) >= 0) return;
        Fout(&c, std::string(label) + " is negatief");
    }

    void LabelNietNegatief(TControl& c, std::string_view label) {
        if (!c.zichtbaar) return;
        if (Round(Waarde(c.tekst) * 100) >= 0) {
            m_.ZetKleur(c, kleur_venster);
            return;
        }
        Fout(&c, std::string(label) + " is negatief");
    }

    void LabelBereik(TControl& c, std::string_view label, double boven, double onder) {
        if (!c.zichtbaar) return;
        GrensHint(c, onder, boven);
        // Unlike EditBereik this compares the unrounded value and refuses an empty text. The upper
        // limit is again the first of the two limit parameters.
        const double w = Waarde(c.tekst);
        if (!c.tekst.empty() && w >= onder && w <= boven) {
            m_.ZetKleur(c, kleur_venster);
            return;
        }
        Fout(&c, std::string(label) + geenGeldige);
    }

    void JaNee(const TControl& ja, const TControl& nee, std::string_view label) {
        // Fails when neither button is on. No control is passed on, so neither button turns red
        // and only the flag and the message tell it.
        if (ja.vink != TVinkStand::aan && nee.vink != TVinkStand::aan) NietIngevuld(nullptr, label);
    }

    void Vlag(bool vlag, std::string_view label) {
        // Passes on a verdict reached elsewhere, such as the group flags of the stock grids, which
        // is why the message names the group and no single cell.
        if (!vlag) Fout(nullptr, std::string(label) + " heeft ongeldige waarde(n)");
    }

private:
    TControlModel& m_;
    bool melding_;
};

int THoofdvenster::SheetKlaar() const {
    // Returns the lowest sheet that is not complete: with 0 to 3 complete and 4 not, the result is
    // 4 whatever the later sheets say. 14 means that all of them are complete.
    for (int i = 0; i <= 13; ++i)
        if (!FSheetOk[static_cast<std::size_t>(i)]) return i;
    return 14;
}

void THoofdvenster::ControleerSheet(int sheet, bool jnMelding) {
    // The bundle object lives until the method returns, so it spans every colour and hint set by
    // the rules and steps below.
    TControlModel::TBundel bundel(model_);
    // Outside user input, or with checking switched off, nothing is touched: colours and complete
    // flags keep their last state.
    if (FModusInvoer != invoer_gebruiker || FModusControle != controle_aan) return;
    // 51, 52 and 53 are no sheets of their own but parts of sheet 5, told apart in
    // ControleerNeventakken.
    if (!((sheet >= 0 && sheet <= 13) || (sheet >= 51 && sheet <= 53))) return;
    TSheetControle k(*this, jnMelding);
    const bool mk = FTypeZUZ == "MK";
    auto gekozen = [this](const char* naam) { return C(naam).vink == TVinkStand::aan; };
    auto spinWaarde = [this](const char* naam) { return model_.SpinWaardeZichtbaar(C(naam)); };

    // Decides whether a rule applies at all. A rule that does not is skipped entirely, so its
    // control keeps the colour it had and the flag is not affected. A new condition needs a case
    // here, since anything unhandled yields false.
    auto geldt = [&](TRegelVoorwaarde v) {
        switch (v) {
            case TRegelVoorwaarde::altijd: return true;
            case TRegelVoorwaarde::mk: return mk;
            case TRegelVoorwaarde::nietIntern: return Release() != zuz_intern && Release() != vum_intern;
            case TRegelVoorwaarde::kring: return FjnOptieKring;
            case TRegelVoorwaarde::scheidenDmGraas:
                return gekozen("ChkScheidenDmGraas") && gekozen("ChkDmGraasOpg") && gekozen("RbtInvoerMethDmGraasDik");
            case TRegelVoorwaarde::scheidenDmStal:
                return gekozen("ChkScheidenDmStal") && gekozen("ChkDmStalOpg") && gekozen("RbtInvoerMethDmStalDik");
            case TRegelVoorwaarde::strippen: return gekozen("RbtStrippenJa");
            case TRegelVoorwaarde::vergistGasNee: return spinWaarde("SpeVergistBedrijf_Hoev") > 0 && gekozen("RbtGasProdNee");
            case TRegelVoorwaarde::vergistEleNee: return spinWaarde("SpeVergistBedrijf_Hoev") > 0 && gekozen("RbtEleProdNee");
        }
        return false;
    };

    // The steps of more than one field.
    auto stap = [&](std::string_view naam, int blad) {
        if (naam == "stallen" || naam == "kunstmest" || naam == "strooisel") {
            TControl& grid = C(naam == "stallen" ? "GrdStallen" : naam == "kunstmest" ? "GrdKunstmest" : "GrdStrooisel");
            if (!grid.zichtbaar) return;
            // The grid check leaves its verdict in FSheetOk. It is copied to k.isOk because the
            // end of ControleerSheet writes k.isOk back to that same flag.
            ControleerInvoerGrid(blad, grid, jnMelding);
            k.isOk = FSheetOk[static_cast<std::size_t>(blad)];
        } else if (naam == "leeftijdJongvee") {
            TControl& aan = C("SpeLftJvAan");
            TControl& afv = C("SpeLftJvAfv");
            // Stays true for a type other than JV, so the two fields then simply get their normal
            // colour back.
            bool geldig = true;
            if (FTypeZUZ == "JV") {
                const double a = model_.SpinWaardeZichtbaar(aan), f = model_.SpinWaardeZichtbaar(afv);
                const double pink = spinWaarde("SpenPink"), kalf = spinWaarde("SpenKalf");
                // The age at leaving must exceed the age at arrival. With both groups present the
                // span has to cross 12, as 3 to 24 does; with only pinken it starts at 12 or
                // later, as 12 to 24; with only kalveren it ends at 12 at the latest, as 0 to 12.
                geldig = f > a;
                if (pink > 0 && kalf > 0) geldig = geldig && a < 12 && f > 12;
                else if (pink > 0) geldig = geldig && a >= 12 && f > 12;
                else if (kalf > 0) geldig = geldig && a < 12 && f <= 12;
            }
            model_.ZetKleur(aan, geldig ? kleur_venster : kleur_fout);
            model_.ZetKleur(afv, geldig ? kleur_venster : kleur_fout);
            // Sets the flag without Fout, so a wrong age shows as two red fields and gives no
            // message, in reporting mode as well.
            if (!geldig) k.isOk = false;
        } else if (naam == "weidedagen") {
            // Told in the silent mode too: a year has no more days.
            if (!k.isOk) return;
            auto som = [&](std::initializer_list<const char*> namen) {
                double s = 0;
                for (const char* n : namen) s += spinWaarde(n);
                return s;
            };
            // Exactly 365 passes. The message does not go through Fout, because Fout stays quiet
            // in silent mode and this limit is to be told regardless.
            auto te = [&](double dagen, const char* tekst) {
                if (dagen > 365) k.isOk = false, ToonMelding(tekst, mtError, mbOK);
            };
            // The limit holds for a group's days together, not for each field: 200, 100 and 66
            // days are each acceptable but add up to 366 and fail. Kalveren and pinken are
            // totalled separately.
            if (mk) {
                te(som({"SpeDgnWeidBMk", "SpeDgnWeidOMk", "SpeDgnCombiBMk", "SpeDgnCombiOMk", "SpeDgnZstvBMk", "SpeDgnZstvOMk"}),
                   "Koeien: totaal aantal dagen weiden mag niet groter zijn dan 365");
            } else if (FTypeZUZ == "JV") {
                te(som({"SpeDgnWeidBKa", "SpeDgnWeidOKa"}), "Kalveren: totaal aantal dagen weiden mag niet groter zijn dan 365");
                te(som({"SpeDgnWeidBPi", "SpeDgnWeidOPi"}), "Pinken: totaal aantal dagen weiden mag niet groter zijn dan 365");
            }
        } else if (naam == "voergrids") {
            const char* vrd[] = {"Begin", "Aanleg", "Eind"};
            // This step belongs on sheets 2, 3 and 4, giving v the values 1, 2 and 3. Any other
            // sheet would index melk and vrd outside their three entries.
            const int v = blad - 1;
            // All five grids are checked silently first, which fills the group flags read below.
            // The user then gets one message per failing group instead of one per cell.
            for (int groep = 1; groep <= 5; ++groep) ControleerInvoerGrid(blad, *VrdVoer(v, groep), false);
            auto& vlaggen = v == 1 ? FGrdBeginOk : v == 2 ? FGrdAanlegOk : FGrdEindOk;
            const char* melk[] = {"Melkproducten", "Melkpproducten", "Melk producten"};
            const char* labels[] = {"Grasland oogstproducten", "Snijmais oogstproducten",
                                    "Overige ruwvoer en natte bijproducten", "Krachtvoeders en mineralen", melk[v - 1]};
            for (int groep = 1; groep <= 5; ++groep) k.Vlag(vlaggen[static_cast<std::size_t>(groep)], labels[groep - 1]);
            // For these releases the two totals together must exceed 0.1; exactly 0.1 still fails.
            // The control names are composed from the stock, LblBeginGkHoev and LblBeginSmHoev for
            // the first.
            if (Release() == zuz_controle || Release() == zuz_melkvee || Release() == zuz_jongvee) {
                const std::string s = vrd[v - 1];
                const double som = Waarde(C("Lbl" + s + "GkHoev").tekst) + Waarde(C("Lbl" + s + "SmHoev").tekst);
                if (!(som > 0.1)) k.Fout(nullptr, "Er moet een voorraad aan graskuil+mais aanwezig zijn");
            }
        } else if (naam == "vergistEnergie") {
            // Either answer may be no by itself; the combination of both is refused, and only when
            // the digester field is above zero.
            if (spinWaarde("SpeVergistBedrijf_Hoev") > 0 && gekozen("RbtEleProdNee") && gekozen("RbtGasProdNee"))
                k.Fout(nullptr, "Mest vergisten: er moet elektriciteit of opgewaardeerd biogas worden geproduceerd");
        } else if (naam == "melkstalKeuzes") {
            // A parlour type ticked while its lists are still empty (a plan without it was
            // loaded) would reach the calculation with a choice of 0.
            for (const char* n : {"1", "2"}) {
                // The suffix n selects the parlour type and also completes the control names
                // below, CbxMelkMalen1 for the first and CbxMelkMalen2 for the second. A type that
                // is not ticked is skipped.
                if (!gekozen(*n == '1' ? "ChkStal1" : "ChkStal2")) continue;
                const char* kop = *n == '1' ? "Melkstaltype 1: " : "Melkstaltype 2: ";
                const std::pair<const char*, const char*> lijsten[] = {
                    {"CbxMelksysteem", "Toegepast melksysteem"},
                    {"CbxMelkMalen", "Aantal keren melken per dag"},
                    {"CbxReiniging", "Type reiniging in AMS"},
                    {"CbxReinAfvoer", "Afvoer van reinigingswater melkstal"},
                    {"CbxEnergieBron", "Energiebron voor verwarming water"}};
                for (const auto& lijst : lijsten) {
                    // Only the energy source is read for a farm without dairy cows.
                    if (!mk && std::string_view(lijst.first) != "CbxEnergieBron") continue;
                    TControl& c = C(std::string(lijst.first) + n);
                    // The upper bound follows the current contents of the list. An empty list
                    // gives the range 0 to -1, which no index satisfies, so a visible empty list
                    // fails.
                    k.Keuze(c, kop, 0, static_cast<int>(c.items.size()) - 1, lijst.second);
                }
            }
        } else if (naam == "neventakken") {
            // Gets the original sheet number and not blad, because 51 to 53 select which part is
            // checked.
            ControleerNeventakken(sheet, k);
        }
    };

    // A part of sheet 5 walks the rules of the whole sheet, and its result is stored under 5.
    const int blad = sheet >= 51 ? 5 : sheet;
    for (const TRegelPlek& plek : RegelsVanBlad(blad)) {
        const TVeldRegel& r = *plek.regel;
        if (!geldt(r.voorwaarde)) continue;
        // Steps are handled before the control is fetched, since their name would not be found as
        // a control.
        if (r.soort == TRegelSoort::stap) {
            stap(r.naam, blad);
            continue;
        }
        // The stored index avoids a search by name for each rule; a control missing from the
        // inventory still goes through C().
        TControl& c = plek.index >= 0 ? model_.Op(plek.index) : C(r.naam);
        switch (r.soort) {
            case TRegelSoort::keuze: k.Keuze(c, r.label, static_cast<int>(r.a), static_cast<int>(r.b)); break;
            case TRegelSoort::spinBereik: k.SpinBereik(c, r.label); break;
            case TRegelSoort::spinGevuld: k.SpinGevuld(c, r.label); break;
            case TRegelSoort::datum: k.Datum(c, r.label); break;
            case TRegelSoort::nummerVerplicht:
            case TRegelSoort::nummerVrij:
                // For both number kinds a and b are the least and greatest length of the text, not
                // limits on its value.
                k.Nummer(c, r.label, r.soort == TRegelSoort::nummerVerplicht, static_cast<int>(r.a), static_cast<int>(r.b));
                break;
            case TRegelSoort::tekst: k.Tekst(c, r.label); break;
            case TRegelSoort::postcode: k.Postcode(c, r.label); break;
            case TRegelSoort::editNietNegatief: k.EditNietNegatief(c, r.label); break;
            case TRegelSoort::editBereik:
                // The upper limit is the sum of two other fields, read at the moment of the check:
                // 12.5 and 7.5 allow up to 20. A change in either field therefore calls for a new
                // check of this one.
                k.EditBereik(c, r.label, Waarde(C(r.grens1).tekst) + Waarde(C(r.grens2).tekst), 0);
                break;
            case TRegelSoort::labelNietNegatief: k.LabelNietNegatief(c, r.label); break;
            // b goes before a because LabelBereik takes the upper limit first.
            case TRegelSoort::labelBereik: k.LabelBereik(c, r.label, r.b, r.a); break;
            case TRegelSoort::stap: break;
        }
    }
    // A monitoring date that is no day of the plan's year cannot be read: its row would be lost.
    if (blad == 13 && Release() == qf_navigator) {
        // The year is read from its field on each run, so the same date can become invalid when
        // the year changes, as 29 February does outside a leap year.
        const int jaar = static_cast<int>(Round(TekstNaarGetal(C("SpeJaartal").tekst)));
        for (const char* n : {"GrdNavigator_Hfd", "GrdNavigator_Sub"}) {
            TControl& g = C(n);
            // Row 0 is the heading. Empty dates are passed over, so unused rows give no message.
            for (int r = 1; r < g.rijen; ++r) {
                const std::string& datum = model_.Cel(g, 0, r).tekst;
                if (!datum.empty() && DagVanJaar(datum, jaar) == 0)
                    k.Fout(nullptr, "Datum monitoring " + datum + " is geen dag van " + std::to_string(jaar));
            }
        }
    }
    // The tab of the side branches follows the arable page; the other pages count by their flags.
    if (blad == 5) k.isOk = FSheetAkkOk;
    // Stored once, after all rules, replacing what a grid check may have put there meanwhile. The
    // flag is set before KleurTabsheet, which receives only the sheet number.
    FSheetOk[static_cast<std::size_t>(blad)] = k.isOk;
    KleurTabsheet(blad);
}

void THoofdvenster::ControleerNeventakken(int sheet, TSheetControle& k) {
    // The three part flags start as true and are lowered by the parts that run. Sheet 5 runs every
    // part whose option is on.
    FSheetOvgOk = FSheetIntOk = FSheetAkkOk = true;
    if (sheet == 5 || sheet == 51) {
        // The result so far is set aside so that FSheetOvgOk reflects this question alone.
        // Afterwards both are combined: an earlier failure with a good answer here leaves
        // FSheetOvgOk true and k.isOk false.
        const bool voor = k.isOk;
        k.isOk = true;
        k.JaNee(C("RbtGraasJa"), C("RbtGraasNee"), "Graasdieren aanwezig");
        FSheetOvgOk = k.isOk;
        k.isOk = voor && k.isOk;
    }
    if ((sheet == 5 || sheet == 52) && FjnOptieKring) {
        const double dieren = TekstNaarGetal(C("LblIntensiefDierTot").tekst);
        const double stalN = TekstNaarGetal(C("SpeIntensiefStalBal1").tekst), stalP = TekstNaarGetal(C("SpeIntensiefStalBal2").tekst);
        // Animals and balances must go together. No animals with a nitrogen balance of 100 fails,
        // and so do 50 animals with a phosphate balance of 0; everything at zero passes.
        if ((dieren == 0 && (stalN > 0 || stalP > 0)) || (dieren > 0 && (stalN == 0 || stalP == 0))) {
            FSheetIntOk = false;
            k.Fout(nullptr, "De netto-stalbalans of het aantal aanwezige dieren is nul bij intensief");
        }
        for (int i = 1; i <= 7; ++i) {
            // The lookups may yield no control for a number, so each result is tested before use.
            TControl* aanw = GetSpeIntensiefAanw(i);
            TControl* chk = GetChkIntensief(i);
            // The label is a view on the check box's caption and is copied only when a message is
            // put together.
            if (aanw) k.SpinGevuld(*aanw, chk ? std::string_view(chk->bijschrift) : std::string_view());
            if (TControl* huis = GetCbxIntensiefHuis(i)) k.Keuze(*huis, "Stalsysteem", 0, 45);
            // SpinGevuld records a failure in k.isOk alone, so the part's own flag is lowered
            // here. It counts only for a visible field while the question on intensief is answered
            // with yes.
            if (aanw && aanw->zichtbaar && TekstNaarGetal(aanw->tekst) == 0 && C("RbtIntensiefJa").vink == TVinkStand::aan)
                FSheetIntOk = false;
        }
        k.SpinGevuld(C("SpeIntensiefStalBal1"), "Netto stalbalans stikstof");
        k.SpinGevuld(C("SpeIntensiefStalBal2"), "Netto stalbalans fosfaat");
        k.SpinGevuld(C("SpeIntensiefStalBal0"), "Netto mestproductie ton");
    }
    if ((sheet == 5 || sheet == 53) && (FjnOptieKring || Programma() == prog_qf)) {
        for (int i = 1; i <= 15; ++i) {
            // One colour is chosen per crop and then given to its whole row: red when the crop is
            // ticked and akkerbouw is on, but its total area is zero.
            TKleur rij = kleur_venster;
            TControl* chk = GetChkAkker(i);
            TControl* lbl = GetLblAkkerOpp(i);
            if (chk && chk->vink == TVinkStand::aan && lbl && TekstNaarGetal(lbl->tekst) == 0 &&
                C("RbtAkkerbouwJa").vink == TVinkStand::aan) {
                rij = kleur_fout;
                FSheetAkkOk = false;
            }
            // Column and crop are combined in one number: crop 7 in column 3 is 307. Disabled
            // fields keep the colour they have.
            for (int kol = 1; kol <= 4; ++kol)
                if (TControl* s = GetSpeAkkerOpp(100 * kol + i); s && s->ingeschakeld) model_.ZetKleur(*s, rij);
        }
        for (int i = 1; i <= 15; ++i) {
            // AkkerNorm is a hook that may not be set; a default norm then stands in. The labels
            // below are views on norm.omschrijving, so norm has to live through the whole pass of
            // the loop.
            const TAkkerNorm norm = AkkerNorm ? AkkerNorm(i) : TAkkerNorm{};
            const std::string& d = norm.omschrijving;
            // In the 400 series sits the nitrogen content and in the 500 series the phosphate
            // content: crop 3 uses 403 and 503.
            if (TControl* c = GetSpeAkkerOHP(400 + i)) k.SpinGevuld(*c, d, " - afvoer hoofdproduct: N-gehalte");
            if (TControl* c = GetSpeAkkerOHP(500 + i)) k.SpinGevuld(*c, d, " - afvoer hoofdproduct: P-gehalte");
            // The by-product fields are checked only for a crop whose norm says it has one.
            if (norm.metBP) {
                if (TControl* c = GetSpeAkkerOBP(400 + i)) k.SpinGevuld(*c, d, " - afvoer bijproduct: N-gehalte");
                if (TControl* c = GetSpeAkkerOBP(500 + i)) k.SpinGevuld(*c, d, " - afvoer bijproduct: P-gehalte");
            }
        }
        // The upper limit comes from the area label of the land concerned, so that label has to be
        // up to date before this check runs.
        k.LabelBereik(C("LblOppAkker_Gras"), "Oppervlakte volgteelten op grasland grond", TekstNaarGetal(C("LblOppGraspr").tekst), 0);
        k.LabelBereik(C("LblOppAkker_Mais"), "Oppervlakte volgteelten op snijmais grond", TekstNaarGetal(C("LblOppMais").tekst), 0);
        TControl& over = C("EdtOppAkkerOver");
        // With both limits at 0 the field passes only when it rounds to zero hundredths: no area
        // may be left over, and none may be used beyond what there is.
        k.EditBereik(over, "Oppervlakte volgteelten op akkerbouw grond", 0, 0);
        // Tested on the text itself, so it also counts when the field is hidden and EditBereik
        // returned at once.
        if (TekstNaarGetal(over.tekst) != 0) FSheetAkkOk = false;
    }
}

// --- Input grids ---------------------------------------------------------------------------------

void THoofdvenster::ControleerInvoerGrid(int sheet, TControl& g, bool jnMelding) {
    // The first three grids are recognised by name and the stock grids by VoorraadVan. Each branch
    // clears its old marks, judges the rows, stores the verdict for the sheet and recolours its
    // tab.
    TControlModel::TBundel bundel(model_);
    if (FModusInvoer != invoer_gebruiker) return;
    bool ok = true;
    // Only the messages depend on jnMelding; colours and flags are set in silent mode as well.
    auto melding = [&](const std::string& tekst) {
        if (jnMelding) ToonMelding(tekst, mtError, mbOK);
    };
    auto waarde = [&](int kolom, int rij) {
        // A column the grid does not have reads as 0, so sums and zero tests also work on a
        // narrower grid. The tekst helper below has no such guard and needs an existing column.
        return kolom < g.kolommen ? static_cast<double>(TekstNaarGetal(model_.Cel(g, kolom, rij).tekst)) : 0.0;
    };
    auto tekst = [&](int kolom, int rij) -> const std::string& { return model_.Cel(g, kolom, rij).tekst; };

    if (g.naam == "GrdStallen") {
        // Indexed by the grid column itself, so only 2 to 4 are used. Rows with an empty column 1
        // do not count towards the totals.
        double som[5] = {};
        for (int r = 1; r < g.rijen; ++r)
            if (!tekst(1, r).empty())
                for (int kol = 2; kol <= 4; ++kol) som[kol] += waarde(kol, r);
        const std::pair<const char*, const char*> dieren[] = {
            {"SpenKoe", "Aantal toegedeelde koeien over stallen is ongelijk aan aantal koeien totaal"},
            {"SpenPink", "Aantal toegedeelde pinken over stallen is ongelijk aan aantal pinken totaal"},
            {"SpenKalf", "Aantal toegedeelde kalveren over stallen is ongelijk aan aantal kalveren totaal"}};
        for (int kol = 2; kol <= 4; ++kol) {
            // The heading is reset before the comparison, so a red mark disappears once the
            // numbers agree again.
            model_.ZetCelKleur(g, kol, 0, kleur_vaste_cel);
            // Tenths of an animal: what the herd sheet shows.
            if (Round(TekstNaarGetal(C(dieren[kol - 2].first).tekst) * 10.0) != Round(som[kol] * 10)) {
                ok = false;
                model_.ZetCelKleur(g, kol, 0, kleur_fout);
                melding(dieren[kol - 2].second);
            }
        }
        FSheetOk[static_cast<std::size_t>(sheet)] = ok;
        KleurTabsheet(sheet);
    } else if (g.naam == "GrdKunstmest") {
        for (int r = 0; r < g.rijen; ++r) model_.ZetCelKleur(g, 0, r, kleur_vaste_cel);
        for (int r = 1; r < g.rijen; ++r) {
            // An unknown kind is told when reporting, not on every keystroke; it leaves the row valid.
            if (jnMelding && !tekst(2, r).empty() && KunstmestNaamToCode && KunstmestNaam &&
                KunstmestNaam(KunstmestNaamToCode(tekst(2, r))).empty())
                ToonMelding("KunstmestNaamToCode: Onbekende kunstmestcode: " + tekst(2, r), mtError, mbOK);
            // A row whose four quantities are all zero counts as unused and is left out, even when
            // its description or contents are incomplete.
            if (waarde(4, r) == 0 && waarde(5, r) == 0 && waarde(6, r) == 0 && waarde(7, r) == 0) continue;
            bool rijOk = true;
            if (tekst(1, r).empty()) {
                rijOk = false;
                melding("Omschrijving is niet ingevuld voor kunstmestsoort: " + tekst(0, r));
            }
            double gehalten = 0;
            // Stops at the grid's last column. The total is rounded before the test, so 100.4
            // passes and 100.6 is refused.
            for (int kol = 8; kol <= 14 && kol < g.kolommen; ++kol) gehalten += waarde(kol, r);
            if (Round(gehalten) > 100) {
                rijOk = false;
                melding("Totaal gehalten aan mineralen kan niet groter zijn dan 100 % voor kunstmestsoort: " + tekst(1, r));
            }
            // Columns 4 and 6 add, 5 and 7 subtract, and the outcome may not be negative: 100 - 20
            // + 50 - 140 = -10 marks the row. No message is given for it.
            if (waarde(4, r) - waarde(5, r) + waarde(6, r) - waarde(7, r) < 0) rijOk = false;
            if (!rijOk) ok = false, model_.ZetCelKleur(g, 0, r, kleur_fout);
        }
        FSheetOk[static_cast<std::size_t>(sheet)] = ok;
        KleurTabsheet(sheet);
    } else if (g.naam == "GrdStrooisel") {
        for (int kol = 1; kol < g.kolommen; ++kol)
            if (kol != 4 && kol != 6) model_.ZetCelKleur(g, kol, 1, kleur_berekend);
        for (int r = 0; r < g.rijen; ++r) model_.ZetCelKleur(g, 0, r, kleur_vaste_cel);
        for (int r = 1; r < g.rijen; ++r) {
            // As with kunstmest, a row with zero in all four quantities is unused and not judged
            // further.
            if (waarde(3, r) == 0 && waarde(4, r) == 0 && waarde(5, r) == 0 && waarde(6, r) == 0) continue;
            bool rijOk = true;
            const std::string& omschr = tekst(1, r);
            if (omschr.empty()) rijOk = false, melding("Omschrijving is niet ingevuld voor strooisel: " + tekst(0, r));
            if (tekst(2, r).empty()) rijOk = false, melding("Soort is niet ingevuld voor strooisel: " + omschr);
            // Column 7 must be filled in for every used row, column 8 only when FjnOptieKring is
            // on.
            if (tekst(7, r).empty() || (tekst(8, r).empty() && FjnOptieKring))
                rijOk = false, melding("Gehalte is niet ingevuld voor strooisel: " + omschr);
            for (auto [kol, code] : {std::pair{7, "N"}, std::pair{8, "P"}}) {
                const double w = waarde(kol, r);
                // Both ends are allowed: 0 and 100 pass.
                if (w < 0 || w > 100)
                    rijOk = false, melding(std::string(code) + " gehalte valt buiten interval [" + Interval(0, 100) + "] voor " + omschr);
            }
            if (waarde(3, r) - waarde(4, r) + waarde(5, r) - waarde(6, r) < 0) rijOk = false;
            if (!rijOk) ok = false, model_.ZetCelKleur(g, 0, r, kleur_fout);
        }
        FSheetOk[static_cast<std::size_t>(sheet)] = ok;
        KleurTabsheet(sheet);
    } else if (const int vrd = VoorraadVan(g); vrd > 0) {
        // The grid's tag carries the feed group. It selects the column rules below, so a tag
        // outside 1 to 5 ends the check before any colour or flag changes.
        const int groep = g.tag;
        if (groep < 1 || groep > 5) return;
        // The validated columns of a group, whether they may stay empty, and their codes.
        struct TKolom {
            int kolom;
            const char* code;
            bool leegMag;
        };
        // Every column that gevalideerd can accept needs an entry here, because the search further
        // down uses its result without testing for not found.
        static const TKolom kolommen[] = {
            {5, "PCNATUUR", false}, {8, "DS", false},       {9, "VEM", false},       {10, "RE", false},
            {11, "N", false},       {12, "P", false},       {13, "RAS", false},      {14, "NDF", true},
            {15, "ZET", true},      {16, "SIL", true},      {17, "BOV", true},       {18, "CH4_0", true},
            {19, "CH4_40", true},   {20, "CH4_80", true},   {21, "CO2_bio", true},   {22, "CO2_fos", true},
            {23, "CO2_luc", true},  {24, "CO2_ve", true}};
        // Chooses the columns whose contents are judged per group. Column 5 is judged in a single
        // grid, GrdAanlegGk.
        auto gevalideerd = [&](int kol) {
            switch (groep) {
                case 1: return (kol == 5 && g.naam == "GrdAanlegGk") || (kol >= 8 && kol <= 14);
                case 2: return kol >= 8 && kol <= 15;
                case 3: return (kol >= 8 && kol <= 12) || (kol >= 18 && kol <= 24);
                case 4: return (kol >= 8 && kol <= 12) || (kol >= 16 && kol <= 24);
                default: return kol >= 8 && kol <= 12;
            }
        };
        // The last column in use for groups 1 to 5; whatever lies to the right gets kleur_uit.
        const int laatste[] = {20, 15, 24, 24, 12};
        // Affects the colour only. Whether an empty cell passes is decided by leegMag in the table
        // above, so a change usually concerns both.
        auto optioneel = [&](int kol) {
            switch (groep) {
                case 1: return kol == 14 || (kol >= 18 && kol <= 20);
                case 2: return kol == 14 || kol == 15;
                case 3: return kol >= 18 && kol <= 24;
                case 4: return kol >= 16 && kol <= 24;
                default: return false;
            }
        };
        for (int r = 0; r < g.rijen; ++r) model_.ZetCelKleur(g, 0, r, kleur_vaste_cel);
        for (int r = 1; r < g.rijen; ++r) {
            // A row is a batch once column 6 or 7 is above zero. Other rows are coloured but their
            // contents are not judged.
            const bool partij = waarde(6, r) > 0 || waarde(7, r) > 0;
            bool rijOk = true;
            const std::string& omschr = tekst(3, r);
            if (partij && omschr.empty()) rijOk = false, melding("Omschrijving is niet ingevuld voor partij " + std::to_string(r));
            // A kind the norms do not know reads as no feed; the batch cannot be calculated.
            if (partij && !tekst(4, r).empty() && VoerNrVanNaam && VoerNrVanNaam(groep, tekst(4, r)) == 0)
                rijOk = false, melding("Onbekende voersoort " + tekst(4, r) + " voor " + omschr);
            for (int kol = 3; kol < g.kolommen; ++kol) {
                // A column shown is a column the user may fill.
                const bool bewerkbaar = g.breedtes[static_cast<std::size_t>(kol)] > 0;
                TKleur kleur = kleur_venster;
                // The order of these tests sets the priority. In group 2 column 16 lies beyond 15
                // and is off, shown or not; in group 1 a shown column 14 gets the optional colour,
                // and a hidden one the calculated colour.
                if (kol > laatste[groep - 1] || (kol == 5 && groep != 1)) kleur = kleur_uit;
                else if (!bewerkbaar) kleur = kleur_berekend;
                else if (optioneel(kol)) kleur = kleur_info;
                model_.ZetCelKleur(g, kol, r, kleur);
                // A hidden column is not judged even if its group validates it, since the user
                // could not correct it there.
                if (!partij || !gevalideerd(kol) || !bewerkbaar) continue;
                const TKolom& def = *std::find_if(std::begin(kolommen), std::end(kolommen), [&](const TKolom& d) { return d.kolom == kol; });
                const std::string& t = tekst(kol, r);
                if (t.empty()) {
                    // The empty test comes before the range test, so an optional cell left empty
                    // is not measured against the limits.
                    if (!def.leegMag) rijOk = false, melding(std::string(def.code) + " gehalte is niet ingevuld voor " + omschr);
                    continue;
                }
                float mn = 0, mx = 0;
                // Fills both limits for this group and column; a value equal to either limit
                // passes.
                VulMinMax(groep, kol, mn, mx);
                const double w = waarde(kol, r);
                if (w < mn || w > mx)
                    rijOk = false, melding(std::string(def.code) + " gehalte valt buiten interval [" + Interval(mn, mx) + "] voor " + omschr);
            }
            if (!rijOk) ok = false, model_.ZetCelKleur(g, 0, r, kleur_fout);
        }
        auto& vlaggen = vrd == 1 ? FGrdBeginOk : vrd == 2 ? FGrdAanlegOk : FGrdEindOk;
        // The verdict goes to the flag of this stock and group alone, so the other grids of the
        // sheet keep their last result.
        vlaggen[static_cast<std::size_t>(groep)] = ok;
        bool alle = true;
        // The sheet is complete only when all five groups are: correcting the grid of group 2 does
        // not clear the sheet while group 4 still fails.
        for (int i = 1; i <= 5; ++i) alle = alle && vlaggen[static_cast<std::size_t>(i)];
        FSheetOk[static_cast<std::size_t>(sheet)] = alle;
        KleurTabsheet(sheet);
    } else {
        return;
    }
    // The corner cell sums up the whole grid. It is coloured last because the loops above that
    // reset column 0 include row 0 and would wipe out the mark.
    model_.ZetCelKleur(g, 0, 0, ok ? kleur_vaste_cel : kleur_fout);
}

}  // namespace tolvane

// A plan into the window (InvoerNaarScherm) and the window back into a plan (SchermNaarInvoer).
// The flat fields go through the binding table (sheets/window/screen_binding.cpp) in both directions;
// the grids, the side-branch controls found by tag and the navigator rows have their own
// writers and readers here.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "input/edition_scope.h"
#include "model/code_tables.h"
#include "model/derived_fields.h"
#include "model/field_ranges.h"
#include "model/messages.h"
#include "model/numbers.h"
#include "model/process_state.h"
#include "sheets/program/factor_file.h"
#include "sheets/window/captions.h"
#include "sheets/window/main_window.h"
#include "sheets/window/screen_binding.h"

namespace tolvane {

namespace {

// Strips spaces only; a tab stays. A string of nothing but spaces comes back empty, and that early
// return is needed because substr from npos would throw. For "  a b " b is 2 and the last
// non-space is at 4, so three characters are taken: "a b".
std::string Getrimd(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// A NaN counts as above zero. The loaders use this as their test for an entry that is filled in,
// so one whose number could not be made out is passed on to the setters and messages instead of
// being skipped like an empty one.
bool Boven0(double x) { return std::isnan(x) || x > 0; }

// Holds for 0 to 3 decimals, the range the spin setters ask for; a higher d would still give 1000.
double Macht10(int d) { return d == 0 ? 1 : d == 1 ? 10 : d == 2 ? 100 : 1000; }

// Patroon(2) gives "0.00". The test on 0 and below comes first because a negative d cast to size_t
// would ask for an enormous string.
std::string Patroon(int d) { return d <= 0 ? "0" : "0." + std::string(static_cast<std::size_t>(d), '0'); }

// A single as the plan holds it, in as many decimals as give it back.
std::string Geschreven(float w) { return FormatFloat("0.#########", w); }

// A value of the record by its row's kind.
double Getal(const TSchermInvoer& r, const TSchermVeldPlek& p) {
    // The field is addressed by its byte offset from the start of the record, as ZoekSchermVeld
    // found it. Nothing checks the cast below, so the kind kept with the offset must be the
    // member's real type.
    const auto* a = reinterpret_cast<const unsigned char*>(&r) + p.plek;
    switch (p.soort) {
        case TVeldSoort::Single: return *reinterpret_cast<const float*>(a);
        case TVeldSoort::Geheel: return *reinterpret_cast<const std::int32_t*>(a);
        case TVeldSoort::Boolean: return *reinterpret_cast<const bool*>(a) ? 1 : 0;
        // A text field has no number and gives 0; Laad sends those through SchermVeldTekst
        // instead.
        default: return 0;
    }
}

// The reverse of Getal, with the same offset and kind. A kind that holds no number is left
// untouched.
void ZetGetal(TSchermInvoer& r, const TSchermVeldPlek& p, double w) {
    auto* a = reinterpret_cast<unsigned char*>(&r) + p.plek;
    switch (p.soort) {
        case TVeldSoort::Single: *reinterpret_cast<float*>(a) = static_cast<float>(w); break;
        // Rounded before the cast, since the cast alone cuts off: a 2.9999997 coming from a single
        // would be stored as 2.
        case TVeldSoort::Geheel: *reinterpret_cast<std::int32_t*>(a) = static_cast<std::int32_t>(Round(w)); break;
        case TVeldSoort::Boolean: *reinterpret_cast<bool*>(a) = w != 0; break;
        default: break;
    }
}

// Returns a reference into the record, so an assignment to it writes the field. The kind is not
// tested here: a row that uses the tekst or tekstZ setter or the tekst reader has to name a text
// field, or the bytes of a number would be used as a string.
std::string& SchermVeldTekst(TSchermInvoer& r, const TSchermVeldPlek& p) {
    return *reinterpret_cast<std::string*>(reinterpret_cast<unsigned char*>(&r) + p.plek);
}
const std::string& SchermVeldTekst(const TSchermInvoer& r, const TSchermVeldPlek& p) {
    return *reinterpret_cast<const std::string*>(reinterpret_cast<const unsigned char*>(&r) + p.plek);
}

// The table's paths resolved once.
const std::vector<TSchermVeldPlek>& Plekken() {
    // Filled on the first call and kept. Entry i belongs to row i of SchermBindingen, which both
    // directions rely on, so a row without a path still gets an empty entry to keep the two in
    // step. If a path is unknown the exception leaves the static unset and the next call tries
    // again.
    static const std::vector<TSchermVeldPlek> plekken = [] {
        std::vector<TSchermVeldPlek> p;
        for (const TBinding& b : SchermBindingen()) p.push_back(b.veld.empty() ? TSchermVeldPlek{} : ZoekSchermVeld(b.veld));
        return p;
    }();
    return plekken;
}

// Indexed by feed group 1 to 5; entry 0 is there so that the group number can be used as it is.
// The capitals of these names become the key in the messages.
const char* groepNamen[] = {"", "Gk", "Sm", "Nt", "Kv", "Mp"};
// Batches per group, with the same index as groepNamen: 40 + 25 + 60 + 60 + 15 = 200, over three
// phases 600. PerVoorraad runs up to these counts, so the arrays in the record must hold at least
// that many.
constexpr int overdrachtPartijen[] = {0, 40, 25, 60, 60, 15};

// Walks the batches of one phase and one group in the record. Phase 1 takes the VrdBegin arrays, 2
// the VrdAanleg ones and any other number the VrdEind ones; a group outside 1 to 4 is taken as 5.
// doe gets the batch number and the batch by reference, so the reading can write through it.
template <class F>
void PerVoorraad(TSchermInvoer& r, int vrd, int groep, F doe) {
    RecVoorraadPartij* rijen = nullptr;
    switch (groep) {
        case 1: rijen = vrd == 1 ? r.VrdBeginGk.data() : vrd == 2 ? r.VrdAanlegGk.data() : r.VrdEindGk.data(); break;
        case 2: rijen = vrd == 1 ? r.VrdBeginSm.data() : vrd == 2 ? r.VrdAanlegSm.data() : r.VrdEindSm.data(); break;
        case 3: rijen = vrd == 1 ? r.VrdBeginNt.data() : vrd == 2 ? r.VrdAanlegNt.data() : r.VrdEindNt.data(); break;
        case 4: rijen = vrd == 1 ? r.VrdBeginKv.data() : vrd == 2 ? r.VrdAanlegKv.data() : r.VrdEindKv.data(); break;
        default: rijen = vrd == 1 ? r.VrdBeginMp.data() : vrd == 2 ? r.VrdAanlegMp.data() : r.VrdEindMp.data(); break;
    }
    // Batch numbers start at 1 while data() points at the first batch, hence the minus 1.
    for (int par = 1; par <= overdrachtPartijen[groep]; ++par) doe(par, rijen[par - 1]);
}

// Day `dagnummer` of year `jaar` in the program's short date, "dd-mm-yyyy".
std::string DatumVanDag(int dagnummer, int jaar) {
    using namespace std::chrono;
    // Day 1 is 1 January, so one day less is added. Day 60 gives 29-02-2024 in a leap year and
    // 01-03-2023 in an ordinary one; a number past the end of the year runs on into the next, 366
    // in 2023 being 01-01-2024.
    const year_month_day d{sys_days{year{jaar} / January / 1} + days{dagnummer - 1}};
    char tekst[16];
    std::snprintf(tekst, sizeof tekst, "%02u-%02u-%04d", static_cast<unsigned>(d.day()), static_cast<unsigned>(d.month()),
                  static_cast<int>(d.year()));
    return tekst;
}

// The loading and reading of one window, with the routines both share.
class TOverdracht {
public:
    // Keeps references to the window and its control model, so the object must not outlive the
    // window. InvoerNaarScherm and SchermNaarInvoer each make one for the length of their run.
    explicit TOverdracht(THoofdvenster& v) : v_(v), m_(v.Model()) {}

    // --- setting routines -----------------------------------------------------------------------
    void Handler(const TControl& c, bool event) {
        // The setters call this after they have changed the control, so that the handler works
        // with the new value. A row with event off changes its control silently.
        if (event) m_.RoepHandler(c);
    }
    // Shown rounded to d decimals, a value within the control's limits held as the plan has it.
    // A value outside them that every door refuses is held as the plan has it too, marked and
    // told in the words the checks refuse it with, so that the window's calculation refuses it as
    // the main job does; one the readers take to its bound (they did so before the window sees
    // it) or one of a control without a row of the table of ranges is clamped, with a message.
    void ZetSpin(TControl& c, double waarde, int d, bool event, bool ookVerborgen = false) {
        // A hidden control keeps what the clearing left in it, unless the caller asks otherwise,
        // as spinPos1 and spinPos2 do. Controls that become visible through an earlier control's
        // handler therefore have to come later in the loading order.
        if (!c.zichtbaar && !ookVerborgen) return;
        // A NaN can be neither rounded nor compared with the limits; the control stays as it is
        // and no message is shown.
        if (std::isnan(waarde)) return;
        const double f = Macht10(d);
        // Value and limits are compared as whole numbers of the last decimal, so that a difference
        // too small to show does not count as outside. With one decimal and a maximum of 100, the
        // limit is 1000: 100.04 becomes 1000 and passes, 100.06 becomes 1001 and does not.
        double w = static_cast<double>(Round(waarde * f));
        const char* richting = nullptr;
        // A minimum and a maximum that are both 0 mean that the control has no limits, and then
        // nothing is refused or clamped.
        if (c.min != 0 || c.max != 0) {
            const double mn = static_cast<double>(Round(c.min * f)), mx = static_cast<double>(Round(c.max * f));
            const TVeldBereik* rij = BereikVanControl(c.naam);
            // A field whose row says weigeren is not clamped: the message is shown, the number
            // stays in the control in the error colour and the handler still runs. The return
            // keeps it from reaching the clamp below.
            if ((w < mn || w > mx) && rij && rij->buiten == TBuitenBereik::weigeren) {
                ToonMelding(BuitenBereikMelding(NaamVan(*rij), waarde), mtError, mbOK);
                // The text shows w / f, the rounded number, in the larger of d and the control's
                // own decimals; the unrounded value is handed over beside it.
                m_.ZetGehouden(c, SpinTekst(w / f, std::max(d, c.decimalen)), waarde);
                m_.ZetKleur(c, kleur_fout);
                Handler(c, event);
                return;
            }
            // The comma puts the new value and its wording in one branch. richting stays null for
            // a value within the limits and serves below as the sign that clamping took place.
            if (w < mn) w = mn, richting = " aangepast naar minimum ";
            else if (w > mx) w = mx, richting = " aangepast naar maximum ";
            if (richting)
                ToonMelding(rij ? AangepastMelding(NaamVan(*rij), waarde, w / f)
                                : NaamInMelding(m_, c) + ": waarde " + FormatFloat(Patroon(d), waarde) + richting +
                                      FormatFloat(Patroon(d), w / f),
                            mtError, mbOK);
        }
        const std::string tekst = SpinTekst(w / f, std::max(d, c.decimalen));
        // A clamped number goes in as plain text, so the limit is what counts from here on. One
        // within the limits is shown rounded but held in full: 12.347 with two decimals shows
        // 12.35 and is still held as 12.347.
        if (richting)
            m_.ZetTekst(c, tekst);
        else
            m_.ZetGehouden(c, tekst, waarde);
        Handler(c, event);
    }
    // index counts from 0. One outside the list leaves the choice as it was and is reported when
    // the box is visible; -1, which a plan value of 0 becomes, falls under this too. The items
    // must be in the box before this is called.
    void ZetKeuze(TControl& c, int index, bool event) {
        if (index < 0 || index >= static_cast<int>(c.items.size())) {
            if (c.zichtbaar) ToonMelding(NaamInMelding(m_, c) + ": Onbekende index " + std::to_string(index), mtError, mbOK);
            return;
        }
        m_.ZetIndex(c, index);
        Handler(c, event);
    }
    // Skips a hidden box, handler included. Loaders that need to untick a box whatever its
    // visibility call the model's ZetVink themselves.
    void ZetVink(TControl& c, bool aan, bool event) {
        if (!c.zichtbaar) return;
        m_.ZetVink(c, aan ? TVinkStand::aan : TVinkStand::uit);
        Handler(c, event);
    }
    // c is the button that has to be on: for false the caller passes the partner. A hidden button
    // leaves the pair as it was.
    void ZetRadio(TControl& c, bool event) {
        if (!c.zichtbaar) return;
        m_.KiesRadio(c);
        Handler(c, event);
    }

    // Loads one row of the table: the condition first, then the control, then the value from the
    // derived function or from the field, then the setter. Since rows are loaded in table order, a
    // condition that looks at the window sees what the handlers of earlier rows have made of it.
    void Laad(const TBinding& b, const TSchermVeldPlek& p, const TSchermInvoer& r) {
        if (b.zet == TZet::geen) return;
        if (b.laden && !b.laden(v_, r)) return;
        TControl& c = m_.Control(b.control);
        // A derived value goes before the field's own kind, so a row on a text field can still
        // load a number. For plain text w is 0 and is not used by the two text setters.
        const bool tekstVeld = p.soort == TVeldSoort::Tekst && !b.afgeleid;
        const double w = b.afgeleid ? b.afgeleid(r) : tekstVeld ? 0 : Getal(r, p);
        // Split off before the setters below, because most of those skip hidden controls, clamp or
        // run the handler.
        if (b.verborgen) return LaadVerborgen(b, c, w);
        switch (b.zet) {
            case TZet::spin0: ZetSpin(c, w, 0, b.event); break;
            case TZet::spin1: ZetSpin(c, w, 1, b.event); break;
            case TZet::spin2: ZetSpin(c, w, 2, b.event); break;
            case TZet::spin3: ZetSpin(c, w, 3, b.event); break;
            // A value of 0, a negative one or a NaN fails w > 0, and the control keeps what the
            // clearing put there. A positive one is set on a hidden control too, with the usual
            // limits.
            case TZet::spinPos1: if (w > 0) ZetSpin(c, w, 1, b.event, true); break;
            case TZet::spinPos2: if (w > 0) ZetSpin(c, w, 2, b.event, true); break;
            // Plain text in at most six decimals, so 0.1234567 goes in as 0.123457 and no fuller
            // value is held beside it.
            case TZet::spinPos:
                if (w > 0) {
                    m_.ZetTekst(c, FormatFloat("0.######", w));
                    Handler(c, b.event);
                }
                break;
            // Differs from tekst in the visibility test alone, so a visible control falls through
            // to the same code.
            case TZet::tekstZ:
                if (!c.zichtbaar) break;
                [[fallthrough]];
            case TZet::tekst:
                m_.ZetTekst(c, SchermVeldTekst(r, p));
                Handler(c, b.event);
                break;
            // Shows a whole number while the full one is held: 48.47 appears as "48". Hidden
            // controls are set as well, and no limits are applied.
            case TZet::getal0: m_.ZetGehouden(c, FormatFloat("0", w), w), Handler(c, b.event); break;
            case TZet::getal2: m_.ZetGehouden(c, FormatFloat("0.00", w), w), Handler(c, b.event); break;
            case TZet::vink: ZetVink(c, w != 0, b.event); break;
            case TZet::radio: ZetRadio(w != 0 ? c : m_.Control(b.partner), b.event); break;
            case TZet::radioAan: if (w != 0) ZetRadio(c, b.event); break;
            // Plan values count from 1 and the box from 0: 3 picks index 2. A 0 gives -1, which
            // ZetKeuze reports as an unknown index when the box is visible.
            case TZet::keuze: ZetKeuze(c, static_cast<int>(Round(w)) - 1, b.event); break;
            case TZet::geen: break;
        }
    }

    // A field the form does not show, into its control as the plan has it: no clamp, no handler,
    // whatever the control shows; a choice of 0 is no choice.
    void LaadVerborgen(const TBinding& b, TControl& c, double w) {
        // Five setters have a form here: keuze, radio, vink, spin0 and spin1. A row marked
        // verborgen with another setter falls to the default and leaves its control alone, so such
        // a row must use one of the five.
        switch (b.zet) {
            case TZet::keuze: {
                const int index = static_cast<int>(Round(w)) - 1;
                // Unlike ZetKeuze this accepts -1 and clears the choice, which idx1 reads back as
                // 0. An index past the end of the list is passed over without a message.
                if (index >= -1 && index < static_cast<int>(c.items.size())) m_.ZetIndex(c, index);
                break;
            }
            case TZet::radio: m_.KiesRadio(w != 0 ? c : m_.Control(b.partner)); break;
            case TZet::vink: m_.ZetVink(c, w != 0 ? TVinkStand::aan : TVinkStand::uit); break;
            // The text is rounded to a whole number, but w itself is held, so a fraction in the
            // plan is kept.
            case TZet::spin0: m_.ZetGehouden(c, SpinTekst(static_cast<double>(Round(w)), c.decimalen), w); break;
            case TZet::spin1: m_.ZetGehouden(c, SpinTekst(w, c.decimalen), w); break;
            default: break;
        }
    }

    // Reads one row back into the record. A row that is skipped, by its condition or because its
    // control does not exist, leaves the field as MaakSchermInvoer made it.
    void Lees(const TBinding& b, const TSchermVeldPlek& p, TSchermInvoer& r) {
        // A row without a path has offset 0 in Plekken; without this test its value would land at
        // the very start of the record.
        if (b.lees == TLees::geen || b.veld.empty()) return;
        // r holds what earlier rows and the header have read by now, so a field that a condition
        // looks at has to be read before the row that depends on it.
        if (b.lezen && !b.lezen(v_, r)) return;
        const TControl* c = m_.Zoek(b.control);
        if (!c) return;
        switch (b.lees) {
            // A hidden or emptied edit counts as 0, so a number left behind on a part of the sheet
            // that is switched off does not get into the plan. spinAlle drops the visibility test
            // for controls that carry a value while hidden.
            case TLees::spin: ZetGetal(r, p, c->zichtbaar && !c->tekst.empty() ? m_.SpinWaarde(*c) : 0); break;
            case TLees::spinAlle: ZetGetal(r, p, !c->tekst.empty() ? m_.SpinWaarde(*c) : 0); break;
            case TLees::num: ZetGetal(r, p, TControlModel::Getal(*c)); break;
            case TLees::tekst: SchermVeldTekst(r, p) = c->tekst; break;
            // For a radio pair the row names the button for true, so its tick is enough: with the
            // partner chosen, or neither, the field becomes false.
            case TLees::chk: ZetGetal(r, p, c->vink == TVinkStand::aan ? 1 : 0); break;
            // The reverse of keuze: index 2 becomes 3, and no choice, -1, becomes 0.
            case TLees::idx1: ZetGetal(r, p, c->index + 1); break;
            case TLees::geen: break;
        }
    }

    // A parlour the plan does not have shows no choices, so that reading it gives no parlour
    // rather than the cleared window's standard one.
    void LeegMelkstal(int p) {
        // The control names end in the number of the parlour, such as CbxMelksysteem2. Nothing
        // here runs a handler, and a name that does not exist is passed over.
        const std::string n = std::to_string(p);
        if (TControl* c = m_.Zoek("ChkStal" + n)) m_.ZetVink(*c, TVinkStand::uit);
        for (const char* spin : {"SpePcMelkstal", "SpenMelkstellen", "SpenAmsSystemen"})
            if (TControl* c = m_.Zoek(spin + n)) m_.ZetGehouden(*c, "0", 0);
        for (const char* keuze : {"CbxMelksysteem", "CbxMelkMalen", "CbxReiniging", "CbxReinAfvoer", "CbxEnergieBron"})
            if (TControl* c = m_.Zoek(keuze + n)) m_.ZetIndex(*c, -1);
        for (const char* nee : {"RbtLeidingRuimNee", "RbtWarmteTerugNee", "RbtVoorkoelenNee"})
            if (TControl* c = m_.Zoek(nee + n)) m_.KiesRadio(*c);
    }

    // --- the area labels the sheets and the loading read ------------------------------------------
    void ZetOppLabels() {
        // Adds the five area edits of each land use, SpeOppMaisH to SpeOppMaisA for instance, and
        // writes the sum in two decimals. It adds what the edits hold at that moment, so the rows
        // that load these areas must come before the point in the table where it is called.
        for (const char* land : {"Natuur", "Graspr", "Mais", "Akker"}) {
            double som = 0;
            for (const char* deel : {"H", "R", "N", "L", "A"})
                som += TControlModel::Getal(m_.Control(std::string("SpeOpp") + land + deel));
            if (TControl* l = m_.Zoek(std::string("LblOpp") + land)) m_.ZetTekst(*l, FormatFloat("0.00", som));
        }
    }

    // --- housing grid ----------------------------------------------------------------------------
    void LaadStallen(const TSchermInvoer& r, bool jongvee) {
        // Stalls with animals are placed in consecutive grid rows from 1, row 0 being the header.
        // With animals in stalls 1 and 3, these fill rows 1 and 2, and LeesStallen later reads
        // them as stalls 1 and 2.
        TControl& g = m_.Control("GrdStallen");
        int rij = 0;
        for (int s = 1; s <= 8; ++s) {
            const RecStal& stal = r.Stallen[s];
            if (!Boven0(stal.nKoe + stal.nPink + stal.nKalf)) continue;
            // The row number goes up before it is tested, so a stall without animals takes no row
            // and the loop ends once the grid is full.
            if (++rij >= g.rijen) break;
            auto naam = [this](const std::string& code) { return v_.StalNaam ? v_.StalNaam(code) : code; };
            // On a young-stock plan each row shown gets the housing of HA2_100, whatever code its
            // stall has, and the cow column further down is skipped.
            if (jongvee) m_.ZetCel(g, 1, rij, naam("HA2_100"));
            else if (!stal.StalCod.empty()) m_.ZetCel(g, 1, rij, naam(stal.StalCod));
            if (stal.StalCod.empty()) continue;
            if (!jongvee) m_.ZetCelGehouden(g, 2, rij, FormatFloat("0.##", stal.nKoe), Geschreven(stal.nKoe));
            m_.ZetCelGehouden(g, 3, rij, FormatFloat("0.##", stal.nPink), Geschreven(stal.nPink));
            m_.ZetCelGehouden(g, 4, rij, FormatFloat("0.##", stal.nKalf), Geschreven(stal.nKalf));
            if (v_.Programma() == prog_vum || (v_.Programma() == prog_qf && v_.Release() == qf_navigator)) {
                // Called for the row before the question whether it has the choice is put, and
                // after its housing name is in the grid. Index 1 of the cell stands for PrimApart
                // being true.
                v_.SetStal_PrimScheiden(rij);
                if (v_.IsStal_PrimScheiden(rij)) m_.Cel(g, 5, rij).index = stal.PrimApart ? 1 : 0;
            }
        }
    }

    void LeesStallen(TSchermInvoer& r) {
        TControl& g = m_.Control("GrdStallen");
        // The record holds eight stalls; a taller grid's further rows are not read.
        for (int rij = 1; rij < g.rijen && rij <= 8; ++rij) {
            RecStal& s = r.Stallen[rij];
            // Both the name as shown and the code found for it go into the record. An empty row
            // has no name and so gets an empty code, without asking the conversion.
            s.StalNaam = m_.Cel(g, 1, rij).tekst;
            s.StalCod = s.StalNaam.empty() || !v_.StalNaamToStalCode ? std::string() : v_.StalNaamToStalCode(s.StalNaam);
            // The counts are taken through CelWaarde, the counterpart of ZetCelGehouden, so that
            // the number in the plan is read and not its two-decimal display.
            s.nKoe = TekstNaarGetal(TControlModel::CelWaarde(m_.Cel(g, 2, rij)));
            s.nPink = TekstNaarGetal(TControlModel::CelWaarde(m_.Cel(g, 3, rij)));
            s.nKalf = TekstNaarGetal(TControlModel::CelWaarde(m_.Cel(g, 4, rij)));
            // A row without this choice leaves PrimApart as the new record has it.
            if (v_.IsStal_PrimScheiden(rij)) s.PrimApart = m_.Cel(g, 5, rij).index == 1;
        }
    }

    // --- feed batches -----------------------------------------------------------------------------
    // One typed content into its cell text. A content of a row of the table of ranges is held as
    // the plan has it, one outside its range (or no number) told in the words the checks refuse it
    // with where the run reads it; the derived N is clamped to the column's interval with a
    // message. The clamped limit, or none when the value is held.
    std::optional<std::string> BegrensKenmerk(const TControl& grid, const RecVoorraadPartij& partij, const char* naam, int kol,
                                              const std::string& waarde) {
        // Works for the batch that VulVoerPartij has set in vrd_, groep_, par_ and sleutel_; those
        // must be up to date before the call. A returned text replaces the value in the cell, no
        // text means that the caller shows and holds the plan's value.
        const double w = TekstNaarGetal(waarde);
        // Field names by grid column, starting at column 8: column 12 is entry 4, "P", and column
        // 18 is entry 10, "CH4[1]". The empty entry is column 11, the N that is derived here; it
        // has no row of ranges and so goes to the interval of the column below.
        static constexpr const char* leden[] = {"DS", "VEM", "RE", "", "P", "RAS", "NDF", "ZET", "SIL", "BOV",
                                                "CH4[1]", "CH4[2]", "CH4[3]", "CO2b", "CO2f", "CO2l", "CO2v"};
        const TVoerBereik* bereik = kol >= 8 && kol <= 24 && *leden[kol - 8] ? VoerBereikVan(leden[kol - 8]) : nullptr;
        // The lists count the phase from 0, the window from 1. Both the range and the list must be
        // found, otherwise the column's own interval decides.
        if (const TVoerLijst* lijst = VoerLijstVan(vrd_ - 1, groep_); bereik && lijst) {
            const std::string melding = VoerBereikMelding(*lijst, par_, partij, *bereik);
            // groepen holds one bit for each feed group. The message appears when the bit of this
            // batch's group is set; with or without it the value is held as it is.
            if (!melding.empty() && (bereik->groepen & (1u << static_cast<unsigned>(lijst->groep))))
                ToonMelding(melding, mtError, mbOK);
            // A content of 0, or none, is raised to the column's minimum, as every door's run does.
            if (const double mn = melding.empty() ? VoerNulMinimum(*lijst, partij, *bereik) : 0; mn > 0) {
                ToonMelding(VoerVerhoogdMelding(*lijst, partij, *bereik, mn), mtError, mbOK);
                return FormatFloat("0.##", mn);
            }
            return std::nullopt;
        }
        float mn = 0, mx = 0;
        // Fills mn and mx through references, from the grid's tag and the column.
        THoofdvenster::VulMinMax(grid.tag, kol, mn, mx);
        auto melding = [&](const char* richting, double grens) {
            ToonMelding(sleutel_ + " " + partij.Omschr + ": " + naam + "-waarde " + waarde + richting + FormatFloat("0", grens),
                        mtError, mbOK);
        };
        // The NaN test is needed by itself: every comparison with a NaN is false, so it would
        // otherwise count as within the interval. It is taken to the minimum.
        if (std::isnan(w) || w < mn) {
            melding(" aangepast naar minimum ", mn);
            return FormatFloat("0.##", mn);
        }
        if (w > mx) {
            melding(" aangepast naar maximum ", mx);
            return FormatFloat("0.##", mx);
        }
        return std::nullopt;
    }

    // Writes one batch of the plan into row par of its grid: description and quantities, origin,
    // kind and purchase, then the contents. The window's own Lees routines are called in between,
    // each after the cell it concerns has been set.
    void VulVoerPartij(TControl& g, int vrd, int groep, const RecVoorraadPartij& p, int par, int jaartal) {
        // A batch with a description or a quantity is shown: the calculation counts one without a
        // description too, so the grid's check may refuse it rather than the loading drop it.
        if (!g.ingeschakeld || par >= g.rijen || (Getrimd(p.Hoev).empty() && Getrimd(p.Verk).empty())) return;
        // Without a description at least one of the two quantities must be above 0 for the row to
        // be shown; texts such as "0" fill the fields but give nothing to show.
        if (Getrimd(p.Omschr).empty() && !(TekstNaarGetal(p.Hoev) > 0 || TekstNaarGetal(p.Verk) > 0)) return;
        // The grid's key in messages: GrdBeginNt is VRDBEGIN_OV.
        static constexpr TvoerCat cats[] = {voer_nul, voer_gk, voer_sm, voer_nt, voer_kv, voer_mp};
        // BegrensKenmerk reads these instead of taking them as arguments, so they are set before
        // the first content is handled.
        vrd_ = vrd, groep_ = cats[groep], par_ = par;
        // The key names phase and group: phase 2 with group 1 gives VRDAANLEG_GK, and group 3 is
        // written OV instead of NT.
        sleutel_ = std::string("VRD") + (vrd == 1 ? "BEGIN_" : vrd == 2 ? "AANLEG_" : "EIND_") +
                   (groep == 3 ? "OV" : KleineLettersNaarHoofd(groepNamen[groep]));
        m_.ZetCel(g, 3, par, p.Omschr);
        const double hoev = TekstNaarGetal(p.Hoev), verk = TekstNaarGetal(p.Verk);
        // The cell shows whole numbers while the plan's own text is held: "12.6" is shown as 13
        // and kept as "12.6".
        m_.ZetCelGehouden(g, 6, par, FormatFloat("0", hoev), p.Hoev);
        m_.ZetCelGehouden(g, 7, par, FormatFloat("0", verk), p.Verk);
        // Column 5 is filled for group 1 of phase 2 alone, the same case in which
        // LeesVoorraadPartij reads it back.
        if (vrd == 2 && groep == 1) {
            m_.ZetCel(g, 5, par, FormatFloat("0", p.PcNatuur));
            v_.LeesVoerHerkomst(vrd, groep, par);
        }
        // The name goes in before LeesVoerSoort runs for the row, so that the routine finds the
        // new kind there. Without a name function the cell is emptied.
        m_.ZetCel(g, 4, par, v_.VoerNaam ? v_.VoerNaam(groep, p.SoortNr) : std::string());
        v_.LeesVoerSoort(vrd, groep, par);
        // The purchase tick is loaded for groups 1 to 4, in phase 2 for any year and in phases 1
        // and 3 from 2021 on. Group 5 is left out, since the reading takes it as bought.
        if (groep <= 4 && (vrd == 2 || jaartal >= 2021)) {
            m_.Cel(g, 1, par).vink = p.Aankoop ? TVinkStand::aan : TVinkStand::uit;
            v_.LeesVoerAankoop(vrd, groep, par);
            if (v_.Release() == vum_plus) {
                // The second tick needs the first: a batch with Buurt set but Aankoop not is shown
                // without either.
                m_.Cel(g, 2, par).vink = p.Aankoop && p.Buurt ? TVinkStand::aan : TVinkStand::uit;
                v_.LeesBuurtVoer(vrd, groep, par);
            }
        }
        // With both quantities 0 the row keeps its description and kind but no contents. A
        // quantity that is no number does go on, because Boven0 lets it through.
        if (!(Boven0(hoev) || Boven0(verk))) return;
        // One content into its cell: the limit as plain text when BegrensKenmerk gives one,
        // otherwise the rounded display with the plan's text held beside it.
        auto kenmerk = [&](const char* naam, int kol, const std::string& waarde) {
            if (const std::optional<std::string> grens = BegrensKenmerk(g, p, naam, kol, waarde)) {
                m_.ZetCel(g, kol, par, *grens);
                return;
            }
            // Columns 11, 12 and 16 to 20 show up to two decimals, the others whole numbers: a P
            // of 4.25 stays 4.25, a DS of 412.6 shows as 413.
            const char* patroon = kol == 11 || kol == 12 || (kol >= 16 && kol <= 20) ? "0.##" : "0";
            m_.ZetCelGehouden(g, kol, par, FormatFloat(patroon, TekstNaarGetal(waarde)), waarde);
        };
        // The optional contents below are written when this holds. A 0 is left out, since
        // BegrensKenmerk could raise it to the minimum of the column and so fill a content the
        // plan does not have.
        auto pos = [](const std::string& t) { return Boven0(TekstNaarGetal(t)); };
        kenmerk("DS", 8, p.DS);
        kenmerk("VEM", 9, p.VEM);
        kenmerk("RE", 10, p.RE);
        // N is worked out from RE and not taken from the N in the plan: an RE of 160 gives 160 /
        // 6.25 = 25.60, and for group 5 the divisor is 6.38. It uses the plan's RE, also when that
        // was raised in the cell a line earlier.
        kenmerk("N", 11, FormatFloat("0.00", TekstNaarGetal(p.RE) / (groep == 5 ? 6.38 : 6.25)));
        // Called before P and the columns after it, so that the plan's figures written there stand
        // last.
        if (groep == 3 || groep == 4) v_.VulSpecKenmerken(&g, par);
        kenmerk("P", 12, p.P);
        if (groep <= 2) kenmerk("RAS", 13, p.RAS);
        if (groep <= 2 && pos(p.NDF)) kenmerk("NDF", 14, p.NDF);
        if (groep == 2 && pos(p.ZET)) kenmerk("ZET", 15, p.ZET);
        const bool add = v_.IsVoer_SpecAdd && v_.IsVoer_SpecAdd(p.Voercod);
        if (add && pos(p.SIL)) kenmerk("SIL", 16, p.SIL);
        if (add && pos(p.BOV)) kenmerk("BOV", 17, p.BOV);
        if (v_.IsVoer_SpecCH4 && v_.IsVoer_SpecCH4(p.Voercod)) {
            const char* namen[] = {"CH4_0", "CH4_40", "CH4_80"};
            // Tested against 0 and not with pos, so a negative figure is loaded too. The plan
            // counts these from 1 and the columns start at 18, hence 17 + i; the names start at 0,
            // hence i - 1.
            for (int i = 1; i <= 3; ++i)
                if (TekstNaarGetal(p.CH4[i]) != 0) kenmerk(namen[i - 1], 17 + i, p.CH4[i]);
        }
        // The four CO2 columns are filled for a bought batch alone, and share one name in the
        // messages.
        if (v_.IsVoer_SpecCFP && v_.IsVoer_SpecCFP(p.Voercod) && p.Aankoop) {
            if (pos(p.CO2b)) kenmerk("CO2", 21, p.CO2b);
            if (pos(p.CO2f)) kenmerk("CO2", 22, p.CO2f);
            if (pos(p.CO2l)) kenmerk("CO2", 23, p.CO2l);
            if (pos(p.CO2v)) kenmerk("CO2", 24, p.CO2v);
        }
    }

    // Reads one grid row into a batch, then lets the window's routines work on that row. The cells
    // give the kind's name; its number and code are looked up here.
    void LeesVoorraadPartij(int vrd, int groep, int par, const TControl& g, RecVoorraadPartij& p) {
        // A grid with fewer rows than the record has batches gives empty ones for the rest, so
        // that each batch has a defined content.
        if (par >= g.rijen) {
            p = RecVoorraadPartij{};
            p.SoortNr = 0;
            p.PcNatuur = -1;
            return;
        }
        // Written in place, every field: a plan holds 600 batches, most of them empty rows, and a
        // fresh record moved over each one cost more than reading the row.
        p.OS.clear(), p.VEMex.clear(), p.VCRE.clear(), p.VCOS.clear(), p.CO2ex.clear();
        // -1 stands for no percentage; it is replaced further down for group 1 of phase 2 and
        // stays for the other grids.
        p.PcNatuur = -1;
        p.Aankoop = p.Buurt = false;
        // The return type is written out so that a reference to the cell's text comes back and not
        // a copy. It must not be kept past a change of that cell.
        auto cel = [&](int k) -> const std::string& { return TControlModel::CelWaarde(m_.Cel(g, k, par)); };
        // Most cells are empty: emptied without the library's general copy.
        auto zet = [&](std::string& veld, int k) {
            const std::string& t = cel(k);
            if (t.empty())
                veld.clear();
            else
                veld = t;
        };
        zet(p.Omschr, 3), zet(p.Hoev, 6), zet(p.Verk, 7), zet(p.DS, 8), zet(p.VEM, 9), zet(p.RE, 10);
        zet(p.N, 11), zet(p.P, 12), zet(p.RAS, 13), zet(p.NDF, 14), zet(p.ZET, 15), zet(p.SIL, 16), zet(p.BOV, 17);
        zet(p.CH4[1], 18), zet(p.CH4[2], 19), zet(p.CH4[3], 20);
        zet(p.CO2b, 21), zet(p.CO2f, 22), zet(p.CO2l, 23), zet(p.CO2v, 24);
        if (vrd == 2 && groep == 1) p.PcNatuur = static_cast<std::int32_t>(Round(TekstNaarGetal(cel(5))));
        // An empty or unknown kind gives no feed (0) rather than an error: an unused row is read too.
        p.SoortNr = v_.VoerNrVanNaam ? v_.VoerNrVanNaam(groep, cel(4)) : 0;
        // The code is looked up when there is a kind, a number above 0; otherwise it is emptied,
        // so that no code remains beside a kind of 0.
        p.Voercod = p.SoortNr > 0 && v_.VoerCode ? v_.VoerCode(groep, p.SoortNr) : std::string();
        // Groups 1 to 4 have tick cells in columns 1 and 2. Group 5 has no choice: its batches
        // count as bought, and Buurt stays false.
        if (groep <= 4) {
            p.Aankoop = m_.Cel(g, 1, par).vink == TVinkStand::aan;
            p.Buurt = m_.Cel(g, 2, par).vink == TVinkStand::aan;
        } else {
            p.Aankoop = true;
        }
        // These work on the window's row and are not given p, so the batch keeps what was read
        // above.
        v_.LeesVoerHerkomst(vrd, groep, par);
        v_.LeesVoerSoort(vrd, groep, par);
        v_.LeesVoerAankoop(vrd, groep, par);
        v_.LeesBuurtVoer(vrd, groep, par);
    }

    // --- side branches by tag ------------------------------------------------------------------------
    void LaadOvGraas(const TSchermInvoer& r) {
        // The controls are found by a tag of 100 times the column plus the category: column 3 of
        // category 5 is 305. A category without animals is unticked without running the handler,
        // and its other controls are not touched.
        for (int k = 1; k <= 17; ++k) {
            const RecOvGraas& o = r.OvGraas[k];
            TControl* chk = v_.GetChkGraas(k);
            if (!Boven0(o.nDieren)) {
                if (chk) m_.ZetVink(*chk, TVinkStand::uit);
                continue;
            }
            // Ticked with its handler before the numbers, because ZetSpin passes over a control
            // that is still hidden.
            if (chk) ZetVink(*chk, true, true);
            auto spin = [&](int kol, double w, int d) {
                if (TControl* c = v_.GetSpeGraas(100 * kol + k)) ZetSpin(*c, w, d, true);
            };
            spin(1, o.nDieren, 1);
            if (v_.OvGraasVanMelkvee && v_.OvGraasVanMelkvee(k)) spin(2, o.nIntern, 0);
            spin(3, o.nAankoop, 0);
            spin(4, o.nVerkoop, 0);
            spin(5, o.PcDrijf, 0);
            // Tag 200 + k is the button for own feed, 100 + k the other one. One of them is
            // chosen, without its handler.
            if (TControl* rb = v_.GetRbtGraas((o.jnEigenVoer ? 200 : 100) + k)) ZetRadio(*rb, false);
        }
    }

    void LeesOvGraas(TSchermInvoer& r) {
        for (int k = 1; k <= 17; ++k) {
            RecOvGraas& o = r.OvGraas[k];
            // Uses the same tags as the loading. A control that is missing, hidden or empty gives
            // 0.
            auto spin = [&](int kol) -> float {
                const TControl* c = v_.GetSpeGraas(100 * kol + k);
                return c && c->zichtbaar && !c->tekst.empty() ? static_cast<float>(m_.SpinWaarde(*c)) : 0.0f;
            };
            o.nDieren = spin(1);
            // Other categories have no such number and keep the value of the new record.
            if (v_.OvGraasVanMelkvee && v_.OvGraasVanMelkvee(k)) o.nIntern = spin(2);
            o.nAankoop = spin(3), o.nVerkoop = spin(4), o.PcDrijf = spin(5);
            // One button decides: with the other one chosen, or no button at all, the field is
            // false.
            const TControl* rb = v_.GetRbtGraas(200 + k);
            o.jnEigenVoer = rb && rb->vink == TVinkStand::aan;
        }
    }

    // Fills a housing box once, when it is still empty. The position in the box equals the
    // position in IntensiefStallen(k), and both LaadIntensief and LeesIntensief translate through
    // that position, so the list must keep its order.
    void VulStalKeuze(int k) {
        TControl* cbx = v_.GetCbxIntensiefHuis(k);
        if (!cbx || !cbx->items.empty() || !v_.IntensiefStallen) return;
        std::vector<std::string> items;
        for (const auto& [code, naam] : v_.IntensiefStallen(k)) items.push_back(naam);
        m_.ZetItems(*cbx, std::move(items));
    }

    void LaadIntensief(const TSchermInvoer& r) {
        for (int k = 1; k <= 7; ++k) {
            const RecIntensief& c = r.Intensief.Categorie[k];
            TControl* chk = v_.GetChkIntensief(k);
            if (!Boven0(c.nDieren)) {
                if (chk) m_.ZetVink(*chk, TVinkStand::uit);
                continue;
            }
            if (chk) ZetVink(*chk, true, true);
            if (TControl* s = v_.GetSpeIntensiefAanw(k)) ZetSpin(*s, c.nDieren, 0, true);
            if (TControl* s = v_.GetSpeIntensiefHuis(k)) ZetSpin(*s, c.PcDrijf, 0, true);
            // Before the choice, because ZetKeuze tests the index against the items in the box.
            VulStalKeuze(k);
            // Stays -1 when the code is empty or not in the list; ZetKeuze then reports it on a
            // visible box and makes no choice.
            int nr = -1;
            if (v_.IntensiefStallen) {
                const auto stallen = v_.IntensiefStallen(k);
                for (std::size_t i = 0; i < stallen.size(); ++i)
                    if (stallen[i].first == c.StalCod) nr = static_cast<int>(i);
            }
            if (TControl* cbx = v_.GetCbxIntensiefHuis(k)) ZetKeuze(*cbx, nr, false);
        }
    }

    void LeesIntensief(TSchermInvoer& r) {
        for (int k = 1; k <= 7; ++k) {
            RecIntensief& c = r.Intensief.Categorie[k];
            auto spin = [&](TControl* s) {
                return s && s->zichtbaar && !s->tekst.empty() ? static_cast<float>(m_.SpinWaarde(*s)) : 0.0f;
            };
            c.nDieren = spin(v_.GetSpeIntensiefAanw(k));
            c.PcDrijf = spin(v_.GetSpeIntensiefHuis(k));
            // A combo box without a choice gives no housing code; the sheet check marks it.
            const TControl* cbx = v_.GetCbxIntensiefHuis(k);
            c.StalCod.clear();
            if (cbx && cbx->index >= 0 && v_.IntensiefStallen) {
                const auto stallen = v_.IntensiefStallen(k);
                // The index is tested against the list as it is asked for now, since the box was
                // filled from an earlier call.
                if (cbx->index < static_cast<int>(stallen.size())) c.StalCod = stallen[static_cast<std::size_t>(cbx->index)].first;
            }
        }
    }

    void LaadAkkerbouw(const TSchermInvoer& r) {
        for (int n = 1; n <= 15; ++n) {
            const RecAkkerbouwGewas& c = r.Akkerbouw.Gewassen[n];
            TControl* chk = v_.GetChkAkker(n);
            // Looks at Opp_Akker, while the controls are filled from Opp_AkkH and Opp_AkkV. The
            // record must therefore hold their sum, as LeesAkkerbouw writes it, or a crop with
            // area is passed over.
            if (!Boven0(c.Opp_Akker + c.Opp_Mais + c.Opp_Gras)) {
                if (chk) m_.ZetVink(*chk, TVinkStand::uit);
                continue;
            }
            if (chk) ZetVink(*chk, true, true);
            // In the order of the tags: 100, 200, 300 and 400 plus the crop number.
            const float opp[] = {c.Opp_AkkH, c.Opp_AkkV, c.Opp_Mais, c.Opp_Gras};
            for (int kol = 1; kol <= 4; ++kol)
                if (TControl* s = v_.GetSpeAkkerOpp(100 * kol + n)) ZetSpin(*s, opp[kol - 1], 2, true);
            // Takes the lookup as a member pointer, so that main product and by-product share one
            // routine. Tags 200 and 300 carry quantities 4 and 5; tags 400 and 500 the N and P
            // contents, which are set when above 0 and otherwise keep what the control shows.
            auto product = [&](TControl* (THoofdvenster::*get)(int), const arr5& hoev, float gehN, float gehP) {
                if (TControl* s = (v_.*get)(200 + n)) ZetSpin(*s, hoev[4], 1, true);
                if (TControl* s = (v_.*get)(300 + n)) ZetSpin(*s, hoev[5], 1, true);
                if (Boven0(gehN))
                    if (TControl* s = (v_.*get)(400 + n)) ZetSpin(*s, gehN, 2, true);
                if (Boven0(gehP))
                    if (TControl* s = (v_.*get)(500 + n)) ZetSpin(*s, gehP, 2, true);
            };
            product(&THoofdvenster::GetSpeAkkerOHP, c.HpHoev, c.HpGehAfN, c.HpGehAfP);
            if (MetBP(n)) product(&THoofdvenster::GetSpeAkkerOBP, c.BpHoev, c.BpGehAfN, c.BpGehAfP);
        }
        // The tick follows the area: set with its handler when there is any, otherwise cleared
        // silently.
        if (Boven0(r.Akkerbouw.OppBraak)) {
            if (TControl* c = m_.Zoek("ChkAkkerBraak")) ZetVink(*c, true, true);
        } else if (TControl* c = m_.Zoek("ChkAkkerBraak")) {
            m_.ZetVink(*c, TVinkStand::uit);
        }
    }

    void LeesAkkerbouw(TSchermInvoer& r) {
        for (int n = 1; n <= 15; ++n) {
            RecAkkerbouwGewas& c = r.Akkerbouw.Gewassen[n];
            // Takes the number whether or not the control is visible, unlike the readers of the
            // other side branches; a missing control gives 0.
            auto num = [](const TControl* x) { return x ? static_cast<float>(TControlModel::Getal(*x)) : 0.0f; };
            c.Opp_AkkH = num(v_.GetSpeAkkerOpp(100 + n));
            c.Opp_AkkV = num(v_.GetSpeAkkerOpp(200 + n));
            c.Opp_Mais = num(v_.GetSpeAkkerOpp(300 + n));
            c.Opp_Gras = num(v_.GetSpeAkkerOpp(400 + n));
            // The totals have no control of their own here and are added up from what was just
            // read: 3 and 1.5 with 2 of maize and no grass give 4.5 and 6.5.
            c.Opp_Akker = c.Opp_AkkH + c.Opp_AkkV;
            c.Opp_Totaal = c.Opp_AkkH + c.Opp_AkkV + c.Opp_Mais + c.Opp_Gras;
            c.HpHoev[2] = num(v_.GetEdtAkkerOHP(100 + n));
            c.HpHoev[4] = num(v_.GetSpeAkkerOHP(200 + n));
            c.HpHoev[5] = num(v_.GetSpeAkkerOHP(300 + n));
            c.HpGehAfN = num(v_.GetSpeAkkerOHP(400 + n));
            c.HpGehAfP = num(v_.GetSpeAkkerOHP(500 + n));
            // A crop without a by-product keeps the empty values of the new record.
            if (!MetBP(n)) continue;
            c.BpHoev[2] = num(v_.GetEdtAkkerOBP(100 + n));
            c.BpHoev[4] = num(v_.GetSpeAkkerOBP(200 + n));
            c.BpHoev[5] = num(v_.GetSpeAkkerOBP(300 + n));
            c.BpGehAfN = num(v_.GetSpeAkkerOBP(400 + n));
            c.BpGehAfP = num(v_.GetSpeAkkerOBP(500 + n));
        }
    }

    // Without a norm function no crop has a by-product, in loading and in reading alike.
    bool MetBP(int n) const { return v_.AkkerNorm && v_.AkkerNorm(n).metBP; }

    // --- the fertilisation tables of the fertilisation dialog -------------------------------------
    TControl& Bemesting(const char* naam, int rijen) {
        // Makes sure the table has room before cells are written. Columns run from 0 to 25; the
        // number of rows asked for is the highest row used plus one.
        TControl& g = m_.Control(naam);
        if (g.rijen < rijen || g.kolommen < 26) m_.ZetRooster(g, std::max(g.rijen, rijen), 26);
        return g;
    }

    void LaadBemesting(const TSchermInvoer& r) {
        // Kind j stands in row j + 2 and crop i in column i + 2, so 11 kinds end in row 13 and
        // need 14 rows. LeesBemesting uses the same offsets; a change here has to be made there as
        // well.
        TControl& om = Bemesting("GrdOm", 14);
        for (int j = 1; j <= 11; ++j) {
            for (int i = 1; i <= 15; ++i)
                m_.ZetCelGehouden(om, i + 2, j + 2, FormatFloat("0.##", r.OmToedAkker[i][j]), Geschreven(r.OmToedAkker[i][j]));
            // The order is that of columns 18 to 24, and must match the one in LeesBemesting.
            const float rest[] = {r.OmToedAkkerVang[j], r.OmToedAkkerVolg[j], r.OmToedMais[j], r.OmToedMaisVang[j],
                                  r.OmToedMaisVolg[j], r.OmToedGrasVolg[j], r.OmToedNatuur[j]};
            for (int k = 0; k < 7; ++k) m_.ZetCelGehouden(om, 18 + k, j + 2, FormatFloat("0.##", rest[k]), Geschreven(rest[k]));
        }
    }

    void LaadKmBemesting(const TSchermInvoer& r) {
        // 40 batches with the offset of 2 end in row 42, hence 43 rows.
        TControl& km = Bemesting("GrdKm", 43);
        TControl& kunstmest = m_.Control("GrdKunstmest");
        for (int b = 1; b <= 40 && b < kunstmest.rijen; ++b) {
            // A row is loaded when its batch has a description in GrdKunstmest, so LaadKunstmest
            // has to be called first.
            if (m_.Cel(kunstmest, 1, b).tekst.empty()) continue;
            for (int i = 1; i <= 15; ++i)
                m_.ZetCelGehouden(km, i + 2, b + 2, FormatFloat("0", r.KmToedAkker[i][b]), Geschreven(r.KmToedAkker[i][b]));
            const float rest[] = {r.KmToedAkkerVang[b], r.KmToedAkkerVolg[b], r.KmToedMais[b], r.KmToedMaisVang[b],
                                  r.KmToedMaisVolg[b], r.KmToedGrasVolg[b], r.KmToedNatuur[b]};
            for (int k = 0; k < 7; ++k) m_.ZetCelGehouden(km, 18 + k, b + 2, FormatFloat("0", rest[k]), Geschreven(rest[k]));
        }
    }

    // A cell outside the grid reads as 0. The tables are enlarged during loading, so the reading
    // can meet them at a smaller size.
    float Cel(const TControl& g, int k, int rij) const {
        return k < g.kolommen && rij < g.rijen ? TekstNaarGetal(TControlModel::CelWaarde(m_.Cel(g, k, rij))) : 0.0f;
    }

    void LeesBemesting(TSchermInvoer& r) {
        // Puts the cells back by the offsets of the loading: crop 4 of kind 1 comes from column 6,
        // row 3. The record's kind is the second index, the grid's row.
        const TControl& om = m_.Control("GrdOm");
        for (int k = 1; k <= 11; ++k) {
            for (int c = 1; c <= 15; ++c) r.OmToedAkker[c][k] = Cel(om, c + 2, k + 2);
            r.OmToedAkkerVang[k] = Cel(om, 18, k + 2), r.OmToedAkkerVolg[k] = Cel(om, 19, k + 2);
            r.OmToedMais[k] = Cel(om, 20, k + 2), r.OmToedMaisVang[k] = Cel(om, 21, k + 2);
            r.OmToedMaisVolg[k] = Cel(om, 22, k + 2), r.OmToedGrasVolg[k] = Cel(om, 23, k + 2);
            r.OmToedNatuur[k] = Cel(om, 24, k + 2), r.OmToedGraspr[k] = Cel(om, 25, k + 2);
        }
        const TControl& km = m_.Control("GrdKm");
        for (int b = 1; b <= 40; ++b) {
            for (int c = 1; c <= 15; ++c) r.KmToedAkker[c][b] = Cel(km, c + 2, b + 2);
            r.KmToedAkkerVang[b] = Cel(km, 18, b + 2), r.KmToedAkkerVolg[b] = Cel(km, 19, b + 2);
            r.KmToedMais[b] = Cel(km, 20, b + 2), r.KmToedMaisVang[b] = Cel(km, 21, b + 2);
            r.KmToedMaisVolg[b] = Cel(km, 22, b + 2), r.KmToedGrasVolg[b] = Cel(km, 23, b + 2);
            r.KmToedNatuur[b] = Cel(km, 24, b + 2), r.KmToedGraspr[b] = Cel(km, 25, b + 2);
        }
    }

    // --- fertiliser and bedding batches -----------------------------------------------------------
    void LaadKunstmest(const TSchermInvoer& r) {
        TControl& g = m_.Control("GrdKunstmest");
        // Batch n keeps row n, also when batches before it are empty: the application table finds
        // its figures by this number.
        for (int n = 1; n <= 40 && n < g.rijen; ++n) {
            const RecKunstmestPartij& p = r.Kunstmesten[n];
            if (p.Omschr.empty()) continue;
            m_.ZetCel(g, 1, n, p.Omschr);
            // A code the norm store does not know keeps itself, so that reading gives it back.
            const std::string naam = v_.KunstmestNaam ? v_.KunstmestNaam(p.KmCode) : p.KmCode;
            m_.ZetCel(g, 2, n, naam.empty() ? p.KmCode : naam);
            m_.Cel(g, 3, n).index = p.VormVlb ? 1 : 0;
            // Columns 4 to 14 in this order; LeesKunstmest has the same list. A narrower grid
            // takes as many as fit.
            const std::string* teksten[] = {&p.Aanvoer, &p.Afvoer, &p.VrdBegin, &p.VrdEind, &p.Namm, &p.Nnit,
                                            &p.Nure, &p.Fosf, &p.Kali, &p.CaCO3, &p.MgCO3};
            for (int k = 0; k < 11 && 4 + k < g.kolommen; ++k) m_.ZetCel(g, 4 + k, n, *teksten[k]);
        }
    }

    void LeesKunstmest(TSchermInvoer& r) {
        const TControl& g = m_.Control("GrdKunstmest");
        for (int n = 1; n <= 40; ++n) {
            RecKunstmestPartij& p = r.Kunstmesten[n];
            p = RecKunstmestPartij{};
            // The code of a batch that has no row in the grid; for one that has, it is replaced
            // below.
            p.KmCode = "KM_NB";
            if (n >= g.rijen) continue;
            // A column the grid does not have gives an empty text, so the loop over the eleven
            // fields needs no limit of its own.
            auto cel = [&](int k) { return k < g.kolommen ? m_.Cel(g, k, n).tekst : std::string(); };
            p.Omschr = cel(1);
            // A name the norm store does not know is kept as it stands: it is the code it was
            // loaded from, or a name the validation reports.
            const std::string naam = cel(2);
            std::string code = v_.KunstmestNaamToCode ? v_.KunstmestNaamToCode(naam) : naam;
            // KM_OVERIG is accepted when the cell really shows the name of that code. If the cell
            // holds KM_X and the lookup answers KM_OVERIG, the names differ and KM_X is kept as
            // the code.
            if (code == "KM_OVERIG" && v_.KunstmestNaam && v_.KunstmestNaam("KM_OVERIG") != naam) code = naam;
            p.KmCode = code;
            p.VormVlb = m_.Cel(g, 3, n).index == 1;
            std::string* teksten[] = {&p.Aanvoer, &p.Afvoer, &p.VrdBegin, &p.VrdEind, &p.Namm, &p.Nnit,
                                      &p.Nure, &p.Fosf, &p.Kali, &p.CaCO3, &p.MgCO3};
            for (int k = 0; k < 11; ++k) *teksten[k] = cel(4 + k);
        }
    }

    void LaadStrooisel(const TSchermInvoer& r) {
        TControl& g = m_.Control("GrdStrooisel");
        // Row 0 is the header, row 1 the internal bedding and rows 2 to 11 the ten batches, which
        // makes 12 rows; the columns run to 8. A smaller grid is left alone.
        if (g.rijen < 12 || g.kolommen < 9) return;
        m_.ZetCel(g, 4, 1, r.StrooiIntern_Afv);
        m_.ZetCel(g, 6, 1, r.StrooiIntern_Ev);
        for (int n = 1; n <= 10; ++n) {
            const RecStrooiselPartij& p = r.Strooisels[n];
            m_.ZetCel(g, 1, n + 1, p.Omschr);
            // The kind is brought within 1 to 4 before it is used as an index: a batch with kind 0
            // is shown as kind 1.
            m_.ZetCel(g, 2, n + 1, std::string(StrooiselNamen[std::clamp(p.SoortNr, 1, 4)]));
            const std::string* teksten[] = {&p.Aanvoer, &p.Afvoer, &p.VrdBegin, &p.VrdEind, &p.N, &p.P};
            for (int k = 0; k < 6; ++k) m_.ZetCel(g, 3 + k, n + 1, *teksten[k]);
        }
    }

    void LeesStrooisel(TSchermInvoer& r) {
        const TControl& g = m_.Control("GrdStrooisel");
        // The same size test as in loading; when it fails the bedding fields keep the values of
        // the new record.
        if (g.rijen < 12 || g.kolommen < 9) return;
        r.StrooiIntern_Afv = m_.Cel(g, 4, 1).tekst;
        r.StrooiIntern_Ev = m_.Cel(g, 6, 1).tekst;
        for (int n = 1; n <= 10; ++n) {
            RecStrooiselPartij& p = r.Strooisels[n];
            p = RecStrooiselPartij{};
            p.Omschr = m_.Cel(g, 1, n + 1).tekst;
            // The kind is stored in the grid as its name and is turned back into its number here.
            p.SoortNr = StrooiselIndex(m_.Cel(g, 2, n + 1).tekst);
            std::string* teksten[] = {&p.Aanvoer, &p.Afvoer, &p.VrdBegin, &p.VrdEind, &p.N, &p.P};
            for (int k = 0; k < 6; ++k) *teksten[k] = m_.Cel(g, 3 + k, n + 1).tekst;
        }
    }

    // --- navigator rows ------------------------------------------------------------------------------
    // A monitoring's date in the program's short date, as its column's header asks.
    void LaadNavigator(const TSchermInvoer& r) {
        TControl& hfd = m_.Control("GrdNavigator_Hfd");
        TControl& sub = m_.Control("GrdNavigator_Sub");
        for (int i = 1; i <= 24; ++i) {
            const RecNavigator_Hfd& h = r.Navigator_Hfd[i];
            // A day number of 0 marks an unused row. Heads and subs are tested separately, so row
            // i can be filled in one grid and empty in the other.
            if (h.Dagnummer > 0 && i < hfd.rijen) {
                m_.ZetCel(hfd, 0, i, DatumVanDag(h.Dagnummer, r.Jaartal));
                // The order is that of columns 1 to 10, column 0 being the date; LeesNavigator
                // lists the same fields in the same order.
                const float w[] = {h.Mestafzet_Kg1, h.Mestafzet_Kg2, h.Ammoniak_Ha, h.Ammoniak_GVE, h.CO2_Bedr_Tot,
                                   h.CO2_Bedr_CH4, h.CO2_Melk_Tot, h.CO2_Melk_CH4, h.Fosfaat_Recht, h.Fosfaat_Prod};
                // The figures as the document holds them, their decimals too (48.47, not 48).
                for (int k = 0; k < 10; ++k) m_.ZetCelGehouden(hfd, k + 1, i, FormatFloat("0.##", w[k]), Geschreven(w[k]));
            }
            const RecNavigator_Sub& s = r.Navigator_Sub[i];
            if (s.Dagnummer > 0 && i < sub.rijen) {
                m_.ZetCel(sub, 0, i, DatumVanDag(s.Dagnummer, r.Jaartal));
                const float w[] = {s.Rantsoen_RE, s.Rantsoen_P, s.VoerBenut_N, s.VoerBenut_P, s.ZUZ_Voordeel1,
                                   s.ZUZ_Voordeel2, s.JvPer10Mk, s.UrenWeiden, s.AandeelMais, s.VoerMelkEff,
                                   s.AfvoerKoeien, s.MelkProdKoe, s.Melkvee_nKoe, s.Melkvee_nPink, s.Melkvee_nKalf};
                for (int k = 0; k < 15; ++k) m_.ZetCelGehouden(sub, k + 1, i, FormatFloat("0.##", w[k]), Geschreven(w[k]));
            }
        }
    }

    // A date cell that is no day of the plan's year empties its row and marks the sheet.
    void LeesNavigator(TSchermInvoer& r) {
        const TControl& hfd = m_.Control("GrdNavigator_Hfd");
        const TControl& sub = m_.Control("GrdNavigator_Sub");
        for (int i = 1; i <= 24; ++i) {
            RecNavigator_Hfd& h = r.Navigator_Hfd[i];
            // Emptied first, so a row without a date, or with one that is refused, leaves no
            // figures behind.
            h = RecNavigator_Hfd{};
            if (i < hfd.rijen && !m_.Cel(hfd, 0, i).tekst.empty()) {
                // Needs the year in the record, so this runs after the table has been read.
                // "29-02" is day 60 in 2024 and gives 0 in 2023.
                h.Dagnummer = DagVanJaar(m_.Cel(hfd, 0, i).tekst, r.Jaartal);
                if (h.Dagnummer > 0) {
                    float* w[] = {&h.Mestafzet_Kg1, &h.Mestafzet_Kg2, &h.Ammoniak_Ha, &h.Ammoniak_GVE, &h.CO2_Bedr_Tot,
                                  &h.CO2_Bedr_CH4, &h.CO2_Melk_Tot, &h.CO2_Melk_CH4, &h.Fosfaat_Recht, &h.Fosfaat_Prod};
                    for (int k = 0; k < 10; ++k) *w[k] = Cel(hfd, k + 1, i);
                } else {
                    // Remembered over both grids and reported by the caller when the reading is
                    // done.
                    datumFout = true;
                }
            }
            RecNavigator_Sub& s = r.Navigator_Sub[i];
            s = RecNavigator_Sub{};
            if (i < sub.rijen && !m_.Cel(sub, 0, i).tekst.empty()) {
                s.Dagnummer = DagVanJaar(m_.Cel(sub, 0, i).tekst, r.Jaartal);
                if (s.Dagnummer > 0) {
                    float* w[] = {&s.Rantsoen_RE, &s.Rantsoen_P, &s.VoerBenut_N, &s.VoerBenut_P, &s.ZUZ_Voordeel1,
                                  &s.ZUZ_Voordeel2, &s.JvPer10Mk, &s.UrenWeiden, &s.AandeelMais, &s.VoerMelkEff,
                                  &s.AfvoerKoeien, &s.MelkProdKoe, &s.Melkvee_nKoe, &s.Melkvee_nPink, &s.Melkvee_nKalf};
                    for (int k = 0; k < 15; ++k) *w[k] = Cel(sub, k + 1, i);
                } else {
                    datumFout = true;
                }
            }
        }
    }

    // Set by LeesNavigator and not cleared again; it holds for the one reading this object is made
    // for.
    bool datumFout = false;

private:
    // Changes a to z alone, which is enough for the group names it is used on: "Gk" becomes "GK".
    static std::string KleineLettersNaarHoofd(const char* s) {
        std::string u = s;
        for (char& c : u) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        return u;
    }
    THoofdvenster& v_;
    TControlModel& m_;
    std::string sleutel_;
    // The lot being loaded: its phase (1..3), feed group and number.
    int vrd_ = 0, par_ = 0;
    TvoerCat groep_ = voer_nul;
};

}  // namespace

void THoofdvenster::InvoerNaarScherm(const TSchermInvoer& invoer) {
    // Every change stays with the copy; the caller's record is not touched.
    const auto r = std::make_unique<TSchermInvoer>(invoer);
    // A factor-set run scales the plan it loads by its active set's input factors.
    if (Release() == vum_intern && !ActieveFactorenSetID().empty()) MC_AdjustSchermInvoer(*r, ActieveFactorenInvoer());
    // From here the plan goes in by table order: the window is cleared, then each row is loaded
    // with the grids and side branches hung on certain controls, and after that the whole is
    // calculated and checked once.
    TOverdracht o(*this);
    const std::vector<TBinding>& tabel = SchermBindingen();
    const std::vector<TSchermVeldPlek>& plekken = Plekken();
    {
        // Lives until the end of the block, so it has ended before the colours are set and the
        // sheets are recalculated.
        TControlModel::TBundel bundel(model_);
        // Puts the modes back in its destructor, so that an exception during loading does not
        // leave the window with its checks off. Being declared after bundel it is destroyed first:
        // the modes are back before the bundle ends. It sets fixed values, not the ones found on
        // entry.
        struct THerstel {
            THoofdvenster& v;
            ~THerstel() {
                v.FModusInvoer = invoer_gebruiker;
                v.FModusControle = controle_aan;
                v.kleurenUitgesteld_ = false;
            }
        };
        FModusControle = controle_uit;
        THerstel herstel{*this};
        kleurenUitgesteld_ = true;
        // Cleared here so that the test after the block sees just the requests made during this
        // loading.
        kleurenTeZetten_ = false;
        // Clearing in system mode: the sheets are checked once, after the loading.
        FModusInvoer = invoer_systeem;
        AllesLeegMaken();
        // Set after the clearing, so that it cannot wipe them again.
        FBestandNaam = r->Bestand_Naam;
        FFamilie = FamilieVan(*r);
        // No cows and at most 1 kg of milk, or farm type 2, or the young-stock edition. A plan
        // with no cows but 500000 kg of milk is not one.
        const bool jongvee = (r->nKoe == 0 && r->Melk_LevFabriek.KgMelk <= 1) || r->TypeBedrijfNr == 2 || Release() == zuz_jongvee;
        // The farm type the cycle editions choose; every other edition shows, in its closed box,
        // a young-stock plan as one, so that its sheets hide the cows and the milk and it is read
        // back as the young-stock farm it is. A plan without cows is not called one there.
        if (Programma() == prog_vum)
            o.ZetKeuze(C("CbxTypeBedrijf"), jongvee ? 1 : 0, true);
        else
            o.ZetKeuze(C("CbxTypeBedrijf"), r->TypeBedrijfNr == 2 || Release() == zuz_jongvee ? 1 : 0, true);
        if (Programma() == prog_vum) {
            TControl& module = C("CbxModule");
            // A module number past the end of the list takes the last item: OptieNr 3 with two
            // items gives min(2, 1) = 1.
            o.ZetKeuze(module, std::min(r->OptieNr - 1, static_cast<int>(module.items.size()) - 1), true);
        }
        for (std::size_t i = 0; i < tabel.size(); ++i) {
            // The loaders without a row of their own are tied to the name of a control in the
            // table. What stands above the call of Laad runs before that row, what stands below it
            // runs after. Renaming or moving such a row moves or drops its loader without any
            // error.
            const TBinding& b = tabel[i];
            // The history years the plan names, after its identity and year and before its herd;
            // a batch reads only what the labels show afterwards.
            if (b.control == "SpenKoe" && Verwerkingsmodus() == 0 && Programma() == prog_vum && LeesHistorieJaar)
                for (int jaar = 1; jaar <= 2; ++jaar)
                    if (const std::string& naam = jaar == 1 ? r->FileHistorie1 : r->FileHistorie2; !naam.empty())
                        LeesHistorieJaar(naam, jaar);
            if (b.control == "SpeDrijfMk") o.LaadStallen(*r, jongvee);
            // The field is tested as well as the control, so that a second row on the same control
            // would not set the labels again.
            if (b.control == "SpeDgnWeidBMk" && b.veld == "WeidMk_B.Dgn") o.ZetOppLabels();
            // The feed batches go in before this row and the grazing animals after it, hence two
            // tests on the same control.
            if (b.control == "RbtGraasJa") {
                for (int vrd = 1; vrd <= 3; ++vrd) {
                    TSchermInvoer& x = *r;
                    for (int groep = 1; groep <= 5; ++groep) {
                        TControl* g = VrdVoer(vrd, groep);
                        PerVoorraad(x, vrd, groep, [&](int par, RecVoorraadPartij& p) {
                            if (g) o.VulVoerPartij(*g, vrd, groep, p, par, r->Jaartal);
                        });
                    }
                }
            }
            o.Laad(b, plekken[i], *r);
            // The end date after the year, whose change sets a date of its own.
            if (b.control == "SpeJaartal" && Release() == qf_navigator && r->Dagnummer > 0 && r->Jaartal > 0) {
                TControl& datum = C("EdtDatum");
                if (datum.zichtbaar) {
                    // Set directly and then announced by name, so the handler of the date finds
                    // the plan's day.
                    model_.ZetTekst(datum, DatumVanDag(r->Dagnummer, r->Jaartal));
                    model_.RoepHandler("EdtDatum");
                }
            }
            if (b.control == "RbtGraasJa") o.LaadOvGraas(*r);
            if (b.control == "RbtIntensiefJa" && Programma() == prog_vum) o.LaadIntensief(*r);
            if (b.control == "RbtAkkerbouwJa" && (Programma() == prog_vum || Programma() == prog_qf)) o.LaadAkkerbouw(*r);
            const bool cyclus = Programma() == prog_vum || Programma() == prog_qf;
            if (b.control == "SpeVizuraEind" && cyclus) o.LaadBemesting(*r);
            // The batches come before their application table, which skips rows without a
            // description in the batch grid.
            if (b.control == "SpeMethKmVlb3" && cyclus) {
                o.LaadKunstmest(*r);
                o.LaadKmBemesting(*r);
            }
            // This control belongs to the second parlour; clearing any earlier would let later
            // rows fill the choices in again.
            if (b.control == "CbxReinAfvoer2")
                for (int p = 1; p <= 2; ++p)
                    if (!r->Melkstallen[p].jnAanwezig) o.LeegMelkstal(p);
            if (b.control == "SpeStrooiS1" && b.veld == "StrooiBest_Stro.Melkvee" &&
                ((Programma() == prog_vum && r->OptieNr == 2) || Programma() == prog_qf))
                o.LaadStrooisel(*r);
        }
        // After the whole table, like its counterpart in the reading.
        if (Release() == qf_navigator) o.LaadNavigator(*r);
    }
    // Colour requests were put off while loading and are now met in one go, after the modes are
    // back to those of the user.
    if (kleurenTeZetten_) SetColorSpeDisable();
    // Both history years again from what their labels show, now as the user's own reading.
    if (LeesHistorieJaar)
        for (int jaar = 1; jaar <= 2; ++jaar)
            if (const std::string bestand = C(jaar == 1 ? "LblHistorie1" : "LblHistorie2").tekst; !bestand.empty())
                LeesHistorieJaar(bestand, jaar);
    AllesHerberekenen_en_Controleren();
    // Calculated in processing mode 0 alone, and only after the check on the line above has found
    // the input in order.
    if (Verwerkingsmodus() == 0 && isInvoerOk()) BerekenResultaat();
}

void THoofdvenster::ZetEditie(TSchermInvoer& r) const { ZetEditieVlaggen(r, Release()); }

std::unique_ptr<TSchermInvoer> THoofdvenster::SchermNaarInvoer(bool kopie) {
    // Starts from a new record, so what no reader touches has its initial value and nothing
    // remains of an earlier reading.
    std::unique_ptr<TSchermInvoer> r = MaakSchermInvoer();
    TOverdracht o(*this);
    const TRelease rel = Release();
    const TProgramma prog = Programma();

    // The header: the window's edition and state.
    r->Programma = prog;
    // Header fields such as these, the module and the farm type are filled before the table is
    // walked, because the conditions of its rows get this record.
    ZetEditie(*r);
    r->Bestand_Naam = FBestandNaam;
    r->Bestand_Versie = FVersie6;
    r->Familie = FFamilie;
    r->SheetKlaar = SheetKlaar();
    if (const TControl* e = model_.Zoek("CbxEvaluatie")) {
        r->EvaluatieNum = e->index;
        const std::string tekst = e->tekst;
        // The part after the first equals sign is kept, without spaces and tabs around it: "2 =
        // abc" gives "abc". A text without the sign is taken whole.
        const auto is = tekst.find('=');
        std::string t = is == std::string::npos ? tekst : tekst.substr(is + 1);
        const auto b = t.find_first_not_of(" \t"), eind = t.find_last_not_of(" \t");
        r->EvaluatieTxt = b == std::string::npos ? std::string() : t.substr(b, eind - b + 1);
    }
    r->OptieNr = C("CbxModule").index + 1;
    r->IsBestValidTvn = isInvoerOk();
    r->IsBestKringloop = FjnOptieKring;
    r->IsBestVeenweid = rel == vum_veenweid;
    r->IsBestMarvic = rel == qf_standaard || rel == qf_navigator;
    r->IsBestNavigator = rel == qf_navigator;
    r->IsMestCheck = FIsCheckMest || FIsCheckScheiden;
    r->IsJaarPrognose = FIsJaarprognose;
    // The box counts from 0 and the record from 1, so the second item is type 2, the one the
    // loading treats as young stock.
    r->TypeBedrijfNr = C("CbxTypeBedrijf").index + 1;
    r->FileHistorie1 = C("LblHistorie1").tekst;
    r->FileHistorie2 = C("LblHistorie2").tekst;

    const std::vector<TBinding>& tabel = SchermBindingen();
    const std::vector<TSchermVeldPlek>& plekken = Plekken();
    for (std::size_t i = 0; i < tabel.size(); ++i) {
        const TBinding& b = tabel[i];
        // The row itself is read first and the grids tied to its control after it, in contrast to
        // the loading, where some go before.
        o.Lees(b, plekken[i], *r);
        if (b.control == "SpeJaartal") {
            // The date picker's day in the year it shows.
            const std::string& datum = C("EdtDatum").tekst;
            int jaar = 0;
            // In "31-12-2023" the year starts at position 6; the length test keeps shorter texts
            // away from that position. The year of the date itself is used and not the plan's, and
            // the day becomes 365. An unreadable date leaves Dagnummer as it was.
            if (datum.size() >= 10) jaar = std::atoi(datum.c_str() + 6);
            if (jaar > 0)
                if (const int dag = DagVanJaar(datum, jaar); dag > 0) r->Dagnummer = dag;
        }
        if (b.control == "SpeDrijfMk") {
            o.LeesStallen(*r);
            for (int vrd = 1; vrd <= 3; ++vrd)
                for (int groep = 1; groep <= 5; ++groep) {
                    const TControl* g = VrdVoer(vrd, groep);
                    PerVoorraad(*r, vrd, groep, [&](int par, RecVoorraadPartij& p) {
                        // A phase and group without a grid keep the batches of the new record.
                        if (g) o.LeesVoorraadPartij(vrd, groep, par, *g, p);
                    });
                }
        }
        if (b.control == "RbtGraasJa") o.LeesOvGraas(*r);
        if (b.control == "RbtIntensiefJa" && prog == prog_vum) o.LeesIntensief(*r);
        if (b.control == "RbtAkkerbouwJa") o.LeesAkkerbouw(*r);
        if (b.control == "SpeVizuraEind") o.LeesBemesting(*r);
        if (b.control == "SpeMethKmVlb3") o.LeesKunstmest(*r);
        // The bedding batches where the sheet holds them: elsewhere the grid's default rows are
        // not the farmer's.
        if (b.control == "SpeStrooiS1" && b.veld == "StrooiBest_Stro.Melkvee" &&
            ((prog == prog_vum && r->OptieNr == 2) || prog == prog_qf))
            o.LeesStrooisel(*r);
    }
    // Derived on reading, as every door derives them: the follow crops of arable crops, the
    // rotation areas and arable phases; and the contract work in litres.
    LeidVeldenAf(*r);
    // With both flags set the contract work is given in litres, whatever was read for it.
    if (r->jnEneAanw_Dies && r->jnEneRegis_Dies) r->EneVerbruikRegis.Lw_in_Ltr = true;
    if (rel == qf_navigator) {
        o.LeesNavigator(*r);
        // Called on the record once the table, the derived fields and the navigator rows are in
        // it. Without this function the field keeps what was read.
        if (FosfaatExcretie) r->NavigatorDoel.Fosfaat_Recht = FosfaatExcretie(*r);
        r->NavigatorDoel.Fosfaat_Prod = r->FosfaatRechten;
        if (o.datumFout) FSheetOk[13] = false;
    }
    // Without kopie the window takes over the record and the caller gets null; it has to look in
    // FSchermInvoer. With kopie the window keeps a copy and the caller owns the other record, so
    // changing one does not affect the other.
    if (!kopie) {
        FSchermInvoer = std::move(r);
        return nullptr;
    }
    FSchermInvoer = std::make_unique<TSchermInvoer>(*r);
    return r;
}

}  // namespace tolvane

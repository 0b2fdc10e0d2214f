/*
 * Holds the report choice as plain boxes and moves it between the stored settings, the user's
 * clicks and the program's report choice. FormShow loads the stored type and ends in
 * RdgRapportKeuzeClick, which sets all boxes for that type; clicks then keep sections and masters
 * in step, and BtnOkClick writes the result back. A section is tied to its master by the tag
 * alone, whose tens give the group. FormShow has to run before BtnOkClick, because the boxes start
 * unticked.
 */
#include "sheets/commands/report_choice_dialog.h"

#include <algorithm>

#include "model/messages.h"
#include "sheets/program/ini_file.h"

namespace tolvane {

// Each function captures its own copy of the path, so the result may outlive `pad`.
TRapportKeuzeOpslag IniRapportKeuzeOpslag(const std::string& pad) {
    TRapportKeuzeOpslag o;
    o.LeesGetal = [pad](std::string_view s, std::string_view k, int d) { return IniLeesGetal(pad, s, k, d); };
    o.LeesVlag = [pad](std::string_view s, std::string_view k, bool d) { return IniLeesVlag(pad, s, k, d); };
    o.SchrijfGetal = [pad](std::string_view s, std::string_view k, int w) { IniSchrijfGetal(pad, s, k, w); };
    o.SchrijfVlag = [pad](std::string_view s, std::string_view k, bool w) { IniSchrijfVlag(pad, s, k, w); };
    return o;
}

namespace {
// Group 2 with number 1 gives 10 x 3 + 1 = 31, and GroepVan turns 31 back into 31 / 10 - 1 = 2.
// This holds only while section numbers stay below 10.
int TagVan(const TRapportSectie& s) { return 10 * (static_cast<int>(s.Groep) + 1) + s.Nr; }
int GroepVan(int tag) { return tag / 10 - 1; }
}  // namespace

TFrmRapportKeuze::TFrmRapportKeuze(TRapportage& rapportage, TRapportKeuzeOpslag opslag, TRelease release)
    : rapportage_(rapportage), opslag_(std::move(opslag)), release_(release) {
    for (int g = 0; g < 6; ++g) masters_[static_cast<std::size_t>(g)].Tag = 10 * (g + 1);
    for (const TRapportSectie& s : RapportSecties) {
        TKeuzeVak v;
        v.Tag = TagVan(s);
        // "&&" is how the form writes a single "&".
        std::string titel(s.Titel);
        if (const auto p = titel.find("&&"); p != std::string::npos) titel.erase(p, 1);
        v.Bijschrift = titel;
        secties_.push_back(v);
    }
}

TKeuzeVak* TFrmRapportKeuze::GetCbxRapport(int tag) {
    for (TKeuzeVak& v : secties_)
        if (v.Tag == tag) return &v;
    ToonMelding("Onbekende tag voor checkbox", mtError, mbOK);
    return nullptr;
}

void TFrmRapportKeuze::FormShow() {
    OpenRapportKeuze(rapportage_, opslag_);
    const bool controle = release_ == vum_intern || release_ == vum_controle;
    GetCbxRapport(41)->Bijschrift = controle ? "Controle meststromen" : "Analyse meststromen";
    RdgRapportKeuzeClick(rapportage_.RapportKeuzeNr());
}

void TFrmRapportKeuze::LeesIni() {
    LeesRapportKeuzeIni(rapportage_, opslag_);
    for (const TRapportSectie& s : RapportSecties)
        GetCbxRapport(TagVan(s))->Stand = rapportage_.Sectie(s.Groep, s.Nr) ? TVinkStand::aan : TVinkStand::uit;
}

void TFrmRapportKeuze::RdgRapportKeuzeClick(int index) {
    itemIndex_ = std::clamp(index, 0, 2);
    // Everything is enabled for the moment, as ZetMaster skips a disabled master and counts only
    // enabled sections; disabling before the masters are set would leave them at their old state.
    // Ticks not confirmed with OK are lost here.
    for (TKeuzeVak& v : secties_) v.Ingeschakeld = true, v.Stand = TVinkStand::uit;
    for (TKeuzeVak& m : masters_) m.Ingeschakeld = true;
    if (itemIndex_ == rapport_vrij) {
        LeesIni();
    } else if (itemIndex_ == rapport_verkort) {
        for (TKeuzeVak& v : secties_)
            if (GroepVan(v.Tag) == 0 || v.Tag == 21 || v.Tag == 31 || v.Tag == 51) v.Stand = TVinkStand::aan;
    } else {
        for (TKeuzeVak& v : secties_) v.Stand = TVinkStand::aan;
    }
    for (int g = 0; g < 6; ++g) ZetMaster(g);
    // Only the free choice can be changed.
    const bool vrij = itemIndex_ == rapport_vrij;
    for (TKeuzeVak& v : secties_) v.Ingeschakeld = vrij;
    for (TKeuzeVak& m : masters_) m.Ingeschakeld = vrij;
}

void TFrmRapportKeuze::ZetMaster(int groep) {
    TKeuzeVak& m = masters_[static_cast<std::size_t>(groep)];
    if (!m.Ingeschakeld) return;
    int aan = 0, totaal = 0;
    for (const TKeuzeVak& v : secties_)
        if (GroepVan(v.Tag) == groep && v.Ingeschakeld) ++totaal, aan += v.Stand == TVinkStand::aan;
    // The test on zero comes first, so a group without boxes shows unticked. Of 3 enabled
    // sections, 0 ticked gives uit, 3 gives aan, and 1 or 2 give grijs.
    m.Stand = aan == 0 ? TVinkStand::uit : aan == totaal ? TVinkStand::aan : TVinkStand::grijs;
}

void TFrmRapportKeuze::MasterClick(int groep) {
    if (groep < 0 || groep > 5) return;
    TKeuzeVak& m = masters_[static_cast<std::size_t>(groep)];
    if (!m.Ingeschakeld) return;
    m.Stand = m.Stand == TVinkStand::aan ? TVinkStand::uit : TVinkStand::aan;
    for (TKeuzeVak& v : secties_)
        if (GroepVan(v.Tag) == groep)
            v.Stand = m.Stand == TVinkStand::aan && v.Ingeschakeld ? TVinkStand::aan : TVinkStand::uit;
}

void TFrmRapportKeuze::SectieClick(int tag) {
    TKeuzeVak* v = GetCbxRapport(tag);
    if (!v || !v->Ingeschakeld) return;
    v->Stand = v->Stand == TVinkStand::aan ? TVinkStand::uit : TVinkStand::aan;
    ZetMaster(GroepVan(tag));
}

void TFrmRapportKeuze::BtnOkClick() {
    rapportage_.SetRapportKeuzeNr(itemIndex_);
    // Written for the fixed types too, although their boxes are disabled; the masters are not
    // stored, as they follow from the sections.
    for (const TRapportSectie& s : RapportSecties)
        rapportage_.Sectie(s.Groep, s.Nr) = GetCbxRapport(TagVan(s))->Stand == TVinkStand::aan;
    BewaarRapportKeuze(rapportage_, opslag_);
}

}  // namespace tolvane

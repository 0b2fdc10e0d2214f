// A plan into the window and back: loading and reading give the same record, the clamped
// setting tells what it changed, and a calculation from the window equals the tool's.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <regex>

#include "screening_reference.h"
#include "calc/driver/driver.h"
#include "input/calc_input.h"
#include "input/convert.h"
#include "input/input_checks.h"
#include "model/calc_output.h"
#include "model/calc_output_fields.h"
#include "model/numbers.h"
#include "model/report_choice.h"
#include "model/screen_input_fields.h"
#include "sheets/commands/norm_services.h"
#include "sheets/commands/window_assembly.h"
#include "sheets/rules/sheet_handlers.h"
#include "sheets/window/main_window.h"
#include "sheets/window/screen_binding.h"
#include "sheets_support.h"
#include "shipped_norms.h"
#include "xml/import.h"

namespace tolvane {
namespace {

TNormen& Normen() {
    static const std::unique_ptr<TNormen> normen = test::NieuweGeleverdeNormen();
    return *normen;
}

std::unique_ptr<THoofdvenster> Venster(const char* editie) {
    auto v = MaakHoofdvenster(*EditieUitTekst(editie));
    KoppelNormen(*v, Normen());
    v->BeginToestand();
    v->AllesLeegMaken();
    return v;
}

TPlanLijst Voorbeeld(const std::filesystem::path& pad) {
    TPlanLijst plannen;
    TRapportage rapportage;
    TMeldingen meldingen;
    xml::Document doc;
    doc.LaadBestand(pad.string());
    UitlezenXML(true, plannen, doc, &Normen(), &rapportage, &meldingen);
    return plannen;
}

std::vector<std::filesystem::path> Voorbeelden() {
    std::vector<std::filesystem::path> paden;
    for (const auto& e : std::filesystem::directory_iterator(TOLVANE_EXAMPLES))
        if (e.path().extension() == ".xml") paden.push_back(e.path());
    std::sort(paden.begin(), paden.end());
    return paden;
}

// Fields the loading does not write or the reading does not read, each with its reason. A
// difference there is no fault of the round trip.
const std::vector<std::pair<std::regex, const char*>>& NietOvergedragen() {
    static const std::vector<std::pair<std::regex, const char*>> lijst = [] {
        std::vector<std::pair<std::regex, const char*>> l;
        auto uit = [&l](const char* patroon, const char* reden) { l.emplace_back(std::regex(patroon), reden); };
        uit("Programma|Release|Bestand_Versie|XML_Type|XML_Schema|SheetKlaar|EvaluatieNum|EvaluatieTxt|IsBest.*|IsVersie.*|"
            "IsMestCheck|IsJaarPrognose|HistorieNr|LandCode",
            "the header is the window's edition and state, not the plan's");
        uit("Dagnummer", "the date is loaded in the navigator edition only; elsewhere the window shows today's");
        uit("MinerEx_.*|MethodeUreum(Kor|Vlb)_Ex|NavigatorRes_.*", "the window has no control for these");
        uit("Vrd(Begin|Aanleg|Eind)(Gk|Sm|Nt|Kv|Mp)\\[\\d+\\]\\.(OS|VEMex|VCRE|VCOS|CO2ex)", "batch values the grids do not show");
        uit("Vrd(Begin|Aanleg|Eind)(Gk|Sm|Nt|Kv|Mp)\\[\\d+\\]\\.N", "the N of a batch is derived from its RE on loading");
        uit("Stallen\\[\\d\\]\\.StalNaam", "the housing name is the display text of its code");
        uit("Akkerbouw\\.Gewassen\\[\\d+\\]\\.(HpHoev|BpHoev)\\[[123]\\]|.*Reserve.*|.*Voer(N|P|VEM)",
            "arable values the sheet derives or does not show");
        uit("Intensief\\.(DmStal|VmStal)\\..*", "the manure of the intensive categories is derived by the sheet");
        uit("Teeltw_.*\\.(OppWissel|PcBouwfase)|VolgGewas\\.\\w+\\.Opp\\.TeeltAkker", "areas the sheet derives");
        uit("Aanvoer_Vg\\.(N|P|VEM|KgDs|KgPr|VEMex)|Afvoer_\\w+(\\[\\d\\])?\\.(KgDs|KgPr|VEMex)|Afvoer_(Gkp|Sm)\\[[12]\\]\\..*|"
            "Afvoer_Gkn\\[[12]\\]\\..*|Afvoer_Ov\\[\\d\\]\\..*",
            "sales the sheet derives from the stocks and norms");
        uit("EneVerbruikRegis\\.\\w+\\.Bedrijf|EneVerbruikRegis\\.LwEur\\..*|EneVerbruikRegis\\.Lw_in_Ltr", "energy the sheet derives");
        uit("OmToedGraspr\\[\\d+\\]|KmToedGraspr\\[\\d+\\]", "productive grassland gets the rest of the manure, never loaded");
        uit("WeidDk_O\\..*|ZstvMk_[BO]\\.Uur|Melk_(Voeren|Overig)\\.(PcVet|PcEiwit|GhFosfor|GhUreum)", "no control for these");
        uit("FileHistorie[12]", "the history files are the history's own reading");
        uit("Weid(Pi|Ka)_O\\.Uur", "never loaded: unlimited grazing of young stock is 24 hours, which the grazing layout shows "
            "once the group grazes");
        return l;
    }();
    return lijst;
}

std::map<std::string, std::string> Kaart(const TSchermInvoer& r) {
    std::map<std::string, std::string> k;
    for (const TVeld& v : VeldenVan(r)) k[v.Naam] = v.Waarde;
    return k;
}

// Fields a change rule fills while the plan is loaded, where the plan leaves them to it: each
// with when the window's value is the rule's and not a fault, and why.
struct TAfgeleid {
    std::regex patroon;
    bool (*vanDeRegel)(const TSchermInvoer& plan, const TVeldVerschil& d);
    const char* reden;
};

// The arable branch the window derives: on with arable land, crops, or feed laid in from own crops.
bool AkkerbouwTak(const TSchermInvoer& plan) {
    bool tak = plan.OppAkkerH + plan.OppAkkerR + plan.OppAkkerN + plan.OppAkkerL + plan.OppAkkerA > 0 || plan.Akkerbouw.OppBraak > 0;
    for (int c = 1; c <= 15; ++c)
        tak = tak || plan.Akkerbouw.Gewassen[c].Opp_Akker + plan.Akkerbouw.Gewassen[c].Opp_Mais + plan.Akkerbouw.Gewassen[c].Opp_Gras > 0;
    for (const auto* partijen : {&plan.VrdAanlegNt, &plan.VrdAanlegKv})
        for (const RecVoorraadPartij& p : *partijen) tak = tak || (!p.Aankoop && TekstNaarGetal(p.Hoev) > 0);
    return tak;
}

const std::vector<TAfgeleid>& AfgeleidBijLaden() {
    static const std::vector<TAfgeleid> lijst = {
        {std::regex("Melk_ZelfZuivel\\.(PcVet|PcEiwit|GhFosfor|GhUreum)"),
         [](const TSchermInvoer& plan, const TVeldVerschil& d) {
             const auto leverantie = Kaart(plan).at("Melk_LevFabriek." + d.Naam.substr(d.Naam.find('.') + 1));
             return !(plan.Melk_ZelfZuivel.KgMelk > 0) && TekstNaarGetal(d.WaardeB) == TekstNaarGetal(leverantie);
         },
         "the own-dairy contents follow the delivered ones; without own-dairy milk the plan's are not loaded"},
        {std::regex("jnAkkerbouw"),
         [](const TSchermInvoer& plan, const TVeldVerschil& d) { return d.WaardeB == (AkkerbouwTak(plan) ? "true" : "false"); },
         "the arable branch follows the arable land, the crops and the feed from own crops"},
        {std::regex("Miner_\\w+\\.Regio_(OS|SOC|Lutum|CN)"),
         [](const TSchermInvoer&, const TVeldVerschil& d) { return TekstNaarGetal(d.WaardeA) == 0 && TekstNaarGetal(d.WaardeB) > 0; },
         "the postcode fills the regional soil values; only a plan's values above 0 are loaded over them"},
    };
    return lijst;
}

bool NietOvergedragen(const std::string& naam) {
    for (const auto& [patroon, reden] : NietOvergedragen())
        if (std::regex_match(naam, patroon)) return true;
    return false;
}

// Where a binding's field lies in the record, found once per binding: the random plans ask for
// it on every round.
const TSchermVeldPlek& PlekVan(const TBinding& b) {
    static const std::vector<TSchermVeldPlek> plekken = [] {
        std::vector<TSchermVeldPlek> p;
        for (const TBinding& x : SchermBindingen()) p.push_back(x.veld.empty() ? TSchermVeldPlek{} : ZoekSchermVeld(x.veld));
        return p;
    }();
    return plekken[static_cast<std::size_t>(&b - SchermBindingen().data())];
}

// The flat fields, each numbered once (more than one binding may name a field): the field's
// number per binding, -1 for a binding without one, the names by number and whether a binding
// reads the field.
struct TVeldNummers {
    std::vector<int> perBinding;
    std::vector<std::string> namen;
    std::vector<char> gelezen;
};

const TVeldNummers& VeldNummers() {
    static const TVeldNummers nummers = [] {
        TVeldNummers n;
        std::map<std::string, int> nr;
        for (const TBinding& b : SchermBindingen()) {
            if (b.veld.empty()) {
                n.perBinding.push_back(-1);
                continue;
            }
            const auto [it, nieuw] = nr.emplace(b.veld, static_cast<int>(n.namen.size()));
            if (nieuw) n.namen.push_back(b.veld), n.gelezen.push_back(0);
            n.perBinding.push_back(it->second);
            if (b.lees != TLees::geen) n.gelezen[static_cast<std::size_t>(it->second)] = 1;
        }
        return n;
    }();
    return nummers;
}

// Per field number: whether the loading condition of one of its bindings holds for a plan in a
// window.
std::vector<char> GeladenPerVeld(const THoofdvenster& v, const TSchermInvoer& r) {
    const TVeldNummers& n = VeldNummers();
    std::vector<char> geladen(n.namen.size(), 0);
    const auto& tabel = SchermBindingen();
    for (std::size_t i = 0; i < tabel.size(); ++i) {
        const TBinding& b = tabel[i];
        if (n.perBinding[i] < 0 || b.lees == TLees::geen || geladen[static_cast<std::size_t>(n.perBinding[i])]) continue;
        const TControl* c = v.Model().Zoek(b.control);
        bool ja = b.zet != TZet::geen && (!b.laden || b.laden(v, r)) && c && c->zichtbaar;
        if (b.lezen && !b.lezen(v, r)) ja = false;
        geladen[static_cast<std::size_t>(n.perBinding[i])] = ja;
    }
    return geladen;
}

// Whether binding i's field is loaded, from GeladenPerVeld.
bool IsGeladen(const std::vector<char>& geladen, std::size_t i) {
    const int nr = VeldNummers().perBinding[i];
    return nr >= 0 && geladen[static_cast<std::size_t>(nr)];
}

// The flat fields whose loading condition holds for a plan in a window, by field name.
std::map<std::string, bool> Geladen(const THoofdvenster& v, const TSchermInvoer& r) {
    const std::vector<char> perVeld = GeladenPerVeld(v, r);
    std::map<std::string, bool> geladen;
    for (std::size_t i = 0; i < perVeld.size(); ++i)
        if (VeldNummers().gelezen[i]) geladen[VeldNummers().namen[i]] = perVeld[i] != 0;
    return geladen;
}

// Differences a plan may show after a round trip: a field the loading does not carry, a field whose
// loading condition does not hold (it reads as the cleared window), a value clamped with a
// message, and a grid row the loading leaves as clearing left it.
std::vector<std::string> Fouten(const TSchermInvoer& plan, const TSchermInvoer& terug, const THoofdvenster& v,
                                const std::map<std::string, std::string>& leegKaart, const std::vector<std::string>& meldingen) {
    const auto geladen = Geladen(v, plan);
    std::map<std::string, std::string> bindingControl;
    for (const TBinding& b : SchermBindingen()) bindingControl[b.veld] = b.control;
    std::vector<std::string> fouten;
    for (const TVeldVerschil& d : VerschillendeVelden(plan, terug)) {
        if (NietOvergedragen(d.Naam)) continue;
        if (std::any_of(AfgeleidBijLaden().begin(), AfgeleidBijLaden().end(),
                        [&](const TAfgeleid& a) { return std::regex_match(d.Naam, a.patroon) && a.vanDeRegel(plan, d); }))
            continue;
        const bool alsLeeg = leegKaart.at(d.Naam) == d.WaardeB;
        if (auto g = geladen.find(d.Naam); g != geladen.end()) {
            if (!g->second && alsLeeg) continue;
            const std::string control = bindingControl[d.Naam];
            if (std::any_of(meldingen.begin(), meldingen.end(),
                            [&](const std::string& m) {
                                // Named by its words with its name after them, or by its name alone.
                                for (const std::string& naam : {"(" + control + "): ", control + ": "})
                                    for (const char* wat : {"waarde ", "Onbekende index "})
                                        if (const auto i = m.find(naam + wat);
                                            i != std::string::npos && (i == 0 || naam.front() == '('))
                                            return true;
                                return false;
                            }))
                continue;
        } else if (alsLeeg) {
            // Grid rows and tagged controls: a row or category without content is not loaded.
            continue;
        } else if (std::regex_match(d.Naam, std::regex("Strooisels\\[\\d+\\]\\.SoortNr")) && d.WaardeA == "0") {
            continue;  // a bedding kind below 1 shows the first kind
        } else if (std::regex_match(d.Naam, std::regex("Vrd\\w+\\[\\d+\\]\\.\\w+")) && TekstNaarGetal(d.WaardeA) == TekstNaarGetal(d.WaardeB)) {
            continue;  // a content is shown as its column formats it: the same number
        }
        fouten.push_back(d.Naam + ": " + d.WaardeA + " -> " + d.WaardeB);
    }
    return fouten;
}


// --- Random plans within the controls' limits ------------------------------------------------

class TGenerator {
public:
    TGenerator(unsigned zaad, THoofdvenster& v, const TSchermInvoer& leeg) : rnd_(zaad), v_(v), leeg_(leeg) {}

    std::unique_ptr<TSchermInvoer> Maak() {
        auto r = std::make_unique<TSchermInvoer>(leeg_);
        r->Jaartal = Geheel(2015, 2026);
        r->TypeBedrijfNr = 1;
        r->OptieNr = Geheel(1, static_cast<int>(v_.C("CbxModule").items.size()));
        const auto& tabel = SchermBindingen();
        for (const TBinding& b : tabel) {
            if (b.veld.empty() || b.afgeleid || b.zet == TZet::geen || b.lees == TLees::geen) continue;
            Vul(*r, b);
        }
        // A year has 365 grazing days for a cow, whatever the grazing system.
        for (RecSysteem* s : {&r->WeidMk_B, &r->WeidMk_O, &r->ZstvMk_B, &r->ZstvMk_O, &r->CombiMk_B, &r->CombiMk_O})
            s->Dgn = static_cast<float>(Geheel(0, 60));
        // And so for young stock: the days of limited grazing, counted as whole days, and the
        // unlimited ones together.
        for (RecSysteem* s : {&r->WeidPi_B, &r->WeidPi_O, &r->WeidKa_B, &r->WeidKa_O}) s->Dgn = static_cast<float>(Geheel(0, 150));
        // A dairy farm with cows and milk, so that the cow fields are its own.
        r->nKoe = static_cast<float>(Geheel(10, 300));
        r->Melk_LevFabriek.KgMelk = static_cast<float>(Geheel(1000, 100000));
        // A share of 0 is not loaded, and the cleared window shows 50.
        r->DigestPcTAN = static_cast<float>(Geheel(1, 100)), r->OverigPcTAN = static_cast<float>(Geheel(1, 100));
        // Intensive livestock always has housed-animal slurry and solid manure; a branch the farm
        // does not have uses no bedding.
        if (r->jnIntensief) r->jnDmStal = r->jnVmStal = true;
        for (RecStrooiBest* b : {&r->StrooiBest_Stro, &r->StrooiBest_Zaag, &r->StrooiBest_Kalk, &r->StrooiBest_Over}) {
            if (!r->jnIntensief) b->Intensief = 0;
            if (!r->jnOvGraas) b->OvGraas = 0;
        }
        for (RecTeeltWijze* t : {&r->Teeltw_Graspr, &r->Teeltw_Mais, &r->Teeltw_Akker})
            if (r->Perc_Vruchtw) t->PcBouwfase = 100 - t->PcGrasfase;
        Stallen(*r);
        Voer(*r);
        Neventakken(*r);
        Bemesting(*r);
        Partijen(*r);
        // The two parlour types' shares complement each other; a single type milks all cows.
        r->Melkstallen[1].PcAandeel = r->Melkstallen[2].jnAanwezig ? 100 - r->Melkstallen[2].PcAandeel : 100;
        // What the window cannot hold takes the value the window reads for it: fields whose
        // loading condition fails for this plan, hidden controls. The window after a loading has
        // the plan's option and farm type, which decide what is shown; the conditions are
        // weighed against that window. A field set back may change another's condition, so
        // until nothing changes.
        auto alsHetVenster = [&] {
            // The cleared value, or what a rule or the layout made of it.
            const auto gelezen = v_.SchermNaarInvoer();
            bool gewijzigdOoit = false;
            for (int ronde = 0; ronde < 6; ++ronde) {
                const auto geladen = GeladenPerVeld(v_, *r);
                bool gewijzigd = false;
                for (std::size_t i = 0; i < tabel.size(); ++i) {
                    const TBinding& b = tabel[i];
                    if (b.veld.empty() || b.lees == TLees::geen || IsGeladen(geladen, i)) continue;
                    const TSchermVeldPlek& p = PlekVan(b);
                    auto* a = reinterpret_cast<unsigned char*>(r.get()) + p.plek;
                    const auto* l = reinterpret_cast<const unsigned char*>(gelezen.get()) + p.plek;
                    switch (p.soort) {
                        case TVeldSoort::Single: gewijzigd |= *reinterpret_cast<float*>(a) != *reinterpret_cast<const float*>(l); *reinterpret_cast<float*>(a) = *reinterpret_cast<const float*>(l); break;
                        case TVeldSoort::Geheel: gewijzigd |= *reinterpret_cast<std::int32_t*>(a) != *reinterpret_cast<const std::int32_t*>(l); *reinterpret_cast<std::int32_t*>(a) = *reinterpret_cast<const std::int32_t*>(l); break;
                        case TVeldSoort::Boolean: gewijzigd |= *reinterpret_cast<bool*>(a) != *reinterpret_cast<const bool*>(l); *reinterpret_cast<bool*>(a) = *reinterpret_cast<const bool*>(l); break;
                        case TVeldSoort::Tekst: gewijzigd |= *reinterpret_cast<std::string*>(a) != *reinterpret_cast<const std::string*>(l); *reinterpret_cast<std::string*>(a) = *reinterpret_cast<const std::string*>(l); break;
                        default: break;
                    }
                }
                gewijzigdOoit |= gewijzigd;
                if (!gewijzigd) break;
            }
            return gewijzigdOoit;
        };
        for (int ronde = 0; ronde < 4; ++ronde) {
            {
                test::TOnthoudMeldingen stil;
                v_.InvoerNaarScherm(*r);
            }
            // The bedding grid belongs to the option with housing and energy: without it the plan
            // has no bedding (the grid's default rows are not read). The fertiliser grid's last
            // three columns belong to the cycles option.
            if (!(r->OptieNr == 2)) {
                static const TSchermInvoer zonder{};
                r->Strooisels = zonder.Strooisels;
                r->StrooiIntern_Afv = zonder.StrooiIntern_Afv, r->StrooiIntern_Ev = zonder.StrooiIntern_Ev;
            }
            if (!v_.FjnOptieKring)
                for (int b = 1; b <= 40; ++b) {
                    RecKunstmestPartij& p = r->Kunstmesten[b];
                    p.Kali = leeg_.Kunstmesten[b].Kali, p.CaCO3 = leeg_.Kunstmesten[b].CaCO3, p.MgCO3 = leeg_.Kunstmesten[b].MgCO3;
                }
            bool gewijzigd = alsHetVenster();
            // The housing and spreading measures exclude each other and follow the first housing
            // and the sod-injection share: the plan keeps those their rule leaves ticked.
            {
                const auto gelezen = v_.SchermNaarInvoer();
                const TSchermInvoer voor = *r;
                for (int i = 1; i <= 8; ++i) r->MaatregelStal[i] = gelezen->MaatregelStal[i];
                r->MaatregelToed = gelezen->MaatregelToed;
                r->Stal_MndSpoel = gelezen->Stal_MndSpoel, r->Stal_MndVerdun = gelezen->Stal_MndVerdun;
                gewijzigd |= !(voor == *r);
            }
            // The rules set limits as the plan loads (the cows' nature-grass shares reach at most
            // the farm's nature share of its grassland): a value outside the limits its loaded
            // window gives is drawn again within them, and weighed again in the next round.
            const auto geladen = GeladenPerVeld(v_, *r);
            for (std::size_t i = 0; i < tabel.size(); ++i) {
                const TBinding& b = tabel[i];
                if (b.veld.empty() || b.afgeleid || b.zet > TZet::spin3 || !IsGeladen(geladen, i)) continue;
                const TControl& c = v_.Model().Control(b.control);
                const TSchermVeldPlek& p = PlekVan(b);
                const auto* a = reinterpret_cast<const unsigned char*>(r.get()) + p.plek;
                const double w = p.soort == TVeldSoort::Single ? *reinterpret_cast<const float*>(a)
                               : p.soort == TVeldSoort::Geheel ? *reinterpret_cast<const std::int32_t*>(a) : 0;
                if (c.max > c.min && (w > c.max || w < c.min)) Vul(*r, b), gewijzigd = true;
            }
            if (!gewijzigd) break;
        }
        // A parlour the plan does not have is no parlour at all.
        for (int p = 1; p <= 2; ++p)
            if (!r->Melkstallen[p].jnAanwezig) r->Melkstallen[p] = RecMelkstal{};
        return r;
    }

private:
    int Geheel(int van, int tot) { return std::uniform_int_distribution<int>(van, tot)(rnd_); }
    bool Munt() { return Geheel(0, 1) == 1; }
    double Getal(double van, double tot, int d) {
        const double f = d == 0 ? 1 : d == 1 ? 10 : d == 2 ? 100 : 1000;
        const long long a = static_cast<long long>(std::ceil(van * f)), b = static_cast<long long>(std::floor(tot * f));
        return static_cast<double>(std::uniform_int_distribution<long long>(a, std::max(a, b))(rnd_)) / f;
    }
    std::string Tekst() { return "t" + std::to_string(Geheel(0, 9999)); }

    void Vul(TSchermInvoer& r, const TBinding& b) {
        const TSchermVeldPlek& p = PlekVan(b);
        const TControl& c = v_.Model().Control(b.control);
        auto* a = reinterpret_cast<unsigned char*>(&r) + p.plek;
        auto zet = [&](double w) {
            if (p.soort == TVeldSoort::Single) *reinterpret_cast<float*>(a) = static_cast<float>(w);
            else if (p.soort == TVeldSoort::Geheel) *reinterpret_cast<std::int32_t*>(a) = static_cast<std::int32_t>(w);
            else if (p.soort == TVeldSoort::Boolean) *reinterpret_cast<bool*>(a) = w != 0;
        };
        // Spin edits without limits take a plain range; the limits of those with none are wide.
        const double mn = c.min, mx = c.max != 0 ? std::min(c.max, 100000.0) : 1000;
        switch (b.zet) {
            case TZet::spin0: zet(Getal(mn, mx, 0)); break;
            case TZet::spin1: zet(Getal(mn, mx, 1)); break;
            case TZet::spin2: zet(Getal(mn, mx, 2)); break;
            case TZet::spin3: zet(Getal(mn, mx, 3)); break;
            case TZet::spinPos1: zet(Getal(std::max(mn, 0.1), mx, 1)); break;
            case TZet::spinPos2: case TZet::spinPos: zet(Getal(std::max(mn, 0.01), mx, 2)); break;
            case TZet::tekstZ: case TZet::tekst: *reinterpret_cast<std::string*>(a) = Tekst(); break;
            case TZet::getal0: zet(Getal(0, 100, 0)); break;
            case TZet::getal2: zet(Getal(0, 3, 2)); break;
            case TZet::vink: case TZet::radio: case TZet::radioAan: zet(Munt()); break;
            case TZet::keuze: if (!c.items.empty()) zet(Geheel(1, static_cast<int>(c.items.size()))); break;
            default: break;
        }
    }

    void Stallen(TSchermInvoer& r) {
        // At least one: the herd's numbers go into the first housing row, which a plan without
        // housing leaves to them.
        const int n = Geheel(1, 3);
        for (int s = 1; s <= n; ++s) {
            RecStal& stal = r.Stallen[s];
            do stal.StalCod = Normen().Normen_Stallen()[Geheel(1, 41)].Stal_Code;
            while (stal.StalCod.empty());
            stal.StalNaam = Normen().StalCodeToStalNaam(stal.StalCod);
            stal.nKoe = static_cast<float>(Geheel(1, 200)), stal.nPink = static_cast<float>(Geheel(0, 50));
            stal.nKalf = static_cast<float>(Geheel(0, 50));
            stal.PrimApart = false;
        }
    }

    void Voer(TSchermInvoer& r) {
        for (int vrd = 1; vrd <= 3; ++vrd)
            for (int groep = 1; groep <= 5; ++groep) {
                Arr<RecVoorraadPartij, 1, 60>* dummy = nullptr;
                (void)dummy;
                const int n = Geheel(0, 2);
                for (int par = 1; par <= n; ++par) {
                    RecVoorraadPartij& p = Partij(r, vrd, groep, par);
                    p.Omschr = "partij " + std::to_string(par);
                    p.SoortNr = Geheel(1, 3);
                    p.Voercod = v_.VoerCode(groep, p.SoortNr);
                    p.Hoev = FormatFloat("0", Geheel(1, 50000));
                    p.Verk = FormatFloat("0", Geheel(0, 100));
                    if (vrd == 2 && groep == 1) p.PcNatuur = Geheel(0, 100);
                    if (groep <= 4 && (vrd == 2 || r.Jaartal >= 2021)) p.Aankoop = Munt();
                    auto kenmerk = [&](int kol, int d) {
                        float mn = 0, mx = 0;
                        THoofdvenster::VulMinMax(groep, kol, mn, mx);
                        return FormatFloat(d == 0 ? "0" : "0.##", Getal(mn, mx, d));
                    };
                    p.DS = kenmerk(8, 0), p.VEM = kenmerk(9, 0), p.RE = kenmerk(10, 0), p.P = kenmerk(12, 1);
                    if (groep <= 2) p.RAS = kenmerk(13, 0), p.NDF = kenmerk(14, 0);
                    if (groep == 2) p.ZET = kenmerk(15, 0);
                    if (groep <= 2 && TekstNaarGetal(p.NDF) <= 0) p.NDF.clear();
                    if (groep == 2 && TekstNaarGetal(p.ZET) <= 0) p.ZET.clear();
                }
            }
    }

public:
    static RecVoorraadPartij& Partij(TSchermInvoer& r, int vrd, int groep, int par) {
        switch (groep) {
            case 1: return vrd == 1 ? r.VrdBeginGk[par] : vrd == 2 ? r.VrdAanlegGk[par] : r.VrdEindGk[par];
            case 2: return vrd == 1 ? r.VrdBeginSm[par] : vrd == 2 ? r.VrdAanlegSm[par] : r.VrdEindSm[par];
            case 3: return vrd == 1 ? r.VrdBeginNt[par] : vrd == 2 ? r.VrdAanlegNt[par] : r.VrdEindNt[par];
            case 4: return vrd == 1 ? r.VrdBeginKv[par] : vrd == 2 ? r.VrdAanlegKv[par] : r.VrdEindKv[par];
            default: return vrd == 1 ? r.VrdBeginMp[par] : vrd == 2 ? r.VrdAanlegMp[par] : r.VrdEindMp[par];
        }
    }

private:
    void Neventakken(TSchermInvoer& r) {
        for (int k = 1; k <= 17; ++k) {
            if (!Munt()) continue;
            RecOvGraas& o = r.OvGraas[k];
            o.nDieren = static_cast<float>(Getal(0.1, 500, 1));
            if (v_.OvGraasVanMelkvee(k)) o.nIntern = static_cast<float>(Geheel(0, 100));
            o.nAankoop = static_cast<float>(Geheel(0, 100)), o.nVerkoop = static_cast<float>(Geheel(0, 100));
            o.PcDrijf = static_cast<float>(Geheel(0, 100));
            o.jnEigenVoer = Munt();
        }
        for (int k = 1; k <= 7; ++k) {
            const auto stallen = v_.IntensiefStallen(k);
            if (stallen.empty() || !Munt()) continue;
            RecIntensief& c = r.Intensief.Categorie[k];
            c.nDieren = static_cast<float>(Geheel(1, 5000));
            c.PcDrijf = static_cast<float>(Geheel(0, 100));
            c.StalCod = stallen[static_cast<std::size_t>(Geheel(0, static_cast<int>(stallen.size()) - 1))].first;
        }
        for (int n = 1; n <= 15; ++n) {
            if (!Munt()) continue;
            RecAkkerbouwGewas& c = r.Akkerbouw.Gewassen[n];
            c.Opp_AkkH = static_cast<float>(Getal(0.01, 50, 2)), c.Opp_AkkV = static_cast<float>(Getal(0, 50, 2));
            c.Opp_Mais = static_cast<float>(Getal(0, 50, 2)), c.Opp_Gras = static_cast<float>(Getal(0, 50, 2));
            c.Opp_Akker = c.Opp_AkkH + c.Opp_AkkV;
            c.Opp_Totaal = c.Opp_AkkH + c.Opp_AkkV + c.Opp_Mais + c.Opp_Gras;
            c.HpHoev[4] = static_cast<float>(Getal(0, 500, 1)), c.HpHoev[5] = static_cast<float>(Getal(0, 500, 1));
            c.HpGehAfN = static_cast<float>(Getal(0.01, 100, 2)), c.HpGehAfP = static_cast<float>(Getal(0.01, 100, 2));
            if (v_.AkkerNorm(n).metBP) {
                c.BpHoev[4] = static_cast<float>(Getal(0, 500, 1)), c.BpHoev[5] = static_cast<float>(Getal(0, 500, 1));
                c.BpGehAfN = static_cast<float>(Getal(0.01, 100, 2)), c.BpGehAfP = static_cast<float>(Getal(0.01, 100, 2));
            }
        }
    }

    void Bemesting(TSchermInvoer& r) {
        for (int j = 1; j <= 11; ++j) {
            for (int i = 1; i <= 15; ++i) r.OmToedAkker[i][j] = static_cast<float>(Getal(0, 50, 2));
            for (arr11* a : {&r.OmToedAkkerVang, &r.OmToedAkkerVolg, &r.OmToedMais, &r.OmToedMaisVang, &r.OmToedMaisVolg,
                             &r.OmToedGrasVolg, &r.OmToedNatuur})
                (*a)[j] = static_cast<float>(Getal(0, 50, 2));
        }
    }

    void Partijen(TSchermInvoer& r) {
        std::vector<std::string> codes;
        for (const RecKunstMest& km : Normen().Normen_Mest().Km)
            if (!km.Km_Code.empty() && !km.Naam.empty()) codes.push_back(km.Km_Code);
        const int n = Geheel(0, 4);
        for (int b = 1; b <= n; ++b) {
            RecKunstmestPartij& p = r.Kunstmesten[b];
            p.Omschr = "km " + std::to_string(b);
            p.KmCode = codes[static_cast<std::size_t>(Geheel(0, static_cast<int>(codes.size()) - 1))];
            p.VormVlb = Munt();
            for (std::string* t : {&p.Aanvoer, &p.Afvoer, &p.VrdBegin, &p.VrdEind, &p.Namm, &p.Nnit, &p.Nure, &p.Fosf,
                                   &p.Kali, &p.CaCO3, &p.MgCO3})
                *t = std::to_string(Geheel(0, 999));
            for (int i = 1; i <= 15; ++i) r.KmToedAkker[i][b] = static_cast<float>(Geheel(0, 999));
            for (arr40* a : {&r.KmToedAkkerVang, &r.KmToedAkkerVolg, &r.KmToedMais, &r.KmToedMaisVang, &r.KmToedMaisVolg,
                             &r.KmToedGrasVolg, &r.KmToedNatuur})
                (*a)[b] = static_cast<float>(Geheel(0, 999));
        }
        r.StrooiIntern_Afv = std::to_string(Geheel(0, 999)), r.StrooiIntern_Ev = std::to_string(Geheel(0, 999));
        for (int b = 1; b <= 10; ++b) {
            RecStrooiselPartij& p = r.Strooisels[b];
            p.Omschr = Munt() ? "strooisel " + std::to_string(b) : "";
            p.SoortNr = Geheel(1, 4);
            for (std::string* t : {&p.Aanvoer, &p.Afvoer, &p.VrdBegin, &p.VrdEind, &p.N, &p.P}) *t = std::to_string(Geheel(0, 999));
        }
    }

    std::mt19937 rnd_;
    THoofdvenster& v_;
    const TSchermInvoer& leeg_;
};

TEST(SchermOverdracht, WillekeurigeInvoerHeenEnTerug) {
    auto v = Venster("vum_intern");
    const auto leeg = v->SchermNaarInvoer();
    // Plans from four seeds rather than one long series: as many kinds of plan in fewer plans.
    const unsigned zaden[] = {58, 59, 60, 61};
    constexpr int perZaad = 30;
    std::vector<TGenerator> generatoren;
    generatoren.reserve(std::size(zaden));
    for (unsigned zaad : zaden) generatoren.emplace_back(zaad, *v, *leeg);
    const auto leegKaart = Kaart(*leeg);
    // The fields the round trip does not carry, by where they lie.
    std::vector<TSchermVeldPlek> nietOvergedragen;
    for (const auto& [naam, waarde] : leegKaart)
        if (NietOvergedragen(naam)) nietOvergedragen.push_back(ZoekSchermVeld(naam));
    int geladenVelden = 0;
    constexpr int plannen = perZaad * static_cast<int>(std::size(zaden));
    for (int i = 0; i < plannen; ++i) {
        const auto plan = generatoren[static_cast<std::size_t>(i / perZaad)].Maak();
        test::TOnthoudMeldingen meldingen;
        v->InvoerNaarScherm(*plan);
        const auto terug = v->SchermNaarInvoer();
        EXPECT_TRUE(meldingen.meldingen.empty()) << "plan " << i << ": " << meldingen.meldingen.front();
        // The header's state and the N derived from a batch's RE are the window's own; with those
        // taken over, the records are equal. Only a plan that is not is listed field by field.
        TSchermInvoer verwacht = *plan;
        for (const TSchermVeldPlek& p : nietOvergedragen) {
            const auto* van = reinterpret_cast<const unsigned char*>(terug.get()) + p.plek;
            auto* naar = reinterpret_cast<unsigned char*>(&verwacht) + p.plek;
            switch (p.soort) {
                case TVeldSoort::Tekst: *reinterpret_cast<std::string*>(naar) = *reinterpret_cast<const std::string*>(van); break;
                case TVeldSoort::Single: std::memcpy(naar, van, sizeof(float)); break;
                case TVeldSoort::Geheel: std::memcpy(naar, van, sizeof(std::int32_t)); break;
                case TVeldSoort::Boolean: case TVeldSoort::Opsomming: std::memcpy(naar, van, 1); break;
                default: break;
            }
        }
        verwacht.jnAkkerbouw = AkkerbouwTak(*plan);
        // Without the cycles option the other grazing animals' supply and removal are not asked.
        if (!v->FjnOptieKring)
            for (int c = 1; c <= 17; ++c) verwacht.OvGraas[c].nIntern = verwacht.OvGraas[c].nAankoop = verwacht.OvGraas[c].nVerkoop = 0;
        if (verwacht == *terug) {
            for (const char ja : GeladenPerVeld(*v, *plan)) geladenVelden += ja;
            continue;
        }
        const auto fouten = Fouten(*plan, *terug, *v, leegKaart, {});
        for (const std::string& f : fouten) ADD_FAILURE() << "plan " << i << ": " << f;
        if (fouten.empty())
            for (const TVeldVerschil& d : VerschillendeVelden(verwacht, *terug))
                ADD_FAILURE() << "plan " << i << ": " << d.Naam << ": " << d.WaardeA << " -> " << d.WaardeB;
        break;
    }
    // The plans reach most of the window, not only its cleared state.
    EXPECT_GT(geladenVelden, plannen * 400);
}

TEST(SchermOverdracht, VoorbeeldenHeenEnTerug) {
    test::TOnthoudMeldingen meldingen;
    for (const auto& pad : Voorbeelden()) {
        TPlanLijst plannen = Voorbeeld(pad);
        ASSERT_FALSE(plannen.empty());
        auto v = Venster("vum_intern");
        const auto leeg = v->SchermNaarInvoer();
        meldingen.meldingen.clear();
        v->InvoerNaarScherm(plannen[0]->Invoer);
        const auto terug = v->SchermNaarInvoer();
        for (const std::string& f : Fouten(plannen[0]->Invoer, *terug, *v, Kaart(*leeg), meldingen.meldingen))
            ADD_FAILURE() << pad.filename() << " " << f;
    }
}

}  // namespace
}  // namespace tolvane

namespace tolvane {
namespace {

// A plan that the window shows: an empty farm-year with its defaults, a dairy farm with land.
std::unique_ptr<TSchermInvoer> KleinPlan() {
    auto r = std::make_unique<TSchermInvoer>();
    InitSchermInvoer(*r);
    r->Jaartal = 2024, r->TypeBedrijfNr = 1, r->OptieNr = 1, r->VeerasNr = 1;
    r->nKoe = 100, r->Melk_LevFabriek.KgMelk = 800000;
    r->OppGrasprH = 40;
    return r;
}

std::string Cel(THoofdvenster& v, const char* grid, int kol, int rij) {
    return v.Model().Cel(v.C(grid), kol, rij).tekst;
}

TEST(SchermLaden, BeperkteWeidegangVanKalverenTeltAlsOnbeperkteDagen) {
    test::TOnthoudMeldingen meldingen;
    auto v = Venster("vum_intern");
    auto r = KleinPlan();
    r->WeidKa_B = {100, 6, 0};
    r->WeidKa_O.Dgn = 20;
    v->InvoerNaarScherm(*r);
    EXPECT_EQ(v->C("SpeDgnWeidOKa").tekst, "45");  // 600 / 24 + 20
    EXPECT_EQ(v->C("SpeDgnWeidBKa").tekst, "0");
    EXPECT_EQ(v->SchermNaarInvoer()->WeidKa_O.Dgn, 45);
}

TEST(SchermLaden, VoerpartijenMetHunInhoud) {
    // N follows from RE (6.25 for roughage, 6.38 for milk powder); a content outside its column's
    // interval is shown as the plan has it and told in the words the checks refuse it with.
    struct TGeval {
        int groep;
        const char* grid;
        const char* veld;
        const char* waarde;
        int kolom;
        double getoond;
        const char* melding;
    };
    const TGeval gevallen[] = {
        {1, "GrdBeginGk", "RE", "160", 11, 25.6, nullptr},
        {5, "GrdBeginMp", "RE", "255.2", 11, 40, nullptr},
        // A content outside the grid's interval is held as the plan has it and told as the checks refuse it.
        {1, "GrdBeginGk", "DS", "1200", 8, 1200,
         "Beginvoorraad graslandproducten partij 1 (Kuil 1) / DS (VRDBEGIN/Graskuil/ds): waarde 1200 buiten 150 - 950"},
        {4, "GrdBeginKv", "DS", "1200", 8, 1200,
         "Beginvoorraad krachtvoer partij 1 (Kuil 1) / DS (VRDBEGIN/Krachtvoer/ds): waarde 1200 buiten 500 - 1000"},
        {4, "GrdBeginKv", "DS", "10", 8, 10,
         "Beginvoorraad krachtvoer partij 1 (Kuil 1) / DS (VRDBEGIN/Krachtvoer/ds): waarde 10 buiten 500 - 1000"},
        {3, "GrdBeginNt", "DS", "1200", 8, 1200,
         "Beginvoorraad overige ruwvoeders en bijproducten partij 1 (Kuil 1) / DS (VRDBEGIN/Overigrvbp/ds): waarde "
         "1200 buiten 50 - 950"},
    };
    for (const TGeval& g : gevallen) {
        test::TOnthoudMeldingen meldingen;
        auto v = Venster("vum_intern");
        auto r = KleinPlan();
        RecVoorraadPartij& p = g.groep == 1 ? r->VrdBeginGk[1] : g.groep == 3 ? r->VrdBeginNt[1] : g.groep == 4 ? r->VrdBeginKv[1] : r->VrdBeginMp[1];
        p.Omschr = "Kuil 1", p.SoortNr = 1, p.Hoev = "10000", p.DS = "600", p.VEM = "900", p.RE = "160", p.P = "4";
        (g.veld == std::string("RE") ? p.RE : p.DS) = g.waarde;
        v->InvoerNaarScherm(*r);
        EXPECT_NEAR(TekstNaarGetal(Cel(*v, g.grid, g.kolom, 1)), g.getoond, 1e-4) << g.grid << " " << g.waarde;
        const bool gemeld = g.melding && std::find(meldingen.meldingen.begin(), meldingen.meldingen.end(), g.melding) != meldingen.meldingen.end();
        EXPECT_EQ(gemeld, g.melding != nullptr) << (g.melding ? g.melding : g.waarde);
    }
}

TEST(SchermLaden, AankoopVanBeginvoorraadPasVanaf2021) {
    // Laid-in batches always get their purchase mark, stock batches only from 2021 on.
    for (auto [jaar, begin, aanleg] : {std::tuple{2020, TVinkStand::uit, TVinkStand::aan}, {2021, TVinkStand::aan, TVinkStand::aan}}) {
        test::TOnthoudMeldingen meldingen;
        auto v = Venster("vum_intern");
        auto r = KleinPlan();
        r->Jaartal = jaar;
        for (RecVoorraadPartij* p : {&r->VrdBeginGk[1], &r->VrdAanlegGk[1]})
            p->Omschr = "Kuil", p->SoortNr = 1, p->Hoev = "0", p->Aankoop = true;
        v->InvoerNaarScherm(*r);
        EXPECT_EQ(v->Model().Cel(v->C("GrdBeginGk"), 1, 1).vink, begin) << jaar;
        EXPECT_EQ(v->Model().Cel(v->C("GrdAanlegGk"), 1, 1).vink, aanleg) << jaar;
    }
}

TEST(SchermLaden, GraasdierenZonderDierenBlijvenUit) {
    test::TOnthoudMeldingen meldingen;
    auto v = Venster("vum_intern");
    auto r = KleinPlan();
    r->OptieNr = 2;  // the cycles option asks supply and removal
    r->jnOvGraas = true;
    r->OvGraas[3] = {0, 0, 5, 2, 40, true};
    r->OvGraas[4] = {12.5f, 0, 5, 2, 40, true};
    v->InvoerNaarScherm(*r);
    EXPECT_EQ(v->GetChkGraas(3)->vink, TVinkStand::uit);
    EXPECT_EQ(TekstNaarGetal(v->GetSpeGraas(303)->tekst), 0);
    EXPECT_EQ(v->GetChkGraas(4)->vink, TVinkStand::aan);
    EXPECT_EQ(TekstNaarGetal(v->GetSpeGraas(104)->tekst), 12.5f);
    const auto terug = v->SchermNaarInvoer();
    EXPECT_EQ(terug->OvGraas[3].nAankoop, 0);
    EXPECT_EQ(terug->OvGraas[4], r->OvGraas[4]);
}

TEST(SchermLaden, BijproductAlleenVoorGewassenMetBijproduct) {
    test::TOnthoudMeldingen meldingen;
    auto v = Venster("vum_intern");
    int met = 0, zonder = 0;
    for (int n = 1; n <= 15; ++n) (v->AkkerNorm(n).metBP ? met : zonder) = n;
    ASSERT_TRUE(met > 0 && zonder > 0);
    auto r = KleinPlan();
    r->OppAkkerH = 50, r->jnAkkerbouw = true;
    for (int n : {met, zonder}) {
        RecAkkerbouwGewas& c = r->Akkerbouw.Gewassen[n];
        c.Opp_AkkH = c.Opp_Akker = c.Opp_Totaal = 5;
        c.HpHoev[4] = 20, c.BpHoev[4] = 12.5f;
    }
    v->InvoerNaarScherm(*r);
    EXPECT_EQ(TekstNaarGetal(v->GetSpeAkkerOBP(200 + met)->tekst), 12.5f);
    if (TControl* c = v->GetSpeAkkerOBP(200 + zonder)) {
        EXPECT_EQ(TekstNaarGetal(c->tekst), 0);
    }
    const auto terug = v->SchermNaarInvoer();
    EXPECT_EQ(terug->Akkerbouw.Gewassen[met].BpHoev[4], 12.5f);
    EXPECT_EQ(terug->Akkerbouw.Gewassen[zonder].BpHoev[4], 0);
    EXPECT_EQ(terug->Akkerbouw.Gewassen[zonder].HpHoev[4], 20);
}

TEST(SchermLaden, WaardeBuitenDeGrenzenWordtGehoudenMetMelding) {
    // A number outside its spin edit's range is loaded as the plan has it, marked, and told in the
    // words every door refuses it with: the window's words for the field, its element, the value
    // and the range. The young-stock ages are shown, and so loaded, on a young-stock farm only;
    // the milk on a dairy farm only.
    struct TGeval {
        bool jongvee;
        const char* control;
        double getoond;
        std::string melding;
    };
    const TGeval gevallen[] = {
        {true, "SpeLftJvAfv", 0,
         "Melkvee / Jongvee / Leeftijd afvoer (mnd) (BEDRIJF/Veestapel/lftjvafv): waarde " + FormatFloat("0.0", 0) +
             " buiten " + FormatFloat("0.0", 4) + " - " + FormatFloat("0.0", 28)},
        {false, "SpeVet1", 9.12,
         "Melkproductie / Vetgehalte (%) / Leverantie fabriek (BEDRIJF/Melk/LeveringFabr/pcvet): waarde " +
             FormatFloat("0.00", 9.123f) + " buiten " + FormatFloat("0.00", 2) + " - " + FormatFloat("0.00", 8)},
        {false, "SpeJaartal", 2031, "Jaartal (ALGEMEEN/jaartal): waarde 2031 buiten 2015 - 2026"},
    };
    for (const TGeval& g : gevallen) {
        test::TOnthoudMeldingen meldingen;
        auto v = Venster("vum_intern");
        auto r = KleinPlan();
        if (g.jongvee) r->TypeBedrijfNr = 2, r->nKoe = 0, r->Melk_LevFabriek.KgMelk = 0, r->nPink = 40, r->nKalf = 40;
        r->LftJvAfv = 0, r->Melk_LevFabriek.PcVet = 9.123f, r->Jaartal = 2031;
        v->InvoerNaarScherm(*r);
        EXPECT_NEAR(TekstNaarGetal(v->C(g.control).tekst), g.getoond, 1e-6) << g.control;
        const auto& m = meldingen.meldingen;
        EXPECT_NE(std::find(m.begin(), m.end(), g.melding), m.end()) << g.melding << "\n" << ::testing::PrintToString(m);
    }
}

TEST(SchermLezen, VoersoortLeegOfOnbekendGeeftGeenVoer) {
    test::TOnthoudMeldingen meldingen;
    auto v = Venster("vum_intern");
    v->FModusInvoer = invoer_gebruiker;
    TControl& g = v->C("GrdBeginKv");
    v->Model().ZetCel(g, 4, 1, "");
    v->Model().ZetCel(g, 3, 2, "Brok"), v->Model().ZetCel(g, 4, 2, "Geen voer van deze lijst"), v->Model().ZetCel(g, 6, 2, "100");
    const auto r = v->SchermNaarInvoer();
    for (int par : {1, 2}) {
        EXPECT_EQ(r->VrdBeginKv[par].SoortNr, 0) << par;
        EXPECT_EQ(r->VrdBeginKv[par].Voercod, "") << par;
    }
    // The unknown kind is told once when the grid is checked with messages.
    meldingen.meldingen.clear();
    v->ControleerInvoerGrid(2, g, true);
    EXPECT_EQ(std::count(meldingen.meldingen.begin(), meldingen.meldingen.end(), "Onbekende voersoort Geen voer van deze lijst voor Brok"), 1);
    EXPECT_FALSE(v->FSheetOk[2]);
}

TEST(SchermLezen, OnbekendeKunstmestHoudtZijnCode) {
    test::TOnthoudMeldingen meldingen;
    auto v = Venster("vum_intern");
    auto r = KleinPlan();
    r->OptieNr = 2;
    r->Kunstmesten[1].Omschr = "Eigen mengsel", r->Kunstmesten[1].KmCode = "KM_EIGEN", r->Kunstmesten[1].Aanvoer = "500";
    v->InvoerNaarScherm(*r);
    EXPECT_EQ(v->SchermNaarInvoer()->Kunstmesten[1].KmCode, "KM_EIGEN");
    meldingen.meldingen.clear();
    v->FModusInvoer = invoer_gebruiker;
    v->ControleerInvoerGrid(10, v->C("GrdKunstmest"), true);
    EXPECT_EQ(std::count(meldingen.meldingen.begin(), meldingen.meldingen.end(), "KunstmestNaamToCode: Onbekende kunstmestcode: KM_EIGEN"), 1);
}

TEST(SchermLezen, StallenHoogstensAchtEnStalZonderKeuze) {
    test::TOnthoudMeldingen meldingen;
    auto v = Venster("vum_intern");
    TControl& g = v->C("GrdStallen");
    v->Model().ZetRooster(g, 12, g.kolommen);
    for (int rij = 9; rij < 12; ++rij) v->Model().ZetCel(g, 1, rij, v->StalNaam("HA1_100"));
    const auto r = v->SchermNaarInvoer();  // a taller grid's further rows are left out, no error
    EXPECT_EQ(r->Stallen[1].StalCod, "HA1_100");
    // An intensive category without a housing choice gives no housing code.
    auto plan = KleinPlan();
    plan->OptieNr = 2;  // the full cycle, which has the intensive page
    plan->jnIntensief = true;
    plan->Intensief.Categorie[1] = {100, 50, "GEEN_STAL"};
    v->InvoerNaarScherm(*plan);
    EXPECT_EQ(v->GetCbxIntensiefHuis(1)->index, -1);
    EXPECT_EQ(v->SchermNaarInvoer()->Intensief.Categorie[1].StalCod, "");
    // The page's check asks for a housing choice: without one the page is incomplete.
    meldingen.meldingen.clear();
    v->ControleerSheet(52, true);
    EXPECT_FALSE(v->FSheetIntOk);
    EXPECT_NE(std::find(meldingen.meldingen.begin(), meldingen.meldingen.end(), "Stalsysteem is niet ingevuld of heeft geen geldige waarde"),
              meldingen.meldingen.end());
}

TEST(SchermLezen, NavigatorDatumIsDagVanHetPlanjaar) {
    test::TOnthoudMeldingen meldingen;
    auto v = Venster("prog_qf/qf_navigator");
    auto r = KleinPlan();
    r->Jaartal = 2024, r->Dagnummer = 100;
    r->Bestand_Versie = 202505;  // a file that holds the targets
    // Every figure of a monitoring with decimals of its own, as a document holds them.
    r->Navigator_Hfd[1] = {60, 12850.5f, 5120.25f, 48.47f, 21.35f, 1386.4f, 812.75f, 1104.5f, 655.25f, 5240.5f, 5185.75f};  // 29 February of a leap year
    r->Navigator_Hfd[3].Dagnummer = 366;
    r->Navigator_Sub[2] = {61, 162.5f, 4.25f, 27.35f, 33.15f, 4.5f, -3.25f, 5.75f, 1240.5f, 18.5f, 1.04f, 26.5f, 9450.5f, 95.5f, 30.5f, 32.5f};
    r->NavigatorDoel = {0, 12500, 5400, 45.5f, 22.5f, 1450, 820, 1100, 650};
    v->InvoerNaarScherm(*r);
    EXPECT_EQ(Cel(*v, "GrdNavigator_Hfd", 0, 1), "29-02-2024");  // the program's short date
    EXPECT_EQ(Cel(*v, "GrdNavigator_Sub", 0, 2), "01-03-2024");
    EXPECT_EQ(Cel(*v, "GrdNavigator_Hfd", 0, 2), "");  // a monitoring without a day leaves its row empty
    auto terug = v->SchermNaarInvoer();
    EXPECT_EQ(terug->Navigator_Hfd[1], r->Navigator_Hfd[1]);
    EXPECT_EQ(terug->Navigator_Hfd[3].Dagnummer, 366);
    EXPECT_EQ(terug->Navigator_Sub[2], r->Navigator_Sub[2]);
    // The targets as typed, the ammonia ones with their decimal; the phosphate ones the window derives.
    RecNavigator_Hfd doel = terug->NavigatorDoel;
    doel.Fosfaat_Recht = doel.Fosfaat_Prod = 0;
    EXPECT_EQ(doel, r->NavigatorDoel);
    for (const std::string& m : meldingen.meldingen) EXPECT_EQ(m.find("SpeDoelNavig"), std::string::npos) << m;
    // A cell that is no day of the plan's year empties its row and keeps the sheet from being complete.
    v->Model().ZetCel(v->C("GrdNavigator_Hfd"), 0, 1, "30-02");
    terug = v->SchermNaarInvoer();
    EXPECT_EQ(terug->Navigator_Hfd[1], RecNavigator_Hfd{});
    EXPECT_FALSE(v->FSheetOk[13]);
    v->ControleerSheet(13, false);
    EXPECT_FALSE(v->FSheetOk[13]);
}

}  // namespace
}  // namespace tolvane

namespace tolvane {
namespace {

// What `tolvane-tool reken` prints for a plan: its whole calculation output, screened.
TVeldLijst Berekend(const TSchermInvoer& scherm) {
    auto invoer = std::make_unique<TRekenInvoer>();
    auto uitvoer = std::make_unique<TRekenUitvoer>();
    VulRekenObject(scherm, *invoer, Normen());
    const std::string bevindingen = BevindingenInvoer(scherm, *invoer, Normen());
    EXPECT_EQ(bevindingen, "");
    TReken reken;
    TMeldingen meldingen;
    reken.BerekenUitvoer(*invoer, *uitvoer, Normen(), &meldingen);
    // Every door screens a plan that asks for it.
    ScreenZoalsDeDeuren(scherm, *invoer, *uitvoer, Normen());
    return VeldenVan(*uitvoer);
}

TEST(SchermRekenen, BerekeningUitHetVensterIsDieVanHetGereedschap) {
    for (const auto& pad : Voorbeelden()) {
        TPlanLijst plannen = Voorbeeld(pad);
        ASSERT_FALSE(plannen.empty());
        TSchermInvoer& plan = plannen[0]->Invoer;
        // The tool gives a plan of a document the file name the desktop gives it.
        plan.Bestand_Naam = pad.parent_path().string() + "/" + plannen[0]->PlanNaam + ".tvn";
        // Calculated as the internal edition, which shows every control these plans use (the
        // external one has no methane oxidation); the tool calculates a plan as an edition so.
        plan.Release = vum_intern;
        const TVeldLijst verwacht = Berekend(plan);

        test::TOnthoudMeldingen meldingen;
        auto v = Venster("vum_intern");
        TRekenDiensten diensten(*v, Normen());
        v->Reken = &diensten;
        v->InvoerNaarScherm(plan);
        // The sheets' own rules that derive contents and region values are not all there, so the
        // window does not pass its checks yet; the calculation is asked of the services directly.
        // As a calculation starts: the fertilisation figures per land use first.
        Regels(*v).VulBemestingen(bem_om);
        Regels(*v).VulBemestingen(bem_km);
        diensten.SchermNaarInvoer();
        const bool berekend = diensten.Bereken();
        ASSERT_TRUE(berekend) << pad.filename() << (meldingen.meldingen.empty() ? "" : " " + meldingen.meldingen.back());
        const TVeldLijst uitVenster = VeldenVan(diensten.Uitvoer());
        ASSERT_EQ(uitVenster.size(), verwacht.size());
        int verschillen = 0;
        for (std::size_t i = 0; i < verwacht.size() && verschillen < 20; ++i)
            // The moment of calculation is the clock's.
            if (!(uitVenster[i] == verwacht[i]) && verwacht[i].Naam != "RekenDatumTijd")
                ++verschillen, ADD_FAILURE() << pad.filename() << " " << verwacht[i].Naam << ": " << verwacht[i].Waarde << " -> " << uitVenster[i].Waarde;
    }
}

}  // namespace
}  // namespace tolvane

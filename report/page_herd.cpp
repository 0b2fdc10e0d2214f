// The herd input page: breed, the dairy herd with its flows and ages, the milk destinations with
// their composition, the housing systems with their animals and manure kinds, the flat-rate
// excretion norms, the other grazers and the intensive livestock.

#include "input/calc_input.h"
#include "model/calc_output.h"
#include "model/code_tables.h"
#include "model/numbers.h"
#include "norms/norm_store.h"
#include "report/report.h"
#include "report/result_pages.h"

namespace tolvane {

namespace {

const std::string kLeegVee[] = {""};

std::string F0(extended v) { return FormatFloat("0", v); }
std::string F1(extended v) { return FormatFloat("0.0", v); }

// A label with up to five right-aligned figures: the herd, its housing and the other livestock.
constexpr TRijKolom kDierKolommen[] = {{0}, {15, 2}, {19, 2}, {23, 2}, {27, 2}, {31, 2}};
constexpr TRijIndeling Dieren(std::size_t cijfers) { return {std::span(kDierKolommen).first(cijfers + 1)}; }

}  // namespace

void TRapportPagina::TekenVeestapel() {
    const TRekenInvoer& in = Invoer;
    const TSchermInvoer& s = Scherm;
    const bool melkvee = in.TypeZUZ == "MK";
    // The header and the title band.
    PrintKop();
    ZetFont(10);
    Canvas.Brush.Stijl = TStijl::Leeg;
    regel = 5;
    PrintBalkTekst(titelkleur, kLeegVee, static_cast<single>(regel));
    ZetStijl(10, true);
    PrintTekst(0, "VEE - INVOER Veestapel", 0, regel);
    ZetStijl(10, false);
    // A breed number outside the table has no name.
    regel += 2;
    PrintTekst(0, melkvee ? "Ras melkvee" : "Ras jongvee", 0, regel);
    PrintTekst(2, rapport::CodeTekst(RasNamen, s.VeerasNr), 15, regel);
    // A band of `rijen` rows at the current row with its heads, bold; each further list of heads
    // one row lower.
    auto kop = [&](int rijen, std::string_view titel,
                   std::initializer_list<std::initializer_list<std::pair<std::string_view, double>>> koppen) {
        PrintBalk(rijen, subkleur, static_cast<single>(regel));
        ZetStijl(10, true);
        PrintTekst(0, titel, 0, regel);
        bool eerste = true;
        for (const auto& rij : koppen) {
            if (!eerste) ++regel;
            eerste = false;
            for (const auto& [tekst, kolom] : rij) PrintTekst(2, tekst, kolom, regel);
        }
        ZetStijl(10, false);
        ++regel;
    };
    // The dairy herd: numbers, flows and ages.
    regel += 2;
    kop(2, "Melkvee",
        {{{"Aanwezig", 15}, {"Aanvoer", 19}, {"Afvoer", 23}, {"Leeftijd", 27}, {"Leeftijd", 31}},
         {{"totaal", 15}, {"totaal", 19}, {"lev+dood", 23}, {"aanvoer", 27}, {"afvoer", 31}}});
    PrintRij(Dieren(5), {"", "(gem)", "(stuks)", "(stuks)", "(mnd)", "(mnd)"});
    PrintRij(Dieren(5), {"Melk- en kalfkoeien (cat. 100)", F1(in.nKoe), F0(in.nKoeAan),
                         F0(in.nKoeAfvLev) + " + " + F0(in.nKoeAfvDood), F0(in.LftKoeAan), F0(in.LftKoeAfv)});
    PrintRij(Dieren(5), {"Jongvee: pinken (cat. 102)", F1(in.nPink), F0(in.nPinkAan),
                         F0(in.nPinkAfvLev) + " + " + F0(in.nPinkAfvDood), F0(in.LftPinkAan), F0(in.LftPinkAfv)});
    PrintRij(Dieren(5), {"Jongvee: kalveren (cat. 101)", F1(in.nKalf), F0(in.nKalfAan),
                         F0(in.nKalfAfvLev) + " + " + F0(in.nKalfAfvDood), F0(in.LftKalfAan), F0(in.LftKalfAfv)});
    PrintRij(Dieren(5), {"Nuchtere kalveren, 0-35 dgn", "", F0(in.nNukaAan),
                         F0(in.nNukaAfvLev) + " + " + F0(in.nNukaAfvDood), "", ""});
    // The milk by destination; milk processed or fed only when there is any.
    if (melkvee) {
        ++regel;
        kop(1, "Melk", {{{"Fabriek", 15}, {"Zelf zuivel", 19}, {"Gevoerd", 23}, {"Overig", 27}, {"Per koe", 31}}});
        const RecMelk &fab = s.Melk_LevFabriek, &zelf = s.Melk_ZelfZuivel, &voer = s.Melk_Voeren,
                      &ov = s.Melk_Overig;
        const single zz = zelf.KgMelk > 0 ? 1 : 0, gv = voer.KgMelk > 0 ? 1 : 0;
        PrintRegelWaarden("Geproduceerde melk (kg)", "0", fab.KgMelk, zelf.KgMelk * zz, voer.KgMelk * gv, ov.KgMelk,
                          in.KgMelkPerKoe());
        PrintRegelWaarden("Vetgehalte melk (%)", "0.00", fab.PcVet, zelf.PcVet * zz, in.PcVet() * gv, in.PcVet(),
                          in.PcVet());
        PrintRegelWaarden("Eiwitgehalte melk (%)", "0.00", fab.PcEiwit, zelf.PcEiwit * zz, in.PcEiwit() * gv,
                          in.PcEiwit(), in.PcEiwit());
        PrintRegelWaarden("Fosforgehalte melk (mg/100 g)", "0", fab.GhFosfor, zelf.GhFosfor * zz, in.GhFosfor() * gv,
                          in.GhFosfor(), in.GhFosfor());
        PrintRegelWaarden("Ureumgehalte melk (mg/100 g)", "0", fab.GhUreum, zelf.GhUreum * zz, in.GhUreum() * gv,
                          in.GhUreum(), in.GhUreum());
    }
    // Housing and manure.
    auto stalLabel = [&](int k) { return "Stalsysteem " + IntNaarTekst(k) + ": " + in.Stallen[k].StalNaam + " (# dieren)"; };
    ++regel;
    if (melkvee) {
        kop(1, "Mest", {{{"Koeien", 15}, {"Pinken", 19}, {"Kalveren", 23}, {"Primair scheiden", 31}}});
        for (int k = 1; k <= 8; ++k) {
            const RecStal& st = in.Stallen[k];
            if (!(extended{st.nKoe} + st.nPink + st.nKalf > 0)) continue;
            // The separation's text under its heading at 31: four columns wide or more, at 27 it
            // would stand over the calves.
            if (in.jnPrimScheidStal(k))
                PrintRij(Dieren(5), {stalLabel(k), F1(st.nKoe), F1(st.nPink), F1(st.nKalf), "",
                                     st.PrimApart ? "dunne fractie apart" : "dunne fractie in drijfmest"});
            else
                PrintRij(Dieren(3), {stalLabel(k), F1(st.nKoe), F1(st.nPink), F1(st.nKalf)});
        }
        ++regel;
        PrintRij(Dieren(3), {"Aandeel dieren met drijfmest (%)", F0(in.PcDrijfMk), F0(in.PcDrijfPi), F0(in.PcDrijfKa)});
        PrintRij(Dieren(3), {"Aandeel dieren met vaste mest (%)", F0(100 - extended{in.PcDrijfMk}),
                             F0(100 - extended{in.PcDrijfPi}), F0(100 - extended{in.PcDrijfKa})});
        ++regel;
        PrintRij(Dieren(3), {"Forfaitaire norm excretie stikstof (kg/dier)", F1(in.ExcretieForfaitMlk(1, min_N)),
                             F1(in.ExcretieForfaitMlk(2, min_N)), F1(in.ExcretieForfaitMlk(3, min_N))});
        PrintRij(Dieren(3), {"Forfaitaire norm excretie fosfaat  (kg/dier)", F1(in.ExcretieForfaitMlk(1, min_P2O5)),
                             F1(in.ExcretieForfaitMlk(2, min_P2O5)), F1(in.ExcretieForfaitMlk(3, min_P2O5))});
    } else {
        // A young-stock farm keeps its animals in housing system 1.
        kop(1, "Mest", {{{"Pinken", 15}, {"Kalveren", 19}}});
        PrintRij(Dieren(3), {stalLabel(1), F1(in.Stallen[1].nPink), F1(in.Stallen[1].nKalf), ""});
        ++regel;
        PrintRij(Dieren(3), {"Aandeel dieren met drijfmest (%)", F0(in.PcDrijfPi), F0(in.PcDrijfKa), ""});
        PrintRij(Dieren(3), {"Aandeel dieren met vaste mest (%)", F0(100 - extended{in.PcDrijfPi}),
                             F0(100 - extended{in.PcDrijfKa}), ""});
        ++regel;
        PrintRij(Dieren(3), {"Forfaitaire norm excretie stikstof (kg/dier)", F1(in.ExcretieForfaitMlk(2, min_N)),
                             F1(in.ExcretieForfaitMlk(3, min_N)), ""});
        PrintRij(Dieren(3), {"Forfaitaire norm excretie fosfaat  (kg/dier)", F1(in.ExcretieForfaitMlk(2, min_P2O5)),
                             F1(in.ExcretieForfaitMlk(3, min_P2O5)), ""});
    }
    // Other grazers with any animals; the category's name up to its "(cat".
    ++regel;
    kop(2, "Overige graasdieren",
        {{{"Aanwezig", 15}, {"Aanvoer", 19}, {"Aanvoer", 23}, {"Afvoer", 27}, {"Drijfmest", 31}},
         {{"gemiddeld", 15}, {"melkvee", 19}, {"bedrijf", 23}, {"bedrijf", 27}, {"systeem", 31}}});
    PrintRij(Dieren(5), {"", "(gem)", "(stuks)", "(stuks)", "(stuks)", "(%)"});
    for (int k = 1; k <= 17; ++k) {
        const RecOvGraas& o = s.OvGraas[k];
        if (!(o.nDieren > 0 || o.nIntern > 0 || o.nAankoop > 0 || o.nVerkoop > 0)) continue;
        std::string naam;
        if (G.Normen) {
            const std::string& omschr = G.Normen->Normen_OvGraas()[k].CatOmschr;
            if (const auto pos = omschr.find("(cat"); pos != std::string::npos) naam = omschr.substr(0, pos);
        }
        PrintRij(Dieren(5), {naam, F1(o.nDieren), F0(o.nIntern), F0(o.nAankoop), F0(o.nVerkoop), F0(o.PcDrijf) + "%"});
    }
    // Intensive livestock with its housing; an unknown housing code is told by the
    // norm store and the category's standard housing is shown.
    ++regel;
    kop(1, "Staldieren intensief", {{{"Aanwezig", 15}, {"Drijfmest", 19}, {"Stalsysteem", 23}}});
    PrintRij(Dieren(3), {"", "(gem)", "(%)", "(type)"});
    for (int k = 1; k <= 7; ++k) {
        const RecIntensief& c = s.Intensief.Categorie[k];
        if (!(c.nDieren > 0) || c.StalCod.empty()) continue;
        std::string omschr, stal;
        if (G.Normen) {
            const RecNormenIntensief& n = G.Normen->Normen_Intensief()[k];
            omschr = n.CatOmschr;
            const std::int32_t nr = G.Normen->StalNrIntensief(k, c.StalCod);
            if (decltype(n.Stallen)::InBereik(nr)) stal = n.Stallen[nr].Stal_OwCode;
        }
        PrintRij(Dieren(3), {omschr, F0(c.nDieren), F0(c.PcDrijf) + "%", stal});
    }
    PrintVoet(Pagina);
}

}  // namespace tolvane

// The closing steps of the manure flows: the report of streams with less than nothing left and
// the stop beyond the tolerance, the spreading of every stream over the four land uses with the
// manure-check rows of application, and the manure-flow totals of the full-cycle results.

#include <string>

#include "calc/driver/driver.h"
#include "calc/manure/mst_internal.h"
#include "calc/manure/mst_streams.h"
#include "calc/excretion/zuz.h"
#include "input/calc_input.h"
#include "model/calc_output.h"
#include "model/error.h"
#include "model/messages.h"
#include "model/phosphate.h"
#include "model/process_state.h"

namespace tolvane {

namespace {

using E = extended;

// Per stored stream: Dutch heading, Dutch advice line, Norwegian text.
struct TTekortTekst {
    const char* Kop;
    const char* Advies;
    const char* Noors;
};

// Read by the position of the stream in MestStromen(), so the rows must keep that order. An empty
// advice line means that only the general advice is shown.
constexpr TTekortTekst kTekort[11] = {
    {"DRIJFMEST GRAASDIEREN:", "- verhoog het aandeel drijfmest van koeien, pinken of kalveren",
     "Det er brukt mer husdyrgjødsel enn det som i følge bereningen er på lager (produsert+tilført-bortført-endringer i "
     "balans."},
    {"VASTE MEST GRAASDIEREN:", "- verlaag  het aandeel drijfmest van koeien, pinken of kalveren",
     "Det er brukt mer husdyrgjødsel enn det som i følge beregninger er på lager (produsert+tilført-bortført-endringer "
     "i balans)."},
    {"DRIJFMEST STALDIEREN:", "- kies meer drijfmest als soort mest bij intensieve veeteelt",
     "Det er brukt mer husdyrgjødsel enn det som i følge beregninger er på lager (produsert+tilført-bortført-endringer "
     "i balans)."},
    {"VASTE MEST STALDIEREN:", "- kies meer vaste mest als soort mest bij intensieve veeteelt",
     "Det er brukt mer husdyrgjødsel enn det som i følge beregninger er på lager (produsert+tilført-bortført-endringer "
     "i balans)."},
    {"COMPOST,CHAMPOST:", "",
     "Det er brukt mer kompost enn det som i følge beregninger er på lager (tilført-bortført-endringer i balans)."},
    {"GESCHEIDEN DUNNE FRACTIE:", "",
     "Det er brukt mer tynne delen enn det som i følge bereningen er på lager (produsert+tilført-bortført-endringer i "
     "balans."},
    {"GESCHEIDEN DIKKE FRACTIE:", "",
     "Det er brukt mer tykke delen enn det som i følge bereningen er på lager (produsert+tilført-bortført-endringer i "
     "balans."},
    {"SPUIWATER, STRIPWATER:", "",
     "Det er brukt mer kunstgjødselerstatning enn det som i følge bereningen er på lager "
     "(produsert+tilført-bortført-endringer i balans."},
    {"MINERALENCONCENTRAAT:", "",
     "Det er brukt mer kunstgjødselerstatning enn det som i følge bereningen er på lager "
     "(produsert+tilført-bortført-endringer i balans."},
    {"DIGESTAAT:", "",
     "Det er brukt mer restprodukt biogassannlage enn det som i følge bereningen er på lager "
     "(produsert+tilført-bortført-endringer i balans."},
    {"OVERIG:", "",
     "Det er brukt mer andre organisk gjødsel enn det som i følge bereningen er på lager "
     "(produsert+tilført-bortført-endringer i balans."},
};

// General advice for the Dutch text, placed between a stream's heading and its own advice line.
constexpr const char* kTekortTekst =
    "Beschikbare mest voor toediening is negatief of nul (productie+aankoop-verkoop-voorraadmutatie).\n\nADVIES:\n"
    "Controleer de onderstaande invoergegevens en pas 1 of meerdere gegevens aan.\n"
    "- verhoog de beginvoorraad van deze mestsoort\n- verlaag de eindvoorraad van deze mestsoort\n"
    "- verhoog de aanvoer van deze mestsoort\n- verlaag de afvoer van deze mestsoort";

}  // namespace

// Works in two passes with different limits: the first collects a message for the streams that
// fall short, the second stops the calculation only beyond the tolerance. A stream 3 kg N short is
// therefore reported, yet the run goes on.
void TReken_MST::MeldMestTekort() {
    const TRekenInvoer& in = Invoer();
    // A manure check, or a feed method other than "ZUZ", skips both the report and the stop.
    if (in.isMestCheck || Reken().ZUZ().TypeVoerverbruik() != "ZUZ") return;
    const TRekenUitvoer& uit = Uitvoer();
    const bool noors = in.LandCode == "NW", nederlands = in.LandCode == "NL" || in.LandCode == "EU";
    std::string kop;
    if (noors)
        kop = "BEDRIFT " + IntNaarTekst(in.Jaartal) + "\n\n";
    else if (nederlands && Verwerkingsmodus() != modus_bibliotheek)
        kop = "BEDRIJF " + IntNaarTekst(in.Jaartal) + "\n\n";
    // Every stream that falls short is named, in the order of the streams.
    std::string tekst;
    for (std::size_t i = 0; i < MestStromen().size(); ++i) {
        const ari02& b = uit.*MestStromen()[i].Beschikbaar;
        // Index 0 is tonnes, 1 is N and 2 is P2O5. Besides plain shortages this catches minerals
        // left without any tonnes to carry them: 0 tonnes with 3 kg N is reported, 0 tonnes with 1
        // kg N is not.
        if (!(b[0] < 0 || b[1] < 0 || b[2] < 0 || (b[0] == 0 && (b[1] > 1 || b[2] > 1)))) continue;
        const TTekortTekst& t = kTekort[i];
        const std::string deel = noors        ? std::string(t.Noors)
                                 : nederlands ? std::string(t.Kop) + "\n\n" + kTekortTekst + "\n" + t.Advies
                                              : std::string();
        // For a country with neither Norwegian nor Dutch text nothing is reported, but the
        // tolerance check below still applies.
        if (deel.empty()) continue;
        tekst += (tekst.empty() ? "" : "\n\n") + deel;
    }
    if (!tekst.empty()) MeldingMetLijst(&Ctx().Meldingen, kop + tekst, mtError, mbOK, 0);

    // Small shortages of N and P2O5 pass; less than no tonnes never does.
    for (const TMestStroom& s : MestStromen()) {
        const ari02& b = uit.*s.Beschikbaar;
        // Up to 5 kg N or P2O5 short is accepted, and so is up to 5 kg of either left over at
        // exactly 0 tonnes. So 0 tonnes with 4 kg N passes, while 0 tonnes with 8 kg N raises.
        const bool binnen = b[0] >= 0 && b[1] >= -5 && b[2] >= -5 && (b[0] != 0 || (b[1] <= 5 && b[2] <= 5));
        if (!binnen) throw EFout("Onvoldoende mest aanwezig: pas eerst de invoer aan.");
    }
}

// Makes the rates per hectare use up exactly the tonnes available for application. One land use
// takes the remainder: grassland if there is any, else nature, else maize, else arable land; the
// rates of the others are kept as entered. The results go back into the input, and the rows of the
// manure check are worked out from them.
void TReken_MST::VerdeelMestOverGrondgebruik() {
    TRekenInvoer& in = Invoer();
    TCheckMest& check = Uitvoer().CheckMest;
    const E gras = in.OppGraspr(), natuur = in.OppNatuur(), mais = in.OppMais(), akker = in.OppAkker();
    for (const TMestStroom& s : MestStromen()) {
        // These are references into the input, so each assignment below changes the farm's own
        // rates.
        float &m = in.*s.MaisHa, &a = in.*s.AkkerHa, &n = in.*s.NatuurHa, &g = in.*s.GrasprHa;
        // Rates on land the farm does not have go; arable rates stay.
        if (gras == 0) g = 0;
        if (natuur == 0) n = 0;
        if (mais == 0) m = 0;
        const E ton = (v_.*s.Toed).Ton;
        // With 1000 tonnes, 10 ha of maize at 30 tonnes, 50 ha of grassland and nothing else,
        // grassland gets (1000 - 300) / 50 = 14 tonnes per hectare.
        if (gras > 0)
            g = static_cast<single>((ton - mais * m - akker * a - natuur * n) / gras);
        else if (natuur > 0)
            n = static_cast<single>((ton - mais * m - akker * a) / natuur);
        else if (mais > 0)
            m = static_cast<single>((ton - akker * a) / mais);
        else if (akker > 0)
            a = static_cast<single>(ton / akker);
        v_.*s.ToedTon = static_cast<single>(ton);

        // What goes on each land use, N and P2O5 at the stream's contents as available.
        RecCheckMest& rij = check.Mest[s.Soort];
        const arr02& b = rij.Beschikbaar;
        const auto land = [&](arr02& doel, E tonnen) {
            doel[0] = static_cast<single>(tonnen);
            // No tonnes means no minerals to share out; N and P2O5 of the row are then left as
            // they stood.
            if (doel[0] == 0) return;
            // Both tonnages and the minerals are rounded before the division, so that the row
            // follows from rounded figures. With 400 tonnes holding 1600 kg N, 100 tonnes on maize
            // carry 100 * 1600 / 400 = 400 kg N.
            const E t = Afronden2(doel[0]), bt = Afronden2(b[0]);
            doel[1] = static_cast<single>(VeiligDelen(t * Afronden2(b[1]), bt));
            doel[2] = static_cast<single>(VeiligDelen(t * Afronden2(b[2]), bt));
        };
        land(rij.ToedMais, E{m} * mais);
        land(rij.ToedAkker, E{a} * akker);
        land(rij.ToedNatuur, E{n} * natuur);
        land(rij.ToedGrasPr, E{g} * gras);
    }
    // Taken after the loop, because the loop has just rewritten the rates in `in`.
    v_.Toediening = MestInvoerStand(in);
    v_.ToedieningVerdeeld = true;
    // Grazing manure lies where it is grazed: nature and grassland by their grazing N.
    RecCheckMest& wm = check.Mest[om_wmgraas];
    // Grazing N per hectare times the area gives the weight of each land use. The same N weights
    // also divide the tonnes and P2O5: with 200 kg on nature and 1800 kg on grassland, nature gets
    // a tenth of all three.
    const E nn = E{GetBemestNatuurHa("N", bem_wm)} * natuur, ng = E{GetBemestGrasprHa("N", bem_wm)} * gras;
    for (int k = 0; k <= 2; ++k) {
        wm.ToedNatuur[k] = static_cast<single>(VeiligDelen(nn, nn + ng) * wm.Productie[k]);
        wm.ToedGrasPr[k] = static_cast<single>(VeiligDelen(ng, nn + ng) * wm.Productie[k]);
    }
}

// Adds up the streams per flow, then takes excretion, additions and grazing manure from the
// production figures. The quantities for application must already stand in `v_`.
void TReken_MST::VulMeststromenTotalen(const TMestEigen& eigen) {
    const TRekenInvoer& in = Invoer();
    TMeststromen& m = Uitvoer().Meststromen;
    TReken& reken = Reken();
    // Scrubber and strip water and mineral concentrate count with mineral fertiliser.
    constexpr TomSoort kSoorten[] = {om_dmgraas, om_vmgraas, om_dmstal, om_vmstal, om_compost,
                                     om_fracdun, om_fracdik, om_digest, om_overig};
    // Summed in extended precision and narrowed to single only once, in `zet`, so that rounding
    // does not build up over the streams.
    E begin[3] = {}, eind[3] = {}, aan[3] = {}, afv[3] = {}, toed[3] = {};
    const auto tel = [](E (&som)[3], E ton, E n, E p2o5) { som[0] += ton, som[1] += n, som[2] += p2o5; };
    for (TomSoort om : kSoorten) {
        const TMestStroom& s = MestStroom(om);
        // Pairs each sum with its input record, so that opening stock, closing stock, supply and
        // removal share one addition; the application record has another type and is added
        // separately.
        for (auto [som, r] : {std::pair{&begin, &(in.*s.VrdBegin)}, std::pair{&eind, &(in.*s.VrdEind)},
                              std::pair{&aan, &(in.*s.Aan)}, std::pair{&afv, &(in.*s.Afv)}})
            tel(*som, r->Ton, r->kgN, r->kgP2O5);
        const RecMestToed& t = v_.*s.Toed;
        tel(toed, t.Ton, t.kgN, t.kgP2O5);
    }
    const auto zet = [](arr02& a, const E (&som)[3]) {
        for (int k = 0; k <= 2; ++k) a[k] = static_cast<single>(som[k]);
    };
    zet(m.OmBeginVrd, begin);
    zet(m.OmEindVrd, eind);
    zet(m.OmAanvoer, aan);
    zet(m.OmAfvoer, afv);
    zet(m.OmToediening, toed);
    const RecMestA &dm = in.Intensief.DmStal, &vm = in.Intensief.VmStal;
    m.OmExcretie[0] = static_cast<single>(E{eigen.TonGraasdieren} + dm.Ton + vm.Ton);
    // Housing and storage losses are taken off for the grazing livestock only; the N of housed
    // livestock is added as the input holds it. Gross 10000 and 1000, housed 3000 and 500, and
    // losses of 900 give 13600 kg N.
    m.OmExcretie[1] = static_cast<single>(E{reken.BrutoExcretieMlk('N')} + reken.BrutoExcretieOvg('N') + dm.kgN +
                                          vm.kgN - eigen.EmissieStalGraas_N);
    // The grazers' excretion comes as P and needs the factor to P2O5; the housed livestock's
    // records are in P2O5 already, so they stay outside the brackets.
    m.OmExcretie[2] = static_cast<single>((E{reken.BrutoExcretieMlk('P')} + reken.BrutoExcretieOvg('P')) * kP2O5_P +
                                          dm.kgP2O5 + vm.kgP2O5);
    const RecMestToed& t = eigen.Toevoegingen;
    m.OmStroVorest[0] = t.Ton, m.OmStroVorest[1] = t.kgN, m.OmStroVorest[2] = t.kgP2O5;
    // Reported as a separate flow, although the tonnes of grazing livestock in OmExcretie already
    // include grazing; adding the two would count it twice.
    const RecMestToed& w = v_.FProductieWmGraas;
    m.OmWeidemest[0] = w.Ton, m.OmWeidemest[1] = w.kgN, m.OmWeidemest[2] = w.kgP2O5;
}

}  // namespace tolvane

#include "input/convert.h"

#include <memory>

#include "model/code_tables.h"
#include "input/convert_feed.h"
#include "input/convert_land.h"
#include "model/encoding.h"
#include "model/error.h"
#include "model/numbers.h"
#include "model/process_state.h"
#include "norms/norm_store.h"

namespace tolvane {

namespace {

constexpr float kGrasAankoopDrempel = 1000;  // fresh grass bought above this counts as grazing

// The manure flows and stocks of the eleven kinds, screen field and calculation field.
struct MestStroom {
    RecMestA TSchermInvoer::*scherm;
    RecMestA TRekenInvoer::*reken;
};
constexpr MestStroom kMestStromen[] = {
    {&TSchermInvoer::DmGraasAfv, &TRekenInvoer::DmGraasAfv},   {&TSchermInvoer::DmGraasAan, &TRekenInvoer::DmGraasAan},
    {&TSchermInvoer::VmGraasAfv, &TRekenInvoer::VmGraasAfv},   {&TSchermInvoer::VmGraasAan, &TRekenInvoer::VmGraasAan},
    {&TSchermInvoer::DmStalAfv, &TRekenInvoer::DmStalAfv},     {&TSchermInvoer::DmStalAan, &TRekenInvoer::DmStalAan},
    {&TSchermInvoer::VmStalAfv, &TRekenInvoer::VmStalAfv},     {&TSchermInvoer::VmStalAan, &TRekenInvoer::VmStalAan},
    {&TSchermInvoer::CompostAfv, &TRekenInvoer::CompostAfv},   {&TSchermInvoer::CompostAan, &TRekenInvoer::CompostAan},
    {&TSchermInvoer::FracDunAfv, &TRekenInvoer::FracDunAfv},   {&TSchermInvoer::FracDunAan, &TRekenInvoer::FracDunAan},
    {&TSchermInvoer::FracDikAfv, &TRekenInvoer::FracDikAfv},   {&TSchermInvoer::FracDikAan, &TRekenInvoer::FracDikAan},
    {&TSchermInvoer::RenuWatAfv, &TRekenInvoer::RenuWatAfv},   {&TSchermInvoer::RenuWatAan, &TRekenInvoer::RenuWatAan},
    {&TSchermInvoer::MinConcAfv, &TRekenInvoer::MinConcAfv},   {&TSchermInvoer::MinConcAan, &TRekenInvoer::MinConcAan},
    {&TSchermInvoer::DigestAfv, &TRekenInvoer::DigestAfv},     {&TSchermInvoer::DigestAan, &TRekenInvoer::DigestAan},
    {&TSchermInvoer::OverigAfv, &TRekenInvoer::OverigAfv},     {&TSchermInvoer::OverigAan, &TRekenInvoer::OverigAan},
};

struct MestVoorraad {
    RecMestVrd TSchermInvoer::*scherm;
    RecMestA TRekenInvoer::*reken;
};
constexpr MestVoorraad kMestVoorraden[] = {
    {&TSchermInvoer::DmGraasVrd_Begin, &TRekenInvoer::DmGraasVrd_Begin},
    {&TSchermInvoer::DmGraasVrd_Eind, &TRekenInvoer::DmGraasVrd_Eind},
    {&TSchermInvoer::VmGraasVrd_Begin, &TRekenInvoer::VmGraasVrd_Begin},
    {&TSchermInvoer::VmGraasVrd_Eind, &TRekenInvoer::VmGraasVrd_Eind},
    {&TSchermInvoer::DmStalVrd_Begin, &TRekenInvoer::DmStalVrd_Begin},
    {&TSchermInvoer::DmStalVrd_Eind, &TRekenInvoer::DmStalVrd_Eind},
    {&TSchermInvoer::VmStalVrd_Begin, &TRekenInvoer::VmStalVrd_Begin},
    {&TSchermInvoer::VmStalVrd_Eind, &TRekenInvoer::VmStalVrd_Eind},
    {&TSchermInvoer::CompostVrd_Begin, &TRekenInvoer::CompostVrd_Begin},
    {&TSchermInvoer::CompostVrd_Eind, &TRekenInvoer::CompostVrd_Eind},
    {&TSchermInvoer::FracDunVrd_Begin, &TRekenInvoer::FracDunVrd_Begin},
    {&TSchermInvoer::FracDunVrd_Eind, &TRekenInvoer::FracDunVrd_Eind},
    {&TSchermInvoer::FracDikVrd_Begin, &TRekenInvoer::FracDikVrd_Begin},
    {&TSchermInvoer::FracDikVrd_Eind, &TRekenInvoer::FracDikVrd_Eind},
    {&TSchermInvoer::RenuWatVrd_Begin, &TRekenInvoer::RenuWatVrd_Begin},
    {&TSchermInvoer::RenuWatVrd_Eind, &TRekenInvoer::RenuWatVrd_Eind},
    {&TSchermInvoer::MinConcVrd_Begin, &TRekenInvoer::MinConcVrd_Begin},
    {&TSchermInvoer::MinConcVrd_Eind, &TRekenInvoer::MinConcVrd_Eind},
    {&TSchermInvoer::DigestVrd_Begin, &TRekenInvoer::DigestVrd_Begin},
    {&TSchermInvoer::DigestVrd_Eind, &TRekenInvoer::DigestVrd_Eind},
    {&TSchermInvoer::OverigVrd_Begin, &TRekenInvoer::OverigVrd_Begin},
    {&TSchermInvoer::OverigVrd_Eind, &TRekenInvoer::OverigVrd_Eind},
};

// The grazing systems of a dairy farm; young-stock editions take only the last four.
constexpr RecSysteem TSchermInvoer::*kSysteemScherm[] = {
    &TSchermInvoer::WeidMk_B, &TSchermInvoer::WeidMk_O, &TSchermInvoer::ZstvMk_B, &TSchermInvoer::ZstvMk_O,
    &TSchermInvoer::CombiMk_O, &TSchermInvoer::CombiMk_B, &TSchermInvoer::WeidPi_B, &TSchermInvoer::WeidPi_O,
    &TSchermInvoer::WeidKa_B, &TSchermInvoer::WeidKa_O};
constexpr RecSysteem TRekenInvoer::*kSysteemReken[] = {
    &TRekenInvoer::WeidMk_B, &TRekenInvoer::WeidMk_O, &TRekenInvoer::ZstvMk_B, &TRekenInvoer::ZstvMk_O,
    &TRekenInvoer::CombiMk_O, &TRekenInvoer::CombiMk_B, &TRekenInvoer::WeidPi_B, &TRekenInvoer::WeidPi_O,
    &TRekenInvoer::WeidKa_B, &TRekenInvoer::WeidKa_O};

void Kop(const TSchermInvoer& si, TRekenInvoer& ri) {
    ri.Programma = si.Programma;
    ri.Release = si.Release;
    ri.IsJaarPrognose = si.IsJaarPrognose;
    ri.EvaluatieNum = si.EvaluatieNum;
    ri.BioBedrijf = si.BioBedrijf;
    ri.Perc_Fosfaat = si.Perc_Fosfaat;
    ri.Perc_Koolstof = si.Perc_Koolstof;
    ri.Perc_Vruchtw = si.Perc_Vruchtw;
    ri.Jaartal = si.Jaartal;
    ri.jnRekenKringloop = si.IsBestKringloop;
    ri.jnRekenMarvic = si.Release == qf_standaard || si.Release == qf_navigator;
    ri.jnRekenIntern = ri.jnRekenKringloop && si.IsVersieIntern;
    ri.isMestCheck = si.IsMestCheck;
    ri.isHistorie = si.HistorieNr > 0;
    ri.LandCode = "NL";
    ri.NormenCode = "ONBEKEND";
    ControleerIndex("VulRekenObject", "bedrijfstype", si.TypeBedrijfNr, BedrijfsTypeCodes.Laag, BedrijfsTypeCodes.Hoog);
    ri.TypeZUZ = std::string(BedrijfsTypeCodes[si.TypeBedrijfNr]);
    ri.Postcode = HoofdLetters(si.Postcode);
    ri.Dagnummer = (si.Release == qf_navigator && !si.IsJaarPrognose) ? si.Dagnummer : 365;
}

void Veestapel(const TSchermInvoer& si, TRekenInvoer& ri) {
    ri.nKoe = si.nKoe;
    ri.nPink = si.nPink;
    ri.nKalf = si.nKalf;
    ri.nKoeAan = si.nKoeAan;
    ri.nPinkAan = si.nPinkAan;
    ri.nKalfAan = si.nKalfAan;
    ri.nNukaAan = si.nNukaAan;
    ri.nKoeAfvLev = si.nKoeAfvLev;
    ri.nPinkAfvLev = si.nPinkAfvLev;
    ri.nKalfAfvLev = si.nKalfAfvLev;
    ri.nNukaAfvLev = si.nNukaAfvLev;
    ri.nKoeAfvDood = si.nKoeAfvDood;
    ri.nPinkAfvDood = si.nPinkAfvDood;
    ri.nKalfAfvDood = si.nKalfAfvDood;
    ri.nNukaAfvDood = si.nNukaAfvDood;

    ri.LftKoeAan = 30;
    ri.LftPinkAan = 18;
    ri.LftKalfAan = 6;
    ri.LftKoeAfv = 60;
    ri.LftPinkAfv = 18;
    ri.LftKalfAfv = 6;
    if (ri.nKoeAan > 0) ri.LftKoeAan = si.LftKoeAan;
    if (ri.nPinkAan > 0) ri.LftPinkAan = si.LftPinkAan;
    if (ri.nKalfAan > 0) ri.LftKalfAan = si.LftKalfAan;
    if (ri.nKoeAfv() > 0) ri.LftKoeAfv = si.LftKoeAfv;
    if (ri.nPinkAfv() > 0) ri.LftPinkAfv = si.LftPinkAfv;
    if (ri.nKalfAfv() > 0) ri.LftKalfAfv = si.LftKalfAfv;
    if (ri.TypeZUZ == "JV") {
        ri.LftJvAan = si.LftJvAan;
        ri.LftJvAfv = si.LftJvAfv;
    } else {
        ri.LftJvAan = 0;
        ri.LftJvAfv = 24;
    }
    ri.VeerasCode = ConversieRasNr_Code(si.VeerasNr);
}

void Melk(TSchermInvoer& si, TRekenInvoer& ri) {
    if (ri.TypeZUZ != "MK") return;
    ri.Melk_LevFabriek = si.Melk_LevFabriek;
    ri.Melk_ZelfZuivel = si.Melk_ZelfZuivel;
    // Milk fed or used otherwise has the contents of the milk delivered.
    for (RecMelk* m : {&si.Melk_Voeren, &si.Melk_Overig}) {
        m->PcVet = ri.PcVet();
        m->PcEiwit = ri.PcEiwit();
        m->GhFosfor = ri.GhFosfor();
        m->GhUreum = ri.GhUreum();
    }
    ri.Melk_Voeren = si.Melk_Voeren;
    ri.Melk_Overig = si.Melk_Overig;
}

void Stallen(const TSchermInvoer& si, TRekenInvoer& ri, const TNormen& normen) {
    int volgende = ri.Stallen.Laag;
    for (const RecStal& stal : si.Stallen)
        if (stal.nKoe + stal.nPink + stal.nKalf > 0) ri.Stallen[volgende++] = stal;
    for (RecStal& stal : ri.Stallen) {
        if (ri.TypeZUZ == "JV") stal.StalCod = "HA2_100";
        stal.StalNaam = normen.StalCodeToStalNaam(stal.StalCod.empty() ? std::string("HA1_100") : stal.StalCod);
    }
    ri.PcDrijfMk = si.PcDrijfMk;
    ri.PcDrijfPi = si.PcDrijfPi;
    ri.PcDrijfKa = si.PcDrijfKa;
    ri.OppNatuurH = si.OppNatuurH;
    ri.OppNatuurR = si.OppNatuurR;
    ri.OppNatuurN = si.OppNatuurN;
    ri.OppNatuurL = si.OppNatuurL;
    ri.OppNatuurA = si.OppNatuurA;
    ri.OppGrasprH = si.OppGrasprH;
    ri.OppGrasprR = si.OppGrasprR;
    ri.OppGrasprN = si.OppGrasprN;
    ri.OppGrasprL = si.OppGrasprL;
    ri.OppGrasprA = si.OppGrasprA;
    ri.OppMaisH = si.OppMaisH;
    ri.OppMaisR = si.OppMaisR;
    ri.OppMaisN = si.OppMaisN;
    ri.OppMaisL = si.OppMaisL;
    ri.OppMaisA = si.OppMaisA;
    ri.OppAkkerH = si.OppAkkerH;
    ri.OppAkkerR = si.OppAkkerR;
    ri.OppAkkerN = si.OppAkkerN;
    ri.OppAkkerL = si.OppAkkerL;
    ri.OppAkkerA = si.OppAkkerA;
}

void Beweiding(const TSchermInvoer& si, TRekenInvoer& ri) {
    if (!(ri.OppGras() > 0 || si.Aanvoer_Vg.Hoev > kGrasAankoopDrempel)) return;
    const bool alleenJongvee = si.IsVersieZuzJv || (ri.TypeZUZ == "JV" && !ri.jnRekenKringloop);
    const std::size_t eerste = alleenJongvee ? std::size(kSysteemScherm) - 4 : 0;
    for (std::size_t i = eerste; i < std::size(kSysteemScherm); ++i) ri.*kSysteemReken[i] = si.*kSysteemScherm[i];
    if (ri.WeidPi_O.Dgn > 0) ri.WeidPi_O.Uur = 24;
    if (ri.WeidKa_O.Dgn > 0) ri.WeidKa_O.Uur = 24;
    ri.WeidOvg_Vgn = si.WeidOvg_Vgn;
    if (ri.OppNatuur() > 0 && ri.OppGraspr() == 0) {
        for (RecSysteem TRekenInvoer::*s : kSysteemReken) (ri.*s).Vgn = 100;
        ri.WeidOvg_Vgn = 100;
    }
}

void Mestbewerking(const TSchermInvoer& si, TRekenInvoer& ri) {
    ri.jnMestVergisting = si.jnMestVergisting;
    ri.MestVergisting_Bed = si.MestVergisting_Bed;
    ri.MestVergisting_Ext = si.MestVergisting_Ext;
    ri.ScheidenDmGraas = si.ScheidenDmGraas;
    ri.ScheidenDmStal = si.ScheidenDmStal;
    ri.ScheidenDigest = si.ScheidenDigest;
    ri.jnMestStrippen = si.jnMestStrippen;
    if (ri.jnMestStrippen) ri.MestStrippen = si.MestStrippen;
    ri.DigestPcTAN = si.DigestPcTAN;
    ri.OverigPcTAN = si.OverigPcTAN;
    for (const MestStroom& m : kMestStromen)
        if ((si.*m.scherm).Ton > 0) ri.*m.reken = si.*m.scherm;
    for (const MestVoorraad& m : kMestVoorraden) {
        const RecMestVrd& v = si.*m.scherm;
        RecMestA& a = ri.*m.reken;
        a.Ton = v.ton;
        a.kgN = v.ton * v.ghN;
        a.kgP2O5 = v.ton * v.ghP2O5;
    }
    ri.VizuraVrdBegin = si.VizuraVrdBegin;
    ri.VizuraAanvoer = si.VizuraAanvoer;
    ri.VizuraVrdEind = si.VizuraVrdEind;
}

void Melkstallen(const TSchermInvoer& si, TRekenInvoer& ri) {
    ri.Melkstallen = si.Melkstallen;
    if (ri.TypeZUZ == "JV") {
        ri.Melkstallen[1].PcAandeel = 100;
        ri.Melkstallen[1].EnergieBronNr = 1;
    }
    ri.CapMestopslag = si.CapMestopslag;
    ri.MethOxi_Aanwezig = si.MethOxi_Aanwezig;
    if (ri.MethOxi_Aanwezig) {
        ControleerIndex("VulRekenObject", "methaanbehandeling", si.MethOxi_SoortNr, MethOxiCodes.Laag, MethOxiCodes.Hoog);
        ri.MethOxi_SoortCod = std::string(MethOxiCodes[si.MethOxi_SoortNr]);
        ri.MethOxi_Opslag = si.MethOxi_Opslag;
    }
}

void Energie(const TSchermInvoer& si, TRekenInvoer& ri) {
    ri.EneProdEleAanw = si.EneProdEleAanw;
    ri.EneProdEleBedr = si.EneProdEleBedr;
    ri.EneProdEleTerug = si.EneProdEleTerug;
    ri.EneProdEleHerk = si.EneProdEleHerk;
    ri.EneProdGasAanw = si.EneProdGasAanw;
    ri.EneProdGasBedr = si.EneProdGasBedr;
    ri.EneProdGasTerug = si.EneProdGasTerug;
    ri.jnEneAanw_Elek = si.jnEneAanw_Elek;
    ri.jnEneAanw_Gas = si.jnEneAanw_Gas;
    ri.jnEneAanw_Prop = si.jnEneAanw_Prop;
    ri.jnEneAanw_Olie = si.jnEneAanw_Olie;
    ri.jnEneAanw_Dies = si.jnEneAanw_Dies;
    ri.jnEneRegis_Elek = si.jnEneRegis_Elek;
    ri.jnEneRegis_Gas = si.jnEneRegis_Gas;
    ri.jnEneRegis_Prop = si.jnEneRegis_Prop;
    ri.jnEneRegis_Olie = si.jnEneRegis_Olie;
    ri.jnEneRegis_Dies = si.jnEneRegis_Dies;
    ri.EneVerbruikRegis = si.EneVerbruikRegis;
    ri.EneGroen_PcElek = si.EneGroen_PcElek;
    ri.EneGroen_PcGas = si.EneGroen_PcGas;
    ri.EneGroen_PcDies = si.EneGroen_PcDies;
    if (Verwerkingsmodus() != modus_bibliotheek) return;
    // Callers of the libraries deliver no energy flags of their own: a parlour's energy source
    // marks its carrier as present, and the electricity figures are kept within bounds.
    for (const RecMelkstal& m : ri.Melkstallen) {
        if (!(m.PcAandeel > 0)) continue;
        switch (m.EnergieBronNr) {
            case 1: ri.jnEneAanw_Elek = true; break;
            case 2: ri.jnEneAanw_Gas = true; break;
            case 3: ri.jnEneAanw_Prop = true; break;
            case 4: ri.jnEneAanw_Olie = true; break;
            default: break;
        }
    }
    RecEneRegis& elek = ri.EneVerbruikRegis.Elek;
    auto begrens = [](float w, float hoog) { return w < 0 ? 0.0f : (w > hoog ? hoog : w); };
    elek.Totaal = begrens(si.EneVerbruikRegis.Elek.Totaal, 99000000);
    elek.Overig = begrens(si.EneVerbruikRegis.Elek.Overig, 1000000);
    float eigen = ri.EneProdEleBedr - ri.EneProdEleTerug;
    if (eigen < 0) eigen = 0;
    float bedrijf = eigen + elek.Totaal - elek.Overig;
    elek.Bedrijf = bedrijf < 0 ? 0 : bedrijf;
}

void Parameters(const TSchermInvoer& si, TRekenInvoer& ri) {
    ri.Stal_MndSpoel = si.Stal_MndSpoel;
    ri.Stal_MndVerdun = si.Stal_MndVerdun;
    ri.MaatregelStal = si.MaatregelStal;
    ri.MaatregelToed = si.MaatregelToed;
    if (si.Param_Gras.jnOpg) ri.Param_Gras = si.Param_Gras;
    if (si.Param_OpnVg.jnOpg) ri.Param_OpnVg = si.Param_OpnVg;
    if (si.Param_Gewicht.jnOpg) ri.Param_Gewicht = si.Param_Gewicht;
    if (si.Param_VemBeh.jnOpg) ri.Param_VemBeh = si.Param_VemBeh;
    if (si.Param_Veen.jnOpg) ri.Param_Veen = si.Param_Veen;
    if (si.Param_Pens.jnSelectie) ri.Param_Pens = si.Param_Pens;
    if (si.Param_MethOxi.jnOxidatie) ri.Param_MethOxi = si.Param_MethOxi;
}

void Vullen(TSchermInvoer& si, TRekenInvoer& ri, const TNormen& normen) {
    ri.NulStellingRekenInvoer();                                    // 1
    ri.ObjNorm = &normen;
    Kop(si, ri);                                                   // 2
    Veestapel(si, ri);                                              // 3-5
    Melk(si, ri);                                                   // 6
    Stallen(si, ri, normen);                                        // 7-8
    VulBodemAandelen(si, ri);                                       // 9
    Beweiding(si, ri);                                              // 10
    ri.FosfaatRechten = si.FosfaatRechten;                          // 11
    VulAkkerbouw(si, ri, normen);                                   // 12
    if (ri.jnRekenKringloop) {                                      // 13
        VulGraslandEnVruchtwisseling(si, ri);
        VulBodemOrganMiner(si, ri, normen);
    }
    VulVoergegevens(si, ri, normen);                                // 14
    ri.OvGraas = si.OvGraas;                                        // 15
    ri.Intensief = si.Intensief;                                    // 16
    VulIntensief(ri, normen);
    VulVolggewassen(si, ri);                                        // 17
    Mestbewerking(si, ri);                                          // 18-20
    VulMestToedieningHa(si, ri);                                    // 21
    ri.OmToedAkker = si.OmToedAkker;                                // 22
    ri.OmToedAkkerVang = si.OmToedAkkerVang;
    ri.OmToedAkkerVolg = si.OmToedAkkerVolg;
    ri.PcMethodeDmGras = si.PcMethodeDmGras;                        // 23
    ri.PcMethodeDmBouw = si.PcMethodeDmBouw;
    ri.PcMethodeMcGras = si.PcMethodeMcGras;
    ri.PcMethodeMcBouw = si.PcMethodeMcBouw;
    if (ri.jnRekenKringloop || ri.jnRekenMarvic) ri.Km.Init(si);   // 24
    ri.GebrRuimte_Dm1 = si.GebrRuimte_Dm1;                          // 25
    ri.GebrRuimte_Tot1 = si.GebrRuimte_Tot1;
    ri.GebrRuimte_Tot2 = si.GebrRuimte_Tot2;
    ri.PcMethodeUreKor = si.PcMethodeUreKor;
    ri.PcMethodeUreVlb = si.PcMethodeUreVlb;
    ri.Aanvoer_Vg = si.Aanvoer_Vg;                                  // 26
    ri.Afvoer_Vgn = si.Afvoer_Vgn;
    ri.Afvoer_Vgp = si.Afvoer_Vgp;
    ri.Afvoer_Gkn = si.Afvoer_Gkn;
    ri.Afvoer_Gkp = si.Afvoer_Gkp;
    ri.Afvoer_Sm = si.Afvoer_Sm;
    ri.Afvoer_Ov = si.Afvoer_Ov;
    VulStrooisel(si, ri, normen);                                   // 27
    Melkstallen(si, ri);                                            // 28-29
    Energie(si, ri);                                                // 30
    Parameters(si, ri);                                             // 31-32
    ri.HerberekenAfvoerVoer();                                      // 33
    ri.CorrigeerAfvoerGeoogstGkSm();
}

}  // namespace

void VulRekenObject(const TSchermInvoer& schermInvoer, TRekenInvoer& rekenInvoer, const TNormen& normen) {
    Bewaakt("Vullen van rekenobject is mislukt.\n", [&] {
        // The feed steps write computed contents into the batches: work on a private copy, on
        // the heap since the record is large.
        auto si = std::make_unique<TSchermInvoer>(schermInvoer);
        Vullen(*si, rekenInvoer, normen);
    });
}

void VulIntensief(TRekenInvoer& ri, const TNormen& normen) {
    TIntensief& in = ri.Intensief;
    if (!(in.StalBalans.kgN > 0) || !(in.StalBalans.kgP2O5 > 0)) return;
    float dmTon = 0, dmN = 0, dmP = 0, vmTon = 0, vmN = 0, vmP = 0;
    for (int c = in.Categorie.Laag; c <= in.Categorie.Hoog; ++c) {
        const RecIntensief& cat = in.Categorie[c];
        if (!(cat.nDieren > 0)) continue;
        const RecNormenIntensief& norm = normen.Normen_Intensief()[c];
        const std::int32_t s = normen.StalNrIntensief(c, cat.StalCod);
        if (s < 1 || s > norm.nStallen || !norm.Stallen.InBereik(s)) continue;
        const RecStalIntensief& stal = norm.Stallen[s];
        const float p = cat.PcDrijf / 100;
        const float td = p * cat.nDieren * stal.Dm_Hoev_Kg / 1000;
        const float tv = (1 - p) * cat.nDieren * stal.Vm_Hoev_Kg / 1000;
        dmTon += td;
        dmN += td * stal.Dm_Geh_N;
        dmP += td * stal.Dm_Geh_P2O5;
        vmTon += tv;
        vmN += tv * stal.Vm_Geh_N;
        vmP += tv * stal.Vm_Geh_P2O5;
    }
    const float ft = in.StalBalans.Ton > 0 ? static_cast<float>(VeiligDelen(in.StalBalans.Ton, dmTon + vmTon)) : 1;
    const float fn = static_cast<float>(VeiligDelen(in.StalBalans.kgN, dmN + vmN));
    const float fp = static_cast<float>(VeiligDelen(in.StalBalans.kgP2O5, dmP + vmP));
    in.DmStal = RecMestA{dmTon * ft, dmN * fn, dmP * fp};
    in.VmStal = RecMestA{vmTon * ft, vmN * fn, vmP * fp};
    in.StalBalans.Ton = in.DmStal.Ton + in.VmStal.Ton;
}

}  // namespace tolvane

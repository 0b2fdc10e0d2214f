// The native input file: value encodings, the byte layout of a plan, writing and reading
// back, the older layouts and the failures of damaged files.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>

#include "model/error.h"
#include "model/messages.h"
#include "model/field_ranges.h"
#include "model/native_file.h"
#include "model/numbers.h"
#include "model/process_state.h"
#include "model/safe_write.h"
#include "model/value_stream.h"

using namespace tolvane;
namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Size of one plan in the newest layout when every integer takes two bytes: the sum of the
// value widths of the layout (tag + 1 byte for small integers, 11 bytes per number, 1 per
// flag, 101 and 256 per text, the table and memory-image blocks).
constexpr std::size_t kPlanGrootte = 1568402;

// A small feed list per category; the conversion list turns "OUD_GK" into "GK_B".
class TestNormen : public IInvoerBestandNormen {
public:
    // A feed's number is its position in its category's list counted from 1, so KV_B is 2 in
    // voer_kv. The same code in another category is unknown.
    std::map<TvoerCat, std::vector<std::string>> codes = {
        {voer_gk, {"GK_A", "GK_B"}}, {voer_sm, {"SM_A"}}, {voer_nt, {"NT_A", "NT_B"}},
        {voer_kv, {"KV_A", "KV_B"}}, {voer_mp, {"MP_A"}}};
    // The interface's methods are const, so the counters that record their calls have to be
    // mutable.
    mutable int voltooid = 0;
    mutable std::vector<std::int32_t> versiesBijConversie;

    // Records the version the plan holds at the moment of the call, which shows whether the reader
    // had filled it in before converting codes. OUD_LANG turns into a code of 28 characters,
    // longer than the 20 a batch keeps, so the cut after conversion can be seen.
    void ConverteerVoercode(std::string& code, const TSchermInvoer& invoer) const override {
        versiesBijConversie.push_back(invoer.Bestand_Versie);
        if (code == "OUD_GK") code = "GK_B";
        if (code == "OUD_LANG") code = "GK_B_MET_EEN_HEEL_LANGE_CODE";
    }
    // Gives the position from 1, or -1 for a code not in the list. A category without a list makes
    // at() throw, so every category the reader asks for needs an entry in codes.
    std::int32_t VoerNrVanCode(TvoerCat cat, const std::string& code) const override {
        const auto& lijst = codes.at(cat);
        for (std::size_t i = 0; i < lijst.size(); ++i)
            if (lijst[i] == code) return static_cast<std::int32_t>(i) + 1;
        return -1;
    }
    // Counts the plans that reached the end of reading; a refused plan must not get here.
    void VoltooiNaLezen(TSchermInvoer&) const override { ++voltooid; }
};

// Keeps kind and buttons beside the text, so that a test can tell a warning about feed codes from
// a refusal of the file.
struct NepVensterNatief : IMeldingVenster {
    struct Melding {
        std::string tekst;
        TMsgDlgType soort;
        TMsgDlgButtons knoppen;
    };
    std::vector<Melding> meldingen;
    std::uint16_t ToonDialoog(const std::string& t, TMsgDlgType s, TMsgDlgButtons k, std::int32_t) override {
        meldingen.push_back({t, s, k});
        return mrOk;
    }
    void ToonBericht(const std::string& t) override { meldingen.push_back({t, mtError, mbOK}); }
};

// Distinct values for every field: numbers exact in single precision, small integers (two
// bytes each in the file), texts with characters beyond ASCII, quantities with a comma.
struct Generator {
    // One counter feeds all the makers below, so the order of the calls in VolPlan fixes each
    // field's value. Inserting a field shifts the numbers after it, which is harmless because the
    // tests compare with the plan itself and not with literal numbers.
    int n = 0;
    // The quarter keeps these values apart from whole numbers and is exact in single precision as
    // long as the counter stays below 2^22, so a value read back can be compared with ==.
    float F() { return static_cast<float>(++n) + 0.25f; }
    // Stays within 1 to 100: 99 gives 100 and 100 gives 1. Such a value fits one signed byte after
    // its tag, which the file size in kPlanGrootte counts on.
    std::int32_t I() { return ++n % 100 + 1; }
    // Whole values from 1 to 90, never 0, so a filled share differs from an empty one.
    float Heel() { return static_cast<float>(++n % 90 + 1); }
    // The two characters at the end take two and three bytes in UTF-8 but one byte each in the
    // file's Windows-1252 blocks, so every such text also tests the conversion in both directions.
    std::string T(const char* voor = "t") { return std::string(voor) + std::to_string(++n) + "é€"; }
    // Written with a comma, the separator the TvnBestand fixture sets, so reading leaves these
    // texts as they are.
    std::string Getal() { return std::to_string(++n) + ",5"; }
    // The list order is the numbering order; the fields are passed as pointers because an
    // initializer list copies its elements.
    void F(std::initializer_list<float*> velden) {
        for (float* f : velden) *f = F();
    }
};

// The lists are taken from one TestNormen made at the first call, so the codes planted in a plan
// are the ones the reader will be able to look up.
const std::map<TvoerCat, std::vector<std::string>>& Codes() {
    static const TestNormen n;
    return n.codes;
}

// Here j counts from 0. The code is taken from the category's list in turn: with two feed codes
// batch 0 gets the first, batch 1 the second and batch 2 the first again. Aankoop is set for even
// j and Buurt for every third, so neighbouring flags differ and a shifted row would show.
void VulPartij(RecVoorraadPartij& p, Generator& g, TvoerCat cat, int j) {
    p.Omschr = g.T("kuil, ");
    const auto& lijst = Codes().at(cat);
    p.Voercod = lijst[static_cast<std::size_t>(j) % lijst.size()];
    p.Aankoop = j % 2 == 0;
    p.Buurt = j % 3 == 0;
    for (std::string* t : {&p.Hoev, &p.Verk, &p.DS, &p.VEM, &p.RE, &p.N, &p.P, &p.RAS, &p.NDF, &p.ZET, &p.SIL, &p.BOV,
                           &p.CH4[1], &p.CH4[2], &p.CH4[3], &p.CO2b, &p.CO2f, &p.CO2l, &p.CO2v})
        *t = g.Getal();
    p.VEMex = g.Getal();  // stored only by the layouts before 2026
}

// Every stored field of a plan, and the few fields that only older layouts store.
std::unique_ptr<TSchermInvoer> VolPlan() {
    auto r = std::make_unique<TSchermInvoer>();
    // The defaults go in first, so a field the fill below passes over keeps a known value instead
    // of a random one.
    InitSchermInvoer(*r);
    Generator g;
    r->SheetKlaar = 14;
    r->Bestand_Versie = VersieProgramma;
    r->Jaartal = 2025;
    // Below 128, so it takes two bytes in the file. Three bytes here would move every later offset
    // by one and change the size in kPlanGrootte.
    r->Dagnummer = 100;
    r->EvaluatieNum = 3;
    r->OptieNr = 2;
    r->IsBestValidTvn = r->IsBestKringloop = r->IsBestMarvic = r->IsBestNavigator = true;
    r->Familie = xml_zr;  // not the one the navigator's mark tells: the kept family is read back
    r->TypeBedrijfNr = 2;
    r->BioBedrijf = r->ScreeningAan = r->IsJaarPrognose = true;
    for (std::string* t : {&r->Veehouder, &r->Adres, &r->Postcode, &r->Woonplaats, &r->Omschrijving, &r->KvkNummer,
                           &r->BrsNummer, &r->UbnNummer[1], &r->UbnNummer[2], &r->UbnNummer[3], &r->UbnNummer[4],
                           &r->Gemachtigde1, &r->Gemachtigde2, &r->Gevolmachtigde1, &r->Gevolmachtigde2,
                           &r->FileHistorie1, &r->FileHistorie2})
        *t = g.T();
    g.F({&r->OppGrasprL, &r->OppGrasprN, &r->OppGrasprR, &r->OppGrasprH, &r->OppGrasprA, &r->OppMaisL, &r->OppMaisN,
         &r->OppMaisR, &r->OppMaisH, &r->OppMaisA, &r->OppAkkerL, &r->OppAkkerN, &r->OppAkkerR, &r->OppAkkerH,
         &r->OppAkkerA, &r->OppNatuurL, &r->OppNatuurN, &r->OppNatuurR, &r->OppNatuurH, &r->OppNatuurA, &r->nKoe,
         &r->nKalf, &r->nPink, &r->nKoeAan, &r->nKoeAfvLev, &r->nKoeAfvDood, &r->nKalfAan, &r->nKalfAfvLev,
         &r->nKalfAfvDood, &r->nPinkAan, &r->nPinkAfvLev, &r->nPinkAfvDood, &r->nNukaAan, &r->nNukaAfvLev,
         &r->nNukaAfvDood, &r->LftKoeAan, &r->LftKoeAfv, &r->LftPinkAan, &r->LftPinkAfv, &r->LftKalfAan, &r->LftKalfAfv,
         &r->LftJvAan, &r->LftJvAfv, &r->PcDrijfMk, &r->PcDrijfPi, &r->PcDrijfKa});
    r->VeerasNr = 3;
    for (RecStal& s : r->Stallen) {
        s.StalNaam = g.T();
        s.StalCod = g.T();
        g.F({&s.nKoe, &s.nPink, &s.nKalf});
        s.PrimApart = true;
    }
    for (RecScheiden* s : {&r->ScheidenDmGraas, &r->ScheidenDmStal, &r->ScheidenDigest}) {
        s->jnScheiden = s->MethodeDik = s->MethodeVol = s->DmInOpg = true;
        g.F({&s->HoevInPerc, &s->Rendement, &s->DikGh0, &s->HoevInTon, &s->DmInGh1, &s->DmInGh2, &s->DikTon,
             &s->DikGh1, &s->DikGh2});
    }
    r->jnMestStrippen = true;
    r->MestStrippen = {g.F(), 2};
    for (RecMelk* m : {&r->Melk_LevFabriek, &r->Melk_ZelfZuivel})
        g.F({&m->KgMelk, &m->PcVet, &m->PcEiwit, &m->GhUreum, &m->GhFosfor});
    g.F({&r->Melk_Voeren.KgMelk, &r->Melk_Overig.KgMelk});
    r->jnOvGraas = r->jnIntensief = r->jnAkkerbouw = true;
    for (RecOvGraas& o : r->OvGraas) {
        g.F({&o.nDieren, &o.nIntern, &o.nAankoop, &o.nVerkoop, &o.PcDrijf});
        o.jnEigenVoer = true;
    }
    for (RecIntensief& c : r->Intensief.Categorie) {
        g.F({&c.nDieren, &c.PcDrijf});
        c.StalCod = g.T();
    }
    for (RecMestA* m : {&r->Intensief.StalBalans, &r->Intensief.DmStal, &r->Intensief.VmStal})
        g.F({&m->Ton, &m->kgN, &m->kgP2O5});
    // Only the quantities 2, 4 and 5 are filled, the ones the layouts store. Opp_Akker is filled
    // beside Opp_AkkH and Opp_AkkV because the older layouts hold that single area in place of the
    // two.
    for (RecAkkerbouwGewas& c : r->Akkerbouw.Gewassen)
        g.F({&c.Opp_AkkH, &c.Opp_AkkV, &c.Opp_Akker, &c.Opp_Gras, &c.Opp_Mais, &c.HpHoev[2], &c.HpHoev[4],
             &c.HpHoev[5], &c.BpHoev[2], &c.BpHoev[4], &c.BpHoev[5], &c.HpGehAfN, &c.HpGehAfP, &c.BpGehAfN,
             &c.BpGehAfP});
    r->Akkerbouw.OppBraak = g.F();

    // Each list is paired with its feed category, since the codes are looked up per category: a
    // grass code in a maize list would come back without a feed number and raise a warning. The
    // spans give one element type for lists of different lengths.
    const std::pair<TvoerCat, std::span<RecVoorraadPartij>> lijsten[] = {
        {voer_gk, r->VrdBeginGk.v},  {voer_sm, r->VrdBeginSm.v},  {voer_nt, r->VrdBeginNt.v},
        {voer_kv, r->VrdBeginKv.v},  {voer_mp, r->VrdBeginMp.v},  {voer_gk, r->VrdAanlegGk.v},
        {voer_sm, r->VrdAanlegSm.v}, {voer_nt, r->VrdAanlegNt.v}, {voer_kv, r->VrdAanlegKv.v},
        {voer_mp, r->VrdAanlegMp.v}, {voer_gk, r->VrdEindGk.v},   {voer_sm, r->VrdEindSm.v},
        {voer_nt, r->VrdEindNt.v},   {voer_kv, r->VrdEindKv.v},   {voer_mp, r->VrdEindMp.v}};
    for (const auto& [cat, partijen] : lijsten)
        for (std::size_t j = 0; j < partijen.size(); ++j) VulPartij(partijen[j], g, cat, static_cast<int>(j));
    // Only the batches of VrdAanlegGk keep a nature share through a file, and only in a plan with
    // natural grassland; OppNatuurA was filled above, so these values must return.
    for (RecVoorraadPartij& p : r->VrdAanlegGk) p.PcNatuur = g.I();

    for (bool& b : r->MaatregelStal) b = true;
    g.F({&r->Stal_MndSpoel, &r->Stal_MndVerdun, &r->CapMestopslag, &r->MethOxi_Opslag});
    r->MethOxi_Aanwezig = true;
    r->MethOxi_SoortNr = 2;
    for (RecSysteem* s : {&r->WeidMk_B, &r->WeidMk_O, &r->CombiMk_B, &r->CombiMk_O, &r->WeidKa_B, &r->WeidKa_O,
                          &r->WeidPi_B, &r->WeidPi_O})
        g.F({&s->Dgn, &s->Uur, &s->Vgn});
    // These two systems have no stored hours, so only days and Vgn are filled; the Uur planted
    // further down has to vanish.
    for (RecSysteem* s : {&r->ZstvMk_B, &r->ZstvMk_O}) g.F({&s->Dgn, &s->Vgn});
    r->WeidOvg_Vgn = g.F();
    // The elements of a braced list are evaluated from left to right, so the generated numbers
    // follow the order of the members. Writing the same calls as function arguments would leave
    // that order open.
    r->Param_Gras = {true, true, g.F(), g.F(), g.F(), g.F(), g.F()};
    r->Param_OpnVg = {true, g.F()};
    r->Param_Gewicht = {true, g.F()};
    r->Param_VemBeh = {true, g.F(), true};
    r->Param_Pens = {true, g.F()};
    r->Param_MethOxi = {true, g.F()};
    r->Param_Veen = {true, g.F()};
    g.F({&r->Ganzen_Natuur.Opp, &r->Ganzen_Natuur.Schade, &r->Ganzen_Graspr.Opp, &r->Ganzen_Graspr.Schade,
         &r->GebrRuimte_Dm1, &r->GebrRuimte_Tot1, &r->GebrRuimte_Tot2, &r->FosfaatRechten});
    for (RecMestA* m : {&r->DmGraasAfv, &r->DmGraasAan, &r->VmGraasAfv, &r->VmGraasAan, &r->DmStalAfv, &r->DmStalAan,
                        &r->VmStalAfv, &r->VmStalAan, &r->CompostAfv, &r->CompostAan, &r->FracDunAfv, &r->FracDunAan,
                        &r->FracDikAfv, &r->FracDikAan, &r->RenuWatAfv, &r->RenuWatAan, &r->MinConcAfv,
                        &r->MinConcAan, &r->DigestAfv, &r->DigestAan, &r->OverigAfv, &r->OverigAan})
        g.F({&m->Ton, &m->kgN, &m->kgP2O5});
    for (RecKunstmestPartij& k : r->Kunstmesten) {
        k.Omschr = g.T("km ");
        k.KmCode = g.T("KM");
        k.VormVlb = true;
        for (std::string* t : {&k.Aanvoer, &k.Afvoer, &k.VrdBegin, &k.VrdEind, &k.Namm, &k.Nnit, &k.Nure, &k.Fosf,
                               &k.Kali, &k.CaCO3, &k.MgCO3})
            *t = g.Getal();
    }
    for (arr11* a : {&r->OmToedGraspr, &r->OmToedNatuur, &r->OmToedMais, &r->OmToedMaisVang, &r->OmToedAkkerVang,
                     &r->OmToedGrasVolg, &r->OmToedMaisVolg, &r->OmToedAkkerVolg})
        for (float& f : *a) f = g.F();
    for (auto& rij : r->OmToedAkker)
        for (float& f : rij) f = g.F();
    for (arr40* a : {&r->KmToedGraspr, &r->KmToedNatuur, &r->KmToedMais, &r->KmToedMaisVang, &r->KmToedAkkerVang,
                     &r->KmToedGrasVolg, &r->KmToedMaisVolg, &r->KmToedAkkerVolg})
        for (float& f : *a) f = g.F();
    for (auto& rij : r->KmToedAkker)
        for (float& f : rij) f = g.F();
    for (float* a : {r->PcMethodeDmGras.v, r->PcMethodeMcGras.v}) std::generate(a, a + 6, [&] { return g.Heel(); });
    for (float* a : {r->PcMethodeDmBouw.v, r->PcMethodeMcBouw.v}) std::generate(a, a + 5, [&] { return g.Heel(); });
    for (float& f : r->PcMethodeUreKor) f = g.Heel();
    for (float& f : r->PcMethodeUreVlb) f = g.Heel();
    for (bool& b : r->MaatregelToed) b = true;
    g.F({&r->OppKlaver, &r->PcKlaver, &r->Aanvoer_Vg.Hoev, &r->Afvoer_Vgn.Hoev, &r->Afvoer_Vgp.Hoev});
    for (ArrVerkoop4* a : {&r->Afvoer_Gkn, &r->Afvoer_Gkp, &r->Afvoer_Sm})
        for (RecVerkoop& v : *a) g.F({&v.Hoev, &v.P, &v.VEM, &v.N, &v.VEMex});
    // This sales list has no energy value in the file, so VEM and VEMex stay 0, and Verwacht
    // relies on that.
    for (RecVerkoop& v : r->Afvoer_Ov) g.F({&v.Hoev, &v.P, &v.N});
    TVolgGewas& vg = r->VolgGewas;
    g.F({&vg.Maisland.Opp.VangNiet, &vg.Maisland.Opp.VangWel, &vg.Akkerland.Opp.VangNiet, &vg.Akkerland.Opp.VangWel,
         &vg.Grasland.Opp.TeeltMais, &vg.Grasland.Opp.TeeltAkker, &vg.Maisland.Opp.TeeltGras,
         &vg.Maisland.Opp.TeeltAkker, &vg.Akkerland.Opp.TeeltGras, &vg.Akkerland.Opp.TeeltMais});
    vg.OogstGrasOpgeven = vg.OogstMaisOpgeven = vg.OogstAkkerOpgeven = true;
    for (RecVolgOogst* o : {&vg.Maisland.OogstGras, &vg.Akkerland.OogstGras, &vg.Grasland.OogstMais,
                            &vg.Akkerland.OogstMais, &vg.Grasland.OogstAkker, &vg.Maisland.OogstAkker})
        g.F({&o->Hoev, &o->N, &o->P, &o->VEM, &o->VEMex});
    for (arr6* a : {&r->PcBodemGraspr, &r->PcBodemNatuur, &r->PcBodemMais, &r->PcBodemAkker})
        for (float& f : *a) f = g.Heel();
    r->Perc_Fosfaat = r->Perc_Koolstof = r->Perc_Vruchtw = true;
    for (RecBodemOrgan* o : {&r->Organ_Natuur, &r->Organ_Graspr, &r->Organ_Mais, &r->Organ_Akker})
        g.F({&o->cfMoerig, &o->pcKust, &o->pcHoog, &o->pcRegio, &o->pcPerceel});
    // The MinerEx records are filled too, though the newest layout does not store them: the
    // layouts before 202402 take their soil figures from them.
    for (RecBodemMiner* m : {&r->Miner_Natuur, &r->Miner_GrasCon, &r->Miner_GrasWis, &r->Miner_BouwCon,
                             &r->Miner_BouwWis, &r->MinerEx_Natuur, &r->MinerEx_Graspr, &r->MinerEx_Mais,
                             &r->MinerEx_Akker})
        g.F({&m->Regio_OS, &m->Regio_SOC, &m->Regio_Lutum, &m->Regio_CN, &m->Monst_OS, &m->Monst_SOC, &m->Monst_Lutum,
             &m->Monst_CN, &m->pcRegio_OS, &m->pcRegio_LUT, &m->pcRegio_CN, &m->pcMonst_OS, &m->pcMonst_LUT,
             &m->pcMonst_CN, &m->pcHandm});
    RecHydroKust& k = r->Organ_Hydro.Kust;
    RecHydroHoog& h = r->Organ_Hydro.Hoog;
    for (std::string* t : {&k.grond_dom, &k.grond_dek, &k.profiel_dom, &k.profiel_dek, &k.arche_dom, &k.arche_dek,
                           &k.slootafs, &k.maaiveld, &k.zompeil, &k.winpeil, &k.maatreg, &k.drainondw, &k.draindruk,
                           &k.co2, &h.grond_dom, &h.grond_dek, &h.ontwat_dom, &h.ontwat_dek, &h.co2})
        *t = g.T();
    g.F({&r->OppContinuB, &r->OppWisselB1, &r->OppZaaiGras, &r->OppBlijGras, &r->OppRvoNatuur});
    for (RecTeeltWijze* t : {&r->Teeltw_Graspr, &r->Teeltw_Mais, &r->Teeltw_Akker})
        g.F({&t->OppContinu, &t->OppWissel, &t->OppWissel1, &t->PcGrasfase});
    r->jnDmStal = r->jnVmStal = r->jnCompost = r->jnFracDun = r->jnFracDik = r->jnRenuWat = r->jnMinConc =
        r->jnDigest = r->jnOverig = true;
    g.F({&r->DigestPcTAN, &r->OverigPcTAN, &r->VizuraVrdBegin, &r->VizuraAanvoer, &r->VizuraVrdEind});
    for (RecMestVrd* m :
         {&r->DmGraasVrd_Begin, &r->DmGraasVrd_Eind, &r->VmGraasVrd_Begin, &r->VmGraasVrd_Eind, &r->DmStalVrd_Begin,
          &r->DmStalVrd_Eind, &r->VmStalVrd_Begin, &r->VmStalVrd_Eind, &r->CompostVrd_Begin, &r->CompostVrd_Eind,
          &r->FracDunVrd_Begin, &r->FracDunVrd_Eind, &r->FracDikVrd_Begin, &r->FracDikVrd_Eind, &r->RenuWatVrd_Begin,
          &r->RenuWatVrd_Eind, &r->MinConcVrd_Begin, &r->MinConcVrd_Eind, &r->DigestVrd_Begin, &r->DigestVrd_Eind,
          &r->OverigVrd_Begin, &r->OverigVrd_Eind})
        g.F({&m->ton, &m->ghN, &m->ghP2O5});
    // The kind is brought to 1 to 4, for instance 7 % 4 + 1 = 4, and is therefore one digit in the
    // text table of the bedding batches. Omschr stays well under its 25 characters and returns
    // uncut.
    for (RecStrooiselPartij& s : r->Strooisels) {
        s.Omschr = g.T("stro, ");
        s.SoortNr = g.I() % 4 + 1;
        for (std::string* t : {&s.Aanvoer, &s.Afvoer, &s.VrdBegin, &s.VrdEind, &s.N, &s.P}) *t = g.Getal();
    }
    r->StrooiIntern_Afv = g.T();
    r->StrooiIntern_Ev = g.T();
    for (RecStrooiBest* b : {&r->StrooiBest_Stro, &r->StrooiBest_Zaag, &r->StrooiBest_Kalk, &r->StrooiBest_Over})
        g.F({&b->Melkvee, &b->OvGraas, &b->Intensief});
    for (RecMelkstal& m : r->Melkstallen) {
        m.jnAanwezig = m.RuimeLeiding = m.WarmeTerug = m.VoorKoeler = true;
        for (std::int32_t* i : {&m.PcAandeel, &m.MelkSysteemNr, &m.nAmsSystemen, &m.ReinSysteemNr, &m.nMelkstellen,
                                &m.nMelkmalenNr, &m.ReinAfvoerNr, &m.EnergieBronNr})
            *i = g.I();
    }
    r->jnEneAanw_Elek = r->jnEneAanw_Gas = r->jnEneAanw_Prop = r->jnEneAanw_Olie = r->jnEneAanw_Dies = true;
    r->jnEneRegis_Elek = r->jnEneRegis_Gas = r->jnEneRegis_Prop = r->jnEneRegis_Olie = r->jnEneRegis_Dies = true;
    r->EneVerbruikRegis.Lw_in_Ltr = true;
    RecEneVerbruikRegis& e = r->EneVerbruikRegis;
    for (RecEneRegis* x : {&e.Elek, &e.Gas, &e.Prop, &e.Olie, &e.Dies, &e.LwLtr, &e.LwEur}) g.F({&x->Totaal, &x->Overig});
    r->EneProdEleAanw = r->EneProdGasAanw = r->jnMestVergisting = true;
    g.F({&r->EneProdEleBedr, &r->EneProdEleTerug, &r->EneProdEleHerk[1], &r->EneProdEleHerk[2], &r->EneProdEleHerk[3],
         &r->EneProdEleHerk[4], &r->EneProdGasBedr, &r->EneProdGasTerug, &r->EneGroen_PcElek, &r->EneGroen_PcGas,
         &r->EneGroen_PcDies, &r->MestVergisting_Bed.Hoev_Ton, &r->MestVergisting_Ext.Hoev_Ton});
    RecSubstraat& sub = r->MestVergisting_Bed.Substraat;
    for (RecSubstr* x : {&sub.Aanvoer, &sub.Afvoer, &sub.Vrd_Begin, &sub.Vrd_Eind}) g.F({&x->Ton, &x->kgN, &x->kgP});
    // Fills one navigator main record, day number first. The same maker serves the targets, the
    // results and the whole list, so each of them gets numbers of its own.
    auto hfd = [&](RecNavigator_Hfd& n) {
        n.Dagnummer = g.I();
        g.F({&n.Mestafzet_Kg1, &n.Mestafzet_Kg2, &n.Ammoniak_Ha, &n.Ammoniak_GVE, &n.CO2_Bedr_Tot, &n.CO2_Bedr_CH4,
             &n.CO2_Melk_Tot, &n.CO2_Melk_CH4, &n.Fosfaat_Recht, &n.Fosfaat_Prod});
    };
    auto sub_ = [&](RecNavigator_Sub& n) {
        n.Dagnummer = g.I();
        g.F({&n.Rantsoen_RE, &n.Rantsoen_P, &n.VoerBenut_N, &n.VoerBenut_P, &n.ZUZ_Voordeel1, &n.ZUZ_Voordeel2,
             &n.JvPer10Mk, &n.UrenWeiden, &n.AandeelMais, &n.VoerMelkEff, &n.AfvoerKoeien, &n.MelkProdKoe,
             &n.Melkvee_nKoe, &n.Melkvee_nPink, &n.Melkvee_nKalf, &n.TAN_Productie, &n.CH4_Pensferm});
    };
    hfd(r->NavigatorDoel);
    hfd(r->NavigatorRes_Hfd);
    for (auto& n : r->Navigator_Hfd) hfd(n);
    for (auto& n : r->Navigator_Sub) sub_(n);
    sub_(r->NavigatorRes_Sub);

    // Not stored: these must come back at their defaults.
    r->EvaluatieTxt = "niet bewaard";
    r->LandCode = "NL";
    r->WeidDk_O = {1, 2, 3};
    r->ZstvMk_B.Uur = 4;
    r->Melk_Voeren.PcVet = 4.5f;
    r->Aanvoer_Vg.KgDs = 7;
    r->MestVergisting_Ext.Substraat.Aanvoer.Ton = 8;
    r->Teeltw_Graspr.PcBouwfase = 9;
    r->EneVerbruikRegis.Elek.Bedrijf = 10;
    r->MethodeUreumKor_Ex = 2;
    r->VrdBeginGk[1].PcNatuur = 11;
    r->VrdBeginGk[2].OS = "12";
    r->Akkerbouw.Gewassen[1].Opp_Totaal = 13;
    // The numbers every door takes to their bounds when it reads a plan lie inside them, as a file
    // the window saved holds them (the navigator's targets as the navigator edition reads them).
    const TRelease editie = r->Release;
    // BegrensVelden looks at the edition in the plan, so the navigator edition is set for this
    // call and put back afterwards. Generated numbers run far beyond some of the ranges;
    // unbounded, the reader would correct them and the comparison with this plan would fail.
    r->Release = qf_navigator;
    BegrensVelden(*r);
    r->Release = editie;
    return r;
}

// What the reader gives for the plan above written in the layout of `versie`: the fields
// that layout does not store at their defaults, the values that moved in their new places.
std::unique_ptr<TSchermInvoer> Verwacht(const TSchermInvoer& bron, std::int32_t versie, const std::string& naam,
                                        TRelease release = qf_navigator) {
    // Starts from a copy of the source plan and takes away what the file cannot hold. A field that
    // is stored but not returned by the reader therefore shows as a difference without being
    // listed here.
    auto r = std::make_unique<TSchermInvoer>(bron);
    auto leeg_ = std::make_unique<TSchermInvoer>();
    InitSchermInvoer(*leeg_);
    // The navigator blocks fall back to what InitSchermInvoer gives, which need not equal a zeroed
    // record.
    const TSchermInvoer& leeg = *leeg_;
    r->Programma = prog_qf;
    r->Release = release;
    r->Bestand_Naam = naam;
    r->Bestand_Versie = versie;
    // An earlier layout keeps no family: the navigator's mark tells it.
    r->Familie = versie >= VersieHuidigeIndeling ? FamilieVan(bron) : bron.IsBestNavigator ? xml_qf : xml_nn;
    r->XML_Type = xml_nn;
    r->XML_Schema = 0;
    r->EvaluatieTxt.clear();
    r->LandCode.clear();
    r->WeidDk_O = {};
    r->ZstvMk_B.Uur = r->ZstvMk_O.Uur = 0;
    // The braces keep the kilograms and reset the remaining members, so the fat percentage of 4.5
    // planted in VolPlan must be gone.
    r->Melk_Voeren = {bron.Melk_Voeren.KgMelk};
    r->Melk_Overig = {bron.Melk_Overig.KgMelk};
    r->Aanvoer_Vg = {bron.Aanvoer_Vg.Hoev};
    r->Afvoer_Vgn = {bron.Afvoer_Vgn.Hoev};
    r->Afvoer_Vgp = {bron.Afvoer_Vgp.Hoev};
    r->MestVergisting_Ext.Substraat = {};
    for (RecTeeltWijze* t : {&r->Teeltw_Graspr, &r->Teeltw_Mais, &r->Teeltw_Akker}) t->PcBouwfase = 0;
    RecEneVerbruikRegis& e = r->EneVerbruikRegis;
    for (RecEneRegis* x : {&e.Elek, &e.Gas, &e.Prop, &e.Olie, &e.Dies, &e.LwLtr, &e.LwEur}) x->Bedrijf = 0;
    r->MethodeUreumKor_Ex = r->MethodeUreumVlb_Ex = 0;
    // Cleared for every version first; the step for versions before 202402 fills these records
    // again from the old soil figures.
    r->MinerEx_Natuur = r->MinerEx_Graspr = r->MinerEx_Mais = r->MinerEx_Akker = {};
    for (RecAkkerbouwGewas& c : r->Akkerbouw.Gewassen) {
        // The copy is needed because c is emptied before the stored members are put back through
        // the member pointers.
        const RecAkkerbouwGewas b = c;
        c = {};
        for (auto veld : {&RecAkkerbouwGewas::Opp_AkkH, &RecAkkerbouwGewas::Opp_AkkV, &RecAkkerbouwGewas::Opp_Gras,
                          &RecAkkerbouwGewas::Opp_Mais, &RecAkkerbouwGewas::HpGehAfN, &RecAkkerbouwGewas::HpGehAfP,
                          &RecAkkerbouwGewas::BpGehAfN, &RecAkkerbouwGewas::BpGehAfP})
            c.*veld = b.*veld;
        // Layouts from 202600 split the arable area in Opp_AkkH and Opp_AkkV and leave Opp_Akker
        // at 0; in older ones the single area returns and the two parts are 0.
        for (int i : {2, 4, 5}) c.HpHoev[i] = b.HpHoev[i], c.BpHoev[i] = b.BpHoev[i];
        if (versie < 202600) c.Opp_AkkH = c.Opp_AkkV = 0, c.Opp_Akker = b.Opp_Akker;
    }
    TestNormen normen;
    const std::pair<TvoerCat, std::span<RecVoorraadPartij>> lijsten[] = {
        {voer_gk, r->VrdBeginGk.v},  {voer_sm, r->VrdBeginSm.v},  {voer_nt, r->VrdBeginNt.v},
        {voer_kv, r->VrdBeginKv.v},  {voer_mp, r->VrdBeginMp.v},  {voer_gk, r->VrdAanlegGk.v},
        {voer_sm, r->VrdAanlegSm.v}, {voer_nt, r->VrdAanlegNt.v}, {voer_kv, r->VrdAanlegKv.v},
        {voer_mp, r->VrdAanlegMp.v}, {voer_gk, r->VrdEindGk.v},   {voer_sm, r->VrdEindSm.v},
        {voer_nt, r->VrdEindNt.v},   {voer_kv, r->VrdEindKv.v},   {voer_mp, r->VrdEindMp.v}};
    for (const auto& [cat, partijen] : lijsten)
        for (RecVoorraadPartij& p : partijen) {
            // The feed number is not among the values the fill sets; the reader finds it from the
            // code. GK_B in voer_gk has to give 2.
            p.SoortNr = p.Voercod.empty() ? 0 : normen.VoerNrVanCode(cat, p.Voercod);
            p.OS = p.VCRE = p.VCOS = p.CO2ex = "";
            // The address of the first element tells which list is being handled: only VrdAanlegGk
            // keeps its nature share, so the 11 planted in VrdBeginGk[1] goes to 0.
            if (partijen.data() != r->VrdAanlegGk.data()) p.PcNatuur = 0;
            // One column of the file serves both energy values. Before 202600 it holds VEMex and
            // the reader leaves VEM empty; from 202600 on it is the other way round.
            if (versie < 202600)
                p.VEM.clear();
            else
                p.VEMex.clear();
        }
    for (ArrVerkoop4* a : {&r->Afvoer_Gkn, &r->Afvoer_Gkp, &r->Afvoer_Sm, &r->Afvoer_Ov})
        for (RecVerkoop& v : *a) {
            v.KgDs = v.KgPr = 0;
            // Afvoer_Ov takes the second branch whatever the version. Its VEM was never filled, so
            // clearing VEMex leaves both at 0, as the file has no such column for it.
            if (versie < 202600 && a != &r->Afvoer_Ov)
                v.VEM = 0;
            else
                v.VEMex = 0;
        }
    TVolgGewas& vg = r->VolgGewas;
    // The conditional below chooses a member and yields it as an lvalue, so the zero is assigned
    // to VEM for the old layouts and to VEMex for the new ones.
    for (RecVolgOogst* o : {&vg.Maisland.OogstGras, &vg.Akkerland.OogstGras, &vg.Grasland.OogstMais,
                            &vg.Akkerland.OogstMais, &vg.Grasland.OogstAkker, &vg.Maisland.OogstAkker})
        (versie < 202600 ? o->VEM : o->VEMex) = 0;
    vg.Grasland.Opp.VangNiet = vg.Grasland.Opp.VangWel = vg.Grasland.Opp.TeeltGras = 0;
    vg.Maisland.Opp.TeeltMais = vg.Akkerland.Opp.TeeltAkker = 0;
    // Only the navigator edition reads the blocks at the end of a plan; for another edition they
    // stay at the defaults even though the file holds them.
    if (release != qf_navigator) {
        r->NavigatorDoel = leeg.NavigatorDoel;
        r->Navigator_Hfd = leeg.Navigator_Hfd;
        r->Navigator_Sub = leeg.Navigator_Sub;
        r->NavigatorRes_Hfd = leeg.NavigatorRes_Hfd;
        r->NavigatorRes_Sub = leeg.NavigatorRes_Sub;
    }

    // The steps from here on add up, newest first: version 202501 passes through those for 202600,
    // 202505 and 202504 but not through the one for 202501 itself. A new layout needs its own step
    // above this one.
    if (versie < 202600) {
        r->ScreeningAan = false;
        r->MethOxi_Aanwezig = false, r->MethOxi_SoortNr = 0, r->MethOxi_Opslag = 0;
        r->jnMestStrippen = false, r->MestStrippen = {};
        r->EneGroen_PcDies = 0;
    }
    if (versie < 202505)
        for (RecStal& s : r->Stallen) s.PrimApart = false;
    // Layouts before 202504 have no fertiliser codes, and the reader gives every batch, used or
    // not, the code KM_NB.
    if (versie < 202504)
        for (RecKunstmestPartij& k : r->Kunstmesten) k.KmCode = "KM_NB";
    // The sixth soil share exists from 202501 on; the first five are read from the older layouts
    // as well.
    if (versie < 202501)
        for (arr6* a : {&r->PcBodemGraspr, &r->PcBodemNatuur, &r->PcBodemMais, &r->PcBodemAkker}) (*a)[6] = 0;
    if (versie < 202402) {
        r->Param_Pens = {};
        r->Param_MethOxi = {};
        r->Perc_Koolstof = r->Perc_Vruchtw = false;
        r->Miner_Natuur = r->Miner_GrasCon = r->Miner_GrasWis = r->Miner_BouwCon = r->Miner_BouwWis = {};
        r->Teeltw_Graspr = r->Teeltw_Mais = r->Teeltw_Akker = {};
        // Pairs each old soil source with the records it ends up in. The sources come from bron,
        // because r has already been cleared for the newer layout.
        const std::tuple<const RecBodemMiner*, RecBodemMiner*, const RecBodemOrgan*, RecBodemOrgan*> bodems[] = {
            {&bron.MinerEx_Natuur, &r->MinerEx_Natuur, &bron.Organ_Natuur, &r->Organ_Natuur},
            {&bron.MinerEx_Graspr, &r->MinerEx_Graspr, &bron.Organ_Graspr, &r->Organ_Graspr},
            {&bron.MinerEx_Mais, &r->MinerEx_Mais, &bron.Organ_Mais, &r->Organ_Mais},
            {&bron.MinerEx_Akker, &r->MinerEx_Akker, &bron.Organ_Akker, &r->Organ_Akker}};
        // An old layout has one sampled share per soil: 30 gives 30 for OS, LUT and CN, with 100 -
        // 30 = 70 as the regional share of each. The coast share is completed to 100 in the same
        // way, while pcRegio becomes 100 and the remaining two shares 0.
        for (const auto& [bm, m, bo, o] : bodems) {
            *m = {};
            m->pcMonst_OS = m->pcMonst_LUT = m->pcMonst_CN = bm->pcMonst_OS;
            m->pcRegio_OS = m->pcRegio_LUT = m->pcRegio_CN = 100 - bm->pcMonst_OS;
            m->pcHandm = bm->pcHandm;
            m->Regio_OS = bm->Regio_OS, m->Regio_SOC = bm->Regio_SOC, m->Regio_Lutum = bm->Regio_Lutum;
            m->Regio_CN = bm->Regio_CN;
            *o = {0, bo->pcKust, 100 - bo->pcKust, 100, 0};
        }
    }
    // Before 202313 the switch was not stored but the number behind it was, so only the switch
    // falls back and the number stays.
    if (versie < 202313) r->Param_OpnVg.jnOpg = false;
    return r;
}

Bytes Lees(const fs::path& p) {
    // Binary mode keeps every byte as it is. The empty braces make the end iterator, and a file
    // that cannot be opened gives an empty vector.
    std::ifstream f(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(f), {});
}

void Schrijf(const fs::path& p, const Bytes& b) {
    // Truncates first, so a shorter test file leaves nothing behind of a longer one under the same
    // name.
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// Names of the fields whose values differ between two records, from the listing.
std::vector<std::string> Verschillen(const TSchermInvoer& a, const TSchermInvoer& b) {
    // Both plans are listed as name=value lines and matched on the part before the first equals
    // sign, so a line missing on one side does not shift the comparison of those after it. The
    // result holds the lines of the first plan.
    std::vector<std::string> ra = PlanRegels(a), rb = PlanRegels(b), uit;
    std::map<std::string, std::string> mb;
    for (const std::string& r : rb) mb[r.substr(0, r.find('='))] = r;
    for (const std::string& r : ra) {
        auto it = mb.find(r.substr(0, r.find('=')));
        if (it == mb.end() || it->second != r) uit.push_back(r);
    }
    // Catches what the lines cannot show: a field the listing leaves out, or a line that only the
    // second plan has. It is added only when no line differed, so it never hides a named field.
    if (uit.empty() && !(a == b)) uit.push_back("(velden buiten de lijst)");
    return uit;
}

class TvnBestand : public ::testing::Test {
protected:
    fs::path map;
    TestNormen normen;
    NepVensterNatief venster;
    char oudTeken = '.';

    void SetUp() override {
        // Process id and test name keep parallel runs apart, and a folder left by an earlier
        // process with the same id is removed before use.
        map = fs::temp_directory_path() / ("tolvane_tvn_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(map);
        fs::create_directories(map);
        // The separator belongs to the process and ends up in the file, so the fixture fixes it at
        // a comma for the planted quantities and remembers the old one for TearDown.
        oudTeken = Decimaalteken();
        ZetDecimaalteken(',');
        MaakMeldingenlijst();
        ZetMeldingVenster(&venster);
    }
    void TearDown() override {
        // The window is a member of the fixture and is destroyed after this, so it is unregistered
        // first.
        ZetMeldingVenster(nullptr);
        GeefMeldingenlijstVrij();
        ZetDecimaalteken(oudTeken);
        fs::remove_all(map);
    }
    std::string Pad(const char* naam) const { return (map / naam).string(); }

    // Writes the plans as a file and reads it back in the given edition.
    TPlanLijst HeenEnTerug(const std::vector<const TSchermInvoer*>& invoer, TRelease release = qf_navigator) {
        // The plans are copied into a list of their own, so writing cannot touch the caller's
        // plan. The file name is the same at every call; a test that reads twice replaces its
        // earlier file.
        TPlanLijst uit, in;
        for (const TSchermInvoer* i : invoer) NieuwPlan(uit).Invoer = *i;
        const std::string pad = Pad("plan.tvn");
        SchrijfInvoerBestand(pad, uit);
        LeesInvoerBestand(pad, in, normen, release, prog_qf);
        return in;
    }
    // Gives the text of the failure, or a fixed text when reading succeeds, so one comparison
    // covers both outcomes. The list is the caller's, which lets a test see the plans kept in
    // spite of the failure.
    std::string LeesFout(const std::string& pad, TPlanLijst& plannen, TRelease release = qf_standaard) {
        try {
            LeesInvoerBestand(pad, plannen, normen, release, prog_qf);
        } catch (const EFout& e) {
            return e.what();
        }
        return "(geen fout)";
    }
};

// --- value encodings -------------------------------------------------------------------------

TEST(WaardeStroom, GehelenInDeKleinsteBreedte) {
    struct Geval {
        std::int32_t waarde;
        Bytes bytes;
    };
    // The tag tells the width: 0x02 for one byte, 0x03 for two, 0x04 for four, with the low byte
    // first. The cases stand on both sides of each border, since the choice goes by signed range:
    // 127 takes one byte and 128 two, and -129 is 0xFF7F, stored as 7F FF.
    for (const Geval& g : {Geval{0, {0x02, 0x00}}, Geval{-1, {0x02, 0xFF}}, Geval{127, {0x02, 0x7F}},
                           Geval{-128, {0x02, 0x80}}, Geval{128, {0x03, 0x80, 0x00}}, Geval{-129, {0x03, 0x7F, 0xFF}},
                           Geval{32767, {0x03, 0xFF, 0x7F}}, Geval{-32768, {0x03, 0x00, 0x80}},
                           Geval{32768, {0x04, 0x00, 0x80, 0x00, 0x00}},
                           Geval{std::numeric_limits<std::int32_t>::min(), {0x04, 0x00, 0x00, 0x00, 0x80}}}) {
        Bytes b;
        TWaardeSchrijver(b).Geheel(g.waarde);
        EXPECT_EQ(b, g.bytes) << g.waarde;
        // Built from the iterators and not from a C string, because the zero bytes inside the
        // value have to be kept.
        std::istringstream in(std::string(b.begin(), b.end()));
        EXPECT_EQ(TWaardeLezer(in).Geheel(), g.waarde);
    }
}

TEST(WaardeStroom, Extended80VanVasteWaarden) {
    Bytes b;
    TWaardeSchrijver w(b);
    // A whole number goes out as a number of eleven bytes too: tag 0x05, eight bytes of
    // significand with the low byte first, two of exponent. 202605 lies between 2^17 and 2^18, so
    // the exponent is 17 + 16383 = 16400 = 0x4010, stored as 10 40. A flag is its tag alone, 0x09
    // for true and 0x08 for false.
    w.GetalGeheel(202605);
    w.Getal(1.0f);
    w.Boolean(true);
    w.Boolean(false);
    w.Getal(0.0f);
    EXPECT_EQ(b, (Bytes{0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x40, 0xDB, 0xC5, 0x10, 0x40,  //
                        0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0xFF, 0x3F,  //
                        0x09, 0x08,                                                        //
                        0x05, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

// Every single, normal or not, survives the 80-bit form unchanged; where this machine's long
// double is the 80-bit format, its bytes are an independent check of the encoding.
TEST(WaardeStroom, Extended80IsExactVoorElkeSingle) {
    // Holds the awkward ends of the format: both zeros, the largest and smallest normal values,
    // numbers below FLT_MIN and the infinities.
    const float waarden[] = {0.0f,     -0.0f,   1.0f,   -1.0f,  0.1f,   -3.75f, FLT_MAX, -FLT_MAX, FLT_MIN,
                             FLT_TRUE_MIN, 1e-40f, 202605.0f, 16777215.0f, std::numeric_limits<float>::infinity(),
                             -std::numeric_limits<float>::infinity()};
    for (float f : waarden) {
        const TExtended80 e = Extended80UitSingle(f);
        // Starts at a value that is not in the list, so a conversion that reports success without
        // writing its result is noticed.
        float terug = 123;
        ASSERT_TRUE(Extended80NaarSingle(e, terug)) << f;
        // The bit patterns are compared because == would take -0.0 for 0.0.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(terug), std::bit_cast<std::uint32_t>(f)) << f;
        // A significand of 64 bits marks the 80-bit format; elsewhere the branch is left out. Only
        // ten bytes are copied, since the rest of a long double is padding.
        if constexpr (std::numeric_limits<long double>::digits == 64) {
            long double ld = f;
            TExtended80 machine{};
            std::memcpy(machine.data(), &ld, 10);
            EXPECT_EQ(e, machine) << f;
        }
    }
    float nan = 0;
    ASSERT_TRUE(Extended80NaarSingle(Extended80UitSingle(std::numeric_limits<float>::quiet_NaN()), nan));
    // A NaN does not equal itself, so only the fact that it stays a NaN can be tested this way.
    EXPECT_TRUE(std::isnan(nan));
    // The last value is 2^53 + 1, which a double cannot hold: a conversion by way of double would
    // give back a neighbour, while the 64-bit significand keeps it exactly.
    for (std::int64_t g : {0LL, 1LL, -1LL, 202605LL, -2147483648LL, 9007199254740993LL}) {
        std::int64_t terug = 7;
        ASSERT_TRUE(Extended80NaarGeheel(Extended80UitGeheel(g), terug));
        EXPECT_EQ(terug, g);
    }
}

// Built from significand and exponent, as another writer may have stored them.
TExtended80 E80(std::uint64_t m, int exponent, bool negatief = false) {
    // Puts the significand in the first eight bytes, low byte first, and the exponent with its
    // bias of 16383 in the last two, with the sign in the highest bit. Exponent 0 becomes 0x3FFF.
    // Nothing is normalised, so a value without its integer bit can be made as well.
    TExtended80 b{};
    for (int i = 0; i < 8; ++i) b[i] = static_cast<std::uint8_t>(m >> (8 * i));
    const unsigned e = static_cast<unsigned>(exponent + 16383) | (negatief ? 0x8000u : 0u);
    b[8] = static_cast<std::uint8_t>(e);
    b[9] = static_cast<std::uint8_t>(e >> 8);
    return b;
}

TEST(WaardeStroom, Extended80RondtHalfNaarEvenEnWeigertWatNietPast) {
    // The integer bit stands explicitly at the top of the significand, so this is 1.0 at exponent
    // 0. A single keeps 24 bits, the last of them bit 40 here; bit 39 is therefore exactly half a
    // step, and the bits below it decide whether a case is a tie.
    constexpr std::uint64_t een = 1ULL << 63;
    struct Geval {
        TExtended80 e;
        bool past;
        float single;
    };
    for (const Geval& g : {
             Geval{E80(een | (1ULL << 39), 0), true, 1.0f},                          // 1 + 2^-24: tie, to even
             Geval{E80(een | (3ULL << 39), 0), true, 1.0f + 2 * FLT_EPSILON},        // 1 + 3 x 2^-24: tie, up
             Geval{E80(een | (1ULL << 39) | 1, 0), true, 1.0f + FLT_EPSILON},         // just above the tie
             Geval{E80(een, 128), false, 0},                                          // 2^128
             Geval{E80(0xFFFFFF8000000000ULL, 127), false, 0},                        // rounds up to 2^128
             Geval{E80(0xFFFFFF7FFFFFFFFFULL, 127), true, FLT_MAX},                   // rounds down to FLT_MAX
             Geval{E80(een, -150), true, 0.0f},                                       // half the smallest: to even
             Geval{E80(een | (een >> 1), -150), true, FLT_TRUE_MIN},                  // 0.75 x 2^-149
             Geval{E80(een, -16000), true, 0.0f},                                     // far below
             Geval{E80(een, 1000, true), false, 0},                                   // far above
             Geval{E80(1ULL << 62, 0), false, 0},                                     // unnormal: no integer bit
         }) {
        float f = -1;
        EXPECT_EQ(Extended80NaarSingle(g.e, f), g.past);
        // The result is compared only when the value fits; after a refusal the test makes no
        // demand on f.
        if (g.past) {
            EXPECT_EQ(f, g.single);
        }
    }
    struct GeheelGeval {
        TExtended80 e;
        std::int64_t waarde;
    };
    // Ties go to the even neighbour, not away from zero: 1.25 x 2 = 2.5 gives 2, 1.75 x 2 = 3.5
    // gives 4, and 0.5 gives 0. The sign does not change this, so -2.5 gives -2.
    for (const GeheelGeval& g : {GeheelGeval{E80(een | (een >> 2), 1), 2},   // 2.5
                                 GeheelGeval{E80(een | (3ULL << 61), 1), 4},   // 3.5
                                 GeheelGeval{E80(een | (een >> 2), 1, true), -2},
                                 GeheelGeval{E80(een, -1), 0}}) {           // 0.5
        std::int64_t w = 99;
        ASSERT_TRUE(Extended80NaarGeheel(g.e, w));
        EXPECT_EQ(w, g.waarde);
    }
}

TEST(WaardeStroom, TekstblokKortInEnVultMetNullen) {
    Bytes b;
    // The limit counts characters of the code page, not bytes of UTF-8: the é is the single byte
    // E9 and five characters remain after the length byte.
    TWaardeSchrijver(b).Tekst("Gérard €5", 5);
    EXPECT_EQ(b, (Bytes{5, 'G', 0xE9, 'r', 'a', 'r'}));
    b.clear();
    // Three characters in a block of four: the length byte says 3 and a zero fills the last place.
    // The character without a byte becomes a question mark, so reading back cannot restore it.
    TWaardeSchrijver(b).Tekst("€ ☃", 4);  // the snowman has no Windows-1252 byte
    EXPECT_EQ(b, (Bytes{3, 0x80, ' ', '?', 0}));
    std::istringstream in(std::string(b.begin(), b.end()));
    EXPECT_EQ(TWaardeLezer(in).Tekst(4), "€ ?");
}

// --- the newest layout ---------------------------------------------------------------------------

TEST_F(TvnBestand, StandaardplanBeginsMetDeVasteBytes) {
    TPlanLijst plannen;
    // This reference stays usable when a second plan is added further down, because the list holds
    // pointers to the plans and only those pointers move.
    TPlan& p = NieuwPlan(plannen);
    p.Invoer.SheetKlaar = 14;
    p.Invoer.Bestand_Versie = 202605;
    p.Invoer.Dagnummer = 20;
    const std::string pad = Pad("standaard.tvn");
    SchrijfInvoerBestand(pad, plannen);
    const Bytes b = Lees(pad);
    ASSERT_EQ(b.size(), kPlanGrootte);
    // SheetKlaar 14 takes two bytes, 02 0E, and the version follows as a number of eleven bytes.
    // The reader depends on this order: the version must be known before the fields that differ
    // per layout.
    EXPECT_EQ(Bytes(b.begin(), b.begin() + 13),
              (Bytes{0x02, 0x0E, 0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x40, 0xDB, 0xC5, 0x10, 0x40}));
    // After SheetKlaar, two numbers, Dagnummer, the separator block and EvaluatieNum: OptieNr 0 as -1.
    EXPECT_EQ(b[2 + 11 + 11 + 2 + 101 + 2], 0x02);
    EXPECT_EQ(b[2 + 11 + 11 + 2 + 101 + 2 + 1], 0xFF);
    // The separator block: length 1, the separator, 99 zero bytes.
    EXPECT_EQ(b[26], 1);
    EXPECT_EQ(b[27], ',');
    EXPECT_TRUE(std::all_of(b.begin() + 28, b.begin() + 127, [](std::uint8_t x) { return x == 0; }));

    // Two plans follow each other directly; no plans give an empty file.
    NieuwPlan(plannen).Invoer = p.Invoer;
    SchrijfInvoerBestand(pad, plannen);
    const Bytes twee = Lees(pad);
    // The file has no header, count or mark between plans, so its size is a plain multiple of one
    // plan's.
    ASSERT_EQ(twee.size(), 2 * kPlanGrootte);
    EXPECT_TRUE(std::equal(b.begin(), b.end(), twee.begin() + kPlanGrootte));
    SchrijfInvoerBestand(pad, TPlanLijst{});
    EXPECT_EQ(fs::file_size(pad), 0u);
}

TEST_F(TvnBestand, VolPlanKomtTerugMetElkBewaardVeld) {
    const auto vol = VolPlan();
    // The fill reaches every stored value: none of them is left at its default.
    auto standaard = std::make_unique<TSchermInvoer>();
    // The comparison goes by field name against a plan with defaults only. Without it a field
    // forgotten in VolPlan would be equal before and after reading and would never be tested.
    InitSchermInvoer(*standaard);
    std::map<std::string, std::string> leeg;
    for (const std::string& r : PlanRegels(*standaard)) leeg[r.substr(0, r.find('='))] = r;
    for (const std::string& r : PlanRegels(*vol)) {
        auto it = leeg.find(r.substr(0, r.find('=')));
        // A filled batch has lines that an empty plan does not list; those have no default to
        // compare with and are passed over.
        if (it != leeg.end()) {
            EXPECT_NE(it->second, r) << "niet gevuld: " << r;
        }
    }

    auto tweede = std::make_unique<TSchermInvoer>(*vol);
    // The second plan differs in two fields from the first, so reading the same plan twice or
    // exchanging the two would show.
    tweede->IsJaarPrognose = false;
    tweede->nKoe = 77;
    const TPlanLijst in = HeenEnTerug({vol.get(), tweede.get()});
    ASSERT_EQ(in.size(), 2u);
    const std::string pad = Pad("plan.tvn");
    EXPECT_EQ(fs::file_size(pad), 2 * kPlanGrootte);
    EXPECT_EQ(in[0]->PlanNaam, "plan");  // the plain name, without folder or extension
    EXPECT_EQ(Verschillen(in[0]->Invoer, *Verwacht(*vol, VersieProgramma, pad)), std::vector<std::string>{});
    EXPECT_EQ(Verschillen(in[1]->Invoer, *Verwacht(*tweede, VersieProgramma, pad)), std::vector<std::string>{});
    // The completing step runs once per plan, after its fields have been read.
    EXPECT_EQ(normen.voltooid, 2);
    // All planted codes are known to the lists, so the reader has no warning to give.
    EXPECT_TRUE(venster.meldingen.empty());

    // Other editions read one plan and leave the navigator blocks unread.
    TPlanLijst een;
    // The same file with two plans, read in another edition: only the first plan comes back, and
    // its navigator fields are expected at their defaults.
    LeesInvoerBestand(pad, een, normen, vum_extern, prog_vum);
    ASSERT_EQ(een.size(), 1u);
    auto verwacht = Verwacht(*vol, VersieProgramma, pad, vum_extern);
    verwacht->Programma = prog_vum;
    EXPECT_EQ(Verschillen(een[0]->Invoer, *verwacht), std::vector<std::string>{});
}

// A plan keeps the family of its document through every save, in the text behind the decimal
// separator: the file keeps its size and differs from one without a family in that block only,
// which every reader, an earlier one too, reads past. A file without one (an earlier version's,
// or one whose block holds something else) takes the family its navigator's mark tells, else none.
TEST_F(TvnBestand, EenPlanHoudtDeFamilieVanZijnDocument) {
    struct Geval {
        const char* wat;
        // xmlType and familie are the two places a plan can carry its family in before saving;
        // gelezen is what must come back in Familie.
        TxmlType xmlType, familie;
        bool navigator;
        TxmlType gelezen;
    } gevallen[] = {
        {"ZUZ-document", xml_zuz, xml_nn, false, xml_zuz},
        {"Ombrisk-document", xml_zr, xml_nn, false, xml_zr},
        {"navigatordocument", xml_qf, xml_nn, true, xml_qf},
        {"tvn van een ZUZ-document", xml_nn, xml_zuz, false, xml_zuz},
        {"nieuw plan", xml_nn, xml_nn, false, xml_nn},
        {"navigatorbestand zonder familie", xml_nn, xml_nn, true, xml_qf},
    };
    auto zonder = std::make_unique<TSchermInvoer>();
    InitSchermInvoer(*zonder);
    zonder->Bestand_Versie = VersieProgramma;
    zonder->Jaartal = 2025;
    zonder->Dagnummer = 20;  // one byte: the separator's block starts at byte 26
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        auto plan = std::make_unique<TSchermInvoer>(*zonder);
        plan->XML_Type = g.xmlType;
        plan->XML_Schema = g.xmlType == xml_nn ? 0 : 1300;
        plan->Familie = g.familie;
        plan->IsBestNavigator = g.navigator;
        // Reads in an edition that stops after one plan and skips the navigator blocks, so the
        // family must come from the first part of the file.
        const TPlanLijst in = HeenEnTerug({plan.get()}, vum_extern);
        ASSERT_EQ(in.size(), 1u);
        EXPECT_EQ(in[0]->Invoer.Familie, g.gelezen);
        EXPECT_EQ(in[0]->Invoer.XML_Type, xml_nn);  // a native file's version gates go by the file
        // Saved again, it keeps it.
        EXPECT_EQ(HeenEnTerug({&in[0]->Invoer}, vum_extern)[0]->Invoer.Familie, g.gelezen);
        // The bytes against those of the same plan without a family.
        auto kaalPlan = std::make_unique<TSchermInvoer>(*plan);
        // Both carriers of the family are cleared but the navigator's mark is left as it was, so
        // the two byte rows can differ in the separator's block alone.
        kaalPlan->XML_Type = xml_nn;
        kaalPlan->Familie = xml_nn;
        const Bytes b = PlanBytesInIndeling(*plan, VersieProgramma);
        const Bytes kaal = PlanBytesInIndeling(*kaalPlan, VersieProgramma);
        ASSERT_EQ(b.size(), kaal.size());
        const std::string woord = FamilieVan(*plan) == xml_nn ? "" : NaamVan(FamilieVan(*plan));
        // The length byte counts the separator as well as the word: without a family it is 1 and
        // only the separator follows.
        EXPECT_EQ(static_cast<std::size_t>(b[26]), 1 + woord.size());
        EXPECT_EQ(std::string(b.begin() + 27, b.begin() + 28 + static_cast<long>(woord.size())), "," + woord);
        // The block runs from byte 26 to 126, one length byte and 100 characters. Equality on both
        // sides of it proves that no other byte depends on the family.
        EXPECT_TRUE(std::equal(b.begin(), b.begin() + 26, kaal.begin()));
        EXPECT_TRUE(std::equal(b.begin() + 127, b.end(), kaal.begin() + 127));
    }
    // A block that holds something else behind the separator: no family, as an earlier reader takes it.
    Bytes b = PlanBytesInIndeling(*zonder, VersieProgramma);
    const std::string anders = ",xml_zuzz";
    // The length byte has to be changed together with the text; with the old length of 1 the
    // reader would see the separator only and the case would test nothing.
    b[26] = static_cast<std::uint8_t>(anders.size());
    std::copy(anders.begin(), anders.end(), b.begin() + 27);
    Schrijf(Pad("anders.tvn"), b);
    TPlanLijst in;
    LeesInvoerBestand(Pad("anders.tvn"), in, normen, vum_extern, prog_vum);
    ASSERT_EQ(in.size(), 1u);
    EXPECT_EQ(in[0]->Invoer.Familie, xml_nn);
}

TEST_F(TvnBestand, TekstenWordenOpHunBlokgrootteAfgekapt) {
    auto plan = std::make_unique<TSchermInvoer>();
    InitSchermInvoer(*plan);
    plan->Bestand_Versie = VersieProgramma;
    // Longer than the largest text block, which holds 255 characters, so each of the fields below
    // is cut at its own limit.
    const std::string lang(300, 'x');
    plan->Veehouder = lang;
    plan->FileHistorie1 = lang;
    plan->VrdBeginGk[1].Omschr = lang;
    plan->VrdBeginGk[1].Voercod = "GK_A" + lang;
    plan->Kunstmesten[1].Omschr = lang;
    plan->Strooisels[1].Omschr = lang;
    plan->Organ_Hydro.Hoog.co2 = lang;
    const TPlanLijst in = HeenEnTerug({plan.get()}, qf_standaard);
    ASSERT_EQ(in.size(), 1u);
    const TSchermInvoer& r = in[0]->Invoer;
    EXPECT_EQ(r.Veehouder, lang.substr(0, 100));
    EXPECT_EQ(r.FileHistorie1, lang.substr(0, 255));
    EXPECT_EQ(r.VrdBeginGk[1].Omschr, lang.substr(0, 50));
    // The code is cut as a whole, so the known GK_A at its start does not survive as a code of its
    // own.
    EXPECT_EQ(r.VrdBeginGk[1].Voercod, ("GK_A" + lang).substr(0, 20));
    EXPECT_EQ(r.Kunstmesten[1].Omschr, lang.substr(0, 100));
    EXPECT_EQ(r.Strooisels[1].Omschr, lang.substr(0, 25));
    EXPECT_EQ(r.Organ_Hydro.Hoog.co2, lang.substr(0, 100));
}

// A batch that leaves the folder's flush to its end still has each file whole and under its own
// name as soon as it is written, a file it replaces included, and no temporary file behind.
TEST_F(TvnBestand, BatchMetUitgesteldeMapBewaartElkBestandMeteen) {
    TPlanLijst plannen;
    NieuwPlan(plannen);
    const std::string eerste = Pad("eerste.tvn"), tweede = Pad("tweede.tvn");
    {
        TMappenLaterVastleggen batch;
        SchrijfInvoerBestand(eerste, plannen);
        {
            // A second batch inside the first: when it ends the outer one is still open, and the
            // file written in it must nevertheless be there already.
            TMappenLaterVastleggen binnen;
            SchrijfInvoerBestand(tweede, plannen);
        }
        EXPECT_GT(fs::file_size(tweede), 1000000u);
        EXPECT_EQ(fs::file_size(eerste), fs::file_size(tweede));
        // Replaces a file written earlier in the same batch. An empty list gives a file of 0
        // bytes, so the old content is easily told from the new.
        SchrijfInvoerBestand(eerste, TPlanLijst{});
        EXPECT_EQ(fs::file_size(eerste), 0u);
    }
    SchrijfInvoerBestand(eerste, plannen);
    EXPECT_EQ(fs::file_size(eerste), fs::file_size(tweede));
    std::vector<std::string> namen;
    for (const auto& e : fs::directory_iterator(map)) namen.push_back(e.path().filename().string());
    std::sort(namen.begin(), namen.end());
    // The exact list of names also proves that no temporary file is left in the folder.
    EXPECT_EQ(namen, (std::vector<std::string>{"eerste.tvn", "tweede.tvn"}));
}

TEST_F(TvnBestand, OudeVersieInHetPlanWordtAlsNieuwsteBewaard) {
    // A plan that came from an older file would otherwise be stored in the newest layout
    // under a version that tells the reader to expect the old one.
    auto vol = VolPlan();
    // The version in the plan decides how the reader takes the bytes, while the writer knows only
    // the newest layout. A version with another layout is therefore raised on saving: 202504 comes
    // back as VersieProgramma.
    vol->Bestand_Versie = 202504;
    const TPlanLijst in = HeenEnTerug({vol.get()}, qf_standaard);
    ASSERT_EQ(in.size(), 1u);
    EXPECT_EQ(in[0]->Invoer.Bestand_Versie, VersieProgramma);
    EXPECT_EQ(Verschillen(in[0]->Invoer, *Verwacht(*vol, VersieProgramma, Pad("plan.tvn"), qf_standaard)),
              std::vector<std::string>{});

    vol->Bestand_Versie = 202603;  // same layout as now: kept
    EXPECT_EQ(HeenEnTerug({vol.get()}, qf_standaard)[0]->Invoer.Bestand_Versie, 202603);
}

// --- conversions while reading ---------------------------------------------------------------------

TEST_F(TvnBestand, LezenWisseltDecimaaltekensEnLaatOngebruikteKunstmestStaan) {
    auto plan = std::make_unique<TSchermInvoer>();
    InitSchermInvoer(*plan);
    plan->Bestand_Versie = VersieProgramma;
    // Natural grassland has to be present, or the nature share of 40 planted below would be
    // dropped on reading.
    plan->OppNatuurA = 2;
    RecVoorraadPartij& p = plan->VrdAanlegGk[3];
    // A description with both a point and a comma shows that separators are exchanged only in the
    // quantities; this text must return unchanged.
    p.Omschr = "kuil 1.5, 2";
    p.Hoev = "12.5";
    p.CO2v = "0,25";
    p.PcNatuur = 40;
    plan->Kunstmesten[2].Namm = "27.0";     // no description, no quantity: not in use
    plan->Kunstmesten[3].Aanvoer = "1.5";   // in use through its quantity
    plan->Kunstmesten[3].Namm = "27.0";
    plan->Strooisels[1].Aanvoer = "3.5";
    const TPlanLijst in = HeenEnTerug({plan.get()}, qf_standaard);
    ASSERT_EQ(in.size(), 1u);
    const TSchermInvoer& r = in[0]->Invoer;
    EXPECT_EQ(r.VrdAanlegGk[3].Omschr, "kuil 1.5, 2");
    EXPECT_EQ(r.VrdAanlegGk[3].Hoev, "12,5");
    EXPECT_EQ(r.VrdAanlegGk[3].CO2v, "0,25");
    EXPECT_EQ(r.VrdAanlegGk[3].PcNatuur, 40);
    // A batch with neither description nor quantity counts as not in use, so its percentage is not
    // taken over. Batch 3 has a quantity only and keeps both of its numbers.
    EXPECT_EQ(r.Kunstmesten[2].Namm, "");
    EXPECT_EQ(r.Kunstmesten[3].Aanvoer, "1,5");
    EXPECT_EQ(r.Kunstmesten[3].Namm, "27,0");
    EXPECT_EQ(r.Strooisels[1].Aanvoer, "3,5");

    // Without natural grassland no nature share is taken over.
    plan->OppNatuurA = 0;
    EXPECT_EQ(HeenEnTerug({plan.get()}, qf_standaard)[0]->Invoer.VrdAanlegGk[3].PcNatuur, 0);

    // The exchange goes towards the separator of the process, whichever that is: the same 0,25 now
    // comes back as 0.25. TearDown restores the earlier separator.
    ZetDecimaalteken('.');
    EXPECT_EQ(HeenEnTerug({plan.get()}, qf_standaard)[0]->Invoer.VrdAanlegGk[3].CO2v, "0.25");
}

TEST_F(TvnBestand, StrooiselsoortZonderGetalWordtTwee) {
    auto plan = std::make_unique<TSchermInvoer>();
    InitSchermInvoer(*plan);
    plan->Bestand_Versie = VersieProgramma;
    plan->Strooisels[4].SoortNr = 3;
    Bytes b = PlanBytesInIndeling(*plan, VersieProgramma);
    // Find the bedding table by the digit of batch 4 and replace it with a letter.
    const std::string digits(b.begin(), b.end());
    // The kind is stored as text: a length byte of 1 and then the digit. The search runs from the
    // end of the file. The literal is split because \x013 would be read as one hexadecimal escape,
    // and the length of 2 is given explicitly.
    const std::size_t cel = digits.rfind(std::string("\x01" "3", 2));
    ASSERT_NE(cel, std::string::npos);
    b[cel + 1] = 'x';
    Schrijf(Pad("soort.tvn"), b);
    TPlanLijst in;
    LeesInvoerBestand(Pad("soort.tvn"), in, normen, qf_standaard, prog_qf);
    ASSERT_EQ(in.size(), 1u);
    // A cell that holds no digit gives kind 2, while a batch whose kind was stored as 0 keeps that
    // 0.
    EXPECT_EQ(in[0]->Invoer.Strooisels[4].SoortNr, 2);
    EXPECT_EQ(in[0]->Invoer.Strooisels[1].SoortNr, 0);
}

TEST_F(TvnBestand, VoercodesWordenOmgezetEnOnbekendeKrijgenMinEen) {
    auto plan = std::make_unique<TSchermInvoer>();
    InitSchermInvoer(*plan);
    plan->Bestand_Versie = VersieProgramma;
    // The five codes cover the outcomes: converted and known, converted but too long, known as it
    // stands, unknown, and known only in another category.
    plan->VrdBeginGk[1].Voercod = "OUD_GK";
    plan->VrdBeginGk[2].Voercod = "OUD_LANG";
    plan->VrdEindKv[60].Voercod = "KV_B";
    plan->VrdAanlegMp[2].Voercod = "GEEN_MP";
    plan->VrdAanlegSm[25].Voercod = "GK_A";  // a code of another category
    const TPlanLijst in = HeenEnTerug({plan.get()}, qf_standaard);
    ASSERT_EQ(in.size(), 1u);
    const TSchermInvoer& r = in[0]->Invoer;
    EXPECT_EQ(r.VrdBeginGk[1].Voercod, "GK_B");
    EXPECT_EQ(r.VrdBeginGk[1].SoortNr, 2);
    EXPECT_EQ(r.VrdBeginGk[2].Voercod, "GK_B_MET_EEN_HEEL_LA");  // converted, then cut to 20
    EXPECT_EQ(r.VrdBeginGk[2].Voercod.size(), 20u);
    EXPECT_EQ(r.VrdBeginGk[2].SoortNr, -1);
    EXPECT_EQ(r.VrdEindKv[60].SoortNr, 2);
    EXPECT_EQ(r.VrdAanlegMp[2].SoortNr, -1);
    EXPECT_EQ(r.VrdAanlegSm[25].SoortNr, -1);
    EXPECT_EQ(r.VrdBeginGk[3].SoortNr, -1);  // no code: no feed
    // Five calls for the five codes that are filled in: batches without a code are not offered for
    // conversion, and the plan's version is already in place at each call.
    EXPECT_EQ(normen.versiesBijConversie, (std::vector<std::int32_t>{VersieProgramma, VersieProgramma,
                                                                     VersieProgramma, VersieProgramma,
                                                                     VersieProgramma}));
    // The unknown codes of the whole file come together in one warning, in the order of the lists:
    // first the opening stocks, then the Aanleg lists. A batch without a code gets -1 as well but
    // is not mentioned.
    ASSERT_EQ(venster.meldingen.size(), 1u);
    EXPECT_EQ(venster.meldingen[0].soort, mtWarning);
    EXPECT_EQ(venster.meldingen[0].tekst,
              "Uitlezen tvn-bestand: " + Pad("plan.tvn") +
                  "\n\nVrdBeginGk[2]: Onbekende voercode voor voer_gk: GK_B_MET_EEN_HEEL_LA"
                  "\nVrdAanlegSm[25]: Onbekende voercode voor voer_sm: GK_A"
                  "\nVrdAanlegMp[2]: Onbekende voercode voor voer_mp: GEEN_MP"
                  "\n\nDeze partijen hebben geen voersoort.");
}

TEST_F(TvnBestand, InEenBibliotheekKomtDeWaarschuwingInDeLijstVanDeAanroeper) {
    auto plan = std::make_unique<TSchermInvoer>();
    InitSchermInvoer(*plan);
    plan->Bestand_Versie = VersieProgramma;
    plan->VrdAanlegMp[2].Voercod = "GEEN_MP";
    TPlanLijst uit, in;
    NieuwPlan(uit).Invoer = *plan;
    SchrijfInvoerBestand(Pad("plan.tvn"), uit);
    TMeldingen lijst;
    // The mode is changed for the read alone. This fixture's TearDown does not reset it, so it has
    // to be put back here for the tests that follow.
    ZetModus(modus_bibliotheek);
    LeesInvoerBestand(Pad("plan.tvn"), in, normen, qf_standaard, prog_qf, &lijst);
    ZetModus(modus_interactief);
    EXPECT_TRUE(venster.meldingen.empty());
    EXPECT_EQ(lijst, TMeldingen{"Uitlezen tvn-bestand: " + Pad("plan.tvn") +
                                "\n\nVrdAanlegMp[2]: Onbekende voercode voor voer_mp: GEEN_MP"
                                "\n\nDeze partijen hebben geen voersoort."});
}

// --- older layouts -----------------------------------------------------------------------------------

TEST_F(TvnBestand, OudereIndelingenWordenGelezenZoalsBeschreven) {
    const auto vol = VolPlan();
    // The differences below are counted from the newest layout, so its size is confirmed first;
    // otherwise one wrong base would make every older layout fail.
    ASSERT_EQ(PlanBytesInIndeling(*vol, VersieProgramma).size(), kPlanGrootte);
    // Size of each older layout against the newest one for this plan, counted from the
    // differences: a flag is 1 byte, a number 11, a small integer 2, a fertiliser column
    // 40 x 101 bytes.
    const long long v202501 = -1 /*ScreeningAan*/ - 8 /*PrimApart*/ + (3 * 23 - 14) /*stripping*/ - 15 * 11 /*crops*/ -
                              14 /*methane treatment*/ + 11 /*after PcHuis*/ - 5 * 40 * 101 /*fertiliser columns*/ +
                              40 * 2 /*integer before VormVlb*/ - 11 /*EneGroen_PcDies*/;
    // Each difference builds on the one before. The terms add up to -20253 bytes for 202501,
    // -20333 for 202504, -21181 for 202400 and -21115 for 202312, so a change in one layout has to
    // be entered only once.
    const long long v202504 = v202501 - 40 * 2;
    const long long v202400 = v202501 - 3 * 23 /*no stripping groups*/ - 2 * 12 /*rumen, methane parameters*/ -
                              4 * 2 /*five soil shares*/ + (1 + 4 * 8 * 11) - (3 + 20 * 11 + 75 * 11) /*old soil*/ -
                              12 * 11 /*rotation*/;
    const long long v202312 = v202400 - 1 /*grass-intake switch*/ + (6 * 11 + 1) /*group before the soil shares*/;
    struct Geval {
        std::int32_t versie;
        long long verschil;
    };
    // One version per layout, each at or near the first that uses it; 202505 is -20333 + 8 =
    // -20325 because the eight PrimApart flags are present there. 202305 has the same layout as
    // 202312.
    for (const Geval& g : {Geval{202600, 11}, Geval{202505, v202504 + 8}, Geval{202504, v202504},
                           Geval{202501, v202501}, Geval{202400, v202400}, Geval{202312, v202312},
                           Geval{202305, v202312}}) {
        SCOPED_TRACE(g.versie);
        Bytes b = PlanBytesInIndeling(*vol, g.versie);
        EXPECT_EQ(static_cast<long long>(b.size()) - static_cast<long long>(kPlanGrootte), g.verschil);
        const Bytes kopie = b;
        // The plan is put in the file twice and the second one is compared: it is read correctly
        // only when the first was consumed to its last byte. The copy is needed because a vector
        // may not be given a range of itself to insert.
        b.insert(b.end(), kopie.begin(), kopie.end());
        Schrijf(Pad("oud.tvn"), b);
        TPlanLijst in;
        LeesInvoerBestand(Pad("oud.tvn"), in, normen, qf_navigator, prog_qf);
        ASSERT_EQ(in.size(), 2u);
        EXPECT_EQ(Verschillen(in[1]->Invoer, *Verwacht(*vol, g.versie, Pad("oud.tvn"))), std::vector<std::string>{});
    }
}

// Where the values stand in the bytes, found independently of the reader: the fill gives
// every number a value of its own, so a run of numbers in the documented order is found
// only when the layout holds them in that order; table cells are found from the first cell.
std::size_t ZoekReeks(const Bytes& b, std::initializer_list<float> waarden) {
    // The values are encoded by the writer first, so the search is for whole numbers with their
    // tags and a match must be uninterrupted: a flag or text between two of them breaks it.
    Bytes reeks;
    TWaardeSchrijver w(reeks);
    for (float f : waarden) w.Getal(f);
    auto it = std::search(b.begin(), b.end(), reeks.begin(), reeks.end());
    return it == b.end() ? std::string::npos : static_cast<std::size_t>(it - b.begin());
}

std::size_t ZoekTekstblok(const Bytes& b, const std::string& utf8, std::size_t n) {
    // A block is its length byte plus n characters. The zeros behind the text take part in the
    // search, so a longer text with the same beginning does not match.
    Bytes blok(n + 1);
    ZetTekstBlok(blok.data(), utf8, n);
    auto it = std::search(b.begin(), b.end(), blok.begin(), blok.end());
    return it == b.end() ? std::string::npos : static_cast<std::size_t>(it - b.begin());
}

// A table is stored column by column, and column and row count from 1. Column 2, row 3 of a table
// with 40 rows of 100 characters begins (40 + 3 - 1) x 101 = 4242 bytes after the first cell.
std::string Cel(const Bytes& b, std::size_t tabel, int kolom, int rij, int rijen, std::size_t n) {
    return TekstUitBlok(&b[tabel + (static_cast<std::size_t>(kolom - 1) * rijen + rij - 1) * (n + 1)], n, 0);
}

TEST(TvnIndeling, WaardenStaanInDeVolgordeVanDeIndeling) {
    const auto vol = VolPlan();
    const TSchermInvoer& r = *vol;
    // The newest layout, one from before the split of the arable areas and one with the old soil
    // figures; each case below names the bytes it has to be found in.
    const Bytes nu = PlanBytesInIndeling(r, VersieProgramma);
    const Bytes oud = PlanBytesInIndeling(r, 202501);
    const Bytes oudst = PlanBytesInIndeling(r, 202312);
    const auto& c1 = r.Akkerbouw.Gewassen[1];
    const auto& c2 = r.Akkerbouw.Gewassen[2];
    struct Geval {
        const char* wat;
        const Bytes* bytes;
        std::initializer_list<float> reeks;
    };
    const Geval gevallen[] = {
        {"areas", &nu, {r.OppGrasprL, r.OppGrasprN, r.OppGrasprR, r.OppGrasprH, r.OppGrasprA, r.OppMaisL}},
        {"herd", &nu, {r.OppNatuurA, r.nKoe}},
        {"milk", &nu,
         {r.Melk_LevFabriek.KgMelk, r.Melk_LevFabriek.PcVet, r.Melk_LevFabriek.PcEiwit, r.Melk_LevFabriek.GhUreum,
          r.Melk_LevFabriek.GhFosfor, r.Melk_ZelfZuivel.KgMelk}},
        {"other grazers", &nu, {r.OvGraas[16].nDieren, r.OvGraas[17].nDieren, r.OvGraas[1].nIntern}},
        {"crops", &nu,
         {c1.Opp_AkkH, c1.Opp_AkkV, c1.Opp_Gras, c1.Opp_Mais, c1.HpHoev[2], c1.HpHoev[4], c1.HpHoev[5], c1.BpHoev[2],
          c1.BpHoev[4], c1.BpHoev[5], c1.HpGehAfN, c1.HpGehAfP, c1.BpGehAfN, c1.BpGehAfP, c2.Opp_AkkH}},
        {"old crops", &oud,
         {c1.Opp_Akker, c1.Opp_Gras, c1.Opp_Mais, c1.HpHoev[2], c1.HpHoev[4], c1.HpHoev[5], c1.BpHoev[2], c1.BpHoev[4],
          c1.BpHoev[5], c1.HpGehAfN, c1.HpGehAfP, c1.BpGehAfN, c1.BpGehAfP, c2.Opp_Akker}},
        {"grazing", &nu,
         {r.WeidMk_B.Dgn, r.WeidMk_O.Dgn, r.CombiMk_B.Dgn, r.CombiMk_O.Dgn, r.ZstvMk_B.Dgn, r.ZstvMk_O.Dgn,
          r.WeidMk_B.Uur, r.WeidMk_O.Uur, r.CombiMk_B.Uur, r.CombiMk_O.Uur, r.WeidKa_B.Dgn, r.WeidKa_O.Dgn,
          r.WeidPi_B.Dgn, r.WeidPi_O.Dgn, r.WeidKa_B.Uur, r.WeidKa_O.Uur, r.WeidPi_B.Uur, r.WeidPi_O.Uur,
          r.WeidMk_O.Vgn, r.WeidMk_B.Vgn, r.CombiMk_O.Vgn, r.CombiMk_B.Vgn, r.ZstvMk_O.Vgn, r.ZstvMk_B.Vgn,
          r.WeidPi_O.Vgn, r.WeidPi_B.Vgn, r.WeidKa_O.Vgn, r.WeidKa_B.Vgn, r.WeidOvg_Vgn}},
        {"manure removed and supplied", &nu,
         {r.DmGraasAfv.Ton, r.DmGraasAfv.kgN, r.DmGraasAfv.kgP2O5, r.DmGraasAan.Ton, r.DmGraasAan.kgN,
          r.DmGraasAan.kgP2O5, r.VmGraasAfv.Ton}},
        {"sales", &nu,
         {r.Afvoer_Gkn[1].Hoev, r.Afvoer_Gkn[1].P, r.Afvoer_Gkn[1].VEM, r.Afvoer_Gkn[1].N, r.Afvoer_Gkn[2].Hoev}},
        {"old sales", &oud, {r.Afvoer_Sm[4].Hoev, r.Afvoer_Sm[4].P, r.Afvoer_Sm[4].VEMex, r.Afvoer_Sm[4].N,
                             r.Afvoer_Ov[1].Hoev, r.Afvoer_Ov[1].P, r.Afvoer_Ov[1].N}},
        {"follow crops", &nu,
         {r.VolgGewas.Maisland.Opp.VangNiet, r.VolgGewas.Maisland.Opp.VangWel, r.VolgGewas.Akkerland.Opp.VangNiet,
          r.VolgGewas.Akkerland.Opp.VangWel, r.VolgGewas.Grasland.Opp.TeeltMais, r.VolgGewas.Grasland.Opp.TeeltAkker,
          r.VolgGewas.Maisland.Opp.TeeltGras, r.VolgGewas.Maisland.Opp.TeeltAkker,
          r.VolgGewas.Akkerland.Opp.TeeltGras, r.VolgGewas.Akkerland.Opp.TeeltMais}},
        {"harvest", &nu,
         {r.VolgGewas.Maisland.OogstGras.Hoev, r.VolgGewas.Maisland.OogstGras.N, r.VolgGewas.Maisland.OogstGras.P,
          r.VolgGewas.Maisland.OogstGras.VEM, r.VolgGewas.Akkerland.OogstGras.Hoev}},
        {"organic soils", &nu, {r.Organ_Akker.pcPerceel, r.Miner_Natuur.Regio_OS}},
        {"old soil", &oudst,
         {r.MinerEx_Natuur.pcMonst_OS, r.MinerEx_Natuur.pcHandm, r.MinerEx_Natuur.Regio_OS, r.MinerEx_Natuur.Regio_SOC,
          r.MinerEx_Natuur.Regio_Lutum, r.MinerEx_Natuur.Regio_CN, r.Organ_Natuur.pcKust, 0.0f,
          r.MinerEx_Graspr.pcMonst_OS}},
        {"stocks", &nu,
         {r.DmGraasVrd_Begin.ton, r.DmGraasVrd_Eind.ton, r.DmGraasVrd_Begin.ghN, r.DmGraasVrd_Eind.ghN,
          r.DmGraasVrd_Begin.ghP2O5, r.DmGraasVrd_Eind.ghP2O5, r.VmGraasVrd_Begin.ton}},
        {"energy", &nu,
         {r.EneVerbruikRegis.Elek.Totaal, r.EneVerbruikRegis.Elek.Overig, r.EneVerbruikRegis.Gas.Totaal}},
        {"digestion", &nu,
         {r.MestVergisting_Bed.Hoev_Ton, r.MestVergisting_Ext.Hoev_Ton, r.MestVergisting_Bed.Substraat.Aanvoer.Ton,
          r.MestVergisting_Bed.Substraat.Aanvoer.kgN, r.MestVergisting_Bed.Substraat.Aanvoer.kgP,
          r.MestVergisting_Bed.Substraat.Afvoer.Ton}},
    };
    // Only the presence of the run is asked, not its place, so a change of size earlier in the
    // file does not touch these cases.
    for (const Geval& g : gevallen) EXPECT_NE(ZoekReeks(*g.bytes, g.reeks), std::string::npos) << g.wat;
    // The order of the columns in the fertiliser and feed-batch tables.
    for (std::int32_t versie : {VersieProgramma, 202504, 202501}) {
        SCOPED_TRACE(versie);
        const Bytes b = PlanBytesInIndeling(r, versie);
        const RecKunstmestPartij& k = r.Kunstmesten[3];
        // The first batch's description is the first cell of the table and its text occurs nowhere
        // else, so the place found is the start of the table.
        const std::size_t km = ZoekTekstblok(b, r.Kunstmesten[1].Omschr, 100);
        ASSERT_NE(km, std::string::npos);
        // From 202504 on two more columns stand before Aanvoer, the first of them the code. The
        // later columns shift along: MgCO3 is column 14 there and column 12 in the older layout.
        const int a = versie >= 202504 ? 4 : 2;
        EXPECT_EQ(Cel(b, km, 2, 3, 40, 100), versie >= 202504 ? k.KmCode : k.Aanvoer);
        EXPECT_EQ(Cel(b, km, a, 3, 40, 100), k.Aanvoer);
        EXPECT_EQ(Cel(b, km, a + 10, 3, 40, 100), k.MgCO3);
        EXPECT_EQ(Cel(b, km, 1, 40, 40, 100), r.Kunstmesten[40].Omschr);
        const std::size_t gk = ZoekTekstblok(b, r.VrdBeginGk[1].Omschr, 50);
        ASSERT_NE(gk, std::string::npos);
        const RecVoorraadPartij& p = r.VrdBeginGk[7];
        // The fifth column is the one shared by the two energy values, so the same cell is
        // compared with VEM or VEMex depending on the version.
        EXPECT_EQ(Cel(b, gk, 5, 7, 75, 50), versie >= 202600 ? p.VEM : p.VEMex);
        EXPECT_EQ(Cel(b, gk, 14, 7, 75, 50), p.CH4[1]);
        EXPECT_EQ(Cel(b, gk, 20, 7, 75, 50), p.CO2v);
        // The table has 75 rows but the list has only 40 batches, so row 41 is empty. The unused
        // rows still take their space: a whole table is 25 x 75 x 51 = 95625 bytes, the step to
        // the next one.
        EXPECT_EQ(Cel(b, gk, 1, 41, 75, 50), "");
        // The next table, of maize silage, follows at 25 x 75 cells.
        EXPECT_EQ(Cel(b, gk + 95625, 1, 1, 75, 50), r.VrdBeginSm[1].Omschr);
    }
}

TEST_F(TvnBestand, BestandVan2022WordtGeweigerd) {
    // Three values are enough for this file, because the version is judged before anything after
    // the year is needed.
    Bytes b;
    TWaardeSchrijver w(b);
    w.Geheel(14);
    w.GetalGeheel(202212);
    w.GetalGeheel(2022);
    Schrijf(Pad("oud.tvn"), b);
    TPlanLijst in;
    // A plan already in the list shows that a refusal leaves the caller's plans alone and adds
    // none.
    NieuwPlan(in).PlanNaam = "al aanwezig";
    LeesInvoerBestand(Pad("oud.tvn"), in, normen, qf_standaard, prog_qf);
    ASSERT_EQ(in.size(), 1u);
    EXPECT_EQ(in[0]->PlanNaam, "al aanwezig");
    // A file that is too old is refused with a message in the window and not with an exception,
    // unlike a damaged one.
    ASSERT_EQ(venster.meldingen.size(), 1u);
    EXPECT_EQ(venster.meldingen[0].soort, mtError);
    EXPECT_EQ(venster.meldingen[0].knoppen, mbOK);
    EXPECT_EQ(venster.meldingen[0].tekst,
              Pad("oud.tvn") +
                  "\n\nDit bestand is afkomstig uit een oude versie van het programma, namelijk versie: 2022.12\n"
                  "Helaas kunnen alleen bestanden gemaakt met een versie vanaf 2023.05 hier nog worden ingelezen.");
    EXPECT_EQ(normen.voltooid, 0);

    // A refused second plan keeps the first; version 202305 is the oldest read.
    Bytes nav = PlanBytesInIndeling(*VolPlan(), 202305);
    nav.insert(nav.end(), b.begin(), b.end());
    Schrijf(Pad("nav.tvn"), nav);
    TPlanLijst twee;
    LeesInvoerBestand(Pad("nav.tvn"), twee, normen, qf_navigator, prog_qf);
    EXPECT_EQ(twee.size(), 1u);
    EXPECT_EQ(venster.meldingen.size(), 2u);
}

// --- damaged files -----------------------------------------------------------------------------------

// A file that ends early names the field it ended in and the byte where the data ended.
TEST_F(TvnBestand, AfgebrokenBestandNoemtHetVeldWaarHetOphoudt) {
    auto plan = VolPlan();
    const Bytes b = PlanBytesInIndeling(*plan, VersieProgramma);
    const std::string pad = Pad("kort.tvn");
    const std::string kop = "Uitlezen tvn-bestand: " + pad + "\n\nBeschadigd bestand: het bestand houdt op bij ";
    struct Geval {
        std::size_t lengte;
        const char* veld;
    };
    // The byte reported is where the data ends, not where the field begins. Jaartal occupies bytes
    // 13 to 23, so a file of 20 bytes ends inside it, and a file of 1 byte has the tag of
    // SheetKlaar without its value. The length 2945 short of the end lacks just the last byte
    // before the navigator blocks.
    for (const Geval& g : {Geval{0, "SheetKlaar"}, Geval{1, "SheetKlaar"}, Geval{20, "Jaartal"},
                           Geval{500000, "VrdAanlegGk"},  // inside a table of text blocks
                           Geval{b.size() - 2945, "MestVergisting_Bed.Substraat.Vrd_Eind.kgP"},
                           Geval{b.size() - 1, "NavigatorRes_Sub.NavigatorRes_Sub"}}) {
        SCOPED_TRACE(g.lengte);
        Schrijf(pad, Bytes(b.begin(), b.begin() + static_cast<long>(g.lengte)));
        TPlanLijst in;
        EXPECT_EQ(LeesFout(pad, in, qf_navigator), kop + g.veld + " (byte " + std::to_string(g.lengte) + ")");
        // A plan that was read in part is not added to the list.
        EXPECT_TRUE(in.empty());
    }
    // Without the navigator blocks the plan is complete for other editions; in the navigator
    // edition the first plan stays when the second is missing.
    Schrijf(pad, Bytes(b.begin(), b.end() - 2944));
    TPlanLijst in;
    EXPECT_EQ(LeesFout(pad, in), "(geen fout)");
    EXPECT_EQ(in.size(), 1u);
    // The file holds one whole plan. The navigator edition looks for another and reports the
    // missing start of it, at a byte equal to the file's size, yet the plan already read stays in
    // the list.
    Schrijf(pad, b);
    TPlanLijst nav;
    EXPECT_EQ(LeesFout(pad, nav, qf_navigator), kop + "SheetKlaar (byte " + std::to_string(b.size()) + ")");
    EXPECT_EQ(nav.size(), 1u);
}

TEST_F(TvnBestand, BeschadigdeWaardenGevenEenDuidelijkeMelding) {
    auto plan = std::make_unique<TSchermInvoer>();
    InitSchermInvoer(*plan);
    plan->Bestand_Versie = VersieProgramma;
    plan->Dagnummer = 20;
    // One undamaged plan serves as the base; each case changes a few bytes in a copy of it, so the
    // damage described is the only one present.
    const Bytes goed = PlanBytesInIndeling(*plan, VersieProgramma);
    const std::string pad = Pad("kapot.tvn");
    const std::string kop = "Uitlezen tvn-bestand: " + pad + "\n\n";
    // Offsets in the newest layout: SheetKlaar 0, the version 2, the separator block 26, the
    // first flag 131, Veehouder 139, nKoe after 15 texts, 2 history names, a flag and the
    // areas; the first feed-batch table after the arable crops.
    const std::size_t nKoe = 139 + 15 * 101 + 2 * 256 + 1 + 20 * 11;
    // The first cell of the first feed-batch table. A column takes 75 x 51 = 3825 bytes, so the
    // second column, Hoev, starts at 13082.
    const std::size_t tabel = 9257;
    // A tag of another kind than the field's: the system's text, with the field and the byte.
    const std::string kSoort = "waarde van een verkeerde soort (Invalid property value)";
    struct Geval {
        std::size_t plek;
        Bytes bytes;
        std::string melding;
    };
    // The last two of the ten bytes hold sign and exponent: 7F 7F is far beyond a single, FF 3F
    // with 0x40 before it lacks the integer bit, FF 7F with 0xC0 is a NaN and FF FF with 0x80 is
    // minus infinity. For the version the exponent stands at 2 + 9 = 11, and FF 43 makes it about
    // 2^1024. The message names the byte where the field starts, not the byte changed.
    for (const Geval& g : {
             Geval{0, {0x08}, "Beschadigd bestand: " + kSoort + " bij SheetKlaar (byte 0)"},
             Geval{2, {0x09}, "Beschadigd bestand: " + kSoort + " bij Bestand_Versie (byte 2)"},
             Geval{131, {0x02}, "Beschadigd bestand: " + kSoort + " bij IsBestValidTvn (byte 131)"},
             Geval{139, {101}, "Beschadigd bestand: tekstlengte 101 in een blok van 100 tekens bij Veehouder (byte 139)"},
             Geval{26, {255}, "Beschadigd bestand: tekstlengte 255 in een blok van 100 tekens bij (decimaalteken) (byte 26)"},
             Geval{nKoe + 1, {0, 0, 0, 0, 0, 0, 0, 0x80, 0x7F, 0x7F}, "Beschadigd bestand: getal buiten het bereik van een enkelvoudig getal bij "
                                           "nKoe (byte " + std::to_string(nKoe) + ")"},
             Geval{nKoe + 1, {0, 0, 0, 0, 0, 0, 0, 0x40, 0xFF, 0x3F},
                   "Beschadigd bestand: ongeldig getal bij nKoe (byte " + std::to_string(nKoe) + ")"},
             // A NaN or an infinity is no number of cows, whatever the bits say.
             Geval{nKoe + 1, {0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0x7F},
                   "Beschadigd bestand: geen eindig getal bij nKoe (byte " + std::to_string(nKoe) + ")"},
             Geval{nKoe + 1, {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0xFF},
                   "Beschadigd bestand: geen eindig getal bij nKoe (byte " + std::to_string(nKoe) + ")"},
             Geval{2 + 9, {0xFF, 0x43}, "Beschadigd bestand: geheel getal buiten bereik bij Bestand_Versie (byte 2)"},
             Geval{tabel + 75 * 51, {51},
                   "Beschadigd bestand: tekstlengte 51 in een blok van 50 tekens bij VrdBeginGk[1].Hoev (byte " +
                       std::to_string(tabel + 75 * 51) + ")"},
         }) {
        SCOPED_TRACE(g.melding);
        Bytes b = goed;
        std::copy(g.bytes.begin(), g.bytes.end(), b.begin() + static_cast<long>(g.plek));
        Schrijf(pad, b);
        TPlanLijst in;
        EXPECT_EQ(LeesFout(pad, in), kop + g.melding);
        // Whatever the field, the damaged plan is not handed to the caller.
        EXPECT_TRUE(in.empty());
    }
    // A length byte beyond its block in rows that are not used is filler and is ignored.
    Bytes b = goed;
    b[tabel + 74 * 51] = 200;  // row 75 of column 1
    Schrijf(pad, b);
    TPlanLijst in;
    EXPECT_EQ(LeesFout(pad, in), "(geen fout)");
}

TEST_F(TvnBestand, FalendeVoltooiingLaatGeenPlanAchter) {
    // Derives from the working lists and lets only the last step fail, so the plan has been read
    // in full when the exception comes.
    struct FoutNormen : TestNormen {
        void VoltooiNaLezen(TSchermInvoer&) const override {
            throw EFout("Oude stalcode niet gevonden in conversielijst voor codering stallen melkvee: X");
        }
    } fout;
    TPlanLijst uit;
    NieuwPlan(uit).Invoer.Bestand_Versie = VersieProgramma;
    SchrijfInvoerBestand(Pad("a.tvn"), uit);
    TPlanLijst in;
    try {
        LeesInvoerBestand(Pad("a.tvn"), in, fout, qf_standaard, prog_qf);
        FAIL();
    } catch (const EFout& e) {
        // The reader puts the file's name in front of the text of an error raised by the
        // completing step, so the user can see which file it concerns.
        EXPECT_EQ(std::string(e.what()), "Uitlezen tvn-bestand: " + Pad("a.tvn") +
                                             "\n\nOude stalcode niet gevonden in conversielijst voor codering stallen "
                                             "melkvee: X");
    }
    // Although all fields were read, a plan that was not completed does not stay in the list.
    EXPECT_TRUE(in.empty());
}

TEST_F(TvnBestand, BestandDatNietOpentGeeftDeSysteemfout) {
    TPlanLijst in;
    // A missing file and a folder. On POSIX systems a folder can be opened for reading and fails
    // only at the first read, yet both have to give the same kind of error about opening.
    for (const std::string& pad : {Pad("bestaat-niet.tvn"), map.string()}) {
        try {
            LeesInvoerBestand(pad, in, normen, qf_standaard, prog_qf);
            FAIL() << pad;
        } catch (const EInOutFout& e) {
            // Only the beginning is compared, because the rest is the system's own text and
            // differs between machines.
            EXPECT_EQ(std::string(e.what()).rfind("Kan bestand \"" + pad + "\" niet openen: ", 0), 0u) << e.what();
        }
    }
    EXPECT_TRUE(in.empty());
}

// --- saving safely ---------------------------------------------------------------------------------------

TEST_F(TvnBestand, OpslaanVervangtHetBestandPasAlsHetNieuweKlaarIs) {
    const std::string pad = Pad("boer.tvn");
    // Three bytes stand for the file saved before; they are easily recognised when a failed save
    // has to leave them in place.
    Schrijf(pad, Bytes{1, 2, 3});
    ::chmod(pad.c_str(), 0640);
    TPlanLijst plannen;
    NieuwPlan(plannen).Invoer.Bestand_Versie = VersieProgramma;
    plannen[0]->Invoer.Dagnummer = 20;
    // The null entry comes after a valid plan, so the save fails when there is already something
    // to write. The old file must still be untouched then.
    plannen.push_back(nullptr);
    EXPECT_THROW(SchrijfInvoerBestand(pad, plannen), EFout);
    EXPECT_EQ(Lees(pad), (Bytes{1, 2, 3}));

    plannen.pop_back();
    SchrijfInvoerBestand(pad, plannen);
    EXPECT_EQ(fs::file_size(pad), kPlanGrootte);
    // The new file takes over the rights of the one it replaces, 0640 here: reading and writing
    // for the owner, reading for the group.
    EXPECT_EQ(fs::status(pad).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    // Writing over a folder fails, leaves the folder and no temporary file behind.
    fs::create_directories(map / "map.tvn");
    // The target exists but is a folder, and in the next case the folder in the path does not
    // exist. Both count as system errors, unlike the null plan above.
    EXPECT_THROW(SchrijfInvoerBestand(Pad("map.tvn"), plannen), EInOutFout);
    EXPECT_TRUE(fs::is_directory(map / "map.tvn"));
    EXPECT_THROW(SchrijfInvoerBestand(Pad("geen-map/x.tvn"), plannen), EInOutFout);
    std::vector<std::string> namen;
    for (const auto& e : fs::directory_iterator(map)) namen.push_back(e.path().filename().string());
    std::sort(namen.begin(), namen.end());
    // Two names remain after three failed saves and one good one, so none of the failures left a
    // temporary file.
    EXPECT_EQ(namen, (std::vector<std::string>{"boer.tvn", "map.tvn"}));
}

TEST_F(TvnBestand, PlanRegelsNoemenVeldEnWaarde) {
    auto plan = std::make_unique<TSchermInvoer>();
    InitSchermInvoer(*plan);
    plan->nKoe = 95.5f;
    // The line break must appear in the listing as \x0A, so that each field remains one line.
    plan->Stallen[3].StalNaam = "stal\nB";
    plan->VrdAanlegGk[2].Hoev = "12,5";
    // Takes an index well into each list, so the listing must expand arrays and number their
    // elements as the plan does.
    plan->Navigator_Hfd[24].Dagnummer = 200;
    plan->OmToedAkker[15][11] = 1.25f;
    const std::vector<std::string> regels = PlanRegels(*plan);
    // The list mixes changed fields with defaults such as UbnNummer[1]=0000 and
    // StrooiBest_Kalk.Melkvee=100. A batch that is filled is listed with its untouched fields too,
    // hence SoortNr=-1 for batch 2.
    for (const char* regel : {"nKoe=95.5", "Stallen[3].StalNaam=stal\\x0AB", "VrdAanlegGk[2].Hoev=12,5",
                              "VrdAanlegGk[2].SoortNr=-1", "Navigator_Hfd[24].Dagnummer=200", "OmToedAkker[15][11]=1.25",
                              "StrooiBest_Kalk.Melkvee=100", "UbnNummer[1]=0000", "OptieNr=0"})
        EXPECT_NE(std::find(regels.begin(), regels.end(), regel), regels.end()) << regel;
    // Batches without content are left out of the listing: no opening stock was filled, so no line
    // begins with that name.
    EXPECT_EQ(std::count_if(regels.begin(), regels.end(),
                            [](const std::string& r) { return r.rfind("VrdBeginGk[", 0) == 0; }),
              0);
}

}  // namespace

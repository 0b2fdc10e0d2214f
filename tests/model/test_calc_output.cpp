// The calculation output: a reset leaves nothing of the previous farm.

#include <gtest/gtest.h>

#include <memory>

#include "model/calc_output.h"
#include "model/error.h"

using namespace tolvane;

namespace {

// Fills every element of arrays of any depth with a non-empty value.
void Vul(std::string& s) { s = "12,5"; }
// The overloads take their argument by non-const reference, so no conversion between types can
// occur: a new element type needs its own overload before an array of it can be filled.
void Vul(float& f) { f = 12.5f; }
void Vul(std::int32_t& i) { i = 12; }
void Vul(bool& b) { b = true; }
template <typename T, int Lo, int Hi>
void Vul(Arr<T, Lo, Hi>& a) {
    // Calls the overload for the element, which for an array of arrays is this template again,
    // until a plain value or record is reached. The reference makes the change land in the array
    // itself.
    for (auto& x : a) Vul(x);
}
void Vul(RecConfrontatie& r) {
    Vul(r.ProdVg), Vul(r.ProdGk), Vul(r.ProdSm), Vul(r.ProdGras), Vul(r.ProdMais), Vul(r.OntGrMaTot);
    Vul(r.OntGrMaHa), Vul(r.VoeropnKoe), Vul(r.VoeropnVee), Vul(r.Vastlegging), Vul(r.VerliesN), Vul(r.Excretie);
    Vul(r.VoordeelKg), Vul(r.VoordeelPc);
}
void Vul(RecCheckMest& r) {
    // The list holds addresses because an initializer list can't hold references; through them the
    // record's own fields are filled.
    for (arr02* a : {&r.Productie, &r.Aanvoer, &r.Afvoer, &r.VrdBegin, &r.VrdEind, &r.BewerkIng1, &r.BewerkUit1,
                     &r.BewerkIng2, &r.BewerkUit2, &r.BewerkIng3, &r.BewerkUit3, &r.Beschikbaar, &r.ToedMais,
                     &r.ToedAkker, &r.ToedNatuur, &r.ToedGrasPr})
        Vul(*a);
}

// An output as a run for a farm with other grazers, manure flows and greenhouse gases
// leaves it.
void VulAlsNaEenBerekening(TRekenUitvoer& u) {
    // A choice of fields of different kinds, not the whole output: texts, numbers, nested arrays
    // and records. A new group of results deserves a line here, or the reset test won't notice
    // when it is left behind.
    u.UitvoerCompleet = true;
    u.UitslagScreening = 3;
    u.RekenDatumTijd = "01-02-2026 10:00";
    Vul(u.ExcretieForf_Dier);
    Vul(u.VoedingOvg_OpnameHoev);
    Vul(u.OvGraas_Opname_Vem);
    u.AandeelNatuur_Vg = 0.3f;
    Vul(u.Voeding_Opname_Mp);
    Vul(u.Ammoniak_Bedrijf);
    Vul(u.EmissieNH3_VrlScheur);
    u.CH4oxi_ExtraUit_dg = 180;
    Vul(u.BEC_Koolstof_Melk);
    Vul(u.Luchtwassen);
    Vul(u.BemestingAkker);
    Vul(u.DzhBedrijf_Energie);
    Vul(u.DzhMelkvee_Berekend);
    Vul(u.ScoreOpbGrMa);
    Vul(u.RefBedrijfAan);
    Vul(u.KringBedrijfAfv);
    u.StrVerbruik_Totaal = RecStrTotaal{1000, 5, 1};
    Vul(u.VrdVmStalAangepast);
    Vul(u.BeschikbaarOverig);
    u.toedRenuWatKorting = 0.5f;
    u.GehalteOverig = RecMestGehalte{1, 2, 3, 4};
    u.EneVerbruikNorm.Dies_ltr = 800;

    RecBkg& b = u.Broeikasgassen;
    b.CO2_Pens = 1;
    b.CO2_Aan_Afdek = 2;
    Vul(b.ProdVlees);
    b.AllocVlees = 0.1f;
    Vul(b.Pens), Vul(b.Stop), Vul(b.Veld), Vul(b.Energie), Vul(b.Aanvoer), Vul(b.Totaal);

    TConfrontatie& c = u.Confrontatie;
    c.BepOpnPtotaal = "7";
    c.VervVerlSm = "8";
    Vul(c.Kringloop);
    Vul(c.Metingen);

    TMeststromen& m = u.Meststromen;
    // The arrays of type arr02 and those of type arr2 need separate loops, since the pointers in
    // one list must share a type.
    for (arr02* a : {&m.OmBeginVrd, &m.OmExcretie, &m.OmStroVorest, &m.OmAanvoer, &m.OmAfvoer, &m.OmToediening,
                     &m.OmWeidemest, &m.OmEindVrd, &m.DrmVrdMut, &m.DrmAanAfv, &m.DrmAanvoer})
        Vul(*a);
    for (arr2* a : {&m.DrmExcretie, &m.DrmPlaats, &m.DrmRuimte, &m.DrmBoven, &m.WkcEigen, &m.WkcGraasAan,
                    &m.WkcOverig, &m.WkcCompost, &m.MstWerkz, &m.MstKume, &m.MstRuim, &m.MstOver})
        Vul(*a);

    // Goes over the manure kinds by iteration, so a kind added to the array is filled without a
    // change here.
    for (RecCheckMest& r : u.CheckMest.Mest) Vul(r);
    Vul(u.CheckMest.Nverl);
    u.CheckScheidenDigest.FracDik.Fosfaat = 4;
    u.CheckScheidenDmStal.Nemissie = 2;
    u.Navigator_Sub.TAN_Productie = 9;
    u.KPI_NtoedMest_frOmAan = 0.4f;
}

TEST(RekenUitvoer, NulstellingGeeftEenNieuwObject) {
    auto nieuw = std::make_unique<TRekenUitvoer>();
    auto uitvoer = std::make_unique<TRekenUitvoer>();
    VulAlsNaEenBerekening(*uitvoer);
    // Guards the test itself: if the filled output equalled a new one, the equality after the
    // reset would prove nothing.
    ASSERT_FALSE(*uitvoer == *nieuw);

    uitvoer->NulStellingRekenUitvoer();
    // The yardstick is a newly constructed object, so a field whose initial value isn't zero is
    // judged rightly as well.
    EXPECT_TRUE(*uitvoer == *nieuw);
    EXPECT_FALSE(uitvoer->UitvoerCompleet);
    // These arrays and the records below are also checked by name, so that the result doesn't rest
    // solely on the comparison of the whole output.
    for (int i = 0; i <= 2; ++i) {
        EXPECT_EQ(uitvoer->Meststromen.DrmVrdMut[i], 0.0f);
        EXPECT_EQ(uitvoer->Meststromen.DrmAanAfv[i], 0.0f);
        EXPECT_EQ(uitvoer->Meststromen.DrmAanvoer[i], 0.0f);
    }
    EXPECT_TRUE(uitvoer->Broeikasgassen == RecBkg{});
    EXPECT_TRUE(uitvoer->Confrontatie == TConfrontatie{});
    EXPECT_TRUE(uitvoer->VoedingOvg_OpnameHoev[6].empty());
}

TEST(RekenUitvoer, EenBewaardBlokGeeftEenNieuwObject) {
    // A freed object's memory serves the next one: that one must not see the results before.
    const auto nieuw = std::make_unique<TRekenUitvoer>();
    // Keeps the bare address after the object is gone; it is compared later and never read
    // through.
    const void* plek = nullptr;
    {
        auto vorige = std::make_unique<TRekenUitvoer>();
        VulAlsNaEenBerekening(*vorige);
        // A hundred characters don't fit inside a string object in the usual libraries, so this
        // field also owns memory of its own when the block is given up.
        vorige->Provincie = std::string(100, 'x');  // a text on the heap
        plek = vorige.get();
    }
    auto uitvoer = std::make_unique<TRekenUitvoer>();
    // The premise of the test: the new object really stands in the old one's place. An allocation
    // of the same size placed between the two could take that block and make this fail.
    EXPECT_EQ(uitvoer.get(), plek);
    EXPECT_TRUE(*uitvoer == *nieuw);
}

TEST(RekenUitvoer, TweedeBedrijfZietNietsVanHetEerste) {
    // A second farm without other grazers: its run writes only its own results.
    auto uitvoer = std::make_unique<TRekenUitvoer>();
    VulAlsNaEenBerekening(*uitvoer);
    uitvoer->NulStellingRekenUitvoer();
    // The one result this second farm writes. What is checked below belongs to the first farm, and
    // must be gone although the second run never touches it.
    uitvoer->ExcretieForf_Melkvee[1] = "9000";
    for (const auto& kolom : uitvoer->VoedingOvg_OpnameHoev) EXPECT_TRUE(kolom.empty());
    for (const auto& kolom : uitvoer->OvGraas_Opname_Vem) EXPECT_TRUE(kolom.empty());
    EXPECT_EQ(uitvoer->AandeelNatuur_Vg, 0.0f);
    EXPECT_FALSE(uitvoer->UitvoerCompleet);
}

TEST(RekenUitvoer, MestcontroleVolgtDeMestsoorten) {
    TCheckMest check;
    EXPECT_EQ(check.Mest.size(), 12u);
    check.Mest[om_wmgraas].Productie[0] = 1;
    check.Mest[om_overig].ToedGrasPr[2] = 2;
    // Shows that index and iteration agree at both ends: om_wmgraas is the first element and
    // om_overig the last of the 12.
    EXPECT_EQ(check.Mest.begin()->Productie[0], 1.0f);
    EXPECT_EQ((check.Mest.end() - 1)->ToedGrasPr[2], 2.0f);
    // The total is no manure kind of its own in this array: its index falls outside the range, and
    // that must throw instead of reaching neighbouring memory.
    EXPECT_THROW(check.Mest[om_totaal], EFout);
}

}  // namespace

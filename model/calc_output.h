#pragma once
// All results of one calculation of one farm-year. The driver and its modules write it; the
// result pages, report, output documents, dumps, signals and screening read it. Most
// results are texts formatted by their writer ("0", "0.0", "0.00" or a label; empty means
// not calculated), the rest numbers, short arrays and sub-records. Nutrient pairs 1..2 are
// nitrogen (1) and phosphate (2). The object is large; owners keep it on the heap.

#include <cstddef>
#include <cstdint>
#include <string>

#include "model/output_records.h"
#include "model/records.h"

namespace tolvane {

class TRekenUitvoer {
public:
    // --- run status
    bool UitvoerCompleet = false;  // the full calculation ran to its end
    std::int32_t UitslagScreening = 0;
    std::string RekenDatumTijd;
    std::string Provincie;
    std::string Weerzone;

    // --- excretion and manure disposal
    ars2 ExcretieForf_Melkvee, ExcretieForf_Ovgraas;
    ars2 ExcretieSpec_Melkvee, ExcretieSpec_OvGraas;
    ars2 ExcretieBrut_Bedrijf, ExcretieSpec_Bedrijf, ExcretieForf_Bedrijf, ExcretieVoor_Bedrijf;
    ars4_2 ExcretieForf_Dier;
    ars2 GebruiksNorm;
    ars2 MestafzetForf_Min, MestafzetSpec_Min, MestafzetVoor_Min;
    ars2 MestafzetForf_Ton, MestafzetSpec_Ton, MestafzetVoor_Ton;
    ars2 Efficientie_Voer;
    std::string Efficientie_Prod;
    ars4 Voer_Voederwaarde;
    std::string MelkPerHa, MeetmelkPerKoe, MeetmelkPerHa;
    std::string JvPer10Mk, BpPerBedrijf;
    std::string KvPerBedrijfE, KvPerBedrijfI, KvPer100MelkE, KvPer100MelkI, RvPer100MelkE, RvPer100MelkI;
    ars2 Excretie_Melk, Melk_Excretie;
    ars2 VoordeelSpec;
    ars2 MaxMelkprod;

    // --- ration and feed intake. Dairy columns 0..7: total, VG, GK, SM, NT_RV, NT_BP, KV, MP;
    // other-grazer columns 0..6: total, VG, GK, SM, NT, KV, MP.
    ars4 Voeding_Sil, Voeding_Bov, Voeding_Add;
    ars07 Voeding_OpnameHoev, Voeding_OpnamePerc, Voeding_Ds, Voeding_Vem, Voeding_Re, Voeding_RePerc, Voeding_N,
        Voeding_P, Voeding_REperKVEM, Voeding_PperKVEM, Voeding_VRE, Voeding_CH4, Voeding_CH4_0, Voeding_CH4_40,
        Voeding_CH4_80;
    ars06 VoedingOvg_OpnameHoev, VoedingOvg_OpnamePerc, VoedingOvg_Ds, VoedingOvg_Vem, VoedingOvg_Re,
        VoedingOvg_N, VoedingOvg_P, VoedingOvg_REperKVEM, VoedingOvg_PperKVEM;
    ars06 OvGraas_Opname_Ds, OvGraas_Opname_N, OvGraas_Opname_P, OvGraas_Opname_Vem;
    float AandeelNatuur_Vg = 0;
    float Verhouding_VrdZuz_Rv = 0, Verhouding_VrdZuz_Ds = 0, Verhouding_VrdZuz_Vem = 0, Verhouding_VrdZuz_N = 0,
          Verhouding_VrdZuz_P = 0;
    float Verhouding_VrdBep_Grn = 0, Verhouding_VrdBep_Grp = 0, Verhouding_VrdBep_Gr = 0, Verhouding_VrdBep_Sm = 0;
    ars2 ExcretieZuzBruto_Tot, ExcretieZuzBruto_Dm, ExcretieZuzBruto_Vm, ExcretieZuzBruto_Wm, ExcretieZuzBruto_Ovg;
    ars2 ExcretieZuzNetto_Tot, ExcretieZuzNetto_Dm, ExcretieZuzNetto_Vm, ExcretieZuzNetto_Wm, ExcretieZuzNetto_Ovg;
    ars2 ExcretieBrutoMlk_Mk, ExcretieBrutoMlk_Pi, ExcretieBrutoMlk_Ka, ExcretieBrutoMlk_Min, ExcretieBrutoOvg_Min;
    ars2 VastleggingMlk_Min, VastleggingOvg_Min;
    arr2 VastleggingMelk, VastleggingMk, VastleggingJv;
    arr3 Opname_Vg_PerDier;
    arr3 Voeding_Opname_Tot, Voeding_Opname_Vg, Voeding_Opname_Gk, Voeding_Opname_Sm, Voeding_Opname_Rv,
        Voeding_Opname_Bp, Voeding_Opname_Kv, Voeding_Opname_Mp;
    float BehVem_Mk = 0, BehVem_Pi = 0, BehVem_Ka = 0;

    // --- ammonia and TAN. EmissieNH3 rows: 1 kg NH3, 2 per ha, 3 per tonne milk, 4 per
    // livestock unit, 5 share of the total in %.
    std::string EmissieNH3_redDrijfMk, EmissieNH3_redDrijfPi, EmissieNH3_redDrijfKa;
    ars2_2 Ammoniak_DmToed;
    ars10_2 Ammoniak_Bedrijf;
    ars3_2 Ammoniak_VoedStal;
    ars02 ProductieTAN_Bedrijf, ProductieTAN_Ha, ProductieTAN_Melk, ProductieTAN_Gve;
    ars5 EmissieNH3_TotaalInc, EmissieNH3_TotaalExc, EmissieNH3_Stal, EmissieNH3_Mest, EmissieNH3_Gewas;
    ars5 EmissieNH3_StalGraas, EmissieNH3_StalMlk, EmissieNH3_StalOvg, EmissieNH3_StalInt;
    ars5 EmissieNH3_OmGras, EmissieNH3_OmBouw, EmissieNH3_KmGras, EmissieNH3_KmBouw;
    ars5 EmissieNH3_Beweid, EmissieNH3_VrlOogst, EmissieNH3_VrlScheur;
    float EmissieNOV_StalMelkvee = 0, EmissieNOV_StalOvGraas = 0, EmissieN2O_StalIntensief = 0;
    float N_Opname_Melkvee = 0, N_Opname_OvGraas = 0, N_Excretie_Melkvee = 0, N_Excretie_OvGraas = 0;
    float PcTan_Excretie_Melkvee = 0, PcTan_Excretie_OvGraas = 0;
    float PcUren_Melkvee_Stal = 0, PcUren_Melkvee_Weid = 0, PcUren_OvGraas_Stal = 0, PcUren_OvGraas_Weid = 0;
    float PcTAN_UitrijdenDm = 0, PcTAN_UitrijdenVm = 0;
    float TAN_Excretie_Stal = 0, TAN_Excretie_Wei = 0, TAN_Productie_Stal = 0, TAN_Productie_Wei = 0;
    float OmToed_Natuur_N = 0, OmToed_Graspr_N = 0, OmToed_Mais_N = 0, OmToed_Akker_N = 0, OmToed_Natuur_TAN = 0,
          OmToed_Graspr_TAN = 0, OmToed_Mais_TAN = 0, OmToed_Akker_TAN = 0;

    // --- organic matter of grazing manure
    float Mestprod_WmGraas_OS = 0, Mestprod_DmGraas_OS = 0, Mestprod_VmGraas_OS = 0;

    // --- phosphate
    std::string PaanNtKvMp, PaanVgGkSm, Pafvoer;
    std::string FosfaatHaAfgNormGrasJr2, FosfaatHaAfgNormGrasJr1, FosfaatHaAfgNormGrasJr0, FosfaatHaAfgNormMaisJr2,
        FosfaatHaAfgNormMaisJr1, FosfaatHaAfgNormMaisJr0, FosfaatHaAfgNormBouwJr2, FosfaatHaAfgNormBouwJr1,
        FosfaatHaAfgNormBouwJr0;
    std::string FosfaatHaAfgNormGrasH3, FosfaatHaAfgNormGrasR3, FosfaatHaAfgNormGrasN3, FosfaatHaAfgNormGrasL3,
        FosfaatHaAfgNormGrasA3, FosfaatHaAfgNormMaisH3, FosfaatHaAfgNormMaisR3, FosfaatHaAfgNormMaisN3,
        FosfaatHaAfgNormMaisL3, FosfaatHaAfgNormMaisA3, FosfaatHaAfgNormBouwH3, FosfaatHaAfgNormBouwR3,
        FosfaatHaAfgNormBouwN3, FosfaatHaAfgNormBouwL3, FosfaatHaAfgNormBouwA3;
    std::string FosfaatHaNormForfait, FosfaatHaNormSpecifiek, FosfaatHaNormSpecifiek3, FosfaatNormForfait,
        FosfaatNormSpecifiek, FosfaatNormSpecifiek3, FosfaatNormVoordeel, FosfaatNormPcVoordeel;
    std::string FosfaatBepExcretieZUZ, FosfaatBepMestafzetSpec, FosfaatBepMestafzetForf, FosfaatBepMestafzetVoor;

    // --- nitrogen (the arable texts stay empty on a farm without arable land)
    std::string NOverGrasBerek, NOverBouwBerek;
    std::string NUitspoelingGras, NUitspoelingBouw;
    std::string NitraatGras, NitraatBouw;

    // --- methane oxidation of manure storage
    float CH4oxi_pcMesttot = 0, CH4oxi_pcDmOnbew = 0;
    float CH4oxi_CorUit_fac = 0;
    float CH4oxi_ExtraUit_m3 = 0;
    std::int32_t CH4oxi_ExtraUit_dg = 0;

    // --- soil carbon; the four columns are nature, grassland, maize, arable
    ars4_4 BEC_Miner_Areaal;
    ars5_4 BEC_Miner_Bodem;
    ars4_4 BEC_Miner_AanAfv;
    ars2_4 BEC_Miner_Balans;
    ars3_4 BEC_Organ_Areaal;
    ars2_4 BEC_Organ_Afbraak;
    ars6_2 BEC_Organ_Hydro;
    ars3_4 BEC_Koolstof_Sam;
    ars2_02 BEC_Koolstof_Melk;

    // --- farm portrait and manure processing
    ars9_2 PortretGewassen;
    ars8_2 PortretVeestapel;
    ars8_2 PortretMelkprod;
    ars4_2 PortretBeweiding;
    ars6_2 PortretGebouwen;
    ars6_6 Mestscheiden;
    ars5_6 Mestvergisten;
    ars7_6 Meststrippen;
    ars4_5 Luchtwassen;
    std::string HH_Zwavelzuur, HH_Salpeterzuur, HH_Natronloog;

    // --- soil balance per land use
    ars4_02 BemestingNatuur, BemestingGraspr, BemestingMais, BemestingAkker;
    ars7_2 AanvoerNatuur, AanvoerGraspr, AanvoerMais, AanvoerAkker;
    ars3_2 AfvoerNatuur, AfvoerGraspr, AfvoerMais, AfvoerAkker;
    ars2 OverschotNatuur, OverschotGraspr, OverschotMais, OverschotAkker;
    ars5 VerliesNH3Natuur, VerliesNH3Graspr, VerliesNH3Mais, VerliesNH3Akker;
    ars4_2 OverschotBedrijf_Ha, OverschotBedrijf_Melk;

    // --- ration and protein figures
    ars4_2 VoerMelkEff;
    ars7_2 RantsoenKenmerk;
    ars6_2 RantsoenSamenstDs;
    ars6_2 RantsoenSamenstRe;
    ars6_2 RantsoenEigenEiw;
    ars3 Voedervoorziening;
    ars2 Voeraankoop;
    ars04 EiwitEigen_Teelt;
    ars06 EiwitEigen_Verbr;
    ars3 Bedrijf_EiwTeelt;
    std::string AllocMelkvee_Gras, AllocMelkvee_Mais, AllocMelkvee_Akker;

    // --- sustainability indicators, column 1 the value of the herd or the farm
    bool DzhMelkvee_Berekend = false;
    ars5_2 DzhMelkvee_OvrBodem;
    ars4_2 DzhMelkvee_Ammoniak;
    ars3_2 DzhMelkvee_EiwRants;
    ars3_2 DzhMelkvee_BlijGras;
    ars8_2 DzhMelkvee_KlimaatE;
    ars8_2 DzhMelkvee_KlimaatI;
    ars6_2 DzhMelkvee_Energie;
    ars5_2 DzhBedrijf_OvrBodem;
    ars4_2 DzhBedrijf_Ammoniak;
    ars3_2 DzhBedrijf_EiwRants;
    ars3_2 DzhBedrijf_BlijGras;
    ars8_2 DzhBedrijf_KlimaatE;
    ars8_2 DzhBedrijf_KlimaatI;
    ars6_2 DzhBedrijf_Energie;

    // --- scores against the reference group, column 1 the farm value
    ars5_2 ScoreBenutN, ScoreBenutP;
    ars4_2 ScoreOverHa, ScoreOverMelk;
    ars9_2 ScoreVerlHa, ScoreVerlMelk;
    ars2_2 ScoreExcretie;
    ars6_2 ScoreZuz;
    ars8_2 ScoreOpbNatuur, ScoreOpbGraspr, ScoreOpbGras, ScoreOpbMais, ScoreOpbAkker, ScoreOpbVoorNa, ScoreOpbGrMa;
    ars4_2 ScoreAmmoniak;
    ars6_2 ScoreBkgMelk, ScoreBkgGve, ScoreBkgNIR;
    ars1_2 ScoreGrondwater, ScoreOrgStof;

    // --- nutrient cycles of the reference farm and of the farm itself
    ars010_2 RefBedrijfAan;
    ars05_2 RefBedrijfMut;
    ars04_2 RefBedrijfAfv;
    ars02_2 RefBedrijfOvr;
    ars3 RefBedrijfVerl;
    ars010_2 KringBedrijfAan;
    ars05_2 KringBedrijfMut;
    ars04_2 KringBedrijfAfv;
    ars02_2 KringBedrijfOvr;
    ars3 KringBedrijfVerl;
    ars2 KringMinerAanVee, KringMinerAanGew, KringMinerAanBod;
    ars2 KringMinerAfvMst, KringMinerAfvVee, KringMinerAfvBod, KringMinerAfvNH3, KringMinerAfvN2O, KringMinerAfvNOV;
    ars2 KringMinerBodGew, KringMinerGewVee, KringMinerVeeMst, KringMinerMstBod, KringMinerVeeBod, KringMinerGewBod;
    ars2 KringBenutTot, KringBenutVee, KringBenutMst, KringBenutBod, KringBenutGew;
    ars2 KringVeeBalans, KringVeeAanTot, KringVeeAanKv, KringVeeAanGk, KringVeeAanSm, KringVeeAanVg, KringVeeAanBp,
        KringVeeAfvTot, KringVeeAfvMlk, KringVeeAfvVee, KringVeeAfvMut, KringVeeAfvExc;
    ars2 KringBodBalans, KringBodAanTot, KringBodAanDm, KringBodAanWm, KringBodAanKm, KringBodAanVlb, KringBodAanDep,
        KringBodAanMin, KringBodAfvTot, KringBodAfvGk, KringBodAfvVg, KringBodAfvSm, KringBodAfvOv, KringBodOvrTot,
        KringBodOvrVrd, KringBodOvrN2O, KringBodOvrRst;
    std::string KringOpbGras, KringOpbMais, KringOpbGrond;
    std::string CNverhVoerEigen, CNverhVoerAanv;

    // --- reference group, bedding and closure checks
    std::string Normen_GroepCode, Normen_GroepNaam, Normen_GroepOmschr, Normen_Grondsoort, Normen_Intensiteit;
    RecStrTotaal StrVerbruik_Totaal;
    ars2 KringBodCheck, KringBedCheck;

    // --- manure availability and adjusted application
    bool VrdDmGraasAangepast = false, VrdVmGraasAangepast = false, VrdFracDunAangepast = false,
         VrdFracDikAangepast = false, VrdDmStalAangepast = false, VrdVmStalAangepast = false;
    ari02 BeschikbaarDmGraas, BeschikbaarVmGraas, BeschikbaarDmStal, BeschikbaarVmStal, BeschikbaarCompost,
        BeschikbaarFracDun, BeschikbaarFracDik, BeschikbaarRenuWat, BeschikbaarMinConc, BeschikbaarDigest,
        BeschikbaarOverig;
    float ToedDmGraasKorting = 0, ToedVmGraasKorting = 0, ToedDmStalKorting = 0, ToedVmStalKorting = 0,
          ToedCompostKorting = 0, ToedFracDunKorting = 0, ToedFracDikKorting = 0, toedRenuWatKorting = 0,
          ToedMinConcKorting = 0, ToedDigestKorting = 0, ToedOverigKorting = 0;
    RecMestGehalte GehalteWmGraas, GehalteDmGraas, GehalteVmGraas, GehalteDmStal, GehalteVmStal, GehalteCompost,
        GehalteFracDun, GehalteFracDik, GehalteRenuWat, GehalteMinConc, GehalteDigest, GehalteOverig;
    float ToedOSN_WmGraas = 0, ToedOSN_DmGraas = 0, ToedOSN_VmGraas = 0, ToedOSN_DmStal = 0, ToedOSN_VmStal = 0,
          ToedOSN_Compost = 0, ToedOSN_FracDun = 0, ToedOSN_FracDik = 0, ToedOSN_RenuWat = 0, ToedOSN_MinConc = 0,
          ToedOSN_Digest = 0, ToedOSN_Overig = 0;

    // --- sub-records
    RecEneVerbruik EneVerbruikReken, EneVerbruikNorm;
    RecBkg Broeikasgassen;
    TConfrontatie Confrontatie;
    TMeststromen Meststromen;
    TCheckMest CheckMest;
    TCheckScheiden CheckScheidenDmGraas, CheckScheidenDmStal, CheckScheidenDigest;
    RecNavigator_Hfd Navigator_Hfd;
    RecNavigator_Sub Navigator_Sub;

    // --- key figures of full-cycle runs
    float KPI_NaanvMest_frKmAan = 0, KPI_NaanvMest_frOmAan = 0, KPI_NtoedMest_frKmAan = 0,
          KPI_NtoedMest_frOmAan = 0;

    // Empties every field: afterwards the object equals a new one and UitvoerCompleet is
    // false until a run completes again.
    void NulStellingRekenUitvoer();

    // Out of line: the object has thousands of members, so its copy, destruction and
    // comparison are compiled once.
    TRekenUitvoer() noexcept;
    TRekenUitvoer(const TRekenUitvoer&);
    TRekenUitvoer& operator=(const TRekenUitvoer&);
    ~TRekenUitvoer();
    bool operator==(const TRekenUitvoer&) const;

    // A freed object's memory is kept for the next one (model/kept_blocks.h).
    static void* operator new(std::size_t n);
    static void operator delete(void* p, std::size_t n) noexcept;
};

}  // namespace tolvane

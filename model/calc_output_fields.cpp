/*
 * Describes the calculation output as data, so that code can find or print a field by its name
 * instead of through the C++ member. A table per record type lists the members, and that of
 * TRekenUitvoer takes in the other records as members. Two functions work on that last table:
 * UitvoerVeld looks up the row for a name, without needing an object, and VeldenVan walks the
 * table over one object and gives each visited field as a name with its text. The tables are the
 * only link to the members, so a member without a row stays unknown to both functions.
 */
#include "model/calc_output_fields.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace tolvane {

// One table per record type: its rows in the record's declaration order, named after the members.
#define TABEL TOLVANE_DEFINIEER_VELDTABEL
// Shortens a row: V(Elek_kwh) becomes TOLVANE_VELD(R, Elek_kwh). R is not a type of this namespace
// but a name that has to be valid where the table macro places its rows, so V has a meaning only
// inside a TABEL argument list. The member name goes through one more macro level here, and the
// preprocessor expands it on the way: a macro that happens to be called the same as a member would
// replace it. Includes belong above this definition, since V( in a header would be rewritten too.
#define V(lid) TOLVANE_VELD(R, lid)

// A new member needs its row at the same place in the list as in the record. Reset, copy and
// comparison of TRekenUitvoer come from the class itself and pick up the member without a row, so
// those working proves nothing about the table. The row must repeat the member's exact spelling,
// as with toedRenuWatKorting and its small first letter. The rows are macro arguments: the
// preprocessor removes the comments between them, but a comma after the last row would pass an
// extra, empty argument. Tables of member records, such as RecEneVerbruik, stand before the table
// of TRekenUitvoer.
TABEL(RecEneVerbruik,
    V(Elek_kwh), V(Gas_m3), V(Prop_ltr), V(Olie_ltr), V(Dies_ltr))
TABEL(RecBkg,
    V(CO2_Pens), V(CO2_Pens_Mk), V(CO2_Pens_Jv), V(CO2_Pens_Red), V(CO2_Stal), V(CO2_Stal_CH4_M), V(CO2_Stal_N2O_D),
    V(CO2_Stal_N2O_I), V(CO2_Veld), V(CO2i_Veld_Gras), V(CO2i_Veld_Mais), V(CO2i_Veld_Akker), V(CO2e_Veld_Gras),
    V(CO2e_Veld_Mais), V(CO2e_Veld_Akker), V(CO2_Veld_CH4_Wm), V(CO2_Veld_N2O_Lea), V(CO2_Veld_N2O_Vol),
    V(CO2_Veld_N2O_Wm), V(CO2_Veld_N2O_Km), V(CO2_Veld_N2O_Om), V(CO2_Veld_N2O_Rd), V(CO2_Veld_N2O_Gr),
    V(CO2_Veld_N2O_Ve), V(CO2_Veld_CH4_Ve), V(CO2_Veld_CO2_Ve), V(CO2_Veld_CO2_Kal), V(CO2_Veld_CO2_Ure),
    V(CO2_Ene), V(CO2_Ene_Elek), V(CO2_Ene_Dies), V(CO2_Ene_NGas), V(CO2_Ene_Prop), V(CO2_Ene_Olie),
    V(CO2_Ene_Prod), V(CO2_Ene_Mest), V(CO2_Aan), V(CO2_Aan_Mech), V(CO2_Aan_Bewerk), V(CO2_Aan_Gras),
    V(CO2_Aan_Mais), V(CO2_Aan_RvBp), V(CO2_Aan_Kv), V(CO2_Aan_Mp), V(CO2_Aan_KvMp), V(CO2_Aan_Mest),
    V(CO2_Aan_Vee), V(CO2_Aan_Water), V(CO2_Aan_Stro), V(CO2_Aan_Gwbm), V(CO2_Aan_Afdek), V(CO2v_Aan_Gras),
    V(CO2v_Aan_Mais), V(CO2v_Aan_RvBp), V(CO2v_Aan_Kv), V(CO2v_Aan_Mp), V(CO2v_Aan_KvMp), V(CO2_Add_Veen),
    V(CO2_Add_Veen1), V(CO2_Add_Veen2), V(CO2_Add_Veen3), V(EneCMelk), V(EneVlees), V(ProdCMelk), V(ProdVlees),
    V(AllocCMelk), V(AllocVlees), V(Pens), V(Stop), V(Veld), V(Energie), V(Aanvoer), V(Totaal))
TABEL(RecConfrontatie,
    V(ProdVg), V(ProdGk), V(ProdSm), V(ProdGras), V(ProdMais), V(OntGrMaTot), V(OntGrMaHa), V(VoeropnKoe),
    V(VoeropnVee), V(Vastlegging), V(VerliesN), V(Excretie), V(VoordeelKg), V(VoordeelPc))
TABEL(TConfrontatie,
    V(BepOpnPtotaal), V(BepOpnPoverig), V(BepAanPgrsm), V(BepVrdPgrsm), V(BepAfvPgrsm), V(BepOntPgrsm),
    V(BepOntPvg), V(BepOntPgk), V(BepOntPsm), V(VumGehPvg), V(VumGehPgk), V(VumGehPsm), V(Kringloop),
    V(MetAanlegGk), V(MetAanlegSm), V(MetAanvoerGk), V(MetAanvoerSm), V(MetAfvoerGk), V(MetAfvoerSm),
    V(MetBeweidVg), V(MetAfvoerVg), V(ProductieVg), V(ProductieGk), V(ProductieSm), V(VervVerlVg), V(VervVerlGk),
    V(VervVerlSm), V(Metingen))
TABEL(TMeststromen,
    V(OmBeginVrd), V(OmExcretie), V(OmStroVorest), V(OmAanvoer), V(OmAfvoer), V(OmToediening), V(OmWeidemest),
    V(OmEindVrd), V(DrmExcretie), V(DrmPlaats), V(DrmRuimte), V(DrmBoven), V(DrmVrdMut), V(DrmAanAfv),
    V(DrmAanvoer), V(WkcEigen), V(WkcGraasAan), V(WkcOverig), V(WkcCompost), V(MstWerkz), V(MstKume), V(MstRuim),
    V(MstOver))
TABEL(RecCheckMest,
    V(Productie), V(Aanvoer), V(Afvoer), V(VrdBegin), V(VrdEind), V(BewerkIng1), V(BewerkUit1), V(BewerkIng2),
    V(BewerkUit2), V(BewerkIng3), V(BewerkUit3), V(Beschikbaar), V(ToedMais), V(ToedAkker), V(ToedNatuur),
    V(ToedGrasPr))
TABEL(TCheckMest,
    V(Mest), V(Nverl))
TABEL(RecCheckScheiden,
    V(Volume), V(Drogestof), V(Stikstof), V(Fosfaat))
TABEL(TCheckScheiden,
    V(MaxHoevIn), V(Ingaand), V(FracDun), V(FracDik), V(Rendement), V(Nemissie))
TABEL(RecStrTotaal,
    V(kg), V(kgN), V(kgP))
TABEL(RecMestGehalte,
    V(ghOS), V(ghN), V(ghP2O5), V(pcTAN))
TABEL(TRekenUitvoer,
    // run status
    V(UitvoerCompleet), V(UitslagScreening), V(RekenDatumTijd), V(Provincie), V(Weerzone),
    // excretion and manure disposal
    V(ExcretieForf_Melkvee), V(ExcretieForf_Ovgraas), V(ExcretieSpec_Melkvee), V(ExcretieSpec_OvGraas),
    V(ExcretieBrut_Bedrijf), V(ExcretieSpec_Bedrijf), V(ExcretieForf_Bedrijf), V(ExcretieVoor_Bedrijf),
    V(ExcretieForf_Dier), V(GebruiksNorm), V(MestafzetForf_Min), V(MestafzetSpec_Min), V(MestafzetVoor_Min),
    V(MestafzetForf_Ton), V(MestafzetSpec_Ton), V(MestafzetVoor_Ton), V(Efficientie_Voer), V(Efficientie_Prod),
    V(Voer_Voederwaarde), V(MelkPerHa), V(MeetmelkPerKoe), V(MeetmelkPerHa), V(JvPer10Mk), V(BpPerBedrijf),
    V(KvPerBedrijfE), V(KvPerBedrijfI), V(KvPer100MelkE), V(KvPer100MelkI), V(RvPer100MelkE), V(RvPer100MelkI),
    V(Excretie_Melk), V(Melk_Excretie), V(VoordeelSpec), V(MaxMelkprod),
    // ration and feed intake
    V(Voeding_Sil), V(Voeding_Bov), V(Voeding_Add), V(Voeding_OpnameHoev), V(Voeding_OpnamePerc), V(Voeding_Ds),
    V(Voeding_Vem), V(Voeding_Re), V(Voeding_RePerc), V(Voeding_N), V(Voeding_P), V(Voeding_REperKVEM),
    V(Voeding_PperKVEM), V(Voeding_VRE), V(Voeding_CH4), V(Voeding_CH4_0), V(Voeding_CH4_40), V(Voeding_CH4_80),
    V(VoedingOvg_OpnameHoev), V(VoedingOvg_OpnamePerc), V(VoedingOvg_Ds), V(VoedingOvg_Vem), V(VoedingOvg_Re),
    V(VoedingOvg_N), V(VoedingOvg_P), V(VoedingOvg_REperKVEM), V(VoedingOvg_PperKVEM), V(OvGraas_Opname_Ds),
    V(OvGraas_Opname_N), V(OvGraas_Opname_P), V(OvGraas_Opname_Vem), V(AandeelNatuur_Vg), V(Verhouding_VrdZuz_Rv),
    V(Verhouding_VrdZuz_Ds), V(Verhouding_VrdZuz_Vem), V(Verhouding_VrdZuz_N), V(Verhouding_VrdZuz_P),
    V(Verhouding_VrdBep_Grn), V(Verhouding_VrdBep_Grp), V(Verhouding_VrdBep_Gr), V(Verhouding_VrdBep_Sm),
    V(ExcretieZuzBruto_Tot), V(ExcretieZuzBruto_Dm), V(ExcretieZuzBruto_Vm), V(ExcretieZuzBruto_Wm),
    V(ExcretieZuzBruto_Ovg), V(ExcretieZuzNetto_Tot), V(ExcretieZuzNetto_Dm), V(ExcretieZuzNetto_Vm),
    V(ExcretieZuzNetto_Wm), V(ExcretieZuzNetto_Ovg), V(ExcretieBrutoMlk_Mk), V(ExcretieBrutoMlk_Pi),
    V(ExcretieBrutoMlk_Ka), V(ExcretieBrutoMlk_Min), V(ExcretieBrutoOvg_Min), V(VastleggingMlk_Min),
    V(VastleggingOvg_Min), V(VastleggingMelk), V(VastleggingMk), V(VastleggingJv), V(Opname_Vg_PerDier),
    V(Voeding_Opname_Tot), V(Voeding_Opname_Vg), V(Voeding_Opname_Gk), V(Voeding_Opname_Sm), V(Voeding_Opname_Rv),
    V(Voeding_Opname_Bp), V(Voeding_Opname_Kv), V(Voeding_Opname_Mp), V(BehVem_Mk), V(BehVem_Pi), V(BehVem_Ka),
    // ammonia and TAN
    V(EmissieNH3_redDrijfMk), V(EmissieNH3_redDrijfPi), V(EmissieNH3_redDrijfKa), V(Ammoniak_DmToed),
    V(Ammoniak_Bedrijf), V(Ammoniak_VoedStal), V(ProductieTAN_Bedrijf), V(ProductieTAN_Ha), V(ProductieTAN_Melk),
    V(ProductieTAN_Gve), V(EmissieNH3_TotaalInc), V(EmissieNH3_TotaalExc), V(EmissieNH3_Stal), V(EmissieNH3_Mest),
    V(EmissieNH3_Gewas), V(EmissieNH3_StalGraas), V(EmissieNH3_StalMlk), V(EmissieNH3_StalOvg),
    V(EmissieNH3_StalInt), V(EmissieNH3_OmGras), V(EmissieNH3_OmBouw), V(EmissieNH3_KmGras), V(EmissieNH3_KmBouw),
    V(EmissieNH3_Beweid), V(EmissieNH3_VrlOogst), V(EmissieNH3_VrlScheur), V(EmissieNOV_StalMelkvee),
    V(EmissieNOV_StalOvGraas), V(EmissieN2O_StalIntensief), V(N_Opname_Melkvee), V(N_Opname_OvGraas),
    V(N_Excretie_Melkvee), V(N_Excretie_OvGraas), V(PcTan_Excretie_Melkvee), V(PcTan_Excretie_OvGraas),
    V(PcUren_Melkvee_Stal), V(PcUren_Melkvee_Weid), V(PcUren_OvGraas_Stal), V(PcUren_OvGraas_Weid),
    V(PcTAN_UitrijdenDm), V(PcTAN_UitrijdenVm), V(TAN_Excretie_Stal), V(TAN_Excretie_Wei), V(TAN_Productie_Stal),
    V(TAN_Productie_Wei), V(OmToed_Natuur_N), V(OmToed_Graspr_N), V(OmToed_Mais_N), V(OmToed_Akker_N),
    V(OmToed_Natuur_TAN), V(OmToed_Graspr_TAN), V(OmToed_Mais_TAN), V(OmToed_Akker_TAN),
    // organic matter of grazing manure
    V(Mestprod_WmGraas_OS), V(Mestprod_DmGraas_OS), V(Mestprod_VmGraas_OS),
    // phosphate
    V(PaanNtKvMp), V(PaanVgGkSm), V(Pafvoer), V(FosfaatHaAfgNormGrasJr2), V(FosfaatHaAfgNormGrasJr1),
    V(FosfaatHaAfgNormGrasJr0), V(FosfaatHaAfgNormMaisJr2), V(FosfaatHaAfgNormMaisJr1), V(FosfaatHaAfgNormMaisJr0),
    V(FosfaatHaAfgNormBouwJr2), V(FosfaatHaAfgNormBouwJr1), V(FosfaatHaAfgNormBouwJr0), V(FosfaatHaAfgNormGrasH3),
    V(FosfaatHaAfgNormGrasR3), V(FosfaatHaAfgNormGrasN3), V(FosfaatHaAfgNormGrasL3), V(FosfaatHaAfgNormGrasA3),
    V(FosfaatHaAfgNormMaisH3), V(FosfaatHaAfgNormMaisR3), V(FosfaatHaAfgNormMaisN3), V(FosfaatHaAfgNormMaisL3),
    V(FosfaatHaAfgNormMaisA3), V(FosfaatHaAfgNormBouwH3), V(FosfaatHaAfgNormBouwR3), V(FosfaatHaAfgNormBouwN3),
    V(FosfaatHaAfgNormBouwL3), V(FosfaatHaAfgNormBouwA3), V(FosfaatHaNormForfait), V(FosfaatHaNormSpecifiek),
    V(FosfaatHaNormSpecifiek3), V(FosfaatNormForfait), V(FosfaatNormSpecifiek), V(FosfaatNormSpecifiek3),
    V(FosfaatNormVoordeel), V(FosfaatNormPcVoordeel), V(FosfaatBepExcretieZUZ), V(FosfaatBepMestafzetSpec),
    V(FosfaatBepMestafzetForf), V(FosfaatBepMestafzetVoor),
    // nitrogen
    V(NOverGrasBerek), V(NOverBouwBerek), V(NUitspoelingGras), V(NUitspoelingBouw), V(NitraatGras), V(NitraatBouw),
    // methane oxidation of manure storage
    V(CH4oxi_pcMesttot), V(CH4oxi_pcDmOnbew), V(CH4oxi_CorUit_fac), V(CH4oxi_ExtraUit_m3), V(CH4oxi_ExtraUit_dg),
    // soil carbon
    V(BEC_Miner_Areaal), V(BEC_Miner_Bodem), V(BEC_Miner_AanAfv), V(BEC_Miner_Balans), V(BEC_Organ_Areaal),
    V(BEC_Organ_Afbraak), V(BEC_Organ_Hydro), V(BEC_Koolstof_Sam), V(BEC_Koolstof_Melk),
    // farm portrait and manure processing
    V(PortretGewassen), V(PortretVeestapel), V(PortretMelkprod), V(PortretBeweiding), V(PortretGebouwen),
    V(Mestscheiden), V(Mestvergisten), V(Meststrippen), V(Luchtwassen), V(HH_Zwavelzuur), V(HH_Salpeterzuur),
    V(HH_Natronloog),
    // soil balance per land use
    V(BemestingNatuur), V(BemestingGraspr), V(BemestingMais), V(BemestingAkker), V(AanvoerNatuur), V(AanvoerGraspr),
    V(AanvoerMais), V(AanvoerAkker), V(AfvoerNatuur), V(AfvoerGraspr), V(AfvoerMais), V(AfvoerAkker),
    V(OverschotNatuur), V(OverschotGraspr), V(OverschotMais), V(OverschotAkker), V(VerliesNH3Natuur),
    V(VerliesNH3Graspr), V(VerliesNH3Mais), V(VerliesNH3Akker), V(OverschotBedrijf_Ha), V(OverschotBedrijf_Melk),
    // ration and protein figures
    V(VoerMelkEff), V(RantsoenKenmerk), V(RantsoenSamenstDs), V(RantsoenSamenstRe), V(RantsoenEigenEiw),
    V(Voedervoorziening), V(Voeraankoop), V(EiwitEigen_Teelt), V(EiwitEigen_Verbr), V(Bedrijf_EiwTeelt),
    V(AllocMelkvee_Gras), V(AllocMelkvee_Mais), V(AllocMelkvee_Akker),
    // sustainability indicators
    V(DzhMelkvee_Berekend), V(DzhMelkvee_OvrBodem), V(DzhMelkvee_Ammoniak), V(DzhMelkvee_EiwRants),
    V(DzhMelkvee_BlijGras), V(DzhMelkvee_KlimaatE), V(DzhMelkvee_KlimaatI), V(DzhMelkvee_Energie),
    V(DzhBedrijf_OvrBodem), V(DzhBedrijf_Ammoniak), V(DzhBedrijf_EiwRants), V(DzhBedrijf_BlijGras),
    V(DzhBedrijf_KlimaatE), V(DzhBedrijf_KlimaatI), V(DzhBedrijf_Energie),
    // scores against the reference group
    V(ScoreBenutN), V(ScoreBenutP), V(ScoreOverHa), V(ScoreOverMelk), V(ScoreVerlHa), V(ScoreVerlMelk),
    V(ScoreExcretie), V(ScoreZuz), V(ScoreOpbNatuur), V(ScoreOpbGraspr), V(ScoreOpbGras), V(ScoreOpbMais),
    V(ScoreOpbAkker), V(ScoreOpbVoorNa), V(ScoreOpbGrMa), V(ScoreAmmoniak), V(ScoreBkgMelk), V(ScoreBkgGve),
    V(ScoreBkgNIR), V(ScoreGrondwater), V(ScoreOrgStof),
    // nutrient cycles of the reference farm and of the farm itself
    V(RefBedrijfAan), V(RefBedrijfMut), V(RefBedrijfAfv), V(RefBedrijfOvr), V(RefBedrijfVerl), V(KringBedrijfAan),
    V(KringBedrijfMut), V(KringBedrijfAfv), V(KringBedrijfOvr), V(KringBedrijfVerl), V(KringMinerAanVee),
    V(KringMinerAanGew), V(KringMinerAanBod), V(KringMinerAfvMst), V(KringMinerAfvVee), V(KringMinerAfvBod),
    V(KringMinerAfvNH3), V(KringMinerAfvN2O), V(KringMinerAfvNOV), V(KringMinerBodGew), V(KringMinerGewVee),
    V(KringMinerVeeMst), V(KringMinerMstBod), V(KringMinerVeeBod), V(KringMinerGewBod), V(KringBenutTot),
    V(KringBenutVee), V(KringBenutMst), V(KringBenutBod), V(KringBenutGew), V(KringVeeBalans), V(KringVeeAanTot),
    V(KringVeeAanKv), V(KringVeeAanGk), V(KringVeeAanSm), V(KringVeeAanVg), V(KringVeeAanBp), V(KringVeeAfvTot),
    V(KringVeeAfvMlk), V(KringVeeAfvVee), V(KringVeeAfvMut), V(KringVeeAfvExc), V(KringBodBalans),
    V(KringBodAanTot), V(KringBodAanDm), V(KringBodAanWm), V(KringBodAanKm), V(KringBodAanVlb), V(KringBodAanDep),
    V(KringBodAanMin), V(KringBodAfvTot), V(KringBodAfvGk), V(KringBodAfvVg), V(KringBodAfvSm), V(KringBodAfvOv),
    V(KringBodOvrTot), V(KringBodOvrVrd), V(KringBodOvrN2O), V(KringBodOvrRst), V(KringOpbGras), V(KringOpbMais),
    V(KringOpbGrond), V(CNverhVoerEigen), V(CNverhVoerAanv),
    // reference group, bedding and closure checks
    V(Normen_GroepCode), V(Normen_GroepNaam), V(Normen_GroepOmschr), V(Normen_Grondsoort), V(Normen_Intensiteit),
    V(StrVerbruik_Totaal), V(KringBodCheck), V(KringBedCheck),
    // manure availability and adjusted application
    V(VrdDmGraasAangepast), V(VrdVmGraasAangepast), V(VrdFracDunAangepast), V(VrdFracDikAangepast),
    V(VrdDmStalAangepast), V(VrdVmStalAangepast), V(BeschikbaarDmGraas), V(BeschikbaarVmGraas),
    V(BeschikbaarDmStal), V(BeschikbaarVmStal), V(BeschikbaarCompost), V(BeschikbaarFracDun), V(BeschikbaarFracDik),
    V(BeschikbaarRenuWat), V(BeschikbaarMinConc), V(BeschikbaarDigest), V(BeschikbaarOverig), V(ToedDmGraasKorting),
    V(ToedVmGraasKorting), V(ToedDmStalKorting), V(ToedVmStalKorting), V(ToedCompostKorting), V(ToedFracDunKorting),
    V(ToedFracDikKorting), V(toedRenuWatKorting), V(ToedMinConcKorting), V(ToedDigestKorting), V(ToedOverigKorting),
    V(GehalteWmGraas), V(GehalteDmGraas), V(GehalteVmGraas), V(GehalteDmStal), V(GehalteVmStal), V(GehalteCompost),
    V(GehalteFracDun), V(GehalteFracDik), V(GehalteRenuWat), V(GehalteMinConc), V(GehalteDigest), V(GehalteOverig),
    V(ToedOSN_WmGraas), V(ToedOSN_DmGraas), V(ToedOSN_VmGraas), V(ToedOSN_DmStal), V(ToedOSN_VmStal),
    V(ToedOSN_Compost), V(ToedOSN_FracDun), V(ToedOSN_FracDik), V(ToedOSN_RenuWat), V(ToedOSN_MinConc),
    V(ToedOSN_Digest), V(ToedOSN_Overig),
    // sub-records
    V(EneVerbruikReken), V(EneVerbruikNorm), V(Broeikasgassen), V(Confrontatie), V(Meststromen), V(CheckMest),
    V(CheckScheidenDmGraas), V(CheckScheidenDmStal), V(CheckScheidenDigest), V(Navigator_Hfd), V(Navigator_Sub),
    // key figures of full-cycle runs
    V(KPI_NaanvMest_frKmAan), V(KPI_NaanvMest_frOmAan), V(KPI_NtoedMest_frKmAan), V(KPI_NtoedMest_frOmAan))

#undef V
#undef TABEL

const TVeldRij* UitvoerVeld(std::string_view naam) {
    // The index is built on the first call and kept until the program ends, so later calls pay
    // only for the lookup. C++ makes the initialisation of a local static happen once even when
    // several threads arrive together; the others wait for it. If building it throws, the static
    // counts as not initialised and the next call tries again. It depends on the type's table
    // alone and on no calculated result, so one index serves every output object and a reset of an
    // object does not make it stale.
    static const TVeldIndex index(VeldTabel<TRekenUitvoer>());
    // The answer is a description of a field, not its value. To read the value, a caller also
    // needs the address of that field in a particular object, the pair that VeldenVan hands to
    // VeldTekst. The pointer is passed on exactly as the index gives it, without a check here, so
    // a caller has to handle the outcome for a name that is not in the table.
    return index.Zoek(naam);
}

// Reads the object and leaves it unchanged; the caller owns the list. There are a few hundred rows
// in the table but about 3,100 fields, because arrays and sub-records hold more than one value
// under a single row. The reserved 3200 therefore follows the number of fields, not of rows, and
// leaves room for about 100 more. It only avoids regrowing: beyond it the list still grows, at the
// cost of moving its entries. The object must not be written by another thread during the walk.
TVeldLijst VeldenVan(const TRekenUitvoer& uitvoer) {
    TVeldLijst lijst;
    lijst.reserve(3200);  // about 3,100 fields
    // The table and the address must belong to the same type. The visitor receives each field as a
    // const void pointer, which carries no type, so the row alone decides how the memory is read;
    // a table of another record with this address would read the wrong bytes. The list is captured
    // by reference, which is sound because it is a local that lives until the function returns,
    // after the walk.
    DoorloopVelden(VeldTabel<TRekenUitvoer>().Rijen, &uitvoer, "",
                   [&lijst](const std::string& naam, const TVeldRij& rij, const void* adres) {
                       // The name comes from the walk and not from the row, since a row can stand
                       // for several fields: EneVerbruikReken and EneVerbruikNorm are both
                       // RecEneVerbruik and share its five rows. The text is made at once, while
                       // row and address still belong together. Nothing is filtered, so a field
                       // that was not calculated and holds an empty text is still added when the
                       // walk visits it.
                       lijst.push_back({naam, VeldTekst(rij, adres)});
                   });
    // Returning the local by its plain name lets the compiler build it in place or move it, so
    // thousands of texts are not copied. A failure during the walk, such as running out of memory,
    // leaves the function before this point, and the caller never gets a half-filled list.
    return lijst;
}

}  // namespace tolvane

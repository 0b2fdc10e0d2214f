#include "model/screen_input_fields.h"

#include <charconv>

#include "model/numbers.h"

namespace tolvane {

namespace {

// Collects name/text pairs; every record type has one overload of W listing its members.
struct Uit {
    TVeldLijst& Lijst;
    void operator()(std::string naam, std::string waarde) { Lijst.push_back({std::move(naam), std::move(waarde)}); }
};

void W(Uit& u, const std::string& n, float w) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, w);
    std::string t(buf, r.ptr);
    for (char& c : t)
        if (c == '.') c = Decimaalteken();
    u(n, t);
}
void W(Uit& u, const std::string& n, std::int32_t w) { u(n, std::to_string(w)); }
void W(Uit& u, const std::string& n, bool w) { u(n, w ? "true" : "false"); }
void W(Uit& u, const std::string& n, const std::string& w) { u(n, w); }
void W(Uit& u, const std::string& n, TProgramma w) { u(n, NaamVan(w)); }
void W(Uit& u, const std::string& n, TRelease w) { u(n, NaamVan(w)); }
void W(Uit& u, const std::string& n, TxmlType w) { u(n, NaamVan(w)); }

template <typename T, int Lo, int Hi>
void W(Uit& u, const std::string& n, const Arr<T, Lo, Hi>& a) {
    for (int i = Lo; i <= Hi; ++i) W(u, n + "[" + std::to_string(i) + "]", a[i]);
}

#define V(veld) W(u, n + "." #veld, r.veld)

void W(Uit& u, const std::string& n, const RecMelk& r) {
    V(KgMelk), V(PcVet), V(PcEiwit), V(GhFosfor), V(GhUreum);
}
void W(Uit& u, const std::string& n, const RecStal& r) {
    V(StalCod), V(StalNaam), V(nKoe), V(nPink), V(nKalf), V(PrimApart);
}
void W(Uit& u, const std::string& n, const RecSysteem& r) { V(Dgn), V(Uur), V(Vgn); }
void W(Uit& u, const std::string& n, const RecGanzen& r) { V(Opp), V(Schade); }
void W(Uit& u, const std::string& n, const RecOvGraas& r) {
    V(nDieren), V(nIntern), V(nAankoop), V(nVerkoop), V(PcDrijf), V(jnEigenVoer);
}
void W(Uit& u, const std::string& n, const RecMestA& r) { V(Ton), V(kgN), V(kgP2O5); }
void W(Uit& u, const std::string& n, const RecIntensief& r) { V(nDieren), V(PcDrijf), V(StalCod); }
void W(Uit& u, const std::string& n, const TIntensief& r) { V(Categorie), V(StalBalans), V(DmStal), V(VmStal); }
void W(Uit& u, const std::string& n, const RecAkkerbouwGewas& r) {
    V(Opp_AkkH), V(Opp_AkkV), V(Opp_Akker), V(Opp_Mais), V(Opp_Gras), V(Opp_Totaal), V(HpHoev), V(BpHoev);
    V(HpGehAfN), V(HpGehAfP), V(Reserve1), V(Reserve2), V(BpGehAfN), V(BpGehAfP), V(Reserve3), V(Reserve4);
    V(HpVoerN), V(HpVoerP), V(HpVoerVEM), V(Reserve5), V(BpVoerN), V(BpVoerP), V(BpVoerVEM), V(Reserve6);
}
void W(Uit& u, const std::string& n, const TAkkerbouw& r) { V(Gewassen), V(OppBraak); }
void W(Uit& u, const std::string& n, const RecVolgAreaal& r) {
    V(VangNiet), V(VangWel), V(TeeltGras), V(TeeltMais), V(TeeltAkker);
}
void W(Uit& u, const std::string& n, const RecVolgOogst& r) { V(Hoev), V(N), V(P), V(VEM), V(VEMex); }
void W(Uit& u, const std::string& n, const RecVolgGrasland& r) { V(Opp), V(OogstMais), V(OogstAkker); }
void W(Uit& u, const std::string& n, const RecVolgMaisland& r) { V(Opp), V(OogstGras), V(OogstAkker); }
void W(Uit& u, const std::string& n, const RecVolgAkkerland& r) { V(Opp), V(OogstGras), V(OogstMais); }
void W(Uit& u, const std::string& n, const TVolgGewas& r) {
    V(Grasland), V(Maisland), V(Akkerland), V(OogstGrasOpgeven), V(OogstMaisOpgeven), V(OogstAkkerOpgeven);
}
void W(Uit& u, const std::string& n, const RecTeeltWijze& r) {
    V(OppContinu), V(OppWissel), V(OppWissel1), V(PcGrasfase), V(PcBouwfase);
}
void W(Uit& u, const std::string& n, const RecBodemOrgan& r) {
    V(cfMoerig), V(pcKust), V(pcHoog), V(pcRegio), V(pcPerceel);
}
void W(Uit& u, const std::string& n, const RecHydroKust& r) {
    V(grond_dom), V(grond_dek), V(profiel_dom), V(profiel_dek), V(arche_dom), V(arche_dek), V(slootafs);
    V(maaiveld), V(zompeil), V(winpeil), V(maatreg), V(drainondw), V(draindruk), V(co2);
}
void W(Uit& u, const std::string& n, const RecHydroHoog& r) {
    V(grond_dom), V(grond_dek), V(ontwat_dom), V(ontwat_dek), V(co2);
}
void W(Uit& u, const std::string& n, const RecHydroOrgan& r) { V(Kust), V(Hoog); }
void W(Uit& u, const std::string& n, const RecBodemMiner& r) {
    V(Regio_OS), V(Regio_SOC), V(Regio_Lutum), V(Regio_CN), V(Monst_OS), V(Monst_SOC), V(Monst_Lutum);
    V(Monst_CN), V(pcRegio_OS), V(pcRegio_LUT), V(pcRegio_CN), V(pcMonst_OS), V(pcMonst_LUT), V(pcMonst_CN);
    V(pcHandm);
}
void W(Uit& u, const std::string& n, const RecSubstr& r) { V(Ton), V(kgN), V(kgP); }
void W(Uit& u, const std::string& n, const RecSubstraat& r) { V(Aanvoer), V(Afvoer), V(Vrd_Begin), V(Vrd_Eind); }
void W(Uit& u, const std::string& n, const RecMestVergisting& r) { V(Hoev_Ton), V(Substraat); }
void W(Uit& u, const std::string& n, const RecScheiden& r) {
    V(jnScheiden), V(MethodeDik), V(MethodeVol), V(HoevInPerc), V(Rendement), V(DikGh0), V(HoevInTon);
    V(DmInOpg), V(DmInGh1), V(DmInGh2), V(DikTon), V(DikGh1), V(DikGh2);
}
void W(Uit& u, const std::string& n, const RecStrippen& r) { V(Renure_kgN), V(GebrZuurNr); }
void W(Uit& u, const std::string& n, const RecMestVrd& r) { V(ton), V(ghN), V(ghP2O5); }
void W(Uit& u, const std::string& n, const RecVerkoop& r) {
    V(Hoev), V(KgDs), V(KgPr), V(N), V(P), V(VEM), V(VEMex);
}
void W(Uit& u, const std::string& n, const RecStrooiBest& r) { V(Melkvee), V(OvGraas), V(Intensief); }
void W(Uit& u, const std::string& n, const RecMelkstal& r) {
    V(jnAanwezig), V(PcAandeel), V(MelkSysteemNr), V(nAmsSystemen), V(ReinSysteemNr), V(RuimeLeiding);
    V(nMelkstellen), V(nMelkmalenNr), V(ReinAfvoerNr), V(EnergieBronNr), V(WarmeTerug), V(VoorKoeler);
}
void W(Uit& u, const std::string& n, const RecEneRegis& r) { V(Totaal), V(Overig), V(Bedrijf); }
void W(Uit& u, const std::string& n, const RecEneVerbruikRegis& r) {
    V(Elek), V(Gas), V(Prop), V(Olie), V(Dies), V(LwLtr), V(LwEur), V(Lw_in_Ltr);
}
void W(Uit& u, const std::string& n, const RecNavigator_Hfd& r) {
    V(Dagnummer), V(Mestafzet_Kg1), V(Mestafzet_Kg2), V(Ammoniak_Ha), V(Ammoniak_GVE), V(CO2_Bedr_Tot);
    V(CO2_Bedr_CH4), V(CO2_Melk_Tot), V(CO2_Melk_CH4), V(Fosfaat_Recht), V(Fosfaat_Prod);
}
void W(Uit& u, const std::string& n, const RecNavigator_Sub& r) {
    V(Dagnummer), V(Rantsoen_RE), V(Rantsoen_P), V(VoerBenut_N), V(VoerBenut_P), V(ZUZ_Voordeel1);
    V(ZUZ_Voordeel2), V(JvPer10Mk), V(UrenWeiden), V(AandeelMais), V(VoerMelkEff), V(AfvoerKoeien);
    V(MelkProdKoe), V(Melkvee_nKoe), V(Melkvee_nPink), V(Melkvee_nKalf), V(TAN_Productie), V(CH4_Pensferm);
}
void W(Uit& u, const std::string& n, const RecVoorraadPartij& r) {
    V(Omschr), V(Voercod), V(SoortNr), V(PcNatuur), V(Aankoop), V(Buurt), V(Hoev), V(Verk), V(DS), V(OS);
    V(VEMex), V(VEM), V(RE), V(N), V(P), V(RAS), V(NDF), V(ZET), V(VCRE), V(VCOS), V(SIL), V(BOV), V(CH4);
    V(CO2ex), V(CO2b), V(CO2f), V(CO2l), V(CO2v);
}
void W(Uit& u, const std::string& n, const RecKunstmestPartij& r) {
    V(Omschr), V(KmCode), V(VormVlb), V(Aanvoer), V(Afvoer), V(VrdBegin), V(VrdEind), V(Namm), V(Nnit);
    V(Nure), V(Fosf), V(Kali), V(CaCO3), V(MgCO3);
}
void W(Uit& u, const std::string& n, const RecStrooiselPartij& r) {
    V(Omschr), V(SoortNr), V(Aanvoer), V(Afvoer), V(VrdBegin), V(VrdEind), V(N), V(P);
}
void W(Uit& u, const std::string& n, const RecParam_Gras& r) {
    V(jnOpg), V(VEMgat), V(OpnMk), V(GehVEM), V(GehRE), V(GehP), V(GehCH4);
}
void W(Uit& u, const std::string& n, const RecParam_OpnVg& r) { V(jnOpg), V(PcHuis); }
void W(Uit& u, const std::string& n, const RecParam_Gewicht& r) { V(jnOpg), V(Factor); }
void W(Uit& u, const std::string& n, const RecParam_VemBeh& r) { V(jnOpg), V(Factor), V(VEMgat); }
void W(Uit& u, const std::string& n, const RecParam_Veen& r) { V(jnOpg), V(Nveenmin); }
void W(Uit& u, const std::string& n, const RecParam_Pens& r) { V(jnSelectie), V(Correctie); }
void W(Uit& u, const std::string& n, const RecParam_MethOxi& r) { V(jnOxidatie), V(PcOxidatie); }
void W(Uit& u, const std::string& n, const RecFactorenReken& r) {
    V(Grasopname), V(Gras_Vem), V(Gras_N), V(Gras_P), V(GewichtKoe), V(VemDekking), V(VerliesVerv), V(VerliesCons);
}

#undef V
// The screen input's own fields carry no prefix of their own.
#define V(veld) W(u, n + #veld, r.veld)

void W(Uit& u, const std::string& n, const TSchermInvoer& r) {
    // header
    V(Programma), V(Release), V(Bestand_Naam), V(Bestand_Versie), V(XML_Type), V(XML_Schema), V(SheetKlaar);
    V(EvaluatieNum), V(EvaluatieTxt), V(OptieNr), V(IsBestValidTvn), V(IsBestKringloop), V(IsBestVeenweid);
    V(IsBestMarvic), V(IsBestNavigator), V(IsVersieZuzJv), V(IsVersieKring), V(IsVersieIntern);
    V(IsVersieControle), V(IsVersiePlus), V(IsVersiePilot), V(IsMestCheck), V(HistorieNr), V(IsJaarPrognose);
    V(LandCode), V(TypeBedrijfNr), V(Jaartal), V(Dagnummer);
    // identity
    V(FileHistorie1), V(FileHistorie2), V(Omschrijving), V(KvkNummer), V(BrsNummer), V(UbnNummer), V(BioBedrijf);
    V(Perc_Fosfaat), V(Perc_Koolstof), V(Perc_Vruchtw), V(ScreeningAan), V(Veehouder), V(Adres), V(Postcode);
    V(Woonplaats), V(Gemachtigde1), V(Gemachtigde2), V(Gevolmachtigde1), V(Gevolmachtigde2);
    // herd, milk and housing
    V(VeerasNr), V(nKoe), V(nPink), V(nKalf), V(nKoeAan), V(nPinkAan), V(nKalfAan), V(nNukaAan), V(nKoeAfvLev);
    V(nPinkAfvLev), V(nKalfAfvLev), V(nNukaAfvLev), V(nKoeAfvDood), V(nPinkAfvDood), V(nKalfAfvDood);
    V(nNukaAfvDood), V(LftKoeAan), V(LftKoeAfv), V(LftPinkAan), V(LftPinkAfv), V(LftKalfAan), V(LftKalfAfv);
    V(LftJvAan), V(LftJvAfv), V(Melk_LevFabriek), V(Melk_ZelfZuivel), V(Melk_Voeren), V(Melk_Overig);
    V(Stallen), V(PcDrijfMk), V(PcDrijfPi), V(PcDrijfKa);
    // grazing
    V(WeidMk_B), V(WeidMk_O), V(ZstvMk_B), V(ZstvMk_O), V(CombiMk_O), V(CombiMk_B), V(WeidDk_O), V(WeidPi_B);
    V(WeidPi_O), V(WeidKa_B), V(WeidKa_O), V(WeidOvg_Vgn), V(Ganzen_Natuur), V(Ganzen_Graspr);
    V(GebrRuimte_Dm1), V(GebrRuimte_Tot1), V(GebrRuimte_Tot2);
    // areas
    V(OppNatuurH), V(OppNatuurR), V(OppNatuurN), V(OppNatuurL), V(OppNatuurA);
    V(OppGrasprH), V(OppGrasprR), V(OppGrasprN), V(OppGrasprL), V(OppGrasprA);
    V(OppMaisH), V(OppMaisR), V(OppMaisN), V(OppMaisL), V(OppMaisA);
    V(OppAkkerH), V(OppAkkerR), V(OppAkkerN), V(OppAkkerL), V(OppAkkerA);
    // side branches, crops and soil
    V(jnOvGraas), V(OvGraas), V(jnIntensief), V(Intensief), V(jnAkkerbouw), V(Akkerbouw), V(VolgGewas);
    V(OppBlijGras), V(OppRvoNatuur), V(OppZaaiGras), V(OppContinuB), V(OppWisselB1), V(Teeltw_Graspr);
    V(Teeltw_Mais), V(Teeltw_Akker), V(OppKlaver), V(PcKlaver), V(PcBodemNatuur), V(PcBodemGraspr);
    V(PcBodemMais), V(PcBodemAkker), V(Organ_Natuur), V(Organ_Graspr), V(Organ_Mais), V(Organ_Akker);
    V(Organ_Hydro), V(Miner_Natuur), V(Miner_GrasCon), V(Miner_GrasWis), V(Miner_BouwCon), V(Miner_BouwWis);
    V(MinerEx_Natuur), V(MinerEx_Graspr), V(MinerEx_Mais), V(MinerEx_Akker);
    // manure processing and kinds present
    V(jnMestVergisting), V(MestVergisting_Bed), V(MestVergisting_Ext), V(ScheidenDmGraas), V(ScheidenDmStal);
    V(ScheidenDigest), V(jnMestStrippen), V(MestStrippen), V(jnDmStal), V(jnVmStal), V(jnCompost);
    V(jnFracDun), V(jnFracDik), V(jnRenuWat), V(jnMinConc), V(jnDigest), V(jnOverig), V(DigestPcTAN);
    V(OverigPcTAN);
    // manure flows and stocks
    V(DmGraasAfv), V(DmGraasAan), V(VmGraasAfv), V(VmGraasAan), V(DmStalAfv), V(DmStalAan), V(VmStalAfv);
    V(VmStalAan), V(CompostAfv), V(CompostAan), V(FracDunAfv), V(FracDunAan), V(FracDikAfv), V(FracDikAan);
    V(RenuWatAfv), V(RenuWatAan), V(MinConcAfv), V(MinConcAan), V(DigestAfv), V(DigestAan), V(OverigAfv);
    V(OverigAan);
    V(DmGraasVrd_Begin), V(DmGraasVrd_Eind), V(VmGraasVrd_Begin), V(VmGraasVrd_Eind), V(DmStalVrd_Begin);
    V(DmStalVrd_Eind), V(VmStalVrd_Begin), V(VmStalVrd_Eind), V(CompostVrd_Begin), V(CompostVrd_Eind);
    V(FracDunVrd_Begin), V(FracDunVrd_Eind), V(FracDikVrd_Begin), V(FracDikVrd_Eind), V(RenuWatVrd_Begin);
    V(RenuWatVrd_Eind), V(MinConcVrd_Begin), V(MinConcVrd_Eind), V(DigestVrd_Begin), V(DigestVrd_Eind);
    V(OverigVrd_Begin), V(OverigVrd_Eind), V(VizuraVrdBegin), V(VizuraAanvoer), V(VizuraVrdEind);
    // application of manure and fertiliser
    V(OmToedGraspr), V(OmToedNatuur), V(OmToedMais), V(OmToedAkker), V(OmToedMaisVang), V(OmToedAkkerVang);
    V(OmToedGrasVolg), V(OmToedMaisVolg), V(OmToedAkkerVolg), V(KmToedGraspr), V(KmToedNatuur), V(KmToedMais);
    V(KmToedAkker), V(KmToedMaisVang), V(KmToedAkkerVang), V(KmToedGrasVolg), V(KmToedMaisVolg);
    V(KmToedAkkerVolg), V(PcMethodeDmGras), V(PcMethodeMcGras), V(PcMethodeDmBouw), V(PcMethodeMcBouw);
    V(PcMethodeUreKor), V(PcMethodeUreVlb), V(MethodeUreumKor_Ex), V(MethodeUreumVlb_Ex);
    // feed sales and bedding
    V(Aanvoer_Vg), V(Afvoer_Vgn), V(Afvoer_Vgp), V(Afvoer_Gkn), V(Afvoer_Gkp), V(Afvoer_Sm), V(Afvoer_Ov);
    V(StrooiIntern_Ev), V(StrooiIntern_Afv), V(StrooiBest_Stro), V(StrooiBest_Zaag), V(StrooiBest_Kalk);
    V(StrooiBest_Over);
    // housing measures, milking parlours, storage
    V(Stal_MndSpoel), V(Stal_MndVerdun), V(MaatregelStal), V(MaatregelToed), V(Melkstallen), V(CapMestopslag);
    V(MethOxi_Aanwezig), V(MethOxi_SoortNr), V(MethOxi_Opslag);
    // energy, phosphate rights and navigator
    V(EneProdEleAanw), V(EneProdEleBedr), V(EneProdEleTerug), V(EneProdEleHerk), V(EneProdGasAanw);
    V(EneProdGasBedr), V(EneProdGasTerug), V(jnEneAanw_Elek), V(jnEneAanw_Gas), V(jnEneAanw_Prop);
    V(jnEneAanw_Olie), V(jnEneAanw_Dies), V(jnEneRegis_Elek), V(jnEneRegis_Gas), V(jnEneRegis_Prop);
    V(jnEneRegis_Olie), V(jnEneRegis_Dies), V(EneVerbruikRegis), V(EneGroen_PcElek), V(EneGroen_PcGas);
    V(EneGroen_PcDies), V(FosfaatRechten), V(NavigatorDoel), V(Navigator_Hfd), V(Navigator_Sub);
    V(NavigatorRes_Hfd), V(NavigatorRes_Sub);
    // feed stocks
    V(VrdBeginGk), V(VrdAanlegGk), V(VrdEindGk), V(VrdBeginSm), V(VrdAanlegSm), V(VrdEindSm), V(VrdBeginNt);
    V(VrdAanlegNt), V(VrdEindNt), V(VrdBeginKv), V(VrdAanlegKv), V(VrdEindKv), V(VrdBeginMp), V(VrdAanlegMp);
    V(VrdEindMp);
    // batches and parameters
    V(Kunstmesten), V(Strooisels), V(Param_Gras), V(Param_OpnVg), V(Param_Gewicht), V(Param_VemBeh);
    V(Param_Veen), V(Param_Pens), V(Param_MethOxi);
}

#undef V

}  // namespace

TVeldLijst VeldenVan(const TSchermInvoer& invoer) {
    TVeldLijst lijst;
    lijst.reserve(24000);
    Uit u{lijst};
    W(u, "", invoer);
    return lijst;
}

TVeldLijst VeldenVan(const TPlan& plan) {
    TVeldLijst lijst;
    lijst.reserve(24000);
    Uit u{lijst};
    W(u, "PlanNaam", plan.PlanNaam);
    W(u, "DmpNaam", plan.DmpNaam);
    W(u, "PdfMaken", plan.PdfMaken);
    W(u, "FactorenSetID", plan.FactorenSetID);
    W(u, "FactorenReken", plan.FactorenReken);
    W(u, "Invoer.", plan.Invoer);
    return lijst;
}

std::vector<TVeldVerschil> VerschillendeVelden(const TSchermInvoer& a, const TSchermInvoer& b) {
    const TVeldLijst va = VeldenVan(a), vb = VeldenVan(b);
    std::vector<TVeldVerschil> uit;
    for (std::size_t i = 0; i < va.size(); ++i)
        if (va[i].Waarde != vb[i].Waarde) uit.push_back({va[i].Naam, va[i].Waarde, vb[i].Waarde});
    return uit;
}

}  // namespace tolvane

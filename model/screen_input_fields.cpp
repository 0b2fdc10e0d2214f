/*
 * Describes the members of the plan's record types as tables of rows and uses them to flatten a
 * plan or a screen input into a list of names and texts. A listing walks the table that belongs to
 * the record and goes down into nested records and arrays, and each single field it meets becomes
 * text according to the kind its row carries. The comparison makes two such listings and puts them
 * side by side, so it sees what the listing sees and nothing else. Finding a row by name uses the
 * same screen input table through an index built once.
 */
#include "model/screen_input_fields.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "model/error.h"
#include "model/numbers.h"

namespace tolvane {

// One table per record type: its rows in the record's declaration order, named after the members.
#define TABEL TOLVANE_DEFINIEER_VELDTABEL
// R is not a parameter of V: it has to have a meaning at the place where the row is expanded, so V
// is of use only between the brackets of a TABEL call. Both short names are undefined again after
// the last table, which keeps them out of the functions below.
#define V(lid) TOLVANE_VELD(R, lid)

// The order of the rows here is the order in which the fields come out of a listing, so moving a
// row moves its lines in each listing made afterwards. A member that gets no row is absent from
// the listing, and a difference in it then goes unnoticed by the comparison. When a record gains a
// member, add its row at the same place as in the declaration.
TABEL(RecMelk,
    V(KgMelk), V(PcVet), V(PcEiwit), V(GhFosfor), V(GhUreum))
TABEL(RecStal,
    V(StalCod), V(StalNaam), V(nKoe), V(nPink), V(nKalf), V(PrimApart))
TABEL(RecSysteem,
    V(Dgn), V(Uur), V(Vgn))
TABEL(RecGanzen,
    V(Opp), V(Schade))
TABEL(RecOvGraas,
    V(nDieren), V(nIntern), V(nAankoop), V(nVerkoop), V(PcDrijf), V(jnEigenVoer))
TABEL(RecMestA,
    V(Ton), V(kgN), V(kgP2O5))
TABEL(RecIntensief,
    V(nDieren), V(PcDrijf), V(StalCod))
TABEL(TIntensief,
    V(Categorie), V(StalBalans), V(DmStal), V(VmStal))
TABEL(RecAkkerbouwGewas,
    V(Opp_AkkH), V(Opp_AkkV), V(Opp_Akker), V(Opp_Mais), V(Opp_Gras), V(Opp_Totaal), V(HpHoev), V(BpHoev),
    V(HpGehAfN), V(HpGehAfP), V(Reserve1), V(Reserve2), V(BpGehAfN), V(BpGehAfP), V(Reserve3), V(Reserve4),
    V(HpVoerN), V(HpVoerP), V(HpVoerVEM), V(Reserve5), V(BpVoerN), V(BpVoerP), V(BpVoerVEM), V(Reserve6))
TABEL(TAkkerbouw,
    V(Gewassen), V(OppBraak))
TABEL(RecVolgAreaal,
    V(VangNiet), V(VangWel), V(TeeltGras), V(TeeltMais), V(TeeltAkker))
TABEL(RecVolgOogst,
    V(Hoev), V(N), V(P), V(VEM), V(VEMex))
TABEL(RecVolgGrasland,
    V(Opp), V(OogstMais), V(OogstAkker))
TABEL(RecVolgMaisland,
    V(Opp), V(OogstGras), V(OogstAkker))
TABEL(RecVolgAkkerland,
    V(Opp), V(OogstGras), V(OogstMais))
TABEL(TVolgGewas,
    V(Grasland), V(Maisland), V(Akkerland), V(OogstGrasOpgeven), V(OogstMaisOpgeven), V(OogstAkkerOpgeven))
TABEL(RecTeeltWijze,
    V(OppContinu), V(OppWissel), V(OppWissel1), V(PcGrasfase), V(PcBouwfase))
TABEL(RecBodemOrgan,
    V(cfMoerig), V(pcKust), V(pcHoog), V(pcRegio), V(pcPerceel))
TABEL(RecHydroKust,
    V(grond_dom), V(grond_dek), V(profiel_dom), V(profiel_dek), V(arche_dom), V(arche_dek), V(slootafs), V(maaiveld),
    V(zompeil), V(winpeil), V(maatreg), V(drainondw), V(draindruk), V(co2))
TABEL(RecHydroHoog,
    V(grond_dom), V(grond_dek), V(ontwat_dom), V(ontwat_dek), V(co2))
TABEL(RecHydroOrgan,
    V(Kust), V(Hoog))
TABEL(RecBodemMiner,
    V(Regio_OS), V(Regio_SOC), V(Regio_Lutum), V(Regio_CN), V(Monst_OS), V(Monst_SOC), V(Monst_Lutum), V(Monst_CN),
    V(pcRegio_OS), V(pcRegio_LUT), V(pcRegio_CN), V(pcMonst_OS), V(pcMonst_LUT), V(pcMonst_CN), V(pcHandm))
TABEL(RecSubstr,
    V(Ton), V(kgN), V(kgP))
TABEL(RecSubstraat,
    V(Aanvoer), V(Afvoer), V(Vrd_Begin), V(Vrd_Eind))
TABEL(RecMestVergisting,
    V(Hoev_Ton), V(Substraat))
TABEL(RecScheiden,
    V(jnScheiden), V(MethodeDik), V(MethodeVol), V(HoevInPerc), V(Rendement), V(DikGh0), V(HoevInTon), V(DmInOpg),
    V(DmInGh1), V(DmInGh2), V(DikTon), V(DikGh1), V(DikGh2))
TABEL(RecStrippen,
    V(Renure_kgN), V(GebrZuurNr))
TABEL(RecMestVrd,
    V(ton), V(ghN), V(ghP2O5))
TABEL(RecVerkoop,
    V(Hoev), V(KgDs), V(KgPr), V(N), V(P), V(VEM), V(VEMex))
TABEL(RecStrooiBest,
    V(Melkvee), V(OvGraas), V(Intensief))
TABEL(RecMelkstal,
    V(jnAanwezig), V(PcAandeel), V(MelkSysteemNr), V(nAmsSystemen), V(ReinSysteemNr), V(RuimeLeiding),
    V(nMelkstellen), V(nMelkmalenNr), V(ReinAfvoerNr), V(EnergieBronNr), V(WarmeTerug), V(VoorKoeler))
TABEL(RecEneRegis,
    V(Totaal), V(Overig), V(Bedrijf))
TABEL(RecEneVerbruikRegis,
    V(Elek), V(Gas), V(Prop), V(Olie), V(Dies), V(LwLtr), V(LwEur), V(Lw_in_Ltr))
TABEL(RecNavigator_Hfd,
    V(Dagnummer), V(Mestafzet_Kg1), V(Mestafzet_Kg2), V(Ammoniak_Ha), V(Ammoniak_GVE), V(CO2_Bedr_Tot),
    V(CO2_Bedr_CH4), V(CO2_Melk_Tot), V(CO2_Melk_CH4), V(Fosfaat_Recht), V(Fosfaat_Prod))
TABEL(RecNavigator_Sub,
    V(Dagnummer), V(Rantsoen_RE), V(Rantsoen_P), V(VoerBenut_N), V(VoerBenut_P), V(ZUZ_Voordeel1), V(ZUZ_Voordeel2),
    V(JvPer10Mk), V(UrenWeiden), V(AandeelMais), V(VoerMelkEff), V(AfvoerKoeien), V(MelkProdKoe), V(Melkvee_nKoe),
    V(Melkvee_nPink), V(Melkvee_nKalf), V(TAN_Productie), V(CH4_Pensferm))
TABEL(RecVoorraadPartij,
    V(Omschr), V(Voercod), V(SoortNr), V(PcNatuur), V(Aankoop), V(Buurt), V(Hoev), V(Verk), V(DS), V(OS), V(VEMex),
    V(VEM), V(RE), V(N), V(P), V(RAS), V(NDF), V(ZET), V(VCRE), V(VCOS), V(SIL), V(BOV), V(CH4), V(CO2ex), V(CO2b),
    V(CO2f), V(CO2l), V(CO2v))
TABEL(RecKunstmestPartij,
    V(Omschr), V(KmCode), V(VormVlb), V(Aanvoer), V(Afvoer), V(VrdBegin), V(VrdEind), V(Namm), V(Nnit), V(Nure),
    V(Fosf), V(Kali), V(CaCO3), V(MgCO3))
TABEL(RecStrooiselPartij,
    V(Omschr), V(SoortNr), V(Aanvoer), V(Afvoer), V(VrdBegin), V(VrdEind), V(N), V(P))
TABEL(RecParam_Gras,
    V(jnOpg), V(VEMgat), V(OpnMk), V(GehVEM), V(GehRE), V(GehP), V(GehCH4))
TABEL(RecParam_OpnVg,
    V(jnOpg), V(PcHuis))
TABEL(RecParam_Gewicht,
    V(jnOpg), V(Factor))
TABEL(RecParam_VemBeh,
    V(jnOpg), V(Factor), V(VEMgat))
TABEL(RecParam_Veen,
    V(jnOpg), V(Nveenmin))
TABEL(RecParam_Pens,
    V(jnSelectie), V(Correctie))
TABEL(RecParam_MethOxi,
    V(jnOxidatie), V(PcOxidatie))
TABEL(RecFactorenReken,
    V(Grasopname), V(Gras_Vem), V(Gras_N), V(Gras_P), V(GewichtKoe), V(VemDekking), V(VerliesVerv), V(VerliesCons))
TABEL(TSchermInvoer,
    // header
    V(Programma), V(Release), V(Bestand_Naam), V(Bestand_Versie), V(XML_Type), V(XML_Schema), V(Familie),
    V(SheetKlaar), V(EvaluatieNum), V(EvaluatieTxt), V(OptieNr), V(IsBestValidTvn), V(IsBestKringloop),
    V(IsBestVeenweid), V(IsBestMarvic), V(IsBestNavigator), V(IsVersieZuzJv), V(IsVersieKring), V(IsVersieIntern),
    V(IsVersieControle), V(IsVersiePlus), V(IsVersiePilot), V(IsMestCheck), V(HistorieNr), V(IsJaarPrognose),
    V(LandCode), V(TypeBedrijfNr), V(Jaartal), V(Dagnummer),
    // identity
    V(FileHistorie1), V(FileHistorie2), V(Omschrijving), V(KvkNummer), V(BrsNummer), V(UbnNummer), V(BioBedrijf),
    V(Perc_Fosfaat), V(Perc_Koolstof), V(Perc_Vruchtw), V(ScreeningAan), V(Veehouder), V(Adres), V(Postcode),
    V(Woonplaats), V(Gemachtigde1), V(Gemachtigde2), V(Gevolmachtigde1), V(Gevolmachtigde2),
    // herd, milk and housing
    V(VeerasNr), V(nKoe), V(nPink), V(nKalf), V(nKoeAan), V(nPinkAan), V(nKalfAan), V(nNukaAan), V(nKoeAfvLev),
    V(nPinkAfvLev), V(nKalfAfvLev), V(nNukaAfvLev), V(nKoeAfvDood), V(nPinkAfvDood), V(nKalfAfvDood),
    V(nNukaAfvDood), V(LftKoeAan), V(LftKoeAfv), V(LftPinkAan), V(LftPinkAfv), V(LftKalfAan), V(LftKalfAfv),
    V(LftJvAan), V(LftJvAfv), V(Melk_LevFabriek), V(Melk_ZelfZuivel), V(Melk_Voeren), V(Melk_Overig),
    V(Stallen), V(PcDrijfMk), V(PcDrijfPi), V(PcDrijfKa),
    // grazing
    V(WeidMk_B), V(WeidMk_O), V(ZstvMk_B), V(ZstvMk_O), V(CombiMk_O), V(CombiMk_B), V(WeidDk_O), V(WeidPi_B),
    V(WeidPi_O), V(WeidKa_B), V(WeidKa_O), V(WeidOvg_Vgn), V(Ganzen_Natuur), V(Ganzen_Graspr),
    V(GebrRuimte_Dm1), V(GebrRuimte_Tot1), V(GebrRuimte_Tot2),
    // areas
    V(OppNatuurH), V(OppNatuurR), V(OppNatuurN), V(OppNatuurL), V(OppNatuurA),
    V(OppGrasprH), V(OppGrasprR), V(OppGrasprN), V(OppGrasprL), V(OppGrasprA),
    V(OppMaisH), V(OppMaisR), V(OppMaisN), V(OppMaisL), V(OppMaisA),
    V(OppAkkerH), V(OppAkkerR), V(OppAkkerN), V(OppAkkerL), V(OppAkkerA),
    // side branches, crops and soil
    V(jnOvGraas), V(OvGraas), V(jnIntensief), V(Intensief), V(jnAkkerbouw), V(Akkerbouw), V(VolgGewas),
    V(OppBlijGras), V(OppRvoNatuur), V(OppZaaiGras), V(OppContinuB), V(OppWisselB1), V(Teeltw_Graspr),
    V(Teeltw_Mais), V(Teeltw_Akker), V(OppKlaver), V(PcKlaver), V(PcBodemNatuur), V(PcBodemGraspr),
    V(PcBodemMais), V(PcBodemAkker), V(Organ_Natuur), V(Organ_Graspr), V(Organ_Mais), V(Organ_Akker),
    V(Organ_Hydro), V(Miner_Natuur), V(Miner_GrasCon), V(Miner_GrasWis), V(Miner_BouwCon), V(Miner_BouwWis),
    V(MinerEx_Natuur), V(MinerEx_Graspr), V(MinerEx_Mais), V(MinerEx_Akker),
    // manure processing and kinds present
    V(jnMestVergisting), V(MestVergisting_Bed), V(MestVergisting_Ext), V(ScheidenDmGraas), V(ScheidenDmStal),
    V(ScheidenDigest), V(jnMestStrippen), V(MestStrippen), V(jnDmStal), V(jnVmStal), V(jnCompost),
    V(jnFracDun), V(jnFracDik), V(jnRenuWat), V(jnMinConc), V(jnDigest), V(jnOverig), V(DigestPcTAN),
    V(OverigPcTAN),
    // manure flows and stocks
    V(DmGraasAfv), V(DmGraasAan), V(VmGraasAfv), V(VmGraasAan), V(DmStalAfv), V(DmStalAan), V(VmStalAfv),
    V(VmStalAan), V(CompostAfv), V(CompostAan), V(FracDunAfv), V(FracDunAan), V(FracDikAfv), V(FracDikAan),
    V(RenuWatAfv), V(RenuWatAan), V(MinConcAfv), V(MinConcAan), V(DigestAfv), V(DigestAan), V(OverigAfv),
    V(OverigAan),
    V(DmGraasVrd_Begin), V(DmGraasVrd_Eind), V(VmGraasVrd_Begin), V(VmGraasVrd_Eind), V(DmStalVrd_Begin),
    V(DmStalVrd_Eind), V(VmStalVrd_Begin), V(VmStalVrd_Eind), V(CompostVrd_Begin), V(CompostVrd_Eind),
    V(FracDunVrd_Begin), V(FracDunVrd_Eind), V(FracDikVrd_Begin), V(FracDikVrd_Eind), V(RenuWatVrd_Begin),
    V(RenuWatVrd_Eind), V(MinConcVrd_Begin), V(MinConcVrd_Eind), V(DigestVrd_Begin), V(DigestVrd_Eind),
    V(OverigVrd_Begin), V(OverigVrd_Eind), V(VizuraVrdBegin), V(VizuraAanvoer), V(VizuraVrdEind),
    // application of manure and fertiliser
    V(OmToedGraspr), V(OmToedNatuur), V(OmToedMais), V(OmToedAkker), V(OmToedMaisVang), V(OmToedAkkerVang),
    V(OmToedGrasVolg), V(OmToedMaisVolg), V(OmToedAkkerVolg), V(KmToedGraspr), V(KmToedNatuur), V(KmToedMais),
    V(KmToedAkker), V(KmToedMaisVang), V(KmToedAkkerVang), V(KmToedGrasVolg), V(KmToedMaisVolg),
    V(KmToedAkkerVolg), V(PcMethodeDmGras), V(PcMethodeMcGras), V(PcMethodeDmBouw), V(PcMethodeMcBouw),
    V(PcMethodeUreKor), V(PcMethodeUreVlb), V(MethodeUreumKor_Ex), V(MethodeUreumVlb_Ex),
    // feed sales and bedding
    V(Aanvoer_Vg), V(Afvoer_Vgn), V(Afvoer_Vgp), V(Afvoer_Gkn), V(Afvoer_Gkp), V(Afvoer_Sm), V(Afvoer_Ov),
    V(StrooiIntern_Ev), V(StrooiIntern_Afv), V(StrooiBest_Stro), V(StrooiBest_Zaag), V(StrooiBest_Kalk),
    V(StrooiBest_Over),
    // housing measures, milking parlours, storage
    V(Stal_MndSpoel), V(Stal_MndVerdun), V(MaatregelStal), V(MaatregelToed), V(Melkstallen), V(CapMestopslag),
    V(MethOxi_Aanwezig), V(MethOxi_SoortNr), V(MethOxi_Opslag),
    // energy, phosphate rights and navigator
    V(EneProdEleAanw), V(EneProdEleBedr), V(EneProdEleTerug), V(EneProdEleHerk), V(EneProdGasAanw),
    V(EneProdGasBedr), V(EneProdGasTerug), V(jnEneAanw_Elek), V(jnEneAanw_Gas), V(jnEneAanw_Prop),
    V(jnEneAanw_Olie), V(jnEneAanw_Dies), V(jnEneRegis_Elek), V(jnEneRegis_Gas), V(jnEneRegis_Prop),
    V(jnEneRegis_Olie), V(jnEneRegis_Dies), V(EneVerbruikRegis), V(EneGroen_PcElek), V(EneGroen_PcGas),
    V(EneGroen_PcDies), V(FosfaatRechten), V(NavigatorDoel), V(Navigator_Hfd), V(Navigator_Sub),
    V(NavigatorRes_Hfd), V(NavigatorRes_Sub),
    // feed stocks
    V(VrdBeginGk), V(VrdAanlegGk), V(VrdEindGk), V(VrdBeginSm), V(VrdAanlegSm), V(VrdEindSm), V(VrdBeginNt),
    V(VrdAanlegNt), V(VrdEindNt), V(VrdBeginKv), V(VrdAanlegKv), V(VrdEindKv), V(VrdBeginMp), V(VrdAanlegMp),
    V(VrdEindMp),
    // batches and parameters
    V(Kunstmesten), V(Strooisels), V(Param_Gras), V(Param_OpnVg), V(Param_Gewicht), V(Param_VemBeh),
    V(Param_Veen), V(Param_Pens), V(Param_MethOxi))

// The plan's own fields first, then its screen input.
TABEL(TPlan, V(PlanNaam), V(DmpNaam), V(PdfMaken), V(FactorenSetID), V(FactorenReken), V(Invoer), V(Aangepast))

#undef V
#undef TABEL

const TVeldRij* SchermInvoerVeld(std::string_view naam) {
    // Built at the first call and kept until the program ends; the language guarantees that a
    // static local is initialised once, even when several threads arrive together. It covers the
    // rows of the screen input itself, so the name to look for is that of a direct member, such as
    // "VrdBeginGk", and not a path from the listing such as "VrdBeginGk[3].CH4[2]".
    static const TVeldIndex index(VeldTabel<TSchermInvoer>());
    return index.Zoek(naam);
}

// The address must be that of the field itself, not of the record around it, and the field must
// have the type that the row's kind stands for. The casts below cannot check this: a row paired
// with the wrong address reads other memory as if it were the field.
std::string VeldTekst(const TVeldRij& rij, const void* adres) {
    // Each kind is read through one fixed C++ type, so a member whose type changes must also get a
    // row of the matching kind.
    switch (rij.Soort) {
        case TVeldSoort::Single: {
            const float w = *static_cast<const float*>(adres);
            // A pattern on the row decides the form of the number and comes first; the shortest
            // form below is for rows without one.
            if (rij.Patroon) return FormatFloat(rij.Patroon, w);
            // Room enough for the shortest form of any single, which is why the error code of the
            // conversion is not looked at: a sign, nine digits, a point and an exponent such as
            // e-38 make 15 characters.
            char buf[32];
            // Without a precision, to_chars gives the fewest digits that read back as the same
            // single: 0.1f becomes "0.1", where a conversion by way of double would show
            // 0.10000000149. It takes no notice of the locale, so the separator it writes is a
            // point whatever the process uses.
            auto r = std::to_chars(buf, buf + sizeof buf, w);
            std::string t(buf, r.ptr);
            // Puts the process's own separator in place of the point. A text without a point, such
            // as "12" or "1e+10", passes unchanged.
            for (char& c : t)
                if (c == '.') c = Decimaalteken();
            return t;
        }
        // The field is read as exactly 32 bits, so a narrower or wider integer member cannot be
        // given this kind.
        case TVeldSoort::Geheel: return std::to_string(*static_cast<const std::int32_t*>(adres));
        case TVeldSoort::Boolean: return *static_cast<const bool*>(adres) ? "true" : "false";
        case TVeldSoort::Tekst: return *static_cast<const std::string*>(adres);
        // The value is read as one byte, so an enumeration listed this way must have an underlying
        // type of one byte. The row itself turns that byte into the name of the member.
        case TVeldSoort::Opsomming: return rij.LidNaam(*static_cast<const std::uint8_t*>(adres));
        // Records and arrays have no text of their own; the walk has to go down into them and hand
        // over their parts. Arriving here with one is a mistake in the calling code, and the
        // message names the row concerned.
        default: throw EFout(std::string("VeldTekst: geen enkelvoudig veld: ") + rij.Naam);
    }
}

namespace {

// The record comes in without its type, so nothing here can tell whether the table belongs to it.
// The two VeldenVan overloads below are the place where table and type are paired, and a new
// overload must take both from the same type.
TVeldLijst Lijst(const TVeldTabel& tabel, const void* record) {
    TVeldLijst lijst;
    // Only a head start, to spare the vector repeated growth and moving of its strings while the
    // walk runs. A longer listing still works and simply grows further.
    lijst.reserve(24000);
    // The empty text is the prefix of the names, so the direct members of the record are listed
    // under their bare names. The list is captured by reference, which is enough because the walk
    // calls the function only while this call is running. Name and text are stored as strings of
    // their own, so the result stays valid when the record changes or disappears.
    DoorloopVelden(tabel.Rijen, record, "", [&lijst](const std::string& naam, const TVeldRij& rij, const void* adres) {
        lijst.push_back({naam, VeldTekst(rij, adres)});
    });
    return lijst;
}

}  // namespace

// The names start at the screen input, so a field is called "Melk_LevFabriek.KgMelk" here, while
// the listing of a plan gives the same field as "Invoer.Melk_LevFabriek.KgMelk". Listings of the
// two sorts therefore cannot be matched name by name without that prefix.
TVeldLijst VeldenVan(const TSchermInvoer& invoer) { return Lijst(VeldTabel<TSchermInvoer>(), &invoer); }

TVeldLijst VeldenVan(const TPlan& plan) { return Lijst(VeldTabel<TPlan>(), &plan); }

// Compares by position and not by name: both listings come from the same table, so entry i is the
// same field in both. This rests on the length and order of a listing following from the type
// alone. If the number of entries ever came to depend on the contents, the entries would shift
// against each other and vb[i] could run past its end.
std::vector<TVeldVerschil> VerschillendeVelden(const TSchermInvoer& a, const TSchermInvoer& b) {
    const TVeldLijst va = VeldenVan(a), vb = VeldenVan(b);
    std::vector<TVeldVerschil> uit;
    for (std::size_t i = 0; i < va.size(); ++i)
        if (va[i].Waarde != vb[i].Waarde) uit.push_back({va[i].Naam, va[i].Waarde, vb[i].Waarde});
    return uit;
}

}  // namespace tolvane

#pragma once
// Result records embedded in the calculation output: energy use, greenhouse gases and
// footprint, the confrontation of the measured-feed pass with the standard run, manure
// flows, the manure availability check and the separation checks. Plain values; the empty
// record (texts empty, numbers 0) is what a reset leaves.

#include <cstdint>
#include <string>

#include "model/enums.h"
#include "model/records.h"

namespace tolvane {

// Text tables of the output that the shared array types do not cover.
using ars4_5 = arsMN<4, 5>;
using ars5_2 = arsMN<5, 2>;
using ars04_2 = Arr<Arr<std::string, 1, 2>, 0, 4>;
using ars3_2_04 = Arr<Arr<Arr<std::string, 0, 4>, 1, 2>, 1, 3>;

// Energy use in kWh, m3 and litres.
struct RecEneVerbruik {
    float Elek_kwh = 0, Gas_m3 = 0, Prop_ltr = 0, Olie_ltr = 0, Dies_ltr = 0;
    bool operator==(const RecEneVerbruik&) const = default;
};

// Greenhouse-gas emissions and footprint. In the six text tables the second index is the
// allocation (1 without, 2 with) and the third the CO2 part in storage order: 0 total,
// 1 biogenic, 2 fossil, 3 land-use change, 4 peat oxidation (see Co2Opslagpositie).
struct RecBkg {
    float CO2_Pens = 0, CO2_Pens_Mk = 0, CO2_Pens_Jv = 0, CO2_Pens_Red = 0;
    float CO2_Stal = 0, CO2_Stal_CH4_M = 0, CO2_Stal_N2O_D = 0, CO2_Stal_N2O_I = 0;
    float CO2_Veld = 0;
    float CO2i_Veld_Gras = 0, CO2i_Veld_Mais = 0, CO2i_Veld_Akker = 0, CO2e_Veld_Gras = 0, CO2e_Veld_Mais = 0,
          CO2e_Veld_Akker = 0;
    float CO2_Veld_CH4_Wm = 0, CO2_Veld_N2O_Lea = 0, CO2_Veld_N2O_Vol = 0, CO2_Veld_N2O_Wm = 0,
          CO2_Veld_N2O_Km = 0, CO2_Veld_N2O_Om = 0, CO2_Veld_N2O_Rd = 0, CO2_Veld_N2O_Gr = 0,
          CO2_Veld_N2O_Ve = 0, CO2_Veld_CH4_Ve = 0, CO2_Veld_CO2_Ve = 0, CO2_Veld_CO2_Kal = 0,
          CO2_Veld_CO2_Ure = 0;
    float CO2_Ene = 0, CO2_Ene_Elek = 0, CO2_Ene_Dies = 0, CO2_Ene_NGas = 0, CO2_Ene_Prop = 0, CO2_Ene_Olie = 0,
          CO2_Ene_Prod = 0, CO2_Ene_Mest = 0;
    float CO2_Aan = 0, CO2_Aan_Mech = 0, CO2_Aan_Bewerk = 0, CO2_Aan_Gras = 0, CO2_Aan_Mais = 0,
          CO2_Aan_RvBp = 0, CO2_Aan_Kv = 0, CO2_Aan_Mp = 0, CO2_Aan_KvMp = 0, CO2_Aan_Mest = 0, CO2_Aan_Vee = 0,
          CO2_Aan_Water = 0, CO2_Aan_Stro = 0, CO2_Aan_Gwbm = 0, CO2_Aan_Afdek = 0;
    float CO2v_Aan_Gras = 0, CO2v_Aan_Mais = 0, CO2v_Aan_RvBp = 0, CO2v_Aan_Kv = 0, CO2v_Aan_Mp = 0,
          CO2v_Aan_KvMp = 0;
    float CO2_Add_Veen = 0, CO2_Add_Veen1 = 0, CO2_Add_Veen2 = 0, CO2_Add_Veen3 = 0;
    float EneCMelk = 0, EneVlees = 0;
    float ProdCMelk = 0;
    arr04 ProdVlees;
    float AllocCMelk = 0, AllocVlees = 0;
    ars6_2_04 Pens;     // 1 fresh grass, 2 grass silage, 3 maize, 4 by-products, 5 concentrates, 6 other grazers
    ars2_2_04 Stop;     // 1 methane, 2 nitrous oxide
    ars3_2_04 Veld;     // 1 methane, 2 nitrous oxide, 3 CO2
    ars6_2_04 Energie;  // 1 electricity, 2 gas, 3 diesel, 4 co2ene_prol, 5 own production, 6 manure processing
    ars7_2_04 Aanvoer;  // 1 energy carriers, 2 grass, 3 maize, 4 roughage, 5 concentrates, 6 manure, 7 other
    ars7_2_04 Totaal;
    bool operator==(const RecBkg&) const = default;
};

// Results of one pass (standard run or measured feed) set side by side.
struct RecConfrontatie {
    ars4 ProdVg, ProdGk, ProdSm;
    ars2 ProdGras, ProdMais;
    std::string OntGrMaTot, OntGrMaHa;
    ars02 VoeropnKoe, VoeropnVee;
    ars2 Vastlegging;
    std::string VerliesN;
    ars2 Excretie, VoordeelKg, VoordeelPc;
    bool operator==(const RecConfrontatie&) const = default;
};

struct TConfrontatie {
    std::string BepOpnPtotaal, BepOpnPoverig;
    std::string BepAanPgrsm, BepVrdPgrsm, BepAfvPgrsm;
    std::string BepOntPgrsm, BepOntPvg, BepOntPgk, BepOntPsm;
    std::string VumGehPvg, VumGehPgk, VumGehPsm;
    RecConfrontatie Kringloop;
    std::string MetAanlegGk, MetAanlegSm, MetAanvoerGk, MetAanvoerSm, MetAfvoerGk, MetAfvoerSm;
    std::string MetBeweidVg, MetAfvoerVg;
    std::string ProductieVg, ProductieGk, ProductieSm;
    std::string VervVerlVg, VervVerlGk, VervVerlSm;
    RecConfrontatie Metingen;
    bool operator==(const TConfrontatie&) const = default;
};

struct TMeststromen {
    arr02 OmBeginVrd, OmExcretie, OmStroVorest, OmAanvoer, OmAfvoer, OmToediening, OmWeidemest, OmEindVrd;
    arr2 DrmExcretie, DrmPlaats, DrmRuimte, DrmBoven;
    arr02 DrmVrdMut, DrmAanAfv, DrmAanvoer;
    arr2 WkcEigen, WkcGraasAan, WkcOverig, WkcCompost;
    arr2 MstWerkz, MstKume, MstRuim, MstOver;
    bool operator==(const TMeststromen&) const = default;
};

struct RecCheckMest {
    arr02 Productie, Aanvoer, Afvoer, VrdBegin, VrdEind;
    arr02 BewerkIng1, BewerkUit1, BewerkIng2, BewerkUit2, BewerkIng3, BewerkUit3;
    arr02 Beschikbaar;
    arr02 ToedMais, ToedAkker, ToedNatuur, ToedGrasPr;
    bool operator==(const RecCheckMest&) const = default;
};

// Mest is indexed by the manure kinds om_wmgraas .. om_overig; om_totaal has no entry.
struct TCheckMest {
    Arr<RecCheckMest, om_wmgraas, om_overig> Mest;
    arr3 Nverl;
    bool operator==(const TCheckMest&) const = default;
};

struct RecCheckScheiden {
    float Volume = 0, Drogestof = 0, Stikstof = 0, Fosfaat = 0;
    bool operator==(const RecCheckScheiden&) const = default;
};

struct TCheckScheiden {
    float MaxHoevIn = 0;
    RecCheckScheiden Ingaand, FracDun, FracDik, Rendement;
    float Nemissie = 0;
    bool operator==(const TCheckScheiden&) const = default;
};

}  // namespace tolvane

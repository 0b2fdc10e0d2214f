// Input rules of categories 4 to 9: crops, manure contents, fertilisers, application and energy.
#include "results/signals.h"

namespace tolvane {

namespace {

// Wraps a constant in a function, so that a fixed limit fits the same slot as one calculated from
// the source. w is captured by value because the rule tables below are static and outlive this
// call.
TSignaalGetal Vast(single w) {
    return [w](const TSignaalBron&) { return w; };
}

// Dry matter of crop i's harvest (kg), main and by-product, with the quantities the
// calculation may add.
extended DrogeStofGewas(const TSignaalBron& b, std::int32_t i) {
    // i runs from 1 to 14 in the caller and indexes both the entries and the norms, so the two
    // arrays must keep the same crop order.
    const RecAkkerbouwGewas& g = b.Invoer.Akkerbouw.Gewassen[i];
    const RecNormenAkkerbouw& n = b.Normen.Normen_Akkerbouw()[i];
    // Quantities 4 and 5 are taken to dry matter with the norm content per 1000, while quantity 1
    // is added as it stands. At a content of 250, a quantity of 40 gives 40 * 250 / 1000 = 10. The
    // casts to extended come before the multiplications, so the products are not first rounded to
    // single.
    return extended(g.HpHoev[4]) * n.Oogst_HP_Ds / 1000 + g.HpHoev[1] + extended(g.HpHoev[5]) * n.Oogst_HP_Ds / 1000 +
           g.BpHoev[1] + extended(g.BpHoev[4]) * n.Oogst_BP_Ds / 1000 + extended(g.BpHoev[5]) * n.Oogst_BP_Ds / 1000;
}

// Area of the crops whose feed part (Q2 + R2) is positive.
extended OppEigenVoerGewassen(const TRekenInvoer& in) {
    // Stays 0 when no crop has a feed part. The condition of rule TEELT_OVKV asks for a positive
    // result, since the area is the divisor there.
    extended opp = 0;
    for (std::int32_t i = 1; i <= 14; ++i) {
        const RecAkkerbouwGewas& g = in.Akkerbouw.Gewassen[i];
        // A crop counts with its full area as soon as the two quantities together are above 0,
        // however small the part fed.
        if (extended(g.HpHoev[2]) + g.BpHoev[2] > 0) opp += g.Opp_Totaal;
    }
    return opp;
}

// The table is built at the first call and shared by later ones. Its value and condition lambdas
// therefore capture nothing and take their figures from the source passed in; a captured farm
// would stick to the table for the rest of the run.
const std::vector<TSignaalRegel>& RegelsTeelt() {
    static const std::vector<TSignaalRegel> r = {
        {1, 1, 1, "TEELT_MAIS", "Eigen geteeld voer", "Snijmais", "Kg ds per ha", "0", Vast(10000), Vast(22000),
         [](const TSignaalBron& b) {
             const TRekenInvoer& in = b.Invoer;
             // Purchases come off the stock laid in, and removals 3 and 4 go back on, so that
             // maize that left the farm still counts as yield. 500000 - 50000 + 30000 + 0 on 30 ha
             // gives 16000, inside the range of 10000 to 22000.
             return single(VeiligDelen(extended(in.VoorraadAanlegSm.Hoev) - in.AankoopAanlegSm.Hoev +
                                           in.Afvoer_Sm[3].Hoev + in.Afvoer_Sm[4].Hoev,
                                       in.OppMaisGewas()));
         },
         [](const TSignaalBron& b) { return b.Invoer.OppMais() > 0; }, "C1", nullptr},
        {1, 2, 1, "TEELT_OVKV", "Eigen geteeld voer", "Ov. ruwvoer, bijproducten, krachtvoer", "Kg ds per ha", "0",
         Vast(5000), Vast(12000),
         [](const TSignaalBron& b) {
             const TRekenInvoer& in = b.Invoer;
             // The Kv quantity is in product and needs its dry matter content: 10000 kg at 880
             // gives 8800 kg ds. The Nt total is in dry matter already, and converting it again
             // would understate the yield.
             const extended eigen = extended(in.VoorraadAanlegKv.Hoev) * in.VoorraadAanlegKv.DS / 1000 +
                                    in.VoorraadAanlegNt.Hoev;
             const extended aankoop = extended(in.AankoopAanlegKv.Hoev) * in.AankoopAanlegKv.DS / 1000 +
                                      in.AankoopAanlegNt.Hoev;
             // The condition below asks for this same area to be positive, so arable land without
             // feed crops gives no yield figure.
             return single(VeiligDelen(eigen - aankoop, OppEigenVoerGewassen(in)));
         },
         [](const TSignaalBron& b) { return b.Invoer.OppAkker() > 0 && OppEigenVoerGewassen(b.Invoer) > 0; }, "C2",
         nullptr},
    };
    return r;
}

// Kept apart from RegelsTeelt because SignalenTeelt puts the crop signals, number 2, between the
// two tables. The fallow rule has an upper limit just above 0, which makes practically any fallow
// area fall outside it.
const std::vector<TSignaalRegel>& RegelsTeeltOverig() {
    static const std::vector<TSignaalRegel> r = {
        {3, 1, 1, "TEELT_BRAAK", "Akkerbouw", "Arealen", "Oppervlakte braak", "0.00", Vast(0), Vast(0.0001F),
         [](const TSignaalBron& b) { return b.Scherm.Akkerbouw.OppBraak; }, nullptr, "C4", nullptr},
        {4, 1, 1, "GANZEN_NATUUR", "Vraatschade", "Schade op natuurgrasland", "Kg ds per ha", "0", Vast(0),
         Vast(10000),
         [](const TSignaalBron& b) {
             // The limits are per ha, so the total damage is divided by the area it was entered
             // for.
             return single(VeiligDelen(b.Scherm.Ganzen_Natuur.Schade, b.Scherm.Ganzen_Natuur.Opp));
         },
         nullptr, "C5", nullptr},
        {4, 1, 2, "GANZEN_GRASPR", "Vraatschade", "Schade op productiegrasland", "Kg ds per ha", "0", Vast(0),
         Vast(10000),
         [](const TSignaalBron& b) {
             return single(VeiligDelen(b.Scherm.Ganzen_Graspr.Schade, b.Scherm.Ganzen_Graspr.Opp));
         },
         nullptr, "C5", nullptr},
    };
    return r;
}

// The order of the three steps gives the list its numbering: 1 from the first table, 2 for the
// separate crops, 3 and 4 from the last table.
void SignalenTeelt(const TSignaalBron& b) {
    LoopRegels(RegelsTeelt(), b);
    for (std::int32_t i = 1; i <= 14; ++i) {
        const RecAkkerbouwGewas& g = b.Invoer.Akkerbouw.Gewassen[i];
        // Written as a negated comparison, so that a zero, negative or not-a-number area is passed
        // over before it becomes a divisor.
        if (!(g.Opp_Totaal > 0)) continue;
        const RecNormenAkkerbouw& n = b.Normen.Normen_Akkerbouw()[i];
        // The factor 1000 brings the yield to the kg ds per ha of the label and limits: a result
        // of 10 on 1 ha becomes 10000, inside 5000 to 15000. Crops 1 to 14 get the last number 0
        // to 13, and the category code of the norm makes the signal code differ per crop.
        VoegSignaalToeRegel(b.Lijst, 'I', single(VeiligDelen(1000 * DrogeStofGewas(b, i), g.Opp_Totaal)), 5000, 15000,
                            b.Categorie, 2, 1, i - 1, "TEELT_" + n.CatCod, "Opbrengst gewas", n.Gewas_Omschr,
                            "Kg ds per ha", "0", SignaalAdvies("C3"), b.Meldingen);
    }
    LoopRegels(RegelsTeeltOverig(), b);
}

// One manure of the content rows: tons, kg N and kg P2O5 (or the contents per ton).
struct TMestInhoud {
    single Ton = 0, N = 0, P = 0;
};
// One row gives two signals, one for nitrogen and one for phosphate. Inhoud is a plain function
// pointer, so a lambda in the table cannot capture anything. The string views must point to
// literals, as they do below, because the row does not own its texts.
struct TMestRij {
    std::int32_t Sub, Tien;
    std::string_view Code, Onderwerp, Soort, SoortP, Formaat;
    std::int32_t Grens;  // row of SignMestGrenzen
    std::string_view Advies;
    bool Gehalte;  // the record holds contents per ton already
    TMestInhoud (*Inhoud)(const TSignaalBron&);
};

// This record holds total kilograms, so rows that read through it have Gehalte false and are
// divided by the tons.
TMestInhoud VanA(const RecMestA& m) { return {m.Ton, m.kgN, m.kgP2O5}; }
// This record holds contents per ton, so its rows need Gehalte true. With false, a content of 4 in
// a stock of 200 tons would be divided once more and tested as 0.02.
TMestInhoud VanVrd(const RecMestVrd& m) { return {m.ton, m.ghN, m.ghP2O5}; }

// A new manure needs only a row here, with the reader and the Gehalte flag matching its record.
// Grens follows the kind of manure, not the flow: 1 and 2 are slurry and solid manure of grazing
// animals, 3 and 4 those of housed animals, whether supplied, removed or in stock.
const TMestRij MestRijen[] = {
    {1, 2, "INTENSIEF_DM", "Intensief - Mest", "Drijfmest", "Drijfmest", "0.0", 3, "C6", false,
     [](const TSignaalBron& b) { return VanA(b.Scherm.Intensief.DmStal); }},
    {1, 3, "INTENSIEF_VM", "Intensief - Mest", "Vaste mest", "Vaste mest", "0.0", 4, "C6", false,
     [](const TSignaalBron& b) { return VanA(b.Scherm.Intensief.VmStal); }},
    {2, 0, "AAN_DMGRAAS", "Aanvoer mest", "Drijfmest graasdieren", "Drijfmest graasdieren", "0.00", 1, "C7", false,
     [](const TSignaalBron& b) { return VanA(b.Invoer.DmGraasAan); }},
    {2, 1, "AAN_VMGRAAS", "Aanvoer mest", "Vaste mest graasdieren", "Vaste mest graasdieren", "0.00", 2, "C7", false,
     [](const TSignaalBron& b) { return VanA(b.Invoer.VmGraasAan); }},
    {2, 2, "AAN_DMSTAL", "Aanvoer mest", "Drijfmest staldieren", "Drijfmest staldieren", "0.00", 3, "C7", false,
     [](const TSignaalBron& b) { return VanA(b.Invoer.DmStalAan); }},
    {2, 3, "AAN_VMSTAL", "Aanvoer mest", "Vaste mest staldieren", "Vaste mest  staldieren", "0.00", 4, "C7", false,
     [](const TSignaalBron& b) { return VanA(b.Invoer.VmStalAan); }},
    {3, 0, "AFV_DMGRAAS", "Afvoer mest", "Drijfmest graasdieren", "Drijfmest graasdieren", "0.00", 1, "C8", false,
     [](const TSignaalBron& b) { return VanA(b.Invoer.DmGraasAfv); }},
    {3, 1, "AFV_VMGRAAS", "Afvoer mest", "Vaste mest graasdieren", "Vaste mest graasdieren", "0.00", 2, "C8", false,
     [](const TSignaalBron& b) { return VanA(b.Invoer.VmGraasAfv); }},
    {3, 2, "AFV_DMSTAL", "Afvoer mest", "Drijfmest staldieren", "Drijfmest staldieren", "0.00", 3, "C8", false,
     [](const TSignaalBron& b) { return VanA(b.Invoer.DmStalAfv); }},
    {3, 3, "AFV_VMSTAL", "Afvoer mest", "Vaste mest staldieren", "Vaste mest staldieren", "0.00", 4, "C8", false,
     [](const TSignaalBron& b) { return VanA(b.Invoer.VmStalAfv); }},
    {4, 0, "BV_DMGRAAS", "Beginvoorraad mest", "Drijfmest graasdieren", "Drijfmest graasdieren", "0.00", 1, "C9",
     true, [](const TSignaalBron& b) { return VanVrd(b.Scherm.DmGraasVrd_Begin); }},
    {4, 1, "BV_VMGRAAS", "Beginvoorraad mest", "Vaste mest graasdieren", "Vaste mest graasdieren", "0.00", 2, "C9",
     true, [](const TSignaalBron& b) { return VanVrd(b.Scherm.VmGraasVrd_Begin); }},
    {5, 2, "EV_DMGRAAS", "Eindvoorraad mest", "Drijfmest graasdieren", "Drijfmest graasdieren", "0.00", 1, "C10",
     true, [](const TSignaalBron& b) { return VanVrd(b.Scherm.DmGraasVrd_Eind); }},
    {5, 3, "EV_VMGRAAS", "Eindvoorraad mest", "Vaste mest graasdieren", "Vaste mest graasdieren", "0.00", 2, "C10",
     true, [](const TSignaalBron& b) { return VanVrd(b.Scherm.VmGraasVrd_Eind); }},
};

void SignalenMest(const TSignaalBron& b) {
    for (const TMestRij& r : MestRijen) {
        const TMestInhoud m = r.Inhoud(b);
        // Without tons there is no manure to judge, and the division below would have no divisor.
        if (!(m.Ton > 0)) continue;
        const TMestGrens& g = SignMestGrenzen[r.Grens];
        // 500 kg N in 125 tons becomes 4 per ton; a stock record that already says 4 is used
        // unchanged. Both then meet the same limits.
        const single n = r.Gehalte ? m.N : single(VeiligDelen(m.N, m.Ton));
        const single p = r.Gehalte ? m.P : single(VeiligDelen(m.P, m.Ton));
        // The view is copied to a string because the digit 1 or 2 is appended to it, which tells
        // the nitrogen signal from the phosphate one.
        const std::string code(r.Code);
        VoegSignaalToeRegel(b.Lijst, 'I', n, g.NOnder, g.NBoven, b.Categorie, r.Sub, r.Tien, 1, code + "1",
                            r.Onderwerp, r.Soort, "N-gehalte", r.Formaat, SignaalAdvies(r.Advies), b.Meldingen);
        VoegSignaalToeRegel(b.Lijst, 'I', p, g.POnder, g.PBoven, b.Categorie, r.Sub, r.Tien, 2, code + "2",
                            r.Onderwerp, r.SoortP, "P2O5-gehalte", r.Formaat, SignaalAdvies(r.Advies), b.Meldingen);
    }
}

// Walks the 40 fertiliser slots and tests the nitrogen and phosphate percentages of those in use.
// The signals share their numbers and codes between slots, so the description is what tells the
// products apart.
void SignalenKunstmest(const TSignaalBron& b) {
    for (std::int32_t i = 1; i <= 40; ++i) {
        const RecKunstmestPartij& k = b.Scherm.Kunstmesten[i];
        if (k.Omschr.empty()) continue;
        // A product that was named but neither supplied, removed nor in stock has no effect on the
        // calculation, so its contents are not questioned.
        if (TekstNaarGetal(k.Aanvoer) == 0 && TekstNaarGetal(k.Afvoer) == 0 && TekstNaarGetal(k.VrdBegin) == 0 &&
            TekstNaarGetal(k.VrdEind) == 0)
            continue;
        // A pure nitrogen or phosphate product is plausible at 100.
        const single n = single(extended(TekstNaarGetal(k.Namm)) + TekstNaarGetal(k.Nnit) + TekstNaarGetal(k.Nure));
        // The nitrogen above is the sum of three separately entered forms, while phosphate is a
        // single field.
        const single p = TekstNaarGetal(k.Fosf);
        // Only exactly 100 is exempt: 60 + 40 + 0 passes without a test, but 99 is held against 0
        // to 50 and signalled.
        if (n != 100)
            VoegSignaalToeRegel(b.Lijst, 'I', n, 0, 50, b.Categorie, 1, 1, 1, "KUME_MIN1", "Voorraden en aanvoer",
                                k.Omschr, "% N", "0", SignaalAdvies("C11"), b.Meldingen);
        // Tested apart from nitrogen, since a pure phosphate product has 0 nitrogen, which lies
        // within its range, and 100 here.
        if (p != 100)
            VoegSignaalToeRegel(b.Lijst, 'I', p, 0, 50, b.Categorie, 1, 1, 2, "KUME_MIN2", "Voorraden en aanvoer",
                                k.Omschr, "% P2O5", "0", SignaalAdvies("C11"), b.Meldingen);
    }
}

// Average of two percentages weighted by area. With 10 ha at 50 and 30 ha at 10 on 40 ha of
// grassland the result is (500 + 300) / 40 = 20, which the rule for peat soil does not yet accept,
// as it asks for more than 20.
single VeenAandeelGras(const TSignaalBron& b) {
    const TRekenInvoer& in = b.Invoer;
    return single(VeiligDelen(extended(in.OppNatuur()) * b.Scherm.PcBodemNatuur[1] +
                                  extended(in.OppGraspr()) * b.Scherm.PcBodemGraspr[1],
                              in.OppGras()));
}

// The first year for which the rules with this condition count is 2019; 2018 itself is excluded.
bool NaRegelwijziging(const TSignaalBron& b) { return b.Scherm.Jaartal > 2018; }

// The two banned methods have the range -1 to 0, so a share above 0 is too high while 0 itself is
// accepted. The rule on peat stops at 99, so it singles out farms that enter practically the full
// 100 percent for one method.
const std::vector<TSignaalRegel>& RegelsToediening() {
    static const std::vector<TSignaalRegel> r = {
        {1, 1, 1, "TOED_OM_VEEN", "Toedieningsmethode", "Zodebemesten grasland", "%", "0", Vast(0), Vast(99),
         [](const TSignaalBron& b) { return b.Scherm.PcMethodeDmGras[1]; },
         [](const TSignaalBron& b) { return VeenAandeelGras(b) > 20; }, "C12", nullptr},
        {1, 1, 2, "TOED_OM_SLEEP", "Toedieningsmethode", "Sleepvoeten grasland", "%", "0", Vast(-1), Vast(0),
         [](const TSignaalBron& b) { return b.Scherm.PcMethodeDmGras[5]; }, NaRegelwijziging, "C13", nullptr},
        // The same number as the trailing feet: both are one check of banned methods.
        {1, 1, 2, "TOED_OM_SLEUF", "Toedieningsmethode", "Sleufkouter grasland", "%", "0", Vast(-1), Vast(0),
         [](const TSignaalBron& b) { return b.Scherm.PcMethodeDmGras[6]; }, NaRegelwijziging, "C14", nullptr},
        {1, 2, 1, "TOED_OM_MAIS", "Organische mest gift", "Snijmais", "Ton per ha", "0", Vast(0), Vast(50),
         [](const TSignaalBron& b) {
             extended s = 0;
             // The eleven applications are added up because the limit of 50 tons per ha is for the
             // whole season, not for one application.
             for (std::int32_t i = 1; i <= 11; ++i) s += b.Scherm.OmToedMais[i];
             return single(s);
         },
         nullptr, "C15", nullptr},
        {1, 2, 2, "TOED_OM_GRAS", "Organische mest gift", "Productiegrasland", "Kg N per ha", "0", Vast(0), Vast(400),
         [](const TSignaalBron& b) { return TekstNaarGetal(b.Uitvoer.AanvoerGraspr[2][1]); }, nullptr, "C15",
         nullptr},
    };
    return r;
}

// Runs the table on organic manure first, then derives fertiliser gifts per ha for four kinds of
// land. Those need their own loop because one row yields two signals with separate limits.
void SignalenToediening(const TSignaalBron& b) {
    LoopRegels(RegelsToediening(), b);
    struct TGebruik {
        // Pointer to a const member function, so that a row can name its area method and the loop
        // can call it on the input at hand.
        float (TRekenInvoer::*Opp)() const;
        TgrondCat Grond;
        std::string_view Soort;
        std::int32_t Tien;
        std::string_view Code;
        single NOnder, NBoven, POnder, PBoven;
    };
    // The Tien numbers do not follow the row order: grassland is the second row but has number 4.
    // Moving a row changes the order of adding, not its number.
    static const TGebruik gebruiken[] = {
        {&TRekenInvoer::OppNatuur, grond_gn, "Natuurgrasland", 1, "TOED_KM_NATUUR", 10, 200, 5, 100},
        {&TRekenInvoer::OppGraspr, grond_gp, "Productiegrasland", 4, "TOED_KM_GRAS", 20, 400, 5, 100},
        {&TRekenInvoer::OppMais, grond_m, "Snijmais", 2, "TOED_KM_MAIS", 10, 150, 5, 100},
        {&TRekenInvoer::OppAkker, grond_a, "Akkerbouwgrond", 3, "TOED_KM_AKKER", 10, 200, 5, 100},
    };
    for (const TGebruik& g : gebruiken) {
        // The parentheses are needed, because a call binds tighter than the member pointer
        // operator.
        const single opp = (b.Invoer.*g.Opp)();
        if (!(opp > 0)) continue;
        // The total for the land is spread over its area: 6000 kg N on 40 ha gives 150 per ha.
        const single n = single(VeiligDelen(b.Invoer.Km.Toediening(g.Grond, 0, km_stik), opp));
        const single p = single(VeiligDelen(b.Invoer.Km.Toediening(g.Grond, 0, km_fosf), opp));
        const std::string code(g.Code);
        // No gift at all is a normal choice and gives no signal. Without this test 0 would fall
        // below the lower limit; a gift of 5 kg N per ha does get reported as too low.
        if (n > 0)
            VoegSignaalToeRegel(b.Lijst, 'I', n, g.NOnder, g.NBoven, b.Categorie, 2, g.Tien, 1, code + "1",
                                "Kunstmest gift", g.Soort, "Kg N per ha", "0.0", SignaalAdvies("C16"), b.Meldingen);
        if (p > 0)
            VoegSignaalToeRegel(b.Lijst, 'I', p, g.POnder, g.PBoven, b.Categorie, 2, g.Tien, 2, code + "2",
                                "Kunstmest gift", g.Soort, "Kg P2O5 per ha", "0.0", SignaalAdvies("C16"),
                                b.Meldingen);
    }
}

void SignalenEnergie(const TSignaalBron& b) {
    struct TDrager {
        // Pointer to a field, read from both the norm and the calculated use, so that a carrier
        // cannot be compared with the norm of another.
        float RecEneVerbruik::*Veld;
        std::string_view Code, Soort, Kengetal;
    };
    static const TDrager dragers[] = {
        {&RecEneVerbruik::Elek_kwh, "VERBRUIK_ELEK", "Elektriciteit", "kWh"},
        {&RecEneVerbruik::Gas_m3, "VERBRUIK_GAS", "Aardgas", "m3"},
        {&RecEneVerbruik::Prop_ltr, "VERBRUIK_PROP", "Propaan", "ltr"},
        {&RecEneVerbruik::Olie_ltr, "VERBRUIK_OLIE", "Stookolie", "ltr"},
        {&RecEneVerbruik::Dies_ltr, "VERBRUIK_DIES", "Diesel", "ltr"},
    };
    // Numbers the carriers by their place in the table. It also advances when a carrier is passed
    // over, so diesel keeps number 5 whichever norms are missing.
    std::int32_t een = 1;
    for (const TDrager& d : dragers) {
        const single norm = b.Uitvoer.EneVerbruikNorm.*d.Veld;
        // Without a norm both bounds are 0, which would signal any use as "ONGELIJK".
        if (!(norm > 0)) {
            ++een;
            continue;
        }
        // Use may differ from the norm by half: a norm of 40000 accepts 20000 to 60000.
        VoegSignaalToeRegel(b.Lijst, 'I', b.Uitvoer.EneVerbruikReken.*d.Veld, 0.5F * norm, 1.5F * norm, b.Categorie,
                            1, 1, een++, d.Code, "Verbruik melkvee", d.Soort, d.Kengetal, "0", SignaalAdvies("C17"),
                            b.Meldingen);
    }
    // EneProdEleHerk[3] is a percentage, hence the division by 100: 300000 kWh at 50 percent over
    // 2000 tons gives 75, inside 50 to 100.
    const TRekenInvoer& in = b.Invoer;
    // Electricity per ton digested says something only where the farm makes electricity from
    // biomass: a digester whose gas is used as gas would always read 0 and "LAAG".
    if (in.MestVergisting_Bed.Hoev_Ton > 0 && in.EneProdEleAanw && in.EneProdEleHerk[3] > 0)
        VoegSignaalToeRegel(b.Lijst, 'I',
                            single(VeiligDelen(extended(in.EneProdEleBedr) * in.EneProdEleHerk[3] / 100,
                                               in.MestVergisting_Bed.Hoev_Ton)),
                            50, 100, b.Categorie, 2, 0, 0, "PRODUCTIE_BIO", "Productie elektriciteit", "Biomassa",
                            "kWh/ton mest", "0.0", SignaalAdvies("C18"), b.Meldingen);
}

}  // namespace

// Picks the rules by the parameter, while the signals themselves are filed under b.Categorie, so
// the caller has to keep the two equal. Categories outside this switch add nothing.
void SignalenTeeltTotEnergie(const TSignaalBron& b, std::int32_t categorie) {
    const bool kringloop = b.Invoer.jnRekenKringloop;
    // Crops, manure and fertiliser serve two calculations and run when either is on; the energy
    // rules need the first one.
    const bool teelt = kringloop || b.Invoer.jnRekenMarvic;
    switch (categorie) {
        case 4: if (teelt) SignalenTeelt(b); break;
        case 5: if (teelt) SignalenMest(b); break;
        case 6: if (teelt) SignalenKunstmest(b); break;
        case 7: if (teelt) SignalenToediening(b); break;
        case 9: if (kringloop) SignalenEnergie(b); break;
        default: break;  // 8: no rules
    }
}

}  // namespace tolvane

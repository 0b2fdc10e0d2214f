// The ammonia frame (page 21): the emission by source per farm, hectare, ton of milk and livestock
// unit, the farm data behind it with the history years, and the slurry application methods. The
// nutrient-cycle frame (page 28): the farm balance, the cycle, the utilisation, the herd and the
// soil balance of nitrogen or phosphate as the user chooses.

#include <cstdlib>
#include <tuple>

#include "input/calc_input.h"
#include "model/calc_output.h"
#include "model/numbers.h"
#include "sheets/frames/result_frame_build.h"

namespace tolvane {

using namespace frames;
using U = TRekenUitvoer;

// Writes two result pages from the calculation output. The ammonia frame puts its emission texts
// straight into named cells, while its farm and feed blocks use signed tags that a closing pass
// turns into a value of this year, an earlier year, the reference or the average. The
// nutrient-cycle frame uses no tags: it builds five pages twice, for nitrogen and for phosphate,
// writes the texts while adding the rows, and shows the version the user chose.
TFrameInhoud SchrijfResultaatBEA(const TFrameBron& b) {
    TFrameInhoud f;
    TBouwer m(f, 21, "TFraResultBEA");
    const U& u = b.uitvoer;
    m.Blok("PnlAnalyseEmissie", "Emissie ammoniak in kg NH3",
           {N("SttEmissieKop1", "Bedrijf"), N("SttEmissieKop2", "Hectare"), N("SttEmissieKop3", "Ton melk"),
            N("SttEmissieKop4", "GVE bedrijf"), N("StaticText2", "Aandeel")});
    // Pairs a caption with its output field. The position counted from 1 is the row number, which
    // goes into the cell names and decides which captions are bold, so inserting an entry shifts
    // both.
    const std::pair<const char*, const ars5*> emissie[] = {
        {"Emissie totaal, bedrijf", &u.EmissieNH3_TotaalInc},
        {"Emissie totaal, graasdieren", &u.EmissieNH3_TotaalExc},
        {"Emissie uit stal en mestopslag", &u.EmissieNH3_StalGraas},
        {"Emissie uit bemesting", &u.EmissieNH3_Mest},
        {"- emissie uit organische mest op grasland", &u.EmissieNH3_OmGras},
        {"- emissie uit organische mest op bouwland", &u.EmissieNH3_OmBouw},
        {"- emissie uit kunstmest op grasland", &u.EmissieNH3_KmGras},
        {"- emissie uit kunstmest op bouwland", &u.EmissieNH3_KmBouw},
        {"- emissie uit beweiding grasland", &u.EmissieNH3_Beweid},
        {"Emissie uit bovengrondse gewasresten", &u.EmissieNH3_Gewas},
        {"- emissie uit gewasresten en oogstverliezen", &u.EmissieNH3_VrlOogst},
        {"- emissie uit gewasresten bij scheuren grasland", &u.EmissieNH3_VrlScheur}};
    for (int r = 1; r <= 12; ++r) {
        std::vector<frames::TCel> cellen;
        // The last digit of the name is the column, so rows 1 and 11 do not clash: LblEmissie11
        // against LblEmissie111. The farm total in row 1 has no share and gets four cells instead
        // of five.
        for (int k = 1; k <= (r == 1 ? 4 : 5); ++k) cellen.emplace_back("LblEmissie" + std::to_string(r) + std::to_string(k));
        m.Rij(emissie[r - 1].first, cellen);
        // The caption is the first label of the row just added. labels.back() would give the last
        // value cell here, since the cells are added after the caption.
        if (r == 2 || r == 3 || r == 4 || r == 10) f.labels[f.blokken.back().rijen.back().labels[0]].vet = true;
        for (int k = 1; k <= (r == 1 ? 4 : 5); ++k) {
            TFrameLabel& l = f["LblEmissie" + std::to_string(r) + std::to_string(k)];
            // The column number is also the index in the field, so element 0 is not shown.
            l.tekst = (*emissie[r - 1].second)[k];
            // The share carries its unit even when empty.
            if (k == 5) l.tekst += " %";
        }
    }

    // The heads are named because their visibility and year texts are set further down. Their
    // order is this year, two earlier years, average, reference, and the tags in the rows below
    // must follow it.
    const std::vector<TNaamTekst> jaren = {N("SttJaar0", "jaar0"), N("SttJaar1", "jaar1"), N("SttJaar2", "jaar2"),
                                          N("SttGemiddeld", "Gemiddeld"), N("SttTZJaartal", "Referentie")};
    m.Blok("Panel1", "Bedrijf", jaren);
    // The null entry leaves row 6 out of the frame while the later rows keep their numbers, which
    // are also their row numbers in the output table.
    const char* bedrijf[] = {"Oppervlakte bedrijf (ha)",
                             "Melkproductie per koe (kg melk/koe)",
                             "Bedrijfsintensiteit bedrijf (ton melk/ha)",
                             "Aantal graasdieren op het bedrijf (GVE)",
                             "Aantal uren weidegang melkkoeien (uren/jaar)",
                             nullptr,
                             "Bruto N-excretie graasdieren totaal (kg)",
                             "Bruto TAN-excretie graasdieren totaal (kg)",
                             "Bruto TAN-productie graasdieren totaal (kg)",
                             "Aandeel TAN in netto stalmest van graasdieren (%)"};
    for (int r = 1; r <= 10; ++r) {
        if (!bedrijf[r - 1]) continue;
        // Column 1 is this year, 2 the reference and 3 the average; a negative tag means an
        // earlier year. Row 3 gives 31, -31, -32, 33, 32: the average comes before the reference,
        // as in the heads.
        m.Rij(bedrijf[r - 1], {10 * r + 1, -(10 * r + 1), -(10 * r + 2), 10 * r + 3, 10 * r + 2});
        if (r == 4) m.Knop("BtnToelGve1", "Klik voor meer informatie", 18);
    }
    m.Blok("Panel2", "Voeding en stal",
           {N("SttJaarV0", "jaar0"), N("SttJaarV1", "jaar1"), N("SttJaarV2", "jaar2"), "Gemiddeld", "Referentie"});
    const char* voedstal[] = {"RE-gehalte rantsoen van melkvee (g/kg ds)", "RE / kVEM rantsoen van melkvee (g/kvem)",
                              "Wettelijke NH3-emissie stal(len) koeien (kg/dpl)"};
    for (int r = 1; r <= 3; ++r) {
        // The extra 100 keeps these tags apart from the farm block in the shared pass: the farm
        // tags end at 103, these begin at 111.
        const int t0 = 100 + 10 * r;
        m.Rij(voedstal[r - 1], {t0 + 1, -(t0 + 1), -(t0 + 2), t0 + 3, t0 + 2});
    }
    m.Blok("Panel3", "Mesttoediening");
    m.Rij("Methode van toediening drijfmest (%)");
    m.Rij("- grasland: zodebemest / sleepvoeten / sleufkouter / bovengronds (%)", {"LblMest1"});
    m.Rij("- bouwland: onderwerken / sleepvoeten / injecteren / bovengronds (%)", {"LblMest2"});

    const bool kring = b.Kringloop(), melkvee = b.Melkvee();
    // Covers the heads of the farm block only; those of the feed block are not in this list.
    for (const char* n : {"SttJaar0", "SttJaar1", "SttJaar2", "SttGemiddeld", "SttTZJaartal"})
        f[n].zichtbaar = b.programma == prog_vum;
    JaarKoppen(f, {"SttJaar0", "SttJaar1", "SttJaar2"}, b.jaar, kring);
    JaarKoppen(f, {"SttJaarV0", "SttJaarV1", "SttJaarV2"}, b.jaar, kring);
    ElkeWaarde(f, [&](TFrameLabel& l) {
        // Tests for 0 and not for a positive tag, because negative tags are the earlier years
        // here. The named emission and application cells have no tag and are left alone.
        if (l.tag == 0) return;
        // The largest farm tag is 103 and the smallest feed tag 111, so 110 divides them whatever
        // the sign.
        const bool voer = std::abs(l.tag) > 110;
        // Tag = 10 x row + column; the feed block's tags lie 100 higher.
        const int tag = voer ? (l.tag > 0 ? l.tag - 100 : l.tag + 100) : l.tag;
        // In C++ the remainder keeps the sign, and that sign carries the earlier year: -112
        // becomes -12, which is row 1, column -2, while 113 becomes 13, row 1, column 3. The row
        // needs abs for the same reason. The block is not used in this pass.
        const TTagDeel d{0, std::abs(tag) / 10, tag % 10};
        std::string t;
        // Outside the cycle calculation only this year's column is shown.
        if (d.kolom == 1 || kring) {
            // On a farm without dairy, feed row 3 and farm rows 1 and 2 stay empty.
            const bool toon = voer ? (d.rij <= 2 || melkvee) : (d.rij >= 3 || melkvee);
            const TTekstBron bron = voer ? Uit<&U::Ammoniak_VoedStal> : Uit<&U::Ammoniak_Bedrijf>;
            // Only the average takes this pattern; the texts of single years are fetched without
            // one. A change here therefore does not alter the decimals of the other columns.
            const char* patroon = voer ? (d.rij == 3 ? "0.0" : "0") : d.rij == 1 ? "0.00" : d.rij == 3 ? "0.0" : "0";
            if (toon) t = d.kolom == 3 ? Gemiddelde(b, bron, d.rij, patroon) : JaarTekst(b, bron, d.rij, d.kolom);
            // Here the unit is added only to a filled text, unlike the emission share above.
            if (!voer && d.rij == 10 && !t.empty()) t += "%";
        }
        // Also reached by cells that are not to be shown; their text is then empty.
        l.tekst = VerwijderSpaties(t);
    });
    // The first index is the land use, 1 for grassland and 2 for arable land. A single text stands
    // for the methods its caption lists, hence one cell per row.
    f["LblMest1"].tekst = u.Ammoniak_DmToed[1][1];
    f["LblMest2"].tekst = u.Ammoniak_DmToed[2][1];
    return f;
}

// --- nutrient cycles ----------------------------------------------------------------------------

TFrameInhoud SchrijfResultaatKringlopen(const TFrameBron& b) {
    // Both nutrients are built and filled whatever the choice, and the choice decides only which
    // blocks are visible. A row added for one nutrient must therefore be guarded by stikstof, or
    // it appears in both versions.
    TFrameInhoud f;
    TBouwer m(f, 28, "TFraKringlopen");
    const U& u = b.uitvoer;
    // The choice counts from 1: 1 is nitrogen and 2 phosphate. These are the same numbers as n in
    // the loop below and as the nutrient index of the output fields.
    f.keuzes.push_back({"RadKringloop", "Kringloop", b.kringNutrient, {"Stikstof", "Fosfaat"}});
    // A total stands off the diagram's arrow by a leading blank, an item by a trailing one.
    auto totaal = [](const std::string& t) { return " " + t; };
    auto post = [](const std::string& t) { return t + " "; };
    // Adds a row with one named cell and writes its text. It relies on that cell being the last
    // label added, so a row with two cells cannot go through it: the first would get no text.
    auto rij = [&](const char* bijschrift, const std::string& naam, std::string tekst) {
        m.Rij(bijschrift, {naam});
        f.labels.back().tekst = std::move(tekst);
    };

    // Page names, panel names and titles run in parallel by p, and the switch below has a case for
    // each p. A new page needs an entry in all three arrays, a case and a higher loop limit.
    const char* pagina[] = {"Bedrijfsbalans", "Mineralenkringloop", "Mineralenbenutting", "Veebalans", "Bodembalans"};
    const char* paneel[] = {"PnlKringBedrijf", "PnlKringMiner", "PnlKringBenut", "PnlKringVee", "PnlKringBodem"};
    const char* titels[5][2] = {{"BEDRIJFSBALANS STIKSTOF (kg N/ha)", "BEDRIJFSBALANS FOSFAAT (kg P2O5/ha)"},
                                {"KRINGLOOP STIKSTOF (kg N/ha)", "KRINGLOOP FOSFAAT (kg P2O5/ha)"},
                                {"N-BENUTTING IN KRINGLOOP (%)", "P-BENUTTING IN KRINGLOOP (%)"},
                                {"STIKSTOF-BALANS VEESTAPEL (kg N/ha)", "FOSFAAT-BALANS VEESTAPEL (kg P2O5/ha)"},
                                {"STIKSTOF-BALANS BODEM (kg N/ha)", "FOSFAAT-BALANS BODEM (kg P2O5/ha)"}};
    for (int p = 0; p < 5; ++p) {
        for (int n = 1; n <= 2; ++n) {
            // The nutrient number ends the panel and label names, so that both versions fit in one
            // frame, as PnlKringVee1 and PnlKringVee2. Rows that exist for one nutrient have the
            // number written out or leave it off.
            const std::string c = std::to_string(n);
            m.Blok(paneel[p] + c, std::string(pagina[p]) + ": " + titels[p][n - 1]);
            // If kringNutrient were neither 1 nor 2, no block would be visible.
            f.blokken.back().zichtbaar = n == b.kringNutrient;
            const bool stikstof = n == 1;
            switch (p) {
                case 0: {
                    // Element 0 of the balance tables is the total; the items start at 1, which is
                    // why the loops below read i + 1.
                    rij("AANVOER", "LblKBedrijfAanTot" + c, totaal(u.KringBedrijfAan[0][n]));
                    // The order must be that of items 1 to 7 in the supply table, as the code
                    // serves only the label name. For phosphate, krachtvoer goes from
                    // KringBedrijfAan[1][2] to LblKBedrijfAanKv2.
                    const std::pair<const char*, const char*> aan[] = {
                        {"krachtvoer", "Kv"}, {"overig voer", "Rv"},      {"kunstmest", "Km"},
                        {"organische mest *", "Om"}, {"mest intensieve tak", "Int"}, {"strooisel", "Str"},
                        {"vee", "Vee"}};
                    for (int i = 0; i < 7; ++i)
                        rij(aan[i].first, std::string("LblKBedrijfAan") + aan[i].second + c, post(u.KringBedrijfAan[i + 1][n]));
                    // Items 8 to 10 are shown for nitrogen only, so index and name suffix are
                    // fixed at 1.
                    if (stikstof) {
                        rij("vlinderbloemigen", "LblKBedrijfAanKl1", post(u.KringBedrijfAan[8][1]));
                        rij("depositie", "LblKBedrijfAanDep1", post(u.KringBedrijfAan[9][1]));
                        rij("mineralisatie", "LblKBedrijfAanMin1", post(u.KringBedrijfAan[10][1]));
                    }
                    rij("MUTATIE", "LblKBedrijfMutTot" + c, totaal(u.KringBedrijfMut[0][n]));
                    // The tables number their items separately: livestock is item 7 of the supply,
                    // 5 here and 2 of the removal. The lists cannot be shared between them.
                    const std::pair<const char*, const char*> mut[] = {{"krachtvoer", "Kv"}, {"overig voer", "Rv"},
                                                                       {"kunstmest", "Km"}, {"org. mest, strooisel", "Dm"},
                                                                       {"vee", "Vee"}};
                    for (int i = 0; i < 5; ++i)
                        rij(mut[i].first, std::string("LblKBedrijfMut") + mut[i].second + c, post(u.KringBedrijfMut[i + 1][n]));
                    rij("AFVOER", "LblKBedrijfAfvTot" + c, totaal(u.KringBedrijfAfv[0][n]));
                    const std::pair<const char*, const char*> afv[] = {
                        {"melk", "Mlk"}, {"vee", "Vee"}, {"voer **", "Rv"}, {"mest, strooisel", "Dm"}};
                    for (int i = 0; i < 4; ++i)
                        rij(afv[i].first, std::string("LblKBedrijfAfv") + afv[i].second + c, post(u.KringBedrijfAfv[i + 1][n]));
                    rij("OVERSCHOT", "LblKBedrijfOverTot" + c, totaal(u.KringBedrijfOvr[0][n]));
                    // One field with two captions: nitrogen has rows of its own for ammonia, other
                    // nitrogen emission and nitrous oxide, so its soil figure is called the rest,
                    // while phosphate shows the soil surplus as such.
                    rij(stikstof ? "bodem: overig ****" : "bodem: overschot", "LblKBedrijfOverBod" + c,
                        post(u.KringBedrijfOvr[1][n]));
                    if (stikstof) {
                        // This loss table has no nutrient index; its index is the kind of loss.
                        rij("emissie N-ammoniak", "LblKBedrijfOverNH3", post(u.KringBedrijfVerl[1]));
                        rij("emissie N-overig ***", "LblKBedrijfOverNOV", post(u.KringBedrijfVerl[2]));
                        rij("bodem: N-lachgas", "LblKBedrijfOverN2O", post(u.KringBedrijfVerl[3]));
                    }
                    // The same fields as on the utilisation page, here without their reference
                    // values.
                    rij("benutting veestapel", "LblBBenutVee" + c, u.KringBenutVee[n]);
                    rij("benutting gewas", "LblBBenutGew" + c, u.KringBenutGew[n]);
                    rij("benutting mest", "LblBBenutMst" + c, u.KringBenutMst[n]);
                    rij("benutting bodem", "LblBBenutBod" + c, u.KringBenutBod[n]);
                    rij("benutting bedrijf", "LblBBenutBed" + c, u.KringBenutTot[n]);
                    rij("controle", "LblCheckVers" + c, u.KringBedCheck[n]);
                    m.Noot("*   inclusief excretie ganzen ");
                    m.Noot("**     inclusief ganzenvraat");
                    // The captions with three and four stars occur only in the nitrogen version,
                    // so their notes do too.
                    if (stikstof) {
                        m.Noot("***   N2O, NOx, N2-verliezen uit stal, mestopslag en conservering");
                        m.Noot("**** nitraatuitspoeling, mutatie bodemvoorraad en overige N-verliezen bedrijf");
                    }
                    break;
                }
                case 1: {
                    // The table holds pointers to output fields, and [n] picks the nutrient when
                    // the row is written. For phosphate, "Gewas > Bodem *" goes from
                    // KringMinerGewBod[2] to LblKMinerGewBod2.
                    const std::tuple<const char*, const char*, const ars2*> stromen[] = {
                        {"aanvoer > Veestapel", "AanVee", &u.KringMinerAanVee},
                        {"aanvoer > Gewas", "AanGew", &u.KringMinerAanGew},
                        {"aanvoer > Bodem", "AanBod", &u.KringMinerAanBod},
                        {"afvoer: MEST, STROOISEL", "AfvMst", &u.KringMinerAfvMst},
                        {"afvoer: MELK, VEE", "AfvVee", &u.KringMinerAfvVee},
                        {"OVERSCHOT", "AfvBod", &u.KringMinerAfvBod},
                        {"Bodem > Gewas", "BodGew", &u.KringMinerBodGew},
                        {"Gewas > Veestapel", "GewVee", &u.KringMinerGewVee},
                        {"Veestapel > Mest", "VeeMst", &u.KringMinerVeeMst},
                        {"Mest > Bodem", "MstBod", &u.KringMinerMstBod},
                        {"Veestapel > Bodem", "VeeBod", &u.KringMinerVeeBod},
                        {"Gewas > Bodem *", "GewBod", &u.KringMinerGewBod}};
                    for (const auto& [t, deel, veld] : stromen) rij(t, std::string("LblKMiner") + deel + c, (*veld)[n]);
                    // These gaseous losses exist for nitrogen only, hence the fixed index 1 and
                    // the names without a number.
                    if (stikstof) {
                        rij("N-ammoniak uit mest en gewasresten", "LblKMinerAfvNH3", u.KringMinerAfvNH3[1]);
                        rij("N-lachgas uit stal en bodem", "LblKMinerAfvN2O", u.KringMinerAfvN2O[1]);
                        rij("N2, NOx uit stal en conservering", "LblKMinerAfvNOV", u.KringMinerAfvNOV[1]);
                    }
                    m.Noot("* Deze post bevat voederverliezen (1e getal) en strooisel (2e getal). Stroosiel is alleen "
                           "onderdeel van de stroom Mest naar Bodem.");
                    break;
                }
                case 2: {
                    // The last number is the row in the score tables, whose order differs from
                    // this page: the farm is third here but row 1 there, and the crop is second
                    // here but row 5 there.
                    const std::tuple<const char*, const char*, const ars2*, int> delen[] = {
                        {"Veestapel", "Vee", &u.KringBenutVee, 2}, {"Gewas", "Gew", &u.KringBenutGew, 5},
                        {"Bedrijf", "Tot", &u.KringBenutTot, 1},   {"Mest", "Mst", &u.KringBenutMst, 3},
                        {"Bodem", "Bod", &u.KringBenutBod, 4}};
                    for (const auto& [t, deel, veld, refRij] : delen) {
                        const std::string naam = std::string("LblKBenut") + deel + c;
                        // The second cell, whose name ends in b, holds the reference. With two
                        // cells in the row, both are filled by name and not through rij.
                        m.Rij(t, {naam, naam + "b"});
                        f[naam].tekst = (*veld)[n];
                        const std::string& ref = (stikstof ? u.ScoreBenutN : u.ScoreBenutP)[refRij][2];
                        // An empty reference leaves the cell blank; otherwise a bare "(ref:  %)"
                        // would be shown.
                        f[naam + "b"].tekst = ref.empty() ? std::string() : "(ref: " + ref + " %)";
                    }
                    break;
                }
                case 3: {
                    rij("Veestapel", "LblKVeeBalans" + c, u.KringVeeBalans[n]);
                    // Built inside the loop because the first caption depends on the nutrient.
                    const std::tuple<const char*, const char*, const ars2*> vee[] = {
                        {stikstof ? "KRACHTVOEDERS" : "KRACHTVOER", "AanKv", &u.KringVeeAanKv},
                        {"GRASPRODUCTEN", "AanGk", &u.KringVeeAanGk},
                        {"SNIJMAISKUIL", "AanSm", &u.KringVeeAanSm},
                        {"WEIDEGRAS", "AanVg", &u.KringVeeAanVg},
                        {"OVERIG VOER", "AanBp", &u.KringVeeAanBp},
                        {"MELK", "AfvMlk", &u.KringVeeAfvMlk},
                        {"VEE", "AfvVee", &u.KringVeeAfvVee},
                        {"MUTATIE", "AfvMut", &u.KringVeeAfvMut},
                        {"EXCRETIE", "AfvExc", &u.KringVeeAfvExc}};
                    for (const auto& [t, deel, veld] : vee) rij(t, std::string("LblKVee") + deel + c, (*veld)[n]);
                    break;
                }
                case 4: {
                    rij("Bodem", "LblKBodBalans" + c, u.KringBodBalans[n]);
                    rij("ORG. MEST", "LblKBodAanDm" + c, u.KringBodAanDm[n]);
                    rij("WEIDEMEST", "LblKBodAanWm" + c, u.KringBodAanWm[n]);
                    rij("KUNSTMEST", "LblKBodAanKm" + c, u.KringBodAanKm[n]);
                    if (stikstof) {
                        rij("MINERALISATIE", "LblKBodAanMin1", u.KringBodAanMin[1]);
                        rij("VL.BLOEMIGEN", "LblKBodAanKl1", u.KringBodAanVlb[1]);
                        rij("DEPOSITIE", "LblKBodAanDep1", u.KringBodAanDep[1]);
                    }
                    rij("WEIDEGRAS", "LblKBodAfvVg" + c, u.KringBodAfvVg[n]);
                    rij("GRASLAND OOGST", "LblKBodAfvGk" + c, u.KringBodAfvGk[n]);
                    rij("SNIJMAIS OOGST", "LblKBodAfvSm" + c, u.KringBodAfvSm[n]);
                    rij("OVERIG GEWAS", "LblKBodAfvOv" + c, u.KringBodAfvOv[n]);
                    // Nitrogen splits the outcome into soil stock, nitrous oxide and other loss;
                    // phosphate has one row for the whole surplus. Each field is read at the index
                    // of the one nutrient it is shown for.
                    if (stikstof) {
                        rij("BODEMVOORRAAD", "LblKBodOvrVrd", u.KringBodOvrVrd[1]);
                        rij("N2O (lachgas)", "LblKBodOvrN2O", u.KringBodOvrN2O[1]);
                        rij("OVERIG N-VERLIES", "LblKBodOvrRst", u.KringBodOvrRst[1]);
                    } else {
                        rij("OVERSCHOT", "LblKBodOver2", u.KringBodOvrTot[2]);
                    }
                    // Gets its yellow background after the loops, by name, when both versions
                    // exist.
                    rij("controle", "LblCheckOver" + c, u.KringBodCheck[n]);
                    m.Rij("Opbrengst per ha, netto:");
                    // Adds the unit only to a filled text, so a crop without a yield gets an empty
                    // cell.
                    auto opbrengst = [](const std::string& t) { return t.empty() ? t : t + " kg ds"; };
                    // The yields are in dry matter and have no nutrient index, so both versions
                    // show the same texts; the suffix only keeps the label names apart.
                    rij("Opbrengst per ha, netto", "LblKOpbTot" + c, opbrengst(u.KringOpbGrond));
                    rij("- grond: grasland", "LblKOpbGras" + c, opbrengst(u.KringOpbGras));
                    rij("- grond: snijmais", "LblKOpbMais" + c, opbrengst(u.KringOpbMais));
                    break;
                }
                default: break;
            }
        }
    }
    // The check texts stand on yellow.
    for (const char* n : {"LblCheckVers1", "LblCheckVers2", "LblCheckOver1", "LblCheckOver2"}) f[n].achtergrond = kFrameGeel;
    return f;
}

}  // namespace tolvane

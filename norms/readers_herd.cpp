// Readers of the reference groups, the dairy tables, the ammonia coefficients and the side
// branches (other grazers, intensive livestock, arable crops).

#include <string>

#include "model/encoding.h"
#include "model/numbers.h"
#include "norms/norms_readers.h"
#include "norms/reader_support.h"
#include "norms/side_branch_codes.h"

namespace tolvane {

using namespace lezers;

// A null meldingen makes the object report into its own eigenMeldingen_. Otherwise the caller's
// list is used through a bare pointer, so it has to stay alive as long as this object reports to
// it.
TdmdNormen::TdmdNormen(const std::string& pad, TMeldingen* meldingen)
    : db_(pad), meldingen_(meldingen ? meldingen : &eigenMeldingen_) {}

namespace {

constexpr std::string_view PrefixMelkvee = "DbNormen: Problemen met lezen van normen-database: melkvee - ";
constexpr std::string_view PrefixIntensief = "DbNormen: Problemen met lezen van normen-database: intensief - ";
constexpr std::string_view PrefixAkkerbouw = "DbNormen: Problemen met lezen van normen-database: akkerbouw - ";

// --- dairy tables -------------------------------------------------------------------------

void LeesExcretie(TNormenDb& db, std::string_view statement, RecNormenExcretie& e) {
    // One row stands for an animal, a manure type and, for dairy cows, a milk index.
    // VulNormenMelkvee calls this once per year table, so both tables need the same columns. The
    // record is filled in place and not cleared first.
    TNormenQuery q(db, statement);
    while (q.Volgende()) {
        std::string dier = q["diercod"].AlsTekst();
        std::string mest = q["mestcod"].AlsTekst();
        // Read before the animal is known, although only the MK branch uses it, so rows of other
        // animals also need this column.
        std::int32_t m = q["melkindex"].AlsInteger();
        if (dier == "MK") {
            // The milk index becomes an array index in each of the MK fields below, so it has to
            // lie in 1 to 22 before the first store.
            if (m < 1 || m > 22) throw EFout("Onbekende melk_index: " + std::to_string(m));
            // The DM row and the VM row of one milk index both write MelkKlasse and Mest_P2O5. The
            // row read last wins and the query sets no order, so the two rows have to agree on
            // these values.
            e.MelkKlasse[m] = q["melkklasse"].AlsInteger();
            e.Mest_P2O5[m] = Getal(q, "p2o5");
            bool drijf = mest == "DM";
            if (!drijf && mest != "VM") throw EFout("Onbekende mestcod: " + mest);
            auto& n = drijf ? e.Drijf_N[m] : e.Vast_N[m];
            // The columns numbered 13 to 41 keep their number as index: a DM row with milk index 5
            // fills Drijf_N[5][13] up to Drijf_N[5][41], 29 values in all.
            for (int u = 13; u <= 41; ++u) n[u] = Getal(q, Kolomnaam("n", u));
            (drijf ? e.Drijf_7mnd : e.Vast_7mnd)[m] = Getal(q, "m3_7mnd");
        } else if (dier == "PI" || dier == "KA") {
            // PI uses slot 2 and KA slot 3 of the Jv arrays; both branches of the manure type
            // below share that index.
            int k = dier == "PI" ? 2 : 3;
            e.JvMest_P2O5[k] = Getal(q, "p2o5");
            // An unknown manure code is no error here, as it is for MK: such a row only delivers
            // its p2o5.
            if (mest == "DM") {
                e.JvDrijf_N[k] = Getal(q, "n");
                e.JvDrijf_7mnd[k] = Getal(q, "m3_7mnd");
            } else if (mest == "VM") {
                e.JvVast_N[k] = Getal(q, "n");
                e.JvVast_7mnd[k] = Getal(q, "m3_7mnd");
            }
        } else {
            // An unknown animal stops the reading, so a new animal code in the table needs a
            // branch here first.
            throw EFout("Onbekende diercat: " + dier);
        }
    }
}

// Each entry ties a column name to a member of one record type, and LeesKolommen fills a record
// from such a table. The name must match the database column. A column that is to be read in the
// same plain way needs only an entry here.
constexpr TVeldRij StalCodExKolommen[] = {
    TOLVANE_KOLOM("diergroep", TStalCodEx, Diergroep), TOLVANE_KOLOM("stalcod_rav", TStalCodEx, StalCod_RAV),
    TOLVANE_KOLOM("stalcod_ow", TStalCodEx, StalCod_OW), TOLVANE_KOLOM("versietvn", TStalCodEx, VersieTvn),
    TOLVANE_KOLOM("versiexml", TStalCodEx, VersieXml),
};

// The column stal_nr is missing on purpose from this table: the reader uses it as the index into
// the housing array and has to check it before any field is stored.
constexpr TVeldRij MelkveeStalKolommen[] = {
    TOLVANE_KOLOM("stal_cod", RecStalMelkvee, Stal_Code), TOLVANE_KOLOM("stal_owcod", RecStalMelkvee, Stal_OwCode),
    TOLVANE_KOLOM("stal_oms", RecStalMelkvee, Stal_Omschr),
    TOLVANE_KOLOM("stal_omsl", RecStalMelkvee, Stal_OmschrLang),
    TOLVANE_KOLOM("luchtwasser", RecStalMelkvee, Stal_Luchtwasser),
    TOLVANE_KOLOM("primscheid", RecStalMelkvee, Stal_PrimScheid),
    TOLVANE_KOLOM("mestschuif", RecStalMelkvee, Stal_Mestschuif),
    TOLVANE_KOLOM("emissie_nh3", RecStalMelkvee, Emissie_NH3),
};

// The key om_id is read apart, since it selects the element of Om that these columns fill.
constexpr TVeldRij OrgMestKolommen[] = {
    TOLVANE_KOLOM("om_cod", RecOrgMest, Om_Cod), TOLVANE_KOLOM("naam", RecOrgMest, Naam),
    TOLVANE_KOLOM("ghN", RecOrgMest, ghN), TOLVANE_KOLOM("ghP2O5", RecOrgMest, ghP2O5),
    TOLVANE_KOLOM("pcTAN", RecOrgMest, pcTAN), TOLVANE_KOLOM("SG", RecOrgMest, SG),
    TOLVANE_KOLOM("OSN", RecOrgMest, OSN), TOLVANE_KOLOM("HC", RecOrgMest, HC),
};

// The columns km_id and relevant are handled by the reader itself, because they decide whether a
// row is stored and where.
constexpr TVeldRij KunstMestKolommen[] = {
    TOLVANE_KOLOM("km_code", RecKunstMest, Km_Code), TOLVANE_KOLOM("naam", RecKunstMest, Naam),
    TOLVANE_KOLOM("vorm", RecKunstMest, Vorm), TOLVANE_KOLOM("efco2_prod", RecKunstMest, CO2_Prod),
    TOLVANE_KOLOM("efco2_toed", RecKunstMest, CO2_Toed), TOLVANE_KOLOM("biobased", RecKunstMest, BioBased),
    TOLVANE_KOLOM("bron", RecKunstMest, Bron),
};

// Shared by two readers: the MEST rows of GrasMais and the crops of Akkerbouw both use it, so a
// column added here has to exist in both database tables.
constexpr TVeldRij NGebrNormKolommen[] = {
    TOLVANE_KOLOM("nnorm_kleimet", RecNGebrNorm, KleiMet), TOLVANE_KOLOM("nnorm_kleizon", RecNGebrNorm, KleiZon),
    TOLVANE_KOLOM("nnorm_zandnwc", RecNGebrNorm, ZandNWC), TOLVANE_KOLOM("nnorm_zandzui", RecNGebrNorm, ZandZui),
    TOLVANE_KOLOM("nnorm_veen", RecNGebrNorm, Veen),
};

constexpr TVeldRij GewasrestKolommen[] = {
    TOLVANE_KOLOM("os_gewas", RecGewasrest, OS), TOLVANE_KOLOM("hc_gewas", RecGewasrest, HC),
};

// The table holds three kinds of row, told apart by gewas_norm: MEST gives nitrogen norms, GEWAS a
// mechcod and REST the crop residue values. Within a kind, gewas_cod picks the field. The kind has
// to be tested first, since SNIJMAIS occurs under GEWAS as well as REST and leads to different
// fields. Unknown kinds and codes are skipped without an error.
void LeesGrasMais(TNormenDb& db, RecNormenGrasMais& g) {
    TNormenQuery q(db, "Select * FROM GrasMais");
    while (q.Volgende()) {
        std::string cod = q["gewas_cod"].AlsTekst();
        std::string norm = q["gewas_norm"].AlsTekst();
        if (norm == "MEST") {
            // Codes are compared exactly, including case. For example, MEST with MAAI leads to
            // NGebrNorm_Maai, while MEST with SNIJMAIS matches nothing and gives null.
            RecNGebrNorm* doel = cod == "WEID"   ? &g.NGebrNorm_Weid
                                 : cod == "MAAI" ? &g.NGebrNorm_Maai
                                 : cod == "MAIS" ? &g.NGebrNorm_Mais
                                                 : nullptr;
            if (!doel) continue;
            // Filling a fresh record first means that nothing of the target's old contents
            // survives the assignment, and that an exception while reading the columns leaves the
            // target as it was.
            RecNGebrNorm r;  // stored whole
            LeesKolommen(q, r, NGebrNormKolommen);
            *doel = r;
        } else if (norm == "GEWAS") {
            // Here the target is a single text, so a null pointer is tested just before the store
            // and no separate record is needed.
            std::string* doel = cod == "GRASWEID"   ? &g.MechCod_GrasWeid
                                : cod == "GRASZSTV" ? &g.MechCod_GrasZstv
                                : cod == "GRASKUIL" ? &g.MechCod_GrasKuil
                                : cod == "GRASHOOI" ? &g.MechCod_GrasHooi
                                : cod == "GRASDROG" ? &g.MechCod_GrasDrog
                                : cod == "SNIJMAIS" ? &g.MechCod_Snijmais
                                                    : nullptr;
            if (doel) *doel = q["mechcod"].AlsTekst();
        } else if (norm == "REST") {
            // The residue codes name grassland by kind, unlike the codes of the MEST and GEWAS
            // rows, so the lists cannot be merged into one lookup.
            RecGewasrest* doel = cod == "GRASBL1"    ? &g.Gwrst_GrasBlij1
                                 : cod == "GRASBLOV" ? &g.Gwrst_GrasBlijOv
                                 : cod == "GRASTIJD" ? &g.Gwrst_GrasTijd
                                 : cod == "GRASVOLG" ? &g.Gwrst_GrasVolg
                                 : cod == "SNIJMAIS" ? &g.Gwrst_Snijmais
                                                     : nullptr;
            if (!doel) continue;
            RecGewasrest r;
            LeesKolommen(q, r, GewasrestKolommen);
            *doel = r;
        }
    }
}

// --- ammonia ------------------------------------------------------------------------------

struct NH3Regel {
    // A key of three codes and the member that takes its coefficient. The views point at string
    // literals, which exist for the whole run, so the table owns no text.
    std::string_view cat, cod1, cod2;
    float RecNormen_NH3::*veld;
};

// Only keys with a field of their own stand here. Grazing hours and application methods end up in
// arrays and are worked out in VulNormenNH3 after this table gave no match. The "-" of WM is
// compared as ordinary text, so the database row must contain it literally.
const NH3Regel NH3Regels[] = {
    {"STAL", "DM", "MK", &RecNormen_NH3::pcNH3_drijf_mk},
    {"STAL", "DM", "JV", &RecNormen_NH3::pcNH3_drijf_jv},
    {"STAL", "VM", "MK", &RecNormen_NH3::pcNH3_vast_mk},
    {"STAL", "VM", "JV", &RecNormen_NH3::pcNH3_vast_jv},
    {"TOED", "WM", "-", &RecNormen_NH3::pcNH3_beweiding},
    {"TOED", "KM", "NAMM", &RecNormen_NH3::pcNH3_namm},
    {"TOED", "KM", "NNIT", &RecNormen_NH3::pcNH3_nnit},
    {"TOED", "KM", "NCOMBI", &RecNormen_NH3::pcNH3_ncombi},
    {"TOED", "KM", "NURE_KOR_NUL", &RecNormen_NH3::pcNH3_nure_kornul},
    {"TOED", "KM", "NURE_VLB_NUL", &RecNormen_NH3::pcNH3_nure_vlbnul},
    {"TOED", "KM", "NURE_KOR_ZON", &RecNormen_NH3::pcNH3_nure_korzon},
    {"TOED", "KM", "NURE_KOR_MET", &RecNormen_NH3::pcNH3_nure_kormet},
    {"TOED", "KM", "NURE_VLB_ZON", &RecNormen_NH3::pcNH3_nure_vlbzon},
    {"TOED", "KM", "NURE_VLB_MET", &RecNormen_NH3::pcNH3_nure_vlbmet},
    {"TOED", "KM", "NURE_VLB_INJ", &RecNormen_NH3::pcNH3_nure_vlbinj},
    {"TOED", "SPUIWAT", "GRAS", &RecNormen_NH3::pcNH3_spuiw_gras},
    {"TOED", "SPUIWAT", "BOUW", &RecNormen_NH3::pcNH3_spuiw_bouw},
    {"TOED", "COMPOST", "GRAS", &RecNormen_NH3::pcNH3_comp_gras},
    {"TOED", "COMPOST", "BOUW", &RecNormen_NH3::pcNH3_comp_bouw},
    {"TOED", "VAST", "GRAS", &RecNormen_NH3::pcNH3_vast_gras},
    {"TOED", "VAST", "BOUW", &RecNormen_NH3::pcNH3_vast_bouw},
};

// Application techniques: the same code has another number on grassland and on arable land.
const std::string_view GrasMethoden[] = {"ZOBEM", "SLEEP", "SLEUF", "BOVEN", "SLEEPEX", "SLEUFEX"};
// The position in the list is the number: the first name is 1. ZOBEM is therefore 1 on grassland
// and 4 on arable land, while SLEEP is 2 on both. Reordering a list would move coefficients to
// other elements without any error, so a new name belongs at the end.
const std::string_view BouwMethoden[] = {"ONDERW", "SLEEP", "INJECT", "ZOBEM", "BOVEN"};

// N is deduced from the array, so both lists use the same search without passing a length. The
// result starts at 1, to fit the indices of the coefficient arrays, and an unknown name throws
// instead of returning a special value that callers would have to test.
template <std::size_t N>
int MethodeNr(const std::string_view (&lijst)[N], const std::string& cod2) {
    for (std::size_t i = 0; i < N; ++i)
        if (cod2 == lijst[i]) return static_cast<int>(i) + 1;
    throw EFout("Onbekende code TOED_GRAS: " + cod2);
}

// --- side branches ------------------------------------------------------------------------

// Number of an other-grazer code in the tables after OvGraas_Dier, where case does not count.
std::int32_t OvGraasNr(const std::string& code, TMeldingen& meldingen) {
    // Callers use the result directly as index into the array of other grazers, so it must be 1 to
    // 17 on return. The message list goes along because OvGraasCatNr takes one.
    std::int32_t c = OvGraasCatNr(code, &meldingen);
    if (c < 1 || c > 17) throw EFout("Onbekende ovgraas code: " + code);
    return c;
}

// The columns cat_cod and dieraan_co2 are left out: the first selects the record and is checked
// against the code table, the second fills two elements at once.
constexpr TVeldRij OvGraasDierKolommen[] = {
    TOLVANE_KOLOM("cat_oms", RecNormenOvGraas, CatOmschr), TOLVANE_KOLOM("dieraan_mv", RecNormenOvGraas, DierAan_MV),
    TOLVANE_KOLOM("dieraan_n", RecNormenOvGraas, DierAan_N), TOLVANE_KOLOM("dieraan_p", RecNormenOvGraas, DierAan_P),
    TOLVANE_KOLOM("dierafv_n", RecNormenOvGraas, DierAfv_N), TOLVANE_KOLOM("dierafv_p", RecNormenOvGraas, DierAfv_P),
    TOLVANE_KOLOM("elek_kwh", RecNormenOvGraas, Elek_kWh), TOLVANE_KOLOM("gas_m3", RecNormenOvGraas, Gas_M3),
    TOLVANE_KOLOM("water_m3", RecNormenOvGraas, Water_M3), TOLVANE_KOLOM("dieraan_kg", RecNormenOvGraas, DierAan_Kg),
    TOLVANE_KOLOM("dierafv_kg", RecNormenOvGraas, DierAfv_Kg),
};
// A separate table because the reader handles dieraan_co2 between the two groups of columns.
constexpr TVeldRij OvGraasDierSlotKolommen[] = {
    TOLVANE_KOLOM("dieraan_mnd", RecNormenOvGraas, DierAan_Mnd),
    TOLVANE_KOLOM("aanwezig_dgn", RecNormenOvGraas, Aanwezig_Dgn),
};

// One set of columns serves both Gb and Bio; the reader picks the target by gb_bio after the
// record has been filled.
constexpr TVeldRij OvgVoedKolommen[] = {
    TOLVANE_KOLOM("kvem_mp", RecNormenOvgVoed, Kvem_Mp), TOLVANE_KOLOM("kvem_kv", RecNormenOvgVoed, Kvem_Kv),
    TOLVANE_KOLOM("kvem_nt", RecNormenOvgVoed, Kvem_Nt), TOLVANE_KOLOM("kvem_sm", RecNormenOvgVoed, Kvem_Sm),
    TOLVANE_KOLOM("kvem_gk", RecNormenOvgVoed, Kvem_Gk), TOLVANE_KOLOM("kvem_vg", RecNormenOvgVoed, Kvem_Vg),
    TOLVANE_KOLOM("excr1_bruto", RecNormenOvgVoed, Excr1_Bruto),
    TOLVANE_KOLOM("excr2_bruto", RecNormenOvgVoed, Excr2_Bruto),
    TOLVANE_KOLOM("empens_ch4", RecNormenOvgVoed, EmPens_CH4),
};

// Likewise one set for Dm and Vm, chosen by dm_vm.
constexpr TVeldRij OvgMestKolommen[] = {
    TOLVANE_KOLOM("pctan_mestS", RecNormenOvgMest, PcTAN_MestS),
    TOLVANE_KOLOM("pctan_mestW", RecNormenOvgMest, PcTAN_MestW),
    TOLVANE_KOLOM("emstal_pcnh3", RecNormenOvgMest, EmStal_pcNH3),
    TOLVANE_KOLOM("emstal_pcn2o", RecNormenOvgMest, EmStal_pcN2O),
    TOLVANE_KOLOM("emstal_pcnov", RecNormenOvgMest, EmStal_pcNOv), TOLVANE_KOLOM("mest_sg", RecNormenOvgMest, Mest_Sg),
    TOLVANE_KOLOM("mest_fosf", RecNormenOvgMest, Mest_Fosf),
};

// The two columns of a forfait row. Which of four records they belong to follows from gb_bio and
// dm_vm together, through PaarDoel.
constexpr TVeldRij OvgForfKolommen[] = {
    TOLVANE_KOLOM("excr1", RecNormenOvgForf, Excr1_Netto), TOLVANE_KOLOM("excr2", RecNormenOvgForf, Excr2_Netto),
};

constexpr TVeldRij OvgEmisKolommen[] = {
    TOLVANE_KOLOM("nh3_stal", RecNormenOvgEmis, NH3_stal), TOLVANE_KOLOM("n2o_stal", RecNormenOvgEmis, N2O_stal),
    TOLVANE_KOLOM("nox_stal", RecNormenOvgEmis, NOX_stal), TOLVANE_KOLOM("n2min_stal", RecNormenOvgEmis, N2min_stal),
    TOLVANE_KOLOM("n2org_stal", RecNormenOvgEmis, N2org_stal), TOLVANE_KOLOM("nh3_mopex", RecNormenOvgEmis, NH3_mopex),
};

// The record of a pair (gb_bio, dm_vm) of the forfait and emission tables.
template <typename R>
R* PaarDoel(R& gbDm, R& gbVm, R& bioDm, R& bioVm, const std::string& gbBio, const std::string& dmVm) {
    // The result points at one of the four arguments and is never null, because an unknown pair
    // throws; callers dereference it at once. BIO with VM, for instance, returns &bioVm. All four
    // arguments have the same type, so the compiler does not notice a swapped order: it must be
    // GbDm, GbVm, BioDm, BioVm.
    if (gbBio == "GB" && dmVm == "DM") return &gbDm;
    if (gbBio == "GB" && dmVm == "VM") return &gbVm;
    if (gbBio == "BIO" && dmVm == "DM") return &bioDm;
    if (gbBio == "BIO" && dmVm == "VM") return &bioVm;
    throw EFout("Onbekende combi gb_bio en dm_vm: " + gbBio + "," + dmVm);
}

// The column diergroep_cod is not stored from this table; CatCod is set while reading the housing
// rows.
constexpr TVeldRij IntensiefDierKolommen[] = {
    TOLVANE_KOLOM("diergroep_oms", RecNormenIntensief, CatOmschr),
    TOLVANE_KOLOM("stal_bezet", RecNormenIntensief, Stal_Bezet),
    TOLVANE_KOLOM("mest_pctan", RecNormenIntensief, Mest_PcTAN),
    TOLVANE_KOLOM("excr_bruton", RecNormenIntensief, Excr_BrutoN),
    TOLVANE_KOLOM("excr_pcnov_dm", RecNormenIntensief, Excr_PcNOv_Dm),
    TOLVANE_KOLOM("excr_pcnov_vm", RecNormenIntensief, Excr_PcNOv_Vm),
    TOLVANE_KOLOM("excr_pcn2o_dm", RecNormenIntensief, Excr_PcN2O_Dm),
    TOLVANE_KOLOM("excr_pcn2o_vm", RecNormenIntensief, Excr_PcN2O_Vm),
    TOLVANE_KOLOM("emmest_ch4", RecNormenIntensief, EmMest_CH4),
    TOLVANE_KOLOM("emdier_ch4", RecNormenIntensief, EmDier_CH4), TOLVANE_KOLOM("gve", RecNormenIntensief, Gve_Dier),
    TOLVANE_KOLOM("mestdm_ds", RecNormenIntensief, MestDm_Ds),
};

// Here stal_nr is stored as a field as well as used as the index, so Stal_Nr equals the position
// of the record in Stallen.
constexpr TVeldRij IntensiefStalKolommen[] = {
    TOLVANE_KOLOM("stal_nr", RecStalIntensief, Stal_Nr), TOLVANE_KOLOM("stal_cod", RecStalIntensief, Stal_Code),
    TOLVANE_KOLOM("stal_owcod", RecStalIntensief, Stal_OwCode),
    TOLVANE_KOLOM("stal_oms", RecStalIntensief, Stal_Omschr),
    TOLVANE_KOLOM("luchtwasser", RecStalIntensief, Stal_Luchtwasser),
    TOLVANE_KOLOM("emissie_nh3", RecStalIntensief, Stal_Emissie_NH3),
    TOLVANE_KOLOM("dm_hoev_kg", RecStalIntensief, Dm_Hoev_Kg),
    TOLVANE_KOLOM("vm_hoev_kg", RecStalIntensief, Vm_Hoev_Kg), TOLVANE_KOLOM("dm_geh_n", RecStalIntensief, Dm_Geh_N),
    TOLVANE_KOLOM("vm_geh_n", RecStalIntensief, Vm_Geh_N), TOLVANE_KOLOM("dm_geh_p2o5", RecStalIntensief, Dm_Geh_P2O5),
    TOLVANE_KOLOM("vm_geh_p2o5", RecStalIntensief, Vm_Geh_P2O5),
};

// Gewas_MetBP has to stay in this first table: the reader looks at it to decide whether the
// by-product columns are read.
constexpr TVeldRij AkkerbouwKolommen[] = {
    TOLVANE_KOLOM("gewas_oms", RecNormenAkkerbouw, Gewas_Omschr),
    TOLVANE_KOLOM("gewas_grp", RecNormenAkkerbouw, Gewas_GrpVang),
    TOLVANE_KOLOM("gewas_metbp", RecNormenAkkerbouw, Gewas_MetBP),
    TOLVANE_KOLOM("oogst_hp_n", RecNormenAkkerbouw, Oogst_HP_N),
    TOLVANE_KOLOM("oogst_hp_p2o5", RecNormenAkkerbouw, Oogst_HP_P2O5),
    TOLVANE_KOLOM("oogst_hp_vem2", RecNormenAkkerbouw, Oogst_HP_VEM),
    TOLVANE_KOLOM("oogst_hp_ds", RecNormenAkkerbouw, Oogst_HP_Ds),
    TOLVANE_KOLOM("oogstverlies", RecNormenAkkerbouw, OogstVerlies),
    TOLVANE_KOLOM("gewrst_min_n", RecNormenAkkerbouw, GewRst_Min_N),
    TOLVANE_KOLOM("gewrst_max_n", RecNormenAkkerbouw, GewRst_Max_N),
    TOLVANE_KOLOM("gewrst_deel_n", RecNormenAkkerbouw, GewRst_Deel_N),
    TOLVANE_KOLOM("os_hp", RecNormenAkkerbouw, OS_HP), TOLVANE_KOLOM("hc_hp", RecNormenAkkerbouw, HC_HP),
    TOLVANE_KOLOM("bgr_fracn", RecNormenAkkerbouw, FracN_Bgr),
    TOLVANE_KOLOM("bgr_efnh3", RecNormenAkkerbouw, EfNH3_Bgr),
};
// Only for crops that have a by-product.
constexpr TVeldRij AkkerbouwBPKolommen[] = {
    TOLVANE_KOLOM("oogst_bp_n", RecNormenAkkerbouw, Oogst_BP_N),
    TOLVANE_KOLOM("oogst_bp_p2o5", RecNormenAkkerbouw, Oogst_BP_P2O5),
    TOLVANE_KOLOM("oogst_bp_vem2", RecNormenAkkerbouw, Oogst_BP_VEM),
    TOLVANE_KOLOM("oogst_bp_ds", RecNormenAkkerbouw, Oogst_BP_Ds),
    TOLVANE_KOLOM("onderw_bp", RecNormenAkkerbouw, Onderw_BP), TOLVANE_KOLOM("os_bp", RecNormenAkkerbouw, OS_BP),
    TOLVANE_KOLOM("hc_bp", RecNormenAkkerbouw, HC_BP), TOLVANE_KOLOM("alloc_bp", RecNormenAkkerbouw, Alloc_BP),
};
// These columns apply to crops with and without a by-product, so they are read after the
// conditional step.
constexpr TVeldRij AkkerbouwSlotKolommen[] = {
    TOLVANE_KOLOM("mechcod", RecNormenAkkerbouw, MechCod), TOLVANE_KOLOM("gbm_ai", RecNormenAkkerbouw, Gbm_Ai),
    TOLVANE_KOLOM("opslag_dies", RecNormenAkkerbouw, Opslag_Dies),
    TOLVANE_KOLOM("opslag_elek", RecNormenAkkerbouw, Opslag_Elek),
};

}  // namespace

// --- reference groups -----------------------------------------------------------------------

void TdmdNormen::VulNormenRefGroepen(ars_groep& aRef_GroepCodes, ars_groep& aRef_GroepNamen,
                                     std::vector<std::string>& aRef_FieldNames, TRefWaarden& aRef_Waarden) {
    // The values of all groups stand one after another in Cellen, and Begin[g] with Aantal[g]
    // marks out the part of group g. With 200 fields, the first row read starts at 0 and the
    // second at 200, whatever their group numbers are. The outputs are emptied first; after a
    // failure they hold the rows read so far.
    Bewaakt<EFout>("VulNormenREFgroepen: Problemen met lezen van normen-database - ", [&] {
        aRef_FieldNames.clear();
        aRef_GroepCodes.Vul({});
        aRef_GroepNamen.Vul({});
        aRef_Waarden.Wis();
        aRef_Waarden.Decimaalteken = Decimaalteken();
        // The duplicate check relies on a new Arr starting with false in each element.
        Arr<bool, 1, 36> gelezen;
        // Negative group numbers are left out by the query, but 0 does come through and is then
        // refused by the range check, as is 37.
        TNormenQuery q(db_, "Select * FROM Normen WHERE groep_id >= 0");
        const int n = q.AantalVelden();
        while (q.Volgende()) {
            std::int32_t g = q["groep_id"].AlsInteger();
            if (g < 1 || g > 36) throw EFout("VulNormenREFgroepen: Onbekende Groep_ID: " + std::to_string(g));
            // A second row for a group would mix its values into the first one's list.
            if (gelezen[g]) throw EFout("VulNormenREFgroepen: Groep_ID komt meer dan eens voor: " + std::to_string(g));
            gelezen[g] = true;
            aRef_GroepCodes[g] = q["groep_code"].AlsTekst();
            aRef_GroepNamen[g] = q["groep_omschr"].AlsTekst();
            // Has to be taken before Rij appends the row, since the current size is where this
            // group's cells will start.
            aRef_Waarden.Begin[g] = static_cast<std::uint32_t>(aRef_Waarden.Cellen.size());
            // Room for 36 groups is reserved once, at the first row, so that later rows need not
            // move the cells already stored. With 200 fields that is 7200 cells.
            if (aRef_Waarden.Cellen.empty()) aRef_Waarden.Cellen.reserve(static_cast<std::size_t>(n) * 36);
            // The field names belong to the query and are the same for each row, so one group is
            // enough to collect them. Without a row for group 1 the list stays empty.
            if (g == 1)
                for (int i = 0; i < n; ++i) aRef_FieldNames.push_back(q.VeldNaam(i));
            // The cells go into the shared array and Teksten is passed along for the texts. The
            // count is written only afterwards, so that a row that fails halfway is not counted as
            // this group's values.
            q.Rij(aRef_Waarden.Cellen, aRef_Waarden.Teksten);
            aRef_Waarden.Aantal[g] = static_cast<std::uint32_t>(n);
        }
    });
}

// The same reading, delivered as texts per group. It runs the overload above with a local
// TRefWaarden and converts afterwards, so checks and order of groups exist in one place only.
void TdmdNormen::VulNormenRefGroepen(ars_groep& aRef_GroepCodes, ars_groep& aRef_GroepNamen,
                                     std::vector<std::string>& aRef_FieldNames, arl_groep& aRef_Fieldvalues) {
    TRefWaarden waarden;
    // What was read before a failure stays, as texts.
    auto alsTekst = [&] {
        // Goes through all groups, also those without a row, so that a list left from an earlier
        // call is emptied. Index i runs from 0 within the group; Tekst takes the group number and
        // finds the cell.
        for (int g = 1; g <= arl_groep::Hoog; ++g) {
            auto& lijst = aRef_Fieldvalues[g];
            lijst.clear();
            lijst.reserve(waarden.Aantal[g]);
            for (std::size_t i = 0; i < waarden.Aantal[g]; ++i) lijst.push_back(waarden.Tekst(g, i));
        }
    };
    // Conversion happens on both ways out. After a failure the bare throw passes on the same
    // exception, with its type and message intact.
    try {
        VulNormenRefGroepen(aRef_GroepCodes, aRef_GroepNamen, aRef_FieldNames, waarden);
    } catch (...) {
        alsTekst();
        throw;
    }
    alsTekst();
}

// --- dairy tables -------------------------------------------------------------------------

void TdmdNormen::VulNormenMelkvee(std::vector<TStalCodEx>& aLstStalCodEx, ArrNormenMest& aNormen_Mest,
                                  RecNormenExcretie& aNormen_Excr_2024, RecNormenExcretie& aNormen_Excr_2025,
                                  ArrNormenStallen& aNormen_Stallen, RecNormenGrasMais& aNormen_GrasMais,
                                  RecNormenUitspoel& aNormen_Uitspoel) {
    // The tables are read one after another in a single guarded block. An exception ends the whole
    // run: tables already read stay filled and later ones are not touched. Each query has its own
    // scope, so it is gone before the next one starts.
    Bewaakt<EFout>(PrefixMelkvee, [&] {
        LeesExcretie(db_, "Select * FROM Excretie_2024", aNormen_Excr_2024);
        LeesExcretie(db_, "Select * FROM Excretie_2025", aNormen_Excr_2025);

        // This list grows by appending, so without clearing a second call would double it. The
        // arrays below are overwritten by index instead. The old list survives if one of the
        // excretion tables fails, because those come first.
        aLstStalCodEx.clear();
        {
            // The order of the rows becomes the order of the list: grouped by DIERGROEP, with no
            // fixed order inside a group.
            TNormenQuery q(db_, "Select * FROM StalCodEx ORDER BY DIERGROEP");
            while (q.Volgende()) {
                TStalCodEx s;
                LeesKolommen(q, s, StalCodExKolommen);
                aLstStalCodEx.push_back(std::move(s));
            }
        }
        {
            TNormenQuery q(db_, "Select * FROM MelkveeStal");
            while (q.Volgende()) {
                std::int32_t s = q["stal_nr"].AlsInteger();
                // Housing numbers outside 0 to 41 have no place in the array and are passed over;
                // for om_id below, a number out of range is an error instead.
                if (s < 0 || s > 41) continue;
                LeesKolommen(q, aNormen_Stallen[s], MelkveeStalKolommen);
            }
        }
        {
            TNormenQuery q(db_, "Select * FROM OrgMest");
            while (q.Volgende()) {
                std::int32_t o = q["om_id"].AlsInteger();
                // Checked before indexing Om, which takes 0 to 11 here.
                if (o < 0 || o > 11) throw EFout("Onbekende om_id: " + std::to_string(o));
                LeesKolommen(q, aNormen_Mest.Om[o], OrgMestKolommen);
            }
        }
        {
            TNormenQuery q(db_, "Select * FROM KunstMest");
            // Counts the rows stored, not the rows read.
            int teller = 0;
            while (q.Volgende()) {
                std::int32_t id = q["km_id"].AlsInteger();
                // Comes before the checks, so a row that is not relevant may have any km_id. It
                // also leaves Km[id] as the caller passed it: Relevant is only ever set to true
                // here, never back to false.
                if (!q["relevant"].AlsBoolean()) continue;
                // The ids 0 to 50 give 51 places. With 51 rows stored teller is 51, so the 52nd
                // relevant row throws, even if it repeats an id already used.
                if (teller > 50) throw EFout("arry voor kunstmest te klein: " + std::to_string(teller));
                if (id < 0 || id > 50) throw EFout("Onbekende km_id: " + std::to_string(id));
                auto& km = aNormen_Mest.Km[id];
                km.Relevant = true;
                LeesKolommen(q, km, KunstMestKolommen);
                ++teller;
            }
        }
        // Fills norms, mechcod texts and residue values only. The ground cover fields of the same
        // record come from VulNormenAkkerbouw, and neither method clears the record, so they can
        // run in either order.
        LeesGrasMais(db_, aNormen_GrasMais);
        {
            TNormenQuery q(db_, "Select * FROM Uitspoeling");
            while (q.Volgende()) {
                std::int32_t i = q["grond_id"].AlsInteger();
                // One row serves grassland and arable land, both at index grond_id. Ids outside 1
                // to 6 are skipped.
                if (i < 1 || i > 6) continue;
                AlsGezet(q["fractie_gras"], aNormen_Uitspoel.Grasland.UitspoelFractie[i]);
                AlsGezet(q["nslover_gras"], aNormen_Uitspoel.Grasland.NeerslOverschot[i]);
                AlsGezet(q["fractie_bouw"], aNormen_Uitspoel.Bouwland.UitspoelFractie[i]);
                AlsGezet(q["nslover_bouw"], aNormen_Uitspoel.Bouwland.NeerslOverschot[i]);
            }
        }
    });
}

// --- ammonia ------------------------------------------------------------------------------

void TdmdNormen::VulNormenNH3(RecNormen_NH3& aNormen_NH3) {
    // Each row is tried against the fixed keys first, then against the groups whose cod2 is a
    // number or a method name. What is left over within STAL or TOED is an error. If a key occurs
    // twice in the database, the row read last wins.
    Bewaakt<EFout>("DbNormen: Problemen met lezen van normen-database: NH3_COEF - ", [&] {
        TNormenQuery q(db_, "Select * FROM NH3_COEF ORDER BY cat");
        while (q.Volgende()) {
            std::string cat = q["cat"].AlsTekst();
            std::string cod1 = q["cod1"].AlsTekst();
            std::string cod2 = q["cod2"].AlsTekst();
            float ef = Getal(q, "ef_nh3");
            // Other categories are ignored, while an unknown code inside these two stops the
            // reading. The coefficient has been read by then, so ignored rows go through Getal as
            // well.
            if (cat != "STAL" && cat != "TOED") continue;
            const NH3Regel* regel = nullptr;
            // The keys in the table are all different, so the first match is the only one.
            for (const auto& r : NH3Regels)
                if (cat == r.cat && cod1 == r.cod1 && cod2 == r.cod2) {
                    regel = &r;
                    break;
                }
            if (regel) {
                // The pointer to member picks the field of the caller's record, so a new fixed
                // coefficient needs only a row in NH3Regels and not a branch here.
                aNormen_NH3.*(regel->veld) = ef;
            } else if (cat == "STAL" && cod1 == "WEIDEN") {
                // For WEIDEN cod2 is a number written as text and serves as the index: "12" fills
                // pcNH3_stal_weid[12]. It is checked while still a long long, so a large number is
                // refused instead of being cut down to a valid index.
                long long h = 0;
                if (!LeesGeheel(cod2, h)) throw EFout("'" + cod2 + "' is geen geldige gehele waarde");
                if (h < 0 || h > 20) throw EFout("Onbekende code WEIDEN: " + cod2);
                aNormen_NH3.pcNH3_stal_weid[h] = ef;
            } else if (cat == "STAL") {
                // Must come after the WEIDEN test, because it catches whatever STAL row is still
                // unmatched.
                throw EFout("Onbekende code STAL: " + cod1 + " " + cod2);
            } else if (cod1 == "DM_GRAS") {
                // For example, SLEUF is the third name in GrasMethoden and so fills element 3. An
                // unknown name throws in MethodeNr, before anything is stored.
                aNormen_NH3.pcNH3_drijf_gras[MethodeNr(GrasMethoden, cod2)] = ef;
            } else if (cod1 == "MC_GRAS") {
                aNormen_NH3.pcNH3_mincon_gras[MethodeNr(GrasMethoden, cod2)] = ef;
            } else if (cod1 == "DM_BOUW") {
                // Arable rows must use the arable list: with GrasMethoden, SLEUF would be accepted
                // and ZOBEM would land in element 1 instead of 4.
                aNormen_NH3.pcNH3_drijf_bouw[MethodeNr(BouwMethoden, cod2)] = ef;
            } else if (cod1 == "MC_BOUW") {
                aNormen_NH3.pcNH3_mincon_bouw[MethodeNr(BouwMethoden, cod2)] = ef;
            } else {
                throw EFout("Onbekende code TOED: " + cod1 + " " + cod2);
            }
        }
    });
}

// --- other grazers ------------------------------------------------------------------------

void TdmdNormen::VulNormenOvGraas(ArrNormenOvGraas& aNormen_OvGraas) {
    // Five tables fill the same records, each under its own guard so that the prefix can tell
    // which part failed. The records are found by number each time, so the later tables do not
    // depend on a row in OvGraas_Dier. CatCod is set here only.
    Bewaakt<EFout>("DbNormen: Problemen met lezen van normen-database: OvGraas_Dier - ", [&] {
        TNormenQuery q(db_, "Select * FROM OvGraas_Dier");
        while (q.Volgende()) {
            std::string code = q["cat_cod"].AlsTekst();
            std::int32_t c = OvGraasCatNr(code, &Meldingen());
            // The range has to be checked before the comparison below, which uses c as index into
            // OvGraasCodes.
            if (c < 1 || c > 17) throw EFout("Onbekende ovgraas nr: " + std::to_string(c));
            // This table must carry the code exactly as the code table has it.
            if (code != OvGraasCodes[c]) throw EFout("Onbekende ovgraas code: " + code);
            auto& r = aNormen_OvGraas[c];
            r.CatCod = code;
            LeesKolommen(q, r, OvGraasDierKolommen);
            auto co2 = q["dieraan_co2"];
            // One column feeds elements 0 and 2. Element 1 is not touched here, and with a null
            // column neither are the other two.
            if (!co2.IsNull()) r.DierAan_CO2[0] = r.DierAan_CO2[2] = static_cast<float>(co2.AlsDouble());
            LeesKolommen(q, r, OvGraasDierSlotKolommen);
        }
    });
    Bewaakt<EFout>("DbNormen: Problemen met lezen van normen-database: OvGraas_Voed - ", [&] {
        TNormenQuery q(db_, "Select * FROM OvGraas_Voed2");
        while (q.Volgende()) {
            // The number comes from OvGraasNr, which throws for an unknown code, so the index is
            // valid. The reference is kept while the row is read into a record of its own.
            auto& r = aNormen_OvGraas[OvGraasNr(q["cat_cod"].AlsTekst(), Meldingen())];
            std::string gbBio = q["gb_bio"].AlsTekst();
            RecNormenOvgVoed v;  // stored whole
            LeesKolommen(q, v, OvgVoedKolommen);
            // Exactly these two codes are accepted. An unknown one throws after the columns have
            // been read, but before either Gb or Bio has changed.
            if (gbBio == "GB")
                r.Gb = v;
            else if (gbBio == "BIO")
                r.Bio = v;
            else
                throw EFout("Onbekende gb_bio code: " + gbBio);
        }
    });
    Bewaakt<EFout>("DbNormen: Problemen met lezen van normen-database: OvGraas_Mest - ", [&] {
        TNormenQuery q(db_, "Select * FROM OvGraas_Mest");
        while (q.Volgende()) {
            auto& r = aNormen_OvGraas[OvGraasNr(q["cat_cod"].AlsTekst(), Meldingen())];
            std::string dmVm = q["dm_vm"].AlsTekst();
            RecNormenOvgMest m;
            LeesKolommen(q, m, OvgMestKolommen);
            // Works as for the feed rows: the whole record replaces Dm or Vm, and an unknown code
            // leaves both as they were.
            if (dmVm == "DM")
                r.Dm = m;
            else if (dmVm == "VM")
                r.Vm = m;
            else
                throw EFout("Onbekende mestcode: " + dmVm);
        }
    });
    // Forfaits and emissions share one prefix.
    constexpr std::string_view prefixExcr = "DbNormen: Problemen met lezen van normen-database: OvGraas_Excr - ";
    Bewaakt<EFout>(prefixExcr, [&] {
        TNormenQuery q(db_, "Select * FROM OvGraas_Forf");
        while (q.Volgende()) {
            // Four rows can belong to one code, one for each pair of gb_bio and dm_vm. A pair
            // without a row keeps what the caller passed.
            auto& r = aNormen_OvGraas[OvGraasNr(q["cat_cod"].AlsTekst(), Meldingen())];
            std::string gbBio = q["gb_bio"].AlsTekst(), dmVm = q["dm_vm"].AlsTekst();
            RecNormenOvgForf f;
            LeesKolommen(q, f, OvgForfKolommen);
            *PaarDoel(r.GbDm_Forf, r.GbVm_Forf, r.BioDm_Forf, r.BioVm_Forf, gbBio, dmVm) = f;
        }
    });
    Bewaakt<EFout>(prefixExcr, [&] {
        TNormenQuery q(db_, "Select * FROM OvGraas_Emis");
        while (q.Volgende()) {
            // The same path as the forfaits, with the emission columns and the four Emis records;
            // the arguments of PaarDoel follow the same order.
            auto& r = aNormen_OvGraas[OvGraasNr(q["cat_cod"].AlsTekst(), Meldingen())];
            std::string gbBio = q["gb_bio"].AlsTekst(), dmVm = q["dm_vm"].AlsTekst();
            RecNormenOvgEmis e;
            LeesKolommen(q, e, OvgEmisKolommen);
            *PaarDoel(r.GbDm_Emis, r.GbVm_Emis, r.BioDm_Emis, r.BioVm_Emis, gbBio, dmVm) = e;
        }
    });
}

// --- intensive livestock ------------------------------------------------------------------

void TdmdNormen::VulNormenIntensief(ArrNormenIntensief& aNormen_Intensief) {
    // IntensiefDier gives the values per animal group and IntensiefStal the housing types below
    // it. Both find the record by IntensiefNr, so either table may lack a group that the other
    // has.
    Bewaakt<EFout>(PrefixIntensief, [&] {
        {
            TNormenQuery q(db_, "Select * FROM IntensiefDier");
            while (q.Volgende()) {
                std::int32_t n = IntensiefNr(q["diergroep_cod"].AlsTekst());
                // The number 0 stands for a code without a place in the array. Such rows are
                // skipped in both loops, whereas the other grazers treat an unknown code as an
                // error.
                if (n == 0) continue;
                LeesKolommen(q, aNormen_Intensief[n], IntensiefDierKolommen);
            }
        }
        TNormenQuery q(db_, "Select * FROM IntensiefStal");
        while (q.Volgende()) {
            std::string code = q["diergroep_cod"].AlsTekst();
            std::int32_t n = IntensiefNr(code);
            if (n == 0) continue;
            std::int32_t s = q["stal_nr"].AlsInteger();
            // Checked before CatCod and nStallen change, so a housing row outside 1 to 45 leaves
            // no trace in the record.
            if (s < 1 || s > 45) continue;
            auto& r = aNormen_Intensief[n];
            r.CatCod = code;
            // Counts rows and starts from what the caller passed, so the array has to come in with
            // zero counts. It is no upper bound for the index: rows with stal_nr 1, 2 and 5 give a
            // count of 3, while the last one stands in Stallen[5].
            ++r.nStallen;
            LeesKolommen(q, r.Stallen[s], IntensiefStalKolommen);
        }
    });
}

// --- arable crops -------------------------------------------------------------------------

void TdmdNormen::VulNormenAkkerbouw(ArrNormenAkkerbouw& aNormen_Akkerbouw, RecNormenGrasMais& aNormen_GrasMais) {
    // Two tables are read: the crop values and the ground cover per month. The second also fills
    // fields of the grass and maize record, which is why that record is passed along.
    Bewaakt<EFout>(PrefixAkkerbouw, [&] {
        {
            TNormenQuery q(db_, "Select * FROM Akkerbouw");
            while (q.Volgende()) {
                std::string code = q["gewas_cod"].AlsTekst();
                std::int32_t n = AkkerbouwNr(code);
                // Crops without a number are skipped here, so grass and maize codes may stand in
                // the table without harm to the array.
                if (n == 0) continue;
                auto& r = aNormen_Akkerbouw[n];
                r.CatCod = code;
                LeesKolommen(q, r, AkkerbouwKolommen);
                // The nitrogen norms are a record inside the crop record, read from the same row
                // with the columns that GrasMais also uses.
                LeesKolommen(q, r.NGebrNorm, NGebrNormKolommen);
                // Depends on Gewas_MetBP, which the first LeesKolommen has just filled, so the two
                // steps cannot be swapped. Without a by-product the BP fields keep the values they
                // had.
                if (r.Gewas_MetBP) LeesKolommen(q, r, AkkerbouwBPKolommen);
                LeesKolommen(q, r, AkkerbouwSlotKolommen);
            }
        }
        TNormenQuery q(db_, "Select * FROM Bodembedekking");
        while (q.Volgende()) {
            std::string code = q["GewasCod"].AlsTekst();
            bool vang = q["Vanggewas"].AlsBoolean();
            // The months are collected before the target is known, so the twelve values are stored
            // together or, for an unknown code, dropped.
            arb12 maanden;
            for (int m = 1; m <= 12; ++m) maanden[m] = q[Kolomnaam("M", m)].AlsBoolean();
            arb12* doel = nullptr;
            // A crop number goes before the named codes, and Vanggewas picks between the variants
            // 1 and 0. SNIJMAIS has the same two variants; the grass codes and VOLGTEELT have one
            // target, so there a second row with another Vanggewas replaces the first.
            if (std::int32_t n = AkkerbouwNr(code); n > 0)
                doel = vang ? &aNormen_Akkerbouw[n].Bodembedekking1 : &aNormen_Akkerbouw[n].Bodembedekking0;
            else if (code == "SNIJMAIS")
                doel = vang ? &aNormen_GrasMais.Bedek_Snijmais1 : &aNormen_GrasMais.Bedek_Snijmais0;
            else if (code == "GRASBL1")
                doel = &aNormen_GrasMais.Bedek_GrasBlij1;
            else if (code == "GRASBLOV")
                doel = &aNormen_GrasMais.Bedek_GrasBlijOv;
            else if (code == "GRASTIJD")
                doel = &aNormen_GrasMais.Bedek_GrasTijd;
            else if (code == "VOLGTEELT")
                doel = &aNormen_GrasMais.Bedek_Volgteelt;
            // A code that matched nothing leaves the pointer null and the row is ignored.
            if (doel) *doel = maanden;
        }
    });
}

}  // namespace tolvane

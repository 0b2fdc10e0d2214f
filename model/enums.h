/*
 * Defines the enumerations through one macro, so the members, their count and their names come
 * from a single list and cannot drift apart. TOLVANE_ENUM turns its member list into text, and the
 * helpers in detail count and search that text. Numbers from input go through IsGeldigLid before
 * they are cast, names through LidUitNaam, and NaamVan goes back from a value to its name. A value
 * that is no member prints as its number. Co2Opslagpositie translates the one enumeration whose
 * order differs from its stored vectors.
 */
#pragma once
// The shared vocabulary: every enumeration of the system, each stored in one byte with
// ordinals 0..n-1. Messages print member names, so each enumeration carries them as text.

#include <cstdint>
#include <string>
#include <string_view>

namespace tolvane {

namespace detail {
// The count is the number of commas plus one: "prog_ontw, prog_zuz, prog_vum, prog_qf" has three,
// so four members with ordinals 0..3. It is constexpr so that `aantal` is known at compile time
// and can size arrays. A comma after the last member would count as one member more, and an empty
// list would still count as one.
constexpr int TelLeden(std::string_view lijst) {
    int n = 1;
    for (char c : lijst)
        if (c == ',') ++n;
    return n;
}
// Name of member `index` in the stringified member list; empty when out of range.
std::string_view LidNaam(std::string_view lijst, int index);
// Position of a member name in the list (exact), -1 when absent.
int LidIndex(std::string_view lijst, std::string_view naam);
}  // namespace detail

// Left without a definition on purpose of the type check: only an enumeration made with
// TOLVANE_ENUM has the specialisation, and AantalLeden, IsGeldigLid or LidUitNaam on another type
// does not compile. The macro specialises this template and names detail:: unqualified, so it has
// to be used inside namespace tolvane.
template <typename E>
struct EnumInfo;

// Defines the enumeration, its member count and the text of its members.
#define TOLVANE_ENUM(Naam, ...)                                                                    \
    enum Naam : std::uint8_t { __VA_ARGS__ };                                                      \
    template <>                                                                                    \
    struct EnumInfo<Naam> {                                                                        \
        static constexpr std::string_view leden = #__VA_ARGS__;                                    \
        static constexpr int aantal = detail::TelLeden(#__VA_ARGS__);                             \
    };                                                                                             \
    inline std::string NaamVan(Naam w) {                                                           \
        auto n = detail::LidNaam(EnumInfo<Naam>::leden, static_cast<int>(w));                      \
        return n.empty() ? std::to_string(static_cast<int>(w)) : std::string(n);                   \
    }

// Number of members of an enumeration and whether an ordinal from input is one of them.
template <typename E>
constexpr int AantalLeden() { return EnumInfo<E>::aantal; }
// Takes a long long so the number is tested before it is narrowed to the one byte of the
// enumeration: 256 cast first would become 0 and pass as the first member. For TModusInvoer, with
// two members, 0 and 1 are valid and -1 and 2 are not.
template <typename E>
constexpr bool IsGeldigLid(long long ordinaal) { return ordinaal >= 0 && ordinaal < EnumInfo<E>::aantal; }
// Member by its exact name; false when there is none.
template <typename E>
bool LidUitNaam(std::string_view naam, E& lid) {
    // The comparison is exact, capitals included, and runs through the member text, so its cost
    // grows with the length of the list.
    int i = detail::LidIndex(EnumInfo<E>::leden, naam);
    // `lid` is written only when the name is found; on false it still holds what the caller put
    // there.
    if (i < 0) return false;
    lid = static_cast<E>(i);
    return true;
}

// The place in a list is the ordinal, so a member put in the middle shifts those behind it: one
// placed before val_TAN would move it from 2 to 3, and stored ordinals would then mean something
// else. A renamed member changes what NaamVan prints and what LidUitNaam accepts. The enumerations
// are unscoped, so member names share the namespace and must differ across all lists, which the
// prefixes see to. A member may have no "= value", since the text is searched by position and
// would hold the value too.
TOLVANE_ENUM(TProgramma, prog_ontw, prog_zuz, prog_vum, prog_qf)
TOLVANE_ENUM(TRelease, rel_ontw, zuz_intern, zuz_controle, zuz_melkvee, zuz_jongvee, vum_intern, vum_controle,
             vum_extern, vum_plus, vum_pilot, vum_veenweid, qf_standaard, qf_navigator)
TOLVANE_ENUM(TModusInvoer, invoer_gebruiker, invoer_systeem)
TOLVANE_ENUM(TModusControle, controle_aan, controle_uit)
TOLVANE_ENUM(TMestVal, val_N, val_P2O5, val_TAN, val_SG, val_OSN, val_HC)
TOLVANE_ENUM(TVoerVal, vw_DS, vw_VEM, vw_RE, vw_N, vw_P, vw_RAS, vw_NDF, vw_ZET, vw_SIL, vw_BOV, vw_CH4, vw_CO2b,
             vw_CO2f, vw_CO2l, vw_CO2v)
TOLVANE_ENUM(TgrondCat, grond_gn, grond_gp, grond_m, grond_a, grond_m_va, grond_a_va, grond_g_vo, grond_m_vo,
             grond_a_vo, grond_g_vt, grond_m_vt, grond_a_vt, grond_t, grond_tg, grond_tm, grond_ta)
TOLVANE_ENUM(Tmineraal, min_N, min_P2O5)
TOLVANE_ENUM(TdvwSoort, dvw_tot, dvw_drijf, dvw_vast, dvw_weid)
TOLVANE_ENUM(TdvSoort, dv_tot, dv_drijf, dv_vast)
TOLVANE_ENUM(TvoerCat, voer_vg, voer_gk, voer_sm, voer_nt, voer_kv, voer_mp, voer_gkp, voer_gkn, voer_rv, voer_bp,
             voer_nul)
TOLVANE_ENUM(TomSoort, om_wmgraas, om_dmgraas, om_vmgraas, om_dmstal, om_vmstal, om_compost, om_fracdun, om_fracdik,
             om_renuwat, om_minconc, om_digest, om_overig, om_totaal)
TOLVANE_ENUM(TkmSoort, km_hoev, km_namm, km_nnit, km_nure, km_stik, km_fosf, km_kali, km_lime, km_dolo)
TOLVANE_ENUM(Tbemesten, bem_tot, bem_om, bem_km, bem_wm)
TOLVANE_ENUM(Temibron, emi_stal, emi_mest)
TOLVANE_ENUM(TbestType, best_xml, best_tvn)
TOLVANE_ENUM(TxmlType, xml_zuz, xml_zr, xml_qf, xml_nn)
TOLVANE_ENUM(Tsysteem, sys_totaal, sys_weid, sys_zstv, sys_weido, sys_weidb, sys_zstvo, sys_zstvb, sys_weidmk_b,
             sys_weidmk_o, sys_zstvmk_b, sys_zstvmk_o, sys_combimk_b, sys_combimk_o, sys_combimk_wb, sys_combimk_wo,
             sys_combimk_zb, sys_combimk_zo, sys_weidpi_b, sys_weidpi_o, sys_weidka_b, sys_weidka_o)
TOLVANE_ENUM(TemGasN, emgasN_tot, emgasN_nh3, emgasN_nov, emgasN_nox, emgasN_n2o, emgasN_n2, emgasNmin_tot,
             emgasNmin_nov, emgasNmin_n2, emgasNorg_tot, emgasNorg_nov, emgasNorg_n2)
TOLVANE_ENUM(TemNH3, emnh3_totaal, emnh3_mest, emnh3_stalmlk, emnh3_stalovg, emnh3_stalint, emnh3_omest,
             emnh3_kmest, emnh3_wmest, emnh3_verl, emnh3_verlwg, emnh3_verlot, emnh3_verlog, emnh3_verlom,
             emnh3_verloa, emnh3_verlsg, emnh3_omgras, emnh3_ombouw, emnh3_ommais, emnh3_omakk, emnh3_kmgras,
             emnh3_kmbouw, emnh3_kmmais, emnh3_kmakk)
TOLVANE_ENUM(Temverl, emverl_nh3tot, emverl_n2otot, emverl_novtot, emverl_nh3mest, emverl_nh3stalmop,
             emverl_nh3omest, emverl_nh3kmest, emverl_nh3wmest, emverl_nh3weiden, emverl_nh3oogsten,
             emverl_nh3scheuren, emverl_n2ostop, emverl_n2obodem, emverl_ovecons, emverl_ovestop)
TOLVANE_ENUM(Taanvoer, aan_totaal, aan_nminvj, aan_wmest, aan_omest, aan_kmest, aan_klaver, aan_vlbl, aan_depos,
             aan_verlo, aan_gwrst, aan_vang, aan_minveen)
TOLVANE_ENUM(Tafvoer, afv_totaal, afv_nminvj, afv_oogst, afv_emverl, afv_verlo, afv_gwrst, afv_vang)
TOLVANE_ENUM(Torgstof, os_totaal, os_wmest, os_omest, os_vorest, os_gewas, os_vang)
TOLVANE_ENUM(Tn2obod, n2obod_tot, n2obod_ind, n2obod_dir, n2obod_vol, n2obod_lea, n2obod_cf, n2obod_of, n2obod_red,
             n2obod_an, n2obod_cr, n2obod_pl, n2obod_pt)
TOLVANE_ENUM(Tn2omop, n2omop_tot, n2omop_ind, n2omop_dir, n2omop_volmlk, n2omop_volovg, n2omop_volint,
             n2omop_melkvee, n2omop_ovgraas, n2omop_intensief, n2omop_mestbew_graas, n2omop_mestbew_stal)
TOLVANE_ENUM(Tnoxbod, noxbod_tot, noxbod_mest, noxbod_gewas, noxbod_veen)
TOLVANE_ENUM(Tnoxmop, noxmop_totaal, noxmop_melkvee, noxmop_ovgraas, noxmop_intensief, noxmop_mestbew_graas,
             noxmop_mestbew_stal)
TOLVANE_ENUM(Tch4pens, ch4pens_totaal, ch4pens_melkvee, ch4pens_ovgraas, ch4pens_reductie, ch4pens_koeien,
             ch4pens_jongvee, ch4pens_vg, ch4pens_gk, ch4pens_sm, ch4pens_nt, ch4pens_kv, ch4pens_mp)
TOLVANE_ENUM(Tch4stop, ch4stop_mvee_dm, ch4stop_mvee_vm, ch4stop_mvee_dmverg, ch4stop_melkvee, ch4stop_ovgraas,
             ch4stop_verglek)
TOLVANE_ENUM(Tch4weid, ch4weid_totaal, ch4weid_melkvee, ch4weid_ovgraas)
TOLVANE_ENUM(Tch4veen, ch4veen_totaal, ch4veen_gras, ch4veen_mais, ch4veen_akker)
TOLVANE_ENUM(Tco2veen, co2veen_totaal, co2veen_gras, co2veen_mais, co2veen_akker)
TOLVANE_ENUM(Tco2miner, co2miner_totaal, co2miner_gras, co2miner_mais, co2miner_akker)
TOLVANE_ENUM(Tco2cat, co2_tot, co2_bio, co2_fos, co2_vox, co2_luc)
TOLVANE_ENUM(Tco2pens, co2pens_totaal, co2pens_mlk, co2pens_ovg, co2pens_red, co2pens_mk, co2pens_jv, co2pens_vg,
             co2pens_gk, co2pens_sm, co2pens_nt, co2pens_kv, co2pens_mp)
TOLVANE_ENUM(Tco2stop, co2stop_totaal, co2stop_ch4, co2stop_n2o)
TOLVANE_ENUM(Tco2veld, co2veld_totaal, co2veld_n2o, co2veld_ch4, co2veld_co2, co2veld_ch4_wm, co2veld_n2o_lea,
             co2veld_n2o_vol, co2veld_n2o_wm, co2veld_n2o_km, co2veld_n2o_om, co2veld_n2o_red, co2veld_n2o_gr,
             co2veld_n2o_veen, co2veld_ch4_veen, co2veld_co2_veen, co2veld_co2_miner, co2veld_co2_kalk,
             co2veld_co2_urea, co2veld_prodg_i, co2veld_prodm_i, co2veld_proda_i, co2veld_prodg_e, co2veld_prodm_e,
             co2veld_proda_e)
TOLVANE_ENUM(Tco2ene, co2ene_totaal, co2ene_ngas, co2ene_dies, co2ene_prop, co2ene_olie, co2ene_prol, co2ene_elek,
             co2ene_prod, co2ene_mest, co2ene_ngasc, co2ene_diesc, co2ene_propc, co2ene_oliec, co2ene_ngasa,
             co2ene_diesa, co2ene_propa, co2ene_oliea)
TOLVANE_ENUM(Tco2aan, co2aan_totaal, co2aan_ene, co2aan_voer, co2aan_ove, co2aan_mech, co2aan_bewerk, co2aan_water,
             co2aan_gras, co2aan_mais, co2aan_rvbp, co2aan_kv, co2aan_mp, co2aan_kvmp, co2aan_mest, co2aan_stro,
             co2aan_vee, co2aan_afdek, co2aan_gwbm)

// Carbon-dioxide vectors are stored total, biogenic, fossil, land-use change, peat
// oxidation; the member order of Tco2cat differs in the last two places.
constexpr int Co2Opslagpositie(Tco2cat c) {
    // co2_vox has ordinal 3 but is stored at 4, and co2_luc has ordinal 4 but is stored at 3, so
    // using the ordinal as index would swap peat oxidation and land-use change. Without a default
    // case, compilers that check switches over enumerations can warn when a new member has no
    // position here.
    switch (c) {
        case co2_tot: return 0;
        case co2_bio: return 1;
        case co2_fos: return 2;
        case co2_luc: return 3;
        case co2_vox: return 4;
    }
    // Reached only by a value that is no member, such as an unchecked cast; it gets the position
    // of the total.
    return 0;
}

}  // namespace tolvane

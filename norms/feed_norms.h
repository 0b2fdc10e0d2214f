#pragma once
// The feed table of the norm store: every feed per feed group with its composition, footprint
// values and plausible ranges, and the feed-code translation rows. A feed is addressed by its
// group and its 1-based position in that group's list, which is the order of the database rows.
// The lists are filled once; a pointer from GetVoerByNr stays valid while no list grows.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/enums.h"
#include "model/records.h"

namespace tolvane {

TOLVANE_ENUM(THerkomst, src_proc, src_crop)
TOLVANE_ENUM(TBron, bron_nev, bron_keb, bron_fp, bron_vum)

// Plausible ranges of a feed's phosphorus, crude protein, VEM, crude ash, NDF and starch.
struct RecMinMax {
    float P_min = 0, P_max = 0, RE_min = 0, RE_max = 0, VEM_min = 0, VEM_max = 0, RAS_min = 0, RAS_max = 0,
          NDF_min = 0, NDF_max = 0, ZET_min = 0, ZET_max = 0;
    bool operator==(const RecMinMax&) const = default;
};

struct TVoer {
    std::int32_t Voer_Nr = 0;  // equal to the feed's position in its group's list
    std::string Voer_Cod, Naam, SubGroep;
    THerkomst Herkomst = src_proc;
    bool Bew_Drogen = false, Bew_Malen = false, Bew_Ontsl = false, Bew_Pellen = false, Bew_Pletten = false,
         Bew_Toasten = false, Bew_Zeven = false;
    std::int32_t AkkerNr = 0;
    bool AkkerBP = false;
    float DS = 0, RAS = 0, VCRE = 0, VCOS = 0;
    TBron CFP_bron = bron_nev;
    float CFP_bio = 0, CFP_fos = 0, CFP_luc = 0, CFP_vox = 0;
    float vox_VK = 0, vox_VH = 0, vox_MK = 0, vox_MH = 0;
    arr3 CH4;  // enteric methane in three ration classes
    float CFP_tra_inb = 0, CFP_tra_out = 0, CFP_verwerk = 0;
    bool Spec_CFP = false, Spec_CH4 = false;
    RecMinMax MinMax;
    bool operator==(const TVoer&) const = default;

    // Kinds of feed by sub-group (exact) or by code and name (any case).
    bool IsHooi() const { return SubGroep == "HO"; }
    bool IsGrassa() const;
    bool IsGrasmeel() const;
    bool IsGedroogd() const { return SubGroep == "AD"; }
    bool IsOvRuwvoer() const { return SubGroep == "RV" || SubGroep == "AD"; }
    bool IsNtBijprod() const { return SubGroep == "BP"; }
    bool IsKvBijprod() const { return SubGroep == "EV"; }
    bool IsMengvoer() const { return SubGroep == "MV"; }
    bool IsExternal() const { return SubGroep == "EX"; }
};

// Feed counts per group and the numbers of the standard feeds of one feed table, as its
// completion (TNormen_Voer::InitVoeders) found them; all 0 before that.
struct TVoerNummers {
    std::int32_t nVoerVg = 0, nVoerGk = 0, nVoerSm = 0, nVoerNt = 0, nVoerKv = 0, nVoerMp = 0;
    std::int32_t VoerNr_Vg = 0, VoerNr_Gk = 0, VoerNr_Sm = 0, VoerNr_Nt = 0, VoerNr_Kv = 0, VoerNr_Mp = 0;
    std::int32_t VoerNr_BP_meng = 0;
    std::int32_t VoerNr_EV_graan = 0, VoerNr_EV_peulvr = 0, VoerNr_EV_zaad = 0, VoerNr_EV_coprod = 0,
                 VoerNr_EV_schroot = 0;
    std::int32_t VoerNr_GK_overig = 0, VoerNr_SM_overig = 0, VoerNr_RV_overig = 0, VoerNr_BP_overig = 0,
                 VoerNr_EV_overig = 0, VoerNr_EX_overig = 0, VoerNr_MP_overig = 0;
    std::int32_t VoerNr_Weiden = 0, VoerNr_Zomerstal = 0, VoerNr_Mengvoer = 0, VoerNr_Premix = 0,
                 VoerNr_Graskuil = 0, VoerNr_Grashooi = 0, VoerNr_Grasvezel = 0, VoerNr_Snijmais = 0;
    bool operator==(const TVoerNummers&) const = default;
};

// One row of the feed-code translation table.
struct TVoerCodEx {
    std::string VoerCodEx, VoerCod, VoerNaam;
    std::int32_t VersieTvn = 0, VersieXml = 0;
    bool operator==(const TVoerCodEx&) const = default;
};

struct TNormen_Voer {
    std::vector<TVoer> LstVg, LstGk, LstSm, LstNt, LstKv, LstMp;
    std::vector<TVoerCodEx> LstCodEx;
    // Upper-case codes of the feeds with a feed-specific footprint or methane factor, and of the
    // feed additives; set by InitVoeders.
    std::vector<std::string> LstCodCFP, LstCodCH4, LstCodAdd;
    // This table's feed counts and standard feed numbers; set by InitVoeders. Each store has its
    // own, so filling another store never changes what the formulas read from this one.
    TVoerNummers Nummers;

    // Completes the table after the feed readers: the code lists and Nummers. A standard feed
    // that is missing raises the lookup's error; Nummers then keeps its former values.
    void InitVoeders();

    // The list of a feed group voer_vg .. voer_mp; another group raises
    // "GetVoerByNr: Onbekende voersoort: <group>".
    std::vector<TVoer>& Lijst(TvoerCat cat);
    const std::vector<TVoer>& Lijst(TvoerCat cat) const;

    // The feed at position nr of its group; nullptr above the list's count, an index error at 0
    // or below, the error of Lijst for a group without a list.
    TVoer* GetVoerByNr(TvoerCat cat, std::int32_t nr);
    const TVoer* GetVoerByNr(TvoerCat cat, std::int32_t nr) const;
    const TVoer* GetVoerVG(std::int32_t nr) const { return GetVoerByNr(voer_vg, nr); }
    const TVoer* GetVoerGK(std::int32_t nr) const { return GetVoerByNr(voer_gk, nr); }
    const TVoer* GetVoerSM(std::int32_t nr) const { return GetVoerByNr(voer_sm, nr); }
    const TVoer* GetVoerNT(std::int32_t nr) const { return GetVoerByNr(voer_nt, nr); }
    const TVoer* GetVoerKV(std::int32_t nr) const { return GetVoerByNr(voer_kv, nr); }
    const TVoer* GetVoerMP(std::int32_t nr) const { return GetVoerByNr(voer_mp, nr); }
    // The feed of ZoekVoerNr_Naam.
    const TVoer* GetVoerByNaam(TvoerCat cat, std::string_view naam) const;

    // Number of the first feed whose name equals the name, ignoring case and spaces; raises
    // "ZoekVoerNr_Naam: Onbekende voernaam voor <group>: <name>" when there is none or the
    // group has no list.
    std::int32_t ZoekVoerNr_Naam(TvoerCat cat, std::string_view naam) const;
    // Number of the first feed whose code equals the code, ignoring case; 0 for an empty code;
    // raises "ZoekVoerNr_Code: Onbekende voercode voor <group>: <code>" when there is none or
    // the group has no list.
    std::int32_t ZoekVoerNr_Code(TvoerCat cat, std::string_view code) const;
    // The same lookup for codes that come from input: -1 instead of the error. Never raises.
    std::int32_t VindVoerNr_Code(TvoerCat cat, std::string_view code) const;

    // Whether a code, in any case, is in LstCodCFP, LstCodCH4 or LstCodAdd; false when empty.
    bool IsVoer_SpecCFP(std::string_view code) const;
    bool IsVoer_SpecCH4(std::string_view code) const;
    bool IsVoer_SpecAdd(std::string_view code) const;
};

}  // namespace tolvane

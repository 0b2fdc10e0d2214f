#pragma once
// The feed table of the norm store: every feed per feed group with its composition, footprint
// values and plausible ranges, and the feed-code translation rows. A feed is addressed by its
// group and its 1-based position in that group's list, which is the order of the database rows.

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

    // The list of a feed group voer_vg .. voer_mp; another group raises
    // "GetVoerByNr: Onbekende voersoort: <group>".
    std::vector<TVoer>& Lijst(TvoerCat cat);
    const std::vector<TVoer>& Lijst(TvoerCat cat) const;
    // The feed at position nr of its group; nullptr above the count, an index error at 0 or below.
    TVoer* GetVoerByNr(TvoerCat cat, std::int32_t nr);
    // Number of the first feed of the group whose code equals the code, ignoring case; 0 for an
    // empty code; -1 when no feed has it or the group has no list. Never raises.
    std::int32_t VindVoerNr_Code(TvoerCat cat, std::string_view code) const;
};

}  // namespace tolvane

#pragma once
// The four explanation windows the input sheets open, without a display: the stock explanation,
// the statutory phosphate norms, the dairy housing systems and the housing systems of one
// intensive-livestock category. Each makes its lines from the norm store and the window's
// settings; the Qt view shows what `Venster()` gives (read-only text, a two-column list, a link).

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "norms/norm_records.h"

namespace tolvane {

class THoofdvenster;

// What an explanation window shows: caption, an instruction above, the memo, the two columns of
// its list (code, description), and the path of its link on the law-publication host (empty: no
// link). The view builds the address with WetgevingAdres.
struct THelpVenster {
    std::string Caption, Instructie;
    std::vector<std::string> Memo;
    std::vector<std::pair<std::string, std::string>> Rijen;
    std::string LinkTekst, LinkPad;
};

class TFrmHelpVoorraad {
public:
    std::string Caption = "Toelichting voorraden";
    std::vector<std::string> EdtMemo;
    // The window's settings the text depends on: the crude-ash note (cycles option or the
    // ammonia program) and the navigator's end date "dd-mm-jjjj" (empty: the year's end).
    bool jnAsToelichting = false;
    bool jnNavigator = false;
    std::string EindDatum;

    // The window's settings as it stands.
    static TFrmHelpVoorraad Van(const THoofdvenster& venster);
    // aVoorraad "B" begin, "A" laid in, "E" end; aVoer "G", "S", "N", "K", "M": by first letter.
    void VulMemoTekst(const std::string& aVoorraad, const std::string& aVoer);
    static const std::vector<std::string>& Legenda();
    THelpVenster Venster() const;
};

class TFrmHelpPNorm {
public:
    static std::vector<std::string> Memo();
    static THelpVenster Venster();
};

class TFrmHelpStal {
public:
    static std::vector<std::string> MemoStal();
    // Rows 0..40: housing entries 1..41 of the dairy housing table.
    static std::vector<std::pair<std::string, std::string>> GrdStal(const ArrNormenStallen& stallen);
    static THelpVenster Venster(const ArrNormenStallen& stallen);
};

class TFrmHelpStalIntensief {
public:
    int FCatNr = 0;  // 1..7; set by the opener
    std::vector<std::string> MemoStal, MemoCod, MemoOms;
    void FormShow(const std::function<const RecNormenIntensief*(int categorie)>& norm);
    THelpVenster Venster() const;
};

}  // namespace tolvane

#pragma once
// Every message of the shared code goes through these routines. What happens to it depends
// on the run mode: interactive (0) shows a dialog through the installed window, batch modes
// (1, 2) write a log line, inside a library (3) the text only goes to the caller's list.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane {

using TMeldingen = std::vector<std::string>;

enum TMsgDlgType : std::uint8_t { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

// Buttons of a message dialog, as a set.
using TMsgDlgButtons = std::uint16_t;
enum TMsgDlgBtn : TMsgDlgButtons {
    mbYes = 1 << 0,
    mbNo = 1 << 1,
    mbOK = 1 << 2,
    mbCancel = 1 << 3,
    mbAbort = 1 << 4,
    mbRetry = 1 << 5,
    mbIgnore = 1 << 6,
    mbAll = 1 << 7,
    mbNoToAll = 1 << 8,
    mbYesToAll = 1 << 9,
    mbHelp = 1 << 10,
    mbClose = 1 << 11,
};
constexpr TMsgDlgButtons mbYesNo = mbYes | mbNo;
constexpr TMsgDlgButtons mbOKCancel = mbOK | mbCancel;
constexpr TMsgDlgButtons mbYesNoCancel = mbYes | mbNo | mbCancel;

// Result codes of a dialog (the button pressed); 0 when no dialog was shown.
enum TModalResult : std::uint16_t {
    mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5,
    mrYes = 6, mrNo = 7, mrAll = 8, mrNoToAll = 9, mrYesToAll = 10, mrClose = 11,
};

// The dialog side of the messages, installed by a program with windows. Without one, an
// interactive message is written to standard error and answered with 0.
class IMeldingVenster {
public:
    virtual ~IMeldingVenster() = default;
    virtual std::uint16_t ToonDialoog(const std::string& tekst, TMsgDlgType soort, TMsgDlgButtons knoppen,
                                      std::int32_t helpContext) = 0;
    // An error told by ToonFout.
    virtual void ToonBericht(const std::string& tekst) = 0;
    // Keeps the window responsive during long runs.
    virtual void VerwerkBerichten() {}
};
void ZetMeldingVenster(IMeldingVenster* venster);

std::uint16_t ToonMelding(const std::string& tekst, TMsgDlgType soort, TMsgDlgButtons knoppen,
                          std::int32_t helpContext = 0);
void ToonFout(const std::string& tekst);

// Outside a library the list argument is ignored and the message goes through ToonMelding /
// ToonFout; inside a library (run mode 3) the text is only appended to the list, when given.
// Shared code always passes a list its caller can read (the run's, or the norm store's for its
// lookups), so nothing is lost inside a library.
std::uint16_t MeldingMetLijst(TMeldingen* lijst, const std::string& tekst, TMsgDlgType soort = mtError,
                              TMsgDlgButtons knoppen = mbOK, std::int32_t helpContext = 0);
void FoutMetLijst(TMeldingen* lijst, const std::string& tekst);

void ZetModus(std::uint8_t modus);

// While one lives, the messages shown through ToonMelding and ToonFout are held in it instead of
// shown; Toon() shows them afterwards in their order, as they were given. Work that may be done
// again in another way (a document tried in parts before it is read whole) thus shows each
// message once. A holder inside another takes the messages while it lives.
class TOpgehoudenMeldingen {
public:
    TOpgehoudenMeldingen();
    ~TOpgehoudenMeldingen();
    TOpgehoudenMeldingen(const TOpgehoudenMeldingen&) = delete;
    TOpgehoudenMeldingen& operator=(const TOpgehoudenMeldingen&) = delete;
    // Shows the held messages (the holder no longer holds new ones) and empties it.
    void Toon();

private:
    struct Melding {
        bool Fout;
        std::string Tekst;
        TMsgDlgType Soort;
        TMsgDlgButtons Knoppen;
        std::int32_t HelpContext;
    };
    friend std::uint16_t ToonMelding(const std::string&, TMsgDlgType, TMsgDlgButtons, std::int32_t);
    friend void ToonFout(const std::string&);
    std::vector<Melding> meldingen_;
    TOpgehoudenMeldingen* vorige_;
    bool houdt_ = true;
};

}  // namespace tolvane

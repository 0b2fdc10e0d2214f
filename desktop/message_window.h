#pragma once
// The dialogs of the messages: a message box on screen, or standard error where nobody can
// answer (the screenshot mode).

#include "model/messages.h"

class QCoreApplication;

namespace tolvane {

// Qt's own texts (file dialogs, standard buttons) in Dutch, from the system's translations;
// false when they are not installed, and they stay in English.
bool LaadQtVertaling(QCoreApplication& app);

class TQtMeldingVenster : public IMeldingVenster {
public:
    std::uint16_t ToonDialoog(const std::string& tekst, TMsgDlgType soort, TMsgDlgButtons knoppen,
                              std::int32_t helpContext) override;
    // An error told (ToonFout): with the error icon.
    void ToonBericht(const std::string& tekst) override;
    void VerwerkBerichten() override;
};

class TStderrMeldingVenster : public IMeldingVenster {
public:
    std::uint16_t ToonDialoog(const std::string& tekst, TMsgDlgType soort, TMsgDlgButtons knoppen,
                              std::int32_t helpContext) override;
    void ToonBericht(const std::string& tekst) override;
};

}  // namespace tolvane

#pragma once
// The one window of a test program: its controls from the program's table, the version of the
// library at creation, choosing the documents and one calculation per click.

#include <QWidget>

#include <array>
#include <map>
#include <string>

#include "testprogs/library_call.h"

class QLabel;

namespace tolvane::testprog {

class TVenster : public QWidget {
public:
    // Without `stil` a failure at creation is shown in an error box, as every later error is;
    // with it (pictures for tests) errors go to the error stream.
    TVenster(const TProgramma& programma, bool stil);

    // Creating the object and reading its version; a failure is reported and the window stays.
    void Start();
    // What the select button of the slot does once a file is chosen.
    void Kies(int slot, const QString& pad);
    // What the calculate button does.
    void Bereken();
    // The folder the output document and the library's own files go into (made by the caller);
    // empty: beside the input.
    void ZetUitvoermap(const std::string& map) { uitMap_ = map; }

    QLabel* Label(TRol rol, int slot = 0) const;
    const TProgramma& Programma() const { return programma_; }

private:
    void KiesBestand(int slot);
    void ZetTekst(QLabel* label, const std::string& tekst);
    void Meld(const std::string& tekst);

    const TProgramma& programma_;
    bool stil_;
    TBibliotheekAanroep aanroep_;
    std::array<std::string, 3> paden_, teksten_;
    std::string uitMap_;
    std::map<std::pair<TRol, int>, QLabel*> labels_;
};

}  // namespace tolvane::testprog

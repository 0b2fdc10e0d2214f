// The start screen, the information page and the manual: our own HTML pages beside the program
// shown as plain text with markup. Nothing is fetched from the network and no script runs; a link
// to the web opens in the user's browser.
#include <QCheckBox>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "desktop/about_view.h"
#include "desktop/qt_text.h"
#include "sheets/program/browser.h"

#include "model/paths.h"

namespace tolvane {

// With both settings off the browser follows no link itself but still reports the click, and the
// handler decides. An https link goes to Website, and a file or relative link opens in this
// browser. Other schemes, such as http or mailto, match neither branch and do nothing.
THulpBrowser::THulpBrowser(QWidget* ouder) : QTextBrowser(ouder) {
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        if (url.scheme() == "https")
            Website(url.toString().toStdString());
        else if (url.isLocalFile() || url.isRelative())
            setSource(url);
    });
}

// Qt asks here for the page itself and for whatever it refers to, such as pictures. The test looks
// at the form of the address: file, relative and qrc addresses go on to Qt, and others get an
// empty value, so a page with a picture from the web shows without it.
QVariant THulpBrowser::loadResource(int type, const QUrl& naam) {
    // Only files of our own folder; anything on the network stays out.
    if (!naam.isLocalFile() && !naam.isRelative() && naam.scheme() != "qrc") return {};
    return QTextBrowser::loadResource(type, naam);
}

void ToonHulpPagina(const std::string& titel, const std::string& bestand, QWidget* ouder) {
    QDialog dlg(ouder);
    dlg.setWindowTitle(Q(titel));
    auto* kolom = new QVBoxLayout(&dlg);
    auto* browser = new THulpBrowser(&dlg);
    // Checked beforehand so that a missing page gives a readable message with its path instead of
    // an empty window.
    if (QFile::exists(Q(bestand)))
        browser->setSource(QUrl::fromLocalFile(Q(bestand)));
    else
        browser->setPlainText("De pagina " + Q(bestand) + " is niet gevonden.");
    kolom->addWidget(browser);
    auto* ok = new QDialogButtonBox(QDialogButtonBox::Ok, &dlg);
    QObject::connect(ok, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
    kolom->addWidget(ok);
    dlg.resize(1000, 700);
    dlg.exec();
}

void ToonDisclaimer(THoofdvenster& venster, const std::string& programmaMap, QWidget* ouder) {
    QDialog dlg(ouder);
    dlg.setWindowTitle("Disclaimer");
    auto* kolom = new QVBoxLayout(&dlg);
    auto* browser = new THulpBrowser(&dlg);
    // Which page is shown depends on the state of the window.
    const std::string bestand = HulpBestand(programmaMap, DisclaimerPagina(venster));
    if (QFile::exists(Q(bestand)))
        browser->setSource(QUrl::fromLocalFile(Q(bestand)));
    else
        browser->setPlainText("De pagina " + Q(bestand) + " is niet gevonden.");
    kolom->addWidget(browser);
    auto* onder = new QHBoxLayout;
    auto* tonen = new QCheckBox("Bij start van programma tonen", &dlg);
    tonen->setChecked(venster.FDisclaimTonen);
    // Stored at the moment of the click, not on OK, so the choice also holds when the dialog is
    // closed another way.
    QObject::connect(tonen, &QCheckBox::clicked, &dlg, [&venster](bool aan) { ZetDisclaimTonen(venster, aan); });
    onder->addWidget(tonen);
    onder->addStretch(1);
    auto* ok = new QPushButton("OK", &dlg);
    QObject::connect(ok, &QPushButton::clicked, &dlg, &QDialog::accept);
    onder->addWidget(ok);
    kolom->addLayout(onder);
    dlg.resize(1300, 800);
    dlg.exec();
    // Set after exec returns, whichever way the dialog was closed.
    venster.FDisclaimGetoond = true;
}

// Returns true only when the user chose OK; Escape or closing the window gives false. Both
// callbacks may be empty, and their links then do nothing.
bool ToonStartscherm(const TStartscherm& s, QWidget* ouder, const std::function<void()>& meerInfo,
                     const std::function<void()>& rapport) {
    QDialog dlg(ouder);
    dlg.setWindowTitle(Q(s.Titel));
    auto* kolom = new QVBoxLayout(&dlg);
    auto* naam = new QLabel(Q(s.Naam), &dlg);
    QFont groot = naam->font();
    // Relative to the default font: 9 points becomes 19.
    groot.setPointSize(groot.pointSize() + 10);
    groot.setBold(true);
    naam->setFont(groot);
    // The edition's picture above its name; without the file the screen shows all the same.
    if (!s.LogoBestand.empty()) {
        const QPixmap beeld(Q(ProgrammaBestand("Images/" + s.LogoBestand)));
        if (!beeld.isNull()) {
            auto* logo = new QLabel(&dlg);
            logo->setObjectName("ImgLogo");
            // Fits the picture within 320 by 120 and keeps its proportions: 640 by 480 becomes 160
            // by 120.
            logo->setPixmap(beeld.scaled(320, 120, Qt::KeepAspectRatio, Qt::SmoothTransformation));
            kolom->addWidget(logo, 0, Qt::AlignHCenter);
        }
    }
    kolom->addWidget(naam, 0, Qt::AlignHCenter);
    kolom->addWidget(new QLabel(Q(s.Versie), &dlg), 0, Qt::AlignHCenter);
    // Loops over addresses, so that the comparisons below can tell which text this is even if two
    // are equal. An empty text gets no label; with empty credits the report link is left out too.
    for (const std::string* t : {&s.Tekst, &s.Noot, &s.Credits}) {
        if (t->empty()) continue;
        // Escaping has to come before the line breaks are put in, or the br tags would show as
        // text. A line "a < b" keeps its sign this way.
        auto* l = new QLabel(Q(*t).toHtmlEscaped().replace("\n", "<br>"), &dlg);
        l->setWordWrap(true);
        l->setTextFormat(Qt::RichText);
        if (t == &s.Noot) l->setStyleSheet("color: #B00000;");
        // The credits end in the link to the report on the calculation rules.
        if (t == &s.Credits && s.RapportLink) {
            // Added after the escaping, so it stays a working link. The href is only a label: the
            // click runs the callback and opens no address.
            l->setText(l->text() + "<a href=\"rapport\">klik hier</a>");
            QObject::connect(l, &QLabel::linkActivated, &dlg, [rapport] {
                if (rapport) rapport();
            });
        }
        kolom->addWidget(l);
    }
    auto* info = new QLabel("<a href=\"info\">Klik hier voor meer informatie over het programma</a>", &dlg);
    QObject::connect(info, &QLabel::linkActivated, &dlg, [meerInfo] {
        if (meerInfo) meerInfo();
    });
    kolom->addWidget(info);
    kolom->addStretch(1);
    auto* ok = new QPushButton("OK", &dlg);
    // Makes Enter choose OK.
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dlg, &QDialog::accept);
    kolom->addWidget(ok, 0, Qt::AlignHCenter);
    dlg.resize(640, s.Hoogte);
    return dlg.exec() == QDialog::Accepted;
}

}  // namespace tolvane

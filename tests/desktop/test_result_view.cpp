// The result pages on screen: a frame's content shown label by label, nothing of an earlier page
// left after the next, and the information viewer's browser loading nothing from elsewhere.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QUrl>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "calc/driver/history.h"
#include "desktop/result_view.h"
#include "input/calc_input.h"
#include "model/calc_output.h"
#include "norms/norm_store.h"
#include "sheets/frames/result_run.h"
#include "shipped_norms.h"

namespace tolvane {
namespace {

class ResultaatWeergave : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        if (QApplication::instance()) return;
        static int argc = 1;
        static char naam[] = "test_desktop";
        static char* argv[] = {naam, nullptr};
        static QApplication* app = new QApplication(argc, argv);
        (void)app;
    }
    static QLabel* Label(QWidget& w, const char* naam) { return w.findChild<QLabel*>(naam); }
};

TEST_F(ResultaatWeergave, ToontDeInhoudEnLaatNietsVanDeVorige) {
    auto uitvoer = std::make_unique<TRekenUitvoer>();
    auto leeg = std::make_unique<TRekenUitvoer>();
    TRekenInvoer invoer;
    invoer.TypeZUZ = "MK";
    uitvoer->ExcretieVoor_Bedrijf[1] = "-12";
    uitvoer->Excretie_Melk[1] = "15.7";
    TFrameWeergave w;
    w.Toon(*SchrijfPagina(14, TFrameBron{*uitvoer, invoer}));
    ASSERT_TRUE(Label(w, "LblExc31"));
    EXPECT_EQ(Label(w, "LblExc31")->text().toStdString(), "-12");
    EXPECT_TRUE(Label(w, "LblExc31")->styleSheet().contains("#ff0000"));
    EXPECT_EQ(Label(w, "LblExcrMelk1")->text().toStdString(), "15.7");
    // A young-stock farm written after it: no figure of the dairy farm, no milk rows.
    invoer.TypeZUZ = "JV";
    w.Toon(*SchrijfPagina(14, TFrameBron{*leeg, invoer}));
    EXPECT_EQ(w.findChildren<QLabel*>("LblExc31").size(), 1);
    EXPECT_EQ(Label(w, "LblExc31")->text().toStdString(), "");
    EXPECT_TRUE(Label(w, "LblExcrMelk1")->isHidden());
}

// The farm portrait's reference group is described in a sentence that shows whole, not cut to
// the width of a figure column.
TEST_F(ResultaatWeergave, ReferentiegroepOmschrijvingHeel) {
    auto uitvoer = std::make_unique<TRekenUitvoer>();
    TRekenInvoer invoer;
    invoer.TypeZUZ = "MK";
    uitvoer->Normen_GroepOmschr = "Referentiegroep gemengd, < 10.000 kg melk per ha";
    TFrameWeergave w;
    w.resize(1300, 900);
    w.Toon(*SchrijfPagina(15, TFrameBron{*uitvoer, invoer}));
    w.show();
    QApplication::processEvents();
    QLabel* l = Label(w, "SttReferentie1");
    ASSERT_TRUE(l);
    EXPECT_EQ(l->text().toStdString(), uitvoer->Normen_GroepOmschr);
    EXPECT_GE(l->contentsRect().width(), l->fontMetrics().horizontalAdvance(l->text()));
}

// Every text of every result page of a calculated farm shows whole: no column head or figure is
// cut to the width of its column.
TEST_F(ResultaatWeergave, TekstenHeelOpElkePagina) {
    const std::unique_ptr<TNormen> normen = test::NieuweGeleverdeNormen();
    const std::unique_ptr<TBerekendPlan> plan =
        BerekenDocument(std::string(TOLVANE_EXAMPLES) + "/kleihoeve_melkvee_klei_zonder_beweiden.xml", *normen);
    const TFrameBron bron = plan->Bron(*normen);
    std::vector<std::string> afgesneden;
    for (int p : ResultaatPaginas(plan->invoer->Programma, plan->invoer->Release)) {
        // In a scroll area of the window's size, as a result tab holds its page.
        QScrollArea tab;
        auto* w = new TFrameWeergave(&tab);
        w->Toon(*SchrijfPagina(p, bron));
        tab.setWidget(w);
        tab.setWidgetResizable(true);
        tab.resize(1370, 774);
        tab.show();
        QApplication::processEvents();
        for (QLabel* l : w->findChildren<QLabel*>()) {
            if (!l->isVisibleTo(w) || l->text().isEmpty()) continue;
            const QRect r = l->contentsRect();
            const bool heel = l->wordWrap() ? l->heightForWidth(r.width()) <= r.height()
                                            : l->fontMetrics().horizontalAdvance(l->text()) <= r.width();
            if (!heel) afgesneden.push_back("pagina " + std::to_string(p) + ": " + l->text().toStdString());
        }
    }
    EXPECT_EQ(afgesneden, std::vector<std::string>{});
}

TEST_F(ResultaatWeergave, LezerLaadtAlleenLokaleBestanden) {
    QTemporaryDir map;
    const QString plaatje = map.filePath("logo.txt");
    {
        QFile f(plaatje);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("lokaal");
    }
    TLokaleLezer lezer;
    EXPECT_FALSE(lezer.loadResource(QTextDocument::ImageResource, QUrl("https://voorbeeld.invalid/logo.png")).isValid());
    EXPECT_FALSE(lezer.loadResource(QTextDocument::StyleSheetResource, QUrl("http://voorbeeld.invalid/s.css")).isValid());
    EXPECT_TRUE(lezer.loadResource(QTextDocument::HtmlResource, QUrl::fromLocalFile(plaatje)).isValid());
}

}  // namespace
}  // namespace tolvane

// A navigator chart page on screen: its sheets as tabs, each chart an image of its design size,
// and the sheet the user chose still open after the page is written again.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTabWidget>

#include <cstdlib>
#include <memory>

#include "desktop/navigator_chart_view.h"

namespace tolvane {
namespace {

class NavigatorWeergave : public ::testing::Test {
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
};

TEST_F(NavigatorWeergave, BladenBeeldenEnGekozenBladBlijft) {
    TNavigatorGrafiekWeergave w(LegeNavigatorFrame(30));
    ASSERT_EQ(w.Bladen()->count(), 2);
    EXPECT_EQ(w.Bladen()->tabText(0).toStdString(), "Hoofdmeters");
    EXPECT_EQ(w.Bladen()->tabText(1).toStdString(), "Submeters");
    EXPECT_EQ(w.Bladen()->currentIndex(), 1);  // the ammonia page opens on its sub meters
    for (int tag : {1, 2, 11, 12, 13, 14}) {
        ASSERT_NE(w.Grafiek(tag), nullptr) << tag;
        const QSize maat = w.Grafiek(tag)->pixmap().size();
        EXPECT_EQ(maat, tag < 10 ? QSize(750, 400) : QSize(600, 220)) << tag;
    }
    EXPECT_EQ(w.Grafiek(21), nullptr);

    // Written from a calculation, the bars show; the user's sheet stays open.
    auto act = std::make_unique<TSchermInvoer>();
    act->Jaartal = 2025;
    act->NavigatorRes_Hfd = {200, 0, 0, 60};
    w.Bladen()->setCurrentIndex(0);
    const QImage voor = w.Grafiek(1)->pixmap().toImage();
    w.Toon(SchrijfNavigatorFrame(30, *act, *act));
    EXPECT_EQ(w.Bladen()->currentIndex(), 0);
    const QImage na = w.Grafiek(1)->pixmap().toImage();
    int blauw = 0;
    for (int y = 0; y < na.height(); ++y)
        for (int x = 0; x < na.width() * 3 / 4; ++x) blauw += na.pixel(x, y) == qRgb(0, 0, 255);
    EXPECT_GT(blauw, 50);
    EXPECT_NE(voor, na);
    // Cleared again with the window: no bar is left.
    w.Toon(LegeNavigatorFrame(30));
    EXPECT_EQ(w.Grafiek(1)->pixmap().toImage(), voor);
}

}  // namespace
}  // namespace tolvane

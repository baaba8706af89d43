// The exam window on screens of several sizes: where the window at the desktop's font would not
// fit, it is built in a smaller font, keeping its proportions and every caption whole. ctest runs
// this test once per screen of tests/ui/screens/, on the offscreen platform set up from that
// file; the screen's name says which row of the table holds.
#include <QApplication>
#include <QScreen>
#include <QTest>

#include "about_dlg.h"
#include "window_test_support.h"

namespace {

struct ScreenCase {
    const char* name;
    bool smallerFont;  // the window is built in a font smaller than the desktop's
    bool fits;         // and fits the screen
};

const ScreenCase kScreens[] = {
    {"desktop", false, true},  // 1920 x 1080
    {"small", true, true},     // 800 x 600
    {"high-dpi", true, true},  // 1280 x 1024 at 144 dots per inch: 853 x 683 in Qt's pixels
    {"tiny", true, false},     // 640 x 480, too small even for the smallest font
};

const ScreenCase* ThisScreen()
{
    const QString name = QGuiApplication::primaryScreen()->name();
    for (const ScreenCase& screen : kScreens)
        if (name == QLatin1String(screen.name)) return &screen;
    return nullptr;
}

}  // namespace

class ScreenFitTest : public WindowTestFixture {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        InitWindowTests();
        m_screen = ThisScreen();
        QVERIFY2(m_screen, "run by ctest, on a screen of tests/ui/screens/");
    }
    void examWindowFits();
    void proportionsKept();
    void captionsWhole();
    void aboutBoxFits();

private:
    const ScreenCase* m_screen = nullptr;
};

void ScreenFitTest::examWindowFits()
{
    auto dlg = OpenExamWindow();
    const QRect room = dlg->screen()->availableGeometry();
    const QRect frame = dlg->frameGeometry();
    const double desktopPoints = QApplication::font().pointSizeF();
    const double points = dlg->font().pointSizeF();
    if (!m_screen->smallerFont) {
        QCOMPARE(points, desktopPoints);
    } else {
        QVERIFY(points < desktopPoints);
        QVERIFY(points >= 7);
    }
    if (m_screen->fits) {
        QVERIFY2(room.contains(frame), qPrintable(QStringLiteral("%1x%2 on %3x%4")
                                                      .arg(frame.width())
                                                      .arg(frame.height())
                                                      .arg(room.width())
                                                      .arg(room.height())));
        // No smaller than it has to be: half a point more would not have fitted.
        if (m_screen->smallerFont)
            QVERIFY2(frame.width() > 0.9 * room.width() || frame.height() > 0.9 * room.height(),
                     "much smaller than the screen");
    } else {
        QCOMPARE(points, 7.0);
        // Placed with its top left corner on the screen: its title bar can be reached, to move it.
        QVERIFY(room.contains(frame.topLeft()));
    }
}

// As wide against its height as at the desktop's font.
void ScreenFitTest::proportionsKept()
{
    auto dlg = OpenExamWindow();
    const DialogUnits desktop = DialogUnits::FromFont(QApplication::font());
    const double expected = double(desktop.MapX(499)) / desktop.MapY(310);
    const double shown = double(dlg->width()) / dlg->height();
    QVERIFY2(qAbs(shown - expected) < 0.05 * expected,
             qPrintable(QStringLiteral("%1 against %2").arg(shown).arg(expected)));
}

void ScreenFitTest::captionsWhole()
{
    auto dlg = OpenExamWindow();
    VerifyCaptionsFit(*dlg);
}

void ScreenFitTest::aboutBoxFits()
{
    auto dlg = OpenExamWindow();
    CAboutDlg about;
    about.Create();
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QVERIFY(about.screen()->availableGeometry().contains(about.frameGeometry()));
    VerifyCaptionsFit(about);
    about.close();
}

QTEST_MAIN(ScreenFitTest)
#include "screen_fit_test.moc"

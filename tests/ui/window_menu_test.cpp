// The window menu (right-click on the free area, Alt+Space, Shift+F10, the Menu key), its
// commands, and the About box it opens, while waiting and during an exam.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "about_dlg.h"
#include "control_ids.h"
#include "exam_flow.h"
#include "window_test_support.h"

namespace {

enum class CloseBy { Ok, Enter, Escape, CloseBox };
enum class Effect { About, Nothing, Minimised, Closed };

struct MenuItem {
    QString text;
    unsigned id;  // 0 for a separator
};

QList<MenuItem> Items(QMenu* menu)
{
    QList<MenuItem> items;
    for (QAction* a : menu->actions())
        items.push_back(
            {a->isSeparator() ? QString() : a->text(), a->isSeparator() ? 0u : a->data().toUInt()});
    return items;
}

QMenu* OpenMenu()
{
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

}  // namespace

class WindowMenuTest : public ExamWindowFixture {
    Q_OBJECT

public:
    WindowMenuTest() { m_menusMayStayOpen = true; }

private Q_SLOTS:
    void menuOpens_data();
    void menuOpens();
    void rightClickOnControlOpensNoMenu();
    void contextKeyInAnEdit();
    void modifiedKeysTickNothing_data();
    void modifiedKeysTickNothing();
    void aboutItem();
    void aboutBoxCloses_data();
    void aboutBoxCloses();
    void sysCommands_data();
    void sysCommands();
    void unknownCommandsDuringExam();
    void clockRunsWhileAboutIsOpen();
    void timeOutOverAboutBox();
};

void WindowMenuTest::menuOpens_data()
{
    // A key, or else a right-click at a place given in dialog units; during an exam or not.
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<QPoint>("dlu");
    QTest::addColumn<bool>("exam");
    const QKeyCombination click;
    QTest::addRow("Alt+Space") << QKeyCombination(Qt::AltModifier, Qt::Key_Space) << QPoint()
                               << false;
    // Where the window manager keeps Alt+Space for its own menu. The Menu key comes as X11 and
    // Wayland deliver it: a context-menu request to the control with the focus.
    QTest::addRow("Menu key") << QKeyCombination(Qt::Key_Menu) << QPoint() << false;
    QTest::addRow("Shift+F10") << QKeyCombination(Qt::ShiftModifier, Qt::Key_F10) << QPoint()
                               << false;
    QTest::addRow("Shift+F10 during an exam")
        << QKeyCombination(Qt::ShiftModifier, Qt::Key_F10) << QPoint() << true;
    QTest::addRow("margin") << click << QPoint(3, 3) << false;
    QTest::addRow("inside a group box") << click << QPoint(40, 110) << false;
    QTest::addRow("on a label") << click << QPoint(196, 255) << false;
    QTest::addRow("during an exam") << click << QPoint(495, 150) << true;
}

void WindowMenuTest::menuOpens()
{
    QFETCH(QKeyCombination, key);
    QFETCH(QPoint, dlu);
    QFETCH(bool, exam);
    CVizoraDlg& dlg = *m_dlg;
    if (exam) ClickControl(dlg, IDOK);
    if (key.key() == Qt::Key_Menu) {
        QWidget* focus = QApplication::focusWidget();
        const QPoint pos = focus->rect().center();
        QContextMenuEvent request(QContextMenuEvent::Keyboard, pos, focus->mapToGlobal(pos));
        QApplication::sendEvent(focus, &request);
    } else if (key.key() != Qt::Key_unknown) {
        PressKey(dlg, key.key(), key.keyboardModifiers());
    } else
        ClickAt(dlg, QPoint(dlg.Units().MapX(dlu.x()), dlg.Units().MapY(dlu.y())), Qt::RightButton);
    QMenu* menu = OpenMenu();
    QVERIFY(menu);
    QCOMPARE(menu, dlg.GetSystemMenu(false));
    const QList<MenuItem> items = Items(menu);
    QVERIFY(items.size() >= 4);
    QCOMPARE(items[0].text, QStringLiteral("Mi&nimaliseren"));
    QCOMPARE(items[0].id, SC_MINIMIZE);
    QCOMPARE(items[2].text, QStringLiteral("&Sluiten\tAlt+F4"));
    QCOMPARE(items[2].id, SC_CLOSE);
    // The window adds a separator and its About item at the end.
    QCOMPARE(items[items.size() - 2].id, 0u);
    QCOMPARE(items.back().text, QStringLiteral("&About Vizora..."));
    QCOMPARE(items.back().id, IDM_ABOUTBOX);
    // Opened by a key, its first item is chosen, so that a screen reader hears the menu open.
    const bool byKey = key.key() != Qt::Key_unknown;
    QCOMPARE(menu->activeAction(), byKey ? menu->actions().first() : nullptr);
    menu->close();
}

void WindowMenuTest::rightClickOnControlOpensNoMenu()
{
    for (int id : {IDOK, IDC_CHECK_RANDOM15, IDC_BUTTON_RESET}) {
        ClickControl(*m_dlg, id, Qt::RightButton);
        QVERIFY2(!OpenMenu(), qPrintable(QString::number(id)));
    }
}

// Shift+F10 with the focus in an edit opens the edit's own menu (Copy, Select All), not the
// window's.
void WindowMenuTest::contextKeyInAnEdit()
{
    CVizoraDlg& dlg = *m_dlg;
    ClickControl(dlg, IDC_EDIT_QUESTION);
    QCOMPARE(QApplication::focusWidget(), Control(dlg, IDC_EDIT_QUESTION));
    PressKey(dlg, Qt::Key_F10, Qt::ShiftModifier);
    QMenu* menu = OpenMenu();
    QVERIFY(menu);
    QVERIFY(menu != dlg.GetSystemMenu(false));
    menu->close();
}

void WindowMenuTest::modifiedKeysTickNothing_data()
{
    // Without a window manager Qt may not hold the window active after a box has closed: its
    // shortcuts then wait, and the key goes to the control with the focus as it is.
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<bool>("active");
    QTest::addColumn<int>("ticked");  // the answer ticked before the key, -1 none
    const QKeyCombination altSpace(Qt::AltModifier, Qt::Key_Space);
    QTest::addRow("Alt+Space") << altSpace << true << -1;
    QTest::addRow("Alt+Space, window not active") << altSpace << false << -1;
    QTest::addRow("Alt+Space, window not active, B ticked") << altSpace << false << 1;
    QTest::addRow("Ctrl+Space") << QKeyCombination(Qt::ControlModifier, Qt::Key_Space) << false
                                << -1;
    QTest::addRow("Ctrl+Alt+Space")
        << QKeyCombination(Qt::ControlModifier | Qt::AltModifier, Qt::Key_Space) << false << -1;
    QTest::addRow("Alt+Select") << QKeyCombination(Qt::AltModifier, Qt::Key_Select) << false << -1;
    QTest::addRow("Alt+Down, A ticked")
        << QKeyCombination(Qt::AltModifier, Qt::Key_Down) << true << 0;
    QTest::addRow("Ctrl+Up, B ticked")
        << QKeyCombination(Qt::ControlModifier, Qt::Key_Up) << false << 1;
}

// A key with Alt or Ctrl ticks no answer, whether or not the window is active; Alt+Space opens
// the window menu either way.
void WindowMenuTest::modifiedKeysTickNothing()
{
    QFETCH(QKeyCombination, key);
    QFETCH(bool, active);
    QFETCH(int, ticked);
    CVizoraDlg& dlg = *m_dlg;
    ClickControl(dlg, IDOK);
    if (ticked >= 0) ClickControl(dlg, IDC_RADIO_A + ticked);
    QWidget* radio = Control(dlg, IDC_RADIO_A + std::max(ticked, 0));
    radio->setFocus(Qt::OtherFocusReason);
    QWidget elsewhere;  // a window that holds the keyboard in Qt's eyes
    if (!active) {
        elsewhere.setGeometry(0, 0, 40, 40);
        elsewhere.show();
        elsewhere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
    }
    PressKey(dlg, key.key(), key.keyboardModifiers());
    VerifyState(dlg, ticked < 0 ? ExamState::AwaitingAnswer : ExamState::AnswerTicked, ticked);
    if (QTest::currentTestFailed()) return;
    const bool menuWanted = key == QKeyCombination(Qt::AltModifier, Qt::Key_Space);
    QCOMPARE(OpenMenu() == dlg.GetSystemMenu(false), menuWanted);
    if (OpenMenu()) OpenMenu()->close();
}

void WindowMenuTest::aboutItem()
{
    CVizoraDlg& dlg = *m_dlg;
    ClickControl(dlg, IDOK);  // during an exam as well as while waiting
    SeenBox about;
    QStringList texts;
    ModalWatcher watcher([&](QWidget* box, int) {
        for (QLabel* label : box->findChildren<QLabel*>()) texts << label->text();
        QVERIFY(!OpenMenu());
    });
    PressKey(dlg, Qt::Key_Space, Qt::AltModifier);
    QVERIFY(OpenMenu());
    QTest::keyClick(OpenMenu(), Qt::Key_A);  // the item's access key
    QCOMPARE(watcher.Titles(), QStringList{QStringLiteral("Over SportVizora")});
    QCOMPARE(watcher.seen[0].parent, &dlg);
    QVERIFY(watcher.seen[0].modal);
    QCOMPARE(texts.size(), 4);
    QVERIFY(texts.contains(QStringLiteral("SportVizora Oefenprogramma, Versie 1.1")));
    VerifyState(dlg, ExamState::AwaitingAnswer);
}

void WindowMenuTest::aboutBoxCloses_data()
{
    QTest::addColumn<CloseBy>("how");
    QTest::addRow("OK") << CloseBy::Ok;
    QTest::addRow("Enter") << CloseBy::Enter;
    QTest::addRow("Escape") << CloseBy::Escape;
    QTest::addRow("close box") << CloseBy::CloseBox;
}

void WindowMenuTest::aboutBoxCloses()
{
    QFETCH(CloseBy, how);
    CVizoraDlg& dlg = *m_dlg;
    ClickControl(dlg, IDOK);
    ClickControl(dlg, IDC_RADIO_C);
    bool closed = false;
    ModalWatcher watcher([&](QWidget* box, int) {
        auto* about = dynamic_cast<CAboutDlg*>(box);
        QVERIFY(about);
        QVERIFY(QTest::qWaitForWindowExposed(about));
        switch (how) {
            case CloseBy::Ok:
                ClickControl(*about, IDOK);
                break;
            case CloseBy::Enter:
                QTest::keyClick(about->windowHandle(), Qt::Key_Return);
                break;
            case CloseBy::Escape:
                QTest::keyClick(about->windowHandle(), Qt::Key_Escape);
                break;
            case CloseBy::CloseBox:
                about->close();
                break;
        }
        closed = !about->isVisible();
    });
    dlg.OnSysCommand(IDM_ABOUTBOX, 0);
    QCOMPARE(watcher.seen.size(), std::size_t(1));
    QVERIFY(closed);
    VerifyState(dlg, ExamState::AnswerTicked, 2);
}

void WindowMenuTest::sysCommands_data()
{
    QTest::addColumn<unsigned>("id");
    QTest::addColumn<Effect>("effect");
    QTest::addRow("16") << 16u << Effect::About;
    QTest::addRow("17") << 17u << Effect::About;
    QTest::addRow("31") << 31u << Effect::About;
    QTest::addRow("32") << 32u << Effect::Nothing;
    QTest::addRow("15") << 15u << Effect::Nothing;
    QTest::addRow("minimise") << SC_MINIMIZE << Effect::Minimised;
    QTest::addRow("close") << SC_CLOSE << Effect::Closed;
    QTest::addRow("close, low bits set") << (SC_CLOSE | 3u) << Effect::Closed;
}

void WindowMenuTest::sysCommands()
{
    QFETCH(unsigned, id);
    QFETCH(Effect, effect);
    CVizoraDlg& dlg = *m_dlg;
    ModalWatcher watcher;
    dlg.OnSysCommand(id, 0);
    QCOMPARE(watcher.Titles(), effect == Effect::About
                                   ? QStringList{QStringLiteral("Over SportVizora")}
                                   : QStringList{});
    QCOMPARE(bool(dlg.windowState() & Qt::WindowMinimized), effect == Effect::Minimised);
    QCOMPARE(dlg.isVisible(), effect != Effect::Closed);
    if (effect == Effect::Closed) QCOMPARE(dlg.result(), IDCANCEL);
}

// A command that is neither the About item nor one that the default handling knows is dropped,
// in the middle of an exam too: no box, no state changed, the window stays as it is.
void WindowMenuTest::unknownCommandsDuringExam()
{
    CVizoraDlg& dlg = *m_dlg;
    ClickControl(dlg, IDOK);
    dlg.OnTimer(kExamTimerId);
    ClickControl(dlg, IDC_RADIO_B);
    const QStringList shown = {Shown(dlg, IDC_EDIT_TIME), Shown(dlg, IDC_EDIT_SCORE),
                               Shown(dlg, IDC_EDIT_QUESTION_NUMBER), Shown(dlg, IDC_EDIT_QUESTION)};
    ModalWatcher watcher;
    for (unsigned id : {0u, 1u, 15u, 32u, 0x1000u, 0xABC0u, 0xF010u, 0xEFF0u, 0xFFFFFFFFu})
        dlg.OnSysCommand(id, 0);
    QTest::qWait(50);
    QCOMPARE(watcher.Titles(), QStringList{});
    VerifyState(dlg, ExamState::AnswerTicked, 1);
    QCOMPARE((QStringList{Shown(dlg, IDC_EDIT_TIME), Shown(dlg, IDC_EDIT_SCORE),
                          Shown(dlg, IDC_EDIT_QUESTION_NUMBER), Shown(dlg, IDC_EDIT_QUESTION)}),
             shown);
    QVERIFY(dlg.isVisible());
    QCOMPARE(dlg.windowState(), Qt::WindowNoState);
    QVERIFY(!OpenMenu());
}

void WindowMenuTest::clockRunsWhileAboutIsOpen()
{
    CVizoraDlg& dlg = *m_dlg;
    ClickControl(dlg, IDOK);
    QStringList times;
    ModalWatcher watcher([&](QWidget*, int) {
        dlg.OnTimer(kExamTimerId);
        dlg.OnTimer(kExamTimerId);
        times << Shown(dlg, IDC_EDIT_TIME);
    });
    dlg.OnSysCommand(IDM_ABOUTBOX, 0);
    QCOMPARE(times, QStringList{QStringLiteral("19:58")});
    QCOMPARE(Shown(dlg, IDC_EDIT_TIME), QStringLiteral("19:58"));
}

// The clock runs out while the About box is open: the report opens over it, and the About
// box is still there when the report has gone.
void WindowMenuTest::timeOutOverAboutBox()
{
    CVizoraDlg& dlg = *m_dlg;
    ClickControl(dlg, IDOK);
    for (int i = 0; i < 20 * 60; ++i) dlg.OnTimer(kExamTimerId);
    bool aboutOpenUnderReport = false, aboutOpenAfterReport = false;
    QWidget* about = nullptr;
    ModalWatcher watcher([&](QWidget* box, int index) {
        if (index == 0) {
            about = box;
            dlg.OnTimer(kExamTimerId);
            aboutOpenAfterReport = box->isVisible();
        } else {
            aboutOpenUnderReport = about && about->isVisible();
        }
    });
    dlg.OnSysCommand(IDM_ABOUTBOX, 0);
    QCOMPARE(watcher.Titles(), (QStringList{QStringLiteral("Over SportVizora"),
                                            QStringLiteral("Uitslag van het Examen:")}));
    QCOMPARE(watcher.seen[1].parent, &dlg);
    QVERIFY(aboutOpenUnderReport);
    QVERIFY(aboutOpenAfterReport);
    VerifyState(dlg, ExamState::Waiting);
}

QTEST_MAIN(WindowMenuTest)
#include "window_menu_test.moc"

// The dialog layer, first on a small template of the test's own: where Enter goes, what becomes
// of the focus of a control that is disabled, and the items of the window menu. Then on the exam
// window: the push, which writes only what changed and clicks nothing, what a screen reader does
// with a control, clicks that arrive after their control was disabled or hidden, and clicks and
// keys that reach the window while a box is open over it.
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "dialog_ex.h"
#include "exam_flow.h"
#include "question_bank.h"
#include "window_test_support.h"

namespace {

constexpr int IDC_OTHER = 20;
constexpr int IDC_CHECK = 30;

// clang-format off
constexpr ControlTemplate kControls[] = {
    {ControlKind::PushButton, IDOK, u"OK", 10, 10, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::PushButton, IDC_OTHER, u"Ander", 70, 10, 50, 14, BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::CheckBox, IDC_CHECK, u"Vinkje", 10, 30, 60, 10, BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::Static, IDC_STATIC, u"Tekst", 80, 30, 40, 8, SS_LEFT | WS_VISIBLE},
};

constexpr std::uint32_t kPopup = WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_SHELLFONT;
constexpr DialogTemplate kWithMinimize = {900, 1033, u"Proef", 0, 0, 130, 50, u"MS Shell Dlg", 8, 400, false, 1,
                                          kPopup | WS_SYSMENU | WS_MINIMIZEBOX, 0, kControls};
constexpr DialogTemplate kWithoutMinimize = {901, 1033, u"Proef", 0, 0, 130, 50, u"MS Shell Dlg", 8, 400, false, 1,
                                             kPopup | WS_SYSMENU, 0, kControls};
constexpr DialogTemplate kWithoutMenu = {902, 1033, u"Proef", 0, 0, 130, 50, u"MS Shell Dlg", 8, 400, false, 1,
                                         kPopup, 0, kControls};
// clang-format on

// Records the commands that reach it instead of acting on them.
class RecordingDlg : public CDialogEx {
public:
    using CDialogEx::CDialogEx;
    using CDialogEx::EnableWindow;
    using CDialogEx::ShowWindow;

    void OnCommand(int id) override { commands.push_back(id); }

    QList<int> commands;
};

enum class Default { Enabled, Disabled };

// A click on its way while the window changes (a screen reader's Toggle, an animated click) must
// not reach a control that the engine has since disabled or hidden.
enum class Late {
    ToggleModeThenStart,
    ToggleOptionThenStart,
    ModeClickThenStart,
    RadioClickThenReset
};

// The boxes that can stand over the exam window.
enum class Box { Feedback, SelectFirst, TimeOut, About };

// The ways a click or key can reach a control behind a box: a screen reader's action, a click
// sent to the control, an animated click that lands while the box is open or after it is closed,
// and keys that slip past the box's modality to the control with the focus.
enum class Delivery { ScreenReader, Click, AnimatedBehind, AnimatedAfter, Keys };

// Everything a command could change: what the controls show and their state, the engine's flags
// and counts, and the clock.
struct WindowSnapshot {
    QStringList shown;
    QList<bool> marks, visible, enabled;
    QList<int> engine;
    bool clockRuns = false;
    bool operator==(const WindowSnapshot&) const = default;
};

}  // namespace

class DialogLayerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { InitWindowTests(); }
    void init()
    {
        m_dlg = std::make_unique<RecordingDlg>(kWithMinimize);
        m_dlg->Create();
        m_dlg->show();
        m_dlg->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_dlg.get()));
    }
    void cleanup() { m_dlg.reset(); }

    void firstTabStopTakesTheFocus();
    void enterOnADisabledFocusedButton_data();
    void enterOnADisabledFocusedButton();
    void enterOnACheckBox_data();
    void enterOnACheckBox();
    void windowMenuItems_data();
    void windowMenuItems();

private:
    std::unique_ptr<RecordingDlg> m_dlg;
};

void DialogLayerTest::firstTabStopTakesTheFocus()
{
    QCOMPARE(QApplication::focusWidget(), m_dlg->GetDlgItem(IDOK));
}

// A push button disabled (or hidden) under the focus keeps it, held by the dialog: Enter still
// clicks that button, and the focus goes back to it when it comes back.
void DialogLayerTest::enterOnADisabledFocusedButton_data()
{
    QTest::addColumn<bool>("hide");
    QTest::addRow("disabled") << false;
    QTest::addRow("hidden") << true;
}

void DialogLayerTest::enterOnADisabledFocusedButton()
{
    QFETCH(bool, hide);
    RecordingDlg& dlg = *m_dlg;
    QWidget* other = dlg.GetDlgItem(IDC_OTHER);
    other->setFocus(Qt::TabFocusReason);
    if (hide)
        dlg.ShowWindow(IDC_OTHER, false);
    else
        dlg.EnableWindow(IDC_OTHER, false);
    QCOMPARE(QApplication::focusWidget(), &dlg);
    PressKey(dlg, Qt::Key_Return);
    QCOMPARE(dlg.commands, QList<int>{IDC_OTHER});
    if (hide)
        dlg.ShowWindow(IDC_OTHER, true);
    else
        dlg.EnableWindow(IDC_OTHER, true);
    QCOMPARE(QApplication::focusWidget(), other);
}

// With the focus on no push button, Enter is the default button's click, enabled or not; the
// check box under the focus keeps its mark.
void DialogLayerTest::enterOnACheckBox_data()
{
    QTest::addColumn<Default>("defaultButton");
    QTest::addRow("default enabled") << Default::Enabled;
    QTest::addRow("default disabled") << Default::Disabled;
}

void DialogLayerTest::enterOnACheckBox()
{
    QFETCH(Default, defaultButton);
    RecordingDlg& dlg = *m_dlg;
    auto* check = qobject_cast<QCheckBox*>(dlg.GetDlgItem(IDC_CHECK));
    check->setFocus(Qt::TabFocusReason);
    if (defaultButton == Default::Disabled) dlg.EnableWindow(IDOK, false);
    PressKey(dlg, Qt::Key_Return);
    QCOMPARE(dlg.commands, QList<int>{IDOK});
    QVERIFY(!check->isChecked());
    QCOMPARE(QApplication::focusWidget(), check);
}

void DialogLayerTest::windowMenuItems_data()
{
    QTest::addColumn<const DialogTemplate*>("tpl");
    QTest::addColumn<QStringList>("items");  // "-" for a separator
    QTest::addColumn<QList<unsigned>>("ids");
    QTest::addRow("with a minimize box")
        << &kWithMinimize << QStringList{"Mi&nimaliseren", "-", "&Sluiten\tAlt+F4"}
        << QList<unsigned>{SC_MINIMIZE, 0, SC_CLOSE};
    QTest::addRow("without") << &kWithoutMinimize << QStringList{"-", "&Sluiten\tAlt+F4"}
                             << QList<unsigned>{0, SC_CLOSE};
    QTest::addRow("no window menu") << &kWithoutMenu << QStringList{} << QList<unsigned>{};
}

void DialogLayerTest::windowMenuItems()
{
    QFETCH(const DialogTemplate*, tpl);
    QFETCH(QStringList, items);
    QFETCH(QList<unsigned>, ids);
    RecordingDlg dlg(*tpl);
    dlg.Create();
    QMenu* menu = dlg.GetSystemMenu(false);
    QCOMPARE(menu != nullptr, !items.isEmpty());
    if (!menu) return;
    QStringList texts;
    QList<unsigned> data;
    for (QAction* a : menu->actions()) {
        texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
        data << (a->isSeparator() ? 0u : a->data().toUInt());
    }
    QCOMPARE(texts, items);
    QCOMPARE(data, ids);
}

class ExamWindowDialogTest : public ExamWindowFixture {
    Q_OBJECT

private Q_SLOTS:
    void pushRewritesOnlyChangedTexts();
    void pushRadioIndex_data();
    void pushRadioIndex();
    void pushQuestionNumberAndModes_data();
    void pushQuestionNumberAndModes();
    void screenReaderActions();
    void lateClicks_data();
    void lateClicks();
    void noCommandBehindABox_data();
    void noCommandBehindABox();
};

void ExamWindowDialogTest::pushRewritesOnlyChangedTexts()
{
    CVizoraDlg& dlg = Dlg();
    ClickControl(dlg, IDOK);
    const int texts[] = {IDC_EDIT_QUESTION, IDC_EDIT_ANSWER_A, IDC_EDIT_ANSWER_B,
                         IDC_EDIT_ANSWER_C, IDC_EDIT_SCORE,    IDC_EDIT_QUESTION_NUMBER};
    std::vector<std::unique_ptr<QSignalSpy>> rewrites;
    for (int id : texts) {
        if (auto* edit = qobject_cast<QPlainTextEdit*>(Control(dlg, id))) {
            QTextCursor cursor(edit->document());
            cursor.setPosition(2);
            cursor.setPosition(5, QTextCursor::KeepAnchor);
            edit->setTextCursor(cursor);
            rewrites.push_back(std::make_unique<QSignalSpy>(edit, &QPlainTextEdit::textChanged));
        } else {
            auto* line = qobject_cast<QLineEdit*>(Control(dlg, id));
            line->setSelection(0, 1);
        }
    }
    const QString before = Shown(dlg, IDC_EDIT_TIME);
    dlg.OnTimer(kExamTimerId);
    dlg.OnTimer(kExamTimerId);
    QCOMPARE(before, QStringLiteral("20:00"));
    QCOMPARE(Shown(dlg, IDC_EDIT_TIME), QStringLiteral("19:58"));
    for (const auto& spy : rewrites) QCOMPARE(spy->count(), 0);
    for (int id : texts) {
        if (auto* edit = qobject_cast<QPlainTextEdit*>(Control(dlg, id)))
            QCOMPARE(edit->textCursor().selectedText().size(), 3);
        else
            QCOMPARE(qobject_cast<QLineEdit*>(Control(dlg, id))->selectionLength(), 1);
    }
}

void ExamWindowDialogTest::pushRadioIndex_data()
{
    QTest::addColumn<int>("before");  // radio ticked by a click first, -1 for none
    QTest::addColumn<int>("index");
    QTest::addRow("A") << -1 << 0;
    QTest::addRow("B over A") << 0 << 1;
    QTest::addRow("C over B") << 1 << 2;
    QTest::addRow("none over B") << 1 << 3;
    QTest::addRow("none over nothing") << -1 << 3;
}

void ExamWindowDialogTest::pushRadioIndex()
{
    QFETCH(int, before);
    QFETCH(int, index);
    CVizoraDlg& dlg = Dlg();
    ClickControl(dlg, IDOK);
    if (before >= 0) ClickControl(dlg, IDC_RADIO_A + before);

    // No push clicks anything: the handlers would run the engine.
    std::vector<std::unique_ptr<QSignalSpy>> clicks;
    for (const DialogControl& c : dlg.Controls())
        if (auto* button = qobject_cast<QAbstractButton*>(c.widget))
            clicks.push_back(std::make_unique<QSignalSpy>(button, &QAbstractButton::clicked));
    dlg.m_nAnswerChoice = index;
    dlg.UpdateData(false);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(qobject_cast<QRadioButton*>(Control(dlg, IDC_RADIO_A + i))->isChecked(),
                 i == index);
    for (const auto& spy : clicks) QCOMPARE(spy->count(), 0);
    // The group is still one of a kind: a click ticks one and unticks the others.
    ClickControl(dlg, IDC_RADIO_C);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(qobject_cast<QRadioButton*>(Control(dlg, IDC_RADIO_A + i))->isChecked(), i == 2);
}

void ExamWindowDialogTest::pushQuestionNumberAndModes_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("random15");
    QTest::addColumn<int>("allQuestions");
    QTest::addRow("0") << 0 << 1 << 0;
    QTest::addRow("7") << 7 << 0 << 1;
    QTest::addRow("150") << 150 << 1 << 0;
    QTest::addRow("both marks off") << 42 << 0 << 0;
}

void ExamWindowDialogTest::pushQuestionNumberAndModes()
{
    QFETCH(int, number);
    QFETCH(int, random15);
    QFETCH(int, allQuestions);
    CVizoraDlg& dlg = Dlg();
    dlg.m_nQuestionNumber = static_cast<std::uint8_t>(number);
    dlg.m_bRandom15 = random15;
    dlg.m_bAllQuestions = allQuestions;
    dlg.UpdateData(false);
    QCOMPARE(Shown(dlg, IDC_EDIT_QUESTION_NUMBER), QString::number(number));
    QCOMPARE(qobject_cast<QAbstractButton*>(Control(dlg, IDC_CHECK_RANDOM15))->isChecked(),
             random15 == 1);
    QCOMPARE(qobject_cast<QAbstractButton*>(Control(dlg, IDC_CHECK_ALL_QUESTIONS))->isChecked(),
             allQuestions == 1);
}

// What a screen reader does with a control (its "Toggle" or "Press") reaches the window as the
// control's click: the engine hears of it, and the marks stay its own.
void ExamWindowDialogTest::screenReaderActions()
{
    CVizoraDlg& dlg = Dlg();
    auto act = [&](int id, const QString& action) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(Control(dlg, id));
        QVERIFY(iface && iface->actionInterface());
        QVERIFY2(iface->actionInterface()->actionNames().contains(action), qPrintable(action));
        iface->actionInterface()->doAction(action);
    };
    auto checked = [&](int id) {
        return qobject_cast<QAbstractButton*>(Control(dlg, id))->isChecked();
    };
    const QString toggle = QAccessibleActionInterface::toggleAction();
    act(IDC_CHECK_ALL_QUESTIONS, toggle);
    QTRY_COMPARE(Shown(dlg, IDC_EDIT_TIME), QStringLiteral("N.v.t."));
    QVERIFY(!checked(IDC_CHECK_RANDOM15));
    act(IDC_CHECK_ALL_QUESTIONS, toggle);  // the mode already chosen stays chosen
    QTest::qWait(300);
    QVERIFY(checked(IDC_CHECK_ALL_QUESTIONS));
    act(IDC_CHECK_RIGHT_WRONG, toggle);
    QTRY_VERIFY(!checked(IDC_CHECK_SHOW_SOLUTION));
    QVERIFY(checked(IDC_CHECK_RIGHT_WRONG));
    act(IDOK, QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(Shown(dlg, IDC_EDIT_QUESTION_NUMBER), QStringLiteral("1"));
    act(IDC_RADIO_B, toggle);
    QTRY_VERIFY(Control(dlg, IDOK)->isEnabled());
    VerifyState(dlg, ExamState::AnswerTicked, 1);
}

void ExamWindowDialogTest::lateClicks_data()
{
    QTest::addColumn<Late>("late");
    QTest::addColumn<bool>("random15");
    QTest::addColumn<bool>("rightWrong");
    QTest::addColumn<ExamState>("state");
    // A Toggle acts at once, so the start that follows it sees the option it set.
    QTest::addRow("Toggle all-150, then Start")
        << Late::ToggleModeThenStart << false << false << ExamState::AwaitingAnswer;
    QTest::addRow("Toggle right/wrong, then Start")
        << Late::ToggleOptionThenStart << true << true << ExamState::AwaitingAnswer;
    // A click still under way when the start disables the option changes neither mode nor mark.
    QTest::addRow("animated all-150 click, then Start")
        << Late::ModeClickThenStart << true << false << ExamState::AwaitingAnswer;
    // Nor does one on an answer that a reset has hidden.
    QTest::addRow("animated answer click, then Reset")
        << Late::RadioClickThenReset << true << false << ExamState::Waiting;
}

void ExamWindowDialogTest::lateClicks()
{
    QFETCH(Late, late);
    QFETCH(bool, random15);
    QFETCH(bool, rightWrong);
    QFETCH(ExamState, state);
    CVizoraDlg& dlg = Dlg();
    auto button = [&](int id) { return qobject_cast<QAbstractButton*>(Control(dlg, id)); };
    auto toggle = [&](int id) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(Control(dlg, id));
        iface->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    };
    switch (late) {
        case Late::ToggleModeThenStart:
            toggle(IDC_CHECK_ALL_QUESTIONS);
            ClickControl(dlg, IDOK);
            break;
        case Late::ToggleOptionThenStart:
            toggle(IDC_CHECK_RIGHT_WRONG);
            ClickControl(dlg, IDOK);
            break;
        case Late::ModeClickThenStart:
            button(IDC_CHECK_ALL_QUESTIONS)->animateClick();
            ClickControl(dlg, IDOK);
            break;
        case Late::RadioClickThenReset:
            ClickControl(dlg, IDOK);
            button(IDC_RADIO_B)->animateClick();
            ClickControl(dlg, IDC_BUTTON_RESET);
            break;
    }
    const QString number = Shown(dlg, IDC_EDIT_QUESTION_NUMBER);
    QTest::qWait(300);  // past the 100 ms of an animated click

    QCOMPARE(button(IDC_CHECK_RANDOM15)->isChecked(), random15);
    QCOMPARE(button(IDC_CHECK_ALL_QUESTIONS)->isChecked(), !random15);
    QCOMPARE(dlg.m_bRandom15, random15 ? 1 : 0);
    QCOMPARE(button(IDC_CHECK_RIGHT_WRONG)->isChecked(), rightWrong);
    QCOMPARE(g_bRightWrongMessage, rightWrong ? 1 : 0);
    QCOMPARE(Shown(dlg, IDC_EDIT_QUESTION_NUMBER), number);
    if (state != ExamState::Waiting && !random15) QCOMPARE(number, QStringLiteral("1"));
    VerifyState(dlg, state);
    if (QTest::currentTestFailed()) return;
    auto* timer = dlg.findChild<QTimer*>(QStringLiteral("timer1"));
    QCOMPARE(timer && timer->isActive(), random15 && state != ExamState::Waiting);
    // A reset from here leaves no clock running.
    ClickControl(dlg, IDC_BUTTON_RESET);
    QVERIFY(!timer || !timer->isActive());
}

WindowSnapshot Snapshot(CVizoraDlg& dlg)
{
    WindowSnapshot snap;
    for (const DialogControl& c : dlg.Controls()) {
        if (c.tpl->id == IDC_STATIC) continue;
        snap.shown << Shown(dlg, c.tpl->id);
        auto* button = qobject_cast<QAbstractButton*>(c.widget);
        snap.marks << (button && button->isChecked());
        snap.visible << c.widget->isVisibleTo(&dlg);
        snap.enabled << c.widget->isEnabled();
    }
    snap.engine = {g_bWaitingForStart, g_bShowSolution,    g_bRightWrongMessage, g_chChosen,
                   g_nRight,           g_nAnswered,        g_nExamLength,        g_askedList[0],
                   dlg.m_bRandom15,    dlg.m_bAllQuestions};
    auto* timer = dlg.findChild<QTimer*>(QStringLiteral("timer1"));
    snap.clockRuns = timer && timer->isActive();
    return snap;
}

void ExamWindowDialogTest::noCommandBehindABox_data()
{
    QTest::addColumn<Box>("box");
    QTest::addColumn<Delivery>("delivery");
    const std::pair<const char*, Box> boxes[] = {{"feedback box", Box::Feedback},
                                                 {"no answer box", Box::SelectFirst},
                                                 {"time-out report", Box::TimeOut},
                                                 {"About box", Box::About}};
    const std::pair<const char*, Delivery> deliveries[] = {
        {"screen reader", Delivery::ScreenReader},
        {"click", Delivery::Click},
        {"animated click behind the box", Delivery::AnimatedBehind},
        {"animated click after the box", Delivery::AnimatedAfter},
        {"keys", Delivery::Keys}};
    for (const auto& [boxName, box] : boxes)
        for (const auto& [deliveryName, delivery] : deliveries)
            QTest::addRow("%s, %s", boxName, deliveryName) << box << delivery;
}

// As Windows disables the owner of a box, no control of the window acts while one is open over
// it, whatever brings the click: "Antwoord Bevestigen!" pressed again would count the answer
// again, and Reset and Start behind a report would start an exam that the report's end undoes.
// Ticks still reach the window. After the box, the program goes on as if nothing had come.
void ExamWindowDialogTest::noCommandBehindABox()
{
    QFETCH(Box, box);
    QFETCH(Delivery, delivery);
    CVizoraDlg& dlg = Dlg();
    std::vector<int> buttons;
    for (const DialogControl& c : dlg.Controls())
        if (qobject_cast<QAbstractButton*>(c.widget)) buttons.push_back(c.tpl->id);
    auto button = [&](int id) { return qobject_cast<QAbstractButton*>(Control(dlg, id)); };

    WindowSnapshot before, behind;
    QString timeBefore, timeAfterTick;
    ModalWatcher watcher([&](QWidget*, int index) {
        if (index != 0) return;
        before = Snapshot(dlg);
        for (int id : buttons) {
            QAbstractButton* b = button(id);
            switch (delivery) {
                case Delivery::ScreenReader: {
                    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(b);
                    const QStringList names = iface->actionInterface()->actionNames();
                    for (const QString& name : {QAccessibleActionInterface::toggleAction(),
                                                QAccessibleActionInterface::pressAction()})
                        if (names.contains(name)) iface->actionInterface()->doAction(name);
                    break;
                }
                case Delivery::Click:
                    b->click();
                    break;
                case Delivery::AnimatedBehind:
                case Delivery::AnimatedAfter:
                    b->animateClick();
                    break;
                case Delivery::Keys:
                    if (b->isVisible() && b->isEnabled()) b->setFocus(Qt::OtherFocusReason);
                    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape})
                        QTest::keyClick(dlg.focusWidget() ? dlg.focusWidget() : &dlg, key);
                    break;
            }
        }
        if (delivery == Delivery::AnimatedBehind) QTest::qWait(300);
        behind = Snapshot(dlg);
        timeBefore = Shown(dlg, IDC_EDIT_TIME);
        if (before.clockRuns) dlg.OnTimer(kExamTimerId);
        timeAfterTick = Shown(dlg, IDC_EDIT_TIME);
    });

    switch (box) {
        case Box::Feedback:
            ClickControl(dlg, IDC_CHECK_RIGHT_WRONG);
            ClickControl(dlg, IDOK);
            ClickControl(dlg, IDC_RADIO_A + (g_chCorrect - u'A'));
            ClickControl(dlg, IDOK);
            break;
        case Box::SelectFirst:
            ClickControl(dlg, IDOK);
            PressKey(dlg, Qt::Key_Return);
            break;
        case Box::TimeOut:
            ClickControl(dlg, IDOK);
            for (int i = 0; i <= 20 * 60; ++i) dlg.OnTimer(kExamTimerId);
            break;
        case Box::About:
            ClickControl(dlg, IDOK);
            dlg.OnSysCommand(IDM_ABOUTBOX, 0);
            break;
    }
    QTest::qWait(300);  // past the 100 ms of an animated click
    QCOMPARE(watcher.seen.size(), std::size_t{1});
    QVERIFY(dlg.isVisible());
    QCOMPARE(behind.shown, before.shown);
    QCOMPARE(behind.marks, before.marks);
    QCOMPARE(behind.visible, before.visible);
    QCOMPARE(behind.enabled, before.enabled);
    QCOMPARE(behind.engine, before.engine);
    QCOMPARE(behind.clockRuns, before.clockRuns);
    if (before.clockRuns) QVERIFY(timeAfterTick != timeBefore);

    auto* timer = dlg.findChild<QTimer*>(QStringLiteral("timer1"));
    switch (box) {
        case Box::Feedback:
            QCOMPARE(Shown(dlg, IDC_EDIT_SCORE), QStringLiteral("1 / 1"));
            QCOMPARE(g_askedList[0], 2);
            VerifyState(dlg, ExamState::AwaitingAnswer);
            break;
        case Box::SelectFirst:
        case Box::About:
            QCOMPARE(Shown(dlg, IDC_EDIT_SCORE), QStringLiteral("0 / 0"));
            QCOMPARE(g_askedList[0], 1);
            VerifyState(dlg, ExamState::AwaitingAnswer);
            break;
        case Box::TimeOut:
            VerifyState(dlg, ExamState::Waiting);
            QCOMPARE(Shown(dlg, IDC_EDIT_TIME), QStringLiteral("20:00"));
            QVERIFY(!timer->isActive());
            break;
    }
    if (box != Box::TimeOut) QVERIFY(timer->isActive());
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    DialogLayerTest onATemplate;
    ExamWindowDialogTest onTheExamWindow;
    const int failed = QTest::qExec(&onATemplate, argc, argv);
    return failed + QTest::qExec(&onTheExamWindow, argc, argv);
}

#include "dialog_layer_test.moc"

/*
 * Gives the Qt window tests their setup, input and checks. It sets up the application and message
 * filter once, opens the exam window and waits until it is active, and reads, measures and drives
 * controls with mouse and key input sent through the window. ModalWatcher polls every 5 ms for a
 * new modal widget, records it and runs the test's action while it is open, then closes it, so the
 * box's own event loop ends without a person. ExamWindowFixture runs the base init before opening
 * its window and destroys the window before the base cleanup checks that no modal widget remains.
 */
#include "window_test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include "control_ids.h"
#include "exam_clock.h"
#include "exam_flow.h"
#include "question_bank.h"
#include "win_app.h"

namespace {

// Qt's handler from before QuietHandler; every message that is not dropped is passed on to it.
QtMessageHandler g_defaultHandler = nullptr;

void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& msg)
{
    if (type == QtWarningMsg && msg.startsWith(QStringLiteral("This plugin does not support")))
        return;
    g_defaultHandler(type, context, msg);
}

}  // namespace

void InitWindowTests()
{
    AfxInitApplication();
    // Installed only once: a second install would store QuietHandler itself as the default, and it
    // would then call itself without end.
    if (!g_defaultHandler) g_defaultHandler = qInstallMessageHandler(QuietHandler);
}

std::unique_ptr<CVizoraDlg> OpenExamWindow()
{
    auto dlg = std::make_unique<CVizoraDlg>();
    dlg->Create();
    dlg->show();
    dlg->activateWindow();
    // A window that never becomes active only warns here; in ExamWindowFixture::init the test then
    // fails on isActiveWindow.
    if (!QTest::qWaitForWindowActive(dlg.get())) qWarning("the exam window did not become active");
    return dlg;
}

void WindowTestFixture::initTestCase()
{
    InitWindowTests();
}

void WindowTestFixture::init()
{
    RestoreLoadedProgram();
}

void WindowTestFixture::cleanup()
{
    // QTRY_VERIFY keeps processing events and retries, up to its default of five seconds, so a box
    // that is closing still gets to go.
    QTRY_VERIFY(!QApplication::activeModalWidget());
}

void ExamWindowFixture::init()
{
    WindowTestFixture::init();
    m_dlg = OpenExamWindow();
    QVERIFY(m_dlg->isActiveWindow());
}

void ExamWindowFixture::cleanup()
{
    // The popup is read before anything closes, so the check at the end still knows whether a menu
    // was open.
    QWidget* popup = QApplication::activePopupWidget();
    if (popup && m_menusMayStayOpen) popup->close();
    m_dlg.reset();
    WindowTestFixture::cleanup();
    // This check comes last because a failing QVERIFY returns at once; by then the window is
    // already destroyed and the base cleanup is done.
    if (!m_menusMayStayOpen) QVERIFY(!popup);
}

QWidget* Control(CDialogEx& dlg, int id)
{
    return dlg.GetDlgItem(id);
}

QString Shown(CDialogEx& dlg, int id)
{
    QWidget* w = dlg.GetDlgItem(id);
    if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) return edit->toPlainText();
    if (auto* line = qobject_cast<QLineEdit*>(w)) return line->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
    return {};
}

QString CaptionOf(QWidget* w)
{
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* e = qobject_cast<QPlainTextEdit*>(w)) return e->toPlainText();
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    return {};
}

void VerifyCaptionsFit(CDialogEx& dlg)
{
    for (const DialogControl& c : dlg.Controls()) {
        QWidget* w = c.widget;
        const QFontMetrics fm(w->font());
        const QString what = CaptionOf(w);
        // Static: a single line, checked against width and font height. Check box and radio: the
        // size hint, which includes the indicator, must fit.
        switch (c.tpl->kind) {
            case ControlKind::Static:
                QVERIFY2(fm.horizontalAdvance(what) <= w->width(), qPrintable(what));
                QVERIFY2(fm.height() <= w->height(), qPrintable(what));
                break;
            case ControlKind::CheckBox:
            case ControlKind::RadioButton:
                QVERIFY2(w->sizeHint().width() <= w->width(), qPrintable(what));
                break;
            case ControlKind::PushButton: {
                // Each line of a push button's caption, plus the frame width on both sides, must
                // fit the width. The lines stacked at line spacing must fit the height: a two-line
                // caption needs twice the line spacing.
                const QStringList lines = what.split(u'\n');
                for (const QString& line : lines)
                    QVERIFY2(fm.horizontalAdvance(line) +
                                     2 * w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) <=
                                 w->width(),
                             qPrintable(line));
                QVERIFY2(lines.size() * fm.lineSpacing() <= w->height(), qPrintable(what));
                break;
            }
            case ControlKind::GroupBox:
                // A group box's title must leave at least one pixel spare; edits are not measured
                // here.
                QVERIFY2(fm.horizontalAdvance(what) < w->width(), qPrintable(what));
                break;
            case ControlKind::Edit:
                break;
        }
    }
}

QString AsShown(const std::u16string& text)
{
    // A plain text edit hands back paragraphs separated by LF, so an expected text with CR LF is
    // converted before comparing.
    return QString::fromStdU16String(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

void ClickAt(QWidget& window, QPoint pos, Qt::MouseButton button)
{
    // The click goes to the window's native handle at a window position, so Qt's hit test, not the
    // caller, picks the widget that receives it.
    QTest::mouseClick(window.windowHandle(), button, Qt::NoModifier, pos);
}

void ClickControl(CDialogEx& dlg, int id, Qt::MouseButton button)
{
    QWidget* w = dlg.GetDlgItem(id);
    ClickAt(dlg, w->mapTo(&dlg, w->rect().center()), button);
}

void PressKey(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(window.windowHandle(), key, modifiers);
}

void VerifyState(CVizoraDlg& dlg, ExamState state, int tickedIndex)
{
    const bool waiting = state == ExamState::Waiting;
    for (int i = 0; i < 3; ++i) {
        auto* radio = qobject_cast<QRadioButton*>(dlg.GetDlgItem(IDC_RADIO_A + i));
        QCOMPARE(radio->isVisible(), !waiting);
        if (!waiting) QCOMPARE(radio->isChecked(), i == tickedIndex);
    }
    QCOMPARE(Shown(dlg, IDOK), waiting ? QStringLiteral("Start Proefexamen")
                                       : QStringLiteral("Antwoord Bevestigen!"));
    // The OK button is disabled only while an answer is awaited; it can be pressed both while
    // waiting and once an answer is ticked.
    QCOMPARE(dlg.GetDlgItem(IDOK)->isEnabled(), state != ExamState::AwaitingAnswer);
    for (int id : {IDC_CHECK_RANDOM15, IDC_CHECK_ALL_QUESTIONS, IDC_CHECK_RIGHT_WRONG,
                   IDC_CHECK_SHOW_SOLUTION})
        QCOMPARE(dlg.GetDlgItem(id)->isEnabled(), waiting);
    QVERIFY(dlg.GetDlgItem(IDC_BUTTON_RESET)->isEnabled());
    QVERIFY(dlg.GetDlgItem(IDCANCEL)->isEnabled());
    if (waiting) {
        QCOMPARE(Shown(dlg, IDC_EDIT_QUESTION), AsShown(kInstructionsText));
        for (int id : {IDC_EDIT_ANSWER_A, IDC_EDIT_ANSWER_B, IDC_EDIT_ANSWER_C})
            QCOMPARE(Shown(dlg, id), QString());
        QCOMPARE(Shown(dlg, IDC_EDIT_QUESTION_NUMBER), QStringLiteral("0"));
        QCOMPARE(Shown(dlg, IDC_EDIT_SCORE), QStringLiteral("0 / 0"));
    } else {
        const int number = Shown(dlg, IDC_EDIT_QUESTION_NUMBER).toInt();
        // QVERIFY returns on failure, so the bank is indexed below only with a number from 1 to
        // kQuestionCount.
        QVERIFY(number >= 1 && number <= kQuestionCount);
        const QuestionRecord& row = g_questionBank[number - 1];
        QCOMPARE(Shown(dlg, IDC_EDIT_QUESTION), AsShown(row.szQuestion));
        QCOMPARE(Shown(dlg, IDC_EDIT_ANSWER_A), AsShown(row.szAnswerA));
        QCOMPARE(Shown(dlg, IDC_EDIT_ANSWER_B), AsShown(row.szAnswerB));
        QCOMPARE(Shown(dlg, IDC_EDIT_ANSWER_C), AsShown(row.szAnswerC));
    }
}

ModalWatcher::ModalWatcher(Action action)
    : m_action(std::move(action)), m_alive(std::make_shared<bool>(true))
{
    // Polling starts at once and each poll schedules the next, so the watcher looks every 5 ms
    // until it is destroyed.
    Poll();
}

// Clearing the flag makes any pending poll do nothing rather than touch a destroyed watcher; the
// poll holds only a weak pointer.
ModalWatcher::~ModalWatcher()
{
    *m_alive = false;
}

QStringList ModalWatcher::Titles() const
{
    QStringList titles;
    for (const SeenBox& box : seen) titles << box.title;
    return titles;
}

void ModalWatcher::Poll()
{
    QWidget* w = QApplication::activeModalWidget();
    // A modal widget already handled, still active because the action left it open, is not
    // recorded or acted on again.
    const bool known = std::any_of(m_open.begin(), m_open.end(),
                                   [w](const QPointer<QWidget>& p) { return p == w; });
    // The next look is due before the action runs: the action may open a box of its own.
    std::weak_ptr<bool> alive = m_alive;
    QTimer::singleShot(5, [this, alive] {
        if (auto a = alive.lock(); a && *a) Poll();
    });
    // The exam window runs modally too when DoModal runs it; it is not one of the boxes.
    if (!w || known || !w->isVisible() || dynamic_cast<CVizoraDlg*>(w)) return;

    SeenBox box;
    box.className = QString::fromLatin1(w->metaObject()->className());
    box.title = w->windowTitle();
    box.accessibleName = w->accessibleName();
    box.modal = w->isModal();
    box.parent = w->parentWidget();
    if (auto* mb = qobject_cast<QMessageBox*>(w)) {
        box.text = mb->text();
        const QList<QAbstractButton*> buttons = mb->buttons();
        box.buttonCount = static_cast<int>(buttons.size());
        // okOnly needs the standard buttons to be exactly Ok with no other button beside it, so an
        // added custom button fails it.
        box.okOnly = mb->standardButtons() == QMessageBox::Ok && box.buttonCount == 1;
        box.noIcon = mb->icon() == QMessageBox::NoIcon && mb->iconPixmap().isNull();
        box.buttonsIconless = std::all_of(buttons.begin(), buttons.end(),
                                          [](QAbstractButton* b) { return b->icon().isNull(); });
        box.plainText = mb->textFormat() == Qt::PlainText;
    }
    const int index = static_cast<int>(seen.size());
    seen.push_back(box);
    // guard turns null if the action deletes the box; owner is taken now because the box's parent
    // cannot be read once the box is gone.
    QPointer<QWidget> guard(w);
    QPointer<QWidget> owner(w->parentWidget() ? w->parentWidget()->window() : nullptr);
    m_open.push_back(guard);
    if (m_action) m_action(w, index);
    // A box the action closed is left alone; one still open is closed with OK if it is a message
    // box, and with Escape otherwise.
    if (guard && guard->isVisible()) {
        if (auto* mb = qobject_cast<QMessageBox*>(guard.data()))
            mb->button(QMessageBox::Ok)->click();
        else
            QTest::keyClick(guard.data(), Qt::Key_Escape);
    }
    // As a window manager does, the window under a closed box becomes active again; the
    // offscreen platform leaves no window active.
    if (QWidget* next = QApplication::activeModalWidget())
        next->activateWindow();
    else if (owner)
        owner->activateWindow();
}

void VerifyBoxShape(const SeenBox& box, QWidget* owner)
{
    QCOMPARE(box.className, QStringLiteral("QMessageBox"));
    QVERIFY2(box.okOnly, qPrintable(box.title));
    QVERIFY2(box.noIcon, qPrintable(box.title));
    QVERIFY2(box.buttonsIconless, qPrintable(box.title));
    QVERIFY2(box.plainText, qPrintable(box.title));
    QVERIFY(box.modal);
    QCOMPARE(box.parent, owner);
    QVERIFY(!box.title.isEmpty());
}

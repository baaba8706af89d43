#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "program_state.h"
#include "vizora_dlg.h"

// Names the application as the program does, and silences the offscreen platform's notes on
// what it cannot do (raise a window, grab the keyboard, ...).
void InitWindowTests();

// The exam window, built, opened and active, as the user first sees it.
std::unique_ptr<CVizoraDlg> OpenExamWindow();

// The fixture of the window tests: Qt named as the program names it, every test on a freshly
// loaded program, and no box left open after it.
class WindowTestFixture : public QObject {
    Q_OBJECT

protected Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
};

// The fixture of the tests that play the exam window: each test opens it afresh as well;
// afterwards no box may be left open, nor, unless the test allows it, a menu.
class ExamWindowFixture : public WindowTestFixture {
    Q_OBJECT

protected:
    CVizoraDlg& Dlg() { return *m_dlg; }
    std::unique_ptr<CVizoraDlg> m_dlg;
    bool m_menusMayStayOpen = false;

protected Q_SLOTS:
    void init();
    void cleanup();
};
QWidget* Control(CDialogEx& dlg, int id);
// What a control shows: an edit's text (paragraphs as LF), a button's caption.
QString Shown(CDialogEx& dlg, int id);
// The caption of a button, group box or label, the text of an edit.
QString CaptionOf(QWidget* w);
// No caption of the window is clipped in the font it was built in. Reports through QTest.
void VerifyCaptionsFit(CDialogEx& dlg);
// A text as a multi-line edit gives it back: CR LF becomes LF.
QString AsShown(const std::u16string& text);

// A left click (or another button) at the middle of the control, delivered to the window at that
// place, as the user's mouse would: whatever lies on top there receives it.
void ClickControl(CDialogEx& dlg, int id, Qt::MouseButton button = Qt::LeftButton);
void ClickAt(QWidget& window, QPoint pos, Qt::MouseButton button = Qt::LeftButton);
// A key pressed in the window, delivered to whatever has the focus.
void PressKey(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

enum class ExamState { Waiting, AwaitingAnswer, AnswerTicked };
// The window as it stands in that engine state (radios, caption and enabled state of control 1,
// the option checkboxes). Reports through QTest; check QTest::currentTestFailed() after it.
void VerifyState(CVizoraDlg& dlg, ExamState state, int tickedIndex = -1);

// A modal window as it was seen while it was open.
struct SeenBox {
    QString className;
    QString title;
    QString text;  // a message box's text
    QString accessibleName;
    int buttonCount = 0;
    bool okOnly = false;
    bool noIcon = false;
    bool buttonsIconless = false;
    bool plainText = false;
    bool modal = false;
    QWidget* parent = nullptr;
};

// Watches for modal windows while it lives: records each one, runs the action while it is open
// (ticks, keys, checks of the window behind it), then closes a message box that is still open
// with its OK button, and any other modal window with Escape.
class ModalWatcher {
public:
    using Action = std::function<void(QWidget* box, int index)>;
    explicit ModalWatcher(Action action = {});
    ~ModalWatcher();
    ModalWatcher(const ModalWatcher&) = delete;
    ModalWatcher& operator=(const ModalWatcher&) = delete;

    std::vector<SeenBox> seen;
    QStringList Titles() const;

private:
    void Poll();
    Action m_action;
    std::shared_ptr<bool> m_alive;
    std::vector<QPointer<QWidget>> m_open;
};

// Every box of the program: one OK button and nothing else, no icon, plain text, modal and
// owned by the window.
void VerifyBoxShape(const SeenBox& box, QWidget* owner);

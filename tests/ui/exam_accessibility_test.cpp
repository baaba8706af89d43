// What a screen reader finds in the exam window at every step, by keys alone: where the focus
// lands, what the control there is called, labelled by and described as, and the status bar.
// A screen reader reads a control when the focus comes to it, so a question that no focus change
// brings, or a description that lags behind the screen, is a question the candidate never hears.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <functional>

#include "control_ids.h"
#include "exam_clock.h"
#include "exam_flow.h"
#include "question_bank.h"
#include "window_test_support.h"

namespace {

// Calls back each time the watched widget is shown.
class NoticeWatch : public QObject {
public:
    NoticeWatch(QWidget* w, std::function<void()> shown) : m_shown(std::move(shown))
    {
        w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Show) m_shown();
        return false;
    }

private:
    std::function<void()> m_shown;
};

QAccessibleInterface* Iface(QWidget* w)
{
    return QAccessible::queryAccessibleInterface(w);
}

QString Description(CDialogEx& dlg, int id)
{
    return Iface(dlg.GetDlgItem(id))->text(QAccessible::Description);
}

// The widgets that label the control, as the labelled-by relation gives them.
QList<QObject*> Labels(CDialogEx& dlg, int id)
{
    QList<QObject*> labels;
    for (const auto& [iface, relation] : Iface(dlg.GetDlgItem(id))->relations(QAccessible::Label))
        labels << iface->object();
    return labels;
}

int FocusedRadio()
{
    auto* radio = qobject_cast<QRadioButton*>(QApplication::focusWidget());
    return radio ? radio->objectName().toInt() - IDC_RADIO_A : -1;
}

int CheckedRadio(CDialogEx& dlg)
{
    for (int i = 0; i < 3; ++i)
        if (qobject_cast<QRadioButton*>(dlg.GetDlgItem(IDC_RADIO_A + i))->isChecked()) return i;
    return -1;
}

// The window's notification: what a screen reader says when it appears, shown at no size.
QWidget* Notice(CDialogEx& dlg)
{
    for (QWidget* w : dlg.findChildren<QWidget*>())
        if (Iface(w)->role() == QAccessible::Notification) return w;
    return nullptr;
}

// The names of the notifications that appear while the action runs, in order.
QStringList NoticesDuring(CDialogEx& dlg, const std::function<void()>& action)
{
    QWidget* notice = Notice(dlg);
    QStringList said;
    NoticeWatch watch(notice, [&] { said << notice->accessibleName(); });
    action();
    return said;
}

QAccessibleInterface* StatusBar(CDialogEx& dlg)
{
    QAccessibleInterface* window = Iface(&dlg);
    for (int i = 0; i < window->childCount(); ++i)
        if (window->child(i)->role() == QAccessible::StatusBar) return window->child(i);
    return nullptr;
}

}  // namespace

class ExamAccessibilityTest : public ExamWindowFixture {
    Q_OBJECT

private Q_SLOTS:
    void questionLandsOnAnAnswer_data();
    void questionLandsOnAnAnswer();
    void arrowsChooseAnswers_data();
    void arrowsChooseAnswers();
    void boxesGiveTheFocusBack_data();
    void boxesGiveTheFocusBack();
    void statusBarTellsTimeScoreAndNumber();
    void windowIsAFrameBoxesStayDialogs();
    void startTellsInstructionsOptionsAndTime();
    void resetLeavesTheFocusOnStart_data();
    void resetLeavesTheFocusOnStart();
    void timeRunningLowIsNoticed_data();
    void timeRunningLowIsNoticed();
    void clearedOptionsAreNoticed_data();
    void clearedOptionsAreNoticed();
    void modeBoxKeptTickedIsHeardTicked();
    void defaultButtonIsControlOne();
    void readOnlyFieldsTakeNoText();
    void timeCueWaitsForTheBox();

private:
    // The question on screen heard as the reader hears it where the focus has landed: the
    // focused radio is labelled by the question and every radio is described by its answer.
    void VerifyHeardQuestion(int landing);
};

void ExamAccessibilityTest::VerifyHeardQuestion(int landing)
{
    CVizoraDlg& dlg = Dlg();
    QCOMPARE(FocusedRadio(), landing);
    const QuestionRecord& row = g_questionBank[Shown(dlg, IDC_EDIT_QUESTION_NUMBER).toInt() - 1];
    const char16_t* answers[] = {row.szAnswerA, row.szAnswerB, row.szAnswerC};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(Iface(dlg.GetDlgItem(IDC_RADIO_A + i))->text(QAccessible::Name),
                 QStringLiteral("Antwoord %1").arg(QChar(u'A' + i)));
        QCOMPARE(Description(dlg, IDC_RADIO_A + i), AsShown(answers[i]));
        // The question labels every answer, so that a screen reader's where-am-I on any of them
        // tells it; answer B, where a question lands on it, tells answer A along with it.
        const QList<QObject*> labels = Labels(dlg, IDC_RADIO_A + i);
        QCOMPARE(labels.size(), 1);
        if (i == 1 && landing == 1) {
            QCOMPARE(Iface(qobject_cast<QWidget*>(labels[0]))->text(QAccessible::Name),
                     AsShown(row.szQuestion) + QStringLiteral("\nAntwoord A: ") +
                         AsShown(row.szAnswerA));
        } else {
            QCOMPARE(labels[0], Control(dlg, IDC_EDIT_QUESTION));
        }
    }
    // What the labelled-by relation points at reads as the question.
    QCOMPARE(Iface(Control(dlg, IDC_EDIT_QUESTION))->text(QAccessible::Value),
             AsShown(row.szQuestion));
}

// Each way of answering leaves the focus somewhere; the next question must land on an answer
// from there, and the focus must move, or nothing is read. answer: the letter ticked.
enum class Answer { ClickA, SpaceOnA, ArrowToB, ArrowUpToC };

void ExamAccessibilityTest::questionLandsOnAnAnswer_data()
{
    QTest::addColumn<bool>("startByKey");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<int>("landing");  // the answer the next question lands on, from 0 for A
    // A mouse click moves the focus to the radio clicked: A has it, so the next lands on B.
    QTest::addRow("click Start, click A") << false << Answer::ClickA << 1;
    QTest::addRow("Enter, Space on A") << true << Answer::SpaceOnA << 1;
    QTest::addRow("Enter, Down to B") << true << Answer::ArrowToB << 0;
    QTest::addRow("Enter, Up round to C") << true << Answer::ArrowUpToC << 0;
}

void ExamAccessibilityTest::questionLandsOnAnAnswer()
{
    QFETCH(bool, startByKey);
    QFETCH(Answer, answer);
    QFETCH(int, landing);
    CVizoraDlg& dlg = Dlg();
    ClickControl(dlg, IDC_CHECK_SHOW_SOLUTION);  // no boxes: the questions follow each other
    if (startByKey)
        PressKey(dlg, Qt::Key_Return);
    else
        ClickControl(dlg, IDOK);
    VerifyHeardQuestion(0);
    if (QTest::currentTestFailed()) return;

    // Two questions answered the same way: the landing alternates only while A keeps the focus.
    int expected = 0;
    for (int n = 0; n < 3; ++n) {
        const QString number = Shown(dlg, IDC_EDIT_QUESTION_NUMBER);
        const int from = FocusedRadio();
        switch (answer) {
            case Answer::ClickA:
                ClickControl(dlg, IDC_RADIO_A);
                break;
            case Answer::SpaceOnA:
                Control(dlg, IDC_RADIO_A)->setFocus(Qt::TabFocusReason);
                PressKey(dlg, Qt::Key_Space);
                break;
            case Answer::ArrowToB:
                QCOMPARE(from, 0);
                PressKey(dlg, Qt::Key_Down);
                break;
            case Answer::ArrowUpToC:
                for (int k = 0; k < 3 && FocusedRadio() != 2; ++k) PressKey(dlg, Qt::Key_Up);
                break;
        }
        // Answer B, left, is labelled by the question alone again.
        if (from == 1 && FocusedRadio() != 1)
            QCOMPARE(Labels(dlg, IDC_RADIO_B), QList<QObject*>{Control(dlg, IDC_EDIT_QUESTION)});
        QVERIFY(Control(dlg, IDOK)->isEnabled());
        PressKey(dlg, Qt::Key_Return);
        QVERIFY(Shown(dlg, IDC_EDIT_QUESTION_NUMBER) != number);
        const bool onA = answer == Answer::ClickA || answer == Answer::SpaceOnA;
        expected = onA ? 1 : 0;
        VerifyHeardQuestion(expected);
        if (QTest::currentTestFailed()) return;
        QVERIFY(QApplication::focusWidget() != Control(dlg, IDCANCEL));
    }
    QCOMPARE(expected, landing);
}

void ExamAccessibilityTest::arrowsChooseAnswers_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QList<int>>("focused");  // after each key, from 0 for A; also the one ticked
    const int down = Qt::Key_Down, up = Qt::Key_Up, left = Qt::Key_Left, right = Qt::Key_Right;
    QTest::addRow("Down, Down, Down round") << QList<int>{down, down, down} << QList<int>{1, 2, 0};
    QTest::addRow("Up round, Up") << QList<int>{up, up} << QList<int>{2, 1};
    QTest::addRow("Right, Left") << QList<int>{right, left} << QList<int>{1, 0};
    // Space on the answer already ticked changes nothing.
    QTest::addRow("Down, Space") << QList<int>{down, int(Qt::Key_Space)} << QList<int>{1, 1};
}

// An arrow in the answers ticks the one it moves to, and the engine hears it: the choice counts
// and "Antwoord Bevestigen!" takes it.
void ExamAccessibilityTest::arrowsChooseAnswers()
{
    QFETCH(QList<int>, keys);
    QFETCH(QList<int>, focused);
    CVizoraDlg& dlg = Dlg();
    PressKey(dlg, Qt::Key_Return);
    QCOMPARE(FocusedRadio(), 0);
    QCOMPARE(CheckedRadio(dlg), -1);
    QCOMPARE(g_chChosen, 0);
    for (qsizetype i = 0; i < keys.size(); ++i) {
        PressKey(dlg, Qt::Key(keys[i]));
        QCOMPARE(FocusedRadio(), focused[i]);
        QCOMPARE(CheckedRadio(dlg), focused[i]);
        QCOMPARE(g_chChosen, 'A' + focused[i]);
        QCOMPARE(dlg.m_nAnswerChoice, focused[i]);
        QVERIFY(Control(dlg, IDOK)->isEnabled());
    }
    const bool right = focused.back() == g_chCorrect - 'A';
    ModalWatcher watcher;  // the solution box after a wrong answer
    PressKey(dlg, Qt::Key_Return);
    QCOMPARE(Shown(dlg, IDC_EDIT_SCORE), right ? QStringLiteral("1 / 1") : QStringLiteral("0 / 1"));
}

void ExamAccessibilityTest::boxesGiveTheFocusBack_data()
{
    QTest::addColumn<QString>("box");
    QTest::addRow("no answer yet") << QStringLiteral("Vizora");
    QTest::addRow("solution after a wrong answer") << QStringLiteral("Fout Antwoord:");
    QTest::addRow("right answer") << QStringLiteral("Goed Antwoord:");
    QTest::addRow("report") << QStringLiteral("ExamenUitslag:");
    QTest::addRow("time out") << QStringLiteral("Uitslag van het Examen:");
}

// After a box the focus is where the next step is: on the question's first answer, or after the
// end of an exam on "Start Proefexamen"; never on "Afsluiten".
void ExamAccessibilityTest::boxesGiveTheFocusBack()
{
    QFETCH(QString, box);
    CVizoraDlg& dlg = Dlg();
    if (box == u"Goed Antwoord:") ClickControl(dlg, IDC_CHECK_RIGHT_WRONG);
    PressKey(dlg, Qt::Key_Return);
    ModalWatcher watcher;
    const int right = g_chCorrect - 'A';
    int answer = -1;
    if (box == u"Vizora") {
        PressKey(dlg, Qt::Key_Return);
    } else if (box == u"Fout Antwoord:" || box == u"Goed Antwoord:") {
        answer = box == u"Fout Antwoord:" ? (right + 1) % 3 : right;
        for (int i = 0; i < answer; ++i) PressKey(dlg, Qt::Key_Down);
        if (answer == 0) PressKey(dlg, Qt::Key_Space);
        PressKey(dlg, Qt::Key_Return);
    } else if (box == u"ExamenUitslag:") {
        for (int n = 0; n < 15; ++n) {
            PressKey(dlg, Qt::Key_Space);  // answer A, wherever the focus landed
            PressKey(dlg, Qt::Key_Return);
        }
    } else {
        for (int i = 0; i <= 20 * 60; ++i) dlg.OnTimer(kExamTimerId);
    }
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(watcher.Titles().back(), box);
    if (box == u"ExamenUitslag:" || box == u"Uitslag van het Examen:") {
        VerifyState(dlg, ExamState::Waiting);
        QCOMPARE(QApplication::focusWidget(), Control(dlg, IDOK));
        return;
    }
    // The next question lands on answer A. Where the window already had its focus back on A
    // when the question came (the box closed and the window was active again before the push,
    // as on a slow machine), it lands on B: a focus that stays put would read nothing.
    const int landing = FocusedRadio();
    QVERIFY2(landing == 0 || (landing == 1 && answer == 0), qPrintable(QString::number(landing)));
    VerifyHeardQuestion(landing);
}

void ExamAccessibilityTest::statusBarTellsTimeScoreAndNumber()
{
    CVizoraDlg& dlg = Dlg();
    QAccessibleInterface* bar = StatusBar(dlg);
    QVERIFY(bar);
    QCOMPARE(bar->text(QAccessible::Name), QStringLiteral("Extra Informatie"));
    QCOMPARE(bar->text(QAccessible::Description),
             QStringLiteral("Tijd: nog 20 minuten, Score: 0 van 0, Vraag Nummer: 0"));
    ClickControl(dlg, IDC_CHECK_SHOW_SOLUTION);
    PressKey(dlg, Qt::Key_Return);
    dlg.OnTimer(kExamTimerId);
    dlg.OnTimer(kExamTimerId);
    // The time and the score in words, as a sighted candidate reads them.
    const auto status = [&](const QString& time, const QString& score) {
        return QStringLiteral("Tijd: %1, Score: %2, Vraag Nummer: %3")
            .arg(time, score, Shown(dlg, IDC_EDIT_QUESTION_NUMBER));
    };
    QCOMPARE(Shown(dlg, IDC_EDIT_TIME), QStringLiteral("19:58"));
    QCOMPARE(bar->text(QAccessible::Description),
             status(QStringLiteral("nog 19 minuten en 58 seconden"), QStringLiteral("0 van 0")));
    PressKey(dlg, Qt::Key_Down);
    PressKey(dlg, Qt::Key_Return);
    for (int i = 0; i < 57; ++i) dlg.OnTimer(kExamTimerId);
    const QString score = Shown(dlg, IDC_EDIT_SCORE);
    QVERIFY(score == QStringLiteral("0 / 1") || score == QStringLiteral("1 / 1"));
    const QString spokenScore = score.left(1) + QStringLiteral(" van 1");
    QCOMPARE(bar->text(QAccessible::Description),
             status(QStringLiteral("nog 19 minuten en 1 seconde"), spokenScore));
    dlg.OnTimer(kExamTimerId);
    QCOMPARE(bar->text(QAccessible::Description),
             status(QStringLiteral("nog 19 minuten"), spokenScore));
    // The status bar is no tab stop and nothing on the screen: the group box is as it was.
    QCOMPARE(bar->object()->property("title").toString(), QStringLiteral("Extra Informatie:"));
    QCOMPARE(qobject_cast<QWidget*>(bar->object())->focusPolicy(), Qt::NoFocus);
    // In the mode without a clock it says so, as the window does.
    ClickControl(dlg, IDC_BUTTON_RESET);
    ClickControl(dlg, IDC_CHECK_ALL_QUESTIONS);
    QCOMPARE(bar->text(QAccessible::Description),
             QStringLiteral("Tijd: niet van toepassing, Score: 0 van 0, Vraag Nummer: 0"));
}

// A screen reader looks for the status bar in the application's frame; the boxes and the About
// box are dialogs of that frame, as before.
void ExamAccessibilityTest::windowIsAFrameBoxesStayDialogs()
{
    CVizoraDlg& dlg = Dlg();
    QCOMPARE(Iface(&dlg)->role(), QAccessible::Window);
    QCOMPARE(Iface(&dlg)->text(QAccessible::Name),
             QStringLiteral("OefenExamen SportVizora (Versie 1.1)"));
    QList<QAccessible::Role> roles;
    ModalWatcher watcher([&](QWidget* box, int) { roles << Iface(box)->role(); });
    PressKey(dlg, Qt::Key_Return);
    PressKey(dlg, Qt::Key_Return);  // no answer yet: a message box
    dlg.OnSysCommand(IDM_ABOUTBOX, 0);
    QCOMPARE(watcher.Titles(),
             (QStringList{QStringLiteral("Vizora"), QStringLiteral("Over SportVizora")}));
    QCOMPARE(roles, (QList<QAccessible::Role>{QAccessible::AlertMessage, QAccessible::Dialog}));
}

namespace {

QString StartDescription(CDialogEx& dlg)
{
    return Description(dlg, IDOK);
}

const QString kInstructions = QStringLiteral(
    "Klik op \"Start Proefexamen\" om een examen te starten.\n"
    "Het officiële examen bestaat uit 15 vragen welke opgelost moeten zijn binnen 20 minuten.\n"
    "Er is ook de keuze om alle 150 vragen op te lossen zonder tijdsbestek.\n"
    "Hierna word de score weergegeven. Alvast veel Succes!");
const QString kTimeHint = QStringLiteral(
    "Tijd, score en vraagnummer: in de statusbalk (Orca: Insert+Enter op het numeriek klavier, "
    "twee keer; op een laptop: Caps Lock+/, twee keer). Nog 10, 5 en 2 minuten en nog 1 minuut "
    "worden gemeld.");

QString StartText(const QString& ticked)
{
    return kInstructions + QStringLiteral("\nAangevinkt: ") + ticked + QStringLiteral(".\n") +
           kTimeHint;
}

}  // namespace

// "Start Proefexamen", where the focus is when the program waits, tells what the question box
// shows and which options are ticked; during an exam it says nothing beyond its caption.
void ExamAccessibilityTest::startTellsInstructionsOptionsAndTime()
{
    CVizoraDlg& dlg = Dlg();
    QCOMPARE(QApplication::focusWidget(), Control(dlg, IDOK));
    QCOMPARE(StartDescription(dlg),
             StartText(QStringLiteral("15 Willekeurige Vragen in 20 minuten, Oplossing geven na "
                                      "elk Foutief  Antwoord")));
    ClickControl(dlg, IDC_CHECK_ALL_QUESTIONS);
    ClickControl(dlg, IDC_CHECK_RIGHT_WRONG);
    QCOMPARE(StartDescription(dlg),
             StartText(QStringLiteral("Alle 150 vragen zonder tijdsbestek, Goed/Fout-Melding na "
                                      "elk Antwoord")));
    ClickControl(dlg, IDOK);
    QCOMPARE(StartDescription(dlg), QString());
    ClickControl(dlg, IDC_BUTTON_RESET);
    QCOMPARE(StartDescription(dlg),
             StartText(QStringLiteral("15 Willekeurige Vragen in 20 minuten, Oplossing geven na "
                                      "elk Foutief  Antwoord")));
}

void ExamAccessibilityTest::resetLeavesTheFocusOnStart_data()
{
    QTest::addColumn<bool>("duringExam");
    QTest::addColumn<bool>("byKey");  // Tab to the button and Space, or a click
    QTest::addRow("exam, by key") << true << true;
    QTest::addRow("exam, by click") << true << false;
    QTest::addRow("waiting, by key") << false << true;
}

// After "Reset Programma" the focus is where a new exam starts, which a screen reader reads
// with the options as the reset left them: the candidate hears that the program waits again.
void ExamAccessibilityTest::resetLeavesTheFocusOnStart()
{
    QFETCH(bool, duringExam);
    QFETCH(bool, byKey);
    CVizoraDlg& dlg = Dlg();
    ClickControl(dlg, IDC_CHECK_ALL_QUESTIONS);
    if (duringExam) PressKey(dlg, Qt::Key_Return);
    QWidget* reset = Control(dlg, IDC_BUTTON_RESET);
    if (byKey) {
        reset->setFocus(Qt::TabFocusReason);
        PressKey(dlg, Qt::Key_Space);
    } else {
        ClickControl(dlg, IDC_BUTTON_RESET);
    }
    VerifyState(dlg, ExamState::Waiting);
    QCOMPARE(QApplication::focusWidget(), Control(dlg, IDOK));
    QVERIFY(StartDescription(dlg).contains(u"Aangevinkt: 15 Willekeurige Vragen in 20 minuten,"));
}

void ExamAccessibilityTest::timeRunningLowIsNoticed_data()
{
    QTest::addColumn<bool>("allQuestions");
    QTest::addRow("15 questions") << false;
    QTest::addRow("all 150, no clock") << true;
}

// The cues come once each, as the clock shows 10:00, 5:00, 2:00 and 1:00; the screen shows the
// time as ever.
void ExamAccessibilityTest::timeRunningLowIsNoticed()
{
    QFETCH(bool, allQuestions);
    CVizoraDlg& dlg = Dlg();
    if (allQuestions) ClickControl(dlg, IDC_CHECK_ALL_QUESTIONS);
    PressKey(dlg, Qt::Key_Return);
    QStringList shownAtNotice;
    QWidget* notice = Notice(dlg);
    QVERIFY(notice);
    const QStringList said = NoticesDuring(dlg, [&] {
        NoticeWatch watch(notice, [&] { shownAtNotice << Shown(dlg, IDC_EDIT_TIME); });
        for (int i = 0; i < 20 * 60 - 1; ++i) dlg.OnTimer(kExamTimerId);
    });
    if (allQuestions) {
        QCOMPARE(said, QStringList());
        return;
    }
    QCOMPARE(said, (QStringList{QStringLiteral("Nog 10 minuten"), QStringLiteral("Nog 5 minuten"),
                                QStringLiteral("Nog 2 minuten"), QStringLiteral("Nog 1 minuut")}));
    QCOMPARE(shownAtNotice, (QStringList{QStringLiteral("10:00"), QStringLiteral("5:00"),
                                         QStringLiteral("2:00"), QStringLiteral("1:00")}));
    QCOMPARE(notice->size(), QSize(0, 0));
    QCOMPARE(Shown(dlg, IDC_EDIT_TIME), QStringLiteral("0:01"));
}

void ExamAccessibilityTest::clearedOptionsAreNoticed_data()
{
    QTest::addColumn<QList<int>>("ticks");  // options ticked with Space, in order
    QTest::addColumn<QStringList>("notices");
    const int all = IDC_CHECK_ALL_QUESTIONS, random = IDC_CHECK_RANDOM15;
    const int rightWrong = IDC_CHECK_RIGHT_WRONG, solution = IDC_CHECK_SHOW_SOLUTION;
    QTest::addRow("all 150, then 15 again")
        << QList<int>{all, random}
        << QStringList{QStringLiteral("15 Willekeurige Vragen in 20 minuten: niet meer aangevinkt. "
                                      "Tijd: niet van toepassing"),
                       QStringLiteral("Alle 150 vragen zonder tijdsbestek: niet meer aangevinkt. "
                                      "Tijd: nog 20 minuten")};
    QTest::addRow("right/wrong clears the solution")
        << QList<int>{rightWrong}
        << QStringList{
               QStringLiteral("Oplossing geven na elk Foutief  Antwoord: niet meer aangevinkt")};
    // Unticking the solution, or ticking the mode that is on, clears nothing else.
    QTest::addRow("solution off, 15 kept") << QList<int>{solution, random} << QStringList{};
}

// A tick that clears another option changes the screen in two places; a screen reader hears
// the tick of the box with the focus, and of the other box only through the notification.
void ExamAccessibilityTest::clearedOptionsAreNoticed()
{
    QFETCH(QList<int>, ticks);
    QFETCH(QStringList, notices);
    CVizoraDlg& dlg = Dlg();
    const QStringList said = NoticesDuring(dlg, [&] {
        for (int id : ticks) {
            Control(dlg, id)->setFocus(Qt::TabFocusReason);
            PressKey(dlg, Qt::Key_Space);
        }
    });
    QCOMPARE(said, notices);
}

// Space on the ticked "15 Willekeurige Vragen in 20 minuten" flips it and the window ticks it
// again: a screen reader must not hear that as two changes. Qt tells a screen reader of a mark
// as it toggles, so at every toggle the box reads as the window keeps it.
void ExamAccessibilityTest::modeBoxKeptTickedIsHeardTicked()
{
    CVizoraDlg& dlg = Dlg();
    QList<QPair<int, bool>> told;  // the box, and its mark for a screen reader as it toggled
    for (int id : {IDC_CHECK_RANDOM15, IDC_CHECK_ALL_QUESTIONS}) {
        auto* box = qobject_cast<QAbstractButton*>(Control(dlg, id));
        connect(box, &QAbstractButton::toggled, this,
                [&told, box, id] { told << qMakePair(id, Iface(box)->state().checked); });
    }
    Control(dlg, IDC_CHECK_RANDOM15)->setFocus(Qt::TabFocusReason);
    PressKey(dlg, Qt::Key_Space);
    QCOMPARE(told,
             (QList<QPair<int, bool>>{{IDC_CHECK_RANDOM15, true}, {IDC_CHECK_RANDOM15, true}}));
    // A real change reads as it is: the box ticked, the other one cleared.
    told.clear();
    Control(dlg, IDC_CHECK_ALL_QUESTIONS)->setFocus(Qt::TabFocusReason);
    PressKey(dlg, Qt::Key_Space);
    QCOMPARE(told, (QList<QPair<int, bool>>{{IDC_CHECK_ALL_QUESTIONS, true},
                                            {IDC_CHECK_RANDOM15, false}}));
    QVERIFY(qobject_cast<QAbstractButton*>(Control(dlg, IDC_CHECK_ALL_QUESTIONS))->isChecked());
}

// Enter clicks control 1 wherever no push button has the focus; a screen reader's "default
// button" is that one, also after the focus has been on another push button.
void ExamAccessibilityTest::defaultButtonIsControlOne()
{
    CVizoraDlg& dlg = Dlg();
    const auto defaults = [&] {
        QList<int> ids;
        for (int id : {IDOK, IDCANCEL, IDC_BUTTON_RESET})
            if (Iface(Control(dlg, id))->state().defaultButton) ids << id;
        return ids;
    };
    QCOMPARE(defaults(), QList<int>{IDOK});
    Control(dlg, IDC_BUTTON_RESET)->setFocus(Qt::TabFocusReason);
    QCOMPARE(defaults(), QList<int>{IDOK});
    PressKey(dlg, Qt::Key_Return);
    QCOMPARE(defaults(), QList<int>{IDOK});
    QCOMPARE(Iface(Control(dlg, IDC_BUTTON_RESET))->role(), QAccessible::Button);
    QCOMPARE(Iface(Control(dlg, IDC_BUTTON_RESET))->text(QAccessible::Name),
             QStringLiteral("Reset Programma"));
    QVERIFY(Iface(Control(dlg, IDOK))
                ->actionInterface()
                ->actionNames()
                .contains(QAccessibleActionInterface::pressAction()));
}

// The read-only fields read as they show, and no accessibility client writes into them: no
// editable-text interface, and a value set is not taken.
void ExamAccessibilityTest::readOnlyFieldsTakeNoText()
{
    CVizoraDlg& dlg = *m_dlg;
    ClickControl(dlg, IDOK);
    for (int id : {IDC_EDIT_QUESTION, IDC_EDIT_ANSWER_A, IDC_EDIT_ANSWER_B, IDC_EDIT_ANSWER_C,
                   IDC_EDIT_TIME, IDC_EDIT_SCORE, IDC_EDIT_QUESTION_NUMBER}) {
        const QByteArray what = QByteArray::number(id);
        QAccessibleInterface* field = Iface(dlg.GetDlgItem(id));
        // QFAIL, not QVERIFY2: clang-tidy's analyzer sees that it returns.
        if (!field || !field->textInterface()) QFAIL(what + " has no text interface");
        QVERIFY2(!field->editableTextInterface(), what);
        QVERIFY2(field->state().readOnly && !field->state().editable, what);
        QAccessibleTextInterface* text = field->textInterface();
        const QString shown = Shown(dlg, id);
        QCOMPARE(text->text(0, text->characterCount()).replace(QChar(0x2029), u'\n'), shown);
        field->setText(QAccessible::Value, QStringLiteral("9 / 15"));
        QCOMPARE(Shown(dlg, id), shown);
        QCOMPARE(field->parent()->object(), &dlg);
    }
}

// A cue that comes while a box is read is not spoken over it: it comes first with the next
// question, on the answer that the question lands on, and that answer is labelled by the
// question alone again once the focus leaves it.
void ExamAccessibilityTest::timeCueWaitsForTheBox()
{
    CVizoraDlg& dlg = Dlg();
    ClickControl(dlg, IDC_CHECK_RIGHT_WRONG);  // a box after every answer
    PressKey(dlg, Qt::Key_Return);
    for (int i = 0; i < 10 * 60 - 1; ++i) dlg.OnTimer(kExamTimerId);
    QCOMPARE(Shown(dlg, IDC_EDIT_TIME), QStringLiteral("10:01"));
    QStringList duringBox;
    ModalWatcher watcher(
        [&](QWidget*, int) { duringBox = NoticesDuring(dlg, [&] { dlg.OnTimer(kExamTimerId); }); });
    QStringList afterBox;
    afterBox = NoticesDuring(dlg, [&] {
        PressKey(dlg, Qt::Key_Down);  // B ticked
        PressKey(dlg, Qt::Key_Return);
    });
    QCOMPARE(watcher.seen.size(), std::size_t(1));
    QCOMPARE(duringBox, QStringList());
    QCOMPARE(afterBox, QStringList());
    QCOMPARE(Shown(dlg, IDC_EDIT_TIME), QStringLiteral("10:00"));
    const int landing = FocusedRadio();
    QVERIFY(landing == 0 || landing == 1);
    const QList<QObject*> labels = Labels(dlg, IDC_RADIO_A + landing);
    QCOMPARE(labels.size(), 1);
    const QString heard = Iface(qobject_cast<QWidget*>(labels[0]))->text(QAccessible::Name);
    const QString question = Shown(dlg, IDC_EDIT_QUESTION);
    QCOMPARE(heard.left(question.size() + 16), QStringLiteral("Nog 10 minuten.\n") + question);
    // Given once: the next tick says nothing, and the focus moving on takes the cue away.
    QCOMPARE(NoticesDuring(dlg, [&] { dlg.OnTimer(kExamTimerId); }), QStringList());
    PressKey(dlg, Qt::Key_Down);
    QCOMPARE(Labels(dlg, IDC_RADIO_A + landing), QList<QObject*>{Control(dlg, IDC_EDIT_QUESTION)});
}

QTEST_MAIN(ExamAccessibilityTest)
#include "exam_accessibility_test.moc"

// The exam window played as a user plays it: clicks at the controls' places, keys, ticks of
// the clock, and the boxes that come up on the way.
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "control_ids.h"
#include "exam_clock.h"
#include "exam_flow.h"
#include "question_bank.h"
#include "window_test_support.h"

namespace {

enum class Input { Mouse, Keyboard };
enum class Feedback { Solution, RightWrong, None };
enum class CloseBy { CloseBox, AltF4Command };

// A text of the engine's own, such as a box's title.
QString Text(const std::u16string& text)
{
    return QString::fromStdU16String(text);
}

int CorrectIndex()
{
    return g_chCorrect - 'A';
}

// The answer the test gives to the n-th question (from 0): right, except every third.
int AnswerFor(int n)
{
    return n % 3 == 2 ? (CorrectIndex() + 1) % 3 : CorrectIndex();
}

// The wrong-answer box's text as the engine words it.
QString WrongAnswerBoxText(int correctIndex, const QuestionRecord& row)
{
    const char16_t* answers[] = {row.szAnswerA, row.szAnswerB, row.szAnswerC};
    return QString::fromStdU16String(
        WrongAnswerText(static_cast<std::uint8_t>('A' + correctIndex), answers[correctIndex]));
}

int FocusedRadio(CVizoraDlg& dlg)
{
    for (int i = 0; i < 3; ++i)
        if (dlg.GetDlgItem(IDC_RADIO_A + i)->hasFocus()) return i;
    return -1;
}

// Ticks an answer with the keyboard alone: Tab to the answers, arrows within them, Space.
void TickByKeyboard(CVizoraDlg& dlg, int index)
{
    for (int i = 0; i < 8 && FocusedRadio(dlg) < 0; ++i) PressKey(dlg, Qt::Key_Tab);
    QVERIFY2(FocusedRadio(dlg) >= 0, "Tab does not reach the answers");
    while (FocusedRadio(dlg) != index) {
        const int before = FocusedRadio(dlg);
        PressKey(dlg, before < index ? Qt::Key_Down : Qt::Key_Up);
        QVERIFY(FocusedRadio(dlg) != before);
    }
    auto* radio = qobject_cast<QRadioButton*>(dlg.GetDlgItem(IDC_RADIO_A + index));
    if (!radio->isChecked()) PressKey(dlg, Qt::Key_Space);
}

}  // namespace

class ExamWindowTest : public ExamWindowFixture {
    Q_OBJECT

private Q_SLOTS:
    void firstView();
    void wholeExam_data();
    void wholeExam();
    void feedbackBoxes_data();
    void feedbackBoxes();
    void modeAndOptionClicks();
    void textWrittenElsewhereIsPutRight_data();
    void textWrittenElsewhereIsPutRight();
    void timerRunsOnlyDuringRandomExam();
    void ticksReachWindowDuringBox();
    void ticksDuringFeedbackBox();
    void timeOut();
    void closeDuringExam_data();
    void closeDuringExam();
};

void ExamWindowTest::firstView()
{
    CVizoraDlg& dlg = Dlg();
    VerifyState(dlg, ExamState::Waiting);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(dlg.windowTitle(), QStringLiteral("OefenExamen SportVizora (Versie 1.1)"));
    QCOMPARE(Shown(dlg, IDC_EDIT_TIME), QStringLiteral("20:00"));
    auto checked = [&](int id) {
        return qobject_cast<QAbstractButton*>(Control(dlg, id))->isChecked();
    };
    QVERIFY(checked(IDC_CHECK_RANDOM15));
    QVERIFY(!checked(IDC_CHECK_ALL_QUESTIONS));
    QVERIFY(!checked(IDC_CHECK_RIGHT_WRONG));
    QVERIFY(checked(IDC_CHECK_SHOW_SOLUTION));
    QCOMPARE(QApplication::focusWidget(), Control(dlg, IDOK));
    QVERIFY(qobject_cast<QPushButton*>(Control(dlg, IDOK))->isDefault());
    // The instructions, line by line as the text breaks them.
    const QStringList lines = Shown(dlg, IDC_EDIT_QUESTION).split(u'\n');
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[0], QStringLiteral("Klik op \"Start Proefexamen\" om een examen te starten."));
    QVERIFY(!dlg.windowIcon().isNull());
}

void ExamWindowTest::wholeExam_data()
{
    QTest::addColumn<bool>("random15");
    QTest::addColumn<Input>("input");
    QTest::addColumn<Feedback>("feedback");
    // The window suite (tests/window_suite) plays the 15-question exams and the walk by mouse,
    // and an exam by keyboard; here the walk by keyboard, and the shape of every box on the way.
    QTest::addRow("150 questions, keyboard, solution")
        << false << Input::Keyboard << Feedback::Solution;
}

void ExamWindowTest::wholeExam()
{
    QFETCH(bool, random15);
    QFETCH(Input, input);
    QFETCH(Feedback, feedback);
    CVizoraDlg& dlg = Dlg();
    const int length = random15 ? 15 : 150;

    // The report box opens over the final score and the last question, nothing ticked.
    QString scoreBehindReport, numberBehindReport;
    bool confirmEnabledBehindReport = true, radioTickedBehindReport = true;
    ModalWatcher watcher([&](QWidget* box, int) {
        if (box->windowTitle() != Text(kTitleReport)) return;
        scoreBehindReport = Shown(dlg, IDC_EDIT_SCORE);
        numberBehindReport = Shown(dlg, IDC_EDIT_QUESTION_NUMBER);
        confirmEnabledBehindReport = Control(dlg, IDOK)->isEnabled();
        radioTickedBehindReport = false;
        for (int i = 0; i < 3; ++i)
            radioTickedBehindReport |=
                qobject_cast<QRadioButton*>(Control(dlg, IDC_RADIO_A + i))->isChecked();
    });

    if (feedback == Feedback::RightWrong) ClickControl(dlg, IDC_CHECK_RIGHT_WRONG);
    if (feedback == Feedback::None) ClickControl(dlg, IDC_CHECK_SHOW_SOLUTION);
    if (!random15) ClickControl(dlg, IDC_CHECK_ALL_QUESTIONS);
    QCOMPARE(Shown(dlg, IDC_EDIT_TIME),
             random15 ? QStringLiteral("20:00") : QStringLiteral("N.v.t."));
    if (input == Input::Mouse)
        ClickControl(dlg, IDOK);
    else
        PressKey(dlg, Qt::Key_Return);
    // The real clock stays out of it: a slow build on a busy machine takes more than a second
    // over fifteen answers.
    if (auto* timer = dlg.findChild<QTimer*>(QStringLiteral("timer1")))
        timer->setInterval(86400000);

    QStringList expectedTitles;
    QList<int> numbers;
    int right = 0;
    for (int n = 0; n < length; ++n) {
        VerifyState(dlg, ExamState::AwaitingAnswer);
        if (QTest::currentTestFailed()) return;
        const int number = Shown(dlg, IDC_EDIT_QUESTION_NUMBER).toInt();
        numbers << number;
        const QuestionRecord& row = g_questionBank[number - 1];
        const int correct = CorrectIndex();
        const int answer = AnswerFor(n);

        if (input == Input::Mouse)
            ClickControl(dlg, IDC_RADIO_A + answer);
        else
            TickByKeyboard(dlg, answer);
        VerifyState(dlg, ExamState::AnswerTicked, answer);
        if (QTest::currentTestFailed()) return;

        const auto boxesBefore = watcher.seen.size();
        if (input == Input::Mouse)
            ClickControl(dlg, IDOK);
        else
            PressKey(dlg, Qt::Key_Return);
        right += answer == correct;
        if (answer == correct && feedback == Feedback::RightWrong) {
            expectedTitles << Text(kTitleRight);
            QCOMPARE(watcher.seen[boxesBefore].text,
                     QStringLiteral("Dat was een correct Antwoord!!!"));
        }
        if (answer != correct && feedback != Feedback::None) {
            expectedTitles << Text(kTitleWrong);
            QCOMPARE(watcher.seen[boxesBefore].text, WrongAnswerBoxText(correct, row));
        }
        if (n + 1 < length)
            QCOMPARE(Shown(dlg, IDC_EDIT_SCORE), QStringLiteral("%1 / %2").arg(right).arg(n + 1));
    }
    expectedTitles << Text(kTitleReport);
    QCOMPARE(watcher.Titles(), expectedTitles);
    for (const SeenBox& box : watcher.seen) VerifyBoxShape(box, &dlg);

    // No tick came: a 15-question exam reports the whole 20 minutes left.
    QCOMPARE(watcher.seen.back().text, QString::fromStdU16String(ExamReportText(
                                           static_cast<std::uint8_t>(length),
                                           static_cast<std::uint8_t>(right), random15, 20, 0)));
    QCOMPARE(scoreBehindReport, QStringLiteral("%1 / %2").arg(right).arg(length));
    QCOMPARE(numberBehindReport, QString::number(numbers.back()));
    QVERIFY(!confirmEnabledBehindReport);
    QVERIFY(!radioTickedBehindReport);

    if (random15) {
        QCOMPARE(QSet<int>(numbers.begin(), numbers.end()).size(), 15);  // no question twice
    } else {
        for (int n = 0; n < 150; ++n) QCOMPARE(numbers[n], n + 1);
    }
    // Back to waiting, in the 15-question mode, with the feedback option kept.
    VerifyState(dlg, ExamState::Waiting);
    QCOMPARE(Shown(dlg, IDC_EDIT_TIME), QStringLiteral("20:00"));
    QVERIFY(qobject_cast<QAbstractButton*>(Control(dlg, IDC_CHECK_RANDOM15))->isChecked());
    QVERIFY(!qobject_cast<QAbstractButton*>(Control(dlg, IDC_CHECK_ALL_QUESTIONS))->isChecked());
    QCOMPARE(qobject_cast<QAbstractButton*>(Control(dlg, IDC_CHECK_RIGHT_WRONG))->isChecked(),
             feedback == Feedback::RightWrong);
    QCOMPARE(qobject_cast<QAbstractButton*>(Control(dlg, IDC_CHECK_SHOW_SOLUTION))->isChecked(),
             feedback == Feedback::Solution);
}

void ExamWindowTest::feedbackBoxes_data()
{
    QTest::addColumn<int>("optionClick");  // 0: none, else the checkbox clicked before the start
    QTest::addColumn<bool>("answerRight");
    QTest::addColumn<QStringList>("titles");
    QTest::addRow("solution, right") << 0 << true << QStringList{};
    QTest::addRow("solution, wrong") << 0 << false << QStringList{Text(kTitleWrong)};
    QTest::addRow("right/wrong, right")
        << IDC_CHECK_RIGHT_WRONG << true << QStringList{Text(kTitleRight)};
    QTest::addRow("right/wrong, wrong")
        << IDC_CHECK_RIGHT_WRONG << false << QStringList{Text(kTitleWrong)};
    QTest::addRow("none, right") << IDC_CHECK_SHOW_SOLUTION << true << QStringList{};
    QTest::addRow("none, wrong") << IDC_CHECK_SHOW_SOLUTION << false << QStringList{};
}

void ExamWindowTest::feedbackBoxes()
{
    QFETCH(int, optionClick);
    QFETCH(bool, answerRight);
    QFETCH(QStringList, titles);
    CVizoraDlg& dlg = Dlg();
    if (optionClick) ClickControl(dlg, optionClick);
    ClickControl(dlg, IDOK);
    const int answer = answerRight ? CorrectIndex() : (CorrectIndex() + 2) % 3;
    ClickControl(dlg, IDC_RADIO_A + answer);

    // The box opens over the question just answered, its answer still ticked, the old score.
    QString scoreBehind;
    bool tickedBehind = false;
    ModalWatcher watcher([&](QWidget*, int) {
        scoreBehind = Shown(dlg, IDC_EDIT_SCORE);
        tickedBehind = qobject_cast<QRadioButton*>(Control(dlg, IDC_RADIO_A + answer))->isChecked();
    });
    ClickControl(dlg, IDOK);
    QCOMPARE(watcher.Titles(), titles);
    for (const SeenBox& box : watcher.seen) VerifyBoxShape(box, &dlg);
    if (!titles.isEmpty()) {
        QCOMPARE(scoreBehind, QStringLiteral("0 / 0"));
        QVERIFY(tickedBehind);
    }
    QCOMPARE(Shown(dlg, IDC_EDIT_SCORE),
             answerRight ? QStringLiteral("1 / 1") : QStringLiteral("0 / 1"));
}

void ExamWindowTest::modeAndOptionClicks()
{
    CVizoraDlg& dlg = Dlg();
    auto checked = [&](int id) {
        return qobject_cast<QAbstractButton*>(Control(dlg, id))->isChecked();
    };
    // The mode already chosen stays chosen: the engine's push sets the mark back.
    ClickControl(dlg, IDC_CHECK_RANDOM15);
    QVERIFY(checked(IDC_CHECK_RANDOM15));
    QVERIFY(!checked(IDC_CHECK_ALL_QUESTIONS));
    ClickControl(dlg, IDC_CHECK_ALL_QUESTIONS);
    QVERIFY(!checked(IDC_CHECK_RANDOM15));
    QVERIFY(checked(IDC_CHECK_ALL_QUESTIONS));
    QCOMPARE(Shown(dlg, IDC_EDIT_TIME), QStringLiteral("N.v.t."));
    ClickControl(dlg, IDC_CHECK_ALL_QUESTIONS);
    QVERIFY(checked(IDC_CHECK_ALL_QUESTIONS));
    ClickControl(dlg, IDC_CHECK_RANDOM15);
    QVERIFY(checked(IDC_CHECK_RANDOM15));
    QCOMPARE(Shown(dlg, IDC_EDIT_TIME), QStringLiteral("20:00"));
    // At most one feedback option: one turns the other off, a second click turns it off too.
    ClickControl(dlg, IDC_CHECK_RIGHT_WRONG);
    QVERIFY(checked(IDC_CHECK_RIGHT_WRONG));
    QVERIFY(!checked(IDC_CHECK_SHOW_SOLUTION));
    ClickControl(dlg, IDC_CHECK_RIGHT_WRONG);
    QVERIFY(!checked(IDC_CHECK_RIGHT_WRONG));
    QVERIFY(!checked(IDC_CHECK_SHOW_SOLUTION));
    ClickControl(dlg, IDC_CHECK_SHOW_SOLUTION);
    QVERIFY(checked(IDC_CHECK_SHOW_SOLUTION));
    // During an exam the options take no clicks.
    ClickControl(dlg, IDOK);
    ClickControl(dlg, IDC_CHECK_ALL_QUESTIONS);
    ClickControl(dlg, IDC_CHECK_RIGHT_WRONG);
    QVERIFY(checked(IDC_CHECK_RANDOM15));
    QVERIFY(!checked(IDC_CHECK_ALL_QUESTIONS));
    QVERIFY(!checked(IDC_CHECK_RIGHT_WRONG));
}

void ExamWindowTest::textWrittenElsewhereIsPutRight_data()
{
    // A text put into a read-only field past the window (an accessibility client, say), and the
    // click whose push follows it.
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("allQuestions");
    QTest::addColumn<int>("click");
    QTest::addColumn<QString>("wanted");
    QTest::addRow("score, then Start") << IDC_EDIT_SCORE << false << IDOK << "0 / 0";
    QTest::addRow("score, then Reset") << IDC_EDIT_SCORE << false << IDC_BUTTON_RESET << "0 / 0";
    QTest::addRow("time in the all-150 mode")
        << IDC_EDIT_TIME << true << IDC_CHECK_ALL_QUESTIONS << "N.v.t.";
    QTest::addRow("question number")
        << IDC_EDIT_QUESTION_NUMBER << false << IDC_CHECK_RANDOM15 << "0";
    QTest::addRow("question box") << IDC_EDIT_QUESTION << false << IDC_CHECK_RANDOM15
                                  << AsShown(kInstructionsText);
}

// The push writes a text wherever the control shows another than its member, not only where
// the member changed.
void ExamWindowTest::textWrittenElsewhereIsPutRight()
{
    QFETCH(int, id);
    QFETCH(bool, allQuestions);
    QFETCH(int, click);
    QFETCH(QString, wanted);
    CVizoraDlg& dlg = Dlg();
    if (allQuestions) ClickControl(dlg, IDC_CHECK_ALL_QUESTIONS);
    QWidget* field = Control(dlg, id);
    if (auto* line = qobject_cast<QLineEdit*>(field))
        line->setText(QStringLiteral("9 / 15"));
    else
        qobject_cast<QPlainTextEdit*>(field)->insertPlainText(QStringLiteral("12:34"));
    QVERIFY(Shown(dlg, id) != wanted);
    ClickControl(dlg, click);
    QCOMPARE(Shown(dlg, id), wanted);
}

void ExamWindowTest::timerRunsOnlyDuringRandomExam()
{
    CVizoraDlg& dlg = Dlg();
    QVERIFY(!dlg.findChild<QTimer*>(QStringLiteral("timer1")));
    ClickControl(dlg, IDOK);
    auto* timer = dlg.findChild<QTimer*>(QStringLiteral("timer1"));
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 1000);
    QCOMPARE(timer->timerType(), Qt::PreciseTimer);
    ClickControl(dlg, IDC_BUTTON_RESET);
    QVERIFY(!timer->isActive());
    VerifyState(dlg, ExamState::Waiting);

    ClickControl(dlg, IDC_CHECK_ALL_QUESTIONS);
    ClickControl(dlg, IDOK);
    QVERIFY(!timer->isActive());
    dlg.OnTimer(kExamTimerId);  // a stray tick changes nothing in this mode
    QCOMPARE(Shown(dlg, IDC_EDIT_TIME), QStringLiteral("N.v.t."));
}

// The real timer, made fast for the test: its ticks reach the window while a box is open.
void ExamWindowTest::ticksReachWindowDuringBox()
{
    CVizoraDlg& dlg = Dlg();
    ClickControl(dlg, IDOK);
    auto* timer = dlg.findChild<QTimer*>(QStringLiteral("timer1"));
    QVERIFY(timer);
    QString timeWhileOpen;
    ModalWatcher watcher([&](QWidget*, int) {
        timer->setInterval(5);
        QTRY_VERIFY(Shown(dlg, IDC_EDIT_TIME) != QStringLiteral("20:00"));
        timeWhileOpen = Shown(dlg, IDC_EDIT_TIME);
        timer->setInterval(1000);
    });
    PressKey(dlg, Qt::Key_Return);  // no answer ticked: a box
    QCOMPARE(watcher.Titles(), QStringList{QStringLiteral("Vizora")});
    VerifyBoxShape(watcher.seen[0], &dlg);
    QVERIFY(timeWhileOpen.startsWith(QStringLiteral("19:")));
}

void ExamWindowTest::ticksDuringFeedbackBox()
{
    CVizoraDlg& dlg = Dlg();
    ClickControl(dlg, IDC_CHECK_RIGHT_WRONG);
    ClickControl(dlg, IDOK);
    ClickControl(dlg, IDC_RADIO_A + CorrectIndex());
    QStringList timesWhileOpen;
    ModalWatcher watcher([&](QWidget*, int) {
        for (int i = 0; i < 3; ++i) {
            dlg.OnTimer(kExamTimerId);
            timesWhileOpen << Shown(dlg, IDC_EDIT_TIME);
        }
    });
    ClickControl(dlg, IDOK);
    QCOMPARE(watcher.Titles(), QStringList{Text(kTitleRight)});
    QCOMPARE(timesWhileOpen, (QStringList{"19:59", "19:58", "19:57"}));
    QCOMPARE(Shown(dlg, IDC_EDIT_TIME), QStringLiteral("19:57"));
    QCOMPARE(Shown(dlg, IDC_EDIT_SCORE), QStringLiteral("1 / 1"));
    VerifyState(dlg, ExamState::AwaitingAnswer);
}

void ExamWindowTest::timeOut()
{
    CVizoraDlg& dlg = Dlg();
    ClickControl(dlg, IDOK);
    ClickControl(dlg, IDC_RADIO_A + CorrectIndex());
    ClickControl(dlg, IDOK);
    ClickControl(dlg, IDC_RADIO_B);  // ticked, never confirmed: not counted
    for (int i = 0; i < 20 * 60; ++i) dlg.OnTimer(kExamTimerId);
    QCOMPARE(Shown(dlg, IDC_EDIT_TIME), QStringLiteral("0:00"));

    QString timeWhileOpen;
    ModalWatcher watcher([&](QWidget*, int) { timeWhileOpen = Shown(dlg, IDC_EDIT_TIME); });
    dlg.OnTimer(kExamTimerId);
    QCOMPARE(watcher.Titles(), QStringList{Text(kTitleTimeOut)});
    VerifyBoxShape(watcher.seen[0], &dlg);
    QCOMPARE(watcher.seen[0].text, QString::fromStdU16String(TimeOutReportText(1, 1)));
    QCOMPARE(timeWhileOpen, QStringLiteral("Tijd is om!"));
    VerifyState(dlg, ExamState::Waiting);
    QCOMPARE(Shown(dlg, IDC_EDIT_TIME), QStringLiteral("20:00"));
    QVERIFY(!dlg.findChild<QTimer*>(QStringLiteral("timer1"))->isActive());
}

void ExamWindowTest::closeDuringExam_data()
{
    QTest::addColumn<CloseBy>("how");
    // Escape, "Afsluiten" and "Afsluiten" by keyboard: the window suite's.
    QTest::addRow("close box") << CloseBy::CloseBox;
    QTest::addRow("Alt+F4 command") << CloseBy::AltF4Command;
}

// The program ends at once in the middle of an exam: the modal run returns with cancel and no
// box comes up.
void ExamWindowTest::closeDuringExam()
{
    QFETCH(CloseBy, how);
    m_dlg.reset();
    RestoreLoadedProgram();
    CVizoraDlg dlg;
    ModalWatcher watcher;
    bool examRan = false;
    QTimer::singleShot(0, &dlg, [&] {
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        ClickControl(dlg, IDOK);
        ClickControl(dlg, IDC_RADIO_A);
        examRan = g_bWaitingForStart == 0;
        if (how == CloseBy::CloseBox)
            dlg.close();
        else
            dlg.OnSysCommand(SC_CLOSE, 0);
        if (dlg.isVisible()) dlg.done(-1);  // the way out did not work
    });
    QCOMPARE(dlg.DoModal(), IDCANCEL);
    QVERIFY(examRan);
    QVERIFY(watcher.seen.empty());
    QVERIFY(!dlg.findChild<QTimer*>(QStringLiteral("timer1"))->isActive());
}

QTEST_MAIN(ExamWindowTest)
#include "exam_window_test.moc"

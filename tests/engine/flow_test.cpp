/*
 * Drives the exam flow functions against a FakeWindow and checks the exact sequence of window
 * operations, the screen as last pushed, and the shared g_ globals. Open gives each window a
 * freshly loaded program, and Answer and AnswerAllButLast play questions by choosing and
 * confirming. ExpectWaiting checks the full idle state that the return to waiting must produce.
 * Message-box callbacks call OnClockTick to model timer ticks arriving while a modal box is open;
 * that is how the time-out during a feedback box is tested.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "exam_clock.h"
#include "exam_flow.h"
#include "fake_window.h"
#include "program_state.h"
#include "question_bank.h"

namespace {

using Log = std::vector<std::string>;

// The question field's text while waiting. The UTF-8 literal must equal Utf8 of the engine's text
// byte for byte, including ë.
const char* const kInstructions =
    "Klik op \"Start Proefexamen\" om een examen te starten.\r\n"
    "Het officiële examen bestaat uit 15 vragen welke opgelost moeten zijn binnen 20 minuten.\r\n"
    "Er is ook de keuze om alle 150 vragen op te lossen zonder tijdsbestek.\r\n"
    "Hierna word de score weergegeven. Alvast veel Succes!";

// The return to waiting, in order. It hides the three controls that a start shows, restores the
// caption of control 1, enables five controls, and ends with the single push that puts the
// instructions on screen.
const Log kIdleSteps = {"ShowWindow(1000,hide)", "ShowWindow(1001,hide)",
                        "ShowWindow(1002,hide)", "SetDlgItemText(1,Start Proefexamen)",
                        "EnableWindow(1012,on)", "EnableWindow(1013,on)",
                        "EnableWindow(1014,on)", "EnableWindow(1017,on)",
                        "EnableWindow(1,on)",    "UpdateData(false)"};

// Takes a by value so the caller's list stays untouched, then appends b.
Log Join(Log a, const Log& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Writes the clock globals directly so a test can place the countdown, for example at 0:02 just
// before a time-out, without ticking.
void SetClock(int minutes, int seconds)
{
    g_nMinutes = static_cast<std::uint8_t>(minutes);
    g_nSeconds = static_cast<std::uint8_t>(seconds);
}

// A new window, opened on a freshly loaded program.
void Open(FakeWindow& w)
{
    // The globals outlive a window, so they are reset first. RestoreLoadedProgram leaves 20:01,
    // and InitExamState must bring the clock to 20:00 itself.
    RestoreLoadedProgram();
    InitExamState(w);
}

char16_t WrongLetter()
{
    // Returns a letter other than the current key: B when the key is A, otherwise A. It needs
    // g_chCorrect to be set by a started question.
    return g_chCorrect == 'A' ? u'B' : u'A';
}

void Answer(FakeWindow& w, bool right)
{
    // Ticks then confirms, in the same order a candidate's two clicks would.
    ChooseAnswer(w, right ? static_cast<char16_t>(g_chCorrect) : WrongLetter());
    ConfirmAnswer(w);
}

// Plays a started exam to its last question, `right` of the answers before it right.
void AnswerAllButLast(FakeWindow& w, int right)
{
    // Answers g_nExamLength minus one questions, the first `right` of them correctly. For a length
    // of 15 and right 9, questions 1 to 9 are right, 10 to 14 are wrong, and question 15 is left
    // open.
    for (int i = 0; i + 1 < g_nExamLength; ++i) Answer(w, i < right);
}

// The waiting state exactly as the return to waiting leaves it, in the 15-question mode.
void ExpectWaiting(const FakeWindow& w, bool afterAnExam = true)
{
    EXPECT_EQ(g_bWaitingForStart, 1);
    EXPECT_EQ(g_nRight, 0);
    EXPECT_EQ(g_nAnswered, 0);
    EXPECT_EQ(g_chChosen, 0);
    EXPECT_EQ(g_chCorrect, 0);
    EXPECT_EQ(g_nExamLength, 15);
    // Every entry of the asked list must be cleared again.
    EXPECT_TRUE(std::all_of(std::begin(g_askedList), std::end(g_askedList),
                            [](std::uint8_t e) { return e == 0; }));
    EXPECT_EQ(g_nMinutes, 20);
    EXPECT_EQ(g_nSeconds, 0);
    EXPECT_FALSE(w.timerRunning);
    EXPECT_EQ(Utf8(w.screen.question), kInstructions);
    EXPECT_TRUE(w.screen.answerA.empty() && w.screen.answerB.empty() && w.screen.answerC.empty());
    EXPECT_EQ(Utf8(w.screen.time), "20:00");
    EXPECT_EQ(Utf8(w.screen.score), "0 / 0");
    EXPECT_EQ(w.screen.number, 0);
    // Before the first exam the hidden radios show the window's initial index 0.
    EXPECT_EQ(w.screen.radio, afterAnExam ? -1 : 0);
    EXPECT_TRUE(w.screen.random15);
    EXPECT_FALSE(w.screen.allQuestions);
    for (int id : {IDC_RADIO_A, IDC_RADIO_B, IDC_RADIO_C}) EXPECT_FALSE(w.visible.at(id));
    for (int id : {IDOK, IDC_CHECK_RANDOM15, IDC_CHECK_ALL_QUESTIONS, IDC_CHECK_RIGHT_WRONG,
                   IDC_CHECK_SHOW_SOLUTION})
        EXPECT_TRUE(w.enabled.at(id)) << id;
    EXPECT_EQ(Utf8(w.captions.at(IDOK)), "Start Proefexamen");
}

// A first window checks the two option marks and then pushes once, with no other operation.
TEST(InitExamState, OpensWaitingInTheFifteenQuestionModeWithTheSolutionOption)
{
    FakeWindow w;
    InitExamState(w);
    EXPECT_EQ(w.Log(),
              (Log{"CheckDlgButton(1014,off)", "CheckDlgButton(1017,on)", "UpdateData(false)"}));
    ExpectWaiting(w, false);
    EXPECT_EQ(g_bRightWrongMessage, 0);
    EXPECT_EQ(g_bShowSolution, 1);
    EXPECT_FALSE(w.checked.at(IDC_CHECK_RIGHT_WRONG));
    EXPECT_TRUE(w.checked.at(IDC_CHECK_SHOW_SOLUTION));
    EXPECT_EQ(g_nRandomState, 1u);
}

TEST(StartExam, ShowsTheFirstQuestionInTheOrderOfItsSteps)
{
    // Both modes show the radios, relabel control 1 and disable the four options in this order.
    // After that only the 15-question mode starts timer 1 with a 1000 ms period.
    const Log common = {"ShowWindow(1000,show)",  "ShowWindow(1001,show)",
                        "ShowWindow(1002,show)",  "SetDlgItemText(1,Antwoord Bevestigen!)",
                        "EnableWindow(1012,off)", "EnableWindow(1013,off)",
                        "EnableWindow(1014,off)", "EnableWindow(1017,off)"};
    {
        FakeWindow w;
        Open(w);
        w.ClearLog();
        StartExam(w);
        EXPECT_EQ(w.Log(),
                  Join(common, {"SetTimer(1,1000)", "EnableWindow(1,off)", "UpdateData(false)"}));
        EXPECT_EQ(Utf8(w.screen.time), "20:00");
        EXPECT_EQ(Utf8(w.screen.score), "0 / 0");
        EXPECT_EQ(g_bWaitingForStart, 0);
        EXPECT_EQ(w.screen.radio, -1);
        // The 15-question mode picks its question at random, so the text is matched against the
        // bank row of the number shown.
        EXPECT_EQ(w.screen.question, g_questionBank[w.m_nQuestionNumber - 1].szQuestion);
    }
    {
        FakeWindow w;
        Open(w);
        // The all-150 mode starts at row 1 with no timer and shows "N.v.t." instead of a time.
        SelectAllQuestionsMode(w);
        w.ClearLog();
        StartExam(w);
        EXPECT_EQ(w.Log(), Join(common, {"EnableWindow(1,off)", "UpdateData(false)"}));
        EXPECT_EQ(Utf8(w.screen.time), "N.v.t.");
        EXPECT_EQ(w.screen.number, 1);
        EXPECT_EQ(w.screen.question, g_questionBank[0].szQuestion);
        EXPECT_EQ(w.screen.answerB, g_questionBank[0].szAnswerB);
        EXPECT_EQ(g_chCorrect, g_questionBank[0].chCorrect);
    }
}

TEST(ChooseAnswer, TicksTheLetterAndEnablesConfirmationWithoutAPush)
{
    FakeWindow w;
    InitExamState(w);
    StartExam(w);
    const struct {
        char16_t letter;
        int index;
    } clicks[] = {{u'B', 1}, {u'B', 1}, {u'A', 0}, {u'C', 2}};
    for (const auto& c : clicks) {
        w.ClearLog();
        ChooseAnswer(w, c.letter);
        // A click only enables confirmation and pushes nothing, so the screen's radio stays as it
        // was until some later push.
        EXPECT_EQ(w.Log(), Log{"EnableWindow(1,on)"});
        EXPECT_EQ(g_chChosen, c.letter);
        EXPECT_EQ(w.m_nAnswerChoice, c.index);
    }
}

TEST(ConfirmAnswer, WithNoAnswerTickedOnlyAsksForOne)
{
    FakeWindow w;
    InitExamState(w);
    StartExam(w);
    const auto before = w.screen;
    const auto number = w.m_nQuestionNumber;
    w.ClearLog();
    ConfirmAnswer(w);
    // The prompt passes a null title, logged as the application title, and neither the count, the
    // number nor the screen moves.
    EXPECT_EQ(w.Log(), Log{"MessageBox(<application title>)"});
    ASSERT_EQ(w.boxes.size(), 1u);
    EXPECT_EQ(Utf8(w.boxes[0].text), "Gelieve eerst een antwoord te selecteren");
    EXPECT_FALSE(w.boxes[0].title.has_value());
    EXPECT_EQ(g_nAnswered, 0);
    EXPECT_EQ(w.m_nQuestionNumber, number);
    EXPECT_EQ(w.screen.score, before.score);
    EXPECT_EQ(w.screen.question, before.question);
}

TEST(ConfirmAnswer, CountsTheFirstAnswerInTheScore)
{
    for (bool right : {true, false}) {
        FakeWindow w;
        Open(w);
        StartExam(w);
        Answer(w, right);
        EXPECT_EQ(Utf8(w.screen.score), right ? "1 / 1" : "0 / 1");
        // A counted answer clears the chosen letter, unticks the radios and disables confirmation
        // until the next click.
        EXPECT_EQ(g_chChosen, 0);
        EXPECT_EQ(w.screen.radio, -1);
        EXPECT_FALSE(w.enabled.at(IDOK));
    }
}

TEST(ConfirmAnswer, ShowsTheBoxesThatTheOptionsAskFor)
{
    struct Case {
        int optionClicks;  // 0: solution (the default), 1: right/wrong message, 2: neither
        bool right;
        const char* title;  // nullptr: no box
    };
    // With the default solution option a box appears only for a wrong answer. The right/wrong
    // option gives one either way, and with neither option there is no box.
    const Case cases[] = {{0, true, nullptr},          {0, false, "Fout Antwoord:"},
                          {1, true, "Goed Antwoord:"}, {1, false, "Fout Antwoord:"},
                          {2, true, nullptr},          {2, false, nullptr}};
    for (const auto& c : cases) {
        FakeWindow w;
        Open(w);
        if (c.optionClicks == 1) ToggleRightWrongMessage(w);
        if (c.optionClicks == 2) ToggleShowSolution(w);
        StartExam(w);
        // Starting from 1 / 1 lets the old score behind the box be told apart from the new one, 2
        // / 2 or 1 / 2.
        Answer(w, true);  // the score before the answer under test is 1 / 1
        const auto question = w.screen.question;
        const auto correct = g_chCorrect;
        ChooseAnswer(w, c.right ? static_cast<char16_t>(correct) : WrongLetter());
        const int ticked = w.m_nAnswerChoice;
        // ChooseAnswer pushes nothing, so this push is what lets behind.radio show the ticked
        // index.
        w.UpdateData(false);  // as a tick would, so the screen shows the ticked radio
        w.ClearLog();
        ConfirmAnswer(w);
        const std::string label = std::to_string(c.optionClicks) + (c.right ? " right" : " wrong");
        if (!c.title) {
            EXPECT_TRUE(w.boxes.empty()) << label;
            continue;
        }
        ASSERT_EQ(w.boxes.size(), 1u) << label;
        EXPECT_EQ(w.boxes[0].title, Utf16(c.title)) << label;
        if (c.right) {
            EXPECT_EQ(Utf8(w.boxes[0].text), "Dat was een correct Antwoord!!!");
        }
        // The box stands over the question just answered, its tick and the old score.
        EXPECT_EQ(w.boxes[0].behind.question, question) << label;
        EXPECT_EQ(w.boxes[0].behind.radio, ticked) << label;
        EXPECT_EQ(Utf8(w.boxes[0].behind.score), "1 / 1") << label;
        // The new score appears only after the box closes, while the box itself stood over 1 / 1.
        EXPECT_EQ(Utf8(w.screen.score), c.right ? "2 / 2" : "1 / 2") << label;
    }
}

TEST(WrongAnswerText, NamesTheRightLetterAnEmptyLineAndTheAnswerAsStored)
{
    FakeWindow w;
    // WrongAnswerText reads the window's bound answer strings, not the bank, so the test sets them
    // directly, including a two-line answer and curly quotes.
    w.m_strAnswerA = u"eerste\r\nregel";
    w.m_strAnswerB = u"tweede";
    w.m_strAnswerC = u"derde “antwoord”";
    const struct {
        std::uint8_t letter;
        const char* text;
    } cases[] = {
        {'A', "Aiaiai!!! Da's helaas fout! Het juiste antwoord was A:\r\n\r\neerste\r\nregel"},
        {'B', "Aiaiai!!! Da's helaas fout! Het juiste antwoord was B:\r\n\r\ntweede"},
        {'C', "Aiaiai!!! Da's helaas fout! Het juiste antwoord was C:\r\n\r\nderde “antwoord”"}};
    for (const auto& c : cases) {
        // The key is set straight in the global; each case selects which bound answer follows the
        // blank line.
        g_chCorrect = c.letter;
        EXPECT_EQ(Utf8(WrongAnswerText(w)), c.text);
    }
}

TEST(FinishExam, ReportsAFifteenQuestionExamWithTheTimeLeftAndTheVerdict)
{
    const struct {
        int right;
        int minutes, seconds;
        const char* report;
    } cases[] = {
        {9, 7, 5,
         "Het ProefExamen zit erop!\r\nU hebt 15 vragen beantwoord, waarvan U er\r\n9 juist van "
         "hebt "
         "beantwoord.\r\nEr zijn nog 7 minuten en 5 seconden\r\nresterende tijd over.\r\n"
         "Proficiat! U bent Geslaagd!"},
        {8, 12, 40,
         "Het ProefExamen zit erop!\r\nU hebt 15 vragen beantwoord, waarvan U er\r\n8 juist van "
         "hebt "
         "beantwoord.\r\nEr zijn nog 12 minuten en 40 seconden\r\nresterende tijd over.\r\n"
         "Helaas, U bent niet geslaagd voor het proefexamen."},
        {15, 0, 0,
         "Het ProefExamen zit erop!\r\nU hebt 15 vragen beantwoord, waarvan U er\r\n15 juist van "
         "hebt beantwoord.\r\nEr zijn nog 0 minuten en 0 seconden\r\nresterende tijd over.\r\n"
         "Proficiat! U bent Geslaagd!"},
        {0, 19, 59,
         "Het ProefExamen zit erop!\r\nU hebt 15 vragen beantwoord, waarvan U er\r\n0 juist van "
         "hebt "
         "beantwoord.\r\nEr zijn nog 19 minuten en 59 seconden\r\nresterende tijd over.\r\n"
         "Helaas, U bent niet geslaagd voor het proefexamen."},
    };
    for (const auto& c : cases) {
        FakeWindow w;
        Open(w);
        ToggleRightWrongMessage(w);
        // The first click turns the right/wrong option on and the solution option off; the second
        // turns it off, leaving neither, so only the report opens.
        ToggleRightWrongMessage(w);  // no feedback boxes: only the report
        StartExam(w);
        // At most 14 can be right before the last question; the last is answered right only in the
        // all-right case.
        AnswerAllButLast(w, std::min(c.right, 14));
        // Nothing ticks in these tests, so the report reads exactly these values.
        SetClock(c.minutes, c.seconds);
        bool confirmDisabled = false;
        // Records at the moment the report opens whether confirmation was already disabled.
        w.onMessageBox = [&](const FakeWindow::Box&) { confirmDisabled = !w.enabled.at(IDOK); };
        const auto lastQuestion = w.screen.question;
        w.ClearLog();
        Answer(w, c.right == 15);
        ASSERT_EQ(w.boxes.size(), 1u);
        EXPECT_EQ(Utf8(w.boxes[0].text), c.report);
        EXPECT_EQ(w.boxes[0].title, u"ExamenUitslag:");
        // Behind the report: the final score and the last question, no radio, no confirmation.
        EXPECT_EQ(w.boxes[0].behind.score,
                  NumberToText(static_cast<std::uint8_t>(c.right)) + u" / 15");
        EXPECT_EQ(w.boxes[0].behind.question, lastQuestion);
        EXPECT_EQ(w.boxes[0].behind.radio, -1);
        EXPECT_TRUE(confirmDisabled);
        // The entries before the timer stops depend on the last confirmation. From KillTimer on,
        // the tail is fixed: stop, report, return to waiting.
        const auto report = std::find(w.log.begin(), w.log.end(), "KillTimer(1)");
        ASSERT_NE(report, w.log.end());
        EXPECT_EQ(Log(report, w.log.end()),
                  Join({"KillTimer(1)", "MessageBox(ExamenUitslag:)"}, kIdleSteps));
        ExpectWaiting(w);
    }
}

TEST(FinishExam, ReportsAnAllQuestionsExamWithoutTimeAndWalksAll150InOrder)
{
    // 90 of 150 passes and 89 fails, the same three-fifths line as 9 of 15.
    for (int right : {90, 89}) {
        FakeWindow w;
        Open(w);
        ToggleShowSolution(w);  // no feedback boxes
        SelectAllQuestionsMode(w);
        StartExam(w);
        for (int n = 1; n <= 150; ++n) {
            ASSERT_EQ(w.m_nQuestionNumber, n);
            ASSERT_EQ(w.screen.number, n);
            ASSERT_EQ(w.screen.question, g_questionBank[n - 1].szQuestion);
            // The asked list's first entry, which a 15-question start sets to 1 as shown further
            // on, stays 0 through the whole in-order walk.
            ASSERT_EQ(g_askedList[0], 0);
            // Question 150 is left open so it can be answered after ClearLog.
            if (n < 150) Answer(w, n <= right);
        }
        w.ClearLog();
        Answer(w, false);
        ASSERT_EQ(w.boxes.size(), 1u);
        const std::string verdict = right == 90
                                        ? "Proficiat! U bent Geslaagd!"
                                        : "Helaas, U bent niet geslaagd voor het proefexamen.";
        EXPECT_EQ(Utf8(w.boxes[0].text),
                  "Het ProefExamen zit erop!\r\nU hebt 150 vragen beantwoord, "
                  "waarvan U er\r\n" +
                      std::to_string(right) + " juist van hebt beantwoord.\r\n" + verdict);
        EXPECT_EQ(w.boxes[0].behind.number, 150);
        EXPECT_EQ(Utf8(w.boxes[0].behind.score), std::to_string(right) + " / 150");
        EXPECT_EQ(Utf8(w.boxes[0].behind.time), "N.v.t.");
        EXPECT_EQ(g_nRandomState, 1u);
        ExpectWaiting(w);               // back in the 15-question mode at 20:00
        // The return to waiting resets the mode and clock but not the options chosen before the
        // exam.
        EXPECT_EQ(g_bShowSolution, 0);  // the options survive the end of an exam
        EXPECT_EQ(g_bRightWrongMessage, 0);
    }
}

TEST(ExpireExam, ReportsRightAnswersAgainstNineWhateverWasAnswered)
{
    const struct {
        int answered, right;
        const char* report;
    } cases[] = {
        {12, 9,
         "Het ProefExamen zit erop!\r\nU hebt 12 vragen beantwoord, waarvan U er\r\n9 juist van "
         "hebt "
         "beantwoord.\r\nOmdat de tijd vertreken is maar\r\nU toch voldoende correcte "
         "antwoorden\r\n"
         "gaf, bent U geslaagd!!! Proficiat!"},
        {14, 8,
         "Het ProefExamen zit erop!\r\nU hebt 14 vragen beantwoord, waarvan U er\r\n8 juist van "
         "hebt "
         "beantwoord.\r\nHelaas, U bent niet geslaagd\r\nomdat U niet voldoende juiste "
         "antwoorden\r\n"
         "gegeven hebt voordat de tijd verstreek."},
        {0, 0,
         "Het ProefExamen zit erop!\r\nU hebt 0 vragen beantwoord, waarvan U er\r\n0 juist van "
         "hebt "
         "beantwoord.\r\nHelaas, U bent niet geslaagd\r\nomdat U niet voldoende juiste "
         "antwoorden\r\n"
         "gegeven hebt voordat de tijd verstreek."},
    };
    for (const auto& c : cases) {
        FakeWindow w;
        Open(w);
        ToggleShowSolution(w);
        StartExam(w);
        for (int i = 0; i < c.answered; ++i) Answer(w, i < c.right);
        // Ticked but never confirmed, so it is not counted; the push makes behind.radio show index
        // 0.
        ChooseAnswer(w, u'A');  // ticked but never confirmed: not counted
        w.UpdateData(false);
        SetClock(0, 0);
        w.ClearLog();
        // With the clock at 0:00 a single tick ends the exam. It stops the timer, pushes the "Tijd
        // is om!" screen, opens the report, then returns to waiting.
        OnClockTick(w);
        ASSERT_EQ(w.boxes.size(), 1u);
        EXPECT_EQ(Utf8(w.boxes[0].text), c.report);
        EXPECT_EQ(w.boxes[0].title, u"Uitslag van het Examen:");
        EXPECT_EQ(Utf8(w.boxes[0].behind.time), "Tijd is om!");
        EXPECT_EQ(w.boxes[0].behind.radio, 0);
        EXPECT_EQ(w.Log(),
                  Join({"KillTimer(1)", "UpdateData(false)", "MessageBox(Uitslag van het Examen:)"},
                       kIdleSteps));
        ExpectWaiting(w);
    }
}

// The clock may run out while a feedback box of a confirmation is open. The time-out then
// reports and returns to waiting inside the box, and the confirmation goes no further.
TEST(ConfirmAnswer, EndsQuietlyWhenTheTimeRanOutWhileItsBoxWasOpen)
{
    // Without the option the default solution box opens on a wrong answer; with the right/wrong
    // option a right answer opens its box. Each variant confirms so as to get a feedback box.
    for (bool rightWrongOption : {false, true}) {
        FakeWindow w;
        Open(w);
        if (rightWrongOption) ToggleRightWrongMessage(w);
        StartExam(w);
        Answer(w, true);
        Answer(w, true);
        // Two answers are in and 0:02 is left, so ticks inside the box give 0:01, 0:00 and then
        // the time-out, three in all.
        SetClock(0, 2);
        int ticksInBox = 0;
        w.onMessageBox = [&](const FakeWindow::Box& box) {
            // Only feedback boxes tick. The report box, opened from inside, returns at once
            // instead of ticking again.
            if (box.title != u"Fout Antwoord:" && box.title != u"Goed Antwoord:") return;
            // The cap of ten ends the loop if the timer were never stopped.
            while (w.timerRunning && ticksInBox < 10) {  // 0:01, 0:00, then the time-out
                OnClockTick(w);
                ++ticksInBox;
            }
        };
        w.ClearLog();
        Answer(w, rightWrongOption);  // a right answer with the message, a wrong one otherwise
        EXPECT_EQ(ticksInBox, 3);
        ASSERT_EQ(w.boxes.size(), 2u);
        EXPECT_EQ(w.boxes[1].title, u"Uitslag van het Examen:");
        // The answer being confirmed was counted before its box opened.
        EXPECT_NE(Utf8(w.boxes[1].text).find("U hebt 3 vragen beantwoord"), std::string::npos);
        // After the time-out's return to waiting nothing more happened: no draw, no push.
        EXPECT_EQ(w.log.back(), "UpdateData(false)");
        EXPECT_EQ(Log(w.log.end() - static_cast<long>(kIdleSteps.size()), w.log.end()), kIdleSteps);
        // The report sits directly before the idle steps, so the confirmation did nothing after
        // its box closed.
        EXPECT_EQ(w.log[w.log.size() - kIdleSteps.size() - 1],
                  "MessageBox(Uitslag van het Examen:)");
        ExpectWaiting(w);
        // After the cut-short confirmation a new exam starts as usual, with a clean score.
        StartExam(w);  // and the next exam starts as usual
        EXPECT_EQ(g_askedList[0], 1);
        EXPECT_EQ(Utf8(w.screen.score), "0 / 0");
    }
}

TEST(ConfirmAnswer, TheClockKeepsCountingWhileAFeedbackBoxIsOpen)
{
    FakeWindow w;
    InitExamState(w);
    StartExam(w);
    std::vector<std::u16string> timesInBox;
    // The default solution option opens a box for the wrong answer. Three ticks inside it take the
    // clock from 20:00 down to 19:57.
    w.onMessageBox = [&](const FakeWindow::Box&) {
        for (int i = 0; i < 3; ++i) {
            OnClockTick(w);
            timesInBox.push_back(w.screen.time);
        }
    };
    Answer(w, false);
    EXPECT_EQ(timesInBox, (std::vector<std::u16string>{u"19:59", u"19:58", u"19:57"}));
    EXPECT_EQ(Utf8(w.screen.score), "0 / 1");
}

TEST(ResetProgram, DropsARunningExamAndRestoresTheDefaults)
{
    FakeWindow w;
    InitExamState(w);
    ToggleRightWrongMessage(w);
    StartExam(w);
    Answer(w, true);
    ChooseAnswer(w, u'C');
    // Thirty ticks leave the 15-question clock running, so the reset must stop it.
    for (int i = 0; i < 30; ++i) OnClockTick(w);
    w.ClearLog();
    ResetProgram(w);
    // The reset stops the timer, puts the two option marks back to their defaults with no push of
    // its own, then runs the return to waiting; no box opens.
    EXPECT_EQ(w.Log(), Join({"KillTimer(1)", "CheckDlgButton(1014,off)", "CheckDlgButton(1017,on)"},
                            kIdleSteps));
    EXPECT_TRUE(w.boxes.empty());
    ExpectWaiting(w);
    EXPECT_EQ(g_bRightWrongMessage, 0);
    EXPECT_EQ(g_bShowSolution, 1);

    // In the all-150 mode no timer runs, so none is stopped.
    SelectAllQuestionsMode(w);
    StartExam(w);
    Answer(w, true);
    w.ClearLog();
    ResetProgram(w);
    EXPECT_EQ(w.Log(), Join({"CheckDlgButton(1014,off)", "CheckDlgButton(1017,on)"}, kIdleSteps));
    ExpectWaiting(w);
}

TEST(Modes, AClickOnTheSelectedModeKeepsItAndTheClockOnlyBelongsToTheFifteen)
{
    FakeWindow w;
    InitExamState(w);
    const struct {
        bool allQuestions;
        const char* time;
        int examLength;
    } clicks[] = {
        {false, "20:00", 15}, {true, "N.v.t.", 150}, {true, "N.v.t.", 150}, {false, "20:00", 15}};
    for (const auto& c : clicks) {
        w.ClearLog();
        if (c.allQuestions)
            SelectAllQuestionsMode(w);
        else
            SelectRandom15Mode(w);
        EXPECT_EQ(w.Log(), Log{"UpdateData(false)"});
        EXPECT_EQ(w.screen.allQuestions, c.allQuestions);
        EXPECT_EQ(w.screen.random15, !c.allQuestions);
        EXPECT_EQ(Utf8(w.screen.time), c.time);
        EXPECT_EQ(g_nExamLength, c.examLength);
        EXPECT_EQ(g_nMinutes, 20);
        EXPECT_EQ(g_nSeconds, 0);
    }
}

TEST(Options, AtMostOneIsOnAndASecondClickTurnsItOff)
{
    FakeWindow w;
    InitExamState(w);
    // Clicks on 1014 (R) and 1017 (S), each with the flags and marks that follow.
    const struct {
        char click;
        int rightWrong, solution;
    } steps[] = {{'R', 1, 0}, {'R', 0, 0}, {'S', 0, 1}, {'S', 0, 0},
                 {'S', 0, 1}, {'R', 1, 0}, {'S', 0, 1}};
    for (const auto& s : steps) {
        w.ClearLog();
        if (s.click == 'R') {
            ToggleRightWrongMessage(w);
            EXPECT_EQ(w.Log(),
                      (Log{"CheckDlgButton(1017,off)",
                           s.rightWrong ? "CheckDlgButton(1014,on)" : "CheckDlgButton(1014,off)",
                           "UpdateData(false)"}));
        } else {
            ToggleShowSolution(w);
            EXPECT_EQ(w.Log(),
                      (Log{"CheckDlgButton(1014,off)",
                           s.solution ? "CheckDlgButton(1017,on)" : "CheckDlgButton(1017,off)",
                           "UpdateData(false)"}));
        }
        EXPECT_EQ(g_bRightWrongMessage, s.rightWrong);
        EXPECT_EQ(g_bShowSolution, s.solution);
        EXPECT_EQ(w.checked.at(IDC_CHECK_RIGHT_WRONG), s.rightWrong == 1);
        EXPECT_EQ(w.checked.at(IDC_CHECK_SHOW_SOLUTION), s.solution == 1);
    }
}

}  // namespace

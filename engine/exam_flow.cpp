/*
 * Runs the exam as a state machine over the one-byte globals below and the ExamWindow members,
 * which UpdateData(false) pushes to the controls. StartExam shows the radios, starts the
 * one-second timer in the 15-question mode and loads a question. ChooseAnswer records a letter and
 * enables control 1. ConfirmAnswer counts and scores that letter, shows the feedback boxes, and
 * then either loads the next question or calls FinishExam. FinishExam, ExpireExam and ResetProgram
 * each end on the idle screen with the 15-question mode selected, and g_bWaitingForStart tells the
 * idle state apart from a running exam.
 */
#include "exam_flow.h"

#include "control_ids.h"
#include "exam_clock.h"
#include "exam_window.h"
#include "program_state.h"
#include "question_bank.h"

// Each row gives the type, the name, an empty field and the load value; the same list feeds both
// the definitions and RestoreFlowState, so a global added here lands in both.
#define EXAM_FLOW_STATE(X)                     \
    X(std::uint8_t, g_bWaitingForStart, , 1)   \
    X(std::uint8_t, g_bShowSolution, , 1)      \
    X(std::uint8_t, g_chCorrect, , 0)          \
    X(std::uint8_t, g_nRight, , 0)             \
    X(std::uint8_t, g_nAnswered, , 0)          \
    X(std::uint8_t, g_nExamLength, , 0)        \
    X(std::uint8_t, g_bRightWrongMessage, , 0) \
    X(std::uint8_t, g_chChosen, , 0)

EXAM_FLOW_STATE(VIZORA_DEFINE_STATE)

void RestoreFlowState()
{
    EXAM_FLOW_STATE(VIZORA_RESTORE_STATE)
}

const std::u16string kInstructionsText =
    u"Klik op \"Start Proefexamen\" om een examen te starten.\r\n"
    u"Het officiële examen bestaat uit 15 vragen welke opgelost moeten zijn binnen 20 minuten.\r\n"
    u"Er is ook de keuze om alle 150 vragen op te lossen zonder tijdsbestek.\r\n"
    u"Hierna word de score weergegeven. Alvast veel Succes!";

const std::u16string kCaptionStart = u"Start Proefexamen";
const std::u16string kCaptionConfirm = u"Antwoord Bevestigen!";
const std::u16string kNotApplicable = u"N.v.t.";
const std::u16string kTimeIsUp = u"Tijd is om!";
const std::u16string kSelectFirst = u"Gelieve eerst een antwoord te selecteren";
const std::u16string kRightAnswer = u"Dat was een correct Antwoord!!!";
const std::u16string kTitleRight = u"Goed Antwoord:";
const std::u16string kTitleWrong = u"Fout Antwoord:";
const std::u16string kTitleReport = u"ExamenUitslag:";
const std::u16string kTitleTimeOut = u"Uitslag van het Examen:";

namespace {

// Listed in letter order, A to C, matching the index that ChooseAnswer stores as the letter minus
// 'A'.
constexpr int kAnswerRadios[] = {IDC_RADIO_A, IDC_RADIO_B, IDC_RADIO_C};
constexpr int kOptionChecks[] = {IDC_CHECK_RANDOM15, IDC_CHECK_ALL_QUESTIONS, IDC_CHECK_RIGHT_WRONG,
                                 IDC_CHECK_SHOW_SOLUTION};

void ShowRadios(ExamWindow& wnd, bool show)
{
    for (int id : kAnswerRadios) wnd.ShowWindow(id, show);
}

void EnableOptions(ExamWindow& wnd, bool enable)
{
    for (int id : kOptionChecks) wnd.EnableWindow(id, enable);
}

void SelectRandom15(ExamWindow& wnd)
{
    wnd.m_bRandom15 = 1;
    wnd.m_bAllQuestions = 0;
    g_nExamLength = kRandomExamLength;
}

// Sets each flag together with its checkbox, so the box shown and the flag tested agree: the
// right/wrong box off and the solution on.
void SetDefaultOptions(ExamWindow& wnd)
{
    g_bRightWrongMessage = 0;
    wnd.CheckDlgButton(IDC_CHECK_RIGHT_WRONG, false);
    g_bShowSolution = 1;
    wnd.CheckDlgButton(IDC_CHECK_SHOW_SOLUTION, true);
}

void ClearExam()
{
    g_chCorrect = 0;
    g_nRight = 0;
    g_nAnswered = 0;
    g_bWaitingForStart = 1;
    g_chChosen = 0;
    for (auto& element : g_askedList) element = 0;
}

// Shows the idle screen: the texts of waiting and the controls as they stand before a start.
void ShowIdle(ExamWindow& wnd)
{
    wnd.m_strQuestion = kInstructionsText;
    wnd.m_strAnswerA.clear();
    wnd.m_strAnswerB.clear();
    wnd.m_strAnswerC.clear();
    // The value 3 is one past C's index 2, so no radio is ticked.
    wnd.m_nAnswerChoice = kNoAnswerChoice;
    wnd.m_strScore = ScoreText();
    ShowRadios(wnd, false);
    wnd.SetDlgItemText(IDOK, kCaptionStart);
    EnableOptions(wnd, true);
    wnd.EnableWindow(IDOK, true);
    wnd.UpdateData(false);
}

// A box of ConfirmAnswer may stay open across the time-out, which reports and returns to
// waiting on its own; the rest of that confirmation then has no exam to act on.
bool ExamEndedDuringBox()
{
    return g_bWaitingForStart == 1;
}

}  // namespace

// Right answers over answered ones: 7 right of 10 gives "7 / 10".
std::u16string ScoreText()
{
    return NumberToText(g_nRight) + u" / " + NumberToText(g_nAnswered);
}

void InitExamState(ExamWindow& wnd)
{
    wnd.m_bRandom15 = 1;
    wnd.m_bAllQuestions = 0;
    SetDefaultOptions(wnd);
    g_nExamLength = kRandomExamLength;
    wnd.m_nQuestionNumber = 0;
    wnd.m_strTime = NextTimeText();  // from the load values 20 and 1 to 20:00
    wnd.m_strQuestion = kInstructionsText;
    wnd.m_strScore = ScoreText();
    wnd.UpdateData(false);
}

void StartExam(ExamWindow& wnd)
{
    ShowRadios(wnd, true);
    wnd.SetDlgItemText(IDOK, kCaptionConfirm);
    EnableOptions(wnd, false);
    wnd.m_strScore = ScoreText();
    // Set to 20 and 1 and then stepped once, the clock reads 20:00 a second before the first tick;
    // the all-150 mode starts no timer and keeps its time text.
    if (wnd.m_bRandom15 == 1) {
        g_nMinutes = 20;
        g_nSeconds = 1;
        wnd.SetTimer(kExamTimerId, kExamTimerPeriodMs);
        wnd.m_strTime = NextTimeText();
    }
    // AdvanceQuestion loads the first question; AwaitAnswer then clears the choice, marks the exam
    // running and disables control 1 until a radio is chosen.
    AdvanceQuestion(wnd);
    AwaitAnswer(wnd);
}

void AdvanceQuestion(ExamWindow& wnd)
{
    // The mode flags decide how m_nQuestionNumber moves before LoadQuestion reads it.
    if (wnd.m_bRandom15 == 1) DrawQuestionNumber(wnd);
    if (wnd.m_bAllQuestions == 1) StepQuestionNumber(wnd);
    LoadQuestion(wnd, wnd.m_nQuestionNumber);
}

void AwaitAnswer(ExamWindow& wnd)
{
    g_chChosen = 0;
    wnd.m_nAnswerChoice = kNoAnswerChoice;
    g_bWaitingForStart = 0;
    wnd.EnableWindow(IDOK, false);
    wnd.UpdateData(false);
}

void ChooseAnswer(ExamWindow& wnd, char16_t letter)
{
    g_chChosen = static_cast<std::uint8_t>(letter);
    // The letter 'B' gives g_chChosen 66 and choice index 1.
    wnd.m_nAnswerChoice = static_cast<std::int32_t>(letter - u'A');
    wnd.EnableWindow(IDOK, true);
}

void ConfirmAnswer(ExamWindow& wnd)
{
    // Without a letter nothing is counted, and the same question stays on screen.
    if (g_chChosen == 0) {
        wnd.MessageBox(kSelectFirst, nullptr);
        return;
    }
    // Counted before any box, so the score includes this answer; 150 fits in a byte.
    g_nAnswered = static_cast<std::uint8_t>(g_nAnswered + 1);
    if (g_chChosen == g_chCorrect) {
        g_nRight = static_cast<std::uint8_t>(g_nRight + 1);
        if (g_bRightWrongMessage == 1) wnd.MessageBox(kRightAnswer, &kTitleRight);
    } else {
        const std::u16string text = WrongAnswerText(wnd);
        if (g_bRightWrongMessage == 1 || g_bShowSolution == 1) wnd.MessageBox(text, &kTitleWrong);
    }
    // If a tick found 0:00 while a box was open, ExpireExam has already reported and returned to
    // idle, so this stops before acting on a cleared exam.
    if (ExamEndedDuringBox()) return;
    wnd.m_strScore = ScoreText();
    // In the 15-question mode, the 15th confirmation makes g_nAnswered 15, which is not below 15,
    // so the exam ends.
    if (g_nAnswered < g_nExamLength) {
        AdvanceQuestion(wnd);
        AwaitAnswer(wnd);
    } else {
        // The question just answered stays on screen, with no radio ticked.
        AwaitAnswer(wnd);
        FinishExam(wnd);
    }
}

std::u16string WrongAnswerText(const ExamWindow& wnd)
{
    const std::u16string* answers[] = {&wnd.m_strAnswerA, &wnd.m_strAnswerB, &wnd.m_strAnswerC};
    const bool letter = g_chCorrect >= 'A' && g_chCorrect <= 'C';
    // A g_chCorrect of 'B' picks m_strAnswerB; any other byte gives an empty answer, which the
    // other overload leaves out anyway.
    return WrongAnswerText(g_chCorrect, letter ? *answers[g_chCorrect - 'A'] : std::u16string());
}

std::u16string WrongAnswerText(std::uint8_t correct, const std::u16string& answer)
{
    std::u16string text = u"Aiaiai!!! Da's helaas fout! Het juiste antwoord was ";
    if (correct >= 'A' && correct <= 'C')
        text += static_cast<char16_t>(correct) + (u":\r\n\r\n" + answer);
    return text;
}

void FinishExam(ExamWindow& wnd)
{
    // The timer is stopped first, so no tick steps the clock or finds 0:00 while the report reads
    // the time left.
    wnd.KillTimer(kExamTimerId);
    wnd.MessageBox(ExamReportText(wnd), &kTitleReport);
    ReturnToIdle(wnd);
}

namespace {

std::u16string AnsweredAndRight(std::uint8_t answered, std::uint8_t right)
{
    return u"Het ProefExamen zit erop!\r\nU hebt " + NumberToText(answered) +
           u" vragen beantwoord, waarvan U er\r\n" + NumberToText(right) +
           u" juist van hebt beantwoord.\r\n";
}

}  // namespace

std::u16string ExamReportText(const ExamWindow& wnd)
{
    return ExamReportText(g_nExamLength, g_nRight, wnd.m_bRandom15 == 1, g_nMinutes, g_nSeconds);
}

std::u16string ExamReportText(std::uint8_t examLength, std::uint8_t right, bool withTimeLeft,
                              std::uint8_t minutes, std::uint8_t seconds)
{
    // A normal end means every question was answered, so examLength serves as the answered count.
    std::u16string text = AnsweredAndRight(examLength, right);
    if (withTimeLeft) {
        text += u"Er zijn nog " + NumberToText(minutes) + u" minuten en " + NumberToText(seconds) +
                u" seconden\r\nresterende tijd over.\r\n";
    }
    // Widened: 100 times the right answers does not fit a byte.
    const std::int32_t percent =
        static_cast<std::int32_t>(right) * 100 / static_cast<std::int32_t>(examLength);
    // Integer division truncates: 9 right of 15 gives 900/15 = 60 and passes, 8 gives 53 and
    // fails, and in the all-150 mode 89 right gives 59 and fails.
    text += percent < kPassPercent ? u"Helaas, U bent niet geslaagd voor het proefexamen."
                                   : u"Proficiat! U bent Geslaagd!";
    return text;
}

std::u16string TimeOutReportText()
{
    return TimeOutReportText(g_nAnswered, g_nRight);
}

std::u16string TimeOutReportText(std::uint8_t answered, std::uint8_t right)
{
    std::u16string text = AnsweredAndRight(answered, right);
    // Only right answers count at a time-out: 9 right passes however many questions were answered,
    // and 8 fails.
    text += right < kTimeOutPassRight
                ? u"Helaas, U bent niet geslaagd\r\nomdat U niet voldoende juiste antwoorden\r\n"
                  u"gegeven hebt voordat de tijd verstreek."
                : u"Omdat de tijd vertreken is maar\r\nU toch voldoende correcte antwoorden\r\n"
                  u"gaf, bent U geslaagd!!! Proficiat!";
    return text;
}

void ExpireExam(ExamWindow& wnd)
{
    // Stopped before the box, because a later tick would find the clock still at 0:00 and call
    // ExpireExam again.
    wnd.KillTimer(kExamTimerId);
    // Pushed before the box, so the time field shows this while the report is open.
    wnd.m_strTime = kTimeIsUp;
    wnd.UpdateData(false);
    wnd.MessageBox(TimeOutReportText(), &kTitleTimeOut);
    ReturnToIdle(wnd);
}

void ReturnToIdle(ExamWindow& wnd)
{
    // Whatever mode ran, the idle screen returns in the 15-question mode with the clock at 20:00;
    // ClearExam sets g_bWaitingForStart, which ConfirmAnswer checks after its boxes.
    SelectRandom15(wnd);
    wnd.m_nQuestionNumber = 0;
    ResetClock(wnd);
    ClearExam();
    ShowIdle(wnd);
}

void ResetProgram(ExamWindow& wnd)
{
    // Of the two modes, only the 15-question mode starts the timer in StartExam.
    if (wnd.m_bRandom15 == 1) wnd.KillTimer(kExamTimerId);
    ClearExam();
    // Unlike ReturnToIdle, this also puts the feedback options back to their defaults.
    SetDefaultOptions(wnd);
    SelectRandom15(wnd);
    wnd.m_nQuestionNumber = 0;
    ResetClock(wnd);
    ShowIdle(wnd);
}

void SelectRandom15Mode(ExamWindow& wnd)
{
    SelectRandom15(wnd);
    // Replaces the other mode's "N.v.t." with 20:00.
    ResetClock(wnd);
    wnd.UpdateData(false);
}

void SelectAllQuestionsMode(ExamWindow& wnd)
{
    wnd.m_bRandom15 = 0;
    wnd.m_bAllQuestions = 1;
    // The clock globals are left as they stand; StartExam resets them only in the 15-question
    // mode.
    wnd.m_strTime = kNotApplicable;
    g_nExamLength = kAllQuestionsExamLength;
    wnd.UpdateData(false);
}

namespace {

// A click on one of the two feedback options: the other goes off, this one flips.
void ToggleOption(ExamWindow& wnd, std::uint8_t& option, int optionId, std::uint8_t& other,
                  int otherId)
{
    // The two options exclude each other. From the defaults (message 0, solution 1), one click on
    // the message gives 1 and 0, and a second click gives 0 and 0. Both may be off, but a click
    // never leaves both on.
    other = 0;
    wnd.CheckDlgButton(otherId, false);
    option = option == 1 ? 0 : 1;
    wnd.CheckDlgButton(optionId, option == 1);
    wnd.UpdateData(false);
}

}  // namespace

void ToggleRightWrongMessage(ExamWindow& wnd)
{
    ToggleOption(wnd, g_bRightWrongMessage, IDC_CHECK_RIGHT_WRONG, g_bShowSolution,
                 IDC_CHECK_SHOW_SOLUTION);
}

void ToggleShowSolution(ExamWindow& wnd)
{
    ToggleOption(wnd, g_bShowSolution, IDC_CHECK_SHOW_SOLUTION, g_bRightWrongMessage,
                 IDC_CHECK_RIGHT_WRONG);
}

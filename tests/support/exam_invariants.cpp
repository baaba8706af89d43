// What holds between any two events, whatever came before.
#include <algorithm>

#include "control_ids.h"
#include "exam_clock.h"
#include "exam_driver.h"
#include "exam_flow.h"
#include "exam_model.h"
#include "program_state.h"
#include "question_bank.h"
#include "texts.h"

// Runs after every event and every tick: checks the engine's globals and the window against each
// other whatever came before, first the shared rules, then those of waiting or of an exam under
// way.
void ExamDriver::CheckState()
{
    const auto& c = wnd_.controls;
    const auto& s = wnd_.screen;
    // An empty misuse text means the window saw no misuse; otherwise that text becomes the
    // failure.
    Require(wnd_.misuse.empty(), wnd_.misuse.c_str());
    Require(wnd_.openBoxes == 0, "no box is left open");

    // Only the two combinations 1/0 and 0/1 of the mode flags count as a mode; any other fails the
    // check below.
    const bool random15 = wnd_.m_bRandom15 == 1 && wnd_.m_bAllQuestions == 0;
    const bool allQuestions = wnd_.m_bRandom15 == 0 && wnd_.m_bAllQuestions == 1;
    Require(random15 || allQuestions, "exactly one mode flag is set");
    Require(g_nExamLength == (random15 ? 15 : 150), "the exam length matches the mode");
    Require(s.random15 == random15 && s.allQuestions == allQuestions,
            "the mode checkboxes show the mode");
    Require(g_bRightWrongMessage <= 1 && g_bShowSolution <= 1 &&
                !(g_bRightWrongMessage == 1 && g_bShowSolution == 1),
            "at most one feedback option is on");
    Require(s.rightWrong == (g_bRightWrongMessage == 1) && s.showSolution == (g_bShowSolution == 1),
            "the option checkboxes show the options");
    // Minutes reach 20 only with seconds at 0, so 20:00 is the highest clock.
    Require(g_nMinutes <= 20 && g_nSeconds <= 59 && (g_nMinutes < 20 || g_nSeconds == 0),
            "the clock stands within 0:00 to 20:00");
    Require(g_nAnswered <= g_nExamLength && g_nRight <= g_nAnswered,
            "counts stay within the exam length, right answers within the answered ones");

    // Entries 1 to count must be distinct numbers of 1 to 150 and every entry past count zero; the
    // loop stops at the first entry that breaks this.
    const unsigned count = g_askedList[0];
    bool listSound = count <= 15;
    for (unsigned i = 1; i < kAskedListSize && listSound; ++i) {
        const std::uint8_t n = g_askedList[i];
        if (i > count) {
            listSound = n == 0;
        } else {
            listSound = n >= 1 && n <= 150 &&
                        std::find(std::begin(g_askedList) + 1, std::begin(g_askedList) + i, n) ==
                            std::begin(g_askedList) + i;
        }
    }
    Require(listSound, "the drawn numbers lie within 1 to 150, without repeats, and are counted");

    if (g_bWaitingForStart == 1) {
        Require(g_nRight == 0 && g_nAnswered == 0 && g_chChosen == 0 && g_chCorrect == 0 &&
                    count == 0 && wnd_.m_nQuestionNumber == 0,
                "waiting: nothing counted, chosen, loaded or drawn");
        // Before any exam has started the radio index may still be 0; once one has, waiting
        // requires kNoAnswerChoice.
        Require(
            wnd_.m_nAnswerChoice == kNoAnswerChoice || (!examStarted_ && wnd_.m_nAnswerChoice == 0),
            "waiting: no radio index");
        Require(c.confirmCaption == kCaptionStart && c.confirmEnabled,
                "waiting: control 1 reads Start Proefexamen and is enabled");
        Require(!c.radiosShown[0] && !c.radiosShown[1] && !c.radiosShown[2],
                "waiting: the radios are hidden");
        Require(std::all_of(std::begin(c.checkboxesEnabled), std::end(c.checkboxesEnabled),
                            [](bool e) { return e; }),
                "waiting: the checkboxes are enabled");
        Require(Same(s.question, kInstructionsText) && s.answerA.empty() && s.answerB.empty() &&
                    s.answerC.empty() && s.number == 0 && s.score == u"0 / 0",
                "waiting: the instructions, no answers, number 0, score 0 / 0");
        Require(g_nMinutes == 20 && g_nSeconds == 0 && !c.timerRunning,
                "waiting: the clock stands at 20:00 and does not run");
        Require(s.time == (random15 ? u"20:00" : u"N.v.t."),
                "waiting: the time field shows 20:00, or N.v.t. in the all-150 mode");
    } else if (g_bWaitingForStart == 0) {
        const bool ticked = g_chChosen == 'A' || g_chChosen == 'B' || g_chChosen == 'C';
        Require(ticked || g_chChosen == 0, "an exam has a letter ticked or none");
        // The last answer ends the exam and returns to waiting, so under way fewer than the exam
        // length are answered.
        Require(g_nAnswered < g_nExamLength, "an exam under way has questions left");
        // A ticked letter maps to its radio, 'C' to 2; none gives kNoAnswerChoice and radio -1.
        Require(wnd_.m_nAnswerChoice == (ticked ? g_chChosen - 'A' : kNoAnswerChoice) &&
                    s.radio == (ticked ? g_chChosen - 'A' : -1),
                "the radio index and the radios show the ticked letter");
        Require(c.confirmCaption == kCaptionConfirm && c.confirmEnabled == ticked,
                "during an exam control 1 reads Antwoord Bevestigen!, enabled once an answer is "
                "ticked");
        Require(c.radiosShown[0] && c.radiosShown[1] && c.radiosShown[2],
                "during an exam the radios are shown");
        Require(std::none_of(std::begin(c.checkboxesEnabled), std::end(c.checkboxesEnabled),
                             [](bool e) { return e; }),
                "during an exam the checkboxes are disabled");
        const std::uint8_t number = wnd_.m_nQuestionNumber;
        // The range test keeps the bank index number - 1 within the bank before the row is read.
        if (Require(number >= 1 && number <= 150 && s.number == number,
                    "during an exam a question of the bank is on screen")) {
            const QuestionRecord& row = g_questionBank[number - 1];
            Require(Same(s.question, row.szQuestion) && Same(s.answerA, row.szAnswerA) &&
                        Same(s.answerB, row.szAnswerB) && Same(s.answerC, row.szAnswerC) &&
                        g_chCorrect == row.chCorrect,
                    "the screen shows the question of its number, and its correct letter is kept");
        }
        Require(s.score == ScoreOf(g_nRight, g_nAnswered), "the score shows the counts");
        if (random15) {
            Require(c.timerRunning && s.time == ClockText(g_nMinutes, g_nSeconds),
                    "a 15-question exam runs its clock and shows it");
            // For example after 3 answers the count is 4 and entry 4 is the question on screen.
            Require(count == g_nAnswered + 1u && g_askedList[count] == number,
                    "a 15-question exam has drawn one number per question shown, the last on "
                    "screen");
        } else {
            Require(!c.timerRunning && s.time == u"N.v.t." && g_nMinutes == 20 && g_nSeconds == 0,
                    "an all-150 exam has no clock");
            // For example after 3 answers question 4 is on screen.
            Require(count == 0 && number == g_nAnswered + 1u,
                    "an all-150 exam draws nothing and takes the questions in order");
        }
    } else {
        Require(false, "the waiting flag holds 0 or 1");
    }
}

// What each kind of event did: the driver's checks of a tick, a start and a confirmation.
#include <algorithm>

#include "control_ids.h"
#include "exam_clock.h"
#include "exam_driver.h"
#include "exam_flow.h"
#include "exam_model.h"
#include "program_state.h"
#include "question_bank.h"
#include "texts.h"

// Runs one tick of timer 1 and checks it: at 0:00 the tick must be the time-out and raise only its
// report; otherwise it must move the clock one second and change nothing but the clock texts and
// one push.
void ExamDriver::Tick()
{
    ++stats_.events;
    ++stats_.ticks;
    // Flipping current_ turns the snapshot taken after the last operation into Before() and frees
    // the other slot for this tick's Now(); without the flip, Take would overwrite the very state
    // the tick is compared against.
    current_ ^= 1;
    Snapshot& before = Before();
    // The box list and the count of ticks inside boxes are cleared so that the checks below see
    // only what this tick raised.
    wnd_.boxes.clear();
    ticksInBoxesThisEvent_ = 0;
    OnClockTick(wnd_);
    Take(Now());
    if (before.minutes == 0 && before.seconds == 0) {
        ++stats_.timeOuts;
        if (Require(wnd_.boxes.size() == 1, "the time-out raises its report and nothing else")) {
            const auto& box = wnd_.boxes[0];
            CheckTimeOutReport(box, before.answered, before.right);
            // Only the question and the ticked radio are compared, since the time-out itself
            // changes the time text and the controls behind its report.
            Require(box.behind.question == before.screen.question &&
                        box.behind.radio == before.screen.radio,
                    "the time-out report stands over the question and its ticked answer");
        }
    } else {
        Require(wnd_.boxes.empty(), "a tick before 0:00 raises no box");
        // Comparing seconds left, not the fields, lets a minute rollover count as one second: 3:00
        // is 180 and 2:59 is 179.
        Require(
            SecondsLeft(g_nMinutes, g_nSeconds) + 1 == SecondsLeft(before.minutes, before.seconds),
            "a tick moves the clock one second down");
        // Turns Before() into the expected snapshot by applying the only changes a countdown tick
        // may make: the clock, its text both in the bound member and on screen, and one more push.
        before.minutes = g_nMinutes;
        before.seconds = g_nSeconds;
        before.time = before.screen.time = ClockText(g_nMinutes, g_nSeconds);
        ++before.pushes;
        CheckUnchanged(before);
    }
    // modelRandomState_ moves only in ExpectDraw, so any generator step during a tick shows up as
    // a mismatch here.
    Require(g_nRandomState == modelRandomState_, "a tick leaves the generator alone");
    CheckState();
}

// Checks the state a start leaves, against the snapshot of just before it; the mode is read from
// before.random15, which the start must keep.
void ExamDriver::Start(const Snapshot& before)
{
    ++stats_.examsStarted;
    examStarted_ = true;
    if (before.allQuestions == 1) ++stats_.allQuestionExamsStarted;
    Require(wnd_.boxes.empty(), "a start raises no box");
    Require(g_bWaitingForStart == 0 && g_chChosen == 0 && g_nAnswered == 0 && g_nRight == 0,
            "a start awaits the first answer with nothing counted");
    Require(g_bRightWrongMessage == before.rightWrong && g_bShowSolution == before.showSolution &&
                wnd_.m_bRandom15 == before.random15,
            "a start keeps the mode and the options");
    if (before.random15 == 1) {
        Require(wnd_.controls.timerRunning && g_nMinutes == 20 && g_nSeconds == 0,
                "a 15-question exam starts its clock at 20:00");
        // The first question is drawn at the clock the start has just set, so the model draw is
        // fed 20:00 rather than the clock of before.
        ExpectDraw(before, 20, 0);
    } else {
        Require(!wnd_.controls.timerRunning && g_nMinutes == before.minutes &&
                    g_nSeconds == before.seconds,
                "an all-150 exam runs without the clock");
        Require(wnd_.m_nQuestionNumber == 1, "an all-150 exam starts with question 1");
    }
}

// Checks a confirmation; `before` is taken by non-const reference because the no-answer path edits
// it into the expected snapshot for CheckUnchanged.
void ExamDriver::Confirm(Snapshot& before)
{
    const auto& boxes = wnd_.boxes;
    // A time-out only arrives as ticks delivered while a box is open, so its report is looked for
    // by title anywhere in the list, not at a fixed index.
    const auto timeOut = std::find_if(boxes.begin(), boxes.end(), [](const DrivenWindow::Box& b) {
        return b.title == kTitleTimeOut;
    });
    const bool timedOut = timeOut != boxes.end();
    if (timedOut) ++stats_.timeOuts;
    // The ticks delivered inside boxes during this event: the amount the clock may have moved.
    const unsigned clockMoved = ticksInBoxesThisEvent_;

    if (before.chosen == 0) {
        ++stats_.confirmationsWithoutAnswer;
        // The request box has no title of its own and must stand over the screen exactly as it
        // was.
        if (!Require(!boxes.empty() && !boxes[0].hasTitle && boxes[0].text == kSelectFirst &&
                         boxes[0].behind == before.screen,
                     "a confirmation without an answer asks for one, under the application's "
                     "title"))
            return;
        if (timedOut) {
            ++stats_.timeOutsInRequestBox;
            // The report nests in the request box at depth 2, with the counts of before, since no
            // answer was counted.
            if (Require(boxes.size() == 2 && boxes[1].depth == 2,
                        "the time-out reports once, inside the request box"))
                CheckTimeOutReport(boxes[1], before.answered, before.right);
            return;
        }
        Require(boxes.size() == 1, "a confirmation without an answer raises one box only");
        // Nothing changes but a box, and the clock if ticks came while it was open.
        if (clockMoved > 0) {
            // For example two ticks from 5:00 leave 4:58: 298 + 2 equals 300; the expected
            // snapshot then takes the new clock, its texts and one push per tick.
            Require(SecondsLeft(g_nMinutes, g_nSeconds) + clockMoved ==
                        SecondsLeft(before.minutes, before.seconds),
                    "the clock went on by the ticks that came while the box was open");
            before.minutes = g_nMinutes;
            before.seconds = g_nSeconds;
            before.time = before.screen.time = ClockText(g_nMinutes, g_nSeconds);
            before.pushes += static_cast<int>(clockMoved);
        }
        CheckUnchanged(before);
        return;
    }

    const bool right = before.chosen == before.correct;
    // The counts the engine must reach once this answer is counted, used for the report texts and
    // the counters.
    const auto answered = static_cast<std::uint8_t>(before.answered + 1);
    const auto rightCount = static_cast<std::uint8_t>(before.right + (right ? 1 : 0));
    const std::u16string* feedback = nullptr;
    // A right answer gets a box only with the right/wrong option; a wrong one gets a box with
    // either option; with both off no feedback box is expected and next stays 0.
    if (right && before.rightWrong == 1) feedback = &kTitleRight;
    if (!right && (before.rightWrong == 1 || before.showSolution == 1)) feedback = &kTitleWrong;

    std::size_t next = 0;
    if (feedback) {
        if (!Require(!boxes.empty() && boxes[0].hasTitle && boxes[0].title == *feedback &&
                         boxes[0].depth == 1,
                     "the options ask for this feedback box"))
            return;
        Require(boxes[0].behind == before.screen,
                "a feedback box stands over the window as it was before the confirmation");
        if (right) {
            Require(boxes[0].text == kRightAnswer, "the right-answer box says so");
        } else {
            // Letter to index: 'B' gives 1, so the wrong-answer text names answerB; the range test
            // keeps the index inside the three answers.
            const int c = before.correct - 'A';
            const std::u16string* answers[] = {&before.answerA, &before.answerB, &before.answerC};
            Require(
                c >= 0 && c <= 2 && boxes[0].text == WrongAnswerText(before.correct, *answers[c]),
                "the wrong-answer box names the right answer");
        }
        // next is where a box after the feedback, the report, must stand.
        next = 1;
    }
    if (timedOut) {
        ++stats_.timeOutsInFeedbackBox;
        // This path requires a feedback box to have been open to hold the time-out report, which
        // then counts the confirmed answer.
        if (Require(feedback && boxes.size() == 2 && boxes[1].depth == 2,
                    "a time-out during a confirmation reports inside its feedback box"))
            CheckTimeOutReport(boxes[1], answered, rightCount);
        // The time-out sends the engine back to waiting with no draw, so the generator must still
        // stand where the model left it.
        Require(g_bWaitingForStart == 1 && g_askedList[0] == 0 && wnd_.m_nQuestionNumber == 0 &&
                    g_nRandomState == modelRandomState_,
                "after the time-out the confirmation goes no further: no draw, no question");
        return;
    }
    // The clock when the last box closed; for example 10:00 with three ticks inside boxes gives
    // 597.
    const unsigned leftAtBoxClose = SecondsLeft(before.minutes, before.seconds) - clockMoved;

    // The last answer of the exam, e.g. the 15th in the 15-question mode, ends it with the report
    // instead of a next question.
    if (answered == before.length) {
        ++stats_.normalEnds;
        if (before.allQuestions == 1) ++stats_.allQuestionNormalEnds;
        if (!Require(boxes.size() == next + 1 && boxes[next].title == kTitleReport &&
                         boxes[next].depth == 1,
                     "the last answer raises the report"))
            return;
        const auto& box = boxes[next];
        Require(!box.controls.timerRunning, "the clock stops before the report opens");
        // The report's backdrop is the window when it opened: the score already counts the final
        // answer, the radio is cleared, the last question remains and control 1 is disabled.
        Require(box.behind.score == ScoreOf(rightCount, answered) && box.behind.radio == -1 &&
                    box.behind.question == before.screen.question &&
                    box.behind.number == before.number && !box.controls.confirmEnabled,
                "the report stands over the final score and the last question, nothing ticked");
        // The time left as the last tick left it, in the 15-question mode only.
        const bool withTime = before.random15 == 1;
        // The all-150 mode runs no clock, so the time the report holds is only checked in the
        // 15-question mode.
        if (withTime)
            Require(SecondsLeft(box.minutes, box.seconds) == leftAtBoxClose,
                    "the report opens at the time that the last tick left");
        Require(box.text ==
                    ExamReportText(before.length, rightCount, withTime, box.minutes, box.seconds),
                "the report names the exam's length, the right answers, the time left in the "
                "15-question mode, and the verdict");
        return;
    }

    Require(boxes.size() == next, "an answer raises no box but its feedback");
    Require(g_nAnswered == answered && g_nRight == rightCount,
            "a confirmation counts the answer, and a right one as right");
    // Equal seconds left means no tick ran outside the boxes.
    Require(SecondsLeft(g_nMinutes, g_nSeconds) == leftAtBoxClose,
            "the clock moved only by the ticks that came while the box was open");
    if (before.random15 == 1) {
        ExpectDraw(before, g_nMinutes, g_nSeconds);
    } else {
        Require(wnd_.m_nQuestionNumber == before.number + 1,
                "the all-150 mode takes the questions in order");
    }
}

// Runs the model draw from the asked list, the clock and modelRandomState_, and advances
// modelRandomState_ so later events are compared against the generator's new position.
void ExamDriver::ExpectDraw(const Snapshot& before, std::uint8_t minutes, std::uint8_t seconds)
{
    const ModelledDraw draw = ModelDraw(before.asked, minutes, seconds, modelRandomState_);
    modelRandomState_ = draw.randomState;
    ++stats_.draws;
    stats_.drawAttempts += draw.attempts;
    if (draw.withoutCandidate) ++stats_.drawsWithoutCandidate;
    auto asked = before.asked;
    // Entry 0 holds the count and the numbers follow from entry 1: with a count of 2 the drawn
    // number goes to entry 3 and the count becomes 3.
    asked[static_cast<std::size_t>(asked[0]) + 1] = draw.number;
    ++asked[0];
    // The whole list is compared, so the zeros beyond the count must stay zero.
    Require(wnd_.m_nQuestionNumber == draw.number &&
                std::equal(asked.begin(), asked.end(), std::begin(g_askedList)),
            "the draw takes the number that its attempts give and records it");
}

// The caller passes the counts, since they differ: those of before for a tick or a request box,
// those including the confirmed answer inside a feedback box.
void ExamDriver::CheckTimeOutReport(const DrivenWindow::Box& box, std::uint8_t answered,
                                    std::uint8_t right)
{
    Require(box.hasTitle && box.title == kTitleTimeOut, "the time-out raises its report");
    Require(!box.controls.timerRunning && box.behind.time == u"Tijd is om!",
            "the time-out stops the clock and says so before its report");
    Require(box.text == TimeOutReportText(answered, right),
            "the time-out report names what was answered and right, and its verdict");
}

void ExamDriver::CheckUnchanged(const Snapshot& expected)
{
    const Snapshot& now = Now();
    // Whole-snapshot equality is the quick path; only on a difference are the fields grouped so
    // that one failure names every group that moved.
    if (now == expected) return;
    std::string fields;
    const auto differs = [&](bool same, const char* name) {
        if (!same) fields += std::string(" ") + name;
    };
    const Snapshot& e = expected;
    differs(now.waiting == e.waiting && now.chosen == e.chosen && now.choice == e.choice, "state");
    differs(now.right == e.right && now.answered == e.answered, "counts");
    differs(now.minutes == e.minutes && now.seconds == e.seconds, "clock");
    differs(now.asked == e.asked && now.randomState == e.randomState, "draw");
    differs(now.showSolution == e.showSolution && now.rightWrong == e.rightWrong, "options");
    differs(
        now.length == e.length && now.random15 == e.random15 && now.allQuestions == e.allQuestions,
        "mode");
    differs(now.question == e.question && now.answerA == e.answerA && now.answerB == e.answerB &&
                now.answerC == e.answerC && now.correct == e.correct && now.number == e.number,
            "question");
    differs(now.time == e.time && now.score == e.score, "texts");
    differs(now.screen == e.screen, "screen");
    differs(now.controls == e.controls, "controls");
    differs(now.pushes == e.pushes, "pushes");
    Require(false, ("nothing else changes; changed:" + fields).c_str());
}

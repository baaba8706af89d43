/*
 * Runs the exam engine, which keeps its state in globals and draws through a DrivenWindow, one
 * window event at a time, and checks what each event leaves behind. The constructor restores the
 * program, seeds both the engine's generator and a model of it, opens the window and takes a first
 * snapshot. Deliver fails on any event the controls would not accept, runs ticks one by one, and
 * hands other events to DeliverOne. DeliverOne compares the state after the handler with the state
 * the previous event left. The first failed check is kept together with a state dump and the
 * recent events, and after that every Deliver does nothing.
 */
#include "exam_driver.h"

#include <algorithm>

#include "control_ids.h"
#include "exam_clock.h"
#include "exam_flow.h"
#include "exam_model.h"
#include "program_state.h"
#include "question_bank.h"
#include "texts.h"

namespace {

// Offset from ClickRadioA, so A, B and C give 0, 1 and 2; this relies on the three radio events
// being consecutive in ExamEvent.
int RadioIndex(ExamEvent event)
{
    return static_cast<int>(event) - static_cast<int>(ExamEvent::ClickRadioA);
}

}  // namespace

// Names each event by the control it hits, for the event trail in failure reports; the "?" after
// the switch covers an int cast to ExamEvent that names no enumerator.
const char* EventName(ExamEvent event)
{
    switch (event) {
        case ExamEvent::ClickConfirm:
            return "click 1";
        case ExamEvent::PressEnter:
            return "Enter";
        case ExamEvent::ClickRadioA:
            return "click A";
        case ExamEvent::ClickRadioB:
            return "click B";
        case ExamEvent::ClickRadioC:
            return "click C";
        case ExamEvent::ClickRandom15:
            return "click 1012";
        case ExamEvent::ClickAllQuestions:
            return "click 1013";
        case ExamEvent::ClickRightWrong:
            return "click 1014";
        case ExamEvent::ClickShowSolution:
            return "click 1017";
        case ExamEvent::ClickReset:
            return "click 1015";
        case ExamEvent::Ticks:
            return "ticks";
    }
    return "?";
}

ExamDriverStats& ExamDriverStats::operator+=(const ExamDriverStats& o)
{
    events += o.events;
    ticks += o.ticks;
    ticksInBoxes += o.ticksInBoxes;
    examsStarted += o.examsStarted;
    allQuestionExamsStarted += o.allQuestionExamsStarted;
    normalEnds += o.normalEnds;
    allQuestionNormalEnds += o.allQuestionNormalEnds;
    timeOuts += o.timeOuts;
    timeOutsInFeedbackBox += o.timeOutsInFeedbackBox;
    timeOutsInRequestBox += o.timeOutsInRequestBox;
    resetsDuringExam += o.resetsDuringExam;
    confirmationsWithoutAnswer += o.confirmationsWithoutAnswer;
    draws += o.draws;
    drawAttempts += o.drawAttempts;
    drawsWithoutCandidate += o.drawsWithoutCandidate;
    return *this;
}

std::string ExamDriverStats::Summary() const
{
    const auto n = [](std::uint64_t v) { return std::to_string(v); };
    return n(events) + " events (" + n(ticks) + " ticks, " + n(ticksInBoxes) +
           " of them in boxes); " + n(examsStarted) + " exams (" + n(allQuestionExamsStarted) +
           " of all 150): " + n(normalEnds) + " ended normally (" + n(allQuestionNormalEnds) +
           " of all 150), " + n(timeOuts) + " timed out (" + n(timeOutsInFeedbackBox) +
           " in a feedback box, " + n(timeOutsInRequestBox) + " in the request box), " +
           n(resetsDuringExam) + " reset; " + n(confirmationsWithoutAnswer) +
           " confirmations without an answer; " + n(draws) + " draws, " + n(drawAttempts) +
           " attempts, " + n(drawsWithoutCandidate) + " without a possible candidate";
}

bool ExamDriver::Snapshot::operator==(const Snapshot& o) const
{
    // Strings are compared through Same; every other field, including the generator state, the
    // screen record, the controls and the push count, must match exactly.
    return waiting == o.waiting && showSolution == o.showSolution && minutes == o.minutes &&
           seconds == o.seconds && correct == o.correct && right == o.right &&
           answered == o.answered && length == o.length && rightWrong == o.rightWrong &&
           chosen == o.chosen && asked == o.asked && randomState == o.randomState &&
           Same(question, o.question) && Same(answerA, o.answerA) && Same(answerB, o.answerB) &&
           Same(answerC, o.answerC) && Same(time, o.time) && Same(score, o.score) &&
           number == o.number && choice == o.choice && random15 == o.random15 &&
           allQuestions == o.allQuestions && screen == o.screen && controls == o.controls &&
           pushes == o.pushes;
}

void ExamDriver::Take(Snapshot& s) const
{
    s.waiting = g_bWaitingForStart;
    s.showSolution = g_bShowSolution;
    s.minutes = g_nMinutes;
    s.seconds = g_nSeconds;
    s.correct = g_chCorrect;
    s.right = g_nRight;
    s.answered = g_nAnswered;
    s.length = g_nExamLength;
    s.rightWrong = g_bRightWrongMessage;
    s.chosen = g_chChosen;
    // The whole asked list is copied, count slot included, so any change to the drawn questions
    // shows in a comparison.
    std::copy(std::begin(g_askedList), std::end(g_askedList), s.asked.begin());
    s.randomState = g_nRandomState;
    s.question = wnd_.m_strQuestion;
    s.answerA = wnd_.m_strAnswerA;
    s.answerB = wnd_.m_strAnswerB;
    s.answerC = wnd_.m_strAnswerC;
    s.time = wnd_.m_strTime;
    s.score = wnd_.m_strScore;
    s.number = wnd_.m_nQuestionNumber;
    s.choice = wnd_.m_nAnswerChoice;
    s.random15 = wnd_.m_bRandom15;
    s.allQuestions = wnd_.m_bAllQuestions;
    s.screen = wnd_.screen;
    s.controls = wnd_.controls;
    s.pushes = wnd_.pushes;
}

ExamDriver::ExamDriver(ExamChoices& choices, std::uint32_t randomState) : choices_(choices)
{
    // The program is restored before seeding, so the seed below is where both the engine's
    // generator and the model start.
    RestoreLoadedProgram();
    g_nRandomState = randomState;
    // modelRandomState_ tracks the generator apart from the engine, and DeliverOne requires the
    // two to agree after every event.
    modelRandomState_ = randomState;
    // MessageBox calls BoxOpen through this hook, with the driver as context, so ticks can arrive
    // while a box is open.
    wnd_.whileBoxOpen = &ExamDriver::BoxOpen;
    wnd_.boxContext = this;
    recent_.push_back("window opens");
    InitExamState(wnd_);
    // This first snapshot gives the first event a state to compare with.
    Take(Now());
    Require(wnd_.boxes.empty(), "the window opens without a box");
    CheckState();
}

ExamDriver::~ExamDriver() = default;

// Lets through only what a user could do: control 1 while it is enabled, radios while shown,
// checkboxes while enabled (in the window's slot order 1012, 1013, 1014, 1017), and ticks while
// the timer runs; Enter and reset are always possible.
bool ExamDriver::Deliverable(ExamEvent event) const
{
    const auto& c = wnd_.controls;
    switch (event) {
        case ExamEvent::ClickConfirm:
            return c.confirmEnabled;
        case ExamEvent::PressEnter:
        case ExamEvent::ClickReset:
            return true;
        case ExamEvent::ClickRadioA:
        case ExamEvent::ClickRadioB:
        case ExamEvent::ClickRadioC:
            return c.radiosShown[RadioIndex(event)];
        case ExamEvent::ClickRandom15:
        case ExamEvent::ClickAllQuestions:
        case ExamEvent::ClickRightWrong:
        case ExamEvent::ClickShowSolution:
            return c.checkboxesEnabled[static_cast<int>(event) -
                                       static_cast<int>(ExamEvent::ClickRandom15)];
        case ExamEvent::Ticks:
            return c.timerRunning;
    }
    return false;
}

void ExamDriver::Deliver(ExamEvent event, unsigned ticks)
{
    if (!failure_.empty()) return;
    // The trail keeps at most the last 12 events, with the newest at the back, for Describe.
    if (recent_.size() >= 12) recent_.erase(recent_.begin());
    recent_.push_back(std::string(EventName(event)) +
                      (event == ExamEvent::Ticks ? " x" + std::to_string(ticks) : ""));
    // An event the window would not accept is itself a failure, so callers filter with Deliverable
    // first.
    if (!Require(Deliverable(event), "the window cannot deliver this event now")) return;
    if (event != ExamEvent::Ticks) {
        DeliverOne(event);
        return;
    }
    // A run stops early when the timer stops or a check fails; for example, if a tick ends the
    // exam and kills the timer, the ticks left in the run are dropped.
    for (tickInRun_ = 1; tickInRun_ <= ticks && wnd_.controls.timerRunning && failure_.empty();
         ++tickInRun_)
        Tick();
    if (!failure_.empty()) recent_.back() += ", failing at tick " + std::to_string(tickInRun_);
}

// Trampoline for the window's plain function pointer; the context is the driver that the
// constructor set.
void ExamDriver::BoxOpen(void* context)
{
    static_cast<ExamDriver*>(context)->OnBoxOpen();
}

// A box runs its own message loop: the main window takes no clicks, but the timer's ticks
// still reach it.
void ExamDriver::OnBoxOpen()
{
    // Ticks reach the engine only while the timer runs, and the choices object decides how many
    // arrive while this box is open.
    if (!wnd_.controls.timerRunning || !failure_.empty()) return;
    const unsigned ticks = choices_.TicksWhileBoxOpen();
    for (unsigned i = 0; i < ticks && wnd_.controls.timerRunning && failure_.empty(); ++i) {
        const unsigned left = SecondsLeft(g_nMinutes, g_nSeconds);
        ++stats_.ticks;
        ++stats_.ticksInBoxes;
        ++ticksInBoxesThisEvent_;
        OnClockTick(wnd_);
        // When no seconds are left, a tick need not move the clock, so the step is checked only
        // above zero; for example, with left at 60 the tick must bring SecondsLeft to 59.
        if (left != 0)
            Require(SecondsLeft(g_nMinutes, g_nSeconds) + 1 == left,
                    "a tick while a box is open moves the clock one second down");
    }
}

void ExamDriver::DeliverOne(ExamEvent event)
{
    ++stats_.events;
    // current_ alternates between the two snapshot slots, so the state the previous event's
    // Take(Now()) stored becomes this event's before.
    current_ ^= 1;
    Snapshot& before = Before();
    // The boxes and the count of ticks in boxes cover one event only, so both are cleared before
    // the handler runs.
    wnd_.boxes.clear();
    ticksInBoxesThisEvent_ = 0;
    switch (event) {
        case ExamEvent::ClickConfirm:
        case ExamEvent::PressEnter:
            // The window routes control 1 by this flag.
            if (g_bWaitingForStart == 1) {
                StartExam(wnd_);
                Take(Now());
                Start(before);
            } else {
                ConfirmAnswer(wnd_);
                Take(Now());
                Confirm(before);
            }
            break;
        case ExamEvent::ClickRadioA:
        case ExamEvent::ClickRadioB:
        case ExamEvent::ClickRadioC: {
            const int index = RadioIndex(event);
            wnd_.screen.radio = index;  // a radio ticks itself before its handler runs
            ChooseAnswer(wnd_, static_cast<char16_t>(u'A' + index));
            Take(Now());
            // A radio click may change only these fields: the chosen letter, the answer index, the
            // ticked radio and the enabling of control 1. For example, clicking B gives chosen 'B'
            // and choice 1; before is edited to that expectation and compared with the current
            // state.
            before.chosen = static_cast<std::uint8_t>('A' + index);
            before.choice = index;
            before.screen.radio = index;
            before.controls.confirmEnabled = true;
            CheckUnchanged(before);
            break;
        }
        case ExamEvent::ClickRandom15:
            wnd_.screen.random15 = !wnd_.screen.random15;  // the click flips the mark
            SelectRandom15Mode(wnd_);
            Take(Now());
            // The mode ends up selected whichever way the mark was, so a second click on 1012
            // still leaves the 15-question mode on and the clock at 20:00.
            Require(wnd_.m_bRandom15 == 1 && g_nMinutes == 20 && g_nSeconds == 0 &&
                        wnd_.screen.time == u"20:00",
                    "1012 selects the 15-question mode with the clock at 20:00");
            break;
        case ExamEvent::ClickAllQuestions:
            wnd_.screen.allQuestions = !wnd_.screen.allQuestions;
            SelectAllQuestionsMode(wnd_);
            Take(Now());
            // Unlike 1012, this mode leaves the clock untouched, and the time field shows "N.v.t."
            // instead of a time.
            Require(wnd_.m_bAllQuestions == 1 && g_nMinutes == before.minutes &&
                        g_nSeconds == before.seconds && wnd_.screen.time == u"N.v.t.",
                    "1013 selects the all-150 mode and leaves the clock alone");
            break;
        case ExamEvent::ClickRightWrong:
        case ExamEvent::ClickShowSolution: {
            // The click flips its own mark; the engine turns the other option off and flips
            // this one.
            const bool rightWrong = event == ExamEvent::ClickRightWrong;
            bool& mark = rightWrong ? wnd_.screen.rightWrong : wnd_.screen.showSolution;
            mark = !mark;
            (rightWrong ? ToggleRightWrongMessage : ToggleShowSolution)(wnd_);
            Take(Now());
            const std::uint8_t option = rightWrong ? g_bRightWrongMessage : g_bShowSolution;
            const std::uint8_t other = rightWrong ? g_bShowSolution : g_bRightWrongMessage;
            const std::uint8_t was = rightWrong ? before.rightWrong : before.showSolution;
            // The two options exclude each other: with right/wrong 0 and solution 1, a click on
            // 1014 must give right/wrong 1 and solution 0, and a second click gives 0 and 0.
            Require(other == 0 && option == (was == 1 ? 0 : 1),
                    rightWrong ? "1014 turns the solution off and flips the right/wrong message"
                               : "1017 turns the right/wrong message off and flips the solution");
            break;
        }
        case ExamEvent::ClickReset:
            // Counted from before, because the reset itself returns to waiting.
            if (before.waiting != 1) ++stats_.resetsDuringExam;
            ResetProgram(wnd_);
            Take(Now());
            // Whatever state the reset starts from, it must end waiting for a start, with the
            // timer stopped, the 15-question mode on, the solution option on and the right/wrong
            // message off.
            Require(g_bWaitingForStart == 1 && g_bRightWrongMessage == 0 && g_bShowSolution == 1 &&
                        wnd_.m_bRandom15 == 1 && !wnd_.controls.timerRunning,
                    "a reset returns to waiting with the default mode and options");
            break;
        case ExamEvent::Ticks:  // delivered one by one through Tick
            Take(Now());
            break;
    }
    // Boxes were cleared at the start of this event, so any box here comes from this event's
    // handler.
    if (event != ExamEvent::ClickConfirm && event != ExamEvent::PressEnter)
        Require(wnd_.boxes.empty(), "only control 1 and the timer raise boxes");
    // Nothing in this function advances modelRandomState_, so a radio, checkbox or reset event
    // must leave the generator exactly where it was.
    Require(g_nRandomState == modelRandomState_,
            "the generator advances once per draw attempt and at no other time");
    CheckState();
}

bool ExamDriver::Require(bool ok, const char* what)
{
    // Only the first failure is kept, with the state dump taken at that moment, so the report
    // shows the earliest broken rule; returning ok lets a caller stop after a failed check.
    if (!ok && failure_.empty()) failure_ = std::string(what) + "\n" + Describe();
    return ok;
}

std::string ExamDriver::Describe() const
{
    // A letter that is 0 prints as "-".
    std::string text =
        "  state: waiting " + std::to_string(g_bWaitingForStart) + ", chosen " +
        (g_chChosen ? std::string(1, static_cast<char>(g_chChosen)) : "-") + ", correct " +
        (g_chCorrect ? std::string(1, static_cast<char>(g_chCorrect)) : "-") + ", " +
        std::to_string(g_nRight) + " right of " + std::to_string(g_nAnswered) + " answered of " +
        std::to_string(g_nExamLength) + ", clock " + Narrow(ClockText(g_nMinutes, g_nSeconds)) +
        ", question " + std::to_string(wnd_.m_nQuestionNumber) + ", modes " +
        std::to_string(wnd_.m_bRandom15) + "/" + std::to_string(wnd_.m_bAllQuestions) +
        ", options " + std::to_string(g_bRightWrongMessage) + "/" +
        std::to_string(g_bShowSolution) + ", generator " + std::to_string(g_nRandomState) +
        " (expected " + std::to_string(modelRandomState_) + ")\n  drawn:";
    // g_askedList[0] holds the count and the drawn numbers start at slot 1; the kAskedListSize
    // bound keeps a bad count from reading past the list.
    for (unsigned i = 1; i <= g_askedList[0] && i < kAskedListSize; ++i)
        text += " " + std::to_string(g_askedList[i]);
    text += " (count " + std::to_string(g_askedList[0]) + ")\n  window: control 1 \"" +
            Narrow(wnd_.controls.confirmCaption) +
            (wnd_.controls.confirmEnabled ? "\" enabled" : "\" disabled") + ", time \"" +
            Narrow(wnd_.screen.time) + "\", score \"" + Narrow(wnd_.screen.score) + "\", radio " +
            std::to_string(wnd_.screen.radio) +
            (wnd_.controls.timerRunning ? ", timer running" : ", timer stopped") + "\n  boxes:";
    // A box opened without a title is listed as the application's title.
    for (const auto& box : wnd_.boxes)
        text +=
            " [" + (box.hasTitle ? Narrow(box.title) : std::string("<application title>")) + "]";
    text += "\n  events, the last one failing:";
    for (const auto& event : recent_) text += " | " + event;
    return text;
}

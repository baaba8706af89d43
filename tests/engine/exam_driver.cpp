/*
 * Drives the exam engine through a recording DrivenWindow and checks every event against rules
 * worked out separately from the engine. ExamDriver delivers a click, an Enter or a run of timer
 * ticks only when the window's controls could deliver it. Around each event it snapshots the
 * engine globals and the window, then compares the change with what Start, Confirm, Tick or the
 * per-control checks expect, and CheckState checks the invariants after every event. DrivenWindow
 * keeps the controls and the pushed screen instead of drawing them, and records calls on
 * unexpected controls as misuse. While a message box is open it calls back into ExamDriver so that
 * timer ticks can arrive inside the box. ModelDraw repeats the question draw with its own copy of
 * the generator state, and the first failed Require stops the driver and records a description of
 * the state.
 */
#include "exam_driver.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "control_ids.h"
#include "exam_clock.h"
#include "exam_flow.h"
#include "program_state.h"
#include "question_bank.h"

namespace {

// These are the texts the engine must produce. The checks compare them exactly against control 1's
// caption and against the texts and titles of the boxes.
const std::u16string kCaptionStart = u"Start Proefexamen";
const std::u16string kCaptionConfirm = u"Antwoord Bevestigen!";
const std::u16string kRequestText = u"Gelieve eerst een antwoord te selecteren";
const std::u16string kRightText = u"Dat was een correct Antwoord!!!";
const std::u16string kTitleRight = u"Goed Antwoord:";
const std::u16string kTitleWrong = u"Fout Antwoord:";
const std::u16string kTitleReport = u"ExamenUitslag:";
const std::u16string kTitleTimeOut = u"Uitslag van het Examen:";

// Equality of texts as bytes: these checks compare long texts on every event.
bool Same(const std::u16string& a, const std::u16string& b)
{
    // The sizes are compared first, so memcmp never reads past the end of the shorter text.
    return a.size() == b.size() &&
           std::memcmp(a.data(), b.data(), a.size() * sizeof(char16_t)) == 0;
}

bool Same(const std::u16string& a, const char16_t* b)
{
    // The length of the null-terminated literal is counted first, so a text that merely starts
    // with the literal does not match.
    const std::size_t n = std::char_traits<char16_t>::length(b);
    return a.size() == n && std::memcmp(a.data(), b, n * sizeof(char16_t)) == 0;
}

std::u16string Decimal(unsigned value)
{
    std::u16string text;
    // std::to_string gives only ASCII digits, so widening each char gives the same digits as
    // UTF-16.
    for (const char c : std::to_string(value)) text += static_cast<char16_t>(c);
    return text;
}

std::string Narrow(const std::u16string& text)
{
    std::string out;
    // Characters outside ASCII become '?'. The result is used only in failure descriptions, where
    // a lost character does no harm.
    for (const char16_t c : text) out += c < 0x80 ? static_cast<char>(c) : '?';
    return out;
}

std::u16string ClockText(unsigned minutes, unsigned seconds)
{
    // Seconds under 10 get a leading zero and minutes never do. For example, (9, 5) gives "9:05",
    // (20, 0) gives "20:00" and (0, 59) gives "0:59".
    return Decimal(minutes) + (seconds < 10 ? u":0" : u":") + Decimal(seconds);
}

unsigned SecondsLeft(unsigned minutes, unsigned seconds)
{
    // Clocks are compared as seconds left, so a minute boundary needs no special case. For
    // example, 19:42 is 1182 and 19:41 is 1181, one tick apart.
    return minutes * 60 + seconds;
}

bool Contains(const std::u16string& text, const std::u16string& part)
{
    return text.find(part) != std::u16string::npos;
}

std::u16string CountsText(unsigned answered, unsigned right)
{
    // This counts sentence appears in both the normal report and the time-out report, and the
    // checks search for it with Contains.
    return u"U hebt " + Decimal(answered) + u" vragen beantwoord, waarvan U er\r\n" +
           Decimal(right) + u" juist van hebt beantwoord.\r\n";
}

// The draw as the exam's rules describe it, worked out apart from the engine: the k-th attempt
// takes the generator's next result; a clock under which no attempt can succeed takes the lowest
// number not yet asked and leaves the generator alone.
struct ModelledDraw {
    // This is the number the draw ends with: either the accepted candidate, or the lowest unasked
    // number when no candidate is reachable.
    std::uint8_t number = 0;
    // This is the generator state after every attempt of the draw. It stays the input state when
    // no candidate is reachable.
    std::uint32_t randomState = 0;
    // The number of generator steps taken, added to drawAttempts in the stats.
    unsigned attempts = 0;
    // Set when no low byte the generator could give yields an acceptable number, so the fallback
    // decided the draw.
    bool withoutCandidate = false;
};

ModelledDraw ModelDraw(const std::array<std::uint8_t, kAskedListSize>& asked, unsigned minutes,
                       unsigned seconds, std::uint32_t randomState)
{
    // A candidate is acceptable when it lies in 1 to 150 and is not among the asked numbers. The
    // search also covers the zero entries past the count, but the range test already rules out
    // zero.
    const auto acceptable = [&](unsigned candidate) {
        if (candidate < 1 || candidate > 150) return false;
        return std::find(asked.begin() + 1, asked.end(), candidate) == asked.end();
    };
    ModelledDraw draw;
    draw.randomState = randomState;
    bool reachable = false;
    // Every low byte 0 to 255 is tried once. If none gives an acceptable candidate, the attempt
    // loop below could never end. For example, at 0:00 every r gives candidate 0.
    for (unsigned r = 0; r < 256 && !reachable; ++r)
        reachable = acceptable((minutes * (r + 1) + seconds) % 256);
    if (!reachable) {
        draw.withoutCandidate = true;
        // The fallback takes the lowest acceptable number and leaves randomState untouched. This
        // matches the draw tests, where the generator is unchanged after such a draw.
        for (unsigned n = 1; n <= 150; ++n) {
            if (acceptable(n)) {
                draw.number = static_cast<std::uint8_t>(n);
                break;
            }
        }
        return draw;
    }
    for (;;) {
        // One linear congruential step per attempt. Bits 16 to 23 of the new state give r, so each
        // attempt, rejected or not, moves the generator on.
        draw.randomState = draw.randomState * 214013u + 2531011u;
        ++draw.attempts;
        const unsigned r = (draw.randomState >> 16) & 0xFFu;
        // The candidate is (minutes × (r + 1) + seconds) mod 256. With 0 minutes it is always the
        // seconds value, and with an even minute count it always has the parity of the seconds.
        const unsigned candidate = (minutes * (r + 1) + seconds) % 256;
        if (acceptable(candidate)) {
            draw.number = static_cast<std::uint8_t>(candidate);
            return draw;
        }
    }
}

int RadioIndex(ExamEvent event)
{
    // This relies on ClickRadioA, ClickRadioB and ClickRadioC being consecutive enumerators,
    // giving the indexes 0, 1 and 2.
    return static_cast<int>(event) - static_cast<int>(ExamEvent::ClickRadioA);
}

int CheckboxIndex(int controlId)
{
    // These indexes must follow the order ClickRandom15, ClickAllQuestions, ClickRightWrong,
    // ClickShowSolution. Deliverable reads checkboxesEnabled by event offset, while EnableWindow
    // writes it through this mapping.
    switch (controlId) {
        case IDC_CHECK_RANDOM15:
            return 0;
        case IDC_CHECK_ALL_QUESTIONS:
            return 1;
        case IDC_CHECK_RIGHT_WRONG:
            return 2;
        case IDC_CHECK_SHOW_SOLUTION:
            return 3;
        default:
            return -1;
    }
}

}  // namespace

const char* EventName(ExamEvent event)
{
    // These labels go into the recent-event log shown in failure descriptions. Checkboxes and
    // control 1 are named by their control numbers.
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
    // Reached only for a value outside the listed enumerators.
    return "?";
}

bool DrivenWindow::Screen::operator==(const Screen& o) const
{
    // The texts are compared with Same and the numbers, radio index and marks directly. Screen
    // equality is part of every unchanged-state check.
    return Same(question, o.question) && Same(answerA, o.answerA) && Same(answerB, o.answerB) &&
           Same(answerC, o.answerC) && Same(time, o.time) && Same(score, o.score) &&
           number == o.number && radio == o.radio && random15 == o.random15 &&
           allQuestions == o.allQuestions && rightWrong == o.rightWrong &&
           showSolution == o.showSolution;
}

void DrivenWindow::UpdateData(bool saveAndValidate)
{
    // The engine is expected only to push its members to the screen. A read-back is recorded as
    // misuse, but the push still happens and is counted.
    if (saveAndValidate) misuse = "UpdateData(true): the engine read the controls back";
    ++pushes;
    screen.question = m_strQuestion;
    screen.answerA = m_strAnswerA;
    screen.answerB = m_strAnswerB;
    screen.answerC = m_strAnswerC;
    screen.time = m_strTime;
    screen.score = m_strScore;
    screen.number = m_nQuestionNumber;
    // Any radio index outside 0 to 2 shows as -1, meaning no radio ticked, so kNoAnswerChoice and
    // other values look the same on screen.
    screen.radio = m_nAnswerChoice >= 0 && m_nAnswerChoice <= 2 ? m_nAnswerChoice : -1;
    screen.random15 = m_bRandom15 != 0;
    screen.allQuestions = m_bAllQuestions != 0;
}

void DrivenWindow::ShowWindow(int controlId, bool show)
{
    // Only the three radios may be shown or hidden. The index into radiosShown is taken relative
    // to IDC_RADIO_A, so the range test also keeps it inside the array.
    if (controlId < IDC_RADIO_A || controlId > IDC_RADIO_C) {
        misuse = "ShowWindow on control " + std::to_string(controlId);
        return;
    }
    controls.radiosShown[controlId - IDC_RADIO_A] = show;
}

void DrivenWindow::EnableWindow(int controlId, bool enable)
{
    // Control 1 and the four checkboxes can be enabled or disabled. Any other control is recorded
    // as misuse and leaves the controls unchanged.
    if (controlId == IDOK) {
        controls.confirmEnabled = enable;
    } else if (const int i = CheckboxIndex(controlId); i >= 0) {
        controls.checkboxesEnabled[i] = enable;
    } else {
        misuse = "EnableWindow on control " + std::to_string(controlId);
    }
}

void DrivenWindow::SetDlgItemText(int controlId, const std::u16string& text)
{
    if (controlId != IDOK) {
        misuse = "SetDlgItemText on control " + std::to_string(controlId);
        return;
    }
    controls.confirmCaption = text;
}

// Only the two option checkboxes are set by the engine. The two mode marks are flipped by the
// driver itself when it delivers their clicks.
void DrivenWindow::CheckDlgButton(int controlId, bool checked)
{
    if (controlId == IDC_CHECK_RIGHT_WRONG) {
        screen.rightWrong = checked;
    } else if (controlId == IDC_CHECK_SHOW_SOLUTION) {
        screen.showSolution = checked;
    } else {
        misuse = "CheckDlgButton on control " + std::to_string(controlId);
    }
}

void DrivenWindow::MessageBox(const std::u16string& text, const std::u16string* title)
{
    // The box keeps copies of the screen, the controls and the clock as they were when it opened.
    // The checks later tell from these what stood behind the box, and whether the timer had
    // stopped by then.
    Box box;
    box.text = text;
    box.hasTitle = title != nullptr;
    if (title) box.title = *title;
    box.behind = screen;
    box.controls = controls;
    box.minutes = g_nMinutes;
    box.seconds = g_nSeconds;
    // depth counts nested boxes. For example, a time-out report raised by a tick while a feedback
    // box is open gets depth 2.
    box.depth = ++openBoxes;
    boxes.push_back(std::move(box));
    // The hook runs while the box still counts as open, and it may deliver ticks that raise a
    // nested box. openBoxes drops only after it returns, and CheckState requires it to be back at
    // zero.
    if (whileBoxOpen) whileBoxOpen(boxContext);
    --openBoxes;
}

void DrivenWindow::SetTimer(unsigned timerId, unsigned periodMs)
{
    // A wrong timer id or period is recorded as misuse, but the timer is still marked running so
    // the following checks see the engine's intent.
    if (timerId != kExamTimerId || periodMs != kExamTimerPeriodMs)
        misuse = "SetTimer(" + std::to_string(timerId) + "," + std::to_string(periodMs) + ")";
    controls.timerRunning = true;
}

void DrivenWindow::KillTimer(unsigned timerId)
{
    if (timerId != kExamTimerId) misuse = "KillTimer(" + std::to_string(timerId) + ")";
    controls.timerRunning = false;
}

ExamDriverStats& ExamDriverStats::operator+=(const ExamDriverStats& o)
{
    // Adds every counter, so the stats of separate driver runs can be combined into one summary.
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
    // Compares every engine global and window field that Take copies, with Same for the texts.
    // CheckUnchanged relies on this to notice any change.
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
    // Copies every engine global and window member the checks look at. The asked list is copied
    // whole, entries past the count included.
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
    // The loaded program state is restored before seeding, so the seed written next is what both
    // the engine and the model start from.
    RestoreLoadedProgram();
    g_nRandomState = randomState;
    // The model's generator starts equal to the engine's. After every event the two must still
    // agree.
    modelRandomState_ = randomState;
    // The window calls BoxOpen with this driver as context whenever a message box opens, so ticks
    // can reach the engine inside a box.
    wnd_.whileBoxOpen = &ExamDriver::BoxOpen;
    wnd_.boxContext = this;
    recent_.push_back("window opens");
    InitExamState(wnd_);
    // The snapshot of the freshly opened window becomes the first event's starting point.
    // CheckState then checks the waiting invariants.
    Take(Now());
    Require(wnd_.boxes.empty(), "the window opens without a box");
    CheckState();
}

ExamDriver::~ExamDriver() = default;

bool ExamDriver::Deliverable(ExamEvent event) const
{
    // Delivery follows what a user could do: a disabled or hidden control takes no click and ticks
    // come only while the timer runs. Enter and the reset button are always available.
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
    // After the first failure every later event is ignored, so failure_ keeps describing the first
    // broken rule.
    if (!failure_.empty()) return;
    // recent_ keeps only the last twelve events. Describe prints them to show how the window got
    // into the failing state.
    if (recent_.size() >= 12) recent_.erase(recent_.begin());
    recent_.push_back(std::string(EventName(event)) +
                      (event == ExamEvent::Ticks ? " x" + std::to_string(ticks) : ""));
    if (!Require(Deliverable(event), "the window cannot deliver this event now")) return;
    if (event != ExamEvent::Ticks) {
        DeliverOne(event);
        return;
    }
    // A run of ticks stops early when a tick stops the timer, as the time-out tick does, or when a
    // check fails. tickInRun_ then names the tick that failed.
    for (tickInRun_ = 1; tickInRun_ <= ticks && wnd_.controls.timerRunning && failure_.empty();
         ++tickInRun_)
        Tick();
    if (!failure_.empty()) recent_.back() += ", failing at tick " + std::to_string(tickInRun_);
}

void ExamDriver::BoxOpen(void* context)
{
    static_cast<ExamDriver*>(context)->OnBoxOpen();
}

// A box runs its own message loop: the main window takes no clicks, but the timer's ticks
// still reach it.
void ExamDriver::OnBoxOpen()
{
    // Nothing is injected when no timer runs or a check has already failed. The requested tick
    // count is cut short once the timer stops.
    if (!wnd_.controls.timerRunning || !failure_.empty()) return;
    const unsigned ticks = choices_.TicksWhileBoxOpen();
    for (unsigned i = 0; i < ticks && wnd_.controls.timerRunning && failure_.empty(); ++i) {
        const unsigned left = SecondsLeft(g_nMinutes, g_nSeconds);
        ++stats_.ticks;
        ++stats_.ticksInBoxes;
        ++ticksInBoxesThisEvent_;
        OnClockTick(wnd_);
        // A tick that starts at 0:00 is the time-out, and its report is checked by Confirm. Every
        // other tick must take exactly one second off.
        if (left != 0)
            Require(SecondsLeft(g_nMinutes, g_nSeconds) + 1 == left,
                    "a tick while a box is open moves the clock one second down");
    }
}

void ExamDriver::DeliverOne(ExamEvent event)
{
    ++stats_.events;
    // The other snapshot slot is selected before Before() is read, so each event's checks start
    // from the state the previous event left.
    current_ ^= 1;
    Snapshot& before = Before();
    // Boxes and the in-box tick count are cleared per event, so Confirm and Tick judge only the
    // boxes and ticks of this event.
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
            // The expected state after choosing an answer is the earlier state with the letter,
            // the radio index, the ticked radio and an enabled control 1. Anything else that
            // changed fails CheckUnchanged.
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
            // Selecting the fifteen-question mode resets the clock to 20:00, whatever it showed
            // before.
            Require(wnd_.m_bRandom15 == 1 && g_nMinutes == 20 && g_nSeconds == 0 &&
                        wnd_.screen.time == u"20:00",
                    "1012 selects the 15-question mode with the clock at 20:00");
            break;
        case ExamEvent::ClickAllQuestions:
            wnd_.screen.allQuestions = !wnd_.screen.allQuestions;
            SelectAllQuestionsMode(wnd_);
            Take(Now());
            Require(wnd_.m_bAllQuestions == 1 && g_nMinutes == before.minutes &&
                        g_nSeconds == before.seconds && wnd_.screen.time == u"N.v.t.",
                    "1013 selects the all-150 mode and leaves the clock alone");
            break;
        case ExamEvent::ClickRightWrong:
            wnd_.screen.rightWrong = !wnd_.screen.rightWrong;
            ToggleRightWrongMessage(wnd_);
            Take(Now());
            // The two feedback options exclude each other: turning one on or off always leaves the
            // other off.
            Require(
                g_bShowSolution == 0 && g_bRightWrongMessage == (before.rightWrong == 1 ? 0 : 1),
                "1014 turns the solution off and flips the right/wrong message");
            break;
        case ExamEvent::ClickShowSolution:
            wnd_.screen.showSolution = !wnd_.screen.showSolution;
            ToggleShowSolution(wnd_);
            Take(Now());
            Require(
                g_bRightWrongMessage == 0 && g_bShowSolution == (before.showSolution == 1 ? 0 : 1),
                "1017 turns the right/wrong message off and flips the solution");
            break;
        case ExamEvent::ClickReset:
            // This is counted before the reset, because afterwards the engine is always waiting.
            if (before.waiting != 1) ++stats_.resetsDuringExam;
            ResetProgram(wnd_);
            Take(Now());
            Require(g_bWaitingForStart == 1 && g_bRightWrongMessage == 0 && g_bShowSolution == 1 &&
                        wnd_.m_bRandom15 == 1 && !wnd_.controls.timerRunning,
                    "a reset returns to waiting with the default mode and options");
            break;
        case ExamEvent::Ticks:  // delivered one by one through Tick
            Take(Now());
            break;
    }
    // Ticks inside boxes can only arrive during a confirmation, so for every other event any box
    // is unexpected.
    if (event != ExamEvent::ClickConfirm && event != ExamEvent::PressEnter)
        Require(wnd_.boxes.empty(), "only control 1 and the timer raise boxes");
    // An event that draws nothing leaves both the engine's generator and the model's unchanged. A
    // draw must advance both by the same number of attempts.
    Require(g_nRandomState == modelRandomState_,
            "the generator advances once per draw attempt and at no other time");
    CheckState();
}

void ExamDriver::Tick()
{
    ++stats_.events;
    ++stats_.ticks;
    current_ ^= 1;
    Snapshot& before = Before();
    wnd_.boxes.clear();
    ticksInBoxesThisEvent_ = 0;
    OnClockTick(wnd_);
    Take(Now());
    // Only a tick that starts at 0:00 times out. Its report must show the counts as they stood
    // before that tick.
    if (before.minutes == 0 && before.seconds == 0) {
        ++stats_.timeOuts;
        if (Require(wnd_.boxes.size() == 1, "the time-out raises its report and nothing else")) {
            const auto& box = wnd_.boxes[0];
            CheckTimeOutReport(box, before.answered, before.right);
            Require(box.behind.question == before.screen.question &&
                        box.behind.radio == before.screen.radio,
                    "the time-out report stands over the question and its ticked answer");
        }
    } else {
        Require(wnd_.boxes.empty(), "a tick before 0:00 raises no box");
        Require(
            SecondsLeft(g_nMinutes, g_nSeconds) + 1 == SecondsLeft(before.minutes, before.seconds),
            "a tick moves the clock one second down");
        // After an ordinary tick the expected state is the earlier state with the new clock, its
        // text in the field and on screen, and one more push.
        before.minutes = g_nMinutes;
        before.seconds = g_nSeconds;
        before.time = before.screen.time = ClockText(g_nMinutes, g_nSeconds);
        ++before.pushes;
        CheckUnchanged(before);
    }
    Require(g_nRandomState == modelRandomState_, "a tick leaves the generator alone");
    CheckState();
}

void ExamDriver::Start(const Snapshot& before)
{
    ++stats_.examsStarted;
    // CheckState accepts a radio index of 0 while waiting only until the first exam has started.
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
        // The first draw of a fifteen-question exam uses the 20:00 clock and an empty asked list.
        ExpectDraw(before, 20, 0);
    } else {
        Require(!wnd_.controls.timerRunning && g_nMinutes == before.minutes &&
                    g_nSeconds == before.seconds,
                "an all-150 exam runs without the clock");
        Require(wnd_.m_nQuestionNumber == 1, "an all-150 exam starts with question 1");
    }
}

void ExamDriver::Confirm(Snapshot& before)
{
    const auto& boxes = wnd_.boxes;
    // The time-out report is found by its title rather than its position, because it can open
    // inside a request box or a feedback box.
    const auto timeOut = std::find_if(boxes.begin(), boxes.end(), [](const DrivenWindow::Box& b) {
        return b.title == kTitleTimeOut;
    });
    const bool timedOut = timeOut != boxes.end();
    if (timedOut) ++stats_.timeOuts;
    // These are the ticks that arrived while this confirmation's boxes were open. They explain any
    // clock change during the confirmation.
    const unsigned clockMoved = ticksInBoxesThisEvent_;

    if (before.chosen == 0) {
        ++stats_.confirmationsWithoutAnswer;
        // The request box is raised without a title, so hasTitle is false. It must stand over the
        // unchanged screen.
        if (!Require(!boxes.empty() && !boxes[0].hasTitle && boxes[0].text == kRequestText &&
                         boxes[0].behind == before.screen,
                     "a confirmation without an answer asks for one, under the application's "
                     "title"))
            return;
        if (timedOut) {
            ++stats_.timeOutsInRequestBox;
            // A time-out during the request box nests at depth 2. It reports the counts from
            // before, because no answer was counted.
            if (Require(boxes.size() == 2 && boxes[1].depth == 2,
                        "the time-out reports once, inside the request box"))
                CheckTimeOutReport(boxes[1], before.answered, before.right);
            return;
        }
        Require(boxes.size() == 1, "a confirmation without an answer raises one box only");
        // Nothing changes but a box, and the clock if ticks came while it was open.
        if (clockMoved > 0) {
            Require(SecondsLeft(g_nMinutes, g_nSeconds) + clockMoved ==
                        SecondsLeft(before.minutes, before.seconds),
                    "the clock went on by the ticks that came while the box was open");
            before.minutes = g_nMinutes;
            before.seconds = g_nSeconds;
            before.time = before.screen.time = ClockText(g_nMinutes, g_nSeconds);
            // Each tick inside the box pushed the screen once.
            before.pushes += static_cast<int>(clockMoved);
        }
        CheckUnchanged(before);
        return;
    }

    const bool right = before.chosen == before.correct;
    const auto answered = static_cast<std::uint8_t>(before.answered + 1);
    const auto rightCount = static_cast<std::uint8_t>(before.right + (right ? 1 : 0));
    const std::u16string* feedback = nullptr;
    // A right answer gets a box only with the right/wrong message on. A wrong answer gets one with
    // either option on. For example, with the solution option on, a right answer raises no box.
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
            Require(boxes[0].text == kRightText, "the right-answer box says so");
        } else {
            // c is the index of the right letter, so the expected text quotes that answer from the
            // screen before confirmation. For example, correct 'B' quotes answerB.
            const int c = before.correct - 'A';
            const std::u16string* answers[] = {&before.answerA, &before.answerB, &before.answerC};
            Require(
                c >= 0 && c <= 2 &&
                    boxes[0].text == u"Aiaiai!!! Da's helaas fout! Het juiste antwoord was " +
                                         std::u16string(1, static_cast<char16_t>(before.correct)) +
                                         u":\r\n\r\n" + *answers[c],
                "the wrong-answer box names the right answer");
        }
        // Any later box, whether report or time-out, follows the feedback box.
        next = 1;
    }
    if (timedOut) {
        ++stats_.timeOutsInFeedbackBox;
        if (Require(feedback && boxes.size() == 2 && boxes[1].depth == 2,
                    "a time-out during a confirmation reports inside its feedback box"))
            CheckTimeOutReport(boxes[1], answered, rightCount);
        // The timed-out engine is back to waiting with an empty asked list. The model generator
        // did not move, so no draw may have happened.
        Require(g_bWaitingForStart == 1 && g_askedList[0] == 0 && wnd_.m_nQuestionNumber == 0 &&
                    g_nRandomState == modelRandomState_,
                "after the time-out the confirmation goes no further: no draw, no question");
        return;
    }
    // The clock when the last box closed. For example, from 19:42 (1182 seconds) with three ticks
    // inside the feedback box, 1179 seconds are left.
    const unsigned leftAtBoxClose = SecondsLeft(before.minutes, before.seconds) - clockMoved;

    // The answer just counted is the last one, so a report replaces the next question.
    if (answered == before.length) {
        ++stats_.normalEnds;
        if (before.allQuestions == 1) ++stats_.allQuestionNormalEnds;
        if (!Require(boxes.size() == next + 1 && boxes[next].title == kTitleReport &&
                         boxes[next].depth == 1,
                     "the last answer raises the report"))
            return;
        const auto& box = boxes[next];
        // The timer is stopped before the report opens, so no tick can reach the engine while it
        // is open.
        Require(!box.controls.timerRunning, "the clock stops before the report opens");
        Require(box.behind.score == Decimal(rightCount) + u" / " + Decimal(answered) &&
                    box.behind.radio == -1 && box.behind.question == before.screen.question &&
                    box.behind.number == before.number && !box.controls.confirmEnabled,
                "the report stands over the final score and the last question, nothing ticked");
        Require(Contains(box.text, CountsText(before.length, rightCount)),
                "the report names the exam's length and the right answers");
        // Integer percentage: 9 of 15 gives 60 and passes, and 8 of 15 gives 53 and fails. In the
        // all-150 mode, 90 right answers are the least that pass.
        const bool passed = rightCount * 100 / before.length >= 60;
        Require(Contains(box.text, passed ? u"Proficiat! U bent Geslaagd!"
                                          : u"Helaas, U bent niet geslaagd voor het proefexamen."),
                "the report's verdict follows the 60 % mark");
        if (before.random15 == 1) {
            // The report must name the clock as it stood when the report opened. That equals the
            // time left after the feedback box's ticks, since the timer had stopped by then.
            Require(
                SecondsLeft(box.minutes, box.seconds) == leftAtBoxClose &&
                    Contains(box.text, u"Er zijn nog " + Decimal(box.minutes) + u" minuten en " +
                                           Decimal(box.seconds) + u" seconden\r\n"),
                "the report names the time left as the last tick left it");
        } else {
            Require(!Contains(box.text, u"Er zijn nog"), "an all-150 report names no time");
        }
        return;
    }

    // If this is not the last answer, only the feedback box, if any, may appear.
    Require(boxes.size() == next, "an answer raises no box but its feedback");
    Require(g_nAnswered == answered && g_nRight == rightCount,
            "a confirmation counts the answer, and a right one as right");
    Require(SecondsLeft(g_nMinutes, g_nSeconds) == leftAtBoxClose,
            "the clock moved only by the ticks that came while the box was open");
    if (before.random15 == 1) {
        // The next draw uses the clock as the last in-box tick left it, not the clock at the
        // click.
        ExpectDraw(before, g_nMinutes, g_nSeconds);
    } else {
        // In the all-150 mode questions follow in order: after question 7 comes 8.
        Require(wnd_.m_nQuestionNumber == before.number + 1,
                "the all-150 mode takes the questions in order");
    }
}

void ExamDriver::ExpectDraw(const Snapshot& before, std::uint8_t minutes, std::uint8_t seconds)
{
    // The model's generator moves by every attempt, so the next expected draw continues from here.
    const ModelledDraw draw = ModelDraw(before.asked, minutes, seconds, modelRandomState_);
    modelRandomState_ = draw.randomState;
    ++stats_.draws;
    stats_.drawAttempts += draw.attempts;
    if (draw.withoutCandidate) ++stats_.drawsWithoutCandidate;
    // The expected list is a copy of the list before the draw, with the new number at position
    // count + 1 and the count raised by one.
    auto asked = before.asked;
    asked[static_cast<std::size_t>(asked[0]) + 1] = draw.number;
    ++asked[0];
    Require(wnd_.m_nQuestionNumber == draw.number &&
                std::equal(asked.begin(), asked.end(), std::begin(g_askedList)),
            "the draw takes the number that its attempts give and records it");
}

void ExamDriver::CheckTimeOutReport(const DrivenWindow::Box& box, std::uint8_t answered,
                                    std::uint8_t right)
{
    Require(box.hasTitle && box.title == kTitleTimeOut, "the time-out raises its report");
    Require(!box.controls.timerRunning && box.behind.time == u"Tijd is om!",
            "the time-out stops the clock and says so before its report");
    Require(Contains(box.text, CountsText(answered, right)),
            "the time-out report names what was answered and right");
    // At the time-out, nine right answers pass, whatever the number answered.
    Require(Contains(box.text, right >= 9 ? u"bent U geslaagd!!! Proficiat!"
                                          : u"Helaas, U bent niet geslaagd\r\nomdat"),
            "at the time-out nine right answers pass");
}

void ExamDriver::CheckUnchanged(const Snapshot& expected)
{
    // The first comparison makes the common case cheap. On a difference, the fields are grouped so
    // the failure names which groups changed.
    const Snapshot& now = Now();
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

void ExamDriver::CheckState()
{
    const auto& c = wnd_.controls;
    const auto& s = wnd_.screen;
    // A misuse recorded by the window becomes this event's failure, with the misuse text as its
    // message.
    Require(wnd_.misuse.empty(), wnd_.misuse.c_str());
    Require(wnd_.openBoxes == 0, "no box is left open");

    // Exactly one of the two mode flags must be 1 and the other 0. Any other combination fails the
    // next check.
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
    // 20 minutes is allowed only with 0 seconds, so the clock stays within 0:00 to 20:00.
    Require(g_nMinutes <= 20 && g_nSeconds <= 59 && (g_nMinutes < 20 || g_nSeconds == 0),
            "the clock stands within 0:00 to 20:00");
    Require(g_nAnswered <= g_nExamLength && g_nRight <= g_nAnswered,
            "counts stay within the exam length, right answers within the answered ones");

    // The asked list keeps its count at index 0. Entries 1 to count must lie in 1 to 150 without
    // repeats, and every entry after the count must be zero. For example, count 2 with 72 and 87
    // followed by zeros passes.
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
        // During an exam the chosen letter is A, B or C, or 0 when nothing is ticked yet. The
        // radio index must be that letter minus 'A'.
        const bool ticked = g_chChosen == 'A' || g_chChosen == 'B' || g_chChosen == 'C';
        Require(ticked || g_chChosen == 0, "an exam has a letter ticked or none");
        Require(g_nAnswered < g_nExamLength, "an exam under way has questions left");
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
        if (Require(number >= 1 && number <= 150 && s.number == number,
                    "during an exam a question of the bank is on screen")) {
            // The question number chooses its row of the bank, so number 5 shows row 4 with that
            // row's correct letter.
            const QuestionRecord& row = g_questionBank[number - 1];
            Require(Same(s.question, row.szQuestion) && Same(s.answerA, row.szAnswerA) &&
                        Same(s.answerB, row.szAnswerB) && Same(s.answerC, row.szAnswerC) &&
                        g_chCorrect == row.chCorrect,
                    "the screen shows the question of its number, and its correct letter is kept");
        }
        Require(s.score == Decimal(g_nRight) + u" / " + Decimal(g_nAnswered),
                "the score shows the counts");
        if (random15) {
            Require(c.timerRunning && s.time == ClockText(g_nMinutes, g_nSeconds),
                    "a 15-question exam runs its clock and shows it");
            // One number is drawn for each question shown, so the count is one more than the
            // answered questions and the last entry is the question on screen.
            Require(count == g_nAnswered + 1u && g_askedList[count] == number,
                    "a 15-question exam has drawn one number per question shown, the last on "
                    "screen");
        } else {
            Require(!c.timerRunning && s.time == u"N.v.t." && g_nMinutes == 20 && g_nSeconds == 0,
                    "an all-150 exam has no clock");
            // The all-150 mode never draws. After 3 answers question 4 is on screen.
            Require(count == 0 && number == g_nAnswered + 1u,
                    "an all-150 exam draws nothing and takes the questions in order");
        }
    } else {
        // Any waiting value other than 0 or 1 fails here.
        Require(false, "the waiting flag holds 0 or 1");
    }
}

bool ExamDriver::Require(bool ok, const char* what)
{
    // Only the first failure is kept, with a description of the state at that moment. The result
    // still lets callers skip checks that depend on this one.
    if (!ok && failure_.empty()) failure_ = std::string(what) + "\n" + Describe();
    return ok;
}

std::string ExamDriver::Describe() const
{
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
    // The loop is bounded by the list size as well as the count, so even a corrupt count cannot
    // read past the list.
    for (unsigned i = 1; i <= g_askedList[0] && i < kAskedListSize; ++i)
        text += " " + std::to_string(g_askedList[i]);
    text += " (count " + std::to_string(g_askedList[0]) + ")\n  window: control 1 \"" +
            Narrow(wnd_.controls.confirmCaption) +
            (wnd_.controls.confirmEnabled ? "\" enabled" : "\" disabled") + ", time \"" +
            Narrow(wnd_.screen.time) + "\", score \"" + Narrow(wnd_.screen.score) + "\", radio " +
            std::to_string(wnd_.screen.radio) +
            (wnd_.controls.timerRunning ? ", timer running" : ", timer stopped") + "\n  boxes:";
    for (const auto& box : wnd_.boxes)
        text +=
            " [" + (box.hasTitle ? Narrow(box.title) : std::string("<application title>")) + "]";
    text += "\n  events, the last one failing:";
    for (const auto& event : recent_) text += " | " + event;
    return text;
}

#pragma once

// Drives the exam engine with the events a real window can deliver, in any order the window
// allows, and checks after each of them that the engine and the window are in a sound state.
// Shared by the randomized exam test and the fuzzer, so it uses nothing of GoogleTest.
//
// The delivery is here (exam_driver.cpp), the invariants that hold between any two events in
// exam_invariants.cpp, the checks of what each kind of event did in exam_event_checks.cpp, the
// rules they are checked against in exam_model.cpp.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "driven_window.h"

// The events the window delivers between two operations. A message box is modal, so while one
// is open only timer ticks arrive; the driver delivers those itself (see TicksWhileBoxOpen).
enum class ExamEvent : std::uint8_t {
    ClickConfirm,  // control 1, when enabled: it starts an exam or confirms an answer
    PressEnter,    // Enter clicks control 1 also while it is disabled
    ClickRadioA,   // the radios, while shown
    ClickRadioB,
    ClickRadioC,
    ClickRandom15,  // the four checkboxes, while enabled
    ClickAllQuestions,
    ClickRightWrong,
    ClickShowSolution,
    ClickReset,  // always
    Ticks,       // a run of ticks of timer 1, while it runs
};
inline constexpr int kExamEventCount = 11;

const char* EventName(ExamEvent event);

// Where the driver's own choices come from.
class ExamChoices {
public:
    virtual ~ExamChoices() = default;
    // How many ticks arrive while a box is open and the timer runs; the run stops early when the
    // timer stops.
    virtual unsigned TicksWhileBoxOpen() = 0;
};

struct ExamDriverStats {
    std::uint64_t events = 0, ticks = 0, ticksInBoxes = 0;
    std::uint64_t examsStarted = 0, allQuestionExamsStarted = 0;
    std::uint64_t normalEnds = 0, allQuestionNormalEnds = 0;
    std::uint64_t timeOuts = 0, timeOutsInFeedbackBox = 0, timeOutsInRequestBox = 0;
    std::uint64_t resetsDuringExam = 0, confirmationsWithoutAnswer = 0;
    std::uint64_t draws = 0, drawAttempts = 0, drawsWithoutCandidate = 0;

    ExamDriverStats& operator+=(const ExamDriverStats& other);
    std::string Summary() const;
};

class ExamDriver {
public:
    // Loads the program afresh, its generator standing at `randomState`, and opens the window.
    ExamDriver(ExamChoices& choices, std::uint32_t randomState);
    ~ExamDriver();
    ExamDriver(const ExamDriver&) = delete;
    ExamDriver& operator=(const ExamDriver&) = delete;

    bool Deliverable(ExamEvent event) const;
    // Delivers the event (for Ticks, up to `ticks` of them, each checked on its own), then
    // checks. Does nothing once a check has failed.
    void Deliver(ExamEvent event, unsigned ticks = 1);

    // Empty while every check held; otherwise what went wrong first, with the recent events.
    const std::string& Failure() const { return failure_; }
    const ExamDriverStats& Stats() const { return stats_; }
    const DrivenWindow& Window() const { return wnd_; }

private:
    // Everything an event may change: the engine's state, the bound members and the controls.
    struct Snapshot {
        std::uint8_t waiting, showSolution, minutes, seconds, correct, right, answered, length,
            rightWrong, chosen;
        std::array<std::uint8_t, 16> asked;
        std::uint32_t randomState;
        std::u16string question, answerA, answerB, answerC, time, score;
        std::uint8_t number;
        std::int32_t choice, random15, allQuestions;
        ScreenRecord screen;
        DrivenWindow::Controls controls;
        int pushes;
        bool operator==(const Snapshot&) const;
    };
    void Take(Snapshot& into) const;
    // Two snapshots in turn, so that taking one reuses the texts' storage.
    Snapshot& Before() { return snapshots_[current_ ^ 1]; }
    Snapshot& Now() { return snapshots_[current_]; }

    static void BoxOpen(void* context);
    void OnBoxOpen();
    void DeliverOne(ExamEvent event);
    void Tick();
    void Start(const Snapshot& before);
    void Confirm(Snapshot& before);
    void CheckState();
    void ExpectDraw(const Snapshot& before, std::uint8_t minutes, std::uint8_t seconds);
    // `expected` is Before() with the changes the event may make.
    void CheckUnchanged(const Snapshot& expected);
    void CheckTimeOutReport(const DrivenWindow::Box& box, std::uint8_t answered,
                            std::uint8_t right);
    bool Require(bool ok, const char* what);
    std::string Describe() const;

    ExamChoices& choices_;
    DrivenWindow wnd_;
    Snapshot snapshots_[2] = {};
    int current_ = 0;                     // Now() was taken when the last operation returned
    std::uint32_t modelRandomState_ = 0;  // where the generator must stand after each event
    unsigned ticksInBoxesThisEvent_ = 0;
    unsigned tickInRun_ = 0;
    bool examStarted_ = false;
    std::vector<std::string> recent_;
    std::string failure_;
    ExamDriverStats stats_;
};

#pragma once

// Drives the exam engine with the events a real window can deliver, in any order the window
// allows, and checks after each of them that the engine and the window are in a sound state.
// Shared by the randomized exam test and the fuzzer, so it uses nothing of GoogleTest.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "exam_window.h"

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

// A window that keeps what each control shows: the bound members as the last push left them,
// the marks that a click gives a radio or a checkbox before its operation runs, visibility,
// enabled state, the caption of control 1 and the timer.
class DrivenWindow : public ExamWindow {
public:
    struct Screen {
        std::u16string question, answerA, answerB, answerC, time, score;
        std::uint8_t number = 0;
        int radio = -1;  // the ticked radio, -1 for none
        bool random15 = false, allQuestions = false;
        bool rightWrong = false, showSolution = false;  // marks of 1014 and 1017
        bool operator==(const Screen&) const;
    };
    struct Controls {
        bool radiosShown[3] = {false, false, false};
        bool confirmEnabled = true;
        bool checkboxesEnabled[4] = {true, true, true, true};  // 1012, 1013, 1014, 1017
        std::u16string confirmCaption = u"Start Proefexamen";
        bool timerRunning = false;
        bool operator==(const Controls&) const = default;
    };
    struct Box {
        std::u16string text;
        bool hasTitle = false;
        std::u16string title;
        Screen behind;                          // the window as it stood when the box opened
        Controls controls;                      // and its controls
        std::uint8_t minutes = 0, seconds = 0;  // the clock then
        int depth = 0;  // 1 for a box of an operation, 2 for a box opened while another is open
    };

    Screen screen;
    Controls controls;
    int pushes = 0;
    int openBoxes = 0;
    std::vector<Box> boxes;  // the boxes of the current event
    // Runs while a box is open, before it closes.
    void (*whileBoxOpen)(void* context) = nullptr;
    void* boxContext = nullptr;
    // Set when the engine calls an operation that the window does not allow, for instance a push
    // that reads the controls back.
    std::string misuse;

    void UpdateData(bool saveAndValidate) override;
    void ShowWindow(int controlId, bool show) override;
    void EnableWindow(int controlId, bool enable) override;
    void SetDlgItemText(int controlId, const std::u16string& text) override;
    void CheckDlgButton(int controlId, bool checked) override;
    void MessageBox(const std::u16string& text, const std::u16string* title) override;
    void SetTimer(unsigned timerId, unsigned periodMs) override;
    void KillTimer(unsigned timerId) override;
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
        DrivenWindow::Screen screen;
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

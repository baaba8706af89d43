/*
 * Checks how the exam clock turns bytes into text, how it steps one second at a time, and how
 * OnClockTick counts a fifteen-question exam down from 20:00 and ends it on the 1201st tick. It
 * also checks that the clock does nothing in the all-questions mode. Each test drives the engine
 * through a FakeWindow and reads the globals g_nMinutes and g_nSeconds directly. Cases that need a
 * particular clock set those globals before calling, with no countdown first.
 */
#include <gtest/gtest.h>

#include "exam_clock.h"
#include "exam_flow.h"
#include "fake_window.h"

namespace {

// One byte value with its plain decimal text and its two-digit text. From 10 upward the two texts
// are the same, because only single digits get a leading zero.
struct NumberCase {
    int value;
    const char* plain;
    const char* twoDigits;
};

TEST(NumberTexts, WriteEveryByteWithoutOrWithALeadingZero)
{
    // The cases sit on the digit boundaries 9/10 and 99/100 and reach the top byte 255, where a
    // text routine is most likely to drop or add a digit.
    const NumberCase cases[] = {{0, "0", "00"},      {5, "5", "05"},      {9, "9", "09"},
                                {10, "10", "10"},    {59, "59", "59"},    {99, "99", "99"},
                                {100, "100", "100"}, {101, "101", "101"}, {105, "105", "105"},
                                {110, "110", "110"}, {150, "150", "150"}, {255, "255", "255"}};
    for (const auto& c : cases) {
        const auto v = static_cast<std::uint8_t>(c.value);
        EXPECT_EQ(Utf8(NumberToText(v)), c.plain) << c.value;
        EXPECT_EQ(Utf8(TwoDigitText(v)), c.twoDigits) << c.value;
    }
    // Every byte value from 0 to 255 is compared with std::to_string, so the table above only
    // needs to cover the two-digit form.
    for (int v = 0; v < 256; ++v)
        EXPECT_EQ(Utf8(NumberToText(static_cast<std::uint8_t>(v))), std::to_string(v));
}

struct StepCase {
    int minutes, seconds;
    const char* text;
    int minutesAfter, secondsAfter;
};

TEST(NextTimeText, StepsTheClockOneSecondAndShowsTheNewTime)
{
    // Each case pairs a clock with the text and clock that one step gives. 20:00 borrows a minute
    // and becomes 19:59. 10:00 becomes 9:59, so minutes lose their leading zero while seconds keep
    // it, as in 9:05.
    const StepCase cases[] = {{20, 1, "20:00", 20, 0}, {20, 0, "19:59", 19, 59},
                              {10, 0, "9:59", 9, 59},  {9, 6, "9:05", 9, 5},
                              {1, 0, "0:59", 0, 59},   {0, 1, "0:00", 0, 0},
                              {0, 10, "0:09", 0, 9}};
    for (const auto& c : cases) {
        // NextTimeText reads and rewrites these globals, so setting them is the test's input and
        // reading them afterwards is its second output.
        g_nMinutes = static_cast<std::uint8_t>(c.minutes);
        g_nSeconds = static_cast<std::uint8_t>(c.seconds);
        EXPECT_EQ(Utf8(NextTimeText()), c.text) << c.minutes << ":" << c.seconds;
        EXPECT_EQ(g_nMinutes, c.minutesAfter);
        EXPECT_EQ(g_nSeconds, c.secondsAfter);
    }
}

TEST(ClockTick, CountsAFifteenQuestionExamDownAndTimesOutOnTick1201)
{
    FakeWindow w;
    InitExamState(w);
    StartExam(w);
    ASSERT_TRUE(w.timerRunning);
    EXPECT_EQ(Utf8(w.screen.time), "20:00");
    const auto question = w.screen.question;
    // Tick t leaves 1200 - t seconds. For example, tick 601 leaves 599 seconds, shown as 9:59, and
    // tick 1141 leaves 59 seconds, shown as 0:59.
    const std::map<int, std::string> shown = {{1, "19:59"},   {59, "19:01"},  {60, "19:00"},
                                              {600, "10:00"}, {601, "9:59"},  {1140, "1:00"},
                                              {1141, "0:59"}, {1199, "0:01"}, {1200, "0:00"}};
    for (int tick = 1; tick <= 1200; ++tick) {
        w.ClearLog();
        OnClockTick(w);
        // An ordinary tick makes exactly one UpdateData(false) push and no other window call.
        ASSERT_EQ(w.Log(), std::vector<std::string>{"UpdateData(false)"}) << "tick " << tick;
        const int left = 1200 - tick;
        ASSERT_EQ(g_nMinutes * 60 + g_nSeconds, left) << "tick " << tick;
        if (auto it = shown.find(tick); it != shown.end()) {
            EXPECT_EQ(Utf8(w.screen.time), it->second) << "tick " << tick;
        }
    }
    EXPECT_EQ(w.screen.question, question);  // the clock leaves the question alone

    // The time field is captured while the box is open, because after the report the engine sets
    // it back to 20:00 (checked below).
    std::u16string timeBehindReport;
    w.onMessageBox = [&](const FakeWindow::Box& box) { timeBehindReport = box.behind.time; };
    w.ClearLog();
    OnClockTick(w);  // tick 1201
    ASSERT_FALSE(w.Log().empty());
    EXPECT_EQ(w.Log().front(), "KillTimer(1)");
    ASSERT_EQ(w.boxes.size(), 1u);
    EXPECT_EQ(w.boxes[0].title, u"Uitslag van het Examen:");
    EXPECT_EQ(Utf8(timeBehindReport), "Tijd is om!");
    EXPECT_FALSE(w.timerRunning);  // no tick 1202
    EXPECT_EQ(Utf8(w.screen.time), "20:00");
    // The time-out returns the engine to waiting for a new start.
    EXPECT_EQ(g_bWaitingForStart, 1);

    // The next exam starts at 20:00 again and runs the same 1201 ticks.
    StartExam(w);
    // The 2000 bound keeps a timer that never stops from hanging the test.
    int ticks = 0;
    while (w.timerRunning && ticks < 2000) {
        OnClockTick(w);
        ++ticks;
    }
    EXPECT_EQ(ticks, 1201);
}

TEST(ClockTick, TakesOrdinaryStepsAboveZeroAndOnlyExpiresAtZero)
{
    FakeWindow w;
    InitExamState(w);
    StartExam(w);
    // Each case sets the clock directly. Stepping 0:01 to 0:00 raises no box and leaves the timer
    // running, because only a tick that starts at 0:00 ends the exam.
    for (auto [m, s, text] : {std::tuple{0, 5, "0:04"}, {1, 0, "0:59"}, {0, 1, "0:00"}}) {
        g_nMinutes = static_cast<std::uint8_t>(m);
        g_nSeconds = static_cast<std::uint8_t>(s);
        w.ClearLog();
        OnClockTick(w);
        EXPECT_TRUE(w.boxes.empty());
        EXPECT_EQ(Utf8(w.screen.time), text);
        EXPECT_TRUE(w.timerRunning);
    }
}

TEST(ClockTick, DoesNothingOutsideTheFifteenQuestionMode)
{
    FakeWindow w;
    InitExamState(w);
    SelectAllQuestionsMode(w);
    StartExam(w);
    EXPECT_FALSE(w.timerRunning);
    // StartExam started no timer in this mode, so the tick is called directly with the clock
    // already at 0:00.
    g_nMinutes = 0;
    g_nSeconds = 0;  // even a clock at 0:00 does not end an exam in this mode
    w.ClearLog();
    OnClockTick(w);
    EXPECT_TRUE(w.Log().empty());
    EXPECT_EQ(g_nMinutes, 0);
    EXPECT_EQ(g_nSeconds, 0);
    // The window member m_strTime is checked rather than the pushed screen text, because this tick
    // pushes nothing.
    EXPECT_EQ(Utf8(w.m_strTime), "N.v.t.");
}

}  // namespace

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "exam_clock.h"
#include "exam_flow.h"
#include "fake_window.h"
#include "question_bank.h"

namespace {

void SetClock(int minutes, int seconds)
{
    g_nMinutes = static_cast<std::uint8_t>(minutes);
    g_nSeconds = static_cast<std::uint8_t>(seconds);
}

// Ticks the answer that the loaded question marks as right and confirms it.
void AnswerRight(FakeWindow& w)
{
    ChooseAnswer(w, static_cast<char16_t>(g_chCorrect));
    ConfirmAnswer(w);
}

TEST(NextRandom, FollowsTheLinearCongruentialSequenceFromSeedOne)
{
    EXPECT_EQ(g_nRandomState, 1u);
    const int first = NextRandom();
    EXPECT_EQ(first, 41);
    const int lowBytes[] = {35, 190, 132};
    for (int expected : lowBytes) EXPECT_EQ(NextRandom() & 0xFF, expected);
    std::uint32_t state = 1;
    for (int i = 0; i < 4; ++i) state = state * 214013u + 2531011u;
    EXPECT_EQ(g_nRandomState, state);
    for (int i = 0; i < 10000; ++i) {
        const int r = NextRandom();
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 32767);
    }
}

TEST(Draw, FreshProgramStartsWithQuestion72ThenDraws87At19_42)
{
    FakeWindow w;
    InitExamState(w);
    SelectAllQuestionsMode(w);  // an all-150 exam first uses no random number
    StartExam(w);
    ResetProgram(w);
    EXPECT_EQ(g_nRandomState, 1u);

    StartExam(w);
    EXPECT_EQ(w.m_nQuestionNumber, 72);
    EXPECT_EQ(w.screen.number, 72);
    SetClock(19, 42);
    AnswerRight(w);
    EXPECT_EQ(w.m_nQuestionNumber, 87);  // 214 is rejected, then 87
    EXPECT_EQ(g_askedList[0], 2);
    EXPECT_EQ(g_askedList[1], 72);
    EXPECT_EQ(g_askedList[2], 87);
}

TEST(Draw, GeneratorIsNotSetBackByAReset)
{
    FakeWindow w;
    InitExamState(w);
    StartExam(w);
    ASSERT_EQ(w.m_nQuestionNumber, 72);
    ResetProgram(w);
    EXPECT_EQ(g_askedList[0], 0);
    StartExam(w);
    EXPECT_EQ(w.m_nQuestionNumber, 100);  // 208 and 236 are rejected first
}

TEST(Draw, InTheLastMinuteTheCandidateIsTheSecondsValue)
{
    FakeWindow w;
    SetClock(0, 37);
    DrawQuestionNumber(w);
    EXPECT_EQ(w.m_nQuestionNumber, 37);
    EXPECT_EQ(g_nRandomState, 1u * 214013u + 2531011u);  // one attempt, one result
}

TEST(Draw, EveryFirstQuestionIsAMultipleOfFourAndNoExamRepeatsANumber)
{
    FakeWindow w;
    InitExamState(w);
    std::uint32_t clockMix = 12345;
    for (int exam = 0; exam < 300; ++exam) {
        StartExam(w);
        ASSERT_EQ(w.m_nQuestionNumber % 4, 0);
        ASSERT_GE(w.m_nQuestionNumber, 4);
        ASSERT_LE(w.m_nQuestionNumber, 148);
        std::set<int> seen{w.m_nQuestionNumber};
        for (int q = 1; q < 15; ++q) {
            // Answers come at varied times, down to the last seconds of the clock.
            clockMix = clockMix * 1103515245u + 12345u;
            const int left = static_cast<int>((clockMix >> 8) % 1201);
            SetClock(left / 60, left % 60);
            AnswerRight(w);
            ASSERT_TRUE(seen.insert(w.m_nQuestionNumber).second)
                << "exam " << exam << " repeats " << int(w.m_nQuestionNumber);
            ASSERT_GE(w.m_nQuestionNumber, 1);
            ASSERT_LE(w.m_nQuestionNumber, 150);
            ASSERT_EQ(g_askedList[0], q + 1);
            ASSERT_EQ(g_askedList[q + 1], w.m_nQuestionNumber);
        }
        AnswerRight(w);
        ASSERT_EQ(g_bWaitingForStart, 1);
        ASSERT_TRUE(std::all_of(std::begin(g_askedList), std::end(g_askedList),
                                [](std::uint8_t e) { return e == 0; }));
    }
}

// At some clocks no attempt can ever be accepted; the draw must still end, with the lowest
// number not yet asked, and leave the generator where it was.
TEST(Draw, EndsWithTheLowestUnaskedNumberWhenNoCandidateCanBeAccepted)
{
    struct Case {
        int minutes, seconds;
        std::vector<int> asked;
        int expected;
    };
    const Case cases[] = {
        {0, 0, {}, 1},  // 0 is never accepted
        {0, 0, {1, 2, 4}, 3},
        {0, 37, {37}, 1},  // the only reachable number is taken
        {16, 5, {5, 21, 37, 53, 69, 85, 101, 117, 133, 149}, 1},  // all ten reachable ones asked
        {0, 151, {}, 1},  // nothing reachable lies within 1 to 150
    };
    for (const auto& c : cases) {
        FakeWindow w;
        std::fill(std::begin(g_askedList), std::end(g_askedList), 0);
        for (int n : c.asked) g_askedList[++g_askedList[0]] = static_cast<std::uint8_t>(n);
        SetClock(c.minutes, c.seconds);
        const std::uint32_t before = g_nRandomState;
        DrawQuestionNumber(w);
        EXPECT_EQ(w.m_nQuestionNumber, c.expected) << c.minutes << ":" << c.seconds;
        EXPECT_EQ(g_nRandomState, before);
        EXPECT_EQ(g_askedList[0], c.asked.size() + 1);
        EXPECT_EQ(g_askedList[c.asked.size() + 1], c.expected);
    }
}

// An exam never draws a sixteenth number; should the flow ever ask for one, the draw still gives
// a number not asked yet and writes nothing past the list.
TEST(Draw, IntoAFullListWritesNothing)
{
    FakeWindow w;
    std::fill(std::begin(g_askedList), std::end(g_askedList), 0);
    for (int n = 1; n < kAskedListSize; ++n)
        g_askedList[++g_askedList[0]] = static_cast<std::uint8_t>(n * 3);
    std::uint8_t full[kAskedListSize];
    std::copy(std::begin(g_askedList), std::end(g_askedList), full);
    SetClock(19, 42);
    DrawQuestionNumber(w);
    EXPECT_TRUE(std::equal(std::begin(full), std::end(full), std::begin(g_askedList)));
    EXPECT_GE(w.m_nQuestionNumber, 1);
    EXPECT_LE(w.m_nQuestionNumber, kQuestionCount);
    EXPECT_EQ(std::count(std::begin(full) + 1, std::end(full), w.m_nQuestionNumber), 0);
}

TEST(Draw, ConfirmingAtZeroTakesTheLowestUnaskedAndLaterDrawsKeepTheirSequence)
{
    FakeWindow w;
    InitExamState(w);
    StartExam(w);
    ASSERT_EQ(w.m_nQuestionNumber, 72);
    SetClock(0, 0);
    AnswerRight(w);  // the first answer confirmed at 0:00, before the tick that times out
    EXPECT_EQ(w.m_nQuestionNumber, 1);
    // The next ordinary draw takes the generator's second result, as if nothing came between.
    SetClock(19, 42);
    AnswerRight(w);
    EXPECT_EQ(w.m_nQuestionNumber, 87);
}

TEST(Draw, WithAnEvenMinuteOnlyNumbersOfTheSecondsParityAreDrawn)
{
    FakeWindow w;
    for (int i = 0; i < 14; ++i) {
        SetClock(2, 7);
        DrawQuestionNumber(w);
        EXPECT_EQ(w.m_nQuestionNumber % 2, 1);
    }
}

TEST(LoadQuestion, CopiesARowAndIgnoresNumbersOutsideTheBank)
{
    FakeWindow w;
    LoadQuestion(w, 5);
    EXPECT_EQ(Utf8(w.m_strQuestion), "Een pistool behoort tot");
    EXPECT_EQ(Utf8(w.m_strAnswerA), "wapencategorie A");
    EXPECT_EQ(Utf8(w.m_strAnswerB), "wapencategorie B");
    EXPECT_EQ(Utf8(w.m_strAnswerC), "wapencategorie C");
    EXPECT_EQ(g_chCorrect, 'B');
    for (int n : {0, 151, 255}) {
        LoadQuestion(w, static_cast<std::uint8_t>(n));
        EXPECT_EQ(Utf8(w.m_strQuestion), "Een pistool behoort tot") << n;
        EXPECT_EQ(Utf8(w.m_strAnswerC), "wapencategorie C") << n;
        EXPECT_EQ(g_chCorrect, 'B') << n;
    }
    LoadQuestion(w, 150);
    EXPECT_EQ(w.m_strQuestion, g_questionBank[149].szQuestion);
    EXPECT_EQ(g_chCorrect, g_questionBank[149].chCorrect);
}

}  // namespace

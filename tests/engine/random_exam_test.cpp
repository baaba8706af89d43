#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>

#include "exam_driver.h"
#include "exam_flow.h"

// Thousands of exams, each session a freshly opened window whose user behaves in a way drawn at
// random: how often they click what, how well they know the answers, how long they take, how
// long they read a box, whether they reset. Every event is checked by the exam driver.
//
// VIZORA_EXAM_SEED replays a run (a failure prints its seed); VIZORA_EXAM_COUNT sets how many
// exams it starts, fewer for slow runs such as valgrind's.

namespace {

constexpr std::uint64_t kDefaultSeed = 0x5649'5A4F'5241'2024ull;
constexpr unsigned kDefaultExamCount = 5000;

std::uint64_t FromEnvironment(const char* name, std::uint64_t fallback)
{
    const char* value = std::getenv(name);
    if (!value || !*value) return fallback;
    return std::strtoull(value, nullptr, 0);
}

class SplitMix64 {
public:
    explicit SplitMix64(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    unsigned Below(unsigned n) { return static_cast<unsigned>(Next() % n); }
    template <std::size_t N>
    unsigned OneOf(const unsigned (&values)[N])
    {
        return values[Below(N)];
    }

private:
    std::uint64_t state_;
};

// One user's habits for a whole session.
struct Habits {
    unsigned weights[kExamEventCount] = {};
    unsigned knowledge = 0;  // percent of radio clicks that pick the right answer
    unsigned longestTickRun = 1;
    unsigned boxTickChance = 0;  // percent of boxes that stay open while the clock runs
    unsigned longestBoxRead = 0;

    explicit Habits(SplitMix64& rng)
    {
        const auto set = [&](ExamEvent e, unsigned w) { weights[static_cast<int>(e)] = w; };
        set(ExamEvent::ClickConfirm, rng.OneOf({5u, 20u, 60u}));
        set(ExamEvent::PressEnter, rng.OneOf({0u, 1u, 5u}));
        for (ExamEvent e : {ExamEvent::ClickRadioA, ExamEvent::ClickRadioB, ExamEvent::ClickRadioC})
            set(e, rng.OneOf({0u, 5u, 20u}));
        for (ExamEvent e : {ExamEvent::ClickRandom15, ExamEvent::ClickAllQuestions,
                            ExamEvent::ClickRightWrong, ExamEvent::ClickShowSolution})
            set(e, rng.OneOf({0u, 1u, 5u}));
        set(ExamEvent::ClickReset, rng.OneOf({0u, 0u, 1u, 3u}));
        set(ExamEvent::Ticks, rng.OneOf({0u, 5u, 30u}));
        knowledge = rng.OneOf({0u, 50u, 80u, 100u});
        longestTickRun = rng.OneOf({1u, 5u, 30u, 300u});
        boxTickChance = rng.OneOf({0u, 30u, 100u});
        longestBoxRead = rng.OneOf({2u, 10u, 60u, 1300u});
    }
};

class HabitualChoices : public ExamChoices {
public:
    HabitualChoices(SplitMix64& rng, const Habits& habits) : rng_(rng), habits_(habits) {}
    unsigned TicksWhileBoxOpen() override
    {
        if (rng_.Below(100) >= habits_.boxTickChance) return 0;
        return rng_.Below(habits_.longestBoxRead + 1);
    }

private:
    SplitMix64& rng_;
    const Habits& habits_;
};

ExamEvent PickEvent(SplitMix64& rng, const Habits& habits, const ExamDriver& driver)
{
    unsigned total = 0;
    for (int i = 0; i < kExamEventCount; ++i)
        if (driver.Deliverable(static_cast<ExamEvent>(i))) total += habits.weights[i];
    if (total == 0) return ExamEvent::ClickReset;  // always there
    unsigned r = rng.Below(total);
    for (int i = 0; i < kExamEventCount; ++i) {
        const auto event = static_cast<ExamEvent>(i);
        if (!driver.Deliverable(event)) continue;
        if (r < habits.weights[i]) return event;
        r -= habits.weights[i];
    }
    return ExamEvent::ClickReset;
}

// A user who knows the answer ticks it; otherwise the letter is left to chance.
ExamEvent Informed(SplitMix64& rng, const Habits& habits, ExamEvent radio)
{
    if (g_chCorrect < 'A' || g_chCorrect > 'C' || rng.Below(100) >= habits.knowledge) return radio;
    return static_cast<ExamEvent>(static_cast<int>(ExamEvent::ClickRadioA) + (g_chCorrect - 'A'));
}

TEST(RandomExams, EveryEventTheWindowCanDeliverKeepsTheExamSound)
{
    const std::uint64_t seed = FromEnvironment("VIZORA_EXAM_SEED", kDefaultSeed);
    const auto exams =
        static_cast<unsigned>(FromEnvironment("VIZORA_EXAM_COUNT", kDefaultExamCount));
    SCOPED_TRACE("VIZORA_EXAM_SEED=" + std::to_string(seed) + " replays this run");
    SplitMix64 rng(seed);
    ExamDriverStats total;
    for (unsigned session = 0; total.examsStarted < exams; ++session) {
        const Habits habits(rng);
        HabitualChoices choices(rng, habits);
        const unsigned examsInSession = 1 + rng.Below(8);
        ExamDriver driver(choices, static_cast<std::uint32_t>(rng.Next()));
        // Enough for any exam to end, however the user goes about it.
        const std::uint64_t eventLimit = 3000ull * examsInSession;
        while (driver.Failure().empty() && driver.Stats().examsStarted < examsInSession &&
               driver.Stats().events < eventLimit) {
            ExamEvent event = PickEvent(rng, habits, driver);
            unsigned ticks = 1;
            if (event == ExamEvent::Ticks) ticks = 1 + rng.Below(habits.longestTickRun);
            if (event >= ExamEvent::ClickRadioA && event <= ExamEvent::ClickRadioC)
                event = Informed(rng, habits, event);
            driver.Deliver(event, ticks);
        }
        total += driver.Stats();
        ASSERT_TRUE(driver.Failure().empty()) << "session " << session << ": " << driver.Failure();
    }
    std::cout << "[ random exams ] " << total.Summary() << "\n";

    // Fewer exams, as under valgrind, may miss the rarer paths; the full run must take them all.
    if (exams < kDefaultExamCount) return;
    EXPECT_GT(total.normalEnds, 0u);
    EXPECT_GT(total.allQuestionNormalEnds, 0u);
    EXPECT_GT(total.timeOuts, 0u);
    EXPECT_GT(total.timeOutsInFeedbackBox, 0u);
    EXPECT_GT(total.timeOutsInRequestBox, 0u);
    EXPECT_GT(total.resetsDuringExam, 0u);
    EXPECT_GT(total.confirmationsWithoutAnswer, 0u);
    EXPECT_GT(total.drawsWithoutCandidate, 0u);
}

}  // namespace

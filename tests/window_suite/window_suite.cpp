// The exam window's behaviour, written once and played on every layer through its driver: an
// exam with each feedback option, the walk through all 150 questions, Enter with no answer,
// reset, the time-out (also behind a box), the About box, no command behind a box, the ways out,
// and a whole exam by the keyboard alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "control_ids.h"
#include "exam_flow.h"
#include "question_bank.h"
#include "texts.h"
#include "window_driver.h"

namespace {

using Key = WindowDriver::Key;
constexpr int kRadios[] = {IDC_RADIO_A, IDC_RADIO_B, IDC_RADIO_C};
constexpr int kOptions[] = {IDC_CHECK_RANDOM15, IDC_CHECK_ALL_QUESTIONS, IDC_CHECK_RIGHT_WRONG,
                            IDC_CHECK_SHOW_SOLUTION};

// A text as the driver gives it: LF for a line break.
std::u16string Lf(std::u16string text)
{
    for (std::size_t at; (at = text.find(u"\r\n")) != std::u16string::npos;) text.erase(at, 1);
    return text;
}

// Printed as UTF-8 in a failure.
struct Text {
    std::u16string text;
    bool operator==(const Text&) const = default;
    friend void PrintTo(const Text& t, std::ostream* os) { *os << '"' << Utf8(t.text) << '"'; }
};
Text T(const std::u16string& text)
{
    return {Lf(text)};
}

class WindowSuite : public testing::Test {
protected:
    void SetUp() override
    {
        const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        const std::string suite =
            testing::UnitTest::GetInstance()->current_test_info()->test_suite_name();
        const std::string full = suite + "." + name;
        for (const SuiteExclusion& e : kSuiteExclusions)
            if (full.rfind(e.test, 0) == 0) GTEST_SKIP() << e.reason;
        w = StartProgram();
        ASSERT_TRUE(w) << "no exam window came up";
    }

    Text Shown(int id) { return {w->Text(id)}; }

    // The row of the question on screen.
    const QuestionRecord& Question()
    {
        const std::u16string number = w->Text(IDC_EDIT_QUESTION_NUMBER);
        const int n = std::stoi(Utf8(number));
        EXPECT_TRUE(n >= 1 && n <= kQuestionCount) << Utf8(number);
        return g_questionBank[std::clamp(n, 1, static_cast<int>(kQuestionCount)) - 1];
    }
    int RightAnswer() { return Question().chCorrect - 'A'; }

    // The window waiting for a start, its options as given.
    void ExpectWaiting()
    {
        EXPECT_EQ(Shown(IDOK), T(kCaptionStart));
        EXPECT_TRUE(w->Enabled(IDOK));
        EXPECT_EQ(Shown(IDC_EDIT_QUESTION), T(kInstructionsText));
        EXPECT_EQ(Shown(IDC_EDIT_QUESTION_NUMBER), T(u"0"));
        EXPECT_EQ(Shown(IDC_EDIT_SCORE), T(u"0 / 0"));
        for (int id : {IDC_EDIT_ANSWER_A, IDC_EDIT_ANSWER_B, IDC_EDIT_ANSWER_C})
            EXPECT_EQ(Shown(id), T(u""));
        for (int id : kRadios) EXPECT_FALSE(w->Visible(id));
        for (int id : kOptions) EXPECT_TRUE(w->Enabled(id));
        EXPECT_TRUE(w->Checked(IDC_CHECK_RANDOM15));
        EXPECT_FALSE(w->Checked(IDC_CHECK_ALL_QUESTIONS));
        EXPECT_TRUE(w->Enabled(IDC_BUTTON_RESET));
        EXPECT_TRUE(w->Enabled(IDCANCEL));
    }
    // A question on screen, waiting for its answer (ticked: the radio of that index).
    void ExpectQuestion(int ticked = -1)
    {
        EXPECT_EQ(Shown(IDOK), T(kCaptionConfirm));
        EXPECT_EQ(w->Enabled(IDOK), ticked >= 0);
        const QuestionRecord& row = Question();
        EXPECT_EQ(Shown(IDC_EDIT_QUESTION), T(row.szQuestion));
        EXPECT_EQ(Shown(IDC_EDIT_ANSWER_A), T(row.szAnswerA));
        EXPECT_EQ(Shown(IDC_EDIT_ANSWER_B), T(row.szAnswerB));
        EXPECT_EQ(Shown(IDC_EDIT_ANSWER_C), T(row.szAnswerC));
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(w->Visible(kRadios[i]));
            EXPECT_EQ(w->Checked(kRadios[i]), i == ticked);
        }
        for (int id : kOptions) EXPECT_FALSE(w->Enabled(id));
    }
    // The minutes and seconds that the time control shows.
    std::pair<int, int> Clock()
    {
        const std::string time = Utf8(w->Text(IDC_EDIT_TIME));
        const std::size_t colon = time.find(':');
        if (colon == std::string::npos) {
            ADD_FAILURE() << "no time shown: " << time;
            return {0, 0};
        }
        return {std::stoi(time.substr(0, colon)), std::stoi(time.substr(colon + 1))};
    }
    // Ticks until a box opens over the window, at most once more than the exam has seconds.
    void TickUntilABoxOpens(std::size_t open)
    {
        for (int i = 0; i <= 20 * 60 + 1 && w->Boxes().size() == open; ++i) w->Tick();
    }

    std::unique_ptr<WindowDriver> w;
};

// The answer given to the n-th question (from 0): right, except every third.
bool RightFor(int n)
{
    return n % 3 != 2;
}

enum class Feedback { RightWrong, Solution, None };

class WholeExam : public WindowSuite, public testing::WithParamInterface<Feedback> {};

// Fifteen questions, each feedback option: the boxes on the way, each over the question it
// answers, and the report over the last question with the final score.
TEST_P(WholeExam, FifteenQuestionsEndInTheReport)
{
    const Feedback feedback = GetParam();
    if (feedback == Feedback::RightWrong) w->Click(IDC_CHECK_RIGHT_WRONG);
    if (feedback == Feedback::None) w->Click(IDC_CHECK_SHOW_SOLUTION);
    EXPECT_EQ(w->Checked(IDC_CHECK_RIGHT_WRONG), feedback == Feedback::RightWrong);
    EXPECT_EQ(w->Checked(IDC_CHECK_SHOW_SOLUTION), feedback == Feedback::Solution);
    w->Click(IDOK);

    std::set<std::u16string> numbers;
    int right = 0;
    for (int n = 0; n < 15; ++n) {
        SCOPED_TRACE("question " + std::to_string(n + 1));
        ExpectQuestion();
        numbers.insert(w->Text(IDC_EDIT_QUESTION_NUMBER));
        const QuestionRecord row = Question();
        const int correct = row.chCorrect - 'A';
        const int answer = RightFor(n) ? correct : (correct + 1) % 3;
        w->Click(kRadios[answer]);
        ExpectQuestion(answer);
        const std::u16string scoreBefore = w->Text(IDC_EDIT_SCORE);
        w->Click(IDOK);
        right += answer == correct;

        std::vector<WindowDriver::Box> boxes = w->Boxes();
        const bool told =
            answer == correct ? feedback == Feedback::RightWrong : feedback != Feedback::None;
        if (told) {
            ASSERT_EQ(boxes.size(), 1u);
            if (answer == correct) {
                EXPECT_EQ(T(boxes[0].title), T(kTitleRight));
                EXPECT_EQ(T(boxes[0].text), T(kRightAnswer));
            } else {
                const char16_t* answers[] = {row.szAnswerA, row.szAnswerB, row.szAnswerC};
                EXPECT_EQ(T(boxes[0].title), T(kTitleWrong));
                EXPECT_EQ(T(boxes[0].text), T(WrongAnswerText(row.chCorrect, answers[correct])));
            }
            // Over the question just answered, its answer ticked, the score as it was.
            EXPECT_EQ(Shown(IDC_EDIT_SCORE), T(scoreBefore));
            EXPECT_TRUE(w->Checked(kRadios[answer]));
            w->CloseBox();
            boxes = w->Boxes();
        }
        if (n < 14) {
            EXPECT_TRUE(boxes.empty());
            EXPECT_EQ(Utf8(w->Text(IDC_EDIT_SCORE)),
                      std::to_string(right) + " / " + std::to_string(n + 1));
        } else {
            ASSERT_EQ(boxes.size(), 1u);
        }
    }
    EXPECT_EQ(numbers.size(), 15u);  // no question twice

    // The report, over the final score and the last question with nothing ticked; the clock
    // stopped before it, and it tells the time it shows.
    const WindowDriver::Box report = w->Boxes().at(0);
    EXPECT_EQ(T(report.title), T(kTitleReport));
    const auto [minutes, seconds] = Clock();
    EXPECT_EQ(T(report.text), T(ExamReportText(15, static_cast<std::uint8_t>(right), true,
                                               static_cast<std::uint8_t>(minutes),
                                               static_cast<std::uint8_t>(seconds))));
    EXPECT_EQ(Utf8(w->Text(IDC_EDIT_SCORE)), std::to_string(right) + " / 15");
    EXPECT_FALSE(w->Enabled(IDOK));
    for (int id : kRadios) EXPECT_FALSE(w->Checked(id));
    w->CloseBox();

    // Waiting again, in the 15-question mode, the feedback option kept.
    EXPECT_TRUE(w->Boxes().empty());
    ExpectWaiting();
    EXPECT_EQ(Shown(IDC_EDIT_TIME), T(u"20:00"));
    EXPECT_EQ(w->Checked(IDC_CHECK_RIGHT_WRONG), feedback == Feedback::RightWrong);
    EXPECT_EQ(w->Checked(IDC_CHECK_SHOW_SOLUTION), feedback == Feedback::Solution);
}

std::string FeedbackName(const testing::TestParamInfo<Feedback>& info)
{
    const char* names[] = {"RightWrong", "Solution", "None"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Feedback, WholeExam,
                         testing::Values(Feedback::RightWrong, Feedback::Solution, Feedback::None),
                         FeedbackName);

TEST_F(WindowSuite, OpensWaitingForAStart)
{
    ExpectWaiting();
    EXPECT_EQ(Shown(IDC_EDIT_TIME), T(u"20:00"));
    EXPECT_FALSE(w->Checked(IDC_CHECK_RIGHT_WRONG));
    EXPECT_TRUE(w->Checked(IDC_CHECK_SHOW_SOLUTION));
    EXPECT_EQ(w->Focus(), IDOK);
    EXPECT_TRUE(w->Boxes().empty());
}

// All 150 questions in the bank's order, untimed, with no box until the report.
TEST_F(WindowSuite, AllQuestionsWalkThroughTheBankInOrder)
{
    w->Click(IDC_CHECK_ALL_QUESTIONS);
    EXPECT_EQ(Shown(IDC_EDIT_TIME), T(kNotApplicable));
    w->Click(IDC_CHECK_SHOW_SOLUTION);
    w->Click(IDOK);
    int right = 0;
    for (int n = 1; n <= kQuestionCount; ++n) {
        ASSERT_EQ(Utf8(w->Text(IDC_EDIT_QUESTION_NUMBER)), std::to_string(n));
        const QuestionRecord& row = g_questionBank[n - 1];
        ASSERT_EQ(Shown(IDC_EDIT_QUESTION), T(row.szQuestion));
        const int correct = row.chCorrect - 'A';
        const int answer = RightFor(n - 1) ? correct : (correct + 2) % 3;
        right += answer == correct;
        w->Click(kRadios[answer]);
        w->Click(IDOK);
        if (n < kQuestionCount) {
            ASSERT_TRUE(w->Boxes().empty()) << "at question " << n;
        }
    }
    const std::vector<WindowDriver::Box> boxes = w->Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(T(boxes[0].title), T(kTitleReport));
    EXPECT_EQ(T(boxes[0].text),
              T(ExamReportText(150, static_cast<std::uint8_t>(right), false, 0, 0)));
    EXPECT_EQ(Shown(IDC_EDIT_TIME), T(kNotApplicable));
    w->CloseBox();
    ExpectWaiting();
    EXPECT_EQ(Shown(IDC_EDIT_TIME), T(u"20:00"));
}

// How the exam was started before Enter is pressed with no answer ticked: the start takes the
// focused button or check box away, and Enter must still ask for an answer.
enum class StartBy { Click, Enter, Space, EnterOnACheckBox };

class EnterWithNoAnswer : public WindowSuite, public testing::WithParamInterface<StartBy> {};

TEST_P(EnterWithNoAnswer, AsksForOneInABoxTitledByTheProgram)
{
    switch (GetParam()) {
        case StartBy::Click:
            w->Click(IDOK);
            break;
        case StartBy::Enter:
            w->Press(Key::Enter);
            break;
        case StartBy::Space:
            w->Press(Key::Space);
            break;
        case StartBy::EnterOnACheckBox:
            for (int i = 0; i < 12 && w->Focus() != IDC_CHECK_RIGHT_WRONG; ++i) w->Press(Key::Tab);
            ASSERT_EQ(w->Focus(), IDC_CHECK_RIGHT_WRONG);
            w->Press(Key::Enter);
            break;
    }
    ExpectQuestion();
    const Text question = Shown(IDC_EDIT_QUESTION);

    w->Press(Key::Enter);
    const std::vector<WindowDriver::Box> boxes = w->Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(T(boxes[0].title), T(u"Vizora"));
    EXPECT_EQ(T(boxes[0].text), T(kSelectFirst));
    w->CloseBox();
    // The question stands, unanswered; the program runs on.
    EXPECT_TRUE(w->Running());
    ExpectQuestion();
    EXPECT_EQ(Shown(IDC_EDIT_QUESTION), question);
    EXPECT_EQ(Shown(IDC_EDIT_SCORE), T(u"0 / 0"));

    // Once an answer is ticked, Enter confirms it.
    w->Click(IDC_RADIO_B);
    w->Press(Key::Enter);
    while (!w->Boxes().empty()) w->CloseBox();
    EXPECT_EQ(Utf8(w->Text(IDC_EDIT_SCORE)).substr(1), " / 1");
}

std::string StartName(const testing::TestParamInfo<StartBy>& info)
{
    const char* names[] = {"Click", "Enter", "Space", "EnterOnACheckBox"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Starts, EnterWithNoAnswer,
                         testing::Values(StartBy::Click, StartBy::Enter, StartBy::Space,
                                         StartBy::EnterOnACheckBox),
                         StartName);

TEST_F(WindowSuite, ResetDuringAnExamWaitsWithTheDefaultOptions)
{
    w->Click(IDC_CHECK_RIGHT_WRONG);
    w->Click(IDOK);
    w->Click(kRadios[RightAnswer()]);
    w->Click(IDOK);
    w->CloseBox();
    w->Tick();
    w->Click(IDC_RADIO_C);
    w->Click(IDC_BUTTON_RESET);
    EXPECT_TRUE(w->Boxes().empty());
    ExpectWaiting();
    EXPECT_EQ(Shown(IDC_EDIT_TIME), T(u"20:00"));
    EXPECT_FALSE(w->Checked(IDC_CHECK_RIGHT_WRONG));
    EXPECT_TRUE(w->Checked(IDC_CHECK_SHOW_SOLUTION));
}

// The clock runs out with one answer right and one ticked, never confirmed: not counted.
TEST_F(WindowSuite, TheClockRunsOutInTheTimeOutReport)
{
    w->Click(IDOK);
    w->Click(kRadios[RightAnswer()]);
    w->Click(IDOK);
    w->Click(IDC_RADIO_B);
    TickUntilABoxOpens(0);
    const std::vector<WindowDriver::Box> boxes = w->Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(T(boxes[0].title), T(kTitleTimeOut));
    EXPECT_EQ(T(boxes[0].text), T(TimeOutReportText(1, 1)));
    EXPECT_EQ(Shown(IDC_EDIT_TIME), T(kTimeIsUp));
    w->CloseBox();
    ExpectWaiting();
    EXPECT_EQ(Shown(IDC_EDIT_TIME), T(u"20:00"));
}

// A wrong answer's box is open when the clock runs out: the report opens over it, and once
// both are closed the program goes on as usual.
TEST_F(WindowSuite, TheClockRunsOutWhileAFeedbackBoxIsOpen)
{
    w->Click(IDOK);
    w->Click(kRadios[(RightAnswer() + 1) % 3]);
    w->Click(IDOK);
    ASSERT_EQ(w->Boxes().size(), 1u);
    TickUntilABoxOpens(1);
    const std::vector<WindowDriver::Box> boxes = w->Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(T(boxes[0].title), T(kTitleTimeOut));
    EXPECT_EQ(T(boxes[0].text), T(TimeOutReportText(1, 0)));
    EXPECT_EQ(T(boxes[1].title), T(kTitleWrong));
    w->CloseBox();
    ASSERT_EQ(w->Boxes().size(), 1u);
    w->CloseBox();
    EXPECT_TRUE(w->Boxes().empty());
    ExpectWaiting();
    EXPECT_EQ(Shown(IDC_EDIT_TIME), T(u"20:00"));
    w->Click(IDOK);
    ExpectQuestion();
    EXPECT_EQ(Shown(IDC_EDIT_SCORE), T(u"0 / 0"));
}

TEST_F(WindowSuite, TheClockRunsOutWhileTheAboutBoxIsOpen)
{
    w->Click(IDOK);
    w->OpenAbout();
    ASSERT_EQ(w->Boxes().size(), 1u);
    TickUntilABoxOpens(1);
    const std::vector<WindowDriver::Box> boxes = w->Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(T(boxes[0].title), T(kTitleTimeOut));
    EXPECT_EQ(T(boxes[1].title), T(u"Over SportVizora"));
    w->CloseBox();
    w->CloseBox();
    EXPECT_TRUE(w->Boxes().empty());
    ExpectWaiting();
    EXPECT_EQ(Shown(IDC_EDIT_TIME), T(u"20:00"));
}

class AboutBox : public WindowSuite, public testing::WithParamInterface<bool> {};

// The window menu's About command, waiting or during an exam: the box, the clock counting on
// behind it, and the window as it was once the box is closed.
TEST_P(AboutBox, OpensOverTheWindowAndLeavesItAsItWas)
{
    const bool duringExam = GetParam();
    if (duringExam) w->Click(IDOK);
    const Text question = Shown(IDC_EDIT_QUESTION);
    w->OpenAbout();
    const std::vector<WindowDriver::Box> boxes = w->Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(T(boxes[0].title), T(u"Over SportVizora"));
    if (duringExam) {
        const auto before = Clock();
        w->Tick();
        EXPECT_NE(Clock(), before);
    }
    w->CloseBox();
    EXPECT_TRUE(w->Boxes().empty());
    EXPECT_TRUE(w->Running());
    EXPECT_EQ(Shown(IDC_EDIT_QUESTION), question);
    if (duringExam)
        ExpectQuestion();
    else
        ExpectWaiting();
}

INSTANTIATE_TEST_SUITE_P(Moments, AboutBox, testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "DuringAnExam" : "Waiting");
});

// While a box is open the window's controls send no command: clicks on them change nothing,
// during an exam and while waiting.
TEST_F(WindowSuite, NoCommandBehindAnOpenBox)
{
    w->OpenAbout();
    for (int id : {IDOK, IDC_CHECK_ALL_QUESTIONS, IDC_CHECK_RIGHT_WRONG, IDC_BUTTON_RESET})
        w->Click(id);
    w->CloseBox();
    EXPECT_TRUE(w->Boxes().empty());
    ExpectWaiting();
    EXPECT_FALSE(w->Checked(IDC_CHECK_RIGHT_WRONG));
    EXPECT_EQ(Shown(IDC_EDIT_TIME), T(u"20:00"));

    w->Click(IDOK);
    w->OpenAbout();
    ASSERT_EQ(w->Boxes().size(), 1u);
    const Text number = Shown(IDC_EDIT_QUESTION_NUMBER);
    for (int id : {IDC_RADIO_A, IDC_BUTTON_RESET, IDCANCEL}) w->Click(id);
    EXPECT_EQ(w->Boxes().size(), 1u);
    w->CloseBox();
    EXPECT_TRUE(w->Running());
    ExpectQuestion();
    EXPECT_EQ(Shown(IDC_EDIT_QUESTION_NUMBER), number);
}

// The ways out, waiting and during an exam: the program ends at once, with no box.
enum class Exit { Afsluiten, Escape, AfsluitenByKeyboard };

class EndsTheProgram : public WindowSuite,
                       public testing::WithParamInterface<std::tuple<Exit, bool>> {};

TEST_P(EndsTheProgram, AtOnceWithNoBox)
{
    const auto [exit, duringExam] = GetParam();
    if (duringExam) {
        w->Click(IDOK);
        w->Click(IDC_RADIO_A);
    }
    switch (exit) {
        case Exit::Afsluiten:
            w->Click(IDCANCEL);
            break;
        case Exit::Escape:
            w->Press(Key::Escape);
            break;
        case Exit::AfsluitenByKeyboard:
            for (int i = 0; i < 12 && w->Focus() != IDCANCEL; ++i) w->Press(Key::Tab);
            ASSERT_EQ(w->Focus(), IDCANCEL);
            w->Press(Key::Enter);
            break;
    }
    EXPECT_TRUE(w->Ended());
}

std::string ExitName(const testing::TestParamInfo<std::tuple<Exit, bool>>& info)
{
    const char* names[] = {"Afsluiten", "Escape", "AfsluitenByKeyboard"};
    return std::string(names[static_cast<int>(std::get<0>(info.param))]) +
           (std::get<1>(info.param) ? "DuringAnExam" : "Waiting");
}

INSTANTIATE_TEST_SUITE_P(Ways, EndsTheProgram,
                         testing::Combine(testing::Values(Exit::Afsluiten, Exit::Escape,
                                                          Exit::AfsluitenByKeyboard),
                                          testing::Bool()),
                         ExitName);

// A whole exam by the keyboard alone, with the right/wrong boxes: Enter starts it, the focus is
// on answer A when a question comes, the arrows move among the answers and never leave them,
// Space ticks, Enter confirms and closes the boxes. After the report the focus is on the start,
// and Enter starts the next exam there rather than ending the program.
TEST_F(WindowSuite, AWholeExamByTheKeyboardAlone)
{
    const auto inAnswers = [&] {
        const int focus = w->Focus();
        return focus == IDC_RADIO_A || focus == IDC_RADIO_B || focus == IDC_RADIO_C;
    };
    for (int i = 0; i < 12 && w->Focus() != IDC_CHECK_RIGHT_WRONG; ++i) w->Press(Key::Tab);
    ASSERT_EQ(w->Focus(), IDC_CHECK_RIGHT_WRONG);
    w->Press(Key::Space);
    ASSERT_TRUE(w->Checked(IDC_CHECK_RIGHT_WRONG));
    for (int i = 0; i < 12 && w->Focus() != IDOK; ++i) w->Press(Key::ShiftTab);
    ASSERT_EQ(w->Focus(), IDOK);
    w->Press(Key::Enter);

    int right = 0;
    for (int n = 0; n < 15; ++n) {
        SCOPED_TRACE("question " + std::to_string(n + 1));
        ExpectQuestion();
        ASSERT_EQ(w->Focus(), IDC_RADIO_A);
        // Up from A and down from C stay in the answers.
        w->Press(Key::Up);
        EXPECT_TRUE(inAnswers());
        for (int i = 0; i < 3 && w->Focus() != IDC_RADIO_C; ++i) w->Press(Key::Down);
        ASSERT_EQ(w->Focus(), IDC_RADIO_C);
        w->Press(Key::Down);
        EXPECT_TRUE(inAnswers());

        const int correct = RightAnswer();
        const int answer = RightFor(n) ? correct : (correct + 1) % 3;
        for (int i = 0; i < 3 && w->Focus() != kRadios[answer]; ++i) w->Press(Key::Up);
        ASSERT_EQ(w->Focus(), kRadios[answer]);
        if (!w->Checked(kRadios[answer])) w->Press(Key::Space);
        ExpectQuestion(answer);
        w->Press(Key::Enter);
        right += answer == correct;
        const std::vector<WindowDriver::Box> boxes = w->Boxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(T(boxes.back().title), T(answer == correct ? kTitleRight : kTitleWrong));
        w->Press(Key::Enter);
        if (n == 14) {
            EXPECT_EQ(T(w->Boxes().at(0).title), T(kTitleReport));
            EXPECT_EQ(Utf8(w->Text(IDC_EDIT_SCORE)), std::to_string(right) + " / 15");
            w->Press(Key::Enter);
        }
        ASSERT_TRUE(w->Boxes().empty());
    }
    ExpectWaiting();
    EXPECT_EQ(w->Focus(), IDOK);
    w->Press(Key::Enter);
    EXPECT_TRUE(w->Running());
    ExpectQuestion();
    EXPECT_EQ(w->Focus(), IDC_RADIO_A);
}

}  // namespace

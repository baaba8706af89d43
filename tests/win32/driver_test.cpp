// The real Vizora.exe, driven from outside as a user's clicks and keys reach it: every test starts
// the program, finds its window, clicks controls by id, reads their texts and closes the boxes
// that the program opens, as another process sees them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control_ids.h"
#include "question_bank.h"

#include <windows.h>

namespace {

using namespace std::string_literals;

const std::wstring kCaption = L"OefenExamen SportVizora (Versie 1.1)";
const std::wstring kInstructions =
    L"Klik op \"Start Proefexamen\" om een examen te starten.\r\n"
    L"Het offici\u00eble examen bestaat uit 15 vragen welke opgelost moeten zijn binnen 20 "
    L"minuten.\r\n"
    L"Er is ook de keuze om alle 150 vragen op te lossen zonder tijdsbestek.\r\n"
    L"Hierna word de score weergegeven. Alvast veel Succes!";
constexpr int kBoxTextId = 0xFFFF;  // the text of a message box

std::wstring Wide(const char16_t* s)
{
    return std::wstring(reinterpret_cast<const wchar_t*>(s));
}

std::wstring TextOf(HWND hwnd)
{
    wchar_t buffer[4096] = {};
    DWORD_PTR n = 0;
    SendMessageTimeoutW(hwnd, WM_GETTEXT, 4096, reinterpret_cast<LPARAM>(buffer), SMTO_NORMAL,
                        10000, &n);
    return std::wstring(buffer, n);
}

struct Box {
    HWND hwnd = nullptr;
    std::wstring title, text;
};

class Program {
public:
    Program()
    {
        // The program of this build, or the one that VIZORA_EXE names (the installed one, say).
        std::wstring path = L"Z:" VIZORA_EXE;
        for (wchar_t& c : path)
            if (c == L'/') c = L'\\';
        if (const wchar_t* other = _wgetenv(L"VIZORA_EXE")) path = other;
        STARTUPINFOW si{};
        si.cb = sizeof si;
        if (!CreateProcessW(path.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                            &si, &m_process))
            return;
        // Found when it is shown and has its controls.
        for (int i = 0; i < 400 && !m_main; ++i) {
            EnumWindows(&Program::FindMain, reinterpret_cast<LPARAM>(this));
            if (!m_main) Sleep(50);
        }
    }
    ~Program()
    {
        if (!m_process.hProcess) return;
        if (WaitForSingleObject(m_process.hProcess, 0) == WAIT_TIMEOUT) {
            TerminateProcess(m_process.hProcess, 3);
            WaitForSingleObject(m_process.hProcess, 10000);
        }
        CloseHandle(m_process.hThread);
        CloseHandle(m_process.hProcess);
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    HWND Main() const { return m_main; }
    HWND Item(int id) const { return GetDlgItem(m_main, id); }
    std::wstring Text(int id) const { return TextOf(Item(id)); }
    bool Checked(int id) const { return SendMessageW(Item(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }
    bool Visible(int id) const { return IsWindowVisible(Item(id)); }
    bool Enabled(int id) const { return IsWindowEnabled(Item(id)); }

    // Delivers the message, and returns once the program has handled it or waits in a box that
    // the message opened: the message goes ahead of a WM_NULL that is sent after it, which a
    // box's loop answers too.
    void Deliver(HWND hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const
    {
        SendNotifyMessageW(hwnd, message, wParam, lParam);
        SendMessageTimeoutW(m_main, WM_NULL, 0, 0, SMTO_NORMAL, 10000, nullptr);
    }
    // Closes a box by the message, and waits until the box is gone: its loop ends, and the box
    // is destroyed, only after the messages that were sent with it.
    void CloseWith(HWND box, HWND to, UINT message, WPARAM wParam = 0) const
    {
        Deliver(to, message, wParam);
        for (int i = 0; i < 200 && IsWindow(box); ++i) Sleep(5);
        SendMessageTimeoutW(m_main, WM_NULL, 0, 0, SMTO_NORMAL, 10000, nullptr);
    }
    void Click(int id) const { Deliver(Item(id), BM_CLICK); }
    void Tick() const { Deliver(m_main, WM_TIMER, 1); }
    // A key for the control with the focus: the dialog manager takes it from the window's queue.
    void Key(UINT vk) const
    {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        HWND focus = GetGUIThreadInfo(m_process.dwThreadId, &info) && info.hwndFocus
                         ? info.hwndFocus
                         : m_main;
        PostMessageW(focus, WM_KEYDOWN, vk, 0);
        PostMessageW(focus, WM_KEYUP, vk, 0);
    }
    // The boxes once one is open, or none after five seconds.
    std::vector<Box> AwaitBoxes() const
    {
        for (int i = 0; i < 100; ++i) {
            std::vector<Box> boxes = Boxes();
            if (!boxes.empty()) return boxes;
            Sleep(50);
        }
        return {};
    }

    // The boxes that the program has open, the last opened first.
    std::vector<Box> Boxes() const
    {
        m_boxes.clear();
        EnumWindows(&Program::FindBoxes, reinterpret_cast<LPARAM>(this));
        return m_boxes;
    }
    // The one open box, closed with its OK button.
    Box CloseBox() const
    {
        const std::vector<Box> boxes = Boxes();
        if (boxes.empty()) return {};
        Box box = boxes.front();
        CloseWith(box.hwnd, GetDlgItem(box.hwnd, IDOK), BM_CLICK);
        return box;
    }

    bool Ended(DWORD ms = 10000) const
    {
        return WaitForSingleObject(m_process.hProcess, ms) == WAIT_OBJECT_0;
    }

    // The right answer to the question on screen, from 0 for A.
    int RightAnswer() const
    {
        const std::wstring question = Text(IDC_EDIT_QUESTION), a = Text(IDC_EDIT_ANSWER_A);
        for (const QuestionRecord& q : g_questionBank)
            if (Wide(q.szQuestion) == question && Wide(q.szAnswerA) == a) return q.chCorrect - 'A';
        ADD_FAILURE() << "the question on screen is not in the bank";
        return 0;
    }
    void Answer(int index) const { Click(IDC_RADIO_A + index); }

private:
    static BOOL CALLBACK FindMain(HWND hwnd, LPARAM self)
    {
        auto* p = reinterpret_cast<Program*>(self);
        DWORD pid = 0;
        GetWindowThreadProcessId(hwnd, &pid);
        if (pid != p->m_process.dwProcessId || !IsWindowVisible(hwnd) || GetWindow(hwnd, GW_OWNER))
            return TRUE;
        if (TextOf(hwnd) != kCaption || !GetDlgItem(hwnd, IDC_CHECK_SHOW_SOLUTION)) return TRUE;
        p->m_main = hwnd;
        return FALSE;
    }
    static BOOL CALLBACK FindBoxes(HWND hwnd, LPARAM self)
    {
        auto* p = reinterpret_cast<const Program*>(self);
        DWORD pid = 0;
        GetWindowThreadProcessId(hwnd, &pid);
        wchar_t cls[64] = {};
        GetClassNameW(hwnd, cls, 64);
        // A box is shown once its loop has nothing left to do: it counts from when it is made.
        if (pid == p->m_process.dwProcessId && hwnd != p->m_main && GetWindow(hwnd, GW_OWNER) &&
            std::wstring(cls) == L"#32770") {
            HWND text = GetDlgItem(hwnd, kBoxTextId);
            p->m_boxes.push_back({hwnd, TextOf(hwnd), text ? TextOf(text) : L""});
        }
        return TRUE;
    }

    PROCESS_INFORMATION m_process{};
    HWND m_main = nullptr;
    mutable std::vector<Box> m_boxes;
};

class Vizora : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(p.Main()) << "no exam window came up"; }
    // Every question of the exam answered, right where `right` says so for its number (from 0),
    // and every box it opens closed and kept.
    std::vector<Box> TakeExam(int questions, bool (*right)(int))
    {
        std::vector<Box> boxes;
        for (int i = 0; i < questions; ++i) {
            const int correct = p.RightAnswer();
            p.Answer(right(i) ? correct : (correct + 1) % 3);
            p.Click(IDOK);
            while (!p.Boxes().empty()) boxes.push_back(p.CloseBox());
        }
        return boxes;
    }

    Program p;
};

bool Alternate(int i)
{
    return i % 2 == 0;
}

TEST_F(Vizora, OpensWaitingForAStart)
{
    EXPECT_EQ(p.Text(IDOK), L"Start Proefexamen");
    EXPECT_EQ(p.Text(IDC_EDIT_QUESTION), kInstructions);
    EXPECT_EQ(p.Text(IDC_EDIT_TIME), L"20:00");
    EXPECT_EQ(p.Text(IDC_EDIT_SCORE), L"0 / 0");
    EXPECT_EQ(p.Text(IDC_EDIT_QUESTION_NUMBER), L"0");
    for (int id : {IDC_RADIO_A, IDC_RADIO_B, IDC_RADIO_C}) EXPECT_FALSE(p.Visible(id));
    EXPECT_TRUE(p.Checked(IDC_CHECK_RANDOM15));
    EXPECT_FALSE(p.Checked(IDC_CHECK_ALL_QUESTIONS));
    EXPECT_FALSE(p.Checked(IDC_CHECK_RIGHT_WRONG));
    EXPECT_TRUE(p.Checked(IDC_CHECK_SHOW_SOLUTION));
    EXPECT_TRUE(p.Boxes().empty());
}

// The three feedback settings: right and wrong told, only the solution after a wrong answer,
// nothing until the report.
struct Feedback {
    const char* name;
    bool rightWrong, showSolution;
    int rightBoxes, wrongBoxes;  // in an exam of 8 right and 7 wrong answers
    friend void PrintTo(const Feedback& f, std::ostream* os) { *os << f.name; }
};

class FeedbackExam : public Vizora, public testing::WithParamInterface<Feedback> {};

TEST_P(FeedbackExam, FifteenQuestionsEndInTheReport)
{
    const Feedback& f = GetParam();
    if (f.rightWrong) p.Click(IDC_CHECK_RIGHT_WRONG);
    if (!f.showSolution && !f.rightWrong) p.Click(IDC_CHECK_SHOW_SOLUTION);
    ASSERT_EQ(p.Checked(IDC_CHECK_RIGHT_WRONG), f.rightWrong);
    ASSERT_EQ(p.Checked(IDC_CHECK_SHOW_SOLUTION), f.showSolution);

    p.Click(IDOK);
    EXPECT_EQ(p.Text(IDOK), L"Antwoord Bevestigen!");
    for (int id : {IDC_RADIO_A, IDC_RADIO_B, IDC_RADIO_C}) EXPECT_TRUE(p.Visible(id));
    for (int id : {IDC_CHECK_RANDOM15, IDC_CHECK_ALL_QUESTIONS}) EXPECT_FALSE(p.Enabled(id));

    const std::vector<Box> boxes = TakeExam(15, Alternate);
    int right = 0, wrong = 0;
    for (std::size_t i = 0; i + 1 < boxes.size(); ++i) {
        if (boxes[i].title == L"Goed Antwoord:") {
            ++right;
            EXPECT_EQ(boxes[i].text, L"Dat was een correct Antwoord!!!");
        } else {
            ++wrong;
            EXPECT_EQ(boxes[i].title, L"Fout Antwoord:");
            EXPECT_EQ(
                boxes[i].text.rfind(L"Aiaiai!!! Da's helaas fout! Het juiste antwoord was ", 0),
                0u);
        }
    }
    EXPECT_EQ(right, f.rightBoxes);
    EXPECT_EQ(wrong, f.wrongBoxes);
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().title, L"ExamenUitslag:");
    EXPECT_EQ(boxes.back().text.rfind(L"Het ProefExamen zit erop!\r\nU hebt 15 vragen beantwoord, "
                                      L"waarvan U er\r\n8 juist van hebt beantwoord.\r\n",
                                      0),
              0u);
    EXPECT_NE(boxes.back().text.find(L"resterende tijd over.\r\nHelaas, U bent niet geslaagd voor "
                                     L"het proefexamen."),
              std::wstring::npos);
    // Waiting again.
    EXPECT_EQ(p.Text(IDOK), L"Start Proefexamen");
    EXPECT_EQ(p.Text(IDC_EDIT_SCORE), L"0 / 0");
    EXPECT_FALSE(p.Visible(IDC_RADIO_A));
}

INSTANTIATE_TEST_SUITE_P(Settings, FeedbackExam,
                         testing::Values(Feedback{"RightWrong", true, false, 8, 7},
                                         Feedback{"Solution", false, true, 0, 7},
                                         Feedback{"None", false, false, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Vizora, AllQuestionsWalkThroughTheBankInOrder)
{
    p.Click(IDC_CHECK_ALL_QUESTIONS);
    EXPECT_EQ(p.Text(IDC_EDIT_TIME), L"N.v.t.");
    p.Click(IDC_CHECK_SHOW_SOLUTION);  // no box until the report
    p.Click(IDOK);
    for (int n = 1; n <= kQuestionCount; ++n) {
        ASSERT_EQ(p.Text(IDC_EDIT_QUESTION_NUMBER), std::to_wstring(n));
        ASSERT_EQ(p.Text(IDC_EDIT_QUESTION), Wide(g_questionBank[n - 1].szQuestion));
        p.Answer(g_questionBank[n - 1].chCorrect - 'A');
        p.Click(IDOK);
        if (n < kQuestionCount) {
            ASSERT_TRUE(p.Boxes().empty()) << "at question " << n;
        }
    }
    const Box report = p.CloseBox();
    EXPECT_EQ(report.title, L"ExamenUitslag:");
    EXPECT_EQ(report.text,
              L"Het ProefExamen zit erop!\r\nU hebt 150 vragen beantwoord, waarvan U "
              L"er\r\n150 juist van hebt beantwoord.\r\nProficiat! U bent Geslaagd!");
}

TEST_F(Vizora, EnterWithNoAnswerAsksForOneInABoxTitledByTheProgramFile)
{
    p.Click(IDOK);
    const std::wstring question = p.Text(IDC_EDIT_QUESTION);
    p.Key(VK_RETURN);
    ASSERT_EQ(p.AwaitBoxes().size(), 1u);
    const Box box = p.CloseBox();
    EXPECT_EQ(box.title, L"Vizora");
    EXPECT_EQ(box.text, L"Gelieve eerst een antwoord te selecteren");
    // The question stands, unanswered.
    EXPECT_EQ(p.Text(IDC_EDIT_QUESTION), question);
    EXPECT_EQ(p.Text(IDC_EDIT_SCORE), L"0 / 0");
}

TEST_F(Vizora, ResetDuringAnExamWaitsWithTheDefaultOptions)
{
    p.Click(IDC_CHECK_RIGHT_WRONG);
    p.Click(IDOK);
    TakeExam(2, Alternate);
    p.Tick();
    p.Click(IDC_BUTTON_RESET);
    EXPECT_EQ(p.Text(IDOK), L"Start Proefexamen");
    EXPECT_EQ(p.Text(IDC_EDIT_QUESTION), kInstructions);
    EXPECT_EQ(p.Text(IDC_EDIT_TIME), L"20:00");
    EXPECT_EQ(p.Text(IDC_EDIT_SCORE), L"0 / 0");
    EXPECT_FALSE(p.Visible(IDC_RADIO_A));
    EXPECT_FALSE(p.Checked(IDC_CHECK_RIGHT_WRONG));
    EXPECT_TRUE(p.Checked(IDC_CHECK_SHOW_SOLUTION));
    EXPECT_TRUE(p.Enabled(IDC_CHECK_ALL_QUESTIONS));
}

TEST_F(Vizora, ADisabledOptionTakesNoClick)
{
    p.Click(IDOK);
    ASSERT_FALSE(p.Enabled(IDC_CHECK_ALL_QUESTIONS));
    // A click sent to it runs no command: the exam keeps its mode and its clock.
    p.Click(IDC_CHECK_ALL_QUESTIONS);
    EXPECT_TRUE(p.Checked(IDC_CHECK_RANDOM15));
    EXPECT_NE(p.Text(IDC_EDIT_TIME), L"N.v.t.");
    EXPECT_EQ(p.Text(IDOK), L"Antwoord Bevestigen!");
}

TEST_F(Vizora, TheClockRunsOutInTheTimeOutReport)
{
    p.Click(IDOK);
    p.Tick();
    // The window's own timer may have ticked too.
    EXPECT_LE(p.Text(IDC_EDIT_TIME), L"19:59");
    // The window's own timer ticks too, while the test runs.
    for (int ticks = 1; p.Boxes().empty() && ticks < 20 * 60; ++ticks) p.Tick();
    const Box report = p.CloseBox();
    EXPECT_EQ(report.title, L"Uitslag van het Examen:");
    EXPECT_EQ(report.text,
              L"Het ProefExamen zit erop!\r\nU hebt 0 vragen beantwoord, waarvan U "
              L"er\r\n0 juist van hebt beantwoord.\r\nHelaas, U bent niet geslaagd\r\n"
              L"omdat U niet voldoende juiste antwoorden\r\ngegeven hebt voordat de "
              L"tijd verstreek.");
    EXPECT_EQ(p.Text(IDOK), L"Start Proefexamen");
    EXPECT_EQ(p.Text(IDC_EDIT_TIME), L"20:00");
}

TEST_F(Vizora, TheClockRunsOutWhileAFeedbackBoxIsOpen)
{
    p.Click(IDC_CHECK_RIGHT_WRONG);
    p.Click(IDOK);
    p.Answer(p.RightAnswer());
    p.Click(IDOK);
    ASSERT_EQ(p.Boxes().size(), 1u);
    for (int i = 0; p.Boxes().size() < 2 && i < 20 * 60; ++i) p.Tick();
    const std::vector<Box> boxes = p.Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes.front().title, L"Uitslag van het Examen:");
    p.CloseBox();
    EXPECT_EQ(p.CloseBox().title, L"Goed Antwoord:");
    EXPECT_TRUE(p.Boxes().empty());
    EXPECT_EQ(p.Text(IDOK), L"Start Proefexamen");
    EXPECT_FALSE(p.Visible(IDC_RADIO_A));
}

TEST_F(Vizora, TheClockRunsOutWhileTheAboutBoxIsOpen)
{
    p.Click(IDOK);
    p.Deliver(p.Main(), WM_SYSCOMMAND, 0x10);
    ASSERT_EQ(p.Boxes().size(), 1u);
    for (int i = 0; p.Boxes().size() < 2 && i < 20 * 60; ++i) p.Tick();
    ASSERT_EQ(p.Boxes().size(), 2u);
    EXPECT_EQ(p.CloseBox().title, L"Uitslag van het Examen:");
    EXPECT_EQ(p.CloseBox().title, L"Over SportVizora");
    EXPECT_TRUE(p.Boxes().empty());
    EXPECT_EQ(p.Text(IDOK), L"Start Proefexamen");
    EXPECT_EQ(p.Text(IDC_EDIT_TIME), L"20:00");
}

TEST_F(Vizora, TheWindowMenusAboutCommandOpensTheAboutBox)
{
    for (bool duringExam : {false, true}) {
        SCOPED_TRACE(duringExam ? "during an exam" : "waiting");
        if (duringExam) p.Click(IDOK);
        for (WPARAM id : {0x10, 0x1F}) {
            p.Deliver(p.Main(), WM_SYSCOMMAND, id);
            const std::vector<Box> boxes = p.Boxes();
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].title, L"Over SportVizora");
            EXPECT_EQ(GetWindow(boxes[0].hwnd, GW_OWNER), p.Main());
            EXPECT_EQ(TextOf(GetDlgItem(boxes[0].hwnd, IDOK)), L"OK");
            // The clock keeps counting behind it.
            const std::wstring time = p.Text(IDC_EDIT_TIME);
            if (duringExam) {
                p.Tick();
                EXPECT_NE(p.Text(IDC_EDIT_TIME), time);
            }
            p.CloseWith(boxes[0].hwnd, GetDlgItem(boxes[0].hwnd, IDOK), BM_CLICK);
            EXPECT_TRUE(p.Boxes().empty());
        }
    }
}

// Every way out of the About box: the keys as the dialog manager takes them from the box's
// focused control, Escape's command and the close box; the program goes on behind it.
struct AboutExit {
    const char* name;
    void (*close)(const Program& p, HWND box);
    friend void PrintTo(const AboutExit& e, std::ostream* os) { *os << e.name; }
};

class AboutBoxExit : public Vizora, public testing::WithParamInterface<AboutExit> {};

TEST_P(AboutBoxExit, ClosesTheBoxAndLeavesTheProgramRunning)
{
    for (bool duringExam : {false, true}) {
        SCOPED_TRACE(duringExam ? "during an exam" : "waiting");
        if (duringExam) p.Click(IDOK);
        p.Deliver(p.Main(), WM_SYSCOMMAND, 0x10);
        ASSERT_EQ(p.Boxes().size(), 1u);
        HWND box = p.Boxes()[0].hwnd;
        GetParam().close(p, box);
        for (int i = 0; i < 200 && IsWindow(box); ++i) Sleep(5);
        EXPECT_FALSE(IsWindow(box));
        EXPECT_TRUE(p.Boxes().empty());
        EXPECT_FALSE(p.Ended(0));
        EXPECT_EQ(p.Text(IDOK), duringExam ? L"Antwoord Bevestigen!" : L"Start Proefexamen");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, AboutBoxExit,
    testing::Values(
        AboutExit{"EnterKey", [](const Program& p, HWND) { p.Key(VK_RETURN); }},
        AboutExit{"EscapeKey", [](const Program& p, HWND) { p.Key(VK_ESCAPE); }},
        AboutExit{"CancelCommand",
                  [](const Program& p, HWND box) { p.Deliver(box, WM_COMMAND, IDCANCEL); }},
        AboutExit{"CloseBox", [](const Program& p, HWND box) { p.Deliver(box, WM_CLOSE); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The window menu's own commands keep their usual effect, waiting or during an exam.
TEST_F(Vizora, TheWindowMenusMinimiseAndRestoreKeepTheirEffect)
{
    for (bool duringExam : {false, true}) {
        SCOPED_TRACE(duringExam ? "during an exam" : "waiting");
        if (duringExam) p.Click(IDOK);
        p.Deliver(p.Main(), WM_SYSCOMMAND, SC_MINIMIZE);
        EXPECT_TRUE(IsIconic(p.Main()));
        p.Deliver(p.Main(), WM_SYSCOMMAND, SC_RESTORE);
        EXPECT_FALSE(IsIconic(p.Main()));
        EXPECT_TRUE(IsWindowVisible(p.Main()));
        EXPECT_TRUE(p.Boxes().empty());
        EXPECT_EQ(p.Text(IDOK), duringExam ? L"Antwoord Bevestigen!" : L"Start Proefexamen");
    }
}

TEST_F(Vizora, AfsluitenEndsTheProgram)
{
    p.Click(IDCANCEL);
    EXPECT_TRUE(p.Ended());
}

TEST_F(Vizora, EscapeEndsTheProgram)
{
    p.Key(VK_ESCAPE);
    EXPECT_TRUE(p.Ended());
}

// The close box ends the program with no report: a box would keep it waiting.
class CloseBoxEnd : public Vizora, public testing::WithParamInterface<bool> {};

TEST_P(CloseBoxEnd, EndsTheProgramWithNoReport)
{
    if (GetParam()) p.Click(IDOK);
    p.Deliver(p.Main(), WM_SYSCOMMAND, SC_CLOSE);
    EXPECT_TRUE(p.Ended());
}

INSTANTIATE_TEST_SUITE_P(Moments, CloseBoxEnd, testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "DuringAnExam" : "Waiting");
});

}  // namespace

// What only the real Vizora.exe under Wine shows, driven from outside (tests/win32/program.h):
// the window menu's and the dialog manager's own messages, the About box's owner and ways out.
// The exam itself is the window suite's (tests/window_suite), played on every layer.
#include "program.h"

namespace {

using namespace std::string_literals;
using namespace vizora_win32;

class Vizora : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(p.Main()) << "no exam window came up"; }
    Program p;
};

TEST_F(Vizora, ADisabledOptionTakesNoClick)
{
    p.Click(IDOK);
    ASSERT_FALSE(p.Enabled(IDC_CHECK_ALL_QUESTIONS));
    // A click sent to it runs no command: the exam keeps its mode and its clock.
    p.Click(IDC_CHECK_ALL_QUESTIONS);
    EXPECT_TRUE(p.Checked(IDC_CHECK_RANDOM15));
    EXPECT_NE(p.Text(IDC_EDIT_TIME), L"N.v.t.");
    EXPECT_EQ(p.Text(IDOK), L"Antwoord Bevestigen!");
    // Nor does its command from another program, which names no control: the exam keeps its
    // mode, and the clock is not set back.
    p.Tick();
    const std::wstring time = p.Text(IDC_EDIT_TIME);
    for (int id : {IDC_CHECK_ALL_QUESTIONS, IDC_CHECK_RANDOM15})
        p.Deliver(p.Main(), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
    EXPECT_TRUE(p.Checked(IDC_CHECK_RANDOM15));
    EXPECT_FALSE(p.Checked(IDC_CHECK_ALL_QUESTIONS));
    EXPECT_LE(p.Text(IDC_EDIT_TIME), time);
    EXPECT_NE(p.Text(IDC_EDIT_TIME), L"20:00");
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
        for (int i = 0; i < 60000 && IsWindow(box); ++i) Sleep(1);
        EXPECT_FALSE(IsWindow(box));
        EXPECT_TRUE(p.Boxes().empty());
        EXPECT_FALSE(p.Ended(0));
        EXPECT_EQ(p.Text(IDOK), duringExam ? L"Antwoord Bevestigen!" : L"Start Proefexamen");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, AboutBoxExit,
    testing::Values(
        AboutExit{"EnterKey", [](const Program& p, HWND) { p.Press(VK_RETURN); }},
        AboutExit{"EscapeKey", [](const Program& p, HWND) { p.Press(VK_ESCAPE); }},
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

// The run of an installed program (tests/win32/install-check); the window suite has the rest.
TEST_F(Vizora, AfsluitenEndsTheProgram)
{
    p.Click(IDCANCEL);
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

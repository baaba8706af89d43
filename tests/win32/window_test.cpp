// What another process cannot see of the window (Wine gives it no other process's window menu):
// the exam window run in this test's own process, on the program's resources, looked at from a
// timer of this thread while the dialog's loop runs.
#include <gtest/gtest.h>

#include <string>

#include "control_ids.h"
#include "edit_names.h"
#include "vizora_dlg.h"

#include <windows.h>

namespace {

HWND g_window = nullptr;

BOOL CALLBACK FindExamWindow(HWND hwnd, LPARAM)
{
    wchar_t caption[64] = {};
    GetWindowTextW(hwnd, caption, 64);
    if (std::wstring(caption) != L"OefenExamen SportVizora (Versie 1.1)") return TRUE;
    g_window = hwnd;
    return FALSE;
}

// Runs the exam window until `look` has looked at it, then closes it with its cancel command.
void WhileOpen(void (*look)(HWND))
{
    static void (*s_look)(HWND);
    s_look = look;
    g_window = nullptr;
    SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR id, DWORD) {
        EnumThreadWindows(GetCurrentThreadId(), FindExamWindow, 0);
        if (!g_window) return;
        KillTimer(nullptr, id);
        s_look(g_window);
        PostMessageW(g_window, WM_COMMAND, IDCANCEL, 0);
    });
    CVizoraDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_NE(g_window, nullptr) << "the window never opened";
}

TEST(ExamWindow, ItsWindowMenuEndsWithASeparatorAndTheAboutItem)
{
    WhileOpen([](HWND hwnd) {
        HMENU menu = GetSystemMenu(hwnd, FALSE);
        ASSERT_NE(menu, nullptr);
        const int count = GetMenuItemCount(menu);
        ASSERT_GE(count, 2);
        EXPECT_TRUE(GetMenuState(menu, count - 2, MF_BYPOSITION) & MF_SEPARATOR);
        EXPECT_EQ(GetMenuItemID(menu, count - 1), 16u);
        wchar_t text[64] = {};
        GetMenuStringW(menu, count - 1, text, 64, MF_BYPOSITION);
        EXPECT_EQ(std::wstring(text), L"&About Vizora...");
    });
}

TEST(ExamWindow, ShowsTheProgramsIconBigAndSmallAndWhenDragged)
{
    WhileOpen([](HWND hwnd) {
        HICON icon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(128));
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(reinterpret_cast<HICON>(SendMessageW(hwnd, WM_GETICON, ICON_BIG, 0)), icon);
        EXPECT_EQ(reinterpret_cast<HICON>(SendMessageW(hwnd, WM_GETICON, ICON_SMALL, 0)), icon);
        EXPECT_EQ(reinterpret_cast<HICON>(SendMessageW(hwnd, WM_QUERYDRAGICON, 0, 0)), icon);
    });
}

// Windows names an edit by the label before it in the template's order; these have none there.
TEST(ExamWindow, NamesItsReadOnlyEditsByTheLabelsBesideThemOrTheirFrame)
{
    WhileOpen([](HWND hwnd) {
        const struct {
            int id;
            std::u16string name;
        } edits[] = {
            {IDC_EDIT_QUESTION, u"Vraagstelling"},
            {IDC_EDIT_ANSWER_A, u"Antwoord A"},
            {IDC_EDIT_ANSWER_B, u"Antwoord B"},
            {IDC_EDIT_ANSWER_C, u"Antwoord C"},
            {IDC_EDIT_TIME, u"Tijd"},
            {IDC_EDIT_SCORE, u"Score"},
            {IDC_EDIT_QUESTION_NUMBER, u"Vraag Nummer"},
        };
        for (const auto& e : edits) {
            const std::u16string name = ReadOnlyEditName(hwnd, e.id);
            EXPECT_EQ(std::wstring(name.begin(), name.end()),
                      std::wstring(e.name.begin(), e.name.end()))
                << "edit " << e.id;
        }
    });
}

// Wine's Tahoma is wider than the font the template was laid out in: every label still shows its
// caption on one line, and reaches no control beside it.
TEST(ExamWindow, ItsLabelsHoldTheirCaptionsOnOneLine)
{
    WhileOpen([](HWND hwnd) {
        const auto rectOf = [hwnd](HWND w) {
            RECT r;
            GetWindowRect(w, &r);
            MapWindowPoints(nullptr, hwnd, reinterpret_cast<POINT*>(&r), 2);
            return r;
        };
        HFONT font = reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0));
        int labels = 0;
        for (HWND w = GetWindow(hwnd, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
            wchar_t cls[16] = {}, text[256] = {};
            GetClassNameW(w, cls, 16);
            if (_wcsicmp(cls, L"Static") != 0) continue;
            ++labels;
            const int n = GetWindowTextW(w, text, 256);
            HDC dc = GetDC(w);
            HGDIOBJ old = SelectObject(dc, font);
            SIZE size{};
            GetTextExtentPoint32W(dc, text, n, &size);
            SelectObject(dc, old);
            ReleaseDC(w, dc);
            const RECT r = rectOf(w);
            EXPECT_GE(r.right - r.left, size.cx) << "label " << labels;
            for (HWND o = GetWindow(hwnd, GW_CHILD); o; o = GetWindow(o, GW_HWNDNEXT)) {
                const RECT other = rectOf(o);
                if (o == w || other.bottom <= r.top || other.top >= r.bottom) continue;
                if (other.left >= r.left) {
                    EXPECT_LE(r.right, other.left) << "label " << labels;
                }
            }
        }
        EXPECT_EQ(labels, 3);
    });
}

}  // namespace

#pragma once

// The real Vizora.exe, driven from outside as a user's clicks and keys reach it: started, its
// window found, controls clicked by id, texts read, boxes closed, as another process sees them.
// Keys are real input: pressed through the X server (xdotool, XTEST), which Wine takes as the
// keyboard's, and delivered by the system to the control with the focus.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "control_ids.h"
#include "question_bank.h"

#include <windows.h>

namespace vizora_win32 {

inline const std::wstring kCaption = L"OefenExamen SportVizora (Versie 1.1)";
inline const std::wstring kInstructions =
    L"Klik op \"Start Proefexamen\" om een examen te starten.\r\n"
    L"Het offici\u00eble examen bestaat uit 15 vragen welke opgelost moeten zijn binnen 20 "
    L"minuten.\r\n"
    L"Er is ook de keuze om alle 150 vragen op te lossen zonder tijdsbestek.\r\n"
    L"Hierna word de score weergegeven. Alvast veel Succes!";
inline constexpr int kBoxTextId = 0xFFFF;  // the text of a message box

inline std::wstring Wide(const char16_t* s)
{
    return std::wstring(reinterpret_cast<const wchar_t*>(s));
}

inline std::wstring TextOf(HWND hwnd)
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
        for (int i = 0; i < kPatience && !m_main; ++i) {
            EnumWindows(&Program::FindMain, reinterpret_cast<LPARAM>(this));
            if (!m_main) Sleep(1);
        }
        if (!m_main) return;
        // Keys go where the pointer is, over the window (the X server's focus follows it).
        RECT r{};
        GetWindowRect(m_main, &r);
        Xdotool(L"mousemove " + std::to_wstring((r.left + r.right) / 2) + L" " +
                std::to_wstring((r.top + r.bottom) / 2));
        // Ready once its dialog loop has waited for input: the loop shows its window for good
        // the first time its queue is empty (a minimise before that is undone), and the X
        // server's input reaches the program only while it waits. Shift does nothing in the
        // window; it is pressed again until it reaches the program, which it cannot before the
        // X server shows the window.
        bool ready = false;
        for (int i = 0; i < 60 && !ready; ++i) {
            ready = KeyTo(VK_SHIFT, true, 1000);
            KeyTo(VK_SHIFT, false, ready ? kPatience : 1000);
        }
        if (!ready) ADD_FAILURE() << "no key reached the program";
        SettleInput();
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

    // Delivers the message as input reaches the program, through its message loop (or the loop
    // of a box it has open), and returns once the program has handled it or waits in a box that
    // the message opened.
    void Deliver(HWND hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const
    {
        PostMessageW(hwnd, message, wParam, lParam);
        Settle();
    }
    // Returns once the program's loop, or the loop of a box it opened, has taken every message
    // posted before: a marker posted after them is seen taken. The marker is the text limit of
    // the read-only number box, which nothing types into and the program never reads.
    void Settle() const
    {
        HWND marker = Item(IDC_EDIT_QUESTION_NUMBER);
        const LPARAM limit = ++m_settles % 2 ? 0x7FFFFFFD : 0x7FFFFFFC;
        PostMessageW(marker, EM_SETLIMITTEXT, static_cast<WPARAM>(limit), 0);
        DWORD_PTR seen = 0;
        for (int i = 0; i < kPatience; ++i) {
            if (!SendMessageTimeoutW(marker, EM_GETLIMITTEXT, 0, 0, SMTO_NORMAL, 1000, &seen))
                return;  // the program has ended
            if (static_cast<LPARAM>(seen) == limit) return;
            Sleep(1);
        }
        ADD_FAILURE() << "the program took no message for a minute";
    }
    // Closes a box by the message, and waits until the box is gone.
    void CloseWith(HWND box, HWND to, UINT message, WPARAM wParam = 0) const
    {
        Deliver(to, message, wParam);
        for (int i = 0; i < kPatience && IsWindow(box); ++i) Sleep(1);
        Settle();
    }
    void Click(int id) const { Deliver(Item(id), BM_CLICK); }
    void Tick() const { Deliver(m_main, WM_TIMER, 1); }
    // A key pressed and released (with Shift held, if so), as real input: the system gives it
    // to the control with the focus. Returns once the program has taken it and handled it, or
    // waits in a box that it opened.
    void Press(UINT vk, bool shift = false) const
    {
        bool ok = !shift || KeyTo(VK_SHIFT, true, kPatience);
        ok = ok && KeyTo(vk, true, kPatience) && KeyTo(vk, false, kPatience);
        ok = ok && (!shift || KeyTo(VK_SHIFT, false, kPatience));
        if (!ok) ADD_FAILURE() << "the key did not reach the program";
        SettleInput();
    }
    // Returns once the program has taken the input queued before: a repaint, which comes only
    // when no input is left, is seen done. A hidden control has nothing to repaint.
    void SettleInput() const
    {
        HWND marker = Item(IDC_EDIT_QUESTION_NUMBER);
        InvalidateRect(marker, nullptr, FALSE);
        for (int i = 0; i < kPatience && GetUpdateRect(marker, nullptr, FALSE); ++i) Sleep(1);
        Settle();
    }
    // The control of the window that has the focus, or 0 for none of them.
    int Focus() const
    {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        if (!GetGUIThreadInfo(m_process.dwThreadId, &info) || !info.hwndFocus ||
            GetParent(info.hwndFocus) != m_main)
            return 0;
        return GetDlgCtrlID(info.hwndFocus);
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

    bool Ended(DWORD ms = 60000) const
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

    static const wchar_t* KeyName(UINT vk)
    {
        switch (vk) {
            case VK_RETURN:
                return L"Return";
            case VK_ESCAPE:
                return L"Escape";
            case VK_TAB:
                return L"Tab";
            case VK_UP:
                return L"Up";
            case VK_DOWN:
                return L"Down";
            case VK_SPACE:
                return L"space";
            case VK_SHIFT:
                return L"shift";
            default:
                ADD_FAILURE() << "no name for key " << vk;
                return L"";
        }
    }
    // The key pressed or released through the X server, which sends it to the window under the
    // pointer, and Wine to the control with the focus; true once the system has queued it for
    // the program, within the time given.
    static bool KeyTo(UINT vk, bool down, int ms)
    {
        Xdotool((down ? L"keydown " : L"keyup ") + std::wstring(KeyName(vk)));
        for (int i = 0; i < ms; ++i) {
            if (((GetAsyncKeyState(static_cast<int>(vk)) & 0x8000) != 0) == down) return true;
            Sleep(1);
        }
        return false;
    }
    // Starts xdotool on the X server that Wine shows on. Wine cannot wait for a process of the
    // host: what it does is waited for instead.
    static void Xdotool(const std::wstring& args)
    {
        std::wstring command = L"/usr/bin/xdotool " + args;
        STARTUPINFOW si{};
        si.cb = sizeof si;
        PROCESS_INFORMATION pi{};
        if (!CreateProcessW(L"/usr/bin/xdotool", command.data(), nullptr, nullptr, FALSE, 0,
                            nullptr, nullptr, &si, &pi)) {
            ADD_FAILURE() << "xdotool did not start";
            return;
        }
        CloseHandle(pi.hThread);
        CloseHandle(pi.hProcess);
    }

    // Rounds of a millisecond or more: a minute at the least, for a machine under load.
    static constexpr int kPatience = 60000;

    PROCESS_INFORMATION m_process{};
    HWND m_main = nullptr;
    mutable unsigned m_settles = 0;
    mutable std::vector<Box> m_boxes;
};

}  // namespace vizora_win32

// The Win32 layer's framework base: the dialog's run on the dialog manager and the delivery of
// its messages. The window operations are in dialog_ex.cpp, data exchange's writes in
// data_exchange.cpp.
#include "dialog_frame.h"

#include <algorithm>
#include <string>

#include "dialog_ex.h"

#include "windows_api.h"

namespace {

INT_PTR CALLBACK DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) SetWindowLongPtrW(hwnd, DWLP_USER, lParam);
    auto* dlg = reinterpret_cast<CDialogEx*>(GetWindowLongPtrW(hwnd, DWLP_USER));
    if (!dlg) return FALSE;
    std::intptr_t result = 0;
    if (!dlg->HandleMessage(hwnd, message, wParam, lParam, result)) return FALSE;
    // The dialog procedure's own answers to these messages are its return value.
    if (message == WM_INITDIALOG || message == WM_QUERYDRAGICON) return result;
    SetWindowLongPtrW(hwnd, DWLP_MSGRESULT, result);
    return TRUE;
}

// A click counts only where the user could give it: a button that is disabled or hidden (a click
// under way when it was) or in a window behind a box sends no command.
bool ClickCounts(HWND dialog, HWND control, int id)
{
    // A command that names no control is held to the control of its id, if there is one: the
    // dialog manager names the button of its IDOK and IDCANCEL, another program may not.
    if (!control) control = GetDlgItem(dialog, id);
    // The control's own visibility: a box's controls count before the box is first drawn.
    const bool shown = GetWindowLongW(control, GWL_STYLE) & WS_VISIBLE;
    return !control || (IsWindowEnabled(control) && shown && IsWindowEnabled(dialog));
}

// Enter is the default button's click also while that button is disabled, as on Linux: during an
// exam with no answer ticked it asks for one. The dialog manager sends a disabled button's click
// to no one, so the key is taken before it sees it.
LRESULT CALLBACK DialogKeys(int code, WPARAM wParam, LPARAM lParam)
{
    const MSG* msg = reinterpret_cast<const MSG*>(lParam);
    if (code == MSGF_DIALOGBOX && msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) {
        HWND dialog = GetAncestor(msg->hwnd, GA_ROOT);
        HWND def = GetDlgItem(dialog, IDOK);
        const bool ours =
            reinterpret_cast<DLGPROC>(GetWindowLongPtrW(dialog, DWLP_DLGPROC)) == DialogProc;
        const bool onButton = SendMessageW(msg->hwnd, WM_GETDLGCODE, 0, 0) &
                              (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON);
        if (ours && def && !IsWindowEnabled(def) && IsWindowEnabled(dialog) && !onButton) {
            reinterpret_cast<CDialogEx*>(GetWindowLongPtrW(dialog, DWLP_USER))->OnCommand(IDOK);
            return TRUE;
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// The one-line width of a label's text in the dialog's font: a prefix '&' shows as an underline.
LONG OneLineWidth(HWND label, HFONT font)
{
    wchar_t raw[512] = {};
    const int n = GetWindowTextW(label, raw, 512);
    std::wstring text;
    const bool prefix = !(GetWindowLongW(label, GWL_STYLE) & SS_NOPREFIX);
    for (int i = 0; i < n; ++i) {
        if (prefix && raw[i] == L'&' && i + 1 < n) ++i;
        text += raw[i];
    }
    HDC dc = GetDC(label);
    HGDIOBJ old = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(label, dc);
    return size.cx;
}

// A font a little wider than the one the template was laid out in (Wine's Tahoma) would break a
// label's caption onto a line it has no room for: the label grows on its line to the right, up to
// short of the next control there or its frame's line, and what that leaves short to the left,
// where there is room enough; else it stays as it is.
void WidenClippedLabels(HWND dialog)
{
    HFONT font = reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0));
    const auto rectOf = [dialog](HWND w) {
        RECT r;
        GetWindowRect(w, &r);
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
        return r;
    };
    for (HWND label = GetWindow(dialog, GW_CHILD); label; label = GetWindow(label, GW_HWNDNEXT)) {
        wchar_t cls[16] = {};
        GetClassNameW(label, cls, 16);
        if (_wcsicmp(cls, L"Static") != 0 ||
            (GetWindowLongW(label, GWL_STYLE) & SS_TYPEMASK) != SS_LEFT)
            continue;
        const RECT r = rectOf(label);
        const LONG needed = OneLineWidth(label, font);
        if (needed <= r.right - r.left) continue;
        RECT client;
        GetClientRect(dialog, &client);
        LONG leftLimit = client.left, rightLimit = client.right;
        for (HWND w = GetWindow(dialog, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
            const RECT o = rectOf(w);
            if (w == label || o.bottom <= r.top || o.top >= r.bottom) continue;
            if (o.left >= r.right) {
                rightLimit = std::min(rightLimit, o.left - 1);
            } else if (o.right <= r.left) {
                leftLimit = std::max(leftLimit, o.right + 1);
            } else if (o.left <= r.left && o.right >= r.right) {
                // A frame around it: inside its lines.
                leftLimit = std::max(leftLimit, o.left + 1);
                rightLimit = std::min(rightLimit, o.right - 1);
            }
        }
        const LONG right = std::min(r.left + needed, std::max(rightLimit, r.right));
        const LONG left = right - needed;
        if (left < std::min(leftLimit, r.left)) continue;
        SetWindowPos(label, nullptr, left, r.top, needed, r.bottom - r.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

}  // namespace

CDialogFrame::CDialogFrame(int templateId, CWnd* pParent)
    : m_nIDTemplate(templateId), m_pParent(pParent)
{
}

CDialogFrame::~CDialogFrame() = default;

std::intptr_t CDialogFrame::RunModal(HWND hOwner)
{
    HHOOK keys = SetWindowsHookExW(WH_MSGFILTER, DialogKeys, nullptr, GetCurrentThreadId());
    const INT_PTR result =
        DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(m_nIDTemplate), hOwner,
                        DialogProc, reinterpret_cast<LPARAM>(&Dialog()));
    UnhookWindowsHookEx(keys);
    m_hWnd = nullptr;
    return result;
}

bool CDialogFrame::HandleMessage(HWND hwnd, unsigned message, std::uintptr_t wParam,
                                 std::intptr_t lParam, std::intptr_t& result)
{
    switch (message) {
        case WM_INITDIALOG:
            m_hWnd = hwnd;
            WidenClippedLabels(hwnd);
            result = Dialog().OnInitDialog() ? TRUE : FALSE;
            return true;
        case WM_COMMAND:
            if (HIWORD(wParam) != BN_CLICKED) return false;
            if (!ClickCounts(hwnd, reinterpret_cast<HWND>(lParam), LOWORD(wParam))) return true;
            Dialog().OnCommand(LOWORD(wParam));
            return true;
        case WM_SYSCOMMAND:
            m_bDefault = false;
            Dialog().OnSysCommand(static_cast<unsigned>(wParam), lParam);
            return !m_bDefault;
        case WM_TIMER:
            Dialog().OnTimer(wParam);
            return true;
        case WM_PAINT:
            if (!IsIconic(hwnd) || !m_hIcon) return false;
            {
                // Minimised, the window shows its icon in the middle of its client area.
                PAINTSTRUCT ps;
                HDC dc = BeginPaint(hwnd, &ps);
                SendMessageW(hwnd, WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
                RECT rect;
                GetClientRect(hwnd, &rect);
                const int x = (rect.right - rect.left - GetSystemMetrics(SM_CXICON) + 1) / 2;
                const int y = (rect.bottom - rect.top - GetSystemMetrics(SM_CYICON) + 1) / 2;
                DrawIcon(dc, x, y, m_hIcon);
                EndPaint(hwnd, &ps);
            }
            return true;
        case WM_QUERYDRAGICON:
            result = reinterpret_cast<std::intptr_t>(m_hIcon);
            return true;
        default:
            return false;
    }
}

void CDialogEx::OnSysCommand(unsigned, std::intptr_t)
{
    m_bDefault = true;
}

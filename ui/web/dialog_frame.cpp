// The web layer's dialog: its run on the page's queue, the delivery of its messages, and the
// window operations of CDialogEx. Data exchange's writes are in data_exchange.cpp.
#include "dialog_frame.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "control_ids.h"
#include "dialog_ex.h"
#include "dialog_template.h"
#include "dom.h"

namespace {

// The dialogs that run, by handle, and the windows that take input, from the main window up to
// the topmost box: a box's owner takes no input while it is open, and its timers run on.
std::map<int, CDialogFrame*> g_dialogs;
std::vector<int> g_modalStack;
std::map<int, bool*> g_openBoxes;

bool IsTopmost(int hwnd)
{
    return !g_modalStack.empty() && g_modalStack.back() == hwnd;
}

// The page's queue, read until done: one message at a time, each to its window. The one place
// the program waits, so only one wait is ever under way however deep the boxes go.
void RunModalLoop(const bool& done)
{
    while (!done) {
        WebMessage message{};
        vz_get_message(&message);
        if (message.kind == kWebBoxClosed) {
            const auto box = g_openBoxes.find(message.hwnd);
            if (box != g_openBoxes.end() && IsTopmost(message.hwnd)) *box->second = true;
            continue;
        }
        const auto dlg = g_dialogs.find(message.hwnd);
        if (dlg == g_dialogs.end()) continue;
        // Input goes to the topmost window only; ticks and focus changes reach any.
        const bool input = message.kind != kWebTimer && message.kind != kWebFocusLeft;
        if (input && !IsTopmost(message.hwnd)) continue;
        dlg->second->Dispatch(message.kind, message.id);
    }
}

const char16_t* Text(const std::u16string& s)
{
    return s.c_str();
}

}  // namespace

CDialogFrame::CDialogFrame(int templateId, CWnd* pParent)
    : m_nIDTemplate(templateId), m_pParent(pParent)
{
}

CDialogFrame::~CDialogFrame() = default;

std::u16string CDialogFrame::Caption(int id) const
{
    const CDialogEx::ShownText& shown = static_cast<const CDialogEx&>(*this).Shown(id);
    if (shown.changes) return shown.text;
    std::u16string caption;
    if (const DialogTemplate* t = FindDialogTemplate(m_nIDTemplate)) {
        for (const ControlTemplate& c : t->controls)
            if (c.id == id) caption = c.text;
    }
    // Without its access key's mark.
    std::u16string plain;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
        plain += caption[i];
    }
    return plain;
}

bool CDialogFrame::IsBlockedByModal() const
{
    return m_hWnd && !IsTopmost(m_hWnd);
}

void CDialogFrame::OnFocusLeaving(int id, std::function<void()> leaving)
{
    m_focusLeaving[id] = std::move(leaving);
    vz_sr_watch_focus(m_hWnd, id);
}

int CDialogEx::DoModal()
{
    const DialogTemplate* t = FindDialogTemplate(m_nIDTemplate);
    if (!t) return -1;
    // A box given no parent is owned by the application's main window.
    CWnd* owner = m_pParent;
    if (!owner && AfxGetMainWnd() != this) owner = AfxGetMainWnd();
    m_hWnd = vz_create_dialog(owner ? owner->GetSafeHwnd() : 0, t->id, t->caption, t->cx, t->cy);
    m_menu.hwnd = m_hWnd;
    for (const ControlTemplate& c : t->controls) {
        vz_add_control(m_hWnd, static_cast<int>(c.kind), c.id, c.text, c.x, c.y, c.cx, c.cy,
                       c.style);
        if (c.id == IDC_STATIC) continue;
        m_shown[c.id] = (c.style & WS_VISIBLE) != 0;
        m_enabled[c.id] = (c.style & WS_DISABLED) == 0;
    }
    g_dialogs[m_hWnd] = this;
    g_modalStack.push_back(m_hWnd);
    m_bEnded = false;
    m_nResult = IDCANCEL;
    OnInitDialog();
    vz_show_dialog(m_hWnd);
    RunModalLoop(m_bEnded);

    g_modalStack.erase(std::find(g_modalStack.begin(), g_modalStack.end(), m_hWnd));
    g_dialogs.erase(m_hWnd);
    vz_destroy_dialog(m_hWnd);
    m_hWnd = 0;
    m_shownText.clear();
    m_shown.clear();
    m_enabled.clear();
    m_focusLeaving.clear();
    return m_nResult;
}

void CDialogFrame::Dispatch(int kind, int id)
{
    switch (kind) {
        case kWebCommand:
            if (ClickCounts(id)) Dialog().OnCommand(id);
            break;
        case kWebDefault:
            // Enter is the default button's click also while that button is disabled, as on the
            // desktop: during an exam with no answer ticked it asks for one.
            Dialog().OnCommand(IDOK);
            break;
        case kWebCancel:
            Dialog().OnCommand(IDCANCEL);
            break;
        case kWebSysCommand:
            Dialog().OnSysCommand(static_cast<unsigned>(id), 0);
            break;
        case kWebTimer:
            Dialog().OnTimer(static_cast<std::uintptr_t>(id));
            break;
        case kWebFocusLeft: {
            const auto leaving = m_focusLeaving.find(id);
            if (leaving != m_focusLeaving.end()) leaving->second();
            break;
        }
        default:
            break;
    }
}

bool CDialogFrame::ClickCounts(int id) const
{
    const auto shown = m_shown.find(id);
    const auto enabled = m_enabled.find(id);
    return shown != m_shown.end() && shown->second && enabled->second;
}

void CDialogEx::OnSysCommand(unsigned nID, std::intptr_t)
{
    // The window menu's own command: closing is the dialog's cancel, as the close box is.
    if ((nID & 0xFFF0) == SC_CLOSE) OnCommand(IDCANCEL);
}

void CDialogEx::EndDialog(int result)
{
    m_nResult = result;
    m_bEnded = true;
}

HMENU CDialogEx::GetSystemMenu(bool) const
{
    return m_hWnd ? &m_menu : nullptr;
}

void CDialogEx::AppendMenu(HMENU menu, unsigned flags, unsigned id, const std::u16string& text)
{
    if (menu) vz_menu_append(menu->hwnd, flags, id, Text(text));
}

void CDialogEx::SetIcon(HICON, bool) {}

void CDialogEx::ShowWindow(int id, bool show)
{
    m_shown[id] = show;
    vz_show_control(m_hWnd, id, show);
}

void CDialogEx::EnableWindow(int id, bool enable)
{
    m_enabled[id] = enable;
    vz_enable_control(m_hWnd, id, enable);
}

void CDialogEx::MessageBox(const std::u16string& text, const std::u16string* title)
{
    // Modal to the window: while it is open the window takes no input, and its timer still runs.
    const std::u16string caption = title ? *title : AfxGetAppName();
    const int box = vz_message_box(m_hWnd, Text(text), Text(caption));
    bool closed = false;
    g_openBoxes[box] = &closed;
    g_modalStack.push_back(box);
    RunModalLoop(closed);
    g_modalStack.erase(std::find(g_modalStack.begin(), g_modalStack.end(), box));
    g_openBoxes.erase(box);
    vz_close_box(box);
}

void CDialogEx::SetTimer(unsigned id, unsigned periodMs)
{
    vz_set_timer(m_hWnd, id, periodMs);
}

void CDialogEx::KillTimer(unsigned id)
{
    vz_kill_timer(m_hWnd, id);
}

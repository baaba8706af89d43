#include "dialog_ex.h"

#include <algorithm>
#include <vector>

#include "control_ids.h"
#include "data_exchange.h"
#include "dialog_template.h"
#include "dom.h"

namespace {

// The dialogs that run, by handle, and the windows that take input, from the main window up to
// the topmost box: a box's owner takes no input while it is open, and its timers run on.
std::map<int, CDialogEx*> g_dialogs;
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
        if (message.kind != kWebTimer && !IsTopmost(message.hwnd)) continue;
        dlg->second->Dispatch(message.kind, message.id);
    }
}

const char16_t* Text(const std::u16string& s)
{
    return s.c_str();
}

}  // namespace

CDialogEx::CDialogEx(int templateId, CDialogEx* pParent)
    : m_nIDTemplate(templateId), m_pParent(pParent)
{
}

CDialogEx::~CDialogEx() = default;

int CDialogEx::DoModal()
{
    const DialogTemplate* t = FindDialogTemplate(m_nIDTemplate);
    if (!t) return -1;
    // A box given no parent is owned by the application's main window.
    CDialogEx* owner = m_pParent;
    if (!owner && AfxGetApp() && AfxGetApp()->m_pMainWnd != this) owner = AfxGetApp()->m_pMainWnd;
    m_hWnd = vz_create_dialog(owner ? owner->m_hWnd : 0, t->id, t->caption, t->cx, t->cy);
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
    return m_nResult;
}

void CDialogEx::Dispatch(int kind, int id)
{
    switch (kind) {
        case kWebCommand:
            if (ClickCounts(id)) OnCommand(id);
            break;
        case kWebDefault:
            // Enter is the default button's click also while that button is disabled, as on the
            // desktop: during an exam with no answer ticked it asks for one.
            OnCommand(IDOK);
            break;
        case kWebCancel:
            OnCommand(IDCANCEL);
            break;
        case kWebSysCommand:
            OnSysCommand(static_cast<unsigned>(id), 0);
            break;
        case kWebTimer:
            OnTimer(static_cast<std::uintptr_t>(id));
            break;
        default:
            break;
    }
}

bool CDialogEx::ClickCounts(int id) const
{
    const auto shown = m_shown.find(id);
    const auto enabled = m_enabled.find(id);
    return shown != m_shown.end() && shown->second && enabled->second;
}

bool CDialogEx::OnInitDialog()
{
    UpdateData(false);
    return true;
}

void CDialogEx::DoDataExchange(CDataExchange*) {}

void CDialogEx::OnCommand(int id)
{
    if (id == IDOK) OnOK();
    if (id == IDCANCEL) OnCancel();
}

void CDialogEx::OnSysCommand(unsigned nID, std::intptr_t)
{
    // The window menu's own command: closing is the dialog's cancel, as the close box is.
    if ((nID & 0xFFF0) == SC_CLOSE) OnCommand(IDCANCEL);
}

void CDialogEx::OnTimer(std::uintptr_t) {}

void CDialogEx::OnOK()
{
    UpdateData(true);
    EndDialog(IDOK);
}

void CDialogEx::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialogEx::EndDialog(int result)
{
    m_nResult = result;
    m_bEnded = true;
}

HMENU CDialogEx::GetSystemMenu(bool)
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

const CDialogEx::ShownText& CDialogEx::Shown(int id) const
{
    static const ShownText none;
    const auto it = m_shownText.find(id);
    return it == m_shownText.end() ? none : it->second;
}

void CDialogEx::PushText(int id, const std::u16string& text)
{
    // Compared with what the control was given last, as the push on every layer does: a tick
    // writes only the time.
    const auto it = m_shownText.find(id);
    if (it != m_shownText.end() && it->second.text == text) return;
    SetDlgItemText(id, text);
}

void CDialogEx::SetDlgItemText(int id, const std::u16string& text)
{
    ShownText& shown = m_shownText[id];
    if (shown.text != text) {
        shown.text = text;
        ++shown.changes;
    }
    vz_set_text(m_hWnd, id, Text(text));
}

void CDialogEx::CheckRadioIndex(int firstId, std::int32_t index)
{
    // The run of radios from firstId up to the next control that starts a group.
    const DialogTemplate* t = FindDialogTemplate(m_nIDTemplate);
    std::vector<int> run;
    bool inRun = false;
    for (const ControlTemplate& c : t->controls) {
        if (c.id == firstId) {
            inRun = true;
        } else if (inRun && (c.kind != ControlKind::RadioButton || (c.style & WS_GROUP))) {
            break;
        }
        if (inRun) run.push_back(c.id);
    }
    for (std::size_t i = 0; i < run.size(); ++i) {
        const bool checked = static_cast<std::int32_t>(i) == index;
        if ((vz_get_check(m_hWnd, run[i]) != 0) != checked) vz_set_check(m_hWnd, run[i], checked);
    }
}

void DDX_Check(CDataExchange* pDX, int controlId, std::int32_t& value)
{
    if (!pDX->m_bSaveAndValidate) pDX->m_pDlgWnd->CheckDlgButton(controlId, value == 1);
}

void CDialogEx::CheckDlgButton(int id, bool checked)
{
    // Only a mark that differs is written; a click may have changed it, so the control's own
    // state is what counts here.
    if ((vz_get_check(m_hWnd, id) != 0) != checked) vz_set_check(m_hWnd, id, checked);
}

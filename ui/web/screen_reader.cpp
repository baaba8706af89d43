// What the page tells a screen reader beyond its elements' own names and roles, on ARIA: labels
// and descriptions by reference, the information group as the window's status, notifications
// in a live region, and the focus where the application puts it.
#include "screen_reader.h"

#include <utility>

#include "dialog_ex.h"
#include "dom.h"

// Per-window state: the dialog it speaks for, the control inside the status group, the callback
// that builds the status text, and the text last sent.
struct CScreenReader::Layer {
    CDialogEx* dlg = nullptr;
    int statusId = 0;
    std::function<std::u16string()> describeStatus;
    std::u16string status;
};

// The page needs no setup.
void CScreenReader::Install() {}

bool CScreenReader::FollowsTheWindow()
{
    return true;
}

CScreenReader::CScreenReader(CDialogEx& dlg) : m_pLayer(std::make_unique<Layer>())
{
    // Only a pointer is kept, so the dialog must outlive this object.
    m_pLayer->dlg = &dlg;
}

CScreenReader::~CScreenReader() = default;

void CScreenReader::MakeStatusBar(int insideId, std::function<std::u16string()> describe)
{
    m_pLayer->statusId = insideId;
    m_pLayer->describeStatus = std::move(describe);
    // The first status is sent at once rather than waiting for a change.
    StatusChanged();
}

void CScreenReader::StatusChanged()
{
    // Before MakeStatusBar sets a describer there is nothing to send.
    if (!m_pLayer->describeStatus) return;
    std::u16string status = m_pLayer->describeStatus();
    if (status == m_pLayer->status) return;  // every tick asks; most change only the time
    m_pLayer->status = std::move(status);
    // A tick that leaves the text unchanged sends nothing; any difference, even in the time alone,
    // sends the whole new text.
    vz_sr_status(m_pLayer->dlg->GetSafeHwnd(), m_pLayer->statusId, m_pLayer->status.c_str());
}

void CScreenReader::LabelBy(int id, int labelId)
{
    vz_sr_label_by(m_pLayer->dlg->GetSafeHwnd(), id, labelId);
}

void CScreenReader::LabelByText(int id, const std::u16string& text)
{
    vz_sr_label_by_text(m_pLayer->dlg->GetSafeHwnd(), id, text.c_str());
}

void CScreenReader::SetDescription(int id, const std::u16string& text)
{
    vz_sr_describe(m_pLayer->dlg->GetSafeHwnd(), id, text.c_str());
}

void CScreenReader::Notify(const std::u16string& text)
{
    vz_sr_notify(text.c_str());
}

void CScreenReader::OnFocusLeaving(int id, std::function<void()> leaving)
{
    // The dialog keeps one callback per control, so a second registration for the same id replaces
    // the first.
    m_pLayer->dlg->OnFocusLeaving(id, std::move(leaving));
}

std::u16string CScreenReader::Name(int id) const
{
    // The text last set on the control, or failing that the template's caption with its &
    // access-key mark removed.
    return m_pLayer->dlg->Caption(id);
}

bool CScreenReader::IsChecked(int id) const
{
    return vz_get_check(m_pLayer->dlg->GetSafeHwnd(), id) != 0;
}

bool CScreenReader::IsVisible(int id) const
{
    return vz_sr_visible(m_pLayer->dlg->GetSafeHwnd(), id) != 0;
}

bool CScreenReader::HasFocus(int id) const
{
    // The focused control's id is compared, and it is 0 when nothing has the focus.
    return vz_sr_focused(m_pLayer->dlg->GetSafeHwnd()) == id;
}

int CScreenReader::FocusedControl() const
{
    return vz_sr_focused(m_pLayer->dlg->GetSafeHwnd());
}

bool CScreenReader::WindowHoldsNoFocus() const
{
    return vz_sr_focused(m_pLayer->dlg->GetSafeHwnd()) == 0;
}

bool CScreenReader::BoxIsOpen() const
{
    // True while a message box or another dialog is topmost over this window.
    return m_pLayer->dlg->IsBlockedByModal();
}

void CScreenReader::SetFocus(int id)
{
    vz_sr_set_focus(m_pLayer->dlg->GetSafeHwnd(), id);
}

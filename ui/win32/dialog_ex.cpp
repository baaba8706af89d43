// The window operations of CDialogEx on the system's dialog manager.
#include "dialog_ex.h"

#include <string>

#include "windows_api.h"

int CDialogEx::DoModal()
{
    // A box given no parent is owned by the application's main window.
    CWnd* owner = m_pParent;
    if (!owner && AfxGetMainWnd() != this) owner = AfxGetMainWnd();
    const auto result = static_cast<int>(RunModal(owner ? owner->GetSafeHwnd() : nullptr));
    m_shownText.clear();
    return result;
}

void CDialogEx::EndDialog(int result)
{
    ::EndDialog(m_hWnd, result);
}

HMENU CDialogEx::GetSystemMenu(bool bRevert) const
{
    return ::GetSystemMenu(m_hWnd, bRevert);
}

void CDialogEx::AppendMenu(HMENU menu, unsigned flags, unsigned id, const std::u16string& text)
{
    AppendMenuW(menu, flags, id, (flags & MF_SEPARATOR) ? nullptr : Wide(text));
}

void CDialogEx::SetIcon(HICON hIcon, bool bBigIcon)
{
    if (bBigIcon) m_hIcon = hIcon;
    SendMessageW(m_hWnd, WM_SETICON, bBigIcon ? ICON_BIG : ICON_SMALL,
                 reinterpret_cast<LPARAM>(hIcon));
}

void CDialogEx::ShowWindow(int id, bool show)
{
    ::ShowWindow(GetDlgItem(m_hWnd, id), show ? SW_SHOW : SW_HIDE);
}

void CDialogEx::EnableWindow(int id, bool enable)
{
    ::EnableWindow(GetDlgItem(m_hWnd, id), enable);
}

void CDialogEx::MessageBox(const std::u16string& text, const std::u16string* title)
{
    // Modal to the window: while it is open the window takes no input, and its timer still runs.
    const std::u16string caption = title ? *title : AfxGetAppName();
    MessageBoxW(m_hWnd, Wide(text), Wide(caption), MB_OK);
}

void CDialogEx::SetTimer(unsigned id, unsigned periodMs)
{
    ::SetTimer(m_hWnd, id, periodMs, nullptr);
}

void CDialogEx::KillTimer(unsigned id)
{
    ::KillTimer(m_hWnd, id);
}

#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "win_app.h"
#include "window_menu.h"

struct CDataExchange;

// A dialog run on its template in the program's resources by the system's dialog manager, which
// lays it out, keeps the tab order and handles Enter, Escape and the close box. Clicks go to
// OnCommand, the window menu's commands to OnSysCommand, timers to OnTimer.
class CDialogEx {
public:
    explicit CDialogEx(int templateId, CDialogEx* pParent = nullptr);
    virtual ~CDialogEx();
    CDialogEx(const CDialogEx&) = delete;
    CDialogEx& operator=(const CDialogEx&) = delete;

    // Runs the dialog modally; returns IDOK or IDCANCEL.
    int DoModal();
    HWND GetSafeHwnd() const { return m_hWnd; }
    HMENU GetSystemMenu(bool bRevert) const;

    virtual void OnCommand(int id);  // the click of control id
    virtual void OnSysCommand(unsigned nID, std::intptr_t lParam);
    virtual void OnTimer(std::uintptr_t nIDEvent);

    // What a text control shows, as it was last given, and how often that text has changed.
    struct ShownText {
        std::u16string text;
        unsigned changes = 0;
    };
    const ShownText& Shown(int id) const;

    // The writing half of data exchange.
    void PushText(int id, const std::u16string& text);
    void CheckRadioIndex(int firstId, std::int32_t index);
    void CheckDlgButton(int id, bool checked);

    // One message of the dialog procedure for the window hwnd; false leaves it to the dialog
    // manager.
    bool HandleMessage(HWND hwnd, unsigned message, std::uintptr_t wParam, std::intptr_t lParam,
                       std::intptr_t& result);

protected:
    virtual bool OnInitDialog();  // true: the dialog manager gives the first tab stop the focus
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual void OnOK();
    virtual void OnCancel();

    void UpdateData(bool bSaveAndValidate);
    void ShowWindow(int id, bool show);
    void EnableWindow(int id, bool enable);
    void SetDlgItemText(int id, const std::u16string& text);
    void MessageBox(const std::u16string& text, const std::u16string* title);
    void SetTimer(unsigned id, unsigned periodMs);
    void KillTimer(unsigned id);
    void SetIcon(HICON icon, bool bBigIcon);
    static void AppendMenu(HMENU menu, unsigned flags, unsigned id, const std::u16string& text);
    void EndDialog(int result);

private:
    int m_nIDTemplate;
    CDialogEx* m_pParent;
    HWND m_hWnd = nullptr;
    HICON m_hIcon = nullptr;
    bool m_bDefault = false;  // the message goes on to the dialog manager's own handling
    std::map<int, ShownText> m_shownText;
};

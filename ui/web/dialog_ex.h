#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "win_app.h"
#include "window_menu.h"

struct CDataExchange;

// The window menu of a dialog: the menu in its caption.
struct WebMenu {
    int hwnd = 0;
};

// A dialog built in the page from its template in the program's resources: the page's own window
// for the main window, a modal <dialog> for one over it. DoModal runs a modal loop on the page's
// queue as the dialog manager runs one on the thread's messages: clicks go to OnCommand, the
// window menu's commands to OnSysCommand, timers to OnTimer, and only the topmost window takes
// input.
class CDialogEx {
public:
    explicit CDialogEx(int templateId, CDialogEx* pParent = nullptr);
    virtual ~CDialogEx();
    CDialogEx(const CDialogEx&) = delete;
    CDialogEx& operator=(const CDialogEx&) = delete;

    // Runs the dialog modally; returns IDOK or IDCANCEL.
    int DoModal();
    int GetSafeHwnd() const { return m_hWnd; }
    HMENU GetSystemMenu(bool bRevert);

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

    // One message of the page's queue, for this dialog.
    void Dispatch(int kind, int id);

protected:
    virtual bool OnInitDialog();  // true: the first tab stop takes the focus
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
    // A click counts only where the user could give it: not on a control disabled or hidden
    // since (a click under way when it was).
    bool ClickCounts(int id) const;

    int m_nIDTemplate;
    CDialogEx* m_pParent;
    int m_hWnd = 0;
    bool m_bEnded = false;
    int m_nResult = 0;
    WebMenu m_menu;
    std::map<int, ShownText> m_shownText;
    std::map<int, bool> m_shown, m_enabled;
};

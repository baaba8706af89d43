#pragma once

#include <functional>
#include <map>
#include <string>

#include "afx_layer.h"

class CDialogEx;

// The window menu of a dialog: the menu in its caption.
struct WebMenu {
    int hwnd = 0;
};

// The web layer's framework base of CDialogEx (../afx/dialog_ex.h): a dialog built in the page
// from its template in the program's resources: the page's own window for the main window, a
// modal <dialog> for one over it. DoModal runs a modal loop on the page's queue as the dialog
// manager runs one on the thread's messages: clicks go to OnCommand, the window menu's commands
// to OnSysCommand, timers to OnTimer, and only the topmost window takes input.
class CDialogFrame {
public:
    CDialogFrame(const CDialogFrame&) = delete;
    CDialogFrame& operator=(const CDialogFrame&) = delete;

    int GetSafeHwnd() const { return m_hWnd; }

    // One message of the page's queue, for this dialog.
    void Dispatch(int kind, int id);
    // A message box or another dialog is modal over this one.
    bool IsBlockedByModal() const;
    // What the control shows as its caption: the text last set, else the template's.
    std::u16string Caption(int id) const;
    // Called each time the focus leaves the control.
    void OnFocusLeaving(int id, std::function<void()> leaving);

protected:
    CDialogFrame(int templateId, CWnd* pParent);
    virtual ~CDialogFrame();

    CDialogEx& Dialog();
    // A click counts only where the user could give it: not on a control disabled or hidden
    // since (a click under way when it was).
    bool ClickCounts(int id) const;

    int m_nIDTemplate;
    CWnd* m_pParent;
    int m_hWnd = 0;
    bool m_bEnded = false;
    int m_nResult = 0;
    mutable WebMenu m_menu;  // the window's own, which GetSystemMenu hands out
    std::map<int, bool> m_shown, m_enabled;
    std::map<int, std::function<void()>> m_focusLeaving;
};

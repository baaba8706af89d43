#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "dialog_frame.h"  // the layer's framework base: CDialogFrame
#include "win_app.h"
#include "window_menu.h"

struct CDataExchange;

// A dialog on a template of the program's resources: the base of every window of the program,
// declared once for every layer. The layer's CDialogFrame makes the window and keeps the dialog
// manager's rules (Enter, Escape, the focus, the close box); clicks come to OnCommand, the
// window menu's commands to OnSysCommand, timers to OnTimer. The application's classes use what
// is declared here and nothing of CDialogFrame.
class CDialogEx : public CDialogFrame {
public:
    explicit CDialogEx(int templateId, CWnd* pParent = nullptr);
    using CDialogFrame::CDialogFrame;  // a layer's own ways to make one
    ~CDialogEx() override;
    CDialogEx(const CDialogEx&) = delete;
    CDialogEx& operator=(const CDialogEx&) = delete;

    // Builds the window, runs OnInitDialog and the modal loop; returns IDOK or IDCANCEL.
    int DoModal();
    HMENU GetSystemMenu(bool bRevert) const;

    // Message handlers. Public, so that a test delivers a message as the system would.
    virtual void OnCommand(int id);  // the click of control id
    virtual void OnSysCommand(unsigned nID, std::intptr_t lParam);
    virtual void OnTimer(std::uintptr_t nIDEvent);

    // What a text control shows, as it was last given, and how often that text has changed: the
    // one record of it, which the push compares with and a screen reader's support reads.
    struct ShownText {
        std::u16string text;
        unsigned changes = 0;
        // The control's text was changed since by another hand than the dialog's (an
        // accessibility client's, say): the next push writes it again. Set by the layer.
        bool writtenElsewhere = false;
    };
    const ShownText& Shown(int id) const;

    // The writing half of data exchange: each writes only what differs from what the control
    // shows (data_exchange.cpp of ../afx/ and of the layer).
    void PushText(int id, const std::u16string& text);
    void CheckRadioIndex(int firstId, std::int32_t index);
    void CheckDlgButton(int id, bool checked);

protected:
    virtual bool OnInitDialog();  // true: the focus goes to the first tab stop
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
    void SetIcon(HICON hIcon, bool bBigIcon);
    static void AppendMenu(HMENU menu, unsigned flags, unsigned id, const std::u16string& text);
    void EndDialog(int result);

private:
    friend class CDialogFrame;  // the framework delivers the messages and seeds the texts

    // Notes the text that the control is given now.
    void RecordShown(int id, const std::u16string& text);

    std::map<int, ShownText> m_shownText;
};

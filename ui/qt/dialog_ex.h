#pragma once

#include <QDialog>
#include <QPointer>
#include <cstdint>
#include <map>
#include <string>

#include "control_ids.h"
#include "dialog_builder.h"
#include "win_app.h"
#include "window_menu.h"

class QAbstractButton;
class QMenu;
class QTimer;
struct CDataExchange;

// A dialog made from a template: the base of every window of the program. It builds the
// controls, routes their clicks to OnCommand, copies members to controls through
// DoDataExchange, and keeps the dialog manager's keyboard rules (Enter, Escape, focus).
//
// Its parts, one file each: the template wiring, the commands and the modal run here; the push
// in data_exchange.cpp; the window menu in window_menu.cpp; Enter and the focus in
// dialog_keyboard.cpp; message boxes in message_box.cpp; timers in dialog_timers.cpp.
class CDialogEx : public QDialog {
public:
    explicit CDialogEx(int templateId, QWidget* pParent = nullptr);
    // A dialog on a template of its own, which must outlive it.
    explicit CDialogEx(const DialogTemplate& tpl, QWidget* pParent = nullptr);
    ~CDialogEx() override;

    // Builds the window, runs OnInitDialog and the modal loop; returns IDOK or IDCANCEL.
    int DoModal();
    // DoModal's opening half: builds the window and runs OnInitDialog, without showing it.
    void Create();
    void done(int result) override;  // ends the modal run with this result

    QWidget* GetDlgItem(int id) const;
    const DialogControl* FindControl(int id) const;
    const std::vector<DialogControl>& Controls() const { return m_built.controls; }
    const DialogUnits& Units() const { return m_built.units; }
    HMENU GetSystemMenu(bool bRevert) const;
    void OpenSystemMenu(const QPoint& globalPos);

    // While a message box or another dialog is modal over the window, no control of it sends a
    // command, as Windows disables the owner of a box; its timers still tick.
    bool IsBlockedByModal() const { return m_nModalOver > 0; }
    // A click of the button, now, is a command of its dialog: the button is enabled and shown,
    // and no box was over the window when the click began or is now.
    static bool ClickCounts(const QAbstractButton* button);

    // Message handlers. Public, so that a test delivers a message as the system would.
    virtual void OnCommand(int id);  // the click of control id
    virtual void OnSysCommand(unsigned nID, std::intptr_t lParam);
    virtual void OnTimer(std::uintptr_t nIDEvent);

    // What a text control shows, as it was last given, and how often that text has changed: the
    // one record of it, which the push compares with and a screen reader's support reads.
    struct ShownText {
        std::u16string text;
        unsigned changes = 0;
    };
    const ShownText& Shown(int id) const;

    // The writing half of data exchange.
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
    void SetIcon(const HICON& icon, bool bBigIcon);
    static void AppendMenu(HMENU menu, unsigned flags, unsigned id, const std::u16string& text);

    void accept() override;
    void reject() override;
    void keyPressEvent(QKeyEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    // Blocks the owner's controls for as long as it lives.
    class ModalOver {
    public:
        explicit ModalOver(CDialogEx* owner);
        ~ModalOver();
        ModalOver(const ModalOver&) = delete;
        ModalOver& operator=(const ModalOver&) = delete;

    private:
        QPointer<CDialogEx> m_owner;
    };

    // The control with this id; an id that the template does not hold is a programming error.
    QWidget* KnownItem(int id) const;
    void MakeSystemMenu(const DialogTemplate& tpl);
    void RequestContextMenu();
    void FocusFirstTabStop();
    void ParkFocusIfLeaving(QWidget* w);
    void ReturnParkedFocus(QWidget* w);
    void SwitchControl(int id, bool on, void (QWidget::*set)(bool));
    void StopTimers();

    int m_nIDTemplate;
    const DialogTemplate* m_pTemplate = nullptr;  // set when the dialog brings its own
    bool m_bCreated = false;
    BuiltDialog m_built;
    std::map<int, ShownText> m_shownText;
    std::map<unsigned, QTimer*> m_timers;
    QMenu* m_pSystemMenu = nullptr;
    // A control that was hidden or disabled while it had the focus. The dialog holds the focus
    // in its place, as Windows leaves it on that control, so that Enter still goes to it.
    QPointer<QWidget> m_parkedFrom;
    int m_nModalOver = 0;  // boxes and dialogs open over this window
};

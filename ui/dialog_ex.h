#pragma once

#include <QDialog>
#include <QPointer>
#include <cstdint>
#include <map>
#include <string>

#include "dialog_builder.h"

class QMenu;
class QTimer;
struct CDataExchange;

// Commands of the window menu; the low four bits of a command id are the system's own.
inline constexpr unsigned SC_MINIMIZE = 0xF020;
inline constexpr unsigned SC_CLOSE = 0xF060;
inline constexpr unsigned SC_RESTORE = 0xF120;
inline constexpr unsigned MF_STRING = 0x0000;
inline constexpr unsigned MF_SEPARATOR = 0x0800;

inline constexpr int kDialogOk = 1;      // the id a dialog ends with through OK
inline constexpr int kDialogCancel = 2;  // and through cancel

// A dialog made from a template: the base of every window of the program. It builds the
// controls, routes their clicks to OnCommand, copies members to controls through
// DoDataExchange, and keeps the dialog manager's keyboard rules (Enter, Escape, focus).
class CDialogEx : public QDialog {
public:
    explicit CDialogEx(int templateId, QWidget* pParent = nullptr);
    ~CDialogEx() override;

    // Builds the window, runs OnInitDialog and the modal loop; returns kDialogOk or kDialogCancel.
    int DoModal();
    // DoModal's opening half: builds the window and runs OnInitDialog, without showing it.
    void Create();
    void done(int result) override;  // ends the modal run with this result

    QWidget* GetDlgItem(int id) const;
    const DialogControl* FindControl(int id) const;
    const std::vector<DialogControl>& Controls() const { return m_built.controls; }
    const DialogUnits& Units() const { return m_built.units; }
    QMenu* GetSystemMenu(bool bRevert) const;
    void OpenSystemMenu(const QPoint& globalPos);

    // Message handlers. Public, so that a test delivers a message as the system would.
    virtual void OnCommand(int id);  // the click of control id
    virtual void OnSysCommand(unsigned nID, std::intptr_t lParam);
    virtual void OnTimer(std::uintptr_t nIDEvent);

    // The writing half of data exchange.
    void PushText(int id, const std::u16string& text);
    void CheckRadioIndex(int firstId, std::int32_t index);
    void SetCheck(int id, bool checked);

protected:
    virtual bool OnInitDialog();  // true: the focus goes to the first tab stop
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual void OnOK();
    virtual void OnCancel();

    void UpdateData(bool bSaveAndValidate);
    void ShowWindow(int id, bool show);
    void EnableWindow(int id, bool enable);
    void SetDlgItemText(int id, const std::u16string& text);
    void CheckDlgButton(int id, bool checked);
    void MessageBox(const std::u16string& text, const std::u16string* title);
    void SetTimer(unsigned id, unsigned periodMs);
    void KillTimer(unsigned id);
    void SetIcon(const QIcon& icon, bool bBigIcon);
    static void AppendMenu(QMenu* menu, unsigned flags, unsigned id, const std::u16string& text);

    void accept() override;
    void reject() override;
    void keyPressEvent(QKeyEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    void MakeSystemMenu(const DialogTemplate& tpl);
    void RequestContextMenu();
    void ParkFocusIfLeaving(QWidget* w);
    void ReturnParkedFocus(QWidget* w);

    int m_nIDTemplate;
    bool m_bCreated = false;
    BuiltDialog m_built;
    std::map<int, std::u16string> m_shownText;  // what each text control was last given
    std::map<unsigned, QTimer*> m_timers;
    QMenu* m_pSystemMenu = nullptr;
    // A control that was hidden or disabled while it had the focus. The dialog holds the focus
    // in its place, as Windows leaves it on that control, so that Enter still goes to it.
    QPointer<QWidget> m_parkedFrom;
};

#pragma once

#include <QDialog>
#include <QPointer>
#include <map>
#include <vector>

#include "afx_layer.h"
#include "control_ids.h"
#include "dialog_builder.h"

class QAbstractButton;
class QMenu;
class QTimer;
class CDialogEx;

// The Qt layer's framework base of CDialogEx (../afx/dialog_ex.h): a QDialog made from a
// template. It builds the controls, routes their clicks to OnCommand, and keeps the dialog
// manager's keyboard rules (Enter, Escape, focus).
//
// Its parts, one file each: its making, the lookup of its controls and the end of its run in
// dialog_frame.cpp; the template wiring, the commands and the modal run in dialog_ex.cpp; data
// exchange's writes in data_exchange.cpp; the window menu in system_menu.cpp; Enter and the
// focus in dialog_keyboard.cpp; message boxes in message_box.cpp; timers in dialog_timers.cpp.
class CDialogFrame : public QDialog {
public:
    // A dialog on a template of its own, which must outlive it.
    explicit CDialogFrame(const DialogTemplate& tpl, QWidget* pParent = nullptr);

    // DoModal's opening half: builds the window and runs OnInitDialog, without showing it.
    void Create();
    void done(int result) override;  // ends the modal run with this result

    QWidget* GetDlgItem(int id) const;
    const DialogControl* FindControl(int id) const;
    const std::vector<DialogControl>& Controls() const { return m_built.controls; }
    const DialogUnits& Units() const { return m_built.units; }
    // Opened from the keyboard, its first item is chosen, so that a screen reader hears it open.
    void OpenSystemMenu(const QPoint& globalPos, bool byKeyboard = false);

    // While a message box or another dialog is modal over the window, no control of it sends a
    // command, as Windows disables the owner of a box; its timers still tick.
    bool IsBlockedByModal() const { return m_nModalOver > 0; }
    // A click of the button, now, is a command of its dialog: the button is enabled and shown,
    // and no box was over the window when the click began or is now.
    static bool ClickCounts(const QAbstractButton* button);

protected:
    CDialogFrame(int templateId, QWidget* pParent);
    ~CDialogFrame() override;

    void accept() override;
    void reject() override;
    void keyPressEvent(QKeyEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

    // Blocks the owner's controls for as long as it lives.
    class ModalOver {
    public:
        explicit ModalOver(CDialogFrame* owner);
        ~ModalOver();
        ModalOver(const ModalOver&) = delete;
        ModalOver& operator=(const ModalOver&) = delete;

    private:
        QPointer<CDialogFrame> m_owner;
    };

    // The control with this id; an id that the template does not hold is a programming error.
    QWidget* KnownItem(int id) const;
    void SwitchControl(int id, bool on, void (QWidget::*set)(bool));

    QMenu* m_pSystemMenu = nullptr;
    std::map<unsigned, QTimer*> m_timers;

private:
    CDialogEx& Dialog();
    void MakeSystemMenu(const DialogTemplate& tpl);
    void RequestContextMenu();
    void FocusFirstTabStop();
    void ParkFocusIfLeaving(QWidget* w);
    void ReturnParkedFocus(QWidget* w);
    void StopTimers();

    int m_nIDTemplate;
    const DialogTemplate* m_pTemplate = nullptr;  // set when the dialog brings its own
    bool m_bCreated = false;
    BuiltDialog m_built;
    // A control that was hidden or disabled while it had the focus. The dialog holds the focus
    // in its place, as Windows leaves it on that control, so that Enter still goes to it.
    QPointer<QWidget> m_parkedFrom;
    int m_nModalOver = 0;  // boxes and dialogs open over this window
};

// The dialog manager's rules for the keyboard and the focus: the first tab stop takes the focus,
// a control that is hidden or disabled under the focus leaves it parked on the dialog, and Enter
// clicks the focused push button, or else the default one, also while that one is disabled.
#include <QKeyEvent>
#include <QPushButton>

#include "dialog_ex.h"

void CDialogFrame::FocusFirstTabStop()
{
    for (const DialogControl& c : m_built.controls) {
        if ((c.tpl->style & WS_TABSTOP) && c.widget->isVisibleTo(this) && c.widget->isEnabled()) {
            c.widget->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void CDialogFrame::ParkFocusIfLeaving(QWidget* w)
{
    QWidget* focus = focusWidget();
    if (focus && focus != this && (focus == w || w->isAncestorOf(focus))) {
        m_parkedFrom = w;
        setFocus(Qt::OtherFocusReason);
    }
}

void CDialogFrame::ReturnParkedFocus(QWidget* w)
{
    if (m_parkedFrom != w || focusWidget() != this) return;
    if (w->isVisibleTo(this) && w->isEnabled()) {
        m_parkedFrom = nullptr;
        w->setFocus(Qt::OtherFocusReason);
    }
}

// Shows or enables the control (on), or hides or disables it, its focus parked meanwhile.
void CDialogFrame::SwitchControl(int id, bool on, void (QWidget::*set)(bool))
{
    QWidget* w = KnownItem(id);
    if (!w) return;
    if (!on) ParkFocusIfLeaving(w);
    (w->*set)(on);
    if (on) ReturnParkedFocus(w);
}

void CDialogEx::ShowWindow(int id, bool show)
{
    SwitchControl(id, show, &QWidget::setVisible);
}

void CDialogEx::EnableWindow(int id, bool enable)
{
    SwitchControl(id, enable, &QWidget::setEnabled);
}

void CDialogFrame::keyPressEvent(QKeyEvent* e)
{
    if (IsBlockedByModal()) return;  // a key that slipped past the box's modality
    const bool enter = (e->key() == Qt::Key_Return && e->modifiers() == Qt::NoModifier) ||
                       (e->key() == Qt::Key_Enter && (e->modifiers() & ~Qt::KeypadModifier) == 0);
    // The focus was left on a push button that has since been disabled: Enter still clicks it,
    // as the dialog manager sends the focused button's click.
    if (enter && focusWidget() == this && m_parkedFrom) {
        if (auto* button = qobject_cast<QPushButton*>(m_parkedFrom.data())) {
            for (const DialogControl& c : m_built.controls) {
                if (c.widget == button) {
                    Dialog().OnCommand(c.tpl->id);
                    return;
                }
            }
        }
    }
    // Elsewhere Enter is the default button's click, also while that button is disabled: during
    // an exam with no answer ticked it asks for one.
    QWidget* focus = focusWidget() == this ? m_parkedFrom.data() : focusWidget();
    if (enter && !qobject_cast<QPushButton*>(focus)) {
        if (QWidget* def = GetDlgItem(IDOK); def && !def->isEnabled()) {
            Dialog().OnCommand(IDOK);
            return;
        }
    }
    QDialog::keyPressEvent(e);
}

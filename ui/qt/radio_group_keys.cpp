/*
 * Two key filters for dialogs, each made once per call and owned by the object it serves.
 * RadioGroupArrows is parented to a QButtonGroup and watches each of the group's buttons. It turns
 * unmodified arrow keys into a move to the next or previous radio of the group, clicking the radio
 * it moves to. ModifiedKeyGuard is parented to the dialog and watches the dialog and each of its
 * controls. It swallows Space, Select and the arrows on buttons when Alt or Ctrl is held.
 */
#include "radio_group_keys.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>
#include <QKeyEvent>

#include "dialog_ex.h"

namespace {

class RadioGroupArrows : public QObject {
public:
    explicit RadioGroupArrows(QButtonGroup* group) : QObject(group), m_group(group) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only keys without modifiers count; the keypad flag is masked out, so the keypad's arrows
        // move too.
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
        int step = 0;
        if (key->key() == Qt::Key_Down || key->key() == Qt::Key_Right) step = 1;
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Left) step = -1;
        if (step == 0) return false;

        // The group in template order, without the radios that cannot take the focus now.
        QList<QAbstractButton*> radios;
        // The watched radio is always kept, even if disabled or hidden, so that indexOf finds it
        // below.
        for (QAbstractButton* b : m_group->buttons())
            if (b == watched || (b->isEnabled() && b->isVisible())) radios << b;
        const qsizetype from = radios.indexOf(static_cast<QAbstractButton*>(watched));
        if (from < 0) return false;
        const qsizetype n = radios.size();
        // Wraps round both ends: with three radios, Up on the first gives (0 - 1 + 3) % 3 = 2, the
        // last.
        QAbstractButton* to = radios[(from + step + n) % n];
        // When the watched radio is the only one left, the key is still consumed and nothing is
        // clicked.
        if (to == watched) return true;
        // Clicked before it takes the focus, so that it is already checked when a screen reader
        // reads it on its arrival.
        to->click();
        // Tab and Backtab reasons mirror the direction of the move.
        to->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }

private:
    QButtonGroup* m_group;
};

class ModifiedKeyGuard : public QObject {
public:
    explicit ModifiedKeyGuard(CDialogEx& dlg) : QObject(&dlg), m_dlg(dlg) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        if (!(mods & (Qt::AltModifier | Qt::ControlModifier))) return false;
        switch (key->key()) {
            case Qt::Key_Space:
                // Only a plain Alt+Space press that is not a repeat opens the menu, at the
                // dialog's top-left corner; its release and Ctrl+Space are swallowed without
                // effect.
                if (mods == Qt::AltModifier && event->type() == QEvent::KeyPress &&
                    !key->isAutoRepeat() && m_dlg.GetSystemMenu(false))
                    m_dlg.OpenSystemMenu(m_dlg.mapToGlobal(QPoint(0, 0)), true);
                return true;
            case Qt::Key_Select:
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_Left:
            case Qt::Key_Right:
                // An edit keeps Ctrl+arrows for moving its cursor by words.
                return qobject_cast<QAbstractButton*>(watched) != nullptr;
            default:
                return false;
        }
    }

private:
    CDialogEx& m_dlg;
};

}  // namespace

void InstallModifiedKeyGuard(CDialogEx& dlg)
{
    // One guard serves the dialog and all its controls and is deleted with the dialog; controls
    // added after this call are not filtered.
    auto* guard = new ModifiedKeyGuard(dlg);
    dlg.installEventFilter(guard);
    for (const DialogControl& c : dlg.Controls()) c.widget->installEventFilter(guard);
}

void InstallRadioGroupArrows(QButtonGroup* group)
{
    // Deleted with the group; buttons added to the group later get no filter.
    auto* arrows = new RadioGroupArrows(group);
    for (QAbstractButton* b : group->buttons()) b->installEventFilter(arrows);
}

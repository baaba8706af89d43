// The dialog's window menu: its items, where it opens (Alt+Space, a right-click on the free
// area) and the default handling of its commands.
#include "window_menu.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QShortcut>

#include "dialog_ex.h"

void CDialogFrame::MakeSystemMenu(const DialogTemplate& tpl)
{
    m_pSystemMenu = new QMenu(this);
    m_pSystemMenu->setObjectName(QStringLiteral("systemMenu"));
    if (tpl.style & WS_MINIMIZEBOX)
        CDialogEx::AppendMenu(m_pSystemMenu, MF_STRING, SC_MINIMIZE, u"Mi&nimaliseren");
    CDialogEx::AppendMenu(m_pSystemMenu, MF_SEPARATOR, 0, {});
    CDialogEx::AppendMenu(m_pSystemMenu, MF_STRING, SC_CLOSE, u"&Sluiten\tAlt+F4");
    connect(m_pSystemMenu, &QMenu::triggered, this,
            [this](QAction* action) { Dialog().OnSysCommand(action->data().toUInt(), 0); });
    auto* shortcut = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), this);
    connect(shortcut, &QShortcut::activated, this,
            [this] { OpenSystemMenu(mapToGlobal(QPoint(0, 0)), true); });
    // Shift+F10 is the keyboard's context-menu key, as the Menu key is; Qt makes a context-menu
    // request of the Menu key only. Where the window manager keeps Alt+Space for its own menu,
    // these two keys and a right-click on the free area are the ways to the window menu.
    auto* contextKey = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), this);
    connect(contextKey, &QShortcut::activated, this, &CDialogFrame::RequestContextMenu);
}

// A context-menu request from the keyboard, made as Qt makes one of the Menu key: to the control
// with the focus, at its text cursor. A control with a menu of its own (an edit) opens it; the
// others pass it on to the window, which opens the window menu.
void CDialogFrame::RequestContextMenu()
{
    QWidget* target = focusWidget() ? focusWidget() : this;
    const QPoint pos = target->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, pos, target->mapToGlobal(pos),
                              QApplication::keyboardModifiers());
    QCoreApplication::sendEvent(target, &request);
}

HMENU CDialogEx::GetSystemMenu(bool) const
{
    return m_pSystemMenu;
}

void CDialogEx::AppendMenu(HMENU menu, unsigned flags, unsigned id, const std::u16string& text)
{
    if (flags & MF_SEPARATOR) {
        menu->addSeparator();
        return;
    }
    QAction* action = menu->addAction(QString::fromStdU16String(text));
    action->setData(id);
}

void CDialogFrame::OpenSystemMenu(const QPoint& globalPos, bool byKeyboard)
{
    if (!m_pSystemMenu || IsBlockedByModal()) return;
    m_pSystemMenu->popup(globalPos);
    // As a native menu opened by a key: its first item chosen, and so heard at once.
    if (byKeyboard && !m_pSystemMenu->actions().isEmpty())
        m_pSystemMenu->setActiveAction(m_pSystemMenu->actions().first());
}

void CDialogFrame::contextMenuEvent(QContextMenuEvent* e)
{
    // Only the free area of the window opens the window menu: not a control, which would take
    // a right-click for itself; group boxes and labels take no clicks.
    if (!m_pSystemMenu) return QDialog::contextMenuEvent(e);
    if (e->reason() == QContextMenuEvent::Keyboard)
        OpenSystemMenu(mapToGlobal(QPoint(0, 0)), true);
    else if (!childAt(e->pos()))
        OpenSystemMenu(e->globalPos());
    else
        e->ignore();
}

// The default handling of a window-menu command; a command it does not know is ignored.
void CDialogEx::OnSysCommand(unsigned nID, std::intptr_t)
{
    switch (nID & 0xFFF0) {
        case SC_MINIMIZE:
            setWindowState(windowState() | Qt::WindowMinimized);
            break;
        case SC_RESTORE:
            setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
            break;
        case SC_CLOSE:
            close();
            break;
        default:
            break;
    }
}

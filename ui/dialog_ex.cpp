#include "dialog_ex.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <cstring>

#include "button_accessibility.h"
#include "data_exchange.h"
#include "radio_group_keys.h"
#include "win_app.h"

CDialogEx::CDialogEx(int templateId, QWidget* pParent) : QDialog(pParent), m_nIDTemplate(templateId)
{
    // The dialog itself takes the focus only to hold it for a control (see m_parkedFrom).
    setFocusPolicy(Qt::NoFocus);
}

CDialogEx::~CDialogEx()
{
    for (auto& [id, timer] : m_timers) timer->stop();
}

int CDialogEx::DoModal()
{
    // A dialog given no parent is owned by the application's main window.
    if (!parentWidget()) {
        QWidget* owner = AfxGetMainWnd();
        if (!owner) owner = QApplication::activeWindow();
        if (owner && owner != this) setParent(owner, windowFlags());
    }
    Create();
    return exec();
}

void CDialogEx::Create()
{
    if (m_bCreated) return;
    m_bCreated = true;
    InstallButtonAccessibility();
    const DialogTemplate* tpl = FindDialogTemplate(m_nIDTemplate);
    m_built = BuildDialog(*this, *tpl);
    for (const DialogControl& c : m_built.controls) {
        if (c.tpl->id == -1) continue;
        m_shownText[c.tpl->id] = c.tpl->text;
        if (auto* button = qobject_cast<QAbstractButton*>(c.widget)) {
            const int id = c.tpl->id;
            // A click delivered after its control was disabled or hidden (an animated click that
            // was under way, say) sends no command, as the dialog manager sends a disabled control
            // none.
            connect(button, &QAbstractButton::clicked, this, [this, button, id] {
                if (button->isEnabled() && button->isVisibleTo(this)) OnCommand(id);
            });
        }
    }
    for (QButtonGroup* group : m_built.radioGroups) InstallRadioGroupArrows(group);
    if (tpl->style & WS_SYSMENU) MakeSystemMenu(*tpl);

    if (OnInitDialog()) {
        for (const DialogControl& c : m_built.controls) {
            if ((c.tpl->style & WS_TABSTOP) && c.widget->isVisibleTo(this) &&
                c.widget->isEnabled()) {
                c.widget->setFocus(Qt::TabFocusReason);
                break;
            }
        }
    }
}

bool CDialogEx::OnInitDialog()
{
    UpdateData(false);
    return true;
}

void CDialogEx::DoDataExchange(CDataExchange*) {}

QWidget* CDialogEx::GetDlgItem(int id) const
{
    const DialogControl* c = FindControl(id);
    return c ? c->widget : nullptr;
}

const DialogControl* CDialogEx::FindControl(int id) const
{
    for (const DialogControl& c : m_built.controls)
        if (c.tpl->id == id) return &c;
    return nullptr;
}

void CDialogEx::OnCommand(int id)
{
    if (id == kDialogOk) OnOK();
    if (id == kDialogCancel) OnCancel();
}

void CDialogEx::OnOK()
{
    done(kDialogOk);
}

void CDialogEx::OnCancel()
{
    done(kDialogCancel);
}

// Escape, the close box and QDialog's own buttons end the dialog as OK and cancel do.
void CDialogEx::accept()
{
    OnOK();
}

void CDialogEx::reject()
{
    OnCancel();
}

// The window's timers end with it.
void CDialogEx::done(int result)
{
    for (auto& [id, timer] : m_timers) timer->stop();
    QDialog::done(result);
}

void CDialogEx::OnTimer(std::uintptr_t) {}

// The default handling of a window-menu command.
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

void CDialogEx::MakeSystemMenu(const DialogTemplate& tpl)
{
    m_pSystemMenu = new QMenu(this);
    m_pSystemMenu->setObjectName(QStringLiteral("systemMenu"));
    if (tpl.style & WS_MINIMIZEBOX)
        AppendMenu(m_pSystemMenu, MF_STRING, SC_MINIMIZE, u"Mi&nimaliseren");
    AppendMenu(m_pSystemMenu, MF_SEPARATOR, 0, {});
    AppendMenu(m_pSystemMenu, MF_STRING, SC_CLOSE, u"&Sluiten\tAlt+F4");
    connect(m_pSystemMenu, &QMenu::triggered, this,
            [this](QAction* action) { OnSysCommand(action->data().toUInt(), 0); });
    auto* shortcut = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), this);
    connect(shortcut, &QShortcut::activated, this,
            [this] { OpenSystemMenu(mapToGlobal(QPoint(0, 0))); });
    // Shift+F10 is the keyboard's context-menu key, as the Menu key is; Qt makes a context-menu
    // request of the Menu key only. Where the window manager keeps Alt+Space for its own menu,
    // these two keys and a right-click on the free area are the ways to the window menu.
    auto* contextKey = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), this);
    connect(contextKey, &QShortcut::activated, this, &CDialogEx::RequestContextMenu);
}

// A context-menu request from the keyboard, made as Qt makes one of the Menu key: to the control
// with the focus, at its text cursor. A control with a menu of its own (an edit) opens it; the
// others pass it on to the window, which opens the window menu.
void CDialogEx::RequestContextMenu()
{
    QWidget* target = focusWidget() ? focusWidget() : this;
    const QPoint pos = target->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, pos, target->mapToGlobal(pos),
                              QApplication::keyboardModifiers());
    QCoreApplication::sendEvent(target, &request);
}

QMenu* CDialogEx::GetSystemMenu(bool) const
{
    return m_pSystemMenu;
}

void CDialogEx::AppendMenu(QMenu* menu, unsigned flags, unsigned id, const std::u16string& text)
{
    if (flags & MF_SEPARATOR) {
        menu->addSeparator();
        return;
    }
    QAction* action = menu->addAction(QString::fromStdU16String(text));
    action->setData(id);
}

void CDialogEx::OpenSystemMenu(const QPoint& globalPos)
{
    if (m_pSystemMenu) m_pSystemMenu->popup(globalPos);
}

void CDialogEx::contextMenuEvent(QContextMenuEvent* e)
{
    // Only the free area of the window opens the window menu: not a control, which would take
    // a right-click for itself; group boxes and labels take no clicks.
    if (!m_pSystemMenu) return QDialog::contextMenuEvent(e);
    if (e->reason() == QContextMenuEvent::Keyboard)
        OpenSystemMenu(mapToGlobal(QPoint(0, 0)));
    else if (!childAt(e->pos()))
        OpenSystemMenu(e->globalPos());
    else
        e->ignore();
}

void CDialogEx::keyPressEvent(QKeyEvent* e)
{
    const bool enter = (e->key() == Qt::Key_Return && e->modifiers() == Qt::NoModifier) ||
                       (e->key() == Qt::Key_Enter && (e->modifiers() & ~Qt::KeypadModifier) == 0);
    // The focus was left on a push button that has since been disabled: Enter still clicks it,
    // as the dialog manager sends the focused button's click.
    if (enter && focusWidget() == this && m_parkedFrom) {
        if (auto* button = qobject_cast<QPushButton*>(m_parkedFrom.data())) {
            for (const DialogControl& c : m_built.controls) {
                if (c.widget == button) {
                    OnCommand(c.tpl->id);
                    return;
                }
            }
        }
    }
    // Elsewhere Enter is the default button's click, also while that button is disabled: during
    // an exam with no answer ticked it asks for one.
    QWidget* focus = focusWidget() == this ? m_parkedFrom.data() : focusWidget();
    if (enter && !qobject_cast<QPushButton*>(focus)) {
        if (QWidget* def = GetDlgItem(kDialogOk); def && !def->isEnabled()) {
            OnCommand(kDialogOk);
            return;
        }
    }
    QDialog::keyPressEvent(e);
}

void CDialogEx::UpdateData(bool bSaveAndValidate)
{
    CDataExchange dx{this, bSaveAndValidate};
    DoDataExchange(&dx);
}

void CDialogEx::PushText(int id, const std::u16string& text)
{
    // Compared with what the control was given last, never with what it gives back: an edit
    // turns CR LF into its own paragraph breaks. By memcmp: every tick compares the question and
    // its answers unchanged, and char16_t's character-by-character compare cost more than the rest
    // of the push.
    const std::u16string& shown = m_shownText[id];
    if (shown.size() == text.size() &&
        std::memcmp(shown.data(), text.data(), text.size() * sizeof(char16_t)) == 0)
        return;
    SetDlgItemText(id, text);
}

void CDialogEx::SetDlgItemText(int id, const std::u16string& text)
{
    const DialogControl* c = FindControl(id);
    if (!c) return;
    m_shownText[id] = text;
    SetControlText(*c, QString::fromStdU16String(text));
}

void CDialogEx::CheckRadioIndex(int firstId, std::int32_t index)
{
    auto* first = qobject_cast<QAbstractButton*>(GetDlgItem(firstId));
    if (!first) return;
    QButtonGroup* group = first->group();
    const QList<QAbstractButton*> radios =
        group ? group->buttons() : QList<QAbstractButton*>{first};
    bool shown = true;
    for (qsizetype i = 0; i < radios.size(); ++i) shown &= radios[i]->isChecked() == (i == index);
    if (shown) return;  // as on every tick: nothing to write
    // An exclusive group keeps one radio checked; it is switched off while all are unchecked.
    if (group) group->setExclusive(false);
    for (qsizetype i = 0; i < radios.size(); ++i) radios[i]->setChecked(i == index);
    if (group) group->setExclusive(true);
}

void CDialogEx::SetCheck(int id, bool checked)
{
    // Only a mark that differs is written; a click may have changed it, so the control's own
    // state is what counts here.
    auto* button = qobject_cast<QAbstractButton*>(GetDlgItem(id));
    if (button && button->isChecked() != checked) button->setChecked(checked);
}

void CDialogEx::CheckDlgButton(int id, bool checked)
{
    SetCheck(id, checked);
}

void CDialogEx::ParkFocusIfLeaving(QWidget* w)
{
    QWidget* focus = focusWidget();
    if (focus && focus != this && (focus == w || w->isAncestorOf(focus))) {
        m_parkedFrom = w;
        setFocus(Qt::OtherFocusReason);
    }
}

void CDialogEx::ReturnParkedFocus(QWidget* w)
{
    if (m_parkedFrom != w || focusWidget() != this) return;
    if (w->isVisibleTo(this) && w->isEnabled()) {
        m_parkedFrom = nullptr;
        w->setFocus(Qt::OtherFocusReason);
    }
}

void CDialogEx::ShowWindow(int id, bool show)
{
    QWidget* w = GetDlgItem(id);
    if (!w) return;
    if (!show) ParkFocusIfLeaving(w);
    w->setVisible(show);
    if (show) ReturnParkedFocus(w);
}

void CDialogEx::EnableWindow(int id, bool enable)
{
    QWidget* w = GetDlgItem(id);
    if (!w) return;
    if (!enable) ParkFocusIfLeaving(w);
    w->setEnabled(enable);
    if (enable) ReturnParkedFocus(w);
}

void CDialogEx::MessageBox(const std::u16string& text, const std::u16string* title)
{
    QMessageBox box(this);
    box.setWindowTitle(title ? QString::fromStdU16String(*title) : AfxGetAppName());
    box.setTextFormat(Qt::PlainText);
    box.setText(QString::fromStdU16String(text));
    box.setIcon(QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    // Some styles put an icon on standard buttons.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    box.exec();
}

void CDialogEx::SetTimer(unsigned id, unsigned periodMs)
{
    QTimer*& timer = m_timers[id];
    if (!timer) {
        timer = new QTimer(this);
        timer->setObjectName(QStringLiteral("timer%1").arg(id));
        timer->setTimerType(Qt::PreciseTimer);
        connect(timer, &QTimer::timeout, this, [this, id] { OnTimer(id); });
    }
    timer->start(static_cast<int>(periodMs));
}

void CDialogEx::KillTimer(unsigned id)
{
    auto it = m_timers.find(id);
    if (it != m_timers.end()) it->second->stop();
}

void CDialogEx::SetIcon(const QIcon& icon, bool)
{
    setWindowIcon(icon);
}

#include "dialog_ex.h"

#include <QAbstractButton>
#include <QApplication>

#include "app_icon.h"
#include "button_accessibility.h"
#include "data_exchange.h"
#include "radio_group_keys.h"
#include "read_only_text_accessibility.h"
#include "resource_ids.h"
#include "win_app.h"

namespace {
// Set on a button as each click of it begins: whether a box was over its window then.
const char* const kPressedBehindBox = "pressedBehindBox";
}  // namespace

CDialogEx::CDialogEx(int templateId, QWidget* pParent) : QDialog(pParent), m_nIDTemplate(templateId)
{
    // The dialog itself takes the focus only to hold it for a control (see m_parkedFrom).
    setFocusPolicy(Qt::NoFocus);
}

CDialogEx::CDialogEx(const DialogTemplate& tpl, QWidget* pParent) : CDialogEx(tpl.id, pParent)
{
    m_pTemplate = &tpl;
}

CDialogEx::~CDialogEx()
{
    StopTimers();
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
    ModalOver over(dynamic_cast<CDialogEx*>(parentWidget()));
    return exec();
}

void CDialogEx::Create()
{
    if (m_bCreated) return;
    m_bCreated = true;
    InstallButtonAccessibility();
    InstallReadOnlyTextAccessibility();
    const DialogTemplate* tpl = m_pTemplate ? m_pTemplate : FindDialogTemplate(m_nIDTemplate);
    Q_ASSERT_X(tpl, "CDialogEx::Create", "no dialog template has this id");
    m_built = BuildDialog(*this, *tpl);
    for (const DialogControl& c : m_built.controls) {
        if (c.tpl->id == IDC_STATIC) continue;
        m_shownText[c.tpl->id].text = c.tpl->text;
        if (auto* button = qobject_cast<QAbstractButton*>(c.widget)) {
            const int id = c.tpl->id;
            connect(button, &QAbstractButton::pressed, this,
                    [this, button] { button->setProperty(kPressedBehindBox, IsBlockedByModal()); });
            // A click delivered after its control was disabled or hidden (an animated click that
            // was under way, say), or behind a box, sends no command, as the dialog manager sends
            // a disabled control none.
            connect(button, &QAbstractButton::clicked, this, [this, button, id] {
                if (ClickCounts(button)) OnCommand(id);
            });
        }
    }
    InstallModifiedKeyGuard(*this);
    for (QButtonGroup* group : m_built.radioGroups) InstallRadioGroupArrows(group);
    if (tpl->style & WS_SYSMENU) MakeSystemMenu(*tpl);

    if (OnInitDialog()) FocusFirstTabStop();
}

bool CDialogEx::OnInitDialog()
{
    UpdateData(false);
    return true;
}

void CDialogEx::DoDataExchange(CDataExchange*) {}

bool CDialogEx::ClickCounts(const QAbstractButton* button)
{
    QWidget* window = button->window();
    const auto* dlg = dynamic_cast<const CDialogEx*>(window);
    return button->isEnabled() && button->isVisibleTo(window) &&
           !button->property(kPressedBehindBox).toBool() && !(dlg && dlg->IsBlockedByModal());
}

CDialogEx::ModalOver::ModalOver(CDialogEx* owner) : m_owner(owner)
{
    if (m_owner) ++m_owner->m_nModalOver;
}

CDialogEx::ModalOver::~ModalOver()
{
    if (m_owner) --m_owner->m_nModalOver;
}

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

QWidget* CDialogEx::KnownItem(int id) const
{
    QWidget* w = GetDlgItem(id);
    Q_ASSERT_X(w, "CDialogEx", "the dialog's template has no control with this id");
    return w;
}

void CDialogEx::OnCommand(int id)
{
    if (id == IDOK) OnOK();
    if (id == IDCANCEL) OnCancel();
}

void CDialogEx::OnOK()
{
    done(IDOK);
}

void CDialogEx::OnCancel()
{
    done(IDCANCEL);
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
    StopTimers();
    QDialog::done(result);
}

void CDialogEx::SetIcon(const HICON& icon, bool)
{
    setWindowIcon(icon);
}

HICON AfxLoadIcon(unsigned nIDResource)
{
    Q_ASSERT_X(nIDResource == IDR_MAINFRAME, "AfxLoadIcon", "the program has one icon");
    return VizoraIcon();
}

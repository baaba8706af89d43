// The Qt layer's dialog made from its template: the controls built and wired to the handlers,
// and the modal run.
#include "dialog_ex.h"

#include <QAbstractButton>
#include <QApplication>

#include "button_accessibility.h"
#include "radio_group_keys.h"
#include "read_only_text_accessibility.h"

namespace {
// Set on a button as each click of it begins: whether a box was over its window then.
const char* const kPressedBehindBox = "pressedBehindBox";
}  // namespace

int CDialogEx::DoModal()
{
    // A dialog given no parent is owned by the application's main window.
    if (!parentWidget()) {
        QWidget* owner = AfxGetMainWnd();
        if (!owner) owner = QApplication::activeWindow();
        if (owner && owner != this) setParent(owner, windowFlags());
    }
    Create();
    ModalOver over(dynamic_cast<CDialogFrame*>(parentWidget()));
    return exec();
}

void CDialogFrame::Create()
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
        Dialog().m_shownText[c.tpl->id].text = c.tpl->text;
        if (auto* button = qobject_cast<QAbstractButton*>(c.widget)) {
            const int id = c.tpl->id;
            connect(button, &QAbstractButton::pressed, this,
                    [this, button] { button->setProperty(kPressedBehindBox, IsBlockedByModal()); });
            // A click delivered after its control was disabled or hidden (an animated click that
            // was under way, say), or behind a box, sends no command, as the dialog manager sends
            // a disabled control none.
            connect(button, &QAbstractButton::clicked, this, [this, button, id] {
                if (ClickCounts(button)) Dialog().OnCommand(id);
            });
        }
    }
    InstallModifiedKeyGuard(Dialog());
    for (QButtonGroup* group : m_built.radioGroups) InstallRadioGroupArrows(group);
    if (tpl->style & WS_SYSMENU) MakeSystemMenu(*tpl);

    if (Dialog().OnInitDialog()) FocusFirstTabStop();
}

bool CDialogFrame::ClickCounts(const QAbstractButton* button)
{
    QWidget* window = button->window();
    const auto* dlg = dynamic_cast<const CDialogFrame*>(window);
    return button->isEnabled() && button->isVisibleTo(window) &&
           !button->property(kPressedBehindBox).toBool() && !(dlg && dlg->IsBlockedByModal());
}

void CDialogEx::EndDialog(int result)
{
    done(result);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a handle, by value on every layer
void CDialogEx::SetIcon(HICON hIcon, bool)
{
    setWindowIcon(hIcon);
}

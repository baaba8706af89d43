// The Qt layer's framework base: its making, the lookup of its controls, the boxes over it and
// the end of its run.
#include "dialog_frame.h"

#include "dialog_ex.h"

CDialogFrame::CDialogFrame(int templateId, QWidget* pParent)
    : QDialog(pParent), m_nIDTemplate(templateId)
{
    // The dialog itself takes the focus only to hold it for a control (see m_parkedFrom).
    setFocusPolicy(Qt::NoFocus);
}

CDialogFrame::CDialogFrame(const DialogTemplate& tpl, QWidget* pParent)
    : CDialogFrame(tpl.id, pParent)
{
    m_pTemplate = &tpl;
}

CDialogFrame::~CDialogFrame()
{
    StopTimers();
}

CDialogFrame::ModalOver::ModalOver(CDialogFrame* owner) : m_owner(owner)
{
    if (m_owner) ++m_owner->m_nModalOver;
}

CDialogFrame::ModalOver::~ModalOver()
{
    if (m_owner) --m_owner->m_nModalOver;
}

QWidget* CDialogFrame::GetDlgItem(int id) const
{
    const DialogControl* c = FindControl(id);
    return c ? c->widget : nullptr;
}

const DialogControl* CDialogFrame::FindControl(int id) const
{
    for (const DialogControl& c : m_built.controls)
        if (c.tpl->id == id) return &c;
    return nullptr;
}

QWidget* CDialogFrame::KnownItem(int id) const
{
    QWidget* w = GetDlgItem(id);
    Q_ASSERT_X(w, "CDialogEx", "the dialog's template has no control with this id");
    return w;
}

// Escape, the close box and QDialog's own buttons end the dialog as OK and cancel do.
void CDialogFrame::accept()
{
    Dialog().OnOK();
}

void CDialogFrame::reject()
{
    Dialog().OnCancel();
}

// The window's timers end with it.
void CDialogFrame::done(int result)
{
    StopTimers();
    QDialog::done(result);
}

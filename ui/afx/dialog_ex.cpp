// The part of CDialogEx that is the same on every layer: its making and the default handlers.
#include "dialog_ex.h"

#include "control_ids.h"

CDialogEx::CDialogEx(int templateId, CWnd* pParent) : CDialogFrame(templateId, pParent) {}

CDialogEx::~CDialogEx() = default;

// The layer's framework base is always a CDialogEx's.
CDialogEx& CDialogFrame::Dialog()
{
    return static_cast<CDialogEx&>(*this);
}

bool CDialogEx::OnInitDialog()
{
    UpdateData(false);
    return true;
}

void CDialogEx::DoDataExchange(CDataExchange*) {}

void CDialogEx::OnCommand(int id)
{
    if (id == IDOK) OnOK();
    if (id == IDCANCEL) OnCancel();
}

void CDialogEx::OnTimer(std::uintptr_t) {}

void CDialogEx::OnOK()
{
    UpdateData(true);
    EndDialog(IDOK);
}

void CDialogEx::OnCancel()
{
    EndDialog(IDCANCEL);
}

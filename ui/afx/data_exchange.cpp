// Data exchange, the same on either layer: it copies the bound members to their controls through
// the dialog's writing half, which writes only what differs from what a control shows. DDX_Check
// is each layer's own.
#include "data_exchange.h"

#include "dialog_ex.h"
#include "number_text.h"

void DDX_Text(CDataExchange* pDX, int controlId, std::u16string& value)
{
    if (!pDX->m_bSaveAndValidate) pDX->m_pDlgWnd->PushText(controlId, value);
}

void DDX_Text(CDataExchange* pDX, int controlId, std::uint8_t& value)
{
    if (!pDX->m_bSaveAndValidate) pDX->m_pDlgWnd->PushText(controlId, NumberToText(value));
}

void DDX_Radio(CDataExchange* pDX, int firstId, std::int32_t& value)
{
    if (!pDX->m_bSaveAndValidate) pDX->m_pDlgWnd->CheckRadioIndex(firstId, value);
}

void DDV_MinMaxInt(CDataExchange*, std::int32_t, std::int32_t, std::int32_t) {}

void CDialogEx::UpdateData(bool bSaveAndValidate)
{
    CDataExchange dx{this, bSaveAndValidate};
    DoDataExchange(&dx);
}

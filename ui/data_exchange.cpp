#include "data_exchange.h"

#include "dialog_ex.h"

void DDX_Text(CDataExchange* pDX, int controlId, std::u16string& value)
{
    if (!pDX->m_bSaveAndValidate) pDX->m_pDlgWnd->PushText(controlId, value);
}

void DDX_Text(CDataExchange* pDX, int controlId, std::uint8_t& value)
{
    if (!pDX->m_bSaveAndValidate)
        pDX->m_pDlgWnd->PushText(controlId, QString::number(value).toStdU16String());
}

void DDX_Radio(CDataExchange* pDX, int firstId, std::int32_t& value)
{
    if (!pDX->m_bSaveAndValidate) pDX->m_pDlgWnd->CheckRadioIndex(firstId, value);
}

void DDX_Check(CDataExchange* pDX, int controlId, std::int32_t& value)
{
    if (!pDX->m_bSaveAndValidate) pDX->m_pDlgWnd->SetCheck(controlId, value == 1);
}

void DDV_MinMaxInt(CDataExchange*, std::int32_t, std::int32_t, std::int32_t) {}

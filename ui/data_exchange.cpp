/*
 * The Qt layer's data exchange only copies members into controls, through the dialog's PushText,
 * CheckRadioIndex and SetCheck. A run that reads values back does nothing.
 */
#include "data_exchange.h"

#include "dialog_ex.h"

void DDX_Text(CDataExchange* pDX, int controlId, std::u16string& value)
{
    if (!pDX->m_bSaveAndValidate) pDX->m_pDlgWnd->PushText(controlId, value);
}

void DDX_Text(CDataExchange* pDX, int controlId, std::uint8_t& value)
{
    if (pDX->m_bSaveAndValidate) return;
    // Three digits at most: a string that needs no allocation on every push.
    char16_t digits[3];
    int n = 0;
    // The hundreds digit is written only from 100 and the tens only from 10, so 205 gives "205"
    // and 7 gives "7".
    if (value >= 100) digits[n++] = static_cast<char16_t>(u'0' + value / 100);
    if (value >= 10) digits[n++] = static_cast<char16_t>(u'0' + value / 10 % 10);
    digits[n++] = static_cast<char16_t>(u'0' + value % 10);
    pDX->m_pDlgWnd->PushText(controlId, std::u16string(digits, n));
}

void DDX_Radio(CDataExchange* pDX, int firstId, std::int32_t& value)
{
    if (!pDX->m_bSaveAndValidate) pDX->m_pDlgWnd->CheckRadioIndex(firstId, value);
}

void DDX_Check(CDataExchange* pDX, int controlId, std::int32_t& value)
{
    // Only 1 checks the box; 2 or any other value unchecks it.
    if (!pDX->m_bSaveAndValidate) pDX->m_pDlgWnd->SetCheck(controlId, value == 1);
}

// Empty, since no value is ever read back.
void DDV_MinMaxInt(CDataExchange*, std::int32_t, std::int32_t, std::int32_t) {}

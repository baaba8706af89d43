// Data exchange, the same on either layer: it copies the bound members to their controls through
// the dialog's writing half, which writes only what differs from what a control shows, and keeps
// the record of what each text control shows. The check mark, the radios and the text's write are
// each layer's own (its data_exchange.cpp).
#include "data_exchange.h"

#include <cstring>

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

void CDialogEx::PushText(int id, const std::u16string& text)
{
    // Compared with what the control was given last, never with what it gives back: an edit
    // turns CR LF into its own paragraph breaks. A control whose text someone else changed since
    // is written again, as data exchange writes whatever differs from what a control shows. By
    // memcmp: every tick compares the question and its answers unchanged, and char16_t's
    // character-by-character compare cost more than the rest of the push.
    const auto it = m_shownText.find(id);
    if (it != m_shownText.end() && !it->second.writtenElsewhere) {
        const std::u16string& shown = it->second.text;
        if (shown.size() == text.size() &&
            std::memcmp(shown.data(), text.data(), text.size() * sizeof(char16_t)) == 0)
            return;
    }
    SetDlgItemText(id, text);
}

void CDialogEx::RecordShown(int id, const std::u16string& text)
{
    ShownText& shown = m_shownText[id];
    shown.writtenElsewhere = false;
    if (shown.text != text) {
        shown.text = text;
        ++shown.changes;
    }
}

const CDialogEx::ShownText& CDialogEx::Shown(int id) const
{
    static const ShownText none;
    const auto it = m_shownText.find(id);
    return it == m_shownText.end() ? none : it->second;
}

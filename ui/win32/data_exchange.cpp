// Data exchange's writes on the system's controls: the text, the radios and the check mark, each
// written only where it differs from what the control shows.
#include "data_exchange.h"

#include "dialog_ex.h"
#include "windows_api.h"

void CDialogEx::SetDlgItemText(int id, const std::u16string& text)
{
    RecordShown(id, text);
    SetDlgItemTextW(m_hWnd, id, Wide(text));
}

void CDialogEx::CheckRadioIndex(int firstId, std::int32_t index)
{
    // The run of radios from firstId up to the next control that starts a group.
    HWND first = GetDlgItem(m_hWnd, firstId);
    int lastId = firstId;
    for (HWND w = GetWindow(first, GW_HWNDNEXT); w; w = GetWindow(w, GW_HWNDNEXT)) {
        if ((GetWindowLongW(w, GWL_STYLE) & (WS_GROUP | BS_TYPEMASK)) != BS_AUTORADIOBUTTON) break;
        lastId = GetDlgCtrlID(w);
    }
    bool shown = true;
    for (int id = firstId; id <= lastId; ++id)
        shown &= (IsDlgButtonChecked(m_hWnd, id) == BST_CHECKED) == (id - firstId == index);
    if (shown) return;  // as on every tick: nothing to write
    if (index >= 0 && index <= lastId - firstId) {
        CheckRadioButton(m_hWnd, firstId, lastId, firstId + index);
    } else {
        for (int id = firstId; id <= lastId; ++id) ::CheckDlgButton(m_hWnd, id, BST_UNCHECKED);
    }
}

void DDX_Check(CDataExchange* pDX, int controlId, std::int32_t& value)
{
    if (!pDX->m_bSaveAndValidate) pDX->m_pDlgWnd->CheckDlgButton(controlId, value == 1);
}

void CDialogEx::CheckDlgButton(int id, bool checked)
{
    // Only a mark that differs is written; a click may have changed it, so the control's own
    // state is what counts here.
    const UINT state = checked ? BST_CHECKED : BST_UNCHECKED;
    if (IsDlgButtonChecked(m_hWnd, id) != state) ::CheckDlgButton(m_hWnd, id, state);
}

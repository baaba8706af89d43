// Data exchange's writes on the page's controls: the text, the radios and the check mark, each
// written only where it differs from what the control shows.
#include "data_exchange.h"

#include <vector>

#include "dialog_ex.h"
#include "dialog_template.h"
#include "dom.h"

void CDialogEx::SetDlgItemText(int id, const std::u16string& text)
{
    RecordShown(id, text);
    vz_set_text(m_hWnd, id, text.c_str());
}

void CDialogEx::CheckRadioIndex(int firstId, std::int32_t index)
{
    // The run of radios from firstId up to the next control that starts a group.
    const DialogTemplate* t = FindDialogTemplate(m_nIDTemplate);
    std::vector<int> run;
    bool inRun = false;
    for (const ControlTemplate& c : t->controls) {
        if (c.id == firstId) {
            inRun = true;
        } else if (inRun && (c.kind != ControlKind::RadioButton || (c.style & WS_GROUP))) {
            break;
        }
        if (inRun) run.push_back(c.id);
    }
    for (std::size_t i = 0; i < run.size(); ++i) {
        const bool checked = static_cast<std::int32_t>(i) == index;
        if ((vz_get_check(m_hWnd, run[i]) != 0) != checked) vz_set_check(m_hWnd, run[i], checked);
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
    if ((vz_get_check(m_hWnd, id) != 0) != checked) vz_set_check(m_hWnd, id, checked);
}

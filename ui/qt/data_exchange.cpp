// Data exchange's writes on Qt's widgets: the text, the radios and the check mark, each written
// only where it differs from what the control shows.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "button_accessibility.h"
#include "data_exchange.h"
#include "dialog_ex.h"

// Data exchange's check mark: on this layer a bound box also reads to screen readers as its member
// holds it, also while a click flips it.
void DDX_Check(CDataExchange* pDX, int controlId, std::int32_t& value)
{
    if (pDX->m_bSaveAndValidate) return;
    if (auto* box = qobject_cast<QAbstractButton*>(pDX->m_pDlgWnd->GetDlgItem(controlId)))
        SetAccessibleMark(box, &value);
    pDX->m_pDlgWnd->CheckDlgButton(controlId, value == 1);
}

namespace {

const char* const kWatched = "textWatched";
bool g_bWriting = false;  // the dialog writes a control's text

}  // namespace

void CDialogEx::SetDlgItemText(int id, const std::u16string& text)
{
    const DialogControl* c = FindControl(id);
    Q_ASSERT_X(c, "CDialogEx::SetDlgItemText", "the dialog's template has no control with this id");
    if (!c) return;
    // From the first write on, a change of the edit's text that the dialog did not make is noted,
    // so that the next push puts it right.
    if (!c->widget->property(kWatched).toBool()) {
        c->widget->setProperty(kWatched, true);
        const auto mark = [this, id] {
            if (!g_bWriting) m_shownText[id].writtenElsewhere = true;
        };
        if (auto* edit = qobject_cast<QPlainTextEdit*>(c->widget))
            connect(edit, &QPlainTextEdit::textChanged, this, mark);
        else if (auto* line = qobject_cast<QLineEdit*>(c->widget))
            connect(line, &QLineEdit::textChanged, this, mark);
    }
    RecordShown(id, text);
    g_bWriting = true;
    SetControlText(*c, QString::fromStdU16String(text));
    g_bWriting = false;
}

void CDialogEx::CheckRadioIndex(int firstId, std::int32_t index)
{
    auto* first = qobject_cast<QAbstractButton*>(KnownItem(firstId));
    if (!first) return;
    QButtonGroup* group = first->group();
    const QList<QAbstractButton*> radios =
        group ? group->buttons() : QList<QAbstractButton*>{first};
    bool shown = true;
    for (qsizetype i = 0; i < radios.size(); ++i) shown &= radios[i]->isChecked() == (i == index);
    if (shown) return;  // as on every tick: nothing to write
    // An exclusive group keeps one radio checked; it is switched off while all are unchecked.
    if (group) group->setExclusive(false);
    for (qsizetype i = 0; i < radios.size(); ++i) radios[i]->setChecked(i == index);
    if (group) group->setExclusive(true);
}

void CDialogEx::CheckDlgButton(int id, bool checked)
{
    // Only a mark that differs is written; a click may have changed it, so the control's own
    // state is what counts here.
    auto* button = qobject_cast<QAbstractButton*>(KnownItem(id));
    if (button && button->isChecked() != checked) button->setChecked(checked);
}

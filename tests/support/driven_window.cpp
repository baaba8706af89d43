/*
 * Stands in for the real window by recording what the engine asks of each control in the screen
 * record and in controls, and drawing nothing. Each message box is stored with copies of the
 * window, controls and clock, and the whileBoxOpen hook then runs while the box still counts as
 * open. A call the window does not accept writes a description into misuse, and a later one
 * replaces an earlier one.
 */
#include "driven_window.h"

#include "control_ids.h"
#include "exam_clock.h"

namespace {

// Gives each of the four checkbox ids its slot in Controls::checkboxesEnabled, in the order 1012,
// 1013, 1014, 1017; any other id gives -1, which EnableWindow reports as misuse.
int CheckboxIndex(int controlId)
{
    switch (controlId) {
        case IDC_CHECK_RANDOM15:
            return 0;
        case IDC_CHECK_ALL_QUESTIONS:
            return 1;
        case IDC_CHECK_RIGHT_WRONG:
            return 2;
        case IDC_CHECK_SHOW_SOLUTION:
            return 3;
        default:
            return -1;
    }
}

}  // namespace

void DrivenWindow::UpdateData(bool saveAndValidate)
{
    // A read-back is flagged, but the push still runs, so the screen record stays current.
    if (saveAndValidate) misuse = "UpdateData(true): the engine read the controls back";
    ++pushes;
    screen.TakePush(*this);
}

void DrivenWindow::ShowWindow(int controlId, bool show)
{
    if (controlId < IDC_RADIO_A || controlId > IDC_RADIO_C) {
        misuse = "ShowWindow on control " + std::to_string(controlId);
        return;
    }
    // The slot is controlId - IDC_RADIO_A, so the three radio ids are taken as consecutive, as the
    // range check above also assumes.
    controls.radiosShown[controlId - IDC_RADIO_A] = show;
}

void DrivenWindow::EnableWindow(int controlId, bool enable)
{
    if (controlId == IDOK) {
        controls.confirmEnabled = enable;
    } else if (const int i = CheckboxIndex(controlId); i >= 0) {
        controls.checkboxesEnabled[i] = enable;
    } else {
        misuse = "EnableWindow on control " + std::to_string(controlId);
    }
}

void DrivenWindow::SetDlgItemText(int controlId, const std::u16string& text)
{
    if (controlId != IDOK) {
        misuse = "SetDlgItemText on control " + std::to_string(controlId);
        return;
    }
    controls.confirmCaption = text;
}

void DrivenWindow::CheckDlgButton(int controlId, bool checked)
{
    // The screen record decides which controls it keeps a mark for, and a false return is reported
    // as misuse.
    if (!screen.TakeCheck(controlId, checked))
        misuse = "CheckDlgButton on control " + std::to_string(controlId);
}

void DrivenWindow::MessageBox(const std::u16string& text, const std::u16string* title)
{
    Box box;
    box.text = text;
    box.hasTitle = title != nullptr;
    if (title) box.title = *title;
    // These copies let later checks compare the window and clock as they stood when the box opened
    // with the state after the event.
    box.behind = screen;
    box.controls = controls;
    box.minutes = g_nMinutes;
    box.seconds = g_nSeconds;
    // If the hook makes the engine open a box, that box gets depth 2.
    box.depth = ++openBoxes;
    boxes.push_back(std::move(box));
    // The box is already in boxes, so a box opened from inside the hook comes after it.
    if (whileBoxOpen) whileBoxOpen(boxContext);
    --openBoxes;
}

void DrivenWindow::SetTimer(unsigned timerId, unsigned periodMs)
{
    if (timerId != kExamTimerId || periodMs != kExamTimerPeriodMs)
        misuse = "SetTimer(" + std::to_string(timerId) + "," + std::to_string(periodMs) + ")";
    // The timer counts as running even when the arguments are flagged.
    controls.timerRunning = true;
}

void DrivenWindow::KillTimer(unsigned timerId)
{
    if (timerId != kExamTimerId) misuse = "KillTimer(" + std::to_string(timerId) + ")";
    controls.timerRunning = false;
}

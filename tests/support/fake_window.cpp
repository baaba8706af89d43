/*
 * Stands in for the exam window: each call is logged as a string in call order, control state is
 * mirrored in maps, and a ScreenRecord keeps what the controls would show. UpdateData copies the
 * bound members into that record and CheckDlgButton passes option marks to it. MessageBox stores a
 * Box holding a copy of the record, then runs onMessageBox, so a test can act while the box counts
 * as open.
 */
#include "fake_window.h"

namespace {

void ExpectShowable(const std::u16string& text)
{
    if (!IsWindows1252Text(text)) ReportFault("a text that the window cannot show: " + Utf8(text));
}

}  // namespace

FakeWindow::FakeWindow()
{
    // The template's start: radios hidden, everything enabled, no marks.
    for (int id : {IDC_RADIO_A, IDC_RADIO_B, IDC_RADIO_C}) visible[id] = false;
    for (int id : {IDOK, IDC_CHECK_RANDOM15, IDC_CHECK_ALL_QUESTIONS, IDC_CHECK_RIGHT_WRONG,
                   IDC_CHECK_SHOW_SOLUTION})
        enabled[id] = true;
    captions[IDOK] = u"Start Proefexamen";
}

void FakeWindow::UpdateData(bool saveAndValidate)
{
    log.push_back(saveAndValidate ? "UpdateData(true)" : "UpdateData(false)");
    ++pushes;
    // All six bound texts are checked before the push is recorded, so a fault names the push that
    // carried it.
    for (const std::u16string* text :
         {&m_strQuestion, &m_strAnswerA, &m_strAnswerB, &m_strAnswerC, &m_strTime, &m_strScore})
        ExpectShowable(*text);
    screen.TakePush(*this);
}

void FakeWindow::ShowWindow(int controlId, bool show)
{
    log.push_back("ShowWindow(" + std::to_string(controlId) + (show ? ",show)" : ",hide)"));
    visible[controlId] = show;
}

void FakeWindow::EnableWindow(int controlId, bool enable)
{
    log.push_back("EnableWindow(" + std::to_string(controlId) + (enable ? ",on)" : ",off)"));
    enabled[controlId] = enable;
}

void FakeWindow::SetDlgItemText(int controlId, const std::u16string& text)
{
    log.push_back("SetDlgItemText(" + std::to_string(controlId) + "," + Utf8(text) + ")");
    ExpectShowable(text);
    captions[controlId] = text;
}

void FakeWindow::CheckDlgButton(int controlId, bool isChecked)
{
    log.push_back("CheckDlgButton(" + std::to_string(controlId) + (isChecked ? ",on)" : ",off)"));
    checked[controlId] = isChecked;
    screen.TakeCheck(controlId, isChecked);
}

void FakeWindow::MessageBox(const std::u16string& text, const std::u16string* title)
{
    log.push_back("MessageBox(" + (title ? Utf8(*title) : std::string("<application title>")) +
                  ")");
    ExpectShowable(text);
    // behind copies the screen as it stands now, so pushes made from onMessageBox leave it
    // unchanged. The box is stored before the callback runs, so the callback already finds it in
    // boxes.
    Box box{text, title ? std::optional<std::u16string>(*title) : std::nullopt, screen};
    boxes.push_back(box);
    if (onMessageBox) onMessageBox(box);
}

void FakeWindow::SetTimer(unsigned timerId, unsigned periodMs)
{
    log.push_back("SetTimer(" + std::to_string(timerId) + "," + std::to_string(periodMs) + ")");
    timerRunning = true;
}

void FakeWindow::KillTimer(unsigned timerId)
{
    log.push_back("KillTimer(" + std::to_string(timerId) + ")");
    timerRunning = false;
}

void FakeWindow::ClearLog()
{
    log.clear();
    boxes.clear();
}

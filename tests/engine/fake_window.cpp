/*
 * Records and models what the exam engine does to its window. Each ExamWindow operation appends a
 * readable entry to log and updates the maps, flags or Screen snapshot that tests inspect
 * afterwards. UpdateData copies the bound members into screen. MessageBox freezes a copy of that
 * screen and only then runs onMessageBox, so code run from the callback sees a box already
 * recorded. Every text that reaches the screen or a box is checked to be Windows-1252, and Utf8
 * turns u16 text into UTF-8 for log entries and failure messages.
 */
#include "fake_window.h"

#include "exam_clock.h"

// Encodes each UTF-16 unit on its own as one, two or three UTF-8 bytes; for example é (0xE9) takes
// the two-byte branch and becomes 0xC3 0xA9.
std::string Utf8(const std::u16string& text)
{
    std::string out;
    for (char16_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Reverses Utf8 for one-, two- and three-byte sequences, reading the sequence length from the lead
// byte; tests use it to compare UTF-8 literals against u16 titles.
std::u16string Utf16(const std::string& text)
{
    std::u16string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            out += b;
            i += 1;
        } else if ((b & 0xE0) == 0xC0) {
            out += static_cast<char16_t>(((b & 0x1F) << 6) | (text[i + 1] & 0x3F));
            i += 2;
        } else {
            out += static_cast<char16_t>(((b & 0x0F) << 12) | ((text[i + 1] & 0x3F) << 6) |
                                         (text[i + 2] & 0x3F));
            i += 3;
        }
    }
    return out;
}

bool IsWindows1252Text(const std::u16string& text)
{
    // The characters that Windows-1252 puts at 0x80 to 0x9F.
    static const std::u16string extra = u"€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ";
    for (char16_t c : text) {
        // Accepts printable ASCII, CR, LF, the Latin-1 range 0xA0 to 0xFF and the extra table; tab
        // and every other control character fail.
        const bool ok = (c >= 0x20 && c < 0x7F) || c == u'\r' || c == u'\n' ||
                        (c >= 0xA0 && c <= 0xFF) || extra.find(c) != std::u16string::npos;
        if (!ok) return false;
    }
    return true;
}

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
    for (const std::u16string* text :
         {&m_strQuestion, &m_strAnswerA, &m_strAnswerB, &m_strAnswerC, &m_strTime, &m_strScore})
        EXPECT_TRUE(IsWindows1252Text(*text)) << Utf8(*text);
    screen.answerA = m_strAnswerA;
    screen.answerB = m_strAnswerB;
    screen.answerC = m_strAnswerC;
    screen.time = m_strTime;
    screen.number = NumberToText(m_nQuestionNumber);
    screen.question = m_strQuestion;
    screen.score = m_strScore;
    // Any index outside 0 to 2 is shown as -1, meaning no radio is ticked.
    screen.radio = (m_nAnswerChoice >= 0 && m_nAnswerChoice <= 2) ? m_nAnswerChoice : -1;
    screen.allQuestions = m_bAllQuestions != 0;
    screen.random15 = m_bRandom15 != 0;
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
    EXPECT_TRUE(IsWindows1252Text(text)) << Utf8(text);
    captions[controlId] = text;
}

void FakeWindow::CheckDlgButton(int controlId, bool isChecked)
{
    log.push_back("CheckDlgButton(" + std::to_string(controlId) + (isChecked ? ",on)" : ",off)"));
    checked[controlId] = isChecked;
}

void FakeWindow::MessageBox(const std::u16string& text, const std::u16string* title)
{
    log.push_back("MessageBox(" + (title ? Utf8(*title) : std::string("<application title>")) +
                  ")");
    EXPECT_TRUE(IsWindows1252Text(text)) << Utf8(text);
    // The box keeps a copy of screen as it stood at the last push, so pushes made later from
    // onMessageBox leave behind unchanged.
    Box box{text, title ? std::optional<std::u16string>(*title) : std::nullopt, screen};
    boxes.push_back(box);
    // The callback runs after the box is stored, so it behaves like code that runs while a modal
    // box is open.
    if (onMessageBox) onMessageBox(box);
}

void FakeWindow::SetTimer(unsigned timerId, unsigned periodMs)
{
    log.push_back("SetTimer(" + std::to_string(timerId) + "," + std::to_string(periodMs) + ")");
    // Sets only a flag: the id and period appear in the log alone, and a second SetTimer is not
    // counted.
    timerRunning = true;
}

void FakeWindow::KillTimer(unsigned timerId)
{
    log.push_back("KillTimer(" + std::to_string(timerId) + ")");
    timerRunning = false;
}

void FakeWindow::ClearLog()
{
    // pushes, screen, the control maps and timerRunning are kept.
    log.clear();
    boxes.clear();
}

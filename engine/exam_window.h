#pragma once

#include <cstdint>
#include <string>

// The main window as the exam engine sees it: the bound members, which the engine writes and
// UpdateData(false) copies to the controls, and the eight operations the engine may call.
// The engine never reads a control back.
class ExamWindow {
public:
    virtual ~ExamWindow() = default;

    std::u16string m_strAnswerA, m_strAnswerB, m_strAnswerC;
    std::u16string m_strTime;
    std::uint8_t m_nQuestionNumber = 0;  // 0 while no question is on screen
    std::u16string m_strQuestion;
    std::u16string m_strScore;
    std::int32_t m_nAnswerChoice = 0;  // radio index: 0 A, 1 B, 2 C, 3 none
    std::int32_t m_bAllQuestions = 0;
    std::int32_t m_bRandom15 = 0;

    // Copies every bound member to its control; the engine only ever passes false.
    virtual void UpdateData(bool saveAndValidate) = 0;
    virtual void ShowWindow(int controlId, bool show) = 0;
    virtual void EnableWindow(int controlId, bool enable) = 0;
    virtual void SetDlgItemText(int controlId, const std::u16string& text) = 0;
    virtual void CheckDlgButton(int controlId, bool checked) = 0;
    // Modal, OK only, no icon; returns when the user closes it. A null title means the
    // application's title. Timer ticks keep arriving while it is open.
    virtual void MessageBox(const std::u16string& text, const std::u16string* title) = 0;
    virtual void SetTimer(unsigned timerId, unsigned periodMs) = 0;
    virtual void KillTimer(unsigned timerId) = 0;  // a timer that does not run: no effect
};

#pragma once

#include <memory>

#include "dialog_ex.h"
#include "exam_window.h"

class ExamAccessibility;

inline constexpr unsigned IDM_ABOUTBOX = 0x0010;  // the window menu's About command

// The exam window, on template 102. Clicks and ticks run one engine operation each; the engine
// writes the bound members and acts on the window only through ExamWindow's operations.
class CVizoraDlg : public CDialogEx, public ExamWindow {
public:
    CVizoraDlg();
    ~CVizoraDlg() override;

    void OnCommand(int id) override;
    void OnSysCommand(unsigned nID, std::intptr_t lParam) override;
    void OnTimer(std::uintptr_t nIDEvent) override;

    // The window operations of the engine.
    void UpdateData(bool saveAndValidate) override;
    void ShowWindow(int controlId, bool show) override;
    void EnableWindow(int controlId, bool enable) override;
    void SetDlgItemText(int controlId, const std::u16string& text) override;
    void CheckDlgButton(int controlId, bool checked) override;
    void MessageBox(const std::u16string& text, const std::u16string* title) override;
    void SetTimer(unsigned timerId, unsigned periodMs) override;
    void KillTimer(unsigned timerId) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;

private:
    void OnClickedStartOrConfirm();
    void OnClickedAnswerA();
    void OnClickedAnswerB();
    void OnClickedAnswerC();
    void OnClickedRandom15();
    void OnClickedAllQuestions();
    void OnClickedRightWrongMessage();
    void OnClickedReset();
    void OnClickedShowSolution();

    struct ClickEntry {
        int id;
        void (CVizoraDlg::*handler)();
    };
    static const ClickEntry kMessageMap[];

    HICON m_hIcon;
    std::unique_ptr<ExamAccessibility>
        m_pAccessibility;  // what a screen reader hears beyond the controls
};

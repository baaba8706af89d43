#pragma once

#include <string>

#include "win_app.h"

class CDialogEx;
struct IAccPropServices;

// What the exam window tells a screen reader beyond its controls. Windows reads standard controls
// by themselves, and names an edit by the label before it in the template's order; the read-only
// edits have none there, so each gets the name of the label beside it, or of its group box, as
// the Linux program gives them.
class ExamAccessibility {
public:
    explicit ExamAccessibility(CDialogEx& dlg);
    ~ExamAccessibility();
    ExamAccessibility(const ExamAccessibility&) = delete;
    ExamAccessibility& operator=(const ExamAccessibility&) = delete;
    void AfterPush() {}
    void AfterReset() {}

private:
    HWND m_hWnd;
    IAccPropServices* m_pServices = nullptr;
    bool m_bComStarted = false;
};

// Nothing to install before the window is made on Windows.
inline void InstallExamAccessibility() {}

// The name of the read-only edit with this id: the caption of the static text or radio button on
// its left on the same line, else of the smallest group box around it, without its access key
// and its closing colon.
std::u16string ReadOnlyEditName(HWND dialog, int id);

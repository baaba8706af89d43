#pragma once

class CDialogEx;

// What the exam window tells a screen reader beyond its controls: on Windows the read-only edits,
// which no label precedes in the template, get the names that the labels beside them give.
class ExamAccessibility {
public:
    explicit ExamAccessibility(CDialogEx& dlg);
    ~ExamAccessibility();
    ExamAccessibility(const ExamAccessibility&) = delete;
    ExamAccessibility& operator=(const ExamAccessibility&) = delete;
    void AfterPush() {}
    void AfterReset() {}
};

// Nothing to install before the window is made on Windows.
inline void InstallExamAccessibility() {}

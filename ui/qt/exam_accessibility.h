#pragma once

#include <QString>
#include <cstdint>
#include <string>

class CDialogEx;
class ExamWindow;
class QAbstractButton;
class QWidget;

// What the exam window tells a screen reader beyond its controls' captions, kept up to date after
// every push. Nothing of it shows on the screen.
// - Each answer's text is its radio's accessible description.
// - When a question comes (the start, the next one), the focus lands on answer A, which the
//   question labels, so that the question and the first answer are read without a key; on answer
//   B when A has the focus already. When the exam ends with the focus held by the window itself,
//   it lands on "Start Proefexamen".
// - The window is a frame, and its "Extra Informatie" group the frame's status bar, described by
//   what it shows ("Tijd: 19:42, Score: 1 / 2, Vraag Nummer: 37"): a screen reader's key for
//   the status bar reads it.
class ExamAccessibility {
public:
    // After the window's controls are built.
    explicit ExamAccessibility(CDialogEx& dlg);
    ~ExamAccessibility();
    ExamAccessibility(const ExamAccessibility&) = delete;
    ExamAccessibility& operator=(const ExamAccessibility&) = delete;
    void AfterPush(const ExamWindow& members);
    // The status bar's description: time, score and question number as the last push showed them.
    QString StatusText() const;

private:
    void LabelWithQuestion(int index);  // the radio that the question labels, from 0 for A

    CDialogEx& m_dlg;
    QWidget* m_statusBar = nullptr;
    QAbstractButton* m_radios[3] = {};
    QWidget* m_question = nullptr;
    bool m_examShown = false;
    std::uint8_t m_questionNumber = 0;
    std::u16string m_shownQuestion;  // as last pushed, like the texts below
    std::u16string m_shownAnswers[3];
    const ExamWindow* m_members = nullptr;  // the window's members, which the last push showed
};

// The roles that a screen reader finds the window's frame and status bar by; installed once,
// before the window's controls are made.
void InstallExamAccessibility();

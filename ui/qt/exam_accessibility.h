#pragma once

#include <QString>

class CDialogEx;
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
    void AfterPush();
    // The status bar's description: time, score and question number as the last push showed them.
    QString StatusText() const;

private:
    void LabelWithQuestion(int index);  // the radio that the question labels, from 0 for A

    CDialogEx& m_dlg;
    QWidget* m_statusBar = nullptr;
    QAbstractButton* m_radios[3] = {};
    QWidget* m_question = nullptr;
    bool m_examShown = false;
    bool m_pushed = false;
    // How often the dialog's texts had changed at the last push: the question, its number and
    // the answers, A to C.
    unsigned m_seenQuestion = 0;
    unsigned m_seenQuestionNumber = 0;
    unsigned m_seenAnswers[3] = {};
};

// The roles that a screen reader finds the window's frame and status bar by; installed once,
// before the window's controls are made.
void InstallExamAccessibility();

#pragma once

#include <QString>
#include <cstdint>

class CDialogEx;
class QWidget;
class ExamWindow;

// What the exam window tells a screen reader beyond its controls' captions, kept up to date after
// every push. Nothing of it shows on the screen.
// - Each answer's text is its radio's accessible description; the question labels answer A.
// - When a question comes (the start, the next one), the focus lands on answer A, so that the
//   question and the first answer are read without a key; when the exam ends with the focus
//   held by the window itself, it lands on "Start Proefexamen".
// - The "Extra Informatie" group is the window's status bar, named after what it shows
//   ("Tijd: 19:42, Score: 1 / 2, Vraag Nummer: 37"), which a screen reader's status-bar key reads.
class ExamAccessibility {
public:
    // After the window's controls are built.
    explicit ExamAccessibility(CDialogEx& dlg);
    void AfterPush(const ExamWindow& members);

    QWidget* StatusBar() const { return m_statusBar; }

private:
    void LandOnFirstAnswer();

    CDialogEx& m_dlg;
    QWidget* m_statusBar = nullptr;
    bool m_examShown = false;
    std::uint8_t m_questionNumber = 0;
    QString m_question;
};

// The role that a screen reader finds the status bar by; installed once, with the first window.
void InstallExamAccessibility();

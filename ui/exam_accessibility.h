#pragma once

#include <string>

#include "screen_reader.h"

class CDialogEx;

// What the exam window tells a screen reader beyond its controls' captions, kept up to date after
// every push. Nothing of it shows on the screen. The layer's CScreenReader makes the calls; where
// it follows nothing more than the controls (Win32), this is all left out.
// - While the program waits, "Start Proefexamen" is described by the instructions, the options
//   ticked and where the time is heard; after a reset the focus goes there.
// - Each answer's text is its radio's accessible description, and the question labels all three.
// - When a question comes (the start, the next one), the focus lands on answer A, so that the
//   question and the first answer are read without a key. A screen reader reads nothing of a
//   focus that stays put: where A has the focus already, the question lands on answer B, which
//   the question and answer A label together until the focus leaves it. When the exam ends
//   with the focus held by the window itself, it lands on "Start Proefexamen".
// - The window is a frame, and its "Extra Informatie" group the frame's status bar, described by
//   what it shows, in words ("Tijd: nog 19 minuten en 42 seconden, Score: 1 van 2, Vraag
//   Nummer: 37"): a screen reader's key for the status bar reads it.
// - A notification tells what a sighted candidate sees happen elsewhere: 10, 5, 2 and 1 minute
//   left, and the options that a tick on another one has cleared. A time cue never cuts a box
//   short: it waits until the box is closed and comes first with the next question.
class ExamAccessibility {
public:
    // After the window's controls are built.
    explicit ExamAccessibility(CDialogEx& dlg);
    ~ExamAccessibility();
    ExamAccessibility(const ExamAccessibility&) = delete;
    ExamAccessibility& operator=(const ExamAccessibility&) = delete;
    void AfterPush();
    // After "Reset Programma": the focus goes where a new exam starts, which is read with the
    // options as the reset left them.
    void AfterReset();
    // The status bar's description: time, score and question number as the last push showed them.
    std::u16string StatusText() const;

private:
    void Notify(const std::u16string& text);
    void DescribeStart(bool examShown);
    void NoticeOptionsCleared();

    CDialogEx& m_dlg;
    CScreenReader m_reader;
    bool m_bFollows;             // the layer tells more than the controls
    bool m_optionMarks[4] = {};  // as the last push left them
    // The answer that a question landed on with a label of its own (the question with answer A,
    // or a time cue first), until the focus leaves it; 0 for none.
    int m_landedWithLabel = 0;
    std::u16string m_heldCue;  // a time cue that waits until no box is open
    bool m_examShown = false;
    bool m_pushed = false;
    // How often the dialog's texts had changed at the last push: the question, its number, the
    // answers, A to C, and the time.
    unsigned m_seenQuestion = 0;
    unsigned m_seenQuestionNumber = 0;
    unsigned m_seenAnswers[3] = {};
    unsigned m_seenTime = 0;
    std::u16string m_startDescription;
};

// The roles that a screen reader finds the window's frame, status bar and notifications by;
// installed once, before the window's controls are made.
void InstallExamAccessibility();

#pragma once

#include <cstdint>
#include <string>

class ExamWindow;

// What the window's controls show: the bound members as the last push left them, and the marks
// of the two option checkboxes, which the engine sets on their own.
struct ScreenRecord {
    std::u16string question, answerA, answerB, answerC, time, score;
    std::uint8_t number = 0;
    int radio = -1;  // the ticked radio's index, -1 for none
    bool random15 = false, allQuestions = false;
    bool rightWrong = false, showSolution = false;  // marks of 1014 and 1017

    // A push: every bound member copied to its control.
    void TakePush(const ExamWindow& wnd);
    // The mark that CheckDlgButton gives an option checkbox; false for any other control.
    bool TakeCheck(int controlId, bool checked);
    bool operator==(const ScreenRecord&) const;
};

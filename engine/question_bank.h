#pragma once

#include <cstdint>

class ExamWindow;

// One row of the bank. Texts carry their own CR LF line breaks; the boxes never wrap.
struct QuestionRecord {
    const char16_t* szQuestion;  // a question, or the opening words that each answer completes
    const char16_t* szAnswerA;
    const char16_t* szAnswerB;
    const char16_t* szAnswerC;
    std::uint8_t chCorrect;  // 'A', 'B' or 'C'
};

inline constexpr int kQuestionCount = 150;

// Row n of the table belongs to question number n, so question n is g_questionBank[n - 1].
extern const QuestionRecord g_questionBank[kQuestionCount];

// Element 0 counts the numbers drawn in the current exam; elements 1 to 15 hold them in order.
inline constexpr int kAskedListSize = 16;
extern std::uint8_t g_askedList[kAskedListSize];

// The generator's state: 1 at program start, advanced once per draw attempt, never set back.
extern std::uint32_t g_nRandomState;

// Advances the generator and returns bits 16 to 30 of the new state (0 to 32767).
int NextRandom();

// 15-question mode: draws a number from 1 to 150 not yet asked in this exam, mixing in the
// clock's minutes and seconds; stores it in m_nQuestionNumber and appends it to g_askedList.
void DrawQuestionNumber(ExamWindow& wnd);

// All-150 mode: the next number in order (byte arithmetic; 0 while waiting, so 1 comes first).
void StepQuestionNumber(ExamWindow& wnd);

// Copies row `number` into the four texts and g_chCorrect; any number outside 1..150 does nothing.
void LoadQuestion(ExamWindow& wnd, std::uint8_t number);

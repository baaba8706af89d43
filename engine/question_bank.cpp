#include "question_bank.h"

#include "exam_clock.h"
#include "exam_flow.h"
#include "exam_window.h"
#include "program_state.h"

#define DRAW_STATE(X)                                  \
    X(std::uint8_t, g_askedList, [kAskedListSize], {}) \
    X(std::uint32_t, g_nRandomState, , 1)

DRAW_STATE(VIZORA_DEFINE_STATE)

void RestoreDrawState()
{
    DRAW_STATE(VIZORA_RESTORE_STATE)
}

int NextRandom()
{
    g_nRandomState = g_nRandomState * 214013u + 2531011u;
    return static_cast<int>((g_nRandomState >> 16) & 32767u);
}

namespace {

bool AlreadyAsked(std::uint8_t number)
{
    for (int i = 1; i < kAskedListSize; ++i)
        if (g_askedList[i] == number) return true;
    return false;
}

bool Acceptable(std::uint8_t candidate)
{
    return candidate >= 1 && candidate <= kQuestionCount && !AlreadyAsked(candidate);
}

// (m * (r + 1) + s) mod 256 over r = 0..255 reaches every value a draw can ever produce at this
// clock; when none of them is acceptable the draw would never end.
bool AnyCandidateReachable(std::uint8_t m, std::uint8_t s)
{
    for (unsigned r = 0; r < 256; ++r)
        if (Acceptable(static_cast<std::uint8_t>(m * (r + 1) + s))) return true;
    return false;
}

std::uint8_t LowestUnasked()
{
    for (int n = 1; n <= kQuestionCount; ++n)
        if (!AlreadyAsked(static_cast<std::uint8_t>(n))) return static_cast<std::uint8_t>(n);
    return 1;  // not reached: an exam asks at most 15 of the 150
}

}  // namespace

void DrawQuestionNumber(ExamWindow& wnd)
{
    const std::uint8_t m = g_nMinutes, s = g_nSeconds;
    std::uint8_t candidate;
    if (AnyCandidateReachable(m, s)) {
        do {
            const auto r = static_cast<std::uint8_t>(NextRandom());
            candidate = static_cast<std::uint8_t>(r * m + s + m);
        } while (!Acceptable(candidate));
    } else {
        // No attempt could succeed (for instance at 0:00): take the lowest number not yet asked,
        // without using the generator, so that later draws keep their sequence.
        candidate = LowestUnasked();
    }
    wnd.m_nQuestionNumber = candidate;
    // An exam asks at most 15, so a full list means the flow went wrong: keep the memory after
    // the list whole all the same.
    const std::uint8_t count = g_askedList[0];
    if (count + 1 >= kAskedListSize) return;
    g_askedList[count + 1] = candidate;
    g_askedList[0] = static_cast<std::uint8_t>(count + 1);
}

void StepQuestionNumber(ExamWindow& wnd)
{
    wnd.m_nQuestionNumber = static_cast<std::uint8_t>(wnd.m_nQuestionNumber + 1);
}

void LoadQuestion(ExamWindow& wnd, std::uint8_t number)
{
    if (number == 0 || number > kQuestionCount) return;
    const QuestionRecord& row = g_questionBank[number - 1];
    wnd.m_strQuestion = row.szQuestion;
    wnd.m_strAnswerA = row.szAnswerA;
    wnd.m_strAnswerB = row.szAnswerB;
    wnd.m_strAnswerC = row.szAnswerC;
    g_chCorrect = row.chCorrect;
}

#pragma once

#include <algorithm>
#include <iterator>

#include "exam_clock.h"
#include "exam_flow.h"
#include "question_bank.h"

// Puts the exam state back to its load values, as in a freshly started program; the generator
// goes on, as it does within one run. Tests that open more than one window in a process use it.
inline void RestoreLoadedProgram()
{
    g_bWaitingForStart = 1;
    g_bShowSolution = 1;
    g_nMinutes = 20;
    g_nSeconds = 1;
    g_chCorrect = g_nRight = g_nAnswered = g_nExamLength = g_bRightWrongMessage = g_chChosen = 0;
    std::fill(std::begin(g_askedList), std::end(g_askedList), 0);
}

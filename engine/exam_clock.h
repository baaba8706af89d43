#pragma once

#include <cstdint>
#include <string>

#include "number_text.h"

class ExamWindow;

// The exam clock: whole minutes and the seconds beyond them. It starts at 20 and 1, so that
// its first step shows 20:00; only NextTimeText lowers it.
extern std::uint8_t g_nMinutes;
extern std::uint8_t g_nSeconds;

// Moves the clock one second down and returns "m:ss". Never asked on a clock at 0:00.
std::u16string NextTimeText();

// Sets the clock to 20 and 1 and steps it once: the clock and m_strTime stand at 20:00.
void ResetClock(ExamWindow& wnd);

// One tick of timer 1. In the 15-question mode: at 0:00 the time-out, otherwise one step of the
// clock and a push. In the other mode nothing happens.
void OnClockTick(ExamWindow& wnd);

#include "exam_clock.h"

#include "exam_flow.h"
#include "exam_window.h"
#include "program_state.h"

// The clock stands at 20 and 1 when the program loads, so that its first step shows 20:00.
#define EXAM_CLOCK_STATE(X)           \
    X(std::uint8_t, g_nMinutes, , 20) \
    X(std::uint8_t, g_nSeconds, , 1)

EXAM_CLOCK_STATE(VIZORA_DEFINE_STATE)

void RestoreClockState(){EXAM_CLOCK_STATE(VIZORA_RESTORE_STATE)}

std::u16string NextTimeText()
{
    if (g_nSeconds > 0) {
        --g_nSeconds;
        return NumberToText(g_nMinutes) + u":" + TwoDigitText(g_nSeconds);
    }
    g_nSeconds = 59;
    --g_nMinutes;
    return NumberToText(g_nMinutes) + u":59";
}

void ResetClock(ExamWindow& wnd)
{
    g_nMinutes = 20;
    g_nSeconds = 1;
    wnd.m_strTime = NextTimeText();
}

void OnClockTick(ExamWindow& wnd)
{
    if (wnd.m_bRandom15 != 1) return;
    // The test for 0:00 comes first, so the clock is never stepped below it.
    if (g_nMinutes == 0 && g_nSeconds == 0) {
        ExpireExam(wnd);
        return;
    }
    wnd.m_strTime = NextTimeText();
    wnd.UpdateData(false);
}

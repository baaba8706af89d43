/*
 * Resets clock, flow and draw state to their load values, in that order.
 */
#include "program_state.h"

void RestoreLoadedProgram()
{
    RestoreClockState();
    RestoreFlowState();
    RestoreDrawState();
}

#pragma once

// The exam's rules as the driver checks the engine against them, worked out apart from the
// engine; texts come from the engine's own text functions, which its tests check word for word.

#include <array>
#include <cstdint>
#include <string>

#include "question_bank.h"

// The clock's text, "m:ss".
std::u16string ClockText(unsigned minutes, unsigned seconds);
unsigned SecondsLeft(unsigned minutes, unsigned seconds);
// The score's text, "right / answered".
std::u16string ScoreOf(unsigned right, unsigned answered);

// The draw as the exam's rules describe it, worked out apart from the engine: the k-th attempt
// takes the generator's next result; a clock under which no attempt can succeed takes the lowest
// number not yet asked and leaves the generator alone.
struct ModelledDraw {
    std::uint8_t number = 0;
    std::uint32_t randomState = 0;
    unsigned attempts = 0;
    bool withoutCandidate = false;
};

ModelledDraw ModelDraw(const std::array<std::uint8_t, kAskedListSize>& asked, unsigned minutes,
                       unsigned seconds, std::uint32_t randomState);

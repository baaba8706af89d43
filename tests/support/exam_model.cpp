/*
 * Works out the exam's clock text, score text and question draw apart from the engine, for tests
 * to compare the engine against. ModelDraw first asks whether any generator byte can give an
 * acceptable number under the given clock. If none can, it takes the lowest unasked number;
 * otherwise it steps the generator until a candidate passes.
 */
#include "exam_model.h"

#include <algorithm>

#include "number_text.h"

std::u16string ClockText(unsigned minutes, unsigned seconds)
{
    return NumberToText(static_cast<std::uint8_t>(minutes)) + u":" +
           TwoDigitText(static_cast<std::uint8_t>(seconds));
}

unsigned SecondsLeft(unsigned minutes, unsigned seconds)
{
    return minutes * 60 + seconds;
}

std::u16string ScoreOf(unsigned right, unsigned answered)
{
    return NumberToText(static_cast<std::uint8_t>(right)) + u" / " +
           NumberToText(static_cast<std::uint8_t>(answered));
}

ModelledDraw ModelDraw(const std::array<std::uint8_t, kAskedListSize>& asked, unsigned minutes,
                       unsigned seconds, std::uint32_t randomState)
{
    const auto acceptable = [&](unsigned candidate) {
        if (candidate < 1 || candidate > 150) return false;
        // The search starts after the first element, so asked[0] never blocks a candidate.
        return std::find(asked.begin() + 1, asked.end(), candidate) == asked.end();
    };
    ModelledDraw draw;
    draw.randomState = randomState;
    bool reachable = false;
    // All 256 values of r are tried because an attempt's r is one byte of the state; without this
    // check the loop below would never end. Example: a clock of 0:00 makes every candidate 0, so
    // the draw falls back with attempts 0 and the state unchanged.
    for (unsigned r = 0; r < 256 && !reachable; ++r)
        reachable = acceptable((minutes * (r + 1) + seconds) % 256);
    if (!reachable) {
        draw.withoutCandidate = true;
        for (unsigned n = 1; n <= 150; ++n) {
            if (acceptable(n)) {
                draw.number = static_cast<std::uint8_t>(n);
                break;
            }
        }
        return draw;
    }
    for (;;) {
        // Each attempt advances the state once, modulo 2^32, and takes bits 16 to 23 of the new
        // state as r.
        draw.randomState = draw.randomState * 214013u + 2531011u;
        ++draw.attempts;
        const unsigned r = (draw.randomState >> 16) & 0xFFu;
        const unsigned candidate = (minutes * (r + 1) + seconds) % 256;
        if (acceptable(candidate)) {
            draw.number = static_cast<std::uint8_t>(candidate);
            return draw;
        }
    }
}

/*
 * Converts a byte to decimal UTF-16 text digit by digit; TwoDigitText pads values below 10 with a
 * leading zero.
 */
#include "number_text.h"

namespace {

char16_t Digit(unsigned d)
{
    return static_cast<char16_t>(u'0' + d);
}

}  // namespace

std::u16string NumberToText(std::uint8_t value)
{
    const unsigned h = value / 100, t = (value % 100) / 10, u = value % 10;
    std::u16string text;
    if (h != 0) text += Digit(h);
    // A zero tens digit stays after a hundreds digit: 105 gives 1, 0, 5.
    if (t != 0 || h != 0) text += Digit(t);
    text += Digit(u);
    return text;
}

std::u16string TwoDigitText(std::uint8_t value)
{
    if (value >= 10) return NumberToText(value);
    return {u'0', Digit(value)};
}

#pragma once

#include <cstdint>
#include <string>

// Decimal text without leading zeros: 0 gives "0", 105 gives "105".
std::u16string NumberToText(std::uint8_t value);

// Decimal text with at least two digits: 5 gives "05", 100 gives "100".
std::u16string TwoDigitText(std::uint8_t value);

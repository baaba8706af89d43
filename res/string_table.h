#pragma once

#include <string>

inline constexpr unsigned IDS_ABOUTBOX = 101;  // the window menu's item for the About box

// The string with this id; empty when the table has none.
std::u16string LoadString(unsigned id);

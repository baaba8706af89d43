#pragma once

#include <string>

#include "resource_ids.h"

// The string with this id; empty when the table has none.
std::u16string LoadString(unsigned id);

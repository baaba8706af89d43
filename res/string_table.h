#pragma once

#include <string>

#include "resource_ids.h"

// The string table's text of this id; empty when the table has none. Each layer's LoadString
// (ui/afx/win_app.h) reads the table as its platform keeps it: the Windows program from the
// resources that win32_resources writes from this one.
std::u16string StringTableText(unsigned id);

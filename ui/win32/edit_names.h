#pragma once

#include <string>

#include "win_app.h"

// The name of the read-only edit with this id: the caption of the static text or radio button on
// its left on the same line, else of the smallest group box around it, without its access key
// and its closing colon. Windows names an edit by the label before it in the template's order;
// the read-only edits have none there, so the screen reader's support (screen_reader.cpp) gives
// each this name, as the Linux program gives them.
std::u16string ReadOnlyEditName(HWND dialog, int id);

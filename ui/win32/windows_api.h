#pragma once

// The one way into windows.h for the Win32 layer: the program's shared ids come first, windows.h
// after them, and then its macros that would rename the layer's own calls are undone (as
// wxWidgets' winundef.h does). A file includes this after its other headers.
#include <string>

#include "control_ids.h"  // an error there when windows.h came first
#include "window_menu.h"  // and there

#include <windows.h>

#include <commctrl.h>  // after windows.h, which it builds on

// The shared ids stay the program's constants, of its own types.
#undef IDOK
#undef IDCANCEL
#undef SC_MINIMIZE
#undef SC_CLOSE
#undef SC_RESTORE
#undef MF_STRING
#undef MF_SEPARATOR
// windows.h names its A and W functions by macros that would rename the layer's members.
#undef AppendMenu
#undef LoadString
#undef MessageBox
#undef SetDlgItemText

// The program's UTF-16 text as the system's wide characters, which are the same 16 bits.
inline const wchar_t* Wide(const std::u16string& s)
{
    return reinterpret_cast<const wchar_t*>(s.c_str());
}

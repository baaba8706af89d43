#pragma once

// windows.h defines these as macros: after it, the declarations below would be errors that name
// neither; after this header, the Win32 layer's windows_api.h undoes them.
#if defined(SC_CLOSE) || defined(MF_SEPARATOR)
#error "window_menu.h after windows.h: include the program's headers first, windows.h last"
#endif

// Commands of the window menu; the low four bits of a command id are the system's own.
inline constexpr unsigned SC_MINIMIZE = 0xF020;
inline constexpr unsigned SC_CLOSE = 0xF060;
inline constexpr unsigned SC_RESTORE = 0xF120;
inline constexpr unsigned MF_STRING = 0x0000;
inline constexpr unsigned MF_SEPARATOR = 0x0800;

#pragma once

// What the Win32 layer adds to the API of ../afx/: the system's handles, declared as windows.h
// declares them, which the layer's headers leave out (win32.h alone includes windows.h), and the
// window that an owner or the main window is.
// NOLINTBEGIN(bugprone-reserved-identifier): the names that windows.h gives these structs.
struct HICON__;
struct HMENU__;
struct HWND__;
// NOLINTEND(bugprone-reserved-identifier)
using HICON = HICON__*;
using HMENU = HMENU__*;
using HWND = HWND__*;

class CDialogFrame;
using CWnd = CDialogFrame;

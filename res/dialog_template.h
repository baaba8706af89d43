#pragma once

#include <cstdint>
#include <span>

#include "resource_ids.h"

// Window and control styles, with the bit values that the dialog templates use.
inline constexpr std::uint32_t WS_POPUP = 0x80000000;
inline constexpr std::uint32_t WS_VISIBLE = 0x10000000;
inline constexpr std::uint32_t WS_DISABLED = 0x08000000;
inline constexpr std::uint32_t WS_CAPTION = 0x00C00000;
inline constexpr std::uint32_t WS_BORDER = 0x00800000;
inline constexpr std::uint32_t WS_VSCROLL = 0x00200000;
inline constexpr std::uint32_t WS_HSCROLL = 0x00100000;
inline constexpr std::uint32_t WS_SYSMENU = 0x00080000;
inline constexpr std::uint32_t WS_THICKFRAME = 0x00040000;
inline constexpr std::uint32_t WS_MINIMIZEBOX = 0x00020000;  // on a window
inline constexpr std::uint32_t WS_MAXIMIZEBOX = 0x00010000;  // on a window
inline constexpr std::uint32_t WS_GROUP = 0x00020000;        // on a control
inline constexpr std::uint32_t WS_TABSTOP = 0x00010000;      // on a control
inline constexpr std::uint32_t WS_EX_APPWINDOW = 0x00040000;

inline constexpr std::uint32_t DS_FIXEDSYS = 0x0008;
inline constexpr std::uint32_t DS_SETFONT = 0x0040;
inline constexpr std::uint32_t DS_MODALFRAME = 0x0080;
inline constexpr std::uint32_t DS_SHELLFONT = DS_SETFONT | DS_FIXEDSYS;

inline constexpr std::uint32_t BS_PUSHBUTTON = 0x0;
inline constexpr std::uint32_t BS_DEFPUSHBUTTON = 0x1;
inline constexpr std::uint32_t BS_AUTOCHECKBOX = 0x3;
inline constexpr std::uint32_t BS_GROUPBOX = 0x7;
inline constexpr std::uint32_t BS_AUTORADIOBUTTON = 0x9;
inline constexpr std::uint32_t BS_TYPEMASK = 0xF;
inline constexpr std::uint32_t BS_MULTILINE = 0x2000;

inline constexpr std::uint32_t ES_MULTILINE = 0x0004;
inline constexpr std::uint32_t ES_AUTOHSCROLL = 0x0080;
inline constexpr std::uint32_t ES_READONLY = 0x0800;
inline constexpr std::uint32_t ES_NUMBER = 0x2000;

inline constexpr std::uint32_t SS_LEFT = 0x0000;
inline constexpr std::uint32_t SS_NOPREFIX = 0x0080;

enum class ControlKind { PushButton, GroupBox, RadioButton, CheckBox, Edit, Static };

// One control of a dialog template. Positions and sizes are in dialog units; a control is
// visible only when its styles hold WS_VISIBLE, as a resource compiler sets it by default.
struct ControlTemplate {
    ControlKind kind;
    int id;  // IDC_STATIC for group boxes and labels
    const char16_t* text;
    int x, y, cx, cy;
    std::uint32_t style;
};

struct DialogTemplate {
    int id;
    std::uint16_t language;  // 1033 English (United States), 2067 Dutch (Belgium)
    const char16_t* caption;
    int x, y, cx, cy;  // the client area, in dialog units
    const char16_t* fontName;
    int pointSize;
    int weight;  // 400: normal
    bool italic;
    std::uint8_t charset;  // 1: the default character set
    std::uint32_t style;
    std::uint32_t exStyle;
    std::span<const ControlTemplate> controls;  // in template order, which is the tab order
};

// The template with this id, or null.
const DialogTemplate* FindDialogTemplate(int id);

#pragma once

// The ids of the program's resources, on either platform.
inline constexpr int IDD_ABOUTBOX = 100;        // the About box's dialog template
inline constexpr unsigned IDS_ABOUTBOX = 101;   // the window menu's item for the About box
inline constexpr int IDD_VIZORA_DIALOG = 102;   // the exam window's dialog template
inline constexpr unsigned IDR_MAINFRAME = 128;  // the program's icon

#pragma once

#include <QString>

class QWidget;

// What a user and a screen reader get of a window, as text, one line per control in stacking
// order: the window's title, flags, size and font and its icon's sizes, then each control's
// class, pixel rectangle, text, state and the settings that change how it is drawn or used.
// Two windows that give the same text look and behave the same to the eye and the keyboard.
QString LayoutOf(const QWidget& window);

// Prints LayoutOf(window) on stdout once the window is exposed, then ends the event loop.
void PrintLayoutWhenShown(QWidget& window);

#pragma once

class QAbstractButton;
class QWidget;

#include <cstdint>

// Makes a screen reader's "Toggle" of a check box or radio button a click of that control, as
// the default action of a button is on Windows: Qt's own only flips the mark, and the window,
// which hears of its controls through their clicks alone, would never know. In a dialog of a
// template, only control 1 is the default push button for screen readers: Qt's default moves
// with the focus without a word to them, so that they go on naming a button that once had it.
void InstallButtonAccessibility();

// Gives the button a label of its own for screen readers (a labelled-by relation), beside its
// caption; null takes it away.
void SetAccessibleLabel(QAbstractButton* button, QWidget* label);

// The check box reads ticked to screen readers while the window's bound member holds it ticked,
// as well as while it is ticked itself: a click on a box that the window keeps ticked flips it
// before the window's handler sets it back, and a screen reader would hear the flip and the
// mark set back as two changes. Null returns the check box to its own mark. The member must
// outlive the binding.
void SetAccessibleMark(QAbstractButton* checkBox, const std::int32_t* boundMark);

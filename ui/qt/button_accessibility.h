#pragma once

class QAbstractButton;
class QWidget;

// Makes a screen reader's "Toggle" of a check box or radio button a click of that control, as
// the default action of a button is on Windows: Qt's own only flips the mark, and the window,
// which hears of its controls through their clicks alone, would never know.
void InstallButtonAccessibility();

// Gives the button a label of its own for screen readers (a labelled-by relation), beside its
// caption; null takes it away.
void SetAccessibleLabel(QAbstractButton* button, QWidget* label);

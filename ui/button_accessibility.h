#pragma once

// Makes a screen reader's "Toggle" of a check box or radio button a click of that control, as
// the default action of a button is on Windows: Qt's own only flips the mark, and the window,
// which hears of its controls through their clicks alone, would never know.
void InstallButtonAccessibility();

#pragma once

// A read-only edit of a dialog offers screen readers and other accessibility clients its text to
// read, select and copy, but no editable-text interface: Qt's own writes into the edit through
// it, read-only or not, and a text that the program never gave would stay on the screen.
// Installed once, before the dialog's edits are made.
void InstallReadOnlyTextAccessibility();

#pragma once

class CDialogEx;
class QButtonGroup;

// The arrow keys in a group of automatic radio buttons, as the dialog manager handles them: Down
// and Right go to the next radio of the group, Up and Left to the one before, round at its ends,
// and the radio moved to is clicked, so that the window hears of every choice. Qt's own arrows
// only move the focus while no radio of the group is checked.
void InstallRadioGroupArrows(QButtonGroup* group);

// On the dialog and its controls: a key with Alt or Ctrl clicks no button of the dialog. Qt's
// buttons take Space and the arrows whatever the modifiers, and Alt+Space, which reaches the
// control with the focus whenever Qt does not hold the window active (no window manager, a box
// just closed), would tick an answer. Alt+Space opens the dialog's window menu there, as it does
// through the window's shortcut.
void InstallModifiedKeyGuard(CDialogEx& dlg);

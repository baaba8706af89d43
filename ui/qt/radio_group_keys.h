#pragma once

class QButtonGroup;

// The arrow keys in a group of automatic radio buttons, as the dialog manager handles them: Down
// and Right go to the next radio of the group, Up and Left to the one before, round at its ends,
// and the radio moved to is clicked, so that the window hears of every choice. Qt's own arrows
// only move the focus while no radio of the group is checked.
void InstallRadioGroupArrows(QButtonGroup* group);

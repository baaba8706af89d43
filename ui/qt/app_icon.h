#pragma once

#include <QIcon>

// The program's icon at every size of its PNGs in res/icons/, for the window and the task list.
QIcon VizoraIcon();

#pragma once

#include <QIcon>

// The program's icon at every size that res/icons.qrc holds, for the window and the task list.
QIcon VizoraIcon();

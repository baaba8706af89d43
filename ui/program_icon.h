#pragma once

#include <QIcon>

// The program's icon (icon 128), or a null icon where the program was built without it.
QIcon LoadProgramIcon();

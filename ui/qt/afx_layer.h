#pragma once

#include <QIcon>

class QMenu;
class QWidget;

// What the Qt layer adds to the API of ../afx/: the handles that the application's classes hold,
// as the Qt objects that stand for them, and its own calls.
using HICON = QIcon;
using HMENU = QMenu*;
using CWnd = QWidget;

// Names the running QApplication and gives it its version.
void AfxInitApplication();

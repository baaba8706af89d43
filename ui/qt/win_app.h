#pragma once

#include <QIcon>
#include <QString>

class QMenu;
class QWidget;

// The handles that the application's classes hold, as the Qt objects that stand for them.
using HICON = QIcon;
using HMENU = QMenu*;

// The application object's base: one program-wide instance, whose InitInstance runs the program.
class CWinApp {
public:
    CWinApp();
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    virtual bool InitInstance();
    virtual int ExitInstance();

    QWidget* m_pMainWnd = nullptr;
};

CWinApp* AfxGetApp();
// The application's main window, or null while there is none.
QWidget* AfxGetMainWnd();
// The application's title: the program file's name, as the version block gives it, without
// its extension.
QString AfxGetAppName();
// The icon of this resource id: the program's own, decoded when it was built.
HICON AfxLoadIcon(unsigned nIDResource);
// Names the running QApplication and gives it its version.
void AfxInitApplication();
// The program's entry: where the start-up guard (start_up_guard.h) finds that the program cannot
// serve, it ends with status 1 after the guard's one line; otherwise the application object runs
// and its exit code is returned.
int AfxWinMain(int argc, char* argv[]);

#pragma once

#include <string>

#include "afx_layer.h"  // the layer's handles (HICON, HMENU, CWnd) and its own calls

// The application object's base: one program-wide instance, whose InitInstance runs the program.
class CWinApp {
public:
    CWinApp();
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // The layer's start of the framework's services (on Windows the common controls and the
    // restart manager's registration, for restart only).
    virtual bool InitInstance();
    virtual int ExitInstance();

    CWnd* m_pMainWnd = nullptr;
};

CWinApp* AfxGetApp();
// The application's main window, or null while there is none.
CWnd* AfxGetMainWnd();
// The application's title: the program file's name without its extension.
std::u16string AfxGetAppName();
// The icon of this resource id: the program's own.
HICON AfxLoadIcon(unsigned nIDResource);
// The string of this id from the program's string table; empty when the table has none.
std::u16string LoadString(unsigned nID);
// The program's entry: the application object runs, and its exit code is returned.
int AfxWinMain(int argc, char* argv[]);

#pragma once

#include <string>

class CDialogEx;

// The system's handles, declared as windows.h declares them, which the layer's headers leave out:
// its macros would rename the application's own members (MessageBox, SetDlgItemText).
struct HICON__;
struct HMENU__;
struct HWND__;
using HICON = HICON__*;
using HMENU = HMENU__*;
using HWND = HWND__*;

// The application object's base: one program-wide instance, whose InitInstance runs the program.
class CWinApp {
public:
    CWinApp();
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // The common controls and the restart manager's registration, for restart only.
    virtual bool InitInstance();
    virtual int ExitInstance();

    CDialogEx* m_pMainWnd = nullptr;
    // Where settings would go; the program keeps none, and nothing is written under it.
    const wchar_t* m_pszRegistryKey = L"Local AppWizard-Generated Applications";
};

CWinApp* AfxGetApp();
// The application's title: the program file's name without its extension.
std::u16string AfxGetAppName();
// The icon of this resource id, from the program's resources.
HICON AfxLoadIcon(unsigned nIDResource);
// The program's entry: the application object runs, and its exit code is returned.
int AfxWinMain(int argc, char* argv[]);

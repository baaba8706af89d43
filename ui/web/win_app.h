#pragma once

#include <string>

class CDialogEx;

// The handles that the application's classes hold. The page's icon is its own file (index.html
// names it), and the window menu is the menu in the caption, built on the page.
struct WebIcon {
    unsigned id = 0;
};
struct WebMenu;
using HICON = WebIcon;
using HMENU = WebMenu*;

// The application object's base: one program-wide instance, whose InitInstance runs the program.
class CWinApp {
public:
    CWinApp();
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    virtual bool InitInstance();
    virtual int ExitInstance();

    CDialogEx* m_pMainWnd = nullptr;
};

CWinApp* AfxGetApp();
// The application's title, which a box without a title of its own shows: "Vizora".
std::u16string AfxGetAppName();
HICON AfxLoadIcon(unsigned nIDResource);
// The program's entry: the application object runs, and the page then says that Vizora has
// ended and offers to start it again.
int AfxWinMain(int argc, char* argv[]);

#include "win_app.h"

#include "dom.h"

namespace {

CWinApp* g_pApp = nullptr;

}  // namespace

CWinApp::CWinApp()
{
    g_pApp = this;
}

CWinApp::~CWinApp()
{
    if (g_pApp == this) g_pApp = nullptr;
}

bool CWinApp::InitInstance()
{
    return true;
}

int CWinApp::ExitInstance()
{
    return 0;
}

CWinApp* AfxGetApp()
{
    return g_pApp;
}

std::u16string AfxGetAppName()
{
    return u"Vizora";
}

HICON AfxLoadIcon(unsigned nIDResource)
{
    return WebIcon{nIDResource};
}

int AfxWinMain(int, char*[])
{
    CWinApp* app = AfxGetApp();
    if (!app) return 1;
    // A program whose InitInstance returns true would run on in a message loop; this one never
    // does: its window's modal loop was the program.
    app->InitInstance();
    const int status = app->ExitInstance();
    vz_program_ended();
    return status;
}

// The web layer's application: its name, resources and entry.
#include "win_app.h"

#include "dom.h"
#include "string_table.h"

bool CWinApp::InitInstance()
{
    return true;
}

std::u16string AfxGetAppName()
{
    return u"Vizora";
}

HICON AfxLoadIcon(unsigned nIDResource)
{
    return WebIcon{nIDResource};
}

std::u16string LoadString(unsigned nID)
{
    return StringTableText(nID);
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

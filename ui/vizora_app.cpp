#include "vizora_app.h"

#include "vizora_dlg.h"

CVizoraApp::CVizoraApp() = default;

bool CVizoraApp::InitInstance()
{
    CWinApp::InitInstance();

    CVizoraDlg dlg;
    m_pMainWnd = &dlg;
    dlg.DoModal();
    m_pMainWnd = nullptr;

    // The dialog has closed: no message loop follows, the program ends.
    return false;
}

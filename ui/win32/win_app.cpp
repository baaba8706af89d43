// The Win32 layer's application: the system's services it starts, its name, resources and
// message loop.
#include "win_app.h"

#include "dialog_ex.h"
#include "windows_api.h"

bool CWinApp::InitInstance()
{
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    // Restarted after a crash or an update; nothing else of the restart manager's services.
    RegisterApplicationRestart(nullptr, 0);
    return true;
}

std::u16string AfxGetAppName()
{
    wchar_t path[MAX_PATH] = {};
    const DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::u16string name(path, path + n);
    const std::size_t slash = name.find_last_of(u"\\/");
    if (slash != std::u16string::npos) name.erase(0, slash + 1);
    const std::size_t dot = name.rfind(u'.');
    if (dot != std::u16string::npos && dot > 0) name.erase(dot);
    return name;
}

HICON AfxLoadIcon(unsigned nIDResource)
{
    return LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(nIDResource));
}

// The string table's text, from the program's own resources.
std::u16string LoadString(unsigned nID)
{
    const wchar_t* text = nullptr;
    const int n = LoadStringW(GetModuleHandleW(nullptr), nID, reinterpret_cast<LPWSTR>(&text), 0);
    return n > 0 ? std::u16string(text, text + n) : std::u16string();
}

int AfxWinMain(int, char*[])
{
    CWinApp* app = AfxGetApp();
    if (!app) return 1;
    if (app->InitInstance()) {
        // A program whose InitInstance returns true runs on in a message loop; this one never does.
        MSG msg;
        while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    return app->ExitInstance();
}

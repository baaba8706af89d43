// The screen reader's calls on Windows: the system reads the standard controls by themselves,
// and the layer names the read-only edits (edit_names.h); it follows nothing more of the window.
#include "screen_reader.h"

#include <algorithm>

#include "dialog_ex.h"
#include "edit_names.h"

#include "windows_api.h"

#include <initguid.h>  // the accessibility GUIDs defined here, not looked for in a library
#include <oleacc.h>

namespace {

// A child window as measured once, so the candidate loop compares stored values instead of asking
// the system again.
struct Control {
    HWND hwnd;
    RECT rect;  // in the dialog's client coordinates
    LONG style;
    std::wstring className;
};

// The screen rectangle's two corners are mapped as points into the dialog's client coordinates,
// and the class name is cut at 31 characters.
Control Describe(HWND dialog, HWND hwnd)
{
    Control c{hwnd, {}, GetWindowLongW(hwnd, GWL_STYLE), {}};
    GetWindowRect(hwnd, &c.rect);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&c.rect), 2);
    wchar_t name[32] = {};
    GetClassNameW(hwnd, name, 32);
    c.className = name;
    return c;
}

// An '&' is dropped and the next character kept, so "&&" stays one '&'; line breaks become spaces,
// then trailing spaces and colons and leading spaces go, so "&Score:" gives "Score".
std::u16string Caption(HWND hwnd)
{
    wchar_t text[256] = {};
    const int n = GetWindowTextW(hwnd, text, 256);
    std::u16string name;
    for (int i = 0; i < n; ++i) {
        if (text[i] == L'&' && i + 1 < n) ++i;  // "&&" stands for "&"
        name += text[i] == L'\n' ? u' ' : static_cast<char16_t>(text[i]);
    }
    while (!name.empty() && (name.back() == u' ' || name.back() == u':')) name.pop_back();
    while (!name.empty() && name.front() == u' ') name.erase(0, 1);
    return name;
}

// Matches a control of the Button class, in any letter case, whose button-type bits equal type.
bool IsButton(const Control& c, LONG type)
{
    return _wcsicmp(c.className.c_str(), L"Button") == 0 && (c.style & BS_TYPEMASK) == type;
}

}  // namespace

std::u16string ReadOnlyEditName(HWND dialog, int id)
{
    const Control edit = Describe(dialog, GetDlgItem(dialog, id));
    // Two and ten dialog units, in this dialog's pixels.
    RECT units{2, 10, 0, 0};
    MapDialogRect(dialog, &units);
    const Control* best = nullptr;
    const Control* frame = nullptr;
    // Only the first 64 children are looked at, and best and frame point into this array.
    Control candidates[64];
    int count = 0;
    for (HWND w = GetWindow(dialog, GW_CHILD); w && count < 64; w = GetWindow(w, GW_HWNDNEXT))
        candidates[count++] = Describe(dialog, w);
    for (int i = 0; i < count; ++i) {
        const Control& c = candidates[i];
        const bool label =
            _wcsicmp(c.className.c_str(), L"Static") == 0 || IsButton(c, BS_AUTORADIOBUTTON);
        const LONG height = std::min<LONG>(edit.rect.bottom - edit.rect.top, units.top);
        const bool onTheLeft = c.rect.right <= edit.rect.left + units.left;
        // On the same line, the candidate's top lies between 2 units above the edit's top and less
        // than the edit's height below it, that height capped at 10 units.
        const bool sameLine =
            c.rect.top >= edit.rect.top - units.left && c.rect.top < edit.rect.top + height;
        // Of the labels that end left of the edit, the one ending furthest right (the nearest)
        // wins.
        if (label && onTheLeft && sameLine && (!best || c.rect.right > best->rect.right)) best = &c;
        const bool frames = IsButton(c, BS_GROUPBOX) && c.rect.left <= edit.rect.left &&
                            c.rect.top <= edit.rect.top && c.rect.right >= edit.rect.right &&
                            c.rect.bottom >= edit.rect.bottom;
        const auto area = [](const RECT& r) { return (r.right - r.left) * (r.bottom - r.top); };
        // Of the group boxes enclosing the edit, the one with the smallest area wins.
        if (frames && (!frame || area(c.rect) < area(frame->rect))) frame = &c;
    }
    // A label beside the edit comes before its group box, and with neither the name is empty.
    if (best) return Caption(best->hwnd);
    return frame ? Caption(frame->hwnd) : std::u16string();
}

struct CScreenReader::Layer {
    IAccPropServices* pServices = nullptr;
    bool bComStarted = false;
};

CScreenReader::CScreenReader(CDialogEx& dlg) : m_pLayer(std::make_unique<Layer>())
{
    const HWND hWnd = dlg.GetSafeHwnd();
    // Only a successful start of COM is undone in the destructor, and if the property service
    // can't be made, no edit is named.
    m_pLayer->bComStarted = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IAccPropServices,
                                reinterpret_cast<void**>(&m_pLayer->pServices))))
        return;
    for (HWND w = GetWindow(hWnd, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
        wchar_t cls[16] = {};
        GetClassNameW(w, cls, 16);
        if (_wcsicmp(cls, L"Edit") != 0 || !(GetWindowLongW(w, GWL_STYLE) & ES_READONLY)) continue;
        const std::u16string name = ReadOnlyEditName(hWnd, GetDlgCtrlID(w));
        // An empty name is not set, which leaves the system's own naming of that edit.
        if (!name.empty())
            m_pLayer->pServices->SetHwndPropStr(w, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                                PROPID_ACC_NAME,
                                                reinterpret_cast<LPCWSTR>(name.c_str()));
    }
}

CScreenReader::~CScreenReader()
{
    if (m_pLayer->pServices) m_pLayer->pServices->Release();
    if (m_pLayer->bComStarted) CoUninitialize();
}

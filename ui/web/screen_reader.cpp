// What the page tells a screen reader beyond its elements' own names and roles: the read-only
// fields are named by their labels when the page builds them (page.js), so nothing more is
// followed here yet.
#include "screen_reader.h"

#include "dialog_ex.h"

struct CScreenReader::Layer {};

void CScreenReader::Install() {}

bool CScreenReader::FollowsTheWindow()
{
    return false;
}

CScreenReader::CScreenReader(CDialogEx&) : m_pLayer(std::make_unique<Layer>()) {}

CScreenReader::~CScreenReader() = default;

// Never called where FollowsTheWindow() is false.
void CScreenReader::MakeStatusBar(int, std::function<std::u16string()>) {}
void CScreenReader::StatusChanged() {}
void CScreenReader::LabelBy(int, int) {}
void CScreenReader::LabelByText(int, const std::u16string&) {}
void CScreenReader::SetDescription(int, const std::u16string&) {}
void CScreenReader::Notify(const std::u16string&) {}
void CScreenReader::OnFocusLeaving(int, std::function<void()>) {}
std::u16string CScreenReader::Name(int) const
{
    return {};
}
bool CScreenReader::IsChecked(int) const
{
    return false;
}
bool CScreenReader::IsVisible(int) const
{
    return false;
}
bool CScreenReader::HasFocus(int) const
{
    return false;
}
int CScreenReader::FocusedControl() const
{
    return 0;
}
bool CScreenReader::WindowHoldsNoFocus() const
{
    return false;
}
void CScreenReader::SetFocus(int) {}

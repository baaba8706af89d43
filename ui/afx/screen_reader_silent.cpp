// The screen reader's calls of a layer whose system reads the controls by itself and that tells
// nothing more (Win32, the web): it installs nothing, and the other calls are never made. The
// layer defines CScreenReader's making and its Layer.
#include "screen_reader.h"

void CScreenReader::Install() {}

bool CScreenReader::FollowsTheWindow()
{
    return false;
}

// Never called where FollowsTheWindow() is false.
// By value, as the API declares it for the layers that keep the function.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void CScreenReader::MakeStatusBar(int, std::function<std::u16string()>) {}
void CScreenReader::StatusChanged() {}
void CScreenReader::LabelBy(int, int) {}
void CScreenReader::LabelByText(int, const std::u16string&) {}
void CScreenReader::SetDescription(int, const std::u16string&) {}
void CScreenReader::Notify(const std::u16string&) {}
// By value, as the API declares it for the layers that keep the function.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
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
bool CScreenReader::BoxIsOpen() const
{
    return false;
}
void CScreenReader::SetFocus(int) {}

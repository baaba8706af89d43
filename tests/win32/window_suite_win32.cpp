// The window suite on the Win32 layer: the real Vizora.exe under Wine, driven from outside, its
// keys pressed through the X server.
#include "program.h"
#include "window_driver.h"

using namespace vizora_win32;

namespace {
const char* const kNoFocusAfterStart =
    "the start disables the button that has the focus and gives the focus to no control, so "
    "the dialog manager takes no key during an exam";
}  // namespace

// The cases this layer does not pass yet, and why.
const std::vector<SuiteExclusion> kSuiteExclusions = {
    {"Starts/EnterWithNoAnswer.", kNoFocusAfterStart},
    {"Ways/EndsTheProgram.AtOnceWithNoBox/EscapeDuringAnExam", kNoFocusAfterStart},
    {"Ways/EndsTheProgram.AtOnceWithNoBox/AfsluitenByKeyboardDuringAnExam", kNoFocusAfterStart},
    {"WindowSuite.AWholeExamByTheKeyboardAlone", kNoFocusAfterStart},
};

namespace {

std::u16string Lf(const std::wstring& text)
{
    std::u16string lf;
    for (wchar_t c : text)
        if (c != L'\r') lf += static_cast<char16_t>(c);
    return lf;
}

class Win32Driver : public WindowDriver {
public:
    bool Ready() const { return p.Main() != nullptr; }

    // The mouse reaches a control only while it and its window take input: behind a box, or
    // while hidden or disabled, a click reaches nothing, and the control does not even mark
    // itself as the click message would make it.
    void Click(int id) override
    {
        if (p.Visible(id) && p.Enabled(id) && IsWindowEnabled(p.Main())) p.Click(id);
    }
    std::u16string Text(int id) override { return Lf(p.Text(id)); }
    bool Visible(int id) override { return p.Visible(id); }
    bool Enabled(int id) override { return p.Enabled(id); }
    bool Checked(int id) override { return p.Checked(id); }
    int Focus() override { return p.Focus(); }
    std::vector<Box> Boxes() override
    {
        std::vector<Box> boxes;
        for (const vizora_win32::Box& b : p.Boxes()) boxes.push_back({Lf(b.title), Lf(b.text)});
        return boxes;
    }
    void CloseBox() override { p.CloseBox(); }
    void Tick() override { p.Tick(); }
    void OpenAbout() override { p.Deliver(p.Main(), WM_SYSCOMMAND, 0x10); }
    void Press(Key key) override
    {
        switch (key) {
            case Key::Enter:
                return p.Press(VK_RETURN);
            case Key::Escape:
                return p.Press(VK_ESCAPE);
            case Key::Tab:
                return p.Press(VK_TAB);
            case Key::ShiftTab:
                return p.Press(VK_TAB, true);
            case Key::Up:
                return p.Press(VK_UP);
            case Key::Down:
                return p.Press(VK_DOWN);
            case Key::Space:
                return p.Press(VK_SPACE);
        }
    }
    bool Ended() override { return p.Ended(); }
    bool Running() override { return !p.Ended(0); }

private:
    Program p;
};

}  // namespace

std::unique_ptr<WindowDriver> StartProgram()
{
    auto driver = std::make_unique<Win32Driver>();
    if (!driver->Ready()) return nullptr;
    return driver;
}

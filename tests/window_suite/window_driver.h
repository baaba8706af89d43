#pragma once

// The running Vizora window as the window suite drives it: every layer supplies a driver of its
// own (the Qt layer in the test's process, Vizora.exe from outside under Wine, a page in a
// browser), and the suite plays the same cases on each. A driver's operations return once the
// program has handled what they delivered, or waits in a box that it opened.
#include <memory>
#include <string>
#include <vector>

class WindowDriver {
public:
    // A box that the program has open: its title and its text (a message box's; empty for the
    // About box). Texts have LF for a line break, whatever the layer keeps.
    struct Box {
        std::u16string title, text;
    };
    // Keys as the user presses them, to the control that has the focus.
    enum class Key { Enter, Escape, Tab, ShiftTab, Up, Down, Space };

    virtual ~WindowDriver() = default;

    // A click of the control, as the mouse gives it.
    virtual void Click(int id) = 0;
    // What a text control shows, a button's caption.
    virtual std::u16string Text(int id) = 0;
    virtual bool Visible(int id) = 0;
    virtual bool Enabled(int id) = 0;
    // The mark of a check box or a radio.
    virtual bool Checked(int id) = 0;
    // The control of the exam window that has the focus, or 0 for none of them (a box has it,
    // or nothing).
    virtual int Focus() = 0;

    // The boxes open over the window, the last opened first.
    virtual std::vector<Box> Boxes() = 0;
    // The last opened box, closed with its OK button.
    virtual void CloseBox() = 0;
    // One tick of the exam's timer, delivered as the system delivers the timer's.
    virtual void Tick() = 0;
    // The About command of the window menu.
    virtual void OpenAbout() = 0;
    // A key pressed and released as real input.
    virtual void Press(Key key) = 0;
    // Whether the program has ended: waits for it a while.
    virtual bool Ended() = 0;
    // Whether the program runs, now.
    virtual bool Running() = 0;
};

// Each layer's: the program started afresh, its window shown and ready for input.
std::unique_ptr<WindowDriver> StartProgram();

// A case of the suite that a layer does not pass, named by its test name (a prefix of it), and
// why: each layer names its exclusions in one list.
struct SuiteExclusion {
    const char* test;
    const char* reason;
};
extern const std::vector<SuiteExclusion> kSuiteExclusions;

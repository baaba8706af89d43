#pragma once

#include <string>
#include <vector>

#include "exam_window.h"
#include "screen_record.h"

// A window that keeps what each control shows: the bound members as the last push left them,
// the marks that a click gives a radio or a checkbox before its operation runs, visibility,
// enabled state, the caption of control 1 and the timer.
class DrivenWindow : public ExamWindow {
public:
    struct Controls {
        bool radiosShown[3] = {false, false, false};
        bool confirmEnabled = true;
        bool checkboxesEnabled[4] = {true, true, true, true};  // 1012, 1013, 1014, 1017
        std::u16string confirmCaption = u"Start Proefexamen";
        bool timerRunning = false;
        bool operator==(const Controls&) const = default;
    };
    struct Box {
        std::u16string text;
        bool hasTitle = false;
        std::u16string title;
        ScreenRecord behind;                    // the window as it stood when the box opened
        Controls controls;                      // and its controls
        std::uint8_t minutes = 0, seconds = 0;  // the clock then
        int depth = 0;  // 1 for a box of an operation, 2 for a box opened while another is open
    };

    ScreenRecord screen;
    Controls controls;
    int pushes = 0;
    int openBoxes = 0;
    std::vector<Box> boxes;  // the boxes of the current event
    // Runs while a box is open, before it closes.
    void (*whileBoxOpen)(void* context) = nullptr;
    void* boxContext = nullptr;
    // Set when the engine calls an operation that the window does not allow, for instance a push
    // that reads the controls back.
    std::string misuse;

    void UpdateData(bool saveAndValidate) override;
    void ShowWindow(int controlId, bool show) override;
    void EnableWindow(int controlId, bool enable) override;
    void SetDlgItemText(int controlId, const std::u16string& text) override;
    void CheckDlgButton(int controlId, bool checked) override;
    void MessageBox(const std::u16string& text, const std::u16string* title) override;
    void SetTimer(unsigned timerId, unsigned periodMs) override;
    void KillTimer(unsigned timerId) override;
};

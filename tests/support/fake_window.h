#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "control_ids.h"
#include "exam_window.h"
#include "screen_record.h"
#include "texts.h"

// A window that records every operation the engine performs on it, in order, and keeps what
// the screen would show. Its message box can run code while it is "open", which is how a tick
// reaches the window during a box. A text that no control could show is reported as a fault.
class FakeWindow : public ExamWindow {
public:
    struct Box {
        std::u16string text;
        std::optional<std::u16string> title;
        ScreenRecord behind;  // the window as it stood when the box opened
    };

    std::vector<std::string> log;
    std::vector<Box> boxes;
    ScreenRecord screen;
    std::map<int, bool> visible, enabled, checked;
    std::map<int, std::u16string> captions;
    bool timerRunning = false;
    int pushes = 0;
    std::function<void(const Box&)> onMessageBox;

    FakeWindow();

    void UpdateData(bool saveAndValidate) override;
    void ShowWindow(int controlId, bool show) override;
    void EnableWindow(int controlId, bool enable) override;
    void SetDlgItemText(int controlId, const std::u16string& text) override;
    void CheckDlgButton(int controlId, bool isChecked) override;
    void MessageBox(const std::u16string& text, const std::u16string* title) override;
    void SetTimer(unsigned timerId, unsigned periodMs) override;
    void KillTimer(unsigned timerId) override;

    // Forgets the log and the boxes, keeping the screen.
    void ClearLog();
    // The operations logged since the last ClearLog, without the pushes' contents.
    const std::vector<std::string>& Log() const { return log; }
};

#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "control_ids.h"
#include "exam_window.h"

std::string Utf8(const std::u16string& text);
std::u16string Utf16(const std::string& text);

// Every character Windows-1252 can hold, plus CR and LF.
bool IsWindows1252Text(const std::u16string& text);

// A window that records every operation the engine performs on it, in order, and keeps what
// the screen would show. Its message box can run code while it is "open", which is how a tick
// reaches the window during a box.
class FakeWindow : public ExamWindow {
public:
    struct Screen {  // what the bound controls show after the last push
        std::u16string question, answerA, answerB, answerC, time, score, number;
        int radio = -1;  // the checked radio's index, -1 for none
        bool random15 = false, allQuestions = false;
    };
    struct Box {
        std::u16string text;
        std::optional<std::u16string> title;
        Screen behind;  // the window as it stood when the box opened
    };

    std::vector<std::string> log;
    std::vector<Box> boxes;
    Screen screen;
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

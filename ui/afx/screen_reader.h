#pragma once

#include <functional>
#include <memory>
#include <string>

class CDialogEx;

// The framework's half of what a dialog tells a screen reader beyond its controls' captions:
// each layer defines these calls for its own controls, and the application's classes decide what
// is said and when (ui/exam_accessibility.cpp). Controls are named by their ids.
class CScreenReader {
public:
    // After the dialog's controls are made; a layer may name its controls here.
    explicit CScreenReader(CDialogEx& dlg);
    ~CScreenReader();
    CScreenReader(const CScreenReader&) = delete;
    CScreenReader& operator=(const CScreenReader&) = delete;

    // Once, before the first dialog's controls are made: the roles that a screen reader finds
    // the window's frame, status bar and notifications by.
    static void Install();
    // False where the system reads the controls by itself and the layer gives nothing more: the
    // other calls are then never made.
    static bool FollowsTheWindow();

    // The group box around the control becomes the window's status bar, described by what
    // describe returns when it is asked; StatusChanged tells a listening screen reader.
    void MakeStatusBar(int insideId, std::function<std::u16string()> describe);
    void StatusChanged();
    // The control is labelled for screen readers by the other control, or by a text of its own.
    void LabelBy(int id, int labelId);
    void LabelByText(int id, const std::u16string& text);
    void SetDescription(int id, const std::u16string& text);
    // A notification, spoken at once.
    void Notify(const std::u16string& text);
    // Called each time the focus leaves the control.
    void OnFocusLeaving(int id, std::function<void()> leaving);

    // The control's state as a screen reader has it.
    std::u16string Name(int id) const;
    bool IsChecked(int id) const;
    bool IsVisible(int id) const;  // shown within its window
    bool HasFocus(int id) const;   // the application's keyboard focus is on it
    // The control that holds the window's focus; 0 for none, and for the window holding it itself.
    int FocusedControl() const;
    bool WindowHoldsNoFocus() const;  // no control has the window's focus, or the window itself
    bool BoxIsOpen() const;           // a message box or another dialog is modal over the window
    void SetFocus(int id);

private:
    struct Layer;  // each layer's own
    std::unique_ptr<Layer> m_pLayer;
};

#pragma once

#include <cstdint>

#include "afx_layer.h"

class CDialogEx;

// The Win32 layer's framework base of CDialogEx (../afx/dialog_ex.h): a dialog run on its
// template in the program's resources by the system's dialog manager, which lays it out, keeps
// the tab order and handles Enter, Escape and the close box. The window's handle and the
// delivery of its messages are this layer's own.
class CDialogFrame {
public:
    CDialogFrame(const CDialogFrame&) = delete;
    CDialogFrame& operator=(const CDialogFrame&) = delete;

    HWND GetSafeHwnd() const { return m_hWnd; }

    // One message of the dialog procedure for the window hwnd; false leaves it to the dialog
    // manager.
    bool HandleMessage(HWND hwnd, unsigned message, std::uintptr_t wParam, std::intptr_t lParam,
                       std::intptr_t& result);

protected:
    CDialogFrame(int templateId, CWnd* pParent);
    virtual ~CDialogFrame();

    CDialogEx& Dialog();
    // Runs the dialog modally on its template, owned by hOwner; its result.
    std::intptr_t RunModal(HWND hOwner);

    int m_nIDTemplate;
    CWnd* m_pParent;
    HWND m_hWnd = nullptr;
    HICON m_hIcon = nullptr;
    bool m_bDefault = false;  // the message goes on to the dialog manager's own handling
};

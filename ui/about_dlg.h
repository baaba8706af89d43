#pragma once

#include "dialog_ex.h"

// The About box, on template 100: OK, Enter, Escape and its close box end it.
class CAboutDlg : public CDialogEx {
public:
    CAboutDlg();
};

#include "about_dlg.h"

#include "dialog_template.h"

CAboutDlg::CAboutDlg() : CDialogEx(IDD_ABOUTBOX) {}

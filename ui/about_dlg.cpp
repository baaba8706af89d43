#include "about_dlg.h"

#include "dialog_template.h"

CAboutDlg::CAboutDlg() : CDialogEx(IDD_ABOUTBOX) {}

void CAboutDlg::OnCommand(int id)
{
    if (id == kDialogOk) {
        CDialogEx::OnOK();
        return;
    }
    CDialogEx::OnCommand(id);
}

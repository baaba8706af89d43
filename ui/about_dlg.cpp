/*
 * Makes the About box from its template; all its handling is CDialogEx's.
 */
#include "about_dlg.h"

#include "resource_ids.h"

CAboutDlg::CAboutDlg() : CDialogEx(IDD_ABOUTBOX) {}

/*
 * The exam's main window: it builds the window menu and the icon, binds its members to the
 * controls, and turns each click, window-menu command and timer tick into one engine call with
 * itself as the window. Clicks go through a table of control ids to handler methods. The window
 * operations the engine calls are forwarded to the dialog base. The accessibility object is
 * created in OnInitDialog and is told after each data exchange and each reset, so it can follow
 * what the engine changed.
 */
#include "vizora_dlg.h"

#include "about_dlg.h"
#include "control_ids.h"
#include "data_exchange.h"
#include "exam_accessibility.h"
#include "exam_clock.h"
#include "exam_flow.h"
#include "resource_ids.h"

// The clicks, in the order of the window's message map. The click of "Afsluiten" (IDCANCEL)
// has no entry: the base ends the dialog with cancel.
const CVizoraDlg::ClickEntry CVizoraDlg::kMessageMap[] = {
    {IDOK, &CVizoraDlg::OnClickedStartOrConfirm},
    {IDC_RADIO_A, &CVizoraDlg::OnClickedAnswerA},
    {IDC_RADIO_B, &CVizoraDlg::OnClickedAnswerB},
    {IDC_RADIO_C, &CVizoraDlg::OnClickedAnswerC},
    {IDC_CHECK_RANDOM15, &CVizoraDlg::OnClickedRandom15},
    {IDC_CHECK_ALL_QUESTIONS, &CVizoraDlg::OnClickedAllQuestions},
    {IDC_CHECK_RIGHT_WRONG, &CVizoraDlg::OnClickedRightWrongMessage},
    {IDC_BUTTON_RESET, &CVizoraDlg::OnClickedReset},
    {IDC_CHECK_SHOW_SOLUTION, &CVizoraDlg::OnClickedShowSolution},
};

CVizoraDlg::CVizoraDlg() : CDialogEx(IDD_VIZORA_DIALOG), m_hIcon(AfxLoadIcon(IDR_MAINFRAME))
{
    // InstallExamAccessibility runs once per dialog object, before any window is built; the
    // per-window ExamAccessibility comes later, in OnInitDialog.
    InstallExamAccessibility();
}

CVizoraDlg::~CVizoraDlg() = default;

void CVizoraDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_EDIT_ANSWER_A, m_strAnswerA);
    DDX_Text(pDX, IDC_EDIT_ANSWER_B, m_strAnswerB);
    DDX_Text(pDX, IDC_EDIT_ANSWER_C, m_strAnswerC);
    DDX_Text(pDX, IDC_EDIT_TIME, m_strTime);
    DDX_Text(pDX, IDC_EDIT_QUESTION_NUMBER, m_nQuestionNumber);
    DDX_Text(pDX, IDC_EDIT_QUESTION, m_strQuestion);
    DDX_Text(pDX, IDC_EDIT_SCORE, m_strScore);
    // The radio group starts at IDC_RADIO_A, and m_nAnswerChoice is the index of the ticked radio
    // within it; DDV_MinMaxInt holds it between 0 and 3.
    DDX_Radio(pDX, IDC_RADIO_A, m_nAnswerChoice);
    DDV_MinMaxInt(pDX, m_nAnswerChoice, 0, 3);
    DDX_Check(pDX, IDC_CHECK_ALL_QUESTIONS, m_bAllQuestions);
    DDX_Check(pDX, IDC_CHECK_RANDOM15, m_bRandom15);
}

bool CVizoraDlg::OnInitDialog()
{
    // m_pAccessibility stays null until the next line, which is why UpdateData and OnClickedReset
    // test it before use.
    CDialogEx::OnInitDialog();
    m_pAccessibility = std::make_unique<ExamAccessibility>(*this);

    if (HMENU pSysMenu = GetSystemMenu(false)) {
        const std::u16string strAboutMenu = LoadString(IDS_ABOUTBOX);
        // With no About string loaded, neither the separator nor the item is added.
        if (!strAboutMenu.empty()) {
            AppendMenu(pSysMenu, MF_SEPARATOR, 0, {});
            AppendMenu(pSysMenu, MF_STRING, IDM_ABOUTBOX, strAboutMenu);
        }
    }

    SetIcon(m_hIcon, true);
    SetIcon(m_hIcon, false);

    // The engine sets up its exam state last, once the controls, menu, icon and accessibility are
    // in place.
    InitExamState(*this);
    return true;
}

void CVizoraDlg::OnCommand(int id)
{
    // Linear search of kMessageMap, where the first entry with the id runs its handler. Unlisted
    // ids such as IDCANCEL go to the base, which ends the dialog. IDOK is listed, so both Enter
    // and the button start or confirm and never reach the base's OnOK.
    for (const ClickEntry& entry : kMessageMap) {
        if (entry.id == id) {
            (this->*entry.handler)();
            return;
        }
    }
    CDialogEx::OnCommand(id);
}

void CVizoraDlg::OnSysCommand(unsigned nID, std::intptr_t lParam)
{
    // The low four bits are masked off, so with IDM_ABOUTBOX at 0x0010 an nID of 0x0013 still
    // opens the About box. Other commands, close among them, go to the base.
    if ((nID & 0xFFF0) == IDM_ABOUTBOX) {
        CAboutDlg dlgAbout;
        dlgAbout.DoModal();
    } else {
        CDialogEx::OnSysCommand(nID, lParam);
    }
}

void CVizoraDlg::OnTimer(std::uintptr_t nIDEvent)
{
    // Every tick, whatever its timer id, advances the engine's clock.
    OnClockTick(*this);
    CDialogEx::OnTimer(nIDEvent);
}

void CVizoraDlg::OnClickedStartOrConfirm()
{
    // The same button starts the exam while g_bWaitingForStart is 1 and confirms the chosen answer
    // at any other value.
    if (g_bWaitingForStart == 1)
        StartExam(*this);
    else
        ConfirmAnswer(*this);
}

void CVizoraDlg::OnClickedAnswerA()
{
    // Each answer radio hands its letter to the engine.
    ChooseAnswer(*this, u'A');
}
void CVizoraDlg::OnClickedAnswerB()
{
    ChooseAnswer(*this, u'B');
}
void CVizoraDlg::OnClickedAnswerC()
{
    ChooseAnswer(*this, u'C');
}
void CVizoraDlg::OnClickedRandom15()
{
    SelectRandom15Mode(*this);
}
void CVizoraDlg::OnClickedAllQuestions()
{
    SelectAllQuestionsMode(*this);
}
void CVizoraDlg::OnClickedRightWrongMessage()
{
    ToggleRightWrongMessage(*this);
}
void CVizoraDlg::OnClickedReset()
{
    ResetProgram(*this);
    // Accessibility is told only after the engine has reset, so it sees the reset state.
    if (m_pAccessibility) m_pAccessibility->AfterReset();
}
void CVizoraDlg::OnClickedShowSolution()
{
    ToggleShowSolution(*this);
}

void CVizoraDlg::UpdateData(bool saveAndValidate)
{
    CDialogEx::UpdateData(saveAndValidate);
    // After every exchange, in either direction, accessibility follows the bound values.
    if (m_pAccessibility) m_pAccessibility->AfterPush();
}

// These forwarders let the engine reach the base's protected operations through ExamWindow.
// Showing or enabling here also updates the state by which the base decides whether a click on the
// control counts.
void CVizoraDlg::ShowWindow(int controlId, bool show)
{
    CDialogEx::ShowWindow(controlId, show);
}

void CVizoraDlg::EnableWindow(int controlId, bool enable)
{
    CDialogEx::EnableWindow(controlId, enable);
}

void CVizoraDlg::SetDlgItemText(int controlId, const std::u16string& text)
{
    CDialogEx::SetDlgItemText(controlId, text);
}

void CVizoraDlg::CheckDlgButton(int controlId, bool checked)
{
    CDialogEx::CheckDlgButton(controlId, checked);
}

void CVizoraDlg::MessageBox(const std::u16string& text, const std::u16string* title)
{
    CDialogEx::MessageBox(text, title);
}

void CVizoraDlg::SetTimer(unsigned timerId, unsigned periodMs)
{
    CDialogEx::SetTimer(timerId, periodMs);
}

void CVizoraDlg::KillTimer(unsigned timerId)
{
    CDialogEx::KillTimer(timerId);
}

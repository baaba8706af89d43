/*
 * Defines the exam window and the About box as constant templates and returns one by id. Each
 * DialogTemplate's span views one control array, so array order is both tab order and radio
 * grouping. The three answer radio buttons lack WS_VISIBLE, so they start hidden. WS_GROUP on the
 * first one opens their group, and the next WS_GROUP control, the "Tijd:" label, closes it.
 */
#include "control_ids.h"
#include "dialog_template.h"

namespace {

// Question and answer boxes are multi-line, read-only and visible, with no WS_TABSTOP, so Tab
// passes over them to the buttons and check boxes.
constexpr std::uint32_t kReadOnlyText = ES_MULTILINE | ES_AUTOHSCROLL | ES_READONLY | WS_VISIBLE;
// The single-line variant is for time, score and question number. The number box adds ES_NUMBER,
// which limits typed input to digits.
constexpr std::uint32_t kReadOnlyLine = ES_AUTOHSCROLL | ES_READONLY | WS_VISIBLE;

// clang-format off
constexpr ControlTemplate kExamControls[] = {
    {ControlKind::PushButton, IDOK, u"Start Proefexamen", 7, 245, 113, 57, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::PushButton, IDCANCEL, u"Afsluiten", 442, 276, 50, 26, BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::GroupBox, IDC_STATIC, u"Vraagstelling:", 7, 7, 485, 56, BS_GROUPBOX | WS_VISIBLE},
    {ControlKind::RadioButton, IDC_RADIO_A, u"Antwoord A:", 23, 83, 57, 10, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP},
    {ControlKind::RadioButton, IDC_RADIO_B, u"Antwoord B:", 23, 134, 56, 10, BS_AUTORADIOBUTTON | WS_TABSTOP},
    {ControlKind::RadioButton, IDC_RADIO_C, u"Antwoord C:", 23, 185, 57, 10, BS_AUTORADIOBUTTON | WS_TABSTOP},
    {ControlKind::GroupBox, IDC_STATIC, u"Mogelijke Antwoorden:", 7, 69, 485, 168, BS_GROUPBOX | WS_VISIBLE},
    {ControlKind::Edit, IDC_EDIT_QUESTION, u"", 63, 21, 422, 34, kReadOnlyText},
    {ControlKind::Edit, IDC_EDIT_ANSWER_A, u"", 84, 83, 400, 39, kReadOnlyText},
    {ControlKind::Edit, IDC_EDIT_ANSWER_B, u"", 84, 134, 400, 39, kReadOnlyText},
    {ControlKind::Edit, IDC_EDIT_ANSWER_C, u"", 84, 185, 400, 39, kReadOnlyText},
    {ControlKind::Edit, IDC_EDIT_TIME, u"", 212, 253, 44, 14, kReadOnlyLine},
    {ControlKind::Edit, IDC_EDIT_SCORE, u"", 212, 270, 44, 14, kReadOnlyLine},
    {ControlKind::Edit, IDC_EDIT_QUESTION_NUMBER, u"", 212, 287, 44, 14, kReadOnlyLine | ES_NUMBER},
    {ControlKind::Static, IDC_STATIC, u"Tijd:", 194, 253, 15, 8, SS_LEFT | WS_GROUP | WS_VISIBLE},
    {ControlKind::Static, IDC_STATIC, u"Score:", 188, 270, 22, 8, SS_LEFT | WS_GROUP | WS_VISIBLE},
    {ControlKind::Static, IDC_STATIC, u"Vraag Nummer:", 159, 287, 50, 8, SS_LEFT | WS_GROUP | WS_VISIBLE},
    {ControlKind::CheckBox, IDC_CHECK_RANDOM15, u"15 Willekeurige Vragen in 20 minuten", 281, 253, 133, 10, BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::CheckBox, IDC_CHECK_ALL_QUESTIONS, u"Alle 150 vragen zonder tijdsbestek", 281, 264, 127, 10, BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::CheckBox, IDC_CHECK_RIGHT_WRONG, u"Goed/Fout-Melding na elk Antwoord", 281, 275, 131, 10, BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::GroupBox, IDC_STATIC, u"Extra Informatie:", 128, 241, 134, 61, BS_GROUPBOX | WS_VISIBLE},
    {ControlKind::GroupBox, IDC_STATIC, u"Extra Instellingen:", 270, 241, 165, 61, BS_GROUPBOX | WS_VISIBLE},
    {ControlKind::PushButton, IDC_BUTTON_RESET, u"Reset Programma", 442, 245, 50, 26, BS_PUSHBUTTON | BS_MULTILINE | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::CheckBox, IDC_CHECK_SHOW_SOLUTION, u"Oplossing geven na elk Foutief  Antwoord", 281, 286, 149, 10, BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE},
};

// OK comes first and is the default button. SS_NOPREFIX on the title line shows an ampersand as
// itself instead of marking a mnemonic.
constexpr ControlTemplate kAboutControls[] = {
    {ControlKind::PushButton, IDOK, u"OK", 74, 73, 50, 14, BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::Static, IDC_STATIC, u"SportVizora Oefenprogramma, Versie 1.1", 15, 11, 176, 8, SS_LEFT | SS_NOPREFIX | WS_GROUP | WS_VISIBLE},
    {ControlKind::Static, IDC_STATIC, u"Vrij te gebruiken om te oefenen.", 50, 26, 114, 8, SS_LEFT | WS_GROUP | WS_VISIBLE},
    {ControlKind::Static, IDC_STATIC, u"Gemaakt door het Vizora-team.", 20, 41, 174, 8, SS_LEFT | WS_GROUP | WS_VISIBLE},
    {ControlKind::Static, IDC_STATIC, u"Vragen? Uw schietclub.", 58, 56, 80, 8, SS_LEFT | WS_GROUP | WS_VISIBLE},
};

// The About box has a modal frame and no WS_VISIBLE, so it appears only when run. The exam window
// is visible, resizable and minimizable, and WS_EX_APPWINDOW gives it a taskbar button.
constexpr DialogTemplate kTemplates[] = {
    {IDD_ABOUTBOX, 2067, u"Over SportVizora", 0, 0, 201, 94, u"MS Shell Dlg", 8, 400, false, 1,
     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SHELLFONT, 0, kAboutControls},
    {IDD_VIZORA_DIALOG, 1033, u"OefenExamen SportVizora (Versie 1.1)", 0, 0, 499, 310, u"MS Shell Dlg", 8, 400, false, 1,
     WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | DS_SHELLFONT,
     WS_EX_APPWINDOW, kExamControls},
};
// clang-format on

}  // namespace

// Searches both templates in turn and returns a pointer to static data, valid for the program's
// life. An unknown id gives null. win32_resources dereferences the result unchecked, so both ids
// it asks for must stay in the table.
const DialogTemplate* FindDialogTemplate(int id)
{
    for (const DialogTemplate& t : kTemplates)
        if (t.id == id) return &t;
    return nullptr;
}

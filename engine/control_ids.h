#pragma once

// windows.h defines IDOK and IDCANCEL as macros, which would turn the declarations below into
// errors that name neither; after this header, the Win32 layer's windows_api.h undoes them.
#if defined(IDOK) || defined(IDCANCEL)
#error "control_ids.h after windows.h: include the program's headers first, windows.h last"
#endif

// Control ids of the dialog templates. IDOK and IDCANCEL are also the results that a dialog
// ends with through OK and cancel; the rest name the controls of the main exam window.
inline constexpr int IDOK = 1;                  // "Start Proefexamen" / "Antwoord Bevestigen!"
inline constexpr int IDCANCEL = 2;              // "Afsluiten"
inline constexpr int IDC_RADIO_A = 1000;        // "Antwoord A:"
inline constexpr int IDC_RADIO_B = 1001;        // "Antwoord B:"
inline constexpr int IDC_RADIO_C = 1002;        // "Antwoord C:"
inline constexpr int IDC_EDIT_QUESTION = 1003;  // the question, or the instructions
inline constexpr int IDC_EDIT_ANSWER_A = 1004;
inline constexpr int IDC_EDIT_ANSWER_B = 1005;
inline constexpr int IDC_EDIT_ANSWER_C = 1006;
inline constexpr int IDC_EDIT_TIME = 1008;             // "Tijd:"
inline constexpr int IDC_EDIT_SCORE = 1009;            // "Score:"
inline constexpr int IDC_EDIT_QUESTION_NUMBER = 1010;  // "Vraag Nummer:"
inline constexpr int IDC_CHECK_RANDOM15 = 1012;        // "15 Willekeurige Vragen in 20 minuten"
inline constexpr int IDC_CHECK_ALL_QUESTIONS = 1013;   // "Alle 150 vragen zonder tijdsbestek"
inline constexpr int IDC_CHECK_RIGHT_WRONG = 1014;     // "Goed/Fout-Melding na elk Antwoord"
inline constexpr int IDC_BUTTON_RESET = 1015;          // "Reset Programma"
inline constexpr int IDC_CHECK_SHOW_SOLUTION = 1017;   // "Oplossing geven na elk Foutief  Antwoord"
inline constexpr int IDC_STATIC = -1;                  // group boxes and labels

// The exam clock's timer.
inline constexpr unsigned kExamTimerId = 1;
inline constexpr unsigned kExamTimerPeriodMs = 1000;

#pragma once

#include <cstdint>
#include <string>

class ExamWindow;

// Exam state. Flags hold 0 or 1 and are tested for 1; letters are 'A', 'B', 'C' or 0 for none.
extern std::uint8_t g_bWaitingForStart;    // 1 while no exam runs
extern std::uint8_t g_bShowSolution;       // option: the right answer after a wrong one
extern std::uint8_t g_chCorrect;           // correct letter of the question on screen
extern std::uint8_t g_nRight;              // right answers in this exam
extern std::uint8_t g_nAnswered;           // confirmed answers in this exam
extern std::uint8_t g_nExamLength;         // 15 or 150, by mode
extern std::uint8_t g_bRightWrongMessage;  // option: a right/wrong box after every answer
extern std::uint8_t g_chChosen;            // letter ticked for the question on screen

inline constexpr std::uint8_t kRandomExamLength = 15;
inline constexpr std::uint8_t kAllQuestionsExamLength = 150;
inline constexpr int kPassPercent = 60;               // normal end
inline constexpr std::uint8_t kTimeOutPassRight = 9;  // time-out: right answers that pass
inline constexpr std::int32_t kNoAnswerChoice = 3;

extern const std::u16string kInstructionsText;
// The captions of control 1, the time field's texts, and the boxes' texts and titles.
extern const std::u16string kCaptionStart;    // "Start Proefexamen"
extern const std::u16string kCaptionConfirm;  // "Antwoord Bevestigen!"
extern const std::u16string kNotApplicable;   // the time in the all-150 mode
extern const std::u16string kTimeIsUp;        // the time behind the time-out's report
extern const std::u16string kSelectFirst;     // a confirmation without an answer
extern const std::u16string kRightAnswer;
extern const std::u16string kTitleRight;
extern const std::u16string kTitleWrong;
extern const std::u16string kTitleReport;
extern const std::u16string kTitleTimeOut;

// Operations started by events of the window.
void InitExamState(ExamWindow& wnd);                  // the window opens
void StartExam(ExamWindow& wnd);                      // control 1 while waiting
void ConfirmAnswer(ExamWindow& wnd);                  // control 1 during an exam
void ChooseAnswer(ExamWindow& wnd, char16_t letter);  // a radio button: 'A', 'B' or 'C'
void SelectRandom15Mode(ExamWindow& wnd);             // checkbox 1012
void SelectAllQuestionsMode(ExamWindow& wnd);         // checkbox 1013
void ToggleRightWrongMessage(ExamWindow& wnd);        // checkbox 1014
void ToggleShowSolution(ExamWindow& wnd);             // checkbox 1017
void ResetProgram(ExamWindow& wnd);                   // button 1015, in any state
void ExpireExam(ExamWindow& wnd);                     // a tick finds the clock at 0:00

// Steps inside the flow.
void AdvanceQuestion(ExamWindow& wnd);
void AwaitAnswer(ExamWindow& wnd);
void FinishExam(ExamWindow& wnd);
void ReturnToIdle(ExamWindow& wnd);

// Texts of the flow, built from the current state and members.
std::u16string ScoreText();
std::u16string WrongAnswerText(const ExamWindow& wnd);
std::u16string ExamReportText(const ExamWindow& wnd);
std::u16string TimeOutReportText();

// The same texts from what they tell. WrongAnswerText names the correct letter and its answer
// (a letter other than 'A', 'B' or 'C': the opening words alone); the report of a normal end
// gives the time left when withTimeLeft is set.
std::u16string WrongAnswerText(std::uint8_t correct, const std::u16string& answer);
std::u16string ExamReportText(std::uint8_t examLength, std::uint8_t right, bool withTimeLeft,
                              std::uint8_t minutes, std::uint8_t seconds);
std::u16string TimeOutReportText(std::uint8_t answered, std::uint8_t right);

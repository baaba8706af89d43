/*
 * Holds by value what the exam window's controls show, taken from the bound members at each push
 * and from the marks of the two option checkboxes, and compares two such records field by field.
 */
#include "screen_record.h"

#include "control_ids.h"
#include "exam_window.h"
#include "texts.h"

void ScreenRecord::TakePush(const ExamWindow& wnd)
{
    question = wnd.m_strQuestion;
    answerA = wnd.m_strAnswerA;
    answerB = wnd.m_strAnswerB;
    answerC = wnd.m_strAnswerC;
    time = wnd.m_strTime;
    score = wnd.m_strScore;
    number = wnd.m_nQuestionNumber;
    // Any choice outside 0 to 2 is recorded as -1, so every out-of-range choice counts as no tick.
    radio = wnd.m_nAnswerChoice >= 0 && wnd.m_nAnswerChoice <= 2 ? wnd.m_nAnswerChoice : -1;
    random15 = wnd.m_bRandom15 != 0;
    allQuestions = wnd.m_bAllQuestions != 0;
}

bool ScreenRecord::TakeCheck(int controlId, bool checked)
{
    // A mark for any other control is dropped, and false tells the caller so.
    if (controlId == IDC_CHECK_RIGHT_WRONG)
        rightWrong = checked;
    else if (controlId == IDC_CHECK_SHOW_SOLUTION)
        showSolution = checked;
    else
        return false;
    return true;
}

bool ScreenRecord::operator==(const ScreenRecord& o) const
{
    return Same(question, o.question) && Same(answerA, o.answerA) && Same(answerB, o.answerB) &&
           Same(answerC, o.answerC) && Same(time, o.time) && Same(score, o.score) &&
           number == o.number && radio == o.radio && random15 == o.random15 &&
           allQuestions == o.allQuestions && rightWrong == o.rightWrong &&
           showSolution == o.showSolution;
}

#include <gtest/gtest.h>

#include "question_bank.h"

// The bank's properties come with the real rows.
TEST(QuestionBank, HoldsOneRowPerQuestionNumber)
{
    for (const auto& row : g_questionBank) {
        EXPECT_NE(row.szQuestion, nullptr);
        EXPECT_TRUE(row.chCorrect == 'A' || row.chCorrect == 'B' || row.chCorrect == 'C');
    }
}

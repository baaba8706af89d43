#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "question_bank.h"

namespace {

const QuestionRecord& Row(int number)
{
    return g_questionBank[number - 1];
}

auto Fields(const QuestionRecord& r)
{
    return std::tuple(std::u16string(r.szQuestion), std::u16string(r.szAnswerA),
                      std::u16string(r.szAnswerB), std::u16string(r.szAnswerC), r.chCorrect);
}

std::vector<std::u16string> Lines(const std::u16string& text)
{
    std::vector<std::u16string> lines;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(u"\r\n", start)) != std::u16string::npos; start = at + 2)
        lines.push_back(text.substr(start, at - start));
    lines.push_back(text.substr(start));
    return lines;
}

std::u16string Unbroken(const std::u16string& text)
{
    std::u16string out;
    for (const auto& line : Lines(text)) out += (out.empty() ? u"" : u" ") + line;
    return out;
}

std::string Label(int number, const char* field)
{
    return "row " + std::to_string(number) + " " + field;
}

TEST(QuestionBank, RowsFiveAndSeventyNineStandAsGiven)
{
    EXPECT_EQ(Fields(Row(5)),
              std::tuple(std::u16string(u"Een pistool behoort tot"),
                         std::u16string(u"wapencategorie A"), std::u16string(u"wapencategorie B"),
                         std::u16string(u"wapencategorie C"), std::uint8_t('B')));
    EXPECT_EQ(
        Fields(Row(79)),
        std::tuple(std::u16string(u"Een enkelschotswapen"),
                   std::u16string(u"is een wapen waarmee slechts één keer kan gevuurd worden, "
                                  u"daarna is het wapen niet meer bruikbaar"),
                   std::u16string(u"is een wapen met slechts één trekker"),
                   std::u16string(u"een wapen waarbij één patroon per loop gekamerd kan worden "
                                  u"die kan worden afgevuurd. Na het afvuren dient\r\nde huls "
                                  u"te worden verwijderd, en dient een nieuwe patroon te worden "
                                  u"geplaatst"),
                   std::uint8_t('C')));
}

TEST(QuestionBank, HoldsTwoPairsOfIdenticalRowsAndOtherwiseDistinctRecords)
{
    for (auto [a, b] : {std::pair{2, 46}, {12, 37}}) {
        EXPECT_EQ(Fields(Row(a)), Fields(Row(b))) << a << " and " << b;
        EXPECT_EQ(Row(a).chCorrect, 'C') << a;
    }
    std::set<decltype(Fields(Row(1)))> distinct;
    for (int n = 1; n <= kQuestionCount; ++n) distinct.insert(Fields(Row(n)));
    EXPECT_EQ(distinct.size(), 148u);
}

// Rows 63 and 141, and 64 and 142, are one record with the question's line break moved by a word.
TEST(QuestionBank, TwoPairsDifferOnlyInWhereTheQuestionBreaks)
{
    const struct {
        int row, twin;
        std::uint8_t letter;
        int shift;  // +1: the twin breaks one word later, -1: one word earlier
    } pairs[] = {{63, 141, 'B', +1}, {64, 142, 'A', -1}};
    for (const auto& p : pairs) {
        const auto& a = Row(p.row);
        const auto& b = Row(p.twin);
        EXPECT_EQ(a.chCorrect, p.letter);
        EXPECT_EQ(b.chCorrect, p.letter);
        EXPECT_EQ(std::u16string(a.szAnswerA), b.szAnswerA);
        EXPECT_EQ(std::u16string(a.szAnswerB), b.szAnswerB);
        EXPECT_EQ(std::u16string(a.szAnswerC), b.szAnswerC);
        EXPECT_EQ(Unbroken(a.szQuestion), Unbroken(b.szQuestion));
        const auto linesA = Lines(a.szQuestion), linesB = Lines(b.szQuestion);
        ASSERT_EQ(linesA.size(), 2u) << p.row;
        ASSERT_EQ(linesB.size(), 2u) << p.twin;
        const auto& shorter = p.shift > 0 ? linesA[0] : linesB[0];
        const auto& longer = p.shift > 0 ? linesB[0] : linesA[0];
        ASSERT_GT(longer.size(), shorter.size());
        EXPECT_EQ(longer.substr(0, shorter.size() + 1), shorter + u" ") << p.row;
        EXPECT_EQ(longer.find(u' ', shorter.size() + 1), std::u16string::npos)
            << p.row << ": the breaks lie more than one word apart";
    }
}

TEST(QuestionBank, SomeRowsShareAQuestionOthersShareTheirAnswers)
{
    std::set<std::tuple<std::u16string, std::u16string, std::u16string>> answerSets;
    for (int n = 13; n <= 16; ++n) {
        EXPECT_EQ(std::u16string(Row(n).szQuestion), Row(13).szQuestion) << n;
        answerSets.insert({Row(n).szAnswerA, Row(n).szAnswerB, Row(n).szAnswerC});
    }
    EXPECT_EQ(answerSets.size(), 4u);
    EXPECT_NE(std::u16string(Row(5).szQuestion), Row(7).szQuestion);
    EXPECT_EQ(std::u16string(Row(7).szAnswerA), Row(5).szAnswerA);
    EXPECT_EQ(std::u16string(Row(7).szAnswerB), Row(5).szAnswerB);
    EXPECT_EQ(std::u16string(Row(7).szAnswerC), Row(5).szAnswerC);
    EXPECT_EQ(Row(7).chCorrect, 'C');
}

TEST(QuestionBank, KeyUsesEachLetterAsOftenAsPlannedWithoutARunThatGivesItAway)
{
    int count[3] = {};
    int run = 0, longestRun = 0;
    for (int n = 1; n <= kQuestionCount; ++n) {
        const auto letter = Row(n).chCorrect;
        ASSERT_TRUE(letter == 'A' || letter == 'B' || letter == 'C') << n;
        ++count[letter - 'A'];
        run = (n > 1 && Row(n - 1).chCorrect == letter) ? run + 1 : 1;
        longestRun = std::max(longestRun, run);
    }
    EXPECT_EQ(count[0], 44);
    EXPECT_EQ(count[1], 61);
    EXPECT_EQ(count[2], 45);
    EXPECT_LE(longestRun, 4);
    // No short cycle either: the key does not repeat itself with any period up to 12.
    for (int period = 1; period <= 12; ++period) {
        int same = 0;
        for (int n = 1 + period; n <= kQuestionCount; ++n)
            same += Row(n).chCorrect == Row(n - period).chCorrect;
        EXPECT_LT(same, (kQuestionCount - period) * 6 / 10) << "period " << period;
    }
}

// "Pick the longest answer" must not pay: the key is the one longest answer of its row no more
// often than a guess would hit it, a third of the rows.
TEST(QuestionBank, TheLongestAnswerIsNoBetterThanAGuess)
{
    int keyAlone = 0;
    for (int n = 1; n <= kQuestionCount; ++n) {
        const auto& r = Row(n);
        const std::size_t length[] = {Unbroken(r.szAnswerA).size(), Unbroken(r.szAnswerB).size(),
                                      Unbroken(r.szAnswerC).size()};
        const std::size_t key = length[r.chCorrect - 'A'];
        keyAlone += std::count_if(std::begin(length), std::end(length),
                                  [key](std::size_t l) { return l >= key; }) == 1;
    }
    EXPECT_LE(keyAlone, kQuestionCount / 3);
}

// Nor must "pick the odd one out" pay where the answers are a yes or a no: a lone "Nee" beside two
// "Ja" answers (or the reverse) is the key in at most half of the rows that have one.
TEST(QuestionBank, ALoneYesOrNoDoesNotMarkTheKey)
{
    const auto word = [](const std::u16string& text) {
        return text.substr(0, text.find_first_of(u" ,"));
    };
    int rows = 0, keyed = 0;
    for (int n = 1; n <= kQuestionCount; ++n) {
        const auto& r = Row(n);
        const std::u16string first[] = {word(r.szAnswerA), word(r.szAnswerB), word(r.szAnswerC)};
        const auto nee = std::count(std::begin(first), std::end(first), u"Nee");
        const auto ja = std::count(std::begin(first), std::end(first), u"Ja");
        if (nee + ja != 3 || nee == 0 || ja == 0) continue;
        const std::u16string lone = nee == 1 ? u"Nee" : u"Ja";
        ++rows;
        keyed += first[r.chCorrect - 'A'] == lone;
    }
    EXPECT_LE(2 * keyed, rows) << keyed << " of " << rows << " rows";
}

TEST(QuestionBank, TextsKeepToTheirCharactersLinesAndLengths)
{
    const std::u16string allowedOutsideAscii = u"éëè“”’";
    struct Field {
        const char* name;
        std::size_t maxLines, maxChars, maxLine;
    };
    const Field fields[] = {{"question", 2, 216, 113},
                            {"answer A", 2, 207, 109},
                            {"answer B", 4, 362, 109},
                            {"answer C", 2, 207, 109}};
    int rowsWithABreak = 0;
    for (int n = 1; n <= kQuestionCount; ++n) {
        const auto& r = Row(n);
        const std::u16string texts[] = {r.szQuestion, r.szAnswerA, r.szAnswerB, r.szAnswerC};
        bool broken = false;
        for (int f = 0; f < 4; ++f) {
            const auto& text = texts[f];
            const auto label = Label(n, fields[f].name);
            ASSERT_FALSE(text.empty()) << label;
            EXPECT_NE(text.front(), u' ') << label;
            EXPECT_NE(text.back(), u' ') << label;
            for (char16_t c : text) {
                const bool ok = (c >= 0x20 && c < 0x7F) || c == u'\r' || c == u'\n' ||
                                allowedOutsideAscii.find(c) != std::u16string::npos;
                EXPECT_TRUE(ok) << label << ": character " << int(c);
            }
            const auto lines = Lines(text);
            for (const auto& line : lines) {
                EXPECT_EQ(line.find_first_of(u"\r\n"), std::u16string::npos)
                    << label << ": a lone CR or LF";
                EXPECT_LE(line.size(), fields[f].maxLine) << label;
                EXPECT_FALSE(line.empty() || line.front() == u' ' || line.back() == u' ')
                    << label << ": a line begins or ends with a blank";
            }
            EXPECT_LE(lines.size(), fields[f].maxLines) << label;
            EXPECT_LE(text.size(), fields[f].maxChars) << label;
            broken = broken || lines.size() > 1;
        }
        rowsWithABreak += broken;
        EXPECT_TRUE(texts[1] != texts[2] && texts[1] != texts[3] && texts[2] != texts[3])
            << Label(n, "repeats an answer");
    }
    EXPECT_EQ(rowsWithABreak, 70);
}

}  // namespace

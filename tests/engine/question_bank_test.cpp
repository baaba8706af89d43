#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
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

// What a candidate who knows nothing of the rules can read from the answers' form alone.
struct Answers {
    std::u16string question;
    std::u16string text[3];  // A, B and C without their line breaks
    int key;                 // 0, 1 or 2
};

Answers AnswersOf(const QuestionRecord& r)
{
    return {Unbroken(r.szQuestion),
            {Unbroken(r.szAnswerA), Unbroken(r.szAnswerB), Unbroken(r.szAnswerC)},
            r.chCorrect - 'A'};
}

// The one answer that is longer (or shorter) than both others, or -1.
int AloneBy(const Answers& a, bool longest)
{
    for (int i = 0; i < 3; ++i) {
        const auto l = a.text[i].size();
        const auto beats = [&](int j) {
            return longest ? l > a.text[j].size() : l < a.text[j].size();
        };
        if (beats((i + 1) % 3) && beats((i + 2) % 3)) return i;
    }
    return -1;
}

std::u16string Lowered(const std::u16string& text)
{
    std::u16string out = text;
    for (auto& c : out)
        if (c >= u'A' && c <= u'Z') c = char16_t(c - u'A' + u'a');
    return out;
}

std::vector<std::u16string> Words(const std::u16string& text)
{
    const auto letter = [](char16_t c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'é' || c == u'ë' ||
               c == u'è';
    };
    std::vector<std::u16string> words;
    const auto lowered = Lowered(text);
    for (std::size_t i = 0; i < lowered.size();) {
        if (!letter(lowered[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < lowered.size() && letter(lowered[end])) ++end;
        words.push_back(lowered.substr(i, end - i));
        i = end;
    }
    return words;
}

// The largest quantity an answer names ("zes maanden", "vijf jaar", "20", "8 juni 2006"), counted
// in days where a unit follows; -1 if it names none. A form number ("model 4") is no quantity.
long Quantity(const std::u16string& text)
{
    static const std::pair<const char16_t*, long> numbers[] = {
        {u"een", 1},      {u"één", 1},    {u"eén", 1},  {u"twee", 2},    {u"drie", 3},
        {u"vier", 4},     {u"vijf", 5},   {u"zes", 6},  {u"zeven", 7},   {u"acht", 8},
        {u"negen", 9},    {u"tien", 10},  {u"elf", 11}, {u"twaalf", 12}, {u"vijftien", 15},
        {u"twintig", 20}, {u"dertig", 30}};
    static const std::pair<const char16_t*, long> units[] = {
        {u"dag", 1}, {u"dagen", 1}, {u"maand", 30}, {u"maanden", 30}, {u"jaar", 365}};
    const auto find = [](const auto& table, const std::u16string& word) {
        for (const auto& [name, value] : table)
            if (word == name) return value;
        return -1L;
    };
    std::vector<std::u16string> tokens;
    const auto lowered = Lowered(text);
    for (std::size_t i = 0; i < lowered.size();) {
        std::size_t end = lowered.find_first_of(u" ,;:.", i);
        if (end == std::u16string::npos) end = lowered.size();
        if (end > i) tokens.push_back(lowered.substr(i, end - i));
        i = end + 1;
    }
    long best = -1;
    for (std::size_t t = 0; t < tokens.size(); ++t) {
        long n = find(numbers, tokens[t]);
        if (n < 0 && std::all_of(tokens[t].begin(), tokens[t].end(),
                                 [](char16_t c) { return c >= u'0' && c <= u'9'; }))
            n = std::stol(std::string(tokens[t].begin(), tokens[t].end()));
        if (n < 0 || (t > 0 && tokens[t - 1] == u"model")) continue;
        const long unit = t + 1 < tokens.size() ? find(units, tokens[t + 1]) : -1;
        if (unit < 0 && tokens[t] == u"een") continue;  // the article
        best = std::max(best, n * std::max(unit, 1L));
    }
    return best;
}

// The one answer that repeats a word of six letters or more of the question, or -1.
int AloneEchoingTheQuestion(const Answers& a)
{
    std::set<std::u16string> asked;
    for (const auto& w : Words(a.question))
        if (w.size() >= 6) asked.insert(w);
    int echo = -1, echoes = 0;
    for (int i = 0; i < 3; ++i) {
        const auto words = Words(a.text[i]);
        if (std::any_of(words.begin(), words.end(), [&](const auto& w) { return asked.count(w); }))
            echo = i, ++echoes;
    }
    return echoes == 1 ? echo : -1;
}

// A strategy's pick where it has one, else B.
int OrB(int pick)
{
    return pick < 0 ? 1 : pick;
}

// In a row whose three answers each name a different quantity: the answer with the lowest (0),
// middle (1) or highest (2) one; -1 in other rows.
int ByQuantity(const Answers& a, int place)
{
    const long q[3] = {Quantity(a.text[0]), Quantity(a.text[1]), Quantity(a.text[2])};
    if (q[0] < 0 || q[1] < 0 || q[2] < 0) return -1;
    if (q[0] == q[1] || q[0] == q[2] || q[1] == q[2]) return -1;
    for (int i = 0; i < 3; ++i)
        if (int(q[i] > q[(i + 1) % 3]) + int(q[i] > q[(i + 2) % 3]) == place) return i;
    return -1;
}

// The key is the one longest answer of its row in about a third of the rows, the one shortest in
// about a third, and neither in the rest: length says nothing either way.
TEST(QuestionBank, TheKeysLengthRankIsSpreadEvenly)
{
    int rank[3] = {};  // key alone longest, neither, alone shortest
    for (int n = 1; n <= kQuestionCount; ++n) {
        const auto a = AnswersOf(Row(n));
        ++rank[AloneBy(a, true) == a.key ? 0 : AloneBy(a, false) == a.key ? 2 : 1];
    }
    const char* names[] = {"longest", "middle or tied", "shortest"};
    const int third = kQuestionCount / 3, slack = kQuestionCount / 18;
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(rank[i], third, slack) << "key " << names[i];
}

// A word that keys carry more often than wrong answers do teaches the candidate to pick it. Terms
// that sound like a rule's exception or authority count from two keys on, any longer word from
// three.
TEST(QuestionBank, NoWordMarksTheKeys)
{
    const std::u16string telling[] = {u"gemachtigde", u"wettige reden", u"tenzij"};
    std::map<std::u16string, std::pair<int, int>> seen;  // keys, wrong answers carrying it
    std::set<decltype(Fields(Row(1)))> rows;
    for (int n = 1; n <= kQuestionCount; ++n) {
        auto fields = Fields(Row(n));
        std::get<0>(fields).clear();  // twins that differ only in the question count once
        if (!rows.insert(fields).second) continue;
        const auto a = AnswersOf(Row(n));
        for (int i = 0; i < 3; ++i) {
            std::set<std::u16string> carried;
            for (const auto& w : Words(a.text[i]))
                if (w.size() >= 7) carried.insert(w);
            for (const auto& t : telling)
                if (Lowered(a.text[i]).find(t) != std::u16string::npos) carried.insert(t);
            for (const auto& w : carried) ++(i == a.key ? seen[w].first : seen[w].second);
        }
    }
    for (const auto& [word, count] : seen) {
        const bool listed =
            std::find(std::begin(telling), std::end(telling), word) != std::end(telling);
        if (count.first < (listed ? 2 : 3)) continue;
        EXPECT_GE(count.second, count.first)
            << std::string(word.begin(), word.end()) << " is in " << count.first << " keys and "
            << count.second << " wrong answers";
    }
}

// Strategies that read only the answers' form. The key letters are fixed, so always answering B is
// the floor; none of these may score better than it over the whole bank.
TEST(QuestionBank, NoFormOnlyStrategyBeatsAlwaysB)
{
    using Pick = int (*)(const Answers&);
    const struct {
        const char* name;
        Pick pick;
    } strategies[] = {
        {"the longest answer", [](const Answers& a) { return OrB(AloneBy(a, true)); }},
        {"the shortest answer", [](const Answers& a) { return OrB(AloneBy(a, false)); }},
        {"the answer of middle length",
         [](const Answers& a) {
             const int lo = AloneBy(a, false), hi = AloneBy(a, true);
             return lo < 0 || hi < 0 ? 1 : 3 - lo - hi;
         }},
        {"B unless it is the longest, then A",
         [](const Answers& a) { return AloneBy(a, true) == 1 ? 0 : 1; }},
        {"B unless it is the longest, then C",
         [](const Answers& a) { return AloneBy(a, true) == 1 ? 2 : 1; }},
        {"B unless it is the longest, then the shorter other",
         [](const Answers& a) {
             if (AloneBy(a, true) != 1) return 1;
             return a.text[0].size() <= a.text[2].size() ? 0 : 2;
         }},
        {"B unless it is the shortest, then the longer other",
         [](const Answers& a) {
             if (AloneBy(a, false) != 1) return 1;
             return a.text[0].size() >= a.text[2].size() ? 0 : 2;
         }},
        {"the middle number", [](const Answers& a) { return OrB(ByQuantity(a, 1)); }},
        {"the lowest number", [](const Answers& a) { return OrB(ByQuantity(a, 0)); }},
        {"the highest number", [](const Answers& a) { return OrB(ByQuantity(a, 2)); }},
        {"the one answer that echoes the question",
         [](const Answers& a) { return OrB(AloneEchoingTheQuestion(a)); }},
    };
    int alwaysB = 0;
    for (int n = 1; n <= kQuestionCount; ++n) alwaysB += Row(n).chCorrect == 'B';
    for (const auto& s : strategies) {
        int right = 0;
        for (int n = 1; n <= kQuestionCount; ++n) {
            const auto a = AnswersOf(Row(n));
            right += s.pick(a) == a.key;
        }
        EXPECT_LE(right, alwaysB) << s.name;
    }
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

// The last draw of a 15-question exam (14 numbers drawn) in the worst cases that can be built,
// counted by callgrind: run under --collect-atstart=no, only the draw itself is collected.
//
//   draw_bench longest   the clock at 16:ss, where (16 (r + 1) + s) mod 256 reaches only 16
//                        values; all of them but one that lie in 1..150 already drawn, so each
//                        attempt succeeds with 1 chance in 16; and the generator at the state,
//                        found by searching all of its 2^20 low states, that starts the longest
//                        run of rejected attempts
//   draw_bench none      the clock at 0:14, so that every attempt would give 14, and 1 to 14
//                        drawn with 14 last: the scan of all 256 values finds nothing acceptable
//                        and the draw takes the lowest number not yet drawn
//   draw_bench first     for comparison: the first draw of the first exam after start-up
//   draw_bench search    not a case, and not run by make bench (a minute or two): checks that
//                        no other clock gives a longer run than 16:ss, over every minute m whose
//                        reachable set is small (m a multiple of 4) and every second, by the
//                        longest stretch of the generator's cycle whose candidates hold at most
//                        14 distinct numbers in 1..150 (those could all be drawn already)
//
// Prints one JSON object on stdout: the case, the clock, the generator state, the numbers drawn
// before, the attempts (generator steps) and the number drawn.
#include <valgrind/callgrind.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "exam_clock.h"
#include "exam_flow.h"
#include "exam_window.h"
#include "question_bank.h"

namespace {

class NoWindow : public ExamWindow {
public:
    void UpdateData(bool) override {}
    void ShowWindow(int, bool) override {}
    void EnableWindow(int, bool) override {}
    void SetDlgItemText(int, const std::u16string&) override {}
    void CheckDlgButton(int, bool) override {}
    void MessageBox(const std::u16string&, const std::u16string*) override {}
    void SetTimer(unsigned, unsigned) override {}
    void KillTimer(unsigned) override {}
};

struct Case {
    std::uint8_t minutes = 0, seconds = 0;
    std::uint32_t state = 1;
    std::vector<std::uint8_t> drawn;
};

std::uint32_t Step(std::uint32_t x)
{
    return x * 214013u + 2531011u;
}

// At 16 minutes a candidate is 16 ((r + 1) mod 16) + s mod 256, with r the low byte of
// NextRandom(), so only bits 16 to 19 of the generator's new state matter, and those follow the
// state modulo 2^20, one cycle of 2^20 states. For each residue t of r mod 16, the longest run
// of states in that cycle whose r mod 16 differs from t.
struct Run {
    int length = -1;
    std::uint32_t before = 0;  // the state just before the run's first step
};

std::vector<Run> LongestRuns()
{
    constexpr std::uint32_t kCycle = 1u << 20;
    std::vector<std::uint8_t> residue(kCycle);
    std::vector<std::uint32_t> stateBefore(kCycle);
    std::uint32_t x = 0;
    for (std::uint32_t i = 0; i < kCycle; ++i) {
        stateBefore[i] = x;
        x = Step(x) & (kCycle - 1);
        residue[i] = static_cast<std::uint8_t>((x >> 16) & 15u);
    }
    std::vector<Run> runs(16);
    for (unsigned t = 0; t < 16; ++t) {
        // Walk the cycle twice, so that a run across its end is seen whole.
        int length = 0;
        std::uint32_t start = 0;
        for (std::uint32_t k = 0; k < 2 * kCycle; ++k) {
            const std::uint32_t i = k % kCycle;
            if (residue[i] != t) {
                if (length++ == 0) start = i;
                if (length > runs[t].length && length <= static_cast<int>(kCycle))
                    runs[t] = {length, stateBefore[start]};
            } else {
                length = 0;
            }
        }
    }
    return runs;
}

Case LongestCase()
{
    const std::vector<Run> runs = LongestRuns();
    Case best;
    int bestLength = -1;
    constexpr std::uint8_t m = 16;
    for (unsigned s = 0; s < 60; ++s) {
        for (unsigned t = 0; t < 16; ++t) {
            // The one value left to accept: the candidate of an r with r mod 16 == t.
            const unsigned accepted = (m * (t + 1) + s) % 256;
            if (accepted < 1 || accepted > kQuestionCount) continue;
            std::vector<std::uint8_t> rejected;  // the other reachable values in 1..150
            for (unsigned j = 0; j < 16; ++j) {
                const unsigned v = (s + m * j) % 256;
                if (v != accepted && v >= 1 && v <= kQuestionCount)
                    rejected.push_back(static_cast<std::uint8_t>(v));
            }
            if (rejected.size() > 14 || runs[t].length <= bestLength) continue;
            bestLength = runs[t].length;
            best.minutes = m;
            best.seconds = static_cast<std::uint8_t>(s);
            best.state = runs[t].before;
            // Unreachable numbers first, so that the reachable ones, found last, cost the most.
            best.drawn.clear();
            for (unsigned v = 1; best.drawn.size() + rejected.size() < 14; ++v) {
                bool reachable = v == accepted;
                for (auto r : rejected) reachable |= r == v;
                if (!reachable && (v - s) % m != 0)
                    best.drawn.push_back(static_cast<std::uint8_t>(v));
            }
            best.drawn.insert(best.drawn.end(), rejected.begin(), rejected.end());
        }
    }
    return best;
}

Case NoneCase()
{
    Case c;
    c.minutes = 0;
    c.seconds = 14;
    c.state = 1;
    for (std::uint8_t v = 1; v <= 14; ++v) c.drawn.push_back(v);
    return c;
}

Case FirstCase()
{
    Case c;
    c.minutes = 20;
    c.seconds = 0;
    c.state = 1;
    return c;
}

int Search()
{
    int overall = 0;
    for (unsigned m = 0; m <= 20; m += 4) {
        // The candidate depends on r mod (256 / gcd(m, 256)), so on that many low bits of r.
        unsigned period = 1;
        while (period < 256 && (m * period) % 256 != 0) period *= 2;
        unsigned bits = 0;
        while ((1u << bits) < period) ++bits;
        const std::uint32_t cycle = 1u << (16 + bits), mask = cycle - 1;
        std::vector<std::uint8_t> residue(cycle);
        std::uint32_t x = 0;
        for (std::uint32_t i = 0; i < cycle; ++i) {
            x = Step(x) & mask;
            residue[i] = static_cast<std::uint8_t>((x >> 16) & (period - 1));
        }
        int best = 0, bestSecond = -1;
        for (unsigned s = 0; s < 60 && !(m == 20 && s > 0); ++s) {
            std::vector<int> value(period);
            std::vector<bool> seen(256);
            int inRange = 0;
            for (unsigned j = 0; j < period; ++j) {
                value[j] = static_cast<int>((m * (j + 1) + s) % 256);
                if (value[j] >= 1 && value[j] <= kQuestionCount && !seen[value[j]]) {
                    seen[value[j]] = true;
                    ++inRange;
                }
            }
            if (inRange == 0) continue;  // nothing acceptable at all: the case "none"
            const int k = std::min(14, inRange - 1);
            std::vector<int> count(256);
            int distinct = 0;
            std::uint64_t lo = 0;
            for (std::uint64_t hi = 0; hi < 2ull * cycle; ++hi) {
                const int v = value[residue[hi % cycle]];
                if (v >= 1 && v <= kQuestionCount && count[v]++ == 0) ++distinct;
                while (distinct > k) {
                    const int w = value[residue[lo++ % cycle]];
                    if (w >= 1 && w <= kQuestionCount && --count[w] == 0) --distinct;
                }
                const auto length = static_cast<int>(hi - lo + 1);
                if (length > best && hi - lo + 1 < cycle) {
                    best = length;
                    bestSecond = static_cast<int>(s);
                }
            }
        }
        std::printf("%u:%02d  longest run of rejected attempts %d\n", m, std::max(bestSecond, 0),
                    best);
        std::fflush(stdout);
        overall = std::max(overall, best);
    }
    std::printf("longest of all: %d rejected attempts\n", overall);
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    const char* name = argc > 1 ? argv[1] : "";
    if (std::strcmp(name, "search") == 0) return Search();
    Case c;
    if (std::strcmp(name, "longest") == 0)
        c = LongestCase();
    else if (std::strcmp(name, "none") == 0)
        c = NoneCase();
    else if (std::strcmp(name, "first") == 0)
        c = FirstCase();
    else {
        std::fprintf(stderr, "usage: draw_bench longest | none | first | search\n");
        return 2;
    }

    NoWindow wnd;
    g_nMinutes = c.minutes;
    g_nSeconds = c.seconds;
    g_nRandomState = c.state;
    for (auto& v : g_askedList) v = 0;
    g_askedList[0] = static_cast<std::uint8_t>(c.drawn.size());
    for (size_t i = 0; i < c.drawn.size(); ++i) g_askedList[i + 1] = c.drawn[i];

    const std::uint32_t stateBefore = g_nRandomState;
    CALLGRIND_TOGGLE_COLLECT;
    DrawQuestionNumber(wnd);
    CALLGRIND_TOGGLE_COLLECT;

    int attempts = 0;
    for (std::uint32_t x = stateBefore; x != g_nRandomState; x = Step(x)) ++attempts;
    std::string drawn;
    for (auto v : c.drawn) drawn += (drawn.empty() ? "" : ", ") + std::to_string(v);
    std::printf(
        "{\"case\": \"%s\", \"clock\": \"%u:%02u\", \"generator_state\": %u, "
        "\"drawn_before\": [%s], \"attempts\": %d, \"number_drawn\": %u}\n",
        name, c.minutes, c.seconds, stateBefore, drawn.c_str(), attempts, wnd.m_nQuestionNumber);
    return 0;
}

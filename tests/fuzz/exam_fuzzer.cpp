// libFuzzer target: its input is a script of window events for one freshly opened window, run by
// the exam driver with all its checks; a failed check aborts.
//
// Input layout:
//   bytes 0 to 3   the generator's state when the program loads (little endian), so that draws
//                  start anywhere in its sequence;
//   then, per event, one byte: its value modulo 11 names the event (0 control 1, 1 Enter,
//                  2 to 4 the radios A to C, 5 to 8 the checkboxes 1012, 1013, 1014, 1017,
//                  9 reset, 10 ticks); an event the window cannot deliver now is skipped;
//   after a ticks byte, one byte for how many: 1 + (b & 127), or 1 + 10 * (b & 127) when the top
//                  bit is set;
//   when a box opens while the timer runs, one byte for the ticks that arrive while it is open:
//                  (b & 127), or 10 * (b & 127) when the top bit is set.
// A missing byte reads as 0.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "exam_driver.h"

namespace {

class InputBytes : public ExamChoices {
public:
    InputBytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool AtEnd() const { return next_ >= size_; }
    std::uint8_t Next() { return AtEnd() ? 0 : data_[next_++]; }

    unsigned TicksWhileBoxOpen() override { return Amount(Next()); }

    static unsigned Amount(std::uint8_t b) { return (b & 0x80u) ? 10u * (b & 0x7Fu) : b & 0x7Fu; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t next_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    InputBytes input(data, size);
    std::uint32_t randomState = 0;
    for (int i = 0; i < 4; ++i) randomState |= static_cast<std::uint32_t>(input.Next()) << (8 * i);
    ExamDriver driver(input, randomState);
    while (driver.Failure().empty() && !input.AtEnd()) {
        const auto event = static_cast<ExamEvent>(input.Next() % kExamEventCount);
        if (!driver.Deliverable(event)) continue;
        const unsigned ticks = event == ExamEvent::Ticks ? 1 + InputBytes::Amount(input.Next()) : 1;
        driver.Deliver(event, ticks);
    }
    if (!driver.Failure().empty()) {
        std::fprintf(stderr, "exam check failed: %s\n", driver.Failure().c_str());
        std::abort();
    }
    return 0;
}

/*
 * Text helpers for the tests: UTF-16 to UTF-8 and back one code unit at a time, a check that a
 * text fits Windows-1252, and byte-wise equality. Faults go to a settable reporter, or else are
 * printed before the program aborts.
 */
#include "texts.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

std::string Utf8(const std::u16string& text)
{
    std::string out;
    // Each code unit becomes one to three bytes on its own: U+00E9 gives C3 A9, and U+20AC gives
    // E2 82 AC.
    for (char16_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::u16string Utf16(const std::string& text)
{
    std::u16string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        // The lead byte alone decides the length: 110xxxxx takes one continuation byte, and any
        // other byte from 0x80 up is read as a three-byte lead.
        if (b < 0x80) {
            out += b;
            i += 1;
        } else if ((b & 0xE0) == 0xC0) {
            out += static_cast<char16_t>(((b & 0x1F) << 6) | (text[i + 1] & 0x3F));
            i += 2;
        } else {
            out += static_cast<char16_t>(((b & 0x0F) << 12) | ((text[i + 1] & 0x3F) << 6) |
                                         (text[i + 2] & 0x3F));
            i += 3;
        }
    }
    return out;
}

bool IsWindows1252Text(const std::u16string& text)
{
    // The characters that Windows-1252 puts at 0x80 to 0x9F.
    static const std::u16string extra = u"€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ";
    for (char16_t c : text) {
        // Tab and every other control character except CR and LF fail, as do code points 0x7F to
        // 0x9F; the listed characters pass wherever they sit.
        const bool ok = (c >= 0x20 && c < 0x7F) || c == u'\r' || c == u'\n' ||
                        (c >= 0xA0 && c <= 0xFF) || extra.find(c) != std::u16string::npos;
        if (!ok) return false;
    }
    return true;
}

bool Same(const std::u16string& a, const std::u16string& b)
{
    // Sizes are compared first, so memcmp never reads past the shorter text.
    return a.size() == b.size() &&
           std::memcmp(a.data(), b.data(), a.size() * sizeof(char16_t)) == 0;
}

bool Same(const std::u16string& a, const char16_t* b)
{
    const std::size_t n = std::char_traits<char16_t>::length(b);
    return a.size() == n && std::memcmp(a.data(), b, n * sizeof(char16_t)) == 0;
}

bool Contains(const std::u16string& text, const std::u16string& part)
{
    return text.find(part) != std::u16string::npos;
}

std::string Narrow(const std::u16string& text)
{
    std::string out;
    for (const char16_t c : text) out += c < 0x80 ? static_cast<char>(c) : '?';
    return out;
}

namespace {

FaultReporter g_reporter = nullptr;

}  // namespace

void SetFaultReporter(FaultReporter reporter)
{
    g_reporter = reporter;
}

void ReportFault(const std::string& fault)
{
    // With a reporter set, the fault is handed over and control returns to the caller, which keeps
    // running.
    if (g_reporter) return g_reporter(fault);
    std::fprintf(stderr, "test fault: %s\n", fault.c_str());
    std::abort();
}

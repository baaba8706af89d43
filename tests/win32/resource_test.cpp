// The resources that the Windows program is built with, read back from this test's own module,
// which links the same resource script: each holds the data of res/ that the Linux program uses.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

// Ours before the system's: windows.h defines some of the same names as macros.
#include "dialog_template.h"
#include "string_table.h"
#include "version_info.h"

#include <windows.h>

namespace {

// Turns the UTF-8 strings of the shared data into UTF-16, so they can be compared with what the
// Windows resources hold. The first call, given no buffer, returns the length in wide characters
// including the terminating zero, so the string is made one shorter. The second call fills it, and
// the zero it writes lands in the wstring's own terminator. Each wchar_t is copied as one
// char16_t.
std::u16string FromUtf8(const char* s)
{
    const int n = MultiByteToWideChar(CP_UTF8, 0, s, -1, nullptr, 0);
    std::wstring w(n - 1, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, s, -1, w.data(), n);
    return {w.begin(), w.end()};
}

// The bytes of a resource in one language; empty when there is none.
std::vector<std::uint8_t> Resource(LPCWSTR type, int id, LANGID language)
{
    // Looks only in this test's module, and only in the language given, so a resource that exists
    // only in another language counts as missing.
    HRSRC found = FindResourceExW(nullptr, type, MAKEINTRESOURCEW(id), language);
    if (!found) return {};
    // The vector is a copy of the resource bytes, so callers can check its size and read it past
    // this call.
    const auto* data = static_cast<const std::uint8_t*>(LockResource(LoadResource(nullptr, found)));
    return {data, data + SizeofResource(nullptr, found)};
}

// Reads a DLGTEMPLATEEX in order.
class TemplateReader {
public:
    // Keeps a reference, so the vector must outlive the reader.
    explicit TemplateReader(const std::vector<std::uint8_t>& b) : m_b(b) {}
    std::uint16_t Word() { return Take<std::uint16_t>(); }
    std::uint32_t Dword() { return Take<std::uint32_t>(); }
    std::int16_t Short() { return Take<std::int16_t>(); }
    std::uint8_t Byte() { return Take<std::uint8_t>(); }
    // Reads UTF-16 up to a zero word and consumes that zero. A lone zero gives an empty string,
    // which is how the template marks no menu and the default dialog class.
    std::u16string String()
    {
        std::u16string s;
        while (char16_t c = Word()) s += c;
        return s;
    }
    // A string, or 0xFFFF and an ordinal, given back as "#ordinal".
    std::u16string NameOrOrdinal()
    {
        // Peek does not advance, so a string that starts with an ordinary character is read whole
        // by String. For example, the words 0xFFFF, 0x0080 give "#128".
        if (Peek() != 0xFFFF) return String();
        Word();
        std::u16string n = u"#";
        for (char digit : std::to_string(Word())) n += static_cast<char16_t>(digit);
        return n;
    }
    // Rounds up to a multiple of four. For example, 13 becomes 16, and 16 stays 16.
    void AlignDword() { m_at = (m_at + 3) & ~std::size_t{3}; }
    bool AtEnd() const { return m_at >= m_b.size(); }

private:
    std::uint16_t Peek() const
    {
        std::uint16_t v = 0;
        if (m_at + 2 <= m_b.size()) std::memcpy(&v, m_b.data() + m_at, 2);
        return v;
    }
    // Reading past the end yields zero but still advances, so a short resource fails the
    // comparisons and AtEnd instead of reading outside the vector.
    template <typename T>
    T Take()
    {
        T v{};
        if (m_at + sizeof v <= m_b.size()) std::memcpy(&v, m_b.data() + m_at, sizeof v);
        m_at += sizeof v;
        return v;
    }
    const std::vector<std::uint8_t>& m_b;
    std::size_t m_at = 0;
};

// These are the ordinals of the predefined classes as they are stored in a template, in the "#n"
// form that NameOrOrdinal gives back.
std::u16string ClassOf(ControlKind kind)
{
    switch (kind) {
        case ControlKind::Edit:
            return u"#129";
        case ControlKind::Static:
            return u"#130";
        default:
            return u"#128";  // the button class, for group boxes, radios and check boxes too
    }
}

class DialogResource : public testing::TestWithParam<int> {};

TEST_P(DialogResource, HoldsTheTemplateOfRes)
{
    const DialogTemplate& t = *FindDialogTemplate(GetParam());
    const std::vector<std::uint8_t> bytes = Resource(RT_DIALOG, t.id, t.language);
    ASSERT_FALSE(bytes.empty()) << "no dialog " << t.id << " in language " << t.language;
    TemplateReader r(bytes);
    EXPECT_EQ(r.Word(), 1);       // version
    EXPECT_EQ(r.Word(), 0xFFFF);  // an extended template
    EXPECT_EQ(r.Dword(), 0u);     // help id
    EXPECT_EQ(r.Dword(), t.exStyle);
    EXPECT_EQ(r.Dword(), t.style);
    // The count must match before the loop, or every control after the mismatch would be read at
    // the wrong offset.
    ASSERT_EQ(r.Word(), t.controls.size());
    EXPECT_EQ(r.Short(), t.x);
    EXPECT_EQ(r.Short(), t.y);
    EXPECT_EQ(r.Short(), t.cx);
    EXPECT_EQ(r.Short(), t.cy);
    EXPECT_EQ(r.NameOrOrdinal(), u"");  // no menu
    EXPECT_EQ(r.NameOrOrdinal(), u"");  // the dialog class
    EXPECT_EQ(r.String(), t.caption);
    EXPECT_EQ(r.Word(), t.pointSize);
    EXPECT_EQ(r.Word(), t.weight);
    EXPECT_EQ(r.Byte(), t.italic);
    EXPECT_EQ(r.Byte(), t.charset);
    EXPECT_EQ(r.String(), t.fontName);
    for (const ControlTemplate& c : t.controls) {
        SCOPED_TRACE(testing::Message() << "control " << c.id << " at " << c.x << ", " << c.y);
        // Each control item starts on a four-byte boundary, whatever the length of the strings
        // before it.
        r.AlignDword();
        EXPECT_EQ(r.Dword(), 0u);  // help id
        EXPECT_EQ(r.Dword(), 0u);  // extended style
        // The stored style is expected to carry WS_CHILD as well as the style listed in the shared
        // template.
        EXPECT_EQ(r.Dword(), c.style | WS_CHILD);
        EXPECT_EQ(r.Short(), c.x);
        EXPECT_EQ(r.Short(), c.y);
        EXPECT_EQ(r.Short(), c.cx);
        EXPECT_EQ(r.Short(), c.cy);
        EXPECT_EQ(static_cast<std::int32_t>(r.Dword()), c.id);
        EXPECT_EQ(r.NameOrOrdinal(), ClassOf(c.kind));
        EXPECT_EQ(r.NameOrOrdinal(), c.text);
        EXPECT_EQ(r.Word(), 0);  // no creation data
    }
    // Padding after the last control is allowed, but nothing else may follow it.
    r.AlignDword();
    EXPECT_TRUE(r.AtEnd());
}

INSTANTIATE_TEST_SUITE_P(Templates, DialogResource,
                         testing::Values(IDD_ABOUTBOX, IDD_VIZORA_DIALOG));

TEST(StringResource, HoldsTheAboutItemInEnglish)
{
    // Strings are stored sixteen to a block: 101 is in block 7.
    EXPECT_FALSE(Resource(RT_STRING, IDS_ABOUTBOX / 16 + 1, 1033).empty());
    wchar_t text[64] = {};
    // The buffer is zero-filled, and LoadStringW ends the text with a zero, so wcslen finds its
    // length. Text of more than 63 characters would be cut short.
    ASSERT_GT(LoadStringW(nullptr, IDS_ABOUTBOX, text, 64), 0);
    EXPECT_EQ(std::u16string(text, text + std::wcslen(text)), StringTableText(IDS_ABOUTBOX));
    EXPECT_EQ(std::u16string(text, text + std::wcslen(text)), u"&About Vizora...");
}

#pragma pack(push, 2)
// Packing to two bytes gives the 14-byte directory entry, so entry i sits at offset 6 plus 14
// times i, after the three-word header.
struct GroupIconEntry {
    BYTE width, height, colours, reserved;
    WORD planes, bitCount;
    DWORD bytes;
    WORD id;
};
#pragma pack(pop)

TEST(IconResource, HoldsSevenUncompressedImagesWithAMask)
{
    const std::vector<std::uint8_t> group = Resource(RT_GROUP_ICON, IDR_MAINFRAME, 2067);
    ASSERT_GE(group.size(), 6u);
    std::uint16_t header[3];
    std::memcpy(header, group.data(), sizeof header);
    EXPECT_EQ(header[1], 1);  // an icon
    const int sizes[] = {16, 32, 48, 64, 96, 128, 256};
    ASSERT_EQ(header[2], std::size(sizes));
    ASSERT_EQ(group.size(), 6 + std::size(sizes) * sizeof(GroupIconEntry));
    for (std::size_t i = 0; i < std::size(sizes); ++i) {
        const int n = sizes[i];
        SCOPED_TRACE(testing::Message() << n << " px");
        GroupIconEntry e;
        std::memcpy(&e, group.data() + 6 + i * sizeof e, sizeof e);
        // The entry holds the size in one byte, so the 256-pixel image is stored as 0.
        EXPECT_EQ(e.width, n % 256);
        EXPECT_EQ(e.height, n % 256);
        EXPECT_EQ(e.bitCount, 24);
        const std::vector<std::uint8_t> image = Resource(RT_ICON, e.id, 2067);
        ASSERT_EQ(image.size(), e.bytes);
        BITMAPINFOHEADER h;
        std::memcpy(&h, image.data(), sizeof h);
        EXPECT_EQ(h.biSize, sizeof h);
        EXPECT_EQ(h.biWidth, n);
        EXPECT_EQ(h.biHeight, 2 * n);  // colours and mask
        EXPECT_EQ(h.biBitCount, 24);
        EXPECT_EQ(h.biCompression, static_cast<DWORD>(BI_RGB));
        const auto width = static_cast<std::size_t>(n);
        // Rows of the colour bitmap and of the one-bit mask are each padded to four bytes. For
        // example, at 48 px the colour row is 144 bytes, the mask row is (48+31)/32*4 = 8 bytes,
        // and the image is 40 + 152*48 = 7336 bytes.
        const std::size_t colourRow = (width * 3 + 3) / 4 * 4, maskRow = (width + 31) / 32 * 4;
        EXPECT_EQ(image.size(), sizeof h + (colourRow + maskRow) * n);
        // The system must be able to build a real icon from each image at its own size, not just
        // accept the header.
        HICON icon = CreateIconFromResourceEx(const_cast<BYTE*>(image.data()), e.bytes, TRUE,
                                              0x00030000, n, n, 0);
        EXPECT_NE(icon, nullptr);
        if (icon) DestroyIcon(icon);
    }
}

TEST(ManifestResource, AsksForCommonControls6AsInvokerAndDpiAware)
{
    // Type 24 is the manifest resource type. The parts are found as substrings, so attribute order
    // and spacing do not matter, but each value must be in double quotes.
    const std::vector<std::uint8_t> bytes = Resource(MAKEINTRESOURCEW(24), 1, 1033);
    const std::string manifest(bytes.begin(), bytes.end());
    for (const char* part :
         {"name=\"Microsoft.Windows.Common-Controls\"", "version=\"6.0.0.0\"",
          "processorArchitecture=\"amd64\"", "publicKeyToken=\"6595b64144ccf1df\"",
          "language=\"*\"", "level=\"asInvoker\"", "uiAccess=\"false\"", ">true</dpiAware>"})
        EXPECT_NE(manifest.find(part), std::string::npos) << part;
}

TEST(VersionResource, HoldsTheVersionBlockOfRes)
{
    EXPECT_FALSE(Resource(RT_VERSION, 1, 1033).empty());
    // Version data is read from this test's executable file through the version API, not from the
    // resource bytes, so the block's layout is checked as that API parses it.
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    const DWORD size = GetFileVersionInfoSizeW(path, nullptr);
    ASSERT_GT(size, 0u);
    std::vector<std::uint8_t> info(size);
    ASSERT_TRUE(GetFileVersionInfoW(path, 0, size, info.data()));

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    // Each DWORD packs two 16-bit parts, high word first, so these four values read as version
    // 1.0.0.1.
    EXPECT_EQ(fixed->dwFileVersionMS, 0x00010000u);
    EXPECT_EQ(fixed->dwFileVersionLS, 0x00000001u);
    EXPECT_EQ(fixed->dwProductVersionMS, 0x00010000u);
    EXPECT_EQ(fixed->dwProductVersionLS, 0x00000001u);
    EXPECT_EQ(fixed->dwFileFlagsMask, 0x3Fu);
    EXPECT_EQ(fixed->dwFileFlags, 0u);
    EXPECT_EQ(fixed->dwFileOS, 0x40004u);
    EXPECT_EQ(fixed->dwFileType, 1u);
    EXPECT_EQ(fixed->dwFileSubtype, 0u);
    // Both date words must be zero.
    EXPECT_EQ(fixed->dwFileDateMS | fixed->dwFileDateLS, 0u);

    const VersionInfo& v = kVersionInfo;
    const std::pair<const wchar_t*, const char*> fields[] = {
        {L"CompanyName", v.companyName},       {L"FileDescription", v.fileDescription},
        {L"FileVersion", v.fileVersion},       {L"InternalName", v.internalName},
        {L"LegalCopyright", v.legalCopyright}, {L"OriginalFilename", v.originalFilename},
        {L"ProductName", v.productName},       {L"ProductVersion", v.productVersion},
    };
    for (const auto& [name, expected] : fields) {
        // The block name is the language and code page of the Translation value checked below, in
        // hex: 0x0813 and 0x04B0, which is 1200.
        const std::wstring key = std::wstring(L"\\StringFileInfo\\081304b0\\") + name;
        wchar_t* value = nullptr;
        ASSERT_TRUE(
            VerQueryValueW(info.data(), key.c_str(), reinterpret_cast<void**>(&value), &length))
            << "no " << std::string(name, name + std::wcslen(name));
        // The expected values are UTF-8, so they are converted before they are compared with the
        // UTF-16 that the block holds.
        EXPECT_EQ(std::u16string(value, value + std::wcslen(value)), FromUtf8(expected));
    }
    WORD* translation = nullptr;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation",
                               reinterpret_cast<void**>(&translation), &length));
    // A length of four bytes means exactly one pair of language and code page.
    ASSERT_EQ(length, 4u);
    EXPECT_EQ(translation[0], 0x0813);
    EXPECT_EQ(translation[1], 1200);
}

}  // namespace

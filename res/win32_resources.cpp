// A build tool, run on the build machine: writes the Windows program's resources from the data
// that the Linux program is built from (the dialog templates, the string table, the version
// block and the icon's pixels), so that both programs have one source.
//
//   win32_resources OUT_DIR ARCHITECTURE      writes OUT_DIR/vizora.rc, vizora.ico, vizora.manifest
//
// The resource script names its two files by their whole paths, for the resource compiler.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "dialog_template.h"
#include "icon_pixels.h"
#include "string_table.h"
#include "version_info.h"

namespace {

inline constexpr std::uint32_t WS_CHILD = 0x40000000;
inline constexpr unsigned RT_MANIFEST = 24;

// A language as the LANGUAGE statement writes it: primary and sub-language.
std::string Language(unsigned lcid)
{
    char s[32];
    std::snprintf(s, sizeof s, "LANGUAGE 0x%02X, 0x%02X", lcid & 0x3FF, lcid >> 10);
    return s;
}

// A wide string literal; every character outside printable ASCII as an escape, quotes doubled.
std::string Quoted(const std::u16string& text)
{
    std::string s = "L\"";
    for (char16_t c : text) {
        if (c == u'"') {
            s += "\"\"";
        } else if (c == u'\\') {
            s += "\\\\";
        } else if (c >= 0x20 && c < 0x7F) {
            s += static_cast<char>(c);
        } else {
            char esc[8];
            std::snprintf(esc, sizeof esc, "\\x%04X", static_cast<unsigned>(c));
            s += esc;
        }
    }
    return s + "\"";
}

// The version block's texts are UTF-8, of the Basic Multilingual Plane.
std::string Quoted(const char* utf8)
{
    std::u16string text;
    for (const auto* p = reinterpret_cast<const unsigned char*>(utf8); *p;) {
        const int follow = *p >= 0xE0 ? 2 : *p >= 0xC0 ? 1 : 0;
        char32_t c = *p++ & (follow == 2 ? 0x0F : follow == 1 ? 0x1F : 0x7F);
        for (int i = 0; i < follow && *p; ++i) c = (c << 6) | (*p++ & 0x3F);
        text += static_cast<char16_t>(c);
    }
    return Quoted(text);
}

// The system's control class by its ordinal, as a resource compiler stores the predefined ones.
const char* ClassOrdinal(ControlKind kind)
{
    switch (kind) {
        case ControlKind::PushButton:
        case ControlKind::GroupBox:
        case ControlKind::RadioButton:
        case ControlKind::CheckBox:
            return "0x0080";  // Button
        case ControlKind::Edit:
            return "0x0081";
        case ControlKind::Static:
            return "0x0082";
    }
    return "0x0082";
}

std::string Hex(std::uint32_t v)
{
    char s[16];
    std::snprintf(s, sizeof s, "0x%08X", v);
    return s;
}

// A DIALOGEX. The resource compiler starts every style from WS_CHILD | WS_VISIBLE (a control's)
// or adds WS_CAPTION and DS_SETFONT (the dialog's); NOT WS_VISIBLE first leaves exactly the
// template's bits.
std::string Dialog(const DialogTemplate& t)
{
    std::string s = Language(t.language) + "\n";
    s += std::to_string(t.id) + " DIALOGEX " + std::to_string(t.x) + ", " + std::to_string(t.y) +
         ", " + std::to_string(t.cx) + ", " + std::to_string(t.cy) + "\n";
    s += "STYLE " + Hex(t.style) + "\n";
    if (t.exStyle) s += "EXSTYLE " + Hex(t.exStyle) + "\n";
    s += "CAPTION " + Quoted(t.caption) + "\n";
    s += "FONT " + std::to_string(t.pointSize) + ", " + Quoted(t.fontName) + ", " +
         std::to_string(t.weight) + ", " + (t.italic ? "1" : "0") + ", " +
         std::to_string(t.charset) + "\nBEGIN\n";
    for (const ControlTemplate& c : t.controls) {
        s += "    CONTROL " + Quoted(c.text) + ", " + std::to_string(c.id) + ", " +
             ClassOrdinal(c.kind) + ", NOT 0x10000000 | " + Hex(c.style | WS_CHILD) + ", " +
             std::to_string(c.x) + ", " + std::to_string(c.y) + ", " + std::to_string(c.cx) + ", " +
             std::to_string(c.cy) + "\n";
    }
    return s + "END\n\n";
}

void Put16(std::vector<std::uint8_t>& b, unsigned v)
{
    b.push_back(v & 0xFF);
    b.push_back((v >> 8) & 0xFF);
}

void Put32(std::vector<std::uint8_t>& b, std::uint32_t v)
{
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

// One image of the icon: 24 bits per pixel with a mask, bottom row first, as an icon's bitmap is
// stored. A pixel less than half covered is transparent; the others are shown in their own colour
// (the premultiplied colour divided by its cover).
std::vector<std::uint8_t> IconImage(const IconPixels& p)
{
    const int n = p.size;
    const int colourRow = (n * 3 + 3) / 4 * 4;
    const int maskRow = (n + 31) / 32 * 4;
    std::vector<std::uint8_t> b;
    Put32(b, 40);
    Put32(b, n);
    Put32(b, 2 * n);  // the colours and the mask
    Put16(b, 1);
    Put16(b, 24);
    Put32(b, 0);  // BI_RGB: uncompressed
    Put32(b, (colourRow + maskRow) * n);
    for (int i = 0; i < 4; ++i) Put32(b, 0);
    for (int y = n - 1; y >= 0; --y) {
        std::size_t start = b.size();
        for (int x = 0; x < n; ++x) {
            const std::uint32_t argb = p.pixels[y * n + x];
            const unsigned a = argb >> 24;
            for (int shift : {0, 8, 16}) {
                const unsigned c = (argb >> shift) & 0xFF;
                b.push_back(
                    a < 128 ? 0 : static_cast<std::uint8_t>(std::min(255u, (c * 255 + a / 2) / a)));
            }
        }
        b.resize(start + colourRow, 0);
    }
    for (int y = n - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(maskRow, 0);
        for (int x = 0; x < n; ++x)
            if ((p.pixels[y * n + x] >> 24) < 128) row[x / 8] |= 0x80 >> (x % 8);
        b.insert(b.end(), row.begin(), row.end());
    }
    return b;
}

std::vector<std::uint8_t> IconFile()
{
    std::vector<std::vector<std::uint8_t>> images;
    for (std::size_t i = 0; i < kIconPixelsCount; ++i) images.push_back(IconImage(kIconPixels[i]));
    std::vector<std::uint8_t> b;
    Put16(b, 0);
    Put16(b, 1);  // an icon
    Put16(b, static_cast<unsigned>(images.size()));
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const int n = kIconPixels[i].size;
        b.push_back(n >= 256 ? 0 : n);  // 0 stands for 256
        b.push_back(n >= 256 ? 0 : n);
        b.push_back(0);  // no palette
        b.push_back(0);
        Put16(b, 1);
        Put16(b, 24);
        Put32(b, static_cast<std::uint32_t>(images[i].size()));
        Put32(b, offset);
        offset += static_cast<std::uint32_t>(images[i].size());
    }
    for (const auto& image : images) b.insert(b.end(), image.begin(), image.end());
    return b;
}

std::string Manifest(const std::string& architecture)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
           "<assembly xmlns=\"urn:schemas-microsoft-com:asm.v1\" manifestVersion=\"1.0\">\r\n"
           "  <dependency>\r\n"
           "    <dependentAssembly>\r\n"
           "      <assemblyIdentity type=\"win32\" name=\"Microsoft.Windows.Common-Controls\" "
           "version=\"6.0.0.0\" processorArchitecture=\"" +
           architecture +
           "\" publicKeyToken=\"6595b64144ccf1df\" language=\"*\"/>\r\n"
           "    </dependentAssembly>\r\n"
           "  </dependency>\r\n"
           "  <trustInfo xmlns=\"urn:schemas-microsoft-com:asm.v3\">\r\n"
           "    <security>\r\n"
           "      <requestedPrivileges>\r\n"
           "        <requestedExecutionLevel level=\"asInvoker\" uiAccess=\"false\"/>\r\n"
           "      </requestedPrivileges>\r\n"
           "    </security>\r\n"
           "  </trustInfo>\r\n"
           "  <application xmlns=\"urn:schemas-microsoft-com:asm.v3\">\r\n"
           "    <windowsSettings>\r\n"
           "      <dpiAware xmlns=\"http://schemas.microsoft.com/SMI/2005/WindowsSettings\">"
           "true</dpiAware>\r\n"
           "    </windowsSettings>\r\n"
           "  </application>\r\n"
           "</assembly>\r\n";
}

// "1.0.0.1" as the four numbers of FILEVERSION.
std::string VersionNumbers(const char* dotted)
{
    std::string s = dotted;
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

std::string VersionBlock()
{
    const VersionInfo& v = kVersionInfo;
    char block[16];
    std::snprintf(block, sizeof block, "%04x%04x", v.language, v.codePage);
    std::string s = Language(1033) + "\n1 VERSIONINFO\n";
    s += "FILEVERSION " + VersionNumbers(v.fileVersion) + "\n";
    s += "PRODUCTVERSION " + VersionNumbers(v.productVersion) + "\n";
    s += "FILEFLAGSMASK 0x3F\nFILEFLAGS 0x0\nFILEOS 0x40004\nFILETYPE 0x1\nFILESUBTYPE 0x0\n";
    s += "BEGIN\n    BLOCK \"StringFileInfo\"\n    BEGIN\n        BLOCK \"" + std::string(block) +
         "\"\n        BEGIN\n";
    const std::pair<const char*, const char*> fields[] = {
        {"CompanyName", v.companyName},       {"FileDescription", v.fileDescription},
        {"FileVersion", v.fileVersion},       {"InternalName", v.internalName},
        {"LegalCopyright", v.legalCopyright}, {"OriginalFilename", v.originalFilename},
        {"ProductName", v.productName},       {"ProductVersion", v.productVersion},
    };
    for (const auto& [name, value] : fields)
        s += "            VALUE \"" + std::string(name) + "\", " + Quoted(value) + "\n";
    char translation[32];
    std::snprintf(translation, sizeof translation, "0x%X, %u", v.language, v.codePage);
    s += "        END\n    END\n    BLOCK \"VarFileInfo\"\n    BEGIN\n"
         "        VALUE \"Translation\", " +
         std::string(translation) + "\n    END\nEND\n";
    return s;
}

bool Write(const std::string& path, const void* data, std::size_t size)
{
    std::ofstream out(path, std::ios::binary);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (out.good()) return true;
    std::fprintf(stderr, "win32_resources: cannot write %s\n", path.c_str());
    return false;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: win32_resources OUT_DIR ARCHITECTURE\n");
        return 2;
    }
    const std::string dir = argv[1];
    const std::string ico = dir + "/vizora.ico";
    const std::string manifest = dir + "/vizora.manifest";

    std::string rc =
        "// Written by win32_resources from the program's resources in res/; not to be edited.\n\n";
    for (int id : {IDD_ABOUTBOX, IDD_VIZORA_DIALOG}) rc += Dialog(*FindDialogTemplate(id));
    rc += Language(1033) + "\nSTRINGTABLE\nBEGIN\n    " + std::to_string(IDS_ABOUTBOX) + ", " +
          Quoted(StringTableText(IDS_ABOUTBOX)) + "\nEND\n\n";
    rc += Language(2067) + "\n" + std::to_string(IDR_MAINFRAME) + " ICON \"" + ico + "\"\n\n";
    rc += Language(1033) + "\n1 " + std::to_string(RT_MANIFEST) + " \"" + manifest + "\"\n\n";
    rc += VersionBlock();

    const std::vector<std::uint8_t> icon = IconFile();
    const std::string text = Manifest(argv[2]);
    return Write(ico, icon.data(), icon.size()) && Write(manifest, text.data(), text.size()) &&
                   Write(dir + "/vizora.rc", rc.data(), rc.size())
               ? 0
               : 1;
}

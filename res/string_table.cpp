/*
 * Maps resource ids to fixed UTF-16 texts by linear search; an unknown id yields an empty string.
 */
#include "string_table.h"

namespace {

struct StringEntry {
    unsigned id;
    const char16_t* text;
};

constexpr StringEntry kStringTable[] = {
    {IDS_ABOUTBOX, u"&About Vizora..."},
};

}  // namespace

std::u16string StringTableText(unsigned id)
{
    for (const StringEntry& entry : kStringTable)
        if (entry.id == id) return entry.text;
    return {};
}

/*
 * Keeps the program's key table and settings as one area of bytes within the program file, locates
 * such an area in a file's bytes, and reads it at run time. BuildDefaultArea lays out the
 * delivered values. KeyTableEntry and VersionText read the live area at each call, while the
 * editor's Settings are a copy made by CopySettings. A change to the area's settings therefore
 * reaches them only when CopySettings runs afterwards.
 */
#include "core/config.h"

#include <algorithm>
#include <string_view>

#include "ui/toolkit.h"

namespace morvane {

namespace {

using W = SettingWidth;
namespace F = ConfigField;

// Each row gives a name, an offset within the ConfigBlock, the delivered value and a width.
// BuildDefaultArea writes a whole word even for a Byte setting, so no two offsets may be less than
// 2 apart.
constexpr ConfigSetting Named[] = {
    {"DirColumns", F::DirColumns, 1, W::Word},           {"DirRows", F::DirRows, 10, W::Word},
    {"ExplodingBoxes", F::ExplodingBoxes, 1, W::Word},   {"MessageDelay", F::MessageDelay, 996, W::Word},
    {"LinesPerPage", F::LinesPerPage, 55, W::Word},      {"TabWidth", F::TabWidth, 5, W::Word},
    {"FindWildcard", F::FindWildcard, 0x3F, W::Byte},    {"CalcColumn", F::CalcColumn, 32, W::Word},
    {"CalcRow", F::CalcRow, 10, W::Word},                {"AsciiColumn", F::AsciiColumn, 58, W::Word},
    {"AsciiRow", F::AsciiRow, 2, W::Word},               {"TextAttr", F::TextAttr, 0x1F, W::Byte},
    {"BlockAttr", F::BlockAttr, 0x31, W::Byte},          {"MessageAttr", F::MessageAttr, 0x50, W::Byte},
    {"ByteEditAttr", F::ByteEditAttr, 0x70, W::Byte},    {"HelpKeyAttr", F::HelpKeyAttr, 0x71, W::Byte},
    {"HelpTextAttr", F::HelpTextAttr, 0x79, W::Byte},    {"HelpFrameAttr", F::HelpFrameAttr, 0x7F, W::Byte},
    {"TitleBannerAttr", F::TitleBannerAttr, 0x0E, W::Byte}, {"TitleTextAttr", F::TitleTextAttr, 0x0D, W::Byte},
    {"TitleFrameAttr", F::TitleFrameAttr, 0x1D, W::Byte}, {"AsciiHeadAttr", F::AsciiHeadAttr, 0x39, W::Byte},
    {"AsciiTextAttr", F::AsciiTextAttr, 0x3B, W::Byte},  {"AsciiFrameAttr", F::AsciiFrameAttr, 0x31, W::Byte},
    {"ErrorAttr", F::ErrorAttr, 0x4E, W::Byte},          {"ErrorBoxAttr", F::ErrorBoxAttr, 0x4F, W::Byte},
    {"ErrorFrameAttr", F::ErrorFrameAttr, 0x4E, W::Byte}, {"CalcTextAttr", F::CalcTextAttr, 0x5B, W::Byte},
    {"CalcKeyAttr", F::CalcKeyAttr, 0x57, W::Byte},      {"CalcFrameAttr", F::CalcFrameAttr, 0x5B, W::Byte},
    {"DirCursorAttr", F::DirCursorAttr, 0x7B, W::Byte},  {"DirTextAttr", F::DirTextAttr, 0x70, W::Byte},
    {"DirFrameAttr", F::DirFrameAttr, 0x70, W::Byte},
};

// Two words the editor does not read, delivered set; every other word is 0.
struct Unnamed {
    // Counted from the start of the ConfigBlock, like the offsets in Named.
    size_t offset;
    uint16_t value;
};
constexpr Unnamed UnnamedDefaults[] = {{24, 1}, {102, 23}};

// Stores the low byte first whatever the machine's own order: 996 is 0x03E4 and becomes E4, 03.
constexpr void PutWord(ConfigAreaBytes& area, size_t offset, uint16_t value) {
    area[offset] = static_cast<uint8_t>(value & 0xFF);
    area[offset + 1] = static_cast<uint8_t>(value >> 8);
}

// Writes a length byte and then the characters without a closing null: "EndKeyTable" takes 12
// bytes, the first of them 11. The length has to fit in one byte, so 255 characters are the limit.
constexpr void PutCounted(ConfigAreaBytes& area, size_t offset, const char* text) {
    size_t length = 0;
    while (text[length]) ++length;
    area[offset] = static_cast<uint8_t>(length);
    for (size_t i = 0; i < length; ++i) area[offset + 1 + i] = static_cast<uint8_t>(text[i]);
}

constexpr ConfigAreaBytes BuildDefaultArea() {
    ConfigAreaBytes area{};
    // Every key first yields its own code. Key codes count from 1 and take two bytes each, so key
    // 315 stands 628 bytes into the table.
    for (int k = 1; k <= KeyTableSize; ++k)
        PutWord(area, ConfigOffset::KeyTable + 2 * (k - 1), static_cast<uint16_t>(k));
    for (const ConfigSetting& s : Named) PutWord(area, ConfigOffset::ConfigBlock + s.Offset, s.Default);
    for (const Unnamed& u : UnnamedDefaults) PutWord(area, ConfigOffset::ConfigBlock + u.offset, u.value);
    PutCounted(area, ConfigOffset::StartMarker, "StartKeyTable");
    PutCounted(area, ConfigOffset::EndMarker, "EndKeyTable");
    PutCounted(area, ConfigOffset::Version, "Release 2.3");
    return area;
}

constexpr std::string_view StartName = "StartKeyTable", EndName = "EndKeyTable";

}  // namespace

// Initialised, writable data that the linker keeps whole, so that the bytes
// stand in the program file exactly as laid out and are read at run time.
alignas(16) __attribute__((used)) ConfigAreaBytes TheConfigArea = BuildDefaultArea();

namespace {
// Copied from the program's own area when it starts, before anything patches
// it: a second constant copy in the program file would make the area
// ambiguous for the configuration tool.
const ConfigAreaBytes StoredArea = TheConfigArea;
}  // namespace

// Hands out the bytes as they were at program start, whatever has since been written through
// ProgramConfigArea.
ConfigAreaBytes ConfigAreaAtStart() { return StoredArea; }

std::span<const ConfigSetting> ConfigSettings() { return Named; }

// The live area itself, not a copy: a key entry written through this reference counts from the
// next KeyTableEntry call.
ConfigAreaBytes& ProgramConfigArea() { return TheConfigArea; }

// A marker is a length byte followed by the name; the name alone is searched
// for, so that the marker itself stands nowhere else in the program file.
std::optional<size_t> FindConfigArea(const uint8_t* bytes, size_t size) {
    std::string_view file(reinterpret_cast<const char*>(bytes), size);
    auto marker = [&](size_t at, std::string_view name) {
        // The size test comes first because it guards both bytes[at] and substr, which throws when
        // its start lies beyond the end.
        return at < size && bytes[at] == name.size() && file.substr(at + 1, name.size()) == name;
    };
    std::optional<size_t> found;
    for (size_t name = file.find(StartName); name != std::string_view::npos;
         name = file.find(StartName, name + 1)) {
        // The area begins at the length byte, one before the name: a name found at 1001 means an
        // area at 1000. For a name at 0 the subtraction wraps round, and the name == 0 test
        // rejects it before at is used.
        size_t at = name - 1;
        // A candidate counts only if the whole area fits into the file and the end marker stands
        // at its fixed distance; a bare occurrence of the name is passed over.
        if (name == 0 || at + ConfigAreaSize > size || !marker(at, StartName) ||
            !marker(at + ConfigOffset::EndMarker, EndName))
            continue;
        // With two complete areas there is no telling which one is meant, so the answer is empty,
        // as it is when none is found.
        if (found) return std::nullopt;
        found = at;
    }
    return found;
}

std::string VersionText() {
    const uint8_t* counted = ProgramConfigArea().data() + ConfigOffset::Version;
    // The length comes from the area, since no null ends the text; as delivered it is 11, for
    // "Release 2.3".
    return std::string(reinterpret_cast<const char*>(counted + 1), counted[0]);
}

int16_t KeyTableEntry(int keyCode) {
    // Codes outside 1 to KeyTableSize have no entry and yield 0 instead of reading beyond the
    // table. A stored word above 32767 comes back negative through the signed result.
    if (keyCode < 1 || keyCode > KeyTableSize) return 0;
    return static_cast<int16_t>(
        AreaWord(ProgramConfigArea().data(), ConfigOffset::KeyTable + 2 * (keyCode - 1)));
}

namespace {

int ConfigWord(size_t field) {
    return AreaWord(ProgramConfigArea().data(), ConfigOffset::ConfigBlock + field);
}
// Only the low byte counts; whatever the word's high byte holds is ignored.
uint8_t ConfigByte(size_t field) { return static_cast<uint8_t>(ConfigWord(field) & 0xFF); }

}  // namespace

void CopySettings() {
    Settings& s = tk.settings;
    s.DirColumns = ConfigWord(ConfigField::DirColumns);
    s.DirRows = ConfigWord(ConfigField::DirRows);
    // Exactly 1 switches the boxes on; any other value, not just 0, switches them off.
    s.ExplodingBoxes = ConfigWord(ConfigField::ExplodingBoxes) == 1;
    // The stored value is doubled, so the delivered 996 becomes a pause of 1992.
    s.MessagePause = 2 * ConfigWord(ConfigField::MessageDelay);
    s.LinesPerPage = ConfigWord(ConfigField::LinesPerPage);
    s.TabWidth = ConfigWord(ConfigField::TabWidth);
    s.FindWildcard = ConfigByte(ConfigField::FindWildcard);
    s.CalcColumn = ConfigWord(ConfigField::CalcColumn);
    s.CalcRow = ConfigWord(ConfigField::CalcRow);
    s.AsciiColumn = ConfigWord(ConfigField::AsciiColumn);
    s.AsciiRow = ConfigWord(ConfigField::AsciiRow);
    struct AttrField {
        uint8_t Settings::*setting;
        size_t field;
    };
    // Pairs each one-byte member of Settings with its place in the ConfigBlock. A new attribute
    // needs a row here as well as in Named, or its stored value never reaches the Settings.
    static constexpr AttrField Attributes[] = {
        {&Settings::TextAttr, ConfigField::TextAttr},
        {&Settings::BlockAttr, ConfigField::BlockAttr},
        {&Settings::MessageAttr, ConfigField::MessageAttr},
        {&Settings::ByteEditAttr, ConfigField::ByteEditAttr},
        {&Settings::HelpKeyAttr, ConfigField::HelpKeyAttr},
        {&Settings::HelpTextAttr, ConfigField::HelpTextAttr},
        {&Settings::HelpFrameAttr, ConfigField::HelpFrameAttr},
        {&Settings::TitleBannerAttr, ConfigField::TitleBannerAttr},
        {&Settings::TitleTextAttr, ConfigField::TitleTextAttr},
        {&Settings::TitleFrameAttr, ConfigField::TitleFrameAttr},
        {&Settings::AsciiHeadAttr, ConfigField::AsciiHeadAttr},
        {&Settings::AsciiTextAttr, ConfigField::AsciiTextAttr},
        {&Settings::AsciiFrameAttr, ConfigField::AsciiFrameAttr},
        {&Settings::ErrorAttr, ConfigField::ErrorAttr},
        {&Settings::ErrorBoxAttr, ConfigField::ErrorBoxAttr},
        {&Settings::ErrorFrameAttr, ConfigField::ErrorFrameAttr},
        {&Settings::CalcTextAttr, ConfigField::CalcTextAttr},
        {&Settings::CalcKeyAttr, ConfigField::CalcKeyAttr},
        {&Settings::CalcFrameAttr, ConfigField::CalcFrameAttr},
        {&Settings::DirCursorAttr, ConfigField::DirCursorAttr},
        {&Settings::DirTextAttr, ConfigField::DirTextAttr},
        {&Settings::DirFrameAttr, ConfigField::DirFrameAttr},
    };
    for (const AttrField& a : Attributes) s.*a.setting = ConfigByte(a.field);
}

}  // namespace morvane

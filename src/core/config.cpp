#include "core/config.h"

#include <algorithm>
#include <string_view>

#include "ui/toolkit.h"

namespace morvane {

namespace {

struct Default {
    size_t offset;
    uint16_t value;
};

// The ConfigBlock as delivered; words not listed are 0.
constexpr Default ConfigDefaults[] = {
    {ConfigField::DirColumns, 1},         {ConfigField::DirRows, 10},
    {ConfigField::ExplodingBoxes, 1},     {ConfigField::MessageDelay, 996},
    {ConfigField::LinesPerPage, 55},      {ConfigField::TabWidth, 5},
    {ConfigField::FindWildcard, 0x3F},    {ConfigField::CalcColumn, 32},
    {ConfigField::CalcRow, 10},           {ConfigField::AsciiColumn, 58},
    {ConfigField::AsciiRow, 2},           {24, 1},
    {ConfigField::TextAttr, 0x1F},        {ConfigField::BlockAttr, 0x31},
    {ConfigField::MessageAttr, 0x50},     {ConfigField::ByteEditAttr, 0x70},
    {ConfigField::HelpKeyAttr, 0x71},     {ConfigField::HelpTextAttr, 0x79},
    {ConfigField::HelpFrameAttr, 0x7F},   {ConfigField::TitleBannerAttr, 0x0E},
    {ConfigField::TitleTextAttr, 0x0D},   {ConfigField::TitleFrameAttr, 0x1D},
    {ConfigField::AsciiHeadAttr, 0x39},   {ConfigField::AsciiTextAttr, 0x3B},
    {ConfigField::AsciiFrameAttr, 0x31},  {ConfigField::ErrorAttr, 0x4E},
    {ConfigField::ErrorBoxAttr, 0x4F},    {ConfigField::ErrorFrameAttr, 0x4E},
    {ConfigField::CalcTextAttr, 0x5B},    {ConfigField::CalcKeyAttr, 0x57},
    {ConfigField::CalcFrameAttr, 0x5B},   {ConfigField::DirCursorAttr, 0x7B},
    {ConfigField::DirTextAttr, 0x70},     {ConfigField::DirFrameAttr, 0x70},
    {102, 23},
};

constexpr void PutWord(ConfigAreaBytes& area, size_t offset, uint16_t value) {
    area[offset] = static_cast<uint8_t>(value & 0xFF);
    area[offset + 1] = static_cast<uint8_t>(value >> 8);
}

constexpr void PutCounted(ConfigAreaBytes& area, size_t offset, const char* text) {
    size_t length = 0;
    while (text[length]) ++length;
    area[offset] = static_cast<uint8_t>(length);
    for (size_t i = 0; i < length; ++i) area[offset + 1 + i] = static_cast<uint8_t>(text[i]);
}

constexpr ConfigAreaBytes BuildDefaultArea() {
    ConfigAreaBytes area{};
    for (int k = 1; k <= KeyTableSize; ++k)
        PutWord(area, ConfigOffset::KeyTable + 2 * (k - 1), static_cast<uint16_t>(k));
    for (const Default& d : ConfigDefaults)
        PutWord(area, ConfigOffset::ConfigBlock + d.offset, d.value);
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

ConfigAreaBytes ConfigAreaAtStart() { return StoredArea; }

ConfigAreaBytes& ProgramConfigArea() { return TheConfigArea; }

// A marker is a length byte followed by the name; the name alone is searched
// for, so that the marker itself stands nowhere else in the program file.
std::optional<size_t> FindConfigArea(const uint8_t* bytes, size_t size) {
    std::string_view file(reinterpret_cast<const char*>(bytes), size);
    auto marker = [&](size_t at, std::string_view name) {
        return at < size && bytes[at] == name.size() && file.substr(at + 1, name.size()) == name;
    };
    std::optional<size_t> found;
    for (size_t name = file.find(StartName); name != std::string_view::npos;
         name = file.find(StartName, name + 1)) {
        size_t at = name - 1;
        if (name == 0 || at + ConfigAreaSize > size || !marker(at, StartName) ||
            !marker(at + ConfigOffset::EndMarker, EndName))
            continue;
        if (found) return std::nullopt;
        found = at;
    }
    return found;
}

std::string VersionText() {
    const uint8_t* counted = ProgramConfigArea().data() + ConfigOffset::Version;
    return std::string(reinterpret_cast<const char*>(counted + 1), counted[0]);
}

int16_t KeyTableEntry(int keyCode) {
    if (keyCode < 1 || keyCode > KeyTableSize) return 0;
    return static_cast<int16_t>(
        AreaWord(ProgramConfigArea().data(), ConfigOffset::KeyTable + 2 * (keyCode - 1)));
}

namespace {

int ConfigWord(size_t field) {
    return AreaWord(ProgramConfigArea().data(), ConfigOffset::ConfigBlock + field);
}
uint8_t ConfigByte(size_t field) { return static_cast<uint8_t>(ConfigWord(field) & 0xFF); }

}  // namespace

void CopySettings() {
    Settings& s = tk.settings;
    s.DirColumns = ConfigWord(ConfigField::DirColumns);
    s.DirRows = ConfigWord(ConfigField::DirRows);
    s.ExplodingBoxes = ConfigWord(ConfigField::ExplodingBoxes) == 1;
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

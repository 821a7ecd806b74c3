#include "core/config.h"

#include <cstring>
#include <string_view>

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
    PutCounted(area, ConfigOffset::StartMarker, "StartKeyTable");
    for (int k = 1; k <= KeyTableSize; ++k)
        PutWord(area, ConfigOffset::KeyTable + 2 * (k - 1), static_cast<uint16_t>(k));
    for (const Default& d : ConfigDefaults)
        PutWord(area, ConfigOffset::ConfigBlock + d.offset, d.value);
    PutCounted(area, ConfigOffset::EndMarker, "EndKeyTable");
    PutCounted(area, ConfigOffset::Version, "Release 2.3");
    return area;
}

}  // namespace

// Initialised, writable data that the linker keeps whole, so that the bytes
// stand in the program file exactly as laid out and are read at run time.
__attribute__((used)) alignas(16) ConfigAreaBytes TheConfigArea = BuildDefaultArea();

ConfigAreaBytes DefaultConfigArea() { return BuildDefaultArea(); }

ConfigAreaBytes& ProgramConfigArea() { return TheConfigArea; }

std::optional<size_t> FindConfigArea(const uint8_t* bytes, size_t size) {
    static const ConfigAreaBytes Delivered = BuildDefaultArea();
    auto marker = [](size_t offset, size_t length) {
        return std::string_view(reinterpret_cast<const char*>(Delivered.data() + offset), length);
    };
    const std::string_view start = marker(ConfigOffset::StartMarker, 14);
    const std::string_view end = marker(ConfigOffset::EndMarker, 12);
    std::string_view file(reinterpret_cast<const char*>(bytes), size);
    std::optional<size_t> found;
    for (size_t at = file.find(start); at != std::string_view::npos; at = file.find(start, at + 1)) {
        if (at + ConfigAreaSize > size || file.substr(at + ConfigOffset::EndMarker, 12) != end) continue;
        if (found) return std::nullopt;
        found = at;
    }
    return found;
}

int16_t KeyTableEntry(int keyCode) {
    if (keyCode < 1 || keyCode > KeyTableSize) return 0;
    return static_cast<int16_t>(
        AreaWord(ProgramConfigArea().data(), ConfigOffset::KeyTable + 2 * (keyCode - 1)));
}

}  // namespace morvane

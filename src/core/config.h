// The configuration area inside the program file: the KeyTable and the
// ConfigBlock between two markers, patched in place by morvane-config and only
// read by the editor.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace morvane {

constexpr int KeyTableSize = 388;
constexpr size_t ConfigAreaSize = 918;

namespace ConfigOffset {
constexpr size_t StartMarker = 0;
constexpr size_t KeyTable = 14;
constexpr size_t ConfigBlock = 790;
constexpr size_t EndMarker = 894;
constexpr size_t Version = 906;
}  // namespace ConfigOffset

// Offsets of the settings inside the ConfigBlock.
namespace ConfigField {
constexpr size_t DirColumns = 0, DirRows = 2, ExplodingBoxes = 4, MessageDelay = 6,
                 LinesPerPage = 8, TabWidth = 10, FindWildcard = 12, CalcColumn = 14,
                 CalcRow = 16, AsciiColumn = 18, AsciiRow = 20, TextAttr = 44, BlockAttr = 46,
                 MessageAttr = 48, ByteEditAttr = 50, HelpKeyAttr = 64, HelpTextAttr = 66,
                 HelpFrameAttr = 68, TitleBannerAttr = 70, TitleTextAttr = 72,
                 TitleFrameAttr = 74, AsciiHeadAttr = 76, AsciiTextAttr = 78,
                 AsciiFrameAttr = 80, ErrorAttr = 82, ErrorBoxAttr = 84, ErrorFrameAttr = 86,
                 CalcTextAttr = 88, CalcKeyAttr = 90, CalcFrameAttr = 92, DirCursorAttr = 94,
                 DirTextAttr = 96, DirFrameAttr = 98;
}

// How a setting's word is read: whole, or its low byte (a character or an attribute).
enum class SettingWidth { Word, Byte };

// One named setting of the ConfigBlock, in one row: morvane-config shows and
// patches it by name, and the program is delivered with its default.
struct ConfigSetting {
    const char* Name;    // as morvane-config knows it
    size_t Offset;       // its word in the ConfigBlock
    uint16_t Default;    // the value the program is delivered with
    SettingWidth Width;  // word, or low byte
};
std::span<const ConfigSetting> ConfigSettings();

using ConfigAreaBytes = std::array<uint8_t, ConfigAreaSize>;

// The area as the program file held it when the program started (patched or
// not by the configuration tool), whatever has been patched in memory since.
ConfigAreaBytes ConfigAreaAtStart();

// The area of this running program, as stored in its file. The editor only
// reads it; tests patch it as the configuration tool patches the file.
ConfigAreaBytes& ProgramConfigArea();

// Little-endian word of an area at a byte offset.
inline uint16_t AreaWord(const uint8_t* area, size_t offset) {
    return static_cast<uint16_t>(area[offset] | area[offset + 1] << 8);
}

// Where the area starts in a program file's bytes: the start marker with the
// end marker at its place; nothing when there is no such place or more than one.
std::optional<size_t> FindConfigArea(const uint8_t* bytes, size_t size);

// The version text stored after the end marker ("Release 2.3").
std::string VersionText();

// KeyTable[keyCode] of the running program; 0 for codes outside 1..388.
int16_t KeyTableEntry(int keyCode);

// The running program's ConfigBlock copied into the toolkit's settings.
void CopySettings();

}  // namespace morvane

/*
 * Checks the block of key entries and setting words that the editor carries inside its own program
 * file. Some tests write raw bytes into ProgramConfigArea() and look at KeyTableEntry or, once a
 * Session has run, at Cfg(). Others give FindConfigArea a buffer or the built program, where it
 * has to locate the one block or report nothing. The ConfigTool fixture runs the external tool on
 * a copy of the program and compares its output, its exit status and the bytes it leaves. The
 * layout is written out as plain numbers: key entries begin at byte 14 and setting words at byte
 * 790, low byte first.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <algorithm>

#include "core/config.h"
#include "core/editor.h"
#include "support/session.h"
#include "support/test_names.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;
using testing::Session;

// Opens at the end so that tellg gives the size for the buffer, then goes back to the start for a
// single read. The file has to exist, since a failed open gives no usable size.
std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    std::vector<uint8_t> bytes(static_cast<size_t>(in.tellg()));
    in.seekg(0).read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

// Entry n is the 16-bit word at 14 + 2 * (n - 1) for n from 1 to 388. The numbers just outside
// that range give 0 and must not read beyond the table.
TEST(ConfigArea, KeyTableEntryOutsideTableIsNoCommand) {
    Session s;
    EXPECT_EQ(KeyTableEntry(0), 0);
    EXPECT_EQ(KeyTableEntry(389), 0);
    EXPECT_EQ(KeyTableEntry(1), 1);
    EXPECT_EQ(KeyTableEntry(388), 388);
    // Entry 315 is the word at byte 14 + 628 = 642. With both bytes 0xFF it is 0xFFFF, which is -1
    // as a signed 16-bit number but would be 65535 as an unsigned one.
    ProgramConfigArea()[14 + 2 * 314] = 0xFF;
    ProgramConfigArea()[14 + 2 * 314 + 1] = 0xFF;
    EXPECT_EQ(KeyTableEntry(315), -1) << "CommandCodes are signed";
}

// One word to patch and the effect it must have on the settings. The check is a plain function
// pointer, so the lambdas in the table cannot capture anything.
struct SettingCase {
    size_t offset;
    uint16_t word;
    bool (*check)(const Settings&);
    // GoogleTest finds this through argument-dependent lookup and prints a case with it instead of
    // dumping its bytes.
    friend void PrintTo(const SettingCase& c, std::ostream* out) {
        *out << "offset " << c.offset << " := " << c.word;
    }
};

class ConfigSettings : public ::testing::TestWithParam<SettingCase> {};

TEST_P(ConfigSettings, CopiedAtStartUp) {
    Session s;
    ConfigAreaBytes& area = ProgramConfigArea();
    // The 388 key entries take 776 bytes after the 14-byte marker, so the setting words start at
    // 790. The low byte goes first: 996 is 0x03E4 and is stored as E4 03.
    area[790 + GetParam().offset] = static_cast<uint8_t>(GetParam().word & 0xFF);
    area[790 + GetParam().offset + 1] = static_cast<uint8_t>(GetParam().word >> 8);
    // The word has to be in the area before Run, because the settings are taken from it at
    // start-up. Cfg() is looked at only afterwards.
    ASSERT_EQ(s.Run(), std::nullopt);
    EXPECT_TRUE(GetParam().check(Cfg()));
}

// The cases pin how words are converted. MessagePause is twice its word, so 996 gives 1992. Of the
// words tried for ExplodingBoxes only 1 turns it on; 2 and 0x101 do not, so testing for non-zero
// or looking at the low byte alone would be wrong. TextAttr takes just the low byte, 0x71 out of
// 0x0171.
INSTANTIATE_TEST_SUITE_P(
    Words, ConfigSettings,
    ::testing::Values(
        SettingCase{6, 996, [](const Settings& c) { return c.MessagePause == 1992; }},
        SettingCase{6, 1, [](const Settings& c) { return c.MessagePause == 2; }},
        SettingCase{4, 1, [](const Settings& c) { return c.ExplodingBoxes; }},
        SettingCase{4, 0, [](const Settings& c) { return !c.ExplodingBoxes; }},
        SettingCase{4, 2, [](const Settings& c) { return !c.ExplodingBoxes; }},
        SettingCase{4, 0x101, [](const Settings& c) { return !c.ExplodingBoxes; }},
        SettingCase{44, 0x0171, [](const Settings& c) { return c.TextAttr == 0x71; }},
        SettingCase{12, 0x2A, [](const Settings& c) { return c.FindWildcard == '*'; }},
        SettingCase{10, 8, [](const Settings& c) { return c.TabWidth == 8; }},
        SettingCase{82, 0x1E, [](const Settings& c) { return c.ErrorAttr == 0x1E; }}),
    testing::ByPrinted());

// A buffer of junk with areas placed at the given offsets.
std::vector<uint8_t> WithAreas(size_t size, std::initializer_list<size_t> offsets) {
    std::vector<uint8_t> bytes(size, 0x55);
    ConfigAreaBytes area = ConfigAreaAtStart();
    // Nothing checks the bounds here, so each offset has to leave room for a whole area: at +
    // ConfigAreaSize may not exceed size.
    for (size_t at : offsets) std::copy(area.begin(), area.end(), bytes.begin() + at);
    return bytes;
}

// The search gives an offset only when the buffer holds a single complete area. Two areas give
// nullopt just as none does.
TEST(ConfigFind, SyntheticBuffers) {
    auto one = WithAreas(5000, {1234});
    EXPECT_EQ(FindConfigArea(one.data(), one.size()), 1234u);
    auto atStart = WithAreas(ConfigAreaSize, {0});
    EXPECT_EQ(FindConfigArea(atStart.data(), atStart.size()), 0u);
    auto two = WithAreas(5000, {100, 3000});
    EXPECT_EQ(FindConfigArea(two.data(), two.size()), std::nullopt);
    auto none = WithAreas(5000, {});
    EXPECT_EQ(FindConfigArea(none.data(), none.size()), std::nullopt);
    // This is one byte less than the area at 1234 needs, so a match may not rely on bytes beyond
    // the given size.
    EXPECT_EQ(FindConfigArea(one.data(), 1234 + ConfigAreaSize - 1), std::nullopt) << "cut short";

    auto decoy = WithAreas(5000, {2000});
    // The lone marker at 500 must neither be returned nor counted as a second area, which would
    // turn the result into nullopt.
    std::copy(decoy.begin() + 2000, decoy.begin() + 2014, decoy.begin() + 500);  // start marker only
    EXPECT_EQ(FindConfigArea(decoy.data(), decoy.size()), 2000u);
    auto noEnd = WithAreas(5000, {2000});
    // The last setting word is at 790 + 102 = 892, so byte 894 is the first one after the words. A
    // different byte at 895 has to disqualify the area although its start marker is intact.
    noEnd[2000 + 894 + 1] = 'e';
    EXPECT_EQ(FindConfigArea(noEnd.data(), noEnd.size()), std::nullopt);
}

// The one configuration area in the built program, or nothing.
std::optional<ConfigAreaBytes> BuiltArea() {
    std::vector<uint8_t> program = ReadBytes(MORVANE_BINARY);
    std::optional<size_t> at = FindConfigArea(program.data(), program.size());
    // This covers a program with two areas as well as one with none, since FindConfigArea gives
    // nullopt for both.
    if (!at) return std::nullopt;
    ConfigAreaBytes area;
    std::copy_n(program.begin() + static_cast<std::ptrdiff_t>(*at), ConfigAreaSize, area.begin());
    return area;
}

// What an outside tool finds in the program file is what the editor starts with.
TEST(ConfigFind, BuiltProgramHoldsTheAreaTheEditorStartsWith) {
    std::optional<ConfigAreaBytes> built = BuiltArea();
    ASSERT_TRUE(built) << "no single area in " << MORVANE_BINARY;
    EXPECT_TRUE(*built == ConfigAreaAtStart()) << "the file's area differs from the one the editor reads";
    // The first byte, 0x0d, is 13, the length of StartKeyTable, which makes the marker 14 bytes
    // long. The hex escape ends before the S because S is no hex digit.
    const std::string start = "\x0dStartKeyTable";
    EXPECT_TRUE(std::equal(start.begin(), start.end(), built->begin())) << "a counted start marker";
}

// The editor started on the area read out of the built program works with the
// delivered settings: a tab of five columns and the delivered colours.
TEST(ConfigFind, EditorOnTheBuiltAreaUsesTheDeliveredSettings) {
    std::optional<ConfigAreaBytes> built = BuiltArea();
    ASSERT_TRUE(built);
    Session s;
    // The area has to be replaced before Run, so that start-up takes its settings from the bytes
    // found in the file.
    ProgramConfigArea() = *built;
    s.WriteFile("NOTES.TXT", "text\r\n");
    ASSERT_EQ(s.Run("<Tab>"), std::nullopt);
    // The cursor starts in column 1, and a tab of 5 takes it to 6.
    EXPECT_EQ(s.pc.CursorX(), 6);
    EXPECT_EQ(s.pc.AttrAt(1, 1), 0x1F) << "text";
    EXPECT_EQ(s.pc.AttrAt(1, 25), 0x50) << "KeyBar";
}

// morvane-config on a copy of the built program.
class ConfigTool : public ::testing::Test {
protected:
    // Each test patches its own copy in the session's directory and leaves the built program
    // alone. The bytes are read before the tool runs for the first time, to have something to
    // compare with later.
    void SetUp() override {
        copy = (fs::path(s.Directory()) / "morvane-copy").string();
        fs::copy_file(MORVANE_BINARY, copy);
        original = ReadBytes(copy);
    }

    // Exit status and standard output of the tool.
    std::pair<int, std::string> Tool(const std::string& arguments) {
        // The command goes through the shell unquoted, so blanks separate the arguments and a path
        // may not contain one. Error text is dropped and does not show up in the output.
        std::string command = std::string(MORVANE_CONFIG_BINARY) + " " + arguments + " 2>/dev/null";
        FILE* pipe = popen(command.c_str(), "r");
        std::string output;
        char chunk[256];
        while (size_t n = fread(chunk, 1, sizeof chunk, pipe)) output.append(chunk, n);
        // The loop above has read to the end of the output, so pclose only has to wait for the
        // tool and return its wait status. A tool that did not exit normally has no exit code and
        // is reported as -1.
        int status = pclose(pipe);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
    }

    Session s;
    std::string copy;
    std::vector<uint8_t> original;
};

TEST_F(ConfigTool, GetsAndSetsKeyEntry) {
    EXPECT_EQ(Tool(copy + " get 315"), std::make_pair(0, std::string("315\n")));
    EXPECT_EQ(Tool(copy + " set 315 336").first, 0);
    EXPECT_EQ(Tool(copy + " get 315"), std::make_pair(0, std::string("336\n")));
    std::vector<uint8_t> patched = ReadBytes(copy);
    size_t at = *FindConfigArea(patched.data(), patched.size());
    EXPECT_EQ(AreaWord(patched.data() + at, 14 + 2 * 314), 336);
    // 315 is 0x013B and 336 is 0x0150. Their high bytes are equal, so putting back the low byte
    // alone has to make the two files identical. Values with different high bytes would need both
    // bytes restored.
    patched[at + 14 + 2 * 314] = original[at + 14 + 2 * 314];
    EXPECT_EQ(patched, original) << "only the one entry changed";
}

TEST_F(ConfigTool, GetsAndSetsConfigWord) {
    EXPECT_EQ(Tool(copy + " getconfig 6"), std::make_pair(0, std::string("996\n")));
    EXPECT_EQ(Tool(copy + " setconfig 6 1").first, 0);
    EXPECT_EQ(Tool(copy + " setconfig 4 0").first, 0);
    EXPECT_EQ(Tool(copy + " getconfig 6"), std::make_pair(0, std::string("1\n")));
    std::vector<uint8_t> patched = ReadBytes(copy);
    size_t at = *FindConfigArea(patched.data(), patched.size());
    // The tool counts setting offsets from byte 790 of the area, so setting 6 is byte 796 and
    // setting 4 is byte 794.
    EXPECT_EQ(AreaWord(patched.data() + at, 790 + 6), 1);
    EXPECT_EQ(AreaWord(patched.data() + at, 790 + 4), 0);
    EXPECT_EQ(patched.size(), original.size());
}

// The delivered settings, as the tool shows them for the built program.
TEST_F(ConfigTool, ShowsTheDeliveredSettings) {
    // The whole output is compared, so an added setting, another order or a change between decimal
    // and hex breaks this test. The last line stands for a key table in which entry n holds n.
    EXPECT_EQ(Tool(copy + " show"),
              std::make_pair(0, std::string("DirColumns = 1\n"
                                            "DirRows = 10\n"
                                            "ExplodingBoxes = 1\n"
                                            "MessageDelay = 996\n"
                                            "LinesPerPage = 55\n"
                                            "TabWidth = 5\n"
                                            "FindWildcard = 0x3F\n"
                                            "CalcColumn = 32\n"
                                            "CalcRow = 10\n"
                                            "AsciiColumn = 58\n"
                                            "AsciiRow = 2\n"
                                            "TextAttr = 0x1F\n"
                                            "BlockAttr = 0x31\n"
                                            "MessageAttr = 0x50\n"
                                            "ByteEditAttr = 0x70\n"
                                            "HelpKeyAttr = 0x71\n"
                                            "HelpTextAttr = 0x79\n"
                                            "HelpFrameAttr = 0x7F\n"
                                            "TitleBannerAttr = 0x0E\n"
                                            "TitleTextAttr = 0x0D\n"
                                            "TitleFrameAttr = 0x1D\n"
                                            "AsciiHeadAttr = 0x39\n"
                                            "AsciiTextAttr = 0x3B\n"
                                            "AsciiFrameAttr = 0x31\n"
                                            "ErrorAttr = 0x4E\n"
                                            "ErrorBoxAttr = 0x4F\n"
                                            "ErrorFrameAttr = 0x4E\n"
                                            "CalcTextAttr = 0x5B\n"
                                            "CalcKeyAttr = 0x57\n"
                                            "CalcFrameAttr = 0x5B\n"
                                            "DirCursorAttr = 0x7B\n"
                                            "DirTextAttr = 0x70\n"
                                            "DirFrameAttr = 0x70\n"
                                            "KeyTable: every key runs its own command\n")));
}

// Words no setting reads are delivered as they were, for tools that expect them.
TEST_F(ConfigTool, ReservedWordsKeepTheirDeliveredValues) {
    // Together with the two loops this makes 19 words: 4 listed here, 9 from 26 to 42 and 6 from
    // 52 to 62. The loops step by 2 because each setting takes a 16-bit word.
    std::vector<std::pair<int, int>> reserved = {{22, 0}, {24, 1}, {100, 0}, {102, 23}};
    for (int offset = 26; offset <= 42; offset += 2) reserved.push_back({offset, 0});
    for (int offset = 52; offset <= 62; offset += 2) reserved.push_back({offset, 0});
    for (auto [offset, word] : reserved)
        EXPECT_EQ(Tool(copy + " getconfig " + std::to_string(offset)), std::make_pair(0, std::to_string(word) + "\n"))
            << "offset " << offset;
}

TEST_F(ConfigTool, NamesSettingsAndShowsWhatWasPatched) {
    // Names match without regard to case, and a name reaches the same word as its offset: TextAttr
    // is offset 44, where 0x71 is read back as decimal 113.
    EXPECT_EQ(Tool(copy + " setconfig messagedelay 1").first, 0);
    EXPECT_EQ(Tool(copy + " setconfig TextAttr 0x71").first, 0);
    EXPECT_EQ(Tool(copy + " set 315 336").first, 0);
    EXPECT_EQ(Tool(copy + " getconfig MessageDelay"), std::make_pair(0, std::string("1\n")));
    EXPECT_EQ(Tool(copy + " getconfig 44"), std::make_pair(0, std::string("113\n")));
    std::string shown = Tool(copy + " show").second;
    EXPECT_NE(shown.find("MessageDelay = 1\n"), std::string::npos);
    EXPECT_NE(shown.find("TextAttr = 0x71\n"), std::string::npos);
    EXPECT_NE(shown.find("key 315 = 336\n"), std::string::npos);
    // A single changed entry replaces the summary line by a line for that key.
    EXPECT_EQ(shown.find("KeyTable: every key"), std::string::npos);
}

TEST_F(ConfigTool, RefusesBadArguments) {
    std::string junk = (fs::path(s.Directory()) / "junk").string();
    // The temporary stream is destroyed at the end of this statement, which closes the file before
    // the tool opens it.
    std::ofstream(junk) << "no area here";
    // The arguments cover missing and surplus words, key numbers outside 1 to 388, text that is
    // not a number to its end, an odd offset, the offset after the last word at 102, and values
    // too large for their place: 40000 for a signed key entry, 70000 for a word, 256 for an
    // attribute. The last three name a file without an area, a missing file and a directory.
    for (const std::string& arguments :
         {copy, copy + " get", copy + " get 0", copy + " get 389", copy + " get x",
          copy + " set 315", copy + " set 315 40000", copy + " set 315 3x",
          copy + " getconfig 3", copy + " getconfig 104", copy + " setconfig 6 70000",
          copy + " setconfig 6 -1", copy + " setconfig TextAttr 256", copy + " setconfig 44 300",
          copy + " getconfig NoSuchSetting", copy + " show 1", copy + " frob 1", copy + " get 315 1", junk + " get 315",
          s.Directory() + "/missing get 315", s.Directory() + " get 315"}) {
        EXPECT_NE(Tool(arguments).first, 0) << arguments;
    }
    // A refused command must leave the file byte for byte as it was, so the tool has to check its
    // arguments before it writes.
    EXPECT_EQ(ReadBytes(copy), original);
}

}  // namespace
}  // namespace morvane

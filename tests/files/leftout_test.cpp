// What a load left out survives run after run: every save carries it after
// the text, so the next load stops at the same place and says so again. Cut
// lines, which cannot be carried, are saved cut only after a yes.
#include <gtest/gtest.h>

#include <memory>

#include "support/screen_log.h"
#include "support/session.h"
#include "ui/popup.h"

namespace morvane {
namespace {

using testing::LoggedSession;

const std::string CtrlZNotice = "Text after Ctrl-Z not loaded";

// A run as a user makes it: load, type a letter at the start, save, then load again.
void EditSaveReload(LoggedSession& s, const std::string& letter, const std::string& afterLoad) {
    ASSERT_EQ(s.Run(letter + " <F3> <Enter> <F2> NOTES.TXT <Enter> " + afterLoad), std::nullopt);
    ASSERT_FALSE(ed.Buf.Changed);
}

TEST(LeftOutText, BytesAfterACtrlZLastTwoRuns) {
    LoggedSession s;
    s.session.WriteFile("NOTES.TXT", "AB\r\nCD\x1a" "EF\r\ntail");
    ASSERT_EQ(s.Run(), std::nullopt);
    EditSaveReload(s, "x", "");
    EXPECT_EQ(s.session.ReadFile("NOTES.TXT"), "xAB\r\nCD\r\n\x1a" "EF\r\ntail");
    EXPECT_EQ(s.session.Lines(), (std::vector<std::string>{"xAB", "CD"}));
    EXPECT_TRUE(ed.Buf.LoadedInPart);
    EditSaveReload(s, "y", "");
    EXPECT_EQ(s.session.ReadFile("NOTES.TXT"), "yxAB\r\nCD\r\n\x1a" "EF\r\ntail");
    EXPECT_EQ(s.session.ReadFile("NOTES.BCK"), "xAB\r\nCD\r\n\x1a" "EF\r\ntail");
    EXPECT_TRUE(ed.Buf.LoadedInPart) << "loaded in part again";
}

TEST(LeftOutText, LinesAShortWorkSpaceLeftUnreadLastTwoRuns) {
    std::string whole;
    for (int n = 0; whole.size() < (size_t{3} << 20); ++n) whole += "line " + std::to_string(n) + std::string(50, '.') + "\r\n";
    LoggedSession s;
    s.session.WriteFile("NOTES.TXT", whole);
    tk.Heap = std::make_unique<WorkSpace>(size_t{1} << 20);
    ASSERT_EQ(s.Run("<Esc>"), std::nullopt);
    ASSERT_TRUE(ed.Buf.LoadedInPart);
    size_t loadedLines = s.session.Lines().size();
    EditSaveReload(s, "x", "<Esc>");
    EXPECT_EQ(s.session.ReadFile("NOTES.TXT"), "x" + whole);
    EditSaveReload(s, "y", "<Esc>");
    EXPECT_EQ(s.session.ReadFile("NOTES.TXT"), "yx" + whole) << "the left-out lines byte for byte";
    EXPECT_TRUE(ed.Buf.LoadedInPart);
    EXPECT_EQ(s.session.Lines().size(), loadedLines);
}

// A rescue of a text loaded in part is as whole as a save.
TEST(LeftOutText, TheRescueCarriesItToo) {
    LoggedSession s;
    s.session.WriteFile("NOTES.TXT", "AB\x1a" "CD");
    s.pc.EndWhenKeysRunOut(SIGTERM);
    EXPECT_EQ(s.Run("x"), 128 + SIGTERM);
    EXPECT_EQ(s.session.ReadFile("NOTES.SAV"), "xAB\r\n\x1a" "CD");
}

// Lines longer than LineLength, and a dos file with line feeds only, which loads as one cut line.
struct CutCase {
    const char* name;
    std::string file;
};

class CutLines : public ::testing::TestWithParam<CutCase> {};

const std::string CutQuestion = "Lines were cut at load - save them cut (y/n)?";

TEST_P(CutLines, SavedCutOnlyAfterYes) {
    LoggedSession s;
    s.session.WriteFile("NOTES.TXT", GetParam().file);
    ASSERT_EQ(s.Run("<Esc>"), std::nullopt);
    ed.Buf.Changed = true;  // a full line takes no letter
    ASSERT_EQ(s.Run("<F3> <Enter> n"), std::nullopt);
    EXPECT_TRUE(s.pc.Showing(1, 24, CutQuestion));
    EXPECT_EQ(s.session.ReadFile("NOTES.TXT"), GetParam().file) << "N leaves everything as it was";
    EXPECT_FALSE(s.session.Exists("NOTES.BCK"));
    EXPECT_TRUE(ed.Buf.Changed);
    ASSERT_EQ(s.Run("<F3> <Enter> y"), std::nullopt);
    EXPECT_FALSE(ed.Buf.Changed);
    EXPECT_EQ(s.session.ReadFile("NOTES.BCK"), GetParam().file);
    std::string saved = s.session.ReadFile("NOTES.TXT");
    EXPECT_EQ(saved.substr(0, 122), GetParam().file.substr(0, 120) + "\r\n") << "cut at LineLength";
    ed.Buf.Changed = true;
    ASSERT_EQ(s.Run("<F3> <Enter>"), std::nullopt);
    EXPECT_FALSE(ed.Buf.Changed) << "asked once: the second save goes ahead";
}

INSTANTIATE_TEST_SUITE_P(Kinds, CutLines,
                         ::testing::Values(CutCase{"LongLine", std::string(300, 'a') + "\r\nshort\r\n"},
                                           CutCase{"LineFeedsOnly", std::string(200, 'b') + "\n" + std::string(200, 'c') + "\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace morvane

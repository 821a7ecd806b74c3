/*
 * Exercises the screen toolkit on a headless session: line input, messages, the stack of saved
 * screens, the error box, box drawing and plain output. Tests queue keys before the call that
 * reads them, then inspect cells, cursor, tones, delays and clock. State shared through tk, mainly
 * the save stack, the heap and its reserve block, is checked for balance after saves and restores.
 * Messages that have already vanished are looked up in the screens a LoggedSession recorded.
 */
#include <gtest/gtest.h>

#include "core/editor.h"
#include "support/screen_log.h"
#include "support/session.h"
#include "support/test_names.h"
#include "ui/boxes.h"
#include "ui/errorbox.h"
#include "ui/keyboard.h"
#include "ui/messages.h"
#include "ui/screen.h"
#include "ui/popup.h"

namespace morvane {
namespace {

using testing::FrameAttr;
using testing::LoggedSession;
using testing::Session;

// Every cell different, so that a misplaced copy shows.
void FillPattern(HeadlessPlatform& pc, uint8_t salt) {
    // The salt shifts the whole pattern, so fills with different salts can be told apart. With
    // salt 0 the attribute runs from 8 at (1,1) to 255 at (80,25); higher salts wrap around within
    // the byte. The characters are all capital letters, so no pattern cell is a blank.
    for (int r = 1; r <= 25; ++r)
        for (int c = 1; c <= 80; ++c)
            pc.At(c, r) = Cell{static_cast<uint8_t>('A' + (c + r + salt) % 26), static_cast<uint8_t>(r * 7 + c + salt)};
}

// ------------------------------------------------------------------ InputLine

struct InputCase {
    std::string initial;
    int width;
    // Blanks separate the keys and are not typed themselves; a typed blank is written <Space>.
    std::string keys;
    // Esc gives the one-character string "\x1b", which keeps it apart from an empty line confirmed
    // with Enter.
    std::string result;
    friend void PrintTo(const InputCase& c, std::ostream* out) {
        *out << "initial \"" << c.initial << "\", keys \"" << c.keys << "\"";
    }
};

class ToolkitInputLine : public ::testing::TestWithParam<InputCase> {};

TEST_P(ToolkitInputLine, Result) {
    Session s;
    s.pc.AddKeys(GetParam().keys);
    EXPECT_EQ(InputLine("Name: ", GetParam().initial, 1, 24, GetParam().width, 0x50), GetParam().result)
        << GetParam().keys;
    EXPECT_EQ(s.pc.PendingKeys(), 0u) << "returns on Enter or Esc only";
}

// A first typed character replaces the proposal, while <BS> or <Left> first removes its last
// character and keeps the rest for editing. Keys without a function, such as <Right>, leave the
// replacing in force. The width limits typing, not the proposal: with width 4, "ABCDEFG" survives
// Enter whole, and after <BS> the six characters left still refuse the h. In "abcde <BS> e" the
// fifth letter is refused, d is removed, and e fits.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToolkitInputLine,
    ::testing::Values(InputCase{"ABC", 28, "<Enter>", "ABC"}, InputCase{"ABC", 28, "<Esc>", "\x1b"},
                      InputCase{"", 28, "<Esc>", "\x1b"}, InputCase{"ABC", 28, "x <Esc>", "\x1b"},
                      InputCase{"ABC", 28, "X <Enter>", "X"}, InputCase{"ABC", 28, "<BS> X <Enter>", "ABX"},
                      InputCase{"ABC", 28, "<Left> <Left> X <Enter>", "AX"},
                      InputCase{"", 28, "<BS> <BS> <Enter>", ""},
                      InputCase{"", 4, "abcde <Enter>", "abcd"},
                      InputCase{"", 4, "abcde <BS> e <Enter>", "abce"},
                      InputCase{"ABCDEFG", 4, "<Enter>", "ABCDEFG"},
                      InputCase{"ABCDEFG", 4, "<BS> h <Enter>", "ABCDEF"},
                      InputCase{"ABCDEFG", 4, "h <Enter>", "h"},
                      InputCase{"AB", 28, "<Right> <Home> <Del> <F1> <Tab> <C-a> <Enter>", "AB"},
                      InputCase{"AB", 28, "<Right> X <Enter>", "X"},
                      InputCase{"", 28, "a <Space> b~ <Enter>", "a b~"}),
    testing::ByPrinted());

TEST(ToolkitInputLine, FieldOnScreen) {
    Session s;
    // Marks the row, so the end of the field can be seen: the prompt takes columns 1 to 3, the
    // width of 4 takes 4 to 7, and column 8 must keep its x and its attribute.
    WriteAt(1, 24, 0x07, std::string(80, 'x'));
    GotoXY(7, 9);
    s.pc.AddKeys("<Enter>");
    InputLine("P: ", "ABC", 1, 24, 4, 0x50);
    EXPECT_EQ(s.pc.Text(1, 24, 8), "P: ABC x") << "prompt and width blanked, the rest kept";
    EXPECT_EQ(s.pc.AttrAt(7, 24), 0x50);
    EXPECT_EQ(s.pc.AttrAt(8, 24), 0x07);
    EXPECT_EQ(s.pc.CursorX(), 7) << "the cursor is put back";
    EXPECT_EQ(s.pc.CursorY(), 9);

    // The field is drawn again over the previous one, so leftovers of the old text would show.
    s.pc.AddKeys("X <Enter>");
    InputLine("P: ", "ABC", 1, 24, 4, 0x50);
    EXPECT_EQ(s.pc.Text(1, 24, 7), "P: X   ") << "the first key replaces the proposal";

    s.pc.AddKeys("<BS> <BS> <Enter>");
    InputLine("P: ", "ABC", 1, 24, 4, 0x50);
    EXPECT_EQ(s.pc.Text(1, 24, 7), "P: A   ");
}

// ------------------------------------------------------------------ messages

class ToolkitMessages : public ::testing::Test {
protected:
    // A fatal failure in SetUp() makes GoogleTest skip the test body, so no test goes on with a
    // session that did not start as expected.
    void SetUp() override { ASSERT_EQ(s.Run(), std::nullopt); }
    Session s;
};

TEST_F(ToolkitMessages, AlarmIsTwoTones) {
    long before = s.pc.Clock();
    // The argument sets the pitch, not a duration: 666 and 500 agree with a third and a quarter of
    // 2000 in whole numbers, and the clock moves by no more than the two tones, 80 + 40.
    Alarm(2000);
    ASSERT_EQ(s.pc.Tones().size(), 2u);
    EXPECT_EQ(s.pc.Tones()[0].hertz, 666);
    EXPECT_EQ(s.pc.Tones()[0].milliseconds, 80);
    EXPECT_EQ(s.pc.Tones()[1].hertz, 500);
    EXPECT_EQ(s.pc.Tones()[1].milliseconds, 40);
    EXPECT_EQ(s.pc.Tones()[1].at, before + 80);
    EXPECT_EQ(s.pc.Clock(), before + 120);
}

TEST_F(ToolkitMessages, EveryMessagePauses) {
    for (AfterMessage after : {AfterMessage::KeepText, AfterMessage::RestoreLine})
        for (Sound sound : {Sound::Silent, Sound::Alarm}) {
            // Used both to choose the expected values and to name the combination when a check
            // fails.
            bool clearAfter = after == AfterMessage::RestoreLine, beep = sound == Sound::Alarm;
            long before = s.pc.Clock();
            size_t tones = s.pc.Tones().size();
            ShowMessage(0x4E, "Text Not Found!", after, sound);
            // The pause lasts 1992, and the alarm's 120 comes on top of it rather than out of it.
            EXPECT_EQ(s.pc.Clock() - before, 1992 + (beep ? 120 : 0)) << clearAfter << beep;
            EXPECT_EQ(s.pc.Tones().size(), tones + (beep ? 2 : 0));
            if (clearAfter) {
                // The restored part is 56 columns wide: the padded file name and 28 blanks.
                EXPECT_EQ(s.pc.Text(1, 24, 56), Padded(ed.Buf.FileName, NameLength) + std::string(28, ' '));
                EXPECT_EQ(s.pc.AttrAt(1, 24), Cfg().MessageAttr);
            } else {
                EXPECT_EQ(s.pc.Text(1, 24, 15), "Text Not Found!");
                EXPECT_EQ(s.pc.AttrAt(1, 24), 0x4E);
            }
        }
}

TEST_F(ToolkitMessages, ClearingCoversNameAnd28Blanks) {
    // Four characters longer than the 56 columns that are cleared, so its tail must survive in
    // columns 57 to 60.
    std::string text(60, 'm');
    ShowMessage(Cfg().MessageAttr, text, AfterMessage::RestoreLine, Sound::Silent);
    EXPECT_EQ(s.pc.Text(57, 24, 4), "mmmm");
    EXPECT_EQ(s.pc.Text(1, 24, 56), Padded(ed.Buf.FileName, NameLength) + std::string(28, ' '));
    // Without the cut, 100 characters would run on into this row, so it is kept for comparison.
    std::string row25 = s.Row(25);
    ShowMessage(Cfg().MessageAttr, std::string(100, 'z'), AfterMessage::KeepText, Sound::Silent);
    EXPECT_EQ(s.Row(24), std::string(80, 'z'));
    EXPECT_EQ(s.Row(25), row25) << "cut to 80 characters";
}

// ------------------------------------------------------------------ screen save stack

class ToolkitScreenSave : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(s.Run(), std::nullopt); }
    LoggedSession s;
};

TEST_F(ToolkitScreenSave, RestoreGivesBackCellsExactly) {
    FillPattern(s.pc, 0);
    ScreenCells before = s.pc.Cells();
    ASSERT_TRUE(SaveScreen(18, 6, 66, 12));
    // The saved area is overwritten in several ways. The later fill with salt 0 puts the cells
    // outside the area back to their first state, and the scroll by 0 lines then blanks the area
    // itself. RestoreScreen() is thus left to bring back exactly the saved cells, and the whole
    // screen can be compared.
    FillPattern(s.pc, 5);
    for (int r = 6; r <= 12; ++r) WriteAt(18, r, 0x00, std::string(49, '\0'));
    FillPattern(s.pc, 0);
    ScrollRect(18, 6, 66, 12, 0, 0x12);
    RestoreScreen();
    EXPECT_EQ(s.pc.Cells(), before);
    EXPECT_EQ(tk.SaveStack.depth, 0);
}

TEST_F(ToolkitScreenSave, FittedTextsKeepTheirEllipsisThroughASaveAndRestore) {
    // One of the eight cells goes to the mark, so the last seven characters of the path remain.
    // Cutting at the end keeps the first five of six instead.
    WriteFitted(1, 24, 0x70, "/a/long/path/name", 8, Cut::AtStart);
    WriteFitted(30, 24, 0x70, "short", 8, Cut::AtEnd);
    WriteFitted(50, 24, 0x70, "a long name", 6, Cut::AtEnd);
    EXPECT_EQ(s.pc.Text(1, 24, 8), "~th/name");
    EXPECT_EQ(s.pc.Text(30, 24, 8), "short   ") << "a text that fits is padded, not marked";
    EXPECT_EQ(s.pc.Text(50, 24, 6), "a lon~");
    ScreenCells before = s.pc.Cells();
    // Index 23 * 80 is column 1 of row 24, and adding 54 gives column 55, the last cell of the
    // third text. The cell's code is '~' in both cases; glyph tells a cut mark from a real tilde.
    EXPECT_EQ(before[23 * 80].glyph, CellGlyph::Ellipsis);
    EXPECT_EQ(before[23 * 80 + 54].glyph, CellGlyph::Ellipsis);
    EXPECT_EQ(before[23 * 80 + 1].glyph, CellGlyph::Code);
    ASSERT_TRUE(SaveScreen(1, 20, 80, 25));
    // The glyph is not part of this count, though it has to come back with the cell.
    EXPECT_EQ(tk.SaveStack.slots[0].bytes, 80u * 6u * 2u) << "two bytes a cell, as ever";
    WriteAt(1, 24, 0x07, std::string(80, '~'));
    EXPECT_EQ(s.pc.At(1, 24).glyph, CellGlyph::Code) << "a written cell shows its code";
    RestoreScreen();
    EXPECT_EQ(s.pc.Cells(), before);
}

TEST_F(ToolkitScreenSave, ThreeDeepFourthRefused) {
    std::vector<ScreenCells> layers;
    // Each level gets its own pattern, so restoring in the wrong order would show.
    for (uint8_t level = 0; level < 3; ++level) {
        FillPattern(s.pc, level);
        layers.push_back(s.pc.Cells());
        ASSERT_TRUE(SaveScreen(1, 1, 80, 25)) << int(level);
    }
    // A fourth pattern, so that the first restore has something to change.
    FillPattern(s.pc, 9);
    size_t tones = s.pc.Tones().size();
    EXPECT_FALSE(SaveScreen(10, 10, 20, 12));
    EXPECT_EQ(tk.SaveStack.depth, 3);
    // The message is gone by now, so it is searched for in the recorded screens; the pointer is
    // null when it never appeared, hence the assertion before it is used.
    const ScreenCells* told = s.pc.Showing(1, 24, " Max screen save depth reached! ");
    ASSERT_TRUE(told);
    EXPECT_EQ(FrameAttr(*told, 1, 24), Cfg().ErrorAttr);
    EXPECT_EQ(s.pc.Tones().size(), tones + 2);
    // Last saved, first restored.
    for (int level = 2; level >= 0; --level) {
        RestoreScreen();
        EXPECT_EQ(s.pc.Cells(), layers[level]) << level;
    }
    EXPECT_EQ(tk.SaveStack.depth, 0);
}

TEST_F(ToolkitScreenSave, ReserveHeldOnlyWhileStackIsEmpty) {
    ASSERT_NE(tk.ReserveBlock, nullptr);
    size_t free = tk.Heap->TotalFree();
    ASSERT_TRUE(SaveScreen(1, 1, 80, 25));
    EXPECT_EQ(tk.ReserveBlock, nullptr);
    // Measured after the first save, because that one also gives the reserve back to the heap;
    // from here the difference is the second screen alone, 80 * 25 * 2 bytes.
    size_t atDepthOne = tk.Heap->TotalFree();
    ASSERT_TRUE(SaveScreen(1, 1, 80, 25));
    EXPECT_EQ(atDepthOne - tk.Heap->TotalFree(), 4000u) << "a full screen is 4000 bytes";
    RestoreScreen();
    EXPECT_EQ(tk.ReserveBlock, nullptr);
    RestoreScreen();
    EXPECT_NE(tk.ReserveBlock, nullptr);
    // Equal to the start only if both screens were freed and the reserve was taken again.
    EXPECT_EQ(tk.Heap->TotalFree(), free);
}

// Takes blocks until not even a small one fits.
std::vector<std::pair<void*, size_t>> ExhaustHeap() {
    std::vector<std::pair<void*, size_t>> taken;
    // Begins at 1 MiB and halves down to 8 bytes, taking blocks of each size until one is refused.
    // The size is kept with each block because Free() needs it.
    for (size_t size = 1 << 20; size >= 8; size /= 2)
        while (void* block = tk.Heap->Allocate(size)) taken.emplace_back(block, size);
    return taken;
}

TEST_F(ToolkitScreenSave, FirstPopUpOpensOnFullHeap) {
    // The reserve is still held at this point, so its memory is not among the blocks taken here.
    auto taken = ExhaustHeap();
    ASSERT_LT(tk.Heap->LargestFree(), 4000u);
    ASSERT_TRUE(SaveScreen(1, 1, 80, 25)) << "the reserve makes room";
    RestoreScreen();
    EXPECT_NE(tk.ReserveBlock, nullptr) << "and is held again afterwards";
    ASSERT_TRUE(SaveScreen(1, 1, 80, 25)) << "so the next pop-up opens too";
    RestoreScreen();
    // Blocks go back with the sizes they were allocated with.
    for (auto [block, size] : taken) tk.Heap->Free(block, size);
}

TEST_F(ToolkitScreenSave, NoMemoryRefusesAndLeavesStateAsItWas) {
    // The reserve is released by hand before the heap is filled, so ExhaustHeap() can take that
    // memory as well. The pointer is cleared so that it does not name a freed block.
    tk.Heap->Free(tk.ReserveBlock, ReserveBlockSize);
    tk.ReserveBlock = nullptr;
    auto taken = ExhaustHeap();
    size_t tones = s.pc.Tones().size();
    EXPECT_FALSE(SaveScreen(18, 6, 66, 12));
    EXPECT_EQ(tk.SaveStack.depth, 0);
    // A refused save must not conjure up a reserve that was not held before.
    EXPECT_EQ(tk.ReserveBlock, nullptr);
    const ScreenCells* told = s.pc.Showing(1, 24, " No Memory for Screens! ");
    ASSERT_TRUE(told);
    EXPECT_EQ(FrameAttr(*told, 1, 24), Cfg().ErrorAttr);
    EXPECT_EQ(s.pc.Tones().size(), tones + 2);
    // Once the memory is back, the same request succeeds, which shows that the refusal left
    // nothing behind.
    for (auto [block, size] : taken) tk.Heap->Free(block, size);
    EXPECT_TRUE(SaveScreen(18, 6, 66, 12)) << "a later save works";
    RestoreScreen();
}

// ------------------------------------------------------------------ error box

class ToolkitErrorBox : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(s.Run(), std::nullopt); }
    // The box as it stands while it waits for a key.
    void ShowAndStop(const std::string& text) {
        // None of these keys closes the box, so it goes on waiting until the script ends, and the
        // exception leaves it on the screen.
        s.pc.AddKeys("<Enter> <Space> <F3>");
        EXPECT_THROW(ErrorBox(text), KeyScriptEnded);
    }
    Session s;
};

TEST_F(ToolkitErrorBox, Layout) {
    ShowAndStop("Caution: *** Disk Error ***");
    const Settings& c = Cfg();
    EXPECT_EQ(s.pc.Text(31, 6, 21), "[   W A R N I N G   ]");
    // The title adds the top attribute bit, which makes text blink in PC text mode.
    EXPECT_EQ(s.pc.AttrAt(31, 6), c.ErrorAttr | 0x80);
    EXPECT_EQ(s.pc.Text(18, 6, 1), "\xC9");
    EXPECT_EQ(s.pc.Text(66, 6, 1), "\xBB");
    EXPECT_EQ(s.pc.Text(18, 12, 49), "\xC8" + std::string(47, '\xCD') + "\xBC");
    EXPECT_EQ(s.pc.AttrAt(18, 12), c.ErrorFrameAttr);
    // The inside is 47 columns wide and the text 27 characters long, which leaves 10 blanks on
    // each side.
    EXPECT_EQ(s.pc.Text(19, 8, 47), std::string(10, ' ') + "Caution: *** Disk Error ***" + std::string(10, ' '));
    EXPECT_EQ(s.pc.AttrAt(28, 8), c.ErrorBoxAttr);
    EXPECT_EQ(s.pc.Text(30, 10, 26), " Press ESC to continue... ");
    EXPECT_EQ(s.pc.Text(19, 9, 47), std::string(47, ' '));
    EXPECT_EQ(s.pc.AttrAt(40, 11), c.ErrorBoxAttr);
    EXPECT_EQ(s.pc.Tones().size(), 2u);
}

TEST_F(ToolkitErrorBox, TextIsCutAndCentred) {
    // 50 characters are cut to 44. Of the three columns left over, the smaller half goes to the
    // left: one blank before the text, two after it.
    ShowAndStop(std::string(44, 'a') + "bcdef0");
    EXPECT_EQ(s.pc.Text(19, 8, 47), " " + std::string(44, 'a') + "  ");
    // The first box ended by exception and its screen is still on the stack; the second one starts
    // from an empty stack.
    tk.SaveStack = ScreenSaveStack{};
    ShowAndStop("x");
    // One character in 47 columns has 23 blanks before it, so it stands in column 19 + 23 = 42.
    EXPECT_EQ(s.pc.Text(41, 8, 3), " x ");
}

TEST_F(ToolkitErrorBox, OnlyEscClosesAndScreenComesBack) {
    FillPattern(s.pc, 3);
    ScreenCells before = s.pc.Cells();
    // The keys before <Esc> must be read and ignored; the count of pending keys then shows that
    // the box closed on the last one.
    s.pc.AddKeys("<Enter> <Space> <F1> a <Up> <Esc>");
    ErrorBox("Memory Full-Function Terminated!");
    EXPECT_EQ(s.pc.PendingKeys(), 0u);
    EXPECT_EQ(s.pc.Cells(), before);
    EXPECT_EQ(tk.SaveStack.depth, 0);
    EXPECT_NE(tk.ReserveBlock, nullptr);
}

TEST_F(ToolkitErrorBox, FullStackShowsNoBox) {
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(SaveScreen(1, 1, 80, 25));
    FillPattern(s.pc, 1);
    // No key is queued, so a call that waited for one would throw. Returning normally shows that
    // nothing is read when the box cannot open.
    ErrorBox("Caution: *** Disk Error ***");
    EXPECT_NE(s.pc.Text(31, 6, 21), "[   W A R N I N G   ]");
    EXPECT_EQ(tk.SaveStack.depth, 3);
    for (int i = 0; i < 3; ++i) RestoreScreen();
}

// ------------------------------------------------------------------ boxes

class ToolkitBoxes : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(s.Run(), std::nullopt); }
    // Whether a frame stood at exactly these corners in the given frame.
    static bool FrameAt(const ScreenCells& f, int left, int top, int right, int bottom) {
        // Samples the four corners and one cell each of the top and left sides. The box must be at
        // least three cells wide and high, or the sampled side cells would be corners.
        auto ch = [&](int c, int r) { return f[(r - 1) * 80 + c - 1].ch; };
        return ch(left, top) == 0xC9 && ch(right, top) == 0xBB && ch(left, bottom) == 0xC8 &&
               ch(right, bottom) == 0xBC && ch(left + 1, top) == 0xCD && ch(left, top + 1) == 0xBA;
    }
    LoggedSession s;
};

TEST_F(ToolkitBoxes, OpenWithoutAnimation) {
    Cfg().ExplodingBoxes = false;
    FillPattern(s.pc, 0);
    size_t delays = s.pc.Delays().size();
    OpenBox(18, 6, 66, 12, 0x4E, BoxFill::Clear, 0x4F);
    EXPECT_EQ(s.pc.Delays().size(), delays);
    EXPECT_TRUE(FrameAt(s.pc.Cells(), 18, 6, 66, 12));
    EXPECT_EQ(s.pc.AttrAt(18, 6), 0x4E);
    EXPECT_EQ(s.pc.Text(19, 7, 47), std::string(47, ' '));
    EXPECT_EQ(s.pc.AttrAt(19, 7), 0x4F);
    // The pattern holds no blanks, so a blank in column 17 or 67 would mean clearing beyond the
    // box.
    EXPECT_NE(s.pc.Text(17, 7, 1), " ") << "outside untouched";
    EXPECT_NE(s.pc.Text(67, 12, 1), " ");
}

struct ExplodeCase {
    int left, top, right, bottom;
    // Corners of the frame at each step, as left, top, right, bottom.
    std::vector<std::array<int, 4>> steps;
    friend void PrintTo(const ExplodeCase& c, std::ostream* out) {
        *out << "(" << c.left << ", " << c.top << ")-(" << c.right << ", " << c.bottom << ")";
    }
};

class ToolkitExplode : public ToolkitBoxes, public ::testing::WithParamInterface<ExplodeCase> {};

TEST_P(ToolkitExplode, GrowsFromCentre) {
    const ExplodeCase& c = GetParam();
    Cfg().ExplodingBoxes = false;
    FillPattern(s.pc, 0);
    OpenBox(c.left, c.top, c.right, c.bottom, 0x4E, BoxFill::Clear, 0x4F);
    // The box drawn at once serves as the reference for how the animation must end.
    ScreenCells still = s.pc.Cells();

    Cfg().ExplodingBoxes = true;
    // The same pattern is laid down again, so both drawings start from equal screens; older
    // recorded frames are dropped so that frames[0] is the first step.
    FillPattern(s.pc, 0);
    s.pc.frames.clear();
    size_t delays = s.pc.Delays().size();
    OpenBox(c.left, c.top, c.right, c.bottom, 0x4E, BoxFill::Clear, 0x4F);
    std::vector<int> waits(s.pc.Delays().begin() + delays, s.pc.Delays().end());
    EXPECT_EQ(waits, std::vector<int>(c.steps.size(), 15));
    ASSERT_EQ(s.pc.frames.size(), c.steps.size());
    for (size_t i = 0; i < c.steps.size(); ++i) {
        auto [l, t, r, b] = c.steps[i];
        EXPECT_TRUE(FrameAt(s.pc.frames[i], l, t, r, b)) << "step " << i + 1;
    }
    EXPECT_EQ(s.pc.Cells(), still) << "ends as the box drawn at once";
}

// In these boxes the number of steps is half the height, and the width grows in equal whole steps.
// For (18,6)-(66,12) that is 3 steps of 8 columns each way from the centre at 42. In the 80-column
// box 39 / 11 gives 3 columns a step, so the last recorded frame reaches just 7 to 73, and the box
// must still end at its full width.
INSTANTIATE_TEST_SUITE_P(
    Boxes, ToolkitExplode,
    ::testing::Values(ExplodeCase{18, 6, 66, 12, {{34, 8, 50, 10}, {26, 7, 58, 11}, {18, 6, 66, 12}}},
                      ExplodeCase{10, 5, 20, 15,
                                  {{14, 9, 16, 11}, {13, 8, 17, 12}, {12, 7, 18, 13}, {11, 6, 19, 14}, {10, 5, 20, 15}}},
                      ExplodeCase{5, 5, 7, 7, {{5, 5, 7, 7}}},
                      ExplodeCase{1, 1, 80, 23,
                                  {{37, 11, 43, 13}, {34, 10, 46, 14}, {31, 9, 49, 15}, {28, 8, 52, 16},
                                   {25, 7, 55, 17}, {22, 6, 58, 18}, {19, 5, 61, 19}, {16, 4, 64, 20},
                                   {13, 3, 67, 21}, {10, 2, 70, 22}, {7, 1, 73, 23}}}),
    testing::ByPrinted());

TEST_F(ToolkitBoxes, FrameOverTextKeepsInterior) {
    FillPattern(s.pc, 2);
    ScreenCells before = s.pc.Cells();
    DrawFrame(10, 5, 30, 9, 0x70);
    EXPECT_TRUE(FrameAt(s.pc.Cells(), 10, 5, 30, 9));
    for (int r = 6; r <= 8; ++r)
        for (int c = 11; c <= 29; ++c) EXPECT_EQ(s.pc.At(c, r), before[(r - 1) * 80 + c - 1]);
    // With KeepInside the last argument has no effect on the interior; index 6 * 80 + 49 is the
    // cell at (50,7).
    OpenBox(40, 5, 60, 9, 0x70, BoxFill::KeepInside, 0);
    EXPECT_EQ(s.pc.At(50, 7), before[6 * 80 + 49]) << "no clearing without clear";
}

// ------------------------------------------------------------------ screen output

TEST(ToolkitScreen, WriteAtCellsAndWrap) {
    Session s;
    FillPattern(s.pc, 0);
    ScreenCells before = s.pc.Cells();
    WriteAt(5, 5, 0x1E, "");
    EXPECT_EQ(s.pc.Cells(), before);
    GotoXY(3, 3);
    // Columns 75 to 80 take six characters, and the other four continue at the start of row 11.
    WriteAt(75, 10, 0x1E, "0123456789");
    EXPECT_EQ(s.pc.Text(75, 10, 6), "012345");
    EXPECT_EQ(s.pc.Text(1, 11, 4), "6789");
    EXPECT_EQ(s.pc.AttrAt(4, 11), 0x1E);
    EXPECT_EQ(s.pc.CursorX(), 3) << "the cursor does not move";
    // Forty characters fill row 1 and forty more go to row 2. The rest is cut, so the cell at
    // (41,2) still has its pattern.
    WriteAt(41, 1, 0x07, std::string(100, 'q'));
    EXPECT_EQ(s.pc.Text(1, 2, 40), std::string(40, 'q'));
    EXPECT_EQ(s.pc.At(41, 2), before[80 + 40]) << "only 80 characters";
    // The length is given because a string built from the literal alone would end at the zero.
    // Zero, bell and escape are stored as characters and not acted upon.
    WriteAt(1, 3, 0x07, std::string("\0\x07\x1B", 3));
    EXPECT_EQ(s.pc.Text(1, 3, 3), std::string("\0\x07\x1B", 3));
}

TEST(ToolkitScreen, ScrollRect) {
    Session s;
    for (int r = 1; r <= 5; ++r) WriteAt(1, r, 0x07, std::string(10, static_cast<char>('0' + r)));
    // A negative count moves the rectangle's content down: row 2 becomes blank in columns 2 to 4
    // with the given attribute, row 3 receives the 2s, and the 4s drop out. Columns outside the
    // rectangle stay.
    ScrollRect(2, 2, 4, 4, -1, 0x30);
    EXPECT_EQ(s.pc.Text(1, 2, 6), "2   22");
    EXPECT_EQ(s.pc.Text(1, 3, 6), "322233");
    EXPECT_EQ(s.pc.Text(1, 4, 6), "433344");
    EXPECT_EQ(s.pc.Text(1, 5, 6), "555555");
    EXPECT_EQ(s.pc.AttrAt(3, 2), 0x30);
    // A positive count moves it up again and blanks the bottom row; a count of 0, used below,
    // blanks the whole rectangle.
    ScrollRect(2, 2, 4, 4, 1, 0x40);
    EXPECT_EQ(s.pc.Text(1, 2, 6), "222222");
    EXPECT_EQ(s.pc.Text(1, 3, 6), "333333");
    EXPECT_EQ(s.pc.Text(1, 4, 6), "4   44");
    ScrollRect(1, 1, 3, 1, 0, 0x50);
    EXPECT_EQ(s.pc.Text(1, 1, 5), "   11");
}

TEST(ToolkitScreen, HexByteAndCursorKinds) {
    Session s;
    EXPECT_EQ(HexByte(255), "FF");
    EXPECT_EQ(HexByte(10), "0A");
    EXPECT_EQ(HexByte(0), "00");
    struct Case {
        bool mono;
        int kind;
        // A hidden cursor starts one scan line past its end: 8 over 7 in colour, 14 over 13 in
        // monochrome.
        int start, end;
    };
    for (const Case& c : {Case{false, CursorNone, 8, 7}, Case{false, CursorLine, 7, 7},
                          Case{false, CursorHalfBlock, 4, 7}, Case{true, CursorNone, 14, 13},
                          Case{true, CursorLine, 13, 13}, Case{true, CursorHalfBlock, 7, 13}}) {
        // The display type is set first, because the same kind gives different scan lines on each.
        s.pc.SetMonochrome(c.mono);
        SetCursorKind(c.kind);
        EXPECT_EQ(s.pc.GetCursorScanLines().start, c.start) << c.mono << c.kind;
        EXPECT_EQ(s.pc.GetCursorScanLines().end, c.end) << c.mono << c.kind;
    }
}

TEST(ToolkitScreen, StoredCursorShapeKeepsHiddenBit) {
    Session s;
    s.pc.SetCursorScanLines(CursorScanLines{0x16, 0x27, false});
    StoreCursorShape(CursorStore::Save);
    // Hides the cursor between saving and restoring. The restore brings back the lines as 6 and 7,
    // without the upper digit of 0x16 and 0x27, and leaves the cursor hidden although it was
    // visible when saved.
    s.pc.SetCursorScanLines(CursorScanLines{1, 2, true});
    StoreCursorShape(CursorStore::Restore);
    EXPECT_EQ(s.pc.GetCursorScanLines(), (CursorScanLines{6, 7, true}));
}

}  // namespace
}  // namespace morvane

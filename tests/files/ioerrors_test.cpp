/*
 * Checks the message text for each error code and what CheckIO does with a code pending in a
 * TextFile. FailToOpen leaves such a code behind, and the test then hands the file to CheckIO in
 * one of two modes. Tolerant takes the code and leaves screen and speaker alone; Fatal clears the
 * screen, shows the message, sounds the alarm and throws ProgramEnded. The tests that call CheckIO
 * run the editor first, so there is a drawn screen to keep or to clear.
 */
#include <gtest/gtest.h>

#include "core/editor.h"
#include "platform/host/textfile.h"
#include "files/ioerrors.h"
#include "support/alarms.h"
#include "support/io_result.h"
#include "support/session.h"

namespace morvane {
namespace {

using testing::Session;

TEST(IOErrors, MessageTexts) {
    struct Case {
        int code;
        std::string text;
    };
    // The number of an unknown code fills five places after the colon: four blanks before 1, three
    // before 42, two before 200.
    for (const Case& c : {Case{2, "File not found"}, Case{3, "Path not found"},
                          Case{4, "Too many files open"}, Case{5, "File access denied"},
                          Case{6, "Invalid file handle"}, Case{12, "Invalid file access code"},
                          Case{100, "Disk read error"}, Case{101, "Disk write error"},
                          Case{102, "File not assigned"}, Case{103, "File not open"},
                          Case{104, "File not open for input"}, Case{105, "File not open for output"},
                          Case{106, "Invalid numeric format"}, Case{150, "Disk is write protected"},
                          Case{151, "Unknown unit"}, Case{152, "Drive not ready"},
                          Case{153, "Unknown command"}, Case{154, "CRC error in data"},
                          Case{155, "Bad drive request structure length"},
                          Case{156, "Disk seek error"}, Case{157, "Unknown media type"},
                          Case{158, "Sector not found"}, Case{160, "Drive write fault"},
                          Case{161, "Drive read fault"}, Case{162, "Hardware failure"},
                          Case{1, "Error code unknown to Me:    1"},
                          Case{42, "Error code unknown to Me:   42"},
                          Case{200, "Error code unknown to Me:  200"}})
        EXPECT_EQ(IOErrorText(IOResult{c.code}), c.text) << c.code;
    // Only requires that there is some text; the wording for this code is left open.
    EXPECT_FALSE(IOErrorText(IOResult{159}).empty());
}

// A failed opening of a file object leaves the code pending.
void FailToOpen(TextFile& file, const std::string& name) {
    file.Assign(name);
    // Shows that assigning a name leaves no error, so the code pending afterwards can only come
    // from Reset.
    ASSERT_EQ(file.TakeResult(), IOResult::Ok);
    file.Reset();
}

TEST(IOErrors, TolerantTakesCodeSilently) {
    Session s;
    ASSERT_EQ(s.Run(), std::nullopt);
    auto screen = s.pc.Cells();
    TextFile file;
    FailToOpen(file, "MISSING.TXT");
    CheckIO(file, IOMode::Tolerant);
    EXPECT_EQ(file.TakeResult(), IOResult::Ok) << "the code is taken";
    // With the code already taken even Fatal must return; a ProgramEnded thrown here would fail
    // the test.
    CheckIO(file, IOMode::Fatal);
    EXPECT_EQ(s.pc.Cells(), screen);
    EXPECT_TRUE(s.pc.Tones().empty());
}

TEST(IOErrors, FatalClearsScreenNamesErrorAndExits) {
    Session s;
    ASSERT_EQ(s.Run(), std::nullopt);
    TextFile file;
    FailToOpen(file, "NODIR\\X.TXT");
    // Stays -1 if CheckIO returns without throwing, and the check for 3 then fails.
    int status = -1;
    try {
        CheckIO(file, IOMode::Fatal);
    } catch (const ProgramEnded& end) {
        status = end.status;
    }
    EXPECT_EQ(status, 3);
    // The 14 characters of the message and 66 blanks fill the 80 columns, so nothing of the
    // editor's screen is left on the row.
    EXPECT_EQ(s.Row(1), "Path not found" + std::string(66, ' '));
    for (int r = 2; r <= 25; ++r) EXPECT_EQ(s.Row(r), std::string(80, ' ')) << r;
    EXPECT_EQ(s.pc.AttrAt(1, 1), s.pc.StartupAttr());
    EXPECT_EQ(s.pc.Tones().size(), 2u);
    EXPECT_EQ(testing::Alarms(s.pc), 1);
    EXPECT_EQ(s.pc.Delays().back(), Cfg().MessagePause);
    EXPECT_EQ(s.pc.GetCursorScanLines(), tk.SavedCursorShape);
}

}  // namespace
}  // namespace morvane

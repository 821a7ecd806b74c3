/*
 * Reads a small file ahead of its load and checks when the finished chain of lines is handed over
 * and when it is refused. The fixture starts the read and waits for it, so a test begins with a
 * completed chain. Each test then asks for that chain with the stamp of the file as it stands now,
 * or with no stamp. Free heap is compared with the amount noted at the start to show whether
 * blocks were taken.
 */
#include "files/reading/readahead.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <memory>
#include <string>
#include <vector>

#include "text/linestore.h"
#include "support/session.h"

namespace morvane {
namespace {

using testing::LineText;
using testing::Session;

std::vector<std::string> ChainLines(LineRecord* first) {
    std::vector<std::string> lines;
    for (const LineRecord* line = first; line; line = line->next) lines.push_back(LineText(line));
    return lines;
}

class ReadAhead : public ::testing::Test {
protected:
    void SetUp() override {
        session.WriteFile("TEXT.TXT", "one\r\ntwo\r\nthree");
        ed.Text.LineLength = 120;
        tk.Heap = std::make_unique<WorkSpace>(1 << 20);
        // Noted before the read starts, so that a later difference counts only the blocks of a
        // taken chain.
        empty = tk.Heap->TotalFree();
        ahead = StartReadAhead("TEXT.TXT");
        tk.Heap->AwaitFillAhead();
    }
    std::optional<FileStamp> Opened() {
        file.Assign("TEXT.TXT");
        file.Reset();
        return file.TakeResult() == IOResult::Ok ? file.PositionalStamp() : std::nullopt;
    }
    Session session;
    TextFile file;
    std::shared_ptr<ChainReadAhead> ahead;
    size_t empty = 0;
};

TEST_F(ReadAhead, TheLoadTakesTheChainOfTheSameFile) {
    std::optional<ChainTaken> taken = TakeReadAhead(ahead, Opened());
    ASSERT_TRUE(taken);
    EXPECT_EQ(ChainLines(taken->first), (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_EQ(taken->outcome.last->number, 3);
    EXPECT_EQ(empty - tk.Heap->TotalFree(), 3 * WorkSpace::Footprint(LineBlockSize(ed.Text)));
    EXPECT_FALSE(TakeReadAhead(ahead, Opened())) << "it is taken once";
}

TEST_F(ReadAhead, AFileChangedSinceIsReadAgain) {
    session.WriteFile("TEXT.TXT", "changed\r\n");
    EXPECT_FALSE(TakeReadAhead(ahead, Opened()));
    EXPECT_EQ(tk.Heap->TotalFree(), empty) << "nothing is taken";
}

TEST_F(ReadAhead, MemoryTakenSinceLeavesTheChainBehind) {
    // Nothing about the file changes here: one 64-byte block allocated after the read is enough to
    // have the chain refused.
    void* block = tk.Heap->Allocate(64);
    EXPECT_FALSE(TakeReadAhead(ahead, Opened()));
    tk.Heap->Free(block, 64);
}

TEST_F(ReadAhead, AFileThatCannotBeOpenedTakesNothing) {
    EXPECT_FALSE(TakeReadAhead(ahead, std::nullopt));
    EXPECT_EQ(tk.Heap->TotalFree(), empty);
}

// A pipe is never opened ahead: opening it would wait for a writer.
TEST_F(ReadAhead, APipeIsNotOpened) {
    ASSERT_EQ(mkfifo("PIPE", 0600), 0);
    ahead = StartReadAhead("PIPE");
    tk.Heap->AwaitFillAhead();
    EXPECT_FALSE(TakeReadAhead(ahead, std::nullopt));
}

}  // namespace
}  // namespace morvane

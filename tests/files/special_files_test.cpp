// Names that stand for something other than a regular file: a directory, a
// FIFO, a socket, a device. They load as a file that cannot be opened, and a
// save refuses them without moving, erasing or replacing anything.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <ostream>

#include "support/screen_log.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;
using testing::LoggedSession;

// bind creates the entry in the file system, and it stays there after the descriptor is closed.
// The zeroed address and the copy limit keep the path terminated.
bool MakeSocket(const char* name) {
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, name, sizeof address.sun_path - 1);
    bool bound = bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return bound;
}

struct Special {
    const char* name;
    const char* dosName;
    const char* hostPath;  // what the name stands for
    // Called from the test body once the session exists, because the relative names are created in
    // the current directory.
    std::function<bool()> make;  // false: cannot be made here
    friend std::ostream& operator<<(std::ostream& out, const Special& special) { return out << special.name; }
};

// The link points to a FIFO, so the name looks like an ordinary text file and its target decides.
// The device node is tried for root alone; other users skip that case.
const Special Specials[] = {
    {"Fifo", "PIPE", "PIPE", [] { return mkfifo("PIPE", 0644) == 0; }},
    {"Directory", "DIRX", "DIRX", [] { return mkdir("DIRX", 0755) == 0; }},
    {"Socket", "SOCK", "SOCK", [] { return MakeSocket("SOCK"); }},
    {"DevZero", "C:\\dev\\zero", "/dev/zero", [] { return true; }},
    {"OwnDeviceNode", "NODE", "NODE", [] { return geteuid() == 0 && mknod("NODE", S_IFCHR | 0600, makedev(1, 3)) == 0; }},
    {"LinkToFifo", "LINK.TXT", "LINK.TXT", [] { return mkfifo("TARGET", 0644) == 0 && symlink("TARGET", "LINK.TXT") == 0; }},
};

class SpecialFile : public ::testing::TestWithParam<Special> {
protected:
    // lstat looks at the link itself, so a link replaced by a regular file would be noticed. The
    // result is 0 when the entry is gone.
    mode_t Kind() const {
        struct stat info;
        return lstat(GetParam().hostPath, &info) == 0 ? info.st_mode & S_IFMT : 0;
    }
    LoggedSession s{{GetParam().dosName}};
};

TEST_P(SpecialFile, LoadsAsNewFileAndIsNeverReplaced) {
    if (!GetParam().make()) GTEST_SKIP() << "cannot make it here (a device node needs root)";
    // Recorded before the editor touches the name, to be compared after the refused save.
    mode_t kind = Kind();
    ASSERT_NE(kind, 0u);
    // Opening a FIFO for reading normally waits for a writer, and /dev/zero never ends, so a plain
    // open and read would hang here.
    ASSERT_EQ(s.Run(), std::nullopt) << "the load neither blocks nor reads";
    EXPECT_TRUE(s.pc.Showing(28, 25, "New File..."));
    EXPECT_EQ(s.session.Lines(), std::vector<std::string>{""});

    ed.Buf.TopLine->characters[0] = 'x';
    ed.Buf.TopLine->length = 1;
    ed.Buf.Changed = true;
    EXPECT_EQ(s.Run("<F3> <Enter> <Esc>"), std::nullopt);
    EXPECT_TRUE(s.pc.Showing(42 - 9, 8, "File access denied"));
    EXPECT_TRUE(ed.Buf.Changed);
    EXPECT_EQ(Kind(), kind) << "still there, as it was";
    // A refused save must not have begun with the backup: for LINK.TXT no LINK.BCK may exist.
    EXPECT_FALSE(fs::exists(fs::path(GetParam().hostPath).replace_extension(".BCK")));

    EXPECT_EQ(s.Run("<F3> SAFE.TXT <Enter>"), std::nullopt) << "editing goes on";
    EXPECT_EQ(s.session.ReadFile("SAFE.TXT"), "x\r\n");
}

INSTANTIATE_TEST_SUITE_P(Entries, SpecialFile, ::testing::ValuesIn(Specials),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace morvane

/*
 * Appends to and reads back files whose DOS names ResolveDosPath first turns into host paths; a
 * name it refuses ends the call at once. No descriptor outlives a call, so the file itself is all
 * that writer and reader share.
 */
#include "platform/host/recordfile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>

#include "platform/formats/dospath.h"

namespace morvane {

bool AppendRecord(const std::string& fileName, const std::string& record) {
    HostPath host = ResolveDosPath(fileName);
    if (host.code != IOResult::Ok) return false;
    int fd = open(host.path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    ssize_t written;
    // Repeated only when interrupted before any byte was taken; a short write is not continued,
    // since another run's record may already follow it.
    do written = write(fd, record.data(), record.size());
    while (written < 0 && errno == EINTR);
    bool whole = written == static_cast<ssize_t>(record.size());
    return close(fd) == 0 && whole;
}

std::optional<std::string> ReadRecords(const std::string& fileName, size_t most) {
    HostPath host = ResolveDosPath(fileName);
    if (host.code != IOResult::Ok) return std::nullopt;
    // O_NONBLOCK keeps the open from waiting for a writer when the name is a FIFO.
    int fd = open(host.path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string bytes(most, '\0');
    size_t held = 0;
    while (held < most) {
        ssize_t count = read(fd, bytes.data() + held, most - held);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) break;
        held += static_cast<size_t>(count);
    }
    close(fd);
    bytes.resize(held);
    return bytes;
}

std::string AbsoluteHostPath(const std::string& fileName) {
    HostPath host = ResolveDosPath(fileName);
    if (host.code != IOResult::Ok || host.path.empty()) return "";
    size_t slash = host.path.rfind('/');
    // Only the directory is resolved, so the file itself need not exist: "a.txt" gives ".",
    // "/a.txt" gives "/", "/d/a.txt" gives "/d".
    std::string directory = slash == std::string::npos ? "." : slash == 0 ? "/" : host.path.substr(0, slash);
    std::string last = slash == std::string::npos ? host.path : host.path.substr(slash + 1);
    std::unique_ptr<char, void (*)(void*)> real(realpath(directory.c_str(), nullptr), std::free);
    if (!real) return "";
    std::string base = real.get();
    return base + (base.back() == '/' ? "" : "/") + last;
}

}  // namespace morvane

// How the editor starts another process: with every signal unblocked and the
// ones the editor ignores or catches for itself back at their defaults.
#pragma once

#include <signal.h>
#include <spawn.h>

namespace morvane {

// Whether the process joins the editor's process group or leads one of its own,
// which can then be ended whole.
enum class ProcessGroup { Editor, Own };

class SpawnAttributes {
public:
    explicit SpawnAttributes(ProcessGroup group = ProcessGroup::Editor) {
        posix_spawnattr_init(&attributes_);
        sigset_t defaults;
        sigemptyset(&defaults);
        // A save ignores SIGXFSZ from then on, so that a full file reports an error instead of ending the editor.
        for (int signal : {SIGINT, SIGQUIT, SIGTSTP, SIGTTIN, SIGTTOU, SIGPIPE, SIGCHLD, SIGXFSZ})
            sigaddset(&defaults, signal);
        posix_spawnattr_setsigdefault(&attributes_, &defaults);
        sigset_t none;
        sigemptyset(&none);
        posix_spawnattr_setsigmask(&attributes_, &none);
        short flags = POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK;
        if (group == ProcessGroup::Own) {
            posix_spawnattr_setpgroup(&attributes_, 0);
            flags |= POSIX_SPAWN_SETPGROUP;
        }
        posix_spawnattr_setflags(&attributes_, flags);
    }
    ~SpawnAttributes() { posix_spawnattr_destroy(&attributes_); }
    SpawnAttributes(const SpawnAttributes&) = delete;
    SpawnAttributes& operator=(const SpawnAttributes&) = delete;
    const posix_spawnattr_t* get() const { return &attributes_; }

private:
    posix_spawnattr_t attributes_;
};

}  // namespace morvane

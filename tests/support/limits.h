// Resource limits lowered for the life of an object: a full disk, no file descriptors.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace morvane::testing {

class Limit {
public:
    using Resource = decltype(RLIMIT_FSIZE);
    Limit(Resource resource, rlim_t value) : resource_(resource) {
        getrlimit(resource_, &saved_);
        rlimit lowered = saved_;
        lowered.rlim_cur = value;
        setrlimit(resource_, &lowered);
    }
    ~Limit() { setrlimit(resource_, &saved_); }
    Limit(const Limit&) = delete;
    Limit& operator=(const Limit&) = delete;

private:
    Resource resource_;
    rlimit saved_;
};

// The file-size limit as a full disk: a write past it fails instead of raising SIGXFSZ.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) : previous_(std::signal(SIGXFSZ, SIG_IGN)), limit_(RLIMIT_FSIZE, bytes) {}
    ~FullDisk() { std::signal(SIGXFSZ, previous_); }

private:
    void (*previous_)(int);
    Limit limit_;
};

}  // namespace morvane::testing

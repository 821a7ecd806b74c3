// A few threads that run one job together: each call of Run hands every
// thread its own part number and returns when all parts are done. The threads
// take no signals, which stay with the thread that handles them.
#pragma once

#include <signal.h>

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace morvane {

class WorkerTeam {
public:
    // wanted, or fewer when the machine runs fewer threads at once.
    static int Suggested(int wanted);

    explicit WorkerTeam(int parts);  // the calling thread does part 0
    ~WorkerTeam();
    WorkerTeam(const WorkerTeam&) = delete;
    WorkerTeam& operator=(const WorkerTeam&) = delete;

    int Parts() const { return static_cast<int>(helpers_.size()) + 1; }
    void Run(const std::function<void(int part)>& job);

private:
    void Serve(int part);

    std::vector<std::thread> helpers_;
    std::mutex mutex_;
    std::condition_variable start_, done_;
    const std::function<void(int)>* job_ = nullptr;
    size_t round_ = 0;   // counts the calls of Run
    int busy_ = 0;       // helpers still at the current round
    bool stop_ = false;
};

// Starts threads with every signal blocked while it lives.
class SignalsBlocked {
public:
    SignalsBlocked();
    ~SignalsBlocked();
    SignalsBlocked(const SignalsBlocked&) = delete;
    SignalsBlocked& operator=(const SignalsBlocked&) = delete;

private:
    sigset_t previous_;  // the caller's signal mask
};

}  // namespace morvane

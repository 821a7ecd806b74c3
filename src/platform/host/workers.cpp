/*
 * Run publishes a job under the mutex, raises the round and wakes the helpers, then does part 0
 * itself. Each helper waits in Serve for a round it has not served, and the last to finish wakes
 * Run. Calls of Run must not overlap, as they share one job and one count.
 */
#include "platform/host/workers.h"

#include <pthread.h>

#include <algorithm>
#include <system_error>

namespace morvane {

SignalsBlocked::SignalsBlocked() {
    sigset_t all;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, &previous_);
}

SignalsBlocked::~SignalsBlocked() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

int WorkerTeam::Suggested(int wanted) {
    int machine = static_cast<int>(std::thread::hardware_concurrency());
    return std::max(1, std::min(wanted, machine > 0 ? machine : 1));
}

WorkerTeam::WorkerTeam(int parts) {
    // A new thread inherits its creator's signal mask, so the blocking must come first.
    SignalsBlocked whileStarting;
    for (int part = 1; part < parts; ++part) {
        try {
            helpers_.emplace_back([this, part] { Serve(part); });
        } catch (const std::system_error&) {
            break;  // fewer parts then; the job does not depend on their number
        }
    }
}

WorkerTeam::~WorkerTeam() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    start_.notify_all();
    for (std::thread& helper : helpers_) helper.join();
}

void WorkerTeam::Run(const std::function<void(int)>& job) {
    {
        std::lock_guard lock(mutex_);
        job_ = &job;
        busy_ = static_cast<int>(helpers_.size());
        ++round_;
    }
    start_.notify_all();
    job(0);
    std::unique_lock lock(mutex_);
    // Helpers reach the caller's function by pointer, so it must outlive their parts.
    done_.wait(lock, [this] { return busy_ == 0; });
    job_ = nullptr;
}

void WorkerTeam::Serve(int part) {
    // A helper arriving only after Run's notify still sees round 1 differ from 0.
    size_t seen = 0;
    for (;;) {
        const std::function<void(int)>* job;
        {
            std::unique_lock lock(mutex_);
            start_.wait(lock, [&] { return stop_ || round_ != seen; });
            if (stop_) return;
            seen = round_;
            job = job_;
        }
        (*job)(part);
        std::lock_guard lock(mutex_);
        if (--busy_ == 0) done_.notify_one();
    }
}

}  // namespace morvane

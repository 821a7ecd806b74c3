// A test fixture that opens NOTES.TXT holding given lines, at a given line
// length, in a fresh session of the kind the tests read back.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace morvane::testing {

template <class SessionKind>
class FileTest : public ::testing::Test {
protected:
    void Open(const std::vector<std::string>& lines, int lineLength = 120) {
        session_.reset();  // one editor at a time: a session resets it when it goes
        session_ = std::make_unique<SessionKind>(
            std::vector<std::string>{"NOTES.TXT", std::to_string(lineLength)});
        session_->Open(lines);
    }
    SessionKind& Opened() { return *session_; }
    const SessionKind& Opened() const { return *session_; }

private:
    std::unique_ptr<SessionKind> session_;
};

}  // namespace morvane::testing

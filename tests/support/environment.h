// An environment variable set for the life of an object, then put back as it was.
#pragma once

#include <stdlib.h>

#include <optional>
#include <string>

namespace morvane::testing {

class EnvironmentSetting {
public:
    EnvironmentSetting(const char* name, const char* value) : name_(name) {
        if (const char* old = getenv(name)) saved_ = old;
        setenv(name, value, 1);
    }
    ~EnvironmentSetting() {
        if (saved_)
            setenv(name_.c_str(), saved_->c_str(), 1);
        else
            unsetenv(name_.c_str());
    }
    EnvironmentSetting(const EnvironmentSetting&) = delete;
    EnvironmentSetting& operator=(const EnvironmentSetting&) = delete;

private:
    std::string name_;
    std::optional<std::string> saved_;
};

}  // namespace morvane::testing

// Readable names for parameterised tests. A test name may hold only letters,
// digits and '_', and ctest lists each test under it, so the name must tell the
// cases apart and stay the same from run to run.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

namespace morvane::testing {

// Text as a test name: letters and digits kept, every other run one '_'.
inline std::string TestName(std::string_view text) {
    std::string name;
    for (char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
        else if (!name.empty() && name.back() != '_')
            name += '_';
    }
    if (!name.empty() && name.back() == '_') name.pop_back();
    return name.empty() ? "empty" : name;
}

// Names each case by its `name`.
struct ByName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return TestName(info.param.name);
    }
};

// Names each case as gtest prints it (its PrintTo or operator<<).
struct ByPrinted {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return TestName(::testing::PrintToString(info.param));
    }
};

}  // namespace morvane::testing

// A session whose platform keeps a copy of the screen at every pause and every
// key read, so that a timed message or a box can be checked after it is gone.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/session.h"

namespace morvane::testing {

class ScreenLogPlatform : public HeadlessPlatform {
public:
    using HeadlessPlatform::HeadlessPlatform;

    KeyStroke ReadKey() override {
        frames.push_back(Cells());
        if (PendingKeys() == 1 && beforeLastKey) std::exchange(beforeLastKey, nullptr)();
        return HeadlessPlatform::ReadKey();
    }
    void Delay(int milliseconds) override {
        frames.push_back(Cells());
        HeadlessPlatform::Delay(milliseconds);
    }

    // The first frame in which text stood at (column, row), or nothing.
    const ScreenCells* Showing(int column, int row, const std::string& text) const {
        for (const ScreenCells& frame : frames) {
            bool match = true;
            for (size_t i = 0; i < text.size() && match; ++i)
                match = column + i <= ScreenColumns &&
                        frame[(row - 1) * ScreenColumns + column - 1 + i].ch ==
                            static_cast<uint8_t>(text[i]);
            if (match) return &frame;
        }
        return nullptr;
    }

    std::vector<ScreenCells> frames;
    // Run once, just before the script's last key is read: what changes on
    // disk while the editor waits for that key.
    std::function<void()> beforeLastKey;
};

// The attribute of a cell in a frame.
inline uint8_t FrameAttr(const ScreenCells& frame, int column, int row) {
    return frame[(row - 1) * ScreenColumns + column - 1].attr;
}

// A Session driven through a ScreenLogPlatform with the same arguments.
class LoggedSession {
public:
    explicit LoggedSession(std::vector<std::string> arguments = {"NOTES.TXT"})
        : session(arguments), pc(arguments) {
        ResetAllState(pc);
    }
    std::optional<int> Run(const std::string& keys = "") {
        pc.AddKeys(keys);
        return session.Run();
    }
    // As Session::Open, on the logging platform.
    std::optional<int> Open(const std::vector<std::string>& lines) { return session.Open(lines); }

    Session session;
    ScreenLogPlatform pc;
};

}  // namespace morvane::testing

// The characters a terminal shows after the renderer's cursor moves, text,
// clears, cell insertions and deletions, scrolling regions and line insertions
// and deletions; renditions are not followed. Opened cells are '~', so that a
// cell the renderer fails to draw shows.
#pragma once

#include <algorithm>
#include <array>
#include <string>

#include "platform/platform.h"

namespace morvane {

class ModelTerminal {
public:
    static constexpr char Opened = '~';

    ModelTerminal() { rows_.fill(std::string(ScreenColumns, ' ')); }

    void Feed(const std::string& bytes) {
        for (size_t i = 0; i < bytes.size(); ++i) {
            if (bytes[i] != '\x1b') Put(bytes[i]);
            else if (bytes[i + 1] == '(') i += 2;
            else i = Control(bytes, i + 2);
        }
    }
    std::string Row(int row) const { return rows_[static_cast<size_t>(row - 1)]; }
    std::string Text(const ScreenCells& cells, int row) const {
        std::string text;
        for (int column = 0; column < ScreenColumns; ++column)
            text += static_cast<char>(cells[static_cast<size_t>((row - 1) * ScreenColumns + column)].ch);
        return text;
    }

private:
    void Put(char ch) {
        if (wrapPending_) {
            row_ = std::min(row_ + 1, ScreenRows - 1);
            column_ = 0;
        }
        rows_[static_cast<size_t>(row_)][static_cast<size_t>(column_)] = ch;
        wrapPending_ = column_ == ScreenColumns - 1;
        if (!wrapPending_) ++column_;
    }
    // Acts on the CSI sequence whose parameters start at i; the index of its last byte.
    size_t Control(const std::string& bytes, size_t i) {
        size_t end = bytes.find_first_of("@HJLMPhlmqr", i);
        std::string params = bytes.substr(i, end - i);
        size_t semicolon = params.find(';');
        int first = params.empty() || params[0] == '?' ? 0 : std::stoi(params);
        int second = semicolon == std::string::npos ? 0 : std::stoi(params.substr(semicolon + 1));
        std::string& line = rows_[static_cast<size_t>(row_)];
        size_t at = static_cast<size_t>(column_);
        switch (bytes[end]) {
            case 'H':
                row_ = std::max(first, 1) - 1;
                column_ = std::max(second, 1) - 1;
                break;
            case 'J': rows_.fill(std::string(ScreenColumns, ' ')); break;
            case '@': line = (line.substr(0, at) + " " + line.substr(at)).substr(0, ScreenColumns); break;
            case 'P': line = line.substr(0, at) + line.substr(at + 1) + " "; break;
            case 'r':
                top_ = params.empty() ? 0 : first - 1;
                bottom_ = params.empty() ? ScreenRows - 1 : second - 1;
                row_ = column_ = 0;
                break;
            case 'L': MoveLines(-std::max(first, 1)); break;
            case 'M': MoveLines(std::max(first, 1)); break;
        }
        if (bytes[end] != 'm') wrapPending_ = false;
        return end;
    }
    // From the cursor's row to the region's bottom: up by count rows, or down by -count.
    void MoveLines(int count) {
        if (row_ < top_ || row_ > bottom_) return;
        auto first = rows_.begin() + row_, last = rows_.begin() + bottom_ + 1;
        int size = static_cast<int>(last - first);
        int shift = std::min(std::abs(count), size);
        if (count > 0) {
            std::rotate(first, first + shift, last);
            std::fill(last - shift, last, std::string(ScreenColumns, Opened));
        } else {
            std::rotate(first, last - shift, last);
            std::fill(first, first + shift, std::string(ScreenColumns, Opened));
        }
    }

    std::array<std::string, ScreenRows> rows_{};
    int column_ = 0, row_ = 0;
    int top_ = 0, bottom_ = ScreenRows - 1;
    bool wrapPending_ = false;
};

}  // namespace morvane

/*
 * Draws the frame first, then the banner row by row and the release text inside it; the settings
 * and tk.ReleaseText must be filled in before the call.
 */
#include "ui/title.h"

#include "ui/toolkit.h"
#include "ui/boxes.h"
#include "ui/screen.h"

namespace morvane {

namespace {

// The word in block letters: '#' becomes the full block.
const char* const Banner[] = {
    "#   #   ###   ####   #   #   ###   #   #  #####",
    "## ##  #   #  #   #  #   #  #   #  ##  #  #    ",
    "# # #  #   #  #   #  #   #  #   #  ##  #  #    ",
    "#   #  #   #  ####   #   #  #####  # # #  #### ",
    "#   #  #   #  # #     # #   #   #  #  ##  #    ",
    "#   #  #   #  #  #    # #   #   #  #  ##  #    ",
    "#   #   ###   #   #    #    #   #  #   #  #####",
};

// The banner's rows are 47 characters wide, so it spans columns 18 to 64 and rows 3 to 9, inside
// the frame.
constexpr int BannerColumn = 18;
constexpr int BannerTopRow = 3;
constexpr uint8_t FullBlock = 219;

std::string BlockLetters(const char* row) {
    std::string text(row);
    for (char& c : text) c = c == '#' ? static_cast<char>(FullBlock) : ' ';
    return text;
}

}  // namespace

void ShowTitle() {
    const Settings& s = Cfg();
    OpenBox(1, 1, 80, 23, s.TitleFrameAttr, BoxFill::Clear, 0);
    // The background comes from the title text and the foreground from the banner: 0x1F and 0x0E
    // give 0x1E.
    uint8_t bannerAttr = static_cast<uint8_t>((s.TitleTextAttr / 16) * 16 + s.TitleBannerAttr % 16);
    int row = BannerTopRow;
    for (const char* line : Banner) WriteAt(BannerColumn, row++, bannerAttr, BlockLetters(line));
    WriteAt(5, 22, s.TitleTextAttr, tk.ReleaseText);
}

}  // namespace morvane

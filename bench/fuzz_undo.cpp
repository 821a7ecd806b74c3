// Fuzz target: any walk of changing keys over two small files, each key a
// whole command (typing, line edits, block copy, move, delete and shift,
// replace, the byte editor, tab expansion, the file switch). Undoing every
// step, the newest of either file first, gives back both texts as loaded;
// redoing them all gives the texts the walk left.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "core/bufferswap.h"
#include "core/editor.h"
#include "support/session.h"
#include "text/linestore.h"
#include "text/undo.h"

using morvane::ed;
using morvane::FileBuffer;
using morvane::LineRecord;

namespace {

const char* const Commands[] = {
    "x",        "<Space>",  "<Enter>",  "<BS>",      "<Del>",    "<C-y>",    "<C-x>",         "<Tab>",
    "<Ins>",    "<Left>",   "<Right>",  "<Up>",      "<Down>",   "<Home>",   "<End>",         "<PgDn>",
    "<C-PgUp>", "<F5>",     "<F9> s",   "<F9> e",    "<F9> c",   "<F9> m",   "<F9> d",        "<C-F4>",
    "<F9> <Right> <Right> <Up>",        "<F9> <Left> <Up>",     "<F8> R a <Enter> G <Enter> xy <Enter>",
    "<F8> R e <Enter> G <Enter> <Enter>", "<C-F7> 65 <Enter> 200 <Enter> <Esc>",
};

std::vector<std::string> Text(const FileBuffer& buffer) {
    std::vector<std::string> lines;
    for (const LineRecord* line = morvane::FirstLine(buffer.TopLine); line; line = line->next)
        lines.emplace_back(reinterpret_cast<const char*>(line->characters), line->length);
    return lines;
}

// Both files' texts, by identity, so that the switch does not mix them up.
struct Texts {
    int firstIdentity;
    std::vector<std::string> first, second;
    bool operator==(const Texts&) const = default;
};

Texts Both() {
    const FileBuffer& a = ed.Buf.Identity < ed.SecBuf.Identity ? ed.Buf : ed.SecBuf;
    const FileBuffer& b = &a == &ed.Buf ? ed.SecBuf : ed.Buf;
    return {a.Identity, Text(a), Text(b)};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    morvane::testing::Session session({"FUZZ.TXT"});
    std::string file = "alpha beta\r\n  gamma delta\r\n\r\nepsilon zeta eta theta\r\niota\r\n";
    for (size_t i = 0; i < size % 7; ++i) file += "line " + std::to_string(i) + " of x and e\r\n";
    session.WriteFile("FUZZ.TXT", file);
    session.WriteFile("FUZZ2.TXT", "one\r\ntwo three\r\nfour\r\n");
    session.Run("<F5> FUZZ2.TXT <Enter> <F5>");
    Texts loaded = Both();
    for (size_t i = 0; i < size; ++i) session.Run(Commands[data[i] % std::size(Commands)]);
    Texts walked = Both();
    while (morvane::NextUndo(ed.Buf) || morvane::NextUndo(ed.SecBuf)) {
        if (morvane::NextUndo(ed.SecBuf) > morvane::NextUndo(ed.Buf)) morvane::SwitchBuffer();
        session.Run("<A-BS>");
    }
    if (!(Both() == loaded)) std::abort();
    while (morvane::NextRedo(ed.Buf) || morvane::NextRedo(ed.SecBuf)) {
        uint64_t active = morvane::NextRedo(ed.Buf), other = morvane::NextRedo(ed.SecBuf);
        if (other && (!active || other < active)) morvane::SwitchBuffer();
        session.Run("<A-r>");
    }
    if (!(Both() == walked)) std::abort();
    return 0;
}

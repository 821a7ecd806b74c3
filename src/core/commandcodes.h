// The CommandCodes the KeyTable yields, named after the commands of the main
// loop. As delivered each equals the KeyCode of its default key, given in the
// comments. The byte editor reads the same codes and gives some of them its
// own meaning.
#pragma once

namespace morvane::Command {

constexpr int ChangeDirectory = 3;     // Ctrl+C
constexpr int DisplayDirectory = 4;    // Ctrl+D
constexpr int GotoLine = 7;            // Ctrl+G
constexpr int DeleteLeft = 8;          // Backspace
constexpr int TabRight = 9;            // Tab
constexpr int MemoryReport = 11;       // Ctrl+K
constexpr int NewLine = 13;            // Enter
constexpr int PrintFile = 16;          // Ctrl+P
constexpr int DeleteToLineEnd = 24;    // Ctrl+X
constexpr int DeleteLine = 25;         // Ctrl+Y
constexpr int EscChar = 27;            // Esc: typed into the text by the main loop
constexpr int Undo = 270;              // Alt+Backspace
constexpr int BackTab = 271;           // Shift+Tab
constexpr int Redo = 275;              // Alt+R
constexpr int Help = 315;              // F1
constexpr int LoadFile = 316;          // F2
constexpr int SaveFile = 317;          // F3
constexpr int CloseOrQuit = 318;       // F4
constexpr int SecondaryFile = 319;     // F5
constexpr int ScreenMode = 320;        // F6
constexpr int Find = 321;              // F7
constexpr int Replace = 322;           // F8
constexpr int Block = 323;             // F9
constexpr int DosCommand = 324;        // F10
constexpr int LineStart = 327;         // Home
constexpr int LineUp = 328;            // Up
constexpr int PageUp = 329;            // PgUp
constexpr int CharLeft = 331;          // Left
constexpr int CharRight = 333;         // Right
constexpr int LineEnd = 335;           // End
constexpr int LineDown = 336;          // Down
constexpr int PageDown = 337;          // PgDn
constexpr int ToggleInsert = 338;      // Ins
constexpr int DeleteChar = 339;        // Del
constexpr int AsciiTable = 350;        // Ctrl+F1
constexpr int DeleteLineToo = 351;     // Ctrl+F2, the same as Ctrl+Y
constexpr int CompareFiles = 352;      // Ctrl+F3
constexpr int ExpandTabs = 353;        // Ctrl+F4
constexpr int DemarkBack = 354;        // Ctrl+F5
constexpr int DemarkForward = 355;     // Ctrl+F6
constexpr int ByteEditor = 356;        // Ctrl+F7
constexpr int Calculator = 357;        // Ctrl+F8
constexpr int ColourSetup = 358;       // Ctrl+F9
constexpr int ToggleLock = 359;        // Ctrl+F10
constexpr int WordLeft = 371;          // Ctrl+Left
constexpr int WordRight = 372;         // Ctrl+Right
constexpr int WindowBottom = 373;      // Ctrl+End
constexpr int FileLastPage = 374;      // Ctrl+PgDn
constexpr int WindowTop = 375;         // Ctrl+Home
constexpr int FileStart = 388;         // Ctrl+PgUp

}  // namespace morvane::Command

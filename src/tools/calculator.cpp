/*
 * Runs a modal pocket calculator whose operands are kept as texts. RunPopUp is given Draw and
 * OnKey: digits extend the current operand, an operator moves entry to the second, and Enter
 * computes. Compute reads both texts as numbers, Apply works out R, and ShowR writes R back as the
 * first operand's text, so a further operator continues from the result. Changing the mode
 * converts the first operand through R in the same way.
 */
#include "tools/calculator.h"

#include <algorithm>
#include <string>

#include "core/editor.h"
#include "tools/asciitable.h"
#include "tools/calcnumbers.h"
#include "ui/boxes.h"
#include "ui/keyboard.h"
#include "ui/popup.h"
#include "ui/screen.h"

namespace morvane {

namespace {

constexpr int BoxWidth = 16, BoxHeight = 11;
constexpr int LastLeft = ScreenColumns - BoxWidth + 1, LastTop = EditAreaBottom - BoxHeight + 1;
constexpr int DisplayRow = 1, DisplayColumn = 2;  // from the box's corner
constexpr int FirstKeyRow = 3, ModeRow = 8, HelpRow = 9;
constexpr int LetterColumn = 2, DigitColumn = 7, OperatorColumn = 13;
// Nine F digits are 68719476735, eleven characters in decimal, so the longest typed hexadecimal
// operand still fits the display when shown in decimal without places.
constexpr size_t DecimalDigits = 11, HexDigitCount = 9;  // longest operands

const std::string Letters[] = {"A B", "C D", "E F"};
const std::string Digits[] = {"1 2 3", "4 5 6", "7 8 9", "  0  "};
const std::string Operators = "/*-+";  // top to bottom
const std::string ModeLine = "Dec Esc:Exit", HelpLine = "F1:CE  F2:C ";

enum class Entering { First, Second };
enum class CalcMode { Decimal, Hexadecimal };
enum class CalcError { None, Overflow, DivideByZero };

const std::string OverflowText = "   Overflow", DivideText = " Divide Err";

class CalcPad {
public:
    CalcPad(int x, int y) : x_(x), y_(y) {}

    void Draw();
    PopUpStep OnKey(int key);

private:
    std::string& Operand() { return entering_ == Entering::First ? first_ : second_; }
    void Show(const std::string& text);
    void ShowError(CalcError error);
    void DrawLetters();
    void DrawOperators();
    void Digit(char key);
    void ChooseOperator(char op);
    void Compute();
    CalcError Apply(double a, double b);
    void ShowR();
    void SwitchMode();
    void ClearAll();

    int x_, y_;
    std::string first_ = "0", second_ = "0";  // the operands' texts
    double r_ = 0;                            // the last result
    char pending_ = 0;                        // the operator waiting for Second, or 0
    Entering entering_ = Entering::First;
    CalcMode mode_ = CalcMode::Decimal;
    bool resultShown_ = false;  // a result or an error is on the display
    int decimals_ = 0;          // places after the point that results show
};

void CalcPad::Draw() {
    const Settings& s = Cfg();
    int right = x_ + BoxWidth - 1, bottom = y_ + BoxHeight - 1;
    SetCursorKind(CursorNone);
    OpenBox(x_, y_, right, bottom, s.CalcFrameAttr, BoxFill::Clear, s.CalcFrameAttr);
    OpenBox(x_, y_, right, y_ + FirstKeyRow - 1, s.CalcFrameAttr, BoxFill::KeepInside, 0);
    OpenBox(x_, y_ + ModeRow - 1, right, bottom, s.CalcFrameAttr, BoxFill::KeepInside, 0);
    OpenBox(x_, y_, right, bottom, s.CalcFrameAttr, BoxFill::KeepInside, 0);
    DrawLetters();
    for (int i = 0; i < 4; ++i) WriteAt(x_ + DigitColumn, y_ + FirstKeyRow + i, s.CalcTextAttr, Digits[i]);
    DrawOperators();
    WriteAt(x_ + LetterColumn, y_ + ModeRow, s.CalcTextAttr, ModeLine);
    WriteAt(x_ + LetterColumn, y_ + HelpRow, s.CalcTextAttr, HelpLine);
    Show(first_);
}

// The letters are keys only in hexadecimal mode.
void CalcPad::DrawLetters() {
    uint8_t attr = mode_ == CalcMode::Hexadecimal ? Cfg().CalcTextAttr : Cfg().CalcKeyAttr;
    for (int i = 0; i < 3; ++i) WriteAt(x_ + LetterColumn, y_ + FirstKeyRow + i, attr, Letters[i]);
}

// The pending operator stands out from the others.
void CalcPad::DrawOperators() {
    for (int i = 0; i < 4; ++i) {
        // pending_ is 0 while no operator waits, which matches none of them.
        uint8_t attr = Operators[i] == pending_ ? Cfg().CalcTextAttr : Cfg().CalcKeyAttr;
        WriteAt(x_ + OperatorColumn, y_ + FirstKeyRow + i, attr, std::string(1, Operators[i]));
    }
}

void CalcPad::Show(const std::string& text) {
    uint8_t attr = Cfg().CalcTextAttr;
    // Blanks the whole field first, as a shorter text written at the right edge would leave old
    // characters on its left.
    WriteAt(x_ + DisplayColumn, y_ + DisplayRow, attr, std::string(CalcDisplayWidth, ' '));
    std::string shown = text.substr(0, CalcDisplayWidth);
    WriteAt(x_ + DisplayColumn + static_cast<int>(CalcDisplayWidth - shown.size()), y_ + DisplayRow, attr, shown);
}

void CalcPad::ShowError(CalcError error) {
    // The empty text reads as 0, so the next operator works on 0 and not on the error message.
    first_.clear();
    resultShown_ = true;
    Show(error == CalcError::Overflow ? OverflowText : DivideText);
}

void CalcPad::Digit(char key) {
    // The next digit replaces a result instead of extending it; an operator clears the flag first
    // and so keeps the result as the first operand.
    if (resultShown_) {
        first_.assign(1, '0');
        resultShown_ = false;
    }
    bool hex = mode_ == CalcMode::Hexadecimal;
    bool accepted = (key >= '0' && key <= '9') || (hex ? key >= 'A' && key <= 'F' : key == '.');
    if (!accepted) return;
    std::string& t = Operand();
    // The initial 0 gives way to a digit, so 0 and 5 make "5", but it stays before a point for
    // "0.5".
    if (t == "0" && key != '.') t.clear();
    if (t.size() < (hex ? HexDigitCount : DecimalDigits)) t.push_back(key);
    Show(t);
}

// Only records the operator: nothing is computed until Enter or "=", so a second choice replaces
// the first.
void CalcPad::ChooseOperator(char op) {
    pending_ = op;
    DrawOperators();
    entering_ = Entering::Second;
    resultShown_ = false;
    Show(second_);
}

// R from the operands and the pending operator; R keeps its value on an error.
CalcError CalcPad::Apply(double a, double b) {
    double value = 0;
    switch (pending_) {
        case '+': value = a + b; break;
        case '-': value = a - b; break;
        case '*':
            if (a == 0 || b == 0) {
                r_ = 0;
                return CalcError::None;
            }
            value = a * b;
            break;
        case '/':
            if (b == 0) return CalcError::DivideByZero;
            value = a / b;
            break;
        // Without a pending operator R stays as it is and is shown again.
        default: return CalcError::None;
    }
    // The width is judged in decimal even in hexadecimal mode, where decimals_ is 0. R is assigned
    // only after the value passes.
    if (FixedText(value, decimals_).size() > CalcDisplayWidth) return CalcError::Overflow;
    r_ = value;
    return CalcError::None;
}

// First becomes R in the mode's form; a form wider than the display is an overflow.
void CalcPad::ShowR() {
    bool decimal = mode_ == CalcMode::Decimal;
    // HexText drops sign and fraction, so -2.5 becomes "2", and changing back to decimal does not
    // restore them.
    std::string text = decimal ? FixedText(r_, decimals_) : HexText(r_);
    if (text.size() > CalcDisplayWidth) return ShowError(CalcError::Overflow);
    // Right-aligns with blanks, which DecimalValue skips when the text is read back.
    if (decimal) text.insert(0, CalcDisplayWidth - text.size(), ' ');
    first_ = text;
    Show(first_);
}

void CalcPad::Compute() {
    decimals_ = 0;
    double a, b;
    if (mode_ == CalcMode::Decimal) {
        // Results take the longer fraction of the two operands: 1.5 + 2.25 shows 3.75, 7 / 2 is
        // rounded to 4, and 7.0 / 2 shows 3.5.
        decimals_ = std::max(DecimalsOf(first_), DecimalsOf(second_));
        a = DecimalValue(first_);
        b = DecimalValue(second_);
    } else {
        a = HexValue(first_);
        b = HexValue(second_);
    }
    CalcError error = Apply(a, b);
    if (error != CalcError::None)
        ShowError(error);
    else
        ShowR();
    // The result now stands in first_, so 2 + 3 Enter * 4 Enter gives 20. The emptied second
    // operand counts as 0 until digits are typed.
    second_.clear();
    resultShown_ = true;
    entering_ = Entering::First;
    pending_ = 0;
    DrawOperators();
}

void CalcPad::SwitchMode() {
    bool toDecimal = mode_ == CalcMode::Hexadecimal;
    mode_ = toDecimal ? CalcMode::Decimal : CalcMode::Hexadecimal;
    // Reads the text by the old mode's rules, though mode_ already holds the new one for ShowR:
    // 255 becomes FF. second_ is not converted.
    r_ = toDecimal ? HexValue(first_) : DecimalValue(first_);
    WriteAt(x_ + LetterColumn, y_ + ModeRow, Cfg().CalcTextAttr, toDecimal ? "Dec" : "Hex");
    DrawLetters();
    ShowR();
}

void CalcPad::ClearAll() {
    first_.assign(1, '0');
    second_.assign(1, '0');
    r_ = 0;
    decimals_ = 0;
    entering_ = Entering::First;
    pending_ = 0;
    resultShown_ = false;
    DrawOperators();
    Show(first_);
}

PopUpStep CalcPad::OnKey(int key) {
    // Folds the hexadecimal letters to upper case, the only case HexValue accepts.
    if (key >= 'a' && key <= 'f') key -= 'a' - 'A';
    switch (key) {
        case Key::Esc: return PopUpStep::Close;
        case Key::Enter: case '=': Compute(); break;
        case ' ': SwitchMode(); break;
        case Key::F1:
            // Clears only the operand being entered; the other one and the pending operator stay.
            Operand().assign(1, '0');
            Show(Operand());
            break;
        case Key::F2: ClearAll(); break;
        case Key::CtrlF1:
            AsciiTableCommand();
            SetCursorKind(CursorNone);  // the table's closing showed it
            break;
        case '+': case '-': case '*': case '/': ChooseOperator(static_cast<char>(key)); break;
        default:
            if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'F') || key == '.')
                Digit(static_cast<char>(key));
    }
    return PopUpStep::Stay;
}

}  // namespace

void Calculator(int column, int row) {
    int x = std::clamp(column, 1, LastLeft), y = std::clamp(row, 1, LastTop);
    CalcPad pad(x, y);
    ScreenRect area{x, y, x + BoxWidth - 1, y + BoxHeight - 1};
    // Draw hid the cursor, so it is shown again here when RunPopUp returns true.
    if (RunPopUp(area, [&] { pad.Draw(); }, [&](int key) { return pad.OnKey(key); })) SetCursorKind(CursorLine);
}

void CalculatorCommand() { Calculator(Cfg().CalcColumn, Cfg().CalcRow); }

}  // namespace morvane

// The pocket calculator: two operands, the four operations, decimal and
// hexadecimal display. It works on its own numbers only.
#pragma once

namespace morvane {

// Modal at (column, row), clamped to keep the box above the status rows;
// returns on Esc. Each opening starts again at 0 in decimal mode.
void Calculator(int column, int row);
// Ctrl+F8: the calculator at its configured place.
void CalculatorCommand();

}  // namespace morvane

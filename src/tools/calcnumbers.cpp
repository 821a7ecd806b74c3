/*
 * Converts the calculator's operand texts to doubles and its results back to texts. Reading is
 * forgiving: leading blanks are skipped and a malformed text yields 0 instead of an error. Both
 * hexadecimal directions share one upper-case digit table.
 */
#include "tools/calcnumbers.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace morvane {

namespace {

const std::string HexDigits = "0123456789ABCDEF";

std::string WithoutLeadingBlanks(const std::string& text) {
    size_t start = text.find_first_not_of(' ');
    return start == std::string::npos ? std::string() : text.substr(start);
}

bool IsDecimalNumber(const std::string& text) {
    size_t i = !text.empty() && text[0] == '-' ? 1 : 0;
    int digits = 0, points = 0;
    for (; i < text.size(); ++i) {
        if (text[i] == '.')
            ++points;
        else if (text[i] >= '0' && text[i] <= '9')
            ++digits;
        else
            return false;
    }
    // At least one digit is required, so "-" and "." are rejected while "5." and ".5" pass.
    return digits > 0 && points <= 1;
}

}  // namespace

double DecimalValue(const std::string& text) {
    std::string number = WithoutLeadingBlanks(text);
    return IsDecimalNumber(number) ? std::strtod(number.c_str(), nullptr) : 0.0;
}

int DecimalsOf(const std::string& text) {
    size_t point = text.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

double HexValue(const std::string& text) {
    double value = 0;
    for (char ch : WithoutLeadingBlanks(text)) {
        size_t digit = HexDigits.find(ch);
        if (digit == std::string::npos) return 0.0;
        // "1F" gives 1 * 16 + 15 = 31.
        value = value * 16 + static_cast<double>(digit);
    }
    return value;
}

std::string FixedText(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string fixed = text;
    // A small negative value can round to "-0.00"; with no digit from 1 to 9 left, its sign goes.
    bool zero = fixed.find_first_of("123456789") == std::string::npos;
    if (zero && fixed[0] == '-') fixed.erase(0, 1);
    return fixed;
}

std::string HexText(double value) {
    constexpr double Limit = 18446744073709551615.0;
    double whole = std::floor(std::fabs(value));
    // Converting a double of 2^64 or more to uint64_t is undefined, so such values become the
    // largest integer.
    uint64_t n = whole >= Limit ? UINT64_MAX : static_cast<uint64_t>(whole);
    std::string digits;
    do {
        digits.insert(digits.begin(), HexDigits[n % 16]);
        n /= 16;
    } while (n != 0);
    return digits;
}

}  // namespace morvane

#include "builtins/base_conversion.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "builtins/strings.h"
#include "engine/diagnostics.h"

namespace {

constexpr char DIGITS[] = "0123456789abcdef";

}  // namespace

void dec2other(double x, int base, std::string& out) {
    // Infinity has no digits: it reads as the number prints.
    if (!std::isfinite(x)) {
        number_text(x, out);
        return;
    }
    double value = std::floor(std::fabs(x));
    out.clear();
    // Dividing by 2 or 16 is exact in binary floating point, and so are the floor and the product
    // of the quotient: every digit is right, however large the number.
    do {
        double rest = value - std::floor(value / base) * base;
        out.push_back(DIGITS[static_cast<int>(rest)]);
        value = (value - rest) / base;
    } while (value > 0);
    if (x < 0 && out != "0") out.push_back('-');
    std::reverse(out.begin(), out.end());
}

double other2dec(const std::string& text, int base) {
    if (base != 2 && base != 16) {
        error(ERROR, format("Cannot convert base-%d numbers", base));
        return 0;
    }
    double value = 0;
    for (char c : text) {
        char lowered = lower_byte(c);
        const char* found = lowered ? std::strchr(DIGITS, lowered) : nullptr;
        int digit = found ? static_cast<int>(found - DIGITS) : base;
        if (digit >= base) {
            error(ERROR, format("Not a base-%d number: '%s'", base, text.c_str()));
            return 0;
        }
        value = value * base + digit;
    }
    return value;
}

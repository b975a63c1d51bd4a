// Number formats: pictures of "#", "," and "." filled in here, and printf-style conversions
// ("%8.3f", builtins/printf_format.cpp).
#include "builtins/format.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "builtins/printf_format.h"
#include "engine/math_library.h"

namespace {

// A picture has only "#", "," and ".", at most one ".", and no "," after it.
bool is_picture(const std::string& format) {
    if (format.empty()) return false;
    bool after_point = false;
    for (char c : format) {
        if (c == '.') {
            if (after_point) return false;
            after_point = true;
        } else if (c == ',') {
            if (after_point) return false;
        } else if (c != '#') {
            return false;
        }
    }
    return true;
}

// Integer parts up to here are exact in a double and fit the digit counter.
constexpr double LARGEST_INTEGER_PART = 9007199254740992.0;  // 2 to the power 53

// 10 to the power of a picture's count of decimals, without a call of pow for the common counts:
// up to 22 the powers are exact in a double, as pow gives them.
double power_of_ten(size_t decimals) {
    static constexpr double exact[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (decimals < std::size(exact)) return exact[decimals];
    return math_library::pow(10.0, static_cast<double>(decimals));
}

// Fills a valid picture; a number that does not fit gives the picture itself.
void fill_picture(double x, const std::string& picture, std::string& out) {
    size_t point = picture.find('.');
    if (point == std::string::npos) point = picture.size();
    size_t decimals = picture.size() - std::min(point + 1, picture.size());

    bool negative = x < 0;
    double value = std::fabs(x);
    double rounding = 0.5 / power_of_ten(decimals);
    // A number that rounds to zero shows no minus sign.
    if (rounding > value) negative = false;
    value += rounding;
    double whole = std::floor(value);
    double fraction = value - whole;
    if (!(fraction >= 0 && fraction < 1)) fraction = 0;
    if (!(whole < LARGEST_INTEGER_PART)) {
        out = picture;
        return;
    }
    auto digits = static_cast<std::uint64_t>(whole);

    out.assign(picture.size(), ' ');
    if (point < picture.size()) out[point] = '.';
    // Left of the point, from right to left: the digits (with commas between them), then the
    // minus sign directly left of the digits, then spaces.
    long long position = static_cast<long long>(point) - 1;
    if (digits == 0) {
        if (position >= 0) out[static_cast<size_t>(position--)] = '0';
    } else {
        for (; position >= 0 && digits > 0; --position) {
            if (picture[static_cast<size_t>(position)] == ',') {
                out[static_cast<size_t>(position)] = ',';
            } else {
                out[static_cast<size_t>(position)] = static_cast<char>('0' + digits % 10);
                digits /= 10;
            }
        }
    }
    if (digits > 0 || (negative && position < 0)) {
        out = picture;
        return;
    }
    if (negative) out[static_cast<size_t>(position)] = '-';
    // The decimals are cut, not rounded: the rounding was added above.
    for (size_t i = point + 1; i < picture.size(); ++i) {
        fraction *= 10;
        double digit = std::floor(fraction);
        out[i] = static_cast<char>('0' + static_cast<int>(digit));
        fraction -= digit;
    }
}

}  // namespace

bool format_number(double x, const std::string& format, const std::string& separators, std::string& out) {
    if (!format.empty() && format[0] == '%') return format_printf_style(x, format, out);
    if (!is_picture(format)) return false;
    fill_picture(x, format, out);
    if (separators.size() >= 2) {
        for (char& c : out) {
            if (c == ',') c = separators[0];
            else if (c == '.') c = separators[1];
        }
    }
    return true;
}

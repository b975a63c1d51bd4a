// Number formats: printf-style conversions ("%8.3f") checked before the C library sees them, and
// pictures of "#", "," and "." that this file fills in itself.
#include "builtins/format.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "engine/math_library.h"

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Skips decimal digits; returns whether there was at least one.
bool skip_digits(const char*& p) {
    const char* start = p;
    while (is_digit(*p)) ++p;
    return p != start;
}

// A "%" followed by flags, then width.precision, width., .precision or width, then one of f e E
// g G and nothing more. A conversion without width and precision ("%f") is refused.
bool is_printf_format(const std::string& format) {
    const char* p = format.c_str() + 1;
    if (!*p) return false;
    // Each flag counts once; its second appearance ends the flags.
    const char* flags = p;
    while (*p && std::strchr("+- #0", *p) && !std::memchr(flags, *p, static_cast<size_t>(p - flags))) ++p;
    bool width = skip_digits(p);
    bool point = *p == '.';
    bool precision = false;
    if (point) {
        ++p;
        precision = skip_digits(p);
    }
    bool valid_numbers = point ? (width || precision) : width;
    return valid_numbers && *p && std::strchr("feEgG", *p) && p[1] == '\0';
}

bool print_with_c_library(double x, const std::string& format, std::string& out) {
    int length = std::snprintf(nullptr, 0, format.c_str(), x);
    // A width or precision beyond what the C library can print counts as an invalid format.
    if (length < 0) return false;
    out.resize(static_cast<size_t>(length));
    std::snprintf(out.data(), out.size() + 1, format.c_str(), x);
    return true;
}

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

// Fills a valid picture; a number that does not fit gives the picture itself.
void fill_picture(double x, const std::string& picture, std::string& out) {
    size_t point = picture.find('.');
    if (point == std::string::npos) point = picture.size();
    size_t decimals = picture.size() - std::min(point + 1, picture.size());

    bool negative = x < 0;
    double value = std::fabs(x);
    double rounding = 0.5 / math_library::pow(10.0, static_cast<double>(decimals));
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
    if (!format.empty() && format[0] == '%') return is_printf_format(format) && print_with_c_library(x, format, out);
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

// printf-style number formats. A format is a "%", flags from "+- #0" (each at most once), then
// width.precision, width., .precision or width, then one of f e E g G and nothing more; "%f"
// without width and precision is refused. The common formats are filled in with to_chars, whose
// digits are printf's; the "#" flag and sizes beyond the table go to the C library.
#include "builtins/printf_format.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace {

// Widths and precisions up to here are filled in here; larger ones go to the C library, which
// also decides when one is too large to print.
constexpr int LARGEST_OWN_SIZE = 999;

struct PrintfFormat {
    bool left_aligned = false, plus_sign = false, blank_sign = false, zero_padded = false, alternate = false;
    int width = 0;
    int precision = 6;  // the C library's when none is given
    char conversion = 0;
    bool own_sizes = true;  // width and precision are at most LARGEST_OWN_SIZE
};

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Reads decimal digits into value (saturating past the table's sizes); returns whether there was one.
bool read_number(const char*& p, int& value, bool& own_sizes) {
    const char* start = p;
    value = 0;
    for (; is_digit(*p); ++p) {
        if (value <= LARGEST_OWN_SIZE) value = value * 10 + (*p - '0');
    }
    if (value > LARGEST_OWN_SIZE) own_sizes = false;
    return p != start;
}

bool parse(const std::string& text, PrintfFormat& format) {
    const char* p = text.c_str() + 1;
    if (!*p) return false;
    // Each flag counts once; its second appearance ends the flags.
    const char* flags = p;
    while (*p && std::strchr("+- #0", *p) && !std::memchr(flags, *p, static_cast<size_t>(p - flags))) {
        switch (*p++) {
            case '-': format.left_aligned = true; break;
            case '+': format.plus_sign = true; break;
            case ' ': format.blank_sign = true; break;
            case '#': format.alternate = true; break;
            default: format.zero_padded = true; break;
        }
    }
    bool width = read_number(p, format.width, format.own_sizes);
    bool point = *p == '.';
    bool precision = false;
    if (point) {
        ++p;
        // "%5.f" has precision 0, as in the C library.
        precision = read_number(p, format.precision, format.own_sizes);
    }
    bool valid_numbers = point ? (width || precision) : width;
    if (!valid_numbers || !*p || !std::strchr("feEgG", *p) || p[1] != '\0') return false;
    format.conversion = *p;
    return true;
}

bool print_with_c_library(double x, const std::string& format, std::string& out) {
    int length = std::snprintf(nullptr, 0, format.c_str(), x);
    // A width or precision beyond what the C library can print counts as an invalid format.
    if (length < 0) return false;
    out.resize(static_cast<size_t>(length));
    std::snprintf(out.data(), out.size() + 1, format.c_str(), x);
    return true;
}

std::chars_format chars_format_of(char conversion) {
    switch (conversion) {
        case 'f': return std::chars_format::fixed;
        case 'e': case 'E': return std::chars_format::scientific;
        default: return std::chars_format::general;
    }
}

// False when the digits do not fit the block, which the sizes of the table rule out.
bool fill(double x, const PrintfFormat& format, std::string& out) {
    // The sign goes first: to_chars writes "-" for a set sign bit, as printf does (also "-0", "-nan").
    char sign = 0;
    if (std::signbit(x)) sign = '-';
    else if (format.plus_sign) sign = '+';
    else if (format.blank_sign) sign = ' ';
    // Fixed notation of the largest double takes 309 digits before the point.
    char digits[320 + LARGEST_OWN_SIZE];
    auto [end, failure] = std::to_chars(digits, digits + sizeof digits, std::fabs(x),
                                        chars_format_of(format.conversion), format.precision);
    if (failure != std::errc()) return false;
    if (format.conversion == 'E' || format.conversion == 'G') {
        for (char* c = digits; c != end; ++c)
            if (*c >= 'a' && *c <= 'z') *c = static_cast<char>(*c - 'a' + 'A');
    }
    size_t length = static_cast<size_t>(end - digits) + (sign ? 1 : 0);
    size_t padding = static_cast<size_t>(format.width) > length ? static_cast<size_t>(format.width) - length : 0;
    // Zeros pad between the sign and the digits; never for infinity and NaN, nor left-aligned.
    bool zeros = format.zero_padded && !format.left_aligned && std::isfinite(x);
    out.clear();
    if (!format.left_aligned && !zeros) out.append(padding, ' ');
    if (sign) out.push_back(sign);
    if (zeros) out.append(padding, '0');
    out.append(digits, end);
    if (format.left_aligned) out.append(padding, ' ');
    return true;
}

}  // namespace

bool format_printf_style(double x, const std::string& text, std::string& out) {
    PrintfFormat format;
    if (!parse(text, format)) return false;
    if (format.alternate || !format.own_sizes || !fill(x, format, out)) return print_with_c_library(x, text, out);
    return true;
}

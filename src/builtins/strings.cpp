#include "builtins/strings.h"

#include <charconv>
#include <cmath>

namespace {

// The white space of the POSIX locale.
constexpr const char* WHITE_SPACE = " \t\n\v\f\r";

}  // namespace

void fromto(const std::string& s, long long from, long long to, std::string& out) {
    long long last = static_cast<long long>(s.size()) - 1;
    if (to < from || to < 0 || from > last) {
        out.clear();
        return;
    }
    if (from < 0) from = 0;
    if (to > last) to = last;
    out.assign(s, static_cast<size_t>(from), static_cast<size_t>(to - from + 1));
}

// Positions are widened first: a start near the 32-bit limits must not overflow the window.
void left_part(const std::string& s, int count, std::string& out) { fromto(s, 0, count - 1LL, out); }

void right_part(const std::string& s, int count, std::string& out) {
    long long length = static_cast<long long>(s.size());
    fromto(s, length - count, length - 1, out);
}

void middle_part(const std::string& s, int start, std::string& out) {
    fromto(s, start - 1LL, static_cast<long long>(s.size()), out);
}

void middle_part(const std::string& s, int start, int count, std::string& out) {
    fromto(s, start - 1LL, static_cast<long long>(start) + count - 2, out);
}

bool character(double x, std::string& out) {
    double code = std::floor(x);
    if (!(code >= 0 && code <= 255)) return false;
    out.clear();
    // Strings end at a zero byte, so character 0 is the empty string.
    if (code > 0) out.push_back(static_cast<char>(static_cast<unsigned char>(code)));
    return true;
}

void upper_case(const std::string& s, std::string& out) {
    out.resize(s.size());
    for (size_t i = 0; i < s.size(); ++i) out[i] = upper_byte(s[i]);
}

void lower_case(const std::string& s, std::string& out) {
    out.resize(s.size());
    for (size_t i = 0; i < s.size(); ++i) out[i] = lower_byte(s[i]);
}

void trim_left(const std::string& s, std::string& out) {
    size_t first = s.find_first_not_of(WHITE_SPACE);
    if (first == std::string::npos) out.clear();
    else out.assign(s, first);
}

void trim_right(const std::string& s, std::string& out) {
    size_t last = s.find_last_not_of(WHITE_SPACE);
    if (last == std::string::npos) out.clear();
    else out.assign(s, 0, last + 1);
}

void trim_both(const std::string& s, std::string& out) {
    size_t first = s.find_first_not_of(WHITE_SPACE);
    if (first == std::string::npos) {
        out.clear();
        return;
    }
    size_t last = s.find_last_not_of(WHITE_SPACE);
    out.assign(s, first, last - first + 1);
}

void number_text(double x, std::string& out) {
    // "%g" of a double needs at most 13 characters ("-1.23457e-308"); to_chars writes printf's
    // text without parsing a format for every number.
    char text[32];
    char* end = std::to_chars(text, text + sizeof text, x, std::chars_format::general, 6).ptr;
    out.assign(text, static_cast<size_t>(end - text));
}

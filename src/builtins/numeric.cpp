/*
 * Computes random fractions, truncation, signs and number parsing, and finds patterns in strings
 * by byte position. The searches add 1 to the offsets of std::string, which leaves 0 free to mean
 * "not found". The generator behind random_fraction is the only state kept between calls.
 * plain_numeric_function picks a computation by kind, and its kinds must stay in step with
 * is_plain_numeric_function, because any kind it does not name is computed as a maximum.
 */
#include "builtins/numeric.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <random>

#include "builtins/function_kinds.h"

namespace {

// Seeded from the clock, so two runs in the same second still differ, at the first number drawn:
// a program that draws none does not spend its start on filling the generator's state.
std::mt19937& generator() {
    static std::mt19937 seeded(static_cast<std::mt19937::result_type>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    return seeded;
}

}  // namespace

double random_fraction() {
    // Dividing by the generator's largest value lets the result reach 1 exactly.
    return static_cast<double>(generator()()) / static_cast<double>(std::mt19937::max());
}

// Negative numbers are mirrored around floor: -2.7 gives -floor(2.7) = -2, where floor alone would
// give -3.
double integer_part(double x) { return x < 0 ? -std::floor(-x) : std::floor(x); }

// For -2.75 this adds floor(2.75) = 2 and leaves -0.75.
double fractional_part(double x) { return x < 0 ? x + std::floor(-x) : x - std::floor(x); }

double sign_of(double x) {
    if (x < 0) return -1;
    if (x > 0) return 1;
    return 0;
}

// strtod skips leading white space and stops at the first character that does not fit, so "12abc"
// gives 12.
double leading_number(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

// Without the cast, bytes above 127 would come out negative where char is signed.
double first_byte(const std::string& text) { return text.empty() ? 0 : static_cast<unsigned char>(text[0]); }

int find_first(const std::string& text, const std::string& pattern) {
    if (pattern.empty()) return 0;
    size_t at = text.find(pattern);
    return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}

// A start of 0 counts as 1. Searching "banana" for "an" from 3 begins at offset 2, finds offset 3
// and returns 4.
int find_first_from(const std::string& text, const std::string& pattern, int start) {
    if (start < 0 || start > static_cast<int>(text.size())) return 0;
    if (start == 0) start = 1;
    if (pattern.empty()) return start;
    size_t at = text.find(pattern, static_cast<size_t>(start - 1));
    return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}

int find_last(const std::string& text, const std::string& pattern) {
    // rfind would match an empty pattern just past the end, one more than the length returned
    // here.
    if (pattern.empty()) return static_cast<int>(text.size());
    size_t at = text.rfind(pattern);
    return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}

// start is the last position where a match may begin, though it may extend beyond: "an" in
// "banana" with start 3 gives 2.
int find_last_before(const std::string& text, const std::string& pattern, int start) {
    if (start < 1) return 0;
    if (start > static_cast<int>(text.size())) start = static_cast<int>(text.size());
    // An empty text leaves no position to try.
    if (start < 1) return 0;
    size_t at = text.rfind(pattern, static_cast<size_t>(start - 1));
    return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}

bool is_plain_numeric_function(int kind) {
    switch (kind) {
        case fINT: case fFRAC: case fABS: case fSIG: case fSQR: case fSQRT: case fMOD: case fMIN: case fMAX:
            return true;
        default:
            return false;
    }
}

double plain_numeric_function(int kind, double a, double b) {
    switch (kind) {
        case fINT: return integer_part(a);
        case fFRAC: return fractional_part(a);
        case fABS: return std::fabs(a);
        case fSIG: return sign_of(a);
        case fSQR: return a * a;
        case fSQRT: return std::sqrt(a);
        case fMOD: return modulo(a, b);
        // A comparison with not-a-number is false, so the minimum then gives a and the maximum b.
        case fMIN: return a > b ? b : a;
        default: return a > b ? a : b;  // fMAX
    }
}

// Numeric built-in functions whose rules go beyond one library call.
#pragma once
#include <cmath>
#include <string>

#include "engine/math_library.h"

// A random number from 0 to 1, both ends included.
double random_fraction();
// x truncated toward zero (int) and the part that truncation drops, with the sign of x (frac).
double integer_part(double x);
double fractional_part(double x);
// -1, 0 or 1 by the sign of x; 0 also for not-a-number.
double sign_of(double x);
// The remainder of a divided by b with the sign of a; a itself when b is 0.
inline double modulo(double a, double b) {
    if (b == 0) return a;
    // Whole numbers divide exactly as integers, much faster than fmod, and those of 32 bits faster
    // still; a zero result keeps the sign of a, as fmod's does. (The limits keep the conversions
    // defined; by -1, whose quotient of the smallest int would overflow, the remainder is 0.)
    constexpr double INT_BOUND = 2147483648.0, EXACT = 9007199254740992.0;
    if (a > -INT_BOUND && a < INT_BOUND && b > -INT_BOUND && b < INT_BOUND) {
        int whole_a = static_cast<int>(a), whole_b = static_cast<int>(b);
        if (whole_a != a || whole_b != b) return math_library::fmod(a, b);
        int r = whole_b == -1 ? 0 : whole_a % whole_b;
        return r == 0 ? std::copysign(0.0, a) : r;
    }
    if (a == std::trunc(a) && b == std::trunc(b) && std::fabs(a) < EXACT && std::fabs(b) < EXACT) {
        double r = static_cast<double>(static_cast<long long>(a) % static_cast<long long>(b));
        return r == 0 ? std::copysign(0.0, a) : r;
    }
    return math_library::fmod(a, b);
}

// The numeric functions of numbers that cannot fail (int, frac, abs, sig, sqr, sqrt, mod, min and
// max), for the function dispatcher and for the lowered engine's operations; b is unused by those of one argument.
bool is_plain_numeric_function(int kind);
double plain_numeric_function(int kind, double a, double b);
// The number at the start of text, 0 when it does not start with one.
double leading_number(const std::string& text);
// The first byte of text as 0 to 255, 0 for the empty text.
double first_byte(const std::string& text);

// 1-based positions of pattern in text, 0 when there is none (the rules of instr and rinstr).
int find_first(const std::string& text, const std::string& pattern);
int find_first_from(const std::string& text, const std::string& pattern, int start);
int find_last(const std::string& text, const std::string& pattern);
int find_last_before(const std::string& text, const std::string& pattern, int start);

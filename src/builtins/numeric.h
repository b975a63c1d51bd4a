// Numeric built-in functions whose rules go beyond one library call.
#pragma once
#include <string>

// A random number from 0 to 1, both ends included.
double random_fraction();
// x truncated toward zero (int) and the part that truncation drops, with the sign of x (frac).
double integer_part(double x);
double fractional_part(double x);
// -1, 0 or 1 by the sign of x; 0 also for not-a-number.
double sign_of(double x);
// The remainder of a divided by b with the sign of a; a itself when b is 0.
double modulo(double a, double b);
// The numeric functions of numbers that cannot fail (int, frac, abs, sig, sqr, sqrt, mod, min and
// max), for the function dispatcher and for fused expressions; b is unused by those of one argument.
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

// The rules of the operators that both engines apply: by their commands' routines, and by the
// lowered engine's operations.
#pragma once
#include <cmath>
#include <string>

#include "engine/command.h"

// left OP right for the plain operators (a comparison gives 1 or 0).
[[gnu::always_inline]] inline double numeric_result(int op, double left, double right) {
    switch (op) {
        case cDBLADD: return left + right;
        case cDBLMIN: return left - right;
        case cDBLMUL: return left * right;
        case cLT: return left < right;
        case cGT: return left > right;
        case cLE: return left <= right;
        case cGE: return left >= right;
        case cEQ: return left == right;
        default: return left != right;  // cNE
    }
}

// The smallest normal double: a divisor of smaller magnitude counts as zero.
constexpr double SMALLEST_DIVISOR = 2.2250738585072014e-308;
[[gnu::always_inline]] inline bool divides_by_zero(double divisor) { return std::fabs(divisor) < SMALLEST_DIVISOR; }

// Whether base ^ exponent is a real number: 0 to a power that is not above 0 is not, nor is a
// negative base to a power that is not whole.
[[gnu::always_inline]] inline bool power_is_real(double base, double exponent) {
    return !((base == 0 && exponent <= 0) || (base < 0 && exponent != std::trunc(exponent)));
}

// Truth of a logical operand: truncated toward zero first, so 0.5 is false; not a number is true,
// as its truncation is not 0.
[[gnu::always_inline]] inline bool truncated_truth(double value) { return !(value < 1 && value > -1); }

// left OP right for the string comparison commands cSTREQ to cSTRGE, by byte values. Equality,
// the common test, is decided here; the orders by text_order.
bool text_order(int op, const std::string& left, const std::string& right);
[[gnu::always_inline]] inline bool text_relation(int op, const std::string& left, const std::string& right) {
    // The texts may hold any byte above zero, so that texts of other lengths differ, which
    // equality sees first.
    if (op == cSTREQ) return left == right;
    if (op == cSTRNE) return left != right;
    return text_order(op, left, right);
}

// The routines of the operators.
void dblbin(Command* cmd);
void negate();
void dblrelop(Command* cmd);
void strrelop(Command* cmd);
void boole(Command* cmd);
void logical_shortcut(Command* cmd);

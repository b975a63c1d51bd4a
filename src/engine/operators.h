// The arithmetic and comparison operators that cannot fail, shared by their commands and by the
// fused commands.
#pragma once
#include <string>

#include "engine/command.h"

// cDBLADD, cDBLMIN, cDBLMUL and the six comparisons.
constexpr bool is_plain_operator(int type) {
    switch (type) {
        case cDBLADD: case cDBLMIN: case cDBLMUL: case cLT: case cGT: case cLE: case cGE: case cEQ: case cNE:
            return true;
        default:
            return false;
    }
}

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

// Truth of a logical operand: truncated toward zero first, so 0.5 is false; not a number is true,
// as its truncation is not 0.
[[gnu::always_inline]] inline bool truncated_truth(double value) { return !(value < 1 && value > -1); }

// left OP right for the string comparison commands cSTREQ to cSTRGE, by byte values.
bool text_relation(int op, const std::string& left, const std::string& right);

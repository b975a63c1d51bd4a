// The arithmetic and comparison operators that cannot fail, shared by their commands and by the
// fused commands.
#pragma once
#include "engine/command.h"

// left OP right for cDBLADD, cDBLMIN, cDBLMUL and the six comparisons (1 or 0).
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

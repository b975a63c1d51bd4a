// The kinds of built-in functions, numbered as the compiler creates them.
#pragma once

enum FunctionKind {
#define VEK_FUNCTION(number, kind, result) kind = number,
#include "builtins/function_kinds.def"
#undef VEK_FUNCTION
};

constexpr int FUNCTION_KINDS = fDRAW_IMAGE_RECT + 1;

// The kinds are ordered by their number of arguments: each group marker below a kind adds one.
constexpr int argument_count(int kind) {
    return (kind > fEND_OF_NO_ARGUMENT) + (kind > fEND_OF_ONE_ARGUMENT) + (kind > fEND_OF_TWO_ARGUMENTS) +
           (kind > fEND_OF_THREE_ARGUMENTS) + (kind > fEND_OF_FOUR_ARGUMENTS) + (kind > fEND_OF_FIVE_ARGUMENTS);
}

// The kinds of built-in functions, numbered by their rows in function_kinds.def.
#pragma once
#include <array>
#include <cstddef>

enum FunctionKind {
#define VEK_FUNCTION(number, kind, result) kind = number,
#include "builtins/function_kinds.def"
#undef VEK_FUNCTION
};

// One row for each kind, numbered from 0 without a gap, as the tables by kind need them.
constexpr int FUNCTION_KINDS = [] {
    int rows = 0;
#define VEK_FUNCTION(number, kind, result) ++rows;
#include "builtins/function_kinds.def"
#undef VEK_FUNCTION
    return rows;
}();

namespace function_kinds_checking {
constexpr bool rows_number_every_kind() {
    int expected = 0;
#define VEK_FUNCTION(number, kind, result) \
    if (number != expected++) return false;
#include "builtins/function_kinds.def"
#undef VEK_FUNCTION
    return true;
}
}  // namespace function_kinds_checking
static_assert(function_kinds_checking::rows_number_every_kind(),
              "function_kinds.def must number its rows from 0 in order, without a gap");

// The kinds are ordered by their number of arguments: each group marker below a kind adds one.
constexpr int argument_count(int kind) {
    return (kind > fEND_OF_NO_ARGUMENT) + (kind > fEND_OF_ONE_ARGUMENT) + (kind > fEND_OF_TWO_ARGUMENTS) +
           (kind > fEND_OF_THREE_ARGUMENTS) + (kind > fEND_OF_FOUR_ARGUMENTS) + (kind > fEND_OF_FIVE_ARGUMENTS);
}

// What a kind's function gives: 'n' a number, 's' a string, '-' nothing (the group markers).
constexpr char function_result(int kind) {
    constexpr auto results = [] {
        std::array<char, FUNCTION_KINDS> types{};
#define VEK_FUNCTION(number, kind, result) types[number] = result;
#include "builtins/function_kinds.def"
#undef VEK_FUNCTION
        return types;
    }();
    return kind >= 0 && kind < FUNCTION_KINDS ? results[static_cast<size_t>(kind)] : '-';
}

// The kinds whose functions reach the application object (windows, controls, messages): the rows
// of the GUI functions.
constexpr bool is_gui_kind(int kind) {
    constexpr auto gui_rows = [] {
        std::array<bool, FUNCTION_KINDS> rows{};
#define VEK_FUNCTION(number, kind, result)
#define VEK_GUI_FUNCTION(number, kind, result, ...) rows[number] = true;
#include "builtins/function_kinds.def"
#undef VEK_GUI_FUNCTION
#undef VEK_FUNCTION
        return rows;
    }();
    return kind >= 0 && kind < FUNCTION_KINDS && gui_rows[static_cast<size_t>(kind)];
}

// The built-in functions of numbers and strings computed from their arguments' values: the
// function dispatcher pops them from the stack, the lowered engine takes them from its places.
#pragma once
#include <string>

#include "builtins/integers.h"

struct Command;

// The GUI functions take the most arguments.
constexpr int MOST_FUNCTION_ARGUMENTS = 6;

// A function's arguments in source order: the numbers' values, the strings' texts.
struct FunctionArguments {
    double numbers[MOST_FUNCTION_ARGUMENTS] = {};
    const std::string* texts[MOST_FUNCTION_ARGUMENTS] = {};
    double number(int i) const { return numbers[i]; }
    int integer(int i) const { return to_int32(numbers[i]); }
    const std::string& text(int i) const { return *texts[i]; }
};

// Computes a function of any kind but the GUI's: returns a number's result, or writes a string's
// into out (which must not be one of the arguments). An error is reported as the function reports
// it, and the result is then a harmless 0 or "".
double evaluate_function(int kind, const FunctionArguments& arguments, std::string& out, Command* cmd);

// The routine of a built-in function: pops its arguments, pushes its result.
void function(Command* cmd);

// Arithmetic, comparisons and the logical operators with their short-circuit evaluation.
#include <cstdint>
#include <cstring>

#include "engine/command.h"
#include "engine/diagnostics.h"
#include "engine/math_library.h"
#include "engine/operators.h"
#include "engine/stack.h"

namespace {

// What a division by zero gives.
constexpr double LARGEST_DOUBLE = 1.7976931348623157e308;

}  // namespace

// The right operand was pushed last, so it is popped first. One result replaces the two operands.
void dblbin(Command* cmd) {
    double right = pop(stNUMBER)->value;
    double left = pop(stNUMBER)->value;
    double result = 0;
    switch (cmd->type) {
        case cDBLDIV:
            // Tiny divisors count as zero too: 1 / 1e-310 gives LARGEST_DOUBLE and a note, and the
            // run goes on.
            if (divides_by_zero(right)) {
                error(NOTE, format("Division by zero, set to %g", LARGEST_DOUBLE));
                result = LARGEST_DOUBLE;
            } else {
                result = left / right;
            }
            break;
        case cDBLPOW:
            if (power_is_real(left, right)) {
                result = math_library::pow(left, right);
            } else {
                // 0 ^ 0 and (-8) ^ 0.5 come here. The 0 is still pushed, so later commands find a
                // result on the stack.
                error(ERROR, "result is not a real number");
                result = 0;
            }
            break;
        default: result = numeric_result(cmd->type, left, right); break;
    }
    push_number(result);
}

void negate() {
    StackEntry* top = stackhead->next;
    top->value = -top->value;
}

void dblrelop(Command* cmd) {
    double right = pop(stNUMBER)->value;
    double left = pop(stNUMBER)->value;
    push_number(numeric_result(cmd->type, left, right));
}

// strcmp compares bytes as unsigned values: "Z" comes before "a", and "ab" before "abc". Equality
// must not be asked here, as cSTREQ and cSTRNE fall to the default.
bool text_order(int op, const std::string& left, const std::string& right) {
    int order = std::strcmp(left.c_str(), right.c_str());
    switch (op) {
        case cSTRLT: return order < 0;
        case cSTRLE: return order <= 0;
        case cSTRGT: return order > 0;
        case cSTRGE: return order >= 0;
        default: return false;
    }
}

void strrelop(Command* cmd) {
    StackEntry* right_entry = pop(stSTRING);
    StackEntry* left_entry = pop(stSTRING);
    // The entries are read after their pops, but before push_number runs.
    push_number(text_relation(cmd->type, left_entry->text, right_entry->text) ? 1 : 0);
}

// Both operands are already evaluated here. NOT pops just one, so it must return before the second
// pop. NOT 0.5 gives 1.
void boole(Command* cmd) {
    bool right = truncated_truth(pop(stNUMBER)->value);
    if (cmd->type == cNOT) {
        push_number(right ? 0 : 1);
        return;
    }
    bool left = truncated_truth(pop(stNUMBER)->value);
    bool result = cmd->type == cAND ? (left && right) : (left || right);
    push_number(result ? 1 : 0);
}

void logical_shortcut(Command* cmd) {
    double value = stackhead->next->value;
    // The shortcut decides by the same truncation the final AND/OR applies, so taking it never
    // changes a result.
    bool truth = truncated_truth(value);
    bool decided = cmd->type == cORSHORT ? truth : !truth;
    if (decided) {
        // The left operand stays on the stack and its copy stands in for the right one, so the
        // final AND/OR still pops two: 0 AND x becomes 0 AND 0.
        push_number(value);
        if (infolevel >= DEBUG) error(DEBUG, "logical shortcut taken");
    } else {
        current = current->next;  // skip the jump over the right operand
    }
}

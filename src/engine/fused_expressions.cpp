// Numeric expressions in fused form. A run of commands that pushes constants, numeric variables,
// lengths of string variables, string constants and free entries, reads elements of one-dimensional
// numeric arrays and applies the operators and numeric functions that cannot fail becomes one short
// program over numbered slots: constants sit in their slots from the start, variables and lengths
// are copied in, and every step writes a slot of its own. The result is decided on, stored in a
// variable or in an array element, as the command after the run says; otherwise whatever the run
// leaves is pushed, or handed straight to the fused call that follows.
//
// Until its last step the fused form only reads, so it can give up at any point before and let the
// original commands run: when a variable has no valid cached symbol (the original commands look it
// up, in their order, and cache it), when an element access is not yet, or not, the plain one it
// was built for, or when an index is out of range (the original commands report it).
#include "engine/fused_expressions.h"

#include <deque>
#include <vector>

#include "builtins/function_kinds.h"
#include "builtins/numeric.h"
#include "engine/arrays.h"
#include "engine/command.h"
#include "engine/fused_calls.h"
#include "engine/fused_for.h"
#include "engine/fusion.h"
#include "engine/operators.h"
#include "engine/routines.h"
#include "engine/stack.h"
#include "engine/symbols.h"
#include "engine/variables.h"

namespace {

enum Ending { PUSH_ALL, DECIDE_ON_RESULT, STORE_RESULT, STORE_ELEMENT };

struct Step {
    int op;  // an operator command's kind, cNEGATE, cFUNCTION, or cDOARRAY for an element read
    int left_slot, right_slot, out_slot;
    Command* command;  // the array command of an element read, the FUNCTION of a function
    // The slots, or once settled the variables' values, that the step reads and writes.
    const double* left;
    const double* right;
    double* out;
};

// What a run that ends in pushes leaves on the stack, from the bottom up.
using Pushed = PushedValue;

// A numeric variable of the run: its PUSHDBLSYM. One that is a parameter of the subroutine around the
// run is read from the frame of the fused call it runs in: its place there, or -1.
struct VariableRead {
    Command* command;
    int frame_index;
};

}  // namespace

struct FusedExpression {
    std::vector<double> slots;        // constants, then variables, then step results
    std::vector<VariableRead> variables;  // in order, from slot first_variable on
    int first_variable = 0;
    const FusedSub* frame_owner = nullptr;  // of the subroutine around the run, for parameters
    std::vector<Command*> lengths;  // the PUSHSTRSYM commands of len(name$), from slot first_length on
    int first_length = 0;
    // Outside subroutines a cached symbol stays for good: once every variable has been found
    // there, the steps read the symbols' values themselves and nothing is checked or copied.
    bool settles = false;
    bool settled = false;
    std::vector<Step> steps;
    int result_slot = 0;  // the value (the element's value for STORE_ELEMENT)
    int index_slot = 0;   // the element's index for STORE_ELEMENT
    const double* result = nullptr;
    const double* index = nullptr;
    std::vector<Pushed> pushes;  // for PUSH_ALL
    std::uint64_t signature = SIGNATURE_NONE;  // of the pushes after a first free entry
    Ending ending = PUSH_ALL;
    Command* last = nullptr;  // the last command of the run, its ending included
    Command* past_skipped = nullptr;  // for DECIDE_ON_RESULT: what runs after the command it skips
    Command* next = nullptr;          // the command after the run
    bool bounds_of_pass = false;      // for PUSH_ALL: three numbers, as a for loop's start, end and step
};

namespace {

std::deque<FusedExpression> fused_expressions;

// An element access with one index, as compiled (-1: indices not counted yet) or as counted.
bool is_element_access(const Command* c, int mode) {
    // Not yet told apart from a call: one when the name is a subroutine's.
    if (mode == READ_NUMBER && c->type == cFUNCTION_OR_ARRAY) return !names_subroutine(c);
    return c->type == cDOARRAY && c->tag == mode && (c->args == -1 || c->args == 1);
}

// A value while the run is built: a constant, a variable or a step, by its number among its kind;
// or the free entry that opens an element access.
struct Operand {
    enum Kind { CONSTANT, VARIABLE, LENGTH, STEP, OPENS_ACCESS, STRING } kind;
    int number;
    const std::string* text;  // of a STRING, a string constant that is only pushed
};

// len() of a string variable: its PUSHSTRSYM and the FUNCTION after it.
bool is_length_of_variable(const Command* c) {
    return c->type == cPUSHSTRSYM && c->next->type == cFUNCTION && c->next->args == fLEN;
}

struct BuildStep {
    int op;
    Operand left, right;
    Command* command;
};

class Builder {
public:
    // Builds the run of every command from head on that can be part of it; e is changed only
    // when the run covers two commands or more.
    bool build(Command* head, FusedExpression& e) {
        int covered = 0;
        Command* last = nullptr;
        for (Command* c = head; c != cmdhead; c = c->next) {
            Command* first = c;
            c = extend(c);
            if (!c) break;
            covered += c == first ? 1 : 2;
            last = c;
        }
        if (!last) return false;
        Command* after = last->next;
        bool one_value = stack_.size() == 1 && is_number(stack_[0]);
        Ending ending = PUSH_ALL;
        if (one_value && after->type == cDECIDE) ending = DECIDE_ON_RESULT;
        if (one_value && after->type == cPOPDBLSYM) ending = STORE_RESULT;
        if (stack_.size() == 3 && stack_[0].kind == Operand::OPENS_ACCESS && is_number(stack_[1]) && is_number(stack_[2]) &&
            is_element_access(after, WRITE_NUMBER)) {
            ending = STORE_ELEMENT;
        }
        if (ending != PUSH_ALL) {
            last = after;
            ++covered;
        }
        if (covered < 2) return false;
        // The slots: constants, variables, lengths, then the steps' results.
        e.first_variable = first_variable_ = static_cast<int>(constants_.size());
        e.first_length = first_length_ = static_cast<int>(constants_.size() + variables_.size());
        first_step_ = static_cast<int>(constants_.size() + variables_.size() + lengths_.size());
        e.slots = constants_;
        e.slots.resize(static_cast<size_t>(first_step_) + steps_.size(), 0.0);
        e.variables.clear();
        for (Command* variable : variables_) e.variables.push_back({variable, -1});
        e.lengths = lengths_;
        e.settles = true;
        for (const Command* variable : variables_) e.settles &= variable->cleared == &never_cleared;
        for (const Command* length : lengths_) e.settles &= length->cleared == &never_cleared;
        e.steps.clear();
        for (size_t i = 0; i < steps_.size(); ++i) {
            const BuildStep& s = steps_[i];
            e.steps.push_back({s.op, slot(s.left), slot(s.right), first_step_ + static_cast<int>(i), s.command, {}, {}, {}});
        }
        e.pushes.clear();
        if (ending == PUSH_ALL) {
            for (const Operand& item : stack_) {
                if (item.kind == Operand::OPENS_ACCESS) e.pushes.push_back({Pushed::FREE_ENTRY, 0, nullptr, nullptr});
                else if (item.kind == Operand::STRING) e.pushes.push_back({Pushed::STRING, 0, nullptr, item.text});
                else e.pushes.push_back({Pushed::NUMBER, slot(item), nullptr, nullptr});
            }
        }
        bool call_arguments = !e.pushes.empty() && e.pushes[0].kind == Pushed::FREE_ENTRY;
        e.signature = call_arguments ? signature_of_values(e.pushes.data() + 1, e.pushes.size() - 1) : SIGNATURE_NONE;
        e.result_slot = ending == STORE_ELEMENT ? slot(stack_[2]) : ending == PUSH_ALL ? 0 : slot(stack_[0]);
        e.index_slot = ending == STORE_ELEMENT ? slot(stack_[1]) : 0;
        e.ending = ending;
        e.last = last;
        e.past_skipped = ending == DECIDE_ON_RESULT ? last->next->run_next : nullptr;
        e.next = last->run_next;
        e.bounds_of_pass = e.pushes.size() == 3;
        for (const Pushed& pushed : e.pushes) e.bounds_of_pass &= pushed.kind == Pushed::NUMBER;
        return true;
    }

private:
    // Applies c to the stack of the run and returns the last command it took (the FUNCTION of a
    // length); null when c can not be part of the run.
    Command* extend(Command* c) {
        switch (c->type) {
            case cPUSHDBL:
                stack_.push_back({Operand::CONSTANT, static_cast<int>(constants_.size()), nullptr});
                constants_.push_back(c->number);
                return c;
            case cPUSHDBLSYM:
                stack_.push_back({Operand::VARIABLE, static_cast<int>(variables_.size()), nullptr});
                variables_.push_back(c);
                return c;
            case cPUSHSTRSYM:
                if (!is_length_of_variable(c)) return nullptr;
                stack_.push_back({Operand::LENGTH, static_cast<int>(lengths_.size()), nullptr});
                lengths_.push_back(c);
                return c->next;
            case cPUSHFREE:
                stack_.push_back({Operand::OPENS_ACCESS, 0, nullptr});
                return c;
            case cPUSHSTR:
                stack_.push_back({Operand::STRING, 0, &c->text});
                return c;
            case cNEGATE:
                if (!top_is_value(0)) return nullptr;
                add_step(cNEGATE, pop(), {}, nullptr);
                return c;
            case cFUNCTION: {
                if (!is_plain_numeric_function(c->args)) return nullptr;
                bool two = argument_count(c->args) == 2;
                if (!top_is_value(0) || (two && !top_is_value(1))) return nullptr;
                Operand second = two ? pop() : Operand{};
                Operand first_argument = pop();
                add_step(cFUNCTION, first_argument, second, c);
                return c;
            }
            default:
                if (is_plain_operator(c->type) && top_is_value(0) && top_is_value(1)) {
                    Operand right = pop();
                    Operand left = pop();
                    add_step(c->type, left, right, nullptr);
                    return c;
                }
                if (is_element_access(c, READ_NUMBER) && top_is_value(0) && stack_.size() >= 2 &&
                    stack_[stack_.size() - 2].kind == Operand::OPENS_ACCESS) {
                    Operand element = pop();
                    stack_.pop_back();
                    add_step(cDOARRAY, element, {}, c);
                    return c;
                }
                return nullptr;
        }
    }

    static bool is_number(const Operand& operand) {
        return operand.kind != Operand::OPENS_ACCESS && operand.kind != Operand::STRING;
    }

    bool top_is_value(size_t depth) const { return stack_.size() > depth && is_number(stack_[stack_.size() - 1 - depth]); }

    Operand pop() {
        Operand top = stack_.back();
        stack_.pop_back();
        return top;
    }

    void add_step(int op, Operand left, Operand right, Command* command) {
        stack_.push_back({Operand::STEP, static_cast<int>(steps_.size()), nullptr});
        steps_.push_back({op, left, right, command});
    }

    int slot(Operand operand) const {
        switch (operand.kind) {
            case Operand::CONSTANT: return operand.number;
            case Operand::VARIABLE: return first_variable_ + operand.number;
            case Operand::LENGTH: return first_length_ + operand.number;
            case Operand::STEP: return first_step_ + operand.number;
            default: return 0;
        }
    }

    std::vector<Operand> stack_;
    std::vector<double> constants_;
    std::vector<Command*> variables_;
    std::vector<Command*> lengths_;
    std::vector<BuildStep> steps_;
    int first_variable_ = 0;
    int first_length_ = 0;
    int first_step_ = 0;
};

enum Access { ACCESS_OK, ACCESS_NOT_NOW, ACCESS_NEVER };

// The element of a one-dimensional numeric array that the fused form may read or write.
Access element(Command* array_command, int mode, double index_value, double*& element) {
    if (array_command->type != cDOARRAY) return array_command->type == cFUNCTION_OR_ARRAY ? ACCESS_NOT_NOW : ACCESS_NEVER;
    if (array_command->tag != mode || array_command->args != 1) {
        return array_command->args == -1 ? ACCESS_NOT_NOW : ACCESS_NEVER;
    }
    if (!array_command->symbol || !symbol_cached(array_command)) return ACCESS_NOT_NOW;
    Array* array = array_command->symbol->array;
    if (!array || array->dimensions != 1) return ACCESS_NOT_NOW;
    int index = to_index(index_value);
    if (index < 0 || index >= array->bounds[0]) return ACCESS_NOT_NOW;
    element = &array->numbers[static_cast<size_t>(index)];
    return ACCESS_OK;
}

// Lets the original commands run this time; for good when the access can never be the plain one.
Command* give_up(Command* head, Access access) {
    if (access == ACCESS_NEVER) head->fused = NOT_FUSED;
    return nullptr;
}

// Points the steps at the slots of the expression where it is kept.
void place(FusedExpression& e) {
    double* slots = e.slots.data();
    for (Step& step : e.steps) {
        step.left = slots + step.left_slot;
        step.right = slots + step.right_slot;
        step.out = slots + step.out_slot;
    }
    e.result = slots + e.result_slot;
    e.index = slots + e.index_slot;
    for (Pushed& pushed : e.pushes) pushed.value = slots + pushed.slot;
    e.settled = false;
}

// Points the steps that read a variable's slot at the variable's value itself.
void settle(FusedExpression& e) {
    const double* first = e.slots.data() + e.first_variable;
    const double* end = first + e.variables.size();
    auto source = [&](const double* operand) {
        return operand >= first && operand < end ? &e.variables[static_cast<size_t>(operand - first)].command->symbol->value
                                                 : operand;
    };
    for (Step& step : e.steps) {
        step.left = source(step.left);
        step.right = source(step.right);
    }
    e.result = source(e.result);
    e.index = source(e.index);
    for (Pushed& pushed : e.pushes) pushed.value = source(pushed.value);
    e.settled = true;
}

// Copies the variables' values into their slots; false when one is neither a parameter in the
// frame of a fused call nor has a valid cached symbol.
bool load_variables(FusedExpression& e) {
    double* slot = e.slots.data() + e.first_variable;
    for (const VariableRead& read : e.variables) {
        Symbol* parameter = read.frame_index >= 0 ? kept_symbol(e.frame_owner, read.frame_index) : nullptr;
        if (!parameter && !symbol_cached(read.command)) return false;
        *slot++ = (parameter ? parameter : read.command->symbol)->value;
    }
    for (Command* length : e.lengths) {
        if (!symbol_cached(length)) return false;
    }
    if (e.settles) settle(e);
    return true;
}

// Lengths change with their texts: they are measured on every run.
void load_lengths(FusedExpression& e) {
    double* slot = e.slots.data() + e.first_length;
    for (Command* length : e.lengths) *slot++ = static_cast<double>(length->symbol->text.size());
}

}  // namespace

bool fuse_expression(Command* head) {
    FusedExpression built;
    if (!Builder().build(head, built)) return false;
    FusedExpression& e = fused_expressions.emplace_back(std::move(built));
    head->fused_expression = &e;
    for (VariableRead& read : e.variables) {
        FrameParameter parameter;
        if (!take_parameter_read(read.command, parameter)) continue;
        read.frame_index = parameter.index;
        e.frame_owner = parameter.owner;
    }
    place(e);
    head->fused = fEXPRESSION;
    return true;
}

Command* run_expression(Command* head) {
    FusedExpression& e = *head->fused_expression;
    if (!e.settled && !load_variables(e)) return nullptr;
    if (!e.lengths.empty()) load_lengths(e);
    for (const Step& step : e.steps) {
        switch (step.op) {
            case cDBLADD: *step.out = *step.left + *step.right; break;
            case cDBLMIN: *step.out = *step.left - *step.right; break;
            case cDBLMUL: *step.out = *step.left * *step.right; break;
            case cNEGATE: *step.out = -*step.left; break;
            case cFUNCTION: *step.out = plain_numeric_function(step.command->args, *step.left, *step.right); break;
            case cDOARRAY: {
                double* value = nullptr;
                Access access = element(step.command, READ_NUMBER, *step.left, value);
                if (access != ACCESS_OK) return give_up(head, access);
                *step.out = *value;
                break;
            }
            default: *step.out = numeric_result(step.op, *step.left, *step.right); break;
        }
    }
    switch (e.ending) {
        case PUSH_ALL: {
            // The arguments of a fused call that follows go to it without the stack.
            Command* next = e.next;
            if (next->fused == fCALL && e.signature != SIGNATURE_NONE) {
                Command* body = run_call_direct(next, e.pushes.data() + 1, e.pushes.size() - 1, e.signature);
                if (body) return body;
            }
            // So do the bounds of a for loop's pass, and a returned number to the caller.
            if (next->fused == fFOR_TAIL && e.bounds_of_pass) {
                return run_for_tail(next, *e.pushes[0].value, *e.pushes[1].value, *e.pushes[2].value);
            }
            if (next->fused == fSUB_END && e.pushes.size() == 1 && e.pushes[0].kind == Pushed::NUMBER) {
                return return_number(next, *e.pushes[0].value);
            }
            for (const Pushed& pushed : e.pushes) {
                if (pushed.kind == Pushed::NUMBER) push_number(*pushed.value);
                else if (pushed.kind == Pushed::STRING) push_string(*pushed.text);
                else push()->kind = stFREE;
            }
            // Return values mostly go straight to a fused subroutine end: it runs at once, as the
            // dispatcher would run it next.
            return run_end_at_once(next);
        }
        case DECIDE_ON_RESULT:
            // DECIDE skips the command after it when the result is true; when false, that command
            // is mostly the resolved jump past the true branch, which can be taken at once.
            return *e.result != 0 ? e.past_skipped : run_after(e.last);
        case STORE_RESULT:
            variable_symbol(e.last, SYM_NUMBER)->value = *e.result;
            break;
        case STORE_ELEMENT: {
            double* target = nullptr;
            Access access = element(e.last, WRITE_NUMBER, *e.index, target);
            if (access != ACCESS_OK) return give_up(head, access);
            *target = *e.result;
            break;
        }
    }
    // An assignment is mostly followed by a resolved jump (to the end of an if, back to a loop's
    // head): it is taken at once.
    return run_after(e.last);
}

// The dispatcher of the lowered engine: one loop with one switch over the operations. Fast paths
// stay in the loop; whatever is unusual goes to the named helpers below, which run the commands'
// own routines on the value stack, so that every message, default and order of effects is theirs.
#include <cmath>
#include <cstring>

#include "builtins/function.h"
#include "builtins/function_kinds.h"
#include "builtins/interrupts.h"
#include "builtins/numeric.h"
#include "engine/arrays.h"
#include "engine/call_frames.h"
#include "engine/command.h"
#include "engine/data.h"
#include "engine/diagnostics.h"
#include "engine/engine_checks.h"
#include "engine/flow.h"
#include "engine/fuzz_limits.h"
#include "engine/jump_targets.h"
#include "engine/lowered.h"
#include "engine/lowered_listing.h"
#include "engine/math_library.h"
#include "engine/operators.h"
#include "engine/path_counts.h"
#include "engine/routine_table.h"
#include "engine/run_state.h"
#include "engine/stack.h"
#include "engine/subroutines.h"
#include "engine/symbols.h"
#include "engine/variables.h"
#include "frontend/library.h"

// A row of operations.def without its case in the dispatcher's switch does not build.
#pragma GCC diagnostic error "-Wswitch"

double returned_number = 0;
std::string returned_text;

namespace {

// Where an operation's place i is, in the running frame whose block starts at `frame`.
[[gnu::always_inline]] inline std::uintptr_t address(const Operation* op, int i, std::uintptr_t frame) {
    return (op->base[i] == IN_FRAME ? frame : 0) + op->at[i];
}

// The same where the code is known to be the main program's or a subroutine's: in the main
// program's every place has an address of its own.
template <bool IN_SUBROUTINE>
[[gnu::always_inline]] inline std::uintptr_t place_address(const Operation* op, int i, std::uintptr_t frame) {
    if constexpr (IN_SUBROUTINE) return address(op, i, frame);
    else return op->at[i];
}

[[gnu::always_inline]] inline std::uintptr_t side_address(const Place& place, std::uintptr_t frame) {
    return (place.base == IN_FRAME ? frame : 0) + place.at;
}

// Runs a command's routine as the dispatcher of the command list does; a FUNCTION_OR_ARRAY that
// turns into another kind runs again at once.
void run_command(Command* cmd) {
    current = cmd;
    int kind;
    do {
        kind = cmd->type;
        routine_of_kind[kind](cmd);
    } while (command_flow[kind] == CommandFlow::STAYS && cmd->type != kind && endreason == END_RUNNING);
}

// Finds an operation's variables as its commands would at their first run. False when an array
// is not there (its command then reports that).
bool resolve(Operation* op, LoweredProgram& program) {
    for (const LazyPlace* lazy = &program.lazy_places[static_cast<size_t>(op->lazy)];; ++lazy) {
        Symbol* symbol = lazy->type == SYM_ARRAY ? command_symbol(lazy->source, SYM_ARRAY, SEARCH)
                                                 : variable_symbol(lazy->source, lazy->type);
        if (!symbol) return false;
        std::uintptr_t at = lazy->type == SYM_ARRAY    ? reinterpret_cast<std::uintptr_t>(symbol)
                            : lazy->type == SYM_STRING ? reinterpret_cast<std::uintptr_t>(&symbol->text)
                                                       : reinterpret_cast<std::uintptr_t>(&symbol->value);
        if (lazy->place < PLACES) {
            op->at[lazy->place] = at;
            op->base[lazy->place] = ABSOLUTE;
        } else {
            program.places[static_cast<size_t>(op->extra + lazy->place - PLACES)] = {at, ABSOLUTE};
        }
        if (lazy->last) break;
    }
    op->kind = op->resolved_kind;
    return true;
}

bool same_place(const Operation& a, int i, const Operation& b, int j) { return a.at[i] == b.at[j] && a.base[i] == b.base[j]; }

// Whether an increment and the check after it are a for loop's pass: v = v + step, then the check
// of v with that step.
bool is_for_pass(const Operation& increment, const Operation& check) {
    return same_place(increment, 0, increment, 1) && same_place(increment, 0, check, 0) && same_place(increment, 2, check, 3);
}

// A jump to a for loop's increment and its check (oFOR_LOOP, oSKIP_ONCE_FOR_LOOP) takes over
// their work once both have found their places, or becomes a plain jump when they are not a for
// pass. False, having changed nothing, while they have not.
bool take_over_for_pass(Operation* op, Operation* operations) {
    Operation* increment = operations + op->target;
    Operation* check = increment + 1;
    if (increment->kind == oRESOLVE || check->kind == oRESOLVE) return false;
    bool skips = op->kind == oSKIP_ONCE_FOR_LOOP;
    if (increment->kind == oADD && check->kind == oFOR_BRANCH && is_for_pass(*increment, *check)) {
        for (int i = 0; i < PLACES; ++i) {
            op->at[i] = check->at[i];
            op->base[i] = check->base[i];
        }
        op->small = op->target + 2;
        op->target = check->target;
        op->kind = skips ? oSKIP_ONCE_FOR_NEXT : oFOR_NEXT;
    } else {
        op->kind = skips ? oSKIP_ONCE : oJUMP;
    }
    return true;
}

// The symbol of an array operation's array, or null when there is none.
Symbol* array_symbol_by_name(const Operation* op) {
    Command* cmd = op->cmd;
    if (!cmd->symbol || !symbol_cached(cmd)) cache_symbol(cmd, command_symbol(cmd, SYM_ARRAY, SEARCH));
    return cmd->symbol;
}

// The symbol of the array in an array operation's place 1, an array parameter's the one it is
// bound to; null when there is none.
template <bool IN_SUBROUTINE>
[[gnu::always_inline]] inline Symbol* array_symbol_of(const Operation* op, std::uintptr_t frame) {
    if (op->at[1] || op->base[1] == IN_FRAME) [[likely]] {
        Symbol* symbol = reinterpret_cast<Symbol*>(place_address<IN_SUBROUTINE>(op, 1, frame));
        return symbol->link ? symbol->link : symbol;
    }
    return array_symbol_by_name(op);
}

template <bool IN_SUBROUTINE>
[[gnu::always_inline]] inline Array* array_of(const Operation* op, std::uintptr_t frame) {
    Symbol* symbol = array_symbol_of<IN_SUBROUTINE>(op, frame);
    return symbol ? symbol->array : nullptr;
}

// The array symbol that an oARRAY_REFERENCE keeps in a number's place for the call it is an
// argument of.
Symbol* referenced_array(std::uintptr_t at) {
    Symbol* symbol;
    std::memcpy(&symbol, reinterpret_cast<const void*>(at), sizeof symbol);
    return symbol;
}

// The offset of the element at three or more indices, for element(), or -1 when one is out of
// range. The bounds are kept last written first: the first index written is the slowest.
template <bool IN_SUBROUTINE>
[[gnu::always_inline]] inline long long offset_of_many(const Operation* op, const Array& array, const LoweredProgram& program,
                                                       std::uintptr_t frame) {
    const int count = op->small;
    const Place* side = program.places.data() + op->extra;
    long long offset = 0;
    for (int written = 0; written < count; ++written) {
        std::uintptr_t at = written < 2 ? place_address<IN_SUBROUTINE>(op, 2 + written, frame) : side_address(side[written - 2], frame);
        int bound = array.bounds[count - 1 - written];
        int index = to_index(*reinterpret_cast<const double*>(at));
        if (static_cast<unsigned>(index) >= static_cast<unsigned>(bound)) return -1;
        offset = offset * bound + index;
    }
    return offset;
}

// The element an array operation names, or null when its command must run: no such array, the
// wrong number of indices, an index out of range.
template <typename Element, bool IN_SUBROUTINE>
[[gnu::always_inline]] inline Element* element(const Operation* op, const LoweredProgram& program, std::uintptr_t frame) {
    constexpr char type = std::is_same_v<Element, double> ? 'd' : 's';
    Array* array = array_of<IN_SUBROUTINE>(op, frame);
    int count = op->small;
    if (!array || array->dimensions != count || array->type != type) [[unlikely]] return nullptr;
    // One and two indices are the common counts; the bounds are kept last written first.
    std::size_t offset;
    if (count == 1) {
        int index = to_index(*reinterpret_cast<const double*>(place_address<IN_SUBROUTINE>(op, 2, frame)));
        if (static_cast<unsigned>(index) >= static_cast<unsigned>(array->bounds[0])) return nullptr;
        offset = static_cast<std::size_t>(index);
    } else if (count == 2) {
        int row = to_index(*reinterpret_cast<const double*>(place_address<IN_SUBROUTINE>(op, 2, frame)));
        int column = to_index(*reinterpret_cast<const double*>(place_address<IN_SUBROUTINE>(op, 3, frame)));
        if (static_cast<unsigned>(column) >= static_cast<unsigned>(array->bounds[0]) ||
            static_cast<unsigned>(row) >= static_cast<unsigned>(array->bounds[1])) {
            return nullptr;
        }
        offset = static_cast<std::size_t>(column) + static_cast<std::size_t>(row) * static_cast<std::size_t>(array->bounds[0]);
    } else {
        long long many = offset_of_many<IN_SUBROUTINE>(op, *array, program, frame);
        if (many < 0) return nullptr;
        offset = static_cast<std::size_t>(many);
    }
    if constexpr (type == 'd') return &array->numbers[offset];
    else return &array->strings[offset];
}

// An element access that its command runs: the index list pushed as the command list would have
// it, then doarray (which reports), then its result taken back.
// An operation whose array was not found keeps no result: the program stops at that report.
void array_by_command(const Operation* op, OperationKind kind, const LoweredProgram& program, std::uintptr_t frame,
                      bool keeps_result = true) {
    VEK_FELL_BACK();
    Command* cmd = op->cmd;
    bool text = kind == oARRAY_READ_TEXT || kind == oARRAY_LEND_TEXT || kind == oARRAY_WRITE_TEXT;
    bool write = kind == oARRAY_WRITE || kind == oARRAY_WRITE_TEXT;
    push()->kind = stFREE;
    for (int written = 0; written < op->small; ++written) {
        std::uintptr_t at = written < 2 ? address(op, 2 + written, frame)
                                        : side_address(program.places[static_cast<size_t>(op->extra + written - 2)], frame);
        push_number(*reinterpret_cast<const double*>(at));
    }
    std::uintptr_t value = address(op, 0, frame);
    if (write && text) push_string(*reinterpret_cast<const std::string*>(value));
    else if (write) push_number(*reinterpret_cast<const double*>(value));
    current = cmd;
    if (cmd->type == cFUNCTION_OR_ARRAY || cmd->type == cSTRINGFUNCTION_OR_ARRAY) turn_into_array_read(cmd);
    doarray(cmd);
    if (write || !keeps_result) return;
    if (text) reinterpret_cast<std::string*>(value)->swap(pop(stSTRING)->text);
    else *reinterpret_cast<double*>(value) = pop(stNUMBER)->value;
}

// An oARRAY_LEND_TEXT's work: the place of the operation it lends to reads text where it is.
void lend_text(Operation* op, const std::string* text, LoweredProgram& program) {
    Operation* to = op + (op->target & LEND_DISTANCE_MASK);
    int place = op->target >> LEND_DISTANCE_BITS;
    auto at = reinterpret_cast<std::uintptr_t>(text);
    if (place < PLACES) {
        to->at[place] = at;
        to->base[place] = ABSOLUTE;
    } else {
        program.places[static_cast<size_t>(to->extra + place - PLACES)] = {at, ABSOLUTE};
    }
}

// An arithmetic operation that its command computes on the stack (division by zero, a power that
// is no real number).
void arithmetic_by_command(const Operation* op, std::uintptr_t frame) {
    VEK_FELL_BACK();
    push_number(*reinterpret_cast<const double*>(address(op, 1, frame)));
    push_number(*reinterpret_cast<const double*>(address(op, 2, frame)));
    current = op->cmd;
    dblbin(op->cmd);
    *reinterpret_cast<double*>(address(op, 0, frame)) = pop(stNUMBER)->value;
}

// A case whose value is of the other kind than the switch's: the command reports it.
bool case_by_command(const Operation* op, std::uintptr_t frame) {
    VEK_FELL_BACK();
    if (op->kind == oCASE_BRANCH_TEXT || op->kind == oCASE_TABLE_TEXT) push_string(*reinterpret_cast<const std::string*>(address(op, 1, frame)));
    else push_number(*reinterpret_cast<const double*>(address(op, 1, frame)));
    current = op->cmd;
    switch_compare();
    return pop(stNUMBER)->value != 0;
}

// A switch value that only the stack holds, on its top: the switch runs with its mark under it.
[[gnu::cold]] void push_switch_mark_under_value() {
    StackEntry* value = pop(stSTRING_OR_NUMBER);
    bool is_text = value->kind == stSTRING;
    std::string text = std::move(value->text);
    double number = value->value;
    push()->kind = stSWITCH_MARK;  // as push_switch_mark, which stays inlined where it is hot
    if (is_text) push_string(text);
    else push_number(number);
}

// Whether a case's value matches the switch's value, the entry under the top: once a case has
// matched (next_case has marked the switch's value), every later case matches, which is the fall
// through; a case of the other kind than the switch's is its command's to report.
template <bool TEXT, typename Value>
[[gnu::always_inline]] inline bool case_matches(const Operation* op, const Value& value, std::uintptr_t frame) {
    const StackEntry* switched = stackhead->next;
    if (switched->kind == (TEXT ? stSTRING : stNUMBER)) {
        if constexpr (TEXT) return switched->text == value;
        else return switched->value == value;
    }
    if (switched->kind == (TEXT ? stSWITCH_STRING : stSWITCH_NUMBER)) return true;
    return case_by_command(op, frame);
}

// The value an oRETURN_VALUE returns, taken before its frame may go: a text of the frame is taken
// over, as nothing reads it after the return.
void take_returned_value(const Operation* op, std::uintptr_t frame) {
    std::uintptr_t value = address(op, 1, frame);
    if (!(op->small & RETURNS_TEXT)) returned_number = *reinterpret_cast<const double*>(value);
    else if (op->base[1] == IN_FRAME) returned_text.swap(*reinterpret_cast<std::string*>(value));
    else returned_text = *reinterpret_cast<const std::string*>(value);
}

// The end of a call in place of CLEARREFS and POPSYMLIST.
[[gnu::always_inline]] inline void end_call(const Operation* op) {
    ++*reinterpret_cast<std::uint64_t*>(op->at[0]);
    drop_frame();
}

// A return whose address is not on top: the end's commands report it, with the value returned on
// the stack.
void return_by_command(const Operation* op) {
    VEK_FELL_BACK();
    if (op->small & RETURNS_TEXT) push_string(returned_text);
    else push_number(returned_number);
    current = op->cmd->prev;  // RETVAL
    swap();
    if (endreason != END_RUNNING) return;
    current = op->cmd;
    myreturn(op->cmd);
}

// A call that does not run in one step: its arguments pushed after a free entry, as the command
// list would have them, for the head's commands.
void push_arguments(const Operation* op, const LoweredProgram& program, const Subroutine& sub, std::uintptr_t frame) {
    push()->kind = stFREE;
    for (int i = 0; i < op->small; ++i) {
        std::uintptr_t at = side_address(program.places[static_cast<size_t>(op->extra + i)], frame);
        int kind = sub.parameter_kinds[static_cast<size_t>(i)];
        if (kind == stSTRING) {
            push_string(*reinterpret_cast<const std::string*>(at));
        } else if (kind == stNUMARRAYREF || kind == stSTRINGARRAYREF) {
            StackEntry* reference = push();
            reference->kind = kind;
            reference->text = symbol_name(referenced_array(at));
        } else {
            push_number(*reinterpret_cast<const double*>(at));
        }
    }
}

// The head's work for arguments that fit: the frame, numparams and the parameters, the return
// address on the stack.
[[gnu::always_inline]] inline void enter(const Operation* op, const LoweredProgram& program, const Subroutine& sub,
                                         std::uintptr_t caller_frame) {
    CallFrame* frame = take_frame(*sub.frames);
    ++*sub.clear_count;
    int given = op->small;
    if (sub.count_slot >= 0) frame->slot(sub.count_slot)->value = given;
    int parameters = static_cast<int>(sub.parameter_kinds.size());
    Symbol* parameter = frame->slot(sub.first_parameter_slot);
    const Place* arguments = given > 0 ? &program.places[static_cast<size_t>(op->extra)] : nullptr;
    for (int i = 0; i < parameters; ++i, ++parameter) {
        int kind = sub.parameter_kinds[static_cast<size_t>(i)];
        if (i >= given) {
            // A missing argument takes its default: 0, empty, or an empty array.
            if (kind == stNUMARRAYREF || kind == stSTRINGARRAYREF) {
                bind_array_parameter(sub.parameter_commands[static_cast<size_t>(i)], parameter, nullptr);
            } else {
                parameter->value = 0;
                parameter->text.clear();
            }
            continue;
        }
        std::uintptr_t at = side_address(arguments[i], caller_frame);
        if (kind == stSTRING) parameter->text = *reinterpret_cast<const std::string*>(at);
        else if (kind == stNUMBER) parameter->value = *reinterpret_cast<const double*>(at);
        else bind_array_parameter(sub.parameter_commands[static_cast<size_t>(i)], parameter, referenced_array(at));
    }
    push_return_address(stRETADDCALL, op->cmd);
}

// A built-in function of the values in an operation's places.
void function_of_places(const Operation* op, const LoweredProgram& program, std::uintptr_t frame) {
    static std::string result;
    FunctionArguments arguments;
    int count = op->target >> FUNCTION_ARGUMENTS_SHIFT;
    for (int i = 0; i < count; ++i) {
        std::uintptr_t at = i < PLACES - 1 ? address(op, 1 + i, frame)
                                           : side_address(program.places[static_cast<size_t>(op->extra + i - (PLACES - 1))], frame);
        if (op->target & 1 << i) arguments.texts[i] = reinterpret_cast<const std::string*>(at);
        else arguments.numbers[i] = *reinterpret_cast<const double*>(at);
    }
    current = op->cmd;
    std::uintptr_t into = address(op, 0, frame);
    if (function_result(op->small) == 's') {
        evaluate_function(op->small, arguments, result, op->cmd);
        reinterpret_cast<std::string*>(into)->swap(result);
    } else {
        *reinterpret_cast<double*>(into) = evaluate_function(op->small, arguments, result, op->cmd);
    }
}

// A call's first run: its command resolves itself as its routine would, and reports a subroutine
// that is not there (false).
bool first_call(Command* cmd) {
    current = cmd;
    if (cmd->type == cFUNCTION_OR_ARRAY || cmd->type == cSTRINGFUNCTION_OR_ARRAY) turn_into_call(cmd);
    return resolve_jump(cmd) != nullptr;
}

#if VEK_CHECKING
// Follows the value stack's depth from operation to operation: each must have changed it by its
// effect when the next one begins. An operation of known effect that leaves the records where
// they were moves the top by that many, which a walk over as many records confirms; after any
// other the entries are counted, up to a bound beyond which the depth is not known until a count
// finds it again. So a deep recursion is checked without its whole stack counted at every step.
class StackDepthCheck {
public:
    // The run went on elsewhere and came back: the depth is counted afresh.
    void forget() { last_ = nullptr; }
    void before(const Operation* op, const LoweredProgram& program) {
        // The same operation again, as the kind it has become: it has not touched the stack.
        if (op == last_) {
            top_ = stackhead;
            return;
        }
        if (last_) {
            std::int8_t effect = program.stack_effects[static_cast<size_t>(last_ - program.operations.data())];
            if (effect != UNKNOWN_EFFECT && moved_by(effect)) {
                if (depth_ >= 0) depth_ += effect;
            } else {
                long counted = count();
                VEK_CHECK(effect == UNKNOWN_EFFECT || depth_ < 0 || counted < 0 || counted == depth_ + effect);
                depth_ = counted;
            }
        } else {
            depth_ = count();
        }
        last_ = op;
        top_ = stackhead;
    }

private:
    static constexpr long MOST_COUNTED = 256;
    // The entries on the stack, or -1 for more than MOST_COUNTED.
    static long count() {
        long entries = 0;
        for (const StackEntry* e = stackhead->next; e && e != stackroot; e = e->next) {
            if (++entries > MOST_COUNTED) return -1;
        }
        return entries;
    }
    // Whether the top is `effect` records above where it was (below for a negative effect).
    bool moved_by(long effect) const {
        const StackEntry* from = effect >= 0 ? stackhead : top_;
        const StackEntry* to = effect >= 0 ? top_ : stackhead;
        for (long i = 0; i < (effect >= 0 ? effect : -effect) && from; ++i) from = from->next;
        return from == to;
    }

    const Operation* last_ = nullptr;
    const StackEntry* top_ = nullptr;
    long depth_ = -1;  // -1: not known
};
#endif

// Runs the operations of the main program's code until the run ends (null), or of the
// subroutines' code until the run goes on in the main program's, whose operation it returns. The
// main program's runs the subroutines' code as a nested run wherever the run goes on there, as at
// every call, so that a call and its return cost no more than a call of run_code.
template <bool IN_SUBROUTINE>
Operation* run_code(LoweredProgram& program, Operation* op) {
    Operation* const operations = program.operations.data();
    const int* const after_command = program.after_command.data();
    std::uintptr_t frame = reinterpret_cast<std::uintptr_t>(running_frame);
    auto number = [&](int i) -> double& { return *reinterpret_cast<double*>(place_address<IN_SUBROUTINE>(op, i, frame)); };
    auto text = [&](int i) -> std::string& { return *reinterpret_cast<std::string*>(place_address<IN_SUBROUTINE>(op, i, frame)); };
    auto go_to = [&](int index) { op = operations + index; };
    auto elsewhere = [&] { return (program.in_subroutine[static_cast<size_t>(op - operations)] != 0) != IN_SUBROUTINE; };
    // After a routine the run goes on, unless it has ended; after a jump and at a call a signal is
    // taken note of, so that no loop runs on unnoticed.
#define VEK_AFTER_ROUTINE() \
    if (endreason != END_RUNNING) [[unlikely]] goto stopped
#define VEK_JUMP(index)                                      \
    {                                                        \
        go_to(index);                                        \
        if (endreason != END_RUNNING) [[unlikely]] goto stopped; \
        VEK_FUZZ_STEP();                                     \
        continue;                                            \
    }
#ifdef VEK_FUZZ
#define VEK_FUZZ_STEP() \
    if (fuzz_stops_at(op->cmd ? op->cmd : cmdhead)) goto stopped
#else
#define VEK_FUZZ_STEP()
#endif
    // The run goes on at op, in the other kind of code.
#define VEK_GO_ELSEWHERE()                                                \
    {                                                                     \
        if constexpr (IN_SUBROUTINE) {                                    \
            return op;                                                    \
        } else {                                                          \
            op = run_code<true>(program, op);                             \
            if (!op) return nullptr;                                      \
            frame = reinterpret_cast<std::uintptr_t>(running_frame);      \
            VEK_FORGET_DEPTH();                                           \
            continue;                                                     \
        }                                                                 \
    }
    // A jump that may lead into the other kind of code: a call, a return, a routine's.
#define VEK_GO_ON(index)                                         \
    {                                                            \
        go_to(index);                                            \
        if (endreason != END_RUNNING) [[unlikely]] goto stopped; \
        if (elsewhere()) VEK_GO_ELSEWHERE();                     \
        continue;                                                \
    }
    // Every operation begins here: a debug build traces it when VEK_LOWERED asks for it, the
    // counting build counts it (path_counts.h); the release build only dispatches.
#if VEK_TRACING
#define VEK_TRACE_OPERATION() \
    if (tracing_operations) trace_operation(program, op)
#else
#define VEK_TRACE_OPERATION() ((void)0)
#endif
#define VEK_DISPATCH()             \
    VEK_TRACE_OPERATION();         \
    VEK_COUNT_OPERATION(op->kind); \
    switch (op->kind)
#if VEK_CHECKING
    StackDepthCheck depth_check;
#define VEK_FORGET_DEPTH() depth_check.forget()
#else
#define VEK_FORGET_DEPTH() ((void)0)
#endif
    for (;;) {
#if VEK_CHECKING
        depth_check.before(op, program);
#endif
        VEK_DISPATCH() {
            case oMOVE: number(0) = number(1); ++op; continue;
            case oMOVE_TEXT: text(0) = text(1); ++op; continue;
            case oTAKE_TEXT: text(0).swap(text(1)); ++op; continue;
            case oPUSH_NUMBER: push_number(number(1)); ++op; continue;
            case oPUSH_TEXT: push_string(text(1)); ++op; continue;
            case oPUSH_FREE: push()->kind = stFREE; ++op; continue;
            case oPUSH_ARRAY_REFERENCE: {
                StackEntry* reference = push();
                reference->kind = op->target;
                reference->text = op->cmd->name;
                ++op;
                continue;
            }
            case oPOP_NUMBER: {
                StackEntry* top = stackhead->next;
                if (top->kind == stNUMBER) [[likely]] {
                    stackhead = top;
                    number(0) = top->value;
                } else {
                    VEK_FELL_BACK();
                    current = op->cmd;
                    number(0) = pop(stNUMBER)->value;
                    VEK_AFTER_ROUTINE();
                }
                ++op;
                continue;
            }
            case oPOP_TEXT: {
                VEK_FELL_BACK_IF(stackhead->next->kind != stSTRING);
                current = op->cmd;
                StackEntry* top = pop(stSTRING);
                VEK_AFTER_ROUTINE();
                text(0).swap(top->text);
                ++op;
                continue;
            }
            case oDROP:
                VEK_FELL_BACK_IF(!stackhead->next || !stackhead->next->next);
                current = op->cmd;
                pop(stANY);
                VEK_AFTER_ROUTINE();
                ++op;
                continue;
            case oLOAD_NUMBER: number(0) = variable_symbol(op->cmd, SYM_NUMBER)->value; ++op; continue;
            case oLOAD_TEXT: text(0) = variable_symbol(op->cmd, SYM_STRING)->text; ++op; continue;
            case oSTORE_NUMBER: variable_symbol(op->cmd, SYM_NUMBER)->value = number(1); ++op; continue;
            case oSTORE_TEXT: variable_symbol(op->cmd, SYM_STRING)->text = text(1); ++op; continue;
            case oRESOLVE:
                current = op->cmd;
                if (resolve(op, program)) continue;
                // An array that is not there: the command reports it.
                array_by_command(op, op->resolved_kind, program, frame, false);
                goto stopped;

            case oADD: number(0) = number(1) + number(2); ++op; continue;
            case oSUBTRACT: number(0) = number(1) - number(2); ++op; continue;
            case oMULTIPLY: number(0) = number(1) * number(2); ++op; continue;
            case oDIVIDE: {
                double divisor = number(2);
                if (!divides_by_zero(divisor)) [[likely]] number(0) = number(1) / divisor;
                else arithmetic_by_command(op, frame);
                ++op;
                continue;
            }
            case oPOWER: {
                double base = number(1), exponent = number(2);
                if (power_is_real(base, exponent)) [[likely]] {
                    number(0) = math_library::pow(base, exponent);
                } else {
                    arithmetic_by_command(op, frame);
                    VEK_AFTER_ROUTINE();
                }
                ++op;
                continue;
            }
            case oNEGATE: number(0) = -number(1); ++op; continue;
            case oLESS: number(0) = number(1) < number(2); ++op; continue;
            case oGREATER: number(0) = number(1) > number(2); ++op; continue;
            case oLESS_EQUAL: number(0) = number(1) <= number(2); ++op; continue;
            case oGREATER_EQUAL: number(0) = number(1) >= number(2); ++op; continue;
            case oEQUAL: number(0) = number(1) == number(2); ++op; continue;
            case oNOT_EQUAL: number(0) = number(1) != number(2); ++op; continue;
            case oAND: number(0) = truncated_truth(number(1)) && truncated_truth(number(2)); ++op; continue;
            case oOR: number(0) = truncated_truth(number(1)) || truncated_truth(number(2)); ++op; continue;
            case oNOT: number(0) = !truncated_truth(number(1)); ++op; continue;
            case oFUNCTION: number(0) = plain_numeric_function(op->small, number(1), number(2)); ++op; continue;
            case oMODULO: number(0) = modulo(number(1), number(2)); ++op; continue;
            case oCALL_FUNCTION:
                function_of_places(op, program, frame);
                VEK_AFTER_ROUTINE();
                ++op;
                continue;
            case oLENGTH: number(0) = static_cast<double>(text(1).size()); ++op; continue;

            case oCONCAT: {
                std::string& into = text(0);
                const std::string& left = text(1);
                const std::string& right = text(2);
                if (&into == &left) {
                    into.append(right);
                } else if (&into == &right) {
                    into.insert(0, left);
                } else {
                    into.assign(left);
                    into.append(right);
                }
                ++op;
                continue;
            }
            case oCOMPARE_TEXT: number(0) = text_relation(op->small, text(1), text(2)); ++op; continue;

            case oJUMP: VEK_JUMP(op->target);
            case oJUMP_OUT:
                go_to(op->target);
                VEK_AFTER_ROUTINE();
                VEK_GO_ELSEWHERE();
            case oBRANCH_IF_ZERO:
                if (number(1) == 0) VEK_JUMP(op->target);
                ++op;
                continue;
            case oBRANCH_UNLESS_ZERO:
                if (number(1) != 0) VEK_JUMP(op->target);
                ++op;
                continue;
#define VEK_COMPARE_BRANCH(kind, test)              \
    case kind:                                      \
        if (test) VEK_JUMP(op->target);             \
        ++op;                                       \
        continue;
            VEK_COMPARE_BRANCH(oBRANCH_UNLESS_LESS, !(number(1) < number(2)))
            VEK_COMPARE_BRANCH(oBRANCH_UNLESS_GREATER, !(number(1) > number(2)))
            VEK_COMPARE_BRANCH(oBRANCH_UNLESS_LESS_EQUAL, !(number(1) <= number(2)))
            VEK_COMPARE_BRANCH(oBRANCH_UNLESS_GREATER_EQUAL, !(number(1) >= number(2)))
            VEK_COMPARE_BRANCH(oBRANCH_UNLESS_EQUAL, !(number(1) == number(2)))
            VEK_COMPARE_BRANCH(oBRANCH_UNLESS_NOT_EQUAL, !(number(1) != number(2)))
            VEK_COMPARE_BRANCH(oBRANCH_IF_LESS, number(1) < number(2))
            VEK_COMPARE_BRANCH(oBRANCH_IF_GREATER, number(1) > number(2))
            VEK_COMPARE_BRANCH(oBRANCH_IF_LESS_EQUAL, number(1) <= number(2))
            VEK_COMPARE_BRANCH(oBRANCH_IF_GREATER_EQUAL, number(1) >= number(2))
            VEK_COMPARE_BRANCH(oBRANCH_IF_EQUAL, number(1) == number(2))
            VEK_COMPARE_BRANCH(oBRANCH_IF_NOT_EQUAL, number(1) != number(2))
            VEK_COMPARE_BRANCH(oBRANCH_IF_TEXTS, text_relation(op->small, text(1), text(2)))
            VEK_COMPARE_BRANCH(oBRANCH_UNLESS_TEXTS, !text_relation(op->small, text(1), text(2)))
            VEK_COMPARE_BRANCH(oBRANCH_IF_FALSE, !truncated_truth(number(1)))
            VEK_COMPARE_BRANCH(oBRANCH_IF_TRUE, truncated_truth(number(1)))
            VEK_COMPARE_BRANCH(oFOR_BRANCH, !within_for_bounds(number(0), number(1), number(2), number(3)))
#undef VEK_COMPARE_BRANCH
            case oSKIP_ONCE_FOR_LOOP:
                if (disarm_skip_once(op->cmd)) {
                    ++op;
                    continue;
                }
                [[fallthrough]];
            case oFOR_LOOP:
                if (!take_over_for_pass(op, operations)) VEK_JUMP(op->target);
                continue;
            case oSKIP_ONCE_FOR_NEXT:
                if (disarm_skip_once(op->cmd)) {
                    ++op;
                    continue;
                }
                [[fallthrough]];
            case oFOR_NEXT: {
                // The jump back comes first, and notices a signal as a jump does; then the
                // increment and the check, which goes on into the body or leaves the loop.
                if (endreason != END_RUNNING) [[unlikely]] {
                    go_to(op->small - 2);
                    goto stopped;
                }
                VEK_FUZZ_STEP();
                double& v = number(0);
                v += number(3);
                if (within_for_bounds(v, number(1), number(2), number(3))) [[likely]] {
                    go_to(op->small);
                    continue;
                }
                VEK_JUMP(op->target);
            }
            case oLEAVE_SWITCHES:
                for (int i = 0; i < op->small; ++i) drop_switch();
                ++op;
                continue;
            case oCLEAN_SWITCHES: clean_switch_entries(op->small, true); ++op; continue;
            case oSKIP_ONCE:
                if (!disarm_skip_once(op->cmd)) VEK_JUMP(op->target);
                ++op;
                continue;
            case oARM_SKIP_ONCE: *reinterpret_cast<int*>(address(op, 0, frame)) = 1; ++op; continue;
            case oCASE_TABLE:
            case oCASE_TABLE_TEXT: {
                // A switch value that is still to be matched; anything else is the first case's compare.
                const StackEntry* switched = stackhead->next;
                const CaseTable& table = program.case_tables[static_cast<size_t>(op->small)];
                if (op->kind == oCASE_TABLE && switched->kind == stNUMBER) [[likely]] VEK_JUMP(table.target_of(switched->value));
                if (op->kind == oCASE_TABLE_TEXT && switched->kind == stSTRING) [[likely]] VEK_JUMP(table.target_of(switched->text));
                VEK_FELL_BACK();
                [[fallthrough]];
            }
            case oCASE_BRANCH:
            case oCASE_BRANCH_TEXT: {
                bool texts = op->kind == oCASE_BRANCH_TEXT || op->kind == oCASE_TABLE_TEXT;
                bool matches = texts ? case_matches<true>(op, text(1), frame) : case_matches<false>(op, number(1), frame);
                VEK_AFTER_ROUTINE();
                if (!matches) VEK_JUMP(op->target);
                ++op;
                continue;
            }

            case oSWITCH_TABLE: VEK_JUMP(program.case_tables[static_cast<size_t>(op->small)].target_of(number(2)));
            case oSWITCH_TABLE_TEXT: VEK_JUMP(program.case_tables[static_cast<size_t>(op->small)].target_of(text(2)));
            case oPUSH_SWITCH_MARK: push_switch_mark(); ++op; continue;
            case oSWITCH_MARK_UNDER: push_switch_mark_under_value(); ++op; continue;
            case oNEXT_CASE: next_case(); ++op; continue;
            case oEND_SWITCH: clean_switch_entries(0, false); ++op; continue;

            case oGOSUB:
                if (op->cmd->type == cGOSUB) {
                    // Its first run: the command resolves itself and pushes its return address.
                    VEK_FELL_BACK();
                    current = op->cmd;
                    jump(op->cmd);
                    VEK_AFTER_ROUTINE();
                } else {
                    push_return_address(stRETADD, op->cmd);
                }
                VEK_JUMP(op->target);
            case oRETURN: {
                StackEntry* address = stackhead->next;
                if (address->kind != stRETADD) {
                    VEK_FELL_BACK();
                    run_command(op->cmd);
                    goto stopped;
                }
                stackhead = address;
                VEK_GO_ON(program.resumed_by_stack[static_cast<size_t>(address->cmd->sequence)]);
            }
            case oCALL:
                current = op->cmd;
                if (op->cmd->type == cFUNCTION_OR_ARRAY || op->cmd->type == cSTRINGFUNCTION_OR_ARRAY) turn_into_call(op->cmd);
                routine_of_kind[op->cmd->type](op->cmd);
                VEK_AFTER_ROUTINE();
                VEK_GO_ON(after_command[current->next->sequence]);
            case oCALL_FAST: {
                const Subroutine& sub = *reinterpret_cast<const Subroutine*>(op->at[0]);
                VEK_FELL_BACK_IF(op->cmd->type != cQCALL);
                if (op->cmd->type != cQCALL && !first_call(op->cmd)) goto stopped;
                if (calls_nested_deepest()) [[unlikely]] {
                    VEK_FELL_BACK();
                    // The head's commands report it.
                    push_arguments(op, program, sub, frame);
                    current = op->cmd;
                    jump(op->cmd);
                    VEK_GO_ON(after_command[current->next->sequence]);
                }
                enter(op, program, sub, frame);
                frame = reinterpret_cast<std::uintptr_t>(running_frame);
                go_to(sub.body);
                if (endreason != END_RUNNING) [[unlikely]] goto stopped;
                // A call goes into a subroutine's code.
                if (!IN_SUBROUTINE) VEK_GO_ELSEWHERE();
                continue;
            }
            case oRETURN_VALUE: {
                take_returned_value(op, frame);
                if (op->small & ENDS_CALL) {
                    end_call(op);
                    frame = reinterpret_cast<std::uintptr_t>(running_frame);
                }
                StackEntry* address = stackhead->next;
                if (address->kind != stRETADDCALL) [[unlikely]] {
                    return_by_command(op);
                    goto stopped;
                }
                stackhead = address;
                go_to(program.resumed_by_value[static_cast<size_t>(address->cmd->sequence)]);
                if (elsewhere()) VEK_GO_ELSEWHERE();
                continue;
            }
            case oRETURN_FROM_CALL:
                run_command(op->cmd);
                VEK_AFTER_ROUTINE();
                VEK_GO_ON(program.resumed_by_stack[static_cast<size_t>(current->sequence)]);
            case oRESUMED_BY_STACK:
                current = op->cmd;
                if (op->small) returned_text.swap(pop(stSTRING)->text);
                else returned_number = pop(stNUMBER)->value;
                VEK_AFTER_ROUTINE();
                ++op;
                continue;
            case oRESUMED_BY_VALUE:
                if (op->small) push_string(returned_text);
                else push_number(returned_number);
                ++op;
                continue;
            case oTAKE_FRAME: {
                current = op->cmd;
                const Subroutine& sub = *reinterpret_cast<const Subroutine*>(op->at[0]);
                take_frame(*sub.frames);
                if (sub.clear_count) ++*sub.clear_count;
                frame = reinterpret_cast<std::uintptr_t>(running_frame);
                ++op;
                continue;
            }
            case oDROP_FRAME:
                drop_frame();
                frame = reinterpret_cast<std::uintptr_t>(running_frame);
                ++op;
                continue;
            case oCLEAR_REFERENCES: ++*reinterpret_cast<std::uint64_t*>(op->at[0]); ++op; continue;
            case oCOUNT_ARGUMENTS: running_frame->slot(op->small)->value = arguments_on_stack(); ++op; continue;
            case oMAKE_LOCAL: link_slot(running_frame, op->small); ++op; continue;
            case oLINK_ARRAY: {
                current = op->cmd;
                Symbol* caller = caller_array(op->cmd);
                VEK_AFTER_ROUTINE();
                bind_array_parameter(op->cmd, running_frame->slot(op->small), caller);
                ++op;
                continue;
            }

            case oARRAY_REFERENCE: {
                Symbol* symbol = array_symbol_of<IN_SUBROUTINE>(op, frame);
                if (!symbol || !symbol->array) [[unlikely]] {
                    // No such array: the command reports it.
                    array_by_command(op, op->kind, program, frame, false);
                    goto stopped;
                }
                std::memcpy(reinterpret_cast<void*>(address(op, 0, frame)), &symbol, sizeof symbol);
                ++op;
                continue;
            }
            case oARRAY_READ:
                if (const double* value = element<double, IN_SUBROUTINE>(op, program, frame)) [[likely]] {
                    number(0) = *value;
                } else {
                    array_by_command(op, op->kind, program, frame);
                    VEK_AFTER_ROUTINE();
                }
                ++op;
                continue;
            case oARRAY_WRITE:
                if (double* value = element<double, IN_SUBROUTINE>(op, program, frame)) [[likely]] {
                    *value = number(0);
                } else {
                    array_by_command(op, op->kind, program, frame);
                    VEK_AFTER_ROUTINE();
                }
                ++op;
                continue;
            case oARRAY_READ_TEXT:
                if (const std::string* value = element<std::string, IN_SUBROUTINE>(op, program, frame)) [[likely]] {
                    text(0) = *value;
                } else {
                    array_by_command(op, op->kind, program, frame);
                    VEK_AFTER_ROUTINE();
                }
                ++op;
                continue;
            case oARRAY_LEND_TEXT: {
                const std::string* value = element<std::string, IN_SUBROUTINE>(op, program, frame);
                if (!value) [[unlikely]] {
                    array_by_command(op, oARRAY_READ_TEXT, program, frame);
                    VEK_AFTER_ROUTINE();
                    value = &text(0);
                }
                lend_text(op, value, program);
                ++op;
                continue;
            }
            case oARRAY_WRITE_TEXT:
                if (std::string* value = element<std::string, IN_SUBROUTINE>(op, program, frame)) [[likely]] {
                    if (op->target) value->swap(text(0));
                    else *value = text(0);
                } else {
                    array_by_command(op, op->kind, program, frame);
                    VEK_AFTER_ROUTINE();
                }
                ++op;
                continue;

            case oRESTORE:
                if (!restore_resolved(op->cmd)) {
                    VEK_FELL_BACK();
                    run_command(op->cmd);
                    VEK_AFTER_ROUTINE();
                }
                ++op;
                continue;
            case oREAD_ELEMENT:
            case oREAD_ELEMENT_TEXT: {
                // Once the write has found its places; and only where both would succeed: the read
                // and the write run as themselves otherwise, and report what fails.
                Operation* write = op + 1;
                bool text_item = op->kind == oREAD_ELEMENT_TEXT;
                if (write->kind == (text_item ? oARRAY_WRITE_TEXT : oARRAY_WRITE)) [[likely]] {
                    Library* lib = op->cmd->lib;
                    Command* item = next_data_item(lib);
                    if (item && data_item_is_of(item, text_item ? 's' : 'd')) [[likely]] {
                        if (text_item) {
                            if (std::string* value = element<std::string, IN_SUBROUTINE>(write, program, frame)) [[likely]] {
                                *value = item->text;
                                pass_data_item(lib, item);
                                op += 2;
                                continue;
                            }
                        } else if (double* value = element<double, IN_SUBROUTINE>(write, program, frame)) [[likely]] {
                            *value = item->number;
                            pass_data_item(lib, item);
                            op += 2;
                            continue;
                        }
                    }
                }
                VEK_FELL_BACK();
                [[fallthrough]];
            }
            case oREAD_NUMBER:
            case oREAD_TEXT: {
                Library* lib = op->cmd->lib;
                Command* item = next_data_item(lib);
                bool want_text = op->kind == oREAD_TEXT || op->kind == oREAD_ELEMENT_TEXT;
                if (item && data_item_is_of(item, want_text ? 's' : 'd')) [[likely]] {
                    if (want_text) text(0) = item->text;
                    else number(0) = item->number;
                    pass_data_item(lib, item);
                } else {
                    VEK_FELL_BACK();
                    run_command(op->cmd);
                    if (want_text) text(0).swap(pop(stSTRING)->text);
                    else number(0) = pop(stNUMBER)->value;
                    VEK_AFTER_ROUTINE();
                }
                ++op;
                continue;
            }

            case oROUTINE:
                VEK_FUZZ_STEP();
                run_command(op->cmd);
                VEK_AFTER_ROUTINE();
                ++op;
                continue;
            case oFLOW_ROUTINE:
                VEK_FUZZ_STEP();
                run_command(op->cmd);
                VEK_AFTER_ROUTINE();
                // A routine that stays makes the command to run next the current one; the others
                // the one before it.
                VEK_GO_ON(after_command[(op->small ? current : current->next)->sequence]);
            case oEND: return nullptr;
            case OPERATION_KINDS: break;
        }
        VEK_CHECK(!"operation kind");
        return nullptr;
    }
stopped:
    if (endreason == END_INTERRUPTED) report_interrupt_at(op->cmd ? op->cmd : current);
    return nullptr;
#undef VEK_DISPATCH
#undef VEK_TRACE_OPERATION
#undef VEK_AFTER_ROUTINE
#undef VEK_JUMP
#undef VEK_GO_ON
#undef VEK_GO_ELSEWHERE
#undef VEK_FORGET_DEPTH
#undef VEK_FUZZ_STEP
}

}  // namespace

void run_lowered(LoweredProgram& program) {
    [[maybe_unused]] PathCountsAtEnd counts_at_end;
    Operation* const operations = program.operations.data();
    for (Operation* op = operations; op;) {
        op = program.in_subroutine[static_cast<size_t>(op - operations)] ? run_code<true>(program, op)
                                                                            : run_code<false>(program, op);
    }
}

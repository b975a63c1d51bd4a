// The subroutine protocol in fused form: a call with the head of the called subroutine, the head on
// its own, and the end of a subroutine, each in one step (see fused_calls.cpp).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

struct Command;
struct FusedSub;

// A value that a fused expression pushes: a free entry, a number or a string constant. A call that
// directly follows the expression may take its arguments from these without the stack.
struct PushedValue {
    enum Kind { FREE_ENTRY, NUMBER, STRING } kind;
    int slot;
    const double* value;
    const std::string* text;
};

// Marks c when it is a subroutine head or end of the plain layout. lists_shown: the program may
// show its symbol lists (it can poke, or compile more that pokes).
void fuse_sub_protocol(Command* c, bool lists_shown);
// Where the fused calls of a subroutine keep one of its parameters: the frames' owner, and the
// parameter's place among a frame's kept symbols (see kept_symbol).
struct FrameParameter {
    FusedSub* owner;
    int index;
};
// For a command of a fused subroutine's body that reads a parameter as a plain variable: where the
// fused calls keep it. The command is then left out of the caches that a call and a return fill,
// as its fused reader takes the parameter from the frame; false, changing nothing, for any other.
bool take_parameter_read(Command* read, FrameParameter& where);
// Marks a resolved call (QCALL) whose target is a marked head; the run path must be linked.
void fuse_call(Command* call);
// Marks the push of a constant or a variable that is returned at once; false when push is none.
bool fuse_return_value(Command* push);

// Each runs the fused form and returns the command to run next, or returns null, having changed
// nothing, when the original commands must run instead.
Command* run_call(Command* call);
// The same for arguments that have not been pushed: the values after the free entry of a call,
// numbers and strings, whose kinds make the signature (see signature_of_values).
Command* run_call_direct(Command* call, const PushedValue* arguments, size_t count, std::uint64_t signature);
// A bit for each value, set for a string; SIGNATURE_NONE for too many values or a free entry.
constexpr std::uint64_t SIGNATURE_NONE = ~std::uint64_t{0};
std::uint64_t signature_of_values(const PushedValue* values, size_t count);
Command* run_sub_entry(Command* symbol_list);
Command* run_sub_end(Command* clear);
Command* run_return_value(Command* push);
// A number returned through the fused end `clear` without being pushed: it takes the place of the
// return address at once. Pushed, it is left to the original commands of the end when the end can
// not run fused. Returns the command to run next.
Command* return_number(Command* clear, double value);
// A value just pushed for a return goes straight to the fused end of the subroutine when next, the
// command to run next, is one. Returns what runs after that end, or next itself.
Command* run_end_at_once(Command* next);

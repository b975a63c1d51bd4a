// The subroutine protocol in fused form: a call with the head of the called subroutine, the head on
// its own, and the end of a subroutine, each in one step (see fused_calls.cpp).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

struct Command;
struct FusedSub;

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

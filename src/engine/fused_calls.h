// The subroutine protocol in fused form: a call with the head of the called subroutine, the head on
// its own, and the end of a subroutine, each in one step (see fused_calls.cpp).
#pragma once

struct Command;

// Marks c when it is a subroutine head or end of the plain layout. lists_shown: the program may
// show its symbol lists (it can poke, or compile more that pokes).
void fuse_sub_protocol(Command* c, bool lists_shown);
// Marks a resolved call (QCALL) whose target is a marked head; the run path must be linked.
void fuse_call(Command* call);

// Each runs the fused form and returns true, or returns false, having changed nothing, when the
// original commands must run instead.
bool run_call(Command* call);
bool run_sub_entry(Command* symbol_list);
bool run_sub_end(Command* clear);

// A pass of a for loop in fused form (see fused_for.cpp).
#pragma once

struct Command;

// Marks c when one pass of a for loop starts there: with its bounds (simple ones pushed by the pass
// itself) or with the commands after them (any bounds, already on the stack).
bool fuse_for(Command* c);

// Each runs the pass: steps the loop variable and returns the first command of the body, or the
// jump out of the loop.
Command* run_for_pass(Command* head);
Command* run_for_tail(Command* head);
// The same for a pass after its bounds, with the bounds not pushed but handed over by the fused
// expression before it.
Command* run_for_tail(Command* head, double start, double end, double step);

// Joined texts in fused form (see fused_concat.cpp).
#pragma once

struct Command;

// Marks head when a run of joined string constants and variables starts there.
bool fuse_concat(Command* head);

// Runs the fused join and returns true, or returns false, having changed nothing, when the original
// commands must run instead.
bool run_concat(Command* head);
// A CONCAT on its own, of two texts on the stack; false, having changed nothing, for anything else.
bool run_join(Command* concat);

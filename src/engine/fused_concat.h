// Joined texts in fused form (see fused_concat.cpp).
#pragma once

struct Command;

// Marks head when a run of joined string constants and variables starts there.
bool fuse_concat(Command* head);

// Runs the fused join and returns the command to run next, or returns null, having changed nothing,
// when the original commands must run instead.
Command* run_concat(Command* head);
// A CONCAT on its own, of two texts on the stack; null, having changed nothing, for anything else.
Command* run_join(Command* concat);

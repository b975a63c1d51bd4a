// Numeric expressions in fused form (see fused_expressions.cpp).
#pragma once

struct Command;

// Marks head when a fusable expression starts there; false when none does.
bool fuse_expression(Command* head);

// Runs the fused expression and returns the command to run next, or returns null, having changed
// nothing, when the original commands must run instead.
Command* run_expression(Command* head);

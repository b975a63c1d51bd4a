// Numeric expressions in fused form (see fused_expressions.cpp).
#pragma once

struct Command;

// Marks head when a fusable expression starts there; false when none does.
bool fuse_expression(Command* head);

// Runs the fused expression and returns true, or returns false, having changed nothing, when the
// original commands must run instead.
bool run_expression(Command* head);

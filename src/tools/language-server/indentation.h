// The indentation of every line, from the tokens: a block's statements one level in from the
// lines that open and close it, the cases of a switch where the switch stands.
#pragma once
#include <vector>

#include "token_view.h"

// One level per line (-1 for a line to leave alone: empty, inside a string, or a comment that
// must stay in the first column).
std::vector<int> indent_levels(const TokenView& tokens, int line_count);

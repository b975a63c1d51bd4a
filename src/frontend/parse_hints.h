// What most likely went wrong at a parse error, for a learner: a reserved word used as a name, a
// block left open, what the parser expected. The hints are info lines after the error's report,
// which keeps its words; the program still does not run.
#pragma once
#include <string>
#include <vector>

// Hands a token from the scanner to the parser, remembering it and the one before it.
int remember_token(int token);

// The hint that ends the error line itself: a while or until condition without parentheses.
std::string hint_in_error_line();

// After the report of a syntax error, with the names of the tokens the parser could have taken
// there (tSYMBOL, ')').
void hint_after_parse_error(const std::vector<std::string>& expected);

// After a missing-end report at the end of the program: where the open block began.
void hint_block_left_open();

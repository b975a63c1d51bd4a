// The definitions of a program (its subroutines, labels, libraries, variables and arrays) and the
// names in its text that lead to them.
#pragma once
#include <vector>

#include "analysis.h"
#include "program_facts.h"
#include "token_view.h"

struct Library;

// libraries: the compiled program's, the main program first. A library's definition stands at its
// import statement, its file being the library's.
void find_definitions(const ProgramFacts& facts, const std::vector<Library*>& libraries, const TokenView& tokens,
                      const LineIndex& index, Analysis& analysis);

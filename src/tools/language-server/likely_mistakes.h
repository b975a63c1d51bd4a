// The warnings about what compiles but is most likely a mistake: a variable that is read but never
// given a value, a call with another number of arguments than its subroutine declares, a jump to
// a label that is not there. (A reserved word where a name should be is vek's own hint after the
// parse error.)
#pragma once
#include <vector>

#include "analysis.h"
#include "program_facts.h"
#include "token_view.h"

// The checks of a program that compiled.
void check_compiled_program(const ProgramFacts& facts, const TokenView& tokens, std::vector<Finding>& findings);


// The name as the main program writes it (x for main.x, lib.x for a library's).
std::string written_name(const std::string& qualified);
// The qualified name of a name written in the main program.
std::string qualified_name(const std::string& written);

// Bound executables: an interpreter with a program appended to it.
#pragma once
#include <cstddef>
#include <string>

// Whether the running executable carries a program; if so, `program` receives the program text
// that follows the interpreter's own bytes, to the end of the file.
bool isbound(std::string& program);
// Whether an import line of the embedded text, whose name starts at this offset, is one that binding
// wrote before a library's text (and not an import inside a library's own text).
bool is_bound_header(std::size_t name_offset);
// Writes the interpreter with the compiled program and its libraries into `target`.
bool mybind(const std::string& target);

struct Command;
// The routine of bind: pops the target name and writes a bound executable.
void mybind_command(Command* cmd);

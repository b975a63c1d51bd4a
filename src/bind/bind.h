// Bound executables: an interpreter with a program appended to it.
#pragma once
#include <string>

// Whether the running executable carries a program; if so, `program` receives the program text
// that follows the interpreter's own bytes, to the end of the file.
bool isbound(std::string& program);
// Writes the interpreter with the compiled program and its libraries into `target`.
bool mybind(const std::string& target);

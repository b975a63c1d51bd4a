// The named values that peek and peek$ read; poke sets some of them.
#pragma once
#include <string>

struct Command;

// peek(name): a number; reports "invalid peek" and gives 0 for an unknown name.
double peek(const std::string& name);
// peek$(name): a text; cmd is the calling command, whose library "library" names.
void peek_text(const std::string& name, const Command* cmd, std::string& out);
// peek$(group, name): the environment variable name when group is "env" or "environment".
void peek_named(const std::string& group, const std::string& name, std::string& out);

// The routine of poke: sets an interpreter setting.
void poke(Command* cmd);

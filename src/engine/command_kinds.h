// The command kinds, numbered as command_kinds.def lists them.
#pragma once

enum CommandType {
#define VEK_COMMAND(number, kind, printable, routine, flow, description) kind = number,
#include "engine/command_kinds.def"
#undef VEK_COMMAND
};

constexpr int COMMAND_KINDS = cLAST_COMMAND + 1;

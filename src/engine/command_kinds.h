// The command kinds, numbered as command_kinds.def lists them, and where each leads the run.
#pragma once
#include <array>

enum CommandType {
#define VEK_COMMAND(number, kind, printable, routine, flow, control, description) kind = number,
#include "engine/command_kinds.def"
#undef VEK_COMMAND
};

constexpr int COMMAND_KINDS = cLAST_COMMAND + 1;

// Where the run goes after a command (the control column of command_kinds.def).
enum class CommandControl { ON, JUMPS, SKIPS, SELECTS, CALLS, RETURNS, ENDS, UNWINDS };

inline constexpr std::array<CommandControl, COMMAND_KINDS> command_control = [] {
    std::array<CommandControl, COMMAND_KINDS> controls{};
#define VEK_COMMAND(number, kind, printable, routine, flow, control, description) controls[number] = CommandControl::control;
#include "engine/command_kinds.def"
#undef VEK_COMMAND
    return controls;
}();

// The kinds whose control is not ON, under their own names: the lowering's switches over them
// have no default, so that a kind added to them that the lowering does not handle is a warning,
// which the lowering makes an error.
enum class ControlCommand {
#define VEK_COMMAND(number, kind, printable, routine, flow, control, description) VEK_CONTROL_##control(kind)
#define VEK_CONTROL_ON(kind)
#define VEK_CONTROL_JUMPS(kind) kind = ::kind,
#define VEK_CONTROL_SKIPS(kind) kind = ::kind,
#define VEK_CONTROL_SELECTS(kind) kind = ::kind,
#define VEK_CONTROL_CALLS(kind) kind = ::kind,
#define VEK_CONTROL_RETURNS(kind) kind = ::kind,
#define VEK_CONTROL_ENDS(kind) kind = ::kind,
#define VEK_CONTROL_UNWINDS(kind) kind = ::kind,
#include "engine/command_kinds.def"
#undef VEK_COMMAND
#undef VEK_CONTROL_ON
#undef VEK_CONTROL_JUMPS
#undef VEK_CONTROL_SKIPS
#undef VEK_CONTROL_SELECTS
#undef VEK_CONTROL_CALLS
#undef VEK_CONTROL_RETURNS
#undef VEK_CONTROL_ENDS
#undef VEK_CONTROL_UNWINDS
};

// Whether a kind leads anywhere else than on (a call comes back after its command).
constexpr bool transfers_control(int kind) {
    CommandControl control = command_control[static_cast<std::size_t>(kind)];
    return control != CommandControl::ON && control != CommandControl::CALLS;
}

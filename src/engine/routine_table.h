// The run-time routine of every command kind, by kind, generated from command_kinds.def: what the
// dispatcher's switch calls, and what the lowered engine calls for a command it has no operation
// of its own for.
#pragma once
#include <array>
#include <type_traits>

#include "engine/command.h"

// Calls a routine with the executing command, or without it when it needs none.
template <auto routine>
[[gnu::always_inline]] inline void run_routine(Command* cmd) {
    if constexpr (std::is_invocable_v<decltype(routine), Command*>) routine(cmd);
    else routine();
}

using Routine = void (*)(Command* cmd);
// Null for the kinds that only move on (labels and marks); the unexecutable kinds report that they
// are not implemented.
extern const std::array<Routine, COMMAND_KINDS> routine_of_kind;

// "Command ... not implemented": the kind has no routine.
void report_not_implemented(const Command* cmd);

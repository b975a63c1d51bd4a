/*
 * Builds, while compiling, the table that maps a command kind to a function pointer, by expanding
 * command_kinds.def once with a macro for each flow word.
 */
#include "engine/routine_table.h"

#include "bind/bind.h"
#include "builtins/function.h"
#include "builtins/interrupts.h"
#include "builtins/peek_poke.h"
#include "builtins/string_commands.h"
#include "builtins/system.h"
#include "engine/arrays.h"
#include "engine/data.h"
#include "engine/diagnostics.h"
#include "engine/flow.h"
#include "engine/operators.h"
#include "engine/stack.h"
#include "engine/subroutines.h"
#include "engine/symbols.h"
#include "engine/variables.h"
#include "frontend/compiler.h"
#include "gui/bridge/gui_wrappers.h"
#include "io/io_commands.h"

namespace {

// Gives routines with and without a Command* parameter one signature, so that both fit the table.
template <auto routine>
void call_routine(Command* cmd) {
    run_routine<routine>(cmd);
}

void not_implemented(Command* cmd) { report_not_implemented(cmd); }

}  // namespace

// constinit has the table filled before any code runs, so start-up order cannot matter. A kind
// that the .def leaves out stays null, like a MARK, so callers must test before calling.
constinit const std::array<Routine, COMMAND_KINDS> routine_of_kind = [] {
    std::array<Routine, COMMAND_KINDS> routines{};
#define VEK_COMMAND(number, kind, printable, routine, flow, control, description) routines[number] = VEK_ROUTINE_##flow(routine);
#define VEK_ROUTINE_NEXT(routine) &call_routine<routine>
#define VEK_ROUTINE_STAYS(routine) &call_routine<routine>
#define VEK_ROUTINE_MARK(routine) nullptr
#define VEK_ROUTINE_NONE(routine) &not_implemented
#include "engine/command_kinds.def"
#undef VEK_COMMAND
#undef VEK_ROUTINE_NEXT
#undef VEK_ROUTINE_STAYS
#undef VEK_ROUTINE_MARK
#undef VEK_ROUTINE_NONE
    return routines;
}();

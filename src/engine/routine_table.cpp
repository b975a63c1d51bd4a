#include "engine/routine_table.h"

#include "engine/diagnostics.h"
#include "engine/routines.h"
#include "engine/stack.h"
#include "engine/symbols.h"

namespace {

template <auto routine>
void call_routine(Command* cmd) {
    run_routine<routine>(cmd);
}

void not_implemented(Command* cmd) { report_not_implemented(cmd); }

}  // namespace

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

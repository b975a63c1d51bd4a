#include "engine/fuzz_limits.h"

#ifdef VEK_FUZZ
#include "builtins/function_kinds.h"
#include "engine/command.h"
#include "gui/bridge/gui_commands.h"

namespace {
// Enough for every seed program; an endless loop ends here instead of hanging the fuzzer.
constexpr long FUZZ_STEP_LIMIT = 200000;
long steps = 0;

bool reaches_system(const Command* cmd) {
    // The GUI: thread remove kills processes.
    if (is_gui_command(cmd)) return true;
    switch (cmd->type) {
        case cOPEN: case cBIND: case cWAIT: case cPOKE: case cPOKEFILE: case cEXCEPTION:
        case cMOVE: case cCLEARSCR: case cPUTCHAR:
            return true;
        case cFUNCTION:
            // The shell, keys and the screen.
            return cmd->args == fSYSTEM_OUTPUT || cmd->args == fSYSTEM_STATUS || cmd->args == fINKEY ||
                   cmd->args == fGETSCREEN;
        default:
            return false;
    }
}
}  // namespace

bool fuzz_reaches_system(const Command* cmd) { return reaches_system(cmd); }

bool fuzz_stops_at(const Command* cmd) { return ++steps > FUZZ_STEP_LIMIT || reaches_system(cmd); }
#endif

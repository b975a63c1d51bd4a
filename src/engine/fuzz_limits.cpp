#include "engine/fuzz_limits.h"

#ifdef VEK_FUZZ
#include "builtins/function_kinds.h"
#include "engine/command.h"

namespace {
// Enough for every seed program; an endless loop ends here instead of hanging the fuzzer.
constexpr long FUZZ_STEP_LIMIT = 200000;
long steps = 0;

bool reaches_system(const Command* cmd) {
    switch (cmd->type) {
        case cOPEN: case cBIND: case cWAIT: case cPOKE: case cPOKEFILE: case cEXCEPTION:
        case cMOVE: case cCLEARSCR: case cPUTCHAR:
            return true;
        case cFUNCTION:
            // The shell, keys and the screen, and the GUI functions: thread remove kills processes.
            return cmd->args == fSYSTEM_OUTPUT || cmd->args == fSYSTEM_STATUS || cmd->args == fINKEY ||
                   cmd->args == fGETSCREEN || is_gui_kind(cmd->args);
        default:
            return cmd->type >= cOPENWIN;  // everything graphical
    }
}
}  // namespace

bool fuzz_stops_at(const Command* cmd) { return ++steps > FUZZ_STEP_LIMIT || reaches_system(cmd); }
#endif

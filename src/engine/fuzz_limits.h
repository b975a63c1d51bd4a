// Limits of a fuzzing build: runs are bounded and never reach the system.
#pragma once

#ifdef VEK_FUZZ
struct Command;

// Whether the dispatcher must stop before this command: it reaches outside the interpreter (shell,
// files, binding, sleeping, the screen, the GUI) or the run has taken too many steps.
bool fuzz_stops_at(const Command* cmd);
#endif

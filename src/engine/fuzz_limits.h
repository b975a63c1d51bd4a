// Limits of a fuzzing build: runs are bounded and never reach the system.
#pragma once

#ifdef VEK_FUZZ
struct Command;

// Whether the dispatcher must stop before this command: it reaches outside the interpreter (shell,
// files, binding, sleeping, the screen, the GUI) or the run has taken too many steps.
bool fuzz_stops_at(const Command* cmd);
// Whether a command reaches outside the interpreter. The lowered engine runs such a command as its
// routine, where it checks fuzz_stops_at, even where it would compute it by itself otherwise.
bool fuzz_reaches_system(const Command* cmd);
#endif

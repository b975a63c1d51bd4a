// Which engine runs the program: the lowered one (lowered.h), unless the command list must run as
// it is. It must at debug level, whose trace shows every command, and wherever a trap is set: a
// program that compiles more of itself at run time, or that may switch the trace on with poke.
// VEK_ENGINE=reference in the environment makes the command list run every program, so that the
// two can be compared.
#pragma once

bool reference_engine_required();

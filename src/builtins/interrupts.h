// Signals under `on interrupt break` end the program at the next command, through the usual fatal
// report and the usual end of the run (see interrupts.cpp); without on interrupt, they end it with
// its output written out.
#pragma once

struct Command;

// Whether a signal has asked the program to end. Waits and reads that a signal interrupts give up
// when it has, instead of waiting on.
bool interrupted();
// Reports the signal at fatal level, at the command it interrupted; the program ends there.
[[noreturn]] void report_interrupt();
// The same at the command the run would have gone on with, for an engine that takes note of the
// signal only at its jumps, calls and routines.
[[noreturn]] void report_interrupt_at(Command* next);

// Before the program runs: hang-up, interrupt, quit and terminate end it as they would by default,
// but after writing out what it printed to files and standard output.
void end_signals_after_output();
// Before the terminal screen starts: curses ends the program on interrupt and terminate itself,
// with the terminal put back and the file streams written out by exit, but it takes only signals
// left to their default.
void leave_signals_to_curses();

// The routine of on interrupt: how the program answers a signal.
void exception(Command* cmd);

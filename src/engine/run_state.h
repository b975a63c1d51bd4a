// The global run state of the interpreter: phase, end reason, exit code and the options that the
// command line sets.
#pragma once
#include <string>
#include <vector>

enum ProgramState { STATE_STARTING = 0, STATE_INITIALISED = 1, STATE_COMPILING = 2, STATE_RUNNING = 3, STATE_FINISHED = 4 };
// END_INTERRUPTED: a signal under `on interrupt break` has asked the run to end; it is reported
// before the next command.
enum EndReason { END_RUNNING = 0, END_ERROR = 1, END_EXIT = 2, END_PROGRAM = 3, END_INTERRUPTED = 4 };

extern int program_state;
extern int endreason;
extern int exitcode;

extern std::string interpreter_path;
extern std::string program_text;  // the main program's text, as read from its file, bound or given
extern bool is_bound;
extern std::string main_file_name;
extern std::string progname;
extern std::string library_path;  // given with -librarypath; empty for the default directories
extern std::string to_bind;
extern bool explicit_given;           // -execute was given
extern std::string explicit_text;     // its program text
extern bool check_compat;
extern bool enterkeyflag;
extern bool print_docu;
extern bool hold_docu;
extern bool interactive;
extern std::vector<std::string> vekargv;  // words passed on to the program
extern std::string errorstring;
extern int errorcode;

// True on the thread that runs the interpreter (set by mmain, and by the thread that takes over the
// execution from it).
extern thread_local bool on_interpreter_thread;

// Thrown to end the interpreter thread with an exit code; caught only by the thread's entry.
struct ProgramEnd {
    int code;
};

// Closes the run: the closing pause, the terminal screen; returns the exit code.
int close_run();
// Closes the run and ends the program from wherever it is, by throwing ProgramEnd.
[[noreturn]] void end_it();

// Hooks that later layers fill in: whether a window or the terminal screen was used, and how to
// leave the terminal screen.
extern bool (*screen_was_used)();
extern int (*open_window_count)();
extern void (*screen_end)();

// Offered the program's execution once it has compiled: either runs execute where it belongs and
// returns true with the exit code in status, or returns false and lets the compiling thread run it.
// The GUI host runs a program that may open windows on a thread of its own, as the main thread must
// run the GUI.
extern bool (*execution_host)(int (*execute)(), int& status);
// Told the exit code when the program has finished, before the closing pause: what befalls the
// GUI from then on does not change how the program ended.
extern void (*run_finished)(int exit_code);

/*
 * Holds the run's global state and closes the run. close_run flushes the output, tells
 * run_finished the exit code, waits for RETURN where a pause is due, leaves the terminal screen
 * and hands back exitcode. end_it goes the same way but throws that code as ProgramEnd. The hooks
 * start null and are tested before close_run calls them, so those not filled in are passed over.
 */
#include "engine/run_state.h"

#include <cstdio>

#include "engine/command.h"
#include "engine/stack.h"
#include "io/io_commands.h"
#include "io/streams.h"

thread_local bool on_interpreter_thread = false;
int program_state = STATE_STARTING;
int endreason = END_RUNNING;
int exitcode = 0;

std::string interpreter_path;
bool is_bound = false;
std::string main_file_name;
std::string progname;
std::string library_path;
std::string to_bind;
bool explicit_given = false;
std::string explicit_text;
bool check_compat = false;
bool enterkeyflag = false;
bool print_docu = false;
bool hold_docu = false;
bool interactive = false;
std::vector<std::string> vekargv;
std::string errorstring;
int errorcode = 0;

bool (*screen_was_used)() = nullptr;
int (*open_window_count)() = nullptr;
void (*screen_end)() = nullptr;
bool (*execution_host)(int (*execute)(), int& status) = nullptr;
void (*run_finished)(int exit_code) = nullptr;

int close_run() {
    flush_output();
    if (run_finished) run_finished(exitcode);
    if (enterkeyflag) {
        std::fputs("---Press RETURN to continue ", stdout);
        std::fflush(stdout);
        std::getchar();
    }
    bool screen = screen_was_used && screen_was_used();
    bool windows = open_window_count && open_window_count() > 0;
    // END_EXIT skips this pause, but not the one enterkeyflag asks for.
    if ((screen || windows) && endreason != END_EXIT) {
        // The closing pause goes to the standard stream, wherever the program printed last.
        push_number(1234);
        Command switch_to_standard;
        switch_to_standard.args = 0;
        push_switch(&switch_to_standard);
        onestring("---Program done, press RETURN---\n");
        flush_output();
        std::getchar();
    }
    // Comes after the pause, so that the screen stays up until RETURN is pressed.
    if (screen && screen_end) screen_end();
    return exitcode;
}

void end_it() { throw ProgramEnd{close_run()}; }

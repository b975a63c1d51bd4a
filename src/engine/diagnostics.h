// Every note, warning and error of the interpreter goes through error(): it decides whether the
// report is printed, adds the file and line it belongs to, counts it and stops the program for
// errors (after the current command) and fatal errors (at once).
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

struct Command;

enum Level { FATAL = 0, ERROR = 1, INFO = 2, DUMP = 3, WARNING = 4, NOTE = 5, DEBUG = 6 };

extern int infolevel;   // reports up to this level are printed
extern int errorlevel;  // the most severe level reported so far
extern int debug_count, note_count, warning_count, error_count;

// printf-style formatting into a string of any length.
std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// A report's text in pieces, written one after the other. A report allocates nothing of its own,
// so that the listing of the active calls and the report of running out of memory can be made
// when no memory is left.
using ReportText = std::initializer_list<std::string_view>;

void error(int level, ReportText text);
void error_with_line(int level, ReportText text, int line);
inline void error(int level, std::string_view text) { error(level, {text}); }
inline void error_with_line(int level, std::string_view text, int line) { error_with_line(level, {text}, line); }

// Where printed reports go instead of standard error when set: the language server collects them
// there, with the file and line that vek would name (no file when the report has none). What a
// report does to the run (the counts, errorlevel, the end of the program) stays the same.
extern void (*report_sink)(int level, std::string_view text, const std::string* file, int line);

// Resets the counters and errorlevel (part of initialize).
void reset_diagnostics();

// The debug trace of one command and the top of the value stack.
void std_diag(const char* label, int kind, const std::string& name);

// Lists the active subroutine calls; short_form omits the frame lines.
void dump_sub(bool short_form);

void do_error(Command* cmd);

// A GUI operation could not go on: the program's output is flushed, then its line at the place of
// the running command (named by the main program's file name or by the library's short name) and
// the stop line are printed.
void report_gui_error(const std::string& text);
// The same, and the end of the program with exit code -1 at once.
[[noreturn]] void stop_for_gui_error(const std::string& text);

// Called around every report while the terminal screen is active; set by the screen layer.
extern void (*screen_shell_mode)();
extern void (*screen_prog_mode)();

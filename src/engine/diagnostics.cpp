/*
 * Turns a level and a text into a printed report and into its effect on the run. error() works out
 * whether the report has a line and hands it to error_with_line(), which prints, counts, updates
 * errorlevel and ends the program for severe levels. Printing goes either to report_sink or
 * through a ReportWriter to standard error, with the place taken from the compiler's or the run's
 * state. The stack traces of std_diag and dump_sub are themselves sent back through error() at the
 * DEBUG and DUMP levels, both milder than ERROR, so they cannot start another listing.
 */
#include "engine/diagnostics.h"

#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "engine/command.h"
#include "engine/run_state.h"
#include "engine/stack.h"
#include "frontend/library.h"
#include "frontend/scanner.h"
#include "io/streams.h"

int infolevel = WARNING;
// Lower numbers are more severe, so starting at the mildest level lets the first report of another
// level replace it.
int errorlevel = DEBUG;
int debug_count = 0, note_count = 0, warning_count = 0, error_count = 0;

void (*screen_shell_mode)() = nullptr;
void (*screen_prog_mode)() = nullptr;
void (*report_sink)(int level, std::string_view text, const std::string* file, int line) = nullptr;

namespace {

// With last_report_line, leaves the place out of a report when the one before it had the same
// line; this flag makes the first place appear whatever its line number.
bool first_report = true;
int last_report_line = 0;

// Indexed by Level, so the order must match the enum's values from FATAL = 0 to DEBUG = 6.
const char* const level_prefix[] = {"---Fatal", "---Error", "---Info", "---Dump", "---Warning", "---Note", "---Debug"};

// Fatal, info and dump reports have no counter.
void count_report(int level) {
    switch (level) {
        case ERROR: ++error_count; break;
        case WARNING: ++warning_count; break;
        case NOTE: ++note_count; break;
        case DEBUG: ++debug_count; break;
        default: break;
    }
}

// A number in decimal, written into digits.
std::string_view decimal(int number, char (&digits)[12]) {
    // The view points into the caller's array, which must outlive it; to_chars adds no terminator.
    // Twelve characters are enough for the longest int, -2147483648, which takes eleven.
    return {digits, static_cast<size_t>(std::to_chars(digits, digits + sizeof digits, number).ptr - digits)};
}

// Gathers a report's pieces and writes them to standard error, which is unbuffered, without
// allocating: a report goes out in one write (unless it is very long), so that nothing another
// thread or process writes comes in between its pieces.
class ReportWriter {
public:
    ~ReportWriter() { flush(); }

    ReportWriter& operator<<(std::string_view piece) {
        // A piece that does not fit sends out what is gathered first, which keeps the order: with
        // 1000 bytes used, a piece of 100 flushes those and starts the buffer again. Only a piece
        // longer than the whole buffer is written directly.
        if (piece.size() > sizeof buffer_ - used_) {
            flush();
            if (piece.size() > sizeof buffer_) {
                std::fwrite(piece.data(), 1, piece.size(), stderr);
                return *this;
            }
        }
        std::memcpy(buffer_ + used_, piece.data(), piece.size());
        used_ += piece.size();
        return *this;
    }
    ReportWriter& operator<<(int number) {
        char digits[12];
        return *this << decimal(number, digits);
    }

private:
    void flush() {
        std::fwrite(buffer_, 1, used_, stderr);
        used_ = 0;
    }

    char buffer_[1024];
    size_t used_ = 0;
};

// The file and line a report belongs to, or null when it has none.
const std::string* report_location(int& line) {
    // While compiling, the place is the scanner's line in the current library; while running, it
    // is that of the current command. In other states a report has no place.
    if (program_state == STATE_COMPILING && currlib) {
        line = yylineno;
        return &currlib->full_name;
    }
    if (program_state == STATE_RUNNING && current && current->line > 0 && current->lib) {
        line = current->line;
        return &current->lib->full_name;
    }
    return nullptr;
}

}  // namespace

std::string format(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    va_list copy;
    // The measuring call uses up its argument list, so it gets a copy and the list itself is kept
    // for the call that writes.
    va_copy(copy, args);
    int length = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    std::string out(length > 0 ? static_cast<size_t>(length) : 0, '\0');
    if (length > 0) std::vsnprintf(out.data(), out.size() + 1, fmt, args);
    va_end(args);
    return out;
}

void reset_diagnostics() {
    errorlevel = DEBUG;
    debug_count = note_count = warning_count = error_count = 0;
}

void error(int level, ReportText text) {
    // -1 stands for no line and keeps error_with_line from looking up a place.
    int line = program_state == STATE_COMPILING ? yylineno
             : (program_state == STATE_RUNNING && current && current->line > 0) ? current->line
             : -1;
    error_with_line(level, text, line);
}

// The counts take in only reports that are printed, but errorlevel and the end of the program
// follow from the level even when infolevel hides the text. The line argument only decides, by its
// sign, whether a place is looked up; the number shown comes from report_location.
void error_with_line(int level, ReportText text, int line) {
    bool printed = level <= infolevel;
    if (printed && report_sink) {
        count_report(level);
        int where = 0;
        const std::string* file = line >= 0 ? report_location(where) : nullptr;
        std::string joined;
        for (std::string_view piece : text) joined += piece;
        report_sink(level, joined, file, where);
    } else if (printed) {
        // The program's own output goes out first, so that the report appears after what was
        // printed before it.
        flush_output();
        if (screen_shell_mode) screen_shell_mode();
        count_report(level);
        {
            // The block ends the writer's life, and so flushes the report, before dump_sub below
            // writes its own lines.
            ReportWriter out;
            out << level_prefix[level];
            int where = 0;
            const std::string* file = line >= 0 ? report_location(where) : nullptr;
            if (file) {
                if (first_report || where != last_report_line) out << " in " << *file << ", line " << where;
                last_report_line = where;
                first_report = false;
            }
            out << ": ";
            for (std::string_view piece : text) out << piece;
            out << "\n";
        }
        // Must come before the state changes to STATE_FINISHED below, as the listing's lines take
        // their place from the running command.
        if (program_state == STATE_RUNNING && level <= ERROR) dump_sub(true);
    }
    if (level < errorlevel) errorlevel = level;
    if (level <= ERROR) {
        program_state = STATE_FINISHED;
        endreason = END_ERROR;
        exitcode = 1;
    }
    if (level == FATAL) {
        std::fputs("---Immediate exit to system, due to a fatal error.\n", stderr);
        end_it();
    }
    if (printed && screen_prog_mode) screen_prog_mode();
}

static std::string entry_trace(const StackEntry* e) {
    switch (e->kind) {
        case stGOTO: return "goto";
        case stSTRING: return "'" + (e->shared ? *e->shared : e->text) + "'";
        case stSTRINGARRAYREF:
        case stNUMARRAYREF: return (e->text.empty() ? std::string("ARRAY") : e->text) + "()";
        // Gives numbers in the short %g form, so 0.5 shows as 0.5 and 1000000 as 1e+06.
        case stNUMBER: return format("%g", e->value);
        case stLABEL: return "label";
        case stRETADD: return "retadd";
        case stRETADDCALL: return "retaddcall";
        case stFREE: return "free";
        case stROOT: return "root";
        case stSWITCH_MARK: return "switch_mark";
        case stSWITCH_STRING: return "switch_string";
        case stSWITCH_NUMBER: return "switch_number";
        default: return "unknown";
    }
}

void std_diag(const char* label, int kind, const std::string& name) {
    // Returns before any text is built, so that runs below debug level do not pay for the trace.
    if (infolevel < DEBUG) return;
    std::string out;
    if (kind >= COMMAND_KINDS) out = format("%s Illegal %d ", label, kind);
    else if (!name.empty()) out = format("%s '%s' (%s) ", label, explanation[kind], name.c_str());
    else out = format("%s '%s' ", label, explanation[kind]);
    // Only the entries above the root entry are shown.
    if (stackhead->next && stackhead->next != stackroot) {
        out += "t[";
        // The five topmost entries are written out and the rest only counted: with seven entries
        // the list ends in ;+2.
        int shown = 0, beyond = 0;
        for (StackEntry* e = stackhead->next; e && e != stackroot; e = e->next) {
            if (shown < 5) {
                if (shown) out += ",";
                out += entry_trace(e);
                ++shown;
            } else {
                ++beyond;
            }
        }
        if (beyond) out += format(";+%d", beyond);
        out += "]b";
    }
    error(DEBUG, out);
}

// Walks the stack from the top, so the innermost call is listed first. Gosub addresses are passed
// over, as their kind is stRETADD.
void dump_sub(bool short_form) {
    if (!short_form) error(DUMP, "Executing in:");
    for (StackEntry* e = stackhead->next; e && e != stackroot; e = e->next) {
        if (e->kind != stRETADDCALL || !e->cmd) continue;
        Command* call = e->cmd;
        if (call->type != cCALL && call->type != cQCALL) continue;
        std::string_view sub = call->text;
        // Drops the library's name up to the first dot, so main.show is listed as show.
        size_t dot = sub.find('.');
        if (dot != std::string_view::npos) sub.remove_prefix(dot + 1);
        std::string_view file = call->lib ? std::string_view(call->lib->full_name) : std::string_view();
        // Formatted in place: the listing follows every fatal report, running out of memory too.
        char digits[12];
        error(DUMP, {"sub ", sub, "() called in ", file, ",", decimal(call->line, digits)});
    }
    if (!short_form) error(DUMP, "main program");
}

// Gives the command the line and library of the innermost active subroutine call, so that the
// error is reported where the subroutine was called. With no active call the command keeps its own
// place.
void do_error(Command* cmd) {
    for (StackEntry* e = stackhead->next; e && e != stackroot; e = e->next) {
        if (e->kind == stRETADDCALL && e->cmd) {
            cmd->line = e->cmd->line;
            cmd->lib = e->cmd->lib;
            break;
        }
    }
    StackEntry* message = pop(stSTRING);
    error(ERROR, message->text);
}

void report_gui_error(const std::string& text) {
    flush_output();
    const Command* at = current;
    bool in_library = at && at->lib && at->lib->short_name != "main";
    const std::string& file = in_library ? at->lib->short_name : main_file_name;
    std::fprintf(stderr, "---Error in %s, line %d: %s\n---Error: Program stopped due to an error \n", file.c_str(),
                 at ? at->line : 0, text.c_str());
    std::fflush(stderr);
}

void stop_for_gui_error(const std::string& text) {
    report_gui_error(text);
    // The report is complete and flushed by now, as the exception leaves the running command at
    // once.
    throw ProgramEnd{-1};
}

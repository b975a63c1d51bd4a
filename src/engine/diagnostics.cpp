#include "engine/diagnostics.h"

#include <cstdarg>
#include <cstdio>

#include "engine/command.h"
#include "engine/run_state.h"
#include "engine/stack.h"
#include "frontend/library.h"
#include "frontend/scanner.h"
#include "io/streams.h"

int infolevel = WARNING;
int errorlevel = DEBUG;
int debug_count = 0, note_count = 0, warning_count = 0, error_count = 0;

void (*screen_shell_mode)() = nullptr;
void (*screen_prog_mode)() = nullptr;

namespace {

bool first_report = true;
int last_report_line = 0;

const char* const level_prefix[] = {"---Fatal", "---Error", "---Info", "---Dump", "---Warning", "---Note", "---Debug"};

void count_report(int level) {
    switch (level) {
        case ERROR: ++error_count; break;
        case WARNING: ++warning_count; break;
        case NOTE: ++note_count; break;
        case DEBUG: ++debug_count; break;
        default: break;
    }
}

// The file and line a report belongs to, or false when it has none.
bool report_location(std::string& file, int& line) {
    if (program_state == STATE_COMPILING && currlib) {
        file = currlib->full_name;
        line = yylineno;
        return true;
    }
    if (program_state == STATE_RUNNING && current && current->line > 0 && current->lib) {
        file = current->lib->full_name;
        line = current->line;
        return true;
    }
    return false;
}

}  // namespace

std::string format(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    va_list copy;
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

void error(int level, const std::string& text) {
    int line = program_state == STATE_COMPILING ? yylineno
             : (program_state == STATE_RUNNING && current && current->line > 0) ? current->line
             : -1;
    error_with_line(level, text, line);
}

void error_with_line(int level, const std::string& text, int line) {
    bool printed = level <= infolevel;
    if (printed) {
        flush_output();
        if (screen_shell_mode) screen_shell_mode();
        count_report(level);
        std::string out = level_prefix[level];
        std::string file;
        int where = 0;
        if (line >= 0 && report_location(file, where)) {
            if (first_report || where != last_report_line) out += format(" in %s, line %d", file.c_str(), where);
            last_report_line = where;
            first_report = false;
        }
        out += ": ";
        out += text;
        out += '\n';
        std::fputs(out.c_str(), stderr);
        std::fflush(stderr);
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
    if (infolevel < DEBUG) return;
    std::string out;
    if (kind >= COMMAND_KINDS) out = format("%s Illegal %d ", label, kind);
    else if (!name.empty()) out = format("%s '%s' (%s) ", label, explanation[kind], name.c_str());
    else out = format("%s '%s' ", label, explanation[kind]);
    // Only the entries above the root entry are shown.
    if (stackhead->next && stackhead->next != stackroot) {
        out += "t[";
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

void dump_sub(bool short_form) {
    if (!short_form) error(DUMP, "Executing in:");
    for (StackEntry* e = stackhead->next; e && e != stackroot; e = e->next) {
        if (e->kind != stRETADDCALL || !e->cmd) continue;
        Command* call = e->cmd;
        if (call->type != cCALL && call->type != cQCALL) continue;
        std::string sub = call->text;
        size_t dot = sub.find('.');
        if (dot != std::string::npos) sub = sub.substr(dot + 1);
        error(DUMP, format("sub %s() called in %s,%d", sub.c_str(), call->lib ? call->lib->full_name.c_str() : "", call->line));
    }
    if (!short_form) error(DUMP, "main program");
}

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
    throw ProgramEnd{-1};
}

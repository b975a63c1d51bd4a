#include "builtins/peek_poke.h"

#include <cstdlib>
#include <string_view>

#include "builtins/strings.h"
#include "engine/command.h"
#include "engine/diagnostics.h"
#include "engine/run_state.h"
#include "engine/stack.h"
#include "engine/symbols.h"
#include "frontend/library.h"
#include "gui/bridge/bridge.h"
#include "io/peek_poke.h"
#include "io/screen.h"
#include "io/streams.h"

namespace {

// The program's arguments before this one have been read by peek$("argument").
size_t next_argument = 0;

// Names are compared in lower case; the buffer is kept for the next call.
const std::string& lowered(const std::string& name) {
    static std::string text;
    lower_case(name, text);
    return text;
}

double remaining_arguments() { return static_cast<double>(vekargv.size() - next_argument); }

const char* infolevel_name(int level) {
    switch (level) {
        case DEBUG: return "debug";
        case NOTE: return "note";
        case WARNING: return "warning";
        case ERROR: return "error";
        case FATAL: return "fatal";
        default: return "unkown";
    }
}

// The level that the first letter of a poked text selects, or -1.
int infolevel_of(char letter) {
    switch (lower_byte(letter)) {
        case 'd': return DEBUG;
        case 'e': return ERROR;
        case 'f': return FATAL;
        case 'n': return NOTE;
        case 'w': return WARNING;
        default: return -1;
    }
}

void set_infolevel(const std::string& text) {
    char letter = text.empty() ? '\0' : lower_byte(text[0]);
    int level = infolevel_of(letter);
    if (level < 0) {
        error(ERROR, "invalid infolevel");
        return;
    }
    infolevel = level;
    if (level == DEBUG) error(DEBUG, format("switching infolevel to '%c'", letter));
}

// poke "dump": true when the text names a dump.
bool dump(const std::string& what) {
    if (what == "symbols") {
        dump_sym();
        return true;
    }
    if (what == "sub" || what == "subs" || what == "subroutine" || what == "subroutines") {
        dump_sub(false);
        return true;
    }
    return false;
}

// poke with a text; false when the name takes no text.
bool poke_text(const std::string& name, const std::string& text) {
    if (name == "dump") return dump(text);
    if (name == "infolevel") {
        set_infolevel(text);
        return true;
    }
    if (name == "stdout") {
        write_standard_output(text);
        return true;
    }
    return false;
}

// poke with a number; false when the name takes no number.
bool poke_number(const std::string& name, double value) {
    if (name != "read_controls") return false;
    read_controls = value != 0;
    return true;
}

}  // namespace

double peek(const std::string& raw_name) {
    const std::string& name = lowered(raw_name);
    // The terminal screen has no size before 'clear screen' starts it.
    if (name == "screenheight") return screen_lines();
    if (name == "screenwidth") return screen_columns();
    if (name == "desktopwidth") return vi_DesktopWidth();
    if (name == "desktopheight") return vi_DesktopHeight();
    if (name == "scrollbarwidth") return vi_ScrollbarWidth();
    if (name == "menuheight") return vi_MenuHeight();
    if (name == "tabheight") return vi_TabHeight();
    if (name == "argument" || name == "arguments") return remaining_arguments();
    if (name == "version") return 1.0;
    if (name == "error") return errorcode;
    if (name == "read_controls") return read_controls ? 1 : 0;
    if (name == "isbound") return is_bound ? 1 : 0;
    error(ERROR, name[0] == '#' ? "don't use quotes when peeking into a file" : "invalid peek");
    return 0;
}

void peek_text(const std::string& raw_name, const Command* cmd, std::string& out) {
    const std::string& name = lowered(raw_name);
    out.clear();
    if (name == "infolevel") {
        out = infolevel_name(infolevel);
    } else if (name == "error") {
        out = errorstring;
    } else if (name == "library") {
        out = cmd->lib ? cmd->lib->short_name : "main";
    } else if (name == "os") {
        out = "BeOS";
    } else if (name == "directory") {
        out = vi_GetApplicationDirectory();
    } else if (name == "argument" || name == "arguments") {
        // Reading an argument uses it up; past the last one the text is empty.
        if (next_argument < vekargv.size()) out = vekargv[next_argument++];
    } else {
        error(ERROR, "invalid peek");
    }
}

void peek_named(const std::string& group, const std::string& name, std::string& out) {
    out.clear();
    const std::string& kind = lowered(group);
    if (kind != "env" && kind != "environment") {
        error(ERROR, "invalid peek");
        return;
    }
    if (const char* value = std::getenv(name.c_str())) out = value;
}

void poke(Command* cmd) {
    bool is_text = cmd->tag == 's';
    StackEntry* value = pop(is_text ? stSTRING : stNUMBER);
    const std::string& name = lowered(pop(stSTRING)->text);
    bool done = is_text ? poke_text(name, value->text) : poke_number(name, value->value);
    if (!done) error(ERROR, !name.empty() && name[0] == '#' ? "don't use quotes when poking into file" : "invalid poke");
}

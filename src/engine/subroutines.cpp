// The subroutine protocol: parameter checks with defaults, the argument count, return values, the
// run-time choice between call and array access, and calls by computed name.
#include <string>
#include <string_view>

#include "engine/command.h"
#include "engine/diagnostics.h"
#include "engine/labels.h"
#include "engine/stack.h"
#include "engine/subroutines.h"
#include "engine/symbols.h"
#include "engine/variables.h"

namespace {

const char* parameter_word(int kind) {
    switch (kind) {
        case stSTRING: return "string";
        case stNUMBER: return "number";
        case stSTRINGARRAYREF: return "string array";
        case stNUMARRAYREF: return "numeric array";
        case stFREE: return "nothing";
        default: return "something strange";
    }
}

// Whether the subroutine starting at entry is named prefix followed by name.
bool names_entry(const Command* entry, std::string_view prefix, std::string_view name) {
    std::string_view full = entry->text;
    return full.size() == prefix.size() + name.size() && full.starts_with(prefix) && full.ends_with(name);
}

// Walks from the top towards the root and returns the first stFREE entry, the marker below the
// current arguments, or null when the root comes first. Nothing is popped.
StackEntry* nearest_free_entry() {
    StackEntry* e = stackhead->next;
    while (e != stackroot && e->kind != stFREE) e = e->next;
    return e == stackroot ? nullptr : e;
}

}  // namespace

// Here cmd->args holds the expected kind, not a count. The top entry is only inspected: a matching
// one stays for the code that pops it, and a missing one is replaced by a default pushed above the
// free marker, so that pop works either way.
void require(Command* cmd) {
    int expected = cmd->args;
    int found = stackhead->next->kind;
    if (found == expected) return;
    if (found == stFREE) {
        // A missing trailing argument takes the default of its kind.
        StackEntry* e = push();
        // push reuses old records and resets only shared and cmd, so kind, value and text could
        // still be those of an earlier entry.
        e->kind = expected;
        e->value = 0;
        e->text.clear();
        return;
    }
    error(ERROR, format("invalid subroutine call: %s expected, %s supplied", parameter_word(expected), parameter_word(found)));
}

// With 3 and "a" above the free marker the result is 2; with the marker on top it is 0.
int arguments_on_stack() {
    int count = 0;
    for (StackEntry* e = stackhead->next; e != stackroot && e->kind != stFREE; e = e->next) ++count;
    return count;
}

// The count is read from the live stack, so this has to run before the parameters are popped.
void numparam(Command* cmd) { command_symbol(cmd, SYM_NUMBER, ADD_LOCAL)->value = arguments_on_stack(); }

// args tells what the return supplies and tag what the subroutine declares: 0 is nothing, 2 a
// string, other values a number. A return without a value gets an empty string or 0, so that a
// value is on top for the swap below.
void retval(Command* cmd) {
    int given = cmd->args;
    int declared = cmd->tag;
    if (given != declared) {
        if (given != 0) {
            error(ERROR, format("subroutine returns %s but should return %s", given == 2 ? "a string" : "a number",
                                declared == 2 ? "a string" : "a number"));
        } else if (declared == 2) {
            push_string("");
        } else {
            push_number(0);
        }
    }
    if (infolevel >= DEBUG) {
        StackEntry* value = stackhead->next;
        if (value->kind == stNUMBER) error(DEBUG, format("subroutine returns number %g", value->value));
        else if (value->kind == stSTRING) error(DEBUG, format("subroutine returns string '%s'", value->text.c_str()));
        else error(DEBUG, format("subroutine returns something strange (%d)", value->kind));
    }
    // The value trades places with the entry beneath it, which can now be popped first while the
    // value stays for the caller.
    swap();
}

// For example, "lib.area" is first sought as it stands, then as "main.area", the second time among
// MATCH_SUBLINK labels only.
bool names_subroutine(const Command* cmd) {
    if (search_label(cmd->name, MATCH_SUB | MATCH_SUBLINK)) return true;
    size_t dot = cmd->name.find('.');
    // The same retry as a call statement: another library's export under the main program's name.
    return dot != std::string::npos && search_label("main" + cmd->name.substr(dot), MATCH_SUBLINK);
}

// The choice is written into the command itself, which carries the type of a call or an array
// access from then on.
void function_or_array(Command* cmd) {
    if (names_subroutine(cmd)) turn_into_call(cmd);
    else turn_into_array_read(cmd);
}

void turn_into_call(Command* cmd) {
    if (infolevel >= DEBUG) error(DEBUG, "converting FUNCTION_OR_ARRAY to FUNCTION");
    cmd->text = cmd->name;
    cmd->type = cCALL;
}

void turn_into_array_read(Command* cmd) {
    if (infolevel >= DEBUG) error(DEBUG, "converting FUNCTION_OR_ARRAY to ARRAY");
    // The tag depends on the old type, so it must be set before type is overwritten.
    cmd->tag = cmd->type == cSTRINGFUNCTION_OR_ARRAY ? 2 : 0;
    cmd->args = -1;
    cmd->type = cDOARRAY;
}

void execute(Command* cmd) {
    StackEntry* free_entry = nearest_free_entry();
    StackEntry* name_entry = free_entry ? free_entry->prev : nullptr;
    if (!name_entry || name_entry == stackhead || name_entry->kind != stSTRING) {
        error(ERROR, "need a string as a function name");
        return;
    }
    const std::string& name = name_entry->text;
    bool string_name = !name.empty() && name.back() == '$';
    if (cmd->type == cEXECUTE && string_name) {
        error(ERROR, format("expecting the name of a numeric function (not '%s')", name.c_str()));
        return;
    }
    if (cmd->type == cEXECUTE2 && !string_name) {
        error(ERROR, format("expecting the name of a string function (not '%s')", name.c_str()));
        return;
    }
    name_entry->kind = stFREE;
    // A name keeps the subroutine it found for the whole run (labels are only ever added), so each
    // execute remembers the one it called last: called by that name again, it neither joins the
    // library's prefix to the name nor looks them up.
    Command* entry = cmd->jump;
    if (!entry || !names_entry(entry, cmd->text, name)) {
        std::string full_name = cmd->text + name;
        entry = search_label(full_name, MATCH_SUB);
        if (!entry) {
            error(ERROR, format("subroutine '%s' not defined", full_name.c_str()));
            return;
        }
        cmd->jump = entry;
    }
    StackEntry* address = push();
    address->kind = stRETADDCALL;
    address->cmd = cmd;
    reshufflestack(address);
    current = entry;
}

// Pushing constants and reading and writing variables; each command caches the symbol it found.
#include "engine/variables.h"

#include <deque>

#include "engine/command.h"
#include "engine/diagnostics.h"
#include "engine/stack.h"
#include "engine/symbols.h"
#include "frontend/library.h"

namespace {

// The variable's name without the part from the at sign on (static variables).
std::string short_name(const std::string& name) {
    size_t at = name.find('@');
    return at == std::string::npos ? name : name.substr(0, at);
}

}  // namespace

void pushdbl(Command* cmd) { push_number(cmd->number); }

void pushstr(Command* cmd) { push_string(cmd->text); }

void pushfree() { push()->kind = stFREE; }

void pop_any() { pop(stANY); }

void pushdblsym(Command* cmd) { push_number(variable_symbol(cmd, SYM_NUMBER)->value); }

void popdblsym(Command* cmd) {
    double value = pop(stNUMBER)->value;
    variable_symbol(cmd, SYM_NUMBER)->value = value;
}

void pushstrsym(Command* cmd) { push_string(variable_symbol(cmd, SYM_STRING)->text); }

void popstrsym(Command* cmd) {
    StackEntry* e = pop(stSTRING);
    // Swapping keeps both buffers: the variable's old text becomes the spare record's.
    variable_symbol(cmd, SYM_STRING)->text.swap(e->text);
}

void pushstrptr(Command* cmd) {
    Symbol* s = variable_symbol(cmd, SYM_STRING);
    StackEntry* e = push();
    e->kind = stSTRING;
    e->shared = &s->text;
}

bool local_is_new(Command* cmd) {
    if (!command_symbol(cmd, cmd->args, SEARCH_LOCAL)) return true;
    error(ERROR, format("local variable '%s' already defined within this subroutine", strip(cmd->name).c_str()));
    return false;
}

void makelocal(Command* cmd) {
    if (!local_is_new(cmd)) return;
    Symbol* local = create_local_symbol(cmd->name.id(), cmd->args);
    // A parameter's value is stored next: that command would find just this symbol, so it need not
    // look (unless the lookup is to be traced).
    Command* store = cmd->next;
    bool stores_it = (store->type == cPOPDBLSYM || store->type == cPOPSTRSYM) && store->name == cmd->name;
    if (stores_it && infolevel < DEBUG) cache_symbol(store, local);
}

void makestatic(Command* cmd) {
    std::string local_name = short_name(cmd->name);
    if (get_sym(local_name, cmd->args, SEARCH_LOCAL)) {
        error(ERROR, format("static variable '%s' already defined within this subroutine", strip(local_name).c_str()));
        return;
    }
    Symbol* keeper = get_sym(cmd->name, cmd->args, ADD_GLOBAL);
    Symbol* local = get_sym(local_name, cmd->args, ADD_LOCAL);
    link_symbols(local, keeper);
}

void clearrefs(Command* cmd) {
    // The closing commands of a subroutine point back to its head, whose chain covers the body.
    Command* head = cmd->jump ? cmd->jump : cmd;
    ++*head->cleared;
    if (infolevel >= DEBUG) {
        int count = 0;
        for (Command* c = head->nextref; c; c = c->nextref) ++count;
        error(DEBUG, format("removed references from %d symbols", count));
    }
}

void link_references(Command* first) {
    // The heads' counts, where they stay for the whole run.
    static std::deque<std::uint64_t> clear_counts;
    for (Command* head = first; head != cmdhead; head = head->next) {
        if (head->type != cCLEARREFS || head->jump) continue;
        head->cleared = &clear_counts.emplace_back(0);
        for (Command* c = head->nextref; c; c = c->nextref) c->cleared = head->cleared;
    }
}

// The symbol a variable command refers to, looked up once and cached in the command.
#pragma once
#include "engine/command.h"
#include "engine/symbols.h"

// Looks up the command's name.
inline Symbol* command_symbol(Command* cmd, int type, int mode) {
    return get_sym(cmd->name.id(), cmd->name, type, mode);
}

[[gnu::always_inline]] inline bool symbol_cached(const Command* cmd) { return cmd->symbol_cleared == *cmd->cleared; }

inline void cache_symbol(Command* cmd, Symbol* symbol) {
    cmd->symbol = symbol;
    cmd->symbol_cleared = *cmd->cleared;
}

[[gnu::always_inline]] inline Symbol* variable_symbol(Command* cmd, int type) {
    if (!symbol_cached(cmd)) cache_symbol(cmd, command_symbol(cmd, type, ADD_GLOBAL));
    return cmd->symbol;
}

// Points the commands of the body of every subroutine from first on at the clear count of its head;
// part of linking the run path.
void link_references(Command* first);

// The routines of the value stack and the variables: constants and variables pushed and popped,
// locals and statics made, a subroutine's cached symbols dropped.
void pushdbl(Command* cmd);
void pushfree();
void pop_any();
void pushstr(Command* cmd);
void pushdblsym(Command* cmd);
void popdblsym(Command* cmd);
void pushstrsym(Command* cmd);
void popstrsym(Command* cmd);
void pushstrptr(Command* cmd);
void makelocal(Command* cmd);
// The check of makelocal: false, having reported it, when the subroutine's list has the name.
bool local_is_new(Command* cmd);
void makestatic(Command* cmd);
void clearrefs(Command* cmd);

// The symbol a variable command refers to, looked up once and cached in the command.
#pragma once
#include "engine/command.h"
#include "engine/symbols.h"

// Looks up the command's name, numbering it once.
inline Symbol* command_symbol(Command* cmd, int type, int mode) {
    if (cmd->name_number < 0) cmd->name_number = name_id(cmd->name);
    return get_sym(cmd->name_number, cmd->name, type, mode);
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

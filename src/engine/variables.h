// The symbol a variable command refers to, looked up once and cached in the command.
#pragma once
#include "engine/command.h"
#include "engine/symbols.h"

[[gnu::always_inline]] inline Symbol* variable_symbol(Command* cmd, int type) {
    if (!cmd->symbol) cmd->symbol = get_sym(cmd->name, type, ADD_GLOBAL);
    return cmd->symbol;
}

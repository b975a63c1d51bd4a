// Which compiled commands reach the application object.
#pragma once
#include <strings.h>

#include "builtins/function_kinds.h"
#include "engine/command.h"

// peek("desktopwidth") and its kin ask the application; a name computed at run time may be one.
inline bool peeks_at_desktop(const Command* peek) {
    const Command* name = peek->prev;
    if (!name || name->type != cPUSHSTR) return true;
    const char* text = name->text.c_str();
    return strcasecmp(text, "desktopwidth") == 0 || strcasecmp(text, "desktopheight") == 0 ||
           strcasecmp(text, "menuheight") == 0;
}

// The GUI statements (every kind from OPENWIN on), the functions of the GUI kinds and the peeks
// that may ask the application.
inline bool is_gui_command(const Command* cmd) {
    if (cmd->type >= cOPENWIN) return true;
    if (cmd->type != cFUNCTION) return false;
    return is_gui_kind(cmd->args) || (cmd->args == fPEEK && peeks_at_desktop(cmd));
}

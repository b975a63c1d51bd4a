/*
 * Pops typed values off the interpreter's stack and passes command locations on to the bridge.
 */
#include "gui/bridge/arguments.h"

#include "engine/command.h"
#include "engine/diagnostics.h"
#include "engine/stack.h"
#include "frontend/library.h"
#include "gui/bridge/bridge.h"

bool window_check() {
    if (winopened != 0) return true;
    error(ERROR, "Got no window to draw");
    return false;
}

std::string pop_text() {
    const StackEntry* entry = pop(stSTRING);
    // Copied out, so the text outlives the stack entry.
    return entry->shared ? *entry->shared : entry->text;
}

double pop_value() { return pop(stNUMBER)->value; }

Rect pop_rect() {
    Rect rect;
    // Separate statements fix the pop order: after pushing 10, 20, 110, 70, bottom takes 70 and
    // left 10.
    rect.bottom = static_cast<float>(pop_value());
    rect.right = static_cast<float>(pop_value());
    rect.top = static_cast<float>(pop_value());
    rect.left = static_cast<float>(pop_value());
    return rect;
}

void at_command(const Command* cmd) { vi_SetCurrentLineNumber(cmd->line, cmd->lib ? cmd->lib->short_name : "main"); }

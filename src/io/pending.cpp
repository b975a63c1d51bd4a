// Placeholders for the terminal screen, which is not written yet. Until then the screen never
// becomes active, so every screen operation is refused as it is before 'clear screen'.
#include "engine/command.h"
#include "engine/diagnostics.h"
#include "engine/routines.h"
#include "engine/stack.h"
#include "io/screen.h"

static void need_clear_screen() { error(ERROR, "need to call 'clear screen' first"); }

void mymove() {
    pop_number();
    pop_number();
    need_clear_screen();
}
void clearscreen() { error(ERROR, "clear screen not implemented yet"); }
void colour(Command* cmd) {
    if (cmd->args == 0) return;
    for (int names = cmd->args - 1; names > 0; --names) pop(stSTRING);
    need_clear_screen();
}
void putchars() {
    pop_number();
    pop_number();
    pop(stSTRING);
    need_clear_screen();
}
bool screen_active() { return false; }
void screen_add_text(std::string_view) {}
void screen_newline() {}
std::string screen_read_line() { return std::string(); }

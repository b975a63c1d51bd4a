// The terminal screen: started by the first 'clear screen', it takes over printing and line input
// on the standard stream, positions the cursor, and steps aside for diagnostics and shell commands.
#include <algorithm>
#include <string>

#include "builtins/integers.h"
#include "builtins/interrupts.h"
#include "engine/diagnostics.h"
#include "engine/run_state.h"
#include "engine/stack.h"
#include "io/io_commands.h"
#include "io/screen.h"
#include "io/screen_state.h"
#include "io/screen_text.h"
#include "io/streams.h"

namespace {

// How long a lone escape byte waits for the rest of a key's sequence. Curses' own second is felt
// as lag when a game reads the escape key; a sequence arrives within a few milliseconds even
// over a slow connection.
constexpr int ESCAPE_DELAY_MS = 100;

bool active = false;
// Reports nest (a report lists the active subroutines through further reports): only the
// outermost one leaves the screen and comes back.
int shell_depth = 0;

void to_shell_mode() {
    if (shell_depth++ == 0 && !isendwin()) endwin();
}

void to_program_mode() {
    if (shell_depth == 0 || --shell_depth > 0) return;
    // The first refresh after endwin restores the program's terminal mode and repaints the screen.
    wrefresh(stdscr);
}

void end_screen() {
    if (!isendwin()) endwin();
}

bool curinit() {
    flush_output();
    if (!start_terminal()) return false;
    initcol();
    wsetscrreg(stdscr, 0, LINES - 1);
    scrollok(stdscr, TRUE);
    leaveok(stdscr, TRUE);
    // A terminal that cannot hide its cursor keeps showing it; nothing else depends on that.
    curs_set(0);
    keypad(stdscr, TRUE);
    intrflush(stdscr, FALSE);
    set_escdelay(ESCAPE_DELAY_MS);
    def_prog_mode();
    active = true;
    screen_shell_mode = to_shell_mode;
    screen_prog_mode = to_program_mode;
    screen_was_used = [] { return true; };
    screen_end = end_screen;
    return true;
}

}  // namespace

bool screen_active() { return active; }

bool screen_ready() {
    if (!active) error(ERROR, "need to call 'clear screen' first");
    return active;
}

int screen_lines() { return active ? LINES : 0; }
int screen_columns() { return active ? COLS : 0; }

void clearscreen() {
    if (!active && !curinit()) return;
    wclear(stdscr);
    wrefresh(stdscr);
}

void mymove() {
    int y = std::max(0, to_int32(pop_number()));
    int x = std::max(0, to_int32(pop_number()));
    if (!screen_ready()) return;
    wmove(stdscr, std::min(y, LINES - 1), std::min(x, COLS - 1));
    wrefresh(stdscr);
}

void screen_add_text(std::string_view text) {
    add_screen_text(text);
    wrefresh(stdscr);
}

void screen_newline() {
    int row = getcury(stdscr);
    int bottom = getmaxy(stdscr) - 1;
    if (row >= bottom) {
        wscrl(stdscr, 1);
        wmove(stdscr, bottom, 0);
    } else {
        wmove(stdscr, row + 1, 0);
    }
    wrefresh(stdscr);
}

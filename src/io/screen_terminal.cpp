// Starting curses on the terminal. Curses itself would end the process when it cannot drive the
// terminal; the checks made first turn each reason into an error at the statement's line.
#include "io/screen_state.h"

#include <locale.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "builtins/interrupts.h"
#include "engine/c_locale.h"
#include "engine/diagnostics.h"

// Last: the terminal description defines short lower-case macros (lines, columns, bell, ...).
#include <term.h>

namespace {

bool refuse(const std::string& reason) {
    error(ERROR, "could not start the terminal screen: " + reason);
    return false;
}

// Whether curses can drive the terminal, found without writing to it; reports why not.
bool terminal_usable() {
    if (!isatty(STDIN_FILENO)) return refuse("standard input is not a terminal");
    if (!isatty(STDOUT_FILENO)) return refuse("standard output is not a terminal");
    const char* type = std::getenv("TERM");
    if (!type || !*type) return refuse("TERM is not set");
    int status = 0;  // asked for, so that setupterm reports a failure instead of ending the process
    if (setupterm(type, STDOUT_FILENO, &status) != OK) return refuse(format("unknown terminal type '%s'", type));
    // A terminal that cannot place the cursor (a printing or "dumb" one) has no screen to draw on.
    const char* placement = tigetstr("cup");
    bool addressable = placement && placement != reinterpret_cast<const char*>(-1);
    del_curterm(set_curterm(nullptr));
    return addressable || refuse(format("terminal type '%s' cannot position the cursor", type));
}

// The screen reads the program's texts as UTF-8, whatever the user's locale: curses decodes,
// measures and writes characters by the character type of the thread's locale. Only that part
// changes; numbers, dates and everything else stay the C locale's.
bool use_utf8_characters() {
    static const locale_t screen_locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", duplocale(c_locale()));
    if (screen_locale == static_cast<locale_t>(0)) return refuse("the locale C.UTF-8 is not installed");
    uselocale(screen_locale);
    return true;
}

}  // namespace

bool start_terminal() {
    std::string failure;
    if (!load_curses_library(failure)) return refuse("cannot load the curses library: " + failure);
    if (!terminal_usable() || !use_utf8_characters()) return false;
    leave_signals_to_curses();
    if (!newterm(nullptr, stdout, stdin)) return refuse(format("unknown terminal type '%s'", std::getenv("TERM")));
    suspend_on_this_thread();
    return true;
}

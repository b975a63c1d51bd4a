// inkey$: the next key on the terminal screen, by name, within an optional time limit. The wait is
// curses' own timed read: no process is forked, as a process that may hold GUI threads must not.
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <climits>
#include <string>

#include "builtins/interrupts.h"
#include "engine/diagnostics.h"
#include "io/screen.h"
#include "io/screen_state.h"
#include "io/streams.h"

namespace {

// A shorter time limit is raised to this.
constexpr double SHORTEST_WAIT = 0.01;
// A longer one (about thirty years) waits without limit; keeps the deadline within the clock.
constexpr double LONGEST_TIMED_WAIT = 1e9;
// Key codes from here on have no name.
constexpr int FIRST_NAMELESS_CODE = 511;
constexpr int LAST_NAMED_FUNCTION_KEY = 24;

using Clock = std::chrono::steady_clock;

// While a key is read: each key as it is typed, without echo; then the program's mode again
// (with the echo that line input relies on).
class KeyReading {
public:
    KeyReading() {
        cbreak();
        noecho();
    }
    ~KeyReading() {
        wtimeout(stdscr, -1);
        echo();
        reset_prog_mode();
    }
    KeyReading(const KeyReading&) = delete;
    KeyReading& operator=(const KeyReading&) = delete;
};

// The next key code; ERR when the deadline passes first, or, without a deadline, when the
// terminal cannot be read.
int next_key(bool timed, Clock::time_point deadline) {
    for (;;) {
        if (timed) {
            auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0) return ERR;
            wtimeout(stdscr, static_cast<int>(std::min<long long>(left, INT_MAX)));
        }
        errno = 0;
        int code = wgetch(stdscr);
        if (code == KEY_RESIZE) continue;  // the terminal changed its size; no key was pressed
        if (code == ERR && interrupted()) return ERR;
        if (code == ERR && (timed || errno == EINTR)) continue;
        return code;
    }
}

const char* special_key_name(int code) {
    switch (code) {
        case KEY_DOWN: return "down";
        case KEY_UP: return "up";
        case KEY_LEFT: return "left";
        case KEY_RIGHT: return "right";
        case KEY_HOME: return "home";
        case KEY_END: return "end";
        case KEY_BACKSPACE: return "backspace";
        case KEY_IC:
        case KEY_IL: return "ins";
        case KEY_DC: return "del";
        case KEY_CLEAR: return "clear";
        case KEY_NPAGE: return "scrndown";
        case KEY_PPAGE: return "scrnup";
        case KEY_ENTER: return "enter";
        case '\t': return "tab";
        case '\n': return "enter";
        case 27: return "esc";
        case 127: return "del";
        default: return nullptr;
    }
}

// gettermkey's naming of a key code.
void name_key(int code, std::string& name) {
    if (code >= KEY_F0 && code <= KEY_F0 + LAST_NAMED_FUNCTION_KEY) {
        name = 'f' + std::to_string(code - KEY_F0);
    } else if (const char* special = special_key_name(code)) {
        name = special;
    } else if (code < 256 && std::isprint(code)) {
        name.assign(1, static_cast<char>(code));
    } else if (code < FIRST_NAMELESS_CODE) {
        name = format("key%x", static_cast<unsigned>(code));
    }
}

}  // namespace

void inkey(double timeout, std::string& key) {
    key.clear();
    if (timeout >= 0 && timeout < SHORTEST_WAIT) timeout = SHORTEST_WAIT;
    if (!screen_ready()) return;
    flush_output();
    bool timed = timeout >= 0 && timeout <= LONGEST_TIMED_WAIT;
    // The limit counts whole microseconds.
    auto limit = std::chrono::microseconds(timed ? static_cast<long long>(timeout * 1e6) : 0);
    Clock::time_point deadline = Clock::now() + limit;
    int code;
    {
        KeyReading reading;
        code = next_key(timed, deadline);
    }
    if (code != ERR) name_key(code, key);
    else if (!timed && !interrupted()) error(ERROR, "could not read a key from the terminal");
}

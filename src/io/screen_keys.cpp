// Keys from the terminal, and inkey$: the next key on the terminal screen, by name, within an
// optional time limit. The wait is curses' own timed read: no process is forked, as a process that
// may hold GUI threads must not. Curses gives a character as its bytes; the bytes of a UTF-8
// character are read together into one key.
#include "io/screen_keys.h"

#include <wctype.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <string>

#include "builtins/interrupts.h"
#include "engine/diagnostics.h"
#include "io/screen.h"
#include "io/streams.h"
#include "io/utf8.h"

namespace {

// A shorter time limit is raised to this.
constexpr double SHORTEST_WAIT = 0.01;
// A longer one (about thirty years) waits without limit; keeps the deadline within the clock.
constexpr double LONGEST_TIMED_WAIT = 1e9;
// Key codes from here on have no name.
constexpr int FIRST_NAMELESS_CODE = 511;
constexpr int LAST_NAMED_FUNCTION_KEY = 24;
// How long the other bytes of a character may take after its first: the terminal sends them
// together.
constexpr int CONTINUATION_WAIT_MS = 100;

// The next code from curses, a byte or a function key's code; ERR when the deadline passes first,
// or, without a deadline, when the terminal cannot be read.
int next_code(std::optional<KeyClock::time_point> deadline) {
    for (;;) {
        if (deadline) {
            auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - KeyClock::now()).count();
            if (left <= 0) return ERR;
            wtimeout(stdscr, static_cast<int>(std::min<long long>(left, INT_MAX)));
        } else {
            wtimeout(stdscr, -1);
        }
        errno = 0;
        int code = wgetch(stdscr);
        if (code == ERR && interrupted()) return ERR;
        // A signal that the program outlives (a suspension, say) interrupts the wait.
        if (code == ERR && (deadline || errno == EINTR)) continue;
        return code;
    }
}

bool is_continuation(int code) { return code >= 0x80 && code <= 0xBF; }

// The character whose first byte is `first`. The bytes after it complete it; where they do not,
// they are left for the keys that follow, and the first byte stands alone.
void read_character(int first, Key& key) {
    key.bytes.assign(1, static_cast<char>(first));
    key.code = first;
    key.utf8 = first < 0x80;
    int length = utf8_length(static_cast<unsigned char>(first));
    if (length < 2) return;
    std::string bytes = key.bytes;
    int stray = ERR;  // a code read that does not continue the character
    while (bytes.size() < static_cast<size_t>(length)) {
        wtimeout(stdscr, CONTINUATION_WAIT_MS);
        int code = wgetch(stdscr);
        if (!is_continuation(code)) {
            stray = code;
            break;
        }
        bytes += static_cast<char>(code);
    }
    size_t position = 0;
    char32_t character;
    if (stray == ERR && next_utf8(bytes, position, character)) {
        key.bytes = bytes;
        key.code = static_cast<int>(character);
        key.utf8 = true;
        return;
    }
    // Curses hands back first what it was given back last.
    if (stray != ERR) ungetch(stray);
    for (size_t i = bytes.size() - 1; i > 0; --i) ungetch(static_cast<unsigned char>(bytes[i]));
}

const char* function_key_name(int code) {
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
        default: return nullptr;
    }
}

const char* control_character_name(int code) {
    switch (code) {
        case '\t': return "tab";
        case '\n': return "enter";
        case 27: return "esc";
        case 127: return "del";
        default: return nullptr;
    }
}

// gettermkey's naming of a key.
void name_key(const Key& key, std::string& name) {
    int code = key.code;
    if (key.function && code >= KEY_F0 && code <= KEY_F0 + LAST_NAMED_FUNCTION_KEY) {
        name = 'f' + std::to_string(code - KEY_F0);
    } else if (const char* special = key.function ? function_key_name(code) : control_character_name(code)) {
        name = special;
    } else if (!key.function && key.utf8 && code >= ' ' && iswprint(static_cast<wint_t>(code))) {
        name = key.bytes;
    } else if (code < FIRST_NAMELESS_CODE) {
        name = format("key%x", static_cast<unsigned>(code));
    }
}

}  // namespace

bool read_key(std::optional<KeyClock::time_point> deadline, Key& key) {
    int code = next_code(deadline);
    if (code == ERR) return false;
    key.function = code > 0xFF;
    if (key.function) {
        key.code = code;
        key.utf8 = true;
        key.bytes.clear();
    } else {
        read_character(code, key);
    }
    return true;
}

void inkey(double timeout, std::string& key) {
    key.clear();
    if (timeout >= 0 && timeout < SHORTEST_WAIT) timeout = SHORTEST_WAIT;
    if (!screen_ready()) return;
    flush_output();
    std::optional<KeyClock::time_point> deadline;
    // The limit counts whole microseconds.
    if (timeout >= 0 && timeout <= LONGEST_TIMED_WAIT)
        deadline = KeyClock::now() + std::chrono::microseconds(static_cast<long long>(timeout * 1e6));
    Key pressed;
    bool got;
    {
        KeyByKey reading;
        // A change of the terminal's size is no key.
        do got = read_key(deadline, pressed);
        while (got && pressed.function && pressed.code == KEY_RESIZE);
    }
    if (got) name_key(pressed, key);
    else if (!deadline && !interrupted()) error(ERROR, "could not read a key from the terminal");
}

// Keys from the terminal, as inkey$ and line input on the screen read them.
#pragma once
#include <chrono>
#include <optional>
#include <string>

#include "io/screen_state.h"

using KeyClock = std::chrono::steady_clock;

// One key: a function key, which curses gives a code of its own (the cursor keys, F1, and
// KEY_RESIZE when the terminal changes its size), or a character, typed as its UTF-8 bytes.
struct Key {
    bool function = false;
    // The function key's code; the character; for a byte that is not UTF-8, that byte.
    int code = 0;
    bool utf8 = true;
    std::string bytes;
};

// While keys are read: each key as it is typed, without echo, the interrupt and suspend keys still
// sending their signals; then the program's mode again.
class KeyByKey {
public:
    KeyByKey() {
        cbreak();
        noecho();
    }
    ~KeyByKey() {
        wtimeout(stdscr, -1);
        echo();
        reset_prog_mode();
    }
    KeyByKey(const KeyByKey&) = delete;
    KeyByKey& operator=(const KeyByKey&) = delete;
};

// Waits for the next key, until the deadline if there is one; false when the deadline passes
// first, when a signal ends the program, or, without a deadline, when the terminal cannot be read.
bool read_key(std::optional<KeyClock::time_point> deadline, Key& key);

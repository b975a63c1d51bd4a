// Colours on the terminal screen: the colour numbers of this system and their names, the pairs
// that combine a foreground with a background, and the colour commands of print.
#include <cctype>
#include <string>

#include "engine/command.h"
#include "engine/diagnostics.h"
#include "engine/stack.h"
#include "io/io_commands.h"
#include "io/screen.h"
#include "io/screen_state.h"

namespace {

constexpr int COLOURS = 8;
// Every foreground on every background has a pair of its own, so the terminal needs all 64.
constexpr int PAIRS_NEEDED = COLOURS * COLOURS;

struct ColourName {
    const char* name;
    const char* short_name;
    const char* capitalised;  // as screen strings write it
    short screen;             // the curses colour
};

constexpr ColourName colour_names[COLOURS] = {
    {"black", "bla", "Bla", COLOR_BLACK},   {"white", "whi", "Whi", COLOR_WHITE},
    {"red", "red", "Red", COLOR_RED},       {"blue", "blu", "Blu", COLOR_BLUE},
    {"green", "gre", "Gre", COLOR_GREEN},   {"yellow", "yel", "Yel", COLOR_YELLOW},
    {"cyan", "cya", "Cya", COLOR_CYAN},     {"magenta", "mag", "Mag", COLOR_MAGENTA},
};

bool has_colours = false;
// The terminal's own colours, read from pair 0 when colours start; white on black until then.
int standard_foreground = 1;
int standard_background = 0;

// The colour number that shows a curses colour; -1 for one outside the eight.
int oc2vc(short screen_colour) {
    for (int colour = 0; colour < COLOURS; ++colour)
        if (colour_names[colour].screen == screen_colour) return colour;
    return -1;
}

bool equals_lowered(std::string_view name, const char* candidate) {
    size_t i = 0;
    for (; i < name.size(); ++i)
        if (candidate[i] == '\0' || std::tolower(static_cast<unsigned char>(name[i])) != candidate[i]) return false;
    return candidate[i] == '\0';
}

void show_pair(int foreground, int background) { wattrset(stdscr, static_cast<int>(COLOR_PAIR(colour_pair(foreground, background)))); }

// print colour(f$) and print colour(f$, b$).
void named_colours(bool with_background) {
    const std::string* background = with_background ? &pop(stSTRING)->text : nullptr;
    const std::string& foreground = pop(stSTRING)->text;
    if (!screen_ready()) return;
    if (!has_colours) {
        wattrset(stdscr, static_cast<int>(A_REVERSE));
        return;
    }
    int front = name2vc(foreground);
    if (front < 0) {
        error(ERROR, format("unknown foreground colour: '%s'", foreground.c_str()));
        return;
    }
    int back = background ? name2vc(*background) : standard_background;
    if (back < 0) {
        error(ERROR, format("unknown background colour: '%s'", background->c_str()));
        return;
    }
    show_pair(front, back);
}

}  // namespace

void initcol() {
    has_colours = has_colors() && start_color() == OK && COLORS >= COLOURS && COLOR_PAIRS >= PAIRS_NEEDED;
    if (!has_colours) return;
    for (int front = 0; front < COLOURS; ++front)
        for (int back = 0; back < COLOURS; ++back)
            if (front != 0 || back != 0)
                init_pair(static_cast<short>(colour_pair(front, back)), colour_names[front].screen, colour_names[back].screen);
    // Many terminals show their yellow as brown; where colours can be redefined, make it yellow.
    if (can_change_color()) init_color(COLOR_YELLOW, 1000, 1000, 0);
    short front = 0;
    short back = 0;
    if (pair_content(0, &front, &back) == OK && oc2vc(front) >= 0 && oc2vc(back) >= 0) {
        standard_foreground = oc2vc(front);
        standard_background = oc2vc(back);
    }
    wbkgdset(stdscr, ' ' | standard_attribute());
}

bool screen_has_colours() { return has_colours; }

attr_t standard_attribute() {
    return has_colours ? static_cast<attr_t>(COLOR_PAIR(colour_pair(standard_foreground, standard_background))) : A_NORMAL;
}

int name2vc(std::string_view name) {
    for (int colour = 0; colour < COLOURS; ++colour)
        if (equals_lowered(name, colour_names[colour].name) || equals_lowered(name, colour_names[colour].short_name))
            return colour;
    return -1;
}

const char* vc2short(int colour) { return colour >= 0 && colour < COLOURS ? colour_names[colour].capitalised : "***"; }

void pair_colours(int pair, int& foreground, int& background) {
    // Pair 0 is the terminal's own, whose colours are the standard ones.
    if (pair == 0) {
        foreground = standard_foreground;
        background = standard_background;
    } else {
        foreground = pair / COLOURS;
        background = pair % COLOURS;
    }
}

void colour(Command* cmd) {
    switch (cmd->args) {
        case 0:  // the end of every print
            if (screen_active()) wattrset(stdscr, static_cast<int>(standard_attribute()));
            break;
        case 1:  // print reverse: the standard colours exchanged
            if (!screen_ready()) break;
            if (has_colours) show_pair(standard_background, standard_foreground);
            else wattrset(stdscr, static_cast<int>(A_REVERSE));
            break;
        default: named_colours(cmd->args == 3); break;
    }
}

#include "io/curses_library.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

// Last: the terminal description defines short lower-case macros (lines, columns, bell, ...).
#include <term.h>

namespace {

// The wide-character curses; it brings the terminal description library (tinfo) along.
constexpr const char* library_file = "libncursesw.so.6";

struct CursesFunctions {
#define VEK_CURSES_FUNCTION(result, name, parameters, arguments) result(*name) parameters = nullptr;
#include "io/curses_functions.def"
#undef VEK_CURSES_FUNCTION
};
CursesFunctions library;
bool loaded = false;

// A curses call before the library was loaded is a fault of the screen's code: say which.
[[noreturn]] void called_unloaded(const char* name) {
    std::fflush(stdout);
    std::fprintf(stderr, "---Fatal: the terminal screen called %s before its library was loaded\n", name);
    std::_Exit(1);
}

template <typename Address>
bool look_up(void* handle, const char* name, Address& address, std::string& failure) {
    address = reinterpret_cast<Address>(dlsym(handle, name));
    if (!address) failure = std::string(library_file) + " has no " + name;
    return address != nullptr;
}

}  // namespace

CursesVariables curses_variables;

bool load_curses_library(std::string& failure) {
    if (loaded) return true;
    void* handle = dlopen(library_file, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        failure = dlerror();
        return false;
    }
    CursesVariables& variables = curses_variables;
    bool found = look_up(handle, "stdscr", variables.screen, failure) && look_up(handle, "COLS", variables.column_count, failure) &&
                 look_up(handle, "LINES", variables.line_count, failure) && look_up(handle, "COLORS", variables.colours, failure) &&
                 look_up(handle, "COLOR_PAIRS", variables.colour_pairs, failure);
#define VEK_CURSES_FUNCTION(result, name, parameters, arguments) found = found && look_up(handle, #name, library.name, failure);
#include "io/curses_functions.def"
#undef VEK_CURSES_FUNCTION
    if (!found) {
        dlclose(handle);
        return false;
    }
    loaded = true;
    return true;
}

// The functions the screen calls, each passed on to the library's own.
#define VEK_CURSES_FUNCTION(result, name, parameters, arguments) \
    result name parameters {                                     \
        if (!library.name) called_unloaded(#name);               \
        return library.name arguments;                           \
    }
#include "io/curses_functions.def"
#undef VEK_CURSES_FUNCTION

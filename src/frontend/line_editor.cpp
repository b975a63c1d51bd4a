/*
 * Loads the readline functions of libedit at run time, once, when either public function is first
 * called, and reads typed lines through them.
 */
#include "frontend/line_editor.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>

namespace {

// The editing library's readline interface; its lines are allocated with malloc.
using ReadLine = char* (*)(const char* prompt);
using AddHistory = int (*)(const char* line);

constexpr const char* library_file = "libedit.so.2";

struct LineEditor {
    ReadLine read_line = nullptr;
    AddHistory add_history = nullptr;
};

// Sets both pointers or neither, so read_line alone tells whether the editor is usable. On success
// the library stays open because the pointers lead into it.
LineEditor load() {
    LineEditor editor;
    if (!isatty(STDIN_FILENO)) return editor;
    void* library = dlopen(library_file, RTLD_NOW | RTLD_LOCAL);
    if (!library) return editor;
    auto read_line = reinterpret_cast<ReadLine>(dlsym(library, "readline"));
    auto add_history = reinterpret_cast<AddHistory>(dlsym(library, "add_history"));
    if (!read_line || !add_history) {
        dlclose(library);
        return editor;
    }
    editor.read_line = read_line;
    editor.add_history = add_history;
    return editor;
}

const LineEditor& editor() {
    static const LineEditor loaded = load();
    return loaded;
}

}  // namespace

bool line_editor_active() { return editor().read_line != nullptr; }

// Needs line_editor_active to be true, as read_line is null otherwise. An empty line returns a
// lone line feed, unlike the end of input.
std::optional<std::string> line_editor_read() {
    char* typed = editor().read_line("");
    if (!typed) return std::nullopt;
    std::string line = typed;
    std::free(typed);
    // Empty lines end the program; only lines with something on them are worth recalling.
    if (!line.empty()) editor().add_history(line.c_str());
    line += '\n';
    return line;
}

#include "frontend/library.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/diagnostics.h"
#include "engine/run_state.h"
#include "frontend/compiler.h"
#include "frontend/scanner.h"

Library* currlib = nullptr;
Library* libfile_stack[MAX_INCLUDE_DEPTH] = {};
std::vector<Library*> libfile_chain;
bool inlib = false;

namespace {

bool end_of_import = false;
Library* last_library = nullptr;

// The namespace of a file: its name without directory and without everything from the first dot.
std::string short_name_of(const std::string& path) {
    size_t slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    size_t dot = name.find('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

bool read_file(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream content;
    content << in.rdbuf();
    text = content.str();
    return true;
}

// Finds a library in the current directory, then in the library directory.
bool open_library(const std::string& name, std::string& full_name, std::string& text) {
    if (name.find('.') != std::string::npos) {
        error(ERROR, format("library name '%s' contains '.'", name.c_str()));
        return false;
    }
    if (name == "main") {
        error(ERROR, "invalid library name 'main'");
        return false;
    }
    full_name = name + ".vek";
    if (read_file(full_name, text)) return true;
    std::string dir = library_path;
    if (!dir.empty() && dir.back() != '/' && dir.back() != '\\') dir += '/';
    full_name = dir + name + ".vek";
    if (read_file(full_name, text)) return true;
    error(ERROR, format("couldn't open library '%s'", full_name.c_str()));
    return false;
}

}  // namespace

Library* new_file(const std::string& path, const char* short_name) {
    for (Library* lib : libfile_chain) {
        if (lib->full_name == path) return is_bound ? lib : nullptr;
    }
    Library* lib = new Library;
    lib->full_name = path;
    lib->short_name = short_name ? short_name : short_name_of(path);
    if (last_library) last_library->next = lib;
    last_library = lib;
    return lib;
}

void open_main(const std::string* text, const std::string& name) {
    Library* lib = new_file(name, "main");
    libfile_stack[0] = lib;
    libfile_chain.assign(1, lib);
    currlib = lib;
    inlib = false;
    include_stack_ptr = 0;
    if (text) scan_main_text(*text);
    else scan_main_stdin();
}

bool import_lib(const char* text) {
    while (*text == ' ' || *text == '\t' || *text == '\v' || *text == '\f' || *text == '\r') ++text;
    std::string name = text;
    if (name == "__END_OF_IMPORT") end_of_import = true;
    if (end_of_import) return true;
    if (include_stack_ptr < 0) {
        // Text compiled at run time has no file around it to import into.
        error(ERROR, format("Could not import '%s': libraries cannot be imported by text compiled at run time", name.c_str()));
        return false;
    }
    libfile_stack[include_stack_ptr]->line = yylineno;
    if (include_stack_ptr + 1 >= MAX_INCLUDE_DEPTH) {
        error(ERROR, format("Could not import '%s': nested too deep", name.c_str()));
        return false;
    }
    std::string full_name = name;
    std::string library_text;
    if (!is_bound && !open_library(name, full_name, library_text)) return false;
    Library* lib = new_file(full_name, nullptr);
    if (!lib) {
        error(ERROR, format("library '%s' has already been imported", full_name.c_str()));
        return false;
    }
    ++include_stack_ptr;
    libfile_stack[include_stack_ptr] = lib;
    if (!is_bound) scan_library_text(library_text, include_stack_ptr);
    bool known = false;
    for (Library* l : libfile_chain) known = known || l == lib;
    if (!known) libfile_chain.push_back(lib);
    if (libfile_chain.size() >= MAX_LIBRARIES) {
        error(ERROR, format("Cannot import more than %d libraries", MAX_LIBRARIES));
        return false;
    }
    if (infolevel >= NOTE) error(NOTE, format("importing from file '%s'", full_name.c_str()));
    return true;
}

void switchlib() {
    if (include_stack_ptr < 0) return;
    Library* next = libfile_stack[include_stack_ptr];
    if (infolevel >= DEBUG)
        error(DEBUG, format("switching from '%s' to '%s'", currlib->short_name.c_str(), next->short_name.c_str()));
    currlib = next;
    yylineno = next->line;
    inlib = include_stack_ptr > 0;
}

std::string dotify(const std::string& name, bool is_private) {
    std::string result = name.find('.') != std::string::npos ? name : currlib->short_name + "." + name;
    if (is_private && result.find('@') == std::string::npos) result += "@" + current_function;
    return result;
}

std::string strip(const std::string& name) {
    if (infolevel >= DEBUG) return name;
    size_t dot = name.find('.');
    std::string result = dot == std::string::npos ? name : name.substr(dot + 1);
    size_t at = result.find('@');
    if (at != std::string::npos) result.resize(at);
    return result;
}

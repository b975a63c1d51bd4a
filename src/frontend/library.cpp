#include "frontend/library.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "bind/bind.h"
#include "engine/diagnostics.h"
#include "engine/installation.h"
#include "engine/text_file.h"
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

// The directory part of the main program's file name, with its "/"; empty when the program is in
// the current directory or is no file (typed in, or given with -execute).
std::string main_program_directory() {
    if (interactive || explicit_given) return "";
    size_t slash = main_file_name.rfind('/');
    return slash == std::string::npos ? "" : main_file_name.substr(0, slash + 1);
}

// Where import looks after the current directory and the main program's: the directory given with
// -librarypath; without it, the directories of $VEK_LIBRARY_PATH (separated by ':'), then the
// default ones.
std::vector<std::string> library_directories() {
    if (!library_path.empty()) return {library_path};
    std::vector<std::string> directories;
    if (const char* listed = std::getenv("VEK_LIBRARY_PATH")) {
        std::string list = listed;
        for (std::size_t start = 0; start <= list.size();) {
            std::size_t colon = std::min(list.find(':', start), list.size());
            if (colon > start) directories.push_back(list.substr(start, colon - start));
            start = colon + 1;
        }
    }
    const std::vector<std::string>& defaults = default_library_directories();
    directories.insert(directories.end(), defaults.begin(), defaults.end());
    return directories;
}

// Finds a library in the current directory, then beside the main program (which may have been
// started from anywhere), then in the library directories.
bool open_library(const std::string& name, std::string& full_name, std::string& text) {
    if (name.find('.') != std::string::npos) {
        error(ERROR, format("library name '%s' contains '.'", name.c_str()));
        return false;
    }
    if (name == "main") {
        error(ERROR, "invalid library name 'main'");
        return false;
    }
    std::vector<std::string> places = {name + ".vek"};
    std::string beside_main = main_program_directory();
    if (!beside_main.empty()) places.push_back(beside_main + name + ".vek");
    for (std::string dir : library_directories()) {
        if (!dir.empty() && dir.back() != '/' && dir.back() != '\\') dir += '/';
        places.push_back(dir + name + ".vek");
    }
    // A file of the name that is not a regular one (a FIFO, a directory) is passed over; when no
    // library is found, the first of them is named.
    std::string refused;
    for (const std::string& path : places) {
        full_name = path;
        RegularFileRead read = read_regular_text_file(full_name, text);
        if (read == RegularFileRead::READ) {
            drop_byte_order_mark(text);
            return true;
        }
        if (read == RegularFileRead::NOT_REGULAR && refused.empty()) refused = full_name;
    }
    if (!refused.empty()) {
        error(ERROR, format("couldn't open library '%s': not a regular file", refused.c_str()));
        return false;
    }
    // The last place tried is named first; the others follow, so that nobody has to guess them.
    std::string others;
    for (std::size_t i = 0; i + 1 < places.size(); ++i) others += (i ? ", " : "") + places[i];
    if (others.empty()) error(ERROR, format("couldn't open library '%s'", full_name.c_str()));
    else error(ERROR, format("couldn't open library '%s' (nor %s)", full_name.c_str(), others.c_str()));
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

namespace {

// Appends a library to the chain when it is new there; the chain's size is the limit.
bool record_import(Library* lib, const std::string& full_name) {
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

// A bound program's text holds its libraries and then the main program one after another in one
// buffer, each after its own import line. Such a line starts the next piece in the one slot above
// the main program instead of nesting, so only the chain limits the number of libraries. A piece
// counts its lines from the line end of its import line; after "import __END_OF_IMPORT" the main
// program's own import lines load nothing and keep the line count (switchlib restores the line
// saved here).
bool import_bound_piece(const std::string& name) {
    constexpr int piece_slot = 1;
    if (end_of_import || name == "__END_OF_IMPORT") {
        if (include_stack_ptr >= 0) libfile_stack[include_stack_ptr]->line = end_of_import ? yylineno : 0;
        end_of_import = true;
        return true;
    }
    if (name != "main" && !is_bound_header(token_offset())) {
        // A library's own import of another library, whose text follows later under its own
        // header line: nothing to do here, and the line count goes on.
        libfile_stack[include_stack_ptr]->line = yylineno;
        return true;
    }
    Library* lib = new_file(name, nullptr);  // the existing record when the name was met before
    lib->line = 0;
    include_stack_ptr = piece_slot;
    libfile_stack[piece_slot] = lib;
    // "import main" starts the main program's text, which is first in the chain already.
    if (name == "main") return true;
    return record_import(lib, name);
}

}  // namespace

bool import_lib(const char* text) {
    while (*text == ' ' || *text == '\t' || *text == '\v' || *text == '\f' || *text == '\r') ++text;
    std::string name = text;
    if (is_bound) return import_bound_piece(name);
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
    if (!open_library(name, full_name, library_text)) return false;
    Library* lib = new_file(full_name, nullptr);
    if (!lib) {
        error(ERROR, format("library '%s' has already been imported", full_name.c_str()));
        return false;
    }
    ++include_stack_ptr;
    libfile_stack[include_stack_ptr] = lib;
    scan_library_text(library_text, include_stack_ptr);
    return record_import(lib, full_name);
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

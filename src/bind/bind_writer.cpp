// Binding: the running interpreter's executable, followed by the parts a GUI program carries, the
// program and its libraries, and the trailer that makes the result start that program.
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "bind/bind.h"
#include "bind/bound_files.h"
#include "bind/bound_layout.h"
#include "bind/carried_parts.h"
#include "bind/pending_file.h"
#include "engine/diagnostics.h"
#include "engine/run_state.h"
#include "engine/text_file.h"
#include "frontend/library.h"

using namespace bound_layout;

namespace {

// Copies are made in pieces of this size: large enough for few calls, small enough for the stack.
constexpr std::size_t copy_chunk = 64 * 1024;

bool refuse_overwrite(const std::string& target, const std::string& other) {
    error(ERROR, format("will not overwrite '%s' with '%s'", target.c_str(), other.c_str()));
    return false;
}

bool same_file(const struct stat& a, const char* path) {
    struct stat b;
    return stat(path, &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool refuse_kind(const std::string& target, const char* reason) {
    error(ERROR, format("will not overwrite '%s', which %s", target.c_str(), reason));
    return false;
}

// Where the bound program goes: the target itself when it is new or a regular file of one name,
// the file a symbolic link leads to when that is one. Anything else is refused: renaming the new
// file over it would replace a device, a FIFO or a socket by a plain file, or part a file from its
// other names. The target must not be the interpreter or the program, under whatever name.
bool target_allowed(const std::string& target, std::string& path) {
    if (target == interpreter_path) return refuse_overwrite(target, interpreter_path);
    if (target == main_file_name) return refuse_overwrite(target, main_file_name);
    path = target;
    struct stat existing;
    if (lstat(target.c_str(), &existing) != 0) return true;
    if (S_ISLNK(existing.st_mode)) {
        std::unique_ptr<char, decltype(&std::free)> resolved(realpath(target.c_str(), nullptr), &std::free);
        if (!resolved || stat(resolved.get(), &existing) != 0) return refuse_kind(target, "is a symbolic link to no file");
        path = resolved.get();
    }
    if (same_file(existing, own_executable)) return refuse_overwrite(target, interpreter_path);
    if (!is_bound && same_file(existing, main_file_name.c_str())) return refuse_overwrite(target, main_file_name);
    if (S_ISDIR(existing.st_mode)) {
        error(ERROR, format("could not open '%s' for writing: %s", target.c_str(), std::strerror(EISDIR)));
        return false;
    }
    if (!S_ISREG(existing.st_mode)) return refuse_kind(target, "is not a regular file");
    if (existing.st_nlink > 1) return refuse_kind(target, "has other hard links");
    return true;
}

// Each library after its import line, in the order of first import; the main program, first in
// the chain, comes last, after the lines that end the import section. The main program is the text
// that was read and compiled, not its file again: a program read from a pipe or a terminal is not
// there a second time, and a file may have changed since.
bool write_program_files(PendingFile& out) {
    for (std::size_t i = 1; i < libfile_chain.size(); ++i) {
        const Library* lib = libfile_chain[i];
        FilePtr text = open_for_reading(lib->full_name.c_str(), lib->full_name);
        if (!text) return false;
        skip_byte_order_mark(text.get());
        if (!out.write(format(library_line, lib->short_name.c_str())) || !copy_file(text.get(), lib->full_name, out))
            return false;
    }
    return out.write(main_line) && out.write(end_of_import_line) && out.write(program_text);
}

bool write_trailer(std::size_t embedded_length, PendingFile& out) {
    if (embedded_length > max_embedded_length) {
        error(ERROR, format("cannot bind a program of %zu bytes with its libraries, at most %zu fit", embedded_length,
                            max_embedded_length));
        return false;
    }
    return out.write(program_end) && out.write(length_line_start) &&
           out.write(format("%0*zu\n", static_cast<int>(length_digits), embedded_length)) &&
           out.write(cookie_line_start) && out.write(cookie) && out.write("\n");
}

}  // namespace

FilePtr open_for_reading(const char* path, const std::string& shown_name) {
    FilePtr file(std::fopen(path, "rbe"));
    if (!file) error(ERROR, format("could not open '%s' for reading: %s", shown_name.c_str(), std::strerror(errno)));
    return file;
}

bool copy_file(std::FILE* from, const std::string& shown_name, PendingFile& to) {
    char chunk[copy_chunk];
    std::size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, from)) > 0) {
        if (!to.write(chunk, got)) return false;
    }
    if (std::ferror(from)) {
        error(ERROR, format("could not read '%s': %s", shown_name.c_str(), std::strerror(errno)));
        return false;
    }
    return true;
}

bool mybind(const std::string& target) {
    if (interactive) {
        error(ERROR, "cannot bind a program when called interactive");
        return false;
    }
    std::string path;
    if (!target_allowed(target, path)) return false;
    FilePtr interpreter = open_for_reading(own_executable, interpreter_path);
    if (!interpreter) return false;
    PendingFile out(path);
    if (!out.open()) return false;
    if (infolevel >= DEBUG)
        error(NOTE, format("binding %s and %s into %s", interpreter_path.c_str(), main_file_name.c_str(), target.c_str()));

    if (!copy_file(interpreter.get(), interpreter_path, out) || !write_carried_parts(out)) return false;
    std::size_t embedded_start = out.written();
    // A bound program's text is already in memory; its recorded names are no files.
    bool written = is_bound ? out.write(embedded_text()) : write_program_files(out);
    return written && write_trailer(out.written() - embedded_start, out) && out.commit();
}

// Start-up of every interpreter: does the running executable carry a program in its trailer?
#include <cerrno>
#include <cstring>
#include <string_view>

#include "bind/bind.h"
#include "bind/bound_files.h"
#include "bind/bound_layout.h"
#include "engine/diagnostics.h"
#include "engine/run_state.h"

using namespace bound_layout;

namespace {

std::string embedded;

void warn_system(const char* fmt, const char* reason) {
    error(WARNING, format(fmt, interpreter_path.c_str(), reason));
}

bool seek_from_end(std::FILE* file, std::size_t offset) {
    if (std::fseek(file, -static_cast<long>(offset), SEEK_END) == 0) return true;
    warn_system("Couldn't seek within '%s': %s", std::strerror(errno));
    return false;
}

bool has_cookie(std::FILE* file) {
    char found[cookie.size()];
    return std::fread(found, 1, sizeof found, file) == sizeof found && std::string_view(found, sizeof found) == cookie;
}

// The length digits; false when they are damaged.
bool read_length(std::FILE* file, std::size_t& length) {
    char digits[length_digits];
    if (std::fread(digits, 1, sizeof digits, file) != sizeof digits) return false;
    length = 0;
    for (char digit : digits) {
        if (digit < '0' || digit > '9') return false;
        length = length * 10 + static_cast<std::size_t>(digit - '0');
    }
    return true;
}

}  // namespace

const std::string& embedded_text() { return embedded; }

bool isbound(std::string& program) {
    if (interpreter_path.empty()) error(FATAL, "interpreter_path is not set !");
    FilePtr file(std::fopen(own_executable, "rb"));
    if (!file) {
        warn_system("Couldn't open '%s' to check, if it is bound: %s", std::strerror(errno));
        return false;
    }
    if (!seek_from_end(file.get(), cookie_from_end)) return false;
    if (!has_cookie(file.get())) return false;
    if (!seek_from_end(file.get(), length_from_end)) return false;
    std::size_t length = 0;
    if (!read_length(file.get(), length)) {
        error(WARNING, "Could not read length of embedded program");
        return false;
    }
    if (!seek_from_end(file.get(), embedded_from_end(length))) return false;
    // The program text runs to the end of the file: the trailer is part of it.
    program.resize(embedded_from_end(length));
    if (std::fread(program.data(), 1, program.size(), file.get()) != program.size()) {
        // The file was long enough to seek in, so only a failing read or a file that shrank ends early.
        warn_system("Couldn't read the program embedded in '%s': %s",
                    std::ferror(file.get()) ? std::strerror(errno) : "the file ends early");
        program.clear();
        return false;
    }
    embedded.assign(program, 0, length);
    return true;
}

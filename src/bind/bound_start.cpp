// Start-up of every interpreter: does the running executable carry a program in its trailer?
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "bind/bind.h"
#include "bind/bound_files.h"
#include "bind/bound_layout.h"
#include "bind/own_executable.h"
#include "engine/diagnostics.h"
#include "engine/run_state.h"

using namespace bound_layout;

namespace {

std::string embedded;

void warn_system(const char* fmt, const char* reason) {
    error(WARNING, format(fmt, interpreter_path.c_str(), reason));
}

// The executable, read at offsets counted back from its end.
class OwnExecutable {
public:
    OwnExecutable() : fd_(open_own_executable()) {
        struct stat status;
        if (fd_ >= 0 && fstat(fd_, &status) == 0) size_ = status.st_size;
    }
    ~OwnExecutable() {
        if (fd_ >= 0) close(fd_);
    }
    OwnExecutable(const OwnExecutable&) = delete;
    OwnExecutable& operator=(const OwnExecutable&) = delete;

    bool is_open() const { return fd_ >= 0; }

    // False, with a warning, when the file is shorter than the offset.
    bool reaches_back(std::size_t from_end) const {
        if (static_cast<std::uintmax_t>(size_) >= from_end) return true;
        warn_system("Couldn't seek within '%s': %s", std::strerror(EINVAL));
        return false;
    }

    // Reads exactly `count` bytes that start `from_end` bytes before the end.
    bool read_back(std::size_t from_end, char* out, std::size_t count) const {
        return pread(fd_, out, count, size_ - static_cast<off_t>(from_end)) == static_cast<ssize_t>(count);
    }

private:
    int fd_;
    off_t size_ = 0;
};

bool has_cookie(const OwnExecutable& file) {
    char found[cookie.size()];
    return file.read_back(cookie_from_end, found, sizeof found) && std::string_view(found, sizeof found) == cookie;
}

// The length digits; false when they are damaged.
bool read_length(const OwnExecutable& file, std::size_t& length) {
    char digits[length_digits];
    if (!file.read_back(length_from_end, digits, sizeof digits)) return false;
    length = 0;
    for (char digit : digits) {
        if (digit < '0' || digit > '9') return false;
        length = length * 10 + static_cast<std::size_t>(digit - '0');
    }
    return true;
}

// Where the names of the library import lines that binding wrote start in the embedded text.
std::vector<std::size_t> header_offsets;

// Binding writes every library after a line "import NAME" of its own, in the order of first import,
// then the line "import main". A library's text can import only libraries that come after it (an
// earlier one would be a second import, which binding refuses), so, walking back from "import main",
// an import line of a name not met yet is the header of the library before it.
void find_library_headers() {
    header_offsets.clear();
    std::string main_marker(main_line);
    main_marker += end_of_import_line;
    std::size_t end = embedded.find(main_marker);
    if (end == std::string::npos) return;
    std::vector<std::string> seen;
    const std::string prefix = "\nimport ";
    for (std::size_t at = embedded.rfind(prefix, end == 0 ? 0 : end - 1); at != std::string::npos && at < end;
         at = at == 0 ? std::string::npos : embedded.rfind(prefix, at - 1)) {
        std::size_t name_start = at + prefix.size();
        std::size_t line_end = embedded.find('\n', name_start);
        if (line_end == std::string::npos || line_end > end) continue;
        std::string name = embedded.substr(name_start, line_end - name_start);
        if (name.empty() || name.find_first_of(" \t:") != std::string::npos) continue;
        bool known = false;
        for (const std::string& s : seen) known = known || s == name;
        if (known) continue;
        seen.push_back(name);
        header_offsets.push_back(name_start - 1);  // the scanner's name token starts with the blank
    }
}

}  // namespace

const std::string& embedded_text() { return embedded; }

bool is_bound_header(std::size_t name_offset) {
    for (std::size_t offset : header_offsets) {
        if (offset == name_offset) return true;
    }
    return false;
}

bool isbound(std::string& program) {
    if (interpreter_path.empty()) error(FATAL, "interpreter_path is not set !");
    OwnExecutable file;
    if (!file.is_open()) {
        warn_system("Couldn't open '%s' to check, if it is bound: %s", std::strerror(errno));
        return false;
    }
    if (!file.reaches_back(cookie_from_end) || !has_cookie(file)) return false;
    if (!file.reaches_back(length_from_end)) return false;
    std::size_t length = 0;
    if (!read_length(file, length)) {
        error(WARNING, "Could not read length of embedded program");
        return false;
    }
    if (!file.reaches_back(embedded_from_end(length))) return false;
    // The program text runs to the end of the file: the trailer is part of it.
    program.resize(embedded_from_end(length));
    errno = 0;
    if (!file.read_back(program.size(), program.data(), program.size())) {
        // The file was long enough, so only a failing read or a file that shrank ends early.
        warn_system("Couldn't read the program embedded in '%s': %s", errno ? std::strerror(errno) : "the file ends early");
        program.clear();
        return false;
    }
    embedded.assign(program, 0, length);
    find_library_headers();
    return true;
}

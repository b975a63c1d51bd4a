#include "bind/carried_parts.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <string_view>

#include "bind/bound_files.h"
#include "bind/bound_layout.h"
#include "bind/own_executable.h"
#include "bind/pending_file.h"
#include "engine/diagnostics.h"
#include "engine/run_state.h"
#include "gui/api/vekgui.h"
#include "gui/bridge/gui_host.h"
#include "gui/bridge/gui_loader.h"

using namespace bound_layout;

namespace {

// Reads the whole range, however the system splits it; false on an error or an early end.
bool read_exactly(int fd, char* out, std::size_t count, off_t offset) {
    while (count > 0) {
        ssize_t got = pread(fd, out, count, offset);
        if (got <= 0) return false;
        out += got;
        count -= static_cast<std::size_t>(got);
        offset += got;
    }
    return true;
}

// A whole number of the index, which must end at `end`; false when it does not.
bool parse_number(std::string_view text, std::uint64_t& number) {
    auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), number);
    return problem == std::errc() && end == text.data() + text.size() && !text.empty();
}

// The index's lines; parts that reach past where the index starts are damage, and none is taken.
std::vector<CarriedPart> parse_index(std::string_view index, std::uint64_t index_start) {
    std::vector<CarriedPart> parts;
    while (!index.empty()) {
        std::size_t line_end = index.find('\n');
        if (line_end == std::string_view::npos) return {};
        std::string_view line = index.substr(0, line_end);
        index.remove_prefix(line_end + 1);
        std::size_t first = line.find(' '), second = line.rfind(' ');
        if (first == std::string_view::npos || first == second) return {};
        CarriedPart part;
        part.name = line.substr(0, first);
        if (!parse_number(line.substr(first + 1, second - first - 1), part.offset) ||
            !parse_number(line.substr(second + 1), part.length) || part.offset > index_start ||
            part.length > index_start - part.offset)
            return {};
        parts.push_back(std::move(part));
    }
    return parts;
}

// The index of the running executable, found right before its embedded text.
std::vector<CarriedPart> read_carried_parts() {
    if (!is_bound) return {};
    int fd = open_own_executable();
    if (fd < 0) return {};
    std::vector<CarriedPart> parts;
    struct stat status;
    std::uint64_t before_embedded = 0;
    if (fstat(fd, &status) == 0 && static_cast<std::uint64_t>(status.st_size) >= embedded_from_end(embedded_text().size()))
        before_embedded = static_cast<std::uint64_t>(status.st_size) - embedded_from_end(embedded_text().size());
    char last_line[parts_line_length];
    std::uint64_t index_length = 0;
    if (before_embedded >= parts_line_length &&
        read_exactly(fd, last_line, sizeof last_line, static_cast<off_t>(before_embedded - parts_line_length)) &&
        std::string_view(last_line, parts_line_start.size()) == parts_line_start && last_line[parts_line_length - 1] == '\n' &&
        parse_number(std::string_view(last_line + parts_line_start.size(), parts_digits), index_length) &&
        index_length <= before_embedded - parts_line_length) {
        std::uint64_t index_start = before_embedded - parts_line_length - index_length;
        std::string index(index_length, '\0');
        if (read_exactly(fd, index.data(), index.size(), static_cast<off_t>(index_start)))
            parts = parse_index(index, index_start);
    }
    close(fd);
    return parts;
}

bool write_all(int fd, const char* data, std::size_t count) {
    while (count > 0) {
        ssize_t put = write(fd, data, count);
        if (put <= 0) return false;
        data += put;
        count -= static_cast<std::size_t>(put);
    }
    return true;
}

std::string index_line(const CarriedPart& part) {
    return format("%s %llu %llu\n", part.name.c_str(), static_cast<unsigned long long>(part.offset),
                  static_cast<unsigned long long>(part.length));
}

const CarriedPart* find_part(const std::string& name) {
    for (const CarriedPart& part : carried_parts()) {
        if (part.name == name) return &part;
    }
    return nullptr;
}

// One part of this vek: its bytes from its file, appended, with its index line.
bool append_part(const std::string& path, const char* name, PendingFile& out, std::string& index) {
    FilePtr file = open_for_reading(path.c_str(), path);
    if (!file) return false;
    CarriedPart part{name, out.written(), 0};
    if (!copy_file(file.get(), path, out)) return false;
    part.length = out.written() - part.offset;
    index += index_line(part);
    return true;
}

// The GUI library this vek would load from its installation, and the sound module beside it.
bool append_own_parts(PendingFile& out, std::string& index) {
    std::string reasons;
    for (const std::string& candidate : installed_gui_library_candidates()) {
        if (access(candidate.c_str(), R_OK) != 0) {
            reasons += (reasons.empty() ? "" : ", ") + candidate;
            continue;
        }
        std::string sound = candidate.substr(0, candidate.rfind('/') + 1) + VEKGUI_SOUND_MODULE_FILE;
        return append_part(candidate, VEKGUI_LIBRARY_FILE, out, index) &&
               append_part(sound, VEKGUI_SOUND_MODULE_FILE, out, index);
    }
    // The program may still run where vek is installed: bind it, and say what it lacks.
    error(WARNING, format("the GUI library is not bound with the program, as it was not found (looked for %s): "
                          "the bound program opens windows only where vek is installed",
                          reasons.c_str()));
    return true;
}

}  // namespace

const std::vector<CarriedPart>& carried_parts() {
    static const std::vector<CarriedPart> parts = read_carried_parts();
    return parts;
}

std::string carried_part_path(const std::string& name, std::string& failure) {
    const CarriedPart* part = find_part(name);
    if (!part) return "";
    std::string bytes(part->length, '\0');
    int from = open_own_executable();
    bool read = from >= 0 && read_exactly(from, bytes.data(), bytes.size(), static_cast<off_t>(part->offset));
    if (from >= 0) close(from);
    if (!read) {
        failure = format("could not read the %s that '%s' carries", name.c_str(), interpreter_path.c_str());
        return "";
    }
    // A file of memory, never on a disk; it stays open, so that its path stays valid.
    int memory = memfd_create(name.c_str(), MFD_CLOEXEC);
    if (memory < 0 || !write_all(memory, bytes.data(), bytes.size())) {
        failure = format("could not make a file of the %s: %s", name.c_str(), std::strerror(errno));
        if (memory >= 0) close(memory);
        return "";
    }
    return "/proc/self/fd/" + std::to_string(memory);
}

bool write_carried_parts(PendingFile& out) {
    std::string index;
    if (!carried_parts().empty()) {
        for (const CarriedPart& part : carried_parts()) index += index_line(part);
    } else if (program_may_use_gui() && !append_own_parts(out, index)) {
        return false;
    }
    if (index.empty()) return true;
    return out.write(index) && out.write(parts_line_start) &&
           out.write(format("%0*zu\n", static_cast<int>(parts_digits), index.size()));
}

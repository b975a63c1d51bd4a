#include "engine/text_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

namespace {

constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

}  // namespace

// Plain reads: a file stream would set up the locale machinery at every start.
bool read_text_file(const std::string& path, std::string& text) {
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    text.clear();
    char buffer[16384];
    for (;;) {
        ssize_t got = read(fd, buffer, sizeof buffer);
        if (got > 0) {
            text.append(buffer, static_cast<size_t>(got));
        } else if (got == 0) {
            break;
        } else if (errno != EINTR) {
            int failure = errno;
            close(fd);
            errno = failure;
            return false;
        }
    }
    close(fd);
    return true;
}

bool read_program_file(const std::string& path, std::string& text) {
    if (!read_text_file(path, text)) return false;
    if (std::string_view(text).starts_with(byte_order_mark)) text.erase(0, byte_order_mark.size());
    return true;
}

void skip_byte_order_mark(std::FILE* file) {
    char head[byte_order_mark.size()];
    std::size_t got = std::fread(head, 1, sizeof head, file);
    if (got != sizeof head || std::memcmp(head, byte_order_mark.data(), sizeof head) != 0) std::rewind(file);
}

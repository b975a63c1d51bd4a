#include "engine/text_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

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

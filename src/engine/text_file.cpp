/*
 * Loads whole files into a string with plain descriptor reads and takes a byte-order mark off the
 * start. The loaders open a descriptor and hand it to one shared read loop, which closes it on
 * success and on failure. The regular-file loader first checks the type of what it opened and
 * closes anything else itself. Only the program loader also removes the mark; callers of the
 * others do that in a separate step.
 */
#include "engine/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

namespace {

constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

// Plain reads: a file stream would set up the locale machinery at every start. Closes fd.
bool read_all(int fd, std::string& text) {
    // A failed open never gets here and leaves the caller's text as it was; a failed read leaves
    // the part read so far.
    text.clear();
    char buffer[16384];
    for (;;) {
        ssize_t got = read(fd, buffer, sizeof buffer);
        if (got > 0) {
            text.append(buffer, static_cast<size_t>(got));
        } else if (got == 0) {
            break;
        } else if (errno != EINTR) {
            // close may overwrite errno, and the caller is to see the error of the read. An
            // interrupted read (EINTR) does not end here: the loop tries again.
            int failure = errno;
            close(fd);
            errno = failure;
            return false;
        }
    }
    close(fd);
    return true;
}

}  // namespace

bool read_text_file(const std::string& path, std::string& text) {
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    return fd >= 0 && read_all(fd, text);
}

RegularFileRead read_regular_text_file(const std::string& path, std::string& text) {
    // Without O_NONBLOCK, opening a FIFO would wait for a writer; reads of a regular file ignore it.
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return RegularFileRead::NOT_READ;
    struct stat status;
    bool examined = fstat(fd, &status) == 0;
    if (!examined || !S_ISREG(status.st_mode)) {
        close(fd);
        return examined ? RegularFileRead::NOT_REGULAR : RegularFileRead::NOT_READ;
    }
    return read_all(fd, text) ? RegularFileRead::READ : RegularFileRead::NOT_READ;
}

bool read_program_file(const std::string& path, std::string& text) {
    if (!read_text_file(path, text)) return false;
    drop_byte_order_mark(text);
    return true;
}

void drop_byte_order_mark(std::string& text) {
    if (std::string_view(text).starts_with(byte_order_mark)) text.erase(0, byte_order_mark.size());
}

void skip_byte_order_mark(std::FILE* file) {
    char head[byte_order_mark.size()];
    std::size_t got = std::fread(head, 1, sizeof head, file);
    // A two-byte file gives got = 2 and is read again from its start; rewind also clears the
    // end-of-file state that the short read set.
    if (got != sizeof head || std::memcmp(head, byte_order_mark.data(), sizeof head) != 0) std::rewind(file);
}

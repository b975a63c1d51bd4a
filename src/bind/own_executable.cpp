// The kernel's link to the running executable is exact but slow to open: a new process has no
// entries of its own yet in the proc file system, and making them is a good part of an otherwise
// empty start. So the name that the executable was started under comes first: it is used when the
// file still begins with the very headers that this process was loaded from. A program started
// through a "#!" line leaves the name of its script there, which fails that test.
#include "bind/own_executable.h"

#include <fcntl.h>
#include <link.h>
#include <sys/auxv.h>
#include <unistd.h>

#include <cstring>

#include "bind/bound_layout.h"

// The ELF header of this executable where the kernel mapped it; the linker defines the name.
extern "C" const ElfW(Ehdr) __ehdr_start;

namespace {

// The ELF header and the program headers (which the loader reads from the mapped image) fit here.
constexpr std::size_t HEADERS_CHECKED_MAX = 4096;

bool starts_with_running_headers(int fd) {
    const ElfW(Ehdr)& header = __ehdr_start;
    std::size_t length = header.e_phoff + std::size_t{header.e_phnum} * header.e_phentsize;
    if (length > HEADERS_CHECKED_MAX) return false;
    char bytes[HEADERS_CHECKED_MAX];
    return pread(fd, bytes, length, 0) == static_cast<ssize_t>(length) && std::memcmp(bytes, &header, length) == 0;
}

}  // namespace

int open_own_executable() {
    if (const auto* started = reinterpret_cast<const char*>(getauxval(AT_EXECFN))) {
        int fd = open(started, O_RDONLY | O_CLOEXEC);
        if (fd >= 0 && starts_with_running_headers(fd)) return fd;
        if (fd >= 0) close(fd);
    }
    return open(bound_layout::own_executable, O_RDONLY | O_CLOEXEC);
}

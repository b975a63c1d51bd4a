/*
 * Carries a new file from creation to its final name. open must succeed before write, as there is
 * no stream until then, and commit comes last because it closes the stream. Each failure is
 * reported under the target's name and returned as false. The caller then only drops the object:
 * its destructor closes the stream and removes whatever was not committed.
 */
#include "bind/pending_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/diagnostics.h"

namespace {

// How many names to try before giving up when other files hold the temporary names.
constexpr int temporary_name_attempts = 100;

std::string directory_of(const std::string& path) {
    // Keeps the slash: "out/prog" gives "out/", while "prog" gives an empty string and so the
    // current directory.
    std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

PendingFile::~PendingFile() {
    if (file_) std::fclose(file_);
    if (!temporary_.empty() && !committed_) unlink(temporary_.c_str());
}

bool PendingFile::open() {
    std::string directory = directory_of(target_);
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < temporary_name_attempts; ++attempt) {
        temporary_ = format("%s.vek-bind-%d-%d", directory.c_str(), static_cast<int>(getpid()), attempt);
        // The kernel takes the umask off the requested mode, as for any new executable.
        fd = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0777);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        int code = errno;
        // No file was created, so the destructor must not unlink this name, which may belong to
        // another file.
        temporary_.clear();
        error(ERROR, format("could not open '%s' for writing: %s", target_.c_str(), std::strerror(code)));
        return false;
    }
    file_ = fdopen(fd, "wb");
    if (!file_) {
        int code = errno;
        ::close(fd);
        error(ERROR, format("could not open '%s' for writing: %s", target_.c_str(), std::strerror(code)));
        return false;
    }
    return true;
}

bool PendingFile::fail_writing(int code) {
    error(ERROR, format("could not write '%s': %s", target_.c_str(), std::strerror(code)));
    return false;
}

bool PendingFile::write(const char* data, std::size_t size) {
    if (std::fwrite(data, 1, size, file_) != size) return fail_writing(errno);
    written_ += size;
    return true;
}

bool PendingFile::commit() {
    if (std::fflush(file_) != 0 || fsync(fileno(file_)) != 0) return fail_writing(errno);
    std::FILE* file = file_;
    // Cleared before closing, since a failed fclose also ends the stream and the destructor would
    // close it again.
    file_ = nullptr;
    if (std::fclose(file) != 0) return fail_writing(errno);
    if (std::rename(temporary_.c_str(), target_.c_str()) != 0) return fail_writing(errno);
    committed_ = true;
    return true;
}

// A file written under a temporary name in its target's directory and renamed to the target only
// when complete, so that a failed write never leaves a half-written file under the target name.
#pragma once
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

class PendingFile {
public:
    explicit PendingFile(std::string target) : target_(std::move(target)) {}
    ~PendingFile();
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    // Creates the temporary file with the mode an executable gets (all permissions the umask
    // leaves). Reports failure under the target's name.
    bool open();
    bool write(const char* data, std::size_t size);
    bool write(std::string_view text) { return write(text.data(), text.size()); }
    // Bytes written so far.
    std::size_t written() const { return written_; }
    // Flushes the file to the disk and gives it the target name.
    bool commit();

private:
    bool fail_writing(int code);

    std::string target_;
    std::string temporary_;
    std::FILE* file_ = nullptr;
    std::size_t written_ = 0;
    bool committed_ = false;
};

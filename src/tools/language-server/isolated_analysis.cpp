// Each version of a document is compiled in a child process of its own. vek's compiler keeps its
// state in globals (the command list, the symbols, the scanner's buffers, the libraries) that
// have no reset for a second program; a fresh child starts from the state the server had before
// it compiled anything, and whatever the compiler does (a crash, a fatal error that ends the
// process) ends only the child. The child hands the analysis back as JSON over a pipe.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "analysis.h"

namespace {

Analysis failed_analysis(const std::string& why) {
    Analysis analysis;
    analysis.findings.push_back({{}, Severity::ERROR, "vek-language-server: the analysis failed: " + why});
    return analysis;
}

bool write_all(int fd, const std::string& data) {
    for (std::size_t written = 0; written < data.size();) {
        ssize_t n = write(fd, data.data() + written, data.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

[[noreturn]] void run_child(int fd, const std::string& text, const std::string& file_name) {
    // Standard output may be the server's channel to its client: nothing that compiling prints
    // may reach it.
    int nowhere = open("/dev/null", O_WRONLY);
    if (nowhere < 0 || dup2(nowhere, STDOUT_FILENO) < 0) _exit(1);
    std::string result;
    try {
        result = nlohmann::json(analyse_program(text, file_name)).dump();
    } catch (const std::exception& e) {
        result = nlohmann::json(failed_analysis(e.what())).dump();
    }
    _exit(write_all(fd, result) ? 0 : 1);
}

std::string read_all(int fd) {
    std::string data;
    char buffer[65536];
    for (;;) {
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        data.append(buffer, static_cast<std::size_t>(n));
    }
    return data;
}

std::string how_it_ended(int status) {
    if (WIFSIGNALED(status)) return std::string("the compiler was killed by signal ") + strsignal(WTERMSIG(status));
    return "the compiler ended with status " + std::to_string(WEXITSTATUS(status)) + " and no result";
}

}  // namespace

Analysis analyse_isolated(const std::string& text, const std::string& file_name) {
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0) return failed_analysis(std::string("pipe: ") + std::strerror(errno));
    pid_t child = fork();
    if (child < 0) {
        close(pipe_ends[0]);
        close(pipe_ends[1]);
        return failed_analysis(std::string("fork: ") + std::strerror(errno));
    }
    if (child == 0) {
        close(pipe_ends[0]);
        run_child(pipe_ends[1], text, file_name);
    }
    close(pipe_ends[1]);
    std::string result = read_all(pipe_ends[0]);
    close(pipe_ends[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    bool finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!finished || result.empty()) return failed_analysis(how_it_ended(status));
    try {
        return nlohmann::json::parse(result).get<Analysis>();
    } catch (const nlohmann::json::exception& e) {
        return failed_analysis(std::string("unreadable result: ") + e.what());
    }
}

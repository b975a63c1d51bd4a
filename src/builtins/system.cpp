// Shell commands, the clock, wait and bell. Children are started with posix_spawn: a process that
// may run the GUI in another thread must never fork.
#include "builtins/system.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <ctime>

#include "builtins/interrupts.h"
#include "engine/diagnostics.h"
#include "engine/stack.h"
#include "io/screen.h"
#include "io/streams.h"

extern char** environ;

namespace {

const auto program_start = std::chrono::steady_clock::now();

// About thirty million years: longer than any wait can matter, small enough for every time_t.
constexpr double LONGEST_WAIT_SECONDS = 1e15;

// Starts "sh -c command"; with output_fd >= 0 the shell's standard output goes there.
bool spawn_shell(const std::string& command, int output_fd, pid_t& child) {
    // Whatever the program printed so far comes before the command's own output.
    flush_output();
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) return false;
    bool started = output_fd < 0 || posix_spawn_file_actions_adddup2(&actions, output_fd, STDOUT_FILENO) == 0;
    const char* argv[] = {"sh", "-c", command.c_str(), nullptr};
    if (started)
        started = posix_spawn(&child, "/bin/sh", &actions, nullptr, const_cast<char* const*>(argv), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    return started;
}

int wait_for(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR || interrupted()) return -1;
    }
    // A command ended by a signal reports as the shell would: 128 plus the signal.
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return WEXITSTATUS(status);
}

// Reads the pipe to its end; a zero byte in the output ends the text.
void read_all(int fd, std::string& out) {
    char chunk[4096];
    bool ended = false;
    for (;;) {
        ssize_t got = read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR && !interrupted()) continue;
        if (got <= 0) break;
        if (ended) continue;
        size_t length = static_cast<size_t>(got);
        for (size_t i = 0; i < length; ++i) {
            if (chunk[i] == '\0') {
                length = i;
                ended = true;
                break;
            }
        }
        out.append(chunk, length);
    }
}

void local_time(const char* pattern, std::string& out) {
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    // The longest result, a date with long names in some locale, stays far below this.
    char text[64];
    size_t length = std::strftime(text, sizeof text, pattern, &parts);
    out.assign(text, length);
}

}  // namespace

void do_system(const std::string& command, std::string& out) {
    out.clear();
    int ends[2];
    pid_t child;
    if (pipe2(ends, O_CLOEXEC) != 0) {
        error(ERROR, format("couldn't execute '%s'", command.c_str()));
        return;
    }
    if (!spawn_shell(command, ends[1], child)) {
        close(ends[0]);
        close(ends[1]);
        error(ERROR, format("couldn't execute '%s'", command.c_str()));
        return;
    }
    close(ends[1]);
    read_all(ends[0], out);
    close(ends[0]);
    wait_for(child);
}

int do_system2(const std::string& command) {
    bool screen = screen_active();
    if (screen && screen_shell_mode) screen_shell_mode();
    pid_t child;
    int status = spawn_shell(command, -1, child) ? wait_for(child) : -1;
    if (screen && screen_prog_mode) screen_prog_mode();
    return status;
}

void current_date(std::string& out) { local_time("%w-%m-%d-%Y-%a-%b", out); }

void current_time(std::string& out) {
    local_time("%H-%M-%S", out);
    auto running = std::chrono::steady_clock::now() - program_start;
    out += '-';
    out += std::to_string(std::chrono::duration_cast<std::chrono::seconds>(running).count());
}

void mywait() {
    double seconds = pop_number();
    if (!(seconds > 0)) return;
    flush_output();
    // Whole seconds and microseconds, truncated; a pause beyond any lifetime is capped.
    double whole = std::fmin(std::floor(seconds), LONGEST_WAIT_SECONDS);
    timespec pause{static_cast<time_t>(whole), static_cast<long>((seconds - std::floor(seconds)) * 1e6) * 1000};
    // Signals that the program ignores or survives do not end the wait early.
    while (nanosleep(&pause, &pause) != 0 && errno == EINTR && !interrupted()) {
    }
}

void mybell() {
    write_standard_output("\a");
    flush_output();
}

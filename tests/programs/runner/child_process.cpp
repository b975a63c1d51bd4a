#include "child_process.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace golden {
namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void fail(const std::string& what) {
    throw ChildError(what + ": " + std::strerror(errno));
}

// A pipe whose ends are closed on exec, so the child keeps only what it dup2s.
struct Pipe {
    int read_end = -1;
    int write_end = -1;
    Pipe() {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) fail("cannot create a pipe");
        read_end = ends[0];
        write_end = ends[1];
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    ~Pipe() {
        close_read();
        close_write();
    }
    void close_read() { close_end(read_end); }
    void close_write() { close_end(write_end); }

private:
    static void close_end(int& fd) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
};

void set_nonblocking(int fd) {
    int flags = fcntl(fd, F_GETFL);
    if (flags < 0 || fcntl(fd, F_SETFL, flags | O_NONBLOCK) != 0) fail("cannot make a pipe non-blocking");
}

// Our environment with the request's variables added or replaced, as "NAME=VALUE" texts.
std::vector<std::string> child_environment(const ChildRequest& request) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) entries.emplace_back(*entry);
    for (const auto& [name, value] : request.environment) {
        std::string prefix = name + "=";
        std::erase_if(entries, [&](const std::string& entry) { return entry.starts_with(prefix); });
        entries.push_back(prefix + value);
    }
    return entries;
}

std::vector<char*> pointers_to(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Only async-signal-safe calls from here on: the child of fork. The errno of a failed step goes
// back through the report pipe, which exec closes when it succeeds.
[[noreturn]] void become_child(const ChildRequest& request, Pipe& in, Pipe& out, Pipe& err, Pipe& report,
                               char* const* argv, char* const* envp) {
    setpgid(0, 0);
    signal(SIGPIPE, SIG_DFL);  // the runner ignores it; exec would pass that on
    if (dup2(in.read_end, STDIN_FILENO) >= 0 && dup2(out.write_end, STDOUT_FILENO) >= 0 &&
        dup2(err.write_end, STDERR_FILENO) >= 0 && chdir(request.working_directory.c_str()) == 0) {
        execve(request.program.c_str(), argv, envp);
    }
    int code = errno;
    ssize_t written = write(report.write_end, &code, sizeof code);
    _exit(written == sizeof code ? 127 : 126);
}

// Drains one output pipe into its text; returns false once the pipe reached its end.
bool drain(int fd, std::string& text) {
    char buffer[65536];
    for (;;) {
        ssize_t got = read(fd, buffer, sizeof buffer);
        if (got > 0) {
            text.append(buffer, static_cast<std::size_t>(got));
        } else if (got == 0) {
            return false;
        } else if (errno == EINTR) {
            continue;
        } else if (errno == EAGAIN) {
            return true;
        } else {
            fail("cannot read the program's output");
        }
    }
}

// Feeds and collects until both outputs ended (true) or the deadline passed (false).
bool exchange(const ChildRequest& request, Clock::time_point deadline, Pipe& in, Pipe& out, Pipe& err,
              ChildResult& result) {
    std::size_t fed = 0;
    if (request.standard_input.empty()) in.close_write();
    while (out.read_end >= 0 || err.read_end >= 0) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return false;
        pollfd fds[] = {{out.read_end, POLLIN, 0}, {err.read_end, POLLIN, 0}, {in.write_end, POLLOUT, 0}};
        if (poll(fds, 3, static_cast<int>(left.count()) + 1) < 0) {
            if (errno == EINTR) continue;
            fail("cannot wait for the program");
        }
        if (fds[0].revents && !drain(out.read_end, result.standard_output)) out.close_read();
        if (fds[1].revents && !drain(err.read_end, result.standard_error)) err.close_read();
        if (fds[2].revents & (POLLERR | POLLHUP)) {
            in.close_write();  // the program closed its input early; it gets no more
        } else if (fds[2].revents & POLLOUT) {
            const std::string& input = request.standard_input;
            ssize_t written = write(in.write_end, input.data() + fed, input.size() - fed);
            if (written < 0 && errno != EAGAIN && errno != EINTR) {
                if (errno != EPIPE) fail("cannot feed the program's input");
                in.close_write();
            } else if (written > 0 && (fed += static_cast<std::size_t>(written)) == input.size()) {
                in.close_write();
            }
        }
    }
    return true;
}

// Waits for the child to exit until the deadline; false when it still runs then.
bool reap(pid_t pid, Clock::time_point deadline, int& status) {
    for (;;) {
        pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) return true;
        if (done < 0 && errno != EINTR) fail("cannot wait for the program");
        if (Clock::now() >= deadline) return false;
        // Its outputs have ended, so it is normally on its way out: look again shortly.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace

ChildResult run_child(const ChildRequest& request) {
    // A program that stops reading its input must not kill the runner while it writes.
    signal(SIGPIPE, SIG_IGN);

    std::vector<std::string> argument_texts{request.program.string()};
    argument_texts.insert(argument_texts.end(), request.arguments.begin(), request.arguments.end());
    std::vector<std::string> environment_texts = child_environment(request);
    std::vector<char*> argv = pointers_to(argument_texts);
    std::vector<char*> envp = pointers_to(environment_texts);

    Pipe in, out, err, report;
    pid_t pid = fork();
    if (pid < 0) fail("cannot start " + request.program.string());
    if (pid == 0) become_child(request, in, out, err, report, argv.data(), envp.data());

    in.close_read();
    out.close_write();
    err.close_write();
    report.close_write();
    int exec_error = 0;
    ssize_t reported;
    while ((reported = read(report.read_end, &exec_error, sizeof exec_error)) < 0 && errno == EINTR) {
    }
    if (reported == sizeof exec_error) {
        waitpid(pid, nullptr, 0);
        errno = exec_error;
        fail("cannot run " + request.program.string() + " in " + request.working_directory.string());
    }

    set_nonblocking(in.write_end);
    set_nonblocking(out.read_end);
    set_nonblocking(err.read_end);
    ChildResult result;
    Clock::time_point deadline = Clock::now() + request.time_limit;
    int status = 0;
    bool on_time = exchange(request, deadline, in, out, err, result);
    in.close_write();  // a program that ended its output gets no more input either
    if (!on_time || !reap(pid, deadline, status)) {
        result.timed_out = true;
        kill(-pid, SIGKILL);
        while (waitpid(pid, &status, 0) < 0) {
            if (errno != EINTR) fail("cannot wait for " + request.program.string());
        }
    }
    if (WIFEXITED(status)) result.exit_code = WEXITSTATUS(status);
    else if (WIFSIGNALED(status) && !result.timed_out) result.signal = WTERMSIG(status);
    return result;
}

bool report_ending(std::ostream& out, const ChildResult& result, int expected_exit, int time_limit_seconds) {
    if (result.timed_out) {
        out << "timed out after " << time_limit_seconds << " s and was killed\n";
        return false;
    }
    if (result.signal != 0) {
        out << "killed by signal " << result.signal << " (" << strsignal(result.signal) << ")\n";
        return false;
    }
    if (result.exit_code != expected_exit) {
        out << "exit code differs: expected " << expected_exit << ", got " << result.exit_code << "\n";
        return false;
    }
    return true;
}

}  // namespace golden

// on interrupt break / continue: what the hang-up, interrupt, quit, abort and terminate signals do.
// The handler may run on any thread at any moment, so it only reads state and writes with write(2).
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "engine/command.h"
#include "engine/routines.h"
#include "engine/run_state.h"
#include "frontend/library.h"

namespace {

constexpr int HANDLED_SIGNALS[] = {SIGHUP, SIGINT, SIGQUIT, SIGABRT, SIGTERM};

// The report of a signal that ends the program; nullptr for one that only loses its handler.
const char* signal_message(int signal) {
    switch (signal) {
        case SIGINT: return "keyboard interrupt, cannot proceed.";
        case SIGHUP: return "received signal HANGUP, cannot proceed.";
        case SIGQUIT: return "received signal QUIT, cannot proceed.";
        case SIGABRT: return "received signal ABORT, cannot proceed.";
        default: return nullptr;
    }
}

// Builds a report in a fixed buffer without allocating; what does not fit is cut off.
class SignalReport {
public:
    void add(const char* text) {
        size_t room = sizeof buffer - length;
        size_t n = std::min(std::strlen(text), room);
        std::memcpy(buffer + length, text, n);
        length += n;
    }
    void add(int number) {
        char digits[12];
        int count = 0;
        unsigned value = number < 0 ? 0u - static_cast<unsigned>(number) : static_cast<unsigned>(number);
        do {
            digits[count++] = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value);
        if (number < 0) add("-");
        while (count) {
            char digit[2] = {digits[--count], '\0'};
            add(digit);
        }
    }
    void write_out() const {
        const char* p = buffer;
        size_t left = length;
        while (left > 0) {
            ssize_t written = write(STDERR_FILENO, p, left);
            if (written <= 0) return;
            p += written;
            left -= static_cast<size_t>(written);
        }
    }

private:
    char buffer[1024];
    size_t length = 0;
};

void signal_handler(int signal) {
    ::signal(signal, SIG_DFL);
    if (program_state == STATE_FINISHED) _exit(1);
    const char* message = signal_message(signal);
    if (!message) return;
    SignalReport report;
    report.add("---Fatal");
    const Command* at = current;
    if (program_state == STATE_RUNNING && at && at->line > 0 && at->lib) {
        report.add(" in ");
        report.add(at->lib->full_name.c_str());
        report.add(", line ");
        report.add(at->line);
    }
    report.add(": ");
    report.add(message);
    report.add("\n---Immediate exit to system, due to a fatal error.\n");
    report.write_out();
    _exit(1);
}

}  // namespace

void exception(Command* cmd) {
    bool report_and_stop = cmd->args == 1;
    for (int signal : HANDLED_SIGNALS) ::signal(signal, report_and_stop ? signal_handler : SIG_IGN);
}

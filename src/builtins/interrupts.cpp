// on interrupt break / continue: what the hang-up, interrupt, quit, abort and terminate signals do.
//
// Ending the program inside the handler would lose the output still buffered and leave the
// terminal screen as it is (without echo), and the handler may not do that work itself. So it only
// takes note: it sets the end reason, which the dispatcher tests before every command anyway, and
// the dispatcher then has the signal reported at fatal level, which flushes the output, lists the
// active calls and ends the run as every fatal error does (the -enter pause, the end of the
// screen). The handler is installed without SA_RESTART, so a wait or read that the signal
// interrupts returns, and gives up when it sees interrupted().
#include "builtins/interrupts.h"

#include <pthread.h>
#include <signal.h>

#include <csignal>
#include <cstdlib>

#include "engine/command.h"
#include "engine/diagnostics.h"
#include "engine/run_state.h"
#include "io/output_guard.h"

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

// The thread that runs the program, which the signal must interrupt, and what the handler noted.
pthread_t interpreter_thread;
volatile sig_atomic_t pending_signal = 0;
Command* volatile interrupted_command = nullptr;

void install(int signal, void (*action)(int)) {
    struct sigaction handling {};
    handling.sa_handler = action;
    sigemptyset(&handling.sa_mask);
    sigaction(signal, &handling, nullptr);
}

void signal_handler(int signal) {
    // Another thread passes the signal on, so that it interrupts what the program waits for.
    if (!pthread_equal(pthread_self(), interpreter_thread)) {
        pthread_kill(interpreter_thread, signal);
        return;
    }
    // Once the program has finished, a signal ends the closing pause, and the run ends with 1.
    if (program_state == STATE_FINISHED) {
        *static_cast<volatile int*>(&exitcode) = 1;
        return;
    }
    if (!signal_message(signal)) {
        install(signal, SIG_DFL);
        return;
    }
    if (pending_signal) return;
    interrupted_command = current;
    pending_signal = signal;
    *static_cast<volatile int*>(&endreason) = END_INTERRUPTED;
}

// Until on interrupt says otherwise, these end the program as by default, once what it printed is
// written out (abort is left alone: it is also how a fault ends the process).
constexpr int ENDING_SIGNALS[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM};

void end_after_output(int signal) {
    if (!pthread_equal(pthread_self(), interpreter_thread)) {
        pthread_kill(interpreter_thread, signal);
        return;
    }
    end_by_signal_after_output(signal);
}

}  // namespace

void end_signals_after_output() {
    interpreter_thread = pthread_self();
    for (int signal : ENDING_SIGNALS) {
        struct sigaction disposition {};
        // A signal that the program was started with ignored (a background job's interrupt) stays so.
        if (sigaction(signal, nullptr, &disposition) != 0 || disposition.sa_handler != SIG_DFL) continue;
        struct sigaction handling {};
        handling.sa_handler = end_after_output;
        // The handler ends the process; a write it lets finish first must not fail for it.
        handling.sa_flags = SA_RESTART;
        sigemptyset(&handling.sa_mask);
        sigaction(signal, &handling, nullptr);
    }
}

void leave_signals_to_curses() {
    for (int signal : {SIGINT, SIGTERM}) {
        struct sigaction disposition {};
        if (sigaction(signal, nullptr, &disposition) == 0 && disposition.sa_handler == end_after_output)
            std::signal(signal, SIG_DFL);
    }
}

bool interrupted() { return pending_signal != 0; }

void report_interrupt() {
    Command* at = interrupted_command ? interrupted_command : current;
    // A jump has done its work once it runs: the run would have gone on where it leads.
    if (at->type == cQGOTO && at->jump) at = at->jump->run_next;
    report_interrupt_at(at);
}

void report_interrupt_at(Command* next) {
    current = next;
    error(FATAL, signal_message(pending_signal));
    std::abort();  // a fatal report does not return
}

void exception(Command* cmd) {
    bool report_and_stop = cmd->args == 1;
    interpreter_thread = pthread_self();
    for (int signal : HANDLED_SIGNALS) install(signal, report_and_stop ? signal_handler : SIG_IGN);
}

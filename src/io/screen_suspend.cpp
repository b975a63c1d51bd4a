// Ctrl-Z while the screen runs: the screen steps aside for the shell, the program stops, and when
// the shell lets it go on the screen comes back as it was.
//
// Curses has a handler of its own for this, but it stops the program by sending the signal to the
// process, which a program with several threads (one that may open windows runs on a thread of
// its own) may take on another thread after the handler has put itself back: the program then
// does not stop, and the handler runs again and again. This handler runs on the thread that drives
// the screen and stops the program with a signal to that thread, which stops it on the spot.
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include "io/screen_state.h"

namespace {

pthread_t screen_thread;

void install(void (*action)(int)) {
    struct sigaction handling {};
    handling.sa_handler = action;
    sigemptyset(&handling.sa_mask);
    handling.sa_flags = SA_RESTART;
    sigaction(SIGTSTP, &handling, nullptr);
}

void suspend(int signal) {
    if (!pthread_equal(pthread_self(), screen_thread)) {
        pthread_kill(screen_thread, signal);
        return;
    }
    // A report or a shell command may have the terminal in the shell's mode already.
    bool on_screen = !isendwin();
    if (on_screen) {
        // The modes the program reads keys in, unless the shell has the terminal already.
        if (tcgetpgrp(STDIN_FILENO) == getpgrp()) def_prog_mode();
        endwin();
    }
    install(SIG_DFL);
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTSTP);
    pthread_sigmask(SIG_UNBLOCK, &stop, nullptr);
    pthread_kill(pthread_self(), SIGTSTP);
    // Going on: the shell may have changed the terminal's modes meanwhile, which it keeps.
    install(suspend);
    if (on_screen) {
        def_shell_mode();
        // The first update after endwin restores the program's modes and repaints everything.
        doupdate();
    }
}

}  // namespace

void suspend_on_this_thread() {
    struct sigaction handling {};
    sigaction(SIGTSTP, nullptr, &handling);
    // Where Ctrl-Z does not suspend (a shell without job control ignores it), it stays so.
    if (handling.sa_handler == SIG_IGN) return;
    screen_thread = pthread_self();
    install(suspend);
}

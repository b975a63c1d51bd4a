// Writing out what a program printed before a signal ends it.
#include "io/output_guard.h"

#include <csignal>

#include "io/stream_table.h"
#include "io/streams.h"

volatile sig_atomic_t output_work_depth = 0;
volatile sig_atomic_t signal_after_output_work = 0;

void end_by_signal_with_output(int signal) {
    write_out_file_streams_quietly();
    write_out_standard_output_quietly();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void end_by_signal_after_output(int signal) {
    if (output_work_depth > 0) signal_after_output_work = signal;
    else end_by_signal_with_output(signal);
}

// A signal that ends the program ends it only after the output it printed is written out: the
// buffers of the file streams and of standard output. The buffers are written from the signal
// handler, unless the signal came while one of them was being changed; then the change finishes
// first, and the end comes as it is left.
#pragma once
#include <csignal>

// Incremented while output buffers change (OutputWork); a signal that comes then is kept here.
extern volatile sig_atomic_t output_work_depth;
extern volatile sig_atomic_t signal_after_output_work;

// Writes out the buffered output, without reporting failures, and raises `signal` with its
// default action: at once outside a handler, at the handler's return inside it. Safe in a signal
// handler while no OutputWork is under way.
void end_by_signal_with_output(int signal);

// For a signal handler: ends the process by `signal` after the output is written out, at once or
// at the end of the OutputWork under way.
void end_by_signal_after_output(int signal);

// Marks a change of the output buffers (a write, a flush, a close, a seek) for its lifetime.
class OutputWork {
public:
    OutputWork() { output_work_depth = output_work_depth + 1; }
    ~OutputWork() {
        output_work_depth = output_work_depth - 1;
        if (output_work_depth == 0 && signal_after_output_work) end_by_signal_with_output(signal_after_output_work);
    }
    OutputWork(const OutputWork&) = delete;
    OutputWork& operator=(const OutputWork&) = delete;
};

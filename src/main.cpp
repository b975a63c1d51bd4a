// Process entry: runs the interpreter on its own thread and returns its exit code.
#include <pthread.h>

#include <thread>

#include "engine/run_sequence.h"
#include "engine/run_state.h"

int main(int argc, char** argv) {
    int status = 0;
    std::thread interpreter([&] {
        pthread_setname_np(pthread_self(), "VekInterpreter");
        try {
            mmain(argc, argv);
        } catch (const ProgramEnd& end) {
            status = end.code;
        }
    });
    interpreter.join();
    return status & 0xff;
}

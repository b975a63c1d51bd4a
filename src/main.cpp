// Process entry: the interpreter runs here, and moves to a thread of its own for a program that may
// need the GUI, which keeps the main thread for the application.
#include <cstdio>
#include <cstdlib>

#include "engine/run_sequence.h"
#include "engine/run_state.h"
#include "gui/bridge/gui_host.h"

int main(int argc, char** argv) {
    int status = run_with_gui(argc, argv, [&] {
        try {
            return mmain(argc, argv);
        } catch (const ProgramEnd& end) {
            return end.code;
        }
    });
    // The run is over and the application, if any, has ended. The interpreter's records (commands,
    // labels, symbols, values) live until the process ends: giving them back one by one at exit
    // took a sixth of a run that had compiled a few thousand subroutines. The streams are written
    // out and the process ends without the static destructors.
    std::fflush(nullptr);
    std::_Exit(status & 0xff);
}

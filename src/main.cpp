// Process entry: the interpreter runs here, and moves to a thread of its own for a program that may
// need the GUI, which keeps the main thread for the application.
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
    return status & 0xff;
}

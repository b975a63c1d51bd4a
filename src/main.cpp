// Process entry: the interpreter runs on its own thread; the main thread is kept for the GUI, which
// starts only when a program first needs it.
#include "engine/run_sequence.h"
#include "engine/run_state.h"
#include "gui/gui_host.h"

int main(int argc, char** argv) {
    int status = run_with_gui(argc, argv, [&] {
        try {
            mmain(argc, argv);
        } catch (const ProgramEnd& end) {
            return end.code;
        }
    });
    return status & 0xff;
}

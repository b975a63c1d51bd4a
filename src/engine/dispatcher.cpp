// The dispatcher: walks the command list and calls the routine of each command's kind.
#include <cstdio>
#include <type_traits>

#include "bind/bind.h"
#include "builtins/function.h"
#include "builtins/interrupts.h"
#include "builtins/peek_poke.h"
#include "builtins/string_commands.h"
#include "builtins/system.h"
#include "engine/arrays.h"
#include "engine/command.h"
#include "engine/data.h"
#include "engine/diagnostics.h"
#include "engine/engine_choice.h"
#include "engine/flow.h"
#include "engine/fuzz_limits.h"
#include "engine/lowered.h"
#include "engine/lowered_listing.h"
#include "engine/operators.h"
#include "engine/routine_table.h"
#include "engine/run_state.h"
#include "engine/stack.h"
#include "engine/subroutines.h"
#include "engine/symbols.h"
#include "engine/variables.h"
#include "frontend/compiler.h"
#include "gui/bridge/gui_wrappers.h"
#include "io/io_commands.h"
#include "io/streams.h"

void report_not_implemented(const Command* cmd) {
    // The last kind has no successor in the table, so its message names cLAST_COMMAND instead of
    // reading beyond the descriptions.
    int next_kind = cmd->type + 1 < COMMAND_KINDS ? cmd->type + 1 : cLAST_COMMAND;
    error(ERROR, format("Command %s (%d, right before '%s') not implemented", explanation[cmd->type], cmd->type,
                        explanation[next_kind]));
}

namespace {

// The state changes first, so that the closing line carries no file and line and an error lists no
// active calls. The most severe level of the run picks the line; when that is INFO or DUMP,
// nothing is printed.
void report_end() {
    program_state = STATE_FINISHED;
    if (errorlevel <= ERROR) error(ERROR, "Program stopped due to an error");
    else if (errorlevel == WARNING) error(WARNING, "Program ended with a warning");
    else if (errorlevel >= NOTE) error(NOTE, "Program ended normally.");
}

// Pages the documentation listing every 24 lines when asked to.
constexpr int DOCU_PAGE_LINES = 24;

// Returns at the end of input as well, so a listing without a terminal does not hang. The answer
// itself is not used.
void wait_for_return(const char* prompt) {
    std::fputs(prompt, stdout);
    std::fflush(stdout);
    char answer[20];
    if (!std::fgets(answer, sizeof answer, stdin)) answer[0] = 0;
}

void list_documentation() {
    int printed = 0;
    for (Command* cmd = cmdroot; cmd != cmdhead; cmd = cmd->next) {
        if (cmd->type != cDOCU) {
            if (infolevel >= DEBUG) std_diag("skipping", cmd->type, cmd->name);
            continue;
        }
        std::printf("%s\n", cmd->text.c_str());
        ++printed;
        // Counts documentation commands, not lines on the screen: the prompt comes after the 24th,
        // the 48th and so on.
        if (hold_docu && printed % DOCU_PAGE_LINES == 0) wait_for_return("---Press RETURN to continue ");
    }
    if (!printed) std::fputs("---No embbeded documentation\n", stdout);
    if (hold_docu) wait_for_return("---End of embbedded documentation, press RETURN ");
    std::fflush(stdout);
}

// How the reference engine's switch runs a kind, by its flow column.
#define VEK_RUN_NEXT(routine)  \
    run_routine<routine>(cmd); \
    break;
// The continue goes to the loop's own test and skips the step, for routines that leave current at
// the command to run next.
#define VEK_RUN_STAYS(routine) \
    run_routine<routine>(cmd); \
    continue;
#define VEK_RUN_MARK(routine) break;
#define VEK_RUN_NONE(routine)    \
    report_not_implemented(cmd); \
    break;

// The reference engine: the command list as it is, one command after the other.
void run_commands() {
    current = cmdroot;
    while (current != cmdhead && endreason == END_RUNNING) {
        // Routines may move current, so the command being run is held apart from it.
        Command* cmd = current;
        // Read once for each command, so that the trace and the step after it agree even when the
        // command itself changes infolevel.
        bool tracing = infolevel >= DEBUG;
        if (tracing) std_diag("executing", cmd->type, cmd->name);
#ifdef VEK_FUZZ
        if (fuzz_stops_at(cmd)) break;
#endif
        switch (cmd->type) {
#define VEK_COMMAND(number, kind, printable, routine, flow, control, description) \
    case kind: VEK_RUN_##flow(routine)
#include "engine/command_kinds.def"
#undef VEK_COMMAND
            default: report_not_implemented(cmd); break;
        }
        // At debug level every command is traced, labels and marks included.
        current = tracing ? current->next : current->run_next;
    }
    // Reported once the loop has stopped, before run_it writes its closing line.
    if (endreason == END_INTERRUPTED) report_interrupt();
}

#undef VEK_RUN_NEXT
#undef VEK_RUN_STAYS
#undef VEK_RUN_MARK
#undef VEK_RUN_NONE

}  // namespace

// Picks one of three uses of the compiled program: listing its documentation, listing its lowered
// code, or running it. Only a run reaches report_end; both listings return before it.
void run_it() {
    if (print_docu) {
        list_documentation();
        return;
    }
    LoweredView view = lowered_view();
    if (view == LoweredView::EXPLAIN) {
        // The program's lowered code instead of its run, whichever engine would run it.
        LoweredProgram program;
        lower_program(program);
        list_lowered(program, stdout);
        return;
    }
    if (reference_engine_required()) {
        run_commands();
    } else {
        // The lowered form is built from the command list for this run and lives until run_lowered
        // returns.
        LoweredProgram program;
        lower_program(program);
#if VEK_TRACING
        tracing_operations = view == LoweredView::TRACE;
#endif
        run_lowered(program);
    }
    report_end();
}

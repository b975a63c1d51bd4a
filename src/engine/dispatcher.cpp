// The dispatcher: walks the command list and calls the routine of each command's kind.
#include <cstdio>
#include <type_traits>

#include "builtins/interrupts.h"
#include "engine/command.h"
#include "engine/diagnostics.h"
#include "engine/fuzz_limits.h"
#include "engine/fusion.h"
#include "engine/routines.h"
#include "engine/run_state.h"
#include "engine/stack.h"
#include "engine/symbols.h"
#include "io/streams.h"

void report_not_implemented(const Command* cmd) {
    int next_kind = cmd->type + 1 < COMMAND_KINDS ? cmd->type + 1 : cLAST_COMMAND;
    error(ERROR, format("Command %s (%d, right before '%s') not implemented", explanation[cmd->type], cmd->type,
                        explanation[next_kind]));
}

namespace {

void report_end() {
    program_state = STATE_FINISHED;
    if (errorlevel <= ERROR) error(ERROR, "Program stopped due to an error");
    else if (errorlevel == WARNING) error(WARNING, "Program ended with a warning");
    else if (errorlevel >= NOTE) error(NOTE, "Program ended normally.");
}

// Pages the documentation listing every 24 lines when asked to.
constexpr int DOCU_PAGE_LINES = 24;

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
        if (hold_docu && printed % DOCU_PAGE_LINES == 0) wait_for_return("---Press RETURN to continue ");
    }
    if (!printed) std::fputs("---No embbeded documentation\n", stdout);
    if (hold_docu) wait_for_return("---End of embbedded documentation, press RETURN ");
    std::fflush(stdout);
}

// Calls the routine of a kind with the executing command, or without it when it needs none.
template <auto routine>
[[gnu::always_inline]] inline void run_routine(Command* cmd) {
    if constexpr (std::is_invocable_v<decltype(routine), Command*>) routine(cmd);
    else routine();
}

// A fuzzed run counts fused forms among its steps too, so that a loop of them ends.
inline bool may_run_fused(const Command* cmd) {
#ifdef VEK_FUZZ
    return cmd->fused && !fuzz_stops_at(cmd);
#else
    return cmd->fused;
#endif
}

}  // namespace

void run_it() {
    if (print_docu) {
        list_documentation();
        return;
    }
    current = cmdroot;
    while (current != cmdhead && endreason == END_RUNNING) {
        Command* cmd = current;
        bool tracing = infolevel >= DEBUG;
        if (!tracing) {
            // Fused forms run one after the other: none ends the program or changes the level of
            // tracing, and the end record is never one. Only a signal may end the run between them.
            bool stopped = false;
            while (!stopped && may_run_fused(cmd)) {
                Command* next = run_fused(cmd);
                if (!next) break;
                cmd = next;
                stopped = endreason != END_RUNNING;
            }
            current = cmd;
            if (cmd == cmdhead || stopped) break;
        }
        if (tracing) std_diag("executing", cmd->type, cmd->name);
#ifdef VEK_FUZZ
        if (fuzz_stops_at(cmd)) break;
#endif
        switch (cmd->type) {
#define VEK_COMMAND(number, kind, printable, routine, flow, description) \
    case kind: VEK_RUN_##flow(routine)
#define VEK_RUN_NEXT(routine) \
    run_routine<routine>(cmd);  \
    break;
#define VEK_RUN_STAYS(routine) \
    run_routine<routine>(cmd);   \
    continue;
#define VEK_RUN_MARK(routine) break;
#define VEK_RUN_NONE(routine) \
    report_not_implemented(cmd); \
    break;
#include "engine/command_kinds.def"
#undef VEK_COMMAND
#undef VEK_RUN_NEXT
#undef VEK_RUN_STAYS
#undef VEK_RUN_MARK
#undef VEK_RUN_NONE
            default: report_not_implemented(cmd); break;
        }
        // At debug level every command is traced, labels and marks included.
        current = tracing ? current->next : current->run_next;
    }
    if (endreason == END_INTERRUPTED) report_interrupt();
    report_end();
}

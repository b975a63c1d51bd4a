// Fused commands: short, frequent command sequences that the dispatcher runs in one step when it is
// not tracing. The original commands stay in place and run as they are at debug level, so traces,
// messages and the order of effects do not change.
#pragma once
#include <array>

#include "engine/command.h"

enum FusedKind {
    NOT_FUSED,
    fEXPRESSION,    // a numeric expression, decided on, stored or pushed (see fused_expressions.h)
    fFOR_PASS,      // one pass of a for loop with simple bounds: increment, test, enter or leave
    fFOR_TAIL,      // the same with the bounds already on the stack, for any bound expressions
    fSUB_ENTRY,     // the head of a subroutine, from PUSHSYMLIST to the POP of the free entry
    fCALL,          // a resolved call together with the head of the called subroutine
    fSUB_END,       // the end of a subroutine, from CLEARREFS to RET_FROM_FUN
    fJUMP,          // a resolved jump, through the resolved jumps it leads to
    fREAD,          // a read of a data item together with the store into its variable
    fOPERATOR,      // an operator that cannot fail, on two numbers already on the stack
    fRETURN_VALUE,  // the push of a constant or variable right before the end of a subroutine
    fCONCAT,        // string constants and variables joined by +, pushed or stored
    fJOIN,          // a CONCAT of two texts already on the stack
    FUSED_KINDS
};

// Marks the heads of fusable sequences among the commands from first to the end of the list, which
// have not been marked before; the run path must be linked.
void fuse_commands(Command* first);

// Marks a resolved jump (QGOTO) as a fused one, straight to where the jumps it leads to go as far
// as they are resolved by then; called as it runs, since jumps are resolved at their first run.
void thread_jump(Command* jump);
// Where a resolved jump leads, past the jumps it leads to.
inline Command* jump_destination(const Command* jump) {
    return jump->fused == fJUMP ? jump->fused_last : jump->jump;
}
// The command that runs after `last`; a resolved jump that comes next is taken at once.
inline Command* run_after(const Command* last) {
    Command* next = last->run_next;
    return next->type == cQGOTO ? jump_destination(next)->run_next : next;
}

// Runs a fused command and returns the command to run next; null, having changed nothing, when the
// head must run as the command it is. The dispatcher keeps the next command to itself (rather than
// in `current`) while fused commands follow each other.
using FusedRunner = Command* (*)(Command* head);
extern const std::array<FusedRunner, FUSED_KINDS> fused_runners;
inline Command* run_fused(Command* head) { return fused_runners[head->fused](head); }

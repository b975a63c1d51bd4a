// Fused commands: short, frequent command sequences that the dispatcher runs in one step when it is
// not tracing. The original commands stay in place and run as they are at debug level, so traces,
// messages and the order of effects do not change.
#pragma once

struct Command;

enum FusedKind {
    NOT_FUSED = 0,
    fBINARY = 1,         // two operands and an arithmetic or comparison command: pushes the result
    fBINARY_DECIDE = 2,  // the same followed by DECIDE: skips the next command when true
    fBINARY_STORE = 3,   // the same followed by POPDBLSYM: stores the result
    fCOPY = 4,           // one operand followed by POPDBLSYM
    fFOR_PASS = 5,       // one pass of a for loop with simple bounds: increment, test, enter or leave
    fFOR_TAIL = 6,       // the same with the bounds already on the stack, for any bound expressions
    fSUB_ENTRY = 7,      // the head of a subroutine, from PUSHSYMLIST to the POP of the free entry
    fCALL = 8,           // a resolved call together with the head of the called subroutine
    fSUB_END = 9,        // the end of a subroutine, from CLEARREFS to RET_FROM_FUN
};

// Marks the heads of fusable sequences in the whole command list; the run path must be linked.
void fuse_commands();

// Runs a fused command; like any routine it leaves `current` on the command before the next one.
// Returns false, having changed nothing, when the head must run as the command it is.
bool run_fused(Command* head);

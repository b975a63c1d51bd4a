#include "engine/fusion.h"

#include "engine/command.h"
#include "engine/fused_calls.h"
#include "engine/fused_concat.h"
#include "engine/fused_expressions.h"
#include "engine/fused_for.h"
#include "engine/operators.h"
#include "engine/routines.h"
#include "engine/stack.h"

namespace {

Command* run_jump(Command* jump) { return jump->fused_last->run_next; }

// A plain operator whose operands were pushed by other commands (results of calls, mostly).
Command* run_operator(Command* op) {
    StackEntry* right = stackhead->next;
    StackEntry* left = right->next;
    // Anything but two numbers is the original command's error.
    if (right->kind != stNUMBER || !left || left->kind != stNUMBER) return nullptr;
    double value = numeric_result(op->type, left->value, right->value);
    // A result that is returned at once goes straight to the caller.
    Command* next = op->run_next;
    if (next->fused == fSUB_END) {
        stackhead = left;
        return return_number(next, value);
    }
    left->value = value;
    stackhead = right;
    return next;
}

}  // namespace

void fuse_commands(Command* first) {
    // Whether the program may show its symbol lists. A program that compiles more says so from the
    // start, so what it compiles later finds this set already.
    static bool lists_shown = false;
    for (Command* c = first; c != cmdhead; c = c->next) lists_shown |= c->type == cPOKE || c->type == cCOMPILE;
    for (Command* c = first; c != cmdhead; c = c->next) {
        fuse_sub_protocol(c, lists_shown);
        if (c->fused) continue;
        if (fuse_for(c)) continue;
        if (is_plain_operator(c->type)) c->fused = fOPERATOR;
        else if (c->type == cCONCAT) c->fused = fJOIN;
        else if (!fuse_read(c) && !fuse_expression(c) && !fuse_concat(c)) fuse_return_value(c);
    }
    // Calls go last: their targets are marked by now.
    for (Command* c = first; c != cmdhead; c = c->next) {
        if (c->type == cQCALL) fuse_call(c);
    }
}

void thread_jump(Command* jump) {
    // A few hops are plenty; a jump to itself must not be followed for ever.
    constexpr int MOST_HOPS = 8;
    Command* target = jump->jump;
    for (int hops = 0; hops < MOST_HOPS && target->run_next->type == cQGOTO; ++hops) target = target->run_next->jump;
    jump->fused = fJUMP;
    jump->fused_last = target;
}

namespace {

constexpr std::array<FusedRunner, FUSED_KINDS> runner_table() {
    std::array<FusedRunner, FUSED_KINDS> table{};
    table[fEXPRESSION] = run_expression;
    table[fFOR_PASS] = run_for_pass;
    table[fFOR_TAIL] = static_cast<Command* (*)(Command*)>(run_for_tail);
    table[fSUB_ENTRY] = run_sub_entry;
    table[fCALL] = run_call;
    table[fSUB_END] = run_sub_end;
    table[fJUMP] = run_jump;
    table[fREAD] = run_read;
    table[fOPERATOR] = run_operator;
    table[fRETURN_VALUE] = run_return_value;
    table[fCONCAT] = run_concat;
    table[fJOIN] = run_join;
    return table;
}

}  // namespace

const std::array<FusedRunner, FUSED_KINDS> fused_runners = runner_table();

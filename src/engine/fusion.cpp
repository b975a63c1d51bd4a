#include "engine/fusion.h"

#include "engine/command.h"
#include "engine/fused_calls.h"
#include "engine/fused_concat.h"
#include "engine/fused_expressions.h"
#include "engine/operators.h"
#include "engine/routines.h"
#include "engine/stack.h"
#include "engine/variables.h"

namespace {

// A simple operand is a number constant, a numeric variable, or a negated constant; it has no
// effect but its value.
bool is_simple_operand(const Command* c) {
    return c->type == cPUSHDBL || c->type == cPUSHDBLSYM;
}

Command* after_operand(Command* c) {
    if (c->type == cPUSHDBL && c->next->type == cNEGATE) return c->next->next;
    return c->next;
}

[[gnu::always_inline]] inline double operand_value(Command* c) {
    if (c->type == cPUSHDBLSYM) return variable_symbol(c, SYM_NUMBER)->value;
    return c->next->type == cNEGATE ? -c->number : c->number;
}

// The commands of one pass of a for loop, from its first bound to the jump out of the loop.
struct ForPass {
    Command* start;
    Command* end;
    Command* step;
    Command* skiponce;
    Command* variable;  // the PUSHDBLSYM v after label M
    Command* decide;
};

// The commands from SKIPONCE on, which every pass runs after pushing start, end and step.
bool match_for_tail(Command* c, ForPass& pass) {
    static const int layout[] = {cSKIPONCE, cGOTO, cSTARTFOR, cPOPDBLSYM, cLABEL, cPUSHDBLSYM, cFORINCREMENT,
                                 cPOPDBLSYM, cPUSHDBLSYM, cFORCHECK, cDECIDE};
    Command* found[sizeof layout / sizeof layout[0]];
    for (size_t i = 0; i < sizeof layout / sizeof layout[0]; ++i, c = c->next) {
        // The two jumps may already have turned into their quick form.
        int type = c->type == cQGOTO ? cGOTO : c->type;
        if (type != layout[i]) return false;
        found[i] = c;
    }
    pass.skiponce = found[0];
    pass.variable = found[5];
    pass.decide = found[10];
    return true;
}

bool match_for_pass(Command* head, ForPass& pass) {
    pass.start = head;
    if (!is_simple_operand(pass.start)) return false;
    pass.end = after_operand(pass.start);
    if (!is_simple_operand(pass.end)) return false;
    pass.step = after_operand(pass.end);
    if (!is_simple_operand(pass.step)) return false;
    return match_for_tail(after_operand(pass.step), pass);
}

// Steps the loop variable and enters the body or leaves the loop; skiponce, variable and decide
// are the head's fused_last, fused_operand and jump_out.
void run_for_step(Command* head, double start, double end, double step) {
    Command* skiponce = head->fused_last;
    Symbol* v = variable_symbol(head->fused_operand, SYM_NUMBER);
    if (skiponce->tag) {
        // First pass after entering from above: the variable starts one step before the start.
        skiponce->tag = 0;
        v->value = start - step;
    }
    v->value = v->value + step;
    double value = v->value;
    bool inside = (end >= value && start <= value && step >= 0) || (start >= value && end <= value && step <= 0);
    // Inside: skip the jump out of the loop, as DECIDE would.
    current = inside ? head->jump_out->next : head->jump_out;
}

void run_for_pass(Command* head) {
    Command* end = after_operand(head);
    Command* step = after_operand(end);
    run_for_step(head, operand_value(head), operand_value(end), operand_value(step));
}

void run_for_tail(Command* head) {
    double step = pop(stNUMBER)->value;
    double end = pop(stNUMBER)->value;
    double start = pop(stNUMBER)->value;
    run_for_step(head, start, end, step);
}

// A plain operator whose operands were pushed by other commands (results of calls, mostly).
bool run_operator(Command* op) {
    StackEntry* right = stackhead->next;
    StackEntry* left = right->next;
    // Anything but two numbers is the original command's error.
    if (right->kind != stNUMBER || !left || left->kind != stNUMBER) return false;
    left->value = numeric_result(op->type, left->value, right->value);
    stackhead = right;
    current = op;
    run_end_at_once(op->run_next);
    return true;
}

}  // namespace

void fuse_commands() {
    bool lists_shown = false;
    for (Command* c = cmdroot; c != cmdhead; c = c->next) lists_shown |= c->type == cPOKE || c->type == cCOMPILE;
    for (Command* c = cmdroot; c != cmdhead; c = c->next) {
        c->fused = NOT_FUSED;
        c->frame_index = -1;
        fuse_sub_protocol(c, lists_shown);
        if (c->fused) continue;
        ForPass pass;
        bool whole_pass = match_for_pass(c, pass);
        if (whole_pass || (c->type == cSKIPONCE && match_for_tail(c, pass))) {
            c->fused = whole_pass ? fFOR_PASS : fFOR_TAIL;
            c->fused_last = pass.skiponce;
            c->fused_operand = pass.variable;
            c->jump_out = pass.decide;
            continue;
        }
        if (is_plain_operator(c->type)) c->fused = fOPERATOR;
        else if (c->type == cCONCAT) c->fused = fJOIN;
        else if (!fuse_read(c) && !fuse_expression(c) && !fuse_concat(c)) fuse_return_value(c);
    }
    // Calls go last: their targets are marked by now.
    for (Command* c = cmdroot; c != cmdhead; c = c->next) {
        if (c->type == cQCALL) fuse_call(c);
    }
}

void thread_jump(Command* jump) {
    // A few hops are plenty; a jump to itself must not be followed for ever.
    constexpr int MOST_HOPS = 8;
    Command* target = jump->jump;
    for (int hops = 0; hops < MOST_HOPS && target->run_next->type == cQGOTO; ++hops) target = target->run_next->jump;
    if (target != jump->jump) {
        jump->fused = fJUMP;
        jump->fused_last = target;
    }
}

bool run_fused(Command* head) {
    switch (head->fused) {
        case fFOR_PASS:
            run_for_pass(head);
            return true;
        case fFOR_TAIL:
            run_for_tail(head);
            return true;
        case fSUB_ENTRY:
            return run_sub_entry(head);
        case fCALL:
            return run_call(head);
        case fSUB_END:
            return run_sub_end(head);
        case fEXPRESSION:
            return run_expression(head);
        case fJUMP:
            current = head->fused_last;
            return true;
        case fREAD:
            return run_read(head);
        case fOPERATOR:
            return run_operator(head);
        case fRETURN_VALUE:
            return run_return_value(head);
        case fCONCAT:
            return run_concat(head);
        case fJOIN:
            return run_join(head);
        default:
            return false;
    }
}

// A pass of a for loop in fused form. Every pass pushes the start, the end and the step, then runs a
// fixed dozen commands: the first pass after entering from above sets the variable one step before
// the start, every pass adds the step and decides whether the variable is still within the bounds.
// The fused form does the same in one step. Bounds that are number constants or numeric variables
// are read where they are; outside subroutines, where a variable's cached symbol stays for good, the
// bounds and the loop variable are read through their values once all are found.
#include "engine/fused_for.h"

#include <deque>

#include "engine/command.h"
#include "engine/fusion.h"
#include "engine/stack.h"
#include "engine/symbols.h"
#include "engine/variables.h"

struct FusedFor {
    enum { START, END, STEP, BOUNDS };
    Command* bound_variables[BOUNDS] = {};  // a bound's PUSHDBLSYM, null for a constant
    double constants[BOUNDS] = {};          // a constant bound's value, its negation applied
    Command* variable = nullptr;            // the PUSHDBLSYM of the loop variable after label M
    Command* skiponce = nullptr;            // set when the loop is entered from above
    Command* decide = nullptr;              // DECIDE, followed by the jump out of the loop
    Command* body = nullptr;                // the first command of the body, past that jump
    bool settles = false;                   // every variable is outside subroutines
    // Once settled: where the bounds and the loop variable are read.
    const double* bounds[BOUNDS] = {};
    double* value = nullptr;
};

namespace {

std::deque<FusedFor> fused_fors;

// A simple bound is a number constant, a negated one, or a numeric variable: it has no effect but
// its value.
bool is_simple_bound(const Command* c) { return c->type == cPUSHDBL || c->type == cPUSHDBLSYM; }

Command* after_bound(Command* c) {
    if (c->type == cPUSHDBL && c->next->type == cNEGATE) return c->next->next;
    return c->next;
}

// The commands from SKIPONCE on, which every pass runs after pushing start, end and step.
bool match_tail(Command* c, FusedFor& pass) {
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
    pass.body = pass.decide->next->run_next;
    return true;
}

// The three simple bounds from c on, then the tail.
bool match_pass(Command* c, FusedFor& pass) {
    for (int i = 0; i < FusedFor::BOUNDS; ++i, c = after_bound(c)) {
        if (!is_simple_bound(c)) return false;
        if (c->type == cPUSHDBLSYM) pass.bound_variables[i] = c;
        else pass.constants[i] = c->next->type == cNEGATE ? -c->number : c->number;
    }
    return match_tail(c, pass);
}

// Steps the loop variable v and returns where the pass goes on: into the body or out of the loop.
Command* step_loop(FusedFor& pass, double& v, double start, double end, double step) {
    if (pass.skiponce->tag) {
        // First pass after entering from above: the variable starts one step before the start.
        pass.skiponce->tag = 0;
        v = start - step;
    }
    v = v + step;
    double value = v;
    bool inside = (end >= value && start <= value && step >= 0) || (start >= value && end <= value && step <= 0);
    // Inside: skip the jump out of the loop, as DECIDE would.
    return inside ? pass.body : run_after(pass.decide);
}

double bound(const FusedFor& pass, int i) {
    Command* variable = pass.bound_variables[i];
    return variable ? variable_symbol(variable, SYM_NUMBER)->value : pass.constants[i];
}

// Points the pass at the values of its bounds and its variable, which stay where they are.
void settle(FusedFor& pass) {
    for (int i = 0; i < FusedFor::BOUNDS; ++i) {
        Command* variable = pass.bound_variables[i];
        pass.bounds[i] = variable ? &variable->symbol->value : &pass.constants[i];
    }
    pass.value = &pass.variable->symbol->value;
}

}  // namespace

bool fuse_for(Command* c) {
    FusedFor pass;
    bool whole_pass = match_pass(c, pass);
    if (!whole_pass) pass = FusedFor{};
    if (!whole_pass && !(c->type == cSKIPONCE && match_tail(c, pass))) return false;
    pass.settles = pass.variable->cleared == &never_cleared;
    for (const Command* variable : pass.bound_variables) pass.settles &= !variable || variable->cleared == &never_cleared;
    c->fused_for = &fused_fors.emplace_back(pass);
    c->fused = whole_pass ? fFOR_PASS : fFOR_TAIL;
    return true;
}

Command* run_for_pass(Command* head) {
    FusedFor& pass = *head->fused_for;
    if (pass.value) {
        return step_loop(pass, *pass.value, *pass.bounds[FusedFor::START], *pass.bounds[FusedFor::END],
                         *pass.bounds[FusedFor::STEP]);
    }
    // The bounds are found in their order, then the loop variable, as the commands would find them.
    double start = bound(pass, FusedFor::START);
    double end = bound(pass, FusedFor::END);
    double step = bound(pass, FusedFor::STEP);
    Command* next = step_loop(pass, variable_symbol(pass.variable, SYM_NUMBER)->value, start, end, step);
    if (pass.settles) settle(pass);
    return next;
}

Command* run_for_tail(Command* head) {
    double step = pop(stNUMBER)->value;
    double end = pop(stNUMBER)->value;
    double start = pop(stNUMBER)->value;
    return run_for_tail(head, start, end, step);
}

Command* run_for_tail(Command* head, double start, double end, double step) {
    FusedFor& pass = *head->fused_for;
    return step_loop(pass, variable_symbol(pass.variable, SYM_NUMBER)->value, start, end, step);
}

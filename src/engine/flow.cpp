// Jumps, gosub and return, the conditional skip, on-goto, the for loop, switch, break and continue.
#include <cmath>

#include "engine/command.h"
#include "engine/diagnostics.h"
#include "engine/flow.h"
#include "engine/jump_targets.h"
#include "engine/labels.h"
#include "engine/run_state.h"
#include "engine/stack.h"
#include "engine/subroutines.h"
#include "frontend/library.h"

namespace {

// The two changes a break mark records: of the case depth and of the loop depth.
int mark_case_change(const Command* mark) { return mark->tag % 16 - 2; }
// Both changes are stored with 2 added, so that small negative ones fit: tag 19 is 16 * 1 + 3,
// which gives a case change of +1 and a loop change of -1.
int mark_loop_change(const Command* mark) { return mark->tag / 16 % 16 - 2; }

// A switch_id of 0 means outside every switch. Jumps within the same switch, or between two places
// outside, pass without a report.
void check_switch_jump(const Command* from, const Command* to) {
    if (from->switch_id == to->switch_id) return;
    if (from->switch_id == 0) error(ERROR, "cannot jump into switch-statement");
    else if (to->switch_id == 0) error(ERROR, "cannot jump out of switch-statement");
    else error(ERROR, "cannot jump between switch statements");
}

// The label or subroutine of a jump's or a call's name.
Command* target_named(const std::string& name, bool call) {
    // The full name is tried first; only a call falls back to the main program's exports, so a
    // call of util.show also tries main.show.
    Command* target = search_label(name, MATCH_SUB | MATCH_SUBLINK | MATCH_LABEL);
    size_t dot = name.find('.');
    if (!target && call && dot != std::string::npos) {
        // A library may call what another library exports under the main program's name.
        target = search_label("main" + name.substr(dot), MATCH_SUBLINK);
    }
    return target;
}

}  // namespace

// Finds the target without changing the command. A command already resolved answers from its jump
// field, the others search by name each time.
Command* jump_target(const Command* cmd) {
    if (cmd->type == cQGOTO || cmd->type == cQGOSUB || cmd->type == cQCALL) return cmd->jump;
    return target_named(cmd->text, cmd->type == cCALL);
}

// Null means either that the command calls no subroutine or that the name was not found.
Command* call_target(const Command* cmd) {
    if (cmd->type == cCALL || cmd->type == cQCALL) return jump_target(cmd);
    return names_subroutine(cmd) ? named_call_target(cmd) : nullptr;
}

Command* named_call_target(const Command* cmd) { return target_named(cmd->name, true); }

// The same condition as in check_switch_jump, but without reporting.
bool may_jump_between(const Command* from, const Command* to) { return from->switch_id == to->switch_id; }

// Walks forward, adding up the changes of the marks, to the first BREAK_HERE where both sums are
// zero. A cBREAK starts with one loop to leave: marks with loop changes +1, -1, -1 take the sum
// through 2 and 1 to 0, so a loop passed on the way does not count. Null when the list ends first.
Command* break_target(const Command* cmd) {
    int loops = cmd->type == cBREAK ? 1 : 0;
    int cases = 0;
    for (Command* c = cmd->next; c != cmdhead; c = c->next) {
        if (c->type == cBREAK_MARK) {
            int a = mark_case_change(c), b = mark_loop_change(c);
            // Added before the loop change, so the mark that brings the loop sum to zero does not
            // count its own case change.
            if (loops == 0) cases += a;
            loops += b;
            if (infolevel >= DEBUG) error(DEBUG, format("searching break-mark: diff(%d,%d), total(%d,%d)", a, b, cases, loops));
        }
        if (c->type == cBREAK_HERE && loops == 0 && cases == 0) return c;
    }
    return nullptr;
}

// Walks back from the command until the loop sum, starting at -1, reaches 0 at a CONTINUE_HERE. In
// a plain loop one mark of +1 is enough. A CONTINUE_CORRECTION met at -1 lowers the sum to -2, so
// that one more +1 is needed to get out of that switch, and counts it in switches_left.
Command* continue_target(const Command* cmd, int& switches_left) {
    int count = -1;
    switches_left = 0;
    for (Command* c = cmd->prev; c; c = c->prev) {
        if (c->type == cBREAK_MARK) count += mark_loop_change(c);
        // Only a switch that encloses the continue is left by it; a complete switch passed on the
        // way back is balanced by its own marks.
        if (c->type == cCONTINUE_CORRECTION && count == -1) {
            --count;
            ++switches_left;
        }
        if (c->type == cCONTINUE_HERE && count == 0) return c;
    }
    return nullptr;
}

// The search forward is made once and kept in the reset's jump field. It has no test for the end
// of the list, so a SKIPONCE must follow every reset.
Command* skiponce_of(Command* reset) {
    if (!reset->jump) {
        Command* c = reset->next;
        while (c->type != cSKIPONCE) c = c->next;
        reset->jump = c;
    }
    return reset->jump;
}

// Returns the first NOP at or after the given command, which must exist, as the search has no
// other end.
Command* nop_after(Command* findnop) {
    Command* c = findnop;
    while (c->type != cNOP) c = c->next;
    return c;
}

// Removes the innermost switch: everything from the top of the stack down to the nearest mark, the
// mark included. Without a mark the stack stays as it is.
void drop_switch() {
    for (StackEntry* e = stackhead->next; e != stackroot; e = e->next) {
        if (e->kind == stSWITCH_MARK) {
            remove_below_top(0, e);
            return;
        }
    }
}

// The return address goes on the stack before the target is looked up; for a call, the entries are
// then rearranged around it. When no target is found, current stays put and the reported error has
// already ended the run.
void jump(Command* cmd) {
    int type = cmd->type;
    if (type == cGOSUB || type == cQGOSUB) push_return_address(stRETADD, cmd);
    else if (type == cCALL || type == cQCALL) reshufflestack(push_return_address(stRETADDCALL, cmd));
    if (type == cQGOTO || type == cQGOSUB || type == cQCALL) {
        current = cmd->jump;
        return;
    }
    if (Command* target = resolve_jump(cmd)) current = target;
}

// Looks the name up once and turns the command into its quick form, which later runs follow
// without a search. Expects cGOTO, cGOSUB or cCALL: whatever is not one of the first two becomes
// cQCALL.
Command* resolve_jump(Command* cmd) {
    int type = cmd->type;
    Command* target = jump_target(cmd);
    if (!target) {
        bool is_private = cmd->text.find('@') != std::string::npos;
        error(ERROR, format("can't find %s '%s'%s", type == cCALL ? "subroutine" : "label", strip(cmd->text).c_str(),
                            is_private ? " (not in this sub)" : ""));
        return nullptr;
    }
    // The switch check is made once, at the first jump, and reported at the goto's own line.
    if (type == cGOTO) check_switch_jump(cmd, target);
    // The quick kinds are followed through jump without a check, so the target must be stored
    // whenever the kind changes.
    cmd->jump = target;
    cmd->type = type == cGOTO ? cQGOTO : type == cGOSUB ? cQGOSUB : cQCALL;
    return target;
}

void quick_goto(Command* cmd) { current = cmd->jump; }

void end_program() { endreason = END_PROGRAM; }

void exit_program() {
    double code = pop(stNUMBER)->value;
    // Cuts towards zero: 2.9 gives 2 and -2.9 gives -2.
    exitcode = static_cast<int>(std::trunc(code));
    endreason = END_EXIT;
}

// The entry on top must be the return address of the matching kind; it is taken off even when the
// check fails.
void myreturn(Command* cmd) {
    StackEntry* address = pop(stANY);
    if (cmd->type == cRETURN && address->kind != stRETADD) {
        error(ERROR, "RETURN without GOSUB");
        return;
    }
    if (cmd->type == cRET_FROM_FUN && address->kind != stRETADDCALL) {
        error(ERROR, "RETURN from a subroutine without CALL");
        return;
    }
    // The address names the calling command itself, so the program goes on only when the engine
    // steps past it.
    current = address->cmd;
}

// A value other than zero moves current onto the next command, and the engine's step then skips
// it; zero lets that command run.
void decide() {
    if (pop(stNUMBER)->value != 0) current = current->next;
}

void skipper() {
    // Counted as a double, the selector needs no conversion: one beyond any int moves on to the
    // last pair, and NaN, never 2 or more, stays at the first.
    double selector = std::trunc(pop(stNUMBER)->value);
    // The commands after this one stand in pairs closed by a NOP, and current ends on the first
    // command of the chosen pair. Selector 3 moves from the first command to the third and the
    // fifth, or stays on the third if the fifth is the NOP; 1, 0 and negative selectors stay on
    // the first.
    current = current->next;
    for (double pair = 1; pair < selector; ++pair) {
        Command* candidate = current->next->next;
        if (candidate->type == cNOP) break;
        current = candidate;
    }
}

void findnop() { current = nop_after(current); }

// When armed, passes over the following command this time only; the next time that command runs,
// unless the reset has armed it again.
void skiponce(Command* cmd) {
    if (disarm_skip_once(cmd)) current = current->next;
}

void resetskiponce(Command* cmd) { skiponce_of(cmd)->tag = 1; }

// Expects the step on top, then the end and the start value, and copies the start to the top as
// the first value of the loop.
void startfor() { push_number(stackhead->next->next->next->value); }

// Changes the value on top in place by the step right below it, which stays there.
void forincrement() {
    StackEntry* v = stackhead->next;
    v->value += v->next->value;
}

// Takes the value, the step and the end off the stack and writes the result over the start value,
// so four entries become one holding 1 or 0.
void forcheck() {
    double v = pop(stNUMBER)->value;
    double step = pop(stNUMBER)->value;
    double end = pop(stNUMBER)->value;
    StackEntry* start = stackhead->next;
    start->value = within_for_bounds(v, start->value, end, step) ? 1 : 0;
}

void push_switch_mark() { push()->kind = stSWITCH_MARK; }

// Takes the case's value off and compares it with the switch value below, which stays for the next
// case. The kinds are checked first, so a case of the wrong kind is an error even after an earlier
// match; 0 is pushed then.
void switch_compare() {
    StackEntry* value = pop(stSTRING_OR_NUMBER);
    StackEntry* switch_value = stackhead->next;
    bool case_is_string = value->kind == stSTRING;
    bool switch_is_string = switch_value->kind == stSTRING || switch_value->kind == stSWITCH_STRING;
    bool match = false;
    if (case_is_string != switch_is_string) {
        error(ERROR, "Cannot mix strings and numbers in a single switch statement");
    } else if (switch_value->kind == stSWITCH_STRING || switch_value->kind == stSWITCH_NUMBER) {
        match = true;  // an earlier case matched: fall through
    } else if (case_is_string) {
        match = value->text == switch_value->text;
    } else {
        match = value->value == switch_value->value;
    }
    push_number(match ? 1 : 0);
}

// Marks the switch value as matched but keeps whether it was a string or a number, which
// switch_compare still needs to check later cases.
void next_case() {
    StackEntry* switch_value = stackhead->next;
    bool is_string = switch_value->kind == stSTRING || switch_value->kind == stSWITCH_STRING;
    switch_value->kind = is_string ? stSWITCH_STRING : stSWITCH_NUMBER;
}

void clean_switch_mark(Command* cmd) { clean_switch_entries(cmd->args, cmd->tag != 0); }

// With keep 1, a result above a switch value and its mark stays while those two go. On the way to
// a return address, marks are removed like other entries, so nested switches go in one pass. When
// neither stopping point is found, everything below the kept entries goes, down to the root.
void clean_switch_entries(int keep, bool to_return) {
    StackEntry* e = stackhead->next;
    for (int i = 0; i < keep && e != stackroot; ++i) e = e->next;
    StackEntry* last_removed = nullptr;
    for (; e != stackroot; e = e->next) {
        if (!to_return && e->kind == stSWITCH_MARK) {
            last_removed = e;
            break;
        }
        if (to_return && (e->kind == stRETADD || e->kind == stRETADDCALL)) break;
        last_removed = e;
    }
    if (last_removed) remove_below_top(keep, last_removed);
}

// Searches once, then becomes a quick goto, so later runs jump straight to the place found.
void mybreak(Command* cmd) {
    Command* c = break_target(cmd);
    if (!c) {
        error(FATAL, "break has left program");
        return;
    }
    if (infolevel >= DEBUG) error(DEBUG, "converting cBREAK to cQGOTO");
    cmd->type = cQGOTO;
    cmd->jump = c;
    current = c;
}

// The target and the number of switches to leave are found at the first run and kept in jump and
// args. Only a continue that leaves no switch becomes a quick goto; the others must clear the
// stack each time they run.
void mycontinue(Command* cmd) {
    if (!cmd->jump) {
        int switches_left = 0;
        Command* c = continue_target(cmd, switches_left);
        if (!c) {
            error(FATAL, "continue has left program");
            return;
        }
        cmd->jump = c;
        cmd->args = switches_left;
        if (switches_left == 0) {
            if (infolevel >= DEBUG) error(DEBUG, "converting cCONTINUE to cQGOTO");
            cmd->type = cQGOTO;
        }
    }
    // Leaving a switch this way skips its end, so its value and mark go here.
    for (int i = 0; i < cmd->args; ++i) drop_switch();
    current = cmd->jump;
}

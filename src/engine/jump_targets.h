// Where the commands that change the flow lead. The routines of flow.cpp find their targets
// through these at their first run; the lowering finds them through the same ones in advance.
#pragma once

struct Command;

// The label, subroutine entry or export that a goto, gosub or call names; null when none exists.
Command* jump_target(const Command* cmd);
// The same for a call, or for a FUNCTION_OR_ARRAY that the name of a subroutine makes a call.
Command* call_target(const Command* cmd);
// The target of a FUNCTION_OR_ARRAY known to name a subroutine (names_subroutine): not yet a call,
// it becomes one, and is then named by it.
Command* named_call_target(const Command* cmd);
// Whether a goto from `from` may reach `to`: not into, out of or between switch statements.
bool may_jump_between(const Command* from, const Command* to);
// The BREAK_HERE that a break or a failing case leads to; null when the program has none.
Command* break_target(const Command* cmd);
// The CONTINUE_HERE that a continue leads to, and how many switches it leaves on its way (their
// values and marks are dropped); null when the program has none.
Command* continue_target(const Command* cmd, int& switches_left);
// The SKIPONCE that a RESETSKIPONCE arms (found once, then kept in the command).
Command* skiponce_of(Command* reset);
// The NOP that ends the on goto or on gosub that a FINDNOP belongs to.
Command* nop_after(Command* findnop);
// Removes the value and the mark of the innermost switch from the value stack.
void drop_switch();
// The first run of a goto, gosub or call: finds its target (reporting when there is none, or when
// a goto may not jump there), keeps it in the command and makes the command its quick form.
Command* resolve_jump(Command* cmd);
// Whether a for loop's variable lies between the start and the end, in the direction of the step.
inline bool within_for_bounds(double v, double start, double end, double step) {
    return (end >= v && start <= v && step >= 0) || (start >= v && end <= v && step <= 0);
}

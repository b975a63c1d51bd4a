// Lowering the commands that change the flow: jumps, gosub, decisions on truths (comparisons, and,
// or, not, the for loop's test, a case), and the switch statement's entries.

#include "engine/engine_checks.h"
#include "engine/jump_targets.h"
#include "engine/lowering.h"

namespace lowering {

namespace {

// A branch taken where a comparison holds (sense) or fails (not sense).
OperationKind compare_branch(OperationKind compare, bool sense) {
    switch (compare) {
        case oLESS: return sense ? oBRANCH_IF_LESS : oBRANCH_UNLESS_LESS;
        case oGREATER: return sense ? oBRANCH_IF_GREATER : oBRANCH_UNLESS_GREATER;
        case oLESS_EQUAL: return sense ? oBRANCH_IF_LESS_EQUAL : oBRANCH_UNLESS_LESS_EQUAL;
        case oGREATER_EQUAL: return sense ? oBRANCH_IF_GREATER_EQUAL : oBRANCH_UNLESS_GREATER_EQUAL;
        case oEQUAL: return sense ? oBRANCH_IF_EQUAL : oBRANCH_UNLESS_EQUAL;
        case oCOMPARE_TEXT: return sense ? oBRANCH_IF_TEXTS : oBRANCH_UNLESS_TEXTS;
        default: return sense ? oBRANCH_IF_NOT_EQUAL : oBRANCH_UNLESS_NOT_EQUAL;
    }
}

bool is_switch_mark(const Item& item) { return item.form == Form::REAL && item.source && item.source->type == cPUSH_SWITCH_MARK; }

}  // namespace

void Lowering::lower_jump(Command* c) {
    if (Command* target = combinable_jump(c)) {
        jump_to(join_at(target), c);
        return;
    }
    // A goto the program may not make, or a break with nowhere to go: its routine reports it.
    lower_flow_routine(c, false);
}

void Lowering::lower_continue(Command* c) {
    int switches = 0;
    Command* target = continue_target(c, switches);
    if (!target) {
        lower_flow_routine(c, false);
        return;
    }
    if (switches > 0) {
        // The values and marks of the switches it leaves go first; they are the last entries.
        op(emit(oLEAVE_SWITCHES, c)).small = switches;
        for (int left = 0; left < switches && !stack_.empty();) {
            if (is_switch_mark(stack_.back())) ++left;
            stack_.pop_back();
        }
    }
    jump_to(join_at(target), c);
}

void Lowering::lower_gosub(Command* c) {
    Command* target = jump_target(c);
    flush();
    if (!target) {
        lower_flow_routine(c, false);
        return;
    }
    branch_to(emit(oGOSUB, c), join_at(target));
    // The return comes back here, with everything pushed.
    program_.resumed_by_stack[static_cast<size_t>(c->sequence)] = next_operation();
}

void Lowering::lower_decide(Command* c) {
    need({Value::NUMBER});
    if (stack_.back().form == Form::REAL) stack_.push_back(take(1)[0]);
    Item truth = pop_item();
    Command* skipped = c->next;
    if (Command* target = jump_in_unit(skipped)) {
        // The jump it skips when true is where it goes when false.
        std::vector<Exit> exits = branch_on(truth, false, false);
        exits_to(exits, join_at(target));
        consumed_[static_cast<size_t>(skipped->sequence)] = true;
        return;
    }
    std::vector<Exit> exits = branch_on(truth, true, false);
    exits_to(exits, join_at(skipped->next));
}

std::vector<Exit> Lowering::branch_on(const Item& item, bool sense, bool truncated) {
    if (item.form == Form::ARRAY) {
        // A whole array is pushed, for the pop of a number to report it.
        stack_.push_back(item);
        return branch_on(take(1)[0], sense, truncated);
    }
    if (item.form != Form::CONDITION) {
        OperationKind kind = truncated ? (sense ? oBRANCH_IF_TRUE : oBRANCH_IF_FALSE)
                                       : (sense ? oBRANCH_UNLESS_ZERO : oBRANCH_IF_ZERO);
        int op = emit(kind, item.source);
        place(op, 1, item);
        return {{op, stack_}};
    }
    Condition& condition = conditions_[static_cast<size_t>(item.condition)];
    bool holds = sense != condition.negated;  // taken where the condition, not negated, holds
    switch (condition.shape) {
        case Condition::COMPARE: {
            int op = emit(compare_branch(condition.compare, holds), condition.cmd);
            place(op, 1, condition.operands[0]);
            place(op, 2, condition.operands[1]);
            if (condition.compare == oCOMPARE_TEXT) this->op(op).small = condition.cmd->type;
            return {{op, stack_}};
        }
        case Condition::TRUTH: return branch_on(condition.operands[0], holds, condition.truncated);
        case Condition::FOR_CHECK:
        case Condition::CASE: {
            if (holds) break;
            bool for_check = condition.shape == Condition::FOR_CHECK;
            bool text = !for_check && condition.operands[0].value == Value::TEXT;
            int op = emit(for_check ? oFOR_BRANCH : text ? oCASE_BRANCH_TEXT : oCASE_BRANCH, condition.cmd);
            if (for_check) {
                // v, start, end, step
                place(op, 0, condition.operands[3]);
                for (int i = 0; i < 3; ++i) place(op, i + 1, condition.operands[static_cast<size_t>(i)]);
            } else {
                place(op, 1, condition.operands[0]);
                if (condition.operands[0].form == Form::CONSTANT) constant_cases_.push_back(op);
            }
            return {{op, stack_}};
        }
        case Condition::LOGIC: {
            // Where the left operand decided, its branches go to the result of that decision;
            // elsewhere the right operand decides.
            bool left_decides_this = condition.is_and != holds;
            std::vector<Exit> taken = branch_on(condition.tail, holds, true);
            std::vector<Exit> left = std::move(condition.exits);
            if (left_decides_this) {
                taken.insert(taken.end(), left.begin(), left.end());
            } else {
                exits_here(left);
            }
            return taken;
        }
    }
    // A truth computed by a routine: its value decides.
    stack_.push_back(item);
    realize(stack_.size() - 1);
    Item value = pop_item();
    return branch_on(value, sense, false);
}

void Lowering::exits_to(std::vector<Exit>& exits, Join& join) {
    for (Exit& exit : exits) {
        Stack saved = stack_;
        stack_ = exit.stack;
        branch_to(exit.jump, join);
        stack_ = saved;
    }
}

void Lowering::exits_here(std::vector<Exit>& exits) {
    if (exits.empty()) return;
    Join& here = new_join();
    here.pending = std::move(exits);
    arrive(here);
}

void Lowering::lower_shortcut(Command* c) {
    Command* meeting = shortcut_meeting(c);
    if (!meeting) {
        lower_flow_routine(c, false);
        return;
    }
    need({Value::NUMBER});
    if (stack_.back().form == Form::REAL) stack_.push_back(take(1)[0]);
    Item left = pop_item();
    // and: taken where the left operand is false; or: where it is true. Either decides.
    shortcut_exits_[meeting] = branch_on(left, c->type == cORSHORT, true);
    consumed_[static_cast<size_t>(c->next->sequence)] = true;
}

void Lowering::lower_shortcut_end(Command* label) {
    Command* combine = label->next;
    auto exits = shortcut_exits_.find(label);
    VEK_CHECK(exits != shortcut_exits_.end());
    need({Value::NUMBER});
    if (stack_.back().form == Form::REAL) stack_.push_back(take(1)[0]);
    Item tail = pop_item();
    Condition& condition = push_condition(Condition::LOGIC, {}, combine);
    condition.is_and = combine->type == cAND;
    condition.exits = std::move(exits->second);
    condition.tail = tail;
    shortcut_exits_.erase(exits);
    consumed_[static_cast<size_t>(combine->sequence)] = true;
}

void Lowering::lower_skip_once(Command* c) {
    Command* target = jump_in_unit(c->next);
    if (!target) {
        lower_flow_routine(c, false);
        return;
    }
    // Armed, it skips the jump after it; otherwise the jump runs.
    branch_to(emit(oSKIP_ONCE, c), join_at(target));
    consumed_[static_cast<size_t>(c->next->sequence)] = true;
}

void Lowering::lower_for_start(Command* c) {
    // A copy of the start, the bounds staying where they are.
    need({Value::NUMBER, Value::NUMBER, Value::NUMBER});
    std::vector<Item> bounds = take(3);
    for (const Item& bound : bounds) stack_.push_back(bound);
    emit_computed(oMOVE, c, Value::NUMBER, {bounds[0]});
}

void Lowering::lower_for_increment(Command* c) {
    // The variable's value on top becomes value + step, the step staying where it is.
    need({Value::NUMBER, Value::NUMBER});
    std::vector<Item> operands = take(2);
    stack_.push_back(operands[0]);
    emit_computed(oADD, c, Value::NUMBER, {operands[1], operands[0]});
}

void Lowering::lower_for_check(Command* c) {
    need({Value::NUMBER, Value::NUMBER, Value::NUMBER, Value::NUMBER});
    push_condition(Condition::FOR_CHECK, take(4), c);  // start, end, step, v
}

void Lowering::lower_case_compare(Command* c) {
    // The case value is compared with the switch value below it, which stays: on the stack, where
    // the next cases find it again.
    if (stack_.empty()) {
        lower_known_routine(c, 1, {Value::NUMBER});
        return;
    }
    std::vector<Item> case_value = take(1);
    if (case_value[0].value != Value::NUMBER && case_value[0].value != Value::TEXT) {
        stack_.push_back(case_value[0]);
        lower_known_routine(c, 1, {Value::NUMBER});
        return;
    }
    if (!stack_.empty() && stack_.back().is_virtual()) {
        Item switch_value = stack_.back();
        materialize_top(1);
        switch_value.form = Form::REAL;
        switch_value.spot = {};
        stack_.push_back(switch_value);
    }
    push_condition(Condition::CASE, case_value, c);
}

void Lowering::lower_clean_switch(Command* c) {
    bool to_return = c->tag != 0;
    if (!to_return) {
        // The entries down to the switch's mark, the mark too.
        long mark = -1;
        for (size_t i = stack_.size(); i-- > 0;) {
            if (is_switch_mark(stack_[i])) {
                mark = static_cast<long>(i);
                break;
            }
        }
        if (mark < 0) flush();
        int op = emit(mark < 0 ? oROUTINE : oEND_SWITCH, c);
        if (mark >= 0) {
            // It drops those of them that are on the value stack.
            int dropped = 0;
            for (size_t i = static_cast<size_t>(mark); i < stack_.size(); ++i) dropped += stack_[i].form == Form::REAL;
            program_.stack_effects[static_cast<size_t>(op)] = static_cast<std::int8_t>(-dropped);
        }
        stack_.resize(mark < 0 ? 0 : static_cast<size_t>(mark));
        return;
    }
    // A return inside switches: the value to return stays, everything down to the return address
    // goes, whether it is on the stack or not.
    bool kept_in_place = c->args == 1 && !stack_.empty() && stack_.back().is_virtual();
    if (kept_in_place && stack_.back().form == Form::CONDITION) realize(stack_.size() - 1);
    Item kept = kept_in_place ? stack_.back() : Item{};
    if (!kept_in_place) {
        if (c->args == 1 && !stack_.empty()) kept = stack_.back();
        flush();
    }
    op(emit(oCLEAN_SWITCHES, c)).small = kept_in_place ? 0 : c->args;
    stack_.clear();
    if (c->args != 1) return;
    if (!kept_in_place) {
        kept.form = Form::REAL;
        kept.spot = {};
    } else if (kept.form == Form::STEP && kept.spot.at != 0) {
        // It is the only entry now, whose step place is the first.
        Item moved = step_item_at(kept.value, 0);
        emit_move(moved.spot, kept);
        kept = moved;
    }
    stack_.push_back(kept);
}

}  // namespace lowering

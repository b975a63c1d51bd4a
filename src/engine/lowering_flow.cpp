// Lowering the commands that change the flow: jumps, gosub, decisions on truths (comparisons, and,
// or, not, the for loop's test, a case). The switch statement is lowering_switch.cpp's.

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

}  // namespace

void Lowering::lower_jump(Command* c) {
    if (Command* target = combinable_jump(c)) {
        jump_to(join_at(target), c);
        return;
    }
    // A goto the program may not make, or a break with nowhere to go: its routine reports it.
    lower_flow_routine(c, false);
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
    Item truth = take_truth_operand();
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
            if (condition.compare == oCOMPARE_TEXT) this->op(op).small = text_comparison(condition.cmd);
            // A kept switch's case, of its constant and the switch's value.
            if (condition.cmd->type == cSWITCH_COMPARE && condition.operands[0].form == Form::CONSTANT) constant_cases_.push_back(op);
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
    Item left = take_truth_operand();
    // and: taken where the left operand is false; or: where it is true. Either decides.
    shortcut_exits_[meeting] = branch_on(left, c->type == cORSHORT, true);
    consumed_[static_cast<size_t>(c->next->sequence)] = true;
}

void Lowering::lower_shortcut_end(Command* label) {
    Command* combine = label->next;
    auto exits = shortcut_exits_.find(label);
    VEK_CHECK(exits != shortcut_exits_.end());
    Item tail = take_truth_operand();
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

}  // namespace lowering

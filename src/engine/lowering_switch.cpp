// Lowering the switch statement: its value, its cases, falling from one case into the next, and
// what leaving it drops. A switch that nothing can enter or leave but by its own ways keeps its
// value in a place of its own and has no mark on the value stack (KeptSwitch); any other runs as
// its commands do, with its mark and value on the stack.

#include <algorithm>

#include "engine/engine_checks.h"
#include "engine/jump_targets.h"
#include "engine/lowering.h"

namespace lowering {

namespace {

// The break mark where a case or the default starts (a case depth change of -1, no loop change).
constexpr int CASE_START_TAG = -1 + 34;

bool is_switch_mark(const Item& item) { return item.form == Form::REAL && item.source && item.source->type == cPUSH_SWITCH_MARK; }

bool is_compiler_label(const Command* c) { return c->text.str().starts_with("***"); }

// The constant a case compares with: its whole value is one number or string constant, or a
// negated number constant. Null for a case of any other value.
const Command* case_constant(const Command* compare) {
    const Command* value = compare->prev;
    if (value->type == cNEGATE) value = value->prev;
    bool constant = value->type == cPUSHDBL || (value->type == cPUSHSTR && value == compare->prev);
    return constant && value->prev->type == cBREAK_HERE ? value : nullptr;
}

// Whether the run can fall into the case of this compare from the case before it: it is not the
// first case, and the body before it does not end by leaving.
bool may_fall_into(const Command* compare, const Command* value) {
    const Command* before = value->prev->prev->prev;  // the BREAK_HERE, the break mark, then the end of the case before
    if (before->type != cNEXT_CASE || before->switch_id != compare->switch_id) return false;
    switch (before->prev->type) {
        case cBREAK: case cCONTINUE: case cRETURN: case cRET_FROM_FUN: case cEND: case cEXIT: return false;
        default: return true;
    }
}

// Whether a case's value is one the lowering knows without running it: a constant, or a variable
// where the run cannot fall into the case, which then always compares.
bool known_case(const Command* compare) {
    if (case_constant(compare)) return true;
    const Command* value = compare->prev;
    bool variable = value->type == cPUSHDBLSYM || value->type == cPUSHSTRSYM;
    return variable && value->prev->type == cBREAK_HERE && !may_fall_into(compare, value);
}

// The first command of a case's body: after its compare come the decision, the jump to the next
// case when it fails, and the break mark where the body starts.
Command* case_body(const Command* compare) {
    const Command* decide = compare->next;
    const Command* to_next = decide->next;
    const Command* body_mark = to_next->next;
    bool laid_out = decide->type == cDECIDE && to_next->type == cMINOR_BREAK && body_mark->type == cBREAK_MARK;
    return laid_out ? body_mark->next : nullptr;
}

// Whether the switch from its mark to its end may keep its value in a place: no label anything
// could jump to, no subroutine defined in it, no gosub, whose code could run the switch again or
// reach its cases from outside, and only known values for its cases. Gives the break mark where
// its value is complete.
Command* keepable_switch(Command* mark, const Command* end) {
    int id = mark->switch_id;
    Command* value_end = nullptr;
    for (Command* c = mark->next; c != end; c = c->next) {
        switch (c->type) {
            case cLABEL:
                if (!is_compiler_label(c)) return nullptr;
                break;
            case cUSER_FUNCTION: case cSUBLINK: case cEND_FUNCTION: case cGOSUB: case cQGOSUB: return nullptr;
            case cSWITCH_COMPARE:
                if (c->switch_id == id && (!known_case(c) || !case_body(c))) return nullptr;
                break;
            case cBREAK_MARK:
                if (c->switch_id == id && !value_end && c->tag == CASE_START_TAG) value_end = c;
                break;
            default: break;
        }
    }
    return value_end;
}

}  // namespace

void Lowering::find_kept_switches() {
    int highest = 0;
    for (Command* c = cmdroot; c != cmdhead; c = c->next) highest = std::max(highest, c->switch_id);
    size_t ids = static_cast<size_t>(highest) + 1;
    kept_switches_.assign(ids, {});
    enclosing_switch_.assign(ids, 0);
    std::vector<Command*> marks(ids, nullptr), ends(ids, nullptr);
    std::vector<int> open;
    bool jumps_out_of_subroutines = false;
    for (Command* c = cmdroot; c != cmdhead; c = c->next) {
        auto id = static_cast<size_t>(c->switch_id);
        if (c->type == cPUSH_SWITCH_MARK) {
            enclosing_switch_[id] = open.empty() ? 0 : open.back();
            open.push_back(c->switch_id);
            marks[id] = c;
        } else if (c->type == cCLEAN_SWITCH_MARK && c->tag == 0 && !open.empty() && open.back() == c->switch_id) {
            ends[id] = c;
            open.pop_back();
        } else if ((c->type == cBREAK || c->type == cCONTINUE) && unit_of(c)->sub) {
            // A break or continue that leaves its subroutine's code leaves the switches around the
            // call as well, without their ends.
            int switches = 0;
            Command* target = c->type == cBREAK ? break_target(c) : continue_target(c, switches);
            jumps_out_of_subroutines |= target && unit_of(target) != unit_of(c);
        }
    }
    if (jumps_out_of_subroutines) return;
    // An enclosing switch has the lower id.
    for (size_t id = 1; id < ids; ++id) {
        KeptSwitch& kept = kept_switches_[id];
        if (auto around = static_cast<size_t>(enclosing_switch_[id])) {
            kept.depth = kept_switches_[around].depth + (kept_switches_[around].kept ? 1 : 0);
        }
        if (!marks[id] || !ends[id]) continue;
        kept.mark = marks[id];
        kept.value_end = keepable_switch(marks[id], ends[id]);
        kept.kept = kept.value_end != nullptr;
    }
}

KeptSwitch* Lowering::kept_switch(const Command* c) {
    auto id = static_cast<size_t>(c->switch_id);
    if (id == 0 || id >= kept_switches_.size() || !kept_switches_[id].kept) return nullptr;
    return &kept_switches_[id];
}

const Command* fall_through_constant(const Command* next_case) {
    // The next case's break mark and BREAK_HERE, then its value and its compare.
    const Command* here = next_case->next->next;
    if (here->type != cBREAK_HERE) return nullptr;
    const Command* compare = here->next;
    if (compare->type == cPUSHDBL || compare->type == cPUSHSTR) compare = compare->next;
    if (compare->type == cNEGATE) compare = compare->next;
    if (compare->type != cSWITCH_COMPARE || compare->switch_id != next_case->switch_id) return nullptr;
    return case_body(compare) ? case_constant(compare) : nullptr;
}

Command* fall_through_body(const Command* next_case) {
    const Command* constant = fall_through_constant(next_case);
    if (!constant) return nullptr;
    const Command* compare = constant->next->type == cNEGATE ? constant->next->next : constant->next;
    return case_body(compare);
}

int Lowering::switches_with_marks(const Command* c, int switches) const {
    int marks = 0;
    auto id = static_cast<size_t>(c->switch_id);
    for (int left = 0; left < switches && id > 0 && id < kept_switches_.size(); ++left) {
        marks += kept_switches_[id].kept ? 0 : 1;
        id = static_cast<size_t>(enclosing_switch_[id]);
    }
    return marks;
}

Spot Lowering::switch_spot(const KeptSwitch& kept, Value kind) {
    bool text = kind == Value::TEXT;
    int& count = text ? unit_->switch_texts : unit_->switch_numbers;
    count = std::max(count, kept.depth + 1);
    return {text ? Where::SWITCH_TEXT : Where::SWITCH_NUMBER, static_cast<std::uintptr_t>(kept.depth)};
}

void Lowering::lower_switch_mark(Command* c) {
    if (kept_switch(c)) return;
    lower_known_routine(c, 0, {Value::OTHER}, oPUSH_SWITCH_MARK);
}

void Lowering::take_switch_value(KeptSwitch& kept) {
    if (stack_.empty() || (stack_.back().value != Value::NUMBER && stack_.back().value != Value::TEXT)) {
        // Only the value stack knows the value: the switch runs with its mark, put under it.
        flush();
        emit(oSWITCH_MARK_UNDER, kept.mark);
        stack_.push_back({Value::OTHER, Form::REAL, {}, kept.mark});
        stack_.push_back({Value::OTHER, Form::REAL, {}, lowering_});
        kept.kept = false;
        return;
    }
    kept.kind = stack_.back().value;
    kept.taken = true;
    store_top(switch_spot(kept, kept.kind));
}

void Lowering::lower_next_case(Command* c) {
    KeptSwitch* kept = kept_switch(c);
    if (!kept) {
        lower_known_routine(c, 1, {Value::OTHER}, oNEXT_CASE);
        return;
    }
    // Every case after one that matched matches too: the run goes on in the next case's body,
    // unless that case's constant is of the other kind, which its compare reports.
    const Command* constant = fall_through_constant(c);
    if (!constant || !kept->taken) return;
    if ((constant->type == cPUSHSTR) == (kept->kind == Value::TEXT)) jump_to(join_at(fall_through_body(c)), c);
}

bool Lowering::lower_case_negation(Command* c) {
    bool of_case = c->next->type == cSWITCH_COMPARE && c->prev->type == cPUSHDBL && kept_switch(c);
    if (!of_case || stack_.empty() || stack_.back().form != Form::CONSTANT || stack_.back().source != c->prev) return false;
    stack_.back().spot = constant(-c->prev->number);
    return true;
}

void Lowering::lower_case_compare(Command* c) {
    if (KeptSwitch* kept = kept_switch(c)) {
        lower_kept_case(c, *kept);
        return;
    }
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

void Lowering::lower_kept_case(Command* c, const KeptSwitch& kept) {
    VEK_CHECK(!stack_.empty());
    Item case_value = take(1)[0];
    // Code that nothing runs may come before the value is taken.
    Value kind = kept.taken ? kept.kind : case_value.value;
    Item switch_value{kind, Form::VARIABLE, switch_spot(kept, kind), kept.mark};
    if (case_value.value == kind) {
        push_condition(Condition::COMPARE, {case_value, switch_value}, c).compare = kind == Value::TEXT ? oCOMPARE_TEXT : oEQUAL;
        return;
    }
    // A string and a number: the command reports it, finding both on the stack; no match.
    stack_.push_back(switch_value);
    stack_.push_back(case_value);
    materialize_top(2);
    emit(oROUTINE, c);
    Item no_match = step_item(Value::NUMBER);
    emit_pop(no_match.spot, Value::NUMBER);
    emit(oDROP, c);
    push_item(no_match);
}

void Lowering::lower_clean_switch(Command* c) {
    bool to_return = c->tag != 0;
    if (!to_return) {
        // A kept switch has nothing on the stack.
        if (kept_switch(c)) return;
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

void Lowering::lower_continue(Command* c) {
    int switches = 0;
    Command* target = continue_target(c, switches);
    if (!target) {
        lower_flow_routine(c, false);
        return;
    }
    if (int marks = switches_with_marks(c, switches); marks > 0) {
        // The values and marks of the switches it leaves go first; they are the last entries.
        op(emit(oLEAVE_SWITCHES, c)).small = marks;
        for (int left = 0; left < marks && !stack_.empty();) {
            if (is_switch_mark(stack_.back())) ++left;
            stack_.pop_back();
        }
    }
    jump_to(join_at(target), c);
}

}  // namespace lowering

// The symbolic stack: entries in places or on the value stack, the code that moves them between
// the two, and the shapes where paths meet.
#include <algorithm>

#include "engine/engine_checks.h"
#include "engine/lowering.h"
#include "engine/routine_table.h"

namespace lowering {

namespace {

// Stacks match when going from one to the other needs no code. Two entries on the value stack
// match whatever their kinds; other entries have to be the same entry.
bool matches(const Stack& a, const Stack& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        bool both_real = a[i].form == Form::REAL && b[i].form == Form::REAL;
        if (!both_real && !a[i].same_as(b[i])) return false;
    }
    return true;
}

Where step_where(Value value) { return value == Value::TEXT ? Where::STEP_TEXT : Where::STEP_NUMBER; }

// Numbers and texts have separate step places, so the kind has to fit as well as the position.
bool is_step_at(const Item& item, size_t position) {
    return item.form == Form::STEP && item.spot.at == position && item.spot.where == step_where(item.value);
}

}  // namespace

// Emits nothing and needs a non-empty stack. An entry of form REAL is still on the value stack
// afterwards, so callers that need it in a place go through take first.
Item Lowering::pop_item() {
    Item item = stack_.back();
    stack_.pop_back();
    return item;
}

// Through here a truth stays uncomputed only while it is the top entry, the one position where
// realize accepts an and or an or.
void Lowering::push_item(const Item& item) {
    // A truth below would lose the step places its operands are in.
    if (!stack_.empty() && stack_.back().form == Form::CONDITION) realize(stack_.size() - 1);
    stack_.push_back(item);
}

// The operands must be off the stack already and have places. Slot 0 receives the result and
// operand i goes to slot i + 1, so {start, step} with oSUBTRACT gives start - step.
int Lowering::emit_computed(OperationKind kind, Command* c, Value value, const std::vector<Item>& operands) {
    Item result = step_item(value);
    int op = emit(kind, c);
    place(op, 0, result);
    for (size_t i = 0; i < operands.size(); ++i) place(op, 1 + static_cast<int>(i), operands[i]);
    push_item(result);
    last_result_ = op;
    return op;
}

// Nothing is emitted for the truth itself: it waits until branch_on makes it a branch or realize
// makes it a value. The returned reference stays good while more conditions are added, because a
// deque does not move its elements when it grows at the end.
Condition& Lowering::push_condition(Condition::Shape shape, std::vector<Item> operands, Command* c) {
    Condition& condition = conditions_.emplace_back();
    condition.shape = shape;
    condition.operands = std::move(operands);
    condition.cmd = c;
    Item item;
    item.value = Value::NUMBER;
    item.form = Form::CONDITION;
    item.condition = static_cast<int>(conditions_.size()) - 1;
    item.source = c;
    push_item(item);
    return condition;
}

Spot Lowering::step_spot(Value value, size_t position) {
    int& count = value == Value::TEXT ? unit_->texts : unit_->numbers;
    count = std::max(count, static_cast<int>(position) + 1);
    return {step_where(value), position};
}

Item Lowering::step_item_at(Value value, size_t position) {
    Item item;
    item.value = value;
    item.form = Form::STEP;
    item.spot = step_spot(value, position);
    return item;
}

// The spot is the address of the element just added, so the container must keep its elements where
// they are as it grows. Equal values are not shared: each call adds an element.
Spot Lowering::constant(double value) {
    program_.constants.push_back(value);
    return address_spot(&program_.constants.back());
}

Spot address_spot(const void* address) { return {Where::ADDRESS, reinterpret_cast<std::uintptr_t>(address)}; }

void Lowering::place(int index, int i, const Spot& spot) {
    wheres_[static_cast<size_t>(index)][static_cast<size_t>(i)] = spot.where;
    op(index).at[i] = spot.at;
}

void Lowering::place(int index, int i, const Item& item) {
    VEK_CHECK(item.form != Form::REAL && item.form != Form::CONDITION && item.form != Form::MARKER);
    place(index, i, item.spot);
    lend_element(index, i, item.spot);
}

void Lowering::side_place(int index, const Item& item) {
    VEK_CHECK(item.form != Form::REAL && item.form != Form::CONDITION && item.form != Form::MARKER);
    Operation& operation = op(index);
    int side_index = side_count_[static_cast<size_t>(index)]++;
    if (side_index == 0) operation.extra = static_cast<std::int32_t>(program_.places.size());
    side_wheres_.push_back(item.spot.where);
    program_.places.push_back({item.spot.at, ABSOLUTE});
    lend_element(index, PLACES + side_index, item.spot);
}

namespace {

// Whether the operation reads the text at its place without changing it or keeping it: such a
// place may be an element where it is. The texts of a built-in function's arguments are read
// before its result is written, a call's arguments before its body runs; an element written with
// a lent element copies it (see lend_element).
bool reads_text_in_place(OperationKind kind, int place_index) {
    switch (kind) {
        case oARRAY_WRITE_TEXT: return place_index == 0;
        case oBRANCH_IF_TEXTS: case oBRANCH_UNLESS_TEXTS: case oCOMPARE_TEXT: case oCONCAT:
            return place_index == 1 || place_index == 2;
        case oLENGTH: case oPUSH_TEXT: return place_index == 1;
        case oCALL_FUNCTION: return place_index >= 1;
        case oCALL_FAST: return place_index >= PLACES;
        default: return false;
    }
}

}  // namespace

void Lowering::lend_element(int index, int place_index, const Spot& spot) {
    if (spot.where != Where::STEP_TEXT || index != next_operation() - 1) return;
    if (!reads_text_in_place(op(index).kind, place_index)) return;
    for (size_t i = element_reads_.size(); i-- > 0;) {
        const ElementRead& read = element_reads_[i];
        // (A read whose value went straight into a variable reads into a step place no more.)
        if (read.step != spot || spot_at(read.op, 0) != spot) continue;
        int distance = index - read.op;
        if (distance > LEND_DISTANCE_MASK) return;
        // The places lent to are an operation's own and the arguments of a call, far fewer than
        // the bits above the distance count.
        VEK_CHECK(place_index <= INT32_MAX >> LEND_DISTANCE_BITS);
        Operation& lender = op(read.op);
        lender.kind = oARRAY_LEND_TEXT;
        // The lender's element keeps its text: a write copies it instead of taking it over.
        if (op(index).kind == oARRAY_WRITE_TEXT) op(index).target = 0;
        lender.target = static_cast<std::int32_t>(place_index << LEND_DISTANCE_BITS | distance);
        element_reads_.erase(element_reads_.begin() + static_cast<std::ptrdiff_t>(i));
        return;
    }
}

void Lowering::emit_push(const Item& item) {
    switch (item.form) {
        case Form::REAL: return;
        case Form::MARKER: emit(oPUSH_FREE, item.source); return;
        case Form::ARRAY: op(emit(oPUSH_ARRAY_REFERENCE, item.source)).target = array_reference_kind(item.source); return;
        case Form::CONDITION: VEK_CHECK(!"a truth is given a place before it is pushed"); return;
        default: {
            int op = emit(item.value == Value::TEXT ? oPUSH_TEXT : oPUSH_NUMBER, item.source);
            place(op, 1, item);
        }
    }
}

// Takes whatever is on top of the value stack, so callers that pop several entries go from the
// highest position down.
void Lowering::emit_pop(const Spot& into, Value value) {
    int op = emit(value == Value::TEXT ? oPOP_TEXT : oPOP_NUMBER, nullptr);
    place(op, 0, into);
}

// Accepts an entry in nearly any form, but one on the value stack must be its top, and a truth
// must not be an and or an or, which realize_into refuses.
void Lowering::emit_move(const Spot& into, const Item& from) {
    if (from.form == Form::REAL) {
        emit_pop(into, from.value);
        return;
    }
    if (from.form == Form::CONDITION) {
        realize_into(conditions_[static_cast<size_t>(from.condition)], into);
        return;
    }
    if (from.spot == into) return;
    // A step place is read once: its text is handed over.
    OperationKind kind = from.value != Value::TEXT ? oMOVE : from.form == Form::STEP ? oTAKE_TEXT : oMOVE_TEXT;
    int op = emit(kind, from.source);
    place(op, 0, into);
    place(op, 1, from);
}

void Lowering::need(const std::vector<Value>& kinds) {
    size_t wanted = kinds.size();
    if (stack_.size() >= wanted) return;
    size_t missing = wanted - stack_.size();
    // The missing entries lie on the value stack under those of the symbolic stack: whatever of
    // those is there goes to places first, then everything moves up by the missing ones.
    for (size_t i = 0; i < stack_.size(); ++i) {
        if (stack_[i].form == Form::CONDITION) realize(i);
    }
    for (size_t i = stack_.size(); i-- > 0;) {
        if (stack_[i].form == Form::REAL) {
            emit_pop(step_spot(stack_[i].value, i), stack_[i].value);
            stack_[i] = step_item_at(stack_[i].value, i);
        }
    }
    for (size_t i = stack_.size(); i-- > 0;) {
        if (stack_[i].form == Form::ARRAY) {
            // The symbol's bits move as a number's.
            Spot moved = step_spot(Value::NUMBER, i + missing);
            int op = emit(oMOVE, stack_[i].source);
            place(op, 0, moved);
            place(op, 1, stack_[i].spot);
            stack_[i].spot = moved;
            continue;
        }
        if (stack_[i].form != Form::STEP) continue;
        Item moved = step_item_at(stack_[i].value, i + missing);
        emit_move(moved.spot, stack_[i]);
        stack_[i] = moved;
    }
    Stack pulled;
    for (size_t j = 0; j < missing; ++j) pulled.push_back(step_item_at(kinds[j], j));
    for (size_t j = missing; j-- > 0;) emit_pop(pulled[j].spot, kinds[j]);
    stack_.insert(stack_.begin(), pulled.begin(), pulled.end());
}

std::vector<Item> Lowering::take(size_t n, bool arrays_stay) {
    VEK_CHECK(stack_.size() >= n);
    size_t first = stack_.size() - n;
    // Below a reference on the value stack everything is there too (see agree).
    for (size_t i = first; !arrays_stay && i < stack_.size(); ++i) {
        if (stack_[i].form != Form::ARRAY) continue;
        push_all();
        break;
    }
    for (size_t i = stack_.size(); i-- > first;) {
        if (stack_[i].form == Form::REAL) {
            emit_pop(step_spot(stack_[i].value, i), stack_[i].value);
            stack_[i] = step_item_at(stack_[i].value, i);
        } else if (stack_[i].form == Form::CONDITION) {
            realize(i);
        }
    }
    std::vector<Item> taken(stack_.begin() + static_cast<std::ptrdiff_t>(first), stack_.end());
    stack_.resize(first);
    return taken;
}

Item Lowering::take_truth_operand() {
    need({Value::NUMBER});
    Form form = stack_.back().form;
    if (form == Form::REAL || form == Form::ARRAY) stack_.push_back(take(1)[0]);
    return pop_item();
}

// Puts the top n entries on the value stack in order and drops them from the symbolic one. Entries
// below them are left as they are, even those not on the value stack.
void Lowering::materialize_top(size_t n) {
    if (n > stack_.size()) {
        flush();
        return;
    }
    size_t first = stack_.size() - n;
    // Entries under the lowest one that is off the value stack already lie right. With {real,
    // step, real}, the top is popped into step 2, then entries 1 and 2 are pushed in order.
    size_t lowest_virtual = stack_.size();
    for (size_t i = first; i < stack_.size(); ++i) {
        if (stack_[i].is_virtual()) {
            lowest_virtual = i;
            break;
        }
    }
    if (lowest_virtual < stack_.size()) {
        for (size_t i = stack_.size(); i-- > lowest_virtual;) {
            if (stack_[i].form == Form::REAL) {
                emit_pop(step_spot(stack_[i].value, i), stack_[i].value);
                stack_[i] = step_item_at(stack_[i].value, i);
            }
        }
        for (size_t i = lowest_virtual; i < stack_.size(); ++i) {
            if (stack_[i].form == Form::CONDITION) realize(i);
            emit_push(stack_[i]);
        }
    }
    stack_.resize(first);
}

// Leaves the symbolic stack empty, with everything on the value stack. The count passed equals the
// size, so materialize_top does not call back here.
void Lowering::flush() { materialize_top(stack_.size()); }

// Unlike flush, it keeps the entries known, with their kinds, now marked as lying on the value
// stack. The copy comes first because flush empties stack_.
void Lowering::push_all() {
    Stack known = stack_;
    flush();
    for (Item& item : known) {
        if (item.form == Form::REAL) continue;
        item.form = Form::REAL;
        item.spot = {};
        item.condition = -1;
    }
    stack_ = std::move(known);
}

namespace {

int type_of(const Item& item) { return item.value == Value::TEXT ? 1 : 0; }

}  // namespace

// Whether the entry reads the variable that `store` names, itself or as an operand of a truth.
static bool reads_variable(const Item& item, const Command* store, const std::deque<Condition>& conditions) {
    // A number variable and a text variable of the same name are told apart, so a store to one
    // leaves entries reading the other alone.
    if (item.form == Form::VARIABLE) {
        bool store_is_text = store->type == cPOPSTRSYM;
        return item.source && item.source->name == store->name && (type_of(item) == 1) == store_is_text;
    }
    if (item.form != Form::CONDITION) return false;
    const Condition& condition = conditions[static_cast<size_t>(item.condition)];
    for (const Item& operand : condition.operands) {
        if (reads_variable(operand, store, conditions)) return true;
    }
    // The right operand of an and or an or is kept in tail, not among the operands, so it needs
    // its own look.
    return condition.shape == Condition::LOGIC && reads_variable(condition.tail, store, conditions);
}

bool Lowering::top_computed_last() {
    const Item& stored = stack_.back();
    return stored.form == Form::STEP && last_result_ >= 0 && last_result_ == next_operation() - 1 &&
           spot_at(last_result_, 0) == stored.spot;
}

void Lowering::store_top(const Spot& into) {
    Item& stored = stack_.back();
    if (top_computed_last()) {
        // The operation that computed the value writes it straight into its place.
        place(last_result_, 0, into);
        stack_.pop_back();
        return;
    }
    if (stored.form == Form::CONDITION && conditions_[static_cast<size_t>(stored.condition)].shape == Condition::LOGIC) {
        realize(stack_.size() - 1);
    }
    emit_move(into, stack_.back());
    stack_.pop_back();
}

// Has to run before the store is emitted: a variable's entry is read only when it is used, so
// without a copy an earlier push would see the new value.
void Lowering::before_store(const Command* store) {
    for (size_t i = 0; i < stack_.size(); ++i) {
        if (!reads_variable(stack_[i], store, conditions_)) continue;
        if (stack_[i].form == Form::CONDITION) realize(i);
        else to_step(i);
    }
}

// Entries from index below upward are left alone. A truth under it is computed whatever it reads,
// as its operands may be global variables or a returned value.
void Lowering::before_call(size_t below) {
    // The callee may store into any global variable and returns a value of its own; the frame's
    // slots and steps stay the caller's.
    for (size_t i = 0; i < stack_.size() && i < below; ++i) {
        Item& item = stack_[i];
        if (item.form == Form::CONDITION) realize(i);
        else if (item.form == Form::RETURNED || (item.form == Form::VARIABLE && !item.spot.in_frame())) to_step(i);
    }
}

void Lowering::to_step(size_t position) {
    Item& item = stack_[position];
    if (item.form == Form::REAL || item.form == Form::MARKER || item.form == Form::ARRAY || is_step_at(item, position)) return;
    if (item.form == Form::CONDITION) {
        realize(position);
        return;
    }
    Item moved = step_item_at(item.value, position);
    emit_move(moved.spot, item);
    item = moved;
}

void Lowering::realize(size_t position) {
    Item item = stack_[position];
    VEK_CHECK(item.form == Form::CONDITION);
    Condition& condition = conditions_[static_cast<size_t>(item.condition)];
    if (condition.shape != Condition::LOGIC) {
        Item value = step_item_at(Value::NUMBER, position);
        realize_into(condition, value.spot);
        stack_[position] = value;
        return;
    }
    // The right operand decides where the left one did not; the branches where the left one did
    // meet a value of their own: 0 for and, 1 for or.
    VEK_CHECK(position + 1 == stack_.size());
    // The truth comes off before its value is computed, which brings the stack back to the depth
    // saved with the left operand's branches: they were made after that operand was popped.
    stack_.pop_back();
    Item value = step_item_at(Value::NUMBER, position);
    realize_truth(condition.tail, value.spot);
    if (condition.negated) {
        int op = emit(oNOT, condition.cmd);
        place(op, 0, value.spot);
        place(op, 1, value.spot);
    }
    if (condition.exits.empty()) {
        stack_.push_back(value);
        return;
    }
    Stack below = stack_;
    below.push_back(value);
    int over = emit(oJUMP, condition.cmd);
    // Only the left operand's branches may arrive at the next join; the path that computed the
    // right operand has jumped over it.
    reachable_ = false;
    Join& decided = new_join();
    decided.pending = std::move(condition.exits);
    arrive(decided);
    // True stands for the constant 0 here. A plain and gives true, so 0; a plain or gives false,
    // so 1; a negated and gives true != true, so 1.
    bool left_value = condition.is_and != condition.negated;
    // The position is taken anew, since arrive has replaced stack_ with the join's shape, which
    // can be shallower than before.
    Item decided_value = step_item_at(Value::NUMBER, stack_.size());
    int set = emit(oMOVE, condition.cmd);
    place(set, 0, decided_value.spot);
    place(set, 1, constant(left_value ? 0 : 1));
    stack_.push_back(decided_value);
    // Both paths meet here with the result on top, the right operand's value from the saved stack
    // and the constant from the current one; arrive brings them to one shape.
    Join& done = new_join();
    done.pending.push_back({over, below});
    arrive(done);
}

void Lowering::realize_truth(const Item& item, const Spot& into) {
    if (item.form == Form::CONDITION) {
        const Condition& condition = conditions_[static_cast<size_t>(item.condition)];
        if (condition.shape != Condition::LOGIC) {
            realize_into(condition, into);
            return;
        }
    }
    // A value counts truncated: x and x is 1 exactly where x counts as true.
    stack_.push_back(item);
    // A nested and or or is computed through take, which calls realize and so needs it on top of
    // the stack.
    if (item.form == Form::REAL || item.form == Form::CONDITION) {
        std::vector<Item> taken = take(1);
        stack_.push_back(taken[0]);
    }
    Item value = pop_item();
    int op = emit(oAND, value.source);
    place(op, 0, into);
    place(op, 1, value);
    place(op, 2, value);
}

void Lowering::realize_into(const Condition& condition, const Spot& into) {
    Command* cmd = condition.cmd;
    switch (condition.shape) {
        case Condition::COMPARE: {
            int op = emit(condition.compare, cmd);
            place(op, 0, into);
            place(op, 1, condition.operands[0]);
            place(op, 2, condition.operands[1]);
            if (condition.compare == oCOMPARE_TEXT) this->op(op).small = text_comparison(cmd);
            break;
        }
        case Condition::TRUTH: {
            const Item& value = condition.operands[0];
            OperationKind kind = condition.truncated ? (condition.negated ? oNOT : oAND)
                                                     : (condition.negated ? oEQUAL : oNOT_EQUAL);
            int op = emit(kind, cmd);
            place(op, 0, into);
            place(op, 1, value);
            if (condition.truncated) place(op, 2, value);
            else place(op, 2, constant(0));
            return;
        }
        case Condition::FOR_CHECK:
        case Condition::CASE:
            // Their routines compute the value on the stack, from the entries pushed in order.
            for (const Item& operand : condition.operands) emit_push(operand);
            emit(oROUTINE, cmd);
            emit_pop(into, Value::NUMBER);
            break;
        case Condition::LOGIC: VEK_CHECK(!"and and or are realized by realize()"); return;
    }
    if (condition.negated) {
        int op = emit(oNOT, cmd);
        place(op, 0, into);
        place(op, 1, into);
    }
}

// Finds one shape for all paths. Stacks are lined up at their tops and cut to the smallest depth:
// with depths 3 and 2 the shape has 2 entries, and the lowest of the first stack is left to the
// value stack.
Stack Lowering::agree(const std::vector<const Stack*>& stacks, bool backward) {
    size_t depth = stacks.front()->size();
    for (const Stack* s : stacks) depth = std::min(depth, s->size());
    Stack shape;
    for (size_t tp = 0; tp < depth; ++tp) {
        const Item& first = (*stacks.front())[stacks.front()->size() - depth + tp];
        bool same = true, any_real = false, one_value = true;
        for (const Stack* s : stacks) {
            size_t fp = s->size() - depth + tp;
            const Item& item = (*s)[fp];
            // A step place goes by position, so it can be kept only if the position is the same in
            // the shape; when a deeper stack is cut, its entries shift down.
            same &= item.same_as(first) && (item.form != Form::STEP || fp == tp);
            any_real |= item.form == Form::REAL;
            one_value &= item.value == first.value;
        }
        Item kept;
        kept.value = first.value;
        // At a join that later code jumps back to, no place is kept, since the stacks of those
        // jumps are not known yet. Every entry goes on the value stack.
        bool keeps = same && !backward && first.form != Form::CONDITION && first.form != Form::RETURNED;
        if (keeps) kept = first;
        else if (any_real || backward || !one_value || first.value == Value::FREE || first.value == Value::OTHER)
            kept.form = Form::REAL;
        else kept = step_item_at(first.value, tp);
        shape.push_back(kept);
    }
    // Below an entry on the stack that is neither a number nor a string, everything is on the
    // stack too: such an entry can not be taken into a place to make room.
    for (size_t tp = shape.size(); tp-- > 0;) {
        const Item& item = shape[tp];
        if (item.form != Form::REAL || item.value == Value::NUMBER || item.value == Value::TEXT) continue;
        for (size_t below = 0; below < tp; ++below) {
            if (shape[below].form != Form::REAL) shape[below] = Item{shape[below].value, Form::REAL, {}, nullptr, -1};
        }
        // The topmost such entry settles it, as everything under it is on the stack by now.
        break;
    }
    return shape;
}

// Emits the code that takes a path from one shape to the other and leaves stack_ as it was. Pops
// come first, then truths, pushes and moves, so that values are read before their step places are
// reused.
void Lowering::convert(const Stack& from_given, const Stack& to) {
    Stack from = from_given;
    if (from.size() < to.size()) {
        // Only a jump back to a point whose entries all lie on the value stack.
        for ([[maybe_unused]] const Item& item : to) VEK_CHECK(item.form == Form::REAL);
        Stack saved = stack_;
        stack_ = from;
        flush();
        stack_ = saved;
        return;
    }
    // The d lowest entries have no counterpart in the target and must end on the value stack.
    size_t d = from.size() - to.size();
    auto wants_real = [&](size_t fp) { return fp < d || to[fp - d].form == Form::REAL; };
    // Below the first position where the two differ about the value stack, nothing has to be
    // popped or pushed. From {real, real, step} to {real, step, real}, only entries 1 and 2 are
    // touched.
    size_t lowest = from.size();
    for (size_t fp = 0; fp < from.size(); ++fp) {
        if (wants_real(fp) != (from[fp].form == Form::REAL)) {
            lowest = fp;
            break;
        }
    }
    for (size_t fp = from.size(); fp-- > lowest;) {
        if (from[fp].form == Form::REAL) {
            emit_pop(step_spot(from[fp].value, fp), from[fp].value);
            from[fp] = step_item_at(from[fp].value, fp);
        }
    }
    for (size_t fp = 0; fp < from.size(); ++fp) {
        if (from[fp].form != Form::CONDITION) continue;
        Item value = step_item_at(Value::NUMBER, fp);
        realize_into(conditions_[static_cast<size_t>(from[fp].condition)], value.spot);
        from[fp] = value;
    }
    for (size_t fp = lowest; fp < from.size(); ++fp) {
        if (wants_real(fp)) emit_push(from[fp]);
    }
    // Upward, because entries move down by d: with d = 1, step 1 goes to 0 before step 2 goes to
    // 1. The other order would overwrite step 1 before it is read.
    for (size_t fp = d; fp < from.size(); ++fp) {
        const Item& target = to[fp - d];
        if (target.form == Form::STEP && !from[fp].same_as(target)) emit_move(target.spot, from[fp]);
        else VEK_CHECK(target.form == Form::REAL || from[fp].same_as(target));
    }
}

void Lowering::arrive(Join& join) {
    std::vector<const Stack*> stacks;
    for (const Exit& exit : join.pending) stacks.push_back(&exit.stack);
    if (reachable_) stacks.push_back(&stack_);
    if (stacks.empty()) {
        // Reached by nothing so far: dead code, unless jumps after it come back.
        if (!join.backward) return;
        stack_.clear();
        reachable_ = true;
    }
    join.shape = stacks.empty() ? Stack{} : agree(stacks, join.backward);
    if (reachable_) convert(stack_, join.shape);
    std::vector<int> to_start;
    bool stubs = false;
    for (const Exit& exit : join.pending) stubs |= exit.jump >= 0 && !matches(exit.stack, join.shape);
    if (stubs && reachable_) to_start.push_back(emit(oJUMP, nullptr));
    for (const Exit& exit : join.pending) {
        if (exit.jump < 0) {
            VEK_CHECK(matches(exit.stack, join.shape));
            continue;
        }
        if (matches(exit.stack, join.shape)) {
            to_start.push_back(exit.jump);
            continue;
        }
        op(exit.jump).target = next_operation();
        convert(exit.stack, join.shape);
        to_start.push_back(emit(oJUMP, nullptr));
    }
    join.operation = next_operation();
    // Paths that meet here have not read the elements before it.
    element_reads_.clear();
    for (int jump : to_start) op(jump).target = join.operation;
    join.placed = true;
    // Later branches to it convert to its shape: what reached it before is not needed again.
    join.pending = {};
    stack_ = join.shape;
    reachable_ = true;
}

// Before the join is placed, the branch and a copy of its stack wait for arrive. stack_ itself
// stays as it is for the path that does not branch.
void Lowering::branch_to(int branch, Join& target) {
    if (!target.placed) {
        target.pending.push_back({branch, stack_});
        return;
    }
    if (matches(stack_, target.shape)) {
        op(branch).target = target.operation;
        return;
    }
    // Taken, the branch converts on the way: its own stub, which the run past it jumps over.
    int over = emit(oJUMP, nullptr);
    // With the branch at 10 and a stub of one operation: 11 jumps to 14, the branch goes to 12,
    // which converts, and 13 jumps to the target.
    op(branch).target = next_operation();
    convert(stack_, target.shape);
    op(emit(oJUMP, nullptr)).target = target.operation;
    op(over).target = next_operation();
}

void Lowering::jump_to(Join& target, Command* cmd) {
    // Out of a subroutine's code (a break or continue that leaves it) the run changes engines.
    OperationKind kind = target.unit == unit_ ? oJUMP : oJUMP_OUT;
    // The jump is unconditional, so the conversion can stand right before it and needs no stub.
    if (target.placed) {
        convert(stack_, target.shape);
        op(emit(kind, cmd)).target = target.operation;
    } else {
        target.pending.push_back({emit(kind, cmd), stack_});
    }
    // What follows is dead until a join with pending branches, or one marked backward, is placed.
    reachable_ = false;
}

}  // namespace lowering

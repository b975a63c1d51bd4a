// Lowering one command: values and variables, operators, functions, array elements, data, and
// the commands that run their routines.

#include "builtins/function_kinds.h"
#include "builtins/numeric.h"
#include "engine/arrays.h"
#include "engine/fuzz_limits.h"
#include "engine/jump_targets.h"
#include "engine/lowering.h"
#include "engine/stack.h"
#include "engine/subroutines.h"
#include "engine/symbols.h"

namespace lowering {

namespace {

int symbol_of_value(Value value) { return value == Value::TEXT ? SYM_STRING : SYM_NUMBER; }

// The index of the nearest free entry that starts an argument or index list, when it has not been
// pushed yet; -1 when it has been, or when an entry of the list is not a number or string.
long list_start(const Stack& stack) {
    // Searches from the top down, so with nested lists the innermost one is found: for number,
    // marker, number, string the result is 1. The marker test has to come first, because a
    // marker's own value is FREE and would fail the value test below it.
    for (size_t i = stack.size(); i-- > 0;) {
        const Item& item = stack[i];
        if (item.form == Form::MARKER) return static_cast<long>(i);
        if (item.value != Value::NUMBER && item.value != Value::TEXT) return -1;
    }
    return -1;
}

}  // namespace

// Turns one command into operations, or into a mere change of stack_, the model of what the
// program's stack would hold. A command without a case of its own goes to lower_routine, which
// flushes that model first.
void Lowering::lower(Command* c) {
    if (command_control[static_cast<size_t>(c->type)] != CommandControl::ON) {
        lower_control(c);
        return;
    }
    switch (c->type) {
        case cLABEL:
            if (shortcut_labels_.count(c)) lower_shortcut_end(c);
            return;
        case cSUBLINK: case cNOP: case cBREAK_HERE: case cCONTINUE_HERE: case cCONTINUE_CORRECTION:
        case cUSER_FUNCTION: case cEND_FUNCTION: case cDOCU: case cDATA:
            return;
        case cBREAK_MARK:
            // Before the first case of a kept switch: its value goes to its place.
            if (KeptSwitch* kept = kept_switch(c); kept && kept->value_end == c) take_switch_value(*kept);
            return;
        // Pushing a constant emits nothing. The item carries the address of the field inside the
        // command, so the command has to stay where it is for as long as the operations may read
        // it.
        case cPUSHDBL: push_item({Value::NUMBER, Form::CONSTANT, address_spot(&c->number), c}); return;
        case cPUSHSTR: push_item({Value::TEXT, Form::CONSTANT, address_spot(&c->text.str()), c}); return;
        // The marker exists only in stack_ until something pushes it for real. Whoever takes the
        // list above it must pop it as well, as lower_array and lower_call do.
        case cPUSHFREE: push_item({Value::FREE, Form::MARKER, {}, c}); return;
        case cPUSHDBLSYM: lower_push_variable(c, Value::NUMBER); return;
        case cPUSHSTRSYM: lower_push_variable(c, Value::TEXT); return;
        case cPOPDBLSYM: lower_store(c, Value::NUMBER); return;
        case cPOPSTRSYM: lower_store(c, Value::TEXT); return;
        case cPOP: lower_drop(c); return;
        case cDBLADD: lower_binary(c, oADD); return;
        case cDBLMIN: lower_binary(c, oSUBTRACT); return;
        case cDBLMUL: lower_binary(c, oMULTIPLY); return;
        case cDBLDIV: lower_binary(c, oDIVIDE); return;
        case cDBLPOW: lower_binary(c, oPOWER); return;
        case cNEGATE:
            if (lower_case_negation(c)) return;
            need({Value::NUMBER});
            emit_computed(oNEGATE, c, Value::NUMBER, take(1));
            return;
        case cLT: lower_compare(c, oLESS); return;
        case cGT: lower_compare(c, oGREATER); return;
        case cLE: lower_compare(c, oLESS_EQUAL); return;
        case cGE: lower_compare(c, oGREATER_EQUAL); return;
        case cEQ: lower_compare(c, oEQUAL); return;
        case cNE: lower_compare(c, oNOT_EQUAL); return;
        case cAND: case cOR: case cNOT: lower_logic_operator(c); return;
        case cSTREQ: case cSTRNE: case cSTRLT: case cSTRLE: case cSTRGT: case cSTRGE:
            // A truth of two texts, which a decision takes as a branch.
            need({Value::TEXT, Value::TEXT});
            // All six string comparisons share one operation kind, so only c, passed along with
            // the condition, still tells which of them was meant.
            push_condition(Condition::COMPARE, take(2), c).compare = oCOMPARE_TEXT;
            return;
        case cCONCAT:
            need({Value::TEXT, Value::TEXT});
            emit_computed(oCONCAT, c, Value::TEXT, take(2));
            return;
        case cFUNCTION: lower_function(c); return;
        case cDOARRAY: lower_array(c, c->tag); return;
        case cREADDATA: lower_read_data(c); return;
        case cRESETSKIPONCE: {
            // The command that holds the state is looked up once, while lowering; the operation
            // gets the address of its tag.
            place(emit(oARM_SKIP_ONCE, c), 0, address_spot(&skiponce_of(c)->tag));
            return;
        }
        case cSTARTFOR: lower_for_start(c); return;
        case cFORINCREMENT: lower_for_increment(c); return;
        case cFORCHECK: lower_for_check(c); return;
        case cSWITCH_COMPARE: lower_case_compare(c); return;
        case cPUSH_SWITCH_MARK: lower_switch_mark(c); return;
        case cNEXT_CASE: lower_next_case(c); return;
        case cRESTORE: case cQRESTORE:
            flush();
            emit(oRESTORE, c);
            return;
        case cDUPLICATE:
            // The top is first settled in its own step place and then copied to the next one, so
            // the two entries do not share a place. An entry that is already on the real stack, or
            // is not a number, is left to the routine, which pops one and pushes two.
            if (!stack_.empty() && stack_.back().is_virtual() && stack_.back().value == Value::NUMBER) {
                to_step(stack_.size() - 1);
                Item copy = step_item(Value::NUMBER);
                emit_move(copy.spot, stack_.back());
                push_item(copy);
            } else {
                lower_known_routine(c, 1, {Value::NUMBER, Value::NUMBER});
            }
            return;
        case cSWAP:
            // Exchanging two descriptions needs no operation. Step items are left out because a
            // step place is chosen by position in the stack: after an exchange, each value would
            // sit in the place that belongs to the other position.
            if (stack_.size() >= 2 && top(0).is_virtual() && top(1).is_virtual() && top(0).form != Form::STEP &&
                top(1).form != Form::STEP && top(0).form != Form::CONDITION && top(1).form != Form::CONDITION) {
                std::swap(top(0), top(1));
            } else {
                Value below = stack_.size() >= 2 ? top(1).value : Value::OTHER;
                Value above = stack_.empty() ? Value::OTHER : top(0).value;
                // The pushes are listed from the bottom up, so the old top comes first. If either
                // entry is neither a number nor a string, lower_known_routine puts the whole stack
                // out.
                lower_known_routine(c, 2, {above, below});
            }
            return;
        case cPUSHSYMLIST: case cNUMPARAM: case cMAKELOCAL: case cARRAYLINK: case cREQUIRE:
            lower_head(c);
            return;
        case cCLEARREFS:
            // The head's is part of taking the frame.
            if (!c->jump && unit_->sub && unit_->sub->clear_count == c->cleared) return;
            lower_end(c);
            return;
        case cPOPSYMLIST: case cRETVAL: lower_end(c); return;
        default: lower_routine(c); return;
    }
}

void Lowering::lower_control(Command* c) {
    using enum ControlCommand;
    // There is no default here, so a compiler that checks switches over enums can point out a
    // control command that has no case.
    switch (static_cast<ControlCommand>(c->type)) {
        case cGOTO: case cQGOTO: case cBREAK: case cMINOR_BREAK: lower_jump(c); return;
        case cCONTINUE: lower_continue(c); return;
        case cGOSUB: case cQGOSUB: lower_gosub(c); return;
        case cDECIDE: lower_decide(c); return;
        case cANDSHORT: case cORSHORT: lower_shortcut(c); return;
        case cSKIPONCE: lower_skip_once(c); return;
        case cSKIPPER: lower_flow_routine(c, true); return;
        case cFINDNOP: lower_flow_routine(c, false); return;
        case cCALL: case cQCALL: lower_call(c, callee_at(call_target(c))); return;
        // What is called is not known while lowering, so the callee is null, and lower_call then
        // takes its general path with oCALL.
        case cEXECUTE: case cEXECUTE2: lower_call(c, nullptr); return;
        case cFUNCTION_OR_ARRAY: case cSTRINGFUNCTION_OR_ARRAY:
            // Whether the name means a call or an array element is settled here, not at run time.
            // In the second branch the :: is needed because using enum has brought a
            // ControlCommand of the same name into this scope, while c->type is compared with the
            // plain command type.
            if (names_subroutine(c)) lower_call(c, callee_at(named_call_target(c)));
            else lower_array(c, c->type == ::cSTRINGFUNCTION_OR_ARRAY ? READ_STRING : READ_NUMBER);
            return;
        case cRETURN:
            flush();
            emit(oRETURN, c);
            // Nothing runs on past a return, so what follows counts as reachable only if something
            // else leads there.
            reachable_ = false;
            return;
        case cRET_FROM_FUN: lower_end(c); return;
        case cCLEAN_SWITCH_MARK: lower_clean_switch(c); return;
        // Their routines end the run: nothing after them on this path runs.
        case cEND: case cEXIT: lower_routine(c); return;
    }
}

// Unless the variable must be looked up, no operation is emitted: the item just names the
// variable's place, and the value is read when the item is used. A store that comes in between
// could therefore change what the item yields, which is why lower_store opens with before_store.
void Lowering::lower_push_variable(Command* c, Value value) {
    int type = symbol_of_value(value);
    int slot = -1;
    Access access = access_of(c, type, slot);
    if (access == Access::LOOKUP) {
        emit_computed(value == Value::TEXT ? oLOAD_TEXT : oLOAD_NUMBER, c, value, {});
        return;
    }
    Item item;
    item.value = value;
    item.form = Form::VARIABLE;
    item.source = c;
    if (access == Access::SLOT) item.spot = {value == Value::TEXT ? Where::SLOT_TEXT : Where::SLOT_VALUE, static_cast<std::uintptr_t>(slot)};
    else item.spot = lazy_spot(value == Value::TEXT ? Where::LAZY_TEXT : Where::LAZY_NUMBER, c);
    push_item(item);
}

void Lowering::lower_store(Command* c, Value value) {
    // Has to come before the value is taken or any operation of the store is emitted, while items
    // that name the variable can still be given its old value.
    before_store(c);
    int type = symbol_of_value(value);
    int slot = -1;
    Access access = access_of(c, type, slot);
    if (access == Access::LOOKUP) {
        need({value});
        std::vector<Item> stored = take(1);
        int op = emit(value == Value::TEXT ? oSTORE_TEXT : oSTORE_NUMBER, c);
        // Only the value gets a place. The variable has none, as it is looked up when the
        // operation runs.
        place(op, 1, stored[0]);
        return;
    }
    Spot into = access == Access::SLOT
                    ? Spot{value == Value::TEXT ? Where::SLOT_TEXT : Where::SLOT_VALUE, static_cast<std::uintptr_t>(slot)}
                    : lazy_spot(value == Value::TEXT ? Where::LAZY_TEXT : Where::LAZY_NUMBER, c);
    // An empty stack_ does not mean an empty stack at run time: the value was pushed before the
    // part that is modelled here, so it is popped from the real stack straight into the variable.
    if (stack_.empty()) {
        emit_pop(into, value);
        return;
    }
    // For t$ = t$ + a$ + "x" the step place first gets t$ + a$, then "x" is appended. After this
    // call the first link writes into t$ and the last one reads t$; store_top then settles where
    // the last result goes, so it must come second. The test ensures that last_result_ really is
    // the operation that computed the top.
    if (value == Value::TEXT && top_computed_last()) append_in_place(last_result_, into, c);
    store_top(into);
}

void Lowering::lower_drop(Command* c) {
    // An entry on the real stack, or one below the modelled part, needs an operation to remove it.
    // Any other entry was never pushed, so forgetting it is enough.
    if (stack_.empty() || stack_.back().form == Form::REAL) {
        emit(oDROP, c);
        if (!stack_.empty()) stack_.pop_back();
        return;
    }
    // A truth whose branches are out still needs them to come back here.
    if (stack_.back().form == Form::CONDITION) realize(stack_.size() - 1);
    stack_.pop_back();
}

void Lowering::lower_binary(Command* c, OperationKind kind) {
    need({Value::NUMBER, Value::NUMBER});
    // take returns the deeper entry first, so for 5 - 3 the operands are 5 and 3 in that order;
    // subtraction, division and power depend on it.
    emit_computed(kind, c, Value::NUMBER, take(2));
}

void Lowering::lower_compare(Command* c, OperationKind kind) {
    need({Value::NUMBER, Value::NUMBER});
    // No number is computed yet. The comparison stays a condition until a decision uses it or
    // realize turns it into a value.
    push_condition(Condition::COMPARE, take(2), c).compare = kind;
}

void Lowering::lower_logic_operator(Command* c) {
    if (c->type == cNOT) {
        need({Value::NUMBER});
        // Negating a condition only flips its flag, so not (a < b) costs no operation and a second
        // not flips it back. A plain number becomes a condition on its truth instead, negated from
        // the start.
        if (stack_.back().form == Form::CONDITION) {
            Condition& negated = conditions_[static_cast<size_t>(stack_.back().condition)];
            negated.negated = !negated.negated;
            return;
        }
        push_condition(Condition::TRUTH, take(1), c).negated = true;
        return;
    }
    lower_binary(c, c->type == cAND ? oAND : oOR);
}

void Lowering::lower_function(Command* c) {
    int kind = c->args;
#ifdef VEK_FUZZ
    // Tested ahead of the other cases, so that in this build no such function becomes an oFUNCTION
    // or oCALL_FUNCTION operation.
    if (fuzz_reaches_system(c)) {
        lower_routine(c);
        return;
    }
#endif
    if (is_gui_kind(kind)) {
        lower_routine(c);
        return;
    }
    size_t arguments = static_cast<size_t>(argument_count(kind));
    if (!is_plain_numeric_function(kind)) {
        lower_function_of_values(c, arguments);
        return;
    }
    need(std::vector<Value>(arguments, Value::NUMBER));
    std::vector<Item> operands = take(arguments);
    // A function of one argument reads the second place too, and does not use it.
    if (arguments == 1) operands.push_back(operands[0]);
    op(emit_computed(kind == fMOD ? oMODULO : oFUNCTION, c, Value::NUMBER, operands)).small = kind;
}

// A built-in function computed from its arguments' places (see builtins/function.h).
void Lowering::lower_function_of_values(Command* c, size_t arguments) {
    int kind = c->args;
    Value result_value = function_result(kind) == 's' ? Value::TEXT : Value::NUMBER;
    // Every argument must be in stack_ and known to be a number or a string, since the operation
    // reads them from places. Otherwise the routine runs on the real stack, with the same net
    // effect.
    bool values = stack_.size() >= arguments;
    for (size_t i = 0; values && i < arguments; ++i) {
        Value value = stack_[stack_.size() - arguments + i].value;
        values = value == Value::NUMBER || value == Value::TEXT;
    }
    if (!values) {
        lower_known_routine(c, arguments, {result_value});
        return;
    }
    // The arguments are taken before the result's step place is chosen, so that place belongs to
    // the position the result will have on the shortened stack.
    std::vector<Item> operands = take(arguments);
    Item result = step_item(result_value);
    int op = emit(kind == fLEN ? oLENGTH : oCALL_FUNCTION, c);
    int texts = 0;
    for (size_t i = 0; i < arguments; ++i) {
        // One bit per argument, the first in the lowest: for a string, a number and a string the
        // mask is 1 + 4 = 5.
        if (operands[i].value == Value::TEXT) texts |= 1 << i;
        // Place 0 is kept for the result, so the first PLACES - 1 arguments go to places 1 and up,
        // and the rest follow in order in the side list.
        if (i < PLACES - 1) place(op, 1 + static_cast<int>(i), operands[i]);
        else side_place(op, operands[i]);
    }
    Operation& operation = this->op(op);
    operation.small = kind;
    // The argument count sits above the mask: three arguments with mask 5 give 5 | 3 <<
    // FUNCTION_ARGUMENTS_SHIFT. The mask must stay below that shift, or it would run into the
    // count.
    operation.target = texts | static_cast<int>(arguments) << FUNCTION_ARGUMENTS_SHIFT;
    place(op, 0, result);
    push_item(result);
    // Set by hand because this operation does not go through emit_computed; lower_store relies on
    // it to find the operation behind the top.
    last_result_ = op;
}

void Lowering::lower_array(Command* c, int mode) {
    bool write = mode == WRITE_NUMBER || mode == WRITE_STRING;
    Value element = mode == WRITE_STRING || mode == READ_STRING || mode == SHARE_STRING ? Value::TEXT : Value::NUMBER;
    long start = list_start(stack_);
    // The entries above the marker are the indices and, for a write, the value last. For a(2,3) =
    // 7 that makes three entries listed and two indices.
    size_t listed = start < 0 ? 0 : stack_.size() - static_cast<size_t>(start) - 1;
    size_t indices = write && listed > 0 ? listed - 1 : listed;
    bool plain = start >= 0 && indices > 0 && mode != SHARE_STRING;
    for (size_t i = 0; plain && i < indices; ++i) plain = stack_[static_cast<size_t>(start) + 1 + i].value == Value::NUMBER;
    // Reading the top is possible here because plain already implies a marker and at least one
    // index above it.
    if (plain && write) plain = stack_.back().value == element;
    if (start >= 0 && listed == 0 && (mode == READ_NUMBER || mode == READ_STRING)) {
        // The whole array, an argument: its symbol is found here, as the command finds it, and
        // kept for the call, which binds its parameter to it.
        stack_.pop_back();  // the free entry
        int op = emit(oARRAY_REFERENCE, c);
        // The marker is gone by now, so the reference takes over its position and step place. Its
        // value OTHER makes list_start give up on a list that contains it, while lower_call
        // accepts it by its form ARRAY.
        Item reference{Value::OTHER, Form::ARRAY, step_spot(Value::NUMBER, stack_.size()), c, -1};
        place(op, 0, reference.spot);
        place_array(op, c);
        push_item(reference);
        return;
    }
    if (!plain) {
        // A shared string, or a list with other entries: its
        // routine, on the pushed list (and for a reference on everything, see lower_known_routine).
        if (start >= 0 && indices > 0) materialize_top(stack_.size() - static_cast<size_t>(start));
        else flush();
        emit(oROUTINE, c);
        if (!write) {
            Item result;
            // Without indices, which includes a list that list_start could not make out, the kind
            // of the result is not known to be a number or a string, so later code must not take
            // it into a place.
            result.value = indices == 0 ? Value::OTHER : element;
            result.source = c;
            stack_.push_back(result);
        }
        return;
    }
    std::vector<Item> listed_items = take(listed);
    stack_.pop_back();  // the free entry
    // Place 0 has two roles: for a write it is the value to be stored, for a read it is where the
    // element goes.
    Item result = write ? listed_items.back() : step_item(element);
    OperationKind kind = element == Value::TEXT ? (write ? oARRAY_WRITE_TEXT : oARRAY_READ_TEXT)
                                                : (write ? oARRAY_WRITE : oARRAY_READ);
    // A data item read for the element alone: the read puts it there itself.
    int read = last_result_;
    // Must be worked out before the write is emitted, while next_operation() - 1 is still the last
    // operation: if the read is 41, the next one has to be 42. Anything between them, such as the
    // computing of an index, rules this out.
    bool reads_into = write && result.form == Form::STEP && read >= 0 && read == next_operation() - 1 &&
                      this->op(read).kind == (element == Value::TEXT ? oREAD_TEXT : oREAD_NUMBER) &&
                      spot_at(read, 0) == result.spot;
    int op = emit(kind, c);
    // Only the kind of the earlier read changes. The write is still emitted right behind it and
    // holds the array and the indices.
    if (reads_into) this->op(read).kind = element == Value::TEXT ? oREAD_ELEMENT_TEXT : oREAD_ELEMENT;
    this->op(op).small = static_cast<std::int32_t>(indices);
    // A text computed for the element only is handed over rather than copied; a variable's or a
    // constant's is copied (set either way: an operation's target is -1 until it is set).
    if (kind == oARRAY_WRITE_TEXT) this->op(op).target = result.form == Form::STEP ? 1 : 0;
    place(op, 0, result);
    place_array(op, c);
    // For a(i,j,k) places 2 and 3 hold i and j, and k goes to the side list; small, set above to
    // 3, tells how many there are in all.
    for (size_t i = 0; i < indices; ++i) {
        if (i < 2) {
            place(op, 2 + static_cast<int>(i), listed_items[i]);
            continue;
        }
        side_place(op, listed_items[i]);
    }
    if (!write) {
        push_item(result);
        last_result_ = op;
        if (kind == oARRAY_READ_TEXT) element_reads_.push_back({result.spot, op});
    }
}

void Lowering::place_array(int op, Command* c) {
    int slot = -1;
    // The slot has a meaning only when the answer is SLOT. Place 1 is the array's in reads, writes
    // and references alike.
    switch (access_of(c, SYM_ARRAY, slot)) {
        case Access::SLOT: place(op, 1, Spot{Where::SLOT_SYMBOL, static_cast<std::uintptr_t>(slot)}); break;
        case Access::LAZY: place(op, 1, lazy_spot(Where::LAZY_ARRAY, c)); break;
        case Access::LOOKUP: break;  // no place: looked up at every run, as the command does
    }
}

int array_reference_kind(const Command* c) {
    // A whole array can come from either of two commands, and only one of them keeps its kind in
    // the tag. lower_call compares the result with the kind of the parameter, so a wrong answer
    // here would make it misjudge whether a fast call fits.
    bool text = c->type == cSTRINGFUNCTION_OR_ARRAY || (c->type == cDOARRAY && c->tag == READ_STRING);
    return text ? stSTRINGARRAYREF : stNUMARRAYREF;
}

void Lowering::lower_read_data(Command* c) {
    Value value = c->tag == 's' ? Value::TEXT : Value::NUMBER;
    // The item first goes to a step place; lower_array may later change the kind of this operation
    // so that it fills an element directly.
    emit_computed(value == Value::TEXT ? oREAD_TEXT : oREAD_NUMBER, c, value, {});
}

void Lowering::lower_routine(Command* c) {
    // The routine works on the real stack, so everything held back must be there before it runs.
    flush();
    emit(oROUTINE, c);
}

void Lowering::lower_known_routine(Command* c, size_t pops, const std::vector<Value>& pushes, OperationKind kind) {
    // An entry that is neither a number nor a string can never be taken into a place: nothing
    // below it may be out of the stack.
    bool values = true;
    for (Value value : pushes) values &= value == Value::NUMBER || value == Value::TEXT;
    if (values) {
        // Just the entries the routine pops have to be on the real stack; those below may stay in
        // their places.
        materialize_top(pops);
    } else {
        push_all();
        // Fewer entries may be modelled than the routine pops: with one modelled and two popped,
        // the model ends up empty rather than at a negative size.
        stack_.resize(pops < stack_.size() ? stack_.size() - pops : 0);
    }
    // The net change in stack depth: duplicate pops one and pushes two, giving 1, and swap gives
    // 0. It must fit in eight bits with a sign.
    program_.stack_effects[static_cast<size_t>(emit(kind, c))] =
        static_cast<std::int8_t>(static_cast<int>(pushes.size()) - static_cast<int>(pops));
    for (Value value : pushes) {
        Item result;
        result.value = value;
        result.source = c;
        stack_.push_back(result);
    }
}

void Lowering::lower_flow_routine(Command* c, bool stays) {
    flush();
    op(emit(oFLOW_ROUTINE, c)).small = stays ? 1 : 0;
    // The routine itself decides where the run goes on, so the next command is not reached by
    // simply following this one.
    reachable_ = false;
}

}  // namespace lowering

// Lowering calls and the protocol of a subroutine: the head that takes the arguments into the
// frame, and the end that returns a value and leaves the frame.
#include <string>

#include "engine/call_frames.h"
#include "engine/jump_targets.h"
#include "engine/lowering.h"
#include "engine/stack.h"
#include "engine/symbols.h"

namespace lowering {

namespace {

// The value a subroutine that returns nothing returns.
const std::string no_text;
const double no_number = 0;

bool names_string(const std::string& name) { return !name.empty() && name.back() == '$'; }

Value kind_value(int stack_kind) {
    switch (stack_kind) {
        case stNUMBER: return Value::NUMBER;
        case stSTRING: return Value::TEXT;
        default: return Value::OTHER;
    }
}

Item returned_item(Value value, Command* source) {
    Item item;
    item.value = value;
    item.form = Form::RETURNED;
    item.spot = address_spot(value == Value::TEXT ? static_cast<const void*>(&returned_text) : &returned_number);
    item.source = source;
    return item;
}

}  // namespace

Unit* Lowering::callee_at(const Command* target) { return target ? unit_entered_at(target) : nullptr; }

void Lowering::lower_call(Command* c, Unit* callee) {
    bool executes = c->type == cEXECUTE || c->type == cEXECUTE2;
    bool is_call = c->type == cCALL || c->type == cQCALL;
    const std::string& name = callee ? callee->first->text.str() : is_call ? c->text.str() : c->name.str();
    bool text = executes ? c->type == cEXECUTE2 : names_string(name);
    Value result = text ? Value::TEXT : Value::NUMBER;
    long start = -1;
    for (size_t i = stack_.size(); i-- > 0;) {
        if (stack_[i].form == Form::MARKER) {
            start = static_cast<long>(i);
            break;
        }
        if (stack_[i].value != Value::NUMBER && stack_[i].value != Value::TEXT && stack_[i].form != Form::ARRAY) break;
    }
    size_t count = start < 0 ? 0 : stack_.size() - static_cast<size_t>(start) - 1;
    bool fits = !executes && callee && callee->sub->fits_fast_calls && start >= 0 &&
                count <= callee->sub->parameter_kinds.size();
    for (size_t i = 0; fits && i < count; ++i) {
        const Item& argument = stack_[static_cast<size_t>(start) + 1 + i];
        int kind = callee->sub->parameter_kinds[i];
        fits = argument.form == Form::ARRAY ? array_reference_kind(argument.source) == kind
                                            : argument.value == kind_value(kind);
    }
    if (fits) {
        // What stays below the arguments lives through the call in the caller's frame; the
        // arguments themselves are read as the call begins.
        before_call(static_cast<size_t>(start));
        std::vector<Item> arguments = take(count, true);
        stack_.pop_back();  // the free entry
        int op = emit(oCALL_FAST, c);
        place(op, 0, address_spot(callee->sub));
        this->op(op).small = static_cast<std::int32_t>(count);
        for (const Item& argument : arguments) side_place(op, argument);
        // A return through the subroutine's own commands leaves the result on the stack.
        int by_stack = emit(oRESUMED_BY_STACK, c);
        this->op(by_stack).small = text ? 1 : 0;
        program_.resumed_by_stack[static_cast<size_t>(c->sequence)] = by_stack;
        program_.resumed_by_value[static_cast<size_t>(c->sequence)] = next_operation();
        push_item(returned_item(result, c));
        return;
    }
    before_call();
    // execute leaves the free entry that began its list under the result, until the commands
    // after it swap the two and drop that entry: nothing below it may stay off the stack.
    if (executes) flush();
    else if (start >= 0) materialize_top(stack_.size() - static_cast<size_t>(start));
    else flush();
    emit(oCALL, c);
    int by_value = emit(oRESUMED_BY_VALUE, c);
    op(by_value).small = text ? 1 : 0;
    program_.resumed_by_value[static_cast<size_t>(c->sequence)] = by_value;
    program_.resumed_by_stack[static_cast<size_t>(c->sequence)] = next_operation();
    if (executes) stack_.push_back({Value::FREE, Form::REAL, {}, c});
    Item value;
    value.value = result;
    value.source = c;
    stack_.push_back(value);
}

void Lowering::lower_head(Command* c) {
    Subroutine* sub = unit_->sub;
    if (!sub) {
        lower_routine(c);
        return;
    }
    // The slot of the local that c declares, or -1.
    auto declared_slot = [&](int type) {
        const Unit::Proven* proven = unit_->proof(static_cast<std::uint64_t>(c->name.id()) * 4 + static_cast<std::uint64_t>(type));
        if (!proven) return -1;
        bool here = proven->from == c || (!proven->from && unit_->body && c->sequence < unit_->body->sequence);
        return here ? proven->slot : -1;
    };
    // A head that proves its names keeps them in the frame's list (see call_frames.h): its
    // declarations have nothing to do, numparams and the parameters only get their values.
    const int kept = sub->frames->layout.kept;
    switch (c->type) {
        case cPUSHSYMLIST: place(emit(oTAKE_FRAME, c), 0, address_spot(sub)); return;
        case cNUMPARAM:
            if (sub->count_slot >= 0) op(emit(oCOUNT_ARGUMENTS, c)).small = sub->count_slot;
            // Without a slot nothing can find numparams, and it is not made.
            else if (!sub->fits_fast_calls) lower_routine(c);
            return;
        case cMAKELOCAL: {
            int slot = declared_slot(c->args);
            if (slot < 0) lower_routine(c);
            else if (slot >= kept) op(emit(oMAKE_LOCAL, c)).small = slot;
            return;
        }
        case cARRAYLINK: {
            int slot = declared_slot(SYM_ARRAY);
            flush();
            if (slot < 0) emit(oROUTINE, c);
            else op(emit(oLINK_ARRAY, c)).small = slot;
            return;
        }
        default: lower_routine(c); return;
    }
}

// The end of a call: CLEARREFS, POPSYMLIST, RETVAL, RET_FROM_FUN, one after the other. Where the
// value to return is in a place, the four are one operation; until RET_FROM_FUN shows whether it is,
// the first two wait (see settle_ending).
void Lowering::lower_end(Command* c) {
    switch (c->type) {
        case cCLEARREFS:
            settle_ending();
            if (c->jump) {
                ending_clear_ = c;
                return;
            }
            place(emit(oCLEAR_REFERENCES, c), 0, address_spot(c->cleared));
            return;
        case cPOPSYMLIST:
            if (ending_clear_ && c->prev == ending_clear_ && !ending_drop_) {
                ending_drop_ = c;
                return;
            }
            settle_ending();
            drop_frame_keeping_value(c);
            return;
        case cRETVAL: {
            int given = c->args, declared = c->tag;
            if (given == 0) {
                Item value;
                value.value = declared == 2 ? Value::TEXT : Value::NUMBER;
                value.form = Form::CONSTANT;
                value.spot = address_spot(declared == 2 ? static_cast<const void*>(&no_text) : &no_number);
                value.source = c;
                push_item(value);
                return;
            }
            // A value of the wrong kind is the routine's error; one on the stack its swap.
            if (given != declared || stack_.empty() || stack_.back().form == Form::REAL) {
                settle_ending();
                lower_routine(c);
            }
            return;
        }
        case cRET_FROM_FUN: {
            bool ends_here = ending_drop_ && !stack_.empty() && stack_.back().is_virtual();
            if (!ends_here) settle_ending();
            if (!stack_.empty() && stack_.back().form == Form::CONDITION) realize(stack_.size() - 1);
            if (!stack_.empty() && stack_.back().is_virtual()) {
                Item value = stack_.back();
                int op = emit(oRETURN_VALUE, c);
                place(op, 1, value);
                // Its value is read before the frame goes.
                if (ends_here) place(op, 0, address_spot(ending_clear_->jump->cleared));
                this->op(op).small = (value.value == Value::TEXT ? RETURNS_TEXT : 0) | (ends_here ? ENDS_CALL : 0);
                ending_clear_ = ending_drop_ = nullptr;
            } else {
                emit(oRETURN_FROM_CALL, c);
            }
            stack_.clear();
            reachable_ = false;
            return;
        }
        default: lower_routine(c); return;
    }
}

void Lowering::drop_frame_keeping_value(Command* c) {
    // Only the value to return may be left, and it must outlive the frame: a variable of the frame
    // goes, and so do the locals by whose names the others are found.
    if (stack_.size() > 1) flush();
    if (!stack_.empty() && stack_.back().form == Form::CONDITION) realize(stack_.size() - 1);
    if (!stack_.empty() && (stack_.back().form == Form::VARIABLE || stack_.back().form == Form::STEP)) {
        Item returned = returned_item(stack_.back().value, c);
        emit_move(returned.spot, stack_.back());
        stack_.back() = returned;
    }
    emit(oDROP_FRAME, c);
}

void Lowering::settle_ending() {
    if (!ending_clear_) return;
    Command* clear = ending_clear_;
    Command* drop = ending_drop_;
    ending_clear_ = ending_drop_ = nullptr;
    place(emit(oCLEAR_REFERENCES, clear), 0, address_spot(clear->jump->cleared));
    if (drop) drop_frame_keeping_value(drop);
}

}  // namespace lowering

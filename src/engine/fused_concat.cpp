// Joined texts in fused form: a run of string constants and string variables joined by `+`, as the
// compiler lays it out (the first piece, then a piece and CONCAT for every further one), is built
// in one go, into one buffer of the whole length, instead of one intermediate text per `+`. The
// result is pushed, or stored when the run is assigned to a variable. A CONCAT of two texts that
// other commands pushed appends the second to the first where it lies.
#include "engine/fused_concat.h"

#include "engine/command.h"
#include "engine/fused_calls.h"
#include "engine/fusion.h"
#include "engine/stack.h"
#include "engine/symbols.h"
#include "engine/variables.h"

namespace {

bool is_piece(const Command* c) { return c->type == cPUSHSTR || c->type == cPUSHSTRSYM; }

const std::string& text_of(const Command* piece) {
    return piece->type == cPUSHSTR ? piece->text : piece->symbol->text;
}

}  // namespace

bool fuse_concat(Command* head) {
    if (!is_piece(head)) return false;
    Command* last = nullptr;
    for (Command* c = head->next; is_piece(c) && c->next->type == cCONCAT; c = c->next->next) last = c->next;
    if (!last) return false;
    head->fused = fCONCAT;
    head->fused_last = last;
    head->fused_operand = last->next->type == cPOPSTRSYM ? last->next : nullptr;
    return true;
}

Command* run_concat(Command* head) {
    Command* last = head->fused_last;
    size_t length = 0;
    for (Command* c = head; c != last; c = c->next) {
        if (c->type == cCONCAT) continue;
        // A variable not found yet is looked up by the original commands.
        if (c->type == cPUSHSTRSYM && !symbol_cached(c)) return nullptr;
        length += text_of(c).size();
    }
    StackEntry* result = push();
    result->kind = stSTRING;
    std::string& text = result->text;
    text.clear();
    text.reserve(length);
    for (Command* c = head; c != last; c = c->next) {
        if (c->type != cCONCAT) text += text_of(c);
    }
    if (Command* store = head->fused_operand) {
        // As POPSTRSYM: the variable takes the text, the stack keeps the variable's old buffer.
        pop(stSTRING);
        variable_symbol(store, SYM_STRING)->text.swap(text);
        return store->run_next;
    }
    return run_end_at_once(last->run_next);
}

Command* run_join(Command* concat) {
    StackEntry* second = stackhead->next;
    StackEntry* first = second->next;
    // Anything but two texts is the original command's error.
    if (second->kind != stSTRING || !first || first->kind != stSTRING) return nullptr;
    // As CONCAT, the texts themselves are joined, not what a shared entry stands for.
    first->text += second->text;
    first->shared = nullptr;
    stackhead = second;
    return concat->run_next;
}

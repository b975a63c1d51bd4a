#include "engine/stack.h"

#include <deque>

#include "engine/diagnostics.h"

StackEntry* stackroot = nullptr;
StackEntry* stackhead = nullptr;

namespace {
// Records are never freed: popped ones stay above the top as spares for the next pushes.
std::deque<StackEntry> stack_arena;

StackEntry* new_entry() {
    stack_arena.emplace_back();
    return &stack_arena.back();
}

const char* const kind_description[] = {
    "a goto", "a string", "a reference to a string array", "a number", "a reference to a numeric array",
    "a label", "a return address for gosub", "a return address for a subroutine", "nothing",
    "the root of the stack", "anything", "a string or a number", "reference to a string or an array",
};
}  // namespace

void init_stack() {
    stackroot = new_entry();
    stackroot->kind = stROOT;
    stackhead = stackroot;
    push()->kind = stROOT;
}

StackEntry* push_new_record() {
    StackEntry* spare = new_entry();
    spare->next = stackhead;
    stackhead->prev = spare;
    return push();
}

std::string stackdesc(int kind) {
    if (kind >= 0 && kind <= stSTRING_OR_NUMBER_ARRAYREF) return kind_description[kind];
    if (kind == stSWITCH_STRING) return "string for switch";
    if (kind == stSWITCH_NUMBER) return "number for switch";
    return format("type %d", kind);
}

StackEntry* pop_checked(int kind) {
    if (stackhead == stackroot) {
        error(FATAL, "Popped too much.");
    }
    stackhead = stackhead->next;
    StackEntry* entry = stackhead;
    int found = entry->kind;
    if (found == kind || kind == stANY) return entry;
    if (kind == stSTRING_OR_NUMBER && (found == stSTRING || found == stNUMBER)) return entry;
    if (kind == stSTRING_OR_NUMBER_ARRAYREF && (found == stSTRINGARRAYREF || found == stNUMARRAYREF)) return entry;
    std::string message = "expected " + stackdesc(kind) + " but found " + stackdesc(found);
    if (kind == stSTRING || kind == stNUMBER || kind == stSTRING_OR_NUMBER) {
        // A default in the same place lets the calling routine finish; the run stops afterwards.
        entry->kind = kind == stNUMBER ? stNUMBER : stSTRING;
        entry->value = 0;
        entry->text.clear();
        entry->shared = nullptr;
        error(ERROR, message);
        return entry;
    }
    error(FATAL, message);
    return entry;
}

static void swap_contents(StackEntry* a, StackEntry* b) {
    std::swap(a->kind, b->kind);
    std::swap(a->value, b->value);
    a->text.swap(b->text);
    std::swap(a->shared, b->shared);
    std::swap(a->cmd, b->cmd);
}

void swap() {
    StackEntry* a = stackhead->next;
    if (a == stackroot || a->next == stackroot) {
        error(ERROR, "Nothing to swap on stack !");
        return;
    }
    swap_contents(a, a->next);
}

void duplicate() {
    double value = stackhead->next->value;
    push_number(value);
}

int count_args(bool skip_top) {
    StackEntry* e = stackhead->next;
    if (skip_top && e != stackroot) e = e->next;
    int count = 0;
    bool all_numbers = true;
    for (; e; e = e->next) {
        if (e->kind == stFREE) return all_numbers ? count : -count;
        if (e->kind != stNUMBER) all_numbers = false;
        ++count;
    }
    return -1;
}

void remove_below_top(int keep, StackEntry* last_removed) {
    if (keep) {
        // The kept top entry moves down into the place of the last removed one.
        swap_contents(stackhead->next, last_removed);
        stackhead = last_removed->prev;
    } else {
        stackhead = last_removed;
    }
}

void reshufflestack(StackEntry* entry) {
    // From the top: the return address, the arguments (last first), the free entry. Afterwards: the
    // arguments (first on top), the free entry, the return address.
    StackEntry* free_entry = entry->next;
    int count = 0;
    while (free_entry && free_entry->kind != stFREE) {
        free_entry = free_entry->next;
        ++count;
    }
    if (!free_entry) return;
    // The return address moves under the free entry; a free entry always has the root below it.
    StackEntry* above = entry->prev;
    above->next = entry->next;
    entry->next->prev = above;
    entry->prev = free_entry;
    entry->next = free_entry->next;
    free_entry->next->prev = entry;
    free_entry->next = entry;
    if (count >= 2) {
        StackEntry* first = stackhead->next;
        StackEntry* last = free_entry->prev;
        for (int i = 0; i < count / 2; ++i) {
            swap_contents(first, last);
            first = first->next;
            last = last->prev;
        }
    }
}

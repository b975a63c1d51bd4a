// The value stack: numbers, strings, array references, return addresses and markers. Records form
// a doubly linked list and are never freed, so a popped entry stays readable until the next push.
#pragma once
#include <string>

struct Command;

enum StackKind {
    stGOTO = 0,
    stSTRING = 1,
    stSTRINGARRAYREF = 2,
    stNUMBER = 3,
    stNUMARRAYREF = 4,
    stLABEL = 5,
    stRETADD = 6,
    stRETADDCALL = 7,
    stFREE = 8,
    stROOT = 9,
    stANY = 10,
    stSTRING_OR_NUMBER = 11,
    stSTRING_OR_NUMBER_ARRAYREF = 12,
    stSWITCH_MARK = 13,
    stSWITCH_STRING = 14,
    stSWITCH_NUMBER = 15,
};

struct StackEntry {
    int kind = stFREE;
    StackEntry* prev = nullptr;  // towards the free end
    StackEntry* next = nullptr;  // towards the root
    std::string text;            // string, array, label or goto name
    std::string* shared = nullptr;  // a string shared with a variable (string references)
    Command* cmd = nullptr;      // the calling command of return addresses
    double value = 0;
};

extern StackEntry* stackroot;
extern StackEntry* stackhead;

void init_stack();
// The slow paths of push and pop: a new record, a mismatch or an empty stack.
StackEntry* push_new_record();
StackEntry* pop_checked(int kind);

[[gnu::always_inline]] inline StackEntry* push() {
    StackEntry* entry = stackhead;
    if (!entry->prev) return push_new_record();
    stackhead = entry->prev;
    entry->shared = nullptr;
    entry->cmd = nullptr;
    return entry;
}

// Pops the top entry, checking it against the requested kind (or kind group).
[[gnu::always_inline]] inline StackEntry* pop(int kind) {
    StackEntry* entry = stackhead->next;
    // The root record has no entry below it; requests for anything match every entry but the root's.
    bool matches = entry && (entry->kind == kind || (kind == stANY && entry->next) ||
                             (kind == stSTRING_OR_NUMBER && (entry->kind == stSTRING || entry->kind == stNUMBER)));
    if (matches) {
        stackhead = entry;
        return entry;
    }
    return pop_checked(kind);
}
inline StackEntry* top_entry() { return stackhead->next; }
std::string stackdesc(int kind);
void swap();
void duplicate();
int count_args(bool skip_top);
void reshufflestack(StackEntry* entry);
// Removes the entries from below the top `keep` entries (0 or 1) down to last_removed inclusive.
void remove_below_top(int keep, StackEntry* last_removed);

[[gnu::always_inline]] inline void push_number(double value) {
    StackEntry* e = push();
    e->kind = stNUMBER;
    e->value = value;
}
inline void push_string(const std::string& text) {
    StackEntry* e = push();
    e->kind = stSTRING;
    e->text = text;
}
// The address a return goes back to: after the gosub (stRETADD) or the call (stRETADDCALL).
[[gnu::always_inline]] inline StackEntry* push_return_address(int kind, Command* from) {
    StackEntry* e = push();
    e->kind = kind;
    e->cmd = from;
    return e;
}
inline double pop_number() { return pop(stNUMBER)->value; }

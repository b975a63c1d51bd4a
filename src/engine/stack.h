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
StackEntry* push();
StackEntry* pop(int kind);
inline StackEntry* top_entry() { return stackhead->next; }
std::string stackdesc(int kind);
void swap();
void duplicate();
int count_args(bool skip_top);
void reshufflestack(StackEntry* entry);
// Removes the entries from below the top `keep` entries (0 or 1) down to last_removed inclusive.
void remove_below_top(int keep, StackEntry* last_removed);

inline void push_number(double value) {
    StackEntry* e = push();
    e->kind = stNUMBER;
    e->value = value;
}
inline void push_string(const std::string& text) {
    StackEntry* e = push();
    e->kind = stSTRING;
    e->text = text;
}
inline double pop_number() { return pop(stNUMBER)->value; }

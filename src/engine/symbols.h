// Variables and arrays in stacked symbol lists: one global list, one more per active call.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/diagnostics.h"

struct Array;

enum SymbolType { SYM_STRING = 0, SYM_NUMBER = 1, SYM_FREE = 2, SYM_ARRAY = 3 };
enum SymbolMode { SEARCH = 0, SEARCH_CALLER = 1, ADD_LOCAL = 2, ADD_GLOBAL = 3, SEARCH_LOCAL = 4 };

struct Symbol {
    int type = SYM_NUMBER;
    Symbol* link = nullptr;
    Symbol* next = nullptr;
    std::string text;
    Array* array = nullptr;
    double value = 0;
    int ordinal = 0;  // position in its list, for the debug report of a lookup
    int id = 0;       // the name's number (see name_id): lookups compare numbers, and the name is kept once
};

struct SymbolList {
    Symbol* first = nullptr;
    Symbol* last = nullptr;
    int count = 0;
    SymbolList* above = nullptr;
    SymbolList* below = nullptr;
    // The global list can grow large: an index by type and name number keeps lookups constant.
    std::vector<Symbol*> index[4];
};

extern SymbolList* symroot;
extern SymbolList* symhead;

// Every name gets a number the first time it is looked up; equal names, equal numbers.
int name_id(const std::string& name);
// The name of a number that name_id gave.
const std::string& name_of(int id);
const std::string& symbol_name(const Symbol* symbol);

Symbol* get_sym(const std::string& name, int type, int mode);
// The same for a name whose number is known.
Symbol* get_sym(int id, const std::string& name, int type, int mode);
// Appends a new symbol to the current list, as get_sym's ADD_LOCAL does when it finds none.
Symbol* create_local_symbol(int id, int type);
// symbol stands for target from now on, as an array parameter for the caller's array or a static
// for its keeper; the debug level reports it.
void report_link(const Symbol* symbol, const Symbol* target);
inline void link_symbols(Symbol* symbol, Symbol* target) {
    symbol->link = target;
    if (infolevel >= DEBUG) [[unlikely]] report_link(symbol, target);
}
void freesym(Symbol* symbol);
void pushsymlist();
// Every call has a list of its own, so lists count the calls in progress. Real programs nest calls
// far less deep than this, and a million of the smallest calls take about half a gigabyte: an
// endless recursion ends with a report of its own before it takes all memory.
constexpr int MOST_NESTED_CALLS = 1000000;
extern int nested_calls;
[[noreturn]] void report_calls_nested_too_deep();
// Whether one more call would nest too deep.
inline bool calls_nested_deepest() { return nested_calls >= MOST_NESTED_CALLS; }
// Puts list on top of the stack of lists.
inline void push_list(SymbolList* list) {
    if (symhead) {
        if (calls_nested_deepest()) report_calls_nested_too_deep();
        ++nested_calls;
        symhead->above = list;
        list->below = symhead;
    } else {
        symroot = list;
    }
    symhead = list;
}
// Takes the top list off the stack of lists and returns it.
inline SymbolList* pop_list() {
    --nested_calls;
    SymbolList* list = symhead;
    symhead = list->below;
    symhead->above = nullptr;
    list->below = nullptr;
    return list;
}
// Drops the top list with its symbols.
void popsymlist();
void dump_sym();

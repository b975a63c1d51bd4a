// Variables and arrays in stacked symbol lists: one global list, one more per active call.
#pragma once
#include <string>
#include <unordered_map>

struct Array;

enum SymbolType { SYM_STRING = 0, SYM_NUMBER = 1, SYM_FREE = 2, SYM_ARRAY = 3 };
enum SymbolMode { SEARCH = 0, SEARCH_CALLER = 1, ADD_LOCAL = 2, ADD_GLOBAL = 3, SEARCH_LOCAL = 4 };

struct Symbol {
    int type = SYM_NUMBER;
    Symbol* link = nullptr;
    Symbol* next = nullptr;
    std::string name;
    std::string text;
    Array* array = nullptr;
    double value = 0;
    int ordinal = 0;  // position in its list, for the debug report of a lookup
};

struct SymbolList {
    Symbol* first = nullptr;
    Symbol* last = nullptr;
    int count = 0;
    SymbolList* above = nullptr;
    SymbolList* below = nullptr;
    // The global list can grow large: an index by type and name keeps lookups constant.
    std::unordered_map<std::string, Symbol*> index[4];
};

extern SymbolList* symroot;
extern SymbolList* symhead;

Symbol* get_sym(const std::string& name, int type, int mode);
Symbol* create_symbol(int type, const std::string& name);
void link_symbols(Symbol* symbol, Symbol* target);
void freesym(Symbol* symbol);
void pushsymlist();
void popsymlist();
void dump_sym();

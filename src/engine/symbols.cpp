/*
 * Keeps symbols in a stack of lists, symroot at the bottom and symhead on top, and finds them by
 * type and name number. A lookup tries the top list, or the one below it for SEARCH_CALLER, and
 * then, unless the mode is a local one, goes straight to the global list; the lists between are
 * not seen. pushsymlist and popsymlist add and drop the top list. Dropped symbols and lists wait
 * in spare pools for the next push or append, so they must be reset on the way in.
 */
#include "engine/symbols.h"

#include <cstdlib>
#include <unordered_map>
#include <vector>

#include "engine/arrays.h"
#include "engine/diagnostics.h"

SymbolList* symroot = nullptr;
SymbolList* symhead = nullptr;
int nested_calls = 0;

void report_calls_nested_too_deep() {
    error(FATAL, format("subroutine calls nested too deep (more than %d levels), cannot proceed.", MOST_NESTED_CALLS));
    std::abort();  // a fatal report does not return
}

namespace {

// Calls create and drop a symbol list and its locals each time: both are kept for reuse instead of
// going back to the allocator.
std::vector<Symbol*> spare_symbols;
std::vector<SymbolList*> spare_lists;

// A spare comes back just as it was dropped: a field added to Symbol or SymbolList must also be
// reset in freesym or popsymlist. A symbol's type is the exception, as append_symbol sets it.
template <typename Record>
Record* take_spare(std::vector<Record*>& spares) {
    if (spares.empty()) return new Record;
    Record* record = spares.back();
    spares.pop_back();
    return record;
}

const char* array_suffix(int type) { return type == SYM_ARRAY ? "()" : ""; }

std::unordered_map<std::string, int> name_ids;
// The names by number: the map's keys, which stay where they are as the map grows.
std::vector<const std::string*> names;

// Finds a symbol in one list; `compared` counts the symbols a walk in list order would compare.
Symbol* find_in_list(SymbolList* list, int id, int type, int& compared) {
    if (list == symroot) {
        const std::vector<Symbol*>& index = list->index[type];
        Symbol* found = static_cast<size_t>(id) < index.size() ? index[static_cast<size_t>(id)] : nullptr;
        // Counts as a walk would: a hit with ordinal 3 adds 3, a miss in a list of 10 adds 10.
        compared += found ? found->ordinal : list->count;
        return found;
    }
    for (Symbol* s = list->first; s; s = s->next) {
        ++compared;
        if (s->id == id && s->type == type) return s;
    }
    return nullptr;
}

Symbol* append_symbol(SymbolList* list, int id, int type) {
    Symbol* s = take_spare(spare_symbols);
    s->type = type;
    s->id = id;
    s->ordinal = ++list->count;
    if (list->last) list->last->next = s;
    else list->first = s;
    list->last = s;
    if (list == symroot) {
        std::vector<Symbol*>& index = list->index[type];
        // Grows just far enough: id 7 with 3 slots makes 8, and the gaps stay null, which
        // find_in_list takes for a miss.
        if (index.size() <= static_cast<size_t>(id)) index.resize(static_cast<size_t>(id) + 1, nullptr);
        index[static_cast<size_t>(id)] = s;
    }
    return s;
}

void report_removal(const Symbol* symbol) {
    const char* name = name_of(symbol->id).c_str();
    if (symbol->link) error(DEBUG, format("removing linked symbol '%s'", name));
    else if (symbol->type == SYM_STRING) error(DEBUG, format("removing string symbol '%s'", name));
    else if (symbol->type == SYM_ARRAY) error(DEBUG, format("removing array symbol '%s()'", name));
    else error(DEBUG, format("removing numeric symbol '%s'", name));
}

}  // namespace

const std::string& name_of(int id) { return *names[static_cast<size_t>(id)]; }

int name_id(const std::string& name) {
    // The map's size before the insertion is the new number, so the first name gets 0 and sits at
    // names[0]. A known name inserts nothing and keeps its number.
    auto found = name_ids.try_emplace(name, static_cast<int>(name_ids.size()));
    if (found.second) names.push_back(&found.first->first);
    return found.first->second;
}

const std::string& symbol_name(const Symbol* symbol) { return name_of(symbol->id); }

Symbol* get_sym(const std::string& name, int type, int mode) {
    if (name.empty()) return nullptr;
    return get_sym(name_id(name), name, type, mode);
}

// id must be the number of name: the search goes by id alone, while name serves the empty check
// and the reports.
Symbol* get_sym(int id, const std::string& name, int type, int mode) {
    if (name.empty()) return nullptr;
    SymbolList* list = symhead;
    if (mode == SEARCH_CALLER && list->below) list = list->below;
    int compared = 0, lists = 0;
    for (;;) {
        ++lists;
        if (Symbol* s = find_in_list(list, id, type, compared)) {
            if (infolevel >= DEBUG) {
                if (s->link)
                    error(DEBUG, format("found symbol '%s%s', linked to %s after searching %d symbol(s) in %d stack(s)",
                                        name.c_str(), array_suffix(type), symbol_name(s->link).c_str(), compared, lists));
                else
                    error(DEBUG, format("found symbol '%s%s' after searching %d symbol(s) in %d stack(s)", name.c_str(),
                                        array_suffix(type), compared, lists));
            }
            // Follows one link only, so a target that is itself linked would be returned as it is.
            return s->link ? s->link : s;
        }
        // The totals run on into the global list: a miss among 4 locals, then a hit at ordinal 3,
        // reports 7 symbols in 2 stacks. ADD_GLOBAL also comes this way, so an existing local
        // symbol is returned before a global one is made.
        if (mode == SEARCH_LOCAL || mode == ADD_LOCAL || list == symroot) break;
        list = symroot;
    }
    if (mode == ADD_LOCAL) return create_local_symbol(id, type);
    if (mode == ADD_GLOBAL) {
        if (infolevel >= DEBUG) error(DEBUG, format("created global symbol %s%s", name.c_str(), array_suffix(type)));
        return append_symbol(symroot, id, type);
    }
    return nullptr;
}

// Does not look for an equal symbol first; with a duplicate in a local list, lookups would go on
// finding the earlier one.
Symbol* create_local_symbol(int id, int type) {
    if (infolevel >= DEBUG) {
        error(DEBUG, format("created local symbol %s%s", name_of(id).c_str(), array_suffix(type)));
    }
    return append_symbol(symhead, id, type);
}

void report_link(const Symbol* symbol, const Symbol* target) {
    error(DEBUG, format("linking symbol '%s' to '%s'", symbol_name(symbol).c_str(), symbol_name(target).c_str()));
}

// Leaves the symbol's list untouched, so the caller must take it out or, as popsymlist does, empty
// the whole list. The report comes first because it reads the id and link that are cleared below.
void freesym(Symbol* symbol) {
    if (infolevel >= DEBUG) report_removal(symbol);
    // A linked symbol stands for its target, which keeps the array.
    if (!symbol->link) delete symbol->array;
    symbol->link = nullptr;
    symbol->next = nullptr;
    symbol->text.clear();
    symbol->array = nullptr;
    symbol->value = 0;
    symbol->ordinal = 0;
    symbol->id = 0;
    spare_symbols.push_back(symbol);
}

void pushsymlist() { push_list(take_spare(spare_lists)); }

void popsymlist() {
    SymbolList* list = symhead;
    int count = 0;
    Symbol* s = list->first;
    while (s) {
        // Read before freesym clears it.
        Symbol* next = s->next;
        freesym(s);
        s = next;
        ++count;
    }
    if (infolevel >= DEBUG) error(DEBUG, format("removed symbol list with %d symbols", count));
    pop_list();
    // Only the global list uses its index, and it is never popped.
    list->first = list->last = nullptr;
    list->count = 0;
    spare_lists.push_back(list);
}

void dump_sym() {
    error(DUMP, "head of symbol stack");
    for (SymbolList* list = symhead; list; list = list->below) {
        std::string line;
        for (Symbol* s = list->first; s; s = s->next) {
            // Indexed by type, so the order must follow SymbolType.
            static const char* const type_names[] = {" STRING:", " NUMBER:", " FREE:", " ARRAY:"};
            line += type_names[s->type];
            line += symbol_name(s);
        }
        error(DUMP, line);
    }
    error(DUMP, "root of symbol stack");
}

// The subroutine protocol in fused form. A call runs about a dozen commands of protocol: the call
// itself, the head (new symbol list, cleared references, the argument count, a check, a local and a
// store for every parameter, the check and removal of the free entry) and the end (cleared
// references, the list dropped, the return value checked, the return). The fused forms do the same
// work in one step each whenever the arguments fit the parameters exactly; anything else (missing
// or mismatched arguments, a wrong return value, a call nested too deep) runs the original
// commands, which report it.
//
// Two results of the original commands are known in advance and are not computed again: right after
// the head, and right after a call of the same subroutine returns, every command of the body that
// names a parameter would find that parameter's local, so their caches are filled at once (and the
// fused forms that read a parameter take it from the frame of the call they run in, which needs no
// cache at all); and the local `numparams` is made only when the body names it or the symbol lists
// may be shown (a dump through poke), as nothing else can find it. A returned number goes straight
// into the place of the return address.
#include "engine/fused_calls.h"

#include <algorithm>
#include <deque>
#include <unordered_map>
#include <vector>

#include "engine/command.h"
#include "engine/fusion.h"
#include "engine/stack.h"
#include "engine/symbols.h"
#include "engine/variables.h"

struct FusedSub {
    Command* clear;      // the head's CLEARREFS
    Command* last;       // the head's closing POP
    Command* body;       // the first command after the head
    int count_id;        // the name number of numparams
    bool counts_arguments;  // numparams is made: the body names it, or the lists may be shown
    // For every parameter: the REQUIRE that checks its argument, and the commands of the body that
    // name it: uses[uses_end[i - 1]] to uses[uses_end[i]] for parameter i.
    std::vector<Command*> checks;
    std::vector<Command*> uses;
    std::vector<size_t> uses_end;
    // The parameters' kinds, a bit for each, set for a string (SIGNATURE_NONE: too many to tell).
    std::uint64_t signature = 0;
    // The symbols of a fresh frame (numparams when it is made, the parameters), and the frames.
    std::vector<std::pair<int, int>> frame_symbols;
    FramePool* pool = nullptr;
};

namespace {

std::deque<FusedSub> fused_subs;
std::deque<FramePool> frame_pools;
// The subroutines by the clear count that the commands of their bodies point to.
std::unordered_map<const std::uint64_t*, FusedSub*> subs_by_clear_count;

constexpr int COMMANDS_PER_PARAMETER = 3;

Command* skip_parameter(Command* require) {
    for (int i = 0; i < COMMANDS_PER_PARAMETER; ++i) require = require->next;
    return require;
}

int number_of(Command* named) {
    if (named->name_number < 0) named->name_number = name_id(named->name);
    return named->name_number;
}

// A bit for each of count values, set where is_string(i) holds; SIGNATURE_NONE for too many.
template <typename IsString>
std::uint64_t signature_by(size_t count, IsString is_string) {
    if (count >= 64) return SIGNATURE_NONE;
    std::uint64_t signature = 0;
    for (size_t i = 0; i < count; ++i) {
        if (is_string(i)) signature |= std::uint64_t{1} << i;
    }
    return signature;
}

// A parameter of a plain kind, declared by its MAKELOCAL and stored by the command after it.
bool is_plain_parameter(Command* require) {
    Command* local = require->next;
    Command* store = local->next;
    if (require->type != cREQUIRE || local->type != cMAKELOCAL) return false;
    if (require->args == stNUMBER) return local->args == SYM_NUMBER && store->type == cPOPDBLSYM && store->name == local->name;
    if (require->args == stSTRING) return local->args == SYM_STRING && store->type == cPOPSTRSYM && store->name == local->name;
    return false;
}

// The kind of symbol a command of the body reads or writes as a plain variable, or -1.
int variable_kind(const Command* c) {
    switch (c->type) {
        case cPUSHDBLSYM: case cPOPDBLSYM: return SYM_NUMBER;
        case cPUSHSTRSYM: case cPOPSTRSYM: case cPUSHSTRPTR: return SYM_STRING;
        default: return -1;
    }
}

// Matches the head of a subroutine: PUSHSYMLIST, CLEARREFS, NUMPARAM, then for every parameter
// REQUIRE, MAKELOCAL and POPDBLSYM or POPSTRSYM, then REQUIRE (of the free entry) and POP.
bool match_head(Command* c, bool lists_shown, FusedSub& sub) {
    if (c->type != cPUSHSYMLIST) return false;
    sub.clear = c->next;
    Command* count = sub.clear->next;
    if (sub.clear->type != cCLEARREFS || sub.clear->jump || count->type != cNUMPARAM) return false;
    sub.count_id = number_of(count);
    Command* require = count->next;
    // Every local must be new in the fresh list: a repeated name is the original commands' error.
    for (; is_plain_parameter(require); require = skip_parameter(require)) {
        int id = number_of(require->next);
        if (id == sub.count_id) return false;
        for (Command* earlier : sub.checks) {
            if (earlier->next->name_number == id) return false;
        }
        sub.checks.push_back(require);
    }
    if (require->type != cREQUIRE || require->args != stFREE || require->next->type != cPOP) return false;
    sub.last = require->next;
    sub.body = sub.last->run_next;
    sub.counts_arguments = lists_shown;
    for (Command* named = count->nextref; named; named = named->nextref) {
        if (!named->name.empty() && number_of(named) == sub.count_id) sub.counts_arguments = true;
    }
    if (sub.counts_arguments) sub.frame_symbols.emplace_back(sub.count_id, SYM_NUMBER);
    for (Command* check : sub.checks) sub.frame_symbols.emplace_back(check->next->name_number, check->next->args);
    // The head's own stores run only when the call is not fused, and cache for themselves then.
    for (Command* check : sub.checks) {
        Command* local = check->next;
        for (Command* named = count->nextref; named; named = named->nextref) {
            if (named->sequence <= sub.last->sequence) continue;
            if (!named->name.empty() && number_of(named) == local->name_number && variable_kind(named) == local->args) {
                sub.uses.push_back(named);
            }
        }
        sub.uses_end.push_back(sub.uses.size());
    }
    sub.signature = signature_by(sub.checks.size(), [&](size_t i) { return sub.checks[i]->args == stSTRING; });
    return true;
}

// The end of a subroutine: CLEARREFS (pointing back to the head), POPSYMLIST, RETVAL, RET_FROM_FUN.
bool match_end(Command* c) {
    if (c->type != cCLEARREFS || !c->jump) return false;
    Command* drop = c->next;
    Command* value = drop->next;
    return drop->type == cPOPSYMLIST && value->type == cRETVAL && value->next->type == cRET_FROM_FUN;
}

// Whether the arguments fit the parameters exactly: the first argument is `first`, the others follow
// it towards the top of the stack (upwards) or away from it.
bool arguments_fit(const FusedSub& sub, StackEntry* first, bool upwards) {
    StackEntry* argument = first;
    for (Command* require : sub.checks) {
        if (argument->kind != require->args) return false;
        argument = upwards ? argument->prev : argument->next;
    }
    return true;
}

// Points the commands of the body that name parameter i at its symbol; all of them count their
// clears on the head, which stands at `cleared`.
void cache_uses(const FusedSub& sub, size_t i, Symbol* symbol, std::uint64_t cleared) {
    Command* const* use = sub.uses.data() + (i == 0 ? 0 : sub.uses_end[i - 1]);
    Command* const* end = sub.uses.data() + sub.uses_end[i];
    for (; use != end; ++use) {
        (*use)->symbol = symbol;
        (*use)->symbol_cleared = cleared;
    }
}

// Where parameter i stands among a frame's kept symbols: after numparams when that is made.
int kept_index(const FusedSub& sub, size_t i) { return static_cast<int>(i) + (sub.counts_arguments ? 1 : 0); }

// The frame's parameters, in order.
Symbol* const* parameters_in(const FusedSub& sub, const SymbolList* frame) {
    return frame->kept.data() + kept_index(sub, 0);
}

// Points every command of the body that names a parameter at the parameter's symbol in the frame.
void fill_parameter_caches(const FusedSub& sub, const SymbolList* frame) {
    if (sub.uses.empty()) return;
    Symbol* const* parameters = parameters_in(sub, frame);
    for (size_t i = 0; i < sub.checks.size(); ++i) cache_uses(sub, i, parameters[i], sub.clear->clear_count);
}

// The head's work on arguments that fit: the new list and its locals, from a kept frame.
// set_parameter(symbol, i) gives the i-th parameter's symbol its argument.
template <typename SetParameter>
void enter(const FusedSub& sub, SetParameter set_parameter) {
    SymbolList* frame = push_frame(*sub.pool, &sub, sub.frame_symbols);
    std::uint64_t cleared = ++sub.clear->clear_count;
    if (sub.counts_arguments) frame->first->value = static_cast<double>(sub.checks.size());
    Symbol* const* parameters = parameters_in(sub, frame);
    bool caches = !sub.uses.empty();
    for (size_t i = 0; i < sub.checks.size(); ++i) {
        set_parameter(parameters[i], i);
        if (caches) cache_uses(sub, i, parameters[i], cleared);
    }
}

// The same with the arguments on the stack, which stay there: the first is `first`, the others
// follow it towards the top of the stack (upwards) or away from it.
void enter(const FusedSub& sub, StackEntry* first, bool upwards) {
    StackEntry* argument = first;
    enter(sub, [&](Symbol* symbol, size_t) {
        if (argument->kind == stNUMBER) symbol->value = argument->value;
        else symbol->text.swap(argument->text);
        argument = upwards ? argument->prev : argument->next;
    });
}

// The end's work on the frame: the references cleared and the list dropped.
void leave_frame(Command* clear) {
    Command* head = clear->jump;
    ++head->clear_count;
    if (!drop_bare_frame()) popsymlist();
    // Back in a call of the same subroutine, its parameters are what its body finds again.
    if (symhead->owner && static_cast<const FusedSub*>(symhead->owner)->clear == head) {
        fill_parameter_caches(*static_cast<const FusedSub*>(symhead->owner), symhead);
    }
}

// Leaves the call's return address on the stack and returns the first command of the body.
Command* finish_call(const FusedSub& sub, Command* call) {
    StackEntry* address = push();
    address->kind = stRETADDCALL;
    address->cmd = call;
    return sub.body;
}

// The free entry below the arguments of a call that has not pushed its return address yet.
StackEntry* free_entry_below_arguments(size_t count) {
    StackEntry* e = stackhead->next;
    for (size_t i = 0; i < count && e != stackroot; ++i) e = e->next;
    return e != stackroot && e->kind == stFREE ? e : nullptr;
}

}  // namespace

std::uint64_t signature_of_values(const PushedValue* values, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        if (values[i].kind == PushedValue::FREE_ENTRY) return SIGNATURE_NONE;
    }
    return signature_by(count, [&](size_t i) { return values[i].kind == PushedValue::STRING; });
}

void fuse_sub_protocol(Command* c, bool lists_shown) {
    if (c->type == cPUSHSYMLIST) {
        FusedSub sub;
        if (!match_head(c, lists_shown, sub)) return;
        sub.pool = &frame_pools.emplace_back();
        c->fused_sub = &fused_subs.emplace_back(std::move(sub));
        subs_by_clear_count[&c->fused_sub->clear->clear_count] = c->fused_sub;
        c->fused = fSUB_ENTRY;
    } else if (match_end(c)) {
        c->fused = fSUB_END;
    }
}

bool take_parameter_read(Command* read, FrameParameter& where) {
    if (read->type != cPUSHDBLSYM && read->type != cPUSHSTRSYM) return false;
    auto found = subs_by_clear_count.find(read->cleared);
    if (found == subs_by_clear_count.end()) return false;
    FusedSub& sub = *found->second;
    for (size_t i = 0; i < sub.checks.size(); ++i) {
        const Command* local = sub.checks[i]->next;
        if (number_of(read) != local->name_number || variable_kind(read) != local->args) continue;
        where = {&sub, kept_index(sub, i)};
        auto first = sub.uses.begin() + static_cast<std::ptrdiff_t>(i == 0 ? 0 : sub.uses_end[i - 1]);
        auto end = sub.uses.begin() + static_cast<std::ptrdiff_t>(sub.uses_end[i]);
        auto use = std::find(first, end, read);
        if (use != end) {
            sub.uses.erase(use);
            for (size_t j = i; j < sub.uses_end.size(); ++j) --sub.uses_end[j];
        }
        return true;
    }
    return false;
}

bool fuse_return_value(Command* push) {
    switch (push->type) {
        case cPUSHDBLSYM: case cPUSHSTRSYM: case cPUSHDBL: case cPUSHSTR: break;
        default: return false;
    }
    if (!match_end(push->next)) return false;
    push->fused = fRETURN_VALUE;
    FrameParameter parameter;
    if (take_parameter_read(push, parameter)) {
        push->fused_sub = parameter.owner;
        push->frame_index = parameter.index;
    }
    return true;
}

void fuse_call(Command* call) {
    Command* entry = call->jump ? call->jump->run_next : nullptr;
    if (entry && entry->fused == fSUB_ENTRY) {
        call->fused = fCALL;
        call->fused_sub = entry->fused_sub;
    }
}

Command* run_call(Command* call) {
    const FusedSub& sub = *call->fused_sub;
    StackEntry* free_entry = free_entry_below_arguments(sub.checks.size());
    if (!free_entry || !arguments_fit(sub, free_entry->prev, true) || calls_nested_deepest()) return nullptr;
    enter(sub, free_entry->prev, true);
    // The arguments and the free entry go; the return address takes the free entry's place.
    stackhead = free_entry;
    return finish_call(sub, call);
}

Command* run_call_direct(Command* call, const PushedValue* arguments, size_t count, std::uint64_t signature) {
    const FusedSub& sub = *call->fused_sub;
    if (count != sub.checks.size() || signature != sub.signature || signature == SIGNATURE_NONE || calls_nested_deepest()) {
        return nullptr;
    }
    enter(sub, [&](Symbol* symbol, size_t i) {
        if (arguments[i].kind == PushedValue::NUMBER) symbol->value = *arguments[i].value;
        else symbol->text = *arguments[i].text;
    });
    return finish_call(sub, call);
}

Command* run_sub_entry(Command* symbol_list) {
    // Reached through the original call commands: the arguments are on top, the first on top, then
    // the free entry and the return address.
    const FusedSub& sub = *symbol_list->fused_sub;
    StackEntry* first = stackhead->next;
    StackEntry* free_entry = first;
    for (size_t i = 0; i < sub.checks.size() && free_entry != stackroot; ++i) free_entry = free_entry->next;
    if (free_entry == stackroot || free_entry->kind != stFREE || !arguments_fit(sub, first, false) || calls_nested_deepest()) {
        return nullptr;
    }
    enter(sub, first, false);
    stackhead = free_entry;
    return sub.body;
}

Command* run_sub_end(Command* clear) {
    Command* value_check = clear->next->next;
    int given = value_check->args;
    int declared = value_check->tag;
    if (given != 0 && given != declared) return nullptr;
    StackEntry* address = given ? stackhead->next->next : stackhead->next;
    if (address->kind != stRETADDCALL) return nullptr;
    leave_frame(clear);
    if (given == 0) {
        // A return without a value returns the empty value of the subroutine's kind.
        if (declared == 2) push_string("");
        else push_number(0);
    }
    // The value takes the return address's place.
    StackEntry* value = stackhead->next;
    Command* call = address->cmd;
    address->kind = value->kind;
    address->value = value->value;
    if (value->kind == stSTRING) address->text.swap(value->text);
    address->shared = value->shared;
    address->cmd = nullptr;
    stackhead = value;
    return call->run_next;
}

Command* run_return_value(Command* push) {
    Symbol* variable = nullptr;
    if (push->type == cPUSHDBLSYM || push->type == cPUSHSTRSYM) {
        if (push->frame_index >= 0) variable = kept_symbol(push->fused_sub, push->frame_index);
        // A variable not found yet is looked up by the original command.
        if (!variable && !symbol_cached(push)) return nullptr;
        if (!variable) variable = push->symbol;
    }
    switch (push->type) {
        case cPUSHDBLSYM: return return_number(push->run_next, variable->value);
        case cPUSHSTRSYM: push_string(variable->text); break;
        case cPUSHDBL: return return_number(push->run_next, push->number);
        default: push_string(push->text); break;
    }
    return run_end_at_once(push->run_next);
}

Command* run_end_at_once(Command* next) {
    // When the end can not run fused, its own commands run.
    Command* after = next->fused == fSUB_END ? run_sub_end(next) : nullptr;
    return after ? after : next;
}

Command* return_number(Command* clear, double value) {
    const Command* value_check = clear->next->next;
    StackEntry* address = stackhead->next;
    if (value_check->args != 1 || value_check->tag != 1 || address->kind != stRETADDCALL) {
        push_number(value);
        return clear;
    }
    leave_frame(clear);
    Command* call = address->cmd;
    address->kind = stNUMBER;
    address->value = value;
    address->shared = nullptr;
    address->cmd = nullptr;
    return call->run_next;
}

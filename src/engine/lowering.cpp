// The lowering's driver: what it learns of the command list before lowering it (the subroutines,
// the names each proves, the points where paths meet), the pass itself, and the final placing of
// every operand.
#include "engine/lowering.h"

#include <algorithm>
#include <climits>

#include "engine/call_frames.h"
#include "engine/case_tables.h"
#include "engine/flow.h"
#include "engine/jump_targets.h"
#include "engine/stack.h"
#include "engine/subroutines.h"
#include "engine/symbols.h"
#include "engine/variables.h"

namespace lowering {

namespace {

std::uint64_t key_of(int id, int type) { return static_cast<std::uint64_t>(id) * 4 + static_cast<std::uint64_t>(type); }

// The name a static variable's command gives the local it links: without the part from the at sign.
int static_local_name(const Command* c) { return name_id(c->name.substr(0, c->name.find('@'))); }

// The symbol type of the variable a command names, or -1 for a command that names none.
int variable_type(const Command* c) {
    switch (c->type) {
        case cPUSHDBLSYM: case cPOPDBLSYM: return SYM_NUMBER;
        case cPUSHSTRSYM: case cPOPSTRSYM: case cPUSHSTRPTR: return SYM_STRING;
        case cDOARRAY: case cFUNCTION_OR_ARRAY: case cSTRINGFUNCTION_OR_ARRAY: case cDIM: return SYM_ARRAY;
        default: return -1;
    }
}

}  // namespace

bool Spot::in_frame() const {
    return where == Where::SLOT_VALUE || where == Where::SLOT_TEXT || where == Where::SLOT_SYMBOL ||
           where == Where::STEP_NUMBER || where == Where::STEP_TEXT || where == Where::SWITCH_NUMBER ||
           where == Where::SWITCH_TEXT;
}

bool ends_straight_run(const Command* c) {
    return transfers_control(c->type) || (c->type == cCLEARREFS && c->jump);  // the end of a subroutine
}

Lowering::Lowering(LoweredProgram& program) : program_(program) {}

void Lowering::run() {
    for (Command* c = cmdroot; c != cmdhead; c = c->next) {
        program_pokes_ |= c->type == cPOKE || c->type == cPOKEFILE;
        program_executes_ |= c->type == cEXECUTE || c->type == cEXECUTE2;
    }
    joins_.assign(static_cast<size_t>(commandcount) + 1, nullptr);
    find_units();
    find_kept_switches();
    {
        std::vector<std::pair<int, int>> branches;
        find_joins(branches);
        BranchIndex index(std::move(branches));
        auto by_key = [](const auto& a, const auto& b) { return a.key < b.key; };
        for (Unit& unit : units_) {
            if (unit.body) prove_later_locals(unit, index);
            std::sort(unit.proven.begin(), unit.proven.end(), by_key);
            std::sort(unit.prefix_statics.begin(), unit.prefix_statics.end());
        }
    }
    size_t sequences = static_cast<size_t>(commandcount) + 1;
    program_.after_command.assign(sequences, -1);
    program_.resumed_by_stack.assign(sequences, -1);
    program_.resumed_by_value.assign(sequences, -1);
    consumed_.assign(sequences, false);
    // A program has fewer operations than commands, as a rule: reserved at once, the tables per
    // operation seldom grow by copying, which would hold the old and the new table at once.
    program_.operations.reserve(sequences);
    program_.stack_effects.reserve(sequences);
    wheres_.reserve(sequences);
    side_count_.reserve(sequences);
    unit_of_op_.reserve(sequences);
    unit_ = &main_;
    for (Command* c = cmdroot; c != cmdhead; c = c->next) {
        if (ending_clear_ && !continues_ending(c)) settle_ending();
        if (Unit* entered = unit_entered_at(c)) unit_ = entered;
        if (Join* join = join_if_any(c)) arrive(*join);
        program_.after_command[static_cast<size_t>(c->sequence)] = next_operation();
        if (unit_->sub && c == unit_->body) unit_->sub->body = next_operation();
        lowering_ = c;
        if (reachable_ && !consumed_[static_cast<size_t>(c->sequence)]) lower(c);
        if (ending_clear_) ending_last_ = c;
        if (c == unit_->last) unit_ = &main_;
    }
    // A routine that leads past the last command ends the run, as the dispatcher does at the end record.
    program_.after_command[0] = next_operation();
    emit(oEND, cmdhead);
    finish();
}

Command* Lowering::jump_in_unit(const Command* c) {
    Command* target = combinable_jump(c);
    return target && unit_of(target) == unit_of(c) ? target : nullptr;
}

void Lowering::find_units() {
    std::vector<std::uint64_t> declarations;
    for (Command* c = cmdroot; c != cmdhead; c = c->next) {
        if (c->type != cUSER_FUNCTION) continue;
        Unit& unit = units_.emplace_back();
        unit_starts_.push_back(c->sequence);
        unit.first = c;
        unit.sub = &program_.subroutines.emplace_back();
        Command* end = c->next;
        while (end != cmdhead && end->type != cEND_FUNCTION) end = end->next;
        unit.last = end == cmdhead ? end->prev : end;
        declarations.clear();
        for (Command* d = c->next; d != end && d != cmdhead; d = d->next) {
            if (d->type == cMAKELOCAL) declarations.push_back(key_of(d->name.id(), d->args));
            else if (d->type == cMAKESTATIC) declarations.push_back(key_of(static_local_name(d), d->args));
            else if (d->type == cARRAYLINK) declarations.push_back(key_of(d->name.id(), SYM_ARRAY));
            else if (d->type == cNUMPARAM) declarations.push_back(key_of(d->name.id(), SYM_NUMBER));
        }
        std::sort(declarations.begin(), declarations.end());
        for (std::uint64_t key : declarations) {
            if (unit.declared.empty() || unit.declared.back().key != key) unit.declared.push_back({key, 0});
            ++unit.declared.back().count;
        }
        analyse_head(unit);
    }
}

// A unit reaches from its head to the first END_FUNCTION after it; where one ends with the end of
// another (a head before the end of the one before it), its commands from there on are its own.
// Most lookups are of the unit found last or of the one after it, which are tried first.
Unit* Lowering::unit_of(const Command* c) {
    const int sequence = c->sequence;
    // Whether u is the last unit that starts at or before the command.
    auto last_start = [&](size_t u) {
        return u < unit_starts_.size() && unit_starts_[u] <= sequence &&
               (u + 1 == unit_starts_.size() || sequence < unit_starts_[u + 1]);
    };
    size_t unit = last_unit_found_;
    if (!last_start(unit) && !last_start(++unit)) {
        auto after = std::upper_bound(unit_starts_.begin(), unit_starts_.end(), sequence);
        if (after == unit_starts_.begin()) return &main_;
        unit = static_cast<size_t>(after - unit_starts_.begin()) - 1;
    }
    last_unit_found_ = unit;
    return sequence <= units_[unit].last->sequence ? &units_[unit] : &main_;
}

// The head as the grammar lays it out: PUSHSYMLIST, CLEARREFS, NUMPARAM, then for every parameter
// REQUIRE with MAKELOCAL and its store, or REQUIRE with ARRAYLINK, then REQUIRE of the free entry and
// POP. Where it declares every name once, its names are the frame's slots from the head on; a head
// of any other layout proves nothing, and its commands report what is wrong with it at every call.
void Lowering::analyse_head(Unit& unit) {
    Subroutine& sub = *unit.sub;
    sub.frames = new CallFramePool;
    FrameLayout& layout = sub.frames->layout;
    Command* list = unit.first->next;
    Command* clear = list->next;
    Command* count = clear->next;
    if (list->type != cPUSHSYMLIST || clear->type != cCLEARREFS || clear->jump || count->type != cNUMPARAM) return;
    struct Parameter {
        Command* declare;
        int kind;
        int type;
    };
    std::vector<Parameter> parameters;
    Command* require = count->next;
    for (; require->type == cREQUIRE && require->args != stFREE;) {
        Command* declare = require->next;
        int kind = require->args;
        bool plain = (kind == stNUMBER || kind == stSTRING) && declare->type == cMAKELOCAL;
        bool array = (kind == stNUMARRAYREF || kind == stSTRINGARRAYREF) && declare->type == cARRAYLINK;
        if (!plain && !array) return;
        parameters.push_back({declare, kind, plain ? declare->args : SYM_ARRAY});
        require = plain ? declare->next->next : declare->next;
    }
    if (require->type != cREQUIRE || require->args != stFREE || require->next->type != cPOP) return;
    int count_id = count->name.id();
    if (unit.declarations(key_of(count_id, SYM_NUMBER)) != 1) return;
    for (const Parameter& p : parameters) {
        if (unit.declarations(key_of(p.declare->name.id(), p.type)) != 1) return;
    }
    sub.clear_count = clear->cleared;
    // numparams needs a slot only where it can be found: when the body names it, or when the
    // lists may be shown (a dump through poke).
    bool counts = program_pokes_;
    for (Command* d = count->nextref; d && d->sequence <= unit.last->sequence; d = d->nextref) {
        counts |= !d->name.empty() && variable_type(d) == SYM_NUMBER && d->name.id() == count_id;
    }
    if (counts) {
        sub.count_slot = static_cast<int>(layout.slots.size());
        layout.slots.push_back({count_id, SYM_NUMBER});
        unit.proven.push_back({key_of(count_id, SYM_NUMBER), sub.count_slot, nullptr});
    }
    sub.first_parameter_slot = static_cast<int>(layout.slots.size());
    for (const Parameter& p : parameters) {
        unit.proven.push_back({key_of(p.declare->name.id(), p.type), static_cast<int>(layout.slots.size()), nullptr});
        layout.slots.push_back({p.declare->name.id(), p.type});
        sub.parameter_kinds.push_back(p.kind);
        sub.parameter_commands.push_back(p.declare);
    }
    layout.kept = static_cast<int>(layout.slots.size());
    sub.fits_fast_calls = true;
    unit.body = require->next->next;
    analyse_prefix(unit);
}

// The body's straight start, which every call runs before anything else: a local declared there
// once is the frame's from its declaration on, a static declared there once is its keeper. (A name
// that the head proves and the straight start declares again counts as declared twice.)
void Lowering::analyse_prefix(Unit& unit) {
    FrameLayout& layout = unit.sub->frames->layout;
    Command* c = unit.body;
    for (; c != cmdhead && c->sequence <= unit.last->sequence; c = c->next) {
        if (c != unit.body && join_if_any(c)) break;
        if (ends_straight_run(c) || command_flow[c->type] == CommandFlow::MARK) break;
        if (c->type != cMAKELOCAL && c->type != cMAKESTATIC) continue;
        int id = c->type == cMAKELOCAL ? c->name.id() : static_local_name(c);
        std::uint64_t key = key_of(id, c->args);
        if (unit.declarations(key) != 1) continue;
        if (c->type == cMAKESTATIC) {
            unit.prefix_statics.push_back(key);
            continue;
        }
        int slot = static_cast<int>(layout.slots.size());
        layout.slots.push_back({id, c->args});
        unit.proven.push_back({key, slot, c});
    }
    if (c != cmdhead && c->sequence <= unit.last->sequence) unit.after_prefix = c;
}

namespace {

template <typename Entry>
const Entry* entry_of(const std::vector<Entry>& entries, std::uint64_t key) {
    auto at = std::lower_bound(entries.begin(), entries.end(), key, [](const Entry& e, std::uint64_t k) { return e.key < k; });
    return at != entries.end() && at->key == key ? &*at : nullptr;
}

}  // namespace

int Unit::declarations(std::uint64_t key) const {
    const Declared* entry = entry_of(declared, key);
    return entry ? entry->count : 0;
}

const Unit::Proven* Unit::proof(std::uint64_t key) const { return entry_of(proven, key); }

bool Unit::has_prefix_static(std::uint64_t key) const {
    return std::binary_search(prefix_statics.begin(), prefix_statics.end(), key);
}

Lowering::Access Lowering::access_of(Command* c, int type, int& slot) const {
    const Unit* unit = unit_;
    if (!unit->sub) return Access::LAZY;
    std::uint64_t key = key_of(c->name.id(), type);
    if (unit->declarations(key) == 0) return Access::LAZY;
    if (const Unit::Proven* proven = unit->proof(key)) {
        const Command* from = proven->from;
        if (!from || c->sequence > from->sequence) {
            slot = proven->slot;
            return Access::SLOT;
        }
        // Before its declaration the name is still the global one.
        return Access::LAZY;
    }
    if (unit->has_prefix_static(key)) return Access::LAZY;
    return Access::LOOKUP;
}

Command* combinable_jump(const Command* c) {
    switch (c->type) {
        case cGOTO: case cQGOTO: {
            Command* target = jump_target(c);
            return target && may_jump_between(c, target) ? target : nullptr;
        }
        case cBREAK: case cMINOR_BREAK: return break_target(c);
        case cCONTINUE: {
            int switches = 0;
            Command* target = continue_target(c, switches);
            return switches == 0 ? target : nullptr;
        }
        default: return nullptr;
    }
}

Command* shortcut_meeting(const Command* shortcut) {
    const Command* jump = shortcut->next;
    if (jump->type != cGOTO) return nullptr;
    Command* label = combinable_jump(jump);
    int combine = shortcut->type == cANDSHORT ? cAND : cOR;
    return label && label->type == cLABEL && label->next->type == combine ? label : nullptr;
}

Join& Lowering::new_join() {
    Join& join = join_store_.emplace_back();
    join.unit = unit_;
    return join;
}

Join& Lowering::join_at(const Command* c) {
    Join*& join = joins_[static_cast<size_t>(c->sequence)];
    if (!join) {
        join = &new_join();
        join->unit = unit_of(c);
    }
    return *join;
}

Join* Lowering::join_if_any(const Command* c) {
    return joins_[static_cast<size_t>(c->sequence)];
}

void Lowering::each_branch(const std::function<void(Branch, Command*, Command*)>& visit) {
    for (Command* c = cmdroot; c != cmdhead; c = c->next) {
        if (c->type == cNEXT_CASE && kept_switch(c)) {
            // Falling into the next case of a kept switch goes straight to its body.
            if (Command* body = fall_through_body(c)) visit(Branch::JUMP, c, body);
            continue;
        }
        if (command_control[static_cast<size_t>(c->type)] == CommandControl::ON) continue;
        using enum ControlCommand;
        switch (static_cast<ControlCommand>(c->type)) {
            case cGOTO: case cQGOTO: case cGOSUB: case cQGOSUB:
                visit(Branch::JUMP, c, jump_target(c));
                break;
            case cBREAK: case cMINOR_BREAK:
                visit(Branch::JUMP, c, break_target(c));
                break;
            case cCONTINUE: {
                int switches = 0;
                visit(Branch::JUMP, c, continue_target(c, switches));
                break;
            }
            case cDECIDE:
                // Lowered together with the jump it skips, or else a branch past it.
                if (!jump_in_unit(c->next)) visit(Branch::JUMP, c, c->next->next);
                break;
            case cSKIPONCE:
                // Lowered together with the jump it skips, or else run by its routine.
                if (!jump_in_unit(c->next)) {
                    visit(Branch::BY_ROUTINE, c, c->next);
                    visit(Branch::BY_ROUTINE, c, c->next->next);
                }
                break;
            case cANDSHORT: case cORSHORT:
                // Lowered together with the jump after it, whose label is where the shortcut meets
                // the right operand; the shortcut handles that point itself.
                if (Command* meeting = shortcut_meeting(c)) {
                    visit(Branch::SHORTCUT_MEETING, c, meeting);
                    c = c->next;
                } else {
                    visit(Branch::BY_ROUTINE, c, c->next);
                    visit(Branch::BY_ROUTINE, c, c->next->next);
                }
                break;
            case cSKIPPER:
                // Each jump of the list, which the routine selects; a FINDNOP follows every one.
                for (Command* jump = c->next; jump->type != cNOP; jump = jump->next->next) visit(Branch::BY_ROUTINE, c, jump);
                break;
            case cFINDNOP:
                visit(Branch::BY_ROUTINE, c, nop_after(c)->next);
                break;
            // A call goes to a subroutine's head, which find_joins makes a join of its own, and comes
            // back after itself; a return, an end and a clean of switches lead to no command of
            // their own unit.
            case cCALL: case cQCALL: case cEXECUTE: case cEXECUTE2: case cFUNCTION_OR_ARRAY: case cSTRINGFUNCTION_OR_ARRAY:
            case cRETURN: case cRET_FROM_FUN: case cEND: case cEXIT: case cCLEAN_SWITCH_MARK:
                break;
        }
    }
}

void Lowering::find_joins(std::vector<std::pair<int, int>>& branches) {
    each_branch([&](Branch kind, Command* from, Command* to) {
        if (!to) return;
        if (kind != Branch::SHORTCUT_MEETING) branches.emplace_back(from->sequence, to->sequence);
        switch (kind) {
            case Branch::JUMP: {
                Join& join = join_at(to);
                join.backward |= to->sequence <= from->sequence;
                break;
            }
            // Reached through a routine, which leaves every entry pushed.
            case Branch::BY_ROUTINE: join_at(to).pending.push_back({-1, {}}); break;
            case Branch::SHORTCUT_MEETING: shortcut_labels_.insert(to); break;
        }
    });
    // A subroutine's head is where calls with their arguments on the stack go, and, after it, its
    // body where calls that fit go.
    for (Unit& unit : units_) {
        join_at(unit.first->next).pending.push_back({-1, {}});
        if (unit.body) join_at(unit.body).pending.push_back({-1, {}});
    }
}

Lowering::BranchIndex::BranchIndex(std::vector<std::pair<int, int>> branches)
    : by_from(std::move(branches)), by_to(by_from) {
    std::sort(by_from.begin(), by_from.end());
    std::sort(by_to.begin(), by_to.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
}

std::span<const std::pair<int, int>> Lowering::BranchIndex::from_between(int low, int high) const {
    auto begin = std::lower_bound(by_from.begin(), by_from.end(), std::pair{low, INT_MIN});
    auto end = std::upper_bound(begin, by_from.end(), std::pair{high, INT_MAX});
    return {begin, end};
}

std::span<const std::pair<int, int>> Lowering::BranchIndex::to_between(int low, int high) const {
    auto begin = std::lower_bound(by_to.begin(), by_to.end(), low, [](const auto& b, int s) { return b.second < s; });
    auto end = std::upper_bound(begin, by_to.end(), high, [](int s, const auto& b) { return s < b.second; });
    return {begin, end};
}

// A local declared once after the body's straight start, whose locals analyse_prefix proved, is
// still the frame's from its declaration on where every call that goes on past it runs it first,
// and once: no branch leads over it, forward (the declaration skipped) or back (declared again, or
// the commands before it run once more), and none enters the body from elsewhere. A guard that
// returns early is such a case.
// Only the branches from and into the subroutine are looked at, so that a program of many
// subroutines lowers in time that grows with its size.
void Lowering::prove_later_locals(Unit& unit, const BranchIndex& branches) {
    if (!unit.after_prefix) return;
    const int first = unit.first->sequence;
    const int body = unit.body->sequence;
    const int last = unit.last->sequence;
    for (const auto& [from, to] : branches.to_between(first, last)) {
        if (from < first || from > last) return;
    }
    const auto from_body = branches.from_between(body, last);
    FrameLayout& layout = unit.sub->frames->layout;
    for (Command* c = unit.after_prefix; c != cmdhead && c->sequence <= last; c = c->next) {
        if (c->type != cMAKELOCAL) continue;
        std::uint64_t key = key_of(c->name.id(), c->args);
        if (unit.declarations(key) != 1) continue;
        const int at = c->sequence;
        bool crossed = std::any_of(from_body.begin(), from_body.end(), [&](const std::pair<int, int>& branch) {
            auto [from, to] = branch;
            return (from < at && to > at) || (to <= at && from >= at);
        });
        if (crossed) continue;
        int slot = static_cast<int>(layout.slots.size());
        layout.slots.push_back({c->name.id(), c->args});
        unit.proven.push_back({key, slot, c});
    }
}

namespace {

// What an operation's fast path does to the depth of the value stack.
std::int8_t stack_effect(OperationKind kind) {
    switch (kind) {
#define VEK_OPERATION(kind, effect, target, paths, description) \
    case kind: return effect;
#include "engine/operations.def"
#undef VEK_OPERATION
        case OPERATION_KINDS: break;
    }
    return UNKNOWN_EFFECT;
}

}  // namespace

int Lowering::emit(OperationKind kind, Command* cmd) {
    // An operation that reads no element ends the reads that the next one could be lent.
    if (!element_reads_.empty() && element_reads_.back().op != next_operation() - 1) element_reads_.clear();
    Operation op;
    op.kind = kind;
    // An operation without a command of its own reports at the command being lowered.
    op.cmd = cmd ? cmd : lowering_;
    program_.operations.push_back(op);
    program_.stack_effects.push_back(stack_effect(kind));
    wheres_.emplace_back();
    side_count_.push_back(0);
    unit_of_op_.push_back(unit_);
    last_result_ = -1;
    return next_operation() - 1;
}

Place Lowering::resolve(const Spot& spot, const Unit* unit, std::vector<LazyPlace>& lazies, int place_index) {
    const FrameLayout* layout = unit->sub ? &unit->sub->frames->layout : nullptr;
    auto in_frame = [](std::size_t at) { return Place{at, IN_FRAME}; };
    switch (spot.where) {
        case Where::NOWHERE: return {};
        case Where::ADDRESS: return {spot.at, ABSOLUTE};
        case Where::SLOT_VALUE: return in_frame(layout->slot_at(static_cast<int>(spot.at)) + symbol_value_offset());
        case Where::SLOT_TEXT: return in_frame(layout->slot_at(static_cast<int>(spot.at)) + symbol_text_offset());
        case Where::SLOT_SYMBOL: return in_frame(layout->slot_at(static_cast<int>(spot.at)));
        case Where::STEP_NUMBER:
            if (layout) return in_frame(layout->number_at(static_cast<int>(spot.at)));
            while (program_.numbers.size() <= spot.at) program_.numbers.push_back(0);
            return {reinterpret_cast<std::uintptr_t>(&program_.numbers[spot.at]), ABSOLUTE};
        case Where::STEP_TEXT:
            if (layout) return in_frame(layout->text_at(static_cast<int>(spot.at)));
            while (program_.texts.size() <= spot.at) program_.texts.emplace_back();
            return {reinterpret_cast<std::uintptr_t>(&program_.texts[spot.at]), ABSOLUTE};
        // The values of kept switches follow the step places.
        case Where::SWITCH_NUMBER:
            return resolve({Where::STEP_NUMBER, static_cast<std::uintptr_t>(unit->numbers) + spot.at}, unit, lazies, place_index);
        case Where::SWITCH_TEXT:
            return resolve({Where::STEP_TEXT, static_cast<std::uintptr_t>(unit->texts) + spot.at}, unit, lazies, place_index);
        case Where::LAZY_NUMBER: lazies.push_back({place_index, spot.source(), SYM_NUMBER, false}); return {};
        case Where::LAZY_TEXT: lazies.push_back({place_index, spot.source(), SYM_STRING, false}); return {};
        case Where::LAZY_ARRAY: lazies.push_back({place_index, spot.source(), SYM_ARRAY, false}); return {};
    }
    return {};
}

namespace {

bool goes_to_target(OperationKind kind) {
    switch (kind) {
#define VEK_OPERATION(kind, effect, target, paths, description) \
    case kind: return VEK_TARGET_##target;
#define VEK_TARGET_BRANCH true
#define VEK_TARGET_NONE false
#include "engine/operations.def"
#undef VEK_OPERATION
#undef VEK_TARGET_BRANCH
#undef VEK_TARGET_NONE
        case OPERATION_KINDS: break;
    }
    return false;
}

// Every jump goes straight to where the jumps it leads to go. A for loop's SKIPONCE counts as one
// for a jump: it is armed only where the loop is entered from above, which runs into it, and
// every entry disarms it before the loop can be left; a jump back to the loop's top finds it
// disarmed.
void thread_jumps(std::vector<Operation>& operations) {
    // A few hops are plenty; a jump to itself must not be followed for ever.
    constexpr int MOST_HOPS = 8;
    for (Operation& op : operations) {
        if (!goes_to_target(op.kind)) continue;
        for (int hops = 0; hops < MOST_HOPS; ++hops) {
            const Operation& next = operations[static_cast<size_t>(op.target)];
            if ((next.kind != oJUMP && next.kind != oSKIP_ONCE) || next.target == op.target) break;
            op.target = next.target;
        }
    }
}

}  // namespace

void Lowering::find_for_loops() {
    std::vector<Operation>& operations = program_.operations;
    for (size_t i = 0; i < operations.size(); ++i) {
        Operation& jump = operations[i];
        if (jump.kind != oJUMP && jump.kind != oSKIP_ONCE) continue;
        size_t increment = static_cast<size_t>(jump.target);
        if (increment + 1 >= operations.size() || unit_of_op_[increment] != unit_of_op_[i]) continue;
        if (operations[increment].kind == oADD && operations[increment + 1].kind == oFOR_BRANCH &&
            unit_of_op_[increment + 1] == unit_of_op_[i])
            jump.kind = jump.kind == oJUMP ? oFOR_LOOP : oSKIP_ONCE_FOR_LOOP;
    }
}

void Lowering::finish() {
    thread_jumps(program_.operations);
    find_for_loops();
    for (Unit& unit : units_) {
        FrameLayout& layout = unit.sub->frames->layout;
        layout.numbers = unit.numbers + unit.switch_numbers;
        layout.texts = unit.texts + unit.switch_texts;
        layout.finish();
    }
    for (size_t i = 0; i < program_.operations.size(); ++i) {
        Operation& op = program_.operations[i];
        const Unit* unit = unit_of_op_[i];
        program_.in_subroutine.push_back(unit->sub != nullptr);
        std::vector<LazyPlace> lazies;
        for (int p = 0; p < PLACES; ++p) {
            Place place = resolve({wheres_[i][static_cast<size_t>(p)], op.at[p]}, unit, lazies, p);
            op.at[p] = place.at;
            op.base[p] = place.base;
        }
        if (op.extra >= 0) {
            for (int p = 0; p < side_count_[i]; ++p) {
                size_t side = static_cast<size_t>(op.extra + p);
                Place& place = program_.places[side];
                place = resolve({side_wheres_[side], place.at}, unit, lazies, PLACES + p);
            }
        }
        if (lazies.empty()) continue;
        // Found in the order the commands would find them at their first run.
        std::stable_sort(lazies.begin(), lazies.end(),
                         [](const LazyPlace& a, const LazyPlace& b) { return a.source->sequence < b.source->sequence; });
        lazies.back().last = true;
        op.lazy = static_cast<std::int32_t>(program_.lazy_places.size());
        op.resolved_kind = op.kind;
        op.kind = oRESOLVE;
        program_.lazy_places.insert(program_.lazy_places.end(), lazies.begin(), lazies.end());
    }
    std::vector<bool> constant_case(program_.operations.size(), false);
    for (int op : constant_cases_) constant_case[static_cast<size_t>(op)] = true;
    find_case_tables(program_.operations, constant_case, program_.case_tables);
}

}  // namespace lowering

void lower_program(LoweredProgram& program) { lowering::Lowering(program).run(); }

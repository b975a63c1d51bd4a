// The translation of the command list into operations (see lowered.h), for the files lowering_*.
//
// One pass over the list, in its order, keeps a picture of the value stack: the symbolic stack,
// which says for every entry the commands would have pushed what it is and where its value is.
// Values stay off the value stack, in constants, variables and step places, as long as only
// operations use them; they are pushed where a routine of the command list needs them there, and
// the entries routines push are popped into places again where operations need them. Where paths
// of the program meet, every path brings its entries into one shape agreed for that point.
#pragma once
#include <array>
#include <cstdint>
#include <cstddef>
#include <deque>
#include <functional>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/command.h"
#include "engine/lowered.h"

// A switch over the ControlCommand kinds that misses one does not build: every kind that leads the
// run elsewhere is lowered, and its branches are found, by its own name.
#pragma GCC diagnostic error "-Wswitch"

namespace lowering {

// Where an operand is while lowering; finish() turns it into a Place.
enum class Where : std::uint8_t {
    NOWHERE,
    ADDRESS,      // `at` is the address
    SLOT_VALUE,   // the number of frame slot `at`
    SLOT_TEXT,    // the text of frame slot `at`
    SLOT_SYMBOL,  // frame slot `at` itself (an array's symbol)
    STEP_NUMBER,  // number step place `at` of the subroutine or of the main program
    STEP_TEXT,    // text step place `at`
    LAZY_NUMBER,  // the numeric variable that `source` names, found at the first run
    LAZY_TEXT,    // the string variable that `source` names
    LAZY_ARRAY,   // the array that `source` names
};

struct Spot {
    Where where = Where::NOWHERE;
    std::uintptr_t at = 0;
    Command* source = nullptr;

    bool operator==(const Spot& other) const = default;
    bool in_frame() const;  // of a subroutine's frame: meaningful only while its call runs
};

// The kind of value an entry holds.
enum class Value : std::uint8_t { NUMBER, TEXT, FREE, OTHER };

// Where an entry is.
enum class Form : std::uint8_t {
    REAL,       // on the value stack
    CONSTANT,   // a constant at its spot
    VARIABLE,   // a variable's value at its spot, until something stores into the variable
    STEP,       // the step place of its position
    RETURNED,   // the value a call returned, until the next call or return
    MARKER,     // a free entry that has not been pushed
    CONDITION,  // a truth not computed yet: `condition` in the table of conditions
    ARRAY,      // a whole array as an argument: its symbol kept in the number's place at its spot
};

struct Item {
    Value value = Value::OTHER;
    Form form = Form::REAL;
    Spot spot;
    Command* source = nullptr;  // the command that pushed it
    int condition = -1;

    bool is_virtual() const { return form != Form::REAL; }
    bool same_as(const Item& other) const {
        return value == other.value && form == other.form && spot == other.spot && source == other.source &&
               condition == other.condition;
    }
};

using Stack = std::vector<Item>;

// A branch whose target is not known yet, with the entries it brings along.
struct Exit {
    int jump;
    Stack stack;
};

// A truth waiting for what consumes it: a decision turns it into branches, anything else into a
// value of 1 or 0.
struct Condition {
    enum Shape { COMPARE, TRUTH, FOR_CHECK, CASE, LOGIC } shape;
    OperationKind compare = oLESS;  // COMPARE: oLESS to oNOT_EQUAL, or oCOMPARE_TEXT of two texts
    std::vector<Item> operands;     // COMPARE: left, right; TRUTH: the value; FOR_CHECK: start,
                                    // end, step, v; CASE: the case value
    bool truncated = true;          // TRUTH: the value counts truncated (and, or, not), else as is
    bool negated = false;
    // LOGIC, the result of and/or: the branches taken where the left operand decided (and: to
    // false, or: to true), and the right operand, which decides otherwise.
    bool is_and = true;
    std::vector<Exit> exits;
    Item tail;
    Command* cmd = nullptr;
};

struct Unit;

// Where paths of the program meet: the shape their entries take there once agreed, and the
// branches that reach it before it is lowered, each with the entries it brings.
struct Join {
    bool placed = false;    // lowered: later branches to it convert to its shape
    bool backward = false;  // a branch after it reaches it
    Stack shape;
    int operation = -1;     // where it starts
    std::vector<Exit> pending;  // jump -1: reached through a routine, with everything pushed
    const Unit* unit = nullptr;
};

// What the lowering knows of the main program or of one subroutine.
struct Unit {
    Subroutine* sub = nullptr;  // null for the main program
    Command* first = nullptr;   // the USER_FUNCTION
    Command* last = nullptr;    // the END_FUNCTION
    Command* body = nullptr;    // the first command after the head
    // The names it proves, by key (name number and type): the frame slot, and the command from
    // which on the slot holds the name (null: from the head on).
    struct Proven {
        int slot;
        Command* from;
    };
    std::unordered_map<std::uint64_t, Proven> proven;
    // The names it declares before anything else runs, and how often it declares each name.
    std::unordered_map<std::uint64_t, Command*> prefix_statics;
    std::unordered_map<std::uint64_t, int> declared;
    int numbers = 0, texts = 0;  // step places in use
};

class Lowering {
public:
    explicit Lowering(LoweredProgram& program);
    void run();

private:
    // Before lowering (lowering.cpp): the subroutines, what they prove, and where paths meet.
    void find_units();
    void analyse_head(Unit& unit);
    void analyse_prefix(Unit& unit);
    // Where a command may lead besides the command after it: a jump the lowering takes, a command
    // that only the routine of `from` goes to, or the label where a shortcut meets its right
    // operand. Calls of subroutines are not among them.
    enum class Branch { JUMP, BY_ROUTINE, SHORTCUT_MEETING };
    void each_branch(const std::function<void(Branch, Command* from, Command* to)>& visit);
    // Also lists the two ends of every branch but the shortcuts' meetings, by sequence number.
    void find_joins(std::vector<std::pair<int, int>>& branches);
    // The branches of find_joins, by sequence number of either end, for the few of one subroutine.
    struct BranchIndex {
        explicit BranchIndex(std::vector<std::pair<int, int>> branches);
        // The branches from, or to, a command of the sequence numbers low to high.
        std::span<const std::pair<int, int>> from_between(int low, int high) const;
        std::span<const std::pair<int, int>> to_between(int low, int high) const;
        std::vector<std::pair<int, int>> by_from, by_to;
    };
    // After find_joins, from its branches: the locals that analyse_prefix could not prove.
    void prove_later_locals(Unit& unit, const BranchIndex& branches);
    Join& join_at(const Command* c);
    Join* join_if_any(const Command* c);
    Join& new_join();
    Unit* unit_of(const Command* c) const { return unit_by_sequence_[static_cast<size_t>(c->sequence)]; }
    // The subroutine whose USER_FUNCTION c is, or null.
    Unit* unit_entered_at(const Command* c) const {
        Unit* unit = unit_of(c);
        return unit->first == c ? unit : nullptr;
    }
    // combinable_jump, for a target in the same unit: a jump out of a subroutine leaves its code
    // by a jump of its own.
    Command* jump_in_unit(const Command* c) const;

    // One command (lowering_commands.cpp); one that leads the run elsewhere by its own kind's name.
    void lower(Command* c);
    void lower_control(Command* c);
    void lower_push_variable(Command* c, Value value);
    void lower_store(Command* c, Value value);
    void lower_binary(Command* c, OperationKind kind);
    void lower_compare(Command* c, OperationKind kind);
    void lower_logic_operator(Command* c);
    void lower_function(Command* c);
    void lower_function_of_values(Command* c, size_t arguments);
    void lower_array(Command* c, int mode);
    // Place 1 of an array operation: the symbol of the array that c names.
    void place_array(int op, Command* c);
    void lower_read_data(Command* c);
    void lower_routine(Command* c);
    // A routine that pops and pushes a known number of entries; `kind` an operation that does its
    // work without the routine.
    void lower_known_routine(Command* c, size_t pops, const std::vector<Value>& pushes, OperationKind kind = oROUTINE);
    void lower_flow_routine(Command* c, bool stays);
    void lower_drop(Command* c);

    // Flow (lowering_flow.cpp).
    void lower_jump(Command* c);
    void lower_gosub(Command* c);
    void lower_decide(Command* c);
    void lower_shortcut(Command* c);
    void lower_shortcut_end(Command* c);
    void lower_skip_once(Command* c);
    void lower_for_start(Command* c);
    void lower_for_increment(Command* c);
    void lower_for_check(Command* c);
    void lower_case_compare(Command* c);
    void lower_clean_switch(Command* c);
    void lower_continue(Command* c);
    // Emits the branches for the truth of the condition entry `item`, taken when it is `sense`,
    // and returns them; otherwise the run goes on after them. The entry is consumed.
    // A value entry counts truncated (and, or, not) or as it is (a decision).
    std::vector<Exit> branch_on(const Item& item, bool sense, bool truncated);
    void exits_to(std::vector<Exit>& exits, Join& join);
    void exits_here(std::vector<Exit>& exits);
    // A branch operation already emitted, to target.
    void branch_to(int op, Join& target);
    void jump_to(Join& target, Command* cmd);

    // Calls and subroutines (lowering_calls.cpp).
    void lower_call(Command* c, Unit* callee);
    void lower_head(Command* c);
    void lower_end(Command* c);
    void drop_frame_keeping_value(Command* c);
    // Emits what waits of a call's end, before anything else is lowered.
    void settle_ending();
    bool continues_ending(const Command* c) const {
        return c->prev == ending_last_ && (c->type == cPOPSYMLIST || c->type == cRETVAL || c->type == cRET_FROM_FUN);
    }
    Unit* callee_of(Command* c);

    // Variables.
    enum class Access { LAZY, SLOT, LOOKUP };
    Access access_of(Command* c, int type, int& slot) const;

    // The symbolic stack (lowering_stack.cpp).
    Item& top(size_t depth = 0) { return stack_[stack_.size() - 1 - depth]; }
    Item pop_item();
    void push_item(const Item& item);
    // An operation that computes a new top entry, a `value`, into its step place (place 0) from
    // the operands in the places after it; returns the operation.
    int emit_computed(OperationKind kind, Command* c, Value value, const std::vector<Item>& operands);
    // A truth not computed yet, of the shape and the operands, as the top entry; the deque keeps
    // the reference valid for the caller to fill in the rest.
    Condition& push_condition(Condition::Shape shape, std::vector<Item> operands, Command* c);
    Item step_item(Value value) { return step_item_at(value, stack_.size()); }
    Item step_item_at(Value value, size_t position);
    Spot step_spot(Value value, size_t position);
    // The top `kinds.size()` entries in the symbolic stack, missing ones popped from the value stack.
    void need(const std::vector<Value>& kinds);
    // Pops the top n entries for an operation: values on the value stack and truths are first put
    // into their step places. In push order. Whole arrays only a call takes as they are; for any
    // other operation they are pushed, for its fallback to report.
    std::vector<Item> take(size_t n, bool arrays_stay = false);
    // Pushes the top n entries in order, as a routine that consumes them needs them, and drops
    // them from the symbolic stack.
    void materialize_top(size_t n);
    void flush();
    // Pushes every entry, as flush does, but keeps knowing them: entries on the value stack, each
    // with the command it came from.
    void push_all();
    void before_store(const Command* store);
    // Before a call: the entries below `below` that the call may change get their values copied.
    void before_call(size_t below = SIZE_MAX);
    void to_step(size_t position);
    void realize(size_t position);
    void realize_into(const Condition& condition, const Spot& into);
    // Computes the truncated truth of an entry (a value, or a truth of any shape) into a place.
    void realize_truth(const Item& item, const Spot& into);
    void convert(const Stack& from, const Stack& to);
    Stack agree(const std::vector<const Stack*>& stacks, bool backward);
    void arrive(Join& join);
    // Operands.
    void place(int op, int i, const Item& item);
    void place(int op, int i, const Spot& spot);
    // A place of the operation's side table, after those it has.
    void side_place(int op, const Item& item);
    // Lent elements (see oARRAY_LEND_TEXT): a read of a string element into a step place lends
    // the element to the place of the newest operation that reads that step place, where the
    // operation only reads it and only other such reads come between the two.
    void lend_element(int op, int place_index, const Spot& spot);
    void emit_push(const Item& item);
    void emit_pop(const Spot& into, Value value);
    void emit_move(const Spot& into, const Item& from);
    Spot constant(double value);

    // Operations.
    int emit(OperationKind kind, Command* cmd = nullptr);
    int next_operation() const { return static_cast<int>(program_.operations.size()); }
    Operation& op(int index) { return program_.operations[static_cast<size_t>(index)]; }
    // Marks the jumps back to a for loop's increment and check (see oFOR_LOOP).
    void find_for_loops();
    void finish();
    Place resolve(const Spot& spot, const Unit* unit, std::vector<LazyPlace>& lazies, int place_index);

    LoweredProgram& program_;
    Stack stack_;
    std::deque<Condition> conditions_;
    bool reachable_ = true;
    std::deque<Unit> units_;
    Unit main_;
    Unit* unit_ = nullptr;
    std::vector<Unit*> unit_by_sequence_;
    std::vector<Join*> joins_;  // by command sequence: the join at the command, if any
    std::deque<Join> join_store_;
    std::unordered_set<const Command*> shortcut_labels_;
    std::unordered_map<const Command*, std::vector<Exit>> shortcut_exits_;  // by the label they meet at
    int last_result_ = -1;  // the operation that computed the top entry into its step place
    // Per operation while lowering: the spots of its places and its unit; the side table's spots.
    std::vector<std::array<Spot, PLACES>> spots_;
    std::vector<Unit*> unit_of_op_;
    std::vector<Spot> side_spots_;
    std::vector<int> side_count_;  // per operation: its places in the side table
    std::vector<int> constant_cases_;  // the case branches that compare with a constant
    // The string element reads into step places since the last other operation, which may lend.
    struct ElementRead {
        Spot step;
        int op;
    };
    std::vector<ElementRead> element_reads_;
    std::vector<bool> consumed_;  // by command sequence: lowered together with the command before
    Command* lowering_ = nullptr;  // the command being lowered
    Command* ending_clear_ = nullptr;  // the end of a call that waits: its CLEARREFS and POPSYMLIST
    Command* ending_drop_ = nullptr;
    const Command* ending_last_ = nullptr;  // the last command of the end lowered so far
    bool program_pokes_ = false;
    bool program_executes_ = false;
};

Spot address_spot(const void* address);

// The stack kind of the reference to the whole array that c reads.
int array_reference_kind(const Command* c);

// Commands that end the straight run of a subroutine's body from its head.
bool ends_straight_run(const Command* c);
// The target of a jump that the lowering takes directly: a goto that may reach its label, a break,
// or a continue that leaves no switch. Null for any other command, or when only the command's
// routine can report why the jump fails.
Command* combinable_jump(const Command* c);
// The label where an and or an or meets its right operand, when the jump after the shortcut leads
// straight there; null otherwise.
Command* shortcut_meeting(const Command* shortcut);

}  // namespace lowering

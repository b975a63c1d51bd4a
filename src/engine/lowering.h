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
    SWITCH_NUMBER,  // the numeric value of the switch `at` levels deep that keeps it in a place
    SWITCH_TEXT,    // its text, for a switch over texts
};

struct Spot {
    Where where = Where::NOWHERE;
    // The address, the slot or the step place; for a LAZY spot the command that names the variable.
    std::uintptr_t at = 0;

    bool operator==(const Spot& other) const = default;
    bool in_frame() const;  // of a subroutine's frame: meaningful only while its call runs
    Command* source() const { return reinterpret_cast<Command*>(at); }
};

// The variable that the command names, found at the first run.
inline Spot lazy_spot(Where where, const Command* names) { return {where, reinterpret_cast<std::uintptr_t>(names)}; }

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
    // Its names by key (name number and type), in tables sorted by key once complete: a unit has
    // few names, and a program may have many units. First how often it declares each name.
    struct Declared {
        std::uint64_t key;
        int count;
    };
    std::vector<Declared> declared;
    // The names it proves: the frame slot, and the command from which on the slot holds the name
    // (null: from the head on).
    struct Proven {
        std::uint64_t key;
        int slot;
        Command* from;
    };
    std::vector<Proven> proven;
    // The statics it declares before anything else runs.
    std::vector<std::uint64_t> prefix_statics;
    Command* after_prefix = nullptr;  // the first command after the body's straight start, if any
    int numbers = 0, texts = 0;  // step places in use
    int switch_numbers = 0, switch_texts = 0;  // places of switch values, after the step places

    int declarations(std::uint64_t key) const;
    const Proven* proof(std::uint64_t key) const;
    bool has_prefix_static(std::uint64_t key) const;
};

// A switch whose value the lowering may keep in a place of its own, with no mark on the value
// stack: nothing can enter it but from its top, nor leave it but by its end, a break, a continue,
// a return or an error, and every case that the run can fall into compares with a constant, so
// that falling into it goes straight to its body (the others may compare with a variable).
struct KeptSwitch {
    Command* mark = nullptr;       // its PUSH_SWITCH_MARK
    Command* value_end = nullptr;  // the first case's break mark, where the value is complete
    int depth = 0;                 // among the kept switches around it
    bool kept = false;             // false too where only the value stack knows the value
    bool taken = false;            // its value is in its place
    Value kind = Value::NUMBER;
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
    // After find_joins, from its branches: the locals that analyse_prefix could not prove. Then the
    // unit's names are all known.
    void prove_later_locals(Unit& unit, const BranchIndex& branches);
    Join& join_at(const Command* c);
    Join* join_if_any(const Command* c);
    Join& new_join();
    // The subroutine whose code c is part of, or the main program.
    Unit* unit_of(const Command* c);
    // The subroutine whose USER_FUNCTION c is, or null.
    Unit* unit_entered_at(const Command* c) {
        if (c->type != cUSER_FUNCTION) return nullptr;
        Unit* unit = unit_of(c);
        return unit->first == c ? unit : nullptr;
    }
    // combinable_jump, for a target in the same unit: a jump out of a subroutine leaves its code
    // by a jump of its own.
    Command* jump_in_unit(const Command* c);

    // One command (lowering_commands.cpp); one that leads the run elsewhere by its own kind's name.
    void lower(Command* c);
    void lower_control(Command* c);
    void lower_push_variable(Command* c, Value value);
    void lower_store(Command* c, Value value);
    // Turns the chain of concatenations that ends at operation `last` and starts from the string
    // variable that `store` stores into at `into` into appends to the variable (lowering_appends.cpp).
    void append_in_place(int last, const Spot& into, const Command* store);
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
    // Switches (lowering_switch.cpp).
    void find_kept_switches();
    KeptSwitch* kept_switch(const Command* c);  // of the switch c belongs to, when it is kept
    // How many of the innermost `switches` around c have their mark on the value stack.
    int switches_with_marks(const Command* c, int switches) const;
    // The place of a kept switch's value of that kind.
    Spot switch_spot(const KeptSwitch& kept, Value kind);
    void lower_switch_mark(Command* c);
    void take_switch_value(KeptSwitch& kept);
    void lower_next_case(Command* c);
    // A negated number constant that a kept switch's case compares with is a constant too, for its
    // compare and its table; false for any other negation.
    bool lower_case_negation(Command* c);
    void lower_case_compare(Command* c);
    void lower_kept_case(Command* c, const KeptSwitch& kept);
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
    // The subroutine that a call with this target calls, or null.
    Unit* callee_at(const Command* target);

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
    // The top entry as the operand of a decision or of and/or: one on the value stack is popped into
    // its step place; a whole array is pushed and popped, so that the pop reports it as the
    // command would. Truths stay truths.
    Item take_truth_operand();
    // Pushes the top n entries in order, as a routine that consumes them needs them, and drops
    // them from the symbolic stack.
    void materialize_top(size_t n);
    void flush();
    // Pushes every entry, as flush does, but keeps knowing them: entries on the value stack, each
    // with the command it came from.
    void push_all();
    // Whether the last operation emitted computed the top entry into its step place.
    bool top_computed_last();
    // Moves the top entry into `into`: the operation that computed it writes it there, if it can.
    void store_top(const Spot& into);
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
    // The spot that place i of the operation has been given.
    Spot spot_at(int op, int i) { return {wheres_[static_cast<size_t>(op)][static_cast<size_t>(i)], this->op(op).at[i]}; }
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
    std::deque<Unit> units_;  // in the order of their first commands
    std::vector<int> unit_starts_;  // the sequence numbers of those first commands
    size_t last_unit_found_ = 0;    // by unit_of: the last unit that starts before the command
    Unit main_;
    Unit* unit_ = nullptr;
    std::vector<Join*> joins_;  // by command sequence: the join at the command, if any
    std::deque<Join> join_store_;
    std::unordered_set<const Command*> shortcut_labels_;
    std::unordered_map<const Command*, std::vector<Exit>> shortcut_exits_;  // by the label they meet at
    int last_result_ = -1;  // the operation that computed the top entry into its step place
    // Per operation while lowering: where its places are and its unit; where the side table's are.
    // The rest of a place's spot is kept where the place itself goes (see spot_at).
    std::vector<std::array<Where, PLACES>> wheres_;
    std::vector<Unit*> unit_of_op_;
    std::vector<Where> side_wheres_;
    std::vector<int> side_count_;  // per operation: its places in the side table
    std::vector<int> constant_cases_;  // the case branches that compare with a constant
    // The string element reads into step places since the last other operation, which may lend.
    struct ElementRead {
        Spot step;
        int op;
    };
    std::vector<ElementRead> element_reads_;
    std::vector<bool> consumed_;  // by command sequence: lowered together with the command before
    std::vector<KeptSwitch> kept_switches_;  // by switch id
    std::vector<int> enclosing_switch_;      // by switch id: the switch around it, 0 for none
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
// The string comparison command of a truth of two texts: a case's compare tests for equality.
inline int text_comparison(const Command* compare) { return compare->type == cSWITCH_COMPARE ? cSTREQ : compare->type; }
// The body of the case after a NEXT_CASE, when that case compares with a constant: where falling
// into it goes, as the case matches whatever its value.
Command* fall_through_body(const Command* next_case);
// Its constant: a PUSHDBL or PUSHSTR.
const Command* fall_through_constant(const Command* next_case);

}  // namespace lowering

// The lowered engine. After linking, the whole command list is translated once into an array of
// operations with decoded operands: constants inline, variables found once where the program
// proves them, jump targets as indices, the values between commands in places instead of on the
// value stack. Each operation keeps the command it was lowered from, for errors and for its
// fallback, which runs that command's routine. The command list and its dispatcher stay the
// reference: they run at debug level and wherever a trap is set (see engine_choice.h).
#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/case_tables.h"

struct CallFramePool;
struct Command;

enum OperationKind : std::uint16_t {
#define VEK_OPERATION(kind, effect, target, paths, description) kind,
#include "engine/operations.def"
#undef VEK_OPERATION
    OPERATION_KINDS
};

// A place holds a number or a text: at an address of its own, or at an offset into the block of
// the running call's frame (call_frames.h). For an array operation, place 1 is the array's symbol.
enum PlaceBase : std::uint8_t { ABSOLUTE = 0, IN_FRAME = 1 };
struct Place {
    std::uintptr_t at = 0;
    PlaceBase base = ABSOLUTE;
};

constexpr int PLACES = 4;

struct Operation {
    OperationKind kind = oROUTINE;
    PlaceBase base[PLACES] = {};
    OperationKind resolved_kind = oROUTINE;  // what an oRESOLVE becomes
    std::int32_t target = -1;  // the operation a jump goes to
    std::int32_t small = 0;    // a small operand: a kind, a count, a slot
    std::int32_t extra = -1;   // where more places start in the side table (indices, arguments)
    std::int32_t lazy = -1;    // where this operation's variables to find start (see oRESOLVE)
    std::uintptr_t at[PLACES] = {};
    Command* cmd = nullptr;    // the command the operation was lowered from
};

// A variable that an operation finds at its first run, as its command would: the place it fills
// (0 to 3 in the operation, more in the side table), the command that names it, and its type.
struct LazyPlace {
    int place;
    Command* source;
    int type;
    bool last;  // the last of its operation
};

// A subroutine as its calls see it.
struct Subroutine {
    CallFramePool* frames = nullptr;
    int body = -1;  // the operation after the head
    std::vector<int> parameter_kinds;  // stack kinds: stNUMBER, stSTRING, stNUMARRAYREF, stSTRINGARRAYREF
    std::vector<Command*> parameter_commands;  // the MAKELOCAL or ARRAYLINK of each
    int first_parameter_slot = 0;      // the parameters' slots follow numparams' when it is made
    int count_slot = -1;               // numparams' slot, -1 when it is not made
    bool fits_fast_calls = false;      // the head runs in one step when the arguments fit
    std::uint64_t* clear_count = nullptr;  // of the head's CLEARREFS
};

constexpr std::int8_t UNKNOWN_EFFECT = 127;

struct LoweredProgram {
    std::vector<Operation> operations;
    std::vector<Place> places;  // the side table
    std::vector<LazyPlace> lazy_places;
    std::deque<Subroutine> subroutines;
    // By command sequence number: where the run continues when a routine has made that command the
    // current one (the operation of the command after it), and where a call or gosub continues
    // when it returns with its result on the stack or as the returned value.
    std::vector<int> after_command;
    // By operation: how many entries its fast path leaves on the value stack more than it found,
    // or UNKNOWN_EFFECT; the checking builds compare it with what each run of it does.
    std::vector<std::int8_t> stack_effects;
    // By operation: whether it belongs to a subroutine's code, whose places may be in its frame.
    std::vector<std::uint8_t> in_subroutine;
    std::vector<int> resumed_by_stack;
    std::vector<int> resumed_by_value;
    std::vector<CaseTable> case_tables;  // of the oCASE_TABLE and oCASE_TABLE_TEXT
    // Values with an address of their own: constants, and the step places of the main program.
    std::deque<double> constants;
    std::deque<double> numbers;
    std::deque<std::string> texts;
};

// An oCALL_FUNCTION's target: a bit for each argument that is a text, and their count above.
constexpr int FUNCTION_ARGUMENTS_SHIFT = 8;

// An oARRAY_LEND_TEXT's target: how many operations ahead the one it lends to is, in the low bits,
// and above them the place it lends to.
constexpr int LEND_DISTANCE_BITS = 8;
constexpr std::int32_t LEND_DISTANCE_MASK = (1 << LEND_DISTANCE_BITS) - 1;

// The flags of an oRETURN_VALUE: the value is a text; the operation also ends the call (clears its
// references and drops its frame, place 0 being the clear count).
constexpr std::int32_t RETURNS_TEXT = 1;
constexpr std::int32_t ENDS_CALL = 2;

// The value a returning call hands to the place it continues at.
extern double returned_number;
extern std::string returned_text;

// Translates the linked command list; the program must not change afterwards.
void lower_program(LoweredProgram& program);
// Runs the lowered program until it ends.
void run_lowered(LoweredProgram& program);

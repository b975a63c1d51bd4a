// The dispatcher of built-in functions: pops the arguments that the function kind calls for,
// computes, and pushes one result. The computation itself is evaluate_function.
#include "builtins/function.h"

#include <string>

#include "builtins/base_conversion.h"
#include "builtins/format.h"
#include "builtins/function_kinds.h"
#include "builtins/numeric.h"
#include "builtins/peek_poke.h"
#include "builtins/result.h"
#include "builtins/strings.h"
#include "builtins/system.h"
#include "engine/command.h"
#include "engine/diagnostics.h"
#include "engine/math_library.h"
#include "engine/stack.h"
#include "gui/bridge/gui_wrappers.h"
#include "io/screen.h"
#include "io/streams.h"

namespace {

// The string result under construction; kept so that its buffer is reused (see push_text).
std::string text;

// Leaves out empty when format_number refuses the picture, so a bad format gives "" along with the
// error report. The clear matters because out is a reused buffer, which could otherwise pass on an
// earlier result.
void format_into(double x, const std::string& picture, const std::string& separators, std::string& out) {
    if (format_number(x, picture, separators, out)) return;
    error(ERROR, format("'%s' is not a valid format", picture.c_str()));
    out.clear();
}

void character_into(double x, std::string& out) {
    if (character(x, out)) return;
    error(ERROR, format("can\xb4t convert %g to character", x));
    out.clear();
}

}  // namespace

// A string kind writes its text into out and returns a 0 that carries no meaning; a number kind
// returns its value and leaves out untouched, so out may still hold an older text. The caller must
// therefore choose between the two by function_result(kind). Each case may read only as many
// arguments as argument_count(kind) gives: a.text(i) dereferences a pointer that is null in
// unfilled slots.
double evaluate_function(int kind, const FunctionArguments& a, std::string& out, Command* cmd) {
    switch (kind) {
        // Numbers.
        case fRAN: return random_fraction();
        case fRAN_SCALED: return random_fraction() * a.number(0);
        case fSIN: return math_library::sin(a.number(0));
        case fASIN: return math_library::asin(a.number(0));
        case fCOS: return math_library::cos(a.number(0));
        case fACOS: return math_library::acos(a.number(0));
        case fTAN: return math_library::tan(a.number(0));
        case fATAN: return math_library::atan(a.number(0));
        case fATAN2: return math_library::atan2(a.number(0), a.number(1));
        case fEXP: return math_library::exp(a.number(0));
        case fLOG: return math_library::log(a.number(0));
        // A quotient of logarithms gives the logarithm to any base: 8 to base 2 is log(8) /
        // log(2), which is 3 up to rounding.
        case fLOG_BASE: return math_library::log(a.number(0)) / math_library::log(a.number(1));
        case fSQRT: case fSQR: case fINT: case fFRAC: case fABS: case fSIG:
            return plain_numeric_function(kind, a.number(0), 0);
        case fMOD: case fMIN: case fMAX: return plain_numeric_function(kind, a.number(0), a.number(1));
        // The bit operations work on signed 32-bit values: 6.9 and 3 become 6 & 3, which is 2,
        // while 3000000000 sticks at 2147483647 before its bits are used.
        case fAND: return a.integer(0) & a.integer(1);
        case fOR: return a.integer(0) | a.integer(1);
        case fEOR: return a.integer(0) ^ a.integer(1);
        case fLEN: return static_cast<double>(a.text(0).size());
        case fVAL: return leading_number(a.text(0));
        case fASC: return first_byte(a.text(0));
        case fINSTR: return find_first(a.text(0), a.text(1));
        case fINSTR_FROM: return find_first_from(a.text(0), a.text(1), a.integer(2));
        case fRINSTR: return find_last(a.text(0), a.text(1));
        case fRINSTR_FROM: return find_last_before(a.text(0), a.text(1), a.integer(2));
        case fDEC: return other2dec(a.text(0), 16);
        case fDEC_BASE: return other2dec(a.text(0), a.integer(1));

        // Strings.
        case fLEFT: left_part(a.text(0), a.integer(1), out); return 0;
        case fRIGHT: right_part(a.text(0), a.integer(1), out); return 0;
        case fMID_REST: middle_part(a.text(0), a.integer(1), out); return 0;
        // Position and count are saturated by to_int32, so a count of 1e12 arrives as 2147483647
        // instead of overflowing the conversion.
        case fMID: middle_part(a.text(0), a.integer(1), a.integer(2), out); return 0;
        case fSTR: number_text(a.number(0), out); return 0;
        // The empty separators select the default characters.
        case fSTR_FORMAT: format_into(a.number(0), a.text(1), std::string(), out); return 0;
        case fSTR_FORMAT_SEPARATORS: format_into(a.number(0), a.text(1), a.text(2), out); return 0;
        // The number goes on as a double, without the 32-bit limit that a.integer would put on it.
        case fHEX: dec2other(a.number(0), 16, out); return 0;
        case fBIN: dec2other(a.number(0), 2, out); return 0;
        case fCHR: character_into(a.number(0), out); return 0;
        case fUPPER: upper_case(a.text(0), out); return 0;
        case fLOWER: lower_case(a.text(0), out); return 0;
        case fLTRIM: trim_left(a.text(0), out); return 0;
        case fRTRIM: trim_right(a.text(0), out); return 0;
        case fTRIM: trim_both(a.text(0), out); return 0;

        // The system and the interpreter.
        case fDATE: current_date(out); return 0;
        case fTIME: current_time(out); return 0;
        case fSYSTEM_OUTPUT: do_system(a.text(0), out); return 0;
        case fSYSTEM_STATUS: return do_system2(a.text(0));
        case fPEEK: return peek(a.text(0));
        // The one case that needs cmd: peek_text reads the calling command's library from it.
        case fPEEK_TEXT: peek_text(a.text(0), cmd, out); return 0;
        case fPEEK_NAMED: peek_named(a.text(0), a.text(1), out); return 0;
        case fPEEK_STREAM: return peek_stream(a.integer(0));
        case fTELL: return tell_stream(a.integer(0));
        case fINKEY: inkey(a.number(0), out); return 0;
        case fGETSCREEN: getchars(a.integer(0), a.integer(1), a.integer(2), a.integer(3), out); return 0;

        // A kind without a case, such as a group marker, ends here; emptying out keeps an earlier
        // call's text from being taken for its result.
        default:
            error(ERROR, "function called but not implemented");
            out.clear();
            return 0;
    }
}

void function(Command* cmd) {
    int kind = cmd->args;
    StackEntry* entries[MOST_FUNCTION_ARGUMENTS];
    // The last argument lies on top of the stack, so filling from the highest index down restores
    // source order: three arguments go to entries 2, 1, 0. A kind without arguments starts at -1
    // and pops nothing.
    for (int i = argument_count(kind) - 1; i >= 0; --i) entries[i] = pop(stSTRING_OR_NUMBER);
    // The GUI functions reach the application object.
    if (is_gui_kind(kind) && gui_function(kind, entries)) return;
    // The popped entries stay readable until the result is pushed.
    FunctionArguments arguments;
    for (int i = 0; i < argument_count(kind); ++i) {
        arguments.numbers[i] = entries[i]->value;
        // Only the address is kept, so no push may come before evaluate_function has read the
        // texts.
        arguments.texts[i] = &entries[i]->text;
    }
    double result = evaluate_function(kind, arguments, text, cmd);
    if (function_result(kind) == 's') push_text(text);
    else push_number(result);
}

// The dispatcher of built-in functions: pops the arguments that the function kind calls for,
// computes, and pushes one result.
#include <array>
#include <string>

#include "builtins/base_conversion.h"
#include "builtins/format.h"
#include "builtins/function_kinds.h"
#include "builtins/integers.h"
#include "builtins/numeric.h"
#include "builtins/peek_poke.h"
#include "builtins/result.h"
#include "builtins/strings.h"
#include "builtins/system.h"
#include "engine/command.h"
#include "engine/diagnostics.h"
#include "engine/math_library.h"
#include "engine/routines.h"
#include "engine/stack.h"
#include "gui/bridge/gui_wrappers.h"
#include "io/screen.h"
#include "io/streams.h"

namespace {

constexpr int MOST_ARGUMENTS = 6;

// The string result under construction; kept so that its buffer is reused (see push_text).
std::string text;

// The popped arguments in source order; they stay readable until the result is pushed.
struct Arguments {
    StackEntry* entry[MOST_ARGUMENTS];
    double number(int i) const { return entry[i]->value; }
    int integer(int i) const { return to_int32(entry[i]->value); }
    const std::string& string(int i) const { return entry[i]->text; }
};

void push_formatted(double x, const std::string& picture, const std::string& separators) {
    if (!format_number(x, picture, separators, text)) {
        error(ERROR, format("'%s' is not a valid format", picture.c_str()));
        text.clear();
    }
    push_text(text);
}

void push_character(double x) {
    if (!character(x, text)) {
        error(ERROR, format("can\xb4t convert %g to character", x));
        text.clear();
    }
    push_text(text);
}

void report_not_implemented(int kind) {
    error(ERROR, "function called but not implemented");
    bool string_result = function_result(kind) == 's';
    if (string_result) push_string(std::string());
    else push_number(0);
}

}  // namespace

void function(Command* cmd) {
    int kind = cmd->args;
    Arguments a;
    for (int i = argument_count(kind) - 1; i >= 0; --i) a.entry[i] = pop(stSTRING_OR_NUMBER);
    // The GUI functions reach the application object.
    if (is_gui_kind(kind) && gui_function(kind, a.entry)) return;

    switch (kind) {
        // Numbers.
        case fRAN: push_number(random_fraction()); break;
        case fRAN_SCALED: push_number(random_fraction() * a.number(0)); break;
        case fSIN: push_number(math_library::sin(a.number(0))); break;
        case fASIN: push_number(math_library::asin(a.number(0))); break;
        case fCOS: push_number(math_library::cos(a.number(0))); break;
        case fACOS: push_number(math_library::acos(a.number(0))); break;
        case fTAN: push_number(math_library::tan(a.number(0))); break;
        case fATAN: push_number(math_library::atan(a.number(0))); break;
        case fATAN2: push_number(math_library::atan2(a.number(0), a.number(1))); break;
        case fEXP: push_number(math_library::exp(a.number(0))); break;
        case fLOG: push_number(math_library::log(a.number(0))); break;
        case fLOG_BASE: push_number(math_library::log(a.number(0)) / math_library::log(a.number(1))); break;
        case fSQRT: case fSQR: case fINT: case fFRAC: case fABS: case fSIG:
            push_number(plain_numeric_function(kind, a.number(0), 0));
            break;
        case fMOD: case fMIN: case fMAX: push_number(plain_numeric_function(kind, a.number(0), a.number(1))); break;
        case fAND: push_number(a.integer(0) & a.integer(1)); break;
        case fOR: push_number(a.integer(0) | a.integer(1)); break;
        case fEOR: push_number(a.integer(0) ^ a.integer(1)); break;
        case fLEN: push_number(static_cast<double>(a.string(0).size())); break;
        case fVAL: push_number(leading_number(a.string(0))); break;
        case fASC: push_number(first_byte(a.string(0))); break;
        case fINSTR: push_number(find_first(a.string(0), a.string(1))); break;
        case fINSTR_FROM: push_number(find_first_from(a.string(0), a.string(1), a.integer(2))); break;
        case fRINSTR: push_number(find_last(a.string(0), a.string(1))); break;
        case fRINSTR_FROM: push_number(find_last_before(a.string(0), a.string(1), a.integer(2))); break;
        case fDEC: push_number(other2dec(a.string(0), 16)); break;
        case fDEC_BASE: push_number(other2dec(a.string(0), a.integer(1))); break;

        // Strings.
        case fLEFT: left_part(a.string(0), a.integer(1), text); push_text(text); break;
        case fRIGHT: right_part(a.string(0), a.integer(1), text); push_text(text); break;
        case fMID_REST: middle_part(a.string(0), a.integer(1), text); push_text(text); break;
        case fMID: middle_part(a.string(0), a.integer(1), a.integer(2), text); push_text(text); break;
        case fSTR: number_text(a.number(0), text); push_text(text); break;
        case fSTR_FORMAT: push_formatted(a.number(0), a.string(1), std::string()); break;
        case fSTR_FORMAT_SEPARATORS: push_formatted(a.number(0), a.string(1), a.string(2)); break;
        case fHEX: dec2other(a.number(0), 16, text); push_text(text); break;
        case fBIN: dec2other(a.number(0), 2, text); push_text(text); break;
        case fCHR: push_character(a.number(0)); break;
        case fUPPER: upper_case(a.string(0), text); push_text(text); break;
        case fLOWER: lower_case(a.string(0), text); push_text(text); break;
        case fLTRIM: trim_left(a.string(0), text); push_text(text); break;
        case fRTRIM: trim_right(a.string(0), text); push_text(text); break;
        case fTRIM: trim_both(a.string(0), text); push_text(text); break;

        // The system and the interpreter.
        case fDATE: current_date(text); push_text(text); break;
        case fTIME: current_time(text); push_text(text); break;
        case fSYSTEM_OUTPUT: do_system(a.string(0), text); push_text(text); break;
        case fSYSTEM_STATUS: push_number(do_system2(a.string(0))); break;
        case fPEEK: push_number(peek(a.string(0))); break;
        case fPEEK_TEXT: peek_text(a.string(0), cmd, text); push_text(text); break;
        case fPEEK_NAMED: peek_named(a.string(0), a.string(1), text); push_text(text); break;
        case fPEEK_STREAM: push_number(peek_stream(a.integer(0))); break;
        case fTELL: push_number(tell_stream(a.integer(0))); break;
        case fINKEY: inkey(a.number(0), text); push_text(text); break;
        case fGETSCREEN: getchars(a.integer(0), a.integer(1), a.integer(2), a.integer(3), text); push_text(text); break;

        default: report_not_implemented(kind); break;
    }
}

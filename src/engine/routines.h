// The run-time routines that the dispatcher calls, by subsystem. Each takes the executing command
// where it needs one of its operands.
#pragma once

#include "engine/command.h"
struct Symbol;

// Value stack and symbols.
void pushdbl(Command* cmd);
void pushfree();
void pop_any();
void pushstr(Command* cmd);
void pushdblsym(Command* cmd);
void popdblsym(Command* cmd);
void pushstrsym(Command* cmd);
void popstrsym(Command* cmd);
void pushstrptr(Command* cmd);
void makelocal(Command* cmd);
// The check of makelocal: false, having reported it, when the subroutine's list has the name.
bool local_is_new(Command* cmd);
void makestatic(Command* cmd);
void clearrefs(Command* cmd);

// Operators.
void dblbin(Command* cmd);
void negate();
void dblrelop(Command* cmd);
void strrelop(Command* cmd);
void boole(Command* cmd);
void logical_shortcut(Command* cmd);

// Flow control.
void jump(Command* cmd);
void quick_goto(Command* cmd);
void end_program();
void exit_program();
void myreturn(Command* cmd);
void decide();
void skipper();
void findnop();
void skiponce(Command* cmd);
// Whether a SKIPONCE was armed (by its RESETSKIPONCE), which it no longer is: it skips once.
inline bool disarm_skip_once(Command* skip) {
    if (!skip->tag) return false;
    skip->tag = 0;
    return true;
}
void resetskiponce(Command* cmd);
void startfor();
void forincrement();
void forcheck();
void push_switch_mark();
void switch_compare();
void next_case();
void clean_switch_mark(Command* cmd);
// The work of clean_switch_mark: skips the top `keep` entries, then removes those down to the nearest
// switch mark (the mark too) or, to return, down to the nearest return address (which stays).
void clean_switch_entries(int keep, bool to_return);
void mybreak(Command* cmd);
void mycontinue(Command* cmd);

// Subroutines.
void require(Command* cmd);
void numparam(Command* cmd);
void retval(Command* cmd);
// Whether the name of a FUNCTION_OR_ARRAY command is a subroutine's, which makes it a call.
bool names_subroutine(const Command* cmd);
void function_or_array(Command* cmd);
// The two ways function_or_array rewrites its command: into a call of the subroutine, or into a
// read of the array's element.
void turn_into_call(Command* cmd);
void turn_into_array_read(Command* cmd);
// The arguments above the nearest free entry: numparams.
int arguments_on_stack();
void execute(Command* cmd);

// Run-time compilation.
void compile();

// Arrays.
void dim(Command* cmd);
void doarray(Command* cmd);
void query_array(Command* cmd);
void pusharrayref(Command* cmd);
void arraylink(Command* cmd);
// The steps of arraylink: the check that the subroutine's list has no array of the name (false,
// having reported it), the caller's array that the popped reference names (null for none), and
// the new local symbol bound to it (or to an empty placeholder).
bool array_parameter_is_new(Command* cmd);
Symbol* caller_array(Command* cmd);
void bind_array_parameter(Command* cmd, Symbol* local, Symbol* caller);

// Data.
void readdata(Command* cmd);
void restore(Command* cmd);

// Built-in functions and string commands.
void function(Command* cmd);
void concat();
void changestring(Command* cmd);
void glob();
void token(Command* cmd);
void tokenalt(Command* cmd);

// System interaction.
void poke(Command* cmd);
void pokefile(Command* cmd);
void mywait();
void mybell();
void exception(Command* cmd);

// Streams, print and input.
void print(Command* cmd);
void myread(Command* cmd);
void onestring_command(Command* cmd);
void push_switch(Command* cmd);
void pop_switch();
void chkprompt();
void myopen(Command* cmd);
void checkopen();
void myclose();
void myseek(Command* cmd);
void testeof(Command* cmd);

// Terminal screen.
void mymove();
void clearscreen();
void colour(Command* cmd);
void putchars();

// Binding.
void mybind_command(Command* cmd);

// "Command ... not implemented": the kind has no routine.
void report_not_implemented(const Command* cmd);

// GUI statements: the one wrapper of the GUI statement table.
void gui_statement(Command* cmd);

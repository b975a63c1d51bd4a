// The compiled program: one linked list of commands, appended by the compiler and walked by the
// dispatcher.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "engine/command_kinds.h"
#include "engine/command_text.h"

struct Library;
struct Symbol;


// What the dispatcher does with a kind (the flow column of command_kinds.def).
enum class CommandFlow {
    NEXT,   // runs its routine and moves on
    STAYS,  // runs its routine, which sets the command to run next
    MARK,   // only moves on
    NONE,   // is not executable
};
extern const std::array<CommandFlow, COMMAND_KINDS> command_flow;

// The clear count of the commands outside subroutines, whose cached symbols are never cleared: no
// command counts it up, since only a subroutine's head counts, and a head has a count of its own.
inline std::uint64_t never_cleared = 0;

// Every command has a kind, its neighbours, where it came from and its place in the order; the
// other fields only some kinds use. A program holds about thirty commands for a small subroutine,
// so the fields are laid out without padding: the fields of four bytes together, then those of eight.
struct Command {
    int type = cFIRST_COMMAND;
    int line = 0;
    int sequence = 0;        // creation number, gives the order of labels
    int switch_id = 0;
    int args = 0;
    int tag = 0;
    CommandName name;        // symbol name given at creation; empty means none
    CommandText text;        // label or subroutine name, string constant, docu line, library prefix
    Command* prev = nullptr;
    Command* next = nullptr;
    Command* run_next = nullptr;  // the next command that does something (labels and marks skipped)
    Library* lib = nullptr;
    double number = 0;       // number constant
    Symbol* symbol = nullptr;  // cache of the resolved symbol, filled at first execution
    // Clearing a subroutine's references counts up the count of its head instead of emptying the
    // cache of every command of its body: a cached symbol holds while the count that `cleared`
    // points to still equals `symbol_cleared`, the count when it was cached. A head (the CLEARREFS
    // that opens a subroutine) points `cleared` at its own count, which linking gives it.
    std::uint64_t* cleared = &never_cleared;
    std::uint64_t symbol_cleared = UINT64_MAX;
    Command* jump = nullptr;   // cache of the resolved jump target
    Command* nextref = nullptr;    // reference chain of named commands
    Command* nextassoc = nullptr;  // labels, data items or docu lines
};

extern Command* cmdroot;
extern Command* cmdhead;   // the empty end record after the last real command
extern Command* lastcmd;
extern Command* lastref;
extern Command* current;
extern int commandcount;
extern const std::array<const char*, COMMAND_KINDS> explanation;

extern Command* docuhead;
extern int docucount;

// The line number and the library that new commands record; kept by the compiler.
int compile_line();
Library* compile_library();
int current_switch_id();

void init_commands();
// Links the commands appended since the last call to the next command that does something, so that
// running skips labels and marks, and prepares them to run (references); called
// whenever commands have been appended (after compiling and after compile at run time). What was
// linked before stays as it is.
void link_run_path();
Command* add_command(int type, const char* name = nullptr);
inline Command* add_command(int type, const std::string& name) { return add_command(type, name.c_str()); }

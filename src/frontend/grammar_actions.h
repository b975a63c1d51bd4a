// What the grammar actions need: the command list, the compile-time tools and a few shorthands.
#pragma once
#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "builtins/function_kinds.h"
#include "engine/command.h"
#include "engine/diagnostics.h"
#include "engine/labels.h"
#include "engine/run_state.h"
#include "engine/stack.h"
#include "engine/symbols.h"
#include "frontend/compiler.h"
#include "frontend/library.h"
#include "frontend/open_blocks.h"
#include "frontend/parse_hints.h"
#include "frontend/scanner.h"

// A variable, array or subroutine name qualified with the library being compiled.
inline char* qualified(const char* name) { return keep_text(dotify(name, false)); }

// A label target; inside a subroutine it also carries the subroutine's private suffix.
inline char* label_name(const char* name) {
    std::string full = dotify(name, false);
    if (function_type) full = dotify(full, true);
    return keep_text(full);
}

inline Command* named(int kind, const char* name) { return add_command(kind, name); }

inline Command* with_args(Command* cmd, int args) {
    cmd->args = args;
    return cmd;
}

inline Command* with_tag(Command* cmd, int tag) {
    cmd->tag = tag;
    return cmd;
}

// The standard stream of print and input: number 1234 pushed, then the switch.
inline void standard_stream(int input) {
    create_pushdbl(1234);
    create_pps(cPUSHSTREAM, input);
}

// A static variable's name: private to the subroutine being compiled.
inline char* private_name(const char* name) { return keep_text(dotify(dotify(name, false), true)); }

void create_strdata(const std::string& text);
void create_dbldata(double value);

// Bison's own messages in the words this system reports them with.
const char* parser_message(const char* message);
// The parser trace of the "bison" information level goes to standard error.
int parser_trace(FILE* stream, const char* fmt, ...) __attribute__((format(printf, 2, 3)));

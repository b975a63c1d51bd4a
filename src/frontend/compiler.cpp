// Compile-time state and the tools that the grammar actions use to append commands.
#include "frontend/compiler.h"
#include "frontend/grammar_actions.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/arrays.h"
#include "engine/command.h"
#include "engine/diagnostics.h"
#include "engine/labels.h"
#include "engine/stack.h"
#include "engine/symbols.h"
#include "frontend/library.h"
#include "frontend/open_blocks.h"
#include "frontend/scanner.h"

// Appends the commands that grammar actions ask for and keeps the state of the parse. Jumps meet
// their labels through generated names that wait on the value stack: one call emits one end and
// pushes the name, a later one pops it and emits the other, so calls must nest as the blocks do.
// compile feeds a text popped from that stack through the same parser and links what was appended.
int function_type = 0;
std::string current_function;
bool exported = false;
int in_loop = 0;
// Each counter is raised by open_block and lowered by close_block; the line beside it is where the
// latest such block opened.
int missing_endif = 0, missing_endif_line = 0;
int missing_next = 0, missing_next_line = 0;
int missing_wend = 0, missing_wend_line = 0;
int missing_until = 0, missing_until_line = 0;
int missing_loop = 0, missing_loop_line = 0;
int missing_endsub = 0, missing_endsub_line = 0;
int tileol = 0;
int labelcount = 0;
Command* firstref = nullptr;

namespace {
std::vector<int> switch_ids;
int highest_switch_id = 0;
Command* last_docu = nullptr;

// Made for every block and subroutine; to_string costs a tenth of a formatted print.
std::string new_label_name() { return "***" + std::to_string(labelcount++); }

void push_label_entry(int kind, const std::string& name) {
    StackEntry* e = push();
    e->kind = kind;
    e->text = name;
}
}  // namespace

int compile_line() { return yylineno; }
Library* compile_library() { return currlib; }
int current_switch_id() { return get_switch_id(); }

void reset_compiler() {
    function_type = 0;
    current_function.clear();
    exported = false;
    in_loop = 0;
    missing_endif = missing_next = missing_wend = missing_until = missing_loop = missing_endsub = 0;
    forget_open_blocks();
    labelcount = 0;
    switch_ids.clear();
    highest_switch_id = 0;
}

// Jumps forward: the goto goes in now, its label only when poplabel takes the name back.
void pushlabel() {
    std::string name = new_label_name();
    create_goto(name);
    push_label_entry(stLABEL, name);
}

// Only reserves a name: poplabel still places the label, but gotos to it are created separately.
void storelabel() { push_label_entry(stLABEL, new_label_name()); }

void poplabel() {
    std::string name = pop(stLABEL)->text;
    create_label(name, cLABEL);
}

// Jumps backward: the label is placed here and popgoto later emits the jump to it.
void pushgoto() {
    std::string name = new_label_name();
    create_label(name, cLABEL);
    push_label_entry(stGOTO, name);
}

void popgoto() {
    std::string name = pop(stGOTO)->text;
    create_goto(name);
}

// Reads the name without popping it, so a later call can still use the entry.
void matchgoto() { create_goto(stackhead->next->text); }

void compile_swap() { swap(); }

void pushname(const std::string& name) { push_label_entry(stSTRING, name); }

std::string popname() { return pop(stSTRING)->text; }

// Ids are not reused within a parse: with 1 and 2 open, closing 2 makes 1 current again, yet the
// next switch gets 3.
void push_switch_id() { switch_ids.push_back(++highest_switch_id); }
void pop_switch_id() {
    if (!switch_ids.empty()) switch_ids.pop_back();
}
int get_switch_id() { return switch_ids.empty() ? 0 : switch_ids.back(); }

void create_break_mark(int case_change, int loop_change) {
    in_loop += loop_change;
    // Packs both changes into one number: case_change + 2 in the low four bits, loop_change + 2
    // above them, which holds while case_change is between -2 and 13. The pair (0, 1) gives 50, or
    // 3 * 16 + 2; (0, -1) gives 18.
    add_command(cBREAK_MARK)->tag = case_change + 16 * loop_change + 34;
}

// Silent when only a subroutine or switch is open. Names a single block, chosen by the fixed order
// of the tests and not by nesting: an open if is reported before an open loop.
void report_missing(int level, const std::string& message) {
    if (!missing_endif && !missing_next && !missing_wend && !missing_until && !missing_loop) return;
    error(level, message);
    if (missing_endif) error(level, format("if statement starting at line %d has seen no 'endif' yet", missing_endif_line));
    else if (missing_next) error(level, format("for-loop starting at line %d has seen no 'next' yet", missing_next_line));
    else if (missing_wend) error(level, format("while-loop starting at line %d has seen no 'wend' yet", missing_wend_line));
    else if (missing_until) error(level, format("repeat-loop starting at line %d has seen no 'until' yet", missing_until_line));
    else error(level, format("do-loop starting at line %d has seen no 'loop' yet", missing_loop_line));
}

// Labels, subroutines and sublinks share one set of names. The search comes before add_command so
// that a duplicate appends nothing and yields null.
Command* create_label(const std::string& name, int kind) {
    if (search_label(name, MATCH_SUB | MATCH_SUBLINK | MATCH_LABEL)) {
        error(ERROR, format("duplicate %s '%s'", kind == cLABEL ? "label" : "subroutine", strip(name).c_str()));
        return nullptr;
    }
    Command* cmd = add_command(kind);
    cmd->text = name;
    link_label(cmd);
    return cmd;
}

static Command* create_jump(int kind, const std::string& name) {
    Command* cmd = add_command(kind);
    cmd->text = name;
    return cmd;
}

Command* create_goto(const std::string& name) { return create_jump(cGOTO, name); }
Command* create_gosub(const std::string& name) { return create_jump(cGOSUB, name); }
Command* create_call(const std::string& name) { return create_jump(cCALL, name); }

Command* create_pushdbl(double value) {
    Command* cmd = add_command(cPUSHDBL);
    cmd->number = value;
    return cmd;
}

Command* create_pushstr(const std::string& text) {
    Command* cmd = add_command(cPUSHSTR);
    cmd->text = text;
    return cmd;
}

Command* create_function(int kind) {
    Command* cmd = add_command(cFUNCTION);
    cmd->args = kind;
    return cmd;
}

Command* create_print(char kind) {
    Command* cmd = add_command(cPRINT);
    cmd->tag = kind;
    return cmd;
}

Command* create_pps(int kind, int input) {
    Command* cmd = add_command(kind);
    cmd->args = input;
    return cmd;
}

Command* create_sublink(const std::string& name) {
    if (!inlib) return nullptr;
    size_t dot = name.find('.');
    // Both "lib.area" and plain "area" become "main.area".
    std::string link = "main" + (dot == std::string::npos ? "." + name : name.substr(dot));
    if (search_label(link, MATCH_SUB | MATCH_SUBLINK | MATCH_LABEL)) {
        error(ERROR, format("duplicate subroutine '%s'", strip(name).c_str()));
        return nullptr;
    }
    Command* cmd = add_command(cSUBLINK);
    cmd->text = link;
    link_label(cmd);
    return cmd;
}

void create_docu(const std::string& text) {
    if (inlib) return;
    Command* cmd = add_command(cDOCU);
    cmd->text = text;
    if (last_docu) last_docu->nextassoc = cmd;
    else docuhead = cmd;
    last_docu = cmd;
    ++docucount;
}

// Lines start at index 1 and element 0 stays empty: two lines give a bound of 3 and fill 1 and 2.
// docucount has to match the chain's length, since the loop does not check i.
void create_docu_array() {
    Symbol* symbol = get_sym("main.docu$", SYM_ARRAY, ADD_GLOBAL);
    Array* array = create_array('s', 1);
    array->bounds[0] = docucount + 1;
    array->strings.assign(docucount + 1, std::string());
    int i = 1;
    for (Command* cmd = docuhead; cmd; cmd = cmd->nextassoc) array->strings[i++] = cmd->text;
    symbol->array = array;
}

namespace {
Command* lastdata = nullptr;

// Strings and numbers share one chain in the order they were compiled; the tag tells whether text
// or number holds the item.
Command* create_data(int type_letter) {
    Command* cmd = add_command(cDATA);
    cmd->tag = type_letter;
    if (lastdata) lastdata->nextassoc = cmd;
    lastdata = cmd;
    return cmd;
}
}  // namespace

void create_strdata(const std::string& text) { create_data('s')->text = text; }
void create_dbldata(double value) { create_data('d')->number = value; }

const char* parser_message(const char* message) {
    if (std::strcmp(message, "syntax error") == 0) return "parse error";
    if (std::strcmp(message, "memory exhausted") == 0) return "parser stack overflow";
    return message;
}

int parser_trace(FILE* stream, const char* fmt, ...) {
    // A few of the generator's trace lines in the words this system's trace uses.
    static const struct {
        const char* generated;
        const char* ours;
    } renamed[] = {{"Reading a token\n", "Reading a token: "},
                   {"Stack now", "state stack now"},
                   {"Reducing stack by rule %d (line %d):\n", "Reducing via rule %d (line %d), "}};
    for (const auto& line : renamed) {
        // A replacement must take the same arguments as the format it stands for, because args is
        // passed on unchanged; other formats print as they are.
        if (std::strcmp(fmt, line.generated) == 0) fmt = line.ours;
    }
    va_list args;
    va_start(args, fmt);
    int written = std::vfprintf(stream, fmt, args);
    va_end(args);
    return written;
}

void compile() {
    // Copied because pop hands out a stack record, and grammar actions push names on that same
    // stack while yyparse runs.
    std::string text = pop(stSTRING)->text;
    open_string(text);
    yyparse();
    forget_kept_texts();
    // Appended before linking so that the end command is part of the run path too.
    add_command(cEND);
    link_run_path();
}

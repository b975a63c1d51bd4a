// Compile-time state and the tools the grammar actions use to append commands.
#pragma once
#include <string>

struct Command;

extern int function_type;  // 0 outside a subroutine, 1 numeric, 2 string subroutine
extern std::string current_function;
extern bool exported;
extern int in_loop;
extern int missing_endif, missing_endif_line;
extern int missing_next, missing_next_line;
extern int missing_wend, missing_wend_line;
extern int missing_until, missing_until_line;
extern int missing_loop, missing_loop_line;
extern int missing_endsub, missing_endsub_line;
extern int tileol;
extern int labelcount;
extern Command* firstref;

int yyparse();
extern int yydebug;

// Generated labels whose names wait on the value stack while a construct is open.
void pushlabel();
void storelabel();
void poplabel();
void pushgoto();
void popgoto();
void matchgoto();
void compile_swap();
void pushname(const std::string& name);
std::string popname();

void push_switch_id();
void pop_switch_id();
int get_switch_id();

void create_break_mark(int case_change, int loop_change);
void report_missing(int level, const std::string& message);

Command* create_label(const std::string& name, int kind);
Command* create_goto(const std::string& name);
Command* create_gosub(const std::string& name);
Command* create_call(const std::string& name);
Command* create_pushdbl(double value);
Command* create_pushstr(const std::string& text);
Command* create_function(int kind);
Command* create_print(char kind);
Command* create_pps(int kind, int input);
Command* create_sublink(const std::string& name);
void create_docu(const std::string& text);

// Makes the documentation lines available to the program as docu$().
void create_docu_array();

// Resets the compile-time state before the main parse.
void reset_compiler();

// The routine of compile: pops a program text and appends its commands.
void compile();

// The routines of the streams, print and input, and the terminal screen.
#pragma once

struct Command;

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
void pokefile(Command* cmd);

void mymove();
void clearscreen();
void colour(Command* cmd);
void putchars();

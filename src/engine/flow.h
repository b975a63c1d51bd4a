// The routines of flow control: jumps, gosub and return, the conditional skip, on goto, the for
// loop, switch, break and continue (the targets they find are in jump_targets.h).
#pragma once
#include "engine/command.h"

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

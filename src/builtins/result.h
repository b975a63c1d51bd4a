// Pushing the string result of a built-in routine.
#pragma once
#include <string>

#include "engine/stack.h"

// Pushes text as a new string entry. The buffers are exchanged, not copied: text receives the
// entry's old buffer, so a routine that keeps its scratch string allocates nothing once warm.
inline void push_text(std::string& text) {
    StackEntry* e = push();
    e->kind = stSTRING;
    e->text.swap(text);
}

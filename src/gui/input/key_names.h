// The names of keys as `keyboard message$` gives them. The keys of the original platform's table
// have names ("home", "left", "f5"), preceded by the modifiers held with them, always in this
// order: "ctrl-" (Ctrl), "command-" (the Super or Meta key), "option-" (Alt), "shift-" (Shift).
// Any other key gives the text it types, as UTF-8 and without modifiers: Shift with a gives "A".
#pragma once
#include <QString>
#include <Qt>
#include <string>

// Keys that only modify others; alone they type nothing and name nothing.
bool is_modifier_key(int key);

std::string key_text(int key, Qt::KeyboardModifiers modifiers, const QString& typed);

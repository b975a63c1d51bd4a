// Menu shortcuts as programs write them: the shortcut character last, and before it any of the
// letters "s" (Shift), "c" and "o", in any case. The original platform's command key, implied by
// every shortcut, is Ctrl here; its control key, which "c" adds, is Meta, and its option key,
// which "o" adds, is Alt. A text of one character is that character alone, so "S" is Ctrl+S.
#pragma once
#include <QKeySequence>
#include <string>

// No shortcut for the empty text.
QKeySequence parse_shortcut(const std::string& text);

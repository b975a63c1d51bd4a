// How the editor reads keys: which presses count as editing, and where the word jumps of Control
// and the arrow keys stop.
#pragma once
#include <QChar>

class QKeyEvent;
class QTextCursor;

// Whether the key press marks the text as changed. Moving around (arrows, Home, End, the page
// keys), Insert, Escape, the function keys, modifier keys on their own, copying and selecting all
// do not, nor do Backspace at the very start and Delete at the very end when nothing is selected.
bool key_marks_change(const QKeyEvent& key, const QTextCursor& cursor);

// Where a word jump of Control and an arrow key stops: at tabs, line ends, blanks, the double
// quote and ( ) * + , - . / : ; = ^.
bool is_word_delimiter(QChar character);

/*
 * Sorts keys and characters for the editor from the key code, the modifiers and the cursor alone,
 * without changing anything.
 */
#include "gui/text/editor_keys.h"

#include <QKeySequence>
#include <QKeyEvent>
#include <QString>
#include <QTextCursor>
#include <QTextDocument>

#include "gui/text/editor_text.h"

bool key_marks_change(const QKeyEvent& key, const QTextCursor& cursor) {
    switch (key.key()) {
        case Qt::Key_Home: case Qt::Key_End: case Qt::Key_Insert: case Qt::Key_PageUp: case Qt::Key_PageDown:
        case Qt::Key_Escape: case Qt::Key_Up: case Qt::Key_Down: case Qt::Key_Left: case Qt::Key_Right:
        case Qt::Key_Print: case Qt::Key_SysReq: case Qt::Key_ScrollLock: case Qt::Key_Pause:
        case Qt::Key_Shift: case Qt::Key_Control: case Qt::Key_Meta: case Qt::Key_Alt: case Qt::Key_AltGr:
        case Qt::Key_CapsLock: case Qt::Key_NumLock:
            return false;
        case Qt::Key_Backspace: return cursor.hasSelection() || cursor.position() > 0;
        // characterCount includes the end of the last text line: "abc" counts 4, so at position 3
        // nothing is left to delete.
        case Qt::Key_Delete: return cursor.hasSelection() || cursor.position() < cursor.document()->characterCount() - 1;
        default: break;
    }
    if (key.key() >= Qt::Key_F1 && key.key() <= Qt::Key_F35) return false;
    return !key.matches(QKeySequence::Copy) && !key.matches(QKeySequence::SelectAll);
}

bool is_word_delimiter(QChar character) {
    // Line ends inside the document read as paragraph separators and a carriage return as its
    // symbol, so both are listed beside the newline.
    static const QString delimiters = QStringLiteral("\t\n \"()*+,-./:;=^") + QChar::ParagraphSeparator + carriage_return_shown;
    return delimiters.contains(character);
}

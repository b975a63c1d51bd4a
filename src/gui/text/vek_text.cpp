/*
 * Runs a plain text editor that takes in and gives back the program's bytes unchanged, though it
 * shows some of them as symbols. Text from the program and the clipboard comes in through
 * insert_bytes, typed text through keyPressEvent, and the resulting changes of the document reach
 * note_change, which sets the changed flag and marks the line counts stale from there on. Changes
 * of wrapping, text width, tabs or font make all those counts stale. Two kinds of line numbers are
 * in use: text lines, taken and given from 1, and shown lines, which wrapping multiplies, from 0.
 */
#include "gui/text/vek_text.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "gui/app/positions.h"
#include "gui/text/editor_keys.h"
#include "gui/text/editor_text.h"
#include "gui/text/vek_highlighter.h"

namespace {

// All text is in the system's fixed-width font, at this many pixels until the program sets a size.
constexpr int font_pixels = 12;
// Tabs stop every so many blanks until the program sets a width of its own.
constexpr int blanks_per_tab = 4;
const QColor background_colour(255, 255, 255);

// Qt reports the main key as Return and the one on the keypad as Enter.
bool is_enter(const QKeyEvent& key) { return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter; }

// Keys with Control, Alt or Meta are commands, not characters to type.
bool is_typing(const QKeyEvent& key) {
    // Shift is not tested for, as capitals are typed with it.
    return !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

}  // namespace

// The number picks the bars: 0 none, 2 the horizontal one, 3 both, and 1 or any other number the
// vertical one. The highlighter, the line counts and the connection below are tied to the document
// that the base class has made, so it must not be exchanged for another later.
VekText::VekText(int scroll_bars)
    : highlighter_(new VekHighlighter(document())),
      painting_(new PaintHold(this)),
      shown_lines_(document()),
      vertical_bar_(scroll_bars != 0 && scroll_bars != 2),
      horizontal_bar_(scroll_bars == 2 || scroll_bars == 3) {
    // A bar is either there for good or not at all, so the room for the text does not change as
    // the text grows.
    setVerticalScrollBarPolicy(vertical_bar_ ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(horizontal_bar_ ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    if (scroll_bars == 0) setFrameShape(QFrame::NoFrame);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(font_pixels);
    setFont(font);
    setAutoFillBackground(true);
    set_background(background_colour);
    // The first colour is read from the highlighter's rules, so that the palette starts out
    // agreeing with them.
    set_text_colour(highlighter_->rules().colour(WordColouring::text));
    // Measured after setFont, since the width of a blank depends on the font: a blank of 7 pixels
    // puts the stops 28 apart.
    setTabStopDistance(fontMetrics().horizontalAdvance(QChar(u' ')) * blanks_per_tab);
    setLineWrapMode(WidgetWidth);
    connect(document(), &QTextDocument::contentsChange, this, &VekText::note_change);
}

void VekText::set_background(const QColor& colour) {
    // The viewport shows the text; the editor's own background shows beside a narrowed viewport.
    QPalette colours = palette();
    colours.setColor(QPalette::Base, colour);
    colours.setColor(QPalette::Window, colour);
    setPalette(colours);
}

// The colour is held both in the palette and by the highlighter; setting it in one place alone
// would let them disagree.
void VekText::set_text_colour(const QColor& colour) {
    QPalette colours = palette();
    colours.setColor(QPalette::Text, colour);
    setPalette(colours);
    highlighter_->set_colour(WordColouring::text, colour);
}

void VekText::note_change(int position, int removed, int added) {
    // Every change of the text counts, whoever makes it: the user's Cut and Delete from the editor's
    // own menu, undo and redo, a drop. The program's "Cut" and "Clear" put the flag back as it was.
    if (added > 0 || removed > 0) changed_ = true;
    shown_lines_.stale_from(document()->findBlock(position).blockNumber());
}

void VekText::set_word_wrap(bool on) {
    setLineWrapMode(on ? WidgetWidth : NoWrap);
    shown_lines_.set_wrapping(on);
    // Comes after setLineWrapMode, because the margin depends on the wrapping mode; it also makes
    // the counts stale.
    apply_text_width();
}

// A width of 0 or less means no limit, so the text wraps at the editor's own width.
void VekText::set_text_width(int width) {
    text_width_ = width;
    apply_text_width();
}

void VekText::resizeEvent(QResizeEvent* event) {
    // The base class goes first, so that the viewport has its new size when the margin is worked
    // out from it.
    QPlainTextEdit::resizeEvent(event);
    apply_text_width();
}

// Qt wraps lines at the width of the editor's viewport, so a narrower text width narrows the
// viewport; a wider one than the editor has room for wraps at the editor's width.
void VekText::apply_text_width() {
    // The present margin is added back, so the result does not depend on earlier calls. With a
    // viewport of 300 and a margin of 100 the room is 400; a text width of 250 makes the margin
    // 150, and the next call finds 250 + 150 = 400 again.
    int room = viewport()->width() + viewportMargins().right();
    bool narrower = text_width_ > 0 && lineWrapMode() == WidgetWidth;
    setViewportMargins(0, 0, narrower ? std::max(0, room - text_width_) : 0, 0);
    shown_lines_.stale();
}

void VekText::set_tab_width(int pixels) {
    setTabStopDistance(std::max(pixels, 0));
    // Wider or narrower tabs can move the places where lines wrap.
    shown_lines_.stale();
}

void VekText::set_font_size(int pixels) {
    // The tab width is kept as a number of blanks, so it has to be measured before the font
    // changes. Tabs of 28 pixels with blanks of 7 are 4 blanks; if the new blanks are 12 wide, the
    // tabs become 48.
    qreal blanks = tabStopDistance() / fontMetrics().horizontalAdvance(QChar(u' '));
    QFont shown = font();
    // Qt accepts only pixel sizes above 0.
    shown.setPixelSize(std::max(pixels, 1));
    setFont(shown);
    setTabStopDistance(fontMetrics().horizontalAdvance(QChar(u' ')) * blanks);
    shown_lines_.stale();
}

// The character count includes the separator Qt keeps after the last line, but document_bytes
// writes newlines only between lines: the lines "a" and "b" count 4 and give "a\nb".
std::string VekText::text_bytes() const { return document_bytes(*document(), 0, document()->characterCount()); }

std::string VekText::line_bytes(int line) const {
    // A block's length includes its separator, so one less leaves the line end out.
    QTextBlock block = document()->findBlockByNumber(counted_from_zero(line));
    return block.isValid() ? document_bytes(*document(), block.position(), block.position() + block.length() - 1)
                           : std::string();
}

// Borrows the editor's cursor for the function of the same name outside the class, which inserts
// the bytes as a single step for undo. textCursor() gives a copy, so the moved cursor is set back
// afterwards.
void VekText::insert_bytes(const std::string& text) {
    QTextCursor cursor = textCursor();
    ::insert_bytes(cursor, text);
    setTextCursor(cursor);
}

// Qt calls this for copying, cutting and dragging, and takes over the object. The bytes are set as
// raw data, because setText would carry the symbols shown in place of carriage returns and bytes
// that are not UTF-8.
QMimeData* VekText::createMimeDataFromSelection() const {
    QTextCursor selection = textCursor();
    std::string bytes = document_bytes(*document(), selection.selectionStart(), selection.selectionEnd());
    auto* carried = new QMimeData;
    carried->setData(QStringLiteral("text/plain"), QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    return carried;
}

void VekText::insertFromMimeData(const QMimeData* source) {
    // Inserting through a cursor works in a read-only editor too, so the test has to be made here.
    if (isReadOnly() || !source->hasText()) return;
    // Taken as raw data, since text() would decode it and lose the bytes that are not UTF-8.
    insert_bytes(source->data(QStringLiteral("text/plain")).toStdString());
    ensureCursorVisible();
}

// Qt keeps at least one block, so an empty editor counts 1.
int VekText::count_lines() const { return document()->blockCount(); }

// Selects the text line without its line end. For a number below 1 the cursor goes to the start,
// for one past the last line to the end, with nothing selected.
void VekText::select_line(int line) {
    QTextBlock block = document()->findBlockByNumber(counted_from_zero(line));
    QTextCursor cursor(document());
    if (block.isValid()) {
        cursor.setPosition(block.position());
        cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
    } else {
        cursor.movePosition(line < 1 ? QTextCursor::Start : QTextCursor::End);
    }
    setTextCursor(cursor);
    ensureCursorVisible();
}

int VekText::find(const std::string& text, Qt::CaseSensitivity sensitivity) {
    // The raw text has one character for each position of the document, so an index into it serves
    // as a cursor position. toPlainText would also turn non-breaking blanks into plain ones.
    QString all = document()->toRawText().replace(QChar::ParagraphSeparator, QChar(u'\n'));
    QString shown = editor_text(text);
    // The first match from there on whose unshowable bytes are the text's too.
    auto match_from = [&](qsizetype from) {
        // Different bytes can look alike: 0x80 and 0x81 on their own both show as U+FFFD. A match
        // that stands for other bytes is passed over, and the search goes on one character
        // further, so overlapping matches are tried too.
        for (qsizetype at = all.indexOf(shown, from, sensitivity); at >= 0; at = all.indexOf(shown, at + 1, sensitivity)) {
            if (keeps_bytes_of(*document(), static_cast<int>(at), static_cast<int>(at + shown.size()), text)) return at;
        }
        return qsizetype(-1);
    };
    // Starting behind the selection makes repeated calls step from match to match. Without one
    // there, the whole text is searched from the top, so a sole match that is already selected is
    // found again.
    qsizetype found = match_from(textCursor().selectionEnd());
    if (found < 0) found = match_from(0);
    if (found < 0) return -1;
    QTextCursor cursor(document());
    cursor.setPosition(static_cast<int>(found));
    cursor.setPosition(static_cast<int>(found + shown.size()), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    ensureCursorVisible();
    return document()->findBlock(static_cast<int>(found)).blockNumber() + 1;
}

int VekText::current_line() { return shown_lines_.number_of(textCursor().selectionStart()); }

void VekText::go_to_line(int line) {
    QTextBlock block;
    QTextLine shown = shown_lines_.line(line, block);
    QTextCursor cursor(document());
    // textStart counts from the start of the text line: a shown line that starts 40 characters
    // into a text line at position 100 puts the cursor at 140. Without such a line, the cursor
    // goes to the nearer end of the text.
    if (shown.isValid()) cursor.setPosition(block.position() + shown.textStart());
    else cursor.movePosition(line < 0 ? QTextCursor::Start : QTextCursor::End);
    setTextCursor(cursor);
    ensureCursorVisible();
}

double VekText::line_width(int line) {
    QTextBlock block;
    QTextLine shown = shown_lines_.line(line, block);
    // The natural width is what the text itself takes up, not the width at which it wraps.
    return shown.isValid() ? shown.naturalTextWidth() : 0;
}

double VekText::line_height(int line) {
    QTextBlock block;
    QTextLine shown = shown_lines_.line(line, block);
    return shown.isValid() ? shown.height() : 0;
}

// The editor scrolls by whole shown lines, all of one height.
int VekText::vertical_scroll() {
    return static_cast<int>(verticalScrollBar()->value() * line_height(0));
}

// This bar counts in pixels already.
int VekText::horizontal_scroll() const { return horizontalScrollBar()->value(); }

void VekText::keyPressEvent(QKeyEvent* event) {
    // Asked before the key is handled, because the answer depends on where the cursor is and what
    // is selected at that moment.
    if (!isReadOnly() && key_marks_change(*event, textCursor())) changed_ = true;
    bool control = event->modifiers() & Qt::ControlModifier;
    bool shift = event->modifiers() & Qt::ShiftModifier;
    if (control && event->key() == Qt::Key_Left) {
        jump_word_left(shift);
        return;
    }
    if (control && event->key() == Qt::Key_Right) {
        // Then one more step to the right, as the arrow alone takes it.
        jump_word_right(shift);
        // This step passes the delimiter at which the jump stopped, or the next jump would stop
        // there again. In "ab cd" a jump from the start stops at 2 and the step leads to 3. Shift
        // stays in the modifiers, so a selection goes on growing.
        QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, event->modifiers() & ~Qt::ControlModifier);
        QPlainTextEdit::keyPressEvent(&right);
        return;
    }
    if (!isReadOnly() && is_typing(*event)) {
        // Qt would make Shift and Enter a break inside the line; here every Enter ends the line.
        if (is_enter(*event)) {
            insert_indented_line();
            return;
        }
        // True means that the character has gone in with its word, so Qt must not insert it once
        // more.
        if (complete(event->text())) return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void VekText::jump_word_left(bool extend) {
    QTextCursor cursor = textCursor();
    int keep = cursor.selectionEnd();
    int target = 0;
    // The search starts one character before the cursor, so a repeated jump gets past the
    // delimiter it stopped at. In "ab cd" it goes from 5 to the blank at 2, then to 0, the target
    // when no delimiter is found.
    for (int at = cursor.selectionStart() - 1; at >= 0; --at) {
        if (is_word_delimiter(document()->characterAt(at))) {
            target = at;
            break;
        }
    }
    // The far end of the selection becomes the anchor, so the selection grows to the left
    // whichever end was moving before.
    if (extend) cursor.setPosition(keep);
    cursor.setPosition(target, extend ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
    setTextCursor(cursor);
}

void VekText::jump_word_right(bool extend) {
    QTextCursor cursor = textCursor();
    int keep = cursor.selectionStart();
    int target = cursor.selectionEnd();
    QTextBlock block = document()->findBlock(target);
    QTextLine line = block.layout()->lineForTextPosition(target - block.position());
    // The jump stays within the shown line, so it stops where a long line wraps. Where the layout
    // has no line for the position, the end of the text line is the limit.
    int line_end = line.isValid() ? block.position() + line.textStart() + line.textLength()
                                  : block.position() + block.length() - 1;
    while (target < line_end && !is_word_delimiter(document()->characterAt(target))) ++target;
    if (extend) cursor.setPosition(keep);
    cursor.setPosition(target, extend ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
    setTextCursor(cursor);
}

bool VekText::complete(const QString& character) {
    // Keys without a single printable character are left to Qt, and so is overwriting, where a
    // character must replace the next one instead of being inserted.
    if (character.size() != 1 || !character.at(0).isPrint() || overwriteMode()) return false;
    QTextCursor cursor = textCursor();
    int offset = cursor.selectionStart();
    QTextBlock block = document()->findBlock(offset);
    QString before = block.text().left(offset - block.position());
    // Only blanks and tabs begin a new word here, not the other delimiters of the word jumps:
    // after "x=pri" the word is "x=pri". With neither found, -1 + 1 gives the start of the line.
    qsizetype word_start = std::max(before.lastIndexOf(u' '), before.lastIndexOf(u'\t')) + 1;
    QString typed = before.mid(word_start) + character;
    const QString* word = completions_.completing(typed);
    if (!word) return false;
    // The typed character and the rest of the word, the rest selected: typing on replaces it.
    QString rest = word->mid(typed.size() - 1);
    cursor.insertText(rest);
    // With "pri" in the text, an "n" typed and "print" on the list, "nt" goes in and the "t" is
    // selected. When the character completes the word, the selection is empty.
    cursor.setPosition(offset + 1);
    cursor.setPosition(offset + static_cast<int>(rest.size()), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    return true;
}

void VekText::insert_indented_line() {
    QTextCursor cursor = textCursor();
    QString indent;
    if (auto_indent_) {
        QTextBlock block = document()->findBlock(cursor.selectionStart());
        QString line = block.text();
        // Only blanks and tabs before the cursor count: with four blanks in front of the text and
        // the cursor after the second, the new line gets two.
        qsizetype limit = cursor.selectionStart() - block.position(), end = 0;
        while (end < limit && (line.at(end) == u' ' || line.at(end) == u'\t')) ++end;
        indent = line.left(end);
    }
    // The newline and the indent go in together, so one undo takes back both; a selection is
    // replaced.
    cursor.insertText(QChar(u'\n') + indent);
    setTextCursor(cursor);
    ensureCursorVisible();
}

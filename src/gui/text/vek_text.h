// The text editor: a plain-text editing view for program source and other text. Besides ordinary
// editing it colours words and characters (VekHighlighter), completes words while the user types,
// indents new lines like the one before, jumps by words with Control and the arrow keys, and keeps
// a changed flag that the program reads and clears.
//
// Two kinds of line: a text line runs from newline to newline; a shown line is a line on the screen,
// several of which make up a text line that wraps. Text lines count from 1, shown lines from 0.
#pragma once
#include <QPlainTextEdit>
#include <string>

#include "gui/app/paint_hold.h"
#include "gui/text/completion_words.h"
#include "gui/text/shown_lines.h"

class VekHighlighter;

class VekText : public QPlainTextEdit {
    Q_OBJECT
public:
    // The scroll bars by the program's number: 0 none, 1 vertical, 2 horizontal, 3 both, any other
    // vertical.
    explicit VekText(int scroll_bars);

    VekHighlighter& highlighter() { return *highlighter_; }
    // Called before the program changes the editor: a program that fills it line by line paints
    // it at a pace, not once a line.
    void hold_painting() { painting_->hold(); }
    void set_background(const QColor& colour);
    // The colour of text that no word or character colours; the whole text is coloured again.
    void set_text_colour(const QColor& colour);
    CompletionWords& completions() { return completions_; }

    // Set by every insertion and by editing keys; only the program clears it.
    bool has_changed() const { return changed_; }
    void set_changed(bool on) { changed_ = on; }

    void set_auto_indent(bool on) { auto_indent_ = on; }
    void set_word_wrap(bool on);
    // Long lines wrap at this many pixels instead of at the editor's width.
    void set_text_width(int width);
    void set_tab_width(int pixels);
    // Tabs keep their width in blanks of the new font.
    void set_font_size(int pixels);

    // The whole text, and the text of one text line without its newline (empty for a line that is
    // not there).
    std::string text_bytes() const;
    std::string line_bytes(int line) const;
    int count_lines() const;
    // Selects a text line without its newline and scrolls to it.
    void select_line(int line);
    // Searches from the end of the selection on, then from the start of the text. What is found is
    // selected and its text line returned; -1 when the text holds none, and the selection stays.
    int find(const std::string& text, Qt::CaseSensitivity sensitivity);
    // Inserts the program's bytes at the insertion point, keeping those the editor can not show.
    void insert_bytes(const std::string& text);

    // Shown lines: where the insertion point is, moving it to a line's start, and their measures
    // (0 for a line that is not there).
    int current_line();
    void go_to_line(int line);
    double line_width(int line);
    double line_height(int line);

    bool has_vertical_bar() const { return vertical_bar_; }
    bool has_horizontal_bar() const { return horizontal_bar_; }
    // How far the text is scrolled, in pixels.
    int vertical_scroll();
    int horizontal_scroll() const;

protected:
    // The clipboard and drags carry the text's bytes, as `clipboard copy` puts them there.
    QMimeData* createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData* source) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void note_change(int position, int removed, int added);
    void jump_word_left(bool extend);
    void jump_word_right(bool extend);
    // Types the character, or the rest of a word it completes with that rest selected; false when
    // there is nothing to complete and the character is left to Qt.
    bool complete(const QString& character);
    void insert_indented_line();
    void apply_text_width();

    VekHighlighter* highlighter_;
    PaintHold* painting_;
    ShownLines shown_lines_;
    CompletionWords completions_;
    bool changed_ = false;
    bool auto_indent_ = false;
    int text_width_ = 0;  // 0: wrap at the editor's width
    bool vertical_bar_, horizontal_bar_;
};

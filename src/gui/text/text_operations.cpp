/*
 * Carries out what a program asks of its text editors, from making one to reading back its text,
 * lines and state. Apart from TextEdit, a call finds its VekText by identifier, compares the
 * option, where there is one, with the known words in a fixed order, and passes the work to the
 * editor, its completions or its highlighter. The first word that fits decides, and an option that
 * fits none ends in unknown_option. Operations that change an editor fetch it through
 * changed_editor, which holds its painting first; those that read use find_editor.
 */
#include "gui/text/text_operations.h"

#include <QTextCursor>

#include "gui/api/option_words.h"
#include "gui/app/gui_handlers.h"
#include "gui/app/positions.h"
#include "gui/app/program_colour.h"
#include "gui/app/vek_interface.h"
#include "gui/containers/scroll_list.h"
#include "gui/text/editor_text.h"
#include "gui/text/vek_highlighter.h"
#include "gui/text/vek_text.h"
#include "gui/windows/resizing_mode.h"

namespace {

// The word lists by their option words, "Color1" to "Color4".
constexpr const char* list_words[WordColouring::word_lists] = {"Color1", "Color2", "Color3", "Color4"};

// The word list that the option names, or -1.
int named_list(const std::string& option) {
    for (int list = 0; list < WordColouring::word_lists; ++list)
        if (has_word(option, list_words[list])) return list;
    // List numbers start at 0, so callers have to test for >= 0: "Color1" gives 0 and "Color4"
    // gives 3.
    return -1;
}

// Marked as not returning, so that functions with a result may end in it without a return
// statement. This holds only as long as ErrorGen does not come back to its caller.
[[noreturn]] void unknown_option() { VekInterface::ErrorGen("Unknown option"); }

}  // namespace

// Callers use the result without a null test, so an identifier that names no editor has to end in
// the error here.
VekText* find_editor(VekInterface& app, const std::string& id) { return app.find_control<VekText>(id, "TEXTEDIT"); }

namespace {

// The editor that the operation is about to change.
VekText* changed_editor(VekInterface& app, const std::string& id) {
    VekText* editor = find_editor(app, id);
    // Held before the option is looked at, so the hold also stands when the option then turns out
    // to be unknown.
    editor->hold_painting();
    return editor;
}

}  // namespace

void TextEdit(VekInterface& app, const Rect& frame, const std::string& id, int scroll_bars, const std::string& parent) {
    VekInterface::Parent at = app.parent_for_new(parent);
    // The number goes to the constructor, which picks the bars from it, and decides below how the
    // editor is added; 0 means no bars in both places.
    auto* editor = new VekText(scroll_bars);
    editor->setGeometry(at.fitted(to_qrect(frame)));
    // Without scroll bars the editor itself stretches with its parent; with them it is the
    // scroll_list around it that follows the window's layout.
    if (scroll_bars == 0) app.add_control_following(editor, id, at, resizing::follow_all);
    else add_scrolled_control(app, editor, id, scroll_bars, at, resizing::follow_all);
}

// The text goes in at the editor's cursor and takes the place of a selection; an empty text
// changes nothing.
void TextAdd(VekInterface& app, const std::string& id, const std::string& text) {
    changed_editor(app, id)->insert_bytes(text);
}

void TextSet(VekInterface& app, const std::string& id, const std::string& option) {
    VekText* editor = changed_editor(app, id);
    // The program's own "Cut" and "Clear" leave the changed flag as it was.
    bool was_changed = editor->has_changed();
    if (has_word(option, "Cut")) {
        editor->cut();
        // Cutting makes note_change set the flag within the call, so the old value can go back
        // only afterwards. Paste, Undo and Redo have no such step and leave the flag set when they
        // change the text.
        editor->set_changed(was_changed);
    } else if (has_word(option, "Copy")) {
        editor->copy();
    } else if (has_word(option, "Paste")) {
        editor->paste();
    } else if (has_word(option, "Clear")) {
        // The text is removed through a cursor, which leaves the clipboard alone and works in a
        // read-only editor too.
        QTextCursor cursor = editor->textCursor();
        cursor.removeSelectedText();
        editor->setTextCursor(cursor);
        editor->set_changed(was_changed);
    } else if (has_word(option, "Select-All")) {
        editor->selectAll();
    } else if (has_word(option, "Undo")) {
        editor->undo();
    } else if (has_word(option, "Redo")) {
        editor->redo();
    } else {
        unknown_option();
    }
}

// The number is a switch, a measure or a line, depending on the option. "gotoline" converts it
// here, because go_to_line counts shown lines from 0; "select" hands it on as it is, because
// select_line does the conversion itself and counts text lines.
void TextSet(VekInterface& app, const std::string& id, const std::string& option, int number) {
    VekText* editor = changed_editor(app, id);
    // Any number but 0 switches on, negative ones included.
    bool on = number != 0;
    // A word is proposed once the typed part is longer than the threshold, so the number is
    // lowered by one: 4 becomes a threshold of 3, and the fourth character brings the first
    // proposal.
    if (has_word(option, "autocomplete-start")) editor->completions().set_threshold(counted_from_zero(number));
    else if (has_word(option, "has-autocompletion")) editor->completions().set_on(on);
    else if (has_word(option, "autoindent")) editor->set_auto_indent(on);
    else if (has_word(option, "wordwrap")) editor->set_word_wrap(on);
    else if (has_word(option, "editable")) editor->setReadOnly(!on);
    else if (has_word(option, "color-case-sensitive")) editor->highlighter().rules().set_case_sensitive(on);
    else if (has_word(option, "tabwidth")) editor->set_tab_width(number);
    else if (has_word(option, "fontsize")) editor->set_font_size(number);
    else if (has_word(option, "textwidth")) editor->set_text_width(number);
    else if (has_word(option, "gotoline")) editor->go_to_line(counted_from_zero(number));
    else if (has_word(option, "select")) editor->select_line(number);
    else if (has_word(option, "changed")) editor->set_changed(on);
    else unknown_option();
}

void TextSet(VekInterface& app, const std::string& id, const std::string& option, const std::string& text) {
    VekText* editor = changed_editor(app, id);
    if (!has_word(option, "autocomplete")) unknown_option();
    // Kept in the form the editor shows, because complete() compares it with text read from the
    // document, where a carriage return stands as its symbol.
    editor->completions().add(editor_text(text));
}

void TextColor(VekInterface& app, const std::string& id, const std::string& option, const std::string& word) {
    WordColouring& rules = changed_editor(app, id)->highlighter().rules();
    QString shown = editor_text(word);
    if (int list = named_list(option); list >= 0) {
        rules.add_word(list, shown);
    } else if (has_word(option, "char-color")) {
        // One character is added per call: "+-" adds the plus sign alone. An empty text has no
        // first character to take and adds nothing.
        if (!shown.isEmpty()) rules.add_character(shown.at(0));
    } else {
        unknown_option();
    }
}

void TextColor(VekInterface& app, const std::string& id, const std::string& option, int red, int green, int blue) {
    VekText* editor = changed_editor(app, id);
    QColor colour = program_colour(red, green, blue);
    VekHighlighter& highlighter = editor->highlighter();
    if (int list = named_list(option); list >= 0) {
        // The cast relies on the word lists being the sources with the numbers 0 to 3, in the
        // order of list_words.
        highlighter.set_colour(WordColouring::Source(list), colour);
    } else if (has_word(option, "char-color")) {
        highlighter.set_colour(WordColouring::character, colour);
    } else if (has_word(option, "bgcolor")) {
        editor->set_background(colour);
    } else if (has_word(option, "textcolor")) {
        // Goes through the editor and not straight to the highlighter, since the palette has to
        // take the same colour.
        editor->set_text_colour(colour);
    } else {
        unknown_option();
    }
}

std::string TextGet(VekInterface& app, const std::string& id) { return find_editor(app, id)->text_bytes(); }

// The line is a text line counted from 1. A number outside the text gives an empty string, just as
// an empty line does.
std::string TextGet(VekInterface& app, const std::string& id, int line) { return find_editor(app, id)->line_bytes(line); }

int TextGet(VekInterface& app, const std::string& id, const std::string& option) {
    VekText* editor = find_editor(app, id);
    // This counts shown lines, while "countlines" counts text lines. If the first text line wraps
    // into three, a cursor at the start of the second gives 4.
    if (has_word(option, "currentline")) return editor->current_line() + 1;
    if (has_word(option, "vertical-scrollbar")) {
        // Which bars there are was settled when the editor was made, so asking for a missing one
        // is an error and not a position of 0.
        if (!editor->has_vertical_bar()) VekInterface::ErrorGen("TEXTEDIT has no vertical scrollbar");
        return editor->vertical_scroll();
    }
    if (has_word(option, "horizontal-scrollbar")) {
        if (!editor->has_horizontal_bar()) VekInterface::ErrorGen("TEXTEDIT has no horizontal scrollbar");
        return editor->horizontal_scroll();
    }
    if (has_word(option, "countlines")) return editor->count_lines();
    if (has_word(option, "haschanged")) return editor->has_changed() ? 1 : 0;
    // Accepted for programs that ask, but no search is made.
    if (has_word(option, "find-next")) return -1;
    unknown_option();
}

// The line is a shown line and goes on unconverted, so 0 is the first; a line that does not exist
// measures 0.
double TextGet(VekInterface& app, const std::string& id, const std::string& option, int line) {
    VekText* editor = find_editor(app, id);
    if (has_word(option, "line-width")) return editor->line_width(line);
    if (has_word(option, "line-height")) return editor->line_height(line);
    unknown_option();
}

// Gives the text line of the match, counted from 1, or -1 without one. A match is also selected,
// so the next call goes on behind it.
int TextGet(VekInterface& app, const std::string& id, const std::string& option, const std::string& text) {
    VekText* editor = find_editor(app, id);
    // "find" is part of "case-sensitive-find", so the longer word is looked for first.
    if (has_word(option, "case-sensitive-find")) return editor->find(text, Qt::CaseSensitive);
    if (has_word(option, "find")) return editor->find(text, Qt::CaseInsensitive);
    unknown_option();
}

void TextClear(VekInterface& app, const std::string& id) {
    VekText* editor = changed_editor(app, id);
    // Emptied as an edit of its own, which the user can undo.
    QTextCursor cursor(editor->document());
    // QPlainTextEdit's own clear() would drop the undo history along with the text.
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    // Set by hand as well, because emptying an editor that holds no text changes nothing and so
    // would not reach note_change.
    editor->set_changed(true);
}

// TextSet, TextColor and TextGet have a row for each of their overloads: three, two and five. A
// new overload needs a row of its own.
const GuiHandler text_handlers[] = {
    GUI_STATEMENT(cTEXTEDIT, TextEdit),
    GUI_STATEMENT(cTEXTADD, TextAdd),
    GUI_STATEMENT(cTEXTSET, TextSet),
    GUI_STATEMENT(cTEXTSET2, TextSet),
    GUI_STATEMENT(cTEXTSET3, TextSet),
    GUI_STATEMENT(cTEXTCOLOR1, TextColor),
    GUI_STATEMENT(cTEXTCOLOR2, TextColor),
    GUI_STATEMENT(cTEXTCLEAR, TextClear),
    GUI_FUNCTION(fTEXTEDIT_GET_TEXT, TextGet),
    GUI_FUNCTION(fTEXTEDIT_GET_LINE, TextGet),
    GUI_FUNCTION(fTEXTEDIT_GET, TextGet),
    GUI_FUNCTION(fTEXTEDIT_GET_NUMBERED, TextGet),
    GUI_FUNCTION(fTEXTEDIT_GET_NAMED, TextGet),
};
VEK_REGISTER_GUI_HANDLERS(text_handlers);

// The text editor on the offscreen platform: what the user types and what the program inserts is
// coloured as the word and character lists say (read back from the editor's formats), words are
// completed while typing, and the program's queries and commands work on the real widget.
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <functional>
#include <memory>

#include "gui/text/text_operations.h"
#include "gui/text/vek_text.h"
#include "gui_fixture.h"
#include "paint_counter.h"

namespace {

// The colours of the tests by a letter each: the four word lists, the character list, and plain text.
char code_of(const QColor& colour) {
    // These are the colours the editor uses without being told otherwise: the colouring tests set
    // words and characters but no colours. A change of a default has to be made here too.
    static const std::pair<QColor, char> codes[] = {
        {QColor(0, 0, 255), '1'},   {QColor(255, 0, 0), '2'},   {QColor(0, 200, 0), '3'},
        {QColor(185, 185, 185), '4'}, {QColor(200, 0, 255), 'c'}, {QColor(0, 0, 0), '.'}};
    for (const auto& [known, code] : codes)
        if (known == colour) return code;
    // An unknown colour gives a sign that no expected string contains, so it shows up in the
    // failed comparison at its place in the line.
    return '?';
}

}  // namespace

// The tests drive one editor from two sides: through the operations a program calls, which find it
// by its name "ed", and through keys sent to the widget itself. What one side does is mostly
// checked from the other, for example typed text with TextGet and inserted text with
// toPlainText().
class TextTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before every data row, so words, colours and options set by one row do not reach the
    // next. The editor has scroll bar type 3 and lies in a window just large enough for it; the
    // wrapping tests depend on that width.
    void init() {
        gui.open();
        WindowSet(*gui.app, "ResizeTo", 399, 299, "Main");
        TextEdit(*gui.app, {10, 10, 389, 289}, "ed", 3, "Main");
        // The pointer is fetched anew each time because cleanup closes the windows. A failure here
        // makes Qt Test pass over the test function, so the tests use `editor` without checking
        // it.
        editor = find_editor(*gui.app, "ed");
        QVERIFY(editor);
    }
    void cleanup() { gui.close(); }

    // Word lists as "N word" (N from 1 to 4) and characters as "c X".
    void colouring_data() {
        QTest::addColumn<QStringList>("rules");
        QTest::addColumn<bool>("case_sensitive");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("colours");
        QTest::newRow("a word of list 1") << QStringList{"1 print"} << false << "print x" << "11111..";
        QTest::newRow("in any case") << QStringList{"1 print"} << false << "Print PRINT" << "11111.11111";
        QTest::newRow("case-sensitive") << QStringList{"1 print"} << true << "Print print" << "......11111";
        QTest::newRow("not inside a word") << QStringList{"1 print"} << false << "xprint" << "......";
        // A dollar after the letters belongs to the word, so "print$" is another word than
        // "print". The row after it shows the reverse: with "print$" listed, the bare "print"
        // stays plain.
        QTest::newRow("a dollar belongs to the word") << QStringList{"1 print"} << false << "print$" << "......";
        QTest::newRow("a word with a dollar") << QStringList{"1 print$"} << false << "print$ print" << "111111......";
        // What stands before a word counts differently from what follows it. A letter prevents the
        // match, as in "xprint", but a digit or a dollar does not: in "a$b" the b is coloured as a
        // word of its own.
        QTest::newRow("after a digit") << QStringList{"1 print"} << false << "1print" << ".11111";
        QTest::newRow("after a dollar") << QStringList{"1 b"} << false << "a$b" << "..1";
        // A word in several lists takes its colour by a fixed rank of the lists. Together the
        // three rows give the order 2, 3, 1, 4.
        QTest::newRow("list 2 before list 3") << QStringList{"3 if", "2 if"} << false << "if" << "22";
        QTest::newRow("list 3 before list 1") << QStringList{"1 if", "3 if"} << false << "if" << "33";
        QTest::newRow("list 1 before list 4") << QStringList{"4 if", "1 if"} << false << "if" << "11";
        QTest::newRow("characters") << QStringList{"1 print", "c (", "c )"} << false << "print(x)" << "11111c.c";
        // The dollar in "a$" takes the colour of the word although it is a listed character too;
        // the one standing alone gets the character's colour.
        QTest::newRow("a word covers its characters") << QStringList{"1 a$", "c $"} << false << "a$ $" << "11.c";
    }
    void colouring() {
        QFETCH(QStringList, rules);
        QFETCH(bool, case_sensitive);
        QFETCH(QString, text);
        QFETCH(QString, colours);
        for (const QString& rule : rules) {
            // A rule is a sign, a blank and the entry. "1 print" becomes option "Color1" with
            // "print", and "c (" becomes "char-color" with "(".
            std::string option = rule[0] == 'c' ? "char-color" : "Color" + rule.left(1).toStdString();
            TextColor(*gui.app, "ed", option, rule.mid(2).toStdString());
        }
        TextSet(*gui.app, "ed", "color-case-sensitive", case_sensitive);
        TextAdd(*gui.app, "ed", text.toStdString());
        QCOMPARE(colours_of_line(1), colours);
        // The same text goes in a second time by keys. Inserted as a whole or letter by letter, it
        // has to end up in the same colours.
        TextClear(*gui.app, "ed");
        QTest::keyClicks(editor, text);
        QCOMPARE(editor->toPlainText(), text);
        QCOMPARE(colours_of_line(1), colours);
    }

    // Follows one text through a chain of edits, each step building on the one before, so a step
    // put in between changes the positions and colours expected after it.
    void colours_follow_edits() {
        TextColor(*gui.app, "ed", "Color1", "print");
        QTest::keyClicks(editor, "prin");
        // "prin" is not listed and stays plain. The t completes the word and colours its earlier
        // letters too, and Backspace takes the colour from them again.
        QCOMPARE(colours_of_line(1), QString("...."));
        QTest::keyClick(editor, 't');
        QCOMPARE(colours_of_line(1), QString("11111"));
        QTest::keyClick(editor, Qt::Key_Backspace);
        QCOMPARE(colours_of_line(1), QString("...."));
        TextSet(*gui.app, "ed", "Select-All");
        QTest::keyClicks(editor, "print print");
        set_cursor(6);
        QTest::keyClick(editor, Qt::Key_Return);
        QCOMPARE(colours_of_line(1), QString("11111."));
        QCOMPARE(colours_of_line(2), QString("11111"));
        // The blank typed further down has to land after "goto", so the cursor goes to the end
        // first.
        editor->moveCursor(QTextCursor::End);
        // A new word colours the lines changed from then on.
        TextAdd(*gui.app, "ed", " goto");
        TextColor(*gui.app, "ed", "Color2", "goto");
        // Adding a word to a list leaves the lines that are there as they were: the 10 characters
        // of "print goto" still show goto plain. The blank typed next changes the line, which is
        // then coloured with the new word.
        QCOMPARE(colours_of_line(2), QString("11111....."));
        QTest::keyClick(editor, ' ');
        QCOMPARE(colours_of_line(2), QString("11111.2222."));
        // A new colour colours the whole text again.
        TextColor(*gui.app, "ed", "color1", 10, 20, 30);
        // Both lines are checked without an edit in between, since a new colour, unlike a new
        // word, has to reach text already there.
        QCOMPARE(format_colour(1, 0), QColor(10, 20, 30));
        QCOMPARE(format_colour(2, 0), QColor(10, 20, 30));
        // Colour parts outside 0 to 255 are moved to the nearest end: 300 becomes 255 and -5
        // becomes 0.
        TextColor(*gui.app, "ed", "textcolor", 300, 40, -5);
        QCOMPARE(format_colour(1, 5), QColor(255, 40, 0));
        QCOMPARE(editor->palette().color(QPalette::Text), QColor(255, 40, 0));
    }

    // `text` is the whole content after the keys, `selected` the ending that was completed. The
    // ending is left selected so that the next key replaces it.
    void completion_while_typing_data() {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<int>("start");  // 0: the threshold as it is
        QTest::addColumn<bool>("on");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("selected");
        QStringList printer{"printer"};
        QTest::newRow("three letters stay plain") << printer << 0 << true << "pri" << "pri" << "";
        // By default four letters are needed: "pri" stays as typed, while "prin" becomes "printer"
        // with "ter" selected.
        QTest::newRow("the fourth completes") << printer << 0 << true << "prin" << "printer" << "ter";
        // After "prin" the editor holds "printer" with "ter" selected. The o replaces that ending,
        // and as no listed word starts with "prino", nothing is added.
        QTest::newRow("typing on replaces the ending") << printer << 0 << true << "prino" << "prino" << "";
        // The t replaces the selected "ter", which gives "print", and that is completed once more,
        // now with "er" selected.
        QTest::newRow("typing along completes again") << printer << 0 << true << "print" << "printer" << "er";
        QTest::newRow("the first word added wins") << QStringList{"printer", "print"} << 0 << true << "prin" << "printer" << "ter";
        QTest::newRow("case counts") << printer << 0 << true << "Prin" << "Prin" << "";
        QTest::newRow("a word starts after a blank") << printer << 0 << true << "x prin" << "x printer" << "ter";
        // With the threshold at 2, the r already completes the word, and the five letters "inter"
        // are selected.
        QTest::newRow("starting at the second letter") << printer << 2 << true << "pr" << "printer" << "inter";
        QTest::newRow("switched off") << printer << 0 << false << "prin" << "prin" << "";
    }
    void completion_while_typing() {
        QFETCH(QStringList, words);
        QFETCH(int, start);
        QFETCH(bool, on);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QFETCH(QString, selected);
        for (const QString& word : words) TextSet(*gui.app, "ed", "autocomplete", word.toStdString());
        if (start) TextSet(*gui.app, "ed", "Autocomplete-Start", start);
        TextSet(*gui.app, "ed", "has-autocompletion", on);
        QTest::keyClicks(editor, keys);
        QCOMPARE(editor->toPlainText(), text);
        QCOMPARE(editor->textCursor().selectedText(), selected);
        // The mark is set in every row, also where no completion took place, because typing alone
        // changes the text.
        QCOMPARE(TextGet(*gui.app, "ed", "haschanged"), 1);
    }

    // A search gives the number of the line where the match starts, counted from 1, or -1. It
    // selects the match, and the next search goes on from there, so the order of the calls
    // matters. In this text "one" stands at 0 and at 14, and "two" at 4.
    void find_wraps_around() {
        TextAdd(*gui.app, "ed", "one two\nthree one");
        set_cursor(0);
        QCOMPARE(TextGet(*gui.app, "ed", "find", "one"), 1);
        QCOMPARE(editor->textCursor().selectionStart(), 0);
        QCOMPARE(TextGet(*gui.app, "ed", "find", "one"), 2);
        QCOMPARE(editor->textCursor().selectionStart(), 14);
        // The match at 14 is the last one, so the search starts over at the top and finds the one
        // at 0 again.
        QCOMPARE(TextGet(*gui.app, "ed", "find", "one"), 1);
        QCOMPARE(editor->textCursor().selectionStart(), 0);
        QCOMPARE(TextGet(*gui.app, "ed", "case-sensitive-find", "ONE"), -1);
        QCOMPARE(editor->textCursor().selectedText(), QString("one"));
        QCOMPARE(TextGet(*gui.app, "ed", "Find", "ONE"), 2);
        // The text searched for may run over a line end. The match starts at 4, before the current
        // selection, so it is found after wrapping around, and the line given is the one it starts
        // on.
        QCOMPARE(TextGet(*gui.app, "ed", "find", "two\nthree"), 1);
        QCOMPARE(editor->textCursor().selectionStart(), 4);
        QCOMPARE(TextGet(*gui.app, "ed", "find-next"), -1);
        QCOMPARE(TextGet(*gui.app, "ed", "case-sensitive-find-next"), -1);
    }

    // The number of lines is the number of newlines plus one, so an empty text has one line and
    // "abc\n" has two, the last one empty. A carriage return ends no line and is returned as part
    // of it.
    void line_counts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("empty") << "" << 1 << "" << "";
        QTest::newRow("one line") << "abc" << 1 << "abc" << "abc";
        QTest::newRow("ending in a newline") << "abc\n" << 2 << "abc" << "";
        QTest::newRow("an empty line between") << "a\n\nb" << 3 << "a" << "b";
        QTest::newRow("carriage returns stay in their lines") << "a\r\nb\r" << 2 << "a\r" << "b\r";
    }
    void line_counts() {
        QFETCH(QString, text);
        QFETCH(int, lines);
        QFETCH(QString, first);
        QFETCH(QString, last);
        TextAdd(*gui.app, "ed", text.toStdString());
        QCOMPARE(TextGet(*gui.app, "ed", "countlines"), lines);
        QCOMPARE(QString::fromStdString(TextGet(*gui.app, "ed", 1)), first);
        QCOMPARE(QString::fromStdString(TextGet(*gui.app, "ed", lines)), last);
        QCOMPARE(TextGet(*gui.app, "ed", lines + 1), std::string());
        QCOMPARE(TextGet(*gui.app, "ed", 0), std::string());
        QCOMPARE(QString::fromStdString(TextGet(*gui.app, "ed")), text);
    }

    void select_line() {
        TextAdd(*gui.app, "ed", "a\nbb\nccc");
        TextSet(*gui.app, "ed", "select", 2);
        QCOMPARE(editor->textCursor().selectedText(), QString("bb"));
        TextSet(*gui.app, "ed", "select", 3);
        QCOMPARE(editor->textCursor().selectedText(), QString("ccc"));
        // The text has 8 characters: 1, 2 and 3 letters and two newlines. A line past the last one
        // puts the insertion point at the end, position 8, with nothing selected.
        TextSet(*gui.app, "ed", "select", 9);
        QCOMPARE(editor->textCursor().position(), 8);
        QVERIFY(!editor->textCursor().hasSelection());
    }

    // Keys pressed in "ab" with the insertion point at a position, or all of it selected.
    void changed_by_keys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("position");  // -1: all selected
        QTest::addColumn<bool>("changed");
        const int none = Qt::NoModifier, control = Qt::ControlModifier;
        QTest::newRow("a letter") << int(Qt::Key_X) << none << 1 << true;
        QTest::newRow("Enter") << int(Qt::Key_Return) << none << 1 << true;
        QTest::newRow("Tab") << int(Qt::Key_Tab) << none << 1 << true;
        QTest::newRow("Home") << int(Qt::Key_Home) << none << 1 << false;
        QTest::newRow("End") << int(Qt::Key_End) << none << 1 << false;
        QTest::newRow("Insert") << int(Qt::Key_Insert) << none << 1 << false;
        QTest::newRow("Page Up") << int(Qt::Key_PageUp) << none << 1 << false;
        QTest::newRow("Page Down") << int(Qt::Key_PageDown) << none << 1 << false;
        QTest::newRow("a function key") << int(Qt::Key_F5) << none << 1 << false;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << none << 1 << false;
        QTest::newRow("up") << int(Qt::Key_Up) << none << 1 << false;
        QTest::newRow("down") << int(Qt::Key_Down) << none << 1 << false;
        QTest::newRow("left") << int(Qt::Key_Left) << none << 1 << false;
        QTest::newRow("right with Control") << int(Qt::Key_Right) << control << 1 << false;
        QTest::newRow("Shift alone") << int(Qt::Key_Shift) << none << 1 << false;
        QTest::newRow("Backspace at the start") << int(Qt::Key_Backspace) << none << 0 << false;
        QTest::newRow("Backspace after a letter") << int(Qt::Key_Backspace) << none << 1 << true;
        QTest::newRow("Backspace on a selection") << int(Qt::Key_Backspace) << none << -1 << true;
        QTest::newRow("Delete at the end") << int(Qt::Key_Delete) << none << 2 << false;
        QTest::newRow("Delete before a letter") << int(Qt::Key_Delete) << none << 1 << true;
        QTest::newRow("Delete on a selection") << int(Qt::Key_Delete) << none << -1 << true;
        QTest::newRow("copying") << int(Qt::Key_C) << control << -1 << false;
        QTest::newRow("selecting all") << int(Qt::Key_A) << control << 1 << false;
        QTest::newRow("cutting") << int(Qt::Key_X) << control << -1 << true;
        // Undo takes back the insertion of "ab" made before the mark was reset, so the text
        // changes once more and is marked.
        QTest::newRow("undoing") << int(Qt::Key_Z) << control << 1 << true;
    }
    void changed_by_keys() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, position);
        QFETCH(bool, changed);
        TextAdd(*gui.app, "ed", "ab");
        // TextAdd sets the mark itself, so it is taken back before the key is pressed.
        TextSet(*gui.app, "ed", "changed", 0);
        if (position < 0) TextSet(*gui.app, "ed", "select-all");
        else set_cursor(position);
        QTest::keyClick(editor, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(TextGet(*gui.app, "ed", "HasChanged"), changed ? 1 : 0);
    }

    // The mark does not follow each change a program makes: Cut and Clear through TextSet leave it
    // as it is, while TextAdd, Paste and TextClear set it. The mark is reset between the steps so
    // that each is judged alone.
    void changed_by_the_program() {
        TextAdd(*gui.app, "ed", "hello");
        QCOMPARE(TextGet(*gui.app, "ed", "haschanged"), 1);
        TextSet(*gui.app, "ed", "changed", 0);
        TextSet(*gui.app, "ed", "Select-All");
        TextSet(*gui.app, "ed", "Copy");
        TextSet(*gui.app, "ed", "Cut");
        QCOMPARE(editor->toPlainText(), QString());
        // The text is now empty, yet the mark is still 0. Copy before it has nothing to change in
        // the text, and Cut by the program does not count as a change.
        QCOMPARE(TextGet(*gui.app, "ed", "haschanged"), 0);
        TextSet(*gui.app, "ed", "Paste");
        QCOMPARE(editor->toPlainText(), QString("hello"));
        QCOMPARE(TextGet(*gui.app, "ed", "haschanged"), 1);
        TextSet(*gui.app, "ed", "changed", 0);
        TextSet(*gui.app, "ed", "select", 1);
        TextSet(*gui.app, "ed", "Clear");
        QCOMPARE(editor->toPlainText(), QString());
        QCOMPARE(TextGet(*gui.app, "ed", "haschanged"), 0);
        // The text is already empty here, and TextClear sets the mark all the same. The option
        // "Clear" a few lines above does not, even though it removed text.
        TextClear(*gui.app, "ed");
        QCOMPARE(TextGet(*gui.app, "ed", "haschanged"), 1);
        TextSet(*gui.app, "ed", "changed", 0);
        editor->setReadOnly(true);
        // A read-only editor takes no keys, so the mark has to stay unset; making it editable lets
        // the same key through.
        QTest::keyClicks(editor, "x");
        QCOMPARE(TextGet(*gui.app, "ed", "haschanged"), 0);
        TextSet(*gui.app, "ed", "editable", 1);
        QTest::keyClicks(editor, "x");
        QCOMPARE(TextGet(*gui.app, "ed", "haschanged"), 1);
    }

    // The editor's own right-click menu changes the text as keys do, and so marks it changed.
    void changed_by_the_editors_menu_data() {
        // The action is named by the object name Qt gives it in the menu, which does not depend on
        // the language of the labels.
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("left");
        QTest::newRow("Cut") << "edit-cut" << "";
        QTest::newRow("Delete") << "edit-delete" << "";
        QTest::newRow("Paste") << "edit-paste" << "hello";
    }
    void changed_by_the_editors_menu() {
        QFETCH(QString, action);
        QFETCH(QString, left);
        TextAdd(*gui.app, "ed", "hello");
        TextSet(*gui.app, "ed", "Select-All");
        // Fills the clipboard for the Paste row, where "hello" replaces the selected "hello". The
        // text then looks the same, but it still has to count as changed.
        TextSet(*gui.app, "ed", "Copy");
        TextSet(*gui.app, "ed", "changed", 0);
        // The caller owns the menu Qt makes here. It is not shown; triggering the action runs the
        // same command as choosing it.
        std::unique_ptr<QMenu> menu(editor->createStandardContextMenu());
        QAction* item = menu->findChild<QAction*>(action);
        QVERIFY(item);
        item->trigger();
        QCOMPARE(editor->toPlainText(), left);
        QCOMPARE(TextGet(*gui.app, "ed", "haschanged"), 1);
    }

    void clipboard_and_undo() {
        TextAdd(*gui.app, "ed", "hello");
        TextSet(*gui.app, "ed", "select-all");
        TextSet(*gui.app, "ed", "cut");
        QCOMPARE(QApplication::clipboard()->text(), QString("hello"));
        QCOMPARE(editor->toPlainText(), QString());
        TextSet(*gui.app, "ed", "undo");
        QCOMPARE(editor->toPlainText(), QString("hello"));
        TextSet(*gui.app, "ed", "redo");
        QCOMPARE(editor->toPlainText(), QString());
        TextSet(*gui.app, "ed", "undo");
        // After the undo the cursor is set to the end of "hello", with no selection, so that Paste
        // adds the word and does not replace anything.
        set_cursor(5);
        TextSet(*gui.app, "ed", "paste");
        QCOMPARE(TextGet(*gui.app, "ed"), std::string("hellohello"));
    }

    // The editor holds the program's bytes: what goes in comes out unchanged by every road, the
    // user's copy and paste keys included.
    void bytes_kept_data() {
        // `text` is compared as bytes, since several rows would not survive a conversion to
        // QString and back. `found` has to lie on the first line, because both searches expect 1.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("found");  // a part of the text that "find" finds on line 1
        QTest::newRow("CR LF line ends") << QByteArray("a\r\nb\r\n") << QByteArray("a\r");
        QTest::newRow("a lone carriage return") << QByteArray("a\rb") << QByteArray("\rb");
        // The letter x after an escape is no hexadecimal digit and so ends it. A digit or a letter
        // from a to f in its place would be read as part of the escape.
        QTest::newRow("bytes that are not UTF-8") << QByteArray("b\xC8\xC8x\xFF") << QByteArray("\xC8x");
        // The symbols are real text in this row and must come out as their own UTF-8, not as some
        // byte that the editor can not show.
        QTest::newRow("the symbols themselves, as UTF-8") << QByteArray("\xE2\x90\x8D\xEF\xBF\xBD") << QByteArray("\xEF\xBF\xBD");
    }
    void bytes_kept() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, found);
        const std::string bytes = text.toStdString();
        TextAdd(*gui.app, "ed", bytes);
        QCOMPARE(TextGet(*gui.app, "ed"), bytes);
        // A line is returned without its newline but with its carriage return. In the rows without
        // a newline, find gives npos and substr takes the whole text.
        QCOMPARE(TextGet(*gui.app, "ed", 1), bytes.substr(0, bytes.find('\n')));
        QCOMPARE(TextGet(*gui.app, "ed", "case-sensitive-find", found.toStdString()), 1);
        QCOMPARE(TextGet(*gui.app, "ed", "find", found.toStdString()), 1);
        TextSet(*gui.app, "ed", "Select-All");
        TextSet(*gui.app, "ed", "Copy");
        // The raw data of the format is compared, because text() would decode it and hide a
        // changed byte.
        QCOMPARE(QApplication::clipboard()->mimeData()->data("text/plain"), text);
        TextSet(*gui.app, "ed", "Cut");
        QCOMPARE(QApplication::clipboard()->mimeData()->data("text/plain"), text);
        QCOMPARE(TextGet(*gui.app, "ed"), std::string());
        // Undo has to bring back the bytes themselves and not just the characters that were shown
        // for them.
        TextSet(*gui.app, "ed", "Undo");
        QCOMPARE(TextGet(*gui.app, "ed"), bytes);
        TextClear(*gui.app, "ed");
        // One paste by the command and one by the keys, so the text has to be there twice. The
        // copy by keys then has to give the doubled bytes as well.
        TextSet(*gui.app, "ed", "Paste");
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(TextGet(*gui.app, "ed"), bytes + bytes);
        TextSet(*gui.app, "ed", "Select-All");
        QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->mimeData()->data("text/plain"), text + text);
    }

    // A byte the editor can not show stands for itself only: what the user types beside it, or
    // a symbol the user types, is the user's text.
    void typing_beside_kept_bytes() {
        TextAdd(*gui.app, "ed", "\xC8\r");
        // Position 1 lies between the two kept bytes. The x typed there must come out as x and
        // must not disturb either neighbour; after it the end of the text is at 3.
        set_cursor(1);
        QTest::keyClicks(editor, "x");
        set_cursor(3);
        // QTest::keyClicks sends Latin-1 characters, which this symbol is not, so the key event is
        // built by hand with the symbol as its text.
        QKeyEvent symbol(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(0xFFFD)));
        QApplication::sendEvent(editor, &symbol);
        QCOMPARE(TextGet(*gui.app, "ed"), std::string("\xC8x\r\xEF\xBF\xBD"));
        // The search has to find the symbol the user typed at position 3. The byte kept at
        // position 0 must not match, although the search looks through the whole text.
        QCOMPARE(TextGet(*gui.app, "ed", "case-sensitive-find", "\xEF\xBF\xBD"), 1);
        QCOMPARE(editor->textCursor().selectionStart(), 3);
    }

    // In `say "hi", x+1` (13 characters), from a selection, Control and an arrow, with Shift or not.
    void word_jumps_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        const int left = Qt::Key_Left, right = Qt::Key_Right;
        // Leftwards the cursor stops in front of a delimiter: from 13 it passes the 1 and stops at
        // 11, before the plus. From 11 it passes the x and stops at 9, before the blank.
        QTest::newRow("left to the delimiter before") << 13 << 13 << left << false << 11 << 11;
        QTest::newRow("left past a blank") << 11 << 11 << left << false << 9 << 9;
        QTest::newRow("left to the start") << 2 << 2 << left << false << 0 << 0;
        QTest::newRow("left from a selection's start") << 10 << 13 << left << false << 9 << 9;
        QTest::newRow("left with shift keeps the end") << 12 << 13 << left << true << 11 << 13;
        // Rightwards the cursor stops behind a delimiter: from 0 it passes "say" and the blank at
        // 3 and stops at 4. From 5 it passes "hi" and the quote at 7 and stops at 8.
        QTest::newRow("right past the next delimiter") << 0 << 0 << right << false << 4 << 4;
        QTest::newRow("right to a quote and past it") << 5 << 5 << right << false << 8 << 8;
        QTest::newRow("right from a selection's end") << 0 << 5 << right << false << 8 << 8;
        QTest::newRow("right stops at the end") << 12 << 12 << right << false << 13 << 13;
        QTest::newRow("right with shift keeps the start") << 0 << 0 << right << true << 0 << 4;
    }
    void word_jumps() {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, key);
        QFETCH(bool, shift);
        QFETCH(int, start);
        QFETCH(int, end);
        TextAdd(*gui.app, "ed", "say \"hi\", x+1");
        QTextCursor cursor = editor->textCursor();
        cursor.setPosition(from);
        // The anchor is at `from` and the moving end at `to`. In the row from 12 to 13 with Shift,
        // the jump to the left still moves the start to 11 and keeps 13, so the direction of the
        // key decides which end moves.
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        editor->setTextCursor(cursor);
        QTest::keyClick(editor, Qt::Key(key), shift ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
        QCOMPARE(editor->textCursor().selectionStart(), start);
        QCOMPARE(editor->textCursor().selectionEnd(), end);
    }

    void enter_and_auto_indent() {
        QTest::keyClicks(editor, "  ab");
        QTest::keyClick(editor, Qt::Key_Return);
        // Automatic indenting is off at first: the new line does not take over the two blanks of "
        // ab".
        QCOMPARE(editor->toPlainText(), QString("  ab\n"));
        TextSet(*gui.app, "ed", "autoindent", 1);
        QTest::keyClicks(editor, "\t cd");
        // Qt's text editors put a line separator inside the paragraph for Shift and Return. Here
        // it has to make a real new line, which the newline in the text and the count of 3 show,
        // and the tab and blank in front of "cd" have to be repeated before the e.
        QTest::keyClick(editor, Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClicks(editor, "e");
        QCOMPARE(TextGet(*gui.app, "ed"), std::string("  ab\n\t cd\n\t e"));
        QCOMPARE(TextGet(*gui.app, "ed", "countlines"), 3);
    }

    // A text line of 60 words wraps into several shown lines.
    void shown_lines_wrap() {
        QString words = QString("word ").repeated(60);
        TextAdd(*gui.app, "ed", (words + "\nlast").toStdString());
        // The count includes the line for "last". The text has two lines for "countlines", but
        // more than three as shown on the screen.
        int shown = shown_line_count();
        QVERIFY(shown > 3);
        QCOMPARE(TextGet(*gui.app, "ed", "countlines"), 2);
        TextSet(*gui.app, "ed", "gotoline", shown);
        QCOMPARE(TextGet(*gui.app, "ed", "currentline"), shown);
        QCOMPARE(editor->textCursor().block().text(), QString("last"));
        TextSet(*gui.app, "ed", "gotoline", 2);
        QCOMPARE(TextGet(*gui.app, "ed", "currentline"), 2);
        QCOMPARE(editor->textCursor().block().blockNumber(), 0);
        // "line-width" and "line-height" count shown lines from 0, unlike "gotoline".
        QVERIFY(TextGet(*gui.app, "ed", "line-width", 0) <= editor->viewport()->width());
        QVERIFY(TextGet(*gui.app, "ed", "line-height", 1) > 0);
        // Index `shown` is one past the last line. It and -1 both measure 0.0 and cause no
        // failure; shown_line_count() relies on that to stop.
        QCOMPARE(TextGet(*gui.app, "ed", "line-width", shown), 0.0);
        QCOMPARE(TextGet(*gui.app, "ed", "line-height", -1), 0.0);
        // Narrower text wraps into more lines; without wrapping each text line is one shown line.
        TextSet(*gui.app, "ed", "textwidth", 100);
        QVERIFY(shown_line_count() > shown);
        QVERIFY(TextGet(*gui.app, "ed", "line-width", 0) <= 100);
        TextSet(*gui.app, "ed", "wordwrap", 0);
        QCOMPARE(shown_line_count(), 2);
        // The first line has 60 times 5, that is 300 characters, and has to be wider than 290 of
        // the letter w. The bound needs a font that gives its characters one width.
        QVERIFY(TextGet(*gui.app, "ed", "line-width", 0) > 290 * editor->fontMetrics().horizontalAdvance(QChar('w')));
        TextSet(*gui.app, "ed", "gotoline", 2);
        QCOMPARE(TextGet(*gui.app, "ed", "currentline"), 2);
    }

    // Lines far below the screen are counted right once wrapping makes them several.
    void shown_lines_below_the_screen() {
        QString text;
        for (int line = 0; line < 400; ++line) text += QString("line %1 ").arg(line).repeated(line % 3 == 0 ? 12 : 1) + "\n";
        TextAdd(*gui.app, "ed", text.toStdString());
        TextSet(*gui.app, "ed", "select", 400);
        int below = TextGet(*gui.app, "ed", "currentline");
        QVERIFY(below > 500);
        TextSet(*gui.app, "ed", "gotoline", 1);
        TextSet(*gui.app, "ed", "gotoline", below);
        QCOMPARE(editor->textCursor().blockNumber(), 399);
    }

    void scroll_bars_data() { scroll_bar_type_rows(); }
    void scroll_bars() {
        QFETCH(int, type);
        QFETCH(bool, vertical);
        QFETCH(bool, horizontal);
        TextEdit(*gui.app, {0, 0, 199, 99}, "other", type, "Main");
        VekText* other = find_editor(*gui.app, "other");
        // An editor with scroll bars lies in its scroll_list.
        QCOMPARE(other->parentWidget()->objectName() == "scroll_list", type != 0);
        // Without wrapping, the 300 letters reach past the right edge and the 100 newlines past
        // the bottom, so both scroll bars have room for the values set below.
        TextSet(*gui.app, "other", "wordwrap", 0);
        TextAdd(*gui.app, "other", (QString("x").repeated(300) + QString("\n").repeated(100)).toStdString());
        // The lines' widths are known once the editor has painted them.
        QTRY_VERIFY(other->updatesEnabled());
        QCoreApplication::processEvents();
        other->verticalScrollBar()->setValue(10);
        other->horizontalScrollBar()->setValue(20);
        std::pair<const char*, const char*> queries[] = {{"vertical-scrollbar", "TEXTEDIT has no vertical scrollbar"},
                                                        {"horizontal-scrollbar", "TEXTEDIT has no horizontal scrollbar"}};
        bool present[] = {vertical, horizontal};
        // The vertical bar moves by lines, but the program is told pixels: 10 lines times the
        // height of one. The horizontal bar is in pixels already, so its 20 is expected unchanged.
        int expected[] = {static_cast<int>(10 * other->line_height(0)), 20};
        for (int which = 0; which < 2; ++which) {
            // -1 is neither expected value, so a query that returns nothing can not pass. For a
            // bar the type does not have, the message of the failure is compared instead.
            int value = -1;
            QString failure = failure_of([&] { value = TextGet(*gui.app, "other", queries[which].first); });
            QCOMPARE(failure, present[which] ? QString() : QString(queries[which].second));
            if (present[which]) QCOMPARE(value, expected[which]);
        }
    }

    void options() {
        TextSet(*gui.app, "ed", "tabwidth", 40);
        QCOMPARE(editor->tabStopDistance(), 40.0);
        // A larger font draws larger letters and keeps the tabs as many blanks wide.
        int line_height = TextGet(*gui.app, "ed", "line-height", 0);
        // Measured before the font changes. A tab is 40 / blank blanks wide, and the new tab
        // distance has to be that many blanks of the larger font.
        qreal blank = editor->fontMetrics().horizontalAdvance(QChar(u' '));
        TextSet(*gui.app, "ed", "fontsize", 24);
        QCOMPARE(editor->font().pixelSize(), 24);
        QVERIFY(TextGet(*gui.app, "ed", "line-height", 0) > line_height * 3 / 2);
        QCOMPARE(editor->tabStopDistance(), 40.0 / blank * editor->fontMetrics().horizontalAdvance(QChar(u' ')));
        TextSet(*gui.app, "ed", "editable", 0);
        QVERIFY(editor->isReadOnly());
        QTest::keyClicks(editor, "x");
        QCOMPARE(editor->toPlainText(), QString());
        TextColor(*gui.app, "ed", "bgcolor", 0, 128, 0);
        // The editor is still empty, as the x was refused while it was read-only. A point 5 pixels
        // in from the lower right corner therefore shows the background alone.
        QImage shown = editor->viewport()->grab().toImage();
        QCOMPARE(shown.pixelColor(shown.width() - 5, shown.height() - 5), QColor(0, 128, 0));
    }

    // A program that fills the editor line by line does not wait for a painting per line.
    void filling_paints_at_a_pace() {
        // A window not yet on the screen gets no paintings, which would make the count below
        // meaningless. The editor also has to have its updates switched on before the counting
        // starts.
        QVERIFY(QTest::qWaitForWindowExposed(editor->window()));
        QTRY_VERIFY(editor->updatesEnabled());
        PaintCounter paints;
        // The text is painted on the viewport and not on the editor around it, so the filter goes
        // there. The counter is destroyed at the end of this test, which also removes the filter.
        editor->viewport()->installEventFilter(&paints);
        for (int line = 1; line <= 500; ++line) {
            TextAdd(*gui.app, "ed", "a line\n");
            // Handling the events after each line gives the editor 500 chances to paint, and it
            // has to use fewer than 50 of them.
            QCoreApplication::processEvents();
        }
        QVERIFY2(paints.count < 50, qPrintable(QString("%1 paintings").arg(paints.count)));
        int before = paints.count;
        // Holding paintings back must not lose the last one: once the filling ends, another
        // painting still has to come and show the final lines.
        QTRY_VERIFY(paints.count > before);
    }

    // `operation` is an index into the array in failures(), so a row and its call have to be added
    // or moved together. The calls differ in their argument types as well, since an unknown option
    // has to be refused in every form of the operations tried here.
    void failures_data() {
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("message");
        QTest::newRow("no such editor") << 0 << "\"nothing\" is not of type TEXTEDIT";
        QTest::newRow("a command") << 1 << "Unknown option";
        QTest::newRow("a number option") << 2 << "Unknown option";
        QTest::newRow("a text option") << 3 << "Unknown option";
        QTest::newRow("a word list") << 4 << "Unknown option";
        QTest::newRow("a colour") << 5 << "Unknown option";
        QTest::newRow("a question") << 6 << "Unknown option";
        QTest::newRow("a line measure") << 7 << "Unknown option";
        QTest::newRow("a search") << 8 << "Unknown option";
        QTest::newRow("a view is no editor") << 9 << "\"Main\" is not of type TEXTEDIT";
    }
    void failures() {
        QFETCH(int, operation);
        QFETCH(QString, message);
        const std::function<void()> operations[] = {
            [&] { TextAdd(*gui.app, "nothing", "x"); },
            [&] { TextSet(*gui.app, "ed", "Rewind"); },
            [&] { TextSet(*gui.app, "ed", "linewrap", 1); },
            [&] { TextSet(*gui.app, "ed", "complete", "x"); },
            [&] { TextColor(*gui.app, "ed", "Color5", "x"); },
            [&] { TextColor(*gui.app, "ed", "fgcolor", 1, 2, 3); },
            [&] { TextGet(*gui.app, "ed", "lines"); },
            [&] { TextGet(*gui.app, "ed", "line-length", 1); },
            [&] { TextGet(*gui.app, "ed", "search", "x"); },
            [&] { TextGet(*gui.app, "Main"); },
        };
        // Just the chosen call runs, within failure_of(), which gives the text of its failure for
        // the comparison.
        QCOMPARE(failure_of(operations[operation]), message);
    }

private:
    // Reads the formats laid over the line for display, which are not part of the document's own
    // character formats. The line counts from 1 and Qt's blocks from 0.
    QString colours_of_line(int line) const {
        QTextBlock block = editor->document()->findBlockByNumber(line - 1);
        // A block's length includes its end mark, hence one less. A character that no format
        // covers stays "-", which tells it apart from "." for text coloured as plain.
        QString codes(block.length() - 1, QChar('-'));
        for (const QTextLayout::FormatRange& range : block.layout()->formats())
            for (int at = range.start; at < range.start + range.length; ++at)
                codes[at] = QChar(code_of(range.format.foreground().color()));
        return codes;
    }
    QColor format_colour(int line, int column) const {
        QTextBlock block = editor->document()->findBlockByNumber(line - 1);
        for (const QTextLayout::FormatRange& range : block.layout()->formats())
            if (column >= range.start && column < range.start + range.length) return range.format.foreground().color();
        // An invalid colour for a place without a format; it equals none of the expected ones.
        return QColor();
    }
    void set_cursor(int position) {
        // textCursor() gives a copy, so the move takes effect only when the cursor is set again.
        // Moving without keeping the anchor also ends any selection.
        QTextCursor cursor = editor->textCursor();
        cursor.setPosition(position);
        editor->setTextCursor(cursor);
    }
    // The shown lines, as the program measures them: up to the first without a width.
    int shown_line_count() {
        // Starts at 0, as the line measures do, so the index of the first line without a height is
        // the number of lines.
        int lines = 0;
        while (TextGet(*gui.app, "ed", "line-height", lines) > 0) ++lines;
        return lines;
    }

    GuiFixture gui;
    // Belongs to the window opened by init and is valid from there until cleanup; it is not for
    // the test to delete.
    VekText* editor = nullptr;
};

// Makes the main function with a QApplication, which the widgets need. The include below brings
// the meta-object code of the class declared in this source file.
QTEST_MAIN(TextTest)
#include "text_test.moc"

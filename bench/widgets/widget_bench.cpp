// Times the column box and the text editor with the library's own operations on the offscreen
// platform: a column box of 100,000 rows (adding, scrolling, selecting) and an editor holding a
// program of 10,000 lines (colouring it, typing in it, colouring it again). Prints one line per
// figure; nothing here passes or fails.
#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "gui/app/vek_interface.h"
#include "gui/columns/column_box.h"
#include "gui/columns/columnbox_operations.h"
#include "gui/text/text_operations.h"
#include "gui/text/vek_text.h"
#include "gui/windows/window_operations.h"

namespace {

// The report labels spell out these counts, and the check at the end of bench_column_box compares
// with the text "file number 100000.txt", so a changed count needs those strings changed too.
constexpr int box_rows = 100000;
constexpr int editor_lines = 10000;
constexpr int typed_keys = 200;
constexpr int scroll_steps = 100;

double milliseconds(const QElapsedTimer& timer) { return static_cast<double>(timer.nsecsElapsed()) / 1e6; }

// Pads the label to 52 characters so the figures line up; a longer label is not cut but pushes its
// figure to the right.
void report(const char* what, double value, const char* unit) { std::printf("%-52s %10.2f %s\n", what, value, unit); }

// The resident memory of the process, in KiB.
long resident_kib() {
    std::ifstream status("/proc/self/status");
    std::string line;
    // The number follows the six characters of "VmRSS:"; stol skips the blanks before it and stops
    // at the unit. Without such a line the result is 0.
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

// Lets Qt paint what is due, as it does between the user's actions.
void settle() { QApplication::processEvents(); }

// Waits until the widget paints again after the program's changes (PaintHold), so that a timed
// painting that follows paints.
void wait_for_painting(QWidget* widget) {
    QElapsedTimer waited;
    // The one-second limit keeps a widget whose updates stay off from hanging the run; the
    // benchmark then goes on regardless.
    waited.start();
    while (!widget->updatesEnabled() && waited.elapsed() < 1000) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    settle();
}

void bench_column_box(VekInterface& app) {
    FileBox(app, {10, 10, 589, 389}, "box", true, "resizable", "Main");
    FileBoxAdd(app, "box", "Name", 1, 400, 40, 250, "align-left");
    FileBoxAdd(app, "box", "Size", 2, 200, 40, 100, "align-right");
    auto* box = app.find_control<ColumnBox>("box", "COLUMNBOX");
    settle();

    // Taken after the empty box has settled, so that the difference further down counts the rows
    // and their first painting, not the setting up of the box.
    long before = resident_kib();
    QElapsedTimer timer;
    timer.start();
    for (int row = 1; row <= box_rows; ++row) {
        ColumnBoxAdd(app, "box", 1, row, 20, "file number " + std::to_string(row) + ".txt");
        // Scatters the sizes instead of counting up: row 3 gives 111, and row 2703 gives 100011 %
        // 100000 = 11.
        ColumnBoxAdd(app, "box", 2, row, 20, std::to_string(row * 37 % 100000));
    }
    // Read before the wait, so that the pause until the widget paints again does not count as
    // adding.
    double adding = milliseconds(timer);
    wait_for_painting(box);
    report("column box: adding 100,000 rows of 2 cells", adding, "ms");
    // Milliseconds times 1000, spread over two cells a row: 500 ms for 200,000 cells would print
    // 2.5 us.
    report("column box: one cell", adding * 1000 / (2.0 * box_rows), "us");
    report("column box: memory of the rows", static_cast<double>(resident_kib() - before) / 1024, "MiB");

    QScrollBar* bar = box->verticalScrollBar();
    double slowest = 0;
    timer.start();
    for (int step = 1; step <= scroll_steps; ++step) {
        QElapsedTimer one;
        one.start();
        // Multiplying before dividing keeps the steps even in whole numbers and makes the last one
        // land exactly on the maximum.
        bar->setValue(bar->maximum() * step / scroll_steps);
        // repaint() paints before it returns, whereas update() would only queue the painting and
        // leave it outside the timed step.
        box->viewport()->repaint();
        slowest = std::max(slowest, milliseconds(one));
    }
    report("column box: scrolling and painting, mean of 100 steps", milliseconds(timer) / scroll_steps, "ms");
    report("column box: scrolling and painting, slowest step", slowest, "ms");

    for (int row : {box_rows, box_rows / 2}) {
        timer.start();
        ColumnBoxSelect(app, "box", row);
        // Kept in a variable because the same timer is restarted for the painting before this
        // figure is printed.
        double selecting = milliseconds(timer);
        wait_for_painting(box);
        timer.start();
        box->viewport()->repaint();
        report(row == box_rows ? "column box: selecting the last row, then painting it" : "column box: selecting the middle row, then painting it",
               selecting, "ms");
        report("    the painting", milliseconds(timer), "ms");
    }
    timer.start();
    // visualRect gives viewport coordinates, so the click has to go to the viewport and not to the
    // box itself.
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, box->visualRect(box->model()->index(box_rows / 2 + 1, 0)).center());
    box->viewport()->repaint();
    report("column box: the user's click on a row", milliseconds(timer), "ms");
    timer.start();
    std::string cell = ColumnBoxGet(app, "box", 1, box_rows);
    int count = ColumnBoxCount(app, "box");
    report("column box: reading a cell and counting the rows", milliseconds(timer), "ms");
    timer.start();
    FileBoxClear(app, "box");
    report("column box: clearing", milliseconds(timer), "ms");
    // The cell and the count were read before the clearing, so they can still be checked here
    // without adding to a timed figure. A mismatch only prints a line; the exit status stays 0.
    if (cell != "file number 100000.txt" || count != box_rows) std::printf("column box: WRONG RESULT %s %d\n", cell.c_str(), count);
}

// A program of ten lines, repeated to that many lines.
std::string program_text(int lines) {
    static const char* program[] = {
        "sub area(width, height)",
        "    local result",
        "    result = width * height // the area",
        "    if result > 100 then print \"large: \", result else print \"small\"",
        "    return result",
        "end sub",
        "for i = 1 to 10 step 2",
        "    total$ = total$ + str$(area(i, i + 1)) + \", \"",
        "next i",
        "while (n < 5) : n = n + 1 : wend",
    };
    std::string text;
    // Every line ends in a newline, the last one too, so the inserted text leaves an empty line
    // after it.
    for (int line = 0; line < lines; ++line) text += std::string(program[line % 10]) + "\n";
    return text;
}

// Typing in the middle of a text of that many lines: how long a key takes, coloured and painted.
void bench_typing(VekInterface& app, VekText* editor, int lines) {
    // Fills the editor only when it is too short: the run with 100 lines adds its own text, while
    // the run with 10,000 finds the text that bench_editor has already inserted and timed.
    if (TextGet(app, "ed", "countlines") < lines) TextAdd(app, "ed", program_text(lines));
    TextSet(app, "ed", "gotoline", lines / 2);
    wait_for_painting(editor);
    double slowest = 0;
    QElapsedTimer timer;
    timer.start();
    for (int key = 0; key < typed_keys; ++key) {
        QElapsedTimer one;
        one.start();
        // Every tenth key is a space, so the 200 keys make 20 words of nine letters: keys 0 to 8
        // type "abcdefghi", key 9 the space, and key 10 goes on with "k".
        QTest::keyClick(editor, key % 10 == 9 ? ' ' : char('a' + key % 26));
        settle();
        editor->viewport()->repaint();
        slowest = std::max(slowest, milliseconds(one));
    }
    std::string what = "editor: a typed key in " + std::to_string(lines) + " lines, mean of 200";
    report(what.c_str(), milliseconds(timer) * 1000 / typed_keys, "us");
    report("    the slowest", slowest * 1000, "us");
}

void bench_editor(VekInterface& app) {
    TextEdit(app, {10, 10, 589, 389}, "ed", 3, "Main");
    // The words are registered before any text goes in, so the timed insertion includes the work
    // of colouring them.
    for (const char* word : {"sub", "end", "local", "if", "then", "else", "return", "for", "to", "step", "next", "while", "wend"})
        TextColor(app, "ed", "Color1", word);
    for (const char* word : {"print", "str$"}) TextColor(app, "ed", "Color2", word);
    for (const char* character : {"(", ")", "+", "*", "=", ">", "<"}) TextColor(app, "ed", "char-color", character);
    VekText* editor = find_editor(app, "ed");
    editor->setFocus();
    settle();

    // The short text gives a figure to compare with the same typing in 10,000 lines. It must be
    // cleared afterwards, or the final line count would be off.
    bench_typing(app, editor, 100);
    TextClear(app, "ed");
    std::string text = program_text(editor_lines);
    QElapsedTimer timer;
    timer.start();
    TextAdd(app, "ed", text);
    report("editor: inserting and colouring 10,000 lines", milliseconds(timer), "ms");
    wait_for_painting(editor);
    timer.start();
    editor->viewport()->repaint();
    report("    then painting them", milliseconds(timer), "ms");

    bench_typing(app, editor, editor_lines);
    timer.start();
    QTest::keyClick(editor, Qt::Key_Return);
    settle();
    editor->viewport()->repaint();
    report("editor: Enter in the middle of the text", milliseconds(timer) * 1000, "us");

    timer.start();
    TextColor(app, "ed", "color1", 0, 0, 200);
    report("editor: colouring all 10,000 lines again", milliseconds(timer), "ms");

    timer.start();
    TextSet(app, "ed", "gotoline", 3 * editor_lines / 2);
    int line = TextGet(app, "ed", "currentline");
    report("editor: going to a shown line far down, first time", milliseconds(timer), "ms");
    timer.start();
    TextSet(app, "ed", "gotoline", line - 10);
    report("editor: going to a shown line again", milliseconds(timer), "ms");
    timer.start();
    int found = TextGet(app, "ed", "find", "no such text");
    report("editor: searching the whole text in vain", milliseconds(timer), "ms");
    // The two extra lines are the empty one after the final newline and the one that Enter added;
    // the typed letters and spaces add none.
    if (found != -1 || TextGet(app, "ed", "countlines") != editor_lines + 2) std::printf("editor: WRONG RESULT\n");
}

}  // namespace

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    // Declared after the QApplication, which must exist before any widget, and therefore destroyed
    // before it. The window comes next, as both benchmarks place their control in "Main".
    VekInterface app;
    OpenWindow(app, {50, 50, 649, 449}, "Main", "Benchmark");
    settle();
    bench_column_box(app);
    bench_editor(app);
    return 0;
}

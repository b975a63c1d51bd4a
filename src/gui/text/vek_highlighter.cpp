/*
 * Keeps one ready format for each colour source, so that colouring a line only looks formats up by
 * the source of each run.
 */
#include "gui/text/vek_highlighter.h"

VekHighlighter::VekHighlighter(QTextDocument* document) : QSyntaxHighlighter(document) {
    for (int source = 0; source < WordColouring::sources; ++source) make_format(WordColouring::Source(source));
}

void VekHighlighter::set_colour(WordColouring::Source source, const QColor& colour) {
    rules_.set_colour(source, colour);
    // Reads the colour back from rules_, so the rule is set first.
    make_format(source);
    rehighlight();
}

void VekHighlighter::make_format(WordColouring::Source source) {
    formats_[source].setForeground(rules_.colour(source));
}

void VekHighlighter::highlightBlock(const QString& line) {
    rules_.colour_line(line, runs_);
    for (const WordColouring::Run& run : runs_) setFormat(run.start, run.length, formats_[run.source]);
}

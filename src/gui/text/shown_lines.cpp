/*
 * Turns shown line numbers into laid-out lines, and text positions into shown line numbers. While
 * wrapping, both ways first lay out the text lines in order from counted_ to the one they need,
 * since a text line's first shown line is the sum of the counts before it. An edit or a new width
 * moves counted_ back, and the next question counts again from there.
 */
#include "gui/text/shown_lines.h"

#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>

void ShownLines::set_wrapping(bool on) {
    wrapping_ = on;
    stale();
}

// An edit beyond the counted part leaves the counts before it standing.
void ShownLines::stale_from(int text_line) { counted_ = std::min(counted_, text_line); }

void ShownLines::lay_out(const QTextBlock& text_line) const { document_->documentLayout()->blockBoundingRect(text_line); }

QTextLine ShownLines::line(int number, QTextBlock& text_line) {
    if (number < 0) return QTextLine();
    if (!wrapping_) {
        text_line = document_->findBlockByNumber(number);
        if (!text_line.isValid()) return QTextLine();
        lay_out(text_line);
        return text_line.layout()->lineAt(0);
    }
    // Counting on until the text line that holds the shown line, or the end.
    for (QTextBlock next = document_->findBlockByNumber(counted_); next.isValid() && next.firstLineNumber() <= number;
         next = next.next()) {
        lay_out(next);
        ++counted_;
    }
    if (number >= document_->lineCount()) return QTextLine();
    text_line = document_->findBlockByLineNumber(number);
    lay_out(text_line);
    return text_line.layout()->lineAt(number - text_line.firstLineNumber());
}

int ShownLines::number_of(int position) {
    QTextBlock text_line = document_->findBlock(position);
    if (wrapping_) {
        for (QTextBlock next = document_->findBlockByNumber(counted_); next.isValid() && counted_ <= text_line.blockNumber();
             next = next.next()) {
            lay_out(next);
            ++counted_;
        }
    } else {
        lay_out(text_line);
    }
    QTextLine line = text_line.layout()->lineForTextPosition(position - text_line.position());
    int first = wrapping_ ? text_line.firstLineNumber() : text_line.blockNumber();
    return first + (line.isValid() ? line.lineNumber() : 0);
}

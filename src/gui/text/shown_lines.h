// The lines an editor shows, counted from 0: a text line that wraps shows as several. Qt lays out
// only the text lines on the screen and counts every other one as one shown line, so the counts
// are made right here, up to the line asked for, and kept until an edit or a new wrapping width
// makes them stale.
#pragma once
#include <QTextBlock>
#include <QTextLine>

class QTextDocument;

class ShownLines {
public:
    explicit ShownLines(QTextDocument* document) : document_(document) {}

    // Without wrapping every text line is one shown line, and nothing needs counting.
    void set_wrapping(bool on);
    // An edit changed the text line of that number (from 0), and may have moved those after it.
    void stale_from(int text_line);
    // The wrapping width changed: every count is stale.
    void stale() { counted_ = 0; }

    // The shown line of that number and the text line it is part of; an invalid line when there
    // is none.
    QTextLine line(int number, QTextBlock& text_line);
    // The shown line that holds the text position.
    int number_of(int position);

private:
    // Lays the text line out, which brings its count up to date.
    void lay_out(const QTextBlock& text_line) const;

    QTextDocument* document_;
    bool wrapping_ = true;
    int counted_ = 0;  // the text lines before this one have their counts right
};

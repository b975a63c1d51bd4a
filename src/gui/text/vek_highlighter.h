// Colours an editor's text by its word and character lists. Qt hands it every line that an edit
// touches, right after the edit, so typing in a long text colours one line per key; a change of
// colour colours the whole text again.
#pragma once
#include <QSyntaxHighlighter>
#include <array>
#include <vector>

#include "gui/text/word_colouring.h"

class VekHighlighter : public QSyntaxHighlighter {
    Q_OBJECT
public:
    explicit VekHighlighter(QTextDocument* document);

    // New words and characters colour the lines changed from now on.
    WordColouring& rules() { return rules_; }
    // Colours the whole text again in the new colour.
    void set_colour(WordColouring::Source source, const QColor& colour);

protected:
    void highlightBlock(const QString& line) override;

private:
    void make_format(WordColouring::Source source);

    WordColouring rules_;
    std::array<QTextCharFormat, WordColouring::sources> formats_;
    std::vector<WordColouring::Run> runs_;
};

// A text label, made by the statement `text`: a line of text in the plain font, as wide as the
// text and one pixel more, and as high as a line of the font. It is not a control (it cannot be
// disabled), but `option set` with "label" gives it a new text, and it takes the new text's size.
#pragma once
#include <QLabel>

class TextLabel : public QLabel {
    Q_OBJECT
public:
    explicit TextLabel(const QString& text);

    // Shows the text and takes its size; the top left corner stays.
    void set_text(const QString& text);
};

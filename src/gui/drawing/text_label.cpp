#include "gui/drawing/text_label.h"

#include <QFontMetricsF>
#include <cmath>

#include "gui/drawing/fonts.h"

TextLabel::TextLabel(const QString& text) {
    setTextFormat(Qt::PlainText);
    setFont(plain_font());
    set_text(text);
}

void TextLabel::set_text(const QString& text) {
    setText(text);
    // As wide as the text and one pixel more, as high as a line of the font, so nothing is cut.
    QFontMetricsF metrics(font());
    resize(static_cast<int>(std::ceil(metrics.horizontalAdvance(text))) + 2, static_cast<int>(std::ceil(metrics.height())) + 1);
}

#include "gui/services/print_sources.h"

#include <QPainter>
#include <QPicture>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <vector>

#include "gui/drawing/replayer.h"
#include "gui/windows/vek_view.h"

namespace {

// What a drawing view itself shows, without what lies in it: its drawing list replayed on the
// printer's painter, so that it prints as shapes and text, on white paper rather than on the
// view's colour.
void paint_drawing(VekView& view, QPainter& painter, QPoint at) {
    painter.save();
    painter.translate(at);
    painter.setClipRect(QRect(QPoint(0, 0), view.size()), Qt::IntersectClip);
    Replayer replayer;
    replayer.begin(painter);
    for (const DrawingRecord& record : view.drawing().records()) replayer.play(painter, record);
    painter.restore();
}

// A widget and everything shown in it, each child over its parent, in the order they stack.
void paint_tree(QWidget& widget, QPainter& painter, QPoint at) {
    if (auto* view = qobject_cast<VekView*>(&widget)) paint_drawing(*view, painter, at);
    else widget.render(&painter, at, QRegion(), QWidget::RenderFlags());
    for (QObject* child : widget.children()) {
        auto* inner = qobject_cast<QWidget*>(child);
        if (inner && !inner->isWindow() && !inner->isHidden()) paint_tree(*inner, painter, at + inner->pos());
    }
}

// A view or control as it is drawn, recorded once; each band plays the part it shows.
class DrawnSource : public PrintSource {
public:
    explicit DrawnSource(QWidget* widget) : size_(widget->size()) {
        // A window whose drawing is suspended (window hide) still prints; the repaints that
        // switching updates on asks for find them off again when they come.
        QWidget* window = widget->window();
        bool suspended = !window->updatesEnabled();
        if (suspended) window->setUpdatesEnabled(true);
        QPainter recorder(&drawing_);
        paint_tree(*widget, recorder, QPoint());
        recorder.end();
        if (suspended) window->setUpdatesEnabled(false);
    }
    QSize size() const override { return size_; }
    void paint(QPainter& painter, const QRect& band) const override {
        painter.translate(0, -band.top());
        painter.drawPicture(0, 0, drawing_);
    }

private:
    QSize size_;
    QPicture drawing_;
};

// A text editor's whole text, wrapped at the page width, each text line with the colours the
// editor shows, the lines one below the other at the height of the first.
class TextSource : public PrintSource {
public:
    TextSource(const QTextDocument& document, const QColor& text_colour, int page_width)
        : text_colour_(text_colour), width_(page_width) {
        QTextOption option = document.defaultTextOption();
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        int lines = 0;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            auto layout = std::make_unique<QTextLayout>(block.text(), document.defaultFont(), &measure_);
            layout->setTextOption(option);
            // The block's own formats, then those a syntax highlighter put on top.
            QList<QTextLayout::FormatRange> formats = block.textFormats();
            if (block.layout()) formats += block.layout()->formats();
            layout->setFormats(formats);
            layout->beginLayout();
            for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
                line.setLineWidth(width_);
                if (line_height_ == 0) line_height_ = std::max(1, static_cast<int>(std::ceil(line.height())));
                line.setPosition(QPointF(0, lines++ * line_height_));
            }
            layout->endLayout();
            layouts_.push_back(std::move(layout));
        }
        height_ = lines * line_height_;
    }
    QSize size() const override { return QSize(width_, height_); }
    int line_height() const override { return line_height_; }
    // Only the lines of the band: none goes onto two pages, not even cut off by the margin.
    void paint(QPainter& painter, const QRect& band) const override {
        painter.setPen(text_colour_);  // for text that no format colours
        for (const auto& layout : layouts_) {
            for (int index = 0; index < layout->lineCount(); ++index) {
                QTextLine line = layout->lineAt(index);
                int top = static_cast<int>(line.y());
                if (top >= band.top() && top < band.top() + band.height()) line.draw(&painter, QPointF(0, -band.top()));
            }
        }
    }

private:
    QPicture measure_;  // lays the text out in the units it is painted in
    QColor text_colour_;
    int width_;
    int line_height_ = 0;
    int height_ = 0;
    std::vector<std::unique_ptr<QTextLayout>> layouts_;
};

const QTextDocument* document_of(QWidget* target) {
    if (auto* editor = qobject_cast<QPlainTextEdit*>(target)) return editor->document();
    if (auto* editor = qobject_cast<QTextEdit*>(target)) return editor->document();
    return nullptr;
}

}  // namespace

std::unique_ptr<PrintSource> print_source_for(QWidget* target, int page_width) {
    if (auto* scroll = qobject_cast<QScrollArea*>(target); scroll && scroll->widget()) target = scroll->widget();
    if (const QTextDocument* document = document_of(target))
        return std::make_unique<TextSource>(*document, target->palette().color(QPalette::Text), page_width);
    return std::make_unique<DrawnSource>(target);
}

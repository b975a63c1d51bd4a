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

#include "gui/windows/vek_view.h"

namespace {

// A view or control as it is drawn, recorded once; each band plays the part it shows.
class DrawnSource : public PrintSource {
public:
    explicit DrawnSource(QWidget* widget) : size_(widget->size()) {
        // The view colour is the screen's backdrop, not part of what was drawn: paper stays white.
        std::vector<VekView*> filled;
        QList<VekView*> views = widget->findChildren<VekView*>();
        if (auto* view = qobject_cast<VekView*>(widget)) views.push_back(view);
        for (VekView* view : views) {
            if (!view->autoFillBackground()) continue;
            view->setAutoFillBackground(false);
            filled.push_back(view);
        }
        // A window whose drawing is suspended (window hide) still prints; the repaints that
        // switching updates on asks for find them off again when they come.
        QWidget* window = widget->window();
        bool suspended = !window->updatesEnabled();
        if (suspended) window->setUpdatesEnabled(true);
        widget->render(&drawing_, QPoint(), QRegion(), QWidget::DrawChildren);
        if (suspended) window->setUpdatesEnabled(false);
        for (VekView* view : filled) view->setAutoFillBackground(true);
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
    TextSource(const QTextDocument& document, int page_width) : width_(page_width) {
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
    if (const QTextDocument* document = document_of(target)) return std::make_unique<TextSource>(*document, page_width);
    return std::make_unique<DrawnSource>(target);
}

/*
 * Draws a box's border by hand and keeps the label as a child widget, whose height decides where
 * the border's top line runs. Setting the label also sizes and places it, then asks for a repaint
 * because the line may have moved.
 */
#include "gui/containers/box_frame.h"

#include <QLabel>
#include <QPainter>
#include <QStyleOptionFrame>

#include "gui/app/texts.h"

namespace {
// The label starts this far from the box's left edge and keeps this much room on either side.
constexpr int label_left = 8;
constexpr int label_room = 3;
}  // namespace

BoxFrame::Border BoxFrame::border_of(int number) {
    switch (number) {
        case 0: return Border::none;
        case 1: return Border::plain;
        default: return Border::fancy;
    }
}

BoxFrame::BoxFrame(Border border) : border_(border), label_(new QLabel(this)) {
    setObjectName("bbox");
    // The label's own background hides the border line that passes behind it.
    label_->setAutoFillBackground(true);
    label_->setContentsMargins(label_room, 0, label_room, 0);
    label_->hide();
}

QString BoxFrame::label() const { return label_->text(); }

void BoxFrame::set_label(const std::string& label) {
    label_->setText(shown_text(label));
    label_->adjustSize();
    label_->move(label_left, 0);
    label_->setVisible(!label.empty());
    update();
}

// A child widget made later lies above earlier ones, so this has to be called after the inner view
// is made.
void BoxFrame::keep_label_in_front() { label_->raise(); }

void BoxFrame::paintEvent(QPaintEvent*) {
    // The border's top line runs through the middle of the label.
    int top = label_->isVisible() ? label_->height() / 2 : 0;
    QRect frame = rect().adjusted(0, top, 0, 0);
    QPainter painter(this);
    if (border_ == Border::plain) {
        painter.setPen(palette().color(QPalette::Dark));
        // A one pixel outline reaches one past the rectangle's width and height, so the rectangle
        // shrinks to keep it inside.
        painter.drawRect(frame.adjusted(0, 0, -1, -1));
    } else if (border_ == Border::fancy) {
        QStyleOptionFrame option;
        option.initFrom(this);
        option.rect = frame;
        option.lineWidth = 1;
        option.midLineWidth = 0;
        style()->drawPrimitive(QStyle::PE_FrameGroupBox, &option, &painter, this);
    }
}

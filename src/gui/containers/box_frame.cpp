#include "gui/containers/box_frame.h"

#include <QLabel>
#include <QPainter>
#include <qdrawutil.h>

#include "gui/app/texts.h"
#include "gui/windows/geometry.h"

namespace {
// The label starts this far from the box's left edge and keeps this much room on either side.
constexpr int label_left = 8;
constexpr int label_room = 3;
// The inner view keeps this distance to the border, and twice as much to a top line without a label.
constexpr int inset = 5;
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

int BoxFrame::top_line() const { return label_->isVisibleTo(this) ? label_->height() / 2 : 0; }

QRect BoxFrame::inner_place() const {
    int top = label_->isVisibleTo(this) ? label_->height() + inset : 2 * inset;
    return QRect(QPoint(inset, top), QPoint(to_extent(width()) - inset, to_extent(height()) - inset));
}

void BoxFrame::paintEvent(QPaintEvent*) {
    QRect frame = rect().adjusted(0, top_line(), 0, 0);
    QPainter painter(this);
    if (border_ == Border::plain) {
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawRect(frame.adjusted(0, 0, -1, -1));
    } else if (border_ == Border::fancy) {
        // An etched line: a dark line with a light one just inside it.
        qDrawShadeRect(&painter, frame, palette(), true, 1, 0);
    }
}

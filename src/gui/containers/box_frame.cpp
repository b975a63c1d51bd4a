#include "gui/containers/box_frame.h"

#include <QStyleOptionGroupBox>
#include <QStylePainter>

BoxFrame::Border BoxFrame::border_of(int number) {
    switch (number) {
        case 0: return Border::none;
        case 1: return Border::plain;
        default: return Border::fancy;
    }
}

BoxFrame::BoxFrame(Border border) : border_(border) { setObjectName("bbox"); }

void BoxFrame::paintEvent(QPaintEvent* event) {
    if (border_ == Border::fancy) {
        QGroupBox::paintEvent(event);
        return;
    }
    // The style draws the label; the frame, when there is one, is a line of the window's dark
    // colour.
    QStylePainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    if (border_ == Border::plain) {
        QRect frame = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, this);
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawRect(frame.adjusted(0, 0, -1, -1));
    }
    option.subControls &= ~QStyle::SC_GroupBoxFrame;
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
}
